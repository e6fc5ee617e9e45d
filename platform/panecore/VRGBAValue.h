// V_RGBA_Value: a display colour, red, green, blue and alpha from 0 to 255 each. Archives and rows
// hold it as one uint32 in the form 0xRRGGBBAA (red in the highest byte), so 0x000000FF is opaque
// black; a colour made from red, green and blue alone is opaque (alpha 255).
#pragma once

#include <cstdint>

class V_RGBA_Value {
 public:
  constexpr V_RGBA_Value() = default;
  constexpr V_RGBA_Value(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255)
      : m_r(r), m_g(g), m_b(b), m_a(a) {}

  static constexpr V_RGBA_Value FromUInt32(std::uint32_t rgba) {
    return V_RGBA_Value(static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                        static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba));
  }
  constexpr std::uint32_t ToUInt32() const {
    return static_cast<std::uint32_t>(m_r) << 24 | static_cast<std::uint32_t>(m_g) << 16 |
           static_cast<std::uint32_t>(m_b) << 8 | m_a;
  }

  constexpr int R() const { return m_r; }
  constexpr int G() const { return m_g; }
  constexpr int B() const { return m_b; }
  constexpr int A() const { return m_a; }

  friend constexpr bool operator==(const V_RGBA_Value&, const V_RGBA_Value&) = default;

 private:
  std::uint8_t m_r = 0;
  std::uint8_t m_g = 0;
  std::uint8_t m_b = 0;
  std::uint8_t m_a = 255;
};
