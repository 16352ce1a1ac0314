#pragma once

#include "Framework/Resources/ResInfo.h"

namespace ZorvikFramework {

enum class FrameState { Nothing, Slow, Finish };  // still waiting; did heavy work this frame; done

/// A read of the cache that is spread over frames, so that only one heavy step falls into each.
class FrameTask : public Engine::Tracked {
public:
    FrameTask(std::string path, std::string tag) : m_path(std::move(path)), m_tag(std::move(tag)) {}

    virtual FrameState Update() = 0;

protected:
    std::string m_path;
    std::string m_tag;
};

class FrameTaskBytes : public FrameTask {
public:
    OnLoaded<std::string> onload;

    using FrameTask::FrameTask;
    FrameState Update() override;
};

class FrameTaskAssetBundle : public FrameTask {
public:
    OnLoaded<BundlePtr> onload;

    using FrameTask::FrameTask;
    FrameState Update() override;

private:
    bool m_isStarted = false;
    std::optional<BundlePtr> m_result;
};

}  // namespace ZorvikFramework
