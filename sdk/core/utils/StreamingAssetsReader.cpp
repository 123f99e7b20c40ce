#include "sdk/core/utils/StreamingAssetsReader.h"

#include "engine/core/Exceptions.h"
#include "engine/net/HttpClient.h"
#include "engine/sys/File.h"

namespace Zantry::Moxel::Core::Utils {

::Engine::Task<std::string> StreamingAssetsReader::ReadAllText(const std::string& path) {
    if (path.rfind("jar", 0) != 0 && path.rfind("http", 0) != 0)
        return ::Engine::File::ReadAllTextAsync(path);
    ::Engine::Http::Request request;
    request.url = path;
    request.decompress = true;
    return ::Engine::Http::Client::Shared()->SendAsync(request).Then(
        [url = path](const ::Engine::Task<::Engine::Http::Response>& done) -> std::string {
            const auto& response = done.Result();
            std::string error;
            if (!response.succeeded())
                error = response.errorMessage;
            else if (response.status >= 400)
                error = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reasonPhrase;
            if (!error.empty())
                throw ::Engine::IOException("Couldn't read file\nURL: " + url +
                                            "\nReason: " + error);
            return response.body;
        });
}

}  // namespace Zantry::Moxel::Core::Utils
