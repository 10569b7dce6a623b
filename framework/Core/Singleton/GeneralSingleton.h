#pragma once
#include "engine/core/Object.h"
#include "framework/Core/Singleton/SingletonProviders.h"
#include "framework/Core/Singleton/SingletonUtil.h"

namespace Nuvo::Core::Singleton {

// A plain-object singleton made on first read through its provider; lives until the process ends.
// A failed creation is retried on the next read.
template <class TSingleton, class TProvider>
class GeneralSingleton : public Object {
public:
    static TSingleton* Instance()
    {
        if (instance == nullptr) {
            instance = SingletonUtil::Create<TSingleton, TProvider>();
            if (instance != nullptr) {
                SingletonUtil::RegisterReset([] { instance = nullptr; });
            }
        }
        return instance;
    }

protected:
    GeneralSingleton() = default;

private:
    static inline TSingleton* instance = nullptr;
};

template <class TSingleton>
using GeneralDefaultSingleton = GeneralSingleton<TSingleton, GeneralSingletonProvider<TSingleton>>;

}  // namespace Nuvo::Core::Singleton
