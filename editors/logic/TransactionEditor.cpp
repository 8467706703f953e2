/*
 * Drives the master-detail page designer. It holds the transaction being edited, fills the control
 * states, table list and file list from it, and applies each button's change to the transaction
 * directly. A null load creates a new transaction that the editor owns and deletes on clear,
 * reload or destruction; Ok hands it to the current module, and from then on it is treated as
 * stored. The table list keeps the basic table on row 0 and detail table r - 1 on row r, and
 * SelectedTable, RemoveTable and the move methods rely on that layout. The combos are rebuilt
 * after the basic table changes because the detail combo leaves it out.
 */
#include "editors/logic/TransactionEditor.h"

#include "editors/logic/EditorHost.h"
#include "editors/logic/ListLookup.h"
#include "editors/logic/ModuleCombo.h"
#include "editors/logic/PageDialogs.h"
#include "entities/AspxFile.h"
#include "entities/DetailTableReport.h"
#include "entities/MenuInterface.h"
#include "entities/Procedure.h"
#include "entities/Transaction.h"
#include "entities/Variable.h"
#include "model/Field.h"
#include "model/ForgeonProject.h"
#include "model/Module.h"
#include "model/NameUtilities.h"
#include "model/NamedQuestion.h"
#include "model/SitePageNames.h"
#include "model/Table.h"
#include "platform/core/MessageBox.h"

TransactionEditor::TransactionEditor(ForgeonProject& project, EditorHost& host,
                                     PageDialogs& dialogs)
    : PaneEditor(m_states), m_project(project), m_host(host), m_dialogs(dialogs)
{
}

TransactionEditor::~TransactionEditor()
{
    // Only a new transaction is deleted; a stored one is only forgotten.
    DropNewTransaction();
}

const std::vector<ListColumn>& TransactionEditor::TableColumns()
{
    static const std::vector<ListColumn> columns = {{"", 0}, {"Table Name", 70}};
    return columns;
}

const std::vector<ListColumn>& TransactionEditor::FileColumns()
{
    static const std::vector<ListColumn> columns = {{"", 0}, {"ASPX Files", 70}};
    return columns;
}

const std::vector<ToolTip>& TransactionEditor::ToolTips()
{
    static const std::vector<ToolTip> tips = WithToolTipStrings({
        {IDC_NAME, 61607, "Transaction Name"},
        {IDC_SINGLE_COLUMN, 61608, "Single column layout"},
        {IDC_TWO_COLUMNS, 61609, "Two column layout"},
        {IDC_MODULE, 61610, "Select module"},
        {IDC_MASTER_TABLE, 61611, "Select master table"},
        {IDC_DETAIL_TABLE, 61612, "Select detail table"},
        {IDC_ADD_MASTER, 61613, "Add master table"},
        {IDC_ADD_DETAIL, 61614, "Add detail table"},
        {IDC_TABLES, 61615, "List of tables"},
        {IDC_REMOVE_TABLE, 61616, "Remove table"},
        {IDC_FORM_CONTROLS, 61617, "Adjust field appearance on form"},
        {IDC_LINK_CONTROLS, 61618, "Assign link controls"},
        {IDC_REFERENCE_FIELDS, 61619, "Add Reference Fields"},
        {IDC_FILES, 61620, "Select ASPX Pages"},
        {IDC_SET_PROPERTIES, 61621, "Set ASPX Page Properties"},
        {IDC_OK, 61622, "OK"},
        {IDC_CANCEL, 61623, "Cancel Transaction"},
        {IDC_HELP_BUTTON, 61624, "Help Transaction"},
    });
    return tips;
}

void TransactionEditor::DropNewTransaction()
{
    // m_isNew marks the one case where this editor created the transaction, so it is the only case
    // it deletes.
    if (m_isNew)
        delete m_transaction;
    m_transaction = nullptr;
    m_isNew = false;
}

void TransactionEditor::LoadTransaction(Transaction* transaction)
{
    // A new transaction being replaced by another is deleted; passing the same pointer again keeps
    // it.
    if (m_isNew && m_transaction != transaction)
        DropNewTransaction();
    m_selectedTable = -1;
    m_selectedFile = -1;
    // The module combo is refilled on every load, and m_module takes the module FillModuleCombo
    // returns, which the table combos then list from.
    m_module = FillModuleCombo(m_states, IDC_MODULE, m_project);
    m_states.Enable(IDC_NAME, true);
    if (transaction != nullptr)
    {
        m_transaction = transaction;
        m_isNew = false;
        m_states.SetText(IDC_NAME, transaction->GetFormName());
        // A stored transaction's name box stays editable only for a copy or for a page whose name
        // is still to be renamed; a new one keeps the editable box set above.
        m_states.Enable(IDC_NAME, transaction->IsCopy() || IsPageNameToRename(*transaction));
    }
    else
    {
        // Owned by this editor until Ok adds it to a module; DropNewTransaction deletes it
        // otherwise.
        m_transaction = new Transaction;
        m_isNew = true;
        m_states.SetText(IDC_NAME, "");
    }
    // The combos are filled after m_transaction is set, since FillTableCombos leaves its basic
    // table out of the detail combo.
    FillTableCombos();
    FillTableList();
    ShowLayout();
    // Add Detail is offered only while there is no detail table, matching AddDetailTable, which
    // disables it once one is added.
    m_states.Enable(IDC_ADD_DETAIL, m_transaction->GetDetailTables().empty());
    FillFiles();
    m_states.Enable(IDC_MODULE, true);
    NoteLoaded();
}

CString TransactionEditor::ItemName() const
{
    // A new transaction is named only at Ok, so until then the name box holds its name.
    return m_isNew ? m_states.GetText(IDC_NAME) : m_transaction->GetFormName();
}

std::vector<CString> TransactionEditor::NewItemContent() const
{
    std::vector<CString> content;
    AddRows(content, m_tableRows);
    return content;
}

void TransactionEditor::ClearPage()
{
    DropNewTransaction();
    m_selectedTable = -1;
    m_selectedFile = -1;
    m_states.SetText(IDC_NAME, "");
    m_tableRows.clear();
    m_fileRows.clear();
}

void TransactionEditor::ReloadPage()
{
    LoadTransaction(nullptr);
}

// m_masterTables and m_detailTables run parallel to the two combos' items, so a combo selection
// index picks the table directly. For module tables A, B, C with basic table B, the master combo
// lists A, B, C and the detail combo A, C, so detail index 1 means C.
void TransactionEditor::FillTableCombos()
{
    m_masterTables.clear();
    m_detailTables.clear();
    std::vector<CString> masterNames;
    std::vector<CString> detailNames;
    if (m_module != nullptr)
    {
        const Table* basic = m_transaction != nullptr ? m_transaction->GetBasicTable() : nullptr;
        for (Table* table : m_module->GetTransactionTables())
        {
            m_masterTables.push_back(table);
            masterNames.push_back(table->GetTableName());
            if (table == basic)
                continue;
            m_detailTables.push_back(table);
            detailNames.push_back(table->GetTableName());
        }
    }
    m_states.SetItems(IDC_MASTER_TABLE, std::move(masterNames));
    m_states.SetItems(IDC_DETAIL_TABLE, std::move(detailNames));
}

void TransactionEditor::FillTableList()
{
    m_tableRows.clear();
    if (m_transaction == nullptr)
        return;
    // A missing basic table still takes row 0, shown as "NOTABLE", so detail table r - 1 stays on
    // row r.
    const auto row = [](const Table* table) {
        return ListRow{{"", table != nullptr ? table->GetTableName() : CString("NOTABLE")}};
    };
    m_tableRows.push_back(row(m_transaction->GetBasicTable()));
    for (const Table* table : m_transaction->GetDetailTables())
        m_tableRows.push_back(row(table));
}

void TransactionEditor::FillFiles()
{
    m_fileRows.clear();
    if (m_transaction == nullptr)
        return;
    for (const AspFile* file : m_transaction->GetAspFiles())
    {
        // Only ASPX page files become rows; the transaction's other page files are not listed.
        if (dynamic_cast<const AspxFile*>(file) != nullptr)
            m_fileRows.push_back({{"", file->GetFileName(FALSE)}});
    }
}

void TransactionEditor::ShowLayout()
{
    // Any count other than 1, or no transaction, shows the two-column box checked.
    const bool single = m_transaction != nullptr && m_transaction->GetColumnCount() == 1;
    m_states.SetCheck(IDC_SINGLE_COLUMN, single);
    m_states.SetCheck(IDC_TWO_COLUMNS, !single);
}

void TransactionEditor::ChooseModule(int index)
{
    // An index outside the project's module list is ignored and leaves the module and combos as
    // they were.
    if (index < 0 || index >= static_cast<int>(m_project.GetModules().size()))
        return;
    m_module = m_project.GetModules()[static_cast<std::size_t>(index)];
    m_states.Select(IDC_MODULE, index);
    FillTableCombos();
}

void TransactionEditor::AddTableToPage(Table* table)
{
    for (Field* field : table->GetFields())
    {
        // A field that already has a variable is skipped, so adding a table again makes no
        // duplicate variables.
        if (m_transaction->FindFieldVariableMapByField(field) != nullptr)
            continue;
        auto* variable = new Variable;
        // For table Orders and field Id the variable is named Orders_IdVar.
        variable->SetName(table->GetTableName() + "_" + field->GetFieldName() + "Var");
        m_transaction->AddFieldVariableMap(new FieldVariableMap{field, variable});
    }
    m_transaction->CreateFieldRepsForTable(table);
}

void TransactionEditor::AddMaster()
{
    Table* table = ItemAt(m_masterTables, m_states.GetSelection(IDC_MASTER_TABLE));
    // A table the transaction already uses, as basic or detail table, is not taken again.
    if (m_transaction == nullptr || m_module == nullptr || table == nullptr ||
        m_transaction->UsesTable(table))
        return;
    // The old basic table is removed before the new one is set, so there is one basic table at a
    // time.
    if (m_transaction->GetBasicTable() != nullptr)
        m_transaction->RemoveBasicTable();
    m_transaction->SetBasicTable(table);
    AddTableToPage(table);
    FillTableList();
    // Refilled so the new basic table drops out of the detail combo.
    FillTableCombos();
    // Once a basic table is set the module cannot change, so later tables come from the same
    // module.
    m_states.Enable(IDC_MODULE, false);
}

void TransactionEditor::AddDetail()
{
    Table* table = ItemAt(m_detailTables, m_states.GetSelection(IDC_DETAIL_TABLE));
    if (m_transaction != nullptr && m_module != nullptr && table != nullptr)
        AddDetailTable(table);
    m_states.Select(IDC_DETAIL_TABLE, -1);
}

void TransactionEditor::AddDetailTable(Table* table)
{
    // A detail table needs a basic table first, since its link field is looked up against the
    // basic table.
    if (m_transaction->GetBasicTable() == nullptr)
    {
        AfxMessageBox("Please select basic table.");
        return;
    }
    if (m_transaction->UsesTable(table))
        return;
    // Without a link field to the basic table the detail table is refused and the transaction is
    // left unchanged.
    Field* linkField = m_transaction->FindLinkField(table);
    if (linkField == nullptr)
    {
        AfxMessageBox("This detail table is not having a foreign key referring basic table of "
                      "the transaction.");
        return;
    }
    m_transaction->AddDetailTable(table);
    AddTableToPage(table);
    EnsureDetailProcedures(table, linkField);
    FillTableList();
    // Only one detail table can be added through this button; RemoveTable enables it again once
    // none is left.
    m_states.Enable(IDC_ADD_DETAIL, false);
}

void TransactionEditor::EnsureDetailProcedures(Table* detail, Field* linkField)
{
    // Procedures are made in the project's current module, not m_module; without a current module
    // none are made.
    Module* module = m_project.GetCurrentModule();
    if (module == nullptr)
        return;
    // For a detail table Items this looks up PRC_Items_SelectAll and PRC_Items_SelectRecord across
    // the whole project, so a procedure of either name in any module is not made again.
    const CString prefix = "PRC_" + detail->GetTableName();
    if (m_project.FindProcedureByName(prefix + "_SelectAll") == nullptr)
    {
        auto* procedure = new Procedure;
        procedure->InitSelectAllByField(detail, linkField);
        module->AddProcedure(procedure);
    }
    if (m_project.FindProcedureByName(prefix + "_SelectRecord") == nullptr)
        module->AddProcedure(new Procedure(detail, /*all=*/false));
}

Table* TransactionEditor::SelectedTable() const
{
    if (m_transaction == nullptr || m_selectedTable < 0)
        return nullptr;
    // Row 0 maps to the basic table and row r to detail index r - 1, so row 2 is the second detail
    // table.
    return m_selectedTable == 0 ? m_transaction->GetBasicTable()
                                : m_transaction->GetDetailTableAt(m_selectedTable - 1);
}

void TransactionEditor::RemoveTable()
{
    // The selection must name a current row of the table list; a stale index does nothing.
    if (m_transaction == nullptr || m_selectedTable < 0 ||
        m_selectedTable >= static_cast<int>(m_tableRows.size()))
        return;
    // The question shows the table name from column 1 of the selected row; any answer but Yes
    // leaves the table.
    if (AfxMessageBox(NamedQuestion("Do you really want to delete table?",
                                    CellOf(m_tableRows, m_selectedTable, 1)),
                      MB_YESNO) != IDYES)
        return;
    if (m_selectedTable == 0)
        m_transaction->RemoveBasicTable();
    else if (Table* table = SelectedTable())
        m_transaction->RemoveDetailTable(table);
    // After the removal the rows shift, so the old index no longer names the same table and is
    // cleared.
    m_selectedTable = -1;
    FillTableList();
    if (m_transaction->GetDetailTables().empty())
        m_states.Enable(IDC_ADD_DETAIL, true);
}

// Says why the page's files could not take the name, as the other page designers do.
bool TransactionEditor::IsNameRefused(const CString& name) const
{
    // An empty refusal means the name is accepted.
    const CString refusal = RefuseDesignedPageName(m_project, *m_transaction, name);
    if (refusal.IsEmpty())
        return false;
    AfxMessageBox(refusal);
    return true;
}

void TransactionEditor::LeaveName()
{
    // A new transaction takes its name only at Ok; this path renames a stored one right away.
    if (m_transaction == nullptr || m_isNew)
        return;
    const CString name = m_states.GetText(IDC_NAME);
    if (IsNameRefused(name))
        return;
    m_transaction->SetName(name);
    m_host.UpdateFormItemText(*m_transaction);
    NoteStored(IDC_NAME);
}

void TransactionEditor::SetColumnCount(int count)
{
    // Setting the count it already has does nothing.
    if (m_transaction == nullptr || m_transaction->GetColumnCount() == count)
        return;
    m_transaction->SetColumnCount(count);
    ShowLayout();
}

void TransactionEditor::FormControls()
{
    // SelectedTable is null without a transaction, so m_transaction is dereferenced below only
    // when there is one.
    Table* table = SelectedTable();
    if (table == nullptr)
        return;
    std::vector<Field*> fields;
    for (Field* field : table->GetFields())
    {
        // Key fields and the deleted-flag field are left out of the dialog.
        if (!field->IsKeyOrDeletedFlag())
            fields.push_back(field);
    }
    const CString header =
        m_dialogs.AdjustFormControls(*m_transaction, fields, MenuVariablesOfTable(table));
    // An empty header, or one with special characters, leaves the table's title unchanged.
    if (!header.IsEmpty() && !HasSpecialCharacters(header))
        m_transaction->SetTableTitle(table, header);
}

void TransactionEditor::ReferenceFields()
{
    if (m_transaction == nullptr)
        return;
    if (m_selectedTable < 0)
    {
        AfxMessageBox("Please select table for adding reference field");
        return;
    }
    m_dialogs.EditReferenceFields(*m_transaction, SelectedTable());
    // The selection is cleared after the dialog, so the next table action needs a row chosen
    // again.
    m_selectedTable = -1;
}

void TransactionEditor::LinkControls()
{
    if (m_transaction != nullptr)
        m_dialogs.EditLinkControls(*m_transaction);
}

std::vector<Variable*> TransactionEditor::MenuVariablesOfTable(const Table* table) const
{
    std::vector<Variable*> variables;
    // Each pair's second variable is kept when the transaction maps it to a field of this table;
    // the linear search keeps each variable once, in first-seen order.
    const auto take = [this, table, &variables](const std::vector<MenuVariableMap>& maps)
    {
        for (const MenuVariableMap& map : maps)
        {
            for (const auto& [menuFileVariable, fileVariable] : map.GetVariablePairs())
            {
                const Field* field = m_transaction->GetMappedFieldOfVariable(fileVariable);
                if (field != nullptr && field->GetTable() == table &&
                    std::ranges::find(variables, fileVariable) == variables.end())
                    variables.push_back(fileVariable);
            }
        }
    };
    // Each page file gives its top-menu maps first, then its left-menu maps.
    for (const AspFile* file : m_transaction->GetAspFiles())
    {
        take(file->GetTopMenuVariableMaps());
        take(file->GetLeftMenuVariableMaps());
    }
    return variables;
}

void TransactionEditor::Variables()
{
    if (m_transaction != nullptr)
        m_host.EditVariables(m_transaction->EditFieldVariableMaps(), m_transaction);
}

void TransactionEditor::AddDerivedField()
{
    if (Table* table = SelectedTable())
        m_dialogs.EditDerivedFields(*m_transaction, table);
    m_selectedTable = -1;
}

void TransactionEditor::FormMethods()
{
    // Row 0 is the basic table and is refused with a message; detail rows open the procedures
    // dialog, and no selection does nothing.
    if (m_selectedTable == 0 && m_transaction != nullptr)
        AfxMessageBox("Uniqueness procedure can not be assigned to the basic table");
    else if (m_selectedTable > 0)
    {
        if (Table* table = SelectedTable())
            m_dialogs.AssignFormProcedures(*m_transaction, table);
    }
}

void TransactionEditor::RemoveReport()
{
    Table* table = SelectedTable();
    // Only a selected table that has a detail-table report is affected; otherwise nothing changes.
    DetailTableReport* report =
        table != nullptr ? m_transaction->FindDetailTableReport(table) : nullptr;
    if (report == nullptr)
        return;
    m_transaction->RemoveDetailTableReport(report);
    FillTableList();
}

void TransactionEditor::SwapDetailTables(int index, int selectedRow)
{
    // Both neighbours must exist; if either is null nothing moves.
    Table* first = m_transaction->GetDetailTableAt(index);
    Table* second = m_transaction->GetDetailTableAt(index + 1);
    if (first == nullptr || second == nullptr)
        return;
    m_transaction->MoveDetailTableDown(index);
    m_transaction->SwapTableTitles(first, second);
    FillTableList();
    // The moved row's new index is set after the list is refilled.
    m_selectedTable = selectedRow;
}

void TransactionEditor::MoveUp()
{
    // Row r holds detail table r - 1; the first detail row cannot go up.
    if (m_transaction != nullptr && m_selectedTable >= 2)
        SwapDetailTables(m_selectedTable - 2, m_selectedTable - 1);
}

void TransactionEditor::MoveDown()
{
    // Row 0, the basic table, never moves; row 1 (detail 0) swaps details 0 and 1, and the
    // selection goes to row 2.
    if (m_transaction != nullptr && m_selectedTable >= 1)
        SwapDetailTables(m_selectedTable - 1, m_selectedTable + 1);
}

void TransactionEditor::CreateOtherForm()
{
    // Acts only when the box was checked, and clears it before any other check, so one checked box
    // triggers one attempt even when nothing can be made.
    if (!m_states.IsChecked(IDC_CREATE_OTHER_FORM))
        return;
    m_states.SetCheck(IDC_CREATE_OTHER_FORM, false);
    if (m_transaction == nullptr)
        return;
    Module* module = m_transaction->GetModule();
    // A transaction without a module falls back to the project's current module.
    if (module == nullptr)
        module = m_project.GetCurrentModule();
    if (module == nullptr)
        return;
    if (Transaction* other = m_transaction->CreateOtherForm(*module))
        m_host.AddTransactionItem(*module, *other);
}

void TransactionEditor::Ok()
{
    if (m_transaction == nullptr)
        return;
    const CString name = m_states.GetText(IDC_NAME);
    if (name.IsEmpty())
    {
        AfxMessageBox("Please enter transaction name.");
        return;
    }
    if (IsNameRefused(name))
        return;
    // The name is set before the tables are checked, so it stays on the transaction even when Ok
    // stops at a missing table.
    m_transaction->SetName(name);
    const bool hasBasic = m_transaction->GetBasicTable() != nullptr;
    const bool hasDetail = !m_transaction->GetDetailTables().empty();
    // Both a basic and a detail table are required; each missing case gets its own message.
    if (hasBasic && hasDetail)
    {
        if (m_isNew)
        {
            Module* module = m_project.GetCurrentModule();
            // Without a current module Ok stops here, and the transaction stays new and owned by
            // the editor.
            if (module == nullptr)
                return;
            module->AddTransaction(m_transaction, /*withFiles=*/true);
            // Cleared as soon as the module takes the transaction, so the ClearPage below does not
            // delete it.
            m_isNew = false;
            m_host.AddTransactionItem(*module, *m_transaction);
        }
        // Default page files are made for stored and new transactions alike, in the project's
        // output kind.
        m_transaction->CreateDefaultAspFiles(m_project.GetOutputKind());
        // The page is then cleared and a fresh new transaction started.
        ClearPage();
        LoadTransaction(nullptr);
    }
    else if (hasDetail)
        AfxMessageBox("Please select basic table for Master Detail form");
    else if (hasBasic)
        AfxMessageBox("Please select at least one detail table for Master Detail form");
    else
        AfxMessageBox("Incomplete Master Detail form as there is no basic as well as detail table");
}

void TransactionEditor::Cancel()
{
    // ClearPage deletes only a new transaction; changes already made to a stored one stay, since
    // each button edits it in place.
    ClearPage();
    m_host.ShowStartPage();
}

void TransactionEditor::SetProperties()
{
    // The file-list row count bounds the selection; row 0 asks for kind 1 and any later row for
    // kind 3.
    if (m_transaction != nullptr)
        m_dialogs.EditSelectedFileVisibility(*m_transaction, m_selectedFile,
                                             static_cast<int>(m_fileRows.size()), 1, 3);
}
