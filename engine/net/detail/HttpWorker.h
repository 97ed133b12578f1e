#pragma once
// The transfer thread of HttpClient: one curl multi handle driving every request at once.
// Only Submit, Cancel, TakeFinished and WaitForFinished are called from the main thread; the
// worker never logs (logging is main-thread only) and never runs completions.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResult.h"

namespace engine::detail {

class HttpWorker {
public:
    HttpWorker();
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    void Submit(uint64_t id, HttpRequest request);
    void Cancel(uint64_t id);
    std::vector<std::pair<uint64_t, HttpResult>> TakeFinished();
    bool WaitForFinished(double seconds);

    struct Transfer;

private:
    void Run();
    void StartTransfer(uint64_t id, HttpRequest request);
    void FinishTransfer(Transfer& transfer, int curlCode);
    void DropTransfer(uint64_t id);

    std::mutex mutex;
    std::condition_variable finishedChanged;
    std::deque<std::pair<uint64_t, HttpRequest>> incoming;
    std::unordered_set<uint64_t> cancelled;
    std::vector<std::pair<uint64_t, HttpResult>> finished;
    bool isStopping = false;

    // Worker thread only.
    void* multi = nullptr;
    std::vector<Transfer*> transfers;

    std::thread thread;
};

}  // namespace engine::detail
