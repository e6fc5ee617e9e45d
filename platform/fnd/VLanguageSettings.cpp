/*
 * Keeps the current and the database language under one mutex and hands both out by value, so that
 * callers read them without the lock.
 */
#include "fnd/VLanguageSettings.h"

V_LanguageSettings::~V_LanguageSettings() = default;

V_LStringW V_LanguageSettings::GetCurrentLanguage() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_current;
}

void V_LanguageSettings::SetCurrentLanguage(const V_LStringW& language) {
  // An empty language changes nothing, so this call cannot blank the current one.
  if (language.IsEmpty()) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  m_current = language;
}

void V_LanguageSettings::SetDataBaseLanguage(const V_LStringW& language) {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_dataBase = language;
  // Setting "en" makes both getters answer "en"; an empty language clears only m_dataBase.
  if (!language.IsEmpty()) m_current = language;
}

V_LStringW V_LanguageSettings::GetDataBaseLanguage() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_dataBase;
}

void V_LanguageSettings::Reset() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_current = kDefaultLanguage;
  m_dataBase.Empty();
}

ILanguageSettings* VGetLanguageSettings() {
  // Never destroyed, so that it outlives every user's static objects.
  static V_LanguageSettings* settings = new V_LanguageSettings;
  return settings;
}
