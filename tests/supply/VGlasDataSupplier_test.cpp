// The data supplier on stored rows: the catalogue of getters, each built getter's key, class number
// and answer, the kind getters, forced and changed-table reloads against the cached path (also with
// another process writing), answers that outlive a rebuild, the print-text fallbacks, no workspace.
#include "supply/VGlasDataSupplier.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "SupplyTestSupport.h"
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
  V_Error error;
  if (!InitOrvan(error)) return 10;
  IOrvan* orvan = VGetOrvanServiceProvider();
  V_ExchangeItemClass open(L"request");
  open.AddValue(L"s_conname", X_String(V_LStringW::FromUtf8(conName)));
  open.AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(appPath)));
  open.AddValue(L"u_id", X_Id(V_ID(8)));
  std::unique_ptr<V_ExchangeItemClass> opened(orvan->ExecuteService(14, &open, &error));
  std::unique_ptr<V_ExchangeItemClass> registered(orvan->ExecuteService(17, nullptr, &error));
  V_ExchangeItemClass update(L"request");
  update.AddValue(L"classnr", X_Int32(kStandardProdukt));
  update.AddValue(L"kid", X_Id(V_ID(kid)));
  update.AddItem(ProductBo(L"STD1", V_ID(kid), V_LStringW::FromUtf8(langBez).c_str()));
  std::unique_ptr<V_ExchangeItemClass> updated(orvan->ExecuteService(24, &update, &error));
  const V_ExchangeValue* ok = updated ? updated->GetItemValue(L"b_ret") : nullptr;
  const int code = ok != nullptr && ok->GetBoolValue() ? 0 : 11;
  if (code != 0) std::fprintf(stderr, "update refused: %s\n", error.ToText().ToUtf8().c_str());
  std::unique_ptr<V_ExchangeItemClass> closed(orvan->ExecuteService(15, nullptr, &error));
  ReleaseOrvan();
  return code;
}

class ChildTask : public ::testing::Environment {
 public:
  void SetUp() override {
    const char* task = std::getenv("ORVAN_SUPPLY_CHILD");
    if (task == nullptr) return;
    std::vector<std::string> args;
    std::stringstream in(task);
    for (std::string part; std::getline(in, part, '\n');) args.push_back(part);
    int code = 99;
    if (args.size() == 5 && args[0] == "update")
      code = UpdateStandardProduct(args[1], args[2], std::stoll(args[3]), args[4]);
    ::_exit(code);
  }
};
[[maybe_unused]] ::testing::Environment* const kChildTask = ::testing::AddGlobalTestEnvironment(new ChildTask);

int RunChild(const std::vector<std::string>& args) {
  std::string task;
  for (const std::string& a : args) task += (task.empty() ? "" : "\n") + a;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setenv("ORVAN_SUPPLY_CHILD", task.c_str(), 1);
    char self[] = "/proc/self/exe";
    char* const argv[] = {self, nullptr};
    ::execv(self, argv);
    ::_exit(98);
  }
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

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

std::string Columns(const V_GlasSupplierGetter& g) {
  std::string out;
  for (const wchar_t* c : {g.column1, g.column2}) {
    if (c == nullptr || (std::wstring(c) == L"kid" && g.keyKind == V_GlasKeyKind::Kid)) continue;
    out += (out.empty() ? "" : ",") + V_LStringW(c).ToUtf8();
  }
  return out.empty() ? "-" : out;
}

TEST(SupplierCatalogue, EveryGetterWithItsClassNumberKeyAndAnswer) {
  std::vector<std::string> expected;
  std::stringstream in(kGetterTable);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) expected.push_back(line);
  }
  std::vector<std::string> actual;
  for (const V_GlasSupplierGetter& g : kGlasSupplierGetters) {
    actual.push_back(V_LStringW(g.name).ToUtf8() + " " + std::to_string(g.classNr) + " " + KindName(g.keyKind) + " " +
                     Columns(g) + " " + V_LStringW(g.answer).ToUtf8());
    // A getter's class number is one the reload agent watches.
    if (g.classNr != 0) {
      EXPECT_GE(VGlasReloadTableIndex(g.classNr), 0) << actual.back();
    }
  }
  EXPECT_EQ(actual, expected);
}

// --- the built getters on stored rows ----------------------------------------------------------------

class Supplier : public SupplyServices {
 protected:
  void SetUp() override {
    SupplyServices::SetUp();
    if (IsSkipped()) return;
    lieferant = Insert(kLieferant, SupplierBo(L"LI1"));
    vorlage = Insert(kGlasProdukt, BuiltProduct(V_GlasProduktVorlage::kClassName, L"PV", 901));
    variante = Insert(kGlasProdukt, BuiltProduct(L"V_GlasProduktVariant", L"PA", 902));
    sandwich = Insert(kGlasProdukt, BuiltProduct(V_SandwichProdukt::kClassName, L"PS", 903));
    standard = Insert(kStandardProdukt, ProductBo(L"STD1", V_ID(), L"Standard eins"));
    regel = Insert(kProduktRegel, RuleBo(L"Klasse", lieferant, L"R1"));
    for (int system : {0, 3, 5, 6}) layouts.push_back(Insert(kDruckTextaufbau, Layout(system)));
  }
  // A product of two panes with a spacer and a seal of its own.
  V_ExchangeItemClass* BuiltProduct(const wchar_t* className, const wchar_t* kurzBez, std::int64_t spacer) const {
    V_ExchangeItemClass* bo = GlassProductBo(className, lieferant, kurzBez);
    bo->AddValue(L"id_abstandshalter", X_Id(V_ID(spacer)));
    bo->AddValue(L"id_sekundaerdichtung", X_Id(V_ID(spacer + 100)));
    V_GlasProduktElementListe elemente;
    elemente.AddScheibe(V_ID(11), 4.0, false);
    elemente.AddSZR(V_ID(12), 16.0);
    elemente.AddScheibe(V_ID(13), 6.0, false);
    auto* sub = new V_ExchangeItemClass(L"glasproduktelemente");
    elemente.ToExchangeItem(sub, nullptr);
    bo->AddItem(sub);
    return bo;
  }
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
    V_GlasServiceReloadAgent::ReleaseInstance(false);
    V_GlasServiceReloadAgent* agent = V_GlasServiceReloadAgent::Instance();
    agent->CheckAllTables(Workspace());
    Stamp(table);
    agent->Reset();
    ASSERT_TRUE(agent->CheckAllTables(Workspace()));
  }

  V_ID lieferant, vorlage, variante, sandwich, standard, regel;
  std::vector<V_ID> layouts;  // GDT_SYSTEM 0, 3, 5, 6
};
BO_ON_BOTH_BACKENDS(Supplier);

// A built getter: how to call it, its class number's table, and the kid of the row it must answer.
struct GetterCase {
  const char* name;
  const wchar_t* table;
  std::function<V_ID(V_GlasDataSupplier&, bool)> call;  // the kid of the answer, invalid for null
  V_ID expected;
};

template <class T>
V_ID KidOf(const T* answer) {
  return answer != nullptr ? answer->GetKid() : V_ID();
}

TEST_P(Supplier, EveryBuiltGetterAsksItsClassAndReadsCachedOrFresh) {
  const V_LStringW li1 = L"LI1", pv = L"PV", std1 = L"STD1";
  const bool flagFalse = false;
  const GetterCase cases[] = {
      {"GetLieferant", L"GLAS_LIEFERANT",
       [&](V_GlasDataSupplier& s, bool r) { return KidOf(s.GetLieferant(lieferant, r)); }, lieferant},
      {"GetLieferantByKurzBez", L"GLAS_LIEFERANT",
       [&](V_GlasDataSupplier& s, bool r) { return KidOf(s.GetLieferantByKurzBez(li1, r)); }, lieferant},
      {"GetGlasProdukt", L"GLAS_GLASPRODUKT",
       [&](V_GlasDataSupplier& s, bool r) { return KidOf(s.GetGlasProdukt(sandwich, r)); }, sandwich},
      {"GetGlasProduktByKurzBez", L"GLAS_GLASPRODUKT",
       [&](V_GlasDataSupplier& s, bool r) { return KidOf(s.GetGlasProduktByKurzBez(lieferant, pv, r)); }, vorlage},
      {"GetProduktVariante", L"GLAS_GLASPRODUKT",
       [&](V_GlasDataSupplier& s, bool r) { return KidOf(s.GetProduktVariante(variante, r)); }, variante},
      {"GetProduktVorlage", L"GLAS_GLASPRODUKT",
       [&](V_GlasDataSupplier& s, bool r) { return KidOf(s.GetProduktVorlage(vorlage, r)); }, vorlage},
      {"GetSandwichProdukt", L"GLAS_GLASPRODUKT",
       [&](V_GlasDataSupplier& s, bool r) { return KidOf(s.GetSandwichProdukt(sandwich, r)); }, sandwich},
      {"GetGlasProduktByAufbau", L"GLAS_GLASPRODUKT",
       [&](V_GlasDataSupplier& s, bool r) {
         V_GlasDataSupplier other(Workspace());
         return KidOf(s.GetGlasProduktByAufbau(other.GetGlasProdukt(vorlage, true), r));
       },
       vorlage},
      {"GetGlasProduktListe", L"GLAS_GLASPRODUKT",
       [&](V_GlasDataSupplier& s, bool r) {
         V_GlasDataSupplier other(Workspace());
         return KidOf(s.GetGlasProduktListe(other.GetGlasProdukt(vorlage, true), r));
       },
       vorlage},
      {"GetGlasStandardProdukt", L"GLAS_GLASUSERPRODUKT",
       [&](V_GlasDataSupplier& s, bool r) { return KidOf(s.GetGlasStandardProdukt(standard, r)); }, standard},
      {"GetGlasStandardProduktByKurzBez", L"GLAS_GLASUSERPRODUKT",
       [&](V_GlasDataSupplier& s, bool r) { return KidOf(s.GetGlasStandardProduktByKurzBez(std1, r)); }, standard},
      {"GetProduktRegel", L"GLAS_PRODUKTREGEL",
       [&](V_GlasDataSupplier& s, bool r) { return KidOf(s.GetProduktRegel(regel, r)); }, regel},
      {"GetDruckTextaufbau", L"GLAS_DRUCKTEXTAUFBAU",
       [&](V_GlasDataSupplier& s, bool r) { return KidOf(s.GetDruckTextaufbau(V_ID(), 3, flagFalse, r)); }, layouts[1]},
  };
  int built = 0;
  for (const V_GlasSupplierGetter& g : kGlasSupplierGetters) built += g.built ? 1 : 0;
  EXPECT_EQ(built + 1, static_cast<int>(std::size(cases)));  // and the second name GetGlasProduktListe
  for (const GetterCase& c : cases) {
    SCOPED_TRACE(c.name);
    CountingWorkspace counting(Workspace());
    // Before any check: the cached row.
    V_GlasServiceReloadAgent::ReleaseInstance(false);
    {
      V_GlasDataSupplier supplier(&counting);
      EXPECT_EQ(c.call(supplier, false), c.expected);
      EXPECT_EQ(counting.reloads, 0);
      EXPECT_GE(counting.finds, 1);
    }
    // Forced: read again.
    counting.Clear();
    {
      V_GlasDataSupplier supplier(&counting);
      EXPECT_EQ(c.call(supplier, true), c.expected);
      EXPECT_GE(counting.reloads, 1);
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
    FlagChanged(std::wstring(c.table) == L"GLAS_GLAS" ? L"GLAS_LIEFERANT" : L"GLAS_GLAS");
    counting.Clear();
    {
      V_GlasDataSupplier supplier(&counting);
      EXPECT_EQ(c.call(supplier, false), c.expected);
      EXPECT_EQ(counting.reloads, 0);
    }
  }
}

TEST_P(Supplier, KindGettersAndKeysOfOtherRowsAnswerNull) {
  V_GlasDataSupplier s(Workspace());
  const V_LStringW none = L"NONE";
  struct Case {
    const char* what;
    bool answered;
  };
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
      {"no product to compare", s.GetGlasProduktByAufbau(nullptr, false) != nullptr},
  };
  for (const Case& c : cases) EXPECT_FALSE(c.answered) << c.what;
  EXPECT_NE(s.GetProduktVorlage(vorlage, false), nullptr);
}

TEST_P(Supplier, WithoutWorkspaceOrWhenTheWorkspaceThrowsEveryGetterAnswersNull) {
  CountingWorkspace throwing(Workspace());
  throwing.throwOnRead = true;
  const bool flag = true;
  for (IWorkSpace* workspace : {static_cast<IWorkSpace*>(nullptr), static_cast<IWorkSpace*>(&throwing)}) {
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
  EXPECT_NE(second, first);
  FlagChanged(L"GLAS_GLASUSERPRODUKT");
  const V_GlasStandardProdukt* third = s.GetGlasStandardProdukt(standard, false);
  ASSERT_NE(third, nullptr);
  EXPECT_NE(third, second);
  for (const V_GlasStandardProdukt* answer : {first, second, third}) {
    EXPECT_EQ(answer->GetKid(), standard);
    EXPECT_EQ(answer->GetKurzBez().str(), L"STD1");
  }
  EXPECT_EQ(s.GetKeptCount(), 3u);
}

// A change written through another workspace, then by another host process: the cached path keeps
// the row this workspace read; a forced reload, or a check that found the table changed, reads the
// new values.
TEST_P(Supplier, ChangesOfOthersReachTheSupplierAfterACheck) {
  {
    V_GlasDataSupplier s(Workspace());
    ASSERT_NE(s.GetGlasStandardProdukt(standard, false), nullptr);
  }
  EXPECT_FALSE(Flag(Call(51, Request()), L"reload"));
  {
    std::unique_ptr<IWorkSpace> other(Workspace()->CreateCopy());
    V_GlasBO_GlasStandardProdukt probe;
    probe.SetKid(standard);
    auto* row = dynamic_cast<V_GlasBO_GlasStandardProdukt*>(other->FindAndReload(&probe));
    ASSERT_NE(row, nullptr);
    row->SetLangBez(L"von nebenan");
    ASSERT_TRUE(other->Begin(V_LockList()));
    ASSERT_TRUE(other->Update(row));
    ASSERT_TRUE(other->Commit());
    ASSERT_TRUE(V_GlasBOListenHelper::UpdateTableTimeStamp(L"GLAS_GLASUSERPRODUKT", V_DateTime::GetActualDateTime(),
                                                           other.get()));
  }
  {
    V_GlasDataSupplier s(Workspace());
    EXPECT_EQ(s.GetGlasStandardProdukt(standard, false)->GetLangBez().str(), L"Standard eins");
    EXPECT_EQ(s.GetGlasStandardProdukt(standard, true)->GetLangBez().str(), L"von nebenan");
  }
  ASSERT_EQ(RunChild({"update", ConName(), AppPath(), std::to_string(standard.GetValue()), "aus dem anderen Prozess"}),
            0);
  {
    V_GlasDataSupplier s(Workspace());
    EXPECT_EQ(s.GetGlasStandardProdukt(standard, false)->GetLangBez().str(), L"von nebenan");
  }
  Answer checked = Call(51, Request());
  EXPECT_TRUE(Flag(checked, L"reload"));
  V_GlasDataSupplier s(Workspace());
  EXPECT_EQ(s.GetGlasStandardProdukt(standard, false)->GetLangBez().str(), L"aus dem anderen Prozess");
}

// GetDruckTextaufbau without a valid kid: the standard layout, then its fallback.
TEST_P(Supplier, PrintTextLayoutFallbacks) {
  struct Case {
    const char* what;
    bool useKid;
    V_ID kid;
    int number;
    bool flag;
    int expected;  // the GDT_SYSTEM of the answer; -1: null
    int finds;
  };
  const Case cases[] = {
      {"by kid", true, layouts[1], 9, true, 3, 1},
      {"a kid naming nothing does not fall back", true, V_ID(424242), 3, false, -1, 1},
      {"number 3 is looked for first", false, V_ID(), 3, false, 3, 1},
      {"number 2 missing: then 5", false, V_ID(), 2, false, 5, 2},
      {"number 9: 5", false, V_ID(), 9, false, 5, 1},
      {"number 0: 5", false, V_ID(), 0, false, 5, 1},
      {"flag set: 6", false, V_ID(), 3, true, 6, 1},
  };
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
  const Case without[] = {
      {"number 2, no 5", false, V_ID(), 2, false, -1, 2},
      {"flag set, no 6: 6 twice", false, V_ID(), 3, true, -1, 2},
      {"number 3 still found", false, V_ID(), 3, false, 3, 1},
  };
  for (const Case& c : without) {
    SCOPED_TRACE(c.what);
    CountingWorkspace counting(Workspace());
    V_GlasDataSupplier s(&counting);
    EXPECT_EQ(systemOf(s.GetDruckTextaufbau(V_ID(), c.number, c.flag, true)), c.expected);
    EXPECT_EQ(counting.reloads, c.finds);
  }
}

}  // namespace
