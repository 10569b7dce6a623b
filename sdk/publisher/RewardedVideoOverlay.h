#pragma once
#include <string>

// What the player sees while a rewarded video "plays" on a desktop: a modal layer above everything
// (sorting order 30000) reading "Rewarded video: <placement>", a bar filling over three seconds of
// real time, and a "Close" button. Filling up grants the reward; Close or the back key gives none.
// It blocks every pointer and takes the back key while it is open.
class RewardedVideoOverlay {
public:
    static constexpr double FillSeconds = 3.0;
    static constexpr int SortingOrder = 30000;
    static constexpr const char* CloseLabel = "Close";

    RewardedVideoOverlay(std::string placement, double openedAt);

    [[nodiscard]] const std::string& Placement() const { return m_placement; }
    [[nodiscard]] std::string Title() const { return "Rewarded video: " + m_placement; }
    [[nodiscard]] float Progress() const { return m_progress; }  // 0..1
    [[nodiscard]] bool IsFilled() const { return m_progress >= 1.f; }

    void Advance(double now);

private:
    std::string m_placement;
    double m_openedAt;
    float m_progress = 0.f;
};
