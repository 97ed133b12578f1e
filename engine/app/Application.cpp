/*
 * Hands a quit request from game code to the one handler installed at that moment, kept in a
 * function-local static that is built on first use.
 */
#include "engine/app/Application.h"

#include "engine/log/Log.h"

namespace engine {
namespace {
std::function<void()>& QuitHandler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

void Application::Quit() {
    LogInfo("Application: quit asked for");
    if (QuitHandler()) {
        QuitHandler()();
    } else {
        LogWarning("Application: no host to quit");
    }
}

void Application::SetQuitHandler(std::function<void()> handler) {
    QuitHandler() = std::move(handler);
}

}  // namespace engine
