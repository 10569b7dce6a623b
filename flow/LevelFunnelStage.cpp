/*
 * Reads, sums and stores the best stars of levels, kept in the preferences under one key per
 * level. A single read builds the key from the level, while a sum parses the level out of each
 * saved key. Both use the same clamp, so a sum agrees with its single reads.
 */
#include "flow/LevelFunnelStage.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

int ClampedStars(int level, int stored)
{
    const int stars = std::clamp(stored, 0, LevelFunnelStage::MaxStars);
    if (stars != stored) {
        Log::Warning(Format("LevelFunnelStage->GetBestStars: level {0} has {1} stars saved; read as {2}", level, stored, stars));
    }
    return stars;
}

// The level a key's number names, written as Format writes it (no sign, no leading zero); none for
// any other text.
std::optional<int> LevelOfKey(std::string_view digits)
{
    int level = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
    // Only the form Format writes counts, as single reads look up no other: "12" gives 12, while
    // "012", "12a" and "-3" give none. The empty test must precede digits[0].
    if (error != std::errc() || end != digits.data() + digits.size() || digits.empty() || digits[0] == '0' ||
        digits[0] == '-') {
        return std::nullopt;
    }
    return level;
}

}  // namespace

bool LevelFunnelStage::NeedShowStar(int index, int& starCount) const
{
    starCount = 0;
    if (index < 0 || index >= static_cast<int>(m_stageLevelFunnels.size())) {
        Log::Warning(Format("LevelFunnelStage->NeedShowStar: no row {0} in the stage of levels {1} to {2}", index,
                            m_start, m_end));
        return false;
    }
    const EGameType type = m_stageLevelFunnels[static_cast<std::size_t>(index)].game_types;
    if (type == EGameType::Take_Photo || type > EGameType::BigShowEnd) {
        return false;
    }
    starCount = GetBestStars(GetLevelByIndex(index));
    return true;
}

std::int64_t LevelFunnelStage::GetStageAllStars(int endLevel) const
{
    // An endLevel below m_start leaves an empty range, and the sum is 0.
    return SumBestStars(m_start, std::min(endLevel, m_end));  // only this stage's own levels
}

int LevelFunnelStage::GetBestStars(int level) { return ClampedStars(level, Prefs::GetInt(Format(BEST_STARS_KEY, level), 0)); }

std::int64_t LevelFunnelStage::SumBestStars(int first, int last)
{
    std::int64_t stars = 0;
    if (first > last) {
        return stars;
    }
    // The placeholder ends the key, so formatting it with no text leaves the prefix "Pose_Level_".
    const std::string prefix = Format(BEST_STARS_KEY, "");
    Prefs::VisitInts(prefix, [&](std::string_view key, int value) {
        const std::optional<int> level = LevelOfKey(key.substr(prefix.size()));
        if (level && *level >= first && *level <= last) {
            stars += ClampedStars(*level, value);
        }
    });
    return stars;
}

// Stores the count as given, even over a higher one; the limits apply on reading.
void LevelFunnelStage::SetBestStars(int level, int stars) { Prefs::SetInt(Format(BEST_STARS_KEY, level), stars); }
