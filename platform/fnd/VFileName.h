// V_FileName: a file named by folder, name and extension.
//
// Folders are kept in the platform's form: every backslash becomes '/', runs of separators become
// one, and a trailing separator is dropped (the root stays "/"), so "APP\logs", "APP/logs/" and
// "APP//logs" are all "APP/logs". The extension is kept without its dot (a leading dot given is
// dropped). GetFullPath joins folder, name and extension: "APP/logs/OrvanLog.txt"; with an empty
// folder the path is relative ("OrvanLog.txt"); with an empty extension there is no dot.
#pragma once

#include "fnd/FndExport.h"
#include "fnd/VLStringW.h"

class FND_API V_FileName {
 public:
  V_FileName() = default;
  V_FileName(const V_LStringW& folder, const V_LStringW& name, const V_LStringW& extension);

  V_LStringW GetFullPath() const;
  const V_LStringW& GetDir() const { return m_dir; }
  const V_LStringW& GetName() const { return m_name; }
  const V_LStringW& GetExtension() const { return m_extension; }
  // Name and extension: "OrvanLog.txt".
  V_LStringW GetFileName() const;

  void ChangeDir(const V_LStringW& folder);
  void ChangeName(const V_LStringW& name) { m_name = name; }
  void ChangeExtension(const V_LStringW& extension);

  // The platform form of a folder text, as described above.
  static V_LStringW NormalizeDir(const V_LStringW& folder);

 private:
  V_LStringW m_dir;
  V_LStringW m_name;
  V_LStringW m_extension;
};
