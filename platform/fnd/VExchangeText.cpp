#include "fnd/VExchangeText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <exception>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <utility>
#include <vector>


#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using json = nlohmann::json;

const char kInt32RangeMessage[] = "integer out of Int32 range; write {\"$kid\": n} or {\"$double\": n}";
const char kDoubleRangeMessage[] =
    "number out of double range; write {\"$double\": \"inf\"} or {\"$double\": \"-inf\"} for an infinity";

// --- positions ---------------------------------------------------------------

// Turns offsets in the parsed text into "line L, column C" of the text the caller sees, which may
// be a larger text that the parsed one is a view into.
class Locator {
 public:
  Locator(std::string_view text, std::string_view enclosing) : m_base(text) {
    if (!enclosing.empty() && text.data() >= enclosing.data() &&
        text.data() + text.size() <= enclosing.data() + enclosing.size()) {
      m_base = enclosing;
      m_shift = static_cast<std::size_t>(text.data() - enclosing.data());
    }
  }

  // The position of the character at `offset` of the parsed text (an offset at the end names the
  // place just after the last character).
  std::string Describe(std::size_t offset) const {
    std::size_t at = offset + m_shift;
    if (at > m_base.size()) at = m_base.size();
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t i = 0; i < at; ++i) {
      const unsigned char c = static_cast<unsigned char>(m_base[i]);
      if (c == '\n') {
        ++line;
        column = 1;
      } else if ((c & 0xC0) != 0x80) {  // continuation bytes belong to the character before
        ++column;
      }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
  }

 private:
  std::string_view m_base;
  std::size_t m_shift = 0;
};

// --- the JSON reader ---------------------------------------------------------

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// The length of the well-formed UTF-8 character at `at`, or 0.
std::size_t Utf8Length(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return at + i < s.size() ? static_cast<unsigned char>(s[at + i]) : 0u; };
  const auto follows = [&](std::size_t i, unsigned low, unsigned high) { return byte(i) >= low && byte(i) <= high; };
  const unsigned lead = byte(0);
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1, 0x80, 0xBF) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned low = lead == 0xE0 ? 0xA0 : 0x80;   // no overlong forms
    const unsigned high = lead == 0xED ? 0x9F : 0xBF;  // no surrogates
    return follows(1, low, high) && follows(2, 0x80, 0xBF) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned low = lead == 0xF0 ? 0x90 : 0x80;
    const unsigned high = lead == 0xF4 ? 0x8F : 0xBF;  // nothing above U+10FFFF
    return follows(1, low, high) && follows(2, 0x80, 0xBF) && follows(3, 0x80, 0xBF) ? 4 : 0;
  }
  return 0;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
    return;
  }
  char bytes[4];
  std::size_t n = 0;
  if (code < 0x800) {
    bytes[n++] = static_cast<char>(0xC0 | (code >> 6));
  } else if (code < 0x10000) {
    bytes[n++] = static_cast<char>(0xE0 | (code >> 12));
    bytes[n++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  } else {
    bytes[n++] = static_cast<char>(0xF0 | (code >> 18));
    bytes[n++] = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    bytes[n++] = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
  }
  bytes[n++] = static_cast<char>(0x80 | (code & 0x3F));
  out.append(bytes, n);
}

// A fault found by the reader: where and what.
struct ReadFault {
  std::size_t offset = 0;
  std::string message;
};

// Reads one JSON string starting at text[pos] == '"'; pos ends after the closing quote. The decoded
// text goes to `decoded` when given. Linear, and it copies at most the string's own bytes.
bool ReadString(std::string_view text, std::size_t& pos, std::string* decoded, ReadFault& fault) {
  const std::size_t start = pos;
  ++pos;
  if (decoded != nullptr) {
    decoded->clear();
    // Reserve the raw length once instead of growing: no more than the string's bytes are held.
    const void* quote = std::memchr(text.data() + pos, '"', text.size() - pos);
    if (quote != nullptr)
      decoded->reserve(static_cast<std::size_t>(static_cast<const char*>(quote) - text.data()) - pos);
  }
  for (;;) {
    std::size_t run = pos;
    while (run < text.size()) {
      const unsigned char c = static_cast<unsigned char>(text[run]);
      if (c == '"' || c == '\\' || c < 0x20 || c >= 0x80) break;
      ++run;
    }
    if (decoded != nullptr) decoded->append(text.data() + pos, run - pos);
    pos = run;
    if (pos >= text.size()) {
      fault = {pos,
               "syntax error: unexpected end of input in the string " + V_ExchangeText::Excerpt(text.substr(start))};
      return false;
    }
    const char c = text[pos];
    if (c == '"') {
      ++pos;
      return true;
    }
    if (static_cast<unsigned char>(c) < 0x20) {
      char code[8];
      std::snprintf(code, sizeof code, "%04X", static_cast<unsigned>(static_cast<unsigned char>(c)));
      fault = {pos, std::string("syntax error: invalid string: control character U+") + code + " must be escaped"};
      return false;
    }
    if (c != '\\') {
      const std::size_t length = Utf8Length(text, pos);
      if (length == 0) {
        fault = {pos, "syntax error: invalid string: ill-formed UTF-8 byte"};
        return false;
      }
      if (decoded != nullptr) decoded->append(text.data() + pos, length);
      pos += length;
      continue;
    }
    const std::size_t escape = pos;
    const char e = pos + 1 < text.size() ? text[pos + 1] : '\0';
    static const char kEscapes[] = "\"\\/bfnrt";
    static const char kDecoded[] = "\"\\/\b\f\n\r\t";
    const char* simple = e != '\0' ? std::strchr(kEscapes, e) : nullptr;
    if (simple != nullptr) {
      if (decoded != nullptr) *decoded += kDecoded[simple - kEscapes];
      pos += 2;
      continue;
    }
    const auto hex4 = [&](std::size_t at, std::uint32_t& code) {
      if (at + 4 > text.size()) return false;
      code = 0;
      for (std::size_t i = at; i < at + 4; ++i) {
        if (!IsHexDigit(text[i])) return false;
        code = code << 4 | static_cast<std::uint32_t>(IsDigit(text[i]) ? text[i] - '0' : (text[i] | 0x20) - 'a' + 10);
      }
      return true;
    };
    std::uint32_t code = 0;
    if (e != 'u' || !hex4(pos + 2, code)) {
      fault = {escape, e == 'u' ? "syntax error: invalid string: '\\u' must be followed by 4 hex digits"
                                : "syntax error: invalid string: forbidden character after backslash"};
      return false;
    }
    pos += 6;
    if (code >= 0xDC00 && code <= 0xDFFF) {
      fault = {escape, "syntax error: invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF"};
      return false;
    }
    if (code >= 0xD800 && code <= 0xDBFF) {
      std::uint32_t low = 0;
      if (text.substr(pos, 2) != "\\u" || !hex4(pos + 2, low) || low < 0xDC00 || low > 0xDFFF) {
        fault = {escape, "syntax error: invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF"};
        return false;
      }
      pos += 6;
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    if (decoded != nullptr) AppendUtf8(*decoded, code);
  }
}

// Reads JSON text and hands it to a handler as events (null, boolean, number_integer,
// number_unsigned, number_float, string, start_object, key, end_object, start_array, end_array).
// Before each event `*readTo` points just after the token the event stands for. It keeps its own
// stack, so nesting costs no recursion; a handler that answers false stops it.
class JsonReader {
 public:
  JsonReader(std::string_view text, const char** readTo) : m_text(text), m_readTo(readTo) {}

  const ReadFault& Fault() const { return m_fault; }
  std::size_t End() const { return m_pos; }

  // With `whole`, the text must hold one JSON text and nothing after it but blanks; without, the
  // reader stops just after the first value.
  template <class Handler>
  bool Read(Handler& handler, bool whole) {
    if (whole && m_text.substr(0, 3) == "\xEF\xBB\xBF") m_pos = 3;
    std::vector<char> open;  // '{' or '[' for each enclosing object or array
    for (;;) {
      // A value.
      SkipSpace();
      if (!Value(handler, open)) return false;
      // What follows it: the next element, or the ends of the arrays and objects it closes.
      for (;;) {
        if (open.empty()) {
          if (!whole) return true;
          SkipSpace();
          if (m_pos < m_text.size()) return Syntax("expected end of input");
          return true;
        }
        SkipSpace();
        const char close = open.back() == '{' ? '}' : ']';
        if (Peek() == ',') {
          ++m_pos;
          if (open.back() == '{' && !Key(handler)) return false;
          break;
        }
        if (Peek() != close || AtEnd()) {
          return Syntax(open.back() == '{' ? "expected ',' or '}' after a member"
                                           : "expected ',' or ']' after an element");
        }
        ++m_pos;
        Mark();
        open.pop_back();
        if (!(close == '}' ? handler.end_object() : handler.end_array())) return false;
      }
    }
  }

 private:
  bool AtEnd() const { return m_pos >= m_text.size(); }
  char Peek() const { return AtEnd() ? '\0' : m_text[m_pos]; }
  void SkipSpace() {
    while (m_pos < m_text.size() && IsJsonSpace(m_text[m_pos])) ++m_pos;
  }
  void Mark() { *m_readTo = m_text.data() + m_pos; }

  bool Syntax(const std::string& expected) {
    std::string message = "syntax error: ";
    if (AtEnd()) {
      message += "unexpected end of input; " + expected;
    } else if (Peek() == '\0') {
      message += expected + ", not a NUL byte";
    } else {
      message += expected;
    }
    m_fault = {m_pos, message};
    return false;
  }

  // A member's key and its ':'; blanks before the key are skipped.
  template <class Handler>
  bool Key(Handler& handler) {
    SkipSpace();
    if (Peek() != '"' || AtEnd()) return Syntax("expected a member name in quotes");
    if (!ReadString(m_text, m_pos, &m_string, m_fault)) return false;
    Mark();
    if (!handler.key(m_string)) return false;
    SkipSpace();
    if (Peek() != ':' || AtEnd()) return Syntax("expected ':' after a member name");
    ++m_pos;
    return true;
  }

  // One value at the read position; an object or array is opened, its first member read up to its
  // value, and its end left to the caller (an empty one is closed here).
  template <class Handler>
  bool Value(Handler& handler, std::vector<char>& open) {
    for (;;) {
      const char c = Peek();
      if (AtEnd()) return Syntax("expected a value");
      if (c == '{' || c == '[') {
        ++m_pos;
        Mark();
        if (!(c == '{' ? handler.start_object(std::size_t(-1)) : handler.start_array(std::size_t(-1)))) return false;
        SkipSpace();
        const char close = c == '{' ? '}' : ']';
        if (Peek() == close && !AtEnd()) {
          ++m_pos;
          Mark();
          return c == '{' ? handler.end_object() : handler.end_array();
        }
        open.push_back(c);
        if (c == '{' && !Key(handler)) return false;
        SkipSpace();
        continue;  // the first member's or element's value
      }
      if (c == '"') {
        if (!ReadString(m_text, m_pos, &m_string, m_fault)) return false;
        Mark();
        return handler.string(m_string);
      }
      if (c == '-' || IsDigit(c)) return Number(handler);
      for (const char* literal : {"true", "false", "null"}) {
        if (m_text.substr(m_pos, std::strlen(literal)) == literal) {
          m_pos += std::strlen(literal);
          Mark();
          if (literal[0] == 'n') return handler.null();
          return handler.boolean(literal[0] == 't');
        }
      }
      return Syntax("invalid literal; expected a value");
    }
  }

  template <class Handler>
  bool Number(Handler& handler) {
    const std::size_t start = m_pos;
    if (Peek() == '-') ++m_pos;
    const auto digits = [&] {
      const std::size_t from = m_pos;
      while (m_pos < m_text.size() && IsDigit(m_text[m_pos])) ++m_pos;
      return m_pos > from;
    };
    if (Peek() == '0' && !AtEnd()) {
      ++m_pos;
    } else if (!digits()) {
      return Syntax("invalid number; expected digit after '-'");
    }
    bool integral = true;
    if (Peek() == '.' && !AtEnd()) {
      ++m_pos;
      integral = false;
      if (!digits()) return Syntax("invalid number; expected digit after '.'");
    }
    if ((Peek() == 'e' || Peek() == 'E') && !AtEnd()) {
      ++m_pos;
      integral = false;
      if ((Peek() == '+' || Peek() == '-') && !AtEnd()) ++m_pos;
      if (!digits()) return Syntax("invalid number; expected digit after exponent sign");
    }
    Mark();
    const char* first = m_text.data() + start;
    const char* last = m_text.data() + m_pos;
    if (integral) {
      if (*first == '-') {
        std::int64_t value = 0;
        if (std::from_chars(first, last, value).ec == std::errc()) return handler.number_integer(value);
      } else {
        std::uint64_t value = 0;
        if (std::from_chars(first, last, value).ec == std::errc()) return handler.number_unsigned(value);
      }
    }
    m_raw.assign(first, last);
    // from_chars reads the same whatever the process's locale (a host may set one with a decimal
    // comma). Out of range, a number too small for a double is 0; one too large is refused where it
    // ends, as an integer beyond its range is: it would be stored as an infinity.
    double value = 0.0;
    if (std::from_chars(first, last, value).ec == std::errc::result_out_of_range) {
      const std::size_t exponent = m_raw.find_first_of("eE");
      const bool tiny = exponent != std::string::npos && m_raw[exponent + 1] == '-';
      if (!tiny) {
        m_fault = {m_pos, kDoubleRangeMessage};
        return false;
      }
      value = *first == '-' ? -0.0 : 0.0;
    }
    return handler.number_float(value, m_raw);
  }

  std::string_view m_text;
  const char** m_readTo;
  std::size_t m_pos = 0;
  std::string m_string;  // the last string or key read; handlers may take it
  std::string m_raw;     // the last float's text
  ReadFault m_fault;
};

// The part of a handler that follows the read position and words errors.
class EventBase {
 public:
  EventBase(std::string_view text, std::string_view enclosing)
      : m_text(text), m_furthest(text.data()), m_locator(text, enclosing) {}

  std::string_view Text() const { return m_text; }
  const char** ReadTo() { return &m_furthest; }
  const std::string& Error() const { return m_error; }

  // A fault the reader found, unless the handler refused something first.
  void ReaderFault(const ReadFault& fault) {
    if (m_error.empty()) m_error = m_locator.Describe(fault.offset) + ": " + fault.message;
  }

 protected:
  // Where the token last handed to the handler ends.
  std::size_t TokenEnd(bool /*number*/ = false) const { return static_cast<std::size_t>(m_furthest - m_text.data()); }

  bool Fail(const std::string& message, const std::string& path = std::string(), bool number = false) {
    if (m_error.empty()) {
      m_error = m_locator.Describe(TokenEnd(number)) + ": " + message;
      if (!path.empty()) m_error += " (at " + path + ")";
    }
    return false;
  }

  std::string_view m_text;
  const char* m_furthest;

 private:
  Locator m_locator;
  std::string m_error;
};

// --- base64 ------------------------------------------------------------------

const char kBase64Digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string EncodeBase64(const std::uint8_t* data, std::size_t size) {
  std::string out;
  out.reserve((size + 2) / 3 * 4);
  for (std::size_t i = 0; i < size; i += 3) {
    const std::uint32_t b0 = data[i];
    const std::uint32_t b1 = i + 1 < size ? data[i + 1] : 0;
    const std::uint32_t b2 = i + 2 < size ? data[i + 2] : 0;
    const std::uint32_t group = (b0 << 16) | (b1 << 8) | b2;
    out += kBase64Digits[(group >> 18) & 0x3F];
    out += kBase64Digits[(group >> 12) & 0x3F];
    out += i + 1 < size ? kBase64Digits[(group >> 6) & 0x3F] : '=';
    out += i + 2 < size ? kBase64Digits[group & 0x3F] : '=';
  }
  return out;
}

int Base64Digit(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// Standard alphabet with padding; false on any other text.
bool DecodeBase64(const std::string& text, std::vector<std::uint8_t>& out) {
  if (text.size() % 4 != 0) return false;
  out.clear();
  out.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int pad = 0;
    if (last && text[i + 3] == '=') pad = text[i + 2] == '=' ? 2 : 1;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 4; ++k) {
      int digit = 0;
      if (k < 4 - static_cast<std::size_t>(pad)) {
        digit = Base64Digit(text[i + k]);
        if (digit < 0) return false;
      }
      group = (group << 6) | static_cast<std::uint32_t>(digit);
    }
    out.push_back(static_cast<std::uint8_t>(group >> 16));
    if (pad < 2) out.push_back(static_cast<std::uint8_t>((group >> 8) & 0xFF));
    if (pad < 1) out.push_back(static_cast<std::uint8_t>(group & 0xFF));
  }
  return true;
}

// --- scalars -----------------------------------------------------------------

struct Scalar {
  enum class Kind { Null, Bool, Integer, Unsigned, Float, String };
  Kind kind = Kind::Null;
  bool boolean = false;
  std::int64_t integer = 0;
  std::uint64_t unsignedInteger = 0;
  double real = 0.0;
  bool integralText = false;  // Float: written without '.' or exponent, an integer too large for 64 bits
  std::string text;           // String

  bool IsNumber() const { return kind == Kind::Integer || kind == Kind::Unsigned || kind == Kind::Float; }
};

enum class IntegerFit { NotInteger, Fits, TooLarge };

// The scalar as a 64-bit integer when it is a JSON integer.
IntegerFit AsInt64(const Scalar& s, std::int64_t& out) {
  switch (s.kind) {
    case Scalar::Kind::Integer: out = s.integer; return IntegerFit::Fits;
    case Scalar::Kind::Unsigned:
      if (s.unsignedInteger > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return IntegerFit::TooLarge;
      }
      out = static_cast<std::int64_t>(s.unsignedInteger);
      return IntegerFit::Fits;
    case Scalar::Kind::Float: return s.integralText ? IntegerFit::TooLarge : IntegerFit::NotInteger;
    default: return IntegerFit::NotInteger;
  }
}

struct TypedForm {
  const char* key;
  AT_DataType type;
  const char* expected;  // what its content may be
};

const TypedForm kTypedForms[] = {
    {"$string", AT_String, "a string or null"},
    {"$int16", AT_Int16, "an integer in Int16 range (-32768..32767) or null"},
    {"$int32", AT_Int32, "an integer in Int32 range or null"},
    {"$double", AT_Double, "a number, \"nan\", \"inf\", \"-inf\" or null"},
    {"$bool", AT_Bool, "true, false or null"},
    {"$kid", AT_Kid, "a 64-bit integer, its decimal text or null"},
    {"$datetime", AT_DateTime, "a date-time text \"YYYY-MM-DD HH:MM:SS.mmm\" or null"},
    {"$blob", AT_Blob, "base64 text or null"},
    {"$currency", AT_Currency, "a decimal text with at most four decimals, an integer or null (no JSON float)"},
};

const TypedForm* FindTypedForm(std::string_view key) {
  for (const TypedForm& form : kTypedForms) {
    if (key == form.key) return &form;
  }
  return nullptr;
}

const TypedForm& TypedFormOf(AT_DataType type) {
  for (const TypedForm& form : kTypedForms) {
    if (form.type == type) return form;
  }
  return kTypedForms[0];
}

// The value a typed form's content stands for, or null when the content does not fit the form.
std::unique_ptr<X_DataType> TypedValue(AT_DataType type, const Scalar& s) {
  std::unique_ptr<X_DataType> value(CreateXValue(type));
  if (s.kind == Scalar::Kind::Null) return value;
  std::int64_t n = 0;
  const IntegerFit fit = AsInt64(s, n);
  switch (type) {
    case AT_String:
      if (s.kind != Scalar::Kind::String) return nullptr;
      static_cast<X_String&>(*value).Set(V_LStringW::FromUtf8(s.text));
      return value;
    case AT_Int16:
      if (fit != IntegerFit::Fits || n < std::numeric_limits<std::int16_t>::min() ||
          n > std::numeric_limits<std::int16_t>::max()) {
        return nullptr;
      }
      static_cast<X_Int16&>(*value).Set(static_cast<std::int16_t>(n));
      return value;
    case AT_Int32:
      if (fit != IntegerFit::Fits || n < std::numeric_limits<std::int32_t>::min() ||
          n > std::numeric_limits<std::int32_t>::max()) {
        return nullptr;
      }
      static_cast<X_Int32&>(*value).Set(static_cast<std::int32_t>(n));
      return value;
    case AT_Double: {
      double d = 0.0;
      if (s.kind == Scalar::Kind::Integer) {
        d = static_cast<double>(s.integer);
      } else if (s.kind == Scalar::Kind::Unsigned) {
        d = static_cast<double>(s.unsignedInteger);
      } else if (s.kind == Scalar::Kind::Float) {
        d = s.real;
      } else if (s.kind == Scalar::Kind::String && s.text == "nan") {
        d = std::numeric_limits<double>::quiet_NaN();
      } else if (s.kind == Scalar::Kind::String && s.text == "inf") {
        d = std::numeric_limits<double>::infinity();
      } else if (s.kind == Scalar::Kind::String && s.text == "-inf") {
        d = -std::numeric_limits<double>::infinity();
      } else {
        return nullptr;
      }
      static_cast<X_Double&>(*value).Set(d);
      return value;
    }
    case AT_Bool:
      if (s.kind != Scalar::Kind::Bool) return nullptr;
      static_cast<X_Bool&>(*value).Set(s.boolean);
      return value;
    case AT_Kid: {
      V_ID kid;
      if (fit == IntegerFit::Fits) {
        kid.SetValue(n);
      } else if (s.kind != Scalar::Kind::String || !kid.FromString(V_LStringW::FromUtf8(s.text))) {
        return nullptr;
      }
      static_cast<X_Id&>(*value).Set(kid);
      return value;
    }
    case AT_DateTime: {
      if (s.kind != Scalar::Kind::String) return nullptr;
      V_DateTime when;  // "" stands for a present but invalid date-time, as Write gives it
      if (!s.text.empty() && !when.FromString(V_LStringW::FromUtf8(s.text))) return nullptr;
      static_cast<X_DateTime&>(*value).Set(when);
      return value;
    }
    case AT_Blob: {
      std::vector<std::uint8_t> bytes;
      if (s.kind != Scalar::Kind::String || !DecodeBase64(s.text, bytes)) return nullptr;
      static_cast<X_Blob&>(*value).Set(V_ArchiveRef(new V_Archive(std::move(bytes))));
      return value;
    }
    case AT_Currency: {
      V_Currency amount;
      if (fit == IntegerFit::Fits) {
        if (n > std::numeric_limits<std::int64_t>::max() / V_Currency::kScale ||
            n < std::numeric_limits<std::int64_t>::min() / V_Currency::kScale) {
          return nullptr;
        }
        amount = V_Currency::FromUnits(n * V_Currency::kScale);
      } else if (s.kind != Scalar::Kind::String || !amount.FromString(V_LStringW::FromUtf8(s.text))) {
        return nullptr;
      }
      static_cast<X_Currency&>(*value).Set(amount);
      return value;
    }
    default: return nullptr;
  }
}

// --- the item builder ----------------------------------------------------------

// Builds items straight from the parser's events, so that repeated keys and their order survive.
// A stack of frames stands for the objects and arrays being read; each owns what it has built so
// far, so a failure anywhere leaves nothing behind.
class ItemBuilder : public EventBase {
 public:
  // Parse: the text is a one-member object holding the item.
  ItemBuilder(std::string_view text, std::string_view enclosing) : EventBase(text, enclosing) {
    m_stack.emplace_back(Kind::Start);
  }
  // ParseMember: the text is the content of an item named `name`.
  ItemBuilder(const V_LStringW& name, std::string_view text, std::string_view enclosing) : EventBase(text, enclosing) {
    Frame& slot = m_stack.emplace_back(Kind::Slot);
    slot.key = name;
    slot.hasKey = true;
  }

  V_ExchangeItem* Release() {
    if (m_stack.size() != 1 || !m_stack.front().item) return nullptr;
    return m_stack.front().item.release();
  }
  bool Complete() const { return m_stack.size() == 1 && m_stack.front().item != nullptr; }

  // Parser events.
  bool null() {
    Scalar s;
    return OnScalar(s, false);
  }
  bool boolean(bool value) {
    Scalar s;
    s.kind = Scalar::Kind::Bool;
    s.boolean = value;
    return OnScalar(s, false);
  }
  bool number_integer(json::number_integer_t value) {
    Scalar s;
    s.kind = Scalar::Kind::Integer;
    s.integer = value;
    return OnScalar(s, true);
  }
  bool number_unsigned(json::number_unsigned_t value) {
    Scalar s;
    s.kind = Scalar::Kind::Unsigned;
    s.unsignedInteger = value;
    return OnScalar(s, true);
  }
  bool number_float(json::number_float_t value, const json::string_t& raw) {
    Scalar s;
    s.kind = Scalar::Kind::Float;
    s.real = value;
    s.integralText = raw.find_first_of(".eE") == std::string::npos;
    return OnScalar(s, true);
  }
  bool string(json::string_t& value) {
    Scalar s;
    s.kind = Scalar::Kind::String;
    s.text = std::move(value);
    return OnScalar(s, false);
  }

  bool start_object(std::size_t /*size*/) {
    if (!CheckDepth()) return false;
    Frame& top = m_stack.back();
    switch (top.kind) {
      case Kind::Start:
      case Kind::Sequence: m_stack.emplace_back(Kind::Wrapper); return true;
      case Kind::Typed: return FailTyped(top, false);
      default: break;
    }
    if (top.versionNext) return FailVersion(false);
    if (!top.hasKey) return Fail("expected a key", Path());
    Frame& pending = m_stack.emplace_back(Kind::Pending);
    pending.name = m_stack[m_stack.size() - 2].key;
    return true;
  }

  bool start_array(std::size_t /*size*/) {
    if (!CheckDepth()) return false;
    Frame& top = m_stack.back();
    switch (top.kind) {
      case Kind::Start: return Fail("expected an object holding one item at the top level, not an array");
      case Kind::Sequence: return FailElement();
      case Kind::Typed: return FailTyped(top, false);
      default: break;
    }
    if (top.versionNext) return FailVersion(false);
    if (!top.hasKey) return Fail("expected a key", Path());
    const V_LStringW name = top.key;
    Frame& sequence = m_stack.emplace_back(Kind::Sequence);
    sequence.name = name;
    sequence.list = std::make_unique<V_ExchangeItemSequence>(name);
    return true;
  }

  bool key(json::string_t& key) {
    Frame& top = m_stack.back();
    if (top.kind == Kind::Pending) {
      if (const TypedForm* form = FindTypedForm(key)) {
        top.kind = Kind::Typed;
        top.typed = form->type;
        return true;
      }
      top.kind = Kind::Class;
      top.list = std::make_unique<V_ExchangeItemClass>(top.name);
    }
    switch (top.kind) {
      case Kind::Wrapper: {
        if (top.members > 0) return Fail(WrapperExpectation(), Path());
        V_LStringW name;
        if (!ItemName(key, name)) return false;
        ++top.members;
        top.key = name;
        top.hasKey = true;
        return true;
      }
      case Kind::Class: {
        if (key == "$version") {
          if (top.members > 0) return Fail("expected \"$version\" only as the first member", Path());
          ++top.members;
          top.versionNext = true;
          return true;
        }
        if (const TypedForm* form = FindTypedForm(key)) {
          return Fail(std::string("expected \"") + form->key + "\" only as the one member of a typed form", Path());
        }
        V_LStringW name;
        if (!ItemName(key, name)) return false;
        ++top.members;
        top.key = name;
        top.hasKey = true;
        return true;
      }
      case Kind::Typed:
        return Fail(std::string("expected \"}\" after the content of \"") + TypedFormOf(top.typed).key +
                        "\": a typed form holds exactly one member",
                    Path());
      default: return Fail("expected no key here", Path());
    }
  }

  bool end_object() {
    Frame& top = m_stack.back();
    std::unique_ptr<V_ExchangeItem> done;
    switch (top.kind) {
      case Kind::Wrapper:
        if (!top.item) return Fail(WrapperExpectation(), Path());
        done = std::move(top.item);
        break;
      case Kind::Pending: done = std::make_unique<V_ExchangeItemClass>(top.name); break;
      case Kind::Class: done = std::move(top.list); break;
      case Kind::Typed: done = std::make_unique<V_ExchangeValue>(top.name, *top.value); break;
      default: return Fail("expected no end of object here", Path());
    }
    m_stack.pop_back();
    Deliver(std::move(done));
    return true;
  }

  bool end_array() {
    Frame& top = m_stack.back();
    if (top.kind != Kind::Sequence) return Fail("expected no end of array here", Path());
    std::unique_ptr<V_ExchangeItem> done = std::move(top.list);
    m_stack.pop_back();
    Deliver(std::move(done));
    return true;
  }

 private:
  enum class Kind {
    Start,     // before the top-level object; receives the item
    Slot,      // the content of a named member; receives the item
    Wrapper,   // a one-member object holding an item: the top-level object or a sequence element
    Pending,   // an object whose first key decides between item class and typed form
    Class,     // an item class
    Typed,     // a typed form
    Sequence,  // a sequence
  };

  struct Frame {
    explicit Frame(Kind k) : kind(k) {}
    Kind kind;
    V_LStringW name;                           // Pending, Class, Typed, Sequence: the item's name
    std::unique_ptr<V_ExchangeItemList> list;  // owned; Class, Sequence
    V_LStringW key;                            // Slot, Wrapper, Class: the child whose content is next
    bool hasKey = false;
    bool versionNext = false;              // Class: the next value is the version entry
    int members = 0;                       // Wrapper, Class: members seen
    std::unique_ptr<V_ExchangeItem> item;  // owned; Start, Slot, Wrapper: the finished item
    AT_DataType typed = AT_Unknown;        // Typed: the form's type
    std::unique_ptr<X_DataType> value;     // owned; Typed: the content once read
  };

  bool CheckDepth() {
    if (static_cast<int>(m_stack.size()) > V_ExchangeText::kMaxDepth) {
      return Fail("expected at most " + std::to_string(V_ExchangeText::kMaxDepth) + " levels of nesting", Path());
    }
    return true;
  }

  // Hands a finished item to the frame on top.
  void Deliver(std::unique_ptr<V_ExchangeItem> item) {
    Frame& top = m_stack.back();
    switch (top.kind) {
      case Kind::Class:
      case Kind::Sequence: top.list->AddItem(item.release()); break;
      default: top.item = std::move(item); break;
    }
    top.hasKey = false;
  }

  bool OnScalar(Scalar& s, bool number) {
    Frame& top = m_stack.back();
    switch (top.kind) {
      case Kind::Start: return Fail("expected an object holding one item at the top level", std::string(), number);
      case Kind::Sequence: return FailElement(number);
      case Kind::Typed: {
        std::unique_ptr<X_DataType> value = TypedValue(top.typed, s);
        if (!value) return FailTyped(top, number);
        top.value = std::move(value);
        return true;
      }
      default: break;
    }
    if (top.versionNext) {
      std::int64_t version = 0;
      // Any Int32 is kept, so that an item stamped with a version no reader accepts still round-trips.
      if (AsInt64(s, version) != IntegerFit::Fits || version < std::numeric_limits<int>::min() ||
          version > std::numeric_limits<int>::max()) {
        return FailVersion(number);
      }
      top.list->GetExchangeItemClass()->AddVersionEntry(static_cast<int>(version));
      top.versionNext = false;
      return true;
    }
    if (!top.hasKey) return Fail("expected a key", Path(), number);
    std::unique_ptr<X_DataType> value;
    switch (s.kind) {
      case Scalar::Kind::Null: value = std::make_unique<X_String>(); break;
      case Scalar::Kind::Bool: value = std::make_unique<X_Bool>(s.boolean); break;
      case Scalar::Kind::String: {
        // Decoded straight from the parsed bytes into the text's block and moved into the item, so
        // that a long text is held once in the item's form and once (briefly) as the UTF-8 read.
        X_String text(V_LStringW::FromUtf8(s.text));
        s.text.clear();
        s.text.shrink_to_fit();
        Deliver(std::make_unique<V_ExchangeValue>(top.key, std::move(text)));
        return true;
      }
      case Scalar::Kind::Float:
        if (!s.integralText) {
          value = std::make_unique<X_Double>(s.real);
          break;
        }
        [[fallthrough]];
      case Scalar::Kind::Integer:
      case Scalar::Kind::Unsigned: {
        std::int64_t n = 0;
        if (AsInt64(s, n) != IntegerFit::Fits || n < std::numeric_limits<std::int32_t>::min() ||
            n > std::numeric_limits<std::int32_t>::max()) {
          return Fail(kInt32RangeMessage, Path(), number);
        }
        value = std::make_unique<X_Int32>(static_cast<std::int32_t>(n));
        break;
      }
    }
    Deliver(std::make_unique<V_ExchangeValue>(top.key, *value));
    return true;
  }

  // A key as an item name: "$$x" names "$x"; any other key starting with "$" is no name.
  bool ItemName(const std::string& key, V_LStringW& name) {
    if (!key.empty() && key[0] == '$') {
      if (key.size() < 2 || key[1] != '$') {
        const std::string shown = V_ExchangeText::Excerpt(key);
        return Fail("expected an item name, not the unknown key \"" + shown +
                        "\" (write a name starting with \"$\" as \"$" + shown + "\")",
                    Path());
      }
      name = V_LStringW::FromUtf8(std::string_view(key).substr(1));
      return true;
    }
    name = V_LStringW::FromUtf8(key);
    return true;
  }

  std::string WrapperExpectation() const {
    const Kind below = m_stack.size() >= 2 ? m_stack[m_stack.size() - 2].kind : Kind::Start;
    return below == Kind::Sequence ? "expected exactly one member (the element item) in a sequence element"
                                   : "expected exactly one member (the item) in the top-level object";
  }

  bool FailElement(bool number = false) {
    return Fail("expected an object with one member (the element item) as a sequence element", Path(), number);
  }
  bool FailTyped(const Frame& top, bool number) {
    const TypedForm& form = TypedFormOf(top.typed);
    return Fail(std::string("expected ") + form.expected + " as the content of \"" + form.key + "\"", Path(), number);
  }
  bool FailVersion(bool number) { return Fail("expected an Int32 integer for \"$version\"", Path(), number); }

  // The path of the item being read, from the top-level item down.
  // A deep path keeps its first step and as many of its last steps as fit, so that an error line
  // stays short however deep the fault lies.
  std::string Path() const {
    std::vector<std::string> steps;
    for (std::size_t i = 0; i < m_stack.size(); ++i) {
      const Frame& frame = m_stack[i];
      switch (frame.kind) {
        case Kind::Pending:
        case Kind::Class:
        case Kind::Typed:
        case Kind::Sequence: steps.push_back("/" + V_ExchangeText::Excerpt(frame.name.ToUtf8())); break;
        case Kind::Wrapper:
          if (i > 0 && m_stack[i - 1].kind == Kind::Sequence && !steps.empty()) {
            steps.back() += "[" + std::to_string(m_stack[i - 1].list->GetCount()) + "]";
          }
          break;
        default: break;
      }
    }
    const Frame& top = m_stack.back();
    if (top.hasKey) steps.push_back("/" + V_ExchangeText::Excerpt(top.key.ToUtf8()));
    constexpr std::size_t kMaxTail = 160;
    std::size_t tail = 0;
    std::size_t first = steps.size();  // the first of the last steps kept
    while (first > 1 && tail + steps[first - 1].size() <= kMaxTail) tail += steps[--first].size();
    std::string path = steps.empty() ? std::string() : steps.front();
    if (first > 1) path += "/...";
    for (std::size_t i = std::max<std::size_t>(first, 1); i < steps.size(); ++i) path += steps[i];
    return path;
  }

  std::vector<Frame> m_stack;
};

// Finds where the members of one JSON array or object lie, without building anything.
class Splitter : public EventBase {
 public:
  Splitter(std::string_view text, std::string_view enclosing, bool object)
      : EventBase(text, enclosing), m_object(object) {}

  std::vector<std::size_t> ends;  // offsets just after each member's value
  std::vector<std::string> keys;  // objects: each member's key

  bool null() { return Value(false); }
  bool boolean(bool /*value*/) { return Value(false); }
  bool number_integer(json::number_integer_t /*value*/) { return Value(true); }
  bool number_unsigned(json::number_unsigned_t /*value*/) { return Value(true); }
  bool number_float(json::number_float_t /*value*/, const json::string_t& /*raw*/) { return Value(true); }
  bool string(json::string_t& /*value*/) { return Value(false); }
  bool start_object(std::size_t /*size*/) { return Open(true); }
  bool start_array(std::size_t /*size*/) { return Open(false); }
  bool key(json::string_t& key) {
    if (m_depth == 1) keys.push_back(key);
    return true;
  }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

 private:
  bool Expectation(bool number) {
    return Fail(m_object ? "expected a JSON object" : "expected a JSON array", "", number);
  }
  bool Value(bool number) {
    if (m_depth == 0) return Expectation(number);
    if (m_depth == 1) ends.push_back(TokenEnd(number));
    return true;
  }
  bool Open(bool object) {
    if (m_depth == 0 && object != m_object) return Expectation(false);
    ++m_depth;
    return true;
  }
  bool Close() {
    --m_depth;
    if (m_depth == 1) ends.push_back(TokenEnd(false));
    return true;
  }

  bool m_object;
  int m_depth = 0;
};

std::size_t SkipSpace(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsJsonSpace(text[pos])) ++pos;
  return pos;
}

// Runs the parser over `text` with a handler; false (and the handler's error in `error`) on failure.
// Reads `text` into a handler. With `whole`, the text must hold one JSON text and nothing else;
// without, reading stops just after the first value. False (and the error in `error`) on failure.
template <class Handler>
bool Run(Handler& handler, V_Error& error, bool whole = true, std::size_t* end = nullptr) {
  JsonReader reader(handler.Text(), handler.ReadTo());
  bool ok = false;
  try {
    ok = reader.Read(handler, whole);
  } catch (const std::exception& ex) {
    error.AddTailError(V_LStringW::FromUtf8(std::string("could not read the exchange text: ") + ex.what()));
    return false;
  }
  if (!ok) handler.ReaderFault(reader.Fault());
  if (!ok || !handler.Error().empty()) {
    error.AddTailError(
        V_LStringW::FromUtf8(handler.Error().empty() ? "line 1, column 1: expected JSON text" : handler.Error()));
    return false;
  }
  if (end != nullptr) *end = reader.End();
  return true;
}

bool Split(std::string_view text, bool object, std::vector<std::size_t>& starts, std::vector<std::size_t>& ends,
           std::vector<std::string>* keys, V_Error& error, std::string_view enclosing) {
  Splitter splitter(text, enclosing, object);
  if (!Run(splitter, error)) return false;
  // The text is well-formed here, so plain scanning between the recorded ends is safe.
  std::size_t pos = 0;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  pos = SkipSpace(text, pos) + 1;  // past the opening bracket
  for (std::size_t end : splitter.ends) {
    pos = SkipSpace(text, pos);
    if (pos < text.size() && text[pos] == ',') pos = SkipSpace(text, pos + 1);
    if (object) {
      ++pos;  // the key's opening quote
      while (pos < text.size() && text[pos] != '"') pos += text[pos] == '\\' ? 2 : 1;
      pos = SkipSpace(text, pos + 1);
      pos = SkipSpace(text, pos + 1);  // past ':'
    }
    starts.push_back(pos);
    ends.push_back(end);
    pos = end;
  }
  if (keys != nullptr) *keys = std::move(splitter.keys);
  return true;
}

// --- writing -----------------------------------------------------------------

// Writes the text form into a buffer of its own; with a stream given, hands the buffer to the stream
// whenever it holds kFlushBytes, so that a large item never stands whole in memory as text. Texts
// go from the strings' wide characters to escaped UTF-8 in one pass, with no text made per value.
class Writer {
 public:
  explicit Writer(bool pretty, std::ostream* stream = nullptr) : m_pretty(pretty), m_stream(stream) {
    if (m_stream != nullptr) m_buffer.resize(kFlushBytes + kSlackBytes);
  }

  // What has been written and not yet handed to the stream.
  std::string Take() {
    m_buffer.resize(m_size);
    m_size = 0;
    return std::move(m_buffer);
  }

  void Flush() {
    if (m_stream == nullptr || m_size == 0) return;
    m_stream->write(m_buffer.data(), static_cast<std::streamsize>(m_size));
    m_size = 0;
  }

  void Raw(std::string_view text) {
    if (text.empty()) return;  // an empty view may have no data at all
    char* at = Room(text.size());
    std::memcpy(at, text.data(), text.size());
    m_size += text.size();
  }

  void Raw(char c) {
    *Room(1) = c;
    ++m_size;
  }

  void Member(const V_ExchangeItem& item, int depth) {
    const V_LStringW& name = item.GetName();
    if (!item.HasSharedName() || name.GetLength() > kNameSlotCharacters) {
      MemberName(name);
    } else {
      // A shared name stands once for all the items that carry it (the columns of a list's rows):
      // its written form is kept, keyed by the name's address, which stays the same while it lives.
      NameSlot& slot = m_names[(reinterpret_cast<std::uintptr_t>(&name) >> 4) % kNameSlots];
      if (slot.name != &name) {
        const std::size_t start = m_size;
        MemberName(name);
        slot.name = &name;
        slot.text.assign(m_buffer.data() + start, m_size - start);
      } else {
        Raw(slot.text);
      }
    }
    Content(item, depth);
  }

  void Content(const V_ExchangeItem& item, int depth) {
    if (const V_ExchangeValue* value = item.GetExchangeValue()) {
      Value(value->GetValue());
    } else if (const V_ExchangeItemClass* itemClass = item.GetExchangeItemClass()) {
      if (itemClass->GetCount() == 0 && !itemClass->HasVersionEntry()) {
        Raw("{}");
        return;
      }
      Raw('{');
      bool first = true;
      if (itemClass->HasVersionEntry()) {
        Break(depth + 1);
        Raw(m_pretty ? std::string_view("\"$version\": ") : std::string_view("\"$version\":"));
        Integer(itemClass->GetVersionEntry());
        first = false;
      }
      for (int i = 0; i < itemClass->GetCount(); ++i) {
        if (!first) Raw(',');
        first = false;
        Break(depth + 1);
        Member(*itemClass->GetAt(i), depth + 1);
        FlushIfFull();
      }
      Break(depth);
      Raw('}');
    } else if (const V_ExchangeItemSequence* sequence = item.GetExchangeItemSequence()) {
      if (sequence->GetCount() == 0) {
        Raw("[]");
        return;
      }
      Raw('[');
      for (int i = 0; i < sequence->GetCount(); ++i) {
        if (i > 0) Raw(',');
        Break(depth + 1);
        Raw('{');
        Break(depth + 2);
        Member(*sequence->GetAt(i), depth + 2);
        Break(depth + 1);
        Raw('}');
        FlushIfFull();
      }
      Break(depth);
      Raw(']');
    } else {
      Raw("null");
    }
  }

 private:
  static constexpr std::size_t kFlushBytes = 1u << 16;
  static constexpr std::size_t kSlackBytes = 1u << 10;  // room for the small pieces after a flush point
  static constexpr std::size_t kNameSlots = 64;
  static constexpr int kNameSlotCharacters = 256;  // longer names are written each time (and never flush midway)

  struct NameSlot {
    const V_LStringW* name = nullptr;
    std::string text;  // the name as written, with the ':' after it
  };

  // A member's name and the ':' after it; a name that starts with "$" has it doubled.
  void MemberName(const V_LStringW& name) {
    Quote(name, name.GetAt(0) == L'$' ? "$" : "");
    Raw(m_pretty ? std::string_view(": ") : std::string_view(":"));
  }

  // Room for `bytes` more bytes at the end of what is written; the buffer grows by doubling.
  char* Room(std::size_t bytes) {
    if (m_size + bytes > m_buffer.size()) Grow(m_size + bytes);
    return m_buffer.data() + m_size;
  }
  [[gnu::noinline]] void Grow(std::size_t bytes) { m_buffer.resize(std::max(m_buffer.size() * 2, bytes)); }

  void FlushIfFull() {
    if (m_size >= kFlushBytes) Flush();
  }

  template <class Integral>
  void Integer(Integral value) {
    char* at = Room(24);
    m_size += static_cast<std::size_t>(std::to_chars(at, at + 24, value).ptr - at);
  }

  // A JSON string of the characters text[0, length) (wide, or Latin-1 bytes) after `prefix` (ASCII,
  // written as it is): UTF-8, with '"', '\\' and the control characters escaped (the short forms
  // where JSON has them, else \u00xx). A character that is no Unicode scalar value is written as
  // U+FFFD.
  template <class Char>
  void Quote(const Char* text, std::size_t length, std::string_view prefix = {}) {
    Raw('"');
    Raw(prefix);
    // A long text goes in pieces, so that the room asked for stays small and a stream gets its
    // share as it is made.
    constexpr std::size_t kPiece = 4096;
    while (length > 0) {
      const std::size_t piece = std::min(length, kPiece);
      Escape(text, piece);
      text += piece;
      length -= piece;
      if (length > 0) FlushIfFull();
    }
    Raw('"');
  }

  template <class Char>
  void Escape(const Char* text, std::size_t length) {
    static constexpr char kHex[] = "0123456789abcdef";
    char* const begin = Room(length * 6);  // at most six bytes per character (\u00xx)
    char* at = begin;
    const Char* const end = text + length;
    while (text < end) {
      // Characters written as they are go several at a time while they last.
      at = CopyPlain(text, end, at);
      if (text == end) break;
      const auto c = static_cast<std::uint32_t>(*text++);
      if (c == '"' || c == '\\') {
        *at++ = '\\';
        *at++ = static_cast<char>(c);
      } else if (c < 0x20) {
        *at++ = '\\';
        switch (c) {
          case '\b': *at++ = 'b'; break;
          case '\f': *at++ = 'f'; break;
          case '\n': *at++ = 'n'; break;
          case '\r': *at++ = 'r'; break;
          case '\t': *at++ = 't'; break;
          default:
            *at++ = 'u';
            *at++ = '0';
            *at++ = '0';
            *at++ = kHex[c >> 4];
            *at++ = kHex[c & 0xF];
            break;
        }
      } else {
        const std::uint32_t code = c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF) ? 0xFFFD : c;
        if (code < 0x800) {
          *at++ = static_cast<char>(0xC0 | (code >> 6));
        } else if (code < 0x10000) {
          *at++ = static_cast<char>(0xE0 | (code >> 12));
          *at++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        } else {
          *at++ = static_cast<char>(0xF0 | (code >> 18));
          *at++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
          *at++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        }
        *at++ = static_cast<char>(0x80 | (code & 0x3F));
      }
    }
    m_size += static_cast<std::size_t>(at - begin);
  }

  // Whether c goes into a JSON string as it is: printable ASCII other than '"' and '\\'.
  static bool IsPlain(wchar_t c) { return c >= 0x20 && c < 0x80 && c != L'"' && c != L'\\'; }

  // Copies the characters of [text, end) that go as they are, narrowed to bytes, up to the first
  // that does not; text ends there. Answers the end of what it wrote.
  static char* CopyPlain(const wchar_t*& text, const wchar_t* end, char* at) {
#if defined(__SSE2__) && WCHAR_MAX > 0xFFFF
    const __m128i control = _mm_set1_epi32(0x1F);  // the last control character
    const __m128i ascii = _mm_set1_epi32(0x7F);    // the last ASCII one
    const __m128i quote = _mm_set1_epi32('"');
    const __m128i backslash = _mm_set1_epi32('\\');
    const auto plain = [&](__m128i c) {
      const __m128i inRange = _mm_andnot_si128(_mm_cmpgt_epi32(c, ascii), _mm_cmpgt_epi32(c, control));
      return _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi32(c, quote), _mm_cmpeq_epi32(c, backslash)), inRange);
    };
    while (end - text >= 8) {
      const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
      const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 4));
      if (_mm_movemask_epi8(_mm_and_si128(plain(a), plain(b))) != 0xFFFF) break;
      const __m128i bytes = _mm_packus_epi16(_mm_packs_epi32(a, b), _mm_setzero_si128());
      _mm_storel_epi64(reinterpret_cast<__m128i*>(at), bytes);
      text += 8;
      at += 8;
    }
#endif
    while (text < end && IsPlain(*text)) *at++ = static_cast<char>(*text++);
    return at;
  }

  // The same for Latin-1 bytes, sixteen at a time.
  static char* CopyPlain(const unsigned char*& text, const unsigned char* end, char* at) {
#if defined(__SSE2__)
    const __m128i control = _mm_set1_epi8(0x1F);  // signed: bytes from 0x80 on are below it too
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i backslash = _mm_set1_epi8('\\');
    while (end - text >= 16) {
      const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text));
      const __m128i plain =
          _mm_andnot_si128(_mm_or_si128(_mm_cmpeq_epi8(c, quote), _mm_cmpeq_epi8(c, backslash)), _mm_cmpgt_epi8(c, control));
      if (_mm_movemask_epi8(plain) != 0xFFFF) break;
      _mm_storeu_si128(reinterpret_cast<__m128i*>(at), c);
      text += 16;
      at += 16;
    }
#endif
    while (text < end && IsPlain(static_cast<wchar_t>(*text))) *at++ = static_cast<char>(*text++);
    return at;
  }

  // A narrow text is written from its Latin-1 bytes, without its wide form.
  void Quote(const V_LStringW& text, std::string_view prefix = {}) {
    if (text.IsNarrow()) {
      const std::string_view bytes = text.NarrowView();
      Quote(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), prefix);
    } else {
      Quote(text.c_str(), static_cast<std::size_t>(text.GetLength()), prefix);
    }
  }

  void Break(int depth) {
    if (!m_pretty) return;
    const std::size_t indent = static_cast<std::size_t>(depth) * 2;
    char* at = Room(indent + 1);
    *at = '\n';
    std::memset(at + 1, ' ', indent);
    m_size += indent + 1;
  }

  // {"$type": and, after the content, }.
  void TypedOpen(AT_DataType type) {
    const auto index = static_cast<std::size_t>(type);
    if (index >= kTypeCodes) {
      Raw("{\"");
      Raw(TypedFormOf(type).key);
      Raw(m_pretty ? std::string_view("\": ") : std::string_view("\":"));
      return;
    }
    std::string& open = m_typedOpen[index];  // made once per writer and type
    if (open.empty()) {
      open = std::string("{\"") + TypedFormOf(type).key + (m_pretty ? "\": " : "\":");
    }
    Raw(open);
  }
  void TypedClose() { Raw('}'); }
  void Typed(AT_DataType type, std::string_view content) {
    TypedOpen(type);
    Raw(content);
    TypedClose();
  }

  void Value(const X_DataType& value) {
    const AT_DataType type = value.GetDataType();
    if (value.IsNull()) {
      if (type == AT_String) {
        Raw("null");
      } else {
        Typed(type, "null");
      }
      return;
    }
    switch (type) {
      case AT_String: Quote(static_cast<const X_String&>(value).Get()); break;
      case AT_Int16:
        TypedOpen(type);
        Integer(static_cast<const X_Int16&>(value).Get());
        TypedClose();
        break;
      case AT_Int32: Integer(static_cast<const X_Int32&>(value).Get()); break;
      case AT_Double: {
        const double d = static_cast<const X_Double&>(value).Get();
        if (std::isnan(d)) {
          Typed(type, "\"nan\"");
        } else if (std::isinf(d)) {
          Typed(type, d > 0 ? "\"inf\"" : "\"-inf\"");
        } else {
          Raw(json(d).dump());  // shortest form that reads back bit-exact, always with '.' or exponent
        }
        break;
      }
      case AT_Bool:
        Raw(static_cast<const X_Bool&>(value).Get() ? std::string_view("true") : std::string_view("false"));
        break;
      case AT_Kid:
        TypedOpen(type);
        Integer(static_cast<const X_Id&>(value).Get().GetValue());
        TypedClose();
        break;
      case AT_DateTime:
        TypedOpen(type);
        Quote(static_cast<const X_DateTime&>(value).Get().ToString());
        TypedClose();
        break;
      case AT_Blob: {
        const V_ArchiveRef& archive = static_cast<const X_Blob&>(value).Get();
        TypedOpen(type);
        Raw('"');
        if (!archive.IsNull()) Raw(EncodeBase64(archive->pBuffer(), archive->Bufsize()));  // no escapes in base64
        Raw('"');
        TypedClose();
        break;
      }
      case AT_Currency:
        TypedOpen(type);
        Quote(static_cast<const X_Currency&>(value).Get().ToString());
        TypedClose();
        break;
      default: Raw("null"); break;
    }
  }

  bool m_pretty;
  std::ostream* m_stream;  // not owned; null: everything stays in the buffer
  std::string m_buffer;    // its size is the room; m_size bytes of it are written
  std::size_t m_size = 0;
  NameSlot m_names[kNameSlots];
  static constexpr std::size_t kTypeCodes = AT_Currency + 1;
  std::string m_typedOpen[kTypeCodes];  // {"$type": of each type code, once written
};

V_ExchangeItem* Build(ItemBuilder& builder, V_Error& error, bool whole = true, std::size_t* end = nullptr) {
  if (!Run(builder, error, whole, end)) return nullptr;
  if (!builder.Complete()) {
    error.AddTailError(L"line 1, column 1: expected an item");
    return nullptr;
  }
  return builder.Release();
}

}  // namespace

V_ExchangeItem* V_ExchangeText::Parse(std::string_view utf8, V_Error& error) {
  ItemBuilder builder(utf8, std::string_view());
  return Build(builder, error);
}

V_ExchangeItemClass* V_ExchangeText::ParseItemClass(std::string_view utf8, V_Error& error) {
  std::unique_ptr<V_ExchangeItem> item(Parse(utf8, error));
  if (!item) return nullptr;
  if (item->GetExchangeItemClass() == nullptr) {
    error.AddTailError(L"line 1, column 1: expected an item class (a JSON object), not " +
                       V_LStringW(item->GetExchangeItemSequence() != nullptr ? L"a sequence" : L"a value") + L" at /" +
                       item->GetName());
    return nullptr;
  }
  return static_cast<V_ExchangeItemClass*>(item.release());
}

V_ExchangeItem* V_ExchangeText::ParseMember(const V_LStringW& name, std::string_view content, V_Error& error,
                                            std::string_view enclosing) {
  ItemBuilder builder(name, content, enclosing);
  return Build(builder, error);
}

V_ExchangeItem* V_ExchangeText::ParseLeadingMember(const V_LStringW& name, std::string_view text, std::size_t& length,
                                                   V_Error& error, std::string_view enclosing) {
  ItemBuilder builder(name, text, enclosing);
  length = 0;
  return Build(builder, error, false, &length);
}

bool V_ExchangeText::ReadJsonString(std::string_view text, std::size_t& pos, std::string* decoded,
                                    std::size_t& faultOffset, std::string& fault) {
  if (pos >= text.size() || text[pos] != '"') {
    faultOffset = pos;
    fault = "expected a string";
    return false;
  }
  ReadFault found;
  if (ReadString(text, pos, decoded, found)) return true;
  faultOffset = found.offset;
  fault = std::move(found.message);
  return false;
}

std::string V_ExchangeText::PositionOf(std::string_view text, std::size_t offset) {
  return Locator(text, std::string_view()).Describe(offset);
}

bool V_ExchangeText::SplitArray(std::string_view utf8, std::vector<std::string_view>& elements, V_Error& error,
                                std::string_view enclosing) {
  std::vector<std::size_t> starts;
  std::vector<std::size_t> ends;
  if (!Split(utf8, false, starts, ends, nullptr, error, enclosing)) return false;
  elements.clear();
  for (std::size_t i = 0; i < starts.size(); ++i) elements.push_back(utf8.substr(starts[i], ends[i] - starts[i]));
  return true;
}

bool V_ExchangeText::SplitObject(std::string_view utf8, std::vector<Member>& members, V_Error& error,
                                 std::string_view enclosing) {
  std::vector<std::size_t> starts;
  std::vector<std::size_t> ends;
  std::vector<std::string> keys;
  if (!Split(utf8, true, starts, ends, &keys, error, enclosing)) return false;
  members.clear();
  for (std::size_t i = 0; i < starts.size() && i < keys.size(); ++i) {
    members.push_back(Member{keys[i], utf8.substr(starts[i], ends[i] - starts[i])});
  }
  return true;
}

namespace {

void WriteWhole(Writer& writer, const V_ExchangeItem& item, bool pretty) {
  writer.Raw(pretty ? std::string_view("{\n  ") : std::string_view("{"));
  writer.Member(item, 1);
  writer.Raw(pretty ? std::string_view("\n}") : std::string_view("}"));
}

}  // namespace

std::string V_ExchangeText::Write(const V_ExchangeItem& item, bool pretty) {
  Writer writer(pretty);
  WriteWhole(writer, item, pretty);
  return writer.Take();
}

void V_ExchangeText::Write(std::ostream& out, const V_ExchangeItem& item, bool pretty) {
  Writer writer(pretty, &out);
  WriteWhole(writer, item, pretty);
  writer.Flush();
}

std::string V_ExchangeText::WriteContent(const V_ExchangeItem& item, bool pretty, int depth) {
  Writer writer(pretty);
  writer.Content(item, depth < 0 ? 0 : depth);
  return writer.Take();
}

void V_ExchangeText::WriteContent(std::ostream& out, const V_ExchangeItem& item, bool pretty, int depth) {
  Writer writer(pretty, &out);
  writer.Content(item, depth < 0 ? 0 : depth);
  writer.Flush();
}

std::string V_ExchangeText::Excerpt(std::string_view utf8, std::size_t maxCharacters) {
  std::size_t characters = 0;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;  // inside a character
    if (characters == maxCharacters) return std::string(utf8.substr(0, i)) + "...";
    ++characters;
  }
  return std::string(utf8);
}
