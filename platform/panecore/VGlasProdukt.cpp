#include "panecore/VGlasProdukt.h"

#include "panecore/VClassRegistry.h"

V_GlasProdukt::~V_GlasProdukt() = default;

V_GlasProduktScheibe* V_GlasProdukt::GetScheibe(int nummer) {
  return nummer >= 1 && nummer <= kAnzahlScheiben ? &m_scheiben[nummer - 1] : nullptr;
}

const V_GlasProduktScheibe* V_GlasProdukt::GetScheibe(int nummer) const {
  return nummer >= 1 && nummer <= kAnzahlScheiben ? &m_scheiben[nummer - 1] : nullptr;
}

V_GlasProduktSZR* V_GlasProdukt::GetSZR(int nummer) {
  return nummer >= 1 && nummer <= kAnzahlSZR ? &m_szr[nummer - 1] : nullptr;
}

const V_GlasProduktSZR* V_GlasProdukt::GetSZR(int nummer) const {
  return nummer >= 1 && nummer <= kAnzahlSZR ? &m_szr[nummer - 1] : nullptr;
}

bool V_GlasProdukt::SetDataFromArchive(const V_ArchiveRef& archive) {
  const V_LStringW className = ClassName();  // reports name the product's own kind
  V_GlasArchiveFormat format = kArchiveFormat;
  format.className = className.c_str();
  return V_GlasArchive::ReadOpaque(archive, format, m_archivDaten);
}

void V_GlasProdukt::StoreToArchive(V_Archive& archive) const {
  V_GlasArchive::StoreOpaque(archive, kArchiveFormat, m_archivDaten);
}

V_GlasProduktVorlage::~V_GlasProduktVorlage() = default;
V_GlasProduktVariante::~V_GlasProduktVariante() = default;
V_SandwichProdukt::~V_SandwichProdukt() = default;

namespace {

using ProduktRegistry = V_ClassRegistry<V_GlasProdukt, V_GlasProduktListe::kMaxClassNameLength>;

const ProduktRegistry& Registry() {
  static const ProduktRegistry registry{
      {V_GlasProduktVorlage::kClassName, &ProduktRegistry::Make<V_GlasProduktVorlage>},
      {V_GlasProduktVariante::kClassName, &ProduktRegistry::Make<V_GlasProduktVariante>},
      {V_SandwichProdukt::kClassName, &ProduktRegistry::Make<V_SandwichProdukt>},
  };
  return registry;
}

}  // namespace

std::unique_ptr<V_GlasProdukt> V_GlasProduktListe::CreateItemByClassName(const V_LStringW& className) {
  return Registry().CreateItem(className);
}

bool V_GlasProduktListe::IsKnownClassName(const V_LStringW& className) { return Registry().IsKnown(className); }

std::vector<V_LStringW> V_GlasProduktListe::GetClassNames() { return Registry().GetClassNames(); }
