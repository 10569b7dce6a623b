#pragma once
#include <string>

// The steps of the pointe-shoe level; each member's name is also the clip the step plays on the
// shoe, the hand, the camera rig and the elastic.
enum class eShoeAnim {
    def = 0,
    press = 1,
    transition1 = 2,
    break1 = 3,
    break2 = 4,
    transition2 = 5,
    cut = 6,
    transition3 = 7,
    transition4 = 8,
    stitch = 9,
    complete = 10,
    stitch_start = 11,
};

[[nodiscard]] std::string ToString(eShoeAnim anim);
