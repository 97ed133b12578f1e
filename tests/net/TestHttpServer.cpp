#include "tests/net/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace nettest {
namespace {

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Waits until `fd` is readable; false when the server is stopping.
bool WaitReadable(int fd, int stopEvent) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {stopEvent, POLLIN, 0}};
    for (;;) {
        if (poll(fds, 2, -1) < 0) return false;
        if (fds[1].revents) return false;
        if (fds[0].revents) return true;
    }
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

TestHttpServer::TestHttpServer(Handler h) : handler(std::move(h)) {
    listener = socket(AF_INET, SOCK_STREAM, 0);
    stopEvent = eventfd(0, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (listener < 0 || stopEvent < 0 ||
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0)
        throw std::runtime_error("test server: cannot listen on 127.0.0.1");
    socklen_t length = sizeof address;
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    acceptor = std::thread([this] { AcceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    uint64_t one = 1;
    [[maybe_unused]] ssize_t n = write(stopEvent, &one, sizeof one);
    acceptor.join();
    for (std::thread& t : connections)
        t.join();
    close(listener);
    close(stopEvent);
}

std::string TestHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

void TestHttpServer::AcceptLoop() {
    while (WaitReadable(listener, stopEvent)) {
        int client = accept(listener, nullptr, nullptr);
        if (client < 0) continue;
        std::lock_guard lock(threadsMutex);
        connections.emplace_back([this, client] { Serve(client); });
    }
}

std::vector<std::string> TestHttpServer::Bodies() const {
    std::lock_guard guard(bodiesMutex);
    return bodies;
}

void TestHttpServer::Serve(int client) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (!WaitReadable(client, stopEvent)) break;
        ssize_t n = recv(client, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        request.append(buffer, static_cast<size_t>(n));
    }
    // A body announced by Content-Length is read in full before the answer.
    const size_t headEnd = request.find("\r\n\r\n");
    const size_t lengthAt = request.find("Content-Length: ");
    if (headEnd != std::string::npos && lengthAt != std::string::npos && lengthAt < headEnd) {
        const size_t length = std::stoul(request.substr(lengthAt + 16));
        while (request.size() < headEnd + 4 + length && WaitReadable(client, stopEvent)) {
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        std::lock_guard guard(bodiesMutex);
        bodies.push_back(request.substr(headEnd + 4, length));
    }
    size_t pathStart = request.find(' ');
    size_t pathEnd = request.find(' ', pathStart + 1);
    if (pathStart == std::string::npos || pathEnd == std::string::npos) {
        close(client);
        return;
    }
    ++requestCount;
    TestResponse response = handler(request.substr(pathStart + 1, pathEnd - pathStart - 1));
    if (response.isStalled) {
        // Hold the connection until the client hangs up or the server stops.
        while (WaitReadable(client, stopEvent) && recv(client, buffer, sizeof buffer, 0) > 0) {
        }
        close(client);
        return;
    }
    std::string head =
        "HTTP/1.1 " + std::to_string(response.status) + " " + Reason(response.status) + "\r\n";
    for (const std::string& line : response.headers)
        head += line + "\r\n";
    if (response.hasContentLength)
        head += "Content-Length: " +
                std::to_string(response.contentLength.value_or(response.body.size())) + "\r\n";
    head += "Connection: close\r\n\r\n";
    SendAll(client, head + response.body);
    shutdown(client, SHUT_WR);
    close(client);
}

}  // namespace nettest
