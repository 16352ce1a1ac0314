#pragma once

#include <string>
#include <string_view>

/// Rules for the relative paths that version lists, the cache and the content server share.
namespace ZorvikFramework::ResPath {

/// The one spelling of a path: "/" between its elements, and lower case when it has no extension.
std::string Normalise(std::string_view path);
/// Whether the path stays below the folder it is joined to, and fits into a row of a version list.
bool IsSafe(std::string_view path);

}  // namespace ZorvikFramework::ResPath
