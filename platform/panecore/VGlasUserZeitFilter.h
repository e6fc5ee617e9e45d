// V_GlasUserZeitFilter: a user-defined working-time filter (the data object of
// V_GlasBO_GlasUserZeitFilter): it names one working-time table by kid and says for which glass units
// that table applies: kid, short, long and text name, the filter kind, four kind values (filling
// type, material kind, window shape, mounting kind), the range of filter values, the FIB and stepped-
// glass flags, a note and the archived further data.
//
// Every value handed to a setter is kept as given (the lower filter value may lie above the upper
// one); the business object maps each stored kind with its range below (any value outside it gives
// 1) before it sets it. Defaults: the kid given to the constructor, empty texts, every kind 1, filter
// values 0.0, no table (an invalid kid), flags false.
//
// Archive (column GZF_BLOB): the opaque form of V_GlasArchive, tag "GUZF", version 1. Layout and
// limits: platform/panecore/README.md.
#pragma once

#include "fnd/VArchive.h"
#include "panecore/VGlasArchivInhalt.h"
#include "panecore/VGlasBenanntesObjekt.h"
#include "panecore/VGlasWerteBereich.h"

class PANECORE_API V_GlasUserZeitFilter : public V_GlasBenanntesObjekt {
 public:
  static constexpr V_GlasArchiveFormat kArchiveFormat{L"V_GlasUserZeitFilter", MakeGlasArchiveTag('G', 'U', 'Z', 'F'),
                                                      1};
  static constexpr V_GlasWerteBereich kZeitFilter{1, 6, 1};
  static constexpr V_GlasWerteBereich kFuellungsTyp{1, 3, 1};
  static constexpr V_GlasWerteBereich kMaterialArt{1, 5, 1};
  static constexpr V_GlasWerteBereich kFensterForm{1, 4, 1};
  static constexpr V_GlasWerteBereich kMontageArt{1, 5, 1};

  explicit V_GlasUserZeitFilter(V_ID kid = V_ID()) : V_GlasBenanntesObjekt(kid) {}
  V_GlasUserZeitFilter(const V_GlasUserZeitFilter&) = default;
  V_GlasUserZeitFilter& operator=(const V_GlasUserZeitFilter&) = default;
  ~V_GlasUserZeitFilter() override;

  V_LStringW ClassName() const override { return L"V_GlasUserZeitFilter"; }
  V_GlasUserZeitFilter* CreateCopy() const override { return new V_GlasUserZeitFilter(*this); }

  int GetZeitFilter() const { return m_zeitFilter; }
  void SetZeitFilter(int kind) { m_zeitFilter = kind; }
  int GetFuellungsTyp() const { return m_fuellungsTyp; }
  void SetFuellungsTyp(int type) { m_fuellungsTyp = type; }
  int GetMaterialArt() const { return m_materialArt; }
  void SetMaterialArt(int kind) { m_materialArt = kind; }
  int GetFensterForm() const { return m_fensterForm; }
  void SetFensterForm(int shape) { m_fensterForm = shape; }
  int GetMontageArt() const { return m_montageArt; }
  void SetMontageArt(int kind) { m_montageArt = kind; }
  double GetFilterWertVon() const { return m_filterWertVon; }
  void SetFilterWertVon(double value) { m_filterWertVon = value; }
  double GetFilterWertBis() const { return m_filterWertBis; }
  void SetFilterWertBis(double value) { m_filterWertBis = value; }
  // The kid of the working-time table the filter names; nothing here checks that it exists.
  const V_ID& GetZeitTabelle() const { return m_zeitTabelle; }
  void SetZeitTabelle(const V_ID& kid) { m_zeitTabelle = kid; }
  bool IsFIB() const { return m_fib; }
  void SetFIB(bool on) { m_fib = on; }
  bool IsStufenglas() const { return m_stufenglas; }
  void SetStufenglas(bool on) { m_stufenglas = on; }
  const V_LStringW& GetHinweis() const { return m_hinweis; }
  void SetHinweis(const V_LStringW& text) { m_hinweis = text; }

  bool SetDataFromArchive(const V_ArchiveRef& archive) { return m_archiv.Load(archive); }
  void StoreToArchive(V_Archive& archive) const { m_archiv.Store(archive); }
  V_GlasArchivInhalt& GetArchivInhalt() { return m_archiv; }
  const V_GlasArchivInhalt& GetArchivInhalt() const { return m_archiv; }

  bool Equals(const V_GlasUserZeitFilter& other) const;

 private:
  int m_zeitFilter = 1;
  int m_fuellungsTyp = 1;
  int m_materialArt = 1;
  int m_fensterForm = 1;
  int m_montageArt = 1;
  double m_filterWertVon = 0.0;
  double m_filterWertBis = 0.0;
  V_ID m_zeitTabelle;
  bool m_fib = false;
  bool m_stufenglas = false;
  V_LStringW m_hinweis;
  V_GlasArchivInhalt m_archiv{kArchiveFormat};
};
