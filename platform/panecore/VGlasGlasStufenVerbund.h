// V_GlasGlasStufenVerbund: a supplier's stepped-glass compound (the data object of
// V_GlasBO_GlasStufenVerbund). The row gives the two kids, short and long name (the compound has no
// text name and no delivery time; those of V_GlasLieferantenKomponente stay empty and 0), the active
// flag and the price reference (one of 1 to 4, mapped by the business object). The archive (column
// GSF_BLOB) gives the print texts, the step list (V_GlasStufenZuschlagListe: per step form its
// designation, print texts and three step widths) and the further data, which the library keeps
// unread (what else a step costs, decoded by a later version).
//
// Archive, tag "GSFS", version 2 (V_GlasArchive envelope); version 1 (texts and further data) still
// reads:
//   texts        V_GlasTextMap form
//   steps        (version 2) uint32 count (at most 4096), then per step: int32 step form, text
//                designation, its print texts (V_GlasTextMap form), doubles step widths 1, 2 and 3
//   further      uint32 byte count (at most 8 MiB), bytes
#pragma once

#include <cstddef>
#include <cstdint>

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "panecore/VGlasLieferantenKomponente.h"
#include "panecore/VGlasPreis.h"

// One step of a stepped-glass compound: its step form (1 to 20, kept as given) and widths in mm.
class PANECORE_API V_GlasStufenZuschlag : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 4 + 4 + 4 + 3 * 8;

  V_GlasStufenZuschlag() = default;
  V_GlasStufenZuschlag(const V_GlasStufenZuschlag&) = default;
  V_GlasStufenZuschlag& operator=(const V_GlasStufenZuschlag&) = default;
  ~V_GlasStufenZuschlag() override;

  V_LStringW ClassName() const override { return L"V_GlasStufenZuschlag"; }
  V_GlasStufenZuschlag* CreateCopy() const override { return new V_GlasStufenZuschlag(*this); }

  int GetStufenform() const { return m_stufenform; }
  void SetStufenform(int form) { m_stufenform = form; }
  const V_LStringW& GetBezeichnung() const { return m_bezeichnung; }
  void SetBezeichnung(const V_LStringW& text) { m_bezeichnung = text; }
  V_GlasTextMap& GetTexte() { return m_texte; }
  const V_GlasTextMap& GetTexte() const { return m_texte; }
  // Step width 1 to 3; 0.0 outside.
  double GetStufenBreite(int nummer) const { return nummer >= 1 && nummer <= 3 ? m_breiten[nummer - 1] : 0.0; }
  void SetStufenBreite(int nummer, double breite) {
    if (nummer >= 1 && nummer <= 3) m_breiten[nummer - 1] = breite;
  }

  // Evaluation: the step's surcharge (may be null) and its delivery time (days).
  V_GlasZuschlag* GetZuschlag() const { return m_zuschlag.Get(); }
  V_GlasZuschlagWert& GetZuschlagWert() { return m_zuschlag; }
  int GetLieferzeit() const { return m_lieferzeit; }
  void SetLieferzeit(int tage) { m_lieferzeit = tage; }

  // Version 3 of the compound's archive adds the optional surcharge and the delivery time.
  void Store(V_Archive& archive, std::uint8_t version = 2) const;
  bool Load(V_ArchiveReader& reader, std::uint8_t version);
  bool Load(V_ArchiveReader& reader) { return Load(reader, 2); }
  bool HasPreisDaten() const { return m_zuschlag.Get() != nullptr || m_lieferzeit != 0; }
  bool Equals(const V_GlasStufenZuschlag& other) const;

 private:
  V_GlasZuschlagWert m_zuschlag;
  std::int32_t m_lieferzeit = 0;
  std::int32_t m_stufenform = 0;
  V_LStringW m_bezeichnung;
  V_GlasTextMap m_texte;
  double m_breiten[3] = {0.0, 0.0, 0.0};
};

class PANECORE_API V_GlasStufenZuschlagListe : public V_GlasKomponentenListe<V_GlasStufenZuschlag, 4096> {
 public:
  // The first step of that step form, or null.
  const V_GlasStufenZuschlag* GetElementByStufenform(int form) const;
};

class PANECORE_API V_GlasGlasStufenVerbund : public V_GlasLieferantenKomponente {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasGlasStufenVerbund",
                                                      MakeGlasArchiveTag('G', 'S', 'F', 'S'), 2};

  explicit V_GlasGlasStufenVerbund(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenKomponente(kid, idLieferant) {}
  V_GlasGlasStufenVerbund(const V_GlasGlasStufenVerbund&) = default;
  V_GlasGlasStufenVerbund& operator=(const V_GlasGlasStufenVerbund&) = default;
  ~V_GlasGlasStufenVerbund() override;

  V_LStringW ClassName() const override { return L"V_GlasGlasStufenVerbund"; }
  V_GlasGlasStufenVerbund* CreateCopy() const override { return new V_GlasGlasStufenVerbund(*this); }

  int GetPreisbezug() const { return m_preisbezug; }
  void SetPreisbezug(int preisbezug) { m_preisbezug = preisbezug; }
  // Evaluation: which step quantity the step surcharges are charged by (1 the second, 2 the first).

  V_GlasStufenZuschlagListe& GetStufenZuschlagListe() { return m_inhalt.liste; }
  const V_GlasStufenZuschlagListe& GetStufenZuschlagListe() const { return m_inhalt.liste; }
  V_GlasWeitereDaten& GetWeitereDaten() { return m_inhalt.weitere; }
  const V_GlasWeitereDaten& GetWeitereDaten() const { return m_inhalt.weitere; }

  // Texts, steps and further data from the archive; empty after a null, empty or refused one
  // (refusals are reported and answer false).
  // Version 3 (written only with price data): each step ends with its optional surcharge and its
  // int32 delivery time, and the int32 quantity mode stands before the further data.
  static constexpr V_GlasArchiveFormat kArchiveFormatMitPreis{kArchiveFormat.className, kArchiveFormat.tag, 3};
  bool SetDataFromArchive(const V_ArchiveRef& archive) { return LoadArchive(archive, kArchiveFormatMitPreis, m_inhalt); }
  void StoreToArchive(V_Archive& archive) const {
    StoreArchive(archive, m_inhalt.Version() == 3 ? kArchiveFormatMitPreis : kArchiveFormat, m_inhalt);
  }
  int GetMengenModus() const { return m_inhalt.mengenModus; }
  void SetMengenModus(int modus) { m_inhalt.mengenModus = modus; }

 private:
  struct Inhalt {
    V_GlasStufenZuschlagListe liste;
    std::int32_t mengenModus = 0;
    V_GlasWeitereDaten weitere;
    std::uint8_t Version() const;
    void Store(V_Archive& archive) const;
    bool Load(V_ArchiveReader& reader, std::uint8_t version);
  };
  int m_preisbezug = 3;
  Inhalt m_inhalt;
};
