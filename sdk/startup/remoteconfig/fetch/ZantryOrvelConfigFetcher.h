#pragma once

#include <memory>
#include <string>

#include "sdk/startup/remoteconfig/fetch/IConfigFetcher.h"

namespace Engine::Http {
class Client;
struct Response;
}  // namespace Engine::Http

namespace Zantry::Moxel::Internal::ZantryOrvel {

// The direct configuration service: a conditional GET of the configuration address.
// Every network failure becomes 408 "No/Poor internet connection."; a 304 with a cached
// document answers that document as 200; the entity tag is taken from a 200 only.
class ZantryOrvelConfigFetcher final : public IConfigFetcher {
public:
    explicit ZantryOrvelConfigFetcher(std::shared_ptr<::Engine::Http::Client> client);

    ::Engine::Task<ConfigFetchAttemptResult> FetchAsync(
        const std::string& url, const std::string& storedEtag, const std::string& cachedJson,
        ::Engine::CancellationToken cancellation) override;

    // "W/" + tag for a weak typed tag, else the first non-empty raw "ETag" value; none.
    static std::optional<std::string> ExtractEtag(const ::Engine::Http::Response& response);
    // Br when any content-encoding value is "br", else Gzip for "gzip"/"x-gzip", else
    // Deflate, else None.
    static ConfigContentEncoding GetContentEncoding(const ::Engine::Http::Response& response);

private:
    std::shared_ptr<::Engine::Http::Client> client_;
};

}  // namespace Zantry::Moxel::Internal::ZantryOrvel
