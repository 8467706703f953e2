/*
 * Edits which of a table's fields have a control on a page, and the order of those controls. Load
 * builds the field rows from the fields given, and FillControls builds the control rows from the
 * page's controls whose field is among them, skipping those added by sync; every create, remove
 * and move changes the page and then refills the controls. A row's data is its index into m_fields
 * or m_controls, and m_selectedControl indexes m_controls. The header box is shown only for a
 * transaction page.
 */
#include "editors/logic/FormControlsEditor.h"

#include "editors/logic/EditorHost.h"
#include "entities/FormInterface.h"
#include "entities/Transaction.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/Module.h"
#include "model/NameUtilities.h"
#include "model/NamedQuestion.h"
#include "model/ProjectNameCheck.h"
#include "model/TypedText.h"
#include "platform/core/MessageBox.h"

#include <algorithm>

namespace
{
ListRow NumberedNameRow(const CString& name, int data)
{
    ListRow row;
    row.cells = {"", name};
    row.data = data;
    return row;
}

// A control whose data says it was added by sync is left out of the list; a control without data
// is shown.
bool IsLeftOut(const FieldRep* rep)
{
    return rep->GetFieldRepData() != nullptr && rep->GetFieldRepData()->IsAddedBySync();
}
} // namespace

FormControlsEditor::FormControlsEditor(std::vector<Field*> fields, FormInterface& page,
                                       Module* module, EditorHost& host)
    : m_fields(std::move(fields)), m_page(page), m_module(module), m_host(host)
{
}

std::vector<ListColumn> FormControlsEditor::GetFieldColumns()
{
    return {{"", 0}, {"Field Name", 70}};
}

std::vector<ListColumn> FormControlsEditor::GetControlColumns()
{
    return {{"", 0}, {"Form Control Name", 70}};
}

const std::vector<ToolTip>& FormControlsEditor::GetToolTips()
{
    static const std::vector<ToolTip> tips = WithToolTipStrings({
        {HeaderBox, 61499, "Form header"},
        {FieldList, 61500, "Fields in table"},
        {CreateButton, 61501, "Add a field to form"},
        {RemoveButton, 61502, "Remove a field from form"},
        {ControlList, 61503, "Fields on the form"},
        {UpButton, 61504, "Move the field up"},
        {DownButton, 61505, "Move the field down"},
        {IDOK, 61506, "OK"},
        {HelpButton, 61507, "Help for field represenation"},
    });
    return tips;
}

void FormControlsEditor::Load()
{
    m_fieldRows.clear();
    for (const Field* field : m_fields)
        m_fieldRows.push_back(
            NumberedNameRow(field->GetFieldName(), static_cast<int>(m_fieldRows.size())));
    FillControls();
    auto* transaction = dynamic_cast<Transaction*>(&m_page);
    m_headerShown = transaction != nullptr;
    // The title comes from the first field's table only; with no fields or no table the header box
    // keeps its text. Example: a title "order_items" shows as "ORDER ITEMS".
    if (transaction != nullptr && !m_fields.empty() && m_fields[0]->GetTable() != nullptr)
    {
        CString title = transaction->GetTableTitle(m_fields[0]->GetTable());
        title.Replace('_', ' ');
        title.MakeUpper();
        m_states.SetText(HeaderBox, title);
    }
}

void FormControlsEditor::FillControls()
{
    m_controls.clear();
    m_controlRows.clear();
    // The page's order is kept, so the swaps made by Move show in the list.
    for (FieldRep* rep : m_page.GetFieldReps())
        if (rep != nullptr && !IsLeftOut(rep) &&
            std::ranges::find(m_fields, rep->GetField()) != m_fields.end())
        {
            m_controlRows.push_back(NumberedNameRow(rep->GetField()->GetFieldName(),
                                                    static_cast<int>(m_controls.size())));
            m_controls.push_back(rep);
        }
    // A selection past the end of a shorter list is dropped.
    if (m_selectedControl >= static_cast<int>(m_controls.size()))
        m_selectedControl = -1;
}

FieldRep* FormControlsEditor::GetSelectedFieldRep() const
{
    return m_selectedControl >= 0 && m_selectedControl < static_cast<int>(m_controls.size())
               ? m_controls[static_cast<size_t>(m_selectedControl)]
               : nullptr;
}

void FormControlsEditor::CreateControl()
{
    if (m_selectedField < 0 || m_selectedField >= static_cast<int>(m_fields.size()))
        return;
    Field* field = m_fields[static_cast<size_t>(m_selectedField)];
    FieldRep* existing = m_page.GetFieldRepForField(field);
    // A shown control refuses the field; a left-out one refuses it only for a key or deleted-flag
    // field, and the message then says the list does not show it.
    if (existing != nullptr && (!IsLeftOut(existing) || field->IsKeyOrDeletedFlag()))
    {
        AfxMessageBox("Can not create form control for the field " +
                      QuotedName(field->GetFieldName()) + ": it already has a form control" +
                      (IsLeftOut(existing) ? ", which this list does not show." : "."));
        return;
    }
    // The master link field is refused before anything is created.
    if (m_page.IsMasterLinkField(field))
    {
        AfxMessageBox("Can not create form control for this field.");
        return;
    }
    if (existing == nullptr)
    {
        // The field's variable is added before it is looked up, so its map can be bound to the new
        // control's data; without a map the control gets no variable.
        auto* rep = new FieldRep(field);
        rep->SetFieldRepData(new FieldRepData);
        m_page.AddVariableForField(field);
        if (const FieldVariableMap* map = m_page.FindFieldVariableMapByField(field))
            rep->GetFieldRepData()->SetVariable(map->variable);
        m_page.AddFieldRep(rep);
    }
    FillControls();
}

void FormControlsEditor::RemoveControl()
{
    FieldRep* rep = GetSelectedFieldRep();
    if (rep == nullptr ||
        !m_host.ConfirmWarning(NamedQuestion("Do you really want to remove the Form Control?",
                                             rep->GetField()->GetFieldName())))
        return;
    // The module, when there is one, may still refuse after the user confirmed; nothing is removed
    // then.
    if (m_module != nullptr && !m_module->CanRemoveFieldRep(rep, &m_page))
        return;
    m_page.DeleteFieldRep(rep);
    // The removed control's index no longer holds, so the selection is dropped.
    m_selectedControl = -1;
    FillControls();
}

void FormControlsEditor::Move(int step)
{
    FieldRep* rep = GetSelectedFieldRep();
    const int other = m_selectedControl + step;
    // Example: with three controls and row 1 selected, MoveUp swaps rows 1 and 0 and selects 0;
    // MoveUp on row 0 gives -1 and does nothing.
    if (rep == nullptr || other < 0 || other >= static_cast<int>(m_controls.size()))
        return;
    m_page.SwapFieldReps(rep, m_controls[static_cast<size_t>(other)]);
    m_selectedControl = other;
    FillControls();
}

void FormControlsEditor::TakeHeader(const CString& shown)
{
    // Only a shown header whose text changed is taken.
    if (m_headerShown && shown != m_states.GetText(HeaderBox))
        LeaveHeader(shown);
}

int FormControlsEditor::AskAboutHeader(const CString& shown) const
{
    if (!m_headerShown || shown == m_states.GetText(HeaderBox))
        return IDNO;
    return AskAboutEditedItem("form header", shown, /*isNew=*/false);
}

void FormControlsEditor::LeaveHeader(const CString& header)
{
    m_states.SetText(HeaderBox, header);
    // The header is kept in the box even with a special character; the message only warns.
    if (HasSpecialCharacters(header))
        AfxMessageBox(" Special character in form name. Please check.");
}
