/*
 * Answers each debug switch query by combining the group's master switch with one flag of the
 * module's settings. The flag getters share one template, which takes the settings accessor as a
 * parameter; the counter position bypasses the master switch.
 */
#include "services/debug/CommonDebugData.h"

#include "engine/core/TypeRegistry.h"

namespace Nuvo::Game {

namespace {

// A flag counts only while the debug settings are switched on.
template<bool (CommonDebugDataSettings::*Flag)() const>
bool IsOn()
{
    // Both pointers are fetched on every call, so a changed switch takes effect at the next query.
    const Core::DebugSettings* group = Core::DebugSettings::Instance();
    const CommonDebugDataSettings* settings = CommonDebugData::SettingsInstance();
    // The null checks must come before the calls they guard; a missing group or module reads as
    // false.
    return group != nullptr && group->IsEnabled() && settings != nullptr && (settings->*Flag)();
}

}  // namespace

void CommonDebugData::Register() { TypeRegistry::RegisterSettingsAsset<CommonDebugData>(TypeName); }

bool CommonDebugData::InGodMode() { return IsOn<&Settings::GodMode>(); }
bool CommonDebugData::SkipRVPopupEnabled() { return IsOn<&Settings::IsSkipRVPopupEnabled>(); }
bool CommonDebugData::NotificationTestModeEnabled() { return IsOn<&Settings::IsNotificationTestModeEnabled>(); }
bool CommonDebugData::SkipInterstitialEnabled() { return IsOn<&Settings::IsSkipInterstitialEnabled>(); }
bool CommonDebugData::FpsHUDEable() { return IsOn<&Settings::IsFpsHudEnable>(); }
bool CommonDebugData::FlurryEnableEnabled() { return IsOn<&Settings::IsFlurryLogEnabled>(); }
bool CommonDebugData::DebugLogEnabled() { return IsOn<&Settings::IsDebugLogEnabled>(); }

Vector2 CommonDebugData::FpsStartPos()
{
    // Only the module's settings are needed here; without them the position is (0, 0).
    const CommonDebugDataSettings* settings = SettingsInstance();
    return settings != nullptr ? settings->FPSHudStartPos() : Vector2(0.f);
}

}  // namespace Nuvo::Game
