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

// One read into a fresh value of the type the load takes.
template <class T>
bool Into(V_ArchiveReader& reader, bool (V_ArchiveReader::*load)(T&)) {
  T value{};
  return (reader.*load)(value);
}

// One read of the kind `op` chooses; false once the reader has failed.
bool ReadOne(V_ArchiveReader& reader, std::uint8_t op) {
  std::uint32_t count = 0;
  std::uint8_t version = 0;
  switch (op % 12) {
    case 0: return Into(reader, &V_ArchiveReader::LoadUByte);
    case 1: return Into(reader, &V_ArchiveReader::LoadBool);
    case 2: return Into(reader, &V_ArchiveReader::LoadInt16);
    case 3: return Into(reader, &V_ArchiveReader::LoadInt32);
    case 4: return Into(reader, &V_ArchiveReader::LoadUInt32);
    case 5: return Into(reader, &V_ArchiveReader::LoadInt64);
    case 6: return Into(reader, &V_ArchiveReader::LoadDouble);
    case 7: return Into(reader, &V_ArchiveReader::LoadString);
    case 8: return Into(reader, &V_ArchiveReader::LoadID);
    case 9: return Into(reader, &V_ArchiveReader::LoadBytes);
    case 10: return reader.LoadCount(count, 1 + op / 12);
    default: return reader.LoadHeader(V_String_Array::kArchiveTag, 1 + op % 3, version);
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
