#pragma once

#include <chrono>
#include <memory>

#include "sdk/startup/privacy/IRequest.h"

namespace Engine::Http {
class Client;
struct Request;
}  // namespace Engine::Http

namespace Zantry::Moxel::Privacy {

// The web-request service over the engine's HTTP client. Requests still in flight when
// the service goes away are cancelled: their error callback runs with the cancellation.
class Request final : public IRequest {
public:
    static constexpr std::chrono::milliseconds kTimeout{3000};

    Request();
    ~Request() override;

    void Get(const std::string& url, const Headers& headers, Callback onSuccess,
             Callback onError) override;
    void Post(const std::string& url, const std::map<std::string, std::string>& data,
              const Headers& headers, Callback onSuccess, Callback onError) override;
    void PostJson(const std::string& url, const std::string& jsonData, const Headers& headers,
                  Callback onSuccess, Callback onError) override;

private:
    void Send(Engine::Http::Request request, const Headers& headers, Callback onSuccess,
              Callback onError);
    std::unique_ptr<Engine::Http::Client> client_;
};

}  // namespace Zantry::Moxel::Privacy
