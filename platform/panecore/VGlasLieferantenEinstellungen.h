// V_GlasLieferantenEinstellungen: what a supplier's prices and evaluations are computed with (the
// data object of V_GlasBO_LieferantenEinstellungen): kid, supplier kid, the toll and energy
// surcharges, whether glass, spacer bars, secondary seals and gas fillings are evaluated as articles,
// whether spacer bars are evaluated, the glazing-bar options (with glass discount, minimum size per
// bar, rounding of bar sizes, evaluation kind, calculation basis), the kinds of component and
// sandwich surcharge, the grid step, the text separator and the archived further data. Besides one
// row per supplier, the user's own settings live in the row of the fixed kid GetGlasLEAnwenderKid.
//
// Every value handed to a setter is kept as given; the business object maps the stored kinds with
// the Clamp... operations below before it sets them. Defaults: what a row of null columns gives: the
// kids given to the constructor, surcharges 0, flags false, component kind 0, sandwich kind 1,
// evaluation kind 1, calculation basis 2, grid step 0, an empty separator.
//
// The separator marker. A separator that ends in a blank is held and stored with "#" appended, so
// that the trailing blank survives the database; AppendTrennzeichenMarker sets it (when reading what
// the host sent) and DecodeTrennzeichen takes it off again (for the host and for this object). A
// host's separator is at most kMaxTrennzeichenLaenge characters (IsTrennzeichenZulaessig); marked,
// it takes one more.
//
// Archive (column GLE_BLOB): tag "GLES". Version 1 is one opaque byte block (the further data:
// whatever a later version decodes), kept as stored. Version 2 adds the product-group tree after the
// block: a flag byte (1: a tree follows) and the tree. Version 3 puts the model surcharges
// (V_GlasModellZuschlagListe) before the block. Version 4 adds, after the tree flag (and tree), the
// evaluation's area and ratio surcharge stages (int32 each), the area surcharges, the ratio
// surcharges and the muntin area surcharges (V_GlasPreis.h). Each object is written in the lowest version that
// holds what it has (no surcharges and no tree: version 1), so stored bytes stay what they were.
// Layout and limits: platform/panecore/README.md.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "fnd/VArchive.h"
#include "fnd/VCurrency.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/XValues.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasArchivInhalt.h"
#include "panecore/VGlasObjectList.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasProduktgruppe.h"
#include "panecore/VGlasWerteBereich.h"

// One model surcharge of a supplier: for a model (shape) number, the rates in percent on glass,
// glazing bars and sandwich products.
class PANECORE_API V_GlasModellZuschlag : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 4 + 3 * 8;

  V_GlasModellZuschlag() = default;
  V_GlasModellZuschlag(int form, double glas, double sprossen, double sandwich)
      : m_form(form), m_glas(glas), m_sprossen(sprossen), m_sandwich(sandwich) {}
  V_GlasModellZuschlag(const V_GlasModellZuschlag&) = default;
  V_GlasModellZuschlag& operator=(const V_GlasModellZuschlag&) = default;
  ~V_GlasModellZuschlag() override;

  V_LStringW ClassName() const override { return L"V_GlasModellZuschlag"; }
  V_GlasModellZuschlag* CreateCopy() const override { return new V_GlasModellZuschlag(*this); }

  int GetForm() const { return m_form; }
  void SetForm(int form) { m_form = form; }
  double GetGlasZuschlagSatz() const { return m_glas; }
  void SetGlasZuschlagSatz(double satz) { m_glas = satz; }
  double GetSprossenZuschlagSatz() const { return m_sprossen; }
  void SetSprossenZuschlagSatz(double satz) { m_sprossen = satz; }
  double GetSandwichZuschlagSatz() const { return m_sandwich; }
  void SetSandwichZuschlagSatz(double satz) { m_sandwich = satz; }

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasModellZuschlag& other) const;

 private:
  std::int32_t m_form = 0;
  double m_glas = 0.0;
  double m_sprossen = 0.0;
  double m_sandwich = 0.0;
};

// The model surcharges in list order (at most 4096 in an archive).
class PANECORE_API V_GlasModellZuschlagListe : public V_GlasObjectList<V_GlasModellZuschlag> {
 public:
  static constexpr std::uint32_t kMaxCount = 4096;
  void Store(V_Archive& archive) const { StoreRecords(archive); }
  bool Load(V_ArchiveReader& reader) { return LoadRecords(reader, kMaxCount, V_GlasModellZuschlag::kMinArchiveBytes); }
  friend bool operator==(const V_GlasModellZuschlagListe& a, const V_GlasModellZuschlagListe& b) {
    return a.ElementsEqual(b);
  }
};

class PANECORE_API V_GlasLieferantenEinstellungen : public IGlasDataObject {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasLieferantenEinstellungen",
                                                      MakeGlasArchiveTag('G', 'L', 'E', 'S'), 1};
  // The version with the product-group tree, written only when there is one.
  static constexpr V_GlasArchiveFormat kArchiveFormatMitTree{L"V_GlasLieferantenEinstellungen",
                                                             MakeGlasArchiveTag('G', 'L', 'E', 'S'), 2};
  // The version with the model surcharges, written only when there are some, read up to it.
  static constexpr V_GlasArchiveFormat kArchiveFormatMitZuschlaegen{L"V_GlasLieferantenEinstellungen",
                                                                    MakeGlasArchiveTag('G', 'L', 'E', 'S'), 3};
  // The exchange version of the row, which ToExchangeItem writes.
  static constexpr int kExchangeVersion = 1;
  static constexpr int kMaxTrennzeichenLaenge = 5;
  static constexpr wchar_t kTrennzeichenMarker = L'#';

  static constexpr V_GlasWerteBereich kKomponentenZuschlagArt{0, 2, 0};
  static constexpr V_GlasWerteBereich kSandwichZuschlagArt{0, 2, 0};  // a null column gives 1
  static constexpr V_GlasWerteBereich kSprossenAuswertArt{1, 4, 1};
  static constexpr V_GlasWerteBereich kSprossenKalkBasis{1, 6, 2};

  // The kid of the user's own settings row: fixed, negative, and so never one that the kid factory
  // hands out to a supplier's row.
  static V_ID GetGlasLEAnwenderKid();

  // The stored kinds as this object takes them.
  static int ClampKomponentenZuschlagArt(const X_Int32& stored) { return kKomponentenZuschlagArt.Clamp(stored); }
  static int ClampSandwichZuschlagArt(const X_Int32& stored) {
    return stored.IsNull() ? 1 : kSandwichZuschlagArt.Clamp(stored);
  }
  static int ClampSprossenAuswertArt(const X_Int32& stored) { return kSprossenAuswertArt.Clamp(stored); }
  static int ClampSprossenKalkBasis(const X_Int32& stored) { return kSprossenKalkBasis.Clamp(stored); }

  // Appends the marker when the separator is not null and its last character is a blank; a null or
  // an empty separator stays as it is.
  static void AppendTrennzeichenMarker(X_String& separator);
  // The separator without its marker: null for null; without the last character when the last two
  // are a blank and the marker (the blank stays); otherwise unchanged. Safe for any length.
  static X_String DecodeTrennzeichen(const X_String& separator);
  // Whether a separator the host sent fits (before it is marked): null, or at most
  // kMaxTrennzeichenLaenge characters.
  static bool IsTrennzeichenZulaessig(const X_String& separator);

  V_GlasLieferantenEinstellungen() = default;
  explicit V_GlasLieferantenEinstellungen(V_ID kid, V_ID idLieferant = V_ID())
      : m_kid(kid), m_idLieferant(idLieferant) {}
  V_GlasLieferantenEinstellungen(const V_GlasLieferantenEinstellungen&) = default;
  V_GlasLieferantenEinstellungen& operator=(const V_GlasLieferantenEinstellungen&) = default;
  ~V_GlasLieferantenEinstellungen() override;

  V_LStringW ClassName() const override { return L"V_GlasLieferantenEinstellungen"; }
  V_GlasLieferantenEinstellungen* CreateCopy() const override { return new V_GlasLieferantenEinstellungen(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_ID& GetIDLieferant() const { return m_idLieferant; }
  void SetIDLieferant(const V_ID& kid) { m_idLieferant = kid; }

  const V_Currency& GetPreisZuschlag_Maut() const { return m_zuschlagMaut; }
  void SetPreisZuschlag_Maut(const V_Currency& amount) { m_zuschlagMaut = amount; }
  const V_Currency& GetPreisZuschlag_Energie() const { return m_zuschlagEnergie; }
  void SetPreisZuschlag_Energie(const V_Currency& amount) { m_zuschlagEnergie = amount; }

  // Article evaluation of glass, spacer bars, secondary seals and gas fillings.
  bool IsAAuswertungGlas() const { return m_aAuswertungGlas; }
  void SetAAuswertungGlas(bool on) { m_aAuswertungGlas = on; }
  bool IsAAuswertungAbstandshalter() const { return m_aAuswertungAbstandshalter; }
  void SetAAuswertungAbstandshalter(bool on) { m_aAuswertungAbstandshalter = on; }
  bool IsAAuswertungSekundaerDichtung() const { return m_aAuswertungSekundaerDichtung; }
  void SetAAuswertungSekundaerDichtung(bool on) { m_aAuswertungSekundaerDichtung = on; }
  bool IsAAuswertungGasFuellung() const { return m_aAuswertungGasFuellung; }
  void SetAAuswertungGasFuellung(bool on) { m_aAuswertungGasFuellung = on; }
  // Glazing bars: with the glass discount, minimum size per bar, rounding of bar sizes.
  bool IsSprossenMitGlasRabatt() const { return m_sprossenMitGlasRabatt; }
  void SetSprossenMitGlasRabatt(bool on) { m_sprossenMitGlasRabatt = on; }
  bool IsMindestmassJeSprosse() const { return m_mindestmassJeSprosse; }
  void SetMindestmassJeSprosse(bool on) { m_mindestmassJeSprosse = on; }
  bool IsSprossenmassRunden() const { return m_sprossenmassRunden; }
  void SetSprossenmassRunden(bool on) { m_sprossenmassRunden = on; }
  // Whether spacer bars are evaluated at all.
  bool IsAbstandshalterAuswertung() const { return m_abstandshalterAuswertung; }
  void SetAbstandshalterAuswertung(bool on) { m_abstandshalterAuswertung = on; }

  int GetKomponentenZuschlagArt() const { return m_komponentenZuschlagArt; }
  void SetKomponentenZuschlagArt(int kind) { m_komponentenZuschlagArt = kind; }
  int GetSandwichZuschlagArt() const { return m_sandwichZuschlagArt; }
  void SetSandwichZuschlagArt(int kind) { m_sandwichZuschlagArt = kind; }
  int GetSprossenAuswertArt() const { return m_sprossenAuswertArt; }
  void SetSprossenAuswertArt(int kind) { m_sprossenAuswertArt = kind; }
  int GetSprossenKalkBasis() const { return m_sprossenKalkBasis; }
  void SetSprossenKalkBasis(int basis) { m_sprossenKalkBasis = basis; }
  int GetRastersprung() const { return m_rastersprung; }
  void SetRastersprung(int step) { m_rastersprung = step; }

  // The separator put between two colour texts, without its marker.
  const V_LStringW& GetTextTrennzeichen() const { return m_textTrennzeichen; }
  void SetTextTrennzeichen(const V_LStringW& text) { m_textTrennzeichen = text; }

  // Writes the settings into item as their row exchanges them (version 1, the row's 19 keys and
  // value types in the row's writing order, "archiv" last), so that the row reads the item back:
  // the values as held (the kinds as this object took them), an invalid kid as a null Kid, the
  // separator without its marker. False, reported, for a null item. The exchange context changes
  // nothing: the row writes "archiv" also in a shortened export.
  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;

  // The model surcharges, in list order.
  V_GlasModellZuschlagListe& GetModellZuschlagListe() { return m_modellZuschlaege; }
  const V_GlasModellZuschlagListe& GetModellZuschlagListe() const { return m_modellZuschlaege; }

  // An empty archive empties surcharges, block and tree (true); a refused one too (false, reported).
  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;
  V_GlasArchivInhalt& GetArchivInhalt() { return m_archiv; }
  const V_GlasArchivInhalt& GetArchivInhalt() const { return m_archiv; }

  // The product-group tree: null when the settings hold none.
  V_GlasProduktgruppenTree* GetProduktgruppenTree() { return m_tree ? &*m_tree : nullptr; }
  const V_GlasProduktgruppenTree* GetProduktgruppenTree() const { return m_tree ? &*m_tree : nullptr; }
  void SetProduktgruppenTree(std::optional<V_GlasProduktgruppenTree> tree) { m_tree = std::move(tree); }

  bool Equals(const V_GlasLieferantenEinstellungen& other) const;

  // Evaluation: where the area and the ratio surcharge apply (stage 1, 2, 3 in the glass price, 4 on
  // the material price, other values nowhere), the two surcharge lists and the muntin area surcharges.
  int GetFlaechenZuschlagStufe() const { return m_flaechenZuschlagStufe; }
  void SetFlaechenZuschlagStufe(int stage) { m_flaechenZuschlagStufe = stage; }
  int GetVerhaeltnisZuschlagStufe() const { return m_verhaeltnisZuschlagStufe; }
  void SetVerhaeltnisZuschlagStufe(int stage) { m_verhaeltnisZuschlagStufe = stage; }
  V_GlasFlaechenVerhaeltnisZuschlagListe& GetFlaechenZuschlagListe() { return m_flaechenZuschlaege; }
  const V_GlasFlaechenVerhaeltnisZuschlagListe& GetFlaechenZuschlagListe() const { return m_flaechenZuschlaege; }
  V_GlasFlaechenVerhaeltnisZuschlagListe& GetVerhaeltnisZuschlagListe() { return m_verhaeltnisZuschlaege; }
  const V_GlasFlaechenVerhaeltnisZuschlagListe& GetVerhaeltnisZuschlagListe() const { return m_verhaeltnisZuschlaege; }
  // The archive version with them (4), written only when a stage or a list is set.
  static constexpr V_GlasArchiveFormat kArchiveFormatMitAuswertung{L"V_GlasLieferantenEinstellungen",
                                                                   MakeGlasArchiveTag('G', 'L', 'E', 'S'), 4};
  bool HasAuswertungsZuschlaege() const;
  V_GlasSprFlaechenZuschlagListe& GetSprFlaechenZuschlagListe() { return m_sprFlaechenZuschlaege; }
  const V_GlasSprFlaechenZuschlagListe& GetSprFlaechenZuschlagListe() const { return m_sprFlaechenZuschlaege; }

 private:
  V_ID m_kid;
  V_ID m_idLieferant;
  V_Currency m_zuschlagMaut;
  V_Currency m_zuschlagEnergie;
  bool m_aAuswertungGlas = false;
  bool m_aAuswertungAbstandshalter = false;
  bool m_aAuswertungSekundaerDichtung = false;
  bool m_aAuswertungGasFuellung = false;
  bool m_sprossenMitGlasRabatt = false;
  bool m_mindestmassJeSprosse = false;
  bool m_sprossenmassRunden = false;
  bool m_abstandshalterAuswertung = false;
  int m_komponentenZuschlagArt = 0;
  int m_sandwichZuschlagArt = 1;
  int m_sprossenAuswertArt = 1;
  int m_sprossenKalkBasis = 2;
  int m_rastersprung = 0;
  V_LStringW m_textTrennzeichen;
  V_GlasArchivInhalt m_archiv{kArchiveFormat};
  std::optional<V_GlasProduktgruppenTree> m_tree;
  V_GlasModellZuschlagListe m_modellZuschlaege;
  // Evaluation surcharges.
  int m_flaechenZuschlagStufe = 0;
  int m_verhaeltnisZuschlagStufe = 0;
  V_GlasFlaechenVerhaeltnisZuschlagListe m_flaechenZuschlaege;
  V_GlasFlaechenVerhaeltnisZuschlagListe m_verhaeltnisZuschlaege;
  V_GlasSprFlaechenZuschlagListe m_sprFlaechenZuschlaege;
};
