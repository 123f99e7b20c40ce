#pragma once

#include <memory>
#include <string>

#include "engine/core/Clock.h"

namespace Engine::Testing {

// A headless world for tests: a virtual clock, a fresh object set and a temporary
// persistent data folder, all torn down with the fixture.
class TestWorld {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    TestWorld();
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // Runs frames, each after moving the clock by dt seconds.
    void Step(int frames = 1, float dt = kFrame);
    // Runs frames of dt until at least `seconds` of clock time have passed.
    void Advance(float seconds, float dt = kFrame);
    // Runs frames until pred() is true or maxFrames ran; returns pred().
    template <class Pred>
    bool StepUntil(Pred pred, int maxFrames = 10000, float dt = kFrame) {
        for (int i = 0; i < maxFrames && !pred(); ++i) Step(1, dt);
        return pred();
    }

    VirtualClock& clock() { return *clock_; }
    const std::string& dataPath() const { return dataPath_; }

private:
    std::shared_ptr<VirtualClock> clock_;
    std::string dataPath_;
};

// A fresh empty temporary folder, removed with the object.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

}  // namespace Engine::Testing
