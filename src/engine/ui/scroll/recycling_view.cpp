/*
 * Shows a long list or grid through a small pool of cells. ShowItems is the centre: it works out
 * the range of items near the viewport, frees the cells outside it, and places a cell for each
 * item inside, binding only new or stale ones. It runs every late frame, whenever the scroll view
 * reports movement, and after each reset, jump or splice. Positions are distances down from the
 * content's top, derived from the item count, so the count must be updated before the content is
 * sized or an offset is clamped.
 */
#include "engine/ui/scroll/recycling_view.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "engine/ui/layout/grid_layout.h"

namespace Engine {

void RecyclingView::ResetItems(int count) {
    itemCount = std::max(0, count);
    // Stays set while the view is inactive, so the next ShowItems that gets through binds every
    // cell again.
    stale = true;
    KeepOffsetInRange();
    ShowItems();
}

CellHolder* RecyclingView::VisibleCell(int index) const {
    // Also keeps kNoItem from matching a free cell.
    if (index < 0 || index >= itemCount) return nullptr;
    const auto found = std::ranges::find(cells, index, &CellHolder::itemIndex);
    return found == cells.end() ? nullptr : found->get();
}

void RecyclingView::ScrollTo(int index, float viewportOffset, float itemPivot) {
    StopMovement();
    SetOffset(OffsetOf(index, viewportOffset, itemPivot));
    ShowItems();
}

void RecyclingView::SmoothScrollTo(int index, float seconds, float viewportOffset, float itemPivot) {
    StopMovement();
    const auto step = [=, this, from = Offset()](float fraction) {
        if (View().IsDragging()) return smoothScroll.Kill();
        // The target is worked out anew at each step, so it stays right when the item count or the
        // viewport changes on the way.
        SetOffset(Lerp(from, OffsetOf(index, viewportOffset, itemPivot), fraction));
    };
    smoothScroll = TweenValue(*this, 0, 1, seconds, step).Ease(Ease::InOutSine).RealTime();
}

void RecyclingView::StopMovement() {
    smoothScroll.Kill();
    View().StopMovement();
}

void RecyclingView::OnLateFrame() {
    // The scroll view may move the content after this hook has run.
    if (!std::exchange(listening, true)) View().onValueChanged.Add(this, &RecyclingView::ShowItems);
    ShowItems();
}

ScrollView& RecyclingView::View() {
    if (!scrollView) scrollView = Owner().Get<ScrollView>();
    // Needs a scroll view, either assigned or on the same object.
    return *scrollView;
}

RecyclingView::Columns RecyclingView::CurrentColumns() {
    return ColumnsIn(View().Viewport().Size().x - padding.Sum().x);
}

float RecyclingView::ContentHeight() {
    const int across = CurrentColumns().count;
    // Rounds up: 10 items in 3 columns take 4 rows.
    const int rows = (itemCount + across - 1) / across;
    return padding.Sum().y + std::max(0.0F, RowPitch() * static_cast<float>(rows) - spacing.y);
}

float RecyclingView::Offset() {
    return View().content->AnchoredPosition().y;
}

float RecyclingView::MaxOffset() {
    return std::max(0.0F, ContentHeight() - View().Viewport().Size().y);
}

void RecyclingView::SetOffset(float offset) {
    SizeContent();
    View().content->SetAnchoredPosition({0, offset});
}

float RecyclingView::OffsetOf(int index, float viewportOffset, float itemPivot) {
    const int row = index / CurrentColumns().count;
    const float point = padding.top + RowPitch() * static_cast<float>(row) + cellSize.y * itemPivot;
    // With cells of 100, gaps of 10, no padding and one column, centring item 7 in a viewport of
    // 400 gives 770 + 50 - 200 = 620.
    return std::clamp(point - View().Viewport().Size().y * viewportOffset, 0.0F, MaxOffset());
}

void RecyclingView::SizeContent() {
    View().horizontal = false;
    Engine::RectTransform& content = *View().content;
    content.SetAnchors({0, 1}, {1, 1});
    // With anchors and pivot at the top, the anchored y is the distance scrolled, which Offset
    // relies on.
    content.SetPivot({0.5F, 1});
    content.SetSizeDelta({0, ContentHeight()});
}

void RecyclingView::KeepOffsetInRange() {
    // Only the far end is capped here; an offset below 0 passes unchanged.
    SetOffset(std::min(Offset(), MaxOffset()));
}

void RecyclingView::ShowItems() {
    // Cells are bound only once they can wake; the first late hook catches up.
    if (!IsActiveAndEnabled()) return;
    SizeContent();
    const Columns across = CurrentColumns();
    const auto firstInRowAt = [&](float y, int rowsFurther) {
        const int row = static_cast<int>(std::floor((y - padding.top) / std::max(RowPitch(), 1.0F))) + rowsFurther;
        return std::clamp(row * across.count, 0, itemCount);
    };
    // Adding the spacing skips a row of which only the gap below remains. With cells of 100, gaps
    // of 10 and an edge at 435, row 3 ends at 430, and 445 / 110 gives row 4.
    const int first = firstInRowAt(Offset() - margin + spacing.y, 0);
    const int end = firstInRowAt(Offset() + View().Viewport().Size().y + margin, 1);

    // Cells are freed before any are requested, so those that scrolled out serve the items coming
    // in.
    for (const auto& cell : cells) {
        if (cell->itemIndex < first || cell->itemIndex >= end) cell->itemIndex = CellHolder::kNoItem;
    }
    const bool bindAgain = std::exchange(stale, false);
    for (int index = first; index < std::min(end, itemCount); ++index) ShowItem(index, across, bindAgain);
    // Left until last, so a cell reused in this pass is not switched off and on again.
    for (const auto& cell : cells) {
        if (cell->itemIndex == CellHolder::kNoItem) cell->root->SetActive(false);
    }
}

void RecyclingView::ShowItem(int index, Columns across, bool bindAgain) {
    CellHolder* known = VisibleCell(index);
    CellHolder& cell = known ? *known : FreeCell();
    // Must precede the binding, which reads it, and marks the cell as taken for the next FreeCell.
    cell.itemIndex = index;

    const float pitch = across.width + spacing.x;
    const float rowWidth = pitch * static_cast<float>(across.count) - spacing.x;
    // Centres the row: 3 columns of 100 with gaps of 10 in a room of 330 start 5 in from the
    // padding.
    const float left = padding.left + (View().Viewport().Size().x - padding.Sum().x - rowWidth) / 2;
    const Vec2 place(index % across.count, index / across.count);
    LayoutGroup::Place(cell.root->RectTransform(), kHorizontal, left + pitch * place.x, across.width);
    LayoutGroup::Place(cell.root->RectTransform(), kVertical, padding.top + RowPitch() * place.y, cellSize.y);
    // A cell that already shows the item is only moved, which keeps scrolling cheap.
    if (known && !bindAgain) return;
    cell.root->SetActive(true);
    // One item that cannot be drawn does not keep the others from showing.
    Guarded([&] { BindCell(cell); });
}

CellHolder& RecyclingView::FreeCell() {
    const auto free = std::ranges::find(cells, CellHolder::kNoItem, &CellHolder::itemIndex);
    if (free != cells.end()) return **free;

    SceneObject& root = cellTemplate.Instantiate(View().content);
    // Holders are held by pointer, so references to them survive the growth of the vector.
    CellHolder& cell = *cells.emplace_back(CreateHolder());
    cell.root = root;
    cell.CollectViews();
    OnCellCreated(cell);
    return cell;
}

RecyclingView::Columns RecyclingGrid::ColumnsIn(float width) const {
    return {columns > 0 ? columns : CellsThatFit(width, cellSize.x, spacing.x), cellSize.x};
}

void RecyclingList::InsertItems(int index, int count) {
    Splice(index, 0, count);
}

void RecyclingList::RemoveItems(int index, int count) {
    Splice(index, count, 0);
}

void RecyclingList::Splice(int index, int removed, int inserted) {
    // Comparing with what remains avoids overflow in index + removed, and rejects an index past
    // the end even when nothing is removed. An index equal to the count is valid, for appending.
    if (index < 0 || removed < 0 || inserted < 0 || removed > itemCount - index) {
        throw std::out_of_range("The items lie outside the list");
    }
    itemCount += inserted - removed;
    for (const auto& cell : cells) {
        if (cell->itemIndex < index) continue;
        // Removing 2 items at 3 frees the cells of 3 and 4 and turns 7 into 5, without binding it
        // again.
        cell->itemIndex =
            cell->itemIndex < index + removed ? CellHolder::kNoItem : cell->itemIndex + inserted - removed;
    }
    const float changeTop = padding.top + RowPitch() * static_cast<float>(index);
    // Removing 2 rows of 110 above an offset of 1000 moves it to 780, so the items in sight hold
    // still. If the viewport's top lay among the removed rows, it stops where they began.
    if (changeTop < Offset())
        SetOffset(std::max(changeTop, Offset() + RowPitch() * static_cast<float>(inserted - removed)));
    KeepOffsetInRange();
    ShowItems();
}

}  // namespace Engine
