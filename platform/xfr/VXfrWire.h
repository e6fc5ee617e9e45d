// The wire of the transfer library (README.md): frames over a stream socket, every read and write
// bounded by a deadline, every length capped, and the socket helpers both sides use. Exported for
// the tests that play a broken peer.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "xfr/Xfr.h"

namespace xfrwire {

using Clock = std::chrono::steady_clock;

constexpr std::uint32_t kMagic = 0x31524658;  // "XFR1": the frame format and its version
constexpr std::uint8_t kHello = 1;
constexpr std::uint8_t kHelloAck = 2;
constexpr std::uint8_t kRequest = 3;
constexpr std::uint8_t kReply = 4;
constexpr std::size_t kHeaderBytes = 9;              // magic, kind, payload length
constexpr std::uint32_t kMaxTextBytes = 4096;        // one envelope text
constexpr std::uint32_t kMaxBodyBytes = 16u << 20;   // one body
constexpr std::uint32_t kMaxPayloadBytes = kMaxBodyBytes + 4 * (4 + kMaxTextBytes) + 64;

inline Clock::time_point After(std::uint32_t ms) { return Clock::now() + std::chrono::milliseconds(ms); }

// Writes all bytes before the deadline; false with the reason otherwise (a closed peer included).
XFR_API bool WriteAll(int fd, const std::uint8_t* data, std::size_t size, Clock::time_point deadline, std::string& why);
// Reads exactly size bytes. The first byte may wait until firstByte (time_point::max(): no limit),
// the rest until the deadline. A readable wakeFd ends the wait (false, "stopped").
XFR_API bool ReadAll(int fd, std::uint8_t* data, std::size_t size, Clock::time_point firstByte, Clock::time_point deadline,
             std::string& why, int wakeFd = -1);

XFR_API bool WriteFrame(int fd, std::uint8_t kind, const std::vector<std::uint8_t>& payload, Clock::time_point deadline,
                std::string& why);
// Reads one frame: the magic must match and the length lie within kMaxPayloadBytes.
XFR_API bool ReadFrame(int fd, std::uint8_t& kind, std::vector<std::uint8_t>& payload, Clock::time_point firstByte,
               std::uint32_t restMs, std::string& why, int wakeFd = -1);

XFR_API std::vector<std::uint8_t> EncodeRequest(const V_XfrEnvelope& envelope, const std::uint8_t* body, std::size_t size);
XFR_API bool DecodeRequest(const std::vector<std::uint8_t>& payload, V_XfrRequest& request, std::string& why);
// A payload holding one text block (hello, its acknowledgement) or one byte block (a reply).
XFR_API std::vector<std::uint8_t> EncodeBlock(const std::uint8_t* data, std::size_t size);
XFR_API bool DecodeBlock(const std::vector<std::uint8_t>& payload, std::uint32_t cap, std::vector<std::uint8_t>& block);

// The user id of the peer of a connected socket; false when the system cannot tell.
XFR_API bool PeerUser(int fd, unsigned& uid, std::uint32_t& pid);
// Connects to the socket at path within the deadline, after checking that it is a socket of this
// user; answers the descriptor or -1 with the reason.
XFR_API int ConnectTo(const std::string& path, Clock::time_point deadline, std::string& why);

}  // namespace xfrwire
