// The readable form of a rule's and a layout's archived content (internal header): the pieces their
// writers and strict readers share.
//
// Readers walk an item without changing anything and set `reason` (naming where in the item the
// fault lies, as "validatoren[2]/validator/meldungen") when they refuse it; the callers commit only
// after the whole item was read, and report once.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"
#include "panecore/VCheckupObject.h"
#include "panecore/VGlasTextMap.h"

namespace panecore_inhalt {

constexpr int kVersion = 1;

// Stamps the version on item; false for a null item.
bool BeginWrite(V_ExchangeItemClass* item);
// Checks the version of item; false with the reason for a null item or another version.
bool BeginRead(const V_ExchangeItemClass* item, V_LStringW& reason);

// The children of item by name: found[i] is the child named names[i], or null. Any other name, or a
// name given twice, refuses the item.
bool Children(const V_ExchangeItemClass& item, std::initializer_list<const wchar_t*> names,
              std::vector<const V_ExchangeItem*>& found, const V_LStringW& where, V_LStringW& reason);

// A text map as an item class of String values named by their keys.
void WriteTexte(V_ExchangeItemClass& parent, const wchar_t* name, const V_GlasTextMap& texte);
bool ReadTexte(const V_ExchangeItem* child, V_GlasTextMap& texte, const V_LStringW& where, V_LStringW& reason);

// A condition, left out when it has no entries; a missing child reads as no condition.
void WriteBedingung(V_ExchangeItemClass& parent, const V_CheckupObject& bedingung);
bool ReadBedingung(const V_ExchangeItem* child, V_CheckupObject& bedingung, const V_LStringW& where,
                   V_LStringW& reason);

// A whole readable form: item (version 1) holds the sequences `names`, each of at most maxCount item
// classes named `element`; readElement(sequence position in names, item, where, reason) reads each.
// A refused item is reported once, naming className, and answers false.
using ListenReader = std::function<bool(int, const V_ExchangeItemClass&, const V_LStringW&, V_LStringW&)>;
bool ReadListen(const V_ExchangeItemClass* item, std::initializer_list<const wchar_t*> names, const wchar_t* element,
                int maxCount, const ListenReader& readElement, const V_LStringW& className);

}  // namespace panecore_inhalt
