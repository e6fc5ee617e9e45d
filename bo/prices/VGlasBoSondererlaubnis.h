// V_GlasBO_Sondererlaubnis: the special permission of one user, one row of GLAS_SONDERERLAUBNIS; the
// user kid travels under "id_sondererlaubnis", the permission itself lives in the archive GSE_BLOB.
//
// Writes of this class (class number 32 through the generic services) grant or take away a
// permission and are not checked here: the library has no caller identity of its own, so the host
// must let only privileged callers make them. The permission's content is never logged.
//
// SetEmpty empties the user kid with the value's own empty operation, which leaves a kid null. The
// sort context (sort number 4) rides on GSE_USERID, the column at position 3.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasSondererlaubnis.h"

struct V_GlasBO_SondererlaubnisRow {
  X_Id userId;    // GSE_USERID
  X_Blob archiv;  // GSE_BLOB
};

class V_GlasBO_SondererlaubnisListe;

class V_GlasBO_Sondererlaubnis final
    : public V_GlasBoStorable<V_GlasBO_Sondererlaubnis, V_GlasBO_SondererlaubnisRow, V_GlasSondererlaubnis> {
 public:
  using Liste = V_GlasBO_SondererlaubnisListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_Sondererlaubnis() override;

  static const V_GlasBoDescription<V_GlasBO_SondererlaubnisRow>& Description();

  static V_LStringW GetColNameUserID() { return L"GSE_USERID"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasSondererlaubnis> MakeDataObject() const;
};

class V_GlasBO_SondererlaubnisListe final : public V_GlasBoListe<V_GlasBO_Sondererlaubnis> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_SondererlaubnisListe() override;
};
