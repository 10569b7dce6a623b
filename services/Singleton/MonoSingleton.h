#pragma once
#include "engine/app/Application.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/Core/Singleton/SingletonUtil.h"

#include <mutex>

// The game's scene-object singleton: made under a lock on a persistent object named "T" on first
// read; never adopts a placed instance; answers none once the application began to quit. A read
// from inside the new component's own hooks (its Awake reading Instance) returns that component.
template <class T>
class MonoSingleton : public Component {
public:
    static T* Instance()
    {
        if (ApplicationIsQuitting) {
            if (Application::IsDevelopmentBuild()) {
                Log::Warning("[Singleton] " + FullTypeName<T>() +
                             " already destroyed on application quit. Won't create again - returning null.");
            }
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> guard(_lock);
        if (m_creating != nullptr) {
            return m_creating->template GetComponent<T>();
        }
        if (!m_instance) {
            GameObject& object = GameObject::Create("T");
            m_instance = Handle<T>(&AddWhileCreating(object));
            Object::KeepAcrossLoads(object);
            Nuvo::Core::Singleton::SingletonUtil::RegisterResetOnce(resetRegistered, [] {
                m_instance.Reset();
                ApplicationIsQuitting = false;
            });
        }
        return m_instance.Get();
    }

    virtual void Retain() {}

    void OnApplicationQuit() final { ApplicationIsQuitting = true; }

protected:
    MonoSingleton() = default;
    static inline bool ApplicationIsQuitting = false;

private:
    // The new component, with reads of Instance from its own hooks answered by it meanwhile.
    static T& AddWhileCreating(GameObject& object)
    {
        struct CreatingScope {
            ~CreatingScope() { m_creating = nullptr; }
        } scope;
        m_creating = &object;
        return object.template AddComponent<T>();
    }

    static inline std::recursive_mutex _lock;
    static inline GameObject* m_creating = nullptr;  // the object of the component being added
    static inline Handle<T> m_instance;
    static inline bool resetRegistered = false;
};
