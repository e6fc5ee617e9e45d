#include "panecore/VGlasGlas.h"

#include <algorithm>
#include <iterator>

#include "panecore/VGlasDickeSandwich.h"

#include "panecore/VClassRegistry.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasExchangeSupport.h"

namespace {

constexpr int kRowExchangeVersion = 3;  // the version the glass row reads

X_Id KidValue(const V_ID& kid) { return kid.IsValid() ? X_Id(kid) : X_Id(); }

}  // namespace

V_GlasGlas::~V_GlasGlas() = default;
V_GlasEinfachGlas::~V_GlasEinfachGlas() = default;
V_GlasEinfachESGlas::~V_GlasEinfachESGlas() = default;
V_GlasVerbundGlas::~V_GlasVerbundGlas() = default;
V_GlasSandwich::~V_GlasSandwich() = default;
V_GlasOrnamentGlas::~V_GlasOrnamentGlas() = default;
V_GlasOrnamentESGlas::~V_GlasOrnamentESGlas() = default;
V_GlasOrnamentVerbundGlas::~V_GlasOrnamentVerbundGlas() = default;

bool V_GlasGlas::ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const {
  if (!panecore_exchange::BeginWrite(item, ClassName().c_str(), kRowExchangeVersion)) return false;
  V_ExchangeItemClass& out = *item;
  const auto* ornament = dynamic_cast<const V_GlasOrnamentGlas*>(this);
  out.AddValue(L"kid", KidValue(GetKid()));
  out.AddValue(L"classname", X_String(ClassName()));
  out.AddValue(L"id_lieferant", KidValue(GetIDLieferant()));
  out.AddValue(L"kurzbez", X_String(GetKurzBez()));
  out.AddValue(L"langbez", X_String(GetLangBez()));
  out.AddValue(L"bezeichnungt", X_String(GetBezeichnungT()));
  out.AddValue(L"aktiv", X_Bool(IsAktiv()));
  out.AddValue(L"id_farbbasis", KidValue(m_idGlasFarbe));
  out.AddValue(L"id_beschichtung", KidValue(m_idBeschichtung));
  out.AddValue(L"id_beschichtung2", KidValue(m_idBeschichtung2));
  out.AddValue(L"id_ornamentbasis", ornament != nullptr ? KidValue(ornament->GetIDOrnamentBasis()) : X_Id());
  out.AddValue(L"dickentext", X_String(m_dickenText));
  out.AddValue(L"aussen", X_Bool(m_aussen));
  out.AddValue(L"mitte", X_Bool(m_mitte));
  out.AddValue(L"innen", X_Bool(m_innen));
  out.AddValue(L"sortkennung", X_String(m_sortKennung));
  V_GlasEigenschaften eigenschaften;
  const X_Bool* flags[5] = {&m_waermeschutz, &m_sonnenschutz, &m_selbstreinigend, &m_entspiegelt, &m_verspiegelt};
  void (V_GlasEigenschaften::*setters[5])(const X_Int32&) = {
      &V_GlasEigenschaften::SetDBWaermeschutz, &V_GlasEigenschaften::SetDBSonnenschutz,
      &V_GlasEigenschaften::SetDBSelbstreinigend, &V_GlasEigenschaften::SetDBEntspiegelt,
      &V_GlasEigenschaften::SetDBVerspiegelt};
  for (int i = 0; i < 5; ++i) {
    X_Int32 flag;
    if (!flags[i]->IsNull()) flag = flags[i]->ToBool() ? 1 : 0;
    (eigenschaften.*setters[i])(flag);
  }
  auto* sub = new V_ExchangeItemClass(L"eigenschaften");
  eigenschaften.ToExchangeItem(sub, info);
  out.AddItem(sub);
  out.AddValue(L"gewicht", X_Double(m_gewicht));
  out.AddValue(L"skizzennr", X_String(m_skizzenNr));
  out.AddValue(L"lieferzeit", X_Int32(m_lieferzeit));
  out.AddValue(L"id_folgeglas", KidValue(m_idFolgeGlas));
  out.AddValue(L"id_preisgruppe", KidValue(m_idPreisgruppe));
  out.AddValue(L"strkuturverlauf", ornament != nullptr ? X_Int32(ornament->GetStrukturVerlauf()) : X_Int32());
  out.AddValue(L"strukturseite", ornament != nullptr ? X_Int32(ornament->GetStrukturSeite()) : X_Int32());
  out.AddValue(L"zuschlagsatz", ornament != nullptr ? X_Double(ornament->GetZuschlagSatz()) : X_Double());
  out.AddValue(L"archiv", X_Blob(V_GlasArchive::ToArchive(*this)));
  return true;
}

bool V_GlasGlas::SetDataFromArchive(const V_ArchiveRef& archive) {
  const V_LStringW className = ClassName();  // reports name the glass's own kind
  V_GlasArchiveFormat format = kArchiveFormat;
  format.className = className.c_str();
  V_GlasTextMap texte;
  bool zwischenschichten = false;
  bool transparent = false;
  std::uint32_t farbe = V_RGBA_Value().ToUInt32();
  V_LStringW ral;
  V_GlasDickeListe dicken;
  std::int32_t formZuschlaege[kFormZuschlaege] = {};
  format.version = kArchiveFormatMitPreisen.version;
  const auto result = V_GlasArchive::Read(archive, format, [&](V_ArchiveReader& reader, std::uint8_t version) {
    if (!texte.Load(reader)) return false;
    if (version < 2) return true;
    if (!(reader.LoadBool(zwischenschichten) && reader.LoadBool(transparent) && reader.LoadUInt32(farbe) &&
          reader.LoadString(ral) && dicken.Load(reader))) {
      return false;
    }
    if (version < 3) {
      // Sandwich thicknesses (record kind 3) came with version 3.
      for (int i = 0; i < dicken.GetCount(); ++i) {
        if (dynamic_cast<const V_GlasDicke_Sandwich*>(dicken.GetElementByIdx(i)) != nullptr) return false;
      }
      return true;
    }
    for (std::int32_t& z : formZuschlaege) {
      if (!reader.LoadInt32(z)) return false;
    }
    for (int i = 0; i < dicken.GetCount(); ++i) {
      V_GlasDicke* d = dicken.GetElementByIdx(i);
      double flaeche = 0.0;
      if (!d->GetZuschlagWert().Load(reader) || !reader.LoadDouble(flaeche)) return false;
      d->SetMindestFlaeche(flaeche);
    }
    return true;
  });
  if (result != V_GlasArchive::Result::Loaded) {
    texte.RemoveAll();
    zwischenschichten = transparent = false;
    farbe = V_RGBA_Value().ToUInt32();
    ral.Empty();
    dicken.RemoveAll();
    for (std::int32_t& z : formZuschlaege) z = 0;
  }
  for (int k = 0; k < kFormZuschlaege; ++k) m_formZuschlaege[k] = formZuschlaege[k];
  GetDruckTexte() = std::move(texte);
  m_zwischenschichten = zwischenschichten;
  m_transparent = transparent;
  m_anzeigeFarbe = V_RGBA_Value::FromUInt32(farbe);
  m_ralFarbe = ral;
  m_dicken = std::move(dicken);
  return result != V_GlasArchive::Result::Refused;
}

bool V_GlasGlas::HasPreisDaten() const {
  for (const int z : m_formZuschlaege) {
    if (z != 0) return true;
  }
  for (int i = 0; i < m_dicken.GetCount(); ++i) {
    const V_GlasDicke* d = m_dicken.GetElementByIdx(i);
    if (d->HasPreisDaten() || dynamic_cast<const V_GlasDicke_Sandwich*>(d) != nullptr) return true;
  }
  return false;
}

void V_GlasGlas::StoreToArchive(V_Archive& archive) const {
  const bool preise = HasPreisDaten();
  V_GlasArchive::WriteHeader(archive, preise ? kArchiveFormatMitPreisen : kArchiveFormat);
  GetDruckTexte().Store(archive);
  archive.StoreBool(m_zwischenschichten);
  archive.StoreBool(m_transparent);
  archive.StoreUInt32(m_anzeigeFarbe.ToUInt32());
  archive.StoreString(m_ralFarbe);
  m_dicken.Store(archive);
  if (!preise) return;
  for (const int z : m_formZuschlaege) archive.StoreInt32(z);
  for (int i = 0; i < m_dicken.GetCount(); ++i) {
    const V_GlasDicke* d = m_dicken.GetElementByIdx(i);
    d->GetZuschlagWert().Store(archive);
    archive.StoreDouble(d->GetMindestFlaeche());
  }
}

bool V_GlasGlas::Equals(const V_GlasGlas& o) const {
  return SameKomponente(o) && m_idGlasFarbe == o.m_idGlasFarbe && X_Double::SameValue(m_gewicht, o.m_gewicht) &&
         m_sortKennung == o.m_sortKennung && m_idBeschichtung == o.m_idBeschichtung &&
         m_idBeschichtung2 == o.m_idBeschichtung2 && m_skizzenNr == o.m_skizzenNr && m_lieferzeit == o.m_lieferzeit &&
         m_idFolgeGlas == o.m_idFolgeGlas && m_idPreisgruppe == o.m_idPreisgruppe && m_dickenText == o.m_dickenText &&
         m_aussen == o.m_aussen && m_mitte == o.m_mitte && m_innen == o.m_innen &&
         m_waermeschutz.Equals(o.m_waermeschutz) && m_sonnenschutz.Equals(o.m_sonnenschutz) &&
         m_selbstreinigend.Equals(o.m_selbstreinigend) && m_entspiegelt.Equals(o.m_entspiegelt) &&
         m_verspiegelt.Equals(o.m_verspiegelt) && m_zwischenschichten == o.m_zwischenschichten &&
         m_transparent == o.m_transparent && m_anzeigeFarbe == o.m_anzeigeFarbe && m_ralFarbe == o.m_ralFarbe &&
         m_dicken == o.m_dicken && std::equal(std::begin(m_formZuschlaege), std::end(m_formZuschlaege),
                                              std::begin(o.m_formZuschlaege));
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
