// The check-up items of a product description laid out as "produkt": its top-level values, the
// sub-items "eigenschaften", "technischewerte", "randverbund" and "stufenglas" and the layers of
// "scheibenaufbau". A value that is missing, null or a sub-item makes no item; a value of another
// type is read as its row's type gives (the type's default).
#include "controller/VGlasProduktCheckUpControler.h"
#include "controller/VGlasProduktCheckUpItemWriter.h"
#include "fnd/VExchange.h"
#include "supply/VGlasResource.h"

using checkup_items::Path;
using checkup_items::Writer;

namespace {

// How a value is read and written. The last two are integer codes that become a resource key first
// and then the text of that key.
enum class Typ { String, Bool, Double, Widerstand, StufenForm };

// One mapping: the value named source becomes the item key under prefix. The row only points to
// its strings, so they must outlive its use; in the tables they are literals.
struct Row {
  const wchar_t* source;
  const wchar_t* prefix;
  const wchar_t* key;
  Typ typ;
};

// One item from the value `row.source` of item, when it is there and not null.
void Take(Writer& w, const V_ExchangeItemClass& item, const Row& row) {
  const V_ExchangeValue* value = item.GetItemValue(row.source);
  if (value == nullptr || value->IsNull()) return;
  switch (row.typ) {
    case Typ::String: w.String(row.prefix, row.key, value->GetStringValue()); break;
    case Typ::Bool: w.Bool(row.prefix, row.key, value->GetBoolValue()); break;
    case Typ::Double: w.Double(row.prefix, row.key, value->GetDoubleValue()); break;
    case Typ::Widerstand: {
      const V_LStringW key = V_GlasProduktCheckUpControler::WiderstandsKlasseToKey(value->GetInt32Value());
      // A class outside the table has an empty key. It skips the resource lookup but still writes
      // an item, with an empty text.
      w.String(row.prefix, row.key, key.IsEmpty() ? V_LStringW() : V_GlasResource::Instance()->GetText(key));
      break;
    }
    case Typ::StufenForm: {
      const auto form = static_cast<AT_GlasStufenFormDef>(value->GetInt32Value());
      w.String(row.prefix, row.key,
               V_GlasResource::Instance()->GetText(V_GlasProduktCheckUpControler::StufenFormToKey(form)));
      break;
    }
  }
}

// Takes the table by reference so that its length is deduced and a new row needs no count. A null
// item is accepted, which lets callers pass an optional sub-item without a test.
template <std::size_t N>
void TakeAll(Writer& w, const V_ExchangeItemClass* item, const Row (&rows)[N]) {
  if (item == nullptr) return;
  for (const Row& row : rows) Take(w, *item, row);
}

constexpr Row kProdukt[] = {
    {L"pdkey", L"GLAS_PRO", L"GLAS_KBZ", Typ::String},
    {L"pdbez", L"GLAS_PRO", L"GLAS_BEZ", Typ::String},
};
constexpr Row kEigenschaften[] = {
    {L"waerme", L"GLAS_PES", L"GLAS_EWS", Typ::Bool}, {L"sonne", L"GLAS_PES", L"GLAS_ESS", Typ::Bool},
    {L"srein", L"GLAS_PES", L"GLAS_ESR", Typ::Bool},  {L"entsp", L"GLAS_PES", L"GLAS_EES", Typ::Bool},
    {L"versp", L"GLAS_PES", L"GLAS_EVS", Typ::Bool},  {L"schall", L"GLAS_PES", L"GLAS_ESC", Typ::Bool},
    {L"wurf", L"GLAS_PES", L"GLAS_EDW", Typ::Bool},   {L"bruch", L"GLAS_PES", L"GLAS_ESB", Typ::Bool},
    {L"uekopf", L"GLAS_PES", L"GLAS_EUK", Typ::Bool}, {L"stufen", L"GLAS_PES", L"GLAS_ESZ", Typ::Bool},
};
// The resistance class is the one row here that is no number to copy but a code to translate.
constexpr Row kTechnischeWerte[] = {
    {L"tecw_ug", L"GLAS_TEW", L"GLAS_TUG", Typ::Double}, {L"tecw_g", L"GLAS_TEW", L"GLAS_TGS", Typ::Double},
    {L"tecw_sc", L"GLAS_TEW", L"GLAS_TSC", Typ::Double}, {L"tecw_tl", L"GLAS_TEW", L"GLAS_TTL", Typ::Double},
    {L"tecw_rl", L"GLAS_TEW", L"GLAS_TRL", Typ::Double}, {L"tecw_ra", L"GLAS_TEW", L"GLAS_TRA", Typ::Double},
    {L"tecw_rw", L"GLAS_TEW", L"GLAS_TRW", Typ::Double}, {L"tecw_ws", L"GLAS_TEW", L"GLAS_TWS", Typ::Widerstand},
};
// Prefixes with two parts nest the spacer colour below the spacer and the seal's execution below
// the seal, although the source has all of these values side by side in one sub-item.
constexpr Row kRandverbund[] = {
    {L"ahkey", L"GLAS_ABH", L"GLAS_KBZ", Typ::String},
    {L"ahbez", L"GLAS_ABH", L"GLAS_BEZ", Typ::String},
    {L"afkey", L"GLAS_ABH\\GLAS_ABF", L"GLAS_KBZ", Typ::String},
    {L"afbez", L"GLAS_ABH\\GLAS_ABF", L"GLAS_BEZ", Typ::String},
    {L"druckausgleich", L"GLAS_ABH", L"GLAS_DAG", Typ::Bool},
    {L"tecw_psi", L"GLAS_ABH", L"GLAS_PSI", Typ::Double},
    {L"sdkey", L"GLAS_SED", L"GLAS_KBZ", Typ::String},
    {L"sdbez", L"GLAS_SED", L"GLAS_BEZ", Typ::String},
    {L"dakey", L"GLAS_SED\\GLAS_DAF", L"GLAS_KBZ", Typ::String},
    {L"dabez", L"GLAS_SED\\GLAS_DAF", L"GLAS_BEZ", Typ::String},
    {L"randeinstand", L"GLAS_SED\\GLAS_DAF", L"GLAS_RAD", Typ::Double},
    {L"min_szr_mass", L"GLAS_SED\\GLAS_DAF", L"GLAS_MIM", Typ::Double},
    {L"max_szr_mass", L"GLAS_SED\\GLAS_DAF", L"GLAS_MAM", Typ::Double},
};
constexpr Row kStufenglas[] = {
    {L"gsvkey", L"GLAS_GST", L"GLAS_KBZ", Typ::String},
    {L"gsvbez", L"GLAS_GST", L"GLAS_BEZ", Typ::String},
};
// The prefix holds no step number, so every step passes the same two paths to the writer.
constexpr Row kStufe[] = {
    {L"glasstufe_form", L"GLAS_GST\\GLAS_STF", L"GLAS_SFO", Typ::StufenForm},
    {L"glasstufe_bez", L"GLAS_GST\\GLAS_STF", L"GLAS_BEZ", Typ::String},
};
// Read from the same sub-item as the compound, but kept as a table of its own because these rows
// are written after the steps.
constexpr Row kRandUndKante[] = {
    {L"refkey", L"GLAS_REF", L"GLAS_KBZ", Typ::String},
    {L"refbez", L"GLAS_REF", L"GLAS_BEZ", Typ::String},
    {L"kabkey", L"GLAS_KAB", L"GLAS_KBZ", Typ::String},
    {L"kabbez", L"GLAS_KAB", L"GLAS_BEZ", Typ::String},
};
// The prefix names no cavity; these rows are applied to the first cavity alone.
constexpr Row kGas[] = {
    {L"szgaskey", L"GLAS_GAF", L"GLAS_KBZ", Typ::String},
    {L"szgasbez", L"GLAS_GAF", L"GLAS_BEZ", Typ::String},
    {L"gasart", L"GLAS_GAF", L"GLAS_SYS_GAA", Typ::String},
    {L"szfuellgrad", L"GLAS_GAF", L"GLAS_FUG", Typ::Double},
};

// The rows of a pane under its prefix: P1 to P18 (the properties P6 to P10 from its "eigenschaften").
void TakeScheibe(Writer& w, const V_ExchangeItemClass& element, const V_LStringW& pane) {
  // These paths are named locals because the rows built below keep only pointers into them.
  const V_LStringW ges = Path(pane, L"GLAS_GES");
  const V_LStringW glf = Path(pane, L"GLAS_GLF");
  const V_LStringW gba = Path(pane, L"GLAS_GBA");
  const V_LStringW gbi = Path(pane, L"GLAS_GBI");
  const V_LStringW gor = Path(pane, L"GLAS_GOR");
  const auto take = [&](const V_ExchangeItemClass& from, const wchar_t* source, const V_LStringW& prefix,
                        const wchar_t* key, Typ typ) {
    // The row borrows the prefix's characters and is used up at once; keeping it longer than the
    // prefix would leave a dangling pointer.
    const Row row{source, prefix.c_str(), key, typ};
    Take(w, from, row);
  };
  take(element, L"sckey", pane, L"GLAS_KBZ", Typ::String);
  take(element, L"scbez", pane, L"GLAS_BEZ", Typ::String);
  take(element, L"glasart", pane, L"GLAS_GLA", Typ::String);
  take(element, L"scdicke", pane, L"GLAS_GLD", Typ::Double);
  take(element, L"sys_key", glf, L"GLAS_SYS_GSF", Typ::String);
  // The properties are optional: without the sub-item the pane simply has no property items, and
  // the remaining rows are still read from the element itself.
  if (const V_ExchangeItemClass* e = element.GetItemClass(L"eigenschaften")) {
    take(*e, L"waerme", ges, L"GLAS_EWS", Typ::Bool);
    take(*e, L"sonne", ges, L"GLAS_ESS", Typ::Bool);
    take(*e, L"srein", ges, L"GLAS_ESR", Typ::Bool);
    take(*e, L"entsp", ges, L"GLAS_EES", Typ::Bool);
    take(*e, L"versp", ges, L"GLAS_EVS", Typ::Bool);
  }
  take(element, L"bescha", pane, L"GLAS_MBA", Typ::Bool);
  take(element, L"beschi", pane, L"GLAS_MBI", Typ::Bool);
  take(element, L"besakey", gba, L"GLAS_KBZ", Typ::String);
  take(element, L"besabez", gba, L"GLAS_BEZ", Typ::String);
  take(element, L"besikey", gbi, L"GLAS_KBZ", Typ::String);
  take(element, L"besibez", gbi, L"GLAS_BEZ", Typ::String);
  take(element, L"sys_syskey", gor, L"GLAS_SYS_GSO", Typ::String);
  take(element, L"struktur_szr", gor, L"GLAS_GSI", Typ::Bool);
}

}  // namespace

// Walks the description in a fixed order, top-level values first and layers last, and hands each
// value to a writer on the item list. Without a list or a description nothing is written and the
// answer is still true, so a caller that needs items has to create the list first.
bool V_GlasProduktCheckUpControler::BuildItemsFromExchangeItem(const V_ExchangeItemClass* item) {
  if (m_itemListe == nullptr || item == nullptr) return true;
  Writer w(*m_itemListe);
  TakeAll(w, item, kProdukt);
  TakeAll(w, item->GetItemClass(L"eigenschaften"), kEigenschaften);
  TakeAll(w, item->GetItemClass(L"technischewerte"), kTechnischeWerte);
  TakeAll(w, item->GetItemClass(L"randverbund"), kRandverbund);
  if (const V_ExchangeItemClass* stufenglas = item->GetItemClass(L"stufenglas")) {
    TakeAll(w, stufenglas, kStufenglas);
    if (const V_ExchangeItemSequence* stufen = stufenglas->GetItemSequence(L"glasstufenverbund")) {
      // A step that is no sub-item arrives as null and is passed over by TakeAll.
      for (int i = 0; i < stufen->GetCount(); ++i) TakeAll(w, stufen->GetItemClassByIdx(i), kStufe);
    }
    TakeAll(w, stufenglas, kRandUndKante);
  }
  // Panes and cavities alternate, starting with a pane, and the position alone decides which is
  // which. Halving it gives the table index: position 4 is GLAS_SC3, position 5 is GLAS_SZ3.
  const V_ExchangeItemSequence* aufbau = item->GetItemSequence(L"scheibenaufbau");
  static const wchar_t* const kScheiben[] = {L"GLAS_SC1", L"GLAS_SC2", L"GLAS_SC3", L"GLAS_SC4"};
  static const wchar_t* const kSZR[] = {L"GLAS_SZ1", L"GLAS_SZ2", L"GLAS_SZ3"};
  // Positions from 7 on make no items.
  for (int i = 0; aufbau != nullptr && i < aufbau->GetCount() && i <= 6; ++i) {
    const V_ExchangeItemClass* element = aufbau->GetItemClassByIdx(i);
    // A gap still uses up its position, so the layers behind it keep their numbers.
    if (element == nullptr) continue;
    if (i % 2 == 0) {
      TakeScheibe(w, *element, kScheiben[i / 2]);
      continue;
    }
    // Only the first cavity carries gas items; the thickness is taken for each of the three.
    if (i == 1) TakeAll(w, element, kGas);
    Take(w, *element, Row{L"szdicke", kSZR[i / 2], L"GLAS_SZD", Typ::Double});
  }
  return true;
}
