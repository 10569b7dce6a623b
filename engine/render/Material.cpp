#include "engine/render/Material.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <array>

namespace {

struct ShaderInfo {
    std::string_view name;
    std::array<std::string_view, 3> properties;   // empty entries unused
};

constexpr std::array<ShaderInfo, 3> Shaders{{
    {"Lit", {"_Color", "_MainTex", "_Mask"}},
    {"Unlit", {"_Color", "_MainTex", ""}},
    {"UI", {"_Color", "_MainTex", ""}},
}};

const ShaderInfo* FindShader(std::string_view name)
{
    const auto found = std::find_if(Shaders.begin(), Shaders.end(), [name](const ShaderInfo& s) { return s.name == name; });
    return found == Shaders.end() ? nullptr : &*found;
}

}  // namespace

Material::Material(std::string_view shader, std::string name) : m_shader(shader), m_name(std::move(name))
{
    if (!IsKnownShader(shader)) {
        Log::Warning("Material->Material: unknown shader '" + std::string(shader) + "' for '" + m_name + "', drawn as Lit");
        m_shader = "Lit";
    }
    m_colors["_Color"] = Color(1.f, 1.f, 1.f, 1.f);
}

bool Material::IsKnownShader(std::string_view shader) { return FindShader(shader) != nullptr; }

bool Material::Declares(std::string_view name) const
{
    const ShaderInfo* info = FindShader(m_shader);
    return info != nullptr && !name.empty() &&
           std::find(info->properties.begin(), info->properties.end(), name) != info->properties.end();
}

bool Material::HasProperty(std::string_view name) const
{
    return Declares(name) || m_colors.contains(name) || m_textures.contains(name) || m_floats.contains(name);
}

Color Material::GetColor(std::string_view name) const
{
    const auto found = m_colors.find(name);
    if (found != m_colors.end()) {
        return found->second;
    }
    Log::Warning("Material->GetColor: '" + m_name + "' has no colour " + std::string(name));
    return Color();
}

void Material::SetColor(std::string_view name, const Color& color) { m_colors.insert_or_assign(std::string(name), color); }

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const
{
    const auto found = m_textures.find(name);
    if (found != m_textures.end()) {
        return found->second;
    }
    if (!Declares(name)) {
        Log::Warning("Material->GetTexture: '" + m_name + "' has no texture " + std::string(name));
    }
    return nullptr;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture)
{
    m_textures.insert_or_assign(std::string(name), std::move(texture));
}

float Material::GetFloat(std::string_view name) const
{
    const auto found = m_floats.find(name);
    if (found != m_floats.end()) {
        return found->second;
    }
    Log::Warning("Material->GetFloat: '" + m_name + "' has no float " + std::string(name));
    return 0.f;
}

void Material::SetFloat(std::string_view name, float value) { m_floats.insert_or_assign(std::string(name), value); }

std::shared_ptr<Material> Material::Instantiate() const
{
    auto copy = std::make_shared<Material>(*this);
    copy->m_name = m_name + "(Clone)";
    return copy;
}
