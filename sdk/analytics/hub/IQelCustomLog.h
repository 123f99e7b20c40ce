#pragma once

#include <exception>
#include <string>

namespace Zantry::Moxel::Internal::Analytics {

// Where the legacy analytics log sends exceptions once the QEL path installs it.
class IQelCustomLog {
public:
    virtual ~IQelCustomLog() = default;
    virtual void LogException(const std::string& tag, const std::exception& exception) = 0;
    virtual void ReportException(const std::exception& exception) = 0;
};

}  // namespace Zantry::Moxel::Internal::Analytics
