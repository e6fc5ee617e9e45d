// The mappings of a host's numbers and codes to rows of this system, as the controllers see them (the
// data objects of the mapping business objects). Each has its kid, a remark and archived further
// data; every value a setter is given is kept as given.
//   V_GlasMapping_Abstandhalter  an edge-seal profile number -> a spacer base
//   V_GlasMapping_ProfilFarbe    an edge-profile colour number -> plain, inside and outside colour bases
//   V_GlasMapping_Sprosse        a glazing-bar number -> a bar base, its colour, inside and outside colours
//   V_GlasMapping_Sonderglas     a price list's special-glass code -> a glass, its thickness, a standard use
//   V_GlasMapping_Standardglas   a price list's standard-glass code -> a glass product, with the code's
//                                hexadecimal form (HexCode), by which the product mapping finds it
// Defaults: the kid given to the constructor, numbers 0, empty texts, invalid kids, flags false.
//
// Archives (the tables' BLOB columns): the opaque form of V_GlasArchive, version 1, tags "GMAH",
// "GMPF", "GMSP" and "GMSO"; "GMST" in version 2 carries the replacement record before its opaque
// block. Layout and limits: platform/panecore/README.md.
#pragma once

#include "fnd/VArchive.h"
#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "panecore/IGlasDataObject.h"
#include "panecore/VGlasArchivInhalt.h"
#include "panecore/VGlasProduktReplacement.h"

class PANECORE_API V_GlasMapping : public IGlasDataObject {
 public:
  ~V_GlasMapping() override;

  const V_ID& GetKid() const { return m_kid; }
  void SetKid(const V_ID& kid) { m_kid = kid; }
  const V_LStringW& GetBemerkung() const { return m_bemerkung; }
  void SetBemerkung(const V_LStringW& text) { m_bemerkung = text; }

  // The archived content: empty after a null, empty or refused archive (refusals are reported).
  bool SetDataFromArchive(const V_ArchiveRef& archive) { return m_archiv.Load(archive); }
  void StoreToArchive(V_Archive& archive) const { m_archiv.Store(archive); }
  V_GlasArchivInhalt& GetArchivInhalt() { return m_archiv; }
  const V_GlasArchivInhalt& GetArchivInhalt() const { return m_archiv; }

 protected:
  V_GlasMapping(V_ID kid, const V_GlasArchiveFormat& format) : m_kid(kid), m_archiv(format) {}
  V_GlasMapping(const V_GlasMapping&) = default;
  V_GlasMapping& operator=(const V_GlasMapping&) = default;

  // Same class, kid, remark and archived content.
  bool SameMapping(const V_GlasMapping& other) const;

 private:
  V_ID m_kid;
  V_LStringW m_bemerkung;
  V_GlasArchivInhalt m_archiv;
};

// Declares the archive format, the constructors, ClassName and CreateCopy of a mapping class.
#define PANECORE_MAPPING_V(Class, Tag0, Tag1, Tag2, Tag3, Version)                                                       \
 public:                                                                                                                \
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"" #Class, MakeGlasArchiveTag(Tag0, Tag1, Tag2, Tag3), Version}; \
  explicit Class(V_ID kid = V_ID()) : V_GlasMapping(kid, kArchiveFormat) {}                                       \
  Class(const Class&) = default;                                                                                  \
  Class& operator=(const Class&) = default;                                                                       \
  ~Class() override;                                                                                              \
  V_LStringW ClassName() const override { return L"" #Class; }                                                    \
  Class* CreateCopy() const override { return new Class(*this); }                                                 \
  bool Equals(const Class& other) const;
#define PANECORE_MAPPING(Class, Tag0, Tag1, Tag2, Tag3) PANECORE_MAPPING_V(Class, Tag0, Tag1, Tag2, Tag3, 1)

class PANECORE_API V_GlasMapping_Abstandhalter : public V_GlasMapping {
  PANECORE_MAPPING(V_GlasMapping_Abstandhalter, 'G', 'M', 'A', 'H')

 public:
  int GetRandverbundprofil() const { return m_randverbundprofil; }
  void SetRandverbundprofil(int number) { m_randverbundprofil = number; }
  const V_LStringW& GetRandverbundprofilBez() const { return m_randverbundprofilBez; }
  void SetRandverbundprofilBez(const V_LStringW& text) { m_randverbundprofilBez = text; }
  // The kid of the spacer base the profile number stands for.
  const V_ID& GetAbstandhalter() const { return m_abstandhalter; }
  void SetAbstandhalter(const V_ID& kid) { m_abstandhalter = kid; }

 private:
  int m_randverbundprofil = 0;
  V_LStringW m_randverbundprofilBez;
  V_ID m_abstandhalter;
};

class PANECORE_API V_GlasMapping_ProfilFarbe : public V_GlasMapping {
  PANECORE_MAPPING(V_GlasMapping_ProfilFarbe, 'G', 'M', 'P', 'F')

 public:
  int GetRandProfilfarbe() const { return m_randProfilfarbe; }
  void SetRandProfilfarbe(int number) { m_randProfilfarbe = number; }
  const V_LStringW& GetRandProfilfarbeBez() const { return m_randProfilfarbeBez; }
  void SetRandProfilfarbeBez(const V_LStringW& text) { m_randProfilfarbeBez = text; }
  // The kids of the plain, the inside and the outside colour base.
  const V_ID& GetProfilFarbe() const { return m_profilFarbe; }
  void SetProfilFarbe(const V_ID& kid) { m_profilFarbe = kid; }
  const V_ID& GetProfilFarbeInnen() const { return m_profilFarbeInnen; }
  void SetProfilFarbeInnen(const V_ID& kid) { m_profilFarbeInnen = kid; }
  const V_ID& GetProfilFarbeAussen() const { return m_profilFarbeAussen; }
  void SetProfilFarbeAussen(const V_ID& kid) { m_profilFarbeAussen = kid; }

 private:
  int m_randProfilfarbe = 0;
  V_LStringW m_randProfilfarbeBez;
  V_ID m_profilFarbe;
  V_ID m_profilFarbeInnen;
  V_ID m_profilFarbeAussen;
};

class PANECORE_API V_GlasMapping_Sprosse : public V_GlasMapping {
  PANECORE_MAPPING(V_GlasMapping_Sprosse, 'G', 'M', 'S', 'P')

 public:
  int GetSprossennummer() const { return m_sprossennummer; }
  void SetSprossennummer(int number) { m_sprossennummer = number; }
  const V_LStringW& GetSprossennummerBez() const { return m_sprossennummerBez; }
  void SetSprossennummerBez(const V_LStringW& text) { m_sprossennummerBez = text; }
  // The kids of the bar base, its colour, and the inside and outside colours.
  const V_ID& GetSprosse() const { return m_sprosse; }
  void SetSprosse(const V_ID& kid) { m_sprosse = kid; }
  const V_ID& GetSprossenFarbe() const { return m_sprossenFarbe; }
  void SetSprossenFarbe(const V_ID& kid) { m_sprossenFarbe = kid; }
  const V_ID& GetSprossenFarbeInnen() const { return m_sprossenFarbeInnen; }
  void SetSprossenFarbeInnen(const V_ID& kid) { m_sprossenFarbeInnen = kid; }
  const V_ID& GetSprossenFarbeAussen() const { return m_sprossenFarbeAussen; }
  void SetSprossenFarbeAussen(const V_ID& kid) { m_sprossenFarbeAussen = kid; }

 private:
  int m_sprossennummer = 0;
  V_LStringW m_sprossennummerBez;
  V_ID m_sprosse;
  V_ID m_sprossenFarbe;
  V_ID m_sprossenFarbeInnen;
  V_ID m_sprossenFarbeAussen;
};

class PANECORE_API V_GlasMapping_Sonderglas : public V_GlasMapping {
  PANECORE_MAPPING(V_GlasMapping_Sonderglas, 'G', 'M', 'S', 'O')

 public:
  const V_LStringW& GetGlaspreisliste() const { return m_glaspreisliste; }
  void SetGlaspreisliste(const V_LStringW& text) { m_glaspreisliste = text; }
  const V_LStringW& GetSonderglas() const { return m_sonderglas; }
  void SetSonderglas(const V_LStringW& text) { m_sonderglas = text; }
  const V_LStringW& GetSonderglasBez() const { return m_sonderglasBez; }
  void SetSonderglasBez(const V_LStringW& text) { m_sonderglasBez = text; }
  // The glass the code stands for, the thickness to use and the standard use.
  const V_ID& GetGlas() const { return m_glas; }
  void SetGlas(const V_ID& kid) { m_glas = kid; }
  double GetGlasDicke() const { return m_glasDicke; }
  void SetGlasDicke(double dicke) { m_glasDicke = dicke; }
  int GetStdVerwendung() const { return m_stdVerwendung; }
  void SetStdVerwendung(int use) { m_stdVerwendung = use; }

 private:
  V_LStringW m_glaspreisliste;
  V_LStringW m_sonderglas;
  V_LStringW m_sonderglasBez;
  V_ID m_glas;
  double m_glasDicke = 0.0;
  int m_stdVerwendung = 0;
};

class PANECORE_API V_GlasMapping_Standardglas : public V_GlasMapping {
  PANECORE_MAPPING_V(V_GlasMapping_Standardglas, 'G', 'M', 'S', 'T', 2)

 public:
  // The exchange version of the row, which ToExchangeItem writes.
  static constexpr int kExchangeVersion = 4;

  // The hexadecimal form of a standard-glass code: its UTF-16LE code units, low byte first, two
  // upper-case digits per byte ("abc" gives "610062006300"; a character outside the BMP takes two
  // code units). The one encoding the product mapping and the upgrade both use.
  static V_LStringW HexCodeOf(const V_LStringW& standardglas);

  const V_LStringW& GetGlaspreisliste() const { return m_glaspreisliste; }
  void SetGlaspreisliste(const V_LStringW& text) { m_glaspreisliste = text; }
  const V_LStringW& GetStandardglas() const { return m_standardglas; }
  void SetStandardglas(const V_LStringW& text) { m_standardglas = text; }
  const V_LStringW& GetStandardglasBez() const { return m_standardglasBez; }
  void SetStandardglasBez(const V_LStringW& text) { m_standardglasBez = text; }
  // The glass product the code stands for, and whether that product was changed.
  const V_ID& GetGlasprodukt() const { return m_glasprodukt; }
  void SetGlasprodukt(const V_ID& kid) { m_glasprodukt = kid; }
  bool IsGlasproduktChanged() const { return m_glasproduktChanged; }
  void SetGlasproduktChanged(bool changed) { m_glasproduktChanged = changed; }
  // The hexadecimal code as stored with the row (this object does not compute it).
  const V_LStringW& GetHexCode() const { return m_hexCode; }
  void SetHexCode(const V_LStringW& text) { m_hexCode = text; }

  // Writes the mapping into item as its row exchanges it (version 4, the row's nine keys and value
  // types in the row's writing order, "archiv" last), so that the row reads the item back: texts as
  // held, an invalid kid as a null Kid, the flag as a Bool. False, reported, for a null item. The
  // exchange context changes nothing.
  bool ToExchangeItem(V_ExchangeItemClass* item, V_ExchangeContainerInfo* info) const;

  // The replacement record the product mapping applies when the replace flag is set.
  V_GlasProduktReplacement& GetReplacement() { return m_replacement; }
  const V_GlasProduktReplacement& GetReplacement() const { return m_replacement; }
  // The archive: version 2 holds the replacement record, then the further data (a byte block kept
  // unread); version 1, the further data alone, still reads, with a default record. A record at its
  // defaults is stored as version 1, so that such rows keep their bytes. A refused archive leaves
  // the record at its defaults and the further data empty (reported, false).
  bool SetDataFromArchive(const V_ArchiveRef& archive);
  void StoreToArchive(V_Archive& archive) const;

 private:
  V_GlasProduktReplacement m_replacement;
  V_LStringW m_glaspreisliste;
  V_LStringW m_standardglas;
  V_LStringW m_standardglasBez;
  V_ID m_glasprodukt;
  bool m_glasproduktChanged = false;
  V_LStringW m_hexCode;
};

#undef PANECORE_MAPPING
#undef PANECORE_MAPPING_V
