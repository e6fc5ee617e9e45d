// The product's own exchange writer: the item its row reads back.
#include "panecore/VGlasExchangeSupport.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktElementListe.h"

namespace {

constexpr int kRowExchangeVersion = 4;

// An invalid kid goes out as a default X_Id, which keeps an unset reference apart from a real id.
X_Id KidValue(const V_ID& kid) { return kid.IsValid() ? X_Id(kid) : X_Id(); }

// The new item is a raw pointer: the callers below fill it and hand it to AddItem, and nothing
// here deletes it.
V_ExchangeItemClass* SubItem(const wchar_t* name) { return new V_ExchangeItemClass(name); }

}  // namespace

// Returns false when BeginWrite refuses the item, before any value is added here. Keys that belong
// to one kind of product are written for every product, with a default value where the object is
// not of that kind, so the key set does not vary.
bool V_GlasProdukt::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const {
  if (!panecore_exchange::BeginWrite(item, L"V_GlasProdukt", kRowExchangeVersion)) return false;
  V_ExchangeItemClass& out = *item;
  // Each cast gives null when this object is not of that kind; the tests near the end rely on
  // that.
  const auto* grundPreis = dynamic_cast<const V_GlasGrundPreisIds*>(this);
  const auto* variante = dynamic_cast<const V_GlasProduktVariante*>(this);
  const auto* sandwich = dynamic_cast<const V_SandwichProdukt*>(this);

  out.AddValue(L"kid", KidValue(m_kid));
  out.AddValue(L"classname", X_String(ClassName()));  // each kind's ClassName is its stored class name
  out.AddValue(L"id_lieferant", KidValue(m_idLieferant));
  out.AddValue(L"kurzbez", X_String(m_kurzBez));
  out.AddValue(L"langbez", X_String(m_langBez));
  out.AddValue(L"bezeichnungt", X_String(m_bezeichnungT));
  out.AddValue(L"aktiv", X_Bool(m_aktiv));
  out.AddValue(L"id_produktgruppe", KidValue(m_idProduktGruppe));
  out.AddValue(L"produktaufbauart", X_Int32(static_cast<std::int32_t>(m_produktAufbauArt)));
  out.AddValue(L"gesamtdicke", X_Double(m_gesamtDicke));
  out.AddValue(L"produktaufbau", X_String(m_produktAufbau));
  out.AddValue(L"sortkennung", X_String(m_sortKennung));
  out.AddValue(L"lieferzeit", X_Int32(m_lieferzeit));
  auto* eigenschaften = SubItem(L"eigenschaften");
  m_eigenschaften.ToExchangeItem(eigenschaften, info);
  out.AddItem(eigenschaften);
  auto* techWerte = SubItem(L"techwerte");
  m_technischeWerte.ToExchangeItem(techWerte, info);
  out.AddItem(techWerte);
  out.AddValue(L"id_drucktextaufbau", X_Id(m_idDruckTextaufbau));
  out.AddValue(L"id_abstandshalter", KidValue(m_idAbstandshalter));
  out.AddValue(L"id_sekundaerdichtung", KidValue(m_idSekundaerDichtung));
  out.AddValue(L"id_stufenverbund", KidValue(m_idStufenVerbund));
  out.AddValue(L"id_randeinfaerbung", KidValue(m_idRandeinfaerbung));
  out.AddValue(L"id_kantenbearbeitung", KidValue(m_idKantenbearbeitung));
  out.AddValue(L"id_rabattgruppe", KidValue(m_idRabattgruppe));
  out.AddValue(L"bestellcode", X_String(m_bestellcode));
  out.AddValue(L"id_folgeprodukt", KidValue(m_idFolgeProdukt));
  out.AddValue(L"preisaufanfrage", X_Bool(m_preisAufAnfrage));
  out.AddValue(L"pruefdokument", X_String(m_pruefDokument));
  out.AddValue(L"bearbeitung_gesperrt", X_Bool(m_bearbeitungGesperrt));
  out.AddValue(L"bmodusglas", X_Bool(m_bModusGlas));
  out.AddValue(L"bmodusfuellung", X_Bool(m_bModusFuellung));
  out.AddValue(L"bmodusglasleiste", X_Bool(m_bModusGlasLeiste));
  out.AddValue(L"bmodusglasdichtung", X_Bool(m_bModusGlasDichtung));
  out.AddValue(L"id_preisgruppe", KidValue(m_idPreisgruppe));

  V_GlasProduktElementListe elemente;
  // The separate pane and cavity arrays become one alternating list, pane 0 first. If pane 0 names
  // no glass the list stays empty, yet the glasproduktelemente item is still added.
  const V_GlasProduktScheibe& first = m_scheiben[0];
  if (first.GetIDGlas().IsValid()) {
    elemente.AddScheibe(first.GetIDGlas(), first.GetDicke(), first.IsGedreht());
    // The first cavity without a gas filling ends the build-up, and whatever later slots hold is
    // left out. With fillings in cavities 0 and 2 only, the list is pane 0, cavity 0, pane 1.
    for (int n = 0; n < kAnzahlSZR && m_szr[n].GetIDGasFuellung().IsValid(); ++n) {
      elemente.AddSZR(m_szr[n].GetIDGasFuellung(), m_szr[n].GetDicke());
      // Cavity n lies between panes n and n + 1, so m_scheiben needs at least kAnzahlSZR + 1
      // entries. This pane is added even if it names no glass.
      const V_GlasProduktScheibe& pane = m_scheiben[n + 1];
      elemente.AddScheibe(pane.GetIDGlas(), pane.GetDicke(), pane.IsGedreht());
    }
  }
  auto* aufbau = SubItem(L"glasproduktelemente");
  elemente.ToExchangeItem(aufbau, info);
  out.AddItem(aufbau);

  out.AddValue(L"id_grundpreisermittlung", grundPreis != nullptr ? KidValue(grundPreis->GetIDGrundPreisErmittlung()) : X_Id());
  out.AddValue(L"id_grundpreisermittlung_am",
               grundPreis != nullptr ? KidValue(grundPreis->GetIDGrundPreisErmittlung_AM()) : X_Id());
  out.AddValue(L"id_produktvorlage", variante != nullptr ? KidValue(variante->GetIDProduktVorlage()) : X_Id());
  // A product that is not a sandwich gets a default X_Int32 rather than 0, so it cannot be
  // mistaken for a sandwich whose value is 0.
  out.AddValue(L"sandwich_auswertungsart", sandwich != nullptr ? X_Int32(sandwich->GetSandwichAuswertungsArt()) : X_Int32());
  out.AddValue(L"sandwich_postextart", sandwich != nullptr ? X_Int32(sandwich->GetSandwichPosTextArt()) : X_Int32());
  // No archived content: null.
  X_Blob archiv;
  // The archive is filled before the blob is made from it; without content the key is still
  // written below.
  if (HasArchivInhalt()) {
    V_ArchiveRef archive(new V_Archive());
    StoreToArchive(*archive);
    archiv = X_Blob(archive);
  }
  out.AddValue(L"archiv", archiv);
  return true;
}
