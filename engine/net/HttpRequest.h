#pragma once
// One GET (or POST): where from, where to, and how long and how large it may get.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
    // http:// or https:// only; anything else is refused without a transfer.
    std::string url;
    // Whole transfer, seconds of real time; 0 = no limit.
    double timeoutSeconds = 30.0;
    // Until the connection stands (DNS, TCP, TLS), seconds of real time; 0 = curl's own.
    double connectTimeoutSeconds = 10.0;
    // Largest body accepted, bytes; a larger one fails as TooLarge. 0 = no limit.
    uint64_t maxBytes = 16u << 20;
    // Redirects followed before failing as TooManyRedirects; 0 = none followed.
    int maxRedirects = 5;
    // Empty: the body is kept in memory. Set: the body is written to `file` under a temporary
    // name next to it and renamed when complete, so a failed transfer leaves `file` as it was.
    std::filesystem::path file;
    // Set: the request is a POST of these bytes, sent as `contentType`.
    std::optional<std::string> postBody;
    std::string contentType = "application/json";
};

}  // namespace engine
