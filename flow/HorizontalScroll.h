#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <vector>

class Transform;
struct Items_Data;
struct Prefab;

namespace Game {
class MenuItem;
}

// A plain (not recycling) horizontal menu of item tiles. Its first child is the viewport, whose
// first child is the strip of tiles (scrollRoot); the viewport is sized so the strip sits centred
// and, when wider than the screen's design width, scrolls.
class HorizontalScroll : public Component {
public:
    static constexpr float ResetViewDelay = 0.2f;

    // One tile per item row, each locked behind a video when `needRvs` says so at its index (an
    // empty or shorter list locks nothing); `onSelect` gets the id of a chosen item.
    void Init(const std::vector<Items_Data>& itemDatas, std::function<void(int)> onSelect,
              const std::vector<bool>& needRvs = {});
    [[nodiscard]] int SelectedId() const { return selectedId; }
    void ResetView();

    Handle<Transform> scrollRoot;
    std::shared_ptr<const Prefab> showItemPref;
    int selectedId = -1;
    std::vector<Handle<Game::MenuItem>> items;
    std::function<void(int)> callback;

private:
    void OnSelectItem(int id);
};
