// EvaluateString: a message template filled with its parameters, and NoError, the error that
// callers hand it when they don't want its reports.
//
// Placeholders: "%1", "%2" and "%3" stand for the first, second and third parameter; "%%" stands for
// one "%". The template is read once, from left to right: a parameter's text goes into the result
// as it is and is never read as a template, so a parameter holding "%1" stays "%1". A placeholder
// whose parameter was not given, and a "%" followed by anything else, stay in the result as written;
// a placeholder without parameter adds one key entry "FND_ERR_EVALUATE_PARAMETER" (the placeholder,
// the template) to the error and makes the answer false.
#pragma once

#include "fnd/FndExport.h"
#include "fnd/VError.h"
#include "fnd/VLStringW.h"
#include "fnd/VStringParamList.h"

FND_API bool EvaluateString(V_LStringW& out, const V_LStringW& text, const V_LStringW& p1, V_Error& error);
FND_API bool EvaluateString(V_LStringW& out, const V_LStringW& text, const V_LStringW& p1, const V_LStringW& p2,
                            V_Error& error);
FND_API bool EvaluateString(V_LStringW& out, const V_LStringW& text, const V_LStringW& p1, const V_LStringW& p2,
                            const V_LStringW& p3, V_Error& error);
// The same with the parameters of the list, whose text may also hold "%4".
FND_API bool EvaluateString(V_LStringW& out, const V_LStringW& text, const V_StringParam_List& params,
                            V_Error& error);

// An error of the calling thread that forgets what it is given: emptied whenever it is asked for.
FND_API V_Error& NoError();
