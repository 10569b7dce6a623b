#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace Nuvo::Core {

namespace DictionaryUtil {

namespace detail {
// A key function may answer "no key" (an empty optional or pointer): such values are skipped.
template<class K>
bool IsNoKey(const K& key)
{
    if constexpr (requires { key.has_value(); }) {
        return !key.has_value();
    } else if constexpr (std::is_pointer_v<K> || requires { key.get(); }) {
        return key == nullptr;
    } else {
        return false;
    }
}
template<class K>
decltype(auto) KeyOf(K&& key)
{
    if constexpr (requires { key.has_value(); }) {
        return *std::forward<K>(key);
    } else {
        return std::forward<K>(key);
    }
}
template<class K>
using KeyType = std::remove_cvref_t<decltype(KeyOf(std::declval<K>()))>;

// A value made with its constructor without arguments; for pointer values, a newly made object.
template<class T>
struct NewValue {
    static T Make() { return T(); }
};
template<class T>
struct NewValue<std::shared_ptr<T>> {
    static std::shared_ptr<T> Make() { return std::make_shared<T>(); }
};
template<class T>
struct NewValue<std::unique_ptr<T>> {
    static std::unique_ptr<T> Make() { return std::make_unique<T>(); }
};
}  // namespace detail

// A map filled in list order with keyFunc(value) as key; when a key repeats the first value stays.
template<std::ranges::forward_range Values, class KeyFunc>
auto Create(const Values& values, KeyFunc keyFunc)
{
    using TValue = std::ranges::range_value_t<Values>;
    using TKey = detail::KeyType<std::invoke_result_t<KeyFunc&, const TValue&>>;
    std::unordered_map<TKey, TValue> dict;
    dict.reserve(static_cast<std::size_t>(std::ranges::distance(values)));
    for (const auto& value : values) {
        auto key = std::invoke(keyFunc, value);
        if (!detail::IsNoKey(key)) {
            dict.try_emplace(detail::KeyOf(std::move(key)), value);
        }
    }
    return dict;
}

// The same with valueFunc(content) as value.
template<std::ranges::forward_range Contents, class KeyFunc, class ValueFunc>
auto Create(const Contents& contents, KeyFunc keyFunc, ValueFunc valueFunc)
{
    using TContent = std::ranges::range_value_t<Contents>;
    using TKey = detail::KeyType<std::invoke_result_t<KeyFunc&, const TContent&>>;
    using TValue = std::remove_cvref_t<std::invoke_result_t<ValueFunc&, const TContent&>>;
    std::unordered_map<TKey, TValue> dict;
    dict.reserve(static_cast<std::size_t>(std::ranges::distance(contents)));
    for (const auto& content : contents) {
        auto key = std::invoke(keyFunc, content);
        if (!detail::IsNoKey(key) && !dict.contains(detail::KeyOf(key))) {
            dict.emplace(detail::KeyOf(std::move(key)), std::invoke(valueFunc, content));
        }
    }
    return dict;
}

// The stored value, or the value type's default (0, empty, null) when the key is absent.
template<class Map>
typename Map::mapped_type GetValue(const Map& dict, const typename Map::key_type& key)
{
    const auto found = dict.find(key);
    return found != dict.end() ? found->second : typename Map::mapped_type{};
}

// The stored value; when absent, a new one is stored first: for a pointer value a newly made
// object, otherwise a value made with its constructor without arguments.
template<class Map>
typename Map::mapped_type& GetOrAddNewValue(Map& dict, const typename Map::key_type& key)
{
    const auto found = dict.find(key);
    if (found != dict.end()) {
        return found->second;
    }
    return dict.emplace(key, detail::NewValue<typename Map::mapped_type>::Make()).first->second;
}

// The stored value; when absent, the type's default (null for pointers) is stored and returned.
template<class Map>
typename Map::mapped_type& GetOrAddDefaultValue(Map& dict, const typename Map::key_type& key)
{
    return dict.try_emplace(key).first->second;
}

// Calls action(value) or action(key, value) for every entry in the map's order; an empty
// std::function does nothing.
template<class Map, class Action>
void ForEach(const Map& dict, const Action& action)
{
    if constexpr (requires { static_cast<bool>(action); }) {
        if (!static_cast<bool>(action)) {
            return;
        }
    }
    for (const auto& [key, value] : dict) {
        if constexpr (std::is_invocable_v<const Action&, decltype(key), decltype(value)>) {
            action(key, value);
        } else {
            action(value);
        }
    }
}

}  // namespace DictionaryUtil

// The same operations, for calls written on the map's side.
namespace DictionaryExtensions = DictionaryUtil;

}  // namespace Nuvo::Core
