/*
 * Accepts connections on a thread of its own and serves them one at a time: it reads a request
 * head, records it and sends the reply set for its path. The test's thread sets replies and reads
 * requests meanwhile, so the mutex guards the replies, the requests and the hanging connections.
 */
#include "Support/TestServer.h"

#include "Engine/Core/Log.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int Listen(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port is left at 0, so the system picks a free one, and getsockname tells which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, generic, &size) != 0)
        throw Engine::Failure("cannot listen on loopback");
    port = ntohs(address.sin_port);
    return listener;
}

void Send(int connection, const std::string& bytes) {
    send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

// Gives "/a" for "GET /a HTTP/1.1" between "GET " and " ", and nothing if the first mark is
// missing. If only the second is missing, the rest of the text is returned.
std::string Between(const std::string& text, const std::string& before, const std::string& after) {
    const std::size_t mark = text.find(before);
    const std::size_t start = mark + before.size();
    return mark == text.npos ? "" : text.substr(start, text.find(after, start) - start);
}

}  // namespace

TestServer::Reply TestServer::Reply::With(int status, const std::string& body, const std::string& headers) {
    return {fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                        body.size(), headers, body)};
}

TestServer::Reply TestServer::Reply::Range(const std::string& whole, std::size_t start) {
    // For "abcdef" from 2 on, the body is "cdef" and the header says "bytes 2-5/6".
    return With(206, whole.substr(start),
                fmt::format("Content-Range: bytes {}-{}/{}\r\n", start, whole.size() - 1, whole.size()));
}

TestServer::TestServer() {
    // Listening starts before the thread does, so a client can connect as soon as the constructor
    // returns.
    m_listener = Listen(m_port);
    m_thread = std::thread([this] {
        for (int connection; (connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;)
            Serve(connection);
    });
}

TestServer::~TestServer() {
    // Wakes the thread from accept4, which then fails and ends the loop. The descriptor is closed
    // only after the join, while nothing else can be using it, and by then the hanging connections
    // need no lock.
    shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    close(m_listener);
    for (const int connection : m_hanging)
        close(connection);
}

int TestServer::FreePort() {
    int port = 0;
    // Nothing reserves the port after this close, so a caller has to cope with losing it.
    close(Listen(port));
    return port;
}

std::string TestServer::Url() const {
    return fmt::format("http://127.0.0.1:{}", m_port);
}

void TestServer::Answer(const std::string& path, std::vector<Reply> replies) {
    const std::lock_guard lock(m_mutex);
    m_replies[path] = std::move(replies);
}

std::vector<TestServer::Request> TestServer::Requests(const std::string& path) const {
    const std::lock_guard lock(m_mutex);
    std::vector<Request> requests = m_requests;
    std::erase_if(requests, [&](const Request& request) { return request.Path != path; });
    return requests;
}

void TestServer::Continue(const std::string& bytes) {
    const std::lock_guard lock(m_mutex);
    // Reaches only connections whose request has already been served with a hanging reply.
    for (const int connection : m_hanging)
        Send(connection, bytes);
}

void TestServer::Serve(int connection) {
    // One mute client would otherwise hold up all the others, as they share this thread.
    const timeval patience{.tv_sec = 5};  // for a client that connects and never asks
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    std::string head;
    for (char byte; !head.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;)
        head += byte;

    // Locked only now, so that waiting for a slow client does not block the test's own calls.
    const std::lock_guard lock(m_mutex);
    const Request& request =
        m_requests.emplace_back(Request{Between(head, "GET ", " "), Between(head, "Range: ", "\r")});
    std::vector<Reply>& replies = m_replies[request.Path];
    // A copy, because the erase below would destroy the original. An unknown path gets an empty
    // list from the map, and so a 404.
    const Reply reply = replies.empty() ? Reply::With(404, "not found") : replies.front();
    if (replies.size() > 1)
        replies.erase(replies.begin());

    Send(connection, reply.Bytes);
    if (reply.Hangs)
        m_hanging.push_back(connection);
    else
        close(connection);
}
