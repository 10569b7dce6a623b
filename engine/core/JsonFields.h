#pragma once
#include "engine/core/Preprocessor.h"

#include <glm/fwd.hpp>
#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// JSON_FIELDS(Items_Data, id, item_type, ...) after a struct, at the same namespace scope, declares
//   void ReadJson(const nlohmann::ordered_json&, Items_Data&)
//   nlohmann::ordered_json WriteJson(const Items_Data&)
// ReadJson overwrites: a present key of the right kind replaces the field; an absent key keeps the
// field's current value, so defaults set before the read survive; a key of the wrong kind logs one
// warning naming the type and the key and keeps the field; unknown keys are ignored. Field kinds:
// bool, integers (range-checked), float and double (integers accepted), enums (as integers),
// std::string, std::vector of any of these, glm vectors (Vector2/3/4, Vector2Int) as arrays of
// exactly their component count, and structs with their own JSON_FIELDS. A vector is
// replaced as a whole, and kept as a whole when any element is unusable. WriteJson writes every
// field in declaration order, so a written object reads back to the same value.

namespace engine::detail {

using Json = nlohmann::ordered_json;

template<class T>
struct IsVector : std::false_type {};
template<class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template<class T>
struct IsGlmVector : std::false_type {};
template<glm::length_t L, class V, glm::qualifier Q>
struct IsGlmVector<glm::vec<L, V, Q>> : std::true_type {};

template<class T>
concept JsonStruct = std::is_class_v<T> && requires(const Json& json, T& value) {
    ReadJson(json, value);
    { WriteJson(std::as_const(value)) } -> std::same_as<Json>;
};

template<class>
inline constexpr bool JsonAlwaysFalse = false;

bool IsJsonObject(const Json& json, std::string_view typeName);
void WarnJsonField(std::string_view typeName, std::string_view key, std::string_view expected, const Json& found);
// The float's shortest decimal form as a double, so 0.1f is written as 0.1 and reads back exactly.
[[nodiscard]] double FloatToJsonNumber(float value);

template<class T, class Number>
bool StoreIfInRange(Number number, T& value)
{
    if (!std::in_range<T>(number)) {
        return false;
    }
    value = static_cast<T>(number);
    return true;
}

template<class T>
bool ReadJsonInteger(const Json& json, T& value)
{
    if (json.is_number_unsigned()) {
        return StoreIfInRange(json.get<std::uint64_t>(), value);
    }
    if (json.is_number_integer()) {
        return StoreIfInRange(json.get<std::int64_t>(), value);
    }
    return false;
}

// Reads `json` into `value` when it holds the right kind; otherwise false and `value` is untouched.
template<class T>
bool ReadJsonValue(const Json& json, T& value)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) {
            return false;
        }
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadJsonInteger(json, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) {
            return false;
        }
        value = json.get<T>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> number{};
        if (!ReadJsonInteger(json, number)) {
            return false;
        }
        value = static_cast<T>(number);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) {
            return false;
        }
        value = json.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsGlmVector<T>::value) {
        if (!json.is_array() || json.size() != static_cast<std::size_t>(T::length())) {
            return false;
        }
        T components{};
        for (glm::length_t i = 0; i < T::length(); ++i) {
            if (!ReadJsonValue(json[static_cast<std::size_t>(i)], components[i])) {
                return false;
            }
        }
        value = components;
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) {
            return false;
        }
        T items;
        items.reserve(json.size());
        for (const Json& element : json) {
            typename T::value_type item{};
            if (!ReadJsonValue(element, item)) {
                return false;
            }
            items.push_back(std::move(item));
        }
        value = std::move(items);
        return true;
    } else if constexpr (JsonStruct<T>) {
        if (!json.is_object()) {
            return false;
        }
        ReadJson(json, value);
        return true;
    } else {
        static_assert(JsonAlwaysFalse<T>, "JSON_FIELDS: unsupported field type");
    }
}

template<class T>
std::string JsonKindName()
{
    if constexpr (std::is_same_v<T, bool>) {
        return "a boolean";
    } else if constexpr (std::is_enum_v<T>) {
        return "an integer";
    } else if constexpr (std::is_integral_v<T>) {
        using Number = decltype(+std::declval<T>());  // promoted, so char-sized types print as numbers
        return "an integer from " + std::to_string(Number{std::numeric_limits<T>::min()}) + " to " +
               std::to_string(Number{std::numeric_limits<T>::max()});
    } else if constexpr (std::is_floating_point_v<T>) {
        return "a number";
    } else if constexpr (std::is_same_v<T, std::string>) {
        return "a string";
    } else if constexpr (IsGlmVector<T>::value) {
        return "an array of " + std::to_string(T::length()) + " items that are each " +
               JsonKindName<typename T::value_type>();
    } else if constexpr (IsVector<T>::value) {
        return "an array whose items are each " + JsonKindName<typename T::value_type>();
    } else {
        return "an object";
    }
}

template<class T>
void ReadJsonField(const Json& json, std::string_view typeName, std::string_view key, T& value)
{
    const auto found = json.find(key);
    if (found == json.end()) {
        return;
    }
    if (!ReadJsonValue(*found, value)) {
        WarnJsonField(typeName, key, JsonKindName<T>(), *found);
    }
}

template<class T>
Json WriteJsonValue(const T& value)
{
    if constexpr (std::is_same_v<T, float>) {
        return Json(FloatToJsonNumber(value));
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Json(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (IsGlmVector<T>::value) {
        Json components = Json::array();
        for (glm::length_t i = 0; i < T::length(); ++i) {
            components.push_back(WriteJsonValue(value[i]));
        }
        return components;
    } else if constexpr (IsVector<T>::value) {
        Json items = Json::array();
        for (const auto& item : value) {
            items.push_back(WriteJsonValue(static_cast<const typename T::value_type&>(item)));
        }
        return items;
    } else if constexpr (JsonStruct<T>) {
        return WriteJson(value);
    } else {
        static_assert(JsonAlwaysFalse<T>, "JSON_FIELDS: unsupported field type");
    }
}

}  // namespace engine::detail

#define ENGINE_JSON_FIELDS_READ(Type, field) engine::detail::ReadJsonField(json, #Type, #field, value.field);
#define ENGINE_JSON_FIELDS_WRITE(Type, field) json[#field] = engine::detail::WriteJsonValue(value.field);

#define JSON_FIELDS(Type, ...)                                                      \
    inline void ReadJson(const nlohmann::ordered_json& json, Type& value)           \
    {                                                                               \
        if (!engine::detail::IsJsonObject(json, #Type)) {                           \
            return;                                                                 \
        }                                                                           \
        ENGINE_PP_FOR_EACH(ENGINE_JSON_FIELDS_READ, Type, __VA_ARGS__)              \
    }                                                                               \
    [[nodiscard]] inline nlohmann::ordered_json WriteJson(const Type& value)        \
    {                                                                               \
        nlohmann::ordered_json json = nlohmann::ordered_json::object();             \
        ENGINE_PP_FOR_EACH(ENGINE_JSON_FIELDS_WRITE, Type, __VA_ARGS__)             \
        return json;                                                                \
    }                                                                               \
    static_assert(true, "JSON_FIELDS is used with a trailing semicolon")
