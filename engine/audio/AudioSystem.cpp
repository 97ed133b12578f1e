/*
 * Sound playback is kept as a list of voices that is advanced by unscaled frame time, and the
 * SDL_mixer channels are made to follow it. Starting a sound appends a voice and then tries to
 * output it: the clip is decoded once, a channel is taken, and volume and pause are applied. Each
 * frame the voices move forward, and those that ran out or lost their source are silenced and
 * removed. A voice and its channel refer to each other by channel number and voice id, and both
 * sides must be updated together. Without a device no voice gets a channel, yet the list behaves
 * the same.
 */
#include "engine/audio/AudioSystem.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/detail/ClipFile.h"
#include "engine/log/Log.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// Must be 0, because Mix_ReserveChannels sets channels aside from the lowest number up.
constexpr int MusicChannel = 0;
// SDL_mixer's channels are process-wide, so only one system at a time may drive them.
AudioSystem* deviceOwner = nullptr;

// A channel of -1 means the voice is tracked but not heard. Live voices have ids from 1 up; Update
// sets the id to 0 to mark a voice for removal.
struct Voice {
    uint64_t id = 0;
    Ref<AudioSource> source;
    std::shared_ptr<AudioClip> clip;
    float volumeScale = 1.0f;
    bool isMain = false;
    bool isLoop = false;
    bool isMusic = false;
    bool isPaused = false;
    double position = 0.0;
    int64_t startFrame = 0;
    int channel = -1;
};

struct Chunk {
    std::shared_ptr<AudioClip> clip;  // keeps the key's address from being reused
    Mix_Chunk* chunk = nullptr;
};

std::vector<uint8_t> ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path Resolve(const std::filesystem::path& root, std::string_view resourcePath) {
    std::filesystem::path path = root / std::string(resourcePath);
    if (path.has_extension()) return path;
    for (const char* ext : {".ogg", ".wav"}) {
        std::filesystem::path candidate = path;
        candidate += ext;
        std::error_code ec;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

// Leaves pauses out: a held voice still reports the volume it would have. A source at 0.5 playing
// a one-shot scaled by 0.5 gives 0.25.
float Heard(const Voice& v) {
    const AudioSource* s = v.source.Get();
    if (!s || s->IsMute()) return 0.0f;
    return s->Volume() * v.volumeScale;
}

}  // namespace

struct AudioSystem::Impl {
    AudioSettings settings;
    bool isDeviceOpen = false;
    bool isPaused = false;
    std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
    std::unordered_map<const AudioClip*, Chunk> chunks;
    std::vector<Voice> voices;
    std::vector<uint64_t> channelOwner;  // voice id per mixer channel, 0 = free
    uint64_t nextVoiceId = 1;

    void Open(AudioSystem* self);
    void Close(AudioSystem* self);
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    void Output(Voice& v);
    void Silence(Voice& v, bool isHalting);
    void ApplyVolume(const Voice& v) const;
    void ApplyPause(const Voice& v) const;
};

// Each early return leaves isDeviceOpen false, which makes ChunkFor return null and so keeps
// Output away from the mixer.
void AudioSystem::Impl::Open(AudioSystem* self) {
    if (settings.isHeadless) return;
    if (deviceOwner) {
        LogWarning("Audio: another audio system holds the device, this one runs silent");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        LogWarning(std::string("Audio: no audio device (") + SDL_GetError() + "), running silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(settings.frequency, AUDIO_S16SYS, 2, 1024) != 0) {
        LogWarning(std::string("Audio: cannot open the device (") + Mix_GetError() +
                   "), running silent");
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL_mixer marks a paused channel with the tick it paused at, so a pause in the first
    // millisecond after SDL started its clock (tick 0) would be taken for no pause at all.
    while (SDL_GetTicks() == 0)
        SDL_Delay(1);
    // The owner table is sized by the count the mixer really allocated, since it is indexed by
    // channel number.
    int count = Mix_AllocateChannels(std::clamp(settings.channels, 2, 256));
    Mix_ReserveChannels(1);  // the music channel
    channelOwner.assign(static_cast<size_t>(count), 0);
    isDeviceOpen = true;
    deviceOwner = self;
}

// Does nothing for a system that never opened the device, so it cannot shut the mixer down under
// the one that owns it. Channels are halted before the chunks they read from are freed.
void AudioSystem::Impl::Close(AudioSystem* self) {
    if (!isDeviceOpen) return;
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : chunks)
        Mix_FreeChunk(entry.chunk);
    chunks.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    isDeviceOpen = false;
    if (deviceOwner == self) deviceOwner = nullptr;
}

Mix_Chunk* AudioSystem::Impl::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    if (!isDeviceOpen || !clip->HasSound()) return nullptr;
    if (auto it = chunks.find(clip.get()); it != chunks.end()) return it->second.chunk;
    // Despite its name this decodes OGG as well. It converts to the output format of the open
    // device, hence the check above.
    Mix_Chunk* chunk = Mix_LoadWAV(clip->File().string().c_str());
    if (!chunk)
        LogError("Audio clip " + clip->Name() + ": cannot decode " + clip->File().string() + " (" +
                 Mix_GetError() + ")");
    // A failed decode is remembered too, so it is reported once.
    chunks[clip.get()] = {clip, chunk};
    return chunk;
}

void AudioSystem::Impl::Output(Voice& v) {
    Mix_Chunk* chunk = ChunkFor(v.clip);
    if (!chunk) return;
    int wanted = v.isMusic ? MusicChannel : -1;
    // An earlier track that ended on the clock may still be sounding its last samples here, with
    // no voice left to stop it.
    if (v.isMusic) Mix_HaltChannel(MusicChannel);
    int channel = Mix_PlayChannel(wanted, chunk, v.isLoop ? -1 : 0);
    if (channel < 0) return;  // every channel busy: this voice goes unheard
    // A channel the mixer hands out again has finished its earlier voice.
    for (Voice& other : voices)
        if (other.channel == channel) other.channel = -1;
    v.channel = channel;
    channelOwner[static_cast<size_t>(channel)] = v.id;
    // A mixer channel keeps the volume of its previous sound, and a voice may start while the
    // whole system is paused, so both are set on every start.
    ApplyVolume(v);
    ApplyPause(v);
}

void AudioSystem::Impl::Silence(Voice& v, bool isHalting) {
    if (v.channel < 0) return;
    auto& owner = channelOwner[static_cast<size_t>(v.channel)];
    // If the channel has passed to another voice, only this voice's own link is cleared and the
    // sound there goes on.
    if (owner == v.id) {
        // A clip that ran out on the clock may still have a few samples left in the mixer: let
        // it finish, unless it loops there.
        if (isHalting || v.isLoop) Mix_HaltChannel(v.channel);
        owner = 0;
    }
    v.channel = -1;
}

// Scales to the mixer's integer range, where MIX_MAX_VOLUME is 128: a heard volume of 0.25 becomes
// 32.
void AudioSystem::Impl::ApplyVolume(const Voice& v) const {
    if (v.channel >= 0)
        Mix_Volume(v.channel, static_cast<int>(std::lround(Heard(v) * MIX_MAX_VOLUME)));
}

void AudioSystem::Impl::ApplyPause(const Voice& v) const {
    if (v.channel < 0) return;
    // Either pause holds the channel; it resumes only once both are lifted.
    if (v.isPaused || isPaused) {
        Mix_Pause(v.channel);
    } else {
        Mix_Resume(v.channel);
    }
}

AudioSystem::AudioSystem(AudioSettings settings) : impl(std::make_unique<Impl>()) {
    impl->settings = std::move(settings);
    impl->Open(this);
}

AudioSystem::~AudioSystem() {
    StopAll();
    impl->Close(this);
}

AudioSystem* AudioSystem::Current() {
    Scene* scene = Scene::Current();
    return scene ? scene->GetSystem<AudioSystem>() : nullptr;
}

bool AudioSystem::IsDeviceOpen() const {
    return impl->isDeviceOpen;
}
const AudioSettings& AudioSystem::Settings() const {
    return impl->settings;
}
bool AudioSystem::IsPaused() const {
    return impl->isPaused;
}

// The cache key is the exact text passed in, so "Sounds/click" and "Sounds/click.ogg" become two
// separate clips. Silent fallbacks are cached too, which is why a bad path is logged once.
std::shared_ptr<AudioClip> AudioSystem::LoadClip(std::string_view resourcePath) {
    std::string key(resourcePath);
    if (auto it = impl->clips.find(key); it != impl->clips.end()) return it->second;

    std::shared_ptr<AudioClip> clip;
    const std::filesystem::path& root =
        impl->settings.assetsRoot.empty() ? Assets::Root() : impl->settings.assetsRoot;
    std::filesystem::path file = Resolve(root, resourcePath);
    std::error_code ec;
    if (file.empty() || !std::filesystem::is_regular_file(file, ec)) {
        std::string where = file.empty() ? (root / key).string() + ".ogg/.wav" : file.string();
        LogError("Audio clip " + key + ": no file " + where);
        clip = std::make_shared<AudioClip>(key);
    } else {
        std::vector<uint8_t> bytes = ReadBytes(file);
        detail::ClipFile info = detail::ReadClipFile(bytes.data(), bytes.size());
        if (!info.error.empty()) {
            LogError("Audio clip " + key + ": " + file.string() + " is malformed (" + info.error +
                     ")");
            clip = std::make_shared<AudioClip>(key);
        } else {
            // Uses new because this constructor is private and open to AudioSystem as a friend,
            // which std::make_shared is not.
            clip = std::shared_ptr<AudioClip>(new AudioClip(key, info.duration, file));
            impl->ChunkFor(clip);  // decode now rather than at the first play
        }
    }
    impl->clips.emplace(std::move(key), clip);
    return clip;
}

void AudioSystem::StartVoice(AudioSource& source, const std::shared_ptr<AudioClip>& clip,
                             float volumeScale, bool isMain) {
    Voice v;
    v.id = impl->nextVoiceId++;
    v.source = &source;
    v.clip = clip;
    v.volumeScale = volumeScale;
    v.isMain = isMain;
    // Loop and music are copied from the source now, so later changes to it leave this voice
    // alone. One-shots get neither.
    v.isLoop = isMain && source.IsLoop();
    v.isMusic = isMain && source.IsMusic();
    v.startFrame = Clock::Main().FrameCount();
    if (v.isMusic) {
        // One music channel: the new track takes it from whichever source had it.
        for (Voice& other : impl->voices)
            if (other.isMusic) impl->Silence(other, true);
        std::erase_if(impl->voices, [](const Voice& o) { return o.isMusic; });
    }
    impl->voices.push_back(std::move(v));
    // Output has to work on the stored element, as it writes the channel number into it; the local
    // one has been moved from.
    impl->Output(impl->voices.back());
}

void AudioSystem::StopVoices(const AudioSource& source, bool isMainOnly) {
    auto matches = [&](const Voice& v) {
        return v.source.Get() == &source && (v.isMain || !isMainOnly);
    };
    // Channels are released before erasing, because the voice holds the only record of which
    // channel it uses.
    for (Voice& v : impl->voices)
        if (matches(v)) impl->Silence(v, true);
    std::erase_if(impl->voices, matches);
}

void AudioSystem::PauseVoices(const AudioSource& source, bool paused) {
    for (Voice& v : impl->voices) {
        if (v.source.Get() != &source || v.isPaused == paused) continue;
        v.isPaused = paused;
        impl->ApplyPause(v);
    }
}

void AudioSystem::RefreshVolumes(const AudioSource& source) {
    for (const Voice& v : impl->voices)
        if (v.source.Get() == &source) impl->ApplyVolume(v);
}

bool AudioSystem::IsSourcePlaying(const AudioSource& source) const {
    return std::any_of(impl->voices.begin(), impl->voices.end(),
                       [&](const Voice& v) { return v.source.Get() == &source && !v.isPaused; });
}

double AudioSystem::MainPosition(const AudioSource& source) const {
    for (const Voice& v : impl->voices)
        if (v.source.Get() == &source && v.isMain) return v.position;
    return 0.0;
}

// Leaves each voice's own pause flag untouched, so a voice its source had paused stays paused when
// the app returns.
void AudioSystem::SetPaused(bool paused) {
    if (impl->isPaused == paused) return;
    impl->isPaused = paused;
    for (const Voice& v : impl->voices)
        impl->ApplyPause(v);
}

void AudioSystem::StopAll() {
    for (Voice& v : impl->voices)
        impl->Silence(v, true);
    impl->voices.clear();
}

std::vector<AudioSystem::PlayingSound> AudioSystem::Playing() const {
    std::vector<PlayingSound> out;
    out.reserve(impl->voices.size());
    for (const Voice& v : impl->voices)
        out.push_back({v.clip->Name(), Heard(v), v.position, v.isLoop, v.isMusic, v.isPaused});
    return out;
}

void AudioSystem::Update(float /*dt*/, float unscaledDt) {
    const int64_t frame = Clock::Main().FrameCount();
    // Advances the voice as well as testing it, so it must run exactly once per voice and frame.
    auto finished = [&](Voice& v) {
        if (!v.source) return true;
        // A voice started during this frame is not advanced yet, since the elapsed time lies
        // before its start.
        if (impl->isPaused || v.isPaused || v.startFrame == frame) return false;
        v.position += unscaledDt;
        double length = v.clip->Duration();
        if (v.position < length) return false;
        if (!v.isLoop) return true;
        // Carries the overshoot into the next round: a 1.0 s loop at 0.95 s plus 0.1 s goes on
        // from 0.05 s. The check avoids fmod by zero, which gives NaN; a looping clip of length 0
        // stays listed until stopped.
        if (length > 0.0) v.position = std::fmod(v.position, length);
        return false;
    };
    for (Voice& v : impl->voices) {
        bool isGone = !v.source;
        if (finished(v)) {
            // A voice whose source is gone is cut off at once, while one that simply ran out may
            // finish its tail in the mixer.
            impl->Silence(v, isGone);
            v.id = 0;
        }
    }
    std::erase_if(impl->voices, [](const Voice& v) { return v.id == 0; });
}

void AudioSystem::OnQuit() {
    StopAll();
}

}  // namespace engine
