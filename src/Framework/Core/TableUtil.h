#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ZorvikFramework {

/// Takes apart a table cell that holds a list joined by "|". Empty parts are kept.
class TableUtil {
public:
    /// A part that is no number gives 0.
    static std::vector<int> IntArray(std::string_view val);
    static std::vector<std::string> StringArray(std::string_view val);
};

}  // namespace ZorvikFramework
