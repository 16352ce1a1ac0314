/*
 * Builds items from templates or around existing objects, and runs their data, size, visibility
 * and closing. Both ways of making one end in `SetObject`, which places the object, ties the item
 * to it and then initialises it. Templates are shared through `itemPrefabs` by name. An item
 * without an object is held in `itemsWithoutObject` instead, and most methods check `ControlRoot`
 * to cope with it.
 */
#include "Framework/Windows/UIItem.h"

#include "Engine/Ui/Image.h"
#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/UiTweens.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Resources/Const.h"
#include "Framework/Windows/UIRoot.h"

namespace ZorvikFramework {

namespace {

std::map<std::string, Ref<Object>> itemPrefabs;
/// Items made around no object, which has to keep them as it keeps the others; each until it is closed.
std::vector<std::shared_ptr<UIItem>> itemsWithoutObject;

Object& MainCanvas() {
    return UIRoot::Instance().RootLayer(ECanvasLayer::Main);
}

}  // namespace

Object& UIItem::PrefabInstance() const {
    // Adds an empty entry for a new name. If the search fails the entry stays empty, so the next
    // call searches again.
    Ref<Object>& original = itemPrefabs[std::string(PrefabName())];
    if (!original)
        original = Engine::FindTemplate(PrefabName());
    if (!original)
        throw Engine::Failure("Can not load prefab: {}", PrefabName());
    return *original;
}

void UIItem::DestroyPrefabInstance() const {
    // Removes the entry along with the template, so the next `PrefabInstance` looks it up afresh.
    if (const auto entry = itemPrefabs.extract(std::string(PrefabName())); entry && entry.mapped())
        entry.mapped()->Destroy();
}

void UIItem::DestroyAllPrefabInstance() {
    for (const auto& [name, original] : std::exchange(itemPrefabs, {})) {
        if (original)
            original->Destroy();
    }
}

void UIItem::CreateItem(Ref<Object> parent, std::string_view name) {
    // The copy is made in its final place, so no parent is passed on and `SetObject` leaves it
    // there.
    SetObject(Engine::Instantiate(PrefabInstance(), parent ? parent : MainCanvas()), nullptr, name);
}

void UIItem::SetObject(Ref<Object> object, Ref<Object> parent, std::string_view name) {
    if (!object) {
        itemsWithoutObject.push_back(std::static_pointer_cast<UIItem>(shared_from_this()));
        GameLog::Warn("'In_self' is null, no SelfObject will be set for {}", PrefabName());
        return InitializeOnce();
    }
    // An object anywhere below `parent` keeps its place. One with no parent at all goes to the
    // main canvas if none was given.
    if (parent && !object->IsInside(*parent))
        object->SetParent(parent);
    else if (!object->Parent())
        object->SetParent(MainCanvas());
    if (!name.empty())
        object->SetName(std::string(name));
    // Must precede `InitializeOnce`, so that `Initialize` can already look up controls.
    Inhabit(*object);
    InitializeOnce();
}

void UIItem::InitializeOnce() {
    // The flag is set before `Initialize` runs, so a `SetData` from inside it does not start it a
    // second time.
    if (std::exchange(m_initialized, true))
        return;
    try {
        Initialize();
    } catch (const std::exception& exception) {
        m_initialized = false;
        Engine::Log::Fault("Failed to initialize UIItem {}: {}", PrefabName(), exception.what());
    }
}

Engine::RectTransform& UIItem::RectTransform() const {
    return Self().Require<Engine::RectTransform>();
}

void UIItem::SetData(std::any data) {
    m_data = std::move(data);
    // Does something only if the first attempt failed. The data is stored by then, so a retry can
    // read it, and `OnUpdate` follows whether or not the retry succeeds.
    InitializeOnce();
    OnUpdate();
}

void UIItem::SetName(std::string name) {
    if (ControlRoot())
        Self().SetName(std::move(name));
}

bool UIItem::IsLayoutElement() const {
    return ControlRoot() && Self().Get<Engine::LayoutElement>();
}

void UIItem::SetSize(Vec2 size) {
    // Compares with the size last set here, not with the object's own. An item without an object
    // remembers the size too.
    if (size == m_size)
        return;
    m_size = size;
    if (!ControlRoot())
        return;
    if (const Ref<Engine::RectTransform> rect = Self().Get<Engine::RectTransform>())
        rect->SetSizeDelta(size);
    // An override of `IsLayoutElement` may say yes without the component being there, hence
    // `GetOrAdd`.
    if (IsLayoutElement())
        Self().GetOrAdd<Engine::LayoutElement>().SetPreferredSize(size);
}

void UIItem::SetActive(bool active) {
    if (ControlRoot())
        Self().SetActive(active);
}

void UIItem::Show() {
    if (!ControlRoot())
        return GameLog::Warn("Try to show a instance of '{}' with no 'SelfObject'.", PrefabName());
    OnShow();
    SetActive(true);
    CanvasGroup().Alpha = 1;
    // Undoes `Fade`, which turns this off; without it a faded item would come back visible but
    // deaf to taps.
    CanvasGroup().BlocksRaycasts = true;
}

void UIItem::Hide() {
    if (!ControlRoot())
        return;
    OnHide();
    SetActive(false);
    CanvasGroup().Alpha = 0;
}

void UIItem::Close() {
    OnClose();
    if (ControlRoot()) {
        GameLog::Info("Destroy {}: {}.", PrefabName(), Self().Name());
        return Self().Destroy();
    }
    const auto kept = std::ranges::find_if(itemsWithoutObject, [this](const auto& item) { return item.get() == this; });
    if (kept == itemsWithoutObject.end())
        return;
    // To the end of the frame, as an item whose object is destroyed.
    Engine::Delay(Owner::App(), 0, [item = std::move(*kept)] {});
    // The slot is already empty, since the delayed call took over the item. Erasing the last owner
    // directly would destroy the item while its own `Close` is running.
    itemsWithoutObject.erase(kept);
}

void UIItem::Fade(Callback<> done) {
    if (!ControlRoot())
        return;
    CanvasGroup().BlocksRaycasts = false;
    // The item stays active at alpha 0 afterwards; hiding or closing it is up to `done`.
    Engine::UiTweens::Fade(CanvasGroup(), 0, Const::UI_Fade_Time).OnComplete(this, done);
}

void UIItem::SetGray(Ref<Object> target, bool gray) {
    if (!target)
        return;
    const auto tint = [gray](Engine::Graphic& graphic) {
        const Color color = graphic.GetColor();
        // Green and blue are kept, red becomes 0 or 1 and alpha 1: graying turns (0.8, 0.5, 0.2,
        // 1) into (0, 0.5, 0.2, 1).
        graphic.SetColor({gray ? 0.0f : 1.0f, color.g, color.b, 1});
    };
    for (const Ref<Engine::Image>& image : target->GetAllBelow<Engine::Image>(Engine::Search::All)) {
        if (!gray)
            image->Grey = false;  // back to the plain drawing, whoever greyed it
        tint(*image);
    }
    for (const Ref<Engine::Text>& text : target->GetAllBelow<Engine::Text>(Engine::Search::All))
        tint(*text);
}

}  // namespace ZorvikFramework
