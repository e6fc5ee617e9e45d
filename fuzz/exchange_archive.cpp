// The archive form of exchange items, read as bytes from another process: any input is either
// refused with V_ExchangeArchiveError or read into an item whose archive reads back equal and
// stores to the same bytes again.
#include <cstdint>
#include <memory>

#include "FuzzTarget.h"
#include "fnd/VArchive.h"
#include "fnd/VExchange.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::unique_ptr<V_ExchangeItem> item;
  try {
    item.reset(V_ExchangeItem::CreateFromArchive(data, size));
  } catch (const V_ExchangeArchiveError&) {
    return 0;
  }
  FuzzCheck(item != nullptr, "a read item is never null");
  V_Archive again;
  item->StoreToArchive(again);
  FuzzCheck(again.Bufsize() == item->GetArchiveSize(), "the archive size is the size stored");
  std::unique_ptr<V_ExchangeItem> back(V_ExchangeItem::CreateFromArchive(again.pBuffer(), again.Bufsize()));
  FuzzCheck(back->Equals(*item), "a stored item reads back equal");
  V_Archive third;
  back->StoreToArchive(third);
  FuzzCheck(third == again, "an item read back stores the same bytes");
  return 0;
}
