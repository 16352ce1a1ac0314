/*
 * Loads one language's column of a table into a map, and answers lookups from it. Initialize lists
 * the languages from the heading row, picks a column through ColumnOf, fills the map and then
 * tells the listeners. Name reads that map, Fill puts values into a text that Name has found, and
 * GetStory splits such a text into lines.
 */
#include "Framework/Core/LanguagesManager.h"

#include "Data/DataManager.h"
#include "Engine/Core/Dispatcher.h"
#include "Framework/Core/EMessageType.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/TableParser.h"

namespace ZorvikFramework {
namespace {

constexpr std::string_view kKeyColumn = "Key";
constexpr std::size_t kNameRow = 0;
// This row is also the first that is read for texts.
constexpr std::size_t kDisplayNameRow = 1;

}  // namespace

LanguagesManager::LanguagesManager() {
    GameLog::Debug("Language Manager Construct");
}

void LanguagesManager::Initialize(std::string_view name, std::string langID) {
    // A second load replaces the first, so nothing of the old language may stay behind.
    m_localizedText.clear();
    m_supportedList.clear();
    supportedListShow.clear();
    m_loaded = true;

    const std::optional<TableParser::Grid> grid = TableParser::ParseTable(name);
    if (!grid)
        throw TableError(fmt::format("There are no texts in the table {}", name));

    std::size_t keyColumn = 0;
    for (std::size_t column = 0; column < (*grid)[kNameRow].size(); ++column) {
        const std::string_view heading = Engine::Trim((*grid)[kNameRow][column]);
        if (heading == kKeyColumn) {
            keyColumn = column;
        } else if (!heading.empty()) {
            m_supportedList.emplace_back(heading);
            supportedListShow.emplace_back(Engine::Trim((*grid)[kDisplayNameRow][column]));
        }
    }

    // The player's language is asked for only now, because its default depends on the list above.
    const std::optional<std::size_t> column = ColumnOf(langID.empty() ? DataManager::Language.Get() : langID);
    // Without a column, neither the wanted language nor the default is in the table, and the map
    // stays empty.
    for (std::size_t row = kDisplayNameRow; column && row < grid->size(); ++row) {
        const std::string& key = (*grid)[row][keyColumn];
        const std::string& text = (*grid)[row][*column];
        if (key.empty())
            continue;
        // An emplace that inserts nothing means a repeated key. Backslash and n in a cell become a
        // real line break.
        if (text.empty() || !m_localizedText.emplace(key, Engine::ReplaceAll(text, "\\n", "\n")).second)
            throw TableError(fmt::format("The key '{}' of the table {} is repeated or has no text", key, name));
    }

    // Comes after the map is filled, so listeners can already ask for the new texts.
    OnLanguageChange();
    Engine::Dispatcher::Send(EMessageType::LanguagleChangeUI);
}

std::optional<std::size_t> LanguagesManager::ColumnOf(std::string_view language) const {
    for (const std::string_view wanted : {language, std::string_view(defaultLanguage)}) {
        // The list leaves out the key column, hence the 1: with the headings Key, English, French,
        // French has list index 1 and column 2. This needs Key in column 0 and no blank headings
        // between the languages.
        if (const auto found = std::ranges::find(m_supportedList, wanted); found != m_supportedList.end())
            return found - m_supportedList.begin() + 1;
    }
    return std::nullopt;
}

std::string LanguagesManager::Name(std::string_view key) const {
    if (!m_loaded || key.empty())
        return std::string(key);
    if (const auto text = m_localizedText.find(key); text != m_localizedText.end())
        return text->second;
    Engine::Log::Fault("There is no text for the key '{}'", key);
    return Engine::ReplaceAll(key, "_", " ");
}

std::string LanguagesManager::Fill(std::string text, const std::vector<std::string>& values) {
    // Arabic texts may write the placeholders with Arabic digits, which the loop below would not
    // match.
    if (DataManager::Language == "Arabic")
        text = Engine::ReplaceAll(Engine::ReplaceAll(text, "{٠}", "{0}"), "{١}", "{1}");
    // Doubled braces are literal ones in the format, so index 0 looks for "{0}".
    for (std::size_t index = 0; index < values.size(); ++index)
        text = Engine::ReplaceAll(text, fmt::format("{{{}}}", index), values[index]);
    return text;
}

std::vector<std::string> LanguagesManager::GetStory(int storyChapterIndex) const {
    constexpr std::array kChapters{"story_first", "story_second", "story_third"};
    // Chapters count from 1: chapter 2 reads "story_second". Other numbers look up no key.
    const bool exists = storyChapterIndex >= 1 && storyChapterIndex <= std::ssize(kChapters);
    return TableUtil::StringArray(exists ? Name(kChapters[storyChapterIndex - 1]) : "");
}

}  // namespace ZorvikFramework
