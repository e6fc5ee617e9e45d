/*
 * Keeps one X_Bool per product change and writes them out as exchange items. Null means
 * undetermined and differs from false: AnyTrue passes over it, and AddItem leaves out an item with
 * such a flag.
 */
#include "controller/VGlasProduktChanges.h"

#include <memory>

#include "fnd/VError.h"

V_GlasProduktChanges::~V_GlasProduktChanges() = default;

void V_GlasProduktChanges::Reset() {
  for (X_Bool& flag : m_flags) flag.SetNull();
}

// Both ends are included, so the result depends on the order of the Flag enumerators; a first
// above last gives false.
bool V_GlasProduktChanges::AnyTrue(Flag first, Flag last) const {
  for (int i = first; i <= last; ++i) {
    if (!m_flags[i].IsNull() && m_flags[i].ToBool()) return true;
  }
  return false;
}

void V_GlasProduktChanges::AddItem(V_ExchangeItemList& into, const wchar_t* name,
                                   std::initializer_list<std::pair<const wchar_t*, Flag>> values) const {
  // All flags are tested before the item is created, so it is written whole or not at all.
  for (const auto& [key, flag] : values) {
    if (m_flags[flag].IsNull()) return;
  }
  auto* item = new V_ExchangeItemClass(name);
  for (const auto& [key, flag] : values) item->AddValue(key, m_flags[flag]);
  into.AddItem(item);
}

// The items follow the build-up from pane 1 to pane 4. With the flags of cavity 3 and pane 4 null
// and the others set, five of the seven remain. The gas flag stands only at the first cavity.
bool V_GlasProduktChanges::ToExchangeItem(V_ExchangeItemClass* parent, bool mitStufenglas) const {
  if (parent == nullptr) {
    VGetActiveErrorHandler()->AddTailError(L"Produkt-ExchangeClass invalid!");
    return false;
  }
  auto sequence = std::make_unique<V_ExchangeItemSequence>(L"produktaufbau_changes");
  AddItem(*sequence, L"scheibe", {{L"scheibe_changed", kScheibe1Glas}, {L"scheibe_dicke_changed", kScheibe1Dicke}});
  AddItem(*sequence, L"szr", {{L"szrgas_changed", kGasfuellung}, {L"szr_dicke_changed", kSZR1Dicke}});
  AddItem(*sequence, L"scheibe", {{L"scheibe_changed", kScheibe2Glas}, {L"scheibe_dicke_changed", kScheibe2Dicke}});
  AddItem(*sequence, L"szr", {{L"szr_dicke_changed", kSZR2Dicke}});
  AddItem(*sequence, L"scheibe", {{L"scheibe_changed", kScheibe3Glas}, {L"scheibe_dicke_changed", kScheibe3Dicke}});
  AddItem(*sequence, L"szr", {{L"szr_dicke_changed", kSZR3Dicke}});
  AddItem(*sequence, L"scheibe", {{L"scheibe_changed", kScheibe4Glas}, {L"scheibe_dicke_changed", kScheibe4Dicke}});
  parent->AddItem(sequence.release());
  AddItem(*parent, L"randverbund_changes",
          {{L"absthalter_changed", kAbstandshalter}, {L"sekdichtung_changed", kSekundaerDichtung}});
  if (mitStufenglas) {
    AddItem(*parent, L"stufenglas_changes",
            {{L"glasstufenverbund_changed", kGlasStufenVerbund},
             {L"randeinfaerbung_changed", kRandeinfaerbung},
             {L"kantenbearbeitung_changed", kKantenbearbeitung}});
  }
  return true;
}
