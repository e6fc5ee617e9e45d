#include "panecore/VGlasGlas.h"

#include "panecore/VClassRegistry.h"

V_GlasGlas::~V_GlasGlas() = default;
V_GlasEinfachGlas::~V_GlasEinfachGlas() = default;
V_GlasEinfachESGlas::~V_GlasEinfachESGlas() = default;
V_GlasVerbundGlas::~V_GlasVerbundGlas() = default;
V_GlasSandwich::~V_GlasSandwich() = default;
V_GlasOrnamentGlas::~V_GlasOrnamentGlas() = default;
V_GlasOrnamentESGlas::~V_GlasOrnamentESGlas() = default;
V_GlasOrnamentVerbundGlas::~V_GlasOrnamentVerbundGlas() = default;

bool V_GlasGlas::SetDataFromArchive(const V_ArchiveRef& archive) {
  const V_LStringW className = ClassName();  // reports name the glass's own kind
  V_GlasArchiveFormat format = kArchiveFormat;
  format.className = className.c_str();
  V_GlasTextMap texte;
  const auto result = V_GlasArchive::Read(archive, format,
                                          [&](V_ArchiveReader& reader, std::uint8_t) { return texte.Load(reader); });
  if (result != V_GlasArchive::Result::Loaded) texte.RemoveAll();
  GetDruckTexte() = std::move(texte);
  return result != V_GlasArchive::Result::Refused;
}

void V_GlasGlas::StoreToArchive(V_Archive& archive) const {
  V_GlasArchive::WriteHeader(archive, kArchiveFormat);
  GetDruckTexte().Store(archive);
}

bool V_GlasGlas::Equals(const V_GlasGlas& o) const {
  return SameKomponente(o) && m_idGlasFarbe == o.m_idGlasFarbe && X_Double::SameValue(m_gewicht, o.m_gewicht) &&
         m_sortKennung == o.m_sortKennung && m_idBeschichtung == o.m_idBeschichtung &&
         m_idBeschichtung2 == o.m_idBeschichtung2 && m_skizzenNr == o.m_skizzenNr && m_lieferzeit == o.m_lieferzeit &&
         m_idFolgeGlas == o.m_idFolgeGlas && m_idPreisgruppe == o.m_idPreisgruppe && m_dickenText == o.m_dickenText &&
         m_aussen == o.m_aussen && m_mitte == o.m_mitte && m_innen == o.m_innen &&
         m_waermeschutz.Equals(o.m_waermeschutz) && m_sonnenschutz.Equals(o.m_sonnenschutz) &&
         m_selbstreinigend.Equals(o.m_selbstreinigend) && m_entspiegelt.Equals(o.m_entspiegelt) &&
         m_verspiegelt.Equals(o.m_verspiegelt);
}

bool V_GlasOrnamentGlas::Equals(const V_GlasGlas& other) const {
  const auto* o = dynamic_cast<const V_GlasOrnamentGlas*>(&other);
  return o != nullptr && V_GlasGlas::Equals(other) && m_idOrnamentBasis == o->m_idOrnamentBasis &&
         m_strukturSeite == o->m_strukturSeite && m_strukturVerlauf == o->m_strukturVerlauf &&
         X_Double::SameValue(m_zuschlagSatz, o->m_zuschlagSatz);
}

namespace {

using GlasRegistry = V_ClassRegistry<V_GlasGlas, V_GlasGlasListe::kMaxClassNameLength>;

const GlasRegistry& Registry() {
  static const GlasRegistry registry{
      {V_GlasEinfachGlas::kClassName, &GlasRegistry::Make<V_GlasEinfachGlas>},
      {V_GlasEinfachESGlas::kClassName, &GlasRegistry::Make<V_GlasEinfachESGlas>},
      {V_GlasOrnamentGlas::kClassName, &GlasRegistry::Make<V_GlasOrnamentGlas>},
      {V_GlasOrnamentESGlas::kClassName, &GlasRegistry::Make<V_GlasOrnamentESGlas>},
      {V_GlasVerbundGlas::kClassName, &GlasRegistry::Make<V_GlasVerbundGlas>},
      {V_GlasOrnamentVerbundGlas::kClassName, &GlasRegistry::Make<V_GlasOrnamentVerbundGlas>},
      {V_GlasSandwich::kClassName, &GlasRegistry::Make<V_GlasSandwich>},
  };
  return registry;
}

}  // namespace

std::unique_ptr<V_GlasGlas> V_GlasGlasListe::CreateItemByClassName(const V_LStringW& className) {
  return Registry().CreateItem(className);
}

bool V_GlasGlasListe::IsKnownClassName(const V_LStringW& className) { return Registry().IsKnown(className); }

std::vector<V_LStringW> V_GlasGlasListe::GetClassNames() { return Registry().GetClassNames(); }
