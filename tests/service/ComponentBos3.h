// Items of the stepped-glass compound (17), laminate interlayer (4), colour base (3), component base
// (8), edge work (15) and edge colouring (16) that the services store: every column that takes no
// null carried.
#pragma once

#include "fnd/VExchange.h"
#include "fnd/VId.h"
#include "fnd/XValues.h"

namespace bo_test {

// An item of the class number with that short name (of the supplier, where the class has one);
// null for another class number.
inline V_ExchangeItemClass* ComponentBo3(int classNr, const V_ID& supplier, const wchar_t* kurzBez) {
  const bool klassenBasis = classNr == 3 || classNr == 8;
  if (!klassenBasis && classNr != 4 && classNr != 15 && classNr != 16 && classNr != 17) return nullptr;
  auto* bo = new V_ExchangeItemClass(L"bo");
  if (klassenBasis) {
    bo->AddValue(L"classname", X_String(classNr == 3 ? L"V_GlasProfilFarbe" : L"V_GlasSprossenBasis"));
    bo->AddValue(L"key", X_String(V_LStringW(L"K") + kurzBez));
    bo->AddValue(L"system", X_Bool(false));
  } else {
    bo->AddValue(L"id_lieferant", X_Id(supplier));
  }
  bo->AddValue(L"kurzbez", X_String(V_LStringW(kurzBez)));
  bo->AddValue(L"langbez", X_String(V_LStringW(L"Komponente ") + kurzBez));
  bo->AddValue(L"aktiv", X_Bool(true));
  if (classNr == 4) bo->AddValue(L"dicke", X_Double(0.38));
  if (classNr == 15 || classNr == 16) bo->AddValue(L"bestellcode", X_String(L"B-1"));
  if (classNr == 16) bo->AddValue(L"zugabemass", X_Double(2.5));
  return bo;
}

}  // namespace bo_test
