// V_Date, V_Time, V_DateTime: civil (time-zone-free) calendar values with millisecond resolution.
//
// A V_DateTime is a count of milliseconds since 1970-01-01 00:00:00.000 of the proleptic Gregorian
// calendar, so values are totally ordered. GetActualDateTime answers the local time of the machine.
// A default-made value is invalid; invalid values order before every valid one.
// Text form: "YYYY-MM-DD HH:MM:SS.mmm" (FromString also takes "YYYY-MM-DD", "...HH:MM",
// "...HH:MM:SS", fractions of one to three digits and 'T' in place of the blank).
#pragma once

#include <compare>
#include <cstdint>

#include "fnd/FndExport.h"
#include "fnd/VLStringW.h"

class FND_API V_Date {
 public:
  V_Date() = default;
  V_Date(int year, int month, int day);  // invalid when the day does not exist

  static V_Date GetCurrentDate();
  static V_Date FromDayNumber(std::int64_t days);  // days since 1970-01-01

  bool IsValid() const { return m_valid; }
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  std::int64_t GetDayNumber() const { return m_days; }
  V_LStringW ToString() const;  // "YYYY-MM-DD"

  friend bool operator==(const V_Date& a, const V_Date& b) { return a.m_valid == b.m_valid && a.m_days == b.m_days; }
  friend std::strong_ordering operator<=>(const V_Date& a, const V_Date& b);

 private:
  bool m_valid = false;
  std::int64_t m_days = 0;
};

class FND_API V_Time {
 public:
  V_Time() = default;
  V_Time(int hour, int minute, int second, int millisecond = 0);  // invalid when out of range

  static V_Time GetActualTime();
  static V_Time FromMilliseconds(std::int64_t msOfDay);

  bool IsValid() const { return m_valid; }
  int GetHour() const { return static_cast<int>(m_ms / 3600000); }
  int GetMinute() const { return static_cast<int>(m_ms / 60000 % 60); }
  int GetSecond() const { return static_cast<int>(m_ms / 1000 % 60); }
  int GetMillisecond() const { return static_cast<int>(m_ms % 1000); }
  // Milliseconds of the day.
  long GetTimeAsLong() const { return static_cast<long>(m_ms); }
  V_LStringW ToString() const;  // "HH:MM:SS.mmm"

  friend bool operator==(const V_Time& a, const V_Time& b) { return a.m_valid == b.m_valid && a.m_ms == b.m_ms; }
  friend std::strong_ordering operator<=>(const V_Time& a, const V_Time& b);

 private:
  bool m_valid = false;
  std::int64_t m_ms = 0;
};

class FND_API V_DateTime {
 public:
  V_DateTime() = default;
  V_DateTime(const V_Date& date, const V_Time& time);
  V_DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

  static V_DateTime GetActualDateTime();
  static V_DateTime FromMilliseconds(std::int64_t msSinceEpoch);
  // False, and the value unchanged, when the text is no date-time of the forms above.
  bool FromString(const V_LStringW& text);

  bool IsValid() const { return m_valid; }
  std::int64_t GetMilliseconds() const { return m_ms; }
  V_Date GetDate() const;
  V_Time GetTime() const;
  V_DateTime AddMilliseconds(std::int64_t ms) const;
  V_LStringW ToString() const;  // "YYYY-MM-DD HH:MM:SS.mmm", empty when invalid

  friend bool operator==(const V_DateTime& a, const V_DateTime& b) {
    return a.m_valid == b.m_valid && (!a.m_valid || a.m_ms == b.m_ms);
  }
  friend std::strong_ordering operator<=>(const V_DateTime& a, const V_DateTime& b);

 private:
  bool m_valid = false;
  std::int64_t m_ms = 0;
};

// The orderings are free functions: declared here again so that they are exported with the library.
FND_API std::strong_ordering operator<=>(const V_Date& a, const V_Date& b);
FND_API std::strong_ordering operator<=>(const V_Time& a, const V_Time& b);
FND_API std::strong_ordering operator<=>(const V_DateTime& a, const V_DateTime& b);
