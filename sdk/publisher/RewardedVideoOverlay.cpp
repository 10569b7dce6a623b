/*
 * Works out how far a simulated video has played: opened at 10 s, it is half filled at 11.5 s.
 */
#include "sdk/publisher/RewardedVideoOverlay.h"

#include <algorithm>

RewardedVideoOverlay::RewardedVideoOverlay(std::string placement, double openedAt)
    : m_placement(std::move(placement)), m_openedAt(openedAt)
{
}

void RewardedVideoOverlay::Advance(double now)
{
    m_progress = static_cast<float>(std::clamp((now - m_openedAt) / FillSeconds, 0.0, 1.0));
}
