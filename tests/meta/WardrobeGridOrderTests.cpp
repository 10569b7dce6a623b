/*
 * Feeds small tables of made-up items to WardrobeGridOrder::Order and compares the names that come
 * back with an expected grid. A Tab turns short names into rows and two id sets, and its Order
 * method passes pointers to those rows, with lookups over the sets, to the function under test.
 */
#include "meta/WardrobeGridOrder.h"
#include "services/config/Items.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// A tab of items in table order, each named by its kind and number: "O1" owned, "V1" earned by a
// video, "C1" sold for coins (its price the number times 100 unless given), "B1" both, "L1" locked,
// "H1" hidden from the wardrobe, "S1" set aside to earn later.
struct Tab {
    std::vector<Items_Data> rows;
    std::set<int> owned;
    std::set<int> cached;

    explicit Tab(const std::vector<std::string>& names, const std::vector<int>& prices = {})
    {
        for (std::size_t i = 0; i < names.size(); ++i) {
            Items_Data row;
            row.id = static_cast<int>(i) + 1;
            row.item_name = names[i];
            const char kind = names[i][0];
            row.rv_claim = kind == 'V' || kind == 'B';
            // A price is matched to its name by position, and the list may be shorter than the
            // names. A missing or zero entry falls back to the number in the name, so "C2" costs
            // 200; such a name needs digits after its first letter, because std::stoi throws
            // without them.
            const int price = i < prices.size() && prices[i] > 0 ? prices[i] : std::stoi(names[i].substr(1)) * 100;
            row.currency_value = kind == 'C' || kind == 'B' ? price : 0;
            row.hide_in_ui = kind == 'H';
            if (kind == 'O') {
                owned.insert(row.id);
            }
            // An 'L' row gets no flag, price or set entry, and that absence is what makes it
            // locked.
            if (kind == 'S') {
                cached.insert(row.id);
            }
            rows.push_back(row);
        }
    }

    [[nodiscard]] std::vector<std::string> Order() const
    {
        std::vector<const Items_Data*> items;
        // The loop takes references because the pointers must aim into rows itself; a copied row
        // would be gone after its turn of the loop.
        for (const Items_Data& row : rows) {
            items.push_back(&row);
        }
        const WardrobeGridOrder::ItemState state{[this](int id) { return owned.contains(id); },
                                                 [this](int id) { return cached.contains(id); }};
        std::vector<std::string> names;
        for (const Items_Data* item : WardrobeGridOrder::Order(items, state)) {
            names.push_back(item->item_name);
        }
        return names;
    }
};

}  // namespace

TEST(WardrobeGridOrder, OwnedThenVideoWithCoinItemsInTheMiddleColumnThenLocked)
{
    struct Case {
        std::vector<std::string> table;
        std::vector<std::string> grid;
        const char* why;
    };
    // Read the grids in threes: the first is O1 C1 V1, then V2 C2 V3, then V4, with C1 at 100
    // ahead of C2 at 200 although the table lists C2 first.
    const std::vector<Case> cases = {
        {{"O1", "V1", "V2", "C2", "V3", "C1", "V4"}, {"O1", "C1", "V1", "V2", "C2", "V3", "V4"},
         "one owned: coin, then a row of video, coin, video (cheapest coin first)"},
        {{"O1", "O2", "O3", "O4", "V1", "V2", "V3", "C1"}, {"O1", "O2", "O3", "O4", "C1", "V1", "V2", "V3"},
         "four owned: the first coin item is the fifth cell, the middle of row two"},
        {{"O1", "O2", "V1", "V2", "C1"}, {"O1", "O2", "V1", "V2", "C1"}, "two owned: the coin item takes row two's middle"},
        {{"O1", "O2", "O3", "V1", "V2", "V3", "C1", "C2"}, {"O1", "O2", "O3", "V1", "C1", "V2", "V3", "C2"},
         "three owned: the coin item takes row two's middle, the next one row three's"},
        {{"O1", "C1", "C2", "C3"}, {"O1", "C1", "C2", "C3"}, "coin items left over when the video items run out follow in a run"},
        {{"L1", "O1", "V1", "L2", "C1"}, {"O1", "C1", "V1", "L1", "L2"}, "locked items last, in table order"},
        {{"O1", "H1", "V1", "H2"}, {"O1", "V1"}, "hidden items are never listed"},
        {{"O1", "S1", "V1"}, {"O1", "S1", "V1"}, "an item set aside is earned by a video"},
        {{"O1", "B1", "V1", "V2"}, {"O1", "B1", "B1", "V1", "V2"}, "an item of both kinds is listed among the videos and as a coin item"},
        {{"V1", "V2", "V3", "V4", "C1", "C2"}, {"V1", "C1", "V2", "V3", "C2", "V4"},
         "no owned item: the coin items still take the middle cells, from the first row"},
        {{"C1", "C2"}, {"C1", "C2"}, "coin items alone"},
        {{}, {}, "an empty tab"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tab(c.table).Order(), c.grid) << c.why;
    }
}

TEST(WardrobeGridOrder, CoinItemsOfEqualPriceKeepTheirTableOrder)
{
    // C5 and C3 both cost 300 and C4 costs 100, whatever their names say. C4 therefore fills the
    // middle of row one and C5 comes before C3 as in the table, giving the rows O1 C4 V1, V2 C5 V3
    // and V4 C3 V5.
    const Tab tab({"O1", "C5", "C3", "C4", "V1", "V2", "V3", "V4", "V5"}, {0, 300, 300, 100});
    EXPECT_EQ(tab.Order(), (std::vector<std::string>{"O1", "C4", "V1", "V2", "C5", "V3", "V4", "C3", "V5"}));
}
