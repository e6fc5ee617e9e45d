/*
 * Gives the settings interface's destructor its single out-of-line definition here.
 */
#include "fnd/ILanguageSettings.h"

ILanguageSettings::~ILanguageSettings() = default;
