#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The addresses, keys and switches that differ from one installation to the next: the package's "Deployment" file.
/// A key that the file does not list is an error, thrown as a `Failure` with a line fit for the terminal.
class Deployment {
public:
    static const std::string& Text(std::string_view key);
    static double Number(std::string_view key);
    static int Int(std::string_view key);
    static bool Flag(std::string_view key) { return Number(key) != 0; }

    /// Replaces an entry for this run. What the file gives as a number takes only a number.
    static void Override(std::string_view key, std::string_view value);
    /// Back to what the package's file says, without the overrides. The file is read again on the next use.
    static void ForgetOverrides();
};

}  // namespace Engine
