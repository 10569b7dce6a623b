#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// The project's text formatter, in the composite style of the game's texts:
//   "{0}"      an argument in its default form: integers in decimal, floats in their shortest
//              round-trip form ("1", "0.5", "1E+20"), bool as "True"/"False", text as is, enums and
//              other types through their ToString
//   "{1:F2}"   fixed point with 2 decimals ("F" alone means 2)
//   "{0:N0}"   fixed point with thousands separators, invariant: "1,234", "-1,234.50" for N2
//   "{0:D2}"   integers only: at least 2 digits, zero padded ("05", "-05")
//   "{{", "}}" literal braces
// Letters may be lower case. Rounding is half away from zero on the shortest decimal form, so
// 1.005 with F2 gives "1.01". Specifiers are ignored for text and bools. A bad pattern (argument
// index out of range, unclosed brace, unknown specifier) logs one warning "Format->Format: ..."
// and leaves the offending text in the result as written.

namespace engine::detail {

using FormatArg = std::variant<std::int64_t, std::uint64_t, double, float, bool, char, std::string_view, std::string>;

template<class T>
concept HasToString = requires(const T& value) {
    { ToString(value) } -> std::convertible_to<std::string>;
};

template<class>
inline constexpr bool AlwaysFalse = false;

template<class T>
FormatArg MakeFormatArg(const T& value)
{
    using Plain = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<Plain, bool> || std::is_same_v<Plain, char> || std::is_same_v<Plain, float>) {
        return FormatArg(std::in_place_type<Plain>, value);
    } else if constexpr (std::is_integral_v<Plain> && std::is_signed_v<Plain>) {
        return FormatArg(std::in_place_type<std::int64_t>, value);
    } else if constexpr (std::is_integral_v<Plain>) {
        return FormatArg(std::in_place_type<std::uint64_t>, value);
    } else if constexpr (std::is_floating_point_v<Plain>) {
        return FormatArg(std::in_place_type<double>, static_cast<double>(value));
    } else if constexpr (std::is_pointer_v<Plain>) {
        static_assert(std::is_same_v<std::remove_cv_t<std::remove_pointer_t<Plain>>, char>,
                      "Format: pointers other than C strings have no text form");
        return FormatArg(std::in_place_type<std::string_view>, value ? std::string_view(value) : std::string_view());
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return FormatArg(std::in_place_type<std::string_view>, std::string_view(value));
    } else if constexpr (HasToString<T>) {
        return FormatArg(std::in_place_type<std::string>, std::string(ToString(value)));
    } else {
        static_assert(AlwaysFalse<T>, "Format: this argument type has no text form (give it a ToString)");
    }
}

[[nodiscard]] std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args);

}  // namespace engine::detail

template<class... Args>
[[nodiscard]] std::string Format(std::string_view pattern, const Args&... args)
{
    const std::array<engine::detail::FormatArg, sizeof...(Args)> list{engine::detail::MakeFormatArg(args)...};
    return engine::detail::FormatArgs(pattern, list);
}

// A whole number in the "N0" format: "1,234", "-1,234".
[[nodiscard]] std::string FormatNumberN0(long long value);
