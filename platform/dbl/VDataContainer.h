// V_DataContainer: one row on its way between a business object and the database: a table name
// and a sequence of typed, nullable field values, each with an optional column context.
//
// Writers Add values in the column order of the table's definition; readers Get them back in the
// same order, one per call (a read cursor that Rewind resets). Get answers false, leaving the target
// unchanged, when no field is left or the field cannot be read into that type; integers, yes/no
// values and doubles read into each other where the value survives (an Int32 field into an X_Bool
// gives value != 0, a Bool field into an X_Int32 gives 0 or 1).
//
// The container owns the contexts handed to it. It is not copyable.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "dbl/DblExport.h"
#include "dbl/VContext.h"
#include "fnd/VLStringW.h"
#include "fnd/VMemory.h"
#include "fnd/XValues.h"

class DBL_API V_DataContainer {
 public:
  // One field. Integers, kids, yes/no values, currency units and date-times (milliseconds; `valid`
  // false for an invalid one) live in `integer`; doubles in `real`; texts in `text`; blobs in `blob`.
  struct Field {
    AT_DataType type = AT_Unknown;
    bool null = true;
    bool valid = true;
    std::int64_t integer = 0;
    double real = 0.0;
    V_LStringW text;
    V_ArchiveRef blob;
    std::unique_ptr<V_Context> context;  // owned, may be null
  };

  V_DataContainer() = default;
  explicit V_DataContainer(const V_LStringW& tableName) : m_tableName(tableName) {}
  ~V_DataContainer();
  V_DataContainer(const V_DataContainer&) = delete;
  V_DataContainer& operator=(const V_DataContainer&) = delete;

  void SetTableName(const V_LStringW& name) { m_tableName = name; }
  const V_LStringW& GetTableName() const { return m_tableName; }

  void Add(const X_Id& value, V_Context* context = nullptr);
  void Add(const X_DateTime& value, V_Context* context = nullptr);
  void Add(const X_String& value, V_Context* context = nullptr);
  void Add(const X_Int16& value, V_Context* context = nullptr);
  void Add(const X_Int32& value, V_Context* context = nullptr);
  void Add(const X_Double& value, V_Context* context = nullptr);
  void Add(const X_Currency& value, V_Context* context = nullptr);
  void Add(const X_Blob& value);
  void Add(const X_Bool& value);
  // Any nullable value; false (nothing added, context deleted) for an unknown type.
  bool AddValue(const X_DataType& value, V_Context* context = nullptr);

  bool Get(X_Id& value);
  bool Get(X_DateTime& value);
  bool Get(X_String& value);
  bool Get(X_Int16& value);
  bool Get(X_Int32& value);
  bool Get(X_Double& value);
  bool Get(X_Currency& value);
  bool Get(X_Blob& value);
  bool Get(X_Bool& value);

  // Whether Get into a value of kind valueType takes a field of kind fieldType.
  static bool Reads(AT_DataType valueType, AT_DataType fieldType);

  int GetCount() const { return static_cast<int>(m_fields.size()); }
  // The field at i (null out of range).
  const Field* GetField(int i) const;
  AT_DataType GetType(int i) const;
  bool IsNull(int i) const;
  const V_Context* GetContext(int i) const;
  // A new nullable value holding field i (the caller owns it), or null out of range.
  X_DataType* CreateValue(int i) const;

  int GetReadPosition() const { return static_cast<int>(m_read); }
  void Rewind() { m_read = 0; }
  // Drops every field; the table name stays.
  void Clear();

  // For the database layer, which fills rows it read and hands them over once: field i as a value
  // to fill, and whether Get may move texts and blobs out instead of copying them.
  Field& AppendField(AT_DataType type);
  // Field i to fill again (i must be below GetCount()).
  Field& FieldAt(int i) { return m_fields[static_cast<size_t>(i)]; }
  void SetMoveOnGet(bool move) { m_moveOnGet = move; }

  FND_DECLARE_CLASS_MEMORY

 private:
  // The next field when a value of kind valueType reads it (Reads), else null.
  Field* Next(AT_DataType valueType) {
    if (m_read < m_fields.size() && m_fields[m_read].type == valueType) return &m_fields[m_read++];
    return NextOther(valueType);
  }
  Field* NextOther(AT_DataType valueType);

  V_LStringW m_tableName;
  std::vector<Field> m_fields;
  size_t m_read = 0;
  bool m_moveOnGet = false;
};
