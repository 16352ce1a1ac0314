/*
 * Delivers cached files step by step: plain bytes within a single Update call, a bundle through a
 * job started in the first call and handed over in a later one.
 */
#include "Framework/Resources/FrameTask.h"

#include "Engine/Core/Jobs.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Resources/ResmgrNative.h"

namespace ZorvikFramework {

FrameState FrameTaskBytes::Update() {
    GameLog::Debug("FrameTaskBytes Update: {}", m_path);
    onload(ResmgrNative::Instance().LoadFromCacheDirect(m_path), m_tag);
    return FrameState::Finish;
}

FrameState FrameTaskAssetBundle::Update() {
    if (!std::exchange(m_isStarted, true)) {
        const std::string bytes = ResmgrNative::Instance().LoadFromCacheDirect(m_path);
        Engine::Jobs::Run(
            this, [bytes, path = m_path] { return AssetBundle::LoadFromMemory(bytes, path); },
            [this](BundlePtr bundle) { m_result = std::move(bundle); });
        return FrameState::Slow;
    }
    // This tests the optional, not the bundle, so a null bundle also counts as a result and still
    // reaches onload.
    if (!m_result)
        return FrameState::Nothing;
    onload(*m_result, m_tag);
    return FrameState::Finish;
}

}  // namespace ZorvikFramework
