#pragma once

#include "Framework/Resources/AssetBundle.h"
#include "Framework/Resources/DownTask.h"

namespace Engine {
class Texture;
}

namespace ZorvikFramework {

class VerInfo;

/// Where a listed file is loaded from. The cache's lists hold these numbers.
enum ResState : int {
    ResState_Error = 0,
    ResState_UseLocal = 1,       // the package
    ResState_UseDownloaded = 2,  // the cache
    ResState_UseRemote = 3,      // nowhere, until it is downloaded
    ResState_NeedUpdate = 16,    // added in the lists while `needupdate` is set
};

/// Receives what was loaded, which is empty or null on failure, and the caller's tag.
template <class T>
using OnLoaded = std::function<void(T result, const std::string& tag)>;

/// One file of a resource group.
class ResInfo : public std::enable_shared_from_this<ResInfo> {
public:
    using OnDown = std::function<void(ResInfo& file, const ResError& error)>;

    std::string name;  // below the group's folder
    std::string hash;  // what a download must match; empty when no list tells
    int size = 0;
    ResState state = ResState_UseLocal;
    bool needupdate = false;
    std::string groupname;
    std::string grouppath;

    ResInfo(const VerInfo& group, std::string name, std::string hash, int size);

    static std::vector<std::string> GetPathList(std::string_view pathname);
    std::vector<std::string> PathList() const { return GetPathList(name); }
    std::string FileName() const { return PathList().back(); }
    std::string group() const { return grouppath + groupname; }
    /// The same in the package, in the cache and on the server.
    std::string RelativePath() const;
    /// Its row in the cache's list.
    std::string ToString() const;

    /// With `updateVerInfo`, a success is saved to the cache's lists.
    void Download(OnDown onDown, Callback<float> onProgress, bool updateVerInfo);

    // These read the package's or the cache's copy, and answer on a later frame. An empty tag becomes the file's path.
    // A text, bundle or picture that comes out empty leaves the file to be downloaded again.
    void BeginLoadTextAsset(const std::string& tag, OnLoaded<std::string> onLoad);
    /// Does not answer when the text is empty.
    void BeginLoadString(const std::string& tag, OnLoaded<std::string> onLoad);
    void BeginLoadAssetData(const std::string& tag, OnLoaded<std::string> onLoad);
    void BeginLoadAssetBundle(const std::string& tag, OnLoaded<BundlePtr> onLoad);
    void BeginLoadAssetImage(const std::string& tag, OnLoaded<std::shared_ptr<Engine::Texture>> onLoad);

private:
    ResError CheckDownload(std::string_view bytes) const;
    void OnDownloaded(std::string_view bytes, bool updateVerInfo);
    void Read(const std::string& tag, OnLoaded<const std::string&> onRead);
    void MarkUnusable();
};

}  // namespace ZorvikFramework
