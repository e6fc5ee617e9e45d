// What the glazing-bar controller's two source files share: its finished messages and its text
// look-ups.
#pragma once

#include "fnd/VError.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasTextMap.h"

// The text of the key with its three parameters filled in, added to the error as a text entry (0).
void VGlasSprossenMeldung(V_Error& error, const wchar_t* key, const V_LStringW& p1, const V_LStringW& p2,
                          const V_LStringW& p3);
// The text of the language, empty when there is none.
V_LStringW VGlasSprossenText(const V_GlasTextMap& texte, const V_LStringW& sprache);
