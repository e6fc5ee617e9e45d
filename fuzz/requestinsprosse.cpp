// The reader of the glazing-bar request's exchange form: the bytes are an exchange text; an item
// class among them is read as "sprosse" into a request. A refused item leaves the request exactly as
// it was, with one report; an accepted one writes an item that reads back into a fresh request equal
// to it, and writing that request again gives the same item.
#include <memory>
#include <string_view>

#include "FuzzTarget.h"
#include "fnd/VError.h"
#include "fnd/VExchangeText.h"
#include "panecore/VGlasRequestInSprosse.h"

namespace {

std::unique_ptr<V_ExchangeItemClass> Written(const V_GlasRequestInSprosse& request) {
  auto item = std::make_unique<V_ExchangeItemClass>(L"sprosse");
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

  V_GlasRequestInSprosse request;
  request.SetBemerkung(L"before");
  request.SZRDicke1 = 16.0;
  const V_GlasRequestInSprosse before = request;
  V_Error reports;  // what the reader reports goes here, not into the process's default handler
  V_ErrorHandlerCookie cookie(&reports);
  if (!request.FromExchangeItem(item, nullptr)) {
    FuzzCheck(reports.GetCount() == 1, "a refused item gives one report");
    FuzzCheck(request.Equals(before), "a refused item leaves the request as it was");
    return 0;
  }
  FuzzCheck(reports.IsEmpty(), "an accepted item gives no report");
  const std::unique_ptr<V_ExchangeItemClass> written = Written(request);
  V_GlasRequestInSprosse again;
  FuzzCheck(again.FromExchangeItem(written.get(), nullptr) && again.Equals(request), "a written request reads back");
  FuzzCheck(Written(again)->Equals(*written), "writing is stable");
  return 0;
}
