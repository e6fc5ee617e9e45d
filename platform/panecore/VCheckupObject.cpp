/*
 * Decides whether a list of product items meets a tree of comparisons and and/or groups, and
 * converts that tree to and from archive bytes and a named, readable item form. Entries come in
 * through Add, FromBytes or FromExchangeItem, and each comparison passes CheckComparison on the
 * way, so the evaluating and writing code can switch on kinds and index tables without testing
 * them again. The two readers build a separate entry vector and count entries as they go; the
 * object takes over both together, once the whole input is accepted. Evaluation walks the tree
 * recursively and asks the item list for one item per comparison it reaches.
 */
#include "panecore/VCheckupObject.h"

#include <cstring>
#include <memory>
#include <string_view>

#include "fnd/VArchive.h"

namespace {

using Entry = V_CheckupEntry;

V_LStringW Num(long long n) { return MakeString(n); }

const wchar_t* ConstantName(int typ) {
  switch (typ) {
    case V_CheckupItem::AT_CheckupBool: return L"a bool constant";
    case V_CheckupItem::AT_CheckupInt32: return L"an Int32 constant";
    case V_CheckupItem::AT_CheckupDouble: return L"a double constant";
    case V_CheckupItem::AT_CheckupString: return L"a text constant";
    default: return L"no constant";
  }
}

// The operator texts of the readable form, by operator code (index 0 unused).
constexpr const wchar_t* kOperatorTexts[] = {L"",  L"=",  L"<>", L"<", L">", L"<=", L">=", L"enthaelt", L"beginnt_mit",
                                             L"vorhanden", L"fehlt"};
// Must name the highest operator code, since it bounds the index into kOperatorTexts. A new
// operator needs its text at the position of its code.
constexpr int kLastOperator = Entry::AT_Fehlt;

bool IsPresenceTest(int op) { return op == Entry::AT_Vorhanden || op == Entry::AT_Fehlt; }

// Decides by the kind of the constant which operators go with it, so a presence test fits only
// where there is no constant. Numbers use a range test that relies on codes 1 to 6 being the six
// comparison signs without a gap; another operator inserted among them would be accepted for
// numbers.
bool OperatorFits(int op, int typ) {
  switch (typ) {
    case V_CheckupItem::AT_CheckupUnset: return IsPresenceTest(op);
    case V_CheckupItem::AT_CheckupBool: return op == Entry::AT_Gleich || op == Entry::AT_Ungleich;
    case V_CheckupItem::AT_CheckupInt32:
    case V_CheckupItem::AT_CheckupDouble: return op >= Entry::AT_Gleich && op <= Entry::AT_GroesserGleich;
    case V_CheckupItem::AT_CheckupString:
      return op == Entry::AT_Gleich || op == Entry::AT_Ungleich || op == Entry::AT_Enthaelt || op == Entry::AT_BeginntMit;
    default: return false;
  }
}

V_LStringW DepthReason() { return L"entries nested deeper than " + Num(V_CheckupObject::kMaxDepth) + L" levels"; }
V_LStringW CountReason() { return L"more than " + Num(V_CheckupObject::kMaxEntries) + L" entries"; }

// Checks what a comparison holds: its path, operator and constant.
bool CheckComparison(const Entry& e, V_LStringW& reason) {
  // Entries below a comparison would be neither evaluated nor stored, so they are refused instead
  // of being lost silently.
  if (!e.eintraege.empty()) {
    reason = L"a comparison holds entries";
    return false;
  }
  if (e.pfad.IsEmpty() || e.pfad.GetLength() > V_CheckupObject::kMaxPathLength) {
    reason = L"its path has " + Num(e.pfad.GetLength()) + L" characters, not 1 to " +
             Num(V_CheckupObject::kMaxPathLength);
    return false;
  }
  // This range test has to come before the next message, which uses the operator as an index into
  // kOperatorTexts.
  if (e.op < Entry::AT_Gleich || e.op > kLastOperator) {
    reason = L"operator " + Num(e.op) + L" is none of 1 to " + Num(kLastOperator);
    return false;
  }
  if (!OperatorFits(e.op, e.typ)) {
    reason = L"operator \"" + V_LStringW(kOperatorTexts[e.op]) + L"\" does not go with " + ConstantName(e.typ);
    return false;
  }
  // An empty text passes. Since an empty string occurs in, and begins, every string, enthaelt and
  // beginnt_mit then hold for any text item.
  if (e.typ == V_CheckupItem::AT_CheckupString && e.text.GetLength() > V_CheckupObject::kMaxTextLength) {
    reason = L"its text has " + Num(e.text.GetLength()) + L" characters, more than " +
             Num(V_CheckupObject::kMaxTextLength);
    return false;
  }
  return true;
}

V_LStringW EntryReason(int number, const V_LStringW& reason) { return L"entry " + Num(number) + L": " + reason; }

// Checks one entry at `level` and everything in it, counting entries (in reading order) in `count`.
bool CheckEntry(const Entry& e, int level, int& count, V_LStringW& reason) {
  // Tested before the entry is looked at, which also ends the recursion: a group at level 16 may
  // be empty, but a child of it would be at level 17 and is refused.
  if (level > V_CheckupObject::kMaxDepth) {
    reason = DepthReason();
    return false;
  }
  // Counts before descending, so a group has a lower number than its children. Add starts from the
  // entries already held: with 3 of them, a new group is number 4, and the second of two
  // comparisons in it is reported as "entry 6".
  if (++count > V_CheckupObject::kMaxEntries) {
    reason = CountReason();
    return false;
  }
  // For a group only the children matter; its path, operator and constant are not checked here,
  // nor used by evaluation, storage or equality.
  if (e.art == Entry::AT_Und || e.art == Entry::AT_Oder) {
    for (const Entry& child : e.eintraege) {
      if (!CheckEntry(child, level + 1, count, reason)) return false;
    }
    return true;
  }
  V_LStringW why;
  if (e.art != Entry::AT_Vergleich) {
    why = L"kind " + Num(e.art) + L" is none of 1 to 3";
  } else if (CheckComparison(e, why)) {
    return true;
  }
  reason = EntryReason(count, why);
  return false;
}

template <class T>
bool Compare(int op, T a, T b) {
  switch (op) {
    case Entry::AT_Gleich: return a == b;
    // The exact negation of equality, so for a NaN <> is true, while = and the four ordering
    // operators are false.
    case Entry::AT_Ungleich: return !(a == b);
    case Entry::AT_Kleiner: return a < b;
    case Entry::AT_Groesser: return a > b;
    case Entry::AT_KleinerGleich: return a <= b;
    case Entry::AT_GroesserGleich: return a >= b;
    default: return false;
  }
}

bool IsNumber(int typ) { return typ == V_CheckupItem::AT_CheckupInt32 || typ == V_CheckupItem::AT_CheckupDouble; }

bool ComparisonHolds(const Entry& e, const V_CheckupItem* item) {
  // Presence tests are settled before the null check, because for them a missing item is itself
  // the answer.
  if (e.op == Entry::AT_Vorhanden) return item != nullptr;
  if (e.op == Entry::AT_Fehlt) return item == nullptr;
  if (item == nullptr) return false;
  const int typ = item->GetType();
  if (e.typ == V_CheckupItem::AT_CheckupBool) {
    return typ == V_CheckupItem::AT_CheckupBool && Compare(e.op, item->GetBoolValue(), e.b);
  }
  if (IsNumber(e.typ)) {
    if (!IsNumber(typ)) return false;
    // Two Int32 values compare as integers; any other pair compares as doubles, which represent
    // every Int32 exactly. An Int32 item of 3 against the constant 2.5 becomes 3.0 > 2.5, which is
    // true.
    if (typ == V_CheckupItem::AT_CheckupInt32 && e.typ == V_CheckupItem::AT_CheckupInt32) {
      return Compare(e.op, item->GetInt32Value(), e.i);
    }
    const double a = typ == V_CheckupItem::AT_CheckupInt32 ? item->GetInt32Value() : item->GetDoubleValue();
    const double b = e.typ == V_CheckupItem::AT_CheckupInt32 ? e.i : e.d;
    return Compare(e.op, a, b);
  }
  if (typ != V_CheckupItem::AT_CheckupString) return false;
  const std::wstring_view value = item->GetStringValue().view();
  const std::wstring_view constant = e.text.view();
  switch (e.op) {
    case Entry::AT_Gleich: return value == constant;
    case Entry::AT_Ungleich: return value != constant;
    case Entry::AT_Enthaelt: return value.find(constant) != std::wstring_view::npos;
    case Entry::AT_BeginntMit: return value.starts_with(constant);
    default: return false;
  }
}

// Stops at the first child that settles a group, so the paths of later children are not looked up.
// The recursion goes no deeper than the entry checks let groups nest.
bool Holds(const Entry& e, const V_CheckupItemListe* items) {
  switch (e.art) {
    case Entry::AT_Und:
      for (const Entry& child : e.eintraege) {
        if (!Holds(child, items)) return false;
      }
      return true;
    case Entry::AT_Oder:
      for (const Entry& child : e.eintraege) {
        if (Holds(child, items)) return true;
      }
      return false;
    default: return ComparisonHolds(e, items != nullptr ? items->GetElementByPath(e.pfad) : nullptr);
  }
}

// Compares bit patterns, unlike the = operator of a condition: 0.0 and -0.0 differ here, while a
// NaN equals one with the same bits, so a condition holding a NaN still equals its own copy.
bool SameDouble(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// ---- Archive form

void StoreEntry(V_Archive& a, const Entry& e) {
  a.StoreUByte(e.art);
  // Writes each group's count ahead of its children, depth first, which is the order ReadList and
  // ReadEntry consume. A change to the fields or their order has to be made on both sides.
  if (e.art != Entry::AT_Vergleich) {
    a.StoreUInt32(static_cast<std::uint32_t>(e.eintraege.size()));
    for (const Entry& child : e.eintraege) StoreEntry(a, child);
    return;
  }
  a.StoreString(e.pfad);
  a.StoreUByte(e.op);
  // BlockReader::ReadComparison stops at this same point for a presence test; one more byte here
  // would shift everything that follows.
  if (IsPresenceTest(e.op)) return;
  a.StoreUByte(static_cast<std::uint8_t>(e.typ));
  switch (e.typ) {
    case V_CheckupItem::AT_CheckupBool: a.StoreBool(e.b); break;
    case V_CheckupItem::AT_CheckupInt32: a.StoreInt32(e.i); break;
    case V_CheckupItem::AT_CheckupDouble: a.StoreDouble(e.d); break;
    default: a.StoreString(e.text); break;
  }
}

// An empty group is exactly this long: 1 byte for the kind and 4 for its count.
constexpr std::size_t kMinEntryBytes = 5;  // a kind and a group's count, or a kind, a path and an operator

// Decodes a block; depth and count are bounded as it reads, so that no block can nest or grow
// without limit, and each comparison is checked as soon as it is read.
class BlockReader {
 public:
  BlockReader(const std::uint8_t* data, std::size_t size) : m_reader(data, size) {}

  // After a false return `entries` may hold a partly read tree, which is why FromBytes passes in a
  // local vector.
  bool Read(std::vector<Entry>& entries, V_LStringW& reason) {
    std::uint32_t tag = 0;
    std::uint8_t version = 0;
    if (!m_reader.LoadUInt32(tag) || !m_reader.LoadUByte(version)) {
      reason = L"it ends inside its header";
      return false;
    }
    if (tag != V_CheckupObject::kArchiveTag) {
      reason = L"its tag is not \"GCND\"";
      return false;
    }
    if (version == 0 || version > V_CheckupObject::kArchiveVersion) {
      reason = L"its version " + Num(version) + L" is not 1";
      return false;
    }
    if (!ReadList(entries, 1, reason)) {
      // The nested calls return false without a text when a load fails, so the general reason is
      // filled in once, here.
      if (reason.IsEmpty()) reason = L"it is truncated or holds a value out of range";
      return false;
    }
    if (!m_reader.AtEnd()) {
      reason = Num(static_cast<long long>(m_reader.Remaining())) + L" bytes follow its last entry";
      return false;
    }
    return true;
  }
  int Count() const { return m_count; }

 private:
  bool ReadList(std::vector<Entry>& entries, int level, V_LStringW& reason) {
    std::uint32_t count = 0;
    if (!m_reader.LoadCount(count, kMinEntryBytes)) return false;
    // An empty list passes whatever the level, in step with CheckEntry: an empty group at level 16
    // arrives here with level 17 and count 0 and is accepted, while a count of 1 is refused.
    if (count > 0 && level > V_CheckupObject::kMaxDepth) {
      reason = DepthReason();
      return false;
    }
    entries.reserve(count);
    for (std::uint32_t n = 0; n < count; ++n) {
      // The counter runs across all lists of the block, so many small groups reach the cap just as
      // one long list does.
      if (++m_count > V_CheckupObject::kMaxEntries) {
        reason = CountReason();
        return false;
      }
      entries.emplace_back();
      // The reference to the last element stays valid during the recursion, since nested lists
      // grow the entry's own vector and not `entries`.
      if (!ReadEntry(entries.back(), level, reason)) return false;
    }
    return true;
  }

  bool ReadEntry(Entry& e, int level, V_LStringW& reason) {
    std::uint8_t art = 0;
    if (!m_reader.LoadUByte(art)) return false;
    if (art == Entry::AT_Und || art == Entry::AT_Oder) {
      e.art = static_cast<Entry::AT_Art>(art);
      return ReadList(e.eintraege, level + 1, reason);
    }
    const int number = m_count;
    V_LStringW why;
    if (art != Entry::AT_Vergleich) {
      why = L"kind " + Num(art) + L" is none of 1 to 3";
    } else {
      e.art = Entry::AT_Vergleich;
      if (!ReadComparison(e, why)) {
        // Passed up without an entry number, because EntryReason would make the reason non-empty
        // and Read would no longer put in its general text.
        if (why.IsEmpty()) return false;  // truncated
      } else if (CheckComparison(e, why)) {
        return true;
      }
    }
    reason = EntryReason(number, why);
    return false;
  }

  bool ReadComparison(Entry& e, V_LStringW& why) {
    std::uint8_t op = 0;
    if (!m_reader.LoadString(e.pfad) || !m_reader.LoadUByte(op)) return false;
    e.op = static_cast<Entry::AT_Operator>(op);
    // Both cases return true without reading on. A presence test is complete here; an unknown
    // operator is left for CheckComparison to refuse, so that byte 11 after a valid path gives
    // "operator 11 is none of 1 to 10".
    if (op < Entry::AT_Gleich || op > kLastOperator || IsPresenceTest(op)) return true;
    std::uint8_t typ = 0;
    if (!m_reader.LoadUByte(typ)) return false;
    e.typ = typ;
    switch (typ) {
      case V_CheckupItem::AT_CheckupBool: {
        std::uint8_t flag = 0;
        if (!m_reader.LoadUByte(flag)) return false;
        // The byte is read raw so that a bool has just two spellings; a 2 is refused, not taken as
        // true.
        if (flag > 1) {
          why = L"a bool byte " + Num(flag);
          return false;
        }
        e.b = flag == 1;
        return true;
      }
      case V_CheckupItem::AT_CheckupInt32: return m_reader.LoadInt32(e.i);
      case V_CheckupItem::AT_CheckupDouble: return m_reader.LoadDouble(e.d);
      case V_CheckupItem::AT_CheckupString: return m_reader.LoadString(e.text);
      default:
        why = L"constant kind " + Num(typ) + L" is none of 1 to 4";
        return false;
    }
  }

  V_ArchiveReader m_reader;
  int m_count = 0;
};

// ---- Readable form

const wchar_t* const kUnd = L"und";
const wchar_t* const kOder = L"oder";
const wchar_t* const kVergleich = L"vergleich";

void WriteEntry(V_ExchangeItemList& parent, const Entry& e) {
  if (e.art != Entry::AT_Vergleich) {
    // The group is attached first and filled afterwards through the same pointer, so the parent
    // has to hold this very node for the children to appear in it.
    auto* group = new V_ExchangeItemSequence(e.art == Entry::AT_Und ? kUnd : kOder);
    parent.AddItem(group);
    for (const Entry& child : e.eintraege) WriteEntry(*group, child);
    return;
  }
  auto* item = new V_ExchangeItemClass(kVergleich);
  parent.AddItem(item);
  item->AddValue(L"pfad", X_String(e.pfad));
  item->AddValue(L"operator", X_String(kOperatorTexts[e.op]));
  switch (e.typ) {
    case V_CheckupItem::AT_CheckupBool: item->AddValue(L"wert", X_Bool(e.b)); break;
    case V_CheckupItem::AT_CheckupInt32: item->AddValue(L"wert", X_Int32(e.i)); break;
    case V_CheckupItem::AT_CheckupDouble: item->AddValue(L"wert", X_Double(e.d)); break;
    case V_CheckupItem::AT_CheckupString: item->AddValue(L"wert", X_String(e.text)); break;
    default: break;  // presence tests carry no constant
  }
}

// Builds entries from the named item tree. Unlike BlockReader it reports a fault by its position
// in the tree, not by a running number, but it uses the same CheckComparison, so both forms apply
// the same rules to a comparison.
class ItemReader {
 public:
  bool Read(const V_ExchangeItemClass& item, std::vector<Entry>& entries, V_LStringW& reason) {
    if (item.GetVersion() != V_CheckupObject::kExchangeVersion) {
      reason = L"its version " + Num(item.GetVersion()) + L" is not 1";
      return false;
    }
    const V_ExchangeItemSequence* top = nullptr;
    for (int n = 0; n < item.GetCount(); ++n) {
      const V_ExchangeItem* child = item.GetAt(n);
      // Together these tests allow at most one child, and it must be a sequence named "und". An
      // or-group at the top is refused and has to stand inside that sequence.
      if (child->GetName() != kUnd || child->GetExchangeItemSequence() == nullptr || top != nullptr) {
        reason = L"\"" + child->GetName() + L"\" is not the one sequence \"und\" it may hold";
        return false;
      }
      top = child->GetExchangeItemSequence();
    }
    // No sequence at all is a valid condition without entries, which is also how ToExchangeItem
    // writes one.
    return top == nullptr || ReadList(*top, V_LStringW(kUnd), 1, entries, reason);
  }
  int Count() const { return m_count; }

 private:
  bool ReadList(const V_ExchangeItemSequence& list, const V_LStringW& where, int level, std::vector<Entry>& entries,
                V_LStringW& reason) {
    if (list.GetCount() > 0 && level > V_CheckupObject::kMaxDepth) {
      reason = where + L": " + DepthReason();
      return false;
    }
    for (int n = 0; n < list.GetCount(); ++n) {
      const V_ExchangeItem* child = list.GetAt(n);
      // Extends the enclosing position, counting from 0: the first comparison in an or-group that
      // is the third top-level entry becomes "und[2]/oder[0]/vergleich".
      const V_LStringW at = where + L"[" + Num(n) + L"]/" + child->GetName();
      if (++m_count > V_CheckupObject::kMaxEntries) {
        reason = at + L": " + CountReason();
        return false;
      }
      entries.emplace_back();
      Entry& e = entries.back();
      // Name and type must agree; a sequence named "vergleich", for example, matches neither
      // branch and ends in the refusal below.
      if (const V_ExchangeItemSequence* group = child->GetExchangeItemSequence();
          group != nullptr && (child->GetName() == kUnd || child->GetName() == kOder)) {
        e.art = child->GetName() == kUnd ? Entry::AT_Und : Entry::AT_Oder;
        if (!ReadList(*group, at, level + 1, e.eintraege, reason)) return false;
      } else if (const V_ExchangeItemClass* vergleich = child->GetExchangeItemClass();
                 vergleich != nullptr && child->GetName() == kVergleich) {
        // ReadComparison has to run first, as it fills the entry that CheckComparison then judges.
        // Either one leaves a reason without a position, which is added here.
        if (!ReadComparison(*vergleich, e, reason) || !CheckComparison(e, reason)) {
          reason = at + L": " + reason;
          return false;
        }
      } else {
        reason = at + L": an entry is an item \"vergleich\" or a sequence \"und\" or \"oder\"";
        return false;
      }
    }
    return true;
  }

  static bool ReadComparison(const V_ExchangeItemClass& item, Entry& e, V_LStringW& reason) {
    e.art = Entry::AT_Vergleich;
    const V_ExchangeValue* pfad = nullptr;
    const V_ExchangeValue* op = nullptr;
    const V_ExchangeValue* wert = nullptr;
    for (int n = 0; n < item.GetCount(); ++n) {
      const V_ExchangeItem* child = item.GetAt(n);
      const V_ExchangeValue* value = child->GetExchangeValue();
      const V_LStringW& name = child->GetName();
      // The values may come in any order, so they are first sorted into three slots. A slot
      // already filled means a repeated name, which is refused instead of letting the last one
      // win.
      const V_ExchangeValue** slot = name == L"pfad" ? &pfad : name == L"operator" ? &op : name == L"wert" ? &wert : nullptr;
      if (slot == nullptr || value == nullptr || *slot != nullptr || value->IsNull()) {
        reason = L"\"" + name + L"\" is not one of the values \"pfad\", \"operator\", \"wert\", each once and not null";
        return false;
      }
      *slot = value;
    }
    if (pfad == nullptr || op == nullptr || pfad->GetDataType() != AT_String || op->GetDataType() != AT_String) {
      reason = L"\"pfad\" and \"operator\" are needed, both String";
      return false;
    }
    e.pfad = pfad->GetStringValue();
    const V_LStringW opText = op->GetStringValue();
    int code = 0;
    // Code 0 can stand for "not found" because the search starts at 1. The index that matches is
    // the operator code itself.
    for (int c = Entry::AT_Gleich; c <= kLastOperator; ++c) {
      if (opText == kOperatorTexts[c]) code = c;
    }
    if (code == 0) {
      reason = L"operator \"" + opText + L"\" is unknown";
      return false;
    }
    e.op = static_cast<Entry::AT_Operator>(code);
    if (wert == nullptr) return true;  // a presence test, or CheckComparison finds the constant missing
    // The kind of the constant follows the type of the value, not the operator. Int32 5 and Double
    // 5.0 therefore give unequal entries, though both match the same number items. A value given
    // with a presence test is caught later by OperatorFits.
    switch (wert->GetDataType()) {
      case AT_Bool: e.typ = V_CheckupItem::AT_CheckupBool, e.b = wert->GetBoolValue(); return true;
      case AT_Int32: e.typ = V_CheckupItem::AT_CheckupInt32, e.i = wert->GetInt32Value(); return true;
      case AT_Double: e.typ = V_CheckupItem::AT_CheckupDouble, e.d = wert->GetDoubleValue(); return true;
      case AT_String: e.typ = V_CheckupItem::AT_CheckupString, e.text = wert->GetStringValue(); return true;
      default:
        reason = L"\"wert\" is of type " + V_LStringW(AT_DataTypeName(wert->GetDataType())) +
                 L", not Bool, Int32, Double or String";
        return false;
    }
  }

  int m_count = 0;
};

}  // namespace

// ---- Entries

V_CheckupEntry V_CheckupEntry::Vergleich(const V_LStringW& pfad, AT_Operator op, bool value) {
  V_CheckupEntry e;
  // These factory functions only fill fields and refuse nothing. A bool with AT_Enthaelt can be
  // built, for instance, but Add rejects it.
  e.art = AT_Vergleich, e.pfad = pfad, e.op = op, e.typ = V_CheckupItem::AT_CheckupBool, e.b = value;
  return e;
}

V_CheckupEntry V_CheckupEntry::Vergleich(const V_LStringW& pfad, AT_Operator op, std::int32_t value) {
  V_CheckupEntry e;
  e.art = AT_Vergleich, e.pfad = pfad, e.op = op, e.typ = V_CheckupItem::AT_CheckupInt32, e.i = value;
  return e;
}

V_CheckupEntry V_CheckupEntry::Vergleich(const V_LStringW& pfad, AT_Operator op, double value) {
  V_CheckupEntry e;
  e.art = AT_Vergleich, e.pfad = pfad, e.op = op, e.typ = V_CheckupItem::AT_CheckupDouble, e.d = value;
  return e;
}

// A wide string literal arrives here through the const wchar_t* overload; without that one, the
// built-in pointer-to-bool conversion would win and pick the bool overload.
V_CheckupEntry V_CheckupEntry::Vergleich(const V_LStringW& pfad, AT_Operator op, const V_LStringW& value) {
  V_CheckupEntry e;
  e.art = AT_Vergleich, e.pfad = pfad, e.op = op, e.typ = V_CheckupItem::AT_CheckupString, e.text = value;
  return e;
}

V_CheckupEntry V_CheckupEntry::Vorhanden(const V_LStringW& pfad) {
  V_CheckupEntry e;
  // The kind stays at its default AT_CheckupUnset, the one OperatorFits accepts for a presence
  // test.
  e.art = AT_Vergleich, e.pfad = pfad, e.op = AT_Vorhanden;
  return e;
}

V_CheckupEntry V_CheckupEntry::Fehlt(const V_LStringW& pfad) {
  V_CheckupEntry e;
  e.art = AT_Vergleich, e.pfad = pfad, e.op = AT_Fehlt;
  return e;
}

V_CheckupEntry V_CheckupEntry::Und(std::vector<V_CheckupEntry> eintraege) {
  V_CheckupEntry e;
  // Taken by value and moved, so passing a temporary does not copy the tree. Depth and number of
  // entries are not limited until Add.
  e.art = AT_Und, e.eintraege = std::move(eintraege);
  return e;
}

V_CheckupEntry V_CheckupEntry::Oder(std::vector<V_CheckupEntry> eintraege) {
  V_CheckupEntry e;
  e.art = AT_Oder, e.eintraege = std::move(eintraege);
  return e;
}

bool operator==(const V_CheckupEntry& a, const V_CheckupEntry& b) {
  if (a.art != b.art) return false;
  // Recurses through the vector comparison, so order counts: two groups with the same entries in a
  // different order are unequal.
  if (a.art != V_CheckupEntry::AT_Vergleich) return a.eintraege == b.eintraege;
  if (a.pfad != b.pfad || a.op != b.op || a.typ != b.typ) return false;
  // Compares just the field that belongs to the kind; values left in the others do not matter.
  switch (a.typ) {
    case V_CheckupItem::AT_CheckupBool: return a.b == b.b;
    case V_CheckupItem::AT_CheckupInt32: return a.i == b.i;
    case V_CheckupItem::AT_CheckupDouble: return SameDouble(a.d, b.d);
    case V_CheckupItem::AT_CheckupString: return a.text == b.text;
    default: return true;
  }
}

// ---- The condition

bool V_CheckupObject::Add(V_CheckupEntry entry, V_LStringW* reason) {
  // Works on a copy of the counter, so a refusal halfway through a group leaves m_count as it was.
  // With 4095 entries held, a group with one child is refused whole: the group would be number
  // 4096 and the child 4097.
  int count = m_count;
  V_LStringW why;
  if (!CheckEntry(entry, 1, count, why)) {
    if (reason != nullptr) *reason = why;
    return false;
  }
  m_eintraege.push_back(std::move(entry));
  // Set after the append, so the counter still matches the entries if push_back throws.
  m_count = count;
  return true;
}

// Both members must be reset together, since Add goes on counting from m_count.
void V_CheckupObject::RemoveAll() {
  m_eintraege.clear();
  m_count = 0;
}

bool V_CheckupObject::DoesMatch(const V_CheckupItemListe& items, V_Error& error) const { return DoesMatch(&items, error); }

bool V_CheckupObject::DoesMatch(const V_CheckupItemListe* items, V_Error&) const {
  for (const Entry& e : m_eintraege) {
    if (!Holds(e, items)) return false;
  }
  return true;
}

std::vector<std::uint8_t> V_CheckupObject::ToBytes() const {
  // Written as no bytes at all, without tag or version; FromBytes turns zero bytes back into a
  // condition without entries.
  if (m_eintraege.empty()) return {};
  V_Archive a;
  a.StoreHeader(kArchiveTag, kArchiveVersion);
  a.StoreUInt32(static_cast<std::uint32_t>(m_eintraege.size()));
  for (const Entry& e : m_eintraege) StoreEntry(a, e);
  return a.Bytes();
}

bool V_CheckupObject::FromBytes(const std::uint8_t* data, std::size_t size, V_LStringW& reason) {
  // Emptied before any check, so each refusal below leaves a condition without entries. Such a
  // condition matches every list, so the return value has to be heeded.
  RemoveAll();
  // Returns before `data` is used; the data() of an empty vector may be null.
  if (size == 0) return true;
  if (size > kMaxBytes) {
    reason = L"it holds " + Num(static_cast<long long>(size)) + L" bytes, more than " + Num(static_cast<long long>(kMaxBytes));
    return false;
  }
  std::vector<Entry> entries;
  BlockReader block(data, size);
  if (!block.Read(entries, reason)) return false;
  m_eintraege = std::move(entries);
  m_count = block.Count();
  return true;
}

void V_CheckupObject::Store(V_Archive& archive) const { V_GlasArchive::StoreBlock(archive, ToBytes()); }

bool V_CheckupObject::Load(V_ArchiveReader& reader, V_LStringW& reason) {
  std::vector<std::uint8_t> bytes;
  if (!V_GlasArchive::LoadBlock(reader, bytes, kMaxBytes)) {
    // FromBytes is not reached when the block cannot be read, so the condition is emptied here to
    // end in the same state as after a refused block.
    RemoveAll();
    return false;
  }
  return FromBytes(bytes, reason);
}

bool V_CheckupObject::ToExchangeItem(V_ExchangeItemClass* item) const {
  if (item == nullptr) return false;
  // Set even for a condition without entries, because ItemReader::Read tests the version before
  // anything else.
  item->AddVersionEntry(kExchangeVersion);
  if (m_eintraege.empty()) return true;
  auto* top = new V_ExchangeItemSequence(kUnd);
  item->AddItem(top);
  for (const Entry& e : m_eintraege) WriteEntry(*top, e);
  return true;
}

bool V_CheckupObject::FromExchangeItem(const V_ExchangeItemClass& item, V_LStringW& reason) {
  // Reads into locals and touches the members only on success, so a refusal keeps the old
  // condition, unlike in FromBytes.
  std::vector<Entry> entries;
  ItemReader reader;
  if (!reader.Read(item, entries, reason)) return false;
  m_eintraege = std::move(entries);
  m_count = reader.Count();
  return true;
}
