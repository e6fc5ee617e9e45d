// Values of the wrong type on the way in, through the host program as a user runs it: services 23
// and 24 refuse an item whose key holds a value of another type than its field's (the class reports
// the key, the service adds nothing) and leave the stored rows as they were, read back with SQLite
// itself; a "kid" that is no Kid is refused alike; a null of any type sets nothing. And a new host
// process on an existing database: the generic services say that service 17 must run first.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "HostScript.h"

using nlohmann::json;
using host_test::HostProcess;

namespace {

// A class, the good item of a row of it (by its short name) and the tables it writes.
struct Kind {
  int classNr;
  const char* table;
  json (*bo)(const std::string& kurzBez);
};

json SupplierItem(const std::string& kurzBez) {
  return {{"datengeber", "DG"}, {"kurzbez", kurzBez}, {"langbez", "Glas & Co."}, {"bezeichnungt", "Lieferant"}};
}
json StandardProductItem(const std::string& kurzBez) {
  return {{"kurzbez", kurzBez}, {"langbez", "Isolierglas 4/16/4"},      {"bezeichnungt", "Zweifach"},
          {"aktiv", true},      {"id_produktgruppe", {{"$kid", 3001}}}, {"id_produktvorlage", {{"$kid", 4001}}}};
}
json GlassProductItem(const std::string& kurzBez) {
  return {{"classname", "V_GlasProdukt"},
          {"id_lieferant", {{"$kid", 1001}}},
          {"kurzbez", kurzBez},
          {"langbez", "Produkt"},
          {"aktiv", true},
          {"produktaufbauart", 2},
          {"gesamtdicke", {{"$double", 24.0}}},
          {"bestellcode", "B-1"},
          {"lieferzeit", 5},
          {"preisaufanfrage", false},
          {"pruefdokument", "P"},
          {"bearbeitung_gesperrt", false},
          {"bmodusglas", true},
          {"bmodusglasleiste", false},
          {"bmodusglasdichtung", false},
          {"sortkennung", "S"}};
}

const Kind kSupplier{2, "GLAS_LIEFERANT", &SupplierItem};
const Kind kStandardProduct{22, "GLAS_GLASUSERPRODUKT", &StandardProductItem};
const Kind kGlassProduct{20, "GLAS_GLASPRODUKT", &GlassProductItem};

constexpr int kStoredKid = 5001;

// One mistyped key: the key, the value in exchange text, what it holds and the type its field takes;
// for a value inside a sub-item, the key reported is that value's.
struct Mistyped {
  const Kind* kind;
  const char* key;
  const char* value;
  const char* holds;
  const char* expected;
  const char* reported = nullptr;  // null: the key
};

const Mistyped kMistyped[] = {
    {&kStandardProduct, "kurzbez", "5", "Int32", "String"},
    {&kStandardProduct, "langbez", R"({"$double": 1.5})", "Double", "String"},
    {&kStandardProduct, "aktiv", R"("yes")", "String", "Bool"},
    {&kStandardProduct, "aktiv", "1", "Int32", "Bool"},
    {&kStandardProduct, "id_produktgruppe", "3001", "Int32", "Kid"},
    {&kStandardProduct, "id_produktvorlage", R"("4001")", "String", "Kid"},
    {&kStandardProduct, "bezeichnungt", R"({"text": "x"})", "an item", "String"},
    {&kStandardProduct, "kid", "6001", "Int32", "Kid"},
    {&kStandardProduct, "kid", R"("6001")", "String", "Kid"},
    {&kSupplier, "kurzbez", R"({"$kid": 7})", "Kid", "String"},
    {&kSupplier, "datengeber", "true", "Bool", "String"},
    {&kSupplier, "archiv", R"("AAAA")", "String", "Blob"},
    {&kSupplier, "kid", "6001", "Int32", "Kid"},
    {&kGlassProduct, "gesamtdicke", "24", "Int32", "Double"},
    {&kGlassProduct, "lieferzeit", R"("14")", "String", "Int32"},
    {&kGlassProduct, "bmodusglas", "1", "Int32", "Bool"},
    {&kGlassProduct, "produktaufbauart", R"({"$double": 2.0})", "Double", "Int32"},
    {&kGlassProduct, "id_lieferant", "1001", "Int32", "Kid"},
    {&kGlassProduct, "eigenschaften", "5", "Int32", "an item"},
    {&kGlassProduct, "techwerte", R"({"tech_ug_wert": "1,1"})", "String", "Double", "tech_ug_wert"},
};

// The item with the key's value replaced by the one in exchange text (added when the item lacks it).
json With(json bo, const char* key, const char* value) {
  bo[key] = json::parse(value);
  return bo;
}

// For each mistyped key: the insert of a new row and the update of the stored one are refused with
// the class's one report, and every row of the class's table and of the time stamps stays as it was.
TEST_F(HostProcess, MistypedKeysAreRefusedByInsertAndUpdateAndNothingStoredChanges) {
  for (const Kind* kind : {&kSupplier, &kStandardProduct, &kGlassProduct}) {
    json bo = kind->bo("STORED");
    bo["kid"] = {{"$kid", kStoredKid}};
    const json stored = RunScript({Open(), Call(17), Call(23, {{"classnr", kind->classNr}, {"bo", bo}}), Call(15)});
    ASSERT_TRUE(Ok(stored[2])) << stored[2].dump();
  }
  const std::string stamps = Rows("GLAS_TABLETIMESTAMP");
  ASSERT_NE(stamps, "");

  for (const Mistyped& m : kMistyped) {
    SCOPED_TRACE(std::to_string(m.kind->classNr) + " " + m.key + ": " + m.value);
    const std::string before = Rows(m.kind->table);
    ASSERT_NE(before, "");
    // A new row under its own short name (so no unique index could refuse it), and the stored row.
    const json insert = {{"classnr", m.kind->classNr}, {"bo", With(m.kind->bo("NEW"), m.key, m.value)}};
    const json update = {{"classnr", m.kind->classNr},
                         {"kid", {{"$kid", kStoredKid}}},
                         {"bo", With(m.kind->bo("CHANGED"), m.key, m.value)}};
    const json results = RunScript({Open(), Call(17), Call(23, insert), Call(24, update), Call(15)});
    ASSERT_EQ(results.size(), 5u) << results.dump();
    for (int i : {2, 3}) {
      SCOPED_TRACE(results[i]["service"].dump());
      EXPECT_EQ(results[i]["reply"], json::parse(R"({"service_data": {"b_ret": false}})"));
      const json& errors = results[i]["errors"];
      ASSERT_EQ(errors.size(), 1u) << errors.dump();
      EXPECT_EQ(errors[0]["kind"], "text");
      const std::string text = errors[0]["text"];
      const std::string said = std::string("\"") + (m.reported != nullptr ? m.reported : m.key) + "\" is " + m.holds +
                               ", expected " + m.expected;
      EXPECT_NE(text.find(said), std::string::npos) << text;
    }
    EXPECT_EQ(Rows(m.kind->table), before);
    EXPECT_EQ(Rows("GLAS_TABLETIMESTAMP"), stamps);
  }
}

// A null of any type sets nothing: the field keeps what the reading left it (null), also over a
// stored text; a "kid" null of any type counts as absent and the insert gets a new kid.
TEST_F(HostProcess, NullsOfAnyTypeSetNothing) {
  auto insert = [](const char* kurzBez, const char* kid) {
    return Call(23, {{"classnr", 22}, {"bo", With(StandardProductItem(kurzBez), "kid", kid)}});
  };
  const json update = {{"classnr", 22},
                       {"kid", {{"$kid", kStoredKid}}},
                       {"bo", With(StandardProductItem("FIRST"), "bezeichnungt", R"({"$kid": null})")}};
  const json results =
      RunScript({Open(), Call(17), insert("FIRST", R"({"$kid": 5001})"), insert("NULLKID", R"({"$int32": null})"),
                 insert("NULLTEXT", "null"), Call(24, update), Call(15)});
  ASSERT_EQ(results.size(), 7u) << results.dump();
  for (int i = 2; i <= 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Ok(results[i])) << results[i].dump();
    EXPECT_EQ(results[i]["errors"], json::array());
  }
  const std::string rows = Rows("GLAS_GLASUSERPRODUKT");
  std::istringstream lines(rows);
  std::vector<std::string> stored;
  for (std::string line; std::getline(lines, line);) stored.push_back(line);
  ASSERT_EQ(stored.size(), 3u) << rows;
  // The updated row (kid 5001): its bezeichnungt is NULL now, the rest as written.
  int updated = 0;
  for (const std::string& row : stored) {
    if (row.rfind("'5001'|", 0) != 0) continue;
    ++updated;
    EXPECT_NE(row.find("|'FIRST'|'Isolierglas 4/16/4'|NULL|'1'|'3001'|'4001'|"), std::string::npos) << row;
  }
  EXPECT_EQ(updated, 1) << rows;
  EXPECT_NE(rows.find("'NULLKID'|"), std::string::npos);
  EXPECT_NE(rows.find("'NULLTEXT'|"), std::string::npos);
}

// A second host process on a database the first one filled: until it has run service 17 the generic
// services answer false and say what to run; after it they see the stored rows.
TEST_F(HostProcess, ANewProcessLearnsThatServiceSeventeenMustRunFirst) {
  json bo = SupplierItem("GLASCO");
  bo["kid"] = {{"$kid", 1001}};
  const json filled = RunScript({Open(), Call(17), Call(23, {{"classnr", 2}, {"bo", bo}}), Call(15)});
  ASSERT_TRUE(Ok(filled[2])) << filled.dump();
  const std::string before = Rows("GLAS_LIEFERANT");

  const json early = RunScript(
      {Open(), Call(19, {{"classnr", 2}}), Call(21, {{"classnr", 2}, {"kid", {{"$kid", 1001}}}}),
       Call(23, {{"classnr", 2}, {"bo", SupplierItem("OTHER")}}), Call(17), Call(19, {{"classnr", 2}}), Call(15)});
  ASSERT_EQ(early.size(), 7u) << early.dump();
  for (int i : {1, 2, 3}) {
    SCOPED_TRACE(i);
    EXPECT_FALSE(Ok(early[i]));
    ASSERT_EQ(early[i]["errors"].size(), 1u) << early[i].dump();
    const std::string text = early[i]["errors"][0]["text"];
    EXPECT_EQ(early[i]["errors"][0]["code"], 3009);
    EXPECT_NE(text.find("no definition of the table GLAS_LIEFERANT"), std::string::npos) << text;
    EXPECT_NE(text.find("service 17"), std::string::npos) << text;
  }
  EXPECT_TRUE(Ok(early[5]));
  const json& liste = early[5]["reply"]["service_data"]["liste"];
  ASSERT_EQ(liste.size(), 1u) << early[5].dump();
  EXPECT_EQ(liste[0]["bo"]["kurzbez"], "GLASCO");
  EXPECT_EQ(Rows("GLAS_LIEFERANT"), before);
}

}  // namespace
