/*
 * Converts calendar dates and clock times to counts of days and milliseconds, and back.
 * Constructors from fields check them first and leave the value invalid if they don't exist; the
 * getters work the fields out of the count again. V_DateTime joins a day number and a time of day
 * into one count and splits it with FloorDiv, so that moments before 1970 still get a time of day
 * from 0 up. V_Date::FromDayNumber and V_DateTime::FromMilliseconds take any count and check no
 * year range.
 */
#include "fnd/VDateTime.h"

#include <sys/time.h>

#include <cstdio>
#include <ctime>

namespace {

constexpr std::int64_t kMsPerDay = 86400000LL;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from 1 March here, which puts the leap day at the end; January and February
  // belong to the year before.
  y -= m <= 2;
  // An era is a block of 400 years. Subtracting 399 makes the truncating division round down for
  // negative years.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  // The day within the March-based year, from 0: 1 March gives 0, 1 April gives (153 * 1 + 2) / 5
  // = 31.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era has 146097 days, and 719468 moves the origin from 0000-03-01 to 1970-01-01. That date
  // gives era 4 and day 135080 of the era: 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, by the same March-based years. Day 0 gives year 369 of era 4, day
// 306 of that year and month index 10, which is 1 January 1970.
void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes the leap days out first, so that dividing by 365 gives a year of the era from 0 to 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t yy = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yy + (m <= 2));
}

bool IsValidDate(int y, int m, int d) {
  // The month has to be checked before it indexes the table below. The year range fits the four
  // digits of the text form.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1) return false;
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  const int max = m == 2 && leap ? 29 : days[m - 1];
  return d <= max;
}

// Rounds down where plain division truncates toward zero: -1 ms divided by a day gives -1, not 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Reads exactly `count` digits at pos.
bool Digits(std::wstring_view s, size_t& pos, size_t count, int& out) {
  // On failure neither pos nor out is changed.
  if (pos + count > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < count; ++i) {
    const wchar_t c = s[pos + i];
    if (c < L'0' || c > L'9') return false;
    v = v * 10 + (c - L'0');
  }
  pos += count;
  out = v;
  return true;
}

}  // namespace

V_Date::V_Date(int year, int month, int day) {
  if (IsValidDate(year, month, day)) {
    m_valid = true;
    m_days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  }
}

// Takes the date part of the local clock reading.
V_Date V_Date::GetCurrentDate() { return V_DateTime::GetActualDateTime().GetDate(); }

V_Date V_Date::FromDayNumber(std::int64_t days) {
  V_Date d;
  d.m_valid = true;
  d.m_days = days;
  return d;
}

// An invalid date holds day number 0, so the three getters answer 1970, 1 and 1 for it; ask
// IsValid first.
int V_Date::GetYear() const {
  int y, m, d;
  CivilFromDays(m_days, y, m, d);
  return y;
}
int V_Date::GetMonth() const {
  int y, m, d;
  CivilFromDays(m_days, y, m, d);
  return m;
}
int V_Date::GetDay() const {
  int y, m, d;
  CivilFromDays(m_days, y, m, d);
  return d;
}

V_LStringW V_Date::ToString() const {
  if (!m_valid) return V_LStringW();
  int y, m, d;
  CivilFromDays(m_days, y, m, d);
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%04d-%02d-%02d", y, m, d);
  return V_LStringW(buf);
}

std::strong_ordering operator<=>(const V_Date& a, const V_Date& b) {
  if (a.m_valid != b.m_valid) return a.m_valid ? std::strong_ordering::greater : std::strong_ordering::less;
  // Two invalid dates are equal here, as both hold day number 0.
  return a.m_days <=> b.m_days;
}

V_Time::V_Time(int hour, int minute, int second, int millisecond) {
  if (hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60 && millisecond >= 0 &&
      millisecond < 1000) {
    m_valid = true;
    // For example, 10:30:15.250 gives 37815250.
    m_ms = ((hour * 60LL + minute) * 60LL + second) * 1000LL + millisecond;
  }
}

V_Time V_Time::GetActualTime() { return V_DateTime::GetActualDateTime().GetTime(); }

V_Time V_Time::FromMilliseconds(std::int64_t msOfDay) {
  V_Time t;
  t.m_valid = true;
  // Wraps any count into one day: -1 becomes 86399999 (23:59:59.999) and 86400000 becomes 0. The
  // added day is needed because % keeps the sign of a negative count.
  t.m_ms = ((msOfDay % kMsPerDay) + kMsPerDay) % kMsPerDay;
  return t;
}

V_LStringW V_Time::ToString() const {
  if (!m_valid) return V_LStringW();
  wchar_t buf[32];
  std::swprintf(buf, 32, L"%02d:%02d:%02d.%03d", GetHour(), GetMinute(), GetSecond(), GetMillisecond());
  return V_LStringW(buf);
}

std::strong_ordering operator<=>(const V_Time& a, const V_Time& b) {
  if (a.m_valid != b.m_valid) return a.m_valid ? std::strong_ordering::greater : std::strong_ordering::less;
  return a.m_ms <=> b.m_ms;
}

V_DateTime::V_DateTime(const V_Date& date, const V_Time& time) {
  if (date.IsValid() && time.IsValid()) {
    m_valid = true;
    m_ms = date.GetDayNumber() * kMsPerDay + time.GetTimeAsLong();
  }
}

V_DateTime::V_DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
    : V_DateTime(V_Date(year, month, day), V_Time(hour, minute, second, millisecond)) {}

V_DateTime V_DateTime::GetActualDateTime() {
  struct timeval tv {};
  ::gettimeofday(&tv, nullptr);
  struct tm local {};
  const time_t secs = tv.tv_sec;
  ::localtime_r(&secs, &local);
  // tm_year counts from 1900 and tm_mon from 0. A leap second reported as 60 is held at 59, since
  // V_Time would refuse it and make the whole value invalid.
  return V_DateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                    local.tm_sec > 59 ? 59 : local.tm_sec, static_cast<int>(tv.tv_usec / 1000));
}

V_DateTime V_DateTime::FromMilliseconds(std::int64_t msSinceEpoch) {
  V_DateTime dt;
  dt.m_valid = true;
  dt.m_ms = msSinceEpoch;
  return dt;
}

// Reads from left to right into local variables and assigns only at the end, so that no failure
// leaves a half-read value.
bool V_DateTime::FromString(const V_LStringW& text) {
  const std::wstring_view s = text.view();
  size_t p = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0, ms = 0;
  // Each length test must stand before the s[p++] it guards; || stops at the first failure.
  if (!Digits(s, p, 4, y) || p >= s.size() || s[p++] != L'-' || !Digits(s, p, 2, mo) || p >= s.size() ||
      s[p++] != L'-' || !Digits(s, p, 2, d)) {
    return false;
  }
  if (p < s.size()) {
    if (s[p] != L' ' && s[p] != L'T') return false;
    ++p;
    if (!Digits(s, p, 2, h) || p >= s.size() || s[p++] != L':' || !Digits(s, p, 2, mi)) return false;
    if (p < s.size()) {
      if (s[p++] != L':' || !Digits(s, p, 2, se)) return false;
      if (p < s.size()) {
        if (s[p++] != L'.') return false;
        const size_t start = p;
        while (p < s.size() && p - start < 3 && s[p] >= L'0' && s[p] <= L'9') ms = ms * 10 + (s[p++] - L'0');
        const size_t n = p - start;
        // A fourth fraction digit is left unread, so p is short of the end and the text is
        // refused.
        if (n == 0 || p != s.size()) return false;
        // Scales short fractions to milliseconds: ".5" is 500, ".25" is 250.
        for (size_t k = n; k < 3; ++k) ms *= 10;
      }
    }
  }
  // Digits checked only the form; the constructor refuses fields that don't exist, such as
  // "2023-02-30" or hour 24.
  const V_DateTime parsed(y, mo, d, h, mi, se, ms);
  if (!parsed.IsValid()) return false;
  *this = parsed;
  return true;
}

V_Date V_DateTime::GetDate() const {
  if (!m_valid) return V_Date();
  // Rounding down puts -1 ms on day -1, 1969-12-31; GetTime gives 23:59:59.999 for it.
  return V_Date::FromDayNumber(FloorDiv(m_ms, kMsPerDay));
}

V_Time V_DateTime::GetTime() const {
  if (!m_valid) return V_Time();
  return V_Time::FromMilliseconds(m_ms - FloorDiv(m_ms, kMsPerDay) * kMsPerDay);
}

V_DateTime V_DateTime::AddMilliseconds(std::int64_t ms) const {
  if (!m_valid) return *this;
  return FromMilliseconds(m_ms + ms);
}

V_LStringW V_DateTime::ToString() const {
  if (!m_valid) return V_LStringW();
  return GetDate().ToString() + L" " + GetTime().ToString();
}

std::strong_ordering operator<=>(const V_DateTime& a, const V_DateTime& b) {
  if (a.m_valid != b.m_valid) return a.m_valid ? std::strong_ordering::greater : std::strong_ordering::less;
  // Makes invalid values equal without looking at the count, in step with operator==.
  if (!a.m_valid) return std::strong_ordering::equal;
  return a.m_ms <=> b.m_ms;
}
