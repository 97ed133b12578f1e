#pragma once
// The FFmpeg functions the decoder calls, looked up in FFmpeg's libraries the first time a video
// opens. The game links none of them: Debian's FFmpeg pulls in some seventy codec and network
// libraries, about 13 MiB resident from start-up, for videos that most sessions never play.

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine::detail {

// Each entry names its library (the part after "lib") and the function.
#define SF_FFMPEG_FUNCTIONS(X)                \
    X(avformat, avformat_open_input)          \
    X(avformat, avformat_find_stream_info)    \
    X(avformat, avformat_close_input)         \
    X(avformat, av_find_best_stream)          \
    X(avformat, av_guess_frame_rate)          \
    X(avformat, av_read_frame)                \
    X(avformat, av_seek_frame)                \
    X(avcodec, avcodec_alloc_context3)        \
    X(avcodec, avcodec_parameters_to_context) \
    X(avcodec, avcodec_open2)                 \
    X(avcodec, avcodec_send_packet)           \
    X(avcodec, avcodec_receive_frame)         \
    X(avcodec, avcodec_flush_buffers)         \
    X(avcodec, avcodec_free_context)          \
    X(avcodec, av_packet_alloc)               \
    X(avcodec, av_packet_unref)               \
    X(avcodec, av_packet_free)                \
    X(avutil, av_frame_alloc)                 \
    X(avutil, av_frame_free)                  \
    X(avutil, av_strerror)                    \
    X(avutil, av_log_set_level)               \
    X(swscale, sws_getCachedContext)          \
    X(swscale, sws_scale)                     \
    X(swscale, sws_freeContext)

struct FfmpegApi {
#define SF_FFMPEG_POINTER(library, name) decltype(&::name) name = nullptr;
    SF_FFMPEG_FUNCTIONS(SF_FFMPEG_POINTER)
#undef SF_FFMPEG_POINTER
};

// Loaded on the first call, the same answer on every later one: null, with `error` saying which
// library or function is missing, when FFmpeg cannot be used.
const FfmpegApi* LoadFfmpeg(std::string& error);

}  // namespace engine::detail
