#include "sdk/core/utils/StringExtensions.h"

#include <gtest/gtest.h>

#include "sdk/core/utils/BitUtility.h"

namespace Zantry::Moxel::Core::Utils {
namespace {

TEST(StringExtensionsTest, TruncateToBytesNeverEndsInACutCharacter) {
    EXPECT_EQ(StringExtensions::TruncateToBytes("abcdef", 4), "abcd");
    EXPECT_EQ(StringExtensions::TruncateToBytes("ab", 4), "ab");
    // "é" is two bytes: a cut after its first byte drops it.
    EXPECT_EQ(StringExtensions::TruncateToBytes("aébc", 2), "a");
    EXPECT_EQ(StringExtensions::TruncateToBytes("a€", 3), "a");
    EXPECT_EQ(StringExtensions::TruncateToBytes("a€", 4), "a€");
}

TEST(StringExtensionsTest, LettersAndDigits) {
    EXPECT_EQ(StringExtensions::Sanitize("a b-c_1é"), "a_b_c_1é");
    EXPECT_EQ(StringExtensions::Sanitize(std::nullopt), "");
    EXPECT_TRUE(StringExtensions::IsAlphanumeric("abc123"));
    EXPECT_FALSE(StringExtensions::IsAlphanumeric("abc 123"));
    EXPECT_FALSE(StringExtensions::IsAlphanumeric(""));
    EXPECT_FALSE(StringExtensions::IsAlphanumeric(std::nullopt));
    EXPECT_TRUE(StringExtensions::ContainsIgnoreCase("Hello World", "WORLD"));
    EXPECT_TRUE(StringExtensions::ContainsIgnoreCase("ÉCOLE", "école"));
    EXPECT_FALSE(StringExtensions::ContainsIgnoreCase(std::nullopt, "x"));
}

TEST(BitUtilityTest, PackAndUnpack) {
    EXPECT_EQ(BitUtility::Pack(240, 3, 2, 2), 252);
    EXPECT_EQ(BitUtility::Unpack(252, 2, 2), 3);
    EXPECT_EQ(BitUtility::Pack(0xFF, 0, 4, 4), 0x0F);
    EXPECT_EQ(BitUtility::Pack(0, 0xFF, 0, 3), 7) << "value bits past count are dropped";
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Utils
