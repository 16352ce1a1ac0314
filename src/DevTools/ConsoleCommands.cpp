/*
 * Holds the console's commands as a table of word, kind of match and effect, and runs a text
 * against it. `RunConsoleCommands` walks the table from top to bottom, strips the word from the
 * text and gives the rest to the effect. The effect answers with a `Then`, which decides what
 * happens to the console window and whether the walk goes on. `Plain`, `With` and `Stores` build
 * effects from simpler functions, so that parsing and its failure are handled in one place.
 */
#include "DevTools/ConsoleCommands.h"

#include "Data/ChannelDataManager.h"
#include "Data/DataManager.h"
#include "DevTools/GoldFingerManager.h"
#include "DevTools/MusicMakerMono.h"
#include "DevTools/UIFps.h"
#include "Engine/Host/App.h"
#include "Engine/Storage/Settings.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Windows/IWindow.h"
#include "Framework/Windows/UIRoot.h"
#include "Run/GameController.h"
#include "Services/Ads/AdsManager.h"
#include "Services/Ads/OpenAdManager.h"
#include "Services/Ads/Taichi.h"
#include "Services/Sdk/BiddingSdk.h"
#include "Services/Sdk/MediationSdk.h"
#include "Track/SpawnItem.h"

namespace {

// `Contains` finds the word anywhere, so one text can match several rows. The two kinds of
// equality keep a word from matching inside a longer one: "autorunno" does not also run "autorun".
enum class Match { Contains, Equals, EqualsInAnyCase };
/// What becomes of the console. After `BadValue` no further command runs.
enum class Then { Stay, Close, Hide, BadValue };

/// Gets the text without the command's word.
using Effect = std::function<Then(const std::string& rest)>;

struct Command {
    std::string_view Word;
    Match Test;
    Effect Run;
};

// For commands without a value: the rest of the text is ignored.
Effect Plain(std::function<void()> action, Then then = Then::Close) {
    return [=](const std::string&) {
        action();
        return then;
    };
}

template <class Number>
Effect With(std::function<void(Number)> action, Then then = Then::Close) {
    // The action runs only if the rest parses as `Number`; otherwise nothing is changed and
    // `BadValue` ends the walk.
    return [=](const std::string& rest) {
        const std::optional<Number> value = Engine::Parse<Number>(rest);
        if (value)
            action(*value);
        return value ? then : Then::BadValue;
    };
}

template <class Property>
Effect Stores(Property& property) {
    using Number = decltype(property.Get());
    // The number type follows from the property's `Get`. The property is held by reference, so it
    // must outlive the effect, and the assignment goes through its own `operator=`.
    return With<Number>([&property](Number value) { property = value; });
}

void ShowLogConsole(bool shown) {
    if (GameController::Instance)
        GameController::Instance->SetIngameDebugActive(shown);
}

// Without a building parent there is nothing to switch, and the console stays open.
Then ShowBuildings(bool shown) {
    if (!SpawnItem::Instance || !SpawnItem::Instance->_buildingParent)
        return Then::Stay;
    SpawnItem::Instance->_buildingParent->SetActive(shown);
    return Then::Close;
}

// The level is kept in two places, as an int and as the enum; both are set so that they agree.
void LogEverything() {
    DataManager::DebugLevel = static_cast<int>(EDebugLevel::Debug);
    GameLog::DebugLevel = EDebugLevel::Debug;
}

void ClearAndQuit() {
    Engine::Settings::Clear();
    Engine::Settings::Close();  // or the hooks that run on quitting would write their keys back
    Engine::App::Quit();
}

void AddDiamonds(int count) {
    // Added as doubles, because 2147483647 + 1 would overflow an int before `ToInt` got to see the
    // sum.
    DataManager::DiamondCount = Engine::ToInt(static_cast<double>(DataManager::DiamondCount.Get()) + count);
}

void FlipFps() {
    // A reference to the stored switch, so the flip is kept in the settings. `ShowFPS` reads the
    // same switch before it writes a rate, and the label is shown or hidden here to agree with it.
    Engine::Stored<bool>& showFps = GoldFingerManager::Instance().showFps;
    showFps = !showFps;
    if (const Ref<UIFps> label = UIRoot::Instance().Fps)
        label->SetActive(showFps);
}

Then ChooseChannel(const std::string& name) {
    DataManager::SetChannel(name);
    return Then::Close;
}

Then ChooseChannelByKey(const std::string& text) {
    // Text that is no number is looked up as key 0. Without a row for the key the channel is left
    // alone.
    const ChannelData* row = ChannelDataManager::Instance().GetItem(Engine::Parse<int>(text).value_or(0));
    return row ? ChooseChannel(row->Name) : Then::Stay;
}

std::vector<Command> Commands() {
    using enum Match;
    // Does nothing with its number, but still needs one: a value that does not parse ends the walk
    // here too.
    const Effect unusedValue = With<float>([](float) {});
    const auto reportRevenue = [](float dollars) { Taichi::Instance().ImpressionSuccessRevenue001Event(dollars); };
    // The order of the rows is the order in which matching commands run. A new word tested with
    // `Contains` must not occur inside another command's text, or both will run.
    return {
        {"sawspeed@", Contains, Stores(DataManager::SawMoveSpeed)},
        {"lmd@", Contains, Stores(DataManager::Sensitivity)},
        {"debugopen", Contains, Plain([] { ShowLogConsole(true); })},
        {"debugclose", Contains, Plain([] { ShowLogConsole(false); })},
        {"hair@", Contains, Stores(DataManager::HairLength)},
        {"lmd@", Contains, Stores(DataManager::Sensitivity)},  // a second time, after the hair length
        {"taichi@", Contains, With<float>(reportRevenue, Then::Stay)},
        {"cm@", Contains, Stores(DataManager::CMDeadZoneWidth)},
        {"lv@", Contains, Stores(DataManager::PlayerLevel)},
        {"kr@", Contains, Stores(DataManager::HairCurrencyCount)},
        {"aws", Contains, Plain(BiddingSdk::EnableTesting)},
        {"cameraxd@", Contains, unusedValue},
        {"logshow", Contains, Plain(LogEverything)},
        {"zhengdong@", Contains, unusedValue},
        {"addebug", Contains, Plain([] { MediationSdk::Instance().ShowDebugger(); })},
        {"buildingHide", Contains, [](const std::string&) { return ShowBuildings(false); }},
        {"buildingShow", Contains, [](const std::string&) { return ShowBuildings(true); }},
        {"clear", Equals, Plain(ClearAndQuit, Then::Stay)},
        {"openadshow", Contains, Plain([] { OpenAdManager::ShowAppOpenAds("CheatWnd2"); }, Then::Stay)},
        {"zs@", Contains, With<int>(AddDiamonds)},
        {"fps", Equals, Plain(FlipFps, Then::Hide)},
        {"channel@", Contains, ChooseChannel},
        {"mdt@", Contains, Stores(DataManager::MusicDelayTime)},
        {"adicount@", Contains, Stores(DataManager::DayAdiCount)},
        {"advcount@", Contains, Stores(DataManager::DayAdvCount)},
        {"autorun", EqualsInAnyCase, Plain([] { DataManager::ThisLaunch->isAutoRun = true; })},
        {"camera@", Contains, Stores(DataManager::CMCameraDistanRate)},
        {"autorunno", EqualsInAnyCase, Plain([] { DataManager::AutoRun = false; })},
        {"musicmaker", EqualsInAnyCase, Plain([] { MusicMakerMono::Instance().InputSongs(); })},
        {"greenc", EqualsInAnyCase, Plain([] { DataManager::UseGreenScene = true; })},
        {"greencno", EqualsInAnyCase, Plain([] { DataManager::UseGreenScene = false; })},
        {"", Contains, ChooseChannelByKey},
    };
}

bool Matches(const Command& command, const std::string& text) {
    switch (command.Test) {
    case Match::Contains: return text.find(command.Word) != text.npos;
    case Match::Equals: return text == command.Word;
    case Match::EqualsInAnyCase: return Engine::EqualsIgnoreCase(text, command.Word);
    }
    return false;
}

}  // namespace

void RunConsoleCommands(std::string text, IWindow& console) {
    for (const Command& command : Commands()) {
        if (!Matches(command, text))
            continue;
        // For "lv@12" the effect gets "12", sets the player level to 12 and answers `Close`. A
        // `break` leaves only the switch, so later rows are still tried after the console was
        // closed or hidden; `BadValue` alone returns.
        switch (command.Run(Engine::ReplaceAll(text, command.Word, ""))) {
        case Then::Stay: break;
        case Then::Close: console.Close(); break;
        case Then::Hide: console.Hide(); break;
        case Then::BadValue: Engine::Log::Error("'{}' needs a number, and got '{}'", command.Word, text); return;
        }
    }
}
