// The message texts the product checks write into their logs: the text of a key from the message
// table, filled with its parameters.
#pragma once

#include "fnd/VErrorLog.h"
#include "fnd/VEvaluateString.h"
#include "fnd/VLStringW.h"
#include "fnd/VStringParamList.h"
#include "supply/VGlasResource.h"

namespace glas_meldung {

// The text of the key filled with the parameters (none: placeholders stay as written).
inline V_LStringW Text(const wchar_t* key, const V_StringParam_List& params = V_StringParam_List()) {
  const V_LStringW text = V_GlasResource::Instance()->GetText(key);
  if (params.GetCount() == 0) return text;
  V_LStringW out;
  EvaluateString(out, text, params, NoError());
  return out;
}

// The text as a text entry of the log and of the follow-up log.
inline void InBeideLogs(V_ErrorLog& log, V_ErrorLog& folgeLog, const V_LStringW& text) {
  log.AddText(text);
  folgeLog.AddText(text);
}

// A length, area or thickness as messages write it.
inline V_LStringW Zahl(double value, int decimals = 2) { return MakeString(value, decimals, true); }

}  // namespace glas_meldung
