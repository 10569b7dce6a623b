/*
 * Init wires the tap, stores the state and hands over to one of the Show methods, which switches
 * the coloured backgrounds. The kind taken from the config row decides between number, character
 * and purple look. A button may be drawn again in another state, so the unlocked and selected
 * looks bring back the button that the locked look hides.
 */
#include "meta/StageSelectItemButton.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/HandleWidgets.h"
#include "services/config/LevelFunnels.h"

#include <string>

StageSelectItemButton::EKind StageSelectItemButton::KindOf(const LevelFunnels_Data& row)
{
    const EGameType type = row.game_types;
    if (type == EGameType::Pose) {
        return EKind::Pose;
    }
    // An inclusive range test, so it depends on the ballets standing together in EGameType, from
    // Giselle to Cinderella.
    const bool ballet = type >= EGameType::Giselle && type <= EGameType::Cinderella;
    return type == EGameType::Take_Photo || ballet ? EKind::PhotoOrShow : EKind::Other;
}

void StageSelectItemButton::Init(StageItemState state, int level, int stars, const LevelFunnels_Data& row,
                                 std::function<void()> onClick)
{
    if (m_Button) {
        // Old listeners go first, so a repeated Init doesn't make one tap fire twice; an empty
        // `onClick` leaves the button without a listener.
        m_Button->OnClick().RemoveAllListeners();
        if (onClick) {
            m_Button->OnClick().AddListener(*this, std::move(onClick));
        }
    }
    m_state = state;
    switch (state) {
    case StageItemState::Lock:
        ShowLocked(level);
        break;
    case StageItemState::Select:
        ShowSelected(level, KindOf(row));
        break;
    case StageItemState::Unlocked:
        ShowUnlocked(level, stars, KindOf(row));
        break;
    // Keeps whatever look is already showing; just m_state changes.
    case StageItemState::Unlocking:
        break;
    }
}

void StageSelectItemButton::ShowLocked(int level)
{
    HandleWidgets::SetShown(m_gray, true);
    HandleWidgets::SetShown(m_blue, false);
    HandleWidgets::SetShown(m_yellow, false);
    HandleWidgets::SetShown(m_purple, false);
    // Hiding the button itself is what keeps a locked level from being tapped.
    HandleWidgets::SetShown(m_Button, false);
    HandleWidgets::SetText(m_grayText, std::to_string(level));
}

void StageSelectItemButton::ShowSelected(int level, EKind kind)
{
    HandleWidgets::SetShown(m_Button, true);
    HandleWidgets::SetShown(m_gray, false);
    HandleWidgets::SetShown(m_blue, false);
    const bool purple = kind == EKind::PhotoOrShow;
    HandleWidgets::SetShown(m_yellow, !purple);
    HandleWidgets::SetShown(m_yellowLevel, kind == EKind::Pose);
    HandleWidgets::SetShown(m_yellowCharacter, kind == EKind::Other);
    HandleWidgets::SetShown(m_purple, purple);
    HandleWidgets::SetShown(m_purple_light, purple);
    if (!purple) {
        HandleWidgets::SetText(m_yellowLevel, std::to_string(level));
    }
}

void StageSelectItemButton::ShowUnlocked(int level, int stars, EKind kind)
{
    HandleWidgets::SetShown(m_Button, true);
    // The bool overload shows the frames; ShowStars(stars) below picks the int one and lights the
    // stars inside them.
    ShowStars(true);
    HandleWidgets::SetShown(m_gray, false);
    HandleWidgets::SetShown(m_yellow, false);
    const bool purple = kind == EKind::PhotoOrShow;
    HandleWidgets::SetShown(m_blue, !purple);
    HandleWidgets::SetShown(m_purple, purple);
    if (purple) {
        // The light belongs to the selected look, so it goes off here; number, character and star
        // count are then skipped.
        HandleWidgets::SetShown(m_purple_light, false);
        return;
    }
    HandleWidgets::SetShown(m_blueLevel, kind == EKind::Pose);
    HandleWidgets::SetShown(m_blueCharacter, kind == EKind::Other);
    ShowStars(stars);
    if (kind == EKind::Pose) {
        HandleWidgets::SetText(m_blueLevel, std::to_string(level));
    }
}

void StageSelectItemButton::ShowStars(bool shown)
{
    for (const Handle<GameObject>& star : m_stars) {
        if (star && star->GetTransform().GetParent() != nullptr) {
            star->GetTransform().GetParent()->GetGameObject().SetActive(shown);
        }
    }
}

void StageSelectItemButton::ShowStars(int count)
{
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        // A count of 2 lights stars 0 and 1. The cast keeps the comparison signed, so a negative
        // count lights none.
        HandleWidgets::SetShown(m_stars[i], static_cast<int>(i) < count);
    }
}

void StageSelectItemButton::PlayHint()
{
    if (!m_Button) {
        return;
    }
    // -1 loops without end; Yoyo runs every second pass backwards, so a full pulse takes 2 x 0.45
    // = 0.9 seconds.
    Tween::Scale(m_Button->GetTransform(), HintPulseScale, HintPulseSeconds)
        .SetLoops(-1, ELoopType::Yoyo)
        .SetOwner(*this);
}
