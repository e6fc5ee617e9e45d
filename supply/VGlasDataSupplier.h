// V_GlasDataSupplier: how controllers and evaluation read master data. Each getter reads one stored
// business object (one row of a GLAS_* table) by its key through the workspace and answers the row's
// PaneCore data object, or null.
//
// A getter takes the workspace's cached row (Find) and the row's data object as it is, unless the
// caller forces a reload or the reload agent says the class's table has changed; then it reads the
// row again (FindAndReload) and has the row rebuild its data object. All getters are instances of
// one template, Get: make a probe of the class, fill its key fields, decide the read, find, check the
// row's class, take its data object, check the data object's class (the kind getters), answer.
//
// Ownership: answers belong to their rows, and callers never delete them. The supplier also keeps a
// shared reference to every data object it answered, for its own life (one service call), so that
// an answer stays valid when a later read of the same row rebuilds the row's object. The one
// exception is GetGlasUserZeitFilterListe: its list is new and the caller's.
//
// Failures: no workspace, no matching row, a row or data object of another class, an invalid kid or
// supplier id: null. Any exception inside a getter answers null and is not reported; the caller
// reports its own keys.
//
// kGlasSupplierGetters (VGlasSupplierCatalogue.h) lists every getter with its class number, key
// kind, probe columns and answer.
#pragma once

#include <array>
#include <memory>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "dbl/IWorkSpace.h"
#include "fnd/IObject.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasBeschichtung.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasGasFuellung.h"
#include "panecore/VGlasGlas.h"
#include "panecore/VGlasGlasStufenVerbund.h"
#include "panecore/VGlasGrundPreisErmittlung.h"
#include "panecore/VGlasInSprosse.h"
#include "panecore/VGlasKantenbearbeitungen.h"
#include "panecore/VGlasKomponentenBasis.h"
#include "panecore/VGlasLieferant.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "panecore/VGlasMapping.h"
#include "panecore/VGlasPreisgruppe.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktRegel.h"
#include "panecore/VGlasSekundaerDichtung.h"
#include "panecore/VGlasStandardProdukt.h"
#include "panecore/VGlasSystemEinstellung.h"
#include "panecore/VGlasUserZeitTabelle.h"
#include "panecore/VGlasVerbundstoff.h"

class IWorkSpace;
class V_GlasBO_GlasUserZeitFilterListe;

class V_GlasDataSupplier : public IObject {
 public:
  explicit V_GlasDataSupplier(IWorkSpace* workspace);
  ~V_GlasDataSupplier() override;
  V_GlasDataSupplier(const V_GlasDataSupplier&) = delete;
  V_GlasDataSupplier& operator=(const V_GlasDataSupplier&) = delete;
  V_LStringW ClassName() const override { return L"V_GlasDataSupplier"; }

  IWorkSpace* GetWorkSpace() const { return m_workspace; }

  // Spacer (14).
  V_GlasAbstandshalter* GetAbstandshalter(const V_ID& kid, bool reload);
  V_GlasAbstandshalter* GetAbstandshalterByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez, bool reload);
  V_GlasAbstandshalter* GetAbstandshalterByIds(const V_ID& lieferant, const V_ID& basis, bool reload);

  // Coating (7).
  V_GlasBeschichtung* GetBeschichtung(const V_ID& kid, bool reload);
  V_GlasBeschichtung* GetBeschichtungByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez, bool reload);

  // Component bases (8): each getter answers only a base of its kind.
  V_GlasDichtungAusfBasis* GetDichtungAusfBasis(const V_ID& kid, bool reload);
  V_GlasDichtungAusfBasis* GetDichtungAusfBasisByKurzBez(const V_LStringW& kurzBez, bool reload);
  V_GlasGasartBasis* GetGasartBasis(const V_ID& kid, bool reload);
  V_GlasOrnamentBasis* GetOrnamentBasis(const V_ID& kid, bool reload);
  V_GlasDichtungBasis* GetDichtungBasis(const V_ID& kid, bool reload);
  V_GlasDichtungBasis* GetDichtungBasis2(const V_ID& kid, bool reload);  // the same getter
  V_GlasDichtungBasis* GetDichtungBasisByKurzBez(const V_LStringW& kurzBez, bool reload);
  V_GlasSprossenBasis* GetSprossenBasis(const V_ID& kid, bool reload);
  V_GlasSprossenBasis* GetSprossenBasisByKurzBez(const V_LStringW& kurzBez, bool reload);
  V_GlasSprossenParamBasis* GetSprossenParamBasis(const V_ID& kid, bool reload);
  V_GlasSprossenParamBasis* GetSprossenParamBasisByKurzBez(const V_LStringW& kurzBez, bool reload);
  V_GlasAbstandshalterBasis* GetAbstandshalterBasis(const V_ID& kid, bool reload);
  V_GlasAbstandshalterBasis* GetAbstandshalterBasisByKurzBez(const V_LStringW& kurzBez, bool reload);

  // Colour bases (3).
  V_GlasGlasFarbe* GetGlasFarbe(const V_ID& kid, bool reload);
  V_GlasProfilFarbe* GetProfilFarbe(const V_ID& kid, bool reload);
  V_GlasProfilFarbe* GetProfilFarbeByKurzBez(const V_LStringW& kurzBez, bool reload);

  // Print-text layout (30): by kid when it is valid; otherwise the standard layout (GDT_SYSTEM) 6
  // when the flag is set, else the standard-text number when it is 1 to 4, else 5, and when there
  // is no such layout, the standard layout 6 (flag set) or 5.
  V_GlasDruckTextaufbau* GetDruckTextaufbau(const V_ID& kid, int standardText, const bool& flag, bool reload);

  // Gas filling (9).
  V_GlasGasFuellung* GetGasFuellung(const V_ID& kid, bool reload);
  V_GlasGasFuellung* GetGasFuellungByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez, bool reload);

  // Glass product (20).
  V_GlasProdukt* GetGlasProdukt(const V_ID& kid, bool reload);
  V_GlasProdukt* GetGlasProduktByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez, bool reload);
  // The stored product of the same identity and build-up as the given one.
  V_GlasProdukt* GetGlasProduktByAufbau(const V_GlasProdukt* product, bool reload);
  // The same getter under the name the evaluation uses.
  V_GlasProdukt* GetGlasProduktListe(const V_GlasProdukt* product, bool reload);
  V_GlasProduktVariante* GetProduktVariante(const V_ID& kid, bool reload);
  V_GlasProduktVorlage* GetProduktVorlage(const V_ID& kid, bool reload);
  V_SandwichProdukt* GetSandwichProdukt(const V_ID& kid, bool reload);

  // Standard product (22).
  V_GlasStandardProdukt* GetGlasStandardProdukt(const V_ID& kid, bool reload);
  V_GlasStandardProdukt* GetGlasStandardProduktByKurzBez(const V_LStringW& kurzBez, bool reload);

  // Stepped-glass compound (17).
  V_GlasGlasStufenVerbund* GetGlasStufenVerbund(const V_ID& kid, bool reload);
  V_GlasGlasStufenVerbund* GetGlasStufenVerbundByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                         bool reload);

  // Working-time filters: every row, read through the workspace without a change check. A new
  // list, owned by the caller; null on failure.
  V_GlasBO_GlasUserZeitFilterListe* GetGlasUserZeitFilterListe();
  // Working-time table (23).
  V_GlasUserZeitTabelle* GetGlasUserZeitTabelle(const V_ID& kid, bool reload);

  // Glass (13): the subclass the row's class name names.
  V_GlasGlas* GetGlas(const V_ID& kid, bool reload);
  V_GlasGlas* GetGlasByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez, bool reload);

  // Base-price determination (11).
  V_GlasGrundPreisErmittlung* GetGrundPreisErmittlung(const V_ID& kid, bool reload);
  V_GlasGrundPreisErmittlung* GetGrundPreisErmittlungByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                               bool reload);

  // Inner glazing bar (31).
  V_GlasInSprosse* GetInSprosse(const V_ID& kid, bool reload);
  V_GlasInSprosse* GetInSprosseByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez, bool reload);
  V_GlasInSprosse* GetInSprosseByIds(const V_ID& lieferant, const V_ID& basis, bool reload);

  // Edge work (15).
  V_GlasKantenbearbeitungen* GetKantenbearbeitungen(const V_ID& kid, bool reload);
  V_GlasKantenbearbeitungen* GetKantenbearbeitungenByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                             bool reload);

  // Supplier (2).
  V_GlasLieferant* GetLieferant(const V_ID& kid, bool reload);
  V_GlasLieferant* GetLieferantByKurzBez(const V_LStringW& kurzBez, bool reload);

  // Supplier settings (12). ByLieferant finds the row of the supplier; the text is not read.
  V_GlasLieferantenEinstellungen* GetLieferantenEinstellungen(const V_ID& kid, bool reload);
  V_GlasLieferantenEinstellungen* GetLieferantenEinstellungenByLieferant(const V_ID& lieferant,
                                                                         const V_LStringW& unused, bool reload);

  // Mappings (28, 33, 27, 29, 26): by their number or their two texts, first text first.
  V_GlasMapping_Abstandhalter* GetMappingAbstandhalter(const int& randverbundProfil, bool reload);
  V_GlasMapping_ProfilFarbe* GetMappingProfilFarbe(const int& randProfilFarbe, bool reload);
  V_GlasMapping_Sonderglas* GetMappingSonderglas(const V_LStringW& glasPreisliste, const V_LStringW& sonderglas,
                                                 bool reload);
  V_GlasMapping_Sprosse* GetMappingSprosse(const int& sprossenNummer, bool reload);
  V_GlasMapping_Standardglas* GetMappingStandardglas(const V_LStringW& glasPreisliste,
                                                     const V_LStringW& standardglasHex, bool reload);

  // Price group (6), discount group (5).
  V_GlasPreisgruppe* GetPreisgruppe(const V_ID& kid, bool reload);
  V_GlasPreisgruppe* GetPreisgruppeByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez, bool reload);
  V_GlasRabattgruppe* GetRabattgruppe(const V_ID& kid, bool reload);
  V_GlasRabattgruppe* GetRabattgruppeByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez, bool reload);

  // Product rule (24).
  V_GlasProduktRegel* GetProduktRegel(const V_ID& kid, bool reload);

  // Edge colouring (16).
  V_GlasRandeinfaerbungen* GetRandeinfaerbungen(const V_ID& kid, bool reload);
  V_GlasRandeinfaerbungen* GetRandeinfaerbungenByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                         bool reload);

  // Secondary seal (10).
  V_GlasSekundaerDichtung* GetSekundaerDichtung(const V_ID& kid, bool reload);
  V_GlasSekundaerDichtung* GetSekundaerDichtungByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                         bool reload);
  V_GlasSekundaerDichtung* GetSekundaerDichtungByIds(const V_ID& lieferant, const V_ID& basis, bool reload);

  // The texts of the resistance classes: the system setting (34) of the fixed kid.
  V_GlasTextWiderstandsklasse* GetTextWiderstandsklasse(bool reload);

  // Laminate interlayer (4).
  V_GlasVerbundstoff* GetVerbundstoff(const V_ID& kid, bool reload);
  V_GlasVerbundstoff* GetVerbundstoffByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez, bool reload);

  // How many data objects the supplier keeps alive (each answered object once).
  std::size_t GetKeptCount() const { return m_kept.size(); }

  // The getter template: a probe of business-object class BO filled by `fill`, read as the class
  // number's change flag and `reload` say; the answer is the row's data object when it is an Answer.
  template <class BO, class Answer, class Fill>
  Answer* Get(int classNr, bool reload, const Fill& fill);

  // Whether to read the row again: forced, or its class's table changed.
  static bool MustReload(int classNr, bool reload);

  // A shared hold on an answer: the reference the supplier keeps for a data object it answered, so
  // that a holder keeps the object alive past the supplier and past a reload of its row; null for a
  // pointer the supplier did not answer.
  template <class T>
  std::shared_ptr<T> GetShared(T* answer) const {
    if (answer == nullptr) return nullptr;
    const std::shared_ptr<void>* kept = FindKept(dynamic_cast<const void*>(answer));
    return kept == nullptr ? nullptr : std::shared_ptr<T>(*kept, answer);
  }

 private:
  // The kept reference of an answered object, or null: the table says whether it is kept, the
  // search runs from the newest answer (a hold is mostly asked for right after the answer).
  const std::shared_ptr<void>* FindKept(const void* address) const;
  void Keep(std::shared_ptr<void> data);
  // The probe of the getters by kid of a class number: made once per supplier, only its kid is set.
  template <class BO>
  BO& KidProbe(int classNr);

  IWorkSpace* m_workspace;  // not owned
  // The rows of changed tables this supplier has read again, by class number and kid.
  struct ReadRow {
    int classNr;
    std::int64_t kid;
    bool operator==(const ReadRow&) const = default;
  };
  struct ReadRowHash {
    std::size_t operator()(const ReadRow& r) const noexcept {
      return std::hash<std::int64_t>()(r.kid) ^ (static_cast<std::size_t>(r.classNr) * 0x9E3779B97F4A7C15ull);
    }
  };
  std::unordered_set<ReadRow, ReadRowHash> m_readAgain;
  // Every answered data object once, in answer order, and an open-addressed table of their addresses
  // (a power of two of slots, at most half of them used) that tells whether one is kept already.
  // Both come from the last supplier of the thread that ended, emptied, so that a call answering
  // many objects does not take and fault in their room anew.
  std::vector<std::shared_ptr<void>> m_kept;
  std::vector<const void*> m_keptSlots;
  static constexpr int kClassNumbers = 64;
  std::array<std::unique_ptr<IStorable>, kClassNumbers> m_kidProbes;
};

template <class BO>
BO& V_GlasDataSupplier::KidProbe(int classNr) {
  std::unique_ptr<IStorable>& probe = m_kidProbes[static_cast<std::size_t>(classNr)];
  if (probe == nullptr || typeid(*probe) != typeid(BO)) probe = std::make_unique<BO>();
  return static_cast<BO&>(*probe);
}

template <class BO, class Answer, class Fill>
Answer* V_GlasDataSupplier::Get(int classNr, bool reload, const Fill& fill) {
  if (m_workspace == nullptr) return nullptr;
  try {
    IStorable* found = nullptr;
    bool fresh = false;
    if constexpr (requires { Fill::kKidAlone; }) {
      if (classNr < 0 || classNr >= kClassNumbers) return nullptr;
      BO& probe = KidProbe<BO>(classNr);
      if (!fill(probe)) return nullptr;
      fresh = MustReload(classNr, reload);
      // A row of a changed table is read again once per supplier: a second answer of the same row in
      // one call takes the row just read.
      const ReadRow key{classNr, probe.GetKid().GetValue()};
      const bool tableChanged = fresh && !reload;
      if (tableChanged && m_readAgain.count(key) != 0) fresh = false;
      found = m_workspace->FindByKid(&probe, fresh);
      if (tableChanged && fresh && found != nullptr) m_readAgain.insert(key);
    } else {
      BO probe;
      if (!fill(probe)) return nullptr;
      fresh = MustReload(classNr, reload);
      found = fresh ? m_workspace->FindAndReload(&probe) : m_workspace->Find(&probe);
    }
    auto* row = dynamic_cast<BO*>(found);
    if (row == nullptr) return nullptr;
    auto data = row->GetSharedDataObject(fresh);
    auto* answer = dynamic_cast<Answer*>(data.get());
    if (answer == nullptr) return nullptr;
    Keep(std::move(data));
    return answer;
  } catch (...) {
    return nullptr;
  }
}
