// The class registry against the class-number tables (written out here as the services' contract,
// not read from the registry), and the acceptance of every class number by every generic service,
// through the provider on a real database: an accepted number of a class of this build does the
// service's work, every other number answers "b_ret" false with nothing in the error; a missing or
// mistyped "classnr" is reported.
#include "service/VGlasBoClassRegistry.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <set>
#include <string>

#include "BoPriceItems.h"
#include "BoServiceTestSupport.h"
#include "ComponentBos3.h"
#include "service/VGlasBOFactory.h"

namespace {

using namespace bo_test;

// --- the tables ----------------------------------------------------------------------------------

std::set<int> Range(int from, int to) {
  // Both ends are included: Range(2, 17) gives 16 numbers. A from above to gives the empty set,
  // since the loop never runs.
  std::set<int> numbers;
  for (int n = from; n <= to; ++n) numbers.insert(n);
  return numbers;
}

// Parts may overlap or be empty; the set keeps a number once however many parts name it.
std::set<int> Union(std::initializer_list<std::set<int>> parts) {
  std::set<int> all;
  for (const auto& part : parts) all.insert(part.begin(), part.end());
  return all;
}

// Which class numbers each service accepts.
const std::map<int, std::set<int>>& AcceptedNumbers() {
  // The lambda runs once, on the first call, and the table then lives to the end of the program,
  // so callers may hold the returned reference.
  static const std::map<int, std::set<int>> table = [] {
    // 2 to 17, 20 and 22 to 34 make 30 numbers, the same 30 that have a row in kGoldenClasses. 18,
    // 19 and 21 are left out.
    const std::set<int> generic = Union({Range(2, 17), {20}, Range(22, 34)});
    std::map<int, std::set<int>> t;
    t[19] = generic;
    // The generic set without 3 and 8.
    t[20] = Union({{2}, Range(4, 7), Range(9, 17), {20}, Range(22, 34)});
    t[21] = generic;
    t[22] = generic;
    t[23] = generic;
    t[24] = generic;
    t[25] = generic;
    // The generic set without 2, 12 and 34, so the supplier class is refused here although the
    // other generic services take it.
    t[26] = Union({Range(3, 11), Range(13, 17), {20}, Range(22, 33)});
    t[27] = {13};
    t[28] = {2};
    t[45] = {13, 20, 22, 26, 27};
    // 21 has no row in kGoldenClasses, so it stands here as an accepted number without a class.
    // Tests that call a service must therefore also ask whether the class is registered.
    t[46] = {13, 20, 21};
    return t;
  }();
  // Callers read the table with at(), which throws for a service that has no set here instead of
  // taking it for a service that accepts nothing.
  return table;
}

// One expected registry row. The factory key is written out because it does not follow from the
// table name: class 20 has "Produkt" for GLAS_GLASPRODUKT, and class 22 has "StandardProdukt" for
// GLAS_GLASUSERPRODUKT.
struct GoldenClass {
  int classNr;
  const wchar_t* className;
  const wchar_t* tableName;
  const wchar_t* factoryKey;
  V_GlasBoKeyGroup keyGroup;
  V_GlasBoListFamily family;
  int fetchSize;
};

// Short aliases that keep the key group and list family columns of the table below narrow.
constexpr auto KS = V_GlasBoKeyGroup::KidOrKurzBez;
constexpr auto K = V_GlasBoKeyGroup::KidOnly;
constexpr auto GL = V_GlasBoListFamily::GetBOList;
constexpr auto OL = V_GlasBoListFamily::OhneLieferant;

// Class numbers with class, table, factory key, key group of service 21, list family and fetch size.
// Class number 12 counts in the kid group: its class has no short name.
const GoldenClass kGoldenClasses[] = {
    {2, L"V_GlasBoLieferant", L"GLAS_LIEFERANT", L"Lieferant", KS, GL, 10},
    {3, L"V_GlasBO_FarbBasis", L"GLAS_FARBBASIS", L"FarbBasis", KS, GL, 100},
    {4, L"V_GlasBO_Verbundstoff", L"GLAS_VERBUNDSTOFF", L"Verbundstoff", KS, GL, 100},
    {5, L"V_GlasBO_Rabattgruppe", L"GLAS_RABATTGRUPPE", L"Rabattgruppe", KS, GL, 100},
    {6, L"V_GlasBO_Preisgruppe", L"GLAS_PREISGRUPPE", L"Preisgruppe", KS, GL, 100},
    {7, L"V_GlasBO_Beschichtung", L"GLAS_BESCHICHTUNG", L"Beschichtung", KS, GL, 100},
    {8, L"V_GlasBO_KomponentenBasis", L"GLAS_KOMPONENTENBASIS", L"KomponentenBasis", KS, GL, 100},
    {9, L"V_GlasBO_GasFuellung", L"GLAS_GASFUELLUNG", L"GasFuellung", KS, GL, 100},
    {10, L"V_GlasBO_SekundaerDichtung", L"GLAS_SEKUNDAERDICHTUNG", L"SekundaerDichtung", KS, GL, 100},
    {11, L"V_GlasBO_GrundPreisErmittlung", L"GLAS_GRUNDPREISERMITTLUNG", L"GrundPreisErmittlung", KS, GL, 100},
    {12, L"V_GlasBO_LieferantenEinstellungen", L"GLAS_LIEFERANTENEINSTELLUNGEN", L"LieferantenEinstellungen", K, GL,
     100},
    {13, L"V_GlasBO_Glas", L"GLAS_GLAS", L"Glas", KS, GL, 50},
    {14, L"V_GlasBO_Abstandshalter", L"GLAS_ABSTANDSHALTER", L"Abstandshalter", KS, GL, 100},
    {15, L"V_GlasBO_Kantenbearbeitungen", L"GLAS_KANTENBEARBEITUNGEN", L"Kantenbearbeitungen", KS, GL, 100},
    {16, L"V_GlasBO_Randeinfaerbungen", L"GLAS_RANDEINFAERBUNGEN", L"Randeinfaerbungen", KS, GL, 100},
    {17, L"V_GlasBO_GlasStufenVerbund", L"GLAS_GLASSTUFENVERBUND", L"GlasStufenVerbund", KS, GL, 100},
    {20, L"V_GlasBO_GlasProdukt", L"GLAS_GLASPRODUKT", L"Produkt", KS, GL, 100},
    {22, L"V_GlasBO_GlasStandardProdukt", L"GLAS_GLASUSERPRODUKT", L"StandardProdukt", KS, OL, 100},
    {23, L"V_GlasBO_GlasUserZeitTabelle", L"GLAS_USERZEITTABELLE", L"UserZeitTabelle", KS, OL, 100},
    {24, L"V_GlasBO_ProduktRegel", L"GLAS_PRODUKTREGEL", L"ProduktRegel", KS, GL, 100},
    {25, L"V_GlasBO_GlasUserZeitFilter", L"GLAS_USERZEITFILTER", L"UserZeitFilter", K, OL, 100},
    {26, L"V_GlasBO_MappingStandardglas", L"GLAS_MAPPING_STANDARDGLAS", L"MappingStandardglas", K, OL, 100},
    {27, L"V_GlasBO_MappingSonderglas", L"GLAS_MAPPING_SONDERGLAS", L"MappingSonderglas", K, OL, 100},
    {28, L"V_GlasBO_MappingAbstandhalter", L"GLAS_MAPPING_ABSTANDHALTER", L"MappingAbstandhalter", K, OL, 100},
    {29, L"V_GlasBO_MappingSprosse", L"GLAS_MAPPING_SPROSSE", L"MappingSprosse", K, OL, 100},
    {30, L"V_GlasBO_DruckTextaufbau", L"GLAS_DRUCKTEXTAUFBAU", L"DruckTextaufbau", KS, GL, 100},
    {31, L"V_GlasBO_InSprosse", L"GLAS_INSPROSSE", L"InSprosse", KS, GL, 100},
    {32, L"V_GlasBO_Sondererlaubnis", L"GLAS_SONDERERLAUBNIS", L"Sondererlaubnis", K, OL, 100},
    {33, L"V_GlasBO_MappingProfilFarbe", L"GLAS_MAPPING_PROFILFARBE", L"MappingProfilFarbe", K, OL, 100},
    {34, L"V_GlasBO_SystemEinstellung", L"GLAS_SYSTEMEINSTELLUNG", L"SystemEinstellung", K, OL, 100},
};

// Answers null for a number without a row, such as 18 or 21, so the caller has to check before it
// dereferences.
const GoldenClass* GoldenOf(int classNr) {
  for (const GoldenClass& g : kGoldenClasses) {
    if (g.classNr == classNr) return &g;
  }
  return nullptr;
}

// Each number here needs a set in AcceptedNumbers(), because the row test looks it up with at(). A
// service added to one of the two belongs in the other as well.
const int kServices[] = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 45, 46};

// The loop goes from the registry to the expected table: a registered class must have an expected
// row, while an expected row without a registered class is not reported here.
TEST(ClassRegistry, EveryRowAgreesWithTheClassTable) {
  // An empty registry would leave the loop below without a single check and the test would pass,
  // so it is ruled out first.
  ASSERT_FALSE(V_GlasBoClassRegistry::Classes().empty());
  std::set<int> seen;
  for (const V_GlasBoClass& row : V_GlasBoClassRegistry::Classes()) {
    SCOPED_TRACE(row.classNr);
    // insert().second is false when the number was already in the set, which is how a duplicate
    // shows up.
    EXPECT_TRUE(seen.insert(row.classNr).second) << "class number registered twice";
    const GoldenClass* g = GoldenOf(row.classNr);
    // This has to stop the test, since g is dereferenced in the checks that follow.
    ASSERT_NE(g, nullptr) << "no class has this number";
    EXPECT_EQ(V_LStringW(row.className), g->className);
    EXPECT_EQ(V_LStringW(row.tableName), g->tableName);
    EXPECT_EQ(V_LStringW(row.factoryKey), g->factoryKey);
    EXPECT_EQ(row.keyGroup, g->keyGroup);
    EXPECT_EQ(row.listFamily, g->family);
    EXPECT_EQ(row.fetchSize, g->fetchSize);
    for (int service : kServices) {
      // Comparing two bools catches both directions, a service accepted too much and one accepted
      // too little. Row 3 with service 20 expects false, row 3 with service 19 expects true.
      EXPECT_EQ(row.Accepts(service), AcceptedNumbers().at(service).count(row.classNr) == 1) << "service " << service;
    }
    // The row's definition and creators are its class's.
    ASSERT_NE(row.staticDefinition(), nullptr);
    EXPECT_EQ(row.staticDefinition()->GetTableName(), g->tableName);
    // The pointers are compared, so the lookup by table name has to lead to the very same
    // definition object and not to an equal one.
    EXPECT_EQ(V_GlasBoClassRegistry::FindDefinition(g->tableName), row.staticDefinition());
    // The unique_ptr takes over the created object. The id 77 only has to come back from GetKid().
    std::unique_ptr<IStorable> made(row.create(nullptr, V_ID(77)));
    EXPECT_EQ(made->ClassName(), g->className);
    EXPECT_EQ(made->GetKid(), V_ID(77));
    // This compares addresses: Creators() must answer the registry's own row. It works because the
    // loop variable is a reference; a copied row would have another address.
    EXPECT_EQ(V_GlasBOFactory::Creators(g->factoryKey), &row);
  }
}

TEST(ClassRegistry, NumbersWithoutAClassAndOtherServicesFindNothing) {
  // The values sit at the edges and in the gaps of the class table: 1 and 35 next to its ends 2
  // and 34, then 18, 19 and 21 inside it, and the extremes of int.
  for (int number : {INT_MIN, -1, 0, 1, 18, 19, 21, 35, 99, INT_MAX}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(V_GlasBoClassRegistry::Find(number), nullptr);
  }
  const V_GlasBoClass* supplier = V_GlasBoClassRegistry::Find(kLieferant);
  ASSERT_NE(supplier, nullptr);
  // 18 and 29 enclose the services 19 to 28, and 44 and 47 enclose 45 and 46. A service without
  // accepted numbers must get a plain false.
  for (int service : {0, 1, 14, 18, 29, 44, 47, 61}) EXPECT_FALSE(supplier->Accepts(service)) << service;
  // The class is registered, as the check above shows, but service 26 does not take it.
  // FindAccepted() needs both conditions, and service 19 meets them.
  EXPECT_EQ(V_GlasBoClassRegistry::FindAccepted(kLieferant, 26), nullptr);
  EXPECT_EQ(V_GlasBoClassRegistry::FindAccepted(kLieferant, 19), supplier);
  EXPECT_EQ(V_GlasBOFactory::Creators(L"lieferant"), nullptr);  // keys are exact
  EXPECT_EQ(V_GlasBoClassRegistry::FindDefinition(L"GLAS_NOTHING"), nullptr);
  EXPECT_EQ(V_GlasBoClassRegistry::FindDefinition(L"glas_lieferant"), nullptr);
  // The time-stamp table has no class number in the expected table, yet its definition is found:
  // the lookup by table name reaches further than the numbered classes.
  EXPECT_NE(V_GlasBoClassRegistry::FindDefinition(L"GLAS_TABLETIMESTAMP"), nullptr);
}

// --- acceptance through the services --------------------------------------------------------------

class Acceptance : public BoServices {
 protected:
  // A fatal failure or a skip in the base SetUp() only leaves that function, so it has to be asked
  // for here before anything is inserted.
  void SetUp() override {
    BoServices::SetUp();
    if (HasFatalFailure() || IsSkipped()) return;
    // The supplier is stored first because SampleBo() puts its id into the items of many other
    // classes. The loop then passes over its class, so that it is not stored a second time.
    supplier = Insert(kLieferant, SupplierBo(L"SUP"));
    for (const V_GlasBoClass& row : V_GlasBoClassRegistry::Classes()) {
      if (row.classNr != kLieferant) stored[row.classNr] = Insert(row.classNr, SampleBo(row.classNr, 0));
    }
    stored[kLieferant] = supplier;
  }

  // An item of the class, or of the standard product for numbers without a class here.
  V_ExchangeItemClass* SampleBo(int classNr, int seed) {
    // The seed makes the name, so seed 0 gives "S0". Different seeds keep the short names of items
    // of one class apart.
    const std::wstring name = L"S" + std::to_wstring(seed);
    // The two helpers are asked first and answer null for numbers they do not build; only those
    // numbers reach the switch.
    if (V_ExchangeItemClass* bo = ComponentBo3(classNr, supplier, name.c_str())) return bo;
    if (V_ExchangeItemClass* bo = PriceBo(classNr, supplier, name)) return bo;
    switch (classNr) {
      case kLieferant: return SupplierBo(name.c_str());
      case kProduktRegel: return RuleBo(L"RegelKlasse", supplier, name.c_str());
      case kGlasProdukt: return GlassProductBo(L"V_GlasProdukt", supplier, name.c_str());
      case kGlas: return GlassBo(L"V_GlasEinfachGlas", supplier, name.c_str());
      case kBeschichtung: return CoatingBo(supplier, name.c_str());
      case kDruckTextaufbau: {
        auto* bo = new V_ExchangeItemClass(L"bo");
        bo->AddValue(L"kurzbez", X_String(V_LStringW(name)));
        bo->AddValue(L"langbez", X_String(V_LStringW(L"Aufbau")));
        bo->AddValue(L"aktiv", X_Bool(true));
        bo->AddValue(L"textstd", X_Int32(0));
        return bo;
      }
      case kGasFuellung:
      case kSekundaerDichtung:
      case kAbstandshalter:
      case kInSprosse: return ComponentBo(classNr, supplier, name.c_str());
      case 26:  // standard-glass mapping
      case 27:  // special-glass mapping
      {
        auto* bo = new V_ExchangeItemClass(L"bo");
        bo->AddValue(L"glaspreisliste", X_String(V_LStringW(L"PL")));
        bo->AddValue(classNr == 26 ? L"standardglas" : L"sonderglas", X_String(V_LStringW(name)));
        // Adding 1 keeps the id above zero for the seed 0 that SetUp() uses.
        bo->AddValue(classNr == 26 ? L"id_glasprodukt" : L"glas", X_Id(V_ID(seed + 1)));
        if (classNr == 26) bo->AddValue(L"glasprodukt_changed", X_Bool(false));
        if (classNr == 27) bo->AddValue(L"glasdicke", X_Double(4.0));
        return bo;
      }
      case 28:  // spacer mapping
      case 29:  // glazing-bar mapping
      case 33:  // profile-colour mapping
      {
        auto* bo = new V_ExchangeItemClass(L"bo");
        const bool bar = classNr == 29;
        // Each of the three mappings has its own names for number and id: 28 takes the first pair,
        // 29 the second and 33 the last. Only 29 carries a further id, for the colour.
        bo->AddValue(classNr == 28 ? L"randverbundprofil" : bar ? L"sprossennummer" : L"randprofilfarbe",
                     X_Int32(seed));
        bo->AddValue(classNr == 28 ? L"id_abstandhalter" : bar ? L"id_sprosse" : L"id_profilfarbe",
                     X_Id(V_ID(seed + 1)));
        if (bar) bo->AddValue(L"id_sprossenfarbe", X_Id(V_ID(seed + 2)));
        return bo;
      }
      // Numbers that nothing above builds get a standard product.
      default: return ProductBo(name.c_str());
    }
  }

  // A request that the service answers with "b_ret" true when it accepts the number.
  Answer Ask(int service, int classNr, int seed) {
    // For an unregistered number the request borrows the id and item of the standard product. It
    // is then complete apart from the number, and a refusal can come from the number alone. This
    // relies on the standard product being stored.
    const bool registered = stored.count(classNr) == 1;
    const V_ID kid = registered ? stored[classNr] : stored[kStandardProdukt];
    Request request(classNr);
    switch (service) {
      case 19: break;
      case 20: request.Item(new V_ExchangeItemClass(L"bo")); break;
      case 21: request.Kid(kid); break;
      case 22: {
        auto* bo = new V_ExchangeItemClass(L"bo");
        bo->AddValue(L"kid", X_Id(kid));
        // A system setting's example without "key" asks for an empty key (reading empties it).
        if (classNr == 34) bo->AddValue(L"key", X_String(L"S0"));
        request.Item(bo);
        break;
      }
      case 23: request.Item(SampleBo(registered ? classNr : kStandardProdukt, seed)); break;
      case 24: {
        // The item is built with a new seed, so the update brings a name that differs from the
        // stored one.
        V_ExchangeItemClass* bo = SampleBo(registered ? classNr : kStandardProdukt, seed);
        request.Item(bo).Kid(kid);
        break;
      }
      case 25: request.Kid(kid); break;
      case 26: {
        auto* bo = new V_ExchangeItemClass(L"bo");
        bo->AddValue(L"kid", X_Id(kid));
        request.Item(bo);
        break;
      }
    }
    return Call(service, request);
  }

  V_ID supplier;
  // Id of the stored object per class number. An entry also means that the class is registered,
  // and Ask() and the acceptance test use it that way.
  std::map<int, V_ID> stored;
};

TEST_P(Acceptance, EachServiceServesExactlyTheNumbersItAccepts) {
  // Raised before each request. Eight services with 40 numbers each use the seeds 2 to 321, so no
  // inserted or updated name meets another or the "S0" of SetUp().
  int seed = 1;
  // Deleting last, so that the other services find the stored objects.
  for (int service : {19, 20, 21, 22, 26, 23, 24, 25}) {
    for (int number = -2; number <= 37; ++number) {
      SCOPED_TRACE(testing::Message() << "service " << service << ", classnr " << number);
      // Both conditions count. Class 3 is stored but not accepted by service 20, so false is
      // expected there; number 21 is refused because nothing is stored for it.
      const bool accepted = AcceptedNumbers().at(service).count(number) == 1 && stored.count(number) == 1;
      Answer answer = Ask(service, number, ++seed);
      EXPECT_EQ(answer.Ok(), accepted) << answer.error.ToText().ToUtf8();
      EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
      if (!accepted) {
        EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
      }
    }
  }
}

TEST_P(Acceptance, ClassNumberThatIsMissingOrNotAnInt32IsReported) {
  const V_ID product = stored[kStandardProdukt];
  std::vector<std::unique_ptr<X_DataType>> wrong;
  // Text, double and 16-bit integer all carry 22, a number these services accept. A service that
  // converted the value instead of insisting on the type would not report it.
  wrong.push_back(std::make_unique<X_String>(V_LStringW(L"22")));
  wrong.push_back(std::make_unique<X_Double>(22.0));
  wrong.push_back(std::make_unique<X_Int16>(static_cast<std::int16_t>(22)));
  // The right type without a value has to be reported like a wrong type.
  auto nullInt = std::make_unique<X_Int32>();
  nullInt->SetNull(true);
  wrong.push_back(std::move(nullInt));
  wrong.push_back(nullptr);  // absent
  for (int service : {19, 20, 21, 22, 23, 24, 25, 26}) {
    for (const auto& value : wrong) {
      SCOPED_TRACE(testing::Message() << "service " << service << ", " << (value ? value->GetDataType() : -1));
      Request request;
      if (value) request.Value(L"classnr", *value);
      // Item and id are both given, so that each of the eight services finds everything else it
      // needs and "classnr" is the only thing left to report.
      request.Item(ProductBo(L"X")).Kid(product);
      Answer answer = Call(service, request);
      EXPECT_FALSE(answer.Ok());
      EXPECT_EQ(answer.Keys(), std::vector<std::wstring>{L"b_ret"});
      EXPECT_EQ(answer.ErrorTexts(), std::vector<std::wstring>{L"APF_ERR_MISSING_XVALUE(classnr)"});
    }
  }
}

// Services that take a "bo" refuse a request without one before they read "classnr".
TEST_P(Acceptance, ServicesThatNeedABoRefuseWithoutOneSilently) {
  for (int service : {20, 22, 23, 24, 26}) {
    SCOPED_TRACE(service);
    Request request;  // no "classnr" either
    // The key "bo" exists but holds a text, so the type is tested as well as the presence. If
    // "classnr" were read first, the error would name it, as the test before this one shows.
    request.Kid(stored[kStandardProdukt]).Text(L"bo", L"not an item class");
    Answer answer = Call(service, request);
    EXPECT_FALSE(answer.Ok());
    EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
  }
}

// The short-name list and the paged services answer the glass class with a reply of their own
// (here nothing is stored: "b_ret" false, or an empty page of an empty list).
TEST_P(Acceptance, ShortNameListAndPagedServicesAnswerTheGlassClass) {
  for (int service : {27, 45, 46}) {
    SCOPED_TRACE(service);
    Request request(13);
    request.Flag(L"direction", true);
    Answer answer = Call(service, request);
    ASSERT_NE(answer.reply, nullptr);
    // With nothing stored, service 45 still sends its page values next to "b_ret"; 27 and 46
    // answer this request with "b_ret" alone.
    const std::vector<std::wstring> keys = service == 45
                                               ? std::vector<std::wstring>{L"anzahl", L"startidx", L"endidx", L"liste",
                                                                           L"b_ret"}
                                               : std::vector<std::wstring>{L"b_ret"};
    EXPECT_EQ(answer.Keys(), keys);
    EXPECT_TRUE(answer.error.IsEmpty()) << answer.error.ToText().ToUtf8();
  }
}

BO_ON_BOTH_BACKENDS(Acceptance);

}  // namespace
