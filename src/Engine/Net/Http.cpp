#include "Engine/Net/Http.h"

#include <algorithm>
#include <cinttypes>
#include <curl/curl.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr long kReceiveBufferBytes = 204800;
constexpr long kMaxRedirections = 8;
constexpr long kSilenceLimitSeconds = 30;
constexpr std::size_t kMaxBufferedBytes = 64 << 20;  // an endless answer must not eat the memory

// Never destroyed, because requests may still end while the process winds down.
std::vector<HttpRequest*>& Unfinished() {
    static auto& requests = *new std::vector<HttpRequest*>;
    return requests;
}

CURLM* Multi() {
    static CURLM* multi = curl_multi_init();
    return multi;
}

}  // namespace

/// The network side of a request.
class HttpRequest::Transfer {
public:
    Transfer(HttpRequest& request, std::optional<std::uint64_t> rangeStart) : m_request(request) {
        curl_easy_setopt(m_handle, CURLOPT_URL, request.m_url.c_str());
        curl_easy_setopt(m_handle, CURLOPT_PRIVATE, this);
        curl_easy_setopt(m_handle, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        curl_easy_setopt(m_handle, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(m_handle, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        curl_easy_setopt(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_handle, CURLOPT_MAXREDIRS, kMaxRedirections);
        curl_easy_setopt(m_handle, CURLOPT_CONNECTTIMEOUT, kSilenceLimitSeconds);
        curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_handle, CURLOPT_LOW_SPEED_TIME, kSilenceLimitSeconds);
        curl_easy_setopt(m_handle, CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a name look-up
        if (rangeStart)
            curl_easy_setopt(m_handle, CURLOPT_RANGE, fmt::format("{}-", *rangeStart).c_str());
        curl_multi_add_handle(Multi(), m_handle);
    }

    ~Transfer() {
        curl_multi_remove_handle(Multi(), m_handle);
        curl_easy_cleanup(m_handle);
    }

    /// Finishes the request, which destroys this transfer.
    static void OnDone(CURL* handle, CURLcode result) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &transfer);
        if (result == CURLE_OK)
            transfer->DeliverHead();  // an answer without a body has not had it delivered yet
        transfer->m_request.Finish(result == CURLE_OK ? "" : curl_easy_strerror(result));
    }

private:
    static std::size_t OnData(char* data, std::size_t, std::size_t length, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        const bool isTaken = transfer.DeliverHead() && transfer.m_request.AcceptData({data, length});
        return isTaken ? length : CURL_WRITEFUNC_ERROR;
    }

    bool DeliverHead() { return std::exchange(m_hasHead, true) || m_request.AcceptHead(ReadHead()); }

    HttpHead ReadHead() const {
        long status = 0;
        curl_off_t length = -1;
        curl_easy_getinfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);

        HttpHead head;
        head.Status = static_cast<int>(status);
        if (length >= 0)
            head.ContentLength = length;
        if (curl_header * range;
            curl_easy_header(m_handle, "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK) {
            std::uint64_t first = 0, last = 0, whole = 0;
            const int count =
                std::sscanf(range->value, "bytes %" SCNu64 "-%" SCNu64 "/%" SCNu64, &first, &last, &whole);
            if (count >= 2)
                head.RangeStart = first;
            if (count == 3)
                head.WholeLength = whole;
        }
        return head;
    }

    HttpRequest& m_request;
    CURL* m_handle = curl_easy_init();
    bool m_hasHead = false;
};

HttpRequest::HttpRequest(std::string url, HttpReceiver* receiver, std::optional<std::uint64_t> rangeStart)
    : m_url(std::move(url)), m_receiver(receiver) {
    if (m_url.starts_with("http://") || m_url.starts_with("https://"))
        m_transfer = std::make_unique<Transfer>(*this, rangeStart);
    Unfinished().push_back(this);
}

HttpRequest::~HttpRequest() {
    Abort();
}

void HttpRequest::Abort() {
    if (!m_isDone)
        Finish("Request aborted");
}

float HttpRequest::Progress() const {
    if (m_isDone && !Failed())
        return 1.0f;
    const std::uint64_t length = m_head.ContentLength.value_or(0);
    return length == 0 ? 0.0f : static_cast<float>(m_received) / static_cast<float>(length);
}

void HttpRequest::ReadFile() {
    if (!m_url.starts_with(kFileScheme))
        return Finish("No such address");

    const std::filesystem::path path = m_url.substr(kFileScheme.size());
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (error)
        return Finish(error.message());

    std::string bytes(length, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(length)))
        return Finish("The file cannot be read");

    HttpHead head;
    head.Status = 200;
    head.ContentLength = length;
    if (AcceptHead(head))
        AcceptData(bytes);
    Finish("");
}

bool HttpRequest::AcceptHead(const HttpHead& head) {
    m_head = head;
    if (head.Status / 100 != 2)
        m_error = fmt::format("HTTP status {}", head.Status);
    else if (m_receiver && !m_receiver->ReceiveHead(head))
        m_error = "The answer was refused";
    return !Failed();
}

bool HttpRequest::AcceptData(std::string_view data) {
    m_received += data.size();
    if (m_receiver) {
        if (!m_receiver->ReceiveData(data))
            m_error = "The answer could not be stored";
    } else if (m_transfer && m_received > kMaxBufferedBytes) {
        m_error = "The answer is too long";
    } else {
        m_body += data;
    }
    return !Failed();
}

void HttpRequest::Finish(std::string error) {
    if (!Failed())
        m_error = std::move(error);
    if (Failed())
        m_body = {};
    m_isDone = true;
    m_transfer.reset();
    std::erase(Unfinished(), this);
}

void Http::Pump() {
    for (HttpRequest* request : std::vector(Unfinished())) {
        if (!request->m_transfer)
            request->ReadFile();
    }
    if (!Busy())
        return;

    int count = 0;
    curl_multi_perform(Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        if (message->msg == CURLMSG_DONE)
            HttpRequest::Transfer::OnDone(message->easy_handle, message->data.result);
    }
}

bool Http::Busy() {
    return std::ranges::any_of(Unfinished(), [](const HttpRequest* request) { return request->m_transfer != nullptr; });
}

}  // namespace Engine
