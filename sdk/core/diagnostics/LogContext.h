#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/core/diagnostics/LogCategory.h"
#include "sdk/core/threading/LazyRef.h"

namespace Zantry::Moxel::Core::Diagnostics {

// The logger of one SDK area: its categories by name, each created at most once.
class LogContext {
public:
    explicit LogContext(std::string name);
    ~LogContext();
    LogContext(const LogContext&) = delete;
    LogContext& operator=(const LogContext&) = delete;

    const std::string& Name() const { return name_; }

    // The same name always yields the same category, whatever channel type a later call
    // passes.
    std::shared_ptr<Threading::LazyRef<LogCategory>> GetOrCreateCategory(const std::string& name);
    std::shared_ptr<Threading::LazyRef<LogCategory>> GetOrCreateCategory(
        const std::string& name, LogChannelType channelType);

    // Every category of every live context looks the diagnostics service up again at its
    // next line (the process-wide service was replaced, as tests do).
    static void ResetServiceCaches();

    // Turns the Debug, Info and Warn lines of the category with this full name
    // ("AdsLogger.Main") on or off: in every live context now, and in a category made
    // later at its creation. Settings can so reach the categories of modules not loaded yet.
    static void SetCategoryEnabled(const std::string& fullName, bool enabled);
    // The switch of the category with this full name: a made one's, else the one set
    // above, else on.
    static bool IsCategoryEnabled(const std::string& fullName);

private:
    std::string name_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, std::shared_ptr<Threading::LazyRef<LogCategory>>> categories_;
};

}  // namespace Zantry::Moxel::Core::Diagnostics
