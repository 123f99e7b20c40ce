#pragma once

#include "engine/core/Exceptions.h"

namespace Engine {

// A cipher, key derivation or random source failed, or decrypted data had bad padding.
class CryptographicException : public Exception {
public:
    explicit CryptographicException(const std::string& message) : Exception(message) {}
};

}  // namespace Engine
