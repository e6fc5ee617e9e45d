// Items of the supplier settings, price and discount groups, base-price determination, working-time
// table and filter, special permission and system setting that service 23 stores: every not-null
// column given, names made from `name`.
#pragma once

#include <string>

#include "fnd/VCurrency.h"
#include "fnd/VExchange.h"
#include "fnd/XValues.h"

namespace bo_test {

// The item of that class number, or null for a number of another class.
inline V_ExchangeItemClass* PriceBo(int classNr, const V_ID& supplier, const std::wstring& name) {
  // The item is handed out as a raw pointer that the caller owns until it passes it on, for
  // example to Request::Item. It carries no kid, because BoServices::Insert adds one itself.
  auto* bo = new V_ExchangeItemClass(L"bo");
  // For the name "A" this gives kurzbez "A" and langbez "Lang A". Classes 12, 32 and 34 don't call
  // it.
  auto names = [&] {
    bo->AddValue(L"kurzbez", X_String(V_LStringW(name)));
    bo->AddValue(L"langbez", X_String(V_LStringW(L"Lang " + name)));
  };
  switch (classNr) {
    // These three classes share supplier and names; the checks below add what each needs beyond
    // that, so class 5 gets a rabattsatz but no preis.
    case 5:
    case 6:
    case 11:
      bo->AddValue(L"id_lieferant", X_Id(supplier));
      names();
      if (classNr == 5) bo->AddValue(L"rabattsatz", X_Double(3.5));
      if (classNr == 6) bo->AddValue(L"preis", X_Currency(V_Currency::FromUnits(125000)));
      if (classNr == 11) {
        bo->AddValue(L"aktiv", X_Bool(true));
        bo->AddValue(L"rastersprung", X_Int32(10));
        bo->AddValue(L"groessenzuschlag_berechnung", X_Int32(1));
      }
      return bo;
    case 12:
      bo->AddValue(L"id_lieferant", X_Id(supplier));
      bo->AddValue(L"preiszuschlag_maut", X_Currency(V_Currency::FromUnits(0)));
      bo->AddValue(L"preiszuschlag_energie", X_Currency(V_Currency::FromUnits(0)));
      for (const wchar_t* flag : {L"aauswertung_glas", L"aauswertung_abstandshalter", L"aauswertung_sekundaerdichtung",
                                  L"aauswertung_gasfuellung", L"sprossen_mit_glasrabatt", L"mindestmass_je_sprosse",
                                  L"sprossenmass_runden"}) {
        bo->AddValue(flag, X_Bool(false));
      }
      bo->AddValue(L"sprossen_auswertart", X_Int32(1));
      bo->AddValue(L"sprossen_kalkbasis", X_Int32(2));
      bo->AddValue(L"trennzeichen", X_String(L"; "));
      return bo;
    // The supplier isn't used from here on: classes 23, 25, 32 and 34 have no id_lieferant.
    case 23:
      names();
      return bo;
    case 25:
      names();
      for (const wchar_t* kind : {L"zeitfilter", L"fuellungstyp", L"materialart", L"fensterform", L"montageart"}) {
        bo->AddValue(kind, X_Int32(1));
      }
      bo->AddValue(L"filterwertvon", X_Double(0.0));
      bo->AddValue(L"filterwertbis", X_Double(100.0));
      // A fixed id, not that of a class 23 item built here, whose kid is only given on insert.
      bo->AddValue(L"zeittabelle", X_Id(V_ID(2301)));
      bo->AddValue(L"fib", X_Bool(false));
      bo->AddValue(L"stufenglas", X_Bool(false));
      bo->AddValue(L"hinweis", X_String(V_LStringW(L"Hinweis " + name)));
      return bo;
    // Neither supplier nor name enters this item, so each call gives equal content.
    case 32:
      bo->AddValue(L"id_sondererlaubnis", X_Id(V_ID(77)));
      return bo;
    case 34:
      bo->AddValue(L"classname", X_String(L"V_GlasSystemDaten"));
      // Here the name becomes the key, so different names give different settings of the same
      // classname.
      bo->AddValue(L"key", X_String(V_LStringW(name)));
      return bo;
    default:
      // The item was allocated before the switch, so it must be freed here; class 7, for instance,
      // ends up here and yields null.
      delete bo;
      return nullptr;
  }
}

}  // namespace bo_test
