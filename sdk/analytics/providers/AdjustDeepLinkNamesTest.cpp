/*
 * Runs tables of raw entries through the domain and scheme normalizers and compares both the
 * result and the exact reason text. A missing result is folded into "", so the reason column is
 * what separates a blank entry from a rejected one. The list version and the Android lower-casing
 * are checked after the tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sdk/analytics/providers/AdjustDeepLinkNames.h"

namespace Zantry::Moxel::Internal::Analytics {
namespace {

using N = AdjustDeepLinkNames;

TEST(AdjustDeepLinkNamesTest, DomainsAndTheirReasons) {
    struct Case {
        std::string raw, domain, reason;
    };
    for (const auto& c : std::vector<Case>{
             {"  APPLINKS:HTTPS://go.example.com/ ", "go.example.com", ""},
             {"http://go.example.com//", "go.example.com", ""},
             {"   ", "", ""},
             {"https:///", "", "nothing left once the scheme was removed"},
             {"go example.com", "", "contains a space"},
             {"go.example.com:443", "", "contains ':'"},
             {"localhost/path.x", "", "is not a domain name"}}) {
        // Starts non-empty so that a row expecting "" also proves the normalizer clears an old
        // reason.
        std::string reason = "stale";
        EXPECT_EQ(N::NormalizeDomain(c.raw, reason).value_or(""), c.domain) << c.raw;
        EXPECT_EQ(reason, c.reason) << c.raw;
    }
    // The second entry normalizes to the first and is dropped silently, "bad" has no dot and is
    // reported, and the blank one is skipped without a report.
    const std::vector<std::string> raw = {"a.com", "https://a.com", "bad", " ", "b.com"};
    std::vector<std::string> rejected;
    EXPECT_EQ(N::NormalizeDomains(&raw, &rejected), (std::vector<std::string>{"a.com", "b.com"}));
    EXPECT_EQ(rejected, (std::vector<std::string>{"'bad' (is not a domain name)"}));
    EXPECT_TRUE(N::NormalizeDomains(nullptr, &rejected).empty());
}

TEST(AdjustDeepLinkNamesTest, SchemesAndTheirReasons) {
    struct Case {
        std::string raw, scheme, reason;
    };
    // Rows with a reason follow the order of the checks, and the upper-case HTTPS row shows that
    // the web-scheme test ignores case.
    for (const auto& c : std::vector<Case>{
             {" MyGame+x-1.2://open", "MyGame+x-1.2", ""},
             {"", "", ""},
             {" :x", "", "nothing left before ':'"},
             {"my game", "", "contains a space or '/'"},
             {"my/game", "", "contains a space or '/'"},
             {"1game", "", "does not start with a letter"},
             {"game_x", "", "contains '_': only letters, digits, '+', '-' and '.' are allowed"},
             {"HTTPS://x", "", "http and https are web links, not an app scheme"}}) {
        std::string reason;
        EXPECT_EQ(N::NormalizeUrlScheme(c.raw, reason).value_or(""), c.scheme) << c.raw;
        EXPECT_EQ(reason, c.reason) << c.raw;
    }
    EXPECT_EQ(N::ToAndroidUriScheme("MyGame"), "mygame");
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Analytics
