#pragma once
#include "services/config/LocalConfigBase.h"
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The win animations of the pose levels ("GLD/Animators/WinAnimatorData"), as resource paths of
// animator override controllers. A controller's name is the last segment of its path.
class WinAnimatorData : public LocalConfigBase {
public:
    std::vector<std::string> m_controllers;

    // The path of the first controller named `name` (a row's pose_single_win_animator), else none.
    [[nodiscard]] std::optional<std::string> GetAnimatorByName(std::string_view name) const;

    [[nodiscard]] static std::optional<WinAnimatorData> LoadWinAnimatorData();
};

JSON_FIELDS(WinAnimatorData, m_controllers);
