/*
 * Turns the two kinds of version list into rows, and the list of groups back into text. Both
 * parsers share SplitLines, which parts the "Ver:" header from the rows. A malformed number or a
 * row with too few fields rejects the whole list, whereas a row with an unsafe path is only logged
 * and skipped.
 */
#include "Framework/Resources/VersionLists.h"

#include "Engine/Core/Encoding.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Resources/ResPath.h"

namespace ZorvikFramework {
namespace {

constexpr auto ParseInt = Engine::Parse<int>;

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kVersionMark = "Ver:";
constexpr std::string_view kFileCountMark = "|FileCount:";

std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    // Empty fields are kept, so "a||b" gives three parts and later fields hold their positions.
    // The parts point into `text`, which must outlive them.
    for (std::size_t end; (end = text.find_first_of(separators)) != text.npos; text.remove_prefix(end + 1))
        parts.push_back(text.substr(0, end));
    parts.push_back(text);
    return parts;
}

struct Lines {
    std::string_view Header;  // what follows "Ver:"
    std::vector<std::string_view> Rows;
};

Lines SplitLines(std::string_view text) {
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());

    Lines lines;
    // "\r\n" leaves an empty part between its two characters, which is dropped along with blank
    // lines.
    for (const std::string_view line : SplitAtAny(text, "\r\n")) {
        if (line.starts_with(kVersionMark))
            lines.Header = line.substr(kVersionMark.size());
        else if (!line.empty())
            lines.Rows.push_back(line);
    }
    return lines;
}

void LogUnsafe(std::string_view row) {
    GameLog::Error("(ver)Skipped a row that points outside its folder: {}", row);
}

}  // namespace

std::string HashOf(std::string_view bytes) {
    return Engine::Encoding::Base64(Engine::Encoding::Sha1(bytes));
}

std::optional<AllGroupsList> AllGroupsList::Parse(std::string_view text) {
    const Lines lines = SplitLines(text);
    const auto version = ParseInt(lines.Header);
    if (!version)
        return std::nullopt;

    AllGroupsList list{*version, {}};
    for (const std::string_view line : lines.Rows) {
        const auto fields = SplitAtAny(line, "|");
        const auto fileCount = fields.size() >= 4 ? ParseInt(fields[3]) : std::nullopt;
        if (!fileCount)
            return std::nullopt;

        Row row{std::string(fields[0]), std::string(fields[1]), std::string(fields[2]), *fileCount};
        // Path and name are later joined as they stand to form the folder, so the joined text is
        // checked as well as each part.
        if (ResPath::IsSafe(row.Name) && ResPath::IsSafe(row.Path) && ResPath::IsSafe(row.Path + row.Name))
            list.Rows.push_back(std::move(row));
        else
            LogUnsafe(line);
    }
    return list;
}

std::string AllGroupsList::ToString() const {
    std::string text = fmt::format("{}{}\n", kVersionMark, Version);
    for (const Row& row : Rows)
        text += fmt::format("{}|{}|{}|{}\n", row.Name, row.Path, row.Hash, row.FileCount);
    return text;
}

std::optional<GroupList> GroupList::Parse(std::string_view text, Copy copy) {
    const Lines lines = SplitLines(text);
    // For "Ver:7|FileCount:2" the header is "7|FileCount:2": the mark is at 1, the version is 7
    // and the count is 2.
    const std::size_t mark = lines.Header.find(kFileCountMark);
    if (mark == std::string_view::npos)
        return std::nullopt;
    const auto version = ParseInt(lines.Header.substr(0, mark));
    const auto fileCount = ParseInt(lines.Header.substr(mark + kFileCountMark.size()));
    if (!version || !fileCount)
        return std::nullopt;

    const bool isCached = copy == Copy::Cached;
    GroupList list{*version, *fileCount, {}};
    for (const std::string_view line : lines.Rows) {
        // "@" separates fields only in a published list. In a cached one it stays part of the
        // field, so splitting there would shift the size and the state.
        const auto fields = SplitAtAny(line, isCached ? "|" : "|@");
        if (fields.size() < (isCached ? 4 : 3))
            return std::nullopt;
        const auto size = ParseInt(fields[2]);
        const auto state = isCached ? ParseInt(fields[3]) : 0;
        // These test whether a number was parsed, not its value: a size of 0 passes, and so does
        // the 0 that stands in for a published row's state.
        if (!size || !state)
            return std::nullopt;

        if (!fields[0].empty() && ResPath::IsSafe(fields[0]))
            list.Rows.push_back({ResPath::Normalise(fields[0]), std::string(fields[1]), *size, *state});
        else
            LogUnsafe(line);
    }
    return list;
}

}  // namespace ZorvikFramework
