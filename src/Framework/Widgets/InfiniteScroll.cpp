/*
 * Scrolls a long list with a small pool of views that are moved and refilled as the content
 * passes. Measure asks the owner for each item's size, LayOut turns the sizes into positions and
 * the content's length, and UpdateVisible places the pool around the current offset, so they have
 * to run in that order. OnPhysicsStep refills the views when the top item changes. OnScrolled arms
 * a pull past either end and OnDrop reports it. MoveToSide and MoveToTarget start timed glides
 * that end with the content still running on.
 */
#include "Framework/Widgets/InfiniteScroll.h"

#include <numeric>

namespace ZorvikFramework {

namespace {

constexpr double kSecondsBetweenMoves = 0.5;
constexpr float kGlideSeconds = 0.25f;
// The content's speed along a move, in units a second: a move to a target builds it up from the first to the second
// while it lasts, twice as long as its glide, and a move to a side leaves the first.
constexpr float kRunOnSpeed = 50;
constexpr float kTopSpeed = 100;

/// Along the axis, so that the content carries on toward that end.
float RunOnVelocity(InfiniteScroll::Direction towards, float speed) {
    using enum InfiniteScroll::Direction;
    return towards == Bottom || towards == Left ? speed : -speed;
}

}  // namespace

void InfiniteScroll::End::Describe(Engine::Fields<End>& fields) {
    fields.Add("Padding", &End::Padding)
        .Add("IsPull", &End::IsPull)
        .Add("Label", &End::Label)
        .Add("PullLabel", &End::PullLabel)
        .Add("ReleaseLabel", &End::ReleaseLabel);
}

REGISTER_COMPONENT(InfiniteScroll);

void InfiniteScroll::Describe(Engine::Fields<InfiniteScroll>& fields) {
    fields.Add("ViewTemplate", &InfiniteScroll::ViewTemplate)
        .Add("Start", &InfiniteScroll::Start)
        .Add("Finish", &InfiniteScroll::Finish)
        .Add("ItemSpacing", &InfiniteScroll::ItemSpacing)
        .Add("extendCount", &InfiniteScroll::extendCount)
        .Add("LabelOffset", &InfiniteScroll::LabelOffset)
        .Add("PullValue", &InfiniteScroll::PullValue);
}

void InfiniteScroll::OnCreate() {
    ViewTemplate->SetActive(false);
    // Scrolling only updates the pull labels and tells the owner; the views are refilled in
    // OnPhysicsStep.
    Scroll().OnValueChanged.Add(this, [this] { OnScrolled(); });
    ShowPull(Start, 0);
    ShowPull(Finish, 0);
}

// The distance scrolled into the list, growing from the start on both axes. Content moves up in a
// vertical list but left in a horizontal one, hence the minus sign.
float InfiniteScroll::Offset() const {
    const Vec2 position = Scroll().Content->AnchoredPosition();
    return Axis() == 1 ? position.y : -position.x;
}

void InfiniteScroll::SetOffset(float offset) {
    Axis() == 1 ? Scroll().Content->SetAnchoredY(offset) : Scroll().Content->SetAnchoredX(-offset);
}

void InfiniteScroll::InitData(int count) {
    Measure(count);
    SetOffset(0);
    UpdateVisible();
}

void InfiniteScroll::ApplyDataTo(int count, int newCount, Direction direction) {
    Measure(count);
    const bool grewAtStart = direction == Direction::Top || direction == Direction::Left;
    // `newCount` is the number of items added in front, so the former first item now has that
    // index. With three new items of 100 and a spacing of 10, the offset grows by 330 and the same
    // items stay in view. When all items are new there is no former one to keep in place.
    if (grewAtStart && newCount < count)
        SetOffset(Offset() + m_positions.at(newCount) - Start.Padding);
    UpdateVisible();
}

void InfiniteScroll::MoveDataTo(int index, int size) {
    // Holds only until the next Measure, which asks the owner for every size again.
    m_sizes.at(index) = size;
    LayOut();
    UpdateVisible();
}

void InfiniteScroll::Recycle(int index) {
    if (index < 0 || index >= Count())
        return;
    // The index serves only as a range check. All remaining sizes are asked for anew, so the
    // owner's data should already lack the item.
    Measure(Count() - 1);
    UpdateVisible();
}

void InfiniteScroll::RecycleAll() {
    for (const Ref<Object>& view : m_views)
        view->SetActive(false);
}

void InfiniteScroll::RefreshViews() {
    // Emptying the pool makes UpdateVisible build a new one, with the number of views worked out
    // afresh.
    for (const Ref<Object>& view : std::exchange(m_views, {}))
        view->Destroy();
    UpdateVisible();
}

void InfiniteScroll::Measure(int count) {
    m_sizes.clear();
    for (int index = 0; index < count; ++index)
        m_sizes.push_back(Axis() == 1 ? OnHeight(index) : OnWidth(index));
    LayOut();
}

void InfiniteScroll::LayOut() {
    m_positions.clear();
    int next = Start.Padding;
    for (const int size : m_sizes) {
        m_positions.push_back(next);
        next += size + ItemSpacing;
    }
    Vec2 contentSize = Scroll().Content->Size();
    // The spacing after the last item is taken off again. Sizes 100 and 50 with a spacing of 10
    // and paddings of 5 give positions 5 and 115 and a length of 170.
    contentSize[Axis()] = next - (m_sizes.empty() ? 0 : ItemSpacing) + Finish.Padding;
    Scroll().Content->SetSize(contentSize);
}

void InfiniteScroll::CreateViews() {
    // Needs at least one item, as it divides by Count(). The lower bound of 1 keeps the next
    // division valid when all sizes are 0.
    const int averageSize = std::max(std::reduce(m_sizes.begin(), m_sizes.end()) / Count(), 1);
    // A frame of 800 with items averaging 150 gives 5.33, so 5 views plus extendCount.
    const int count = Engine::ToInt(std::nearbyint(Frame().Size()[Axis()] / averageSize)) + extendCount;
    while (std::ssize(m_views) < count)
        m_views.push_back(Engine::Instantiate(*ViewTemplate, Scroll().Content->Self()));
}

// The first item that ends beyond the offset, or the last one if none does. With an item of 100 at
// position 5, offset 104 still gives that item and 105 the next. An empty list gives 0.
int InfiniteScroll::CurrentPosition() const {
    const float offset = Offset();
    int index = 0;
    while (index < Count() - 1 && m_positions[index] + m_sizes[index] <= offset)
        ++index;
    return index;
}

void InfiniteScroll::OnPhysicsStep() {
    if (Count() == 0 || m_views.empty())
        return;
    if (Offset() > ItemSpacing) {
        if (CurrentPosition() != m_topIndex)
            UpdateVisible();
    } else if (IsAwayFromStart(*m_views.front())) {
        // Back at the start, as after a fling, with the views still further on: the list starts anew, and the owner
        // may have resized its items meanwhile. The content stays where it is, so that a pull goes on.
        Measure(Count());
        // This puts the front view back on the first item, within the slack, so the branch does
        // not run again at the next step.
        UpdateVisible();
    }
}

bool InfiniteScroll::IsAwayFromStart(const Object& view) const {
    constexpr float kSlack = 10;  // pixels
    // The absolute value is needed because positions in a vertical list are negative.
    return std::abs(view.Require<Engine::RectTransform>().AnchoredPosition()[Axis()]) > Start.Padding + kSlack;
}

void InfiniteScroll::UpdateVisible() {
    if (m_views.empty() && Count() > 0)
        CreateViews();
    m_topIndex = CurrentPosition();
    // Starts one item early, so with item 7 on top the first view shows 6. Views that would fall
    // past the end are hidden.
    int index = std::max(m_topIndex - 1, 0);
    for (const Ref<Object>& view : m_views) {
        view->SetActive(index < Count());
        if (index < Count()) {
            Place(*view, index);
            OnFill(index, *view);
        }
        ++index;
    }
}

void InfiniteScroll::Place(Object& view, int index) const {
    view.SetName(std::to_string(index));
    auto& rect = view.Require<Engine::RectTransform>();
    Vec2 size = rect.Size();
    size[Axis()] = m_sizes[index];
    rect.SetSize(size);
    Axis() == 1 ? rect.SetAnchoredY(-m_positions[index]) : rect.SetAnchoredX(m_positions[index]);
}

void InfiniteScroll::OnScrolled() {
    // The furthest regular offset, or 0 when the content is shorter than the frame. Content of
    // 1000 in a frame of 800 gives 200, so an offset of 260 is 60 past the end.
    const float reach = std::max((Scroll().Content->Size() - Frame().Size())[Axis()], 0.0f);
    const bool isStartArmed = ShowPull(Start, -Offset());
    const bool isFinishArmed = ShowPull(Finish, Offset() - reach);
    if (isStartArmed)
        m_armedPull = Axis() == 1 ? Direction::Top : Direction::Left;
    else if (isFinishArmed)
        m_armedPull = Axis() == 1 ? Direction::Bottom : Direction::Right;
    else
        m_armedPull.reset();
    OnScroll(NormalizedPosition());
}

// Says whether letting go now would count as a pull.
bool InfiniteScroll::ShowPull(const End& end, float distance) const {
    // With a LabelOffset of 40 and a PullValue of 1.5, the label appears beyond 40 and the pull is
    // armed beyond 60. Going back below that disarms it, since each scroll works it out again.
    const bool isArmed = end.IsPull && distance > LabelOffset * PullValue;
    if (end.Label) {
        end.Label->Self().SetActive(end.IsPull && distance > LabelOffset);
        end.Label->SetText(isArmed ? end.ReleaseLabel : end.PullLabel);
    }
    return isArmed;
}

void InfiniteScroll::OnDrop(const Engine::PointerEvent&) {
    // Clearing the armed pull while reading it keeps one pull from being reported twice.
    if (const std::optional<Direction> pull = std::exchange(m_armedPull, std::nullopt))
        OnPull(*pull);
}

bool InfiniteScroll::MayMove() {
    // The first move always passes. Refused ones are not recorded, so rapid calls do not prolong
    // the wait.
    if (m_lastMoveAt && Engine::Time::RealNow() - *m_lastMoveAt < kSecondsBetweenMoves)
        return false;
    m_lastMoveAt = Engine::Time::RealNow();
    return true;
}

void InfiniteScroll::MoveToSide(Direction direction) {
    if (MayMove())
        StartRoutine(GlideToSide(direction));
}

void InfiniteScroll::MoveToTarget(float normalizedPosition) {
    if (MayMove())
        StartRoutine(GlideTo(normalizedPosition));
}

float InfiniteScroll::NormalizedPosition() const {
    return Scroll().NormalizedPosition()[Axis()];
}

void InfiniteScroll::SetNormalizedPosition(float position) {
    Axis() == 1 ? Scroll().SetVerticalNormalizedPosition(position) : Scroll().SetHorizontalNormalizedPosition(position);
}

Engine::Routine InfiniteScroll::GlideTo(float target) {
    const float from = NormalizedPosition();
    // A higher position is nearer the top, or the right end.
    const Direction towards = Axis() == 1 ? (target > from ? Direction::Top : Direction::Bottom)
                                          : (target > from ? Direction::Right : Direction::Left);
    float speed = kRunOnSpeed;
    // The first glide length covers the way; during the second, `t` stays at 1, which holds the
    // target while the velocity is still being set.
    for (float glides = 0; glides <= 2;) {
        co_await Engine::NextFrame();
        glides += Engine::Time::Delta() / kGlideSeconds;
        const float t = std::min(glides, 1.0f);
        // Closes a share `t` of the remaining gap. With frames of 0.05 s the speed goes from 50 to
        // 60, then 76, and it is 100 once `t` reaches 1.
        speed += t * (kTopSpeed - speed);
        SetNormalizedPosition(from + t * (target - from));
        Scroll().Velocity[Axis()] = RunOnVelocity(towards, speed);
    }
}

Engine::Routine InfiniteScroll::GlideToSide(Direction side) {
    const float from = NormalizedPosition();
    // Matches the normalised positions, where 0 is the bottom or left end and 1 the top or right.
    const float target = side == Direction::Bottom || side == Direction::Left ? 0 : 1;
    for (float glides = 0; glides <= 1;) {
        co_await Engine::NextFrame();
        glides += Engine::Time::Delta() / kGlideSeconds;
        SetNormalizedPosition(from + std::min(glides, 1.0f) * (target - from));
    }
    // Sets the end exactly, free of rounding from the interpolation.
    SetNormalizedPosition(target);
    Scroll().Velocity[Axis()] = RunOnVelocity(side, kRunOnSpeed);
}

}  // namespace ZorvikFramework
