/*
 * Checks how an exception and its causes are walked, captured and turned into text. The tests
 * build small trees of aggregate, chained or nested exceptions, and Messages flattens them into a
 * list in the order of the walk, outermost first. A changed order, a lost cause or a repeat
 * therefore shows up as a different list.
 */
#include "sdk/core/diagnostics/ExceptionExtensions.h"

#include <gtest/gtest.h>

#include "sdk/core/diagnostics/AggregateException.h"
#include "sdk/core/diagnostics/ChainedException.h"

namespace Zantry::Moxel::Core::Diagnostics {
namespace {

std::vector<std::string> Messages(const std::exception& e) {
    std::vector<std::string> out;
    for (const std::exception* x : ExceptionExtensions::EnumerateExceptions(e))
        out.push_back(x->what());
    return out;
}

TEST(ExceptionExtensionsTest, EnumeratesEveryReachableExceptionOnce) {
    auto a = std::make_exception_ptr(::Engine::Exception("a"));
    auto b = std::make_exception_ptr(
        ChainedException("b", std::make_exception_ptr(::Engine::Exception("b-inner"))));
    // The second a comes off first, then b, then b-inner, and the first a is skipped as already
    // seen.
    const AggregateException aggregate("all", {a, b, a});
    // A stack: the inner exceptions go on in index order and come off in reverse.
    EXPECT_EQ(Messages(aggregate), (std::vector<std::string>{"all", "a", "b", "b-inner"}));

    const AggregateException two("two", {std::make_exception_ptr(std::runtime_error("x")),
                                         std::make_exception_ptr(std::runtime_error("y"))});
    // Three: the aggregate itself and its two causes.
    EXPECT_EQ(Messages(two).size(), 3u);
}

TEST(ExceptionExtensionsTest, CaptureKeepsMessageTypeAndCauses) {
    const ChainedException original("outer",
                                    std::make_exception_ptr(::Engine::ArgumentException("inner")));
    const ChainedException wrapper("wrapped", ExceptionExtensions::Capture(original));
    EXPECT_EQ(Messages(wrapper), (std::vector<std::string>{"wrapped", "outer", "inner"}));
    const auto all = ExceptionExtensions::EnumerateExceptions(wrapper);
    // Index 0 is wrapper itself, so 1 is the captured exception and 2 its cause.
    EXPECT_EQ(ExceptionExtensions::ToText(*all[1]),
              "Zantry.Moxel.Core.Diagnostics.ChainedException: outer");
    EXPECT_EQ(ExceptionExtensions::ToText(*all[2]), "Engine.ArgumentException: inner");
}

TEST(ExceptionExtensionsTest, NestedStandardExceptionsAreFollowed) {
    try {
        try {
            throw std::runtime_error("cause");
        } catch (...) {
            // throw_with_nested stores the exception being handled, so it has to run inside the
            // catch block to pick up the cause.
            std::throw_with_nested(std::logic_error("effect"));
        }
    } catch (const std::exception& e) {
        EXPECT_EQ(Messages(e), (std::vector<std::string>{"effect", "cause"}));
    }
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Diagnostics
