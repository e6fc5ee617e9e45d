// V_DbValueCodec: the stored forms of values shared by every backend.
//
// - Texts are UTF-8. Characters that are no Unicode scalar value (surrogates, values above
//   U+10FFFF) are written as U+FFFD; malformed UTF-8 read back becomes U+FFFD per bad byte.
// - Date-times are the text "YYYY-MM-DD HH:MM:SS.mmm" (years 0001 to 9999, those of V_DateTime), which sorts and
// compares
//   as its text. Reading also takes "YYYY-MM-DD", "YYYY-MM-DD HH:MM", "...:SS" and one to three
//   fraction digits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dbl/DblExport.h"
#include "fnd/VLStringW.h"

class DBL_API V_DbValueCodec {
 public:
  static void ToUtf8(const V_LStringW& text, std::string& out);
  static std::string ToUtf8(const V_LStringW& text);
  static V_LStringW FromUtf8(const char* data, std::size_t size);
  static V_LStringW FromUtf8(std::string_view text) { return FromUtf8(text.data(), text.size()); }

  // Writes the 23 characters of the stored form into out (no terminator); false for a date-time
  // outside the years 1 to 9999.
  static bool FormatTimestamp(std::int64_t msSinceEpoch, char out[23]);
  static std::string FormatTimestamp(std::int64_t msSinceEpoch);  // empty when out of range
  static bool ParseTimestamp(const char* data, std::size_t size, std::int64_t& msSinceEpoch);
};
