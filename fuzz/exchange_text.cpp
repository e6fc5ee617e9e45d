// The exchange text reader: any bytes are refused with one positioned error or read into an item
// that writes back to a text reading to an equal item with the same bytes (compact and pretty).
// The same bytes also go through the readers of embedded contents.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzTarget.h"
#include "fnd/VExchangeText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  V_Error error;
  std::unique_ptr<V_ExchangeItem> item(V_ExchangeText::Parse(text, error));
  if (!item) {
    FuzzCheck(error.GetCount() == 1, "a refused text gives exactly one error");
    FuzzCheck(error.GetEntry(0).text.ToUtf8().rfind("line ", 0) == 0, "the error starts with its position");
    FuzzCheck(error.GetEntry(0).text.ToUtf8().size() < 600, "the error quotes only an excerpt");
  } else {
    for (bool pretty : {false, true}) {
      const std::string written = V_ExchangeText::Write(*item, pretty);
      V_Error again;
      std::unique_ptr<V_ExchangeItem> back(V_ExchangeText::Parse(written, again));
      FuzzCheck(back != nullptr, "a written item reads back");
      FuzzCheck(back->Equals(*item), "the item read back equals the item written");
      FuzzCheck(V_ExchangeText::Write(*back, pretty) == written, "writing is stable");
    }
  }

  std::size_t length = 0;
  V_Error leading;
  std::unique_ptr<V_ExchangeItem> content(V_ExchangeText::ParseLeadingMember(L"r", text, length, leading, text));
  FuzzCheck(content != nullptr || length == 0, "a refused content has no length");
  FuzzCheck(length <= size, "the content lies inside the text");

  std::vector<std::string_view> elements;
  V_Error split;
  if (V_ExchangeText::SplitArray(text, elements, split)) {
    for (std::string_view element : elements) {
      FuzzCheck(element.data() >= text.data() && element.data() + element.size() <= text.data() + size,
                "an element lies inside the text");
    }
  }
  std::vector<V_ExchangeText::Member> members;
  V_ExchangeText::SplitObject(text, members, split);
  return 0;
}
