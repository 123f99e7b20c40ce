/*
 * Checks the text that Format builds from numbered items, with optional widths and formats, and
 * the FormatException it throws for malformed input. Expected strings are tied to the invariant
 * culture through Inv(), so they do not change with the machine's locale; one case asks for de-DE
 * instead.
 */
#include "engine/storage/StringFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Exceptions.h"
#include "engine/storage/DateTime.h"
#include "engine/storage/Guid.h"

namespace Engine {
namespace {

enum class MediationType { None = 0, Max = 1, AdMob = 2 };
// Gives the enumerators printable names: AdMob formats as its name, while Unnamed has no such line
// and formats as its number, 3.
ENGINE_ENUM(MediationType, None, Max, AdMob)
enum class Unnamed { A = 3 };

struct Package {
    std::string ToString() const { return "Package(core)"; }
};

const CultureInfo& Inv() {
    return CultureInfo::InvariantCulture();
}

TEST(Format, ReplacesNumberedItems) {
    EXPECT_EQ(Format(Inv(), "Key: {0}", "abc"), "Key: abc");
    EXPECT_EQ(Format(Inv(), "{1} then {0} then {1}", 1, std::string("two")), "two then 1 then two");
    EXPECT_EQ(Format(Inv(), "{0} {1} {2} {3}", true, false, 'x', -7LL), "True False x -7");
    EXPECT_EQ(Format(Inv(), "{0} {1}", 0.1f, 0.1), "0.1 0.1");
    EXPECT_EQ(Format(Inv(), "{0} {1}", MediationType::AdMob, Unnamed::A), "AdMob 3");
    EXPECT_EQ(Format(Inv(), "Package {0} was already registered", Package{}),
              "Package Package(core) was already registered");
    EXPECT_EQ(Format(Inv(), "{0:0.##} s", 1.256), "1.26 s");
    // A positive width pads on the left, a negative one on the right, and text longer than its
    // width is not cut.
    EXPECT_EQ(Format(Inv(), "[{0,5}|{1,-4}|{2,2}]", 42, "ab", "long"), "[   42|ab  |long]");
    EXPECT_EQ(Format(Inv(), "{{literal}} {0:00}", 7), "{literal} 07");
    EXPECT_EQ(Format(Inv(), "{0:yyyy-MM-dd}", DateTime(2024, 5, 1)), "2024-05-01");
    EXPECT_EQ(Format(Inv(), "no items"), "no items");
    EXPECT_EQ(Format(*CultureInfo::Find("de-DE"), "{0} / {1:n0}", 2.5, 12345), "2,5 / 12.345");
}

TEST(Format, RejectsMalformedFormats) {
    // One argument is passed, so only index 0 is valid and "x{1}" fails too.
    for (const char* bad : {"{", "}", "{0", "{a}", "{0,}", "{0:x", "{-1}", "x{1}"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(Format(Inv(), bad, 1), FormatException);
    }
}

}  // namespace
}  // namespace Engine
