#pragma once
// The keys the game answers, as went-down-this-frame flags. The host feeds them between frames
// exactly as it feeds the pointer:
//
//   host, each frame:   BeginFrame(); Press(key) for every key event polled or scripted
//   game, in Update:    WentDown(Key::Back)
//
// Back is Escape on a keyboard and the back key of a phone: "go back one step".

#include <array>
#include <cstddef>

namespace engine {

enum class Key { Back };

class KeyState {
public:
    // Clears every went-down flag.
    void BeginFrame() { wentDown.fill(false); }
    void Press(Key key) { wentDown[Index(key)] = true; }
    bool WentDown(Key key) const { return wentDown[Index(key)]; }

private:
    static constexpr size_t Index(Key key) { return static_cast<size_t>(key); }
    std::array<bool, 1> wentDown{};
};

}  // namespace engine
