// V_GlasLieferant: a supplier as the controllers see it (the data object of V_GlasBoLieferant):
// kid, data-provider key, short, long and text name, and the supplier's archived content.
//
// The archive (column GLI_DATABLOB) uses the opaque form of V_GlasArchive, tag "GLIE", version 1:
// the library keeps its byte block as it is and stores it back unchanged.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasArchive.h"

class PANECORE_API V_GlasLieferant : public IGlasDataObject {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasLieferant", MakeGlasArchiveTag('G', 'L', 'I', 'E'), 1};

  explicit V_GlasLieferant(V_ID kid = V_ID()) : m_kid(kid) {}
  V_GlasLieferant(const V_GlasLieferant&) = default;
  V_GlasLieferant& operator=(const V_GlasLieferant&) = default;
  ~V_GlasLieferant() override;

  V_LStringW ClassName() const override { return L"V_GlasLieferant"; }
  V_GlasLieferant* CreateCopy() const override { return new V_GlasLieferant(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_LStringW& GetDatengeber() const { return m_datengeber; }
  void SetDatengeber(const V_LStringW& text) { m_datengeber = text; }
  const V_LStringW& GetKurzBez() const { return m_kurzBez; }
  void SetKurzBez(const V_LStringW& text) { m_kurzBez = text; }
  const V_LStringW& GetLangBez() const { return m_langBez; }
  void SetLangBez(const V_LStringW& text) { m_langBez = text; }
  const V_LStringW& GetBezeichnungT() const { return m_bezeichnungT; }
  void SetBezeichnungT(const V_LStringW& text) { m_bezeichnungT = text; }

  // The archived content: empty after a null, empty or refused archive (refusals are reported).
  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;
  const std::vector<std::uint8_t>& GetArchivDaten() const { return m_archivDaten; }
  void SetArchivDaten(std::vector<std::uint8_t> bytes) { m_archivDaten = std::move(bytes); }

 private:
  V_ID m_kid;
  V_LStringW m_datengeber;
  V_LStringW m_kurzBez;
  V_LStringW m_langBez;
  V_LStringW m_bezeichnungT;
  std::vector<std::uint8_t> m_archivDaten;
};
