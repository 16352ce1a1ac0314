#pragma once

#include "Engine/Ui/ScrollRect.h"
#include "Engine/Ui/Text.h"
#include "Framework/Framework.h"

#include <optional>
#include <vector>

namespace ZorvikFramework {

/// A list of items of any size that a few views take turns to show, on the scroll rect of its object. Pulling it past
/// an end and letting go asks for more. It runs the way its scroll rect does, vertically if that allows.
class InfiniteScroll : public Engine::UiComponent, public Engine::DropHandler {
public:
    enum class Direction { Top, Bottom, Left, Right };

    /// One end of the list.
    struct End {
        int Padding = 10;
        bool IsPull = true;  // it reports pulls
        Ref<Engine::Text> Label;
        std::string PullLabel = "Pull to refresh";
        std::string ReleaseLabel = "Release to load";

        static void Describe(Engine::Fields<End>& fields);
    };

    Ref<Object> ViewTemplate;
    End Start;   // the top or the left
    End Finish;  // the bottom or the right
    int ItemSpacing = 2;
    int extendCount = 4;     // views beyond those that fill the frame
    float LabelOffset = 85;  // a pull this long shows the label
    float PullValue = 1.5f;  // and one this many times longer counts

    /// An item's size: the first is asked in an upright list, the second in a sideways one.
    std::function<int(int index)> OnHeight, OnWidth;
    Signal<int, Object&> OnFill;
    Signal<Direction> OnPull;
    Signal<float> OnScroll;  // with the normalised position

    static void Describe(Engine::Fields<InfiniteScroll>& fields);

    void InitData(int count);
    /// The list has grown to `count` by `newCount` items at one end. What is in view stays where it is.
    void ApplyDataTo(int count, int newCount, Direction direction);
    /// Gives one item another size.
    void MoveDataTo(int index, int size);
    /// The owner has removed that item.
    void Recycle(int index);
    void RecycleAll();
    /// Fills the views again.
    void UpdateVisible();
    /// Makes the views anew.
    void RefreshViews();

    // A move glides there in a quarter of a second and leaves the content running on. It is ignored within half a
    // second of the one before.
    void MoveToSide(Direction direction);
    void MoveToTarget(float normalizedPosition);

    int Count() const { return static_cast<int>(m_sizes.size()); }
    const std::vector<Ref<Object>>& Views() const { return m_views; }
    int ViewCount() const { return static_cast<int>(m_views.size()); }
    /// The index of the first item in view: when the views were last filled (-1 before that), and now.
    int PreviousPosition() const { return m_topIndex; }
    int CurrentPosition() const;

    void OnDrop(const Engine::PointerEvent&) override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;

    Engine::ScrollRect& Scroll() const { return Self().Require<Engine::ScrollRect>(); }
    /// 0 for x, 1 for y.
    int Axis() const { return Scroll().Vertical ? 1 : 0; }
    /// How far the content has moved into the list.
    float Offset() const;
    void SetOffset(float offset);

    void Measure(int count);
    void LayOut();
    void CreateViews();
    void Place(Object& view, int index) const;
    bool IsAwayFromStart(const Object& view) const;
    void OnScrolled();
    bool ShowPull(const End& end, float distance) const;
    bool MayMove();
    float NormalizedPosition() const;
    void SetNormalizedPosition(float position);
    Engine::Routine GlideTo(float target);
    Engine::Routine GlideToSide(Direction side);

    std::vector<int> m_sizes;
    std::vector<int> m_positions;
    std::vector<Ref<Object>> m_views;
    int m_topIndex = -1;
    std::optional<Direction> m_armedPull;
    std::optional<double> m_lastMoveAt;
};

}  // namespace ZorvikFramework
