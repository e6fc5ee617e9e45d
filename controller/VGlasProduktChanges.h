// V_GlasProduktChanges: in which parts a requested product differs from the product stored under its
// kid, as seventeen tri-state flags (null: not determined): glass and thickness of panes 1 to 4, the
// gas and the thickness of cavity 1, the thicknesses of cavities 2 and 3, spacer, secondary seal,
// stepped-glass compound, edge colouring and edge work. V_GlasProduktDataControler::
// DetermineProduktChanges fills it; a null flag reads as false in the three tests.
//
// ToExchangeItem adds below the parent the sequence "produktaufbau_changes" (the layers in build-up
// order, "scheibe" and "szr" items, each only when its flags are determined), then
// "randverbund_changes" and, when asked, "stufenglas_changes", each only when its flags are.
#pragma once

#include <initializer_list>
#include <utility>

#include "fnd/IObject.h"
#include "fnd/VExchange.h"
#include "fnd/VMemory.h"
#include "fnd/XValues.h"

class V_GlasProduktChanges : public IObject {
 public:
  enum Flag {
    kScheibe1Glas,
    kScheibe1Dicke,
    kScheibe2Glas,
    kScheibe2Dicke,
    kScheibe3Glas,
    kScheibe3Dicke,
    kScheibe4Glas,
    kScheibe4Dicke,
    kGasfuellung,
    kSZR1Dicke,
    kSZR2Dicke,
    kSZR3Dicke,
    kAbstandshalter,
    kSekundaerDichtung,
    kGlasStufenVerbund,
    kRandeinfaerbung,
    kKantenbearbeitung,
    kAnzahlFlags
  };

  V_GlasProduktChanges() { Reset(); }
  ~V_GlasProduktChanges() override;
  V_LStringW ClassName() const override { return L"V_GlasProduktChanges"; }

  FND_DECLARE_CLASS_MEMORY

  // Every flag null.
  void Reset();
  const X_Bool& GetFlag(Flag flag) const { return m_flags[flag]; }
  void SetFlag(Flag flag, bool changed) { m_flags[flag] = X_Bool(changed); }

  X_Bool GetScheibe2Changed() const { return m_flags[kScheibe2Glas]; }
  X_Bool GetScheibe3Changed() const { return m_flags[kScheibe3Glas]; }
  X_Bool GetScheibe4Changed() const { return m_flags[kScheibe4Glas]; }
  // Any of the pane and cavity flags (0 to 11) true.
  bool HasScheibenaufbauChanges() const { return AnyTrue(kScheibe1Glas, kSZR3Dicke); }
  // Spacer or secondary seal changed.
  bool HasRandverbundChanges() const { return AnyTrue(kAbstandshalter, kSekundaerDichtung); }
  // Compound, edge colouring or edge work changed.
  bool HasStufenglasChanges() const { return AnyTrue(kGlasStufenVerbund, kKantenbearbeitung); }

  // False, with a text to the active error handler, for a null parent.
  bool ToExchangeItem(V_ExchangeItemClass* parent, bool mitStufenglas) const;

 private:
  bool AnyTrue(Flag first, Flag last) const;
  void AddItem(V_ExchangeItemList& into, const wchar_t* name,
               std::initializer_list<std::pair<const wchar_t*, Flag>> values) const;

  X_Bool m_flags[kAnzahlFlags];
};
