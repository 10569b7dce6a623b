/*
 * Drives the album screen from the menu button down to the pixels of single photos. Photos are
 * saved as real PNG files and then load over some frames, so the tests step the world until a slot
 * holds its texture before they judge it. The helpers look rows and slots up anew on each call,
 * because the list makes and destroys its row objects as the album opens and closes. Other tests
 * close the album, reuse a slot or destroy it while a load is still pending, and one measures what
 * is really drawn.
 */
#include "TestWorld.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "flow/MainMenuWorld.h"
#include "meta/AlbumBarGroup.h"
#include "meta/AlbumBarItem.h"
#include "meta/AlbumManager.h"
#include "meta/AlbumUI.h"
#include "meta/AlbumUITemplate.h"
#include "services/scrolllist/ScrollListAdapter.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Also the expected colours of the tests: the photo at index i of a SavePhotos call gets entry i %
// 3.
constexpr Color Backdrops[] = {{0.95f, 0.75f, 0.3f, 1.f}, {0.3f, 0.7f, 0.95f, 1.f}, {0.6f, 0.9f, 0.5f, 1.f}};

// A small stand-in for the dancer's photo: a head and a tutu over a coloured backdrop.
Texture2D Picture(const Color& backdrop)
{
    constexpr int Size = 64;
    Texture2D photo(Size, Size);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const float dx = static_cast<float>(x - Size / 2);
            const bool head = std::hypot(dx, static_cast<float>(y - 46)) < 7.f;
            // The tutu narrows upwards: at y = 15 it reaches 18 pixels to each side of the middle,
            // at y = 24 it reaches 9, and at y = 33 just the middle column is left. The corner
            // pixel (2, 2) is outside both shapes, so it shows the plain backdrop.
            const bool tutu = y > 14 && y < 34 && std::abs(dx) < static_cast<float>(34 - y);
            photo.SetPixel(x, y, head ? Color(1.f, 0.87f, 0.78f, 1.f) : tutu ? Color(1.f, 0.5f, 0.75f, 1.f) : backdrop);
        }
    }
    return photo;
}

// Names continue from the number of records: with none the photos are "1", "2" and so on, and a
// later call does not reuse a name. The helper returns void because ASSERT_TRUE needs that.
void SavePhotos(const std::vector<PosterType>& types)
{
    AlbumManager& album = *AlbumManager::GetInstance();
    for (std::size_t i = 0; i < types.size(); ++i) {
        const std::string name = std::to_string(album.RecordAlubmData().size() + 1);
        ASSERT_TRUE(album.SavePhoto(Picture(Backdrops[i % 3]), name, types[i]));
    }
}

// The row objects of the list, top first.
std::vector<AlbumBarGroup*> Rows(const AlbumUI& album)
{
    std::vector<AlbumBarGroup*> rows;
    // An empty m_Parent handle ends the loop at once and gives an empty list.
    for (int i = 0; album.m_Parent && i < album.m_Parent->GetChildCount(); ++i) {
        GameObject& row = album.m_Parent->GetChild(i)->GetGameObject();
        // Rows that are switched off or waiting to be destroyed are still children, but no longer
        // belong to what the player sees.
        if (row.IsActiveSelf() && !row.IsPendingDestroy()) {
            rows.push_back(row.GetComponent<AlbumBarGroup>());
        }
    }
    // Sorted by height on screen, so the result does not depend on the order of the children.
    std::sort(rows.begin(), rows.end(), [](AlbumBarGroup* a, AlbumBarGroup* b) {
        return a->GetTransform().GetPosition().y > b->GetTransform().GetPosition().y;
    });
    return rows;
}

// Row and slot count from zero at the top left of the list's order. Both lookups use at, so a row
// that does not exist yet throws instead of reading past the end.
AlbumBarItem& Slot(const AlbumUI& album, int row, int slot) { return *Rows(album).at(static_cast<std::size_t>(row))->m_images.at(static_cast<std::size_t>(slot)); }

// The photo as the PNG gave it back: each channel within one step of eight bits.
::testing::AssertionResult SameColour(const Color& actual, const Color& expected)
{
    const Vector4 a(actual.r, actual.g, actual.b, actual.a);
    const Vector4 e(expected.r, expected.g, expected.b, expected.a);
    // Saving rounds each channel to eight bits: 0.95 is 242.25 of 255, is kept as 242 and comes
    // back as about 0.949, well inside the step of 1/255.
    if (glm::all(glm::lessThanEqual(glm::abs(a - e), Vector4(1.f / 255.f)))) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") is not (" << e.x << ", " << e.y << ", " << e.z << ")";
}

std::shared_ptr<Texture2D> PhotoOf(const AlbumBarItem& slot)
{
    const Image* photo = slot.PhotoImage();
    // Null stands for every link that can be absent on the way: no image, no sprite, or a sprite
    // without a texture.
    return photo != nullptr && photo->GetSprite() ? photo->GetSprite()->GetTexture() : nullptr;
}

// Looks at the object's own switch, not at its parents. An empty handle counts as not shown, which
// covers slots that have no frame.
bool Shown(const Handle<GameObject>& object) { return object && object->IsActiveSelf(); }

// The slot is laid out and its photo has arrived.
bool PhotoArrived(const AlbumUI& album, int row, int slot)
{
    const std::vector<AlbumBarGroup*> rows = Rows(album);
    // The row count is tested first because this runs as a wait condition from the first frame on,
    // when the list may have no rows and Slot would throw.
    return static_cast<int>(rows.size()) > row && PhotoOf(*rows[static_cast<std::size_t>(row)]->m_images.at(static_cast<std::size_t>(slot))) != nullptr;
}

// Closes the album in the late update of the next frame, after the list has made its rows (the
// list lays out late in that phase) and asked for their photos, before the frame's end delivers them.
class CloseAlbumLate : public Component {
public:
    void LateUpdate() override
    {
        // Does nothing until the test has filled in the handles, and closes the album a single
        // time.
        if (m_done || !m_begin) {
            return;
        }
        m_done = true;
        for (AlbumBarGroup* row : Rows(*m_album)) {
            for (const auto& slot : row->m_images) {
                // Locked slots have no load under way and are passed over, so pending holds just
                // the photos on their way.
                if (slot->Data() && slot->Data()->IsLoading()) {
                    // Collected before the exit, while the rows still lead to their data. The
                    // shared pointers keep that data alive so the test can look at it after the
                    // rows are gone.
                    pending.push_back(slot->Data());
                }
            }
        }
        m_begin->ExitAlbum();
    }

    Handle<GameBeginUI> m_begin;
    Handle<AlbumUI> m_album;
    std::vector<std::shared_ptr<AlubmData>> pending;

private:
    bool m_done = false;
};

}  // namespace

TEST(AlbumUI, TheMenuButtonShowsEachPhotoInItsBalletsFrameAndClosingReleasesThem)
{
    MainMenuWorld menu(6);
    // Three kinds of photo: two with a ballet frame and one with PosterType::None, which is
    // unlocked but gets no frame.
    SavePhotos({PosterType::Giselle, PosterType::SwanLake, PosterType::None});
    menu.ShowBegin();
    menu.World().Tap("MainCanvas/GameBeginUI/AlbumButton");
    AlbumUI& album = *menu.Menu().AlbumUI();
    ASSERT_TRUE(album.GetGameObject().IsActiveInHierarchy());
    // Row 0, slot 1 is the photo whose pixels are read below, so the wait is for that one.
    ASSERT_TRUE(menu.World().StepUntil([&] { return PhotoArrived(album, 0, 1); }, 10));
    ASSERT_EQ(Rows(album).size(), 3u) << "three photos and six locked slots";

    struct Expect {
        int row, slot;
        const char* frame;  // "" for none
        bool locked;
    };
    for (const Expect& e : {Expect{0, 0, "Album_Giselle", false}, Expect{0, 1, "Album_SwanLake", false}, Expect{0, 2, "", false},
                            Expect{1, 0, "", true}, Expect{2, 2, "", true}}) {
        const AlbumBarItem& slot = Slot(album, e.row, e.slot);
        const std::string where = std::to_string(e.row) + "/" + std::to_string(e.slot);
        EXPECT_EQ(Shown(slot.m_unlock), e.locked) << where;
        EXPECT_EQ(Shown(slot.m_unlockbg), e.locked) << where;
        EXPECT_EQ(Shown(slot.m_Instantiate), *e.frame != '\0') << where;
        if (*e.frame == '\0') {
            continue;
        }
        const GameObject& frame = *slot.m_Instantiate;
        // rfind with position 0 is a starts-with test, so an instance name may carry something
        // after the template's name.
        EXPECT_EQ(frame.GetName().rfind(e.frame, 0), 0u) << frame.GetName();
        EXPECT_EQ(slot.GetTransform().GetChild(0), &frame.GetTransform()) << "the frame lies under the lock";
        EXPECT_FLOAT_EQ(frame.GetTransform().GetLocalScale().x, AlbumBarItem::PosterScale);
        EXPECT_FALSE(frame.GetTransform().Find("Bg")->GetGameObject().IsActiveSelf());
    }
    // Holding the texture here keeps the object reachable after the album closes, so it can still
    // be asked whether it was destroyed.
    const std::shared_ptr<Texture2D> swan = PhotoOf(Slot(album, 0, 1));
    EXPECT_TRUE(SameColour(swan->GetPixel(2, 2), Backdrops[1])) << "the second photo's own pixels";
    EXPECT_TRUE(SameColour(PhotoOf(Slot(album, 0, 0))->GetPixel(2, 2), Backdrops[0]));

    menu.World().Tap("MainCanvas/AlbumUI/Window/ExitButton");
    EXPECT_FALSE(album.GetGameObject().IsActiveSelf());
    EXPECT_FALSE(AlbumManager::GetInstance()->UnlockNewPhoto());
    EXPECT_FALSE(Shown(menu.Begin().m_albumTips));
    EXPECT_TRUE(swan->IsDestroyed()) << "closing releases the photos";
    // The window hides and the photos are released at the tap, but the row objects need one more
    // step to go.
    menu.World().Step();
    EXPECT_EQ(album.m_Parent->GetChildCount(), 0) << "and destroys the rows";

    // Opened again, the grid is built anew from the records.
    menu.World().Tap("MainCanvas/GameBeginUI/AlbumButton");
    ASSERT_TRUE(menu.World().StepUntil([&] { return PhotoArrived(album, 0, 1); }, 10));
    // The earlier texture was destroyed on closing, so a live one here means the photo was loaded
    // again.
    EXPECT_FALSE(PhotoOf(Slot(album, 0, 1))->IsDestroyed());
}

TEST(AlbumUI, ClosingBeforeThePhotosArriveStopsTheirLoads)
{
    MainMenuWorld menu(6);
    SavePhotos({PosterType::Giselle, PosterType::SwanLake});
    AlbumUI& album = *menu.Menu().AlbumUI();
    // Placed one after the list's own order, so in the same late update the rows already exist
    // when the closer runs. With an earlier order it would find no rows and pending would stay
    // empty.
    ExecutionOrder::Set<CloseAlbumLate>(UI::LoopScrollList::ScrollListAdapter::ExecutionOrder + 1);
    auto& closer = menu.Menu().GetGameObject().AddComponent<CloseAlbumLate>();
    closer.m_begin = Handle<GameBeginUI>(menu.Begin());
    closer.m_album = Handle<AlbumUI>(album);
    // Called directly instead of tapped, so the opening, the layout and the close all fall into
    // the single step that follows.
    menu.Begin().OnAlbumButton();
    menu.World().Step();
    ASSERT_EQ(closer.pending.size(), 2u) << "both photos were on their way when the album closed";
    for (const auto& slot : closer.pending) {
        EXPECT_FALSE(slot->IsLoading());
    }
    // Extra frames give a load that was not really stopped the time to deliver.
    menu.World().Step(3);
    for (const auto& slot : closer.pending) {
        EXPECT_EQ(slot->Texture(), nullptr) << "a stopped load never stores its photo";
    }
}

// A slot reused for other data, or destroyed, before its photo arrives keeps what it shows now.
TEST(AlbumUI, APhotoArrivingAfterItsSlotMovedOnChangesNothing)
{
    TestWorld world(GameWorldOptions());
    SavePhotos({PosterType::Giselle, PosterType::SwanLake});
    Canvas& canvas = UiFactory().Canvas("AlbumCanvas");
    const auto row = PrefabRegistry::Find(AlbumUI::ROW_TEMPLATE);
    ASSERT_NE(row, nullptr);
    const auto& records = AlbumManager::GetInstance()->RecordAlubmData();
    auto loaded = std::make_shared<AlubmData>(records[1]);
    // An empty callback is accepted: this call is just meant to fill Texture(), so the slot can
    // later switch to data whose photo is already there.
    loaded->GetTexture({});
    ASSERT_TRUE(world.StepUntil([&] { return loaded->Texture() != nullptr; }, 10));
    const auto locked = std::make_shared<AlubmData>(AlbumSaveData{});

    // The first pass moves the slot on to another photo, the second to a locked entry. Each makes
    // its own row and its own late data, so the load starts afresh.
    for (const bool toLocked : {false, true}) {
        GameObject& made = *Object::Instantiate(*row, &canvas.GetTransform());
        AlbumBarItem& slot = *made.GetComponent<AlbumBarGroup>()->m_images[0];
        auto late = std::make_shared<AlubmData>(records[0]);
        slot.Refresh(late);
        // Guards the test itself: if the photo were already there, nothing would arrive late and
        // the checks below would prove nothing.
        ASSERT_TRUE(late->IsLoading());
        slot.Refresh(toLocked ? locked : loaded);
        world.Step(3);
        // Shows that the load was not cancelled by the change of data, so it is the slot that must
        // ignore the result.
        ASSERT_NE(late->Texture(), nullptr) << "the late photo did arrive";
        if (toLocked) {
            EXPECT_FALSE(Shown(slot.m_Instantiate));
            EXPECT_EQ(PhotoOf(slot), nullptr) << "the hidden frame stays empty";
        } else {
            EXPECT_EQ(PhotoOf(slot), loaded->Texture()) << "the slot keeps the photo it shows now";
        }
    }

    GameObject& doomed = *Object::Instantiate(*row, &canvas.GetTransform());
    auto orphan = std::make_shared<AlubmData>(records[0]);
    doomed.GetComponent<AlbumBarGroup>()->m_images[0]->Refresh(orphan);
    // The test still holds orphan, so the data and its load live on and just the receiver of the
    // photo disappears.
    Object::Destroy(doomed);
    world.Step(3);
    EXPECT_NE(orphan->Texture(), nullptr) << "the photo arrives, and there is no slot left to change";
}

TEST(AlbumUIScreenshot, ThreePhotosInTheirFramesAboveTheLockedSlots)
{
    TestWorld world(GameWorldOptions(GameContent(), true));
    // Pixels can be measured only with a render device; without one the test is skipped rather
    // than failed.
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL context";
    }
    SavePhotos({PosterType::Giselle, PosterType::SwanLake, PosterType::Romeo_Juliette});
    Canvas& canvas = UiFactory().Canvas("MenuCanvas");
    AlbumUI* album = nullptr;
    {
        // The inner braces end the build context before the album is switched on and filled.
        BuildContext context;
        album = &BuildAlbumUI(context, canvas.GetTransform());
    }
    album->GetGameObject().SetActive(true);
    album->Init(AlbumManager::GetInstance()->GetAlubmDataGroup(), {});
    ASSERT_TRUE(world.StepUntil([&] { return PhotoArrived(*album, 0, 2); }, 10));
    const Screenshot shot = SaveScreenshot(world, "album_three_photos");

    for (int i = 0; i < 3; ++i) {
        GameObject& photo = Slot(*album, 0, i).PhotoImage()->GetGameObject();
        EXPECT_GT(ShareDrawnBy(world, photo), 0.9f) << "photo " << i << " shows in its frame: " << shot.file;
    }
    // Three photos fill row 0, so the first slot of row 1 is the first locked one.
    EXPECT_GT(ShareDrawnBy(world, *Slot(*album, 1, 0).m_unlock), 0.3f) << "a lock on the next row";
}
