#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/net/EntityTag.h"
#include "engine/net/HttpError.h"
#include "engine/net/HttpHeaders.h"
#include "engine/net/ResponseBody.h"

namespace Engine::Http {

struct Response {
    // None when the exchange completed; the status may still be any code.
    ErrorKind error = ErrorKind::None;
    std::string errorMessage;
    int status = 0;
    std::string reasonPhrase;
    std::string httpVersion;  // "1.1", "2", ...
    Headers headers;
    // The whole body (Completion::ContentRead), decoded when asked.
    std::string body;
    // The streaming body (Completion::HeadersRead). Dropping it aborts the transfer.
    std::shared_ptr<ResponseBody> content;

    bool succeeded() const { return error == ErrorKind::None; }
    bool IsSuccessStatusCode() const { return status >= 200 && status <= 299; }
    // The parsed ETag header; none when absent or not a valid tag.
    std::optional<EntityTag> ETag() const {
        auto raw = headers.Get("ETag");
        return raw ? EntityTag::Parse(*raw) : std::nullopt;
    }
};

}  // namespace Engine::Http
