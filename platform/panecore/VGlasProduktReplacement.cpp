/*
 * Gives numbered access to the panes and cavities of a replacement and writes and reads its
 * archive fields. The record carries no counts or names, so Store and Load must walk the same
 * arrays and the same two accessor tables in the same order. A value that can be null travels as a
 * mark byte and, if set, the value, handled by one pair of templates. Load writes straight into
 * the members and stops at the first bad field.
 */
#include "panecore/VGlasProduktReplacement.h"

#include <cstdint>

V_GlasProduktReplacement::~V_GlasProduktReplacement() = default;

namespace {

// The key getters return references, so an out-of-range number needs an empty text that outlives
// the call; the static provides it.
const V_LStringW& EmptyText() {
  static const V_LStringW empty;
  return empty;
}

// Four bytes per character: 100 characters give a cap of 400 bytes.
constexpr std::uint32_t kMaxKeyBytes = V_GlasProduktReplacement::kMaxKeyChars * 4;

// The byte cap bounds the read, and the length test then applies the real limit: 150 characters of
// one byte each fit in 400 bytes but are refused.
bool LoadKey(V_ArchiveReader& reader, V_LStringW& key) {
  return reader.LoadString(key, kMaxKeyBytes) && key.GetLength() <= V_GlasProduktReplacement::kMaxKeyChars;
}

// A value that may be null: a mark byte (0 null, 1 set), then the value when set.
template <class X, class T>
void StoreNullable(V_Archive& archive, const X& value, void (V_Archive::*store)(T)) {
  // A null writes just the mark, so the record's length depends on which values are set.
  archive.StoreBool(!value.IsNull());
  if (!value.IsNull()) (archive.*store)(value.Get());
}

template <class X, class T>
bool LoadNullable(V_ArchiveReader& reader, X& value, bool (V_ArchiveReader::*load)(T&)) {
  std::uint8_t mark = 0;
  // The mark is read as a raw byte, so a value such as 2 is refused instead of being taken for
  // true.
  if (!reader.LoadUByte(mark) || mark > 1) return false;
  if (mark == 0) {
    value = X();
    return true;
  }
  T v{};
  if (!(reader.*load)(v)) return false;
  value = X(v);
  return true;
}

using Eig = V_GlasProduktEigenschaften;
struct Flag {
  X_Int32 (Eig::*get)() const;
  void (Eig::*set)(const X_Int32&);
};
// The row order is the archive order; moving, adding or removing a row changes how existing
// archives load.
const Flag kFlags[] = {
    {&Eig::GetDBWaermeschutz, &Eig::SetDBWaermeschutz},
    {&Eig::GetDBSonnenschutz, &Eig::SetDBSonnenschutz},
    {&Eig::GetDBSelbstreinigend, &Eig::SetDBSelbstreinigend},
    {&Eig::GetDBEntspiegelt, &Eig::SetDBEntspiegelt},
    {&Eig::GetDBVerspiegelt, &Eig::SetDBVerspiegelt},
    {&Eig::GetDBSchallschutz, &Eig::SetDBSchallschutz},
    {&Eig::GetDBDurchwurfhemmend, &Eig::SetDBDurchwurfhemmend},
    {&Eig::GetDBDurchbruchhemmend, &Eig::SetDBDurchbruchhemmend},
    {&Eig::GetDBUeberkopfAusstattung, &Eig::SetDBUeberkopfAusstattung},
    {&Eig::GetDBStufenglasZulassung, &Eig::SetDBStufenglasZulassung},
};

using Tech = V_GlasTechnischeWerte;
// Separate from Flag because these getters return a reference and the values are X_Double.
struct Wert {
  const X_Double& (Tech::*get)() const;
  void (Tech::*set)(const X_Double&);
};
// Order counts here as in kFlags. The resistance class is the eighth technical value but an Int32,
// so Store and Load handle it separately after this table.
const Wert kWerte[] = {
    {&Tech::GetDBTech_UG_Wert, &Tech::SetDBTech_UG_Wert}, {&Tech::GetDBTech_G_Wert, &Tech::SetDBTech_G_Wert},
    {&Tech::GetDBTech_TL_Wert, &Tech::SetDBTech_TL_Wert}, {&Tech::GetDBTech_RL_Wert, &Tech::SetDBTech_RL_Wert},
    {&Tech::GetDBTech_RA_Wert, &Tech::SetDBTech_RA_Wert}, {&Tech::GetDBTech_SC_Wert, &Tech::SetDBTech_SC_Wert},
    {&Tech::GetDBTech_RW_Wert, &Tech::SetDBTech_RW_Wert},
};

}  // namespace

// Numbers start at 1 and the array at 0, so pane 4 is m_scheiben[3]; 0 and 5 give the empty text.
const V_LStringW& V_GlasProduktReplacement::GetScheibeKey(int n) const {
  return n >= 1 && n <= kAnzahlScheiben ? m_scheiben[n - 1].key : EmptyText();
}
double V_GlasProduktReplacement::GetScheibeDicke(int n) const {
  return n >= 1 && n <= kAnzahlScheiben ? m_scheiben[n - 1].dicke : 0.0;
}
bool V_GlasProduktReplacement::IsScheibeGedreht(int n) const {
  return n >= 1 && n <= kAnzahlScheiben && m_scheiben[n - 1].gedreht;
}
void V_GlasProduktReplacement::SetScheibe(int n, const V_LStringW& key, double dicke, bool gedreht) {
  if (n >= 1 && n <= kAnzahlScheiben) m_scheiben[n - 1] = Scheibe{key, dicke, gedreht};
}
const V_LStringW& V_GlasProduktReplacement::GetSZRGasFuellungKey(int n) const {
  return n >= 1 && n <= kAnzahlSZR ? m_szr[n - 1].key : EmptyText();
}
double V_GlasProduktReplacement::GetSZRDicke(int n) const {
  return n >= 1 && n <= kAnzahlSZR ? m_szr[n - 1].dicke : 0.0;
}
void V_GlasProduktReplacement::SetSZR(int n, const V_LStringW& key, double dicke) {
  if (n >= 1 && n <= kAnzahlSZR) m_szr[n - 1] = SZR{key, dicke};
}

void V_GlasProduktReplacement::Store(V_Archive& archive) const {
  for (const Scheibe& s : m_scheiben) {
    archive.StoreString(s.key);
    archive.StoreDouble(s.dicke);
    archive.StoreBool(s.gedreht);
  }
  for (const SZR& s : m_szr) {
    archive.StoreString(s.key);
    archive.StoreDouble(s.dicke);
  }
  archive.StoreString(m_abstandhalterKey);
  archive.StoreString(m_sekundaerdichtungKey);
  for (const Flag& f : kFlags) StoreNullable(archive, (m_eigenschaften.*f.get)(), &V_Archive::StoreInt32);
  for (const Wert& w : kWerte) StoreNullable(archive, (m_technischeWerte.*w.get)(), &V_Archive::StoreDouble);
  StoreNullable(archive, m_technischeWerte.GetDBWiderstandsKlasse(), &V_Archive::StoreInt32);
}

// Fields read before a failure have already been overwritten, so a false return can leave a mix of
// old and new values.
bool V_GlasProduktReplacement::Load(V_ArchiveReader& reader) {
  for (Scheibe& s : m_scheiben) {
    if (!LoadKey(reader, s.key) || !reader.LoadDouble(s.dicke) || !reader.LoadBool(s.gedreht)) return false;
  }
  for (SZR& s : m_szr) {
    if (!LoadKey(reader, s.key) || !reader.LoadDouble(s.dicke)) return false;
  }
  if (!LoadKey(reader, m_abstandhalterKey) || !LoadKey(reader, m_sekundaerdichtungKey)) return false;
  for (const Flag& f : kFlags) {
    X_Int32 value;
    if (!LoadNullable(reader, value, &V_ArchiveReader::LoadInt32)) return false;
    (m_eigenschaften.*f.set)(value);
  }
  for (const Wert& w : kWerte) {
    X_Double value;
    if (!LoadNullable(reader, value, &V_ArchiveReader::LoadDouble)) return false;
    (m_technischeWerte.*w.set)(value);
  }
  X_Int32 klasse;
  if (!LoadNullable(reader, klasse, &V_ArchiveReader::LoadInt32)) return false;
  m_technischeWerte.SetDBWiderstandsKlasse(klasse);
  return true;
}

bool V_GlasProduktReplacement::Equals(const V_GlasProduktReplacement& o) const {
  for (int i = 0; i < kAnzahlScheiben; ++i) {
    const Scheibe &a = m_scheiben[i], &b = o.m_scheiben[i];
    if (a.key != b.key || !X_Double::SameValue(a.dicke, b.dicke) || a.gedreht != b.gedreht) return false;
  }
  for (int i = 0; i < kAnzahlSZR; ++i) {
    if (m_szr[i].key != o.m_szr[i].key || !X_Double::SameValue(m_szr[i].dicke, o.m_szr[i].dicke)) return false;
  }
  return m_abstandhalterKey == o.m_abstandhalterKey && m_sekundaerdichtungKey == o.m_sekundaerdichtungKey &&
         m_eigenschaften.Equals(o.m_eigenschaften) && m_technischeWerte.Equals(o.m_technischeWerte);
}
