/*
 * Collects the children that take part, decides a size for them and sets them as one block into
 * the group's padded rectangle. Members, Room and Aligned supply the children and the space, and
 * Put writes the outcome to a child's RectTransform. Lines and grids differ in how they measure
 * the block and step through it. With y up, both start at the block's top left corner and go down
 * by subtracting.
 */
#include "Engine/Ui/LayoutGroup.h"

#include "Engine/Ui/LayoutElement.h"
#include "Engine/Ui/Text.h"

namespace Engine {
namespace {

bool IsText(const RectTransform& member) {
    return static_cast<bool>(member.Self().Get<Text>());
}

// A text without characters counts as absent, so it leaves no gap and adds no spacing.
bool TakesPart(const Object& child) {
    const Ref<LayoutElement> element = child.Get<LayoutElement>();
    const Ref<Text> text = child.Get<Text>();
    return child.IsActive() && !child.IsBeingDestroyed() && !(element && element->IsIgnored()) &&
           !(text && text->GetText().empty());
}

}  // namespace

REGISTER_COMPONENT(HorizontalLayout);
REGISTER_COMPONENT(VerticalLayout);
REGISTER_COMPONENT(GridLayout);

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("Padding", &LayoutGroup::Padding)
        .Add("Spacing", &LayoutGroup::Spacing)
        .Add("Align", &LayoutGroup::Align);
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (int i = 0; i < Self().ChildCount(); ++i) {
        const Object& child = Self().Child(i);
        if (const Ref<RectTransform> frame = child.Get<RectTransform>(); frame && TakesPart(child))
            members.push_back(frame.Get());
    }
    return members;
}

Vec2 LayoutGroup::Room() const {
    return Frame().Size() - Vec2(Padding.x + Padding.z, Padding.y + Padding.w);
}

// Padding.w is the bottom padding, which belongs here because Min is the bottom left corner. A
// block larger than the room gives a negative remainder and sticks out over the padding, on the
// sides that the alignment leaves.
Rect LayoutGroup::Aligned(Vec2 size) const {
    const Vec2 min = Frame().LocalRect().Min + Vec2(Padding.x, Padding.w) + (Room() - size) * AlignmentPoint(Align);
    return {min, min + size};
}

void LayoutGroup::Put(RectTransform& member, const Rect& place) const {
    // A changed size makes RectTransform call Layout::Invalidate, so writing back mere rounding
    // differences would keep asking for new runs.
    if (glm::distance(member.Size(), place.Size()) > kSameLength)
        member.SetSize(place.Size());
    const Vec2 pivot = glm::mix(place.Min, place.Max, member.Pivot());
    member.Self().SetLocalPosition(Vec3(pivot, member.Self().LocalPosition().z));
}

void LineLayout::Describe(Fields<LineLayout>& fields) {
    fields.Inherit<LayoutGroup>().Add("Share", &LineLayout::Share).Add("Stretch", &LineLayout::Stretch);
}

Vec2 LineLayout::SizeOf(const RectTransform& member) const {
    Vec2 size = member.Size();
    if (const Ref<Text> text = member.Self().Get<Text>())
        size[m_axis] = m_axis == 0 ? text->PreferredWidth() : text->PreferredHeight();
    // Chosen axis by axis: a member of 120 x 30 with a preferred size of (-1, 40) counts as 120 x
    // 40.
    if (const Ref<LayoutElement> element = member.Self().Get<LayoutElement>())
        size = glm::mix(size, element->PreferredSize(), glm::greaterThanEqual(element->PreferredSize(), Vec2(0)));
    return size;
}

Vec2 LineLayout::ContentSize() const {
    Vec2 total;
    for (const RectTransform* member : Members()) {
        const Vec2 size = SizeOf(*member);
        total[m_axis] += size[m_axis] + Spacing[m_axis];
        total[1 - m_axis] = std::max(total[1 - m_axis], size[1 - m_axis]);
    }
    // The loop adds a spacing after the last member too. Lengths 30 and 50 with spacing 10 give
    // 100, less 10 is 90; with no members the result would be negative, hence the floor at 0.
    total[m_axis] = std::max(total[m_axis] - Spacing[m_axis], 0.0f);
    return total;
}

std::vector<Vec2> LineLayout::FittedSizes(const std::vector<RectTransform*>& members) const {
    float textLength = 0;
    for (const RectTransform* member : members)
        textLength += IsText(*member) ? SizeOf(*member)[m_axis] : 0;
    const float excess = ContentSize()[m_axis] - Room()[m_axis];
    // Only texts shrink, by one common factor. If texts of 60 and 40 are 25 too long for the line,
    // the factor is 0.75 and they become 45 and 30.
    const float textShare = 1 - InverseLerp(0, textLength, excess);

    std::vector<Vec2> sizes;
    for (const RectTransform* member : members) {
        Vec2& size = sizes.emplace_back(SizeOf(*member));
        // Room 320 with spacing 10 and three members gives 330 / 3 - 10 = 100, and three of those
        // with two gaps fill 320 again.
        if (Share)
            size[m_axis] = (Room()[m_axis] + Spacing[m_axis]) / members.size() - Spacing[m_axis];
        else if (IsText(*member))
            size[m_axis] *= textShare;
        if (Stretch)
            size[1 - m_axis] = Room()[1 - m_axis];
    }
    return sizes;
}

void LineLayout::Arrange() {
    const std::vector<RectTransform*> members = Members();
    const std::vector<Vec2> sizes = FittedSizes(members);
    // Starting one spacing below zero cancels the spacing that follows the last member.
    Vec2 total = -Spacing;
    for (const Vec2& size : sizes)
        total += size + Spacing;

    const Rect line = Aligned(total);
    Vec2 topLeft(line.Min.x, line.Max.y);
    for (size_t i = 0; i < members.size(); ++i) {
        // Across the line a member is aligned by itself; along it the running corner decides. That
        // corner moves on both axes, but only the component on m_axis is read.
        Vec2 min = Aligned(sizes[i]).Min;
        min[m_axis] = (topLeft - Vec2(0, sizes[i].y))[m_axis];
        Put(*members[i], {min, min + sizes[i]});
        topLeft += (sizes[i] + Spacing) * Vec2(1, -1);
    }
}

void GridLayout::Describe(Fields<GridLayout>& fields) {
    fields.Inherit<LayoutGroup>()
        .Add("CellSize", &GridLayout::CellSize)
        .Add("Columns", &GridLayout::Columns)
        .Add("Rows", &GridLayout::Rows);
}

glm::ivec2 GridLayout::Shape() const {
    const int count = static_cast<int>(Members().size());
    // Rounds up: 7 children in 3 rows need 3 columns. Without children this gives 0 columns, which
    // Arrange never divides by since its loop does not run.
    if (Rows > 0)
        return {(count + Rows - 1) / Rows, Rows};
    // n cells need n - 1 gaps, so one spacing is added to the room: (320 + 10) / (100 + 10) = 3.
    // The small extra length keeps a rounding error from losing a column, and the minimum of 1
    // keeps the division below valid.
    const int fitting = std::max(ToInt((Room().x + Spacing.x + kSameLength) / (CellSize.x + Spacing.x)), 1);
    const int columns = Columns > 0 ? Columns : fitting;
    return {columns, (count + columns - 1) / columns};
}

Vec2 GridLayout::ContentSize() const {
    return glm::max(Vec2(Shape()) * (CellSize + Spacing) - Spacing, Vec2(0));
}

void GridLayout::Arrange() {
    const int columns = Shape().x;
    const Rect grid = Aligned(ContentSize());
    int index = 0;
    for (RectTransform* member : Members()) {
        // With 3 columns, index 4 gives (1, -1): second column, one row down.
        const Vec2 cell = Vec2(index % columns, -(index / columns));
        const Vec2 min = Vec2(grid.Min.x, grid.Max.y - CellSize.y) + cell * (CellSize + Spacing);
        Put(*member, {min, min + CellSize});
        ++index;
    }
}

}  // namespace Engine
