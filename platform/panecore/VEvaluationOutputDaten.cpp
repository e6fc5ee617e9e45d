/*
 * Clears an evaluation result and converts it to and from its archive form and into the reply
 * item. The price list macro generates the enum, the table kPreise and the accessors, so one index
 * serves m_preise, the exchange keys and the price order in the archive. StoreToArchive and
 * LoadFromArchive mirror each other field by field, with StoreArtikel and LoadArtikel doing the
 * same for one article. Loading collects everything in locals and changes the object only at the
 * end.
 */
#include "panecore/VEvaluationOutputDaten.h"

#include "fnd/XValues.h"
#include "panecore/VGlasArchive.h"

namespace {

constexpr std::uint32_t kTag = MakeGlasArchiveTag('G', 'E', 'V', 'O');
// key, name, two amounts, eleven numbers, flags and counts: the smallest stored article.
constexpr std::size_t kMinArtikelBytes = 4 + 4 + 8 + 8 + 8 + 4 + 1 + 8 + 8 + 1 + 4 + 4 + 8 + 8 + 8;

// The fields carry no names, so their order is the format: LoadArtikel must read them in the same
// order, and kMinArtikelBytes has one term for each, 86 bytes in sum. A new field belongs in all
// three places. The remaining texts, weight, bar length and workplace times are not stored, so a
// loaded article has them at their initial values.
void StoreArtikel(V_Archive& a, const V_EvaluationArtikel& e) {
  a.StoreString(e.GetKey());
  a.StoreString(e.GetBezeichnung());
  a.StoreInt64(e.GetPreis().GetUnits());
  a.StoreInt64(e.GetArtikelPreis().GetUnits());
  a.StoreDouble(e.Verschnittsatz);
  a.StoreInt32(e.Mengeneinheit);
  a.StoreBool(e.KeinPreis);
  a.StoreDouble(e.Laenge1);
  a.StoreDouble(e.Laenge2);
  a.StoreBool(e.Aufteilen);
  a.StoreInt32(e.Ausrichtung);
  a.StoreInt32(e.Anzahl);
  a.StoreDouble(e.Dicke);
  a.StoreDouble(e.Streifenbreite);
  a.StoreDouble(e.Flaeche);
}

// Answers null as soon as one read fails; an article begun by then is freed on return.
std::unique_ptr<V_EvaluationArtikel> LoadArtikel(V_ArchiveReader& r) {
  V_LStringW key;
  V_LStringW name;
  std::int64_t preis = 0;
  std::int64_t artikelPreis = 0;
  if (!r.LoadString(key) || !r.LoadString(name) || !r.LoadInt64(preis) || !r.LoadInt64(artikelPreis)) return nullptr;
  // The key has no setter and is passed to the constructor, so it has to be read before the
  // article can exist.
  auto e = std::make_unique<V_EvaluationArtikel>(key);
  e->SetBezeichnung(name);
  e->SetPreis(V_Currency::FromUnits(preis));
  e->SetArtikelPreis(V_Currency::FromUnits(artikelPreis));
  if (!r.LoadDouble(e->Verschnittsatz) || !r.LoadInt32(e->Mengeneinheit) || !r.LoadBool(e->KeinPreis) ||
      !r.LoadDouble(e->Laenge1) || !r.LoadDouble(e->Laenge2) || !r.LoadBool(e->Aufteilen) ||
      !r.LoadInt32(e->Ausrichtung) || !r.LoadInt32(e->Anzahl) || !r.LoadDouble(e->Dicke) ||
      !r.LoadDouble(e->Streifenbreite) || !r.LoadDouble(e->Flaeche)) {
    return nullptr;
  }
  return e;
}

}  // namespace

// Each entry of the macro becomes a pair of name and key: Zuschlag_Glas gives {L"Zuschlag_Glas",
// L"zuschlag_glas"} at index 2, which is also the value of kZuschlag_Glas.
const V_EvaluationOutputDaten::PreisName V_EvaluationOutputDaten::kPreise[kPreisAnzahl] = {
#define ORVAN_PREIS_NAME(name, key) {L## #name, key},
    ORVAN_EVALUATION_PREISE(ORVAN_PREIS_NAME)
#undef ORVAN_PREIS_NAME
};

V_EvaluationOutputDaten::~V_EvaluationOutputDaten() = default;

// Resets member by member, so a new result member needs its line here or it keeps the value of the
// previous evaluation. Clearing the list destroys the articles and ends the pointers GetArtikel
// gave out.
void V_EvaluationOutputDaten::SetEmpty() {
  for (V_Currency& preis : m_preise) preis = V_Currency();
  AbrechnungsMass1 = AbrechnungsMass2 = AbrechnungsFlaeche = 0.0;
  Lieferzeit = 0;
  FlaechenZuschlagStufe = VerhaeltnisZuschlagStufe = 0;
  FlaechenZuschlagSatz = VerhaeltnisZuschlagSatz = 0.0;
  GlasRabattSatz = SprossenRabattSatz = 0.0;
  m_artikel.clear();
}

// Stores into a scratch archive and measures it. This costs a full store per call, but the size
// follows the format without a second calculation.
std::size_t V_EvaluationOutputDaten::GetArchiveSize() const {
  V_Archive archive;
  StoreToArchive(archive);
  return archive.Bufsize();
}

void V_EvaluationOutputDaten::StoreToArchive(V_Archive& a) const {
  a.StoreHeader(kTag, kArchiveVersion);
  // The prices go out in enum order, as whole units, with neither count nor keys. Adding, removing
  // or moving an entry of the price list therefore changes the layout of the archive.
  for (const V_Currency& preis : m_preise) a.StoreInt64(preis.GetUnits());
  a.StoreDouble(AbrechnungsMass1);
  a.StoreDouble(AbrechnungsMass2);
  a.StoreDouble(AbrechnungsFlaeche);
  a.StoreInt32(Lieferzeit);
  a.StoreInt32(FlaechenZuschlagStufe);
  a.StoreDouble(FlaechenZuschlagSatz);
  a.StoreInt32(VerhaeltnisZuschlagStufe);
  a.StoreDouble(VerhaeltnisZuschlagSatz);
  a.StoreDouble(GlasRabattSatz);
  a.StoreDouble(SprossenRabattSatz);
  // The count precedes the articles because the loader needs it to know how many to read.
  a.StoreUInt32(static_cast<std::uint32_t>(m_artikel.size()));
  for (const auto& e : m_artikel) StoreArtikel(a, *e);
}

bool V_EvaluationOutputDaten::LoadFromArchive(const V_Archive& archive) {
  V_ArchiveReader r(archive);
  std::uint8_t version = 0;
  // Version 0 is refused explicitly, besides what LoadHeader rejects for the tag and the highest
  // version.
  if (!r.LoadHeader(kTag, kArchiveVersion, version) || version < 1) return false;
  // Prices, sizes and articles are read into locals, so a return of false further down leaves the
  // object untouched.
  V_Currency preise[kPreisAnzahl];
  for (V_Currency& preis : preise) {
    std::int64_t units = 0;
    if (!r.LoadInt64(units)) return false;
    preis = V_Currency::FromUnits(units);
  }
  double mass1 = 0, mass2 = 0, flaeche = 0, flaechenSatz = 0, verhaeltnisSatz = 0, glasRabatt = 0, sprossenRabatt = 0;
  std::int32_t lieferzeit = 0, flaechenStufe = 0, verhaeltnisStufe = 0;
  std::uint32_t count = 0;
  // Same order as in StoreToArchive; || stops at the first failed read. The article count is read
  // last, with the smallest article size given to LoadCount, and 4096 articles are still accepted
  // while 4097 are not.
  if (!r.LoadDouble(mass1) || !r.LoadDouble(mass2) || !r.LoadDouble(flaeche) || !r.LoadInt32(lieferzeit) ||
      !r.LoadInt32(flaechenStufe) || !r.LoadDouble(flaechenSatz) || !r.LoadInt32(verhaeltnisStufe) ||
      !r.LoadDouble(verhaeltnisSatz) || !r.LoadDouble(glasRabatt) || !r.LoadDouble(sprossenRabatt) ||
      !r.LoadCount(count, kMinArtikelBytes) || count > kMaxArtikel) {
    return false;
  }
  std::vector<std::unique_ptr<V_EvaluationArtikel>> artikel;
  for (std::uint32_t i = 0; i < count; ++i) {
    auto e = LoadArtikel(r);
    if (!e) return false;
    artikel.push_back(std::move(e));
  }
  // Bytes left after the last article mean the data does not match the format, so the load fails
  // although every read succeeded.
  if (!r.AtEnd()) return false;
  // Every check lies behind this point; from here on the values are only taken over.
  for (int i = 0; i < kPreisAnzahl; ++i) m_preise[i] = preise[i];
  AbrechnungsMass1 = mass1;
  AbrechnungsMass2 = mass2;
  AbrechnungsFlaeche = flaeche;
  Lieferzeit = lieferzeit;
  FlaechenZuschlagStufe = flaechenStufe;
  FlaechenZuschlagSatz = flaechenSatz;
  VerhaeltnisZuschlagStufe = verhaeltnisStufe;
  VerhaeltnisZuschlagSatz = verhaeltnisSatz;
  GlasRabattSatz = glasRabatt;
  SprossenRabattSatz = sprossenRabatt;
  // The former articles move into the local vector and are freed when the function returns.
  m_artikel.swap(artikel);
  return true;
}

// Works on the caller's item and only adds to it. The container info is not used.
bool V_EvaluationOutputDaten::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* /*info*/) const {
  if (item == nullptr) return false;
  // Uses one index for key and amount, which relies on kPreise and m_preise sharing the enum's
  // order.
  for (int i = 0; i < kPreisAnzahl; ++i) item->AddValue(kPreise[i].key, X_Currency(m_preise[i]));
  item->AddValue(L"abrechnungsmass1", X_Double(AbrechnungsMass1));
  item->AddValue(L"abrechnungsmass2", X_Double(AbrechnungsMass2));
  item->AddValue(L"abrechnungsflaeche", X_Double(AbrechnungsFlaeche));
  item->AddValue(L"lieferzeit", X_Int32(Lieferzeit));
  item->AddValue(L"flaechenzuschlagstufe", X_Int32(FlaechenZuschlagStufe));
  item->AddValue(L"flaechenzuschlagsatz", X_Double(FlaechenZuschlagSatz));
  item->AddValue(L"verhaeltniszuschlagstufe", X_Int32(VerhaeltnisZuschlagStufe));
  item->AddValue(L"verhaeltniszuschlagsatz", X_Double(VerhaeltnisZuschlagSatz));
  item->AddValue(L"glasrabattsatz", X_Double(GlasRabattSatz));
  item->AddValue(L"sprossenrabattsatz", X_Double(SprossenRabattSatz));
  // The list is added even without articles, so the reply then holds an empty "artikelliste".
  // AddItem hands back the added object, which is filled in place through the cast pointer.
  auto* liste = static_cast<V_ExchangeItemSequence*>(item->AddItem(new V_ExchangeItemSequence(L"artikelliste")));
  for (const auto& e : m_artikel) {
    auto* a = static_cast<V_ExchangeItemClass*>(liste->AddItem(new V_ExchangeItemClass(L"artikel")));
    // The article key goes out under the name "kurzbezeichnung". The values from here on are the
    // same fifteen that StoreArtikel writes.
    a->AddValue(L"kurzbezeichnung", X_String(e->GetKey()));
    a->AddValue(L"bezeichnung", X_String(e->GetBezeichnung()));
    a->AddValue(L"ekpreis", X_Currency(e->GetPreis()));
    a->AddValue(L"artikelpreis", X_Currency(e->GetArtikelPreis()));
    a->AddValue(L"verschnittsatz", X_Double(e->Verschnittsatz));
    a->AddValue(L"mengeneinheit", X_Int32(e->Mengeneinheit));
    a->AddValue(L"keinpreis", X_Bool(e->KeinPreis));
    a->AddValue(L"laenge1", X_Double(e->Laenge1));
    a->AddValue(L"laenge2", X_Double(e->Laenge2));
    a->AddValue(L"aufteilen", X_Bool(e->Aufteilen));
    a->AddValue(L"ausrichtung", X_Int32(e->Ausrichtung));
    a->AddValue(L"anzahl", X_Int32(e->Anzahl));
    a->AddValue(L"dicke", X_Double(e->Dicke));
    a->AddValue(L"streifenbreite", X_Double(e->Streifenbreite));
    a->AddValue(L"flaeche", X_Double(e->Flaeche));
  }
  return true;
}
