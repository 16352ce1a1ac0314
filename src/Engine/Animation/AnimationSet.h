#pragma once

#include "Engine/Animation/AnimationClip.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The states that an animator can be in, each with its clip, and the ways between them.
class AnimationSet {
public:
    struct State {
        std::string Name;
        AnimationClip Clip;
        std::string SpeedParameter;  // a float of the animator's, or empty
    };

    struct Condition {
        std::string Flag;
        bool Expected = true;
    };

    struct Transition {
        std::vector<std::size_t> From;  // empty for any state
        std::size_t To = 0;
        std::string Trigger;
        std::vector<Condition> Conditions;
        float After = 0;  // normalised time
        float Fade = 0;   // seconds
    };

    /// From the package, once for each path; the format is in docs/motion.md.
    static std::shared_ptr<const AnimationSet> Load(std::string_view path);
    static std::shared_ptr<const AnimationSet> FromData(const Data& node);

    std::optional<std::size_t> FindState(std::string_view name) const;

    std::vector<State> States;  // it starts in the first
    std::vector<Transition> Transitions;
    std::vector<std::string> Targets;  // the names of all objects that a clip moves

private:
    std::size_t ReadStateName(const Data& name) const;
    Transition ReadTransition(const Data& node) const;
};

}  // namespace Engine
