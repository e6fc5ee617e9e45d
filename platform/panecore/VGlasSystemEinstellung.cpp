#include "panecore/VGlasSystemEinstellung.h"

#include <cstdint>

#include "panecore/VClassRegistry.h"

V_GlasSystemEinstellung::~V_GlasSystemEinstellung() = default;
V_GlasTextWiderstandsklasse::~V_GlasTextWiderstandsklasse() = default;
V_GlasSystemDaten::~V_GlasSystemDaten() = default;

bool V_GlasSystemEinstellung::Equals(const V_GlasSystemEinstellung& o) const {
  return ClassName() == o.ClassName() && m_kid == o.m_kid && m_key == o.m_key;
}

V_ID V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid() { return V_ID(-1002); }

V_GlasTextMap* V_GlasTextWiderstandsklasse::GetTexte(int klasse) {
  return klasse >= 1 && klasse <= kAnzahlKlassen ? &m_texte[static_cast<std::size_t>(klasse - 1)] : nullptr;
}

const V_GlasTextMap* V_GlasTextWiderstandsklasse::GetTexte(int klasse) const {
  return klasse >= 1 && klasse <= kAnzahlKlassen ? &m_texte[static_cast<std::size_t>(klasse - 1)] : nullptr;
}

bool V_GlasTextWiderstandsklasse::SetDataFromArchive(const V_ArchiveRef& archive) {
  std::array<V_GlasTextMap, kAnzahlKlassen> texte;
  const auto result = V_GlasArchive::Read(archive, kArchiveFormat, [&](V_ArchiveReader& reader, std::uint8_t) {
    for (V_GlasTextMap& map : texte) {
      if (!map.Load(reader)) return false;
    }
    return true;
  });
  if (result != V_GlasArchive::Result::Loaded) texte = {};
  m_texte = std::move(texte);
  return result != V_GlasArchive::Result::Refused;
}

void V_GlasTextWiderstandsklasse::StoreToArchive(V_Archive& archive) const {
  V_GlasArchive::WriteHeader(archive, kArchiveFormat);
  for (const V_GlasTextMap& map : m_texte) map.Store(archive);
}

bool V_GlasTextWiderstandsklasse::Equals(const V_GlasSystemEinstellung& other) const {
  const auto* o = dynamic_cast<const V_GlasTextWiderstandsklasse*>(&other);
  return o != nullptr && V_GlasSystemEinstellung::Equals(other) && m_texte == o->m_texte;
}

bool V_GlasSystemDaten::Equals(const V_GlasSystemEinstellung& other) const {
  const auto* o = dynamic_cast<const V_GlasSystemDaten*>(&other);
  return o != nullptr && V_GlasSystemEinstellung::Equals(other) && m_archiv == o->m_archiv;
}

namespace {

using SettingRegistry = V_ClassRegistry<V_GlasSystemEinstellung, V_GlasSystemEinstellungListe::kMaxClassNameLength>;

const SettingRegistry& Registry() {
  static const SettingRegistry registry{
      {V_GlasTextWiderstandsklasse::kClassName, &SettingRegistry::Make<V_GlasTextWiderstandsklasse>},
      {V_GlasSystemDaten::kClassName, &SettingRegistry::Make<V_GlasSystemDaten>},
  };
  return registry;
}

}  // namespace

std::unique_ptr<V_GlasSystemEinstellung> V_GlasSystemEinstellungListe::CreateItemByClassName(
    const V_LStringW& className) {
  return Registry().CreateItem(className);
}

bool V_GlasSystemEinstellungListe::IsKnownClassName(const V_LStringW& className) {
  return Registry().IsKnown(className);
}

std::vector<V_LStringW> V_GlasSystemEinstellungListe::GetClassNames() { return Registry().GetClassNames(); }
