#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

namespace Zantry::Moxel::Core::Diagnostics {

// The "HH:mm:ss" local time of a category's lines. The text is remade only when the UTC
// second changes, so lines of one second share one formatting and the stamp is never a
// second behind. Any thread may ask; a small lock keeps the text whole.
class TimeStampCache {
public:
    using Formatter = std::function<std::string(int64_t utcTicks)>;

    // The stamp for now.
    std::string Get();
    // The stamp for a UTC time in 100 ns ticks since the Unix epoch, made by `format`.
    std::string Get(int64_t utcTicks, const Formatter& format);

    static int64_t UtcNowTicks();
    // Local wall-clock "HH:mm:ss" of a UTC tick count.
    static std::string FormatLocal(int64_t utcTicks);

    static constexpr int64_t kTicksPerSecond = 10'000'000;

private:
    std::mutex mutex_;
    bool has_ = false;
    int64_t second_ = 0;
    std::string text_;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
