#pragma once

#include <chrono>
#include <memory>

namespace Engine {

// The source of frame time. Real in the app; virtual in tests and headless fast runs,
// where time moves only when told to.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary fixed origin.
    virtual double Now() const = 0;
    virtual bool IsVirtual() const = 0;
};

class RealClock : public IClock {
public:
    RealClock() : origin_(std::chrono::steady_clock::now()) {}
    double Now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
    }
    bool IsVirtual() const override { return false; }

private:
    std::chrono::steady_clock::time_point origin_;
};

class VirtualClock : public IClock {
public:
    double Now() const override { return now_; }
    bool IsVirtual() const override { return true; }
    void Advance(double seconds) { now_ += seconds; }

private:
    double now_ = 0.0;
};

}  // namespace Engine
