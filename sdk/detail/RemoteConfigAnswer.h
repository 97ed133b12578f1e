#pragma once
// The remote-configuration answer: a JSON object of values (or one under "entries"), each kept as
// text. It comes from the network, so anything else is refused with `problem` set.

#include <optional>
#include <string>

#include "sdk/IRemoteConfig.h"

namespace sdk::detail {

std::optional<IRemoteConfig::Values> ParseRemoteConfigAnswer(const std::string& body,
                                                             const std::string& source,
                                                             std::string& problem);

}  // namespace sdk::detail
