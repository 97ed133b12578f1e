#include "tests/video/TestVideo.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <stdexcept>
#include <string>
#include <vector>

namespace videotest {
namespace {

constexpr Rgb Colours[8] = {
    {230, 20, 20},  {20, 210, 20},  {20, 20, 230},   {230, 230, 20},
    {230, 20, 230}, {20, 230, 230}, {250, 250, 250}, {10, 10, 10},
};

void Check(bool ok, const std::string& what) {
    if (!ok) throw std::runtime_error("test video: " + what);
}

// Empties the encoder after each frame and again after the flush. The loop ends when the encoder
// wants more input or has nothing left.
void Drain(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVPacket* packet) {
    while (avcodec_receive_packet(codec, packet) == 0) {
        packet->duration = 1;
        // Times arrive in frames and must leave in the stream's unit: at 10 frames per second and
        // a stream unit of 1/1000 s, a duration of 1 becomes 100.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        Check(av_interleaved_write_frame(format, packet) >= 0, "write packet");
    }
}

}  // namespace

Rgb Palette(int index) {
    return Colours[index % 8];
}

// Nearest means smallest squared distance, which tolerates lossy coding: {220, 30, 35} is 425 from
// the red entry and 38225 from the next nearest, magenta.
int NearestPaletteIndex(Rgb rgb) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < 8; ++i) {
        int dr = rgb.r - Colours[i].r, dg = rgb.g - Colours[i].g, db = rgb.b - Colours[i].b;
        int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void WriteVideo(const std::filesystem::path& file, const VideoSpec& spec) {
    WriteVideo(file, spec, [](int i, std::vector<uint8_t>& rgb) {
        Rgb c = Palette(i);
        for (size_t p = 0; p < rgb.size(); p += 3) {
            rgb[p] = c.r;
            rgb[p + 1] = c.g;
            rgb[p + 2] = c.b;
        }
    });
}

void WriteVideo(const std::filesystem::path& file, const VideoSpec& spec,
                const std::function<void(int frame, std::vector<uint8_t>& rgb)>& paint,
                int quality) {
    AVFormatContext* format = nullptr;
    Check(avformat_alloc_output_context2(&format, nullptr, nullptr, file.c_str()) >= 0, "muxer");
    bool isMjpeg = spec.codec == Codec::Mjpeg;
    const AVCodec* encoder = avcodec_find_encoder(isMjpeg ? AV_CODEC_ID_MJPEG : AV_CODEC_ID_MPEG4);
    Check(encoder != nullptr, "encoder");
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->width = spec.width;
    codec->height = spec.height;
    codec->time_base = {1, spec.framesPerSecond};
    codec->framerate = {spec.framesPerSecond, 1};
    codec->pix_fmt = isMjpeg ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
    codec->gop_size = 4;
    codec->max_b_frames = 0;
    codec->flags |= AV_CODEC_FLAG_QSCALE;
    codec->global_quality = FF_QP2LAMBDA * quality;
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    Check(avcodec_open2(codec, encoder, nullptr) >= 0, "open encoder");
    Check(avcodec_parameters_from_context(stream->codecpar, codec) >= 0, "parameters");
    stream->time_base = codec->time_base;
    Check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0, "open " + file.string());
    Check(avformat_write_header(format, nullptr) >= 0, "header");

    AVFrame* frame = av_frame_alloc();
    frame->format = codec->pix_fmt;
    frame->width = spec.width;
    frame->height = spec.height;
    Check(av_frame_get_buffer(frame, 0) >= 0, "frame buffer");
    SwsContext* toYuv =
        sws_getContext(spec.width, spec.height, AV_PIX_FMT_RGB24, spec.width, spec.height,
                       codec->pix_fmt, SWS_BILINEAR, nullptr, nullptr, nullptr);
    AVPacket* packet = av_packet_alloc();
    std::vector<uint8_t> rgb(static_cast<size_t>(spec.width) * spec.height * 3);
    for (int i = 0; i < spec.frameCount; ++i) {
        paint(i, rgb);
        Check(av_frame_make_writable(frame) >= 0, "writable frame");
        const uint8_t* planes[1] = {rgb.data()};
        int strides[1] = {spec.width * 3};
        sws_scale(toYuv, planes, strides, 0, spec.height, frame->data, frame->linesize);
        frame->pts = i;
        Check(avcodec_send_frame(codec, frame) >= 0, "encode");
        Drain(codec, format, stream, packet);
    }
    avcodec_send_frame(codec, nullptr);
    Drain(codec, format, stream, packet);
    Check(av_write_trailer(format) >= 0, "trailer");

    av_packet_free(&packet);
    sws_freeContext(toYuv);
    av_frame_free(&frame);
    avcodec_free_context(&codec);
    avio_closep(&format->pb);
    avformat_free_context(format);
}

}  // namespace videotest
