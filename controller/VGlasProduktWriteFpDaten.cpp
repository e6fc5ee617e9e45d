// The construction additions to "produkt": the glass colour of every pane, the size limits of the
// product as built, the follow-up flag, the weight, the sort code and the price and mode flags; and
// the item of one model surcharge.
//
// The panes of "glasfarben" (and with them the weight and the panes' share of the size limits) are
// those of the stored product; "massgrenzen" adds the working product's own limits after a follow-up
// product, else the stored product's.
#include <memory>

#include "controller/VGlasProduktDataControler.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasLieferant.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "supply/VGlasDataSupplier.h"

namespace {

// Rows 3 to 10 of the additions, the flags and the sort code from the product given.
void AddFpWerte(V_ExchangeItemClass* item, const V_GlasRequestProdukt& request, const V_GlasProdukt& produkt,
                double gewicht, const V_LStringW& sortKennung) {
  // The flags and the weight come in by value or reference and are only read here. Both writers of
  // the additions call this as their last step, because the weight and the sort code are members
  // that have their final value only once the panes and the product have been written.
  item->AddValue(L"fpdaten", X_Bool(request.IsFolgeProdukt()));
  item->AddValue(L"pdgewicht", X_Double(gewicht));
  // A sort code held by the controller wins over the product's own. With an empty member the
  // product's code is written, so the value is present in either case.
  item->AddValue(L"pdsortkennung", X_String(!sortKennung.IsEmpty() ? sortKennung : produkt.GetSortKennung()));
  item->AddValue(L"preisaufanfrage", X_Bool(produkt.IsPreisAufAnfrage()));
  item->AddValue(L"bmodus_glas", X_Bool(produkt.IsBModusGlas()));
  item->AddValue(L"bmodus_glasleiste", X_Bool(produkt.IsBModusGlasLeiste()));
  item->AddValue(L"bmodus_glasdichtung", X_Bool(produkt.IsBModusGlasDichtung()));
  item->AddValue(L"bmodus_fuellung", X_Bool(produkt.IsBModusFuellung()));
}

}  // namespace

// Writes the product description first and then the additions to the same item, stopping at the
// first part that fails. WriteProdukt describes the working product, while the flags added at the
// end come from the stored one, so the two can differ within one item.
bool V_GlasProduktDataControler::WriteFpDaten(const V_GlasLieferant* lieferant, V_ExchangeItemClass* item,
                                              V_Error& error) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* produkt = service != nullptr ? service->GetProdukt() : nullptr;
  // A missing product, supplier or item ends the call before anything is written and without an
  // entry in the error object.
  if (produkt == nullptr || lieferant == nullptr || item == nullptr) return false;
  if (!WriteProdukt(lieferant, item, error)) return false;
  if (!WriteGlasFarben(item, error)) return false;
  if (!WriteMassgrenzen(item, error)) return false;
  // m_produktGewicht is passed by value, so it has to be read after WriteGlasFarben. Calling this
  // earlier would write the weight from before the panes were handled.
  AddFpWerte(item, *m_request, *produkt, m_produktGewicht, m_sortKennung);
  return true;
}

// Collects one colour item per pane in a sequence and hands it to the item only when every pane
// succeeded. On a failure the unique_ptr deletes the partial sequence, so the item never gets an
// incomplete "glasfarben".
bool V_GlasProduktDataControler::WriteGlasFarben(V_ExchangeItemClass* item, V_Error& error) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* produkt = service != nullptr ? service->GetProdukt() : nullptr;
  if (produkt == nullptr || item == nullptr) return false;
  auto sequence = std::make_unique<V_ExchangeItemSequence>(L"glasfarben");
  const int aufbau = produkt->GetProduktAufbauArt();
  // Pane 1 is tried whatever the build type says; later panes follow only up to the build type and
  // never beyond kAnzahlScheiben. A build type of 0 or 1 gives pane 1 alone, a build type of 2
  // gives panes 1 and 2.
  for (int nummer = 1; nummer <= V_GlasProdukt::kAnzahlScheiben && (nummer == 1 || aufbau >= nummer); ++nummer) {
    if (!WriteGlasFarbe(produkt->GetScheibe(nummer), sequence.get(), error)) return false;
  }
  item->AddItem(sequence.release());
  return true;
}

// Writes the colour of one pane and then lets AddScheibeWerte take the pane into the product's
// totals. It works only for a request that reports a call from the construction; otherwise it
// returns false without an error entry, whereas a glass or colour that is not found adds its own
// error key.
bool V_GlasProduktDataControler::WriteGlasFarbe(const V_GlasProduktScheibe* scheibe, V_ExchangeItemSequence* sequence,
                                                V_Error& error) {
  if (m_request == nullptr || !m_request->IstAufrufAusKonstruktion() || scheibe == nullptr || sequence == nullptr) {
    return false;
  }
  // Without a supplier the glass stays null and the method ends below, which is why the colour
  // lookup can use m_supplier without testing it again.
  const V_GlasGlas* glas = m_supplier != nullptr ? m_supplier->GetGlas(scheibe->GetIDGlas(), false) : nullptr;
  if (glas == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_GLAS_NOT_FOUND", V_LStringW());
    return false;
  }
  const V_GlasGlasFarbe* farbe = m_supplier->GetGlasFarbe(glas->GetIDGlasFarbe(), false);
  if (farbe == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_GLASFARBE_NOT_FOUND", V_LStringW());
    return false;
  }
  // The item is created only after both lookups have succeeded, so no return lies between its
  // creation and its handover to the sequence.
  auto* item = new V_ExchangeItemClass(L"glasfarbe");
  item->AddValue(L"gfkey", X_String(farbe->GetKurzBez()));
  item->AddValue(L"gfbez", X_String(farbe->GetLangBez()));
  item->AddValue(L"gftransparent", X_Bool(glas->IsTransparent()));
  // Display colour, RAL code and sketch number are written only for glass that is not transparent.
  // A reader must expect these five values to be absent when "gftransparent" is true.
  if (!glas->IsTransparent()) {
    const V_RGBA_Value& anzeige = glas->GetAnzeigeFarbe();
    item->AddValue(L"gfrot", X_Int32(anzeige.R()));
    item->AddValue(L"gfgruen", X_Int32(anzeige.G()));
    item->AddValue(L"gfblau", X_Int32(anzeige.B()));
    item->AddValue(L"gfral", X_String(glas->GetRALFarbe()));
    item->AddValue(L"gfskizze", X_String(glas->GetSkizzenNr()));
  }
  sequence->AddItem(item);
  return AddScheibeWerte(scheibe, glas);
}

// Merges the chosen product's limits into the controller's and writes the merged result, not the
// product's own figures. Both callers run WriteGlasFarben first so that the panes' share is
// already included.
bool V_GlasProduktDataControler::WriteMassgrenzen(V_ExchangeItemClass* item, V_Error& /*error*/) {
  const V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* produkt = service != nullptr ? service->GetProdukt() : nullptr;
  const V_GlasProdukt* arbeit = service != nullptr ? service->GetArbeitsProdukt() : nullptr;
  // Both products are required, even though only one of them supplies the limits.
  if (produkt == nullptr || arbeit == nullptr || item == nullptr) return false;
  MergeMassgrenzen((m_request->IsFolgeProdukt() ? arbeit : produkt)->GetMassgrenzen());
  const V_GlasMassgrenzen& m = m_massgrenzen;
  auto* massgrenzen = new V_ExchangeItemClass(L"massgrenzen");
  massgrenzen->AddValue(L"mgcheck", X_Bool(m.IsAktiv()));
  massgrenzen->AddValue(L"maxflaeche", X_Double(m.GetMaxFlaeche()));
  massgrenzen->AddValue(L"minkonstmass_x", X_Double(m.GetMinBreite()));
  massgrenzen->AddValue(L"maxkonstmass_x", X_Double(m.GetMaxBreite()));
  massgrenzen->AddValue(L"minkonstmass_y", X_Double(m.GetMinHoehe()));
  massgrenzen->AddValue(L"maxkonstmass_y", X_Double(m.GetMaxHoehe()));
  massgrenzen->AddValue(L"maxseitenv", X_Double(m.GetSeitenVerhaeltnis1()));
  massgrenzen->AddValue(L"biskantenlaenge", X_Double(m.GetKantenLaenge()));
  massgrenzen->AddValue(L"maxseitenv_kante", X_Double(m.GetSeitenVerhaeltnis2()));
  item->AddItem(massgrenzen);
  return true;
}

// Prepares the request from the arguments and then writes the same parts as WriteFpDaten, the
// additions only for call mode "2". The request and its service product keep the values set here
// after the call.
bool V_GlasProduktDataControler::WriteFpDatenForRequest(const V_GlasProdukt* produkt,
                                                        const V_GlasProdukt* arbeitsProdukt,
                                                        const V_LStringW& aufrufModus,
                                                        const V_ID& abstandshalterFarbe, bool scheibenaufbauChanged,
                                                        bool randverbundChanged, const V_GlasLieferant* lieferant,
                                                        V_ExchangeItemClass* item, V_Error& error) {
  // The products must be set before the service product is fetched below, since that pointer comes
  // from the request.
  SetRequestProdukt(produkt, arbeitsProdukt);
  if (lieferant != nullptr) m_lieferantKurzBez = lieferant->GetKurzBez();
  if (produkt != nullptr) m_produktKurzBez = produkt->GetKurzBez();
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  if (service == nullptr) return false;
  // A valid spacer colour counts as a change of the edge seal even when randverbundChanged is
  // false. Without one the caller's flag is taken as it is.
  if (abstandshalterFarbe.IsValid()) {
    service->SetKidAbstandshalterFarbe(abstandshalterFarbe);
    m_request->SetRandverbundChanged(true);
  } else {
    m_request->SetRandverbundChanged(randverbundChanged);
  }
  m_request->SetScheibenaufbauChanged(scheibenaufbauChanged);
  // All request values have to be in place before WriteProdukt, which reads the change flags and
  // the chosen spacer colour from the request.
  m_request->SetAufrufModus(aufrufModus);
  if (!WriteProdukt(lieferant, item, error)) return false;
  // In any other mode the product description alone is a complete result, so this is success and
  // not a failure.
  if (aufrufModus.Compare(L"2") != 0) return true;
  if (!WriteGlasFarben(item, error) || !WriteMassgrenzen(item, error)) return false;
  // The flags follow the working product when the caller passed one, otherwise the stored product.
  // WriteFpDaten differs here, as it takes them from the stored product in both cases.
  const V_GlasProdukt* quelle = arbeitsProdukt != nullptr ? service->GetArbeitsProdukt() : service->GetProdukt();
  if (quelle == nullptr) return false;
  AddFpWerte(item, *m_request, *quelle, m_produktGewicht, m_sortKennung);
  return true;
}

bool V_GlasProduktDataControler::WriteModellZuschlag(V_ExchangeItemSequence* sequence,
                                                     const V_GlasModellZuschlag* zuschlag, V_Error& /*error*/) const {
  if (sequence == nullptr || zuschlag == nullptr) return false;
  // Form 0 means that no surcharge applies, so the three rates are written as 0.0 whatever the
  // object holds. A glass rate of 12.5 is written as 0.0 with form 0 and as 12.5 with form 3.
  const bool mitForm = zuschlag->GetForm() != 0;
  auto* item = new V_ExchangeItemClass(L"modellzuschlag");
  item->AddValue(L"form", X_Int32(zuschlag->GetForm()));
  item->AddValue(L"zuschlagsatz_glas", X_Double(mitForm ? zuschlag->GetGlasZuschlagSatz() : 0.0));
  item->AddValue(L"zuschlagsatz_sprossen", X_Double(mitForm ? zuschlag->GetSprossenZuschlagSatz() : 0.0));
  item->AddValue(L"zuschlagsatz_sandwich", X_Double(mitForm ? zuschlag->GetSandwichZuschlagSatz() : 0.0));
  sequence->AddItem(item);
  return true;
}
