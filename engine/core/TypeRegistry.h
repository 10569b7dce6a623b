#pragma once
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

class Component;
class ModelContext;
class SettingsAsset;

// Explicit registration of component types by name, so data (templates, settings) can name them.
// Registration runs from the game's registration function, never from static initialisers.
class TypeRegistry {
public:
    struct MadeComponent {
        std::unique_ptr<Component> component;
        std::type_index type;
    };
    using ComponentFactory = std::function<std::unique_ptr<Component>()>;
    // Fills a component made from a model file (".prefab.json") from its JSON entry, after the whole
    // model hierarchy exists, so references to other objects of the model resolve by name.
    using ComponentReader = std::function<void(Component&, const nlohmann::ordered_json& fields, const ModelContext& model)>;

    template <class T>
    static void RegisterComponent(std::string name)
    {
        Register(std::move(name), std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    // A type that model files may name, with the reader of its fields.
    template <class T>
    static void RegisterComponent(std::string name, ComponentReader reader)
    {
        RegisterComponent<T>(name);
        RegisterReader(std::move(name), std::move(reader));
    }
    static void Register(std::string name, std::type_index type, ComponentFactory factory);
    static void RegisterReader(std::string name, ComponentReader reader);
    // The reader registered under a name, or null for a type whose model entries carry no fields.
    [[nodiscard]] static const ComponentReader* FindReader(std::string_view name);
    [[nodiscard]] static std::optional<MadeComponent> CreateComponent(std::string_view name);
    [[nodiscard]] static bool HasComponent(std::string_view name);
    // The type registered under a name, so callers can find an existing component of it.
    [[nodiscard]] static std::optional<std::type_index> FindComponentType(std::string_view name);

    // Settings-asset types by full name ("Nuvo.Game.CommonDebugData"), so settings files can name
    // the modules they fill. Only registered types can be made from a name.
    using SettingsAssetFactory = std::function<std::shared_ptr<SettingsAsset>()>;
    template <class T>
    static void RegisterSettingsAsset(std::string name)
    {
        RegisterSettings(std::move(name), std::type_index(typeid(T)), [] { return std::shared_ptr<SettingsAsset>(std::make_shared<T>()); });
    }
    static void RegisterSettings(std::string name, std::type_index type, SettingsAssetFactory factory);
    // A new, empty asset of the type registered under the name; null when none is.
    [[nodiscard]] static std::shared_ptr<SettingsAsset> CreateSettingsAsset(std::string_view name);
    // The name a settings-asset type is registered under; none when it is not registered.
    [[nodiscard]] static std::optional<std::string> SettingsAssetName(std::type_index type);

    static void Clear();
};
