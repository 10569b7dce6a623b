#pragma once
#include "framework/Core/Singleton/SingletonInterfaces.h"
#include "framework/Settings/ISettingsGroup.h"

#include <memory>

namespace Nuvo::Core {

// Provides a module singleton by taking it from its group.
template<class TModule>
class SettingsModuleProvider : public Singleton::ISingletonProvider<TModule, std::shared_ptr<TModule>> {
public:
    std::shared_ptr<TModule> ProvideSingleton() override
    {
        ISettingsGroup* group = Group();
        return group != nullptr ? group->template GetModule<TModule>() : nullptr;
    }
    // The group to search.
    [[nodiscard]] virtual ISettingsGroup* Group() const = 0;
};

}  // namespace Nuvo::Core
