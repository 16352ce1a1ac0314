#pragma once

#include "Framework/Windows/ECanvasLayer.h"
#include "Framework/Windows/UIView.h"
#include "Framework/Windows/WindowStyle.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
}

namespace ZorvikFramework {

class UIItem;

/// The life cycle of every screen and pop-up. A screen derives from `Window<T>`; see docs/windows.md.
class IWindow : public UIView {
public:
    WindowStyle WinStyle;
    /// Shown again by `GotoPrevWindow`.
    std::vector<Ref<IWindow>> PrevWindow;

    virtual std::string_view ClassName() const = 0;
    /// The template below "UI/Window/".
    virtual std::string_view PrefabName() const { return ClassName(); }
    virtual ECanvasLayer CanvasLayer() const { return ECanvasLayer::SubWindow; }
    /// The lowest opens first from a pop-up list.
    virtual int PopWndPriority() const { return 100; }
    /// Pushes whatever is queued behind it out of its pop-up list.
    virtual bool IsCutOff() const { return false; }
    virtual bool CanBeActiveWindow() const { return true; }

    /// None before `Open` and after `Close`.
    Ref<Object> WndObject() const { return m_closed ? nullptr : ControlRoot(); }
    Engine::Canvas& OwnCanvas() const;
    /// Open and not hidden.
    bool Visible() const;
    /// No window of this class has ever been the active one.
    bool IsFirstShow() const;
    /// Negative when this one is drawn below the other. Windows without an object come last.
    int CompareTo(const IWindow& other) const;

    /// Creates the window from its template; one that is open already is shown and brought to the front.
    void Open();
    /// Runs `OnClose` each time it is called.
    virtual void Close();
    virtual void Show();
    virtual void Hide();
    void Active() { OnActive(); }
    void Deactive() { OnDeactive(); }

    void FadeShow();
    virtual void FadeClose(bool needClose, Callback<> fadeOverFunc = {});
    void SetAsLastSibling();
    void GotoPrevWindow();
    /// Plays a state of the window's animator, or its first.
    void PlayCustomAnim(std::string_view animName = {});
    void OnClickedTimeOutQuit();

protected:
    /// Once for each object made from the template. `Exist()` is true; the window is not yet the active one.
    virtual void OnOpen() {}
    virtual void OnClose() {}
    /// From `Show`, and so from `OpenWnd` on a window that is open already; never from `Open`.
    virtual void OnShow() {}
    virtual void OnHide() {}
    /// It became the topmost visible window. An override calls this one too.
    virtual void OnActive();
    virtual void OnDeactive() {}
    /// Just before a visible window is hidden.
    virtual void BeforeDeactive() {}
    /// At the end of every `Open` and `Show`: the place to report a visit.
    virtual void EventSubmit() {}

    /// From `OnClose`: keeps the window open.
    void CancelClose() { m_canBeClosed = false; }
    /// The item is closed with the window.
    void AddItem(Ref<UIItem> item);
    void ClearItemList();

private:
    /// Where the class remembers its open window.
    virtual Ref<IWindow>& OpenInstance() const = 0;

    void Create();
    void ApplyCullingMask();
    void RestoreCullingMask();
    std::string FirstShowKey() const;

    std::vector<Ref<UIItem>> m_items;
    std::optional<int> m_savedCullingMask;
    bool m_closed = false;
    bool m_canBeClosed = true;
};

}  // namespace ZorvikFramework
