/*
 * Helpers that write and read content as named exchange items, with a reason text for whatever is
 * refused. ReadListen drives the reading of lists: it checks the version with BeginRead, sorts the
 * children by name with Children, then runs ReadListe over each list, which hands the elements to
 * the caller's reader. Texts and conditions have their own write and read pairs. The path of the
 * item at fault is passed down as "where" and grows at each level, and ReadListen reports the
 * final reason once.
 */
#include "panecore/VGlasInhaltExchange.h"

#include "fnd/VError.h"

namespace panecore_inhalt {

namespace {

// The empty start path adds no slash: "" and "a" give "a", then "a" and "b" give "a/b".
V_LStringW Under(const V_LStringW& where, const V_LStringW& name) { return where.IsEmpty() ? name : where + L"/" + name; }

}  // namespace

bool BeginWrite(V_ExchangeItemClass* item) {
  if (item == nullptr) return false;
  item->AddVersionEntry(kVersion);
  return true;
}

bool BeginRead(const V_ExchangeItemClass* item, V_LStringW& reason) {
  if (item == nullptr) {
    reason = L"there is no item class";
    return false;
  }
  // Only the exact version is accepted; an older item is refused just like a newer one.
  if (item->GetVersion() != kVersion) {
    reason = L"its version " + MakeString(item->GetVersion()) + L" is not 1";
    return false;
  }
  return true;
}

// Fills found in the order of names, whatever the order in the item, with null for a name that
// does not occur. For the names "a" and "b" and a single child "b", found is null, then "b". An
// unknown or repeated child refuses the item, so a misspelt name is reported and not taken for a
// missing one.
bool Children(const V_ExchangeItemClass& item, std::initializer_list<const wchar_t*> names,
              std::vector<const V_ExchangeItem*>& found, const V_LStringW& where, V_LStringW& reason) {
  found.assign(names.size(), nullptr);
  for (int n = 0; n < item.GetCount(); ++n) {
    const V_ExchangeItem* child = item.GetAt(n);
    std::size_t slot = 0;
    while (slot < names.size() && child->GetName() != names.begin()[slot]) ++slot;
    if (slot == names.size() || found[slot] != nullptr) {
      V_LStringW known;
      for (const wchar_t* name : names) known += (known.IsEmpty() ? L"\"" : L", \"") + V_LStringW(name) + L"\"";
      reason = Under(where, child->GetName()) + L": not one of " + known + L" (each at most once)";
      return false;
    }
    found[slot] = child;
  }
  return true;
}

void WriteTexte(V_ExchangeItemClass& parent, const wchar_t* name, const V_GlasTextMap& texte) {
  auto* item = new V_ExchangeItemClass(name);
  // The item is filled through the same pointer after it was added, so the parent has to hold this
  // object itself.
  parent.AddItem(item);
  for (const auto& [key, text] : texte.Entries()) item->AddValue(key, X_String(text));
}

bool ReadTexte(const V_ExchangeItem* child, V_GlasTextMap& texte, const V_LStringW& where, V_LStringW& reason) {
  // Cleared first, so a missing child means no texts. After a refusal the map holds the entries
  // read up to then.
  texte.RemoveAll();
  if (child == nullptr) return true;
  const V_LStringW at = Under(where, child->GetName());
  const V_ExchangeItemClass* item = child->GetExchangeItemClass();
  if (item == nullptr || item->GetCount() > static_cast<int>(V_GlasTextMap::kMaxEntries)) {
    reason = at + L": an item class of at most " + MakeString(static_cast<long long>(V_GlasTextMap::kMaxEntries)) +
             L" texts";
    return false;
  }
  V_LStringW text;
  for (int n = 0; n < item->GetCount(); ++n) {
    const V_ExchangeItem* entry = item->GetAt(n);
    const V_ExchangeValue* value = entry->GetExchangeValue();
    // Lookup serves only to find a repeated language; the text it fetches is not used.
    if (value == nullptr || value->IsNull() || value->GetDataType() != AT_String || texte.Lookup(entry->GetName(), text)) {
      reason = Under(at, entry->GetName()) + L": a text is a String, not null, once per language";
      return false;
    }
    texte.SetAt(entry->GetName(), value->GetStringValue());
  }
  return true;
}

void WriteBedingung(V_ExchangeItemClass& parent, const V_CheckupObject& bedingung) {
  // An empty condition writes no child at all, and ReadBedingung reads a missing child back as an
  // empty condition.
  if (bedingung.IsEmpty()) return;
  auto* item = new V_ExchangeItemClass(L"bedingung");
  parent.AddItem(item);
  bedingung.ToExchangeItem(item);
}

bool ReadBedingung(const V_ExchangeItem* child, V_CheckupObject& bedingung, const V_LStringW& where,
                   V_LStringW& reason) {
  bedingung.RemoveAll();
  if (child == nullptr) return true;
  const V_LStringW at = Under(where, child->GetName());
  const V_ExchangeItemClass* item = child->GetExchangeItemClass();
  if (item == nullptr) {
    reason = at + L": a condition is an item class";
    return false;
  }
  V_LStringW why;
  if (bedingung.FromExchangeItem(*item, why)) return true;
  reason = at + L": " + why;
  return false;
}

namespace {

// A sequence of at most maxCount item classes named `element`, each read by readElement(item, where,
// reason); a missing child reads as an empty sequence.
using ElementReader = std::function<bool(const V_ExchangeItemClass&, const V_LStringW&, V_LStringW&)>;
bool ReadListe(const V_ExchangeItem* child, const wchar_t* element, int maxCount, const V_LStringW& where,
               const ElementReader& readElement, V_LStringW& reason) {
  if (child == nullptr) return true;
  const V_LStringW at = Under(where, child->GetName());
  const V_ExchangeItemSequence* liste = child->GetExchangeItemSequence();
  if (liste == nullptr || liste->GetCount() > maxCount) {
    reason = at + L": a sequence of at most " + MakeString(maxCount) + L" items \"" + element + L"\"";
    return false;
  }
  for (int n = 0; n < liste->GetCount(); ++n) {
    const V_ExchangeItem* entry = liste->GetAt(n);
    // The index counts from 0 and tells apart entries that share one name: the third "b" in the
    // list "a" is reported as "a[2]/b".
    const V_LStringW entryAt = at + L"[" + MakeString(n) + L"]/" + entry->GetName();
    const V_ExchangeItemClass* item = entry->GetExchangeItemClass();
    if (item == nullptr || entry->GetName() != element) {
      reason = entryAt + L": an item class \"" + element + L"\"";
      return false;
    }
    if (!readElement(*item, entryAt, reason)) return false;
  }
  return true;
}

}  // namespace

// The lists are read in the order of names, and the first failure ends the reading. Elements
// before it have already gone through readElement, so the caller should collect them apart and
// take them over only on true; otherwise the reported "content is unchanged" does not hold.
bool ReadListen(const V_ExchangeItemClass* item, std::initializer_list<const wchar_t*> names, const wchar_t* element,
                int maxCount, const ListenReader& readElement, const V_LStringW& className) {
  V_LStringW reason;
  std::vector<const V_ExchangeItem*> found;
  // The && keeps a null item from being dereferenced, since BeginRead refuses it first.
  bool read = BeginRead(item, reason) && Children(*item, names, found, V_LStringW(), reason);
  for (std::size_t n = 0; read && n < found.size(); ++n) {
    read = ReadListe(
        found[n], element, maxCount, V_LStringW(),
        [&](const V_ExchangeItemClass& entry, const V_LStringW& where, V_LStringW& why) {
          // The position in names goes along as the first argument, so one reader can serve
          // several lists and tell which one the element belongs to.
          return readElement(static_cast<int>(n), entry, where, why);
        },
        reason);
  }
  if (!read) {
    VGetActiveErrorHandler()->AddTailError(className + L": readable content refused, " + reason +
                                           L"; the content is unchanged");
  }
  return read;
}

}  // namespace panecore_inhalt
