// VGetLanguageSettings: one settings object per process, "de" until told otherwise.
#include "fnd/VLanguageSettings.h"

#include <gtest/gtest.h>

// Takes the shared settings object through one chain of changes, each check resting on the state
// the step before it left. Setting a database language also replaces the current one, while empty
// text given to either setter leaves the current language alone.
TEST(VLanguageSettings, DefaultSettableAndTheDatabasesLanguage) {
  ILanguageSettings* settings = VGetLanguageSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(VGetLanguageSettings(), settings);
  static_cast<V_LanguageSettings*>(settings)->Reset();
  EXPECT_EQ(settings->GetCurrentLanguage(), L"de");
  EXPECT_TRUE(settings->GetDataBaseLanguage().IsEmpty());

  settings->SetCurrentLanguage(L"en");
  EXPECT_EQ(settings->GetCurrentLanguage(), L"en");
  settings->SetCurrentLanguage(L"");
  EXPECT_EQ(settings->GetCurrentLanguage(), L"en") << "the current language is never empty";

  settings->SetDataBaseLanguage(L"fr");
  EXPECT_EQ(settings->GetCurrentLanguage(), L"fr");
  EXPECT_EQ(settings->GetDataBaseLanguage(), L"fr");
  settings->SetDataBaseLanguage(L"");
  EXPECT_EQ(settings->GetCurrentLanguage(), L"fr") << "a database without a language changes nothing";

  // The object outlives this test, so the default goes back for whatever uses it next.
  static_cast<V_LanguageSettings*>(settings)->Reset();
  EXPECT_EQ(settings->GetCurrentLanguage(), L"de");
}
