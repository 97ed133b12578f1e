/*
 * Builds clips and hands path loads to the running scene's audio system, whose cache lets repeated
 * loads share one clip.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/log/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, double duration)
    : name(std::move(name)), duration(duration > 0.0 ? duration : 0.0) {}

AudioClip::AudioClip(std::string name, double duration, std::filesystem::path file)
    : name(std::move(name)), duration(duration), file(std::move(file)) {}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    if (AudioSystem* audio = AudioSystem::Current()) return audio->LoadClip(resourcePath);
    LogError("Audio clip " + std::string(resourcePath) + ": no audio system in the scene");
    // This clip is made anew on each call and cached nowhere, so a later Load can still get the
    // real one.
    return std::make_shared<AudioClip>(std::string(resourcePath));
}

}  // namespace engine
