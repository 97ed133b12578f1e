// Video playback on the main thread: one frame step of a playing VideoPlayer (demux, decode,
// RGBA conversion and the sprite's pixel upload) against the bare FFmpeg decode and conversion
// of the same frames. The clip is a 320x480 cross-promotion sized video made here.

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "bench/BenchRecorder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/video/VideoPlayer.h"

namespace fs = std::filesystem;

namespace {

// 150 frames at 30 per second make a five second clip, so longer runs have to wrap around. Both
// dimensions are even, which lets the 4:2:0 chroma planes be exactly half as wide and high.
constexpr int Width = 320;
constexpr int Height = 480;
constexpr int Rate = 30;
constexpr int Frames = 150;

fs::path ClipFile() {
    return fs::temp_directory_path() / "stickfling-bench-video.mp4";
}

// Writes out each packet the encoder has ready. The loop ends when the encoder wants another frame
// or, after the flush, has nothing left.
void Drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
    while (avcodec_receive_packet(codec, packet) == 0) {
        // One frame in the codec's time base, set before the rescale so that it is converted along
        // with the timestamps. With a stream time base of 1/15360 it becomes 512.
        packet->duration = 1;
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // This call takes over the packet's reference and leaves the packet blank, so it can be
        // reused without an unref.
        av_interleaved_write_frame(format, packet);
    }
}

// A moving diagonal pattern, so every frame has detail to decode.
void WriteClip(const fs::path& file) {
    AVFormatContext* format = nullptr;
    avformat_alloc_output_context2(&format, nullptr, nullptr, file.c_str());
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->width = Width;
    codec->height = Height;
    codec->time_base = {1, Rate};
    codec->framerate = {Rate, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->gop_size = 30;
    codec->bit_rate = 800000;
    // Containers with this flag keep the codec headers in the file header rather than in the
    // packets. The encoder must know before it is opened.
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    avcodec_open2(codec, encoder, nullptr);
    // Copied only after the open, which is when the encoder has produced its header data.
    avcodec_parameters_from_context(stream->codecpar, codec);
    // Only a hint: writing the header may replace it, which is why Drain reads the stream's value
    // for each packet.
    stream->time_base = codec->time_base;
    if (avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0 ||
        avformat_write_header(format, nullptr) < 0) {
        std::fprintf(stderr, "bench_video: cannot write %s\n", file.c_str());
        std::exit(1);
    }
    AVFrame* frame = av_frame_alloc();
    frame->format = codec->pix_fmt;
    frame->width = Width;
    frame->height = Height;
    // Allocates from the format and size set above. Rows may be padded, so the loops below step by
    // linesize and not by Width.
    av_frame_get_buffer(frame, 0);
    AVPacket* packet = av_packet_alloc();
    for (int i = 0; i < Frames; ++i) {
        // The encoder may still hold the previous frame's buffer; this gives the frame its own
        // copy in that case.
        av_frame_make_writable(frame);
        // The sum wraps at 256 in the cast. For x = 10, y = 20, i = 1 it is 34 * 3 = 102, and 102
        // ^ (200 >> 6) gives 101.
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                frame->data[0][y * frame->linesize[0] + x] =
                    static_cast<uint8_t>((x + y + i * 4) * 3 ^ (x * y >> 6));
        for (int y = 0; y < Height / 2; ++y)
            for (int x = 0; x < Width / 2; ++x) {
                frame->data[1][y * frame->linesize[1] + x] = static_cast<uint8_t>(128 + x - i);
                frame->data[2][y * frame->linesize[2] + x] = static_cast<uint8_t>(64 + y + i);
            }
        // Counted in units of 1/30 second, so frame 45 is shown at 1.5 seconds.
        frame->pts = i;
        avcodec_send_frame(codec, frame);
        Drain(codec, format, stream, packet);
    }
    // A null frame starts the flush; the second Drain then collects the packets the encoder was
    // still holding, before the trailer closes the file.
    avcodec_send_frame(codec, nullptr);
    Drain(codec, format, stream, packet);
    av_write_trailer(format);
    av_packet_free(&packet);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

void PlayerFrameStep(benchmark::State& state) {
    engine::Scene scene;
    auto* player = scene.CreateObject("Video")->AddComponent<engine::VideoPlayer>();
    player->Open(ClipFile());
    // A run can take more steps than the clip has frames, so playback must start over. Each tick
    // below advances time by exactly one clip frame.
    player->SetLooping(true);
    player->Play();
    for (auto _ : state)
        scene.Tick(1.0f / Rate);
    benchmark::DoNotOptimize(player->Pixels().data());
}

void BareFfmpegFrame(benchmark::State& state) {
    AVFormatContext* format = nullptr;
    avformat_open_input(&format, ClipFile().c_str(), nullptr, nullptr);
    avformat_find_stream_info(format, nullptr);
    const AVCodec* decoder = nullptr;
    int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    AVCodecContext* codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(codec, format->streams[index]->codecpar);
    avcodec_open2(codec, decoder, nullptr);
    // Source and target sizes are equal, so only the pixel format changes.
    SwsContext* scaler = sws_getContext(Width, Height, codec->pix_fmt, Width, Height,
                                        AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    AVFrame* frame = av_frame_alloc();
    AVPacket* packet = av_packet_alloc();
    std::vector<uint8_t> rgba(Width * Height * 4);
    // RGBA is packed into a single plane of 1280 bytes a row; the other entries stay zero.
    uint8_t* planes[4] = {rgba.data()};
    int strides[4] = {Width * 4};
    for (auto _ : state) {
        // Asks for a frame first and feeds packets only until one comes out, so each iteration
        // converts exactly one frame.
        while (avcodec_receive_frame(codec, frame) != 0) {
            if (av_read_frame(format, packet) < 0) {
                // At the end of the clip, reading restarts from the beginning. The flush clears
                // the decoder's end-of-clip state before it gets the first packet again.
                av_seek_frame(format, index, 0, AVSEEK_FLAG_BACKWARD);
                avcodec_flush_buffers(codec);
                continue;
            }
            if (packet->stream_index == index) avcodec_send_packet(codec, packet);
            // The packet from av_read_frame belongs to this loop and is released whether or not it
            // was sent to the decoder.
            av_packet_unref(packet);
        }
        sws_scale(scaler, frame->data, frame->linesize, 0, Height, planes, strides);
    }
    benchmark::DoNotOptimize(rgba.data());
    av_packet_free(&packet);
    av_frame_free(&frame);
    sws_freeContext(scaler);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
}

}  // namespace

BENCHMARK(PlayerFrameStep)->Unit(benchmark::kNanosecond);
BENCHMARK(BareFfmpegFrame)->Unit(benchmark::kNanosecond);

int main(int argc, char** argv) {
    // The clip must exist before either benchmark opens it, and encoding it here keeps that work
    // untimed.
    WriteClip(ClipFile());
    benchmark::Initialize(&argc, argv);
    BenchRecorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    benchmark::Shutdown();
    fs::remove(ClipFile());

    double player = recorder.Get("PlayerFrameStep");
    double bare = recorder.Get("BareFfmpegFrame");
    // The benchmarks report nanoseconds, so 250000 prints as 250.0.
    std::printf("player_frame_step_us: %.1f\n", player / 1000.0);
    std::printf("ffmpeg_decode_convert_us: %.1f\n", bare / 1000.0);
    std::printf("ratio: %.2f\n", bare > 0 ? player / bare : 0.0);
    return 0;
}
