// V_FileName: Windows folder forms mapped to the platform's separator.
#include "fnd/VFileName.h"

#include <gtest/gtest.h>

TEST(VFileName, FullPathsFromFolderNameAndExtension) {
  struct Case {
    const wchar_t* folder;
    const wchar_t* name;
    const wchar_t* ext;
    const wchar_t* changeDir;  // null: no ChangeDir
    const wchar_t* dir;
    const wchar_t* fullPath;
  };
  const Case cases[] = {
      {L"/opt/app", L"OrvanLog", L"txt", nullptr, L"/opt/app", L"/opt/app/OrvanLog.txt"},
      // The connection log: made on the application path, folder changed to it plus "\logs".
      {L"/opt/app", L"OrvanLog", L"txt", L"/opt/app\\logs", L"/opt/app/logs", L"/opt/app/logs/OrvanLog.txt"},
      {L"/opt/app/", L"OrvanLog", L"txt", L"/opt/app/\\logs", L"/opt/app/logs", L"/opt/app/logs/OrvanLog.txt"},
      {L"APP", L"OrvanLog", L"txt", L"APP\\logs", L"APP/logs", L"APP/logs/OrvanLog.txt"},
      {L"APP\\", L"OrvanLog", L"txt", nullptr, L"APP", L"APP/OrvanLog.txt"},
      {L"C:\\Programs\\Orvan\\", L"a", L"b", nullptr, L"C:/Programs/Orvan", L"C:/Programs/Orvan/a.b"},
      {L"//srv//share///x//", L"f", L"txt", nullptr, L"/srv/share/x", L"/srv/share/x/f.txt"},
      {L"", L"OrvanLog", L"txt", L"\\logs", L"/logs", L"/logs/OrvanLog.txt"},
      {L"", L"OrvanLog", L"txt", nullptr, L"", L"OrvanLog.txt"},
      {L"/", L"OrvanLog", L"txt", nullptr, L"/", L"/OrvanLog.txt"},
      {L"\\", L"OrvanLog", L"txt", nullptr, L"/", L"/OrvanLog.txt"},
      {L"/tmp", L"OrvanLog", L"", nullptr, L"/tmp", L"/tmp/OrvanLog"},
      {L"/tmp", L"OrvanLog", L".txt", nullptr, L"/tmp", L"/tmp/OrvanLog.txt"},
      {L"/tmp", L"archive.tar", L"gz", nullptr, L"/tmp", L"/tmp/archive.tar.gz"},
  };
  for (const Case& c : cases) {
    V_FileName file(c.folder, c.name, c.ext);
    if (c.changeDir != nullptr) file.ChangeDir(c.changeDir);
    EXPECT_EQ(file.GetDir(), c.dir) << c.folder << " / " << (c.changeDir ? c.changeDir : L"-");
    EXPECT_EQ(file.GetFullPath(), c.fullPath) << c.folder << " / " << (c.changeDir ? c.changeDir : L"-");
    EXPECT_EQ(file.GetName(), c.name);
  }
  const V_FileName log(L"/opt/app", L"OrvanLog", L"txt");
  EXPECT_EQ(log.GetExtension(), L"txt");
  EXPECT_EQ(log.GetFileName(), L"OrvanLog.txt");
}
