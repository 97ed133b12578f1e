#pragma once
// Checks on outside addresses, shared by the HTTP client and OpenURL.

#include <string>
#include <string_view>

namespace engine {

// "http://..." or "https://..." (any case) with a host, and no spaces or control characters.
bool IsWebUrl(std::string_view url);

// The address without its user part, query and fragment, for log lines: keys and tokens often
// ride in the query, and nothing secret is logged.
std::string UrlForLog(std::string_view url);

}  // namespace engine
