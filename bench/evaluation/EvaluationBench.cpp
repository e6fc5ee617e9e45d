// Service 59 against the stand-in business server pxssrv, which bench/run.sh starts (the socket in
// $ORVAN_XFR_DIR), side by side with a raw client in one run (SideBySide.h):
//
// - Service59_Lookup: service 59 for one article through the provider (the article connection with
//   its worker thread, a new transfer connection, the request, the reply read, everything ended),
//   beside a raw client that connects to the socket, writes the same greeting and request frames,
//   reads the reply frame and closes. Target: at most 3 times.
// - Service59_Drift: 1,000 lookups in a row; "first100_ms" and "last100_ms" are the mean times of
//   the first and the last hundred, "drift" their ratio. Target: at most 1.2 (nothing accumulates);
//   "rss_growth_kib" is what the process's resident memory grew by over the 1,000.
#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "SideBySide.h"
#include "fnd/VArchive.h"
#include "service/Orvan.h"
#include "service/dispatch/VOrvanServiceImpl.h"
#include "xfr/VXfrWire.h"

namespace {

struct ArticleService {
  std::string folder = BenchTempFolder("evaluationbench");
  IOrvan* orvan = nullptr;
  V_ExchangeItemClass request{L"request"};

  ArticleService() {
    V_Error error;
    InitOrvan(error);
    orvan = VGetOrvanServiceProvider();
    V_ExchangeItemClass open(L"request");
    open.AddValue(L"s_conname", X_String(V_LStringW(L"bench.db")));
    open.AddValue(L"s_apppath", X_String(V_LStringW::FromUtf8(folder)));
    open.AddValue(L"u_id", X_Id(V_ID(7)));
    open.AddValue(L"s_versionid", X_String(V_LStringW(L"bench")));
    delete orvan->ExecuteService(14, &open, &error);
    request.AddValue(L"key", X_String(V_LStringW(L"FLOAT-4")));
  }
  ~ArticleService() {
    while (V_OrvanServiceImpl::HasInstance()) ReleaseOrvan();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  void Lookup() {
    V_Error error;
    std::unique_ptr<V_ExchangeItemClass> reply(orvan->ExecuteService(59, &request, &error));
    const V_ExchangeValue* valid = reply ? reply->GetItemValue(L"valid") : nullptr;
    if (valid == nullptr || !valid->GetBoolValue()) throw std::runtime_error("service 59 failed: is pxssrv running?");
  }
};

// The raw side: the same bytes the library writes, over a socket of its own.
class RawClient {
 public:
  RawClient() {
    const char* dir = std::getenv("ORVAN_XFR_DIR");
    m_path = std::string(dir != nullptr ? dir : "") + "/pxssrv.sock";
    const std::string hello = "orvan\npxssrv";
    m_hello = Frame(xfrwire::kHello,
                    xfrwire::EncodeBlock(reinterpret_cast<const std::uint8_t*>(hello.data()), hello.size()));
    V_ExchangeItemClass params(L"params");
    params.AddValue(L"key", X_String(V_LStringW(L"FLOAT-4")));
    params.AddValue(L"service", X_String(V_LStringW(L"$PXS_FILL_BASISARTIKEL_FT_STANDARD")));
    V_Archive body(params.GetArchiveSize());
    params.StoreToArchive(body);
    const V_XfrEnvelope envelope{L"orvan", L"artvw", L"bench", L"$PXS_FILL_BASISARTIKEL_FT_STANDARD", {2, 0, 0, 4}};
    m_request = Frame(xfrwire::kRequest, xfrwire::EncodeRequest(envelope, body.pBuffer(), body.Bufsize()));
  }

  void Lookup() {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, m_path.c_str(), m_path.size() + 1);
    bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 && Write(fd, m_hello) &&
              ReadFrame(fd) && Write(fd, m_request) && ReadFrame(fd);
    ::close(fd);
    if (!ok) throw std::runtime_error("raw lookup failed");
  }

 private:
  static std::vector<std::uint8_t> Frame(std::uint8_t kind, const std::vector<std::uint8_t>& payload) {
    V_Archive frame;
    frame.StoreUInt32(xfrwire::kMagic);
    frame.StoreUByte(kind);
    frame.StoreUInt32(static_cast<std::uint32_t>(payload.size()));
    std::vector<std::uint8_t> bytes = frame.Bytes();
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    return bytes;
  }
  static bool Write(int fd, const std::vector<std::uint8_t>& bytes) {
    return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
  }
  static bool Read(int fd, std::uint8_t* data, std::size_t size) {
    for (std::size_t done = 0; done < size;) {
      const ssize_t n = ::recv(fd, data + done, size - done, 0);
      if (n <= 0) return false;
      done += static_cast<std::size_t>(n);
    }
    return true;
  }
  bool ReadFrame(int fd) {
    std::uint8_t header[xfrwire::kHeaderBytes];
    if (!Read(fd, header, sizeof header)) return false;
    const std::uint32_t length = header[5] | (header[6] << 8) | (header[7] << 16) | (std::uint32_t{header[8]} << 24);
    m_reply.resize(length);
    return Read(fd, m_reply.data(), length);
  }

  std::string m_path;
  std::vector<std::uint8_t> m_hello;
  std::vector<std::uint8_t> m_request;
  std::vector<std::uint8_t> m_reply;
};

void Service59_Lookup(benchmark::State& state) {
  ArticleService service;
  RawClient raw;
  SideBySide sides(state);
  for (auto _ : state) sides.Run([&] { service.Lookup(); }, [&] { raw.Lookup(); });
  sides.Report();
}

// The resident memory of this process in KiB.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

void Service59_Drift(benchmark::State& state) {
  ArticleService service;
  constexpr int kLookups = 1000;
  for (int i = 0; i < 10; ++i) service.Lookup();  // what the first lookups make for the process
  const long before = ResidentKiB();
  for (auto _ : state) {
    std::vector<double> ms(kLookups);
    for (int i = 0; i < kLookups; ++i) {
      const auto start = std::chrono::steady_clock::now();
      service.Lookup();
      ms[static_cast<std::size_t>(i)] =
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    double first = 0;
    double last = 0;
    for (int i = 0; i < 100; ++i) {
      first += ms[static_cast<std::size_t>(i)];
      last += ms[static_cast<std::size_t>(kLookups - 100 + i)];
    }
    state.counters["first100_ms"] = benchmark::Counter(first / 100);
    state.counters["last100_ms"] = benchmark::Counter(last / 100);
    state.counters["drift"] = benchmark::Counter(first > 0 ? last / first : 0);
  }
  state.counters["rss_growth_kib"] = benchmark::Counter(static_cast<double>(ResidentKiB() - before));
}

}  // namespace

BENCHMARK(Service59_Lookup)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Service59_Drift)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
