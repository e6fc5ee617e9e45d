// V_ID ("kid"): the key of every stored object, a 64-bit integer.
//
// A default-made kid is invalid (value 0). Kids handed out by V_KidFactory::GetNewKid are positive.
// Three reserved kids are negative, valid, and never equal to a stored object's kid:
// "all entries" (-1), "ignore entry" (-2) and "no entry" (-3).
//
// How new kids stay unique across processes and machines sharing one database: the factory draws
// kids from a block source. The database library installs one when a database is opened; it
// reserves blocks of kids in the database itself, inside a write transaction, so every process
// sharing the file or server counts from one counter. Without an installed source (no database open)
// the factory builds kids from the clock and a per-process random node:
// 41 bits of milliseconds since 2024-01-01, 10 random node bits fixed per process and a 12-bit
// sequence within the millisecond. These are unique within the process and very unlikely to collide
// elsewhere; they serve objects that are never stored.
#pragma once

#include <cstdint>
#include <functional>

#include "fnd/FndExport.h"
#include "fnd/VLStringW.h"

class FND_API V_ID {
 public:
  V_ID() = default;
  explicit V_ID(std::int64_t value) : m_value(value) {}

  bool IsValid() const { return m_value != 0; }
  std::int64_t GetValue() const { return m_value; }
  void SetValue(std::int64_t value) { m_value = value; }
  void SetInvalid() { m_value = 0; }

  // Decimal text; "0" for an invalid kid.
  V_LStringW ToString() const;
  // Reads a decimal text (optional sign, no blanks). False, and the kid unchanged, otherwise.
  bool FromString(const V_LStringW& text);

  friend bool operator==(const V_ID& a, const V_ID& b) { return a.m_value == b.m_value; }
  friend auto operator<=>(const V_ID& a, const V_ID& b) { return a.m_value <=> b.m_value; }

 private:
  std::int64_t m_value = 0;
};

template <>
struct std::hash<V_ID> {
  std::size_t operator()(const V_ID& id) const noexcept { return std::hash<std::int64_t>()(id.GetValue()); }
};

class FND_API V_KidFactory {
 public:
  // A block source reserves `count` consecutive kids and answers the first, or false when it can't.
  using BlockSource = std::function<bool(std::int64_t count, std::int64_t& first)>;

  static V_ID GetNewKid();

  static V_ID GetKidAlleEintraege();
  static V_ID GetKidIgnoreEintrag();
  static V_ID GetKidNeinEintrag();
  static V_ID GetKidKeinenEintrag();  // the same reserved "no entry" kid
  static bool IsReservedKid(const V_ID& kid);

  // Installs (or, with an empty function, removes) the block source; kids of a block drawn before
  // are dropped, and none of the kids handed out before counts as outstanding. Thread-safe.
  static void SetBlockSource(BlockSource source, std::int64_t blockSize = 64);

  // Whether this process's factory handed the kid out from a block of its source and it was not
  // noted as stored since (clock kids are not remembered). A stored row can then hold it only
  // because someone else stored it as a kid of their own.
  static bool IsOutstanding(const V_ID& kid);
  // The kid was stored: it is no longer outstanding.
  static void NoteStored(const V_ID& kid);
  // A kid taken by someone else (a caller's kid): when it lies in the rest of the current block,
  // that block is handed out only above it.
  static void Withdraw(const V_ID& kid);
};
