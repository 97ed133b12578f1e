#pragma once
// What a finished GET hands to its completion.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

enum class HttpError {
    None,              // a 1xx-3xx answer, fully received
    Http,              // the server answered 4xx or 5xx (statusCode says which)
    Timeout,           // a time-out of the request ran out
    TooLarge,          // the body is larger than the request's maxBytes
    TooManyRedirects,  // more redirects than the request's maxRedirects
    Truncated,         // the connection closed before the announced body was complete
    Connection,        // DNS, TCP or TLS failed (certificates are always checked)
    File,              // the destination file could not be written or renamed
    Refused,           // not an http/https address, or not a valid one
};

std::string_view HttpErrorName(HttpError error);

struct HttpResult {
    HttpError error = HttpError::None;
    // The HTTP status of the last answer; 0 when none came.
    int statusCode = 0;
    // The body (memory requests; also the error page of a 4xx/5xx answer).
    std::string body;
    // File requests: the destination, complete, when error is None.
    std::filesystem::path file;
    // Body bytes received.
    uint64_t bytes = 0;
    // Plain words about the failure; empty on success. Holds no query string of the address.
    std::string message;

    bool IsOk() const { return error == HttpError::None; }
};

}  // namespace engine
