/*
 * Reads an animation's states and transitions into a set that is cached by path and shared as
 * const. States are read before transitions, because a transition stores the indices of the states
 * it names. The clips all number their objects in the one Targets list, so a pose list of that
 * length serves any state.
 */
#include "Engine/Animation/AnimationSet.h"

#include "Engine/Core/Fields.h"

#include <map>

namespace Engine {

namespace {

constexpr float kDefaultFade = 0.15f;
constexpr std::string_view kNot = "not ";

// Lets a field hold one value or a list, so that the callers loop over both alike.
std::vector<Data> OneOrMany(const Data& node) {
    return node.IsScalar() ? std::vector{node} : node.Items();
}

}  // namespace

std::shared_ptr<const AnimationSet> AnimationSet::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const AnimationSet>> loaded;
    // The entry is made before the set is read. If reading throws, it stays null and a later call
    // tries again.
    auto& set = loaded[std::string(path)];
    if (!set)
        set = FromData(Data::Load(path));
    return set;
}

std::shared_ptr<const AnimationSet> AnimationSet::FromData(const Data& node) {
    node.AllowOnly({"states", "transitions"});
    const auto set = std::make_shared<AnimationSet>();
    for (const auto& [name, state] : node.Require("states").Entries()) {
        state.AllowOnly({"length", "loop", "speed", "keys"});
        set->States.push_back({name, AnimationClip(state, set->Targets), state.Get<std::string>("speed", "")});
    }
    if (set->States.empty())
        node.Fail("an animation needs a state");
    // The order of the file is kept, since the animator takes the first transition that fits.
    for (const Data& transition : node["transitions"].Items())
        set->Transitions.push_back(set->ReadTransition(transition));
    return set;
}

std::optional<std::size_t> AnimationSet::FindState(std::string_view name) const {
    const auto found = std::ranges::find(States, name, &State::Name);
    return found == States.end() ? std::nullopt : std::optional<std::size_t>(found - States.begin());
}

std::size_t AnimationSet::ReadStateName(const Data& name) const {
    const auto state = FindState(name.Text());
    // A misspelt name fails here, on loading, and not when the transition is first taken.
    if (!state)
        name.Fail("there is no state '{}'", name.Text());
    return *state;
}

AnimationSet::Transition AnimationSet::ReadTransition(const Data& node) const {
    node.AllowOnly({"from", "to", "trigger", "when", "after", "fade"});
    Transition transition;
    for (const Data& name : OneOrMany(node["from"]))
        transition.From.push_back(ReadStateName(name));
    transition.To = ReadStateName(node.Require("to"));
    transition.Trigger = node.Get<std::string>("trigger", "");
    for (const Data& condition : OneOrMany(node["when"])) {
        const bool negated = condition.Text().starts_with(kNot);
        // "not grounded" becomes the flag "grounded" with false expected; "grounded" alone expects
        // true.
        transition.Conditions.push_back({condition.Text().substr(negated ? kNot.size() : 0), !negated});
    }
    transition.After = node.Get("after", 0.0f);
    transition.Fade = node.Get("fade", kDefaultFade);
    return transition;
}

}  // namespace Engine
