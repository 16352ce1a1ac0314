#pragma once

// Small components for trying one thing out. They act only when put on an object by hand.

#include "Engine/Animation/Tween.h"
#include "Framework/Framework.h"

namespace Engine {
class Button;
class Material;
class Text;
}  // namespace Engine

/// Tries a delayed call.
class NewBehaviourScript : public Engine::Component {
public:
    void AA();
    void BB();
};

/// Tries typing Latin and Chinese text into its object's label.
class AttackText : public Engine::Component {
public:
    void TryStartTyping();
    void TryStopTyping();
    void ClearText();

private:
    void OnFirstFrame() override;

    Ref<Engine::Text> m_text;
    Engine::Tween m_tweener;
};

/// Tries moving along an object's own axis.
class tttt : public Engine::Component {
public:
    void SetPosition() { Self().Translate(Engine::kForward); }
};

/// Tries scrolling two hair materials against each other.
class TestScrollHair : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> mat1;
    std::shared_ptr<Engine::Material> mat2;

    static void Describe(Engine::Fields<TestScrollHair>& fields);

    Engine::Routine TryScrollHairMatOffset();
};

/// Tries waiting for the runner.
class TempButton : public Engine::Component {
private:
    void OnFirstFrame() override { StartRoutine(WaitForPlayer()); }
    static Engine::Routine WaitForPlayer();
};

/// Tries fading a whole model out and in.
class TestFade : public Engine::Component {
public:
    Ref<Object> model;
    Ref<Engine::Button> Btn_FadeOut;
    Ref<Engine::Button> Btn_FadeInt;

    static void Describe(Engine::Fields<TestFade>& fields);

    void FadeOut() { FadeTo(0); }
    void FadeIn() { FadeTo(1); }

private:
    void OnFirstFrame() override;
    void FadeTo(float alpha);

    std::vector<std::shared_ptr<Engine::Material>> m_materials;
};

/// Tries reading lists by an index that the template sets.
class WingTest : public Engine::Component {
public:
    std::vector<std::string> strs = {"aa", "bb", "cc"};
    std::vector<std::string> pushTitleList = {"pushtitle1", "pushtitle2", "pushtitle3", "pushtitle4"};
    int num = 0;

    static void Describe(Engine::Fields<WingTest>& fields);

    void test() const { LogEntry(strs); }

private:
    void OnFirstFrame() override { LogEntry(pushTitleList); }
    void LogEntry(const std::vector<std::string>& list) const;
};
