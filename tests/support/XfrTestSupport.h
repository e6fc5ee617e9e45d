// What the transfer tests share: a private temporary folder, environment settings that end with the
// test, and counts of this process's descriptors and threads (from /proc/self).
#pragma once

#include <dirent.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "xfr/Xfr.h"

namespace orvantest {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "xfrtest-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) m_path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::string& Path() const { return m_path; }
  std::string operator/(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// Sets an environment variable for its lifetime, then restores the old value.
class EnvSetting {
 public:
  EnvSetting(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~EnvSetting() {
    if (m_old)
      ::setenv(m_name, m_old->c_str(), 1);
    else
      ::unsetenv(m_name);
  }
  EnvSetting(const EnvSetting&) = delete;
  EnvSetting& operator=(const EnvSetting&) = delete;

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

inline int OpenDescriptors() {
  int count = 0;
  if (DIR* dir = ::opendir("/proc/self/fd")) {
    while (::readdir(dir) != nullptr) ++count;
    ::closedir(dir);
  }
  return count - 3;  // ".", ".." and the descriptor of the listing itself
}

inline int RunningThreads() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("Threads:", 0) == 0) return std::stoi(line.substr(8));
  return -1;
}

// A client of the transfer library: one connection to "pxssrv", round trips on it.
class XfrClient {
 public:
  XfrClient() : m_service(V_TransferService::GetTransferService()) {
    m_connection = m_service->CreateIPCClientConnection(L"orvan", L"pxssrv", L"secret", L"", 0);
  }
  ~XfrClient() {
    if (m_connection != nullptr) m_connection->Release();
  }
  XfrClient(const XfrClient&) = delete;
  XfrClient& operator=(const XfrClient&) = delete;
  IXfrConnection* Connection() const { return m_connection; }

  // One round trip with the envelope and the body; the reply's bytes, or none with ok false.
  std::string RoundTrip(const V_XfrEnvelope& e, const std::string& body, bool& ok) {
    std::unique_ptr<IXfrMessage> message(m_service->CreateMessage());
    ok = m_connection != nullptr &&
         message->Setup(e.sender, e.target, e.connectionString, e.service, e.numbers[0], e.numbers[1], e.numbers[2],
                        e.numbers[3], body.size(), reinterpret_cast<const std::uint8_t*>(body.data())) &&
         m_connection->Send(message.get(), 0) && message->WaitForReply();
    const std::uint8_t* bytes = nullptr;
    std::size_t count = 0;
    if (!ok || !message->GetReply(bytes, count)) return "";
    return std::string(reinterpret_cast<const char*>(bytes), count);
  }
  // A round trip with the envelope of an article request.
  std::string RoundTrip(const std::string& body, bool& ok) { return RoundTrip(ArticleEnvelope(), body, ok); }
  std::string LastError() const { return m_service->LastError().ToUtf8(); }

  static V_XfrEnvelope ArticleEnvelope() {
    return {L"orvan", L"artvw", L"secret", L"$PXS_FILL_BASISARTIKEL_FT_STANDARD", {2, 0, 0, 4}};
  }

 private:
  ITransferService* m_service;
  IXfrConnection* m_connection = nullptr;
};

}  // namespace orvantest
