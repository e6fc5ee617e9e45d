// The host program `orvan`, run as a separate process the way a user runs it: the quickstart
// script end to end, single calls, the options, and scripts and requests it must refuse before
// anything runs.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "support/PxsServerProcess.h"
#include "support/XfrTestSupport.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Outcome {
  int exit = -1;
  std::string out;
  std::string err;
};

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class Host : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/orvan-host-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    fs::create_directories(folder / "app");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(folder, ec);
  }

  // Runs the program with these arguments in the temporary folder, stdin from `input`.
  Outcome Orvan(const std::vector<std::string>& args, const std::string& input = "") {
    WriteFile(folder / "stdin.txt", input);
    std::string command = "cd ";
    command.append(Quote(folder.string())).append(" && env -u ORVAN_DEBUG ").append(Quote(ORVAN_HOST_PROGRAM));
    for (const std::string& a : args) command.append(" ").append(Quote(a));
    command.append(" <").append(Quote((folder / "stdin.txt").string()));
    command.append(" >").append(Quote((folder / "stdout.txt").string()));
    command.append(" 2>").append(Quote((folder / "stderr.txt").string()));
    const int status = std::system(command.c_str());
    Outcome run;
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(folder / "stdout.txt");
    run.err = ReadAll(folder / "stderr.txt");
    return run;
  }

  // Runs the program directly (no shell between), stdin from /dev/null, and answers its peak
  // resident memory in KiB. A process's peak starts from what it held when it began, so the child
  // is forked (it holds what this process holds now, which is small, not this process's own peak).
  long OrvanPeakKiB(const std::vector<std::string>& args, Outcome& run) {
    const std::string out = (folder / "stdout.txt").string();
    const std::string err = (folder / "stderr.txt").string();
    std::vector<std::string> all = {ORVAN_HOST_PROGRAM};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    malloc_trim(0);
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
      const int in = open("/dev/null", O_RDONLY);
      const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      if (in < 0 || o < 0 || e < 0 || dup2(in, 0) < 0 || dup2(o, 1) < 0 || dup2(e, 2) < 0) _exit(127);
      execv(ORVAN_HOST_PROGRAM, argv.data());
      _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid) return -1;
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(out);
    run.err = ReadAll(err);
    return usage.ru_maxrss;
  }

  std::string App() const { return (folder / "app").string(); }

  fs::path folder;
};

const json kTrueReply = json::parse(R"({"service_data": {"b_ret": true}})");

// The results of a script: one per call, of these services in this order, each "b_ret" true and
// without errors.
void ExpectEveryCallDone(const json& results, const std::vector<int>& services, const std::string& out) {
  ASSERT_TRUE(results.is_array());
  ASSERT_EQ(results.size(), services.size()) << out;
  for (std::size_t i = 0; i < services.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i]["service"], services[i]);
    EXPECT_EQ(results[i]["reply"]["service_data"]["b_ret"], true);
    EXPECT_EQ(results[i]["errors"], json::array());
  }
}

TEST_F(Host, QuickstartRunsEveryCallOnANewDatabase) {
  Outcome run = Orvan({"--app-path", App(), "run", std::string(ORVAN_EXAMPLES_DIR) + "/quickstart.json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const json results = json::parse(run.out);
  ASSERT_TRUE(results.is_array());
  // Open, acknowledge, register, insert a supplier and a product, list both, get by kid and by short
  // name, update, list again, delete both, close.
  const std::vector<int> services = {14, 16, 17, 23, 23, 19, 19, 21, 21, 24, 19, 25, 25, 15};
  ASSERT_NO_FATAL_FAILURE(ExpectEveryCallDone(results, services, run.out));
  EXPECT_EQ(results[0]["reply"], kTrueReply);
  EXPECT_EQ(results[13]["reply"], kTrueReply);
  const json& suppliers = results[5]["reply"]["service_data"]["liste"];
  ASSERT_EQ(suppliers.size(), 1u);
  EXPECT_EQ(suppliers[0]["bo"]["kurzbez"], "GLASCO");
  const json& byKid = results[7]["reply"]["service_data"]["bo"];
  EXPECT_EQ(byKid["kid"], json::parse(R"({"$kid": 2001})"));
  EXPECT_EQ(results[8]["reply"]["service_data"]["bo"], byKid);  // by short name: the same product
  EXPECT_EQ(results[6]["reply"]["service_data"]["liste"][0]["bo"]["langbez"], "Isolierglas 4/16/4");
  EXPECT_EQ(results[10]["reply"]["service_data"]["liste"][0]["bo"]["langbez"], "Isolierglas 4/16/4 Argon");
  const fs::path db = folder / "app" / "quickstart.db";
  ASSERT_TRUE(fs::exists(db));
  EXPECT_EQ(ReadAll(db).substr(0, 16), std::string("SQLite format 3\0", 16));
  EXPECT_FALSE(fs::exists(folder / "app" / "quickstart.db-wal"));  // closed

  // Everything it stored it deleted again: a second run on the same file answers the same.
  Outcome again = Orvan({"--app-path", App(), "run", std::string(ORVAN_EXAMPLES_DIR) + "/quickstart.json"});
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(json::parse(again.out), results);
}

// The reload-check script: the quick and full checks report the generic write between them.
TEST_F(Host, ReloadCheckScriptReportsTheWrite) {
  Outcome run = Orvan({"--app-path", App(), "run", std::string(ORVAN_EXAMPLES_DIR) + "/reload_check.json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  const std::vector<int> services = {14, 17, 52, 23, 52, 51, 61, 25, 15};
  ASSERT_EQ(results.size(), services.size()) << run.out;
  for (std::size_t i = 0; i < services.size(); ++i) EXPECT_EQ(results[i]["service"], services[i]);
  const auto reply = [&](std::size_t i) { return results[i]["reply"]["service_data"]; };
  EXPECT_EQ(reply(2), json({{"reload", false}, {"return", true}}));
  for (std::size_t i : {4u, 5u}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(reply(i)["reload"], true);
    EXPECT_TRUE(reply(i)["timestamp"].is_string());
  }
  EXPECT_EQ(reply(6), json({{"b_ret", false}}));
}

// The article-price example against the stand-in business server: an article, a refusal, an unknown
// article, a request without key and one with a number as key; then, with the server gone, the connection's own messages.
TEST_F(Host, ArticlePriceExampleAsksTheBusinessServer) {
  orvantest::EnvSetting dir("ORVAN_XFR_DIR", (folder / "xfr").string());
  orvantest::EnvSetting limit("ORVAN_XFR_REPLY_TIMEOUT_MS", "2000");
  orvantest::PxsServerProcess server(PXSSRV_PATH, (folder / "xfr").string(),
                                     {"--articles", std::string(ORVAN_EXAMPLES_DIR) + "/articles.json", "--record",
                                      (folder / "record.txt").string()});
  ASSERT_TRUE(server.Ready());
  const std::string script = std::string(ORVAN_EXAMPLES_DIR) + "/article_price.json";
  Outcome run = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  ASSERT_EQ(results.size(), 7u) << run.out;
  const auto failed = [](const json& messages, const std::string& text) {
    return json{{"with_error", true},
                {"errorlog", {{{"entry", {{"$version", 1}, {"kind", "error"}, {"text", text},
                                          {"code", messages[0]["message"].value("code", 0)}, {"messages", messages}}}}}},
                {"valid", false},
                {"return", true}};
  };
  const auto message = [](const std::string& text, bool detail) {
    return json{{"message", {{"kind", "text"}, {"text", text}, {"code", 0}, {"detail", detail}}}};
  };
  EXPECT_EQ(results[1]["reply"]["service_data"],
            json::parse(R"({"kurzbezeichnung": "Float 4 mm", "ekpreis": {"$currency": "12.5000"},
                            "verschnittsatz": 5.0, "with_error": false, "valid": true, "return": true})"));
  const json locked = json::parse(
      R"([{"message": {"kind": "text", "text": "Artikel gesperrt", "code": 3, "detail": false}},
          {"message": {"kind": "key", "key": "PXS_ERR_LOCKED", "param": "FAIL", "detail": true}}])");
  EXPECT_EQ(results[2]["reply"]["service_data"], failed(locked, "Artikel gesperrt\nPXS_ERR_LOCKED(FAIL)"));
  EXPECT_EQ(results[3]["reply"]["service_data"],
            failed(json::array({message("pxssrv: article not found: NO-SUCH", false)}),
                   "pxssrv: article not found: NO-SUCH"));
  const json missingKey =
      json::parse(R"([{"message": {"kind": "key", "key": "APF_ERR_MISSING_XVALUE", "param": "key", "detail": false}}])");
  EXPECT_EQ(results[4]["reply"]["service_data"], failed(missingKey, "APF_ERR_MISSING_XVALUE(key)"));
  EXPECT_EQ(results[5]["reply"]["service_data"], failed(missingKey, "APF_ERR_MISSING_XVALUE(key)"));
  for (const json& result : results) EXPECT_EQ(result["errors"], json::array()) << result["service"];
  // Three requests reached the server (the one without key did not), none with the connection text.
  const std::string record = ReadAll(folder / "record.txt");
  EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 3);
  EXPECT_EQ(record.find("password=example"), std::string::npos);
  EXPECT_EQ(run.out.find("password=example"), std::string::npos);
  EXPECT_EQ(run.err.find("password=example"), std::string::npos);

  server.Kill();
  Outcome alone = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(alone.exit, 0) << alone.err;
  const json without = json::parse(alone.out);
  const json connection = json::array({message("Service returned nullptr", false),
                                       message("CreateIPCClientConnection to pxssrv failed", true)});
  EXPECT_EQ(without[1]["reply"]["service_data"],
            failed(connection, "Service returned nullptr\nCreateIPCClientConnection to pxssrv failed"));
}

// The edge-exchange script: service 61 on a stored spacer and two seals, whose bases carry the flag
// in their archives; everything else it calls succeeds, and it leaves nothing behind.
TEST_F(Host, EdgeExchangeScriptAnswersFromTheStoredBases) {
  const std::string script = std::string(ORVAN_EXAMPLES_DIR) + "/edge_exchange.json";
  Outcome run = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  const std::vector<int> services = {14, 17, 23, 23, 23, 23, 23, 23, 23, 61, 61, 61, 25, 25, 25, 25, 25, 25, 25, 15};
  ASSERT_EQ(results.size(), services.size()) << run.out;
  const json missingSeal = json::parse(
      R"([{"kind": "key", "key": "APF_ERR_MISSING_XVALUE", "params": ["id_sekundaerdichtung"],
           "text": "Der Wert \"id_sekundaerdichtung\" fehlt oder hat den falschen Typ.", "detail": false}])");
  struct Answer {
    bool bRet;
    json errors;
  };
  std::vector<Answer> expected(services.size(), Answer{true, json::array()});
  expected[10] = {false, json::array()};  // the seal's base does not allow it
  expected[11] = {false, missingSeal};
  for (std::size_t i = 0; i < services.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i]["service"], services[i]);
    EXPECT_EQ(results[i]["reply"], json({{"service_data", {{"b_ret", expected[i].bRet}}}}));
    EXPECT_EQ(results[i]["errors"], expected[i].errors);
  }
  Outcome again = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(json::parse(again.out), results);
}

// The products example: master data stored through the generic services, then service 55 answers
// the one pair of one supplier's products with the same build-up (not the product that differs only
// in its gas, nor the other supplier's), and service 57 the panes whose glass does not offer their
// thickness, then also those of one supplier with the glass and thickness asked for; a second run
// answers the same.
TEST_F(Host, ProductsExampleListsTheDuplicatePair) {
  const std::string script = std::string(ORVAN_EXAMPLES_DIR) + "/products.json";
  Outcome run = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  std::vector<int> services = {14, 17};
  services.insert(services.end(), 13, 23);
  services.insert(services.end(), {55, 57, 57});
  services.insert(services.end(), 13, 25);
  services.push_back(15);
  ASSERT_EQ(results.size(), services.size()) << run.out;
  for (std::size_t i = 0; i < services.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i]["service"], services[i]);
    EXPECT_EQ(results[i]["errors"], json::array());
    if (services[i] != 55 && services[i] != 57) {
      EXPECT_EQ(results[i]["reply"]["service_data"]["b_ret"], true);
    }
  }
  const json duplicates = json::parse(R"({"service_data": {
      "produktduplikatliste": [{"produktduplikat": {"lieferant_kurzbez": "ISOGLAS", "produkt_1_bez": "ISO-AR",
          "produkt_1_aktiv": true, "produkt_2_bez": "ISO-AR-ALT", "produkt_2_aktiv": false}}],
      "with_error": false, "valid": true, "return": true}})");
  EXPECT_EQ(results[15]["reply"], duplicates);
  const json lacking = json::parse(R"({"service_data": {
      "glas_dickenliste": [{"gld_glas_dicke": {"lieferant_kurzbez": "ISOGLAS", "gld_produkt_key": "ISO-6",
          "gld_glas_key": "FLOAT-6", "gld_dicke": 4.0}}],
      "with_error": false, "valid": true, "return": true}})");
  EXPECT_EQ(results[16]["reply"], lacking);
  const json asked = json::parse(R"({"service_data": {
      "glas_dickenliste": [
          {"gld_glas_dicke": {"lieferant_kurzbez": "FENSTERGLAS", "gld_produkt_key": "FG-AR", "gld_glas_key": "FLOAT-4",
              "gld_dicke": 4.0}},
          {"gld_glas_dicke": {"lieferant_kurzbez": "FENSTERGLAS", "gld_produkt_key": "FG-AR", "gld_glas_key": "FLOAT-4",
              "gld_dicke": 4.0}}],
      "with_error": false, "valid": true, "return": true}})");
  EXPECT_EQ(results[17]["reply"], asked);
  Outcome again = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(json::parse(again.out), results);
}

// The supplier-deletion example: service 28 removes the first supplier with its glass, its product
// and the standard product made from it; the second supplier's glass stays; a second run answers the
// same, the script having deleted all it stored.
TEST_F(Host, SupplierDeleteExampleRemovesOneSupplierWithItsData) {
  const std::string script = std::string(ORVAN_EXAMPLES_DIR) + "/supplier_delete.json";
  Outcome run = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  const std::vector<int> services = {14, 17, 23, 23, 23, 23, 23, 23, 19, 28, 19, 19, 19, 28, 15};
  ASSERT_NO_FATAL_FAILURE(ExpectEveryCallDone(results, services, run.out));
  const auto kids = [&](std::size_t i) {
    std::vector<json> out;
    for (const json& entry : results[i]["reply"]["service_data"].value("liste", json::array()))
      out.push_back(entry["bo"]["kid"]);
    return out;
  };
  const json glass1 = json::parse(R"({"$kid": 7201})");
  const json glass2 = json::parse(R"({"$kid": 7202})");
  EXPECT_EQ(kids(8), (std::vector<json>{glass1, glass2})) << results[8];
  EXPECT_EQ(results[9]["reply"], kTrueReply);
  EXPECT_EQ(kids(10), std::vector<json>{glass2}) << results[10];
  EXPECT_EQ(kids(11), std::vector<json>{}) << results[11];
  EXPECT_EQ(kids(12), std::vector<json>{}) << results[12];

  Outcome again = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(json::parse(again.out), results);
}

// The users example: --db and --app-path name the database and the application directory of the
// lock services too; the lock is taken in the lock file of the application directory and given back.
TEST_F(Host, UsersExampleStoresListsLocksAndDeletesUsers) {
  Outcome run =
      Orvan({"--db", "users.db", "--app-path", App(), "run", std::string(ORVAN_EXAMPLES_DIR) + "/users.json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  const std::vector<int> services = {14, 17, 4, 4, 1, 2, 3, 8, 10, 11, 12, 13, 9, 5, 6, 15};
  ASSERT_NO_FATAL_FAILURE(ExpectEveryCallDone(results, services, run.out));
  EXPECT_EQ(results[4]["reply"]["service_data"]["technik_rights"][0]["service_data"]["shortname"], "MUE");
  // The id list repeats the name "kid", so it is checked in the text.
  EXPECT_NE(run.out.find(R"("id_list":{"kid":{"$kid":501},"kid":{"$kid":502}})"), std::string::npos) << run.out;
  EXPECT_EQ(results[11]["reply"]["service_data"]["id_list"], json::object());
  EXPECT_EQ(ReadAll(folder / "app" / "UserLck_STDGLAS"), "ORVAN-USERLOCKS 1\n") << "the lock was given back";
}

TEST_F(Host, PrettyOutputHoldsTheSameResults) {
  const std::string script = std::string(ORVAN_EXAMPLES_DIR) + "/quickstart.json";
  Outcome plain = Orvan({"--app-path", App(), "run", script});
  fs::remove(folder / "app" / "quickstart.db");
  Outcome pretty = Orvan({"--pretty", "--app-path", App(), "run", script});
  ASSERT_EQ(pretty.exit, 0) << pretty.err;
  EXPECT_EQ(json::parse(pretty.out), json::parse(plain.out));
  EXPECT_NE(pretty.out.find("\n      \"service_data\": {\n        \"b_ret\": true\n      }"), std::string::npos)
      << pretty.out;
}

// A listing larger than the pieces the reply goes out in (64 KiB) comes whole and in order between
// the results before and after it, compact and pretty alike, its texts as they were stored.
TEST_F(Host, ALargeListingComesWholeAndInOrder) {
  constexpr int kRows = 500;
  const auto shortName = [](int i) { return std::string("K").append(std::to_string(1000 + i)); };
  const auto longName = [](int i) {
    return std::string("Isolierglas \"Zweifach\" ")
        .append(std::to_string(i))
        .append(" W\u00e4rmeschutz \\ \u20ac\t")
        .append(40, 'x');
  };
  const std::string open =
      "[{\"service\": 14, \"request\": {\"s_conname\": \"big.db\", \"s_apppath\": " + json(App()).dump() +
      ", \"u_id\": {\"$kid\": 7}}},\n{\"service\": 17, \"request\": {}}";
  const std::string listAndClose =
      ",\n{\"service\": 19, \"request\": {\"classnr\": 22}},\n{\"service\": 15, \"request\": {}}]";
  std::string inserts;
  for (int i = 0; i < kRows; ++i) {
    inserts +=
        ",\n{\"service\": 23, \"request\": {\"classnr\": 22, \"bo\": {\"kurzbez\": " + json(shortName(i)).dump() +
        ", \"langbez\": " + json(longName(i)).dump() +
        ", \"aktiv\": true, \"id_produktgruppe\": {\"$kid\": 500}, \"id_produktvorlage\": {\"$kid\": " +
        std::to_string(90000 + i) + "}}}}";
  }
  WriteFile(folder / "fill.json", open + inserts + listAndClose);
  WriteFile(folder / "list.json", open + listAndClose);
  json first;
  for (bool pretty : {false, true}) {
    SCOPED_TRACE(pretty ? "pretty, a new process" : "compact, after the inserts");
    std::vector<std::string> args = {"run", (folder / (pretty ? "list.json" : "fill.json")).string()};
    if (pretty) args.insert(args.begin(), "--pretty");
    const Outcome run = Orvan(args);
    ASSERT_EQ(run.exit, 0) << run.err;
    EXPECT_GT(run.out.size(), 2u * 65536u);
    const json results = json::parse(run.out);
    const std::size_t calls = pretty ? 4 : kRows + 4;
    ASSERT_EQ(results.size(), calls);
    for (std::size_t i = 0; i < calls; ++i) ASSERT_EQ(results[i]["reply"]["service_data"]["b_ret"], true) << results[i];
    const json& list = results[calls - 2];
    EXPECT_EQ(list["service"], 19);
    EXPECT_EQ(list["errors"], json::array());
    const json& rows = list["reply"]["service_data"]["liste"];
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(kRows));
    std::vector<std::string> listed, expected;
    for (int i = 0; i < kRows; ++i) {
      listed.push_back(rows[i]["bo"]["kurzbez"].get<std::string>() + "|" + rows[i]["bo"]["langbez"].get<std::string>());
      expected.push_back(shortName(i) + "|" + longName(i));
    }
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(results[calls - 1]["service"], 15);
    if (pretty) {
      EXPECT_EQ(list, first);
    } else {
      first = list;
    }
  }
}

TEST_F(Host, CallReportsErrorEntriesAsJson) {
  Outcome missing = Orvan({"call", "14"});
  ASSERT_EQ(missing.exit, 0);
  const json m = json::parse(missing.out);
  EXPECT_EQ(m[0]["reply"], json::parse(R"({"service_data": {"b_ret": false}})"));
  EXPECT_EQ(m[0]["errors"], json::parse(R"([{"kind": "key", "key": "APF_ERR_MISSING_XVALUE",
                                             "params": ["s_conname"],
                                             "text": "Der Wert \"s_conname\" fehlt oder hat den falschen Typ.",
                                             "detail": false}])"));

  Outcome closed = Orvan({"call", "19"});
  ASSERT_EQ(closed.exit, 0);
  EXPECT_EQ(json::parse(closed.out)[0]["errors"][0]["text"], "no database open");
}

// --language sets the runtime's current language, which the host's texts follow; a key that could
// name a path is refused before anything runs.
TEST_F(Host, TheLanguageOptionChoosesTheTextsBesideKeys) {
  Outcome english = Orvan({"--language", "en", "call", "14"});
  ASSERT_EQ(english.exit, 0) << english.err;
  EXPECT_EQ(json::parse(english.out)[0]["errors"][0]["text"],
            "The value \"s_conname\" is missing or of the wrong type.");
  Outcome unknown = Orvan({"--language", "fr", "call", "14"});
  ASSERT_EQ(unknown.exit, 0) << unknown.err;
  EXPECT_FALSE(json::parse(unknown.out)[0]["errors"][0].contains("text")) << unknown.out;
  Outcome path = Orvan({"--language", "../en", "call", "14"});
  EXPECT_EQ(path.exit, 2);
  EXPECT_TRUE(path.out.empty());
  EXPECT_NE(path.err.find("--language"), std::string::npos) << path.err;
}

// --db fills "s_conname" and --app-path "s_apppath" of service 14; the request comes on stdin.
TEST_F(Host, CallWithDatabaseOptionAndRequestOnStdin) {
  Outcome run =
      Orvan({"--db", "fromoption.db", "--app-path", App(), "call", "14", "-"}, R"({"request": {"u_id": {"$kid": 3}}})");
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(json::parse(run.out)[0]["reply"], kTrueReply) << run.out;
  EXPECT_TRUE(fs::exists(folder / "app" / "fromoption.db"));
  // The process ended without service 15: releasing the provider closed the file.
  EXPECT_FALSE(fs::exists(folder / "app" / "fromoption.db-wal"));
}

TEST_F(Host, DatabaseOptionWithoutAppPathUsesTheCurrentFolder) {
  WriteFile(folder / "script.json", R"([{"service": 14, "request": {"u_id": {"$kid": 3}}}, {"service": 15}])");
  Outcome run = Orvan({"--db", "here.db", "run", "script.json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_TRUE(fs::exists(folder / "here.db"));
}

// Each malformed script is refused with the position of its fault, and nothing of it runs: the
// valid first call would create the database file.
TEST_F(Host, MalformedScriptsAreRefusedBeforeAnythingRuns) {
  const std::string open = R"({"service": 14, "request": {"s_conname": "never.db", "u_id": {"$kid": 1}}},)";
  struct Case {
    const char* what;
    std::string script;
    std::string position;
  };
  const std::vector<Case> cases = {
      {"cut short", "[" + open + "\n{\"service\": 16,", "line 2, column"},
      {"no service", "[" + open + "\n  {\"request\": {}}]", "line 2, column 3"},
      {"service as text", "[" + open + "\n{\"service\": \"16\"}]", "line 2, column 13"},
      {"service not an integer", "[" + open + "\n{\"service\": 16.5}]", "line 2, column 13"},
      {"request not an item", "[" + open + "\n{\"service\": 16, \"request\": 5}]", "line 2, column 28"},
      {"unknown member", "[" + open + "\n{\"service\": 16, \"reqest\": {}}]", "line 2, column 27"},
      {"bad typed value", "[" + open + "\n{\"service\": 2, \"request\": {\"u_id\": {\"$kid\": \"x\"}}}]", "line 2"},
      {"a number beyond a double",
       "[" + open + "\n{\"service\": 23, \"request\": {\"bo\": {\"gewicht\": 1e999}}}]",
       "line 2, column 52: number out of double range"},
      {"not a list", "{\"service\": 16}", "line 1, column"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(folder / "bad.json", c.script);
    Outcome run = Orvan({"--app-path", App(), "run", "bad.json"});
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("bad.json: " + c.position), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(folder / "app" / "never.db"));
  }
}

TEST_F(Host, MalformedRequestFileIsRefused) {
  struct Case {
    const char* request;
    const char* fault;
  };
  const Case cases[] = {
      {"{\"request\": {\"u_id\": }}", "request.json: line 1, column 22"},
      {"{\"request\": {\"gewicht\": -1e400}}", "request.json: line 1, column 31: number out of double range"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    WriteFile(folder / "request.json", c.request);
    Outcome run = Orvan({"call", "14", "request.json"});
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.fault), std::string::npos) << run.err;
  }
}

TEST_F(Host, ArgumentsAndLibraryProblems) {
  Outcome help = Orvan({"--help"});
  EXPECT_EQ(help.exit, 0);
  EXPECT_NE(help.out.find("usage: orvan"), std::string::npos);

  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{{},
                                                                                    {"run"},
                                                                                    {"call", "x"},
                                                                                    {"--nonsense", "call", "16"},
                                                                                    {"call", "16", "a", "b"},
                                                                                    {"--db"},
                                                                                    {"run", "missing.json"}}) {
    Outcome run = Orvan(args);
    EXPECT_EQ(run.exit, 2) << (args.empty() ? "" : args[0]);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err, "");
  }

  Outcome noLibrary = Orvan({"--lib", (folder / "nothing.so").string(), "call", "16"});
  EXPECT_EQ(noLibrary.exit, 1);
  EXPECT_NE(noLibrary.err.find("cannot load"), std::string::npos);
}

// Every argument that names nothing readable is refused with a message naming it, exit 2 and no
// output; nothing runs.
TEST_F(Host, UnreadableArgumentsAreRefused) {
  fs::create_directories(folder / "a folder");
  fs::create_symlink("loop", folder / "loop");  // a link to itself: opening it fails even for root
  WriteFile(folder / "open.json", R"([{"service": 14, "request": {"s_conname": "never.db", "u_id": {"$kid": 1}}}])");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"run", "a folder"}, "a folder: is a folder, not a file"},
      {{"call", "16", "a folder"}, "a folder: is a folder, not a file"},
      {{"run", "missing.json"}, "missing.json: cannot be read: No such file or directory"},
      {{"call", "14", "missing.json"}, "missing.json: cannot be read: No such file or directory"},
      {{"run", "loop"}, "loop: cannot be read: Too many levels of symbolic links"},
      {{"run", "/dev/null"}, "/dev/null: is a device, not a file"},
      {{"call", "16", "/dev/zero"}, "/dev/zero: is a device, not a file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    std::vector<std::string> args = {"--app-path", App()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Outcome run = Orvan(args);
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "orvan: " + c.message + "\n");
  }
  EXPECT_FALSE(fs::exists(folder / "app" / "never.db"));
}

// The whole input is read: a valid JSON text followed by anything, a NUL byte included, is refused
// at the first byte after it, and nothing runs.
TEST_F(Host, BytesAfterTheJsonTextAreRefused) {
  const std::string script = R"([{"service": 14, "request": {"s_conname": "never.db", "u_id": {"$kid": 1}}}])";
  const std::string column = "line 1, column " + std::to_string(script.size() + 1) + ": ";
  const std::string request = R"({"request": {"s_conname": "never.db", "u_id": {"$kid": 1}}})";
  const std::string requestColumn = "line 1, column " + std::to_string(request.size() + 1) + ": ";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string text;
    std::string expected;
  };
  const std::string nul(1, '\0');
  const std::vector<Case> cases = {
      {"script, NUL and garbage", {"run", "in.json"}, script + nul + "garbage", column},
      {"script, blank, NUL",
       {"run", "in.json"},
       script + " " + nul,
       "line 1, column " + std::to_string(script.size() + 2)},
      {"script and text", {"run", "in.json"}, script + "x", column},
      {"script twice", {"run", "in.json"}, script + "\n" + script, "line 2, column 1: "},
      {"NUL inside the script", {"run", "in.json"}, "[" + nul + "]", "line 1, column 2: "},
      {"request, NUL and garbage", {"call", "14", "in.json"}, request + nul + "garbage", requestColumn},
      {"request and text", {"call", "14", "in.json"}, request + "}", requestColumn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(folder / "in.json", c.text);
    std::vector<std::string> args = {"--app-path", App()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    Outcome run = Orvan(args);
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("orvan: in.json: " + c.expected, 0), 0u) << run.err;
    EXPECT_FALSE(fs::exists(folder / "app" / "never.db"));
  }
}

TEST_F(Host, ACommentMustBeAString) {
  for (const char* comment : {"5", "null", "{}", "[\"a\"]", "true"}) {
    SCOPED_TRACE(comment);
    WriteFile(folder / "in.json", std::string("[{\"service\": 16,\n  \"comment\": ") + comment + "}]");
    Outcome run = Orvan({"run", "in.json"});
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "orvan: in.json: line 2, column 14: \"comment\" must be a string\n");
  }
  WriteFile(folder / "in.json", "[{\"service\": 16, \"comment\": \"any \\u00e9 \\\"text\\\"\"}]");
  EXPECT_EQ(Orvan({"run", "in.json"}).exit, 0);
}

// Huge or deep input is refused at its fault with a short error line: an unclosed string of 10 MB
// is quoted by an excerpt, never echoed whole, and nesting 100,000 deep stops at the first level
// too many.
TEST_F(Host, HugeAndDeepInputIsRefusedWithAShortLine) {
  const std::string tenMegabytes(10u << 20, 'a');
  const std::string deep100k = std::string(100000, '[');
  std::string deepRequest;
  for (int i = 0; i < 100000; ++i) deepRequest += "{\"a\": ";
  const std::string script = "[{\"service\": 16, \"request\": ";  // the request's content starts at column 29
  const std::string file = "{\"request\": ";                      // and here at column 13
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::string text;
    std::size_t column;    // of the fault; 0: the end of the text
    std::string expected;  // the message after the position
  };
  const std::string unclosed = "syntax error: unexpected end of input in the string \"" + std::string(39, 'a') + "...";
  const std::string nesting = "expected at most 256 levels of nesting (at /request/.../a/a/a";
  const std::vector<Case> cases = {
      {"unclosed comment", {"run", "in.json"}, "[{\"service\": 16, \"comment\": \"" + tenMegabytes, 0, unclosed},
      {"unclosed string in a request", {"run", "in.json"}, script + "{\"a\": \"" + tenMegabytes, 0, unclosed},
      {"unclosed string in a request file", {"call", "16", "in.json"}, file + "{\"a\": \"" + tenMegabytes, 0, unclosed},
      {"unknown member of 10 MB",
       {"run", "in.json"},
       "[{\"" + tenMegabytes + "\": 1}]",
       3 + tenMegabytes.size() + 4,
       "unknown member \"" + std::string(40, 'a') + "...\" (a call has"},
      {"script nested 100,000 deep", {"run", "in.json"}, deep100k, 2, "expected a call"},
      // The 257th level is refused, just after its opening brace; six characters a level.
      {"request nested 100,000 deep", {"run", "in.json"}, script + deepRequest, script.size() + 6 * 256 + 2, nesting},
      {"request file nested 100,000 deep",
       {"call", "16", "in.json"},
       file + deepRequest,
       file.size() + 6 * 255 + 2,
       nesting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(folder / "in.json", c.text);
    Outcome run = Orvan(c.args);
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.out, "");
    const std::size_t column = c.column > 0 ? c.column : c.text.size() + 1;
    const std::string expected = "orvan: in.json: line 1, column " + std::to_string(column) + ": " + c.expected;
    EXPECT_EQ(run.err.rfind(expected, 0), 0u) << run.err.substr(0, 300);
    EXPECT_LT(run.err.size(), 400u);
  }
}

// Reading stays linear: a script of 100 MB, 1.4 million calls, is read whole and refused at the
// fault in its last call (a quadratic reader would not finish). The sanitizer build reads a tenth.
TEST_F(Host, AScriptOf100MegabytesIsReadToTheFaultInItsLastCall) {
#ifdef ORVAN_SANITIZED
  const int calls = 140000;
#else
  const int calls = 1400000;
#endif
  std::string script = "[\n";
  script.reserve(static_cast<std::size_t>(calls) * 72);
  for (int i = 1; i < calls; ++i) {
    script += R"({"service": 23, "request": {"s_klasse": 22, "bo": {"kurzbez": "K)";
    script += std::to_string(1000000 + i);
    script += "\"}}},\n";
  }
  const std::string last = R"({"service": 23, "request": {"s_klasse": 22, "bo": {"kid": {"$kid": "x"}}}})";
  script += last + "\n]\n";
  WriteFile(folder / "big.json", script);
  Outcome run = Orvan({"--app-path", App(), "run", "big.json"});
  EXPECT_EQ(run.exit, 2);
  EXPECT_EQ(run.out, "");
  const std::string position = "line " + std::to_string(calls + 1) + ", column " + std::to_string(last.size() - 3);
  EXPECT_EQ(run.err, "orvan: big.json: " + position +
                         ": expected a 64-bit integer, its decimal text or null as the content of \"$kid\" (at "
                         "/request/bo/kid)\n");
#ifndef ORVAN_SANITIZED
  EXPECT_GT(script.size(), 100u << 20);
#endif
}

// Peak memory of a script made of one string of 100 MB, measured on the process. Reading keeps at
// most about one copy of the input beside it; a string inside a request also becomes the request
// item's text (four bytes a character), which bounds that case higher. Allocator-instrumented
// builds measure nothing meaningful here.
TEST_F(Host, PeakMemoryOfAScriptOfOne100MegabyteString) {
#ifdef ORVAN_SANITIZED
  GTEST_SKIP() << "the sanitizer's allocator keeps freed memory";
#else
  const std::size_t size = 100u << 20;
  struct Case {
    const char* what;
    std::string before;  // the text around the string
    std::string after;
    long boundKiB;
  };
  const long inputKiB = static_cast<long>(size >> 10);
  const long constantKiB = 64 << 10;
  const std::vector<Case> cases = {
      {"the script is the string", "", "", 3 * inputKiB + constantKiB},
      {"a comment", "[{\"service\": 16, \"comment\": ", "}]", 3 * inputKiB + constantKiB},
      {"a value of a request", "[{\"service\": 16, \"request\": {\"a\": ", "}}]", 7 * inputKiB + constantKiB},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    {
      // Written from here and let go before the program starts: a new process's peak counts what
      // the starting process held.
      std::ofstream out(folder / "in.json", std::ios::binary);
      const std::string chunk(1u << 20, 'a');
      out << c.before << '"';
      for (std::size_t i = 0; i < size / chunk.size(); ++i) out << chunk;
      out << '"' << c.after;
    }
    Outcome run;
    const long peak = OrvanPeakKiB({"run", (folder / "in.json").string()}, run);
    EXPECT_EQ(run.exit, c.before.empty() ? 2 : 0) << run.err.substr(0, 300);
    EXPECT_GT(peak, 0);
    EXPECT_LE(peak, c.boundKiB) << "peak " << peak << " KiB for an input of " << inputKiB << " KiB";
    std::cout << "[ peak     ] " << c.what << ": " << peak / 1024 << " MiB for " << inputKiB / 1024
              << " MiB of input\n";
  }
#endif
}

// --- Supplier settings, prices, working times, permissions and settings --------------------------

// The prices example: a supplier's settings, price and discount groups and working times stored,
// listed and deleted again; the separator keeps its trailing blank on the way through the database.
TEST_F(Host, PricesExampleStoresAndListsASuppliersSettingsPricesAndWorkingTimes) {
  const std::string script = std::string(ORVAN_EXAMPLES_DIR) + "/prices.json";
  Outcome run = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  const std::vector<int> services = {14, 17, 23, 23, 23, 23, 23, 23, 19, 19, 19, 19, 19, 25, 25, 25, 25, 25, 25, 15};
  ASSERT_NO_FATAL_FAILURE(ExpectEveryCallDone(results, services, run.out));
  const auto only = [&](std::size_t i) {
    const json& liste = results[i]["reply"]["service_data"]["liste"];
    EXPECT_EQ(liste.size(), 1u) << i;
    return liste.empty() ? json() : liste[0]["bo"];
  };
  EXPECT_EQ(only(8)["trennzeichen"], "; ");
  EXPECT_EQ(only(8)["rastersprung"], 50);
  EXPECT_EQ(only(8)["aauswertung_gasfuellung"], true);
  EXPECT_TRUE(only(8).contains("archiv")) << "the settings' list carries the archive too";
  EXPECT_EQ(only(9)["kurzbez"], "PG-A");
  EXPECT_EQ(only(9)["preis"], json::parse(R"({"$currency": "42.5000"})"));
  EXPECT_FALSE(only(9).contains("archiv"));
  EXPECT_EQ(only(10)["rabattsatz"], 10.5);
  EXPECT_EQ(only(11)["langbez"], "Standardzeiten");
  EXPECT_EQ(only(12)["hinweis"], "nur Rechteckformen");
  EXPECT_EQ(only(12)["zeittabelle"], json::parse(R"({"$kid": 2301})"));

  Outcome again = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(json::parse(again.out), results);
}

// One class's life through the generic services: insert, list (by supplier or class name where it
// has one), get, update, get again, delete, list again.
struct PriceCase {
  const char* name;
  int classnr;
  json bo;            // without "kid"
  json listRequest;   // what narrows the list, besides "classnr"
  std::string field;  // changed by the update
  json changed;
};

std::vector<PriceCase> PriceCases() {
  const json supplier = json::parse(R"({"$kid": 1001})");
  return {
      {"supplier settings", 12,
       json::parse(R"({"id_lieferant": {"$kid": 1001}, "preiszuschlag_maut": {"$currency": "2.0000"},
                       "preiszuschlag_energie": {"$currency": "0.0000"}, "aauswertung_glas": true,
                       "aauswertung_abstandshalter": false, "aauswertung_sekundaerdichtung": false,
                       "aauswertung_gasfuellung": false, "sprossen_mit_glasrabatt": false,
                       "mindestmass_je_sprosse": false, "sprossenmass_runden": false, "sprossen_auswertart": 1,
                       "sprossen_kalkbasis": 2, "trennzeichen": " "})"),
       {{"id_lieferant", supplier}}, "trennzeichen", "abcd "},
      {"price group", 6,
       json::parse(R"({"id_lieferant": {"$kid": 1001}, "kurzbez": "PG", "langbez": "Preise",
                       "preis": {"$currency": "3.5000"}})"),
       {{"id_lieferant", supplier}}, "langbez", "Preise neu"},
      {"discount group", 5,
       json::parse(R"({"id_lieferant": {"$kid": 1001}, "kurzbez": "RG", "langbez": "Rabatt", "rabattsatz": 2.5})"),
       {{"id_lieferant", supplier}}, "rabattsatz", 7.25},
      {"base price determination", 11,
       json::parse(R"({"id_lieferant": {"$kid": 1001}, "kurzbez": "GP", "langbez": "Grundpreis", "aktiv": true,
                       "rastersprung": 10, "groessenzuschlag_berechnung": 2})"),
       {{"id_lieferant", supplier}}, "rastersprung", 20},
      {"working-time filter", 25,
       json::parse(R"({"kurzbez": "ZF", "zeitfilter": 1, "fuellungstyp": 3, "materialart": 1, "fensterform": 1,
                       "montageart": 1, "filterwertvon": 1.0, "filterwertbis": 0.5,
                       "zeittabelle": {"$kid": 2301}, "fib": true, "stufenglas": false, "hinweis": "h"})"),
       json::object(), "hinweis", "neu"},
      {"working-time table", 23, json::parse(R"({"kurzbez": "ZT", "langbez": "Zeiten"})"), json::object(), "langbez",
       "Zeiten neu"},
      {"special permission", 32, json::parse(R"({"id_sondererlaubnis": {"$kid": 77}})"), json::object(),
       "id_sondererlaubnis", json::parse(R"({"$kid": 78})")},
      {"system setting", 34, json::parse(R"({"classname": "V_GlasSystemDaten", "key": "K1"})"),
       {{"classname", "V_GlasSystemDaten"}}, "key", "K2"},
  };
}

TEST_F(Host, EachPriceClassIsStoredListedGotUpdatedAndDeleted) {
  for (const PriceCase& c : PriceCases()) {
    SCOPED_TRACE(c.name);
    const json kid = {{"$kid", 9000 + c.classnr}};
    json bo = c.bo;
    bo["kid"] = kid;
    json updated = c.bo;
    updated[c.field] = c.changed;
    json list = c.listRequest;
    list["classnr"] = c.classnr;
    const json script = json::array({
        {{"service", 14}, {"request", {{"s_conname", "life.db"}, {"u_id", {{"$kid", 1}}}}}},
        {{"service", 17}, {"request", json::object()}},
        {{"service", 23}, {"request", {{"classnr", c.classnr}, {"bo", bo}}}},
        {{"service", 19}, {"request", list}},
        {{"service", 21}, {"request", {{"classnr", c.classnr}, {"kid", kid}}}},
        {{"service", 24}, {"request", {{"classnr", c.classnr}, {"kid", kid}, {"bo", updated}}}},
        {{"service", 21}, {"request", {{"classnr", c.classnr}, {"kid", kid}}}},
        {{"service", 25}, {"request", {{"classnr", c.classnr}, {"kid", kid}}}},
        {{"service", 19}, {"request", list}},
        {{"service", 15}, {"request", json::object()}},
    });
    WriteFile(folder / "life.json", script.dump());
    Outcome run = Orvan({"--app-path", App(), "run", "life.json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const json results = json::parse(run.out);
    ASSERT_NO_FATAL_FAILURE(ExpectEveryCallDone(results, {14, 17, 23, 19, 21, 24, 21, 25, 19, 15}, run.out));
    const auto data = [&](std::size_t i) { return results[i]["reply"]["service_data"]; };
    ASSERT_EQ(data(3)["liste"].size(), 1u) << run.out;
    EXPECT_EQ(data(3)["liste"][0]["bo"]["kid"], kid);
    for (const auto& [key, value] : c.bo.items()) EXPECT_EQ(data(4)["bo"][key], value) << key;
    EXPECT_EQ(data(6)["bo"][c.field], c.changed);
    EXPECT_EQ(data(8).value("liste", json::array()).size(), 0u) << run.out;
  }
}

// Bad input to the eight classes: each call answers "b_ret" false with its error, and nothing of it
// is stored; the program goes on with the next call.
TEST_F(Host, BadPriceInputIsRefusedAndNothingIsStored) {
  struct BadCase {
    const char* name;
    int classnr;
    json call;           // service and request
    const char* reason;  // in the errors; null: "b_ret" false alone
  };
  const json supplier = json::parse(R"({"$kid": 1001})");
  const auto insert = [](int classnr, const char* bo) {
    return json{{"service", 23}, {"request", {{"classnr", classnr}, {"bo", json::parse(bo)}}}};
  };
  const BadCase cases[] = {
      {"a separator of six characters", 12,
       insert(12, R"({"kid": {"$kid": 9101}, "id_lieferant": {"$kid": 1001}, "trennzeichen": "abcde ",
                      "preiszuschlag_maut": {"$currency": "0"}, "preiszuschlag_energie": {"$currency": "0"}})"),
       "\", longer than 5 characters"},
      {"a separator that is a number", 12, insert(12, R"({"kid": {"$kid": 9102}, "trennzeichen": 5})"),
       "\"trennzeichen\" is Int32, expected String"},
      {"a discount rate that is a text", 5,
       insert(5, R"({"kid": {"$kid": 9103}, "id_lieferant": {"$kid": 1001}, "kurzbez": "R", "langbez": "R",
                     "rabattsatz": "zehn"})"),
       "\"rabattsatz\" is String, expected Double"},
      {"a discount group of version 2", 5,
       insert(5, R"({"$version": 2, "kid": {"$kid": 9104}, "id_lieferant": {"$kid": 1001}, "kurzbez": "R",
                     "langbez": "R", "rabattsatz": 1.5})"),
       "VGlasBoRabattgruppe"},
      {"a filter without its note", 25,
       insert(25, R"({"kid": {"$kid": 9105}, "zeitfilter": 1, "fuellungstyp": 1, "materialart": 1, "fensterform": 1,
                      "montageart": 1, "filterwertvon": 0.0, "filterwertbis": 1.0, "zeittabelle": {"$kid": 1},
                      "fib": false, "stufenglas": false})"),
       "GZF_HINWEIS"},
      {"a setting kind longer than its column", 34,
       insert(34, R"({"kid": {"$kid": 9106}, "classname": "V_GlasTextWiderstandsklasse", "key": "K"})"),
       "GSY_CLASSNAME"},
      {"a setting kind that is no text", 34, insert(34, R"({"kid": {"$kid": 9107}, "classname": 34, "key": "K"})"),
       "\"classname\" is Int32, expected String"},
      {"a permission whose user is a text", 32,
       insert(32, R"({"kid": {"$kid": 9108}, "id_sondererlaubnis": "MUE"})"),
       "\"id_sondererlaubnis\" is String, expected Kid"},
      {"a discount group updated under a price group's kid", 5,
       {{"service", 24},
        {"request",
         {{"classnr", 5},
          {"kid", {{"$kid", 9601}}},
          {"bo", json::parse(R"({"id_lieferant": {"$kid": 1001}, "kurzbez": "R", "langbez": "R", "rabattsatz": 1.5})")}}}},
       nullptr},
      {"a class number without a class", 5, insert(18, R"({"kid": {"$kid": 9109}})"), nullptr},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.name);
    json list = {{"classnr", c.classnr}};
    if (c.classnr == 5 || c.classnr == 12) list["id_lieferant"] = supplier;
    const json script = json::array({
        {{"service", 14}, {"request", {{"s_conname", "bad.db"}, {"u_id", {{"$kid", 1}}}}}},
        {{"service", 17}, {"request", json::object()}},
        insert(2, R"({"kid": {"$kid": 1001}, "datengeber": "B", "kurzbez": "BAD", "langbez": "Bad"})"),
        insert(6, R"({"kid": {"$kid": 9601}, "id_lieferant": {"$kid": 1001}, "kurzbez": "P", "langbez": "P",
                      "preis": {"$currency": "1"}})"),
        c.call,
        {{"service", 19}, {"request", list}},
        {{"service", 15}, {"request", json::object()}},
    });
    std::error_code ignored;
    fs::remove(folder / "app" / "bad.db", ignored);
    WriteFile(folder / "bad.json", script.dump());
    Outcome run = Orvan({"--app-path", App(), "run", "bad.json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const json results = json::parse(run.out);
    ASSERT_EQ(results.size(), 7u) << run.out;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u}) EXPECT_EQ(results[i]["reply"]["service_data"]["b_ret"], true) << i;
    EXPECT_EQ(results[4]["reply"], json::parse(R"({"service_data": {"b_ret": false}})"));
    if (c.reason != nullptr) {
      std::string texts;
      for (const json& e : results[4]["errors"]) texts += e.value("text", "") + "\n";
      EXPECT_NE(texts.find(c.reason), std::string::npos) << results[4]["errors"].dump();
    }
    EXPECT_EQ(results[5]["reply"]["service_data"].value("liste", json::array()).size(), 0u) << run.out;
  }
}

// The form of one result, byte for byte, in both layouts.
TEST_F(Host, AResultIsWrittenInItsExactForm) {
  const std::string compact = Orvan({"call", "14"}).out;
  EXPECT_EQ(
      compact,
      "[\n"
      "{\"service\": 14, \"reply\": {\"service_data\":{\"b_ret\":false}}, \"errors\": [{\"kind\": \"key\", "
      "\"key\": \"APF_ERR_MISSING_XVALUE\", \"params\": [\"s_conname\"], \"text\": \"Der Wert \\\"s_conname\\\" fehlt "
      "oder hat den falschen Typ.\", \"detail\": false}]}\n"
      "]\n");
  const std::string pretty = Orvan({"--pretty", "call", "14"}).out;
  EXPECT_EQ(pretty,
            "[\n"
            "  {\n"
            "    \"service\": 14,\n"
            "    \"reply\": {\n"
            "      \"service_data\": {\n"
            "        \"b_ret\": false\n"
            "      }\n"
            "    },\n"
            "    \"errors\": [\n"
            "      {\"kind\": \"key\", \"key\": \"APF_ERR_MISSING_XVALUE\", \"params\": [\"s_conname\"], \"text\": "
            "\"Der Wert "
            "\\\"s_conname\\\" fehlt oder hat den falschen Typ.\", \"detail\": false}\n"
            "    ]\n"
            "  }\n"
            "]\n");
}

}  // namespace

namespace {

// The paged example: a supplier's glasses paged (the second page cut from the kept list), its
// products paged, the glasses searched and the search paged without its filter, the short names of
// the inner-pane glasses listed; everything deleted again, so a second run answers the same.
TEST_F(Host, PagedExamplePagesSearchesAndListsShortNames) {
  Outcome run = Orvan({"--app-path", App(), "run", std::string(ORVAN_EXAMPLES_DIR) + "/paged.json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  const std::vector<int> services = {14, 17, 23, 23, 23, 23, 23, 45, 45, 45, 46, 46, 27, 25, 25, 25, 25, 25, 15};
  ASSERT_NO_FATAL_FAILURE(ExpectEveryCallDone(results, services, run.out));
  const auto data = [&](std::size_t i) { return results[i]["reply"]["service_data"]; };
  const auto names = [&](std::size_t i) {
    std::vector<std::string> found;
    const json liste = data(i)["liste"];
    for (const json& entry : liste) found.push_back(entry["bo"]["kurzbez"]);
    return found;
  };
  struct Expected {
    std::size_t call;
    int anzahl, start, end;
    std::vector<std::string> names;
  };
  const std::vector<Expected> pages = {
      {7, 3, 0, 2, {"FLOAT4", "FLOAT6"}},
      {8, 3, 2, 3, {"WS4"}},
      {9, 1, 0, 1, {"ISO-24"}},
      {10, 1, 0, 1, {"FLOAT4"}},
      {11, 1, 0, 1, {"FLOAT4"}},
  };
  for (const Expected& page : pages) {
    SCOPED_TRACE(page.call);
    EXPECT_EQ(data(page.call)["anzahl"], page.anzahl);
    EXPECT_EQ(data(page.call)["startidx"], page.start);
    EXPECT_EQ(data(page.call)["endidx"], page.end);
    EXPECT_EQ(names(page.call), page.names);
    const json liste = data(page.call)["liste"];
    for (const json& entry : liste) EXPECT_FALSE(entry["bo"].contains("archiv"));
  }
  EXPECT_EQ(data(12)["liste"], json::parse(R"([{"bo": {"kurzbez": "FLOAT4", "kid": {"$kid": 2501}}},
                                                {"bo": {"kurzbez": "WS4", "kid": {"$kid": 2503}}}])"));

  Outcome again = Orvan({"--app-path", App(), "run", std::string(ORVAN_EXAMPLES_DIR) + "/paged.json"});
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(json::parse(again.out), results);
}

// The mappings example: each of the five mappings is stored, listed, got, one is updated, and all
// are deleted again; the texts with quotes and wildcards come back exactly.
TEST_F(Host, MappingsExampleStoresListsGetsUpdatesAndDeletesEachMapping) {
  Outcome run = Orvan({"--app-path", App(), "run", std::string(ORVAN_EXAMPLES_DIR) + "/mappings.json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  const std::vector<int> services = {14, 17, 23, 23, 23, 23, 23, 19, 19, 19, 19, 19, 21, 24, 21, 25, 25, 25, 25, 25, 15};
  ASSERT_NO_FATAL_FAILURE(ExpectEveryCallDone(results, services, run.out));
  const auto data = [&](std::size_t i) { return results[i]["reply"]["service_data"]; };
  // One row in each list, with the values it was given.
  const std::vector<std::pair<const char*, json>> listed = {
      {"randverbundprofil", 12}, {"randprofilfarbe", 3}, {"sprossennummer", 40},
      {"sonderglas", "O'Brien %_"}, {"hexcode", "610062006300"}};
  for (std::size_t i = 0; i < listed.size(); ++i) {
    SCOPED_TRACE(listed[i].first);
    const json list = data(7 + i)["liste"];
    ASSERT_EQ(list.size(), 1u) << run.out;
    EXPECT_EQ(list[0]["bo"][listed[i].first], listed[i].second);
    EXPECT_FALSE(list[0]["bo"].contains("archiv"));  // lists are written short
  }
  EXPECT_EQ(data(9)["liste"][0]["bo"]["id_sprossenfarbe_innen"], json::parse(R"({"$kid": null})"));
  const json sonderglas = data(12)["bo"];
  EXPECT_EQ(sonderglas["glaspreisliste"], "PL1");
  EXPECT_EQ(sonderglas["stdverwendung"], 2);
  EXPECT_EQ(sonderglas["glasdicke"], 6.0);
  EXPECT_EQ(data(14)["bo"]["id_abstandhalter"], json::parse(R"({"$kid": 7002})"));

  Outcome again = Orvan({"--app-path", App(), "run", std::string(ORVAN_EXAMPLES_DIR) + "/mappings.json"});
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(json::parse(again.out), results);
}

// Items a mapping refuses: an insert answers "b_ret" false with an error entry and stores nothing.
TEST_F(Host, MappingsRefuseMistypedValuesVersionsOutOfRangeAndOverLongCodes) {
  struct Case {
    const char* name;
    int classNr;
    const char* bo;
  };
  const Case cases[] = {
      {"a number as text", 28, R"({"kid": {"$kid": 1}, "randverbundprofil": "zwölf", "id_abstandhalter": {"$kid": 2}})"},
      {"a version above the spacer's", 28, R"({"$version": 3, "kid": {"$kid": 1}, "id_abstandhalter": {"$kid": 2}})"},
      {"a version above the colour's", 33, R"({"$version": 2, "kid": {"$kid": 1}, "id_profilfarbe": {"$kid": 2}})"},
      {"a flag as a number", 26,
       R"({"kid": {"$kid": 1}, "glaspreisliste": "PL", "standardglas": "a", "id_glasprodukt": {"$kid": 2},
           "glasprodukt_changed": 1})"},
      {"a code over its column", 27,
       R"({"kid": {"$kid": 1}, "glaspreisliste": "PL", "sonderglas": "123456789012345678901", "glas": {"$kid": 2},
           "glasdicke": {"$double": 4}})"},
      {"a standard use as a flag", 27,
       R"({"kid": {"$kid": 1}, "glaspreisliste": "PL", "sonderglas": "S", "glas": {"$kid": 2},
           "glasdicke": {"$double": 4}, "stdverwendung": true})"},
      {"a bar without its bar", 29, R"({"kid": {"$kid": 1}, "sprossennummer": 4})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string cls = std::to_string(c.classNr);
    const std::string script = R"([{"service": 14, "request": {"s_conname": "bad.db", "u_id": {"$kid": 1}}},
        {"service": 17, "request": {}},
        {"service": 23, "request": {"classnr": )" + cls + R"(, "bo": )" + c.bo + R"(}},
        {"service": 19, "request": {"classnr": )" + cls + R"(}},
        {"service": 15, "request": {}}])";
    WriteFile(folder / "bad.json", script);
    Outcome run = Orvan({"--app-path", App(), "run", (folder / "bad.json").string()});
    ASSERT_EQ(run.exit, 0) << run.err;
    const json results = json::parse(run.out);
    ASSERT_EQ(results.size(), 5u) << run.out;
    EXPECT_EQ(results[2]["reply"]["service_data"]["b_ret"], false) << run.out;
    EXPECT_FALSE(results[2]["errors"].empty()) << run.out;
    EXPECT_EQ(results[3]["reply"]["service_data"]["b_ret"], true) << run.out;
    EXPECT_EQ(results[3]["reply"]["service_data"]["liste"].size(), 0u) << run.out;
  }
}

// --- What the host says beside the library's answers --------------------------------------------

// The lines of a text.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

constexpr const char* kOpen = R"({"service": 14, "request": {"s_conname": "keys.db", "u_id": {"$kid": 1}}})";
constexpr const char* kRegister = R"({"service": 17})";
constexpr const char* kClose = R"({"service": 15})";

// A script of the calls, one a line, between opening a new database and closing it.
std::string OpenedScript(const std::vector<std::string>& calls) {
  std::string script = std::string("[\n") + kOpen + ",\n" + kRegister + ",\n";
  for (const std::string& call : calls) script += call + ",\n";
  return script + kClose + "\n]";
}

// An error key's entry holds the text of the shipped table beside the key and its parameters, with
// the placeholders filled; the text comes from the tables beside the library that is loaded, and a
// key without text has none.
TEST_F(Host, AnErrorKeyComesWithItsText) {
  WriteFile(folder / "open.json", R"([{"service": 14, "request": {"s_conname": "t.db"}}])");
  Outcome run = Orvan({"--app-path", App(), "run", "open.json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(json::parse(run.out)[0]["errors"],
            json::parse(R"([{"kind": "key", "key": "APF_ERR_MISSING_XVALUE", "params": ["u_id"],
                             "text": "Der Wert \"u_id\" fehlt oder hat den falschen Typ.", "detail": false}])"));

  // The same library loaded from another folder reads that folder's tables.
  fs::create_directories(folder / "lib" / "rsm");
  fs::create_symlink(fs::path(ORVAN_HOST_PROGRAM).parent_path() / "libOrvan32U.so", folder / "lib" / "libOrvan32U.so");
  const std::string lib = (folder / "lib" / "libOrvan32U.so").string();
  struct Case {
    const char* table;  // the German table's content; null: no table
    json entry;
  };
  const json bare = json::parse(R"({"kind": "key", "key": "APF_ERR_MISSING_XVALUE", "params": ["u_id"],
                                    "detail": false})");
  json filled = bare;
  filled["text"] = "u_id? 100% (%2)";
  const Case cases[] = {
      {"# a table of its own\nAPF_ERR_MISSING_XVALUE = %1? 100%% (%2)\n", filled},
      {"VALUE_TRUE = ja\n", bare},
      {"APF_ERR_MISSING_XVALUE text without an equals sign\n", bare},
      {nullptr, bare},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table != nullptr ? c.table : "no table");
    fs::remove(folder / "lib" / "rsm" / "StdGlas.de.txt");
    if (c.table != nullptr) WriteFile(folder / "lib" / "rsm" / "StdGlas.de.txt", c.table);
    Outcome own = Orvan({"--lib", lib, "--app-path", App(), "run", "open.json"});
    ASSERT_EQ(own.exit, 0) << own.err;
    EXPECT_EQ(json::parse(own.out)[0]["errors"], json::array({c.entry}));
  }
}

// Keys that the service or the class does not read are warned on standard error with their line
// and column (the values are dropped, so a typo stores null), and the calls run; --strict-keys
// refuses the script instead and nothing runs.
TEST_F(Host, KeysNobodyReadsAreWarnedOrRefused) {
  const std::string script = OpenedScript({
      R"({"service": 23, "request": {"classnr": 2, "bo": {"kid": {"$kid": 70}, "datengeber": "D", "kurzbez": "L",)"
      R"( "langbez": "Lieferant"}}})",
      "{\"service\": 23, \"request\": {\"classnr\": 9, \"bo\": {\"id_lieferant\": {\"$kid\": 70}, \"kurzbez\": "
      "\"AR\",\n"
      "  \"langbez\": \"Argon\", \"aktiv\": true, \"id_gasartbasis\": {\"$kid\": 5}, \"fuellgrad\": 90.0,\n"
      "  \"bestellcode\": \"B\", \"liferzeit\": 3, \"id_lieferand\": {\"$kid\": 70}}}}",
      R"({"service": 19, "request": {"classnr": 9, "clasname": "x", "uncached": true}})",
      R"({"service": 19, "request": {"classnr": 22, "uncached": true}})",
      "{\"service\": 4, \"request\": {\"u_id\": {\"$kid\": 9}, \"technik_rights\": [{\"service_data\": {\n"
      "  \"shortname\": \"A\", \"helplanguage\": \"de\", \"resource_usage\": {\"$int16\": 1}, \"modinfo_version\": 0,\n"
      "  \"access_rights\": {\"$blob\": \"\"}, \"acces_rights\": 1}}]}}",
  });
  WriteFile(folder / "keys.json", script);
  Outcome run = Orvan({"--app-path", App(), "run", "keys.json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);  // standard output holds the results alone
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[3]["reply"]["service_data"]["b_ret"], true) << "the calls run: " << run.out;
  const std::vector<std::string> expected = {
      R"(orvan: warning: keys.json: line 7, column 23: "bo" of class 9 (GasFuellung) has no key "liferzeit"; )"
      R"(did you mean "lieferzeit"?)",
      R"(orvan: warning: keys.json: line 7, column 39: "bo" of class 9 (GasFuellung) has no key "id_lieferand"; )"
      R"(did you mean "id_lieferant"?)",
      R"(orvan: warning: keys.json: line 8, column 43: service 19 does not read "clasname"; did you mean )"
      R"("classname"?)",
      R"(orvan: warning: keys.json: line 9, column 44: service 19 reads "uncached" only for the class numbers )"
      R"(2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20, 24, 30, 31, not for 22)",
      R"(orvan: warning: keys.json: line 12, column 35: "technik_rights[].service_data" has no value )"
      R"("acces_rights"; did you mean "access_rights"?)",
  };
  EXPECT_EQ(Lines(run.err), expected);
  // The strict run starts without the database the first run made.
  fs::remove(folder / "app" / "keys.db");
  fs::remove(folder / "app" / "keys.db-wal");
  fs::remove(folder / "app" / "keys.db-shm");

  Outcome strict = Orvan({"--strict-keys", "--app-path", App(), "run", "keys.json"});
  EXPECT_EQ(strict.exit, 2);
  EXPECT_EQ(strict.out, "");
  std::vector<std::string> refused = expected;
  for (std::string& line : refused) line.replace(0, std::string("orvan: warning: ").size(), "orvan: ");
  refused.push_back("orvan: refused (--strict-keys): 5 problems in the input; nothing ran");
  EXPECT_EQ(Lines(strict.err), refused);
  EXPECT_FALSE(fs::exists(folder / "app" / "keys.db")) << "nothing ran";

  // Many lines: the first hundred are shown, the others counted.
  std::string many = R"([{"service": 16, "request": {)";
  for (int i = 0; i < 150; ++i) many += (i > 0 ? ", \"k" : "\"k") + std::to_string(i) + "\": 1";
  WriteFile(folder / "many.json", many + "}}]");
  const std::vector<std::string> shown = Lines(Orvan({"--app-path", App(), "run", "many.json"}).err);
  ASSERT_EQ(shown.size(), 101u);
  EXPECT_EQ(shown[99], "orvan: warning: many.json: line 1, column 1010: service 16 does not read \"k99\"");
  EXPECT_EQ(shown[100], "orvan: 50 further lines like these not shown");
  const std::vector<std::string> refusedMany =
      Lines(Orvan({"--strict-keys", "--app-path", App(), "run", "many.json"}).err);
  ASSERT_EQ(refusedMany.size(), 102u);
  EXPECT_EQ(refusedMany[100], "orvan: 50 further lines like these not shown");
  EXPECT_EQ(refusedMany[101], "orvan: refused (--strict-keys): 150 problems in the input; nothing ran");

  // A script whose keys are all read passes the strict check and runs.
  WriteFile(folder / "clean.json", OpenedScript({R"({"service": 19, "request": {"classnr": 9, "uncached": true}})"}));
  Outcome clean = Orvan({"--strict-keys", "--app-path", App(), "run", "clean.json"});
  EXPECT_EQ(clean.exit, 0) << clean.err;
  EXPECT_EQ(clean.err, "");
}

// An insert's "bo" that lacks keys its class needs is reported with every one of them, before the
// database refuses the first; a "bo" with exactly the needed keys is stored. Each needed key left
// out alone is named alone, and the database refuses the object then.
TEST_F(Host, EveryKeyAnInsertLacksIsNamed) {
  struct Case {
    int classNr;
    std::vector<std::pair<std::string, std::string>> needed;  // key and its JSON value
  };
  const Case cases[] = {
      {2, {{"datengeber", "\"D\""}, {"kurzbez", "\"L\""}, {"langbez", "\"Lieferant\""}}},
      {9,
       {{"id_lieferant", R"({"$kid": 70})"},
        {"kurzbez", "\"AR\""},
        {"langbez", "\"Argon\""},
        {"aktiv", "true"},
        {"id_gasartbasis", R"({"$kid": 5})"},
        {"fuellgrad", "90.0"},
        {"bestellcode", "\"B\""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.classNr);
    auto insert = [&](std::size_t leftOut) {
      std::string bo;
      for (std::size_t i = 0; i < c.needed.size(); ++i) {
        if (i == leftOut) continue;
        bo += (bo.empty() ? "" : ", ") + ("\"" + c.needed[i].first + "\": " + c.needed[i].second);
      }
      return R"({"service": 23, "request": {"classnr": )" + std::to_string(c.classNr) + R"(, "bo": {)" + bo + "}}}";
    };
    const std::string cls = "class " + std::to_string(c.classNr);
    // Only the first needed key given: all the others are named at once.
    std::string onlyFirst = R"({"service": 23, "request": {"classnr": )" + std::to_string(c.classNr) + R"(, "bo": {")" +
                            c.needed[0].first + "\": " + c.needed[0].second + "}}}";
    std::vector<std::string> calls = {insert(c.needed.size()), onlyFirst};
    for (std::size_t i = 0; i < c.needed.size(); ++i) calls.push_back(insert(i));
    WriteFile(folder / "insert.json", OpenedScript(calls));
    fs::remove(folder / "app" / "keys.db");
    Outcome run = Orvan({"--app-path", App(), "run", "insert.json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const json results = json::parse(run.out);
    ASSERT_EQ(results.size(), calls.size() + 3);
    EXPECT_EQ(results[2]["reply"]["service_data"]["b_ret"], true) << run.out;
    const std::vector<std::string> lines = Lines(run.err);
    ASSERT_EQ(lines.size(), c.needed.size() + 1) << run.err;
    std::string rest;
    for (std::size_t i = 1; i < c.needed.size(); ++i) rest += (i > 1 ? ", \"" : "\"") + c.needed[i].first + "\"";
    EXPECT_NE(lines[0].find("insert.json: line 5, column "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("an insert of " + cls), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(" needs " + rest + ", which \"bo\" lacks"), std::string::npos) << lines[0];
    for (std::size_t i = 0; i < c.needed.size(); ++i) {
      SCOPED_TRACE(c.needed[i].first);
      EXPECT_NE(lines[i + 1].find(" needs \"" + c.needed[i].first + "\", which"), std::string::npos) << lines[i + 1];
      EXPECT_EQ(results[4 + i]["reply"]["service_data"]["b_ret"], false) << "the database refuses it too";
    }
  }
}

// A service number outside 1 to 61 is refused before anything runs, with the call's position.
TEST_F(Host, AServiceNumberOutsideTheTableIsRefused) {
  for (const char* number : {"0", "62", "-1", "1000"}) {
    SCOPED_TRACE(number);
    WriteFile(folder / "calls.json", std::string("[") + kOpen + ",\n  {\"service\": " + number + "}]");
    Outcome run = Orvan({"--app-path", App(), "run", "calls.json"});
    EXPECT_EQ(run.exit, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, std::string("orvan: calls.json: line 2, column 3: service ") + number +
                           " does not exist: the services are numbered 1 to 61\n");
    EXPECT_FALSE(fs::exists(folder / "app" / "keys.db")) << "nothing ran";
    Outcome call = Orvan({"call", number});
    EXPECT_EQ(call.exit, 2);
    EXPECT_EQ(call.err,
              std::string("orvan: service ") + number + " does not exist: the services are numbered 1 to 61\n");
  }
}

// Without --app-path the application directory is the current folder: service 14 opens the file
// there, and the user lock file lies there too.
TEST_F(Host, TheApplicationFolderIsTheCurrentOneByDefault) {
  WriteFile(folder / "here.json", R"([{"service": 14, "request": {"s_conname": "here.db", "u_id": {"$kid": 1}}},
    {"service": 17},
    {"service": 4, "request": {"u_id": {"$kid": 1}, "technik_rights": [{"service_data": {"shortname": "A",
      "helplanguage": "de", "resource_usage": {"$int16": 1}, "modinfo_version": 0, "access_rights": {"$blob": ""}}}]}},
    {"service": 8, "request": {"s_conname": "here.db", "u_id": {"$kid": 1}}},
    {"service": 9, "request": {"s_conname": "here.db", "u_id": {"$kid": 1}}},
    {"service": 15}])");
  Outcome run = Orvan({"run", "here.json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  ASSERT_NO_FATAL_FAILURE(ExpectEveryCallDone(json::parse(run.out), {14, 17, 4, 8, 9, 15}, run.out));
  EXPECT_TRUE(fs::exists(folder / "here.db"));
  EXPECT_TRUE(fs::exists(folder / "UserLck_STDGLAS"));
  const std::string help = Orvan({"--help"}).out;
  EXPECT_NE(help.find("default: the current folder"), std::string::npos) << help;
}

// --fail-on-false makes the exit status 3 when any call answered "b_ret" false; the output is the
// same; without the option, or when every call answered true, the status is 0.
TEST_F(Host, TheExitStatusCanTellAFalseAnswer) {
  WriteFile(folder / "false.json", OpenedScript({R"({"service": 21, "request": {"classnr": 9, "kid": {"$kid": 4}}})"}));
  WriteFile(folder / "true.json", OpenedScript({R"({"service": 16})"}));
  Outcome plain = Orvan({"--app-path", App(), "run", "false.json"});
  EXPECT_EQ(plain.exit, 0) << plain.err;
  Outcome failing = Orvan({"--fail-on-false", "--app-path", App(), "run", "false.json"});
  EXPECT_EQ(failing.exit, 3) << failing.err;
  EXPECT_EQ(failing.out, plain.out);
  EXPECT_EQ(json::parse(failing.out)[2]["reply"]["service_data"]["b_ret"], false);
  Outcome passing = Orvan({"--fail-on-false", "--app-path", App(), "run", "true.json"});
  EXPECT_EQ(passing.exit, 0) << passing.err;
  const std::string help = Orvan({"--help"}).out;
  EXPECT_NE(help.find("--fail-on-false"), std::string::npos) << help;
  EXPECT_NE(help.find("--strict-keys"), std::string::npos) << help;
}

// A call that answered "b_ret" false without an error because of what it was sent is followed by
// a warning naming the cause; the library's reply stays as it is.
TEST_F(Host, AFalseAnswerWithoutAnErrorIsExplained) {
  struct Case {
    const char* call;
    const char* cause;
  };
  const Case cases[] = {
      {R"({"service": 19, "request": {"classnr": 99}})",
       "class number 99 is not one that service 19 takes (2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, "
       "20, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34; docs/classes.md)"},
      {R"({"service": 26, "request": {"classnr": 2, "bo": {}}})", "class number 2 is not one that service 26 takes"},
      {R"({"service": 23, "request": {"classnr": 9}})", "the request has no \"bo\" item, which the service needs"},
      {R"({"service": 25, "request": {"classnr": 9, "kid": {"$kid": 4711}}})",
       "no stored object of class 9 (GasFuellung) has the kid 4711"},
      {R"({"service": 24, "request": {"classnr": 9, "kid": {"$kid": 4711}, "bo": {"kid": {"$kid": 12}}}})",
       "the \"kid\" in \"bo\" (12) is not the request's \"kid\" (4711)"},
      {R"({"service": 21, "request": {"classnr": 9, "kurzbez": "NONE"}})",
       "no stored object of class 9 (GasFuellung) has the short name \"NONE\""},
      {R"({"service": 2, "request": {"u_id": {"$kid": 77}}})", "no user has the kid 77"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.call);
    WriteFile(folder / "false.json", OpenedScript({c.call}));
    fs::remove(folder / "app" / "keys.db");
    Outcome run = Orvan({"--app-path", App(), "run", "false.json"});
    ASSERT_EQ(run.exit, 0) << run.err;
    const json results = json::parse(run.out);
    EXPECT_EQ(results[2]["reply"], json::parse(R"({"service_data": {"b_ret": false}})"));
    EXPECT_EQ(results[2]["errors"], json::array());
    const std::string service = json::parse(c.call)["service"].dump();
    EXPECT_NE(run.err.find("orvan: warning: false.json: line 4, column 1: service " + service +
                           " answered \"b_ret\" false: " + c.cause),
              std::string::npos)
        << run.err;
  }
}

// The check-up example: a rule and a layout stored with archives made from their readable form, then
// service 30 on a description without and with "extern" (the external list after the first in one
// "prresult"), and without "prkid".
TEST_F(Host, CheckUpExampleChecksADescriptionAgainstItsRule) {
  const std::string script = std::string(ORVAN_EXAMPLES_DIR) + "/checkup.json";
  Outcome run = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.err, "");  // every key of the calls is one their services read
  const json results = json::parse(run.out);
  const std::vector<int> services = {14, 17, 23, 23, 23, 30, 30, 30, 15};
  ASSERT_EQ(results.size(), services.size()) << run.out;
  for (std::size_t i = 0; i < services.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i]["service"], services[i]);
    if (i != 7) {
      EXPECT_EQ(results[i]["errors"], json::array());
    }
  }
  const json note = json::parse(R"({"entry": {"$version": 1, "kind": "note", "text": "Der Psi-Wert liegt ueber 0,05.",
      "code": 0}})");
  const json hint = json::parse(R"({"entry": {"$version": 1, "kind": "hint",
      "text": "Die aeussere Scheibe ist dicker als 8 mm.", "code": 0}})");
  const json error = json::parse(R"({"entry": {"$version": 1, "kind": "error", "text": "Ohne Gasfuellung.", "code": 1,
      "messages": [{"message": {"kind": "text", "text": "Ohne Gasfuellung.", "code": 1, "detail": false}}]}})");
  const json external = json::parse(R"({"entry": {"$version": 1, "kind": "error",
      "text": "Die Struktur liegt zum Scheibenzwischenraum.", "code": 2, "messages": [{"message": {"kind": "text",
      "text": "Die Struktur liegt zum Scheibenzwischenraum.", "code": 2, "detail": false}}]}})");
  EXPECT_EQ(results[5]["reply"], json({{"service_data", {{"prresult", {note, hint, error}}, {"b_ret", true}}}}));
  EXPECT_EQ(results[6]["reply"],
            json({{"service_data", {{"prresult", {note, hint, error, external}}, {"b_ret", true}}}}));
  EXPECT_EQ(results[7]["reply"], json::parse(R"({"service_data": {"b_ret": false}})"));
  ASSERT_EQ(results[7]["errors"].size(), 1u);
  EXPECT_EQ(results[7]["errors"][0]["key"], "APF_ERR_MISSING_XVALUE");
  EXPECT_EQ(results[7]["errors"][0]["params"], json::array({"prkid"}));
}

// The script's results are the calls of the services in order, each without errors, and every call
// of a service outside `controllers` answers "b_ret" true.
void ExpectCallsAnswered(const json& results, const std::vector<int>& services, const std::vector<int>& controllers) {
  ASSERT_EQ(results.size(), services.size()) << results.dump();
  for (std::size_t i = 0; i < services.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i]["service"], services[i]);
    EXPECT_EQ(results[i]["errors"], json::array());
    if (std::find(controllers.begin(), controllers.end(), services[i]) == controllers.end()) {
      EXPECT_EQ(results[i]["reply"]["service_data"]["b_ret"], true);
    }
  }
}

// The tree example: the user's supplier settings hold a product-group tree; service 34 answers it in
// each mode with the standard products where the mode puts them (never the inactive one), mode "1"
// the products of the group a node's path names; service 43 a found, an inactive and an unknown
// standard product; a second run answers the same.
TEST_F(Host, TreeExampleAnswersEachMode) {
  const std::string script = std::string(ORVAN_EXAMPLES_DIR) + "/tree.json";
  Outcome run = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  std::vector<int> services = {14, 17};
  services.insert(services.end(), 8, 23);
  services.insert(services.end(), {34, 34, 34, 34, 34, 34, 43, 43, 43});
  services.insert(services.end(), 8, 25);
  services.push_back(15);
  ExpectCallsAnswered(results, services, {34, 43});
  if (HasFatalFailure()) return;
  const json std = json::parse(
      R"({"produkt": {"stdpdkey": "STD", "stdpdbez": "Standard-Isolierglas", "likey": "GLASCO", "pdkey": "ISO-WS"}})");
  const json ws2 = json::parse(
      R"({"produkt": {"stdpdkey": "WS-2", "stdpdbez": "Waermeschutz zweifach", "likey": "GLASCO", "pdkey": "ISO-WS"}})");
  const json ss1 = json::parse(
      R"({"produkt": {"stdpdkey": "SS-1", "stdpdbez": "Schallschutz", "likey": "GLASCO", "pdkey": "ISO-SS"}})");
  // The tree, with the product lists of the root, of "Zweifach" and of "Schallschutz" as given.
  const auto tree = [](const json& root, const json& zweifach, const json& schall) {
    const auto node = [](const char* bez, const char* path, const json& produkte, const json& childs) {
      json n = {{"bez", bez}, {"path", path}};
      if (!produkte.empty()) n["produktliste"] = produkte;
      if (!childs.empty()) n["treeliste"] = childs;
      return json{{"node", n}};
    };
    const json none = json::array();
    const json waerme = node("Waermeschutz", "Glasliste\\11",
                             none, json::array({node("Zweifach", "Glasliste\\11\\12", zweifach, none),
                                                 node("Dreifach", "Glasliste\\11\\13", none, none)}));
    return json{{"service_data",
                 {{"treeliste", json::array({node("Standardprodukte", "Glasliste", root,
                                                 json::array({waerme, node("Schallschutz", "Glasliste\\14", schall, none)}))})},
                  {"valid", true},
                  {"return", true}}}};
  };
  const json none = json::array();
  EXPECT_EQ(results[10]["reply"], tree(none, none, none));
  EXPECT_EQ(results[11]["reply"], tree(json::array({std}), none, none));
  EXPECT_EQ(results[12]["reply"], tree(json::array({std}), json::array({ws2}), json::array({ss1})));
  const auto list = [](const json& produkt) {
    return json{{"service_data", {{"produktliste", json::array({produkt})}, {"valid", true}, {"return", true}}}};
  };
  EXPECT_EQ(results[13]["reply"], list(ws2));
  EXPECT_EQ(results[14]["reply"], list(std));
  EXPECT_EQ(results[15]["reply"], json::parse(R"({"service_data": {"return": false}})"));
  EXPECT_EQ(results[16]["reply"], json::parse(R"({"service_data": {"likey": "GLASCO", "pdkey": "ISO-WS",
      "pdbez": "Isolierglas Waermeschutz", "stdpdkey": "WS-2", "stdpdbez": "Waermeschutz zweifach",
      "with_error": false, "valid": true, "return": true}})"));
  const json& inactive = results[17]["reply"]["service_data"];
  EXPECT_EQ(inactive["pdkey"], "ISO-SS");
  EXPECT_EQ(inactive["with_error"], true);
  EXPECT_EQ(inactive["errorlog"][0]["entry"]["messages"][0]["message"]["key"], "GLAS_MSG_EXISTS_STDPRODUKT_NOTACTIVE");
  EXPECT_EQ(inactive["valid"], true);
  const json& unknown = results[18]["reply"]["service_data"];
  EXPECT_EQ(unknown["errorlog"][0]["entry"]["messages"][0]["message"]["key"], "GLAS_MSG_EXISTS_STDPRODUKT_NOTFOUND");
  EXPECT_EQ(unknown["errorlog"][0]["entry"]["messages"][0]["message"]["param"], "UNBEKANNT");
  EXPECT_EQ(unknown["valid"], false);
  EXPECT_EQ(unknown["return"], true);
  Outcome again = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(json::parse(again.out), results);
}

// The laminate example: a supplier's laminated glasses built from another supplier's glasses and
// interlayers; service 58 answers one message per repair, from the last layer to the first; the
// glasses read back hold other archives than the script stored; a second correction finds nothing.
TEST_F(Host, LaminateCorrectionExampleRepairsEveryLayer) {
  const std::string script = std::string(ORVAN_EXAMPLES_DIR) + "/laminate_correction.json";
  Outcome run = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  std::vector<int> services = {14, 17};
  services.insert(services.end(), 12, 23);
  services.insert(services.end(), {58, 21, 21, 58});
  services.insert(services.end(), 12, 25);
  services.push_back(15);
  ExpectCallsAnswered(results, services, {58});
  if (HasFatalFailure()) return;
  const auto message = [](const char* glas, double dicke, const char* text) {
    return json{{"gvm_glas_verbundaufbau_meldung",
                 {{"lieferant_kurzbez", "GLASCO"}, {"gvm_glas_key", glas}, {"gvm_glas_dicke", dicke},
                  {"gvm_glas_meldung", text}}}};
  };
  const json corrected = {
      {"service_data",
       {{"glas_verbundaufbau_meldung_liste",
         json::array(
             {message("VSG-44.2", 8.76, "Das Schichtglas \"FLOAT-5\" wurde durch das gleichnamige Glas des Lieferanten ersetzt."),
              message("VSG-44.2", 8.76,
                      "Das Glas \"FLOAT-5\" des Lieferanten gibt es nicht in 4.00 mm: die Schicht erhaelt seine Dicke "
                      "5.00 mm."),
              message("VSG-44.2", 8.76,
                      "Die Zwischenschicht \"PVB-0.76\" wurde durch die gleichnamige Zwischenschicht des Lieferanten "
                      "ersetzt."),
              message("VSG-44.2", 8.76, "Das Schichtglas \"FLOAT-4\" wurde durch das gleichnamige Glas des Lieferanten ersetzt."),
              message("VSG-33.1", 7.76, "Der Lieferant hat kein Glas \"FLOAT-6\": die Schicht wurde entfernt.")})},
        {"with_error", false},
        {"valid", true},
        {"return", true}}}};
  EXPECT_EQ(results[14]["reply"], corrected);
  const json stored = json::parse(ReadAll(script));
  EXPECT_NE(results[15]["reply"]["service_data"]["bo"]["archiv"], stored[12]["request"]["bo"]["archiv"]);
  EXPECT_NE(results[16]["reply"]["service_data"]["bo"]["archiv"], stored[13]["request"]["bo"]["archiv"]);
  EXPECT_EQ(results[17]["reply"], json::parse(R"({"service_data": {"glas_verbundaufbau_meldung_liste": [],
      "with_error": false, "valid": true, "return": true}})"));
}

// The glazing-bar example: service 48 answers the bar request as "sprosse", which the script passes
// unchanged to service 49; 49 and 47 answer the same completed bar (GOLD, two colours, thicknesses and
// order codes per cavity, texts in two languages), 50 maps the host's bar and colour numbers and 44
// names the system keys; a second run answers the same. The example writes its archives in the
// readable form, which `orvan-blob script` turns into blobs for the host.
TEST_F(Host, GlazingBarsExampleCompletesPreparesMapsAndNamesABar) {
  const std::string readable = std::string(ORVAN_EXAMPLES_DIR) + "/glazing_bars.json";
  const std::string script = (folder / "glazing_bars.json").string();
  ASSERT_EQ(std::system((Quote(ORVAN_BLOB_PROGRAM) + " script " + Quote(readable) + " >" + Quote(script)).c_str()), 0);
  ASSERT_EQ(ReadAll(script).find("weiteredaten"), std::string::npos);
  Outcome run = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(run.exit, 0) << run.err;
  const json results = json::parse(run.out);
  std::vector<int> services = {14, 17};
  services.insert(services.end(), 8, 23);
  services.insert(services.end(), {48, 49, 47, 50, 44});
  services.insert(services.end(), 8, 25);
  services.push_back(15);
  ASSERT_EQ(results.size(), services.size()) << run.out;
  for (std::size_t i = 0; i < services.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i]["service"], services[i]);
    EXPECT_EQ(results[i]["errors"], json::array());
  }
  const auto data = [&](std::size_t i) { return results[i]["reply"]["service_data"]; };
  // 48's "sprosse" is the item the script hands to 49 (its doubles written as plain numbers).
  std::ifstream file(readable);
  json request = json::parse(file)[11]["request"]["sprosse"];
  for (auto& [key, value] : request.items()) {
    if (value.is_object() && value.contains("$double")) value = value["$double"];
  }
  EXPECT_EQ(data(10)["sprosse"], request);
  EXPECT_EQ(data(10)["valid"], true);
  const json sprosse = json::parse(R"({"likey": "FIXGLAS", "sprkey": "WS18", "sprbez": "Wiener Sprosse 18",
      "sprtext": "Sprosse 18 mm", "sprtext2": "bar 18 mm", "sprfarbekey": "GOLD", "sprfarbebez": "Gold",
      "sys_sprkey": "SP18", "sys_sprbreite": 18.0, "sys_sprfarbekey": "GOLD", "sys_sprlagekey": "MITTE",
      "sprlagebez": "Mitte", "sprlagetext": "Lage Mitte", "sprlagetext2": "middle", "sprdickeszr1": 10.0,
      "sprbestell1": "", "sprdickeszr2": 8.0, "sprbestell2": "S8-GO", "sprresultflag": 4, "sprbemerkung": "Pos. 1",
      "sprossenfarbe_changed": false, "sprossenfarbe_aus_einzelfabren": false, "sprfarbetext": "gold",
      "sprfarbetext2": "gold", "sprossenfarben": [
          {"sprossefarbe": {"sprossefarbe_rgbrot": 192, "sprossefarbe_rgbgruen": 160, "sprossefarbe_rgbblau": 0,
                            "sprossefarbe_ral": "1036"}},
          {"sprossefarbe": {"sprossefarbe_rgbrot": 240, "sprossefarbe_rgbgruen": 240, "sprossefarbe_rgbblau": 240,
                            "sprossefarbe_ral": "9016"}}]})");
  for (std::size_t i : {11u, 12u}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(data(i)["sprosse"], sprosse);
    EXPECT_EQ(data(i)["valid"], true);
    EXPECT_EQ(data(i)["with_error"], false);
  }
  EXPECT_EQ(data(13)["sprosse"], json::parse(R"({"sys_sprkey": "SP18", "sys_sprbreite": 18.0,
      "sys_sprfarbekey": "GOLD", "sys_sprfarbeinnen": "WEISS", "sys_sprfarbeaussen": "GOLD"})"));
  EXPECT_EQ(data(14)["sprosse"], json::parse(R"({"sys_sprkey": "SP18", "sys_sprbez": "Sprosse 18 mm",
      "sys_sprbreite": 18.0, "sys_sprfarbekey": "GOLD", "sys_sprfarbebez": "Gold", "sys_sprlagekey": "MITTE",
      "sys_sprlagebez": "Mitte"})"));
  Outcome again = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(again.exit, 0) << again.err;
  EXPECT_EQ(json::parse(again.out), results);
}

// The product-data example: a construction's round trip on stored master data. Service 38 completes
// a request that breaks its product's width with the follow-up product; the answered request goes
// back unchanged into 31 and 36 (the script holds it as 38 answers it); a second 36 asks for the
// edge-seal default. Without "rqp_setrandvbvorgabe" service 36 leaves the reader's missing-value
// error in the call's errors, not in "errorlog".
TEST_F(Host, ProductDataExampleRunsTheConstructionsRoundTrip) {
  const std::string script = std::string(ORVAN_EXAMPLES_DIR) + "/product_data.json";
  Outcome run = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const json results = json::parse(run.out);
  std::vector<int> services = {14, 17};
  services.insert(services.end(), 13, 23);
  services.insert(services.end(), {38, 31, 36, 36, 15});
  ASSERT_EQ(results.size(), services.size()) << run.out;
  for (std::size_t i = 0; i < services.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i]["service"], services[i]);
    if (i != 17) {
      EXPECT_EQ(results[i]["errors"], json::array());
    }
    if (services[i] == 14 || services[i] == 17 || services[i] == 23 || services[i] == 15) {
      EXPECT_EQ(results[i]["reply"]["service_data"]["b_ret"], true);
    }
  }
  const json& completed = results[15]["reply"]["service_data"];
  const auto ordered = nlohmann::ordered_json::parse(run.out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : ordered[15]["reply"]["service_data"].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"requestprodukt", "with_error", "valid", "return"}));
  EXPECT_EQ(completed["valid"], true);
  EXPECT_EQ(completed["requestprodukt"]["rqp_folgeprodukt"], true);
  EXPECT_EQ(completed["requestprodukt"]["rqp_serviceprodukt"]["arbeitsprodukt"]["kurzbez"], "ISO-GROSS");
  // The request goes on exactly as 38 answered it.
  std::ifstream in(script);
  const json calls = json::parse(in);
  for (std::size_t i : {16u, 17u}) {
    EXPECT_EQ(calls[i]["request"]["requestprodukt"], completed["requestprodukt"]);
  }
  EXPECT_EQ(results[16]["reply"], json::parse(R"({"service_data": {"fpdaten": false, "with_error": false,
      "valid": true, "return": true}})"));
  const json& daten = results[17]["reply"]["service_data"];
  EXPECT_EQ(daten["produkt"]["pdkey"], "ISO-GROSS");
  EXPECT_EQ(daten["valid"], true);
  EXPECT_EQ(daten["with_error"], false);
  ASSERT_EQ(results[17]["errors"].size(), 1u);
  EXPECT_EQ(results[17]["errors"][0]["key"], "APF_ERR_MISSING_XVALUE");
  EXPECT_EQ(results[17]["errors"][0]["params"], json::array({"rqp_setrandvbvorgabe"}));
  const json& vorgabe = results[18]["reply"]["service_data"];
  keys.clear();
  for (const auto& [key, value] : ordered[18]["reply"]["service_data"].items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"produkt", "avardetail", "avarresult", "randvar", "with_error", "valid",
                                            "return"}));
  EXPECT_EQ(vorgabe["avardetail"], 2);
  EXPECT_EQ(vorgabe["avarresult"], 1);
  EXPECT_EQ(vorgabe["randvar"], json::parse(R"({"avarkey": "ALU", "afarbkey": "WEISS", "druckvarflag": false})"));
}

// The product-mapping example: the master data and the host's numbers and codes stored, then
// service 42 with the standard glass alone, with a special glass, edge seal and cavity width, with
// the mapping's replacements, without a price list, with a special glass refused and one placed at a
// position its glass does not allow, and without a standard-glass code.
TEST_F(Host, ProductMappingExampleMapsStandardGlassesWithAndWithoutReplacements) {
  Outcome run = Orvan({"--app-path", App(), "run", std::string(ORVAN_EXAMPLES_DIR) + "/product_mapping.json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const json results = json::parse(run.out);
  ASSERT_EQ(results.size(), 25u) << run.out;
  for (std::size_t i = 2; i < 17; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i]["reply"]["service_data"]["b_ret"], true) << run.out;
  }
  const auto data = [&](std::size_t i) { return results[i]["reply"]["service_data"]; };
  const auto pane = [&](std::size_t i, std::size_t n) { return data(i)["produkt"]["scheibenaufbau"][n]; };
  const auto keys = [&](std::size_t i) {
    const json reply = data(i);
    std::vector<std::string> k;
    for (auto it = reply.begin(); it != reply.end(); ++it) k.push_back(it.key());
    return k;
  };
  // The names of a reply (the JSON form sorts them; their order is the controller tests' matter).
  using Keys = std::vector<std::string>;
  const auto sorted = [](Keys k) {
    std::sort(k.begin(), k.end());
    return k;
  };

  // The standard glass alone: the stored product.
  EXPECT_EQ(keys(17), sorted({"produkt", "with_error", "valid", "return"}));
  EXPECT_EQ(data(17)["valid"], true);
  EXPECT_EQ(data(17)["produkt"]["pdkey"], "ISO 4-16-4");
  EXPECT_EQ(data(17)["produkt"]["sch_changed"], false);
  EXPECT_EQ(pane(17, 0)["scheibe"]["sckey"], "FLOAT");

  // The special glass outside, the spacer in white, the cavity of 15 mm taken as 16 mm.
  EXPECT_EQ(keys(18), sorted({"produkt", "with_error", "errorlog", "valid", "return"}));
  EXPECT_EQ(data(18)["valid"], true);
  EXPECT_EQ(data(18)["produkt"]["sch_changed"], true);
  EXPECT_EQ(data(18)["produkt"]["rv_changed"], true);
  EXPECT_EQ(pane(18, 0)["scheibe"]["sckey"], "ORN");
  EXPECT_EQ(pane(18, 0)["scheibe"]["scdicke"], 8.0);
  EXPECT_EQ(pane(18, 1)["szr"]["szdicke"], 16.0);
  EXPECT_EQ(data(18)["produkt"]["randverbund"]["afkey"], "weiss");
  ASSERT_EQ(data(18)["errorlog"].size(), 1u);
  EXPECT_EQ(data(18)["errorlog"][0]["entry"]["text"],
            "GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_CHANGED(AH 16, 15.0, 16.0)");

  // The replacements: glasses, gas, widths, turned flag, properties and technical values.
  EXPECT_EQ(data(19)["valid"], true);
  EXPECT_EQ(data(19)["with_error"], false);
  EXPECT_EQ(pane(19, 0)["scheibe"]["sckey"], "ORN");
  EXPECT_EQ(pane(19, 0)["scheibe"]["gedreht"], true);
  EXPECT_EQ(pane(19, 1)["szr"]["szgaskey"], "KRYPTON");
  EXPECT_EQ(pane(19, 1)["szr"]["szdicke"], 14.0);
  EXPECT_EQ(pane(19, 2)["scheibe"]["scdicke"], 6.0);
  EXPECT_EQ(data(19)["produkt"]["eigenschaften"]["schall"], true);
  EXPECT_EQ(data(19)["produkt"]["technischewerte"]["tecw_ug"], 1.0);

  // No price list: the error reply, the missing key in the call's errors.
  EXPECT_EQ(keys(20), sorted({"with_error", "errorlog", "valid", "return"}));
  EXPECT_EQ(data(20)["valid"], false);
  EXPECT_EQ(data(20)["return"], true);
  EXPECT_EQ(data(20)["errorlog"][0]["entry"]["text"], "GLAS_MSG_MAPPING_STANDARDGLAS_NOPARAMETER(, 4-16-4)");
  EXPECT_EQ(results[20]["errors"][0]["key"], "APF_ERR_MISSING_XVALUE");
  EXPECT_EQ(results[20]["errors"][0]["params"], json::array({"gpl"}));

  // A special glass the price list does not know: no description, "valid" false, the message with
  // price list and code.
  EXPECT_EQ(keys(21), sorted({"with_error", "errorlog", "valid", "return"}));
  EXPECT_EQ(data(21)["valid"], false);
  EXPECT_EQ(data(21)["with_error"], true);
  ASSERT_EQ(data(21)["errorlog"].size(), 1u);
  EXPECT_EQ(data(21)["errorlog"][0]["entry"]["text"], "GLAS_MSG_MAPPING_SONDERGLAS_NOTFOUND(PL, NONE)");
  EXPECT_EQ(results[21]["errors"], json::array());

  // ORN at the inner pane of two: placed, with the position's message.
  EXPECT_EQ(keys(22), sorted({"produkt", "with_error", "errorlog", "valid", "return"}));
  EXPECT_EQ(data(22)["valid"], true);
  EXPECT_EQ(data(22)["produkt"]["sch_changed"], true);
  EXPECT_EQ(pane(22, 0)["scheibe"]["sckey"], "FLOAT");
  EXPECT_EQ(pane(22, 2)["scheibe"]["sckey"], "ORN");
  EXPECT_EQ(pane(22, 2)["scheibe"]["scdicke"], 8.0);
  ASSERT_EQ(data(22)["errorlog"].size(), 1u);
  EXPECT_EQ(data(22)["errorlog"][0]["entry"]["text"], "GLAS_MSG_MAPPING_GLAS_LAGEINNEN(PL, O'Brien %_)");

  // No standard-glass code: the error reply, the missing key in the call's errors.
  EXPECT_EQ(keys(23), sorted({"with_error", "errorlog", "valid", "return"}));
  EXPECT_EQ(data(23)["valid"], false);
  EXPECT_EQ(data(23)["return"], true);
  EXPECT_EQ(data(23)["errorlog"][0]["entry"]["text"], "GLAS_MSG_MAPPING_STANDARDGLAS_NOPARAMETER(PL, )");
  EXPECT_EQ(results[23]["errors"][0]["key"], "APF_ERR_MISSING_XVALUE");
  EXPECT_EQ(results[23]["errors"][0]["params"], json::array({"stdglas"}));
  EXPECT_EQ(results[24]["reply"]["service_data"]["b_ret"], true);
}

// The services by short names on the example: a product call and a construction call of 35 (the
// follow-up product taken), 40 answering the same for both, 39 by the standard product, 37 with its
// two print languages, 54 (the standard layout's texts in two languages), 56, 60, 41 with and without
// "single", and an unknown supplier.
TEST_F(Host, ProductsByKeysScriptAnswersEachService) {
  const std::string script = std::string(ORVAN_EXAMPLES_DIR) + "/products_by_keys.json";
  Outcome run = Orvan({"--app-path", App(), "run", script});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const json results = json::parse(run.out);
  const auto ordered = nlohmann::ordered_json::parse(run.out);
  std::vector<int> services = {14, 17};
  services.insert(services.end(), 16, 23);
  services.insert(services.end(), {35, 35, 40, 40, 39, 37, 54, 56, 60, 41, 41, 35, 15});
  ASSERT_EQ(results.size(), services.size()) << run.out;
  const auto keysOf = [&](std::size_t i) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : ordered[i]["reply"]["service_data"].items()) keys.push_back(key);
    return keys;
  };
  for (std::size_t i = 0; i + 2 < services.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i]["service"], services[i]);
    EXPECT_EQ(results[i]["errors"], json::array());
  }
  const std::vector<std::string> tail = {"with_error", "valid", "return"};
  const auto with = [&](std::vector<std::string> head) {
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
  };
  EXPECT_EQ(keysOf(18), with({"produkt", "needs_permission"}));
  EXPECT_EQ(results[18]["reply"]["service_data"]["produkt"]["pdkey"], "ISO-KLEIN");
  // 3000 mm is too wide for ISO-KLEIN: the construction's check takes ISO-GROSS.
  EXPECT_EQ(keysOf(19), with({"istfolgeprodukt", "folgeproduktberechnunglog", "produkt", "needs_permission"}));
  EXPECT_EQ(results[19]["reply"]["service_data"]["istfolgeprodukt"], true);
  EXPECT_EQ(results[19]["reply"]["service_data"]["produkt"]["pdkey"], "ISO-GROSS");
  EXPECT_EQ(results[20]["reply"], results[19]["reply"]);  // 40 as 35, the construction call
  EXPECT_EQ(results[21]["reply"], results[18]["reply"]);  // and the product call
  EXPECT_EQ(results[22]["reply"], results[18]["reply"]);  // the standard product's product
  EXPECT_EQ(keysOf(23), with({"requestprodukt"}));
  const json& request = results[23]["reply"]["service_data"]["requestprodukt"];
  EXPECT_EQ(request["rqp_aufrufmodus"], "3");
  // "lang1" and "lang2" are the request's print languages 1 and 2.
  EXPECT_EQ(request["rqp_sprache1"], "de");
  EXPECT_EQ(request["rqp_sprache2"], "en");
  EXPECT_EQ(keysOf(24), with({"produkt"}));
  // 54: the texts of the standard layout in both languages.
  EXPECT_EQ(results[24]["reply"]["service_data"]["produkt"],
            json::parse(R"({"pderftext": "Isolierglas", "pderftext2": "Insulating glass",
                "pdfertext": "Fertigung Isolierglas", "pdfertext2": "Production insulating glass",
                "pdbsttext": "Bestellung Isolierglas", "pdbsttext2": "Order insulating glass"})"));
  EXPECT_EQ(keysOf(25), with({"produkt"}));
  std::vector<std::string> bestellung;
  for (const auto& [key, value] : ordered[25]["reply"]["service_data"]["produkt"].items()) bestellung.push_back(key);
  EXPECT_EQ(bestellung, (std::vector<std::string>{"bst_pd", "scheibenaufbau", "randverbund"}));
  EXPECT_EQ(keysOf(26), with({"avardetail", "avarresult", "randvar"}));
  EXPECT_EQ(results[26]["reply"]["service_data"]["randvar"],
            json::parse(R"({"avarkey": "ALU", "afarbkey": "WEISS", "druckvarflag": false})"));
  for (std::size_t i : {27u, 28u}) {
    EXPECT_EQ(keysOf(i), with({"modellzuschlagliste"}));
    EXPECT_EQ(results[i]["reply"]["service_data"]["modellzuschlagliste"], json::array());
  }
  EXPECT_EQ(keysOf(29), (std::vector<std::string>{"with_error", "errorlog", "valid", "return"}));
  EXPECT_EQ(results[29]["reply"]["service_data"]["valid"], false);
  ASSERT_EQ(results[29]["errors"].size(), 1u);
  EXPECT_EQ(results[29]["errors"][0]["key"], "GLAS_ERR_LIEFERANT_PRODUKT_NOT_FOUND");
  EXPECT_EQ(results[29]["errors"][0]["params"], json::array({"NIEMAND", "ISO-KLEIN"}));
}

// The evaluation script, examples/evaluation.json, run through the host program.
class EvaluationExample : public Host {
 protected:
  // The script's results: the example writes its price data in the readable form, `orvan-blob
  // script` makes the blobs; the stand-in business server runs for its sandwich unit and records
  // each request it answers in record.txt.
  json RunScript() {
    orvantest::EnvSetting dir("ORVAN_XFR_DIR", (folder / "xfr").string());
    orvantest::PxsServerProcess server(PXSSRV_PATH, (folder / "xfr").string(),
                                       {"--articles", std::string(ORVAN_EXAMPLES_DIR) + "/articles.json", "--record",
                                        (folder / "record.txt").string()});
    EXPECT_TRUE(server.Ready());
    const std::string script = (folder / "evaluation.json").string();
    const std::string blobs = Quote(ORVAN_BLOB_PROGRAM) + " script " +
                              Quote(std::string(ORVAN_EXAMPLES_DIR) + "/evaluation.json") + " >" + Quote(script);
    EXPECT_EQ(std::system(blobs.c_str()), 0);
    EXPECT_EQ(ReadAll(script).find("weiteredaten"), std::string::npos);
    const Outcome run = Orvan({"--app-path", App(), "run", script});
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.err, "");
    out = run.out;
    json results = json::parse(run.out, nullptr, false);
    if (!results.is_array() || results.size() != 86u) {
      ADD_FAILURE() << run.out;
      return json::array();
    }
    return results;
  }
  // A price of a reply, as a number.
  static double Amount(const json& reply, const std::string& key) {
    return std::stod(reply.at(key).at("$currency").get<std::string>());
  }

  std::string out;  // the script's output as written
};

// The evaluation script: FIXGLAS's price data stored, then service 29 on its units; here the first
// five (one with a sandwich pane, whose articles the stand-in business server answers) and a
// refused request (the surcharge kinds and the failing formula: the tests below). The
// supplier's stage-4 area surcharge is 5 % from 0.5 m2 (10 % from 1 m2), the glass discount 10 %,
// toll 1.50 and energy 0.25 per unit of quantity; the time filter applies its table (10*G03 at 1.0 on
// workplace 3, 2*G01 at 1.5 on workplace 4) to areas above 0.5 up to 1 m2.
TEST_F(EvaluationExample, EvaluationScriptPricesEachUnit) {
  const json results = RunScript();
  ASSERT_EQ(results.size(), 86u) << out;
  for (const json& result : results) EXPECT_EQ(result["errors"], json::array()) << result;
  for (std::size_t i = 72; i < 79; ++i) ASSERT_EQ(results[i]["service"], 29) << i;
  // Each amount of a reply, as a number.
  const auto expectAmounts = [](const json& reply, std::initializer_list<std::pair<const char*, double>> amounts) {
    for (const auto& [key, value] : amounts) {
      EXPECT_EQ(Amount(reply, key), value) << key;
    }
  };
  // 0.8 m2: 10*0.8*1.0 = 8 at workplace 3, 2*1*1.5 = 3 at workplace 4.
  const json times =
      json::parse(R"([{"glaszeit": {"zeit": 8.0, "platz": 3}}, {"glaszeit": {"zeit": 3.0, "platz": 4}}])");

  // One pane, 1000 x 400 at 50 per m2: 20, below the area surcharge, not discounted; toll 2 * 1.50
  // and energy 2 * 0.25 give 23.50. 0.4 m2 is outside the time filter.
  const json& one = results[72]["reply"]["service_data"];
  EXPECT_EQ(one["abrechnungsflaeche"], 0.4);
  expectAmounts(one, {{"glaspreis_brutto", 20.0},
                      {"materialpreis_brutto", 20.0},
                      {"materialpreis_netto", 20.0},
                      {"zuschlag_maut", 3.0},
                      {"zuschlag_energie", 0.5},
                      {"gesamtmaterialpreis", 23.5}});
  EXPECT_EQ(one["zeitenliste"], json::array());
  EXPECT_EQ(one["valid"], true);

  // Two panes with gas, spacer and seal at 1000 x 800 from the base prices: GPE1 100 * 0.8 = 80
  // with its size surcharge (10 %, at least 15) is 95, GPE-AM 240 + 24 = 264, their mean 179.50.
  // Each pane's thickness surcharge, 3 per m2 * 0.8 = 2.40 with the size surcharge of 15, is 17.40:
  // 34.80 for both, 214.30 in all. Stage 4 adds 5 % (10.715) outside the net price, the discount
  // takes 10 % (21.43): 225.015 gross, 192.87 net and in total.
  const json& two = results[73]["reply"]["service_data"];
  expectAmounts(two, {{"grundpreis_ermittlung", 179.5},
                      {"zuschlag_glas", 34.8},
                      {"grundpreis_glas_basis", 214.3},
                      {"glaspreis_brutto", 214.3},
                      {"glasflaechenzuschlagpreis", 10.715},
                      {"materialpreis_brutto", 225.015},
                      {"materialpreis_netto", 192.87},
                      {"gesamtmaterialpreis", 192.87}});
  EXPECT_EQ(two["flaechenzuschlagsatz"], 5.0);
  EXPECT_EQ(two["glasrabattsatz"], 10.0);
  EXPECT_EQ(two["lieferzeit"], 20);  // the spacer's, the longest of product and components
  EXPECT_EQ(two["zeitenliste"], times);
  EXPECT_EQ(two["valid"], true);

  // With the muntin at 50 per m2: 40 for the glass; the muntin's four fields at 5 (list 20) less its
  // group's 10 % are 18, its profile at the minimum length 300 mm, 12 per m * 0.3 = 3.60 less 10 %,
  // 3.24: 21.24, added before the stage-4 surcharge (5 % of 61.24 = 3.062), not discounted again.
  // Its colour price's delivery time 25 is the longest.
  const json& muntin = results[74]["reply"]["service_data"];
  expectAmounts(muntin, {{"glaspreis_brutto", 40.0},
                         {"sprossenpreis", 21.24},
                         {"materialpreis_brutto_basis", 61.24},
                         {"glasflaechenzuschlagpreis", 3.062},
                         {"materialpreis_brutto", 64.302},
                         {"gesamtmaterialpreis", 61.24}});
  EXPECT_EQ(muntin["sprossenrabattsatz"], 10.0);
  EXPECT_EQ(muntin["lieferzeit"], 25);
  EXPECT_EQ(muntin["zeitenliste"], times);
  EXPECT_EQ(muntin["valid"], true);

  // The binary reply: the archive (tag "GEVO", version 1) instead of the values, then the times.
  const json& binary = results[75]["reply"]["service_data"];
  EXPECT_EQ(binary["bindata"], true);
  EXPECT_EQ(binary["binarchive"]["$blob"].get<std::string>().rfind("R0VWTwE", 0), 0u);
  EXPECT_FALSE(binary.contains("gesamtmaterialpreis"));
  EXPECT_EQ(binary["zeitenliste"], times);
  EXPECT_EQ(binary["valid"], true);

  // The sandwich unit, 1000 x 400 mm (0.4 m2: below the area surcharge, outside the time filter), of a
  // product without base price determination or discount: its pane's thickness is a bill of
  // materials, so the glass exchange surcharge is the sum of its articles, one request each. FLOAT-4
  // (12.50, 5 % waste) twice with additions 20 and 10 mm: lengths 410 and 1020, cut 1020 across, 2 x
  // 12.50 x 1.05 = 26.25. FLOAT-6 (18.75, 7.5 %) split, orientation 2: cut 400, run 1000, 400 / 130
  // rounded up to 4 strips, 4 x 18.75 x 1.075 = 80.625. FLOAT-4 without price: one piece, price 0.
  // 106.875 in all, 106.88 at two decimals; the product's delivery time 10 beats the glass's 7.
  const json& sandwich = results[76]["reply"]["service_data"];
  expectAmounts(sandwich, {{"grundpreis_ermittlung", 0.0},
                           {"zuschlag_glas", 106.875},
                           {"grundpreis_glas_basis", 106.875},
                           {"glaspreis_brutto", 106.875},
                           {"glasflaechenzuschlagpreis", 0.0},
                           {"materialpreis_brutto", 106.875},
                           {"materialpreis_netto", 106.875},
                           {"materialrabatt", 0.0},
                           {"gesamtmaterialpreis", 106.88}});
  EXPECT_EQ(sandwich["abrechnungsflaeche"], 0.4);
  EXPECT_EQ(sandwich["lieferzeit"], 10);
  const json& artikel = sandwich["artikelliste"];
  ASSERT_EQ(artikel.size(), 3u) << sandwich;
  struct Artikel {
    const char* key;
    const char* bezeichnung;
    double ekpreis, artikelpreis, verschnitt, laenge1, laenge2;
    bool aufteilen;
    int ausrichtung, anzahl;
    double streifen, flaeche;
    bool keinPreis;
  };
  const Artikel expected[] = {
      {"FLOAT-4", "Float 4 mm", 12.5, 26.25, 5.0, 410, 1020, false, 1, 2, 0, 1.02 * 0.41, false},
      {"FLOAT-6", "Float 6 mm", 18.75, 80.625, 7.5, 400, 1000, true, 2, 4, 130, 0.4 * 1.0, false},
      {"FLOAT-4", "Float 4 mm", 12.5, 0.0, 5.0, 400, 1000, false, 1, 1, 0, 1.0 * 0.4, true},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const json& a = artikel[i]["artikel"];
    const Artikel& e = expected[i];
    EXPECT_EQ(a["kurzbezeichnung"], e.key);
    EXPECT_EQ(a["bezeichnung"], e.bezeichnung);
    expectAmounts(a, {{"ekpreis", e.ekpreis}, {"artikelpreis", e.artikelpreis}});
    EXPECT_EQ(a["verschnittsatz"], e.verschnitt);
    EXPECT_EQ(a["mengeneinheit"], 0);  // the server sends its unit as text: priced per piece
    EXPECT_EQ(a["keinpreis"], e.keinPreis);
    EXPECT_EQ(a["laenge1"], e.laenge1);
    EXPECT_EQ(a["laenge2"], e.laenge2);
    EXPECT_EQ(a["aufteilen"], e.aufteilen);
    EXPECT_EQ(a["ausrichtung"], e.ausrichtung);
    EXPECT_EQ(a["anzahl"], e.anzahl);
    EXPECT_EQ(a["dicke"], 0.0);
    EXPECT_EQ(a["streifenbreite"], e.streifen);
    EXPECT_DOUBLE_EQ(a["flaeche"].get<double>(), e.flaeche);
  }
  EXPECT_EQ(sandwich["zeitenliste"], json::array());
  EXPECT_EQ(sandwich["valid"], true);
  EXPECT_FALSE(sandwich.contains("errorlog"));
  const std::string record = ReadAll(folder / "record.txt");
  EXPECT_EQ(std::count(record.begin(), record.end(), '\n'), 3);

  // A size given as text: only the status, the reader's message in the log.
  const json& refused = results[77]["reply"]["service_data"];
  EXPECT_EQ(refused.size(), 4u) << refused;
  EXPECT_EQ(refused["valid"], false);
  EXPECT_EQ(refused["with_error"], true);
  EXPECT_EQ(refused["errorlog"][0]["entry"]["text"], "TakeExchangeItemData: \"mass1\" is not a Double!");

  // An unknown product: the resolution fails; only the status, its message in the log.
  const json& unresolved = results[78]["reply"]["service_data"];
  EXPECT_EQ(unresolved.size(), 4u) << unresolved;
  EXPECT_EQ(unresolved["valid"], false);
  EXPECT_EQ(unresolved["with_error"], true);
  EXPECT_NE(unresolved["errorlog"].dump().find("KonstruktionsDatenErmitteln: Glasprodukt not found!"), std::string::npos)
      << unresolved;
}

// The two-pane EV-2 unit of the script by glass-price surcharge kind, 1000 x 800 mm (grid 100,
// 0.8 m2, so the script's time filter applies: 10*0.8 at workplace 3, 2*1.5 at workplace 4). From the
// base price determinations its glass base price basis is 214.30, as worked out for the script's
// two-pane unit above; its components carry no prices, no model surcharge; the ratio surcharge
// (stage 2, 6 % up to 1/4) finds nothing at 0.8, the area surcharge (stage 4) is 5 %, the discount
// 10 %. Every price of the chain that a case does not name is 0.
TEST_F(EvaluationExample, EachGlassPriceSurchargeKindTakesItsPath) {
  const json results = RunScript();
  ASSERT_EQ(results.size(), 86u);
  const char* const chain[] = {
      "grundpreis_ermittlung", "zuschlag_produkt", "zuschlag_glas", "grundpreis_glas_basis", "grundpreis_glas",
      "zuschlag_fix", "zuschlag_druckausgleich", "zuschlag_absthalter", "zuschlag_sekdichtung",
      "zuschlag_gasfuellung", "zuschlag_stufenglas", "zuschlag_randeinfaerb", "zuschlag_kantenbearb",
      "glaspreis_basis", "glaspreis", "zuschlag_modell", "glaspreis_brutto_basis", "zuschlag_prozentual",
      "glaspreis_brutto", "grundpreis_sprossen", "zuschlag_sprossen", "sprossenpreis",
      "materialpreis_brutto_basis", "glasflaechenzuschlagpreis", "verhaeltniszuschlagpreis",
      "materialpreis_brutto", "materialpreis_netto", "materialrabatt", "zuschlag_maut", "zuschlag_energie",
      "gesamtmaterialpreis"};
  const json times =
      json::parse(R"([{"glaszeit": {"zeit": 8.0, "platz": 3}}, {"glaszeit": {"zeit": 3.0, "platz": 4}}])");
  struct Case {
    const char* what;
    std::size_t index;
    std::map<std::string, double> amounts;  // the prices that are not 0
    int lieferzeit;
    int flaechenStufe;
    double flaechenSatz;
    int verhaeltnisStufe;
    double rabattSatz;
    json zeiten;
  };
  const Case cases[] = {
      // 10.00 on the glass base price 214.30, and so on every glass price after it; the percentage
      // given beside it does not count. Stage 4: 5 % of 224.30 = 11.215, gross 235.515; the discount
      // takes 10 % of 224.30 = 22.43: 201.87 net and in total (4 decimals), 33.645 discount.
      {"kind 1: a fixed amount on the glass base price", 79,
       {{"grundpreis_ermittlung", 179.5}, {"zuschlag_glas", 34.8}, {"grundpreis_glas_basis", 214.3},
        {"zuschlag_fix", 10.0}, {"grundpreis_glas", 224.3}, {"glaspreis_basis", 224.3}, {"glaspreis", 224.3},
        {"glaspreis_brutto_basis", 224.3}, {"glaspreis_brutto", 224.3}, {"materialpreis_brutto_basis", 224.3},
        {"glasflaechenzuschlagpreis", 11.215}, {"materialpreis_brutto", 235.515}, {"materialpreis_netto", 201.87},
        {"materialrabatt", 33.645}, {"gesamtmaterialpreis", 201.87}},
       20, 4, 5.0, 2, 10.0, times},
      // 10 % of the gross glass price basis 214.30 is 21.43: 235.73; the amount given beside it does
      // not count. Stage 4: 11.7865, gross 247.5165; net 235.73 - 23.573 = 212.157, discount 35.3595;
      // 212.16 in total at the default two decimals.
      {"kind 2: a percentage of the gross glass price basis", 80,
       {{"grundpreis_ermittlung", 179.5}, {"zuschlag_glas", 34.8}, {"grundpreis_glas_basis", 214.3},
        {"grundpreis_glas", 214.3}, {"glaspreis_basis", 214.3}, {"glaspreis", 214.3},
        {"zuschlag_prozentual", 21.43}, {"glaspreis_brutto_basis", 235.73}, {"glaspreis_brutto", 235.73},
        {"materialpreis_brutto_basis", 235.73}, {"glasflaechenzuschlagpreis", 11.7865},
        {"materialpreis_brutto", 247.5165}, {"materialpreis_netto", 212.157}, {"materialrabatt", 35.3595},
        {"gesamtmaterialpreis", 212.16}},
       20, 4, 5.0, 2, 10.0, times},
      // 50 per m2 * 0.8 = 40, not discountable: stage 4 adds 2 (gross 42), net and total 40, and the
      // discount is the surcharge. No base price, no ratio surcharge step (its stage is 2).
      {"kind 4: a price per m2", 81,
       {{"glaspreis_brutto", 40.0}, {"materialpreis_brutto_basis", 40.0}, {"glasflaechenzuschlagpreis", 2.0},
        {"materialpreis_brutto", 42.0}, {"materialpreis_netto", 40.0}, {"materialrabatt", 2.0},
        {"gesamtmaterialpreis", 40.0}},
       20, 4, 5.0, 0, 10.0, times},
      // 100.00 at two decimals is the total; no glass, muntin, discount, energy or toll step runs (the
      // two units of energy and toll quantity add nothing); the chargeable sizes, area and delivery
      // time (the spacer's 20) are still written.
      {"kind 5: the whole material price", 82, {{"gesamtmaterialpreis", 100.0}}, 20, 0, 0.0, 0, 0.0, times},
      // 123.4567 at two decimals is 123.46. At 1000 x 750 mm: chargeable 1000 x 800 (grid 100),
      // 0.8 m2; the time filter sees the unit's 0.75 m2: 10*0.75 = 7.5. The muntin is not priced: the
      // delivery time is the bar's 21 from the resolution, not its colour price's 25 that the muntin
      // price would give.
      {"kind 6: the whole material price, with a muntin", 83, {{"gesamtmaterialpreis", 123.46}}, 21, 0, 0.0, 0,
       0.0, json::parse(R"([{"glaszeit": {"zeit": 7.5, "platz": 3}}, {"glaszeit": {"zeit": 3.0, "platz": 4}}])")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(results[c.index]["service"], 29);
    EXPECT_EQ(results[c.index]["errors"], json::array());
    const json& reply = results[c.index]["reply"]["service_data"];
    for (const char* key : chain) {
      const auto named = c.amounts.find(key);
      EXPECT_EQ(Amount(reply, key), named != c.amounts.end() ? named->second : 0.0) << key;
    }
    const json values = {{"abrechnungsmass1", 1000.0},
                         {"abrechnungsmass2", 800.0},
                         {"abrechnungsflaeche", 0.8},
                         {"lieferzeit", c.lieferzeit},
                         {"flaechenzuschlagstufe", c.flaechenStufe},
                         {"flaechenzuschlagsatz", c.flaechenSatz},
                         {"verhaeltniszuschlagstufe", c.verhaeltnisStufe},
                         {"verhaeltniszuschlagsatz", 0.0},
                         {"glasrabattsatz", c.rabattSatz},
                         {"sprossenrabattsatz", 0.0},
                         {"artikelliste", json::array()},
                         {"zeitenliste", c.zeiten},
                         {"with_error", false},
                         {"valid", true},
                         {"return", true}};
    for (const auto& [key, value] : values.items()) EXPECT_EQ(reply[key], value) << key;
    EXPECT_FALSE(reply.contains("errorlog"));
  }
}

// The script's unit with the FIB flag: its material price succeeds (1000 x 400 mm at 50 per m2:
// 20.00, outside the area filter), but the filter for FIB units applies a table whose second formula,
// G03/(G01-1), divides by zero at its fourth character. The working times are dropped, the first
// entry's row with them; the prices stay; the reply is invalid and its log holds the two messages.
TEST_F(EvaluationExample, AFailingQuantityFormulaDropsTheWorkingTimes) {
  const json results = RunScript();
  ASSERT_EQ(results.size(), 86u);
  ASSERT_EQ(results[84]["service"], 29);
  EXPECT_EQ(results[84]["errors"], json::array());
  const json& reply = results[84]["reply"]["service_data"];
  EXPECT_EQ(Amount(reply, "glaspreis_brutto"), 20.0);
  EXPECT_EQ(Amount(reply, "gesamtmaterialpreis"), 20.0);
  EXPECT_FALSE(reply.contains("zeitenliste")) << reply;
  const json messages = json::parse(R"([
      {"message": {"kind": "text", "text": "Mengenformel auswerten failed!", "code": 0, "detail": true}},
      {"message": {"kind": "text", "text": "Division by zero at position 4.", "code": 0, "detail": true}}])");
  const json entry = {{"$version", 1},
                      {"kind", "error"},
                      {"text", "Mengenformel auswerten failed!\nDivision by zero at position 4."},
                      {"code", 0},
                      {"messages", messages}};
  EXPECT_EQ(reply["errorlog"], json::array({{{"entry", entry}}}));
  EXPECT_EQ(reply["with_error"], true);
  EXPECT_EQ(reply["valid"], false);
  EXPECT_EQ(reply["return"], true);
  // The status values end the reply, after the prices.
  const auto ordered = nlohmann::ordered_json::parse(out);
  std::vector<std::string> keys;
  for (const auto& [key, value] : ordered[84]["reply"]["service_data"].items()) keys.push_back(key);
  ASSERT_GE(keys.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(keys.end() - 4, keys.end()),
            (std::vector<std::string>{"with_error", "errorlog", "valid", "return"}));
}

}  // namespace
