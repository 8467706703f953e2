/*
 * Turns a QTreeWidget into a tree control whose owner hears of it through CWnd::NotifyOwner, by
 * turning Qt signals and filtered events into notifications for clicks, selection, expansion,
 * keys, drags, label edits, check boxes and custom draw. CreateTreeWidget builds the widget and
 * wires all of it. The LabelDelegate paints items and runs label edits. The TreeWatcher event
 * filter reports keys and drags, and tells the delegate when a new viewport paint begins, which
 * resets the delegate's per-paint state. Column width follows the rows through a zero-delay timer
 * that a dynamic property on the tree coalesces, and TreeItemOf supplies the handle and lParam for
 * the notifications that name an item.
 */
#include "platform/ui/DC.h"
#include "platform/ui/ListCtrlWidgets.h"
#include "platform/ui/QtGeometry.h"
#include "platform/ui/QtText.h"
#include "platform/ui/SystemSettings.h"
#include "platform/ui/TreeItems.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndState.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDynamicPropertyChangeEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QTreeWidgetItemIterator>

#include <optional>

namespace
{
// Click notifications of tree controls.
void ConnectClicks(QTreeWidget* tree)
{
    // Each notification carries only an empty header, which NotifyOwner fills with the tree's id
    // and the code.
    QObject::connect(tree, &QTreeWidget::itemClicked, tree,
                     [tree]
                     {
                         NMHDR header{};
                         CWnd::NotifyOwner(tree, NM_CLICK, &header);
                     });
    QObject::connect(tree, &QTreeWidget::itemDoubleClicked, tree,
                     [tree]
                     {
                         NMHDR header{};
                         CWnd::NotifyOwner(tree, NM_DBLCLK, &header);
                     });
    // With a custom policy, a right click becomes customContextMenuRequested instead of a menu Qt
    // shows itself; the TreeWatcher filter stops menus asked for from the keyboard before they get
    // here.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(tree, &QTreeWidget::customContextMenuRequested, tree,
                     [tree]
                     {
                         NMHDR header{};
                         CWnd::NotifyOwner(tree, NM_RCLICK, &header);
                     });
}

// Tells the owner of a user's expansion before it stands (TVN_ITEMEXPANDING, which may undo
// it) and after (TVN_ITEMEXPANDED).
void NotifyExpansion(QTreeWidget* tree, QTreeWidgetItem* item, bool expanded)
{
    // Qt has already changed the item when this runs, so an owner's veto is honoured by flipping
    // the item back.
    NMTREEVIEW change{};
    change.action = expanded ? TVE_EXPAND : TVE_COLLAPSE;
    change.itemNew = TreeItemOf(item);
    if (CWnd::NotifyOwner(tree, TVN_ITEMEXPANDING, &change.hdr) != 0)
    {
        // Signals are blocked so the flip back emits no itemExpanded or itemCollapsed, which would
        // call this again and report the undo as a user's change.
        const QSignalBlocker silent(tree);
        item->setExpanded(!expanded);
        return;
    }
    // Reached only when the owner accepted the change, so a vetoed change sends no
    // TVN_ITEMEXPANDED.
    CWnd::NotifyOwner(tree, TVN_ITEMEXPANDED, &change.hdr);
}

// Counts ancestors: a top-level item is at depth 0, its child at 1, a grandchild at 2.
int Depth(QTreeWidgetItem* item)
{
    int depth = 0;
    for (QTreeWidgetItem* parent = item->parent(); parent != nullptr; parent = parent->parent())
        ++depth;
    return depth;
}

// The label edit: TVN_BEGINLABELEDIT before the editor opens, TVN_ENDLABELEDIT when it closes.
// Custom draw (NM_CUSTOMDRAW) of the items, and TVN_ITEMCHANGED when the user turns a check box.
class LabelDelegate : public QStyledItemDelegate
{
public:
    // A paint of the tree begins.
    void StartPaint() { m_started = false; }

    // Runs once per item. The first call after StartPaint sends CDDS_PREPAINT for the whole
    // viewport and keeps the owner's answer in m_paint for the rest of the pass; per-item
    // notifications follow only when that answer asks for them.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        CDC dc;
        dc.Attach(painter);
        // The DC and every rectangle handed to the owner are shifted by the viewport offset, so
        // the owner draws in the same coordinates as the rectangles it receives.
        const QPoint offset = ViewportOffset(m_tree);
        dc.SetDeviceOffset(FromQPoint(offset));
        if (!m_started)
        {
            m_started = true;
            m_paint = Notify(dc, CDDS_PREPAINT, nullptr,
                             m_tree->viewport()->rect().translated(offset), option, nullptr);
        }
        // Cleared before each item so a look from the previous item never carries over when the
        // owner asked for no item notifications.
        m_drawn.reset();
        if ((m_paint & CDRF_NOTIFYITEMDRAW) != 0)
        {
            NMTVCUSTOMDRAW draw{};
            const LRESULT answer = Notify(dc, CDDS_ITEMPREPAINT, m_tree->itemFromIndex(index),
                                          option.rect.translated(offset), option, &draw);
            // The owner drew the item itself, so nothing more is painted for it.
            if ((answer & CDRF_SKIPDEFAULT) != 0)
                return;
            ItemLook look;
            look.text = draw.clrText;
            look.background = draw.clrTextBk;
            // A new font is taken only when the owner asks for one and the DC holds a created
            // font; otherwise the item keeps its normal font.
            if ((answer & CDRF_NEWFONT) != 0 && dc.GetCurrentFont() != nullptr &&
                dc.GetCurrentFont()->IsCreated())
                look.font = dc.GetCurrentFont()->GetQFont();
            m_drawn = look;
        }
        dc.Detach();
        // The background is filled only when the owner chose a colour other than the window colour
        // and the row is not selected, so the selection highlight stays visible.
        if (m_drawn && m_drawn->background != GetSysColor(COLOR_WINDOW) &&
            !(option.state & QStyle::State_Selected))
            painter->fillRect(option.rect, ToQColor(m_drawn->background));
        // The base paint calls initStyleOption, which applies m_drawn's text colour and font.
        // m_drawn is cleared afterwards so that style options built outside paint, such as for
        // size hints, use the plain look.
        QStyledItemDelegate::paint(painter, option, index);
        m_drawn.reset();
    }

    // Detects a turned check box by reading the check state before and after the base handling. An
    // item with no check state, or an event that changes nothing, sends no TVN_ITEMCHANGED.
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override
    {
        const QVariant before = index.data(Qt::CheckStateRole);
        const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
        const QVariant after = index.data(Qt::CheckStateRole);
        if (before.isValid() && after != before)
        {
            NMTVITEMCHANGE change{};
            QTreeWidgetItem* item = m_tree->itemFromIndex(index);
            change.uChanged = TVIF_STATE;
            change.hItem = ToTreeItem(item);
            change.uStateOld = StateImage(before);
            change.uStateNew = StateImage(after);
            change.lParam = TreeItemOf(item).lParam;
            CWnd::NotifyOwner(m_tree, TVN_ITEMCHANGED, &change.hdr);
        }
        return handled;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        if (!m_drawn)
            return;
        if (m_drawn->font)
            option->font = *m_drawn->font;
        option->palette.setColor(QPalette::Text, ToQColor(m_drawn->text));
    }

public:
    // An editor closed with RevertModelCache, as when the edit is cancelled, sends
    // TVN_ENDLABELEDIT with no text; a committed edit reports through setModelData instead.
    explicit LabelDelegate(QTreeWidget* tree) : QStyledItemDelegate(tree), m_tree(tree)
    {
        connect(this, &QAbstractItemDelegate::closeEditor, this,
                [this](QWidget*, QAbstractItemDelegate::EndEditHint hint)
                {
                    if (hint == RevertModelCache)
                        EndEdit(nullptr);
                });
    }

    // The item is remembered for EndEdit. A nonzero answer to TVN_BEGINLABELEDIT refuses the edit:
    // returning no editor leaves the label as it was.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        m_item = m_tree->itemFromIndex(index);
        NMTVDISPINFO begin{};
        begin.item = TreeItemOf(m_item);
        if (CWnd::NotifyOwner(m_tree, TVN_BEGINLABELEDIT, &begin.hdr) != 0)
            return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // Held in a QPointer, so Editor returns null once Qt deletes the editor; this is how
        // LabelEditor tells whether an edit is open.
        m_editor = qobject_cast<QLineEdit*>(editor);
        return editor;
    }

    // The new text reaches the model only when the owner answers TVN_ENDLABELEDIT with nonzero; a
    // zero answer keeps the old label.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        const CString text = FromQString(static_cast<QLineEdit*>(editor)->text());
        if (EndEdit(&text) != 0)
            QStyledItemDelegate::setModelData(editor, model, index);
    }

    QLineEdit* Editor() const { return m_editor.data(); }

private:
    // Returns the owner's answer. The local copy keeps the text buffer alive while the owner reads
    // pszText during the synchronous notification; with no text, pszText stays null.
    LRESULT EndEdit(const CString* text) const
    {
        NMTVDISPINFO end{};
        end.item = TreeItemOf(m_item);
        CString copy = text != nullptr ? *text : CString();
        end.item.pszText = text != nullptr ? copy.GetBuffer(copy.GetLength()) : nullptr;
        return CWnd::NotifyOwner(m_tree, TVN_ENDLABELEDIT, &end.hdr);
    }

    // What custom draw made of the item being painted.
    struct ItemLook
    {
        COLORREF text = 0;
        COLORREF background = 0;
        std::optional<QFont> font;
    };

    // Maps a check state to a state image index: Qt::Checked gives 2, while unchecked and partly
    // checked give 1.
    static UINT StateImage(const QVariant& check)
    {
        return INDEXTOSTATEIMAGEMASK(check.toInt() == Qt::Checked ? 2 : 1);
    }

    // Fills an NMTVCUSTOMDRAW for one stage, with the system window colours as defaults, and sends
    // it. It then copies the structure back to out so the caller sees any colours the owner
    // changed. For the prepaint stage the item is null, so the level is 0.
    LRESULT Notify(CDC& dc, DWORD stage, QTreeWidgetItem* item, const QRect& rect,
                   const QStyleOptionViewItem& option, NMTVCUSTOMDRAW* out) const
    {
        NMTVCUSTOMDRAW draw{};
        draw.nmcd.dwDrawStage = stage;
        draw.nmcd.hdc = &dc;
        draw.nmcd.rc = FromQRect(rect);
        draw.nmcd.dwItemSpec = reinterpret_cast<DWORD_PTR>(ToTreeItem(item));
        draw.nmcd.uItemState = (option.state & QStyle::State_Selected) ? CDIS_SELECTED : 0;
        draw.nmcd.lItemlParam = TreeItemOf(item).lParam;
        draw.clrText = GetSysColor(COLOR_WINDOWTEXT);
        draw.clrTextBk = GetSysColor(COLOR_WINDOW);
        draw.iLevel = item != nullptr ? Depth(item) : 0;
        const LRESULT answer = CWnd::NotifyOwner(m_tree, NM_CUSTOMDRAW, &draw.nmcd.hdr);
        if (out != nullptr)
            *out = draw;
        return answer;
    }

    QTreeWidget* m_tree;
    // The item whose label is being edited, set when its editor is created.
    mutable QTreeWidgetItem* m_item = nullptr;
    mutable QPointer<QLineEdit> m_editor;
    // Mutable because paint and createEditor are const overrides; m_started and m_paint last for
    // one viewport paint, and m_drawn for one item.
    mutable bool m_started = false;
    mutable LRESULT m_paint = 0;
    mutable std::optional<ItemLook> m_drawn;
};

// Dynamic property that stays set on the tree while a column fit waits in the event queue.
constexpr const char* kColumnFitPending = "weavoColumnFitPending";

// Once the changes under way are done, the column becomes as wide as its widest shown row; the
// tree's stretched column keeps at least the tree's width.
void ScheduleColumnFit(QTreeWidget* tree)
{
    // Many model changes in one pass, such as inserting a whole branch, queue only one fit,
    // because later calls see the property and return.
    if (tree->property(kColumnFitPending).toBool())
        return;
    tree->setProperty(kColumnFitPending, true);
    QTimer::singleShot(0, tree,
                       [tree]
                       {
                           tree->setProperty(kColumnFitPending, false);
                           // Public in the base class.
                           const QAbstractItemView* view = tree;
                           // sizeHintForColumn gives the width of the widest row now shown, and
                           // that width becomes the smallest the column may shrink to.
                           tree->header()->setMinimumSectionSize(view->sizeHintForColumn(0));
                       });
}

// Key presses (TVN_KEYDOWN) and the start of a drag with the left button (TVN_BEGINDRAG; the
// tree's own handling of the drag is left out: the owner drags). A menu asked for from the
// keyboard is no right click: the tree leaves it to its parent windows (WM_CONTEXTMENU).
class TreeWatcher : public QObject
{
public:
    // Filters both the tree and its viewport: key and context-menu events are watched on the tree,
    // paint and mouse events on the viewport.
    explicit TreeWatcher(QTreeWidget* tree) : QObject(tree), m_tree(tree)
    {
        tree->installEventFilter(this);
        tree->viewport()->installEventFilter(this);
        m_viewport = tree->viewport();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched == m_viewport)
        {
            // Each viewport paint starts a new custom-draw pass, so the delegate sends
            // CDDS_PREPAINT again on its first item.
            if (auto* delegate = dynamic_cast<LabelDelegate*>(m_tree->itemDelegate()))
                delegate->StartPaint();
            return false;
        }
        // When the style property gains TVS_CHECKBOXES, every item without a check state gets an
        // unchecked box.
        if (event->type() == QEvent::DynamicPropertyChange && watched == m_tree &&
            static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == kStyleProperty &&
            (m_tree->property(kStyleProperty).toUInt() & TVS_CHECKBOXES) != 0)
        {
            ShowCheckBoxes(m_tree);
            return false;
        }
        if (event->type() == QEvent::ContextMenu && watched == m_tree &&
            static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard)
        {
            // Returning true keeps the tree from turning this event into
            // customContextMenuRequested and so into NM_RCLICK; ignoring it lets QApplication pass
            // the event on to the parent widgets.
            event->ignore();
            return true;
        }
        // Keys typed into an open label editor are not reported. The event is not consumed, so the
        // tree still handles the key as usual.
        if (event->type() == QEvent::KeyPress && watched == m_tree &&
            LabelEditor(m_tree) == nullptr)
        {
            NMTVKEYDOWN key{};
            key.wVKey = static_cast<WORD>(VirtualKeyOf(static_cast<QKeyEvent*>(event)->key()));
            CWnd::NotifyOwner(m_tree, TVN_KEYDOWN, &key.hdr);
            return false;
        }
        const bool mouseEvent = event->type() == QEvent::MouseButtonPress ||
                                event->type() == QEvent::MouseMove ||
                                event->type() == QEvent::MouseButtonRelease;
        if (!mouseEvent || watched != m_viewport)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        switch (event->type())
        {
        // Only a left press on an item can start a drag; any other press clears m_pressed.
        case QEvent::MouseButtonPress:
            m_pressed = mouse->button() == Qt::LeftButton
                            ? m_tree->itemAt(mouse->position().toPoint())
                            : nullptr;
            m_pressPoint = mouse->position().toPoint();
            m_dragging = false;
            return false;
        case QEvent::MouseMove:
            // Once a drag has begun, every move is swallowed until release, so the tree changes no
            // selection while the owner drags.
            if (m_dragging)
                return true;
            // A drag starts when the Manhattan distance from the press reaches the system drag
            // distance: with a distance of 10 and a press at (5,5), a move to (12,9) gives 7 + 4 =
            // 11 and begins the drag.
            if (m_pressed != nullptr && (mouse->buttons() & Qt::LeftButton) &&
                (mouse->position().toPoint() - m_pressPoint).manhattanLength() >=
                    QApplication::startDragDistance())
            {
                m_dragging = true;
                NMTREEVIEW drag{};
                drag.action = 0;
                drag.itemNew = TreeItemOf(m_pressed);
                // ptDrag is the press point, not the current one, shifted by the viewport offset
                // like the custom-draw rectangles.
                drag.ptDrag = FromQPoint(m_pressPoint + ViewportOffset(m_tree));
                CWnd::NotifyOwner(m_tree, TVN_BEGINDRAG, &drag.hdr);
                return true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            // The release is not swallowed, so the tree still finishes its own handling of the
            // click.
            m_pressed = nullptr;
            m_dragging = false;
            return false;
        default:
            return false;
        }
    }

private:
    QTreeWidget* m_tree;
    QObject* m_viewport = nullptr;
    QTreeWidgetItem* m_pressed = nullptr;
    QPoint m_pressPoint;
    bool m_dragging = false;
};
} // namespace

// Null when the tree's delegate is not a LabelDelegate or when no label edit is open.
QLineEdit* LabelEditor(QTreeWidget* tree)
{
    const auto* delegate = dynamic_cast<const LabelDelegate*>(tree->itemDelegate());
    return delegate != nullptr ? delegate->Editor() : nullptr;
}

// Builds the item's handle, its column-0 Qt::UserRole data as lParam, and no text; a null item
// gives lParam 0.
TVITEM TreeItemOf(QTreeWidgetItem* item)
{
    return {ToTreeItem(item),
            item != nullptr ? static_cast<LPARAM>(item->data(0, Qt::UserRole).toULongLong()) : 0,
            nullptr};
}

// Sends TVN_SELCHANGED for a move of the current item; either item may be null.
void NotifyTreeSelection(QTreeWidget* tree, QTreeWidgetItem* previous, QTreeWidgetItem* current)
{
    NMTREEVIEW change{};
    change.itemOld = TreeItemOf(previous);
    change.itemNew = TreeItemOf(current);
    CWnd::NotifyOwner(tree, TVN_SELCHANGED, &change.hdr);
    // The owner put the selection elsewhere (a move it refused): a click highlights the item it
    // hit after this, so the item the owner chose is highlighted again once the click is done.
    if (tree->currentItem() != current)
    {
        // The zero-delay timer runs after the click has finished highlighting its item. Signals
        // are blocked, so restoring the owner's choice sends no second TVN_SELCHANGED, and the
        // guard skips the restore if the tree is gone or has no current item.
        const QPointer<QTreeWidget> alive(tree);
        QTimer::singleShot(0, tree,
                           [alive]
                           {
                               if (alive.isNull() || alive->currentItem() == nullptr)
                                   return;
                               const QSignalBlocker silent(alive.data());
                               alive->setCurrentItem(alive->currentItem());
                           });
    }
}

QTreeWidget* CreateTreeWidget(QWidget* parent)
{
    // The header is hidden, one row is selected at a time, and there are no edit triggers, so
    // label edits start only when code opens an editor.
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The delegate and the watcher are parented to the tree and go with it.
    tree->setItemDelegate(new LabelDelegate(tree));
    new TreeWatcher(tree);
    KeepNoCurrentRowOnFocus(tree);
    QObject::connect(tree, &QTreeWidget::currentItemChanged, tree,
                     [tree](QTreeWidgetItem* current, QTreeWidgetItem* previous)
                     { NotifyTreeSelection(tree, previous, current); });
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree,
                     [tree](QTreeWidgetItem* item) { NotifyExpansion(tree, item, true); });
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree,
                     [tree](QTreeWidgetItem* item) { NotifyExpansion(tree, item, false); });
    ConnectClicks(tree);
    // Rows wider than the tree scroll it sideways rather than being cut.
    const auto fit = [tree] { ScheduleColumnFit(tree); };
    // Inserting, removing or changing rows, and expanding or collapsing branches, all change the
    // widest shown row, so each schedules a column fit.
    QAbstractItemModel* model = tree->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, tree, fit);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, tree, fit);
    QObject::connect(model, &QAbstractItemModel::dataChanged, tree, fit);
    QObject::connect(model, &QAbstractItemModel::modelReset, tree, fit);
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, fit);
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, fit);
    return tree;
}

// Returns an empty rect for an item with no check state. Otherwise it builds the style option the
// delegate would paint with and asks the style where the check indicator sits, in viewport
// coordinates, since visualItemRect gives those.
QRect CheckBoxRect(QTreeWidget* tree, QTreeWidgetItem* item)
{
    if (!item->data(0, Qt::CheckStateRole).isValid())
        return {};
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    if (!item->icon(0).isNull())
        option.features |= QStyleOptionViewItem::HasDecoration;
    option.decorationSize = tree->iconSize();
    option.text = item->text(0);
    option.font = item->font(0);
    option.checkState = item->checkState(0);
    option.showDecorationSelected = true;
    return tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
}

// Visits every item, collapsed branches included; items that already have a check state keep it.
void ShowCheckBoxes(QTreeWidget* tree)
{
    for (QTreeWidgetItemIterator it(tree); *it != nullptr; ++it)
    {
        if (!(*it)->data(0, Qt::CheckStateRole).isValid())
            (*it)->setCheckState(0, Qt::Unchecked);
    }
}
