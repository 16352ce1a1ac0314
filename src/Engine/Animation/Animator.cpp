/*
 * Runs a state machine over an animation set and writes the resulting poses to objects in the
 * scene. A step binds the targets, follows transitions, advances the time and shows the pose.
 * Enter keeps the last pose as the start of a cross-fade, and ShowPose blends away from it. The
 * lists of targets, poses and fading poses share the indices of the set's Targets, so Bind has to
 * come before Enter and ShowPose. Enabled animators stand in a roster that StepAll goes through.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Roster.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Object.h"

namespace Engine {

REGISTER_COMPONENT(Animator);

namespace {

Roster<Animator>& Animators() {
    static Roster<Animator> animators;
    return animators;
}

}  // namespace

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("Animations", &Animator::Animations)
        .Add("StartState", &Animator::StartState)
        .Add("Speed", &Animator::Speed);
}

void Animator::SetTrigger(std::string_view name) {
    // Without this check, a trigger set on an inactive object would wait in the list and fire on
    // the first step after it is active again.
    if (Self().IsActiveInScene())
        m_triggers.emplace_back(name);
}

bool Animator::GetBool(std::string_view name) const {
    return Parameter(name, 0) != 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    m_parameters.insert_or_assign(std::string(name), value);
}

void Animator::Play(std::string_view state) {
    if (!Animations)
        return;
    const std::string_view name = state.empty() ? StartState : state;
    // Without any name it is state 0. An unknown name throws below, before anything has changed.
    const std::optional<std::size_t> index = name.empty() ? 0 : Animations->FindState(name);
    if (!index)
        throw Failure("{} has no animation state '{}'", Self().Path(), name);

    Bind();
    Enter(*index, 0);
    ShowPose();
}

const std::string& Animator::StateName() const {
    static const std::string none;
    return Animations ? Animations->States[m_state].Name : none;
}

float Animator::ClipLength(std::string_view state) const {
    const auto index = Animations ? Animations->FindState(state) : std::nullopt;
    return index ? Animations->States[*index].Clip.Length() : 0;
}

void Animator::StepAll() {
    Animators().ForEach([](Animator& animator) { animator.Step(Time::Delta() * animator.Speed); });
}

void Animator::OnEnable() {
    Animators().Join(*this);
    Play();
}

void Animator::OnDisable() {
    Animators().Leave(*this);
    m_parameters.clear();
    m_triggers.clear();
}

void Animator::Bind() {
    // Starts after the targets already bound, so each rest pose is read once, before this animator
    // moves the object. A name that is not found still gets an entry, which keeps the indices in
    // line with the set and logs the fault a single time.
    for (std::size_t i = m_targets.size(); i < Animations->Targets.size(); ++i) {
        const std::string& name = Animations->Targets[i];
        const Ref<Object> object = name == "." ? Ref<Object>(Self()) : Self().FindBelow(name);
        Target& target = m_targets.emplace_back(Target{object, {}, {}});
        if (object)
            target.Rest = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()};
        else
            Log::Fault("{} has nothing named '{}' to animate", Self().Path(), name);
    }
}

void Animator::Step(float seconds) {
    if (!Animations)
        return;
    Bind();
    // Triggers act in the order they were set, and each starts from the state that the one before
    // may have entered. The empty trigger afterwards stands for transitions that need only time or
    // flags.
    for (const std::string& trigger : std::exchange(m_triggers, {}))
        FollowTransition(trigger);
    FollowTransition({});

    const AnimationSet::State& state = Animations->States[m_state];
    // In a clip of 0.5 seconds, a step of 0.1 seconds with a speed parameter of 2 adds 0.4. A
    // parameter that was not set counts as 1. The clip's constructor has refused lengths of 0, and
    // the fade below ignores the parameter.
    m_time += seconds * Parameter(state.SpeedParameter, 1) / state.Clip.Length();
    m_fadeLeft -= seconds;
    ShowPose();
}

void Animator::FollowTransition(std::string_view trigger) {
    for (const AnimationSet::Transition& transition : Animations->Transitions) {
        if (transition.Trigger == trigger && Allows(transition))
            return Enter(transition.To, transition.Fade);
    }
}

bool Animator::Allows(const AnimationSet::Transition& transition) const {
    // A flag that stays set must not restart its state on every frame.
    const bool leavesThisState = transition.From.empty() ? transition.To != m_state || !transition.Trigger.empty()
                                                         : std::ranges::count(transition.From, m_state) > 0;
    return leavesThisState && m_time >= transition.After &&
           std::ranges::all_of(transition.Conditions, [&](const AnimationSet::Condition& condition) {
               // A flag that was never set reads as false, so a "not" condition holds from the
               // start.
               return GetBool(condition.Flag) == condition.Expected;
           });
}

void Animator::Enter(std::size_t state, float fadeSeconds) {
    m_state = state;
    m_time = 0;
    m_fadeSeconds = m_fadeLeft = fadeSeconds;
    // These poses include any blend still under way, so a transition in mid-fade starts from what
    // is on screen. The resize gives targets bound since then a pose without offset.
    m_fadingFrom = m_poses;
    m_fadingFrom.resize(m_targets.size());
}

void Animator::ShowPose() {
    // Clears all offsets first, so an object that this state has no keys for goes back to its rest
    // pose.
    m_poses.assign(m_targets.size(), {});
    Animations->States[m_state].Clip.Sample(m_time, m_poses);
    // Falls from 1 to 0 over the fade. A fade of 0 seconds never reaches the division.
    const float fadingShare = m_fadeLeft > 0 ? Eased(Ease::InOutSine, m_fadeLeft / m_fadeSeconds) : 0;

    for (std::size_t i = 0; i < m_targets.size(); ++i) {
        Pose& pose = m_poses[i];
        if (fadingShare > 0) {
            pose = {glm::mix(pose.Position, m_fadingFrom[i].Position, fadingShare),
                    glm::slerp(pose.Rotation, m_fadingFrom[i].Rotation, fadingShare),
                    glm::mix(pose.Scale, m_fadingFrom[i].Scale, fadingShare)};
        }

        auto& [posed, rest, shown] = m_targets[i];
        if (!posed)
            continue;
        // Compares with the last offset and not with the object itself, so while a clip holds a
        // part still, a change made elsewhere stands.
        if (pose.Position != shown.Position)
            posed->SetLocalPosition(rest.Position + pose.Position);
        if (pose.Rotation != shown.Rotation)
            posed->SetLocalRotation(rest.Rotation * pose.Rotation);
        if (pose.Scale != shown.Scale)
            posed->SetLocalScale(rest.Scale * pose.Scale);
        shown = pose;
    }
}

float Animator::Parameter(std::string_view name, float fallback) const {
    const auto found = m_parameters.find(name);
    return found == m_parameters.end() ? fallback : found->second;
}

}  // namespace Engine
