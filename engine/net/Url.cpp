/*
 * Checks and shortens addresses by scanning the text. IsWebUrl cuts away scheme, path, user part
 * and port until the bare host is left; UrlForLog cuts out the parts that may hold secrets, then
 * limits the length.
 */
#include "engine/net/Url.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

// The prefix must be in lower case, since only the text is folded.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

size_t SchemeLength(std::string_view url) {
    if (StartsWithNoCase(url, "http://")) return 7;
    if (StartsWithNoCase(url, "https://")) return 8;
    return 0;
}

}  // namespace

bool IsWebUrl(std::string_view url) {
    size_t scheme = SchemeLength(url);
    if (scheme == 0) return false;
    bool hasBadChar = std::any_of(url.begin(), url.end(), [](char c) {
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
    if (hasBadChar) return false;
    std::string_view rest = url.substr(scheme);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    // Without an '@', find returns npos and npos + 1 wraps to 0, so the whole authority is kept.
    std::string_view host = authority.substr(authority.find('@') + 1);
    // A bracketed IPv6 host contains colons itself, so it must not reach the port cut below.
    if (!host.empty() && host.front() == '[') return host.find(']') != std::string_view::npos;
    host = host.substr(0, host.find(':'));
    return !host.empty();
}

std::string UrlForLog(std::string_view url) {
    constexpr size_t MaxLength = 200;
    std::string_view kept = url.substr(0, url.find_first_of("?#"));
    std::string out;
    size_t scheme = kept.find("://");
    size_t hostStart = scheme == std::string_view::npos ? 0 : scheme + 3;
    size_t authorityEnd = std::min(kept.find('/', hostStart), kept.size());
    size_t at = kept.rfind('@', authorityEnd);
    if (hostStart > 0 && at != std::string_view::npos && at >= hostStart) {
        out.append(kept.substr(0, hostStart)).append(kept.substr(at + 1));
    } else {
        out.append(kept);
    }
    out.resize(std::min(out.size(), MaxLength));
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    return out;
}

}  // namespace engine
