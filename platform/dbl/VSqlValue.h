// V_SqlValue: one value bound to a statement parameter: null, a 64-bit integer, a double, a text
// (kept as UTF-8) or a blob (a shared archive, not copied). Values never become statement text.
#pragma once

#include <cstdint>
#include <string>

#include "dbl/DblExport.h"
#include "fnd/VArchive.h"
#include "fnd/VLStringW.h"

class DBL_API V_SqlValue {
 public:
  enum class Kind { Null, Integer, Real, Text, Blob };

  V_SqlValue() = default;
  static V_SqlValue Integer(std::int64_t value);
  static V_SqlValue Real(double value);
  static V_SqlValue Text(const V_LStringW& value);
  static V_SqlValue TextUtf8(std::string utf8);
  static V_SqlValue Blob(const V_ArchiveRef& archive);

  Kind GetKind() const { return m_kind; }
  bool IsNull() const { return m_kind == Kind::Null; }
  std::int64_t GetInteger() const { return m_integer; }
  double GetReal() const { return m_real; }
  const std::string& GetTextUtf8() const { return m_text; }
  const V_ArchiveRef& GetBlob() const { return m_blob; }

 private:
  Kind m_kind = Kind::Null;
  std::int64_t m_integer = 0;
  double m_real = 0.0;
  std::string m_text;
  V_ArchiveRef m_blob;
};
