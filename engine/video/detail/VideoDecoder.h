#pragma once
// FFmpeg behind VideoPlayer: demuxes the best video stream of a file and decodes it one frame
// ahead, so the player can tell when the next frame is due before showing it.
//
// Two frames are kept ahead: the waiting one, whose time is known, and the one after it, which
// is decoded and converted on the decoder's own thread while the waiting one is due. A frame
// step only reads the waiting frame and copies pixels; taking it waits for the thread only when
// the next frame is not finished yet (it has a whole frame interval), and the frames and their
// times are the same as when decoded in line, so playback stays deterministic.

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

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
    double Duration() const { return ready.duration; }

    // A decoded frame waits to be shown.
    bool HasAhead() const { return ready.has; }
    // Seconds from the start of the stream at which the waiting frame is due.
    double AheadTime() const { return ready.time; }
    int64_t AheadIndex() const { return ready.index; }
    // Hands over the waiting frame's pixels (Width × Height × 4 bytes, RGBA, and the same in the
    // sprite bitmap's ARGB words) by exchanging buffers with the caller's, and decodes the next.
    void TakeAhead(std::vector<uint8_t>& rgba, std::vector<uint8_t>& argb);
    // Back to the first frame (waiting again); false when the stream cannot be read again.
    bool Rewind();
    // Damaged packets skipped so far.
    int DamagedPackets() const {
        Wait();
        return damagedPackets;
    }

private:
    VideoDecoder() = default;
    bool Init(const std::filesystem::path& file, std::string& error);
    // Decodes the next frame and converts it into aheadPixels.
    bool DecodeAhead();
    void ConvertAhead();
    // The frame the worker finished becomes the waiting one, and the worker starts the next.
    void Promote();
    // Until the worker has finished the frame it was asked for.
    void Wait() const;
    void WorkAhead();
    void WorkerLoop();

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
    struct ReadyFrame {
        bool has = false;
        double time = 0.0;
        int64_t index = -1;
        double duration = 0.0;
        std::vector<uint8_t> rgba;
        std::vector<uint8_t> argb;
    };
    ReadyFrame ready;
    std::vector<uint8_t> aheadPixels;
    std::vector<uint8_t> aheadArgb;
    SwsContext* argbScaler = nullptr;

    // The worker touches the FFmpeg state only while isWorking; the caller only after Wait().
    std::thread worker;
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    bool isWorking = false;
    bool isStopping = false;
};

}  // namespace engine::detail
