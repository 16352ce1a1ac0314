#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ZorvikFramework {

/// What the lists call a hash: the Base64 of the SHA-1 of a file's bytes.
std::string HashOf(std::string_view bytes);

/// The text that names every group: "Ver:7", then rows of "name|path|hash|file count".
struct AllGroupsList {
    struct Row {
        std::string Name;
        std::string Path;  // empty, or ends with "/"
        std::string Hash;  // of the group's own list
        int FileCount = 0;
    };

    int Version = 0;
    std::vector<Row> Rows;

    /// Empty when the text is not such a list. Rows that point outside their folder are logged and left out.
    static std::optional<AllGroupsList> Parse(std::string_view text);
    std::string ToString() const;
};

/// The text that names one group's files: "Ver:7|FileCount:2", then rows of "name|hash|size".
struct GroupList {
    /// The cache's rows end with a state field; the published ones may use "@" for "|".
    enum class Copy { Published, Cached };

    struct Row {
        std::string Name;
        std::string Hash;
        int Size = 0;  // bytes
        int State = 0;
    };

    int Version = 0;
    int FileCount = 0;
    std::vector<Row> Rows;

    /// Empty when the text is not such a list. Rows that point outside their folder are logged and left out.
    static std::optional<GroupList> Parse(std::string_view text, Copy copy);
};

}  // namespace ZorvikFramework
