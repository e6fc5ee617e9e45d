// V_GlasFarbBasis: a colour (the data object of V_GlasBO_FarbBasis), one of the kinds of
// V_GlasKlassenBasis; the rows of GLAS_FARBBASIS name their kind in GFB_CLASSNAME:
//   V_GlasGlasFarbe    "V_GlasGlasFarbe"    a glass colour
//   V_GlasProfilFarbe  "V_GlasProfilFarbe"  a profile (system) colour
// V_GlasFarbBasisListe::CreateItemByClassName makes a colour from such a name through a closed
// registry; any other name (unknown, empty, over 20 characters, another case) answers null.
// Archive of every kind: tag "GFBS", version 1 (layout in VGlasKlassenBasis.h).
#pragma once

#include <memory>
#include <vector>

#include "panecore/VGlasKlassenBasis.h"
#include "panecore/VGlasObjectList.h"

class PANECORE_API V_GlasFarbBasis : public V_GlasKlassenBasis {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasFarbBasis", MakeGlasArchiveTag('G', 'F', 'B', 'S'), 1};

  ~V_GlasFarbBasis() override;
  V_GlasFarbBasis* CreateCopy() const override = 0;

 protected:
  V_GlasFarbBasis() : V_GlasKlassenBasis(kArchiveFormat) {}
  V_GlasFarbBasis(const V_GlasFarbBasis&) = default;
  V_GlasFarbBasis& operator=(const V_GlasFarbBasis&) = default;
};

class PANECORE_API V_GlasGlasFarbe : public V_GlasBasisArt<V_GlasGlasFarbe, V_GlasFarbBasis> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasGlasFarbe";
};

class PANECORE_API V_GlasProfilFarbe : public V_GlasBasisArt<V_GlasProfilFarbe, V_GlasFarbBasis> {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasProfilFarbe";
};

class PANECORE_API V_GlasFarbBasisListe : public V_GlasObjectList<V_GlasFarbBasis> {
 public:
  // A new colour of the named kind, owned by the caller; null for any other name.
  static std::unique_ptr<V_GlasFarbBasis> CreateItemByClassName(const V_LStringW& className);
  static bool IsKnownClassName(const V_LStringW& className);
  // The kinds' names in registration order.
  static std::vector<V_LStringW> GetClassNames();
};
