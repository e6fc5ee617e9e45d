// The print texts of the check-up controller's product (the layout by kid and the standard layout
// of its pane count, two languages, the print-text items refreshed for the second), and one item
// list for the rule checks and the texts, shown by the reads the workspace counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CheckUpTestSupport.h"
#include "controller/VGlasProduktChanges.h"
#include "controller/VGlasProduktCheckUpControler.h"
#include "dbl/IWorkSpace.h"
#include "fnd/VErrorLog.h"
#include "panecore/VGlasRequestProdukt.h"
#include "supply/VGlasDataSupplier.h"

namespace {

using namespace controller_test;

// A workspace that counts the finds it hands on to another.
class CountingWorkSpace final : public IWorkSpace {
 public:
  explicit CountingWorkSpace(IWorkSpace* inner) : m_inner(inner) {}
  int reads = 0;

  IStorable* Find(IStorable* example) override { return ++reads, m_inner->Find(example); }
  IStorable* FindAndReload(IStorable* example) override { return ++reads, m_inner->FindAndReload(example); }
  IStorableSequenz* MultiFind(IStorable* example, int fetchSize, bool flag) override {
    return ++reads, m_inner->MultiFind(example, fetchSize, flag);
  }
  IStorableSequenz* SQLFind(IStorable* example, const V_SqlStatement& statement, int fetchSize, bool flag) override {
    return ++reads, m_inner->SQLFind(example, statement, fetchSize, flag);
  }
  V_DynamicDataObjectSequence* DynamicSQLFind(const V_SqlStatement& statement, int fetchSize) override {
    return ++reads, m_inner->DynamicSQLFind(statement, fetchSize);
  }
  bool Begin(const V_LockList& locks) override { return m_inner->Begin(locks); }
  IStorable* Insert(IStorable* object) override { return m_inner->Insert(object); }
  bool Update(IStorable* object) override { return m_inner->Update(object); }
  bool Delete(IStorable* object) override { return m_inner->Delete(object); }
  bool Commit() override { return m_inner->Commit(); }
  bool Rollback() override { return m_inner->Rollback(); }
  bool IsInTransaction() const override { return m_inner->IsInTransaction(); }
  bool Reload(IStorable* object) override { return ++reads, m_inner->Reload(object); }
  IWorkSpace* CreateCopy() override { return m_inner->CreateCopy(); }
  void SetCurUser(const V_ID& user) override { m_inner->SetCurUser(user); }
  const V_ID& GetCurUser() const override { return m_inner->GetCurUser(); }
  bool ConnectTo(IDataBase* database) override { return m_inner->ConnectTo(database); }
  void DisConnect() override { m_inner->DisConnect(); }
  bool IsConnected() const override { return m_inner->IsConnected(); }
  IDataBase* GetConnection() const override { return m_inner->GetConnection(); }

 private:
  IWorkSpace* m_inner;
};

class CheckUpDruck : public CheckUpData {
 protected:
  // A double glazing of the fixture: WS4 outside, FARBIG inside, argon, the ALU spacer, PU seal and
  // the compound of two steps; the rule of the fixture.
  std::unique_ptr<V_GlasProduktVorlage> Produkt(const V_ID& layout) {
    auto p = std::make_unique<V_GlasProduktVorlage>();
    p->SetKurzBez(L"ISO-2");
    p->SetLangBez(L"Isolierglas ISO-2");
    p->GetDruckTexte().SetAt(L"de", L"Isolierglas 2-fach");
    p->GetDruckTexte().SetAt(L"en", L"Double glazing");
    p->SetProduktAufbauArt(AT_ProduktAufbauArt_Zweifach);
    *p->GetScheibe(1) = V_GlasProduktScheibe(V_ID(9208), 4.0, false);
    *p->GetScheibe(2) = V_GlasProduktScheibe(V_ID(9209), 6.0, false);
    *p->GetSZR(1) = V_GlasProduktSZR(V_ID(9301), 16.0);
    p->SetIDAbstandshalter(V_ID(9401));
    p->SetIDSekundaerDichtung(V_ID(9501));
    p->SetIDStufenVerbund(V_ID(9601));
    p->SetIDDruckTextaufbau(layout);
    p->GetProduktRegeln().Add(V_ID(9901));
    return p;
  }
};
BO_ON_BOTH_BACKENDS(CheckUpDruck);

using Builder = bool (V_GlasProduktCheckUpControler::*)(V_LStringW&, V_LStringW&, V_Error&);

TEST_P(CheckUpDruck, TheThreeTextsOfTheLayoutByKidAndOfTheStandardLayout) {
  struct Case {
    const char* what;
    int layout;  // 0: none, the standard layout of two panes
    Builder build;
    const wchar_t* language;
    const wchar_t* text;
  };
  constexpr auto E = &V_GlasProduktCheckUpControler::BuildErfassungsText;
  constexpr auto F = &V_GlasProduktCheckUpControler::BuildFertigungsText;
  constexpr auto B = &V_GlasProduktCheckUpControler::BuildBestellText;
  const Case cases[] = {
      // by kid: the second entry section applies (a compound is there), a missing path in brackets
      {"entry text by kid", 9951, E, L"de", L"Isolierglas ISO-2 mit Stufe STUFE"},
      {"production text by kid", 9951, F, L"de", L"WS4/<GLAS_SZ1\\GLAS_GLD>/FARBIG"},
      {"order text by kid", 9951, B, L"de", L"Bestellung ISO-2"},
      {"entry text by kid in English: the section without English text adds nothing", 9951, E, L"en",
       L"Isolierglas ISO-2 "},
      {"standard entry text", 0, E, L"de", L"Standard Isolierglas 2-fach"},
      {"standard entry text in English", 0, E, L"en", L"Default Double glazing"},
      {"standard production text", 0, F, L"de", L"Alu-Abstandhalter|Waermeschutzglas|AR"},
      {"standard production text in English: a glass without English print text", 0, F, L"en",
       L"Aluminium spacer||AR"},
      {"the first step's print text when the items are built", 0, B, L"de", L"Stufe 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto produkt = Produkt(c.layout ? V_ID(c.layout) : V_ID());
    V_GlasRequestProdukt request(produkt.get(), nullptr);
    V_GlasProduktChanges changes;
    V_GlasDataSupplier supplier(Workspace());
    V_GlasProduktCheckUpControler controller(&supplier);
    V_Error error;
    ASSERT_TRUE(controller.SetRequestProdukt(&request, &changes, error));
    V_LStringW language = c.language;
    V_LStringW text = L"vorher";
    EXPECT_TRUE((controller.*c.build)(language, text, error));
    EXPECT_EQ(text.ToUtf8(), V_LStringW(c.text).ToUtf8());
  }
}

TEST_P(CheckUpDruck, ASecondTextRefreshesOnlyThePrintTextsOfTheListBuiltOnce) {
  auto produkt = Produkt(V_ID());
  V_GlasRequestProdukt request(produkt.get(), nullptr);
  V_GlasProduktChanges changes;
  V_GlasDataSupplier supplier(Workspace());
  V_GlasProduktCheckUpControler controller(&supplier);
  V_Error error;
  ASSERT_TRUE(controller.SetRequestProdukt(&request, &changes, error));
  V_LStringW de = L"de";
  V_LStringW en = L"en";
  V_LStringW text;
  ASSERT_TRUE(controller.BuildBestellText(de, text, error));
  EXPECT_EQ(text.view(), L"Stufe 2");
  const V_CheckupItemListe* liste = controller.GetItemListe();
  const int count = liste->GetCount();
  ASSERT_TRUE(controller.BuildFertigungsText(en, text, error));
  EXPECT_EQ(text.view(), L"Aluminium spacer||AR");
  ASSERT_TRUE(controller.BuildFertigungsText(de, text, error));
  EXPECT_EQ(text.view(), L"Alu-Abstandhalter|Waermeschutzglas|AR");
  // Refreshed, every step sets the one item its path finds: the last step has no print text.
  ASSERT_TRUE(controller.BuildBestellText(de, text, error));
  EXPECT_EQ(text.view(), L"");
  EXPECT_EQ(controller.GetItemListe(), liste);
  EXPECT_EQ(liste->GetCount(), count);
}

TEST_P(CheckUpDruck, WithoutProductOrLayoutTheTextStaysAndAnEmptyLanguageBecomesTheCurrentOne) {
  V_GlasDataSupplier supplier(Workspace());
  V_Error error;
  {
    V_GlasProduktCheckUpControler controller(&supplier);
    V_LStringW language;
    V_LStringW text = L"vorher";
    EXPECT_FALSE(controller.BuildErfassungsText(language, text, error));
    EXPECT_EQ(text.view(), L"vorher");
  }
  {
    auto produkt = Produkt(V_ID(9959));  // names no layout
    V_GlasRequestProdukt request(produkt.get(), nullptr);
    V_GlasProduktChanges changes;
    V_GlasProduktCheckUpControler controller(&supplier);
    ASSERT_TRUE(controller.SetRequestProdukt(&request, &changes, error));
    V_LStringW language = L"de";
    V_LStringW text = L"vorher";
    EXPECT_FALSE(controller.BuildFertigungsText(language, text, error));
    EXPECT_EQ(text.view(), L"vorher");
    EXPECT_EQ(controller.GetItemListe(), nullptr);
  }
  {
    auto produkt = Produkt(V_ID(9951));
    V_GlasRequestProdukt request(produkt.get(), nullptr);
    V_GlasProduktChanges changes;
    V_GlasProduktCheckUpControler controller(&supplier);
    ASSERT_TRUE(controller.SetRequestProdukt(&request, &changes, error));
    V_LStringW language;
    V_LStringW text;
    EXPECT_TRUE(controller.BuildBestellText(language, text, error));
    EXPECT_EQ(language.view(), L"de");
    EXPECT_EQ(text.view(), L"Bestellung ISO-2");
  }
}

// The two rule checks and the three texts of one product read its components once: after the first
// check, each further call reads only its rule or its layout.
TEST_P(CheckUpDruck, TheItemListIsBuiltOnceForBothChecksAndTheTexts) {
  CountingWorkSpace counting(Workspace());
  V_GlasDataSupplier supplier(&counting);
  auto produkt = Produkt(V_ID(9951));
  V_GlasRequestProdukt request(produkt.get(), nullptr);
  V_GlasProduktChanges changes;
  V_GlasProduktCheckUpControler controller(&supplier);
  V_Error error;
  ASSERT_TRUE(controller.SetRequestProdukt(&request, &changes, error));
  // What one rule read and one layout read cost, the data objects made already.
  supplier.GetProduktRegel(V_ID(9901), false);
  supplier.GetDruckTextaufbau(V_ID(9951), 2, false, false);
  int before = counting.reads;
  supplier.GetProduktRegel(V_ID(9901), false);
  const int regel = counting.reads - before;
  before = counting.reads;
  supplier.GetDruckTextaufbau(V_ID(9951), 2, false, false);
  const int layout = counting.reads - before;
  ASSERT_GE(regel, 1);

  V_LStringW language = L"de";
  V_ErrorLog log;
  before = counting.reads;
  ASSERT_TRUE(controller.CheckProduktRegel(language, &log, error));
  const int first = counting.reads - before;
  EXPECT_GT(first, regel + 5);  // the components of two panes and the edge seal
  const V_CheckupItemListe* liste = controller.GetItemListe();
  before = counting.reads;
  ASSERT_TRUE(controller.CheckProduktRegelExtern(language, &log, error));
  EXPECT_EQ(counting.reads - before, regel);
  EXPECT_EQ(controller.GetItemListe(), liste);
  // A text of the same language refreshes the print texts: the layout and the print-text components.
  V_LStringW text;
  before = counting.reads;
  ASSERT_TRUE(controller.BuildBestellText(language, text, error));
  EXPECT_GE(counting.reads - before, layout);
  EXPECT_LT(counting.reads - before, first);
  EXPECT_EQ(controller.GetItemListe(), liste);
  // A new product drops the list: the next check builds it again.
  ASSERT_TRUE(controller.SetRequestProdukt(&request, &changes, error));
  before = counting.reads;
  ASSERT_TRUE(controller.CheckProduktRegel(language, &log, error));
  EXPECT_EQ(counting.reads - before, first);
}

// A sandwich product without a layout of its own takes the standard layout 6, whatever its panes.
TEST_P(CheckUpDruck, ASandwichProductTakesTheSandwichStandardLayout) {
  V_SandwichProdukt produkt;
  produkt.SetKurzBez(L"SW-1");
  produkt.SetProduktAufbauArt(AT_ProduktAufbauArt_Zweifach);
  V_GlasRequestProdukt request(&produkt, nullptr);
  V_GlasProduktChanges changes;
  V_GlasDataSupplier supplier(Workspace());
  V_GlasProduktCheckUpControler controller(&supplier);
  V_Error error;
  ASSERT_TRUE(controller.SetRequestProdukt(&request, &changes, error));
  V_LStringW language = L"de";
  V_LStringW text;
  ASSERT_TRUE(controller.BuildErfassungsText(language, text, error));
  EXPECT_EQ(text.view(), L"Sandwich SW-1");
}

}  // namespace
