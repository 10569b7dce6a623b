#pragma once
#include "framework/Settings/ISettingsGroup.h"

#include <memory>

namespace Nuvo::Core {

// Provides a module singleton by taking it from its group.
template<class TModule>
class SettingsModuleProvider {
public:
    virtual ~SettingsModuleProvider() = default;

    virtual std::shared_ptr<TModule> ProvideSingleton()
    {
        ISettingsGroup* group = Group();
        return group != nullptr ? group->template GetModule<TModule>() : nullptr;
    }
    // The group to search.
    [[nodiscard]] virtual ISettingsGroup* Group() const = 0;
};

}  // namespace Nuvo::Core
