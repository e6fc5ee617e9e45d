/*
 * Turns nullable values into tagged fields at the end of a row and reads them back through one
 * shared cursor. The Add overloads all start with AppendField, which sets the type tag; the tag
 * decides which member of the field holds the value and which Get can take it. Reading goes
 * through Next, which settles equal types itself and leaves the rest to NextOther and Reads.
 * GetField and the indexed calls built on it look at a row without moving the cursor, but they see
 * what Get left behind once texts and blobs may be moved out.
 */
#include "dbl/VDataContainer.h"

V_DataContainer::~V_DataContainer() = default;

// The new field starts as null with zeroed values, so a caller that fills it must also clear the
// null flag. The reference holds only until the next append, which may reallocate the vector.
V_DataContainer::Field& V_DataContainer::AppendField(AT_DataType type) {
  Field& f = m_fields.emplace_back();
  f.type = type;
  return f;
}

void V_DataContainer::Add(const X_Id& value, V_Context* context) {
  Field& f = AppendField(AT_Kid);
  f.context.reset(context);
  f.null = value.IsNull();
  f.integer = value.Get().GetValue();
}

void V_DataContainer::Add(const X_DateTime& value, V_Context* context) {
  Field& f = AppendField(AT_DateTime);
  f.context.reset(context);
  f.null = value.IsNull();
  // Validity is kept apart from null: a date-time can be present yet invalid, and the milliseconds
  // alone could not tell that on the way back.
  f.valid = value.Get().IsValid();
  f.integer = value.Get().GetMilliseconds();
}

void V_DataContainer::Add(const X_String& value, V_Context* context) {
  Field& f = AppendField(AT_String);
  f.context.reset(context);
  f.null = value.IsNull();
  f.text = value.Get();
}

void V_DataContainer::Add(const X_Int16& value, V_Context* context) {
  Field& f = AppendField(AT_Int16);
  f.context.reset(context);
  f.null = value.IsNull();
  f.integer = value.Get();
}

void V_DataContainer::Add(const X_Int32& value, V_Context* context) {
  Field& f = AppendField(AT_Int32);
  f.context.reset(context);
  f.null = value.IsNull();
  f.integer = value.Get();
}

void V_DataContainer::Add(const X_Double& value, V_Context* context) {
  Field& f = AppendField(AT_Double);
  f.context.reset(context);
  f.null = value.IsNull();
  f.real = value.Get();
}

void V_DataContainer::Add(const X_Currency& value, V_Context* context) {
  Field& f = AppendField(AT_Currency);
  f.context.reset(context);
  f.null = value.IsNull();
  // Units are stored as an integer and read back with FromUnits, so an amount never passes through
  // a double.
  f.integer = value.Get().GetUnits();
}

void V_DataContainer::Add(const X_Blob& value) {
  Field& f = AppendField(AT_Blob);
  f.null = value.IsNull();
  f.blob = value.Get();
}

void V_DataContainer::Add(const X_Bool& value) {
  Field& f = AppendField(AT_Bool);
  f.null = value.IsNull();
  f.integer = value.Get() ? 1 : 0;
}

// The type tag picks the static_cast, so GetDataType must name the real class of the value. The
// context belongs to this call whatever the result; the caller must not delete it.
bool V_DataContainer::AddValue(const X_DataType& value, V_Context* context) {
  switch (value.GetDataType()) {
    case AT_Kid: Add(static_cast<const X_Id&>(value), context); return true;
    case AT_DateTime: Add(static_cast<const X_DateTime&>(value), context); return true;
    case AT_String: Add(static_cast<const X_String&>(value), context); return true;
    case AT_Int16: Add(static_cast<const X_Int16&>(value), context); return true;
    case AT_Int32: Add(static_cast<const X_Int32&>(value), context); return true;
    case AT_Double: Add(static_cast<const X_Double&>(value), context); return true;
    case AT_Currency: Add(static_cast<const X_Currency&>(value), context); return true;
    case AT_Blob:
      Add(static_cast<const X_Blob&>(value));
      // The blob and yes/no overloads of Add take no context, so it is attached afterwards to the
      // field just appended, which is the last one.
      m_fields.back().context.reset(context);
      return true;
    case AT_Bool:
      Add(static_cast<const X_Bool&>(value));
      m_fields.back().context.reset(context);
      return true;
    default: delete context; return false;
  }
}

// Reading across types goes one way for doubles: a double value takes an Int16 or Int32 field, but
// a double field is taken by a double value alone. A yes/no field reads into the integers but not
// into a double. Kids, date-times, texts, currency and blobs need their own type.
bool V_DataContainer::Reads(AT_DataType valueType, AT_DataType fieldType) {
  if (valueType == fieldType) return true;
  const bool integral = fieldType == AT_Int32 || fieldType == AT_Int16 || fieldType == AT_Bool;
  switch (valueType) {
    case AT_Int16:
    case AT_Int32:
    case AT_Bool: return integral;
    case AT_Double: return integral && fieldType != AT_Bool;
    default: return false;
  }
}

// Reached when the types differ or no field is left. The cursor moves only on success, so after a
// refused Get the same field can be tried again with another type.
V_DataContainer::Field* V_DataContainer::NextOther(AT_DataType valueType) {
  if (m_read >= m_fields.size() || !Reads(valueType, m_fields[m_read].type)) return nullptr;
  return &m_fields[m_read++];
}

// A null field counts as a successful read: the target becomes null, the cursor moves on and the
// result is true. The other overloads do the same, so false never means null.
bool V_DataContainer::Get(X_Id& value) {
  Field* f = Next(AT_Kid);
  if (f == nullptr) return false;
  if (f->null)
    value.SetNull(true);
  else
    value = V_ID(f->integer);
  return true;
}

bool V_DataContainer::Get(X_DateTime& value) {
  Field* f = Next(AT_DateTime);
  if (f == nullptr) return false;
  if (f->null)
    value.SetNull(true);
  else
    value = f->valid ? V_DateTime::FromMilliseconds(f->integer) : V_DateTime();
  return true;
}

// With moving switched on, the text leaves the field, so the row can be read this way only once:
// after Rewind, or through GetField, the old text can't be relied on. Blobs behave the same.
bool V_DataContainer::Get(X_String& value) {
  Field* f = Next(AT_String);
  if (f == nullptr) return false;
  if (f->null)
    value.SetNull(true);
  else if (m_moveOnGet)
    value = std::move(f->text);
  else
    value = f->text;
  return true;
}

bool V_DataContainer::Get(X_Int16& value) {
  Field* f = Next(AT_Int16);
  if (f == nullptr) return false;
  if (f->null)
    value.SetNull(true);
  else
    value = static_cast<std::int16_t>(f->integer);
  return true;
}

bool V_DataContainer::Get(X_Int32& value) {
  Field* f = Next(AT_Int32);
  if (f == nullptr) return false;
  if (f->null)
    value.SetNull(true);
  else
    value = static_cast<std::int32_t>(f->integer);
  return true;
}

bool V_DataContainer::Get(X_Double& value) {
  Field* f = Next(AT_Double);
  if (f == nullptr) return false;
  if (f->null)
    value.SetNull(true);
  else
    value = f->type == AT_Double ? f->real : static_cast<double>(f->integer);
  return true;
}

bool V_DataContainer::Get(X_Currency& value) {
  Field* f = Next(AT_Currency);
  if (f == nullptr) return false;
  if (f->null)
    value.SetNull(true);
  else
    value = V_Currency::FromUnits(f->integer);
  return true;
}

bool V_DataContainer::Get(X_Blob& value) {
  Field* f = Next(AT_Blob);
  if (f == nullptr) return false;
  if (f->null)
    value.SetNull(true);
  else if (m_moveOnGet)
    value = std::move(f->blob);
  else
    value = f->blob;
  return true;
}

bool V_DataContainer::Get(X_Bool& value) {
  Field* f = Next(AT_Bool);
  if (f == nullptr) return false;
  if (f->null)
    value.SetNull(true);
  else
    value = f->integer != 0;
  return true;
}

const V_DataContainer::Field* V_DataContainer::GetField(int i) const {
  if (i < 0 || static_cast<size_t>(i) >= m_fields.size()) return nullptr;
  return &m_fields[static_cast<size_t>(i)];
}

AT_DataType V_DataContainer::GetType(int i) const {
  const Field* f = GetField(i);
  return f != nullptr ? f->type : AT_Unknown;
}

// An index out of range also answers true. GetType tells the cases apart, since it gives
// AT_Unknown where no field exists.
bool V_DataContainer::IsNull(int i) const {
  const Field* f = GetField(i);
  return f == nullptr || f->null;
}

const V_Context* V_DataContainer::GetContext(int i) const {
  const Field* f = GetField(i);
  return f != nullptr ? f->context.get() : nullptr;
}

// Builds the value from the field's stored type, with no conversion between types. Texts and blobs
// are passed on without being moved out, whatever the setting for Get, so the field keeps its
// content.
X_DataType* V_DataContainer::CreateValue(int i) const {
  const Field* f = GetField(i);
  if (f == nullptr) return nullptr;
  X_DataType* v = CreateXValue(f->type);
  // A null field returns the fresh value untouched, which relies on CreateXValue making values
  // that start out null.
  if (v == nullptr || f->null) return v;
  switch (f->type) {
    case AT_Kid: static_cast<X_Id*>(v)->Set(V_ID(f->integer)); break;
    case AT_DateTime:
      static_cast<X_DateTime*>(v)->Set(f->valid ? V_DateTime::FromMilliseconds(f->integer) : V_DateTime());
      break;
    case AT_String: static_cast<X_String*>(v)->Set(f->text); break;
    case AT_Int16: static_cast<X_Int16*>(v)->Set(static_cast<std::int16_t>(f->integer)); break;
    case AT_Int32: static_cast<X_Int32*>(v)->Set(static_cast<std::int32_t>(f->integer)); break;
    case AT_Double: static_cast<X_Double*>(v)->Set(f->real); break;
    case AT_Currency: static_cast<X_Currency*>(v)->Set(V_Currency::FromUnits(f->integer)); break;
    case AT_Blob: static_cast<X_Blob*>(v)->Set(f->blob); break;
    case AT_Bool: static_cast<X_Bool*>(v)->Set(f->integer != 0); break;
    default: break;
  }
  return v;
}

// Deletes the contexts along with the fields. The cursor must go back too: left at 3, it would
// skip the first three fields of the next row. The setting for moving on Get stays.
void V_DataContainer::Clear() {
  m_fields.clear();
  m_read = 0;
}
