/*
 * Runs a debugger page that sends a test event per analytics provider, and keeps a registry of
 * extra provider panels. Start builds the buttons, then the registered panels, and subscribes to
 * event state changes. A tap sends an event whose name ends in the button's position;
 * OnStateChanged reads that position back to find the button to update. The provider and item
 * lists are filled together, so one index serves both.
 */
#include "sdk/debugger/pages/AnalyticsProviderDebugScreen.h"

#include "engine/storage/Record.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsRefactorRemoteConfig.h"
#include "sdk/analytics/hub/BaseAnalyticsProviderWithLogger.h"
#include "sdk/analytics/hub/DebugAnalyticsLog.h"
#include "sdk/core/threading/EngineThreadExecutor.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
// Built on first call, so Register can run from static initializers in any order. The map is never
// deleted, so it stays usable during shutdown.
std::map<AnalyticsProvider, AnalyticsProviderDebuggerFactory::Maker>& Makers() {
    static auto* makers = new std::map<AnalyticsProvider, AnalyticsProviderDebuggerFactory::Maker>();
    return *makers;
}
}  // namespace

// A second registration replaces the first. It has to come before the page's Start, which is where
// Create is called.
void AnalyticsProviderDebuggerFactory::Register(AnalyticsProvider provider, Maker maker) {
    Makers()[provider] = std::move(maker);
}

std::shared_ptr<AnalyticsProviderDebugger> AnalyticsProviderDebuggerFactory::Create(
    AnalyticsProvider provider) {
    const auto it = Makers().find(provider);
    // An empty maker counts as unregistered, since calling it would throw.
    return it == Makers().end() || !it->second ? nullptr : it->second();
}

void AnalyticsProviderDebuggerFactory::Internal::Reset() {
    Makers().clear();
}

}  // namespace Zantry::Moxel::Internal::Analytics

namespace Zantry::Moxel::Debugger {

using namespace Internal::Analytics;

void AnalyticsProviderButton::SetTitleText(const std::string& text) {
    if (button && button->_buttonText) button->_buttonText->text = text;
}

void AnalyticsProviderButton::SetDescText(const std::string& text) {
    if (description) description->SetValue(text);
}

// Replaces the callback given at creation, so a tap no longer runs RunTest.
void AnalyticsProviderButton::SetOnClickListener(std::function<void()> listener) {
    if (button) button->_callback = std::move(listener);
}

void AnalyticsProviderButton::SetButtonColor(Engine::Color color) {
    if (button && button->_button && button->_button->targetGraphic)
        button->_button->targetGraphic->color = color;
}

std::string AnalyticsProviderButton::Title() const {
    return button && button->_buttonText ? button->_buttonText->text : std::string();
}

std::string AnalyticsProviderButton::Description() const {
    return description && description->_value ? description->_value->text : std::string();
}

Engine::Color AnalyticsProviderButton::ButtonColor() const {
    return button && button->_button && button->_button->targetGraphic
               ? button->_button->targetGraphic->color
               : Engine::Color::white();
}

std::string AnalyticsProviderDebugScreen::StateSentence(State state) {
    switch (state) {
        case State::ForwardedTo3rdParty:
            return "Event Test Forwarded to 3rd Party SDK";
        case State::Sent:
            return "Event Test Sent to Analytics Server Successfully";
        case State::SentButErrorFromServer:
            return "Sent but Error from Server";
        case State::Error:
            return "Event generated an error";
        // Shares the default, so a value outside the enum also reads as a failure to send.
        case State::ErrorSending:
        default:
            return "Error Sending Event Test";
    }
}

Engine::Color AnalyticsProviderDebugScreen::StateColor(State state) {
    switch (state) {
        case State::ForwardedTo3rdParty:
            return {0.95f, 0.60f, 0.10f, 1};
        case State::Sent:
            return {0.15f, 0.70f, 0.30f, 1};
        case State::SentButErrorFromServer:
            return {0.95f, 0.75f, 0.10f, 1};
        // Error and ErrorSending both land here; only their sentences tell them apart.
        default:
            return kFailedColor;
    }
}

void AnalyticsProviderDebugScreen::Start() {
    // Panels are collected in the loop but built after it, which puts their widgets below the test
    // buttons and the module label.
    std::vector<std::pair<Provider, std::shared_ptr<AnalyticsProviderDebugger>>> debuggers;
    for (Provider provider : {Provider::ZantryAnalytics, Provider::GameAnalytics,
                              Provider::FirebaseAnalytics, Provider::Adjust}) {
        // The index both lists are about to give this provider; the button captures it for
        // RunTest.
        const size_t position = _providerEnumList.size();
        _providerEnumList.push_back(provider);
        AnalyticsProviderButton item;
        item.button = Button(Engine::EnumToString(provider), [this, position] { RunTest(position); });
        item.description = Label("", "");
        _providerUiItemList.push_back(item);
        // The list already holds a copy, but both copies refer to the same widgets, so the colour
        // still reaches the page.
        item.SetButtonColor(kDefaultColor);
        if (auto debugger = AnalyticsProviderDebuggerFactory::Create(provider))
            debuggers.emplace_back(provider, std::move(debugger));
    }
    const auto refactor = AnalyticsManager::CachedAnalyticsRefactorRemoteConfig();
    Label("Refactored Analytics Module",
          refactor && refactor->UseRefactoredModule() ? "Enabled" : "Disabled");
    for (const auto& [provider, debugger] : debuggers) {
        // A panel that throws is logged and skipped; the others still get built and the
        // subscription below is still reached.
        try {
            debugger->Build(*this);
        } catch (const std::exception&) {
            AnalyticsLogger::Main().ErrorTag(
                TAG, "Failed to build debugger for provider: " + Engine::EnumToString(provider));
        }
    }
    AnalyticsEventLogger::OnAnalyticsEventStateChanged().Add(
        AnalyticsEventLogger::StateChangedEvent::Handler::Keyed(
            this, [this](const DebugAnalyticsLog& entry, bool) { OnStateChanged(entry); }));
    subscribed_ = true;
}

void AnalyticsProviderDebugScreen::OnDestroy() {
    if (!subscribed_) return;
    // The handler is matched by its key, this, so the lambda here can be empty.
    AnalyticsEventLogger::OnAnalyticsEventStateChanged().Remove(
        AnalyticsEventLogger::StateChangedEvent::Handler::Keyed(
            this, [](const DebugAnalyticsLog&, bool) {}));
    subscribed_ = false;
}

void AnalyticsProviderDebugScreen::RunTest(size_t position) {
    AnalyticsEventLogger::GetInstance().SetAnalyticsEventRecording(true);
    const Provider provider = _providerEnumList[position];
    AnalyticsProviderButton& item = _providerUiItemList[position];
    const bool qelV2 = AnalyticsManager::IsQelV2Active();
    // With QEL v2 active no logger is looked up. Otherwise one must exist and be initialized, or
    // the description gives the reason and nothing is sent.
    bool send = qelV2;
    if (qelV2) {
        item.SetDescText("Sending test event (QEL v2)");
    } else {
        const auto logger = AnalyticsManager::GetProviderLoggerWithEnum(provider);
        if (!logger) {
            item.SetDescText("Provider is not implementing logger interface");
        } else if (logger->IsInitialized()) {
            item.SetDescText("Sending test event");
            send = true;
        } else {
            item.SetDescText(logger->GetUninitializedErrorMessage());
        }
    }
    if (!send) {
        item.SetButtonColor(kFailedColor);
        return;
    }
    // The third button, at position 2, sends the default name followed by "2", addressed to its
    // own provider only.
    AnalyticsManager::TrackCustomEvent(DEFAULT_TEST_EVENT_NAME + std::to_string(position),
                                       std::nullopt, std::vector<Provider>{provider});
}

void AnalyticsProviderDebugScreen::OnStateChanged(const DebugAnalyticsLog& entry) {
    // The name may have a prefix, but what follows it must be a whole number: "2" selects position
    // 2, while "2x" is ignored because only one of its two characters is used.
    const auto at = entry.EventName.find(DEFAULT_TEST_EVENT_NAME);
    if (at == std::string::npos) return;
    const std::string rest = entry.EventName.substr(at + std::string(DEFAULT_TEST_EVENT_NAME).size());
    size_t position = 0;
    try {
        size_t used = 0;
        position = std::stoul(rest, &used);
        if (used != rest.size()) return;
    } catch (const std::exception&) {
        // stoul throws when no digits follow or the number overflows.
        return;
    }
    // Copied out because the task below may run after entry is gone.
    const State state = entry.StateEnum;
    // The screen may be destroyed before the task runs, so the task tests a Ref instead of
    // capturing this. It also checks the position, since any number can follow the name.
    Engine::Ref<AnalyticsProviderDebugScreen> self(this);
    Internal::Utils::EngineThreadExecutor::Execute([self, position, state] {
        if (!self || position >= self->_providerUiItemList.size()) return;
        auto& item = self->_providerUiItemList[position];
        item.SetDescText(StateSentence(state));
        item.SetButtonColor(StateColor(state));
    });
}

}  // namespace Zantry::Moxel::Debugger
