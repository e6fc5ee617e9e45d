// The colour prices of an inner glazing bar's thickness entry, in three kinds: field and profile
// prices with the seven connection prices (V_GlasInSprossenFeldProfilPreis), the seven connection
// prices alone (V_GlasInSprossenZuschlagPreis) and seven connection percentages
// (V_GlasInSprossenZuschlagSatz). Each belongs to a colour of the bar (by the colour's kid) and has
// a discount group and a delivery time.
//
// The thickness entry keeps its colour prices in a byte block of its own. A block in this form
// begins with the tag "GSFP" and a version byte (1), then a uint32 count (at most 4096) and per price
// a kind byte (1, 2, 3 as above), int64 colour kid, int64 discount-group kid, int32 delivery time and
// its fields: kind 1 int64 field price, int64 smallest field price, int32 fewest fields, seven int64
// connection prices, int64 profile price per metre, double shortest length (mm); kind 2 seven int64
// connection prices; kind 3 seven double percentages (amounts in ten-thousandths). A block without
// the tag (an older one) is kept as it is and prices nothing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VCurrency.h"
#include "fnd/VId.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasObjectList.h"

class PANECORE_API V_GlasInSprossenPreis : public IGlasDataObject {
 public:
  static constexpr int kVerbindungen = 7;  // straight, oblique, round connection; straight, offset cross; straight, offset T
  ~V_GlasInSprossenPreis() override;
  V_GlasInSprossenPreis* CreateCopy() const override = 0;
  virtual std::uint8_t GetArt() const = 0;

  const V_ID& GetKid() const { return IDFarbe; }

  V_ID IDFarbe;
  V_ID IDRabattgruppe;
  std::int32_t Lieferzeit = 0;

  // The record with its kind byte first, and the fields after it.
  void Store(V_Archive& archive) const;
  virtual bool Equals(const V_GlasInSprossenPreis& other) const;

 protected:
  V_GlasInSprossenPreis() = default;
  V_GlasInSprossenPreis(const V_GlasInSprossenPreis&) = default;
  virtual void StoreFields(V_Archive& archive) const = 0;
  friend class V_GlasInSprossenPreisListe;
  virtual bool LoadFields(V_ArchiveReader& reader) = 0;
};

class PANECORE_API V_GlasInSprossenFeldProfilPreis : public V_GlasInSprossenPreis {
 public:
  static constexpr std::uint8_t kArt = 1;
  V_GlasInSprossenFeldProfilPreis() = default;
  V_GlasInSprossenFeldProfilPreis(const V_GlasInSprossenFeldProfilPreis&) = default;
  ~V_GlasInSprossenFeldProfilPreis() override;
  V_LStringW ClassName() const override { return L"V_GlasInSprossenFeldProfilPreis"; }
  V_GlasInSprossenFeldProfilPreis* CreateCopy() const override { return new V_GlasInSprossenFeldProfilPreis(*this); }
  std::uint8_t GetArt() const override { return kArt; }
  bool Equals(const V_GlasInSprossenPreis& other) const override;

  const V_Currency& GetFeldpreis() const { return Feldpreis; }
  const V_Currency& GetMinFeldpreis() const { return MinFeldpreis; }
  const V_Currency& GetProfilpreis() const { return Profilpreis; }

  V_Currency Feldpreis;
  V_Currency MinFeldpreis;
  std::int32_t MinFelder = 0;
  V_Currency Verbindungspreise[kVerbindungen];
  V_Currency Profilpreis;  // per metre of bar
  double MinLaenge = 0.0;  // mm

 protected:
  void StoreFields(V_Archive& archive) const override;
  bool LoadFields(V_ArchiveReader& reader) override;
};

class PANECORE_API V_GlasInSprossenZuschlagPreis : public V_GlasInSprossenPreis {
 public:
  static constexpr std::uint8_t kArt = 2;
  V_GlasInSprossenZuschlagPreis() = default;
  V_GlasInSprossenZuschlagPreis(const V_GlasInSprossenZuschlagPreis&) = default;
  ~V_GlasInSprossenZuschlagPreis() override;
  V_LStringW ClassName() const override { return L"V_GlasInSprossenZuschlagPreis"; }
  V_GlasInSprossenZuschlagPreis* CreateCopy() const override { return new V_GlasInSprossenZuschlagPreis(*this); }
  std::uint8_t GetArt() const override { return kArt; }
  bool Equals(const V_GlasInSprossenPreis& other) const override;

  V_Currency Verbindungspreise[kVerbindungen];

 protected:
  void StoreFields(V_Archive& archive) const override;
  bool LoadFields(V_ArchiveReader& reader) override;
};

class PANECORE_API V_GlasInSprossenZuschlagSatz : public V_GlasInSprossenPreis {
 public:
  static constexpr std::uint8_t kArt = 3;
  V_GlasInSprossenZuschlagSatz() = default;
  V_GlasInSprossenZuschlagSatz(const V_GlasInSprossenZuschlagSatz&) = default;
  ~V_GlasInSprossenZuschlagSatz() override;
  V_LStringW ClassName() const override { return L"V_GlasInSprossenZuschlagSatz"; }
  V_GlasInSprossenZuschlagSatz* CreateCopy() const override { return new V_GlasInSprossenZuschlagSatz(*this); }
  std::uint8_t GetArt() const override { return kArt; }
  bool Equals(const V_GlasInSprossenPreis& other) const override;

  double Saetze[kVerbindungen] = {};

 protected:
  void StoreFields(V_Archive& archive) const override;
  bool LoadFields(V_ArchiveReader& reader) override;
};

class PANECORE_API V_GlasInSprossenPreisListe : public V_GlasObjectList<V_GlasInSprossenPreis> {
 public:
  static constexpr std::uint32_t kMaxCount = 4096;
  static constexpr std::uint8_t kVersion = 1;

  // The first price of that colour kid, or null.
  const V_GlasInSprossenPreis* GetElementByKid(const V_ID& idFarbe) const;

  // The block form (tag, version, prices).
  std::vector<std::uint8_t> ToBlock() const;
  // Whether bytes begin with the tag of the block form.
  static bool IsBlock(const std::vector<std::uint8_t>& bytes);
  // Reads a block of the form; false (the list unchanged) on any fault.
  bool FromBlock(const std::vector<std::uint8_t>& bytes);
  friend bool operator==(const V_GlasInSprossenPreisListe& a, const V_GlasInSprossenPreisListe& b) {
    return a.ElementsEqual(b);
  }
};
