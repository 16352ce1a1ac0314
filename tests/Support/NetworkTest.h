#pragma once

#include "Engine/Core/Files.h"
#include "Engine/Host/Device.h"
#include "Support/EngineTest.h"
#include "Support/TempFolder.h"
#include "Support/TestServer.h"

/// An engine test with a data folder of its own, and a server to talk to.
class NetworkTest : public EngineTest {
protected:
    using Reply = TestServer::Reply;

    NetworkTest() { Engine::Device::SetDataFolder(Folder / "data"); }

    /// Runs frames in which next to no game time passes, so that no time-out depends on how fast this machine is.
    void Await(const std::function<bool()>& condition) {
        constexpr int kPatience = 60'000;  // frames, of a millisecond or more
        for (int frame = 0; !condition(); ++frame) {
            if (frame == kPatience)
                throw Engine::Failure("waited in vain");
            App.Step(1e-6f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    /// A file of the data folder, if it is there.
    static std::optional<std::string> DataFile(const std::string& path) {
        return Engine::Files::Read(Engine::Device::DataFolder() / path);
    }

    TempFolder Folder;
    TestServer Server;
};
