#include "sdk/replay/core/OstrimStudies.h"

#include "sdk/replay/core/ReplayText.h"

namespace OstrimCore {

namespace {
struct Slot {
    std::shared_ptr<IOstrimStudiesModule> module;
    bool configured = false;
    bool disabled = false;
    std::optional<std::string> userId;
    std::optional<std::string> pendingKey;
    std::vector<OstrimStudies::PendingTrigger> pendingTriggers;
};

Slot& S() {
    static Slot slot;
    return slot;
}
}  // namespace

void OstrimStudies::SetModule(std::shared_ptr<IOstrimStudiesModule> module) {
    S().module = std::move(module);
}

void OstrimStudies::Configure(const std::string& apiKey, const std::optional<std::string>& userId) {
    if (!S().module || ReplayText::IsBlank(apiKey)) return;
    S().userId = userId;
    std::string key = ReplayText::Trim(apiKey);
    if (!S().disabled)
        Start(key);
    else
        S().pendingKey = std::move(key);
}

void OstrimStudies::Start(const std::string& key) {
    Slot& s = S();
    s.module->Configure(key);
    s.pendingKey.reset();
    s.configured = true;
    if (s.userId) s.module->SetUserId(*s.userId);
    const std::vector<PendingTrigger> triggers = std::move(s.pendingTriggers);
    s.pendingTriggers.clear();
    for (const auto& trigger : triggers)
        s.module->RegisterTrigger(trigger.Name, trigger.OncePerUser);
}

void OstrimStudies::SetUserId(const std::string& userId) {
    S().userId = userId;
    if (S().configured && S().module) S().module->SetUserId(userId);
}

void OstrimStudies::Log(const std::string& eventName, const OstrimProperties* properties) {
    if (!S().configured || S().disabled || !S().module || ReplayText::IsBlank(eventName)) return;
    S().module->Log(eventName, properties);
}

void OstrimStudies::SetEnabled(bool enabled) {
    S().disabled = !enabled;
    if (!enabled || !S().pendingKey || !S().module) return;
    const std::string key = *S().pendingKey;
    Start(key);
}

bool OstrimStudies::IsConfigured() {
    return S().configured;
}
bool OstrimStudies::IsDisabled() {
    return S().disabled;
}
std::optional<std::string> OstrimStudies::RememberedUserId() {
    return S().userId;
}
std::optional<std::string> OstrimStudies::PendingKey() {
    return S().pendingKey;
}
std::vector<OstrimStudies::PendingTrigger>& OstrimStudies::PendingTriggers() {
    return S().pendingTriggers;
}

void OstrimStudies::Reset() {
    S() = Slot();
}

}  // namespace OstrimCore
