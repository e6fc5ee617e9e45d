// Rows for the data-step tests: business objects whose data objects hold the lists and values the
// data steps read (psi values, colours, surcharges, panes and cavities, product-group trees).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bo/component/VGlasBoAbstandshalter.h"
#include "bo/component/VGlasBoInSprosse.h"
#include "bo/component/VGlasBoSekundaerDichtung.h"
#include "bo/prices/VGlasBoLieferantenEinstellungen.h"
#include "bo/product/VGlasBoGlasProdukt.h"
#include "dbl/DBL.h"
#include "panecore/VGlasProduktgruppe.h"

namespace data_step_rows {

// The row as stored now, read by a new workspace kept in `reader`; the object lives as long as it.
template <class BO>
BO* StoredRow(IDataBase* db, std::unique_ptr<V_WorkSpace>& reader, std::int64_t kid) {
  // Assigning here destroys the workspace that reader held before, so a row from an earlier call
  // with the same reader must not be used once this call begins.
  reader = std::make_unique<V_WorkSpace>();
  EXPECT_TRUE(reader->ConnectTo(db));
  // The example gets nothing but its kid, so the type BO and the kid are all that the caller
  // chooses for the search.
  BO example;
  example.SetKid(V_ID(kid));
  // The cast gives null when Find answers null or an object that is no BO, so a test checks the
  // pointer before it uses the row.
  return dynamic_cast<BO*>(reader->Find(&example));
}

// The data object's changes written back into its business object, as a host's edit would.
template <class BO>
void WriteBack(BO& bo) {
  // The changes travel in two halves: the data object fills the item, then the business object
  // reads it. A failed ASSERT_TRUE leaves this function only; the maker that called it runs on,
  // with the test marked as failed.
  V_ExchangeItemClass item(L"bo");
  ASSERT_TRUE(bo.GetDataObject(false)->ToExchangeItem(&item, nullptr));
  ASSERT_TRUE(bo.FromExchangeItem(&item, nullptr));
}

// A nullable number as text ("null" for null).
inline std::string Mode(const X_Int32& value) { return value.IsNull() ? "null" : std::to_string(value.ToInt32()); }

// --- Row makers -------------------------------------------------------------------------------------

struct Psi {
  // Both kinds are plain ints, which BarWithPsi casts to the enums, so a test can write an entry
  // as a pair of numbers.
  int materialArt;
  int aufbauArt;
};
// The maker keeps its own copy of the entries, so it can run long after the caller's list is gone.
inline std::function<void(V_GlasBO_Abstandshalter&)> BarWithPsi(std::vector<Psi> entries) {
  return [entries](V_GlasBO_Abstandshalter& bo) {
    V_GlasAbstandshalter* bar = bo.GetDataObject(true);
    for (const Psi& p : entries) {
      // The entries share the value 0.05 and differ only in their two kinds. They are appended in
      // the order given, which is the order PsiKinds reads.
      bar->GetPSIWertListe().AddTail(new V_GlasPSIWert(static_cast<AT_MaterialArtDef>(p.materialArt),
                                                       static_cast<AT_ProduktAufbauArtDef>(p.aufbauArt), 0.05));
    }
    WriteBack(bo);
  };
}
// Lists the material kinds by position, so a test sees both removed and reordered entries. The
// aufbauArt is not in the answer: two entries that differ only there look alike.
inline std::vector<int> PsiKinds(V_GlasBO_Abstandshalter* bo) {
  std::vector<int> kinds;
  const V_GlasPSIWertListe& psi = bo->GetDataObject(false)->GetPSIWertListe();
  for (int i = 0; i < psi.GetCount(); ++i) kinds.push_back(psi.GetElementByIdx(i)->GetMaterialArt());
  return kinds;
}

// With standard 11 or 12 the id names a colour of the list, Schwarz or Grau; another number names
// none of them. The key starts as "alt", which is neither text, so a rewritten key can be told
// from an untouched one.
inline std::function<void(V_GlasBO_Abstandshalter&)> BarWithColour(std::int64_t standard) {
  return [standard](V_GlasBO_Abstandshalter& bo) {
    V_GlasAbstandshalter* bar = bo.GetDataObject(true);
    bar->SetIDAbstHalterFarbBasis(V_ID(standard));
    bar->SetKeyAbstHalterStandardFarbe(L"alt");
    for (auto [kid, text] : {std::pair{11, L"Schwarz"}, std::pair{12, L"Grau"}}) {
      auto* farbe = bar->GetSZRFarbeListe().AddTail(new V_GlasSZRFarbe());
      farbe->SetKid(V_ID(kid));
      farbe->SetFarbText(text);
    }
    WriteBack(bo);
  };
}

// Each colour has two different ids here: Weiss has kid 121 and colour id 21, Messing 122 and 22.
// A standard of 21 therefore matches Weiss by its colour id and matches no entry by kid.
inline std::function<void(V_GlasBO_InSprosse&)> GlazingBarWithColour(std::int64_t standard) {
  return [standard](V_GlasBO_InSprosse& bo) {
    V_GlasInSprosse* bar = bo.GetDataObject(true);
    bar->SetIDSprossenFarbe(V_ID(standard));
    bar->SetKeyStandardFarbe(L"alt");
    for (auto [kid, text] : {std::pair{21, L"Weiss"}, std::pair{22, L"Messing"}}) {
      auto* farbe = bar->GetInSprossenFarbeListe().AddTail(new V_GlasInSprossenFarbe());
      farbe->SetKid(V_ID(kid + 100));
      farbe->SetIDSprossenFarbe(V_ID(kid));
      farbe->SetFarbText(text);
    }
    WriteBack(bo);
  };
}

// Here the entries are told apart by their own kid, 31 for PU and 32 for Silikon, and carry a key
// instead of a text.
inline std::function<void(V_GlasBO_SekundaerDichtung&)> SealWithSurcharge(std::int64_t standard) {
  return [standard](V_GlasBO_SekundaerDichtung& bo) {
    V_GlasSekundaerDichtung* seal = bo.GetDataObject(true);
    seal->SetIDStandardDichtungZuschlag(V_ID(standard));
    seal->SetKeyStandardDichtungZuschlag(L"alt");
    for (auto [kid, key] : {std::pair{31, L"PU"}, std::pair{32, L"Silikon"}}) {
      auto* zuschlag = seal->GetDichtungZuschlagListe().AddTail(new V_GlasDichtungZuschlag());
      zuschlag->SetKid(V_ID(kid));
      zuschlag->SetKeyDichtungsAusf(key);
    }
    WriteBack(bo);
  };
}

// A template product of the pane count with every pane and cavity filled: pane n of thickness
// panes[n-1], cavity n of width cavities[n-1] and gas filling 500 + n.
inline std::function<void(V_GlasBO_GlasProdukt&)> Product(int count, std::vector<double> panes = {4, 6, 8, 10},
                                                   std::vector<double> cavities = {16, 14, 12},
                                                   std::int64_t layout = 0) {
  // Copies all four arguments into the maker. The loops below read panes[0] to panes[3] and
  // cavities[0] to cavities[2] whatever the count is, so a caller's lists need at least four and
  // three numbers.
  return [=](V_GlasBO_GlasProdukt& bo) {
    bo.SetClassName(L"V_GlasProduktVorlage");
    V_GlasProdukt* product = bo.GetDataObject(true);
    // On null this leaves the maker before the pointer is used.
    ASSERT_NE(product, nullptr);
    product->SetProduktAufbauArt(static_cast<AT_ProduktAufbauArtDef>(count));
    product->SetProduktAufbau(L"alt");
    product->SetIDDruckTextaufbau(V_ID(layout));
    // With count 2, panes 3 and 4 are filled too, by default with ids 403 and 404 and thicknesses
    // 8 and 10, so a step that ignores the count shows in its result.
    for (int n = 1; n <= 4; ++n) *product->GetScheibe(n) = V_GlasProduktScheibe(V_ID(400 + n), panes[n - 1], false);
    for (int n = 1; n <= 3; ++n) *product->GetSZR(n) = V_GlasProduktSZR(V_ID(500 + n), cavities[n - 1]);
    WriteBack(bo);
  };
}
// The cavity counts from 1, as in Product: cavity 2 of an unchanged row answers 502.
inline std::int64_t Filling(V_GlasBO_GlasProdukt* bo, int cavity) {
  return bo->GetDataObject(false)->GetSZR(cavity)->GetIDGasFuellung().GetValue();
}

inline std::function<void(V_GlasBO_LieferantenEinstellungen&)> SettingsWithTree(bool tree) {
  return [tree](V_GlasBO_LieferantenEinstellungen& bo) {
    V_GlasLieferantenEinstellungen* settings = bo.GetDataObject(true);
    // The data object takes over the business object's kid, so that both carry the same one when
    // WriteBack runs.
    settings->SetKid(bo.GetKid());
    // With false no tree is set at all, which is a different case from a tree that has only a
    // root.
    if (tree) {
      V_GlasProduktgruppe root(V_ID(1), L"alt");
      root.AddChild(V_ID(2), L"Wärmeschutz").AddChild(V_ID(3), L"Dreifach");
      settings->SetProduktgruppenTree(V_GlasProduktgruppenTree(root));
    }
    WriteBack(bo);
  };
}

}  // namespace data_step_rows
