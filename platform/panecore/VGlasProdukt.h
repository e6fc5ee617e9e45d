// The product family: V_GlasProdukt, the glass product as the system computes with it (the data
// object of V_GlasBO_GlasProdukt), and its three kinds, each stored with the product under the name
// its GetClassNameDef answers (column GGP_CLASSNAME, 20 characters wide):
//   V_GlasProduktVorlage  "V_GlasProduktVorlage"  a template product
//   V_GlasProduktVariante "V_GlasProduktVariant"  a variant of a template (its class name does not fit)
//   V_SandwichProdukt     "V_SandwichProdukt"     a sandwich product
// V_GlasProduktListe::CreateItemByClassName makes a product from such a name through a closed registry.
//
// A product always has its properties, its technical values, four panes (GetScheibe 1 to 4) and three
// cavities (GetSZR 1 to 3); the build-up kind says how many of them count. Every value handed to a
// setter is kept as given. Defaults: invalid kids, empty texts, no flags, build-up kind 1, numbers 0.
//
// Values without a column of their own travel in the archive (column GGP_BLOB, tag "GPRD", the same
// for all three kinds): the print texts, the product-rule kids, the follow-up-glasses-off switch, the
// edge-exchange mode and the size limits; version 2 holds them and, last, the further data that the
// library keeps unread (GetArchivDaten). Version 1 was that further data alone, and still reads (the
// other values then keep their defaults). Layout and limits: platform/panecore/README.md.
//
// Copies (CreateCopy, copy construction) are deep: a copy shares nothing with its source.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "fnd/VArchive.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VKidArray.h"
#include "fnd/VLStringW.h"
#include "panecore/ATProduktAufbauArtDef.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasArchive.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasMassgrenzen.h"
#include "panecore/VGlasObjectList.h"
#include "panecore/VGlasPreis.h"
#include "panecore/VGlasProduktSZR.h"
#include "panecore/VGlasProduktScheibe.h"
#include "panecore/VGlasTechnischeWerte.h"
#include "panecore/VGlasTextMap.h"

class PANECORE_API V_GlasProdukt : public IGlasDataObject {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasProdukt", MakeGlasArchiveTag('G', 'P', 'R', 'D'), 2};
  static constexpr std::uint32_t kMaxProduktRegeln = 4096;
  static constexpr int kAnzahlScheiben = 4;
  static constexpr int kAnzahlSZR = 3;

  ~V_GlasProdukt() override;
  V_GlasProdukt* CreateCopy() const override = 0;

  // Kind tests: true exactly for the class of that name.
  virtual bool IsVorlage() const { return false; }
  virtual bool IsVariante() const { return false; }
  virtual bool IsSandwich() const { return false; }

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_ID& GetIDLieferant() const { return m_idLieferant; }
  void SetIDLieferant(const V_ID& kid) { m_idLieferant = kid; }
  const V_LStringW& GetKurzBez() const { return m_kurzBez; }
  void SetKurzBez(const V_LStringW& text) { m_kurzBez = text; }
  const V_LStringW& GetLangBez() const { return m_langBez; }
  void SetLangBez(const V_LStringW& text) { m_langBez = text; }
  const V_LStringW& GetBezeichnungT() const { return m_bezeichnungT; }
  void SetBezeichnungT(const V_LStringW& text) { m_bezeichnungT = text; }
  bool IsAktiv() const { return m_aktiv; }
  void SetAktiv(bool active) { m_aktiv = active; }
  const V_ID& GetIDProduktGruppe() const { return m_idProduktGruppe; }
  void SetIDProduktGruppe(const V_ID& kid) { m_idProduktGruppe = kid; }
  const AT_ProduktAufbauArtDef& GetProduktAufbauArt() const { return m_produktAufbauArt; }
  void SetProduktAufbauArt(const AT_ProduktAufbauArtDef& art) { m_produktAufbauArt = art; }
  const V_ID& GetIDDruckTextaufbau() const { return m_idDruckTextaufbau; }
  void SetIDDruckTextaufbau(const V_ID& kid) { m_idDruckTextaufbau = kid; }
  const V_ID& GetIDAbstandshalter() const { return m_idAbstandshalter; }
  void SetIDAbstandshalter(const V_ID& kid) { m_idAbstandshalter = kid; }
  const V_ID& GetIDSekundaerDichtung() const { return m_idSekundaerDichtung; }
  void SetIDSekundaerDichtung(const V_ID& kid) { m_idSekundaerDichtung = kid; }
  const V_ID& GetIDStufenVerbund() const { return m_idStufenVerbund; }
  void SetIDStufenVerbund(const V_ID& kid) { m_idStufenVerbund = kid; }
  const V_ID& GetIDRandeinfaerbung() const { return m_idRandeinfaerbung; }
  void SetIDRandeinfaerbung(const V_ID& kid) { m_idRandeinfaerbung = kid; }
  const V_ID& GetIDKantenbearbeitung() const { return m_idKantenbearbeitung; }
  void SetIDKantenbearbeitung(const V_ID& kid) { m_idKantenbearbeitung = kid; }
  const V_ID& GetIDRabattgruppe() const { return m_idRabattgruppe; }
  void SetIDRabattgruppe(const V_ID& kid) { m_idRabattgruppe = kid; }
  const V_LStringW& GetBestellcode() const { return m_bestellcode; }
  void SetBestellcode(const V_LStringW& text) { m_bestellcode = text; }
  int GetLieferzeit() const { return m_lieferzeit; }
  void SetLieferzeit(int lieferzeit) { m_lieferzeit = lieferzeit; }
  // The follow-up product: a product kid, GetKidKeinFolgeProdukt when the product has none by choice
  // (a valid, reserved kid that names no row), or an invalid kid when nothing is set.
  const V_ID& GetIDFolgeProdukt() const { return m_idFolgeProdukt; }
  void SetIDFolgeProdukt(const V_ID& kid) { m_idFolgeProdukt = kid; }
  static V_ID GetKidKeinFolgeProdukt() { return V_KidFactory::GetKidNeinEintrag(); }
  bool HasKeinFolgeProdukt() const { return m_idFolgeProdukt == GetKidKeinFolgeProdukt(); }
  // When set, a pane whose thickness breaks its limits is not moved to a thicker glass.
  bool IsFolgeGlasInaktiv() const { return m_folgeGlasInaktiv; }
  void SetFolgeGlasInaktiv(bool on) { m_folgeGlasInaktiv = on; }
  // Which parts of the edge seal a request may exchange: 0 none, 1 spacer with its colour, 2 also the
  // secondary seal with its execution; kept as given.
  int GetRandAustauschModus() const { return m_randAustauschModus; }
  void SetRandAustauschModus(int modus) { m_randAustauschModus = modus; }
  // The gas filling of the product: that of cavity 1.
  const V_ID& GetIDGasFuellung() const { return m_szr[0].GetIDGasFuellung(); }
  // The product rules, in order; the first one is the one evaluated.
  V_Kid_Array& GetProduktRegeln() { return m_produktRegeln; }
  const V_Kid_Array& GetProduktRegeln() const { return m_produktRegeln; }
  V_GlasMassgrenzen& GetMassgrenzen() { return m_massgrenzen; }
  const V_GlasMassgrenzen& GetMassgrenzen() const { return m_massgrenzen; }
  // The print texts by language.
  V_GlasTextMap& GetDruckTexte() { return m_druckTexte; }
  const V_GlasTextMap& GetDruckTexte() const { return m_druckTexte; }
  bool IsPreisAufAnfrage() const { return m_preisAufAnfrage; }
  void SetPreisAufAnfrage(bool on) { m_preisAufAnfrage = on; }
  const V_LStringW& GetPruefDokument() const { return m_pruefDokument; }
  void SetPruefDokument(const V_LStringW& text) { m_pruefDokument = text; }
  bool IsBearbeitungGesperrt() const { return m_bearbeitungGesperrt; }
  void SetBearbeitungGesperrt(bool on) { m_bearbeitungGesperrt = on; }
  // The glass mode as two flags: glass (stored 1) and filling (stored 2); neither: none.
  bool IsBModusGlas() const { return m_bModusGlas; }
  void SetBModusGlas(bool on) { m_bModusGlas = on; }
  bool IsBModusFuellung() const { return m_bModusFuellung; }
  void SetBModusFuellung(bool on) { m_bModusFuellung = on; }
  bool IsBModusGlasLeiste() const { return m_bModusGlasLeiste; }
  void SetBModusGlasLeiste(bool on) { m_bModusGlasLeiste = on; }
  bool IsBModusGlasDichtung() const { return m_bModusGlasDichtung; }
  void SetBModusGlasDichtung(bool on) { m_bModusGlasDichtung = on; }
  double GetGesamtDicke() const { return m_gesamtDicke; }
  void SetGesamtDicke(double dicke) { m_gesamtDicke = dicke; }
  const V_LStringW& GetProduktAufbau() const { return m_produktAufbau; }
  void SetProduktAufbau(const V_LStringW& text) { m_produktAufbau = text; }
  const V_LStringW& GetSortKennung() const { return m_sortKennung; }
  void SetSortKennung(const V_LStringW& text) { m_sortKennung = text; }
  const V_ID& GetIDPreisgruppe() const { return m_idPreisgruppe; }
  void SetIDPreisgruppe(const V_ID& kid) { m_idPreisgruppe = kid; }

  V_GlasProduktEigenschaften& GetEigenschaften() { return m_eigenschaften; }
  const V_GlasProduktEigenschaften& GetEigenschaften() const { return m_eigenschaften; }
  V_GlasTechnischeWerte& GetTechnischeWerte() { return m_technischeWerte; }
  const V_GlasTechnischeWerte& GetTechnischeWerte() const { return m_technischeWerte; }
  // Pane 1 to 4 and cavity 1 to 3; null for another number.
  V_GlasProduktScheibe* GetScheibe(int nummer);
  const V_GlasProduktScheibe* GetScheibe(int nummer) const;
  V_GlasProduktSZR* GetSZR(int nummer);
  const V_GlasProduktSZR* GetSZR(int nummer) const;

  // Takes the build-up of source (its four panes and three cavities), its technical values and its
  // properties; everything else stays. Copying from itself changes nothing.
  void CopyData(const V_GlasProdukt& source);

  // Writes the product into item as its row exchanges it (the row's version 4 and keys), so that the
  // row reads the item back: the values as held, an invalid id as a null Kid except the print-text
  // layout id, which goes as it is (an id of 0 is stored as 0); the fields of the other kinds and an
  // archive without content as null. The
  // build-up goes as the row rebuilds it: pane 1 when it has a glass, then cavity n and pane n + 1
  // while cavity n has a gas filling. False, reported, for a null item.
  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;

  // The archived values: their defaults after a null, empty or refused archive (refusals are
  // reported and answer false). StoreToArchive writes version 2.
  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;
  // Whether any archived value differs from its default.
  bool HasArchivInhalt() const;
  // The further data: bytes the library keeps unread and stores back unchanged.
  const std::vector<std::uint8_t>& GetArchivDaten() const { return m_archivDaten; }
  void SetArchivDaten(std::vector<std::uint8_t> bytes) { m_archivDaten = std::move(bytes); }

  // Evaluation: the smallest edge length (mm) and area (m2) a unit of this product is charged for,
  // archived in version 3 (written only when one is set): version 2's fields, then the two doubles.
  static constexpr V_GlasArchiveFormat kArchiveFormatMitMindestmassen{L"V_GlasProdukt",
                                                                      MakeGlasArchiveTag('G', 'P', 'R', 'D'), 3};
  double GetMindestKantenlaenge() const { return m_mindestKantenlaenge; }
  void SetMindestKantenlaenge(double mm) { m_mindestKantenlaenge = mm; }
  double GetMindestFlaeche() const { return m_mindestFlaeche; }
  void SetMindestFlaeche(double m2) { m_mindestFlaeche = m2; }
  // The product surcharge of the evaluation, or null; held in memory only (no stored form yet).
  virtual V_GlasZuschlag* GetProduktZuschlag() const { return m_produktZuschlag.Get(); }
  void SetProduktZuschlag(std::unique_ptr<V_GlasZuschlag> zuschlag) { m_produktZuschlag.Set(std::move(zuschlag)); }

 protected:
  V_GlasProdukt() = default;
  V_GlasProdukt(const V_GlasProdukt&) = default;
  V_GlasProdukt& operator=(const V_GlasProdukt&) = default;

 private:
  V_ID m_kid;
  V_ID m_idLieferant;
  V_LStringW m_kurzBez;
  V_LStringW m_langBez;
  V_LStringW m_bezeichnungT;
  bool m_aktiv = false;
  V_ID m_idProduktGruppe;
  AT_ProduktAufbauArtDef m_produktAufbauArt = AT_ProduktAufbauArt_Einfach;
  V_ID m_idDruckTextaufbau;
  V_ID m_idAbstandshalter;
  V_ID m_idSekundaerDichtung;
  V_ID m_idStufenVerbund;
  V_ID m_idRandeinfaerbung;
  V_ID m_idKantenbearbeitung;
  V_ID m_idRabattgruppe;
  V_LStringW m_bestellcode;
  int m_lieferzeit = 0;
  V_ID m_idFolgeProdukt;
  bool m_preisAufAnfrage = false;
  V_LStringW m_pruefDokument;
  bool m_bearbeitungGesperrt = false;
  bool m_bModusGlas = false;
  bool m_bModusFuellung = false;
  bool m_bModusGlasLeiste = false;
  bool m_bModusGlasDichtung = false;
  double m_gesamtDicke = 0.0;
  V_LStringW m_produktAufbau;
  V_LStringW m_sortKennung;
  V_ID m_idPreisgruppe;
  V_GlasProduktEigenschaften m_eigenschaften;
  V_GlasTechnischeWerte m_technischeWerte;
  V_GlasProduktScheibe m_scheiben[kAnzahlScheiben];
  V_GlasProduktSZR m_szr[kAnzahlSZR];
  // Archived values.
  V_GlasTextMap m_druckTexte;
  V_Kid_Array m_produktRegeln;
  bool m_folgeGlasInaktiv = false;
  int m_randAustauschModus = 0;
  V_GlasMassgrenzen m_massgrenzen;
  std::vector<std::uint8_t> m_archivDaten;
  // Evaluation minimums.
  double m_mindestKantenlaenge = 0.0;
  double m_mindestFlaeche = 0.0;
  V_GlasZuschlagWert m_produktZuschlag;
};

// The two base-price determinations of template and sandwich products.
class PANECORE_API V_GlasGrundPreisIds {
 public:
  const V_ID& GetIDGrundPreisErmittlung() const { return m_idGrundPreisErmittlung; }
  void SetIDGrundPreisErmittlung(const V_ID& kid) { m_idGrundPreisErmittlung = kid; }
  const V_ID& GetIDGrundPreisErmittlung_AM() const { return m_idGrundPreisErmittlungAM; }
  void SetIDGrundPreisErmittlung_AM(const V_ID& kid) { m_idGrundPreisErmittlungAM = kid; }

 private:
  V_ID m_idGrundPreisErmittlung;
  V_ID m_idGrundPreisErmittlungAM;
};

class PANECORE_API V_GlasProduktVorlage : public V_GlasProdukt, public V_GlasGrundPreisIds {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasProduktVorlage";
  static V_LStringW GetClassNameDef() { return kClassName; }

  V_GlasProduktVorlage() = default;
  V_GlasProduktVorlage(const V_GlasProduktVorlage&) = default;
  V_GlasProduktVorlage& operator=(const V_GlasProduktVorlage&) = default;
  ~V_GlasProduktVorlage() override;

  V_LStringW ClassName() const override { return kClassName; }
  V_GlasProduktVorlage* CreateCopy() const override { return new V_GlasProduktVorlage(*this); }
  bool IsVorlage() const override { return true; }
};

class PANECORE_API V_GlasProduktVariante : public V_GlasProdukt {
 public:
  static constexpr wchar_t kClassName[] = L"V_GlasProduktVariant";
  static V_LStringW GetClassNameDef() { return kClassName; }

  V_GlasProduktVariante() = default;
  V_GlasProduktVariante(const V_GlasProduktVariante&) = default;
  V_GlasProduktVariante& operator=(const V_GlasProduktVariante&) = default;
  ~V_GlasProduktVariante() override;

  V_LStringW ClassName() const override { return kClassName; }
  V_GlasProduktVariante* CreateCopy() const override { return new V_GlasProduktVariante(*this); }
  bool IsVariante() const override { return true; }

  // The template product this variant derives from.
  const V_ID& GetIDProduktVorlage() const { return m_idProduktVorlage; }
  void SetIDProduktVorlage(const V_ID& kid) { m_idProduktVorlage = kid; }

 private:
  V_ID m_idProduktVorlage;
};

class PANECORE_API V_SandwichProdukt : public V_GlasProdukt, public V_GlasGrundPreisIds {
 public:
  static constexpr wchar_t kClassName[] = L"V_SandwichProdukt";
  static V_LStringW GetClassNameDef() { return kClassName; }

  V_SandwichProdukt() = default;
  V_SandwichProdukt(const V_SandwichProdukt&) = default;
  V_SandwichProdukt& operator=(const V_SandwichProdukt&) = default;
  ~V_SandwichProdukt() override;

  V_LStringW ClassName() const override { return kClassName; }
  V_SandwichProdukt* CreateCopy() const override { return new V_SandwichProdukt(*this); }
  bool IsSandwich() const override { return true; }

  // The evaluation kind (1 or 2) and the text kind (0 or 10), kept as given.
  int GetSandwichAuswertungsArt() const { return m_auswertungsArt; }
  void SetSandwichAuswertungsArt(int art) { m_auswertungsArt = art; }
  int GetSandwichPosTextArt() const { return m_posTextArt; }
  void SetSandwichPosTextArt(int art) { m_posTextArt = art; }

 private:
  int m_auswertungsArt = 1;
  int m_posTextArt = 0;
};

// An owning list of products, and the closed registry of the product classes.
class PANECORE_API V_GlasProduktListe : public V_GlasObjectList<V_GlasProdukt> {
 public:
  static constexpr std::size_t kMaxClassNameLength = 20;

  // A new, empty product of the named class, owned by the caller; null for a name that is not one of
  // the three GetClassNameDef answers (unknown, empty, over-long, or spelled in another case).
  static std::unique_ptr<V_GlasProdukt> CreateItemByClassName(const V_LStringW& className);
  static bool IsKnownClassName(const V_LStringW& className);
  static std::vector<V_LStringW> GetClassNames();
};
