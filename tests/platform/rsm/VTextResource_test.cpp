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

// Gives each test an empty temporary directory as the table folder. The folder name is static
// state of IResourceFactory, shared by the whole process, so TearDown has to take it back.
// Otherwise the next test in this process would start with the name of a deleted directory.
class TextResource : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp replaces the six X in place, so the pattern has to be a writable array and not a
    // pointer to a literal. After the call it holds the path that was really created.
    char pattern[] = "/tmp/orvan-rsm-XXXXXX";
    // A fatal failure in SetUp makes gtest skip the test body, so no test writes tables into a
    // directory that was not created.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    IResourceFactory::SetTableFolder(V_LStringW::FromUtf8(folder.string()));
  }
  void TearDown() override {
    // The setting goes back to the default before the directory is removed, so the factory does
    // not name a folder that is gone.
    IResourceFactory::SetTableFolder(V_LStringW());
    // With an error_code, remove_all reports a failure in ec instead of throwing. The code is not
    // examined, so a leftover directory does not fail a test.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  // Replaces the whole file and writes the bytes as given, which the cases with a byte order mark
  // or broken UTF-8 depend on. The stream closes on return, so the content is on disk before a
  // following Open reads it.
  void Write(const std::string& name, const std::string& content) {
    std::ofstream out(folder / name, std::ios::binary);
    out << content;
  }
  // Makes a text resource and tries to open one table in one language: table Msg with language de
  // is the file Msg.de.txt. The resource comes back even if the open fails, with the outcome in
  // opened, so that callers can also test look-ups on a table that is not open.
  std::unique_ptr<IResource> Open(const wchar_t* table, const wchar_t* language, bool& opened) {
    // The factory hands out a raw pointer that the caller owns; the unique_ptr takes it over at
    // once.
    std::unique_ptr<IResource> resource(IResourceFactory::CreateResource(L"RC"));
    opened = resource->OpenLanguageTable(table, language);
    return resource;
  }
  fs::path folder;
};

TEST_F(TextResource, OnlyTheTextKindIsMade) {
  std::unique_ptr<IResource> text(IResourceFactory::CreateResource(L"RC"));
  EXPECT_NE(text, nullptr);
  // A kind the factory does not make is answered by null, and an empty kind name is treated the
  // same way.
  EXPECT_EQ(IResourceFactory::CreateResource(L"BMP"), nullptr);
  EXPECT_EQ(IResourceFactory::CreateResource(L""), nullptr);
}

TEST_F(TextResource, LooksUpTheTextsOfTheLanguage) {
  // Packs the format's rules into one table: a byte order mark, a comment line, a blank line,
  // blanks around the equals sign, escapes and an empty text. The backslashes are doubled for C++,
  // so the file itself holds a backslash and an n between eins and zwei, and two backslashes
  // before drei.
  Write("Msg.de.txt", "\xEF\xBB\xBF# Kommentar\n\nGRUSS = Guten Tag\nZEILEN = eins\\nzwei \\\\ drei\nLEER =\n");
  // This table has no blanks around the equals sign, so both spellings of a line are covered.
  Write("Msg.en.txt", "GRUSS=Good day\n");
  bool opened = false;
  auto de = Open(L"Msg", L"de", opened);
  // Fatal, because the look-ups below mean nothing on a table that did not open.
  ASSERT_TRUE(opened);
  V_Error error;
  // One text and one error object serve the look-ups in turn, so every hit has to replace what the
  // hit before it left.
  V_LStringW text;
  EXPECT_TRUE(de->LookUp(L"GRUSS", text, error));
  EXPECT_EQ(text.view(), L"Guten Tag");
  EXPECT_TRUE(de->LookUp(L"ZEILEN", text, error));
  // The two characters backslash and n have become one line break, and the two backslashes have
  // become one.
  EXPECT_EQ(text.view(), L"eins\nzwei \\ drei");
  // A key with nothing after the equals sign is a hit with an empty text. It differs from a
  // missing key by the result true, so callers must go by the result and not by the text's length.
  EXPECT_TRUE(de->LookUp(L"LEER", text, error));
  EXPECT_EQ(text.view(), L"");
  // Covers the three look-ups above together: a hit adds no entry to the error.
  EXPECT_TRUE(error.IsEmpty());
  // The German resource is still alive here, so this also shows that two languages of one table
  // can be open side by side, with the same key giving different texts.
  auto en = Open(L"Msg", L"en", opened);
  EXPECT_TRUE(en->LookUp(L"GRUSS", text, error));
  EXPECT_EQ(text.view(), L"Good day");
}

TEST_F(TextResource, AMissedKeyLeavesTheTextAndNamesTheKey) {
  Write("Msg.de.txt", "A = a\n");
  bool opened = false;
  auto resource = Open(L"Msg", L"de", opened);
  V_Error error;
  // A marker that would be lost if a miss cleared the text. Because a miss leaves it alone, a
  // caller may put a fallback in the text before looking up.
  V_LStringW text = L"before";
  EXPECT_FALSE(resource->LookUp(L"B", text, error));
  EXPECT_EQ(text.view(), L"before");
  // Fatal, because the next line reads entry 0 and needs it to exist.
  ASSERT_EQ(error.GetCount(), 1u);
  // The entry shows its message key and then its arguments in a fixed order: the missed key B, the
  // table Msg and the language de.
  EXPECT_EQ(error.GetEntry(0).Display().view(), L"RSM_ERR_TEXT_NOT_FOUND(B, Msg, de)");
}

// Tables that are not opened: every look-up misses, the failed open is written once to the debugger.
TEST_F(TextResource, BadTablesAreNotOpenedAndSayWhyOnce) {
  // One table that must be refused: the label for failure messages, the content of Msg.de.txt and
  // the table name passed to Open.
  struct Case {
    const char* what;
    const char* content;  // null: no file
    const wchar_t* table;
  };
  // Several cases hold the valid line A = a next to the bad one, and the look-up of A below still
  // has to miss: one bad line refuses the whole table, not just itself. In the byte cases, C3
  // needs a continuation byte but is followed by 28, an opening bracket, and E2 82 is a three-byte
  // sequence that lacks its last byte. In the last case the file is fine and the table name alone
  // is the reason.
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
    // Adds the case's label to the failures reported inside this pass, which otherwise would not
    // tell the cases apart.
    SCOPED_TRACE(c.what);
    // Clears the table of the case before, without which a case with null content would find an
    // old file. Removing a file that does not exist is no error, as in the first pass.
    fs::remove(folder / "Msg.de.txt");
    if (c.content != nullptr) Write("Msg.de.txt", c.content);
    // Has to exist before Open, since the text it is to catch is written during the open. A new
    // capture in each pass lets the count below start from zero.
    V_DebugOutputCapture capture;
    // Starts as true, so the false expected below must come from the open itself.
    bool opened = true;
    auto resource = Open(c.table, L"de", opened);
    EXPECT_FALSE(opened);
    EXPECT_FALSE(resource->IsTableOpen());
    // One failed open writes exactly one text. The check is repeated after the look-up to show
    // that the number has not grown.
    ASSERT_EQ(capture.Texts().size(), 1u);
    EXPECT_NE(capture.Joined().find(L"not opened"), std::wstring::npos);
    V_Error error;
    V_LStringW text;
    EXPECT_FALSE(resource->LookUp(L"A", text, error));
    // A miss on a table that is not open is reported through the error, with one entry, just as a
    // missing key in an open table is.
    EXPECT_EQ(error.GetCount(), 1u);
    EXPECT_EQ(capture.Texts().size(), 1u);  // look-ups write nothing there
  }
}

TEST_F(TextResource, TheShippedTablesAreFoundBesideTheLibrary) {
  // Undoes the folder that SetUp has set, so the factory falls back to its default folder and the
  // shipped tables are read instead of temporary ones.
  IResourceFactory::SetTableFolder(V_LStringW());
  // Both languages run through the same key list, so a key that was added to one table and
  // forgotten in the other fails here.
  for (const wchar_t* language : {L"de", L"en"}) {
    SCOPED_TRACE(V_LStringW(language).ToUtf8());
    bool opened = false;
    auto resource = Open(L"StdGlas", language, opened);
    // Fatal, so the long key list is not run against a table that is not open. The message names
    // the folder that was searched.
    ASSERT_TRUE(opened) << IResourceFactory::GetTableFolder().ToUtf8();
    V_Error error;
    V_LStringW text;
    // The keys are grouped by the part of the program that uses them. A key added here needs a
    // non-empty text in the German and in the English table.
    for (const wchar_t* key : {L"APF_ERR_MISSING_XVALUE", L"VALUE_TRUE", L"VALUE_FALSE", L"RSM_ERR_TEXT_NOT_FOUND",
                               // the check-up controller's
                               L"GLAS_MSG_EXISTS_PRODUKTREGEL_NOTFOUND",
                               L"FND_ERR_EVALUATE_PARAMETER", L"GLAS_EXP_TAB_GLASLISTE",
                               L"GLAS_EXP_TAB_GLASPRODUKTE", L"DBL32_ERR_LOCKSTORAGE",
                               // the product data controller's
                               L"GLAS_ERR_PRODUKT_NOT_FOUND", L"GLAS_ERR_GLAS_NOT_FOUND",
                               // the product description's
                               L"GLAS_ERR_PREISGRUPPE_NOT_FOUND", L"GLAS_ERR_ABSTHALTER_NOT_FOUND",
                               L"GLAS_ERR_SEKDICHTUNG_NOT_FOUND", L"GLAS_ERR_GASFUELLUNG_NOT_FOUND",
                               L"GLAS_ERR_GLASFARBE_NOT_FOUND", L"WIDERSTANDSKLASSE_RC1_N", L"WIDERSTANDSKLASSE_RC2_N",
                               L"WIDERSTANDSKLASSE_RC2_P4A", L"WIDERSTANDSKLASSE_RC3_P5A", L"WIDERSTANDSKLASSE_RC4_P6B",
                               L"WIDERSTANDSKLASSE_RC5_P7B", L"WIDERSTANDSKLASSE_RC6_P8B", L"KEINEINTRAG",
                               // the check-up items' enumeration texts
                               L"PRODUKTAUFBAUART_EINFACHGLAS", L"PRODUKTAUFBAUART_ZWEIFACHGLAS",
                               L"PRODUKTAUFBAUART_DREIFACHGLAS", L"PRODUKTAUFBAUART_VIERFACHGLAS",
                               L"GLAS_GLASART_EINFACHGLAS", L"GLAS_GLASART_EINFACHESGLAS",
                               L"GLAS_GLASART_VERBUNDGLAS", L"GLAS_GLASART_ORNAMENTGLAS",
                               L"GLAS_GLASART_ORNAMENTESGLAS", L"GLAS_GLASART_ORNAMENTVERBUNDGLAS",
                               L"GLAS_GLASART_SANDWICH", L"GLAS_GLASSTUFENFORM_21_AUSSEN",
                               L"GLAS_GLASSTUFENFORM_21_INNEN", L"GLAS_GLASSTUFENFORM_31_AUSSEN",
                               L"GLAS_GLASSTUFENFORM_31_INNEN", L"GLAS_GLASSTUFENFORM_32_AUSSEN",
                               L"GLAS_GLASSTUFENFORM_32_INNEN", L"GLAS_GLASSTUFENFORM_312_AUSSEN",
                               L"GLAS_GLASSTUFENFORM_312_INNEN", L"GLAS_GLASSTUFENFORM_41_AUSSEN",
                               L"GLAS_GLASSTUFENFORM_41_INNEN", L"GLAS_GLASSTUFENFORM_42_AUSSEN",
                               L"GLAS_GLASSTUFENFORM_42_INNEN", L"GLAS_GLASSTUFENFORM_43_AUSSEN",
                               L"GLAS_GLASSTUFENFORM_43_INNEN", L"GLAS_GLASSTUFENFORM_412_AUSSEN",
                               L"GLAS_GLASSTUFENFORM_412_INNEN", L"GLAS_GLASSTUFENFORM_413_AUSSEN",
                               L"GLAS_GLASSTUFENFORM_413_INNEN", L"GLAS_GLASSTUFENFORM_4123_AUSSEN",
                               L"GLAS_GLASSTUFENFORM_4123_INNEN", L"STRUKTURLAGE_AUSSEN", L"STRUKTURLAGE_INNEN",
                               L"STRUKTURVERLAUF_BELIEBIG", L"STRUKTURVERLAUF_HORIZONTAL",
                               L"STRUKTURVERLAUF_VERTIKAL",
                               // the standard-product tree's
                               L"GLAS_MSG_EXISTS_STDPRODUKT_NOTFOUND", L"GLAS_MSG_EXISTS_STDPRODUKT_NOTACTIVE",
                               L"GLAS_MSG_EXISTS_STDPRODUKT_PRODUKT_NOTFOUND",
                               L"GLAS_MSG_EXISTS_STDPRODUKT_LIEFERANT_NOTFOUND",
                               // the laminate correction's
                               L"GLAS_CORRECT_VERBUNDGLASAUFBAU_SCHEIBE", L"GLAS_CORRECT_VERBUNDGLASAUFBAU_SCHEIBE_DICKE",
                               L"GLAS_CORRECT_VERBUNDGLASAUFBAU_SCHEIBE_DELETE",
                               L"GLAS_CORRECT_VERBUNDGLASAUFBAU_VERBUNDSTOFF",
                               L"GLAS_CORRECT_VERBUNDGLASAUFBAU_VERBUNDSTOFF_DELETE",
                               L"GLAS_ERR_CORRECT_VERBUNDGLASAUFBAU_BEGIN",
                               // the glazing-bar controller's
                               L"GLAS_ERR_SPRFARBE_TO_DEFAULT", L"GLAS_ERR_AUSSENSPRFARBE_FAILED",
                               L"GLAS_ERR_INNENSPRFARBE_FAILED", L"GLAS_MSG_MAPPING_SPROSSE_NOTFOUND",
                               L"GLAS_MSG_MAPPING_SPROSSENFARBE_NOTFOUND", L"GLAS_MSG_MAPPING_SPROSSENFARBE_NOTDEFINED",
                               L"GLAS_MSG_MAPPING_SYSPROFILFARBE_NOTFOUND", L"GLAS_ERR_SPROSSENBASIS_NOT_FOUND",
                               L"GLAS_ERR_PROFILFARBE_NOT_FOUND", L"GLAS_ERR_SPROSSENPARAMBASIS_NOT_FOUND",
                               L"GLAS_ERR_LIEFERANT_NOT_FOUND", L"GLAS_ERR_INSPROSSE_NOT_FOUND",
                               L"GLAS_ERR_SPROSSENFARBE_NOT_FOUND",
                               // the product mapping's steps
                               L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_CHANGED",
                               L"GLAS_MSG_MAPPING_ABSTANDSHALTERDICKE_NOTFOUND", L"GLAS_MSG_MAPPING_RANDPROFIL_NOTFOUND",
                               L"GLAS_MSG_MAPPING_SYSABSTANDSHALTER_NOTFOUND", L"GLAS_MSG_MAPPING_ABSTANDSHALTER_NOTFOUND",
                               L"GLAS_MSG_MAPPING_RANDPROFILFARBE_NOTFOUND",
                               L"GLAS_MSG_MAPPING_ABSTANDSHALTERFARBE_NOTFOUND", L"GLAS_MSG_MAPPING_SONDERGLAS_NOTFOUND",
                               L"GLAS_MSG_MAPPING_GLAS_NOTFOUND", L"GLAS_MSG_MAPPING_GLASDICKE_NOTFOUND",
                               L"GLAS_MSG_MAPPING_GLAS_LAGEAUSSEN", L"GLAS_MSG_MAPPING_GLAS_LAGEMITTE",
                               L"GLAS_MSG_MAPPING_GLAS_LAGEINNEN",
                               // the product check and the edge-seal exchange
                               L"GLAS_ERR_MINKONSTMASS_BREITE",
                               L"GLAS_ERR_MAXKONSTMASS_BREITE",
                               L"GLAS_ERR_MINKONSTMASS_HOEHE",
                               L"GLAS_ERR_MAXKONSTMASS_HOEHE",
                               L"GLAS_ERR_MAXKONSTMASS_FLAECHE",
                               L"GLAS_ERR_MAXKONSTMASS_SEITENV",
                               L"GLAS_ERR_MAXKONSTMASS_SEITENV_KANTE",
                               L"GLAS_ERR_MINKONSTMASS_GLAS_BREITE",
                               L"GLAS_ERR_MAXKONSTMASS_GLAS_BREITE",
                               L"GLAS_ERR_MINKONSTMASS_GLAS_HOEHE",
                               L"GLAS_ERR_MAXKONSTMASS_GLAS_HOEHE",
                               L"GLAS_ERR_MAXKONSTMASS_GLAS_FLAECHE",
                               L"GLAS_ERR_MAXKONSTMASS_GLAS_SEITENV",
                               L"GLAS_ERR_MAXKONSTMASS_GLAS_SEITENV_KANTE",
                               L"GLAS_ERR_FOLGEPRODUKT_NOT_FOUND",
                               L"GLAS_ERR_FOLGEPRODUKT_DEADLOCK",
                               L"GLAS_ERR_FOLGEGLAS_INAKTIV",
                               L"GLAS_ERR_FOLGEGLAS_NOT_FOUND",
                               L"GLAS_ERR_NO_VALID_PRODUKT_FOUND",
                               L"GLAS_ERR_GLAS_A_RANDEINFAERBUNG_INVALID",
                               L"GLAS_ERR_GLAS_I_RANDEINFAERBUNG_INVALID",
                               L"GLAS_ERR_GLASSTUFENVERBUND_NOT_FOUND",
                               L"GLAS_ERR_RANDEINFAERBUNG_NOT_FOUND",
                               L"GLAS_ERR_KANTENBEARBEITUNG_NOT_FOUND",
                               L"GLAS_ERR_GLASDICKE_NOT_FOUND",
                               L"GLAS_ERR_GLASSZRDICKE_NOT_FOUND",
                               L"GLAS_ERR_RANDAUSTAUSCH_EINFACHGLAS",
                               L"GLAS_ERR_RANDAUSTAUSCH_PRODUKT_INAKTIV",
                               L"GLAS_ERR_RANDAUSTAUSCH_ABSTH_INAKTIV",
                               L"GLAS_ERR_RANDAUSTAUSCH_SEKDICHT_INAKTIV",
                               // the request reader's
                               L"GLAS_ERR_ABSTHALTER_TO_DEFAULT", L"GLAS_ERR_ABSTHALTER_FARBE_TO_DEFAULT",
                               L"GLAS_ERR_SEKDICHTUNG_TO_DEFAULT", L"GLAS_ERR_DICHTUNGSART_TO_DEFAULT",
                               L"GLAS_ERR_GLASSTUFENVERBUND_TO_DEFAULT", L"GLAS_ERR_RANDEINFAERBUNG_TO_DEFAULT",
                               L"GLAS_ERR_KANTENBEARBEITUNG_TO_DEFAULT", L"GLAS_ERR_GLAS_TO_DEFAULT",
                               L"GLAS_ERR_GLASDICKE_TO_DEFAULT", L"GLAS_ERR_GASFUELLUNG_TO_DEFAULT",
                               L"GLAS_ERR_GLASSZRDICKE_TO_DEFAULT",
                               // the product mapping service's
                               L"GLAS_MSG_PRODUKTMAPPING_GLAS_NOTFOUND",
                               L"GLAS_MSG_PRODUKTMAPPING_GASFUELLUNG_NOTFOUND",
                               L"GLAS_MSG_PRODUKTMAPPING_ABSTHALTER_NOTFOUND",
                               L"GLAS_MSG_PRODUKTMAPPING_SEKDICHTUNG_NOTFOUND",
                               L"GLAS_MSG_MAPPING_STANDARDGLAS_NOPARAMETER",
                               L"GLAS_MSG_MAPPING_STANDARDGLAS_NOTFOUND",
                               L"GLAS_MSG_MAPPING_GLASPRODUKT_NOTFOUND",
                               L"GLAS_MSG_MAPPING_GLASLIEFERANT_NOTFOUND",
                               // the services by short names
                               L"GLAS_ERR_LIEFERANT_PRODUKT_NOT_FOUND",
                               L"GLAS_ERR_GLASPRODUKT_NOT_FOUND",
                               L"GLAS_ERR_STDPRODUKT_NOT_FOUND",
                               L"GLAS_ERR_LIEFERANT_EINST_NOT_FOUND",
                               L"GLAS_ERR_MODELLZUSCHLAGLISTE_INVALID",
                               }) {
      // The result is what reveals a missing key. A miss leaves the text of the key before it in
      // place, so the emptiness check alone would pass; that check is for keys that exist with no
      // text.
      EXPECT_TRUE(resource->LookUp(key, text, error)) << V_LStringW(key).ToUtf8();
      EXPECT_FALSE(text.IsEmpty());
    }
  }
}

}  // namespace
