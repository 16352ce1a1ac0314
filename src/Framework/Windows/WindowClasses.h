#pragma once

#include "Framework/Framework.h"

#include <memory>
#include <string_view>
#include <vector>

namespace ZorvikFramework {
class IWindow;
}

/// Every window class by its name. `Window<T>` enters each one before the program starts.
namespace ZorvikFramework::WindowClasses {

using InstanceGetter = std::shared_ptr<IWindow> (*)();

/// Gives the name back.
std::string_view Register(std::string_view name, InstanceGetter instance);
/// The `Instance()` of that class, or null.
std::shared_ptr<IWindow> InstanceOf(std::string_view name);
std::vector<std::string_view> Names();

}  // namespace ZorvikFramework::WindowClasses
