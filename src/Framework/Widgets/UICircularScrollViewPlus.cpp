/*
 * Keeps a list of cells as records of place, size and template, and lends pooled objects to those
 * in view. Init must come first, since it makes the pool and measures the templates; ShowList then
 * lays out the cells and fills the visible ones. From there on each scroll runs Refresh over all
 * cells, which takes back the objects of those that have left and binds and fills one for each
 * that has come in. Derived lists can shape the layout through CellsPerLine and GetExtraGroupSize.
 */
#include "Framework/Widgets/UICircularScrollViewPlus.h"

#include "Framework/Windows/EventTriggerListener.h"

namespace ZorvikFramework {

namespace {

constexpr float kSidewaysMargin = 2;
constexpr float kLeastScrollForArrows = 10;
constexpr float kNearAnEnd = 0.1f;  // of the normalised position

}  // namespace

REGISTER_COMPONENT(UICircularScrollViewPlus);

void UICircularScrollViewPlus::Describe(Engine::Fields<UICircularScrollViewPlus>& fields) {
    fields.Add("Templates", &UICircularScrollViewPlus::Templates)
        .Add("Direction", &UICircularScrollViewPlus::Direction)
        .Add("Spacing", &UICircularScrollViewPlus::Spacing)
        .Add("IsClearList", &UICircularScrollViewPlus::IsClearList)
        .Add("PointingFirstArrow", &UICircularScrollViewPlus::PointingFirstArrow)
        .Add("PointingEndArrow", &UICircularScrollViewPlus::PointingEndArrow)
        .Add("SelectFlag", &UICircularScrollViewPlus::SelectFlag)
        .Add("selectFlagOffset", &UICircularScrollViewPlus::selectFlagOffset);
}

void UICircularScrollViewPlus::Init(CellCallback fill, CellCallback onClick) {
    m_fill = std::move(fill);
    if (onClick)
        m_onClick = std::move(onClick);
    // The pool has an entry for each template once it is prepared, so it also tells that the setup
    // has been done.
    if (!m_idle.empty())
        return;
    FixAnchors(Content());
    PrepareTemplates();
    Scroll().OnValueChanged.Set(this, [this] { ScrollRectListener(); });
    UpdateArrows();
}

void UICircularScrollViewPlus::PrepareTemplates() {
    if (Templates.empty())
        Templates.emplace_back(Content().Self().Child(0));
    m_idle.resize(Templates.size());
    for (int index = 0; index < std::ssize(Templates); ++index) {
        Templates[index]->SetActive(false);
        // A copy is measured, with its anchors fixed, and then waits in the pool as the template's
        // first idle object.
        CellInfo sample{.templateIndex = index, .obj = GetPoolsObj(index)};
        m_templateSizes.push_back(sample.obj->Require<Engine::RectTransform>().Size());
        SetPoolsObj(sample);
    }
}

// Anything that hangs neither from the top left nor from the list's leading edge is hung from that edge.
void UICircularScrollViewPlus::FixAnchors(Engine::RectTransform& rect) const {
    const Vec2 topLeft(0, 1);
    if (rect.AnchorMin() == topLeft && rect.AnchorMax() == topLeft)
        return;
    if (Direction == e_Direction::Vertical)
        rect.SetAnchors(topLeft, {1, 1});
    else
        rect.SetAnchors({0, 0}, topLeft);
}

void UICircularScrollViewPlus::ShowList(int count, std::vector<int> templateIndexes) {
    templateIndexes.resize(count);
    // A list of the same length stays where it was scrolled to; any other starts from the
    // beginning.
    if (count != std::ssize(m_cells)) {
        Vec2 position = Content().AnchoredPosition();
        position[Axis()] = 0;
        Content().SetAnchoredPosition(position);
    }
    // Without IsClearList, the cells up to the new count stay as they were laid out, and LayOut
    // only adds the missing ones.
    for (const int kept = IsClearList ? 0 : count; std::ssize(m_cells) > kept; m_cells.pop_back())
        SetPoolsObj(m_cells.back());

    Vec2 size = Content().Size();
    size[Axis()] = std::max(LayOut(count, templateIndexes), Frame().Size()[Axis()]);
    Content().SetSize(size);

    for (int index = 0; index < count; ++index)
        Refresh(index, true);
    UpdateArrows();
}

// With Spacing 10, no extra room and one cell a line, cells of 100 and 60 start at 0 and 110, and
// the length is 180, the last spacing included.
float UICircularScrollViewPlus::LayOut(int count, const std::vector<int>& templateIndexes) {
    float lineStart = 0;
    for (int index = 0; index < count; ++index) {
        const Vec2 size = m_templateSizes.at(templateIndexes[index]);
        const int inLine = index % CellsPerLine();
        if (index >= std::ssize(m_cells)) {
            // The extra room is not summed up in lineStart, so GetExtraGroupSize has to give all
            // of it that lies before the cell.
            const Vec2 place = PlaceAt(lineStart + GetExtraGroupSize(index), (size[1 - Axis()] + Spacing) * inLine);
            m_cells.push_back({place, size, templateIndexes[index]});
        }
        // A line takes its length from its last cell, even when the list ends before the line is
        // full.
        if (inLine == CellsPerLine() - 1 || index == count - 1)
            lineStart += size[Axis()] + Spacing;
    }
    return lineStart + GetExtraGroupSize(count);
}

Vec2 UICircularScrollViewPlus::PlaceAt(float along, float across) const {
    // y grows upwards, so a cell 110 down a vertical list stands at y = -110.
    return Direction == e_Direction::Vertical ? Vec2(across, -along) : Vec2(along, -across);
}

bool UICircularScrollViewPlus::IsOutRange(Vec2 position, Vec2 size) const {
    // A cell at y = -110 that is 100 high is out of view once the content has moved up by more
    // than 210.
    const Vec2 inView = Content().AnchoredPosition() + position;
    if (Direction == e_Direction::Vertical)
        return inView.y > size.y || inView.y < -Frame().Height();
    return inView.x < -size.x - kSidewaysMargin || inView.x > Frame().Width() + kSidewaysMargin;
}

void UICircularScrollViewPlus::Refresh(int index, bool fillAgain) {
    CellInfo& cell = m_cells.at(index);
    if (IsOutRange(cell.pos, cell.size))
        return SetPoolsObj(cell);
    // Scrolling leaves a cell alone that already has its object, so m_fill runs only for cells
    // coming into view or when asked to fill again.
    if (cell.obj && !fillAgain)
        return;
    if (!cell.obj)
        cell.obj = GetPoolsObj(cell.templateIndex);
    cell.obj->SetName(std::to_string(index));
    cell.obj->Require<Engine::RectTransform>().SetAnchoredPosition(cell.pos);
    // The object may have served another cell before, so the click has to be bound to the present
    // index.
    EventTriggerListener::Get(cell.obj)->onPointerClick.Set(this, [this, index] {
        SetSelectFlag(index + 1);
        m_onClick(*m_cells.at(index).obj, index + 1);
    });
    m_fill(*cell.obj, index + 1);
}

Ref<Object> UICircularScrollViewPlus::GetPoolsObj(int templateIndex) {
    std::vector<Ref<Object>>& idle = m_idle.at(templateIndex);
    if (idle.empty()) {
        idle.push_back(Engine::Instantiate(*Templates[templateIndex], Content().Self()));
        FixAnchors(idle.back()->Require<Engine::RectTransform>());
    }
    const Ref<Object> object = idle.back();
    idle.pop_back();
    object->SetActive(true);
    return object;
}

void UICircularScrollViewPlus::SetPoolsObj(CellInfo& cell) {
    if (!cell.obj)
        return;
    // The marker would come back on whichever cell reuses the object.
    if (SelectFlag && SelectFlag->Self().IsInside(*cell.obj))
        SelectFlag->Self().SetActive(false);
    cell.obj->SetActive(false);
    // Emptying the cell in the same step keeps its object from entering the pool twice.
    m_idle[cell.templateIndex].push_back(std::exchange(cell.obj, nullptr));
}

void UICircularScrollViewPlus::UpdateList() {
    for (int number = 1; number <= std::ssize(m_cells); ++number)
        UpdateCell(number);
}

void UICircularScrollViewPlus::UpdateCell(int number) {
    // A cell out of view needs nothing now, as it is filled when it scrolls in.
    if (m_cells.at(number - 1).obj)
        Refresh(number - 1, true);
}

void UICircularScrollViewPlus::SetSelectFlag(int number) {
    // The number is not remembered: a marker hidden with its cell stays hidden until this is
    // called again.
    const Ref<Object> cell = m_cells.at(number - 1).obj;
    if (!SelectFlag || !cell)
        return;
    SelectFlag->Self().SetParent(cell, Engine::Keep::LocalPose);
    SelectFlag->SetAnchoredPosition(selectFlagOffset);
    SelectFlag->Self().SetActive(true);
}

void UICircularScrollViewPlus::ForceSetContentPos(Vec2 position) {
    Scroll().StopMovement();
    Content().SetAnchoredPosition(position);
    ScrollRectListener();
}

void UICircularScrollViewPlus::ScrollRectListener() {
    for (int index = 0; index < std::ssize(m_cells); ++index)
        Refresh(index, false);
    UpdateArrows();
}

void UICircularScrollViewPlus::UpdateArrows() {
    const bool scrolls = (Content().Size() - Frame().Size())[Axis()] >= kLeastScrollForArrows;
    const float position = Scroll().NormalizedPosition()[Axis()];
    // For a list long enough to scroll, at 0.95 only the end arrow shows, at 0.05 only the first,
    // and in between both.
    if (PointingFirstArrow)
        PointingFirstArrow->SetActive(scrolls && position < 1 - kNearAnEnd);
    if (PointingEndArrow)
        PointingEndArrow->SetActive(scrolls && position > kNearAnEnd);
}

}  // namespace ZorvikFramework
