// V_GlasBO_Glas: one glass of a supplier's catalogue, one row of GLAS_GLAS (32 columns): names, active
// flag, glass colour, weight, sort code, two coatings, sketch number, delivery time, follow-up glass,
// price group, the text of the available thicknesses, the pane positions the glass may take, five
// protection properties and, for ornament glasses, the ornament base and the structure data.
//
// Glasses of seven kinds share the table; GGL_CLASSNAME names the kind (the PaneCore class of the
// data object, made by that name through V_GlasGlasListe).
//
// How the row is moved (all of it described, see the source):
// - The five protection columns belong to the properties member (a V_GlasEigenschaften): written as
//   its numbers, read back as yes when not 0; in an exchange item they travel in its own sub-item
//   "eigenschaften".
// - The exchange keys have an order of their own; a short export ends after "eigenschaften", so it
//   carries neither the weight, sketch number, delivery time, follow-up glass, price group, the
//   structure data nor "archiv". The structure course travels as "strkuturverlauf".
// - An item whose "classname" names no glass kind (unknown, empty, over-long, in another case) is
//   refused and reported, the object left as it was.
// - SetEmpty keeps the class name (and the archive); everything else becomes null, the properties
//   unset.
// - The data object: by class name (none for a name of no glass kind); the ornament kinds alone get
//   the ornament base, the surcharge and the structure side (1 to 5, anything else 1) and course (1 to
//   3, anything else 1).
#pragma once

#include <cstdint>
#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasGlas.h"

struct V_GlasBO_GlasRow {
  X_String className;                 // GGL_CLASSNAME, the data object's PaneCore class
  X_Id idLieferant;                   // GGL_IDLIEFERANT
  X_String kurzBez;                   // GGL_KURZBEZ
  X_String langBez;                   // GGL_LANGBEZ
  X_String bezeichnungT;              // GGL_BEZEICHNUNGT
  X_Int32 aktiv;                      // GGL_AKTIV, 0 no, else yes
  V_GlasEigenschaften eigenschaften;  // GGL_WAERMESCHUTZ .. GGL_VERSPIEGELT
  X_Id idGlasFarbe;                   // GGL_IDGLASFARBE
  X_Double gewicht;                   // GGL_GEWICHT
  X_String sortKennung;               // GGL_SORTKENNUNG
  X_Id idBeschichtung;                // GGL_IDBESCHICHTUNG
  X_Id idBeschichtung2;               // GGL_IDBESCHICHTUNG2
  X_String skizzenNr;                 // GGL_SKIZZENNR
  X_Int32 lieferzeit;                 // GGL_LIEFERZEIT
  X_Id idOrnamentBasis;               // GGL_IDORNAMENTBASIS
  X_Int32 strukturSeite;              // GGL_STRUKTSEITE
  X_Int32 strukturVerlauf;            // GGL_STRUKTVERLAUF
  X_Double strukturZuschlag;          // GGL_STRUKZUSCHLAG
  X_Id idFolgeGlas;                   // GGL_IDFOLGEGLAS
  X_Id idPreisgruppe;                 // GGL_IDPREISGRUPPE
  X_String dickenText;                // GGL_DICKEN, the thicknesses between "/" characters
  X_Int32 aussen;                     // GGL_AUSSENSCHEIBE, 0 no, else yes
  X_Int32 mitte;                      // GGL_MITTELSCHEIBE, 0 no, else yes
  X_Int32 innen;                      // GGL_INNENSCHEIBE, 0 no, else yes
  X_Blob archiv;                      // GGL_BLOB
};

class V_GlasBO_GlasListe;

class V_GlasBO_Glas final : public V_GlasBoStorable<V_GlasBO_Glas, V_GlasBO_GlasRow, V_GlasGlas> {
 public:
  using Liste = V_GlasBO_GlasListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_Glas() override;

  static const V_GlasBoDescription<V_GlasBO_GlasRow>& Description();

  // The protection properties as held (unset after SetEmpty, yes or no after a row read).
  V_GlasEigenschaften& GetEigenschaften() { return m_row.eigenschaften; }
  const V_GlasEigenschaften& GetEigenschaften() const { return m_row.eigenschaften; }

  // What the ornament data object gets for a stored structure side and course.
  static std::int32_t ToStrukturSeite(std::int32_t seite) { return seite >= 1 && seite <= 5 ? seite : 1; }
  static std::int32_t ToStrukturVerlauf(std::int32_t verlauf) { return verlauf >= 1 && verlauf <= 3 ? verlauf : 1; }

  static V_LStringW GetColNameClassName() { return L"GGL_CLASSNAME"; }
  static V_LStringW GetColNameIDLieferant() { return L"GGL_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GGL_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GGL_LANGBEZ"; }
  static V_LStringW GetColNameBezeichnungT() { return L"GGL_BEZEICHNUNGT"; }
  static V_LStringW GetColNameAktiv() { return L"GGL_AKTIV"; }
  static V_LStringW GetColNameWaermeschutz() { return L"GGL_WAERMESCHUTZ"; }
  static V_LStringW GetColNameSonnenschutz() { return L"GGL_SONNENSCHUTZ"; }
  static V_LStringW GetColNameSelbstreinigend() { return L"GGL_SREINIGEND"; }
  static V_LStringW GetColNameEntspiegelt() { return L"GGL_ENTSPIEGELT"; }
  static V_LStringW GetColNameVerspiegelt() { return L"GGL_VERSPIEGELT"; }
  static V_LStringW GetColNameIDGlasFarbe() { return L"GGL_IDGLASFARBE"; }
  static V_LStringW GetColNameGewicht() { return L"GGL_GEWICHT"; }
  static V_LStringW GetColNameSortKennung() { return L"GGL_SORTKENNUNG"; }
  static V_LStringW GetColNameIDBeschichtung() { return L"GGL_IDBESCHICHTUNG"; }
  static V_LStringW GetColNameIDBeschichtung2() { return L"GGL_IDBESCHICHTUNG2"; }
  static V_LStringW GetColNameSkizzenNr() { return L"GGL_SKIZZENNR"; }
  static V_LStringW GetColNameLieferzeit() { return L"GGL_LIEFERZEIT"; }
  static V_LStringW GetColNameIDOrnamentBasis() { return L"GGL_IDORNAMENTBASIS"; }
  static V_LStringW GetColNameStrukturSeite() { return L"GGL_STRUKTSEITE"; }
  static V_LStringW GetColNameStrukturVerlauf() { return L"GGL_STRUKTVERLAUF"; }
  static V_LStringW GetColNameStrukturZuschlag() { return L"GGL_STRUKZUSCHLAG"; }
  static V_LStringW GetColNameIDFolgeGlas() { return L"GGL_IDFOLGEGLAS"; }
  static V_LStringW GetColNameIDPreisgruppe() { return L"GGL_IDPREISGRUPPE"; }
  static V_LStringW GetColNameDickenText() { return L"GGL_DICKEN"; }
  static V_LStringW GetColNameAussenScheibe() { return L"GGL_AUSSENSCHEIBE"; }
  static V_LStringW GetColNameMittelScheibe() { return L"GGL_MITTELSCHEIBE"; }
  static V_LStringW GetColNameInnenScheibe() { return L"GGL_INNENSCHEIBE"; }
  static V_LStringW GetColNameArchiv() { return L"GGL_BLOB"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasGlas> MakeDataObject() const;
};

class V_GlasBO_GlasListe final : public V_GlasBoListe<V_GlasBO_Glas> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_GlasListe() override;
};
