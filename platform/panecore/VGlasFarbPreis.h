// V_GlasFarbPreis: the order code of one colour of a component in one of its sizes (a spacer's
// cavity width, a glazing bar's thickness): the kid of the colour (an entry of the component's colour
// list) and the order code. Archive form: int64 kid, text order code. V_GlasFarbPreisListe finds a
// price by the colour's kid.
#pragma once

#include <cstddef>
#include <utility>

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasLieferantenKomponente.h"

class PANECORE_API V_GlasFarbPreis : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 8 + 4;

  ~V_GlasFarbPreis() override;

  // The kid of the colour this price is for.
  const V_ID& GetKid() const { return m_idFarbe; }
  void SetKid(const V_ID& kid) { m_idFarbe = kid; }
  const V_LStringW& GetBestellcode() const { return m_bestellcode; }
  void SetBestellcode(const V_LStringW& code) { m_bestellcode = code; }

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasFarbPreis& other) const {
    return m_idFarbe == other.m_idFarbe && m_bestellcode == other.m_bestellcode;
  }

 protected:
  V_GlasFarbPreis() = default;
  V_GlasFarbPreis(V_ID idFarbe, V_LStringW bestellcode) : m_idFarbe(idFarbe), m_bestellcode(std::move(bestellcode)) {}
  V_GlasFarbPreis(const V_GlasFarbPreis&) = default;
  V_GlasFarbPreis& operator=(const V_GlasFarbPreis&) = default;

 private:
  V_ID m_idFarbe;
  V_LStringW m_bestellcode;
};

template <class T>
class V_GlasFarbPreisListe : public V_GlasKomponentenListe<T, 4096> {
 public:
  // The price of the colour with that kid, or null.
  const T* GetElementByKid(const V_ID& idFarbe) const {
    return this->FindFirst([&](const T& p) { return p.GetKid() == idFarbe; });
  }
};
