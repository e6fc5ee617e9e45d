// The golden shapes of the mapping classes and their overviews (BoGoldenMappings.h) bound to the
// classes for the typed suite: each shape as written there, with the column-name statics the class
// documentation names, and the overviews marked as views.
#pragma once

#include "BoGoldenMappings.h"
#include "bo/mapping/VGlasBoMappingAbstandhalter.h"
#include "bo/mapping/VGlasBoMappingProfilFarbe.h"
#include "bo/mapping/VGlasBoMappingSonderglas.h"
#include "bo/mapping/VGlasBoMappingSonderglasUebersicht.h"
#include "bo/mapping/VGlasBoMappingSprosse.h"
#include "bo/mapping/VGlasBoMappingStandardglas.h"
#include "bo/mapping/VGlasBoMappingStandardglasUebersicht.h"

// Binds the expected shapes of the five mappings and the two overviews to their business-object
// classes, so that a typed test can ask for GoldenOf<BO>() and needs to know nothing else about
// the class. Each specialization hands its shape to BoundGolden together with pairs of a
// column-name accessor and the column it must answer, and a mark that tells a table from a view.
// BoundGolden returns a filled copy, which the specialization keeps in a local static, so every
// later call gets the same object by reference. The accessors are taken by address, so a class
// that lacks one fails at compile time.
inline Golden BoundGolden(const Golden& shape, std::vector<GoldenColName> colNames, bool isView) {
  // Works on a copy: the shape is a static shared with GoldenMappingShapes, and its own
  // column-name list has to stay empty.
  Golden g = shape;
  // The list was passed by value and is not used again here, so it can be moved instead of copied.
  // It replaces what the shape held, it does not append.
  g.colNames = std::move(colNames);
  g.isView = isView;
  return g;
}

// A full specialization is not implicitly inline. Without the keyword, two test sources that
// include this header would both define the function and the link would fail. It must also be
// declared before the first use of GoldenOf for this class in a source.
template <>
inline const Golden& GoldenOf<V_GlasBO_MappingAbstandhalter>() {
  using BO = V_GlasBO_MappingAbstandhalter;
  // Built on the first call, so it does not depend on the order in which statics of different
  // sources are initialized. The first three pairs are the storable columns, the last is the
  // column the shape marks.
  static const Golden g = BoundGolden(GoldenMappingAbstandhalter(),
                                      {{&BO::GetColNameID, L"MAH_ID"},
                                       {&BO::GetColNameModDate, L"MAH_MODDATE"},
                                       {&BO::GetColNameModUser, L"MAH_MODUSER"},
                                       {&BO::GetColNameRandverbundprofil, L"MAH_RANDVERBUNDPROFIL"}},
                                      false);
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_MappingProfilFarbe>() {
  using BO = V_GlasBO_MappingProfilFarbe;
  // The colour reference columns, such as MPF_PROFILFARBE_INNEN, are in the shape but have no pair
  // here, so the accessor check covers four of the ten columns.
  static const Golden g = BoundGolden(GoldenMappingProfilFarbe(),
                                      {{&BO::GetColNameID, L"MPF_ID"},
                                       {&BO::GetColNameModDate, L"MPF_MODDATE"},
                                       {&BO::GetColNameModUser, L"MPF_MODUSER"},
                                       {&BO::GetColNameRandprofilfarbe, L"MPF_RANDPROFILFARBE"}},
                                      false);
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_MappingSprosse>() {
  using BO = V_GlasBO_MappingSprosse;
  // The last two accessors belong to this class although the names they answer start with MPF_.
  // That matches the columns of the shape; an expectation rewritten to MSP_ would name columns the
  // table does not have.
  static const Golden g = BoundGolden(GoldenMappingSprosse(),
                                      {{&BO::GetColNameID, L"MSP_ID"},
                                       {&BO::GetColNameModDate, L"MSP_MODDATE"},
                                       {&BO::GetColNameModUser, L"MSP_MODUSER"},
                                       {&BO::GetColNameSprossennummer, L"MSP_SPROSSENNUMMER"},
                                       {&BO::GetColNameSprossenFarbeInnen, L"MPF_SPROSSENFARBE_INNEN"},
                                       {&BO::GetColNameSprossenFarbeAussen, L"MPF_SPROSSENFARBE_AUSSEN"}},
                                      false);
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_MappingSonderglas>() {
  using BO = V_GlasBO_MappingSonderglas;
  // Two business columns are paired here, the price list and the glass code, and these are also
  // the two that carry an index in the shape.
  static const Golden g = BoundGolden(GoldenMappingSonderglas(),
                                      {{&BO::GetColNameID, L"MSO_ID"},
                                       {&BO::GetColNameModDate, L"MSO_MODDATE"},
                                       {&BO::GetColNameModUser, L"MSO_MODUSER"},
                                       {&BO::GetColNameGlaspreisliste, L"MSO_GLASPREISLISTE"},
                                       {&BO::GetColNameSonderglas, L"MSO_SONDERGLAS"}},
                                      false);
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_MappingStandardglas>() {
  using BO = V_GlasBO_MappingStandardglas;
  static const Golden g = BoundGolden(GoldenMappingStandardglas(),
                                      {{&BO::GetColNameID, L"MST_ID"},
                                       {&BO::GetColNameModDate, L"MST_MODDATE"},
                                       {&BO::GetColNameModUser, L"MST_MODUSER"},
                                       {&BO::GetColNameGlaspreisliste, L"MST_GLASPREISLISTE"},
                                       {&BO::GetColNameStandardglas, L"MST_STANDARDGLAS"}},
                                      false);
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_MappingSonderglasUebersicht>() {
  using BO = V_GlasBO_MappingSonderglasUebersicht;
  // Here the pairs cover all 13 columns, in the order of the shape. GetColNameID answers
  // MAPPINGGLAS and not MSO_ID, because the view renames the mapping's id; the other mapping
  // columns keep their table names.
  static const Golden g = BoundGolden(GoldenMappingSonderglasUebersicht(),
                                      {{&BO::GetColNameID, L"MAPPINGGLAS"},
                                       {&BO::GetColNameModDate, L"MSO_MODDATE"},
                                       {&BO::GetColNameModUser, L"MSO_MODUSER"},
                                       {&BO::GetColNameGlaspreisliste, L"MSO_GLASPREISLISTE"},
                                       {&BO::GetColNameSonderglas, L"MSO_SONDERGLAS"},
                                       {&BO::GetColNameSonderglasBez, L"MSO_SONDERGLASBEZ"},
                                       {&BO::GetColNameLieferantKurzBez, L"GLI_KURZBEZ"},
                                       {&BO::GetColNameGlasKurzBez, L"GGL_KURZBEZ"},
                                       {&BO::GetColNameGlasLangBez, L"GGL_LANGBEZ"},
                                       {&BO::GetColNameIdGlas, L"MSO_GLAS"},
                                       {&BO::GetColNameGlasDicke, L"MSO_GLASDICKE"},
                                       {&BO::GetColNameBemerkung, L"MSO_BEMERKUNG"},
                                       {&BO::GetColNameStdVerwendung, L"MSO_STDVERWENDUNG"}},
                                      true);
  return g;
}

template <>
inline const Golden& GoldenOf<V_GlasBO_MappingStandardglasUebersicht>() {
  using BO = V_GlasBO_MappingStandardglasUebersicht;
  // All 12 columns are paired. The supplier and product names come from joined tables and keep the
  // prefixes GLI_ and GGP_, so the accessors cannot be checked by one common prefix.
  static const Golden g = BoundGolden(GoldenMappingStandardglasUebersicht(),
                                      {{&BO::GetColNameID, L"MAPPINGGLAS"},
                                       {&BO::GetColNameModDate, L"MST_MODDATE"},
                                       {&BO::GetColNameModUser, L"MST_MODUSER"},
                                       {&BO::GetColNameGlaspreisliste, L"MST_GLASPREISLISTE"},
                                       {&BO::GetColNameStandardglas, L"MST_STANDARDGLAS"},
                                       {&BO::GetColNameStandardglasBez, L"MST_STANDARDGLASBEZ"},
                                       {&BO::GetColNameLieferantKurzBez, L"GLI_KURZBEZ"},
                                       {&BO::GetColNameProduktKurzBez, L"GGP_KURZBEZ"},
                                       {&BO::GetColNameProduktLangBez, L"GGP_LANGBEZ"},
                                       {&BO::GetColNameIdGlasprodukt, L"MST_GLASPRODUKT"},
                                       {&BO::GetColNameGlasproduktChanged, L"MST_GLASPRODUKT_CHANGED"},
                                       {&BO::GetColNameBemerkung, L"MST_BEMERKUNG"}},
                                      true);
  return g;
}
