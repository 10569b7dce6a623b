#pragma once
#include "engine/core/NamedEnum.h"

#include <charconv>
#include <string_view>
#include <type_traits>

namespace Nuvo::Core {

namespace EnumUtil {

// A member name (exact, case-sensitive) or a number of TEnum. On failure the zero member is stored
// and the answer is false.
template<engine::detail::NamedEnumType TEnum>
bool ToEnum(std::string_view value, TEnum& result)
{
    if (TryParse(value, result)) {
        return true;
    }
    std::underlying_type_t<TEnum> number{};
    std::string_view digits = value;
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') {
        digits.remove_prefix(1);
    }
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size()) {
        result = static_cast<TEnum>(number);
        return true;
    }
    result = TEnum{};
    return false;
}

}  // namespace EnumUtil

// The same operation, for calls written on the text's side.
namespace EnumExtensions = EnumUtil;

}  // namespace Nuvo::Core
