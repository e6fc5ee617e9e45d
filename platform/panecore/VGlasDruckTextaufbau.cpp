/*
 * Carries three lists of text sections, each section a condition with its texts, to and from an
 * archive and a readable exchange item. m_listen, kListenNamen and kListen share one index (0
 * entry, 1 production, 2 order texts), so their order must agree. Both ways of loading build local
 * lists and touch m_listen only after reading has ended. They differ on failure: a refused archive
 * empties the lists, a refused exchange item leaves them as they were.
 */
#include "panecore/VGlasDruckTextaufbau.h"

#include "panecore/VGlasInhaltExchange.h"

V_GlasTextAbschnitt::~V_GlasTextAbschnitt() = default;

void V_GlasTextAbschnitt::Store(V_Archive& archive) const {
  m_bedingung.Store(archive);
  m_texte.Store(archive);
}

// Reads into locals and moves them in at the end, so a failed load leaves the section unchanged.
// The reason is set only when the condition names a cause; when the texts fail, the caller's
// reason stays as it was.
bool V_GlasTextAbschnitt::Load(V_ArchiveReader& reader, V_LStringW& reason) {
  V_CheckupObject bedingung;
  V_GlasTextMap texte;
  V_LStringW why;
  if (!bedingung.Load(reader, why)) {
    if (!why.IsEmpty()) reason = L"its condition: " + why;
    return false;
  }
  if (!texte.Load(reader)) return false;
  m_bedingung = std::move(bedingung);
  m_texte = std::move(texte);
  return true;
}

V_GlasDruckTextaufbau::~V_GlasDruckTextaufbau() = default;

// The text kinds count from 1 and the array from 0, so the index relies on AT_EingabeText being 1.
// Another kind answers null, which the caller has to test.
V_GlasTextAbschnittListe* V_GlasDruckTextaufbau::GetTextAbschnittListe(int textArt) {
  return textArt >= AT_EingabeText && textArt <= AT_BestellText ? &m_listen[textArt - 1] : nullptr;
}

const V_GlasTextAbschnittListe* V_GlasDruckTextaufbau::GetTextAbschnittListe(int textArt) const {
  return textArt >= AT_EingabeText && textArt <= AT_BestellText ? &m_listen[textArt - 1] : nullptr;
}

namespace {

// How refusals name the lists, and the lists' keys in the readable form.
constexpr const wchar_t* kListenNamen[] = {L"the entry texts", L"the production texts", L"the order texts"};
// Writing and reading both take the keys from here, so changing one also changes which existing
// content is recognised.
constexpr const wchar_t* kListen[] = {L"eingabetexte", L"produktionstexte", L"bestelltexte"};

}  // namespace

bool V_GlasDruckTextaufbau::SetDataFromArchive(const V_ArchiveRef& archive) {
  V_GlasTextAbschnittListe loaded[3];
  const auto result =
      V_GlasArchive::ReadExplained(archive, kArchiveFormat, [&](V_ArchiveReader& reader, std::uint8_t, V_LStringW& reason) {
        for (int i = 0; i < 3; ++i) {
          if (!loaded[i].Load(reader, kListenNamen[i], reason)) return false;
        }
        return true;
      });
  // The lists change together: if the third fails to load, the two already read are dropped and
  // all three are emptied. An archive that is empty rather than refused also empties them, but the
  // result is true.
  for (int i = 0; i < 3; ++i) {
    if (result == V_GlasArchive::Result::Loaded) {
      m_listen[i] = std::move(loaded[i]);
    } else {
      m_listen[i].RemoveAll();
    }
  }
  return result != V_GlasArchive::Result::Refused;
}

void V_GlasDruckTextaufbau::StoreToArchive(V_Archive& archive) const {
  V_GlasArchive::WriteHeader(archive, kArchiveFormat);
  for (const auto& liste : m_listen) liste.Store(archive);
}

bool V_GlasDruckTextaufbau::InhaltToExchangeItem(V_ExchangeItemClass* item) const {
  if (!panecore_inhalt::BeginWrite(item)) return false;
  for (int i = 0; i < 3; ++i) {
    // A sequence is added even for an empty list, so the written form has all three keys. Each
    // node is passed to its parent right after its creation and is not deleted here.
    auto* sequence = new V_ExchangeItemSequence(kListen[i]);
    item->AddItem(sequence);
    for (int n = 0; n < m_listen[i].GetCount(); ++n) {
      const V_GlasTextAbschnitt* abschnitt = m_listen[i].GetElementByIdx(n);
      auto* element = new V_ExchangeItemClass(L"abschnitt");
      sequence->AddItem(element);
      panecore_inhalt::WriteBedingung(*element, abschnitt->GetBedingung());
      panecore_inhalt::WriteTexte(*element, L"texte", abschnitt->GetTexte());
    }
  }
  return true;
}

bool V_GlasDruckTextaufbau::InhaltFromExchangeItem(const V_ExchangeItemClass* item) {
  V_GlasTextAbschnittListe listen[3];
  if (!panecore_inhalt::ReadListen(
          item, {kListen[0], kListen[1], kListen[2]}, L"abschnitt",
          static_cast<int>(V_GlasTextAbschnittListe::kMaxAbschnitte),
          [&](int liste, const V_ExchangeItemClass& element, const V_LStringW& where, V_LStringW& reason) {
            // parts follows the order of the names asked for: parts[0] is the condition, parts[1]
            // the texts. The || chain indexes it only after Children has succeeded.
            std::vector<const V_ExchangeItem*> parts;
            auto abschnitt = std::make_unique<V_GlasTextAbschnitt>();
            if (!panecore_inhalt::Children(element, {L"bedingung", L"texte"}, parts, where, reason) ||
                !panecore_inhalt::ReadBedingung(parts[0], abschnitt->GetBedingung(), where, reason) ||
                !panecore_inhalt::ReadTexte(parts[1], abschnitt->GetTexte(), where, reason)) {
              return false;
            }
            // The section joins its list only once both parts are read, and AddTail keeps the
            // order of the item.
            listen[liste].AddTail(std::move(abschnitt));
            return true;
          },
          ClassName())) {
    return false;
  }
  // One unreadable section makes ReadListen fail and return above, so no list is replaced unless
  // all three were read.
  for (int i = 0; i < 3; ++i) m_listen[i] = std::move(listen[i]);
  return true;
}
