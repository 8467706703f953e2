/*
 * Edits a page's free variables through a row list kept in step with the owner's mapping vector.
 * m_rows holds the displayed cells and m_rowMaps holds the mapping behind each row at the same
 * index, so the two are always pushed and erased together. Open rebuilds the rows and frees
 * deleted mappings that nothing uses. ClickRow loads a row into the name and value boxes and turns
 * the Add button into "Update". AddOrUpdate checks the typed name and value, then rewrites the
 * selected mapping or appends a new one to the owner's list. Close and row switches go through
 * TakeTypedVariable, which asks about text that was typed but not stored.
 */
#include "editors/logic/VariableEditor.h"

#include "entities/FormInterface.h"
#include "entities/Variable.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/ForgeonProject.h"
#include "model/NameUtilities.h"
#include "model/NamedQuestion.h"
#include "model/ProjectNameCheck.h"
#include "model/SitePageNames.h"
#include "model/TypedText.h"
#include "model/TypedTexts.h"
#include "platform/core/MessageBox.h"

#include <algorithm>

VariableEditor::VariableEditor(ForgeonProject& project, std::vector<FieldVariableMap*>& maps,
                               FormInterface* page)
    : m_project(project), m_maps(maps), m_page(page)
{
}

const std::vector<ListColumn>& VariableEditor::Columns()
{
    // The first column is blank and zero-width, and RowOf fills it with an empty cell, so the name
    // sits at cells[1] and the value at cells[2]; Delete and TakeTypedVariable read those indexes.
    static const std::vector<ListColumn> columns = {
        {"", 0}, {"Variable Name", 40}, {"Default Value", 25}};
    return columns;
}

ListRow VariableEditor::RowOf(const FieldVariableMap& map)
{
    ListRow row;
    row.cells = {"", map.variable->GetFieldName(), map.variable->GetValue()};
    return row;
}

void VariableEditor::Open()
{
    m_rows.clear();
    m_rowMaps.clear();
    // This loop walks a copy because Release takes mappings out of m_maps, and erasing from the
    // vector being iterated would break the loop.
    const std::vector<FieldVariableMap*> maps = m_maps;
    for (FieldVariableMap* map : maps)
    {
        // A mapping without a variable is neither listed nor released.
        if (map->variable == nullptr)
            continue;
        // A name containing Field::deletedFlagName marks a deleted variable. It stays out of the
        // rows, and it is freed only when IsReferenced, called with reporting off, finds no use.
        if (map->variable->GetFieldName().Find(Field::deletedFlagName) < 0)
        {
            m_rows.push_back(RowOf(*map));
            m_rowMaps.push_back(map);
        }
        else if (!IsReferenced(map, /*report=*/false))
            Release(map);
    }
    // Clear unchecks both scope boxes, then SetScope checks Input again, so the dialog opens with
    // only Input set.
    Clear();
    SetScope(/*local=*/false, /*input=*/true);
}

bool VariableEditor::IsUpdateMode() const
{
    // The Add button's caption is the mode flag: ClickRow sets it to "Update" and ResetButtons
    // sets it back to "Add".
    return m_states.GetText(IDC_ADD) == "Update";
}

void VariableEditor::SetScope(bool local, bool input)
{
    m_states.SetCheck(IDC_LOCAL, local);
    m_states.SetCheck(IDC_INPUT, input);
}

void VariableEditor::ResetButtons()
{
    m_states.SetText(IDC_ADD, "Add");
    m_states.Enable(IDC_DELETE, false);
    m_selectedRow = -1;
}

void VariableEditor::AddOrUpdate()
{
    const CString name = m_states.GetText(IDC_NAME);
    if (name.IsEmpty())
    {
        AfxMessageBox("Please enter valid variable name.");
        return;
    }
    // The checks run in order (empty name, variable-name rules, then a name the page already
    // holds), and the first refusal stops with its message.
    if (const CString refusal = NameRefusal(name, RefuseVariableName(name)); !refusal.IsEmpty())
    {
        AfxMessageBox(refusal);
        return;
    }
    if (const CString refusal = NameRefusal(name, RefuseHeldName(name)); !refusal.IsEmpty())
    {
        AfxMessageBox(refusal);
        return;
    }
    const CString value = m_states.GetText(IDC_DEFAULT_VALUE);
    if (const CString refusal = RefuseLineBreaks({{"default value", value}}); !refusal.IsEmpty())
    {
        AfxMessageBox(refusal);
        return;
    }
    // In update mode with no selected row nothing is stored, but the buttons and boxes are still
    // reset below.
    if (IsUpdateMode() && m_selectedRow >= 0)
    {
        FieldVariableMap* map = m_rowMaps[m_selectedRow];
        map->variable->SetName(name);
        map->variable->SetValue(value);
        map->variable->SetKind(Variable::pageKind);
        m_rows[m_selectedRow] = RowOf(*map);
    }
    else if (!IsUpdateMode())
    {
        auto* variable = new Variable();
        variable->SetName(name);
        variable->SetValue(value);
        variable->SetKind(Variable::pageKind);
        // The new mapping's other member is null, and the mapping is appended to the owner's list
        // as well as to the rows.
        auto* map = new FieldVariableMap{nullptr, variable};
        m_maps.push_back(map);
        m_rows.push_back(RowOf(*map));
        m_rowMaps.push_back(map);
    }
    ResetButtons();
    SetScope(/*local=*/false, /*input=*/true);
    // Taken: a second Enter has nothing to add again.
    m_states.SetText(IDC_NAME, "");
    m_states.SetText(IDC_DEFAULT_VALUE, "");
}

CString VariableEditor::RefuseHeldName(const CString& name) const
{
    // In update mode the selected mapping is skipped, so "Total" may be renamed "TOTAL", while
    // adding "total" beside an existing "Total" is refused.
    const FieldVariableMap* edited =
        IsUpdateMode() && m_selectedRow >= 0 ? m_rowMaps[m_selectedRow] : nullptr;
    for (const FieldVariableMap* map : m_maps)
        if (map != edited && map->variable != nullptr &&
            map->variable->GetFieldName().CompareNoCase(name) == 0)
            return "the page already holds the variable " +
                   QuotedName(map->variable->GetFieldName());
    return "";
}

bool VariableEditor::IsReferenced(FieldVariableMap* map, bool report)
{
    return m_project.IsPageVariableInUse(m_page, map, report);
}

void VariableEditor::Release(FieldVariableMap* map)
{
    m_project.ReleasePageVariable(m_page, m_maps, map);
}

void VariableEditor::Delete()
{
    // Nothing happens without a selected row or unless the user answers OK; cells[1] supplies the
    // variable's name for the question.
    if (m_selectedRow < 0 || m_rows.empty() ||
        AfxMessageBox(
            NamedQuestion("Do you want to delete variable?", m_rows[m_selectedRow].cells[1]),
            MB_OKCANCEL) != IDOK)
        return;
    // The rows change only when the project deletes the mapping; otherwise the list stays as it
    // was and the user is told.
    if (m_project.DeletePageVariable(m_page, m_maps, m_rowMaps[m_selectedRow]))
    {
        m_rows.erase(m_rows.begin() + m_selectedRow);
        m_rowMaps.erase(m_rowMaps.begin() + m_selectedRow);
    }
    else
        AfxMessageBox("Variable not free for deletion");
    Clear();
}

void VariableEditor::Clear()
{
    ResetButtons();
    SetScope(/*local=*/false, /*input=*/false);
    m_states.SetText(IDC_NAME, "");
    m_states.SetText(IDC_DEFAULT_VALUE, "");
}

void VariableEditor::ClickRow(int row)
{
    // Any index out of range, -1 included, drops the selection and checks Input, but leaves the
    // typed text in the boxes.
    if (row < 0 || row >= static_cast<int>(m_rows.size()))
    {
        ResetButtons();
        m_states.SetCheck(IDC_INPUT, true);
        return;
    }
    // The boxes show the row already, with what was typed since; another row is loaded once
    // what was typed is taken or dropped.
    if (row == m_selectedRow || !TakeTypedVariable())
        return;
    m_selectedRow = row;
    const Variable* variable = m_rowMaps[row]->variable;
    m_states.SetText(IDC_NAME, variable->GetFieldName());
    m_states.SetText(IDC_DEFAULT_VALUE, variable->GetValue());
    // A parameter-kind variable checks Local and a page-kind one checks Input; neither box is
    // unchecked here, and other kinds leave both as they were.
    if (variable->GetKind() == Variable::parameterKind)
        m_states.SetCheck(IDC_LOCAL, true);
    else if (variable->GetKind() == Variable::pageKind)
        m_states.SetCheck(IDC_INPUT, true);
    m_states.SetText(IDC_ADD, "Update");
    m_states.Enable(IDC_DELETE, true);
}

bool VariableEditor::Close()
{
    return TakeTypedVariable();
}

bool VariableEditor::TakeTypedVariable()
{
    const CString name = m_states.GetText(IDC_NAME);
    const CString value = m_states.GetText(IDC_DEFAULT_VALUE);
    const bool update = IsUpdateMode() && m_selectedRow >= 0;
    // A row that shows the name and value already holds what was typed.
    const auto shows = [&name, &value](const ListRow& row)
    { return row.cells[1] == name && row.cells[2] == value; };
    // When updating, only the selected row counts; otherwise any row with the same name and value
    // means nothing is pending, and the question is skipped.
    if (update ? shows(m_rows[m_selectedRow]) : std::ranges::any_of(m_rows, shows))
        return true;
    // The callback reports that the text was taken by checking the name box: AddOrUpdate empties
    // it only after storing, so a refused name leaves it filled and gives false.
    return TakeOrDropTypedText("variable", name, update,
                               [this]
                               {
                                   AddOrUpdate();
                                   // The boxes are emptied once it is taken.
                                   return m_states.GetText(IDC_NAME).IsEmpty();
                               });
}
