/*
 * Carries out GET requests and reads of local files, all driven from Pump. A new request enters a
 * shared list of unfinished ones, and a web address also gets a libcurl transfer. Pump reads files
 * whole and lets libcurl move whatever is ready. Both ways lead through AcceptHead, then
 * AcceptData, then Finish, which takes the request off the list. The list and the libcurl handle
 * have no lock, so requests must be made, pumped and destroyed on one thread.
 */
#include "Engine/Net/Http.h"

#include <algorithm>
#include <cinttypes>
#include <curl/curl.h>
#include <dlfcn.h>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr long kReceiveBufferBytes = 204800;
constexpr long kMaxRedirections = 8;
// Serves both as the limit for connecting and as the longest stall once connected. There is no
// limit on the whole transfer.
constexpr long kSilenceLimitSeconds = 30;
constexpr std::size_t kMaxBufferedBytes = 64 << 20;  // an endless answer must not eat the memory

// Never destroyed, because requests may still end while the process winds down.
std::vector<HttpRequest*>& Unfinished() {
    static auto& requests = *new std::vector<HttpRequest*>;
    return requests;
}

/// libcurl, with the TLS, name and login libraries that it brings, takes megabytes that a game which never goes
/// online should not pay for. So it is loaded with the first request, and never let go.
struct Curl {
    decltype(&curl_easy_init) EasyInit = nullptr;
    decltype(&curl_easy_setopt) SetOption = nullptr;
    decltype(&curl_easy_getinfo) GetInfo = nullptr;
    decltype(&curl_easy_header) Header = nullptr;
    decltype(&curl_easy_strerror) Describe = nullptr;
    decltype(&curl_easy_cleanup) EasyCleanup = nullptr;
    decltype(&curl_multi_init) MultiInit = nullptr;
    decltype(&curl_multi_add_handle) Add = nullptr;
    decltype(&curl_multi_remove_handle) Remove = nullptr;
    decltype(&curl_multi_perform) Perform = nullptr;
    decltype(&curl_multi_info_read) ReadMessage = nullptr;
    CURLM* Multi = nullptr;

    /// Null when the library is missing, or too old to have all of these. Never destroyed, like the requests.
    static const Curl* Get() {
        // Runs Load once, so a failure is remembered too: without the library, later calls return
        // null and do not try again.
        static const Curl* curl = Load().release();
        return curl;
    }

private:
    static std::unique_ptr<const Curl> Load() {
        // RTLD_NOW resolves the library's symbols here, so a broken installation shows up as null
        // and not in the middle of a later call.
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        auto curl = std::make_unique<Curl>();
        // The function type is deduced from the member, so the untyped address from dlsym gets
        // exactly the signature that the curl header declares.
        const auto find = [&]<class Function>(Function*& function, const char* name) {
            function = reinterpret_cast<Function*>(dlsym(library, name));
            return function != nullptr;
        };
        const bool complete =
            find(curl->EasyInit, "curl_easy_init") && find(curl->SetOption, "curl_easy_setopt") &&
            find(curl->GetInfo, "curl_easy_getinfo") && find(curl->Header, "curl_easy_header") &&
            find(curl->Describe, "curl_easy_strerror") && find(curl->EasyCleanup, "curl_easy_cleanup") &&
            find(curl->MultiInit, "curl_multi_init") && find(curl->Add, "curl_multi_add_handle") &&
            find(curl->Remove, "curl_multi_remove_handle") && find(curl->Perform, "curl_multi_perform") &&
            find(curl->ReadMessage, "curl_multi_info_read");
        // The multi handle is made only when every function was found, since MultiInit itself may
        // be null otherwise.
        curl->Multi = complete ? curl->MultiInit() : nullptr;
        return curl->Multi ? std::move(curl) : nullptr;
    }
};

bool IsWebAddress(std::string_view url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

}  // namespace

/// The network side of a request.
class HttpRequest::Transfer {
public:
    Transfer(const Curl& curl, HttpRequest& request, std::optional<std::uint64_t> rangeStart)
        : m_curl(curl), m_request(request), m_handle(curl.EasyInit()) {
        curl.SetOption(m_handle, CURLOPT_URL, request.m_url.c_str());
        // Lets OnDone get from a bare curl handle back to its transfer. As curl keeps this
        // pointer, a transfer must stay at its address.
        curl.SetOption(m_handle, CURLOPT_PRIVATE, this);
        curl.SetOption(m_handle, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
        curl.SetOption(m_handle, CURLOPT_WRITEDATA, this);
        curl.SetOption(m_handle, CURLOPT_BUFFERSIZE, kReceiveBufferBytes);
        curl.SetOption(m_handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl.SetOption(m_handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl.SetOption(m_handle, CURLOPT_MAXREDIRS, kMaxRedirections);
        curl.SetOption(m_handle, CURLOPT_CONNECTTIMEOUT, kSilenceLimitSeconds);
        // Less than 1 byte a second for 30 seconds fails the transfer, while a slow download that
        // keeps moving may take as long as it needs.
        curl.SetOption(m_handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl.SetOption(m_handle, CURLOPT_LOW_SPEED_TIME, kSilenceLimitSeconds);
        curl.SetOption(m_handle, CURLOPT_QUICK_EXIT, 1L);  // an abort does not wait for a name look-up
        // A start of 1000 becomes "1000-", from there to the end. curl copies the string, so the
        // temporary may go.
        if (rangeStart)
            curl.SetOption(m_handle, CURLOPT_RANGE, fmt::format("{}-", *rangeStart).c_str());
        // This only queues the transfer; data moves in Perform.
        curl.Add(curl.Multi, m_handle);
    }

    ~Transfer() {
        // The handle must leave the multi handle before it is cleaned up. curl forbids removal
        // from inside its callbacks, which is why a receiver must not abort or destroy a request.
        m_curl.Remove(m_curl.Multi, m_handle);
        m_curl.EasyCleanup(m_handle);
    }

    /// Finishes the request, which destroys this transfer.
    static void OnDone(const Curl& curl, CURL* handle, CURLcode result) {
        Transfer* transfer = nullptr;
        curl.GetInfo(handle, CURLINFO_PRIVATE, &transfer);
        if (result == CURLE_OK)
            transfer->DeliverHead();  // an answer without a body has not had it delivered yet
        // Finish keeps an earlier error. A 404 with a body is refused in OnData, so curl reports a
        // write error, yet the request still says "HTTP status 404". Describe gives a fixed text
        // for the code, without the address.
        transfer->m_request.Finish(result == CURLE_OK ? "" : curl.Describe(result));
    }

private:
    static std::size_t OnData(char* data, std::size_t, std::size_t length, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Data is passed on only if the head was accepted. A refusal is returned to curl, which
        // then fails the transfer, because calling Finish here would destroy the handle while curl
        // is using it.
        const bool isTaken = transfer.DeliverHead() && transfer.m_request.AcceptData({data, length});
        return isTaken ? length : CURL_WRITEFUNC_ERROR;
    }

    // The exchange returns the old flag, so the head is read and accepted on the first call alone,
    // whether that comes from the first block or from OnDone.
    bool DeliverHead() { return std::exchange(m_hasHead, true) || m_request.AcceptHead(ReadHead()); }

    HttpHead ReadHead() const {
        long status = 0;
        // curl reports -1 for an unknown length, so a known length of 0 is kept apart from it.
        curl_off_t length = -1;
        m_curl.GetInfo(m_handle, CURLINFO_RESPONSE_CODE, &status);
        m_curl.GetInfo(m_handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);

        HttpHead head;
        head.Status = static_cast<int>(status);
        if (length >= 0)
            head.ContentLength = length;
        // The -1 asks for the last answer, so that headers of redirections do not count.
        if (curl_header * range; m_curl.Header(m_handle, "Content-Range", 0, CURLH_HEADER, -1, &range) == CURLHE_OK) {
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

    const Curl& m_curl;
    HttpRequest& m_request;
    CURL* m_handle;
    bool m_hasHead = false;
};

HttpRequest::HttpRequest(std::string url, HttpReceiver* receiver, std::optional<std::uint64_t> rangeStart)
    : m_url(std::move(url)), m_receiver(receiver) {
    // Other addresses never load the library. When it is missing, the request simply has no
    // transfer, and ReadFile reports that at the next Pump.
    if (const Curl* curl = IsWebAddress(m_url) ? Curl::Get() : nullptr)
        m_transfer = std::make_unique<Transfer>(*curl, *this, rangeStart);
    // The list holds the bare address of this object, which Finish takes out again, at the latest
    // through the destructor.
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
    // With a range this is the length of the part asked for, as is m_received: 512 of 2048 bytes
    // give 0.25. Zero also stands for unknown here and must not be divided by.
    const std::uint64_t length = m_head.ContentLength.value_or(0);
    return length == 0 ? 0.0f : static_cast<float>(m_received) / static_cast<float>(length);
}

void HttpRequest::ReadFile() {
    // Whatever has no transfer ends up here, including web addresses when libcurl could not be
    // loaded.
    if (!m_url.starts_with(kFileScheme))
        return Finish(IsWebAddress(m_url) ? "There is no network library" : "No such address");

    const std::filesystem::path path = m_url.substr(kFileScheme.size());
    std::error_code error;
    const std::uintmax_t length = std::filesystem::file_size(path, error);
    if (error)
        return Finish(error.message());

    std::string bytes(length, '\0');
    // The read fails if it gets fewer bytes than the size found above, so a file that shrank in
    // between is an error and not a padded body.
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(length)))
        return Finish("The file cannot be read");

    HttpHead head;
    head.Status = 200;
    head.ContentLength = length;
    // A receiver gets the file as one block, which is empty for an empty file. If it refuses,
    // m_error is already set and the empty text below does not clear it.
    if (AcceptHead(head))
        AcceptData(bytes);
    Finish("");
}

bool HttpRequest::AcceptHead(const HttpHead& head) {
    // Stored before the check, so that Status also tells the code of a failed answer.
    m_head = head;
    // Integer division keeps 200 to 299: 206 / 100 is 2, while 304 / 100 is 3 and fails.
    if (head.Status / 100 != 2)
        m_error = fmt::format("HTTP status {}", head.Status);
    else if (m_receiver && !m_receiver->ReceiveHead(head))
        m_error = "The answer was refused";
    return !Failed();
}

bool HttpRequest::AcceptData(std::string_view data) {
    // Counted before it is stored, so a refused block is included.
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
    // The first error wins, because later ones are mostly its consequence.
    if (!Failed())
        m_error = std::move(error);
    if (Failed())
        m_body = {};
    m_isDone = true;
    // Destroys the transfer, so this must not run inside a curl callback, and OnDone must not
    // touch its transfer afterwards.
    m_transfer.reset();
    std::erase(Unfinished(), this);
}

void Http::Pump() {
    // Works on a copy, since ReadFile ends in Finish, which erases from the list.
    for (HttpRequest* request : std::vector(Unfinished())) {
        if (!request->m_transfer)
            request->ReadFile();
    }
    // Returning here also keeps a game that only reads files from loading libcurl through Get.
    if (!Busy())
        return;

    const Curl& curl = *Curl::Get();  // a transfer was made with it
    int count = 0;
    curl.Perform(curl.Multi, &count);
    // The message dies with its handle, so its fields are passed by value before OnDone destroys
    // the transfer.
    while (const CURLMsg* message = curl.ReadMessage(curl.Multi, &count)) {
        if (message->msg == CURLMSG_DONE)
            HttpRequest::Transfer::OnDone(curl, message->easy_handle, message->data.result);
    }
}

bool Http::Busy() {
    // Finish drops the transfer, so only unfinished network requests count, and files do not.
    return std::ranges::any_of(Unfinished(), [](const HttpRequest* request) { return request->m_transfer != nullptr; });
}

}  // namespace Engine
