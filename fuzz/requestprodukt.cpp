// The reader of the product request's exchange form: the bytes are an exchange text; an item class
// among them is read as "requestprodukt" into a request made from a fixed product. A refused item
// leaves the request exactly as it was, with one report; an accepted one writes an item that reads
// back into a fresh request, and writing that request again gives the same item.
#include <memory>
#include <string_view>

#include "FuzzTarget.h"
#include "fnd/VError.h"
#include "fnd/VExchangeText.h"
#include "panecore/VGlasRequestProdukt.h"

namespace {

std::unique_ptr<V_GlasProdukt> StoredProduct() {
  auto p = std::make_unique<V_GlasProduktVorlage>();
  p->SetKid(V_ID(1));
  p->SetIDLieferant(V_ID(7));
  p->SetKurzBez(L"P1");
  p->SetProduktAufbauArt(AT_ProduktAufbauArt_Zweifach);
  *p->GetScheibe(1) = V_GlasProduktScheibe(V_ID(11), 4.0, false);
  *p->GetSZR(1) = V_GlasProduktSZR(V_ID(21), 16.0);
  *p->GetScheibe(2) = V_GlasProduktScheibe(V_ID(12), 6.0, true);
  return p;
}

std::unique_ptr<V_ExchangeItemClass> Written(const V_GlasRequestProdukt& request) {
  auto item = std::make_unique<V_ExchangeItemClass>(L"requestprodukt");
  FuzzCheck(request.ToExchangeItem(item.get(), nullptr), "a request writes its exchange form");
  return item;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  V_Error parseError;
  std::unique_ptr<V_ExchangeItem> parsed(
      V_ExchangeText::Parse(std::string_view(reinterpret_cast<const char*>(data), size), parseError));
  const auto* item = dynamic_cast<const V_ExchangeItemClass*>(parsed.get());
  if (item == nullptr) return 0;

  const std::unique_ptr<V_GlasProdukt> stored = StoredProduct();
  V_GlasRequestProdukt request(stored.get(), nullptr);
  request.SetAufrufModus(L"before");
  const std::unique_ptr<V_ExchangeItemClass> before = Written(request);
  V_Error reports;  // what the reader reports goes here, not into the process's default handler
  V_ErrorHandlerCookie cookie(&reports);
  if (!request.FromExchangeItem(item, nullptr)) {
    FuzzCheck(reports.GetCount() == 1, "a refused item gives one report");
    FuzzCheck(Written(request)->Equals(*before), "a refused item leaves the request as it was");
    return 0;
  }
  FuzzCheck(reports.IsEmpty(), "an accepted item gives no report");
  const std::unique_ptr<V_ExchangeItemClass> written = Written(request);
  V_GlasRequestProdukt again(stored.get(), nullptr);
  FuzzCheck(again.FromExchangeItem(written.get(), nullptr), "a written request reads back");
  FuzzCheck(Written(again)->Equals(*written), "writing is stable");
  return 0;
}
