/*
 * Checks how the album lays out its photos in rows of three and how it stores the flag for a new
 * photo. Photos are saved through PlayerDataMgr and read back as rows from AlbumManager, with
 * locked slots filling what the photos leave open.
 */
#include "TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "meta/AlbumManager.h"
#include "services/player/PlayerDataMgr.h"

#include <gtest/gtest.h>

TEST(AlbumManager, TheGridPadsThePhotosWithLockedSlotsToNineOrToAFullRowAfterIt)
{
    struct Case {
        int photos, rows;
    };
    TestWorld world;
    int saved = 0;
    // The counts must rise, because photos are only added and carry over to the next case. With 8
    // photos one locked slot completes three rows; with 9 a fourth row of locked slots follows;
    // with 12 a fifth.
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
        // For 10 photos there are 4 rows, so 12 slots and 2 locked ones.
        EXPECT_EQ(locked, c.rows * 3 - c.photos) << c.photos;
        EXPECT_EQ(rows.front().Alubm.front()->m_Data.m_Unlock, c.photos > 0) << "photos come first";
    }
}

TEST(AlbumManager, TheNewPhotoFlagIsStoredAsOneOrZero)
{
    TestWorld world;
    AlbumManager& album = *AlbumManager::GetInstance();
    // With nothing stored yet, the flag reads as false.
    EXPECT_FALSE(album.UnlockNewPhoto());
    album.UnlockNewPhoto(true);
    EXPECT_EQ(Prefs::GetInt(AlbumManager::NEW_ALBUM), 1);
    EXPECT_TRUE(album.UnlockNewPhoto());
    album.UnlockNewPhoto(false);
    EXPECT_EQ(Prefs::GetInt(AlbumManager::NEW_ALBUM), 0);
}
