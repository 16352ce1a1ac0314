#pragma once

#include "Framework/Framework.h"

namespace ZorvikFramework {

/// What went wrong, or nothing.
using ResError = std::optional<std::string>;

/// How a request of the resource manager's queue ended.
struct ResAnswer {
    std::string Url;
    ResError Error;
    std::string Body;  // of a download: the whole file, as it now lies in the cache
};

/// One read or download in the resource manager's queue.
struct DownTask {
    /// The answer is null for a download that was refused for lack of disk space.
    using OnLoad = std::function<void(const ResAnswer* answer, const std::string& tag)>;
    /// Judges a downloaded file before it replaces the one in the cache.
    using Check = std::function<ResError(std::string_view bytes)>;

    std::string url;
    std::string path;  // below the cache folder, for a download
    std::string tag;
    OnLoad onload;
    Callback<float> onProgress;
    bool download = false;
    Check check;
};

}  // namespace ZorvikFramework
