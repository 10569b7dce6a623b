#pragma once
#include "engine/core/JsonFields.h"
#include "engine/math/MathTypes.h"
#include "framework/Settings/ModuleDebugData.h"

#include <string>

namespace Nuvo::Game {

// The switches of CommonDebugData, read from the debug settings asset.
struct CommonDebugDataSettings : Core::SettingsModule::SettingsBase {
    bool godMode = false;
    bool m_IsSkipRVPopupEnabled = false;
    bool m_IsFpsHudEnable = false;
    Vector2 m_FPSHudStartPos{0.f};
    bool m_IsNotificationTestModeEnabled = false;
    bool m_IsSkipInterstitialEnabled = false;
    bool m_IsFlurryLogEnabled = false;
    bool m_IsDebugLogEnabled = false;

    [[nodiscard]] bool GodMode() const { return godMode; }
    [[nodiscard]] bool IsSkipRVPopupEnabled() const { return m_IsSkipRVPopupEnabled; }
    [[nodiscard]] bool IsFpsHudEnable() const { return m_IsFpsHudEnable; }
    [[nodiscard]] Vector2 FPSHudStartPos() const { return m_FPSHudStartPos; }
    [[nodiscard]] bool IsNotificationTestModeEnabled() const { return m_IsNotificationTestModeEnabled; }
    [[nodiscard]] bool IsSkipInterstitialEnabled() const { return m_IsSkipInterstitialEnabled; }
    [[nodiscard]] bool IsFlurryLogEnabled() const { return m_IsFlurryLogEnabled; }
    [[nodiscard]] bool IsDebugLogEnabled() const { return m_IsDebugLogEnabled; }
};
JSON_FIELDS(CommonDebugDataSettings, godMode, m_IsSkipRVPopupEnabled, m_IsFpsHudEnable, m_FPSHudStartPos, m_IsNotificationTestModeEnabled,
            m_IsSkipInterstitialEnabled, m_IsFlurryLogEnabled, m_IsDebugLogEnabled);

// The development switches of the debug settings group. Each static read is true only while the
// group's master switch and the module's flag are both on; without the module every one is false.
class CommonDebugData : public Core::ModuleDebugData<CommonDebugData, CommonDebugDataSettings> {
public:
    using Settings = CommonDebugDataSettings;
    static inline const std::string TypeName = "Nuvo.Game.CommonDebugData";

    static void Register();  // makes the module nameable in settings files

    [[nodiscard]] static bool InGodMode();
    [[nodiscard]] static bool SkipRVPopupEnabled();
    [[nodiscard]] static bool NotificationTestModeEnabled();
    [[nodiscard]] static bool SkipInterstitialEnabled();
    [[nodiscard]] static bool FpsHUDEable();
    [[nodiscard]] static bool FlurryEnableEnabled();
    [[nodiscard]] static bool DebugLogEnabled();
    // Without the master switch: where the frame counter is drawn.
    [[nodiscard]] static Vector2 FpsStartPos();
};

}  // namespace Nuvo::Game
