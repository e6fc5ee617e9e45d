// V_GlasVerbundstoff: a supplier's laminate interlayer (the data object of V_GlasBO_Verbundstoff).
// The row gives the two kids, short, long and text name, the active flag and the thickness (as
// stored, unit not fixed). The archive (column GVS_BLOB) gives the print texts and the further data,
// which the library keeps unread.
//
// Archive, tag "GVSS", version 1 (V_GlasArchive envelope):
//   texts        V_GlasTextMap form
//   further      uint32 byte count (at most 8 MiB), bytes
#pragma once

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "panecore/VGlasLieferantenKomponente.h"

class PANECORE_API V_GlasVerbundstoff : public V_GlasLieferantenKomponente {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasVerbundstoff", MakeGlasArchiveTag('G', 'V', 'S', 'S'),
                                                      1};

  explicit V_GlasVerbundstoff(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenKomponente(kid, idLieferant) {}
  V_GlasVerbundstoff(const V_GlasVerbundstoff&) = default;
  V_GlasVerbundstoff& operator=(const V_GlasVerbundstoff&) = default;
  ~V_GlasVerbundstoff() override;

  V_LStringW ClassName() const override { return L"V_GlasVerbundstoff"; }
  V_GlasVerbundstoff* CreateCopy() const override { return new V_GlasVerbundstoff(*this); }

  double GetDicke() const { return m_dicke; }
  void SetDicke(double dicke) { m_dicke = dicke; }

  V_GlasWeitereDaten& GetWeitereDaten() { return m_weitere; }
  const V_GlasWeitereDaten& GetWeitereDaten() const { return m_weitere; }

  // Texts and further data from the archive; empty after a null, empty or refused one (refusals
  // are reported and answer false).
  bool SetDataFromArchive(const V_ArchiveRef& archive) { return LoadArchive(archive, kArchiveFormat, m_weitere); }
  void StoreToArchive(V_Archive& archive) const { StoreArchive(archive, kArchiveFormat, m_weitere); }

 private:
  double m_dicke = 0.0;
  V_GlasWeitereDaten m_weitere;
};
