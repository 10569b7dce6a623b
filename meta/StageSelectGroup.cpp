/*
 * Fills a page by matching buttons to the stage's rows by index and deriving each button's look
 * from three levels: its own, the one reached and the selected one. A tap travels from the button
 * through ReLplaylevel to the callback given to Init. The hand hint depends on a stored flag that
 * Init reads and, once a passed level is drawn, clears.
 */
#include "meta/StageSelectGroup.h"

#include "engine/core/Log.h"
#include "engine/math/MathTypes.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "flow/LevelFunnelStage.h"
#include "flow/LevelManager.h"
#include "meta/StageSelectItemButton.h"

#include <vector>

namespace {
using StageItemState = StageSelectItemButton::StageItemState;

void ShowHandTip(StageSelectItemButton& button)
{
    const auto tip = PrefabRegistry::Find(StageSelectGroup::HAND_TIP_TEMPLATE);
    if (!tip) {
        Log::Warning("StageSelectGroup->Init: no template " + StageSelectGroup::HAND_TIP_TEMPLATE + " for the hand hint");
        return;
    }
    if (GameObject* shown = Object::Instantiate(*tip, &button.GetTransform(), false)) {
        shown->GetTransform().SetLocalPosition(Vector3(0.f));
    }
}
}  // namespace

void StageSelectGroup::Init(const LevelFunnelStage& stage, std::function<void(int)> onSelect, int selectedLevel,
                            const std::function<void(GameObject&)>& onSelectedItem)
{
    OnSelectClick = std::move(onSelect);
    Transform& parent = m_Parent ? *m_Parent : GetTransform();
    // `true` also finds inactive buttons, so ones hidden by an earlier Init can come back.
    const std::vector<StageSelectItemButton*> buttons = parent.GetGameObject().GetComponentsInChildren<StageSelectItemButton>(true);
    const int current = LevelManager::Instance() != nullptr ? LevelManager::Instance()->StageUnlockLevel() : 1;
    // Read once before the loop: clearing the key at the first passed level doesn't keep later
    // buttons of this page from getting their hint.
    const bool handTip = Prefs::GetInt(HAND_TIP_KEY, 0) == 1;
    const int rows = static_cast<int>(stage.m_stageLevelFunnels.size());
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i) {
        StageSelectItemButton& button = *buttons[static_cast<std::size_t>(i)];
        if (i >= rows) {
            button.GetGameObject().SetActive(false);
            continue;
        }
        button.GetGameObject().SetActive(true);
        const int level = stage.GetLevelByIndex(i);
        int stars = 0;
        (void)stage.NeedShowStar(i, stars);
        StageItemState state = level > current ? StageItemState::Lock : StageItemState::Unlocked;
        // Selection is tested last and overrides Lock or Unlocked.
        if (level == selectedLevel) {
            state = StageItemState::Select;
            if (onSelectedItem) {
                onSelectedItem(button.GetGameObject());
            }
        }
        if (handTip) {
            if (level == current) {
                ShowHandTip(button);
            }
            // With level 12 reached, 12 gets the hand while 11 and below pulse.
            if (level <= current - 1) {
                button.PlayHint();
                Prefs::SetInt(HAND_TIP_KEY, 0);
            }
        }
        button.Init(state, level, stars, stage.m_stageLevelFunnels[static_cast<std::size_t>(i)],
                    [this, level] { ReLplaylevel(level); });
    }
}

void StageSelectGroup::ReLplaylevel(int level)
{
    if (OnSelectClick) {
        OnSelectClick(level);
    }
}
