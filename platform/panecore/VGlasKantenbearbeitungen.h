// V_GlasKantenbearbeitungen and V_GlasRandeinfaerbungen: a supplier's edge work and edge colouring
// (the data objects of V_GlasBO_Kantenbearbeitungen and V_GlasBO_Randeinfaerbungen), twins.
//
// The row gives the two kids, short, long and text name, the order code, the active flag and the
// delivery time; the edge colouring also an allowance (as stored) and a price reference (one of 1
// to 4, mapped by the business object). The archive (column GKA_BLOB / GRE_BLOB) gives the print
// texts and the further data, which the library keeps unread; the edge colouring's also the glass
// kinds it may be put on (V_GlasBasisGlasArtListe).
//
// Archives, tags "GKAS" (version 1) and "GRES" (version 2; version 1 still reads):
//   texts        V_GlasTextMap form
//   glass kinds  ("GRES" version 2) uint32 count (at most 64), then per entry: int32 glass-kind code
//                (1 single, 2 single toughened, 3 ornament, 4 toughened ornament, 5 laminated,
//                6 laminated ornament; kept as given), mark allowed
//   further      uint32 byte count (at most 8 MiB), bytes
#pragma once

#include <cstddef>
#include <cstdint>

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasKomponentenPreis.h"
#include "panecore/VGlasLieferantenKomponente.h"

// One glass kind and whether an edge colouring may be put on glasses of that kind.
class PANECORE_API V_GlasBasisGlasArt : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 4 + 1;

  V_GlasBasisGlasArt() = default;
  V_GlasBasisGlasArt(int glasArt, bool erlaubt) : m_glasArt(glasArt), m_erlaubt(erlaubt) {}
  V_GlasBasisGlasArt(const V_GlasBasisGlasArt&) = default;
  V_GlasBasisGlasArt& operator=(const V_GlasBasisGlasArt&) = default;
  ~V_GlasBasisGlasArt() override;

  V_LStringW ClassName() const override { return L"V_GlasBasisGlasArt"; }
  V_GlasBasisGlasArt* CreateCopy() const override { return new V_GlasBasisGlasArt(*this); }

  int GetGlasArt() const { return m_glasArt; }
  void SetGlasArt(int art) { m_glasArt = art; }
  bool IsErlaubt() const { return m_erlaubt; }
  void SetErlaubt(bool on) { m_erlaubt = on; }

  void Store(V_Archive& archive) const {
    archive.StoreInt32(m_glasArt);
    archive.StoreBool(m_erlaubt);
  }
  bool Load(V_ArchiveReader& reader) { return reader.LoadInt32(m_glasArt) && reader.LoadBool(m_erlaubt); }
  bool Equals(const V_GlasBasisGlasArt& other) const {
    return m_glasArt == other.m_glasArt && m_erlaubt == other.m_erlaubt;
  }

 private:
  std::int32_t m_glasArt = 0;
  bool m_erlaubt = false;
};

class PANECORE_API V_GlasBasisGlasArtListe : public V_GlasKomponentenListe<V_GlasBasisGlasArt, 64> {};

class PANECORE_API V_GlasKantenbearbeitungen : public V_GlasLieferantenKomponente, public V_GlasMitKomponentenPreis {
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

  // Evaluation: price data (V_GlasMitKomponentenPreis), archived from version 2 (written only when set).
  static constexpr V_GlasArchiveFormat kArchiveFormatMitPreis{kArchiveFormat.className, kArchiveFormat.tag, 2};

  bool SetDataFromArchive(const V_ArchiveRef& archive) { return LoadArchive(archive, kArchiveFormatMitPreis, m_inhalt); }
  void StoreToArchive(V_Archive& archive) const {
    StoreArchive(archive, FormatOf(kArchiveFormat, kArchiveFormatMitPreis), m_inhalt);
  }

 private:
  V_LStringW m_bestellcode;
};

class PANECORE_API V_GlasRandeinfaerbungen : public V_GlasLieferantenKomponente {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasRandeinfaerbungen",
                                                      MakeGlasArchiveTag('G', 'R', 'E', 'S'), 2};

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
  // Evaluation: which step quantity the colouring is charged by (1 the second, 2 the first) and its
  // surcharge (may be null).
  int GetMengenModus() const { return m_inhalt.mengenModus; }
  void SetMengenModus(int modus) { m_inhalt.mengenModus = modus; }
  V_GlasZuschlag* GetZuschlag() const { return m_inhalt.zuschlag.Get(); }
  V_GlasZuschlagWert& GetZuschlagWert() { return m_inhalt.zuschlag; }

  // The glass kinds the colouring may be put on.
  V_GlasBasisGlasArtListe& GetBasisGlasArtListe() { return m_inhalt.liste; }
  const V_GlasBasisGlasArtListe& GetBasisGlasArtListe() const { return m_inhalt.liste; }
  V_GlasWeitereDaten& GetWeitereDaten() { return m_inhalt.weitere; }
  const V_GlasWeitereDaten& GetWeitereDaten() const { return m_inhalt.weitere; }

  // Version 3 (written only with price data): the int32 quantity mode and the optional surcharge
  // stand between the glass kinds and the further data.
  static constexpr V_GlasArchiveFormat kArchiveFormatMitPreis{kArchiveFormat.className, kArchiveFormat.tag, 3};
  bool SetDataFromArchive(const V_ArchiveRef& archive) { return LoadArchive(archive, kArchiveFormatMitPreis, m_inhalt); }
  void StoreToArchive(V_Archive& archive) const {
    StoreArchive(archive, m_inhalt.MitPreis() ? kArchiveFormatMitPreis : kArchiveFormat, m_inhalt);
  }

 private:
  struct Inhalt {
    V_GlasBasisGlasArtListe liste;
    std::int32_t mengenModus = 0;
    V_GlasZuschlagWert zuschlag;
    V_GlasWeitereDaten weitere;
    bool MitPreis() const { return mengenModus != 0 || zuschlag.Get() != nullptr; }
    void Store(V_Archive& archive) const {
      liste.Store(archive);
      if (MitPreis()) {
        archive.StoreInt32(mengenModus);
        zuschlag.Store(archive);
      }
      weitere.Store(archive);
    }
    bool Load(V_ArchiveReader& reader, std::uint8_t version) {
      return (version < 2 || liste.Load(reader)) &&
             (version < 3 || (reader.LoadInt32(mengenModus) && zuschlag.Load(reader))) && weitere.Load(reader);
    }
  };
  V_LStringW m_bestellcode;
  double m_zugabemass = 0.0;
  int m_preisbezug = 3;
  Inhalt m_inhalt;
};
