// The finds services 55 and 57 share: the suppliers (one or all), each a list owned by the caller and
// null when the find failed or answered a list of another class, and the kids of one supplier's
// products (their data objects come from the data supplier). Every row a find answers is used (the
// counts are fetch hints).
#pragma once

#include <memory>
#include <vector>

#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "dbl/IWorkSpace.h"

namespace produkt_finds {

constexpr int kLieferantenFetch = 10;

// A found list of the class T, or null.
template <class T>
struct Found {
  std::unique_ptr<IStorableSequenz> owned;
  T* Liste() const { return dynamic_cast<T*>(owned.get()); }
};

// Every supplier, or the one of a valid kid.
inline Found<V_GlasBoLieferantListe> Lieferanten(IWorkSpace& ws, const V_ID& kid = V_ID()) {
  V_GlasBoLieferant probe;
  if (kid.IsValid()) probe.SetKid(kid);
  return {std::unique_ptr<IStorableSequenz>(ws.MultiFind(&probe, kLieferantenFetch, false))};
}

// The kids of the supplier's products in the find's order; false when the find failed.
inline bool ProduktKids(IWorkSpace& ws, const V_ID& lieferant, std::vector<V_ID>& kids) {
  V_GlasBO_GlasProdukt probe;
  probe.SetIdLieferant(lieferant);
  return ws.MultiFindKids(&probe, kids);
}

// The supplier row's short name, empty without its data object.
inline V_LStringW KurzBez(V_GlasBoLieferant& lieferant) {
  const V_GlasLieferant* daten = lieferant.GetDataObject(false);
  return daten != nullptr ? daten->GetKurzBez() : V_LStringW();
}

}  // namespace produkt_finds
