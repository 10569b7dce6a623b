#pragma once
#include "engine/resources/SettingsAsset.h"
#include "framework/Core/Singleton/SingletonProviders.h"
#include "framework/Core/Singleton/SingletonUtil.h"

namespace Nuvo::Core::Singleton {

// A settings-asset singleton: made on first read through its provider; an asset that was destroyed
// counts as none and is made again.
template <class TSingleton, class TProvider>
class ScriptableSingleton : public SettingsAsset {
public:
    static TSingleton* Instance()
    {
        if (!instance) {
            instance = Handle<TSingleton>(SingletonUtil::Create<TSingleton, TProvider>());
        }
        return instance.Get();
    }

protected:
    ScriptableSingleton() = default;

private:
    static inline Handle<TSingleton> instance;
};

template <class TSingleton>
using ScriptableDefaultSingleton = ScriptableSingleton<TSingleton, ScriptableSingletonProvider<TSingleton>>;

}  // namespace Nuvo::Core::Singleton
