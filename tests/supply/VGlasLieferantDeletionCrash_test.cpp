// Service 28 in a host process killed with SIGKILL amid the deletes, at the commit and at moments
// along the way: after reopening, the SQLite file is sound (PRAGMA integrity_check) and the supplier
// is there with all its rows or gone with all of them; another supplier keeps everything. On both
// backends.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../support/PipedChild.h"
#include "../support/SqliteIntegrityCheck.h"
#include "SupplierDeletionSupport.h"

namespace {

using namespace deletion_test;

class SupplierDeletionCrash : public DeletionServices {
 protected:
  // PRAGMA integrity_check of the database file, as SQLite itself answers it ("ok" on PostgreSQL,
  // whose server rolls back the transaction of a client that died).
  std::string IntegrityCheck() const {
    return IsPostgres() ? std::string("ok") : orvantest::SqliteIntegrityCheck((folder / "bo.db").string());
  }
  void Reopen() {
    V_Error error;
    ASSERT_TRUE(InitOrvan(error));
    provider = V_OrvanServiceImpl::GetInstance();
    Open();
  }
  std::vector<V_ExchangeItemClass*> Items(int classNr, const V_ID& owner, const std::wstring& tag, int n) {
    std::vector<V_ExchangeItemClass*> out;
    for (int i = 0; i < n; ++i) out.push_back(RowItem(classNr, owner, tag + std::to_wstring(i)));
    return out;
  }
  // Rows that hang on each of the parents.
  std::vector<V_ExchangeItemClass*> Dependents(int classNr, const std::vector<StoredRow>& parents,
                                               const std::wstring& tag) {
    std::vector<V_ExchangeItemClass*> out;
    for (size_t i = 0; i < parents.size(); ++i) out.push_back(RowItem(classNr, parents[i].kid, tag + std::to_wstring(i)));
    return out;
  }
};

BO_ON_BOTH_BACKENDS(SupplierDeletionCrash);

TEST_P(SupplierDeletionCrash, AKilledDeletionLeavesTheSupplierWhollyThereOrWhollyGone) {
  const V_ID supplier = Insert(kLieferant, SupplierBo(L"LARGE"));
  const V_ID other = Insert(kLieferant, SupplierBo(L"OTHER"));
  std::vector<StoredRow> large{{kLieferant, supplier}};
  auto add = [](std::vector<StoredRow>& to, const std::vector<StoredRow>& rows) {
    to.insert(to.end(), rows.begin(), rows.end());
  };
  const auto products = StoreInOneTransaction(kGlasProdukt, Items(kGlasProdukt, supplier, L"P", 300));
  const auto glasses = StoreInOneTransaction(kGlas, Items(kGlas, supplier, L"G", 200));
  add(large, products);
  add(large, glasses);
  add(large, StoreInOneTransaction(kStandardProduktRow, Dependents(kStandardProduktRow, products, L"STD")));
  add(large, StoreInOneTransaction(kStandardglasMapping, Dependents(kStandardglasMapping, products, L"MST")));
  add(large, StoreInOneTransaction(kSonderglasMapping, Dependents(kSonderglasMapping, glasses, L"MSO")));
  for (int classNr : {kBeschichtung, kProduktRegel, kAbstandshalter, 5, 6, 11})
    add(large, StoreInOneTransaction(classNr, Items(classNr, supplier, L"C" + std::to_wstring(classNr) + L"-", 100)));
  std::vector<StoredRow> others{{kLieferant, other}};
  add(others, StoreInOneTransaction(kGlas, Items(kGlas, other, L"OG", 10)));
  add(others, StoreInOneTransaction(kBeschichtung, Items(kBeschichtung, other, L"OC", 10)));
  ASSERT_EQ(CountPresent(large), static_cast<int>(large.size()));
  ReleaseAll();  // the database is closed; from here on only the child writes

  struct Case {
    const char* what;
    const char* setup;  // the line that sets the pause, or null
    int killAfterMs;    // -1: when the child says it paused
  };
  const Case cases[] = {
      {"amid the deletes", "pause-delete 900", -1},
      {"at the commit", "pause-commit", -1},
      {"1 ms after the request", nullptr, 1},
      {"10 ms after the request", nullptr, 10},
      {"40 ms after the request", nullptr, 40},
      {"150 ms after the request", nullptr, 150},
  };
  bool gone = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      orvantest::PipedChild child(SUPPLIER_DELETE_CHILD, {AppPath(), ConName()});
      ASSERT_TRUE(child.Ready());
      if (c.setup != nullptr) {
        child.Send(c.setup);
        ASSERT_EQ(child.ReadLine(), "set");
      }
      child.Send("28 " + std::to_string(supplier.GetValue()));
      if (c.killAfterMs < 0) {
        EXPECT_EQ(child.ReadLine(), "paused");
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(c.killAfterMs));
      }
      child.Kill();
    }
    EXPECT_EQ(IntegrityCheck(), "ok");
    Reopen();
    const int present = CountPresent(large);
    if (c.killAfterMs < 0) {
      EXPECT_EQ(present, static_cast<int>(large.size()));  // killed before the commit
    } else {
      EXPECT_TRUE(present == 0 || present == static_cast<int>(large.size())) << present << " of " << large.size();
    }
    EXPECT_EQ(CountPresent(others), static_cast<int>(others.size()));
    gone = present == 0;
    ReleaseAll();
    if (gone) break;  // a later kill has nothing left to interrupt
  }
  if (!gone) {
    // Left to finish, the deletion removes everything.
    orvantest::PipedChild child(SUPPLIER_DELETE_CHILD, {AppPath(), ConName()});
    ASSERT_TRUE(child.Ready());
    child.Send("28 " + std::to_string(supplier.GetValue()));
    EXPECT_EQ(child.ReadLine(), "T");
    child.Send("exit");
    EXPECT_EQ(child.ReadLine(), "bye");
  }
  EXPECT_EQ(IntegrityCheck(), "ok");
  Reopen();
  EXPECT_EQ(CountPresent(large), 0);
  EXPECT_EQ(CountPresent(others), static_cast<int>(others.size()));
}

}  // namespace
