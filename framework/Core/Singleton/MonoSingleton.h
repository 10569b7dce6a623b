#pragma once
#include "engine/core/Format.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/Core/Singleton/SingletonProviders.h"
#include "framework/Core/Singleton/SingletonUtil.h"

namespace Nuvo::Core::Singleton {

// A scene-object singleton: made through its provider on first read, or adopted when placed in a
// scene; kept across scene loads when global; a duplicate destroys itself; once destroyed, Instance
// answers none. Subclasses use the singleton handler interfaces rather than these hooks.
template <class TSingleton, class TProvider>
class MonoSingleton : public Component {
public:
    static TSingleton* Instance()
    {
        // Holds only until another instance passes Awake, which clears the flag.
        if (isOnDestroying) {
            return nullptr;
        }
        if (!instance) {
            // Set before Create, since an Awake that runs during creation reads it and then leaves
            // binding and the create callback to Create.
            isCreatedByProvider = true;
            instance = Handle<TSingleton>(SingletonUtil::Create<TSingleton, TProvider>());
        }
        return instance.Get();
    }
    [[nodiscard]] static bool IsOnDestroying() { return isOnDestroying; }
    [[nodiscard]] static bool IsCreatedByProvider() { return isCreatedByProvider; }

    [[nodiscard]] virtual bool IsGlobal() const { return true; }
    // Return false to destroy just the duplicate component and spare the rest of its scene object.
    [[nodiscard]] virtual bool DestroyGameObjectIfDuplicate() const { return true; }

    void Awake() final
    {
        RegisterResetOnce();
        auto* self = static_cast<TSingleton*>(this);
        if (!instance) {
            instance = Handle<TSingleton>(SingletonUtil::Get<TSingleton>());
        }
        if (!instance) {
            instance = Handle<TSingleton>(self);
            // An adopted component never went through Create, so the same two steps happen here,
            // in the same order.
            if (!isCreatedByProvider) {
                SingletonUtil::Bind(self);
                SingletonUtil::CallOnCreateIfPossible(self);
            }
        } else if (instance.Get() != self) {
            Log::Warning(Format("{0}->DestroyDuplicate: destroy self [{1}] because instance [{2}] ALREADY exists.",
                                TypeNameOf(typeid(*this)), GetGameObject().GetName(),
                                instance->GetGameObject().GetName()));
            if (DestroyGameObjectIfDuplicate()) {
                Object::Destroy(GetGameObject());
            } else {
                Object::Destroy(*this);
            }
            // A duplicate leaves before it is kept across loads or gets the awake callback.
            return;
        }
        // Cleared before the awake callback, so that the handler can read Instance.
        isOnDestroying = false;
        if (IsGlobal()) {
            Object::KeepAcrossLoads(GetGameObject());
        }
        SingletonUtil::CallOnAwakeIfPossible(self);
    }

    void OnDestroy() final
    {
        // A duplicate being destroyed stops here; otherwise it would unbind and clear the real
        // instance.
        if (instance.Get() != this) {
            return;
        }
        // The handler runs first, while the slot is still filled and bound. Once the flag is set
        // below, late reads during teardown get null instead of a new object.
        SingletonUtil::CallOnDestroyIfPossible(this);
        SingletonUtil::Unbind(this);
        instance.Reset();
        isOnDestroying = true;
        isCreatedByProvider = false;
    }

    void OnApplicationQuit() final
    {
        if (instance.Get() == this) {
            SingletonUtil::CallOnQuitIfPossible(this);
        }
    }

protected:
    MonoSingleton() = default;

private:
    static void RegisterResetOnce()
    {
        SingletonUtil::RegisterResetOnce(resetRegistered, [] {
            instance.Reset();
            isOnDestroying = false;
            isCreatedByProvider = false;
        });
    }

    // Statics of a class template: each pair of TSingleton and TProvider has its own set.
    static inline bool isOnDestroying = false;
    static inline bool isCreatedByProvider = false;
    static inline bool resetRegistered = false;
    static inline Handle<TSingleton> instance;
};

template <class TSingleton>
using MonoDefaultSingleton = MonoSingleton<TSingleton, ComponentSingletonProvider<TSingleton>>;

}  // namespace Nuvo::Core::Singleton
