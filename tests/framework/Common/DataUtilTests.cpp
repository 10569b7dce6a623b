/*
 * Checks the masking of a key's middle: a head and a tail of given lengths stay readable, and
 * characters between them that match a pattern become asterisks.
 */
#include "TestWorld.h"
#include "framework/Common/DataUtil.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Nuvo::Common;

namespace {

TEST(DataUtil, EncryptKeyMasksEachMatchingMiddleCharacterOnce)
{
    struct Case {
        const char* key;
        const char* pattern;
        int head, tail;
        const char* masked;
    };
    // In the second case the middle is "ive_SECRET_", where only e, E, C and E are hex digits, so
    // four characters are masked. A key no longer than head plus tail has no middle and stays as
    // it is. A negative head counts as 0, and a pattern that is not a valid regex masks the whole
    // middle, here six characters.
    const std::vector<Case> cases{
        {"0123456789abcdef", "[0-9a-fA-F]?", 4, 4, "0123********cdef"},
        {"sk_live_SECRET_9999", "[0-9a-fA-F]?", 4, 4, "sk_liv*_S**R*T_9999"},
        {"sk_live_SECRET_9999", ".", 4, 4, "sk_l***********9999"},
        {"abcdefgh", "[0-9a-fA-F]?", 4, 4, "abcdefgh"},
        {"abc", "[0-9a-fA-F]?", 4, 4, "abc"},
        {"", "[0-9a-fA-F]?", 4, 4, ""},
        {"abcdef", ".", 1, 2, "a***ef"},
        {"abcdef", ".", -3, 0, "******"},
        {"abcdefghij", "([", 2, 2, "ab******ij"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DataUtil::EncryptKey(c.key, c.pattern, c.head, c.tail), c.masked) << c.key << " " << c.pattern;
    }
    EXPECT_EQ(DataUtil::EncryptKey("0123456789abcdef"), "0123********cdef") << "the defaults";
}

}  // namespace
