// The stepped-glass compound (17), laminate interlayer (4), colour base (3), component base (8), edge
// work (15) and edge colouring (16) through the host program: each stored, listed by supplier or by
// kind, got by kid and by short name, updated and deleted; and the items the services refuse or
// store as they come, with the rows read back by SQLite itself.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HostProcess.h"

using nlohmann::json;

namespace {

class HostComponents : public orvanhost::HostProcess {
 protected:
  static json Insert(int classNr, json bo, int kid) {
    bo["kid"] = {{"$kid", kid}};
    return Call(23, {{"classnr", classNr}, {"bo", std::move(bo)}});
  }
  static json Get(int classNr, int kid) { return Call(21, {{"classnr", classNr}, {"kid", {{"$kid", kid}}}}); }
  static json Update(int classNr, int kid, json bo) {
    return Call(24, {{"classnr", classNr}, {"kid", {{"$kid", kid}}}, {"bo", std::move(bo)}});
  }
  static json Delete(int classNr, int kid) { return Call(25, {{"classnr", classNr}, {"kid", {{"$kid", kid}}}}); }
  static const json& Bo(const json& result) { return result["reply"]["service_data"]["bo"]; }
  static const json& Liste(const json& result) { return result["reply"]["service_data"]["liste"]; }
  // The texts of the result's errors, one a line.
  static std::string ErrorTexts(const json& result) {
    std::string texts;
    for (const json& error : result["errors"]) texts += error.value("text", std::string()) + "\n";
    return texts;
  }
};

// A class and two items of it (a row and its twin of another supplier or kind), the key and values
// that list them apart, and the change an update makes.
struct Case {
  int classNr;
  const char* table;
  json first;
  json second;
  const char* listKey;  // "id_lieferant" or "classname"
  json changed;         // keys the update sets anew, over the first item
};

json SupplierComponent(int supplier, const std::string& kurzBez, json extra) {
  json bo = {{"id_lieferant", {{"$kid", supplier}}},
             {"kurzbez", kurzBez},
             {"langbez", "Komponente " + kurzBez},
             {"aktiv", true}};
  bo.update(extra);
  return bo;
}

json KindItem(const std::string& kind, const std::string& kurzBez) {
  return {{"classname", kind},   {"key", "K-" + kurzBez}, {"kurzbez", kurzBez}, {"langbez", "Basis " + kurzBez},
          {"bezeichnungt", "T"}, {"system", false},       {"aktiv", true}};
}

std::vector<Case> Cases() {
  const json blob = {{"$blob", "R1NGUwE="}};
  return {
      {17, "GLAS_GLASSTUFENVERBUND",
       SupplierComponent(1001, "SGV-A", {{"glaspreisbezug", 7}, {"archiv", blob}}),
       SupplierComponent(1002, "SGV-B", {{"glaspreisbezug", 2}}), "id_lieferant",
       {{"langbez", "Stufenglas neu"}, {"glaspreisbezug", 4}}},
      {4, "GLAS_VERBUNDSTOFF", SupplierComponent(1001, "PVB-038", {{"bezeichnungt", "PVB"}, {"dicke", 0.38}}),
       SupplierComponent(1002, "PVB-076", {{"dicke", 0.76}}), "id_lieferant", {{"dicke", 1.52}}},
      {3, "GLAS_FARBBASIS", KindItem("V_GlasGlasFarbe", "GRAU"), KindItem("V_GlasProfilFarbe", "WEISS"), "classname",
       {{"langbez", "Grau neu"}, {"system", true}}},
      {8, "GLAS_KOMPONENTENBASIS", KindItem("V_GlasSprossenBasis", "SPR"), KindItem("V_GlasAbstHalterBas", "AH"),
       "classname", {{"bezeichnungt", "Sprosse"}, {"aktiv", false}}},
      {15, "GLAS_KANTENBEARBEITUNGEN",
       SupplierComponent(1001, "KG", {{"bestellcode", "KB-1"}, {"lieferzeit", 3}}),
       SupplierComponent(1002, "KP", {{"bestellcode", "KB-2"}}), "id_lieferant", {{"lieferzeit", 9}}},
      {16, "GLAS_RANDEINFAERBUNGEN",
       SupplierComponent(1001, "RE-S", {{"zugabemass", 2.5}, {"bestellcode", "RE-1"}, {"glaspreisbezug", 3}}),
       SupplierComponent(1002, "RE-W", {{"zugabemass", 1.0}, {"bestellcode", "RE-2"}}), "id_lieferant",
       {{"zugabemass", 3.0}, {"glaspreisbezug", 9}}},
  };
}

// Every key of expected stands in got with the same value.
void ExpectHolds(const json& got, const json& expected) {
  for (const auto& [key, value] : expected.items()) {
    EXPECT_EQ(got.value(key, json()), value) << key << " in " << got.dump();
  }
}

TEST_F(HostComponents, EachClassIsStoredListedGotUpdatedAndDeleted) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.table);
    json updated = c.first;
    updated.update(c.changed);
    const json list = {{"classnr", c.classNr}, {c.listKey, c.first[c.listKey]}, {"alldata", true}};
    const json results = RunScript({
        Open(), Call(17),                                                                   // 0, 1
        Insert(c.classNr, c.first, 5001), Insert(c.classNr, c.second, 5002),                // 2, 3
        Call(19, list),                                                                     // 4
        Get(c.classNr, 5001), Call(21, {{"classnr", c.classNr}, {"kurzbez", c.second["kurzbez"]}}),  // 5, 6
        Update(c.classNr, 5001, updated), Get(c.classNr, 5001),                             // 7, 8
        Delete(c.classNr, 5001), Delete(c.classNr, 5002),                                   // 9, 10
        Call(19, {{"classnr", c.classNr}}), Get(c.classNr, 5001), Call(15),                 // 11, 12, 13
    });
    ASSERT_EQ(results.size(), 14u) << results.dump();
    for (int i : {2, 3, 4, 5, 6, 7, 8, 9, 10, 11}) {
      EXPECT_TRUE(Ok(results[i])) << i << ": " << results[i].dump();
      EXPECT_EQ(results[i]["errors"], json::array()) << i;
    }
    ASSERT_EQ(Liste(results[4]).size(), 1u) << results[4].dump();
    EXPECT_EQ(Liste(results[4])[0]["bo"]["kid"], json({{"$kid", 5001}}));
    ExpectHolds(Liste(results[4])[0]["bo"], c.first);
    ExpectHolds(Bo(results[5]), c.first);
    EXPECT_EQ(Bo(results[6])["kid"], json({{"$kid", 5002}}));
    ExpectHolds(Bo(results[8]), updated);
    EXPECT_EQ(Liste(results[11]), json::array());
    EXPECT_FALSE(Ok(results[12]));
    EXPECT_EQ(Rows(c.table), "");
  }
}

// The colour and component bases read an item without emptying the row first: an update that
// carries only the values that change keeps every other column.
TEST_F(HostComponents, AnUpdateOfABaseKeepsWhatTheItemDoesNotCarry) {
  for (int classNr : {3, 8}) {
    SCOPED_TRACE(classNr);
    const json first = KindItem(classNr == 3 ? "V_GlasProfilFarbe" : "V_GlasDichtungBasis", "BASIS");
    const json results = RunScript({Open(), Call(17), Insert(classNr, first, 5001),
                                    Update(classNr, 5001, {{"langbez", "Nur neu"}}), Get(classNr, 5001),
                                    Delete(classNr, 5001), Call(15)});
    ASSERT_EQ(results.size(), 7u) << results.dump();
    ASSERT_TRUE(Ok(results[3])) << results[3].dump();
    json expected = first;
    expected["langbez"] = "Nur neu";
    ExpectHolds(Bo(results[4]), expected);
  }
}

// The supplier components empty the row before reading: an update without the columns that take no
// null is refused, and the stored row stays as it was.
TEST_F(HostComponents, AnUpdateOfASupplierComponentWithoutItsColumnsIsRefused) {
  for (const Case& c : Cases()) {
    if (std::string(c.listKey) != "id_lieferant") continue;
    SCOPED_TRACE(c.table);
    const json stored = RunScript({Open(), Call(17), Insert(c.classNr, c.first, 5001), Call(15)});
    ASSERT_TRUE(Ok(stored[2])) << stored.dump();
    const std::string before = Rows(c.table);
    const json results = RunScript({Open(), Call(17), Update(c.classNr, 5001, {{"langbez", "Nur neu"}}),
                                    Get(c.classNr, 5001), Call(15)});
    ASSERT_EQ(results.size(), 5u) << results.dump();
    EXPECT_FALSE(Ok(results[2]));
    ASSERT_FALSE(results[2]["errors"].empty());
    EXPECT_NE(ErrorTexts(results[2]).find("takes no null value"), std::string::npos) << results[2].dump();
    ExpectHolds(Bo(results[3]), c.first);
    EXPECT_EQ(Rows(c.table), before);
    RunScript({Open(), Call(17), Delete(c.classNr, 5001), Call(15)});
  }
}

// Items the services refuse ("b_ret" false, a clear error, nothing stored) and those they store as
// they come (a kind no data object has, an archive the library does not read, a text name the
// compound has no column for).
TEST_F(HostComponents, BadItemsAreRefusedOrStoredAsTheyCome) {
  struct Bad {
    const char* what;
    int classNr;
    const char* table;
    json bo;
    bool stored;
    const char* said;  // a part of the error text when refused
  };
  json versionTwo = KindItem("V_GlasGlasFarbe", "V2");
  versionTwo["$version"] = 2;
  json overLong = KindItem("V_GlasGlasFarbe", "LANG");
  overLong["classname"] = "V_GlasGlasFarbeZuLang";  // 21 characters
  json mistyped = KindItem("V_GlasGlasFarbe", "TYP");
  mistyped["classname"] = 3;
  json noName = KindItem("V_GlasGlasFarbe", "OHNE");
  noName.erase("classname");
  const Bad bads[] = {
      {"over-long class name", 3, "GLAS_FARBBASIS", overLong, false, "GFB_CLASSNAME"},
      {"class name of another type", 3, "GLAS_FARBBASIS", mistyped, false, "\"classname\" is Int32, expected String"},
      {"no class name", 3, "GLAS_FARBBASIS", noName, false, "GFB_CLASSNAME"},
      {"version out of range", 3, "GLAS_FARBBASIS", versionTwo, false, "VGlasBoFarbBasis"},
      {"a supplier's item", 8, "GLAS_KOMPONENTENBASIS",
       {{"datengeber", "DG"}, {"kurzbez", "LIEF"}, {"langbez", "Lieferant"}}, false, "GKB_"},
      {"a stepped-glass compound item of version 3", 17, "GLAS_GLASSTUFENVERBUND",
       [] {
         json bo = SupplierComponent(1001, "V3", json::object());
         bo["$version"] = 3;
         return bo;
       }(),
       false, "VGlasBoGlasstufenVerbund"},
      {"a thickness as text", 4, "GLAS_VERBUNDSTOFF", SupplierComponent(1001, "DT", {{"dicke", "0,38"}}), false,
       "\"dicke\" is String, expected Double"},
      {"an unknown kind", 8, "GLAS_KOMPONENTENBASIS", KindItem("V_GlasUnbekannt", "UNB"), true, nullptr},
      {"an empty kind", 3, "GLAS_FARBBASIS", KindItem("", "LEER"), true, nullptr},
      {"an archive the library does not read", 15, "GLAS_KANTENBEARBEITUNGEN",
       SupplierComponent(1001, "ARC", {{"bestellcode", "X"}, {"archiv", {{"$blob", "AAEC"}}}}), true, nullptr},
      {"a text name the compound has no column for", 17, "GLAS_GLASSTUFENVERBUND",
       SupplierComponent(1001, "BEZ", {{"bezeichnungt", "nicht gelesen"}}), true, nullptr},
  };
  for (const Bad& bad : bads) {
    SCOPED_TRACE(bad.what);
    const json results = RunScript({Open(), Call(17), Insert(bad.classNr, bad.bo, 5001), Get(bad.classNr, 5001),
                                    Call(19, {{"classnr", bad.classNr}, {"alldata", true}}), Call(15)});
    ASSERT_EQ(results.size(), 6u) << results.dump();
    EXPECT_EQ(Ok(results[2]), bad.stored) << results[2].dump();
    if (!bad.stored) {
      ASSERT_FALSE(results[2]["errors"].empty()) << results[2].dump();
      EXPECT_NE(ErrorTexts(results[2]).find(bad.said), std::string::npos) << ErrorTexts(results[2]);
      EXPECT_FALSE(Ok(results[3]));
      EXPECT_EQ(Rows(bad.table), "");
      continue;
    }
    EXPECT_EQ(results[2]["errors"], json::array());
    ASSERT_TRUE(Ok(results[3])) << results[3].dump();
    json expected = bad.bo;
    if (bad.classNr == 17) {
      expected.erase("bezeichnungt");
      EXPECT_FALSE(Bo(results[3]).contains("bezeichnungt"));
    }
    ExpectHolds(Bo(results[3]), expected);
    EXPECT_EQ(Liste(results[4]).size(), 1u);
    RunScript({Open(), Call(17), Delete(bad.classNr, 5001), Call(15)});
    EXPECT_EQ(Rows(bad.table), "");
  }
}

}  // namespace
