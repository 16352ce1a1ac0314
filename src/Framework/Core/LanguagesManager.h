#pragma once

#include "Engine/Core/Signal.h"
#include "Framework/Core/Singleton.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ZorvikFramework {

/// Holds every text that the player reads, in the current language.
class LanguagesManager : public Singleton<LanguagesManager> {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static constexpr const char* defaultLanguage = "English";

    /// Each language's name in its own script, in the order of `SupportedList`.
    std::vector<std::string> supportedListShow;
    /// Raised after every load.
    Engine::Signal<> OnLanguageChange;

    LanguagesManager();

    /// Loads the player's language.
    void InitLanguage() { Initialize("Languages", ""); }
    /// Loads a language of the table `name`: the player's when `langID` is empty, English when the table lacks it.
    void Initialize(std::string_view name, std::string langID);

    /// The key itself before the first load. A key without a text is a fault, and shows with blanks for underscores.
    std::string Name(std::string_view key) const;
    /// The same, with "{0}", "{1}", ... filled in.
    template <class... Args>
        requires(sizeof...(Args) > 0)
    std::string Name(std::string_view key, const Args&... datas) const {
        return Fill(Name(key), {fmt::to_string(datas)...});
    }
    std::string GetItem(std::string_view key) const { return Name(key); }
    bool Has(std::string_view key) const { return GetAllItem().contains(key); }

    /// The lines of story chapter 1, 2 or 3.
    std::vector<std::string> GetStory(int storyChapterIndex) const;

    const std::vector<std::string>& SupportedList() const { return m_supportedList; }
    const Texts& GetAllItem() const { return m_localizedText; }

private:
    static std::string Fill(std::string text, const std::vector<std::string>& values);
    std::optional<std::size_t> ColumnOf(std::string_view language) const;

    Texts m_localizedText;
    std::vector<std::string> m_supportedList;
    bool m_loaded = false;
};

}  // namespace ZorvikFramework
