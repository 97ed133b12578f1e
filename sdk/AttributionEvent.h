#pragma once
// An event of the attribution service: a token from its dashboard, optionally with revenue.

#include <optional>
#include <string>

namespace sdk {

struct AttributionEvent {
    std::string token;
    std::optional<double> revenue;
    std::string currency = "USD";
};

}  // namespace sdk
