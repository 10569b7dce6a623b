/*
 * Stores a material as a shader name plus separate maps of colours, textures and floats, checked
 * against a fixed table of the shaders' declared properties. Loading parses JSON, constructs the
 * material and then fills it through the same setters callers use. Getters look in the maps first;
 * the table only decides what counts as declared.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <optional>

namespace {

struct ShaderInfo {
    std::string_view name;
    // Shaders with fewer than three properties pad with "", which Declares must refuse as a name.
    std::array<std::string_view, 3> properties;   // empty entries unused
};

constexpr std::array<ShaderInfo, 5> Shaders{{
    {"Lit", {"_Color", "_MainTex", "_Mask"}},
    {"Unlit", {"_Color", "_MainTex", ""}},
    {"UI", {"_Color", "_MainTex", ""}},
    {"Mirror", {"_Color", "_Ref", ""}},
    {"Particle", {"_Color", "_MainTex", "_Additive"}},
}};

// The result points into the constant table, so it stays valid for the whole run; null means the
// name is unknown. Matching is exact, including case.
const ShaderInfo* FindShader(std::string_view name)
{
    const auto found = std::find_if(Shaders.begin(), Shaders.end(), [name](const ShaderInfo& s) { return s.name == name; });
    return found == Shaders.end() ? nullptr : &*found;
}

// "#rrggbb", "#rrggbbaa" or [r, g, b] / [r, g, b, a] in 0..1.
std::optional<Color> ReadColor(const nlohmann::json& value)
{
    if (value.is_string()) {
        return Color::FromHtml(value.get<std::string>());
    }
    // Components are taken as they are, without clamping, so values above 1 pass through.
    if (value.is_array() && (value.size() == 3 || value.size() == 4) &&
        std::all_of(value.begin(), value.end(), [](const nlohmann::json& v) { return v.is_number(); })) {
        return Color(value[0].get<float>(), value[1].get<float>(), value[2].get<float>(),
                     value.size() == 4 ? value[3].get<float>() : 1.f);
    }
    return std::nullopt;
}

// The object under `key`, or an empty one.
const nlohmann::json& Section(const nlohmann::json& json, const char* key)
{
    // Static because a reference to it is returned. A missing section and one of the wrong type
    // both come back empty, so the loader's loops simply do nothing.
    static const nlohmann::json empty = nlohmann::json::object();
    const auto found = json.find(key);
    return found != json.end() && found->is_object() ? *found : empty;
}

}  // namespace

std::shared_ptr<Material> Material::LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes)
{
    // The false argument turns exceptions off; a syntax error yields a discarded value, tested
    // next.
    const nlohmann::json json = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::Error("Material->LoadFromFile: malformed material " + file.string());
        return nullptr;
    }
    const std::string shader = json.value("shader", std::string("Lit"));
    // Two stem calls strip the double extension: "stone.mat.json" becomes "stone.mat", then
    // "stone".
    auto material = std::make_shared<Material>(shader, file.stem().stem().string());
    const auto warn = [&file](const std::string& what) { Log::Warning("Material->LoadFromFile: " + file.string() + ": " + what); };
    for (const auto& [name, value] : Section(json, "colors").items()) {
        // A bad entry is warned about and skipped, so the rest of the material still loads. A bad
        // "_Color" leaves the constructor's white in place.
        if (const auto color = ReadColor(value)) {
            material->SetColor(name, *color);
        } else {
            warn("colour " + name + " is not a colour");
        }
    }
    for (const auto& [name, value] : Section(json, "textures").items()) {
        if (!value.is_string()) {
            warn("texture " + name + " is not a path");
            continue;
        }
        if (auto texture = Resources::Load<Texture2D>(value.get<std::string>())) {
            material->SetTexture(name, std::move(texture));
        }
    }
    for (const auto& [name, value] : Section(json, "floats").items()) {
        if (value.is_number()) {
            material->SetFloat(name, value.get<float>());
        } else {
            warn("float " + name + " is not a number");
        }
    }
    return material;
}

Material::Material(std::string_view shader, std::string name) : m_shader(shader)
{
    SetName(std::move(name));
    // The name is set before this check because the warning prints it. The fallback keeps m_shader
    // a name found in the table, which Declares looks up.
    if (!IsKnownShader(shader)) {
        Log::Warning("Material->Material: unknown shader '" + std::string(shader) + "' for '" + GetName() + "', drawn as Lit");
        m_shader = "Lit";
    }
    // White leaves a tint neutral and lets GetColor() answer without a warning on a fresh
    // material.
    m_colors["_Color"] = Color(1.f, 1.f, 1.f, 1.f);
}

bool Material::IsKnownShader(std::string_view shader) { return FindShader(shader) != nullptr; }

bool Material::Declares(std::string_view name) const
{
    const ShaderInfo* info = FindShader(m_shader);
    return info != nullptr && !name.empty() &&
           std::find(info->properties.begin(), info->properties.end(), name) != info->properties.end();
}

// True does not mean a value is stored: a new "Particle" material has "_Additive" by declaration,
// yet GetFloat on it still warns and returns 0.
bool Material::HasProperty(std::string_view name) const
{
    return Declares(name) || m_colors.contains(name) || m_textures.contains(name) || m_floats.contains(name);
}

Color Material::GetColor(std::string_view name) const
{
    // The maps use a transparent comparator, so a string_view is looked up without building a
    // string.
    const auto found = m_colors.find(name);
    if (found != m_colors.end()) {
        return found->second;
    }
    Log::Warning("Material->GetColor: '" + GetName() + "' has no colour " + std::string(name));
    return Color();
}

void Material::SetColor(std::string_view name, const Color& color) { m_colors.insert_or_assign(std::string(name), color); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const
{
    const auto found = m_textures.find(name);
    if (found != m_textures.end()) {
        return found->second;
    }
    // A declared but unset slot is a normal state and returns null quietly; only names the shader
    // does not know are warned about.
    if (!Declares(name)) {
        Log::Warning("Material->GetTexture: '" + GetName() + "' has no texture " + std::string(name));
    }
    return nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    // A null texture is stored too, so the name then counts as present in HasProperty.
    m_textures.insert_or_assign(std::string(name), std::move(texture));
}

float Material::GetFloat(std::string_view name) const
{
    const auto found = m_floats.find(name);
    if (found != m_floats.end()) {
        return found->second;
    }
    Log::Warning("Material->GetFloat: '" + GetName() + "' has no float " + std::string(name));
    return 0.f;
}

bool Material::IsAdditive() const
{
    // Searches the map directly, since GetFloat would warn for each particle material that leaves
    // the flag unset. The flag is a float, so 0.5 is the cut: 0.4 blends, 0.5 adds.
    const auto found = m_floats.find("_Additive");
    return m_shader == "Particle" && found != m_floats.end() && found->second >= 0.5f;
}

void Material::SetFloat(std::string_view name, float value) { m_floats.insert_or_assign(std::string(name), value); }

std::shared_ptr<Material> Material::Instantiate() const
{
    // The copy gets its own maps, so changing a colour or swapping a texture slot on it leaves
    // this material alone. Cloning a clone appends the suffix again.
    auto copy = std::make_shared<Material>(*this);
    copy->SetName(GetName() + "(Clone)");
    return copy;
}
