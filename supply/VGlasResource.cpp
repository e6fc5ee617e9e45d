/*
 * Looks message keys up in one language table opened by the constructor, and turns a miss into an
 * error report, not a failure.
 */
#include "supply/VGlasResource.h"

#include "fnd/VError.h"
#include "fnd/VLanguageSettings.h"

V_GlasResource::V_GlasResource() : m_resource(IResourceFactory::CreateResource(L"RC")) {
  m_language = VGetLanguageSettings()->GetCurrentLanguage();
  if (m_resource) m_resource->OpenLanguageTable(L"StdGlas", m_language);
}

V_GlasResource::~V_GlasResource() = default;

V_LStringW V_GlasResource::GetText(const V_LStringW& key) const {
  V_Error error;
  V_LStringW text;
  V_Error collecting(error);
  if (m_resource && m_resource->LookUp(key, text, collecting.MitSammelModus())) return text;
  // The general entry is added only when LookUp left no reason of its own.
  if (collecting.IsEmpty()) collecting.AddTailErrKey(L"RSM_ERR_TEXT_NOT_FOUND", key);
  VGetActiveErrorHandler()->AddTailDetailError(collecting);
  return key;
}
