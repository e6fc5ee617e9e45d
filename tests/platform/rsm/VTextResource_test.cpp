// The text resource on table files of a temporary folder, and on the tables the build ships.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "kernel/VKernel.h"
#include "rsm/IResource.h"

namespace {

namespace fs = std::filesystem;

class TextResource : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/orvan-rsm-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    IResourceFactory::SetTableFolder(V_LStringW::FromUtf8(folder.string()));
  }
  void TearDown() override {
    IResourceFactory::SetTableFolder(V_LStringW());
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  void Write(const std::string& name, const std::string& content) {
    std::ofstream out(folder / name, std::ios::binary);
    out << content;
  }
  std::unique_ptr<IResource> Open(const wchar_t* table, const wchar_t* language, bool& opened) {
    std::unique_ptr<IResource> resource(IResourceFactory::CreateResource(L"RC"));
    opened = resource->OpenLanguageTable(table, language);
    return resource;
  }
  fs::path folder;
};

TEST_F(TextResource, OnlyTheTextKindIsMade) {
  std::unique_ptr<IResource> text(IResourceFactory::CreateResource(L"RC"));
  EXPECT_NE(text, nullptr);
  EXPECT_EQ(IResourceFactory::CreateResource(L"BMP"), nullptr);
  EXPECT_EQ(IResourceFactory::CreateResource(L""), nullptr);
}

TEST_F(TextResource, LooksUpTheTextsOfTheLanguage) {
  Write("Msg.de.txt", "\xEF\xBB\xBF# Kommentar\n\nGRUSS = Guten Tag\nZEILEN = eins\\nzwei \\\\ drei\nLEER =\n");
  Write("Msg.en.txt", "GRUSS=Good day\n");
  bool opened = false;
  auto de = Open(L"Msg", L"de", opened);
  ASSERT_TRUE(opened);
  V_Error error;
  V_LStringW text;
  EXPECT_TRUE(de->LookUp(L"GRUSS", text, error));
  EXPECT_EQ(text.view(), L"Guten Tag");
  EXPECT_TRUE(de->LookUp(L"ZEILEN", text, error));
  EXPECT_EQ(text.view(), L"eins\nzwei \\ drei");
  EXPECT_TRUE(de->LookUp(L"LEER", text, error));
  EXPECT_EQ(text.view(), L"");
  EXPECT_TRUE(error.IsEmpty());
  auto en = Open(L"Msg", L"en", opened);
  EXPECT_TRUE(en->LookUp(L"GRUSS", text, error));
  EXPECT_EQ(text.view(), L"Good day");
}

TEST_F(TextResource, AMissedKeyLeavesTheTextAndNamesTheKey) {
  Write("Msg.de.txt", "A = a\n");
  bool opened = false;
  auto resource = Open(L"Msg", L"de", opened);
  V_Error error;
  V_LStringW text = L"before";
  EXPECT_FALSE(resource->LookUp(L"B", text, error));
  EXPECT_EQ(text.view(), L"before");
  ASSERT_EQ(error.GetCount(), 1u);
  EXPECT_EQ(error.GetEntry(0).Display().view(), L"RSM_ERR_TEXT_NOT_FOUND(B, Msg, de)");
}

// Tables that are not opened: every look-up misses, the failed open is written once to the debugger.
TEST_F(TextResource, BadTablesAreNotOpenedAndSayWhyOnce) {
  struct Case {
    const char* what;
    const char* content;  // null: no file
    const wchar_t* table;
  };
  const Case cases[] = {
      {"no file", nullptr, L"Msg"},
      {"a line without =", "A = a\nnothing here\n", L"Msg"},
      {"an empty key", " = text\n", L"Msg"},
      {"a key given twice", "A = a\nA = b\n", L"Msg"},
      {"an unknown escape", "A = \\q\n", L"Msg"},
      {"not UTF-8", "A = \xC3\x28\n", L"Msg"},
      {"a cut UTF-8 sequence", "A = \xE2\x82\n", L"Msg"},
      {"a table name leaving the folder", "A = a\n", L"../Msg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(folder / "Msg.de.txt");
    if (c.content != nullptr) Write("Msg.de.txt", c.content);
    V_DebugOutputCapture capture;
    bool opened = true;
    auto resource = Open(c.table, L"de", opened);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(resource->IsTableOpen());
    ASSERT_EQ(capture.Texts().size(), 1u);
    EXPECT_NE(capture.Joined().find(L"not opened"), std::wstring::npos);
    V_Error error;
    V_LStringW text;
    EXPECT_FALSE(resource->LookUp(L"A", text, error));
    EXPECT_EQ(error.GetCount(), 1u);
    EXPECT_EQ(capture.Texts().size(), 1u);  // look-ups write nothing there
  }
}

TEST_F(TextResource, TheShippedTablesAreFoundBesideTheLibrary) {
  IResourceFactory::SetTableFolder(V_LStringW());
  for (const wchar_t* language : {L"de", L"en"}) {
    SCOPED_TRACE(V_LStringW(language).ToUtf8());
    bool opened = false;
    auto resource = Open(L"StdGlas", language, opened);
    ASSERT_TRUE(opened) << IResourceFactory::GetTableFolder().ToUtf8();
    V_Error error;
    V_LStringW text;
    for (const wchar_t* key : {L"APF_ERR_MISSING_XVALUE", L"VALUE_TRUE", L"VALUE_FALSE", L"RSM_ERR_TEXT_NOT_FOUND",
                               // the check-up controller's
                               L"GLAS_MSG_EXISTS_PRODUKTREGEL_NOTFOUND",
                               L"FND_ERR_EVALUATE_PARAMETER", L"GLAS_EXP_TAB_GLASLISTE",
                               L"GLAS_EXP_TAB_GLASPRODUKTE", L"DBL32_ERR_LOCKSTORAGE",
                               // the product data controller's
                               L"GLAS_ERR_PRODUKT_NOT_FOUND", L"GLAS_ERR_GLAS_NOT_FOUND"}) {
      EXPECT_TRUE(resource->LookUp(key, text, error)) << V_LStringW(key).ToUtf8();
      EXPECT_FALSE(text.IsEmpty());
    }
  }
}

}  // namespace
