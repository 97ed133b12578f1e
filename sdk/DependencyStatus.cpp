/*
 * Converts a status to its name and back through one table, where a name's index is the status
 * number.
 */
#include "sdk/DependencyStatus.h"

#include <cstring>
#include <iterator>

namespace sdk {
namespace {

constexpr const char* Names[] = {
    "Available",           "UnavailableDisabled",   "UnavailableInvalid",
    "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
    "UnavailableUpdating", "UnavailableOther",
};

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    auto index = static_cast<size_t>(status);
    // A number outside the table, such as 8, falls back to the last name.
    return index < std::size(Names) ? Names[index] : "UnavailableOther";
}

bool ParseDependencyStatus(const char* name, DependencyStatus& status) {
    for (size_t i = 0; i < std::size(Names); ++i) {
        if (std::strcmp(Names[i], name) == 0) {
            status = static_cast<DependencyStatus>(i);
            return true;
        }
    }
    // On failure, status keeps what the caller had in it.
    return false;
}

}  // namespace sdk
