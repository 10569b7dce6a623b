/*
 * Converts colours between floats, bytes and hex text. ToByte is the one route from float to byte,
 * so FromColor and ToHtmlRGBA round alike. FromHtml goes the other way, through bytes and ToColor.
 */
#include "engine/math/Color.h"

#include "engine/math/Math.h"

#include <array>
#include <charconv>

namespace {

constexpr float ByteMax = 255.0f;

std::uint8_t ToByte(float channel)
{
    // Clamping first keeps the product within 0 to 255, so the cast cannot overflow; 0.5 gives
    // 127.5, which rounds to 128.
    return static_cast<std::uint8_t>(Math::RoundHalfEven(Math::Clamp01(channel) * ByteMax));
}

std::optional<std::uint8_t> ParseHexByte(std::string_view digits)
{
    unsigned value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops quietly at the first character that is not a hex digit, so "1g" would pass
    // as 1 without the check on the end pointer.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(value);
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text)
{
    if (text.size() != 7 && text.size() != 9) {
        return std::nullopt;
    }
    if (text.front() != '#') {
        return std::nullopt;
    }
    // Alpha starts at 255 because the seven-character form fills only the first three bytes; nine
    // characters fill all four.
    std::array<std::uint8_t, 4> bytes{0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const std::optional<std::uint8_t> byte = ParseHexByte(text.substr(1 + i * 2, 2));
        if (!byte) {
            return std::nullopt;
        }
        bytes[i] = *byte;
    }
    return Color32{bytes[0], bytes[1], bytes[2], bytes[3]}.ToColor();
}

std::string Color::ToHtmlRGBA() const
{
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    for (const float channel : {r, g, b, a}) {
        const std::uint8_t byte = ToByte(channel);
        text += Digits[byte >> 4];
        text += Digits[byte & 0xF];
    }
    return text;
}

Color Color::Lerp(Color from, Color to, float t)
{
    // Only t is clamped; channels outside [0, 1] pass through.
    return from + (to - from) * Math::Clamp01(t);
}

Color32 Color32::FromColor(Color color)
{
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Color32::ToColor() const
{
    return {r / ByteMax, g / ByteMax, b / ByteMax, a / ByteMax};
}
