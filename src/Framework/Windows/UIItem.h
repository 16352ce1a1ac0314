#pragma once

#include "Framework/Windows/UIView.h"

#include <any>
#include <string_view>

namespace Engine {
class RectTransform;
}

namespace ZorvikFramework {

/// A reusable piece of screen that is not a window, such as the resource bar or a row of a list.
///
///     Ref<UIFps> fps = UIItem::Create<UIFps>(parent);
class UIItem : public UIView {
public:
    /// From the template `T::PrefabName()`, under `parent` or else the main canvas.
    template <std::derived_from<UIItem> T>
    static Ref<T> Create(Ref<Object> parent, std::string_view name = {}) {
        const std::shared_ptr<T> item = Make<T>();
        item->UIItem::CreateItem(std::move(parent), name);
        return *item;
    }

    /// Around an object, which moves under `parent` unless it lies below it. Around none, an item without an object:
    /// it is initialised all the same, showing it only warns, the rest does nothing but the hooks of closing, and it is
    /// kept until it is closed.
    template <std::derived_from<UIItem> T>
    static Ref<T> Wrap(Ref<Object> object, Ref<Object> parent = nullptr, std::string_view name = {}) {
        const std::shared_ptr<T> item = Make<T>();
        item->UIItem::SetObject(std::move(object), std::move(parent), name);
        return *item;
    }

    /// The package path of the template: the class's name.
    virtual std::string_view PrefabName() const { return m_className; }
    /// Whether the item waits for an answer from afar; none of the game's does.
    virtual bool IsWaitingRequestReturn() const { return false; }

    /// Loaded on first use and kept; throws when the package lacks it.
    Object& PrefabInstance() const;
    /// Frees the template of this item, or of every item, until it is needed again.
    void DestroyPrefabInstance() const;
    static void DestroyAllPrefabInstance();

    Object& Self() const { return *ControlRoot(); }
    void SetName(std::string name);
    Engine::RectTransform& RectTransform() const;

    const std::any& Data() const { return m_data; }
    /// Runs `OnUpdate`.
    void SetData(std::any data);
    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);

    virtual void Show();
    virtual void Hide();
    virtual void Close();
    /// Without the hooks and the change of alpha that `Show` and `Hide` bring.
    void SetActive(bool active);
    bool NeedShow() const { return ControlRoot() && !ControlRoot()->IsActive(); }
    /// Stops taking taps at once, and fades out.
    void Fade(Callback<> done = {});

    /// Takes the red out of every image and text below `target`, or gives it back with the images' own drawing.
    static void SetGray(Ref<Object> target, bool gray);

protected:
    /// Once, when the item is made, also around no object. If it throws, the next `SetData` tries again.
    virtual void Initialize() {}
    /// The data was set.
    virtual void OnUpdate() {}
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void OnClose() {}
    /// Its size is also what it asks of a layout group.
    virtual bool IsLayoutElement() const;

private:
    template <class T>
    static std::shared_ptr<T> Make() {
        std::shared_ptr<T> item = std::make_shared<T>();
        item->UIItem::m_className = Engine::TypeName<T>();
        return item;
    }

    void CreateItem(Ref<Object> parent, std::string_view name);
    void SetObject(Ref<Object> object, Ref<Object> parent, std::string_view name);
    void InitializeOnce();

    std::string_view m_className;
    std::any m_data;
    Vec2 m_size;
    bool m_initialized = false;
};

}  // namespace ZorvikFramework
