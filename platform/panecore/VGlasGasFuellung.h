// V_GlasGasFuellung: a supplier's gas filling (the data object of V_GlasBO_GasFuellung): a gas kind
// (a gas-kind base) to a filling degree, with an order code.
//
// The row gives the two kids, the texts (short, long, text name, order code), the gas-kind base
// and the plain values: active flag, filling degree (as stored, not scaled), delivery time and
// price-group kid. The archive (column GGF_BLOB) gives the print texts and the further data, which
// the library keeps unread.
//
// Archive, tag "GGFS", version 1 (V_GlasArchive envelope):
//   texts        V_GlasTextMap form
//   further      uint32 byte count (at most 8 MiB), bytes
// Version 2 (written only with price data) puts the price unit and the surcharge before the further
// data (VGlasKomponentenPreis.h).
#pragma once

#include "fnd/VArchive.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasKomponentenPreis.h"
#include "panecore/VGlasLieferantenKomponente.h"

class PANECORE_API V_GlasGasFuellung : public V_GlasLieferantenKomponente, public V_GlasMitKomponentenPreis {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasGasFuellung", MakeGlasArchiveTag('G', 'G', 'F', 'S'), 1};

  explicit V_GlasGasFuellung(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenKomponente(kid, idLieferant) {}
  V_GlasGasFuellung(const V_GlasGasFuellung&) = default;
  V_GlasGasFuellung& operator=(const V_GlasGasFuellung&) = default;
  ~V_GlasGasFuellung() override;

  V_LStringW ClassName() const override { return L"V_GlasGasFuellung"; }
  V_GlasGasFuellung* CreateCopy() const override { return new V_GlasGasFuellung(*this); }

  const V_ID& GetIDGasartBasis() const { return m_idGasart; }
  void SetIDGasartBasis(const V_ID& kid) { m_idGasart = kid; }
  double GetFuellgrad() const { return m_fuellgrad; }
  void SetFuellgrad(double fuellgrad) { m_fuellgrad = fuellgrad; }
  const V_LStringW& GetBestellcode() const { return m_bestellcode; }
  void SetBestellcode(const V_LStringW& text) { m_bestellcode = text; }
  const V_ID& GetIDPreisgruppe() const { return m_idPreisgruppe; }
  void SetIDPreisgruppe(const V_ID& kid) { m_idPreisgruppe = kid; }

  // Evaluation: price data (V_GlasMitKomponentenPreis), archived from version 2 (written only when set).
  static constexpr V_GlasArchiveFormat kArchiveFormatMitPreis{kArchiveFormat.className, kArchiveFormat.tag, 2};

  // Texts and further data from the archive; empty after a null, empty or refused one (refusals
  // are reported and answer false).
  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;

 private:
  V_ID m_idGasart;
  double m_fuellgrad = 0.0;
  V_LStringW m_bestellcode;
  V_ID m_idPreisgruppe;
};
