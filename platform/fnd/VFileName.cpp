/*
 * Builds a path from three separately kept parts. The folder is normalized whenever it is set, so
 * joining has to treat only an empty folder and the root specially.
 */
#include "fnd/VFileName.h"

#include <string>

V_FileName::V_FileName(const V_LStringW& folder, const V_LStringW& name, const V_LStringW& extension)
    : m_dir(NormalizeDir(folder)), m_name(name) {
  ChangeExtension(extension);
}

V_LStringW V_FileName::NormalizeDir(const V_LStringW& folder) {
  std::wstring out;
  out.reserve(folder.view().size());
  for (wchar_t c : folder.view()) {
    if (c == L'\\') c = L'/';
    if (c == L'/' && !out.empty() && out.back() == L'/') continue;
    out += c;
  }
  // At most one separator can trail here, since runs were collapsed above; the size test keeps the
  // root, so "//" ends as "/".
  if (out.size() > 1 && out.back() == L'/') out.pop_back();
  return V_LStringW(std::move(out));
}

void V_FileName::ChangeDir(const V_LStringW& folder) { m_dir = NormalizeDir(folder); }

void V_FileName::ChangeExtension(const V_LStringW& extension) {
  m_extension = extension.GetAt(0) == L'.' ? extension.Mid(1) : extension;
}

V_LStringW V_FileName::GetFileName() const { return m_extension.IsEmpty() ? m_name : m_name + L"." + m_extension; }

V_LStringW V_FileName::GetFullPath() const {
  if (m_dir.IsEmpty()) return GetFileName();
  if (m_dir == L"/") return L"/" + GetFileName();
  return m_dir + L"/" + GetFileName();
}
