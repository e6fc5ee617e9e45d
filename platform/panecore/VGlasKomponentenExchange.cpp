/*
 * Adds one value to the referenced item per call and returns the writer, so that calls can be
 * chained.
 */
#include "panecore/VGlasKomponentenExchange.h"

#include "fnd/XValues.h"

namespace panecore_exchange {

KomponentenWriter& KomponentenWriter::Kid(const wchar_t* key, const V_ID& kid) {
  // An invalid kid leaves value null, but the key is still added.
  X_Id value;
  if (kid.IsValid()) value = kid;
  m_item.AddValue(key, value);
  return *this;
}

KomponentenWriter& KomponentenWriter::Text(const wchar_t* key, const V_LStringW& text, bool nullable) {
  X_String value;
  // An empty text becomes null when nullable is true and stays an empty string when it is false.
  if (!nullable || !text.IsEmpty()) value = text;
  m_item.AddValue(key, value);
  return *this;
}

KomponentenWriter& KomponentenWriter::Flag(const wchar_t* key, bool on) {
  m_item.AddValue(key, X_Bool(on));
  return *this;
}

KomponentenWriter& KomponentenWriter::Int(const wchar_t* key, int value) {
  m_item.AddValue(key, X_Int32(value));
  return *this;
}

KomponentenWriter& KomponentenWriter::Real(const wchar_t* key, double value) {
  m_item.AddValue(key, X_Double(value));
  return *this;
}

KomponentenWriter& KomponentenWriter::Blob(V_ArchiveRef archive) {
  m_item.AddValue(L"archiv", X_Blob(std::move(archive)));
  return *this;
}

}  // namespace panecore_exchange
