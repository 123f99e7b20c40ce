#pragma once

#include <cstdint>
#include <string>

#include "sdk/ads/quav/QuavSdkUtils.h"

namespace Zantry::QUAV {

// Why the plug-in could not load an ad.
class QuavErrorInfo {
public:
    QuavErrorInfo() = default;
    // Reads "errorCode" (-1 when missing or unreadable) and "errorMessage".
    explicit QuavErrorInfo(const Internal::QuavEventMap* map);

    int32_t Code() const { return code_; }
    void SetCode(int32_t value) { code_ = value; }
    const std::string& Message() const { return message_; }
    void SetMessage(std::string value) { message_ = std::move(value); }

    // "[ErrorInfo code: ..., message: ...]"
    std::string ToString() const;

private:
    int32_t code_ = -1;
    std::string message_;
};

}  // namespace Zantry::QUAV
