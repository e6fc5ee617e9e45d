// The closed class-name registries of the colour bases and the component bases.
#include "panecore/VClassRegistry.h"
#include "panecore/VGlasFarbBasis.h"
#include "panecore/VGlasKomponentenBasis.h"

V_GlasFarbBasis::~V_GlasFarbBasis() = default;
V_GlasKomponentenBasis::~V_GlasKomponentenBasis() = default;

namespace {

using FarbRegistry = V_ClassRegistry<V_GlasFarbBasis, V_GlasKlassenBasis::kMaxClassNameLength>;
using KomponentenRegistry = V_ClassRegistry<V_GlasKomponentenBasis, V_GlasKlassenBasis::kMaxClassNameLength>;

// The function-local static is built on the first call, once even when several threads arrive
// together, so a look-up made while other files still initialise their statics finds a filled
// table. Each line pairs a class's own kClassName with the Make function of the same class. The
// two must stay matched, because the name alone decides which class is created.
const FarbRegistry& Farben() {
  static const FarbRegistry registry{
      {V_GlasGlasFarbe::kClassName, &FarbRegistry::Make<V_GlasGlasFarbe>},
      {V_GlasProfilFarbe::kClassName, &FarbRegistry::Make<V_GlasProfilFarbe>},
  };
  return registry;
}

// Built on first use like Farben(). Creation, the known-name test and the name list all answer
// from this one table, so a new component kind needs just one line here to appear in all three.
const KomponentenRegistry& Komponenten() {
  static const KomponentenRegistry registry{
      {V_GlasDichtungAusfBasis::kClassName, &KomponentenRegistry::Make<V_GlasDichtungAusfBasis>},
      {V_GlasGasartBasis::kClassName, &KomponentenRegistry::Make<V_GlasGasartBasis>},
      {V_GlasOrnamentBasis::kClassName, &KomponentenRegistry::Make<V_GlasOrnamentBasis>},
      {V_GlasDichtungBasis::kClassName, &KomponentenRegistry::Make<V_GlasDichtungBasis>},
      {V_GlasSprossenBasis::kClassName, &KomponentenRegistry::Make<V_GlasSprossenBasis>},
      {V_GlasSprossenParamBasis::kClassName, &KomponentenRegistry::Make<V_GlasSprossenParamBasis>},
      {V_GlasAbstandshalterBasis::kClassName, &KomponentenRegistry::Make<V_GlasAbstandshalterBasis>},
  };
  return registry;
}

}  // namespace

// The caller owns the created object through the unique_ptr.
std::unique_ptr<V_GlasFarbBasis> V_GlasFarbBasisListe::CreateItemByClassName(const V_LStringW& className) {
  return Farben().CreateItem(className);
}

bool V_GlasFarbBasisListe::IsKnownClassName(const V_LStringW& className) { return Farben().IsKnown(className); }

std::vector<V_LStringW> V_GlasFarbBasisListe::GetClassNames() { return Farben().GetClassNames(); }

// Asks the component table only: the name of a colour base such as V_GlasGlasFarbe is not
// registered there, so each list creates its own family.
std::unique_ptr<V_GlasKomponentenBasis> V_GlasKomponentenBasisListe::CreateItemByClassName(
    const V_LStringW& className) {
  return Komponenten().CreateItem(className);
}

bool V_GlasKomponentenBasisListe::IsKnownClassName(const V_LStringW& className) {
  return Komponenten().IsKnown(className);
}

std::vector<V_LStringW> V_GlasKomponentenBasisListe::GetClassNames() { return Komponenten().GetClassNames(); }
