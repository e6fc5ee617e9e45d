#include "user/VGlasUserLockStorage.h"

#include <sys/stat.h>

#include "fnd/VFileName.h"
#include "kernel/VKernel.h"
#include "uil/VApplication.h"

namespace {

constexpr const wchar_t* kLockName = L"UserLck";
constexpr const wchar_t* kLockFileName = L"UserLck_STDGLAS";

}  // namespace

bool V_GlasUserLockSqlStorage::Init(const V_LStringW& applicationPath, const V_LStringW& connectionName,
                                    const V_ID& user, V_Error* error) {
  const bool done = V_LockSqlStorage::Init(applicationPath, connectionName, user, error);
  SetLockName(kLockName);
  return done;
}

bool V_GlasUserLockSqlStorage::GetOtherLocks(V_LockList& list) {
  list.RemoveAll();
  if (!OpenLockStorage()) return false;
  CollectOtherLocks(list);
  return true;
}

V_FSOInfo V_FSOInfo::Of(const V_LStringW& path) {
  V_FSOInfo info;
  struct stat st {};
  if (::stat(path.ToUtf8().c_str(), &st) != 0) return info;
  info.exists = true;
  info.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  info.size = static_cast<std::int64_t>(st.st_size);
  info.device = static_cast<std::uint64_t>(st.st_dev);
  info.inode = static_cast<std::uint64_t>(st.st_ino);
  return info;
}

V_GlasUserLockFileStorage::V_GlasUserLockFileStorage() {
  SetLockFileDir(V_Application::GetAppPath());
  SetLockFileName(kLockFileName);
}

bool V_GlasUserLockFileStorage::Init(const V_LStringW& applicationPath, const V_LStringW& connectionName,
                                     const V_ID& user, V_Error* error) {
  const bool done = V_LockFileStorage::Init(applicationPath, connectionName, user, error);
  // The file lies in the application directory, whatever folder the caller named.
  SetLockFileDir(V_Application::GetAppPath());
  SetLockFileName(kLockFileName);
  return done;
}

bool V_GlasUserLockFileStorage::GetOtherLocks(V_LockList& list) {
  list.RemoveAll();
  if (!IsLockTextFileOpen()) {
    if (!OpenLockStorage()) return false;
    if (!CloseLockStorage()) return false;
  }
  CollectOtherLocks(list);
  return true;
}

bool V_GlasUserLockFileStorage::OpenLockStorage() {
  if (!OpenLockTextFileWithRetries()) return false;
  const bool loaded = LoadLockFileList();
  LockTextFileToBof();
  return loaded;
}

bool V_GlasUserLockFileStorage::CloseLockStorage() {
  CloseLockTextFile();
  return true;
}

bool V_GlasUserLockFileStorage::HasLockFileChanged() {
  const V_FSOInfo now = V_FSOInfo::Of(GetLockFilePath());
  if (!now.exists) return false;
  if (now == m_lastSeen) return false;
  m_lastSeen = now;
  return true;
}
