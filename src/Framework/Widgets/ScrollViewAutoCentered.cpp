/*
 * Shows an endless row of cards by moving a small set of them from one end to the other as the
 * content scrolls. OnUpdate does the moving, and m_cards stays in left-to-right order for it.
 * After a drag, CenterNearest waits for the content to slow down and centres the closest card; a
 * tap or SelectItem glides to a given one. Both ways end in OnSelected, which enlarges the card
 * and reports its row.
 */
#include "Framework/Widgets/ScrollViewAutoCentered.h"

#include "Engine/Ui/UiTweens.h"
#include "Framework/Core/GameLog.h"

#include <algorithm>

namespace ZorvikFramework {

namespace {

constexpr int kMostCards = 13;
constexpr float kSelectedScale = 1.15f;
constexpr float kSettledSpeed = 100;
constexpr float kSettleSeconds = 0.5f;
constexpr float kGlideSeconds = 0.5f;

float XOf(const ActorItemCard& card) {
    return card.RectTransform().AnchoredPosition().x;
}

}  // namespace

REGISTER_COMPONENT(ScrollViewAutoCentered);

void ScrollViewAutoCentered::Describe(Engine::Fields<ScrollViewAutoCentered>& fields) {
    fields.Add("ItemSize", &ScrollViewAutoCentered::ItemSize)
        .Add("SpaceX", &ScrollViewAutoCentered::SpaceX)
        .Add("SpaceBottom", &ScrollViewAutoCentered::SpaceBottom);
}

// The rows are kept as raw pointers and read again whenever a card is moved, so they must outlive
// the list. An empty onCentered keeps the earlier callback.
void ScrollViewAutoCentered::CreateScrollItems(std::vector<ActorData*> rows, Callback<ActorData*> onCentered) {
    ClearItems();
    m_rows = std::move(rows);
    if (onCentered) {
        m_onCentered = std::move(onCentered);
        GameLog::Error("m_dataCount:{}", m_rows.size());
    }
    for (int row = 0; row < std::min<int>(m_rows.size(), kMostCards); ++row) {
        const Ref<ActorItemCard> card = UIItem::Create<ActorItemCard>(Scroll().Content->Self());
        card->ClickCallback = {this, [this](ActorItemCard& tapped) { ItemClickCallback(tapped); }};
        Bind(*card, row, Pitch() * row);
        m_cards.push_back(card);
    }
}

// The glide and the routine stop first, as both would go on to select a card that is closed here.
// m_steps and the content's position are reset together because one is counted from the other.
void ScrollViewAutoCentered::ClearItems() {
    m_glide.Kill();
    m_centering.Stop();
    for (const Ref<ActorItemCard>& card : std::exchange(m_cards, {}))
        card->Close();
    m_selected = nullptr;
    m_steps = 0;
    Scroll().Content->SetAnchoredPosition(Vec2(0));
}

// Searches the cards, not the rows, so in a list of more than 13 a row that no card holds at the
// moment is not found.
void ScrollViewAutoCentered::SelectItem(int itemId) {
    const auto card = std::ranges::find(m_cards, itemId, [](const auto& each) { return each->TableItem()->Key(); });
    if (card == m_cards.end())
        return GameLog::Error("itemId错误,itemId={}", itemId);
    ItemClickCallback(**card);
}

void ScrollViewAutoCentered::OnUpdate() {
    if (m_cards.empty())
        return;
    // With a pitch of 200, content at -450 gives ceil(-2.25) = -2, so two cards go from the left
    // end to the right. The loops catch up when one frame crosses several cards.
    const int steps = Engine::ToInt(std::ceil(Scroll().Content->AnchoredPosition().x / Pitch()));
    for (; m_steps > steps; --m_steps)
        MoveLeftmostToRight();
    for (; m_steps < steps; ++m_steps)
        MoveRightmostToLeft();
}

void ScrollViewAutoCentered::MoveLeftmostToRight() {
    Bind(*m_cards.front(), m_cards.back()->index + 1, XOf(*m_cards.back()) + Pitch());
    // The rotation restores the left-to-right order, on which the next move's front and back
    // depend.
    std::ranges::rotate(m_cards, m_cards.begin() + 1);
}

void ScrollViewAutoCentered::MoveRightmostToLeft() {
    Bind(*m_cards.back(), m_cards.front()->index - 1, XOf(*m_cards.front()) - Pitch());
    std::ranges::rotate(m_cards, m_cards.end() - 1);
}

void ScrollViewAutoCentered::Bind(ActorItemCard& card, int row, float x) {
    const int count = static_cast<int>(m_rows.size());
    // Wraps one step past either end: of 20 rows, -1 becomes 19 and 20 becomes 0.
    card.index = (row + count) % count;
    card.SetTableItem(m_rows[card.index]);
    card.SetSize(ItemSize);
    card.UnSelected();
    card.RectTransform().SetAnchoredPosition({x, SpaceBottom});
}

// A running glide is left to finish; otherwise the drag cancels a pending centring and shrinks the
// enlarged card.
void ScrollViewAutoCentered::OnBeginDrag(const Engine::PointerEvent&) {
    if (m_glide.IsRunning())
        return;
    m_centering.Stop();
    for (const Ref<ActorItemCard>& card : m_cards)
        card->SetSize(ItemSize);
}

void ScrollViewAutoCentered::OnEndDrag(const Engine::PointerEvent&) {
    if (m_glide.IsRunning() || m_cards.empty())
        return;
    m_centering.Stop();
    m_centering = StartRoutine(CenterNearest());
}

// Needs at least one card for the minimum: OnEndDrag checks that, and ClearItems stops the routine
// before it empties the list.
Engine::Routine ScrollViewAutoCentered::CenterNearest() {
    co_await Engine::Until([this] { return std::abs(Scroll().Velocity.x) <= kSettledSpeed; });
    co_await Engine::Seconds(kSettleSeconds);
    Scroll().StopMovement();

    Engine::RectTransform& content = *Scroll().Content;
    const Ref<ActorItemCard> nearest = std::ranges::min(
        m_cards, {}, [&](const auto& card) { return std::abs(CenteringX(*card) - content.AnchoredPosition().x); });
    content.SetAnchoredX(CenteringX(*nearest));
    OnSelected(*nearest);
}

// The content position that puts the card in the middle: in a viewport 1000 wide, a card at 600
// needs 500 - 600 = -100.
float ScrollViewAutoCentered::CenteringX(const ActorItemCard& card) const {
    return Scroll().Viewport().Width() / 2 - XOf(card);
}

void ScrollViewAutoCentered::ItemClickCallback(ActorItemCard& card) {
    // The routine, an older glide and inertia would all move the content against the new glide.
    m_centering.Stop();
    m_glide.Kill();
    Scroll().StopMovement();
    m_glide = Engine::UiTweens::MoveX(Scroll().Content, CenteringX(card), kGlideSeconds);
    m_glide.OnComplete(this, [this, chosen = Ref<ActorItemCard>(card)] { OnSelected(*chosen); });
}

void ScrollViewAutoCentered::OnSelected(ActorItemCard& card) {
    // The old card is reset before the new one is enlarged, so choosing the same card twice leaves
    // it enlarged.
    if (m_selected) {
        m_selected->SetSize(ItemSize);
        m_selected->UnSelected();
    }
    m_selected = card;
    card.SetSize(ItemSize * kSelectedScale);
    card.Selected();
    m_onCentered(card.TableItem());
}

}  // namespace ZorvikFramework
