// V_CheckupObject: the condition of a product rule's validator or of a print-text section, over the
// check-up items of a product (V_CheckupItemListe).
//
// A condition is a list of entries that must all hold. An entry is
// - a comparison of the item under a path with a constant: for numbers (Int32 and double items, either
//   kind of constant) =, <>, <, >, <=, >=; for texts =, <>, contains, begins with, all exact
//   (case counts); for bools = and <>;
// - a presence test: an item exists under the path, or none does;
// - an and-group or an or-group of entries (an empty and-group holds, an empty or-group does not).
// The condition without entries holds for every list.
//
// A comparison uses the first item under its path (V_CheckupItemListe::GetElementByPath). It is false
// when there is no such item, or when the item's value is of another kind than the constant (a text
// compared with a number, a bool with a text): for every operator, <> included. So "absent or not X"
// is an or-group of "missing" and "<> X". Evaluation never reports: every condition that gets in is
// well formed (Add, the archive reader and the exchange reader refuse the others), so it gives true
// or false for any item list. The caps bound each evaluation: at most kMaxEntries entries, groups
// nested at most kMaxDepth levels, paths of at most kMaxPathLength and texts of at most
// kMaxTextLength characters; number comparisons are exact (no tolerance).
//
// Archive form (a condition block of a rule or layout archive; platform/panecore/README.md):
//   an empty block: no condition. Otherwise tag "GCND", version 1, then
//   uint32 count, the top-level entries; per entry
//     uint8 kind: 1 comparison, 2 and-group, 3 or-group
//     comparison: text path, uint8 operator (1 =, 2 <>, 3 <, 4 >, 5 <=, 6 >=, 7 contains, 8 begins
//       with, 9 exists, 10 missing); operators 1 to 8 then give uint8 value kind (1 bool, 2 Int32,
//       3 double, 4 text) and the value (bool byte 0 or 1, int32, double, text)
//     group: uint32 count, then its entries
// and nothing after the last entry. A block that breaks any of these rules or caps is refused whole.
//
// Readable form (an exchange item class, version 1): an optional sequence "und" of the top-level
// entries; an entry is an item class "vergleich" ("pfad" String, "operator" String, "wert" Bool, Int32,
// Double or String, left out for "vorhanden" and "fehlt") or a sequence "und" or "oder" of entries.
// The operator texts are "=", "<>", "<", ">", "<=", ">=", "enthaelt", "beginnt_mit", "vorhanden",
// "fehlt".
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "fnd/VError.h"
#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"
#include "panecore/PaneCoreExport.h"
#include "panecore/VCheckupItem.h"
#include "panecore/VGlasArchive.h"

// One entry of a condition: a comparison or presence test, or a group of entries.
struct PANECORE_API V_CheckupEntry {
  enum AT_Art : std::uint8_t { AT_Vergleich = 1, AT_Und = 2, AT_Oder = 3 };
  enum AT_Operator : std::uint8_t {
    AT_Gleich = 1,
    AT_Ungleich = 2,
    AT_Kleiner = 3,
    AT_Groesser = 4,
    AT_KleinerGleich = 5,
    AT_GroesserGleich = 6,
    AT_Enthaelt = 7,
    AT_BeginntMit = 8,
    AT_Vorhanden = 9,
    AT_Fehlt = 10,
  };

  AT_Art art = AT_Und;
  // Comparisons: the item path, the operator and the constant (its kind a V_CheckupItem kind; none
  // for the presence tests).
  V_LStringW pfad;
  AT_Operator op = AT_Gleich;
  int typ = V_CheckupItem::AT_CheckupUnset;
  bool b = false;
  std::int32_t i = 0;
  double d = 0.0;
  V_LStringW text;
  // Groups: their entries.
  std::vector<V_CheckupEntry> eintraege;

  static V_CheckupEntry Vergleich(const V_LStringW& pfad, AT_Operator op, bool value);
  static V_CheckupEntry Vergleich(const V_LStringW& pfad, AT_Operator op, std::int32_t value);
  static V_CheckupEntry Vergleich(const V_LStringW& pfad, AT_Operator op, double value);
  static V_CheckupEntry Vergleich(const V_LStringW& pfad, AT_Operator op, const V_LStringW& value);
  static V_CheckupEntry Vergleich(const V_LStringW& pfad, AT_Operator op, const wchar_t* value) {
    return Vergleich(pfad, op, V_LStringW(value));
  }
  static V_CheckupEntry Vorhanden(const V_LStringW& pfad);
  static V_CheckupEntry Fehlt(const V_LStringW& pfad);
  static V_CheckupEntry Und(std::vector<V_CheckupEntry> eintraege);
  static V_CheckupEntry Oder(std::vector<V_CheckupEntry> eintraege);

  friend PANECORE_API bool operator==(const V_CheckupEntry& a, const V_CheckupEntry& b);
};

class PANECORE_API V_CheckupObject {
 public:
  static constexpr std::uint32_t kArchiveTag = MakeGlasArchiveTag('G', 'C', 'N', 'D');
  static constexpr std::uint8_t kArchiveVersion = 1;
  static constexpr int kExchangeVersion = 1;
  static constexpr int kMaxEntries = 4096;       // entries of every level together
  static constexpr int kMaxDepth = 16;           // a top-level entry is at level 1, a group's at one more
  static constexpr int kMaxPathLength = 256;     // characters
  static constexpr int kMaxTextLength = 1024;    // characters of a text constant
  static constexpr std::size_t kMaxBytes = 1u << 20;

  // The entries at every level (groups count as entries).
  int GetEntryCount() const { return m_count; }
  bool IsEmpty() const { return m_eintraege.empty(); }
  const std::vector<V_CheckupEntry>& GetEntries() const { return m_eintraege; }

  // Appends a top-level entry; false, with the condition unchanged, when the entry is malformed
  // (an operator that does not fit the constant, an empty path) or would break a cap; the reason
  // then goes to `reason` when given.
  bool Add(V_CheckupEntry entry, V_LStringW* reason = nullptr);
  void RemoveAll();

  // Whether the condition holds for the items (a null list holds no items). The evaluation has
  // nothing to report, so `error` (the caller's) stays as it is.
  bool DoesMatch(const V_CheckupItemListe& items, V_Error& error) const;
  bool DoesMatch(const V_CheckupItemListe* items, V_Error& error) const;

  // The block bytes (empty for a condition without entries).
  std::vector<std::uint8_t> ToBytes() const;
  // Sets the condition from block bytes; false, with the condition emptied and the reason in
  // `reason`, when the block is refused.
  bool FromBytes(const std::uint8_t* data, std::size_t size, V_LStringW& reason);
  bool FromBytes(const std::vector<std::uint8_t>& bytes, V_LStringW& reason) {
    return FromBytes(bytes.data(), bytes.size(), reason);
  }

  // The block inside a rule or layout archive: a uint32 byte count and the block bytes.
  void Store(V_Archive& archive) const;
  // Reads such a block (at most kMaxBytes); false when it is truncated (reason left empty) or refused
  // (the reason set), with the condition emptied.
  bool Load(V_ArchiveReader& reader, V_LStringW& reason);

  // The readable form into item (an item class; its version entry is set).
  bool ToExchangeItem(V_ExchangeItemClass* item) const;
  // Sets the condition from its readable form; false, with the condition unchanged and the reason
  // in `reason` (naming where in the item it lies), when the item is refused.
  bool FromExchangeItem(const V_ExchangeItemClass& item, V_LStringW& reason);

  friend bool operator==(const V_CheckupObject& a, const V_CheckupObject& b) { return a.m_eintraege == b.m_eintraege; }

 private:
  std::vector<V_CheckupEntry> m_eintraege;  // the top-level entries, all of which must hold
  int m_count = 0;                          // entries of every level
};
