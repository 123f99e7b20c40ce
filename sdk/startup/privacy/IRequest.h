#pragma once

#include <functional>
#include <map>
#include <string>

#include "sdk/startup/privacy/WebRequestResult.h"

namespace Zantry::Moxel::Privacy {

// The SDK's web-request service. Each request has a three-second time-out; it succeeds only
// without a transport error and with a status from 200 to 299. Exactly one callback runs,
// on the main thread; a callback not given is skipped.
class IRequest {
public:
    using Headers = std::map<std::string, std::string>;
    using Callback = std::function<void(const WebRequestResult&)>;

    virtual ~IRequest() = default;
    virtual void Get(const std::string& url, const Headers& headers, Callback onSuccess,
                     Callback onError) = 0;
    // A form POST: each pair becomes a field.
    virtual void Post(const std::string& url, const std::map<std::string, std::string>& data,
                      const Headers& headers, Callback onSuccess, Callback onError) = 0;
    // A POST of the JSON text with "Content-Type: application/json".
    virtual void PostJson(const std::string& url, const std::string& jsonData,
                          const Headers& headers, Callback onSuccess, Callback onError) = 0;
};

}  // namespace Zantry::Moxel::Privacy
