/*
 * Edits the properties of one page control (FieldRep). FieldRepDlg is the property page, with its
 * state and rules held in ControlPropertiesEditor, and FieldRepPropertiesDlg wraps that page as
 * the only tab of a tab control. Each FieldRepDlg handler first copies the typed boxes and combo
 * selections into the editor through ReadControls, stops if they fail to read, runs one editor
 * command and then redraws through Show. ShowAdvanced shows or hides the part below "Advanced>>"
 * and, when the page sits in a tab, has the owner refit around the page's new size.
 * ViewControlPropertiesHost is the host through which the editor opens the function-assignment and
 * field-link dialogs.
 */
#include "editors/FieldRepDlg.h"

#include "editors/AdvancedArea.h"
#include "editors/AssignFunctionDlg.h"
#include "editors/ContextHelp.h"
#include "editors/DialogParts.h"
#include "editors/LinkDialogs.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListCtrl.h"

#include <QLayout>
#include <QWidget>

#include <algorithm>

namespace
{

// Constructed after the set-up: the part below "Advanced>>" is hidden once the dialog is laid
// out at its size.
constexpr UINT WM_COLLAPSE_PROPERTIES = WM_USER + 0x156;

// Labels that are shown and hidden with their boxes.
constexpr int MaxLengthLabel = 2101;
constexpr int WidthLabel = 2102;
constexpr int RowsLabel = 2103;
constexpr int ColumnsLabel = 2104;
constexpr int ValuesLabel = 2105;
constexpr int DisplayLabel = 2106;
constexpr int FrontLabel = 2107;
constexpr int BackLabel = 2108;
constexpr int EventsLabel = 2110;
constexpr int CandidatesLabel = 2111;

// The part below "Advanced>>", the lowest control last.
const std::vector<int> advancedArea = {
    ControlPropertiesEditor::AssignFunctionButton,
    ControlPropertiesEditor::RemoveFunctionButton,
    ControlPropertiesEditor::FunctionLabel,
    FrontLabel,
    ControlPropertiesEditor::FrontCombo,
    BackLabel,
    ControlPropertiesEditor::BackCombo,
    ControlPropertiesEditor::LinkList,
    ControlPropertiesEditor::AssignLinkButton,
    ControlPropertiesEditor::RemoveLinkButton,
    EventsLabel,
    ControlPropertiesEditor::EventCombo,
    CandidatesLabel,
    ControlPropertiesEditor::CandidateCombo,
    ControlPropertiesEditor::AddRecomputeButton,
    ControlPropertiesEditor::RemoveRecomputeButton,
    ControlPropertiesEditor::RecomputeList,
};

// Two templates are registered: the property page, and the tab dialog that holds it. The controls
// made with Hidden start hidden and are gathered in the layout's last row. Both lists are tied to
// their remove buttons.
const DialogTemplateRegistration fieldRepTemplates{
    {
        ControlPropertiesEditor::IDD,
        "Control properties",
        {
            {0, ControlKind::Static, "Caption"},
            {ControlPropertiesEditor::CaptionBox, ControlKind::Edit, ""},
            {ControlPropertiesEditor::CompulsoryCheck, ControlKind::CheckBox, "Compulsary Field"},
            {ControlPropertiesEditor::SeparateRowCheck, ControlKind::CheckBox,
             "Place on seperate row"},
            {0, ControlKind::Static, "Control Type"},
            {ControlPropertiesEditor::KindCombo, ControlKind::ComboBox, ""},
            {MaxLengthLabel, ControlKind::Static, "Max Length"},
            {ControlPropertiesEditor::MaxLengthBox, ControlKind::Edit, ""},
            {WidthLabel, ControlKind::Static, "Width"},
            {ControlPropertiesEditor::WidthBox, ControlKind::Edit, ""},
            {RowsLabel, ControlKind::Static, "Rows"},
            {ControlPropertiesEditor::RowsBox, ControlKind::Edit, ""},
            {ColumnsLabel, ControlKind::Static, "Columns"},
            {ControlPropertiesEditor::ColumnsBox, ControlKind::Edit, ""},
            {ValuesLabel, ControlKind::Static, "Radio Values"},
            {ControlPropertiesEditor::ValueStringsBox, ControlKind::Edit, ""},
            {DisplayLabel, ControlKind::Static, "Radio display"},
            {ControlPropertiesEditor::DisplayStringsBox, ControlKind::Edit, ""},
            {IDOK, ControlKind::DefPushButton, "OK"},
            {ControlPropertiesEditor::HelpButton, ControlKind::PushButton, "Help"},
            {ControlPropertiesEditor::AdvancedButton, ControlKind::PushButton, "Advanced>>"},
            {ControlPropertiesEditor::AssignFunctionButton, ControlKind::PushButton,
             "Assign Function"},
            {ControlPropertiesEditor::RemoveFunctionButton, ControlKind::PushButton,
             "Remove Function"},
            {ControlPropertiesEditor::FunctionLabel, ControlKind::Static, "Function not assigned.",
             false, false, 260},
            {FrontLabel, ControlKind::Static, "Front Field"},
            {ControlPropertiesEditor::FrontCombo, ControlKind::ComboBox, ""},
            {BackLabel, ControlKind::Static, "Back Field"},
            {ControlPropertiesEditor::BackCombo, ControlKind::ComboBox, ""},
            {ControlPropertiesEditor::LinkList, ControlKind::ListCtrl, "", false, false, 300, 80},
            {ControlPropertiesEditor::AssignLinkButton, ControlKind::PushButton, "Assign Link"},
            {ControlPropertiesEditor::RemoveLinkButton, ControlKind::PushButton, "Remove Link"},
            {EventsLabel, ControlKind::Static, "Events"},
            {ControlPropertiesEditor::EventCombo, ControlKind::ComboBox, ""},
            {CandidatesLabel, ControlKind::Static, "Recompute"},
            {ControlPropertiesEditor::CandidateCombo, ControlKind::ComboBox, ""},
            {ControlPropertiesEditor::AddRecomputeButton, ControlKind::PushButton, ">"},
            {ControlPropertiesEditor::RemoveRecomputeButton, ControlKind::PushButton, "<"},
            {ControlPropertiesEditor::RecomputeList, ControlKind::ListCtrl, "", false, false, 300,
             100},
            Hidden(2120, ControlKind::Static, "Selected Field"),
            Hidden(2121, ControlKind::PushButton, "Update"),
            Hidden(2122, ControlKind::Static, "Range"),
            Hidden(1052, ControlKind::Edit, ""),
            Hidden(2123, ControlKind::Static, "Variable"),
            Hidden(2124, ControlKind::Static, "Field Representation Data"),
            Hidden(2125, ControlKind::ComboBox, ""),
            Hidden(2126, ControlKind::Static, "Input Variables"),
            Hidden(2127, ControlKind::PushButton, "Assign Variable"),
            Hidden(2128, ControlKind::CheckBox, "Select All as default caption for combobox"),
            Hidden(2129, ControlKind::CheckBox, "None as default caption for combobox"),
            Hidden(1643, ControlKind::CheckBox, "Internal Search"),
            Hidden(2130, ControlKind::PushButton, "Map Ref Field"),
            Hidden(2131, ControlKind::PushButton, "AssignRecomputeProcedure"),
            Hidden(2132, ControlKind::PushButton, "RemoveRecomputeProcedure"),
        },
        0,
        Lay::Column({
            Lay::Row({Lay::Field(ControlPropertiesEditor::CaptionBox),
                      Lay::Control(ControlPropertiesEditor::CompulsoryCheck),
                      Lay::Control(ControlPropertiesEditor::SeparateRowCheck)}),
            Lay::Field(ControlPropertiesEditor::KindCombo),
            Lay::Row({Lay::Field(ControlPropertiesEditor::MaxLengthBox),
                      Lay::Field(ControlPropertiesEditor::WidthBox),
                      Lay::Field(ControlPropertiesEditor::RowsBox),
                      Lay::Field(ControlPropertiesEditor::ColumnsBox)}),
            Lay::Row({Lay::Field(ControlPropertiesEditor::ValueStringsBox),
                      Lay::Field(ControlPropertiesEditor::DisplayStringsBox)}),
            Lay::Buttons({IDOK, ControlPropertiesEditor::HelpButton,
                          ControlPropertiesEditor::AdvancedButton}),
            Lay::Row({Lay::Control(ControlPropertiesEditor::AssignFunctionButton),
                      Lay::Control(ControlPropertiesEditor::RemoveFunctionButton),
                      Lay::Control(ControlPropertiesEditor::FunctionLabel)}),
            Lay::Row({Lay::Field(ControlPropertiesEditor::FrontCombo),
                      Lay::Field(ControlPropertiesEditor::BackCombo)}),
            Lay::Row({Lay::Control(ControlPropertiesEditor::LinkList),
                      Lay::ButtonColumn({ControlPropertiesEditor::AssignLinkButton,
                                         ControlPropertiesEditor::RemoveLinkButton})}),
            Lay::Row({Lay::Field(ControlPropertiesEditor::EventCombo),
                      Lay::Field(ControlPropertiesEditor::CandidateCombo),
                      Lay::ButtonColumn({ControlPropertiesEditor::AddRecomputeButton,
                                         ControlPropertiesEditor::RemoveRecomputeButton})}),
            Lay::Control(ControlPropertiesEditor::RecomputeList),
            Lay::Row({Lay::Control(2120), Lay::Control(2121), Lay::Field(1052), Lay::Control(2123),
                      Lay::Control(2124), Lay::Control(2125), Lay::Control(2126),
                      Lay::Control(2127), Lay::Control(2128), Lay::Control(2129),
                      Lay::Control(1643), Lay::Control(2130), Lay::Control(2131),
                      Lay::Control(2132)}),
        }),
        {{.list = ControlPropertiesEditor::LinkList,
          .remove = ControlPropertiesEditor::RemoveLinkButton,
          .nameColumn = 1},
         {.list = ControlPropertiesEditor::RecomputeList,
          .remove = ControlPropertiesEditor::RemoveRecomputeButton,
          .nameColumn = 1}},
    },
    {
        FieldRepPropertiesDlg::IDD,
        "Manage Control Settings",
        {
            {FieldRepPropertiesDlg::IDC_TABS, ControlKind::TabCtrl, ""},
            {IDOK, ControlKind::DefPushButton, "OK"},
            {FieldRepPropertiesDlg::IDC_HELP_BUTTON, ControlKind::PushButton, "Help"},
        },
        0,
        Lay::Column({
            Lay::Control(FieldRepPropertiesDlg::IDC_TABS),
            Lay::Buttons({IDOK, FieldRepPropertiesDlg::IDC_HELP_BUTTON}),
        }),
    },
};

} // namespace

// Opens the assignment dialog with changes allowed. Anything but OK yields nullptr. On OK an
// existing invocation is returned as it was, and otherwise the invocation the dialog made is taken
// out of it, so it outlives the dialog object.
ClassInvokation* ViewControlPropertiesHost::AssignFunction(FormInterface& page,
                                                           ClassInvokation* current)
{
    AssignFunctionDlg dialog(m_project, page, current, true, m_parent);
    if (dialog.DoModal() != IDOK)
        return nullptr;
    return current != nullptr ? current : dialog.TakeCreatedInvokation();
}

// The dialog's result is ignored. The link dialog works on the control it is given.
void ViewControlPropertiesHost::EditFieldLinks(FieldRep& control, FormInterface& page)
{
    FieldLinkControlDlg dialog(m_project, control, page, m_parent);
    dialog.DoModal();
}

// m_owner is null when the page runs as a dialog of its own, and points to the tab dialog when the
// page is a tab. OnOK, OnCancel and ShowAdvanced branch on it. The editor gets the host, which
// opens sub-dialogs with this page as their parent.
FieldRepDlg::FieldRepDlg(ForgeonProject& project, FormInterface& page, FieldRep& control,
                         FieldRepPropertiesDlg* owner, CWnd* parent)
    : CDialog(IDD, parent), m_host(project, this), m_editor(page, control, &m_host), m_owner(owner),
      m_view(*this)
{
    // Every handler below goes through ReadControls first, so typed but unsaved values reach the
    // editor before any command runs.
    MapControlRange(BN_CLICKED, ControlPropertiesEditor::CompulsoryCheck,
                    ControlPropertiesEditor::CompulsoryCheck,
                    [this] { Run(&ControlPropertiesEditor::ToggleCompulsory); });
    // The separate-row check only copies the controls into the editor. It runs no command and does
    // not redraw.
    MapControlRange(BN_CLICKED, ControlPropertiesEditor::SeparateRowCheck,
                    ControlPropertiesEditor::SeparateRowCheck, [this] { ReadControls(); });
    MapControlRange(CBN_SELCHANGE, ControlPropertiesEditor::KindCombo,
                    ControlPropertiesEditor::KindCombo, [this] { OnKindChange(); });
    MapControlRange(BN_CLICKED, ControlPropertiesEditor::AssignFunctionButton,
                    ControlPropertiesEditor::AssignFunctionButton,
                    [this] { Run(&ControlPropertiesEditor::AssignFunction); });
    MapControlRange(BN_CLICKED, ControlPropertiesEditor::RemoveFunctionButton,
                    ControlPropertiesEditor::RemoveFunctionButton,
                    [this] { Run(&ControlPropertiesEditor::RemoveFunction); });
    MapControlRange(BN_CLICKED, ControlPropertiesEditor::AssignLinkButton,
                    ControlPropertiesEditor::AssignLinkButton,
                    [this] { Run(&ControlPropertiesEditor::AssignLink); });
    // Removing a link uses the row last clicked in the link list, not the list's own selection.
    MapControlRange(BN_CLICKED, ControlPropertiesEditor::RemoveLinkButton,
                    ControlPropertiesEditor::RemoveLinkButton, [this] { OnRemoveLink(); });
    MapControlRange(CBN_SELCHANGE, ControlPropertiesEditor::EventCombo,
                    ControlPropertiesEditor::EventCombo, [this] { OnEventChange(); });
    MapControlRange(BN_CLICKED, ControlPropertiesEditor::AddRecomputeButton,
                    ControlPropertiesEditor::AddRecomputeButton, [this] { OnAddRecompute(); });
    MapControlRange(BN_CLICKED, ControlPropertiesEditor::RemoveRecomputeButton,
                    ControlPropertiesEditor::RemoveRecomputeButton,
                    [this] { OnRemoveRecompute(); });
    MapControlRange(BN_CLICKED, ControlPropertiesEditor::AdvancedButton,
                    ControlPropertiesEditor::AdvancedButton, [this] { OnAdvanced(); });
    MapControlRange(BN_CLICKED, ControlPropertiesEditor::HelpButton,
                    ControlPropertiesEditor::HelpButton, [this] { ShowContextHelp(this, IDD); });
    MapRowSelection(ControlPropertiesEditor::RecomputeList, &FieldRepDlg::OnRecomputeSelected);
    MapRowSelection(ControlPropertiesEditor::LinkList, &FieldRepDlg::OnLinkSelected);
    // WM_COLLAPSE_PROPERTIES is posted from OnInitDialog and handled by OnCollapse.
    MapMessage(WM_COLLAPSE_PROPERTIES, &FieldRepDlg::OnCollapse);
}

BOOL FieldRepDlg::OnInitDialog()
{
    // The window becomes a child before the base set-up, so a tab page is embedded in the owner's
    // tab control rather than opening as its own window.
    if (m_owner != nullptr)
    {
        // A page inside the owner's tab control.
        ModifyStyle(0, WS_CHILD);
        GetSafeHwnd()->setWindowFlags(Qt::Widget);
    }
    CDialog::OnInitDialog();
    m_recomputes.SubclassDlgItem(ControlPropertiesEditor::RecomputeList, this);
    m_links.SubclassDlgItem(ControlPropertiesEditor::LinkList, this);
    SetListColumns(m_recomputes, ControlPropertiesEditor::GetRecomputeColumns());
    SetListColumns(m_links, ControlPropertiesEditor::GetLinkColumns());
    // The editor loads from the control before the first Show, which reads its state.
    m_editor.Load();
    Show();
    SetWindowText(m_editor.GetTitle());
    m_toolTips.Create(this);
    AddToolTips(m_toolTips, *this, ControlPropertiesEditor::GetToolTips());
    // Because this is posted rather than called, the collapse runs after the message already
    // queued when the dialog is being set up.
    PostMessage(WM_COLLAPSE_PROPERTIES);
    return TRUE;
}

void FieldRepDlg::DoDataExchange(CDataExchange* pDX)
{
    // The controls show the editor's state; only the typed values are read.
    if (!pDX->m_bSaveAndValidate)
        return;
    DDX_Text(pDX, ControlPropertiesEditor::CaptionBox, m_editor.caption);
    DDX_Text(pDX, ControlPropertiesEditor::DisplayStringsBox, m_editor.displayStrings);
    DDX_Text(pDX, ControlPropertiesEditor::ValueStringsBox, m_editor.valueStrings);
    DDX_Text(pDX, ControlPropertiesEditor::MaxLengthBox, m_editor.maxLength);
    DDX_Text(pDX, ControlPropertiesEditor::WidthBox, m_editor.width);
    DDX_Text(pDX, ControlPropertiesEditor::RowsBox, m_editor.rows);
    DDX_Text(pDX, ControlPropertiesEditor::ColumnsBox, m_editor.columns);
    // The check is read into an int, and any non-zero state counts as on.
    int separate = 0;
    DDX_Check(pDX, ControlPropertiesEditor::SeparateRowCheck, separate);
    m_editor.separateRow = separate != 0;
}

// UpdateData(TRUE) runs DoDataExchange in saving mode. If a box fails to read, false is returned
// before the combo selections are copied, and the caller skips its command.
bool FieldRepDlg::ReadControls()
{
    if (!UpdateData(TRUE))
        return false;
    m_editor.frontSelection = SelectionOf(*this, ControlPropertiesEditor::FrontCombo);
    m_editor.backSelection = SelectionOf(*this, ControlPropertiesEditor::BackCombo);
    m_editor.candidateSelection = SelectionOf(*this, ControlPropertiesEditor::CandidateCombo);
    return true;
}

// The editor's states go to m_view first. Then the kind-specific boxes are shown or hidden and
// both lists are refilled.
void FieldRepDlg::Show()
{
    const ControlStates states = m_editor.GetStates();
    m_view.Show(states);
    const auto show = [this](std::initializer_list<int> ids, bool shown)
    {
        for (int id : ids)
            GetDlgItem(id)->ShowWindow(shown ? SW_SHOW : SW_HIDE);
    };
    // Each label hides with its box. For example, ShowsTextAreaSizes false hides the Rows and
    // Columns labels and both boxes together.
    show({MaxLengthLabel, ControlPropertiesEditor::MaxLengthBox}, m_editor.ShowsMaxLength());
    show({WidthLabel, ControlPropertiesEditor::WidthBox}, m_editor.ShowsTextBoxSizes());
    show({RowsLabel, ControlPropertiesEditor::RowsBox, ColumnsLabel,
          ControlPropertiesEditor::ColumnsBox},
         m_editor.ShowsTextAreaSizes());
    show({ValuesLabel, ControlPropertiesEditor::ValueStringsBox, DisplayLabel,
          ControlPropertiesEditor::DisplayStringsBox},
         m_editor.ShowsRadioValues());
    ShowListRows(m_recomputes, m_editor.GetRecomputeListRows());
    ShowListRows(m_links, m_editor.GetLinkListRows());
}

// No command runs, and nothing is redrawn, unless the controls read.
void FieldRepDlg::Run(void (ControlPropertiesEditor::*command)())
{
    if (!ReadControls())
        return;
    (m_editor.*command)();
    Show();
}

// The typed values are read first, so they are not lost when the kind changes which boxes are
// shown.
void FieldRepDlg::OnKindChange()
{
    if (!ReadControls())
        return;
    m_editor.SelectKind(SelectionOf(*this, ControlPropertiesEditor::KindCombo));
    Show();
    // The kind's boxes change the height of the part above the button.
    ShowAdvanced();
}

void FieldRepDlg::OnEventChange()
{
    if (!ReadControls())
        return;
    m_editor.SelectEventItem(SelectionOf(*this, ControlPropertiesEditor::EventCombo));
    // The clicked recompute row is cleared because the list is refilled for the new event, so an
    // old row index would point into other rows.
    m_clickedRecompute = -1;
    Show();
}

void FieldRepDlg::OnAddRecompute()
{
    if (!ReadControls())
        return;
    // This uses the candidate selection just copied by ReadControls.
    m_editor.AddRecompute(m_editor.candidateSelection);
    Show();
}

void FieldRepDlg::OnRemoveRecompute()
{
    if (!ReadControls())
        return;
    // This passes -1 when no recompute row has been clicked since the list last changed.
    m_editor.RemoveRecompute(m_clickedRecompute);
    // Reset because rows shift after a removal.
    m_clickedRecompute = -1;
    Show();
}

void FieldRepDlg::OnRemoveLink()
{
    if (!ReadControls())
        return;
    // The same rule applies to links as to recomputes: -1 when no row has been clicked, and
    // cleared after use.
    m_editor.RemoveLink(m_clickedLink);
    m_clickedLink = -1;
    Show();
}

void FieldRepDlg::OnRecomputeSelected(int row)
{
    m_clickedRecompute = row;
}

void FieldRepDlg::OnLinkSelected(int row)
{
    m_clickedLink = row;
}

void FieldRepDlg::OnAdvanced()
{
    if (!ReadControls())
        return;
    // Only the editor's flag flips here. Show and ShowAdvanced apply it to the window.
    m_editor.ToggleAdvanced();
    Show();
    ShowAdvanced();
}

// The height of the page changes when the advanced area is shown or hidden, so a tab page tells
// its owner to refit the tab control and the dialog.
void FieldRepDlg::ShowAdvanced()
{
    ShowAdvancedArea(*this, advancedArea, ControlPropertiesEditor::AdvancedButton,
                     m_editor.IsAdvancedShown());
    if (m_owner != nullptr)
        m_owner->FitPage();
}

LRESULT FieldRepDlg::OnCollapse(WPARAM, LPARAM)
{
    ShowAdvanced();
    return 0;
}

// Short-circuit: the editor writes back only if the controls read.
bool FieldRepDlg::WriteBack()
{
    return ReadControls() && m_editor.WriteBack();
}

// Ok is told whether the page is a tab. A tab page ends the owning dialog, so the whole tab dialog
// closes with IDOK.
void FieldRepDlg::OnOK()
{
    if (!ReadControls() || !m_editor.Ok(m_owner != nullptr))
        return;
    if (m_owner != nullptr)
        m_owner->EndDialog(IDOK);
    else
        EndDialog(IDOK);
}

// Escape in a tab page cancels the owner rather than just the child page.
void FieldRepDlg::OnCancel()
{
    if (m_owner != nullptr)
        m_owner->OnCancel();
    else
        CDialog::OnCancel();
}

// IDCANCEL here keeps the dialog open, just as a failed read does for OK.
int FieldRepDlg::AskAboutChanges()
{
    // Boxes that do not read stay open, as for OK.
    if (!ReadControls())
        return IDCANCEL;
    return m_editor.AskAboutChanges();
}

// Only one page is made. It is created as a modeless child of the tab control, and AddPage takes
// ownership of it before the pages are laid out.
void FieldRepTabCtrl::InitPages()
{
    auto page = std::make_unique<FieldRepDlg>(m_owner.m_project, m_owner.m_page, m_owner.m_control,
                                              &m_owner, this);
    page->Create(FieldRepDlg::IDD, this);
    AddPage("Control Properties", std::move(page));
    LayoutPages();
}

// Page 0 is the only page. If that page is not a FieldRepDlg, this returns null, and every caller
// checks for null.
FieldRepDlg* FieldRepTabCtrl::GetFieldRepPage() const
{
    return dynamic_cast<FieldRepDlg*>(GetPage(0));
}

// Switching tabs needs no action.
void FieldRepTabCtrl::OnPageSelected(CWnd*) {}

FieldRepPropertiesDlg::FieldRepPropertiesDlg(ForgeonProject& project, FormInterface& page,
                                             FieldRep& control, CWnd* parent)
    : CDialog(IDD, parent), m_project(project), m_page(page), m_control(control), m_tabs(*this)
{
    MapControlRange(BN_CLICKED, IDC_HELP_BUTTON, IDC_HELP_BUTTON,
                    [this] { ShowContextHelp(this, IDD); });
}

// The tab control is subclassed before InitPages, which adds the page to it. FitPage then sizes
// the dialog around that page.
BOOL FieldRepPropertiesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_tabs.SubclassDlgItem(IDC_TABS, this);
    m_tabs.InitPages();
    FitPage();
    return TRUE;
}

// The page is never narrowed below what its controls ask for. For example, a page at left 2, top
// 24, 300 wide and 400 high with a size hint of 340 is widened to 340, so right becomes 342. The
// tab control is then fixed at 346 by 428.
void FieldRepPropertiesDlg::FitPage()
{
    FieldRepDlg* page = m_tabs.GetFieldRepPage();
    if (page == nullptr || page->GetSafeHwnd() == nullptr)
        return;
    CRect pageRect;
    page->GetWindowRect(&pageRect);
    m_tabs.ScreenToClient(&pageRect);
    // The page keeps the width its controls ask for.
    const int width = std::max(pageRect.Width(), page->GetSafeHwnd()->sizeHint().width());
    if (width != pageRect.Width())
    {
        page->SetWindowPos(nullptr, 0, 0, width, pageRect.Height(), SWP_NOMOVE | SWP_NOZORDER);
        pageRect.right = pageRect.left + width;
    }
    // The tab control holds the page below its tabs with a small frame.
    m_tabs.GetSafeHwnd()->setFixedSize(pageRect.right + 4, pageRect.bottom + 4);
    // The layout is recomputed so its minimum follows the new tab size. The height is set to
    // exactly that minimum, so the dialog also shrinks when the advanced part hides, while the
    // width never drops below its current value.
    if (QLayout* layout = GetSafeHwnd()->layout())
    {
        layout->invalidate();
        layout->activate();
        CRect window;
        GetWindowRect(&window);
        SetWindowPos(nullptr, 0, 0, std::max(window.Width(), layout->minimumSize().width()),
                     layout->minimumSize().height(), SWP_NOMOVE | SWP_NOZORDER);
    }
}

// Without a page there is nothing to ask about, so the answer is IDNO.
int FieldRepPropertiesDlg::AskAboutChanges()
{
    FieldRepDlg* page = m_tabs.GetFieldRepPage();
    return page != nullptr ? page->AskAboutChanges() : IDNO;
}

void FieldRepPropertiesDlg::OnOK()
{
    FieldRepDlg* page = m_tabs.GetFieldRepPage();
    // If the page fails to write back, the dialog stays open.
    if (page != nullptr && !page->WriteBack())
        return;
    EndDialog(IDOK);
}
