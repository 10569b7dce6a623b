#pragma once
#include "engine/scene/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Animator;
class RenderTexture;
class Texture2D;

// Small conversions and texture helpers of the game.
class Util {
public:
    // Seconds of the first clip of the animator's controller named `clipName`; 0 when none.
    [[nodiscard]] static float animClipLength(const Animator* animator, std::string_view clipName);
    // "+12" reads 12: every "+" is dropped and the rest trimmed. 0, logged, when it is no number.
    [[nodiscard]] static int ParseToMinInt2(std::string_view text);
    [[nodiscard]] static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    // The text with its ASCII letters in upper case.
    [[nodiscard]] static std::string ToUpper(std::string text);
    // The first object whose parent is active; none.
    [[nodiscard]] static GameObject* GetActiveGameObject(const std::vector<GameObject*>& objects);
    // The first child that is active itself; none.
    [[nodiscard]] static GameObject* GetActiveGameObject(const Transform& transform);
    // The integer value; 0 when the text does not parse.
    [[nodiscard]] static int ConvertStringToInt32(std::string_view text);
    // A texture of the same size read from the render texture (made the active one first).
    [[nodiscard]] static std::shared_ptr<Texture2D> RenderTexture2Texture2D(const std::shared_ptr<RenderTexture>& source);
    // A render texture of half the size (no depth), made active, with the texture copied into it.
    [[nodiscard]] static std::shared_ptr<RenderTexture> Texture2D2RenderTexture(const std::shared_ptr<Texture2D>& source);
    // Every T on the parent and below it.
    template <class T>
    [[nodiscard]] static std::vector<T*> GetT(const GameObject& parent)
    {
        return parent.GetComponentsInChildren<T>(true);
    }
};
