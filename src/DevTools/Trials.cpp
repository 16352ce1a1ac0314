/*
 * Small independent components for trying out delays, typed text, scrolling textures, waiting and
 * fades. None of them uses another's state; what they share is the constants for text and timing.
 */
#include "DevTools/Trials.h"

#include "Engine/Render/Material.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "Run/PlayerController.h"

namespace {

constexpr const char* kTypedText = "abcdefghijklmn长发女孩跟着音乐一起奔跑";
constexpr float kTypingSeconds = 8;
constexpr float kCallDelay = 3;
constexpr float kFadeSeconds = 3;

}  // namespace

REGISTER_COMPONENT(NewBehaviourScript);
REGISTER_COMPONENT(AttackText);
REGISTER_COMPONENT(tttt);
REGISTER_COMPONENT(TestScrollHair);
REGISTER_COMPONENT(TempButton);
REGISTER_COMPONENT(TestFade);
REGISTER_COMPONENT(WingTest);

void NewBehaviourScript::AA() {
    // Returns at once; `BB` logs its line three seconds later.
    Engine::Delay(this, kCallDelay, [this] { BB(); });
}

void NewBehaviourScript::BB() {
    Engine::Log::Error("___________");
}

void AttackText::OnFirstFrame() {
    m_text = Self().Require<Engine::Text>();
}

void AttackText::TryStartTyping() {
    // Ends a typing still under way, or two tweens would write to the same text.
    m_tweener.Kill();
    m_tweener = Engine::UiTweens::Type(m_text, kTypedText, kTypingSeconds);
}

void AttackText::TryStopTyping() {
    // Stopped first, so that the tween cannot overwrite the full text set next.
    m_tweener.Kill();
    m_text->SetText(kTypedText);
}

void AttackText::ClearText() {
    m_text->SetText("");
}

void TestScrollHair::Describe(Engine::Fields<TestScrollHair>& fields) {
    fields.Add("mat1", &TestScrollHair::mat1).Add("mat2", &TestScrollHair::mat2);
}

Engine::Routine TestScrollHair::TryScrollHairMatOffset() {
    if (!mat1 || !mat2)
        throw Engine::Failure("'{}' needs two materials to scroll", Self().Path());
    // About 5000 steps of 0.01, each after a wait of 0.005 seconds, so some 25 seconds if the
    // waits are exact; a frame rate below 200 can stretch that.
    for (float y = 0; y < 50;) {
        co_await Engine::Seconds(0.005f);
        y += 0.01f;
        mat1->SetTextureOffset("_MainTex", {0, y});
        // Runs against the first material: when that is at 0.01, this one is at 0.89.
        mat2->SetTextureOffset("_MainTex", {0, 1 - y - 0.1f});
    }
}

Engine::Routine TempButton::WaitForPlayer() {
    // The cast makes the condition a plain bool, true once a player exists; the routine then ends.
    co_await Engine::Until([] { return static_cast<bool>(PlayerController::Instance); });
}

void TestFade::Describe(Engine::Fields<TestFade>& fields) {
    fields.Add("model", &TestFade::model)
        .Add("Btn_FadeOut", &TestFade::Btn_FadeOut)
        .Add("Btn_FadeInt", &TestFade::Btn_FadeInt);
}

void TestFade::OnFirstFrame() {
    for (const Ref<Engine::MeshRenderer>& renderer : model->GetAllBelow<Engine::MeshRenderer>()) {
        for (const Engine::MaterialPtr& material : renderer->OwnMaterials()) {
            // Alpha has a visible effect only with blending on. Depth writing is off so that a
            // half-faded surface does not hide what is drawn behind it later.
            material->Blending = Engine::Blend::Alpha;
            material->DepthWrite = false;
            m_materials.push_back(material);
        }
    }
    Btn_FadeOut->OnClick.Add(this, [this] { FadeOut(); });
    Btn_FadeInt->OnClick.Add(this, [this] { FadeIn(); });
}

void TestFade::FadeTo(float alpha) {
    // Ends this component's earlier fade. The new one starts from the current colour, so turning
    // back at an alpha of 0.4 goes on from 0.4 without a jump, and still takes the full three
    // seconds.
    Engine::Tween::KillAll(this);
    for (const Engine::MaterialPtr& material : m_materials) {
        // A material without "_Color" is faded from white.
        const Color from = material->Has("_Color") ? material->GetColor("_Color") : Engine::kWhite;
        Engine::Tween::Value(this, from, from.WithAlpha(alpha), kFadeSeconds,
                             [material](Color color) { material->SetColor("_Color", color); });
    }
}

void WingTest::Describe(Engine::Fields<WingTest>& fields) {
    fields.Add("strs", &WingTest::strs).Add("pushTitleList", &WingTest::pushTitleList).Add("num", &WingTest::num);
}

void WingTest::LogEntry(const std::vector<std::string>& list) const {
    // `at` throws if `num` is no index of the list, negative numbers included, and the size is
    // then not logged.
    Engine::Log::Error("{}", list.at(num));
    Engine::Log::Error("{}", list.size());
}
