#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "sdk/analytics/performance/IElapsedTime.h"

namespace Engine::Android {
class AndroidJavaClass;
}

namespace Zantry::Moxel::Internal::Analytics {

// The app's start moment from the SDK's Android support class. A call that fails is
// reported and answers -1.
class ElapsedTime final : public IElapsedTime {
public:
    static constexpr const char* ClassName = "io.zantry.tools.LoadingTimeTracker";
    using ExceptionReporter = std::function<void(const std::exception&)>;

    explicit ElapsedTime(ExceptionReporter reportException);
    ~ElapsedTime() override;

    // The activity's start when the platform knows it, else the application's start.
    int64_t GetStartTimestamp() override;
    int64_t GetTotalNativePauseTime() override;

    // Whether the support class is packaged with this build.
    static bool IsAvailable();

private:
    int64_t Call(const std::string& method);

    ExceptionReporter reportException_;
    std::unique_ptr<Engine::Android::AndroidJavaClass> tracker_;
};

}  // namespace Zantry::Moxel::Internal::Analytics
