// Textures, sprites and materials loaded from the resources folder, and material properties.
#include "TestWorld.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

TEST(RenderAssets, TextureLoadsWithTheFilesTopRowAtTheTop)
{
    TestWorld world;
    const auto texture = Resources::Load<Texture2D>("RenderTests/marker");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->GetName(), "marker");
    ASSERT_EQ(texture->GetWidth(), 2);
    // Pixels are stored row by row from the bottom. With a width of 2, index 0 starts the bottom
    // row and index 2 the top one, so a loader that did not flip the file's rows would swap these
    // two colours.
    EXPECT_EQ(texture->GetPixels32()[2], (Color32{255, 0, 0, 255})) << "top left";
    EXPECT_EQ(texture->GetPixels32()[0], (Color32{0, 255, 0, 255})) << "bottom left";
    // Compares pointers, so a second load has to return the same object and not an equal one.
    EXPECT_EQ(Resources::Load<Texture2D>("RenderTests/marker"), texture) << "cached";
}

TEST(RenderAssets, SpriteCoversTheTextureUnlessItsSidecarSaysOtherwise)
{
    TestWorld world;
    const auto whole = Resources::Load<Sprite>("RenderTests/marker");
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->GetRect(), (Rect{0.f, 0.f, 2.f, 2.f}));
    // The pivot is in pixels, not fractions: the middle of a 2 x 2 rect is (1, 1).
    EXPECT_EQ(whole->GetPivot(), Vector2(1.f, 1.f));

    const auto icon = Resources::Load<Sprite>("RenderTests/icon");
    ASSERT_TRUE(icon);
    // The sidecar picks the right-hand column, one pixel wide and two high.
    EXPECT_EQ(icon->GetRect(), (Rect{1.f, 0.f, 1.f, 2.f}));
    EXPECT_EQ(icon->GetPivot(), Vector2(0.5f, 0.f));
    EXPECT_EQ(icon->GetBorder(), Vector4(0.f, 1.f, 0.f, 0.f));
    EXPECT_FLOAT_EQ(icon->GetPixelsPerUnit(), 50.f);
    // The rect divided by the 2 x 2 texture size: x 1 / 2, width 1 / 2, height 2 / 2.
    EXPECT_EQ(icon->GetUvRect(), (Rect{0.5f, 0.f, 0.5f, 1.f}));
}

TEST(RenderAssets, SpriteRectanglesOutsideTheTextureAreClamped)
{
    LogCapture log;
    auto texture = std::make_shared<Texture2D>(4, 4);
    const auto sprite = Sprite::Create(texture, Rect{2.f, -1.f, 5.f, 3.f}, Vector2(0.f));
    ASSERT_TRUE(sprite);
    // The corner is clamped first, then the size is cut to the room left from there. Width 5
    // becomes 4 - 2 = 2. Y moves from -1 to 0 and the height stays 3, where a plain intersection
    // would have given 2.
    EXPECT_EQ(sprite->GetRect(), (Rect{2.f, 0.f, 2.f, 3.f}));
    EXPECT_TRUE(log.Contains(ELogLevel::Warning, "Sprite->Create"));
    // Without a texture there is no sprite, so callers have to check the result.
    EXPECT_FALSE(Sprite::Create(nullptr));
}

TEST(RenderAssets, MaterialReadsShaderColoursTexturesAndFloats)
{
    TestWorld world;
    const auto material = Resources::Load<Material>("RenderTests/tinted");
    ASSERT_TRUE(material);
    EXPECT_EQ(material->GetShader(), "Unlit");
    EXPECT_EQ(material->GetName(), "tinted");
    // Channels come from bytes, hence 128 / 255 and not exactly 0.5.
    EXPECT_NEAR(material->GetColor().g, 128.f / 255.f, 1e-6f);
    EXPECT_NEAR(material->GetColor().a, 128.f / 255.f, 1e-6f);
    EXPECT_EQ(material->GetColor("_OutlineColor"), (Color{0.f, 0.5f, 1.f, 1.f}));
    EXPECT_EQ(material->GetMainTexture(), Resources::Load<Texture2D>("RenderTests/marker"));
    EXPECT_FLOAT_EQ(material->GetFloat("_Glossiness"), 0.25f);
    // Problems with single properties are logged and the material still loads, unlike the
    // malformed file in the next test, which yields null.
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Warning, "colour _Bad is not a colour"));
    EXPECT_TRUE(world.Log().Contains("RenderTests/missing"));
    EXPECT_FALSE(material->HasProperty("_Gone"));
}

TEST(RenderAssets, MalformedMaterialLoadsAsNothing)
{
    TestWorld world;
    EXPECT_FALSE(Resources::Load<Material>("RenderTests/broken"));
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "Material->LoadFromFile: malformed material"));
}

TEST(Material, PropertiesComeFromTheShaderOrFromBeingSet)
{
    LogCapture log;
    Material lit("Lit", "Skin");
    // The shader decides which properties exist before anything is set: Lit declares _Mask but not
    // _Ref.
    EXPECT_TRUE(lit.HasProperty("_Mask"));
    EXPECT_FALSE(lit.HasProperty("_Ref"));
    EXPECT_EQ(lit.GetColor(), Color::White);
    EXPECT_EQ(lit.GetTexture("_Mask"), nullptr);
    EXPECT_FALSE(log.Contains("Material->GetTexture")) << "a declared, unset texture is simply empty";
    // Reading an undeclared colour gives a default Color and a warning naming the material.
    // Setting it afterwards makes it a property of this material.
    EXPECT_EQ(lit.GetColor("_OutlineColor"), Color());
    EXPECT_TRUE(log.Contains(ELogLevel::Warning, "Material->GetColor: 'Skin' has no colour _OutlineColor"));
    lit.SetColor("_OutlineColor", Color::Red);
    EXPECT_TRUE(lit.HasProperty("_OutlineColor"));

    Material unknown("Sparkle", "Odd");
    // An unknown shader name falls back to Lit, so the material stays usable.
    EXPECT_EQ(unknown.GetShader(), "Lit");
    EXPECT_TRUE(log.Contains("Material->Material: unknown shader 'Sparkle'"));
}

TEST(Material, InstantiateCopiesUnderACloneNameSharingTextures)
{
    auto texture = std::make_shared<Texture2D>(1, 1);
    Material original("UI", "Panel");
    original.SetMainTexture(texture);
    original.SetColor(Color::Blue);
    const auto copy = original.Instantiate();
    EXPECT_EQ(copy->GetName(), "Panel(Clone)");
    // The texture is the same object in both materials, while colours are held per material, so
    // recolouring the copy leaves the original blue.
    EXPECT_EQ(copy->GetMainTexture(), texture);
    copy->SetColor(Color::Red);
    EXPECT_EQ(original.GetColor(), Color::Blue);
    EXPECT_TRUE(copy->IsTransparent());
}
