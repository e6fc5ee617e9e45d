// Service 58 across processes (both backends): a host process running it over many laminated glasses
// is killed with SIGKILL amid the updates, at the commit and at moments along the way; after
// reopening, the SQLite file is sound (PRAGMA integrity_check) and the glasses are all corrected or
// all as before, each glass whole. And a completed run in one host is seen by another host that was
// open meanwhile: its change check says so and it reads the corrected glass.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../support/PipedChild.h"
#include "../support/SqliteIntegrityCheck.h"
#include "ControllerTestSupport.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGlas.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace controller_test;

constexpr int kVerbundstoff = 4;

class VerbundKorrekturProzess : public SupplyServices {
 protected:
  std::string IntegrityCheck() const {
    // The server rolls back the transaction of a client that died.
    return IsPostgres() ? std::string("ok") : orvantest::SqliteIntegrityCheck((folder / "bo.db").string());
  }
  void Reopen() {
    V_Error error;
    ASSERT_TRUE(InitOrvan(error));
    provider = V_OrvanServiceImpl::GetInstance();
    Open();
  }

  V_ID Glas(const V_ID& lieferant, const std::wstring& kurzBez, const wchar_t* className,
            const std::vector<V_GlasVerbundElement>& schichten) {
    V_GlasVerbundGlas daten;
    daten.GetDickeListe().AddTail(new V_GlasDicke(4.0));
    if (!schichten.empty()) {
      auto* vsg = new V_GlasDicke_Verbund(8.76);
      for (const V_GlasVerbundElement& e : schichten) vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(e));
      daten.GetDickeListe().AddTail(vsg);
    }
    V_ExchangeItemClass* bo = GlassBo(className, lieferant, kurzBez.c_str());
    bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
    return Insert(kGlas, bo);
  }

  // Supplier A's n laminated glasses, each with a second layer of B's glass F4 (A has one of that
  // name) on A's interlayer.
  void StoreSample(int n) {
    const V_ID a = Insert(kLieferant, SupplierBo(L"A"));
    const V_ID b = Insert(kLieferant, SupplierBo(L"B"));
    aF4 = Glas(a, L"F4", L"V_GlasEinfachGlas", {});
    bF4 = Glas(b, L"F4", L"V_GlasEinfachGlas", {});
    V_ExchangeItemClass* stoff = ComponentBo(a, L"PVB", L"Folie ");
    stoff->AddValue(L"dicke", X_Double(0.76));
    const V_ID pvb = Insert(kVerbundstoff, stoff);
    for (int i = 0; i < n; ++i) {
      glaeser.push_back(Glas(a, L"VSG" + std::to_wstring(i), L"V_GlasVerbundGlas",
                             {V_GlasVerbundElement(V_ID(1), aF4, 4.0), V_GlasVerbundElement(V_ID(2), bF4, 4.0, pvb)}));
    }
  }

  // How many glasses a fresh workspace reads corrected (their second layer on A's F4); -1 when a
  // glass is neither corrected nor as before.
  int Corrected() {
    std::unique_ptr<IWorkSpace> reader(Workspace()->CreateCopy());
    V_GlasDataSupplier supplier(reader.get());
    int corrected = 0;
    for (const V_ID& kid : glaeser) {
      const V_GlasGlas* g = supplier.GetGlas(kid, true);
      const auto* vsg = g != nullptr ? dynamic_cast<const V_GlasDicke_Verbund*>(g->GetDickeListe().GetElementByDicke(8.76))
                                     : nullptr;
      if (vsg == nullptr || vsg->GetVerbundElementListe().GetCount() != 2) return -1;
      const V_GlasVerbundElement* first = vsg->GetVerbundElementListe().GetElementByIdx(0);
      const V_GlasVerbundElement* second = vsg->GetVerbundElementListe().GetElementByIdx(1);
      if (first->GetIDGlas() != aF4 || first->GetIDVerbundstoff().IsValid() || second->GetDicke() != 4.0) return -1;
      if (second->GetIDGlas() == aF4) {
        ++corrected;
      } else if (second->GetIDGlas() != bF4) {
        return -1;
      }
    }
    return corrected;
  }

  V_ID aF4, bF4;
  std::vector<V_ID> glaeser;
};
BO_ON_BOTH_BACKENDS(VerbundKorrekturProzess);

TEST_P(VerbundKorrekturProzess, AKilledCorrectionLeavesEveryGlassCorrectedOrAsBefore) {
  StoreSample(300);
  const int n = static_cast<int>(glaeser.size());
  ASSERT_EQ(Corrected(), 0);
  ReleaseAll();  // from here on only the child writes

  struct Case {
    const char* what;
    const char* setup;  // the line that sets the pause, or null
    int killAfterMs;    // -1: when the child says it paused
  };
  const Case cases[] = {
      {"amid the updates", "pause-update 150", -1},
      {"at the commit", "pause-commit", -1},
      {"1 ms after the request", nullptr, 1},
      {"10 ms after the request", nullptr, 10},
      {"40 ms after the request", nullptr, 40},
      {"150 ms after the request", nullptr, 150},
  };
  bool done = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      orvantest::PipedChild child(SERVICE_CALL_CHILD, {AppPath(), ConName()});
      ASSERT_TRUE(child.Ready());
      if (c.setup != nullptr) {
        child.Send(c.setup);
        ASSERT_EQ(child.ReadLine(), "set");
      }
      child.Send("call 58 {}");
      if (c.killAfterMs < 0) {
        EXPECT_EQ(child.ReadLine(), "paused");
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(c.killAfterMs));
      }
      child.Kill();
    }
    EXPECT_EQ(IntegrityCheck(), "ok");
    Reopen();
    const int corrected = Corrected();
    if (c.killAfterMs < 0) {
      EXPECT_EQ(corrected, 0);  // killed before the commit
    } else {
      EXPECT_TRUE(corrected == 0 || corrected == n) << corrected << " of " << n;
    }
    done = corrected == n;
    ReleaseAll();
    if (done) break;
  }
  if (!done) {
    orvantest::PipedChild child(SERVICE_CALL_CHILD, {AppPath(), ConName()});
    ASSERT_TRUE(child.Ready());
    child.Send("call 58 {}");
    EXPECT_NE(child.ReadLine().find("\"valid\":true"), std::string::npos);
    child.Send("exit");
    EXPECT_EQ(child.ReadLine(), "bye");
  }
  EXPECT_EQ(IntegrityCheck(), "ok");
  Reopen();
  EXPECT_EQ(Corrected(), n);
}

TEST_P(VerbundKorrekturProzess, AnotherHostSeesTheCorrectedGlasses) {
  StoreSample(1);
  ReleaseAll();
  orvantest::PipedChild reader(SERVICE_CALL_CHILD, {AppPath(), ConName()});
  ASSERT_TRUE(reader.Ready());
  const std::string find = "call 21 {\"classnr\": 13, \"kid\": {\"$kid\": " + std::to_string(glaeser[0].GetValue()) + "}}";
  reader.Send("call 52 {}");
  EXPECT_NE(reader.ReadLine(), "null");
  reader.Send(find);
  const std::string before = reader.ReadLine();
  reader.Send("call 52 {}");
  EXPECT_NE(reader.ReadLine().find("\"reload\":false"), std::string::npos);
  {
    orvantest::PipedChild korrektor(SERVICE_CALL_CHILD, {AppPath(), ConName()});
    ASSERT_TRUE(korrektor.Ready());
    korrektor.Send("call 58 {}");
    const std::string corrected = korrektor.ReadLine();
    EXPECT_NE(corrected.find("gvm_glas_verbundaufbau_meldung"), std::string::npos) << corrected;
    korrektor.Send("exit");
    EXPECT_EQ(korrektor.ReadLine(), "bye");
  }
  reader.Send("call 52 {}");
  EXPECT_NE(reader.ReadLine().find("\"reload\":true"), std::string::npos) << "the change of GLAS_GLAS is seen";
  reader.Send(find);
  const std::string after = reader.ReadLine();
  EXPECT_NE(after, before) << "the row is read again";
  reader.Send("call 58 {}");
  EXPECT_EQ(reader.ReadLine().find("gvm_glas_verbundaufbau_meldung\""), std::string::npos) << "nothing left";
  reader.Send("exit");
  EXPECT_EQ(reader.ReadLine(), "bye");
  Reopen();
  EXPECT_EQ(Corrected(), 1);
}

}  // namespace
