/*
 * Covers the photo album kept as PNG files in the Album folder under the persistent data path:
 * saving, loading, deleting and refusing names. Saving and deleting finish within the call and
 * return success, while loading is a routine that needs a host component and world steps and hands
 * its texture to a callback.
 */
#include "TestWorld.h"
#include "engine/core/Directory.h"
#include "engine/core/File.h"
#include "engine/core/Paths.h"
#include "engine/render/Texture2D.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "services/helpers/TextureAssetUtils.h"

#include <gtest/gtest.h>

namespace {

// An empty component, needed only because routines are started on one.
class Host : public Component {};

class AlbumFixture : public ::testing::Test {
protected:
    TestWorld world;
    Host& host = GameObject::Create("Album").AddComponent<Host>();

    static Texture2D Photo()
    {
        // Four different pixels, so a flipped or transposed image would not compare equal.
        // Channels of only 0 and 1 survive the conversion to 8 bits exactly.
        Texture2D texture(2, 2);
        texture.SetPixel(0, 0, {1.f, 0.f, 0.f, 1.f});
        texture.SetPixel(1, 0, {0.f, 1.f, 0.f, 1.f});
        texture.SetPixel(0, 1, {0.f, 0.f, 1.f, 1.f});
        texture.SetPixel(1, 1, {1.f, 1.f, 1.f, 1.f});
        return texture;
    }
    std::shared_ptr<Texture2D> Load(const std::string& name, bool& called)
    {
        std::shared_ptr<Texture2D> loaded;
        // The callback writes through references to a local and to the caller's flag, so it has to
        // run during the steps below, before this function returns.
        host.StartRoutine(TextureAssetUtils::LoadTextrue(name, [&loaded, &called](std::shared_ptr<Texture2D> texture) {
            called = true;
            loaded = std::move(texture);
        }));
        world.Step(3);
        return loaded;
    }
};

}  // namespace

TEST_F(AlbumFixture, SavedPhotoLoadsBackWithTheSamePixels)
{
    ASSERT_TRUE(TextureAssetUtils::SavePhoto(Photo(), "3"));
    EXPECT_TRUE(File::Exists(Paths::PersistentData() / "Album" / "3.png"));
    EXPECT_EQ(TextureAssetUtils::GetTexturePath("3"), Paths::PersistentData() / "Album" / "3.png");
    bool called = false;
    const auto loaded = Load("3", called);
    ASSERT_TRUE(called);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetPixels32(), Photo().GetPixels32());
}

TEST_F(AlbumFixture, MissingPhotoLeavesTheCallbackUncalled)
{
    bool called = false;
    EXPECT_EQ(Load("9", called), nullptr);
    // The flag tells "not called" apart from "called with a null texture"; the returned pointer is
    // null in both cases.
    EXPECT_FALSE(called);
}

TEST_F(AlbumFixture, DeletePhotoRemovesOnlyTheNamedPhoto)
{
    ASSERT_TRUE(TextureAssetUtils::SavePhoto(Photo(), "1"));
    ASSERT_TRUE(TextureAssetUtils::SavePhoto(Photo(), "2"));
    EXPECT_TRUE(TextureAssetUtils::DeletePhoto("1"));
    EXPECT_FALSE(File::Exists(TextureAssetUtils::GetTexturePath("1")));
    EXPECT_TRUE(File::Exists(TextureAssetUtils::GetTexturePath("2"))) << "the other photos stay";
    EXPECT_TRUE(Directory::Exists(Paths::PersistentData() / "Album"));
}

TEST_F(AlbumFixture, NamesThatLeaveTheAlbumAreRefused)
{
    // Exactly where "../keep" plus ".png" would lead from the album folder, so a name that got
    // through would overwrite or delete this file.
    const auto outside = Paths::PersistentData() / "keep.png";
    ASSERT_TRUE(File::WriteAllText(outside, "not a photo"));
    // Staying inside the folder is not enough to be accepted: "a" holds no separator and is
    // refused as well.
    for (const std::string name : {"../keep", "", "1/2", "/tmp/x", "a"}) {
        EXPECT_FALSE(TextureAssetUtils::SavePhoto(Photo(), name)) << name;
        EXPECT_FALSE(TextureAssetUtils::DeletePhoto(name)) << name;
    }
    EXPECT_TRUE(File::Exists(outside));
    EXPECT_TRUE(TextureAssetUtils::GetAlbumFullPath("").empty());
    // An empty path is how a refusal is reported here, so callers have to test for it before using
    // the result.
    EXPECT_TRUE(TextureAssetUtils::GetAlbumFullPath("../prefs.json").empty());
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Error, "TextureAssetUtils->DeletePhoto: \"../keep\" is not a photo name"));
}
