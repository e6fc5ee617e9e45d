// The data supplier on stored rows: the catalogue of getters, every getter's key, class number and
// answer (found, missed, cached or fresh), the kind getters, the getters of their own, forced and
// changed-table reloads against the cached path (also with another process writing), answers that
// outlive a rebuild, the print-text fallbacks, no workspace.
#include "supply/VGlasDataSupplier.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../service/BoPriceItems.h"
#include "../service/ComponentBos3.h"
#include "../support/SelfChild.h"
#include "SupplyTestSupport.h"
#include "bo/prices/VGlasBoGlasUserZeitFilter.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "panecore/VGlasProduktElementListe.h"
#include "supply/VGlasSupplierCatalogue.h"

namespace {

using namespace supply_test;

// --- another host process ----------------------------------------------------------------------------

// "update CONNAME APPPATH KID LANGBEZ": a host process changing a standard product's long name
// through services 14, 17, 24 and 15.
int UpdateStandardProduct(const std::string& conName, const std::string& appPath, std::int64_t kid,
                          const std::string& langBez) {
  // The lambda's code tells the two outcomes apart: 0 when service 24 took the update, anything
  // else when it was refused. The test that starts this process compares the code it gets back
  // with 0.
  return orvantest::RunHostSession(conName, appPath, [&](IOrvan& orvan, V_Error& error) {
    V_ExchangeItemClass update(L"request");
    update.AddValue(L"classnr", X_Int32(kStandardProdukt));
    update.AddValue(L"kid", X_Id(V_ID(kid)));
    // The item repeats the short name STD1 and the kid of the stored row, so the long name is the
    // one value the tests look at that changes. The converted text is a temporary that lives until
    // the end of this full statement, so its c_str() stays valid while ProductBo reads it.
    update.AddItem(ProductBo(L"STD1", V_ID(kid), V_LStringW::FromUtf8(langBez).c_str()));
    // The unique_ptr takes over the reply, which is therefore deleted when the lambda returns; the
    // code has to be read from it before that.
    std::unique_ptr<V_ExchangeItemClass> updated(orvan.ExecuteService(24, &update, &error));
    const int code = orvantest::ReplyCode(updated.get());
    // The parent compares nothing but a number, so the reason for a refusal has to be printed here
    // by the child, where the error object still exists.
    if (code != 0) std::fprintf(stderr, "update refused: %s\n", error.ToText().ToUtf8().c_str());
    return code;
  });
}

// The registration below and RunChild both use this one constant. They have to agree on it, since
// it is what connects the process that starts a child with the task that the child carries out.
constexpr const char* kChildVariable = "ORVAN_SUPPLY_CHILD";
// The initialiser runs during static initialisation, before RUN_ALL_TESTS, which is when
// GoogleTest needs a global environment to be registered. GoogleTest takes ownership of the
// environment, so nothing here deletes it. The pointer exists for its initialiser alone, hence
// maybe_unused.
[[maybe_unused]] ::testing::Environment* const kChildTask =
    ::testing::AddGlobalTestEnvironment(new orvantest::SelfChildEnvironment(kChildVariable, [](const auto& args) {
      // The size is tested first, so args[0] to args[4] exist when they are read. A call looks
      // like "update", connection name, application path, kid, long name. Another count or another
      // word gives 99, which is not 0 and so fails the parent's assertion. The kid has to be a
      // decimal number, because std::stoll throws otherwise.
      return args.size() == 5 && args[0] == "update"
                 ? UpdateStandardProduct(args[1], args[2], std::stoll(args[3]), args[4])
                 : 99;
    }));

// Starts this same test program again with the arguments that the task above takes apart, and
// answers the code that came out of it.
int RunChild(const std::vector<std::string>& args) { return orvantest::RunSelfAsChild(kChildVariable, args); }

// --- the catalogue -----------------------------------------------------------------------------------

// Every getter: name, class number, key kind, probe columns, answer.
const char* const kGetterTable = R"(
GetAbstandshalter 14 kid - V_GlasAbstandshalter
GetAbstandshalterByKurzBez 14 supplier+short GAH_IDLIEFERANT,GAH_KURZBEZ V_GlasAbstandshalter
GetAbstandshalterByIds 14 supplier+base GAH_IDLIEFERANT,GAH_IDABSTHALTERBASIS V_GlasAbstandshalter
GetBeschichtung 7 kid - V_GlasBeschichtung
GetBeschichtungByKurzBez 7 supplier+short GBS_IDLIEFERANT,GBS_KURZBEZ V_GlasBeschichtung
GetDichtungAusfBasis 8 kid - V_GlasDichtungAusfBasis
GetDichtungAusfBasisByKurzBez 8 kind+short GKB_KURZBEZ,GKB_CLASSNAME V_GlasDichtungAusfBasis
GetGasartBasis 8 kid - V_GlasGasartBasis
GetOrnamentBasis 8 kid - V_GlasOrnamentBasis
GetDichtungBasis 8 kid - V_GlasDichtungBasis
GetDichtungBasis2 8 kid - V_GlasDichtungBasis
GetDichtungBasisByKurzBez 8 kind+short GKB_KURZBEZ,GKB_CLASSNAME V_GlasDichtungBasis
GetSprossenBasis 8 kid - V_GlasSprossenBasis
GetSprossenBasisByKurzBez 8 kind+short GKB_KURZBEZ,GKB_CLASSNAME V_GlasSprossenBasis
GetSprossenParamBasis 8 kid - V_GlasSprossenParamBasis
GetSprossenParamBasisByKurzBez 8 kind+short GKB_KURZBEZ,GKB_CLASSNAME V_GlasSprossenParamBasis
GetAbstandshalterBasis 8 kid - V_GlasAbstandshalterBasis
GetAbstandshalterBasisByKurzBez 8 kind+short GKB_KURZBEZ,GKB_CLASSNAME V_GlasAbstandshalterBasis
GetGlasFarbe 3 kid - V_GlasGlasFarbe
GetProfilFarbe 3 kid - V_GlasProfilFarbe
GetProfilFarbeByKurzBez 3 kind+short GFB_KURZBEZ,GFB_CLASSNAME V_GlasProfilFarbe
GetDruckTextaufbau 30 special kid,GDT_SYSTEM V_GlasDruckTextaufbau
GetGasFuellung 9 kid - V_GlasGasFuellung
GetGasFuellungByKurzBez 9 supplier+short GGF_IDLIEFERANT,GGF_KURZBEZ V_GlasGasFuellung
GetGlasProdukt 20 kid - V_GlasProdukt
GetGlasProduktByKurzBez 20 supplier+short GGP_IDLIEFERANT,GGP_KURZBEZ V_GlasProdukt
GetGlasProduktByAufbau 20 special - V_GlasProdukt
GetProduktVariante 20 kind+kid kid,GGP_CLASSNAME V_GlasProduktVariante
GetProduktVorlage 20 kind+kid kid,GGP_CLASSNAME V_GlasProduktVorlage
GetSandwichProdukt 20 kind+kid kid,GGP_CLASSNAME V_SandwichProdukt
GetGlasStandardProdukt 22 kid - V_GlasStandardProdukt
GetGlasStandardProduktByKurzBez 22 short GUP_KURZBEZ V_GlasStandardProdukt
GetGlasStufenVerbund 17 kid - V_GlasGlasStufenVerbund
GetGlasStufenVerbundByKurzBez 17 supplier+short GSF_IDLIEFERANT,GSF_KURZBEZ V_GlasGlasStufenVerbund
GetGlasUserZeitFilterListe 0 special - V_GlasBO_GlasUserZeitFilterListe
GetGlasUserZeitTabelle 23 kid - V_GlasUserZeitTabelle
GetGlas 13 kid - V_GlasGlas
GetGlasByKurzBez 13 supplier+short GGL_IDLIEFERANT,GGL_KURZBEZ V_GlasGlas
GetGrundPreisErmittlung 11 kid - V_GlasGrundPreisErmittlung
GetGrundPreisErmittlungByKurzBez 11 supplier+short GGE_IDLIEFERANT,GGE_KURZBEZ V_GlasGrundPreisErmittlung
GetInSprosse 31 kid - V_GlasInSprosse
GetInSprosseByKurzBez 31 supplier+short GSP_IDLIEFERANT,GSP_KURZBEZ V_GlasInSprosse
GetInSprosseByIds 31 supplier+base GSP_IDLIEFERANT,GSP_IDSPROSSENBASIS V_GlasInSprosse
GetKantenbearbeitungen 15 kid - V_GlasKantenbearbeitungen
GetKantenbearbeitungenByKurzBez 15 supplier+short GKA_IDLIEFERANT,GKA_KURZBEZ V_GlasKantenbearbeitungen
GetLieferant 2 kid - V_GlasLieferant
GetLieferantByKurzBez 2 short GLI_KURZBEZ V_GlasLieferant
GetLieferantenEinstellungen 12 kid - V_GlasLieferantenEinstellungen
GetLieferantenEinstellungenByLieferant 12 special GLE_IDLIEFERANT V_GlasLieferantenEinstellungen
GetMappingAbstandhalter 28 number MAH_RANDVERBUNDPROFIL V_GlasMapping_Abstandhalter
GetMappingProfilFarbe 33 number MPF_RANDPROFILFARBE V_GlasMapping_ProfilFarbe
GetMappingSonderglas 27 texts MSO_GLASPREISLISTE,MSO_SONDERGLAS V_GlasMapping_Sonderglas
GetMappingSprosse 29 number MSP_SPROSSENNUMMER V_GlasMapping_Sprosse
GetMappingStandardglas 26 texts MST_GLASPREISLISTE,MST_STANDARDGLAS_HEX V_GlasMapping_Standardglas
GetPreisgruppe 6 kid - V_GlasPreisgruppe
GetPreisgruppeByKurzBez 6 supplier+short GPG_IDLIEFERANT,GPG_KURZBEZ V_GlasPreisgruppe
GetProduktRegel 24 kid - V_GlasProduktRegel
GetRabattgruppe 5 kid - V_GlasRabattgruppe
GetRabattgruppeByKurzBez 5 supplier+short GRG_IDLIEFERANT,GRG_KURZBEZ V_GlasRabattgruppe
GetRandeinfaerbungen 16 kid - V_GlasRandeinfaerbungen
GetRandeinfaerbungenByKurzBez 16 supplier+short GRE_IDLIEFERANT,GRE_KURZBEZ V_GlasRandeinfaerbungen
GetSekundaerDichtung 10 kid - V_GlasSekundaerDichtung
GetSekundaerDichtungByKurzBez 10 supplier+short GSD_IDLIEFERANT,GSD_KURZBEZ V_GlasSekundaerDichtung
GetSekundaerDichtungByIds 10 supplier+base GSD_IDLIEFERANT,GSD_IDDICHTUNGBASIS V_GlasSekundaerDichtung
GetTextWiderstandsklasse 34 special kid V_GlasTextWiderstandsklasse
GetVerbundstoff 4 kid - V_GlasVerbundstoff
GetVerbundstoffByKurzBez 4 supplier+short GVS_IDLIEFERANT,GVS_KURZBEZ V_GlasVerbundstoff
)";

// The switch has no default, so a compiler can warn when a new key kind is not handled. A value
// outside the enumerators falls through to "?", which no line of kGetterTable contains, so the
// comparison in the catalogue test would fail and show it.
const char* KindName(V_GlasKeyKind kind) {
  switch (kind) {
    case V_GlasKeyKind::Kid: return "kid";
    case V_GlasKeyKind::LieferantKurzBez: return "supplier+short";
    case V_GlasKeyKind::KurzBez: return "short";
    case V_GlasKeyKind::KindKurzBez: return "kind+short";
    case V_GlasKeyKind::KindKid: return "kind+kid";
    case V_GlasKeyKind::LieferantBase: return "supplier+base";
    case V_GlasKeyKind::Number: return "number";
    case V_GlasKeyKind::TwoTexts: return "texts";
    case V_GlasKeyKind::Special: return "special";
  }
  return "?";
}

// Joins the probe columns of a getter with commas for comparison with kGetterTable.
// GetAbstandshalterByKurzBez gives "GAH_IDLIEFERANT,GAH_KURZBEZ"; GetLieferantByKurzBez, with one
// column, gives "GLI_KURZBEZ" without a comma.
std::string Columns(const V_GlasSupplierGetter& g) {
  std::string out;
  for (const wchar_t* c : {g.column1, g.column2}) {
    // A kid column is left out for the plain kid getters alone, where the key kind already says
    // it. Getters of the kind "kind+kid" and "special" keep it, as in "kid,GGP_CLASSNAME" for
    // GetProduktVariante and "kid,GDT_SYSTEM" for GetDruckTextaufbau.
    if (c == nullptr || (std::wstring(c) == L"kid" && g.keyKind == V_GlasKeyKind::Kid)) continue;
    out += (out.empty() ? "" : ",") + V_LStringW(c).ToUtf8();
  }
  // The dash stands for no columns, so that a line still has five fields separated by blanks.
  return out.empty() ? "-" : out;
}

TEST(SupplierCatalogue, EveryGetterWithItsClassNumberKeyAndAnswer) {
  std::vector<std::string> expected;
  std::stringstream in(kGetterTable);
  for (std::string line; std::getline(in, line);) {
    // The raw string begins with a line break right after its opening bracket, so the first line
    // read is empty and has to be dropped. Without this test the expected list would be one entry
    // longer than the catalogue.
    if (!line.empty()) expected.push_back(line);
  }
  std::vector<std::string> actual;
  for (const V_GlasSupplierGetter& g : kGlasSupplierGetters) {
    // Builds the line in the same field order and spacing as kGetterTable: name, class number, key
    // kind, columns, answer. A change of the format here has to be made in the table as well.
    actual.push_back(V_LStringW(g.name).ToUtf8() + " " + std::to_string(g.classNr) + " " + KindName(g.keyKind) + " " +
                     Columns(g) + " " + V_LStringW(g.answer).ToUtf8());
    // A getter's class number is one the reload agent watches.
    if (g.classNr != 0) {
      // Class number 0 is left out: in the table it belongs to GetGlasUserZeitFilterListe, which
      // works without a change check. For the others a negative index would mean that a change of
      // their table is never noticed.
      EXPECT_GE(VGlasReloadTableIndex(g.classNr), 0) << actual.back();
    }
  }
  // Vectors compare element by element, so the position counts too. A getter added to the
  // catalogue needs its line at the same place in kGetterTable.
  EXPECT_EQ(actual, expected);
}

// --- the built getters on stored rows ----------------------------------------------------------------

class Supplier : public SupplyServices {
 protected:
  // Stores at least one row for the getters under test. The order matters where one row names
  // another: the supplier comes first because its kid goes into most other rows, and the mappings
  // come after the spacer, glazing bar, colour, glass and product whose kids they hold.
  void SetUp() override {
    SupplyServices::SetUp();
    // A skip in the base SetUp only returns from that function, so it has to be asked for again
    // here; otherwise the inserts below would run without a database.
    if (IsSkipped()) return;
    lieferant = Insert(kLieferant, SupplierBo(L"LI1"));
    // The three products have the same elements and supplier but differ in class name, short name,
    // spacer and seal. This lets the kind getters tell them apart and leaves the template as the
    // one row that equals itself when GetGlasProduktByAufbau compares.
    vorlage = Insert(kGlasProdukt, BuiltProduct(V_GlasProduktVorlage::kClassName, L"PV", 901));
    variante = Insert(kGlasProdukt, BuiltProduct(L"V_GlasProduktVariant", L"PA", 902));
    sandwich = Insert(kGlasProdukt, BuiltProduct(V_SandwichProdukt::kClassName, L"PS", 903));
    standard = Insert(kStandardProdukt, ProductBo(L"STD1", V_ID(), L"Standard eins"));
    regel = Insert(kProduktRegel, RuleBo(L"Klasse", lieferant, L"R1"));
    for (int system : {0, 3, 5, 6}) layouts.push_back(Insert(kDruckTextaufbau, Layout(system)));
    // The second supplier owns no rows. Asking for a stored short name or base under its kid has
    // to miss, which shows that a getter really uses the supplier part of its key.
    andere = Insert(kLieferant, SupplierBo(L"LI2"));
    abstandshalter = Insert(kAbstandshalter, ComponentBo(kAbstandshalter, lieferant, L"AH1"));  // base 601
    dichtung = Insert(kSekundaerDichtung, ComponentBo(kSekundaerDichtung, lieferant, L"SD1"));  // base 611
    gas = Insert(kGasFuellung, ComponentBo(kGasFuellung, lieferant, L"GF1"));
    sprosse = Insert(kInSprosse, ComponentBo(kInSprosse, lieferant, L"SP1"));  // base 631
    beschichtung = Insert(kBeschichtung, CoatingBo(lieferant, L"BS1"));
    glas = Insert(kGlas, GlassBo(L"V_GlasEinfachGlas", lieferant, L"GL1"));
    verbundstoff = Insert(4, ComponentBo3(4, lieferant, L"VS1"));
    kanten = Insert(15, ComponentBo3(15, lieferant, L"KA1"));
    rand = Insert(16, ComponentBo3(16, lieferant, L"RE1"));
    stufen = Insert(17, ComponentBo3(17, lieferant, L"SV1"));
    rabatt = Insert(5, PriceBo(5, lieferant, L"RG1"));
    preis = Insert(6, PriceBo(6, lieferant, L"PG1"));
    grundpreis = Insert(11, PriceBo(11, lieferant, L"GE1"));
    einstellungen = Insert(12, PriceBo(12, lieferant, L"LE1"));
    zeittabelle = Insert(23, PriceBo(23, lieferant, L"ZT1"));
    // These are the class names as the rows store them, some shorter than the C++ type, such as
    // V_GlasDichtungAusfBa for V_GlasDichtungAusfBasis. The order fixes the indexes into basen
    // that a later enum names. All seven rows get the short name BASIS, so a getter by short name
    // can find its row only through the kind.
    for (const wchar_t* kind : {L"V_GlasDichtungAusfBa", L"V_GlasGasartBasis", L"V_GlasOrnamentBasis",
                                L"V_GlasDichtungBasis", L"V_GlasSprossenBasis", L"V_GlasSprossenParamB",
                                L"V_GlasAbstHalterBas"}) {
      basen.push_back(Insert(8, Basis(kind, L"BASIS")));
    }
    // Both colours are called FARBE for the same reason: GetProfilFarbeByKurzBez has to pick the
    // profile colour by its kind and not by its name.
    glasFarbe = Insert(3, Basis(L"V_GlasGlasFarbe", L"FARBE"));
    profilFarbe = Insert(3, Basis(L"V_GlasProfilFarbe", L"FARBE"));
    // The numbers 41, 42 and 43 are each used in one mapping table only. Asking the spacer mapping
    // for 42 must therefore miss, although the profile-colour mapping has a row with that number.
    mapAbst = Insert(28, Mapping({{L"randverbundprofil", X_Int32(41)}, {L"id_abstandhalter", X_Id(abstandshalter)}}));
    mapFarbe = Insert(33, Mapping({{L"randprofilfarbe", X_Int32(42)}, {L"id_profilfarbe", X_Id(profilFarbe)}}));
    mapSprosse = Insert(29, Mapping({{L"sprossennummer", X_Int32(43)},
                                     {L"id_sprosse", X_Id(sprosse)},
                                     {L"id_sprossenfarbe", X_Id(profilFarbe)}}));
    mapSonder = Insert(27, Mapping({{L"glaspreisliste", X_String(L"PL1")},
                                    {L"sonderglas", X_String(L"SG1")},
                                    {L"glas", X_Id(glas)},
                                    {L"glasdicke", X_Double(4.0)}}));
    // The row carries both a glass name, ST1, and a hex code, 0A0B. The getter searches by the hex
    // code, so the tests find the row with 0A0B and expect a miss with ST1.
    mapStandard = Insert(26, Mapping({{L"glaspreisliste", X_String(L"PL1")},
                                      {L"standardglas", X_String(L"ST1")},
                                      {L"id_glasprodukt", X_Id(vorlage)},
                                      {L"glasprodukt_changed", X_Bool(false)},
                                      {L"hexcode", X_String(L"0A0B")}}));
    auto* texte = PriceBo(34, V_ID(), L"WK");
    // GetTextWiderstandsklasse takes no key and looks for one fixed kid, so the row has to be
    // stored under exactly that kid. As it is known beforehand, no member keeps it.
    texte->AddValue(L"kid", X_Id(V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid()));
    // PriceBo builds this class number as another kind of setting. Its class name is taken out
    // first and then added again with the kind the getter accepts; a row of the other kind makes
    // the getter answer null, as TheGettersOfTheirOwn shows.
    texte->RemoveItem(L"classname");
    texte->AddValue(L"classname", X_String(V_GlasTextWiderstandsklasse::GetClassNameDef()));
    ASSERT_TRUE(Call(23, Request(34).Item(texte)).Ok());
  }
  // A colour or component base of that kind.
  static V_ExchangeItemClass* Basis(const wchar_t* className, const wchar_t* kurzBez) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"classname", X_String(className));
    // Drops the first six characters, the prefix V_Glas: V_GlasGasartBasis gives the key
    // GasartBasis. Rows that share a short name thus still get keys of their own. A class name
    // shorter than six characters would make substr throw.
    bo->AddValue(L"key", X_String(V_LStringW(std::wstring(className).substr(6))));
    bo->AddValue(L"kurzbez", X_String(kurzBez));
    bo->AddValue(L"langbez", X_String(V_LStringW(L"Basis ") + className));
    bo->AddValue(L"system", X_Bool(true));
    bo->AddValue(L"aktiv", X_Bool(true));
    return bo;
  }
  // One named value of a mapping row. The value sits behind a pointer to the base type because the
  // entries of one list have different types, such as X_Int32 beside X_Id, and storing them as
  // X_DataType objects would cut off the derived part.
  struct Value {
    const wchar_t* key;
    std::shared_ptr<X_DataType> value;
    // The constructor is a template so that make_shared creates the object with its real type X;
    // the shared pointer then also destroys it as X. Copies of a Value share the object, which
    // suits an initializer_list, whose entries can only be copied out.
    template <class X>
    Value(const wchar_t* k, const X& v) : key(k), value(std::make_shared<X>(v)) {}
  };
  // Builds an item from just the listed values, so each caller has to name the columns its mapping
  // table needs. An empty list gives an item without values.
  static V_ExchangeItemClass* Mapping(std::initializer_list<Value> values) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    for (const Value& v : values) bo->AddValue(v.key, *v.value);
    return bo;
  }
  // A product of two panes with a spacer and a seal of its own.
  V_ExchangeItemClass* BuiltProduct(const wchar_t* className, const wchar_t* kurzBez, std::int64_t spacer) const {
    V_ExchangeItemClass* bo = GlassProductBo(className, lieferant, kurzBez);
    bo->AddValue(L"id_abstandshalter", X_Id(V_ID(spacer)));
    // The seal id is derived from the spacer id: 901 gives 1001, 902 gives 1002 and 903 gives
    // 1003. One argument thus makes both ids differ between the three products.
    bo->AddValue(L"id_sekundaerdichtung", X_Id(V_ID(spacer + 100)));
    V_GlasProduktElementListe elemente;
    // The elements go in from one side to the other: a pane with 4.0, the gap with 16.0, a pane
    // with 6.0. The two panes differ, so the build-up is not symmetrical.
    elemente.AddScheibe(V_ID(11), 4.0, false);
    elemente.AddSZR(V_ID(12), 16.0);
    elemente.AddScheibe(V_ID(13), 6.0, false);
    auto* sub = new V_ExchangeItemClass(L"glasproduktelemente");
    elemente.ToExchangeItem(sub, nullptr);
    bo->AddItem(sub);
    return bo;
  }
  // The number goes into the names as well as into textstd, the value a layout is looked up by: 3
  // gives the short name L3 and the long name "Layout 3".
  static V_ExchangeItemClass* Layout(int system) {
    auto* bo = new V_ExchangeItemClass(L"bo");
    bo->AddValue(L"kurzbez", X_String(L"L" + MakeString(system)));
    bo->AddValue(L"langbez", X_String(L"Layout " + MakeString(system)));
    bo->AddValue(L"aktiv", X_Bool(true));
    bo->AddValue(L"textstd", X_Int32(system));
    return bo;
  }
  // Makes the reload agent find exactly the table of the class number changed.
  void FlagChanged(const wchar_t* table) {
    // Starts with a new agent, so flags left by an earlier call are gone and at the end only the
    // given table counts as changed. The flags then stay in the singleton, where suppliers created
    // afterwards see them, until the agent is released again.
    V_GlasServiceReloadAgent::ReleaseInstance(false);
    V_GlasServiceReloadAgent* agent = V_GlasServiceReloadAgent::Instance();
    // The first check lets the new agent take in the change times as they stand. It has to come
    // before Stamp, since the second check can tell a change only against times it already knows.
    agent->CheckAllTables(Workspace());
    Stamp(table);
    // The agent is reset between the stamp and the second check, which then has to report a
    // change. The assertion leaves only this helper when it fails; the calling test goes on.
    agent->Reset();
    ASSERT_TRUE(agent->CheckAllTables(Workspace()));
  }

  V_ID lieferant, vorlage, variante, sandwich, standard, regel;
  std::vector<V_ID> layouts;  // GDT_SYSTEM 0, 3, 5, 6
  V_ID andere, abstandshalter, dichtung, gas, sprosse, beschichtung, glas, verbundstoff, kanten, rand, stufen;
  V_ID rabatt, preis, grundpreis, einstellungen, zeittabelle, glasFarbe, profilFarbe;
  V_ID mapAbst, mapFarbe, mapSprosse, mapSonder, mapStandard;
  // Seal execution, gas type, ornament, seal, glazing bar, bar parameter, spacer; short name "BASIS".
  std::vector<V_ID> basen;
};
BO_ON_BOTH_BACKENDS(Supplier);

// A getter: how to call it, its class number's table, the kid of the row it must answer, and keys
// that name no row of its kind (an invalid kid, an unknown key, a row of another kind).
using S = V_GlasDataSupplier;
// The lambdas in a case capture the fixture and local variables of the test by reference, so a
// case must not outlive the test body that builds it.
struct GetterCase {
  // Has to match the name in kGlasSupplierGetters exactly, because the test uses it to prove that
  // no getter was left out.
  const char* name;
  // The table whose change must make this getter read again. It is handed to FlagChanged as it
  // stands, so a wrong name shows up as a missing reload.
  const wchar_t* table;
  std::function<V_ID(S&, bool)> call;  // the kid of the answer, invalid for null
  V_ID expected;
  // Called while no table is flagged. A getter that takes no key, such as
  // GetTextWiderstandsklasse, has nothing to miss with and answers true straight away.
  std::function<bool(S&)> misses;  // true when every such key answers null
};

// Turns a null answer into an invalid id. One comparison with the expected kid then covers both no
// answer and the wrong row, without reading through a null pointer.
template <class T>
V_ID KidOf(const T* answer) {
  return answer != nullptr ? answer->GetKid() : V_ID();
}

// A getter by kid: the row; an invalid kid, a kid of nothing and the kid of another row miss.
#define BY_KID(getter, table, row, other)                                                                   \
  GetterCase {                                                                                              \
    #getter, table, [&](S& s, bool r) { return KidOf(s.getter(row, r)); }, row, [&](S& s) {                 \
      return !s.getter(V_ID(), false) && !s.getter(V_ID(424242), true) && !s.getter(other, false);          \
    }                                                                                                       \
  }
// A getter by supplier and short name: the row; another supplier, an unknown name miss.
#define BY_NAME(getter, table, row, name)                                                                   \
  GetterCase {                                                                                              \
    #getter, table, [&](S& s, bool r) { return KidOf(s.getter(lieferant, name, r)); }, row, [&](S& s) {     \
      return !s.getter(andere, name, false) && !s.getter(lieferant, L"NONE", true);                         \
    }                                                                                                       \
  }
// A getter by the kind's short name: the row of the kind among bases of one short name.
#define BY_KIND_NAME(getter, table, row, name)                                                              \
  GetterCase {                                                                                              \
    #getter, table, [&](S& s, bool r) { return KidOf(s.getter(name, r)); }, row,                            \
        [&](S& s) { return !s.getter(L"NONE", false); }                                                     \
  }
// A getter by supplier and base id.
#define BY_IDS(getter, table, row, base)                                                                    \
  GetterCase {                                                                                              \
    #getter, table, [&](S& s, bool r) { return KidOf(s.getter(lieferant, V_ID(base), r)); }, row,           \
        [&](S& s) { return !s.getter(andere, V_ID(base), false) && !s.getter(lieferant, V_ID(424242), true); } \
  }

TEST_P(Supplier, EveryGetterFindsItsRowMissesOthersAndReadsCachedOrFresh) {
  const V_LStringW li1 = L"LI1", pv = L"PV", std1 = L"STD1", none = L"NONE", basis = L"BASIS", farbe = L"FARBE";
  const bool flagFalse = false;
  const int n41 = 41, n42 = 42, n43 = 43, n99 = 99;
  // Indexes into basen, in the order in which SetUp inserts the kinds. A kind inserted at another
  // place there has to move here too, or the cases would expect the wrong rows.
  enum { kAusf, kGasart, kOrnament, kDichtung, kSprosse, kParam, kAbst };
  // The last argument of BY_KID is a row that exists but must not be answered. For tables holding
  // several kinds it is taken from the same table: GetGlasFarbe is asked for the profile colour,
  // so a getter that looked at the kid alone would fail. For the others it comes from another
  // table.
  const GetterCase cases[] = {
      BY_KID(GetAbstandshalter, L"GLAS_ABSTANDSHALTER", abstandshalter, dichtung),
      BY_NAME(GetAbstandshalterByKurzBez, L"GLAS_ABSTANDSHALTER", abstandshalter, L"AH1"),
      BY_IDS(GetAbstandshalterByIds, L"GLAS_ABSTANDSHALTER", abstandshalter, 601),
      BY_KID(GetBeschichtung, L"GLAS_BESCHICHTUNG", beschichtung, glas),
      BY_NAME(GetBeschichtungByKurzBez, L"GLAS_BESCHICHTUNG", beschichtung, L"BS1"),
      BY_KID(GetDichtungAusfBasis, L"GLAS_KOMPONENTENBASIS", basen[kAusf], basen[kDichtung]),
      BY_KIND_NAME(GetDichtungAusfBasisByKurzBez, L"GLAS_KOMPONENTENBASIS", basen[kAusf], basis),
      BY_KID(GetGasartBasis, L"GLAS_KOMPONENTENBASIS", basen[kGasart], basen[kDichtung]),
      BY_KID(GetOrnamentBasis, L"GLAS_KOMPONENTENBASIS", basen[kOrnament], basen[kGasart]),
      BY_KID(GetDichtungBasis, L"GLAS_KOMPONENTENBASIS", basen[kDichtung], basen[kAusf]),
      BY_KID(GetDichtungBasis2, L"GLAS_KOMPONENTENBASIS", basen[kDichtung], basen[kAbst]),
      BY_KIND_NAME(GetDichtungBasisByKurzBez, L"GLAS_KOMPONENTENBASIS", basen[kDichtung], basis),
      BY_KID(GetSprossenBasis, L"GLAS_KOMPONENTENBASIS", basen[kSprosse], basen[kParam]),
      BY_KIND_NAME(GetSprossenBasisByKurzBez, L"GLAS_KOMPONENTENBASIS", basen[kSprosse], basis),
      BY_KID(GetSprossenParamBasis, L"GLAS_KOMPONENTENBASIS", basen[kParam], basen[kSprosse]),
      BY_KIND_NAME(GetSprossenParamBasisByKurzBez, L"GLAS_KOMPONENTENBASIS", basen[kParam], basis),
      BY_KID(GetAbstandshalterBasis, L"GLAS_KOMPONENTENBASIS", basen[kAbst], basen[kDichtung]),
      BY_KIND_NAME(GetAbstandshalterBasisByKurzBez, L"GLAS_KOMPONENTENBASIS", basen[kAbst], basis),
      BY_KID(GetGlasFarbe, L"GLAS_FARBBASIS", glasFarbe, profilFarbe),
      BY_KID(GetProfilFarbe, L"GLAS_FARBBASIS", profilFarbe, glasFarbe),
      BY_KIND_NAME(GetProfilFarbeByKurzBez, L"GLAS_FARBBASIS", profilFarbe, farbe),
      {"GetDruckTextaufbau", L"GLAS_DRUCKTEXTAUFBAU",
       [&](S& s, bool r) { return KidOf(s.GetDruckTextaufbau(V_ID(), 3, flagFalse, r)); }, layouts[1],
       [&](S& s) { return !s.GetDruckTextaufbau(V_ID(424242), 3, flagFalse, false); }},
      BY_KID(GetGasFuellung, L"GLAS_GASFUELLUNG", gas, sprosse),
      BY_NAME(GetGasFuellungByKurzBez, L"GLAS_GASFUELLUNG", gas, L"GF1"),
      BY_KID(GetGlasProdukt, L"GLAS_GLASPRODUKT", sandwich, standard),
      BY_NAME(GetGlasProduktByKurzBez, L"GLAS_GLASPRODUKT", vorlage, pv),
      {"GetGlasProduktByAufbau", L"GLAS_GLASPRODUKT",
       [&](S& s, bool r) {
         // The product to compare with is read by a second supplier on the plain workspace, so
         // this read does not raise the counts, and it still works when the workspace under test
         // throws. Both suppliers are alive while the kid is copied out; the sample is gone once
         // the lambda returns.
         S other(Workspace());
         return KidOf(s.GetGlasProduktByAufbau(other.GetGlasProdukt(vorlage, true), r));
       },
       vorlage, [&](S& s) { return !s.GetGlasProduktByAufbau(nullptr, false); }},
      {"GetGlasProduktListe", L"GLAS_GLASPRODUKT",
       [&](S& s, bool r) {
         // Runs the same comparison under the second name, so both entry points have to give the
         // template.
         S other(Workspace());
         return KidOf(s.GetGlasProduktListe(other.GetGlasProdukt(vorlage, true), r));
       },
       vorlage, [&](S& s) { return !s.GetGlasProduktListe(nullptr, false); }},
      BY_KID(GetProduktVariante, L"GLAS_GLASPRODUKT", variante, vorlage),
      BY_KID(GetProduktVorlage, L"GLAS_GLASPRODUKT", vorlage, sandwich),
      BY_KID(GetSandwichProdukt, L"GLAS_GLASPRODUKT", sandwich, variante),
      BY_KID(GetGlasStandardProdukt, L"GLAS_GLASUSERPRODUKT", standard, vorlage),
      BY_KIND_NAME(GetGlasStandardProduktByKurzBez, L"GLAS_GLASUSERPRODUKT", standard, std1),
      BY_KID(GetGlasStufenVerbund, L"GLAS_GLASSTUFENVERBUND", stufen, verbundstoff),
      BY_NAME(GetGlasStufenVerbundByKurzBez, L"GLAS_GLASSTUFENVERBUND", stufen, L"SV1"),
      BY_KID(GetGlasUserZeitTabelle, L"GLAS_USERZEITTABELLE", zeittabelle, regel),
      BY_KID(GetGlas, L"GLAS_GLAS", glas, beschichtung),
      BY_NAME(GetGlasByKurzBez, L"GLAS_GLAS", glas, L"GL1"),
      BY_KID(GetGrundPreisErmittlung, L"GLAS_GRUNDPREISERMITTLUNG", grundpreis, preis),
      BY_NAME(GetGrundPreisErmittlungByKurzBez, L"GLAS_GRUNDPREISERMITTLUNG", grundpreis, L"GE1"),
      BY_KID(GetInSprosse, L"GLAS_INSPROSSE", sprosse, gas),
      BY_NAME(GetInSprosseByKurzBez, L"GLAS_INSPROSSE", sprosse, L"SP1"),
      BY_IDS(GetInSprosseByIds, L"GLAS_INSPROSSE", sprosse, 631),
      BY_KID(GetKantenbearbeitungen, L"GLAS_KANTENBEARBEITUNGEN", kanten, rand),
      BY_NAME(GetKantenbearbeitungenByKurzBez, L"GLAS_KANTENBEARBEITUNGEN", kanten, L"KA1"),
      BY_KID(GetLieferant, L"GLAS_LIEFERANT", lieferant, vorlage),
      BY_KIND_NAME(GetLieferantByKurzBez, L"GLAS_LIEFERANT", lieferant, li1),
      BY_KID(GetLieferantenEinstellungen, L"GLAS_LIEFERANTENEINSTELLUNGEN", einstellungen, lieferant),
      {"GetLieferantenEinstellungenByLieferant", L"GLAS_LIEFERANTENEINSTELLUNGEN",
       [&](S& s, bool r) { return KidOf(s.GetLieferantenEinstellungenByLieferant(lieferant, V_LStringW(), r)); },
       einstellungen,
       [&](S& s) {
         // The second supplier exists but has no settings, and the invalid id names no supplier at
         // all. The text is left empty in both calls, so the miss comes from the supplier alone.
         return !s.GetLieferantenEinstellungenByLieferant(andere, V_LStringW(), false) &&
                !s.GetLieferantenEinstellungenByLieferant(V_ID(), V_LStringW(), true);
       }},
      {"GetMappingAbstandhalter", L"GLAS_MAPPING_ABSTANDHALTER",
       [&](S& s, bool r) { return KidOf(s.GetMappingAbstandhalter(n41, r)); }, mapAbst,
       [&](S& s) { return !s.GetMappingAbstandhalter(n99, false) && !s.GetMappingAbstandhalter(n42, true); }},
      {"GetMappingProfilFarbe", L"GLAS_MAPPING_PROFILFARBE",
       [&](S& s, bool r) { return KidOf(s.GetMappingProfilFarbe(n42, r)); }, mapFarbe,
       [&](S& s) { return !s.GetMappingProfilFarbe(n41, false); }},
      {"GetMappingSonderglas", L"GLAS_MAPPING_SONDERGLAS",
       [&](S& s, bool r) { return KidOf(s.GetMappingSonderglas(L"PL1", L"SG1", r)); }, mapSonder,
       [&](S& s) { return !s.GetMappingSonderglas(L"SG1", L"PL1", false) && !s.GetMappingSonderglas(L"PL1", none, true); }},
      {"GetMappingSprosse", L"GLAS_MAPPING_SPROSSE", [&](S& s, bool r) { return KidOf(s.GetMappingSprosse(n43, r)); },
       mapSprosse, [&](S& s) { return !s.GetMappingSprosse(n41, false); }},
      {"GetMappingStandardglas", L"GLAS_MAPPING_STANDARDGLAS",
       [&](S& s, bool r) { return KidOf(s.GetMappingStandardglas(L"PL1", L"0A0B", r)); }, mapStandard,
       [&](S& s) {
         // The first call swaps the two texts, which shows that each is matched against its own
         // column. The second passes the glass name ST1 where the hex code belongs.
         return !s.GetMappingStandardglas(L"0A0B", L"PL1", false) && !s.GetMappingStandardglas(L"PL1", L"ST1", true);
       }},
      BY_KID(GetPreisgruppe, L"GLAS_PREISGRUPPE", preis, rabatt),
      BY_NAME(GetPreisgruppeByKurzBez, L"GLAS_PREISGRUPPE", preis, L"PG1"),
      BY_KID(GetProduktRegel, L"GLAS_PRODUKTREGEL", regel, vorlage),
      BY_KID(GetRabattgruppe, L"GLAS_RABATTGRUPPE", rabatt, preis),
      BY_NAME(GetRabattgruppeByKurzBez, L"GLAS_RABATTGRUPPE", rabatt, L"RG1"),
      BY_KID(GetRandeinfaerbungen, L"GLAS_RANDEINFAERBUNGEN", rand, kanten),
      BY_NAME(GetRandeinfaerbungenByKurzBez, L"GLAS_RANDEINFAERBUNGEN", rand, L"RE1"),
      BY_KID(GetSekundaerDichtung, L"GLAS_SEKUNDAERDICHTUNG", dichtung, abstandshalter),
      BY_NAME(GetSekundaerDichtungByKurzBez, L"GLAS_SEKUNDAERDICHTUNG", dichtung, L"SD1"),
      BY_IDS(GetSekundaerDichtungByIds, L"GLAS_SEKUNDAERDICHTUNG", dichtung, 611),
      {"GetTextWiderstandsklasse", L"GLAS_SYSTEMEINSTELLUNG",
       [&](S& s, bool r) { return KidOf(s.GetTextWiderstandsklasse(r)); },
       V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid(), [](S&) { return true; }},
      BY_KID(GetVerbundstoff, L"GLAS_VERBUNDSTOFF", verbundstoff, stufen),
      BY_NAME(GetVerbundstoffByKurzBez, L"GLAS_VERBUNDSTOFF", verbundstoff, L"VS1"),
  };
  // One case for every getter of the catalogue but the list of time filters (no key, no reload),
  // and one for the second name GetGlasProduktListe.
  std::set<std::string> names;
  for (const GetterCase& c : cases) names.insert(c.name);
  // A set drops duplicates, so equal sizes mean that no name was entered for two cases.
  EXPECT_EQ(names.size(), std::size(cases));
  for (const V_GlasSupplierGetter& g : kGlasSupplierGetters) {
    EXPECT_TRUE(g.built) << V_LStringW(g.name).ToUtf8();
    if (std::wstring(g.name) != L"GetGlasUserZeitFilterListe") {
      EXPECT_EQ(names.count(V_LStringW(g.name).ToUtf8()), 1u) << V_LStringW(g.name).ToUtf8();
    }
  }
  // The two counts agree because the differences cancel out: the cases lack the time-filter list
  // and have GetGlasProduktListe in addition. Together with the loop above this rules out a case
  // for a getter that the catalogue does not know.
  EXPECT_EQ(std::size(cases), kGlasSupplierGetters.size());
  for (const GetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    CountingWorkspace counting(Workspace());
    // Before any check: the cached row.
    V_GlasServiceReloadAgent::ReleaseInstance(false);
    {
      // Each block makes a supplier of its own, because a supplier remembers which rows of a
      // changed table it has already read again. Sharing one across blocks would hide reads that
      // the counts are meant to show.
      V_GlasDataSupplier supplier(&counting);
      EXPECT_EQ(c.call(supplier, false), c.expected);
      EXPECT_EQ(counting.reloads, 0);
      EXPECT_GE(counting.finds, 1);
      // Comes after the counts are checked, since some of these calls ask for a forced read and
      // would raise reloads above 0.
      EXPECT_TRUE(c.misses(supplier));
    }
    // Forced: read again.
    counting.Clear();
    {
      V_GlasDataSupplier supplier(&counting);
      EXPECT_EQ(c.call(supplier, true), c.expected);
      EXPECT_GE(counting.reloads, 1);
      // A forced call must go straight to FindAndReload. A count above 0 would mean that the
      // cached path was tried first.
      EXPECT_EQ(counting.finds, 0);
    }
    // Its own table changed: read again; another table changed: cached.
    FlagChanged(c.table);
    counting.Clear();
    {
      V_GlasDataSupplier supplier(&counting);
      EXPECT_EQ(c.call(supplier, false), c.expected);
      EXPECT_GE(counting.reloads, 1);
      EXPECT_EQ(counting.finds, 0);
    }
    // The other table is GLAS_GLAS, except for getters that read GLAS_GLAS themselves, which get
    // GLAS_LIEFERANT. FlagChanged also releases the agent, so the flag that the previous block set
    // on the getter's own table no longer counts.
    FlagChanged(std::wstring(c.table) == L"GLAS_GLAS" ? L"GLAS_LIEFERANT" : L"GLAS_GLAS");
    counting.Clear();
    {
      V_GlasDataSupplier supplier(&counting);
      EXPECT_EQ(c.call(supplier, false), c.expected);
      EXPECT_EQ(counting.reloads, 0);
    }
    // No workspace, or one whose reads throw: null, and nothing reported.
    CountingWorkspace throwing(Workspace());
    throwing.throwOnRead = true;
    // The casts give both entries the same type, which the braced list needs to be deduced. A
    // getter has to treat a missing workspace and a throwing one alike: no exception may get out
    // of either call.
    for (IWorkSpace* workspace : {static_cast<IWorkSpace*>(nullptr), static_cast<IWorkSpace*>(&throwing)}) {
      V_GlasDataSupplier supplier(workspace);
      V_Error active;
      {
        // The cookie makes active the place where errors are reported while it lives. The inner
        // block ends it before active is examined, so the check covers exactly the two calls
        // above.
        V_ErrorHandlerCookie cookie(&active);
        EXPECT_FALSE(c.call(supplier, false).IsValid());
        EXPECT_FALSE(c.call(supplier, true).IsValid());
      }
      EXPECT_TRUE(active.IsEmpty());
    }
  }
}
// A row of a changed table is read again once per supplier (one service call): a second answer of
// the same row takes the row just read, a forced read still reads, and the next supplier reads again.
TEST_P(Supplier, AChangedRowIsReadAgainOncePerSupplier) {
  // The flag stays set for the whole test, because nothing checks the tables again. What keeps the
  // second call from reading is therefore the supplier's own memory and not a cleared flag.
  FlagChanged(L"GLAS_GLASPRODUKT");
  CountingWorkspace counting(Workspace());
  {
    V_GlasDataSupplier supplier(&counting);
    EXPECT_EQ(KidOf(supplier.GetGlasProdukt(vorlage, false)), vorlage);
    EXPECT_EQ(counting.reloads, 1);
    EXPECT_EQ(KidOf(supplier.GetGlasProdukt(vorlage, false)), vorlage);
    EXPECT_EQ(KidOf(supplier.GetGlasProdukt(variante, false)), variante);
    EXPECT_EQ(counting.reloads, 2);  // the second product once, the first not again
    EXPECT_EQ(KidOf(supplier.GetGlasProdukt(vorlage, true)), vorlage);
    // The count runs 1 for the first product, still 1 when it is asked for again, 2 with the
    // second product and 3 with the forced read. A forced read is not saved by the earlier one.
    EXPECT_EQ(counting.reloads, 3);
  }
  counting.Clear();
  {
    V_GlasDataSupplier supplier(&counting);
    EXPECT_EQ(KidOf(supplier.GetGlasProdukt(vorlage, false)), vorlage);
    EXPECT_EQ(counting.reloads, 1);
  }
}

#undef BY_KID
#undef BY_NAME
#undef BY_KIND_NAME
#undef BY_IDS

// The three getters of their own: the time-filter list (every row, a new list the caller owns, no
// change check), the resistance-class texts (the fixed kid, only of that kind), the supplier
// settings by supplier (the text is not read).
TEST_P(Supplier, TheGettersOfTheirOwn) {
  // SetUp stores no time filters, so these two rows are the whole table and the list has to hold
  // exactly their kids.
  std::vector<V_ID> filters = {Insert(25, PriceBo(25, lieferant, L"ZF1")), Insert(25, PriceBo(25, lieferant, L"ZF2"))};
  for (bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "its table changed" : "before any check");
    if (changed) FlagChanged(L"GLAS_USERZEITFILTER");
    CountingWorkspace counting(Workspace());
    V_GlasDataSupplier s(&counting);
    // The caller owns the list, so it goes into a unique_ptr at once. That is also why the
    // supplier's kept count has to stay at 0 further down: it must not hold on to something that
    // is deleted here.
    std::unique_ptr<V_GlasBO_GlasUserZeitFilterListe> first(s.GetGlasUserZeitFilterListe());
    std::unique_ptr<V_GlasBO_GlasUserZeitFilterListe> second(s.GetGlasUserZeitFilterListe());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());  // each call a new list
    std::set<std::int64_t> kids;
    for (int i = 0; i < first->GetAnzahl(); ++i) kids.insert(first->GetElement(i)->GetKid().GetValue());
    // The kids are compared as sets, so the order of the rows in the list is left open.
    EXPECT_EQ(kids, (std::set<std::int64_t>{filters[0].GetValue(), filters[1].GetValue()}));
    EXPECT_EQ(counting.multiFinds, 2);
    EXPECT_EQ(counting.finds + counting.reloads, 0);
    EXPECT_EQ(s.GetKeptCount(), 0u);
  }
  EXPECT_EQ(V_GlasDataSupplier(nullptr).GetGlasUserZeitFilterListe(), nullptr);

  V_GlasDataSupplier s(Workspace());
  const V_LStringW anyText = L"wird nicht gelesen";
  EXPECT_EQ(KidOf(s.GetLieferantenEinstellungenByLieferant(lieferant, anyText, false)), einstellungen);
  EXPECT_EQ(KidOf(s.GetLieferantenEinstellungenByLieferant(lieferant, V_LStringW(), true)), einstellungen);

  const V_ID fixed = V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid();
  EXPECT_EQ(KidOf(s.GetTextWiderstandsklasse(false)), fixed);
  // The fixed kid's row holding a setting of another kind answers null.
  ASSERT_TRUE(Call(25, Request(34).Kid(fixed)).Ok());
  auto* daten = PriceBo(34, V_ID(), L"DATEN");  // a V_GlasSystemDaten
  daten->AddValue(L"kid", X_Id(fixed));
  ASSERT_TRUE(Call(23, Request(34).Item(daten)).Ok());
  // The forced call comes first: this supplier has already answered the old row under the same
  // kid, and the forced read fetches the new one. The unforced call after it must then answer null
  // as well and not fall back to the earlier object.
  EXPECT_EQ(s.GetTextWiderstandsklasse(true), nullptr);
  EXPECT_EQ(s.GetTextWiderstandsklasse(false), nullptr);
}

TEST_P(Supplier, KindGettersAndKeysOfOtherRowsAnswerNull) {
  V_GlasDataSupplier s(Workspace());
  const V_LStringW none = L"NONE";
  struct Case {
    const char* what;
    bool answered;
  };
  // The calls run while the array is filled, one after the other on the same supplier, and only
  // the result is kept. Several keys name stored rows of the wrong kind or table, so a miss cannot
  // be explained by an absent row.
  const Case cases[] = {
      {"a template asked for as a variant", s.GetProduktVariante(vorlage, false) != nullptr},
      {"a template asked for as a sandwich", s.GetSandwichProdukt(vorlage, false) != nullptr},
      {"a sandwich asked for as a template", s.GetProduktVorlage(sandwich, false) != nullptr},
      {"a variant asked for as a template", s.GetProduktVorlage(variante, true) != nullptr},
      {"a product kid asked for as a supplier", s.GetLieferant(vorlage, false) != nullptr},
      {"a standard-product kid asked for as a product", s.GetGlasProdukt(standard, false) != nullptr},
      {"an invalid kid", s.GetGlasStandardProdukt(V_ID(), false) != nullptr},
      {"an unknown short name", s.GetLieferantByKurzBez(none, false) != nullptr},
      {"a short name of another supplier", s.GetGlasProduktByKurzBez(V_ID(424242), L"PV", false) != nullptr},
      {"a short name without a supplier", s.GetGlasProduktByKurzBez(V_ID(), L"PV", false) != nullptr},
      {"a spacer short name without a supplier", s.GetAbstandshalterByKurzBez(V_ID(), L"AH1", true) != nullptr},
      {"a base without a supplier", s.GetAbstandshalterByIds(V_ID(), V_ID(601), false) != nullptr},
      {"no product to compare", s.GetGlasProduktByAufbau(nullptr, false) != nullptr},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.answered) << c.what;
  // The counter-check: the same supplier does answer the template when asked for the right kind,
  // so the nulls above come from the keys and not from a supplier that finds nothing.
  EXPECT_NE(s.GetProduktVorlage(vorlage, false), nullptr);
}

TEST_P(Supplier, WithoutWorkspaceOrWhenTheWorkspaceThrowsEveryGetterAnswersNull) {
  CountingWorkspace throwing(Workspace());
  throwing.throwOnRead = true;
  const bool flag = true;
  for (IWorkSpace* workspace : {static_cast<IWorkSpace*>(nullptr), static_cast<IWorkSpace*>(&throwing)}) {
    // One supplier takes all the calls here, unlike in the loop over the getters, so a read that
    // threw must not disturb the calls after it.
    V_GlasDataSupplier s(workspace);
    V_Error active;
    {
      V_ErrorHandlerCookie cookie(&active);
      EXPECT_EQ(s.GetLieferant(lieferant, false), nullptr);
      EXPECT_EQ(s.GetLieferantByKurzBez(L"LI1", true), nullptr);
      EXPECT_EQ(s.GetGlasProdukt(vorlage, false), nullptr);
      EXPECT_EQ(s.GetProduktVorlage(vorlage, false), nullptr);
      EXPECT_EQ(s.GetGlasStandardProdukt(standard, false), nullptr);
      EXPECT_EQ(s.GetProduktRegel(regel, false), nullptr);
      EXPECT_EQ(s.GetDruckTextaufbau(V_ID(), 3, flag, false), nullptr);
      // The call before has no valid kid and goes through the standard layouts; this one names a
      // stored layout. Both ways have to end in null when reads fail.
      EXPECT_EQ(s.GetDruckTextaufbau(layouts[0], 3, flag, true), nullptr);
    }
    EXPECT_TRUE(active.IsEmpty());
  }
}

// Two answers for one row across a rebuild: both stay usable (AddressSanitizer checks the reads).
TEST_P(Supplier, AnAnswerOutlivesTheRebuildOfItsRow) {
  V_GlasDataSupplier s(Workspace());
  const V_GlasStandardProdukt* first = s.GetGlasStandardProdukt(standard, false);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(s.GetGlasStandardProdukt(standard, false), first);  // cached: the same object
  const V_GlasStandardProdukt* second = s.GetGlasStandardProdukt(standard, true);
  ASSERT_NE(second, nullptr);
  // Comparing the addresses is meaningful because the first object is still alive; the address of
  // a deleted one could have been given to the second.
  EXPECT_NE(second, first);
  // The table is flagged after the supplier has read the row twice. Those earlier reads do not
  // count as the new reading, so the next call must build a third object.
  FlagChanged(L"GLAS_GLASUSERPRODUKT");
  const V_GlasStandardProdukt* third = s.GetGlasStandardProdukt(standard, false);
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third, second);
  for (const V_GlasStandardProdukt* answer : {first, second, third}) {
    EXPECT_EQ(answer->GetKid(), standard);
    EXPECT_EQ(answer->GetKurzBez().view(), L"STD1");
  }
  // Four calls were made, but the second answered the same object as the first, which leaves three
  // objects to keep.
  EXPECT_EQ(s.GetKeptCount(), 3u);
}

// Suppliers one after the other on one thread, each keeping many answers (every forced reload
// rebuilds the row's object): each keeps all of its own, whatever the one before it kept.
TEST_P(Supplier, EverySupplierKeepsEachOfItsAnswers) {
  for (int round = 0; round < 3; ++round) {
    V_GlasDataSupplier s(Workspace());
    std::vector<const V_GlasStandardProdukt*> answers;
    // Each forced call builds a new object, so 100 calls give 100 answers that all have to stay
    // valid until the supplier ends.
    for (int i = 0; i < 100; ++i) answers.push_back(s.GetGlasStandardProdukt(standard, true));
    EXPECT_EQ(s.GetKeptCount(), answers.size()) << "round " << round;
    // An unforced call now answers the object of the last forced read. As that one is already
    // kept, the count has to stay at 100 and not become 101.
    EXPECT_EQ(s.GetGlasStandardProdukt(standard, false), answers.back()) << "round " << round;
    EXPECT_EQ(s.GetKeptCount(), answers.size()) << "round " << round << ": an answer is kept once";
    for (const V_GlasStandardProdukt* answer : answers) {
      ASSERT_NE(answer, nullptr);
      EXPECT_EQ(answer->GetKurzBez().view(), L"STD1");
    }
  }
}

// A change written through another workspace, then by another host process: the cached path keeps
// the row this workspace read; a forced reload, or a check that found the table changed, reads the
// new values.
TEST_P(Supplier, ChangesOfOthersReachTheSupplierAfterACheck) {
  {
    // This read puts the row into the provider's workspace. The cached answers expected further
    // down depend on it.
    V_GlasDataSupplier s(Workspace());
    ASSERT_NE(s.GetGlasStandardProdukt(standard, false), nullptr);
  }
  // The first check runs before anything is changed, so it has to report no reload. It also gives
  // the later check the change times to compare with.
  EXPECT_FALSE(Flag(Call(51, Request()), L"reload"));
  {
    std::unique_ptr<IWorkSpace> other(Workspace()->CreateCopy());
    V_GlasBO_GlasStandardProdukt probe;
    probe.SetKid(standard);
    // Reads the present row through the other workspace before changing it, so that the update
    // writes back the current values of the remaining columns.
    auto* row = dynamic_cast<V_GlasBO_GlasStandardProdukt*>(other->FindAndReload(&probe));
    ASSERT_NE(row, nullptr);
    row->SetLangBez(L"von nebenan");
    ASSERT_TRUE(other->Begin(V_LockList()));
    ASSERT_TRUE(other->Update(row));
    ASSERT_TRUE(other->Commit());
    // The row was written directly through the workspace and not by a write service, so the
    // table's change time is recorded here by hand.
    ASSERT_TRUE(V_GlasBOListenHelper::UpdateTableTimeStamp(L"GLAS_GLASUSERPRODUKT", V_DateTime::GetActualDateTime(),
                                                           other.get()));
  }
  {
    V_GlasDataSupplier s(Workspace());
    // The order of the two calls matters. The unforced one still gives the old name although the
    // database has the new one; the forced one then replaces the row, after which the unforced
    // path would give the new name too.
    EXPECT_EQ(s.GetGlasStandardProdukt(standard, false)->GetLangBez().view(), L"Standard eins");
    EXPECT_EQ(s.GetGlasStandardProdukt(standard, true)->GetLangBez().view(), L"von nebenan");
  }
  ASSERT_EQ(RunChild({"update", ConName(), AppPath(), std::to_string(standard.GetValue()), "aus dem anderen Prozess"}),
            0);
  {
    V_GlasDataSupplier s(Workspace());
    // The supplier is new, yet it gives the name that the forced read of the previous one fetched:
    // the cached row belongs to the workspace and outlasts a supplier. The other process's change
    // is not seen, because no check has run since.
    EXPECT_EQ(s.GetGlasStandardProdukt(standard, false)->GetLangBez().view(), L"von nebenan");
  }
  Answer checked = Call(51, Request());
  EXPECT_TRUE(Flag(checked, L"reload"));
  V_GlasDataSupplier s(Workspace());
  // The call is not forced. It reads the new name because the check just before found the table
  // changed.
  EXPECT_EQ(s.GetGlasStandardProdukt(standard, false)->GetLangBez().view(), L"aus dem anderen Prozess");
}

// GetDruckTextaufbau without a valid kid: the standard layout, then its fallback.
TEST_P(Supplier, PrintTextLayoutFallbacks) {
  struct Case {
    const char* what;
    // When false, the kid of the case is ignored and an invalid one is passed, which selects the
    // search by number.
    bool useKid;
    V_ID kid;
    int number;
    bool flag;
    int expected;  // the GDT_SYSTEM of the answer; -1: null
    // How many reads the search takes. It shows which layouts were tried, which the answer alone
    // would not.
    int finds;
  };
  // A valid kid wins over number and flag. Without one, a set flag leads straight to 6, even with
  // number 3. Number 2 is looked for, is not stored and gives way to 5, hence two reads. Number 0
  // is stored, but 5 comes back after a single read, so 0 is not searched for.
  const Case cases[] = {
      {"by kid", true, layouts[1], 9, true, 3, 1},
      {"a kid naming nothing does not fall back", true, V_ID(424242), 3, false, -1, 1},
      {"number 3 is looked for first", false, V_ID(), 3, false, 3, 1},
      {"number 2 missing: then 5", false, V_ID(), 2, false, 5, 2},
      {"number 9: 5", false, V_ID(), 9, false, 5, 1},
      {"number 0: 5", false, V_ID(), 0, false, 5, 1},
      {"flag set: 6", false, V_ID(), 3, true, 6, 1},
  };
  // Finds the position of the answer in layouts and turns it into the number stored at that
  // position, so index 2 gives 5. Null and a row that SetUp did not store both give -1.
  const auto systemOf = [this](const V_GlasDruckTextaufbau* answer) {
    for (std::size_t i = 0; i < layouts.size(); ++i) {
      if (answer != nullptr && answer->GetKid() == layouts[i]) return std::vector<int>{0, 3, 5, 6}[i];
    }
    return -1;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CountingWorkspace counting(Workspace());
    V_GlasDataSupplier s(&counting);
    EXPECT_EQ(systemOf(s.GetDruckTextaufbau(c.useKid ? c.kid : V_ID(), c.number, c.flag, false)), c.expected);
    EXPECT_EQ(counting.finds, c.finds);
  }
  // Without the standard layouts 5 and 6 the fallback finds nothing either.
  for (std::size_t i : {2u, 3u}) {
    Answer deleted = Call(25, Request(kDruckTextaufbau).Kid(layouts[i]));
    ASSERT_TRUE(deleted.Ok());
  }
  // With 5 and 6 gone, number 2 tries 2 and then 5, which makes two reads and no answer. The set
  // flag makes two reads for 6. Number 3 is found at the first read and needs no fallback.
  const Case without[] = {
      {"number 2, no 5", false, V_ID(), 2, false, -1, 2},
      {"flag set, no 6: 6 twice", false, V_ID(), 3, true, -1, 2},
      {"number 3 still found", false, V_ID(), 3, false, 3, 1},
  };
  for (const Case& c : without) {
    SCOPED_TRACE(c.what);
    CountingWorkspace counting(Workspace());
    V_GlasDataSupplier s(&counting);
    // The reads are forced here because the same workspace read layouts 5 and 6 in the loop above,
    // and a cached row must not answer for a deleted one. For that reason the expected number is
    // compared with reloads and not with finds.
    EXPECT_EQ(systemOf(s.GetDruckTextaufbau(V_ID(), c.number, c.flag, true)), c.expected);
    EXPECT_EQ(counting.reloads, c.finds);
  }
}

}  // namespace
