// Service 41: the model surcharges of the supplier "likey" from its supplier settings, all of them or,
// for "param1" "single" (any case), those of the form "form". Both form numbers are capped at 990
// before they are compared, so every form from 990 upward matches every other. A missing "param1"
// stays in the caller's error and every surcharge is listed.
#include <algorithm>
#include <memory>

#include "controller/VGlasProduktDataControler.h"
#include "panecore/VGlasLieferant.h"
#include "panecore/VGlasLieferantenEinstellungen.h"
#include "service/base/VXValueReaders.h"
#include "supply/VGlasDataSupplier.h"

namespace {

constexpr int kFormKappung = 990;

}  // namespace

bool V_GlasProduktDataControler::GetModellZuschlagListe(V_ExchangeItemClass* input, V_ExchangeItemClass* reply,
                                                        V_Error& error, IWorkSpace** /*workspace*/) {
  const auto ende = [&]() {
    WriteErrorLog(reply, error, false);
    return false;
  };
  V_LStringW likey;
  if (!GetStringXValue(input, L"likey", likey, error, true)) return ende();
  const V_GlasLieferant* lieferant = m_supplier != nullptr ? m_supplier->GetLieferantByKurzBez(likey, false) : nullptr;
  if (lieferant == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_LIEFERANT_NOT_FOUND", likey);
    return ende();
  }
  const V_GlasLieferantenEinstellungen* einstellungen =
      m_supplier->GetLieferantenEinstellungenByLieferant(lieferant->GetKid(), V_LStringW(), false);
  if (einstellungen == nullptr) {
    error.AddTailErrKey(L"GLAS_ERR_LIEFERANT_EINST_NOT_FOUND", likey);
    return ende();
  }
  V_LStringW param1;
  const bool single = GetStringXValue(input, L"param1", param1, error, true) && param1.CompareNoCase(L"single") == 0;
  int form = 0;
  if (single) {
    if (!GetInt32XValue(input, L"form", form, error, true)) return ende();
    form = std::min(form, kFormKappung);
  }
  // The settings always hold a surcharge list (perhaps an empty one), so the list is never missing.
  auto sequence = std::make_unique<V_ExchangeItemSequence>(L"modellzuschlagliste");
  const V_GlasModellZuschlagListe& liste = einstellungen->GetModellZuschlagListe();
  for (int i = 0; i < liste.GetCount(); ++i) {
    const V_GlasModellZuschlag* zuschlag = liste.GetElementByIdx(i);
    if (zuschlag == nullptr) continue;
    if (single && std::min(zuschlag->GetForm(), kFormKappung) != form) continue;
    if (!WriteModellZuschlag(sequence.get(), zuschlag, error)) return ende();
  }
  if (reply == nullptr) return false;
  reply->AddItem(sequence.release());
  WriteErrorLog(reply, error, true);
  return true;
}
