#pragma once

#include <string>
#include <string_view>

namespace Engine::Encoding {

/// The 20 bytes of the digest.
std::string Sha1(std::string_view bytes);
std::string Base64(std::string_view bytes);
/// Percent-encodes everything but letters, digits, "-._~" and the slashes between the path's elements.
std::string UrlPath(std::string_view path);

}  // namespace Engine::Encoding
