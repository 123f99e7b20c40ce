#include "sdk/replay/core/ReplayConfigClient.h"

#include "engine/core/Exceptions.h"
#include "sdk/replay/core/ReplayConfigParser.h"

#ifndef OSTRIM_CONFIG_HOST
#define OSTRIM_CONFIG_HOST ""
#endif

namespace OstrimCore {

std::string ReplayConfigClient::ProductionHost() {
    return OSTRIM_CONFIG_HOST;
}

ReplayConfigClient::ReplayConfigClient(const std::optional<std::string>& projectId,
                                       std::shared_ptr<IReplayConfigTransport> transport,
                                       std::shared_ptr<IReplayConfigStore> store,
                                       const std::optional<std::string>& artifactBaseUrl)
    : transport_(std::move(transport)), store_(std::move(store)) {
    if (!transport_)
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'transport')");
    if (!store_) throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'store')");
    const auto id = projectId ? Engine::Guid::TryParse(*projectId) : std::nullopt;
    if (!id) throw Engine::ArgumentException("Project id must be a UUID. (Parameter 'projectId')");
    projectId_ = *id;

    std::string base =
        artifactBaseUrl && !artifactBaseUrl->empty() ? *artifactBaseUrl : ProductionHost();
    while (!base.empty() && base.back() == '/') base.pop_back();
    artifactUrl_ = base + "/v1/" + projectId_.ToString("D") + ".json";

    const std::optional<std::string> cached = store_->Read();
    if (!cached || cached->empty()) return;
    ReplayConfigState parsed;
    if (ReplayConfigParser::TryParse(*cached, parsed))
        state_ = std::move(parsed);
    else
        store_->Clear();
}

const ReplayConfigState& ReplayConfigClient::AcceptResponse(
    const std::optional<std::string>& body) {
    ReplayConfigState parsed;
    if (!body || !ReplayConfigParser::TryParse(*body, parsed)) return state_;
    state_ = std::move(parsed);
    try {
        store_->Write(*body);
    } catch (const Engine::IOException&) {
        // The cache only saves a fetch at the next start; the new state holds regardless.
    }
    return state_;
}

std::shared_ptr<const ReplayConfig> ReplayConfigClient::Effective(
    const ReplayLocalOptions* local) const {
    if (state_.Status != ReplayConfigStatus::Enabled || !state_.Config) return nullptr;
    if (!local) return state_.Config;
    return std::make_shared<const ReplayConfig>(state_.Config->Tighten(local));
}

}  // namespace OstrimCore
