#pragma once
#include "engine/core/Object.h"
#include "engine/resources/JsonAsset.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string_view>

// A settings asset: an object made empty at run time (or read from a JSON resource) whose fields
// are filled from JSON. Subclasses read with overwrite semantics, so fields absent from the JSON
// keep their values, and write every field (JSON_FIELDS gives both for plain structs).
class SettingsAsset : public Object {
public:
    // Fields present in the object overwrite, absent ones stay.
    virtual void ReadJson(const nlohmann::ordered_json& json);
    [[nodiscard]] virtual nlohmann::ordered_json WriteJson() const;

    // A new T filled from the JSON resource at path and named after its last segment; null (with
    // the resource loader's warning) when there is none.
    template<class T>
    static std::shared_ptr<T> Load(std::string_view path)
    {
        const std::shared_ptr<JsonAsset> json = FindJson(path);
        if (!json) {
            return nullptr;
        }
        auto asset = std::make_shared<T>();
        asset->SetName(json->GetName());
        asset->ReadJson(json->GetJson());
        return asset;
    }

private:
    [[nodiscard]] static std::shared_ptr<JsonAsset> FindJson(std::string_view path);
};
