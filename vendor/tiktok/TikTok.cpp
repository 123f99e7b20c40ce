/*
 * Records each SDK call in one process-wide state rather than sending anything, and throws when
 * the script flags ask for it. Tests set the flags through script(), run the code that calls the
 * SDK, then read Calls() and Events().
 */
#include "vendor/tiktok/TikTok.h"

#include <stdexcept>

namespace Vendor::TikTok {

namespace {
struct State {
    TikTokStandIn::Script script;
    std::vector<std::string> calls;
    std::vector<TTBaseEvent> events;
};
// Never deleted, so references to it stay valid even during static destruction.
State& S() {
    static auto* state = new State;
    return *state;
}
}  // namespace

// Parameters come iOS first, but the list is stored Android first.
TTConfig::TTConfig(std::string iosAccessToken, std::string iosAppId, std::string iosTTAppId,
                   std::string androidAccessToken, std::string androidAppId,
                   std::string androidTTAppId)
    : parameters{{"accessToken", androidAccessToken}, {"appId", androidAppId},
                 {"tiktokAppId", androidTTAppId},     {"iosAccessToken", iosAccessToken},
                 {"iosAppId", iosAppId},              {"iosTiktokAppId", iosTTAppId}} {}

void TikTokBusinessSDK::InitializeSdk(const TTConfig& config) {
    // Logged before the throw, so a refused start still shows; Debug gives "InitializeSdk(3)".
    S().calls.push_back("InitializeSdk(" + std::to_string(int(config.logLevel)) + ")");
    if (S().script.throwOnInitialize) throw std::runtime_error("stand-in refused to start");
}

void TikTokBusinessSDK::TrackTTEvent(const TTBaseEvent& event) {
    S().calls.push_back("Track(" + event.name + ")");
    if (S().script.throwOnTrack) throw std::runtime_error("stand-in refused the event");
    // Reached only without a throw: a refused event appears in Calls() but not here.
    S().events.push_back(event);
}

TikTokStandIn::Script& TikTokStandIn::script() {
    return S().script;
}
const std::vector<std::string>& TikTokStandIn::Calls() {
    return S().calls;
}
const std::vector<TTBaseEvent>& TikTokStandIn::Events() {
    return S().events;
}
void TikTokStandIn::Reset() {
    // Assigns in place, so references from script(), Calls() and Events() stay bound and see
    // cleared flags and empty lists.
    S() = State{};
}

}  // namespace Vendor::TikTok
