#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "flow/GuideMoveCache.h"
#include "services/config/ConfigEnums.h"

#include <functional>
#include <vector>

class GameObject;
class Image;
class StorylineUI;
class Transform;

// The menu's tutorial layer: a mask over the screen, a pointing hand, objects lifted above the mask
// and put back where they were, and the storyline card that the level ends open.
class GuideUI : public Component {
public:
    void Awake() override;

    void ShowHandTips(const Vector3& position);
    void HideHandTips();
    void SetMaskActive(bool active);
    void SetMaskColor(const Color& color);

    // Lifts the object onto the layer, keeping its world placement; its first placement is kept.
    void MoveToGuideUI(Transform& trans);
    // Puts a lifted object back under its old parent, as it was; others stay as they are.
    void BackToOriginUI(Transform& trans);

    // Shows the card of `showType`; `closeUIEvent` runs once when the player closes it (at once
    // when there is no card to show).
    void ShowStoryUI(StoryLineType showType, std::function<void()> closeUIEvent);

    Handle<Image> m_mask;
    Handle<GameObject> m_handTips;
    Handle<StorylineUI> m_storyUIs;

private:
    std::vector<GuideMoveCache> m_guideMoveCacheList;
};
