#pragma once
#include "engine/core/JsonFields.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Nuvo::Core {

// A dictionary the serialiser stores as two lists: keys and values at equal positions.
template<class TKey, class TValue>
class SerializableDictionary : public std::unordered_map<TKey, TValue> {
public:
    // Before storing: both lists hold the entries in the dictionary's order.
    void OnBeforeSerialize()
    {
        keys.clear();
        values.clear();
        keys.reserve(this->size());
        values.reserve(this->size());
        for (const auto& [key, value] : *this) {
            keys.push_back(key);
            values.push_back(value);
        }
    }
    // After loading: the dictionary holds the pairs at equal positions, as many as the shorter
    // list has (a repeated key keeps its first value).
    void OnAfterDeserialize()
    {
        this->clear();
        const std::size_t pairs = std::min(keys.size(), values.size());
        for (std::size_t i = 0; i < pairs; ++i) {
            this->try_emplace(keys[i], values[i]);
        }
    }

    std::vector<TKey> keys;
    std::vector<TValue> values;
};

template<class TKey, class TValue>
void ReadJson(const nlohmann::ordered_json& json, SerializableDictionary<TKey, TValue>& dict)
{
    if (!engine::detail::IsJsonObject(json, "SerializableDictionary")) {
        return;
    }
    engine::detail::ReadJsonField(json, "SerializableDictionary", "keys", dict.keys);
    engine::detail::ReadJsonField(json, "SerializableDictionary", "values", dict.values);
    dict.OnAfterDeserialize();
}

template<class TKey, class TValue>
nlohmann::ordered_json WriteJson(const SerializableDictionary<TKey, TValue>& dict)
{
    SerializableDictionary<TKey, TValue> stored = dict;
    stored.OnBeforeSerialize();
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["keys"] = engine::detail::WriteJsonValue(stored.keys);
    json["values"] = engine::detail::WriteJsonValue(stored.values);
    return json;
}

}  // namespace Nuvo::Core
