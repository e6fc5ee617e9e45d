// Reading the product request against the stored master-data fixture, on both backends: every
// top-level key and every key of the sub-items present, absent, null, of another type and out of
// range, in the call modes that change what is read; component keys that name nothing fall back to
// the stored product's component with a finished text of kind 50, or end with their NOT_FOUND key.
// Each case compares the whole request afterwards with what the case expects.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "MasterDataSupport.h"
#include "controller/VGlasProduktDataControler.h"
#include "fnd/VEvaluateString.h"
#include "fnd/VLanguageSettings.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasResource.h"

namespace {

using namespace controller_test;
using Values = std::map<std::string, std::string>;

// The kids and short names used below have to agree with the stored fixture: kIso3 carries the
// short name ISO-3 and kIso2 the short name ISO-2, and both names turn up inside the expected
// default messages. kIso2 has no stepped-glass components of its own, which the cases without a
// fallback there rely on.
const V_ID kIso2(9971);
const V_ID kIso3(9972);
const V_ID kSandwich(9975);
const V_ID kFehlt(424242);  // a kid nothing is stored under

// %g keeps six significant digits and drops trailing zeros, so 1200.0 becomes "1200" and a
// computed 0.96 compares equal despite a rounding error in its last binary digits. The expected
// tables are written in this form.
std::string Num(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}
// An id that is not set prints as "-", so it cannot be mistaken for kFehlt, which is a valid id
// and prints as 424242 although nothing is stored under it.
std::string Kid(const V_ID& kid) { return kid.IsValid() ? std::to_string(kid.GetValue()) : "-"; }
std::string Str(const V_LStringW& text) { return text.ToUtf8(); }
// Null and 0 stay apart in the snapshot: null prints "-", a value that was read as 0.0 prints "0".
// The cases about technical values of another type depend on this difference.
std::string Num(const X_Double& value) { return value.IsNull() ? "-" : Num(value.Get()); }
// The results are joined without a separator for the properties, where each one takes a single
// character. The resistance class goes through here as well and may print two characters, as "-1"
// does.
std::string Flag(const X_Int32& value) { return value.IsNull() ? "-" : std::to_string(value.Get()); }

// Everything the reader may change, by name.
Values State(const V_GlasProduktDataControler& controller) {
  // The request is dereferenced without a check, so a product has to be set on the controller
  // before a snapshot is taken. Run and the round trip both call SetRequestProdukt first.
  const V_GlasRequestProdukt& r = *controller.GetRequestProdukt();
  Values v;
  v["modus"] = Str(r.GetAufrufModus());
  v["breite"] = Num(r.GetBreite());
  v["hoehe"] = Num(r.GetHoehe());
  v["geom"] = Num(r.GetGeomFlaeche());
  v["flaeche"] = Num(r.GetFlaeche());
  v["form"] = std::to_string(r.GetForm());
  v["matart"] = std::to_string(r.GetMaterialArt());
  v["gedreht"] = std::to_string(r.IsGedreht());
  v["lang1"] = Str(r.GetDrucktextSprache1());
  v["lang2"] = Str(r.GetDrucktextSprache2());
  // Four digits in the order erftext, auswert, single2d, multifp. The full request sends true,
  // true, false, true and therefore gives "1101"; with single2d as the one true flag it is "0010".
  v["flags"] = std::to_string(r.IsErfassungsText()) + std::to_string(r.IsAuswertung()) +
               std::to_string(r.IsSingle2D()) + std::to_string(r.IsMultiFp());
  v["konstruktion"] = std::to_string(r.IstAufrufAusKonstruktion());
  v["avar"] = std::to_string(controller.GetRandVariante());
  v["rv"] = std::to_string(r.IsRandverbundChanged());
  // Kid and key are shown together because they tell where a component came from. "9401/ALU" was
  // named by the request, "9401/" is the product's own spacer with no key read, and "-/" means
  // neither is there.
  const auto komponente = [&](V_GlasKomponentenWahl::Komponente k) {
    return Kid(r.GetKid(k)) + "/" + Str(r.GetKey(k));
  };
  v["ah"] = komponente(V_GlasKomponentenWahl::kAbstandshalter);
  v["af"] = komponente(V_GlasKomponentenWahl::kAbstandshalterFarbe);
  v["sd"] = komponente(V_GlasKomponentenWahl::kSekundaerDichtung);
  v["da"] = komponente(V_GlasKomponentenWahl::kDichtungsAusfuehrung);
  v["druck"] = std::to_string(r.IsDruckausgleich());
  v["has"] = std::to_string(r.HasStufenglas());
  v["stg"] = std::to_string(r.IsStufenglasChanged());
  v["stufenform"] = std::to_string(r.GetGlasStufenForm());
  v["gsv"] = komponente(V_GlasKomponentenWahl::kGlasStufenVerbund);
  v["ref"] = komponente(V_GlasKomponentenWahl::kRandeinfaerbung);
  v["kab"] = komponente(V_GlasKomponentenWahl::kKantenbearbeitung);
  v["sch"] = std::to_string(r.IsScheibenaufbauChanged());
  // Panes and cavities count from 1. Up to four panes are held, and with one cavity between two
  // neighbours that makes three cavities in the loop below.
  for (int i = 1; i <= 4; ++i) {
    const V_GlasProduktScheibe& s = *r.GetScheibe(i);
    v["s" + std::to_string(i)] = Kid(s.GetIDGlas()) + "/" + Num(s.GetDicke()) + "/" + std::to_string(s.IsGedreht());
  }
  for (int i = 1; i <= 3; ++i) {
    const V_GlasProduktSZR& z = *r.GetSZR(i);
    v["z" + std::to_string(i)] = Kid(z.GetIDGasFuellung()) + "/" + Num(z.GetDicke());
  }
  const V_GlasProduktEigenschaften& e = r.GetEigenschaften();
  // Ten positions in a fixed order, beginning with waerme and ending with stufen. The full request
  // sets waerme, schall and stufen, which are positions 1, 6 and 10, hence "1000010001". A new
  // property has to be added at the same place in the expected strings.
  v["eig"] = Flag(e.GetDBWaermeschutz()) + Flag(e.GetDBSonnenschutz()) + Flag(e.GetDBSelbstreinigend()) +
             Flag(e.GetDBEntspiegelt()) + Flag(e.GetDBVerspiegelt()) + Flag(e.GetDBSchallschutz()) +
             Flag(e.GetDBDurchwurfhemmend()) + Flag(e.GetDBDurchbruchhemmend()) + Flag(e.GetDBUeberkopfAusstattung()) +
             Flag(e.GetDBStufenglasZulassung());
  const V_GlasTechnischeWerte& t = r.GetTechnischeWerte();
  // Eight fields parted by slashes, the resistance class last. The fifth field holds the RL value
  // for glazings, but for a sandwich product the psi value arrives there, which the two kSandwich
  // cases with technical values check.
  v["tw"] = Num(t.GetDBTech_UG_Wert()) + "/" + Num(t.GetDBTech_G_Wert()) + "/" + Num(t.GetDBTech_SC_Wert()) + "/" +
            Num(t.GetDBTech_TL_Wert()) + "/" + Num(t.GetDBTech_RL_Wert()) + "/" + Num(t.GetDBTech_RA_Wert()) + "/" +
            Num(t.GetDBTech_RW_Wert()) + "/" + Flag(t.GetDBWiderstandsKlasse());
  v["tw_out"] = std::to_string(r.IsTechWerteOutOfDate());
  const V_GlasMultiRandverbund& m = r.GetMultiRandverbund();
  // Reads as in "11 9401/ALU 1/SILBER 9501/PU 1/STD 1 00001": the marks for read and present, then
  // spacer, colour, seal and execution, then the pressure compensation, and last the five
  // "multiple" flags in the same order. After a reading that broke off the first pair is "00",
  // while flags and components read before the break still show.
  v["multi"] = std::to_string(r.IsMultiRandverbundGelesen()) + std::to_string(m.IsVorhanden()) + " " +
               Kid(m.GetKidAbstandshalter()) + "/" + Str(m.GetKeyAbstandshalter()) + " " +
               Kid(m.GetKidAbstandshalterFarbe()) + "/" + Str(m.GetKeyAbstandshalterFarbe()) + " " +
               Kid(m.GetKidSekundaerDichtung()) + "/" + Str(m.GetKeySekundaerDichtung()) + " " +
               Kid(m.GetKidDichtungsAusfuehrung()) + "/" + Str(m.GetKeyDichtungsAusfuehrung()) + " " +
               std::to_string(m.IsDruckausgleich()) + " " + std::to_string(m.IsAbstandshalterMultiple()) +
               std::to_string(m.IsAbstandshalterFarbeMultiple()) + std::to_string(m.IsSekundaerDichtungMultiple()) +
               std::to_string(m.IsDichtungsAusfuehrungMultiple()) + std::to_string(m.IsDruckausgleichMultiple());
  v["by"] = Str(r.GetPermittedBy());
  v["at"] = Str(r.GetPermittedAt());
  return v;
}

// The reading step after which each value is read: a reading that stops after step n leaves the
// values of the later steps as the fresh request has them.
const std::map<std::string, int> kStep = {
    {"modus", 2},      {"breite", 2}, {"hoehe", 2}, {"geom", 2},  {"flaeche", 2},      {"form", 2}, {"gedreht", 2},
    {"matart", 3},     {"lang1", 3},  {"lang2", 3}, {"flags", 3}, {"konstruktion", 3}, {"avar", 4}, {"rv", 5},
    {"ah", 5},         {"af", 5},     {"sd", 5},    {"da", 5},    {"druck", 5},        {"has", 6},  {"stg", 6},
    {"stufenform", 6}, {"gsv", 6},    {"ref", 6},   {"kab", 6},   {"sch", 7},          {"s1", 7},   {"s2", 7},
    {"s3", 7},         {"s4", 7},     {"z1", 7},    {"z2", 7},    {"z3", 7},           {"eig", 7},  {"tw", 7},
    {"tw_out", 7},     {"multi", 8},  {"by", 9},    {"at", 9}};

// What the full request of a triple glazing in call mode "2" (FullInput) gives on product ISO-3.
const Values kFull = {
    {"modus", "2"},
    {"breite", "1200"},
    {"hoehe", "800"},
    {"geom", "0.96"},
    {"flaeche", "0.96"},
    {"form", "10"},
    {"matart", "3"},
    {"gedreht", "1"},
    {"lang1", "en"},
    {"lang2", "fr"},
    {"flags", "1101"},
    {"konstruktion", "1"},
    {"rv", "1"},
    {"ah", "9401/ALU"},
    {"af", "2/SCHWARZ"},
    {"sd", "9501/PU"},
    {"da", "2/UV"},
    {"druck", "1"},
    {"has", "1"},
    {"stg", "1"},
    {"stufenform", "5"},
    {"gsv", "9601/STUFE"},
    {"ref", "9701/RE"},
    {"kab", "9801/KGS"},
    {"sch", "1"},
    {"s1", "9201/6/1"},
    {"z1", "9302/12"},
    {"s2", "9202/8/0"},
    {"z2", "9301/16"},
    {"s3", "9208/4/0"},
    {"eig", "1000010001"},
    {"tw", "1.1/0.6/0.7/0.8/0.12/98/35/2"},
    {"tw_out", "1"},
    {"by", "Chef «A» \"%1\""},
    {"at", "2026-12-30 10:00"},
};
// What {"param1": "1"} gives besides the fresh request.
const Values kMinimal = {{"modus", "1"}, {"lang1", "de"}};

// The item is attached to its parent first and filled afterwards through the returned pointer.
// Nothing here deletes it, so the pointer is for filling only and must not be freed by the caller.
V_ExchangeItemClass* Klasse(V_ExchangeItemClass& parent, const wchar_t* name) {
  return static_cast<V_ExchangeItemClass*>(parent.AddItem(new V_ExchangeItemClass(name)));
}
// Returns an item that belongs to no tree yet; each caller passes it straight to AddItem of a
// sequence. It carries the three keys the reader asks of a pane, and a case that wants one of them
// missing removes it afterwards.
V_ExchangeItemClass* Scheibe(const wchar_t* key, double dicke, bool gedreht) {
  auto* item = new V_ExchangeItemClass(L"scheibe");
  item->AddValue(L"sckey", X_String(key));
  item->AddValue(L"scdicke", X_Double(dicke));
  item->AddValue(L"gedreht", X_Bool(gedreht));
  return item;
}
// The counterpart of Scheibe for a cavity, with gas and width as its two keys. The spacer is not
// named here: the reader checks the width against the spacer of the request.
V_ExchangeItemClass* Szr(const wchar_t* gas, double dicke) {
  auto* item = new V_ExchangeItemClass(L"szr");
  item->AddValue(L"szgaskey", X_String(gas));
  item->AddValue(L"szdicke", X_Double(dicke));
  return item;
}

// Builds a new tree on every call, so a case may change it freely. Its values are tied to kFull:
// whoever changes one here has to change the expected value there. They differ from the stored
// panes and cavities of kIso3, for instance FLOAT 6.0 turned against the stored "9208/4/0", so a
// pane that was not read shows up.
std::unique_ptr<V_ExchangeItemClass> FullInput() {
  auto in = std::make_unique<V_ExchangeItemClass>(L"produkt");
  in->AddValue(L"param1", X_String(L"2"));
  in->AddValue(L"breite", X_Double(1200.0));
  in->AddValue(L"hoehe", X_Double(800.0));
  in->AddValue(L"form", X_Int32(10));
  // An area that is not above 0 makes the reader use the geometric one: 1200 times 800, divided by
  // 1,000,000, is 0.96, and so "geom" and "flaeche" agree in kFull. A positive value such as 2.5
  // is taken as given.
  in->AddValue(L"flaeche", X_Double(0.0));
  in->AddValue(L"gedreht", X_Bool(true));
  in->AddValue(L"matart", X_Int32(3));
  in->AddValue(L"lang1", X_String(L"en"));
  in->AddValue(L"lang2", X_String(L"fr"));
  in->AddValue(L"erftext", X_Bool(true));
  in->AddValue(L"auswert", X_Bool(true));
  in->AddValue(L"single2d", X_Bool(false));
  in->AddValue(L"multifp", X_Bool(true));
  // Zero keeps the edge-seal proposal out of the full request. With a value above 0 in mode 2 the
  // proposal would be evaluated and could replace the reading of the edge seal below.
  in->AddValue(L"setavar", X_Int32(0));
  in->AddValue(L"rv_changed", X_Bool(true));
  V_ExchangeItemClass* rv = Klasse(*in, L"randverbund");
  rv->AddValue(L"ahkey", X_String(L"ALU"));
  rv->AddValue(L"afkey", X_String(L"SCHWARZ"));
  rv->AddValue(L"sdkey", X_String(L"PU"));
  rv->AddValue(L"dakey", X_String(L"UV"));
  rv->AddValue(L"druckausgleich", X_Bool(true));
  in->AddValue(L"hasstufenglas", X_Bool(true));
  in->AddValue(L"stg_changed", X_Bool(true));
  in->AddValue(L"glasstufe_form", X_Int32(5));
  V_ExchangeItemClass* stg = Klasse(*in, L"stufenglas");
  stg->AddValue(L"gsvkey", X_String(L"STUFE"));
  stg->AddValue(L"refkey", X_String(L"RE"));
  stg->AddValue(L"kabkey", X_String(L"KGS"));
  in->AddValue(L"sch_changed", X_Bool(true));
  // The place in the sequence decides what an element is read as: even positions are panes, odd
  // ones cavities. Here positions 0, 2 and 4 become panes 1 to 3, and positions 1 and 3 become
  // cavities 1 and 2.
  auto* aufbau = static_cast<V_ExchangeItemSequence*>(in->AddItem(new V_ExchangeItemSequence(L"scheibenaufbau")));
  aufbau->AddItem(Scheibe(L"FLOAT", 6.0, true));
  aufbau->AddItem(Szr(L"KR90", 12.0));
  aufbau->AddItem(Scheibe(L"ESG", 8.0, false));
  aufbau->AddItem(Szr(L"AR90", 16.0));
  aufbau->AddItem(Scheibe(L"WS4", 4.0, false));
  V_ExchangeItemClass* eig = Klasse(*in, L"eigenschaften");
  for (const wchar_t* key :
       {L"waerme", L"sonne", L"srein", L"entsp", L"versp", L"schall", L"wurf", L"bruch", L"uekopf", L"stufen"}) {
    // Copied into a std::wstring so that the comparisons go by content; comparing two wchar_t
    // pointers would compare addresses.
    const std::wstring k = key;
    eig->AddValue(key, X_Bool(k == L"waerme" || k == L"schall" || k == L"stufen"));
  }
  in->AddValue(L"tw_outofdate", X_Bool(true));
  V_ExchangeItemClass* tw = Klasse(*in, L"technischewerte");
  // tecw_psi is left out on purpose of the full set, since the full request is read against
  // glazings. The case with values of another type adds it and expects the fifth field to stay
  // 0.12.
  tw->AddValue(L"tecw_ug", X_Double(1.1));
  tw->AddValue(L"tecw_g", X_Double(0.6));
  tw->AddValue(L"tecw_sc", X_Double(0.7));
  tw->AddValue(L"tecw_tl", X_Double(0.8));
  tw->AddValue(L"tecw_rl", X_Double(0.12));
  tw->AddValue(L"tecw_ra", X_Double(98.0));
  tw->AddValue(L"tecw_rw", X_Double(35.0));
  tw->AddValue(L"tecw_ws", X_Int32(2));
  // Guillemets, quotation marks and "%1" are in the name so that any conversion or placeholder
  // replacement on the way through the reader would show in the compared text.
  in->AddValue(L"permitted_by", X_String(L"Chef «A» \"%1\""));
  in->AddValue(L"permitted_at", X_String(L"2026-12-30 10:00"));
  return in;
}

// Replaces (or adds) a value; a null X value stands for null.
void Put(V_ExchangeItemClass* item, const wchar_t* name, const X_DataType& value) {
  // Removes until nothing of that name is left, because an item may hold several entries with one
  // name. With a single removal an old duplicate could stay beside the new value and be the one
  // the reader finds.
  while (item->RemoveItem(name)) {
  }
  item->AddValue(name, value);
}
// Gives a truly absent key, whereas Put with an empty X value gives a key that is there and null.
// The cases test the two separately, even where the reader answers both with the same message.
void Drop(V_ExchangeItemClass* item, const wchar_t* name) {
  while (item->RemoveItem(name)) {
  }
}
// The result is used without a check, so the item has to be in the input already. That holds for
// FullInput; cases that start from the minimal request add the item with Klasse instead.
V_ExchangeItemClass* Sub(V_ExchangeItemClass& in, const wchar_t* name) { return in.GetItemClass(name); }
V_ExchangeItemSequence* Aufbau(V_ExchangeItemClass& in) { return in.GetItemSequence(L"scheibenaufbau"); }
// The index runs over panes and cavities together and starts at 0: 0 is pane 1, 1 is cavity 1, 2
// is pane 2, 3 is cavity 2 and 4 is pane 3.
V_ExchangeItemClass* Element(V_ExchangeItemClass& in, int i) { return Aufbau(in)->GetItemClassByIdx(i); }

// Has to match what V_ErrorEntry::Display gives for an entry with one parameter, for example
// "APF_ERR_MISSING_XVALUE(breite)".
std::string Missing(const char* key) { return std::string("APF_ERR_MISSING_XVALUE(") + key + ")"; }

// One row of a table. Run starts from the fresh request, lays the values of kFull or kMinimal over
// it, then those in "changed", and compares the outcome with what the reader left behind. The last
// four members have defaults, so a row names them only when it needs them.
struct Case {
  const char* what;
  bool full;  // from FullInput, else from {"param1": "1"}
  // Works on the complete input just before the reading; null leaves the input as it was built.
  std::function<void(V_ExchangeItemClass&)> input;
  // The return value of ReadRequest. It is independent of the error list: many rows expect true
  // together with messages, and false stands for a reading that broke off.
  bool answer;
  std::vector<std::string> errors;  // key entries as KEY(p1, p2), texts of kind 50 by ToDefault
  // Two values have a special meaning: "=" asks for the value the fresh request had, "*" takes the
  // key out of the comparison. An entry here wins over "frisch", so a step may be listed as unread
  // and one of its values still be expected to have changed.
  Values changed;                   // besides what the full (or minimal) request gives
  std::vector<int> frisch = {};     // steps of the full request that are not read: their values stay fresh
  V_ID produkt = kIso3;
  // Gets the copy that Run hands to the controller as the stored product. Setting a component
  // there to kFehlt removes the fallback for an unknown key.
  std::function<void(V_GlasProdukt&)> stored = nullptr;   // changes the stored product
  // When this is null the request has no working product. When given, it gets a copy of the
  // already changed stored product, which lets a row tell the two apart as the source of a value.
  std::function<void(V_GlasProdukt&)> working = nullptr;  // gives a working product
};

// Run is the shared driver of the five table tests; the round trip and the test of the finished
// texts set up their controllers themselves. ToDefault and Errors have to produce the same
// notation, as their results are compared as plain strings.
class ReadRequest : public MasterDataServices {
 protected:
  // A default message as the reader must write it: the key's text filled with supplier, product and
  // the value asked for, kind 50.
  static std::string ToDefault(const wchar_t* key, const wchar_t* wert, const wchar_t* produkt = L"ISO-3") {
    // The text comes from the resource, so rewording a message leaves the tables valid. The exact
    // wording is pinned in one place, DefaultMessagesAreFinishedTexts. Supplier, product and value
    // have to be passed in this order, and FIXGLAS has to be the name Run gives the controller.
    V_LStringW text;
    EvaluateString(text, V_GlasResource::Instance()->GetText(key), L"FIXGLAS", produkt, wert, NoError());
    return "50:" + text.ToUtf8();
  }
  // Finished texts become "50:..." from code and text, all other entries keep their display form
  // such as "GLAS_ERR_GLAS_NOT_FOUND(X)". The order of the entries is kept, so the order in which
  // the reader reports is part of what is expected.
  static std::vector<std::string> Errors(const V_Error& error) {
    std::vector<std::string> out;
    for (const V_ErrorEntry& e : error.Entries())
      out.push_back(e.kind == V_ErrorEntry::Kind::Text ? std::to_string(e.code) + ":" + e.text.ToUtf8()
                                                       : e.Display().ToUtf8());
    return out;
  }

  // The order matters: products first, then the controller, then the snapshot of the fresh
  // request, and the reading last. The controller is given raw pointers to both products, which
  // are declared before it and so outlive it.
  void Run(const Case& c) {
    SCOPED_TRACE(c.what);
    // Supplier, products and controller are made anew for every row, so no row sees what an
    // earlier one has read.
    V_GlasDataSupplier supplier(Workspace());
    const std::unique_ptr<V_GlasProdukt> storedCopy = ProduktCopy(supplier, c.produkt, c.stored);
    // Leaves Run only, not the test: the loop in the caller goes on with the next row.
    ASSERT_NE(storedCopy, nullptr);
    std::unique_ptr<V_GlasProdukt> working;
    if (c.working) {
      // Copied after "stored" has been applied, so changes made there are in the working product
      // too, and "working" comes on top.
      working.reset(storedCopy->CreateCopy());
      c.working(*working);
    }
    V_GlasProduktDataControler controller(&supplier);
    controller.SetRequestProdukt(storedCopy.get(), working.get());
    controller.SetLieferantKurzBez(L"FIXGLAS");
    // Taken from the product, so the messages carry ISO-3 or ISO-2 depending on the row. A row on
    // another product therefore has to pass that name to ToDefault.
    controller.SetProduktKurzBez(storedCopy->GetKurzBez());
    // Taken after SetRequestProdukt and before anything is read. It holds every key State knows,
    // so values a row does not mention, such as the fourth pane, are compared too and have to stay
    // as they were.
    Values expected = State(controller);  // the fresh request
    if (c.full) {
      // The values of kFull replace the fresh ones except for the steps listed as unread. With {7,
      // 8, 9}, for instance, "s1" and "by" keep their fresh values while "breite" becomes 1200. A
      // key that is in kFull but not in kStep makes at() throw, so both tables have to be extended
      // together.
      for (const auto& [key, value] : kFull) {
        bool frisch = false;
        for (int step : c.frisch) frisch = frisch || kStep.at(key) == step;
        if (!frisch) expected[key] = value;
      }
    } else {
      for (const auto& [key, value] : kMinimal) expected[key] = value;
    }
    // Nothing has been read yet, so this equals the first snapshot. It is needed because
    // "expected" has been overwritten by now and "=" refers to the original value.
    const Values fresh = State(controller);
    for (const auto& [key, value] : c.changed) {
      // Catches a misspelt key in a row, which would otherwise add an entry that State never
      // delivers.
      ASSERT_EQ(expected.count(key), 1u) << key;
      expected[key] = value == "=" ? fresh.at(key) : value;  // "*": not compared
    }

    std::unique_ptr<V_ExchangeItemClass> input = FullInput();
    if (!c.full) {
      // The minimal request replaces the full tree instead of thinning it out, so the reader
      // really finds param1 and nothing else.
      input = std::make_unique<V_ExchangeItemClass>(L"produkt");
      input->AddValue(L"param1", X_String(L"1"));
    }
    if (c.input) c.input(*input);
    V_Error error;
    // The return value, the messages and the state are checked with EXPECT, so a failing row shows
    // all three together.
    EXPECT_EQ(controller.ReadRequest(input.get(), error), c.answer);
    EXPECT_EQ(Errors(error), c.errors);
    const Values got = State(controller);
    for (const auto& [key, value] : expected) {
      if (value != "*") {
        EXPECT_EQ(got.at(key), value) << key;
      }
    }
  }
};
// Runs each TEST_P of this fixture once per backend. The ReadRequestAlone tests stay outside, as
// they work with a null supplier and need no stored data.
BO_ON_BOTH_BACKENDS(ReadRequest);

// All rows use kIso3. What they show together is that a key is accepted in its own X type only, an
// Int32 is never taken for a Double or a Bool, and that the call mode decides whether a wrong or
// absent value is reported or silently replaced by a default.
TEST_P(ReadRequest, TopLevelKeysInEachCallMode) {
  const Case cases[] = {
      {"the full request in mode 2", true, nullptr, true, {}, {}},
      {"only the call mode 1", false, nullptr, true, {}, {}},
      {"mode 3 reads what mode 2 reads; a construction call",
       true,
       [](auto& in) { Put(&in, L"param1", X_String(L"3")); },
       true,
       {},
       {{"modus", "3"}}},
      {"mode 1 reads neither size, form, area nor turn; no construction call",
       true,
       [](auto& in) { Put(&in, L"param1", X_String(L"1")); },
       true,
       {},
       {{"modus", "1"},
        {"breite", "0"},
        {"hoehe", "0"},
        {"geom", "0"},
        {"flaeche", "0"},
        {"form", "0"},
        {"gedreht", "0"},
        {"konstruktion", "0"}}},
      {"mode 20 is neither 2 nor 3",
       true,
       [](auto& in) { Put(&in, L"param1", X_String(L"20")); },
       true,
       {},
       {{"modus", "20"},
        {"breite", "0"},
        {"hoehe", "0"},
        {"geom", "0"},
        {"flaeche", "0"},
        {"form", "0"},
        {"gedreht", "0"},
        {"konstruktion", "0"}}},
      {"param1 missing: no mode, no size, the rest is read",
       true,
       [](auto& in) { Drop(&in, L"param1"); },
       true,
       {Missing("param1")},
       {{"modus", ""},
        {"breite", "0"},
        {"hoehe", "0"},
        {"geom", "0"},
        {"flaeche", "0"},
        {"form", "0"},
        {"gedreht", "0"},
        {"konstruktion", "0"}}},
      {"param1 null",
       true,
       [](auto& in) { Put(&in, L"param1", X_String()); },
       true,
       {Missing("param1")},
       {{"modus", ""},
        {"breite", "0"},
        {"hoehe", "0"},
        {"geom", "0"},
        {"flaeche", "0"},
        {"form", "0"},
        {"gedreht", "0"},
        {"konstruktion", "0"}}},
      {"param1 of another type",
       true,
       [](auto& in) { Put(&in, L"param1", X_Int32(2)); },
       true,
       {Missing("param1")},
       {{"modus", ""},
        {"breite", "0"},
        {"hoehe", "0"},
        {"geom", "0"},
        {"flaeche", "0"},
        {"form", "0"},
        {"gedreht", "0"},
        {"konstruktion", "0"}}},
      {"mode 3 without breite: the width stays, the reading goes on",
       true,
       [](auto& in) {
         // Mode 3 demands the size. The missing width is reported and stays 0, which also makes
         // both areas 0, while the height of 800 is still read and the call returns true.
         Put(&in, L"param1", X_String(L"3"));
         Drop(&in, L"breite");
       },
       true,
       {Missing("breite")},
       {{"modus", "3"}, {"breite", "0"}, {"geom", "0"}, {"flaeche", "0"}}},
      {"mode 3 with hoehe null",
       true,
       [](auto& in) {
         Put(&in, L"param1", X_String(L"3"));
         // A null height is treated like a missing one, with the same message, and the width of
         // 1200 stays read.
         Put(&in, L"hoehe", X_Double());
       },
       true,
       {Missing("hoehe")},
       {{"modus", "3"}, {"hoehe", "0"}, {"geom", "0"}, {"flaeche", "0"}}},
      {"mode 2 without breite and hoehe: both 0, no message",
       true,
       [](auto& in) {
         // One key is absent and the other is text. Mode 2 takes both for 0 without a message, and
         // "800" is not converted to a number. The same input in mode 3 would give a message for
         // each.
         Drop(&in, L"breite");
         Put(&in, L"hoehe", X_String(L"800"));
       },
       true,
       {},
       {{"breite", "0"}, {"hoehe", "0"}, {"geom", "0"}, {"flaeche", "0"}}},
      {"form 35 becomes 990", true, [](auto& in) { Put(&in, L"form", X_Int32(35)); }, true, {}, {{"form", "990"}}},
      {"form 210 stays", true, [](auto& in) { Put(&in, L"form", X_Int32(210)); }, true, {}, {{"form", "210"}}},
      {"form -1 becomes 990", true, [](auto& in) { Put(&in, L"form", X_Int32(-1)); }, true, {}, {{"form", "990"}}},
      {"form as Double counts 0", true, [](auto& in) { Put(&in, L"form", X_Double(10.0)); }, true, {}, {{"form", "0"}}},
      {"form null counts 0", true, [](auto& in) { Put(&in, L"form", X_Int32()); }, true, {}, {{"form", "0"}}},
      {"flaeche missing: the geometric area", true, [](auto& in) { Drop(&in, L"flaeche"); }, true, {}, {}},
      {"mode 3 with breite of another type",
       true,
       [](auto& in) {
         Put(&in, L"param1", X_String(L"3"));
         // The number would fit, but the type is Int32 where a Double is asked for, so it counts
         // as missing.
         Put(&in, L"breite", X_Int32(1200));
       },
       true,
       {Missing("breite")},
       {{"modus", "3"}, {"breite", "0"}, {"geom", "0"}, {"flaeche", "0"}}},
      {"flaeche given", true, [](auto& in) { Put(&in, L"flaeche", X_Double(2.5)); }, true, {}, {{"flaeche", "2.5"}}},
      {"flaeche negative: the geometric area",
       true,
       [](auto& in) { Put(&in, L"flaeche", X_Double(-1.0)); },
       true,
       {},
       {}},
      {"flaeche as text: the geometric area",
       true,
       [](auto& in) { Put(&in, L"flaeche", X_String(L"2.5")); },
       true,
       {},
       {}},
      {"gedreht as Int32 counts false",
       true,
       [](auto& in) { Put(&in, L"gedreht", X_Int32(1)); },
       true,
       {},
       {{"gedreht", "0"}}},
      {"matart 9 becomes 1", true, [](auto& in) { Put(&in, L"matart", X_Int32(9)); }, true, {}, {{"matart", "1"}}},
      {"matart 5 stays", true, [](auto& in) { Put(&in, L"matart", X_Int32(5)); }, true, {}, {{"matart", "5"}}},
      {"matart as Double in mode 2: the default, 1",
       true,
       [](auto& in) { Put(&in, L"matart", X_Double(3.0)); },
       true,
       {},
       {{"matart", "1"}}},
      {"matart missing in mode 3: the material stays",
       true,
       [](auto& in) {
         // Without matart, mode 3 reports the key and leaves the material of the request
         // untouched, here 1. In mode 2 the row before gets the same 1 as a default and without a
         // message.
         Put(&in, L"param1", X_String(L"3"));
         Drop(&in, L"matart");
       },
       true,
       {Missing("matart")},
       {{"modus", "3"}, {"matart", "1"}}},
      {"lang1 missing: the program's language; lang2 missing: none",
       true,
       [](auto& in) {
         // The two languages differ: the first falls back to the program's language, "de", the
         // second has no fallback and becomes empty. Neither is reported.
         Drop(&in, L"lang1");
         Drop(&in, L"lang2");
       },
       true,
       {},
       {{"lang1", "de"}, {"lang2", ""}}},
      {"lang1 empty or of another type: the program's language",
       true,
       [](auto& in) {
         Put(&in, L"lang1", X_String(L""));
         Put(&in, L"lang2", X_Int32(2));
       },
       true,
       {},
       {{"lang1", "de"}, {"lang2", ""}}},
      {"flags null or of another type count false",
       true,
       [](auto& in) {
         // Null, an Int32 and a text all count as false without a message. single2d is the only
         // flag with a proper true, so the four digits become "0010" instead of the full request's
         // "1101".
         Put(&in, L"erftext", X_Bool());
         Put(&in, L"auswert", X_Int32(1));
         Put(&in, L"single2d", X_Bool(true));
         Put(&in, L"multifp", X_String(L"true"));
       },
       true,
       {},
       {{"flags", "0010"}}},
      {"konstruktion true in mode 1",
       false,
       [](auto& in) { Put(&in, L"konstruktion", X_Bool(true)); },
       true,
       {},
       {{"konstruktion", "1"}}},
      {"konstruktion false in mode 2",
       true,
       [](auto& in) { Put(&in, L"konstruktion", X_Bool(false)); },
       true,
       {},
       {{"konstruktion", "0"}}},
      {"konstruktion of another type: the mode decides",
       true,
       [](auto& in) { Put(&in, L"konstruktion", X_Int32(0)); },
       true,
       {},
       {}},
      {"permitted_by and permitted_at missing or of another type",
       true,
       [](auto& in) {
         // Both keys of the stamp are optional: absent or of another type, they give an empty text
         // and no message.
         Drop(&in, L"permitted_by");
         Put(&in, L"permitted_at", X_Double(1.0));
       },
       true,
       {},
       {{"by", ""}, {"at", ""}}},
  };
  for (const Case& c : cases) Run(c);
}

// Step 5 reads the edge seal and step 6 the stepped glass. The main difference between them is the
// ending: an unknown spacer or seal without a usable component in the product stops the reading,
// whereas an unknown stepped-glass key never does.
TEST_P(ReadRequest, EdgeSealAndSteppedGlass) {
  // Looks the item up at the time the row runs, because the input does not exist yet when the
  // table is built.
  const auto rv = [](auto& in) { return Sub(in, L"randverbund"); };
  const auto stg = [](auto& in) { return Sub(in, L"stufenglas"); };
  // The stored id stays valid but leads to nothing, so the fallback fails. The fresh request shows
  // the same id, which is why such rows expect "424242/" and not "-/".
  const auto noSpacer = [](V_GlasProdukt& p) { p.SetIDAbstandshalter(kFehlt); };
  // Where the edge seal is not read, the rows expect the product's spacer and seal without a key
  // ("9401/", "9501/") and neither colour nor execution ("-/"), since those two come from the
  // request alone.
  const Case cases[] = {
      {"rv_changed false: the edge seal is not read",
       true,
       [](auto& in) { Put(&in, L"rv_changed", X_Bool(false)); },
       true,
       {},
       {{"rv", "0"}, {"ah", "9401/"}, {"af", "-/"}, {"sd", "9501/"}, {"da", "-/"}, {"druck", "0"}}},
      {"rv_changed missing: optional, false",
       true,
       [](auto& in) { Drop(&in, L"rv_changed"); },
       true,
       {},
       {{"rv", "0"}, {"ah", "9401/"}, {"af", "-/"}, {"sd", "9501/"}, {"da", "-/"}, {"druck", "0"}}},
      {"rv_changed of another type counts false",
       true,
       [](auto& in) { Put(&in, L"rv_changed", X_Int32(1)); },
       true,
       {},
       {{"rv", "0"}, {"ah", "9401/"}, {"af", "-/"}, {"sd", "9501/"}, {"da", "-/"}, {"druck", "0"}}},
      {"no randverbund item: nothing read",
       true,
       [](auto& in) { in.RemoveItem(L"randverbund"); },
       true,
       {},
       {{"ah", "9401/"}, {"af", "-/"}, {"sd", "9501/"}, {"da", "-/"}, {"druck", "0"}}},
      {"an unknown spacer: the product's stays, its colour list is used",
       true,
       [rv](auto& in) { Put(rv(in), L"ahkey", X_String(L"«X» \"%1\" *")); },
       true,
       {ToDefault(L"GLAS_ERR_ABSTHALTER_TO_DEFAULT", L"«X» \"%1\" *")},
       {{"ah", "9401/"}}},
      {"an unknown spacer without the product's: not found, the reading ends",
       true,
       [rv](auto& in) { Put(rv(in), L"ahkey", X_String(L"X")); },
       false,
       {"GLAS_ERR_ABSTHALTER_NOT_FOUND(X)"},
       {{"ah", "424242/"}, {"af", "-/"}, {"sd", "9501/"}, {"da", "-/"}, {"druck", "0"}},
       {6, 7, 8, 9},
       kIso3,
       noSpacer},
      {"a short name with wildcards names nothing",
       true,
       [rv](auto& in) {
         // Read as a LIKE pattern, "AL%" would find ALU and "_U" would find PU. The expected
         // fallback messages prove that short names are compared literally. Spacer and seal are
         // reported in reading order, and colour and execution are still found through the
         // product's own components.
         Put(rv(in), L"ahkey", X_String(L"AL%"));
         Put(rv(in), L"sdkey", X_String(L"_U"));
       },
       true,
       {ToDefault(L"GLAS_ERR_ABSTHALTER_TO_DEFAULT", L"AL%"), ToDefault(L"GLAS_ERR_SEKDICHTUNG_TO_DEFAULT", L"_U")},
       {{"ah", "9401/"}, {"sd", "9501/"}}},
      {"a short name that is an SQL text names nothing",
       true,
       [rv](auto& in) { Put(rv(in), L"ahkey", X_String(L"ALU' OR '1'='1")); },
       true,
       {ToDefault(L"GLAS_ERR_ABSTHALTER_TO_DEFAULT", L"ALU' OR '1'='1")},
       {{"ah", "9401/"}}},
      {"ahkey missing: spacer and colour are not read",
       true,
       [rv](auto& in) { Drop(rv(in), L"ahkey"); },
       true,
       {Missing("ahkey")},
       {{"ah", "9401/"}, {"af", "-/"}}},
      {"an unknown colour",
       true,
       [rv](auto& in) { Put(rv(in), L"afkey", X_String(L"ROT")); },
       true,
       {ToDefault(L"GLAS_ERR_ABSTHALTER_FARBE_TO_DEFAULT", L"ROT")},
       {{"af", "-/"}}},
      {"afkey null",
       true,
       [rv](auto& in) { Put(rv(in), L"afkey", X_String()); },
       true,
       {Missing("afkey")},
       {{"af", "-/"}}},
      {"an unknown seal: the product's stays, its executions are used",
       true,
       [rv](auto& in) { Put(rv(in), L"sdkey", X_String(L"SIL")); },
       true,
       {ToDefault(L"GLAS_ERR_SEKDICHTUNG_TO_DEFAULT", L"SIL")},
       {{"sd", "9501/"}}},
      {"an unknown seal without the product's: not found",
       true,
       [rv](auto& in) { Put(rv(in), L"sdkey", X_String(L"SIL")); },
       false,
       {"GLAS_ERR_SEKDICHTUNG_NOT_FOUND(SIL)"},
       {{"sd", "424242/"}, {"da", "-/"}, {"druck", "0"}},
       {6, 7, 8, 9},
       kIso3,
       [](V_GlasProdukt& p) { p.SetIDSekundaerDichtung(kFehlt); }},
      {"sdkey of another type: seal and execution are not read",
       true,
       [rv](auto& in) { Put(rv(in), L"sdkey", X_Int32(1)); },
       true,
       {Missing("sdkey")},
       {{"sd", "9501/"}, {"da", "-/"}}},
      {"dakey missing and druckausgleich of another type",
       true,
       [rv](auto& in) {
         // The two faults are independent: each gets its own message, the execution stays empty,
         // the pressure compensation stays 0, and the reading goes on with the next step.
         Drop(rv(in), L"dakey");
         Put(rv(in), L"druckausgleich", X_Int32(1));
       },
       true,
       {Missing("dakey"), Missing("druckausgleich")},
       {{"da", "-/"}, {"druck", "0"}}},
      {"an unknown execution",
       true,
       [rv](auto& in) { Put(rv(in), L"dakey", X_String(L"?")); },
       true,
       {ToDefault(L"GLAS_ERR_DICHTUNGSART_TO_DEFAULT", L"?")},
       {{"da", "-/"}}},
      {"druckausgleich missing",
       true,
       [rv](auto& in) { Drop(rv(in), L"druckausgleich"); },
       true,
       {Missing("druckausgleich")},
       {{"druck", "0"}}},
      {"a single glazing reads no edge seal",
       false,
       [](auto& in) {
         // The flag and an unknown spacer are both sent, yet no message comes and "rv" itself
         // stays as it was. For this product the whole step is left out, not just the lookup of
         // the spacer.
         Put(&in, L"rv_changed", X_Bool(true));
         // The minimal request has no randverbund item, so one is added here rather than fetched
         // with Sub.
         Klasse(in, L"randverbund")->AddValue(L"ahkey", X_String(L"X"));
       },
       true,
       {},
       {},
       {},
       kSandwich},
      {"hasstufenglas missing counts false",
       true,
       [](auto& in) { Drop(&in, L"hasstufenglas"); },
       true,
       {},
       {{"has", "0"}, {"stufenform", "0"}, {"gsv", "9601/"}, {"ref", "9701/"}, {"kab", "9801/"}}},
      {"hasstufenglas false: neither step form nor stepped glass",
       true,
       [](auto& in) { Put(&in, L"hasstufenglas", X_Bool(false)); },
       true,
       {},
       {{"has", "0"}, {"stufenform", "0"}, {"gsv", "9601/"}, {"ref", "9701/"}, {"kab", "9801/"}}},
      {"stg_changed false: the step form only",
       true,
       [](auto& in) { Put(&in, L"stg_changed", X_Bool(false)); },
       true,
       {},
       {{"stg", "0"}, {"gsv", "9601/"}, {"ref", "9701/"}, {"kab", "9801/"}}},
      {"glasstufe_form of another type counts 0",
       true,
       [](auto& in) { Put(&in, L"glasstufe_form", X_Double(5.0)); },
       true,
       {},
       {{"stufenform", "0"}}},
      {"no stufenglas item",
       true,
       [](auto& in) { in.RemoveItem(L"stufenglas"); },
       true,
       {},
       {{"gsv", "9601/"}, {"ref", "9701/"}, {"kab", "9801/"}}},
      {"unknown stepped-glass keys with the product's components",
       true,
       [stg](auto& in) {
         // All three keys are unknown and the product has a component for each, so three default
         // messages come in the order gsv, ref, kab. The kids stay and the keys remain empty.
         Put(stg(in), L"gsvkey", X_String(L"G?"));
         Put(stg(in), L"refkey", X_String(L"R?"));
         Put(stg(in), L"kabkey", X_String(L"K?"));
       },
       true,
       {ToDefault(L"GLAS_ERR_GLASSTUFENVERBUND_TO_DEFAULT", L"G?"),
        ToDefault(L"GLAS_ERR_RANDEINFAERBUNG_TO_DEFAULT", L"R?"),
        ToDefault(L"GLAS_ERR_KANTENBEARBEITUNG_TO_DEFAULT", L"K?")},
       {{"gsv", "9601/"}, {"ref", "9701/"}, {"kab", "9801/"}}},
      {"unknown stepped-glass keys without the product's components: nothing",
       true,
       [stg](auto& in) {
         // The same keys against kIso2, which has none of these components: neither a default
         // message nor a NOT_FOUND entry, and the reading returns true.
         Put(stg(in), L"gsvkey", X_String(L"G?"));
         Put(stg(in), L"refkey", X_String(L"R?"));
         Put(stg(in), L"kabkey", X_String(L"K?"));
       },
       true,
       {},
       {{"gsv", "-/"}, {"ref", "-/"}, {"kab", "-/"}},
       {},
       kIso2},
      {"stepped-glass keys missing or null, the others read",
       true,
       [stg](auto& in) {
         // One key is absent and one is null, with refkey left intact between them. It is still
         // read as "9701/RE", so a missing key affects its own component only.
         Drop(stg(in), L"gsvkey");
         Put(stg(in), L"kabkey", X_String());
       },
       true,
       {Missing("gsvkey"), Missing("kabkey")},
       {{"gsv", "9601/"}, {"kab", "9801/"}}},
  };
  for (const Case& c : cases) Run(c);
}

// Step 7 reads panes, cavities, properties and technical values. A missing key in an element
// leaves that whole element as it was, while an unknown glass, gas or size is replaced on its own
// by the value of the stored product, if that one can be used.
TEST_P(ReadRequest, PaneStructurePropertiesAndTechnicalValues) {
  const Case cases[] = {
      {"sch_changed false: structure, properties and values are not read",
       true,
       [](auto& in) {
         // tw_outofdate is dropped as well, although it is reported as missing when step 7 runs.
         // That no message is expected shows that the step was skipped altogether.
         Put(&in, L"sch_changed", X_Bool(false));
         Drop(&in, L"tw_outofdate");
       },
       true,
       {},
       {{"sch", "0"}},
       {7}},
      {"no scheibenaufbau: missing, the reading ends",
       true,
       [](auto& in) { in.RemoveItem(L"scheibenaufbau"); },
       false,
       {Missing("scheibenaufbau")},
       {{"sch", "1"}},
       {7, 8, 9}},
      {"scheibenaufbau as an item class counts missing",
       true,
       [](auto& in) {
         // An item of the right name but the wrong kind is not enough: without a sequence the
         // reading ends. "sch" is already 1 by then, which is why it is listed beside the unread
         // step 7.
         in.RemoveItem(L"scheibenaufbau");
         Klasse(in, L"scheibenaufbau");
       },
       false,
       {Missing("scheibenaufbau")},
       {{"sch", "1"}},
       {7, 8, 9}},
      {"an unknown glass: the stored pane's glass and its thicknesses",
       true,
       [](auto& in) { Put(Element(in, 0), L"sckey", X_String(L"«G» %2 ?")); },
       true,
       {ToDefault(L"GLAS_ERR_GLAS_TO_DEFAULT", L"«G» %2 ?"), ToDefault(L"GLAS_ERR_GLASDICKE_TO_DEFAULT", L"6.0")},
       {{"s1", "9208/4/1"}}},
      {"a thickness not offered: the stored pane's thickness",
       true,
       [](auto& in) { Put(Element(in, 0), L"scdicke", X_Double(5.0)); },
       true,
       {ToDefault(L"GLAS_ERR_GLASDICKE_TO_DEFAULT", L"5.0")},
       {{"s1", "9201/4/1"}},
       {},
       kIso3,
       nullptr,
       [](V_GlasProdukt& p) { p.GetScheibe(1)->SetDicke(8.0); }},
      {"a thickness neither offered nor stored: not found, the request goes on",
       true,
       [](auto& in) { Put(Element(in, 2), L"scdicke", X_Double(7.0)); },
       true,
       {"GLAS_ERR_GLASDICKE_NOT_FOUND(7.0, ESG)"},
       {{"s2", "9202/4/0"}}},
      {"an unknown glass without the stored one: not found, the pane unread",
       true,
       [](auto& in) { Put(Element(in, 0), L"sckey", X_String(L"X")); },
       true,
       {"GLAS_ERR_GLAS_NOT_FOUND(X)"},
       {{"s1", "424242/4/0"}},
       {},
       kIso3,
       [](V_GlasProdukt& p) { p.GetScheibe(1)->SetIDGlas(kFehlt); }},
      {"pane keys missing, null or of another type",
       true,
       [](auto& in) {
         // Each of the three panes lacks a different key. The panes stay wholly as stored: pane 2
         // keeps 9201 although its key ESG was sent. This differs from a thickness that is not
         // offered, where the glass named is kept ("9202/4/0").
         Drop(Element(in, 0), L"sckey");
         Put(Element(in, 2), L"scdicke", X_Int32(8));
         Put(Element(in, 4), L"gedreht", X_Bool());
       },
       true,
       {Missing("sckey"), Missing("scdicke"), Missing("gedreht")},
       {{"s1", "9208/4/0"}, {"s2", "9201/4/0"}, {"s3", "9202/6/0"}}},
      {"scheibe, scheibe: the second at position 1 is skipped",
       true,
       [](auto& in) {
         // The sequence has to be removed before another of the same name is added, otherwise the
         // item would hold both.
         in.RemoveItem(L"scheibenaufbau");
         auto* seq = static_cast<V_ExchangeItemSequence*>(in.AddItem(new V_ExchangeItemSequence(L"scheibenaufbau")));
         seq->AddItem(Scheibe(L"FLOAT", 6.0, true));
         // Lands at position 1, where a cavity is expected. An element of the wrong name for its
         // place is passed over without a message and does not move up, so pane 2 keeps its stored
         // values.
         seq->AddItem(Scheibe(L"ESG", 8.0, false));
       },
       true,
       {},
       {{"z1", "9301/14"}, {"s2", "9201/4/0"}, {"z2", "9302/14"}, {"s3", "9202/6/0"}}},
      {"elements of other names and beyond pane 4 are skipped",
       true,
       [](auto& in) {
         // The sequence already holds positions 0 to 4, so the four elements added here take
         // positions 5 to 8.
         V_ExchangeItemSequence* seq = Aufbau(in);
         auto* glas = new V_ExchangeItemClass(L"glas");
         glas->AddValue(L"sckey", X_String(L"FLOAT"));
         seq->AddItem(glas);  // position 5: a cavity's place
         // Position 6 is pane 4, the last one there is, and gives "9201/8/1". It is read although
         // the element before it was skipped, because places are counted and not elements
         // accepted.
         seq->AddItem(Scheibe(L"FLOAT", 8.0, true));
         // Positions 7 and 8 would be cavity 4 and pane 5, for which the request has no place.
         // They are ignored without a message.
         seq->AddItem(Szr(L"AR90", 12.0));
         seq->AddItem(Scheibe(L"FLOAT", 4.0, true));
       },
       true,
       {},
       {{"s4", "9201/8/1"}}},
      {"an unknown gas: the stored cavity's",
       true,
       [](auto& in) { Put(Element(in, 1), L"szgaskey", X_String(L"XE")); },
       true,
       {ToDefault(L"GLAS_ERR_GASFUELLUNG_TO_DEFAULT", L"XE")},
       {{"z1", "9301/12"}}},
      {"an unknown gas without the stored one: not found",
       true,
       [](auto& in) { Put(Element(in, 1), L"szgaskey", X_String(L"XE")); },
       true,
       {"GLAS_ERR_GASFUELLUNG_NOT_FOUND(XE)"},
       {{"z1", "424242/14"}},
       {},
       kIso3,
       [](V_GlasProdukt& p) { p.GetSZR(1)->SetIDGasFuellung(kFehlt); }},
      {"a width neither offered nor stored",
       true,
       [](auto& in) { Put(Element(in, 1), L"szdicke", X_Double(14.0)); },
       true,
       {"GLAS_ERR_GLASSZRDICKE_NOT_FOUND(14.00, ALU)"},
       {{"z1", "9302/14"}}},
      {"a width not offered, the stored one is: the stored width",
       true,
       [](auto& in) { Put(Element(in, 1), L"szdicke", X_Double(14.0)); },
       true,
       {ToDefault(L"GLAS_ERR_GLASSZRDICKE_TO_DEFAULT", L"14.0", L"ISO-2")},
       {{"z1", "9302/16"}},
       {},
       kIso2,
       nullptr,
       [](V_GlasProdukt& p) { p.GetSZR(1)->SetDicke(12.0); }},
      {"no spacer with widths: each cavity not found",
       true,
       [](auto& in) { Put(&in, L"rv_changed", X_Bool(false)); },
       true,
       {"GLAS_ERR_ABSTHALTER_NOT_FOUND()", "GLAS_ERR_ABSTHALTER_NOT_FOUND()"},
       {{"rv", "0"},
        {"ah", "424242/"},
        {"af", "-/"},
        {"sd", "9501/"},
        {"da", "-/"},
        {"druck", "0"},
        {"z1", "9302/14"},
        {"z2", "9301/14"}},
       {},
       kIso3,
       [](V_GlasProdukt& p) { p.SetIDAbstandshalter(kFehlt); }},
      {"cavity keys missing",
       true,
       [](auto& in) {
         // Cavity 1 loses its gas and cavity 2 its width. Both keep gas and width as stored, just
         // as a pane does when one of its keys is missing.
         Drop(Element(in, 1), L"szgaskey");
         Drop(Element(in, 3), L"szdicke");
       },
       true,
       {Missing("szgaskey"), Missing("szdicke")},
       {{"z1", "9301/14"}, {"z2", "9302/14"}}},
      {"no eigenschaften: the product's stay",
       true,
       [](auto& in) { in.RemoveItem(L"eigenschaften"); },
       true,
       {},
       {{"eig", "="}}},
      {"a property missing, null or of another type",
       true,
       [](auto& in) {
         // The keys are made unusable in three ways: absent, null and of another type. The
         // messages come in the reader's order, waerme, sonne, schall, and not in the order of
         // these lines.
         Drop(Sub(in, L"eigenschaften"), L"waerme");
         Put(Sub(in, L"eigenschaften"), L"schall", X_Bool());
         Put(Sub(in, L"eigenschaften"), L"sonne", X_Int32(1));
       },
       true,
       {Missing("waerme"), Missing("sonne"), Missing("schall")},
       {{"eig", "0000000001"}},
       {},
       kIso3,
       nullptr,
       [](V_GlasProdukt& p) {
         // An unreadable property keeps the value of the working product. Setting these three to
         // false there makes the expected string certain: stufen, sent as true, remains the only 1
         // in "0000000001".
         V_GlasProduktEigenschaften& e = p.GetEigenschaften();
         e.SetDBWaermeschutz(false);
         e.SetDBSonnenschutz(false);
         e.SetDBSchallschutz(false);
       }},
      {"tw_outofdate missing",
       true,
       [](auto& in) { Drop(&in, L"tw_outofdate"); },
       true,
       {Missing("tw_outofdate")},
       {{"tw_out", "0"}}},
      {"no technischewerte: the product's stay",
       true,
       [](auto& in) { in.RemoveItem(L"technischewerte"); },
       true,
       {},
       {{"tw", "="}}},
      {"technical values of another type count 0.0; resistance class 9 is -1",
       true,
       [](auto& in) {
         // Unlike the properties, an unusable technical value is not kept but becomes 0, and
         // without a message. The text "1.1" is not converted, and null counts as 0 too.
         Put(Sub(in, L"technischewerte"), L"tecw_ug", X_String(L"1.1"));
         Put(Sub(in, L"technischewerte"), L"tecw_rw", X_Double());
         // Class 9 is stored as -1, as 0 and an absent class are in the rows that follow, while 2
         // and 7 are kept.
         Put(Sub(in, L"technischewerte"), L"tecw_ws", X_Int32(9));
         // This product is not a sandwich, so the psi value is ignored and the fifth field keeps
         // the 0.12 from tecw_rl.
         Put(Sub(in, L"technischewerte"), L"tecw_psi", X_Double(0.05));
       },
       true,
       {},
       {{"tw", "0/0.6/0.7/0.8/0.12/98/0/-1"}}},
      {"resistance classes 7, 0 and absent",
       true,
       [](auto& in) { Put(Sub(in, L"technischewerte"), L"tecw_ws", X_Int32(7)); },
       true,
       {},
       {{"tw", "1.1/0.6/0.7/0.8/0.12/98/35/7"}}},
      {"resistance class 0 is -1",
       true,
       [](auto& in) { Put(Sub(in, L"technischewerte"), L"tecw_ws", X_Int32(0)); },
       true,
       {},
       {{"tw", "1.1/0.6/0.7/0.8/0.12/98/35/-1"}}},
      {"a sandwich product takes tecw_psi",
       false,
       [](auto& in) {
         // A request in mode 1 may bring a pane structure too; the flag alone opens step 7,
         // whatever the call mode.
         Put(&in, L"sch_changed", X_Bool(true));
         auto* seq = static_cast<V_ExchangeItemSequence*>(in.AddItem(new V_ExchangeItemSequence(L"scheibenaufbau")));
         seq->AddItem(Scheibe(L"SANDW", 24.0, true));
         // Sent as false only because its absence would add a message to a row that expects none.
         Put(&in, L"tw_outofdate", X_Bool(false));
         V_ExchangeItemClass* tw = Klasse(in, L"technischewerte");
         tw->AddValue(L"tecw_ug", X_Double(0.9));
         // Both candidates for the fifth field are sent. For a sandwich product the psi value
         // wins, so 0.05 is expected and not 0.3. The values not sent become 0, and the absent
         // class becomes -1.
         tw->AddValue(L"tecw_rl", X_Double(0.3));
         tw->AddValue(L"tecw_psi", X_Double(0.05));
       },
       true,
       {},
       {{"sch", "1"}, {"s1", "9207/24/1"}, {"tw", "0.9/0/0/0/0.05/0/0/-1"}},
       {},
       kSandwich},
  };
  for (const Case& c : cases) Run(c);
}

// Step 8 follows the panes. If a component has its "multiple" flag set its own key is not read,
// and a colour or execution common to all is then looked up with the spacer or seal of the request
// itself.
TEST_P(ReadRequest, MultipleEdgeSeal) {
  // Spacer ALU in colour SILBER, seal PU in execution STD, the same on every edge seal; only the
  // pressure compensation differs.
  const auto multi = [](V_ExchangeItemClass& in) {
    V_ExchangeItemClass* m = Klasse(in, L"multi_randverbund");
    for (const wchar_t* key : {L"ah_multiple", L"af_multiple", L"sd_multiple", L"da_multiple"})
      m->AddValue(key, X_Bool(false));
    // The pressure compensation is marked as differing and still sent: its value is read
    // regardless of the flag, so the rows expect both the 1 and the last digit of "00001".
    m->AddValue(L"dra_multiple", X_Bool(true));
    m->AddValue(L"ahkey", X_String(L"ALU"));
    m->AddValue(L"afkey", X_String(L"SILBER"));
    m->AddValue(L"sdkey", X_String(L"PU"));
    m->AddValue(L"dakey", X_String(L"STD"));
    m->AddValue(L"druckausgleich", X_Bool(true));
    // Returned so that a row can alter the finished item; "with" relies on this.
    return m;
  };
  // Turns a change of the sub-item into a change of the whole input: the complete item is added
  // first, then altered. Both functions are captured by value, since the result is stored in the
  // table and outlives this call.
  const auto with = [multi](std::function<void(V_ExchangeItemClass*)> change) {
    return [multi, change](V_ExchangeItemClass& in) { change(multi(in)); };
  };
  // A failure in step 8 also skips step 9, so the stamp stays fresh. Step 8 itself is not listed,
  // because what was read before the failure stays and is given in "multi".
  const std::vector<int> ohneStempel = {9};
  // The state when rv_changed is false, for the rows that need the request to keep the product's
  // spacer or seal.
  const Values ohneRandverbund = {{"rv", "0"},     {"ah", "9401/"}, {"af", "-/"},
                                  {"sd", "9501/"}, {"da", "-/"},    {"druck", "0"}};
  // The first map is taken by value and serves as the result. On equal keys the second one wins,
  // so "ah" can be replaced by "424242/" without repeating the other values.
  const auto plus = [](Values a, const Values& b) {
    for (const auto& [k, v] : b) a[k] = v;
    return a;
  };
  const Case cases[] = {
      {"no multi_randverbund", true, nullptr, true, {}, {{"multi", "00 -/ -/ -/ -/ 0 00000"}}},
      {"every value named",
       true,
       with([](auto*) {}),
       true,
       {},
       {{"multi", "11 9401/ALU 1/SILBER 9501/PU 1/STD 1 00001"}}},
      {"an unknown spacer",
       true,
       with([](auto* m) { Put(m, L"ahkey", X_String(L"«X»")); }),
       false,
       {"GLAS_ERR_ABSTHALTER_NOT_FOUND(«X»)"},
       {{"multi", "00 -/ -/ -/ -/ 0 00001"}},
       ohneStempel},
      {"ahkey missing",
       true,
       with([](auto* m) { Drop(m, L"ahkey"); }),
       false,
       {Missing("ahkey")},
       {{"multi", "00 -/ -/ -/ -/ 0 00001"}},
       ohneStempel},
      {"several spacers of one colour: the request's spacer's colour",
       true,
       with([](auto* m) { Put(m, L"ah_multiple", X_Bool(true)); }),
       true,
       {},
       {{"multi", "11 -/ 1/SILBER 9501/PU 1/STD 1 10001"}}},
      {"several spacers of one colour, the request's spacer not found",
       true,
       [with](V_ExchangeItemClass& in) {
         // With the edge seal unread and the stored spacer unusable, the request has no spacer at
         // all. It is needed three times: for the widths of both cavities, which report it with an
         // empty parameter and go on, and for the common colour, which reports it without a
         // parameter and ends the reading.
         Put(&in, L"rv_changed", X_Bool(false));
         with([](auto* m) { Put(m, L"ah_multiple", X_Bool(true)); })(in);
       },
       false,
       {"GLAS_ERR_ABSTHALTER_NOT_FOUND()", "GLAS_ERR_ABSTHALTER_NOT_FOUND()", "GLAS_ERR_ABSTHALTER_NOT_FOUND"},
       plus(ohneRandverbund,
            {{"ah", "424242/"}, {"z1", "9302/14"}, {"z2", "9301/14"}, {"multi", "00 -/ -/ -/ -/ 0 10001"}}),
       ohneStempel,
       kIso3,
       [](V_GlasProdukt& p) { p.SetIDAbstandshalter(kFehlt); }},
      {"afkey missing after the spacer's key",
       true,
       with([](auto* m) { Drop(m, L"afkey"); }),
       false,
       {Missing("afkey")},
       {{"multi", "00 9401/ALU -/ -/ -/ 0 00001"}},
       ohneStempel},
      {"afkey missing for the request's spacer: the seal is read",
       true,
       with([](auto* m) {
         // The same missing afkey weighs differently. After a spacer named in this item it ends
         // the reading, as in the row above; when the colour is sought for the request's spacer it
         // is reported, the colour stays empty and the seal is still read.
         Put(m, L"ah_multiple", X_Bool(true));
         Put(m, L"afkey", X_Double(1.0));
       }),
       true,
       {Missing("afkey")},
       {{"multi", "11 -/ -/ 9501/PU 1/STD 1 10001"}}},
      {"an unknown colour: none",
       true,
       with([](auto* m) { Put(m, L"afkey", X_String(L"ROT")); }),
       true,
       {},
       {{"multi", "11 9401/ALU -/ 9501/PU 1/STD 1 00001"}}},
      {"several spacers and colours: neither key is read",
       true,
       with([](auto* m) {
         // With several spacers and several colours there is nothing common to look up. The
         // unknown key "X" set below is there to prove that ahkey is not looked at: it would
         // otherwise end the reading.
         Put(m, L"ah_multiple", X_Bool(true));
         Put(m, L"af_multiple", X_Bool(true));
         Put(m, L"ahkey", X_String(L"X"));
       }),
       true,
       {},
       {{"multi", "11 -/ -/ 9501/PU 1/STD 1 11001"}}},
      {"an unknown seal",
       true,
       with([](auto* m) { Put(m, L"sdkey", X_String(L"X")); }),
       false,
       {"GLAS_ERR_SEKDICHTUNG_NOT_FOUND(X)"},
       {{"multi", "00 9401/ALU 1/SILBER -/ -/ 0 00001"}},
       ohneStempel},
      {"several seals of one execution: the request's seal's execution",
       true,
       with([](auto* m) { Put(m, L"sd_multiple", X_Bool(true)); }),
       true,
       {},
       {{"multi", "11 9401/ALU 1/SILBER -/ 1/STD 1 00101"}}},
      {"several seals of one execution, the request's seal not found",
       true,
       [with](V_ExchangeItemClass& in) {
         // The seal's counterpart of the spacer row, but with a single message, because the
         // cavities do not need the seal. Spacer and colour have been read by then and stay in
         // "multi".
         Put(&in, L"rv_changed", X_Bool(false));
         with([](auto* m) { Put(m, L"sd_multiple", X_Bool(true)); })(in);
       },
       false,
       {"GLAS_ERR_SEKDICHTUNG_NOT_FOUND"},
       plus(ohneRandverbund, {{"sd", "424242/"}, {"multi", "00 9401/ALU 1/SILBER -/ -/ 0 00101"}}),
       ohneStempel,
       kIso3,
       [](V_GlasProdukt& p) { p.SetIDSekundaerDichtung(kFehlt); }},
      {"an unknown execution: none",
       true,
       with([](auto* m) { Put(m, L"dakey", X_String(L"UV?")); }),
       true,
       {},
       {{"multi", "11 9401/ALU 1/SILBER 9501/PU -/ 1 00001"}}},
      {"dakey missing after the seal's key",
       true,
       with([](auto* m) { Drop(m, L"dakey"); }),
       false,
       {Missing("dakey")},
       {{"multi", "00 9401/ALU 1/SILBER 9501/PU -/ 0 00001"}},
       ohneStempel},
      {"multiple flags missing or null count false",
       true,
       with([](auto* m) {
         // One flag is absent and one is null. Both are reported, count as false, and so lead to
         // ahkey and sdkey being read as usual.
         Drop(m, L"ah_multiple");
         Put(m, L"sd_multiple", X_Bool());
       }),
       true,
       {Missing("ah_multiple"), Missing("sd_multiple")},
       {{"multi", "11 9401/ALU 1/SILBER 9501/PU 1/STD 1 00001"}}},
      {"druckausgleich missing",
       true,
       with([](auto* m) { Drop(m, L"druckausgleich"); }),
       true,
       {Missing("druckausgleich")},
       {{"multi", "11 9401/ALU 1/SILBER 9501/PU 1/STD 0 00001"}}},
  };
  for (const Case& c : cases) Run(c);
}

// "setavar" above 0 in a call mode before "3" takes the edge-seal proposal "randvar" over; its code
// decides whether the edge seal of the request is read as well.
TEST_P(ReadRequest, TheEdgeSealProposal) {
  // A spacer of an exchangeable base, in black.
  V_GlasAbstandshalter daten;
  // The colour is tied to a base colour by its id. The proposal names it by its text, so SCHWARZ
  // has to be the same text as the one in afarbkey below.
  auto* farbe = new V_GlasSZRFarbe();
  farbe->SetKid(V_ID(1));
  farbe->SetIDAbstHalterFarbBasis(V_ID(9142));
  farbe->SetFarbText(L"SCHWARZ");
  daten.GetSZRFarbeListe().AddTail(farbe);
  // The base is inserted first because the spacer refers to it by the id that comes back. Both
  // inserts have to precede the table loop, as Run reads through suppliers made afterwards.
  const V_ID basis = Insert(8, supply_test::BaseBo<V_GlasAbstandshalterBasis>(L"AHX", true));
  V_ExchangeItemClass* bo = ComponentBo(kAbstandshalter, V_ID(9001), L"AHX-1");
  // The prepared item already has a base; it is taken out before the new one is added so that the
  // item carries one reference only.
  bo->RemoveItem(L"id_absthalterbasis");
  bo->AddValue(L"id_absthalterbasis", X_Id(basis));
  // The colour list travels inside the archive blob and not as a column of its own, so it has to
  // be complete before this line.
  bo->AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(daten)));
  Insert(kAbstandshalter, bo);

  // setavar is captured by reference because it may be an Int32 or a Double and a copy as
  // X_DataType would lose the derived type. The argument therefore has to live until the rows have
  // run: pass one of the named constants below, never a temporary.
  const auto proposal = [](const wchar_t* avarkey, const X_DataType& setavar) {
    return [avarkey, &setavar](V_ExchangeItemClass& in) {
      // Put and not AddValue, because the full request already holds a setavar of 0.
      Put(&in, L"setavar", setavar);
      V_ExchangeItemClass* randvar = Klasse(in, L"randvar");
      randvar->AddValue(L"avarkey", X_String(avarkey));
      randvar->AddValue(L"afarbkey", X_String(L"SCHWARZ"));
    };
  };
  const X_Int32 eins(1);
  // Holds the number 0, not a null value.
  const X_Int32 null(0);
  // The right number in the wrong type: it has to count as 0, so that the proposal is not looked
  // at.
  const X_Double kommaEins(1.0);
  // The codes in "avar" come from the controller. Of those seen here in mode 2, code 2 means the
  // proposal was taken over and randverbund is left unread, while 23 lets the normal reading of
  // the edge seal follow.
  const Case cases[] = {
      {"mode 1: a base that may not be exchanged", false, proposal(L"ALU", eins), true, {}, {{"avar", "23"}}},
      {"mode 1: no proposal", false, [](auto& in) { Put(&in, L"setavar", X_Int32(2)); }, true, {}, {{"avar", "21"}}},
      {"a product that exchanges nothing", false, proposal(L"ALU", eins), true, {}, {{"avar", "11"}}, {}, V_ID(9973)},
      {"mode 2, taken over: the exchange marks the edge seal changed, rv_changed is not read",
       true,
       [proposal, &eins](auto& in) {
         proposal(L"AHX", eins)(in);
         // Contradicts the exchange on purpose. "rv" is still expected to be 1, which shows that
         // the flag was not read after the takeover. Spacer and colour are marked "*", since the
         // spacer was given its id when it was inserted.
         Put(&in, L"rv_changed", X_Bool(false));
       },
       true,
       {},
       {{"avar", "2"}, {"rv", "1"}, {"ah", "*"}, {"af", "*"}, {"sd", "9501/"}, {"da", "-/"}, {"druck", "0"}}},
      {"mode 2, not taken over: rv_changed false is read",
       true,
       [proposal, &eins](auto& in) {
         proposal(L"ALU", eins)(in);
         // The same flag as in the row above, but after a refused proposal: now it is read, and
         // the edge seal stays the product's.
         Put(&in, L"rv_changed", X_Bool(false));
       },
       true,
       {},
       {{"avar", "23"}, {"rv", "0"}, {"ah", "9401/"}, {"af", "-/"}, {"sd", "9501/"}, {"da", "-/"}, {"druck", "0"}}},
      {"mode 2, not taken over: the edge seal is read", true, proposal(L"ALU", eins), true, {}, {{"avar", "23"}}},
      {"no call mode sorts before 3",
       true,
       [proposal, &eins](auto& in) {
         proposal(L"ALU", eins)(in);
         // The mode is compared as text, and an empty text sorts before "3". The proposal is
         // therefore evaluated even though no size is read without a mode.
         Drop(&in, L"param1");
       },
       true,
       {Missing("param1")},
       {{"avar", "23"},
        {"modus", ""},
        {"breite", "0"},
        {"hoehe", "0"},
        {"geom", "0"},
        {"flaeche", "0"},
        {"form", "0"},
        {"gedreht", "0"},
        {"konstruktion", "0"}}},
      {"mode 3 reads no setavar",
       true,
       [proposal, &eins](auto& in) {
         // The proposal would succeed in mode 2. In mode 3 it leaves no trace: "avar" stays fresh
         // and the edge seal is read from randverbund as in the full request.
         proposal(L"AHX", eins)(in);
         Put(&in, L"param1", X_String(L"3"));
       },
       true,
       {},
       {{"modus", "3"}}},
      {"setavar 0", false, proposal(L"AHX", null), true, {}, {}},
      {"setavar of another type counts 0", false, proposal(L"AHX", kommaEins), true, {}, {}},
  };
  for (const Case& c : cases) Run(c);
}

// A "produkt" this system wrote, sent back by the host with its own parameters, reads back every
// value it carries for the request: panes, cavities, edge seal with colour and execution, stepped
// glass, properties, technical values (a sandwich product's psi value), the flags and the stamp.
TEST_P(ReadRequest, ADescriptionThisSystemWroteReadsBack) {
  // The values that travel with the description. Size, form and languages are not in the list,
  // because they are parameters of the call and not part of what was written.
  const std::vector<std::string> keys = {"s1",  "z1",  "s2",  "z2", "s3", "ah",  "af",  "sd",     "da", "druck", "gsv",
                                         "ref", "kab", "eig", "tw", "rv", "sch", "stg", "tw_out", "by", "at"};
  // "working" prepares the product that gets written, "expected" says what a second controller
  // must have after reading it. A key left out of "expected" is not compared; the sandwich row
  // uses this for the edge seal and the stepped glass.
  struct RoundTrip {
    const char* what;
    V_ID produkt;
    std::function<void(V_GlasProdukt&)> working;
    Values expected;
  };
  const RoundTrip cases[] = {
      {"a triple glazing with stepped glass",
       kIso3,
       [](V_GlasProdukt& p) {
         *p.GetScheibe(1) = V_GlasProduktScheibe();
         p.GetScheibe(1)->SetIDGlas(V_ID(9201));
         p.GetScheibe(1)->SetDicke(6.0);
         p.GetScheibe(1)->SetGedreht(true);
         p.GetScheibe(2)->SetIDGlas(V_ID(9202));
         p.GetScheibe(2)->SetDicke(8.0);
         p.GetScheibe(3)->SetIDGlas(V_ID(9208));
         p.GetScheibe(3)->SetDicke(4.0);
         p.GetSZR(1)->SetIDGasFuellung(V_ID(9302));
         p.GetSZR(1)->SetDicke(12.0);
         p.GetSZR(2)->SetIDGasFuellung(V_ID(9301));
         p.GetSZR(2)->SetDicke(16.0);
         V_GlasProduktEigenschaften& e = p.GetEigenschaften();
         // Clears the stored properties first, so that the three set afterwards are the only ones
         // and the rest reads back as 0.
         e.SetEmpty();
         e.SetDBWaermeschutz(true);
         e.SetDBSchallschutz(true);
         e.SetDBStufenglasZulassung(true);
         V_GlasTechnischeWerte& t = p.GetTechnischeWerte();
         t.SetDBTech_UG_Wert(X_Double(1.1));
         t.SetDBTech_G_Wert(X_Double(0.6));
         t.SetDBTech_SC_Wert(X_Double(0.7));
         t.SetDBTech_TL_Wert(X_Double(0.8));
         t.SetDBTech_RL_Wert(X_Double(0.12));
         t.SetDBTech_RA_Wert(X_Double(98.0));
         t.SetDBTech_RW_Wert(X_Double(35.0));
         t.SetDBWiderstandsKlasse(X_Int32(3));
       },
       {{"s1", "9201/6/1"},
        {"z1", "9302/12"},
        {"s2", "9202/8/0"},
        {"z2", "9301/16"},
        {"s3", "9208/4/0"},
        {"ah", "9401/ALU"},
        {"af", "2/SCHWARZ"},
        {"sd", "9501/PU"},
        {"da", "2/UV"},
        {"druck", "1"},
        {"gsv", "9601/STUFE"},
        {"ref", "9701/RE"},
        {"kab", "9801/KGS"},
        {"eig", "1000010001"},
        {"tw", "1.1/0.6/0.7/0.8/0.12/98/35/3"},
        {"rv", "1"},
        {"sch", "1"},
        {"stg", "1"},
        {"tw_out", "1"},
        {"by", "Chef «A» \"%1\""},
        {"at", "2026-12-30 10:00"}}},
      {"a sandwich product's psi value",
       kSandwich,
       [](V_GlasProdukt& p) {
         // Properties and technical values are both emptied here, because only some are set. The
         // values left empty read back as 0 and not as "-", so the "tw" string has zeros in those
         // fields.
         p.GetEigenschaften().SetEmpty();
         p.GetEigenschaften().SetDBSonnenschutz(true);
         V_GlasTechnischeWerte& t = p.GetTechnischeWerte();
         t.SetEmpty();
         t.SetDBTech_UG_Wert(X_Double(0.9));
         // Set through its own setter and expected in the fifth field of "tw", the place State
         // fills from the RL value.
         t.SetPSIWert(X_Double(0.05));
         t.SetDBTech_RW_Wert(X_Double(30.0));
         t.SetDBWiderstandsKlasse(X_Int32(2));
       },
       {{"s1", "9207/24/0"},
        {"eig", "0100000000"},
        {"tw", "0.9/0/0/0/0.05/0/30/2"},
        {"rv", "0"},
        {"sch", "1"},
        {"stg", "0"},
        {"tw_out", "1"},
        {"by", "Chef «A» \"%1\""},
        {"at", "2026-12-30 10:00"}}},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.what);
    V_GlasDataSupplier supplier(Workspace());
    const V_GlasProdukt* stored = supplier.GetGlasProdukt(c.produkt, false);
    ASSERT_NE(stored, nullptr);
    // The writer gets this changed product as the working one, while the reader later sees the
    // unchanged stored product alone. Values that differ between the two can thus have come only
    // through the written item.
    const std::unique_ptr<V_GlasProdukt> working = ProduktCopy(supplier, c.produkt, c.working);
    V_GlasProduktDataControler schreiber(&supplier);
    schreiber.SetRequestProdukt(stored, working.get());
    V_GlasRequestProdukt& gesendet = *schreiber.GetRequestProdukt();
    // Colour, execution and pressure compensation are set on the request's own service product.
    // The ids 2 and 2 have to come back as "2/SCHWARZ" and "2/UV".
    gesendet.GetServiceProdukt()->SetKidAbstandshalterFarbe(V_ID(2));
    gesendet.GetServiceProdukt()->SetKidDichtungsAusfuehrung(V_ID(2));
    gesendet.GetServiceProdukt()->SetDruckausgleich(true);
    // The flags are written along and steer the second half: the reader opens a group only if its
    // flag is true. The sandwich product has neither edge seal nor stepped glass to read, so those
    // flags are false for it.
    gesendet.SetScheibenaufbauChanged(true);
    gesendet.SetRandverbundChanged(c.produkt != kSandwich);
    gesendet.SetHasStufenglas(c.produkt != kSandwich);
    gesendet.SetStufenglasChanged(c.produkt != kSandwich);
    gesendet.SetTechWerteOutOfDate(true);
    gesendet.SetPermittedBy(L"Chef «A» \"%1\"");
    gesendet.SetPermittedAt(L"2026-12-30 10:00");
    gesendet.SetDrucktextSprache1(L"de");
    V_ExchangeItemClass produkt(L"produkt");
    V_Error written;
    // Without a written item there is nothing to read, so a failure here ends the whole test,
    // together with the message text of the writer.
    ASSERT_TRUE(schreiber.WriteProdukt(supplier.GetLieferant(V_ID(9001), false), &produkt, written))
        << written.ToText().ToUtf8();
    // The host's own parameters beside the description.
    produkt.AddValue(L"param1", X_String(L"1"));
    // Without it the reader takes the product for one without stepped glass and skips the three
    // components, even though they are in the description.
    produkt.AddValue(L"hasstufenglas", X_Bool(c.produkt != kSandwich));

    // A controller of its own, with no working product, so that nothing set on the writer can leak
    // into the result.
    V_GlasProduktDataControler reader(&supplier);
    reader.SetRequestProdukt(stored, nullptr);
    V_Error error;
    EXPECT_TRUE(reader.ReadRequest(&produkt, error));
    // Stricter than the return value: the reader also returns true after a fallback, and a written
    // description must not need one.
    EXPECT_TRUE(error.IsEmpty()) << error.ToText().ToUtf8();
    const Values got = State(reader);
    for (const std::string& key : keys) {
      if (c.expected.count(key) == 1) {
        EXPECT_EQ(got.at(key), c.expected.at(key)) << key;
      }
    }
  }
}

// A default message is a finished text: the supplier, the product and the value asked for, each as
// given, however it looks.
TEST_P(ReadRequest, DefaultMessagesAreFinishedTexts) {
  V_GlasDataSupplier supplier(Workspace());
  V_GlasProduktDataControler controller(&supplier);
  controller.SetRequestProdukt(supplier.GetGlasProdukt(kIso3, false), nullptr);
  // Supplier, product and asked value each contain a placeholder of the same kind the message text
  // uses. If the text were filled one parameter after another, "%1" and "%3" inside the names
  // would be replaced again.
  controller.SetLieferantKurzBez(L"«L» %1");
  controller.SetProduktKurzBez(L"P \"%3\"");
  std::unique_ptr<V_ExchangeItemClass> input = FullInput();
  Put(Sub(*input, L"randverbund"), L"ahkey", X_String(L"*%2*"));
  V_Error error;
  EXPECT_TRUE(controller.ReadRequest(input.get(), error));
  // Checked with ASSERT because the lines below access entry 0.
  ASSERT_EQ(error.GetCount(), 1u);
  EXPECT_EQ(error.GetEntry(0).kind, V_ErrorEntry::Kind::Text);
  EXPECT_EQ(error.GetEntry(0).code, 50);
  // The one place where the wording is fixed literally, in German. The quotation marks of the
  // product name stand inside those of the sentence without any escaping.
  EXPECT_EQ(error.GetEntry(0).text,
            L"«L» %1, Produkt \"P \"%3\"\": Den Abstandhalter \"*%2*\" gibt es nicht; der Abstandhalter des Produkts "
            L"bleibt.");
}

// Every default message names the supplier, the product and the value asked for, in both shipped
// languages.
TEST(ReadRequestAlone, EveryDefaultMessageNamesSupplierProductAndValue) {
  // The language is a setting of the whole program, so it is remembered here and put back at the
  // end; other tests expect the German texts.
  const V_LStringW sprache = VGetLanguageSettings()->GetCurrentLanguage();
  for (const wchar_t* language : {L"de", L"en"}) {
    VGetLanguageSettings()->SetCurrentLanguage(language);
    // Follows the language switch so that the next access to the texts builds them for the new
    // language and does not go on with those loaded before.
    V_GlasResource::ReleaseInstance(false);
    // No supplier and no request are needed: the message is made from the two short names, the key
    // and the value.
    V_GlasProduktDataControler controller(nullptr);
    controller.SetLieferantKurzBez(L"L-1");
    controller.SetProduktKurzBez(L"P-2");
    // Holds the eleven default keys that the reader's tests expect. A new default message has to
    // be added here to be checked in both languages.
    for (const wchar_t* key :
         {L"GLAS_ERR_ABSTHALTER_TO_DEFAULT", L"GLAS_ERR_ABSTHALTER_FARBE_TO_DEFAULT",
          L"GLAS_ERR_SEKDICHTUNG_TO_DEFAULT", L"GLAS_ERR_DICHTUNGSART_TO_DEFAULT",
          L"GLAS_ERR_GLASSTUFENVERBUND_TO_DEFAULT", L"GLAS_ERR_RANDEINFAERBUNG_TO_DEFAULT",
          L"GLAS_ERR_KANTENBEARBEITUNG_TO_DEFAULT", L"GLAS_ERR_GLAS_TO_DEFAULT", L"GLAS_ERR_GLASDICKE_TO_DEFAULT",
          L"GLAS_ERR_GASFUELLUNG_TO_DEFAULT", L"GLAS_ERR_GLASSZRDICKE_TO_DEFAULT"}) {
      SCOPED_TRACE(V_LStringW(language).ToUtf8() + " " + V_LStringW(key).ToUtf8());
      V_Error error;
      controller.AddToDefaultMessage(key, L"W-3", error);
      ASSERT_EQ(error.GetCount(), 1u);
      const V_ErrorEntry& entry = error.GetEntry(0);
      EXPECT_EQ(entry.kind, V_ErrorEntry::Kind::Text);
      EXPECT_EQ(entry.code, 50);
      // Find returns -1 when the part does not occur. The three samples are distinct and contain
      // neither "%" nor "GLAS_", so they cannot disturb the two checks that follow.
      for (const wchar_t* part : {L"L-1", L"P-2", L"W-3"}) EXPECT_NE(entry.text.Find(part), -1) << entry.text.ToUtf8();
      // A remaining percent sign would mean a placeholder that was not filled.
      EXPECT_EQ(entry.text.Find(L"%"), -1) << entry.text.ToUtf8();
      // Finding the prefix would mean that the key itself was shown, as happens when a language
      // has no text for it.
      EXPECT_EQ(entry.text.Find(L"GLAS_"), -1) << entry.text.ToUtf8();
    }
  }
  // Restores in the same order as in the loop: first the language, then the release, so that later
  // tests get texts in the language they started with.
  VGetLanguageSettings()->SetCurrentLanguage(sprache);
  V_GlasResource::ReleaseInstance(false);
}

// Without a request nothing is read; a null input reads as one without values.
TEST(ReadRequestAlone, NoRequestOrNoInput) {
  V_GlasProduktDataControler controller(nullptr);
  V_Error error;
  V_ExchangeItemClass input(L"produkt");
  // False without a message: having no request is answered through the return value only, not
  // through the error list.
  EXPECT_FALSE(controller.ReadRequest(&input, error));
  EXPECT_TRUE(error.IsEmpty());
  // The single readers are called directly because each has to cope with a missing request by
  // itself, not just behind the check in ReadRequest.
  EXPECT_FALSE(controller.ReadRandverbund(&input, error));
  EXPECT_FALSE(controller.ReadStufenglas(&input, error));
  EXPECT_FALSE(controller.ReadScheibenaufbau(&input, error));
  EXPECT_FALSE(controller.ReadMultiRandverbund(&input, error));
  // These two return nothing, so the calls prove that they get through without a request. Whether
  // they added a message shows in the last check, which uses the same error object.
  controller.ReadEigenschaften(&input, error);
  controller.ReadTechnischeWerte(&input);
  V_GlasProduktVorlage produkt;
  controller.SetRequestProdukt(&produkt, nullptr);
  // With a product set, a null input is enough to go through all steps. Only param1 is reported:
  // the other top-level keys have defaults in this mode, and the change flags count as false, so
  // the groups behind them are not asked for.
  EXPECT_TRUE(controller.ReadRequest(nullptr, error));
  EXPECT_EQ(error.ToText(), L"APF_ERR_MISSING_XVALUE(param1)");
}

}  // namespace
