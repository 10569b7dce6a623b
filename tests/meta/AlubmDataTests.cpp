/*
 * Follows one photo's loading at the level of the slot data, without any screen. A request answers
 * its callback at once, with null while the photo is not loaded, and again when the load finishes.
 * The tests record these answers and then let the load finish, stop it, drop the data or ask for a
 * photo that has no file, checking that no extra answer arrives.
 */
#include "TestWorld.h"
#include "engine/render/Texture2D.h"
#include "meta/AlbumManager.h"
#include "meta/AlubmData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

struct AlbumWithPhoto {
    // Declared before slot and so destroyed after it: the data goes away while its world still
    // exists.
    TestWorld world;
    std::shared_ptr<AlubmData> slot;

    AlbumWithPhoto()
    {
        Texture2D photo(8, 8);
        photo.SetPixel(3, 3, {0.f, 1.f, 0.f, 1.f});
        // EXPECT rather than ASSERT, since a fatal gtest assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(AlbumManager::GetInstance()->SavePhoto(photo, "1", PosterType::Giselle));
        slot = std::make_shared<AlubmData>(AlbumManager::GetInstance()->RecordAlubmData().front());
    }
};

// Every texture a callback was handed, in order (none for "not loaded yet").
struct Deliveries {
    std::vector<std::shared_ptr<Texture2D>> textures;
    AlubmData::TextureCallback Callback()
    {
        // Captures this, so the Deliveries object must stay in place for as long as a load may
        // still call back.
        return [this](const std::shared_ptr<Texture2D>& texture) { textures.push_back(texture); };
    }
};

}  // namespace

TEST(AlubmData, APhotoIsAskedForAtOnceAndDeliveredOnceLoadedToTheLatestAsker)
{
    AlbumWithPhoto album;
    Deliveries first;
    Deliveries second;
    album.slot->GetTexture(first.Callback());
    // Takes the place of the first callback but does not start another load. In the end first
    // holds one null, and second holds a null followed by the photo.
    album.slot->GetTexture(second.Callback());
    EXPECT_TRUE(album.slot->IsLoading()) << "one load for both requests";
    ASSERT_EQ(first.textures.size(), 1u);
    EXPECT_EQ(first.textures[0], nullptr) << "no photo yet";
    ASSERT_EQ(second.textures.size(), 1u);
    EXPECT_EQ(second.textures[0], nullptr);

    ASSERT_TRUE(album.world.StepUntil([&] { return !album.slot->IsLoading(); }, 10));
    EXPECT_EQ(first.textures.size(), 1u) << "the first asker was replaced";
    ASSERT_EQ(second.textures.size(), 2u);
    ASSERT_NE(second.textures[1], nullptr);
    EXPECT_EQ(second.textures[1]->GetPixel(3, 3), Color(0.f, 1.f, 0.f, 1.f));

    Deliveries later;
    album.slot->GetTexture(later.Callback());
    EXPECT_FALSE(album.slot->IsLoading()) << "a loaded photo is not loaded again";
    // A loaded photo is handed over within the call itself, so there is one answer and no null
    // before it.
    ASSERT_EQ(later.textures.size(), 1u);
    EXPECT_EQ(later.textures[0], second.textures[1]);
}

TEST(AlubmData, UnloadingStopsAPendingLoadAndDestroysALoadedPhoto)
{
    AlbumWithPhoto album;
    Deliveries asker;
    album.slot->GetTexture(asker.Callback());
    album.slot->UnloadTexture();
    EXPECT_FALSE(album.slot->IsLoading());
    album.world.Step(5);
    EXPECT_EQ(asker.textures.size(), 1u) << "the stopped load never delivers";
    EXPECT_EQ(album.slot->Texture(), nullptr);

    // Unloading does not use the slot up: the same data can be asked again and loads from the
    // start.
    album.slot->GetTexture(asker.Callback());
    ASSERT_TRUE(album.world.StepUntil([&] { return album.slot->Texture() != nullptr; }, 10));
    // This extra reference outlives the slot's own, so the texture can be asked whether unloading
    // destroyed it.
    const std::shared_ptr<Texture2D> loaded = album.slot->Texture();
    album.slot->UnloadTexture();
    EXPECT_TRUE(loaded->IsDestroyed());
    EXPECT_EQ(album.slot->Texture(), nullptr);
}

TEST(AlubmData, SlotDataGoneBeforeItsPhotoArrivesChangesNothing)
{
    AlbumWithPhoto album;
    Deliveries asker;
    album.slot->GetTexture(asker.Callback());
    // Drops the test's reference while the load is pending; the steps after it would bring a late
    // answer to light.
    album.slot.reset();
    album.world.Step(5);
    EXPECT_EQ(asker.textures.size(), 1u);
}

TEST(AlubmData, AMissingPhotoFileLeavesTheSlotWithoutAPhotoAndFreesItsQueue)
{
    AlbumWithPhoto album;
    // The fixture saved a photo named "1" and none named "7", so this record points at no file.
    auto missing = std::make_shared<AlubmData>(AlbumSaveData{"7", true, PosterType::SwanLake});
    Deliveries asker;
    missing->GetTexture(asker.Callback());
    // A failed load must end too: the loading state clears, but the callback gets no second
    // answer, so the asker is left with its first null.
    ASSERT_TRUE(album.world.StepUntil([&] { return !missing->IsLoading(); }, 10));
    EXPECT_EQ(asker.textures.size(), 1u);
    EXPECT_EQ(missing->Texture(), nullptr);
}
