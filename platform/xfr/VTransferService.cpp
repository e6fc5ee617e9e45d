// The client side of the transfer library: connections, messages and the process's service.
#include <memory>
#include <string>

#include <unistd.h>

#include "xfr/VXfrWire.h"
#include "xfr/Xfr.h"

IXfrMessage::~IXfrMessage() = default;
IXfrConnection::~IXfrConnection() = default;
ITransferService::~ITransferService() = default;

namespace {

using xfrwire::Clock;

// One text per thread, so a failure on one thread does not replace the reason another is about to
// read. LastError must therefore be called on the thread where the call failed. A successful
// Connect, Send or WaitForReply clears it.
thread_local std::wstring t_lastError;

void Failed(const std::string& what) { t_lastError = V_LStringW::FromUtf8(what).c_str(); }

// One open socket, shared by the connection and the message sent on it (the message reads its
// reply from it). Broken once a wait expired or the stream lost its place.
struct Link {
  explicit Link(int descriptor) : fd(descriptor) {}
  // Runs when the last holder lets go. A message waiting for its reply keeps the socket open even
  // after its connection was released or connected anew.
  ~Link() { close(fd); }
  // A copy would close the same descriptor twice.
  Link(const Link&) = delete;
  Link& operator=(const Link&) = delete;
  int fd;
  bool broken = false;
};

class Message final : public IXfrMessage {
 public:
  bool Setup(const V_LStringW& sender, const V_LStringW& target, const V_LStringW& connectionString,
             const V_LStringW& service, std::int32_t n1, std::int32_t n2, std::int32_t n3, std::int32_t n4,
             std::size_t size, const std::uint8_t* bytes) override {
    m_envelope = {sender, target, connectionString, service, {n1, n2, n3, n4}};
    for (const V_LStringW* text : {&sender, &target, &connectionString, &service}) {
      // The cap counts UTF-8 bytes, not characters, so a text with accented letters reaches it
      // sooner.
      if (text->ToUtf8().size() > xfrwire::kMaxTextBytes) {
        Failed("an envelope text is longer than the cap");
        return false;
      }
    }
    // A null pointer is accepted with size 0 and gives an empty body.
    if (size > xfrwire::kMaxBodyBytes || (bytes == nullptr && size > 0)) {
      Failed("the body is longer than the cap");
      return false;
    }
    m_body.assign(bytes, bytes + size);
    m_ready = true;
    return true;
  }

  bool WaitForReply() override {
    if (m_link == nullptr || m_link->broken) {
      Failed("the message was not sent");
      return false;
    }
    std::uint8_t kind = 0;
    std::vector<std::uint8_t> payload;
    std::string why;
    // The time starts with this call, not with Send, so work done between the two does not shorten
    // the wait.
    const Clock::time_point deadline = xfrwire::After(m_replyTimeoutMs);
    if (!xfrwire::ReadFrame(m_link->fd, kind, payload, deadline, 0, why) || kind != xfrwire::kReply ||
        !xfrwire::DecodeBlock(payload, xfrwire::kMaxBodyBytes, m_reply)) {
      // After a timeout the reply could still arrive and be taken for the answer to a later
      // request. The flag sits in the shared link, so the connection reports kBroken too and
      // refuses further sends until Connect succeeds.
      m_link->broken = true;
      Failed("no reply: " + (why.empty() ? std::string("malformed reply frame") : why));
      return false;
    }
    // The message gives up the socket once it has its reply; a second wait fails until the message
    // is sent again.
    m_link.reset();
    m_replied = true;
    t_lastError.clear();
    return true;
  }

  bool GetReply(const std::uint8_t*& bytes, std::size_t& count) const override {
    if (!m_replied) return false;
    // The pointer leads into the message's own buffer. It must not be used after the message is
    // deleted or waits for another reply.
    bytes = m_reply.data();
    count = m_reply.size();
    return true;
  }

  // Called by the connection that sends it.
  bool IsReady() const { return m_ready; }
  const V_XfrEnvelope& Envelope() const { return m_envelope; }
  const std::vector<std::uint8_t>& Body() const { return m_body; }
  void SentOn(std::shared_ptr<Link> link, std::uint32_t replyTimeoutMs) {
    m_link = std::move(link);
    m_replyTimeoutMs = replyTimeoutMs;
    // A message may be sent again; the earlier reply is then no longer handed out.
    m_replied = false;
  }

 private:
  V_XfrEnvelope m_envelope;
  std::vector<std::uint8_t> m_body;
  std::vector<std::uint8_t> m_reply;
  std::shared_ptr<Link> m_link;
  std::uint32_t m_replyTimeoutMs = 0;
  bool m_ready = false;
  bool m_replied = false;
};

class Connection final : public IXfrConnection {
 public:
  Connection(std::string serverName, V_LStringW clientName) : m_server(std::move(serverName)), m_client(std::move(clientName)) {}

  int GetState() const override {
    if (m_link == nullptr || m_link->broken) return kBroken;
    return kConnected;
  }

  bool Connect() override {
    // Dropped first, so that any failure below leaves the state at kBroken.
    m_link.reset();
    // Read again on each Connect, so changed settings take effect with the next connection.
    m_settings = V_XfrSettings::FromEnvironment();
    std::string why;
    const std::string path = XfrSocketPath(m_server, m_settings, why);
    if (path.empty()) {
      Failed(why);
      return false;
    }
    // One deadline covers both the socket connection and the greeting, so a slow connect leaves
    // less time for the acknowledgement.
    const Clock::time_point deadline = xfrwire::After(m_settings.connectTimeoutMs);
    const int fd = xfrwire::ConnectTo(path, deadline, why);
    if (fd < 0) {
      Failed("cannot connect to " + m_server + ": " + why);
      return false;
    }
    // The link owns the descriptor from here on, so each failing return below closes it.
    auto link = std::make_shared<Link>(fd);
    // The greeting names the client and the server; the server acknowledges with its own name.
    const std::string hello = m_client.ToUtf8() + '\n' + m_server;
    std::uint8_t kind = 0;
    std::vector<std::uint8_t> payload;
    std::vector<std::uint8_t> name;
    // The steps run in this order and stop at the first failure: send the greeting, read a frame,
    // check its kind, decode it, compare the name. A server that answers with another name is
    // refused.
    if (!xfrwire::WriteFrame(fd, xfrwire::kHello,
                             xfrwire::EncodeBlock(reinterpret_cast<const std::uint8_t*>(hello.data()), hello.size()),
                             deadline, why) ||
        !xfrwire::ReadFrame(fd, kind, payload, deadline, 0, why) || kind != xfrwire::kHelloAck ||
        !xfrwire::DecodeBlock(payload, xfrwire::kMaxTextBytes, name) ||
        std::string(name.begin(), name.end()) != m_server) {
      Failed("cannot connect to " + m_server + ": " + (why.empty() ? std::string("no greeting") : why));
      return false;
    }
    // Set only after the greeting succeeded, so kConnected means that the server has acknowledged.
    m_link = std::move(link);
    t_lastError.clear();
    return true;
  }

  bool Send(IXfrMessage* message, int /*flags*/) override {
    // Only messages made by this library's CreateMessage pass; null or another implementation
    // gives null here.
    auto* own = dynamic_cast<Message*>(message);
    if (own == nullptr || !own->IsReady()) {
      Failed("the message was not set up");
      return false;
    }
    if (GetState() != kConnected) {
      Failed("not connected");
      return false;
    }
    std::string why;
    const std::vector<std::uint8_t> payload =
        xfrwire::EncodeRequest(own->Envelope(), own->Body().data(), own->Body().size());
    if (!xfrwire::WriteFrame(m_link->fd, xfrwire::kRequest, payload, xfrwire::After(m_settings.sendTimeoutMs), why)) {
      // Part of the frame may already be on the stream, so anything sent after it would be
      // misread.
      m_link->broken = true;
      Failed("cannot send: " + why);
      return false;
    }
    // From here the message reads its reply itself, with the timeout that was in force for this
    // connection.
    own->SentOn(m_link, m_settings.replyTimeoutMs);
    t_lastError.clear();
    return true;
  }

  // Ends the object's life, so it must have been made with new and must not be used afterwards.
  void Release() override { delete this; }

 private:
  std::string m_server;
  V_LStringW m_client;
  V_XfrSettings m_settings;
  std::shared_ptr<Link> m_link;
};

class TransferService final : public ITransferService {
 public:
  IXfrConnection* CreateIPCClientConnection(const V_LStringW& clientName, const V_LStringW& serverName,
                                            const V_LStringW& /*connectionString*/, const V_LStringW& /*text*/,
                                            std::int32_t /*number*/) override {
    auto connection = std::make_unique<Connection>(serverName.ToUtf8(), clientName);
    // On failure the unique_ptr deletes the connection and the reason stays in LastError. On
    // success the caller owns it and ends it with Release.
    if (!connection->Connect()) return nullptr;
    return connection.release();
  }
  IXfrMessage* CreateMessage() override { return new Message(); }
  V_LStringW LastError() const override { return V_LStringW(t_lastError.c_str()); }
};

}  // namespace

ITransferService* V_TransferService::GetTransferService() {
  // Made on the first call, which C++ guarantees happens once even with several threads. The
  // service belongs to the process; callers must not delete it.
  static TransferService service;
  return &service;
}
