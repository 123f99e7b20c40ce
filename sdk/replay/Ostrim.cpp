#include "sdk/replay/Ostrim.h"

namespace {
std::string Trim(const std::string& text) {
    const auto begin = text.find_first_not_of(" \t\r\n\f\v");
    if (begin == std::string::npos) return {};
    const auto end = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(begin, end - begin + 1);
}
}  // namespace

void Ostrim::Configure(const std::string& apiKey, const OstrimCore::OstrimOptions& options) {
    const std::string key = Trim(apiKey);
    if (key.empty()) return;
    if (auto& configure = Internal::session().configure)
        configure(key, OstrimCore::OstrimOptions::Clamp(options));
}

void Ostrim::SetUserId(const std::string& userId) {
    if (auto& setUserId = Internal::session().setUserId) setUserId(userId);
}

void Ostrim::Log(const std::string& eventName, const Properties* properties) {
    if (auto& log = Internal::session().log) log(eventName, properties);
}

void Ostrim::Disable() {
    if (auto& disable = Internal::session().disable) disable();
}

Ostrim::Internal::Session& Ostrim::Internal::session() {
    static Session s;
    return s;
}
