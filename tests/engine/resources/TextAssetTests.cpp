/*
 * Checks that TextAsset leaves a leading UTF-8 byte order mark out of its text while the raw bytes
 * stay complete.
 */
#include "engine/resources/TextAsset.h"

#include "engine/core/Paths.h"
#include "engine/resources/Resources.h"
#include "support/ScopedContentRoots.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

TEST(TextAsset, TextDropsAByteOrderMarkThatTheBytesKeep)
{
    const TempDir data;
    const ScopedContentRoots roots(data.Path(), FixtureContent());
    const auto bom = Resources::Load<TextAsset>("ResourcesTests/Bom");
    ASSERT_TRUE(bom);
    EXPECT_EQ(bom->GetText(), "Hello = Bonjour\n");
    // 16 bytes of text plus the 3 bytes of the mark.
    ASSERT_EQ(bom->GetBytes().size(), 19u);
    EXPECT_EQ(bom->GetBytes()[0], 0xEF);

    const TextAsset binary(std::vector<std::uint8_t>{0x00, 0xEF, 0xBB, 0xBF, 0xFF});
    // The explicit length is needed because the literal begins with a zero byte, which would
    // otherwise end it at once.
    EXPECT_EQ(binary.GetText(), std::string_view("\0\xEF\xBB\xBF\xFF", 5));  // only a leading mark goes
    EXPECT_EQ(binary.GetBytes().size(), 5u);
}
