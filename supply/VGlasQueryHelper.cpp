/*
 * Serves pages cut from kept query results. A request goes from kRoutes through an instance of
 * Call to a short-lived helper, whose method picks its row of kMembers and hands it to
 * VGlasRunQuery. That function asks the cache first and builds and runs a statement only on a
 * reload or when no usable list is kept; AddPage then exports the wanted rows. Lists belong to the
 * cache, so nothing here deletes one after handing it over. A new operation needs an enum value, a
 * row of kMembers at the same index, a branch in Call and a route.
 */
#include "supply/VGlasQueryHelper.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "bo/component/VGlasBoGlas.h"
#include "bo/core/VGlasBoExchangeContainerInfo.h"
#include "bo/mapping/VGlasBoMappingSonderglasUebersicht.h"
#include "bo/mapping/VGlasBoMappingStandardglasUebersicht.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasProduktUebersicht.h"
#include "bo/product/VGlasBoGlasStandardProduktUebersicht.h"
#include "dbl/IStorable.h"
#include "dbl/IWorkSpace.h"
#include "service/base/VXValueReaders.h"

namespace {

constexpr const wchar_t* kClassName = L"classname";
constexpr const wchar_t* kReload = L"reload";
constexpr const wchar_t* kComplete = L"complete";
constexpr const wchar_t* kStartIdx = L"startidx";
constexpr const wchar_t* kEndIdx = L"endidx";
constexpr const wchar_t* kBo = L"bo";
constexpr const wchar_t* kQuerySuffix = L"_OUERY";  // the searches' fixed suffix, spelled so

// Gives the table one function type for all row classes. The caller owns the new row;
// VGlasRunQuery takes its table name from it and passes it to SQLFind.
template <class T>
IStorable* MakeProbe(IWorkSpace* workspace) {
  return new T(workspace);
}

// The cast of a null list gives null, so a null list answers false like a list of another class.
template <class T>
bool IsListOf(const IStorableSequenz* list) {
  return dynamic_cast<const typename T::Liste*>(list) != nullptr;
}

using K = V_GlasQueryValue;
using F = V_GlasSqlCommandFactory;

// The request values each list builder reads besides the suffix ("classname" of the glass and
// product lists); the searches read their "bo".
constexpr V_GlasQueryKey kGlasListeKeys[] = {
    {L"id_lieferant", K::Kid}, {L"column", K::Int32}, {L"direction", K::BoolTrue}};
// Must name every value that the member's statement builder reads. A value left out would give two
// requests with different results the same key, and the second would be served the first one's
// list.
constexpr V_GlasQueryKey kProduktListeKeys[] = {
    {L"id_produktgruppe", K::Kid}, {L"id_lieferant", K::Kid}, {L"filter", K::Text},    {L"aktiv", K::Bool},
    {L"produktaufbauart", K::Int32}, {L"column", K::Int32},   {L"direction", K::BoolTrue}};
constexpr V_GlasQueryKey kStandardProduktKeys[] = {
    {L"id_produktgruppe", K::Kid}, {L"column", K::Int32}, {L"direction", K::BoolTrue}, {L"aktiv", K::Bool}};
// Shared by both mapping overviews, whose keys are therefore equal for equal sort values. The key
// holds no operation name; lists are told apart by table name and suffix, and by isList.
constexpr V_GlasQueryKey kMappingKeys[] = {{L"column", K::Int32}, {L"direction", K::BoolTrue}};

// The members, in the order of V_GlasQueryOperation.
const std::array<V_GlasQueryMember, 8> kMembers = {{
    {L"V_GlasGlasQueryHelper::GetGlasListePaged", &MakeProbe<V_GlasBO_Glas>, &IsListOf<V_GlasBO_Glas>, nullptr, true,
     false, 50, &F::CreateGlasListeCommand, false, kGlasListeKeys},
    {L"V_GlasGlasQueryHelper::QueryGlasListe", &MakeProbe<V_GlasBO_Glas>, &IsListOf<V_GlasBO_Glas>, kQuerySuffix,
     false, false, 50, &F::CreateGlasQueryCommand, true, {}},
    {L"V_GlasProduktQueryHelper::GetProduktListe", &MakeProbe<V_GlasBO_GlasProdukt>,
     &IsListOf<V_GlasBO_GlasProdukt>, nullptr, true, false, 100, &F::CreateGlasProduktListeCommand, false,
     kProduktListeKeys},
    {L"V_GlasProduktQueryHelper::QueryProdukte", &MakeProbe<V_GlasBO_GlasProdukt>, &IsListOf<V_GlasBO_GlasProdukt>,
     kQuerySuffix, false, false, 100, &F::CreateGlasProduktQueryCommand, true, {}},
    {L"V_GlasProduktQueryHelper::QueryProduktUebersicht", &MakeProbe<V_GlasBO_GlasProduktUebersicht>,
     &IsListOf<V_GlasBO_GlasProduktUebersicht>, nullptr, true, true, 100, &F::CreateGlasProduktUebersichtQueryCommand,
     true, {}},
    {L"V_GlasStandardProduktQueryHelper::GetListePaged", &MakeProbe<V_GlasBO_GlasStandardProduktUebersicht>,
     &IsListOf<V_GlasBO_GlasStandardProduktUebersicht>, nullptr, false, true, 100,
     &F::CreateStandardProduktUebersichtListeCommand, false, kStandardProduktKeys},
    {L"V_GlasMappingQueryHelper::GetStandardglasUebersichtPaged", &MakeProbe<V_GlasBO_MappingStandardglasUebersicht>,
     &IsListOf<V_GlasBO_MappingStandardglasUebersicht>, nullptr, false, true, 100,
     &F::CreateMappingStandardglasUebersichtCommand, false, kMappingKeys},
    {L"V_GlasMappingQueryHelper::GetSonderglasUebersichtPaged", &MakeProbe<V_GlasBO_MappingSonderglasUebersicht>,
     &IsListOf<V_GlasBO_MappingSonderglasUebersicht>, nullptr, false, true, 100,
     &F::CreateMappingSonderglasUebersichtCommand, false, kMappingKeys},
}};

// Request keys: every part with its length in front, so that different requests never give one key.
void AppendPart(std::wstring& key, std::wstring_view part) {
  // The length shows where a part ends: "ab" and "c" give "2:ab1:c", while "a" and "bc" give
  // "1:a2:bc". Without it both would read "abc".
  key += std::to_wstring(part.size());
  key += L':';
  key += part;
}

// A double by its shortest text that reads back as the same value.
std::wstring DoubleText(double value) {
  // The longest such text, for example -2.2250738585072014e-308, has 24 characters, so the buffer
  // suffices and the error code needs no test. The text is plain ASCII and does not depend on the
  // locale, so copying char by char into wide characters is enough.
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), result.ptr};
}

// The whole item as the builder may read it: names, types, nullness and values of every child, in
// order, sub-items and sequences included.
void AppendItem(std::wstring& key, const V_ExchangeItem& item) {
  if (const V_ExchangeValue* value = item.GetExchangeValue(); value != nullptr) {
    key += L'v';
    AppendPart(key, value->GetName().view());
    key += std::to_wstring(static_cast<int>(value->GetDataType()));
    // The marker keeps a null value apart from an empty text, which would append "0:".
    if (value->IsNull()) {
      key += L'n';
    } else {
      // DoubleText returns a temporary string that lives until this call ends; a view of it kept
      // in a local variable would dangle.
      AppendPart(key, value->GetDataType() == AT_Double ? DoubleText(value->GetDoubleValue())
                                                        : value->GetValue().ToString().view());
    }
    return;
  }
  const V_ExchangeItemList* list = item.GetExchangeItemClass();
  key += L'c';
  if (list == nullptr) {
    list = item.GetExchangeItemSequence();
    key.back() = L's';
  }
  AppendPart(key, item.GetName().view());
  // An item that is neither value, class nor sequence ends after its name, unlike an empty
  // sequence, which still adds "{}".
  if (list == nullptr) return;
  // Children are added in their given order, so the same children in another order make another
  // key. That costs a new read but never serves a wrong list.
  key += L'{';
  for (int i = 0; i < list->GetCount(); ++i) {
    if (const V_ExchangeItem* child = list->GetAt(i); child != nullptr) AppendItem(key, *child);
  }
  key += L'}';
}

// The value as the builder reads it: a value absent, null or of another type gives the default.
std::wstring ReadAsBuilder(const V_ExchangeItemClass* request, const V_GlasQueryKey& key) {
  // An absent value and its explicit default give the same text, so both requests share one kept
  // list: no "column" and "column" 0 both give "0". The defaults here must stay equal to those of
  // the statement builders.
  switch (key.kind) {
    case K::Text: return std::wstring(PresentXValue<V_LStringW>(request, key.name).value_or(V_LStringW()).view());
    case K::Int32:
      return std::to_wstring(PresentXValue<int>(request, key.name).value_or(0));
    case K::Bool:
      return PresentXValue<bool>(request, key.name).value_or(false) ? L"1" : L"0";
    // The default is true here, so a request without "direction" shares its key with one that
    // sends true, not with one that sends false.
    case K::BoolTrue:
      return PresentXValue<bool>(request, key.name).value_or(true) ? L"1" : L"0";
    case K::Kid:
      return std::to_wstring(PresentXValue<V_ID>(request, key.name).value_or(V_ID()).GetValue());
  }
  return {};
}

// The page: the ends below 0 count as 0 and are taken in either order, both cut to n. A start at or
// past the list's end without an end of its own asks for the rows after the last one: the empty
// page at the list's end, not the whole list that the exchanged ends would give.
std::pair<int, int> PageOf(const V_ExchangeItemClass* request, int n) {
  // "complete" wins over both ends, which are then not even read.
  if (PresentXValue<bool>(request, kComplete).value_or(false)) return {0, n};
  const int start = std::max(0, PresentXValue<int>(request, kStartIdx).value_or(0));
  const int end = std::max(0, PresentXValue<int>(request, kEndIdx).value_or(0));
  // With 120 rows, a start of 150 and no end, the last line would give 0 to 120, the whole list;
  // this gives 120 to 120. With both ends absent and rows present, the last line gives the empty
  // page 0 to 0.
  if (end == 0 && start >= n) return {n, n};
  // With 30 rows, a start of 40 and an end of 20 give the rows from 20 up to, but not including,
  // 30.
  return {std::min(std::min(start, end), n), std::min(std::max(start, end), n)};
}

// The function-local static is built on first use, so a veto can be set even while other static
// objects are still being initialised.
std::function<bool(const IStorable&)>& ExportVeto() {
  static std::function<bool(const IStorable&)> veto;
  return veto;
}

// Adds the page of the list to the reply, with the list's length and the ends used.
void AddPage(const IStorableSequenz& list, const V_ExchangeItemClass* request, V_ExchangeItemClass* reply) {
  const int n = list.GetAnzahl();
  const auto [first, end] = PageOf(request, n);
  auto liste = std::make_unique<V_ExchangeItemSequence>(L"liste");
  V_GlasBoExchangeContainerInfo info(true);  // the list form of glasses and products
  for (int i = first; i < end; ++i) {
    const IStorable* row = list.GetElement(i);
    auto item = std::make_unique<V_ExchangeItemClass>(kBo);
    // A row that is null, vetoed or fails its export is left out, and its half-filled item is
    // freed with the unique_ptr. "anzahl" and "endidx" do not shrink with it, so a page from 0 to
    // 50 can hold 49 items.
    if (row != nullptr && !V_GlasQuerySeams::ExportVetoed(*row) && row->ToExchangeItem(item.get(), &info)) {
      liste->AddItem(item.release());
    }
  }
  // The reply is first touched after the export loop, so an exception thrown by a row's export
  // leaves it without a partial page.
  reply->AddItem(new V_ExchangeValue(L"anzahl", X_Int32(n)));
  reply->AddItem(new V_ExchangeValue(kStartIdx, X_Int32(first)));
  reply->AddItem(new V_ExchangeValue(kEndIdx, X_Int32(end)));
  reply->AddItem(liste.release());
  reply->AddItem(new V_ExchangeValue(L"b_ret", X_Bool(true)));
}

}  // namespace

void V_GlasQuerySeams::SetExportVeto(std::function<bool(const IStorable& row)> veto) { ExportVeto() = std::move(veto); }

bool V_GlasQuerySeams::ExportVetoed(const IStorable& row) {
  const auto& veto = ExportVeto();
  // Calling an empty std::function throws, hence the test first. Setting an empty veto switches
  // the seam off again.
  return veto && veto(row);
}

const V_GlasQueryMember& VGlasQueryMemberOf(V_GlasQueryOperation operation) {
  // The enum value is the index, so the enum and kMembers must keep the same order; a shifted row
  // would run another operation's statement.
  return kMembers[static_cast<std::size_t>(operation)];
}

// Each value is added as its name and then its text. A mapping request with "column" 2 and no
// "direction" gives "6:column1:29:direction1:1".
V_LStringW VGlasQueryRequestKey(const V_GlasQueryMember& member, const V_ExchangeItemClass* request) {
  std::wstring key;
  for (const V_GlasQueryKey& value : member.keys) {
    AppendPart(key, value.name);
    AppendPart(key, ReadAsBuilder(request, value));
  }
  if (member.readsBo) {
    // Without a "bo" the key of a search stays empty. VGlasRunQuery does not look up with that
    // empty key but passes null instead.
    const V_ExchangeItemClass* bo = request != nullptr ? request->GetItemClass(kBo) : nullptr;
    if (bo != nullptr) AppendItem(key, *bo);
  }
  return V_LStringW(std::move(key));
}

// The result tells whether the reply was filled, not whether rows were found: a failed load still
// answers true, with "b_ret" false in the reply. The error is handed only to the statement
// builder.
bool VGlasRunQuery(const V_GlasQueryMember& member, IWorkSpace* workspace, const V_ExchangeItemClass* request,
                   V_ExchangeItemClass* reply, V_GlasQueryListCache* cache, V_Error* error) {
  if (workspace == nullptr || cache == nullptr || reply == nullptr) return false;
  const std::unique_ptr<IStorable> probe(member.makeProbe(workspace));
  const V_LStringW name = probe->GetTableName();
  // Glass and product searches use the same row class, and so the same table name, as the matching
  // lists. The fixed suffix gives them a separate entry in the cache.
  const V_LStringW suffix = member.suffixIsClassName
                                ? PresentXValue<V_LStringW>(request, kClassName).value_or(V_LStringW())
                                : V_LStringW(member.fixedSuffix != nullptr ? member.fixedSuffix : L"");
  const bool reload = PresentXValue<bool>(request, kReload).value_or(false);
  // A search without its "bo" has no key of its own: it pages whatever search the table kept last.
  const bool keyed = !member.readsBo || (request != nullptr && request->GetItemClass(kBo) != nullptr);
  const V_LStringW requestKey = keyed ? VGlasQueryRequestKey(member, request) : V_LStringW();

  IStorableSequenz* list = nullptr;
  if (!reload) {
    list = cache->GetPagedListe(name, suffix, keyed ? &requestKey : nullptr, workspace);
    // Only the local pointer is dropped. The list still belongs to the cache, so deleting it here
    // would free it twice.
    if (list != nullptr && !member.isList(list)) list = nullptr;  // the cache replaces it below
  } else {
    cache->RemovePagedListe(name, suffix);  // also when no statement can be built
  }
  if (list == nullptr) {
    V_GlasSqlCommandFactory factory(workspace);
    const V_SqlStatement statement = (factory.*member.build)(request, error);
    // This return comes before anything is added to the reply, which the answer false promises.
    if (statement.GetText().IsEmpty()) return false;
    IWorkSpace* runner = member.onQueryWorkSpace ? cache->GetQueryWorkSpace(workspace) : workspace;
    // The stamp before the read: a change committed while the statement runs makes the list stale.
    const V_DateTime stamp = cache->ReadTableStamp(name, workspace);
    std::unique_ptr<IStorableSequenz> loaded(
        runner != nullptr ? runner->SQLFind(probe.get(), statement, member.count, false) : nullptr);
    if (loaded != nullptr && !member.isList(loaded.get())) loaded.reset();
    // The pointer is taken before release empties the unique_ptr; from the next line on the cache
    // owns the list and this is just a borrowed view of it. Without a runner, or after a failed or
    // mistyped result, null is handed on.
    list = loaded.get();
    cache->AddPagedListe(name, suffix, requestKey, loaded.release(), stamp);
  }
  if (list == nullptr) {
    reply->AddItem(new V_ExchangeValue(L"b_ret", X_Bool(false)));
    return true;
  }
  AddPage(*list, request, reply);
  return true;
}

namespace {

// Turns each operation into a plain function that fits V_GlasQueryCall. The branch is chosen at
// compile time, and the temporary helper lives until its method has returned. Each operation used
// in kRoutes needs its own branch, since no return follows the last one.
template <V_GlasQueryOperation Op>
bool Call(IWorkSpace* workspace, V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
          V_GlasQueryListCache* cache, V_Error* error) {
  using O = V_GlasQueryOperation;
  if constexpr (Op == O::GlasListePaged) return V_GlasGlasQueryHelper(workspace).GetGlasListePaged(request, reply, cache, error);
  if constexpr (Op == O::QueryGlasListe) return V_GlasGlasQueryHelper(workspace).QueryGlasListe(request, reply, cache, error);
  if constexpr (Op == O::ProduktListe) return V_GlasProduktQueryHelper(workspace).GetProduktListe(request, reply, cache, error);
  if constexpr (Op == O::QueryProdukte) return V_GlasProduktQueryHelper(workspace).QueryProdukte(request, reply, cache, error);
  if constexpr (Op == O::QueryProduktUebersicht) {
    return V_GlasProduktQueryHelper(workspace).QueryProduktUebersicht(request, reply, cache, error);
  }
  if constexpr (Op == O::StandardProduktListePaged) {
    return V_GlasStandardProduktQueryHelper(workspace).GetListePaged(request, reply, cache, error);
  }
  if constexpr (Op == O::StandardglasUebersichtPaged) {
    return V_GlasMappingQueryHelper(workspace).GetStandardglasUebersichtPaged(request, reply, cache, error);
  }
  if constexpr (Op == O::SonderglasUebersichtPaged) {
    return V_GlasMappingQueryHelper(workspace).GetSonderglasUebersichtPaged(request, reply, cache, error);
  }
}

// Service and class number form the key together: class 13 stands under both services with
// different operations.
struct Route {
  int service;
  int classNr;
  V_GlasQueryCall call;
};
using O = V_GlasQueryOperation;
// The order is visible to callers, as VGlasQueryClassNumbers keeps it. Each pair may stand here
// once only, because the search stops at the first match.
constexpr Route kRoutes[] = {
    {45, 13, &Call<O::GlasListePaged>},
    {45, 20, &Call<O::ProduktListe>},
    {45, 22, &Call<O::StandardProduktListePaged>},
    {45, 26, &Call<O::StandardglasUebersichtPaged>},
    {45, 27, &Call<O::SonderglasUebersichtPaged>},
    {46, 13, &Call<O::QueryGlasListe>},
    {46, 20, &Call<O::QueryProdukte>},
    {46, 21, &Call<O::QueryProduktUebersicht>},
};

}  // namespace

// A pair without a route, such as service 46 with class 22, gives null, so the result must be
// tested before it is called.
V_GlasQueryCall VGlasFindQueryCall(int service, int classNr) {
  for (const Route& route : kRoutes) {
    if (route.service == service && route.classNr == classNr) return route.call;
  }
  return nullptr;
}

// Service 45 gives 13, 20, 22, 26, 27 and service 46 gives 13, 20, 21; any other service gives an
// empty vector.
std::vector<int> VGlasQueryClassNumbers(int service) {
  std::vector<int> numbers;
  for (const Route& route : kRoutes) {
    if (route.service == service) numbers.push_back(route.classNr);
  }
  return numbers;
}

// The helpers: each operation is its member run with the helper's workspace.
V_GlasGlasQueryHelper::~V_GlasGlasQueryHelper() = default;
V_GlasProduktQueryHelper::~V_GlasProduktQueryHelper() = default;
V_GlasStandardProduktQueryHelper::~V_GlasStandardProduktQueryHelper() = default;
V_GlasMappingQueryHelper::~V_GlasMappingQueryHelper() = default;

// The workspace is not tested here or in the other helper methods; VGlasRunQuery answers false
// when it is null.
bool V_GlasGlasQueryHelper::GetGlasListePaged(V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                                              V_GlasQueryListCache* cache, V_Error* error) {
  return VGlasRunQuery(VGlasQueryMemberOf(O::GlasListePaged), m_workspace, request, reply, cache, error);
}
bool V_GlasGlasQueryHelper::QueryGlasListe(V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                                           V_GlasQueryListCache* cache, V_Error* error) {
  return VGlasRunQuery(VGlasQueryMemberOf(O::QueryGlasListe), m_workspace, request, reply, cache, error);
}
bool V_GlasProduktQueryHelper::GetProduktListe(V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                                               V_GlasQueryListCache* cache, V_Error* error) {
  return VGlasRunQuery(VGlasQueryMemberOf(O::ProduktListe), m_workspace, request, reply, cache, error);
}
bool V_GlasProduktQueryHelper::QueryProdukte(V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                                             V_GlasQueryListCache* cache, V_Error* error) {
  return VGlasRunQuery(VGlasQueryMemberOf(O::QueryProdukte), m_workspace, request, reply, cache, error);
}
// Unlike the other two searches, this one takes its suffix from "classname" and runs on the
// cache's query workspace.
bool V_GlasProduktQueryHelper::QueryProduktUebersicht(V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                                                      V_GlasQueryListCache* cache, V_Error* error) {
  return VGlasRunQuery(VGlasQueryMemberOf(O::QueryProduktUebersicht), m_workspace, request, reply, cache, error);
}
// This member and the two mapping overviews have an empty suffix, so requests with different sort
// values share one cache entry, and only the request key tells whether the kept list fits.
bool V_GlasStandardProduktQueryHelper::GetListePaged(V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                                                     V_GlasQueryListCache* cache, V_Error* error) {
  return VGlasRunQuery(VGlasQueryMemberOf(O::StandardProduktListePaged), m_workspace, request, reply, cache, error);
}
bool V_GlasMappingQueryHelper::GetStandardglasUebersichtPaged(V_ExchangeItemClass* request,
                                                              V_ExchangeItemClass* reply,
                                                              V_GlasQueryListCache* cache, V_Error* error) {
  return VGlasRunQuery(VGlasQueryMemberOf(O::StandardglasUebersichtPaged), m_workspace, request, reply, cache, error);
}
bool V_GlasMappingQueryHelper::GetSonderglasUebersichtPaged(V_ExchangeItemClass* request, V_ExchangeItemClass* reply,
                                                            V_GlasQueryListCache* cache, V_Error* error) {
  return VGlasRunQuery(VGlasQueryMemberOf(O::SonderglasUebersichtPaged), m_workspace, request, reply, cache, error);
}
