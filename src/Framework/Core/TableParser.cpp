/*
 * Loads table text and cuts it into lines and cells for the row templates in the header and for
 * plain-text grids. Text passes from the package through SplitLines, which drops blank lines, and
 * then a row count check guards the access to the field names. Missing tables and bad cells are
 * logged before a TableError is thrown, whereas the grid functions return nothing for a missing or
 * too short table.
 */
#include "Framework/Core/TableParser.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Package.h"
#include "Framework/Core/GameLog.h"

namespace ZorvikFramework {
namespace {

/// A note text stands for itself in messages, and may be megabytes of anything.
std::string_view Excerpt(std::string_view source) {
    constexpr std::size_t kLongestExcerpt = 200;
    return source.substr(0, kLongestExcerpt);
}

std::optional<std::string> ReadTable(std::string_view name) {
    // The bare name within Tables is tried first, then the name as a full package path; the error
    // is logged only when both fail.
    std::optional<std::string> text = Engine::Package::Read("Tables/" + std::string(name));
    if (!text)
        text = Engine::Package::Read(name);
    if (!text)
        Engine::Log::Error("无法加载表格文件：{}", name);
    return text;
}

std::vector<std::string> PartsWithText(std::string_view text, char separator) {
    std::vector<std::string> parts = Engine::Split(text, separator);
    std::erase(parts, "");
    return parts;
}

}  // namespace

std::optional<TableParser::Grid> TableParser::ParseTable(std::string_view name) {
    const std::optional<std::string> text = ReadTable(name);
    return text ? ParseGrid(*text, name) : std::nullopt;
}

std::optional<TableParser::Grid> TableParser::ParseGrid(std::string_view text, std::string_view name) {
    const Lines lines = SplitLines(text);
    if (!HasRows(lines, name))
        return std::nullopt;

    // One cell more than there are field names is tolerated. With 3 names the width is 4: a line
    // of 2 cells is padded to 4, and one of 5 throws.
    const std::size_t width = ParseLine(lines[kFieldNameLine]).size() + 1;
    Grid grid;
    for (std::size_t line = kFieldNameLine; line < lines.size(); ++line) {
        std::vector<std::string>& cells = grid.emplace_back(ParseLine(Engine::ReplaceAll(lines[line], "\"\"", "\"")));
        if (cells.size() > width)
            throw TableError(fmt::format("Line {} of the table {} has too many cells", line + 1, name));
        cells.resize(width);
    }
    return grid;
}

std::vector<std::string> TableParser::ParseLine(std::string_view line) {
    return PartsWithText(line, '\t');
}

// Needs only the title and field name lines, so unlike HasRows it accepts a table without rows and
// logs nothing.
std::vector<std::string> TableParser::FieldNames(std::string_view text) {
    const Lines lines = SplitLines(text);
    return lines.size() > kFieldNameLine ? ParseLine(lines[kFieldNameLine]) : Lines();
}

std::string TableParser::LoadTable(std::string_view name) {
    if (std::optional<std::string> text = ReadTable(name))
        return std::move(*text);
    throw TableError(fmt::format("There is no table {}", name));
}

TableParser::Lines TableParser::SplitLines(std::string_view text) {
    // A Windows line end becomes two newlines, and the empty part between them is dropped. Line
    // indexes therefore count only lines with text.
    return PartsWithText(Engine::ReplaceAll(text, "\r", "\n"), '\n');
}

bool TableParser::HasText(std::string_view text) {
    if (text.empty())
        Engine::Log::Error("数据为空");
    return !text.empty();
}

bool TableParser::HasRows(const Lines& lines, std::string_view source) {
    // Two lines or fewer means titles and names at most. This only reports; the caller decides
    // whether that is fatal.
    if (lines.size() <= kFirstRowLine)
        Engine::Log::Error("表格文件行数错误，【1】属性名称【2】变量名称【3-...】值：{}", Excerpt(source));
    return lines.size() > kFirstRowLine;
}

// Has to end in a throw, as ParseObject would otherwise go on with the unread cell. Positions
// count from 1 and include both heading lines, so the first data row is reported as Row=3.
void TableParser::FailOnCell(std::string_view source, std::size_t line, std::size_t column, std::string_view field,
                             std::string_view type, std::string_view cell) {
    const std::string message = fmt::format("ParseError: Row={0} Column={1} Name={2} Want={3} Get={4}", line + 1,
                                            column + 1, field, type, Excerpt(cell));
    GameLog::Error(message);
    Engine::Log::Error("表格文件行数错误：{}", Excerpt(source));
    throw TableError(message);
}

}  // namespace ZorvikFramework
