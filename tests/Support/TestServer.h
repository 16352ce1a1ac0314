#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// An HTTP server on loopback that says exactly what it is told to, however wrong. Any other path is a 404.
class TestServer {
public:
    struct Reply {
        std::string Bytes;   // head and body, as they go over the wire
        bool Hangs = false;  // stays connected afterwards, and silent

        /// `headers` are whole lines, each ended by "\r\n".
        static Reply With(int status, const std::string& body, const std::string& headers = {});
        static Reply Ok(const std::string& body) { return With(200, body); }
        /// The bytes from `start` on, as a 206.
        static Reply Range(const std::string& whole, std::size_t start);
        static Reply Silence() { return {"", true}; }
        /// The same reply without its last bytes.
        Reply Cut(std::size_t missing, bool hangs = false) const {
            return {Bytes.substr(0, Bytes.size() - missing), hangs};
        }
    };

    struct Request {
        std::string Path;   // still percent-encoded
        std::string Range;  // "bytes=0-", or empty
    };

    TestServer();
    ~TestServer();

    /// "http://127.0.0.1:port"
    std::string Url() const;
    /// Successive requests of the path get successive replies, and the last one repeats.
    void Answer(const std::string& path, std::vector<Reply> replies);
    void Answer(const std::string& path, Reply reply) { Answer(path, std::vector{std::move(reply)}); }
    std::vector<Request> Requests(const std::string& path) const;
    /// Sends more bytes on the connections that hang.
    void Continue(const std::string& bytes);

    /// A loopback port that nobody listens on just now.
    static int FreePort();

private:
    void Serve(int connection);

    int m_listener;
    int m_port = 0;
    mutable std::mutex m_mutex;
    std::map<std::string, std::vector<Reply>> m_replies;
    std::vector<Request> m_requests;
    std::vector<int> m_hanging;
    std::thread m_thread;
};
