// The table "Languages", from the files of content/texts. Each holds `key: {en: ..., zh: ..., ...}` lines.

#include "content/ContentBuild.h"

#include "Engine/Scene/Template.h"
#include "Engine/Text/Fonts.h"
#include "Engine/Text/Unicode.h"
#include "Framework/Core/UILocalization.h"

#include <set>

namespace Content {
namespace {

using Engine::Data;

struct Language {
    std::string_view Code;
    std::string_view Name;
    std::string_view OwnName;
};

// Their order is the order of the table's columns, since Line goes through them for the headings
// and for each key alike.
constexpr Language kLanguages[] = {
    {"en", "English", "English"},  {"zh", "ChineseSimplified", "简体中文"},
    {"es", "Spanish", "Español"},  {"pt", "Portuguese", "Português"},
    {"ru", "Russian", "Русский"},  {"ar", "Arabic", "العربية"},
    {"fr", "French", "Français"},  {"de", "German", "Deutsch"},
    {"it", "Italian", "Italiano"}, {"id", "Indonesian", "Bahasa Indonesia"},
    {"ja", "Japanese", "日本語"},  {"ko", "Korean", "한국어"},
};

std::string Line(std::string_view key, auto cellOf) {
    std::string line(key);
    for (const Language& language : kLanguages)
        line.append("\t").append(std::invoke(cellOf, language));
    return line + "\n";
}

/// Which of "{0}" to "{9}" a text holds.
std::set<int> Placeholders(std::string_view text) {
    std::set<int> found;
    for (int index = 0; index <= 9; ++index) {
        if (text.find(fmt::format("{{{}}}", index)) != text.npos)
            found.insert(index);
    }
    return found;
}

std::string Cell(const std::string& key, const Data& texts, const Language& language) {
    const Data& node = texts[language.Code];
    if (!node || Engine::Trim(node.Text()).empty())
        texts.Fail("'{}' has no text in {}", key, language.Name);
    if (node.Text().find_first_of("\t\r") != std::string::npos)
        node.Fail("a text cannot hold a tab or a carriage return");
    // Compares sets, so order and repeats are free: "{1}: {0}, {0}" agrees with "{0} of {1}".
    // English comes first in kLanguages, so its text has been found to exist before another is
    // compared with it.
    if (Placeholders(node.Text()) != Placeholders(texts["en"].Text()))
        node.Fail("'{}' has other placeholders in {} than in English", key, language.Name);
    // A line break becomes a backslash and an n, which keeps the row on one line, and each quote
    // is doubled: Say "hi" becomes Say ""hi"".
    return Engine::ReplaceAll(Engine::ReplaceAll(node.Text(), "\n", "\\n"), "\"", "\"\"");
}

void RefuseUnknownLanguages(const Data& texts) {
    for (const auto& [code, text] : texts.Entries()) {
        // An unquoted comma ends a text inside braces: in {en: Hello, you} the word "you" reads as
        // a key of its own, and is refused here.
        if (std::ranges::count(kLanguages, code, &Language::Code) == 0)
            texts.Fail("'{}' is no language; quote a text that holds a comma", code);
    }
}

std::string LanguagesTable(const Build& build, const std::vector<Path>& files) {
    const std::string heading = Line("Key", &Language::Name);
    std::string table = heading + heading + Line("language_own_name", &Language::OwnName);
    // Where each key was first defined, over all files, so that a key repeated in another file is
    // refused too; emplace leaves the first place untouched for the message.
    std::map<std::string, std::string> places;
    for (const Path& file : files) {
        const Data source = build.ReadYaml(file);
        for (const Data::Entry& entry : source.Entries()) {
            const auto [first, isNew] = places.emplace(entry.first, entry.second.Where());
            if (!isNew)
                entry.second.Fail("'{}' is defined at {} already", entry.first, first->second);
            RefuseUnknownLanguages(entry.second);
            table +=
                Line(entry.first, [&](const Language& language) { return Cell(entry.first, entry.second, language); });
        }
    }
    return table;
}

void PlanTexts(Build& build) {
    const std::vector<Path> files = build.Sources("texts", ".yaml");
    build.Make("Languages", files,
               [&build, files](Output& output) { output.Write("Tables/Languages.txt", LanguagesTable(build, files)); });
}

void CheckGlyphs(const Data& source) {
    for (const auto& [key, texts] : source.Entries()) {
        for (const auto& [code, text] : texts.Entries()) {
            // The result of Shape is not used: trouble shows as a rise in the log's fault count,
            // and the newest log entry then gives the reason. So the count must be read before
            // each text.
            const int faults = Engine::Log::FaultCount();
            Engine::Fonts::Shape(Engine::Unicode::Decode(Engine::ReplaceAll(text.Text(), "\n", " ")),
                                 Engine::Font::Body, false);
            if (Engine::Log::FaultCount() > faults)
                text.Fail("'{}' in {}: {}", key, code, Engine::Log::Recent().back().Text);
        }
    }
}

// Searches the values of a tree, not the names, for the key and fails at the first match, so that
// the message points to the place. It simply returns if the key is not there.
void BlameKey(const Data& node, const std::string& key) {
    if (node.IsScalar() && node.Text() == key)
        node.Fail("there is no text for the key '{}'", key);
    if (node.IsList()) {
        for (const Data& item : node.Items())
            BlameKey(item, key);
    } else if (node.IsMap()) {
        for (const auto& [name, value] : node.Entries())
            BlameKey(value, key);
    }
}

void CheckKeysOf(const Build& build, const std::string& path) {
    // A template with parameters is skipped by itself; its keys are checked in the templates and
    // scenes that use it.
    if (Data::Load(path).Has("params"))
        return;
    for (const auto& text : Engine::LoadTemplate(path).GetAllBelow<UILocalization>(Engine::Search::All)) {
        if (text->Key.empty() || LanguagesManager::Instance().Has(text->Key))
            continue;
        // The key stands in this file, or in a part that it uses, or it is put together from parameters.
        BlameKey(Data::Load(path), text->Key);
        for (const Path& part : build.Sources("templates", ".yaml"))
            BlameKey(build.ReadYaml(part), text->Key);
        // Reached only when no value searched equals the whole key, as with one joined from
        // parameters; the message then names the object that holds the key.
        Data::Load(path).Fail("there is no text for the key '{}' of {}", text->Key, text->Self().Path());
    }
}

void PlanTextChecks(Build& build) {
    for (const Path& file : build.Sources("texts", ".yaml"))
        build.Make(file.stem(), {file}, [&build, file](Output&) { CheckGlyphs(build.ReadYaml(file)); });

    build.Make("Keys in templates", build.Sources("", ".yaml"), [&build](Output&) {
        // Must come before CheckKeysOf, which asks this instance whether a key exists.
        LanguagesManager::Instance().Initialize("Languages", LanguagesManager::defaultLanguage);
        for (const Path& file : build.Sources("templates", ".yaml"))
            CheckKeysOf(build, build.NameBelow("templates", file));
        for (const Path& file : build.Sources("scenes", ".yaml"))
            CheckKeysOf(build, "Scenes/" + build.NameBelow("scenes", file));
    });
}

const Step kTexts{"Texts", Stage::Make, PlanTexts};
const Step kChecks{"Texts", Stage::Check, PlanTextChecks};

}  // namespace
}  // namespace Content
