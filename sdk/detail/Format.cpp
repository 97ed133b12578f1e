/*
 * Formats doubles through snprintf into a 32-byte buffer, which cuts longer text short instead of
 * overrunning.
 */
#include "sdk/detail/Format.h"

#include <cstdio>

namespace sdk::detail {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

std::string Money(double usd) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", usd);
    return text;
}

}  // namespace sdk::detail
