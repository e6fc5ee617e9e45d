// What the generic services make of the request's "bo" and when they can use a class at all: a
// "kid" in "bo" that is no Kid, an update whose "bo" carries an invalid kid, an example with a
// mistyped key, and a database opened again in a process that has not yet registered the table
// definitions.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoServiceTestSupport.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "dbl/VDbError.h"
#include "fnd/VExchangeText.h"
#include "service/VGlasBOServiceHelper.h"

namespace {

using namespace bo_test;

class RequestItems : public BoServices {
 protected:
  // The stored row of the kid as service 21 answers it (read again from the database), as text.
  std::string Stored(int classNr, const V_ID& kid) {
    Answer got = Call(21, Request(classNr).Kid(kid));
    if (!got.Ok() || got.Bo() == nullptr) return "<none>";
    return V_ExchangeText::Write(*got.Bo());
  }
};

// An Int32 or a String where the kid belongs is refused like every other mistyped key: the class
// reports "kid" (the handler adds nothing), nothing is stored and no new kid is handed out for it.
TEST_P(RequestItems, AKidThatIsNoKidIsRefusedOnInsertAndUpdate) {
  const V_ID kid = Insert(kStandardProdukt, ProductBo(L"KEEP", V_ID(), L"kept"));
  const std::string before = Stored(kStandardProdukt, kid);
  struct Case {
    const char* what;
    X_Int32 int32;
    bool asText;
    const wchar_t* holds;
  };
  const Case cases[] = {{"an Int32", X_Int32(5150), false, L"Int32"}, {"a String", X_Int32(), true, L"String"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto bo = [&] {
      V_ExchangeItemClass* item = ProductBo(L"NEWKID", V_ID(), L"overwritten?");
      if (c.asText)
        item->AddValue(L"kid", X_String(L"5150"));
      else
        item->AddValue(L"kid", c.int32);
      return item;
    };
    for (int service : {23, 24}) {
      SCOPED_TRACE(service);
      Request request(kStandardProdukt);
      if (service == 24) request.Kid(kid);
      Answer refused = Call(service, request.Item(bo()));
      EXPECT_FALSE(refused.Ok());
      EXPECT_EQ(refused.Keys(), std::vector<std::wstring>{L"b_ret"});
      ASSERT_EQ(refused.ErrorTexts().size(), 1u);
      EXPECT_NE(refused.ErrorTexts()[0].find(std::wstring(L"\"kid\" is ") + c.holds + L", expected Kid"),
                std::wstring::npos)
          << refused.error.ToText().ToUtf8();
      EXPECT_EQ(CountRows(L"GLAS_GLASUSERPRODUKT"), 1);
      EXPECT_EQ(Stored(kStandardProdukt, kid), before);
      EXPECT_EQ(Stored(kStandardProdukt, V_ID(5150)), "<none>");
    }
  }
}

// An update whose "bo" carries an invalid kid (or a null one) is stored under the request's "kid":
// the object is never re-keyed by what "bo" holds.
TEST_P(RequestItems, AnUpdateIsStoredUnderTheRequestsKidWhateverValidKidBoLacks) {
  const V_ID kid = Insert(kStandardProdukt, ProductBo(L"OLD", V_ID(), L"old"));
  struct Case {
    const char* what;
    X_Id bokid;
  };
  X_Id nullKid;
  nullKid.SetNull(true);
  const Case cases[] = {{"an invalid kid", X_Id(V_ID())}, {"a null kid", nullKid}};
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::wstring langBez = L"new " + std::to_wstring(++n);
    V_ExchangeItemClass* bo = ProductBo(L"NEW", V_ID(), langBez.c_str());
    bo->AddValue(L"kid", c.bokid);
    Answer updated = Call(24, Request(kStandardProdukt).Kid(kid).Item(bo));
    ASSERT_TRUE(updated.Ok()) << updated.error.ToText().ToUtf8();
    EXPECT_TRUE(updated.error.IsEmpty());
    // The workspace's object keeps the request's kid (looked at without reading it again), so that
    // the next write by that kid reaches the same row.
    auto* held = V_GlasBOServiceHelper::FindBOByKid<V_GlasBO_GlasStandardProdukt>(kid, Workspace(), false);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetKid(), kid);
    EXPECT_EQ(held->GetLangBez(), V_LStringW(langBez));
    Answer got = Call(21, Request(kStandardProdukt).Kid(kid));
    ASSERT_TRUE(got.Ok());
    EXPECT_EQ(got.Bo()->GetItemValue(L"langbez")->GetStringValue(), V_LStringW(langBez));
    EXPECT_EQ(CountRows(L"GLAS_GLASUSERPRODUKT"), 1);
  }
  EXPECT_TRUE(Call(25, Request(kStandardProdukt).Kid(kid)).Ok());
  EXPECT_EQ(CountRows(L"GLAS_GLASUSERPRODUKT"), 0);
}

// An example whose key holds a value of another type finds nothing and matches nothing: services
// 20, 22 and 26 answer false with the class's one report, where a search by the type's default
// ('' for "kurzbez") would have answered some other row.
TEST_P(RequestItems, AMistypedExampleIsRefusedByTheSearches) {
  Insert(kStandardProdukt, ProductBo(L""));
  for (int service : {20, 22, 26}) {
    SCOPED_TRACE(service);
    auto* example = new V_ExchangeItemClass(L"bo");
    example->AddValue(L"kurzbez", X_Int32(0));
    Answer refused = Call(service, Request(kStandardProdukt).Item(example));
    EXPECT_FALSE(refused.Ok());
    EXPECT_EQ(refused.Liste(), nullptr);
    ASSERT_EQ(refused.ErrorTexts().size(), 1u) << refused.error.ToText().ToUtf8();
    EXPECT_NE(refused.ErrorTexts()[0].find(L"\"kurzbez\" is Int32, expected String"), std::wstring::npos);
  }
}

// A database opened again (here: the same database after service 15, in a provider whose database object
// is new) knows no table until service 17 has registered the definitions: every generic service on a
// class says so in one entry and answers false; after service 17 the stored rows are there.
TEST_P(RequestItems, BeforeServiceSeventeenTheGenericServicesSayWhatToRun) {
  const V_ID supplier = Insert(kLieferant, SupplierBo(L"FIRST"));
  ASSERT_TRUE(Call(15, Request()).Ok());
  ASSERT_TRUE(Call(14, OpenRequest()).Ok());

  // The request of each service: "classnr", then "kid" when valid, then "bo" when given.
  auto make = [](int classNr, const V_ID& kid, bool withBo) {
    Request r(classNr);
    if (kid.IsValid()) r.Kid(kid);
    if (withBo) r.Item(SupplierBo(L"SECOND"));
    return r;
  };
  const V_ID none;
  struct Case {
    int service;
    int classNr;
    V_ID kid;
    bool withBo;
  };
  const Case cases[] = {
      {19, kLieferant, none, false},     {20, kLieferant, none, true},       {21, kLieferant, supplier, false},
      {22, kLieferant, none, true},      {23, kLieferant, none, true},       {24, kLieferant, supplier, true},
      {25, kLieferant, supplier, false}, {26, kStandardProdukt, none, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    Answer refused = Call(c.service, make(c.classNr, c.kid, c.withBo));
    EXPECT_FALSE(refused.Ok());
    ASSERT_EQ(refused.error.Entries().size(), 1u) << refused.error.ToText().ToUtf8();
    const V_ErrorEntry& entry = refused.error.Entries()[0];
    EXPECT_EQ(entry.code, DBL_ERR_DEFINITION);
    const std::wstring table = c.service == 26 ? L"GLAS_GLASUSERPRODUKT" : L"GLAS_LIEFERANT";
    EXPECT_NE(entry.text.view().find(L"no definition of the table " + table), std::wstring::npos);
    EXPECT_NE(entry.text.view().find(L"service 17"), std::wstring::npos) << entry.text.ToUtf8();
  }

  ASSERT_TRUE(Call(17, Request()).Ok());
  Answer listed = Call(19, Request(kLieferant));
  ASSERT_TRUE(listed.Ok()) << listed.error.ToText().ToUtf8();
  EXPECT_EQ(listed.ListeKids(), std::vector<V_ID>{supplier});
}

BO_ON_BOTH_BACKENDS(RequestItems);

}  // namespace
