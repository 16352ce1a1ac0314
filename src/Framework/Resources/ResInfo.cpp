/*
 * Downloads one listed file and turns its stored copy into text, bytes, a bundle or a picture. The
 * BeginLoad methods share Read, which chooses the source by `state`; they differ in how they treat
 * an empty or unreadable result. A successful download makes the cache the source for later loads.
 * Download and the loads that may mark the file hold a shared pointer to it, so it must be owned
 * by one.
 */
#include "Framework/Resources/ResInfo.h"

#include "Engine/Render/Texture.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Resources/LocalVersion.h"
#include "Framework/Resources/ResPath.h"
#include "Framework/Resources/ResmgrNative.h"

namespace ZorvikFramework {

ResInfo::ResInfo(const VerInfo& group, std::string name, std::string hash, int size)
    : name(std::move(name)),
      hash(std::move(hash)),
      size(size),
      groupname(group.groupname),
      grouppath(group.grouppath) {}

std::vector<std::string> ResInfo::GetPathList(std::string_view pathname) {
    // Backslashes count as slashes: "ui\icons/a.png" gives ui, icons and a.png.
    return Engine::Split(Engine::ReplaceAll(pathname, "\\", "/"), '/');
}

std::string ResInfo::RelativePath() const {
    return ResPath::Normalise(group() + "/" + name);
}

std::string ResInfo::ToString() const {
    // A downloaded file that waits for an update is written as 2 + 16 = 18. The flag is larger
    // than each state, so the sum can be split again.
    return fmt::format("{}|{}|{}|{}", name, hash, size, state + (needupdate ? ResState_NeedUpdate : 0));
}

void ResInfo::Download(OnDown onDown, Callback<float> onProgress, bool updateVerInfo) {
    GameLog::Debug("(ResmgrNative)   Download {}", name);
    // Set before the request, so a download that fails leaves the file flagged.
    needupdate = true;

    const auto self = shared_from_this();
    const auto onAnswer = [=](const ResAnswer* answer, const std::string&) {
        ResError error;
        // A null answer is reported as a full disk, and it must be ruled out before Error is read.
        if (!answer)
            error = "磁盘空间已满";
        else if (answer->Error)
            error = *answer->Error + " " + answer->Url;
        else
            self->OnDownloaded(answer->Body, updateVerInfo);
        if (onDown)
            onDown(*self, error);
    };
    ResmgrNative::Instance().LoadFromRemote(RelativePath(), "", onAnswer, std::move(onProgress), true,
                                            [self](std::string_view bytes) { return self->CheckDownload(bytes); });
}

ResError ResInfo::CheckDownload(std::string_view bytes) const {
    // Without a listed hash, whatever comes is accepted. Otherwise the size is compared first: 900
    // bytes for a listed 1200 are refused without hashing.
    if (hash.empty() || (std::ssize(bytes) == size && HashOf(bytes) == hash))
        return std::nullopt;
    return "The file is not the one that the version list names";
}

void ResInfo::OnDownloaded(std::string_view bytes, bool updateVerInfo) {
    // A listed file came as listed, so its hash stays; an unlisted one stays unchecked until a list names it.
    size = static_cast<int>(bytes.size());
    state = ResState_UseDownloaded;
    needupdate = false;
    if (updateVerInfo) {
        const LocalVersion& lists = *ResmgrNative::Instance().verLocal;
        // The fields above must be set by now, so that the lists are saved with the new state.
        // SaveGroup also covers a group that Save passes over because it is not among the wanted
        // ones.
        lists.SaveGroup(groupname);
        lists.Save();
    }
}

void ResInfo::Read(const std::string& tag, OnLoaded<const std::string&> onRead) {
    // Only the body and the tag are passed on, so the callers judge a failure by what the body
    // yields.
    const auto onAnswer = [onRead](const ResAnswer* answer, const std::string& tag) { onRead(answer->Body, tag); };
    const std::string path = RelativePath();
    if (state & ResState_UseLocal) {
        GameLog::Debug("(ResmgrNative) Load Asset {} From Use Local ", name);
        ResmgrNative::Instance().LoadFromStreamingAssets(path, tag.empty() ? path : tag, onAnswer);
    } else if (state & ResState_UseDownloaded) {
        GameLog::Debug("(ResmgrNative) Load Asset {} From Use Downloaded", name);
        ResmgrNative::Instance().LoadFromStreamingAssetsCache(path, tag.empty() ? path : tag, onAnswer);
    } else {
        throw Engine::Failure("这个资源不能加载");
    }
}

// The listing still holds: a server that mends the file lists its new hash with it.
void ResInfo::MarkUnusable() {
    state = ResState_UseRemote;
}

void ResInfo::BeginLoadTextAsset(const std::string& tag, OnLoaded<std::string> onLoad) {
    Read(tag, [self = shared_from_this(), onLoad](const std::string& text, const std::string& tag) {
        // Marked before the callback runs, so that onLoad already meets the new state.
        if (text.empty())
            self->MarkUnusable();
        onLoad(text, tag);
    });
}

void ResInfo::BeginLoadString(const std::string& tag, OnLoaded<std::string> onLoad) {
    Read(tag, [onLoad](const std::string& text, const std::string& tag) {
        if (!text.empty())
            onLoad(text, tag);
    });
}

void ResInfo::BeginLoadAssetData(const std::string& tag, OnLoaded<std::string> onLoad) {
    Read(tag, [onLoad](const std::string& bytes, const std::string& tag) {
        // Empty bytes are logged and still handed on; unlike the text, bundle and picture loads,
        // this one leaves the state alone.
        if (bytes.empty())
            Engine::Log::Error("(Res) Failed create asset bundle from memory, tag: {}", tag);
        onLoad(bytes, tag);
    });
}

void ResInfo::BeginLoadAssetBundle(const std::string& tag, OnLoaded<BundlePtr> onLoad) {
    Read(tag, [self = shared_from_this(), onLoad](const std::string& bytes, const std::string& tag) {
        const BundlePtr bundle = AssetBundle::LoadFromMemory(bytes, self->name);
        if (bundle) {
            GameLog::Debug("(Res) Success create asset bundle from memory, tag: {}", tag);
        } else {
            Engine::Log::Error("(Res) Failed create asset bundle from memory, tag: {}", tag);
            self->MarkUnusable();
        }
        onLoad(bundle, tag);
    });
}

void ResInfo::BeginLoadAssetImage(const std::string& tag, OnLoaded<Engine::TexturePtr> onLoad) {
    Read(tag, [self = shared_from_this(), onLoad](const std::string& bytes, const std::string& tag) {
        const Engine::TexturePtr picture = Engine::Texture::FromBytes(bytes);
        if (picture) {
            GameLog::Debug("(Res) Success create asset Image, tag: {}", tag);
        } else {
            GameLog::Error("(Res) Failed create asset Image, tag: {}", tag);
            self->MarkUnusable();
        }
        // A null picture is delivered too, so the caller learns of the failure.
        onLoad(picture, tag);
    });
}

}  // namespace ZorvikFramework
