#pragma once

#include "Engine/Net/HttpReceiver.h"

#include <memory>
#include <string>

namespace Engine {

/// One GET of an http(s) address, or of "file://" followed by a path that is taken literally. It is never done before
/// the next Http::Pump, and destroying it aborts it.
///
///     HttpRequest request(address);
///     while (!request.IsDone())
///         co_await NextFrame();
class HttpRequest {
public:
    /// The receiver, if any, must outlive the transfer. With `rangeStart` the server is asked for that byte onwards.
    explicit HttpRequest(std::string url, HttpReceiver* receiver = nullptr,
                         std::optional<std::uint64_t> rangeStart = std::nullopt);
    HttpRequest(const HttpRequest&) = delete;
    ~HttpRequest();

    /// Ends an unfinished request as failed; what it has learned so far stays readable.
    void Abort();

    const std::string& Url() const { return m_url; }
    bool IsDone() const { return m_isDone; }
    /// The network failed, the body was cut short, or the status is not one of 200 to 299.
    bool Failed() const { return !m_error.empty(); }
    /// Never holds the address, which may carry a token.
    const std::string& Error() const { return m_error; }
    /// 0 until an answer has come; a file that was read counts as 200.
    int Status() const { return m_head.Status; }
    /// Empty when the request failed or has a receiver.
    const std::string& Body() const { return m_body; }
    std::uint64_t ReceivedBytes() const { return m_received; }
    /// 0 to 1; 0 for as long as the length is unknown.
    float Progress() const;

private:
    friend class Http;
    class Transfer;

    void ReadFile();
    bool AcceptHead(const HttpHead& head);
    bool AcceptData(std::string_view data);
    void Finish(std::string error);

    std::string m_url;
    HttpReceiver* m_receiver;
    std::unique_ptr<Transfer> m_transfer;  // absent for a file, and once done
    HttpHead m_head;
    std::string m_body;
    std::string m_error;
    std::uint64_t m_received = 0;
    bool m_isDone = false;
};

}  // namespace Engine
