// V_EvaluationKonstruktionsDaten::KonstruktionsDatenErmitteln: the resolution of everything the
// evaluation input names, step by step, with the data supplier's shared hold on each answer.
#include <algorithm>
#include <iterator>

#include "evaluation/VEvaluationKonstruktionsDaten.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasLieferant.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasPreisgruppe.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "supply/VGlasDataSupplier.h"

namespace {

// Which of the glass's three shape additions the shape model number adds: 1, 2, 3 or none (0).
int FormZuschlagNummer(int modell) {
  static constexpr int kErste[] = {10,  20,  30,  31,  32,  40,  41,  42,  50,  51,  52,
                                   60,  70,  90,  100, 101, 103, 110, 120, 130, 208, 210};
  static constexpr int kZweite[] = {80, 140, 150, 160, 170, 171, 172, 173, 180, 181, 190, 191, 200, 201};
  if (std::find(std::begin(kErste), std::end(kErste), modell) != std::end(kErste)) return 1;
  if (std::find(std::begin(kZweite), std::end(kZweite), modell) != std::end(kZweite)) return 2;
  return modell == 990 ? 3 : 0;
}

bool Fail(V_Error& error, const wchar_t* text) {
  error.AddTailDetailError(V_LStringW(L"KonstruktionsDatenErmitteln: ") + text, 0);
  return false;
}

}  // namespace

const V_GlasGrundPreisIds* V_EvaluationKonstruktionsDaten::GetVorlageGrundPreisIds() const {
  return dynamic_cast<const V_GlasGrundPreisIds*>(m_vorlage.get());
}

std::shared_ptr<V_GlasGlas> V_EvaluationKonstruktionsDaten::FindScheibenGlasShared(const V_ID& lieferant,
                                                                                  const V_LStringW& kurzBez) const {
  if (!m_input) return nullptr;
  const auto fits = [&](const std::shared_ptr<V_GlasGlas>& glas) {
    return glas != nullptr && glas->GetIDLieferant() == lieferant && glas->GetKurzBez().CompareNoCase(kurzBez) == 0;
  };
  for (int i = 0; i < m_input->Scheiben.Anzahl(); ++i) {
    const V_EvaluationScheibe* scheibe = m_input->Scheiben.GetElementByIdx(i);
    if (scheibe == nullptr) continue;
    if (fits(scheibe->Glas)) return scheibe->Glas;
    if (fits(scheibe->VorlageGlas)) return scheibe->VorlageGlas;
  }
  return nullptr;
}

bool V_EvaluationKonstruktionsDaten::KonstruktionsDatenErmitteln(V_GlasDataSupplier& ds, V_Error& error) {
  V_EvaluationInputDaten* in = m_input.get();
  if (in == nullptr) return Fail(error, L"no input!");

  // 1 to 3: supplier, settings, product.
  Lese(L"GetLieferantByKurzBez", in->GetLieferantenKey());
  const V_GlasLieferant* lieferant = ds.GetLieferantByKurzBez(in->GetLieferantenKey(), false);
  if (lieferant == nullptr) return Fail(error, L"Lieferant not found!");
  m_lieferantKid = lieferant->GetKid();
  m_einstellungen = ds.GetShared(ds.GetLieferantenEinstellungenByLieferant(m_lieferantKid, V_LStringW(), false));
  if (m_einstellungen == nullptr) return Fail(error, L"Lieferanteneinstellung not found!");
  Lese(L"GetGlasProduktByKurzBez", in->GetProduktKey());
  m_produkt = ds.GetShared(ds.GetGlasProduktByKurzBez(m_lieferantKid, in->GetProduktKey(), false));
  if (m_produkt == nullptr) return Fail(error, L"Glasprodukt not found!");
  m_lieferzeit = m_produkt->GetLieferzeit();

  // 4, 5: sandwich flags, template.
  if (m_produkt->IsSandwich()) {
    if (const auto* sandwich = dynamic_cast<const V_SandwichProdukt*>(m_produkt.get())) {
      m_sandwich = true;
      m_sandwichArt2 = sandwich->GetSandwichAuswertungsArt() == 2;
    }
  }
  if (m_produkt->IsVariante()) {
    const auto* variante = dynamic_cast<const V_GlasProduktVariante*>(m_produkt.get());
    if (variante != nullptr) m_vorlage = ds.GetShared(ds.GetProduktVorlage(variante->GetIDProduktVorlage(), false));
  } else if (dynamic_cast<const V_GlasGrundPreisIds*>(m_produkt.get()) != nullptr) {
    m_vorlage = m_produkt;  // a template product or a sandwich product
  }
  if (m_vorlage == nullptr) return Fail(error, L"ProduktVorlage not found!");

  // 6: base price determinations.
  if (const V_GlasGrundPreisIds* ids = GetVorlageGrundPreisIds(); ids != nullptr && ids->GetIDGrundPreisErmittlung().IsValid()) {
    m_grundPreis = ds.GetShared(ds.GetGrundPreisErmittlung(ids->GetIDGrundPreisErmittlung(), false));
    if (m_grundPreis == nullptr) return Fail(error, L"GrundpreisErmittlung not found!");
    if (ids->GetIDGrundPreisErmittlung_AM().IsValid()) {
      m_mittel = ds.GetShared(ds.GetGrundPreisErmittlung(ids->GetIDGrundPreisErmittlung_AM(), false));
      if (m_mittel == nullptr) return Fail(error, L"ArithmetischesMittel not found!");
    }
  }

  // 7: discount.
  if (m_produkt->GetIDRabattgruppe().IsValid()) {
    const V_GlasRabattgruppe* gruppe = ds.GetRabattgruppe(m_produkt->GetIDRabattgruppe(), false);
    if (gruppe == nullptr) return Fail(error, L"Rabattgruppe not found!");
    m_rabattSatz = gruppe->GetRabattSatz();
  }

  // 8: panes.
  const int formZuschlag = FormZuschlagNummer(in->ModellNummer);
  for (int i = 0; i < in->Scheiben.Anzahl(); ++i) {
    V_EvaluationScheibe* scheibe = in->Scheiben.GetElementByIdx(i);
    if (scheibe == nullptr) return Fail(error, L"Glas not found!");
    std::shared_ptr<V_GlasGlas> glas = FindScheibenGlasShared(m_lieferantKid, scheibe->GetKey());
    if (glas == nullptr) {
      Lese(L"GetGlasByKurzBez", scheibe->GetKey());
      glas = ds.GetShared(ds.GetGlasByKurzBez(m_lieferantKid, scheibe->GetKey(), false));
    }
    if (glas == nullptr) return Fail(error, L"Glas not found!");
    scheibe->Glas = glas;
    RaiseMaximum(glas->GetLieferzeit() + glas->GetFormZuschlag(formZuschlag));
    V_ID vorlageGlasId = V_KidFactory::GetKidKeinenEintrag();
    double vorlageDicke = 0.0;
    if (i < 4) {
      if (const V_GlasProduktScheibe* vs = m_vorlage->GetScheibe(i + 1)) {
        vorlageGlasId = vs->GetIDGlas();
        vorlageDicke = vs->GetDicke();
      }
    }
    std::shared_ptr<V_GlasGlas> vorlageGlas;
    if (glas->GetKid() == vorlageGlasId) {
      vorlageGlas = glas;
    } else {
      for (int k = 0; k < in->Scheiben.Anzahl() && vorlageGlas == nullptr; ++k) {
        const V_EvaluationScheibe* andere = in->Scheiben.GetElementByIdx(k);
        if (andere == nullptr) continue;
        if (andere->Glas != nullptr && andere->Glas->GetKid() == vorlageGlasId) {
          vorlageGlas = andere->Glas;
        } else if (andere->VorlageGlas != nullptr && andere->VorlageGlas->GetKid() == vorlageGlasId) {
          vorlageGlas = andere->VorlageGlas;
        }
      }
      if (vorlageGlas == nullptr) vorlageGlas = ds.GetShared(ds.GetGlas(vorlageGlasId, false));
    }
    if (vorlageGlas == nullptr) return Fail(error, L"ProduktVorlage-Glas not found!");
    scheibe->VorlageGlas = vorlageGlas;
    scheibe->VorlageDicke = vorlageDicke;
  }

  // 9: the components of a unit of more than one pane.
  if (in->Scheiben.Anzahl() > 1) {
    Lese(L"GetGasFuellungByKurzBez", in->GetGasFuellungKey());
    m_gas = ds.GetShared(ds.GetGasFuellungByKurzBez(m_lieferantKid, in->GetGasFuellungKey(), false));
    if (m_gas == nullptr) return Fail(error, L"GasF\u00fcllung not found!");
    RaiseMaximum(m_gas->GetLieferzeit());
    m_vorlageGas = m_vorlage->GetIDGasFuellung() == m_gas->GetKid()
                       ? m_gas
                       : ds.GetShared(ds.GetGasFuellung(m_vorlage->GetIDGasFuellung(), false));
    if (m_vorlageGas == nullptr) return Fail(error, L"ProduktVorlage-GasF\u00fcllung not found!");

    Lese(L"GetAbstandshalterByKurzBez", in->GetAbstandshalterKey());
    m_abstandshalter = ds.GetShared(ds.GetAbstandshalterByKurzBez(m_lieferantKid, in->GetAbstandshalterKey(), false));
    if (m_abstandshalter == nullptr) return Fail(error, L"Abstandshalter not found!");
    if (m_abstandshalter->GetSZRFarbeListe().GetElementByKey(in->GetAbstandshalterFarbeKey()) == nullptr) {
      return Fail(error, L"Abstandshalterfarbe not found!");
    }
    RaiseMaximum(m_abstandshalter->GetLieferzeit());
    if (m_vorlage->GetIDAbstandshalter() == m_abstandshalter->GetKid()) {
      m_vorlageAbstandshalter = m_abstandshalter;
    } else {
      m_vorlageAbstandshalter = ds.GetShared(ds.GetAbstandshalter(m_vorlage->GetIDAbstandshalter(), false));
      if (m_vorlageAbstandshalter == nullptr) return Fail(error, L"ProduktVorlage-Abstandshalter not found!");
      if (m_vorlageAbstandshalter->GetSZRFarbeListe().GetElementByKid(
              m_vorlageAbstandshalter->GetIDAbstHalterFarbBasis()) == nullptr) {
        return Fail(error, L"ProduktVorlage-Abstandshalterfarbe not found!");
      }
    }

    Lese(L"GetSekundaerDichtungByKurzBez", in->GetSekundaerDichtungKey());
    m_dichtung = ds.GetShared(ds.GetSekundaerDichtungByKurzBez(m_lieferantKid, in->GetSekundaerDichtungKey(), false));
    if (m_dichtung == nullptr) return Fail(error, L"Sekundaerdichtung not found!");
    if (m_dichtung->GetDichtungZuschlagListe().GetElementByKey(in->GetDichtungsartKey()) == nullptr) {
      return Fail(error, L"R\u00fcckenabdeckung not found!");
    }
    RaiseMaximum(m_dichtung->GetLieferzeit());
    if (m_vorlage->GetIDSekundaerDichtung() == m_dichtung->GetKid()) {
      m_vorlageDichtung = m_dichtung;
    } else {
      m_vorlageDichtung = ds.GetShared(ds.GetSekundaerDichtung(m_vorlage->GetIDSekundaerDichtung(), false));
      if (m_vorlageDichtung == nullptr) return Fail(error, L"ProduktVorlage-Sekundaerdichtung not found!");
      if (m_vorlageDichtung->GetDichtungZuschlagListe().GetElementByKid(
              m_vorlageDichtung->GetIDStandardDichtungZuschlag()) == nullptr) {
        return Fail(error, L"ProduktVorlage-R\u00fcckenabdeckung not found!");
      }
    }

    if (!in->GetGlasStufenVerbundKey().IsEmpty()) {
      Lese(L"GetGlasStufenVerbundByKurzBez", in->GetGlasStufenVerbundKey());
      m_stufenVerbund =
          ds.GetShared(ds.GetGlasStufenVerbundByKurzBez(m_lieferantKid, in->GetGlasStufenVerbundKey(), false));
      if (m_stufenVerbund == nullptr) return Fail(error, L"GlasStufenVerbund not found!");
      if (!in->GetRandEinfaerbungKey().IsEmpty()) {
        Lese(L"GetRandeinfaerbungenByKurzBez", in->GetRandEinfaerbungKey());
        m_randeinfaerbungen =
            ds.GetShared(ds.GetRandeinfaerbungenByKurzBez(m_lieferantKid, in->GetRandEinfaerbungKey(), false));
      }
      if (!in->GetKantenBearbeitungKey().IsEmpty()) {
        Lese(L"GetKantenbearbeitungenByKurzBez", in->GetKantenBearbeitungKey());
        m_kantenbearbeitungen =
            ds.GetShared(ds.GetKantenbearbeitungenByKurzBez(m_lieferantKid, in->GetKantenBearbeitungKey(), false));
      }
    }
  }

  // 10: glazing bars.
  for (int i = 0; i < in->Sprossen.Anzahl(); ++i) {
    V_EvaluationSprosse* sprosse = in->Sprossen.GetElementByIdx(i);
    if (sprosse == nullptr) return Fail(error, L"Sprosse not found!");
    Lese(L"GetInSprosseByKurzBez", sprosse->GetKey());
    sprosse->InSprosse = ds.GetShared(ds.GetInSprosseByKurzBez(m_lieferantKid, sprosse->GetKey(), false));
    if (sprosse->InSprosse == nullptr) return Fail(error, L"Sprosse not found!");
    RaiseMaximum(sprosse->InSprosse->GetLieferzeit());
  }

  // 11: stepped-glass surcharges; the form check takes the form number as given.
  if (m_stufenVerbund != nullptr && in->StufenGlas) {
    const int scheiben = static_cast<int>(m_produkt->GetProduktAufbauArt());
    for (int i = 0; i < in->Stufen.Anzahl(); ++i) {
      V_EvaluationStufe* stufe = in->Stufen.GetElementByIdx(i);
      if (stufe == nullptr) continue;
      const int s = stufe->StufenForm;
      const int form = s >= 2 && s <= 20 ? s : 1;
      const V_GlasStufenZuschlag* zuschlag = m_stufenVerbund->GetStufenZuschlagListe().GetElementByStufenform(form);
      if (zuschlag == nullptr) return Fail(error, L"GlasStufenZuschlag not found");
      if ((scheiben == 2 && s > 2) || (scheiben == 3 && (s < 3 || s > 8)) || (scheiben == 4 && s < 9)) {
        return Fail(error, L"GlasStufenForm is not valid");
      }
      // Held through the compound that owns it.
      stufe->StufenZuschlag =
          std::shared_ptr<V_GlasStufenZuschlag>(m_stufenVerbund, const_cast<V_GlasStufenZuschlag*>(zuschlag));
    }
  }
  return true;
}
