// V_GlasUserZeitTabelle: a named, user-defined working-time table (the data object of
// V_GlasBO_GlasUserZeitTabelle): kid, short, long and text name, and the table itself, which lives
// entirely in the archive. Working-time filters name such a table by its kid.
//
// A table is a list of entries (V_GlasUserZeitEntry): the quantity formula (evaluated over the
// unit's measures, see fnd/IFormularInterpreter.h), the time per unit of quantity and the workplace
// number. The working-time evaluation multiplies each entry's time by its quantity.
//
// Archive (column GUZ_BLOB), tag "GUZT":
//   version 1   one opaque byte block (tables stored before entries were decoded; read as a table
//               without entries whose block is kept)
//   version 2   uint32 entry count (at most kMaxEntries), then per entry:
//                 formula  string (UTF-8, at most kMaxFormelBytes bytes)
//                 time     double
//                 place    int32 workplace number
//               then the kept block of version 1: uint32 byte count, bytes
// A table without entries is written as version 1, so a table that only carries an old block is
// stored exactly as it was read. Layout and limits: platform/panecore/README.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fnd/VArchive.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasBenanntesObjekt.h"
#include "panecore/VGlasObjectList.h"

class PANECORE_API V_GlasUserZeitEntry : public IGlasDataObject {
 public:
  static constexpr std::uint32_t kMaxFormelBytes = 16384;  // 4096 characters of up to four bytes
  static constexpr std::size_t kMinArchiveBytes = 4 + 8 + 4;

  V_GlasUserZeitEntry() = default;
  V_GlasUserZeitEntry(const V_LStringW& formel, double zeit, int platz) : m_formel(formel), m_zeit(zeit), m_platz(platz) {}
  V_GlasUserZeitEntry(const V_GlasUserZeitEntry&) = default;
  V_GlasUserZeitEntry& operator=(const V_GlasUserZeitEntry&) = default;
  ~V_GlasUserZeitEntry() override;

  V_LStringW ClassName() const override { return L"V_GlasUserZeitEntry"; }
  V_GlasUserZeitEntry* CreateCopy() const override { return new V_GlasUserZeitEntry(*this); }

  const V_LStringW& GetFormel() const { return m_formel; }
  void SetFormel(const V_LStringW& formel) { m_formel = formel; }
  double GetZeit() const { return m_zeit; }
  void SetZeit(double zeit) { m_zeit = zeit; }
  int GetPlatz() const { return m_platz; }
  void SetPlatz(int platz) { m_platz = platz; }

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasUserZeitEntry& other) const;

 private:
  V_LStringW m_formel;
  double m_zeit = 0.0;
  std::int32_t m_platz = 0;
};

class PANECORE_API V_GlasUserZeitEntryListe : public V_GlasObjectList<V_GlasUserZeitEntry> {
 public:
  int Anzahl() const { return GetCount(); }
};

class PANECORE_API V_GlasUserZeitTabelle : public V_GlasBenanntesObjekt {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasUserZeitTabelle", MakeGlasArchiveTag('G', 'U', 'Z', 'T'),
                                                      2};
  static constexpr std::uint32_t kMaxEntries = 10000;
  static constexpr std::size_t kMaxBlockBytes = V_GlasArchive::kMaxOpaqueBytes;

  explicit V_GlasUserZeitTabelle(V_ID kid = V_ID()) : V_GlasBenanntesObjekt(kid) {}
  V_GlasUserZeitTabelle(const V_GlasUserZeitTabelle&) = default;
  V_GlasUserZeitTabelle& operator=(const V_GlasUserZeitTabelle&) = default;
  ~V_GlasUserZeitTabelle() override;

  V_LStringW ClassName() const override { return L"V_GlasUserZeitTabelle"; }
  V_GlasUserZeitTabelle* CreateCopy() const override { return new V_GlasUserZeitTabelle(*this); }

  V_GlasUserZeitEntryListe& GetEntryListe() { return m_entries; }
  const V_GlasUserZeitEntryListe& GetEntryListe() const { return m_entries; }
  // The block of a version-1 archive, kept unread.
  const std::vector<std::uint8_t>& GetAltDaten() const { return m_alt; }
  void SetAltDaten(std::vector<std::uint8_t> bytes) { m_alt = std::move(bytes); }

  // Sets the entries and the kept block from the archive. A null or empty archive empties both
  // (true); a refused one too (false, reported once).
  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;

  bool Equals(const V_GlasUserZeitTabelle& other) const {
    return SameNames(other) && m_entries.ElementsEqual(other.m_entries) && m_alt == other.m_alt;
  }

 private:
  V_GlasUserZeitEntryListe m_entries;
  std::vector<std::uint8_t> m_alt;
};
