/*
 * Builds one static table of business-object classes, a row per class type, and answers lookups in
 * it by class number, factory key and table name. The Row template turns a type into plain
 * function pointers for its creators, finders and service bodies, so a caller that holds a row
 * works with the class without naming its type. Which services a class takes is a bit mask in the
 * row, tested against the bit that VGlasBoServiceBit gives for a service number. A second, smaller
 * table adds table definitions that have no class number, and only FindDefinition reads it.
 * Lookups answer pointers into static data, which callers must not free.
 */
#include "service/VGlasBoClassRegistry.h"

#include <array>

#include "bo/component/VGlasBoAbstandshalter.h"
#include "bo/component/VGlasBoBeschichtung.h"
#include "bo/component/VGlasBoFarbBasis.h"
#include "bo/component/VGlasBoGasFuellung.h"
#include "bo/component/VGlasBoGlas.h"
#include "bo/component/VGlasBoGlasstufenVerbund.h"
#include "bo/component/VGlasBoInSprosse.h"
#include "bo/component/VGlasBoKantenbearbeitungen.h"
#include "bo/component/VGlasBoKomponentenBasis.h"
#include "bo/component/VGlasBoRandeinfaerbungen.h"
#include "bo/component/VGlasBoSekundaerDichtung.h"
#include "bo/component/VGlasBoVerbundstoff.h"
#include "bo/core/VGlasBoKeyReference.h"
#include "bo/mapping/VGlasBoMappingAbstandhalter.h"
#include "bo/mapping/VGlasBoMappingProfilFarbe.h"
#include "bo/mapping/VGlasBoMappingSonderglas.h"
#include "bo/mapping/VGlasBoMappingSonderglasUebersicht.h"
#include "bo/mapping/VGlasBoMappingSprosse.h"
#include "bo/mapping/VGlasBoMappingStandardglas.h"
#include "bo/mapping/VGlasBoMappingStandardglasUebersicht.h"
#include "bo/prices/VGlasBoGlasUserZeitFilter.h"
#include "bo/prices/VGlasBoGlasUserZeitTabelle.h"
#include "bo/prices/VGlasBoGrundPreisErmittlung.h"
#include "bo/prices/VGlasBoLieferantenEinstellungen.h"
#include "bo/prices/VGlasBoPreisgruppe.h"
#include "bo/prices/VGlasBoRabattgruppe.h"
#include "bo/prices/VGlasBoSondererlaubnis.h"
#include "bo/prices/VGlasBoSystemEinstellung.h"
#include "bo/product/VGlasBoDruckTextaufbau.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasProduktUebersicht.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoGlasStandardProduktUebersicht.h"
#include "bo/product/VGlasBoProduktRegel.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "bo/system/VGlasBoTableTimeStamp.h"
#include "service/VGlasBOFactory.h"
#include "service/VGlasBOServiceHelper.h"
#include "bo/user/VGlasUser.h"

namespace {

using Group = V_GlasBoKeyGroup;
using Family = V_GlasBoListFamily;
// These aliases only shorten the rows below. The key group decides whether GetBO may fall back to
// "kurzbez" when the request has no valid kid.
constexpr Group kKidOrKurzBez = Group::KidOrKurzBez;
constexpr Group kKidOnly = Group::KidOnly;
constexpr Family kGetBOList = Family::GetBOList;
constexpr Family kOhneLieferant = Family::OhneLieferant;

// The row of class T: what the class says of itself, the creators and the service bodies made from
// the templates for T.
template <class T>
V_GlasBoClass Row(int classNr, const wchar_t* factoryKey, Group keyGroup, Family listFamily, int fetchSize,
                  std::uint32_t services) {
  using Factory = V_GlasBOFactory;
  using Helper = V_GlasBOServiceHelper;
  V_GlasBoClass row;
  row.classNr = classNr;
  row.factoryKey = factoryKey;
  // The row keeps bare pointers for the class name and the table name, not copies. What
  // Description() and TableName() point to must therefore live as long as the static rows.
  row.className = T::Description().className;
  row.tableName = T::TableName();
  row.keyGroup = keyGroup;
  row.listFamily = listFamily;
  row.fetchSize = fetchSize;
  row.services = services;
  row.staticDefinition = &T::GetStaticDataContainerDef;
  // The lambdas capture nothing, which is what lets them convert to the plain function pointers of
  // V_GlasBoClass; a capture would no longer compile. T is fixed when Row is instantiated, and the
  // results are handed out as IStorable*.
  row.createNew = [](IWorkSpace* ws) -> IStorable* { return Factory::CreateNew<T>(ws); };
  row.create = [](IWorkSpace* ws, V_ID kid) -> IStorable* { return Factory::Create<T>(ws, kid); };
  row.createFromExchangeItem = [](const V_ExchangeItem* item, IWorkSpace* ws) -> IStorable* {
    return Factory::CreateFromExchangeItem<T>(item, ws);
  };
  row.createTransient = [](const V_ExchangeItem* item, bool ascending) -> IStorable* {
    return Factory::CreateTransient<T>(item, ascending);
  };
  row.findByKid = [](const V_ID& kid, IWorkSpace* ws, bool reload) -> IStorable* {
    return Helper::FindBOByKid<T>(kid, ws, reload);
  };
  // No lambda is needed because the signature already matches. The body does not know its row, so
  // the caller has to pass the row's keyGroup along.
  row.getBO = &Helper::GetBO<T>;
  row.findBO = [](IStorable* probe, V_ExchangeItemClass* reply, IWorkSpace* ws, V_Error* error) {
    // The callee takes the probe over. When the cast succeeds, FindBO<T> holds it in a unique_ptr
    // and deletes it. When the cast fails, FindBO<T> receives only null and could not free it, so
    // it is deleted here first. A null probe passes through the same way, as deleting null does
    // nothing, and the reply gets "b_ret" false.
    T* typed = dynamic_cast<T*>(probe);
    if (typed == nullptr) delete probe;  // a probe of another class finds nothing
    return Helper::FindBO<T>(typed, reply, ws, error);
  };
  // The choice is made at run time, so both bodies are instantiated for T whatever its family.
  // Both lead to LoadList<T>, hence a class without supplier options must still offer
  // SetIdLieferant and a nested Liste type in order to compile.
  row.getBOList = listFamily == kGetBOList ? &Helper::GetBOList<T> : &Helper::GetBOListOhneLieferant<T>;
  row.describe = &VGlasBoDescribeClass<T>;
  return row;
}

// The classes with a class number, in class-number order. Services 19 and 21 to 25 accept every
// class; service 20 refuses 3 and 8; service 26 refuses 2, 12 and 34.
const auto& AllClasses() {
  // The array is built once, on the first call, and C++ makes that initialisation safe against
  // concurrent first calls. Its size follows from the number of rows. The masks start from
  // kAllGeneric, bits 0 to 7 or 0xFF: class 2 drops kBoExists (0x80) and adds kBoDeleteLieferant
  // (0x200), giving 0x27F, while class 13 adds 0x100, 0x400 and 0x800, giving 0xDFF. Keep new rows
  // in class-number order, since Classes() hands them out as they stand here.
  static const std::array rows = {
      Row<V_GlasBoLieferant>(2, L"Lieferant", kKidOrKurzBez, kGetBOList, 10,
                             (kAllGeneric & ~kBoExists) | kBoDeleteLieferant),
      Row<V_GlasBO_FarbBasis>(3, L"FarbBasis", kKidOrKurzBez, kGetBOList, 100, kAllGeneric & ~kBoListByExample),
      Row<V_GlasBO_Verbundstoff>(4, L"Verbundstoff", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_Rabattgruppe>(5, L"Rabattgruppe", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_Preisgruppe>(6, L"Preisgruppe", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_Beschichtung>(7, L"Beschichtung", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_KomponentenBasis>(8, L"KomponentenBasis", kKidOrKurzBez, kGetBOList, 100,
                                     kAllGeneric & ~kBoListByExample),
      Row<V_GlasBO_GasFuellung>(9, L"GasFuellung", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_SekundaerDichtung>(10, L"SekundaerDichtung", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_GrundPreisErmittlung>(11, L"GrundPreisErmittlung", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      // No short name: a get without a valid kid answers false without a lookup.
      Row<V_GlasBO_LieferantenEinstellungen>(12, L"LieferantenEinstellungen", kKidOnly, kGetBOList, 100,
                                             kAllGeneric & ~kBoExists),
      Row<V_GlasBO_Glas>(13, L"Glas", kKidOrKurzBez, kGetBOList, 50,
                         kAllGeneric | kBoGlasKurzBez | kBoListPaged | kBoListByQuery),
      Row<V_GlasBO_Abstandshalter>(14, L"Abstandshalter", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_Kantenbearbeitungen>(15, L"Kantenbearbeitungen", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_Randeinfaerbungen>(16, L"Randeinfaerbungen", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_GlasStufenVerbund>(17, L"GlasStufenVerbund", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_GlasProdukt>(20, L"Produkt", kKidOrKurzBez, kGetBOList, 100,
                                kAllGeneric | kBoListPaged | kBoListByQuery),
      Row<V_GlasBO_GlasStandardProdukt>(22, L"StandardProdukt", kKidOrKurzBez, kOhneLieferant, 100,
                                        kAllGeneric | kBoListPaged),
      Row<V_GlasBO_GlasUserZeitTabelle>(23, L"UserZeitTabelle", kKidOrKurzBez, kOhneLieferant, 100, kAllGeneric),
      Row<V_GlasBO_ProduktRegel>(24, L"ProduktRegel", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_GlasUserZeitFilter>(25, L"UserZeitFilter", kKidOnly, kOhneLieferant, 100, kAllGeneric),
      Row<V_GlasBO_MappingStandardglas>(26, L"MappingStandardglas", kKidOnly, kOhneLieferant, 100,
                                        kAllGeneric | kBoListPaged),
      Row<V_GlasBO_MappingSonderglas>(27, L"MappingSonderglas", kKidOnly, kOhneLieferant, 100,
                                      kAllGeneric | kBoListPaged),
      Row<V_GlasBO_MappingAbstandhalter>(28, L"MappingAbstandhalter", kKidOnly, kOhneLieferant, 100, kAllGeneric),
      Row<V_GlasBO_MappingSprosse>(29, L"MappingSprosse", kKidOnly, kOhneLieferant, 100, kAllGeneric),
      Row<V_GlasBO_DruckTextaufbau>(30, L"DruckTextaufbau", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      Row<V_GlasBO_InSprosse>(31, L"InSprosse", kKidOrKurzBez, kGetBOList, 100, kAllGeneric),
      // Writes grant or take away a user's permission: the host lets only privileged callers make them.
      Row<V_GlasBO_Sondererlaubnis>(32, L"Sondererlaubnis", kKidOnly, kOhneLieferant, 100, kAllGeneric),
      Row<V_GlasBO_MappingProfilFarbe>(33, L"MappingProfilFarbe", kKidOnly, kOhneLieferant, 100, kAllGeneric),
      Row<V_GlasBO_SystemEinstellung>(34, L"SystemEinstellung", kKidOnly, kOhneLieferant, 100,
                                      kAllGeneric & ~kBoExists),
  };
  return rows;
}

// Definitions of tables and views without a class number.
struct OtherDefinition {
  const wchar_t* tableName;
  // Held as a function and called only when a lookup matches, so listing a table here does not
  // create its definition.
  V_DataContainerDef* (*definition)();
};
// The names are written out here, whereas class rows take theirs from T::TableName(). A renamed
// table or view must be changed here by hand, or FindDefinition no longer finds it.
const OtherDefinition kOtherDefinitions[] = {
    {L"GLAS_USER", &V_GlasUser::GetStaticDataContainerDef},
    {L"GLAS_TABLETIMESTAMP", &V_GlasBO_TableTimeStamp::GetStaticDataContainerDef},
    {L"GLAS_GLASPRODUKTUEBERSICHT", &V_GlasBO_GlasProduktUebersicht::GetStaticDataContainerDef},
    {L"GLAS_STANDARDPRODUKTUEBERSICHT", &V_GlasBO_GlasStandardProduktUebersicht::GetStaticDataContainerDef},
    {L"GLAS_MAPPING_STANDARDGLASUEBERSICHT", &V_GlasBO_MappingStandardglasUebersicht::GetStaticDataContainerDef},
    {L"GLAS_MAPPING_SONDERGLASUEBERSICHT", &V_GlasBO_MappingSonderglasUebersicht::GetStaticDataContainerDef},
};

}  // namespace

// Bits do not follow from the service number by arithmetic: 19 to 28 take bits 0 to 9, but 45 and
// 46 take bits 10 and 11. Any other number gives 0, and as a mask ANDed with 0 is 0, Accepts()
// then refuses it for every row.
std::uint32_t VGlasBoServiceBit(int service) {
  switch (service) {
    case 19: return kBoList;
    case 20: return kBoListByExample;
    case 21: return kBoGet;
    case 22: return kBoFind;
    case 23: return kBoInsert;
    case 24: return kBoUpdate;
    case 25: return kBoDelete;
    case 26: return kBoExists;
    case 27: return kBoGlasKurzBez;
    case 28: return kBoDeleteLieferant;
    case 45: return kBoListPaged;
    case 46: return kBoListByQuery;
    default: return 0;
  }
}

// The span only refers to the array and stays valid because the array is static; AllClasses() must
// keep returning a reference, as a span over a temporary would dangle.
std::span<const V_GlasBoClass> V_GlasBoClassRegistry::Classes() { return AllClasses(); }

// Searches by value because class numbers have gaps (18, 19 and 21 have no row) and cannot serve
// as an index. The first match wins, so a second row with the same number would never be reached.
const V_GlasBoClass* V_GlasBoClassRegistry::Find(int classNr) {
  for (const V_GlasBoClass& row : AllClasses()) {
    if (row.classNr == classNr) return &row;
  }
  return nullptr;
}

// Null covers both an unknown class number and a service the row lacks, and the caller cannot tell
// them apart. For example, class 2 with service 26 tests 0x27F against 0x80 and gives null, while
// class 13 with service 27 tests 0xDFF against 0x100 and gives the row.
const V_GlasBoClass* V_GlasBoClassRegistry::FindAccepted(int classNr, int service) {
  const V_GlasBoClass* row = Find(classNr);
  return row != nullptr && row->Accepts(service) ? row : nullptr;
}

// The key is the text given in the row, which can differ from the type name: V_GlasBO_GlasProdukt
// is found under "Produkt". As with class numbers, a duplicate key would hide the later row.
const V_GlasBoClass* V_GlasBoClassRegistry::FindByFactoryKey(const V_LStringW& factoryKey) {
  for (const V_GlasBoClass& row : AllClasses()) {
    if (factoryKey == row.factoryKey) return &row;
  }
  return nullptr;
}

// Class rows are searched first, so they win if a name stands in both tables. The definition
// function runs only for the matching entry; the others are merely compared by name.
V_DataContainerDef* V_GlasBoClassRegistry::FindDefinition(const V_LStringW& tableName) {
  for (const V_GlasBoClass& row : AllClasses()) {
    if (tableName == row.tableName) return row.staticDefinition();
  }
  for (const OtherDefinition& other : kOtherDefinitions) {
    if (tableName == other.tableName) return other.definition();
  }
  return nullptr;
}
