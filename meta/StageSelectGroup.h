#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

class GameObject;
class LevelFunnelStage;
class Transform;

// One page of the stage map: the level buttons of one stage of the level sequence, each in the
// look of its level (locked beyond the level reached, selected at the level in play), with the
// hand hint at the level reached while the hint is due.
class StageSelectGroup : public Component {
public:
    static inline const std::string HAND_TIP_TEMPLATE = "UI/PopItTips";
    static inline const std::string HAND_TIP_KEY = "StageMap_HandTip";

    // `onSelect` receives the level tapped; `onSelectedItem` the button of `selectedLevel` when this
    // page holds it.
    void Init(const LevelFunnelStage& stage, std::function<void(int)> onSelect, int selectedLevel,
              const std::function<void(GameObject&)>& onSelectedItem);
    void ReLplaylevel(int level);

    Handle<Transform> m_Parent;
    std::function<void(int)> OnSelectClick;
};
