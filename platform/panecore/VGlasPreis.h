// The price objects of the master data and the evaluation: a price (a single amount or a table of
// amounts over two axes), a surcharge (kind, unit, percentage, price group, price, minimum), the
// size surcharges and price determinations of a base price determination, the area and ratio
// surcharges of the supplier settings and the muntin area surcharges.
//
// Surcharge kinds: 1 none (the minimum only), 2 single price, 3 price of a price group, 4 price list
// (a table read by area), 5 price table (read by the chargeable sizes), 6 percentage of a basis,
// 7 bill of materials (the sandwich articles; the minimum only). Units 1 and 2 multiply a price by the
// quantity. IsEinzelPreis is kind 2, IsProzentsatz kind 6, IsStueckliste kind 7.
// A price determination's price kind: 1 single price, 2 price list, 3 price table.
//
// Archive forms (little-endian; layouts and caps in platform/panecore/README.md): every reader takes
// untrusted bytes, refuses counts beyond its cap or beyond the bytes left and kinds it does not know,
// and leaves its object as it was when it refuses.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VCurrency.h"
#include "fnd/VId.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasObjectList.h"

class V_GlasPreis_EinzelPreis;
class V_GlasPreis_PreisTabelle;

// A price: a single amount or a table. Stored as a kind byte (1 single, 2 table) and its body; a
// missing price is the kind byte 0.
class PANECORE_API V_GlasPreis : public IGlasDataObject {
 public:
  ~V_GlasPreis() override;
  V_GlasPreis* CreateCopy() const override = 0;
  virtual bool Equals(const V_GlasPreis& other) const = 0;

  // Writes price (kind byte and body; 0 for null).
  static void StorePreis(V_Archive& archive, const V_GlasPreis* price);
  // Reads a price written by StorePreis into `price` (null for kind 0); false on bad bytes.
  static bool LoadPreis(V_ArchiveReader& reader, std::unique_ptr<V_GlasPreis>& price);
  static bool SamePreis(const V_GlasPreis* a, const V_GlasPreis* b);

 protected:
  V_GlasPreis() = default;
  V_GlasPreis(const V_GlasPreis&) = default;
};

class PANECORE_API V_GlasPreis_EinzelPreis : public V_GlasPreis {
 public:
  V_GlasPreis_EinzelPreis() = default;
  explicit V_GlasPreis_EinzelPreis(const V_Currency& value) : m_value(value) {}
  V_GlasPreis_EinzelPreis(const V_GlasPreis_EinzelPreis&) = default;
  ~V_GlasPreis_EinzelPreis() override;
  V_LStringW ClassName() const override { return L"V_GlasPreis_EinzelPreis"; }
  V_GlasPreis_EinzelPreis* CreateCopy() const override { return new V_GlasPreis_EinzelPreis(*this); }
  bool Equals(const V_GlasPreis& other) const override;

  const V_Currency& GetPreisValue() const { return m_value; }
  void SetPreisValue(const V_Currency& value) { m_value = value; }

 private:
  V_Currency m_value;
};

// One limit of a table axis.
class PANECORE_API V_GlasTabellenRaster {
 public:
  V_GlasTabellenRaster() = default;
  explicit V_GlasTabellenRaster(double limit) : Grenze(limit) {}
  double Grenze = 0.0;
  friend bool operator==(const V_GlasTabellenRaster&, const V_GlasTabellenRaster&) = default;
};

// One cell of a table.
class PANECORE_API V_GlasTabellenValue {
 public:
  V_GlasTabellenValue() = default;
  explicit V_GlasTabellenValue(const V_Currency& price) : m_preis(price) {}
  const V_Currency& GetPreis() const { return m_preis; }
  void SetPreis(const V_Currency& price) { m_preis = price; }
  friend bool operator==(const V_GlasTabellenValue&, const V_GlasTabellenValue&) = default;

 private:
  V_Currency m_preis;
};

// A table: column and row axes and the cells row after row (cell (c, r) at c + columns × r).
class PANECORE_API V_GlasPreis_PreisTabelle : public V_GlasPreis {
 public:
  static constexpr std::uint32_t kMaxRaster = 1024;   // limits of one axis
  static constexpr std::uint32_t kMaxValues = 65536;  // cells

  V_GlasPreis_PreisTabelle() = default;
  V_GlasPreis_PreisTabelle(const V_GlasPreis_PreisTabelle&) = default;
  ~V_GlasPreis_PreisTabelle() override;
  V_LStringW ClassName() const override { return L"V_GlasPreis_PreisTabelle"; }
  V_GlasPreis_PreisTabelle* CreateCopy() const override { return new V_GlasPreis_PreisTabelle(*this); }
  bool Equals(const V_GlasPreis& other) const override;

  std::vector<V_GlasTabellenRaster> Spalten;  // column axis
  std::vector<V_GlasTabellenRaster> Zeilen;   // row axis
  std::vector<V_GlasTabellenValue> Werte;

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
};

class PANECORE_API V_GlasZuschlag : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 4 + 4 + 8 + 8 + 8 + 1;

  V_GlasZuschlag() = default;
  V_GlasZuschlag(const V_GlasZuschlag& other);
  V_GlasZuschlag& operator=(const V_GlasZuschlag& other);
  ~V_GlasZuschlag() override;
  V_LStringW ClassName() const override { return L"V_GlasZuschlag"; }
  V_GlasZuschlag* CreateCopy() const override { return new V_GlasZuschlag(*this); }

  bool IsEinzelPreis() const { return Art == 2; }
  bool IsProzentsatz() const { return Art == 6; }
  bool IsStueckliste() const { return Art == 7; }
  const V_Currency& GetMindestZuschlagPreis() const { return MindestZuschlagPreis; }
  V_GlasPreis* GetPreis() const { return Preis.get(); }

  int Art = 1;
  int Einheit = 0;
  double Prozentsatz = 0.0;
  V_ID Preisgruppe;
  std::unique_ptr<V_GlasPreis> Preis;  // owned, may be null
  V_Currency MindestZuschlagPreis;

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasZuschlag& other) const;

  // An optional surcharge: a flag byte (0 none, 1 one follows) and the surcharge.
  static void StoreOptional(V_Archive& archive, const V_GlasZuschlag* surcharge);
  static bool LoadOptional(V_ArchiveReader& reader, std::unique_ptr<V_GlasZuschlag>& surcharge);
  static bool SameOptional(const V_GlasZuschlag* a, const V_GlasZuschlag* b);
};

// A size surcharge: applies to units up to both limits (mm).
class PANECORE_API V_GlasGroessenZuschlag : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 8 + 8 + 1;
  V_GlasGroessenZuschlag() = default;
  V_GlasGroessenZuschlag(const V_GlasGroessenZuschlag& other);
  ~V_GlasGroessenZuschlag() override;
  V_LStringW ClassName() const override { return L"V_GlasGroessenZuschlag"; }
  V_GlasGroessenZuschlag* CreateCopy() const override { return new V_GlasGroessenZuschlag(*this); }

  double GrenzeMass2 = 0.0;  // limit for the second dimension
  double GrenzeMass1 = 0.0;  // limit for the first dimension
  std::unique_ptr<V_GlasZuschlag> Zuschlag;

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasGroessenZuschlag& other) const;
};

// One price determination entry: applies up to its area limit (m2).
class PANECORE_API V_GlasPreisermittlung : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 4 + 8 + 1 + 4 + 1;
  V_GlasPreisermittlung() = default;
  V_GlasPreisermittlung(const V_GlasPreisermittlung& other);
  ~V_GlasPreisermittlung() override;
  V_LStringW ClassName() const override { return L"V_GlasPreisermittlung"; }
  V_GlasPreisermittlung* CreateCopy() const override { return new V_GlasPreisermittlung(*this); }

  bool IstEinzelPreis() const { return PreisArt == 1; }
  bool IstPreisliste() const { return PreisArt == 2; }
  bool IstPreistabelle() const { return PreisArt == 3; }

  int Einheit = 0;  // 1: per m2
  double FlaechenGrenze = 0.0;
  bool MitGroessenZuschlag = false;
  int PreisArt = 1;
  std::unique_ptr<V_GlasPreis> Preis;

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasPreisermittlung& other) const;
};

// An area surcharge (threshold and percentage) or a ratio surcharge (numerator, denominator,
// percentage) of the supplier settings.
class PANECORE_API V_GlasFlaechenVerhaeltnisZuschlag : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 8 + 4 + 4 + 8;
  V_GlasFlaechenVerhaeltnisZuschlag() = default;
  V_GlasFlaechenVerhaeltnisZuschlag(double flaeche, int zaehler, int nenner, double satz)
      : Flaeche(flaeche), Zaehler(zaehler), Nenner(nenner), Prozentsatz(satz) {}
  V_GlasFlaechenVerhaeltnisZuschlag(const V_GlasFlaechenVerhaeltnisZuschlag&) = default;
  ~V_GlasFlaechenVerhaeltnisZuschlag() override;
  V_LStringW ClassName() const override { return L"V_GlasFlaechenVerhaeltnisZuschlag"; }
  V_GlasFlaechenVerhaeltnisZuschlag* CreateCopy() const override { return new V_GlasFlaechenVerhaeltnisZuschlag(*this); }

  double Flaeche = 0.0;
  std::int32_t Zaehler = 0;
  std::int32_t Nenner = 0;
  double Prozentsatz = 0.0;

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasFlaechenVerhaeltnisZuschlag& other) const;
};

// A muntin area surcharge: up to a number of bars, an amount per m2.
class PANECORE_API V_GlasSprFlaechenZuschlag : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 4 + 8;
  V_GlasSprFlaechenZuschlag() = default;
  V_GlasSprFlaechenZuschlag(int anzahl, const V_Currency& zuschlag) : Anzahl(anzahl), m_zuschlag(zuschlag) {}
  V_GlasSprFlaechenZuschlag(const V_GlasSprFlaechenZuschlag&) = default;
  ~V_GlasSprFlaechenZuschlag() override;
  V_LStringW ClassName() const override { return L"V_GlasSprFlaechenZuschlag"; }
  V_GlasSprFlaechenZuschlag* CreateCopy() const override { return new V_GlasSprFlaechenZuschlag(*this); }

  const V_Currency& GetZuschlag() const { return m_zuschlag; }
  void SetZuschlag(const V_Currency& amount) { m_zuschlag = amount; }
  std::int32_t Anzahl = 0;  // bar-count limit

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasSprFlaechenZuschlag& other) const;

 private:
  V_Currency m_zuschlag;
};

// The lists, each at most kMaxCount entries in an archive (a uint32 count and the entries).
template <class T>
class V_GlasPreisObjektListe : public V_GlasObjectList<T> {
 public:
  static constexpr std::uint32_t kMaxCount = 4096;
  void Store(V_Archive& archive) const { this->StoreRecords(archive); }
  bool Load(V_ArchiveReader& reader) { return this->LoadRecords(reader, kMaxCount, T::kMinArchiveBytes); }
  friend bool operator==(const V_GlasPreisObjektListe& a, const V_GlasPreisObjektListe& b) { return a.ElementsEqual(b); }
};

class PANECORE_API V_GlasGroessenZuschlagListe : public V_GlasPreisObjektListe<V_GlasGroessenZuschlag> {};
class PANECORE_API V_GlasPreisermittlungListe : public V_GlasPreisObjektListe<V_GlasPreisermittlung> {};
class PANECORE_API V_GlasFlaechenVerhaeltnisZuschlagListe
    : public V_GlasPreisObjektListe<V_GlasFlaechenVerhaeltnisZuschlag> {};
class PANECORE_API V_GlasSprFlaechenZuschlagListe : public V_GlasPreisObjektListe<V_GlasSprFlaechenZuschlag> {};

// An optional surcharge held by value: copies are deep, so data objects holding one keep their
// default copy semantics.
class PANECORE_API V_GlasZuschlagWert {
 public:
  V_GlasZuschlagWert() = default;
  V_GlasZuschlagWert(const V_GlasZuschlagWert& o) : m_z(o.m_z ? o.m_z->CreateCopy() : nullptr) {}
  V_GlasZuschlagWert& operator=(const V_GlasZuschlagWert& o) {
    if (this != &o) m_z.reset(o.m_z ? o.m_z->CreateCopy() : nullptr);
    return *this;
  }
  V_GlasZuschlagWert(V_GlasZuschlagWert&&) noexcept = default;
  V_GlasZuschlagWert& operator=(V_GlasZuschlagWert&&) noexcept = default;

  V_GlasZuschlag* Get() const { return m_z.get(); }
  void Set(std::unique_ptr<V_GlasZuschlag> z) { m_z = std::move(z); }
  void Reset() { m_z.reset(); }
  void Store(V_Archive& archive) const { V_GlasZuschlag::StoreOptional(archive, m_z.get()); }
  bool Load(V_ArchiveReader& reader) { return V_GlasZuschlag::LoadOptional(reader, m_z); }
  friend bool operator==(const V_GlasZuschlagWert& a, const V_GlasZuschlagWert& b) {
    return V_GlasZuschlag::SameOptional(a.m_z.get(), b.m_z.get());
  }

 private:
  std::unique_ptr<V_GlasZuschlag> m_z;
};
