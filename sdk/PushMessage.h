#pragma once
// A push message as the messaging service hands it over.

#include <map>
#include <optional>
#include <string>

namespace sdk {

struct PushMessage {
    struct Notification {
        std::string title;
        std::string body;
        // Android's notification channel, when the message names one.
        std::optional<std::string> channelId;
    };

    std::optional<Notification> notification;
    std::string from;
    std::string link;
    std::map<std::string, std::string> data;
};

}  // namespace sdk
