// The glass family: V_GlasGlas, a glass of a supplier's catalogue as the controllers see it (the data
// object of V_GlasBO_Glas), and its seven kinds. Each kind is stored with the glass under the name its
// GetClassNameDef answers (column GGL_CLASSNAME, 20 characters wide), and ClassName answers the same:
//   V_GlasEinfachGlas          "V_GlasEinfachGlas"     single glass
//   V_GlasEinfachESGlas        "V_GlasEinfachESGlas"   single toughened glass
//   V_GlasOrnamentGlas         "V_GlasOrnamentGlas"    ornament glass
//   V_GlasOrnamentESGlas       "V_GlasOrnamentESGlas"  toughened ornament glass
//   V_GlasVerbundGlas          "V_GlasVerbundGlas"     laminated glass
//   V_GlasOrnamentVerbundGlas  "V_GlasOrnamentVerbun"  laminated ornament glass (its class name,
//                                                      25 characters, is cut to the column's 20)
//   V_GlasSandwich             "V_GlasSandwich"        sandwich glass
// The two further ornament kinds derive from V_GlasOrnamentGlas, which adds the ornament base and
// the structure data. V_GlasGlasListe::CreateItemByClassName makes a glass from such a name through a
// closed registry.
//
// The kind tests (IsEinfachGlas ... IsSandwich) each answer true exactly for the class of that name,
// so a toughened ornament glass answers IsOrnamentESGlas but not IsOrnamentGlas; IsOrnamentArt is true
// for all three ornament kinds. Every value handed to a setter is kept as given (the business object
// clamps the structure values before it sets them). Defaults: invalid kids, empty texts, flags false,
// numbers 0, structure side and course 1, the five protection properties unset (null).
//
// Values without a column of their own travel in the archive (column GGL_BLOB, tag "GGLS", the same
// for all seven kinds). Version 2: the print texts (a text map), the interlayer flag, the transparency
// flag, the display colour, the RAL text and the thickness list (V_GlasDickeListe, with the layers of
// laminated thicknesses). Version 3 adds the three shape additions (int32 each) and, for every
// thickness entry in list order, its price data: an optional surcharge and the area floor (float64);
// it is written only when the glass has price data or a sandwich thickness (record kind 3). Version 1
// held the print texts alone and still reads (the rest then keeps its defaults). Layout and limits: platform/panecore/README.md.
//
// Copies (CreateCopy, copy construction) are deep: the thickness list and its layers are copied.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/XValues.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasDicke.h"
#include "panecore/VGlasKomponente.h"
#include "panecore/VGlasObjectList.h"
#include "panecore/VRGBAValue.h"

class PANECORE_API V_GlasGlas : public V_GlasKomponente {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasGlas", MakeGlasArchiveTag('G', 'G', 'L', 'S'), 2};

  ~V_GlasGlas() override;
  V_GlasGlas* CreateCopy() const override = 0;

  // Kind tests: true exactly for the class of that name.
  virtual bool IsEinfachGlas() const { return false; }
  virtual bool IsEinfachESGlas() const { return false; }
  virtual bool IsOrnamentGlas() const { return false; }
  virtual bool IsOrnamentESGlas() const { return false; }
  virtual bool IsVerbundGlas() const { return false; }
  virtual bool IsOrnamentVerbundGlas() const { return false; }
  virtual bool IsSandwich() const { return false; }
  // One of the three ornament kinds.
  bool IsOrnamentArt() const { return IsOrnamentGlas() || IsOrnamentESGlas() || IsOrnamentVerbundGlas(); }

  const V_ID& GetIDGlasFarbe() const { return m_idGlasFarbe; }
  virtual void SetIDGlasFarbe(const V_ID& kid) { m_idGlasFarbe = kid; }
  double GetGewicht() const { return m_gewicht; }
  virtual void SetGewicht(const double& gewicht) { m_gewicht = gewicht; }
  const V_LStringW& GetSortKennung() const { return m_sortKennung; }
  virtual void SetSortKennung(const V_LStringW& text) { m_sortKennung = text; }
  const V_ID& GetIDBeschichtung() const { return m_idBeschichtung; }
  virtual void SetIDBeschichtung(const V_ID& kid) { m_idBeschichtung = kid; }
  const V_ID& GetIDBeschichtung2() const { return m_idBeschichtung2; }
  virtual void SetIDBeschichtung2(const V_ID& kid) { m_idBeschichtung2 = kid; }
  const V_LStringW& GetSkizzenNr() const { return m_skizzenNr; }
  virtual void SetSkizzenNr(const V_LStringW& text) { m_skizzenNr = text; }
  int GetLieferzeit() const { return m_lieferzeit; }
  virtual void SetLieferzeit(const int& lieferzeit) { m_lieferzeit = lieferzeit; }
  const V_ID& GetIDFolgeGlas() const { return m_idFolgeGlas; }
  virtual void SetIDFolgeGlas(const V_ID& kid) { m_idFolgeGlas = kid; }
  const V_ID& GetIDPreisgruppe() const { return m_idPreisgruppe; }
  virtual void SetIDPreisgruppe(const V_ID& kid) { m_idPreisgruppe = kid; }
  // The available thicknesses as text, each between "/" characters.
  const V_LStringW& GetDickenText() const { return m_dickenText; }
  virtual void SetDickenText(const V_LStringW& text) { m_dickenText = text; }
  // The pane positions the glass may take.
  bool IsAussenScheibe() const { return m_aussen; }
  virtual void SetAussenScheibe(bool on) { m_aussen = on; }
  bool IsMittelScheibe() const { return m_mitte; }
  virtual void SetMittelScheibe(bool on) { m_mitte = on; }
  bool IsInnenScheibe() const { return m_innen; }
  virtual void SetInnenScheibe(bool on) { m_innen = on; }

  // The weight factor (GetGewicht) is per millimetre of glass; when this flag is set, the interlayers
  // of a laminated thickness (its nominal thickness less the pure glass thickness) weigh as well.
  bool HasZwischenschichten() const { return m_zwischenschichten; }
  void SetZwischenschichten(bool on) { m_zwischenschichten = on; }
  // How the glass is shown: transparent, or in its display colour with its RAL text.
  bool IsTransparent() const { return m_transparent; }
  void SetTransparent(bool on) { m_transparent = on; }
  const V_RGBA_Value& GetAnzeigeFarbe() const { return m_anzeigeFarbe; }
  void SetAnzeigeFarbe(const V_RGBA_Value& farbe) { m_anzeigeFarbe = farbe; }
  const V_LStringW& GetRALFarbe() const { return m_ralFarbe; }
  void SetRALFarbe(const V_LStringW& text) { m_ralFarbe = text; }
  // The thicknesses the glass is made in.
  V_GlasDickeListe& GetDickeListe() { return m_dicken; }
  const V_GlasDickeListe& GetDickeListe() const { return m_dicken; }

  // The five protection properties, yes/no or unset (null).
  const X_Bool& GetWaermeschutz() const { return m_waermeschutz; }
  void SetWaermeschutz(const X_Bool& value) { m_waermeschutz = value; }
  const X_Bool& GetSonnenschutz() const { return m_sonnenschutz; }
  void SetSonnenschutz(const X_Bool& value) { m_sonnenschutz = value; }
  const X_Bool& GetSelbstreinigend() const { return m_selbstreinigend; }
  void SetSelbstreinigend(const X_Bool& value) { m_selbstreinigend = value; }
  const X_Bool& GetEntspiegelt() const { return m_entspiegelt; }
  void SetEntspiegelt(const X_Bool& value) { m_entspiegelt = value; }
  const X_Bool& GetVerspiegelt() const { return m_verspiegelt; }
  void SetVerspiegelt(const X_Bool& value) { m_verspiegelt = value; }

  // Writes the glass into item as its row exchanges it: version 3, the full form, the row's keys and
  // value types in the row's writing order, so that the row reads the item back (a glass changed by
  // a controller is stored that way). Texts go as held, an invalid kid as a null Kid, the class name
  // as ClassName, the protection properties in the sub-item "eigenschaften" (V_GlasEigenschaften's
  // form) and "archiv" as this object's archive. A glass of no ornament kind writes the ornament
  // base and the structure data as null values. False, reported, for a null item. The exchange
  // context changes nothing.
  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;

  // Restores the archived values; a null or empty archive sets their defaults (true), a refused one
  // too (false, reported naming the glass's own kind). StoreToArchive writes version 2.
  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;

  // Same class and same values (the ornament kinds compare their structure data too).
  virtual bool Equals(const V_GlasGlas& other) const;

  // Evaluation: the delivery times the three shape additions add (by the unit's shape model), and the
  // archive version that holds them and the thickness entries' prices (3), written only when the
  // glass has any of them or a sandwich thickness.
  static constexpr V_GlasArchiveFormat kArchiveFormatMitPreisen{L"V_GlasGlas", MakeGlasArchiveTag('G', 'G', 'L', 'S'),
                                                                3};
  static constexpr int kFormZuschlaege = 3;
  // k from 1 to 3; 0 for any other k.
  int GetFormZuschlag(int k) const { return k >= 1 && k <= kFormZuschlaege ? m_formZuschlaege[k - 1] : 0; }
  void SetFormZuschlag(int k, int lieferzeit) {
    if (k >= 1 && k <= kFormZuschlaege) m_formZuschlaege[k - 1] = lieferzeit;
  }
  bool HasPreisDaten() const;

 protected:
  V_GlasGlas() = default;
  V_GlasGlas(const V_GlasGlas&) = default;
  V_GlasGlas& operator=(const V_GlasGlas&) = default;

 private:
  V_ID m_idGlasFarbe;
  double m_gewicht = 0.0;
  V_LStringW m_sortKennung;
  V_ID m_idBeschichtung;
  V_ID m_idBeschichtung2;
  V_LStringW m_skizzenNr;
  int m_lieferzeit = 0;
  V_ID m_idFolgeGlas;
  V_ID m_idPreisgruppe;
  V_LStringW m_dickenText;
  bool m_aussen = false;
  bool m_mitte = false;
  bool m_innen = false;
  X_Bool m_waermeschutz;
  X_Bool m_sonnenschutz;
  X_Bool m_selbstreinigend;
  X_Bool m_entspiegelt;
  X_Bool m_verspiegelt;
  // Archived values (the print texts are the component's).
  bool m_zwischenschichten = false;
  bool m_transparent = false;
  V_RGBA_Value m_anzeigeFarbe;
  V_LStringW m_ralFarbe;
  V_GlasDickeListe m_dicken;
  // Evaluation.
  int m_formZuschlaege[kFormZuschlaege] = {};
};

// Declares the class-name constant, GetClassNameDef, ClassName, CreateCopy and the kind test of a
// concrete glass class.
#define PANECORE_GLAS_KIND(Class, Name, KindTest)                 \
 public:                                                          \
  static constexpr wchar_t kClassName[] = Name;                   \
  static V_LStringW GetClassNameDef() { return kClassName; }      \
  Class() = default;                                              \
  Class(const Class&) = default;                                  \
  Class& operator=(const Class&) = default;                       \
  ~Class() override;                                              \
  V_LStringW ClassName() const override { return kClassName; }    \
  Class* CreateCopy() const override { return new Class(*this); } \
  bool KindTest() const override { return true; }

class PANECORE_API V_GlasEinfachGlas : public V_GlasGlas {
  PANECORE_GLAS_KIND(V_GlasEinfachGlas, L"V_GlasEinfachGlas", IsEinfachGlas)
};

class PANECORE_API V_GlasEinfachESGlas : public V_GlasGlas {
  PANECORE_GLAS_KIND(V_GlasEinfachESGlas, L"V_GlasEinfachESGlas", IsEinfachESGlas)
};

class PANECORE_API V_GlasVerbundGlas : public V_GlasGlas {
  PANECORE_GLAS_KIND(V_GlasVerbundGlas, L"V_GlasVerbundGlas", IsVerbundGlas)
};

class PANECORE_API V_GlasSandwich : public V_GlasGlas {
  PANECORE_GLAS_KIND(V_GlasSandwich, L"V_GlasSandwich", IsSandwich)
};

// An ornament glass: a glass with a structured face. The structure side says where the structure
// lies (2 and 4: outside, 3 and 5: inside), the structure course how it runs (1 free, 2 horizontal,
// 3 vertical); the surcharge is a percentage on the glass price.
class PANECORE_API V_GlasOrnamentGlas : public V_GlasGlas {
  PANECORE_GLAS_KIND(V_GlasOrnamentGlas, L"V_GlasOrnamentGlas", IsOrnamentGlas)

 public:
  const V_ID& GetIDOrnamentBasis() const { return m_idOrnamentBasis; }
  void SetIDOrnamentBasis(const V_ID& kid) { m_idOrnamentBasis = kid; }
  int GetStrukturSeite() const { return m_strukturSeite; }
  void SetStrukturSeite(int seite) { m_strukturSeite = seite; }
  int GetStrukturVerlauf() const { return m_strukturVerlauf; }
  void SetStrukturVerlauf(int verlauf) { m_strukturVerlauf = verlauf; }
  double GetZuschlagSatz() const { return m_zuschlagSatz; }
  void SetZuschlagSatz(double satz) { m_zuschlagSatz = satz; }

  bool Equals(const V_GlasGlas& other) const override;

 private:
  V_ID m_idOrnamentBasis;
  int m_strukturSeite = 1;
  int m_strukturVerlauf = 1;
  double m_zuschlagSatz = 0.0;
};

class PANECORE_API V_GlasOrnamentESGlas : public V_GlasOrnamentGlas {
  PANECORE_GLAS_KIND(V_GlasOrnamentESGlas, L"V_GlasOrnamentESGlas", IsOrnamentESGlas)

 public:
  bool IsOrnamentGlas() const override { return false; }
};

class PANECORE_API V_GlasOrnamentVerbundGlas : public V_GlasOrnamentGlas {
  PANECORE_GLAS_KIND(V_GlasOrnamentVerbundGlas, L"V_GlasOrnamentVerbun", IsOrnamentVerbundGlas)

 public:
  bool IsOrnamentGlas() const override { return false; }
};

#undef PANECORE_GLAS_KIND

// An owning list of glasses, and the closed registry of the seven glass classes.
class PANECORE_API V_GlasGlasListe : public V_GlasObjectList<V_GlasGlas> {
 public:
  static constexpr std::size_t kMaxClassNameLength = 20;

  // A new, empty glass of the named class, owned by the caller; null for a name that is not one of
  // the seven GetClassNameDef answers (unknown, empty, over-long, or spelled in another case).
  static std::unique_ptr<V_GlasGlas> CreateItemByClassName(const V_LStringW& className);
  static bool IsKnownClassName(const V_LStringW& className);
  // The seven names in the order of the glass class codes 1 to 7.
  static std::vector<V_LStringW> GetClassNames();
};
