/*
 * Forwards each user action to a FieldVisibilityEditor and then redraws from that editor's state.
 * Each handler calls one editor method and then Show. Show refills the list from the editor's
 * rows, reselects the editor's row and pushes its control states to the view. The title box is
 * read only when it loses focus, on OK and when asking about changes, so the editor sees typed
 * text only at those points. OK, Escape and the close box pass through MayClose. The editor is
 * closed only on OK or on a cancel that actually ended the dialog.
 */
#include "editors/FieldVisibilityDlg.h"

#include "editors/ContextHelp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListCtrl.h"

namespace
{

constexpr int VisibilityGroup = 2201;
constexpr int FileCombo = 1247;

// The file combo and the two data buttons pass true in the fourth slot, which the other editor
// templates mark as hidden. They are also left out of the layout and get no handler below.
const DialogTemplateRegistration fieldVisibilityTemplate{{
    FieldVisibilityEditor::IDD,
    "File Properties",
    {
        {0, ControlKind::Static, "File Header"},
        {FieldVisibilityEditor::TitleBox, ControlKind::Edit, ""},
        {0, ControlKind::Static, "Selected File"},
        {FieldVisibilityEditor::SelectedFile, ControlKind::Static, "", false, false, 260},
        {VisibilityGroup, ControlKind::GroupBox, "Page control visibility"},
        {FieldVisibilityEditor::EditableRadio, ControlKind::RadioButton, "Editable"},
        {FieldVisibilityEditor::ReadOnlyRadio, ControlKind::RadioButton, "Read Only"},
        {FieldVisibilityEditor::InvisibleRadio, ControlKind::RadioButton, "Invisible"},
        {FieldVisibilityEditor::UpdateButton, ControlKind::PushButton, "Update"},
        {FieldVisibilityEditor::ClearButton, ControlKind::PushButton, "Clear"},
        {FieldVisibilityEditor::FieldList, ControlKind::ListCtrl, "", false, false, 380, 200},
        {IDOK, ControlKind::DefPushButton, "OK"},
        {FieldVisibilityEditor::HelpButton, ControlKind::PushButton, "Help"},
        {FileCombo, ControlKind::ComboBox, "", true},
        {FieldVisibilityEditor::AssignDataButton, ControlKind::PushButton, "Assign Visibilty Data",
         true},
        {FieldVisibilityEditor::RemoveDataButton, ControlKind::PushButton, "Remove Visibility Data",
         true},
    },
    0,
    Lay::Column({
        Lay::Field(FieldVisibilityEditor::TitleBox),
        Lay::Field(FieldVisibilityEditor::SelectedFile),
        Lay::Group(VisibilityGroup,
                   {
                       Lay::Row({Lay::Control(FieldVisibilityEditor::EditableRadio),
                                 Lay::Control(FieldVisibilityEditor::ReadOnlyRadio),
                                 Lay::Control(FieldVisibilityEditor::InvisibleRadio)}),
                       Lay::Buttons({FieldVisibilityEditor::UpdateButton,
                                     FieldVisibilityEditor::ClearButton}),
                   }),
        Lay::Control(FieldVisibilityEditor::FieldList),
        Lay::Buttons({IDOK, FieldVisibilityEditor::HelpButton}),
    }),
    {{.list = FieldVisibilityEditor::FieldList, .panel = FieldVisibilityEditor::EditableRadio}},
}};
} // namespace

FieldVisibilityDlg::FieldVisibilityDlg(FormInterface& page, AspFile* file, CWnd* parent)
    : CDialog(IDD, parent), m_editor(page, file), m_view(*this)
{
    // Each radio gets a one-id range, and the lambda captures its id so OnRadio knows which button
    // was clicked.
    for (int id : {FieldVisibilityEditor::EditableRadio, FieldVisibilityEditor::ReadOnlyRadio,
                   FieldVisibilityEditor::InvisibleRadio})
        MapControlRange(BN_CLICKED, id, id, [this, id] { OnRadio(id); });
    MapControlRange(BN_CLICKED, FieldVisibilityEditor::UpdateButton,
                    FieldVisibilityEditor::UpdateButton,
                    [this] { Run(&FieldVisibilityEditor::Update); });
    MapControlRange(BN_CLICKED, FieldVisibilityEditor::ClearButton,
                    FieldVisibilityEditor::ClearButton,
                    [this] { Run(&FieldVisibilityEditor::Clear); });
    MapControlRange(EN_KILLFOCUS, FieldVisibilityEditor::TitleBox, FieldVisibilityEditor::TitleBox,
                    [this] { OnTitleLeft(); });
    MapControlRange(BN_CLICKED, FieldVisibilityEditor::HelpButton,
                    FieldVisibilityEditor::HelpButton, [this] { ShowContextHelp(this, IDD); });
    MapRowSelection(FieldVisibilityEditor::FieldList, &FieldVisibilityDlg::OnRowSelected);
}

BOOL FieldVisibilityDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The list must be subclassed and given columns before Load and Show, because Show writes rows
    // into m_list.
    m_list.SubclassDlgItem(FieldVisibilityEditor::FieldList, this);
    SetListColumns(m_list, FieldVisibilityEditor::GetColumns());
    // Load runs before the first Show so the dialog opens with the editor's data rather than empty
    // controls.
    m_editor.Load();
    Show();
    m_toolTips.Create(this);
    AddToolTips(m_toolTips, *this, FieldVisibilityEditor::GetToolTips());
    return TRUE;
}

void FieldVisibilityDlg::Show()
{
    ShowListRows(m_list, m_editor.GetRows());
    m_list.SetCurSel(m_editor.GetSelectedRow());
    m_view.Show(m_editor.GetStates());
}

// Calls the given editor member through the pointer, then redraws, since the command may change
// rows, selection or states.
void FieldVisibilityDlg::Run(void (FieldVisibilityEditor::*command)())
{
    (m_editor.*command)();
    Show();
}

void FieldVisibilityDlg::OnRadio(int id)
{
    m_editor.ToggleRadio(id);
    Show();
}

// Only hands the text to the editor, with no redraw.
void FieldVisibilityDlg::OnTitleLeft()
{
    CString title;
    GetDlgItemText(FieldVisibilityEditor::TitleBox, title);
    m_editor.LeaveTitle(title);
}

void FieldVisibilityDlg::OnRowSelected(int row)
{
    // A negative row, as from a cleared selection, is ignored, so the editor keeps its previous
    // row.
    if (row >= 0)
    {
        m_editor.SelectRow(row);
        Show();
    }
}

void FieldVisibilityDlg::OnOK()
{
    // If MayClose refuses, the dialog stays open and the title is not taken.
    if (!MayClose())
        return;
    CString title;
    GetDlgItemText(FieldVisibilityEditor::TitleBox, title);
    m_editor.TakeTitle(title);
    // The editor is closed before EndDialog, while the dialog's controls still exist.
    m_editor.Close();
    EndDialog(IDOK);
}

void FieldVisibilityDlg::OnCancel()
{
    CDialog::OnCancel();
    // CDialog::OnCancel may leave the dialog open when the close is declined, so the editor is
    // closed only once IsEnded confirms the dialog finished.
    if (IsEnded())
        m_editor.Close();
}

bool FieldVisibilityDlg::MayClose()
{
    // Show runs even when closing is refused, because the take-or-drop choice may have changed the
    // editor's states.
    const bool close = m_editor.TakeOrDropChoice();
    Show();
    return close;
}

int FieldVisibilityDlg::AskAboutChanges()
{
    CString title;
    GetDlgItemText(FieldVisibilityEditor::TitleBox, title);
    const int answer = m_editor.AskAboutTitle(title);
    // On No, the typed text is dropped and the box is reset to the title held in the editor's
    // states.
    if (answer == IDNO)
        SetDlgItemText(FieldVisibilityEditor::TitleBox,
                       m_editor.GetStates().GetText(FieldVisibilityEditor::TitleBox));
    return answer;
}
