#include "dancer/BodyMaskTool.h"

#include "dancer/bodymask.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/OutfitWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
// A 2 x 2 texture of these pixels, row 0 at the bottom.
std::shared_ptr<Texture2D> Pixels(const std::string& name, const std::vector<Color32>& pixels, int size = 2)
{
    auto texture = std::make_shared<Texture2D>(size, size);
    texture->SetName(name);
    texture->SetPixels32(pixels);
    return texture;
}

constexpr Color32 White{255, 255, 255, 255};
constexpr Color32 Clear{255, 255, 255, 0};
constexpr Color32 Half{128, 128, 128, 128};

// A body mesh with the base mask and three part masks: the top hides the first pixel, the legs the
// second, the shoulders the third, each everywhere else neutral.
struct Body {
    GameObject& object = GameObject::Create("body");
    SkinnedMeshRenderer& mesh = object.AddComponent<SkinnedMeshRenderer>();
    BodyMaskTool& tool = object.AddComponent<BodyMaskTool>();

    Body()
    {
        mesh.SetSharedMaterial(std::make_shared<Material>("Lit", "skin"));
        tool.m_FaceUpdatedTexture = Pixels("base", {White, White, Half, White});
        tool.Bodymask = {
            mask{Pixels("top_01", {Clear, White, White, White}), false},
            mask{Pixels("bottom_02", {White, Clear, White, White}), false},
            mask{Pixels("shoulder_01", {White, White, Clear, White}), false},
            mask{Pixels("cape", {Clear, Clear, Clear, Clear}), true},  // no flag of that name
        };
    }

    [[nodiscard]] std::vector<bool> Turned() const
    {
        std::vector<bool> turned;
        for (const mask& part : tool.Bodymask) {
            turned.push_back(part.turn);
        }
        return turned;
    }
};
}  // namespace

// The mask is the base times the parts the first matching row turns on; a name no row matches
// leaves it as it was; the result is the body material's "_Mask".
TEST(BodyMaskTool, MasksThePartsOfTheFirstMatchingRow)
{
    OutfitWorld world;
    Body body;
    struct Case {
        const char* name;
        std::vector<bool> turned;
        std::vector<Color32> pixels;
    };
    const std::vector<Case> cases{
        {"items/cloth_plain", {true, false, false, false}, {Clear, White, Half, White}},
        // Both rows occur in this path; the earlier one, legs only, wins.
        {"items/cloth_long", {false, true, false, false}, {White, Clear, Half, White}},
        {"items/hair_a", {false, true, false, false}, {White, Clear, Half, White}},
    };
    for (const Case& c : cases) {
        body.tool.HandleBodyMask(c.name);
        EXPECT_EQ(body.Turned(), c.turned) << c.name;
        ASSERT_NE(body.tool.mask01, nullptr) << c.name;
        EXPECT_EQ(body.tool.mask01->GetPixels32(), c.pixels) << c.name;
        EXPECT_EQ(body.tool.maskPixels, c.pixels) << c.name;
        EXPECT_EQ(body.mesh.GetMaterial()->GetTexture("_Mask"), body.tool.mask01) << c.name;
    }
}

// Channels multiply as fractions of 255; a part mask of another size is left out with a log line.
TEST(BodyMaskTool, MultipliesChannelsAndSkipsMasksOfAnotherSize)
{
    OutfitWorld world;
    const auto base = Pixels("base", {Color32{200, 100, 255, 255}, White, White, White});
    const std::vector<mask> parts{
        mask{Pixels("top_01", {Half, White, White, White}), true},
        mask{Pixels("top_02", std::vector<Color32>(16, Clear), 4), true},
    };
    const std::vector<Color32> pixels = BodyMaskTool::MaskPixels(*base, parts, "body");
    EXPECT_EQ(pixels[0], (Color32{100, 50, 128, 128}));
    EXPECT_EQ(pixels[1], White);
    EXPECT_TRUE(world.Log().Contains("BodyMaskTool->MaskPixels: body: the part mask top_02 is not of the base mask's size")) << world.Log().Dump();
}

// The mask texture is made once and re-used by every outfit, and released with the tool.
TEST(BodyMaskTool, KeepsOneMaskTextureAndReleasesItWhenDestroyed)
{
    OutfitWorld world;
    Body body;
    body.tool.HandleBodyMask("items/cloth_plain");
    const std::shared_ptr<Texture2D> made = body.tool.mask01;
    body.tool.HandleBodyMask("items/cloth_long");
    EXPECT_EQ(body.tool.mask01, made);
    Object::Destroy(body.object);
    world.Step();
    EXPECT_TRUE(made->IsDestroyed());
}

// The fixed mask is remade on every enable; the texture it replaces and the last one are released.
TEST(bodymask, ReleasesTheMaskItReplacesAndTheLastOne)
{
    OutfitWorld world;
    GameObject& object = GameObject::Create("body");
    object.SetActive(false);
    auto& mesh = object.AddComponent<SkinnedMeshRenderer>();
    mesh.SetSharedMaterial(std::make_shared<Material>("Lit", "skin"));
    auto& fixed = object.AddComponent<bodymask>();
    fixed.m_FaceUpdatedTexture = Pixels("base", {White, White, Half, White});
    fixed.Bodymask = {mask{Pixels("top_01", {Clear, White, White, White}), true}, mask{Pixels("top_02", {White, Clear, White, White}), false}};

    object.SetActive(true);
    const std::shared_ptr<Texture2D> first = fixed.mask01;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetPixels32(), (std::vector<Color32>{Clear, White, Half, White}));
    EXPECT_EQ(mesh.GetMaterial()->GetTexture("_Mask"), first);

    object.SetActive(false);
    object.SetActive(true);
    const std::shared_ptr<Texture2D> second = fixed.mask01;
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->IsDestroyed());
    EXPECT_EQ(mesh.GetMaterial()->GetTexture("_Mask"), second);

    Object::Destroy(object);
    world.Step();
    EXPECT_TRUE(second->IsDestroyed());
}
