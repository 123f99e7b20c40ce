/*
 * Lets tests see how the analytics hub drives its providers by turning calls and events into lines
 * of one shared journal. The line-up registers a factory per slot; when a factory runs, the
 * provider it makes writes to that journal and is kept for the test to inspect or to make throw.
 * Since the providers share one vector, its order also shows who was called first. The vector has
 * no lock, so calls and events must not arrive on several threads at once.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/hub/AnalyticsProviderRegistry.h"
#include "sdk/analytics/hub/IAnalyticsAttributionProvider.h"
#include "sdk/analytics/hub/IDeactivatableAnalyticsProvider.h"

namespace Zantry::Moxel::Internal::Analytics::Testing {

// A provider that writes what it hears into a shared journal ("<name>:<event>"). Like the
// real ones it subscribes to the hub's game events (and, unless it subscribes late, the
// custom events addressed to its kind) in its constructor, or at Instantiate when
// `subscribeAtInstantiate` is set, and unsubscribes when deactivated.
class FakeAnalyticsProvider final : public BaseAnalyticsProviderWithLogger,
                                    public IDeactivatableAnalyticsProvider,
                                    public IAnalyticsAttributionProvider {
public:
    FakeAnalyticsProvider(std::string name, AnalyticsProvider kind,
                          std::shared_ptr<std::vector<std::string>> journal,
                          bool subscribeAtInstantiate = false)
        : name_(std::move(name)),
          kind_(kind),
          journal_(std::move(journal)),
          subscribeAtInstantiate_(subscribeAtInstantiate) {
        if (!subscribeAtInstantiate) Subscribe();
    }

    AnalyticsProvider GetProviderEnum() const override { return kind_; }
    // The note comes before the throw, so a failed call still shows in the journal, while a late
    // subscriber stays unsubscribed.
    void Instantiate(const std::string& mediation) override {
        Note("instantiate " + mediation);
        if (throwOn == "Instantiate") throw std::runtime_error(name_ + " could not instantiate");
        // Skipped when the constructor has already subscribed, so the handlers are not added
        // twice. After Deactivate the flag is false again and a new Instantiate subscribes anew.
        if (!subscribed_) Subscribe();
    }
    void Initialize(const AnalyticsProviderInfo& info) override {
        // Kept before the throw, so a test can check what was passed even to a failing start.
        lastInfo = info;
        if (throwOn == "Initialize") throw std::runtime_error(name_ + " could not start");
        SetInitialized(true);
        Note("initialize");
    }
    // Throws before the note, unlike Instantiate: a refused change leaves no line in the journal.
    void UpdateMediation(const std::string& mediation) override {
        if (throwOn == "UpdateMediation") throw std::runtime_error(name_ + " refused");
        Note("mediation " + mediation);
    }
    void Deactivate() override {
        Note("deactivate");
        Unsubscribe();
    }
    std::optional<AttributionData> GetAttributionData() override { return attribution; }

    // The exact name of the method to fail: "Instantiate", "Initialize" or "UpdateMediation".
    // Other text makes nothing throw.
    std::string throwOn;
    std::optional<AttributionData> attribution;
    std::optional<AnalyticsProviderInfo> lastInfo;

private:
    void Note(const std::string& what) { journal_->push_back(name_ + ":" + what); }

    // The handlers are keyed by this object and capture a bare this, so they have to be removed
    // before the provider is destroyed.
    void Subscribe() {
        subscribed_ = true;
        AnalyticsManager::OnGameStartedEvent().Add(
            Engine::Delegate<void(const GameStartedParameters&)>::Keyed(
                this, [this](const GameStartedParameters& p) { Note("start " + p.level); }));
        // The level is dereferenced unchecked, so a test's finish event must carry one.
        AnalyticsManager::OnGameFinishedEvent().Add(
            Engine::Delegate<void(const GameFinishedParameters&)>::Keyed(
                this, [this](const GameFinishedParameters& p) { Note("finish " + *p.level); }));
        AnalyticsManager::OnTrackCustomEvent().Add(
            AnalyticsManager::TrackCustomEventDelegate::Handler::Keyed(
                this, [this](const std::string& name, const std::optional<std::string>&,
                             const std::vector<AnalyticsProvider>& destinations,
                             const EventContextProperties*) {
                    // A late subscriber adds this handler too but drops the event here, so its
                    // journal has no "custom" lines.
                    if (subscribeAtInstantiate_) return;
                    // Notes once per matching entry, so a kind listed twice gives two lines.
                    for (AnalyticsProvider d : destinations)
                        if (d == kind_) Note("custom " + name);
                }));
    }
    void Unsubscribe() {
        subscribed_ = false;
        // The lambdas here do nothing and differ from the ones added; the match rests on the key,
        // this, which must be the same as in Subscribe.
        AnalyticsManager::OnGameStartedEvent().Remove(
            Engine::Delegate<void(const GameStartedParameters&)>::Keyed(
                this, [](const GameStartedParameters&) {}));
        AnalyticsManager::OnGameFinishedEvent().Remove(
            Engine::Delegate<void(const GameFinishedParameters&)>::Keyed(
                this, [](const GameFinishedParameters&) {}));
        AnalyticsManager::OnTrackCustomEvent().Remove(
            AnalyticsManager::TrackCustomEventDelegate::Handler::Keyed(
                this, [](const std::string&, const std::optional<std::string>&,
                         const std::vector<AnalyticsProvider>&, const EventContextProperties*) {}));
    }

    std::string name_;
    AnalyticsProvider kind_;
    std::shared_ptr<std::vector<std::string>> journal_;
    bool subscribeAtInstantiate_;
    bool subscribed_ = false;
};

// Registers the usual line-up (GameAnalytics, Firebase, Adjust, TikTok, both QEL paths,
// AppLovin), each writing into `journal`; the providers made are kept in `made` by slot.
struct FakeProviderLineUp {
    std::shared_ptr<std::vector<std::string>> journal =
        std::make_shared<std::vector<std::string>>();
    std::map<AnalyticsProviderSlot, std::shared_ptr<FakeAnalyticsProvider>> made;

    // Four slots share the ZantryAnalytics kind, but TikTok and AppLovin subscribe late. A custom
    // event "x" addressed once to that kind therefore gives "QEL:custom x" and "QEL2:custom x"
    // only.
    void Register() {
        Add(AnalyticsProviderSlot::GameAnalytics, "GA", AnalyticsProvider::GameAnalytics, false);
        Add(AnalyticsProviderSlot::Firebase, "Firebase", AnalyticsProvider::FirebaseAnalytics,
            false);
        Add(AnalyticsProviderSlot::Adjust, "Adjust", AnalyticsProvider::Adjust, false);
        Add(AnalyticsProviderSlot::TikTok, "TikTok", AnalyticsProvider::ZantryAnalytics, true);
        Add(AnalyticsProviderSlot::ZantryAnalytics, "QEL", AnalyticsProvider::ZantryAnalytics,
            false);
        Add(AnalyticsProviderSlot::QelAnalytics, "QEL2", AnalyticsProvider::ZantryAnalytics, false);
        Add(AnalyticsProviderSlot::AppLovinEvents, "AppLovin", AnalyticsProvider::ZantryAnalytics,
            true);
    }
    void Add(AnalyticsProviderSlot slot, const std::string& name, AnalyticsProvider kind,
             bool atInstantiate) {
        // The factory captures this line-up by pointer, so the line-up must stay alive and in
        // place for as long as the registry may run it.
        AnalyticsProviderRegistry::Register(slot, [this, slot, name, kind,
                                                   atInstantiate](const AnalyticsSettings&) {
            auto p = std::make_shared<FakeAnalyticsProvider>(name, kind, journal, atInstantiate);
            // A second run of the factory for the same slot replaces the earlier provider here.
            made[slot] = p;
            return p;
        });
    }
    // Copies the lines and empties the same vector in place, because the providers hold that
    // vector; a new one would not receive their notes. A second call returns only what was written
    // since the first.
    std::vector<std::string> Take() {
        auto out = *journal;
        journal->clear();
        return out;
    }
};

}  // namespace Zantry::Moxel::Internal::Analytics::Testing
