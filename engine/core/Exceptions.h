/*
 * Declares exception types that carry only a message and differ by type alone, so a catch clause
 * can pick the kind it handles. They reach std::runtime_error through Exception, so a handler for
 * Exception or std::exception takes them too.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// The exception kinds the game and the SDK throw or catch by name.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

// The expansion leaves out the final semicolon, which each use supplies.
#define ENGINE_EXCEPTION(Name, Base)                                 \
    class Name : public Base {                                       \
    public:                                                          \
        explicit Name(const std::string& message) : Base(message) {} \
    }

ENGINE_EXCEPTION(ArgumentException, Exception);
// Being an ArgumentException as well, it must be caught before that base, or the base handler
// takes it.
ENGINE_EXCEPTION(ArgumentNullException, ArgumentException);
ENGINE_EXCEPTION(ArgumentOutOfRangeException, ArgumentException);
ENGINE_EXCEPTION(InvalidOperationException, Exception);
ENGINE_EXCEPTION(ObjectDisposedException, InvalidOperationException);
ENGINE_EXCEPTION(NotSupportedException, Exception);
ENGINE_EXCEPTION(NotImplementedException, Exception);
ENGINE_EXCEPTION(KeyNotFoundException, Exception);
ENGINE_EXCEPTION(FormatException, Exception);
ENGINE_EXCEPTION(TimeoutException, Exception);
ENGINE_EXCEPTION(OperationCanceledException, Exception);
ENGINE_EXCEPTION(IOException, Exception);
ENGINE_EXCEPTION(NullReferenceException, Exception);

#undef ENGINE_EXCEPTION

}  // namespace Engine
