/*
 * Moves a video's decoded frames into a sprite as clock time passes. Open takes the first frame
 * from the decoder, and Update then feeds each frame step to Advance, which takes the frames that
 * have fallen due. ShowFirstFrame serves restarts and loops, and closes the player when the file
 * cannot be read again, so its callers must expect the decoder to be gone.
 */
#include "engine/video/VideoPlayer.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/video/detail/VideoDecoder.h"

namespace engine {
namespace {

// A frame due within this of the playback time is shown now (float frame steps add up unevenly).
constexpr double DueSlack = 1e-6;

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

bool VideoPlayer::Open(const std::filesystem::path& path) {
    Close();
    std::string error;
    decoder = detail::VideoDecoder::Open(path, error);
    if (!decoder) {
        LogError("VideoPlayer could not open " + path.string() + ": " + error);
        return false;
    }
    file = path;
    // TakeAhead exchanges buffers instead of copying, so these two join the decoder's rotation and
    // are later written by its thread.
    pixels.assign(static_cast<size_t>(decoder->Width()) * decoder->Height() * 4, 0);
    argbPixels.assign(pixels.size(), 0);
    frameIndex = decoder->AheadIndex();
    decoder->TakeAhead(pixels, argbPixels);
    sprite = Sprite::FromPixels(file.filename().string(), decoder->Width(), decoder->Height(),
                                pixels.data());
    return true;
}

void VideoPlayer::Close() {
    decoder.reset();
    file.clear();
    sprite = Sprite();
    pixels.clear();
    argbPixels.clear();
    time = 0.0;
    frameIndex = 0;
    isPlaying = false;
    isAtEnd = false;
}

void VideoPlayer::Play() {
    if (!decoder) return;
    if (isAtEnd) ShowFirstFrame();
    // ShowFirstFrame may have closed the player.
    isPlaying = decoder != nullptr;
}

void VideoPlayer::Pause() {
    isPlaying = false;
}

void VideoPlayer::Stop() {
    isPlaying = false;
    // Already on an untouched first frame, the seek and decode are skipped.
    if (decoder && (frameIndex != 0 || time > 0.0 || isAtEnd)) ShowFirstFrame();
}

double VideoPlayer::Duration() const {
    return decoder ? decoder->Duration() : 0.0;
}
double VideoPlayer::FrameRate() const {
    return decoder ? decoder->FrameRate() : 0.0;
}
int VideoPlayer::Width() const {
    return decoder ? decoder->Width() : 0;
}
int VideoPlayer::Height() const {
    return decoder ? decoder->Height() : 0;
}

void VideoPlayer::Update() {
    if (!isPlaying || !decoder) return;
    const Clock& clock = GetScene().GetClock();
    Advance(isUnscaledTime ? clock.UnscaledDeltaTime() : clock.DeltaTime());
}

void VideoPlayer::ShowFirstFrame() {
    time = 0.0;
    isAtEnd = false;
    if (!decoder->Rewind()) {
        LogError("VideoPlayer could not read " + file.string() + " again; closing it");
        Close();
        return;
    }
    frameIndex = decoder->AheadIndex();
    decoder->TakeAhead(pixels, argbPixels);
    sprite.UpdateArgbPixels(argbPixels.data());
}

void VideoPlayer::Advance(double seconds) {
    time += seconds;
    int completions = 0;
    bool isNewFrame = false;
    for (;;) {
        // Late frames are passed over: at 25 frames per second, a step from 0 to 0.1 takes the
        // frames due at 0.04 and 0.08, and the sprite gets just the second.
        while (decoder->HasAhead() && decoder->AheadTime() <= time + DueSlack) {
            frameIndex = decoder->AheadIndex();
            decoder->TakeAhead(pixels, argbPixels);
            isNewFrame = true;
        }
        double duration = decoder->Duration();
        // The last frame keeps its full interval: due at 1.96 of 2.0 seconds, it stays until time
        // reaches 2.0.
        if (decoder->HasAhead() || time < duration - DueSlack) break;
        ++completions;
        if (!isLooping) {
            time = duration;
            isPlaying = false;
            isAtEnd = true;
            break;
        }
        // One long frame step may pass the end more than once; the picture lands where it would.
        double remainder = std::fmod(time - duration, duration);
        // Resets time to 0, hence the remainder worked out beforehand: time 6.2 with duration 2.0
        // resumes at 0.2.
        ShowFirstFrame();
        if (!decoder) return;
        time = remainder;
    }
    if (isNewFrame) sprite.UpdateArgbPixels(argbPixels.data());
    // Run last, so a callback finds time, flags and picture settled.
    for (int i = 0; i < completions && onCompleted; ++i)
        onCompleted();
}

}  // namespace engine
