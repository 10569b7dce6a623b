/*
 * Looks up an enum value's name by position, so Names must follow the enumerators' numbers; a
 * value past the table gives an empty string.
 */
#include "minigames/makeshoe/eShoeAnim.h"

#include <array>

std::string ToString(eShoeAnim anim)
{
    static constexpr std::array<const char*, 12> Names{"def",         "press",       "transition1", "break1", "break2",   "transition2",
                                                       "cut",         "transition3", "transition4", "stitch", "complete", "stitch_start"};
    const auto index = static_cast<std::size_t>(anim);
    return index < Names.size() ? Names[index] : std::string();
}
