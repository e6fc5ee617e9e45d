/*
 * Runs clients and servers of the transfer library against each other over Unix sockets, with a
 * runtime directory for each test. ServerThread serves real requests with Echo, whose reply
 * repeats the envelope and the body, so a test can compare what arrived; certain body words make
 * it answer late or not at all. HostilePeer speaks the wire format by hand in order to send
 * replies a real server would not. Servers get their directory through V_XfrSettings, while
 * clients take it from the environment, so the environment must be set before a client is created:
 * creating it already connects.
 */
#include "xfr/Xfr.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "fnd/VHighResTimer.h"
#include "support/XfrTestSupport.h"
#include "xfr/VXfrWire.h"

namespace {

using orvantest::EnvSetting;
using orvantest::TempFolder;

using Bytes = std::vector<std::uint8_t>;

// A server of the transfer library on a thread of this process, in a runtime directory of its own.
class ServerThread {
 public:
  // Listen runs on the calling thread and only Serve moves to the new one. The socket therefore
  // exists when the constructor returns, and a client may connect at once. If Listen fails, no
  // thread starts and Why holds the reason.
  ServerThread(const std::string& dir, V_XfrHandler handler) : m_handler(std::move(handler)) {
    V_XfrSettings settings;
    settings.runtimeDir = dir;
    m_listening = m_server.Listen("pxssrv", settings, m_why);
    if (m_listening) m_thread = std::thread([this] { m_server.Serve(m_handler); });
  }
  ~ServerThread() {
    // Stop has to come before join, since it is what makes Serve return. The thread is not
    // joinable if Listen failed, and destroying one that is still joinable would end the process.
    m_server.Stop();
    if (m_thread.joinable()) m_thread.join();
  }
  bool Listening() const { return m_listening; }
  const std::string& Why() const { return m_why; }

 private:
  V_XfrServer m_server;
  V_XfrHandler m_handler;
  std::string m_why;
  bool m_listening = false;
  std::thread m_thread;
};

// The reply to a request: its envelope's texts and numbers, then its body.
V_XfrAnswer Echo(const V_XfrRequest& request) {
  const V_XfrEnvelope& e = request.envelope;
  std::string text = e.sender.ToUtf8() + "|" + e.target.ToUtf8() + "|" + e.connectionString.ToUtf8() + "|" +
                     e.service.ToUtf8();
  // Every number gets a bar in front: 2, 0, 0, 4 become |2|0|0|4. One more bar precedes the body,
  // so an empty body leaves a reply that ends in a bar.
  for (int n : e.numbers) text += "|" + std::to_string(n);
  text += "|" + std::string(request.body.begin(), request.body.end());
  V_XfrAnswer answer;
  answer.body.assign(text.begin(), text.end());
  const std::string body(request.body.begin(), request.body.end());
  // 1500 ms lies well beyond the 400 ms reply limit the fixture sets, so the client has to give up
  // first.
  if (body == "slow") answer.delayMs = 1500;
  if (body == "drop") answer.kind = V_XfrAnswer::Kind::Drop;
  if (body == "silent") answer.kind = V_XfrAnswer::Kind::Silent;
  return answer;
}

using Client = orvantest::XfrClient;

// The order of the members matters: m_dir is built from m_folder and the first setting from m_dir.
// They are destroyed in reverse, so the folder goes last.
class Transfer : public ::testing::Test {
 protected:
  TempFolder m_folder;
  std::string m_dir = m_folder / "xfr";
  EnvSetting m_dirSetting{"ORVAN_XFR_DIR", m_dir};
  EnvSetting m_replySetting{"ORVAN_XFR_REPLY_TIMEOUT_MS", "400"};
};

TEST_F(Transfer, CarriesTheEnvelopeAndTheBodyAndConnectsAtCreation) {
  ServerThread server(m_dir, Echo);
  ASSERT_TRUE(server.Listening()) << server.Why();
  // lstat does not follow links, so the modes checked are those of the directory and the socket
  // themselves. The mask 0777 leaves just the permission bits: both belong to the owner alone.
  struct stat st {};
  ASSERT_EQ(::lstat(m_dir.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  ASSERT_EQ(::lstat((m_dir + "/pxssrv.sock").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  Client client;
  ASSERT_NE(client.Connection(), nullptr) << client.LastError();
  // No request has been sent yet, so the connection was made by creating the client.
  EXPECT_EQ(client.Connection()->GetState(), IXfrConnection::kConnected);
  bool ok = false;
  // What Echo makes of the client's envelope: sender, target, connection string, service and the
  // four numbers, each followed by a bar.
  const std::string envelope = "orvan|artvw|secret|$PXS_FILL_BASISARTIKEL_FT_STANDARD|2|0|0|4|";
  // Control bytes in the body must come back unchanged. The round trips below reuse this
  // connection, down to an empty body, whose reply is the envelope alone.
  EXPECT_EQ(client.RoundTrip("body\x01\x02", ok), envelope + "body\x01\x02");
  EXPECT_TRUE(ok);
  EXPECT_EQ(client.RoundTrip("second", ok), envelope + "second");
  EXPECT_EQ(client.RoundTrip("", ok), envelope);
  EXPECT_TRUE(ok);
}

TEST_F(Transfer, ServesSeveralConnectionsAtOnce) {
  ServerThread server(m_dir, Echo);
  ASSERT_TRUE(server.Listening()) << server.Why();
  // Six threads count into this, hence the atomic. The threads only count and the test compares
  // once they are joined.
  std::atomic<int> right{0};
  std::vector<std::thread> clients;
  // i is captured by value because the loop changes it while the threads run; right may be
  // captured by reference because the threads are joined before it goes.
  for (int i = 0; i < 6; ++i) clients.emplace_back([&right, i] {
      Client client;
      if (client.Connection() == nullptr) return;
      for (int k = 0; k < 20; ++k) {
        bool ok = false;
        const std::string body = std::to_string(i) + ":" + std::to_string(k);
        const std::string reply = client.RoundTrip(body, ok);
        // Each body is unique, such as 3:7 for client 3 and round 7, so a reply that reached the
        // wrong connection would not count. The size is compared first because the subtraction is
        // unsigned and would wrap for a shorter reply.
        if (ok && reply.size() >= body.size() && reply.substr(reply.size() - body.size()) == body) ++right;
      }
    });
  for (std::thread& t : clients) t.join();
  EXPECT_EQ(right.load(), 6 * 20);
}

TEST_F(Transfer, EveryWaitEndsWithinItsLimitAndTheConnectionConnectsAgain) {
  ServerThread server(m_dir, Echo);
  ASSERT_TRUE(server.Listening()) << server.Why();
  // Counted with the server listening and before any client exists, as the baseline for the
  // comparison at the end.
  const int descriptors = orvantest::OpenDescriptors();
  {
    Client client;
    ASSERT_NE(client.Connection(), nullptr);
    struct Case {
      const char* body;
      double atLeastMs;
      double atMostMs;
      const char* error;
    };
    // The bounds tell who ended the wait. 390 allows 10 ms of tolerance below the 400 ms limit,
    // and 1200 is still less than the 1500 ms after which the slow reply is due, so the client
    // gave up by itself. A dropped connection must be noticed within 300 ms, before the limit
    // could have ended the wait.
    for (const Case& c : {Case{"slow", 390, 1200, "timed out"}, Case{"silent", 390, 1200, "timed out"},
                          Case{"drop", 0, 300, "connection closed"}}) {
      V_HighResTimer timer;
      timer.Start();
      bool ok = true;
      client.RoundTrip(c.body, ok);
      timer.Stop();
      EXPECT_FALSE(ok) << c.body;
      EXPECT_GE(timer.GetElapsedMs(), c.atLeastMs) << c.body;
      EXPECT_LE(timer.GetElapsedMs(), c.atMostMs) << c.body;
      EXPECT_NE(client.LastError().find(c.error), std::string::npos) << c.body << ": " << client.LastError();
      EXPECT_EQ(client.Connection()->GetState(), IXfrConnection::kBroken) << c.body;
      // After a failure the connection stays broken and refuses further requests until Connect is
      // called on it again.
      bool sent = true;
      client.RoundTrip("not sent", sent);
      EXPECT_FALSE(sent) << "a broken connection sends nothing";
      ASSERT_TRUE(client.Connection()->Connect()) << client.LastError();
      client.RoundTrip("after", ok);
      EXPECT_TRUE(ok) << c.body;
    }
  }
  // A slow reply still pending in the server ends with the connection that closed.
  std::this_thread::sleep_for(std::chrono::milliseconds(1200));
  // The slow request is more than 1500 ms old by now: about 390 ms for its own wait, 390 ms for
  // the silent case and the 1200 ms sleep come to 1980 ms. Its reply has fallen due, and the
  // descriptor count must be back at the baseline.
  EXPECT_EQ(orvantest::OpenDescriptors(), descriptors);
}

TEST_F(Transfer, NoServerAnswersNoConnectionAtOnce) {
  V_HighResTimer timer;
  timer.Start();
  // The timer encloses the constructor, since that is where the attempt to connect takes place.
  Client client;
  timer.Stop();
  EXPECT_EQ(client.Connection(), nullptr);
  EXPECT_NE(client.LastError().find("no server socket"), std::string::npos) << client.LastError();
  EXPECT_LT(timer.GetElapsedMs(), 1000.0);
  // The connection string in the client's envelope is this word, and it must not show up in an
  // error text.
  EXPECT_EQ(client.LastError().find("secret"), std::string::npos);
}

// Each case prepares the runtime directory or the socket path in a hostile way.
TEST_F(Transfer, RefusesALooseOrForeignDirectoryAndAPathThatIsNoSocket) {
  struct Case {
    const char* what;
    std::function<void(const std::string& dir)> prepare;
    const char* clientError;
    const char* serverError;
  };
  // chmod follows mkdir because the process's umask takes bits away from the mode given to mkdir:
  // with a umask of 022, 0777 would become 0755 and others could not write.
  const std::vector<Case> cases = {
      {"a directory others may write", [](const std::string& d) { ::mkdir(d.c_str(), 0777), ::chmod(d.c_str(), 0777); },
       "others may write", "others may write"},
      {"a directory that is a link",
       [](const std::string& d) {
         ::mkdir((d + "-real").c_str(), 0700);
         // The link points to a directory with proper permissions, so the link itself is the
         // reason for the refusal.
         [[maybe_unused]] int r = ::symlink((d + "-real").c_str(), d.c_str());
       },
       "no directory", "no directory"},
      {"a regular file at the socket path",
       [](const std::string& d) {
         ::mkdir(d.c_str(), 0700);
         std::ofstream(d + "/pxssrv.sock") << "x";
       },
       "no socket", "something else"},
      {"a link at the socket path",
       [](const std::string& d) {
         ::mkdir(d.c_str(), 0700);
         std::ofstream(d + "/target") << "x";
         [[maybe_unused]] int r = ::symlink((d + "/target").c_str(), (d + "/pxssrv.sock").c_str());
       },
       "no socket", "something else"},
  };
  std::vector<Case> all = cases;
  if (::geteuid() == 0) {
    // Only root can give a directory to another user.
    all.push_back({"a directory of another user",
                   [](const std::string& d) {
                     ::mkdir(d.c_str(), 0700);
                     [[maybe_unused]] int r = ::chown(d.c_str(), 65534, 65534);
                   },
                   "belongs to another user", "belongs to another user"});
  }
  int i = 0;
  for (const Case& c : all) {
    // Every case gets a directory of its own, so nothing prepared for one case affects the next.
    const std::string dir = m_folder / ("case" + std::to_string(i++));
    c.prepare(dir);
    // Takes the place of the fixture's directory for this pass and has to stand before the client
    // that reads it.
    EnvSetting setting("ORVAN_XFR_DIR", dir);
    Client client;
    EXPECT_EQ(client.Connection(), nullptr) << c.what;
    EXPECT_NE(client.LastError().find(c.clientError), std::string::npos) << c.what << ": " << client.LastError();
    V_XfrServer server;
    V_XfrSettings settings;
    settings.runtimeDir = dir;
    std::string why;
    EXPECT_FALSE(server.Listen("pxssrv", settings, why)) << c.what;
    EXPECT_NE(why.find(c.serverError), std::string::npos) << c.what << ": " << why;
  }
  std::string why;
  V_XfrSettings settings;
  settings.runtimeDir = m_dir;
  // A name that is empty, or contains a slash or a blank, gives an empty path, so a server name
  // cannot lead out of the runtime directory.
  for (const char* name : {"", "../x", "a/b", "pxs srv"}) EXPECT_EQ(XfrSocketPath(name, settings, why), "") << name;
}

// A peer that greets as a server and then writes what the test gives it.
class HostilePeer {
 public:
  // The socket is bound and listening before the thread starts, so a client created after this
  // constructor can connect. The thread serves a single connection.
  HostilePeer(const std::string& dir, Bytes reply) {
    V_XfrSettings settings;
    settings.runtimeDir = dir;
    std::string refused;
    const std::string path = XfrSocketPath("pxssrv", settings, refused);
    m_listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The extra byte copies the terminating zero of the path.
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    ::bind(m_listen, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::listen(m_listen, 4);
    m_thread = std::thread([this, reply = std::move(reply)] {
      const int fd = ::accept(m_listen, nullptr, nullptr);
      if (fd < 0) return;
      std::uint8_t kind = 0;
      Bytes payload;
      std::string why;
      // One deadline covers the whole exchange, so the thread ends and can be joined even if the
      // client stops talking.
      const auto later = xfrwire::After(5000);
      const std::string name = "pxssrv";
      // Plays the server's part properly up to the reply: read the greeting, acknowledge it with
      // the server's name, read the request. The chain stops at the first step that fails.
      if (xfrwire::ReadFrame(fd, kind, payload, later, 0, why) &&
          xfrwire::WriteFrame(fd, xfrwire::kHelloAck,
                              xfrwire::EncodeBlock(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()),
                              later, why) &&
          xfrwire::ReadFrame(fd, kind, payload, later, 0, why)) {
        // The bytes go out as they are, without framing. The close that follows is what lets the
        // client see a frame that breaks off.
        xfrwire::WriteAll(fd, reply.data(), reply.size(), later, why);
      }
      ::close(fd);
    });
  }
  ~HostilePeer() {
    // The thread accepts on the listening socket, so it has to end before that socket is closed.
    m_thread.join();
    ::close(m_listen);
  }

 private:
  int m_listen;
  std::thread m_thread;
};

// Lays out a frame as four bytes of magic, one of kind and four of length, lowest byte first, then
// the payload: length 5 becomes 05 00 00 00. The length is separate from the payload so that a
// test can let the two disagree.
Bytes Frame(std::uint32_t magic, std::uint8_t kind, std::uint32_t length, const Bytes& payload) {
  Bytes b;
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(magic >> (8 * i)));
  b.push_back(kind);
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(length >> (8 * i)));
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

TEST_F(Transfer, RefusesMalformedReplyFramesFromAPeer) {
  struct Case {
    const char* what;
    Bytes reply;
    const char* error;
  };
  // Each reply breaks one rule. A block starts with its own four-byte length, so 1, 0, 0, 0, 9 is
  // a sound block of one byte, while 9, 0, 0, 0, 1 claims nine bytes and holds one. The truncated
  // frame announces 100 bytes and sends 3. An end inside a frame and an end before any frame give
  // different errors.
  const std::vector<Case> cases = {
      {"another magic", Frame(0x32524658, xfrwire::kReply, 5, {1, 0, 0, 0, 9}), "not a frame"},
      {"a length beyond the cap", Frame(xfrwire::kMagic, xfrwire::kReply, 0xFFFFFFF0u, {}), "longer than the cap"},
      {"a truncated frame", Frame(xfrwire::kMagic, xfrwire::kReply, 100, {1, 2, 3}), "closed inside a frame"},
      {"a block longer than its frame", Frame(xfrwire::kMagic, xfrwire::kReply, 5, {9, 0, 0, 0, 1}), "malformed"},
      {"another frame kind", Frame(xfrwire::kMagic, xfrwire::kHello, 4, {0, 0, 0, 0}), "malformed"},
      {"nothing at all", {}, "connection closed"},
  };
  for (const Case& c : cases) {
    // Declared before the client, because creating the client connects. bind needs a free path,
    // which is why each pass ends by unlinking the socket file.
    HostilePeer peer(m_dir, c.reply);
    Client client;
    // The greeting is correct, so connecting must succeed; the bad reply comes with the first
    // request.
    ASSERT_NE(client.Connection(), nullptr) << c.what << ": " << client.LastError();
    bool ok = true;
    client.RoundTrip("x", ok);
    EXPECT_FALSE(ok) << c.what;
    EXPECT_NE(client.LastError().find(c.error), std::string::npos) << c.what << ": " << client.LastError();
    ::unlink((m_dir + "/pxssrv.sock").c_str());
  }
}

TEST_F(Transfer, TheServerClosesAConnectionThatSendsNoFrame) {
  ServerThread server(m_dir, Echo);
  ASSERT_TRUE(server.Listening()) << server.Why();
  std::string why;
  // Three first messages the server must refuse: a greeting with a huge length, nine bytes that
  // fill a frame header but carry no valid magic, and a request sent before any greeting.
  for (const Bytes& bytes : {Frame(xfrwire::kMagic, xfrwire::kHello, 0xFFFFFFF0u, {}), Bytes(9, 0x41),
                             Frame(xfrwire::kMagic, xfrwire::kRequest, 4, {0, 0, 0, 0})}) {
    const int fd = xfrwire::ConnectTo(m_dir + "/pxssrv.sock", xfrwire::After(1000), why);
    ASSERT_GE(fd, 0) << why;
    xfrwire::WriteAll(fd, bytes.data(), bytes.size(), xfrwire::After(1000), why);
    std::uint8_t byte = 0;
    EXPECT_FALSE(xfrwire::ReadAll(fd, &byte, 1, xfrwire::After(2000), xfrwire::After(2000), why));
    // The exact text separates a connection closed by the server from a wait that merely ran out.
    EXPECT_EQ(why, "connection closed");
    ::close(fd);
  }
  // The refused connections must not have stopped the server for others.
  Client client;
  bool ok = false;
  client.RoundTrip("still serving", ok);
  EXPECT_TRUE(ok);
}

// The peer's user is checked by its socket credentials: a server of another user behind a socket
// file of ours is refused. Needs root, to run the server as another user.
TEST_F(Transfer, RefusesAServerOfAnotherUser) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a server as another user";
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) GTEST_SKIP() << "no user nobody";
  V_XfrSettings settings;
  settings.runtimeDir = m_dir;
  std::string why;
  const std::string path = XfrSocketPath("pxssrv", settings, why);
  const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  // Bound by the parent, so the socket file belongs to this user and the file's owner gives no
  // reason to refuse.
  ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  // The credentials a client sees are those of the process that listens: the child, as nobody.
  int ready[2];
  // The child writes to this pipe once it listens. Without that signal the client might connect
  // too early and fail for another reason.
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    // The group is changed first, because after setuid the process no longer has the right to
    // change it. The child leaves by _exit so that it does not run the exit handlers it has copied
    // from the test program.
    if (::setgid(nobody->pw_gid) != 0 || ::setuid(nobody->pw_uid) != 0 || ::listen(listening, 4) != 0) ::_exit(2);
    [[maybe_unused]] ssize_t n = ::write(ready[1], "r", 1);
    const int fd = ::accept(listening, nullptr, nullptr);
    char byte;
    // Keeps the connection open until the client sends something or closes.
    n = ::read(fd, &byte, 1);
    ::_exit(0);
  }
  char byte = 0;
  // Blocks until the child is listening. The parent then closes its copy of the socket, and the
  // child's copy alone keeps it listening.
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ::close(listening);
  Client client;
  EXPECT_EQ(client.Connection(), nullptr);
  EXPECT_NE(client.LastError().find("another user"), std::string::npos) << client.LastError();
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
}

}  // namespace
