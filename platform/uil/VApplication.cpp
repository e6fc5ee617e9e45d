/*
 * Answers the application directory: the path the host set, else the folder of the running
 * executable, which is looked up anew on each call.
 */
#include "uil/VApplication.h"

#include <unistd.h>

#include <mutex>
#include <string>

#include "fnd/VFileName.h"

namespace {

std::mutex& PathMutex() {
  static std::mutex mutex;
  return mutex;
}

V_LStringW& SetPath() {
  static V_LStringW path;
  return path;
}

}  // namespace

V_LStringW V_Application::GetExecutableDir() {
  std::string buffer(4096, '\0');
  // readlink writes no terminating zero; its result is the length, to which the buffer is cut
  // below.
  const ssize_t n = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (n <= 0) return V_LStringW(L"/");
  buffer.resize(static_cast<std::size_t>(n));
  const std::size_t slash = buffer.rfind('/');
  // An executable directly under the root has its only slash at 0, and cutting there would give an
  // empty path.
  if (slash == std::string::npos || slash == 0) return V_LStringW(L"/");
  return V_LStringW::FromUtf8(buffer.substr(0, slash));
}

V_LStringW V_Application::GetAppPath() {
  {
    std::lock_guard<std::mutex> lock(PathMutex());
    if (!SetPath().IsEmpty()) return SetPath();
  }
  return GetExecutableDir();
}

void V_Application::SetAppPath(const V_LStringW& path) {
  // Normalized before the lock is taken, so the mutex covers just the assignment.
  const V_LStringW normal = path.IsEmpty() ? V_LStringW() : V_FileName::NormalizeDir(path);
  std::lock_guard<std::mutex> lock(PathMutex());
  SetPath() = normal;
}
