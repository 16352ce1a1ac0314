#pragma once

#include <string>

namespace ZorvikFramework {

/// The folders of bundles, and of the assets that they are built from.
struct AssetBundleConfig {
    static inline const std::string AssetBundlesFolderName = "AssetBundles";
    static inline const std::string AssetBundleSuffix;
    static inline const std::string AssetsFolderName = "AssetsPackage";
};

}  // namespace ZorvikFramework
