// pxssrv: the stand-in business server. It answers "$PXS_FILL_BASISARTIKEL_FT_STANDARD" from an
// article file over the transfer library; README.md beside this file tells how to use it.
#include <signal.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <mutex>
#include <string>

#include "server/PxsArticles.h"
#include "xfr/Xfr.h"

namespace {

V_XfrServer* g_server = nullptr;

void OnSignal(int) {
  if (g_server != nullptr) g_server->Stop();
}

const char* const kHelp =
    "usage: pxssrv --articles FILE [--record FILE] [--name NAME]\n"
    "\n"
    "Serves \"$PXS_FILL_BASISARTIKEL_FT_STANDARD\" from the articles of FILE (the exchange text form:\n"
    "{\"pxssrv\": {\"articles\": [{\"article\": {\"key\": ..., \"basisartikel\": {...}}}, ...]}}) on the transfer socket\n"
    "NAME.sock (default pxssrv) in the runtime directory ($ORVAN_XFR_DIR, else $XDG_RUNTIME_DIR/orvan-xfr,\n"
    "else /tmp/orvan-xfr-UID). --record appends one line per request to FILE: its envelope, the SHA-256\n"
    "of its connection text and its decoded body. Prints \"ready <socket path>\" once it listens; stops\n"
    "cleanly on SIGTERM or SIGINT. Exit codes: 0 stopped, 1 could not start, 2 bad arguments.\n";

}  // namespace

int main(int argc, char** argv) {
  std::string articlesPath;
  std::string recordPath;
  std::string name = "pxssrv";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kHelp;
      return 0;
    }
    if ((arg == "--articles" || arg == "--record" || arg == "--name") && i + 1 < argc) {
      (arg == "--articles" ? articlesPath : arg == "--record" ? recordPath : name) = argv[++i];
      continue;
    }
    std::cerr << "pxssrv: unknown or incomplete argument " << arg << "\n" << kHelp;
    return 2;
  }
  if (articlesPath.empty()) {
    std::cerr << "pxssrv: --articles FILE is required\n" << kHelp;
    return 2;
  }
  PxsArticles articles;
  V_Error error;
  if (!articles.Load(articlesPath, error)) {
    std::cerr << "pxssrv: " << error.ToText().ToUtf8() << "\n";
    return 1;
  }
  std::ofstream record;
  if (!recordPath.empty()) {
    record.open(recordPath, std::ios::app);
    if (!record) {
      std::cerr << "pxssrv: cannot write the record file " << recordPath << "\n";
      return 1;
    }
  }

  V_XfrServer server;
  std::string why;
  if (!server.Listen(name, V_XfrSettings::FromEnvironment(), why)) {
    std::cerr << "pxssrv: " << why << "\n";
    return 1;
  }
  g_server = &server;
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
  signal(SIGPIPE, SIG_IGN);
  std::cout << "ready " << server.SocketPath() << std::endl;

  std::mutex recordMutex;
  server.Serve([&](const V_XfrRequest& request) {
    if (record.is_open()) {
      const std::string line = PxsArticles::Record(request);
      std::lock_guard<std::mutex> lock(recordMutex);
      record << line << '\n' << std::flush;
    }
    return articles.Answer(request);
  });
  g_server = nullptr;
  return 0;
}
