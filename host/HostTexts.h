// The message texts of error keys, for the host's output: an entry with a key and its parameters
// also gets the key's text from the language tables that the library ships ("StdGlas", in the
// folder "rsm" beside the library; platform/rsm/README.md gives their form), its placeholders
// filled with the parameters.
//
// The host reads the tables itself (it links only the runtime library): one table per language,
// read when a text of that language is first asked for. A table that is missing or does not read
// gives no texts; a key it lacks gives none either.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvan_host {

// Letters, digits, "_" and "-": a language key that can only name a file of the text folder.
bool IsLanguageName(const std::string& language);

class MessageTexts {
 public:
  explicit MessageTexts(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  // The text of the key in the language, its %1 to %3 filled with the parameters; none when the
  // table or the key is missing.
  std::optional<std::string> Text(const std::string& language, const std::string& key,
                                  const std::vector<std::string>& params);

  // The table's texts by key (UTF-8); empty when the file is missing or malformed.
  static std::map<std::string, std::string> ReadTable(const std::filesystem::path& file);

 private:
  std::filesystem::path m_folder;
  std::map<std::string, std::map<std::string, std::string>> m_tables;  // by language
};

}  // namespace orvan_host
