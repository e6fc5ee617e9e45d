// The business server the evaluation tests ask: pxssrv as a process of its own with the example
// articles, in a private runtime directory, with short transfer limits, recording every request.
#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "fnd/VExchange.h"
#include "fnd/VExchangeText.h"
#include "support/PxsServerProcess.h"
#include "support/XfrTestSupport.h"

namespace orvantest {

// The connection text the tests pass: it must appear in no log, debugger line, exception or record.
inline const wchar_t* const kConnectionMarker = L"pw=MARKER-7f3a9c";

class ArticleServer {
 public:
  static constexpr int kReplyLimitMs = 500;

  ArticleServer()
      : m_server(PXSSRV_PATH, m_dir, {"--articles", ORVAN_EXAMPLES_DIR "/articles.json", "--record", m_record}) {}

  PxsServerProcess& Process() { return m_server; }
  const std::string& Dir() const { return m_dir; }
  const std::string& RecordPath() const { return m_record; }
  std::vector<std::string> RecordLines() const {
    std::ifstream in(m_record);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // The recorded requests, read back as items.
  std::vector<std::unique_ptr<V_ExchangeItemClass>> Records() const {
    std::vector<std::unique_ptr<V_ExchangeItemClass>> records;
    for (const std::string& line : RecordLines()) {
      V_Error error;
      records.emplace_back(V_ExchangeText::ParseItemClass(line, error));
    }
    return records;
  }

 private:
  TempFolder m_folder;
  std::string m_dir = m_folder / "xfr";
  std::string m_record = m_folder / "record.txt";
  EnvSetting m_dirSetting{"ORVAN_XFR_DIR", m_dir};
  EnvSetting m_replySetting{"ORVAN_XFR_REPLY_TIMEOUT_MS", std::to_string(kReplyLimitMs)};
  EnvSetting m_connectSetting{"ORVAN_XFR_CONNECT_TIMEOUT_MS", "1000"};
  PxsServerProcess m_server;
};

}  // namespace orvantest
