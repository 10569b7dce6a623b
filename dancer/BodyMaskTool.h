#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class BodyMask;
class SkinnedMeshRenderer;
class Texture2D;

// The mask of one body part; the texture's name is the part's name ("top_01", ...).
struct mask {
    std::shared_ptr<Texture2D> Mask;
    bool turn = false;  // the part is hidden now
};

// On the dancer's body mesh: hides the skin that the worn outfit covers. The mask given to the
// body's material as "_Mask" is the base mask times the masks of the parts the outfit's row of
// "BodyMaskConfig" switches on; alpha 0 hides skin. Every part mask has the base mask's size.
class BodyMaskTool : public Component {
public:
    // The body parts, named as the flags of "BodyMaskConfig" and as their mask textures.
    static constexpr std::array<std::string_view, 9> PartNames{"shoulder_01", "top_01",    "top_02",    "top_03", "top_04",
                                                               "bottom_01",   "bottom_02", "bottom_03", "foot_01"};

    // Uses the first row whose dress_name occurs in `name` (an item's model path); without a
    // matching row the mask stays as it was.
    void HandleBodyMask(std::string_view name);

    [[nodiscard]] static std::shared_ptr<const BodyMask> GetBodyMaskConfig();

    // The base pixels times every part that is turned on, channel by channel; a part of another
    // size than the base is left out with a log line naming `owner`.
    [[nodiscard]] static std::vector<Color32> MaskPixels(const Texture2D& base, const std::vector<mask>& parts, std::string_view owner);
    // Writes and uploads the pixels and gives the texture to the mesh's material as "_Mask".
    static void ApplyMask(const std::shared_ptr<Texture2D>& texture, const std::vector<Color32>& pixels, SkinnedMeshRenderer* mesh);

    void Awake() override;
    void OnDestroy() override;

    // Scene content.
    std::vector<mask> Bodymask;
    std::shared_ptr<Texture2D> m_FaceUpdatedTexture;  // the base mask every computation starts from
    // Made at run time.
    std::shared_ptr<Texture2D> mask01;
    std::vector<Color32> maskPixels;
    Handle<SkinnedMeshRenderer> m_meshRender;
};
