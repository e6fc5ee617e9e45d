/*
 * Builds the pair of edge exchange lookups, the spacer's first and the seal's second. Each reads
 * its component by kid, then that component's base, and leaves the answer to one shared template.
 */
#include "supply/VGlasEdgeExchange.h"

#include "supply/VGlasDataSupplier.h"

namespace {

template <class Base>
std::optional<bool> Allows(const Base* base) {
  // No value means the answer is unknown, which a caller can tell apart from a plain false.
  if (base == nullptr) return std::nullopt;
  return base->IsRandAustauschErlaubt();
}

}  // namespace

V_GlasEdgeExchangeLookups VGlasEdgeExchangeOfComponents() {
  return {
      [](V_GlasDataSupplier& supplier, const V_ID& kid) -> std::optional<bool> {
        const V_GlasAbstandshalter* spacer = supplier.GetAbstandshalter(kid, false);
        if (spacer == nullptr) return std::nullopt;
        return Allows(supplier.GetAbstandshalterBasis(spacer->GetIDAbstHalterBasis(), false));
      },
      [](V_GlasDataSupplier& supplier, const V_ID& kid) -> std::optional<bool> {
        const V_GlasSekundaerDichtung* seal = supplier.GetSekundaerDichtung(kid, false);
        if (seal == nullptr) return std::nullopt;
        return Allows(supplier.GetDichtungBasis(seal->GetIDDichtungBasis(), false));
      },
  };
}
