// The stand-in business server as a process: its replies to requests that are right and wrong, its
// record, several clients at once, and how it starts and stops.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VExchange.h"
#include "fnd/VExchangeText.h"
#include "server/PxsArticles.h"
#include "support/PxsServerProcess.h"
#include "support/XfrTestSupport.h"

namespace {

using orvantest::EnvSetting;
using orvantest::PxsServerProcess;
using orvantest::TempFolder;
using orvantest::XfrClient;

// Archived, Params and Reply carry a test's data across the wire. A request item is serialized to
// bytes, an XfrClient sends them to the server process, and Reply turns the returned bytes back
// into an item that Text prints or a test walks key by key. Lines reads what the server recorded
// on the way.
std::string Archived(const V_ExchangeItem& item) {
  V_Archive archive;
  item.StoreToArchive(archive);
  // The range constructor keeps zero bytes, which a conversion through a C string would cut off.
  return std::string(archive.Bytes().begin(), archive.Bytes().end());
}

// The service name travels both in the envelope and in this body, and the server compares the two.
// The default agrees with the envelope; a refusal test passes another name to make them differ.
std::string Params(const V_LStringW& key, const V_LStringW& service = L"$PXS_FILL_BASISARTIKEL_FT_STANDARD") {
  V_ExchangeItemClass params(L"params");
  params.AddValue(L"key", X_String(key));
  params.AddValue(L"service", X_String(service));
  return Archived(params);
}

// The returned pointer owns the decoded item, so item classes and values fetched from it are valid
// only while it lives.
std::unique_ptr<V_ExchangeItem> Reply(const std::string& bytes) {
  return std::unique_ptr<V_ExchangeItem>(
      V_ExchangeItem::CreateFromArchive(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::string Text(const V_ExchangeItem& item) { return V_ExchangeText::Write(item); }

// A file that can't be opened gives an empty vector, so a missing record shows up as a wrong line
// count.
std::vector<std::string> Lines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class Pxssrv : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test talks to a server that
  // didn't come up.
  void SetUp() override { ASSERT_TRUE(m_server.Ready()); }

  // Members are built in this order and destroyed in reverse. The folder must come first because
  // both paths lie in it, and the server last because it is started with those paths and must be
  // gone before the folder is.
  TempFolder m_folder;
  std::string m_dir = m_folder / "xfr";
  std::string m_record = m_folder / "record.txt";
  EnvSetting m_dirSetting{"ORVAN_XFR_DIR", m_dir};
  PxsServerProcess m_server{PXSSRV_PATH, m_dir,
                            {"--articles", ORVAN_EXAMPLES_DIR "/articles.json", "--record", m_record}};
};

TEST(PxsDigest, IsSha256) {
  EXPECT_EQ(PxsSha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(PxsSha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  // 1000 bytes are 15 full 64-byte SHA-256 blocks plus 40 bytes, so this covers input that spans
  // blocks, which the short text above doesn't.
  EXPECT_EQ(PxsSha256Hex(std::string(1000, 'a')),
            "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3");
}

TEST_F(Pxssrv, AnswersAnArticleAndRecordsTheRequestWithoutTheConnectionText) {
  XfrClient client;
  ASSERT_NE(client.Connection(), nullptr) << client.LastError();
  bool ok = false;
  const auto reply = Reply(client.RoundTrip(Params(L"FLOAT-4"), ok));
  ASSERT_TRUE(ok);
  // The whole text is compared, so the order of the keys and the way numbers are written count
  // too: the price stays a string with four decimals.
  EXPECT_EQ(Text(*reply),
            R"({"reply":{"okfail":true,"result_data":{"basisartikel":{"kurzbezeichnung":"Float 4 mm",)"
            R"("einheit":"m2","sortkennung":"GL","warengruppe":"Glas","bestellcode":"B-Float 4 mm",)"
            R"("gewicht":10.0,"stangenlaenge":0.0,"basiseinheit":"m2","nr_intern":"N-Float 4 mm",)"
            R"("ekpreis":{"$currency":"12.5000"},"verschnittsatz":5.0,"langtext":"Artikel Float 4 mm",)"
            R"("zeitenliste":[{"zeit":{"platz":4,"zeit":1.5}},{"zeit":{"platz":7,"zeit":0.25}}]}}}})");

  const std::vector<std::string> lines = Lines(m_record);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], R"({"request":{"sender":"orvan","target":"artvw","connection_sha256":")" +
                          PxsSha256Hex("secret") +
                          R"(","service":"$PXS_FILL_BASISARTIKEL_FT_STANDARD","numbers":[{"n":2},{"n":0},{"n":0},)"
                          R"({"n":4}],"body_bytes":94,"params":{"key":"FLOAT-4",)"
                          R"("service":"$PXS_FILL_BASISARTIKEL_FT_STANDARD"}}})");
  // Checked apart from the full comparison, so that the rule still holds if the expected line is
  // ever rewritten.
  EXPECT_EQ(lines[0].find("secret"), std::string::npos);
}

// Requests the server refuses, each answered with "okfail" false and a text naming what differs.
TEST_F(Pxssrv, AnswersAFailureNamingWhatDidNotMatch) {
  struct Case {
    const char* what;
    V_XfrEnvelope envelope;
    std::string body;
    const char* message;
  };
  V_XfrEnvelope base = XfrClient::ArticleEnvelope();
  // Each call changes a fresh copy of base, so a case differs from the valid envelope in one
  // respect and its message can be traced to that.
  auto with = [&base](auto change) {
    V_XfrEnvelope e = base;
    change(e);
    return e;
  };
  V_ExchangeItemClass noKey(L"params");
  noKey.AddValue(L"service", X_String(L"$PXS_FILL_BASISARTIKEL_FT_STANDARD"));
  V_ExchangeItemClass other(L"other");
  const std::vector<Case> cases = {
      {"a foreign sender", with([](V_XfrEnvelope& e) { e.sender = L"host"; }), Params(L"FLOAT-4"), "unknown sender"},
      {"another target", with([](V_XfrEnvelope& e) { e.target = L"kunde"; }), Params(L"FLOAT-4"), "unknown target"},
      {"another service", with([](V_XfrEnvelope& e) { e.service = L"$PXS_OTHER"; }), Params(L"FLOAT-4"),
       "unknown service"},
      {"other numbers", with([](V_XfrEnvelope& e) { e.numbers[3] = 5; }), Params(L"FLOAT-4"), "envelope numbers"},
      {"a body that is no archive", base, "garbage", "no exchange item archive"},
      {"no params", base, Archived(other), "no item class \"params\""},
      {"params of another service", base, Params(L"FLOAT-4", L"$PXS_X"), "differs from the envelope"},
      {"no key", base, Archived(noKey), "no String \"key\""},
      {"an unknown article", base, Params(L"NO-SUCH"), "article not found: NO-SUCH"},
  };
  XfrClient client;
  // All cases go over one connection, so they also check that a refusal leaves it usable for the
  // next request.
  for (const Case& c : cases) {
    bool ok = false;
    const auto reply = Reply(client.RoundTrip(c.envelope, c.body, ok));
    // ok tells that a reply came back at all; the refusal itself is inside the reply, as okfail
    // false.
    ASSERT_TRUE(ok) << c.what;
    const V_ExchangeItemClass* item = reply->GetExchangeItemClass();
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->GetItemValue(L"okfail")->GetBoolValue()) << c.what;
    V_Error error;
    ASSERT_TRUE(error.FromExchangeItem(*item->GetItem(L"error"))) << c.what;
    ASSERT_EQ(error.GetCount(), 1u);
    EXPECT_NE(error.GetEntry(0).text.ToUtf8().find(c.message), std::string::npos)
        << c.what << ": " << error.ToText().ToUtf8();
  }
  EXPECT_EQ(Lines(m_record).size(), cases.size());
  // Index 4 is the "garbage" case. Requests go out one after another, so record lines follow the
  // order of cases; inserting a case before it shifts this index.
  EXPECT_NE(Lines(m_record)[4].find(R"("body_refused":"exchange item archive:)"), std::string::npos);
}

TEST_F(Pxssrv, ServesSeveralClientsAtOnceAndOneAfterAnother) {
  std::atomic<int> right{0};
  std::vector<std::thread> threads;
  // i is captured by value because the loop goes on changing it while the threads run. Even
  // threads ask for FLOAT-4 and odd ones for FLOAT-6, so a reply delivered to the wrong client is
  // noticed.
  for (int i = 0; i < 4; ++i) threads.emplace_back([&right, i] {
      for (int k = 0; k < 10; ++k) {
        XfrClient client;  // a connection per lookup, as the library makes them
        bool ok = false;
        const auto reply = Reply(client.RoundTrip(Params(i % 2 == 0 ? L"FLOAT-4" : L"FLOAT-6"), ok));
        // A failed lookup or missing part ends as a null basis and is just not counted, which the
        // total then reveals.
        const V_ExchangeItemClass* result = ok ? reply->GetExchangeItemClass()->GetItemClass(L"result_data") : nullptr;
        const V_ExchangeItemClass* basis = result != nullptr ? result->GetItemClass(L"basisartikel") : nullptr;
        if (basis != nullptr &&
            basis->GetItemValue(L"kurzbezeichnung")->GetStringValue() == (i % 2 == 0 ? L"Float 4 mm" : L"Float 6 mm"))
          ++right;
      }
    });
  // Joining comes before right is read and before the vector is destroyed, since destroying a
  // joinable thread ends the program.
  for (std::thread& t : threads) t.join();
  // 4 threads with 10 lookups each make 40, and the record must hold one line for each.
  EXPECT_EQ(right.load(), 40);
  EXPECT_EQ(Lines(m_record).size(), 40u);
}

TEST_F(Pxssrv, StopsCleanlyOnSigtermAndRefusesASecondServerUnderItsName) {
  // It uses the folder of the running m_server, so its name is already taken.
  PxsServerProcess second(PXSSRV_PATH, m_dir, {"--articles", ORVAN_EXAMPLES_DIR "/articles.json"});
  EXPECT_FALSE(second.Ready());
  const int status = m_server.Signal(SIGTERM);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  struct stat st {};
  // lstat looks at the directory entry itself, so even a dangling link left under that name would
  // fail the test.
  EXPECT_NE(::lstat((m_dir + "/pxssrv.sock").c_str(), &st), 0) << "the socket is removed";
  XfrClient client;
  EXPECT_EQ(client.Connection(), nullptr);
  // The same object is started again now that the first server has given up the name.
  EXPECT_TRUE(second.Start());
}

TEST(PxssrvProgram, TellsItsUsageAndRefusesBadArguments) {
  struct Case {
    const char* arguments;
    int exitCode;
  };
  for (const Case& c : {Case{"--help", 0}, Case{"", 2}, Case{"--articles", 2}, Case{"--bogus", 2},
                        Case{"--articles /no/such/file", 1}}) {
    // The shell splits the arguments, so "--articles /no/such/file" arrives as two, and the
    // redirection keeps the program's output out of the test log.
    const std::string command = std::string(PXSSRV_PATH) + " " + c.arguments + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    // The exit code has meaning only if the process ended normally, hence the fatal check first.
    ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.arguments;
  }
}

}  // namespace
