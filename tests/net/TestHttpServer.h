#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: one thread accepts, one thread per connection
// answers from a handler and closes. Nothing leaves the machine.

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

struct TestResponse {
    int status = 200;
    std::string body;
    // Extra header lines without the line end, e.g. "Location: /next".
    std::vector<std::string> headers;
    // Announce this Content-Length instead of the body's size (larger: the body comes short).
    std::optional<size_t> contentLength;
    // No Content-Length at all: the body ends when the connection closes.
    bool hasContentLength = true;
    // Read the request and never answer, until the client gives up or the server stops.
    bool isStalled = false;
};

class TestHttpServer {
public:
    // Called on the server's threads with the request path (query included).
    using Handler = std::function<TestResponse(const std::string& path)>;

    explicit TestHttpServer(Handler handler);
    ~TestHttpServer();
    TestHttpServer(const TestHttpServer&) = delete;
    TestHttpServer& operator=(const TestHttpServer&) = delete;

    // "http://127.0.0.1:<port>" + path.
    std::string Url(const std::string& path) const;
    int RequestCount() const { return requestCount.load(); }
    // The bodies of the requests that carried one (POSTs), in the order they came.
    std::vector<std::string> Bodies() const;

private:
    void AcceptLoop();
    void Serve(int client);

    Handler handler;
    int listener = -1;
    int stopEvent = -1;
    int port = 0;
    std::atomic<int> requestCount{0};
    mutable std::mutex bodiesMutex;
    std::vector<std::string> bodies;
    std::mutex threadsMutex;
    std::vector<std::thread> connections;
    std::thread acceptor;
};

}  // namespace nettest
