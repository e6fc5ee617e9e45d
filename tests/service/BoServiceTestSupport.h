// Helpers of the generic-service tests: a provider with a real database on either backend (an SQLite
// file in a temporary folder, or a database of its own on the PostgreSQL test server that
// ORVAN_TEST_PG names; opened with service 14, tables registered with service 17), requests built
// value by value, the exchange items of the classes under test, and readers of the replies.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/PgTestDatabase.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "dbl/IWorkSpace.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "service/Orvan.h"
#include "service/VBOServiceAgent.h"
#include "service/dispatch/VOrvanServiceImpl.h"
#include "service/dispatch/VOrvanServiceProvider.h"

namespace bo_test {

namespace fs = std::filesystem;

// Class numbers of the classes in this build.
inline constexpr int kLieferant = 2;
inline constexpr int kBeschichtung = 7;
inline constexpr int kGlas = 13;
inline constexpr int kGlasProdukt = 20;
inline constexpr int kStandardProdukt = 22;
inline constexpr int kProduktRegel = 24;
inline constexpr int kDruckTextaufbau = 30;
inline constexpr int kGasFuellung = 9;
inline constexpr int kSekundaerDichtung = 10;
inline constexpr int kAbstandshalter = 14;
inline constexpr int kInSprosse = 31;

struct Answer {
  std::unique_ptr<V_ExchangeItemClass> reply;
  V_Error error;

  // "b_ret", failing the test when the reply or the value is missing.
  bool Ok() const {
    EXPECT_NE(reply, nullptr);
    if (reply == nullptr) return false;
    EXPECT_EQ(reply->GetName(), L"service_data");
    const V_ExchangeValue* ret = reply->GetItemValue(L"b_ret");
    EXPECT_NE(ret, nullptr);
    return ret != nullptr && ret->GetDataType() == AT_Bool && ret->GetBoolValue();
  }
  // The names of the reply's children, in order.
  std::vector<std::wstring> Keys() const {
    std::vector<std::wstring> keys;
    if (reply == nullptr) return keys;
    for (int i = 0; i < reply->GetCount(); ++i) keys.push_back(std::wstring(reply->GetAt(i)->GetName().view()));
    return keys;
  }
  const V_ExchangeItemClass* Bo() const { return reply ? reply->GetItemClass(L"bo") : nullptr; }
  const V_ExchangeItemSequence* Liste() const { return reply ? reply->GetItemSequence(L"liste") : nullptr; }
  // The kids of the "liste" entries, in order.
  std::vector<V_ID> ListeKids() const {
    std::vector<V_ID> kids;
    if (const V_ExchangeItemSequence* liste = Liste()) {
      for (int i = 0; i < liste->GetCount(); ++i) {
        const V_ExchangeItemClass* bo = liste->GetItemClassByIdx(i);
        const V_ExchangeValue* kid = bo != nullptr ? bo->GetItemValue(L"kid") : nullptr;
        kids.push_back(kid != nullptr ? kid->GetKidValue() : V_ID());
      }
    }
    return kids;
  }
  // The String values of that key of the "liste" entries, in order.
  std::vector<std::wstring> ListeTexts(const wchar_t* key) const {
    std::vector<std::wstring> texts;
    if (const V_ExchangeItemSequence* liste = Liste()) {
      for (int i = 0; i < liste->GetCount(); ++i) {
        const V_ExchangeItemClass* bo = liste->GetItemClassByIdx(i);
        const V_ExchangeValue* v = bo != nullptr ? bo->GetItemValue(key) : nullptr;
        texts.push_back(v != nullptr ? std::wstring(v->GetStringValue().view()) : L"<none>");
      }
    }
    return texts;
  }
  std::vector<std::wstring> ErrorTexts() const {
    std::vector<std::wstring> out;
    for (const V_ErrorEntry& e : error.Entries()) out.push_back(std::wstring(e.Display().view()));
    return out;
  }
};

// A request item built value by value.
class Request {
 public:
  explicit Request(int classNr) : m_item(std::make_unique<V_ExchangeItemClass>(L"request")) {
    m_item->AddValue(L"classnr", X_Int32(classNr));
  }
  Request() : m_item(std::make_unique<V_ExchangeItemClass>(L"request")) {}

  Request& Value(const wchar_t* name, const X_DataType& value) {
    m_item->AddValue(name, value);
    return *this;
  }
  Request& Kid(const V_ID& kid) { return Value(L"kid", X_Id(kid)); }
  Request& Text(const wchar_t* name, const wchar_t* text) { return Value(name, X_String(V_LStringW(text))); }
  Request& Flag(const wchar_t* name, bool on) { return Value(name, X_Bool(on)); }
  // Takes item over.
  Request& Item(V_ExchangeItem* item) {
    m_item->AddItem(item);
    return *this;
  }
  V_ExchangeItemClass* get() const { return m_item.get(); }

 private:
  std::unique_ptr<V_ExchangeItemClass> m_item;
};

// The exchange items of the classes, named "bo", with the keys of their exchange format.
inline V_ExchangeItemClass* SupplierBo(const wchar_t* kurzBez, const V_ID& kid = V_ID()) {
  auto* bo = new V_ExchangeItemClass(L"bo");
  if (kid.IsValid()) bo->AddValue(L"kid", X_Id(kid));
  bo->AddValue(L"datengeber", X_String(V_LStringW(L"DG-") + kurzBez));
  bo->AddValue(L"kurzbez", X_String(V_LStringW(kurzBez)));
  bo->AddValue(L"langbez", X_String(V_LStringW(L"Lieferant ") + kurzBez));
  return bo;
}

inline V_ExchangeItemClass* ProductBo(const wchar_t* kurzBez, const V_ID& kid = V_ID(),
                                      const wchar_t* langBez = L"Standardprodukt") {
  auto* bo = new V_ExchangeItemClass(L"bo");
  if (kid.IsValid()) bo->AddValue(L"kid", X_Id(kid));
  bo->AddValue(L"kurzbez", X_String(V_LStringW(kurzBez)));
  bo->AddValue(L"langbez", X_String(V_LStringW(langBez)));
  bo->AddValue(L"aktiv", X_Bool(true));
  bo->AddValue(L"id_produktgruppe", X_Id(V_ID(501)));
  bo->AddValue(L"id_produktvorlage", X_Id(V_ID(502)));
  return bo;
}

inline V_ExchangeItemClass* RuleBo(const wchar_t* className, const V_ID& supplier, const wchar_t* kurzBez,
                                   const V_ID& kid = V_ID()) {
  auto* bo = new V_ExchangeItemClass(L"bo");
  if (kid.IsValid()) bo->AddValue(L"kid", X_Id(kid));
  bo->AddValue(L"classname", X_String(V_LStringW(className)));
  bo->AddValue(L"id_lieferant", X_Id(supplier));
  bo->AddValue(L"kurzbez", X_String(V_LStringW(kurzBez)));
  bo->AddValue(L"langbez", X_String(V_LStringW(L"Regel ") + kurzBez));
  bo->AddValue(L"aktiv", X_Bool(true));
  return bo;
}

// A glass product with every value its table requires.
inline V_ExchangeItemClass* GlassProductBo(const wchar_t* className, const V_ID& supplier, const wchar_t* kurzBez) {
  auto* bo = new V_ExchangeItemClass(L"bo");
  bo->AddValue(L"classname", X_String(V_LStringW(className)));
  bo->AddValue(L"id_lieferant", X_Id(supplier));
  bo->AddValue(L"kurzbez", X_String(V_LStringW(kurzBez)));
  bo->AddValue(L"langbez", X_String(V_LStringW(L"Produkt ") + kurzBez));
  bo->AddValue(L"aktiv", X_Bool(true));
  bo->AddValue(L"produktaufbauart", X_Int32(2));
  bo->AddValue(L"bestellcode", X_String(V_LStringW(L"B-1")));
  bo->AddValue(L"lieferzeit", X_Int32(5));
  bo->AddValue(L"preisaufanfrage", X_Bool(false));
  bo->AddValue(L"pruefdokument", X_String(V_LStringW(L"P")));
  bo->AddValue(L"bearbeitung_gesperrt", X_Bool(false));
  bo->AddValue(L"bmodusglas", X_Bool(true));
  bo->AddValue(L"bmodusglasleiste", X_Bool(false));
  bo->AddValue(L"bmodusglasdichtung", X_Bool(false));
  bo->AddValue(L"gesamtdicke", X_Double(24.0));
  bo->AddValue(L"sortkennung", X_String(V_LStringW(L"S")));
  return bo;
}

// A supplier's component: supplier, short and long name, active.
inline V_ExchangeItemClass* ComponentBo(const V_ID& supplier, const wchar_t* kurzBez, const wchar_t* langBez) {
  auto* bo = new V_ExchangeItemClass(L"bo");
  bo->AddValue(L"id_lieferant", X_Id(supplier));
  bo->AddValue(L"kurzbez", X_String(V_LStringW(kurzBez)));
  bo->AddValue(L"langbez", X_String(V_LStringW(langBez) + kurzBez));
  bo->AddValue(L"aktiv", X_Bool(true));
  return bo;
}
inline V_ExchangeItemClass* CoatingBo(const V_ID& supplier, const wchar_t* kurzBez) {
  return ComponentBo(supplier, kurzBez, L"Beschichtung ");
}
// A glass with every value its table requires, heat protection on.
inline V_ExchangeItemClass* GlassBo(const wchar_t* className, const V_ID& supplier, const wchar_t* kurzBez) {
  V_ExchangeItemClass* bo = ComponentBo(supplier, kurzBez, L"Glas ");
  bo->AddValue(L"classname", X_String(V_LStringW(className)));
  bo->AddValue(L"sortkennung", X_String(V_LStringW(L"G")));
  auto* eigenschaften = new V_ExchangeItemClass(L"eigenschaften");
  for (const wchar_t* key : {L"waermeschutz", L"sonnenschutz", L"selbstreinigend", L"entspiegelt", L"verspiegelt"}) {
    eigenschaften->AddValue(key, X_Bool(std::wstring(key) == L"waermeschutz"));
  }
  bo->AddItem(eigenschaften);
  bo->AddValue(L"gewicht", X_Double(10.0));
  bo->AddValue(L"skizzennr", X_String(V_LStringW(L"S-1")));
  bo->AddValue(L"lieferzeit", X_Int32(3));
  bo->AddValue(L"id_folgeglas", X_Id(V_ID(503)));
  return bo;
}

// A spacer bar, secondary seal, gas filling or inner glazing bar of the supplier with every value its
// table requires; null for any other class number.
inline V_ExchangeItemClass* ComponentBo(int classNr, const V_ID& supplier, const wchar_t* kurzBez) {
  V_ExchangeItemClass* bo = ComponentBo(supplier, kurzBez, L"Komponente ");
  switch (classNr) {
    case kAbstandshalter:
      bo->AddValue(L"id_absthalterbasis", X_Id(V_ID(601)));
      bo->AddValue(L"id_absthalterfarbbasis", X_Id(V_ID(602)));
      bo->AddValue(L"hoehe", X_Double(6.5));
      bo->AddValue(L"druckausgleichaktiv", X_Bool(false));
      break;
    case kSekundaerDichtung:
      bo->AddValue(L"id_dichtungbasis", X_Id(V_ID(611)));
      bo->AddValue(L"uvschutz", X_Bool(true));
      break;
    case kGasFuellung:
      bo->AddValue(L"id_gasartbasis", X_Id(V_ID(621)));
      bo->AddValue(L"fuellgrad", X_Double(0.9));
      bo->AddValue(L"bestellcode", X_String(V_LStringW(L"AR-90")));
      break;
    case kInSprosse:
      bo->AddValue(L"id_sprbasis", X_Id(V_ID(631)));
      bo->AddValue(L"id_sprparam", X_Id(V_ID(632)));
      bo->AddValue(L"id_sprfarbe", X_Id(V_ID(633)));
      bo->AddValue(L"breite", X_Double(18.0));
      break;
    default: delete bo; return nullptr;
  }
  return bo;
}

// The backends a service test runs on, as the parameter of its fixture: "sqlite" and "postgres".
inline ::testing::internal::ParamGenerator<std::string> Backends() {
  return ::testing::Values(std::string("sqlite"), std::string("postgres"));
}

// Runs the tests of a fixture derived from BoServices on both backends.
#define BO_ON_BOTH_BACKENDS(fixture) \
  INSTANTIATE_TEST_SUITE_P(Backends, fixture, ::bo_test::Backends(), [](const auto& backend) { return backend.param; })

// A provider with an open database of the backend the parameter names: bo.db in a temporary folder,
// or a database made for the test on the PostgreSQL test server (skipped when none is named); opened
// by user 7, every table of this build registered.
class BoServices : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    ReleaseAll();
    char pattern[] = "/tmp/orvan-bo-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    if (IsPostgres()) {
      if (orvantest::PgTestServer() == nullptr) GTEST_SKIP() << "no PostgreSQL test server (ORVAN_TEST_PG)";
      pg = std::make_unique<orvantest::PgTestDatabase>("orvan_bo");
      ASSERT_FALSE(pg->ConnInfo().empty());
    }
    V_Error error;
    ASSERT_TRUE(InitOrvan(error));
    provider = V_OrvanServiceImpl::GetInstance();
    if (openOnSetUp) Open();
  }
  void TearDown() override {
    ReleaseAll();
    pg.reset();
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  static void ReleaseAll() {
    while (V_OrvanServiceImpl::HasInstance()) ReleaseOrvan();
  }

  bool IsPostgres() const { return GetParam() == "postgres"; }
  // Service 14's connection name and application path of the test's database (on PostgreSQL the
  // path only says where the connection log goes, as a host's application folder does).
  std::string ConName() const { return IsPostgres() ? pg->ConnInfo() : std::string("bo.db"); }
  std::string AppPath() const { return folder.string(); }
  // A complete request of service 14 for the test's database, opened by user.
  Request OpenRequest(std::int64_t user = 7) const {
    Request open;
    open.Value(L"s_conname", X_String(V_LStringW::FromUtf8(ConName())))
        .Value(L"s_apppath", X_String(V_LStringW::FromUtf8(AppPath())))
        .Value(L"u_id", X_Id(V_ID(user)));
    return open;
  }

  void Open() {
    Answer opened = Call(14, OpenRequest());
    ASSERT_TRUE(opened.Ok()) << opened.error.ToText().ToUtf8();
    Answer registered = Call(17, Request());
    ASSERT_TRUE(registered.Ok()) << registered.error.ToText().ToUtf8();
  }

  Answer Call(int service, const Request& request) { return Call(service, request.get()); }
  Answer Call(int service, V_ExchangeItemClass* request) {
    Answer answer;
    answer.reply.reset(provider->ExecuteService(service, request, &answer.error));
    return answer;
  }

  // Inserts through service 23 and answers the kid it gave (so "bo" must carry none).
  V_ID Insert(int classNr, V_ExchangeItemClass* bo) {
    const V_ID kid = V_KidFactory::GetNewKid();
    bo->AddValue(L"kid", X_Id(kid));
    Answer inserted = Call(23, Request(classNr).Item(bo));
    EXPECT_TRUE(inserted.Ok()) << inserted.error.ToText().ToUtf8();
    EXPECT_TRUE(inserted.error.IsEmpty()) << inserted.error.ToText().ToUtf8();
    return kid;
  }

  // Waits until the clock has passed the stamp of every time-stamp row. Writes in quick succession
  // are stamped ahead of the clock (each stamp lies after the one before), and a list loaded before
  // the clock has caught up counts as stale at once.
  void AwaitStampsInThePast() {
    std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
    V_GlasBO_TableTimeStamp all;
    std::unique_ptr<IStorableSequenz> rows(reader->MultiFind(&all, 100, false));
    V_DateTime newest;
    for (int i = 0; rows && i < rows->GetAnzahl(); ++i) newest = std::max(newest, rows->GetElement(i)->GetTimestamp());
    while (!(newest < V_DateTime::GetActualDateTime())) ::usleep(500);
  }

  // The number of rows of the table as a new workspace reads them; -1 when it can't be read.
  int CountRows(const wchar_t* table) {
    std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
    std::unique_ptr<V_DynamicDataObjectSequence> result(
        reader->DynamicSQLFind(V_LStringW(L"SELECT COUNT(*) AS N FROM \"dbo\".\"") + table + L"\""));
    if (!result || result->GetAnzahl() != 1) return -1;
    const auto* n = dynamic_cast<const X_Int32*>(result->GetElement(0)->GetAt(L"N"));
    return n != nullptr ? n->ToInt32() : -1;
  }

  IWorkSpace* Workspace() const { return provider->GetWorkSpace(); }

  bool openOnSetUp = true;  // false: the test opens the database itself
  fs::path folder;
  std::unique_ptr<orvantest::PgTestDatabase> pg;  // on PostgreSQL
  V_OrvanServiceProvider* provider = nullptr;
};

}  // namespace bo_test
