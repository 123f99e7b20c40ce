#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/storage/Guid.h"
#include "sdk/replay/core/IReplayConfigStore.h"
#include "sdk/replay/core/IReplayConfigTransport.h"
#include "sdk/replay/core/ReplayConfigState.h"
#include "sdk/replay/core/ReplayLocalOptions.h"

namespace OstrimCore {

// Holds a project's configuration state: the cached document at first, then every document
// the service answers with. A failed or malformed answer keeps the state in force. Main
// thread.
class ReplayConfigClient {
public:
    // The production configuration host, set when the library is built; empty unless a
    // deployment sets it.
    static std::string ProductionHost();

    // `projectId` must read as a GUID (argument error "Project id must be a UUID."). An
    // empty base address means the production host.
    ReplayConfigClient(const std::optional<std::string>& projectId,
                       std::shared_ptr<IReplayConfigTransport> transport,
                       std::shared_ptr<IReplayConfigStore> store,
                       const std::optional<std::string>& artifactBaseUrl);

    const std::string& ArtifactUrl() const { return artifactUrl_; }
    const ReplayConfigState& State() const { return state_; }
    const Engine::Guid& ProjectId() const { return projectId_; }
    IReplayConfigTransport& Transport() const { return *transport_; }

    // A body that parses becomes the state and the cached body (a cache that cannot be
    // written does not stop it); none or a malformed body changes nothing.
    const ReplayConfigState& AcceptResponse(const std::optional<std::string>& body);

    // Null unless Enabled; the configuration narrowed by `local` when given.
    std::shared_ptr<const ReplayConfig> Effective(const ReplayLocalOptions* local) const;

private:
    Engine::Guid projectId_;
    std::shared_ptr<IReplayConfigTransport> transport_;
    std::shared_ptr<IReplayConfigStore> store_;
    ReplayConfigState state_;
    std::string artifactUrl_;
};

}  // namespace OstrimCore
