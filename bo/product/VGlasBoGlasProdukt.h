// V_GlasBO_GlasProdukt: one insulating-glass product of a supplier, one row of GLAS_GLASPRODUKT (72
// columns). Besides names, flags and the ids of the components and price objects it uses, it holds
// the build-up (one to four panes with the cavities between them), ten properties, seven technical
// values with the resistance class, the sandwich settings and the archive of its data object.
// Products of three kinds share the table; GGP_CLASSNAME names the kind (the PaneCore class of the
// data object). Exported whole, with its list, for the host.
//
// How the row is moved (all of it described, see the source):
// - The properties and technical values are the column groups it shares with the product overview
//   (V_GlasBoProduktWerteSpalten); the build-up is flattened into fixed pane and cavity columns
//   (position p of the element list: a pane at even p, a cavity at odd p; at most seven elements) and
//   rebuilt from them; the two sandwich settings are packed into one column as their sum.
// - An element of the wrong kind at a position counts as absent: null columns on writing, a data
//   object pane or cavity left as made.
// - The glass mode travels as two flags, "bmodusglas" and "bmodusfuellung"; a short export ends
//   before "id_drucktextaufbau".
// - SetEmpty keeps the class name (and, as always, kid, modification values, sort information and the
//   data object); everything else, the archive included, becomes null or empty.
// - The data object is made by class name from GGP_CLASSNAME; a name that names no product class
//   gives no data object (GetDataObject answers null).
#pragma once

#include <cstdint>
#include <memory>

#include "bo/core/OrvanBoExport.h"
#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "bo/product/VGlasBoProduktWerteSpalten.h"
#include "panecore/VGlasEigenschaften.h"
#include "panecore/VGlasProdukt.h"
#include "panecore/VGlasProduktElementListe.h"
#include "panecore/VGlasTechnischeWerte.h"

struct V_GlasBO_GlasProduktRow {
  X_String className;                        // GGP_CLASSNAME, the data object's PaneCore class
  X_Id idLieferant;                          // GGP_IDLIEFERANT
  X_String kurzBez;                          // GGP_KURZBEZ
  X_String langBez;                          // GGP_LANGBEZ
  X_String bezeichnungT;                     // GGP_BEZEICHNUNGT
  X_Int32 aktiv;                             // GGP_AKTIV, 0 no, else yes
  X_Id idProduktGruppe;                      // GGP_IDPRODUKTGRUPPE
  X_Int32 produktAufbauArt;                  // GGP_PRODUKTAUFBAUART, 1 to 4 panes
  X_Id idDruckTextaufbau;                    // GGP_IDDRUCKTEXTAUFBAU
  X_Id idAbstandshalter;                     // GGP_IDABSTANDSHALTER
  X_Id idSekundaerDichtung;                  // GGP_IDSEKUNDAERDICHTUNG
  X_Id idStufenVerbund;                      // GGP_IDSTUFENVERBUND
  X_Id idRandeinfaerbung;                    // GGP_IDRANDEINFAERBUNG
  X_Id idKantenbearbeitung;                  // GGP_IDKANTENBEARBEITUNG
  X_Id idRabattgruppe;                       // GGP_IDRABATTGRUPPE
  X_String bestellcode;                      // GGP_BESTELLCODE
  X_Int32 lieferzeit;                        // GGP_LIEFERZEIT
  X_Id idFolgeProdukt;                       // GGP_IDFOLGEPRODUKT
  X_Int32 preisAufAnfrage;                   // GGP_ISTPREISAUFANFRAGE, 0 no, else yes
  X_String pruefDokument;                    // GGP_PRUEFDOKUMENT
  X_Int32 bearbeitungGesperrt;               // GGP_ISTBEARBEITUNGGESPERRT, 0 no, else yes
  X_Int32 bModusGlas;                        // GGP_BMODUSGLAS: 0 none, 2 filling, any other value glass
  X_Int32 bModusGlasLeiste;                  // GGP_BMODUSGLASLEISTE, 0 no, else yes
  X_Int32 bModusGlasDichtung;                // GGP_BMODUSGLASDICHTUNG, 0 no, else yes
  X_Double gesamtDicke;                      // GGP_GESAMTDICKE
  X_String produktAufbau;                    // GGP_PRODUKTAUFBAU
  X_String sortKennung;                      // GGP_SORTKENNUNG
  X_Id idPreisgruppe;                        // GGP_IDPREISGRUPPE
  X_Blob archiv;                             // GGP_BLOB (the last column)
  V_GlasProduktEigenschaften eigenschaften;  // GGP_WAERMESCHUTZ .. GGP_STUFENGLASZULASSUNG
  V_GlasTechnischeWerte techWerte;           // GGP_TECH_UG_WERT .. GGP_TECH_RW_WERT, GGP_WIDERSTANDSKLASSE
  V_GlasProduktElementListe elemente;        // GGP_SCHEIBE1_ID .. GGP_SCHEIBE4_GEDREHT (owns its elements)
  X_Id idGrundPreisErmittlung;               // GGP_IDGRUNDPREISERMITTLUNG (templates, sandwich products)
  X_Id idGrundPreisErmittlungAM;             // GGP_IDGRUNDPREISERMITTLUNG_AM (templates, sandwich products)
  X_Id idProduktVorlage;                     // GGP_IDPRODUKTVORLAGE (variants)
  X_Int32 sandwichAuswertungsArt;            // 1 or 2; with the next one in GGP_SANDWICH_AUSWERTUNGSART
  X_Int32 sandwichPosTextArt;                // 0 or 10
};

class V_GlasBO_GlasProdukt;
class V_GlasBO_GlasProduktListe;
extern template class ORVAN_API V_GlasBoStorable<V_GlasBO_GlasProdukt, V_GlasBO_GlasProduktRow, V_GlasProdukt>;

class ORVAN_API V_GlasBO_GlasProdukt final
    : public V_GlasBoStorable<V_GlasBO_GlasProdukt, V_GlasBO_GlasProduktRow, V_GlasProdukt>,
      public V_GlasBoProduktWerteSpalten {
 public:
  using Liste = V_GlasBO_GlasProduktListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_GlasProdukt() override;

  static const V_GlasBoDescription<V_GlasBO_GlasProduktRow>& Description();

  // Fills this object as the probe of a uniqueness search from a product's data object: supplier,
  // active flag, build-up kind, spacer bar, secondary seal and the build-up the kind asks for; every
  // other field null but the class name and the kid. A null data object changes nothing.
  void FillForUniquenessCheck(const V_GlasProdukt* product);

  V_LStringW GetKurzBez() const { return m_row.kurzBez.ToKString(); }
  V_LStringW GetLangBez() const { return m_row.langBez.ToKString(); }
  V_LStringW GetBezeichnungT() const { return m_row.bezeichnungT.ToKString(); }
  void SetLangBez(const V_LStringW& text) { m_row.langBez = text; }
  void SetBezeichnungT(const V_LStringW& text) { m_row.bezeichnungT = text; }
  // The build-up as held. Whoever edits it keeps the order pane, cavity, pane, ...; a position that
  // holds the other kind is written as empty and copies nothing into the data object.
  V_GlasProduktElementListe& GetElementListe() { return m_row.elemente; }
  const V_GlasProduktElementListe& GetElementListe() const { return m_row.elemente; }

  // The sandwich column's value for the two settings: null when either is null, else their sum.
  static X_Int32 PackSandwich(const X_Int32& auswertungsArt, const X_Int32& posTextArt);
  // A stored sandwich value split into evaluation kind and text kind: 1 -> 1, 0; 2 -> 2, 0;
  // 12 -> 2, 10; any other value (a null column reads as 0) -> 1, 10.
  static void UnpackSandwich(std::int32_t stored, std::int32_t& auswertungsArt, std::int32_t& posTextArt);

  static V_LStringW GetColNameClassName() { return L"GGP_CLASSNAME"; }
  static V_LStringW GetColNameIDLieferant() { return L"GGP_IDLIEFERANT"; }
  static V_LStringW GetColNameKurzBez() { return L"GGP_KURZBEZ"; }
  static V_LStringW GetColNameLangBez() { return L"GGP_LANGBEZ"; }
  static V_LStringW GetColNameBezeichnungT() { return L"GGP_BEZEICHNUNGT"; }
  static V_LStringW GetColNameAktiv() { return L"GGP_AKTIV"; }
  static V_LStringW GetColNameIDProduktgruppe() { return L"GGP_IDPRODUKTGRUPPE"; }
  static V_LStringW GetColNameProduktAufbauArt() { return L"GGP_PRODUKTAUFBAUART"; }
  static V_LStringW GetColNameIDDruckTextAufbau() { return L"GGP_IDDRUCKTEXTAUFBAU"; }
  static V_LStringW GetColNameIDAbstandshalter() { return L"GGP_IDABSTANDSHALTER"; }
  static V_LStringW GetColNameIDSekundaerDichtung() { return L"GGP_IDSEKUNDAERDICHTUNG"; }
  static V_LStringW GetColNameIDStufenVerbund() { return L"GGP_IDSTUFENVERBUND"; }
  static V_LStringW GetColNameIDRandeinfaerbung() { return L"GGP_IDRANDEINFAERBUNG"; }
  static V_LStringW GetColNameIDKantenbearbeitung() { return L"GGP_IDKANTENBEARBEITUNG"; }
  static V_LStringW GetColNameIDRabattgruppe() { return L"GGP_IDRABATTGRUPPE"; }
  static V_LStringW GetColNameBestellcode() { return L"GGP_BESTELLCODE"; }
  static V_LStringW GetColNameLieferZeit() { return L"GGP_LIEFERZEIT"; }
  static V_LStringW GetColNameIDFolgeProdukt() { return L"GGP_IDFOLGEPRODUKT"; }
  static V_LStringW GetColNamePreisAufAnfrage() { return L"GGP_ISTPREISAUFANFRAGE"; }
  static V_LStringW GetColNamePruefDokument() { return L"GGP_PRUEFDOKUMENT"; }
  static V_LStringW GetColNameBearbeitungGesperrt() { return L"GGP_ISTBEARBEITUNGGESPERRT"; }
  static V_LStringW GetColNameBModusGlas() { return L"GGP_BMODUSGLAS"; }
  static V_LStringW GetColNameBModusGlasLeiste() { return L"GGP_BMODUSGLASLEISTE"; }
  static V_LStringW GetColNameBModusGlasDichtung() { return L"GGP_BMODUSGLASDICHTUNG"; }
  static V_LStringW GetColNameGesamtDicke() { return L"GGP_GESAMTDICKE"; }
  static V_LStringW GetColNameProduktAufbau() { return L"GGP_PRODUKTAUFBAU"; }
  static V_LStringW GetColNameSortierKennung() { return L"GGP_SORTKENNUNG"; }
  static V_LStringW GetColNameIDPreisgruppe() { return L"GGP_IDPREISGRUPPE"; }
  static V_LStringW GetColName_Scheibe1_ID() { return L"GGP_SCHEIBE1_ID"; }
  static V_LStringW GetColName_Scheibe1_Dicke() { return L"GGP_SCHEIBE1_DICKE"; }
  static V_LStringW GetColName_Scheibe1_Gedreht() { return L"GGP_SCHEIBE1_GEDREHT"; }
  static V_LStringW GetColName_SZR1_ID() { return L"GGP_SZR1_ID"; }
  static V_LStringW GetColName_SZR1_Dicke() { return L"GGP_SZR1_DICKE"; }
  static V_LStringW GetColName_Scheibe2_ID() { return L"GGP_SCHEIBE2_ID"; }
  static V_LStringW GetColName_Scheibe2_Dicke() { return L"GGP_SCHEIBE2_DICKE"; }
  static V_LStringW GetColName_Scheibe2_Gedreht() { return L"GGP_SCHEIBE2_GEDREHT"; }
  static V_LStringW GetColName_SZR2_ID() { return L"GGP_SZR2_ID"; }
  static V_LStringW GetColName_SZR2_Dicke() { return L"GGP_SZR2_DICKE"; }
  static V_LStringW GetColName_Scheibe3_ID() { return L"GGP_SCHEIBE3_ID"; }
  static V_LStringW GetColName_Scheibe3_Dicke() { return L"GGP_SCHEIBE3_DICKE"; }
  static V_LStringW GetColName_Scheibe3_Gedreht() { return L"GGP_SCHEIBE3_GEDREHT"; }
  static V_LStringW GetColName_SZR3_ID() { return L"GGP_SZR3_ID"; }
  static V_LStringW GetColName_SZR3_Dicke() { return L"GGP_SZR3_DICKE"; }
  static V_LStringW GetColName_Scheibe4_ID() { return L"GGP_SCHEIBE4_ID"; }
  static V_LStringW GetColName_Scheibe4_Dicke() { return L"GGP_SCHEIBE4_DICKE"; }
  static V_LStringW GetColName_Scheibe4_Gedreht() { return L"GGP_SCHEIBE4_GEDREHT"; }
  static V_LStringW GetColNameIDGrundPreisErmittlung() { return L"GGP_IDGRUNDPREISERMITTLUNG"; }
  static V_LStringW GetColNameIDGrundPreisErmittlung_AM() { return L"GGP_IDGRUNDPREISERMITTLUNG_AM"; }
  static V_LStringW GetColNameIDProduktVorlage() { return L"GGP_IDPRODUKTVORLAGE"; }
  static V_LStringW GetColNameSandwichAuswertungsArt() { return L"GGP_SANDWICH_AUSWERTUNGSART"; }
  static V_LStringW GetColNameArchiv() { return L"GGP_BLOB"; }
  // Columns of older versions of the table only (the upgrade names them).
  static V_LStringW GetColName_Scheibe1_ClassName() { return L"GGP_SCHEIBE1_CLASSNAME"; }
  static V_LStringW GetColName_Scheibe2_ClassName() { return L"GGP_SCHEIBE2_CLASSNAME"; }
  static V_LStringW GetColName_Scheibe3_ClassName() { return L"GGP_SCHEIBE3_CLASSNAME"; }
  static V_LStringW GetColName_Scheibe4_ClassName() { return L"GGP_SCHEIBE4_CLASSNAME"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasProdukt> MakeDataObject() const;
};

extern template class ORVAN_API V_GlasBoListe<V_GlasBO_GlasProdukt>;

class ORVAN_API V_GlasBO_GlasProduktListe final : public V_GlasBoListe<V_GlasBO_GlasProdukt> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_GlasProduktListe() override;
};
