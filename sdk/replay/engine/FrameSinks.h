#pragma once

#include <functional>
#include <memory>

namespace Engine {
class RenderTexture;
}

namespace OstrimEngine {

// Takes the captured frames to the native encoder.
class IFrameSink {
public:
    virtual ~IFrameSink() = default;
    // Main thread, once per captured frame; the texture is reused for the next frame.
    virtual void Submit(Engine::RenderTexture& texture) = 0;
    virtual void Stop() = 0;
};

class NoOpFrameSink final : public IFrameSink {
public:
    void Submit(Engine::RenderTexture&) override {}
    void Stop() override {}
};

// The platform's frame sink. This platform has none: the inert one.
class FrameSinks {
public:
    using Factory = std::function<std::shared_ptr<IFrameSink>()>;
    static std::shared_ptr<IFrameSink> Create();
    // Tests put their own sink in; an empty factory restores the platform's.
    static void SetFactoryForTesting(Factory factory);
};

}  // namespace OstrimEngine
