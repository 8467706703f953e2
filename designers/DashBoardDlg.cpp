/*
 * Hosts the dashboard designer as a form view. The registered template lays out the controls, and
 * the constructor wires each button to a designer command. Almost every handler runs the same
 * cycle: copy the control states into the designer with ReadControls, run the command, then call
 * Show to push the designer's tree rows and control states back to the window. The designer comes
 * from a project controller and is null while no project is open, so handlers check for it first.
 * The tree keeps a vector of item handles indexed by designer row, which RowOf and ShowTree
 * translate between, and right clicks or the menu key open a cell or table popup chosen by what
 * the click selected.
 */
#include "designers/DashBoardDlg.h"

#include "designers/DesignerPictures.h"
#include "editors/ContextHelp.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Messages.h"

#include <algorithm>

// Lets the framework create this view from its class at run time, pairing with DECLARE_DYNCREATE
// in the header.
IMPLEMENT_DYNCREATE(DashBoardDlg, CFormView)

namespace
{

// Controls with id 0 are captions that no handler looks up. Every other id is one the handlers
// below or the designer's control states refer to. The layout is a column of rows: the name and
// header fields on top, the tree beside two button columns, the command row, the grid-move row,
// the browser preview and the dialog buttons. The last entry groups the tree with the
// selected-column label and the Remove Data button.
const DialogTemplateRegistration dashBoardTemplate{{
    DashBoardDesigner::IDD,
    "",
    {
        {0, ControlKind::Static, "Name"},
        {DashBoardDesigner::IDC_NAME, ControlKind::Edit, ""},
        {0, ControlKind::Static, "Header"},
        {DashBoardDesigner::IDC_HEADER, ControlKind::Edit, ""},
        {DashBoardDesigner::IDC_PICTURE, ControlKind::Picture, "", false, false, 0, 0,
         DashBoardDesigner::IDB_PICTURE},
        {DashBoardDesigner::IDC_TREE, ControlKind::TreeCtrl, "", false, false, 300, 220},
        {DashBoardDesigner::IDC_ADD_DATA, ControlKind::PushButton, "Add Data"},
        {DashBoardDesigner::IDC_REMOVE_DATA, ControlKind::PushButton, "Remove Data"},
        {DashBoardDesigner::IDC_ADD_TABLE, ControlKind::PushButton, "Add Table"},
        {DashBoardDesigner::IDC_INSERT_ROW, ControlKind::PushButton, "Insert Row"},
        {DashBoardDesigner::IDC_INSERT_COLUMN, ControlKind::PushButton, "Insert Column"},
        {DashBoardDesigner::IDC_SET_PARENT, ControlKind::PushButton, "Set Parent"},
        {DashBoardDesigner::IDC_SELECTED_COLUMN, ControlKind::Static, "", false, false, 150},
        {DashBoardDesigner::IDC_ADD_ROW, ControlKind::PushButton, "Add Row"},
        {DashBoardDesigner::IDC_ADD_COLUMN, ControlKind::PushButton, "Add Column"},
        {DashBoardDesigner::IDC_REMOVE_EMPTY_ROWS, ControlKind::PushButton, "Remove Empty Rows"},
        {DashBoardDesigner::IDC_REMOVE_EMPTY_COLUMNS, ControlKind::PushButton,
         "Remove Empty Columns"},
        {DashBoardDesigner::IDC_SELECTED_TABLE, ControlKind::Static, "", false, false, 150},
        {DashBoardDesigner::IDC_ADD, ControlKind::PushButton, "Add"},
        {DashBoardDesigner::IDC_REMOVE, ControlKind::PushButton, "Remove"},
        {DashBoardDesigner::IDC_VARIABLES, ControlKind::PushButton, "Variables"},
        {DashBoardDesigner::IDC_ASSIGN_FUNCTION, ControlKind::PushButton, "Assign &Function"},
        {DashBoardDesigner::IDC_REMOVE_FUNCTION, ControlKind::PushButton, "Remove Function"},
        {DashBoardDesigner::IDC_FUNCTION_LABEL, ControlKind::Static, "", false, false, 220},
        {0, ControlKind::Static, "Move to grid"},
        {DashBoardDesigner::IDC_GRIDS, ControlKind::ComboBox, ""},
        {0, ControlKind::Static, "Grid Cell"},
        {DashBoardDesigner::IDC_CELLS, ControlKind::ComboBox, ""},
        {DashBoardDesigner::IDC_MOVE_GRID, ControlKind::PushButton, "Move Selected Grid"},
        {DashBoardDesigner::IDC_REFRESH, ControlKind::PushButton, "Refresh"},
        {DashBoardDesigner::IDC_BROWSER, ControlKind::Custom, "", false, false, 600, 200},
        {DashBoardDesigner::IDC_NUM_ROWS, ControlKind::Edit, "", true},
        {DashBoardDesigner::IDC_NUM_COLUMNS, ControlKind::Edit, "", true},
        {DashBoardDesigner::IDC_OK, ControlKind::PushButton, "OK"},
        {DashBoardDesigner::IDC_CANCEL, ControlKind::PushButton, "Cancel"},
        {DashBoardDesigner::IDC_CLEAR, ControlKind::PushButton, "Clear"},
        {DashBoardDesigner::IDC_HELP_BUTTON, ControlKind::PushButton, "Help"},
    },
    WS_CHILD,
    Lay::Column({
        Lay::Row({Lay::Field(DashBoardDesigner::IDC_NAME),
                  Lay::Field(DashBoardDesigner::IDC_HEADER),
                  Lay::Control(DashBoardDesigner::IDC_NUM_ROWS),
                  Lay::Control(DashBoardDesigner::IDC_NUM_COLUMNS), Lay::Stretch(),
                  Lay::Control(DashBoardDesigner::IDC_PICTURE)}),
        Lay::Row(
            {Lay::Control(DashBoardDesigner::IDC_TREE),
             Lay::Column(
                 {Lay::ButtonColumn(
                      {DashBoardDesigner::IDC_ADD_DATA, DashBoardDesigner::IDC_REMOVE_DATA,
                       DashBoardDesigner::IDC_ADD_TABLE, DashBoardDesigner::IDC_INSERT_ROW,
                       DashBoardDesigner::IDC_INSERT_COLUMN, DashBoardDesigner::IDC_SET_PARENT}),
                  Lay::Control(DashBoardDesigner::IDC_SELECTED_COLUMN), Lay::Stretch()}),
             Lay::Column({Lay::ButtonColumn({DashBoardDesigner::IDC_ADD_ROW,
                                             DashBoardDesigner::IDC_ADD_COLUMN,
                                             DashBoardDesigner::IDC_REMOVE_EMPTY_ROWS,
                                             DashBoardDesigner::IDC_REMOVE_EMPTY_COLUMNS}),
                          Lay::Control(DashBoardDesigner::IDC_SELECTED_TABLE), Lay::Stretch()}),
             Lay::Stretch()}),
        Lay::Row({Lay::Control(DashBoardDesigner::IDC_ADD),
                  Lay::Control(DashBoardDesigner::IDC_REMOVE),
                  Lay::Control(DashBoardDesigner::IDC_VARIABLES),
                  Lay::Control(DashBoardDesigner::IDC_ASSIGN_FUNCTION),
                  Lay::Control(DashBoardDesigner::IDC_REMOVE_FUNCTION),
                  Lay::Control(DashBoardDesigner::IDC_FUNCTION_LABEL), Lay::Stretch()}),
        Lay::Row({Lay::Field(DashBoardDesigner::IDC_GRIDS),
                  Lay::Field(DashBoardDesigner::IDC_CELLS),
                  Lay::Control(DashBoardDesigner::IDC_MOVE_GRID),
                  Lay::Control(DashBoardDesigner::IDC_REFRESH), Lay::Stretch()}),
        Lay::Control(DashBoardDesigner::IDC_BROWSER),
        Lay::Buttons({DashBoardDesigner::IDC_OK, DashBoardDesigner::IDC_CANCEL,
                      DashBoardDesigner::IDC_CLEAR, DashBoardDesigner::IDC_HELP_BUTTON}),
    }),
    {{.list = DashBoardDesigner::IDC_TREE,
      .panel = DashBoardDesigner::IDC_SELECTED_COLUMN,
      .remove = DashBoardDesigner::IDC_REMOVE_DATA}},
}};

// Each entry's id becomes the command id that TrackPopupMenu returns in ClickItem, so it must
// match a case in CellCommand or TableCommand.
void FillMenu(CMenu& menu, const std::vector<PopupEntry>& entries)
{
    menu.CreatePopupMenu();
    for (const PopupEntry& entry : entries)
        menu.AppendMenu(MF_STRING, entry.id, entry.text);
}
} // namespace

// m_designer gets a factory that builds a DashBoardDesigner for a project. The designer is bound
// to the editor host and to m_host, which wraps this view and m_browser, so the designer reaches
// the preview only through m_host.
DashBoardDlg::DashBoardDlg()
    : CFormView(DashBoardDesigner::IDD), m_host(*this, &m_browser),
      m_designer(
          [this](ForgeonProject& project)
          { return std::make_unique<DashBoardDesigner>(project, ViewEditorHost::Get(), m_host); }),
      m_view(*this)
{
    RegisterDesignerPictures();
    // These buttons map to no-argument designer methods, run through Run so controls are read
    // before the call and shown after it.
    const std::pair<int, void (DashBoardDesigner::*)()> buttons[] = {
        {DashBoardDesigner::IDC_ADD, &DashBoardDesigner::AddParentGrid},
        {DashBoardDesigner::IDC_REMOVE, &DashBoardDesigner::RemoveParentGrid},
        {DashBoardDesigner::IDC_SET_PARENT, &DashBoardDesigner::SetParent},
        {DashBoardDesigner::IDC_VARIABLES, &DashBoardDesigner::EditVariables},
        {DashBoardDesigner::IDC_ASSIGN_FUNCTION, &DashBoardDesigner::AssignFunction},
        {DashBoardDesigner::IDC_REMOVE_FUNCTION, &DashBoardDesigner::RemoveFunction},
        {DashBoardDesigner::IDC_REFRESH, &DashBoardDesigner::Refresh},
        {DashBoardDesigner::IDC_OK, &DashBoardDesigner::Ok},
        {DashBoardDesigner::IDC_CANCEL, &DashBoardDesigner::Cancel},
        {DashBoardDesigner::IDC_CLEAR, &DashBoardDesigner::Clear},
    };
    // The init-capture copies the member pointer into the lambda, because the local array is gone
    // once the constructor returns.
    for (const auto& [id, command] : buttons)
        MapControlRange(BN_CLICKED, id, id, [this, command = command] { Run(command); });
    // These buttons reuse the cell popup's command ids, so a button and its matching menu item go
    // through the same CellCommand switch.
    const std::pair<int, UINT> cellButtons[] = {
        {DashBoardDesigner::IDC_ADD_DATA, DashBoardDesigner::kAddMenu},
        {DashBoardDesigner::IDC_REMOVE_DATA, DashBoardDesigner::kEraseData},
        {DashBoardDesigner::IDC_ADD_TABLE, DashBoardDesigner::kInsertTable},
        {DashBoardDesigner::IDC_INSERT_ROW, DashBoardDesigner::kInsertRowBefore},
        {DashBoardDesigner::IDC_INSERT_COLUMN, DashBoardDesigner::kInsertColumnBefore},
    };
    for (const auto& [id, command] : cellButtons)
    {
        MapControlRange(BN_CLICKED, id, id,
                        [this, command = command]
                        {
                            // With no project open there is no designer, and the click does
                            // nothing.
                            if (DashBoardDesigner* designer = GetDesigner())
                            {
                                ReadControls();
                                designer->CellCommand(command);
                                Show();
                            }
                        });
    }
    // Like the cell buttons, but with the table popup's ids, dispatched through TableCommand.
    const std::pair<int, UINT> tableButtons[] = {
        {DashBoardDesigner::IDC_ADD_ROW, DashBoardDesigner::kAppendRow},
        {DashBoardDesigner::IDC_ADD_COLUMN, DashBoardDesigner::kAppendColumn},
        {DashBoardDesigner::IDC_REMOVE_EMPTY_ROWS, DashBoardDesigner::kRemoveEmptyRows},
        {DashBoardDesigner::IDC_REMOVE_EMPTY_COLUMNS, DashBoardDesigner::kRemoveEmptyColumns},
    };
    for (const auto& [id, command] : tableButtons)
    {
        MapControlRange(BN_CLICKED, id, id,
                        [this, command = command]
                        {
                            if (DashBoardDesigner* designer = GetDesigner())
                            {
                                ReadControls();
                                designer->TableCommand(command);
                                Show();
                            }
                        });
    }
    MapControl(BN_CLICKED, DashBoardDesigner::IDC_MOVE_GRID, &DashBoardDlg::OnMoveGrid);
    MapControl(BN_CLICKED, DashBoardDesigner::IDC_HELP_BUTTON, &DashBoardDlg::OnHelp);
    MapControl(CBN_SELCHANGE, DashBoardDesigner::IDC_GRIDS, &DashBoardDlg::OnGrid);
    // A change of tree selection is handled as a left click on the new item.
    MapItemSelection(DashBoardDesigner::IDC_TREE, &DashBoardDlg::OnTreeSelected);
    // A right click arrives as an NM_RCLICK notification with no point attached; OnTreeRightClick
    // finds the item itself.
    MapNotify(NM_RCLICK, DashBoardDesigner::IDC_TREE, &DashBoardDlg::OnTreeRightClick);
}

DashBoardDlg::~DashBoardDlg() = default;

DashBoardDesigner* DashBoardDlg::GetDesigner()
{
    return m_designer.Get();
}

// Builds both popups once from the designer's static entry lists.
void DashBoardDlg::BuildMenus()
{
    FillMenu(m_cellMenu, DashBoardDesigner::CellMenu());
    FillMenu(m_tableMenu, DashBoardDesigner::TableMenu());
}

// OnInitialUpdate can run more than once. The HWND check makes subclassing, the image list and the
// menus happen on the first call only, and the tool tips are guarded by their own flag.
void DashBoardDlg::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    if (m_tree.GetSafeHwnd() == nullptr)
    {
        m_tree.SubclassDlgItem(DashBoardDesigner::IDC_TREE, this);
        // The images are 16 pixels wide with white as the transparent mask. Each TreeRow's image
        // is an index into this list.
        m_treeImages.Create(dashBoardTreeBitmap, 16, 0, RGB(255, 255, 255));
        m_tree.SetImageList(&m_treeImages);
        m_browser.SubclassDlgItem(DashBoardDesigner::IDC_BROWSER, this);
        m_picture.SubclassDlgItem(DashBoardDesigner::IDC_PICTURE, this);
        m_picture.SetBitmap(DashBoardDesigner::IDB_PICTURE);
        BuildMenus();
    }
    if (!m_toolTipsCreated)
    {
        m_toolTips.Create(this);
        AddToolTips(m_toolTips, *this, DashBoardDesigner::ToolTips());
        m_toolTipsCreated = true;
    }
    // When a project is open but the designer holds no page yet, a new page is started so the form
    // is not blank.
    if (DashBoardDesigner* designer = GetDesigner();
        designer != nullptr && !designer->GetDashBoard())
        LoadDashBoard(nullptr);
}

// A null page makes the designer start a new one. Show then copies the result into the controls.
void DashBoardDlg::LoadDashBoard(DashBoard* page)
{
    if (DashBoardDesigner* designer = GetDesigner())
    {
        designer->LoadDashBoard(page);
        Show();
    }
}

// The designer forgets the page only if it is the current one, but in every case it ends with a
// fresh page, which Show then displays.
void DashBoardDlg::ForgetDashBoard(DashBoard* page)
{
    if (DashBoardDesigner* designer = GetDesigner())
    {
        designer->ForgetDashBoard(page);
        Show();
    }
}

void DashBoardDlg::ClearPage()
{
    if (m_designer.Current() == nullptr)
        return;
    m_designer.Current()->ClearPage();
    Show();
}

// Passes the designer's current page back to it. Because the page is the same one, the designer
// skips clearing and only recomputes texts, enables and tree rows.
void DashBoardDlg::ReloadPage()
{
    if (DashBoardDesigner* designer = GetDesigner())
        LoadDashBoard(designer->GetDashBoard());
}

// Copies the typed name and header, and the two combo selections, into the designer's states so
// the command that follows acts on what is on screen. Every caller has already checked that a
// designer exists.
void DashBoardDlg::ReadControls()
{
    DashBoardDesigner* designer = m_designer.Current();
    m_view.ReadTexts(designer->States(),
                     {DashBoardDesigner::IDC_NAME, DashBoardDesigner::IDC_HEADER});
    for (int id : {DashBoardDesigner::IDC_GRIDS, DashBoardDesigner::IDC_CELLS})
    {
        // If the control is not a CComboBox object, the cast gives null and the designer keeps the
        // selection it had.
        if (const auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id)))
            designer->States().Select(id, combo->GetCurSel());
    }
}

// Runs one designer command inside the read, run, show cycle.
void DashBoardDlg::Run(void (DashBoardDesigner::*command)())
{
    if (GetDesigner() == nullptr)
        return;
    ReadControls();
    (m_designer.Current()->*command)();
    Show();
}

// Does nothing until OnInitialUpdate has subclassed the tree, or while no designer exists. The
// tree is shown before the control states.
void DashBoardDlg::Show()
{
    if (m_designer.Current() == nullptr || m_tree.GetSafeHwnd() == nullptr)
        return;
    ShowTree();
    m_view.Show(m_designer.Current()->States());
}

// The tree is rebuilt only when the rows differ from the ones last shown, which keeps expansion
// and item handles stable across commands that leave the grids alone. The selected row indexes
// m_items directly, because FillTree pushes one handle per row in row order: a selected row of 3
// selects m_items[3].
void DashBoardDlg::ShowTree()
{
    const std::vector<TreeRow>& rows = m_designer.Current()->GetTreeRows();
    if (rows != m_shownRows)
        FillTree(rows);
    const int selected = m_designer.Current()->GetSelectedRow();
    if (selected >= 0)
        m_tree.SelectItem(m_items[static_cast<std::size_t>(selected)]);
}

// A row's parent must come before it, since row.parent indexes handles already pushed; a parent of
// -1 puts the item at the root. Expanded items are saved before the old items are deleted and
// restored after the new ones exist. m_shownRows is updated last, so a later ShowTree compares
// against what is actually on screen.
void DashBoardDlg::FillTree(const std::vector<TreeRow>& rows)
{
    m_tree.SaveExpandedItems();
    m_tree.DeleteAllItems();
    m_items.clear();
    for (const TreeRow& row : rows)
    {
        const HTREEITEM parent =
            row.parent >= 0 ? m_items[static_cast<std::size_t>(row.parent)] : TVI_ROOT;
        const HTREEITEM item = m_tree.InsertItem(row.label, row.image, row.image, parent);
        m_tree.SetItemData(item, static_cast<DWORD_PTR>(row.data));
        m_items.push_back(item);
    }
    m_tree.RestoreExpandedItems();
    m_shownRows = rows;
}

// Linear search through the shown handles. A null or unknown item gives -1, which the designer's
// Resolve treats like row 0, as selecting nothing.
int DashBoardDlg::RowOf(HTREEITEM item) const
{
    const auto found = std::find(m_items.begin(), m_items.end(), item);
    return found != m_items.end() ? static_cast<int>(found - m_items.begin()) : -1;
}

// Reads the controls and selects the item so the menu key can find it. The designer then resolves
// the row to a cell or table and reports which popup fits. Left clicks stop after Show, and so
// does any click on a row that is neither a cell nor a table.
void DashBoardDlg::ClickItem(HTREEITEM item, TreeClick click)
{
    DashBoardDesigner* designer = GetDesigner();
    if (designer == nullptr || item == nullptr)
        return;
    ReadControls();
    m_tree.SelectItem(item);
    const DashBoardDesigner::Popup popup = designer->ClickTree(RowOf(item));
    Show();
    if (click == TreeClick::Left || popup == DashBoardDesigner::Popup::None)
        return;
    CPoint point;
    // The menu key places the popup at the selected item; a right click places it at the mouse
    // cursor.
    if (click == TreeClick::MenuKey)
        point = m_tree.GetItemMenuPoint(m_tree.GetSelectedItem());
    else
        GetCursorPos(&point);
    CMenu& menu = popup == DashBoardDesigner::Popup::Cell ? m_cellMenu : m_tableMenu;
    // TPM_RETURNCMD makes TrackPopupMenu return the chosen id instead of posting WM_COMMAND, and
    // TPM_NONOTIFY suppresses the notification messages. A return of 0 means the menu was
    // dismissed.
    const UINT command = static_cast<UINT>(menu.TrackPopupMenu(
        TPM_LEFTALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, this));
    if (command == 0)
        return;
    // The menu commands reach the designer through the same switches the buttons use.
    if (popup == DashBoardDesigner::Popup::Cell)
        designer->CellCommand(command);
    else
        designer->TableCommand(command);
    Show();
}

void DashBoardDlg::OnTreeSelected(HTREEITEM item)
{
    ClickItem(item, TreeClick::Left);
}

void DashBoardDlg::OnTreeRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // The cursor position is converted to tree client coordinates for HitTest. A click on empty
    // space gives a null item, which ClickItem ignores.
    CPoint point;
    GetCursorPos(&point);
    m_tree.ScreenToClient(&point);
    ClickItem(m_tree.HitTest(point), TreeClick::Right);
}

void DashBoardDlg::OnContextMenu(CWnd* wnd, CPoint point)
{
    const HTREEITEM item = m_tree.GetSelectedItem();
    // Only the keyboard form of the context-menu message, as IsKeyboardMenuPoint judges it, opens
    // a menu here, so a mouse right click already handled by OnTreeRightClick does not produce a
    // second popup. Everything else goes to the base class.
    if (IsKeyboardMenuPoint(point) && wnd != nullptr &&
        wnd->GetSafeHwnd() == m_tree.GetSafeHwnd() && item != nullptr)
        ClickItem(item, TreeClick::MenuKey);
    else
        CFormView::OnContextMenu(wnd, point);
}

// The grid combo's new selection is read into the states first, then the designer selects that
// grid and refills the cell combo for it.
void DashBoardDlg::OnGrid()
{
    if (GetDesigner() == nullptr)
        return;
    ReadControls();
    m_designer.Current()->ChooseGrid(
        m_designer.Current()->States().GetSelection(DashBoardDesigner::IDC_GRIDS));
    Show();
}

void DashBoardDlg::OnMoveGrid()
{
    if (GetDesigner() == nullptr)
        return;
    ReadControls();
    // The tree's selected item gives the row whose cell holds the grid to move; the target cell is
    // the cells combo choice just read.
    m_designer.Current()->MoveSelectedGrid(RowOf(m_tree.GetSelectedItem()));
    Show();
}

void DashBoardDlg::OnHelp()
{
    // Opens help at the designer's help context, with this view as owner.
    ShowContextHelp(this, DashBoardDesigner::HelpContext);
}
