#pragma once

#include "sdk/replay/core/ITouchSource.h"

namespace OstrimEngine {

// Touches from the input system's enhanced-touch view, which stays enabled while a source
// exists.
class InputSystemTouchSource : public OstrimCore::ITouchSource {
public:
    InputSystemTouchSource();
    ~InputSystemTouchSource() override;
    InputSystemTouchSource(const InputSystemTouchSource&) = delete;
    InputSystemTouchSource& operator=(const InputSystemTouchSource&) = delete;

    void Read(std::vector<OstrimCore::TouchSample>& into) override;

    // Makes this the factory of touch sources.
    static void Register();
};

}  // namespace OstrimEngine
