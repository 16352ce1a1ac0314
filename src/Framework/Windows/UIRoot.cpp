/*
 * Keeps one UI root for the whole app and hands out its canvases as places to put things. The
 * first `Instance()` call instantiates the template, and `OnCreate` registers the new component in
 * the handle that later calls return. The layer getters build on `CanvasOf`, going from the canvas
 * to its own object and on to its safe area. The common items are made on those layers once and
 * reused by later calls.
 */
#include "Framework/Windows/UIRoot.h"

#include "DevTools/GoldFingerManager.h"
#include "DevTools/UIFps.h"
#include "DevTools/UIVorn.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/CanvasScaler.h"
#include "Framework/App/GlobalFunc.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Core/Utils.h"
#include "Screens/Menu/DIYSearchWnd.h"
#include "Screens/Menu/UIMainMenu.h"
#include "Screens/Menu/UIResourceBar.h"

namespace ZorvikFramework {

namespace {

Ref<UIRoot> registered;

void ShowItem(const Ref<UIItem>& item, bool shown) {
    if (item)
        shown ? item->Show() : item->Hide();
}

}  // namespace

REGISTER_COMPONENT(UIRoot);

void UIRoot::Describe(Engine::Fields<UIRoot>& fields) {
    fields.Add("Canvases", &UIRoot::m_canvases);
}

UIRoot& UIRoot::Instance() {
    // `OnCreate` has to run inside `Instantiate`, because the handle it sets is dereferenced right
    // after.
    if (!registered)
        Engine::Instantiate("UI/UIRoot");
    return *registered;
}

bool UIRoot::Exist() {
    return static_cast<bool>(registered);
}

void UIRoot::OnCreate() {
    // A second root destroys itself before it touches the handle, so the first one stays
    // registered.
    if (registered) {
        GameLog::Warn("WindowsRoot has exist! Destorying self");
        return Self().Destroy();
    }
    registered = this;
    Self().KeepAcrossScenes();
    GameLog::Info("WindowsRoot Awake");
    MatchScreen();
}

void UIRoot::MatchScreen() {
    const float match = Utils::IsPad() ? 1 : 0;
    for (const auto& entry : m_canvases) {
        auto& scaler = entry.second->Self().Require<Engine::CanvasScaler>();
        // `OnUpdate` comes through here as well, so the scaler is set only when the value differs.
        if (scaler.Match() != match)
            scaler.SetMatch(match);
    }
}

Engine::Canvas& UIRoot::CanvasOf(ECanvasLayer layer) const {
    // `at` throws for a layer that the map lacks, where `[]` would add an empty handle.
    return *m_canvases.at(layer);
}

Object& UIRoot::RootLayer(ECanvasLayer layer) const {
    return CanvasOf(layer).Self();
}

Object& UIRoot::SafeLayer(ECanvasLayer layer) const {
    return RootLayer(layer).Require("SafeArea");
}

Engine::RectTransform& UIRoot::MainCanvasRts() const {
    return CanvasOf(ECanvasLayer::Main).Frame();
}

Ref<Engine::Camera> UIRoot::MainUICamera() const {
    const Ref<Object> object = Self().Find("UICamera");
    if (!object)
        Engine::Log::Info("UIRoot.MainUICamera is null.");
    return object ? object->Get<Engine::Camera>() : nullptr;
}

void UIRoot::PutOnCanvas(ECanvasLayer layer, Ref<Object> target) const {
    if (target)
        target->SetParent(SafeLayer(layer));
}

void UIRoot::CreateCommonComponent() {
    m_commonComponentExists = true;
    // The handle decides here, not the flag: after `DestroyCommonComponent` the old items are
    // still there and are reused.
    if (!ResourceBar) {
        Vorn = UIItem::Create<UIVorn>(RootLayer(ECanvasLayer::Guide));
        ResourceBar = UIItem::Create<UIResourceBar>(SafeLayer(ECanvasLayer::Common));
        Fps = UIItem::Create<UIFps>(RootLayer(ECanvasLayer::Guide));
    }
    ResourceBar->Show();
    GoldFingerManager::Instance().showFps = false;
    Fps->SetActive(false);
}

void UIRoot::ShowResourceBar(bool shown) {
    ShowItem(ResourceBar, shown);
}

void UIRoot::ShowMainMenu(bool shown) {
    ShowItem(MainMenu, shown);
}

void UIRoot::OpenDIYSearchWndDirect() {
    GlobalFunc::OpenWnd<DIYSearchWnd>();
}

}  // namespace ZorvikFramework
