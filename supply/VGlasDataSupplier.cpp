#include "supply/VGlasDataSupplier.h"

#include "bo/product/VGlasBoDruckTextaufbau.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/product/VGlasBoGlasStandardProdukt.h"
#include "bo/product/VGlasBoProduktRegel.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "dbl/IWorkSpace.h"
#include "supply/VGlasProbeKeys.h"
#include "supply/VGlasServiceReloadAgent.h"

namespace keys = glas_keys;

V_GlasDataSupplier::V_GlasDataSupplier(IWorkSpace* workspace) : m_workspace(workspace) {}

V_GlasDataSupplier::~V_GlasDataSupplier() = default;

bool V_GlasDataSupplier::MustReload(int classNr, bool reload) {
  return reload || V_GlasServiceReloadAgent::Instance()->IsTableChanged(classNr);
}

void V_GlasDataSupplier::Keep(std::shared_ptr<void> data) {
  const void* key = data.get();
  m_kept.try_emplace(key, std::move(data));
}

// --- the getters: one line each ----------------------------------------------------------------------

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
