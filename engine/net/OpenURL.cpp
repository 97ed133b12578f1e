/*
 * Hands a web address to the replaceable opener or, without one, to SDL. The address check comes
 * first, so a replacement isn't given a refused address either, and log lines go through
 * UrlForLog.
 */
#include "engine/net/OpenURL.h"

#include <SDL.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/net/Url.h"

namespace engine {
namespace {

UrlOpener& Opener() {
    static UrlOpener opener;
    return opener;
}

}  // namespace

void SetUrlOpener(UrlOpener opener) {
    Opener() = std::move(opener);
}

bool OpenURL(std::string_view url) {
    if (!IsWebUrl(url)) {
        LogError("OpenURL refused " + UrlForLog(url) +
                 ": only http and https addresses are opened");
        return false;
    }
    // Asked before the window check, so a replacement also works in headless runs.
    if (const UrlOpener& opener = Opener()) return opener(url);
    // Headless runs (tests, tools, CI) have no window and must not start a browser.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        LogInfo("OpenURL without a window; not opened: " + UrlForLog(url));
        return false;
    }
    // SDL needs a terminated string, which a string_view doesn't promise.
    if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        LogError("OpenURL could not open " + UrlForLog(url) + ": " + SDL_GetError());
        return false;
    }
    LogInfo("Opened " + UrlForLog(url));
    return true;
}

}  // namespace engine
