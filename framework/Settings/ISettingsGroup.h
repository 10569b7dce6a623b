#pragma once
#include "framework/Settings/SettingsModule.h"

#include "engine/core/TypeName.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Nuvo::Core {

using SettingsModuleList = std::vector<std::shared_ptr<SettingsModule>>;

// A settings group: one asset holding a list of settings modules, found by their types' simple names.
class ISettingsGroup {
public:
    virtual ~ISettingsGroup() = default;

    [[nodiscard]] virtual const SettingsModuleList& ModuleDatas() const = 0;
    // The module whose type's simple name is the given one; null when absent.
    [[nodiscard]] virtual std::shared_ptr<SettingsModule> GetModule(std::string_view simpleTypeName) = 0;
    // Adds a module whose type's simple name is not yet present; false, changing nothing, otherwise.
    virtual bool AddModule(std::shared_ptr<SettingsModule> module) = 0;

    // The module of T's simple name, as a T; null when absent or of another type of that name.
    template<class T>
    [[nodiscard]] std::shared_ptr<T> GetModule()
    {
        return std::dynamic_pointer_cast<T>(GetModule(TypeName<T>()));
    }
};

}  // namespace Nuvo::Core
