#pragma once
// Plays a local video file into a sprite. Frames are decoded to RGBA and shown at the video's own
// rate on the game clock (scaled time by default, so a time scale of 0 holds the picture); the
// sprite keeps its identity and gets each new frame's pixels, so a renderer holding it shows the
// video. There is no sound: only the picture is decoded.
//
//   Open(file)   prepared: the first frame is shown, not playing
//   Play()       playing from where it stands
//   Pause()      holding the shown frame; Play goes on from there
//   Stop()       back on the first frame, not playing
//   at the end   the completion callback runs; looping starts again at once, otherwise it stops
//                on the last frame (Play then starts from the beginning)
//
// A missing or malformed file logs one line naming it and is refused: not prepared, no sprite,
// and Play does nothing.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace engine {

namespace detail {
class VideoDecoder;
}

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    // Whether this build decodes video at all: the browser build has no decoder, so there every
    // Open fails and a video is not worth downloading.
    static bool CanDecode();

    // Opens `file` and shows its first frame; false when it cannot be played. Whatever was open
    // before is closed either way.
    bool Open(const std::filesystem::path& file);
    void Close();
    bool IsPrepared() const { return decoder != nullptr; }
    const std::filesystem::path& File() const { return file; }

    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    bool IsLooping() const { return isLooping; }
    void SetLooping(bool looping) { isLooping = looping; }
    // Real time instead of game time (the picture runs while the game is time-scaled to 0).
    bool IsUnscaledTime() const { return isUnscaledTime; }
    void SetUnscaledTime(bool unscaled) { isUnscaledTime = unscaled; }
    // Runs each time playback reaches the end, every pass when looping.
    void SetOnCompleted(std::function<void()> callback) { onCompleted = std::move(callback); }

    // Seconds; 0 when not prepared.
    double Duration() const;
    // Seconds into the video.
    double Time() const { return time; }
    // Frames per second as the file states it.
    double FrameRate() const;
    int Width() const;
    int Height() const;
    // Position in the stream of the frame shown, from 0.
    int64_t FrameIndex() const { return frameIndex; }

    // The picture; empty when not prepared.
    const Sprite& GetSprite() const { return sprite; }
    // The shown frame's pixels, rows top to bottom, 4 bytes each in R, G, B, A order.
    const std::vector<uint8_t>& Pixels() const { return pixels; }

    void Update() override;

private:
    void Advance(double seconds);
    void ShowFirstFrame();
    void ReachEnd();

    std::unique_ptr<detail::VideoDecoder> decoder;
    std::filesystem::path file;
    Sprite sprite;
    std::vector<uint8_t> pixels;
    // The same frame in the sprite's own pixel order.
    std::vector<uint8_t> argbPixels;
    std::function<void()> onCompleted;
    double time = 0.0;
    int64_t frameIndex = 0;
    bool isPlaying = false;
    bool isLooping = false;
    bool isUnscaledTime = false;
    bool isAtEnd = false;
};

}  // namespace engine
