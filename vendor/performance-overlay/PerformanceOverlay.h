#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Label.h"

namespace Vendor::PerformanceOverlay {

// Counts frames and shows the frame rate, the process's resident memory and the device
// model, refreshed twice a second.
class PerformanceOverlay : public Engine::Component {
public:
    static constexpr float RefreshInterval = 0.5f;

    Engine::Ref<Engine::UI::Label> text;

    void Start() override;
    void Update() override;
    const std::string& Text() const { return text_; }

    // The process's resident memory in bytes from /proc (0 when it cannot be read).
    static int64_t ResidentBytes();
    static std::string Format(float framesPerSecond, int64_t residentBytes,
                              const std::string& deviceModel);

private:
    void Refresh(float fps);
    std::string text_;
    std::string model_;
    int frames_ = 0;
    float elapsed_ = 0;
};

}  // namespace Vendor::PerformanceOverlay
