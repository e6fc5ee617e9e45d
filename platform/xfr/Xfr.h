// The transfer library: request and reply messages between the processes of this machine, over a
// Unix-domain stream socket in a private runtime directory. README.md beside this file describes the
// transport, the frames, the caps, the directory and the settings.
//
// Client side: V_TransferService::GetTransferService answers the process's ITransferService; its
// CreateIPCClientConnection answers a connection that is already connected (state kConnected), or
// null when the server cannot be reached; its CreateMessage answers a new message. A message is set
// up with the envelope and the body, sent on a connection, waits for its reply within the reply
// limit and hands out the reply's bytes, valid until the message is deleted. Every wait is bounded
// (connect, send, reply). Failures answer false or null; LastError answers what failed on the
// calling thread, in words that never repeat the connection text.
//
// Server side: V_XfrServer listens under a server name and hands every request to a handler, on a
// thread per connection (connections are served at once, and one after another on each).
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "fnd/VLStringW.h"

#if defined(XFR_BUILD)
#define XFR_API __attribute__((visibility("default")))
#else
#define XFR_API
#endif

// The limits and the directory, read from the environment each time a connection is made or a
// server starts (README.md: "Settings").
struct XFR_API V_XfrSettings {
  std::uint32_t connectTimeoutMs = 5000;
  std::uint32_t sendTimeoutMs = 5000;
  std::uint32_t replyTimeoutMs = 30000;
  std::string runtimeDir;  // empty: the default

  static V_XfrSettings FromEnvironment();
};

// The message envelope, as a request frame carries it.
struct XFR_API V_XfrEnvelope {
  V_LStringW sender;
  V_LStringW target;
  V_LStringW connectionString;
  V_LStringW service;
  std::int32_t numbers[4] = {0, 0, 0, 0};
};

class XFR_API IXfrMessage {
 public:
  virtual ~IXfrMessage();
  // Takes the envelope and a copy of the body. False when a text or the body exceeds the frame caps.
  virtual bool Setup(const V_LStringW& sender, const V_LStringW& target, const V_LStringW& connectionString,
                     const V_LStringW& service, std::int32_t n1, std::int32_t n2, std::int32_t n3, std::int32_t n4,
                     std::size_t size, const std::uint8_t* bytes) = 0;
  // Waits for the reply of the connection it was sent on, at most the reply limit. False on
  // expiry, a closed connection or a malformed reply frame (the connection is then broken).
  virtual bool WaitForReply() = 0;
  // The reply's bytes and their count; false before a reply came.
  virtual bool GetReply(const std::uint8_t*& bytes, std::size_t& count) const = 0;
};

class XFR_API IXfrConnection {
 public:
  static constexpr int kConnected = 3;
  static constexpr int kBroken = 4;     // a wait expired or the peer closed: connect again
  static constexpr int kReleased = 5;

  virtual ~IXfrConnection();
  virtual int GetState() const = 0;
  // Connects anew (after a break); true when connected.
  virtual bool Connect() = 0;
  // Writes the message's request frame within the send limit; true when it was written whole.
  virtual bool Send(IXfrMessage* message, int flags) = 0;
  // Closes the connection and deletes the object: it must not be used afterwards.
  virtual void Release() = 0;
};

class XFR_API ITransferService {
 public:
  virtual ~ITransferService();
  virtual IXfrConnection* CreateIPCClientConnection(const V_LStringW& clientName, const V_LStringW& serverName,
                                                    const V_LStringW& connectionString, const V_LStringW& text,
                                                    std::int32_t number) = 0;
  virtual IXfrMessage* CreateMessage() = 0;
  // What the last failing call of the calling thread failed at; empty after a success.
  virtual V_LStringW LastError() const = 0;
};

class XFR_API V_TransferService {
 public:
  static ITransferService* GetTransferService();
};

// The socket path of a server name: the runtime directory (made 0700 when missing; refused when it is
// no directory, is a link, belongs to another user or others may write it) and "<name>.sock". A name
// is 1 to 64 letters, digits, '-' or '_'. Empty, with the reason in `why`, when refused.
XFR_API std::string XfrSocketPath(const std::string& serverName, const V_XfrSettings& settings, std::string& why);

// A request a server received, and what it does about it.
struct XFR_API V_XfrRequest {
  V_XfrEnvelope envelope;
  std::vector<std::uint8_t> body;
  std::uint32_t peerPid = 0;
};
struct XFR_API V_XfrAnswer {
  enum class Kind { Reply, Drop, Silent };
  Kind kind = Kind::Reply;
  std::vector<std::uint8_t> body;  // the reply's bytes (Reply)
  std::uint32_t delayMs = 0;       // waited before the reply is written (or the connection dropped)
};
using V_XfrHandler = std::function<V_XfrAnswer(const V_XfrRequest&)>;

class XFR_API V_XfrServer {
 public:
  V_XfrServer() = default;
  ~V_XfrServer();
  V_XfrServer(const V_XfrServer&) = delete;
  V_XfrServer& operator=(const V_XfrServer&) = delete;

  // Binds the socket of the name (a stale socket of this user is replaced; anything else at the path,
  // or a live server, is refused) and listens. False with the reason in `why`.
  bool Listen(const std::string& serverName, const V_XfrSettings& settings, std::string& why);
  // Serves until Stop (from another thread or a signal handler's wake); each connection on a thread
  // of its own. A Silent answer keeps the connection open without a reply until the client closes it.
  void Serve(const V_XfrHandler& handler);
  // Makes Serve return: connections are closed, their threads joined. Safe from a signal handler.
  void Stop();
  const std::string& SocketPath() const { return m_path; }

 private:
  void ServeConnection(int fd, const V_XfrHandler& handler);

  int m_listen = -1;
  int m_wake[2] = {-1, -1};
  std::string m_path;
  std::string m_name;
  std::atomic<bool> m_stopping{false};
  std::mutex m_mutex;
  std::vector<int> m_clients;  // the connections being served, shut down by Stop
};
