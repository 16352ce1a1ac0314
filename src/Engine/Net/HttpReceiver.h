#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// What the last answer of a request, after any redirections, says ahead of its body.
struct HttpHead {
    int Status = 0;
    std::optional<std::uint64_t> ContentLength;
    std::optional<std::uint64_t> RangeStart;   // offset of the body in the whole file, from "Content-Range"
    std::optional<std::uint64_t> WholeLength;  // of the whole file, likewise
};

/// Takes the body of an answer block by block, in place of the request's own buffer. Both operations run inside
/// Http::Pump, where they must not make, abort or destroy a request; false fails the transfer.
class HttpReceiver {
public:
    virtual ~HttpReceiver() = default;

    /// Runs once, and only for a status of 200 to 299.
    virtual bool ReceiveHead(const HttpHead& head) = 0;
    virtual bool ReceiveData(std::string_view data) = 0;
};

}  // namespace Engine
