/*
 * Edits a user-defined function bound to a class: its module, its class, a method read from the
 * class's generated partial C# file, and the function's dependent tables, output fields and
 * parameters. A load fills the combos and lists from the function; choosing a class or a method
 * updates the function and refills the method list, the body and the parameter rows. A null load
 * creates a function owned through m_created until Ok adds it to the class. m_methods holds
 * pointers taken from m_parser's results, so it is emptied whenever the parser is rerun. The list
 * rows are mirrors rebuilt from the function after each change.
 */
#include "editors/logic/UserFunctionEditor.h"

#include "editors/logic/ListLookup.h"
#include "entities/Class.h"
#include "entities/Function.h"
#include "entities/Parameter.h"
#include "entities/ProcedureFieldInfo.h"
#include "model/Field.h"
#include "model/ForgeonProject.h"
#include "model/Module.h"
#include "model/ProjectFolders.h"
#include "model/Table.h"
#include "platform/core/HostPath.h"
#include "platform/core/MessageBox.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace
{

// Each row has an empty first cell and the name in the second, matching the two-column lists.
ListRow NameRow(const CString& name)
{
    return ListRow{{"", name}};
}
} // namespace

UserFunctionEditor::UserFunctionEditor(ForgeonProject& project, EditorHost& host)
    : PaneEditor(m_states), m_project(project), m_host(host)
{
}

// Destroying m_created deletes a new function that was never stored.
UserFunctionEditor::~UserFunctionEditor() = default;

const std::vector<ListColumn>& UserFunctionEditor::TableColumns()
{
    static const std::vector<ListColumn> columns{{"", 4}, {"Table", 56}};
    return columns;
}

const std::vector<ListColumn>& UserFunctionEditor::OutputColumns()
{
    static const std::vector<ListColumn> columns{{"", 4}, {"Output Fields", 56}};
    return columns;
}

const std::vector<ListColumn>& UserFunctionEditor::ParameterColumns()
{
    static const std::vector<ListColumn> columns{{"", 4}, {"Parameters", 56}};
    return columns;
}

const std::vector<ToolTip>& UserFunctionEditor::ToolTips()
{
    // The lambda runs once, on the first call, registering the strings and keeping the table for
    // later calls.
    static const std::vector<ToolTip> tips = []
    {
        std::vector<ToolTip> table{
            {IDC_MODULE, 62600, "Select module"},
            {IDC_CLASS, 62601, "Select class"},
            {IDC_FUNCTION, 62602, "Select function"},
            {IDC_TABLE_MODULE, 62603, "Select table module"},
            {IDC_DEPENDENT_TABLE, 62604, "Select dependent table"},
            {IDC_ADD_TABLE, 62605, "Add dependent table"},
            {IDC_PARAMETERS, 62606, "Parameter list"},
            {IDC_DEPENDENT_TABLES, 62607, "Dependent table list"},
            {IDC_ADD_OUTPUT_FIELDS, 62608, "Add output fields"},
            {IDC_OUTPUT_FIELDS, 62609, "Output fields list"},
            {IDC_BODY, 62610, "Function body"},
            {IDC_OK, 62611, "Add user defined function"},
            {IDC_CANCEL, 62612, "Cancel function"},
            {IDC_HELP_BUTTON, 62613, "Help on user defined function"},
        };
        RegisterToolTipStrings(table);
        return table;
    }();
    return tips;
}

// Joins the output root, the module name, a CS folder and "<table>_partial.cs": module Sales with
// table Orders gives the root followed by Sales\CS\Orders_partial.cs, and a class without a table
// gives _partial.cs.
CString UserFunctionEditor::ClassFilePath(const ForgeonProject& project, const Module& module,
                                          const Class& dataClass)
{
    const CString table =
        dataClass.GetTable() != nullptr ? dataClass.GetTable()->GetTableName() : CString();
    return GetOutputRoot(project) + module.GetName() + "\\CS\\" + table + "_partial.cs";
}

void UserFunctionEditor::LoadFunction(Function* function)
{
    // Everything from an earlier load is emptied first, and the reset deletes an earlier unstored
    // new function.
    Empty();
    m_created.reset();
    if (function == nullptr)
    {
        m_created = std::make_unique<Function>();
        function = m_created.get();
    }
    m_function = function;
    const std::vector<CString> modules = m_project.GetModuleNames();
    m_module = m_project.GetCurrentModule();
    // Both module combos list every module and start on the current module's position.
    const int current = PositionOf(m_project.GetModules(), m_module);
    for (int id : {IDC_MODULE, IDC_TABLE_MODULE})
    {
        m_states.SetItems(id, modules);
        m_states.Select(id, current);
    }
    // Classes come from the module the module combo now selects; without one the class combo stays
    // empty.
    if (Module* module = ChosenModule())
        m_classes = module->GetClasses();
    std::vector<CString> names;
    for (const Class* each : m_classes)
        names.push_back(each->GetFieldName());
    m_states.SetItems(IDC_CLASS, names);
    m_states.Select(IDC_CLASS, PositionOf(m_classes, m_function->GetClass()));
    FillMethods();
    // The first method whose name equals the function's name is selected; with no match this loop
    // selects nothing.
    for (size_t i = 0; i < m_methods.size(); ++i)
        if (m_methods[i]->name.text == m_function->GetFieldName())
        {
            m_states.Select(IDC_FUNCTION, static_cast<int>(i));
            break;
        }
    // Dependent-table choices come from the table module combo, which starts on the same module.
    if (Module* tableModule =
            ItemAt(m_project.GetModules(), m_states.GetSelection(IDC_TABLE_MODULE)))
        tableModule->GetAllTables(m_tables);
    names.clear();
    for (const Table* table : m_tables)
        names.push_back(table->GetTableName());
    m_states.SetItems(IDC_DEPENDENT_TABLE, names);
    FillTables();
    FillOutputs();
    FillParameters();
    NoteLoaded();
}

CString UserFunctionEditor::ItemName() const
{
    // A stored function gives its own name; a new one takes the chosen method's name, empty while
    // none is chosen.
    if (m_created == nullptr)
        return m_function->GetFieldName();
    const CSharpMethodInfo* method = ChosenMethod();
    return method != nullptr ? method->name.text : CString();
}

std::vector<CString> UserFunctionEditor::NewItemContent() const
{
    // The class combo's selection index comes first as text, e.g. "2" for the third class,
    // followed by the rows of the table, output and parameter lists.
    std::vector<CString> content = {CString(std::to_string(m_states.GetSelection(IDC_CLASS)))};
    for (const std::vector<ListRow>* rows : {&m_tableRows, &m_outputRows, &m_parameterRows})
        AddRows(content, *rows);
    return content;
}

void UserFunctionEditor::ForgetFunction(Function* function)
{
    // When the forgotten function is the owned new one, ownership is released instead of deleted;
    // any other owned function is deleted by the reset.
    if (m_created.get() == function)
        static_cast<void>(m_created.release());
    m_created.reset();
    m_function = nullptr;
    Empty();
}

void UserFunctionEditor::ChooseClass(int index)
{
    m_states.Select(IDC_CLASS, index);
    Class* chosen = ChosenClass();
    // Without a function or a valid class only the combo selection changes.
    if (m_function == nullptr || chosen == nullptr)
        return;
    m_function->SetClass(chosen);
    m_function->SetTable(chosen->GetTable());
    // The method list is reread for the new class, which also clears the body.
    FillMethods();
    FillParameters();
}

void UserFunctionEditor::ChooseMethod(int index)
{
    m_states.Select(IDC_FUNCTION, index);
    // Parameters are refilled for the new method, and the body shows its text, empty when none is
    // chosen.
    FillParameters();
    const CSharpMethodInfo* method = ChosenMethod();
    m_states.SetText(IDC_BODY, method != nullptr ? method->body : CString());
}

void UserFunctionEditor::AddTable()
{
    Table* table = ItemAt(m_tables, m_states.GetSelection(IDC_DEPENDENT_TABLE));
    if (m_function == nullptr || table == nullptr)
        return;
    // A table the function already uses is not added twice; the combo selection is cleared either
    // way.
    if (!m_function->UsesTable(table))
        m_function->AddUsedTable(table);
    m_states.Select(IDC_DEPENDENT_TABLE, -1);
    FillTables();
}

void UserFunctionEditor::DeleteTable()
{
    Table* table =
        m_function != nullptr ? ItemAt(m_function->GetUsedTables(), m_selectedTableRow) : nullptr;
    if (table == nullptr)
        return;
    // References across the project and in every module go before the lists are refilled; outputs
    // are refilled as well.
    m_project.RemoveFunctionDependentTableReferences(m_function, table);
    Module::RemoveFunctionTable(m_project.GetModules(), m_function, table);
    FillTables();
    FillOutputs();
}

void UserFunctionEditor::UpdateParameters()
{
    if (m_function == nullptr || ChosenMethod() == nullptr)
        return;
    // The function's parameters are synced to the chosen method's parameter names.
    m_function->SyncParameters(ChosenMethodParameters());
    FillParameters();
}

void UserFunctionEditor::AddOutputFields()
{
    if (m_function == nullptr || ChosenMethod() == nullptr)
        return;
    // The host edits the output fields; the list is rebuilt from the function afterwards.
    m_host.EditOutputFields(*m_function);
    FillOutputs();
}

void UserFunctionEditor::Ok()
{
    const CSharpMethodInfo* method = ChosenMethod();
    Class* chosen = ChosenClass();
    Module* module = ChosenModule();
    // Function, method, class and module must all be chosen; otherwise nothing changes.
    if (m_function == nullptr || method == nullptr || chosen == nullptr || module == nullptr)
    {
        AfxMessageBox("Function is not complete");
        return;
    }
    m_function->SetName(method->name.text);
    m_function->SetKind(1);
    // Parameters missing by name are added in the method's order; ones the function already has
    // are kept.
    for (const CString& name : ChosenMethodParameters())
        if (m_function->FindParameterByName(name) == nullptr)
        {
            auto* parameter = new Parameter;
            parameter->SetName(name);
            m_function->AddParameter(parameter);
        }
    // Only a name the class does not have yet is added, and the added function leaves m_created's
    // ownership so the class holds it.
    if (chosen->FindFunctionByName(m_function->GetFieldName()) == nullptr)
    {
        if (m_created.get() == m_function)
            static_cast<void>(m_created.release());
        m_function->SetClass(chosen);
        chosen->AddFunction(m_function);
        m_host.AddUserFunctionItem(*module, *m_function);
    }
    // A new function the class already had under that name is not stored.
    if (m_created != nullptr)
    {
        // A new function for method Total in a class that already has Total is deleted here, and
        // nothing is added.
        m_created.reset();
        m_function = nullptr;
    }
    // Controls and lists are emptied and the state noted as loaded.
    Empty();
    NoteLoaded();
}

void UserFunctionEditor::Cancel()
{
    // What Cancel leaves is not asked about.
    NoteLoaded();
    m_host.ShowStartPage();
}

void UserFunctionEditor::Empty()
{
    // The five combos lose their items and the table row selection is reset; m_function and
    // m_created are left as they are.
    for (int id : {IDC_MODULE, IDC_TABLE_MODULE, IDC_CLASS, IDC_FUNCTION, IDC_DEPENDENT_TABLE})
        m_states.SetItems(id, {});
    m_states.SetText(IDC_BODY, "");
    m_classes.clear();
    m_tables.clear();
    m_methods.clear();
    m_tableRows.clear();
    m_outputRows.clear();
    m_parameterRows.clear();
    m_selectedTableRow = -1;
}

Class* UserFunctionEditor::ChosenClass() const
{
    // m_classes runs parallel to the class combo's items, so the selection index picks the class.
    return ItemAt(m_classes, m_states.GetSelection(IDC_CLASS));
}

Module* UserFunctionEditor::ChosenModule() const
{
    // The module combo lists the project's modules in order, so its selection index picks the
    // module.
    return ItemAt(m_project.GetModules(), m_states.GetSelection(IDC_MODULE));
}

const CSharpMethodInfo* UserFunctionEditor::ChosenMethod() const
{
    return ItemAt(m_methods, m_states.GetSelection(IDC_FUNCTION));
}

std::vector<CString> UserFunctionEditor::ChosenMethodParameters() const
{
    std::vector<CString> names;
    // Names follow the method's parameter order; without a chosen method the list is empty.
    if (const CSharpMethodInfo* method = ChosenMethod())
        for (const CSharpParameterInfo* parameter : method->parameters)
            names.push_back(parameter->name.text);
    return names;
}

void UserFunctionEditor::FillMethods()
{
    // The methods and body are cleared first, so a class or module without a readable file leaves
    // both empty.
    m_methods.clear();
    m_states.SetText(IDC_BODY, "");
    const Class* chosen = ChosenClass();
    const Module* module = ChosenModule();
    if (chosen != nullptr && module != nullptr)
    {
        // m_methods was emptied above, so it holds no pointers into the results the parser drops
        // here.
        m_parser.Clear();
        const std::string path = ToHostPath(ClassFilePath(m_project, *module, *chosen));
        // A class file not written yet offers nothing; one that cannot be read is named.
        std::error_code error;
        // The error_code overload does not throw; an error counts as no file, so nothing is
        // offered.
        if (std::filesystem::exists(path, error))
            ReadMethods(path, chosen->GetFieldName());
    }
    std::vector<CString> names;
    for (const CSharpMethodInfo* method : m_methods)
        names.push_back(method->name.text);
    m_states.SetItems(IDC_FUNCTION, names);
}

void UserFunctionEditor::ReadMethods(const std::string& path, const CString& className)
{
    // A nonzero result is a failure: the parser's message is shown and no methods are added.
    if (m_parser.Parse(path.c_str(), nullptr) != 0)
    {
        AfxMessageBox(m_parser.GetFailure().c_str());
        return;
    }
    bool declared = false;
    // Every class in the file with that name adds its methods, in file order, so a class declared
    // twice offers the methods of both.
    for (const CSharpClassInfo* info : m_parser.GetClasses())
        if (info->name.text == className)
        {
            declared = true;
            m_methods.insert(m_methods.end(), info->methods.begin(), info->methods.end());
        }
    // A file without the class names both the path and the class in the message.
    if (!declared)
        AfxMessageBox(("\"" + path + "\" declares no class " + std::string(className)).c_str());
}

void UserFunctionEditor::FillTables()
{
    m_tableRows.clear();
    if (m_function != nullptr)
        for (const Table* table : m_function->GetUsedTables())
            m_tableRows.push_back(NameRow(table->GetTableName()));
}

void UserFunctionEditor::FillOutputs()
{
    m_outputRows.clear();
    if (m_function != nullptr)
        for (const ProcedureFieldInfo* column : m_function->GetOutputFields())
            m_outputRows.push_back(NameRow(
                column->GetField() != nullptr ? column->GetField()->GetFieldName() : CString()));
}

void UserFunctionEditor::FillParameters()
{
    m_parameterRows.clear();
    if (m_function == nullptr)
        return;
    // A new function lists the chosen method's parameter names, not yet stored; a stored one lists
    // its own Parameter objects.
    if (IsNew())
        for (const CString& name : ChosenMethodParameters())
            m_parameterRows.push_back(NameRow(name));
    else
        for (const Parameter* parameter : m_function->GetParameters())
            m_parameterRows.push_back(NameRow(parameter->GetFieldName()));
}
