#pragma once
// Numbers in log lines.

#include <string>

namespace sdk::detail {

// Shortest form: "15", "0.25".
std::string Number(double value);
// Four decimals: "0.0125".
std::string Money(double usd);

}  // namespace sdk::detail
