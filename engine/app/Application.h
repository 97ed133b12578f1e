#pragma once
// What game code may ask of the running application without knowing its host:
//
//   Application::Quit();   // the run ends after this frame, quit callbacks and all
//
// The host installs the handler while it runs; without one, Quit only logs.

#include <functional>

namespace engine {

class Application {
public:
    static void Quit();
    // nullptr removes the handler.
    static void SetQuitHandler(std::function<void()> handler);
};

}  // namespace engine
