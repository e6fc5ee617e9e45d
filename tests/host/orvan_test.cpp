// The host program `orvan`, run as a separate process the way a user runs it: the quickstart
// script end to end, single calls, the options, and scripts and requests it must refuse before
// anything runs.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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
    std::string command = "cd " + Quote(folder.string()) + " && env -u ORVAN_DEBUG " + Quote(ORVAN_HOST_PROGRAM);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " <" + Quote((folder / "stdin.txt").string()) + " >" + Quote((folder / "stdout.txt").string()) +
               " 2>" + Quote((folder / "stderr.txt").string());
    const int status = std::system(command.c_str());
    Outcome run;
    run.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(folder / "stdout.txt");
    run.err = ReadAll(folder / "stderr.txt");
    return run;
  }

  std::string App() const { return (folder / "app").string(); }

  fs::path folder;
};

const json kTrueReply = json::parse(R"({"service_data": {"b_ret": true}})");

TEST_F(Host, QuickstartRunsEveryCallOnANewDatabase) {
  Outcome run = Orvan({"--app-path", App(), "run", std::string(ORVAN_EXAMPLES_DIR) + "/quickstart.json"});
  ASSERT_EQ(run.exit, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const json results = json::parse(run.out);
  ASSERT_TRUE(results.is_array());
  // Open, acknowledge, register, insert a supplier and a product, list both, get by kid and by short
  // name, update, list again, delete both, close.
  const std::vector<int> services = {14, 16, 17, 23, 23, 19, 19, 21, 21, 24, 19, 25, 25, 15};
  ASSERT_EQ(results.size(), services.size()) << run.out;
  for (std::size_t i = 0; i < services.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i]["service"], services[i]);
    EXPECT_EQ(results[i]["reply"]["service_data"]["b_ret"], true);
    EXPECT_EQ(results[i]["errors"], json::array());
  }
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

TEST_F(Host, CallReportsErrorEntriesAsJson) {
  Outcome unknown = Orvan({"call", "0"});
  ASSERT_EQ(unknown.exit, 0) << unknown.err;
  const json r = json::parse(unknown.out);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]["service"], 0);
  EXPECT_TRUE(r[0]["reply"].is_null());
  ASSERT_EQ(r[0]["errors"].size(), 3u);
  EXPECT_EQ(r[0]["errors"][0],
            json::parse(R"({"kind": "text", "text": "Exception in OrvanServiceProvider", "code": 0, "detail": true})"));
  EXPECT_EQ(r[0]["errors"][1]["text"], "no Orvan Service available");

  Outcome missing = Orvan({"call", "14"});
  ASSERT_EQ(missing.exit, 0);
  const json m = json::parse(missing.out);
  EXPECT_EQ(m[0]["reply"], json::parse(R"({"service_data": {"b_ret": false}})"));
  EXPECT_EQ(m[0]["errors"], json::parse(R"([{"kind": "key", "key": "APF_ERR_MISSING_XVALUE",
                                             "params": ["s_conname"], "detail": false}])"));

  Outcome closed = Orvan({"call", "19"});
  ASSERT_EQ(closed.exit, 0);
  EXPECT_EQ(json::parse(closed.out)[0]["errors"][0]["text"], "no database open");
}

// --db fills "s_conname" and --app-path "s_apppath" of service 14; the request comes on stdin.
TEST_F(Host, CallWithDatabaseOptionAndRequestOnStdin) {
  Outcome run = Orvan({"--db", "fromoption.db", "--app-path", App(), "call", "14", "-"},
                  R"({"request": {"u_id": {"$kid": 3}}})");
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
  WriteFile(folder / "request.json", "{\"request\": {\"u_id\": }}");
  Outcome run = Orvan({"call", "14", "request.json"});
  EXPECT_EQ(run.exit, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("request.json: line 1, column 22"), std::string::npos) << run.err;
}

TEST_F(Host, ArgumentsAndLibraryProblems) {
  Outcome help = Orvan({"--help"});
  EXPECT_EQ(help.exit, 0);
  EXPECT_NE(help.out.find("usage: orvan"), std::string::npos);

  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {}, {"run"}, {"call", "x"}, {"--nonsense", "call", "16"}, {"call", "16", "a", "b"}, {"--db"},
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

}  // namespace
