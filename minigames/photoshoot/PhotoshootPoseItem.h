#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"

#include <memory>
#include <string>

class Button;
class GameObject;
class Image;

// A pose cell: its picture, enlarged and tinted while chosen, its selection mark and, on some
// cells, a hand that points at it until the player first taps such a cell.
class PhotoshootPoseItem : public Component {
public:
    static inline const std::string HandTipKey = "Pre_showHandTIP";
    static constexpr float SelectedScale = 1.1f;

    void Init(const std::shared_ptr<MiniGame_Photoshoot::PoseInfo>& info);
    void SetSelectActiveEnable(bool on);
    void ShowSelectImage(bool on);
    void ShowHandTip();
    void HideHandTip();

    Handle<Button> m_ClickButton;
    Handle<GameObject> m_select_image;
    Handle<Image> m_content_image;
    Color m_selectColor{1.f, 1.f, 1.f, 1.f};
    Color m_noSelectColor{0.78f, 0.74f, 0.82f, 1.f};
    Handle<GameObject> m_noTips;

private:
    void OnClick();

    std::shared_ptr<MiniGame_Photoshoot::PoseInfo> m_info;
};
