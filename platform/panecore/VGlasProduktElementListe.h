// V_GlasProduktElementListe: the build-up of a glass product, an ordered list that owns its elements:
// pane 1, cavity 1, pane 2, cavity 2, pane 3, cavity 3, pane 4. A product with n panes has 2n - 1
// elements, so a pane stands at every even position (counted from 0) and a cavity at every odd one.
//
// The list itself takes any data object (callers that read it ask for the kind a position demands:
// GetScheibeAt and GetSZRAt answer null for an element of the other kind); removing elements or
// emptying the list deletes them.
//
// Exchange sub-item ("glasproduktelemente" in the product item), version 1: one item class per
// element in list order, "scheibe" with "id_glas" (Kid), "dicke" (Double), "gedreht" (Bool), or "szr"
// with "id_gasfuellung" (Kid), "dicke" (Double); elements of other classes are not written. The reader
// takes the item classes of the sub-item in order and builds the list only when they form a build-up:
// "scheibe" at even and "szr" at odd positions, at most kMaxElemente, ending with a pane (values that
// are absent or null give the default pane or cavity values). Otherwise it reports, answers false and
// leaves the list unchanged; so does an item of another version.
#pragma once

#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/PaneCoreExport.h"
#include "panecore/VGlasObjectList.h"
#include "panecore/VGlasProduktSZR.h"
#include "panecore/VGlasProduktScheibe.h"

class PANECORE_API V_GlasProduktElementListe : public V_GlasObjectList<IGlasDataObject> {
 public:
  static constexpr int kExchangeVersion = 1;
  static constexpr int kMaxElemente = 7;  // four panes and three cavities

  // The element at position as a pane / cavity; null out of range or for an element of another class.
  V_GlasProduktScheibe* GetScheibeAt(int position);
  const V_GlasProduktScheibe* GetScheibeAt(int position) const;
  V_GlasProduktSZR* GetSZRAt(int position);
  const V_GlasProduktSZR* GetSZRAt(int position) const;

  V_GlasProduktScheibe* AddScheibe(const V_ID& idGlas, double dicke, bool gedreht);
  V_GlasProduktSZR* AddSZR(const V_ID& idGasFuellung, double dicke);

  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;
  bool FromExchangeItem(const V_ExchangeItemClass* item, V_ExchangeContainerInfo* info);

  // Same length and, position by position, equal panes and cavities; any other element compares
  // equal only to an element of the same class name.
  bool Equals(const V_GlasProduktElementListe& other) const;
};
