#pragma once

#include <string_view>

namespace ZorvikFramework::BuildUtils {

// The files that describe a build.
inline constexpr std::string_view kChannelNameFile = "channel_name.bytes";
inline constexpr std::string_view kAppVersionFile = "app_version.bytes";
inline constexpr std::string_view kResVersionFile = "res_version.bytes";
inline constexpr std::string_view kNoticeVersionFile = "notice_version.bytes";
inline constexpr std::string_view kBundleSizesFile = "assetbundls_size.bytes";
inline constexpr std::string_view kUpdateNoticeFile = "update_notice.bytes";
inline constexpr std::string_view kManifestBundle = "AssetBundles";

/// Whether the target is the later of two versions of the form major.minor.patch.
bool CheckIsNewVersion(std::string_view sourceVersion, std::string_view targetVersion);

}  // namespace ZorvikFramework::BuildUtils
