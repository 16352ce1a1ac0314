/*
 * Runs the booster shop from a static table whose rows tie a group of widgets to a base duration
 * and to the GameManager methods that read and raise a level. Opening wires a buy button for each
 * row, writes the duration labels and paints the present level. A purchase takes the diamonds,
 * raises the level and goes through the same painting step, so bar, label colours and button
 * always follow from the level that GameManager reports.
 */
#include "Screens/Run/AdsDropWnd.h"

#include "Data/ConstData.h"
#include "Data/DataManager.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Run/GameManager.h"
#include "Screens/ScreenActions.h"
#include "Services/Analytics/AnalyticDataHelper.h"

// `Row` is the name of a widget group and `Part` builds paths below it, such as
// MagnetContent/progress. The level is fetched through the member pointer at each call, so no copy
// can go stale.
struct AdsDropWnd::Booster {
    const char* Row;
    int BaseSeconds;
    int (GameManager::*GetLevel)();
    void (GameManager::*AddLevel)();

    int Level() const { return (GameManager::Instance().*GetLevel)(); }
    std::string Part(std::string_view name) const { return fmt::format("{}/{}", Row, name); }
};

namespace {

constexpr int kTopLevel = 5;
constexpr int kFillFrames = 5;
constexpr int kPrice = ConstData::UpLevelMagnetDoubleHairDiamondNumber;
const Color kReachedColor = Color::FromRgb(0xee661a);

// Starts from where the bar stands now. Going from 0 to 0.5 it shows 0.1, 0.2, 0.3, 0.4 and 0.5,
// one value a frame, and lands exactly on the target.
Engine::Routine DelayAddFillAmound(Ref<Engine::Image> bar, float target) {
    const float start = bar->FillAmount;
    for (int frame = 1; frame <= kFillFrames; ++frame) {
        bar->FillAmount = std::lerp(start, target, static_cast<float>(frame) / kFillFrames);
        co_await Engine::NextFrame();
    }
}

}  // namespace

void AdsDropWnd::OnOpen() {
    // Static, because the click handlers keep references to these rows after OnOpen has returned.
    static constexpr Booster kBoosters[] = {
        {"MagnetContent", ConstData::MagnetTime, &GameManager::GetMagnetLevel, &GameManager::AddMagnetLevel},
        {"DoubleHairContent", ConstData::DoubleHairTime, &GameManager::GetDoubleHairLevel,
         &GameManager::AddDoubleHairLevel},
    };

    AnalyticDataHelper::SetPageShow("booster");
    OnClick("CloseBtn", [this] { Close(); });
    OnClick("GetDiamondBtn", [] {
        const auto pay = [] { DataManager::DiamondCount += ConstData::AdsAddDiamondNumber; };
        ScreenActions::OfferAd(AdsType::getDiamond, {Owner::App(), pay}, "GetRewardWnd");
    });
    for (const Booster& booster : kBoosters) {
        OnClick(booster.Part("DiamondButton"), [this, &booster] { BuyLevel(booster); });
        InitText(booster);
        RefreshProgressPercent(booster);
    }
}

std::vector<Ref<Object>> AdsDropWnd::DurationLabels(const Booster& booster) const {
    const Ref<Object> group = Control(booster.Part("progress"));
    std::vector<Ref<Object>> labels;
    for (int level = 0; level < group->ChildCount() - 1; ++level)  // the one other child is the bar
        labels.push_back(Control(std::to_string(level), group));
    return labels;
}

void AdsDropWnd::InitText(const Booster& booster) {
    SetText(booster.Part("DiamondButton"), kPrice);
    // Each level adds one second: a base of 10 would label the levels 10s, 11s, 12s and so on.
    int seconds = booster.BaseSeconds;
    for (const Ref<Object>& label : DurationLabels(booster))
        SetText(label, fmt::format("{}s", seconds++));
}

void AdsDropWnd::RefreshProgressPercent(const Booster& booster) {
    const int level = std::min(booster.Level(), kTopLevel);
    // Levels 0 to 5 make six steps, so level 0 already fills 1/6 and level 5 gives 6/6.
    StartRoutine(DelayAddFillAmound(Control<Engine::Image>(booster.Part("Percent")), (level + 1.0f) / (kTopLevel + 1)));

    const std::vector<Ref<Object>> labels = DurationLabels(booster);
    for (int i = 0; i <= level && i < std::ssize(labels); ++i)
        labels[i]->Require<Engine::Text>().SetColor(kReachedColor);
    SetVisible(booster.Part("LoseEfficacy"), level == kTopLevel);
    Control<Engine::Button>(booster.Part("DiamondButton"))->Interactable = level < kTopLevel;
}

void AdsDropWnd::BuyLevel(const Booster& booster) {
    AnalyticDataHelper::Track("booster_click");
    GameManager& game = GameManager::Instance();
    // Only the price is checked here; at the top level it is the disabled button that stops a
    // purchase.
    if (!game.IsCanBuy(kPrice))
        return;
    DataManager::DiamondCount -= kPrice;
    (game.*booster.AddLevel)();
    // Has to follow the raise, since it reads the level again.
    RefreshProgressPercent(booster);
}
