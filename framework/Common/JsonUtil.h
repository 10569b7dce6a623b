#pragma once
#include "framework/Collections/EnumUtil.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Nuvo::Common {

using Json = nlohmann::ordered_json;

// Typed reads of a parsed JSON parameter object. Each getter comes as a pair: with an out value
// (answers whether a usable value was found; the out value starts as the default) and returning the
// value. Passing a variable as the third argument picks the out form, a value picks the default.
// Nothing is found when the parameters are not a non-empty object, the key is absent or its value
// is null; a value that does not convert leaves the default (a time span or enum leaves zero).
// Conversions: integers from whole numbers, from other numbers rounded half to even, from integer
// text and from bools (1 or 0); bools from bools, numbers (non-zero) and "true"/"false" in any case;
// floats from numbers, number text and bools; text from text, numbers and bools ("True"/"False").
class JsonUtil {
public:
    static bool GetParamValue(const Json& parameters, std::string_view key, Json& value, const Json& defaultValue = nullptr);
    static Json GetParamValue(const Json& parameters, std::string_view key, const Json& defaultValue = nullptr);

    static bool GetParamString(const Json& parameters, std::string_view key, std::optional<std::string>& value,
                               const std::optional<std::string>& defaultValue = std::nullopt);
    static std::optional<std::string> GetParamString(const Json& parameters, std::string_view key,
                                                     const std::optional<std::string>& defaultValue = std::nullopt);

    static bool GetParamInt(const Json& parameters, std::string_view key, int& value, const int& defaultValue = 0);
    static int GetParamInt(const Json& parameters, std::string_view key, const int& defaultValue = 0);

    static bool GetParamBool(const Json& parameters, std::string_view key, bool& value, const bool& defaultValue = false);
    static bool GetParamBool(const Json& parameters, std::string_view key, const bool& defaultValue = false);

    static bool GetParamFloat(const Json& parameters, std::string_view key, float& value, const float& defaultValue = 0.f);
    static float GetParamFloat(const Json& parameters, std::string_view key, const float& defaultValue = 0.f);

    // Date-times and spans are engine ticks (100 ns; date-times since 0001-01-01 UTC, so the zero
    // date-time is 0). A date-time is UTC text "YYYY-MM-DDTHH:MM:SS[.fffffff]Z"; a span is text
    // "[-]d" (days) or "[-][d.]hh:mm[:ss[.fffffff]]".
    static bool GetParamDateTime(const Json& parameters, std::string_view key, std::int64_t& value,
                                 const std::int64_t& defaultValue = 0);
    static std::int64_t GetParamDateTime(const Json& parameters, std::string_view key, const std::int64_t& defaultValue = 0);

    static bool GetParamTimeSpan(const Json& parameters, std::string_view key, std::int64_t& value,
                                 const std::int64_t& defaultValue = 0);
    static std::int64_t GetParamTimeSpan(const Json& parameters, std::string_view key, const std::int64_t& defaultValue = 0);

    template<engine::detail::NamedEnumType T>
    static bool GetParamEnum(const Json& parameters, std::string_view key, T& value, const T& defaultValue = T{})
    {
        value = defaultValue;
        const std::optional<std::string> text = GetParamString(parameters, key);
        return text && Nuvo::Core::EnumUtil::ToEnum(*text, value);
    }
    template<engine::detail::NamedEnumType T>
    static T GetParamEnum(const Json& parameters, std::string_view key, const T& defaultValue = T{})
    {
        T value{};
        GetParamEnum(parameters, key, value, defaultValue);
        return value;
    }

    // Stores value under key: a bool as 1 or 0, an enum member as its number, anything else as it
    // is; nothing for a null, empty optional or empty text. Without overwrite a present key stays.
    template<class T>
    static void AddParam(Json& parameters, std::string_view key, const T& value, bool overwrite = false)
    {
        if constexpr (requires { value.has_value(); }) {
            if (value.has_value()) {
                AddParam(parameters, key, *value, overwrite);
            }
        } else if constexpr (std::is_same_v<T, bool>) {
            Store(parameters, key, value ? 1 : 0, overwrite);
        } else if constexpr (std::is_enum_v<T>) {
            Store(parameters, key, static_cast<std::underlying_type_t<T>>(value), overwrite);
        } else if constexpr (std::is_same_v<T, Json>) {
            if (!value.is_null() && !(value.is_string() && value.template get_ref<const std::string&>().empty())) {
                Store(parameters, key, value, overwrite);
            }
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            const std::string_view text(value);
            if (!text.empty()) {
                Store(parameters, key, std::string(text), overwrite);
            }
        } else {
            Store(parameters, key, Json(value), overwrite);
        }
    }

private:
    static void Store(Json& parameters, std::string_view key, Json value, bool overwrite);
};

}  // namespace Nuvo::Common
