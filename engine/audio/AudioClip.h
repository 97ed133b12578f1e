#pragma once
// A sound loaded by resource path ("Sounds/click" → <assets>/Sounds/click.ogg, else .wav) and
// shared by every source that plays it. A clip whose file is missing or malformed is silent but
// still usable: it plays for its duration (0 s when unknown) and nothing is heard.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class AudioClip {
public:
    // A silent clip: fallbacks, and tests that only care how long something plays.
    explicit AudioClip(std::string name, double duration = 0.0);

    // Through the running scene's AudioSystem cache; a silent clip (and a log line) when the
    // scene has no audio system.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);

    // The resource path it was loaded by.
    const std::string& Name() const { return name; }
    // Seconds.
    double Duration() const { return duration; }
    // Read from a usable file (even when no device plays it).
    bool HasSound() const { return !file.empty(); }
    const std::filesystem::path& File() const { return file; }

private:
    friend class AudioSystem;
    AudioClip(std::string name, double duration, std::filesystem::path file);

    std::string name;
    double duration = 0.0;
    std::filesystem::path file;
};

}  // namespace engine
