#pragma once

#include "Engine/Core/Data.h"

#include <string_view>

namespace Engine {

/// The YAML of an asset that is either a file of its own or one named entry of a file: "Models/Girl/Head" is the
/// file of that path, or else the entry "Head" of "Models/Girl". A null node when there is neither.
const Data& FindAssetData(std::string_view path);

/// All before the last slash.
std::string_view ParentPath(std::string_view path);

}  // namespace Engine
