// V_GlasBO_LieferantenEinstellungen: the settings a supplier's prices and evaluations are computed
// with, one row of GLAS_LIEFERANTENEINSTELLUNGEN per supplier; the user's own settings live in the row
// of the fixed kid V_GlasLieferantenEinstellungen::GetGlasLEAnwenderKid. There is no short name
// (SetKurzBez sets nothing); the sort context rides on GLE_IDLIEFERANT (sort number 3).
//
// The separator marker: a separator that ends in a blank is held and stored with "#" appended, so
// that the blank survives the database. It is marked when an item is read and taken off when an item
// is written and for the data object; rows carry the marked text both ways. A separator the host
// sends may have at most five characters (GLE_TRENNZEICHEN is six wide, room for the marker): a
// longer one makes the item unreadable, reported, and nothing changes.
//
// "archiv" is written also in a shortened export. The data object gets the kinds clamped to their
// ranges (V_GlasLieferantenEinstellungen's Clamp... operations), the other values as stored.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasLieferantenEinstellungen.h"

// The fields in column order (the exchange order differs, see the keys).
struct V_GlasBO_LieferantenEinstellungenRow {
  X_Id idLieferant;                     // GLE_IDLIEFERANT
  X_Currency preisZuschlagMaut;         // GLE_PREISZUSCHLAG_MAUT
  X_Currency preisZuschlagEnergie;      // GLE_PREISZUSCHLAG_ENERGIE
  X_Int32 aAuswertungGlas;              // GLE_AAUSWERTUNG_GLAS, 0 no, else yes (so the flags below)
  X_Int32 aAuswertungAbstandshalter;    // GLE_AAUSWERTUNG_ABSTANDSHALTER
  X_Int32 aAuswertungSekundaerDichtung; // GLE_AAUSWERTUNG_SEKUNDAERDICHTUNG
  X_Int32 aAuswertungGasFuellung;       // GLE_AAUSWERTUNG_GASFUELLUNG
  X_Int32 sprossenMitGlasRabatt;        // GLE_SPROSSENMITGLASRABATT
  X_Int32 mindestmassJeSprosse;         // GLE_MINDESTMASSJESPROSSE
  X_Int32 sprossenmassRunden;           // GLE_SPROSSENMASSRUNDEN
  X_Int32 komponentenZuschlagArt;       // GLE_KOMPONENTENZUSCHLAGART
  X_Int32 sandwichZuschlagArt;          // GLE_SANDWICHZUSCHLAGART
  X_Int32 sprossenAuswertArt;           // GLE_SPROSSENAUSWERTART
  X_Int32 sprossenKalkBasis;            // GLE_SPROSSENKALKBASIS
  X_Int32 abstandshalterAuswertung;     // GLE_ABSTANDSHALTERAUSWERTUNG, 0 no, else yes
  X_Int32 rastersprung;                 // GLE_RASTERSPRUNG
  X_String trennzeichen;                // GLE_TRENNZEICHEN, with its marker
  X_Blob archiv;                        // GLE_BLOB
};

class V_GlasBO_LieferantenEinstellungenListe;

class V_GlasBO_LieferantenEinstellungen final
    : public V_GlasBoStorable<V_GlasBO_LieferantenEinstellungen, V_GlasBO_LieferantenEinstellungenRow,
                              V_GlasLieferantenEinstellungen> {
 public:
  using Liste = V_GlasBO_LieferantenEinstellungenListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_LieferantenEinstellungen() override;

  static const V_GlasBoDescription<V_GlasBO_LieferantenEinstellungenRow>& Description();

  // Marks the held separator when it ends in a blank (null and empty stay as they are).
  void AppendTrennzeichenMarker() { V_GlasLieferantenEinstellungen::AppendTrennzeichenMarker(m_row.trennzeichen); }
  // The held separator without its marker (null for null).
  X_String DecodeTrennzeichen() const { return V_GlasLieferantenEinstellungen::DecodeTrennzeichen(m_row.trennzeichen); }
  // The separator as held and stored, marker included.
  const X_String& GetTrennzeichen() const { return m_row.trennzeichen; }

  static V_LStringW GetColNameIDLieferant() { return L"GLE_IDLIEFERANT"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasLieferantenEinstellungen> MakeDataObject() const;
};

class V_GlasBO_LieferantenEinstellungenListe final : public V_GlasBoListe<V_GlasBO_LieferantenEinstellungen> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_LieferantenEinstellungenListe() override;
};
