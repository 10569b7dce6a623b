#pragma once
#include <functional>
#include <vector>

struct Items_Data;

// The order of a wardrobe tab's cells: the owned items, then the items earned by a video with the
// coin items set into the middle column (one per row, from the first middle cell after the owned
// items; the coin items left over follow one another), then the locked items. An item with both a
// video and a price is listed twice: among the video items and as a coin item.
class WardrobeGridOrder {
public:
    struct ItemState {
        std::function<bool(int id)> owned;
        std::function<bool(int id)> cached;  // set aside to be earned later
    };

    // What the player data says of each item.
    [[nodiscard]] static ItemState PlayerState();

    // `items` in table order; rows hidden from the interface are left out.
    [[nodiscard]] static std::vector<const Items_Data*> Order(const std::vector<const Items_Data*>& items, const ItemState& state);

    [[nodiscard]] static bool NeedsVideo(const Items_Data& item, const ItemState& state);
    [[nodiscard]] static bool IsForCoins(const Items_Data& item, const ItemState& state);
    // Not owned, no price, no video and not set aside: nothing the player can do gets it here.
    [[nodiscard]] static bool IsLocked(const Items_Data& item, const ItemState& state);
};
