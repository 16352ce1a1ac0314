/*
 * Takes its goal from the text of `Result` and swaps the two labels when the roll ends.
 */
#include "Screens/Run/CountUp.h"

#include "Engine/Ui/Text.h"

REGISTER_COMPONENT(CountUp);

void CountUp::Describe(Engine::Fields<CountUp>& fields) {
    fields.Add("Result", &CountUp::Result).Add("Seconds", &CountUp::Seconds);
}

void CountUp::Play() {
    const auto show = [this](int number) { Self().Require<Engine::Text>().SetText(std::to_string(number)); };
    ShowResult(false);
    // Otherwise an earlier roll would go on writing to the same label.
    m_roll.Kill();
    // The text is parsed once, so it must be set before Play; text without a leading number counts
    // as 0.
    m_roll = Engine::Tween::Value(this, 0, std::atoi(Result->GetText().c_str()), Seconds, show);
    m_roll.OnComplete(this, [this] { ShowResult(true); });
}

void CountUp::ShowResult(bool shown) {
    Result->SetAlpha(shown ? 1 : 0);
    Self().Require<Engine::Text>().SetEnabled(!shown);
}
