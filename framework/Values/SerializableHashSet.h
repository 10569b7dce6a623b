/*
 * Turns a hash set into a JSON object with one "values" list and back. Reading fills the list and
 * then rebuilds the set from it; writing takes the elements straight from the set.
 */
#pragma once
#include "engine/core/JsonFields.h"

#include <unordered_set>
#include <vector>

namespace Nuvo::Core {

// A hash set the serialiser stores as one list of its elements.
template<class T>
class SerializableHashSet : public std::unordered_set<T> {
public:
    void OnBeforeSerialize() { values.assign(this->begin(), this->end()); }
    void OnAfterDeserialize()
    {
        // Elements from before the load must not survive it. Repeats in the list collapse, so 3,
        // 3, 5 gives two elements.
        this->clear();
        this->insert(values.begin(), values.end());
    }

    std::vector<T> values;
};

template<class T>
void ReadJson(const nlohmann::ordered_json& json, SerializableHashSet<T>& set)
{
    if (!engine::detail::IsJsonObject(json, "SerializableHashSet")) {
        return;
    }
    engine::detail::ReadJsonField(json, "SerializableHashSet", "values", set.values);
    set.OnAfterDeserialize();
}

template<class T>
nlohmann::ordered_json WriteJson(const SerializableHashSet<T>& set)
{
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    // A temporary list serves here, so the const set and its values member stay untouched.
    json["values"] = engine::detail::WriteJsonValue(std::vector<T>(set.begin(), set.end()));
    return json;
}

}  // namespace Nuvo::Core
