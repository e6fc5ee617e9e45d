/*
 * Checks the application path held in V_Application's static state: it is the running executable's
 * folder until a path is set, and setting a default-constructed string brings that folder back.
 */
#include "uil/VApplication.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

TEST(Application, PathIsTheExecutablesFolderUntilSetAndKeptWithoutTrailingSeparator) {
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe");
  const V_LStringW ownFolder = V_LStringW::FromUtf8(exe.parent_path().string());
  EXPECT_EQ(V_Application::GetExecutableDir(), ownFolder);
  EXPECT_EQ(V_Application::GetAppPath(), ownFolder);

  struct Case {
    const wchar_t* set;
    const wchar_t* answered;
  };
  // Backslashes come back as slashes and a trailing separator is dropped, except for the root,
  // where nothing would be left.
  const Case cases[] = {
      {L"/opt/app", L"/opt/app"},
      {L"/opt/app/", L"/opt/app"},
      {L"C:\\glas\\app", L"C:/glas/app"},
      {L"/", L"/"},
  };
  for (const Case& c : cases) {
    V_Application::SetAppPath(c.set);
    EXPECT_EQ(V_Application::GetAppPath(), V_LStringW(c.answered)) << V_LStringW(c.set).ToUtf8();
  }
  V_Application::SetAppPath(V_LStringW());
  EXPECT_EQ(V_Application::GetAppPath(), ownFolder);
}
