/*
 * Writes prices and surcharges to an archive, reads them back, copies them deeply and compares
 * them. StorePreis and LoadPreis are the shared path for a price of either class: a kind byte
 * picks the class, and surcharges and price determinations pass their owned price through them.
 * StoreOptional and LoadOptional do the same for a surcharge that may be missing, as in a size
 * surcharge. The fields carry no names or tags in the archive, so a Load has to read in exactly
 * the order and widths of its Store.
 */
#include "panecore/VGlasPreis.h"

#include <cmath>

namespace {

// These bytes stand in stored archives, so renumbering them would misread existing prices. A new
// kind needs a branch in both StorePreis and LoadPreis.
constexpr std::uint8_t kKeinPreis = 0;
constexpr std::uint8_t kEinzelPreis = 1;
constexpr std::uint8_t kPreisTabelle = 2;

// CreateCopy is virtual, so the copy keeps the price's own class, single or table; null stays
// null.
std::unique_ptr<V_GlasPreis> CopyPreis(const std::unique_ptr<V_GlasPreis>& p) {
  return p ? std::unique_ptr<V_GlasPreis>(p->CreateCopy()) : nullptr;
}
std::unique_ptr<V_GlasZuschlag> CopyZuschlag(const std::unique_ptr<V_GlasZuschlag>& z) {
  return z ? std::unique_ptr<V_GlasZuschlag>(z->CreateCopy()) : nullptr;
}

// Doubles compare bit for bit in Equals, so a NaN read from an archive equals itself.
bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The 8 is the size of one stored limit, so a count that the bytes left could not hold is refused
// before the vector is allocated. The limits are read into a local vector and swapped in last, so
// a failure leaves axis untouched.
bool LoadAxis(V_ArchiveReader& r, std::vector<V_GlasTabellenRaster>& axis) {
  std::uint32_t count = 0;
  if (!r.LoadCount(count, 8) || count > V_GlasPreis_PreisTabelle::kMaxRaster) return false;
  std::vector<V_GlasTabellenRaster> read(count);
  for (auto& limit : read) {
    if (!r.LoadDouble(limit.Grenze)) return false;
  }
  axis.swap(read);
  return true;
}

void StoreAxis(V_Archive& a, const std::vector<V_GlasTabellenRaster>& axis) {
  a.StoreUInt32(static_cast<std::uint32_t>(axis.size()));
  for (const auto& limit : axis) a.StoreDouble(limit.Grenze);
}

bool SameAxis(const std::vector<V_GlasTabellenRaster>& a, const std::vector<V_GlasTabellenRaster>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (!Same(a[i].Grenze, b[i].Grenze)) return false;
  }
  return true;
}

}  // namespace

V_GlasPreis::~V_GlasPreis() = default;
V_GlasPreis_EinzelPreis::~V_GlasPreis_EinzelPreis() = default;
V_GlasPreis_PreisTabelle::~V_GlasPreis_PreisTabelle() = default;
V_GlasZuschlag::~V_GlasZuschlag() = default;
V_GlasGroessenZuschlag::~V_GlasGroessenZuschlag() = default;
V_GlasPreisermittlung::~V_GlasPreisermittlung() = default;
V_GlasFlaechenVerhaeltnisZuschlag::~V_GlasFlaechenVerhaeltnisZuschlag() = default;
V_GlasSprFlaechenZuschlag::~V_GlasSprFlaechenZuschlag() = default;

// A null price fails both casts and ends in the last branch as kind 0. A single price of 1250
// units becomes the byte 1 and the int64 1250, nine bytes in all.
void V_GlasPreis::StorePreis(V_Archive& a, const V_GlasPreis* price) {
  if (const auto* single = dynamic_cast<const V_GlasPreis_EinzelPreis*>(price)) {
    a.StoreUByte(kEinzelPreis);
    a.StoreInt64(single->GetPreisValue().GetUnits());
  } else if (const auto* table = dynamic_cast<const V_GlasPreis_PreisTabelle*>(price)) {
    a.StoreUByte(kPreisTabelle);
    table->Store(a);
  } else {
    a.StoreUByte(kKeinPreis);
  }
}

// The old price is replaced only after the new body has been read in full; an unknown kind or a
// short body returns false and leaves it in place.
bool V_GlasPreis::LoadPreis(V_ArchiveReader& r, std::unique_ptr<V_GlasPreis>& price) {
  std::uint8_t kind = 0;
  if (!r.LoadUByte(kind)) return false;
  switch (kind) {
    case kKeinPreis:
      price.reset();
      return true;
    case kEinzelPreis: {
      std::int64_t units = 0;
      if (!r.LoadInt64(units)) return false;
      price = std::make_unique<V_GlasPreis_EinzelPreis>(V_Currency::FromUnits(units));
      return true;
    }
    case kPreisTabelle: {
      auto table = std::make_unique<V_GlasPreis_PreisTabelle>();
      if (!table->Load(r)) return false;
      price = std::move(table);
      return true;
    }
    default:
      return false;
  }
}

bool V_GlasPreis::SamePreis(const V_GlasPreis* a, const V_GlasPreis* b) {
  // With at least one side null, the pointers are equal only if both are null.
  if (a == nullptr || b == nullptr) return a == b;
  return a->Equals(*b);
}

// The cast makes a single price unequal to a table, even to a table with one cell of the same
// amount.
bool V_GlasPreis_EinzelPreis::Equals(const V_GlasPreis& other) const {
  const auto* o = dynamic_cast<const V_GlasPreis_EinzelPreis*>(&other);
  return o != nullptr && m_value == o->m_value;
}

// The axes go through SameAxis instead of the vectors' own ==, so a table with a NaN limit still
// equals its copy.
bool V_GlasPreis_PreisTabelle::Equals(const V_GlasPreis& other) const {
  const auto* o = dynamic_cast<const V_GlasPreis_PreisTabelle*>(&other);
  return o != nullptr && SameAxis(Spalten, o->Spalten) && SameAxis(Zeilen, o->Zeilen) && Werte == o->Werte;
}

// Each of the three parts carries its own count. Two columns, three rows and six cells take 4 +
// 16, 4 + 24 and 4 + 48 bytes, 100 in all; StorePreis puts the kind byte in front.
void V_GlasPreis_PreisTabelle::Store(V_Archive& a) const {
  StoreAxis(a, Spalten);
  StoreAxis(a, Zeilen);
  a.StoreUInt32(static_cast<std::uint32_t>(Werte.size()));
  for (const auto& cell : Werte) a.StoreInt64(cell.GetPreis().GetUnits());
}

bool V_GlasPreis_PreisTabelle::Load(V_ArchiveReader& r) {
  std::vector<V_GlasTabellenRaster> spalten;
  std::vector<V_GlasTabellenRaster> zeilen;
  std::uint32_t count = 0;
  if (!LoadAxis(r, spalten) || !LoadAxis(r, zeilen) || !r.LoadCount(count, 8) || count > kMaxValues) return false;
  std::vector<V_GlasTabellenValue> werte(count);
  for (auto& cell : werte) {
    std::int64_t units = 0;
    if (!r.LoadInt64(units)) return false;
    cell.SetPreis(V_Currency::FromUnits(units));
  }
  // Everything has been read by now and swapping vectors can't fail, so axes and cells change
  // together or not at all.
  Spalten.swap(spalten);
  Zeilen.swap(zeilen);
  Werte.swap(werte);
  return true;
}

// Written by hand because Preis is a unique_ptr and has to be cloned. A new field must be added
// here and in operator=, Store, Load and Equals.
V_GlasZuschlag::V_GlasZuschlag(const V_GlasZuschlag& o)
    : IGlasDataObject(o),
      Art(o.Art),
      Einheit(o.Einheit),
      Prozentsatz(o.Prozentsatz),
      Preisgruppe(o.Preisgruppe),
      Preis(CopyPreis(o.Preis)),
      MindestZuschlagPreis(o.MindestZuschlagPreis) {}

V_GlasZuschlag& V_GlasZuschlag::operator=(const V_GlasZuschlag& o) {
  if (this != &o) {
    Art = o.Art;
    Einheit = o.Einheit;
    Prozentsatz = o.Prozentsatz;
    Preisgruppe = o.Preisgruppe;
    Preis = CopyPreis(o.Preis);
    MindestZuschlagPreis = o.MindestZuschlagPreis;
  }
  return *this;
}

// Without a price this takes 4 + 4 + 8 + 8 + 8 bytes and the kind byte 0, 33 in all. That is
// kMinArchiveBytes, which must follow any change to this form.
void V_GlasZuschlag::Store(V_Archive& a) const {
  a.StoreInt32(Art);
  a.StoreInt32(Einheit);
  a.StoreDouble(Prozentsatz);
  a.StoreID(Preisgruppe);
  a.StoreInt64(MindestZuschlagPreis.GetUnits());
  V_GlasPreis::StorePreis(a, Preis.get());
}

bool V_GlasZuschlag::Load(V_ArchiveReader& r) {
  // Reading goes into a temporary, and the members are taken over only after the last read has
  // succeeded. The price is moved, not cloned, since the temporary gives it up.
  V_GlasZuschlag read;
  std::int64_t minimum = 0;
  if (!r.LoadInt32(read.Art) || !r.LoadInt32(read.Einheit) || !r.LoadDouble(read.Prozentsatz) ||
      !r.LoadID(read.Preisgruppe) || !r.LoadInt64(minimum) || !V_GlasPreis::LoadPreis(r, read.Preis)) {
    return false;
  }
  read.MindestZuschlagPreis = V_Currency::FromUnits(minimum);
  Art = read.Art;
  Einheit = read.Einheit;
  Prozentsatz = read.Prozentsatz;
  Preisgruppe = read.Preisgruppe;
  Preis = std::move(read.Preis);
  MindestZuschlagPreis = read.MindestZuschlagPreis;
  return true;
}

bool V_GlasZuschlag::Equals(const V_GlasZuschlag& o) const {
  return Art == o.Art && Einheit == o.Einheit && Same(Prozentsatz, o.Prozentsatz) && Preisgruppe == o.Preisgruppe &&
         MindestZuschlagPreis == o.MindestZuschlagPreis && V_GlasPreis::SamePreis(Preis.get(), o.Preis.get());
}

void V_GlasZuschlag::StoreOptional(V_Archive& a, const V_GlasZuschlag* surcharge) {
  a.StoreBool(surcharge != nullptr);
  if (surcharge != nullptr) surcharge->Store(a);
}

bool V_GlasZuschlag::LoadOptional(V_ArchiveReader& r, std::unique_ptr<V_GlasZuschlag>& surcharge) {
  std::uint8_t present = 0;
  // Read as a byte, not as a bool, so that values other than 0 and 1 can be refused.
  if (!r.LoadUByte(present) || present > 1) return false;
  if (present == 0) {
    surcharge.reset();
    return true;
  }
  auto read = std::make_unique<V_GlasZuschlag>();
  if (!read->Load(r)) return false;
  surcharge = std::move(read);
  return true;
}

bool V_GlasZuschlag::SameOptional(const V_GlasZuschlag* a, const V_GlasZuschlag* b) {
  if (a == nullptr || b == nullptr) return a == b;
  return a->Equals(*b);
}

V_GlasGroessenZuschlag::V_GlasGroessenZuschlag(const V_GlasGroessenZuschlag& o)
    : IGlasDataObject(o), GrenzeMass2(o.GrenzeMass2), GrenzeMass1(o.GrenzeMass1), Zuschlag(CopyZuschlag(o.Zuschlag)) {}

// The second dimension's limit comes first. Both are doubles, so a changed order would still load
// but exchange the limits silently.
void V_GlasGroessenZuschlag::Store(V_Archive& a) const {
  a.StoreDouble(GrenzeMass2);
  a.StoreDouble(GrenzeMass1);
  V_GlasZuschlag::StoreOptional(a, Zuschlag.get());
}

bool V_GlasGroessenZuschlag::Load(V_ArchiveReader& r) {
  return r.LoadDouble(GrenzeMass2) && r.LoadDouble(GrenzeMass1) && V_GlasZuschlag::LoadOptional(r, Zuschlag);
}

bool V_GlasGroessenZuschlag::Equals(const V_GlasGroessenZuschlag& o) const {
  return Same(GrenzeMass2, o.GrenzeMass2) && Same(GrenzeMass1, o.GrenzeMass1) &&
         V_GlasZuschlag::SameOptional(Zuschlag.get(), o.Zuschlag.get());
}

V_GlasPreisermittlung::V_GlasPreisermittlung(const V_GlasPreisermittlung& o)
    : IGlasDataObject(o),
      Einheit(o.Einheit),
      FlaechenGrenze(o.FlaechenGrenze),
      MitGroessenZuschlag(o.MitGroessenZuschlag),
      PreisArt(o.PreisArt),
      Preis(CopyPreis(o.Preis)) {}

// The smallest form, with no price, is 4 + 8 + 1 + 4 + 1 = 18 bytes, matching kMinArchiveBytes.
void V_GlasPreisermittlung::Store(V_Archive& a) const {
  a.StoreInt32(Einheit);
  a.StoreDouble(FlaechenGrenze);
  a.StoreBool(MitGroessenZuschlag);
  a.StoreInt32(PreisArt);
  V_GlasPreis::StorePreis(a, Preis.get());
}

bool V_GlasPreisermittlung::Load(V_ArchiveReader& r) {
  std::uint8_t flag = 0;
  if (!r.LoadInt32(Einheit) || !r.LoadDouble(FlaechenGrenze) || !r.LoadUByte(flag) || flag > 1 ||
      !r.LoadInt32(PreisArt) || !V_GlasPreis::LoadPreis(r, Preis)) {
    return false;
  }
  MitGroessenZuschlag = flag == 1;
  return true;
}

bool V_GlasPreisermittlung::Equals(const V_GlasPreisermittlung& o) const {
  return Einheit == o.Einheit && Same(FlaechenGrenze, o.FlaechenGrenze) && MitGroessenZuschlag == o.MitGroessenZuschlag &&
         PreisArt == o.PreisArt && V_GlasPreis::SamePreis(Preis.get(), o.Preis.get());
}

// Area and ratio surcharges share this fixed form of 24 bytes; all four fields are written
// whichever of them is in use.
void V_GlasFlaechenVerhaeltnisZuschlag::Store(V_Archive& a) const {
  a.StoreDouble(Flaeche);
  a.StoreInt32(Zaehler);
  a.StoreInt32(Nenner);
  a.StoreDouble(Prozentsatz);
}

bool V_GlasFlaechenVerhaeltnisZuschlag::Load(V_ArchiveReader& r) {
  return r.LoadDouble(Flaeche) && r.LoadInt32(Zaehler) && r.LoadInt32(Nenner) && r.LoadDouble(Prozentsatz);
}

bool V_GlasFlaechenVerhaeltnisZuschlag::Equals(const V_GlasFlaechenVerhaeltnisZuschlag& o) const {
  return Same(Flaeche, o.Flaeche) && Zaehler == o.Zaehler && Nenner == o.Nenner && Same(Prozentsatz, o.Prozentsatz);
}

// The amount is stored as whole currency units, so it comes back without rounding. An entry takes
// 12 bytes; a list of three takes 4 + 36 = 40.
void V_GlasSprFlaechenZuschlag::Store(V_Archive& a) const {
  a.StoreInt32(Anzahl);
  a.StoreInt64(m_zuschlag.GetUnits());
}

bool V_GlasSprFlaechenZuschlag::Load(V_ArchiveReader& r) {
  std::int64_t units = 0;
  if (!r.LoadInt32(Anzahl) || !r.LoadInt64(units)) return false;
  m_zuschlag = V_Currency::FromUnits(units);
  return true;
}

bool V_GlasSprFlaechenZuschlag::Equals(const V_GlasSprFlaechenZuschlag& o) const {
  return Anzahl == o.Anzahl && m_zuschlag == o.m_zuschlag;
}
