#include "host/HostTexts.h"

#include <cctype>
#include <fstream>
#include <sstream>

#include "fnd/VEvaluateString.h"
#include "fnd/VLStringW.h"

namespace orvan_host {

namespace {

constexpr std::size_t kMaxTableBytes = std::size_t{4} << 20;

// The text between blanks at either end.
std::string_view Stripped(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A table's text with "\n", "\t" and "\\" resolved; none for another backslash sequence.
std::optional<std::string> Resolved(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      out += text[i];
    } else if (i + 1 < text.size() && (text[i + 1] == 'n' || text[i + 1] == 't' || text[i + 1] == '\\')) {
      out += text[i + 1] == 'n' ? '\n' : text[i + 1] == 't' ? '\t' : '\\';
      ++i;
    } else {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

// Letters, digits, "_" and "-": a language that can only name a file of the folder.
bool IsLanguageName(const std::string& language) {
  if (language.empty() || language.size() > 64) return false;
  for (char c : language) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
  }
  return true;
}

std::map<std::string, std::string> MessageTexts::ReadTable(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxTableBytes) return {};
  std::ifstream in(file, std::ios::binary);
  std::ostringstream whole;
  whole << in.rdbuf();
  std::string text = whole.str();
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::map<std::string, std::string> texts;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    const std::string_view content = Stripped(line);
    if (content.empty() || content.front() == '#') continue;
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos) return {};
    const std::string key(Stripped(content.substr(0, equals)));
    const std::optional<std::string> value = Resolved(Stripped(content.substr(equals + 1)));
    if (key.empty() || !value || !texts.emplace(key, *value).second) return {};
  }
  return texts;
}

std::optional<std::string> MessageTexts::Text(const std::string& language, const std::string& key,
                                              const std::vector<std::string>& params) {
  if (!IsLanguageName(language)) return std::nullopt;
  auto table = m_tables.find(language);
  if (table == m_tables.end()) {
    table = m_tables.emplace(language, ReadTable(m_folder / ("StdGlas." + language + ".txt"))).first;
  }
  const auto found = table->second.find(key);
  if (found == table->second.end()) return std::nullopt;
  // Only the parameters given fill placeholders; another placeholder stays as written.
  std::vector<V_LStringW> p;
  for (const std::string& param : params) p.push_back(V_LStringW::FromUtf8(param));
  const V_LStringW text = V_LStringW::FromUtf8(found->second);
  V_LStringW filled = text;
  if (p.size() == 1) EvaluateString(filled, text, p[0], NoError());
  if (p.size() == 2) EvaluateString(filled, text, p[0], p[1], NoError());
  if (p.size() >= 3) EvaluateString(filled, text, p[0], p[1], p[2], NoError());
  return filled.ToUtf8();
}

}  // namespace orvan_host
