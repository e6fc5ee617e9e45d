// The sandwich thickness of a sandwich glass (V_GlasDicke_Sandwich): a thickness entry whose price is
// made of articles of the business server, V_GlasSandwichArtikel, each with its piece count or its
// split into strips, its orientation and the additions to the unit's two dimensions.
//
// In the thickness list a sandwich thickness is the record kind 3 with the fields of a plain thickness
// and its article list after them (a uint32 count, at most 256, and the articles).
#pragma once

#include <cstddef>
#include <cstdint>

#include "panecore/VGlasDicke.h"

class PANECORE_API V_GlasSandwichArtikel : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 4 + 1 + 4 + 1 + 8 + 8 + 4 + 8 + 8;
  V_GlasSandwichArtikel() = default;
  V_GlasSandwichArtikel(const V_GlasSandwichArtikel&) = default;
  ~V_GlasSandwichArtikel() override;
  V_LStringW ClassName() const override { return L"V_GlasSandwichArtikel"; }
  V_GlasSandwichArtikel* CreateCopy() const override { return new V_GlasSandwichArtikel(*this); }

  const V_LStringW& GetArtikelKurzBez() const { return ArtikelKurzBez; }

  V_LStringW ArtikelKurzBez;
  bool KeinPreis = false;
  std::int32_t Anzahl = 0;
  bool Aufteilen = false;
  double Dicke = 0.0;
  double Streifenbreite = 0.0;
  std::int32_t Ausrichtung = 0;
  double ZugabeMass2 = 0.0;  // addition to the second dimension, mm
  double ZugabeMass1 = 0.0;  // addition to the first dimension, mm

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasSandwichArtikel& other) const;
};

class PANECORE_API V_GlasSandwichArtikelListe : public V_GlasObjectList<V_GlasSandwichArtikel> {
 public:
  static constexpr std::uint32_t kMaxCount = 256;
  void Store(V_Archive& archive) const { StoreRecords(archive); }
  bool Load(V_ArchiveReader& reader) { return LoadRecords(reader, kMaxCount, V_GlasSandwichArtikel::kMinArchiveBytes); }
  friend bool operator==(const V_GlasSandwichArtikelListe& a, const V_GlasSandwichArtikelListe& b) {
    return a.ElementsEqual(b);
  }
};

class PANECORE_API V_GlasDicke_Sandwich : public V_GlasDicke {
 public:
  static constexpr std::uint8_t kArtSandwich = 3;
  V_GlasDicke_Sandwich() = default;
  explicit V_GlasDicke_Sandwich(double dicke) : V_GlasDicke(dicke) {}
  V_GlasDicke_Sandwich(const V_GlasDicke_Sandwich&) = default;
  ~V_GlasDicke_Sandwich() override;

  V_LStringW ClassName() const override { return L"V_GlasDicke_Sandwich"; }
  V_GlasDicke_Sandwich* CreateCopy() const override { return new V_GlasDicke_Sandwich(*this); }

  V_GlasSandwichArtikelListe& GetSandwichArtikelListe() { return m_artikel; }
  const V_GlasSandwichArtikelListe& GetSandwichArtikelListe() const { return m_artikel; }

  void Store(V_Archive& archive) const override;
  bool Equals(const V_GlasDicke& other) const override;
  // The fields after the kind byte, then the articles.
  bool LoadSandwich(V_ArchiveReader& reader) { return LoadFields(reader) && m_artikel.Load(reader); }

 private:
  V_GlasSandwichArtikelListe m_artikel;
};
