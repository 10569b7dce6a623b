#pragma once
#include "engine/core/Preprocessor.h"

#include <array>
#include <string>
#include <string_view>
#include <type_traits>

// NAMED_ENUM(EItemType, (Environment, 0), (Model, 1), ...) declares, at namespace scope:
//   enum class EItemType { Environment = 0, Model = 1, ... };
//   std::string ToString(EItemType)                    the member's name; the number for other values
//   bool TryParse(std::string_view, EItemType&)        exact, case-sensitive member name; on failure the
//                                                      value is left unchanged and the answer is false
//   NamedEnumMembers(EItemType)                        the member table behind EnumMembers<EItemType>()
// Member names double as preference keys, analytics values and log text, so they live next to the
// enum and never in a hand-written table.

template<class E>
struct EnumMember {
    E value;
    std::string_view name;
};

namespace engine::detail {

template<class E>
concept NamedEnumType = std::is_enum_v<E> && requires(E e) { NamedEnumMembers(e); };

template<class E, std::size_t N>
std::string EnumToString(const std::array<EnumMember<E>, N>& members, E value)
{
    for (const EnumMember<E>& member : members) {
        if (member.value == value) {
            return std::string(member.name);
        }
    }
    return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

template<class E, std::size_t N>
bool EnumTryParse(const std::array<EnumMember<E>, N>& members, std::string_view text, E& value)
{
    for (const EnumMember<E>& member : members) {
        if (member.name == text) {
            value = member.value;
            return true;
        }
    }
    return false;
}

}  // namespace engine::detail

// Every member of a NAMED_ENUM in declaration order, as {value, name}.
template<engine::detail::NamedEnumType E>
[[nodiscard]] const auto& EnumMembers()
{
    return NamedEnumMembers(E{});
}

#define ENGINE_NAMED_ENUM_ENUMERATOR(EnumType, member) ENGINE_NAMED_ENUM_ENUMERATOR_I(ENGINE_PP_UNPACK member)
#define ENGINE_NAMED_ENUM_ENUMERATOR_I(...) ENGINE_NAMED_ENUM_ENUMERATOR_II(__VA_ARGS__)
#define ENGINE_NAMED_ENUM_ENUMERATOR_II(name, number) name = number,

#define ENGINE_NAMED_ENUM_ENTRY(EnumType, member) ENGINE_NAMED_ENUM_ENTRY_I(EnumType, ENGINE_PP_UNPACK member)
#define ENGINE_NAMED_ENUM_ENTRY_I(...) ENGINE_NAMED_ENUM_ENTRY_II(__VA_ARGS__)
#define ENGINE_NAMED_ENUM_ENTRY_II(EnumType, name, number) EnumMember<EnumType>{EnumType::name, #name},

#define NAMED_ENUM(EnumType, ...)                                                                        \
    enum class EnumType { ENGINE_PP_FOR_EACH(ENGINE_NAMED_ENUM_ENUMERATOR, EnumType, __VA_ARGS__) };    \
    inline const auto& NamedEnumMembers(EnumType)                                                        \
    {                                                                                                    \
        static constexpr std::array members{ENGINE_PP_FOR_EACH(ENGINE_NAMED_ENUM_ENTRY, EnumType, __VA_ARGS__)}; \
        return members;                                                                                  \
    }                                                                                                    \
    [[nodiscard]] inline std::string ToString(EnumType value)                                            \
    {                                                                                                    \
        return engine::detail::EnumToString(NamedEnumMembers(value), value);                             \
    }                                                                                                    \
    [[nodiscard]] inline bool TryParse(std::string_view text, EnumType& value)                           \
    {                                                                                                    \
        return engine::detail::EnumTryParse(NamedEnumMembers(value), text, value);                       \
    }                                                                                                    \
    static_assert(true, "NAMED_ENUM is used with a trailing semicolon")
