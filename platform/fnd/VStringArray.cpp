#include "fnd/VStringArray.h"

#include <string>

namespace {

// Every stored text takes at least its 4-byte length.
constexpr std::size_t kMinTextBytes = 4;

bool Refuse(V_Error* error, const wchar_t* why) {
  V_Error* target = error != nullptr ? error : VGetActiveErrorHandler();
  target->AddTailError(V_LStringW(L"V_String_Array: archive refused: ") + why);
  return false;
}

}  // namespace

int V_String_Array::Add(const V_LStringW& text) {
  m_texts.push_back(text);
  return static_cast<int>(m_texts.size()) - 1;
}

const V_LStringW& V_String_Array::GetAt(int index) const {
  static const V_LStringW none;
  return index >= 0 && static_cast<std::size_t>(index) < m_texts.size() ? m_texts[static_cast<std::size_t>(index)]
                                                                        : none;
}

int V_String_Array::Find(const V_LStringW& text) const {
  for (std::size_t i = 0; i < m_texts.size(); ++i)
    if (m_texts[i] == text) return static_cast<int>(i);
  return -1;
}

std::size_t V_String_Array::GetArchiveSize() const {
  std::size_t size = 4 + 1 + 4;  // tag, version, count
  for (const V_LStringW& text : m_texts) size += kMinTextBytes + text.ToUtf8().size();
  return size;
}

void V_String_Array::StoreToArchive(V_Archive& archive) const {
  archive.StoreHeader(kArchiveTag, kArchiveVersion);
  archive.StoreUInt32(static_cast<std::uint32_t>(m_texts.size()));
  for (const V_LStringW& text : m_texts) archive.StoreString(text);
}

bool V_String_Array::LoadFromArchive(V_ArchiveReader& reader, V_Error* error) {
  std::uint8_t version = 0;
  if (!reader.LoadHeader(kArchiveTag, kArchiveVersion, version))
    return Refuse(error, L"no string list of a known version");
  std::uint32_t count = 0;
  if (!reader.LoadCount(count, kMinTextBytes)) return Refuse(error, L"count larger than the bytes left");
  std::vector<V_LStringW> texts;
  texts.reserve(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    V_LStringW text;
    if (!reader.LoadString(text)) return Refuse(error, L"text truncated or too long");
    texts.push_back(std::move(text));
  }
  m_texts = std::move(texts);
  return true;
}

bool V_String_Array::LoadFromArchive(const V_Archive& archive, V_Error* error) {
  V_ArchiveReader reader(archive);
  V_String_Array loaded;
  if (!loaded.LoadFromArchive(reader, error)) return false;
  if (!reader.AtEnd()) return Refuse(error, L"bytes left after the list");
  *this = std::move(loaded);
  return true;
}
