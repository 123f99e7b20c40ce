#pragma once

#include <any>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "sdk/replay/core/BufferedEvent.h"
#include "sdk/replay/core/EventBuffer.h"
#include "sdk/replay/core/OstrimOptions.h"
#include "sdk/replay/core/OstrimPlatformKind.h"
#include "sdk/replay/core/OstrimProperties.h"

namespace OstrimCore {

// The process-wide event session: the key and options of the accepted configuration, the
// user id, and the latest logged events in memory. It takes a configuration only where a
// native capture module exists (the Ios kind); elsewhere it stays unconfigured and every
// call leaves it as it is. Safe from any thread.
class OstrimSession {
public:
    static constexpr int EventCapacity = 256;

    // Created on first use; lives for the process.
    static OstrimSession& Shared();
    // Back to what a new process starts from (tests).
    static void ResetShared();

    // Ignored unless `platform` is Ios and the key is not blank. The first accepted call
    // enables the session; later ones replace key and options only.
    void Configure(const std::string& apiKey, const OstrimOptions& options,
                   OstrimPlatformKind platform);
    // Ignored until configured; an empty id clears it.
    void SetUserId(const std::string& userId);
    // Buffers the event while configured and enabled. Never throws. `properties` may be
    // null.
    void Log(const std::string& eventName, const OstrimProperties* properties) noexcept;
    // Final: nothing enables the session again.
    void Disable();

    bool IsConfigured() const;
    bool IsEnabled() const;
    // The trimmed key; empty until configured.
    std::string ApiKey() const;
    std::optional<std::string> UserId() const;
    OstrimOptions Options() const;
    // Null until the first accepted configuration.
    std::shared_ptr<EventBuffer> Buffer() const;

    // The shared map handed on for events logged without properties.
    static const std::shared_ptr<const BufferedEvent::PropertyMap>& NoProperties();
    // Every entry with a non-empty key, its value as text; a value with no text form is
    // left out.
    static std::shared_ptr<const BufferedEvent::PropertyMap> CopyProperties(
        const OstrimProperties* properties);
    // Text, bools as "true"/"false", numbers and dates in the invariant culture, an empty
    // value as "". Throws FormatException for a value with no text form.
    static std::string FormatValue(const std::any& value);

private:
    OstrimSession() = default;

    mutable std::mutex lock_;
    OstrimOptions options_;
    std::shared_ptr<EventBuffer> buffer_;
    std::string apiKey_;
    std::optional<std::string> userId_;
    bool configured_ = false;
    bool enabled_ = false;
};

}  // namespace OstrimCore
