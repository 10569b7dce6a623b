/*
 * Sorts a wardrobe tab's items into owned, video, coin and locked groups and joins them into one
 * cell list for a grid three cells wide. Order asks the three predicates about each item that is
 * visible and not owned; between them they cover every such item, because IsLocked holds exactly
 * when the other two fail. The ItemState callbacks are the one source of ownership.
 */
#include "meta/WardrobeGridOrder.h"

#include "services/config/Items.h"
#include "services/player/PlayerDataMgr.h"

#include <algorithm>

WardrobeGridOrder::ItemState WardrobeGridOrder::PlayerState()
{
    PlayerDataMgr& player = *PlayerDataMgr::Instance();
    // Both callbacks hold a reference to the player data, so they read its current answers and
    // must not outlive it.
    return {[&player](int id) { return player.IsUnlocked(id); }, [&player](int id) { return player.IsCacheUnlockItem(id); }};
}

bool WardrobeGridOrder::NeedsVideo(const Items_Data& item, const ItemState& state)
{
    return !state.owned(item.id) && (item.rv_claim || state.cached(item.id));
}

bool WardrobeGridOrder::IsForCoins(const Items_Data& item, const ItemState& state)
{
    return !state.owned(item.id) && item.currency_value > 0;
}

bool WardrobeGridOrder::IsLocked(const Items_Data& item, const ItemState& state)
{
    return !state.owned(item.id) && !item.rv_claim && item.currency_value <= 0 && !state.cached(item.id);
}

std::vector<const Items_Data*> WardrobeGridOrder::Order(const std::vector<const Items_Data*>& items, const ItemState& state)
{
    std::vector<const Items_Data*> owned, video, coins, locked;
    for (const Items_Data* item : items) {
        if (item == nullptr || item->hide_in_ui) {
            continue;
        }
        if (state.owned(item->id)) {
            owned.push_back(item);
            continue;
        }
        if (NeedsVideo(*item, state)) {
            video.push_back(item);
        }
        if (IsForCoins(*item, state)) {
            coins.push_back(item);
        }
        if (IsLocked(*item, state)) {
            locked.push_back(item);
        }
    }
    std::stable_sort(coins.begin(), coins.end(),
                     [](const Items_Data* a, const Items_Data* b) { return a->currency_value < b->currency_value; });

    // The first middle cell after the owned items, counted from the start of the video items. With
    // no owned item the video items start a row, as after three owned items.
    static constexpr int Bases[] = {-1, 1, 0};
    const int ownedCount = static_cast<int>(owned.size());
    // One owned item gives -1, two give 1, three give 0; adding 3 before the second remainder
    // keeps the index at 2 when nothing is owned.
    const int base = Bases[((ownedCount - 1) % 3 + 3) % 3];
    for (std::size_t i = 0; i < coins.size(); ++i) {
        // Earlier coin items already count in the positions, hence the step of 3: with nothing
        // owned, four videos and three coin items, the targets are 1, 4 and 7, and the last is
        // appended at 6.
        const int position = base + 1 + 3 * static_cast<int>(i);
        if (position < static_cast<int>(video.size())) {
            video.insert(video.begin() + position, coins[i]);
        } else {
            video.push_back(coins[i]);
        }
    }

    std::vector<const Items_Data*> order = std::move(owned);
    order.insert(order.end(), video.begin(), video.end());
    order.insert(order.end(), locked.begin(), locked.end());
    return order;
}
