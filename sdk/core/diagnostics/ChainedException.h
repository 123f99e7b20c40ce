#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Core::Diagnostics {

// An exception that carries the exceptions that caused it: the wrapper the log adapters
// put around an exception to give it a message, and the base of aggregate exceptions.
class ChainedException : public ::Engine::Exception {
public:
    ChainedException(const std::string& message, std::exception_ptr inner)
        : ::Engine::Exception(message) {
        if (inner) inner_.push_back(std::move(inner));
    }

    // The first cause, or null.
    std::exception_ptr InnerException() const { return inner_.empty() ? nullptr : inner_[0]; }
    const std::vector<std::exception_ptr>& InnerExceptions() const { return inner_; }
    // Aggregates list several causes side by side; a plain chain has at most one.
    virtual bool IsAggregate() const { return false; }

protected:
    ChainedException(const std::string& message, std::vector<std::exception_ptr> inner)
        : ::Engine::Exception(message), inner_(std::move(inner)) {}

private:
    std::vector<std::exception_ptr> inner_;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
