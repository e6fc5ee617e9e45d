// The archive reader: the first bytes choose a sequence of reads that runs over the rest, as a
// reader of a stored object would; no read may pass the end or leave the reader unfailed after a
// failed read. The whole input is also read as a stored text list, which writes back the same way.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzTarget.h"
#include "fnd/VArchive.h"
#include "fnd/VStringArray.h"

namespace {

// One read of the kind `op` chooses; false once the reader has failed.
bool ReadOne(V_ArchiveReader& reader, std::uint8_t op) {
  std::uint8_t u8 = 0;
  bool b = false;
  std::int16_t i16 = 0;
  std::int32_t i32 = 0;
  std::uint32_t u32 = 0;
  std::int64_t i64 = 0;
  double d = 0;
  V_LStringW text;
  V_ID kid;
  std::vector<std::uint8_t> bytes;
  switch (op % 12) {
    case 0: return reader.LoadUByte(u8);
    case 1: return reader.LoadBool(b);
    case 2: return reader.LoadInt16(i16);
    case 3: return reader.LoadInt32(i32);
    case 4: return reader.LoadUInt32(u32);
    case 5: return reader.LoadInt64(i64);
    case 6: return reader.LoadDouble(d);
    case 7: return reader.LoadString(text);
    case 8: return reader.LoadID(kid);
    case 9: return reader.LoadBytes(bytes);
    case 10: return reader.LoadCount(u32, 1 + op / 12);
    default: return reader.LoadHeader(V_String_Array::kArchiveTag, 1 + op % 3, u8);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t ops = size > 0 ? std::min<std::size_t>(data[0], size - 1) : 0;
  V_ArchiveReader reader(data + 1 + ops, size > 0 ? size - 1 - ops : 0);
  for (std::size_t i = 0; i < ops; ++i) {
    const std::size_t before = reader.Remaining();
    const bool ok = ReadOne(reader, data[1 + i]);
    FuzzCheck(reader.Remaining() <= before, "a read never moves back");
    if (!ok) {
      FuzzCheck(reader.Failed(), "a failed read leaves the reader failed");
      FuzzCheck(!ReadOne(reader, 0), "a failed reader reads nothing more");
      break;
    }
  }

  const V_Archive archive(data, size);
  V_String_Array texts;
  V_Error error;
  if (texts.LoadFromArchive(archive, &error)) {
    V_Archive again;
    texts.StoreToArchive(again);
    V_String_Array back;
    FuzzCheck(back.LoadFromArchive(again, &error), "a stored list reads back");
    FuzzCheck(back == texts, "the list read back equals the list stored");
  }
  return 0;
}
