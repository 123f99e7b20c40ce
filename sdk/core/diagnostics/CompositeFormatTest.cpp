#include "sdk/core/diagnostics/CompositeFormat.h"

#include <gtest/gtest.h>

namespace Zantry::Moxel::Core::Diagnostics {
namespace {

TEST(CompositeFormatTest, PlaceholdersTakeTheirArgumentsAndBadOnesStayAsWritten) {
    struct Row {
        std::string format;
        FormatArgs args;
        std::string expected;
    };
    enum class Color { Red = 2 };
    const std::vector<Row> rows = {
        {"{0} and {1}", {"a", 2}, "a and 2"},
        {"{1}{0}{1}", {"x", "y"}, "yxy"},
        {"{0}|{1}|{2}", {true, 2.5, Color::Red}, "True|2.5|2"},
        {"[{0,5}] [{0,-5}]", {"ab"}, "[   ab] [ab   ]"},
        {"{0:F2} {0:N1} {1:D4} {1:X}", {1234.5678, 255}, "1234.57 1,234.6 0255 FF"},
        {"{0:N0}", {-1234567}, "-1,234,567"},
        {"{{literal}} {0}", {1}, "{literal} 1"},
        {"missing {3} here", {1}, "missing {3} here"},
        {"open { brace {0}", {1}, "open { brace 1"},
        {"no args {0} {{", {}, "no args {0} {{"},
        {"{0}", {0.1}, "0.1"},
        {"{0}", {1e21}, "1E+21"},
        {"{0}", {std::runtime_error("x")}, "std.runtime_error: x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.format);
        EXPECT_EQ(CompositeFormat::Format(row.format, row.args), row.expected);
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Diagnostics
