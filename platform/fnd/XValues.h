// Nullable values: the fields of every business object and the contents of exchange values.
//
// A default-made value is null. Assigning a plain value makes it non-null; SetNull(true) makes it
// null again and resets the stored value to the type's default; SetNull(false) makes a null value
// non-null with the default. Readers (ToInt32, ToKString, ...) answer the default of the type for a
// null value: empty text, 0, 0.0, false, an invalid kid, an invalid date-time, currency 0, a null
// archive reference.
//
// SetEmpty makes a value "empty": a non-null empty text, a non-null 0 / 0.0 / false / currency 0;
// kids, date-times and blobs have no empty form and become null.
#pragma once

#include <cmath>
#include <cstdint>
#include <utility>

#include "fnd/FndExport.h"
#include "fnd/VArchive.h"
#include "fnd/VCurrency.h"
#include "fnd/VDateTime.h"
#include "fnd/VId.h"
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"

enum AT_DataType : int {
  AT_Unknown = 0,
  AT_String = 1,
  AT_Int16 = 2,
  AT_Int32 = 3,
  AT_Double = 6,
  AT_DateTime = 8,
  AT_Blob = 9,
  AT_Kid = 10,
  AT_Bool = 11,
  AT_Currency = 12,
};

// The name of a type code ("String", "Int32", ...), empty for an unknown code.
FND_API const wchar_t* AT_DataTypeName(int type);

class FND_API X_DataType {
 public:
  X_DataType() = default;
  X_DataType(const X_DataType&) = default;
  X_DataType& operator=(const X_DataType&) = default;
  virtual ~X_DataType();

  virtual AT_DataType GetDataType() const = 0;
  bool IsNull() const { return m_null; }
  virtual void SetNull(bool null = true) = 0;
  virtual void SetEmpty() = 0;
  virtual X_DataType* Clone() const = 0;
  // Same type, and both null or equal values.
  virtual bool Equals(const X_DataType& other) const = 0;
  // A readable text of the value; empty for null.
  virtual V_LStringW ToString() const = 0;

  FND_DECLARE_CLASS_MEMORY

 protected:
  bool m_null = true;
};

// A new null value of the given type, or null for an unknown code. The caller owns it.
FND_API X_DataType* CreateXValue(int type);

template <class T, AT_DataType Code, class Derived>
class X_Value : public X_DataType {
 public:
  using value_type = T;

  X_Value() = default;
  X_Value(const T& v) : m_value(v) { m_null = false; }        // NOLINT: implicit by design
  X_Value(T&& v) : m_value(std::move(v)) { m_null = false; }  // NOLINT: a long text is moved in, not copied

  Derived& operator=(const T& v) {
    Set(v);
    return static_cast<Derived&>(*this);
  }
  // Takes the value over (a text or archive reference is moved, not copied).
  Derived& operator=(T&& v) {
    Set(std::move(v));
    return static_cast<Derived&>(*this);
  }

  AT_DataType GetDataType() const override { return Code; }
  void SetNull(bool null = true) override {
    m_null = null;
    if (null) m_value = T();
  }
  X_DataType* Clone() const override { return new Derived(static_cast<const Derived&>(*this)); }
  bool Equals(const X_DataType& other) const override {
    if (other.GetDataType() != Code) return false;
    const auto& o = static_cast<const X_Value&>(other);
    if (m_null || o.m_null) return m_null == o.m_null;
    return Derived::SameValue(m_value, o.m_value);
  }

  void Set(const T& v) {
    m_value = v;
    m_null = false;
  }
  void Set(T&& v) {
    m_value = std::move(v);
    m_null = false;
  }
  // The value, or the type's default when null.
  const T& Get() const { return m_value; }

  static bool SameValue(const T& a, const T& b) { return a == b; }

 protected:
  T m_value{};
};

class FND_API X_String : public X_Value<V_LStringW, AT_String, X_String> {
 public:
  using X_Value::X_Value;
  using X_Value::operator=;
  X_String(const wchar_t* text) : X_Value(V_LStringW(text)) {}  // NOLINT
  X_String& operator=(const wchar_t* text) {
    Set(V_LStringW(text));
    return *this;
  }
  void SetEmpty() override { Set(V_LStringW()); }
  V_LStringW ToString() const override { return m_value; }
  const V_LStringW& ToKString() const { return m_value; }
  const V_LStringW& ToVString() const { return m_value; }
};

class FND_API X_Int16 : public X_Value<std::int16_t, AT_Int16, X_Int16> {
 public:
  using X_Value::X_Value;
  using X_Value::operator=;
  void SetEmpty() override { Set(0); }
  V_LStringW ToString() const override;
  std::int16_t ToInt16() const { return m_value; }
};

class FND_API X_Int32 : public X_Value<std::int32_t, AT_Int32, X_Int32> {
 public:
  using X_Value::X_Value;
  using X_Value::operator=;
  void SetEmpty() override { Set(0); }
  V_LStringW ToString() const override;
  std::int32_t ToInt32() const { return m_value; }
};

class FND_API X_Double : public X_Value<double, AT_Double, X_Double> {
 public:
  using X_Value::X_Value;
  using X_Value::operator=;
  void SetEmpty() override { Set(0.0); }
  V_LStringW ToString() const override;
  double ToDouble() const { return m_value; }
  // NaN equals NaN, so that a value compares equal to its copy.
  static bool SameValue(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
};

class FND_API X_Bool : public X_Value<bool, AT_Bool, X_Bool> {
 public:
  using X_Value::X_Value;
  using X_Value::operator=;
  void SetEmpty() override { Set(false); }
  V_LStringW ToString() const override;
  bool ToBool() const { return m_value; }
};

class FND_API X_Id : public X_Value<V_ID, AT_Kid, X_Id> {
 public:
  using X_Value::X_Value;
  using X_Value::operator=;
  void SetEmpty() override { SetNull(true); }
  V_LStringW ToString() const override;
  const V_ID& ToKid() const { return m_value; }
};

class FND_API X_DateTime : public X_Value<V_DateTime, AT_DateTime, X_DateTime> {
 public:
  using X_Value::X_Value;
  using X_Value::operator=;
  void SetEmpty() override { SetNull(true); }
  V_LStringW ToString() const override;
  const V_DateTime& ToVDateTime() const { return m_value; }
};

class FND_API X_Currency : public X_Value<V_Currency, AT_Currency, X_Currency> {
 public:
  using X_Value::X_Value;
  using X_Value::operator=;
  void SetEmpty() override { Set(V_Currency()); }
  V_LStringW ToString() const override;
  const V_Currency& ToCurrency() const { return m_value; }
};

// A blob: a shared reference to an archive. Copies share the archive; Equals compares the bytes.
class FND_API X_Blob : public X_Value<V_ArchiveRef, AT_Blob, X_Blob> {
 public:
  using X_Value::X_Value;
  using X_Value::operator=;
  void SetEmpty() override { SetNull(true); }
  V_LStringW ToString() const override;  // upper-case hex of the bytes
  const V_ArchiveRef& ToArchive() const { return m_value; }
  operator V_ArchiveRef() const { return m_value; }  // NOLINT
  static bool SameValue(const V_ArchiveRef& a, const V_ArchiveRef& b);
};
