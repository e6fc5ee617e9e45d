#include "supply/VGlasDataSupplier.h"

#include <cstdint>

#include "bo/component/VGlasBoAbstandshalter.h"
#include "bo/component/VGlasBoBeschichtung.h"
#include "bo/component/VGlasBoFarbBasis.h"
#include "bo/component/VGlasBoGasFuellung.h"
#include "bo/component/VGlasBoGlas.h"
#include "bo/component/VGlasBoGlasstufenVerbund.h"
#include "bo/component/VGlasBoInSprosse.h"
#include "bo/component/VGlasBoKantenbearbeitungen.h"
#include "bo/component/VGlasBoKomponentenBasis.h"
#include "bo/component/VGlasBoRandeinfaerbungen.h"
#include "bo/component/VGlasBoSekundaerDichtung.h"
#include "bo/component/VGlasBoVerbundstoff.h"
#include "bo/mapping/VGlasBoMappingAbstandhalter.h"
#include "bo/mapping/VGlasBoMappingProfilFarbe.h"
#include "bo/mapping/VGlasBoMappingSonderglas.h"
#include "bo/mapping/VGlasBoMappingSprosse.h"
#include "bo/mapping/VGlasBoMappingStandardglas.h"
#include "bo/prices/VGlasBoGlasUserZeitFilter.h"
#include "bo/prices/VGlasBoGlasUserZeitTabelle.h"
#include "bo/prices/VGlasBoGrundPreisErmittlung.h"
#include "bo/prices/VGlasBoLieferantenEinstellungen.h"
#include "bo/prices/VGlasBoPreisgruppe.h"
#include "bo/prices/VGlasBoRabattgruppe.h"
#include "bo/prices/VGlasBoSystemEinstellung.h"
#include "bo/product/VGlasBoDruckTextaufbau.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoProduktRegel.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "dbl/IWorkSpace.h"
#include "supply/VGlasProbeKeys.h"
#include "supply/VGlasServiceReloadAgent.h"

namespace keys = glas_keys;

namespace {

struct KeptRoom {
  std::vector<std::shared_ptr<void>> kept;  // empty
  std::vector<const void*> slots;           // all null
};

// The room of the thread's last supplier that ended; rooms beyond kMostSpareSlots are not kept.
thread_local KeptRoom t_spareRoom;
constexpr std::size_t kMostSpareSlots = std::size_t{1} << 16;

std::size_t SlotOf(const void* key, std::size_t mask) {
  return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(key) >> 4) * 0x9E3779B97F4A7C15ull) & mask;
}

// The slot that holds key, or the free slot where it belongs.
std::size_t FindSlot(const std::vector<const void*>& slots, const void* key) {
  const std::size_t mask = slots.size() - 1;
  std::size_t at = SlotOf(key, mask);
  while (slots[at] != nullptr && slots[at] != key) at = (at + 1) & mask;
  return at;
}

}  // namespace

V_GlasDataSupplier::V_GlasDataSupplier(IWorkSpace* workspace) : m_workspace(workspace) {
  m_kept.swap(t_spareRoom.kept);
  m_keptSlots.swap(t_spareRoom.slots);
}

V_GlasDataSupplier::~V_GlasDataSupplier() {
  // Only the used slots are cleared, the last kept first: the slots an address passed when it was
  // placed were taken by addresses kept before it, which are still there when it is looked up.
  for (auto kept = m_kept.rbegin(); kept != m_kept.rend(); ++kept) {
    m_keptSlots[FindSlot(m_keptSlots, kept->get())] = nullptr;
  }
  m_kept.clear();
  if (m_keptSlots.size() <= kMostSpareSlots && m_keptSlots.size() > t_spareRoom.slots.size()) {
    t_spareRoom.kept.swap(m_kept);
    t_spareRoom.slots.swap(m_keptSlots);
  }
}

bool V_GlasDataSupplier::MustReload(int classNr, bool reload) {
  return reload || V_GlasServiceReloadAgent::Instance()->IsTableChanged(classNr);
}

const std::shared_ptr<void>* V_GlasDataSupplier::FindKept(const void* address) const {
  if (address == nullptr || m_keptSlots.empty() || m_keptSlots[FindSlot(m_keptSlots, address)] == nullptr) {
    return nullptr;
  }
  for (auto kept = m_kept.rbegin(); kept != m_kept.rend(); ++kept) {
    if (kept->get() == address) return &*kept;
  }
  return nullptr;
}

void V_GlasDataSupplier::Keep(std::shared_ptr<void> data) {
  if (data == nullptr) return;
  if ((m_kept.size() + 1) * 2 > m_keptSlots.size()) {
    std::vector<const void*> slots(m_keptSlots.empty() ? 64 : m_keptSlots.size() * 2, nullptr);
    for (const std::shared_ptr<void>& kept : m_kept) slots[FindSlot(slots, kept.get())] = kept.get();
    m_keptSlots.swap(slots);
  }
  const std::size_t at = FindSlot(m_keptSlots, data.get());
  if (m_keptSlots[at] != nullptr) return;
  m_keptSlots[at] = data.get();
  m_kept.push_back(std::move(data));
}

// --- the getters: one line each ----------------------------------------------------------------------

namespace {
using Basis = V_GlasBO_KomponentenBasis;
using Farbe = V_GlasBO_FarbBasis;
using LB = keys::LieferantBase;
using LK = keys::LieferantKurzBez;
using Number = keys::Column<X_Int32>;
using Texts = keys::Columns<X_String, X_String>;
}  // namespace

V_GlasAbstandshalter* V_GlasDataSupplier::GetAbstandshalter(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_Abstandshalter, V_GlasAbstandshalter>(14, reload, keys::Kid{kid});
}
V_GlasAbstandshalter* V_GlasDataSupplier::GetAbstandshalterByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                                     bool reload) {
  return Get<V_GlasBO_Abstandshalter, V_GlasAbstandshalter>(14, reload, LK{lieferant, kurzBez});
}
V_GlasAbstandshalter* V_GlasDataSupplier::GetAbstandshalterByIds(const V_ID& lieferant, const V_ID& basis,
                                                                 bool reload) {
  return Get<V_GlasBO_Abstandshalter, V_GlasAbstandshalter>(14, reload, LB{lieferant, L"GAH_IDABSTHALTERBASIS", basis});
}

V_GlasBeschichtung* V_GlasDataSupplier::GetBeschichtung(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_Beschichtung, V_GlasBeschichtung>(7, reload, keys::Kid{kid});
}
V_GlasBeschichtung* V_GlasDataSupplier::GetBeschichtungByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                                 bool reload) {
  return Get<V_GlasBO_Beschichtung, V_GlasBeschichtung>(7, reload, LK{lieferant, kurzBez});
}

V_GlasDichtungAusfBasis* V_GlasDataSupplier::GetDichtungAusfBasis(const V_ID& kid, bool reload) {
  return Get<Basis, V_GlasDichtungAusfBasis>(8, reload, keys::Kid{kid});
}
V_GlasDichtungAusfBasis* V_GlasDataSupplier::GetDichtungAusfBasisByKurzBez(const V_LStringW& kurzBez, bool reload) {
  return Get<Basis, V_GlasDichtungAusfBasis>(8, reload, keys::KindKurzBez<V_GlasDichtungAusfBasis>{kurzBez});
}
V_GlasGasartBasis* V_GlasDataSupplier::GetGasartBasis(const V_ID& kid, bool reload) {
  return Get<Basis, V_GlasGasartBasis>(8, reload, keys::Kid{kid});
}
V_GlasOrnamentBasis* V_GlasDataSupplier::GetOrnamentBasis(const V_ID& kid, bool reload) {
  return Get<Basis, V_GlasOrnamentBasis>(8, reload, keys::Kid{kid});
}
V_GlasDichtungBasis* V_GlasDataSupplier::GetDichtungBasis(const V_ID& kid, bool reload) {
  return Get<Basis, V_GlasDichtungBasis>(8, reload, keys::Kid{kid});
}
V_GlasDichtungBasis* V_GlasDataSupplier::GetDichtungBasis2(const V_ID& kid, bool reload) {
  return GetDichtungBasis(kid, reload);
}
V_GlasDichtungBasis* V_GlasDataSupplier::GetDichtungBasisByKurzBez(const V_LStringW& kurzBez, bool reload) {
  return Get<Basis, V_GlasDichtungBasis>(8, reload, keys::KindKurzBez<V_GlasDichtungBasis>{kurzBez});
}
V_GlasSprossenBasis* V_GlasDataSupplier::GetSprossenBasis(const V_ID& kid, bool reload) {
  return Get<Basis, V_GlasSprossenBasis>(8, reload, keys::Kid{kid});
}
V_GlasSprossenBasis* V_GlasDataSupplier::GetSprossenBasisByKurzBez(const V_LStringW& kurzBez, bool reload) {
  return Get<Basis, V_GlasSprossenBasis>(8, reload, keys::KindKurzBez<V_GlasSprossenBasis>{kurzBez});
}
V_GlasSprossenParamBasis* V_GlasDataSupplier::GetSprossenParamBasis(const V_ID& kid, bool reload) {
  return Get<Basis, V_GlasSprossenParamBasis>(8, reload, keys::Kid{kid});
}
V_GlasSprossenParamBasis* V_GlasDataSupplier::GetSprossenParamBasisByKurzBez(const V_LStringW& kurzBez, bool reload) {
  return Get<Basis, V_GlasSprossenParamBasis>(8, reload, keys::KindKurzBez<V_GlasSprossenParamBasis>{kurzBez});
}
V_GlasAbstandshalterBasis* V_GlasDataSupplier::GetAbstandshalterBasis(const V_ID& kid, bool reload) {
  return Get<Basis, V_GlasAbstandshalterBasis>(8, reload, keys::Kid{kid});
}
V_GlasAbstandshalterBasis* V_GlasDataSupplier::GetAbstandshalterBasisByKurzBez(const V_LStringW& kurzBez,
                                                                               bool reload) {
  return Get<Basis, V_GlasAbstandshalterBasis>(8, reload, keys::KindKurzBez<V_GlasAbstandshalterBasis>{kurzBez});
}

V_GlasGlasFarbe* V_GlasDataSupplier::GetGlasFarbe(const V_ID& kid, bool reload) {
  return Get<Farbe, V_GlasGlasFarbe>(3, reload, keys::Kid{kid});
}
V_GlasProfilFarbe* V_GlasDataSupplier::GetProfilFarbe(const V_ID& kid, bool reload) {
  return Get<Farbe, V_GlasProfilFarbe>(3, reload, keys::Kid{kid});
}
V_GlasProfilFarbe* V_GlasDataSupplier::GetProfilFarbeByKurzBez(const V_LStringW& kurzBez, bool reload) {
  return Get<Farbe, V_GlasProfilFarbe>(3, reload, keys::KindKurzBez<V_GlasProfilFarbe>{kurzBez});
}

V_GlasGasFuellung* V_GlasDataSupplier::GetGasFuellung(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_GasFuellung, V_GlasGasFuellung>(9, reload, keys::Kid{kid});
}
V_GlasGasFuellung* V_GlasDataSupplier::GetGasFuellungByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                               bool reload) {
  return Get<V_GlasBO_GasFuellung, V_GlasGasFuellung>(9, reload, LK{lieferant, kurzBez});
}

V_GlasLieferant* V_GlasDataSupplier::GetLieferant(const V_ID& kid, bool reload) {
  return Get<V_GlasBoLieferant, V_GlasLieferant>(2, reload, keys::Kid{kid});
}
V_GlasLieferant* V_GlasDataSupplier::GetLieferantByKurzBez(const V_LStringW& kurzBez, bool reload) {
  return Get<V_GlasBoLieferant, V_GlasLieferant>(2, reload, keys::KurzBez{kurzBez});
}

V_GlasProdukt* V_GlasDataSupplier::GetGlasProdukt(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_GlasProdukt, V_GlasProdukt>(20, reload, keys::Kid{kid});
}
V_GlasProdukt* V_GlasDataSupplier::GetGlasProduktByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                           bool reload) {
  return Get<V_GlasBO_GlasProdukt, V_GlasProdukt>(20, reload, keys::LieferantKurzBez{lieferant, kurzBez});
}
V_GlasProduktVariante* V_GlasDataSupplier::GetProduktVariante(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_GlasProdukt, V_GlasProduktVariante>(20, reload, keys::KindKid<V_GlasProduktVariante>{kid});
}
V_GlasProduktVorlage* V_GlasDataSupplier::GetProduktVorlage(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_GlasProdukt, V_GlasProduktVorlage>(20, reload, keys::KindKid<V_GlasProduktVorlage>{kid});
}
V_SandwichProdukt* V_GlasDataSupplier::GetSandwichProdukt(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_GlasProdukt, V_SandwichProdukt>(20, reload, keys::KindKid<V_SandwichProdukt>{kid});
}
V_GlasProdukt* V_GlasDataSupplier::GetGlasProduktByAufbau(const V_GlasProdukt* product, bool reload) {
  if (product == nullptr) return nullptr;
  return Get<V_GlasBO_GlasProdukt, V_GlasProdukt>(20, reload, [product](V_GlasBO_GlasProdukt& probe) {
    probe.FillForUniquenessCheck(product);
    return true;
  });
}
V_GlasProdukt* V_GlasDataSupplier::GetGlasProduktListe(const V_GlasProdukt* product, bool reload) {
  return GetGlasProduktByAufbau(product, reload);
}

V_GlasStandardProdukt* V_GlasDataSupplier::GetGlasStandardProdukt(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_GlasStandardProdukt, V_GlasStandardProdukt>(22, reload, keys::Kid{kid});
}
V_GlasStandardProdukt* V_GlasDataSupplier::GetGlasStandardProduktByKurzBez(const V_LStringW& kurzBez, bool reload) {
  return Get<V_GlasBO_GlasStandardProdukt, V_GlasStandardProdukt>(22, reload, keys::KurzBez{kurzBez});
}

V_GlasGlasStufenVerbund* V_GlasDataSupplier::GetGlasStufenVerbund(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_GlasStufenVerbund, V_GlasGlasStufenVerbund>(17, reload, keys::Kid{kid});
}
V_GlasGlasStufenVerbund* V_GlasDataSupplier::GetGlasStufenVerbundByKurzBez(const V_ID& lieferant,
                                                                           const V_LStringW& kurzBez, bool reload) {
  return Get<V_GlasBO_GlasStufenVerbund, V_GlasGlasStufenVerbund>(17, reload, LK{lieferant, kurzBez});
}

V_GlasBO_GlasUserZeitFilterListe* V_GlasDataSupplier::GetGlasUserZeitFilterListe() {
  if (m_workspace == nullptr) return nullptr;
  try {
    V_GlasBO_GlasUserZeitFilter probe;
    std::unique_ptr<IStorableSequenz> found(m_workspace->MultiFind(&probe, 100, false));
    auto* list = dynamic_cast<V_GlasBO_GlasUserZeitFilterListe*>(found.get());
    if (list == nullptr) return nullptr;  // a list of another kind is deleted
    found.release();
    return list;
  } catch (...) {
    return nullptr;
  }
}
V_GlasUserZeitTabelle* V_GlasDataSupplier::GetGlasUserZeitTabelle(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_GlasUserZeitTabelle, V_GlasUserZeitTabelle>(23, reload, keys::Kid{kid});
}

V_GlasGlas* V_GlasDataSupplier::GetGlas(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_Glas, V_GlasGlas>(13, reload, keys::Kid{kid});
}
V_GlasGlas* V_GlasDataSupplier::GetGlasByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez, bool reload) {
  return Get<V_GlasBO_Glas, V_GlasGlas>(13, reload, LK{lieferant, kurzBez});
}

V_GlasGrundPreisErmittlung* V_GlasDataSupplier::GetGrundPreisErmittlung(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_GrundPreisErmittlung, V_GlasGrundPreisErmittlung>(11, reload, keys::Kid{kid});
}
V_GlasGrundPreisErmittlung* V_GlasDataSupplier::GetGrundPreisErmittlungByKurzBez(const V_ID& lieferant,
                                                                                 const V_LStringW& kurzBez,
                                                                                 bool reload) {
  return Get<V_GlasBO_GrundPreisErmittlung, V_GlasGrundPreisErmittlung>(11, reload, LK{lieferant, kurzBez});
}

V_GlasInSprosse* V_GlasDataSupplier::GetInSprosse(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_InSprosse, V_GlasInSprosse>(31, reload, keys::Kid{kid});
}
V_GlasInSprosse* V_GlasDataSupplier::GetInSprosseByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                           bool reload) {
  return Get<V_GlasBO_InSprosse, V_GlasInSprosse>(31, reload, LK{lieferant, kurzBez});
}
V_GlasInSprosse* V_GlasDataSupplier::GetInSprosseByIds(const V_ID& lieferant, const V_ID& basis, bool reload) {
  return Get<V_GlasBO_InSprosse, V_GlasInSprosse>(31, reload, LB{lieferant, L"GSP_IDSPROSSENBASIS", basis});
}

V_GlasKantenbearbeitungen* V_GlasDataSupplier::GetKantenbearbeitungen(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_Kantenbearbeitungen, V_GlasKantenbearbeitungen>(15, reload, keys::Kid{kid});
}
V_GlasKantenbearbeitungen* V_GlasDataSupplier::GetKantenbearbeitungenByKurzBez(const V_ID& lieferant,
                                                                               const V_LStringW& kurzBez,
                                                                               bool reload) {
  return Get<V_GlasBO_Kantenbearbeitungen, V_GlasKantenbearbeitungen>(15, reload, LK{lieferant, kurzBez});
}

V_GlasLieferantenEinstellungen* V_GlasDataSupplier::GetLieferantenEinstellungen(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_LieferantenEinstellungen, V_GlasLieferantenEinstellungen>(12, reload, keys::Kid{kid});
}
V_GlasLieferantenEinstellungen* V_GlasDataSupplier::GetLieferantenEinstellungenByLieferant(const V_ID& lieferant,
                                                                                           const V_LStringW&,
                                                                                           bool reload) {
  return Get<V_GlasBO_LieferantenEinstellungen, V_GlasLieferantenEinstellungen>(12, reload,
                                                                                keys::Lieferant{lieferant});
}

V_GlasMapping_Abstandhalter* V_GlasDataSupplier::GetMappingAbstandhalter(const int& randverbundProfil, bool reload) {
  return Get<V_GlasBO_MappingAbstandhalter, V_GlasMapping_Abstandhalter>(
      28, reload, Number{L"MAH_RANDVERBUNDPROFIL", X_Int32(randverbundProfil)});
}
V_GlasMapping_ProfilFarbe* V_GlasDataSupplier::GetMappingProfilFarbe(const int& randProfilFarbe, bool reload) {
  return Get<V_GlasBO_MappingProfilFarbe, V_GlasMapping_ProfilFarbe>(
      33, reload, Number{L"MPF_RANDPROFILFARBE", X_Int32(randProfilFarbe)});
}
V_GlasMapping_Sonderglas* V_GlasDataSupplier::GetMappingSonderglas(const V_LStringW& glasPreisliste,
                                                                   const V_LStringW& sonderglas, bool reload) {
  return Get<V_GlasBO_MappingSonderglas, V_GlasMapping_Sonderglas>(
      27, reload, Texts{{L"MSO_GLASPREISLISTE", X_String(glasPreisliste)}, {L"MSO_SONDERGLAS", X_String(sonderglas)}});
}
V_GlasMapping_Sprosse* V_GlasDataSupplier::GetMappingSprosse(const int& sprossenNummer, bool reload) {
  return Get<V_GlasBO_MappingSprosse, V_GlasMapping_Sprosse>(
      29, reload, Number{L"MSP_SPROSSENNUMMER", X_Int32(sprossenNummer)});
}
V_GlasMapping_Standardglas* V_GlasDataSupplier::GetMappingStandardglas(const V_LStringW& glasPreisliste,
                                                                       const V_LStringW& standardglasHex,
                                                                       bool reload) {
  return Get<V_GlasBO_MappingStandardglas, V_GlasMapping_Standardglas>(
      26, reload,
      Texts{{L"MST_GLASPREISLISTE", X_String(glasPreisliste)}, {L"MST_STANDARDGLAS_HEX", X_String(standardglasHex)}});
}

V_GlasPreisgruppe* V_GlasDataSupplier::GetPreisgruppe(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_Preisgruppe, V_GlasPreisgruppe>(6, reload, keys::Kid{kid});
}
V_GlasPreisgruppe* V_GlasDataSupplier::GetPreisgruppeByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                               bool reload) {
  return Get<V_GlasBO_Preisgruppe, V_GlasPreisgruppe>(6, reload, LK{lieferant, kurzBez});
}
V_GlasRabattgruppe* V_GlasDataSupplier::GetRabattgruppe(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_Rabattgruppe, V_GlasRabattgruppe>(5, reload, keys::Kid{kid});
}
V_GlasRabattgruppe* V_GlasDataSupplier::GetRabattgruppeByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                                 bool reload) {
  return Get<V_GlasBO_Rabattgruppe, V_GlasRabattgruppe>(5, reload, LK{lieferant, kurzBez});
}

V_GlasRandeinfaerbungen* V_GlasDataSupplier::GetRandeinfaerbungen(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_Randeinfaerbungen, V_GlasRandeinfaerbungen>(16, reload, keys::Kid{kid});
}
V_GlasRandeinfaerbungen* V_GlasDataSupplier::GetRandeinfaerbungenByKurzBez(const V_ID& lieferant,
                                                                           const V_LStringW& kurzBez, bool reload) {
  return Get<V_GlasBO_Randeinfaerbungen, V_GlasRandeinfaerbungen>(16, reload, LK{lieferant, kurzBez});
}

V_GlasSekundaerDichtung* V_GlasDataSupplier::GetSekundaerDichtung(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_SekundaerDichtung, V_GlasSekundaerDichtung>(10, reload, keys::Kid{kid});
}
V_GlasSekundaerDichtung* V_GlasDataSupplier::GetSekundaerDichtungByKurzBez(const V_ID& lieferant,
                                                                           const V_LStringW& kurzBez, bool reload) {
  return Get<V_GlasBO_SekundaerDichtung, V_GlasSekundaerDichtung>(10, reload, LK{lieferant, kurzBez});
}
V_GlasSekundaerDichtung* V_GlasDataSupplier::GetSekundaerDichtungByIds(const V_ID& lieferant, const V_ID& basis,
                                                                       bool reload) {
  return Get<V_GlasBO_SekundaerDichtung, V_GlasSekundaerDichtung>(10, reload,
                                                                  LB{lieferant, L"GSD_IDDICHTUNGBASIS", basis});
}

V_GlasTextWiderstandsklasse* V_GlasDataSupplier::GetTextWiderstandsklasse(bool reload) {
  const V_ID kid = V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid();
  return Get<V_GlasBO_SystemEinstellung, V_GlasTextWiderstandsklasse>(34, reload, keys::Kid{kid});
}

V_GlasVerbundstoff* V_GlasDataSupplier::GetVerbundstoff(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_Verbundstoff, V_GlasVerbundstoff>(4, reload, keys::Kid{kid});
}
V_GlasVerbundstoff* V_GlasDataSupplier::GetVerbundstoffByKurzBez(const V_ID& lieferant, const V_LStringW& kurzBez,
                                                                 bool reload) {
  return Get<V_GlasBO_Verbundstoff, V_GlasVerbundstoff>(4, reload, LK{lieferant, kurzBez});
}

V_GlasProduktRegel* V_GlasDataSupplier::GetProduktRegel(const V_ID& kid, bool reload) {
  return Get<V_GlasBO_ProduktRegel, V_GlasProduktRegel>(24, reload, keys::Kid{kid});
}

V_GlasDruckTextaufbau* V_GlasDataSupplier::GetDruckTextaufbau(const V_ID& kid, int standardText, const bool& flag,
                                                              bool reload) {
  constexpr int kClassNr = 30;
  using Bo = V_GlasBO_DruckTextaufbau;
  if (m_workspace == nullptr) return nullptr;
  bool fresh = reload;
  try {
    fresh = MustReload(kClassNr, reload);  // decided once for both tries
  } catch (...) {
    return nullptr;
  }
  if (kid.IsValid()) return Get<Bo, V_GlasDruckTextaufbau>(kClassNr, fresh, keys::Kid{kid});
  const int first = flag ? 6 : (standardText >= 1 && standardText <= 4 ? standardText : 5);
  const auto system = [](int number) { return keys::Column<X_Int32>{Bo::GetColNameSystem(), X_Int32(number)}; };
  if (V_GlasDruckTextaufbau* found = Get<Bo, V_GlasDruckTextaufbau>(kClassNr, fresh, system(first))) return found;
  return Get<Bo, V_GlasDruckTextaufbau>(kClassNr, fresh, system(flag ? 6 : 5));
}
