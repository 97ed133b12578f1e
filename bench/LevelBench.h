#pragma once
// The real game, built headless for benchmarks: the host's scene with every system, the game
// scene on it, and a level loaded through the level flow controller.

#include <filesystem>
#include <memory>

namespace engine {
class App;
class Scene;
}  // namespace engine

class LevelBench {
public:
    LevelBench();
    ~LevelBench();

    engine::Scene& GetScene();
    // Loads level `id` through GameController::LoadLevel and lets its first frames run.
    void Load(int id);
    void Frames(int count);
    // Objects under the placed level (0 without one).
    size_t LevelObjectCount() const;

private:
    std::filesystem::path dataDir;
    std::unique_ptr<engine::App> app;
};

// Resident memory of this process in bytes.
size_t ResidentBytes();
