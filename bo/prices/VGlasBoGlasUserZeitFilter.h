// V_GlasBO_GlasUserZeitFilter: one working-time filter of the user, one row of GLAS_USERZEITFILTER
// (table version 3; no supplier column, so the lists are read without one). A filter names a
// working-time table (GZF_ZEITTABELLE) and says for which glass units it applies: a filter kind, four
// kinds (filling, material, window shape, mounting), a range of filter values and two flags.
//
// The names may be null; the note GZF_HINWEIS may not, so a filter stored without one is refused by
// the database. The stored kinds are kept as read; the data object gets them clamped to their ranges
// (V_GlasUserZeitFilter's kinds). A lower filter value above the upper one is kept and passed on.
// "archiv" is written also in a shortened export.
#pragma once

#include <memory>

#include "bo/core/VGlasBoDescription.h"
#include "bo/core/VGlasBoListe.h"
#include "bo/core/VGlasBoStorable.h"
#include "panecore/VGlasUserZeitFilter.h"

struct V_GlasBO_GlasUserZeitFilterRow {
  X_String kurzBez;        // GZF_KURZBEZ
  X_String langBez;        // GZF_LANGBEZ
  X_String bezeichnungT;   // GZF_BEZEICHNUNGT
  X_Int32 zeitFilter;      // GZF_ZEITFILTER, 1 to 6
  X_Int32 fuellungsTyp;    // GZF_FUELLUNGSTYP, 1 to 3
  X_Int32 materialArt;     // GZF_MATERIALART, 1 to 5
  X_Int32 fensterForm;     // GZF_FENSTERFORM, 1 to 4
  X_Int32 montageArt;      // GZF_MONTAGEART, 1 to 5
  X_Double filterWertVon;  // GZF_FILTERWERTVON
  X_Double filterWertBis;  // GZF_FILTERWERTBIS
  X_Id zeitTabelle;        // GZF_ZEITTABELLE, the kid of a working-time table
  X_Int32 fib;             // GZF_FIB, 0 no, else yes
  X_Int32 stufenglas;      // GZF_STUFENGLAS, 0 no, else yes
  X_String hinweis;        // GZF_HINWEIS, not null
  X_Blob archiv;           // GZF_BLOB
};

class V_GlasBO_GlasUserZeitFilterListe;

class V_GlasBO_GlasUserZeitFilter final
    : public V_GlasBoStorable<V_GlasBO_GlasUserZeitFilter, V_GlasBO_GlasUserZeitFilterRow, V_GlasUserZeitFilter> {
 public:
  using Liste = V_GlasBO_GlasUserZeitFilterListe;
  using V_GlasBoStorable::V_GlasBoStorable;
  ~V_GlasBO_GlasUserZeitFilter() override;

  static const V_GlasBoDescription<V_GlasBO_GlasUserZeitFilterRow>& Description();

  // The stored filling kind, as the upgrade step that fills it reads and sets it.
  const X_Int32& GetFuellungsTyp() const { return m_row.fuellungsTyp; }
  void SetFuellungsTyp(const X_Int32& kind) { m_row.fuellungsTyp = kind; }

  static V_LStringW GetColNameKurzBez() { return L"GZF_KURZBEZ"; }
  static V_LStringW GetColNameZeitFilter() { return L"GZF_ZEITFILTER"; }

 private:
  friend V_GlasBoStorable;
  std::unique_ptr<V_GlasUserZeitFilter> MakeDataObject() const;
};

class V_GlasBO_GlasUserZeitFilterListe final : public V_GlasBoListe<V_GlasBO_GlasUserZeitFilter> {
 public:
  using V_GlasBoListe::V_GlasBoListe;
  ~V_GlasBO_GlasUserZeitFilterListe() override;
};
