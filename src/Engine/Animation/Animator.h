#pragma once

#include "Engine/Animation/AnimationSet.h"
#include "Engine/Scene/Component.h"

#include <map>

namespace Engine {

/// Poses the objects below it by the states of an animation set. Disabling it forgets its state and parameters, so a
/// pooled object starts afresh, and leaves the pose as it is.
class Animator : public Component {
public:
    std::shared_ptr<const AnimationSet> Animations;
    std::string StartState;  // the set's first when empty
    float Speed = 1;

    static void Describe(Fields<Animator>& fields);

    /// Acts on the next animation step, and is dropped if no transition takes it then.
    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    /// Starts a state from its beginning and shows that pose at once, even while disabled. Empty is the start state.
    void Play(std::string_view state = {});

    /// During a cross-fade, the state that is fading in.
    const std::string& StateName() const;
    /// 1 at the clip's end; it goes on counting from there. A state that leaves `after` a time shows it for a frame.
    float NormalizedTime() const { return m_time; }
    /// In seconds; 0 for a state it does not have.
    float ClipLength(std::string_view state) const;

    /// For the frame loop.
    static void StepAll();

private:
    using Pose = AnimationClip::Pose;

    /// An object, and the parts of its pose that clips have moved; the others are left to whoever else sets them.
    struct Target {
        Ref<Object> Posed;
        Pose Rest;
        Pose Shown;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Bind();
    void Step(float seconds);
    void FollowTransition(std::string_view trigger);
    bool Allows(const AnimationSet::Transition& transition) const;
    void Enter(std::size_t state, float fadeSeconds);
    void ShowPose();
    float Parameter(std::string_view name, float fallback) const;

    std::vector<Target> m_targets;
    std::vector<Pose> m_poses;
    std::vector<Pose> m_fadingFrom;
    std::map<std::string, float, std::less<>> m_parameters;
    std::vector<std::string> m_triggers;
    std::size_t m_state = 0;
    float m_time = 0;
    float m_fadeSeconds = 0;
    float m_fadeLeft = 0;
};

}  // namespace Engine
