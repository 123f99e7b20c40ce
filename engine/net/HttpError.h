#pragma once

namespace Engine::Http {

// Why a request failed. Failures come back as values, never as exceptions.
enum class ErrorKind {
    None,
    Timeout,            // the request's time-out passed
    Cancelled,          // the caller's token, Abort, or the client going away
    ConnectionRefused,  // nothing accepted the connection
    NameNotResolved,    // the host (or proxy) name did not resolve
    Tls,                // handshake or certificate verification failed
    TooLarge,           // the body (raw or decoded) passed the size bound
    ConnectionLost,     // the peer closed or broke the connection mid-response
    Decoding,           // the body could not be decoded by its content encoding
    InvalidRequest,     // bad URL, unsupported scheme, bad option
    Network,            // any other transport failure
};

const char* ErrorKindName(ErrorKind kind);

}  // namespace Engine::Http
