/*
 * Lets tests script the consent platform, press its buttons and read back the calls it got. It
 * keeps no state of its own: as a friend of ConsentPlatform it reads and writes the singleton's
 * private fields directly. Settings therefore last until changed or until Reset.
 */
#include "vendor/consent/ConsentPlatformStandIn.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/ui/PointerEventData.h"
#include "vendor/consent/ConsentMessageScreen.h"
#include "vendor/consent/ConsentPlatform.h"

namespace Vendor::Consent {

namespace {
ConsentPlatform& P() {
    return ConsentPlatform::Instance();
}

// Searches the world for the screen, null when there is none.
ConsentMessageScreen* ShownScreen() {
    return Engine::World::FindFirstObjectByType<ConsentMessageScreen>();
}

// Sends a click through the button's own pointer handler, so the real onClick path runs. A missing
// button, such as Close on the plain message, gives false.
bool Press(Engine::UI::Button* button) {
    if (!button) return false;
    Engine::UI::PointerEventData data;
    button->OnPointerClick(data);
    return true;
}
}  // namespace

void ConsentPlatformStandIn::Reset() {
    P().Reset();
}

// Read when a load starts, so a load already under way keeps its timing.
void ConsentPlatformStandIn::SetLoadLatency(double seconds) {
    P().latencySeconds_ = seconds;
}

// Read when the answer comes due, so it also affects a load already waiting.
void ConsentPlatformStandIn::FailLoads(std::optional<std::string> message) {
    P().failure_ = std::move(message);
}

void ConsentPlatformStandIn::SetUnresponsive(bool unresponsive) {
    P().unresponsive_ = unresponsive;
}

void ConsentPlatformStandIn::SetConsentsWithoutGdpr(bool without) {
    P().withoutGdpr_ = without;
}

void ConsentPlatformStandIn::SetConsentsWithoutStatus(bool without) {
    P().withoutStatus_ = without;
}

void ConsentPlatformStandIn::SetVendors(std::vector<std::string> vendors) {
    P().vendors_ = std::move(vendors);
}

bool ConsentPlatformStandIn::IsMessageShown() {
    // Both must agree: the platform's state tells the two variants apart, and the search confirms
    // that a screen really exists.
    return P().shown_ == ConsentPlatform::Kind::Message && ShownScreen();
}

bool ConsentPlatformStandIn::IsPrivacyManagerShown() {
    return P().shown_ == ConsentPlatform::Kind::PrivacyManager && ShownScreen();
}

bool ConsentPlatformStandIn::PressAcceptAll() {
    ConsentMessageScreen* s = ShownScreen();
    return s && Press(s->acceptAllButton.Get());
}

bool ConsentPlatformStandIn::PressRejectAll() {
    ConsentMessageScreen* s = ShownScreen();
    return s && Press(s->rejectAllButton.Get());
}

bool ConsentPlatformStandIn::PressClose() {
    ConsentMessageScreen* s = ShownScreen();
    return s && Press(s->closeButton.Get());
}

std::vector<std::string> ConsentPlatformStandIn::Calls() {
    std::vector<std::string> out;
    for (const auto& c : P().calls_) out.push_back(c.call);
    return out;
}

std::string ConsentPlatformStandIn::LastDetail(const std::string& call) {
    const auto& calls = P().calls_;
    // Walks backwards so that the latest call of that name wins.
    for (auto it = calls.rbegin(); it != calls.rend(); ++it)
        if (it->call == call) return it->detail;
    return "";
}

int ConsentPlatformStandIn::CountOf(const std::string& call) {
    const auto& calls = P().calls_;
    return static_cast<int>(
        std::count_if(calls.begin(), calls.end(), [&](const auto& c) { return c.call == call; }));
}

}  // namespace Vendor::Consent
