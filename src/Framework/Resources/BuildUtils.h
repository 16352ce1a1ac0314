#pragma once

#include <string_view>

namespace ZorvikFramework::BuildUtils {

/// Whether the target is the later of two versions of the form major.minor.patch.
bool CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion);

}  // namespace ZorvikFramework::BuildUtils
