#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <vector>

class Button;
class GameObject;
class Text;
struct LevelFunnels_Data;

// One level of a stage map page, in one of four looks: locked (grey, not tappable), unlocked
// (blue, with its stars; purple for photoshoots and ballets), selected (yellow; purple light for
// photoshoots and ballets). Pose levels show their number, the other mini-games their character.
class StageSelectItemButton : public Component {
public:
    enum class StageItemState { Lock = 0, Unlocking = 1, Unlocked = 2, Select = 3 };

    static constexpr float HintPulseScale = 1.12f;
    static constexpr float HintPulseSeconds = 0.45f;

    // Replaces the tap listeners with `onClick` and shows the look of `state`.
    void Init(StageItemState state, int level, int stars, const LevelFunnels_Data& row, std::function<void()> onClick);
    // Every star's frame.
    void ShowStars(bool shown);
    // Star i lit while i < `count`.
    void ShowStars(int count);
    // The hand hint's nudge on a level already passed: the button pulses until it is destroyed.
    void PlayHint();

    [[nodiscard]] StageItemState State() const { return m_state; }

    Handle<Button> m_Button;
    Handle<GameObject> m_blue;
    std::vector<Handle<GameObject>> m_stars;  // each star's parent is its frame
    Handle<Text> m_blueLevel;
    Handle<GameObject> m_blueCharacter;
    Handle<GameObject> m_yellow;
    Handle<Text> m_yellowLevel;
    Handle<GameObject> m_yellowCharacter;
    Handle<GameObject> m_gray;
    Handle<Text> m_grayText;
    Handle<GameObject> m_purple;
    Handle<GameObject> m_purple_light;

private:
    // Pose levels, photoshoots and ballets, and the other mini-games each look their own way.
    enum class EKind { Pose, PhotoOrShow, Other };
    [[nodiscard]] static EKind KindOf(const LevelFunnels_Data& row);
    void ShowLocked(int level);
    void ShowSelected(int level, EKind kind);
    void ShowUnlocked(int level, int stars, EKind kind);

    StageItemState m_state = StageItemState::Unlocking;
};
