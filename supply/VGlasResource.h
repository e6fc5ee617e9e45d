// V_GlasResource: the message texts. A process-wide singleton (V_OrvanSingleton: made on first use,
// registered under "orvan") that opens the language table "StdGlas" of the resource library once,
// in the language that is current when it is made, and answers the text of a message key.
//
// The language stays the one of the first use until the singleton is released and made again.
// ClassName answers an empty text, so the singleton report shows an empty description.
#pragma once

#include <memory>

#include "fnd/IObject.h"
#include "fnd/VLStringW.h"
#include "rsm/IResource.h"
#include "service/base/VOrvanSingleton.h"

class V_GlasResource : public IObject, public V_OrvanSingleton<V_GlasResource> {
 public:
  ~V_GlasResource() override;
  V_LStringW ClassName() const override { return V_LStringW(); }

  // The text of the key; for a key the table lacks (or without a table), the key itself, after one
  // report to the active error handler naming the key.
  V_LStringW GetText(const V_LStringW& key) const;

  // The language the table was opened in.
  const V_LStringW& GetLanguage() const { return m_language; }

 private:
  friend class V_OrvanSingleton<V_GlasResource>;
  V_GlasResource();

  std::unique_ptr<IResource> m_resource;  // may be null when the resource library has no "RC"
  V_LStringW m_language;
};
