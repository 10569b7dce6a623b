#pragma once
#include "engine/core/Random.h"
#include "engine/math/MathTypes.h"

#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

class GameObject;
class Graphic;
class Transform;

// Further small helpers of the game.
class ToolUnit {
public:
    // Detaches every child first, then destroys each child's object.
    static void RemoveAllChildrenImmediate(Transform* transform);
    static void DestroyGameObject(GameObject* object);
    // Whether the first touch is over an interface object.
    [[nodiscard]] static bool IsUITouched();
    // Where the first touch is on the screen; zero without a touch.
    [[nodiscard]] static Vector2 TouchPosition();
    // The date and time read exactly as the format lays it out ("yyyy-MM-dd HH:mm:ss": yyyy, yy,
    // MM, M, dd, d, HH, H, hh, h, mm, m, ss, s, f.. for fractions, tt for AM/PM, quoted or
    // backslash-escaped literals, any other character as itself); none, logged, when the text does
    // not match or names no real date.
    [[nodiscard]] static std::optional<std::tm> DecodeTime(std::string_view text, std::string_view format);
    static void SetGraphicAlpha(Graphic* graphic, float alpha);
    // A new list in an unbiased random order (the engine's generator).
    template <class T>
    [[nodiscard]] static std::vector<T> RandomSort(const std::vector<T>& list)
    {
        std::vector<T> shuffled = list;
        Random::Shuffle(shuffled);
        return shuffled;
    }
};
