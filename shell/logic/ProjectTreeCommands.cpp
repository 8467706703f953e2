/*
 * Carries out the project tree's commands: it chooses each item's context menu and the entries to
 * gray, runs the chosen entry, opens an item's entity, and deletes items together with what
 * depends on them. Items are classified by slot, meaning the category node of a module that holds
 * them, which ProjectTree::SlotOfItem gives for the item or its parent. Editors are reached only
 * through the TreeCommandHost, and any switch of editor is first cleared by LeaveEditorFor, which
 * may refuse. An ItemKey names an item by module, slot and ids so that it can be found again after
 * a rebuild, and m_shown holds the key of the item the editor shows. A delete removes the model
 * entity, resets the editors that held it, removes items whose entities went with it, refreshes
 * counts and selects a neighbour.
 */
#include "shell/logic/ProjectTreeCommands.h"

#include "database/SqlScriptWriter.h"
#include "entities/ApplicationReport.h"
#include "entities/DashBoard.h"
#include "entities/DashBoardPage.h"
#include "entities/DataLoss.h"
#include "entities/Designation.h"
#include "entities/Form.h"
#include "entities/Function.h"
#include "entities/LoginPage.h"
#include "entities/MapForm.h"
#include "entities/Menu.h"
#include "entities/MultiPageReport.h"
#include "entities/Procedure.h"
#include "entities/RDLCReport.h"
#include "entities/ReportCollector.h"
#include "entities/ReportGroup.h"
#include "entities/Transaction.h"
#include "gen_classic/MapFormPageWriter.h"
#include "gen_classic/MenuWriter.h"
#include "gen_web/AspxObjectWriter.h"
#include "gen_web/AspxWriteAll.h"
#include "gen_web/ProjectFolder.h"
#include "gen_web/ProjectWriterSet.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FileUtilities.h"
#include "model/ForgeonProject.h"
#include "model/GenerationReport.h"
#include "model/MainFrameAccess.h"
#include "model/Module.h"
#include "model/NamedQuestion.h"
#include "model/OutputRoot.h"
#include "model/ProjectFolders.h"
#include "model/ProjectNameCheck.h"
#include "model/ReferenceList.h"
#include "model/SitePageNames.h"
#include "model/Table.h"
#include "platform/core/HostPath.h"
#include "platform/core/LargeStack.h"
#include "platform/core/MessageBox.h"
#include "shell/logic/ProjectProperties.h"
#include "shell/logic/ProjectTree.h"
#include "shell/logic/ProjectTreeBuilder.h"
#include "shell/logic/ProjectTreeLayout.h"
#include "shell/logic/TreeCommandHost.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <optional>

namespace
{
// Command numbers of the menus.
constexpr UINT kFirst = 10;
// The same number names a different command in each menu, so RunMenuCommand reads it together with
// the menu, and ChooseMenu grays entries by these numbers.
constexpr UINT kSecond = 20;
constexpr UINT kThird = 30;
constexpr UINT kFourth = 40;
// Write Table Script has a number of its own, apart from the first four.
constexpr UINT kWriteTableScript = 70;

// The three table categories; a table item has one of these as its parent's slot.
bool IsTableSlot(int slot)
{
    return slot == TreeSlot::MasterTables || slot == TreeSlot::DetailTables ||
           slot == TreeSlot::MapTables;
}

// True for any slot listed in kProcedureSlots.
bool IsProcedureSlot(int slot)
{
    return std::ranges::find(kProcedureSlots, slot) != kProcedureSlots.end();
}

// Is the entity of the item under the module's node of the slot still in the module.
bool ItemEntityExists(const Module& module, int slot, int id)
{
    // A slot with no case here counts as existing unless it is a procedure slot, so
    // RemoveStaleItems never removes its items; for example, Menus gives true for any id.
    switch (slot)
    {
    case TreeSlot::MasterForms:
        return module.FindMasterFormById(id) != nullptr;
    case TreeSlot::DetailForms:
        return module.FindTransactionById(id) != nullptr;
    case TreeSlot::SearchReports:
        return module.FindReportById(id) != nullptr;
    case TreeSlot::Reports:
        return module.FindRDLCReportById(id) != nullptr;
    case TreeSlot::MapForms:
        return module.FindMapFormById(id) != nullptr;
    case TreeSlot::UserFunctions:
        return module.FindFunctionById(id) != nullptr;
    case TreeSlot::Dashboards:
        return module.FindDashBoardById(id) != nullptr;
    default:
        return !IsProcedureSlot(slot) || module.FindProcedureById(id) != nullptr;
    }
}

// "<kind>: <first three names> and <n> more" of the items, or nothing when there are none.
template <class T, class Name>
void AddHeld(std::vector<CString>& held, const char* kind, const std::vector<T*>& items,
             const Name& name)
{
    if (items.empty())
        return;
    // For example, five forms A to E give "forms: A, B, C and 2 more", and two forms give "forms:
    // A, B".
    CString text = CString(kind) + ": ";
    const std::size_t shown = std::min<std::size_t>(items.size(), 3);
    for (std::size_t index = 0; index < shown; ++index)
        text += (index > 0 ? ", " : "") + name(*items[index]);
    if (items.size() > shown)
        text += " and " + CString(std::to_string(items.size() - shown).c_str()) + " more";
    held.push_back(text);
}

// What keeps the module from being deleted, kind by kind.
CString ModuleHoldings(const Module& module)
{
    // Tables are named by their table name, pages by their form name, and menus, procedures and
    // roles by GetName.
    const auto table = [](const Table& each) { return each.GetTableName(); };
    const auto page = [](const FormInterface& each) { return each.GetFormName(); };
    const auto named = [](const auto& each) { return each.GetName(); };
    std::vector<CString> held;
    AddHeld(held, "master tables", module.GetMasterTables(), table);
    AddHeld(held, "master-detail tables", module.GetTransactionTables(), table);
    AddHeld(held, "map tables", module.GetMapTables(), table);
    AddHeld(held, "forms", module.GetMasterForms(), page);
    AddHeld(held, "master-detail forms", module.GetTransactions(), page);
    AddHeld(held, "map forms", module.GetMapForms(), page);
    AddHeld(held, "search reports", module.GetReports(), page);
    AddHeld(held, "multi-page reports", module.GetMultiPageReports(), page);
    AddHeld(held, "report collectors", module.GetReportCollectors(), page);
    AddHeld(held, "dashboards", module.GetDashBoards(), page);
    AddHeld(held, "dashboard pages", module.GetDashBoardPages(), page);
    AddHeld(held, "menus", module.GetMenus(), named);
    AddHeld(held, "procedures", module.GetProcedures(), named);
    AddHeld(held, "roles", module.GetDesignations(), named);
    // The text starts with a line break so it can be appended to a message; a module with nothing
    // listed yields only the heading line.
    CString text = "\nThe module holds:";
    for (const CString& each : held)
        text += "\n" + each;
    return text;
}

// The paste entry is grayed while no copy waits to be pasted.
std::vector<UINT> NothingToPaste(bool pasted, UINT paste)
{
    // For example, with nothing pasted and paste number 30 the list is {30}; with a copy waiting,
    // it is empty.
    return pasted ? std::vector<UINT>{} : std::vector<UINT>{paste};
}

// Nothing is typed where a copy is pasted: the refusal of its name asks for no other one.
CString PasteRefusal(CString refusal)
{
    // A refusal without that sentence comes back unchanged.
    refusal.Replace("\nPlease enter another name.", "\nThe copy is not pasted.");
    return refusal;
}

// "<what was written> under <folder> (files written: n)", or "to <file>", as the status bar
// tells it.
void ShowWritten(const CString& written, const char* where, const CString& place, std::size_t count)
{
    CString status;
    // The place is passed through NormalHostPath, and the count goes to %d as an int.
    status.Format("%s %s %s (files written: %d)", written.GetString(), where,
                  NormalHostPath(place).c_str(), static_cast<int>(count));
    MainFrameAccess::SetStatusText(status);
}

// Runs a write command's writers on the large stack (the pages' menus and the menu scripts walk
// menu trees as deep as a file nests them); the status bar says what they wrote and where, a box
// what they could not write.
template <class Write>
void RunWriter(const CString& written, const CString& folder, const Write& write)
{
    LargeStack::Run(
        [&]
        {
            // Each run gets a report of its own. The written count goes to the status bar in every
            // case, and a box appears only when the closing text is not empty.
            GenerationReport report;
            write(report);
            ShowWritten(written, "under", folder, report.GetWrittenCount());
            if (const CString text = report.ClosingText(""); !text.IsEmpty())
                AfxMessageBox(text);
        });
}

// The kinds the model deletes with a table, and the counts a table delete refreshes.
constexpr std::array<int, 10> kTableDependentSlots = {
    TreeSlot::MasterForms,         TreeSlot::DetailForms,
    TreeSlot::SearchReports,       TreeSlot::Reports,
    TreeSlot::UserFunctions,       TreeSlot::MapForms,
    TreeSlot::UserProcedures,      TreeSlot::DefaultProcedures,
    TreeSlot::SelectAllProcedures, TreeSlot::SelectRecordProcedures};
// Dashboards are counted but are not among the dependent slots, because AfterGraphsLost handles
// the dashboards a table takes; DeleteTable adds the deleted table's own slot to these counts.
constexpr std::array<int, 9> kTableCountSlots = {
    TreeSlot::MasterForms,    TreeSlot::DetailForms,       TreeSlot::SearchReports,
    TreeSlot::Reports,        TreeSlot::UserFunctions,     TreeSlot::MapForms,
    TreeSlot::UserProcedures, TreeSlot::DefaultProcedures, TreeSlot::Dashboards};

// Some report of the project calls what the loss takes: its own call, a group's calls or a
// filter's data calls.
bool AnyReportLoses(const ForgeonProject& project, const DataLoss& loss)
{
    // A filter counts when its field data calls what the loss takes; a filter without data does
    // not count.
    const auto filterLoses = [&loss](const FieldRep* filter)
    {
        const FieldRepData* data = filter->GetFieldRepData();
        return data != nullptr && loss.TakesAny(data->GetDataCall(), data->GetDataProcedure());
    };
    const auto groupLoses = [&loss, &filterLoses](const ReportGroup* group)
    {
        return loss.TakesAny(group->GetClassCall(), group->GetProcedureCall()) ||
               std::ranges::any_of(group->GetFilters(), filterLoses);
    };
    const auto loses = [&loss, &groupLoses](const ApplicationReport* report)
    {
        // The report's own class call is checked with no procedure.
        return loss.TakesAny(report->GetClassCall(), nullptr) ||
               std::ranges::any_of(report->GetReportGroups(), groupLoses);
    };
    // The reports of every module are checked, not only those in the module of the lost entity.
    return std::ranges::any_of(project.GetModules(), [&loses](const Module* module)
                               { return std::ranges::any_of(module->GetReports(), loses); });
}

// Some graph of the project has a call the loss takes: the graph goes or loses the call.
bool AnyGraphLoses(const ForgeonProject& project, const DataLoss& loss)
{
    // Each dashboard's class and procedure invocations are checked across all modules.
    return std::ranges::any_of(project.GetModules(),
                               [&loss](const Module* module)
                               {
                                   return std::ranges::any_of(
                                       module->GetDashBoards(),
                                       [&loss](const DashBoard* graph) {
                                           return loss.TakesAny(graph->GetClassInvokation(),
                                                                graph->GetProcedureInvokation());
                                       });
                               });
}
// The editor that the one entry of the menu, a create command, opens new.
std::optional<RightPane> CreatingPane(TreeMenu menu)
{
    // For these menus RunMenuCommand runs only the first entry, the create command; every other
    // menu gives nullopt and is handled case by case.
    switch (menu)
    {
    case TreeMenu::DashboardsNode:
        return RightPane::DashBoardView;
    case TreeMenu::ReportsNode:
        return RightPane::RDLCReportView;
    case TreeMenu::UserFunctionsNode:
        return RightPane::UserFunctionView;
    case TreeMenu::Procedure:
        return RightPane::ProcedureView;
    case TreeMenu::MultiPageReport:
        return RightPane::MultiPageReportView;
    case TreeMenu::ReportCollector:
        return RightPane::ReportCollectorView;
    default:
        return std::nullopt;
    }
}
} // namespace

const std::vector<TreeMenuEntry>& TreeMenuEntries(TreeMenu menu)
{
    // Row n serves the TreeMenu whose value is n, so the rows follow the order of the enumeration,
    // and row 0 has no entries. The numbers in a row must match what ChooseMenu grays and
    // RunMenuCommand runs for that menu; for example, the table category row holds 10 Create
    // Table, 20 Create Forms and 30 Paste Table.
    static const std::array<std::vector<TreeMenuEntry>, kTreeMenuCount + 1> entries = {{
        {},
        {{kFirst, "Create Module"}},
        {{kSecond, "Write Module"}, {kThird, "Delete"}, {kFourth, "Rename"}},
        {{kFirst, "Create Table"}, {kSecond, "Create Forms"}, {kThird, "Paste Table"}},
        {{kFirst, "Create Form"},
         {kSecond, "Copy Table"},
         {kWriteTableScript, "Write Table Script"}},
        {{kFirst, "Paste Form"}},
        {{kFirst, "Write Form"}, {kSecond, "Copy Form"}},
        {{kFirst, "Create Master-Detail"},
         {kSecond, "Copy Master-Detail"},
         {kThird, "Paste Master-Detail"},
         {kFourth, "Write Master-Detail"}},
        {{kFirst, "Create Dashboard"}},
        {{kFirst, "Create Search Report"}, {kSecond, "Paste Search Report"}},
        {{kFirst, "Copy"}, {kSecond, "Write Report"}},
        {{kFirst, "Create Report"}},
        {{kFirst, "Create Menu"}, {kSecond, "Write Menu"}},
        {{kFirst, "Write MapForm"}},
        {{kFirst, "Create DashBoardPage"}, {kSecond, "Write DashBoardPage"}},
        {{kFirst, "Create Function"}},
        {{kFirst, "Create Procedure"}},
        {{kFirst, "Create MultiPageReport"}},
        {{kFirst, "Create ReportCollector"}},
    }};
    // The menu's value is the index, so it must lie from 0 through kTreeMenuCount.
    return entries[static_cast<std::size_t>(menu)];
}

// Dereferences the tree's project, so callers must first make sure the tree has one.
ForgeonProject& ProjectTreeCommands::Project() const
{
    return *m_tree.GetProject();
}

Module* ProjectTreeCommands::CurrentModule() const
{
    // Null when no project is open.
    return m_tree.GetProject() != nullptr ? Project().GetCurrentModule() : nullptr;
}

// Remembers the module that was current before the change, which LeaveEditorFor selects again
// while the editor is asked to let go. An item outside every module, such as the root, leaves the
// current module as it was.
void ProjectTreeCommands::SelectModuleOfItem(TreeHandle item)
{
    const int index = m_tree.FindModuleIndexOfItem(item);
    m_previousModule = CurrentModule();
    if (index >= 0)
        Project().SelectModuleAt(index);
}

// A null module, or one no longer in the project, leaves the selection unchanged.
void ProjectTreeCommands::SelectModule(const Module* module)
{
    const std::vector<Module*>& modules = Project().GetModules();
    const auto found = std::ranges::find(modules, module);
    if (module != nullptr && found != modules.end())
        Project().SelectModuleAt(static_cast<int>(found - modules.begin()));
}

// Names an item by what it stands for rather than by its handle, so ItemOf can find it again after
// the tree is rebuilt. A module item is named by its module alone, a category node by module and
// slot, an entity by its slot and item data, and an item below an entity, such as a table's field,
// by its parent's key with its own data as the field. An item in no module gives the empty key.
ProjectTreeCommands::ItemKey ProjectTreeCommands::KeyOf(TreeHandle item) const
{
    Module* module = m_tree.FindModuleOfTreeItem(item);
    if (module == nullptr)
        return {};
    if (m_tree.IsModuleItem(item))
        return {module};
    if (const int slot = ProjectTree::SlotOfItem(*module, item); slot != 0)
        return {module, slot, /*node=*/true};
    const TreeHandle parent = m_tree.Control().GetParentItem(item);
    const int data = m_tree.Control().GetItemData(item);
    if (const int slot = ProjectTree::SlotOfItem(*module, parent); slot != 0)
        return {module, slot, /*node=*/false, data};
    // The parent, a table item, supplies module, slot and data, and this item's data becomes the
    // field.
    ItemKey table = KeyOf(parent);
    table.field = data;
    return table;
}

TreeHandle ProjectTreeCommands::ItemOf(const ItemKey& key) const
{
    // A module removed since the key was taken gives null.
    const std::vector<Module*>& modules = Project().GetModules();
    const auto found = std::ranges::find(modules, key.module);
    if (key.module == nullptr || found == modules.end())
        return nullptr;
    if (key.slot == 0)
        return m_tree.GetModuleItem(static_cast<int>(found - modules.begin()));
    const TreeHandle node = CategoryNode(**found, key.slot);
    if (key.node || node == nullptr)
        return node;
    const TreeHandle item = m_tree.FindChildItem(node, key.data);
    // A negative field means the key names the entity itself; otherwise the field is looked up
    // among the entity's children.
    return key.field < 0 || item == nullptr ? item : m_tree.FindChildItem(item, key.field);
}

// Asks the host whether the shown editor may be left for the item. On refusal, the shown item is
// selected again and the item's module stays selected only if the question changed nothing; on
// consent, the item's module becomes current again and m_shown becomes the item's key.
bool ProjectTreeCommands::LeaveEditorFor(TreeHandle item)
{
    // The key is taken first, because the answer may rebuild the tree and leave the handle stale.
    const ItemKey key = KeyOf(item);
    const Module* chosen = CurrentModule();
    // A new item the answer stores goes into the module it was made in.
    SelectModule(m_previousModule);
    if (!m_host.MayLeaveEditor())
    {
        HighlightShownItem();
        return false;
    }
    SelectModule(chosen);
    m_shown = key;
    return true;
}

// Selects the item whose entity the editor shows, found again through m_shown; the selection
// changes only when it differs.
void ProjectTreeCommands::HighlightShownItem()
{
    const TreeHandle shown = ItemOf(m_shown);
    if (m_tree.Control().GetSelectedItem() != shown)
        m_tree.Control().SelectItem(shown);
}

// Looks first at the item's own slot, which matches category nodes, then at its parent's slot,
// which matches entity items. The current module must already be the item's module, as
// SelectModuleOfItem makes it. For example, a master-detail forms node with a pasted transaction
// waiting grays 20 and 40; with none waiting it grays 20, 40 and 30.
TreeMenuChoice ProjectTreeCommands::ChooseMenu(TreeHandle item) const
{
    Module* module = CurrentModule();
    if (item == nullptr || m_tree.GetProject() == nullptr)
        return {};
    // The root and module items need no current module.
    if (item == m_tree.GetRootItem())
        return {TreeMenu::ProjectRoot, {}};
    if (m_tree.IsModuleItem(item))
        return {TreeMenu::Module, {}};
    if (module == nullptr)
        return {};
    const TreeHandle parent = m_tree.Control().GetParentItem(item);
    const int slot = ProjectTree::SlotOfItem(*module, item);
    const int parentSlot = ProjectTree::SlotOfItem(*module, parent);
    switch (slot)
    {
    case TreeSlot::MasterTables:
    case TreeSlot::DetailTables:
        return {TreeMenu::TableCategory, NothingToPaste(module->HasPastedTable(), kThird)};
    case TreeSlot::MapTables:
        // A map table is made in the table designer; forms and pastes are for the other kinds.
        return {TreeMenu::TableCategory, {kSecond, kThird}};
    case TreeSlot::UserProcedures:
    case TreeSlot::DefaultProcedures:
    case TreeSlot::SelectAllProcedures:
    case TreeSlot::SelectRecordProcedures:
        return {TreeMenu::Procedure, {}};
    case TreeSlot::MultiPageReports:
        return {TreeMenu::MultiPageReport, {}};
    case TreeSlot::ReportCollectors:
        return {TreeMenu::ReportCollector, {}};
    case TreeSlot::MasterForms:
        // Paste Form is the first entry of this menu, so it is the one grayed when nothing is
        // waiting to paste.
        return {TreeMenu::MasterFormsNode, NothingToPaste(module->HasPastedForm(), kFirst)};
    case TreeSlot::DetailForms:
    {
        std::vector<UINT> grayed = {kSecond, kFourth};
        if (!module->HasPastedTransaction())
            grayed.push_back(kThird);
        return {TreeMenu::MasterDetail, grayed};
    }
    case TreeSlot::Dashboards:
        return {TreeMenu::DashboardsNode, {}};
    case TreeSlot::SearchReports:
        return {TreeMenu::SearchReportsNode, NothingToPaste(module->HasPastedReport(), kSecond)};
    case TreeSlot::Reports:
        return {TreeMenu::ReportsNode, {}};
    case TreeSlot::Menus:
        return {TreeMenu::MenusNode, {}};
    case TreeSlot::DashBoardPages:
        // On the node Write is grayed; on a page below it, Create is grayed instead.
        return {TreeMenu::DashBoardPage, {kSecond}};
    case TreeSlot::UserFunctions:
        return {TreeMenu::UserFunctionsNode, {}};
    default:
        break;
    }
    // An item two levels down, such as a field, has a parent whose slot matches nothing and so
    // gets no menu.
    if (IsTableSlot(parentSlot))
        return {TreeMenu::TableItem, {}};
    if (IsProcedureSlot(parentSlot))
        return {TreeMenu::Procedure, {}};
    switch (parentSlot)
    {
    case TreeSlot::MultiPageReports:
        return {TreeMenu::MultiPageReport, {}};
    case TreeSlot::ReportCollectors:
        return {TreeMenu::ReportCollector, {}};
    case TreeSlot::MasterForms:
        return {TreeMenu::FormItem, {}};
    case TreeSlot::DetailForms:
        // Master-detail items share the node's menu, with Create and Paste grayed.
        return {TreeMenu::MasterDetail, {kFirst, kThird}};
    case TreeSlot::SearchReports:
        return {TreeMenu::SearchReportItem, {}};
    case TreeSlot::MapForms:
        return {TreeMenu::MapFormItem, {}};
    case TreeSlot::DashBoardPages:
        return {TreeMenu::DashBoardPage, {kFirst}};
    default:
        return {};
    }
}

// Root and module commands need only a project; every other menu needs a current module and does
// nothing without one.
void ProjectTreeCommands::RunMenuCommand(TreeMenu menu, UINT command, TreeHandle item)
{
    Module* module = CurrentModule();
    if (m_tree.GetProject() == nullptr)
        return;
    switch (menu)
    {
    case TreeMenu::ProjectRoot:
        if (command == kFirst)
            CreateModule();
        return;
    case TreeMenu::Module:
        if (command == kSecond)
            WriteModule();
        else if (command == kThird)
            DeleteModuleItem(item);
        else if (command == kFourth)
            m_host.ShowRenameModuleDialog();
        return;
    default:
        break;
    }
    if (module == nullptr)
        return;
    // A create menu runs only its first entry, and only once the editor may be left.
    if (const std::optional<RightPane> pane = CreatingPane(menu))
    {
        if (command == kFirst && LeaveEditorFor(item))
            EditNew(m_host, *pane);
        return;
    }
    switch (menu)
    {
    case TreeMenu::TableCategory:
    {
        // The kind follows the category node clicked: for example, the map tables node gives
        // Table::mapKind and the master tables node gives Table::masterKind. A new table opens
        // with OK disabled.
        const int kind = item == CategoryNode(*module, TreeSlot::DetailTables)
                             ? Table::masterDetailKind
                         : item == CategoryNode(*module, TreeSlot::MapTables) ? Table::mapKind
                                                                              : Table::masterKind;
        if (command == kFirst && LeaveEditorFor(item))
            m_host.OpenTableEditor(nullptr, kind, /*enableOK=*/false);
        else if (command == kSecond && kind == Table::masterKind && LeaveEditorFor(item))
            CreateForms();
        else if (command == kThird && kind != Table::mapKind)
            PasteTable(kind);
        return;
    }
    case TreeMenu::TableItem:
        if (command == kFirst)
            CreateFormOfItem(item);
        else if (command == kSecond)
            CopyTable(item);
        else if (command == kWriteTableScript)
            WriteTableScript(item);
        return;
    case TreeMenu::MasterFormsNode:
        if (command == kFirst)
            PastePage(&Module::TakePastedForm, &Module::AddMasterForm,
                      &ProjectTreeBuilder::AddFormItem);
        return;
    case TreeMenu::FormItem:
        // The page is found by the id held as the item's data; when none is found, WritePage does
        // nothing.
        if (command == kFirst)
            WritePage(module->FindMasterFormById(m_tree.Control().GetItemData(item)), "Form",
                      &AspxObjectWriter::WriteForm);
        else if (command == kSecond)
            CopyPage(item, &Module::FindMasterFormById, &Module::SetPastedForm);
        return;
    case TreeMenu::MasterDetail:
        if (command == kFirst && LeaveEditorFor(item))
            EditNew(m_host, RightPane::TransactionView);
        else if (command == kSecond)
            CopyPage(item, &Module::FindTransactionById, &Module::SetPastedTransaction);
        else if (command == kThird)
            PastePage(&Module::TakePastedTransaction, &Module::AddTransaction,
                      &ProjectTreeBuilder::AddTransactionItem);
        else if (command == kFourth)
            WritePage(module->FindTransactionById(m_tree.Control().GetItemData(item)),
                      "Master-detail form", &AspxObjectWriter::WriteTransaction);
        return;
    case TreeMenu::SearchReportsNode:
        if (command == kFirst && LeaveEditorFor(item))
            EditNew(m_host, RightPane::ReportView);
        else if (command == kSecond)
            PastePage(&Module::TakePastedReport, &Module::AddReport,
                      &ProjectTreeBuilder::AddApplicationReportItem);
        return;
    case TreeMenu::SearchReportItem:
        if (command == kFirst)
            CopyPage(item, &Module::FindReportById, &Module::SetPastedReport);
        else if (command == kSecond)
            WritePage(module->FindReportById(m_tree.Control().GetItemData(item)), "Report",
                      &AspxObjectWriter::WriteReport);
        return;
    case TreeMenu::MenusNode:
        if (command == kFirst && LeaveEditorFor(item))
            EditNew(m_host, RightPane::MenuView);
        else if (command == kSecond)
            WriteMenuScripts();
        return;
    case TreeMenu::MapFormItem:
        if (command == kFirst)
            WriteMapFormPages(module->FindMapFormById(m_tree.Control().GetItemData(item)));
        return;
    case TreeMenu::DashBoardPage:
        if (command == kFirst && LeaveEditorFor(item))
            EditNew(m_host, RightPane::DashBoardPageView);
        else if (command == kSecond)
            WritePage(module->FindDashBoardPageById(m_tree.Control().GetItemData(item)),
                      "Dashboard page", &AspxObjectWriter::WriteDashBoardPage);
        return;
    default:
        return;
    }
}

void ProjectTreeCommands::CreateModule()
{
    // The editor shown is loaded again for the new module.
    if (!m_host.MayLeaveEditor())
        return;
    ForgeonProject& project = Project();
    // A project that gives no new module changes nothing.
    Module* module = project.AddNewModule();
    if (module == nullptr)
        return;
    project.UpdateProjectDashboard();
    const TreeHandle item = m_tree.AppendModuleItem(*module);
    m_tree.Control().SelectItem(item);
    // The new module's label goes straight into editing, and the typed name goes through the
    // rename in OnEndLabelEdit.
    m_host.EditLabel(item);
    m_host.ReloadCurrentEditor();
}

void ProjectTreeCommands::WriteModule()
{
    // The names are checked and the project saved before anything is written; a failure at either
    // step writes nothing.
    Module* module = CurrentModule();
    if (module == nullptr || !CheckNamesBeforeWrite(Project(), module, nullptr) ||
        !m_host.PrepareAndSave())
        return;
    AspxWriteAll writeAll(&Project());
    writeAll.NamesChecked();
    // The project folder is completed into the same report that the write fills.
    CompleteProjectFolder(Project(), ProgramFolder().c_str(), writeAll.GetReport());
    // A failed run has shown its report; a run that wrote everything shows its notes.
    const bool written = writeAll.Run(module);
    // The status bar gives the count even when the run failed.
    ShowWritten("Module " + module->GetName() + " was written", "under", GetOutputRoot(Project()),
                writeAll.GetReport().GetWrittenCount());
    if (const CString notes = writeAll.GetClosingText(""); written && !notes.IsEmpty())
        AfxMessageBox(notes);
}

void ProjectTreeCommands::DeleteModuleItem(TreeHandle item)
{
    ForgeonProject& project = Project();
    const int index = m_tree.FindModuleIndexOfItem(item);
    if (index < 0)
    {
        // An item outside every module is refused with a message.
        AfxMessageBox("Please select module to delete.");
        return;
    }
    // The editor shown may hold an entity of the module: it is left for the start page first.
    if (project.GetModuleAt(index)->IsEmpty())
    {
        // Only an empty module asks to leave the editor; on refusal the module stays and the shown
        // item is selected again.
        if (!m_host.MayLeaveEditor())
        {
            HighlightShownItem();
            return;
        }
        m_host.OpenEditor(RightPane::StartPage, nullptr);
    }
    // When the project refuses to delete the module, the message lists up to three names of each
    // kind the module holds.
    if (!project.DeleteModuleAt(index))
    {
        AfxMessageBox("Cannot delete a selected module as it contains data.\nFor Deletion you "
                      "need to clean the data mannualy." +
                      ModuleHoldings(*project.GetModuleAt(index)));
        return;
    }
    // The first module becomes current, and the module's item leaves the tree last, after the
    // model has changed.
    project.SelectModuleAt(0);
    project.UpdateProjectDashboard();
    m_tree.RemoveModuleItem(index);
}

// The parent's slot decides which of the module's table lists holds the id; any other parent gives
// null.
Table* ProjectTreeCommands::TableOfItem(Module& module, TreeHandle item) const
{
    const int id = m_tree.Control().GetItemData(item);
    switch (ProjectTree::SlotOfItem(module, m_tree.Control().GetParentItem(item)))
    {
    case TreeSlot::MasterTables:
        return module.FindMasterTableById(id);
    case TreeSlot::DetailTables:
        return module.FindTransactionTableById(id);
    case TreeSlot::MapTables:
        return module.FindMapTableById(id);
    default:
        return nullptr;
    }
}

// GetMasterFormForTable may return a form the module already holds. Only a form not yet in the
// module is added with its files and default menu entries and the tree rebuilt; in either case the
// form opens.
void ProjectTreeCommands::CreateForm(Module& module, Table& table)
{
    Form* form = module.GetMasterFormForTable(&table, /*create=*/true);
    if (form == nullptr)
        return;
    if (!module.ContainsMasterForm(form))
    {
        module.AddMasterForm(form, /*withFiles=*/true);
        module.AddDefaultMenuEntries(form);
        m_host.RefreshTree();
    }
    m_host.OpenEditor(RightPane::FormEditor, form);
}

void ProjectTreeCommands::CreateForms()
{
    Module* module = CurrentModule();
    // Only tables without a form get one. Each new form opens in turn, so the form left showing is
    // the last one created.
    const std::vector<Table*> tables = module->GetMasterTables();
    for (Table* table : tables)
    {
        if (module->FindFormOfTable(table) == nullptr)
            CreateForm(*module, *table);
    }
}

// The item's data and parent are read before LeaveEditorFor, because its question may rebuild the
// tree. A master table gets a form; for any other parent the id is looked up as a map table, which
// opens the map form editor.
void ProjectTreeCommands::CreateFormOfItem(TreeHandle item)
{
    Module& module = *CurrentModule();
    const int id = m_tree.Control().GetItemData(item);
    const bool master =
        m_tree.Control().GetParentItem(item) == CategoryNode(module, TreeSlot::MasterTables);
    if (!LeaveEditorFor(item))
        return;
    if (master)
    {
        if (Table* table = module.FindMasterTableById(id))
            CreateForm(module, *table);
    }
    else if (Table* mapTable = module.FindMapTableById(id))
    {
        m_host.OpenEditor(RightPane::MapFormView, mapTable);
    }
}

void ProjectTreeCommands::CopyTable(TreeHandle item)
{
    Module& module = *CurrentModule();
    Table* table = TableOfItem(module, item);
    if (table == nullptr)
        return;
    if (table->IsSystemTable())
    {
        AfxMessageBox("Can not copy default table");
        return;
    }
    // Copying only marks the table in the module; PasteTable takes whatever the module then hands
    // back.
    module.SetPastedTable(table);
}

void ProjectTreeCommands::PasteTable(int kind)
{
    Module& module = *CurrentModule();
    // The table taken is owned here and destroyed if the paste is refused.
    std::unique_ptr<Table> copy(module.TakePastedTable());
    if (copy == nullptr)
        return;
    // A copy's name is checked as the table designer checks a new one.
    const CString refusal = Project().FindTableByName(copy->GetTableName()) != nullptr
                                ? CString("A table with this name already exists.")
                                : RefuseTablePageNames(copy->GetTableName());
    // An existing table of that name, or a name the page-name rule refuses, stops the paste with a
    // message whose text PasteRefusal has adjusted.
    if (!refusal.IsEmpty())
    {
        AfxMessageBox(PasteRefusal(refusal));
        return;
    }
    Table* table = copy.release();
    // The pasted table takes the kind of the category it was pasted into, so a table pasted under
    // the master-detail node becomes master-detail.
    table->SetKind(kind);
    module.AddTable(table);
    // Only the new item is added; the tree is not rebuilt.
    ProjectTreeBuilder(m_tree.Control()).AddTableItem(module, *table);
}

void ProjectTreeCommands::WriteTableScript(TreeHandle item)
{
    Table* table = TableOfItem(*CurrentModule(), item);
    if (table == nullptr)
        return;
    // An unwritable project folder has already shown its message.
    if (WritableOutputPath().IsEmpty())
        return;
    const CString path = Project().GetTableScriptFilePath(table->GetTableName());
    GenerationReport report;
    GuardProjectFolder(report, Project());
    SqlScriptWriter(Project(), path, report).WriteTableScript(*table);
    ShowWritten("The script of table " + table->GetTableName() + " was written", "to", path,
                report.GetWrittenCount());
    // The box gets an information icon only when the report is empty.
    AfxMessageBox(report.ClosingText("The script of table " + table->GetTableName() +
                                     " was written to " + ToHostPath(path).c_str()),
                  report.IsEmpty() ? MB_OK | MB_ICONINFORMATION : MB_OK);
}

void ProjectTreeCommands::WriteMenuScripts()
{
    const CString path = WritableOutputPath();
    if (path.IsEmpty())
        return;
    // The status names the scripts' folder, the output path followed by _system\js, while the
    // writer gets the output path itself.
    RunWriter("The menu scripts were written", path + "_system\\js",
              [&](GenerationReport& report)
              {
                  report.SetOutputRoot(path);
                  MenuWriter(Project(), path, report).Write();
              });
}

void ProjectTreeCommands::WriteMapFormPages(MapForm* form)
{
    // The names are checked before the folder and the save, and a failure at any step writes
    // nothing.
    if (form == nullptr || !CheckNamesBeforeWrite(Project(), form->GetModule(), form))
        return;
    const CString path = WritableOutputPath();
    if (path.IsEmpty() || !m_host.PrepareAndSave())
        return;
    RunWriter("Map form " + form->GetFormName() + " was written", path,
              [&](GenerationReport& report)
              {
                  report.SetOutputRoot(path);
                  MapFormPageWriter(&Project(), *form, report).Write();
              });
}

// Works for any page type: take gives the module's pasted copy, add puts a page into the module,
// and addItem adds its tree item. Ownership passes from the module to the unique_ptr, and back to
// the module only after the name is accepted; a refused copy is destroyed.
template <class T>
void ProjectTreeCommands::PastePage(T* (Module::*take)(), bool (Module::*add)(T*, bool),
                                    void (ProjectTreeBuilder::*addItem)(Module&, T&))
{
    Module& module = *CurrentModule();
    std::unique_ptr<T> copy((module.*take)());
    if (copy == nullptr)
        return;
    // A copy's name is checked as a designer checks a new one.
    if (const CString refusal = RefuseDesignedPageName(&module, *copy, copy->GetFormName());
        !refusal.IsEmpty())
    {
        AfxMessageBox(PasteRefusal(refusal));
        return;
    }
    T* page = copy.release();
    (module.*add)(page, /*withFiles=*/true);
    // A pasted page gets its default menu entries and is settled in the module before its item
    // appears.
    module.AddDefaultMenuEntries(page);
    module.SettlePastedPage(*page);
    (ProjectTreeBuilder(m_tree.Control()).*addItem)(module, *page);
}

template <class T>
void ProjectTreeCommands::CopyPage(TreeHandle item, T* (Module::*find)(int) const,
                                   void (Module::*mark)(T*))
{
    Module& module = *CurrentModule();
    // The page is found by the item's data; an id with no page does nothing.
    if (T* page = (module.*find)(m_tree.Control().GetItemData(item)))
        (module.*mark)(page);
}

void ProjectTreeCommands::WritePage(FormInterface* page, const char* what,
                                    void (AspxObjectWriter::*write)())
{
    // The steps stop at the first failure, in this order: names checked, output folder writable,
    // project prepared and saved.
    if (page == nullptr || !CheckNamesBeforeWrite(Project(), page->GetModule(), page) ||
        WritableOutputPath().IsEmpty() || !m_host.PrepareAndSave())
        return;
    ForgeonProject& project = Project();
    RunWriter(CString(what) + " " + page->GetFormName() + " was written", GetOutputRoot(project),
              [&](GenerationReport& report)
              {
                  GuardProjectFolder(report, project);
                  ProjectWriterSet writers(project, report);
                  (AspxObjectWriter(&project, page, writers, report).*write)();
              });
}

CString ProjectTreeCommands::WritableOutputPath() const
{
    const ForgeonProject& project = Project();
    // Without project settings the path is empty and the check fails.
    const CString path = project.GetProjectSettings() != nullptr ? project.GetProjectPath() : "";
    if (!path.IsEmpty() && EnsureFolderChain(path) && IsFolderWritable(path))
        return path;
    // An empty result means failure after this message; errno comes from the folder calls just
    // made.
    AfxMessageBox(UnwritableFolderMessage("Could not write output at ", path, errno));
    return {};
}

void ProjectTreeCommands::OpenItem(TreeHandle item)
{
    ShowEntityOfItem(item);
}

// Selects the item's module, then looks for the module whose category node is the item's parent,
// matching entity items only. When one is found, the editor must be left first, and a refusal
// returns refused with nothing opened. After that the current module is shown in every case, and
// opened is returned only when an entity opened.
ProjectTreeCommands::Shown ProjectTreeCommands::ShowEntityOfItem(TreeHandle item)
{
    if (item == nullptr || m_tree.GetProject() == nullptr)
        return Shown::none;
    SelectModuleOfItem(item);
    const int id = m_tree.Control().GetItemData(item);
    const TreeHandle parent = m_tree.Control().GetParentItem(item);
    Module* owner = nullptr;
    int slot = 0;
    for (Module* module : Project().GetModules())
    {
        // slot is set again on every pass, so after the loop it holds a nonzero value only when
        // owner is set.
        slot = m_tree.IsEntityItem(item) ? ProjectTree::SlotOfItem(*module, parent) : 0;
        if (slot != 0)
        {
            owner = module;
            break;
        }
    }
    if (owner != nullptr && !LeaveEditorFor(item))
        return Shown::refused;
    m_tree.ShowCurrentModule();
    if (owner == nullptr || !OpenEntityOfSlot(*owner, slot, id))
        return Shown::none;
    HighlightShownItem();
    return Shown::opened;
}

// Tables open through OpenTableEditor with their own kind and OK disabled. Every other slot finds
// its entity by id and opens that entity's pane, returning false when the id finds nothing; the
// login page does not use the id.
bool ProjectTreeCommands::OpenEntityOfSlot(Module& module, int slot, int id)
{
    const auto open = [this](RightPane pane, CObject* entity)
    {
        if (entity == nullptr)
            return false;
        m_host.OpenEditor(pane, entity);
        return true;
    };
    switch (slot)
    {
    case TreeSlot::MasterTables:
    case TreeSlot::DetailTables:
    case TreeSlot::MapTables:
        if (Table* table = module.FindTableById(id))
        {
            m_host.OpenTableEditor(table, table->GetKind(), /*enableOK=*/false);
            return true;
        }
        return false;
    case TreeSlot::MasterForms:
        return open(RightPane::FormEditor, module.FindMasterFormById(id));
    case TreeSlot::DetailForms:
        return open(RightPane::TransactionView, module.FindTransactionById(id));
    case TreeSlot::Dashboards:
        return open(RightPane::DashBoardView, module.FindDashBoardById(id));
    case TreeSlot::SearchReports:
        return open(RightPane::ReportView, module.FindReportById(id));
    case TreeSlot::Reports:
        return open(RightPane::RDLCReportView, module.FindRDLCReportById(id));
    case TreeSlot::Menus:
        return open(RightPane::MenuView, module.FindMenuById(id));
    case TreeSlot::DashBoardPages:
        return open(RightPane::DashBoardPageView, module.FindDashBoardPageById(id));
    case TreeSlot::UserFunctions:
        return open(RightPane::UserFunctionView, module.FindFunctionById(id));
    case TreeSlot::UserProcedures:
    case TreeSlot::DefaultProcedures:
    case TreeSlot::SelectAllProcedures:
    case TreeSlot::SelectRecordProcedures:
        return open(RightPane::ProcedureView, module.FindProcedureById(id));
    case TreeSlot::MapForms:
        return open(RightPane::MapFormView, module.FindMapFormById(id));
    case TreeSlot::MultiPageReports:
        return open(RightPane::MultiPageReportView, module.FindMultiPageReportById(id));
    case TreeSlot::LoginPage:
        return open(RightPane::LoginPageView, module.GetLoginPage());
    case TreeSlot::ReportCollectors:
        return open(RightPane::ReportCollectorView, module.FindReportCollectorById(id));
    default:
        return false;
    }
}

// Only the base module's master tables can be default tables.
bool ProjectTreeCommands::IsDefaultTableItem(TreeHandle item) const
{
    Module* base = Project().GetBaseModule();
    if (base == nullptr ||
        m_tree.Control().GetParentItem(item) != CategoryNode(*base, TreeSlot::MasterTables))
        return false;
    const Table* table = base->FindMasterTableById(m_tree.Control().GetItemData(item));
    return table != nullptr && table->IsSystemTable();
}

// Module items go to DeleteModuleItem; the root and category nodes are not entity items and do
// nothing.
void ProjectTreeCommands::DeleteSelectedItem()
{
    TreeHandle item = m_tree.Control().GetSelectedItem();
    if (item == nullptr || m_tree.GetProject() == nullptr)
        return;
    if (m_tree.IsModuleItem(item))
    {
        DeleteModuleItem(item);
        return;
    }
    if (!m_tree.IsEntityItem(item))
        return;
    if (IsDefaultTableItem(item))
    {
        AfxMessageBox("Can not delete Default Table");
        return;
    }
    TreeHandle parent = m_tree.Control().GetParentItem(item);
    // The login page, pages of reports and report collectors are not deleted from the tree.
    if (Module* module = m_tree.FindModuleOfTreeItem(item))
    {
        switch (ProjectTree::SlotOfItem(*module, parent))
        {
        case TreeSlot::LoginPage:
            AfxMessageBox("Can not delete the Login Page");
            return;
        case TreeSlot::MultiPageReports:
            AfxMessageBox("Can not delete a Multi Page Report");
            return;
        case TreeSlot::ReportCollectors:
            AfxMessageBox("Can not delete a Report Collector");
            return;
        default:
            break;
        }
    }
    // The question names the item's text, and any answer but OK stops here.
    if (AfxMessageBox(NamedQuestion("Do you really want to delete the selected entity?",
                                    m_tree.Control().GetItemText(item)),
                      MB_OKCANCEL) != IDOK)
        return;
    // The editor shown is rebound after the deletion: what it holds is asked about first. The
    // answer may build the tree anew.
    const ItemKey key = KeyOf(item);
    if (!m_host.MayLeaveEditor())
    {
        HighlightShownItem();
        return;
    }
    // The handle is found again from the key taken before the question; an item that has gone
    // since then ends the delete.
    item = ItemOf(key);
    if (item == nullptr)
        return;
    parent = m_tree.Control().GetParentItem(item);
    // An entity under a category node is deleted according to that slot; an item that matches no
    // category node is treated as a table field.
    for (Module* module : Project().GetModules())
    {
        const int slot = ProjectTree::SlotOfItem(*module, parent);
        if (slot != 0)
        {
            DeleteEntityOfSlot(*module, slot, item);
            return;
        }
    }
    DeleteField(item);
}

template <class T>
void ProjectTreeCommands::DeleteEntity(T* entity, bool (ForgeonProject::*remove)(T*),
                                       TreeHandle item, RightPane pane, std::vector<int> countSlots)
{
    // Deletes through the project's member function; a null entity or a refused removal leaves the
    // tree as it is.
    if (entity != nullptr && (Project().*remove)(entity))
        AfterDelete(item, pane, std::move(countSlots));
}

void ProjectTreeCommands::DeleteEntityOfSlot(Module& module, int slot, TreeHandle item)
{
    // Tables, master-detail forms, procedures and functions have their own paths because other
    // entities depend on them; the rest go through DeleteEntity with their pane and their own
    // count slot.
    const int id = m_tree.Control().GetItemData(item);
    switch (slot)
    {
    case TreeSlot::MasterTables:
    case TreeSlot::DetailTables:
    case TreeSlot::MapTables:
        DeleteTable(module, slot, item);
        return;
    case TreeSlot::MasterForms:
        DeleteEntity(module.FindMasterFormById(id), &ForgeonProject::DeleteForm, item,
                     RightPane::FormEditor, {TreeSlot::MasterForms});
        return;
    case TreeSlot::MapForms:
        DeleteEntity(module.FindMapFormById(id), &ForgeonProject::DeleteMapForm, item,
                     RightPane::MapFormView, {TreeSlot::MapForms});
        return;
    case TreeSlot::DetailForms:
        DeleteTransaction(module, item);
        return;
    case TreeSlot::Dashboards:
        DeleteEntity(module.FindDashBoardById(id), &ForgeonProject::DeleteDashBoard, item,
                     RightPane::DashBoardView, {TreeSlot::Dashboards});
        return;
    case TreeSlot::DashBoardPages:
        DeleteEntity(module.FindDashBoardPageById(id), &ForgeonProject::DeleteDashBoardPage, item,
                     RightPane::DashBoardPageView, {TreeSlot::DashBoardPages});
        return;
    case TreeSlot::UserProcedures:
    case TreeSlot::DefaultProcedures:
    case TreeSlot::SelectAllProcedures:
    case TreeSlot::SelectRecordProcedures:
        DeleteProcedure(module.FindProcedureById(id), item);
        return;
    case TreeSlot::SearchReports:
        DeleteEntity(module.FindReportById(id), &ForgeonProject::DeleteApplicationReport, item,
                     RightPane::ReportView, {TreeSlot::SearchReports});
        return;
    case TreeSlot::Reports:
        DeleteEntity(module.FindRDLCReportById(id), &ForgeonProject::DeleteRDLCReport, item,
                     RightPane::RDLCReportView, {TreeSlot::Reports});
        return;
    case TreeSlot::Menus:
        DeleteEntity(module.FindMenuById(id), &ForgeonProject::DeleteMenu, item,
                     RightPane::MenuView, {TreeSlot::Menus});
        return;
    case TreeSlot::UserFunctions:
        DeleteFunction(module.FindFunctionById(id), item);
        return;
    default:
        return;
    }
}

void ProjectTreeCommands::DeleteProcedure(Procedure* procedure, TreeHandle item)
{
    // Everything that depends on the procedure is found before it is deleted, while it can still
    // be compared: the modules whose login page calls it, and whether any report or graph calls
    // it.
    std::vector<const Module*> loginCallers;
    for (const Module* module : Project().GetModules())
    {
        if (procedure != nullptr && module->GetLoginPage() != nullptr &&
            module->GetLoginPage()->GetLoginProcedure() == procedure)
            loginCallers.push_back(module);
    }
    const bool feedsReports =
        procedure != nullptr && AnyReportLoses(Project(), DataLoss::OfProcedure(procedure));
    const bool feedsGraphs =
        procedure != nullptr && AnyGraphLoses(Project(), DataLoss::OfProcedure(procedure));
    if (procedure == nullptr || !Project().DeleteProcedure(procedure))
        return;
    AfterFeedLost(feedsReports, feedsGraphs);
    AfterDelete(item, RightPane::ProcedureView,
                {TreeSlot::UserProcedures, TreeSlot::DefaultProcedures, TreeSlot::SearchReports,
                 TreeSlot::Dashboards});
    // Only a login page whose procedure became null with the delete gets a notice.
    for (const Module* module : loginCallers)
    {
        if (module->GetLoginPage() != nullptr &&
            module->GetLoginPage()->GetLoginProcedure() == nullptr)
            AfxMessageBox("The Login Page of module " + module->GetName() +
                              " no longer has a procedure.",
                          MB_OK | MB_ICONINFORMATION);
    }
}

void ProjectTreeCommands::DeleteFunction(Function* function, TreeHandle item)
{
    if (function == nullptr)
        return;
    // As with procedures, the reports and graphs that call the function are found before it goes.
    const bool feedsReports = AnyReportLoses(Project(), DataLoss::OfFunction(function));
    const bool feedsGraphs = AnyGraphLoses(Project(), DataLoss::OfFunction(function));
    if (!Project().DeleteFunction(function))
        return;
    AfterFeedLost(feedsReports, feedsGraphs);
    AfterDelete(item, RightPane::UserFunctionView,
                {TreeSlot::UserFunctions, TreeSlot::SearchReports, TreeSlot::Dashboards});
}

void ProjectTreeCommands::AfterFeedLost(bool reports, bool graphs)
{
    // Search report items whose reports went are removed and the report editor is reset; graphs go
    // through AfterGraphsLost.
    if (reports)
    {
        m_host.ResetEditor(RightPane::ReportView);
        RemoveStaleItems({TreeSlot::SearchReports});
    }
    if (graphs)
        AfterGraphsLost();
}

void ProjectTreeCommands::AfterGraphsLost()
{
    // Both dashboard editors are reset, and only dashboard items are checked for removal.
    m_host.ResetEditor(RightPane::DashBoardView);
    m_host.ResetEditor(RightPane::DashBoardPageView);
    RemoveStaleItems({TreeSlot::Dashboards});
}

void ProjectTreeCommands::AfterDelete(TreeHandle item, RightPane pane, std::vector<int> countSlots)
{
    // The order matters: the editor lets go first, and the neighbour is picked while the item is
    // still in the tree. Then the item goes, the counts of the given slots are refreshed in every
    // module, and the neighbour is shown.
    m_host.ResetEditor(pane);
    const TreeHandle next = ItemAfterDeleting(item);
    m_tree.Control().DeleteItem(item);
    ProjectTreeBuilder builder(m_tree.Control());
    for (Module* module : Project().GetModules())
    {
        for (const int slot : countSlots)
            builder.RefreshCountText(*module, slot);
    }
    m_tree.Control().Redraw();
    ShowAfterDeleting(next);
}

// Gives the next sibling if there is one, else the previous sibling, else the parent. For example,
// with children A, B and C, deleting B gives C, deleting C gives B, and deleting an only child
// gives its parent.
TreeHandle ProjectTreeCommands::ItemAfterDeleting(TreeHandle item) const
{
    if (const TreeHandle next = m_tree.Control().GetNextSiblingItem(item))
        return next;
    const TreeHandle parent = m_tree.Control().GetParentItem(item);
    TreeHandle before = nullptr;
    for (TreeHandle each = m_tree.Control().GetChildItem(parent); each != nullptr && each != item;
         each = m_tree.Control().GetNextSiblingItem(each))
        before = each;
    return before != nullptr ? before : parent;
}

// A neighbour that has an entity opens it; otherwise the start page shows and m_shown becomes the
// neighbour's key, so a later refusal selects it again.
void ProjectTreeCommands::ShowAfterDeleting(TreeHandle selected)
{
    m_tree.Control().SelectItem(selected);
    if (ShowEntityOfItem(selected) != Shown::none)
        return;
    m_host.OpenEditor(RightPane::StartPage, nullptr);
    m_shown = KeyOf(selected);
}

void ProjectTreeCommands::DeleteTable(Module& module, int slot, TreeHandle item)
{
    ForgeonProject& project = Project();
    Table* table = TableOfItem(module, item);
    if (table == nullptr)
        return;
    // Every dependency flag is gathered across all modules before the deletion, since the model
    // deletes dependents along with the table. Afterwards each flag resets only the editors that
    // may have held something that went.
    bool usedByProcedures = false;
    bool ownsFunctions = false;
    bool usedByForms = false;
    bool usedByTransactions = false;
    bool ownsReports = false;
    bool ownsRDLCReports = false;
    const bool ownsGraphs = AnyGraphLoses(project, DataLoss::OfTable(table));
    // The kind is read before the deletion as well.
    const int kind = table->GetKind();
    for (Module* each : project.GetModules())
    {
        usedByProcedures =
            usedByProcedures ||
            std::ranges::any_of(each->GetProcedures(),
                                [table](const Procedure* procedure)
                                {
                                    return procedure->GetMainTable() == table ||
                                           procedure->FindTableById(table->GetId()) != nullptr;
                                });
        std::vector<Form*> forms;
        each->GetFormsForTable(table, forms);
        usedByForms = usedByForms || !forms.empty();
        usedByTransactions =
            usedByTransactions ||
            std::ranges::any_of(each->GetTransactions(), [table](const Transaction* transaction)
                                { return transaction->UsesTable(table); });
        // A report that stays may lose groups to the table.
        ownsReports =
            ownsReports || std::ranges::any_of(each->GetReports(),
                                               [table](ApplicationReport* report) {
                                                   return report->IsBuiltOnTable(table) ||
                                                          ReferenceList::Reaches(*report, {table});
                                               });
        ownsRDLCReports =
            ownsRDLCReports ||
            std::ranges::any_of(each->GetRDLCReports(),
                                [table](const RDLCReport* report)
                                {
                                    // One that stays may lose the table's data set.
                                    return report->IsBuiltOnTable(table) ||
                                           report->NamesDataSet(RDLCReport::DataSetNameOf(*table));
                                });
        std::vector<Function*> functions;
        each->GetUserFunctionsOfTable(table, functions);
        ownsFunctions = ownsFunctions || !functions.empty();
    }
    if (!project.DeleteTable(table))
        return;
    // The procedure and function editors let go of what the table took with it or changed.
    if (usedByProcedures)
        m_host.ResetEditor(RightPane::ProcedureView);
    if (ownsFunctions)
        m_host.ResetEditor(RightPane::UserFunctionView);
    // The page editors let go of the pages and the table and form lists the table went with.
    if (usedByForms)
        m_host.ResetEditor(RightPane::FormEditor);
    // Master-detail tables and map tables reset their page editors even when no page used them.
    if (usedByTransactions || kind == Table::masterDetailKind)
        m_host.ResetEditor(RightPane::TransactionView);
    if (usedByForms || kind == Table::mapKind)
        m_host.ResetEditor(RightPane::MapFormView);
    // The report designers let go of the reports that went with the table.
    if (ownsReports)
        m_host.ResetEditor(RightPane::ReportView);
    if (ownsRDLCReports)
        m_host.ResetEditor(RightPane::RDLCReportView);
    if (ownsGraphs)
        AfterGraphsLost();
    // The items of what went with the table.
    RemoveStaleItems({kTableDependentSlots.begin(), kTableDependentSlots.end()});
    // The counts also include the deleted table's own category.
    std::vector<int> counts(kTableCountSlots.begin(), kTableCountSlots.end());
    counts.push_back(slot);
    AfterDelete(item, RightPane::TableView, counts);
}

// In every module, removes each item under the given category nodes whose entity is no longer in
// the module, but keeps any category nodes found there. The next sibling is read before an item is
// deleted.
void ProjectTreeCommands::RemoveStaleItems(const std::vector<int>& slots)
{
    for (Module* module : Project().GetModules())
    {
        for (const int slot : slots)
        {
            const TreeHandle node = CategoryNode(*module, slot);
            for (TreeHandle item = node != nullptr ? m_tree.Control().GetChildItem(node) : nullptr;
                 item != nullptr;)
            {
                const TreeHandle next = m_tree.Control().GetNextSiblingItem(item);
                if (!m_tree.IsCategoryNode(item) &&
                    !ItemEntityExists(*module, slot, m_tree.Control().GetItemData(item)))
                    m_tree.Control().DeleteItem(item);
                item = next;
            }
        }
    }
}

void ProjectTreeCommands::DeleteTransaction(Module& module, TreeHandle item)
{
    ForgeonProject& project = Project();
    Transaction* transaction = module.FindTransactionById(m_tree.Control().GetItemData(item));
    if (transaction == nullptr)
        return;
    // A master-detail form with custom procedure names takes with it the custom-named procedures
    // whose main table is its basic table or one of its detail tables.
    if (transaction->GetCustomProcedureNames())
    {
        std::vector<Procedure*> own;
        for (Procedure* procedure : module.GetProcedures())
        {
            Table* table = procedure->GetMainTable();
            if (procedure->GetCustomNameFlag() && table != nullptr &&
                (table == transaction->GetBasicTable() ||
                 transaction->FindDetailTable(table) != nullptr))
                own.push_back(procedure);
        }
        // The procedures are collected first and deleted afterwards, outside the walk of the
        // module's list.
        for (Procedure* procedure : own)
            project.DeleteProcedure(procedure);
        if (!own.empty())
            m_host.ResetEditor(RightPane::ProcedureView);
    }
    if (!project.DeleteTransaction(transaction))
        return;
    // Procedure items whose procedure went are removed in every module.
    RemoveStaleItems({kProcedureSlots.begin(), kProcedureSlots.end()});
    AfterDelete(item, RightPane::TransactionView,
                {TreeSlot::DetailForms, TreeSlot::UserProcedures, TreeSlot::DefaultProcedures});
}

void ProjectTreeCommands::DeleteField(TreeHandle item)
{
    Module* module = m_tree.FindModuleOfTreeItem(item);
    const TreeHandle tableItem = m_tree.Control().GetParentItem(item);
    // The item must be a field: its grandparent has a table slot, so its parent is the table item.
    const int grandparentSlot =
        module != nullptr
            ? ProjectTree::SlotOfItem(*module, m_tree.Control().GetParentItem(tableItem))
            : 0;
    if (!IsTableSlot(grandparentSlot))
        return;
    Table* table = TableOfItem(*module, tableItem);
    if (table == nullptr)
        return;
    if (table->IsSystemTable())
    {
        AfxMessageBox("Can not Delete Fields from default table");
        return;
    }
    Field* field = table->FindFieldById(m_tree.Control().GetItemData(item));
    if (field == nullptr)
        return;
    // Key fields and the key or deleted flag fields cannot be deleted.
    if (field->IsKeyOrDeletedFlag() || field->IsKeyColumn())
    {
        AfxMessageBox("Can not delete default fields");
        return;
    }
    if (!Project().DeleteField(field))
        return;
    m_tree.Control().DeleteItem(item);
    // The table shows again, selected.
    ShowAfterDeleting(tableItem);
}
