#pragma once
// FFmpeg behind VideoPlayer: demuxes the best video stream of a file and decodes it one frame
// ahead, so the player can tell when the next frame is due before showing it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct AVFormatContext;
struct AVCodecContext;
struct AVFrame;
struct AVPacket;
struct SwsContext;

namespace engine::detail {

class VideoDecoder {
public:
    // Nothing and `error` set when the file has no decodable video stream or no first frame.
    static std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file,
                                              std::string& error);
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    int Width() const { return width; }
    int Height() const { return height; }
    double FrameRate() const { return frameRate; }
    double Duration() const { return duration; }

    // A decoded frame waits to be shown.
    bool HasAhead() const { return hasAhead; }
    // Seconds from the start of the stream at which the waiting frame is due.
    double AheadTime() const { return aheadTime; }
    int64_t AheadIndex() const { return aheadIndex; }
    // Writes the waiting frame's pixels (Width × Height × 4 bytes, RGBA) and decodes the next.
    void TakeAhead(uint8_t* rgba);
    // Back to the first frame (waiting again); false when the stream cannot be read again.
    bool Rewind();
    // Damaged packets skipped so far.
    int DamagedPackets() const { return damagedPackets; }

private:
    VideoDecoder() = default;
    bool Init(const std::filesystem::path& file, std::string& error);
    bool DecodeAhead();

    std::filesystem::path path;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* ahead = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int streamIndex = -1;
    double timeBase = 0.0;
    int64_t startPts = 0;
    int width = 0;
    int height = 0;
    double frameRate = 0.0;
    double duration = 0.0;
    double aheadTime = 0.0;
    int64_t aheadIndex = -1;
    bool hasAhead = false;
    bool isInputDone = false;
    int damagedPackets = 0;
};

}  // namespace engine::detail
