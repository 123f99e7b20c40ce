/*
 * Shows an audio ad through a main network and turns to a fallback when the main one refuses the
 * request or reports a failure later. TrySetFallback picks both from a fresh set of instances and
 * has to run before Initialize, which subscribes to their events and starts them. ShowAudioAd and
 * OnFailed both go through TryShow, which moves _currentAdNetwork; state, pause, close and price
 * calls then go to that network alone. The networks' events are raised again as this object's own.
 */
#include "sdk/ads/audio/CompositeAudioAdsNetwork.h"

#include <mutex>
#include <sstream>
#include <vector>

#include "sdk/ads/audio/AudioMobAdsNetwork.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
struct Registry {
    std::mutex mutex;
    std::vector<AudioAdsNetworks::Factory> factories;
};
// The registry is allocated once and never freed, so it stays usable while other static objects
// are being destroyed.
Registry& R() {
    static auto* r = new Registry;
    return *r;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    // std::getline gives no last empty part, so it is added here: "fake/" yields "fake" and "",
    // and an empty text yields one empty part. The result therefore has at least one element.
    if (!text.empty() && text.back() == separator) parts.emplace_back();
    if (text.empty()) parts.emplace_back();
    return parts;
}

std::shared_ptr<IAudioAdsNetwork> Named(
    const std::vector<std::shared_ptr<IAudioAdsNetwork>>& networks, const std::string& name) {
    // The first match wins, and null entries, which a factory may return, are skipped.
    for (const auto& network : networks)
        if (network && network->Name() == name) return network;
    return nullptr;
}
}  // namespace

void AudioAdsNetworks::Register(Factory factory) {
    std::lock_guard<std::mutex> lock(R().mutex);
    R().factories.push_back(std::move(factory));
}

void AudioAdsNetworks::ResetForTests() {
    std::lock_guard<std::mutex> lock(R().mutex);
    R().factories.clear();
}

std::vector<std::shared_ptr<IAudioAdsNetwork>> AudioAdsNetworks::InstantiateAll() {
    // The factories are copied under the lock and run after it is released, so a factory that
    // calls Register doesn't deadlock on this non-recursive mutex.
    std::vector<Factory> factories;
    {
        std::lock_guard<std::mutex> lock(R().mutex);
        factories = R().factories;
    }
    std::vector<std::shared_ptr<IAudioAdsNetwork>> all{std::make_shared<AudioMobAdsNetwork>()};
    for (const auto& factory : factories)
        if (factory) all.push_back(factory());
    return all;
}

CompositeAudioAdsNetwork::~CompositeAudioAdsNetwork() {
    // The relayed delegates capture this, and a network held elsewhere can outlive this object, so
    // they must be removed first.
    if (_mainAdNetwork) Unrelay(*_mainAdNetwork);
    if (_fallbackAdNetwork) Unrelay(*_fallbackAdNetwork);
}

bool CompositeAudioAdsNetwork::TrySetFallback(const std::string& names) {
    const std::vector<std::string> parts = Split(names, AD_NETWORK_SEPARATOR);
    const auto networks = AudioAdsNetworks::InstantiateAll();
    if (!parts.empty()) _mainAdNetwork = Named(networks, parts[0]);
    if (parts.size() >= 2) {
        _fallbackAdNetwork = Named(networks, parts[1]);
        // An unknown main name promotes the fallback: "x/fake" leaves "fake" as main, no fallback,
        // and the name "fake". With both found, the name is "fake/spare". Parts after the second
        // are ignored.
        if (!_mainAdNetwork) _mainAdNetwork = std::exchange(_fallbackAdNetwork, nullptr);
    }
    _currentAdNetwork = _mainAdNetwork;
    _name.clear();
    if (_mainAdNetwork) _name = _mainAdNetwork->Name();
    if (_fallbackAdNetwork) _name += AD_NETWORK_SEPARATOR + _fallbackAdNetwork->Name();
    return _mainAdNetwork != nullptr;
}

void CompositeAudioAdsNetwork::Relay(IAudioAdsNetwork& network) {
    const void* key = this;
    network.UserSkipTriggered.Add(
        Engine::Delegate<void()>::Keyed(key, [this] { UserSkipTriggered.Invoke(); }));
    network.AudioAdFailed.Add(
        Engine::Delegate<void()>::Keyed(key, [this, from = &network] { OnFailed(from); }));
    network.AudioAdShown.Add(Engine::Delegate<void()>::Keyed(key, [this] { AudioAdShown.Invoke(); }));
    network.AudioAdClosed.Add(
        Engine::Delegate<void()>::Keyed(key, [this] { AudioAdClosed.Invoke(); }));
}

void CompositeAudioAdsNetwork::Unrelay(IAudioAdsNetwork& network) {
    // Removal matches on the key, which must be the same pointer Relay used; the empty body is
    // never meant to run.
    const auto none = Engine::Delegate<void()>::Keyed(static_cast<const void*>(this), [] {});
    network.UserSkipTriggered.Remove(none);
    network.AudioAdFailed.Remove(none);
    network.AudioAdShown.Remove(none);
    network.AudioAdClosed.Remove(none);
}

void CompositeAudioAdsNetwork::Initialize(bool consent, bool isCcpaApplicable,
                                          std::shared_ptr<IAudioAdsEvents> audioAdsEvents) {
    if (_mainAdNetwork) {
        Relay(*_mainAdNetwork);
        _mainAdNetwork->Initialize(consent, isCcpaApplicable, audioAdsEvents);
    }
    if (_fallbackAdNetwork) {
        Relay(*_fallbackAdNetwork);
        _fallbackAdNetwork->Initialize(consent, isCcpaApplicable, audioAdsEvents);
    }
}

void CompositeAudioAdsNetwork::OnFailed(const IAudioAdsNetwork* from) {
    (void)from;
    // Only a failure of the main network leads to the fallback. Once the fallback is current, its
    // failure goes to the listeners, so the two can't retry in a loop.
    if (_currentAdNetwork && _currentAdNetwork == _mainAdNetwork && _fallbackAdNetwork) {
        TryShow(_fallbackAdNetwork);
        return;
    }
    AudioAdFailed.Invoke();
}

bool CompositeAudioAdsNetwork::TryShow(const std::shared_ptr<IAudioAdsNetwork>& network) {
    // Set before the request, so that a failure raised inside ShowAudioAd is judged against the
    // network being tried.
    _currentAdNetwork = network;
    if (!_positionData || !_positionData->obj) return false;
    return network->ShowAudioAd(_positionData->obj);
}

bool CompositeAudioAdsNetwork::ShowAudioAd(IAudioAdPositionBehaviour* position) {
    // The position is kept because OnFailed may need it long after this call returns. It is a
    // borrowed pointer, so the caller must keep it alive until then.
    _positionData = std::make_unique<PositionData>(PositionData{position});
    if (!_mainAdNetwork) return false;
    bool shown = TryShow(_mainAdNetwork);
    if (!shown && _fallbackAdNetwork) shown = TryShow(_fallbackAdNetwork);
    return shown;
}

void CompositeAudioAdsNetwork::OnApplicationPause(bool paused) {
    if (_currentAdNetwork) _currentAdNetwork->OnApplicationPause(paused);
}

AudioAdState CompositeAudioAdsNetwork::GetState() {
    // Before a network is chosen there is nothing to ask, hence Misconfigured here and -1 from
    // GetLoadedCpm.
    return _currentAdNetwork ? _currentAdNetwork->GetState() : AudioAdState::Misconfigured;
}

void CompositeAudioAdsNetwork::CloseAudioAd() {
    if (_currentAdNetwork) _currentAdNetwork->CloseAudioAd();
}

bool CompositeAudioAdsNetwork::IsShowingAd() {
    return _currentAdNetwork && _currentAdNetwork->IsShowingAd();
}

void CompositeAudioAdsNetwork::OnFullscreenAdShow() {
    if (_currentAdNetwork) _currentAdNetwork->OnFullscreenAdShow();
}

double CompositeAudioAdsNetwork::GetLoadedCpm() {
    return _currentAdNetwork ? _currentAdNetwork->GetLoadedCpm() : -1.0;
}

}  // namespace Zantry::Moxel::Internal::Ads
