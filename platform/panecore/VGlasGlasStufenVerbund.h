// V_GlasGlasStufenVerbund: a supplier's stepped-glass compound (the data object of
// V_GlasBO_GlasStufenVerbund). The row gives the two kids, short and long name (the compound has no
// text name and no delivery time; those of V_GlasLieferantenKomponente stay empty and 0), the active
// flag and the price reference (one of 1 to 4, mapped by the business object). The archive (column
// GSF_BLOB) gives the print texts and the further data (the step surcharges), which the library
// keeps unread.
//
// Archive, tag "GSFS", version 1 (V_GlasArchive envelope):
//   texts        V_GlasTextMap form
//   further      uint32 byte count (at most 8 MiB), bytes
#pragma once

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "panecore/VGlasLieferantenKomponente.h"

class PANECORE_API V_GlasGlasStufenVerbund : public V_GlasLieferantenKomponente {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasGlasStufenVerbund",
                                                      MakeGlasArchiveTag('G', 'S', 'F', 'S'), 1};

  explicit V_GlasGlasStufenVerbund(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenKomponente(kid, idLieferant) {}
  V_GlasGlasStufenVerbund(const V_GlasGlasStufenVerbund&) = default;
  V_GlasGlasStufenVerbund& operator=(const V_GlasGlasStufenVerbund&) = default;
  ~V_GlasGlasStufenVerbund() override;

  V_LStringW ClassName() const override { return L"V_GlasGlasStufenVerbund"; }
  V_GlasGlasStufenVerbund* CreateCopy() const override { return new V_GlasGlasStufenVerbund(*this); }

  int GetPreisbezug() const { return m_preisbezug; }
  void SetPreisbezug(int preisbezug) { m_preisbezug = preisbezug; }

  V_GlasWeitereDaten& GetWeitereDaten() { return m_weitere; }
  const V_GlasWeitereDaten& GetWeitereDaten() const { return m_weitere; }

  // Texts and further data from the archive; empty after a null, empty or refused one (refusals
  // are reported and answer false).
  bool SetDataFromArchive(const V_ArchiveRef& archive) { return LoadArchive(archive, kArchiveFormat, m_weitere); }
  void StoreToArchive(V_Archive& archive) const { StoreArchive(archive, kArchiveFormat, m_weitere); }

 private:
  int m_preisbezug = 3;
  V_GlasWeitereDaten m_weitere;
};
