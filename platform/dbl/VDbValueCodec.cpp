/*
 * Converts texts between V_LStringW and UTF-8, and date-times between milliseconds since
 * 1970-01-01 and their stored text. FormatTimestamp splits the milliseconds into a day number and
 * a rest within that day, and CivilFromDays turns the day number into a date. ParseTimestamp
 * checks each part of a text and goes back through DaysFromCivil, the exact inverse. Nothing is
 * kept between calls, and no time zone is applied in either direction.
 */
#include "dbl/VDbValueCodec.h"

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // comes last. 1970-01-01 has y = 1969, era 4, yoe 369, doy 306 and doe 135080; 4 * 146097 +
  // 135080 - 719468 is 0.
  y -= m <= 2;
  // Division truncates toward zero, so a negative year is shifted by 399 first to land in the era
  // below; yoe then stays within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out the leap days before dividing by 365, so the last day of a leap year
  // doesn't spill into the next one. Day 0 has doe 135080, giving 134991 / 365 = 369.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  // mp counts months from March as 0, so 10 and 11 are January and February, and the next line
  // moves those into the following calendar year.
  m = mp < 10 ? mp + 3 : mp - 9;
  y += m <= 2;
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  std::int64_t q = a / b;
  // Rounds down for negative values too: -1 ms by a day gives -1, not 0, so the rest is 86399999
  // and the time reads 23:59:59.999 on 1969-12-31.
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// Takes exactly count digits, with no sign or blank. The caller must make sure that many
// characters exist; after a false, value may hold a part of the number.
bool ReadDigits(const char* p, std::size_t count, int& value) {
  value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (p[i] < '0' || p[i] > '9') return false;
    value = value * 10 + (p[i] - '0');
  }
  return true;
}

// The month must be 1 to 12, since it indexes the table without a check.
unsigned DaysInMonth(std::int64_t y, unsigned m) {
  static const unsigned days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (m == 2) {
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return leap ? 29 : 28;
  }
  return days[m - 1];
}

}  // namespace

void V_DbValueCodec::ToUtf8(const V_LStringW& text, std::string& out) {
  if (text.IsNarrow()) {  // Latin-1 bytes: one or two bytes each, without the text's wide form
    const std::string_view bytes = text.NarrowView();
    // Sized for the worst case of two bytes per character, then cut to what was written. 0xE9
    // becomes the bytes C3 A9.
    out.resize(bytes.size() * 2);
    char* p = out.data();
    for (const char b : bytes) {
      const auto c = static_cast<unsigned char>(b);
      if (c < 0x80) {
        *p++ = static_cast<char>(c);
      } else {
        *p++ = static_cast<char>(0xC0 | (c >> 6));
        *p++ = static_cast<char>(0x80 | (c & 0x3F));
      }
    }
    out.resize(static_cast<size_t>(p - out.data()));
    return;
  }
  const std::wstring_view s = text.view();
  out.resize(s.size() * 4);
  char* p = out.data();
  for (wchar_t wc : s) {
    std::uint32_t c = static_cast<std::uint32_t>(wc);
    if (c < 0x80) {
      *p++ = static_cast<char>(c);
      continue;
    }
    // Must come before the length is chosen, so that a replaced character is written as the three
    // bytes of U+FFFD. Each half of a surrogate pair is replaced on its own.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
    if (c < 0x800) {
      *p++ = static_cast<char>(0xC0 | (c >> 6));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      *p++ = static_cast<char>(0xE0 | (c >> 12));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      *p++ = static_cast<char>(0xF0 | (c >> 18));
      *p++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      *p++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      *p++ = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  out.resize(static_cast<size_t>(p - out.data()));
}

std::string V_DbValueCodec::ToUtf8(const V_LStringW& text) {
  std::string out;
  ToUtf8(text, out);
  return out;
}

// A Latin-1 text is held narrow; any other is decoded straight into the text's block (never more
// characters than bytes).
V_LStringW V_DbValueCodec::FromUtf8(const char* data, std::size_t size) {
  V_LStringW narrow;
  if (V_LStringW::NarrowFromUtf8(std::string_view(data, size), narrow)) return narrow;
  return V_LStringW::Written(size, [data, size](wchar_t* out) {
    wchar_t* w = out;
    const auto* p = reinterpret_cast<const unsigned char*>(data);
    std::size_t i = 0;
    while (i < size) {
      const unsigned char b = p[i];
      if (b < 0x80) {
        *w++ = static_cast<wchar_t>(b);
        ++i;
        continue;
      }
      std::size_t len = 0;
      std::uint32_t c = 0;
      // The smallest value that needs this length. It exposes overlong forms: C0 80 decodes to 0,
      // which is below 0x80, so it is refused.
      std::uint32_t min = 0;
      if ((b & 0xE0) == 0xC0) {
        len = 2;
        c = b & 0x1F;
        min = 0x80;
      } else if ((b & 0xF0) == 0xE0) {
        len = 3;
        c = b & 0x0F;
        min = 0x800;
      } else if ((b & 0xF8) == 0xF0) {
        len = 4;
        c = b & 0x07;
        min = 0x10000;
      }
      // A continuation byte with no lead keeps len at 0, and a sequence cut off by the end of the
      // data fails here before any byte past it is read.
      bool ok = len > 0 && i + len <= size;
      for (std::size_t k = 1; ok && k < len; ++k) {
        if ((p[i + k] & 0xC0) != 0x80)
          ok = false;
        else
          c = (c << 6) | (p[i + k] & 0x3F);
      }
      if (ok && (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))) ok = false;
      if (ok) {
        *w++ = static_cast<wchar_t>(c);
        i += len;
      } else {
        *w++ = static_cast<wchar_t>(0xFFFD);
        // Only one byte is skipped, so the next one gets its own chance to start a character. C0
        // 80 therefore gives two U+FFFD.
        ++i;
      }
    }
    return static_cast<std::size_t>(w - out);
  });
}

bool V_DbValueCodec::FormatTimestamp(std::int64_t ms, char out[23]) {
  const std::int64_t days = FloorDiv(ms, kMsPerDay);
  // Never negative, because the day was rounded down; the divisions below rely on that.
  std::int64_t rest = ms - days * kMsPerDay;
  std::int64_t y = 0;
  unsigned m = 0, d = 0;
  CivilFromDays(days, y, m, d);
  // Checked before anything is written, so out is untouched on false and the year always fits its
  // four digits.
  if (y < 1 || y > 9999) return false;
  const int msPart = static_cast<int>(rest % 1000);
  rest /= 1000;
  const int sec = static_cast<int>(rest % 60);
  rest /= 60;
  const int min = static_cast<int>(rest % 60);
  const int hour = static_cast<int>(rest / 60);
  // Fills the field from its last digit backwards, which pads with zeros on the left: 7 in width 3
  // becomes 007.
  auto put = [&out](int at, int value, int width) {
    for (int k = width - 1; k >= 0; --k) {
      out[at + k] = static_cast<char>('0' + value % 10);
      value /= 10;
    }
  };
  put(0, static_cast<int>(y), 4);
  out[4] = '-';
  put(5, static_cast<int>(m), 2);
  out[7] = '-';
  put(8, static_cast<int>(d), 2);
  out[10] = ' ';
  put(11, hour, 2);
  out[13] = ':';
  put(14, min, 2);
  out[16] = ':';
  put(17, sec, 2);
  out[19] = '.';
  put(20, msPart, 3);
  return true;
}

std::string V_DbValueCodec::FormatTimestamp(std::int64_t ms) {
  char buf[23];
  if (!FormatTimestamp(ms, buf)) return std::string();
  return std::string(buf, 23);
}

// Each optional part is read only if characters remain after the one before it, and whatever is
// present must be complete. ms is written only on success.
bool V_DbValueCodec::ParseTimestamp(const char* p, std::size_t n, std::int64_t& ms) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, frac = 0;
  if (n < 10 || !ReadDigits(p, 4, y) || p[4] != '-' || !ReadDigits(p + 5, 2, mo) || p[7] != '-' ||
      !ReadDigits(p + 8, 2, d)) {
    return false;
  }
  std::size_t at = 10;
  if (at < n) {
    // The length is tested before the digits, so a text that stops after the hour, such as
    // "2024-01-01 10", is refused without reading past its end.
    if ((p[at] != ' ' && p[at] != 'T') || n < at + 6 || !ReadDigits(p + at + 1, 2, h) || p[at + 3] != ':' ||
        !ReadDigits(p + at + 4, 2, mi)) {
      return false;
    }
    at += 6;
    if (at < n) {
      if (n < at + 3 || p[at] != ':' || !ReadDigits(p + at + 1, 2, s)) return false;
      at += 3;
      if (at < n) {
        if (p[at] != '.') return false;
        // All remaining characters count as the fraction, so anything trailing makes the text
        // fail.
        const std::size_t digits = n - at - 1;
        if (digits < 1 || digits > 3 || !ReadDigits(p + at + 1, digits, frac)) return false;
        // Scales to milliseconds: ".5" is multiplied by 10 twice and becomes 500.
        for (std::size_t k = digits; k < 3; ++k) frac *= 10;
      }
    }
  }
  // The month range is tested first, because DaysInMonth depends on it. A second of 60 is refused.
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || static_cast<unsigned>(d) > DaysInMonth(y, static_cast<unsigned>(mo)) ||
      h > 23 || mi > 59 || s > 59) {
    return false;
  }
  const std::int64_t days = DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d));
  ms = days * kMsPerDay + ((static_cast<std::int64_t>(h) * 60 + mi) * 60 + s) * 1000 + frac;
  return true;
}
