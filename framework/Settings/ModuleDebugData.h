#pragma once
#include "framework/Settings/DebugSettings.h"
#include "framework/Settings/SettingsModuleOf.h"
#include "framework/Settings/SettingsModuleProvider.h"

#include <memory>

namespace Nuvo::Core {

// Debug modules live in DebugSettings' module list.
template<class TData>
class ModuleDebugDataProvider : public SettingsModuleProvider<TData> {
public:
    [[nodiscard]] ISettingsGroup* Group() const override { return DebugSettings::Instance(); }
};

// Editor-only modules live in DebugSettings' editor-only list.
template<class TData>
class EditorOnlyDebugDataProvider : public SettingsModuleProvider<TData> {
public:
    [[nodiscard]] ISettingsGroup* Group() const override { return DebugSettings::Instance(); }
    std::shared_ptr<TData> ProvideSingleton() override
    {
        auto* debugSettings = dynamic_cast<DebugSettings*>(Group());
        return debugSettings != nullptr ? debugSettings->GetEditorData<TData>() : nullptr;
    }
};

// Bases of the debug modules. The settings type is declared before its module (a class cannot
// name its own nested type in its base list).
template<class TData, class TSettings>
using ModuleDebugData = SettingsModuleOf<TData, ModuleDebugDataProvider<TData>, TSettings>;

template<class TData, class TSettings>
using EditorOnlyDebugData = SettingsModuleOf<TData, EditorOnlyDebugDataProvider<TData>, TSettings>;

}  // namespace Nuvo::Core
