#pragma once
// The answer of the platform's check that the analytics and configuration services can run;
// 0 is the only good one.

namespace sdk {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// "Available", "UnavailableMissing", ...: the names the status is logged and set with.
const char* DependencyStatusName(DependencyStatus status);
// The status of that name; false when there is none.
bool ParseDependencyStatus(const char* name, DependencyStatus& status);

}  // namespace sdk
