#pragma once

#include <exception>
#include <string>
#include <vector>

namespace Zantry::Moxel::Core::Diagnostics {

class ExceptionExtensions {
public:
    // The exception and every exception reachable from it, each once. Walked with a stack:
    // a popped exception not yet visited is yielded, then an aggregate pushes its inner
    // exceptions in index order and any other exception pushes its inner one. The pointers
    // stay valid while `exception` lives.
    static std::vector<const std::exception*> EnumerateExceptions(const std::exception& exception);

    // "Type: message", the way an exception reads in a log line.
    static std::string ToText(const std::exception& exception);

    // A copy of an exception known only by reference that keeps its message, its type
    // name for ToText and its causes, so it can become the inner exception of a wrapper.
    static std::exception_ptr Capture(const std::exception& exception);
};

}  // namespace Zantry::Moxel::Core::Diagnostics
