// V_GlasKantenbearbeitungen and V_GlasRandeinfaerbungen: a supplier's edge work and edge colouring
// (the data objects of V_GlasBO_Kantenbearbeitungen and V_GlasBO_Randeinfaerbungen), twins.
//
// The row gives the two kids, short, long and text name, the order code, the active flag and the
// delivery time; the edge colouring also an allowance (as stored) and a price reference (one of 1
// to 4, mapped by the business object). The archive (column GKA_BLOB / GRE_BLOB) gives the print
// texts and the further data, which the library keeps unread.
//
// Archives, tags "GKAS" and "GRES", version 1 (V_GlasArchive envelope):
//   texts        V_GlasTextMap form
//   further      uint32 byte count (at most 8 MiB), bytes
#pragma once

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasLieferantenKomponente.h"

class PANECORE_API V_GlasKantenbearbeitungen : public V_GlasLieferantenKomponente {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasKantenbearbeitungen",
                                                      MakeGlasArchiveTag('G', 'K', 'A', 'S'), 1};

  explicit V_GlasKantenbearbeitungen(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenKomponente(kid, idLieferant) {}
  V_GlasKantenbearbeitungen(const V_GlasKantenbearbeitungen&) = default;
  V_GlasKantenbearbeitungen& operator=(const V_GlasKantenbearbeitungen&) = default;
  ~V_GlasKantenbearbeitungen() override;

  V_LStringW ClassName() const override { return L"V_GlasKantenbearbeitungen"; }
  V_GlasKantenbearbeitungen* CreateCopy() const override { return new V_GlasKantenbearbeitungen(*this); }

  const V_LStringW& GetBestellcode() const { return m_bestellcode; }
  void SetBestellcode(const V_LStringW& text) { m_bestellcode = text; }

  V_GlasWeitereDaten& GetWeitereDaten() { return m_weitere; }
  const V_GlasWeitereDaten& GetWeitereDaten() const { return m_weitere; }

  bool SetDataFromArchive(const V_ArchiveRef& archive) { return LoadArchive(archive, kArchiveFormat, m_weitere); }
  void StoreToArchive(V_Archive& archive) const { StoreArchive(archive, kArchiveFormat, m_weitere); }

 private:
  V_LStringW m_bestellcode;
  V_GlasWeitereDaten m_weitere;
};

class PANECORE_API V_GlasRandeinfaerbungen : public V_GlasLieferantenKomponente {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasRandeinfaerbungen",
                                                      MakeGlasArchiveTag('G', 'R', 'E', 'S'), 1};

  explicit V_GlasRandeinfaerbungen(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenKomponente(kid, idLieferant) {}
  V_GlasRandeinfaerbungen(const V_GlasRandeinfaerbungen&) = default;
  V_GlasRandeinfaerbungen& operator=(const V_GlasRandeinfaerbungen&) = default;
  ~V_GlasRandeinfaerbungen() override;

  V_LStringW ClassName() const override { return L"V_GlasRandeinfaerbungen"; }
  V_GlasRandeinfaerbungen* CreateCopy() const override { return new V_GlasRandeinfaerbungen(*this); }

  const V_LStringW& GetBestellcode() const { return m_bestellcode; }
  void SetBestellcode(const V_LStringW& text) { m_bestellcode = text; }
  double GetZugabemass() const { return m_zugabemass; }
  void SetZugabemass(double mass) { m_zugabemass = mass; }
  int GetPreisbezug() const { return m_preisbezug; }
  void SetPreisbezug(int preisbezug) { m_preisbezug = preisbezug; }

  V_GlasWeitereDaten& GetWeitereDaten() { return m_weitere; }
  const V_GlasWeitereDaten& GetWeitereDaten() const { return m_weitere; }

  bool SetDataFromArchive(const V_ArchiveRef& archive) { return LoadArchive(archive, kArchiveFormat, m_weitere); }
  void StoreToArchive(V_Archive& archive) const { StoreArchive(archive, kArchiveFormat, m_weitere); }

 private:
  V_LStringW m_bestellcode;
  double m_zugabemass = 0.0;
  int m_preisbezug = 3;
  V_GlasWeitereDaten m_weitere;
};
