// ILanguageSettings: the runtime's language settings, answered by VGetLanguageSettings.
//
// The current language key (for example "de") chooses the texts of messages and print texts. When a
// database opens, the database library hands the settings the language the database holds
// (SetDataBaseLanguage); a non-empty one becomes the current language, an empty one changes nothing.
// The current language is never empty: setting an empty one changes nothing.
#pragma once

#include "fnd/FndExport.h"
#include "fnd/IObject.h"
#include "fnd/VLStringW.h"

class FND_API ILanguageSettings : public IObject {
 public:
  ~ILanguageSettings() override;
  V_LStringW ClassName() const override { return L"ILanguageSettings"; }

  virtual V_LStringW GetCurrentLanguage() const = 0;
  virtual void SetCurrentLanguage(const V_LStringW& language) = 0;
  virtual void SetDataBaseLanguage(const V_LStringW& language) = 0;
  // The language last handed over by a database; empty when none was.
  virtual V_LStringW GetDataBaseLanguage() const = 0;
};
