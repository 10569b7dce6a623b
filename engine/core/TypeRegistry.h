#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

class Component;

// Explicit registration of component types by name, so data (templates, settings) can name them.
// Registration runs from the game's registration function, never from static initialisers.
class TypeRegistry {
public:
    struct MadeComponent {
        std::unique_ptr<Component> component;
        std::type_index type;
    };
    using ComponentFactory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    static void RegisterComponent(std::string name)
    {
        Register(std::move(name), std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(std::make_unique<T>()); });
    }
    static void Register(std::string name, std::type_index type, ComponentFactory factory);
    [[nodiscard]] static std::optional<MadeComponent> CreateComponent(std::string_view name);
    [[nodiscard]] static bool HasComponent(std::string_view name);
    // The type registered under a name, so callers can find an existing component of it.
    [[nodiscard]] static std::optional<std::type_index> FindComponentType(std::string_view name);
    static void Clear();
};
