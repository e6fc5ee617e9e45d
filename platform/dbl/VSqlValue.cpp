/*
 * Each factory sets the kind and the member belonging to it; the other members keep their
 * defaults, so check GetKind before choosing a getter.
 */
#include "dbl/VSqlValue.h"

#include "dbl/VDbValueCodec.h"

V_SqlValue V_SqlValue::Integer(std::int64_t value) {
  V_SqlValue v;
  v.m_kind = Kind::Integer;
  v.m_integer = value;
  return v;
}

V_SqlValue V_SqlValue::Real(double value) {
  V_SqlValue v;
  v.m_kind = Kind::Real;
  v.m_real = value;
  return v;
}

V_SqlValue V_SqlValue::Text(const V_LStringW& value) {
  V_SqlValue v;
  v.m_kind = Kind::Text;
  V_DbValueCodec::ToUtf8(value, v.m_text);
  return v;
}

V_SqlValue V_SqlValue::TextUtf8(std::string utf8) {
  V_SqlValue v;
  v.m_kind = Kind::Text;
  // Taken over unconverted, so the caller must supply UTF-8.
  v.m_text = std::move(utf8);
  return v;
}

V_SqlValue V_SqlValue::Blob(const V_ArchiveRef& archive) {
  V_SqlValue v;
  // A null archive reference yields a Null value.
  v.m_kind = archive.IsNull() ? Kind::Null : Kind::Blob;
  v.m_blob = archive;
  return v;
}
