#pragma once

#include "Engine/Core/Data.h"

#include <map>
#include <string>

namespace Engine {

using Variables = std::map<std::string, Data, std::less<>>;

/// Fills in the variables of a scalar, or of every scalar below a node. "$name" standing alone becomes the variable's
/// whole node; inside a text, "$name" and "${name}" become its text and "$(i % 5 - 2)" a number. "$$" is a dollar sign.
Data Expand(const Data& node, const Variables& variables);

/// Works out `+ - * / % < > == ( )`, numbers, variables, and `sin cos` (of degrees), `abs floor sqrt min max`,
/// `if(c, a, b)` and `noise(x)`, which is a fixed scatter in [0, 1). Errors point at `where`.
double Evaluate(std::string_view expression, const Variables& variables, const Data& where);

}  // namespace Engine
