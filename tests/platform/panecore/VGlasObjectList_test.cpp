// Ownership of the element list (and with it of every V_GlasObjectList): elements are deleted once,
// copies are deep, and positions answer the kind they hold.
#include <gtest/gtest.h>

#include <memory>

#include "panecore/VGlasProduktElementListe.h"

namespace {

// A data object that counts its living instances.
class Zaehler : public IGlasDataObject {
 public:
  // Each constructor counts up and the destructor counts down, so the value is the number of
  // objects alive: a leak leaves it too high, a second delete too low.
  static int living;
  Zaehler() { ++living; }
  Zaehler(const Zaehler& other) : IGlasDataObject(other) { ++living; }
  ~Zaehler() override { --living; }
  V_LStringW ClassName() const override { return L"Zaehler"; }
  Zaehler* CreateCopy() const override { return new Zaehler(*this); }
};
int Zaehler::living = 0;

// The count starts at zero and must be zero again in TearDown. That runs after the test body's
// locals are destroyed, so lists still filled at the end of a test are covered too.
class ElementListeOwnership : public ::testing::Test {
 protected:
  void SetUp() override { Zaehler::living = 0; }
  void TearDown() override { EXPECT_EQ(Zaehler::living, 0); }
};

}  // namespace

TEST_F(ElementListeOwnership, RemovingAndEmptyingDeleteElements) {
  {
    V_GlasProduktElementListe liste;
    // The cast gives the null pointer the element type, so the raw pointer form of AddTail is
    // called. Null is not stored: the count stays 0.
    EXPECT_EQ(liste.AddTail(static_cast<IGlasDataObject*>(nullptr)), nullptr);
    EXPECT_EQ(liste.GetCount(), 0);
    for (int i = 0; i < 5; ++i) liste.AddTail(new Zaehler());
    liste.AddTail(std::make_unique<Zaehler>());
    EXPECT_EQ(Zaehler::living, 6);
    // Six elements become five, with valid indexes 0 to 4. Index 5 is then just past the end, and
    // -1 lies below the start; both are refused without deleting anything.
    EXPECT_TRUE(liste.RemoveAt(2));
    EXPECT_FALSE(liste.RemoveAt(5));
    EXPECT_FALSE(liste.RemoveAt(-1));
    EXPECT_EQ(Zaehler::living, 5);
    liste.RemoveAll();
    EXPECT_EQ(Zaehler::living, 0);
    EXPECT_TRUE(liste.IsEmpty());
    liste.AddTail(new Zaehler());
  }  // the destructor deletes the rest
}

TEST_F(ElementListeOwnership, CopiesAreDeepAndAssignmentReplaces) {
  V_GlasProduktElementListe original;
  original.AddScheibe(V_ID(1), 4.0, false);
  original.AddTail(new Zaehler());
  original.AddScheibe(V_ID(2), 6.0, true);

  V_GlasProduktElementListe copy(original);
  // One counter in the original and its clone in the copy make 2; the panes are not counted.
  EXPECT_EQ(Zaehler::living, 2);
  ASSERT_EQ(copy.GetCount(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_NE(copy.GetElementByIdx(i), original.GetElementByIdx(i));
  EXPECT_TRUE(copy.Equals(original));
  copy.GetScheibeAt(0)->SetDicke(8.0);
  EXPECT_EQ(original.GetScheibeAt(0)->GetDicke(), 4.0);
  EXPECT_FALSE(copy.Equals(original));

  V_GlasProduktElementListe target;
  target.AddTail(new Zaehler());
  target.AddTail(new Zaehler());
  EXPECT_EQ(Zaehler::living, 4);
  target = original;  // the old elements go
  EXPECT_EQ(Zaehler::living, 3);
  EXPECT_TRUE(target.Equals(original));
  // An assignment that emptied the target before copying would lose all three elements here.
  target = target;  // self-assignment keeps everything
  EXPECT_EQ(target.GetCount(), 3);
  EXPECT_EQ(Zaehler::living, 3);

  // Moving hands over the elements without cloning, so the count stays at 3.
  V_GlasProduktElementListe moved(std::move(target));
  EXPECT_EQ(Zaehler::living, 3);
  EXPECT_EQ(moved.GetCount(), 3);
  // The counter that original held before is deleted, which takes the count from 3 to 2: the one
  // in copy and the one moved in.
  original = std::move(moved);
  EXPECT_EQ(Zaehler::living, 2);
  EXPECT_EQ(original.GetCount(), 3);
  copy.RemoveAll();
  original.RemoveAll();
}

TEST_F(ElementListeOwnership, PositionsAnswerOnlyTheirKind) {
  V_GlasProduktElementListe liste;
  liste.AddScheibe(V_ID(1), 4.0, false);
  liste.AddScheibe(V_ID(2), 4.0, false);  // a pane where a cavity belongs
  liste.AddTail(new Zaehler());
  // This cavity is the fourth element and is found at 3: both getters take the index in the whole
  // list, not the number among their own kind.
  liste.AddSZR(V_ID(3), 12.0);
  EXPECT_NE(liste.GetScheibeAt(0), nullptr);
  EXPECT_EQ(liste.GetSZRAt(0), nullptr);
  EXPECT_EQ(liste.GetSZRAt(1), nullptr);
  EXPECT_NE(liste.GetScheibeAt(1), nullptr);
  EXPECT_EQ(liste.GetScheibeAt(2), nullptr);
  EXPECT_EQ(liste.GetSZRAt(2), nullptr);
  EXPECT_NE(liste.GetSZRAt(3), nullptr);
  EXPECT_EQ(liste.GetScheibeAt(4), nullptr);
  EXPECT_EQ(liste.GetElementByIdx(-1), nullptr);
  EXPECT_EQ(liste.GetElementByIdx(4), nullptr);

  // Elements of another class are not written into the sub-item.
  V_ExchangeItemClass item(L"glasproduktelemente");
  // Four elements are in the list but the counter is skipped, so three entries are written.
  ASSERT_TRUE(liste.ToExchangeItem(&item, nullptr));
  EXPECT_EQ(item.GetCount(), 3);
}

// Deleting through the base pointer must reach the derived destructor; otherwise the count would
// not return to zero in TearDown.
TEST_F(ElementListeOwnership, DataObjectsDieThroughTheirBase) {
  std::unique_ptr<IGlasDataObject> scheibe(new V_GlasProduktScheibe(V_ID(1), 4.0, true));
  std::unique_ptr<IGlasDataObject> copy(scheibe->CreateCopy());
  EXPECT_EQ(copy->GetClassNameW(), L"V_GlasProduktScheibe");
  std::unique_ptr<IGlasDataObject> zaehler(new Zaehler());
  std::unique_ptr<IGlasDataObject> zaehlerCopy(zaehler->CreateCopy());
  EXPECT_EQ(Zaehler::living, 2);
}
