// The server side of the transfer library.
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "xfr/VXfrWire.h"
#include "xfr/Xfr.h"

namespace {

using xfrwire::Clock;

// A frame begun must arrive whole within this time; a client that idles between frames is waited for.
constexpr std::uint32_t kFrameMs = 10000;

}  // namespace

// Stop signals but does not wait, so a Serve on another thread must have returned before the
// object is destroyed, as its descriptors are closed here. m_path is set at the end of a
// successful Listen; a server refused before that leaves the file at the path alone.
V_XfrServer::~V_XfrServer() {
  Stop();
  if (m_listen >= 0) close(m_listen);
  for (int fd : m_wake)
    if (fd >= 0) close(fd);
  if (!m_path.empty()) unlink(m_path.c_str());
}

bool V_XfrServer::Listen(const std::string& serverName, const V_XfrSettings& settings, std::string& why) {
  const std::string path = XfrSocketPath(serverName, settings, why);
  if (path.empty()) return false;
  struct stat st {};
  // lstat looks at the entry itself, so a symbolic link counts as something else and is refused.
  if (lstat(path.c_str(), &st) == 0) {
    if (!S_ISSOCK(st.st_mode) || st.st_uid != geteuid()) {
      why = "something else than a socket of this user is at the socket path";
      return false;
    }
    std::string ignored;
    const int probe = xfrwire::ConnectTo(path, xfrwire::After(200), ignored);
    if (probe >= 0) {
      close(probe);
      why = "a server already listens under this name";
      return false;
    }
    unlink(path.c_str());  // a stale socket of an ended server
  }
  // Both ends are non-blocking, so the write in Stop cannot hang on a full pipe.
  if (pipe2(m_wake, O_CLOEXEC | O_NONBLOCK) != 0) {
    why = std::string("pipe failed: ") + std::strerror(errno);
    return false;
  }
  m_listen = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // XfrSocketPath has refused paths that do not fit, so the copy with its terminating zero stays
  // inside sun_path.
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // bind creates the file under the umask, so group and others have no access even before chmod
  // runs. The umask belongs to the whole process and is therefore put back at once.
  const mode_t mask = umask(077);
  const bool bound = m_listen >= 0 && bind(m_listen, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  umask(mask);
  if (!bound || chmod(path.c_str(), 0600) != 0 || listen(m_listen, 64) != 0) {
    why = std::string("cannot listen: ") + std::strerror(errno);
    return false;
  }
  m_path = path;
  m_name = serverName;
  return true;
}

void V_XfrServer::Stop() {
  // The flag is set before the byte is written, so a thread woken by the pipe already sees it. The
  // byte is not read back: the pipe stays readable and wakes Serve and the connection threads
  // alike, not just the first to look.
  m_stopping.store(true);
  if (m_wake[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = write(m_wake[1], &byte, 1);
  }
}

void V_XfrServer::Serve(const V_XfrHandler& handler) {
  struct Worker {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Worker> workers;
  while (!m_stopping.load()) {
    pollfd fds[2] = {{m_listen, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    if (poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if ((fds[1].revents & POLLIN) != 0) break;
    const int fd = accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    // The client may be gone again between poll and accept4; the non-blocking listener then fails
    // here instead of hanging.
    if (fd < 0) continue;
    unsigned uid = 0;
    std::uint32_t pid = 0;
    if (!xfrwire::PeerUser(fd, uid, pid) || uid != geteuid()) {
      close(fd);  // only this user's processes are served
      continue;
    }
    {
      // The descriptor is listed before its thread starts, so the removal at the end of
      // ServeConnection finds it.
      std::lock_guard<std::mutex> lock(m_mutex);
      m_clients.push_back(fd);
    }
    // Threads of ended connections are joined as new ones come.
    for (auto it = workers.begin(); it != workers.end();) {
      if (it->done->load()) {
        it->thread.join();
        it = workers.erase(it);
      } else {
        ++it;
      }
    }
    auto done = std::make_shared<std::atomic<bool>>(false);
    // The handler is captured by reference, which holds because Serve joins its threads before it
    // returns.
    workers.push_back({std::thread([this, fd, &handler, done] {
                         ServeConnection(fd, handler);
                         done->store(true);
                       }),
                       done});
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    for (int fd : m_clients) shutdown(fd, SHUT_RDWR);
  }
  for (Worker& w : workers) w.thread.join();
}

void V_XfrServer::ServeConnection(int fd, const V_XfrHandler& handler) {
  std::string why;
  std::uint8_t kind = 0;
  std::vector<std::uint8_t> payload;
  unsigned uid = 0;
  std::uint32_t pid = 0;
  xfrwire::PeerUser(fd, uid, pid);
  bool greeted = false;
  while (!m_stopping.load() &&
         xfrwire::ReadFrame(fd, kind, payload, Clock::time_point::max(), kFrameMs, why, m_wake[0])) {
    if (!greeted) {
      std::vector<std::uint8_t> hello;
      if (kind != xfrwire::kHello || !xfrwire::DecodeBlock(payload, 2 * xfrwire::kMaxTextBytes, hello)) break;
      const std::string& server = m_name;
      const std::string text(hello.begin(), hello.end());
      // The server name follows the first newline: "a\nsrv" gives "srv". Without a newline find
      // answers npos, npos + 1 wraps to 0, and the whole text is compared.
      if (text.substr(text.find('\n') + 1) != server) break;
      if (!xfrwire::WriteFrame(fd, xfrwire::kHelloAck,
                               xfrwire::EncodeBlock(reinterpret_cast<const std::uint8_t*>(server.data()), server.size()),
                               xfrwire::After(kFrameMs), why))
        break;
      greeted = true;
      continue;
    }
    V_XfrRequest request;
    request.peerPid = pid;
    if (kind != xfrwire::kRequest || !xfrwire::DecodeRequest(payload, request, why)) break;
    const V_XfrAnswer answer = handler(request);
    // The delay comes before the kind is looked at, so it also holds back a Drop. Polling the wake
    // pipe instead of sleeping lets Stop cut it short; 0 means the time ran out undisturbed.
    if (answer.delayMs > 0) {
      pollfd wake{m_wake[0], POLLIN, 0};
      if (poll(&wake, 1, static_cast<int>(answer.delayMs)) != 0) break;  // stopped meanwhile
    }
    if (answer.kind == V_XfrAnswer::Kind::Drop) break;
    if (answer.kind == V_XfrAnswer::Kind::Silent) continue;
    if (!xfrwire::WriteFrame(fd, xfrwire::kReply, xfrwire::EncodeBlock(answer.body.data(), answer.body.size()),
                             xfrwire::After(kFrameMs), why))
      break;
  }
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Removal comes before close: a closed number can be given out again, and the shutdown loop in
    // Serve would then hit a foreign descriptor.
    std::erase(m_clients, fd);
  }
  close(fd);
}
