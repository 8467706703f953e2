/*
 * Shows a project as a tree in the left pane and turns the tree control's notifications into the
 * commands of ProjectTreeCommands. The commands call back through this view, as their
 * TreeCommandHost, to open, reset or reload the main frame's editors. TreeCtrlTarget wraps the
 * view's tree control, and ProjectTree fills and reads it through that wrapper, so all three
 * objects work on the one control. Setup runs once, on the first initial update or the first
 * refresh, before the tree is built. A drag of an item runs from the begin-drag notification
 * through the mouse moves to the button release, with a Qt event filter forwarding the viewport's
 * mouse events while it lasts, and a tiled background picture is kept in line with the items
 * through Qt signals.
 */
#include "shell/ForgeonView.h"

#include "designers/ApplicationReportDlg.h"
#include "designers/DashBoardDlg.h"
#include "designers/DashBoardPageDlg.h"
#include "designers/MultiPageReportDlg.h"
#include "designers/RDLCReportdlg.h"
#include "designers/ReportCollectorDlg.h"
#include "editors/LoginPageDlg.h"
#include "editors/ProcedureDlg.h"
#include "editors/UserFunctionDlg.h"
#include "editors/WvpDialog.h"
#include "entities/ApplicationReport.h"
#include "entities/DashBoard.h"
#include "entities/DashBoardPage.h"
#include "entities/Form.h"
#include "entities/Function.h"
#include "entities/MapForm.h"
#include "entities/Menu.h"
#include "entities/MultiPageReport.h"
#include "entities/Procedure.h"
#include "entities/RDLCReport.h"
#include "entities/ReportCollector.h"
#include "entities/Transaction.h"
#include "model/ForgeonProject.h"
#include "model/Module.h"
#include "model/Table.h"
#include "platform/ui/Messages.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WinApp.h"
#include "shell/ForgeonDoc.h"
#include "shell/MainFrame.h"
#include "shell/ReNameModuleDlg.h"
#include "shell/ShellResources.h"
#include "shell/TreeCtrlTarget.h"
#include "shell/logic/ModuleRenamer.h"
#include "shell/logic/ProjectTree.h"
#include "shell/logic/ProjectTreeLayout.h"
#include "shell/logic/TreeEntityMover.h"

#include <QBrush>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QScrollBar>
#include <QStyle>
#include <QTransform>
#include <QTreeWidget>

#include <algorithm>

// Lets the framework create this view from its runtime class.
IMPLEMENT_DYNCREATE(ForgeonView, CTreeView)

// While a drag runs, the mouse over the tree's items reaches the view that drags, also where
// the platform does not let the view grab the mouse.
class ForgeonView::DragForwarder : public QObject
{
public:
    // The view owns the filter through m_pDragForwarder for the length of one drag only.
    explicit DragForwarder(ForgeonView& view) : m_view(view) {}

    // Only mouse moves and releases are handled; returning false for every other event leaves it
    // to the tree.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::MouseMove && event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The event's position is relative to the watched viewport, so it goes through screen
        // coordinates to become a point of the view, as OnMouseMove and OnLButtonUp expect; for
        // example, a viewport point (10, 5) on a viewport whose origin lies 2 pixels right of the
        // view's gives the view point (12, 5).
        const QPoint global =
            static_cast<QWidget*>(watched)->mapToGlobal(mouse->position().toPoint());
        const QPoint client = m_view.GetSafeHwnd()->mapFromGlobal(global);
        const CPoint point(client.x(), client.y());
        if (event->type() == QEvent::MouseMove)
        {
            // A move is passed on with MK_LBUTTON as the button held, and returning true consumes
            // it, so the tree itself does not see mouse moves while the drag runs.
            m_view.OnMouseMove(MK_LBUTTON, point);
            return true;
        }
        // A left release ends the drag, yet returning false still lets the tree take the release;
        // a release of another button passes through without ending the drag.
        if (mouse->button() == Qt::LeftButton)
            m_view.OnLButtonUp(0, point);
        return false;
    }

private:
    ForgeonView& m_view;
};

// The three members are built in their declared order, each from the one before it: the control
// wrapper from the tree control, the tree from the wrapper, and the commands from the tree with
// this view as their host. Reordering the declarations in the class would hand a later member an
// object not yet built.
ForgeonView::ForgeonView()
    : m_pControl(std::make_unique<TreeCtrlTarget>(GetTreeCtrl())),
      m_pTree(std::make_unique<ProjectTree>(*m_pControl)),
      m_pCommands(
          std::make_unique<ProjectTreeCommands>(*m_pTree, static_cast<TreeCommandHost&>(*this)))
{
    // Only the notifications mapped here reach the handlers below.
    MapTreeNotify(NM_DBLCLK, &ForgeonView::OnDoubleClick);
    MapTreeNotify(NM_RCLICK, &ForgeonView::OnRightClick);
    MapTreeNotify(TVN_KEYDOWN, &ForgeonView::OnKeyDown);
    MapTreeNotify(TVN_BEGINLABELEDIT, &ForgeonView::OnBeginLabelEdit);
    MapTreeNotify(TVN_ENDLABELEDIT, &ForgeonView::OnEndLabelEdit);
    MapTreeNotify(TVN_BEGINDRAG, &ForgeonView::OnBeginDrag);
}

ForgeonView::~ForgeonView() = default;

// Null when the view has no document or the document is of another class.
ForgeonDoc* ForgeonView::GetForgeonDoc() const
{
    return dynamic_cast<ForgeonDoc*>(GetDocument());
}

ProjectTreeControl& ForgeonView::GetTreeControl()
{
    return *m_pControl;
}

// Runs the setup only once; a RefreshTree that came first has already set up and built the tree,
// so a later initial update does nothing.
void ForgeonView::OnInitialUpdate()
{
    if (m_initialised)
        return;
    SetUp();
    RefreshTree();
}

// The flag is set first, so neither OnInitialUpdate nor RefreshTree sets up twice. An image list
// that fails to create leaves the tree without icons, but the menus and the background are still
// made.
void ForgeonView::SetUp()
{
    m_initialised = true;
    if (m_images.Create(IDB_TREE_IMAGES, kTreeImageSize, 1, RGB(0, 0, 0)))
        GetTreeCtrl().SetImageList(&m_images, TVSIL_NORMAL);
    BuildContextMenus();
    LoadBackgroundBitmap(IDB_TREE_BACKGROUND);
}

// Fills slots 1 through kTreeMenuCount, one for each menu kind, with the entries TreeMenuEntries
// lists; slot 0 is never filled.
void ForgeonView::BuildContextMenus()
{
    for (int index = 1; index <= kTreeMenuCount; ++index)
    {
        CMenu& menu = m_menus[static_cast<std::size_t>(index)];
        menu.CreatePopupMenu();
        for (const TreeMenuEntry& entry : TreeMenuEntries(static_cast<TreeMenu>(index)))
            menu.AppendMenu(MF_STRING, entry.command, entry.text);
    }
}

// A refresh that comes before the initial update does the setup itself. Without a document,
// BuildTree gets a null project.
void ForgeonView::RefreshTree()
{
    if (!m_initialised)
        SetUp();
    ForgeonDoc* doc = GetForgeonDoc();
    m_pTree->BuildTree(doc != nullptr ? doc->GetProject() : nullptr);
    GetTreeCtrl().UpdateWindow();
}

void ForgeonView::ClearTree()
{
    m_pTree->Clear();
}

// Adds up the widest category name followed by the two-digit sample "(00)", three indent steps, 28
// pixels for the icon and gaps, both frame edges and a vertical scroll bar. For example, a
// 120-pixel text, a 20-pixel indent, a 1-pixel frame and a 16-pixel scroll bar give 120 + 60 + 28
// + 2 + 16 = 226. The result is 0 when the control is not a QTreeWidget.
int ForgeonView::GetPaneWidth() const
{
    const auto* tree = qobject_cast<const QTreeWidget*>(GetTreeCtrl().GetSafeHwnd());
    if (tree == nullptr)
        return 0;
    const QFontMetrics metrics(tree->font());
    int text = 0;
    for (const TreeCategory& category : kCategories)
        text = std::max(text, metrics.horizontalAdvance(QString(category.text) + "(00)"));
    constexpr int kIconAndGaps = 16 + 12;
    return text + 3 * tree->indentation() + kIconAndGaps + 2 * tree->frameWidth() +
           tree->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

// The commands are told the item's module before the menu is chosen, because ChooseMenu reads the
// current module. Each entry is enabled or grayed afresh every time, since one popup serves every
// item of its kind.
void ForgeonView::ShowContextMenu(HTREEITEM item, CPoint screenPoint)
{
    if (item == nullptr)
        return;
    m_pCommands->SelectModuleOfItem(item);
    const TreeMenuChoice choice = m_pCommands->ChooseMenu(item);
    if (choice.menu == TreeMenu::None)
        return;
    CMenu& menu = GetContextMenu(choice.menu);
    for (const TreeMenuEntry& entry : TreeMenuEntries(choice.menu))
    {
        const bool grayed = std::find(choice.grayed.begin(), choice.grayed.end(), entry.command) !=
                            choice.grayed.end();
        menu.EnableMenuItem(entry.command, MF_BYCOMMAND | (grayed ? MF_GRAYED : MF_ENABLED));
    }
    // With TPM_RETURNCMD the chosen command comes back as the return value rather than as a
    // message, and 0 means the menu was dismissed.
    const UINT command = static_cast<UINT>(
        menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY,
                            screenPoint.x, screenPoint.y, AfxGetMainWnd()));
    if (command != 0)
        m_pCommands->RunMenuCommand(choice.menu, command, item);
    // Runs whether or not a command was chosen.
    ClearStaleStatus();
}

void ForgeonView::ClearStaleStatus()
{
    if (MainFrame* frame = MainFrame::Get())
        frame->ClearStaleStatus();
}

void ForgeonView::OpenItem(HTREEITEM item)
{
    m_pCommands->OpenItem(item);
}

void ForgeonView::DeleteSelectedItem()
{
    m_pCommands->DeleteSelectedItem();
    ClearStaleStatus();
}

void ForgeonView::CreateModule()
{
    m_pCommands->CreateModule();
}

void ForgeonView::DeleteModuleOfItem(HTREEITEM item)
{
    m_pCommands->DeleteModuleItem(item);
}

// Does nothing without an open project.
void ForgeonView::RenameModule()
{
    ForgeonProject* project = m_pTree->GetProject();
    if (project == nullptr)
        return;
    ReNameModuleDlg dialog(project, AfxGetMainWnd());
    dialog.DoModal();
}

// Acts on the selected item, not on the point that was clicked.
void ForgeonView::OnDoubleClick(NMHDR*, LRESULT* result)
{
    OpenItem(GetTreeCtrl().GetSelectedItem());
    *result = 0;
}

// The item under the cursor is selected before its menu shows, so the selection and the menu's
// item agree; a click on empty space shows no menu.
void ForgeonView::OnRightClick(NMHDR*, LRESULT* result)
{
    CPoint screen;
    GetCursorPos(&screen);
    CPoint client = screen;
    GetTreeCtrl().ScreenToClient(&client);
    const HTREEITEM item = GetTreeCtrl().HitTest(client);
    if (item != nullptr)
    {
        GetTreeCtrl().SelectItem(item);
        ShowContextMenu(item, screen);
    }
    *result = 0;
}

// Mouse right clicks are handled in OnRightClick. Here only a keyboard request with a selected
// item is handled, placing the menu at that item; anything else goes to the base class.
void ForgeonView::OnContextMenu(CWnd* wnd, CPoint point)
{
    CTreeCtrl& tree = GetTreeCtrl();
    const HTREEITEM item = tree.GetSelectedItem();
    if (!IsKeyboardMenuPoint(point) || item == nullptr)
    {
        CTreeView::OnContextMenu(wnd, point);
        return;
    }
    ShowContextMenu(item, tree.GetItemMenuPoint(item));
}

void ForgeonView::OnKeyDown(NMHDR* header, LRESULT* result)
{
    // Enter opens the selected entity's editor, as a double click does.
    const WORD key = reinterpret_cast<NMTVKEYDOWN*>(header)->wVKey;
    // Delete takes the same path as the view's DeleteSelectedItem, so the stale status is cleared
    // as well.
    if (key == VK_DELETE)
        DeleteSelectedItem();
    else if (key == VK_RETURN)
        OpenItem(GetTreeCtrl().GetSelectedItem());
    *result = 0;
}

// A nonzero result cancels the edit before it starts, which keeps every item but a module's label
// from being edited.
void ForgeonView::OnBeginLabelEdit(NMHDR* header, LRESULT* result)
{
    // Only a module's name is edited in the tree.
    *result = m_pTree->IsModuleItem(reinterpret_cast<NMTVDISPINFO*>(header)->item.hItem) ? 0 : 1;
}

void ForgeonView::OnEndLabelEdit(NMHDR* header, LRESULT* result)
{
    // The text is never taken as typed: a module that takes a name shows it as it was stored.
    *result = 0;
    const TVITEM& item = reinterpret_cast<NMTVDISPINFO*>(header)->item;
    ForgeonProject* project = m_pTree->GetProject();
    // A null pszText is how the control reports a cancelled edit; then nothing changes, and
    // nothing changes for an item that is not a module either.
    if (item.pszText == nullptr || project == nullptr || !m_pTree->IsModuleItem(item.hItem))
        return;
    // The module is found by the id held as the item's data. A refused or failed rename keeps the
    // old label, since the result 0 has already turned down the typed text.
    Module* module = project->FindModuleById(m_pControl->GetItemData(item.hItem));
    if (module == nullptr || !ModuleRenamer(*project, *module).Rename(item.pszText))
        return;
    m_pControl->SetItemText(item.hItem, module->GetName());
    // The label is set from the name as stored, then the module's branch is rebuilt.
    m_pTree->RebuildModule(*module);
}

// With no main frame there is no editor to leave, so leaving is allowed.
bool ForgeonView::MayLeaveEditor()
{
    MainFrame* frame = MainFrame::Get();
    return frame == nullptr || frame->MayLeaveCurrentEditor();
}

// Tables open through OpenTableEditor; menus, forms, master-detail forms and map forms have their
// own frame calls. Every other pane is shown first and then loaded according to the type of the
// view it holds. A null or mismatched entity casts to null, which those loaders take as a new
// entity.
void ForgeonView::OpenEditor(RightPane pane, CObject* entity)
{
    if (pane == RightPane::TableView)
        OpenTableEditor(dynamic_cast<Table*>(entity), Table::masterKind, /*enableOK=*/true);
    else if (MainFrame* frame = MainFrame::Get(); frame != nullptr && pane == RightPane::MenuView)
        frame->EditMenu(dynamic_cast<Menu*>(entity));
    else if (frame != nullptr && pane == RightPane::FormEditor)
        frame->EditForm(dynamic_cast<Form*>(entity));
    else if (frame != nullptr && pane == RightPane::TransactionView)
        frame->EditTransaction(dynamic_cast<Transaction*>(entity));
    else if (frame != nullptr && pane == RightPane::MapFormView)
    {
        // A map form opens over its table; a map table opens its map form or a new one.
        const auto* mapForm = dynamic_cast<MapForm*>(entity);
        frame->EditMapForm(mapForm != nullptr ? mapForm->GetMappingTable()
                                              : dynamic_cast<Table*>(entity));
    }
    else if (MainFrame* frame = MainFrame::Get())
    {
        // When the frame cannot show the pane, nothing is loaded.
        if (!frame->ShowRightPane(pane))
            return;
        CWnd* view = frame->GetRightPaneView(pane);
        if (auto* procedureView = dynamic_cast<ProcedureDlg*>(view))
            procedureView->LoadProcedure(dynamic_cast<Procedure*>(entity));
        else if (auto* loginView = dynamic_cast<LoginPageDlg*>(view))
            loginView->Load();
        else if (auto* functionView = dynamic_cast<UserFunctionDlg*>(view))
            functionView->LoadFunction(dynamic_cast<Function*>(entity));
        else if (auto* reportView = dynamic_cast<ApplicationReportDlg*>(view))
            reportView->LoadReport(dynamic_cast<ApplicationReport*>(entity));
        else if (auto* multiPageView = dynamic_cast<MultiPageReportDlg*>(view))
            multiPageView->LoadReport(dynamic_cast<MultiPageReport*>(entity));
        else if (auto* collectorView = dynamic_cast<ReportCollectorDlg*>(view))
            collectorView->LoadReportCollector(dynamic_cast<ReportCollector*>(entity));
        else if (auto* rdlcView = dynamic_cast<RDLCReportdlg*>(view))
            rdlcView->LoadRDLCReport(dynamic_cast<RDLCReport*>(entity));
        else if (auto* dashBoardView = dynamic_cast<DashBoardDlg*>(view))
            dashBoardView->LoadDashBoard(dynamic_cast<DashBoard*>(entity));
        else if (auto* dashBoardPageView = dynamic_cast<DashBoardPageDlg*>(view))
            dashBoardPageView->LoadDashBoardPage(dynamic_cast<DashBoardPage*>(entity));
    }
}

// A null table asks the frame for a new table of the given kind.
void ForgeonView::OpenTableEditor(Table* table, int kind, bool)
{
    if (MainFrame* frame = MainFrame::Get())
        frame->EditTable(table, kind);
}

// Lets the pane's view drop what it holds after an entity was deleted. Only the two report views
// and the page views respond; any other view, or no frame, is left alone.
void ForgeonView::ResetEditor(RightPane pane)
{
    MainFrame* frame = MainFrame::Get();
    CWnd* view = frame != nullptr ? frame->GetRightPaneView(pane) : nullptr;
    if (auto* rdlcView = dynamic_cast<RDLCReportdlg*>(view))
        rdlcView->ForgetReport(nullptr);
    else if (auto* reportView = dynamic_cast<ApplicationReportDlg*>(view))
        reportView->ForgetReport(nullptr);
    else if (auto* editor = dynamic_cast<WvpDialog*>(view))
        editor->ClearPage();
}

// Only the current page editor reloads; without one, nothing happens.
void ForgeonView::ReloadCurrentEditor()
{
    MainFrame* frame = MainFrame::Get();
    if (WvpDialog* editor = frame != nullptr ? frame->GetCurrentWvpDialog() : nullptr)
        editor->ReloadPage();
}

// Turns the host's handle back into a tree item and starts the in-place edit, which ends in
// OnEndLabelEdit.
void ForgeonView::EditLabel(TreeHandle item)
{
    GetTreeCtrl().EditLabel(TreeCtrlTarget::ToItem(item));
}

void ForgeonView::ShowRenameModuleDialog()
{
    RenameModule();
}

// False when there is no document or its save fails; callers then write nothing.
bool ForgeonView::PrepareAndSave()
{
    ForgeonDoc* doc = GetForgeonDoc();
    return doc != nullptr && doc->PrepareAndSave();
}

// A second begin-drag while a drag runs, or an item the rules refuse, is ignored and changes no
// state.
void ForgeonView::OnBeginDrag(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* drag = reinterpret_cast<NMTREEVIEW*>(header);
    const HTREEITEM item = drag->itemNew.hItem;
    if (m_dragging || !TreeDragRules::CanStartDrag(*m_pControl, item))
        return;
    // The drop target is cleared so a target from an earlier drag is not reused.
    m_dragItem = item;
    m_dropTarget = nullptr;
    m_pDragImage.reset(GetTreeCtrl().CreateDragImage(item));
    m_dragging = true;
    // The filter goes on the viewport, where the mouse events over the items arrive.
    if (auto* tree = qobject_cast<QTreeWidget*>(GetTreeCtrl().GetSafeHwnd()))
    {
        m_pDragForwarder = std::make_unique<DragForwarder>(*this);
        tree->viewport()->installEventFilter(m_pDragForwarder.get());
    }
    // Without a drag image the drag still runs, only with no picture following the mouse.
    if (m_pDragImage)
    {
        CPoint screen = drag->ptDrag;
        GetTreeCtrl().ClientToScreen(&screen);
        // The hotspot is set at (-15, -15), and the picture is entered at the screen point where
        // the drag started.
        m_pDragImage->BeginDrag(0, CPoint(-15, -15));
        CImageList::DragEnter(nullptr, screen);
    }
    // The mouse is captured last, once the drag state is complete, because the mouse messages that
    // follow read that state.
    SetCapture();
}

// Converts the point from this view's coordinates to the tree control's through screen
// coordinates, as HitTest needs; the result is null when no item is there.
HTREEITEM ForgeonView::ItemAt(CPoint point) const
{
    ClientToScreen(&point);
    GetTreeCtrl().ScreenToClient(&point);
    return GetTreeCtrl().HitTest(point);
}

void ForgeonView::OnMouseMove(UINT flags, CPoint point)
{
    // The arrow cursor is loaded once and reused on every move.
    static const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    if (m_dragging)
    {
        CPoint screen = point;
        ClientToScreen(&screen);
        CImageList::DragMove(screen);
        if (const HTREEITEM item = ItemAt(point))
        {
            // The drag picture is hidden while the tree repaints the highlight and shown again
            // afterwards, so the two do not paint over each other.
            CImageList::DragShowNolock(FALSE);
            // A target the rules refuse is not highlighted, but it is still remembered in
            // m_dropTarget.
            if (TreeDragRules::CanHighlight(*m_pControl, m_dragItem, item))
            {
                if (GetCursor() != arrow)
                    SetCursor(arrow);
                GetTreeCtrl().SelectDropTarget(item);
            }
            m_dropTarget = item;
            CImageList::DragShowNolock(TRUE);
        }
    }
    else
        SetCursor(arrow);
    // The base handler runs whether or not a drag is running.
    CTreeView::OnMouseMove(flags, point);
}

void ForgeonView::OnLButtonUp(UINT flags, CPoint point)
{
    // The base handler runs first. The drop uses the item under the release point rather than
    // m_dropTarget, and it reads m_dragItem after EndDragging, which leaves that member set.
    CTreeView::OnLButtonUp(flags, point);
    if (!m_dragging)
        return;
    // Ending the drag first releases the capture, removes the picture and clears the highlight
    // before the drop changes the tree.
    EndDragging();
    TreeDragRules::DropItem(*m_pTree, m_dragItem, ItemAt(point));
}

// The flag goes first, so moves that arrive during the teardown no longer count as dragging.
void ForgeonView::EndDragging()
{
    m_dragging = false;
    CImageList::DragLeave(this);
    CImageList::EndDrag();
    ReleaseCapture();
    // The forwarder may be the caller: it goes once its event is done.
    if (m_pDragForwarder)
    {
        if (auto* tree = qobject_cast<QTreeWidget*>(GetTreeCtrl().GetSafeHwnd()))
            tree->viewport()->removeEventFilter(m_pDragForwarder.get());
        // release() hands the object to deleteLater, so the unique_ptr does not delete it while
        // its eventFilter may still be running.
        m_pDragForwarder.release()->deleteLater();
    }
    m_pDragImage.reset();
    GetTreeCtrl().SelectDropTarget(nullptr);
}

// The new bitmap replaces the background only if it loads and has an image; on failure the
// previous picture, if any, stays.
BOOL ForgeonView::LoadBackgroundBitmap(UINT resourceId)
{
    auto bitmap = std::make_unique<CBitmap>();
    if (!bitmap->LoadBitmap(resourceId) || bitmap->GetImage() == nullptr)
        return FALSE;
    m_pBackground = std::move(bitmap);
    auto* tree = qobject_cast<QTreeWidget*>(GetTreeCtrl().GetSafeHwnd());
    if (tree == nullptr)
        return TRUE;
    // Scrolling and expanding move the items; the picture follows them.
    const auto follow = [this] { PlaceBackground(); };
    // The tree is the context object of each connection, so these connections end when the tree
    // does.
    QObject::connect(tree->verticalScrollBar(), &QScrollBar::valueChanged, tree, follow);
    QObject::connect(tree->horizontalScrollBar(), &QScrollBar::valueChanged, tree, follow);
    QObject::connect(tree, &QTreeWidget::itemExpanded, tree, follow);
    QObject::connect(tree, &QTreeWidget::itemCollapsed, tree, follow);
    PlaceBackground();
    return TRUE;
}

// Does nothing until a bitmap is loaded, or when the control is not a QTreeWidget.
void ForgeonView::PlaceBackground()
{
    auto* tree = qobject_cast<QTreeWidget*>(GetTreeCtrl().GetSafeHwnd());
    if (tree == nullptr || !m_pBackground)
        return;
    // Tiled from the root item's top and the negative horizontal scroll position.
    QTreeWidgetItem* root = tree->topLevelItemCount() > 0 ? tree->topLevelItem(0) : nullptr;
    // With no items, the tiling starts at the top, 0.
    const int top = root != nullptr ? tree->visualItemRect(root).top() : 0;
    QBrush brush(QPixmap::fromImage(*m_pBackground->GetImage()));
    // Shifting the brush left by the horizontal scroll value and down to the root's top keeps the
    // tiles fixed against the items; for example, scrolled 40 pixels right with the root row at y
    // = -100, the tiles start at (-40, -100).
    brush.setTransform(QTransform::fromTranslate(-tree->horizontalScrollBar()->value(), top));
    QPalette palette = tree->palette();
    // Base is the palette role the item area is filled with, so the picture replaces the plain
    // background.
    palette.setBrush(QPalette::Base, brush);
    tree->setPalette(palette);
}
