#pragma once

#include <memory>
#include <vector>

#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/scroll/scroll_view.h"

namespace Engine {

/// One cell of a recycling view. A subclass keeps the components that it finds on the cell.
class CellHolder {
public:
    static constexpr int kNoItem = -1;

    virtual ~CellHolder() = default;
    /// Once, when `root` has been made.
    virtual void CollectViews() {}

    Ref<SceneObject> root;
    int itemIndex = kNoItem;
};

/// Shows any number of items in a scroll view, from the top down, with cells only for those in sight. It anchors and
/// sizes the view's content itself. Derive from `RecyclingGrid` or `RecyclingList`; an override of a hook calls the
/// base.
class RecyclingView : public Component {
public:
    /// Optional: the one on the same object otherwise.
    Ref<ScrollView> scrollView;
    Template cellTemplate;
    /// A list uses only the height: its cells are as wide as it is.
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Edges padding;
    /// Cells are kept this far outside the viewport.
    float margin = 100;

    int ItemCount() const { return itemCount; }
    /// Binds every cell again. The scroll position and velocity stay, as far as the new length allows.
    void ResetItems(int count);
    void Refresh() { ResetItems(itemCount); }
    /// Null when the item has no cell at present.
    CellHolder* VisibleCell(int index) const;

    /// Brings the point `itemPivot` of the item to the point `viewportOffset` of the viewport, both fractions from the
    /// top, as far as the ends allow.
    void ScrollTo(int index, float viewportOffset = 0, float itemPivot = 0);
    /// The same over time; a drag ends it.
    void SmoothScrollTo(int index, float seconds, float viewportOffset = 0, float itemPivot = 0);
    void StopMovement();

protected:
    /// The cells across, and how wide each is.
    struct Columns {
        int count = 1;
        float width = 0;
    };

    /// An empty holder; the view gives it its root.
    virtual std::unique_ptr<CellHolder> CreateHolder() { return std::make_unique<CellHolder>(); }
    /// Once for each cell, after its views are collected and before it is first bound.
    virtual void OnCellCreated(CellHolder& /*cell*/) {}
    /// Draws the item at `cell.itemIndex` into the cell.
    virtual void BindCell(CellHolder& cell) = 0;

    void OnLateFrame() override;

private:
    friend class RecyclingGrid;
    friend class RecyclingList;

    virtual Columns ColumnsIn(float width) const = 0;

    ScrollView& View();
    Columns CurrentColumns();
    float RowPitch() const { return cellSize.y + spacing.y; }
    float ContentHeight();
    /// From the content's top to the viewport's.
    float Offset();
    float MaxOffset();
    void SetOffset(float offset);
    float OffsetOf(int index, float viewportOffset, float itemPivot);
    void SizeContent();
    void KeepOffsetInRange();
    void ShowItems();
    void ShowItem(int index, Columns across, bool bindAgain);
    CellHolder& FreeCell();

    int itemCount = 0;
    std::vector<std::unique_ptr<CellHolder>> cells;
    Tween smoothScroll;
    bool listening = false;
    /// The cells show data that has changed since.
    bool stale = false;
};

/// Cells in rows, centred between the paddings.
class RecyclingGrid : public RecyclingView {
public:
    /// 0 takes as many as fit the width.
    int columns = 0;

private:
    Columns ColumnsIn(float width) const final;
};

/// One cell a row.
class RecyclingList : public RecyclingView {
public:
    // The data has already changed. The other items keep their cells, and those in sight stay where they are when the
    // change lies above them. Each throws on a range outside the list.
    void InsertItems(int index, int count);
    void RemoveItems(int index, int count);

private:
    Columns ColumnsIn(float width) const final { return {1, width}; }
    void Splice(int index, int removed, int inserted);
};

}  // namespace Engine
