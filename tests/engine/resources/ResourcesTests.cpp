/*
 * Exercises the resource cache: sharing, unloading, the search order among roots and extensions,
 * and the refusal of bad paths. Each test starts from a reset cache with the content and generated
 * roots set, and LoadCount then tells a cache hit from a real read. An asset stays cached while
 * the cache or a caller holds it, so the tests control unloading by keeping or dropping their
 * shared pointers.
 */
#include "engine/resources/Resources.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/TextAsset.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// An asset type defined outside the engine, as other modules add theirs: a list of text resources
// that it loads and holds, like a material holding its textures.
class Playlist final : public Asset {
public:
    static constexpr std::array<std::string_view, 1> Extensions{".playlist"};
    // Reads one resource path per line and sends each back through Resources::Load, so loads nest
    // and the entries are the same cached objects that direct callers get. A path that cannot be
    // loaded leaves a null entry, since nothing filters it out.
    static std::shared_ptr<Playlist> LoadFromFile(const std::filesystem::path&, std::vector<std::uint8_t> bytes)
    {
        auto playlist = std::make_shared<Playlist>();
        std::istringstream lines(std::string(bytes.begin(), bytes.end()));
        for (std::string line; std::getline(lines, line);) {
            playlist->m_entries.push_back(Resources::Load<TextAsset>(line));
        }
        return playlist;
    }
    std::vector<std::shared_ptr<TextAsset>> m_entries;
};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Resources::Reset();  // load counts start at zero whatever ran before in this process
        Paths::Configure(m_data.Path(), FixtureContent());
        Paths::SetGeneratedResources(std::filesystem::path(TEST_FIXTURES_DIR) / "generated/resources");
    }
    // The test body's own pointers are gone by now, so what it loaded counts as unused and leaves
    // the cache before the next test.
    void TearDown() override { Resources::UnloadUnusedSync(); }

    TempDir m_data;
};

// A null asset becomes "(none)", so a failed load shows up as a readable mismatch instead of a
// crash.
std::string TextOf(const std::shared_ptr<TextAsset>& asset) { return asset ? std::string(asset->GetText()) : "(none)"; }

}  // namespace

TEST_F(ResourcesTest, RepeatedLoadsShareOneObjectUntilUnloaded)
{
    const auto first = Resources::Load<TextAsset>("ResourcesTests/Greeting");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetName(), "Greeting");
    EXPECT_EQ(first->GetPath(), "ResourcesTests/Greeting");
    EXPECT_EQ(Resources::Load<TextAsset>("ResourcesTests/Greeting"), first);
    EXPECT_EQ(Resources::LoadCount("ResourcesTests/Greeting"), 1);

    // This removes the cache's entry while first keeps its own share of the object. The next load
    // therefore reads the file again and the count goes from 1 to 2.
    Resources::UnloadAsset(first);
    const auto second = Resources::Load<TextAsset>("ResourcesTests/Greeting");
    EXPECT_NE(second, first);
    EXPECT_EQ(TextOf(first), "Hello, stage!\n");  // the old object stays valid for whoever holds it
    EXPECT_EQ(Resources::LoadCount("ResourcesTests/Greeting"), 2);
}

TEST_F(ResourcesTest, UnloadUnusedDropsOnlyWhatNobodyHolds)
{
    const auto held = Resources::Load<TextAsset>("ResourcesTests/Greeting");
    // The result is discarded, which leaves the cache as the sole holder and makes this the one
    // asset that the sweep drops.
    Resources::Load<TextAsset>("ResourcesTests/Both");
    EXPECT_EQ(Resources::UnloadUnusedSync(), 1);
    EXPECT_EQ(Resources::Load<TextAsset>("ResourcesTests/Greeting"), held);
    Resources::Load<TextAsset>("ResourcesTests/Both");
    EXPECT_EQ(Resources::LoadCount("ResourcesTests/Greeting"), 1);
    EXPECT_EQ(Resources::LoadCount("ResourcesTests/Both"), 2);
}

TEST_F(ResourcesTest, OtherModulesAddAssetTypesAndUnusedChainsAreDropped)
{
    auto playlist = Resources::Load<Playlist>("ResourcesTests/Mixtape");
    ASSERT_TRUE(playlist);
    ASSERT_EQ(playlist->m_entries.size(), 2u);
    // The playlist already loaded this text, so the call is a cache hit and the same pointer comes
    // back.
    EXPECT_EQ(playlist->m_entries[0], Resources::Load<TextAsset>("ResourcesTests/Greeting"));
    EXPECT_EQ(TextOf(playlist->m_entries[1]), "from content\n");

    EXPECT_EQ(Resources::UnloadUnusedSync(), 0);  // the texts are held by the playlist
    playlist.reset();
    // Three assets go in one call: the playlist and the two texts, which become unused only when
    // the playlist is destroyed. The sweep has to notice such newly freed assets too.
    EXPECT_EQ(Resources::UnloadUnusedSync(), 3);
    Resources::Load<TextAsset>("ResourcesTests/Greeting");
    EXPECT_EQ(Resources::LoadCount("ResourcesTests/Greeting"), 2);
}

TEST_F(ResourcesTest, ContentWinsOverGeneratedAndExtensionsGoInOrder)
{
    // The first two lines show the content root winning and the generated root as fallback. Both
    // resolves to its JSON file because TextAsset tries .json before .txt.
    EXPECT_EQ(TextOf(Resources::Load<TextAsset>("ResourcesTests/Shadowed")), "from content\n");
    EXPECT_EQ(TextOf(Resources::Load<TextAsset>("ResourcesTests/OnlyGenerated")), "generated only\n");
    EXPECT_EQ(TextOf(Resources::Load<TextAsset>("ResourcesTests/Both")), "{\"from\": \"json\"}\n");

    // One file read as two types gives two assets.
    const auto json = Resources::Load<JsonAsset>("ResourcesTests/Both");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->GetJson()["from"], "json");
    // The count is kept per path, not per type: one read as TextAsset and one as JsonAsset make 2.
    EXPECT_EQ(Resources::LoadCount("ResourcesTests/Both"), 2);
}

TEST_F(ResourcesTest, BadPathsGiveNoneAndOneWarning)
{
    // The loader is type-erased so that one table can mix asset types. The warning is matched as a
    // part of the logged line, so a row may give just its beginning.
    struct Case { std::string path; std::function<bool(const std::string&)> loads; std::string warning; };
    const auto text = [](const std::string& path) { return Resources::Load<TextAsset>(path) != nullptr; };
    const auto json = [](const std::string& path) { return Resources::Load<JsonAsset>(path) != nullptr; };
    // "Not found" covers a name that differs only in case and a folder. "Wrong type" means that
    // the name matches a file whose extension the requested type does not list. Parent steps,
    // absolute paths, backslashes and the empty path are refused as unsafe.
    const std::vector<Case> cases = {
        {"ResourcesTests/Missing", text, "Resources->Load: not found ResourcesTests/Missing"},
        {"ResourcesTests/greeting", text, "Resources->Load: not found ResourcesTests/greeting"},
        {"ResourcesTests", text, "Resources->Load: not found ResourcesTests"},
        {"Nowhere/At/All", json, "Resources->Load: not found Nowhere/At/All"},
        {"ResourcesTests/Greeting", json, "Resources->Load: wrong type ResourcesTests/Greeting: found Greeting.txt, "
                                          "wanted .json"},
        {"ResourcesTests/Star", text, "Resources->Load: wrong type ResourcesTests/Star: found Star.png, "
                                      "wanted .json .txt .bytes"},
        {"ResourcesTests/OnlyGenerated", json, "Resources->Load: wrong type ResourcesTests/OnlyGenerated"},
        {"../resources/ResourcesTests/Greeting", text, "Resources->Load: unsafe path ../resources/"},
        {"/etc/hostname", text, "Resources->Load: unsafe path /etc/hostname"},
        {"ResourcesTests\\Greeting", text, "Resources->Load: unsafe path ResourcesTests\\Greeting"},
        {"", text, "Resources->Load: unsafe path"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row, so the line count below belongs to this load alone.
        LogCapture log;
        EXPECT_FALSE(c.loads(c.path)) << c.path;
        EXPECT_EQ(log.Lines().size(), 1u) << c.path << '\n' << log.Dump();
        EXPECT_TRUE(log.Contains(ELogLevel::Warning, c.warning)) << c.path << '\n' << log.Dump();
        // These paths are turned down before a read is counted, unlike a malformed file, whose
        // failed parse does count.
        EXPECT_EQ(Resources::LoadCount(c.path), 0) << c.path;
    }
}
