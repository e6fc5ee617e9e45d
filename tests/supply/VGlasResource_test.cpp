// The message texts and the singletons of the supply subsystem.
#include "supply/VGlasResource.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "fnd/VLanguageSettings.h"
#include "fnd/VSingletonManager.h"
#include "kernel/VKernel.h"
#include "supply/VGlasExternServiceAgent.h"
#include "supply/VGlasProduktServiceAgent.h"
#include "supply/VGlasServiceReloadAgent.h"

namespace {

namespace fs = std::filesystem;

// Fixture for the texts tests. The V_GlasResource instance, the current language and the table
// folder all belong to the process, so SetUp starts each test without an instance and in its own
// temporary folder, and TearDown puts the language back and removes the folder.
class Texts : public ::testing::Test {
 protected:
  void SetUp() override {
    V_GlasResource::ReleaseInstance(false);
    // Read before the assertion below, because TearDown still runs after a fatal failure in SetUp
    // and writes this value back.
    language = VGetLanguageSettings()->GetCurrentLanguage();
    // mkdtemp replaces the six X in place, so the pattern has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/orvan-texts-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
  }
  void TearDown() override {
    V_GlasResource::ReleaseInstance(false);
    IResourceFactory::SetTableFolder(V_LStringW());
    VGetLanguageSettings()->SetCurrentLanguage(language);
    std::error_code ec;
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    fs::remove_all(folder, ec);
  }
  // Writes the given files into the test's folder and then points the factory at it. Each
  // temporary stream closes at the end of its statement, so the files are complete before the
  // folder is set. Call it before the first use of the instance, which keeps the table it has
  // loaded.
  void UseTables(const std::vector<std::pair<std::string, std::string>>& files) {
    for (const auto& [name, content] : files) std::ofstream(folder / name, std::ios::binary) << content;
    IResourceFactory::SetTableFolder(V_LStringW::FromUtf8(folder.string()));
  }
  V_LStringW language;
  fs::path folder;
};

// The errors the active error handler received during f.
std::vector<std::wstring> Reports(const std::function<void()>& f) {
  // Declared outside the inner scope so that the collected entries outlive the cookie; only what f
  // does falls within the cookie's lifetime.
  V_Error active;
  {
    V_ErrorHandlerCookie cookie(&active);
    f();
  }
  std::vector<std::wstring> out;
  // Each text is copied, because the entries end with this function.
  for (const V_ErrorEntry& e : active.Entries()) out.push_back(std::wstring(e.Display().view()));
  return out;
}

TEST_F(Texts, AKeyOfTheTableAnswersItsTextWithoutReport) {
  VGetLanguageSettings()->SetCurrentLanguage(L"de");
  V_LStringW text;
  EXPECT_TRUE(Reports([&] { text = V_GlasResource::Instance()->GetText(L"VALUE_TRUE"); }).empty());
  EXPECT_EQ(text.view(), L"ja");
}

TEST_F(Texts, AMissingKeyAnswersTheKeyAndReportsOncePerLookUp) {
  VGetLanguageSettings()->SetCurrentLanguage(L"de");
  V_LStringW first;
  V_LStringW second;
  const auto reports = Reports([&] {
    first = V_GlasResource::Instance()->GetText(L"GLAS_ERR_NOT_THERE");
    second = V_GlasResource::Instance()->GetText(L"GLAS_ERR_NOT_THERE");
  });
  EXPECT_EQ(first.view(), L"GLAS_ERR_NOT_THERE");
  EXPECT_EQ(second.view(), L"GLAS_ERR_NOT_THERE");
  // Two equal entries show that a miss is not remembered: the second look-up reports again, with
  // the key, the table name and the language.
  EXPECT_EQ(reports, (std::vector<std::wstring>{L"RSM_ERR_TEXT_NOT_FOUND(GLAS_ERR_NOT_THERE, StdGlas, de)",
                                                L"RSM_ERR_TEXT_NOT_FOUND(GLAS_ERR_NOT_THERE, StdGlas, de)"}));
}

// Without a table every key answers itself with one report; the failed open goes once to the debugger.
TEST_F(Texts, AMissingOrMalformedTableAnswersKeys) {
  // The first round leaves the folder without a file, the second writes a line that lacks the "="
  // of a valid entry such as "WORT = Wort". The cast gives both list elements the same type,
  // without which the list would not compile.
  for (const char* content : {static_cast<const char*>(nullptr), "VALUE_TRUE ja\n"}) {
    SCOPED_TRACE(content == nullptr ? "missing" : "malformed");
    // Without this the second round would still use the instance of the first and never look at
    // the malformed file.
    V_GlasResource::ReleaseInstance(false);
    fs::remove(folder / "StdGlas.de.txt");
    if (content != nullptr) UseTables({{"StdGlas.de.txt", content}});
    // UseTables runs only in the malformed round, so the folder is set here for the missing file
    // too.
    IResourceFactory::SetTableFolder(V_LStringW::FromUtf8(folder.string()));
    VGetLanguageSettings()->SetCurrentLanguage(L"de");
    V_DebugOutputCapture capture;
    V_LStringW text;
    const auto reports = Reports([&] {
      text = V_GlasResource::Instance()->GetText(L"VALUE_TRUE");
      V_GlasResource::Instance()->GetText(L"VALUE_FALSE");
    });
    EXPECT_EQ(text.view(), L"VALUE_TRUE");
    EXPECT_EQ(reports.size(), 2u);
    int opens = 0;
    for (const std::wstring& line : capture.Texts()) opens += line.find(L"not opened") != std::wstring::npos ? 1 : 0;
    // Two look-ups but one message: the second look-up does not try to open the table again.
    EXPECT_EQ(opens, 1);
  }
}

TEST_F(Texts, TheLanguageIsTheOneOfTheFirstUse) {
  UseTables({{"StdGlas.de.txt", "WORT = Wort\n"}, {"StdGlas.en.txt", "WORT = word\n"}});
  VGetLanguageSettings()->SetCurrentLanguage(L"en");
  EXPECT_EQ(V_GlasResource::Instance()->GetText(L"WORT").view(), L"word");
  // Changing the language after the first use has no effect on the living instance; only the
  // release further down lets a new one load the German table.
  VGetLanguageSettings()->SetCurrentLanguage(L"de");
  EXPECT_EQ(V_GlasResource::Instance()->GetText(L"WORT").view(), L"word");
  EXPECT_EQ(V_GlasResource::Instance()->GetLanguage().view(), L"en");
  V_GlasResource::ReleaseInstance(false);
  EXPECT_EQ(V_GlasResource::Instance()->GetText(L"WORT").view(), L"Wort");
}

// The report lines of one singleton: description and address, each in format 12.
std::vector<std::wstring> ReportOf(void (*report)(V_Report&)) {
  V_Report r;
  report(r);
  std::vector<std::wstring> out;
  for (const auto& item : r.Items()) {
    if (item.kind == V_Report::Item::Kind::Format) {
      // A format entry becomes a marker, on or off, so a full report reads as <12>, description,
      // </12>, <12>, address, </12>: six entries, with the address at index 4.
      out.push_back(item.format == 12 ? (item.on ? L"<12>" : L"</12>") : L"<other>");
    } else {
      out.push_back(std::wstring(item.text.view()));
    }
  }
  return out;
}

struct SingletonCase {
  const char* name;
  const wchar_t* description;  // what the report names the instance by
  std::function<IObject*()> instance;
  std::function<void(bool)> release;
  std::function<bool()> has;
  void (*report)(V_Report&);
};

template <class T>
SingletonCase Singleton(const char* name, const wchar_t* description) {
  // The lambdas capture nothing and ask T anew at each call, so a case stays valid after its
  // instance was released. The cast to IObject* gives the different classes one pointer type to
  // compare.
  return {name,
          description,
          [] { return static_cast<IObject*>(T::Instance()); },
          [](bool r) { T::ReleaseInstance(r); },
          [] { return T::HasInstance(); },
          &T::GetSingletonReport};
}

TEST(SupplySingletons, MadeOnceReleasedEitherWayReportedWithOrWithoutInstance) {
  const SingletonCase cases[] = {
      Singleton<V_GlasExternServiceAgent>("extern agent", L"V_GlasExternServiceAgent"),
      Singleton<V_GlasProduktServiceAgent>("product agent", L"V_GlasProduktServiceAgent"),
      Singleton<V_GlasServiceReloadAgent>("reload agent", L"V_GlasServiceReloadAgent"),
      Singleton<V_GlasResource>("texts", L""),
  };
  for (const SingletonCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.release(false);
    const auto empty = ReportOf(c.report);
    ASSERT_EQ(empty.size(), 6u);
    EXPECT_EQ(empty[1], L"<empty>");
    // Singletons that earlier tests left registered may be in this count, so the checks compare
    // with it and not with zero.
    const int before = V_SingletonManager::GetCount(L"orvan");
    IObject* first = c.instance();
    EXPECT_EQ(c.instance(), first);
    EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), before + 1);
    const auto report = ReportOf(c.report);
    ASSERT_EQ(report.size(), 6u);
    EXPECT_EQ(report[0], L"<12>");
    EXPECT_EQ(report[1], c.description);
    EXPECT_EQ(report[2], L"</12>");
    // rfind with start position 0 answers 0 only if the text begins with "0x".
    EXPECT_EQ(report[4].rfind(L"0x", 0), 0u);
    c.release(false);  // unregisters, then deletes
    EXPECT_FALSE(c.has());
    EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), before);
    c.release(false);  // nothing left: nothing happens
    // Makes a new instance so that DestroyAll has one to destroy. DestroyAll empties the whole
    // "orvan" group, so the next case begins with a count of zero.
    c.instance();
    V_SingletonManager::DestroyAll(L"orvan");  // calls the destroy callback with true
    EXPECT_FALSE(c.has());
    EXPECT_EQ(V_SingletonManager::GetCount(L"orvan"), 0);
  }
}

}  // namespace
