/*
 * Creates, shows, hides and closes windows, and tells them when the active one changes. `Create`,
 * `Close`, `Show` and `Hide` make their change inside `WithHandover`, which asks `WindowManager`
 * for the active window before and after it. `m_closed` decides whether `WndObject` still gives
 * the object, and `OpenInstance` leads to the open window of the same class. The hooks run at
 * fixed points around these steps, so their order matters to derived screens.
 */
#include "Framework/Windows/IWindow.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Host/App.h"
#include "Engine/Render/Camera.h"
#include "Engine/Storage/Settings.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/UiTweens.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Windows/UIConst.h"
#include "Framework/Windows/UIItem.h"
#include "Framework/Windows/UIRoot.h"
#include "Framework/Windows/WindowManager.h"

namespace ZorvikFramework {

namespace {

/// Makes a change to what is open or visible; if another window is the active one afterwards, tells them both.
void WithHandover(const std::function<void()>& change) {
    // Hiding a pop-up above window A gives the pop-up before and A after, so the pop-up hears
    // `Deactive` first and A `Active` second. A change below the active window notifies nobody.
    const Ref<IWindow> before = WindowManager::ActiveWindow();
    change();
    const Ref<IWindow> after = WindowManager::ActiveWindow();
    if (before == after)
        return;
    if (before)
        before->Deactive();
    if (after)
        after->Active();
}

}  // namespace

Engine::Canvas& IWindow::OwnCanvas() const {
    return UIRoot::Instance().CanvasOf(CanvasLayer());
}

bool IWindow::Visible() const {
    return WndObject() && WndObject()->IsActive();
}

bool IWindow::IsFirstShow() const {
    return Engine::Settings::GetInt(FirstShowKey(), 1) == 1;
}

std::string IWindow::FirstShowKey() const {
    return fmt::format("show_{}_first", ClassName());
}

int IWindow::CompareTo(const IWindow& other) const {
    // Without an object counts as 1: only this one lacking it gives 1 - 0 = 1, both lacking it
    // gives 0.
    if (!WndObject() || !other.WndObject())
        return !WndObject() - !other.WndObject();
    // The tuple compares the layer first, so Popup beats SubWindow whatever the sibling index.
    // Within one canvas, siblings 2 and 5 give 0 - 1 = -1.
    const auto place = [](const IWindow& window) {
        return std::tuple(window.CanvasLayer(), window.OwnCanvas().SortingOrder, window.WndObject()->SiblingIndex());
    };
    return (place(*this) > place(other)) - (place(*this) < place(other));
}

void IWindow::Open() {
    if (WndObject()) {
        WndObject()->SetActive(true);
        WithHandover([this] { SetAsLastSibling(); });
    } else {
        Create();
    }
    EventSubmit();
}

void IWindow::Create() {
    const Object& original = Engine::LoadTemplate(fmt::format("UI/Window/{}", PrefabName()));
    GameLog::Debug("Create Prefab Name {}", PrefabName());

    // A window that waited in a pop-up list may find that another of its class was opened meanwhile.
    if (const Ref<IWindow> predecessor = OpenInstance(); predecessor && predecessor->WndObject())
        predecessor->Close();

    const UIRoot& root = UIRoot::Instance();
    const bool inRoot = WinStyle.Contains(WindowStyle::InRootLayer);
    Inhabit(*Engine::Instantiate(original, inRoot ? root.RootLayer(CanvasLayer()) : root.SafeLayer(CanvasLayer())));
    // A window object can be opened again after `Close`; while the flag is set, `WndObject` would
    // give none.
    m_closed = false;
    WndObject()->SetName(std::string(PrefabName()));
    OpenInstance() = this;

    Engine::Guard([this] { OnOpen(); });
    // `OnOpen` may close the window again. Going on would add a window without an object to the
    // manager.
    if (m_closed)
        return;
    ApplyCullingMask();
    // Added only after `OnOpen`, so a window is set up before its first `Active`.
    WithHandover([this] { WindowManager::Add(*this); });
}

void IWindow::Close() {
    // Reset on each call, so a `CancelClose` refuses only the attempt during which it was called.
    m_canBeClosed = true;
    Engine::Guard([this] { OnClose(); });
    if (!m_canBeClosed)
        return;
    RestoreCullingMask();
    // Removal and destruction belong to one change, so the next active window is looked up when
    // this one is already gone. Its `OnActive` runs before this window's items are closed.
    WithHandover([this] {
        WindowManager::Remove(*this);
        if (const Ref<Object> object = WndObject())
            object->Destroy();
        // Makes `WndObject` give none at once, without relying on when the destroyed object really
        // disappears.
        m_closed = true;
    });
    ClearItemList();
}

void IWindow::Show() {
    // The hook runs while a hidden window is still hidden, and also when there is no object.
    // Unlike `Open`, this does not bring the window to the front.
    OnShow();
    if (WndObject() && !Visible())
        WithHandover([this] { WndObject()->SetActive(true); });
    EventSubmit();
}

void IWindow::Hide() {
    if (Visible()) {
        WithHandover([this] {
            // Inside the change, so it comes before both the hiding and `Deactive`. `OnHide`
            // follows last, even for a window that was hidden already.
            BeforeDeactive();
            ControlRoot()->SetActive(false);
        });
    }
    OnHide();
}

void IWindow::OnActive() {
    const UIRoot& root = UIRoot::Instance();
    // Puts the Common canvas just above this window's: with an order of 200 here, it gets 201.
    if (root.CommonComponentExists() && WinStyle.Contains(WindowStyle::ShowResources))
        root.CanvasOf(ECanvasLayer::Common).SortingOrder = OwnCanvas().SortingOrder + 1;
    // `IsFirstShow` is false from here on, so an override that needs the answer must ask before it
    // calls this method.
    if (IsFirstShow())
        Engine::Settings::SetInt(FirstShowKey(), 0);
}

void IWindow::FadeShow() {
    if (!WndObject())
        return;
    // Only a fully opaque window starts from nothing. One at alpha 0.4 goes on from 0.4 instead of
    // jumping to 0.
    if (CanvasGroup().Alpha >= 1)
        CanvasGroup().Alpha = 0;
    Engine::UiTweens::Fade(CanvasGroup(), 1, UIConst::UI_Fade_Time);
}

void IWindow::FadeClose(bool needClose, Callback<> fadeOverFunc) {
    if (!WndObject())
        return;
    // The callback comes after `Close`, even if `OnClose` refused. Without an object it is not
    // called at all.
    Engine::UiTweens::Fade(CanvasGroup(), 0, UIConst::UI_Fade_Time).OnComplete(this, [this, needClose, fadeOverFunc] {
        if (needClose)
            Close();
        fadeOverFunc();
    });
}

void IWindow::SetAsLastSibling() {
    if (const Ref<Object> object = WndObject())
        object->SetAsLastSibling();
}

void IWindow::GotoPrevWindow() {
    GameLog::Debug("{} previous windows", PrevWindow.size());
    // The list is emptied first, so a hook run by `Show` can fill `PrevWindow` again without
    // disturbing this loop.
    for (const Ref<IWindow>& previous : std::exchange(PrevWindow, {})) {
        if (!previous)
            continue;
        GameLog::Debug(previous->PrefabName());
        previous->Show();
    }
    // Closing last means the earlier windows are already visible when the next active one is
    // chosen.
    Close();
}

void IWindow::PlayCustomAnim(std::string_view animName) {
    WndObject()->Require<Engine::Animator>().Play(animName);
}

void IWindow::OnClickedTimeOutQuit() {
    Engine::App::Quit();
}

void IWindow::AddItem(Ref<UIItem> item) {
    m_items.push_back(std::move(item));
}

void IWindow::ClearItemList() {
    // Closes the newest item first. Each is taken off before its `Close`, and the list is read
    // anew each round, so a hook that changes it does no harm to the loop.
    while (!m_items.empty()) {
        const Ref<UIItem> item = m_items.back();
        m_items.pop_back();
        if (item)
            item->Close();
    }
}

void IWindow::ApplyCullingMask() {
    if (!WinStyle.Contains(WindowStyle::CullingMask))
        return;
    Engine::Log::Info("LayerMask GUI : = {}", Engine::kUiLayer);
    // Leaves only the bit of the UI layer set and keeps the old mask for `RestoreCullingMask`.
    if (const Ref<Engine::Camera> camera = UIRoot::Instance().MainUICamera())
        m_savedCullingMask = std::exchange(camera->CullingMask, 1 << Engine::kUiLayer);
}

void IWindow::RestoreCullingMask() {
    // Taking the mask out makes this work once; a second `Close` will not overwrite what the
    // camera has been given since.
    if (const std::optional<int> mask = std::exchange(m_savedCullingMask, std::nullopt))
        UIRoot::Instance().MainUICamera()->CullingMask = *mask;
}

}  // namespace ZorvikFramework
