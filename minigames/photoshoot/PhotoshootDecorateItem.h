#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"

#include <memory>

class Button;
class GameObject;
class Image;

// A cell of a dress list: the item's icon and its selection mark. A tap tries the item on; no
// video is asked for, locked items included (the level's reward popup offers to keep them).
class PhotoshootDecorateItem : public Component {
public:
    void Init(const std::shared_ptr<MiniGame_Photoshoot::DressInfo>& info);
    void SetSelectActiveEnable(bool on);
    // The tap: the entry is tried on and this cell marked.
    void OnRewardAdsSuccess();

    [[nodiscard]] const std::shared_ptr<MiniGame_Photoshoot::DressInfo>& DressInfo() const { return m_DressInfo; }

    Handle<Button> m_ClickButton;
    Handle<Image> m_Content;
    Handle<GameObject> m_select_image;

private:
    std::shared_ptr<MiniGame_Photoshoot::DressInfo> m_DressInfo;
};
