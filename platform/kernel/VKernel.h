// The few operating-system calls the library makes, in the shape the Windows kernel offered them.
//
// - OutputDebugStringW: the debugger output. Silent by default; copied to standard error when the
//   environment variable ORVAN_DEBUG is set (to anything but "0"); a test can capture it.
// - GetPrivateProfileIntW / GetPrivateProfileStringW: a reader for "system.ini"-style files
//   ([section] and key=value lines; section and key compared without case; ';' or '#' start a
//   comment line). The file is read anew on every call.
// - IsProcessRunning: whether a process of that id is alive (not a zombie). Ids <= 0 are never alive.
//   With a start time it is alive only when it also started then, so that a reused id counts as ended.
// - The identity of this machine and of a process beside its id: the host name, the boot identity
//   (changes with every start of the machine) and a process's start time (clock ticks after boot).
// - GetCurrentProcessId, Sleep.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#if defined(KERNEL_BUILD)
#define KERNEL_API __attribute__((visibility("default")))
#else
#define KERNEL_API
#endif

KERNEL_API void OutputDebugStringW(const wchar_t* text);

KERNEL_API int GetPrivateProfileIntW(const wchar_t* section, const wchar_t* key, int defaultValue,
                                     const wchar_t* fileName);
KERNEL_API std::wstring GetPrivateProfileStringW(const wchar_t* section, const wchar_t* key,
                                                 const wchar_t* defaultValue, const wchar_t* fileName);

KERNEL_API std::uint32_t GetCurrentProcessId();
KERNEL_API bool IsProcessRunning(long long pid);
// Alive, not a zombie, and started at startTime (as GetProcessStartTime answers it).
KERNEL_API bool IsProcessRunning(long long pid, std::int64_t startTime);
// The start time of a running process, in clock ticks after boot; -1 when there is no such process.
KERNEL_API std::int64_t GetProcessStartTime(long long pid);
// The boot identity of this machine (a text that changes with every boot); empty when unknown.
KERNEL_API std::wstring GetBootId();
// The name of this machine.
KERNEL_API std::wstring GetHostName();
KERNEL_API void Sleep(std::uint32_t milliseconds);

// Capture of the debugger output, for tests. While a capture runs every text written is kept
// (in addition to the standard-error copy when ORVAN_DEBUG is set).
class KERNEL_API V_DebugOutputCapture {
 public:
  V_DebugOutputCapture();
  ~V_DebugOutputCapture();
  V_DebugOutputCapture(const V_DebugOutputCapture&) = delete;
  V_DebugOutputCapture& operator=(const V_DebugOutputCapture&) = delete;

  // Every text written since the capture began, in order.
  std::vector<std::wstring> Texts() const;
  // All of them run together.
  std::wstring Joined() const;

 private:
  std::size_t m_start;  // texts kept before this capture began (an outer capture's)
};

// UTF-8 <-> wide conversion for the kernel's own file and stream boundaries.
KERNEL_API std::string KernelToUtf8(std::wstring_view text);
KERNEL_API std::wstring KernelFromUtf8(const std::string& text);
// Decodes into out, which has room for text.size() characters (never more characters than
// bytes), and answers how many it wrote; what is not valid UTF-8 becomes U+FFFD.
KERNEL_API std::size_t KernelDecodeUtf8(std::string_view text, wchar_t* out);
