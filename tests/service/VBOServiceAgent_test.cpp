// The generic business-object services 19 to 26 through the provider on a real database of either
// backend: reading one object by kid and by short name, finding by example, the exists test, lists
// narrowed by supplier and class name, selections, short and full export, the list cache (served
// while the table is unchanged, read again after a write of another workspace, emptied by service
// 15), and the writes with their time-stamp rows, including every refused write leaving the
// database as it was.
#include "service/VBOServiceAgent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BoPriceItems.h"
#include "BoServiceTestSupport.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoProduktRegel.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "dbl/IDataBase.h"
#include "dbl/VDbTestHooks.h"
#include "fnd/VArchive.h"
#include "service/VGlasBOServiceHelper.h"

namespace {

using namespace bo_test;

// Both names serve as table names in row counts and as the value looked up in the time-stamp rows;
// the rule table's name is also the first argument when a test asks the cache for a list directly.
constexpr const wchar_t* kProductTable = L"GLAS_GLASUSERPRODUKT";
constexpr const wchar_t* kRuleTable = L"GLAS_PRODUKTREGEL";

// Plain copies of the stored values, so a test can compare states from before and after a write
// once the workspace that read them is gone. The two times answer different questions: tableTime
// is compared with the stamp of the written object, while written shows whether the stamp row
// itself was touched.
struct StampRow {
  V_ID kid;
  V_DateTime tableTime;
  V_DateTime written;  // the row's own modification date
};

class GenericServices : public BoServices {
 protected:
  // The veto is set through a static function and so outlasts the test object. Clearing it here,
  // before the base class shuts down, covers a test that leaves early between setting and clearing
  // it; otherwise later commits would be refused as well.
  void TearDown() override {
    V_DbTestHooks::SetCommitVeto(nullptr);
    BoServices::TearDown();
  }

  // Returned by reference from the agent's single instance, so a test looks at the same cache that
  // its service calls fill, not at a copy.
  V_GlasBOListenHelper& Cache() { return V_BOServiceAgent::Instance()->GetListenHelper(); }
  IDataBase* Database() { return provider->DatabaseMember(); }

  // A second workspace on the same database, as another part of the host would hold.
  std::unique_ptr<IWorkSpace> OtherWorkspace() { return std::unique_ptr<IWorkSpace>(Workspace()->CreateCopy()); }

  // The time-stamp rows of the table, as stored.
  std::vector<StampRow> Stamps(const wchar_t* table) {
    // A workspace made for this one read holds no objects from earlier in the test, so the rows
    // come from the database and not from what the workspace under test remembers. It is declared
    // before the rows and therefore destroyed after them.
    auto reader = OtherWorkspace();
    V_GlasBO_TableTimeStamp example;
    example.SetChangedTableName(table);
    std::unique_ptr<IStorableSequenz> rows(reader->MultiFind(&example, 100, false));
    std::vector<StampRow> out;
    // No result at all and a result without rows both come back as an empty vector. Callers that
    // need a row use at(0), which throws on an empty vector, or check the size first.
    if (!rows) return out;
    for (int i = 0; i < rows->GetAnzahl(); ++i) {
      auto* row = dynamic_cast<V_GlasBO_TableTimeStamp*>(rows->GetElement(i));
      if (row != nullptr) out.push_back({row->GetKid(), row->GetTableTime().Get(), row->GetTimestamp()});
    }
    return out;
  }

  // The stored product as a new workspace reads it.
  std::unique_ptr<V_GlasBO_GlasStandardProdukt> StoredProduct(const V_ID& kid) {
    // The reader lives until the end of this function, so the found object is not handed out; its
    // data go into an object that the caller owns. Null means that no such row is stored, which
    // the delete test relies on.
    auto reader = OtherWorkspace();
    auto* found = V_GlasBOServiceHelper::FindBOByKid<V_GlasBO_GlasStandardProdukt>(kid, reader.get(), true);
    if (found == nullptr) return nullptr;
    auto copy = std::make_unique<V_GlasBO_GlasStandardProdukt>();
    found->SaveData(copy.get());
    return copy;
  }

  // Changes a column of every row behind the library's back: no time-stamp row moves.
  void ChangeBehindTheBack(const wchar_t* sql) { ASSERT_TRUE(Database()->ExecuteSQL(sql)); }

  // Sends the class number alone: no supplier, class name, selection or flag. The matching cache
  // entry is the one with the empty list key.
  Answer List(int classNr) { return Call(19, Request(classNr)); }
};

// A missing object or value yields the marker text instead of a null access, so a comparison fails
// with a readable message. The marker would be mistaken for a real value only if a test stored
// exactly that text.
std::wstring Text(const V_ExchangeItemClass* bo, const wchar_t* key) {
  const V_ExchangeValue* v = bo != nullptr ? bo->GetItemValue(key) : nullptr;
  return v != nullptr ? std::wstring(v->GetStringValue().view()) : L"<none>";
}

// Falls back to an invalid id when the object or its "kid" is missing, so comparing with a stored
// kid fails without a crash.
V_ID KidOf(const V_ExchangeItemClass* bo) {
  const V_ExchangeValue* v = bo != nullptr ? bo->GetItemValue(L"kid") : nullptr;
  return v != nullptr ? v->GetKidValue() : V_ID();
}

// Keeps the order of the items, so comparisons with it check the sequence as well as the set of
// names. A null item gives an empty vector.
std::vector<std::wstring> Names(const V_ExchangeItemClass* item) {
  std::vector<std::wstring> names;
  for (int i = 0; item != nullptr && i < item->GetCount(); ++i)
    names.push_back(std::wstring(item->GetAt(i)->GetName().view()));
  return names;
}

V_ArchiveRef Archive(std::vector<std::uint8_t> bytes) { return V_ArchiveRef(new V_Archive(std::move(bytes))); }

// --- service 21: one object by kid or short name ------------------------------------------------

TEST_P(GenericServices, GetByKidAnswersTheFullExportThenTrue) {
  const V_ID kid = Insert(kStandardProdukt, ProductBo(L"ISO-4", V_ID(), L"Isolierglas 4 mm"));
  Answer answer = Call(21, Request(kStandardProdukt).Kid(kid));
  ASSERT_TRUE(answer.Ok());
  // The order counts here: "bo" has to come before "b_ret". When nothing is found, "b_ret" stands
  // alone.
  EXPECT_EQ(answer.Keys(), (std::vector<std::wstring>{L"bo", L"b_ret"}));
  const V_ExchangeItemClass* bo = answer.Bo();
  EXPECT_EQ(Names(bo), (std::vector<std::wstring>{L"kid", L"kurzbez", L"langbez", L"bezeichnungt", L"aktiv",
                                                  L"id_produktgruppe", L"id_produktvorlage"}));
  EXPECT_EQ(KidOf(bo), kid);
  EXPECT_EQ(Text(bo, L"kurzbez"), L"ISO-4");
  EXPECT_EQ(Text(bo, L"langbez"), L"Isolierglas 4 mm");
  EXPECT_EQ(bo->GetVersionEntry(), 1);
  EXPECT_TRUE(answer.error.IsEmpty());
}

// Finding nothing is an ordinary answer, not a failure: the error object has to stay empty in all
// of these cases, including those with a wrongly typed key or no key.
TEST_P(GenericServices, GetTakesTheKidFirstThenTheShortName) {
  const V_ID iso = Insert(kStandardProdukt, ProductBo(L"ISO"));
  const V_ID sun = Insert(kStandardProdukt, ProductBo(L"SUN"));
  const V_ID supplier = Insert(kLieferant, SupplierBo(L"GLASCO"));
  // The request is filled by a function because the cases differ in which keys they send and in
  // the type of the value, not just in the value. An invalid expected kid stands for "nothing
  // found" and switches the checks below to the bare "b_ret" reply.
  struct Case {
    const char* what;
    int classNr;
    std::function<void(Request&)> fill;
    V_ID expected;  // invalid: "b_ret" false
  };
  // The deciding question is whether the kid counts as given. A valid kid settles the search even
  // when it finds nothing: 987654321 together with "ISO" answers false. A kid sent as text or an
  // invalid one is treated as absent, so the same "ISO" then finds its object.
  const Case cases[] = {
      {"kid alone", kStandardProdukt, [&](Request& r) { r.Kid(sun); }, sun},
      {"short name alone", kStandardProdukt, [&](Request& r) { r.Text(L"kurzbez", L"ISO"); }, iso},
      {"kid wins over short name", kStandardProdukt, [&](Request& r) { r.Kid(sun).Text(L"kurzbez", L"ISO"); }, sun},
      {"kid finding nothing, short name not used", kStandardProdukt,
       [&](Request& r) { r.Kid(V_ID(987654321)).Text(L"kurzbez", L"ISO"); }, V_ID()},
      {"kid as text counts as missing", kStandardProdukt,
       [&](Request& r) { r.Text(L"kid", sun.ToString().c_str()).Text(L"kurzbez", L"ISO"); }, iso},
      {"invalid kid counts as missing", kStandardProdukt, [&](Request& r) { r.Kid(V_ID()).Text(L"kurzbez", L"ISO"); },
       iso},
      {"short name that is no text", kStandardProdukt, [&](Request& r) { r.Value(L"kurzbez", X_Int32(5)); }, V_ID()},
      {"empty short name", kStandardProdukt, [&](Request& r) { r.Text(L"kurzbez", L""); }, V_ID()},
      {"unknown short name", kStandardProdukt, [&](Request& r) { r.Text(L"kurzbez", L"NONE"); }, V_ID()},
      {"no key at all", kStandardProdukt, [&](Request&) {}, V_ID()},
      {"kid of another class", kStandardProdukt, [&](Request& r) { r.Kid(supplier); }, V_ID()},
      {"supplier by short name", kLieferant, [&](Request& r) { r.Text(L"kurzbez", L"GLASCO"); }, supplier},
      {"short name of another class", kLieferant, [&](Request& r) { r.Text(L"kurzbez", L"ISO"); }, V_ID()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request request(c.classNr);
    c.fill(request);
    Answer answer = Call(21, request);
    EXPECT_EQ(answer.Ok(), c.expected.IsValid());
    EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
    if (c.expected.IsValid()) {
      EXPECT_EQ(KidOf(answer.Bo()), c.expected);
    } else {
      EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    }
  }
}

// Of several objects with the same short name the first by sort column, then by kid, is answered.
TEST_P(GenericServices, ShortNameShared_AnswersTheLowestKidEveryTime) {
  // The higher kid is stored first, so an answer in order of insertion would give the wrong
  // object. Both inserts carry a chosen kid, which is why they go through service 23 directly and
  // not through a generated one.
  const V_ID high(900000002);
  const V_ID low(900000001);
  ASSERT_TRUE(Call(23, Request(kStandardProdukt).Item(ProductBo(L"TWIN", high, L"second"))).Ok());
  ASSERT_TRUE(Call(23, Request(kStandardProdukt).Item(ProductBo(L"TWIN", low, L"first"))).Ok());
  // Without a fixed order a database may return rows with equal short names in any sequence, so a
  // single correct answer would prove little.
  for (int round = 0; round < 3; ++round) {
    Answer answer = Call(21, Request(kStandardProdukt).Text(L"kurzbez", L"TWIN"));
    ASSERT_TRUE(answer.Ok());
    EXPECT_EQ(KidOf(answer.Bo()), low);
  }
}

// A class whose key is the kid alone never looks a short name up.
TEST_P(GenericServices, KidOnlyGroupIgnoresTheShortName) {
  // The object with this short name really exists; otherwise the lookup would fail for the wrong
  // reason and the test would pass without showing anything.
  Insert(kStandardProdukt, ProductBo(L"ISO"));
  Request request(kStandardProdukt);
  request.Text(L"kurzbez", L"ISO");
  V_ExchangeItemClass reply(L"service_data");
  V_Error error;
  // The helper is called directly because the key group is an argument here. Through service 21
  // the same class does look its short name up, as the case "short name alone" above shows.
  EXPECT_FALSE(V_GlasBOServiceHelper::GetBO<V_GlasBO_GlasStandardProdukt>(request.get(), &reply, Workspace(), &error,
                                                                          V_GlasBoKeyGroup::KidOnly));
  EXPECT_EQ(Names(&reply), std::vector<std::wstring>{L"b_ret"});
  EXPECT_TRUE(error.IsEmpty());
}

// A get reads the object again: a change written by another workspace is seen at once.
TEST_P(GenericServices, GetReadsTheStoredRowEveryTime) {
  const V_ID kid = Insert(kStandardProdukt, ProductBo(L"ISO", V_ID(), L"old"));
  // This first read is more than a check of the start state: from here on the workspace may hold
  // the object, so the second read would show the old text if it were answered from memory.
  ASSERT_EQ(Text(Call(21, Request(kStandardProdukt).Kid(kid)).Bo(), L"langbez"), L"old");
  ChangeBehindTheBack(L"UPDATE GLAS_GLASUSERPRODUKT SET GUP_LANGBEZ = 'new'");
  EXPECT_EQ(Text(Call(21, Request(kStandardProdukt).Kid(kid)).Bo(), L"langbez"), L"new");
}

// --- services 22, 20, 26: by example ---------------------------------------------------------------

TEST_P(GenericServices, FindAnswersTheObjectMatchingTheExample) {
  const V_ID iso = Insert(kStandardProdukt, ProductBo(L"ISO", V_ID(), L"Iso"));
  Insert(kStandardProdukt, ProductBo(L"SUN", V_ID(), L"Sun"));
  // The example carries a single value. Columns it does not name take no part in the comparison,
  // so the short name and the other columns of the stored product do not prevent the match.
  auto* example = new V_ExchangeItemClass(L"bo");
  example->AddValue(L"langbez", X_String(V_LStringW(L"Iso")));
  Answer found = Call(22, Request(kStandardProdukt).Item(example));
  ASSERT_TRUE(found.Ok());
  EXPECT_EQ(found.Keys(), (std::vector<std::wstring>{L"bo", L"b_ret"}));
  EXPECT_EQ(KidOf(found.Bo()), iso);

  auto* none = new V_ExchangeItemClass(L"bo");
  none->AddValue(L"langbez", X_String(V_LStringW(L"nothing like it")));
  Answer missing = Call(22, Request(kStandardProdukt).Item(none));
  EXPECT_FALSE(missing.Ok());
  EXPECT_TRUE(missing.error.IsEmpty());
}

// Apart from its version the example is the stored product's own item, so the negative answer
// comes from the version check and not from a lack of matches. All three services that take an
// example have to refuse it in the same way.
TEST_P(GenericServices, ExampleOfAnotherVersionFindsNothingAndSaysWhy) {
  Insert(kStandardProdukt, ProductBo(L"ISO"));
  for (int service : {20, 22, 26}) {
    SCOPED_TRACE(service);
    V_ExchangeItemClass* example = ProductBo(L"ISO");
    example->AddVersionEntry(2);
    Answer answer = Call(service, Request(kStandardProdukt).Item(example));
    EXPECT_FALSE(answer.Ok());
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    // A fatal check, because the next line reads the first error text and would reach past the end
    // of an empty list.
    ASSERT_EQ(answer.error.GetCount(), 1u);
    EXPECT_NE(answer.ErrorTexts()[0].find(L"has version 2, expected 1 to 1"), std::wstring::npos);
  }
}

TEST_P(GenericServices, ListByExampleAnswersEveryMatchInFull) {
  const V_ID supplier = Insert(kLieferant, SupplierBo(L"SUP"));
  // One of the two matching rules carries an archive. Its bytes tell the full export from the
  // short one, which leaves the archive out.
  auto* withArchive = RuleBo(L"Klasse", supplier, L"R1");
  withArchive->AddValue(L"archiv", X_Blob(Archive({1, 2, 3})));
  const V_ID r1 = Insert(kProduktRegel, withArchive);
  const V_ID r2 = Insert(kProduktRegel, RuleBo(L"Klasse", supplier, L"R2"));
  Insert(kProduktRegel, RuleBo(L"Andere", supplier, L"R3"));

  auto* example = new V_ExchangeItemClass(L"bo");
  example->AddValue(L"classname", X_String(V_LStringW(L"Klasse")));
  Answer answer = Call(20, Request(kProduktRegel).Item(example));
  ASSERT_TRUE(answer.Ok());
  EXPECT_EQ(answer.Keys(), (std::vector<std::wstring>{L"liste", L"b_ret"}));
  EXPECT_EQ(answer.ListeKids(), (std::vector<V_ID>{r1, r2}));
  const V_ExchangeItemClass* first = answer.Liste()->GetItemClassByIdx(0);
  ASSERT_NE(first->GetItemValue(L"archiv"), nullptr);  // the full export
  EXPECT_EQ(first->GetItemValue(L"archiv")->GetBlobValue()->Bytes(), (std::vector<std::uint8_t>{1, 2, 3}));

  auto* nothing = new V_ExchangeItemClass(L"bo");
  nothing->AddValue(L"classname", X_String(V_LStringW(L"Keine")));
  Answer empty = Call(20, Request(kProduktRegel).Item(nothing));
  // An empty result is a success for a list: "b_ret" is true and "liste" is present with no
  // elements. Service 22 differs, as it answers false when nothing matches.
  EXPECT_TRUE(empty.Ok());
  ASSERT_NE(empty.Liste(), nullptr);
  EXPECT_EQ(empty.Liste()->GetCount(), 0);
}

TEST_P(GenericServices, ExistsLooksAtEveryMatchButTheGivenKid) {
  const V_ID a = Insert(kStandardProdukt, ProductBo(L"DUP", V_ID(), L"same"));
  const V_ID b = Insert(kStandardProdukt, ProductBo(L"DUP", V_ID(), L"same"));
  const V_ID single = Insert(kStandardProdukt, ProductBo(L"ONE", V_ID(), L"only"));
  // Sends the kid at one of two places: beside "bo", where it excludes that object from the
  // search, or inside "bo". An invalid kid is not sent at all unless kidInsideBo is set.
  auto exists = [&](const wchar_t* kurzBez, const V_ID& kid, bool kidInsideBo = false) {
    auto* example = new V_ExchangeItemClass(L"bo");
    example->AddValue(L"kurzbez", X_String(V_LStringW(kurzBez)));
    if (kidInsideBo) example->AddValue(L"kid", X_Id(kid));
    Request request(kStandardProdukt);
    request.Item(example);
    if (kid.IsValid() && !kidInsideBo) request.Kid(kid);
    Answer answer = Call(26, request);
    // Non-fatal checks are needed in this lambda: the ASSERT macros of gtest return without a
    // value and do not compile in a function that returns one.
    EXPECT_TRUE(answer.error.IsEmpty());
    EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
    return answer.Ok();
  };
  EXPECT_TRUE(exists(L"ONE", V_ID()));   // any match counts without a kid
  EXPECT_FALSE(exists(L"ONE", single));  // the only match is the object itself
  EXPECT_TRUE(exists(L"ONE", a));        // a match that is another object
  EXPECT_TRUE(exists(L"DUP", a));        // the first match is a itself, but b has the same key
  EXPECT_TRUE(exists(L"DUP", b));
  EXPECT_FALSE(exists(L"NONE", V_ID()));      // no match
  EXPECT_TRUE(exists(L"ONE", single, true));  // a kid inside "bo" is no kid of the request
}

// --- service 19: lists ------------------------------------------------------------------------------

class Lists : public GenericServices {
 protected:
  void SetUp() override {
    GenericServices::SetUp();
    // A fatal failure or a skip in the base SetUp returns from that function only, not from this
    // one. Without this check the inserts below would run on a fixture that was never set up.
    if (HasFatalFailure() || IsSkipped()) return;
    supplierA = Insert(kLieferant, SupplierBo(L"A"));
    supplierB = Insert(kLieferant, SupplierBo(L"B"));
    // A-ISO-2 is stored before A-ISO-1 on purpose: a list in order of insertion then differs from
    // one sorted by short name, and the tests can tell them apart.
    auto* archived = RuleBo(L"Isolier", supplierA, L"A-ISO-2");
    archived->AddValue(L"archiv", X_Blob(Archive({9, 8, 7})));
    aIso2 = Insert(kProduktRegel, archived);
    aIso1 = Insert(kProduktRegel, RuleBo(L"Isolier", supplierA, L"A-ISO-1"));
    aSun = Insert(kProduktRegel, RuleBo(L"Sonnen", supplierA, L"A-SUN"));
    bIso = Insert(kProduktRegel, RuleBo(L"Isolier", supplierB, L"B-ISO"));
    // Called once after the last insert. A test that writes more rows and then counts on a cached
    // list has to call it again, as the layout test below does.
    AwaitStampsInThePast();
  }

  // The numbers in the names follow the short names, not the order of insertion. The sorted whole
  // list is therefore aIso1, aIso2, aSun, bIso, which many tests below expect.
  V_ID supplierA, supplierB, aIso1, aIso2, aSun, bIso;
};

TEST_P(Lists, WholeListSortedByShortNameInShortForm) {
  Answer all = List(kProduktRegel);
  ASSERT_TRUE(all.Ok());
  EXPECT_EQ(all.Keys(), (std::vector<std::wstring>{L"liste", L"b_ret"}));
  EXPECT_EQ(all.ListeKids(), (std::vector<V_ID>{aIso1, aIso2, aSun, bIso}));
  for (int i = 0; i < all.Liste()->GetCount(); ++i) {
    EXPECT_EQ(all.Liste()->GetItemClassByIdx(i)->GetItemValue(L"archiv"), nullptr) << i;  // short
  }
  // Asked after the short list of the same table, so it also shows that an earlier short answer is
  // not handed out when all data are wanted.
  Answer full = Call(19, Request(kProduktRegel).Flag(L"alldata", true));
  ASSERT_TRUE(full.Ok());
  const V_ExchangeItemClass* archived = full.Liste()->GetItemClassByIdx(1);
  // Confirms that index 1 is the rule with the archive, as A-ISO-2 sorts second. If the order were
  // wrong, the test stops here and does not blame the export for a missing archive.
  ASSERT_EQ(KidOf(archived), aIso2);
  ASSERT_NE(archived->GetItemValue(L"archiv"), nullptr);
  EXPECT_EQ(archived->GetItemValue(L"archiv")->GetBlobValue()->Bytes(), (std::vector<std::uint8_t>{9, 8, 7}));
}

// Each narrowing is compared with the exact kids in list order, so a row too many, a row too few
// and a wrong sequence all fail.
TEST_P(Lists, NarrowedBySupplierAndClassNameEachUnderAKeyOfItsOwn) {
  struct Case {
    const char* what;
    const wchar_t* className;  // null: absent
    V_ID supplier;             // invalid: absent
    std::vector<V_ID> expected;
  };
  // The one "Sonnen" rule belongs to supplier A, so supplier B with that class name gives an empty
  // list. That is still a successful answer, and its list counts as one of the five cache entries
  // checked below.
  const Case cases[] = {
      {"supplier A", nullptr, supplierA, {aIso1, aIso2, aSun}},
      {"class name", L"Isolier", V_ID(), {aIso1, aIso2, bIso}},
      {"both", L"Isolier", supplierA, {aIso1, aIso2}},
      {"supplier B, other class", L"Sonnen", supplierB, {}},
      {"neither", nullptr, V_ID(), {aIso1, aIso2, aSun, bIso}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request request(kProduktRegel);
    // Absent parts are left out of the request and not sent as empty text or an invalid id, so
    // these cases say nothing about how such values are treated.
    if (c.className != nullptr) request.Text(L"classname", c.className);
    if (c.supplier.IsValid()) request.Value(L"id_lieferant", X_Id(c.supplier));
    Answer answer = Call(19, request);
    ASSERT_TRUE(answer.Ok());
    EXPECT_EQ(answer.ListeKids(), c.expected);
  }
  // One entry per distinct narrowing, under table|class name and supplier, each part kept apart.
  EXPECT_EQ(Cache().GetCount(), 5);
  // Looks the entry up by the key for "Isolier" and supplier A. It has to hold two objects, aIso1
  // and aIso2; three would mean that the supplier was lost from the key or the query, as bIso has
  // the same class name.
  auto* cached = Cache().GetListe(kRuleTable, V_GlasBOListenHelper::MakeListKey(L"Isolier", supplierA), Workspace());
  ASSERT_NE(cached, nullptr);
  EXPECT_EQ(cached->GetAnzahl(), 2);
  ASSERT_NE(Cache().GetListe(kRuleTable, L"", Workspace()), nullptr);
}

// A class without a supplier column answers its whole list for any supplier, under a key of its own.
TEST_P(Lists, SupplierOfAClassWithoutSupplierColumnOnlyJoinsTheKey) {
  auto* layout = new V_ExchangeItemClass(L"bo");
  layout->AddValue(L"kurzbez", X_String(V_LStringW(L"L1")));
  layout->AddValue(L"langbez", X_String(V_LStringW(L"Layout")));
  layout->AddValue(L"aktiv", X_Bool(true));
  layout->AddValue(L"textstd", X_Int32(0));
  const V_ID l1 = Insert(kDruckTextaufbau, layout);
  // The insert above stamped a table that the wait in SetUp knew nothing about, and the checks
  // below need its lists to be in the cache.
  AwaitStampsInThePast();
  Answer plain = List(kDruckTextaufbau);
  Answer bySupplier = Call(19, Request(kDruckTextaufbau).Value(L"id_lieferant", X_Id(supplierA)));
  EXPECT_EQ(plain.ListeKids(), std::vector<V_ID>{l1});
  EXPECT_EQ(bySupplier.ListeKids(), std::vector<V_ID>{l1});
  // The key is built with an empty class name and the supplier. It has to name an entry beside the
  // plain list even though both lists hold the same single object.
  EXPECT_NE(Cache().GetListe(L"GLAS_DRUCKTEXTAUFBAU", V_GlasBOListenHelper::MakeListKey(L"", supplierA), Workspace()),
            nullptr);
  EXPECT_NE(Cache().GetListe(L"GLAS_DRUCKTEXTAUFBAU", L"", Workspace()), nullptr);
}

TEST_P(Lists, SelectionKeepsListOrderAndExportsInFull) {
  struct Case {
    const char* what;
    std::vector<V_ID> selected;
    std::vector<V_ID> expected;
  };
  // The selection filters the sorted list and does not define an order: bIso before aIso2 comes
  // back as aIso2, bIso. A kid given twice yields one object, unknown kids and kids of another
  // class are passed over, and an empty selection gives an empty list, not the whole one.
  const Case cases[] = {
      {"two, given in reverse", {bIso, aIso2}, {aIso2, bIso}},
      {"twice the same, and unknown kids", {aSun, V_ID(123456789), aSun, supplierA}, {aSun}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* selected = new V_ExchangeItemClass(L"selected");
    for (const V_ID& kid : c.selected) selected->AddValue(L"kid", X_Id(kid));
    Answer answer = Call(19, Request(kProduktRegel).Item(selected));
    ASSERT_TRUE(answer.Ok());
    EXPECT_EQ(answer.ListeKids(), c.expected);
    // Of the cases here, only the one with two kids has the rule with the archive at index 0, so
    // the full export can be checked on it alone.
    if (c.expected.size() == 2) {
      EXPECT_NE(answer.Liste()->GetItemClassByIdx(0)->GetItemValue(L"archiv"), nullptr);  // full without "alldata"
    }
  }
}

TEST_P(Lists, CachedListIsServedWhileTheTableIsUnchanged) {
  // This call fills the cache as well as checking the start state. The direct SQL below then makes
  // table and cache differ, so the text tells which of them answered.
  ASSERT_EQ(List(kProduktRegel).ListeTexts(L"langbez")[0], L"Regel A-ISO-1");
  ChangeBehindTheBack(L"UPDATE GLAS_PRODUKTREGEL SET GPR_LANGBEZ = 'changed'");
  // No time-stamp row moved: the cached list is answered, not the table.
  EXPECT_EQ(List(kProduktRegel).ListeTexts(L"langbez")[0], L"Regel A-ISO-1");
  // "uncached" reads the table and leaves the cache as it was.
  const int entries = Cache().GetCount();
  // Shows that the direct change did reach the table. Without it, the old text in the previous
  // answer could also mean that the update had changed nothing.
  Answer fresh = Call(19, Request(kProduktRegel).Flag(L"uncached", true));
  EXPECT_EQ(fresh.ListeTexts(L"langbez")[0], L"changed");
  EXPECT_EQ(Cache().GetCount(), entries);
  EXPECT_EQ(List(kProduktRegel).ListeTexts(L"langbez")[0], L"Regel A-ISO-1");
}

TEST_P(Lists, ACallerChangingItsCachedAnswerChangesNoOtherAnswer) {
  // Fills the cache, so that the second answer comes from it. Both are kept alive to the end of
  // the test to show that changing one leaves the other as it was.
  Answer first = List(kProduktRegel);
  Answer second = List(kProduktRegel);  // from the cache
  ASSERT_TRUE(second.Ok());
  // The host may change the reply it owns: rename, add, remove, at every depth.
  V_ExchangeItemSequence* liste = second.reply->GetItemSequence(L"liste");
  ASSERT_NE(liste, nullptr);
  V_ExchangeItemClass* bo = liste->GetItemClassByIdx(0);
  ASSERT_NE(bo, nullptr);
  bo->RemoveItem(L"langbez");
  bo->AddValue(L"langbez", X_String(L"host's own"));
  // Emptying the list ends the use of bo, which was one of its elements; the pointer is not
  // touched after this.
  liste->RemoveAll();
  // Neither the answer before nor the next one sees it.
  EXPECT_EQ(first.ListeTexts(L"langbez")[0], L"Regel A-ISO-1");
  Answer third = List(kProduktRegel);
  EXPECT_EQ(third.ListeKids(), (std::vector<V_ID>{aIso1, aIso2, aSun, bIso}));
  EXPECT_EQ(third.ListeTexts(L"langbez")[0], L"Regel A-ISO-1");
  // The answers outlive the cache (the sanitizer build checks the memory).
  Cache().Reset();
  // Read once more after the cache has been emptied: an answer that merely pointed into the cache
  // would now refer to freed objects.
  EXPECT_EQ(third.ListeTexts(L"langbez")[0], L"Regel A-ISO-1");
}

// The answer that read the table and filled the cache holds the very list the cache keeps (shared,
// not copied): whatever its caller does to it, or to its deletion, reaches no later answer.
TEST_P(Lists, ACallerChangingTheAnswerThatFilledTheCacheChangesNoLaterAnswer) {
  enum class Change { Rename, Empty, Extract, Delete };
  for (const Change change : {Change::Rename, Change::Empty, Change::Extract, Change::Delete}) {
    SCOPED_TRACE(static_cast<int>(change));
    // Each round starts with an empty cache, so the next list call is the one that reads the table
    // and fills it. Otherwise the rounds after the first would test an answer served from the
    // cache.
    Cache().Reset();
    // Held by pointer so that the Delete case can destroy the whole answer while the test goes on.
    auto filling = std::make_unique<Answer>(List(kProduktRegel));
    ASSERT_TRUE(filling->Ok());
    V_ExchangeItemSequence* liste = filling->reply->GetItemSequence(L"liste");
    ASSERT_NE(liste, nullptr);
    switch (change) {
      case Change::Rename: {
        V_ExchangeItemClass* bo = liste->GetItemClassByIdx(0);
        ASSERT_NE(bo, nullptr);
        bo->RemoveItem(L"langbez");
        bo->AddValue(L"langbez", X_String(L"host's own"));
        break;
      }
      case Change::Empty: liste->RemoveAll(); break;
      // Extracting takes the list out of the reply without deleting it, so the test has to delete
      // it. After this case and after Delete, liste points to freed memory; nothing below the
      // switch uses it.
      case Change::Extract: delete filling->reply->ExtractItemAlive(L"liste"); break;
      case Change::Delete: filling.reset(); break;
    }
    Answer next = List(kProduktRegel);  // from the cache
    EXPECT_EQ(next.ListeKids(), (std::vector<V_ID>{aIso1, aIso2, aSun, bIso}));
    EXPECT_EQ(next.ListeTexts(L"langbez")[0], L"Regel A-ISO-1");
  }
}

TEST_P(Lists, WriteThroughAnotherWorkspaceMakesTheCachedListStale) {
  // These two calls put two entries of the same table in the cache, the whole list with 4 rules
  // and the "Isolier" list with 3. The write below has to make both stale, not just the one whose
  // key fits the new rule.
  ASSERT_EQ(List(kProduktRegel).ListeKids().size(), 4u);
  ASSERT_EQ(Call(19, Request(kProduktRegel).Text(L"classname", L"Isolier")).ListeKids().size(), 3u);
  // Another workspace of the process writes through the service body.
  auto other = OtherWorkspace();
  IDataBase* db = Database();
  V_Error error;
  // The kid is chosen beforehand so that the expected list can name the new rule; the reply to an
  // insert carries none.
  const V_ID added = V_KidFactory::GetNewKid();
  Answer inserted;
  // Calls the service body directly because the workspace has to be the other one. The temporary
  // request lives until the end of this full statement and so covers the call; the returned reply
  // passes into the ownership of the answer.
  inserted.reply.reset(V_BOServiceAgent::Instance()->InsertBO(
      Request(kProduktRegel).Item(RuleBo(L"Isolier", supplierB, L"B-ISO-2", added)).get(), error, db, other.get()));
  ASSERT_TRUE(inserted.Ok()) << error.ToText().ToUtf8();
  // Both entries of the table are stale now.
  EXPECT_EQ(List(kProduktRegel).ListeKids(), (std::vector<V_ID>{aIso1, aIso2, aSun, bIso, added}));
  // Three rules before plus the new one. Its short name B-ISO-2 sorts behind B-ISO, which is why
  // it stands last in the whole list above.
  EXPECT_EQ(Call(19, Request(kProduktRegel).Text(L"classname", L"Isolier")).ListeKids().size(), 4u);
}

TEST_P(Lists, TableWithoutTimeStampRowIsReadEveryTime) {
  // Makes sure there are stamp rows to delete; otherwise the statement below would change nothing
  // and the test would not cover a table that has lost its row.
  ASSERT_FALSE(Stamps(kRuleTable).empty());
  ChangeBehindTheBack(L"DELETE FROM GLAS_TABLETIMESTAMP");
  // The answer is ignored: the call gives the cache its chance to keep a list. With no stamp row
  // to compare against, such a list must not be served by the next call.
  List(kProduktRegel);
  ChangeBehindTheBack(L"UPDATE GLAS_PRODUKTREGEL SET GPR_LANGBEZ = 'changed'");
  EXPECT_EQ(List(kProduktRegel).ListeTexts(L"langbez")[0], L"changed");
}

TEST_P(Lists, ServiceFifteenEmptiesTheCache) {
  // Fills two entries, the whole list and the one for supplier A, so that the count of 0 after
  // service 15 means something.
  List(kProduktRegel);
  Call(19, Request(kProduktRegel).Value(L"id_lieferant", X_Id(supplierA)));
  ASSERT_NE(Cache().GetQueryWorkSpace(Workspace()), nullptr);
  ASSERT_EQ(Cache().GetCount(), 2);
  // Changed while the database is still open, so the list read after reopening shows whether it
  // came from the table or from a leftover entry.
  ChangeBehindTheBack(L"UPDATE GLAS_PRODUKTREGEL SET GPR_LANGBEZ = 'changed'");

  ASSERT_TRUE(Call(15, Request()).Ok());
  EXPECT_EQ(Cache().GetCount(), 0);
  EXPECT_FALSE(Cache().HasQueryWorkSpace());  // it belonged to the closed database

  // The database was closed by service 15, so it has to be opened again before another list can be
  // read. The old query workspace must not come back with it.
  Open();
  EXPECT_EQ(List(kProduktRegel).ListeTexts(L"langbez")[0], L"changed");
  IWorkSpace* copy = Cache().GetQueryWorkSpace(Workspace());
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy, Workspace());
  EXPECT_EQ(copy->GetConnection(), Database());  // a fresh copy on the database open now
}

// --- writes --------------------------------------------------------------------------------------

TEST_P(GenericServices, InsertStoresTheObjectAndStampsItsTable) {
  // Without a kid: stored under a new one; the reply carries none.
  Answer inserted = Call(23, Request(kStandardProdukt).Item(ProductBo(L"NEW")));
  ASSERT_TRUE(inserted.Ok());
  EXPECT_EQ(inserted.Keys(), std::vector<std::wstring>{L"b_ret"});
  // The insert does not tell the new kid, so it is taken from the list; the size check on the next
  // line makes the access to element 0 valid.
  Answer listed = List(kStandardProdukt);
  ASSERT_EQ(listed.ListeKids().size(), 1u);
  const V_ID kid = listed.ListeKids()[0];
  EXPECT_TRUE(kid.IsValid());

  const std::vector<StampRow> stamps = Stamps(kProductTable);
  ASSERT_EQ(stamps.size(), 1u);
  auto stored = StoredProduct(kid);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stamps[0].tableTime, stored->GetTimestamp());  // the written object's own stamp
  EXPECT_EQ(stored->GetModUser(), V_ID(7));

  // With a kid: stored under it; the time-stamp row is updated, not added.
  const V_ID given(424242);
  // The second insert into the same table finds a stamp row already there. The same kid and the
  // single row checked below show that this row was written again.
  ASSERT_TRUE(Call(23, Request(kStandardProdukt).Item(ProductBo(L"GIVEN", given))).Ok());
  ASSERT_NE(StoredProduct(given), nullptr);
  const std::vector<StampRow> after = Stamps(kProductTable);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].kid, stamps[0].kid);
  // The object's stamp, or 1 ms after the first record when both inserts fell in one millisecond.
  EXPECT_EQ(after[0].tableTime, std::max(StoredProduct(given)->GetTimestamp(), stamps[0].tableTime.AddMilliseconds(1)));
  EXPECT_GT(after[0].written, stamps[0].written);
}

// A null sent for a column that takes one is stored as null and read back as null (services 23 and
// 21): a secondary seal without its price group, a working-time filter without its short name.
TEST_P(GenericServices, ANullWhereTheColumnTakesOneIsStoredAndReadBack) {
  // The builder is a plain function pointer, which works because the lambdas below capture
  // nothing. The null value is a reference, so nullKid and nullText have to be declared before the
  // table and outlive it.
  struct Case {
    const char* what;
    int classNr;
    V_ExchangeItemClass* (*bo)();
    const wchar_t* key;
    const X_DataType& null;
    const wchar_t* table;
    const wchar_t* idColumn;
    const wchar_t* column;
  };
  const X_Id nullKid;
  const X_String nullText;
  const Case cases[] = {
      {"a secondary seal without its price group", kSekundaerDichtung,
       [] { return ComponentBo(kSekundaerDichtung, V_ID(4711), L"SEAL"); }, L"id_preisgruppe", nullKid,
       L"GLAS_SEKUNDAERDICHTUNG", L"GSD_ID", L"GSD_IDPREISGRUPPE"},
      {"a working-time filter without its short name", 25, [] { return PriceBo(25, V_ID(), L"FILTER"); }, L"kurzbez",
       nullText, L"GLAS_USERZEITFILTER", L"GZF_ID", L"GZF_KURZBEZ"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V_ExchangeItemClass* bo = c.bo();
    // The builders already set a value under this key, so it is taken out before the null goes in.
    // The item then carries an explicit null, which is not the same as leaving the key out.
    bo->RemoveItem(c.key);
    bo->AddValue(c.key, c.null);
    const V_ID kid = Insert(c.classNr, bo);
    auto reader = OtherWorkspace();
    // Counts with SQL in the database itself. Reading through the library alone could not tell a
    // stored null from a value that was turned into null on the way back.
    std::unique_ptr<V_DynamicDataObjectSequence> rows(reader->DynamicSQLFind(
        V_LStringW(L"SELECT COUNT(*) AS N FROM \"dbo\".\"") + c.table + L"\" WHERE " + c.idColumn + L" = " +
        kid.ToString() + L" AND " + c.column + L" IS NULL"));
    ASSERT_TRUE(rows && rows->GetAnzahl() == 1);
    const auto* n = dynamic_cast<const X_Int32*>(rows->GetElement(0)->GetAt(L"N"));
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->ToInt32(), 1) << "the row holds null";
    Answer got = Call(21, Request(c.classNr).Kid(kid));
    ASSERT_TRUE(got.Ok()) << got.error.ToText().ToUtf8();
    // The export has to keep the key and carry a null of the column's own type. A missing key
    // would also look like "no value" to a careless check, hence the separate test for the
    // pointer.
    const V_ExchangeValue* value = got.Bo() != nullptr ? got.Bo()->GetItemValue(c.key) : nullptr;
    ASSERT_NE(value, nullptr);
    EXPECT_TRUE(value->IsNull());
    EXPECT_EQ(value->GetDataType(), c.null.GetDataType());
  }
}

TEST_P(GenericServices, UpdateWritesTheItemAndStampsTheTable) {
  const V_ID kid = Insert(kStandardProdukt, ProductBo(L"OLD", V_ID(), L"old text"));
  // Taken before the update, so the later comparison shows that the stamp row was rewritten and
  // not merely still present from the insert.
  const V_DateTime before = Stamps(kProductTable).at(0).written;
  Answer updated = Call(24, Request(kStandardProdukt).Kid(kid).Item(ProductBo(L"NEW", kid, L"new text")));
  ASSERT_TRUE(updated.Ok()) << updated.error.ToText().ToUtf8();
  EXPECT_EQ(updated.Keys(), std::vector<std::wstring>{L"b_ret"});
  auto stored = StoredProduct(kid);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->GetKurzBez(), L"NEW");
  EXPECT_EQ(stored->GetLangBez(), L"new text");
  const std::vector<StampRow> stamps = Stamps(kProductTable);
  ASSERT_EQ(stamps.size(), 1u);
  EXPECT_EQ(stamps[0].tableTime, stored->GetTimestamp());
  EXPECT_GT(stamps[0].written, before);
  // A "bo" without kid updates the object named by "kid".
  ASSERT_TRUE(Call(24, Request(kStandardProdukt).Kid(kid).Item(ProductBo(L"NEWER"))).Ok());
  EXPECT_EQ(StoredProduct(kid)->GetKurzBez(), L"NEWER");
}

TEST_P(GenericServices, DeleteRemovesTheRowAndStampsTheTableWithTheCurrentTime) {
  const V_ID kid = Insert(kStandardProdukt, ProductBo(L"GONE"));
  const V_DateTime inserted = Stamps(kProductTable).at(0).tableTime;
  // The two clock readings bracket the delete. No object is left whose own stamp could be
  // compared, so the recorded time can only be checked against a range.
  const V_DateTime before = V_DateTime::GetActualDateTime();
  Answer deleted = Call(25, Request(kStandardProdukt).Kid(kid));
  const V_DateTime after = V_DateTime::GetActualDateTime();
  ASSERT_TRUE(deleted.Ok());
  EXPECT_EQ(StoredProduct(kid), nullptr);
  EXPECT_EQ(CountRows(kProductTable), 0);
  const std::vector<StampRow> stamps = Stamps(kProductTable);
  ASSERT_EQ(stamps.size(), 1u);
  // The clock, or 1 ms after the insert's record when the delete came within the same millisecond.
  EXPECT_GE(stamps[0].tableTime, before);
  // If insert and delete both fall in millisecond 100, the record is 101 while after is still 100;
  // the upper bound is then max(100, 101) = 101. In the usual case the bound is simply after.
  EXPECT_LE(stamps[0].tableTime, std::max(after, inserted.AddMilliseconds(1)));
  // Deleted once: a second delete finds nothing.
  EXPECT_FALSE(Call(25, Request(kStandardProdukt).Kid(kid)).Ok());
}

// A write the database refuses answers false with the reason, and nothing is stored or stamped.
TEST_P(GenericServices, RefusedInsertsLeaveNothingBehind) {
  // The object that must survive: one case below tries to insert under its kid, and its long name
  // shows at the end whether it was overwritten.
  const V_ID existing = Insert(kStandardProdukt, ProductBo(L"KEEP", V_ID(), L"kept"));
  const V_DateTime stamped = Stamps(kProductTable).at(0).written;
  Insert(kLieferant, SupplierBo(L"UNIQUE"));
  struct Case {
    const char* what;
    int classNr;
    std::function<V_ExchangeItemClass*()> bo;
    const wchar_t* reason;  // part of the error text
  };
  // The first short name has 21 characters, one over the limit. The reasons name the column where
  // a value is refused and the table where a stored row is in the way; for the foreign item just
  // the column prefix is checked, so it does not matter which column is reported.
  const Case cases[] = {
      {"short name over 20 characters", kStandardProdukt, [] { return ProductBo(L"ABCDEFGHIJKLMNOPQRSTU"); },
       L"GUP_KURZBEZ"},
      {"long name left empty", kStandardProdukt,
       [] {
         V_ExchangeItemClass* bo = ProductBo(L"NOLANG");
         bo->RemoveItem(L"langbez");
         return bo;
       },
       L"GUP_LANGBEZ"},
      {"kid of a stored object", kStandardProdukt, [&] { return ProductBo(L"DUP", existing, L"overwritten?"); },
       L"GLAS_GLASUSERPRODUKT"},
      {"an item of another class", kStandardProdukt, [] { return SupplierBo(L"SUPPLIER"); }, L"GUP_"},
      {"supplier short name taken", kLieferant, [] { return SupplierBo(L"UNIQUE"); }, L"GLAS_LIEFERANT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The builder runs once per case, so no item is used for two requests.
    Answer refused = Call(23, Request(c.classNr).Item(c.bo()));
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Keys(), std::vector<std::wstring>{L"b_ret"});
    EXPECT_NE(refused.error.ToText().view().find(c.reason), std::wstring::npos) << refused.error.ToText().ToUtf8();
    // The next write works: the refused one ended its transaction.
    EXPECT_FALSE(Workspace()->IsInTransaction());
  }
  // One row in each table: the product and the supplier stored before the cases. A refused insert
  // that had left a row behind would show here.
  EXPECT_EQ(CountRows(kProductTable), 1);
  EXPECT_EQ(CountRows(L"GLAS_LIEFERANT"), 1);
  EXPECT_EQ(StoredProduct(existing)->GetLangBez(), L"kept");
  ASSERT_EQ(Stamps(kProductTable).size(), 1u);
  EXPECT_EQ(Stamps(kProductTable)[0].written, stamped);

  V_ExchangeItemClass* newer = ProductBo(L"X");
  newer->AddVersionEntry(2);
  // An item of a newer version is refused as a whole and the error names the version, so no part
  // of it reaches the table.
  Answer version = Call(23, Request(kStandardProdukt).Item(newer));
  EXPECT_FALSE(version.Ok());
  EXPECT_NE(version.error.ToText().view().find(L"has version 2"), std::wstring::npos);
  EXPECT_EQ(CountRows(kProductTable), 1);
}

// A refused update leaves the row, the workspace's object and the time stamp as they were.
TEST_P(GenericServices, RefusedUpdatesLeaveTheStoredObjectAsItWas) {
  const V_ID kid = Insert(kStandardProdukt, ProductBo(L"MINE", V_ID(), L"mine"));
  const V_ID foreign = Insert(kStandardProdukt, ProductBo(L"OTHER", V_ID(), L"other"));
  const V_ID supplier = Insert(kLieferant, SupplierBo(L"SUP"));
  const V_DateTime stamped = Stamps(kProductTable).at(0).written;
  // A "bo" without its long name is not read as "keep the stored text": the update would empty the
  // column and is refused. A caller therefore has to send the complete object.
  auto withoutLangBez = [] {
    V_ExchangeItemClass* bo = ProductBo(L"MINE");
    bo->RemoveItem(L"langbez");
    return bo;
  };
  // A default id is invalid, which separates the last two cases: without the flag no "kid" is
  // sent, with it an invalid one is sent. Both have to end in the same error.
  const V_ID none;  // no "kid" in the request
  struct Case {
    const char* what;
    int classNr;
    V_ID kid;         // "kid" of the request; not sent when it is `none`
    bool invalidKid;  // send an invalid "kid"
    std::function<V_ExchangeItemClass*()> bo;
    const wchar_t* errorText;  // null: no error
  };
  // Two kinds of refusal are kept apart. Where the kid finds no object of the class, or "bo" names
  // a different one, the answer is false without an error; where the data cannot be stored or the
  // kid is missing or invalid, the error text says why.
  const Case cases[] = {
      {"bo naming another object", kStandardProdukt, kid, false,
       [&] { return ProductBo(L"HIJACK", foreign, L"hijacked"); }, nullptr},
      {"short name over 20 characters", kStandardProdukt, kid, false,
       [] { return ProductBo(L"ABCDEFGHIJKLMNOPQRSTU"); }, L"GUP_KURZBEZ"},
      {"long name emptied", kStandardProdukt, kid, false, withoutLangBez, L"GUP_LANGBEZ"},
      {"kid of no stored object", kStandardProdukt, V_ID(5550555), false, [] { return ProductBo(L"X"); }, nullptr},
      {"kid of another class", kStandardProdukt, supplier, false, [] { return ProductBo(L"X"); }, nullptr},
      {"kid of the right object, other class number", kLieferant, kid, false, [] { return SupplierBo(L"X"); }, nullptr},
      {"kid missing", kStandardProdukt, none, false, [] { return ProductBo(L"X"); }, L"APF_ERR_MISSING_XVALUE(kid)"},
      {"kid not valid", kStandardProdukt, none, true, [] { return ProductBo(L"X"); }, L"APF_ERR_MISSING_XVALUE(kid)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Request request(c.classNr);
    if (c.kid.IsValid() || c.invalidKid) request.Kid(c.kid);
    Answer refused = Call(24, request.Item(c.bo()));
    EXPECT_FALSE(refused.Ok());
    if (c.errorText == nullptr) {
      EXPECT_TRUE(refused.error.IsEmpty()) << refused.error.ToText().ToUtf8();
    } else {
      EXPECT_NE(refused.error.ToText().view().find(c.errorText), std::wstring::npos) << refused.error.ToText().ToUtf8();
    }
    // The stored rows, and what the workspace answers without reading again, are unchanged.
    EXPECT_EQ(StoredProduct(kid)->GetLangBez(), L"mine");
    EXPECT_EQ(StoredProduct(foreign)->GetLangBez(), L"other");
    // Asks the workspace under test, not a new one. An update that changed the held object before
    // the database refused it would leave the new values there, although the stored row is still
    // right.
    auto* held = V_GlasBOServiceHelper::FindBOByKid<V_GlasBO_GlasStandardProdukt>(kid, Workspace(), false);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetKurzBez(), L"MINE");
    EXPECT_EQ(held->GetLangBez(), L"mine");
    // Aimed at the "bo" naming another object: neither that kid nor its texts may have been copied
    // into the held object.
    EXPECT_EQ(held->GetKid(), kid);
  }
  EXPECT_EQ(CountRows(kProductTable), 2);
  EXPECT_EQ(Stamps(kProductTable).at(0).written, stamped);
}

TEST_P(GenericServices, RefusedDeletesLeaveTheRow) {
  const V_ID kid = Insert(kStandardProdukt, ProductBo(L"STAY"));
  const V_DateTime stamped = Stamps(kProductTable).at(0).written;
  EXPECT_FALSE(Call(25, Request(kLieferant).Kid(kid)).Ok());             // another class's number
  EXPECT_FALSE(Call(25, Request(kStandardProdukt).Kid(V_ID(99))).Ok());  // no such object
  // An invalid kid counts as a missing one and is reported as such, with exactly one error text.
  Answer invalid = Call(25, Request(kStandardProdukt).Kid(V_ID()));
  EXPECT_FALSE(invalid.Ok());
  EXPECT_EQ(invalid.ErrorTexts(), std::vector<std::wstring>{L"APF_ERR_MISSING_XVALUE(kid)"});
  EXPECT_NE(StoredProduct(kid), nullptr);
  EXPECT_EQ(Stamps(kProductTable).at(0).written, stamped);
}

// A refused commit ends the transaction: nothing is stored and the next write works.
TEST_P(GenericServices, FailedCommitOfTheObjectStoresNothing) {
  V_DbTestHooks::SetCommitVeto([] { return true; });
  EXPECT_FALSE(Call(23, Request(kStandardProdukt).Item(ProductBo(L"VETO"))).Ok());
  // Lifted before the checks, since the insert at the end needs its commit to go through.
  V_DbTestHooks::SetCommitVeto(nullptr);
  EXPECT_FALSE(Workspace()->IsInTransaction());
  EXPECT_EQ(CountRows(kProductTable), 0);
  // The table must not be stamped for a write that was never stored, or cached lists would be
  // thrown away for nothing.
  EXPECT_TRUE(Stamps(kProductTable).empty());
  Insert(kStandardProdukt, ProductBo(L"AFTER"));
  EXPECT_EQ(CountRows(kProductTable), 1);
}

// When only the time-stamp write fails, the object stays stored and "b_ret" says false.
TEST_P(GenericServices, FailedTimeStampWriteAnswersFalseOverAStoredObject) {
  // The backends write triggers differently: PostgreSQL needs a function for the trigger to run,
  // the other backend takes the refusal in the trigger body. Both refuse inserts, not updates, so
  // the product table must have no stamp row yet; with one present, the stamp would be an update
  // and pass.
  if (IsPostgres()) {
    ChangeBehindTheBack(
        L"CREATE FUNCTION refuse_stamps() RETURNS trigger LANGUAGE plpgsql "
        L"AS 'BEGIN RAISE EXCEPTION ''no stamps today''; END'");
    ChangeBehindTheBack(
        L"CREATE TRIGGER refuse_stamps BEFORE INSERT ON GLAS_TABLETIMESTAMP "
        L"FOR EACH ROW EXECUTE FUNCTION refuse_stamps()");
  } else {
    ChangeBehindTheBack(
        L"CREATE TRIGGER refuse_stamps BEFORE INSERT ON GLAS_TABLETIMESTAMP "
        L"BEGIN SELECT RAISE(ABORT, 'no stamps today'); END");
  }
  EXPECT_FALSE(Call(23, Request(kStandardProdukt).Item(ProductBo(L"HALF"))).Ok());
  EXPECT_FALSE(Workspace()->IsInTransaction());
  // The object is committed before its stamp is written, so refusing the stamp cannot take the
  // object back. A false answer from an insert therefore does not prove that nothing was stored.
  EXPECT_EQ(CountRows(kProductTable), 1);
  EXPECT_TRUE(Stamps(kProductTable).empty());
}

// Lists and writes follow each other without a wait, so a list read just after a write must not be
// kept in a way that hides the next write, even within the same millisecond.
TEST_P(GenericServices, WritesAfterAListMakeTheNextListReadTheTable) {
  const V_ID first = Insert(kStandardProdukt, ProductBo(L"A", V_ID(), L"a"));
  ASSERT_EQ(List(kStandardProdukt).ListeKids(), std::vector<V_ID>{first});
  const V_ID second = Insert(kStandardProdukt, ProductBo(L"B", V_ID(), L"b"));
  EXPECT_EQ(List(kStandardProdukt).ListeKids(), (std::vector<V_ID>{first, second}));
  // Renaming A to C moves the object behind B, so the order of the list changes too, not just its
  // texts.
  ASSERT_TRUE(Call(24, Request(kStandardProdukt).Kid(first).Item(ProductBo(L"C", first, L"c"))).Ok());
  EXPECT_EQ(List(kStandardProdukt).ListeKids(), (std::vector<V_ID>{second, first}));
  ASSERT_TRUE(Call(25, Request(kStandardProdukt).Kid(second)).Ok());
  EXPECT_EQ(List(kStandardProdukt).ListeKids(), std::vector<V_ID>{first});
}

// Tests written with TEST_P run only for fixtures that are instantiated. Lists derives from
// GenericServices but is a suite of its own, so it needs its own line; a further fixture would
// need one as well.
BO_ON_BOTH_BACKENDS(GenericServices);
BO_ON_BOTH_BACKENDS(Lists);

}  // namespace
