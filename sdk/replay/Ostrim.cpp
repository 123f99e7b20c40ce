#include "sdk/replay/Ostrim.h"

#include "sdk/replay/core/OstrimSession.h"
#include "sdk/replay/core/OstrimStudies.h"

using OstrimCore::OstrimPlatformKind;
using OstrimCore::OstrimSession;
using OstrimCore::OstrimStudies;

namespace {
std::optional<OstrimPlatformKind>& PlatformOverride() {
    static std::optional<OstrimPlatformKind> kind;
    return kind;
}
}  // namespace

OstrimPlatformKind Ostrim::CurrentPlatform() {
    return PlatformOverride().value_or(OstrimPlatformKind::Android);
}

bool Ostrim::Configure(const std::string& apiKey, const OstrimCore::OstrimOptions& options) {
    OstrimSession::Shared().Configure(apiKey, options, CurrentPlatform());
    return OstrimSession::Shared().IsConfigured();
}

void Ostrim::SetUserId(const std::string& userId) {
    OstrimSession::Shared().SetUserId(userId);
    OstrimStudies::SetUserId(userId);
}

void Ostrim::Log(const std::string& eventName, const Properties* properties) {
    OstrimSession::Shared().Log(eventName, properties);
    // The replay driver's Log goes here; no driver is installed on this platform.
    OstrimStudies::Log(eventName, properties);
}

void Ostrim::Disable() {
    OstrimSession::Shared().Disable();
    // The replay driver's Disable goes here; no driver is installed on this platform.
    OstrimStudies::SetEnabled(false);
}

void Ostrim::Internal::SetPlatform(std::optional<OstrimPlatformKind> kind) {
    PlatformOverride() = kind;
}

void Ostrim::Internal::Reset() {
    PlatformOverride().reset();
    OstrimSession::ResetShared();
    OstrimStudies::Reset();
}
