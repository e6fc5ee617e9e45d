// V_GlasBoListe: the list class of a business-object class BO, the result type of its list reads.
//
// The workspace constructor gives the sequence a prototype element, a new BO on the same workspace,
// from which the workspace clones the elements of a multiple find. The sequence holds the elements;
// copies are the sequence's (deep). GetElement answers an element only when it is a BO.
// GetMinMapSize answers 100, or the sequence's own answer for the lists that keep it (kMinMapSize100
// false: the supplier's and the table time stamps').
#pragma once

#include "dbl/IStorableSequenz.h"

class IWorkSpace;

template <class BO, bool kMinMapSize100 = true>
class V_GlasBoListe : public IStorableSequenz {
 public:
  explicit V_GlasBoListe(IWorkSpace* workSpace) : IStorableSequenz(workSpace) { SetPrototype(new BO(workSpace)); }
  V_GlasBoListe(const V_GlasBoListe&) = default;
  V_GlasBoListe& operator=(const V_GlasBoListe&) = default;
  ~V_GlasBoListe() override = default;

  // Element i as a BO; null out of range, for a null element or for one of another class.
  BO* GetElement(int i) const { return dynamic_cast<BO*>(IStorableSequenz::GetElement(i)); }
  using IStorableSequenz::IsLoadComplete;

  int GetMinMapSize() const override {
    if constexpr (kMinMapSize100) {
      return 100;
    } else {
      return IStorableSequenz::GetMinMapSize();
    }
  }
};
