// V_GlasBO_SystemEinstellung: one system setting, one row of GLAS_SYSTEMEINSTELLUNG. GSY_CLASSNAME
// names the setting's kind, GSY_KEY the setting, GSY_BLOB holds its data.
//
// The data object is made by class name through the closed registry of setting kinds
// (V_GlasSystemEinstellungListe); each kind reads its own data from the archive. A name the registry
// doesn't know gives no data object: GetDataObject answers null and keeps nothing (an earlier data
// object, held through GetSharedDataObject, stays valid for its holder). Callers narrow the answer to
// a kind with dynamic_cast. The resistance-class texts live under the fixed kid
// V_GlasTextWiderstandsklasse::GetWirderstandsklasseKid.
//
// SetEmpty keeps the class name (so an item without "classname" leaves it as it was) and empties the
// key to an empty text.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasSystemEinstellung.h"

struct V_GlasBO_SystemEinstellungRow {
  X_String className;  // GSY_CLASSNAME, the setting's kind
  X_String key;        // GSY_KEY
  X_Blob archiv;       // GSY_BLOB
};

class V_GlasBO_SystemEinstellungListe;

class V_GlasBO_SystemEinstellung final
    : public V_GlasBoStorable<V_GlasBO_SystemEinstellung, V_GlasBO_SystemEinstellungRow, V_GlasSystemEinstellung> {
 public:
  using Liste = V_GlasBO_SystemEinstellungListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_SystemEinstellung() override;

  static const V_GlasBoDescription<V_GlasBO_SystemEinstellungRow>& Description();

  static V_LStringW GetColNameClassName() { return L"GSY_CLASSNAME"; }
  static V_LStringW GetColNameKey() { return L"GSY_KEY"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasSystemEinstellung> MakeDataObject() const;
};

class V_GlasBO_SystemEinstellungListe final : public V_GlasBoListe<V_GlasBO_SystemEinstellung> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_SystemEinstellungListe() override;
};
