/*
 * Reads a language table from a text file into a map and answers look-ups from it. Opening checks
 * both names, finds the table folder, then parses the file line by line; the first bad line
 * rejects the whole table. The folder setting is shared by the whole process behind a mutex, while
 * each resource holds its own texts without a lock, so opening a table must not run alongside
 * look-ups on the same resource.
 */
#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <unordered_map>

#include "kernel/VKernel.h"
#include "rsm/IResource.h"

namespace {

namespace fs = std::filesystem;

std::mutex& FolderLock() {
  static std::mutex lock;
  return lock;
}
// The reference is to shared state, so callers hold FolderLock for as long as they use it.
V_LStringW& FolderOverride() {
  static V_LStringW folder;
  return folder;
}

// The folder "rsm" beside the file of this library.
fs::path DefaultFolder() {
  // The address of a function in this library lets dladdr name the file it was loaded from, which
  // may be a different folder from the program's.
  Dl_info info{};
  if (dladdr(reinterpret_cast<const void*>(&IResourceFactory::GetTableFolder), &info) == 0 ||
      info.dli_fname == nullptr) {
    return fs::path("rsm");
  }
  // Links are resolved so that "rsm" is sought beside the real file. If that fails, the path as
  // loaded is used.
  std::error_code ec;
  fs::path library = fs::weakly_canonical(fs::path(info.dli_fname), ec);
  if (ec) library = fs::path(info.dli_fname);
  return library.parent_path() / "rsm";
}

// The lead byte gives the number n of continuation bytes, each of which must start with the bits
// 10. For the bytes C3 A4, C3 gives n = 1 and A4 passes.
bool ValidUtf8(const std::string& s) {
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    if (c >= 0x80) {
      if ((c >> 5) == 0x6) {
        n = 1;
      } else if ((c >> 4) == 0xE) {
        n = 2;
      } else if ((c >> 3) == 0x1E) {
        n = 3;
      } else {
        return false;
      }
    }
    // i + n is the index of the sequence's last byte, so a sequence cut off by the end of the line
    // fails here, before the loop reads past it.
    if (i + n >= s.size()) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) >> 6) != 0x2) return false;
    }
    i += n + 1;
  }
  return true;
}

// Carriage returns count as blanks, so files with Windows line ends read the same.
std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  const auto last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

// "\n", "\t" and "\\" in a text; false for any other backslash sequence.
bool Unescape(const std::string& in, std::string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '\\') {
      out += in[i];
      continue;
    }
    // Steps onto the character after the backslash, so that a pair is consumed together: two
    // backslashes and an n give one backslash and the letter n. A backslash at the very end is
    // refused.
    if (++i == in.size()) return false;
    switch (in[i]) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case '\\': out += '\\'; break;
      default: return false;
    }
  }
  return true;
}

// A table name or language: letters, digits, "_" and "-" only, so that it can only name a file of
// the table folder.
bool SafeName(const V_LStringW& name) {
  if (name.IsEmpty() || name.GetLength() > 64) return false;
  for (wchar_t c : name.view()) {
    const bool ok =
        (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_' || c == L'-';
    if (!ok) return false;
  }
  return true;
}

class V_TextResource final : public IResource {
 public:
  V_LStringW ClassName() const override { return L"V_TextResource"; }

  bool OpenLanguageTable(const V_LStringW& table, const V_LStringW& language) override {
    // The old table goes before the new one is checked, so a failed opening does not leave the
    // previous texts in use.
    m_texts.clear();
    m_open = false;
    // Kept even when opening fails, because LookUp puts both names into its error entry.
    m_table = table;
    m_language = language;
    std::string problem;
    if (!SafeName(table) || !SafeName(language)) {
      problem = "not a table name";
    } else {
      const fs::path file =
          fs::path(IResourceFactory::GetTableFolder().ToUtf8()) / (table.ToUtf8() + "." + language.ToUtf8() + ".txt");
      problem = Read(file);
    }
    if (!problem.empty()) {
      // Read may have stored the lines ahead of the faulty one.
      m_texts.clear();
      const V_LStringW line =
          L"RSM: language table \"" + table + L"\" (" + language + L") not opened: " + V_LStringW::FromUtf8(problem);
      OutputDebugStringW(line.c_str());
      return false;
    }
    m_open = true;
    return true;
  }

  bool LookUp(const V_LStringW& key, V_LStringW& text, V_Error& error) const override {
    if (m_open) {
      auto found = m_texts.find(std::wstring(key.view()));
      if (found != m_texts.end()) {
        text = V_LStringW(found->second);
        return true;
      }
    }
    error.AddTailErrKey(L"RSM_ERR_TEXT_NOT_FOUND", key, m_table, m_language);
    return false;
  }

  bool IsTableOpen() const override { return m_open; }

 private:
  // Reads the table file; answers what is wrong with it, or nothing.
  std::string Read(const fs::path& file) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return "no file " + file.string();
    if (fs::file_size(file, ec) > kMaxFileSize || ec) return "file too large";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "can't read " + file.string();
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      // A UTF-8 byte order mark would otherwise become part of the first key or hide a leading
      // "#".
      if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
      if (!ValidUtf8(line)) return "line " + std::to_string(number) + " is not UTF-8";
      const std::string trimmed = Trim(line);
      if (trimmed.empty() || trimmed[0] == '#') continue;
      // Only the first "=" separates, so "A = b=c" gives the key "A" and the text "b=c". A text
      // may be empty, a key may not.
      const auto equals = trimmed.find('=');
      const std::string key = equals == std::string::npos ? std::string() : Trim(trimmed.substr(0, equals));
      std::string text;
      // The key test comes first: without an "=", equals + 1 would wrap to 0 and take the whole
      // line as text. Trimming precedes unescaping, so a written "\n" or "\t" at either end of a
      // text survives.
      if (key.empty() || !Unescape(Trim(trimmed.substr(equals + 1)), text)) {
        return "line " + std::to_string(number) + " is no \"KEY = text\"";
      }
      // emplace leaves an existing key alone and reports it, so a repeated key rejects the table
      // instead of one text silently winning.
      if (!m_texts.emplace(V_LStringW::FromUtf8(key).view(), V_LStringW::FromUtf8(text).view()).second) {
        return "line " + std::to_string(number) + " repeats the key " + key;
      }
    }
    return {};
  }

  static constexpr std::uintmax_t kMaxFileSize = 4u << 20;

  std::unordered_map<std::wstring, std::wstring> m_texts;
  V_LStringW m_table;
  V_LStringW m_language;
  bool m_open = false;
};

}  // namespace

IResource::~IResource() = default;

IResource* IResourceFactory::CreateResource(const V_LStringW& kind) {
  if (kind == L"RC") return new V_TextResource();
  return nullptr;
}

V_LStringW IResourceFactory::GetTableFolder() {
  {
    std::lock_guard<std::mutex> guard(FolderLock());
    // The answer is a copy made while the lock is still held.
    if (!FolderOverride().IsEmpty()) return FolderOverride();
  }
  return V_LStringW::FromUtf8(DefaultFolder().string());
}

void IResourceFactory::SetTableFolder(const V_LStringW& folder) {
  std::lock_guard<std::mutex> guard(FolderLock());
  FolderOverride() = folder;
}
