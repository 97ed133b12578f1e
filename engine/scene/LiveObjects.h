#pragma once
// Debug builds keep a list of every GameObject and Component alive. When the process ends, after
// every static destructor, none may be left: one still alive was never destroyed (a scene that
// was never deleted, an object held by a static, a component made and never attached). The
// leftovers are logged by name and the process exits with status 1, so the test binary or the
// game run that leaked fails; the sanitizer suite runs every test this way. Release builds keep
// no list.

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

class Component;
class GameObject;

namespace liveobjects {

#ifdef NDEBUG
inline constexpr bool kIsCounted = false;
#else
inline constexpr bool kIsCounted = true;
#endif

// GameObjects and Components alive now; 0 when not counted.
size_t Count();
// One line per GameObject alive, oldest first, with its components
// (`GameObject "Level/Ball" with engine::Rigidbody2D, Ball`), then one per component that is on
// no object (`Ball on no object`).
std::vector<std::string> Describe();

}  // namespace liveobjects

namespace detail {
#ifdef NDEBUG
inline void TrackLive(const GameObject*) {}
inline void TrackLive(const Component*) {}
inline void UntrackLive(const void*) {}
#else
void TrackLive(const GameObject* object);
void TrackLive(const Component* component);
void UntrackLive(const void* objectOrComponent);
#endif
}  // namespace detail

}  // namespace engine
