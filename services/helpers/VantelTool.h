#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Camera;
class Image;
class Material;
class Sprite;
class Texture2D;

// The game's grab bag of colours, random picks, screen and world positions, time stamps, rank
// suffixes and sprites.
class VantelTool {
public:
    // A sprite over the whole texture, pivot at its centre; none for no texture.
    [[nodiscard]] static std::shared_ptr<Sprite> TextureToSprite(const std::shared_ptr<Texture2D>& texture);
    // The image file decoded into a sprite; none when it does not exist or is no image. (Textures
    // always keep their pixels here, so there is nothing to make unreadable.)
    [[nodiscard]] static std::shared_ptr<Sprite> GetSprite(const std::filesystem::path& path, bool makeNoLongerReadable = false);
    // The file becomes the image's sprite, its rectangle fitted inside the box keeping the
    // picture's proportions; false for no image or no file.
    static bool SetImageSprite(Image* image, const std::filesystem::path& path, Vector2 boxSize);

    // Index i with probability weight i / total; 0 for no weights or a zero total.
    [[nodiscard]] static int RandomByWeight(const std::vector<int>& weightList);
    [[nodiscard]] static bool RandomBool();

    // Red, green and blue each within 0.004 (alpha ignored).
    [[nodiscard]] static bool ColorEqual(const Color& a, const Color& b);
    [[nodiscard]] static Color Color255To1(const Color& color);
    [[nodiscard]] static Color Color1To255(const Color& color);  // rounded, halves to even
    // White for "" or text that is no HTML colour; else "#" + text parsed.
    [[nodiscard]] static Color StringToColor(std::string_view text);
    [[nodiscard]] static std::string ColorToString(const Color& color);

    // Every material of the object's mesh renderer: the named colour's alpha, or the colour.
    static void SetOpacity(GameObject* object, std::string_view colorName, float opacity);
    static void SetColor(GameObject* object, const Color& color);
    static void SetImageOpacity(GameObject* object, float opacity);
    static void SetImageOpacity(Image* image, float opacity);
    // The alpha, with 0 or less shown as 0.004; an error line for no image.
    static void SetImageAlpha(Image* image, float alpha);
    static void SetMaterialAlpha(Material* material, float alpha);  // clamped to 0..1

    // Through the main camera; zero (logged) without one.
    [[nodiscard]] static Vector3 GetSceneToScreenPos(const Vector3& world);
    [[nodiscard]] static Vector3 GetScreenToUIWorldPos(const Vector3& screen);
    [[nodiscard]] static Vector3 GetSceneToUIWorldPos(const Vector3& world);  // z set to 0
    // Width and height of the world the camera (the main one) sees at the depth of (0, 0, z).
    [[nodiscard]] static Vector2 GetSceneSize(float z);
    [[nodiscard]] static Vector2 GetSceneSize(const Camera* camera, float z);

    [[nodiscard]] static std::string Vector3ToString(const Vector3& vector);
    // Seconds of the named clip ("" = the default clip) of the object's Animation; 0 when none.
    [[nodiscard]] static float GetAnimLength(const GameObject* object, std::string_view name);

    // Time stamps in whole seconds since 1970-01-01 00:00; dates in local time.
    [[nodiscard]] static std::int64_t GetTime();
    [[nodiscard]] static std::int64_t ConvertDateTime(const std::tm& localDate);
    [[nodiscard]] static std::string RecordCurTime();
    [[nodiscard]] static std::tm StringConverToDateTime(std::string_view seconds);
    [[nodiscard]] static std::string DateToStirng(const std::tm& date);

    // "1st", "2nd", "3rd", "4th"; 11 to 20 take "th".
    [[nodiscard]] static std::string RankSuffix(int n);
    static void RemoveAllChildren(GameObject* object);
    // The first object named `name` among the object and all its descendants.
    [[nodiscard]] static GameObject* GetGameobjectInChildren(GameObject* object, std::string_view name);

    // Every particle system on the object and below it, inactive ones included; nothing for none.
    static void PlayParticle(GameObject* object);
    static void StopParticle(GameObject* object);

    static void DestroyObject(Object* object);
    template <class T>
    static void Destroy(Handle<T>& reference)
    {
        if (T* object = reference.Get()) {
            Object::Destroy(*object);
        }
        reference.Reset();
    }
    static void DestroyGameObject(Handle<GameObject>& reference) { Destroy(reference); }
    template <class T>
    static void DestroyGameObject(Handle<T>& componentReference)
    {
        if (T* component = componentReference.Get()) {
            Object::Destroy(component->GetGameObject());
        }
        componentReference.Reset();
    }

    // The member of that exact name (NAMED_ENUM enums).
    template <class E>
    [[nodiscard]] static std::optional<E> GetEnmu(std::string_view text)
    {
        E value{};
        return TryParse(text, value) ? std::optional<E>(value) : std::nullopt;
    }
    template <class E>
    [[nodiscard]] static std::optional<E> TrunEnum(std::string_view text)
    {
        return GetEnmu<E>(text);
    }
    [[nodiscard]] static bool GetKeyDown(int /*code*/) { return false; }
    [[nodiscard]] static bool JSContainsKey(const nlohmann::ordered_json* value, std::string_view key);
    [[nodiscard]] static bool IsLowDevice();
};
