// V_GlasStandardProdukt: a standard product as the controllers see it (the data object of
// V_GlasBO_GlasStandardProdukt): kid, names, active flag, product group and template product.
//
// Its table has no blob; the archive methods exist for symmetry with the other data objects and use
// the opaque form of V_GlasArchive, tag "GSTP", version 1.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasArchive.h"

class PANECORE_API V_GlasStandardProdukt : public IGlasDataObject {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasStandardProdukt", MakeGlasArchiveTag('G', 'S', 'T', 'P'),
                                                      1};

  explicit V_GlasStandardProdukt(V_ID kid = V_ID()) : m_kid(kid) {}
  V_GlasStandardProdukt(const V_GlasStandardProdukt&) = default;
  V_GlasStandardProdukt& operator=(const V_GlasStandardProdukt&) = default;
  ~V_GlasStandardProdukt() override;

  V_LStringW ClassName() const override { return L"V_GlasStandardProdukt"; }
  V_GlasStandardProdukt* CreateCopy() const override { return new V_GlasStandardProdukt(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_LStringW& GetKurzBez() const { return m_kurzBez; }
  void SetKurzBez(const V_LStringW& text) { m_kurzBez = text; }
  const V_LStringW& GetLangBez() const { return m_langBez; }
  void SetLangBez(const V_LStringW& text) { m_langBez = text; }
  const V_LStringW& GetBezeichnungT() const { return m_bezeichnungT; }
  void SetBezeichnungT(const V_LStringW& text) { m_bezeichnungT = text; }
  bool IsAktiv() const { return m_aktiv; }
  void SetAktiv(bool active) { m_aktiv = active; }
  const V_ID& GetIDProduktGruppe() const { return m_idProduktGruppe; }
  void SetIDProduktGruppe(const V_ID& kid) { m_idProduktGruppe = kid; }
  // The glass product (GGP_ID) this standard product uses as its template.
  const V_ID& GetIDProduktVorlage() const { return m_idProduktVorlage; }
  void SetIDProduktVorlage(const V_ID& kid) { m_idProduktVorlage = kid; }

  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;
  const std::vector<std::uint8_t>& GetArchivDaten() const { return m_archivDaten; }
  void SetArchivDaten(std::vector<std::uint8_t> bytes) { m_archivDaten = std::move(bytes); }

 private:
  V_ID m_kid;
  V_LStringW m_kurzBez;
  V_LStringW m_langBez;
  V_LStringW m_bezeichnungT;
  bool m_aktiv = false;
  V_ID m_idProduktGruppe;
  V_ID m_idProduktVorlage;
  std::vector<std::uint8_t> m_archivDaten;
};
