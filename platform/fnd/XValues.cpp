#include "fnd/XValues.h"

#include <cstdio>

X_DataType::~X_DataType() = default;

const wchar_t* AT_DataTypeName(int type) {
  switch (type) {
    case AT_String: return L"String";
    case AT_Int16: return L"Int16";
    case AT_Int32: return L"Int32";
    case AT_Double: return L"Double";
    case AT_DateTime: return L"DateTime";
    case AT_Blob: return L"Blob";
    case AT_Kid: return L"Kid";
    case AT_Bool: return L"Bool";
    case AT_Currency: return L"Currency";
    default: return L"";
  }
}

X_DataType* CreateXValue(int type) {
  switch (type) {
    case AT_String: return new X_String();
    case AT_Int16: return new X_Int16();
    case AT_Int32: return new X_Int32();
    case AT_Double: return new X_Double();
    case AT_DateTime: return new X_DateTime();
    case AT_Blob: return new X_Blob();
    case AT_Kid: return new X_Id();
    case AT_Bool: return new X_Bool();
    case AT_Currency: return new X_Currency();
    default: return nullptr;
  }
}

V_LStringW X_Int16::ToString() const { return m_null ? V_LStringW() : MakeString(static_cast<int>(m_value)); }
V_LStringW X_Int32::ToString() const { return m_null ? V_LStringW() : MakeString(static_cast<int>(m_value)); }

V_LStringW X_Double::ToString() const {
  if (m_null) return V_LStringW();
  wchar_t buf[64];
  std::swprintf(buf, 64, L"%.17g", m_value);
  return V_LStringW(buf);
}

V_LStringW X_Bool::ToString() const { return m_null ? V_LStringW() : V_LStringW(m_value ? L"1" : L"0"); }
V_LStringW X_Id::ToString() const { return m_null ? V_LStringW() : m_value.ToString(); }
V_LStringW X_DateTime::ToString() const { return m_null ? V_LStringW() : m_value.ToString(); }
V_LStringW X_Currency::ToString() const { return m_null ? V_LStringW() : m_value.ToString(); }

V_LStringW X_Blob::ToString() const {
  if (m_null || m_value.IsNull()) return V_LStringW();
  return V_HexEncoder::Encode(m_value->pBuffer(), m_value->Bufsize());
}

bool X_Blob::SameValue(const V_ArchiveRef& a, const V_ArchiveRef& b) {
  if (a.IsNull() || b.IsNull()) {
    const bool aEmpty = a.IsNull() || a->Bufsize() == 0;
    const bool bEmpty = b.IsNull() || b->Bufsize() == 0;
    return aEmpty && bEmpty;
  }
  return *a == *b;
}
