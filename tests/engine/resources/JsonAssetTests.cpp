/*
 * Loads JSON fixtures through Resources and checks that key order survives parsing, and that a
 * malformed file gives null, logs an error on each attempt and leaves nothing cached.
 */
#include "engine/resources/JsonAsset.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "support/ScopedContentRoots.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

class JsonAssetTest : public ::testing::Test {
protected:
    TempDir m_data;
    // Takes the path of m_data, so it has to be declared after it; it is also destroyed first.
    ScopedContentRoots m_roots{m_data.Path(), FixtureContent()};
};

TEST_F(JsonAssetTest, KeepsKeysInFileOrder)
{
    const auto asset = Resources::Load<JsonAsset>("ResourcesTests/Ordered");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->GetJson().dump(), R"({"zeta":1,"alpha":2,"mid":{"b":1,"a":2}})");
}

TEST_F(JsonAssetTest, MalformedFileGivesNoneAndOneErrorEachTime)
{
    LogCapture log;
    EXPECT_EQ(Resources::Load<JsonAsset>("ResourcesTests/Broken"), nullptr);
    EXPECT_EQ(Resources::Load<JsonAsset>("ResourcesTests/Broken"), nullptr);
    EXPECT_EQ(log.CountContaining("JsonAsset->LoadFromFile: malformed JSON in "), 2) << log.Dump();
    // The total equals the matching count above, so a failed load logs nothing besides its one
    // error.
    EXPECT_EQ(log.Lines().size(), 2u) << log.Dump();
    EXPECT_EQ(Resources::LoadCount("ResourcesTests/Broken"), 2);  // a failure is not cached

    // The same file is still readable as plain text.
    EXPECT_NE(Resources::Load<TextAsset>("ResourcesTests/Broken"), nullptr);
}
