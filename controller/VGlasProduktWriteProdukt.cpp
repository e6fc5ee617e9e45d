// The product description "produkt" of the request's working product: the product head, the pane
// structure, the edge seal, the stepped glass, the technical values, the properties, the laminate
// build-up, the change record and the permission stamp, in that order. A failing part ends the
// writer with false; what was added stays in the item, which the caller then deletes.
#include <cmath>
#include <memory>

#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "controller/VGlasProduktDataControler.h"
#include "controller/VGlasProduktWriteSupport.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasLieferant.h"
#include "panecore/VGlasProduktRegel.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "panecore/VGlasSystemEinstellung.h"
#include "supply/VGlasDataSupplier.h"
#include "supply/VGlasResource.h"

namespace {

// Turns a null technical value into 0.0, so in the output an unset value cannot be told from a
// real zero.
double Wert(const X_Double& value) { return value.IsNull() ? 0.0 : value.ToDouble(); }

// A class that is null in the data counts as AT_WiderstandsKlasse_Keine, which lets the callers
// compare plain numbers.
int WiderstandsKlasse(const V_GlasProdukt& produkt) {
  const X_Int32& klasse = produkt.GetTechnischeWerte().GetDBWiderstandsKlasse();
  return klasse.IsNull() ? AT_WiderstandsKlasse_Keine : klasse.ToInt32();
}

// Null and 0 both mean that the property is absent; any other number, 1 as well as -1, means
// present.
bool Eigenschaft(const X_Int32& value) { return !value.IsNull() && value.ToInt32() != 0; }

// The first entry found: by the chosen kid, else by the chosen key (both only when the kid is
// valid), then by the standard kid, else by the standard key.
template <typename Liste>
auto FirstHit(const Liste& liste, const V_ID& kid, const V_LStringW& key, const V_ID& standardKid,
              const V_LStringW& standardKey) {
  // The type of hit is taken from the list's own lookup, which lets one template serve both the
  // spacer colours and the seal executions. decltype does not run the lookup. The result is null
  // when all attempts fail, and callers must test for that.
  decltype(liste.GetElementByKid(kid)) hit = nullptr;
  if (kid.IsValid()) {
    hit = liste.GetElementByKid(kid);
    if (hit == nullptr) hit = liste.GetElementByKey(key);
  }
  if (hit == nullptr) hit = liste.GetElementByKid(standardKid);
  if (hit == nullptr) hit = liste.GetElementByKey(standardKey);
  return hit;
}

// The PSI addition of the panes' thicknesses: 0.001 per whole millimetre of the outer pane above 4,
// 0.002 per whole millimetre of the inner pane above 4.
double PsiDickenZuschlag(const V_GlasProdukt& produkt) {
  // Outer 6.8 and inner 8.0 give trunc(6.8) - 4 = 2 and 8 - 4 = 4, so 2 * 0.001 + 4 * 0.002 =
  // 0.010. A pane of 4.9 truncates to 4 and adds nothing, and thinner panes never reduce the sum.
  // With build type 1 the same pane would count as outer and inner, but the caller comes here only
  // for other build types.
  double zuschlag = 0.0;
  const double p = std::trunc(produkt.GetScheibe(1)->GetDicke()) - 4.0;
  if (p > 0.0) zuschlag = p * 0.001;
  // The inner pane is the last of the build type; a build type beyond the panes has none.
  const V_GlasProduktScheibe* innen = produkt.GetScheibe(produkt.GetProduktAufbauArt());
  const double q = innen != nullptr ? std::trunc(innen->GetDicke()) - 4.0 : 0.0;
  if (q > 0.0) zuschlag += q * 0.002;
  return zuschlag;
}

}  // namespace

// Maps a class to the key of its resource text. The default branch also takes
// AT_WiderstandsKlasse_Keine and any number outside the listed classes, so a key is returned for
// every input.
V_LStringW V_GlasProduktDataControler::GetWiderstandsKlasseKey(const AT_WiderstandsKlasseDef& klasse) {
  switch (klasse) {
    case AT_WiderstandsKlasse_RC1_N:
      return L"WIDERSTANDSKLASSE_RC1_N";
    case AT_WiderstandsKlasse_RC2_N:
      return L"WIDERSTANDSKLASSE_RC2_N";
    case AT_WiderstandsKlasse_RC2_P4A:
      return L"WIDERSTANDSKLASSE_RC2_P4A";
    case AT_WiderstandsKlasse_RC3_P5A:
      return L"WIDERSTANDSKLASSE_RC3_P5A";
    case AT_WiderstandsKlasse_RC4_P6B:
      return L"WIDERSTANDSKLASSE_RC4_P6B";
    case AT_WiderstandsKlasse_RC5_P7B:
      return L"WIDERSTANDSKLASSE_RC5_P7B";
    case AT_WiderstandsKlasse_RC6_P8B:
      return L"WIDERSTANDSKLASSE_RC6_P8B";
    default:
      return L"KEINEINTRAG";
  }
}

// Fills the class texts for the first and second print language. Each text comes from the
// supplier's table if it has one, otherwise from the resources. Every path returns true; empty
// texts, not the return value, show that there is no class to name.
bool V_GlasProduktDataControler::GetWiderstandsKlasseTexte(const V_GlasProdukt* produkt, V_LStringW& text1,
                                                           V_LStringW& text2) const {
  // Both outputs are cleared first, so an early return never leaves a caller's old text standing.
  text1.Empty();
  text2.Empty();
  if (produkt == nullptr || m_request == nullptr) return true;
  const int klasse = WiderstandsKlasse(*produkt);
  if (klasse == AT_WiderstandsKlasse_Keine) return true;
  const V_LStringW& sprache1 = m_request->GetDrucktextSprache1();
  const V_LStringW& sprache2 = m_request->GetDrucktextSprache2();
  // A second text is made only when a second language is set and differs from the first. Otherwise
  // text2 stays empty on purpose and must not trigger the fallback below.
  const bool zweite = !sprache2.IsEmpty() && IsStringDifferent(sprache1, sprache2);
  const V_GlasTextWiderstandsklasse* texte = m_supplier != nullptr ? m_supplier->GetTextWiderstandsklasse(false) : nullptr;
  if (const V_GlasTextMap* map = texte != nullptr ? texte->GetTexte(klasse) : nullptr) {
    map->Lookup(sprache1, text1);
    if (zweite) map->Lookup(sprache2, text2);
  }
  // The fallback works per text: if the table has the first language but not the second, text1 is
  // kept and only text2 is filled. The resource text is fetched once without a language argument,
  // so when both are missing they receive the same wording.
  if (text1.IsEmpty() || (zweite && text2.IsEmpty())) {
    const V_LStringW meldung =
        V_GlasResource::Instance()->GetText(GetWiderstandsKlasseKey(static_cast<AT_WiderstandsKlasseDef>(klasse)));
    if (text1.IsEmpty()) text1 = meldung;
    if (zweite && text2.IsEmpty()) text2 = meldung;
  }
  return true;
}

// Writes from the working product and also needs the supplier record, the target item and the
// check-up controller. Sub-items whose construction can be cut short by a return are held in a
// unique_ptr until they are complete, so a failure leaves no half-built sub-item behind.
bool V_GlasProduktDataControler::WriteProdukt(const V_GlasLieferant* lieferant, V_ExchangeItemClass* item,
                                              V_Error& error) {
  V_GlasServiceProdukt* service = m_request != nullptr ? m_request->GetServiceProdukt() : nullptr;
  const V_GlasProdukt* produkt = service != nullptr ? service->GetArbeitsProdukt() : nullptr;
  // A product that is not null implies a service product and a request that are not null, so the
  // code below uses both without further tests.
  if (produkt == nullptr || lieferant == nullptr || item == nullptr || m_checkUp == nullptr) return false;
  const V_GlasRequestProdukt& request = *m_request;
  const int aufbau = produkt->GetProduktAufbauArt();
  // The cast is tried only for products that call themselves a sandwich and may still yield null.
  // The two flags that depend on it then become false.
  const auto* sandwich = produkt->IsSandwich() ? dynamic_cast<const V_SandwichProdukt*>(produkt) : nullptr;

  // The head.
  item->AddValue(L"likey", X_String(lieferant->GetKurzBez()));
  item->AddValue(L"pdkey", X_String(produkt->GetKurzBez()));
  item->AddValue(L"pdbez", X_String(produkt->GetLangBez()));
  item->AddValue(L"istsandwich", X_Bool(produkt->IsSandwich()));
  item->AddValue(L"writeartikel", X_Bool(sandwich != nullptr && sandwich->GetSandwichAuswertungsArt() == 2));
  item->AddValue(L"sandwichtext", X_Bool(sandwich != nullptr && sandwich->GetSandwichPosTextArt() == 10));
  item->AddValue(L"pdgesperrt", X_Bool(produkt->IsBearbeitungGesperrt()));
  item->AddValue(L"pddoku", X_String(produkt->GetPruefDokument()));
  AddDruckTextPaar(item, L"pdtext", L"pdtext2", produkt->GetDruckTexte());
  const V_Kid_Array& regeln = produkt->GetProduktRegeln();
  // Only the first rule of the product is looked at. "awregeln" is true when that rule can be
  // loaded and its validator list has entries; an empty rule list, an invalid id or a missing
  // supplier all give false.
  const V_GlasProduktRegel* regel = !regeln.IsEmpty() && regeln.GetAt(0).IsValid() && m_supplier != nullptr
                                        ? m_supplier->GetProduktRegel(regeln.GetAt(0), false)
                                        : nullptr;
  item->AddValue(L"awregeln", X_Bool(regel != nullptr && !regel->GetValidatorListe().IsEmpty()));
  if (!WritePreisgruppe(m_supplier, produkt->GetIDPreisgruppe(), item, L"pdpgruppe", error)) return false;
  // This is the same condition that GetWiderstandsKlasseTexte applies to its second text. The two
  // have to stay in step, or "tecw_ws_bez2" would be written empty or left out although a text
  // exists.
  const bool zweiteSprache =
      !request.GetDrucktextSprache2().IsEmpty() &&
      IsStringDifferent(request.GetDrucktextSprache1(), request.GetDrucktextSprache2());
  if (request.IsErfassungsText()) {
    // The entry texts of the product's print-text layout; a text that cannot be built is left out.
    V_LStringW sprache = request.GetDrucktextSprache1();
    V_LStringW text;
    if (m_checkUp->BuildErfassungsText(sprache, text, error)) item->AddValue(L"pderftext", X_String(text));
    if (zweiteSprache) {
      sprache = request.GetDrucktextSprache2();
      // Cleared so that the text of the first language cannot carry over into the second.
      text.Empty();
      if (m_checkUp->BuildErfassungsText(sprache, text, error)) item->AddValue(L"pderftext2", X_String(text));
    }
  }
  item->AddValue(L"pddicke", X_Double(produkt->GetGesamtDicke()));
  item->AddValue(L"sch_changed", X_Bool(request.IsScheibenaufbauChanged()));
  // The change flag stands directly before the part it refers to, and "rv_changed" precedes the
  // edge seal in the same way. The edge seal flag is written for a single pane too, although no
  // "randverbund" follows it then.
  if (!WriteScheibenaufbau(item, error)) return false;
  item->AddValue(L"rv_changed", X_Bool(request.IsRandverbundChanged()));

  // Build type 1 has no edge seal. The stepped glass is nested in this branch, so it is left out
  // as well, even if the request has one.
  if (aufbau != 1) {
    // The edge seal.
    const V_GlasAbstandshalter* abstandshalter =
        m_supplier != nullptr ? m_supplier->GetAbstandshalter(produkt->GetIDAbstandshalter(), false) : nullptr;
    // A missing supplier ends here too, with the same error key as a missing spacer. From this
    // point to the end of the branch m_supplier is known to be set.
    if (abstandshalter == nullptr) {
      error.AddTailErrKey(L"GLAS_ERR_ABSTHALTER_NOT_FOUND", V_LStringW());
      return false;
    }
    // Several returns follow before the item is complete, so the unique_ptr owns it until
    // release() hands it over. rv is only a shorthand for filling it.
    auto randverbund = std::make_unique<V_ExchangeItemClass>(L"randverbund");
    V_ExchangeItemClass* rv = randverbund.get();
    rv->AddValue(L"ahkey", X_String(abstandshalter->GetKurzBez()));
    rv->AddValue(L"ahbez", X_String(abstandshalter->GetLangBez()));
    AddDruckTextPaar(rv, L"ahtext", L"ahtext2", abstandshalter->GetDruckTexte());
    rv->AddValue(L"ahbauhoehe", X_Double(abstandshalter->GetHoehe()));
    // The colour chosen in the service product goes first, for instance the one set by
    // WriteFpDatenForRequest, and the spacer's standard colour is the fallback.
    const V_GlasSZRFarbe* farbe =
        FirstHit(abstandshalter->GetSZRFarbeListe(), service->GetKidAbstandshalterFarbe(),
                 service->GetAbstandshalterFarbe_Key(), abstandshalter->GetIDAbstHalterFarbBasis(),
                 abstandshalter->GetKeyAbstHalterStandardFarbe());
    // A colour that is not found is no error; its values and the price group "ahpgruppe" are just
    // absent. A base colour that is not found leaves out "sys_afkey" alone.
    if (farbe != nullptr) {
      if (const V_GlasProfilFarbe* basis = m_supplier->GetProfilFarbe(farbe->GetIDAbstHalterFarbBasis(), false)) {
        rv->AddValue(L"sys_afkey", X_String(basis->GetKurzBez()));
      }
      rv->AddValue(L"afkey", X_String(farbe->GetFarbText()));
      rv->AddValue(L"afbez", X_String(farbe->GetBezeichnung()));
      AddDruckTextPaar(rv, L"aftext", L"aftext2", farbe->GetTexte());
      if (!WritePreisgruppe(m_supplier, farbe->GetIDPreisgruppe(), rv, L"ahpgruppe", error)) return false;
    }
    const V_GlasSekundaerDichtung* dichtung = m_supplier->GetSekundaerDichtung(produkt->GetIDSekundaerDichtung(), false);
    // Unlike the colour, the secondary seal is mandatory, so its absence fails the whole product.
    if (dichtung == nullptr) {
      error.AddTailErrKey(L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND", V_LStringW());
      return false;
    }
    rv->AddValue(L"sdkey", X_String(dichtung->GetKurzBez()));
    rv->AddValue(L"sdbez", X_String(dichtung->GetLangBez()));
    AddDruckTextPaar(rv, L"sdtext", L"sdtext2", dichtung->GetDruckTexte());
    if (!WritePreisgruppe(m_supplier, dichtung->GetIDPreisgruppe(), rv, L"sdpgruppe", error)) return false;
    // The execution of the seal is chosen by the same order of fallbacks as the spacer colour and
    // may also be missing without an error.
    const V_GlasDichtungZuschlag* ausfuehrung =
        FirstHit(dichtung->GetDichtungZuschlagListe(), service->GetKidDichtungsAusfuehrung(),
                 service->GetDichtungsAusfuehrung_Key(), dichtung->GetIDStandardDichtungZuschlag(),
                 dichtung->GetKeyStandardDichtungZuschlag());
    if (ausfuehrung != nullptr) {
      rv->AddValue(L"dakey", X_String(ausfuehrung->GetKeyDichtungsAusf()));
      rv->AddValue(L"dabez", X_String(ausfuehrung->GetBezDichtungsAusf()));
      rv->AddValue(L"damass", X_Double(ausfuehrung->GetMass()));
    }
    rv->AddValue(L"druckausgleich", X_Bool(service->IsDruckausgleich()));
    // The edge cover is the spacer height plus the measure of the seal execution. A height of 6.5
    // and a measure of 4.0 give 10.5; without an execution the height alone, 6.5, is written.
    rv->AddValue(L"randeinstand",
                 X_Double(abstandshalter->GetHoehe() + (ausfuehrung != nullptr ? ausfuehrung->GetMass() : 0.0)));
    item->AddItem(randverbund.release());

    // The "stufenglas" item is added whenever the request has stepped glass, even if none of its
    // three optional parts is found. An id that is invalid or cannot be resolved only leaves out
    // the values of its own part.
    if (request.HasStufenglas()) {
      // The stepped glass.
      item->AddValue(L"stg_changed", X_Bool(request.IsStufenglasChanged()));
      auto stufenglas = std::make_unique<V_ExchangeItemClass>(L"stufenglas");
      V_ExchangeItemClass* sg = stufenglas.get();
      const V_GlasGlasStufenVerbund* verbund =
          produkt->GetIDStufenVerbund().IsValid() ? m_supplier->GetGlasStufenVerbund(produkt->GetIDStufenVerbund(), false)
                                                  : nullptr;
      if (verbund != nullptr) {
        sg->AddValue(L"gsvkey", X_String(verbund->GetKurzBez()));
        sg->AddValue(L"gsvbez", X_String(verbund->GetLangBez()));
        const int form = request.GetGlasStufenForm();
        // Forms 2 to 20 are looked up as they are, while 1 and anything above 20 use the entry for
        // form 1. Form 7 finds entry 7 and form 25 finds entry 1; 0 or a negative form finds none,
        // and no "glasstufe" is written.
        const V_GlasStufenZuschlag* stufe =
            form > 0 ? verbund->GetStufenZuschlagListe().GetElementByStufenform(form >= 2 && form <= 20 ? form : 1)
                     : nullptr;
        if (stufe != nullptr) {
          auto* glasstufe = new V_ExchangeItemClass(L"glasstufe");
          glasstufe->AddValue(L"glasstufe_form", X_Int32(stufe->GetStufenform()));
          glasstufe->AddValue(L"glasstufe_bez", X_String(stufe->GetBezeichnung()));
          // These texts use the same names as those of the edge colouring below. They do not
          // collide because they lie in the nested "glasstufe" item and the others directly in
          // "stufenglas".
          AddDruckTextPaar(glasstufe, L"reftext", L"reftext2", stufe->GetTexte());
          glasstufe->AddValue(L"stufebreite1", X_Double(stufe->GetStufenBreite(1)));
          glasstufe->AddValue(L"stufebreite2", X_Double(stufe->GetStufenBreite(2)));
          glasstufe->AddValue(L"stufebreite3", X_Double(stufe->GetStufenBreite(3)));
          sg->AddItem(glasstufe);
        }
      }
      const V_GlasRandeinfaerbungen* rand = produkt->GetIDRandeinfaerbung().IsValid()
                                                ? m_supplier->GetRandeinfaerbungen(produkt->GetIDRandeinfaerbung(), false)
                                                : nullptr;
      if (rand != nullptr) {
        sg->AddValue(L"refkey", X_String(rand->GetKurzBez()));
        sg->AddValue(L"refbez", X_String(rand->GetLangBez()));
        AddDruckTextPaar(sg, L"reftext", L"reftext2", rand->GetDruckTexte());
        sg->AddValue(L"refmass", X_Double(rand->GetZugabemass()));
      }
      const V_GlasKantenbearbeitungen* kante =
          produkt->GetIDKantenbearbeitung().IsValid()
              ? m_supplier->GetKantenbearbeitungen(produkt->GetIDKantenbearbeitung(), false)
              : nullptr;
      if (kante != nullptr) {
        sg->AddValue(L"kabkey", X_String(kante->GetKurzBez()));
        sg->AddValue(L"kabbez", X_String(kante->GetLangBez()));
        AddDruckTextPaar(sg, L"kabtext", L"kabtext2", kante->GetDruckTexte());
      }
      item->AddItem(stufenglas.release());
    }
  }
  item->AddValue(L"tw_outofdate", X_Bool(request.IsTechWerteOutOfDate()));

  // The technical values.
  const V_GlasTechnischeWerte& tw = produkt->GetTechnischeWerte();
  V_LStringW wsText1;
  V_LStringW wsText2;
  // The return value is not needed, since the texts are empty when there is no class and are
  // written that way.
  GetWiderstandsKlasseTexte(produkt, wsText1, wsText2);
  auto technischeWerte = std::make_unique<V_ExchangeItemClass>(L"technischewerte");
  V_ExchangeItemClass* tew = technischeWerte.get();
  // A sandwich product writes its psi value (kept where a glass product keeps its RL value) in place of
  // the five optical values, and no psi values by material.
  tew->AddValue(L"tecw_ug", X_Double(Wert(tw.GetDBTech_UG_Wert())));
  if (produkt->IsSandwich()) {
    tew->AddValue(L"tecw_psi", X_Double(Wert(tw.GetPSIWert())));
  } else {
    tew->AddValue(L"tecw_g", X_Double(Wert(tw.GetDBTech_G_Wert())));
    tew->AddValue(L"tecw_sc", X_Double(Wert(tw.GetDBTech_SC_Wert())));
    tew->AddValue(L"tecw_tl", X_Double(Wert(tw.GetDBTech_TL_Wert())));
    tew->AddValue(L"tecw_rl", X_Double(Wert(tw.GetDBTech_RL_Wert())));
    tew->AddValue(L"tecw_ra", X_Double(Wert(tw.GetDBTech_RA_Wert())));
  }
  tew->AddValue(L"tecw_rw", X_Double(Wert(tw.GetDBTech_RW_Wert())));
  tew->AddValue(L"tecw_ws", X_Int32(WiderstandsKlasse(*produkt)));
  tew->AddValue(L"tecw_ws_bez", X_String(wsText1));
  if (zweiteSprache) tew->AddValue(L"tecw_ws_bez2", X_String(wsText2));
  if (!produkt->IsSandwich()) {
    // The spacer is fetched again because the pointer from the edge seal part is limited to that
    // block. For build type 1 it stays null, so a single pane gets no psi values.
    const V_GlasAbstandshalter* abstandshalter =
        aufbau != 1 && m_supplier != nullptr ? m_supplier->GetAbstandshalter(produkt->GetIDAbstandshalter(), false)
                                             : nullptr;
    if (abstandshalter != nullptr && !abstandshalter->GetPSIWertListe().IsEmpty()) {
      const V_GlasPSIWertListe& psi = abstandshalter->GetPSIWertListe();
      const double zuschlag = PsiDickenZuschlag(*produkt);
      // Looks up the psi value for a material and the current build type and adds the thickness
      // surcharge, so 0.036 with a surcharge of 0.010 is written as 0.046. A combination missing
      // from the list writes nothing, so the key is absent and not 0.
      const auto psiWert = [&](const wchar_t* key, int material) {
        const V_GlasPSIWert* wert = psi.GetElementByMuster(static_cast<AT_MaterialArtDef>(material),
                                                           static_cast<AT_ProduktAufbauArtDef>(aufbau));
        if (wert != nullptr) tew->AddValue(key, X_Double(wert->GetPSIWert() + zuschlag));
      };
      // "tecw_psi" is the value for the material of the request, brought to a list code by
      // NormalizeArtCode. Material 1 gets no such value.
      if (request.GetMaterialArt() != 1) psiWert(L"tecw_psi", NormalizeArtCode(request.GetMaterialArt()));
      // The four values by material are written whatever the request's material is. If that
      // material normalises to 3, "tecw_psi" and "tecw_psi_holz" carry the same number.
      psiWert(L"tecw_psi_alu", 2);
      psiWert(L"tecw_psi_holz", 3);
      psiWert(L"tecw_psi_hoal", 4);
      psiWert(L"tecw_psi_kunst", 5);
    }
  }
  item->AddItem(technischeWerte.release());

  // The properties.
  const V_GlasProduktEigenschaften& e = produkt->GetEigenschaften();
  // A plain pointer is enough here, as no return lies between creating the item and adding it.
  auto* eigenschaften = new V_ExchangeItemClass(L"eigenschaften");
  eigenschaften->AddValue(L"waerme", X_Bool(Eigenschaft(e.GetDBWaermeschutz())));
  eigenschaften->AddValue(L"sonne", X_Bool(Eigenschaft(e.GetDBSonnenschutz())));
  eigenschaften->AddValue(L"srein", X_Bool(Eigenschaft(e.GetDBSelbstreinigend())));
  eigenschaften->AddValue(L"entsp", X_Bool(Eigenschaft(e.GetDBEntspiegelt())));
  eigenschaften->AddValue(L"versp", X_Bool(Eigenschaft(e.GetDBVerspiegelt())));
  eigenschaften->AddValue(L"schall", X_Bool(Eigenschaft(e.GetDBSchallschutz())));
  eigenschaften->AddValue(L"wurf", X_Bool(Eigenschaft(e.GetDBDurchwurfhemmend())));
  eigenschaften->AddValue(L"bruch", X_Bool(Eigenschaft(e.GetDBDurchbruchhemmend())));
  eigenschaften->AddValue(L"uekopf", X_Bool(Eigenschaft(e.GetDBUeberkopfAusstattung())));
  eigenschaften->AddValue(L"stufen", X_Bool(Eigenschaft(e.GetDBStufenglasZulassung())));
  item->AddItem(eigenschaften);

  if (!WriteVerbundAufbau(item, error)) return false;

  // The change record, determined again for what is written now.
  V_GlasProduktChanges changes;
  // The record starts from an empty local object, so nothing from an earlier determination gets
  // into this item.
  DetermineProduktChanges(&changes, error);
  changes.ToExchangeItem(item, request.HasStufenglas());

  // The stamp comes after every part that can end the writer, so an item from a failed call never
  // carries it.
  item->AddValue(L"permitted_by", X_String(request.GetPermittedBy()));
  item->AddValue(L"permitted_at", X_String(request.GetPermittedAt()));
  return true;
}
