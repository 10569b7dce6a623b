/*
 * Checks the album manager through what it leaves behind: the rows it hands to the screen, its
 * records, a stored flag and the PNG files in the album folder. Each test starts its own TestWorld
 * and reaches the manager through GetInstance. A successful save produces a file, a record and a
 * raised flag together, and the failure cases block the file to show that the other two then stay
 * as they were.
 */
#include "TestWorld.h"
#include "engine/core/Directory.h"
#include "engine/core/File.h"
#include "engine/core/Paths.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Texture2D.h"
#include "services/helpers/TextureAssetUtils.h"
#include "meta/AlbumManager.h"
#include "services/player/PlayerDataMgr.h"

#include <gtest/gtest.h>

// Below nine photos the grid stays at three rows of three. From nine on it has photos / 3 + 1
// rows: 9, 10 and 11 give 4, and 12 gives 5. A count that fills its rows exactly still gets one
// whole locked row after it.
TEST(AlbumManager, TheGridPadsThePhotosWithLockedSlotsToNineOrToAFullRowAfterIt)
{
    struct Case {
        int photos, rows;
    };
    TestWorld world;
    // Kept across the cases, so each one adds just the difference: 0, then 8, then one at a time.
    // The photo counts in the list therefore have to rise.
    int saved = 0;
    for (const Case& c : {Case{0, 3}, Case{8, 3}, Case{9, 4}, Case{10, 4}, Case{11, 4}, Case{12, 5}}) {
        for (; saved < c.photos; ++saved) {
            PlayerDataMgr::Instance()->AddNewAlbumData({std::to_string(saved + 1), true, PosterType::Giselle});
        }
        const std::vector<AlubmDataGroup> rows = AlbumManager::GetInstance()->GetAlubmDataGroup();
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows) << c.photos;
        int photos = 0;
        int locked = 0;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].ID, static_cast<int>(r)) << c.photos;
            ASSERT_EQ(rows[r].Alubm.size(), 3u) << c.photos;
            EXPECT_FALSE(rows[r].CallBack) << c.photos;
            for (const auto& slot : rows[r].Alubm) {
                ASSERT_TRUE(slot) << c.photos << ": rows are full";
                photos += slot->m_Data.m_Unlock ? 1 : 0;
                locked += slot->m_Data.m_Unlock ? 0 : 1;
            }
        }
        EXPECT_EQ(photos, c.photos);
        // The padding is whatever the photos leave of the slots: 10 photos in 4 rows leave 12 - 10
        // = 2, and 9 leave a full row of 3.
        EXPECT_EQ(locked, c.rows * 3 - c.photos) << c.photos;
        // With no photos at all the first slot is a locked one, hence the comparison instead of a
        // plain true.
        EXPECT_EQ(rows.front().Alubm.front()->m_Data.m_Unlock, c.photos > 0) << "photos come first";
    }
}

TEST(AlbumManager, TheNewPhotoFlagIsStoredAsOneOrZero)
{
    TestWorld world;
    AlbumManager& album = *AlbumManager::GetInstance();
    // Without an argument the method reads the flag, with one it stores it. Nothing has been
    // stored yet, and that reads as false.
    EXPECT_FALSE(album.UnlockNewPhoto());
    album.UnlockNewPhoto(true);
    EXPECT_EQ(Prefs::GetInt(AlbumManager::NEW_ALBUM), 1);
    EXPECT_TRUE(album.UnlockNewPhoto());
    album.UnlockNewPhoto(false);
    EXPECT_EQ(Prefs::GetInt(AlbumManager::NEW_ALBUM), 0);
}

namespace {

// Built on each call rather than stored, so it follows the data folder in force at that moment.
std::filesystem::path AlbumFolder() { return Paths::PersistentData() / TextureAssetUtils::Album; }

// One flat colour, so a single pixel is enough to tell which photo a file holds.
Texture2D Photo(const Color& color)
{
    Texture2D photo(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            photo.SetPixel(x, y, color);
        }
    }
    return photo;
}

}  // namespace

TEST(AlbumManager, SavingAPhotoWritesItsPngAppendsTheRecordAndFlagsTheAlbum)
{
    TestWorldOptions options;
    // The records must come back after the relaunch below, so the preferences have to be kept in
    // files for this test.
    options.filePrefs = true;
    TestWorld world(options);
    AlbumManager& album = *AlbumManager::GetInstance();
    ASSERT_TRUE(album.SavePhoto(Photo({1.f, 0.f, 0.f, 1.f}), "1", PosterType::SwanLake));
    ASSERT_TRUE(album.SavePhoto(Photo({0.f, 0.f, 1.f, 1.f}), "2", PosterType::Cinderella));

    const std::vector<AlbumSaveData>& records = album.RecordAlubmData();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].m_TextureName, "2");
    EXPECT_TRUE(records[1].m_Unlock);
    EXPECT_EQ(records[1].m_PosterType, PosterType::Cinderella);
    EXPECT_TRUE(album.UnlockNewPhoto());
    EXPECT_EQ(Directory::Files(AlbumFolder()).size(), 2u) << "no temporary file is left behind";
    const auto bytes = File::ReadAllBytes(AlbumFolder() / "2.png");
    ASSERT_TRUE(bytes);
    // The starting size does not matter: LoadImage brings the 4 by 4 size of the saved photo, and
    // pixel (2, 2) exists from then on.
    Texture2D decoded(1, 1);
    ASSERT_TRUE(decoded.LoadImage(*bytes));
    EXPECT_EQ(decoded.GetPixel(2, 2), Color(0.f, 0.f, 1.f, 1.f));

    world.Step();  // the frame's end stores the preferences
    world.Relaunch();
    // Asked for again because album refers to the manager from before the relaunch.
    ASSERT_EQ(AlbumManager::GetInstance()->RecordAlubmData().size(), 2u) << "the records are saved";
    EXPECT_EQ(AlbumManager::GetInstance()->RecordAlubmData()[0].m_PosterType, PosterType::SwanLake);
}

// A full disk or a folder the game may not write: the photo is lost, the album stays as it was.
TEST(AlbumManager, APhotoThatCannotBeWrittenAddsNoRecordAndLeavesTheOldFileWhole)
{
    TestWorld world;
    AlbumManager& album = *AlbumManager::GetInstance();
    ASSERT_TRUE(album.SavePhoto(Photo({1.f, 0.f, 0.f, 1.f}), "1", PosterType::Giselle));
    // The first save raised the flag. Lowering it makes it visible if the failing save were to
    // raise it again.
    album.UnlockNewPhoto(false);
    const auto before = File::ReadAllBytes(AlbumFolder() / "1.png");
    ASSERT_TRUE(before);
    // The temporary file cannot be made: a folder sits at its name.
    ASSERT_TRUE(Directory::Create(AlbumFolder() / "1.png.tmp"));
    // Leaves the log empty, so the message found below must come from the failing save.
    world.Log().Clear();

    // Uses the name of the existing photo with another colour and poster type, so an overwritten
    // file or an extra record would show.
    EXPECT_FALSE(album.SavePhoto(Photo({0.f, 1.f, 0.f, 1.f}), "1", PosterType::SwanLake));
    EXPECT_TRUE(world.Log().Contains("AlbumManager->SavePhoto"));
    EXPECT_EQ(album.RecordAlubmData().size(), 1u);
    EXPECT_FALSE(album.UnlockNewPhoto());
    EXPECT_EQ(File::ReadAllBytes(AlbumFolder() / "1.png"), before) << "the photo there is never half-overwritten";
}

TEST(AlbumManager, AnAlbumFolderThatIsAFileRefusesThePhotoWithoutARecord)
{
    TestWorld world;
    // The parent folder has to exist first, or the text file that blocks the album folder could
    // not be written.
    ASSERT_TRUE(Directory::Create(Paths::PersistentData()));
    ASSERT_TRUE(File::WriteAllText(AlbumFolder(), "in the way"));
    EXPECT_FALSE(AlbumManager::GetInstance()->SavePhoto(Photo({1.f, 1.f, 1.f, 1.f}), "1", PosterType::Giselle));
    EXPECT_TRUE(AlbumManager::GetInstance()->RecordAlubmData().empty());
}

TEST(AlbumManager, ClearingThePhotosDeletesTheAlbumFolder)
{
    TestWorld world;
    ASSERT_TRUE(AlbumManager::GetInstance()->SavePhoto(Photo({1.f, 1.f, 1.f, 1.f}), "1", PosterType::Giselle));
    ASSERT_TRUE(Directory::Exists(AlbumFolder()));
    // The folder itself goes, not just the PNG inside it; the check before this call proves that
    // it was there.
    AlbumManager::GetInstance()->CleallAllPhoto();
    EXPECT_FALSE(Directory::Exists(AlbumFolder()));
}
