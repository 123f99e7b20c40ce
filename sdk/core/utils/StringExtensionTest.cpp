#include "sdk/core/utils/StringExtension.h"

#include <gtest/gtest.h>

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Core::Utils {
namespace {

TEST(StringExtensionTest, CompareVersionTo) {
    struct Case {
        const char* current;
        const char* minimal;
        int expected;
    };
    for (const Case& c : {Case{"1.10", "1.9", 1}, Case{"1.2", "1.2.1", -1}, Case{"1.2.0", "1.2", 0},
                          Case{"1.2", "1.2.0.0", 0}, Case{"2", "10", -1}, Case{"1.3.1", "1.3", 1},
                          Case{"1.0.5", "1.0.4.9", 1}}) {
        EXPECT_EQ(StringExtension::CompareVersionTo(c.current, c.minimal), c.expected)
            << c.current << " vs " << c.minimal;
    }
    EXPECT_THROW(StringExtension::CompareVersionTo("1.x", "1.2"), ::Engine::FormatException);
}

TEST(StringExtensionTest, ToTitleCaseSplitsWordsAndKeepsCapitals) {
    struct Case {
        const char* in;
        const char* out;
    };
    for (const Case& c :
         {Case{"HUDState_playerName", "HUD State Player Name"}, Case{"iOS", "iOS"},
          Case{"playerHUD", "Playerhud"}, Case{"", ""},
          Case{"  many   spaces__here ", "Many Spaces Here"}, Case{"ABTestGroup", "AB Test Group"},
          Case{"level2Reward", "Level2reward"}, Case{"élan_VITAL", "Élan VITAL"}}) {
        EXPECT_EQ(StringExtension::ToTitleCase(c.in), c.out) << c.in;
    }
}

TEST(StringExtensionTest, SmallTextHelpers) {
    EXPECT_EQ(StringExtension::Truncate("abcdef", 3), "abc...");
    EXPECT_EQ(StringExtension::Truncate("abc", 3), "abc");
    EXPECT_EQ(StringExtension::Truncate("abc", 0), "abc");
    EXPECT_EQ(StringExtension::Truncate("ééé", 2), "éé...") << "characters, not bytes";
    EXPECT_EQ(StringExtension::RemoveVersionLastDigit("1.2.3"), "1.2");
    EXPECT_EQ(StringExtension::RemoveVersionLastDigit("7"), "7");
    EXPECT_EQ(StringExtension::RemoveSpace(" a b\t\nc "), "abc");
    EXPECT_EQ(StringExtension::Remove("a-b-c", "-"), "abc");
    EXPECT_THROW(StringExtension::Remove("abc", ""), ::Engine::ArgumentException);
    EXPECT_EQ(StringExtension::StringValue(1.5f), "1.5");
    EXPECT_EQ(StringExtension::StringValue(-3), "-3");
    EXPECT_EQ(StringExtension::Capitalize("hello"), "Hello");
    EXPECT_EQ(StringExtension::Capitalize("éa"), "éa");
    EXPECT_EQ(StringExtension::FormatKeyName("Daily Bonus"), "daily_bonus");
    EXPECT_EQ(StringExtension::BoldText("x"), "<b>x</b>");
    EXPECT_EQ(StringExtension::ColorText("x", "#ff0000"), "<color=#ff0000>x</color>");
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Utils
