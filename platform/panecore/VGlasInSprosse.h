// V_GlasInSprosse: a supplier's inner glazing bar (the data object of V_GlasBO_InSprosse), with its
// colour list (V_GlasInSprossenFarbeListe) and its thickness list (V_GlasInSprossenDickeListe).
//
// The row gives the two kids, the texts (short, long, text name, standard-colour key, thickness
// text) and the plain values: active flag, bar-base, bar-parameter and bar-colour kids, width and
// delivery time. The archive (column GSP_BLOB) gives the print texts, the short name of the default
// bar position, the colour list, the thickness list and the further data, which the library keeps
// unread.
//
// Archive, tag "GSPS", version 2 (V_GlasArchive envelope); version 1 still reads:
//   texts        V_GlasTextMap form
//   position     text, the short name of the default bar position
//   colours      uint32 count (at most 4096), then per colour:
//                  int64 kid, int64 bar-colour kid (a system colour), text colour text,
//                  text designation, text RAL colour, text inner RAL colour, uint32 colour value,
//                  uint32 inner colour value (RGBA), uint8 two-colour mark, uint8 default mark
//                  (each 0 or 1), int64 price-group kid, texts (V_GlasTextMap form)
//   thicknesses  uint32 count (at most 4096), then per entry:
//                  double thickness, double smallest cavity width, double largest cavity width,
//                  colour prices (version 2): uint32 count (at most 4096), per price int64 kid of
//                    the bar colour (an entry of the colour list), text order code,
//                  uint32 byte count (at most 1 MiB) and bytes of its price list (in the price form
//                    of VGlasInSprossenPreis.h, read; a block in another form, such as the whole
//                    block of version 1, kept unread; a block of that form that does not read
//                    refuses the archive)
//   further      uint32 byte count (at most 8 MiB), bytes
//
// ToExchangeItem writes the business object's item (version 1) so that V_GlasBO_InSprosse can read
// the row back from it: "kid", "id_lieferant", "kurzbez", "langbez", "bezeichnungt", "aktiv",
// "id_sprbasis", "id_sprparam", "id_sprfarbe", "key_sprfarbe", "breite", "lieferzeit", "dickentext",
// "archiv" (always: the exchange context is not looked at).
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/VGlasFarbPreis.h"
#include "panecore/VGlasInSprossenPreis.h"
#include "panecore/VGlasLieferantenKomponente.h"

// One colour of an inner glazing bar.
class PANECORE_API V_GlasInSprossenFarbe : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 8 + 8 + 4 * 4 + 4 + 4 + 1 + 1 + 8 + 4;

  V_GlasInSprossenFarbe() = default;
  V_GlasInSprossenFarbe(const V_GlasInSprossenFarbe&) = default;
  V_GlasInSprossenFarbe& operator=(const V_GlasInSprossenFarbe&) = default;
  ~V_GlasInSprossenFarbe() override;

  V_LStringW ClassName() const override { return L"V_GlasInSprossenFarbe"; }
  V_GlasInSprossenFarbe* CreateCopy() const override { return new V_GlasInSprossenFarbe(*this); }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  // The system colour this colour stands for.
  const V_ID& GetIDSprossenFarbe() const { return m_idSprossenFarbe; }
  void SetIDSprossenFarbe(const V_ID& kid) { m_idSprossenFarbe = kid; }
  // The colour's key: the short name a request names the colour by.
  const V_LStringW& GetFarbText() const { return m_farbText; }
  void SetFarbText(const V_LStringW& text) { m_farbText = text; }
  const V_LStringW& GetBezeichnung() const { return m_bezeichnung; }
  void SetBezeichnung(const V_LStringW& text) { m_bezeichnung = text; }
  const V_LStringW& GetRALFarbe() const { return m_ralFarbe; }
  void SetRALFarbe(const V_LStringW& text) { m_ralFarbe = text; }
  const V_LStringW& GetRALFarbeInnen() const { return m_ralFarbeInnen; }
  void SetRALFarbeInnen(const V_LStringW& text) { m_ralFarbeInnen = text; }
  std::uint32_t GetFarbWert() const { return m_farbWert; }
  void SetFarbWert(std::uint32_t rgba) { m_farbWert = rgba; }
  std::uint32_t GetFarbWertInnen() const { return m_farbWertInnen; }
  void SetFarbWertInnen(std::uint32_t rgba) { m_farbWertInnen = rgba; }
  // The colour has a separate inner colour.
  bool IsZweifarbig() const { return m_zweifarbig; }
  void SetZweifarbig(bool on) { m_zweifarbig = on; }
  // The colour is the bar's default colour.
  bool IsStandard() const { return m_standard; }
  void SetStandard(bool on) { m_standard = on; }
  const V_ID& GetIDPreisgruppe() const { return m_idPreisgruppe; }
  void SetIDPreisgruppe(const V_ID& kid) { m_idPreisgruppe = kid; }
  V_GlasTextMap& GetTexte() { return m_texte; }
  const V_GlasTextMap& GetTexte() const { return m_texte; }

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader);
  bool Equals(const V_GlasInSprossenFarbe& other) const;

 private:
  V_ID m_kid;
  V_ID m_idSprossenFarbe;
  V_LStringW m_farbText;
  V_LStringW m_bezeichnung;
  V_LStringW m_ralFarbe;
  V_LStringW m_ralFarbeInnen;
  std::uint32_t m_farbWert = 0;
  std::uint32_t m_farbWertInnen = 0;
  bool m_zweifarbig = false;
  bool m_standard = false;
  V_ID m_idPreisgruppe;
  V_GlasTextMap m_texte;
};

class PANECORE_API V_GlasInSprossenFarbeListe : public V_GlasKomponentenListe<V_GlasInSprossenFarbe, 4096> {
 public:
  // By the system colour, by the colour's own kid, by its colour text (exact); null when none.
  const V_GlasInSprossenFarbe* GetElementBySprossenFarbeKid(const V_ID& idSprossenFarbe) const;
  const V_GlasInSprossenFarbe* GetElementByKid(const V_ID& kid) const;
  const V_GlasInSprossenFarbe* GetElementByKey(const V_LStringW& farbText) const;
};

// The order code of one bar colour in one thickness (the colour: V_GlasInSprossenFarbe::GetKid).
class PANECORE_API V_GlasInSprossenFarbPreis : public V_GlasFarbPreis {
 public:
  V_GlasInSprossenFarbPreis() = default;
  V_GlasInSprossenFarbPreis(V_ID idFarbe, V_LStringW bestellcode) : V_GlasFarbPreis(idFarbe, std::move(bestellcode)) {}
  V_GlasInSprossenFarbPreis(const V_GlasInSprossenFarbPreis&) = default;
  V_GlasInSprossenFarbPreis& operator=(const V_GlasInSprossenFarbPreis&) = default;
  ~V_GlasInSprossenFarbPreis() override;

  V_LStringW ClassName() const override { return L"V_GlasInSprossenFarbPreis"; }
  V_GlasInSprossenFarbPreis* CreateCopy() const override { return new V_GlasInSprossenFarbPreis(*this); }
};

class PANECORE_API V_GlasInSprossenFarbPreisListe : public V_GlasFarbPreisListe<V_GlasInSprossenFarbPreis> {};

// One thickness of an inner glazing bar and the cavity widths it is made for.
class PANECORE_API V_GlasInSprossenDicke : public IGlasDataObject {
 public:
  static constexpr std::size_t kMinArchiveBytes = 8 + 8 + 8 + 4;
  static constexpr std::size_t kMaxFarbPreisBytes = 1u << 20;

  V_GlasInSprossenDicke() = default;
  V_GlasInSprossenDicke(const V_GlasInSprossenDicke&) = default;
  V_GlasInSprossenDicke& operator=(const V_GlasInSprossenDicke&) = default;
  ~V_GlasInSprossenDicke() override;

  V_LStringW ClassName() const override { return L"V_GlasInSprossenDicke"; }
  V_GlasInSprossenDicke* CreateCopy() const override { return new V_GlasInSprossenDicke(*this); }

  double GetDicke() const { return m_dicke; }
  void SetDicke(double dicke) { m_dicke = dicke; }
  double GetMinSZR() const { return m_minSZR; }
  void SetMinSZR(double breite) { m_minSZR = breite; }
  double GetMaxSZR() const { return m_maxSZR; }
  void SetMaxSZR(double breite) { m_maxSZR = breite; }
  // The order codes of the bar colours in this thickness.
  V_GlasInSprossenFarbPreisListe& GetInSprossenFarbPreisListe() { return m_farbPreise; }
  const V_GlasInSprossenFarbPreisListe& GetInSprossenFarbPreisListe() const { return m_farbPreise; }
  // The colour price list in its own archive form.
  const std::vector<std::uint8_t>& GetPreisDaten() const { return m_preise; }
  // Sets the block; false (the list empty, the block kept) when it has the colour price form and
  // does not read.
  bool SetPreisDaten(std::vector<std::uint8_t> bytes);
  // The colour prices the block holds in the colour price form (VGlasInSprossenPreis.h); empty
  // for a block in another form. SetPreisListe writes the list into the block.
  const V_GlasInSprossenPreisListe& GetPreisListe() const { return m_preisListe; }
  void SetPreisListe(const V_GlasInSprossenPreisListe& liste);

  void Store(V_Archive& archive) const;
  bool Load(V_ArchiveReader& reader, std::uint8_t version);
  bool Equals(const V_GlasInSprossenDicke& other) const;

 private:
  double m_dicke = 0.0;
  double m_minSZR = 0.0;
  double m_maxSZR = 0.0;
  V_GlasInSprossenFarbPreisListe m_farbPreise;
  std::vector<std::uint8_t> m_preise;
  V_GlasInSprossenPreisListe m_preisListe;  // read from m_preise
};

class PANECORE_API V_GlasInSprossenDickeListe : public V_GlasKomponentenListe<V_GlasInSprossenDicke, 4096> {
 public:
  // The entry of exactly that thickness, or null.
  const V_GlasInSprossenDicke* GetElementByDicke(double dicke) const;
};

class PANECORE_API V_GlasInSprosse : public V_GlasLieferantenKomponente {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasInSprosse", MakeGlasArchiveTag('G', 'S', 'P', 'S'), 2};
  static constexpr int kExchangeVersion = 1;

  explicit V_GlasInSprosse(V_ID kid = V_ID(), V_ID idLieferant = V_ID())
      : V_GlasLieferantenKomponente(kid, idLieferant) {}
  V_GlasInSprosse(const V_GlasInSprosse&) = default;
  V_GlasInSprosse& operator=(const V_GlasInSprosse&) = default;
  ~V_GlasInSprosse() override;

  V_LStringW ClassName() const override { return L"V_GlasInSprosse"; }
  V_GlasInSprosse* CreateCopy() const override { return new V_GlasInSprosse(*this); }

  const V_ID& GetIDSprossenBasis() const { return m_idBasis; }
  void SetIDSprossenBasis(const V_ID& kid) { m_idBasis = kid; }
  // The default bar position.
  const V_ID& GetIDSprossenParam() const { return m_idParam; }
  void SetIDSprossenParam(const V_ID& kid) { m_idParam = kid; }
  // The standard colour: its system colour and its key.
  const V_ID& GetIDSprossenFarbe() const { return m_idFarbe; }
  void SetIDSprossenFarbe(const V_ID& kid) { m_idFarbe = kid; }
  const V_LStringW& GetKeyStandardFarbe() const { return m_keyStandardFarbe; }
  void SetKeyStandardFarbe(const V_LStringW& key) { m_keyStandardFarbe = key; }
  double GetBreite() const { return m_breite; }
  void SetBreite(double breite) { m_breite = breite; }
  const V_LStringW& GetDickenText() const { return m_dickenText; }
  void SetDickenText(const V_LStringW& text) { m_dickenText = text; }

  const V_LStringW& GetSprossenParamKurzBez() const { return m_inhalt.paramKurzBez; }
  void SetSprossenParamKurzBez(const V_LStringW& text) { m_inhalt.paramKurzBez = text; }
  V_GlasInSprossenFarbeListe& GetInSprossenFarbeListe() { return m_inhalt.farben; }
  const V_GlasInSprossenFarbeListe& GetInSprossenFarbeListe() const { return m_inhalt.farben; }
  V_GlasInSprossenDickeListe& GetInSprossenDickeListe() { return m_inhalt.dicken; }
  const V_GlasInSprossenDickeListe& GetInSprossenDickeListe() const { return m_inhalt.dicken; }
  V_GlasWeitereDaten& GetWeitereDaten() { return m_inhalt.weitere; }
  const V_GlasWeitereDaten& GetWeitereDaten() const { return m_inhalt.weitere; }

  // Texts, position name and lists from the archive; all empty after a null, empty or refused one
  // (refusals are reported and answer false).
  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;

  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;

 private:
  struct Inhalt {
    V_LStringW paramKurzBez;
    V_GlasInSprossenFarbeListe farben;
    V_GlasInSprossenDickeListe dicken;
    V_GlasWeitereDaten weitere;
    void Store(V_Archive& archive) const;
    bool Load(V_ArchiveReader& reader, std::uint8_t version);
  };

  V_ID m_idBasis;
  V_ID m_idParam;
  V_ID m_idFarbe;
  V_LStringW m_keyStandardFarbe;
  double m_breite = 0.0;
  V_LStringW m_dickenText;
  Inhalt m_inhalt;
};
