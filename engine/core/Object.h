#pragma once
#include <cstdint>
#include <memory>
#include <string>

using InstanceId = std::int64_t;

namespace engine::detail {
// Shared by an object and every handle to it; turns dead when the object is destroyed.
struct LifeToken {
    InstanceId id = 0;
    bool alive = true;
};
}  // namespace engine::detail

class GameObject;
class Transform;
struct Prefab;

// Root of scene objects and components: a unique, never reused id and a life token.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] InstanceId GetInstanceID() const { return m_token->id; }
    [[nodiscard]] virtual const std::string& GetName() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    [[nodiscard]] bool IsAlive() const { return m_token->alive; }
    [[nodiscard]] const std::shared_ptr<engine::detail::LifeToken>& GetLifeToken() const { return m_token; }

    // Deferred to the end of the frame (or after delaySeconds of game time).
    static void Destroy(Object& obj, float delaySeconds = 0.f);
    static void DestroyImmediate(Object& obj);
    static GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldStays = false);
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, bool worldStays = false);
    template <class T>
    static T* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    static void KeepAcrossLoads(GameObject& obj);

protected:
    void MarkDead() { m_token->alive = false; }

private:
    std::shared_ptr<engine::detail::LifeToken> m_token;
    std::string m_name;
};
