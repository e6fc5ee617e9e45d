// The upgrade as a host runs it: the oldest-database tool writes a database under the application
// path, the host program runs examples/upgrade.json on it, and the upgraded file is read back with
// SQLite itself.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "HostProcess.h"

namespace {

using orvanhost::json;

class UpgradeExample : public orvanhost::HostProcess {
 protected:
  std::string OldestDb() const { return App() + "/oldest.db"; }

  // Runs the tool; its exit code.
  int MakeOldest(const std::string& target) {
    const std::string command = std::string(ORVAN_OLDEST_DB_TOOL) + " '" + target + "' > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::string DbFile() const override { return OldestDb(); }

  // The one value of a query that answers one row of one column, without its quotes.
  std::string Scalar(const std::string& sql) const {
    const std::string rows = Query(sql);
    if (rows.size() < 4 || rows.front() != '\'') return rows;
    return rows.substr(1, rows.size() - 4);  // 'value'|\n
  }

  static json Example() {
    std::ifstream in(std::string(ORVAN_EXAMPLES_DIR) + "/upgrade.json");
    return json::parse(in);
  }
};

TEST_F(UpgradeExample, TheChainOnTheOldestDatabaseAnswersEveryStepAndLeavesItCurrent) {
  ASSERT_EQ(MakeOldest(OldestDb()), 0);
  EXPECT_EQ(Scalar("SELECT count(*) FROM GLAS_SPROSSENFARBEN"), "1");
  EXPECT_EQ(Scalar("SELECT count(*) FROM GLAS_GLASPRODUKT"), "3");

  const json calls = Example();
  const json results = RunScript(calls);
  ASSERT_TRUE(results.is_array()) << results.dump();
  ASSERT_EQ(results.size(), calls.size());
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const json& data = results[i]["reply"]["service_data"];
    const int service = calls[i]["service"];
    SCOPED_TRACE(calls[i].dump());
    if (service == 32 || service == 33 || service == 53) {
      EXPECT_EQ(data["call_return"], true) << results[i].dump();
      EXPECT_EQ(data["return"], true);
    } else {
      EXPECT_EQ(data["b_ret"], true) << results[i].dump();
    }
  }

  // Every table at its current version, every row kept, the old tables gone, the views back.
  EXPECT_EQ(Scalar("SELECT count(*) FROM GLAS_GLASPRODUKT"), "3");
  EXPECT_EQ(Scalar("SELECT count(*) FROM GLAS_USERZEITFILTER"), "3");
  EXPECT_EQ(Scalar("SELECT count(*) FROM sqlite_schema WHERE name IN ('GLAS_INNENLIEGENDESPROSSEN', "
                   "'GLAS_SPROSSENFARBEN')"),
            "0");
  EXPECT_EQ(Scalar("SELECT count(*) FROM sqlite_schema WHERE type = 'view'"), "4");
  EXPECT_EQ(Scalar("PRAGMA integrity_check"), "ok");
  // What the data steps wrote: the build-up text of each product, the standard colour's text of a
  // spacer bar whose colour is in its list, the filling kind of every time filter.
  EXPECT_EQ(Scalar("SELECT count(*) FROM GLAS_GLASPRODUKT WHERE GGP_PRODUKTAUFBAU LIKE '%-%'"), "3");
  EXPECT_EQ(Scalar("SELECT count(*) FROM GLAS_ABSTANDSHALTER WHERE GAH_KEYABSTHALTERFARBBASIS = 'Grau'"), "2");
  EXPECT_EQ(Scalar("SELECT count(*) FROM GLAS_USERZEITFILTER WHERE GZF_FUELLUNGSTYP = 1"), "3");
  EXPECT_EQ(Scalar("SELECT count(*) FROM GLAS_GRUNDPREISERMITTLUNG WHERE GGE_GROESSENZUSCHLAG_BERECHNUNG = 1"), "3");

  // Run again as a host runs it on a database that is now current (the data steps with the current
  // data version): every step answers true and nothing changes.
  json current = calls;
  for (json& call : current) {
    if (call["service"] == 33) call["request"]["upgrade_dbnr"] = 3901;
  }
  const std::string products = Rows("GLAS_GLASPRODUKT");
  const std::string bars = Rows("GLAS_ABSTANDSHALTER");
  const json again = RunScript(current);
  ASSERT_EQ(again.size(), current.size());
  for (std::size_t i = 2; i < again.size() - 1; ++i) EXPECT_EQ(again[i]["reply"]["service_data"]["return"], true) << i;
  EXPECT_EQ(Rows("GLAS_GLASPRODUKT"), products);
  EXPECT_EQ(Rows("GLAS_ABSTANDSHALTER"), bars);
}

TEST_F(UpgradeExample, TheToolRefusesAnExistingFileAndLeavesIt) {
  { std::ofstream(OldestDb()) << "keep"; }
  EXPECT_EQ(MakeOldest(OldestDb()), 2);
  std::ifstream in(OldestDb());
  std::string text;
  in >> text;
  EXPECT_EQ(text, "keep");
}

}  // namespace
