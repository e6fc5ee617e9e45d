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
// exception is GetGlasUserZeitFilterListe (waiting for its class): its list is the caller's.
//
// Failures: no workspace, no matching row, a row or data object of another class: null. Any
// exception inside a getter answers null and is not reported; the caller reports its own keys.
//
// Getters of classes that are not part of this build yet are listed in kGlasSupplierGetters
// (VGlasSupplierCatalogue.h) with their class numbers; each class's issue adds its one-line
// instances here and marks them built there.
#pragma once

#include <memory>
#include <unordered_map>

#include "dbl/IWorkSpace.h"
#include "fnd/IObject.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "panecore/VGlasLieferant.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktRegel.h"
#include "panecore/VGlasStandardProdukt.h"

class IWorkSpace;

class V_GlasDataSupplier : public IObject {
 public:
  explicit V_GlasDataSupplier(IWorkSpace* workspace);
  ~V_GlasDataSupplier() override;
  V_GlasDataSupplier(const V_GlasDataSupplier&) = delete;
  V_GlasDataSupplier& operator=(const V_GlasDataSupplier&) = delete;
  V_LStringW ClassName() const override { return L"V_GlasDataSupplier"; }

  IWorkSpace* GetWorkSpace() const { return m_workspace; }

  // Supplier (2).
  V_GlasLieferant* GetLieferant(const V_ID& kid, bool reload);
  V_GlasLieferant* GetLieferantByKurzBez(const V_LStringW& kurzBez, bool reload);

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

  // Product rule (24).
  V_GlasProduktRegel* GetProduktRegel(const V_ID& kid, bool reload);

  // Print-text layout (30): by kid when it is valid; otherwise the standard layout (GDT_SYSTEM) 6
  // when the flag is set, else the standard-text number when it is 1 to 4, else 5, and when there
  // is no such layout, the standard layout 6 (flag set) or 5.
  V_GlasDruckTextaufbau* GetDruckTextaufbau(const V_ID& kid, int standardText, const bool& flag, bool reload);

  // How many data objects the supplier keeps alive (each answered object once).
  std::size_t GetKeptCount() const { return m_kept.size(); }

  // The getter template: a probe of business-object class BO filled by `fill`, read as the class
  // number's change flag and `reload` say; the answer is the row's data object when it is an Answer.
  template <class BO, class Answer, class Fill>
  Answer* Get(int classNr, bool reload, const Fill& fill);

  // Whether to read the row again: forced, or its class's table changed.
  static bool MustReload(int classNr, bool reload);

 private:
  void Keep(std::shared_ptr<void> data);

  IWorkSpace* m_workspace;  // not owned
  std::unordered_map<const void*, std::shared_ptr<void>> m_kept;
};

template <class BO, class Answer, class Fill>
Answer* V_GlasDataSupplier::Get(int classNr, bool reload, const Fill& fill) {
  if (m_workspace == nullptr) return nullptr;
  try {
    BO probe;
    if (!fill(probe)) return nullptr;
    const bool fresh = MustReload(classNr, reload);
    auto* row = dynamic_cast<BO*>(fresh ? m_workspace->FindAndReload(&probe) : m_workspace->Find(&probe));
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
