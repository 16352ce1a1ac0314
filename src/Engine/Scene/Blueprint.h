#pragma once

#include "Engine/Core/Data.h"

#include <vector>

namespace Engine {

/// One object of a template, with every `use`, `repeat` and variable worked out. See docs/templates.md.
struct Blueprint {
    std::vector<Data::Entry> Properties;  // name, tag, position...; a later one wins
    std::vector<Data::Entry> Components;  // by class name
    std::vector<Blueprint> Children;

    /// `file` is a whole template.
    static Blueprint Of(const Data& file);

    std::string_view Name() const;
};

}  // namespace Engine
