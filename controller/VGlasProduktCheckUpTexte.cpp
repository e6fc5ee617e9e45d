// The check-up controller's print-text templates: the sections of a layout whose condition holds,
// their placeholders filled from the item list.
//
// A placeholder is «path» (U+00AB, a key path, U+00BB). The filling walks the template once, from
// left to right: it takes the first opening and the first closing guillemet at or after its position
// and stops when there is no opening guillemet, or when the closing one is missing or stands before
// it (the rest of the template then stays as it is). The placeholder becomes the item's value text, or
// "<path>" when the list has no item under the path, and the walk goes on after the inserted text:
// a value is never read for placeholders, so a value holding guillemets, its own placeholder
// included, is written as it is. Every occurrence of a placeholder in the template gets the value.
// The walk fills at most kMaxPlatzhalter placeholders of a template, and the text grows to at most
// kMaxTextLaenge characters.
#include "controller/VGlasProduktCheckUpControler.h"
#include "fnd/VError.h"
#include "panecore/VCheckupItem.h"
#include "panecore/VGlasDruckTextaufbau.h"
#include "supply/VGlasResource.h"

namespace {

constexpr wchar_t kAuf = L'\u00AB';
constexpr wchar_t kZu = L'\u00BB';

// The value texts of the bool items, in the current language, read on first use.
class BoolTexte {
 public:
  const V_LStringW& Text(bool value) {
    if (!m_gelesen) {
      m_ja = V_GlasResource::Instance()->GetText(L"VALUE_TRUE");
      m_nein = V_GlasResource::Instance()->GetText(L"VALUE_FALSE");
      m_gelesen = true;
    }
    return value ? m_ja : m_nein;
  }

 private:
  bool m_gelesen = false;
  V_LStringW m_ja;
  V_LStringW m_nein;
};

V_LStringW ValueText(const V_CheckupItem& item, const V_LStringW& path, BoolTexte& boolTexte) {
  V_LStringW text;
  switch (item.GetType()) {
    case V_CheckupItem::AT_CheckupBool: return boolTexte.Text(item.GetBoolValue());
    case V_CheckupItem::AT_CheckupInt32: text.SetInt(item.GetInt32Value()); break;
    case V_CheckupItem::AT_CheckupDouble:
      // The U-value with all its decimals, every other number without trailing zeros.
      text.SetReal(item.GetDoubleValue(), 2, path.Compare(L"GLAS_TEW\\GLAS_TUG") == 0);
      break;
    case V_CheckupItem::AT_CheckupString: return item.GetStringValue();
    default: break;
  }
  return text;
}

// Appends part to text as far as text stays within kMaxTextLaenge; false when part was cut.
bool AppendBounded(V_LStringW& text, const V_LStringW& part) {
  const int room = V_GlasProduktCheckUpControler::kMaxTextLaenge - text.GetLength();
  if (part.GetLength() <= room) {
    text += part;
    return true;
  }
  if (room > 0) text += part.Left(room);
  return false;
}

// Appends the filled template to text; false when text reached its cap.
bool FillTemplate(const V_LStringW& vorlage, const V_CheckupItemListe* items, V_LStringW& text, BoolTexte& boolTexte) {
  int pos = 0;
  for (int gefuellt = 0; gefuellt < V_GlasProduktCheckUpControler::kMaxPlatzhalter; ++gefuellt) {
    const int auf = vorlage.Find(kAuf, pos);
    if (auf < 0) break;
    const int zu = vorlage.Find(kZu, pos);
    if (zu < auf) break;  // none, or one before the opening guillemet
    const V_LStringW path = vorlage.Mid(auf + 1, zu - auf - 1);
    const V_CheckupItem* item = items != nullptr ? items->GetElementByPath(path) : nullptr;
    const V_LStringW value = item != nullptr ? ValueText(*item, path, boolTexte) : V_LStringW(L"<") + path + L">";
    if (!AppendBounded(text, vorlage.Mid(pos, auf - pos)) || !AppendBounded(text, value)) return false;
    pos = zu + 1;
  }
  return AppendBounded(text, vorlage.Mid(pos));
}

}  // namespace

bool V_GlasProduktCheckUpControler::FillTextTemplate(V_GlasTextAbschnittListe& abschnitte, const V_LStringW& language,
                                                     V_LStringW& text, V_Error& error) {
  BoolTexte boolTexte;
  for (int i = 0; i < abschnitte.GetCount(); ++i) {
    const V_GlasTextAbschnitt* abschnitt = abschnitte.GetElementByIdx(i);
    if (abschnitt == nullptr) continue;
    const V_CheckupObject& bedingung = abschnitt->GetBedingung();
    if (bedingung.GetEntryCount() != 0 && !bedingung.DoesMatch(m_itemListe.get(), error)) continue;
    V_LStringW vorlage;
    if (!abschnitt->GetTexte().Lookup(language, vorlage) || vorlage.IsEmpty()) continue;
    if (!FillTemplate(vorlage, m_itemListe.get(), text, boolTexte)) break;
  }
  return true;
}
