// Appending typed check-up items under a prefix and a key, as the check-up builders do.
#pragma once

#include <cstdint>

#include "fnd/VLStringW.h"
#include "panecore/VCheckupItem.h"
#include "panecore/VGlasAbstandshalter.h"
#include "panecore/VGlasServiceProdukt.h"

namespace checkup_items {

// prefix and key joined by a backslash; the key alone for an empty prefix.
inline V_LStringW Path(const V_LStringW& prefix, const V_LStringW& key) {
  return prefix.IsEmpty() ? key : V_CheckupItem::BuildKeyPath(prefix, key);
}

class Writer {
 public:
  explicit Writer(V_CheckupItemListe& liste) : m_liste(liste) {}
  void Bool(const V_LStringW& prefix, const V_LStringW& key, bool value) { New()->SetBoolValue(Path(prefix, key), value); }
  void Int32(const V_LStringW& prefix, const V_LStringW& key, std::int32_t value) {
    New()->SetInt32Value(Path(prefix, key), value);
  }
  void Double(const V_LStringW& prefix, const V_LStringW& key, double value) {
    New()->SetDoubleValue(Path(prefix, key), value);
  }
  void String(const V_LStringW& prefix, const V_LStringW& key, const V_LStringW& value) {
    New()->SetStringValue(Path(prefix, key), value);
  }

 private:
  V_CheckupItem* New() { return m_liste.AddTail(new V_CheckupItem()); }
  V_CheckupItemListe& m_liste;
};

// One layer of the build-up as GetSchichtInfo gives it, read into cleared outputs.
struct Schicht {
  V_LStringW scheibenKey;
  V_LStringW szrKey;
  bool isScheibe = false;
  bool isGas = false;
  bool isSZR = false;
  V_ID glasKid;
  double scheibenDicke = 0.0;
  bool gedreht = false;
  int position = 0;
  double szrDicke = 0.0;

  template <class Controller>
  bool Read(const Controller& controller, int layer) {
    return controller.GetSchichtInfo(layer, scheibenKey, szrKey, isScheibe, isGas, isSZR, glasKid, scheibenDicke,
                                     gedreht, position, szrDicke);
  }
};

// The last layer of a build-up of that many panes (-1: none).
inline int LetzteSchicht(int panes) { return panes < 1 ? -1 : (panes > 4 ? 6 : 2 * panes - 2); }

// The spacer colour of a product: the service product's choice when it is valid, else the spacer's
// standard colour, looked up in the spacer's colour list; null when the list has no such colour.
inline const V_GlasSZRFarbe* SpacerColour(const V_GlasAbstandshalter& a, const V_GlasServiceProdukt* sp) {
  const V_ID gewaehlt = sp != nullptr ? sp->GetKidAbstandshalterFarbe() : V_ID();
  const V_ID kid = gewaehlt.IsValid() ? gewaehlt : a.GetIDAbstHalterFarbBasis();
  return a.GetSZRFarbeListe().IsEmpty() ? nullptr : a.GetSZRFarbeListe().GetElementByKid(kid);
}

}  // namespace checkup_items
