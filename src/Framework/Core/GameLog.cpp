/*
 * Formats a message that has passed the level filter, and hands it to the engine's log with a tag
 * for its level.
 */
#include "Framework/Core/GameLog.h"

namespace ZorvikFramework {

void GameLog::Emit(EDebugLevel level, fmt::string_view format, fmt::format_args args) {
    const std::string text = fmt::vformat(format, args);
    switch (level) {
    case EDebugLevel::Debug: return Engine::Log::Info("[DEBUG]--{}", text);
    case EDebugLevel::Info: return Engine::Log::Info("[INFO]--{}", text);
    case EDebugLevel::Warn: return Engine::Log::Warning("[WARN]--{}", text);
    // Takes Error, and also levels without a case above, such as Exception.
    default: return Engine::Log::Error("[ERROR]--{}", text);
    }
}

}  // namespace ZorvikFramework
