#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

class BuildContext;
class GameObject;
class GameRvButton;
class Image;
struct Items_Data;

namespace Game {

// One item tile of a horizontal item menu: the item's icon, a sparkle unless the item shows its
// own effect, a selected mark and, for items that cost a video, a rewarded-video button. A click
// on the tile (while enabled) reports the item's id.
class MenuItem : public Component {
public:
    static constexpr float StartScale = 0.9f;
    static inline const std::string TEMPLATE_PATH = "UI/MenuItem";

    void Init(const Items_Data& itemData, bool needRv, std::function<void(int)> onSelect);
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    // Shows the selected mark only when `id` is this item's.
    void OnSelected(int id);

    Handle<GameObject> particles;
    Handle<Image> icon;
    Handle<GameObject> selectedFlag;
    Handle<GameRvButton> m_rvButton;
    std::function<void(int)> callback;
    int m_id = 0;

private:
    void OnClick();
};

// The tile template: a 200 x 200 button with its icon, sparkle, selected ring and video button.
GameObject& BuildMenuItem(BuildContext& context);

}  // namespace Game
