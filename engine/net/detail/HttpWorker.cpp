/*
 * Carries HTTP requests from the calling thread to a background thread and brings their results
 * back. Submit and Cancel only queue work under the mutex and wake the worker. Run swaps those
 * queues out, starts or drops transfers, lets curl advance them, and hands each completed one to
 * FinishTransfer, which queues a result for TakeFinished. The mutex guards the queues and the stop
 * flag, while the live transfers belong to the worker until it is joined. Downloads to a file go
 * through a temporary name and reach their destination only on success.
 */
#include "engine/net/detail/HttpWorker.h"

#include <curl/curl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>

namespace engine::detail {
namespace {

void InitCurlOnce() {
    static std::once_flag once;
    // Every worker's constructor comes through here, and the once flag keeps several workers from
    // repeating curl's process-wide setup.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Temporary names are unique across clients and processes sharing a data folder.
std::filesystem::path TempNameFor(const std::filesystem::path& file) {
    static std::atomic<uint64_t> counter{0};
    // For example, the third download of process 412 to map.bin is written as map.bin.412-3.part.
    std::string name = file.filename().string() + "." + std::to_string(getpid()) + "-" +
                       std::to_string(++counter) + ".part";
    // Staying in the destination's folder keeps both names on one file system, which the rename in
    // CommitFile relies on.
    return file.parent_path() / name;
}

// Converts to curl's unit: 2.5 becomes 2500. Zero, negative and NaN all give 0, which for the
// total timeout means no limit and for the connect timeout means curl's own default.
long Milliseconds(double seconds) {
    return seconds > 0.0 ? static_cast<long>(seconds * 1000.0) : 0;
}

}  // namespace

// Everything one request needs while curl works on it. It lives on the heap because curl keeps raw
// pointers to it and to its error buffer, so its address must not change before the easy handle is
// cleaned up.
struct HttpWorker::Transfer {
    uint64_t id = 0;
    HttpRequest request;
    CURL* easy = nullptr;
    std::FILE* out = nullptr;
    std::filesystem::path tempFile;
    std::string body;
    uint64_t bytes = 0;
    bool isTooLarge = false;
    bool hasWriteFailed = false;
    // Starts zeroed so that Describe can tell when curl wrote no detail.
    char errorText[CURL_ERROR_SIZE] = {};
    curl_slist* headers = nullptr;

    ~Transfer() {
        RemoveTempFile();
        if (easy) curl_easy_cleanup(easy);
        // Freed after the easy handle, which refers to this list without copying it.
        curl_slist_free_all(headers);
    }
    void RemoveTempFile() {
        if (out) std::fclose(out);
        out = nullptr;
        // CommitFile clears the name once the rename succeeds, so a delivered file is not touched
        // here.
        if (!tempFile.empty()) {
            std::error_code ignored;
            std::filesystem::remove(tempFile, ignored);
        }
        tempFile.clear();
    }
};

namespace {

// Curl calls this for each chunk of the body. Returning less than n makes curl abort with
// CURLE_WRITE_ERROR, and the flag set beforehand tells Classify why.
size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<HttpWorker::Transfer*>(user);
    size_t n = size * count;
    // Checked before storing: with a limit of 1000 and 900 bytes held, a chunk of 200 is rejected
    // whole, while one of 100 just fits. A limit of 0 means none.
    if (t->request.maxBytes > 0 && t->bytes + n > t->request.maxBytes) {
        t->isTooLarge = true;
        return 0;
    }
    if (t->out) {
        if (std::fwrite(data, 1, n, t->out) != n) {
            t->hasWriteFailed = true;
            return 0;
        }
    } else {
        t->body.append(data, n);
    }
    t->bytes += n;
    return n;
}

HttpError Classify(CURLcode code, const HttpWorker::Transfer& t, long status) {
    switch (code) {
        case CURLE_OK:
            // To curl, a 404 is a completed transfer, so the status decides here.
            return status >= 400 ? HttpError::Http : HttpError::None;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Timeout;
        case CURLE_FILESIZE_EXCEEDED:
            return HttpError::TooLarge;
        case CURLE_TOO_MANY_REDIRECTS:
            return HttpError::TooManyRedirects;
        case CURLE_PARTIAL_FILE:
            return HttpError::Truncated;
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT:
            return HttpError::Refused;
        // One curl code covers both reasons WriteBody stops, as well as a temporary file that
        // would not open; the flags separate them.
        case CURLE_WRITE_ERROR:
            if (t.isTooLarge) return HttpError::TooLarge;
            if (t.hasWriteFailed) return HttpError::File;
            return HttpError::Connection;
        default:
            return HttpError::Connection;
    }
}

std::string Describe(CURLcode code, const HttpWorker::Transfer& t, HttpError error, long status) {
    switch (error) {
        case HttpError::None:
            return {};
        case HttpError::Http:
            return "HTTP " + std::to_string(status);
        case HttpError::TooLarge:
            return "body larger than " + std::to_string(t.request.maxBytes) + " bytes";
        case HttpError::File:
            return "could not write " + t.request.file.string();
        default:
            break;
    }
    std::string text = curl_easy_strerror(code);
    if (t.errorText[0] != '\0') text.append(": ").append(t.errorText);
    return text;
}

// Writes the finished temporary file to its place; false leaves the destination untouched.
bool CommitFile(HttpWorker::Transfer& t) {
    // The data is forced to disk before the rename, so the final name does not appear ahead of its
    // contents.
    bool isWritten = std::fflush(t.out) == 0 && fsync(fileno(t.out)) == 0;
    // fclose stands on the left so that it runs even when flushing has already failed.
    isWritten = std::fclose(t.out) == 0 && isWritten;
    t.out = nullptr;
    if (!isWritten) return false;
    std::error_code error;
    std::filesystem::rename(t.tempFile, t.request.file, error);
    if (error) return false;
    t.tempFile.clear();
    return true;
}

}  // namespace

HttpWorker::HttpWorker() {
    InitCurlOnce();
    multi = curl_multi_init();
    thread = std::thread([this] { Run(); });
}

HttpWorker::~HttpWorker() {
    {
        std::lock_guard lock(mutex);
        isStopping = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi));
    // Once joined, the worker can no longer touch the handles, so they can be freed from this
    // thread. Requests still queued or under way end without a result.
    thread.join();
    for (Transfer* t : transfers) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi), t->easy);
        delete t;
    }
    curl_multi_cleanup(static_cast<CURLM*>(multi));
}

void HttpWorker::Submit(uint64_t id, HttpRequest request) {
    {
        std::lock_guard lock(mutex);
        incoming.emplace_back(id, std::move(request));
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi));
}

// A request cancelled before it finishes yields no result, but one already in the finished queue
// stays there.
void HttpWorker::Cancel(uint64_t id) {
    {
        std::lock_guard lock(mutex);
        cancelled.insert(id);
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi));
}

std::vector<std::pair<uint64_t, HttpResult>> HttpWorker::TakeFinished() {
    std::lock_guard lock(mutex);
    return std::exchange(finished, {});
}

// Returns true as soon as a result is queued, without taking it, and false when the time runs out.
bool HttpWorker::WaitForFinished(double seconds) {
    std::unique_lock lock(mutex);
    return finishedChanged.wait_for(lock, std::chrono::duration<double>(seconds),
                                    [this] { return !finished.empty(); });
}

void HttpWorker::Run() {
    auto* m = static_cast<CURLM*>(multi);
    for (;;) {
        std::deque<std::pair<uint64_t, HttpRequest>> starts;
        std::unordered_set<uint64_t> cancels;
        {
            std::lock_guard lock(mutex);
            if (isStopping) return;
            // Swapping keeps the lock short: no curl call or file work happens while the main
            // thread might be waiting for it.
            starts.swap(incoming);
            cancels.swap(cancelled);
        }
        // An id submitted and cancelled within the same round is never started, and DropTransfer
        // then finds nothing to do for it.
        for (auto& [id, request] : starts)
            if (!cancels.contains(id)) StartTransfer(id, std::move(request));
        for (uint64_t id : cancels)
            DropTransfer(id);

        int running = 0;
        curl_multi_perform(m, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(m, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &t);
            // Copied out first, because removing the handle invalidates the message.
            CURLcode code = message->data.result;
            curl_multi_remove_handle(m, t->easy);
            std::erase(transfers, t);
            FinishTransfer(*t, code);
            delete t;
        }
        // Sleeps until there is network activity, a wakeup or one second has passed. A wakeup sent
        // before this call is remembered by curl and ends the wait at once.
        curl_multi_poll(m, nullptr, 0, 1000, nullptr);
    }
}

void HttpWorker::StartTransfer(uint64_t id, HttpRequest request) {
    auto* t = new Transfer;
    t->id = id;
    t->request = std::move(request);
    if (!t->request.file.empty()) {
        std::error_code ignored;
        if (t->request.file.has_parent_path())
            std::filesystem::create_directories(t->request.file.parent_path(), ignored);
        t->tempFile = TempNameFor(t->request.file);
        t->out = std::fopen(t->tempFile.c_str(), "wb");
        if (!t->out) {
            t->tempFile.clear();
            t->hasWriteFailed = true;
            // No easy handle exists yet, so the failure is reported with status 0 and, through the
            // flag, as a File error.
            FinishTransfer(*t, CURLE_WRITE_ERROR);
            delete t;
            return;
        }
    }
    const HttpRequest& r = t->request;
    CURL* e = t->easy = curl_easy_init();
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to the same two schemes as the first address.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, r.maxRedirects)));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(r.timeoutSeconds));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(r.connectTimeoutSeconds));
    // This stops a body whose announced length is too large before it is downloaded; WriteBody
    // covers lengths that are not announced.
    if (r.maxBytes > 0)
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(r.maxBytes));
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals for timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // A request still resolving its host name when the game closes is dropped, not waited for.
    curl_easy_setopt(e, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "StickFling/1.0");
    if (r.postBody) {
        t->headers = curl_slist_append(nullptr, ("Content-Type: " + r.contentType).c_str());
        curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        // The size has to be set before the copy; otherwise curl would measure the body as a C
        // string and cut it at the first zero byte.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(r.postBody->size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.postBody->c_str());
    }
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    // Lets Run get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t);
    transfers.push_back(t);
    curl_multi_add_handle(static_cast<CURLM*>(multi), e);
}

void HttpWorker::FinishTransfer(Transfer& t, int curlCode) {
    auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    if (t.easy) curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    HttpResult result;
    result.statusCode = static_cast<int>(status);
    result.bytes = t.bytes;
    result.error = Classify(code, t, status);
    if (t.out) {
        // A complete download can still fail here, which turns a success into a File error before
        // the message is composed.
        if (result.error == HttpError::None && !CommitFile(t)) {
            t.hasWriteFailed = true;
            result.error = HttpError::File;
        }
        // The destination is reported even on failure, so callers must check the error before
        // reading it. An HTTP error's body went to the temporary file and is discarded with it.
        result.file = t.request.file;
    } else if (t.request.file.empty()) {
        result.body = std::move(t.body);
    } else {
        result.file = t.request.file;
    }
    result.message = Describe(code, t, result.error, status);
    // Gone before anyone hears of the failure.
    t.RemoveTempFile();
    {
        std::lock_guard lock(mutex);
        finished.emplace_back(t.id, std::move(result));
    }
    finishedChanged.notify_all();
}

// Runs on the worker thread and queues no result. Unknown or already finished ids are ignored;
// deleting the Transfer also removes its partial file.
void HttpWorker::DropTransfer(uint64_t id) {
    auto it = std::find_if(transfers.begin(), transfers.end(),
                           [id](const Transfer* t) { return t->id == id; });
    if (it == transfers.end()) return;
    Transfer* t = *it;
    transfers.erase(it);
    curl_multi_remove_handle(static_cast<CURLM*>(multi), t->easy);
    delete t;
}

}  // namespace engine::detail
