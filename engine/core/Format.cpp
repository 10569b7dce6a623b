/*
 * Expands {index:specifier} placeholders in a pattern, laying numbers out from strings of decimal
 * digits so that separators do not depend on the locale. FormatArgs scans the pattern and hands
 * each placeholder to FormatPlaceholder, where a number becomes a DecimalText, is rounded by
 * SetPrecision when F or N asks for it, and is written by Layout. A malformed placeholder logs a
 * warning and stays in the output as written, braces included.
 */
#include "engine/core/Format.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

using engine::detail::FormatArg;

// A number as sign and decimal digits on both sides of the point, before layout.
struct DecimalText {
    bool negative = false;
    std::string integerDigits;
    std::string fractionDigits;
    int exponent = 0;  // power of ten of the first significant digit, for the scientific form
};

struct Specifier {
    char letter = 0;  // 'F', 'N' or 'D' (upper case); 0 for the default form
    // Empty when no digits follow the letter: F and N then use 2 decimals, and D adds no padding.
    std::optional<int> precision;
};

constexpr int MaxPrecision = 99;
// Shortest floats switch to the scientific form outside 1E-05 <= |x| < 1E+15.
constexpr int MinFixedExponent = -5;
constexpr int MaxFixedExponent = 15;

void Warn(std::string_view problem, std::string_view pattern)
{
    Log::Warning("Format->Format: " + std::string(problem) + " in \"" + std::string(pattern) + "\"");
}

DecimalText FromMagnitude(bool negative, std::uint64_t magnitude)
{
    // Enough for the 20 digits of the largest 64-bit value.
    char buffer[24];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), magnitude);
    DecimalText text{negative, std::string(buffer, result.ptr), {}, 0};
    // The first digit of 1234 stands for 10^3, hence the size minus 1.
    text.exponent = static_cast<int>(text.integerDigits.size()) - 1;
    return text;
}

DecimalText FromInteger(std::int64_t value)
{
    // Negates as unsigned, because the lowest int64 value has no positive counterpart: it yields
    // 9223372036854775808 without overflow.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FromMagnitude(value < 0, magnitude);
}

// The shortest digits that read back as the same float or double, placed around the point.
template<class Float>
DecimalText FromFloat(Float value)
{
    char buffer[64];
    // The scientific form has a regular shape to take apart: 1234.5 gives "1.2345e+03", so digits
    // "12345" and exponent 3.
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), std::fabs(value), std::chars_format::scientific);
    const std::string_view scientific(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = scientific.find('e');
    std::string digits;
    for (const char c : scientific.substr(0, e)) {
        if (c != '.') {
            digits += c;
        }
    }
    int exponent = 0;
    const std::string_view exponentText = scientific.substr(e + 1);
    // from_chars does not accept a leading '+', so it is stepped over.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    DecimalText text{std::signbit(value), {}, {}, exponent};
    // The number of digits left of the point. 1234.5 has 4 and splits into "1234" and "5"; 1500
    // has the digits "15" and gets two zeros appended; 0.00125 has -2, so two zeros go in front of
    // "125" in the fraction.
    const int pointPosition = exponent + 1;
    const int digitCount = static_cast<int>(digits.size());
    if (pointPosition <= 0) {
        text.integerDigits = "0";
        text.fractionDigits = std::string(static_cast<std::size_t>(-pointPosition), '0') + digits;
    } else if (pointPosition >= digitCount) {
        text.integerDigits = digits + std::string(static_cast<std::size_t>(pointPosition - digitCount), '0');
    } else {
        text.integerDigits = digits.substr(0, static_cast<std::size_t>(pointPosition));
        text.fractionDigits = digits.substr(static_cast<std::size_t>(pointPosition));
    }
    return text;
}

// Rounds or pads the fraction to exactly `precision` digits, halves away from zero.
void SetPrecision(DecimalText& text, int precision)
{
    const auto size = static_cast<std::size_t>(precision);
    if (text.fractionDigits.size() <= size) {
        text.fractionDigits.resize(size, '0');
        return;
    }
    // Only the first dropped digit decides. These are the shortest digits, so 2.675 at 2 places
    // becomes 2.68 even though the stored double lies slightly below 2.675.
    const bool roundUp = text.fractionDigits[size] >= '5';
    text.fractionDigits.resize(size);
    if (!roundUp) {
        return;
    }
    // Joins both sides so a carry can cross the point: 9.996 at 2 places is "999" here, turns into
    // "000", gets a 1 in front and splits again into "10" and "00".
    std::string digits = text.integerDigits + text.fractionDigits;
    auto position = digits.rbegin();
    for (; position != digits.rend() && *position == '9'; ++position) {
        *position = '0';
    }
    if (position == digits.rend()) {
        digits.insert(digits.begin(), '1');
    } else {
        ++*position;
    }
    text.integerDigits = digits.substr(0, digits.size() - size);
    text.fractionDigits = digits.substr(digits.size() - size);
}

bool IsZero(const DecimalText& text)
{
    const auto zero = [](const std::string& digits) {
        return std::all_of(digits.begin(), digits.end(), [](char c) { return c == '0'; });
    };
    return zero(text.integerDigits) && zero(text.fractionDigits);
}

std::string GroupThousands(const std::string& digits)
{
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // True when a multiple of three digits is still to come: in 1234567 that is before the 2
        // and the 5, giving 1,234,567.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            grouped += ',';
        }
        grouped += digits[i];
    }
    return grouped;
}

std::string Layout(const DecimalText& text, bool grouped)
{
    // Tested on the rounded digits, so -0.001 with F2 prints "0.00" and not "-0.00".
    std::string result = text.negative && !IsZero(text) ? "-" : "";
    result += grouped ? GroupThousands(text.integerDigits) : text.integerDigits;
    if (!text.fractionDigits.empty()) {
        result += '.';
        result += text.fractionDigits;
    }
    return result;
}

// "1E+20", "-1.5E-07": the default form of very large and very small floats.
std::string LayoutScientific(const DecimalText& text)
{
    const std::string digits = text.integerDigits + text.fractionDigits;
    // 1.5E-07 arrives as "000000015", and the leading zeros are skipped. If all digits were 0,
    // find_first_not_of would return npos and min would keep the last digit.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size() - 1);
    std::string mantissa = digits.substr(first);
    // Drops the zeros that FromFloat added to reach the point, so 1E+20 keeps just "1".
    while (mantissa.size() > 1 && mantissa.back() == '0') {
        mantissa.pop_back();
    }
    std::string result = text.negative ? "-" : "";
    result += mantissa.front();
    if (mantissa.size() > 1) {
        result += '.';
        result.append(mantissa, 1);
    }
    const int magnitude = std::abs(text.exponent);
    result += text.exponent < 0 ? "E-" : "E+";
    // Writes at least two exponent digits: 7 becomes "07", 120 stays "120".
    result += magnitude < 10 ? "0" + std::to_string(magnitude) : std::to_string(magnitude);
    return result;
}

template<class Float>
std::optional<std::string> NonFiniteText(Float value)
{
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-Infinity" : "Infinity";
    }
    return std::nullopt;
}

template<class Float>
std::string DefaultFloatText(Float value)
{
    // Comes first because NaN and infinity have no digits or exponent for FromFloat to split.
    if (auto special = NonFiniteText(value)) {
        return *special;
    }
    const DecimalText text = FromFloat(value);
    // 0.00001 has exponent -5 and stays in the plain form; 1E+15 has 15 and goes scientific.
    if (value != 0 && (text.exponent < MinFixedExponent || text.exponent >= MaxFixedExponent)) {
        return LayoutScientific(text);
    }
    return Layout(text, false);
}

std::string DefaultText(const FormatArg& arg)
{
    struct Visitor {
        std::string operator()(std::int64_t v) const { return Layout(FromInteger(v), false); }
        std::string operator()(std::uint64_t v) const { return Layout(FromMagnitude(false, v), false); }
        std::string operator()(double v) const { return DefaultFloatText(v); }
        // Kept apart from double so the shortest digits are those of a float: 0.1f prints 0.1, not
        // 0.10000000149011612.
        std::string operator()(float v) const { return DefaultFloatText(v); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(char v) const { return std::string(1, v); }
        std::string operator()(std::string_view v) const { return std::string(v); }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, arg);
}

// Reads a letter in either case and an optional precision. None means the text is not understood,
// while an empty text is valid and gives letter 0.
std::optional<Specifier> ParseSpecifier(std::string_view text)
{
    if (text.empty()) {
        return Specifier{};
    }
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    if (letter != 'F' && letter != 'N' && letter != 'D') {
        return std::nullopt;
    }
    Specifier specifier{letter, std::nullopt};
    const std::string_view digits = text.substr(1);
    if (digits.empty()) {
        return specifier;
    }
    int precision = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
    // from_chars stops at the first character it cannot use, so the end pointer is checked as
    // well: F2x is refused, as is F100.
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size() || precision > MaxPrecision) {
        return std::nullopt;
    }
    specifier.precision = precision;
    return specifier;
}

// The argument as a decimal number, or none for text, bools and characters.
std::optional<DecimalText> AsDecimal(const FormatArg& arg)
{
    if (const auto* v = std::get_if<std::int64_t>(&arg)) {
        return FromInteger(*v);
    }
    if (const auto* v = std::get_if<std::uint64_t>(&arg)) {
        return FromMagnitude(false, *v);
    }
    if (const auto* v = std::get_if<double>(&arg)) {
        return FromFloat(*v);
    }
    if (const auto* v = std::get_if<float>(&arg)) {
        return FromFloat(*v);
    }
    return std::nullopt;
}

std::optional<std::string> NonFiniteArgText(const FormatArg& arg)
{
    if (const auto* v = std::get_if<double>(&arg)) {
        return NonFiniteText(*v);
    }
    if (const auto* v = std::get_if<float>(&arg)) {
        return NonFiniteText(*v);
    }
    return std::nullopt;
}

bool IsInteger(const FormatArg& arg)
{
    return std::holds_alternative<std::int64_t>(arg) || std::holds_alternative<std::uint64_t>(arg);
}

// The text for one placeholder body ("0", "1:F2"), or none when it is malformed.
std::optional<std::string> FormatPlaceholder(std::string_view body, std::span<const FormatArg> args, std::string_view pattern)
{
    const std::size_t colon = body.find(':');
    const std::string_view indexText = body.substr(0, colon);
    std::size_t index = 0;
    const auto parsed = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
    // Refuses an empty index, a name and trailing characters, as in {}, {name} and {0 }.
    if (indexText.empty() || parsed.ec != std::errc() || parsed.ptr != indexText.data() + indexText.size()) {
        Warn("bad placeholder {" + std::string(body) + "}", pattern);
        return std::nullopt;
    }
    if (index >= args.size()) {
        Warn("no argument " + std::to_string(index) + " (" + std::to_string(args.size()) + " given)", pattern);
        return std::nullopt;
    }
    const FormatArg& arg = args[index];
    const std::string_view specifierText = colon == std::string_view::npos ? std::string_view() : body.substr(colon + 1);
    // Parsed before the argument's type is looked at, so an unknown format is reported even for
    // text.
    const std::optional<Specifier> specifier = ParseSpecifier(specifierText);
    if (!specifier) {
        Warn("unknown format {" + std::string(body) + "}", pattern);
        return std::nullopt;
    }
    std::optional<DecimalText> number = AsDecimal(arg);
    if (specifier->letter == 0 || !number) {
        return DefaultText(arg);  // specifiers do not apply to text and bools
    }
    if (specifier->letter == 'D' && !IsInteger(arg)) {
        Warn("format D needs an integer at {" + std::string(body) + "}", pattern);
        return std::nullopt;
    }
    // Comes after the D check and ignores the precision, so NaN with F2 prints "NaN". The digits
    // AsDecimal made for it are not used.
    if (auto special = NonFiniteArgText(arg)) {
        return special;
    }
    if (specifier->letter == 'D') {
        // For D the precision is a minimum digit count without the sign: -42 with D5 gives
        // "-00042".
        const auto width = static_cast<std::size_t>(specifier->precision.value_or(0));
        if (number->integerDigits.size() < width) {
            number->integerDigits.insert(0, width - number->integerDigits.size(), '0');
        }
        return Layout(*number, false);
    }
    // 1234.5 gives "1234.50" with F, "1,234.50" with N and "1,235" with N0, where the fraction is
    // empty and Layout leaves the point out.
    SetPrecision(*number, specifier->precision.value_or(2));
    return Layout(*number, specifier->letter == 'N');
}

}  // namespace

namespace engine::detail {

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args)
{
    std::string result;
    result.reserve(pattern.size() + 16);
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        // A doubled brace stands for one literal brace and is tested before a placeholder, so
        // "{{0}}" comes out as "{0}".
        const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        if ((c == '{' || c == '}') && doubled) {
            result += c;
            i += 2;
        } else if (c == '{') {
            const std::size_t close = pattern.find('}', i + 1);
            if (close == std::string_view::npos) {
                Warn("unclosed '{' at " + std::to_string(i), pattern);
                // With no closing brace left, the rest of the pattern is copied as it is and the
                // scan ends.
                result.append(pattern.substr(i));
                break;
            }
            const std::optional<std::string> text = FormatPlaceholder(pattern.substr(i + 1, close - i - 1), args, pattern);
            result.append(text ? std::string_view(*text) : pattern.substr(i, close - i + 1));
            i = close + 1;
        } else {
            if (c == '}') {
                // A lone '}' is warned about but still copied.
                Warn("unmatched '}' at " + std::to_string(i), pattern);
            }
            result += c;
            ++i;
        }
    }
    return result;
}

}  // namespace engine::detail

std::string FormatNumberN0(long long value)
{
    // Gives the same text as {0:N0} without parsing a pattern: -1234567 becomes "-1,234,567".
    return Layout(FromInteger(value), true);
}
