#pragma once

#include "Engine/Render/Texture.h"
#include "Framework/Resources/Const.h"
#include "Framework/Resources/LocalVersion.h"
#include "Framework/Resources/ResmgrNative.h"
#include "Framework/Resources/UpdateHelper.h"
#include "Support/NetworkTest.h"

#include <gmock/gmock.h>

/// The resource manager, with helpers that publish versions of the two groups and launch the game against them.
class HotUpdateFixture : public NetworkTest {
protected:
    using Files = std::map<std::string, std::string>;

    const std::string kMain = Const::RES_GROUP;
    const std::string kOnDemand = Const::RES_GROUP1;
    const std::string kAllGroups = "/Public/config/allver-148.ver.txt";

    static ResmgrNative& Manager() { return ResmgrNative::Instance(); }

    /// What a server holds for one version, by path.
    Files Site(int version, const Files& main, const Files& onDemand = {}) const {
        Files site{{kAllGroups, fmt::format("Ver:{}\n", version)}};
        for (const auto& [group, files] : {std::pair(kMain, main), std::pair(kOnDemand, onDemand)}) {
            std::string list = fmt::format("Ver:{}|FileCount:{}\n", version, files.size());
            for (const auto& [name, bytes] : files) {
                list += fmt::format("{}|{}|{}\n", name, HashOf(bytes), bytes.size());
                site["/Public/" + group + "/" + name] = bytes;
            }
            site["/Public/" + group + ".ver.txt"] = list;
            site[kAllGroups] += fmt::format("{}||{}|{}\n", group, HashOf(list), files.size());
        }
        return site;
    }

    void Publish(const Files& site) {
        for (const auto& [path, bytes] : site)
            Server.Answer(path, Reply::Ok(bytes));
    }

    /// Starts the hot update as a new launch does, which forgets all that is not on the disk.
    void BeginLaunch(const std::string& server) {
        Finishes = 0;
        UpdateHelper::Instance().OnDownLoadFinish.Set(Owner::App(), [this] { ++Finishes; });
        UpdateHelper::Instance().BeginUpdate(server + "/Public/{0}", {kMain, kOnDemand}, 5, !server.empty());
    }

    void Launch(const std::string& server) {
        BeginLaunch(server);
        Await([&] { return Finishes > 0; });
    }

    /// Loads a text as the game does, downloading it if need be.
    std::string LoadText(const std::string& group, const std::string& path) {
        std::optional<std::string> loaded;
        Manager().LoadAssetTextAsync(group, path, "", [&](std::string text, const auto&) { loaded = text; });
        Await([&] { return loaded.has_value(); });
        return *loaded;
    }

    Engine::TexturePtr LoadPicture(const std::string& group, const std::string& path) {
        std::optional<Engine::TexturePtr> loaded;
        Manager().LoadAssetImageAsync(group, path, [&](Engine::TexturePtr picture, const auto&) { loaded = picture; });
        Await([&] { return loaded.has_value(); });
        return *loaded;
    }

    static std::optional<std::string> Cached(const std::string& path) { return DataFile("vercache/" + path); }
    void PutInCache(const std::string& path, const std::string& bytes) { Folder.Write("data/vercache/" + path, bytes); }

    int Finishes = 0;
};
