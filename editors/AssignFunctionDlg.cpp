/*
 * Lets the user pick a module, class and function for a page element and pass page fields to the
 * function's parameters, while a FunctionAssignment holds all the state and decisions. Each button
 * click or combo change runs one FunctionAssignment command through Run or RunChoice. Show then
 * redraws both lists, their selected rows and the state of every control from the assignment. A
 * click on a list row only hands the row to the assignment and does not redraw. OnInitDialog must
 * give the lists their columns before the assignment is opened and first shown.
 */
#include "editors/AssignFunctionDlg.h"

#include "editors/ContextHelp.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListCtrl.h"

namespace
{

// Controls are placed by the Lay tree, not by coordinates. The parameters list sits left of the
// "<" and ">" column and the fields list sits right of it. The final entries name the two lists
// and tie the parameters list to ">" as its remove button.
const DialogTemplateRegistration assignFunctionTemplate{{
    FunctionAssignment::IDD,
    "Assign Function",
    {
        {0, ControlKind::Static, "Module"},
        {FunctionAssignment::IDC_MODULE, ControlKind::ComboBox, ""},
        {0, ControlKind::Static, "Class"},
        {FunctionAssignment::IDC_CLASS, ControlKind::ComboBox, ""},
        {0, ControlKind::Static, "Function"},
        {FunctionAssignment::IDC_FUNCTION, ControlKind::ComboBox, ""},
        {FunctionAssignment::IDC_ASSIGN, ControlKind::PushButton, "Assign"},
        {FunctionAssignment::IDC_FUNCTION_NAME, ControlKind::Static, "Function not assigned.",
         false, false, 260},
        {FunctionAssignment::IDC_FIELDS, ControlKind::ListCtrl, "", false, false, 200, 160},
        {FunctionAssignment::IDC_MAP, ControlKind::PushButton, "<"},
        {FunctionAssignment::IDC_UNMAP, ControlKind::PushButton, ">"},
        {FunctionAssignment::IDC_PARAMETERS, ControlKind::ListCtrl, "", false, false, 240, 160},
        {1664, ControlKind::PushButton, "Load Classes and Functions", true},
        {1665, ControlKind::PushButton, "Remove", true},
        {IDOK, ControlKind::DefPushButton, "OK"},
        {FunctionAssignment::IDC_HELP_BUTTON, ControlKind::PushButton, "Help"},
    },
    0,
    Lay::Column({
        Lay::Row({Lay::Field(FunctionAssignment::IDC_MODULE),
                  Lay::Field(FunctionAssignment::IDC_CLASS),
                  Lay::Field(FunctionAssignment::IDC_FUNCTION)}),
        Lay::Row({Lay::Control(FunctionAssignment::IDC_ASSIGN),
                  Lay::Control(FunctionAssignment::IDC_FUNCTION_NAME), Lay::Control(1664),
                  Lay::Control(1665)}),
        Lay::Row({Lay::Control(FunctionAssignment::IDC_PARAMETERS),
                  Lay::ButtonColumn({FunctionAssignment::IDC_MAP, FunctionAssignment::IDC_UNMAP}),
                  Lay::Control(FunctionAssignment::IDC_FIELDS)}),
        Lay::Buttons({IDOK, FunctionAssignment::IDC_HELP_BUTTON}),
    }),
    {{.list = FunctionAssignment::IDC_FIELDS},
     {.list = FunctionAssignment::IDC_PARAMETERS, .remove = FunctionAssignment::IDC_UNMAP}},
}};
} // namespace

// The assignment is built from the caller's arguments before any window exists, so its commands
// run only once the handlers below fire after OnInitDialog.
AssignFunctionDlg::AssignFunctionDlg(const ForgeonProject& project, FormInterface& page,
                                     ClassInvokation* invokation, bool allowChange, CWnd* parent)
    : CDialog(IDD, parent), m_assignment(project, page, invokation, allowChange), m_view(*this)
{
    // Each handler covers a range of exactly one control ID, and Run redraws after the command so
    // enabled buttons and list rows follow the new state.
    MapControlRange(BN_CLICKED, FunctionAssignment::IDC_ASSIGN, FunctionAssignment::IDC_ASSIGN,
                    [this] { Run(&FunctionAssignment::Assign); });
    MapControlRange(BN_CLICKED, FunctionAssignment::IDC_MAP, FunctionAssignment::IDC_MAP,
                    [this] { Run(&FunctionAssignment::Map); });
    MapControlRange(BN_CLICKED, FunctionAssignment::IDC_UNMAP, FunctionAssignment::IDC_UNMAP,
                    [this] { Run(&FunctionAssignment::Unmap); });
    MapControlRange(BN_CLICKED, FunctionAssignment::IDC_HELP_BUTTON,
                    FunctionAssignment::IDC_HELP_BUTTON,
                    [this] { ShowContextHelp(this, FunctionAssignment::HelpContext); });
    // A combo change passes the combo's current index to the matching Choose command, so the
    // module, class and function choices each take the index of the row picked.
    MapControlRange(
        CBN_SELCHANGE, FunctionAssignment::IDC_MODULE, FunctionAssignment::IDC_MODULE,
        [this] { RunChoice(&FunctionAssignment::ChooseModule, FunctionAssignment::IDC_MODULE); });
    MapControlRange(
        CBN_SELCHANGE, FunctionAssignment::IDC_CLASS, FunctionAssignment::IDC_CLASS,
        [this] { RunChoice(&FunctionAssignment::ChooseClass, FunctionAssignment::IDC_CLASS); });
    MapControlRange(
        CBN_SELCHANGE, FunctionAssignment::IDC_FUNCTION, FunctionAssignment::IDC_FUNCTION,
        [this]
        { RunChoice(&FunctionAssignment::ChooseFunction, FunctionAssignment::IDC_FUNCTION); });
    // Row clicks only record the selection in the assignment. Nothing is redrawn until the next
    // command.
    MapRowSelection(FunctionAssignment::IDC_FIELDS, &AssignFunctionDlg::OnFieldSelected);
    MapRowSelection(FunctionAssignment::IDC_PARAMETERS, &AssignFunctionDlg::OnParameterSelected);
}

BOOL AssignFunctionDlg::OnInitDialog()
{
    // The base call comes first because the list controls must exist as dialog items before they
    // can be subclassed.
    CDialog::OnInitDialog();
    m_fields.SubclassDlgItem(FunctionAssignment::IDC_FIELDS, this);
    m_parameters.SubclassDlgItem(FunctionAssignment::IDC_PARAMETERS, this);
    SetListColumns(m_fields, FunctionAssignment::FieldColumns());
    SetListColumns(m_parameters, FunctionAssignment::ParameterColumns());
    // Open comes after the columns are set, so the first Show fills rows under the right headers.
    m_assignment.Open();
    Show();
    using A = FunctionAssignment;
    AddControlTips(m_toolTips, *this,
                   {{A::IDC_MODULE, "Select module"},
                    {A::IDC_CLASS, "Select class"},
                    {A::IDC_FUNCTION, "Select function"},
                    {A::IDC_ASSIGN, "Assign function"},
                    {A::IDC_FIELDS, "Fields on the page"},
                    {A::IDC_MAP, "Pass the field to the parameter"},
                    {A::IDC_UNMAP, "Take the field off the parameter"},
                    {A::IDC_PARAMETERS, "Parameters of the function"},
                    {IDOK, "OK"},
                    {A::IDC_HELP_BUTTON, "Help on assigning function"}});
    // Returning TRUE leaves focus where the dialog places it by default.
    return TRUE;
}

void AssignFunctionDlg::Run(void (FunctionAssignment::*command)())
{
    (m_assignment.*command)();
    Show();
}

void AssignFunctionDlg::RunChoice(void (FunctionAssignment::*command)(int), int combo)
{
    // If the item is not a combo box, -1 is passed, so the command gets "no selection" instead of
    // a crash.
    const auto* box = dynamic_cast<CComboBox*>(GetDlgItem(combo));
    (m_assignment.*command)(box != nullptr ? box->GetCurSel() : -1);
    Show();
}

// Forwards the clicked row. The selection then feeds the Map and Unmap commands.
void AssignFunctionDlg::OnFieldSelected(int row)
{
    m_assignment.SelectField(row);
}

void AssignFunctionDlg::OnParameterSelected(int row)
{
    m_assignment.SelectParameter(row);
}

// Rows are filled before the selections are set, so each selected index refers to the rows just
// shown.
void AssignFunctionDlg::Show()
{
    ShowListRows(m_fields, m_assignment.GetFieldRows());
    ShowListRows(m_parameters, m_assignment.GetParameterRows());
    m_fields.SetCurSel(m_assignment.GetSelectedField());
    m_parameters.SetCurSel(m_assignment.GetSelectedParameter());
    // Enabled and shown state of the other controls comes from the assignment's States, applied
    // through m_view in one step.
    m_view.Show(m_assignment.States());
}

// TakeOrDropChoices settles a function chosen but not assigned and a field selected but not
// passed. Show runs even when closing is refused, because settling may already have changed the
// state.
bool AssignFunctionDlg::MayClose()
{
    const bool close = m_assignment.TakeOrDropChoices();
    Show();
    return close;
}
