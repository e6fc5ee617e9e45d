#include "service/VGlasBOServiceHelper.h"

#include "bo/core/VGlasBoExchangeContainerInfo.h"
#include "fnd/VDateTime.h"
#include "service/base/VServiceReply.h"
#include "service/base/VXValueReaders.h"

namespace {

constexpr const wchar_t* kBoItem = L"bo";
constexpr const wchar_t* kListe = L"liste";

constexpr int kAhead = 3;

void Prefetch(const void* object, std::size_t size) {
  if (object == nullptr) return;
  const char* bytes = static_cast<const char*>(object);
  for (std::size_t offset = 0; offset < size; offset += 64) __builtin_prefetch(bytes + offset);
}

}  // namespace

V_GlasBOServiceHelper::~V_GlasBOServiceHelper() = default;

V_ID V_GlasBOServiceHelper::RequestKid(const V_ExchangeItemClass* request) {
  return PresentXValue<V_ID>(request, L"kid").value_or(V_ID());
}

V_LStringW V_GlasBOServiceHelper::RequestKurzBez(const V_ExchangeItemClass* request, V_Error* error) {
  V_Error unused;
  V_LStringW kurzBez;
  GetStringXValue(request, L"kurzbez", kurzBez, error != nullptr ? *error : unused, false);
  return kurzBez;
}

bool V_GlasBOServiceHelper::AnswerObject(const IStorable* found, V_ExchangeItemClass* reply) {
  if (found != nullptr) {
    auto bo = std::make_unique<V_ExchangeItemClass>(kBoItem);
    if (found->ToExchangeItem(bo.get(), nullptr)) {
      reply->AddItem(bo.release());
      AddServiceResult(reply, true);
      return true;
    }
  }
  AddServiceResult(reply, false);
  return false;
}

V_GlasBOServiceHelper::ListRequest V_GlasBOServiceHelper::ReadListRequest(const V_ExchangeItemClass* request,
                                                                          bool withSupplierOptions) {
  ListRequest asked;
  V_Error unreported;  // the optional reader reports nothing; its error is never shown
  GetStringXValue(request, L"classname", asked.className, unreported, false);
  if (withSupplierOptions) {
    asked.supplier = PresentXValue<V_ID>(request, L"id_lieferant").value_or(V_ID());
  }
  asked.fullExport = PresentXValue<bool>(request, L"alldata").value_or(false);
  if (withSupplierOptions) asked.uncached = PresentXValue<bool>(request, L"uncached").value_or(false);
  if (const V_ExchangeItem* selected = request != nullptr ? request->GetItem(L"selected") : nullptr) {
    asked.selection.FromExchangeItem(selected);
    asked.hasSelection = true;
    asked.fullExport = true;
  }
  return asked;
}

bool V_GlasBOServiceHelper::AnswerList(const ListRequest& asked, IStorable& example,
                                       bool (*isList)(const IStorableSequenz*), const V_LStringW& tableName,
                                       const V_LStringW& extraKey, V_ExchangeItemClass* reply,
                                       V_GlasBOListenHelper* cache, IWorkSpace* workspace, int fetchSize,
                                       std::size_t objectSize) {
  if (workspace == nullptr || (cache == nullptr && !asked.uncached)) {
    AddServiceResult(reply, false);
    return true;
  }
  // The reply's list. A list read now gets its items as its rows are read, each object written
  // while it is still in the processor's caches (a list of many rows outgrows them); a list the
  // cache holds is written after.
  auto liste = std::make_unique<V_ExchangeItemSequence>(kListe);
  V_GlasBoExchangeContainerInfo info(!asked.fullExport);
  static const V_ExchangeName boName = V_ExchangeName::Of(kBoItem);  // one name for every item of every list
  auto write = [&](const IStorable& element) {
    if (asked.hasSelection && !asked.selection.Contains(element.GetKid())) return;
    auto bo = std::make_unique<V_ExchangeItemClass>(boName);
    if (element.ToExchangeItem(bo.get(), &info)) liste->AddItem(bo.release());
  };
  bool written = false;
  // A list the find answers of another class than the one asked for is no list.
  auto read = [&]() -> IStorableSequenz* {
    IStorableSequenz* list = workspace->MultiFindEach(&example, fetchSize, false, write);
    if (list != nullptr && !isList(list)) {
      delete list;
      list = nullptr;
    }
    if (list == nullptr) liste->RemoveAll();
    written = list != nullptr;
    return list;
  };

  std::unique_ptr<IStorableSequenz> ownList;  // the uncached list, deleted at the end
  IStorableSequenz* list = nullptr;
  // A failure while the table's stamp is read (a lost session, a stopped server) ends the call with
  // "b_ret" false: the list is not read again behind the caller's back on a connection made anew.
  V_Error stampErrors;
  auto readingStamp = [&stampErrors](auto&& read_) {
    V_ErrorHandlerCookie cookie(&stampErrors);
    return read_();
  };
  auto stampFailed = [&stampErrors, reply] {
    if (stampErrors.IsEmpty()) return false;
    VGetActiveErrorHandler()->AddTailDetailError(stampErrors);
    AddServiceResult(reply, false);
    return true;
  };
  // The whole of a kept list goes out in the same exchange form each time: the cache keeps it.
  const bool keepExport = !asked.uncached && !asked.hasSelection;
  if (asked.uncached) {
    ownList.reset(read());
    list = ownList.get();
  } else {
    list = readingStamp([&] { return cache->GetListe(tableName, extraKey, workspace); });
    if (stampFailed()) return true;
    if (list != nullptr && isList(list) && keepExport) {
      // Shared with the reply: changes by the caller stay its own.
      if (cache->ShareExport(tableName, extraKey, asked.fullExport, reply)) {
        AddServiceResult(reply, true);
        return true;
      }
    }
    if (list == nullptr || !isList(list)) {
      // The table's stamp is read before the list: a change committed during the read makes it stale.
      const V_DateTime stamp = readingStamp([&] { return V_GlasBOListenHelper::GetTableStamp(tableName, workspace); });
      if (stampFailed()) return true;
      list = read();
      cache->AddListe(tableName, extraKey, list, stamp);  // also a missing list, as the cache's record
    }
  }
  if (list == nullptr) {
    AddServiceResult(reply, false);
    return true;
  }

  if (!written) {
    liste->Reserve(asked.hasSelection ? 0 : list->GetAnzahl());
    const int count = list->GetAnzahl();
    for (int i = 0; i < count; ++i) {
      // The objects were read some time ago: the next ones are fetched into the cache while this one
      // is written, so that writing does not wait for memory.
      if (i + kAhead < count) Prefetch(list->GetElement(i + kAhead), objectSize);
      if (const IStorable* element = list->GetElement(i)) write(*element);
    }
  }
  V_ExchangeItemSequence* answered = liste.release();
  reply->AddItem(answered);
  if (keepExport) {
    cache->AddExport(tableName, extraKey, asked.fullExport, answered);  // shared with the reply
  }
  AddServiceResult(reply, true);
  return true;
}
