// The finds services 55 and 57 share: the suppliers (one or all) and one supplier's products, each a
// list owned by the caller and null when the find failed or answered a list of another class. Every
// row a find answers is used (the counts are fetch hints).
#pragma once

#include <memory>

#include "bo/product/VGlasBoGlasProdukt.h"
#include "bo/supplier/VGlasBoLieferant.h"
#include "dbl/IWorkSpace.h"

namespace produkt_finds {

constexpr int kLieferantenFetch = 10;
constexpr int kProdukteFetch = 100;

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

inline Found<V_GlasBO_GlasProduktListe> Produkte(IWorkSpace& ws, const V_ID& lieferant) {
  V_GlasBO_GlasProdukt probe;
  probe.SetIdLieferant(lieferant);
  return {std::unique_ptr<IStorableSequenz>(ws.MultiFind(&probe, kProdukteFetch, false))};
}

// The supplier row's short name, empty without its data object.
inline V_LStringW KurzBez(V_GlasBoLieferant& lieferant) {
  const V_GlasLieferant* daten = lieferant.GetDataObject(false);
  return daten != nullptr ? daten->GetKurzBez() : V_LStringW();
}

}  // namespace produkt_finds
