// V_EvaluationKonstruktionsDaten: the one process-wide holder of the evaluation being computed: its
// input and every master-data object the input names (supplier settings, product and template, base
// price determinations, discount rate, components), resolved once by KonstruktionsDatenErmitteln
// through the data supplier, and the largest delivery time met.
//
// KonstruktionsDatenErmitteln works through its twelve steps in order (supplier, settings, product,
// sandwich flags, template, base price determinations, discount, panes, the components of a unit of
// more than one pane, glazing bars, step surcharges); the first failure adds its one message to the
// error and ends it, what was resolved before stays. It also writes into the input's elements: each
// pane its glass, template glass and template thickness, each glazing bar its inner glazing bar, each
// step its stepped-glass surcharge.
//
// The template is the product itself or, for a variant, its template product; a sandwich product is
// its own template (it carries the template's fields, the base price ids included), so the template
// is answered as a V_GlasProdukt and its base price ids through GetVorlageGrundPreisIds.
//
// Resolved objects are held by shared reference (the data supplier's own hold on its answers), so
// they stay valid while held, whatever reloads the workspace does; the accessors answer plain
// pointers into them. DeleteInputDaten (services 51 and 52, a changed table), a new SetInputDaten and
// the end of the workspace (service 15's steps) release the input and every resolved object.
#pragma once

#include <functional>
#include <memory>

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VEvaluationInputDaten.h"
#include "service/base/VOrvanSingleton.h"

class V_GlasAbstandshalter;
class V_GlasDataSupplier;
class V_GlasGasFuellung;
class V_GlasGlas;
class V_GlasGlasStufenVerbund;
class V_GlasGrundPreisErmittlung;
class V_GlasKantenbearbeitungen;
class V_GlasLieferantenEinstellungen;
class V_GlasProdukt;
class V_GlasGrundPreisIds;
class V_GlasRandeinfaerbungen;
class V_GlasSekundaerDichtung;
class IWorkSpace;

class V_EvaluationKonstruktionsDaten : public IObject, public V_OrvanSingleton<V_EvaluationKonstruktionsDaten> {
 public:
  ~V_EvaluationKonstruktionsDaten() override;
  V_LStringW ClassName() const override { return L"V_EvaluationKonstruktionsDaten"; }

  static void Release(bool released) { ReleaseInstance(released); }
  static void Report(V_Report& report) { GetSingletonReport(report); }

  // Takes ownership of input (the one held so far is deleted) and clears every resolved field but
  // the supplier id.
  void SetInputDaten(V_EvaluationInputDaten* input);
  // Deletes the input and releases every resolved object (also those held by the input's elements).
  void DeleteInputDaten();
  // Resolves everything the input names; true on success, else false after one message in error.
  bool KonstruktionsDatenErmitteln(V_GlasDataSupplier& supplier, V_Error& error);
  // The glass of the first pane element (its glass, else its template glass) of that supplier and
  // short name (without regard to case), or null.
  V_GlasGlas* FindScheibenGlas(const V_ID& lieferant, const V_LStringW& kurzBez) const {
    return FindScheibenGlasShared(lieferant, kurzBez).get();
  }
  // A seam of the evaluation's own: called with "<getter>:<key>" for every look-up by key the
  // resolution makes, before it makes it (null: none).
  void SetLeseProtokoll(std::function<void(const V_LStringW&)> protokoll) { m_protokoll = std::move(protokoll); }
  // Stores the delivery time when it is greater than the one held.
  void RaiseMaximum(const int& lieferzeit) {
    if (lieferzeit > m_lieferzeit) m_lieferzeit = lieferzeit;
  }

  V_EvaluationInputDaten* GetInputDaten() const { return m_input.get(); }
  bool IsSandwichProdukt() const { return m_sandwich; }
  bool IsSandwichAuswertungsart2() const { return m_sandwichArt2; }
  const V_ID& GetLieferantKid() const { return m_lieferantKid; }
  V_GlasLieferantenEinstellungen* GetLieferantenEinstellungen() const { return m_einstellungen.get(); }
  int GetLieferzeit() const { return m_lieferzeit; }
  V_GlasProdukt* GetProdukt() const { return m_produkt.get(); }
  V_GlasAbstandshalter* GetAbstandshalter() const { return m_abstandshalter.get(); }
  V_GlasSekundaerDichtung* GetSekundaerDichtung() const { return m_dichtung.get(); }
  V_GlasGasFuellung* GetGasFuellung() const { return m_gas.get(); }
  V_GlasRandeinfaerbungen* GetRandeinfaerbungen() const { return m_randeinfaerbungen.get(); }
  V_GlasGlasStufenVerbund* GetGlasStufenVerbund() const { return m_stufenVerbund.get(); }
  V_GlasKantenbearbeitungen* GetKantenbearbeitungen() const { return m_kantenbearbeitungen.get(); }
  double GetRabattSatz() const { return m_rabattSatz; }
  V_GlasProdukt* GetProduktVorlage() const { return m_vorlage.get(); }
  const V_GlasGrundPreisIds* GetVorlageGrundPreisIds() const;
  V_GlasGrundPreisErmittlung* GetGrundPreisErmittlung() const { return m_grundPreis.get(); }
  V_GlasGrundPreisErmittlung* GetArithmetischesMittel() const { return m_mittel.get(); }
  V_GlasAbstandshalter* GetVorlageAbstandshalter() const { return m_vorlageAbstandshalter.get(); }
  V_GlasSekundaerDichtung* GetVorlageSekundaerDichtung() const { return m_vorlageDichtung.get(); }
  V_GlasGasFuellung* GetVorlageGasFuellung() const { return m_vorlageGas.get(); }

  // Whole resolved objects, set by the resolution (and by hosts of the price steps that resolve
  // their own data).
  void SetLieferantenEinstellungen(std::shared_ptr<V_GlasLieferantenEinstellungen> v) { m_einstellungen = std::move(v); }
  void SetProdukt(std::shared_ptr<V_GlasProdukt> v) { m_produkt = std::move(v); }
  void SetProduktVorlage(std::shared_ptr<V_GlasProdukt> v) { m_vorlage = std::move(v); }
  void SetGrundPreisErmittlung(std::shared_ptr<V_GlasGrundPreisErmittlung> v) { m_grundPreis = std::move(v); }
  void SetArithmetischesMittel(std::shared_ptr<V_GlasGrundPreisErmittlung> v) { m_mittel = std::move(v); }
  void SetRabattSatz(double rate) { m_rabattSatz = rate; }
  void SetSandwich(bool sandwich, bool art2) {
    m_sandwich = sandwich;
    m_sandwichArt2 = art2;
  }
  // The resolved components and the template's, for hosts of the component surcharges.
  void SetAbstandshalter(std::shared_ptr<V_GlasAbstandshalter> v, std::shared_ptr<V_GlasAbstandshalter> vorlage) {
    m_abstandshalter = std::move(v);
    m_vorlageAbstandshalter = std::move(vorlage);
  }
  void SetGasFuellung(std::shared_ptr<V_GlasGasFuellung> v, std::shared_ptr<V_GlasGasFuellung> vorlage) {
    m_gas = std::move(v);
    m_vorlageGas = std::move(vorlage);
  }
  void SetSekundaerDichtung(std::shared_ptr<V_GlasSekundaerDichtung> v, std::shared_ptr<V_GlasSekundaerDichtung> vorlage) {
    m_dichtung = std::move(v);
    m_vorlageDichtung = std::move(vorlage);
  }
  void SetStufenKomponenten(std::shared_ptr<V_GlasGlasStufenVerbund> verbund,
                            std::shared_ptr<V_GlasRandeinfaerbungen> rand,
                            std::shared_ptr<V_GlasKantenbearbeitungen> kanten) {
    m_stufenVerbund = std::move(verbund);
    m_randeinfaerbungen = std::move(rand);
    m_kantenbearbeitungen = std::move(kanten);
  }

 private:
  friend class V_OrvanSingleton<V_EvaluationKonstruktionsDaten>;
  V_EvaluationKonstruktionsDaten();
  void ClearResolved();
  std::shared_ptr<V_GlasGlas> FindScheibenGlasShared(const V_ID& lieferant, const V_LStringW& kurzBez) const;
  void Lese(const wchar_t* getter, const V_LStringW& key) const {
    if (m_protokoll) m_protokoll(V_LStringW(getter) + L":" + key);
  }
  static void WorkspaceEnds(IWorkSpace* workspace);

  std::unique_ptr<V_EvaluationInputDaten> m_input;
  bool m_sandwich = false;
  bool m_sandwichArt2 = false;
  V_ID m_lieferantKid;
  std::shared_ptr<V_GlasLieferantenEinstellungen> m_einstellungen;
  int m_lieferzeit = 0;
  std::shared_ptr<V_GlasProdukt> m_produkt;
  std::shared_ptr<V_GlasAbstandshalter> m_abstandshalter;
  std::shared_ptr<V_GlasSekundaerDichtung> m_dichtung;
  std::shared_ptr<V_GlasGasFuellung> m_gas;
  std::shared_ptr<V_GlasRandeinfaerbungen> m_randeinfaerbungen;
  std::shared_ptr<V_GlasGlasStufenVerbund> m_stufenVerbund;
  std::shared_ptr<V_GlasKantenbearbeitungen> m_kantenbearbeitungen;
  double m_rabattSatz = 0.0;
  std::shared_ptr<V_GlasProdukt> m_vorlage;
  std::shared_ptr<V_GlasGrundPreisErmittlung> m_grundPreis;
  std::shared_ptr<V_GlasGrundPreisErmittlung> m_mittel;
  std::shared_ptr<V_GlasAbstandshalter> m_vorlageAbstandshalter;
  std::shared_ptr<V_GlasSekundaerDichtung> m_vorlageDichtung;
  std::shared_ptr<V_GlasGasFuellung> m_vorlageGas;
  std::function<void(const V_LStringW&)> m_protokoll;
};
