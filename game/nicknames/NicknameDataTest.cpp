/*
 * Pins down the shape of the two handle lists: sizes, allowed characters, lengths, uniqueness and
 * order. The multiplayer table is treated as 8 leading elements followed by a sorted run from
 * index 8 to 10309, and the index ranges in several tests rest on that split. Adding or removing a
 * handle therefore means updating the sizes, ranges and block boundaries together.
 */
#include "game/nicknames/NicknameData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace {

std::string Lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
    // the detour through unsigned char.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsHandleChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

// Copies the views into a vector, not the characters, so the results still point at the data's own
// strings.
std::vector<std::string_view> Table() {
    const auto t = NicknameData::MultiplayerHandles();
    return {t.begin(), t.end()};
}
std::vector<std::string_view> Top() {
    const auto t = NicknameData::TopLeaderboardHandles();
    return {t.begin(), t.end()};
}

TEST(NicknameDataTest, ListsHaveTheirSizesAndEveryElementIsSet) {
    EXPECT_EQ(Table().size(), 10310u);
    EXPECT_EQ(Top().size(), 200u);
    for (const auto& list : {Table(), Top()}) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            EXPECT_FALSE(list[i].empty()) << "element " << i;
        }
    }
    EXPECT_EQ(Table()[10309], NicknameData::MultiplayerHandles().back());
}

// Characters and lengths, per list and per range of the list.
TEST(NicknameDataTest, EveryHandleMeetsTheCharacterAndLengthRules) {
    struct Range {
        const char* what;
        std::vector<std::string_view> list;
        std::size_t first, last;  // inclusive
        std::size_t minLength, maxLength;
    };
    const std::vector<Range> ranges = {
        {"table leading", Table(), 0, 7, 3, 11},
        {"table run", Table(), 8, 10309, 4, 9},
        {"top list", Top(), 0, 199, 4, 9},
    };
    for (const auto& r : ranges) {
        for (std::size_t i = r.first; i <= r.last; ++i) {
            const std::string_view h = r.list[i];
            EXPECT_TRUE(std::all_of(h.begin(), h.end(), IsHandleChar)) << r.what << " " << h;
            // Digits are allowed inside a handle, but a handle made of digits alone is not.
            EXPECT_FALSE(std::all_of(h.begin(), h.end(), IsDigit)) << r.what << " " << h;
            EXPECT_GE(h.size(), r.minLength) << r.what << " " << h;
            EXPECT_LE(h.size(), r.maxLength) << r.what << " " << h;
        }
    }
}

// Both sets hold lowercased text, so two handles that differ only in case count as a repeat, and
// the second loop can look up top handles in the finished table set.
TEST(NicknameDataTest, HandlesAreUniqueIgnoringCaseWithinAndAcrossTheLists) {
    std::set<std::string> table;
    for (auto h : Table()) EXPECT_TRUE(table.insert(Lower(h)).second) << "table repeats " << h;
    std::set<std::string> top;
    for (auto h : Top()) {
        EXPECT_TRUE(top.insert(Lower(h)).second) << "top list repeats " << h;
        EXPECT_EQ(table.count(Lower(h)), 0u) << "in both lists: " << h;
    }
}

TEST(NicknameDataTest, LeadingElementsAreTheOddOnesAheadOfTheRun) {
    const auto t = Table();
    for (std::size_t i = 0; i < 8; ++i) EXPECT_TRUE(IsUpper(t[i][0])) << t[i];
    EXPECT_EQ(t[3].size(), 11u);
    EXPECT_EQ(t[7].size(), 3u);
    // Only those two fall outside 4..9.
    for (std::size_t i : {0, 1, 2, 4, 5, 6}) {
        EXPECT_GE(t[i].size(), 4u) << t[i];
        EXPECT_LE(t[i].size(), 9u) << t[i];
    }
    // The first 8 must be out of order among themselves; sorting the whole table would break this.
    EXPECT_FALSE(std::is_sorted(t.begin(), t.begin() + 8));
}

TEST(NicknameDataTest, RunIsStrictlyAscendingByCharacterCodeButNotIgnoringCase) {
    const auto t = Table();
    // Starts at 9 because each step looks back one element, and 8 is the first of the run. Strict
    // order also rules out exact duplicates.
    for (std::size_t i = 9; i < t.size(); ++i) {
        ASSERT_LT(t[i - 1], t[i]) << "at " << i;  // string_view compares by unsigned char code
    }
    std::vector<std::string> lowered;
    for (std::size_t i = 8; i < t.size(); ++i) lowered.push_back(Lower(t[i]));
    // Lowercasing breaks the order at the latest between 5978 and 5979: a capital turns into a
    // letter of code 97 or more, while the next element starts with '_', code 95.
    EXPECT_FALSE(std::is_sorted(lowered.begin(), lowered.end()));
}

TEST(NicknameDataTest, RunFallsIntoFourBlocksByFirstCharacter) {
    struct Block {
        std::size_t first, last;  // inclusive
        std::string firstChars;   // exactly the first characters that occur
    };
    // The blocks adjoin and together cover 8 to 10309. Their order follows the character codes:
    // digits, capitals, '_' (95), then small letters from 97.
    const std::vector<Block> blocks = {
        {8, 186, "01234"},
        {187, 5978, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {5979, 6198, "_"},
        {6199, 10309, "abcdefghijklmnopqrstuvwxy"},
    };
    const auto t = Table();
    for (const auto& b : blocks) {
        std::set<char> seen;
        for (std::size_t i = b.first; i <= b.last; ++i) seen.insert(t[i][0]);
        // A std::set iterates in ascending order without repeats, so firstChars must be written
        // sorted. The match is exact: a handle starting with '5' or 'z' fails just as a vanished
        // first letter does.
        EXPECT_EQ(std::string(seen.begin(), seen.end()), b.firstChars)
            << "block " << b.first << ".." << b.last;
    }
    // The boundaries themselves, where an off-by-one in the data would show.
    EXPECT_TRUE(IsDigit(t[186][0]));
    EXPECT_TRUE(IsUpper(t[187][0]));
    EXPECT_TRUE(IsUpper(t[5978][0]));
    EXPECT_EQ(t[5979][0], '_');
    EXPECT_EQ(t[6198][0], '_');
    EXPECT_TRUE(IsLower(t[6199][0]));
}

TEST(NicknameDataTest, TopListFollowsNoSortKey) {
    const auto top = Top();
    EXPECT_FALSE(std::is_sorted(top.begin(), top.end()));
    std::vector<std::string> lowered;
    for (auto h : top) lowered.push_back(Lower(h));
    // Checked in lowercase too, so a case-insensitive sort of the list is noticed as well.
    EXPECT_FALSE(std::is_sorted(lowered.begin(), lowered.end()));
}

}  // namespace
