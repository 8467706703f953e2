/*
 * Makes the QTreeWidget that stands for a list control and turns its Qt events into the list-view
 * notifications its owner expects. CreateListWidget puts together a header view for owner-drawn
 * and bitmap columns, a delegate that runs NM_CUSTOMDRAW, a viewport filter that starts each paint
 * cycle and reports clicks, and a focus filter. It also connects selection and header signals to
 * LVN_ITEMCHANGED and LVN_COLUMNCLICK. A row's LPARAM lives in column 0's Qt::UserRole. Grid lines
 * depend on the "weavoExtendedStyle" property: the delegate adds one pixel to each row and
 * paintEvent draws the line there.
 */
#include "platform/ui/ListCtrlWidgets.h"

#include "platform/ui/DC.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/QtGeometry.h"
#include "platform/ui/SystemSettings.h"

#include <QEvent>
#include <QHeaderView>
#include <QItemSelection>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QPainter>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <utility>
#include <vector>

namespace
{
bool HasGridLines(const QWidget* list)
{
    // A missing property converts to 0, which means no grid lines.
    return (list->property("weavoExtendedStyle").toUInt() & LVS_EX_GRIDLINES) != 0;
}

LPARAM RowData(const QTreeWidget* list, int row)
{
    // A row out of range, such as -1 for empty space, has no item and gives 0.
    const QTreeWidgetItem* item = list->topLevelItem(row);
    return item != nullptr ? static_cast<LPARAM>(item->data(0, Qt::UserRole).toULongLong()) : 0;
}

// Draws the header's items, handing owner-drawn ones to the header's handle (WM_DRAWITEM through
// the list) and adding the bitmap of HDF_BITMAP items.
class ListHeaderView : public QHeaderView
{
public:
    explicit ListHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    void paintSection(QPainter* painter, const QRect& rect, int section) const override
    {
        QTreeWidget* list = ListOfHeader(this);
        const QTreeWidgetItem* heading = list != nullptr ? list->headerItem() : nullptr;
        const int format =
            heading != nullptr ? heading->data(section, kHeaderFormatRole).toInt() : 0;
        // An owner-drawn section is painted only by the owner; Qt's own painting of it is skipped.
        if ((format & HDF_OWNERDRAW) != 0)
        {
            CDC dc;
            dc.Attach(painter);
            // The header's viewport offset shifts both the DC and the rectangle, so the owner
            // draws in header coordinates.
            dc.SetDeviceOffset(FromQPoint(viewport()->mapTo(this, QPoint(0, 0))));
            // The "weavoId" property serves both as the control id in DRAWITEMSTRUCT and as
            // WM_DRAWITEM's wParam.
            const int id = property("weavoId").toInt();
            DRAWITEMSTRUCT draw{ODT_HEADER,
                                static_cast<UINT>(id),
                                static_cast<UINT>(section),
                                ODA_DRAWENTIRE,
                                0,
                                const_cast<ListHeaderView*>(this),
                                &dc,
                                FromQRect(rect.translated(viewport()->mapTo(this, QPoint(0, 0)))),
                                0};
            if (CWnd* owner = CWnd::FromHandle(list))
                owner->SendMessage(WM_DRAWITEM, static_cast<WPARAM>(id),
                                   reinterpret_cast<LPARAM>(&draw));
            // Detach releases the painter before returning, so the CDC does not keep it after this
            // paint.
            dc.Detach();
            return;
        }
        QHeaderView::paintSection(painter, rect, section);
        // The header item stores the CBitmap pointer as a quintptr in kHeaderBitmapRole.
        const auto* bitmap = reinterpret_cast<const CBitmap*>(
            heading != nullptr ? heading->data(section, kHeaderBitmapRole).value<quintptr>() : 0);
        if ((format & HDF_BITMAP) != 0 && bitmap != nullptr && bitmap->GetImage() != nullptr)
        {
            const QImage& image = *bitmap->GetImage();
            // The bitmap is drawn over Qt's painting, 6 pixels in from the right edge and centred
            // vertically. For a section whose right is 99 and a 16-pixel image, x is 77.
            painter->drawImage(QPoint(rect.right() - image.width() - 6,
                                      rect.top() + (rect.height() - image.height()) / 2),
                               image);
        }
    }
};

// The list: before the user's click or key selects a row, LVN_ITEMCHANGING goes to the owner,
// whose answer TRUE keeps the selection as it is (a refused click changes nothing).
class ListWidget : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // A refused left press is swallowed, and m_refusedPress swallows its release as well, so
        // neither selection nor click handling sees the pair.
        if (event->button() == Qt::LeftButton && Refused(indexAt(event->position().toPoint())))
        {
            m_refusedPress = true;
            return;
        }
        QTreeWidget::mousePressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!std::exchange(m_refusedPress, false))
            QTreeWidget::mouseReleaseEvent(event);
    }

    // LVS_EX_GRIDLINES: a line right of every column and under every row height, down the view.
    // The line under a row takes the pixel row that the grid adds to each row's height.
    void paintEvent(QPaintEvent* event) override
    {
        QTreeWidget::paintEvent(event);
        if (!HasGridLines(this) || topLevelItemCount() == 0)
            return;
        QPainter painter(viewport());
        painter.setPen(ToQColor(GetSysColor(COLOR_BTNFACE)));
        const QRect first = visualItemRect(topLevelItem(0));
        // At least 1, so a zero-height row cannot stall the loop below.
        const int rowHeight = std::max(first.height(), 1);
        // The right end of the last column in viewport coordinates, after horizontal scrolling.
        const int right = header()->length() - header()->offset() - 1;
        // Lines fall on the last pixel row of each row height, counted from the first row's top.
        // With top 0 and height 21 they sit at 20, 41, 62 and so on, which needs the uniform row
        // heights set in CreateListWidget.
        for (int y = first.top() + rowHeight - 1; y < viewport()->height(); y += rowHeight)
            painter.drawLine(0, y, right, y);
        for (int column = 0; column < header()->count(); ++column)
        {
            const int x =
                header()->sectionViewportPosition(column) + header()->sectionSize(column) - 1;
            painter.drawLine(x, 0, x, viewport()->height());
        }
    }

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override
    {
        // Only keyboard moves are checked here; mouse presses are checked in mousePressEvent.
        if (event != nullptr && event->type() == QEvent::KeyPress && Refused(index))
            return QItemSelectionModel::NoUpdate;
        return QTreeWidget::selectionCommand(index, event);
    }

private:
    bool Refused(const QModelIndex& index) const
    {
        // A row that is already selected is not asked about; any nonzero answer from the owner
        // refuses the change.
        return index.isValid() && !selectionModel()->isRowSelected(index.row(), QModelIndex()) &&
               NotifyListItemChanging(const_cast<ListWidget*>(this), index.row()) != 0;
    }

    bool m_refusedPress = false;
};

// Custom draw of the rows and cells (NM_CUSTOMDRAW), stage by stage.
class CustomDrawDelegate : public QStyledItemDelegate
{
public:
    explicit CustomDrawDelegate(QTreeWidget* list) : QStyledItemDelegate(list), m_list(list) {}

    // A paint of the list begins.
    void StartPaint() { m_started = false; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        CDC dc;
        dc.Attach(painter);
        dc.SetDeviceOffset(FromQPoint(ViewportOffset(m_list)));
        const QPoint offset = ViewportOffset(m_list);
        // The first cell painted after StartPaint sends CDDS_PREPAINT once for the whole viewport,
        // and m_paint keeps the answer for the rest of the paint.
        if (!m_started)
        {
            m_started = true;
            m_row = -1;
            m_paint = Notify(dc, CDDS_PREPAINT, 0, 0, m_list->viewport()->rect().translated(offset),
                             option, nullptr);
        }
        COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
        COLORREF background = GetSysColor(COLOR_WINDOW);
        if ((m_paint & CDRF_NOTIFYITEMDRAW) != 0)
        {
            const int row = index.row();
            // Cells of one row share a single CDDS_ITEMPREPAINT answer, asked again only when the
            // row index changes.
            if (row != m_row)
            {
                m_row = row;
                QRect bounds = m_list->visualRect(index.siblingAtColumn(0));
                // The row rectangle spans from the left edge to the header's full length, not just
                // column 0.
                bounds.setLeft(0);
                bounds.setRight(m_list->header()->length() - 1);
                NMLVCUSTOMDRAW draw{};
                m_rowAnswer =
                    Notify(dc, CDDS_ITEMPREPAINT, row, 0, bounds.translated(offset), option, &draw);
                m_rowText = draw.clrText;
                m_rowBackground = draw.clrTextBk;
            }
            if ((m_rowAnswer & CDRF_SKIPDEFAULT) != 0)
                return;
            text = m_rowText;
            background = m_rowBackground;
            // Only when the row answer asks for it does each cell get a CDDS_SUBITEM notification
            // of its own, whose colours replace the row's.
            if ((m_rowAnswer & CDRF_NOTIFYSUBITEMDRAW) != 0)
            {
                NMLVCUSTOMDRAW draw{};
                const LRESULT answer =
                    Notify(dc, CDDS_ITEMPREPAINT | CDDS_SUBITEM, row, index.column(),
                           option.rect.translated(offset), option, &draw);
                if ((answer & CDRF_SKIPDEFAULT) != 0)
                    return;
                text = draw.clrText;
                background = draw.clrTextBk;
            }
        }
        // The DC lets go of the painter before Qt's own painting of the cell.
        dc.Detach();
        QStyleOptionViewItem shown(option);
        // The last pixel row is the grid line's, so that it never covers the text's lowest row.
        if (HasGridLines(m_list))
            shown.rect.setBottom(shown.rect.bottom() - 1);
        // The background is filled only when the owner changed it from the window colour.
        if (background != GetSysColor(COLOR_WINDOW))
            painter->fillRect(shown.rect, ToQColor(background));
        shown.palette.setColor(QPalette::Text, ToQColor(text));
        QStyledItemDelegate::paint(painter, shown, index);
    }

    // A list with grid lines gives each row one pixel row more, for the line under it.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const QSize size = QStyledItemDelegate::sizeHint(option, index);
        return HasGridLines(m_list) ? size + QSize(0, 1) : size;
    }

private:
    LRESULT Notify(CDC& dc, DWORD stage, int row, int column, const QRect& rect,
                   const QStyleOptionViewItem& option, NMLVCUSTOMDRAW* out) const
    {
        // The colours start as the system defaults, so an owner that leaves them unchanged gets
        // default painting.
        NMLVCUSTOMDRAW draw{};
        draw.nmcd.dwDrawStage = stage;
        draw.nmcd.hdc = &dc;
        draw.nmcd.rc = FromQRect(rect);
        draw.nmcd.dwItemSpec = static_cast<DWORD_PTR>(row);
        draw.nmcd.uItemState = (option.state & QStyle::State_Selected) ? CDIS_SELECTED : 0;
        draw.nmcd.lItemlParam = RowData(m_list, row);
        draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
        draw.clrTextBk = GetSysColor(COLOR_WINDOW);
        draw.iSubItem = column;
        const LRESULT answer = CWnd::NotifyOwner(m_list, NM_CUSTOMDRAW, &draw.nmcd.hdr);
        // The caller gets back the structure with whatever colours the owner wrote into it.
        if (out != nullptr)
            *out = draw;
        return answer;
    }

    QTreeWidget* m_list;
    // Mutable because Qt's paint is const while the cycle state changes from cell to cell.
    mutable bool m_started = false;
    mutable LRESULT m_paint = 0;
    mutable int m_row = -1;
    mutable LRESULT m_rowAnswer = 0;
    mutable COLORREF m_rowText = 0;
    mutable COLORREF m_rowBackground = 0;
};

// Watches the list's viewport: a paint starts a custom-draw cycle; a press that Qt handles and
// its release make NM_CLICK (NM_RCLICK), a double click NM_DBLCLK, with the row hit.
class ViewportWatcher : public QObject
{
public:
    ViewportWatcher(QTreeWidget* list, CustomDrawDelegate* delegate)
        : QObject(list), m_list(list), m_delegate(delegate)
    {
        list->viewport()->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::Paint:
            // The paint event reaches this filter before the viewport paints, so each cycle starts
            // fresh.
            m_delegate->StartPaint();
            break;
        case QEvent::MouseButtonPress:
            m_pressed = static_cast<QMouseEvent*>(event)->button();
            break;
        case QEvent::MouseButtonRelease:
        {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // A release of the button that was pressed makes the click; a left press with a right
            // release notifies nothing. Buttons other than the right make NM_CLICK.
            if (mouse->button() == m_pressed)
                Notify(mouse->button() == Qt::RightButton ? NM_RCLICK : NM_CLICK, *mouse);
            m_pressed = Qt::NoButton;
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                Notify(NM_DBLCLK, *static_cast<QMouseEvent*>(event));
            break;
        default:
            break;
        }
        // Every event still goes on to the viewport.
        return false;
    }

private:
    void Notify(int code, const QMouseEvent& mouse)
    {
        const QPoint point = mouse.position().toPoint();
        const QModelIndex index = m_list->indexAt(point);
        NMITEMACTIVATE click{};
        // Empty space gives -1, and RowData then gives an lParam of 0.
        click.iItem = index.isValid() ? index.row() : -1;
        click.iSubItem = index.isValid() ? index.column() : -1;
        // ptAction is in the list's coordinates, not the viewport's.
        click.ptAction = FromQPoint(point + ViewportOffset(m_list));
        click.lParam = RowData(m_list, click.iItem);
        CWnd::NotifyOwner(m_list, code, &click.hdr);
    }

    QTreeWidget* m_list;
    CustomDrawDelegate* m_delegate;
    Qt::MouseButton m_pressed = Qt::NoButton;
};

// KeepNoCurrentRowOnFocus: before Qt's focus handling of a list without a current row or a
// selection, the current row is set to none, which marks it as set: Qt then makes none current.
class NoCurrentRowOnFocus : public QObject
{
public:
    explicit NoCurrentRowOnFocus(QAbstractItemView* list) : QObject(list), m_list(list)
    {
        list->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // Setting an invalid index explicitly keeps Qt's focus-in handling from making a row
        // current.
        if (event->type() == QEvent::FocusIn && !m_list->currentIndex().isValid() &&
            !m_list->selectionModel()->hasSelection())
            m_list->setCurrentIndex(QModelIndex());
        return false;
    }

private:
    QAbstractItemView* m_list;
};

void NotifyListItemChanged(QTreeWidget* list, QTreeWidgetItem* item, UINT oldState, UINT newState)
{
    NMLISTVIEW change{};
    change.iItem = list->indexOfTopLevelItem(item);
    change.uOldState = oldState;
    change.uNewState = newState;
    change.uChanged = LVIF_STATE;
    change.lParam = static_cast<LPARAM>(item->data(0, Qt::UserRole).toULongLong());
    CWnd::NotifyOwner(list, LVN_ITEMCHANGED, &change.hdr);
}

// One notification per row of the selection, whichever of its columns it names.
void NotifyRowsChanged(QTreeWidget* list, const QItemSelection& rows, UINT oldState, UINT newState)
{
    std::vector<QPersistentModelIndex> told;
    // Only column 0 indexes are kept, giving one notification per row. Persistent indexes follow
    // rows that the owner's handling may remove, and the invalid ones are skipped.
    for (const QModelIndex& index : rows.indexes())
        if (index.column() == 0)
            told.emplace_back(index);
    for (const QPersistentModelIndex& index : told)
        if (index.isValid())
            NotifyListItemChanged(list, list->topLevelItem(index.row()), oldState, newState);
}
} // namespace

void KeepNoCurrentRowOnFocus(QAbstractItemView* list)
{
    // The list owns the filter through its QObject parent.
    new NoCurrentRowOnFocus(list);
}

LRESULT NotifyListItemChanging(QTreeWidget* list, int row)
{
    NMLISTVIEW change{};
    change.iItem = row;
    // The proposed state is always selected and focused, whichever change prompted it.
    change.uNewState = LVIS_SELECTED | LVIS_FOCUSED;
    change.uChanged = LVIF_STATE;
    change.lParam = RowData(list, row);
    return CWnd::NotifyOwner(list, LVN_ITEMCHANGING, &change.hdr);
}

QTreeWidget* ListOfHeader(const QHeaderView* header)
{
    return header != nullptr ? qobject_cast<QTreeWidget*>(header->parentWidget()) : nullptr;
}

QTreeWidget* CreateListWidget(QWidget* parent)
{
    auto* list = new ListWidget(parent);
    list->setHeader(new ListHeaderView(list));
    list->header()->setSectionsClickable(true);
    list->header()->setStretchLastSection(false);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    // The list starts with no columns; the owner adds them.
    list->setColumnCount(0);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* delegate = new CustomDrawDelegate(list);
    list->setItemDelegate(delegate);
    new ViewportWatcher(list, delegate);
    // All helpers are parented to the list and so live exactly as long as it does.
    KeepNoCurrentRowOnFocus(list);
    // Every change of a row's selection is told, whatever made it: a row that was current and
    // not selected may be selected again without the current row moving.
    QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                     [list](const QItemSelection& selected, const QItemSelection& deselected)
                     {
                         // A change made while the list's signals are blocked is not reported to
                         // the owner.
                         if (list->signalsBlocked())
                             return;
                         // Deselected rows are reported before selected ones, so the owner sees
                         // the old row lose the selection first.
                         NotifyRowsChanged(list, deselected, LVIS_SELECTED | LVIS_FOCUSED, 0);
                         NotifyRowsChanged(list, selected, 0, LVIS_SELECTED | LVIS_FOCUSED);
                     });
    QObject::connect(list->header(), &QHeaderView::sectionClicked, list,
                     [list](int section)
                     {
                         NMLISTVIEW click{};
                         // A column click names no row: iItem is -1 and iSubItem is the section.
                         click.iItem = -1;
                         click.iSubItem = section;
                         CWnd::NotifyOwner(list, LVN_COLUMNCLICK, &click.hdr);
                     });
    return list;
}
