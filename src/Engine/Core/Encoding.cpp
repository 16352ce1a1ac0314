/*
 * Turns bytes into a SHA-1 digest, Base64 text or a percent-encoded path, with nettle doing the
 * first two.
 */
#include "Engine/Core/Encoding.h"

#include <fmt/format.h>
#include <nettle/base64.h>
#include <nettle/sha1.h>

namespace Engine::Encoding {
namespace {

const uint8_t* In(std::string_view bytes) {
    return reinterpret_cast<const uint8_t*>(bytes.data());
}
uint8_t* Out(std::string& bytes) {
    return reinterpret_cast<uint8_t*>(bytes.data());
}

bool IsPlainInPath(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~/").find(c) != std::string_view::npos;
}

}  // namespace

std::string Sha1(std::string_view bytes) {
    sha1_ctx context{};
    sha1_init(&context);
    sha1_update(&context, bytes.size(), In(bytes));
    // Raw bytes, not hexadecimal text.
    std::string digest(SHA1_DIGEST_SIZE, '\0');
    sha1_digest(&context, digest.size(), Out(digest));
    return digest;
}

std::string Base64(std::string_view bytes) {
    // The length includes the padding: 20 bytes give 28 characters.
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), In(bytes));
    return text;
}

std::string UrlPath(std::string_view path) {
    std::string encoded;
    // Works byte by byte, so a space becomes %20 and a UTF-8 letter several codes. The cast keeps
    // bytes above 127 from being formatted as negative numbers.
    for (const char c : path)
        encoded += IsPlainInPath(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

}  // namespace Engine::Encoding
