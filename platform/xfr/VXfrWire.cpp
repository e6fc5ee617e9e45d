/*
 * Moves length-prefixed frames over non-blocking Unix sockets, and finds and checks the socket
 * path that both sides use. WriteFrame and ReadFrame put a fixed header around a payload and rest
 * on WriteAll and ReadAll, which retry partial transfers and wait in poll against an absolute
 * deadline. The Encode and Decode pairs turn requests and single blocks into payloads and must
 * keep the same field order. XfrSocketPath validates the name and the directory before ConnectTo
 * or a server's bind uses the path. Failures come back as false, -1 or an empty string, mostly
 * with the reason in why.
 */
#include "xfr/VXfrWire.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "fnd/VArchive.h"

namespace xfrwire {

namespace {

// Milliseconds to the deadline for poll: -1 without one, 0 when it passed.
int PollMs(Clock::time_point deadline) {
  if (deadline == Clock::time_point::max()) return -1;
  // The cast cuts off fractions, so with less than a millisecond left the answer is 0 and poll
  // just looks without waiting.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  if (left <= 0) return 0;
  // The cap keeps the value inside int; a wait cut short by it ends as a timeout in WaitReady.
  return left > 1000000000 ? 1000000000 : static_cast<int>(left);
}

// Waits until fd is ready for `events`; false on expiry, a readable wakeFd or a poll failure.
bool WaitReady(int fd, short events, Clock::time_point deadline, std::string& why, int wakeFd) {
  for (;;) {
    pollfd fds[2] = {{fd, events, 0}, {wakeFd, POLLIN, 0}};
    // The time left is worked out anew on each round, so interrupting signals do not stretch the
    // deadline.
    const int n = poll(fds, wakeFd >= 0 ? 2 : 1, PollMs(deadline));
    if (n < 0) {
      if (errno == EINTR) continue;
      why = std::string("poll failed: ") + std::strerror(errno);
      return false;
    }
    if (n == 0) {
      why = "timed out";
      return false;
    }
    // The wake descriptor is checked before fd, so a stop wins even when data is ready as well.
    if (wakeFd >= 0 && (fds[1].revents & POLLIN) != 0) {
      why = "stopped";
      return false;
    }
    return true;  // ready, or an error or hang-up the next call reports
  }
}

void PutText(V_Archive& out, const V_LStringW& text) { out.StoreString(text); }

}  // namespace

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, Clock::time_point deadline, std::string& why) {
  std::size_t done = 0;
  while (done < size) {
    // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error; without it SIGPIPE would by
    // default end the process. MSG_DONTWAIT leaves the waiting to WaitReady, which knows the
    // deadline.
    const ssize_t n = send(fd, data + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno == EAGAIN) {
      if (!WaitReady(fd, POLLOUT, deadline, why, -1)) return false;
      continue;
    }
    why = std::string("send failed: ") + std::strerror(errno);
    return false;
  }
  return true;
}

bool ReadAll(int fd, std::uint8_t* data, std::size_t size, Clock::time_point firstByte, Clock::time_point deadline,
             std::string& why, int wakeFd) {
  std::size_t done = 0;
  // Set once WaitReady has reported fd ready. With a wakeFd, recv runs only after such a wait, so
  // a stop is noticed between two pieces of a long frame; without one, recv is tried first.
  bool waited = false;
  while (done < size) {
    // What has arrived is read at once; the wait comes only when nothing is there.
    const ssize_t n = waited || wakeFd < 0 ? recv(fd, data + done, size - done, MSG_DONTWAIT) : -1;
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      waited = false;
      continue;
    }
    if (n == 0) {
      why = done == 0 ? "connection closed" : "connection closed inside a frame";
      return false;
    }
    // errno means something only if recv was really called; the -1 put in for a skipped call goes
    // straight to the wait.
    if (waited || wakeFd < 0) {
      if (errno == EINTR) continue;
      if (errno != EAGAIN) {
        why = std::string("receive failed: ") + std::strerror(errno);
        return false;
      }
    }
    // Until a byte has arrived the firstByte limit applies, afterwards the deadline. After EAGAIN
    // following a wait, the loop waits again.
    if (!WaitReady(fd, POLLIN, done == 0 ? firstByte : deadline, why, wakeFd)) return false;
    waited = true;
  }
  return true;
}

bool WriteFrame(int fd, std::uint8_t kind, const std::vector<std::uint8_t>& payload, Clock::time_point deadline,
                std::string& why) {
  V_Archive frame(kHeaderBytes + payload.size());
  frame.StoreUInt32(kMagic);
  frame.StoreUByte(kind);
  frame.StoreUInt32(static_cast<std::uint32_t>(payload.size()));
  // Header and payload are joined in one buffer, so a frame normally leaves in a single send.
  std::vector<std::uint8_t> bytes = frame.Bytes();
  bytes.insert(bytes.end(), payload.begin(), payload.end());
  return WriteAll(fd, bytes.data(), bytes.size(), deadline, why);
}

// With a bounded firstByte that same instant limits the whole frame and restMs is not used.
// Without a bound, one byte is read alone to start the restMs clock, so an idle peer may wait but
// a started frame may not stall.
bool ReadFrame(int fd, std::uint8_t& kind, std::vector<std::uint8_t>& payload, Clock::time_point firstByte,
               std::uint32_t restMs, std::string& why, int wakeFd) {
  std::uint8_t header[kHeaderBytes];
  // The rest of a frame is due within restMs of its first byte, or by firstByte's limit when earlier.
  Clock::time_point deadline = firstByte;
  if (firstByte == Clock::time_point::max()) {
    // Waiting for the next frame without limit: the limit of the rest starts with its first byte.
    if (!ReadAll(fd, header, 1, firstByte, firstByte, why, wakeFd)) return false;
    deadline = After(restMs);
    if (!ReadAll(fd, header + 1, kHeaderBytes - 1, deadline, deadline, why, wakeFd)) return false;
  } else if (!ReadAll(fd, header, kHeaderBytes, deadline, deadline, why, wakeFd)) {
    return false;
  }
  V_ArchiveReader in(header, kHeaderBytes);
  std::uint32_t magic = 0;
  std::uint32_t length = 0;
  in.LoadUInt32(magic);
  in.LoadUByte(kind);
  in.LoadUInt32(length);
  if (magic != kMagic) {
    why = "not a frame of this transfer version";
    return false;
  }
  // The length comes from the peer, so it is checked before resize; a header alone cannot demand
  // more than 16793680 bytes (16 MiB of body, 16400 for the texts, 64 spare).
  if (length > kMaxPayloadBytes) {
    why = "frame longer than the cap";
    return false;
  }
  payload.resize(length);
  // An empty payload is complete with its header; reading on would take bytes of the next frame.
  return length == 0 || ReadAll(fd, payload.data(), length, deadline, deadline, why, wakeFd);
}

std::vector<std::uint8_t> EncodeRequest(const V_XfrEnvelope& envelope, const std::uint8_t* body, std::size_t size) {
  V_Archive out(64 + size);
  PutText(out, envelope.sender);
  PutText(out, envelope.target);
  PutText(out, envelope.connectionString);
  PutText(out, envelope.service);
  for (std::int32_t n : envelope.numbers) out.StoreInt32(n);
  out.StoreBytes(body, size);
  return out.Bytes();
}

// Reads the fields in the order EncodeRequest stores them. On failure the request may be partly
// filled, so callers must not use it.
bool DecodeRequest(const std::vector<std::uint8_t>& payload, V_XfrRequest& request, std::string& why) {
  V_ArchiveReader in(payload.data(), payload.size());
  V_XfrEnvelope& e = request.envelope;
  bool ok = in.LoadString(e.sender, kMaxTextBytes) && in.LoadString(e.target, kMaxTextBytes) &&
            in.LoadString(e.connectionString, kMaxTextBytes) && in.LoadString(e.service, kMaxTextBytes);
  for (std::int32_t& n : e.numbers) ok = ok && in.LoadInt32(n);
  // What is left after the numbers must be exactly one block. For a body of 10 bytes the tail is
  // 14: a length of 10 and then the 10 bytes.
  ok = ok && DecodeBlock(std::vector<std::uint8_t>(payload.end() - static_cast<std::ptrdiff_t>(in.Remaining()),
                                                   payload.end()),
                         kMaxBodyBytes, request.body);
  if (!ok) why = "malformed request frame";
  return ok;
}

std::vector<std::uint8_t> EncodeBlock(const std::uint8_t* data, std::size_t size) {
  V_Archive out(4 + size);
  out.StoreBytes(data, size);
  return out.Bytes();
}

bool DecodeBlock(const std::vector<std::uint8_t>& payload, std::uint32_t cap, std::vector<std::uint8_t>& block) {
  V_ArchiveReader in(payload.data(), payload.size());
  std::uint32_t size = 0;
  // The length must match the rest exactly, so both a truncated block and one with trailing bytes
  // are refused.
  if (!in.LoadUInt32(size) || size > cap || size != in.Remaining()) return false;
  block.assign(payload.begin() + 4, payload.end());
  return true;
}

bool PeerUser(int fd, unsigned& uid, std::uint32_t& pid) {
  // For a Unix socket the kernel supplies these credentials; the peer does not send them. On
  // failure uid and pid keep the caller's values.
  ucred cred{};
  socklen_t length = sizeof cred;
  if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0) return false;
  uid = cred.uid;
  pid = static_cast<std::uint32_t>(cred.pid);
  return true;
}

int ConnectTo(const std::string& path, Clock::time_point deadline, std::string& why) {
  struct stat st {};
  if (lstat(path.c_str(), &st) != 0) {
    why = "no server socket";
    return -1;
  }
  if (!S_ISSOCK(st.st_mode)) {
    why = "the server path is no socket";
    return -1;
  }
  if (st.st_uid != geteuid()) {
    why = "the server socket belongs to another user";
    return -1;
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must be shorter than sun_path, a rule XfrSocketPath enforces; the length is not
  // checked here.
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) {
    why = std::string("socket failed: ") + std::strerror(errno);
    return -1;
  }
  for (;;) {
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EINPROGRESS) {
      // A full backlog: try again shortly, until the deadline.
      if (Clock::now() >= deadline) {
        why = "timed out";
        close(fd);
        return -1;
      }
      usleep(1000);
      continue;
    }
    why = std::string("connect failed: ") + std::strerror(errno);
    close(fd);
    return -1;
  }
  unsigned uid = 0;
  std::uint32_t pid = 0;
  // The file at the path may have been exchanged between lstat and connect, so the process
  // actually reached is checked too.
  if (!PeerUser(fd, uid, pid) || uid != geteuid()) {
    why = "the server runs as another user";
    close(fd);
    return -1;
  }
  return fd;
}

}  // namespace xfrwire

// --- settings and the runtime directory --------------------------------------

namespace {

std::uint32_t EnvMs(const char* name, std::uint32_t fallback) {
  const char* text = std::getenv(name);
  if (text == nullptr || *text == '\0') return fallback;
  char* end = nullptr;
  const unsigned long value = std::strtoul(text, &end, 10);
  // The whole text must be a number of at most 3600000, one hour: "250" is taken, while "5s" and
  // "-1", which strtoul wraps to a huge value, give the fallback. "0" is valid and means no
  // waiting time.
  if (*end != '\0' || value > 3600000UL) return fallback;
  return static_cast<std::uint32_t>(value);
}

// Without '/' and '.' in the alphabet a name cannot lead out of the runtime directory.
bool ValidName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

V_XfrSettings V_XfrSettings::FromEnvironment() {
  V_XfrSettings s;
  s.connectTimeoutMs = EnvMs("ORVAN_XFR_CONNECT_TIMEOUT_MS", s.connectTimeoutMs);
  s.sendTimeoutMs = EnvMs("ORVAN_XFR_SEND_TIMEOUT_MS", s.sendTimeoutMs);
  s.replyTimeoutMs = EnvMs("ORVAN_XFR_REPLY_TIMEOUT_MS", s.replyTimeoutMs);
  if (const char* dir = std::getenv("ORVAN_XFR_DIR"); dir != nullptr && *dir != '\0') s.runtimeDir = dir;
  return s;
}

std::string XfrSocketPath(const std::string& serverName, const V_XfrSettings& settings, std::string& why) {
  if (!ValidName(serverName)) {
    why = "invalid server name";
    return {};
  }
  std::string dir = settings.runtimeDir;
  if (dir.empty()) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // For user 1000 this gives "/run/user/1000/orvan-xfr" if XDG_RUNTIME_DIR is "/run/user/1000",
    // and "/tmp/orvan-xfr-1000" if it is unset or relative.
    dir = runtime != nullptr && runtime[0] == '/' ? std::string(runtime) + "/orvan-xfr"
                                                  : "/tmp/orvan-xfr-" + std::to_string(geteuid());
  }
  if (dir.empty() || dir[0] != '/') {
    why = "the runtime directory must be an absolute path";
    return {};
  }
  struct stat st {};
  if (lstat(dir.c_str(), &st) != 0) {
    // EEXIST is accepted because another process may have made the directory meanwhile. The second
    // lstat fills st, so the checks below also cover a directory just found this way. mkdir makes
    // the last level only; a missing parent is an error.
    if (errno != ENOENT || (mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) || lstat(dir.c_str(), &st) != 0) {
      why = "cannot make the runtime directory";
      return {};
    }
  }
  if (!S_ISDIR(st.st_mode)) {
    why = "the runtime directory is no directory";
    return {};
  }
  if (st.st_uid != geteuid()) {
    why = "the runtime directory belongs to another user";
    return {};
  }
  // Tests the write bits of group and others: 0755 passes, 0775 leaves 020 and is refused.
  if ((st.st_mode & 022) != 0) {
    why = "others may write the runtime directory";
    return {};
  }
  std::string path = dir + "/" + serverName + ".sock";
  // Equal length is refused too, as the terminating zero needs a byte.
  if (path.size() >= sizeof(sockaddr_un::sun_path)) {
    why = "the socket path is too long";
    return {};
  }
  return path;
}
