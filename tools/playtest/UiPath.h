#pragma once

#include "Engine/Scene/Object.h"

#include <string_view>

namespace Playtest {

/// Active in the scene and not about to be destroyed.
bool IsVisible(const Engine::Object& object);

/// The visible object that a PATH names, or none; see docs/playtest.md.
Engine::Ref<Engine::Object> FindVisible(std::string_view path);

}  // namespace Playtest
