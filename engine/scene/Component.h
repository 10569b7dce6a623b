#pragma once
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class Camera;
class Collider;
class Collision;
class GameObject;
class Transform;

namespace engine::detail {
class World;
}

// A behaviour attached to a scene object. The engine calls the hooks in the documented order;
// overrides never call a base hook.
class Component : public Object {
public:
    ~Component() override;

    [[nodiscard]] GameObject& GetGameObject() const { return *m_gameObject; }
    [[nodiscard]] Transform& GetTransform() const;
    [[nodiscard]] const std::string& GetName() const override;
    void SetName(std::string name) override;

    [[nodiscard]] bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const;
    [[nodiscard]] bool IsPendingDestroy() const;
    [[nodiscard]] int GetExecutionOrder() const { return m_executionOrder; }
    [[nodiscard]] std::uint64_t GetSequence() const { return m_sequence; }

    // Runs the routine at once up to its first wait. The routine stops when this component is
    // destroyed or its object becomes inactive; with an owner it also stops when the owner dies.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(Routine routine, const Object& owner);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <class C>
    void Invoke(std::string name, float delay, void (C::*method)())
    {
        C* self = static_cast<C*>(this);
        AddInvoke(std::move(name), delay, -1.f, [self, method] { (self->*method)(); });
    }
    template <class C>
    void InvokeRepeating(std::string name, float first, float period, void (C::*method)())
    {
        C* self = static_cast<C*>(this);
        AddInvoke(std::move(name), first, period, [self, method] { (self->*method)(); });
    }
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    [[nodiscard]] bool IsInvoking(std::string_view name) const;

    // Hooks; all empty by default.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnWillRenderObject(Camera& /*current*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Convenience lookups on the owning object.
    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class engine::detail::World;

    void AddInvoke(std::string name, float delay, float period, std::function<void()> fn);

    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_enableDelivered = false;  // OnEnable ran and OnDisable has not yet
    bool m_started = false;
    bool m_destroyed = false;
    std::uint64_t m_sequence = 0;  // add order, process-wide
    int m_executionOrder = 0;
};
