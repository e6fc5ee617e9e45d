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

void V_GlasProdukt::CopyData(const V_GlasProdukt& source) {
  if (&source == this) return;
  for (int i = 0; i < kAnzahlScheiben; ++i) m_scheiben[i] = source.m_scheiben[i];
  for (int i = 0; i < kAnzahlSZR; ++i) m_szr[i] = source.m_szr[i];
  m_technischeWerte = source.m_technischeWerte;
  m_eigenschaften = source.m_eigenschaften;
}

namespace {

// The archived values of a product, decoded aside so that a refused archive changes nothing.
struct ProduktArchiv {
  V_GlasTextMap texte;
  V_Kid_Array regeln;
  bool folgeGlasInaktiv = false;
  std::int32_t randAustauschModus = 0;
  V_GlasMassgrenzen massgrenzen;
  std::vector<std::uint8_t> weitere;
  double mindestKantenlaenge = 0.0;
  double mindestFlaeche = 0.0;

  bool Load(V_ArchiveReader& reader, std::uint8_t version) {
    if (version < 2) return V_GlasArchive::LoadBlock(reader, weitere, V_GlasArchive::kMaxOpaqueBytes);
    std::uint32_t count = 0;
    if (!texte.Load(reader) || !reader.LoadCount(count, 8) || count > V_GlasProdukt::kMaxProduktRegeln) return false;
    for (std::uint32_t i = 0; i < count; ++i) {
      V_ID kid;
      if (!reader.LoadID(kid)) return false;
      regeln.Add(kid);
    }
    if (!(reader.LoadBool(folgeGlasInaktiv) && reader.LoadInt32(randAustauschModus) && massgrenzen.Load(reader) &&
          V_GlasArchive::LoadBlock(reader, weitere, V_GlasArchive::kMaxOpaqueBytes))) {
      return false;
    }
    return version < 3 || (reader.LoadDouble(mindestKantenlaenge) && reader.LoadDouble(mindestFlaeche));
  }
};

}  // namespace

bool V_GlasProdukt::SetDataFromArchive(const V_ArchiveRef& archive) {
  const V_LStringW className = ClassName();  // reports name the product's own kind
  V_GlasArchiveFormat format = kArchiveFormatMitMindestmassen;
  format.className = className.c_str();
  ProduktArchiv loaded;
  const auto result = V_GlasArchive::Read(
      archive, format, [&](V_ArchiveReader& reader, std::uint8_t version) { return loaded.Load(reader, version); });
  if (result != V_GlasArchive::Result::Loaded) loaded = ProduktArchiv();
  m_druckTexte = std::move(loaded.texte);
  m_produktRegeln = std::move(loaded.regeln);
  m_folgeGlasInaktiv = loaded.folgeGlasInaktiv;
  m_randAustauschModus = loaded.randAustauschModus;
  m_massgrenzen = loaded.massgrenzen;
  m_archivDaten = std::move(loaded.weitere);
  m_mindestKantenlaenge = loaded.mindestKantenlaenge;
  m_mindestFlaeche = loaded.mindestFlaeche;
  return result != V_GlasArchive::Result::Refused;
}

void V_GlasProdukt::StoreToArchive(V_Archive& archive) const {
  const bool mindestmasse = m_mindestKantenlaenge != 0.0 || m_mindestFlaeche != 0.0;
  V_GlasArchive::WriteHeader(archive, mindestmasse ? kArchiveFormatMitMindestmassen : kArchiveFormat);
  m_druckTexte.Store(archive);
  archive.StoreUInt32(static_cast<std::uint32_t>(m_produktRegeln.GetCount()));
  for (const V_ID& kid : m_produktRegeln.Kids()) archive.StoreID(kid);
  archive.StoreBool(m_folgeGlasInaktiv);
  archive.StoreInt32(m_randAustauschModus);
  m_massgrenzen.Store(archive);
  V_GlasArchive::StoreBlock(archive, m_archivDaten);
  if (!mindestmasse) return;
  archive.StoreDouble(m_mindestKantenlaenge);
  archive.StoreDouble(m_mindestFlaeche);
}

bool V_GlasProdukt::HasArchivInhalt() const {
  return !m_druckTexte.IsEmpty() || !m_produktRegeln.IsEmpty() || m_folgeGlasInaktiv || m_randAustauschModus != 0 ||
         !m_massgrenzen.Equals(V_GlasMassgrenzen()) || !m_archivDaten.empty() || m_mindestKantenlaenge != 0.0 ||
         m_mindestFlaeche != 0.0;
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
