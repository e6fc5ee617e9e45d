// V_LanguageSettings: the process's language settings (the ILanguageSettings that
// VGetLanguageSettings answers). The current language starts as "de". Thread-safe.
#pragma once

#include <mutex>

#include "fnd/FndExport.h"
#include "fnd/ILanguageSettings.h"

class FND_API V_LanguageSettings : public ILanguageSettings {
 public:
  static constexpr const wchar_t* kDefaultLanguage = L"de";

  V_LanguageSettings() = default;
  ~V_LanguageSettings() override;
  V_LanguageSettings(const V_LanguageSettings&) = delete;
  V_LanguageSettings& operator=(const V_LanguageSettings&) = delete;
  V_LStringW ClassName() const override { return L"V_LanguageSettings"; }

  V_LStringW GetCurrentLanguage() const override;
  void SetCurrentLanguage(const V_LStringW& language) override;
  void SetDataBaseLanguage(const V_LStringW& language) override;
  V_LStringW GetDataBaseLanguage() const override;
  // Back to "de" and no database language (tests).
  void Reset();

 private:
  mutable std::mutex m_mutex;
  V_LStringW m_current{kDefaultLanguage};
  V_LStringW m_dataBase;
};

// The process's settings; never null, lives as long as the process.
FND_API ILanguageSettings* VGetLanguageSettings();
