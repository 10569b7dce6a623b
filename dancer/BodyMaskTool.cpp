/*
 * Builds the body material's "_Mask" texture for the outfit being worn. HandleBodyMask finds the
 * outfit's configuration row, sets each part's switch from it, multiplies the chosen part masks
 * into a copy of the base mask and uploads the result. Each computation starts again from the base
 * mask, so parts hidden by an earlier outfit do not pile up. The run-time texture is made once,
 * reused for later outfits and destroyed with the component.
 */
#include "dancer/BodyMaskTool.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "services/config/BodyMask.h"
#include "services/config/GLDCfgMgr.h"

#include <string>

namespace {
// The row's flag of the part's name; false for a name that is no flag.
bool PartFlag(const BodyMask_Data& row, std::string_view part)
{
    const std::pair<std::string_view, bool> flags[] = {
        {"shoulder_01", row.shoulder_01}, {"top_01", row.top_01},       {"top_02", row.top_02},
        {"top_03", row.top_03},           {"top_04", row.top_04},       {"bottom_01", row.bottom_01},
        {"bottom_02", row.bottom_02},     {"bottom_03", row.bottom_03}, {"foot_01", row.foot_01},
    };
    for (const auto& [name, on] : flags) {
        if (name == part) {
            return on;
        }
    }
    return false;
}

// Adding 127 before dividing rounds to the nearest value: 200 times 100 gives 20127 / 255 = 78.
// White (255) leaves the other factor unchanged and 0 clears it. The product is computed as int,
// so it does not overflow a byte.
std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }
}  // namespace

void BodyMaskTool::Awake() { m_meshRender = Handle<SkinnedMeshRenderer>(GetGameObject().GetComponent<SkinnedMeshRenderer>()); }

void BodyMaskTool::OnDestroy()
{
    if (mask01) {
        mask01->Destroy();
    }
}

std::shared_ptr<const BodyMask> BodyMaskTool::GetBodyMaskConfig() { return GLDCfgMgr::Instance().GetConfigData<BodyMask>("BodyMaskConfig"); }

void BodyMaskTool::HandleBodyMask(std::string_view name)
{
    const std::shared_ptr<const BodyMask> config = GetBodyMaskConfig();
    if (config == nullptr) {
        return;  // the configuration manager has said why
    }
    const BodyMask_Data* row = nullptr;
    for (const BodyMask_Data& candidate : config->_datas) {
        // This is a substring match and the first hit wins, so row order matters: a row for
        // "dress_1" placed before one for "dress_10" also takes names containing "dress_10".
        if (name.find(candidate.dress_name) != std::string_view::npos) {
            row = &candidate;
            break;
        }
    }
    if (row == nullptr) {
        return;
    }
    for (mask& part : Bodymask) {
        // Every switch is written again, off as well as on, so nothing stays hidden from the
        // previous outfit.
        part.turn = part.Mask != nullptr && PartFlag(*row, part.Mask->GetName());
    }
    if (m_FaceUpdatedTexture == nullptr) {
        Log::Warning("BodyMaskTool->HandleBodyMask: " + GetGameObject().GetName() + " has no base mask");
        return;
    }
    maskPixels = MaskPixels(*m_FaceUpdatedTexture, Bodymask, GetGameObject().GetName());
    if (mask01 == nullptr) {
        // Sized from the base mask on the first call only; later calls write their pixels into
        // this same texture.
        mask01 = std::make_shared<Texture2D>(m_FaceUpdatedTexture->GetWidth(), m_FaceUpdatedTexture->GetHeight());
        mask01->SetName(GetGameObject().GetName() + "_mask");
    }
    // A tool on a figure that was never shown has not cached its mesh yet.
    ApplyMask(mask01, maskPixels, m_meshRender ? m_meshRender.Get() : GetGameObject().GetComponent<SkinnedMeshRenderer>());
}

std::vector<Color32> BodyMaskTool::MaskPixels(const Texture2D& base, const std::vector<mask>& parts, std::string_view owner)
{
    std::vector<Color32> pixels = base.GetPixels32();
    for (const mask& part : parts) {
        if (!part.turn || part.Mask == nullptr) {
            continue;
        }
        // Pixels are paired by index, so a mask of another size would land on the wrong places.
        if (part.Mask->GetWidth() != base.GetWidth() || part.Mask->GetHeight() != base.GetHeight()) {
            Log::Warning("BodyMaskTool->MaskPixels: " + std::string(owner) + ": the part mask " + part.Mask->GetName() +
                         " is not of the base mask's size; it is left out");
            continue;
        }
        const std::vector<Color32> partPixels = part.Mask->GetPixels32();
        for (std::size_t i = 0; i < pixels.size() && i < partPixels.size(); ++i) {
            pixels[i] = Color32{Multiply(pixels[i].r, partPixels[i].r), Multiply(pixels[i].g, partPixels[i].g),
                                Multiply(pixels[i].b, partPixels[i].b), Multiply(pixels[i].a, partPixels[i].a)};
        }
    }
    return pixels;
}

void BodyMaskTool::ApplyMask(const std::shared_ptr<Texture2D>& texture, const std::vector<Color32>& pixels, SkinnedMeshRenderer* mesh)
{
    texture->SetPixels32(pixels);
    texture->Apply();
    if (mesh == nullptr) {
        return;
    }
    if (const std::shared_ptr<Material> material = mesh->GetMaterial()) {
        material->SetTexture("_Mask", texture);
    }
}
