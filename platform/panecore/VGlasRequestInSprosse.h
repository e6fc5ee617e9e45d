// V_GlasRequestInSprosse: one inner glazing bar as a host asks for it (supplier, system bar, colours,
// position, cavity widths, print languages, remark, colour values), filled by the glazing-bar
// controller and read back by its completion. Default: every text empty, every flag false, cavity
// widths 0.0, both colour values 0x000000FF (black, opaque).
//
// The texts have named accessors; the cavity widths, the colour flags and the two colour values are
// plain public fields that the controller reads and writes directly.
//
// Exchange form, version 1 (ToExchangeItem writes into the item class it is given, the caller names
// it; FromExchangeItem needs every value, of its type and not null, and the version entry 1):
//   "rqs_klasse" String "V_GlasRequestInSprosse" (first: an item of another kind is refused),
//   String "rqs_likey", "rqs_sprkey", "rqs_farbekey", "rqs_farbeinput", "rqs_lagekey",
//   "rqs_farbeaussen", "rqs_farbeinnen", "rqs_ral", "rqs_ralinnen", "rqs_farbbez", "rqs_bemerkung",
//   "rqs_sprache1", "rqs_sprache2" (each at most 4096 characters);
//   Double "rqs_szrdicke1", "rqs_szrdicke2", "rqs_szrdicke3" (finite, 0 to 10^4);
//   Bool "rqs_farbefixed", "rqs_farbechanged", "rqs_farbeinnengesetzt", "rqs_einzelfarben",
//   "rqs_absthfarbe", "rqs_aussenfailed", "rqs_innenfailed";
//   Int32 "rqs_rgba", "rqs_rgbainnen" (the colour value 0xRRGGBBAA as a two's-complement Int32).
// A refused item puts one text naming the key into the active error handler and leaves the request
// as it was (it is read into a copy that replaces the request only when all of it was read).
#pragma once

#include "fnd/VExchange.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VRGBAValue.h"

class PANECORE_API V_GlasRequestInSprosse : public IGlasDataObject {
 public:
  static constexpr int kExchangeVersion = 1;
  static constexpr int kMaxTextLength = 4096;
  static constexpr double kMaxSZRDicke = 1.0e4;

  V_GlasRequestInSprosse() = default;
  V_GlasRequestInSprosse(const V_GlasRequestInSprosse&) = default;
  V_GlasRequestInSprosse& operator=(const V_GlasRequestInSprosse&) = default;
  ~V_GlasRequestInSprosse() override;

  V_LStringW ClassName() const override { return L"V_GlasRequestInSprosse"; }
  V_GlasRequestInSprosse* CreateCopy() const override { return new V_GlasRequestInSprosse(*this); }

  const V_LStringW& GetLieferantKey() const { return m_lieferantKey; }
  void SetLieferantKey(const V_LStringW& key) { m_lieferantKey = key; }
  const V_LStringW& GetSprossenBasisKey() const { return m_sprossenBasisKey; }
  void SetSprossenBasisKey(const V_LStringW& key) { m_sprossenBasisKey = key; }
  const V_LStringW& GetSprossenFarbeKey() const { return m_sprossenFarbeKey; }
  void SetSprossenFarbeKey(const V_LStringW& key) { m_sprossenFarbeKey = key; }
  // The colour key as requested, kept when the bar's default colour replaces it.
  const V_LStringW& GetSprossenFarbeInput() const { return m_sprossenFarbeInput; }
  void SetSprossenFarbeInput(const V_LStringW& key) { m_sprossenFarbeInput = key; }
  const V_LStringW& GetSprossenParamBasisKey() const { return m_sprossenParamBasisKey; }
  void SetSprossenParamBasisKey(const V_LStringW& key) { m_sprossenParamBasisKey = key; }
  const V_LStringW& GetSystemFarbeKeyAussen() const { return m_systemFarbeKeyAussen; }
  void SetSystemFarbeKeyAussen(const V_LStringW& key) { m_systemFarbeKeyAussen = key; }
  const V_LStringW& GetSystemFarbeKeyInnen() const { return m_systemFarbeKeyInnen; }
  void SetSystemFarbeKeyInnen(const V_LStringW& key) { m_systemFarbeKeyInnen = key; }
  const V_LStringW& GetRAL_Farbe() const { return m_ralFarbe; }
  void SetRAL_Farbe(const V_LStringW& text) { m_ralFarbe = text; }
  const V_LStringW& GetRAL_FarbeInnen() const { return m_ralFarbeInnen; }
  void SetRAL_FarbeInnen(const V_LStringW& text) { m_ralFarbeInnen = text; }
  const V_LStringW& GetFarbBezeichnung() const { return m_farbBezeichnung; }
  void SetFarbBezeichnung(const V_LStringW& text) { m_farbBezeichnung = text; }
  const V_LStringW& GetBemerkung() const { return m_bemerkung; }
  void SetBemerkung(const V_LStringW& text) { m_bemerkung = text; }
  const V_LStringW& GetDrucktextSprache1() const { return m_sprache1; }
  void SetDrucktextSprache1(const V_LStringW& language) { m_sprache1 = language; }
  const V_LStringW& GetDrucktextSprache2() const { return m_sprache2; }
  void SetDrucktextSprache2(const V_LStringW& language) { m_sprache2 = language; }

  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;
  bool FromExchangeItem(const V_ExchangeItemClass* item, V_ExchangeContainerInfo* info);

  bool Equals(const V_GlasRequestInSprosse& other) const;

  // Widths of cavities 1 to 3 (0.0: no such cavity).
  double SZRDicke1 = 0.0;
  double SZRDicke2 = 0.0;
  double SZRDicke3 = 0.0;
  bool SprossenFarbeFixed = false;    // the bar's default colour replaced the requested one
  bool SprossenFarbeChanged = false;  // the colour values come from the request or the spacer colour
  bool FarbeInnenGesetzt = false;     // a separate inner colour was set
  bool FarbeAusEinzelfarben = false;  // the colour comes from an outer or inner system colour
  bool TakeAbsthFarbe = false;        // the bar takes the spacer's colour
  bool AussenFarbeFailed = false;
  bool InnenFarbeFailed = false;
  V_RGBA_Value FarbeRGB{0, 0, 0, 255};
  V_RGBA_Value FarbeRGBInnen{0, 0, 0, 255};

 private:
  struct Fields;  // the exchange form's keys with the fields they carry

  V_LStringW m_lieferantKey;
  V_LStringW m_sprossenBasisKey;
  V_LStringW m_sprossenFarbeKey;
  V_LStringW m_sprossenFarbeInput;
  V_LStringW m_sprossenParamBasisKey;
  V_LStringW m_systemFarbeKeyAussen;
  V_LStringW m_systemFarbeKeyInnen;
  V_LStringW m_ralFarbe;
  V_LStringW m_ralFarbeInnen;
  V_LStringW m_farbBezeichnung;
  V_LStringW m_bemerkung;
  V_LStringW m_sprache1;
  V_LStringW m_sprache2;
};
