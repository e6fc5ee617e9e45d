// The glass (class number 13) and the coating (7) through the host program as a user runs it: each
// stored, got by kid and by short name, listed by supplier and (the glass) by class name, updated and
// deleted; and bad input refused with "b_ret" false, a clear error and the table as it was.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "HostProcess.h"

using nlohmann::json;
using orvanhost::HostProcess;

namespace {

// The typed form in which kids travel, as in {"$kid": 7001}; replies use it too, so the tests
// compare a returned "kid" with Kid(7003) directly.
json Kid(int kid) { return {{"$kid", kid}}; }

// A full glass item: the NOT NULL columns all given, heat protection on.
json Glass(int kid, const std::string& kurzBez, int lieferant, const std::string& className) {
  // Every value here has to be acceptable to the service, because GlassWith spoils one key of this
  // item and the refusal must come from that key alone. Version 3 is accepted, while the bad cases
  // use 4 as out of range.
  return {{"$version", 3},
          {"kid", Kid(kid)},
          {"classname", className},
          {"id_lieferant", Kid(lieferant)},
          {"kurzbez", kurzBez},
          {"langbez", "Floatglas " + kurzBez},
          {"aktiv", true},
          {"sortkennung", "F04"},
          {"eigenschaften",
           {{"$version", 1},
            {"waermeschutz", true},
            {"sonnenschutz", false},
            {"selbstreinigend", false},
            {"entspiegelt", false},
            {"verspiegelt", false}}},
          {"gewicht", {{"$double", 10.0}}},
          {"skizzennr", "S-1"},
          {"lieferzeit", 3},
          {"id_folgeglas", Kid(7999)},
          {"strukturseite", 4}};
}

json Coating(int kid, const std::string& kurzBez, int lieferant) {
  // No "$version" is given, so the plain inserts also show that a coating is accepted without one.
  return {{"kid", Kid(kid)},
          {"id_lieferant", Kid(lieferant)},
          {"kurzbez", kurzBez},
          {"langbez", "Beschichtung " + kurzBez},
          {"aktiv", true}};
}

// Insert stands outside the fixture and needs this forwarder; in the test bodies the name Call
// finds the inherited HostProcess::Call first.
json Call(int service, json request) { return HostProcess::Call(service, std::move(request)); }
// Service 23 is the insert; the kid of the new row comes from inside the item, not from the
// request beside it.
json Insert(int classNr, json bo) { return Call(23, {{"classnr", classNr}, {"bo", std::move(bo)}}); }

// Keeps the order of the reply, so comparing with a vector checks the order of the list as well.
// The result is const, and the const operator[] of nlohmann::json requires the key to exist: pass
// only replies that carry "liste".
std::vector<std::string> ShortNames(const json& result) {
  std::vector<std::string> names;
  for (const json& element : result["reply"]["service_data"]["liste"]) names.push_back(element["bo"]["kurzbez"]);
  return names;
}

class GlassAndCoating : public HostProcess {
 protected:
  // Opens, registers, runs the calls and closes; answers the results of the calls alone.
  json Run(const std::vector<json>& calls) {
    // Opening and service 17 take results 0 and 1 and the closing service 15 the last one, hence
    // the calls plus 3 results expected below.
    json script = {Open(), HostProcess::Call(17)};
    for (const json& c : calls) script.push_back(c);
    script.push_back(HostProcess::Call(15));
    json results = RunScript(script);
    // EXPECT, since ASSERT returns without a value and this method answers a json. The callers
    // therefore assert the size themselves before they index.
    EXPECT_EQ(results.size(), calls.size() + 3) << results.dump();
    for (std::size_t i : {std::size_t{0}, std::size_t{1}}) EXPECT_TRUE(Ok(results[i])) << results[i].dump();
    json own = json::array();
    // Drops the two results in front and the one at the end: 14 calls give 17 results, of which 2
    // to 15 are kept. Writing i + 1 < size avoids the unsigned wrap that size - 1 would have on an
    // empty result.
    for (std::size_t i = 2; i + 1 < results.size(); ++i) own.push_back(results[i]);
    return own;
  }
};

TEST_F(GlassAndCoating, GlassIsStoredGotListedUpdatedAndDeleted) {
  // The checks below address the results by position: 0 to 2 are the inserts, 3 and 4 the gets, 5
  // to 9 the lists, 10 the update, 11 its reading back, 12 the delete and 13 the last list. A call
  // added in between shifts every index after it.
  const json r = Run({
      Insert(13, Glass(7001, "FLOAT4", 1001, "V_GlasEinfachGlas")),
      Insert(13, Glass(7002, "ORNAMENT4", 1001, "V_GlasOrnamentGlas")),
      Insert(13, Glass(7003, "FLOAT6", 1002, "V_GlasEinfachGlas")),
      Call(21, {{"classnr", 13}, {"kid", Kid(7002)}}),
      Call(21, {{"classnr", 13}, {"kurzbez", "FLOAT6"}}),
      Call(19, {{"classnr", 13}, {"id_lieferant", Kid(1001)}}),
      Call(19, {{"classnr", 13}, {"classname", "V_GlasEinfachGlas"}}),
      Call(19, {{"classnr", 13}, {"classname", "V_GlasEinfachGlas"}, {"id_lieferant", Kid(1001)}}),
      Call(19, {{"classnr", 13}, {"classname", "V_GlasSandwich"}}),
      Call(19, {{"classnr", 13}, {"id_lieferant", Kid(1001)}, {"alldata", true}}),
      Call(24, {{"classnr", 13}, {"kid", Kid(7001)}, {"bo", [] {
                  // The update sends the full item again with one text changed, not the changed
                  // key alone.
                  json bo = Glass(7001, "FLOAT4", 1001, "V_GlasEinfachGlas");
                  bo["langbez"] = "Floatglas 4 mm klar";
                  return bo;
                }()}}),
      Call(21, {{"classnr", 13}, {"kid", Kid(7001)}}),
      Call(25, {{"classnr", 13}, {"kid", Kid(7002)}}),
      Call(19, {{"classnr", 13}, {"id_lieferant", Kid(1001)}, {"uncached", true}}),
  });
  // Must stop the test on a wrong count, because indexing a const json array past its end is
  // undefined.
  ASSERT_EQ(r.size(), 14u);
  for (const json& each : r) EXPECT_TRUE(HostProcess::Ok(each)) << each.dump();

  const json& got = r[3]["reply"]["service_data"]["bo"];
  EXPECT_EQ(got["kurzbez"], "ORNAMENT4");
  EXPECT_EQ(got["classname"], "V_GlasOrnamentGlas");
  EXPECT_EQ(got["eigenschaften"]["waermeschutz"], true);
  EXPECT_EQ(got["strukturseite"], 4);
  // The get by short name is checked through the kid, which the request did not contain.
  EXPECT_EQ(r[4]["reply"]["service_data"]["bo"]["kid"], Kid(7003));

  EXPECT_EQ(ShortNames(r[5]), (std::vector<std::string>{"FLOAT4", "ORNAMENT4"}));
  EXPECT_EQ(ShortNames(r[6]), (std::vector<std::string>{"FLOAT4", "FLOAT6"}));
  // Both filters apply together: ORNAMENT4 has the supplier but another class name, FLOAT6 the
  // class name but another supplier.
  EXPECT_EQ(ShortNames(r[7]), (std::vector<std::string>{"FLOAT4"}));
  // A valid class name without stored glasses is no error: the call passed the Ok check above and
  // its list is empty.
  EXPECT_TRUE(ShortNames(r[8]).empty());
  // A list is the short form: it ends with the properties; "alldata" gives the whole glass.
  const json& listed = r[5]["reply"]["service_data"]["liste"][0]["bo"];
  EXPECT_TRUE(listed.contains("eigenschaften"));
  EXPECT_FALSE(listed.contains("gewicht"));
  EXPECT_FALSE(listed.contains("strukturseite"));
  // The weight was sent as {"$double": 10.0} and comes back as a plain number.
  EXPECT_EQ(r[9]["reply"]["service_data"]["liste"][0]["bo"]["gewicht"], 10.0);

  EXPECT_EQ(r[11]["reply"]["service_data"]["bo"]["langbez"], "Floatglas 4 mm klar");
  // The same supplier was listed with ORNAMENT4 before the delete; this list, asked with
  // "uncached", must no longer hold it.
  EXPECT_EQ(ShortNames(r[13]), (std::vector<std::string>{"FLOAT4"}));
  // Looks into the table itself after Run has closed the database, so the glass is shown to be
  // stored and not merely answered.
  EXPECT_NE(Rows("GLAS_GLAS").find("'V_GlasEinfachGlas'|'1001'|'FLOAT4'|"), std::string::npos) << Rows("GLAS_GLAS");
}

TEST_F(GlassAndCoating, CoatingIsStoredGotListedUpdatedAndDeleted) {
  // "bezeichnungt" is absent from the inserted item, so the update both adds a value and changes
  // one.
  json changed = Coating(8001, "LOWE", 1001);
  changed["bezeichnungt"] = "Low-E";
  changed["aktiv"] = false;
  const json r = Run({
      Insert(7, Coating(8001, "LOWE", 1001)),
      Insert(7, Coating(8002, "SOLAR", 1001)),
      Insert(7, Coating(8003, "SELF", 1002)),
      Call(21, {{"classnr", 7}, {"kid", Kid(8002)}}),
      Call(21, {{"classnr", 7}, {"kurzbez", "SELF"}}),
      Call(19, {{"classnr", 7}, {"id_lieferant", Kid(1001)}}),
      Call(24, {{"classnr", 7}, {"kid", Kid(8001)}, {"bo", changed}}),
      Call(21, {{"classnr", 7}, {"kid", Kid(8001)}}),
      Call(25, {{"classnr", 7}, {"kid", Kid(8002)}}),
      Call(19, {{"classnr", 7}, {"id_lieferant", Kid(1001)}, {"uncached", true}}),
  });
  ASSERT_EQ(r.size(), 10u);
  for (const json& each : r) EXPECT_TRUE(HostProcess::Ok(each)) << each.dump();
  EXPECT_EQ(r[3]["reply"]["service_data"]["bo"]["kurzbez"], "SOLAR");
  EXPECT_EQ(r[4]["reply"]["service_data"]["bo"]["kid"], Kid(8003));
  EXPECT_EQ(ShortNames(r[5]), (std::vector<std::string>{"LOWE", "SOLAR"}));
  const json& updated = r[7]["reply"]["service_data"]["bo"];
  EXPECT_EQ(updated["bezeichnungt"], "Low-E");
  EXPECT_EQ(updated["aktiv"], false);
  // LOWE was set inactive by the update and is still listed; only the deleted SOLAR is gone.
  EXPECT_EQ(ShortNames(r[9]), (std::vector<std::string>{"LOWE"}));
}

// One bad item: the class, the item, and what the one error must say (empty: any error at all, as
// the database words it).
struct Bad {
  const char* what;
  int classNr;
  json bo;
  // Plain text without JSON escapes. Use "" when no wording is expected, never null, since the
  // loop reads its first character.
  const char* said;
};

// Kid 7100 and the short name "NEU" belong to no stored row, so a clash cannot be what refuses the
// insert. The key is replaced if Glass sets it, as "classname", and added if not, as "archiv".
json GlassWith(const char* key, json value) {
  json bo = Glass(7100, "NEU", 1001, "V_GlasEinfachGlas");
  bo[key] = std::move(value);
  return bo;
}
json CoatingWith(const char* key, json value) {
  json bo = Coating(8100, "NEU", 1001);
  bo[key] = std::move(value);
  return bo;
}

TEST_F(GlassAndCoating, BadItemsAreRefusedAndStoreNothing) {
  const std::string overLong(300, 'G');
  const std::vector<Bad> cases = {
      {"unknown class name", 13, GlassWith("classname", "V_GlasFantasie"),
       "\"classname\" is \"V_GlasFantasie\", expected the name of a glass kind"},
      {"empty class name", 13, GlassWith("classname", ""), "\"classname\" is \"\", expected the name of a glass kind"},
      {"class name in another case", 13, GlassWith("classname", "v_glaseinfachglas"), "expected the name of a glass kind"},
      {"over-long class name", 13, GlassWith("classname", overLong), "expected the name of a glass kind"},
      {"class name beyond the column", 13, GlassWith("classname", "V_GlasOrnamentVerbundGlas"),
       "expected the name of a glass kind"},
      {"version out of range", 13, GlassWith("$version", 4), "VGlasBoGlas"},
      {"mistyped weight", 13, GlassWith("gewicht", "10"), "\"gewicht\" is String, expected Double"},
      {"mistyped property", 13, GlassWith("eigenschaften", {{"waermeschutz", 1}}),
       "\"waermeschutz\" is Int32, expected Bool"},
      {"properties as a value", 13, GlassWith("eigenschaften", true), "\"eigenschaften\" is Bool, expected an item"},
      {"mistyped archive", 13, GlassWith("archiv", "AAAA"), "\"archiv\" is String, expected Blob"},
      {"a coating's item", 13, Coating(7100, "NEU", 1001), ""},
      {"short name beyond the column", 13, GlassWith("kurzbez", std::string(21, 'K')), ""},
      {"coating of version 2", 7, CoatingWith("$version", 2), "VGlasBoBeschichtung"},
      {"mistyped active flag", 7, CoatingWith("aktiv", "yes"), "\"aktiv\" is String, expected Bool"},
      {"coating without its long name", 7, [] {
         // Erasing needs a lambda, as CoatingWith can only set a key.
         json bo = Coating(8100, "NEU", 1001);
         bo.erase("langbez");
         return bo;
       }(),
       ""},
  };
  // The stored rows, each kept through every case.
  Run({Insert(13, Glass(7001, "FLOAT4", 1001, "V_GlasEinfachGlas")), Insert(7, Coating(8001, "LOWE", 1001))});
  // Snapshots of both whole tables, taken once; each case compares with them, so a stray row or a
  // changed value shows in the case that caused it.
  const std::string glasses = Rows("GLAS_GLAS");
  const std::string coatings = Rows("GLAS_BESCHICHTUNG");
  // With empty snapshots the comparisons would prove little: no stored row would be there for a
  // bad update to damage.
  ASSERT_NE(glasses, "");
  ASSERT_NE(coatings, "");
  for (const Bad& bad : cases) {
    SCOPED_TRACE(bad.what);
    json update = bad.bo;
    // The update is aimed at the row that exists, 7001 or 8001, and its item carries the same kid.
    // Otherwise a missing row or differing kids could refuse it and hide whether the bad value was
    // noticed.
    update["kid"] = Kid(bad.classNr == 13 ? 7001 : 8001);
    // Each bad item is tried as an insert and as an update, and both must be refused with the same
    // wording.
    const json r = Run({Insert(bad.classNr, bad.bo),
                        Call(24, {{"classnr", bad.classNr}, {"kid", update["kid"]}, {"bo", update}})});
    ASSERT_EQ(r.size(), 2u);
    for (const json& each : r) {
      EXPECT_FALSE(HostProcess::Ok(each)) << each.dump();
      const json& errors = each["errors"];
      ASSERT_GE(errors.size(), 1u) << each.dump();
      if (*bad.said != '\0') {
        // The search runs over dumped JSON, where quotes are escaped, so the expected text is
        // dumped too and its outer quotes are cut off: "archiv" is looked for as \"archiv\".
        const std::string quoted = json(bad.said).dump();  // as the errors' text is written
        EXPECT_NE(errors.dump().find(quoted.substr(1, quoted.size() - 2)), std::string::npos) << errors.dump();
      }
    }
    // Both tables are compared whichever class the case is about, so a bad glass may not touch the
    // coatings either.
    EXPECT_EQ(Rows("GLAS_GLAS"), glasses);
    EXPECT_EQ(Rows("GLAS_BESCHICHTUNG"), coatings);
  }
}

// An archive the data object cannot read is stored as given and given back: the row keeps the bytes.
TEST_F(GlassAndCoating, AnUnreadableArchiveIsKeptAsGiven) {
  json bo = Glass(7001, "FLOAT4", 1001, "V_GlasEinfachGlas");
  bo["archiv"] = {{"$blob", "R0dMU////38B"}};
  const json r = Run({Insert(13, bo), Call(21, {{"classnr", 13}, {"kid", Kid(7001)}})});
  ASSERT_EQ(r.size(), 2u);
  EXPECT_TRUE(HostProcess::Ok(r[0])) << r[0].dump();
  // Compares the whole "$blob" item, so the text must come back exactly as it was sent.
  EXPECT_EQ(r[1]["reply"]["service_data"]["bo"]["archiv"], bo["archiv"]);
}

}  // namespace
