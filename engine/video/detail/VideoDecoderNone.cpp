// VideoDecoder where FFmpeg is not built (the browser): no file opens, so every player reports
// that it cannot play and whoever shows the video falls back to its still picture.

#include "engine/video/VideoPlayer.h"
#include "engine/video/detail/VideoDecoder.h"

namespace engine {

bool VideoPlayer::CanDecode() {
    return false;
}

}  // namespace engine

namespace engine::detail {

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::filesystem::path& file,
                                                 std::string& error) {
    error = "this build plays no video: " + file.filename().string();
    return nullptr;
}

VideoDecoder::~VideoDecoder() = default;

void VideoDecoder::TakeAhead(std::vector<uint8_t>&, std::vector<uint8_t>&) {
    ready.has = false;
}

// No decoder ever opens, so there is never a frame in the works.
void VideoDecoder::Wait() const {}

bool VideoDecoder::Rewind() {
    return false;
}

}  // namespace engine::detail
