#pragma once

#include "Framework/Framework.h"

#include <string_view>

namespace ZorvikFramework {

enum class EDebugLevel { All, Debug, Info, Warn, Error, Exception };

/// The game's log, filtered by level. Each level takes a text as it is, or a format and its arguments.
class GameLog {
public:
    /// Messages below this level are dropped, unformatted. The application root sets it on its first frame, and sets it
    /// back to all when it goes.
    static inline EDebugLevel DebugLevel = EDebugLevel::All;

    static void Debug(std::string_view text) { Write(EDebugLevel::Debug, "{}", text); }
    static void Info(std::string_view text) { Write(EDebugLevel::Info, "{}", text); }
    static void Warn(std::string_view text) { Write(EDebugLevel::Warn, "{}", text); }
    static void Error(std::string_view text) { Write(EDebugLevel::Error, "{}", text); }

    template <class First, class... Rest>
    static void Debug(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Write(EDebugLevel::Debug, format, first, rest...);
    }
    template <class First, class... Rest>
    static void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Write(EDebugLevel::Info, format, first, rest...);
    }
    template <class First, class... Rest>
    static void Warn(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
        Write(EDebugLevel::Warn, format, first, rest...);
    }
    template <class First, class... Rest>
    static void Error(fmt::format_string<const First&, const Rest&...> format, const First& first,
                      const Rest&... rest) {
        Write(EDebugLevel::Error, format, first, rest...);
    }

private:
    template <class... Args>
    static void Write(EDebugLevel level, fmt::string_view format, const Args&... args) {
        if (DebugLevel <= level)
            Emit(level, format, fmt::make_format_args(args...));
    }

    static void Emit(EDebugLevel level, fmt::string_view format, fmt::format_args args);
};

}  // namespace ZorvikFramework
