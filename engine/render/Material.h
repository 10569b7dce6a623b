#pragma once
#include "engine/render/Texture.h"
#include "engine/resources/Asset.h"
#include "engine/math/Color.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A shader name with named colours, textures and floats.
// Shaders: "Lit" (_Color, _MainTex, _Mask), "Unlit" and "UI" (_Color, _MainTex), "Particle"
// (_Color, _MainTex, _Additive: 1 adds light, 0 blends by alpha), "Mirror" (_Color, _Ref: a planar
// reflection read at each fragment's screen position). "UI" and "Particle" draw blended without
// depth writes; the others are opaque. A property exists when the shader declares
// it or when it has been set (authored materials may carry their own, like "_OutlineColor").
class Material : public Asset {
public:
    // A JSON file {"shader": "Lit", "colors": {"_Color": "#rrggbb[aa]" or [r, g, b, a]},
    // "textures": {"_MainTex": "<resources path>"}, "floats": {"_Glossiness": 0.5}}; every key
    // optional. Null and one error line for malformed JSON; a texture that does not load leaves its
    // slot empty (the loader says which).
    static constexpr std::array<std::string_view, 1> Extensions{".mat.json"};
    static std::shared_ptr<Material> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);

    // An unknown shader name is logged and drawn as "Lit".
    explicit Material(std::string_view shader = "Lit", std::string name = "Material");

    [[nodiscard]] const std::string& GetShader() const { return m_shader; }
    [[nodiscard]] static bool IsKnownShader(std::string_view shader);

    [[nodiscard]] bool HasProperty(std::string_view name) const;
    // Absent properties read as transparent black / none / 0, with a warning.
    [[nodiscard]] Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& color);
    [[nodiscard]] std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    [[nodiscard]] Color GetColor() const { return GetColor("_Color"); }
    void SetColor(const Color& color) { SetColor("_Color", color); }
    [[nodiscard]] std::shared_ptr<Texture> GetMainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

    // A copy named "<name>(Clone)", sharing the textures.
    [[nodiscard]] std::shared_ptr<Material> Instantiate() const;

    [[nodiscard]] bool IsTransparent() const { return m_shader == "UI" || m_shader == "Particle"; }
    // A "Particle" material whose "_Additive" is 1: what it draws adds to what is behind.
    [[nodiscard]] bool IsAdditive() const;

private:
    [[nodiscard]] bool Declares(std::string_view name) const;

    std::string m_shader;
    std::map<std::string, Color, std::less<>> m_colors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_textures;
    std::map<std::string, float, std::less<>> m_floats;
};
