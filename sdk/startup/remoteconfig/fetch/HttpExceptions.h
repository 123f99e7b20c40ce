#pragma once

#include <string>

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// A request that failed in the network (no connection, refused, name not resolved, TLS, a
// connection lost mid-answer). Retried by the fetch policy.
class HttpRequestException : public ::Engine::Exception {
public:
    explicit HttpRequestException(const std::string& message) : ::Engine::Exception(message) {}
};

// A request ended by its time-out or its token. Retried by the fetch policy unless the
// fetch itself is being cancelled.
class TaskCanceledException : public ::Engine::OperationCanceledException {
public:
    explicit TaskCanceledException(const std::string& message)
        : ::Engine::OperationCanceledException(message) {}
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
