/*
 * Reads a file's video packets, decodes them and converts each frame to two pixel layouts, one
 * frame ahead of the one waiting to be shown. The caller sees just the ready frame; the ahead
 * fields and the FFmpeg contexts pass between caller and worker through isWorking. TakeAhead gives
 * the ready frame away, waits for the worker, promotes its result and sets it going again. Wait
 * must therefore come before the caller touches anything the worker uses.
 */
#include "engine/video/detail/VideoDecoder.h"

#include "engine/video/VideoPlayer.h"
#include "engine/video/detail/FfmpegApi.h"

#include <algorithm>
#include <bit>
#include <mutex>

namespace engine {

bool VideoPlayer::CanDecode() {
    return true;
}

}  // namespace engine

namespace engine::detail {
namespace {

// Set once, before the first decoder exists; read-only after.
const FfmpegApi* ffmpeg = nullptr;

std::string ErrorText(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ffmpeg->av_strerror(code, text, sizeof text);
    return text;
}

void QuietFfmpegOnce() {
    // Our own log line names the file and the reason; FFmpeg's console chatter adds nothing.
    static std::once_flag once;
    std::call_once(once, [] { ffmpeg->av_log_set_level(AV_LOG_FATAL); });
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file,
                                                 std::string& error) {
    static std::mutex loading;
    {
        std::lock_guard lock(loading);
        // After a failed load the pointer stays null, so a later Open asks again and gets the same
        // error text.
        if (ffmpeg == nullptr) ffmpeg = LoadFfmpeg(error);
    }
    if (ffmpeg == nullptr) return nullptr;
    QuietFfmpegOnce();
    std::unique_ptr<VideoDecoder> decoder(new VideoDecoder);
    if (!decoder->Init(file, error)) return nullptr;
    // The worker first starts here, once Init has finished with the contexts on the calling
    // thread.
    decoder->Promote();
    return decoder;
}

// Also runs after an Init that failed halfway: the FFmpeg free functions accept members that are
// still null. The worker is joined first because it may be decoding with these contexts; it
// notices isStopping once its current frame is done.
VideoDecoder::~VideoDecoder() {
    if (worker.joinable()) {
        {
            std::lock_guard lock(mutex);
            isStopping = true;
        }
        changed.notify_all();
        worker.join();
    }
    ffmpeg->sws_freeContext(scaler);
    ffmpeg->sws_freeContext(argbScaler);
    ffmpeg->av_packet_free(&packet);
    ffmpeg->av_frame_free(&ahead);
    ffmpeg->avcodec_free_context(&codec);
    ffmpeg->avformat_close_input(&format);
}

bool VideoDecoder::Init(const std::filesystem::path& file, std::string& error) {
    path = file;
    if (int r = ffmpeg->avformat_open_input(&format, file.c_str(), nullptr, nullptr); r < 0) {
        error = "not a readable media file (" + ErrorText(r) + ")";
        return false;
    }
    if (int r = ffmpeg->avformat_find_stream_info(format, nullptr); r < 0) {
        error = "no stream information (" + ErrorText(r) + ")";
        return false;
    }
    const AVCodec* decoderCodec = nullptr;
    streamIndex = ffmpeg->av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoderCodec, 0);
    if (streamIndex < 0 || !decoderCodec) {
        error = "no video stream";
        return false;
    }
    AVStream* stream = format->streams[streamIndex];
    codec = ffmpeg->avcodec_alloc_context3(decoderCodec);
    if (!codec || ffmpeg->avcodec_parameters_to_context(codec, stream->codecpar) < 0 ||
        ffmpeg->avcodec_open2(codec, decoderCodec, nullptr) < 0) {
        error = std::string("cannot decode ") + decoderCodec->name;
        return false;
    }
    width = codec->width;
    height = codec->height;
    if (width <= 0 || height <= 0) {
        error = "no picture size";
        return false;
    }
    timeBase = av_q2d(stream->time_base);
    AVRational rate = ffmpeg->av_guess_frame_rate(format, stream, nullptr);
    frameRate = rate.num > 0 && rate.den > 0 ? av_q2d(rate) : 25.0;
    // Stream lengths count in time base units, container lengths in microseconds: 180000 at
    // 1/90000 and 2000000 both give 2 seconds.
    if (stream->duration > 0 && stream->duration != AV_NOPTS_VALUE)
        duration = static_cast<double>(stream->duration) * timeBase;
    else if (format->duration > 0)
        duration = static_cast<double>(format->duration) / AV_TIME_BASE;
    ahead = ffmpeg->av_frame_alloc();
    packet = ffmpeg->av_packet_alloc();
    // Marks the origin as unknown, so the first decoded frame sets it.
    startPts = AV_NOPTS_VALUE;
    if (!DecodeAhead()) {
        error = "no frame could be decoded";
        return false;
    }
    return true;
}

// Asks the codec for a frame and feeds it packets until one comes out, since a packet may yield no
// frame or several. Returns false with hasAhead cleared once nothing more comes.
bool VideoDecoder::DecodeAhead() {
    double previousTime = aheadTime;
    hasAhead = false;
    for (;;) {
        int r = ffmpeg->avcodec_receive_frame(codec, ahead);
        if (r == 0) break;
        if (r != AVERROR(EAGAIN)) return false;  // end of stream, or the decoder gave up
        if (isInputDone) return false;
        if (ffmpeg->av_read_frame(format, packet) < 0) {
            // A null packet tells the codec to hand out the frames it still holds back; the loop
            // goes on receiving them.
            ffmpeg->avcodec_send_packet(codec, nullptr);
            isInputDone = true;
            continue;
        }
        if (packet->stream_index == streamIndex && ffmpeg->avcodec_send_packet(codec, packet) < 0)
            ++damagedPackets;
        ffmpeg->av_packet_unref(packet);
    }
    int64_t stamp = ahead->best_effort_timestamp;
    // Times count from the first frame's stamp: with start 1000, stamp 4600 and time base 1/90000,
    // the frame is due at 0.04 seconds.
    if (startPts == AV_NOPTS_VALUE) startPts = stamp == AV_NOPTS_VALUE ? 0 : stamp;
    ++aheadIndex;
    if (stamp != AV_NOPTS_VALUE)
        aheadTime = static_cast<double>(stamp - startPts) * timeBase;
    else
        aheadTime = aheadIndex == 0 ? 0.0 : previousTime + 1.0 / frameRate;
    // A file that states no length, or too short a one, ends after its last frame.
    duration = std::max(duration, aheadTime + 1.0 / frameRate);
    hasAhead = true;
    ConvertAhead();
    return true;
}

// The output size stays the one read at opening even if a frame's own size differs, so buffers
// keep their length: 640 by 360 gives 921600 bytes. The cached context is rebuilt only when the
// input's size or format changes.
void VideoDecoder::ConvertAhead() {
    auto convert = [&](SwsContext*& context, AVPixelFormat to, std::vector<uint8_t>& out) {
        out.resize(static_cast<size_t>(width) * height * 4);
        context = ffmpeg->sws_getCachedContext(context, ahead->width, ahead->height,
                                               static_cast<AVPixelFormat>(ahead->format), width,
                                               height, to, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!context) return;
        uint8_t* planes[4] = {out.data(), nullptr, nullptr, nullptr};
        int strides[4] = {width * 4, 0, 0, 0};
        ffmpeg->sws_scale(context, ahead->data, ahead->linesize, 0, ahead->height, planes, strides);
    };
    convert(scaler, AV_PIX_FMT_RGBA, aheadPixels);
    // SDL's 32-bit ARGB words, as they lie in memory.
    convert(argbScaler,
            std::endian::native == std::endian::little ? AV_PIX_FMT_BGRA : AV_PIX_FMT_ARGB,
            aheadArgb);
}

void VideoDecoder::TakeAhead(std::vector<uint8_t>& rgba, std::vector<uint8_t>& argb) {
    if (!ready.has) return;
    // The ready buffers are never touched by the worker, so this exchange needs no wait.
    std::swap(ready.rgba, rgba);
    std::swap(ready.argb, argb);
    Wait();
    Promote();
}

// Call only while the worker is idle. Duration is copied along with the frame because the worker
// may raise its own value while the player reads this one. The buffer the caller gave up moves on
// to aheadPixels for the next conversion. After the last frame no work is requested.
void VideoDecoder::Promote() {
    ready.has = hasAhead;
    ready.time = aheadTime;
    ready.index = aheadIndex;
    ready.duration = duration;
    std::swap(ready.rgba, aheadPixels);
    std::swap(ready.argb, aheadArgb);
    if (hasAhead) WorkAhead();
}

void VideoDecoder::Wait() const {
    std::unique_lock lock(mutex);
    // Returns at once when no worker was ever started, as isWorking is then still false.
    changed.wait(lock, [this] { return !isWorking; });
}

void VideoDecoder::WorkAhead() {
    // The thread is created on the first request and reused; if it runs before the flag is set, it
    // just waits.
    if (!worker.joinable()) worker = std::thread([this] { WorkerLoop(); });
    {
        std::lock_guard lock(mutex);
        isWorking = true;
    }
    changed.notify_all();
}

void VideoDecoder::WorkerLoop() {
    for (;;) {
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [this] { return isWorking || isStopping; });
            if (isStopping) return;
        }
        // Decoding runs without the lock, because isWorking already keeps the caller away; setting
        // and clearing the flag under the mutex makes each side's writes visible to the other.
        DecodeAhead();
        {
            std::lock_guard lock(mutex);
            isWorking = false;
        }
        changed.notify_all();
    }
}

bool VideoDecoder::Rewind() {
    // The worker may be reading from the same contexts that are about to seek.
    Wait();
    AVStream* stream = format->streams[streamIndex];
    int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
    aheadIndex = -1;
    aheadTime = 0.0;
    isInputDone = false;
    if (ffmpeg->av_seek_frame(format, streamIndex, start, AVSEEK_FLAG_BACKWARD) >= 0) {
        // Drops frames from the old position and ends the draining state, in which the codec would
        // accept no new packets. The origin in startPts is kept, so frame times repeat exactly.
        ffmpeg->avcodec_flush_buffers(codec);
        if (DecodeAhead()) {
            Promote();
            return true;
        }
    }
    // Streams that cannot seek are read again from the start.
    double knownDuration = duration;
    ffmpeg->sws_freeContext(scaler);
    scaler = nullptr;
    ffmpeg->sws_freeContext(argbScaler);
    argbScaler = nullptr;
    ffmpeg->av_packet_free(&packet);
    ffmpeg->av_frame_free(&ahead);
    ffmpeg->avcodec_free_context(&codec);
    ffmpeg->avformat_close_input(&format);
    std::string ignored;
    if (!Init(path, ignored)) return false;
    // Init takes the stated length again, so a longer one learned by decoding is restored: 1.0
    // stated and 1.2 found stays 1.2.
    duration = std::max(duration, knownDuration);
    Promote();
    return true;
}

}  // namespace engine::detail
