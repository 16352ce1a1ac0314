#include "Engine/Core/Encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

namespace Engine::Encoding {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}
unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

bool IsPlainInPath(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~/").find(c) != std::string_view::npos;
}

}  // namespace

std::string Sha1(std::string_view bytes) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_sha1(), nullptr);
    return digest;
}

std::string Base64(std::string_view bytes) {
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string UrlPath(std::string_view path) {
    std::string encoded;
    for (const char c : path)
        encoded += IsPlainInPath(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    return encoded;
}

}  // namespace Engine::Encoding
