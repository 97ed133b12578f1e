// HttpWorker in a browser: the page's own fetch does the transfers (libcurl has no sockets
// there), on the main thread, and each answer is queued for the client's next Poll like the
// native worker's. The browser follows redirects and decompresses by itself; the page's origin
// rules apply, so a service answers a page on another origin only when it allows that origin.

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/net/detail/HttpWorker.h"

namespace engine::detail {

struct HttpWorker::Transfer {
    HttpWorker* worker = nullptr;
    uint64_t id = 0;
    HttpRequest request;
    emscripten_fetch_t* fetch = nullptr;
    double startedMs = 0.0;
};

namespace {

bool IsHttpAddress(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// The body goes to a temporary name beside the destination and is renamed when complete.
bool WriteFile(const std::filesystem::path& file, const char* data, uint64_t size) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    std::filesystem::path temp = file;
    temp += ".part";
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (!out) return false;
    bool isWritten = size == 0 || std::fwrite(data, 1, size, out) == size;
    isWritten = std::fclose(out) == 0 && isWritten;
    std::error_code error;
    if (isWritten) std::filesystem::rename(temp, file, error);
    if (!isWritten || error) {
        std::filesystem::remove(temp, ignored);
        return false;
    }
    return true;
}

}  // namespace

HttpWorker::HttpWorker() = default;

HttpWorker::~HttpWorker() {
    for (Transfer* t : transfers) {
        emscripten_fetch_close(t->fetch);
        delete t;
    }
}

void HttpWorker::Submit(uint64_t id, HttpRequest request) {
    if (!IsHttpAddress(request.url)) {
        HttpResult refused;
        refused.error = HttpError::Refused;
        refused.message = "not an http or https address";
        finished.emplace_back(id, std::move(refused));
        return;
    }
    StartTransfer(id, std::move(request));
}

void HttpWorker::StartTransfer(uint64_t id, HttpRequest request) {
    auto* t = new Transfer;
    t->worker = this;
    t->id = id;
    t->request = std::move(request);
    t->startedMs = emscripten_get_now();
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = t->request.timeoutSeconds > 0
                            ? static_cast<unsigned long>(t->request.timeoutSeconds * 1000.0)
                            : 0;
    attr.userData = t;
    attr.onsuccess = [](emscripten_fetch_t* f) {
        auto* tr = static_cast<Transfer*>(f->userData);
        tr->worker->FinishTransfer(*tr, 0);
    };
    attr.onerror = [](emscripten_fetch_t* f) {
        auto* tr = static_cast<Transfer*>(f->userData);
        tr->worker->FinishTransfer(*tr, 1);
    };
    transfers.push_back(t);
    t->fetch = emscripten_fetch(&attr, t->request.url.c_str());
}

void HttpWorker::FinishTransfer(Transfer& t, int failed) {
    emscripten_fetch_t* f = t.fetch;
    HttpResult result;
    result.statusCode = f ? static_cast<int>(f->status) : 0;
    result.bytes = f ? f->numBytes : 0;
    const HttpRequest& r = t.request;
    if (result.statusCode >= 400) {
        result.error = HttpError::Http;
        result.message = "HTTP " + std::to_string(result.statusCode);
        result.body.assign(f->data, f->numBytes);
    } else if (failed || result.statusCode == 0) {
        double elapsed = (emscripten_get_now() - t.startedMs) / 1000.0;
        bool isTimeout = r.timeoutSeconds > 0 && elapsed + 0.05 >= r.timeoutSeconds;
        result.error = isTimeout ? HttpError::Timeout : HttpError::Connection;
        result.message = isTimeout ? "the request timed out"
                                   : "the browser could not fetch the address (network or the "
                                     "server's cross-origin rules)";
    } else if (r.maxBytes > 0 && f->numBytes > r.maxBytes) {
        result.error = HttpError::TooLarge;
        result.message = "body larger than " + std::to_string(r.maxBytes) + " bytes";
    } else if (!r.file.empty()) {
        result.file = r.file;
        if (!WriteFile(r.file, f->data, f->numBytes)) {
            result.error = HttpError::File;
            result.message = "could not write " + r.file.string();
        }
    } else {
        result.body.assign(f->data, f->numBytes);
    }
    if (!r.file.empty()) result.file = r.file;
    finished.emplace_back(t.id, std::move(result));
    DropTransfer(t.id);
}

void HttpWorker::Cancel(uint64_t id) {
    DropTransfer(id);
    std::erase_if(finished, [id](const auto& done) { return done.first == id; });
}

void HttpWorker::DropTransfer(uint64_t id) {
    auto it = std::find_if(transfers.begin(), transfers.end(),
                           [id](const Transfer* t) { return t->id == id; });
    if (it == transfers.end()) return;
    Transfer* t = *it;
    transfers.erase(it);
    // Closing a fetch still under way aborts it; its callbacks do not run any more.
    emscripten_fetch_close(t->fetch);
    delete t;
}

std::vector<std::pair<uint64_t, HttpResult>> HttpWorker::TakeFinished() {
    return std::exchange(finished, {});
}

// Nothing can block in a page: answers arrive between frames, so this only says whether one
// is already there.
bool HttpWorker::WaitForFinished(double) {
    return !finished.empty();
}

}  // namespace engine::detail
