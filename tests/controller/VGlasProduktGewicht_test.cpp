// The pane weight of plain and laminated glass, and the size limits of a whole product merged from
// records: the tighter limit wins, a record's 0.0 never loosens a set limit, an unset limit takes the
// next record's value, an inactive record changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControllerTestSupport.h"
#include "controller/VGlasProduktDataControler.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasGlas.h"

namespace {

// A glass of weight factor 2.5 per mm whose thickness list holds a plain 4.0 and a laminated 8.76 of
// two 4.0 layers.
std::unique_ptr<V_GlasGlas> Glas(bool zwischenschichten) {
  // The nominal 8.76 mm hold 8.0 mm of glass in two layers and 0.76 mm of interlayer; the flag
  // decides whether that 0.76 mm counts. With the plain 4.0 entry beside it, one glass serves a
  // matching, a laminated and an unknown thickness.
  auto glas = std::make_unique<V_GlasVerbundGlas>();
  glas->SetGewicht(2.5);
  glas->SetZwischenschichten(zwischenschichten);
  glas->GetDickeListe().AddTail(new V_GlasDicke(4.0));
  auto* vsg = new V_GlasDicke_Verbund(8.76);
  vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(1), V_ID(7), 4.0));
  vsg->GetVerbundElementListe().AddTail(new V_GlasVerbundElement(V_ID(2), V_ID(7), 4.0, V_ID(9)));
  glas->GetDickeListe().AddTail(vsg);
  return glas;
}

// Pure glass counts 2.5 per mm and the rest up to the nominal thickness 1.1 per mm, so 8.76 gives
// 8.0 * 2.5 + 0.76 * 1.1 = 20.836 with interlayers and 20.0 without. A thickness with no entry has
// no known layers: 6.0 counts in full as 15.0.
TEST(ProduktGewicht, PaneWeightPerSquareMetre) {
  struct Case {
    const char* what;
    double dicke;
    bool zwischenschichten;
    double gewicht;
  };
  const Case cases[] = {
      {"float glass of 4 mm", 4.0, false, 10.0},
      {"laminated 8.76 of pure 8.0, interlayers weigh", 8.76, true, 8.0 * 2.5 + 0.76 * 1.1},
      {"laminated 8.76, interlayers do not weigh", 8.76, false, 20.0},
      {"nominal equal to pure, interlayers weigh", 4.0, true, 10.0},
      {"a thickness the list does not hold counts whole", 6.0, true, 15.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::unique_ptr<V_GlasGlas> glas = Glas(c.zwischenschichten);
    // The comparison needs a tolerance because values such as 8.76 and 1.1 have no exact binary
    // form, so the difference to the pure 8.0 carries a rounding error.
    EXPECT_NEAR(V_GlasProduktDataControler::CalcScheibeGewicht(c.dicke, glas.get()), c.gewicht, 1e-12);
  }
  // The temporary glass lives until the end of the full expression, so the raw pointer stays valid
  // during the call.
  EXPECT_NEAR(V_GlasProduktDataControler::CalcScheibeGewicht(8.76, Glas(true).get()), 20.836, 1e-12);
  EXPECT_EQ(V_GlasProduktDataControler::CalcScheibeGewicht(4.0, nullptr), 0.0);
}

// A size-limit record: active, largest area, smallest and largest width, smallest and largest
// height, side ratio 1, threshold, side ratio 2.
V_GlasMassgrenzen R(bool aktiv, double flaeche, double minB, double maxB, double minH, double maxH, int sv1z = 0,
                    int sv1n = 0, double kante = 0.0, int sv2z = 0, int sv2n = 0) {
  // Arguments left out stay 0, which the merge treats as unset; a case therefore names just the
  // limits it is about.
  return controller_test::Massgrenzen(aktiv, flaeche, minB, maxB, minH, maxH, sv1z, sv1n, kante, sv2z, sv2n);
}

// Puts all eleven values into one string, so a single comparison covers the whole record and a
// failure shows both records in full. Doubles are printed with six decimals, and ratios as their
// two numbers, so 1/6 and 2/12 would count as different.
std::string Text(const V_GlasMassgrenzen& m) {
  return std::to_string(m.IsAktiv()) + " " + std::to_string(m.GetMaxFlaeche()) + " " +
         std::to_string(m.GetMinBreite()) + " " + std::to_string(m.GetMaxBreite()) + " " +
         std::to_string(m.GetMinHoehe()) + " " + std::to_string(m.GetMaxHoehe()) + " " +
         std::to_string(m.GetSeitenVerhaeltnis1Zaehler()) + "/" + std::to_string(m.GetSeitenVerhaeltnis1Nenner()) +
         " " + std::to_string(m.GetKantenLaenge()) + " " + std::to_string(m.GetSeitenVerhaeltnis2Zaehler()) + "/" +
         std::to_string(m.GetSeitenVerhaeltnis2Nenner());
}

// In the second case area 5.0 beats 6.0, width 400 beats 300 as the greater minimum, and 1800
// beats 2000. Ratio 1 stays 1/6 because 0.167 is greater than 0.125, ratio 2 becomes 1/4, and the
// threshold takes the greater 600.
TEST(ProduktGewicht, SizeLimitsMergeToTheTightest) {
  struct Case {
    const char* what;
    std::vector<V_GlasMassgrenzen> records;
    V_GlasMassgrenzen merged;
  };
  const Case cases[] = {
      {"nothing merged", {}, R(false, 0, 0, 0, 0, 0)},
      {"the smaller maximum, the greater minimum, the greater ratio",
       {R(true, 6.0, 300, 2000, 250, 3000, 1, 6, 500, 1, 10), R(true, 5.0, 400, 1800, 200, 3200, 1, 8, 600, 1, 4)},
       R(true, 5.0, 400, 1800, 250, 3000, 1, 6, 600, 1, 4)},
      {"an unset maximum takes the next record's value",
       {R(true, 0, 0, 0, 0, 0), R(true, 0, 0, 2600, 0, 0)},
       R(true, 0, 0, 2600, 0, 0)},
      {"a record's 0.0 never loosens a set limit",
       {R(true, 6.0, 300, 2000, 250, 3000, 1, 6, 500, 1, 10), R(true, 0, 0, 0, 0, 0)},
       R(true, 6.0, 300, 2000, 250, 3000, 1, 6, 500, 1, 10)},
      {"nor does it in between",
       {R(true, 0, 0, 2000, 0, 0), R(true, 0, 0, 0, 0, 0), R(true, 0, 0, 2200, 0, 0)},
       R(true, 0, 0, 2000, 0, 0)},
      {"a ratio without a positive denominator counts as 0.0",
       {R(true, 0, 0, 0, 0, 0, 1, 6), R(true, 0, 0, 0, 0, 0, 5, 0), R(true, 0, 0, 0, 0, 0, 3, -1)},
       R(true, 0, 0, 0, 0, 0, 1, 6)},
      {"an unset ratio takes the next record's",
       {R(true, 0, 0, 0, 0, 0, 4, 0), R(true, 0, 0, 0, 0, 0, 1, 8)},
       R(true, 0, 0, 0, 0, 0, 1, 8)},
      {"an inactive record changes nothing",
       {R(false, 1.0, 900, 1000, 900, 1000, 1, 2, 10, 1, 2)},
       R(false, 0, 0, 0, 0, 0)},
      {"nor after an active one",
       {R(true, 6.0, 300, 2000, 0, 0), R(false, 1.0, 900, 1000, 900, 1000, 1, 2)},
       R(true, 6.0, 300, 2000, 0, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh controller per case starts with unset, inactive limits, which the first case reads
    // back without merging.
    V_GlasProduktDataControler controller(nullptr);
    // The merge reports true for an inactive record as well; ignoring it is not a failure.
    for (const V_GlasMassgrenzen& record : c.records) EXPECT_TRUE(controller.MergeMassgrenzen(record));
    EXPECT_EQ(Text(controller.GetMassgrenzen()), Text(c.merged));
  }
}

// One controller collects three panes: each adds its weight, and the limits come from the entry
// that matches the pane's thickness. The total is 20.836 + 4.0 * 2.5 + 5.0 * 2.5 = 43.336.
TEST(ProduktGewicht, APaneAddsItsWeightAndItsThicknessLimits) {
  std::unique_ptr<V_GlasGlas> glas = Glas(true);
  // The limits belong to the 8.76 entry and not to the glass, so the plain 4.0 pane of the same
  // glass brings none.
  glas->GetDickeListe().GetElementByDicke(8.76)->GetMassgrenzen() = R(true, 4.0, 200, 2400, 200, 2400);
  V_GlasProduktDataControler controller(nullptr);
  const V_GlasProduktScheibe vsg(V_ID(7), 8.76, false);
  const V_GlasProduktScheibe plain(V_ID(7), 4.0, false);
  const V_GlasProduktScheibe other(V_ID(7), 5.0, false);
  EXPECT_TRUE(controller.AddScheibeWerte(&vsg, glas.get()));
  EXPECT_TRUE(controller.AddScheibeWerte(&plain, glas.get()));  // an entry without active limits
  EXPECT_TRUE(controller.AddScheibeWerte(&other, glas.get()));  // no entry: weight only
  EXPECT_NEAR(controller.GetProduktGewicht(), 20.836 + 10.0 + 12.5, 1e-12);
  EXPECT_EQ(Text(controller.GetMassgrenzen()), Text(R(true, 4.0, 200, 2400, 200, 2400)));
  // Without a glass the call fails before it adds anything, so the total checked next is still
  // 43.336.
  EXPECT_FALSE(controller.AddScheibeWerte(&vsg, nullptr));
  EXPECT_NEAR(controller.GetProduktGewicht(), 43.336, 1e-12);
}

}  // namespace
