#pragma once

#include <string>

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Internal::ZantryOrvel {

// A usable status whose payload cannot be used.
class ZantryOrvelConfigRejectedException : public ::Engine::Exception {
public:
    explicit ZantryOrvelConfigRejectedException(const std::string& message)
        : ::Engine::Exception(message) {}
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
