#pragma once

#include <string>

#include "engine/core/Exceptions.h"

namespace Zantry::Moxel::Core::Utils {

class FileNotFoundException : public ::Engine::IOException {
public:
    explicit FileNotFoundException(const std::string& message) : ::Engine::IOException(message) {}
    FileNotFoundException(const std::string& message, std::string fileName)
        : ::Engine::IOException(message), fileName_(std::move(fileName)) {}

    // The file that was looked for, when known.
    const std::string& FileName() const { return fileName_; }

private:
    std::string fileName_;
};

}  // namespace Zantry::Moxel::Core::Utils
