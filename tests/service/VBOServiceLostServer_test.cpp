// The generic services when the PostgreSQL server ends the provider's sessions under it, as a server
// restart does: the next call reports the server's error and nothing crashes; the calls after it, or
// service 14 opening the database again, connect anew and work. The sessions are ended with
// pg_terminate_backend, so that the shared test server keeps running.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <memory>
#include <string>
#include <vector>

#include "BoServiceTestSupport.h"

namespace {

using namespace bo_test;

class LostServer : public BoServices {
 protected:
  // Ends every session on the test's database but the one that ends them.
  void EndSessions() {
    PGconn* c = PQconnectdb(pg->ConnInfo().c_str());
    ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    PGresult* r = PQexec(c,
                         "SELECT count(pg_terminate_backend(pid)) FROM pg_stat_activity "
                         "WHERE datname = current_database() AND pid <> pg_backend_pid()");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    EXPECT_NE(std::string(PQgetvalue(r, 0, 0)), "0") << "the provider held no session";
    PQclear(r);
    PQfinish(c);
  }

  static bool SaysTheServerEnded(const Answer& answer) {
    for (const std::wstring& text : answer.ErrorTexts()) {
      if (text.find(L"terminat") != std::wstring::npos || text.find(L"server closed") != std::wstring::npos) {
        return true;
      }
    }
    return false;
  }

  // The calls of the table below on the supplier `kid` of that short name (`kurzBez`: the new one of
  // an insert or update): each answers true on a connected database.
  Answer Run(int service, const V_ID& kid, const std::wstring& stored, const wchar_t* kurzBez) {
    switch (service) {
      case 21: return Call(21, Request(kLieferant).Kid(kid));
      case 22: return Call(22, Request(kLieferant).Item(SupplierBo(stored.c_str())));
      case 19: return Call(19, Request(kLieferant));
      case 23: return Call(23, Request(kLieferant).Item(SupplierBo(kurzBez, V_KidFactory::GetNewKid())));
      case 24: return Call(24, Request(kLieferant).Kid(kid).Item(SupplierBo(kurzBez, kid)));
      default: return Call(service, Request(kLieferant).Kid(kid));
    }
  }
};

// Each service is the first call after the sessions ended, then the same call again. Every call
// that meets the lost session answers "b_ret" false with the server's error, the list (service 19)
// too: its first statement, the look at the table's stamp, is the one that finds the session gone,
// and the list is not read again on a connection made anew within that call.
TEST_P(LostServer, TheNextCallCarriesTheServersErrorAndTheOneAfterWorks) {
  struct Case {
    int service;
    bool listedBefore;  // the list is in the cache when the sessions end
  };
  const Case cases[] = {
      {21, false}, {22, false}, {19, false}, {19, true}, {23, true}, {24, false}, {25, true},
  };
  int n = 0;
  for (const Case& c : cases) {
    const std::wstring name = L"S" + std::to_wstring(++n);
    SCOPED_TRACE(testing::Message() << "service " << c.service << (c.listedBefore ? ", list cached" : ""));
    const V_ID kid = Insert(kLieferant, SupplierBo(name.c_str()));
    if (c.listedBefore) {
      AwaitStampsInThePast();
      ASSERT_TRUE(Call(19, Request(kLieferant)).Ok());
    }
    const int before = CountRows(L"GLAS_LIEFERANT");
    EndSessions();

    Answer lost = Run(c.service, kid, name, (name + L"-LOST").c_str());
    EXPECT_FALSE(lost.Ok()) << lost.error.ToText().ToUtf8();
    EXPECT_TRUE(SaysTheServerEnded(lost)) << lost.error.ToText().ToUtf8();
    EXPECT_EQ(lost.Liste(), nullptr) << "a list answered after the loss";
    EXPECT_EQ(CountRows(L"GLAS_LIEFERANT"), before) << "the call after the loss changed the rows";

    Answer again = Run(c.service, kid, name, (name + L"-AGAIN").c_str());
    EXPECT_TRUE(again.Ok()) << again.error.ToText().ToUtf8();
    EXPECT_TRUE(again.error.IsEmpty()) << again.error.ToText().ToUtf8();
    if (c.service == 19) {
      EXPECT_EQ(static_cast<int>(again.ListeKids().size()), before);
    }
  }
}

TEST_P(LostServer, OpeningAgainAfterTheLossConnectsAndEveryServiceWorks) {
  const V_ID kept = Insert(kLieferant, SupplierBo(L"KEPT"));
  EndSessions();
  EXPECT_FALSE(Call(21, Request(kLieferant).Kid(kept)).Ok());

  Open();
  Answer found = Call(21, Request(kLieferant).Kid(kept));
  ASSERT_TRUE(found.Ok()) << found.error.ToText().ToUtf8();
  const V_ID added = Insert(kLieferant, SupplierBo(L"ADDED"));
  Answer listed = Call(19, Request(kLieferant));
  ASSERT_TRUE(listed.Ok()) << listed.error.ToText().ToUtf8();
  EXPECT_EQ(listed.ListeTexts(L"kurzbez"), (std::vector<std::wstring>{L"ADDED", L"KEPT"}));
  EXPECT_TRUE(Call(25, Request(kLieferant).Kid(added)).Ok());
  EXPECT_EQ(CountRows(L"GLAS_LIEFERANT"), 1);
}

// Only PostgreSQL has a server to lose.
INSTANTIATE_TEST_SUITE_P(Backends, LostServer, ::testing::Values(std::string("postgres")),
                         [](const auto& backend) { return backend.param; });

}  // namespace
