#include "Framework/Windows/UIItem.h"

#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/UiTweens.h"
#include "Framework/Core/GameLog.h"
#include "Framework/Resources/Const.h"
#include "Framework/Windows/UIRoot.h"

namespace ZorvikFramework {

namespace {

std::map<std::string, Ref<Object>> itemPrefabs;

Object& MainCanvas() {
    return UIRoot::Instance().RootLayer(ECanvasLayer::Main);
}

}  // namespace

Object& UIItem::PrefabInstance() const {
    Ref<Object>& original = itemPrefabs[std::string(PrefabName())];
    if (!original)
        original = Engine::FindTemplate(PrefabName());
    if (!original)
        throw Engine::Failure("Can not load prefab: {}", PrefabName());
    return *original;
}

void UIItem::DestroyPrefabInstance() const {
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
    SetObject(Engine::Instantiate(PrefabInstance(), parent ? parent : MainCanvas()), nullptr, name);
}

void UIItem::SetObject(Ref<Object> object, Ref<Object> parent, std::string_view name) {
    if (!object)
        return GameLog::Warn("'In_self' is null, no SelfObject will be set for {}", PrefabName());
    if (parent && !object->IsInside(*parent))
        object->SetParent(parent);
    else if (!object->Parent())
        object->SetParent(MainCanvas());
    if (!name.empty())
        object->SetName(std::string(name));
    Inhabit(*object);
    InitializeOnce();
}

void UIItem::InitializeOnce() {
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
    InitializeOnce();
    OnUpdate();
}

bool UIItem::IsLayoutElement() const {
    return static_cast<bool>(Self().Get<Engine::LayoutElement>());
}

void UIItem::SetSize(Vec2 size) {
    if (size == m_size)
        return;
    m_size = size;
    if (const Ref<Engine::RectTransform> rect = Self().Get<Engine::RectTransform>())
        rect->SetSizeDelta(size);
    if (IsLayoutElement())
        Self().GetOrAdd<Engine::LayoutElement>().SetPreferredSize(size);
}

void UIItem::Show() {
    OnShow();
    SetActive(true);
    CanvasGroup().Alpha = 1;
    CanvasGroup().BlocksRaycasts = true;
}

void UIItem::Hide() {
    OnHide();
    SetActive(false);
    CanvasGroup().Alpha = 0;
}

void UIItem::Close() {
    OnClose();
    GameLog::Info("Destroy {}: {}.", PrefabName(), Self().Name());
    Self().Destroy();
}

void UIItem::Fade(Callback<> done) {
    CanvasGroup().BlocksRaycasts = false;
    Engine::UiTweens::Fade(CanvasGroup(), 0, Const::UI_Fade_Time).OnComplete(this, done);
}

void UIItem::SetGray(Ref<Object> target, bool gray) {
    if (!target)
        return;
    for (const Ref<Engine::Graphic>& graphic : target->GetAllBelow<Engine::Graphic>(Engine::Search::All)) {
        const Color color = graphic->GetColor();
        graphic->SetColor({gray ? 0.0f : 1.0f, color.g, color.b, 1});
    }
}

}  // namespace ZorvikFramework
