// The spacer bar (class number 14), secondary seal (10), gas filling (9) and inner glazing bar (31)
// through the host program as a user runs it: each stored, listed by supplier (a class name in the
// request changes nothing), got by kid and by short name, updated and deleted; bad items refused
// with a clear error and nothing stored; and the components example script end to end.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HostProcess.h"

using orvanhost::HostProcess;
using nlohmann::json;

namespace {

constexpr int kSupplier = 1001, kOtherSupplier = 1002;

// A class, its table, its exchange version and what its table requires beyond the common keys.
struct Component {
  const char* name;
  int classNr;
  const char* table;
  int exchangeVersion;
  json required;
};

const std::vector<Component>& AllComponents() {
  static const std::vector<Component> all = {
      {"spacer bar",
       14,
       "GLAS_ABSTANDSHALTER",
       3,
       {{"id_absthalterbasis", {{"$kid", 601}}},
        {"id_absthalterfarbbasis", {{"$kid", 602}}},
        {"hoehe", 6.5},
        {"druckausgleichaktiv", true},
        {"preisbezug", 5}}},
      {"secondary seal", 10, "GLAS_SEKUNDAERDICHTUNG", 2, {{"id_dichtungbasis", {{"$kid", 611}}}, {"uvschutz", true}}},
      {"gas filling",
       9,
       "GLAS_GASFUELLUNG",
       1,
       {{"id_gasartbasis", {{"$kid", 621}}}, {"fuellgrad", 0.9}, {"bestellcode", "AR-90"}}},
      {"inner glazing bar",
       31,
       "GLAS_INSPROSSE",
       1,
       {{"id_sprbasis", {{"$kid", 631}}},
        {"id_sprparam", {{"$kid", 632}}},
        {"id_sprfarbe", {{"$kid", 633}}},
        {"breite", 18.0}}},
  };
  return all;
}

json Item(const Component& c, int kid, int supplier, const std::string& kurzBez, const std::string& langBez) {
  json bo = {{"kid", {{"$kid", kid}}},
             {"id_lieferant", {{"$kid", supplier}}},
             {"kurzbez", kurzBez},
             {"langbez", langBez},
             {"aktiv", true}};
  bo.update(c.required);
  return bo;
}

json Request(const Component& c, json more = json::object()) {
  json request = {{"classnr", c.classNr}};
  request.update(more);
  return request;
}

json Kid(int kid) { return {{"$kid", kid}}; }

// Whether one of the result's error entries says the text.
bool Says(const json& result, const std::string& text) {
  for (const json& error : result["errors"]) {
    if (error.value("text", "").find(text) != std::string::npos) return true;
  }
  return false;
}

// The short names of a list reply, in order.
std::vector<std::string> Listed(const json& result) {
  std::vector<std::string> names;
  for (const json& entry : result["reply"]["service_data"]["liste"]) names.push_back(entry["bo"]["kurzbez"]);
  return names;
}

class Components : public HostProcess {};

TEST_F(Components, EachIsStoredListedBySupplierGotUpdatedAndDeleted) {
  for (const Component& c : AllComponents()) {
    SCOPED_TRACE(c.name);
    const json a = Item(c, 5001, kSupplier, "A-1", "Erste");
    json changed = a;
    changed["langbez"] = "Geaendert";
    const json results = RunScript({
        Open(),
        Call(17),
        Call(23, Request(c, {{"bo", a}})),
        Call(23, Request(c, {{"bo", Item(c, 5002, kSupplier, "A-0", "Zweite")}})),
        Call(23, Request(c, {{"bo", Item(c, 5003, kOtherSupplier, "B-1", "Andere")}})),
        Call(19, Request(c, {{"id_lieferant", Kid(kSupplier)}})),  // 5
        Call(19, Request(c, {{"id_lieferant", Kid(kSupplier)}, {"classname", ""}})),
        Call(19, Request(c, {{"id_lieferant", Kid(kSupplier)}, {"classname", "V_GlasUnbekannt"}})),
        Call(19, Request(c, {{"id_lieferant", Kid(kSupplier)}, {"classname", std::string(300, 'V')}})),
        Call(19, Request(c)),
        Call(21, Request(c, {{"kid", Kid(5001)}})),  // 10
        Call(21, Request(c, {{"kurzbez", "B-1"}})),
        Call(24, Request(c, {{"kid", Kid(5001)}, {"bo", changed}})),
        Call(21, Request(c, {{"kid", Kid(5001)}})),
        Call(25, Request(c, {{"kid", Kid(5001)}})),
        Call(21, Request(c, {{"kid", Kid(5001)}})),  // 15
        Call(19, Request(c, {{"id_lieferant", Kid(kSupplier)}})),
        Call(15),
    });
    ASSERT_EQ(results.size(), 18u) << results.dump();
    for (std::size_t i = 0; i < results.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(Ok(results[i]), i != 15) << results[i].dump();
      EXPECT_EQ(results[i]["errors"], json::array());
    }
    // By supplier, sorted by short name; a class name, whatever it is, does not narrow these classes.
    for (int i : {5, 6, 7, 8}) EXPECT_EQ(Listed(results[i]), (std::vector<std::string>{"A-0", "A-1"})) << i;
    EXPECT_EQ(Listed(results[9]), (std::vector<std::string>{"A-0", "A-1", "B-1"}));
    // A list is a short export: no archive. A get writes the whole item, in the class's version.
    const json& listed = results[5]["reply"]["service_data"]["liste"][1]["bo"];
    EXPECT_FALSE(listed.contains("archiv"));
    const json& got = results[10]["reply"]["service_data"]["bo"];
    EXPECT_EQ(got["$version"], c.exchangeVersion);
    EXPECT_TRUE(got.contains("archiv"));
    for (const auto& [key, value] : a.items()) EXPECT_EQ(got[key], value) << key;
    EXPECT_EQ(results[11]["reply"]["service_data"]["bo"]["kid"], Kid(5003));
    EXPECT_EQ(results[13]["reply"]["service_data"]["bo"]["langbez"], "Geaendert");
    EXPECT_EQ(results[15]["reply"], json::parse(R"({"service_data": {"b_ret": false}})"));
    EXPECT_EQ(Listed(results[16]), std::vector<std::string>{"A-0"});
  }
}

// Items the class or the table refuses: "b_ret" false with one clear error of the class or the
// database, and the table holds what it held.
TEST_F(Components, BadItemsAreRefusedWithAClearErrorAndNothingIsStored) {
  for (const Component& c : AllComponents()) {
    SCOPED_TRACE(c.name);
    const json stored =
        RunScript({Open(), Call(17), Call(23, Request(c, {{"bo", Item(c, 5001, kSupplier, "S", "S")}})), Call(15)});
    ASSERT_TRUE(Ok(stored[2])) << stored.dump();
    const std::string before = Rows(c.table);

    json newer = Item(c, 5002, kSupplier, "N", "N");
    newer["$version"] = c.exchangeVersion + 1;
    json tooLong = Item(c, 5003, kSupplier, std::string(21, 'K'), "N");
    json textTooLong = Item(c, 5004, kSupplier, "N", std::string(101, 'L'));
    json withoutBase = Item(c, 5005, kSupplier, "N", "N");
    withoutBase.erase(c.required.begin().key());
    const json foreign = {{"kid", Kid(5006)}, {"datengeber", "DG"}, {"kurzbez", "GLASCO"}, {"langbez", "Lieferant"}};
    json mistyped = Item(c, 5007, kSupplier, "N", "N");
    mistyped["aktiv"] = "ja";
    struct Case {
      const char* what;
      json bo;
      std::string error;
    };
    const std::vector<Case> cases = {
        {"a version above the class's", newer,
         "has version " + std::to_string(c.exchangeVersion + 1) + ", expected 1 to " +
             std::to_string(c.exchangeVersion)},
        {"a short name over 20 characters", tooLong, "is 21 characters long; the column takes at most 20"},
        {"a long name over 100 characters", textTooLong, "is 101 characters long; the column takes at most 100"},
        {"a required value missing", withoutBase, "takes no null value"},
        {"an item of another class", foreign, "takes no null value"},
        {"a mistyped value", mistyped, "\"aktiv\" is String, expected Bool"},
    };
    for (const Case& bad : cases) {
      SCOPED_TRACE(bad.what);
      json update = bad.bo;
      update["kid"] = Kid(5001);  // the stored row's
      const json results = RunScript({Open(), Call(17), Call(23, Request(c, {{"bo", bad.bo}})),
                                      Call(24, Request(c, {{"kid", Kid(5001)}, {"bo", update}})), Call(15)});
      ASSERT_EQ(results.size(), 5u) << results.dump();
      for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(Ok(results[i]));
        EXPECT_TRUE(Says(results[i], bad.error)) << results[i].dump();
      }
      EXPECT_EQ(Rows(c.table), before);
    }
  }
}

// The blob is the host's: stored and given back as sent, also bytes that are no archive of the data
// object (the class does not read them; its data object reports them when it is built).
TEST_F(Components, AnArchiveIsStoredAndGivenBackAsSent) {
  for (const Component& c : AllComponents()) {
    SCOPED_TRACE(c.name);
    json bo = Item(c, 5001, kSupplier, "BLOB", "Blob");
    bo["archiv"] = {{"$blob", "AAECAwQF/w=="}};
    const json results =
        RunScript({Open(), Call(17), Call(23, Request(c, {{"bo", bo}})), Call(21, Request(c, {{"kid", Kid(5001)}})),
                   Call(19, Request(c, {{"id_lieferant", Kid(kSupplier)}, {"alldata", true}})), Call(15)});
    ASSERT_EQ(results.size(), 6u) << results.dump();
    EXPECT_TRUE(Ok(results[2])) << results[2].dump();
    EXPECT_EQ(results[3]["reply"]["service_data"]["bo"]["archiv"], bo["archiv"]);
    EXPECT_EQ(results[4]["reply"]["service_data"]["liste"][0]["bo"]["archiv"], bo["archiv"]);
  }
}

TEST_F(Components, TheExampleScriptStoresListsAndRemovesTheComponents) {
  const json script = json::parse(std::ifstream(std::string(ORVAN_EXAMPLES_DIR) + "/components.json"));
  const json results = RunScript(script);
  ASSERT_EQ(results.size(), script.size()) << results.dump();
  for (std::size_t i = 0; i < results.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(results[i]["service"], script[i]["service"]);
    EXPECT_TRUE(Ok(results[i])) << results[i].dump();
    EXPECT_EQ(results[i]["errors"], json::array());
  }
  std::vector<std::vector<std::string>> lists;
  for (const json& r : results) {
    if (r["service"] == 19) lists.push_back(Listed(r));
  }
  EXPECT_EQ(lists, (std::vector<std::vector<std::string>>{
                       {"ALU-16", "TPS-16"}, {"PU"}, {"AR-90", "KR-90"}, {"FLOAT4", "WS4"}}));
  // Run again on the same file: it left nothing behind.
  EXPECT_EQ(RunScript(script), results);
}

}  // namespace
