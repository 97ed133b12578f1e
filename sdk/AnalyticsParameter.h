#pragma once
// One named value of an analytics event.

#include <cstdint>
#include <string>
#include <variant>

namespace sdk {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

}  // namespace sdk
