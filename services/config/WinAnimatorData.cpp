/*
 * Finds a win animation by the last segment of its resource path.
 */
#include "services/config/WinAnimatorData.h"

namespace {

// "GLD/Animators/Win_A" gives "Win_A", and a path without a slash is returned whole. The result is
// a view into `path`, so it must not outlive that string.
std::string_view AssetName(std::string_view path)
{
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<std::string> WinAnimatorData::GetAnimatorByName(std::string_view name) const
{
    for (const auto& controller : m_controllers) {
        // The comparison is exact and case-sensitive.
        if (AssetName(controller) == name) {
            return controller;
        }
    }
    return std::nullopt;
}

std::optional<WinAnimatorData> WinAnimatorData::LoadWinAnimatorData()
{
    return LoadAsset<WinAnimatorData>("GLD/Animators/WinAnimatorData", "WinAnimatorData->LoadWinAnimatorData");
}
