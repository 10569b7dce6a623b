#pragma once
#include <string>
#include <string_view>

class GameObject;
class Transform;
class UiFactory;

// Open while a scene or template builder runs: components added meanwhile wake together when the
// whole hierarchy exists (Awake, then OnEnable, in execution order and hierarchy order).
class BuildContext {
public:
    BuildContext();
    ~BuildContext();
    BuildContext(const BuildContext&) = delete;
    BuildContext& operator=(const BuildContext&) = delete;

    GameObject& Create(std::string name, Transform* parent = nullptr);
    GameObject& CreateUI(std::string name, Transform* parent = nullptr);
    UiFactory& Ui();  // helpers that build common interface elements
    // A placed template: keeps the template's own name (no "(Clone)").
    GameObject* Instantiate(std::string_view prefabPath, Transform* parent);
    // The hierarchy of a model file of engine and sdk components (see ModelLoader), keeping its own
    // root name; a C++ builder then adds the game's components. Null and a warning when missing.
    GameObject* LoadModel(std::string_view modelPath, Transform* parent);
};
