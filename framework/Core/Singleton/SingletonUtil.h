#pragma once
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "framework/Core/InstanceContainer.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

namespace Nuvo::Core::Singleton {

// Creation and binding of framework singletons. Providers return either a sole owner (plain and
// settings singletons, kept here for the process) or a component owned by its scene.
class SingletonUtil {
public:
    template <class TSingleton, class TProvider>
    static TSingleton* Create()
    {
        // An object already bound, such as a component adopted from a scene, is returned without a
        // provider call or a second create callback.
        if (auto* existing = InstanceContainer::Get<TSingleton>()) {
            return existing;
        }
        TProvider provider;
        TSingleton* made = Keep(provider.ProvideSingleton());
        // Nothing is bound or kept on failure, so a later call tries the provider again.
        if (made == nullptr) {
            Log::Error(Format("SingletonUtil->Create: can NOT create singleton [{0}] by provider [{1}]",
                              TypeName<TSingleton>(), TypeName<TProvider>()));
            return nullptr;
        }
        // Bound before the callback: if the handler reads Instance and that leads back here, the
        // lookup above finds this object instead of making another.
        Bind(made);
        CallOnCreateIfPossible(made);
        return made;
    }

    template <class TSingleton>
    static TSingleton* Get()
    {
        return InstanceContainer::Get<TSingleton>();
    }

    static void Bind(Object* singleton) { InstanceContainer::Bind(singleton); }
    // Drops every type the object holds, whereas Bind adds only its runtime type.
    static void Unbind(Object* singleton) { InstanceContainer::UnbindAll(singleton); }

    static void CallOnCreateIfPossible(Object* singleton);
    static void CallOnAwakeIfPossible(Object* singleton);
    static void CallOnDestroyIfPossible(Object* singleton);
    static void CallOnQuitIfPossible(Object* singleton);

    template <class TSingleton>
    static std::string DefaultResourcePath()
    {
        // A type whose TypeName is "Foo" gives "singleton/Foo".
        return Format("singleton/{0}", TypeName<TSingleton>());
    }

    // Singleton statics register how to clear themselves; a relaunched engine in one test process
    // starts from a clean slate.
    static void RegisterReset(std::function<void()> reset);
    // Registers the reset unless `registered` says it already is; the flag clears with the reset,
    // so state set again after a reset registers again.
    static void RegisterResetOnce(bool& registered, std::function<void()> reset);
    static void ResetAll();

private:
    template <class T>
    static T* Keep(std::unique_ptr<T> owned)
    {
        // Read before the move, which leaves owned empty.
        T* raw = owned.get();
        if (raw != nullptr) {
            // One slot per T: keeping a second object destroys the first.
            Owned<T>() = std::move(owned);
            RegisterReset([] { Owned<T>().reset(); });
        }
        return raw;
    }
    template <class T>
    static T* Keep(std::shared_ptr<T> shared)
    {
        T* raw = shared.get();
        if (raw != nullptr) {
            Shared<T>() = std::move(shared);
            // Releases only this share; the object lives on while others hold it.
            RegisterReset([] { Shared<T>().reset(); });
        }
        return raw;
    }
    template <class T>
    static T* Keep(T* sceneOwned)
    {
        // The scene owns the component, so there is nothing to store or release.
        return sceneOwned;
    }
    template <class T>
    static std::unique_ptr<T>& Owned()
    {
        static std::unique_ptr<T> owned;
        return owned;
    }
    template <class T>
    static std::shared_ptr<T>& Shared()
    {
        static std::shared_ptr<T> shared;
        return shared;
    }
};

}  // namespace Nuvo::Core::Singleton
