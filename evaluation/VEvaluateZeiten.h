// V_EvaluateZeiten: the working times of the insulating-glass unit of the current evaluation
// (service 29, after a successful material price). It picks the user's time filters that fit the
// unit, and for every entry of the time tables they name computes the entry's quantity from its
// quantity formula over the unit's measures (fnd/IFormularInterpreter.h) and answers the entry's
// time times that quantity with its workplace number.
//
// Reply: the sequence "zeitenliste" of items "glaszeit" (Double "zeit", Int32 "platz"), in the order
// of the selected tables and, within a table, of its entries. A table named twice gives its entries
// twice; an invalid id, an unknown table or one without entries gives nothing.
//
// A filter fits when, in this order: filling type 1 (any), 2 and the product is not a sandwich, or
// 3 and it is; material kind, mounting kind and window shape 1 or the unit's; FIB and stepped-glass
// flags false or the unit's; and, by filter kind, lower < v <= upper for v = the area in m² (2), the
// energy and toll quantity (3), the larger (4) or the smaller (5) dimension. Kinds 1 and 6 have no
// measure and fit without the range test.
//
// The formula's variables: G01 = 1.0, G02 = the edge-length quantity, G03 = the area in m² (the
// dimensions are in mm). A result within 1e-13 of zero counts as 0.
#pragma once

#include "fnd/IObject.h"
#include "fnd/VError.h"
#include "fnd/VErrorLog.h"
#include "fnd/VExchange.h"
#include "fnd/VKidArray.h"
#include "fnd/VLStringW.h"

class V_GlasDataSupplier;
class V_GlasUserZeitFilter;

// What the working times read of the unit: the evaluation input's measures and kinds and whether
// the product is a sandwich product.
struct V_EvaluateZeitenEinheit {
  double masse1 = 0.0;  // first dimension, mm
  double masse2 = 0.0;  // second dimension, mm
  double kantenlaenge = 0.0;
  double energieMautMenge = 0.0;
  int materialArt = 1;
  int montageArt = 1;
  int fensterForm = 1;
  bool fib = false;
  bool stufenglas = false;
  bool sandwich = false;
};

class V_EvaluateZeiten : public IObject {
 public:
  explicit V_EvaluateZeiten(V_GlasDataSupplier* dataSupplier) : m_dataSupplier(dataSupplier) {}
  ~V_EvaluateZeiten() override;
  V_EvaluateZeiten(const V_EvaluateZeiten&) = delete;
  V_EvaluateZeiten& operator=(const V_EvaluateZeiten&) = delete;
  V_LStringW ClassName() const override { return L"V_EvaluateZeiten"; }

  // The whole evaluation for the unit: true with "zeitenliste" added to reply; false with the
  // collected error handed to log and no "zeitenliste".
  bool Evaluate(const V_EvaluateZeitenEinheit& einheit, V_ExchangeItemClass* reply, V_ErrorLog* log);
  // Fills the time list from the tables in order; false when a formula fails.
  bool ZeitenErmitteln(const V_EvaluateZeitenEinheit& einheit, const V_Kid_Array& tabellen);
  // One quantity formula over the unit's measures; false (and the messages in the error) when the
  // interpreter refuses it.
  bool MengenformelAuswerten(const V_EvaluateZeitenEinheit& einheit, const V_LStringW& formel, double& menge);
  // Whether a filter fits the unit.
  static bool FilterPasst(const V_GlasUserZeitFilter& filter, const V_EvaluateZeitenEinheit& einheit);

  // The working times of the unit held by the construction data (the input's measures and kinds,
  // the sandwich flag), for service 29 after its material price.
  bool Evaluate(V_ExchangeItemClass* reply, V_ErrorLog& log);
  static V_EvaluateZeitenEinheit EinheitDerKonstruktion();

  const V_Error& GetError() const { return m_error; }

 private:
  V_Error m_error;
  V_ExchangeItemSequence* m_zeitenListe = nullptr;  // owned while it is built
  V_GlasDataSupplier* m_dataSupplier;               // not owned
};
