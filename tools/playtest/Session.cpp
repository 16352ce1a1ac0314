/*
 * Runs the game for the driver: a Session launches it, takes command lines and advances it frame
 * by frame. A line is cut up by Arguments, its first word is looked up in a table that Command
 * objects fill before main, and the function found there returns the answer's members. Failures
 * travel as exceptions up to Execute, which turns them into an answer and remembers them for
 * IsClean.
 */
#include "playtest/Session.h"

#include "Engine/Core/Files.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"
#include "Engine/Host/Device.h"
#include "Engine/Net/Http.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Storage/Settings.h"
#include "Framework/Resources/NoteAssetManager.h"

#include <thread>

namespace Playtest {
namespace {

using Engine::Failure;

// A local static is built on first use, so it exists by the time that Command objects in other
// files register, whatever order their files are initialized in.
std::map<std::string_view, Command::Action>& Commands() {
    static std::map<std::string_view, Command::Action> commands;
    return commands;
}

void Store(std::string_view entry) {
    const std::size_t equals = entry.find('=');
    // An entry without '=' has no value and falls through to the failure below, as do JSON values
    // of other kinds, such as true or a list.
    const std::optional<Json> value = equals == entry.npos ? std::nullopt : Json::Parse(entry.substr(equals + 1));
    const std::string_view key = entry.substr(0, equals);
    // The JSON type picks the stored type: 7 is stored as an integer and 7.5 as a double.
    if (value && value->IsInt())
        Engine::Settings::Set(key, value->AsInt());
    else if (value && value->IsDecimal())
        Engine::Settings::Set(key, value->AsDouble());
    else if (value && value->IsString())
        Engine::Settings::Set(key, value->AsString());
    else
        throw Failure("--set takes KEY=7, KEY=7.5 or KEY=\"text\", not '{}'", entry);
}

}  // namespace

// The options are moved into the member first and the app reads them from there, which relies on
// m_options being declared before m_app. Seed, settings and notes are all in place before the
// first scene loads, so that its start already sees them.
Session::Session(Options options) : m_options(std::move(options)), m_app(m_options.App) {
    Engine::Random::Seed(m_options.Seed);
    Engine::Device::PageOpener = [](const std::string& url) { Engine::Log::Info("Opened the page {}", url); };
    for (const std::string& entry : m_options.Stored)
        Store(entry);
    if (!m_options.Notes.empty())
        NoteAssetManager::Instance().OverridePackagedNotes(Engine::Files::Read(m_options.Notes).value());
    Engine::Scene::Load("Start");
    // One frame passes before the first command.
    Step();
}

Json Session::Execute(std::string_view line) {
    try {
        Arguments arguments(line);
        const std::string word = arguments.Word();
        // Looked up before BeforeCommand is raised, so an unknown word fails without disturbing
        // whatever listens.
        const Command::Action action = Command::Find(word);
        if (!action)
            throw Failure("there is no command '{}'", word);
        BeforeCommand(word);
        Json::Object answer = action(*this, arguments);
        // Put at the front so that "ok" leads the answer, ahead of the members that the command
        // returned.
        answer.emplace(answer.begin(), "ok", true);
        return answer;
    } catch (const std::exception& failure) {
        m_allSucceeded = false;
        return Json::Object{{"ok", false}, {"error", failure.what()}};
    }
}

bool Session::IsClean() const {
    return m_allSucceeded && Engine::Log::FaultCount() == 0;
}

void Session::Step(float seconds) {
    // The virtual clock would otherwise race ahead of a real network reply, so while a request is
    // under way each frame also takes its length in real time.
    if (Engine::Http::Busy())
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
    BeforeFrame();
    m_app.Step(seconds);
}

bool Arguments::IsEmpty() const {
    return Engine::Trim(m_rest).empty();
}

// Skips leading blanks, then cuts at the next blank or carriage return. "until Shop 5" gives
// "until" and leaves "Shop 5".
std::string Arguments::Word() {
    if (IsEmpty())
        throw Failure("a word is missing");
    m_rest.remove_prefix(m_rest.find_first_not_of(" \t"));
    const std::string word(m_rest.substr(0, m_rest.find_first_of(" \t\r")));
    // Drops the word and the one separator after it. A word that ends the line has no separator,
    // and the minimum keeps the cut within the text.
    m_rest.remove_prefix(std::min(word.size() + 1, m_rest.size()));
    return word;
}

float Arguments::Number() {
    const std::string word = Word();
    const std::optional<float> number = Engine::Parse<float>(word);
    if (!number)
        throw Failure("'{}' is not a number", word);
    return *number;
}

std::string Arguments::Rest() {
    if (m_rest.empty())
        throw Failure("a word is missing");
    // Empties the remainder, so asking again throws.
    return std::string(std::exchange(m_rest, {}));
}

// The table keeps a view of the word, which must therefore outlive it, as a string literal does. A
// word registered twice keeps its first action, since emplace does not overwrite.
Command::Command(std::string_view word, Action action) {
    Commands().emplace(word, action);
}

Command::Action Command::Find(std::string_view word) {
    const auto found = Commands().find(word);
    return found == Commands().end() ? nullptr : found->second;
}

}  // namespace Playtest
