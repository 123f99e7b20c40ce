#pragma once

#include <string>

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Core::Utils {

class FileNotFoundException : public ::Engine::IOException {
public:
    explicit FileNotFoundException(const std::string& message) : ::Engine::IOException(message) {}
};

}  // namespace Zantry::Moxel::Core::Utils
