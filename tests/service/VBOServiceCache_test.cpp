// The list cache of service 19 seen through the services: requests whose class name and supplier
// would run together as text keep lists of their own, and a list read right after a burst of writes
// is kept at once, since the stamps keep to the clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BoServiceTestSupport.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "dbl/IDataBase.h"
#include "dbl/VWorkSpace.h"
#include "service/VGlasBOListenHelper.h"

namespace {

using namespace bo_test;

class ServiceCache : public BoServices {
 protected:
  V_GlasBOListenHelper& Cache() { return V_BOServiceAgent::Instance()->GetListenHelper(); }
  // A change the time-stamp row does not see: only a list read from the table shows it.
  void ChangeBehindTheBack(const wchar_t* sql) { ASSERT_TRUE(provider->DatabaseMember()->ExecuteSQL(sql)); }

  Answer RuleList(const wchar_t* className, const V_ID& supplier) {
    return Call(19, Request(kProduktRegel).Text(L"classname", className).Value(L"id_lieferant", X_Id(supplier)));
  }
};

// "V_GlasProduktVorlage700" with supplier 1 and "V_GlasProduktVorlage" with supplier 7001 read
// alike when class name and supplier are joined without a separator; each is answered its own list,
// whichever is asked first, from the table and then from the cache.
TEST_P(ServiceCache, RequestsWhoseKeyPartsRunTogetherAnswerTheirOwnLists) {
  const V_ID plain = Insert(kProduktRegel, RuleBo(L"V_GlasProduktVorlage", V_ID(7001), L"PLAIN"));
  const V_ID other = Insert(kProduktRegel, RuleBo(L"V_GlasProduktVorl", V_ID(17001), L"OTHER"));
  struct Request19 {
    const wchar_t* className;
    V_ID supplier;
    std::vector<V_ID> expected;
  };
  const Request19 longName{L"V_GlasProduktVorlage700", V_ID(1), {}};
  const Request19 shortName{L"V_GlasProduktVorlage", V_ID(7001), {plain}};
  const Request19 shorter{L"V_GlasProduktVorl", V_ID(17001), {other}};
  const Request19 longer{L"V_GlasProduktVorl1", V_ID(7001), {}};
  struct Case {
    const char* what;
    std::vector<Request19> order;
  };
  const Case cases[] = {
      {"long name first", {longName, shortName, longName, shortName}},
      {"short name first", {shortName, longName, shortName, longName}},
      {"supplier digits moved", {shorter, longer, shorter, longer}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Cache().Reset();
    for (const Request19& r : c.order) {
      Answer answer = RuleList(r.className, r.supplier);
      ASSERT_TRUE(answer.Ok());
      EXPECT_EQ(answer.ListeKids(), r.expected);
    }
    EXPECT_EQ(Cache().GetCount(), 2);
  }
}

// 3,000 inserts in a burst, each its own call of service 23: the last row's stamp is the clock's
// (within a generous 50 ms: this is no timing of speed, the stamps once ran seconds ahead), and
// the list read next is kept and answered from the cache on the call after it.
TEST_P(ServiceCache, ListReadRightAfterABurstOfInsertsIsAnsweredFromTheCacheNext) {
  constexpr int kInserts = 3000;
  V_ID last;
  for (int i = 0; i < kInserts; ++i) {
    last = Insert(kStandardProdukt, ProductBo((L"B" + std::to_wstring(i)).c_str()));
    if (testing::Test::HasFailure()) return;
  }
  const V_DateTime now = V_WorkSpace::GetStampClock();
  V_GlasBO_GlasStandardProdukt probe;
  probe.SetKid(last);
  IStorable* stored = Workspace()->FindAndReload(&probe);
  ASSERT_NE(stored, nullptr);
  EXPECT_LE(stored->GetTimestamp().GetMilliseconds(), now.GetMilliseconds());
  EXPECT_GE(stored->GetTimestamp().GetMilliseconds(), now.GetMilliseconds() - 50);

  Answer first = Call(19, Request(kStandardProdukt));
  ASSERT_EQ(first.ListeKids().size(), static_cast<size_t>(kInserts));
  ChangeBehindTheBack(L"UPDATE GLAS_GLASUSERPRODUKT SET GUP_LANGBEZ = 'behind the back'");
  Answer next = Call(19, Request(kStandardProdukt));
  ASSERT_EQ(next.ListeKids().size(), static_cast<size_t>(kInserts));
  EXPECT_EQ(next.ListeTexts(L"langbez")[0], L"Standardprodukt");  // the kept list, not the table
  // A write through the services is seen at once.
  Insert(kStandardProdukt, ProductBo(L"C"));
  EXPECT_EQ(Call(19, Request(kStandardProdukt)).ListeTexts(L"langbez")[0], L"behind the back");
}

BO_ON_BOTH_BACKENDS(ServiceCache);

}  // namespace
