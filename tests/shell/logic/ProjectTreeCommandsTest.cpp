/*
 * Checks the project tree's command layer: which context menu each tree item gets and which of its
 * entries are grayed, what a double click opens in the right pane, how deletions are refused,
 * confirmed and cascaded, how a copy mark feeds a paste, and what the create and write commands do
 * on disk. Each test works on the fixture's project (a base module and a second module) through
 * its Choose, Delete and OpenItem helpers. It then reads back what the recording host was asked to
 * open or reset, the texts of the scripted message boxes, and text dumps of the tree control.
 * Message box answers are scripted before the command that may ask. The numbers passed to Choose
 * are the command ids listed in the first test's menu table.
 */
#include "entities/ApplicationReport.h"
#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/DashBoard.h"
#include "entities/DashBoardPage.h"
#include "entities/DashBoardPageData.h"
#include "entities/Form.h"
#include "entities/Function.h"
#include "entities/LoginPage.h"
#include "entities/MapForm.h"
#include "entities/Menu.h"
#include "entities/Procedure.h"
#include "entities/ProcedureFieldInfo.h"
#include "entities/ProcedureInvokation.h"
#include "entities/RDLCInfo.h"
#include "entities/RDLCReport.h"
#include "entities/ReportField.h"
#include "entities/ReportGroup.h"
#include "entities/Transaction.h"
#include "model/Field.h"
#include "model/MainFrameAccess.h"
#include "model/ProjectStore.h"
#include "tests/shell/logic/TreeFixture.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <ranges>
#include <set>
#include <string>
#include <vector>

namespace
{
// Flattens a menu's entries into "id text; " pairs, so a whole menu compares as one string; a menu
// with no entries, such as TreeMenu::None, gives the empty string.
std::string EntriesText(TreeMenu menu)
{
    std::string text;
    for (const TreeMenuEntry& entry : TreeMenuEntries(menu))
        text += std::to_string(entry.command) + " " + entry.text + "; ";
    return text;
}

// An entity as the host receives it.
const void* Entity(CObject* entity)
{
    // The implicit conversion to const void* lets pointers of the different entity classes be
    // compared with the untyped entity the host records.
    return entity;
}

// The fixed opening of the refusal to delete a module that still holds entities; the tests append
// the module's own listing to it.
constexpr const char* kModuleHoldsData = "Cannot delete a selected module as it contains data.\n"
                                         "For Deletion you need to clean the data mannualy.";
// The tree's delete question about the item named so.
std::string ConfirmDelete(const std::string& name)
{
    // Fields and non-default tables are confirmed with this question before any guard runs, so
    // expected message lists start with it.
    return "Do you really want to delete the selected entity \"" + name + "\"?";
}
} // namespace

// Pins the command id, text and order of each menu's entries; later tests choose entries by these
// ids, e.g. 30 is Delete on a module but Paste Table on a table category.
TEST(TreeMenuTest, EveryMenuHasItsEntriesInOrder)
{
    // Keyed by TreeMenu, so the loop below visits the menus in enum order and a failure is
    // reported with the menu's number.
    const std::map<TreeMenu, std::string> expected = {
        {TreeMenu::None, ""},
        {TreeMenu::ProjectRoot, "10 Create Module; "},
        {TreeMenu::Module, "20 Write Module; 30 Delete; 40 Rename; "},
        {TreeMenu::TableCategory, "10 Create Table; 20 Create Forms; 30 Paste Table; "},
        {TreeMenu::TableItem, "10 Create Form; 20 Copy Table; 70 Write Table Script; "},
        {TreeMenu::MasterFormsNode, "10 Paste Form; "},
        {TreeMenu::FormItem, "10 Write Form; 20 Copy Form; "},
        {TreeMenu::MasterDetail, "10 Create Master-Detail; 20 Copy Master-Detail; 30 Paste "
                                 "Master-Detail; 40 Write Master-Detail; "},
        {TreeMenu::DashboardsNode, "10 Create Dashboard; "},
        {TreeMenu::SearchReportsNode, "10 Create Search Report; 20 Paste Search Report; "},
        {TreeMenu::SearchReportItem, "10 Copy; 20 Write Report; "},
        {TreeMenu::ReportsNode, "10 Create Report; "},
        {TreeMenu::MenusNode, "10 Create Menu; 20 Write Menu; "},
        {TreeMenu::MapFormItem, "10 Write MapForm; "},
        {TreeMenu::DashBoardPage, "10 Create DashBoardPage; 20 Write DashBoardPage; "},
        {TreeMenu::UserFunctionsNode, "10 Create Function; "},
        {TreeMenu::Procedure, "10 Create Procedure; "},
        {TreeMenu::MultiPageReport, "10 Create MultiPageReport; "},
        {TreeMenu::ReportCollector, "10 Create ReportCollector; "},
    };
    // The map lists 19 menus, so kTreeMenuCount must be 18; a menu added to the enum without an
    // entry here fails this check before any comparison runs.
    ASSERT_EQ(expected.size(), static_cast<std::size_t>(kTreeMenuCount) + 1);
    for (const auto& [menu, entries] : expected)
        EXPECT_EQ(EntriesText(menu), entries) << static_cast<int>(menu);
}

TEST_F(CommandFixture, ARightClickChoosesTheMenuOfTheItemAndItsModule)
{
    // Adds a master-detail form, so that the Master-Detail Forms node has an item of its own to
    // right-click.
    AddTransaction();
    const TreeHandle transaction = control.GetChildItem(Node(Base(), TreeSlot::DetailForms));
    ASSERT_NE(transaction, nullptr);
    // One right-click case: the item, the menu it must get and the ids grayed in that menu.
    struct Case
    {
        TreeHandle item;
        TreeMenu menu;
        // Compared as a vector, so the order in which ChooseMenu reports grayed ids matters: the
        // Master-Detail Forms node expects {20, 40, 30}, not sorted.
        std::vector<UINT> grayed;
    };
    // With nothing copied yet, each paste entry is grayed, and the master-detail node also grays
    // Copy (20) and Write (40) because no form is selected there.
    const Case cases[] = {
        {tree.GetRootItem(), TreeMenu::ProjectRoot, {}},
        {tree.GetModuleItem(1), TreeMenu::Module, {}},
        // Nothing was copied: the paste entries are grayed.
        {Node(Base(), TreeSlot::MasterTables), TreeMenu::TableCategory, {30}},
        {Node(Base(), TreeSlot::DetailTables), TreeMenu::TableCategory, {30}},
        {Item(Base(), TreeSlot::MasterTables, "customer"), TreeMenu::TableItem, {}},
        {control.GetChildItem(Node(Base(), TreeSlot::DetailTables)), TreeMenu::TableItem, {}},
        {Node(Base(), TreeSlot::MasterForms), TreeMenu::MasterFormsNode, {10}},
        {Item(Base(), TreeSlot::MasterForms, "customer_form"), TreeMenu::FormItem, {}},
        {Node(Base(), TreeSlot::DetailForms), TreeMenu::MasterDetail, {20, 40, 30}},
        {transaction, TreeMenu::MasterDetail, {10, 30}},
        {Node(Base(), TreeSlot::Dashboards), TreeMenu::DashboardsNode, {}},
        {Node(Base(), TreeSlot::SearchReports), TreeMenu::SearchReportsNode, {20}},
        {control.GetChildItem(Node(Base(), TreeSlot::SearchReports)),
         TreeMenu::SearchReportItem,
         {}},
        {Node(Base(), TreeSlot::Reports), TreeMenu::ReportsNode, {}},
        {Node(Base(), TreeSlot::Menus), TreeMenu::MenusNode, {}},
        {Node(*second, TreeSlot::DashBoardPages), TreeMenu::DashBoardPage, {20}},
        {control.GetChildItem(Node(*second, TreeSlot::DashBoardPages)),
         TreeMenu::DashBoardPage,
         {10}},
        {Node(Base(), TreeSlot::UserFunctions), TreeMenu::UserFunctionsNode, {}},
        // Fields, dashboards, RDLC reports, menus and functions have no menu.
        {control.GetChildItem(Item(Base(), TreeSlot::MasterTables, "customer")),
         TreeMenu::None,
         {}},
        {control.GetChildItem(Node(Base(), TreeSlot::Dashboards)), TreeMenu::None, {}},
        {control.GetChildItem(Node(Base(), TreeSlot::Reports)), TreeMenu::None, {}},
        {control.GetChildItem(Node(Base(), TreeSlot::Menus)), TreeMenu::None, {}},
    };
    // Each case first makes the item's module current, as a right click does, because grayed
    // states depend on that module's copy marks.
    for (const Case& each : cases)
    {
        commands.SelectModuleOfItem(each.item);
        const TreeMenuChoice choice = commands.ChooseMenu(each.item);
        // The item's text is streamed on failure so the failing case can be told apart.
        EXPECT_EQ(choice.menu, each.menu) << control.GetItemText(each.item).GetString();
        EXPECT_EQ(choice.grayed, each.grayed) << control.GetItemText(each.item).GetString();
    }
    // A copy waiting enables its paste entry until it is pasted.
    Base().SetPastedReport(Base().GetReports().front());
    // A pending search report enables Paste Search Report (20), so the node's grayed list empties.
    EXPECT_TRUE(commands.ChooseMenu(Node(Base(), TreeSlot::SearchReports)).grayed.empty());
    // Clears the mark again so no later case sees a pending paste.
    Base().SetPastedReport(nullptr);
    // The click made the item's module current.
    commands.SelectModuleOfItem(Node(*second, TreeSlot::Menus));
    // Selecting the module of an item in the second module switches the project's current module
    // to it.
    EXPECT_EQ(project.GetCurrentModule(), second);
}

// For each kind of entity item, a double click must open exactly one pane, of the kind's editor,
// bound to that very entity.
TEST_F(CommandFixture, ADoubleClickOpensTheEntityInItsEditor)
{
    Form* form = Base().FindMasterFormByName("customer_form");
    ApplicationReport* report = Base().FindReportByName("customer Report");
    Menu* menu = second->GetMenus().front();
    DashBoard* dashBoard = Base().GetDashBoards().front();
    // One double-click case: the item, the pane expected and the entity that pane must be bound
    // to.
    struct Case
    {
        TreeHandle item;
        RightPane pane;
        const void* entity;
    };
    const Case cases[] = {
        {Item(Base(), TreeSlot::MasterTables, "customer"), RightPane::TableView, customer},
        {Item(Base(), TreeSlot::MasterForms, "customer_form"), RightPane::FormEditor, Entity(form)},
        {Item(Base(), TreeSlot::SearchReports, "customer Report"), RightPane::ReportView,
         Entity(report)},
        {Item(Base(), TreeSlot::Dashboards, dashBoard->GetFormName()), RightPane::DashBoardView,
         Entity(dashBoard)},
        {Item(Base(), TreeSlot::UserFunctions, "CustomersByName"), RightPane::UserFunctionView,
         Entity(function)},
        {Item(*second, TreeSlot::DashBoardPages, "Module2_Dashboard"), RightPane::DashBoardPageView,
         Entity(second->FindDashBoardPageByName("Module2_Dashboard"))},
        {Item(*second, TreeSlot::Menus, "Module2Menu"), RightPane::MenuView, Entity(menu)},
    };
    // host.opened is cleared per case, so the size check proves that one click opens exactly one
    // editor.
    for (const Case& each : cases)
    {
        host.opened.clear();
        commands.OpenItem(each.item);
        ASSERT_EQ(host.opened.size(), 1u) << control.GetItemText(each.item).GetString();
        EXPECT_EQ(host.opened[0].pane, each.pane);
        EXPECT_EQ(host.opened[0].entity, each.entity);
    }
    // OpenItem makes the clicked item's module current, so after the last case, in the second
    // module, that module is current.
    EXPECT_EQ(project.GetCurrentModule(), second) << "the last click was in Module2";
    // Opening an item in the second module left its module item expanded, while the base module's
    // item ends collapsed although its items were opened earlier.
    EXPECT_TRUE(control.IsExpanded(tree.GetModuleItem(1)));
    EXPECT_FALSE(control.IsExpanded(tree.GetModuleItem(0)));

    // Fields, category nodes, modules and the root open nothing.
    host.opened.clear();
    // A field, a category node, a module and the root make no call to the host at all.
    for (const TreeHandle item :
         {control.GetChildItem(Item(Base(), TreeSlot::MasterTables, "customer")),
          Node(Base(), TreeSlot::MasterForms), tree.GetModuleItem(0), tree.GetRootItem()})
        commands.OpenItem(item);
    EXPECT_TRUE(host.opened.empty());
}

// Each delete guard shows its own message and deletes nothing; fields are confirmed before being
// refused, tables and modules are refused outright.
TEST_F(CommandFixture, DeleteGuardsRefuseWithTheirMessages)
{
    const TreeHandle useraccount = Item(Base(), TreeSlot::MasterTables, "useraccount");
    const TreeHandle customerItem = Item(Base(), TreeSlot::MasterTables, "customer");
    // The item count taken here proves at the end that no tree item went.
    const std::size_t items = control.CountItems();
    // One guard case: the item to delete and the message box texts expected, in the order shown.
    struct Case
    {
        TreeHandle item;
        // The message boxes shown: the confirmation first when it is asked.
        std::vector<std::string> messages;
    };
    // A module that holds entities is refused with a listing by kind; a category node and the root
    // neither ask nor refuse, so their lists are empty.
    const Case cases[] = {
        {useraccount, {"Can not delete Default Table"}},
        {control.Child(useraccount, "username"),
         {ConfirmDelete("username"), "Can not Delete Fields from default table"}},
        {control.Child(customerItem, "customer_id"),
         {ConfirmDelete("customer_id"), "Can not delete default fields"}},
        {control.Child(customerItem, "Is_Deleted"),
         {ConfirmDelete("Is_Deleted"), "Can not delete default fields"}},
        {tree.GetModuleItem(0),
         {kModuleHoldsData + std::string("\nThe module holds:\n"
                                         "master tables: customer, personnel_role, useraccount\n"
                                         "forms: ChangePassword_form, customer_form, "
                                         "useraccount_form\n"
                                         "search reports: customer Report, useraccount Report\n"
                                         "dashboards: BaseModule_Dashboard, Project_Dashboard\n"
                                         "dashboard pages: BaseModule_Dashboard, "
                                         "Project_Dashboard\n"
                                         "menus: BaseModuleMenu\n"
                                         "roles: admin")}},
        // A module as Create Module makes it names what it was made with.
        {tree.GetModuleItem(1),
         {kModuleHoldsData + std::string("\nThe module holds:\n"
                                         "dashboards: Module2_Dashboard\n"
                                         "dashboard pages: Module2_Dashboard\n"
                                         "menus: Module2Menu")}},
        {Node(Base(), TreeSlot::MasterTables), {}},
        {tree.GetRootItem(), {}},
    };
    for (const Case& each : cases)
    {
        // The scripted boxes are scoped to one iteration, so Shown lists only the boxes of this
        // case, and the single OK answers the confirmation where one is asked.
        ScriptedMessageBoxes answers({IDOK});
        Delete(each.item);
        std::vector<std::string> shown;
        for (const auto& box : answers.Shown())
            shown.push_back(box.text);
        EXPECT_EQ(shown, each.messages) << control.GetItemText(each.item).GetString();
    }
    // Cancel keeps the table.
    ScriptedMessageBoxes answers({IDCANCEL});
    // Cancelling the confirmation must leave the table, the tree, the module count and the pane
    // untouched.
    Delete(customerItem);
    EXPECT_EQ(Base().FindMasterTableByName("customer"), customer);
    EXPECT_EQ(control.CountItems(), items);
    EXPECT_EQ(project.GetModuleCount(), 2);
    // Nothing went: the editor shown stays as it is.
    EXPECT_TRUE(host.opened.empty());
}

// After each kind of deletion the host opens one pane more, so no editor keeps an entity that was
// deleted.
TEST_F(CommandFixture, EveryDeletionHasTheEditorShownLetGoOfWhatWent)
{
    // The table comes last: deleting customer takes its form and reports along, which would leave
    // nothing to delete for the earlier entries.
    const std::pair<int, const char*> items[] = {
        {TreeSlot::MasterForms, "customer_form"},
        {TreeSlot::SearchReports, "customer Report"},
        {TreeSlot::Reports, "customer_rdlc"},
        {TreeSlot::DashBoardPages, "BaseModule_Dashboard"},
        {TreeSlot::Dashboards, "BaseModule_Dashboard"},
        {TreeSlot::Menus, "BaseModuleMenu"},
        {TreeSlot::UserFunctions, "CustomersByName"},
        {TreeSlot::MasterTables, "customer"},
    };
    for (const auto& [slot, name] : items)
    {
        // Names the entity in any failure inside this iteration.
        SCOPED_TRACE(name);
        const TreeHandle item = Item(Base(), slot, name);
        ASSERT_NE(item, nullptr);
        // One OK answers the deletion's confirmation.
        ScriptedMessageBoxes answers({IDOK});
        // The count before the deletion, so that exactly one new opening can be checked.
        const std::size_t opened = host.opened.size();
        Delete(item);
        // Looking the item up again by slot and name must find nothing once it is deleted.
        EXPECT_EQ(Item(Base(), slot, name), nullptr);
        // The pane moved on to what the tree selects now.
        EXPECT_EQ(host.opened.size(), opened + 1);
    }
}

// After each kind of item the tree deletes, the tree selects the item after it, else its
// category, and the pane shows what a double click there opens, or the start page; never the
// entity that went. Kinds the tree does not delete open nothing.
TEST_F(CommandFixture, AfterEveryDeletionThePaneShowsWhatTheTreeSelects)
{
    // Adds a master-detail form, and OtherKinds adds procedures, map, report-page and collector
    // entities, so that each category has something to delete; the tree is rebuilt to show them.
    AddTransaction();
    const OtherKinds others(Base());
    tree.BuildTree(&project);
    // Lists a category's entity items only, skipping group nodes such as the default procedures'
    // groups, which cannot be deleted themselves.
    const auto entityItems = [this](int slot)
    {
        std::vector<TreeHandle> items;
        for (TreeHandle item = control.GetChildItem(Node(Base(), slot)); item != nullptr;
             item = control.GetNextSiblingItem(item))
            if (tree.IsEntityItem(item))
                items.push_back(item);
        return items;
    };
    // Categories in which no item could be deleted; the check at the end names exactly the three
    // whose deletion is refused.
    std::set<std::string> kept;
    // Backwards, so that a kind's items go before the tables that would take them along; each
    // item in turn, the last leaving its category empty.
    for (const TreeCategory& category : std::views::reverse(kCategories))
    {
        bool deleted = false;
        // The list is read again after each deletion, because a deletion can take other items of
        // the same category along.
        for (std::vector<TreeHandle> items = entityItems(category.slot); !items.empty();
             items = entityItems(category.slot))
        {
            SCOPED_TRACE(control.GetItemText(items.front()).GetString());
            host.opened.clear();
            // Three OK answers cover the confirmation and any notice that follows it, such as the
            // login page losing its procedure.
            ScriptedMessageBoxes answers({IDOK, IDOK, IDOK});
            Delete(items.front());
            // An unchanged count means the deletion was refused: the host must then open nothing,
            // and the loop stops so it cannot retry the same item forever.
            if (entityItems(category.slot).size() == items.size())
            {
                EXPECT_TRUE(host.opened.empty());
                break;
            }
            deleted = true;
            // A deletion that went opens exactly one pane.
            ASSERT_EQ(host.opened.size(), 1u);
            const RecordingHost::Opened shown = host.opened[0];
            // The item the tree moved its selection to after the deletion.
            const TreeHandle selected = control.GetSelectedItem();
            // The category node, or a node of a group of the kind, opens nothing.
            EXPECT_TRUE(items.size() > 1 ? selected == items[1] : tree.IsCategoryNode(selected));
            host.opened.clear();
            // Double-clicking the selection shows what the pane should hold now, to be compared
            // with what the deletion opened.
            commands.OpenItem(selected);
            // A category node opens nothing on a double click, so in that case the deletion must
            // have shown the start page without an entity.
            ASSERT_EQ(host.opened.size(), items.size() > 1 ? 1u : 0u);
            const RecordingHost::Opened opened =
                items.size() > 1 ? host.opened[0]
                                 : RecordingHost::Opened{RightPane::StartPage, nullptr};
            EXPECT_EQ(std::pair(shown.pane, shown.entity), std::pair(opened.pane, opened.entity));
        }
        // A category stays in kept only if none of its items could be deleted.
        if (!deleted)
            kept.insert(category.text);
    }
    EXPECT_EQ(kept, (std::set<std::string>{"Login Page", "MultiPageReports", "ReportCollectors"}));
}

TEST_F(CommandFixture, ADefaultTableOutsideTheBaseModuleIsAskedForAndDeleted)
{
    // A table named as a default table, but in the second module, where the default-table guard
    // does not apply.
    Table* copy = NewTable("useraccount");
    second->AddTable(copy);
    tree.BuildTree(&project);
    ScriptedMessageBoxes answers({IDOK});
    // Only the confirmation is shown, and the deletion then goes through.
    Delete(Item(*second, TreeSlot::MasterTables, "useraccount"));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, ConfirmDelete("useraccount"));
    EXPECT_TRUE(second->GetMasterTables().empty());
    // An emptied category node loses its "(n)" count suffix.
    EXPECT_EQ(control.GetItemText(Node(*second, TreeSlot::MasterTables)), "Master Tables");
}

TEST_F(CommandFixture, AnEmptyModuleIsDeletedAndTheBaseModuleBecomesCurrent)
{
    auto* empty = new Module("Empty");
    empty->SetNumber(9);
    project.AddModule(empty);
    tree.BuildTree(&project);
    // Command 30 is Delete on a module item; an empty module goes without any message box.
    Choose(tree.GetModuleItem(2), 30);
    EXPECT_EQ(project.GetModuleNames(), (std::vector<CString>{"BaseModule", "Module2"}));
    // With the current module deleted, the base module becomes current.
    EXPECT_EQ(project.GetCurrentModule(), &Base());
    // The deleted module's item is gone, so asking for the third module item finds nothing.
    EXPECT_EQ(tree.GetModuleItem(2), nullptr);
    // The trailing number of each dumped line is the item's data, here the module numbers 1 and 2.
    EXPECT_EQ(control.Dump(tree.GetRootItem(), 1), "BaseModule [1] 1\nModule2 [1] 2\n");
    EXPECT_TRUE(boxes.Shown().empty());
    // The editor shown, which may hold an entity of the module, was left for the start page.
    ASSERT_EQ(host.opened.size(), 1u);
    // The editor shown could hold an entity of the deleted module, so the start page replaces it.
    EXPECT_EQ(host.opened[0].pane, RightPane::StartPage);
}

TEST_F(CommandFixture, DeletingATableTakesItsPagesOutOfTheTreeAndTheProjectLoadsAgain)
{
    // The function, the field and the table are each confirmed once; the end of the test checks
    // that exactly these three boxes appeared.
    ScriptedMessageBoxes answers({IDOK, IDOK, IDOK});
    // The id is read before the deletion, since the function object goes with it.
    const int functionId = function->GetId();
    Delete(Item(Base(), TreeSlot::UserFunctions, "CustomersByName"));
    EXPECT_EQ(Base().FindFunctionById(functionId), nullptr);
    EXPECT_EQ(control.GetItemText(Node(Base(), TreeSlot::UserFunctions)), "User Defined Functions");
    // Deleting a field reopens its table's editor on the table and selects the table's item.
    Delete(control.Child(Item(Base(), TreeSlot::MasterTables, "customer"), "name"));
    EXPECT_EQ(customer->FindFieldByName("name"), nullptr);
    EXPECT_EQ(control.Child(Item(Base(), TreeSlot::MasterTables, "customer"), "name"), nullptr);
    ASSERT_FALSE(host.opened.empty());
    EXPECT_EQ(host.opened.back().entity, customer);
    // The table it went from is selected, as its editor shows it.
    EXPECT_EQ(control.GetSelectedItem(), Item(Base(), TreeSlot::MasterTables, "customer"));

    // Deleting customer takes its form, map form, reports and functions along; host.reset records
    // the panes let go, in the order the deletion resets them.
    Delete(Item(Base(), TreeSlot::MasterTables, "customer"));
    EXPECT_EQ(Base().FindMasterTableByName("customer"), nullptr);
    EXPECT_EQ(host.reset,
              (std::vector<RightPane>{RightPane::UserFunctionView, RightPane::FormEditor,
                                      RightPane::MapFormView, RightPane::ReportView,
                                      RightPane::RDLCReportView, RightPane::TableView}));
    // The form and the reports went with the table; the counts of the table's node and of the
    // five kinds of its pages follow in every module, as a new tree shows them.
    EXPECT_EQ(control.Dump(tree.GetModuleItem(0), 1), "Master Tables(2) [2] -2\n"
                                                      "Master Forms(2) [5] -3\n"
                                                      "Master-Detail Tables [7] -4\n"
                                                      "Master-Detail Forms [9] -5\n"
                                                      "Dashboards(2) [17] -6\n"
                                                      "Procedures [1] -7\n"
                                                      "Default Procedures [1] -8\n"
                                                      "Search Reports(1) [13] -11\n"
                                                      "Reports [11] -19\n"
                                                      "Menus(1) [19] -12\n"
                                                      "Map Tables [1] -13\n"
                                                      "Map Forms [1] -14\n"
                                                      "DashBoardPages(2) [15] -15\n"
                                                      "MultiPageReports [1] -16\n"
                                                      "Login Page [1] -17\n"
                                                      "ReportCollectors [1] -20\n"
                                                      "User Defined Functions [21] -18\n");
    // The table's form and search report are gone from the tree, not only from the module.
    EXPECT_EQ(Item(Base(), TreeSlot::MasterForms, "customer_form"), nullptr);
    EXPECT_EQ(Item(Base(), TreeSlot::SearchReports, "customer Report"), nullptr);
    // The second module's form node had no forms and keeps its text without a count.
    EXPECT_EQ(control.GetItemText(Node(*second, TreeSlot::MasterForms)), "Master Forms");

    // Every item left names an entity of its module, and the project survives a save and load.
    for (TreeHandle node = control.GetChildItem(tree.GetModuleItem(0)); node != nullptr;
         node = control.GetNextSiblingItem(node))
    {
        // Visits each item under each category of the base module.
        for (TreeHandle item = control.GetChildItem(node); item != nullptr;
             item = control.GetNextSiblingItem(item))
        {
            // Group nodes have no entity of their own, so they are skipped.
            if (tree.IsCategoryNode(item))
                continue;
            // The item is selected first, as a click selects it before the double click opens it.
            control.SelectItem(item);
            host.opened.clear();
            commands.OpenItem(item);
            // Exactly one opening for each item left shows that no item still refers to an entity
            // the cascade removed.
            EXPECT_EQ(host.opened.size(), 1u) << control.GetItemText(item).GetString();
        }
    }
    TempFolder folder;
    const std::string path = (folder.Path() / "Shop.wvt").string();
    // FALSE saves the project to the file; the store below loads it back with TRUE and no project.
    ASSERT_TRUE(ProjectStore().ArchiveProject(&project, path.c_str(), FALSE));
    ProjectStore store;
    ASSERT_TRUE(store.ArchiveProject(nullptr, path.c_str(), TRUE));
    ForgeonProject* loaded = store.GetProject();
    EXPECT_EQ(loaded->FindTableByName("customer"), nullptr);
    MemoryTree again;
    // The loaded project gets a tree of its own, while the live tree is rebuilt so both dumps come
    // from BuildTree.
    ProjectTree(again).BuildTree(loaded);
    tree.BuildTree(&project);
    // Compares texts and shape down to depth 5, leaving item data out.
    EXPECT_EQ(again.Dump(nullptr, 5, /*withData=*/false),
              control.Dump(nullptr, 5, /*withData=*/false));
    // No deletion in this test showed a box beyond the three confirmations.
    EXPECT_EQ(answers.Shown().size(), 3u);
}

TEST_F(CommandFixture, CopyMarksServeOnePasteInTheirOwnModule)
{
    const TreeHandle customerItem = Item(Base(), TreeSlot::MasterTables, "customer");
    // Command 20 on a table item is Copy Table, which sets the copy mark in the base module only.
    Choose(customerItem, 20);
    // Another module has no mark.
    Choose(Node(*second, TreeSlot::MasterTables), 30);
    EXPECT_TRUE(second->GetMasterTables().empty());
    // Pasted on Master-Detail Tables a master table becomes a master-detail table.
    Choose(Node(Base(), TreeSlot::DetailTables), 30);
    ASSERT_EQ(Base().GetTransactionTables().size(), 1u);
    Table* pasted = Base().GetTransactionTables().front();
    EXPECT_EQ(pasted->GetKind(), Table::masterDetailKind);
    // The paste names the copy "Copy_of_customer" and gives its item the new table's id as data.
    EXPECT_EQ(control.Dump(Node(Base(), TreeSlot::DetailTables), 1),
              "Copy_of_customer [8] " + std::to_string(pasted->GetId()) + "\n");
    // The mark served one paste.
    Choose(Node(Base(), TreeSlot::MasterTables), 30);
    // Still 3 master tables: customer, personnel_role and useraccount.
    EXPECT_EQ(Base().GetMasterTables().size(), 3u);

    // Forms and search reports the same way.
    Choose(Item(Base(), TreeSlot::MasterForms, "customer_form"), 20);
    Choose(Node(*second, TreeSlot::MasterForms), 10);
    EXPECT_TRUE(second->GetMasterForms().empty());
    // Two pastes give one new form: 3 base forms plus 1 makes 4, and the node's count follows.
    Choose(Node(Base(), TreeSlot::MasterForms), 10);
    Choose(Node(Base(), TreeSlot::MasterForms), 10);
    EXPECT_EQ(Base().GetMasterForms().size(), 4u);
    EXPECT_EQ(control.GetItemText(Node(Base(), TreeSlot::MasterForms)), "Master Forms(4)");

    // Copy (10) on the first search report, then Paste Search Report (20) twice: 2 reports plus 1
    // makes 3.
    Choose(control.GetChildItem(Node(Base(), TreeSlot::SearchReports)), 10);
    Choose(Node(Base(), TreeSlot::SearchReports), 20);
    Choose(Node(Base(), TreeSlot::SearchReports), 20);
    EXPECT_EQ(Base().GetReports().size(), 3u);
    EXPECT_EQ(control.GetItemText(Node(Base(), TreeSlot::SearchReports)), "Search Reports(3)");

    // A default table is not copied.
    Choose(Item(Base(), TreeSlot::MasterTables, "useraccount"), 20);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Can not copy default table"});
    // With no mark left, this paste adds nothing and the count stays at 3.
    Choose(Node(Base(), TreeSlot::MasterTables), 30);
    EXPECT_EQ(Base().GetMasterTables().size(), 3u);
}

// A copy is named "Copy_of_<name>": a paste whose copy's files would pass 255 bytes is refused
// as the report designer refuses the name, and adds nothing.
TEST_F(CommandFixture, APasteIsRefusedWhenTheCopysFilesCouldNotExist)
{
    // The first search report item; its item data is the report's id.
    const TreeHandle item = control.GetChildItem(Node(Base(), TreeSlot::SearchReports));
    ApplicationReport* source = Base().FindReportById(control.GetItemData(item));
    ASSERT_NE(source, nullptr);
    // The copy name is "Copy_of_" plus the name, 231 or 232 bytes; its designer file adds
    // "_report.aspx.designer.cs", 24 bytes, giving 255, which is allowed, or 256, which is
    // refused.
    for (const std::size_t length : {223u, 224u})
    {
        source->SetName(CString(std::string(length, 'r').c_str()));
        const std::size_t before = Base().GetReports().size();
        // The number of boxes shown before this round, so that only this round's messages are
        // compared.
        const auto shown = static_cast<std::ptrdiff_t>(boxes.Shown().size());
        Choose(item, 10);
        Choose(Node(Base(), TreeSlot::SearchReports), 20);
        const std::string copy = "Copy_of_" + std::string(length, 'r');
        const std::vector<std::string> texts = Messages();
        // At 223 letters the paste adds the copy and shows no message.
        if (length == 223u)
        {
            EXPECT_EQ(texts.size(), static_cast<std::size_t>(shown));
            EXPECT_EQ(Base().GetReports().size(), before + 1);
            EXPECT_NE(Base().FindReportByName(copy.c_str()), nullptr);
            continue;
        }
        // The refusal shortens the name to its first 20 bytes, "...", and its last 12, and reports
        // the file's length as 256.
        EXPECT_EQ(std::vector<std::string>(texts.begin() + shown, texts.end()),
                  std::vector<std::string>{"The name \"" + copy.substr(0, 20) + "..." +
                                           copy.substr(copy.size() - 12) +
                                           "\" cannot be taken: its file " + copy.substr(0, 20) +
                                           "...rrrrr_report.aspx.designer.cs would be 256 bytes "
                                           "long, longer than the 255 bytes a file name may "
                                           "hold.\nThe copy is not pasted."});
        // A refused paste adds nothing to the module.
        EXPECT_EQ(Base().GetReports().size(), before);
        EXPECT_EQ(Base().FindReportByName(copy.c_str()), nullptr);
    }
}

// A table's copy is named "Copy_of_<name>" too: a second copy's paste, or one whose pages' files
// would pass 255 bytes, is refused as the table designer refuses the name.
TEST_F(CommandFixture, ATablePasteIsRefusedWhenTheDesignerWouldRefuseTheName)
{
    const TreeHandle item = Item(Base(), TreeSlot::MasterTables, "customer");
    const TreeHandle category = Node(Base(), TreeSlot::MasterTables);
    const std::size_t before = Base().GetMasterTables().size();
    Choose(item, 20);
    Choose(category, 30);
    ASSERT_EQ(Base().GetMasterTables().size(), before + 1);
    // A second paste of the same table would make a second "Copy_of_customer", which the name
    // check refuses.
    Choose(item, 20);
    Choose(category, 30);
    EXPECT_EQ(Messages(), std::vector<std::string>{"A table with this name already exists."});
    EXPECT_EQ(Base().GetMasterTables().size(), before + 1);

    CString name = "customer";
    // "Copy_of_" plus 213 letters is a 221-byte name, which the refusal reports as making a file
    // 256 bytes long.
    Base().FindTableByName(name)->SetTableName(std::string(213, 't').c_str());
    Choose(item, 20);
    Choose(category, 30);
    // The duplicate refusal and this one are the only two messages so far.
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_NE(Messages().back().find("would be 256 bytes long"), std::string::npos)
        << Messages().back();
    // The last 24 bytes are the newline and "The copy is not pasted.", so the message ends with
    // them.
    EXPECT_EQ(Messages().back().substr(Messages().back().size() - 24), "\nThe copy is not pasted.")
        << Messages().back();
    EXPECT_EQ(Base().GetMasterTables().size(), before + 1);
}

TEST_F(CommandFixture, CopyingAMasterDetailFormServesOnePaste)
{
    AddTransaction();
    ASSERT_EQ(Base().GetTransactions().size(), 1u);
    const TreeHandle transaction = control.GetChildItem(Node(Base(), TreeSlot::DetailForms));
    // Copy (20) on the master-detail form, then Paste (30) twice: one paste is served, giving 2
    // forms.
    Choose(transaction, 20);
    Choose(Node(Base(), TreeSlot::DetailForms), 30);
    Choose(Node(Base(), TreeSlot::DetailForms), 30);
    EXPECT_EQ(Base().GetTransactions().size(), 2u);
    EXPECT_EQ(control.GetItemText(Node(Base(), TreeSlot::DetailForms)), "Master-Detail Forms(2)");
}

TEST_F(CommandFixture, CreateModuleAppendsTheModuleAndOpensItsNameForEditing)
{
    // A third module added beforehand, so Create Module makes the fourth and names it Module4.
    project.AddNewModule();
    tree.BuildTree(&project);
    // Command 10 on the root is Create Module.
    Choose(tree.GetRootItem(), 10);
    ASSERT_EQ(project.GetModuleCount(), 4);
    Module* added = project.GetModuleAt(3);
    EXPECT_EQ(added->GetName(), "Module4");
    const TreeHandle item = tree.GetModuleItem(3);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(control.GetItemText(item), "Module4");
    // A module item's data is the module's number.
    EXPECT_EQ(control.GetItemData(item), added->GetNumber());
    EXPECT_EQ(control.GetParentItem(item), tree.GetRootItem());
    // The new item is put into label editing so the user can rename it at once.
    EXPECT_EQ(host.labelEdited, item);
    EXPECT_EQ(control.GetSelectedItem(), item);
    // The host reloads once for the new module.
    EXPECT_EQ(host.reloads, 1);
    // The new module's first category is an empty Master Tables node, so its text carries no
    // count.
    EXPECT_EQ(control.Dump(item, 1).find("Master Tables [2] -2\n"), 0u);
    // A new module is made with a menu named after it.
    EXPECT_NE(Item(*added, TreeSlot::Menus, "Module4Menu"), nullptr);
}

TEST_F(CommandFixture, CreateFormsMakesAFormForEveryMasterTableWithoutOne)
{
    // Two new master tables without forms, added before the rebuild so the tree lists them.
    Table* orders = NewTable("orders");
    Table* lines = NewTable("lines");
    Base().AddTable(orders);
    Base().AddTable(lines);
    tree.BuildTree(&project);
    // Create Forms (20) on Master Tables makes a form for each master table without one and opens
    // each in the form editor.
    Choose(Node(Base(), TreeSlot::MasterTables), 20);
    // In table order; "personnel_role" had none either.
    ASSERT_EQ(host.opened.size(), 3u);
    EXPECT_EQ(host.opened[0].entity, Entity(Base().FindMasterFormForTable(lines)));
    EXPECT_EQ(host.opened[1].entity, Entity(Base().FindMasterFormForTable(orders)));
    EXPECT_EQ(host.opened[2].entity, Entity(Base().FindMasterFormForTable(
                                         Base().FindMasterTableByName("personnel_role"))));
    EXPECT_EQ(host.opened[1].pane, RightPane::FormEditor);
    // One refresh per form made.
    EXPECT_EQ(host.refreshes, 3);
    // 3 base forms plus 3 made give 6.
    EXPECT_EQ(Base().GetMasterForms().size(), 6u);

    // On Master-Detail Tables it does nothing; Create Table opens the table editor of the kind.
    Choose(Node(Base(), TreeSlot::DetailTables), 20);
    Choose(Node(Base(), TreeSlot::DetailTables), 10);
    EXPECT_EQ(host.opened.size(), 4u);
    EXPECT_EQ(host.opened.back().pane, RightPane::TableView);
    EXPECT_EQ(host.tableKinds, std::vector<int>{1});
}

TEST_F(CommandFixture, CreateCommandsOpenTheirEditorsEmpty)
{
    struct Case
    {
        TreeHandle item;
        UINT command;
        RightPane pane;
    };
    // Each create command (10) opens its editor with no entity bound.
    const Case cases[] = {
        {Node(Base(), TreeSlot::DetailForms), 10, RightPane::TransactionView},
        {Node(Base(), TreeSlot::Dashboards), 10, RightPane::DashBoardView},
        {Node(Base(), TreeSlot::SearchReports), 10, RightPane::ReportView},
        {Node(Base(), TreeSlot::Reports), 10, RightPane::RDLCReportView},
        {Node(Base(), TreeSlot::Menus), 10, RightPane::MenuView},
        {Node(Base(), TreeSlot::DashBoardPages), 10, RightPane::DashBoardPageView},
        {Node(Base(), TreeSlot::UserFunctions), 10, RightPane::UserFunctionView},
    };
    for (const Case& each : cases)
    {
        host.opened.clear();
        Choose(each.item, each.command);
        ASSERT_EQ(host.opened.size(), 1u);
        EXPECT_EQ(host.opened[0].pane, each.pane);
        EXPECT_EQ(host.opened[0].entity, nullptr);
    }
    // Rename (40) on a module item opens the rename dialog once.
    Choose(tree.GetModuleItem(1), 40);
    EXPECT_EQ(host.renameDialogs, 1);
}

TEST_F(CommandFixture, WriteCommandsWriteIntoTheProjectFolder)
{
    // Without a project path nothing is written.
    Choose(Item(Base(), TreeSlot::MasterForms, "customer_form"), 10);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Could not write output at "});

    TempFolder folder;
    project.SetProjectName("Shop");
    // The path must end with a separator, as the output paths are built by appending to it.
    project.SetProjectPath((folder.Path().string() + "/").c_str());
    Choose(Item(Base(), TreeSlot::MasterForms, "customer_form"), 10);
    // Write Report (20) on a search report item.
    Choose(control.GetChildItem(Node(Base(), TreeSlot::SearchReports)), 20);
    // Write Table Script writes the table's script to a file of its own and names it.
    Choose(Item(Base(), TreeSlot::MasterTables, "customer"), 70);
    const std::filesystem::path tableScript =
        folder.Path() / "Shop" / "scripts" / "KestraneWeavo_Shop_customer_Script.sql";
    // The first box is the failed write above; the second names the script written.
    ASSERT_EQ(boxes.Shown().size(), 2u);
    const std::string named = "The script of table customer was written to ";
    ASSERT_EQ(boxes.Shown()[1].text.substr(0, named.size()), named);
    // Compared with equivalent so that separator differences in the reported path do not matter.
    EXPECT_TRUE(
        std::filesystem::equivalent(boxes.Shown()[1].text.substr(named.size()), tableScript))
        << boxes.Shown()[1].text;
    EXPECT_NE(ReadHostFile(tableScript).find("CREATE TABLE [dbo].[customer] ("), std::string::npos);
    // Writing one table's script must not produce the project-wide script.
    EXPECT_FALSE(
        std::filesystem::exists(tableScript.parent_path() / "KestraneWeavo_Shop_Script.sql"));
    // Pages go under the project path, the project name twice, the module name, then UI.
    const std::filesystem::path ui = folder.Path() / "Shop" / "Shop" / "BaseModule" / "UI";
    EXPECT_TRUE(std::filesystem::exists(ui / "customerAdd.aspx"));
    EXPECT_TRUE(std::filesystem::exists(ui / "customerUpdate.aspx.cs"));
    EXPECT_TRUE(std::filesystem::exists(ui / "customer_Report_report.aspx"));
    // Write DashBoardPage (20) on a dashboard page item.
    Choose(Item(Base(), TreeSlot::DashBoardPages, "BaseModule_Dashboard"), 20);
    EXPECT_TRUE(std::filesystem::exists(ui / "BaseModule_Dashboard.aspx.cs"));
    // Write Module puts the support files in place, then writes the project's files and the pages
    // of that module only; the report names the files that the project file lists and the run did
    // not write (the pages of the other module), the first ten and the count.
    std::vector<std::string> statuses;
    // SetStatusTextSink returns the sink it replaces, so the status texts are caught for this one
    // command and the old sink is put back right after.
    const MainFrameAccess::StatusTextSink previous = MainFrameAccess::SetStatusTextSink(
        [&statuses](const char* text) { statuses.emplace_back(text); });
    // Write Module (20) on the second module's item.
    Choose(tree.GetModuleItem(1), 20);
    MainFrameAccess::SetStatusTextSink(previous);
    const std::filesystem::path output = folder.Path() / "Shop" / "Shop";
    // The status bar says where the module went and how many files were written.
    ASSERT_EQ(statuses.size(), 1u);
    const std::string said =
        "Module Module2 was written under " + output.string() + " (files written: ";
    ASSERT_EQ(statuses[0].substr(0, said.size()), said);
    // stoi reads the count after "(files written: " and stops at the closing parenthesis; at least
    // ten files are expected.
    EXPECT_GE(std::stoi(statuses[0].substr(said.size())), 10) << statuses[0];
    EXPECT_TRUE(std::filesystem::exists(output / "Web.config"));
    EXPECT_TRUE(std::filesystem::exists(output / "Module2" / "UI" / "Module2_Dashboard.aspx"));
    // The base module's pages were not written by this run.
    EXPECT_FALSE(std::filesystem::exists(ui / "useraccountAdd.aspx"));
    // The third box lists the files the project file names but this run did not write.
    ASSERT_EQ(boxes.Shown().size(), 3u);
    const std::string& unwritten = boxes.Shown()[2].text;
    EXPECT_EQ(0u, unwritten.find("These files could not be written:\n"));
    EXPECT_NE(unwritten.find("BaseModule/UI/useraccountAdd.aspx (listed in the project file but "
                             "not written; the page useraccount_form needs it)"),
              std::string::npos)
        << unwritten;
    // Support files were written, so none under includes/ is listed.
    EXPECT_EQ(unwritten.find("includes/"), std::string::npos) << unwritten;
    EXPECT_TRUE(std::filesystem::exists(output / "includes" / "CSS" / "calendar.css"));
    EXPECT_TRUE(std::filesystem::exists(output / "Themes" / "UI" / "Main.Master"));
    // The list shows at most ten files and ends with "and" and the count of the rest.
    EXPECT_NE(unwritten.find(")\nand "), std::string::npos) << unwritten;
    EXPECT_FALSE(std::filesystem::is_empty(folder.Path() / "Shop" / "scripts"));
    // Write Menu writes the four classic menu scripts of the project, with no message.
    const std::size_t shown = boxes.Shown().size();
    // Write Menu (20) on the second module's Menus node writes the menu scripts under the project
    // path's _system/js folder, not under the project name.
    Choose(Node(*second, TreeSlot::Menus), 20);
    for (const char* script :
         {"TopMenus.js", "TopMenusOnClick.js", "LeftMenus.js", "LeftMenusOnClick.js"})
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "_system" / "js" / script)) << script;
    EXPECT_EQ(boxes.Shown().size(), shown);
    // Write MapForm on a map form's item writes the map page and its action page.
    AddMapForm();
    Choose(Item(Base(), TreeSlot::MapForms, "customer_map"), 10);
    for (const char* page : {"customer_map_addReport.asp", "customer_map_addReport_action.asp"})
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "BaseModule" / page)) << page;
    EXPECT_EQ(boxes.Shown().size(), shown);
}

// Each write command reports on the status bar what it wrote, where, and a file count of at least
// one.
TEST_F(CommandFixture, EveryWriteCommandSaysWhatItWroteAndWhere)
{
    TempFolder folder;
    project.SetProjectName("Shop");
    project.SetProjectPath((folder.Path().string() + "/").c_str());
    std::vector<std::string> statuses;
    const MainFrameAccess::StatusTextSink previous = MainFrameAccess::SetStatusTextSink(
        [&statuses](const char* text) { statuses.emplace_back(text); });
    Choose(Item(Base(), TreeSlot::MasterForms, "customer_form"), 10);
    Choose(control.GetChildItem(Node(Base(), TreeSlot::SearchReports)), 20);
    Choose(Item(Base(), TreeSlot::DashBoardPages, "BaseModule_Dashboard"), 20);
    Choose(Node(Base(), TreeSlot::Menus), 20);
    Choose(Item(Base(), TreeSlot::MasterTables, "customer"), 70);
    MainFrameAccess::SetStatusTextSink(previous);

    // The site folder is the project path joined with the project name twice.
    const std::string site = (folder.Path() / "Shop" / "Shop").string();
    const std::string js = (folder.Path() / "_system" / "js").string();
    const std::string script =
        (folder.Path() / "Shop" / "scripts" / "KestraneWeavo_Shop_customer_Script.sql").string();
    const std::vector<std::string> said = {
        "Form customer_form was written under " + site,
        "Report " +
            std::string(
                control.GetItemText(control.GetChildItem(Node(Base(), TreeSlot::SearchReports)))) +
            " was written under " + site,
        "Dashboard page BaseModule_Dashboard was written under " + site,
        "The menu scripts were written under " + js,
        "The script of table customer was written to " + script,
    };
    ASSERT_EQ(statuses.size(), said.size());
    for (std::size_t index = 0; index < said.size(); ++index)
    {
        EXPECT_EQ(statuses[index].substr(0, said[index].size()), said[index]);
        // "(files written: " is 16 bytes long, so the count begins 16 bytes after it.
        EXPECT_GE(std::stoi(statuses[index].substr(statuses[index].find("(files written: ") + 16)),
                  1)
            << statuses[index];
    }
}

// Every write command of the tree's menus, run again over the files it wrote once they have
// other names (hard links) and other texts, names the files it replaced in its closing message,
// as Write All does.
TEST_F(CommandFixture, EveryWriteCommandOfTheTreeNamesTheHardLinksItReplaced)
{
    namespace fs = std::filesystem;
    // A project path is set and a master-detail form and a map form are added, so each write
    // command has an item to run on.
    TempFolder folder;
    project.SetProjectName("Shop");
    project.SetProjectPath((folder.Path().string() + "/").c_str());
    AddTransaction();
    AddMapForm();

    // Each write entry of the tree's menus, on the first item whose menu offers it.
    std::map<std::string, std::pair<TreeHandle, UINT>> writes;
    // Walks the whole tree with a stack, from the root down.
    std::vector<TreeHandle> items{tree.GetRootItem()};
    while (!items.empty())
    {
        const TreeHandle item = items.back();
        items.pop_back();
        for (TreeHandle child = control.GetChildItem(item); child != nullptr;
             child = control.GetNextSiblingItem(child))
            items.push_back(child);
        // Each item's module is made current first, as a right click does, so the grayed entries
        // are those the user would see.
        commands.SelectModuleOfItem(item);
        const TreeMenuChoice choice = commands.ChooseMenu(item);
        // Keeps, for each write entry's text, the first item offering it enabled; try_emplace
        // leaves an entry already found in place.
        for (const TreeMenuEntry& entry : TreeMenuEntries(choice.menu))
            if (std::string(entry.text).starts_with("Write") &&
                std::ranges::find(choice.grayed, entry.command) == choice.grayed.end())
                writes.try_emplace(entry.text, item, entry.command);
    }
    // Each write entry text in any menu, to show that the walk reached an item for each.
    std::set<std::string> offered;
    for (int menu = 0; menu <= kTreeMenuCount; ++menu)
        for (const TreeMenuEntry& entry : TreeMenuEntries(static_cast<TreeMenu>(menu)))
            if (std::string(entry.text).starts_with("Write"))
                offered.insert(entry.text);
    ASSERT_EQ(writes.size(), offered.size());
    // The first run writes all the files that the second run will replace.
    for (const auto& [text, write] : writes)
        Choose(write.first, write.second);

    // The link folder lies beside the temp folder, not inside it, so the directory walk below
    // never reaches the links it makes.
    const fs::path links =
        folder.Path().parent_path() / (folder.Path().filename().string() + "-links");
    fs::create_directory(links);
    int linked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path()))
        if (entry.is_regular_file())
        {
            // Appending "changed" makes each file's text differ from what a write would produce.
            std::ofstream(entry.path(), std::ios::app) << "changed";
            // Each file gets a hard link under a running number, so the file now has another name.
            fs::create_hard_link(entry.path(), links / std::to_string(linked++));
        }
    for (const auto& [text, write] : writes)
    {
        // The boxes shown before this command, so only its own messages are joined.
        const std::size_t shown = boxes.Shown().size();
        Choose(write.first, write.second);
        std::string said;
        for (std::size_t box = shown; box < boxes.Shown().size(); ++box)
            said += boxes.Shown()[box].text + "\n";
        // Each write's closing messages must name the links it replaced.
        EXPECT_NE(said.find("These links were replaced by the files written:\n"), std::string::npos)
            << text << ": " << said;
    }
    // Removes the links, which the temp folder's cleanup would not reach.
    fs::remove_all(links);
}

namespace
{
// The regular files below the folder.
long FilesBelow(const std::filesystem::path& folder)
{
    // Counts regular files only, so folders made by a refused write do not count.
    return std::ranges::count_if(std::filesystem::recursive_directory_iterator(folder),
                                 [](const auto& entry) { return entry.is_regular_file(); });
}
} // namespace

// Names that earlier versions took are refused by the tree's writes of what bears them, named,
// and nothing of it is written: a report whose files would be too long (the module's other pages
// are written), a module named as another but in case (the pages of both are refused).
TEST_F(CommandFixture, TreeWritesRefuseNamesToRename)
{
    TempFolder folder;
    project.SetProjectName("Shop");
    project.SetProjectPath((folder.Path().string() + "/").c_str());
    // A 240-letter report name makes the report's files too long.
    const std::string longName(240, 'r');
    Base().GetReports().at(0)->SetName(longName.c_str());
    tree.BuildTree(&project);
    // Write Report is refused with one message naming the report, shortened to 20 bytes, "..." and
    // the last 12, and writes nothing at all.
    Choose(Item(Base(), TreeSlot::SearchReports, longName.c_str()), 20);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("the report name \"" + longName.substr(0, 20) + "..." +
                                 longName.substr(longName.size() - 12) + "\""),
              std::string::npos);
    EXPECT_EQ(FilesBelow(folder.Path()), 0);
    // The form of the same module is still written, with no new message.
    Choose(Item(Base(), TreeSlot::MasterForms, "customer_form"), 10);
    EXPECT_EQ(Messages().size(), 1u);
    const std::filesystem::path ui = folder.Path() / "Shop" / "Shop" / "BaseModule" / "UI";
    EXPECT_TRUE(std::filesystem::exists(ui / "customerAdd.aspx"));
    // Files written so far, to show that the refused writes below add none.
    const long formFiles = FilesBelow(folder.Path());

    // The second module now has the base module's name in another case.
    second->SetName("basemodule");
    tree.BuildTree(&project);
    // Write Module and both modules' dashboard page writes are each refused, making messages 2 to
    // 4.
    Choose(tree.GetModuleItem(1), 20);
    Choose(Item(*second, TreeSlot::DashBoardPages, "Module2_Dashboard"), 20);
    Choose(Item(Base(), TreeSlot::DashBoardPages, "BaseModule_Dashboard"), 20);
    ASSERT_EQ(Messages().size(), 4u);
    for (std::size_t box = 1; box < 4; ++box)
        EXPECT_NE(Messages()[box].find("the module name \"basemodule\" is the name of the module "
                                       "\"BaseModule\" in another case"),
                  std::string::npos)
            << Messages()[box];
    // None of the three refused writes added a file.
    EXPECT_EQ(FilesBelow(folder.Path()), formFiles);
}

// Deleting a table empties the procedure and function editors when a procedure or function
// went with it or lost it, and leaves them be otherwise.
TEST_F(CommandFixture, DeletingATableResetsTheEditorsOfWhatItTookOrChanged)
{
    // Four OKs for the three confirmations below and one to spare.
    ScriptedMessageBoxes answers({IDOK, IDOK, IDOK, IDOK});
    // A master table with a "name" field that nothing else uses.
    Table* other = NewTable("supplier", Table::masterKind, {"name"});
    Base().AddTable(other);
    // A procedure on customer, so that deleting customer resets the procedure editor too.
    auto* procedure = new Procedure;
    procedure->SetName("PRC_customer_list");
    procedure->SetMainTable(customer);
    Base().AddProcedure(procedure);
    tree.BuildTree(&project);

    // Deleting the unused table resets only the table editor.
    Delete(Item(Base(), TreeSlot::MasterTables, "supplier"));
    EXPECT_EQ(host.reset, (std::vector<RightPane>{RightPane::TableView}));
    host.reset.clear();
    // Deleting customer resets each editor of an entity it took or changed, the procedure editor
    // first.
    Delete(Item(Base(), TreeSlot::MasterTables, "customer"));
    EXPECT_EQ(host.reset, (std::vector<RightPane>{
                              RightPane::ProcedureView, RightPane::UserFunctionView,
                              RightPane::FormEditor, RightPane::MapFormView, RightPane::ReportView,
                              RightPane::RDLCReportView, RightPane::TableView}));
    // A master-detail table leaves the transaction designer's table lists.
    Base().AddTable(NewTable("order_basic", Table::masterDetailKind, {"note"}));
    // Rebuilt so the master-detail table added above has a tree item.
    tree.BuildTree(&project);
    host.reset.clear();
    // A master-detail table also resets the transaction editor.
    Delete(Item(Base(), TreeSlot::DetailTables, "order_basic"));
    EXPECT_EQ(host.reset,
              (std::vector<RightPane>{RightPane::TransactionView, RightPane::TableView}));
}

// A report that keeps a group on another table loses the table's group: the report designer
// lets go of it as well.
TEST_F(CommandFixture, DeletingATableResetsTheReportDesignerOfAReportThatLosesAGroup)
{
    // Two OKs: only supplier is deleted.
    ScriptedMessageBoxes answers({IDOK, IDOK});
    Table* other = NewTable("supplier", Table::masterKind, {"name"});
    Base().AddTable(other);
    // A report with one group per table, each with a column on that table's "name" field.
    auto* report = new ApplicationReport;
    report->SetName("mixed");
    for (const Table* table : {customer, other})
    {
        // A group with no call, so the report is fed by its columns alone.
        auto* group = new ReportGroup(report, nullptr);
        auto* column = new ReportField;
        column->AdoptFieldInfo(new ProcedureFieldInfo(table->FindFieldByName("name"),
                                                      ProcedureFieldInfo::noAggregate));
        group->AddReportField(column);
        report->AddReportGroup(group);
    }
    Base().AddReport(report, true);

    // An RDLC report on both tables loses the table's data set: its designer lets go too.
    auto* layout = new RDLCInfo;
    // An RDLC layout with one data set per table, named "<table>_SelectAllRecords".
    layout->SetName("BaseModule\\RDLCs\\both.rdlc");
    for (const char* name : {"customer", "supplier"})
        layout->AddDataSet(CString(name) + "_SelectAllRecords", CString(name) + "TableAdapter",
                           name);
    project.AddRDLCInfo(layout);
    auto* rdlc = new RDLCReport;
    rdlc->SetName("both");
    rdlc->SetRDLCInfo(layout);
    Base().AddRDLCReport(rdlc, true);
    tree.BuildTree(&project);

    // Deleting supplier leaves both reports in place, each with what was on customer.
    Delete(Item(Base(), TreeSlot::MasterTables, "supplier"));

    // The report keeps its customer group, so it stays, with one group left.
    ASSERT_EQ(Base().FindReportByName("mixed"), report);
    EXPECT_EQ(report->GetReportGroups().size(), 1u);
    // The layout keeps only the customer data set.
    ASSERT_EQ(layout->GetEntries().size(), 1u);
    EXPECT_EQ(layout->GetEntries()[0].m_dataSetName, "customer_SelectAllRecords");
    // Both report editors are reset, then the table editor.
    EXPECT_EQ(host.reset, (std::vector<RightPane>{RightPane::ReportView, RightPane::RDLCReportView,
                                                  RightPane::TableView}));
}

// A report and a graph that the function alone feeds go with it, and a graph on the table goes
// with the table: the designers let go of them and of the dashboard page placing the graph, and
// their items leave the tree.
TEST_F(CommandFixture, DeletingAFunctionOrATableTakesTheReportsAndGraphsTheyAloneFeed)
{
    // Four OKs: a function and a table are deleted below.
    ScriptedMessageBoxes answers({IDOK, IDOK, IDOK, IDOK});
    Class* dataClass = Base().GetClassForTable(customer, /*create=*/false);
    // A second function of customer in the same data class, to feed the graph that survives the
    // first deletion.
    auto* other = new Function;
    other->SetName("CustomersByCity");
    other->SetTable(customer);
    other->SetClass(dataClass);
    dataClass->AddFunction(other);
    // Builds a call of the given function through the customer data class.
    const auto callOf = [dataClass](Function* called)
    {
        auto* call = new ClassInvokation;
        call->SetFunction(dataClass, called);
        return call;
    };
    // A report whose only group calls the fixture's function.
    auto* report = new ApplicationReport;
    report->SetName("by_function");
    report->AddReportGroup(new ReportGroup(report, callOf(function)));
    Base().AddReport(report, true);
    auto* page = new DashBoardPage;
    page->SetName("graphs");
    // Two graphs: one fed by the fixture's function, one by the new function; the page places
    // both.
    for (auto [name, called] :
         {std::pair{"graph_by_function", function}, std::pair{"graph_on_customer", other}})
    {
        auto* graph = new DashBoard;
        graph->SetName(name);
        graph->SetClassInvokation(callOf(called));
        Base().AddDashBoard(graph, true);
        page->AddPlacement(new DashBoardPageData(graph));
    }
    Base().AddDashBoardPage(page, true);
    tree.BuildTree(&project);
    // The Dashboards node, to look the graph items up after the deletions.
    const TreeHandle graphs = Node(Base(), TreeSlot::Dashboards);

    // Deleting the function takes the report and the graph it alone feeds, out of the module and
    // the tree; the page keeps the other graph's placement.
    Delete(Item(Base(), TreeSlot::UserFunctions, "CustomersByName"));
    EXPECT_EQ(Base().FindReportByName("by_function"), nullptr);
    EXPECT_EQ(Base().FindDashBoardByName("graph_by_function"), nullptr);
    EXPECT_EQ(control.Child(graphs, "graph_by_function"), nullptr);
    ASSERT_EQ(page->GetPlacements().size(), 1u);
    // The report, graph and page editors are reset before the function editor.
    EXPECT_EQ(host.reset,
              (std::vector<RightPane>{RightPane::ReportView, RightPane::DashBoardView,
                                      RightPane::DashBoardPageView, RightPane::UserFunctionView}));
    host.reset.clear();

    // Deleting customer takes the other graph, whose function is on that table, and the page's
    // last placement.
    Delete(Item(Base(), TreeSlot::MasterTables, "customer"));
    EXPECT_EQ(Base().FindDashBoardByName("graph_on_customer"), nullptr);
    EXPECT_EQ(control.Child(graphs, "graph_on_customer"), nullptr);
    EXPECT_TRUE(page->GetPlacements().empty());
    EXPECT_NE(std::ranges::find(host.reset, RightPane::DashBoardView), host.reset.end());
    EXPECT_NE(std::ranges::find(host.reset, RightPane::DashBoardPageView), host.reset.end());
}

TEST_F(CommandFixture, ProceduresMapFormsAndReportPagesHaveTheirMenusAndOpenInTheirEditors)
{
    // Adds procedures, a map table and form, a multi-page report, a report collector and login
    // page data, then rebuilds the tree to show them.
    const OtherKinds kinds(Base());
    tree.BuildTree(&project);
    const TreeHandle link = Item(Base(), TreeSlot::MapTables, "orders_region");
    // The login page's item is the only child of its node.
    const TreeHandle login = control.GetChildItem(Node(Base(), TreeSlot::LoginPage));
    // One right-click case: the item, the menu it must get and the ids grayed in that menu.
    struct Menu
    {
        TreeHandle item;
        TreeMenu menu;
        std::vector<UINT> grayed;
    };
    // Map Tables reuses the table category menu with Create Forms (20) and Paste (30) grayed;
    // procedure nodes, their groups and items share one menu.
    const Menu menus[] = {
        {Node(Base(), TreeSlot::MapTables), TreeMenu::TableCategory, {20, 30}},
        {link, TreeMenu::TableItem, {}},
        {Node(Base(), TreeSlot::UserProcedures), TreeMenu::Procedure, {}},
        {Node(Base(), TreeSlot::DefaultProcedures), TreeMenu::Procedure, {}},
        {Node(Base(), TreeSlot::SelectAllProcedures), TreeMenu::Procedure, {}},
        {Item(Base(), TreeSlot::UserProcedures, "PRC_OrderSearch"), TreeMenu::Procedure, {}},
        {Item(Base(), TreeSlot::SelectRecordProcedures, "PRC_orders_SelectLastRecord"),
         TreeMenu::Procedure,
         {}},
        {Item(Base(), TreeSlot::DefaultProcedures, "PRC_orders_Insert"), TreeMenu::Procedure, {}},
        {Node(Base(), TreeSlot::MapForms), TreeMenu::None, {}},
        {Item(Base(), TreeSlot::MapForms, "orders_map"), TreeMenu::MapFormItem, {}},
        {Node(Base(), TreeSlot::MultiPageReports), TreeMenu::MultiPageReport, {}},
        {Item(Base(), TreeSlot::MultiPageReports, "Overview"), TreeMenu::MultiPageReport, {}},
        {Node(Base(), TreeSlot::ReportCollectors), TreeMenu::ReportCollector, {}},
        {Item(Base(), TreeSlot::ReportCollectors, "Desk"), TreeMenu::ReportCollector, {}},
        {Node(Base(), TreeSlot::LoginPage), TreeMenu::None, {}},
        {login, TreeMenu::None, {}},
    };
    for (const Menu& each : menus)
    {
        const TreeMenuChoice choice = commands.ChooseMenu(each.item);
        EXPECT_EQ(choice.menu, each.menu) << control.GetItemText(each.item).GetString();
        EXPECT_EQ(choice.grayed, each.grayed) << control.GetItemText(each.item).GetString();
    }

    struct Opened
    {
        TreeHandle item;
        RightPane pane;
        const void* entity;
    };
    // Each procedure kind opens the procedure editor on its own procedure, whichever group it sits
    // in.
    const Opened opened[] = {
        {Item(Base(), TreeSlot::UserProcedures, "PRC_OrderSearch"), RightPane::ProcedureView,
         Entity(kinds.search)},
        {Item(Base(), TreeSlot::SelectAllProcedures, "PRC_orders_SelectAll"),
         RightPane::ProcedureView, Entity(kinds.selectAll)},
        {Item(Base(), TreeSlot::SelectRecordProcedures, "PRC_orders_SelectLastRecord"),
         RightPane::ProcedureView, Entity(kinds.selectLast)},
        {Item(Base(), TreeSlot::DefaultProcedures, "PRC_orders_Insert"), RightPane::ProcedureView,
         Entity(kinds.insert)},
        {link, RightPane::TableView, kinds.link},
        {Item(Base(), TreeSlot::MapForms, "orders_map"), RightPane::MapFormView, Entity(kinds.map)},
        {Item(Base(), TreeSlot::MultiPageReports, "Overview"), RightPane::MultiPageReportView,
         Entity(kinds.overview)},
        {Item(Base(), TreeSlot::ReportCollectors, "Desk"), RightPane::ReportCollectorView,
         Entity(kinds.desk)},
        {login, RightPane::LoginPageView, Entity(Base().GetLoginPage())},
    };
    for (const Opened& each : opened)
    {
        host.opened.clear();
        commands.OpenItem(each.item);
        ASSERT_EQ(host.opened.size(), 1u) << control.GetItemText(each.item).GetString();
        EXPECT_EQ(host.opened[0].pane, each.pane) << control.GetItemText(each.item).GetString();
        EXPECT_EQ(host.opened[0].entity, each.entity) << control.GetItemText(each.item).GetString();
    }
    host.opened.clear();
    // A group node opens nothing.
    commands.OpenItem(Node(Base(), TreeSlot::SelectAllProcedures));
    EXPECT_TRUE(host.opened.empty());

    // The create commands open their editors new; on a map table "Create Form" opens the map
    // form editor on the table, and Map Tables makes tables of the map kind only.
    host.opened.clear();
    host.tableKinds.clear();
    // Eight commands give six openings: Create Forms and Paste on Map Tables are grayed and open
    // nothing.
    Choose(Node(Base(), TreeSlot::MapTables), 10);
    Choose(Node(Base(), TreeSlot::MapTables), 20);
    Choose(Node(Base(), TreeSlot::MapTables), 30);
    Choose(Node(Base(), TreeSlot::UserProcedures), 10);
    Choose(Item(Base(), TreeSlot::SelectAllProcedures, "PRC_orders_SelectAll"), 10);
    Choose(Node(Base(), TreeSlot::MultiPageReports), 10);
    Choose(Item(Base(), TreeSlot::ReportCollectors, "Desk"), 10);
    // On a map table, Create Form (10) opens the map form editor bound to that table.
    Choose(link, 10);
    std::vector<std::pair<RightPane, const void*>> shown;
    for (const RecordingHost::Opened& each : host.opened)
        shown.emplace_back(each.pane, each.entity);
    EXPECT_EQ(shown, (std::vector<std::pair<RightPane, const void*>>{
                         {RightPane::TableView, nullptr},
                         {RightPane::ProcedureView, nullptr},
                         {RightPane::ProcedureView, nullptr},
                         {RightPane::MultiPageReportView, nullptr},
                         {RightPane::ReportCollectorView, nullptr},
                         {RightPane::MapFormView, kinds.link},
                     }));
    // Only Create Table on Map Tables asked for a table kind, the map kind.
    EXPECT_EQ(host.tableKinds, std::vector<int>{Table::mapKind});
    // The grayed paste added no map table.
    EXPECT_EQ(Base().GetMapTables().size(), 1u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(CommandFixture, DeletingProceduresMapFormsAndTheirTablesRefreshesTheirNodes)
{
    const OtherKinds kinds(Base());
    // Makes customer the main table of the select-all procedure, so that deleting customer takes
    // it along.
    kinds.selectAll->SetMainTable(customer);
    tree.BuildTree(&project);
    // Three refusals and five confirmations make eight boxes; five OKs answer the confirmations.
    ScriptedMessageBoxes answers({IDOK, IDOK, IDOK, IDOK, IDOK});
    // Reads a category node's text, which carries its count.
    const auto text = [this](int slot) { return control.GetItemText(Node(Base(), slot)); };

    // The login page, pages of reports and report collectors are not deleted, and not asked for:
    // the user is told so.
    for (const int slot :
         {TreeSlot::LoginPage, TreeSlot::MultiPageReports, TreeSlot::ReportCollectors})
        Delete(control.GetChildItem(Node(Base(), slot)));
    std::vector<std::string> refusals;
    for (const auto& box : answers.Shown())
        refusals.push_back(box.text);
    EXPECT_EQ(refusals, (std::vector<std::string>{"Can not delete the Login Page",
                                                  "Can not delete a Multi Page Report",
                                                  "Can not delete a Report Collector"}));
    // The refused entities and their items are all still there.
    EXPECT_EQ(Base().GetMultiPageReports().size(), 1u);
    EXPECT_EQ(Base().GetReportCollectors().size(), 1u);
    for (const int slot :
         {TreeSlot::LoginPage, TreeSlot::MultiPageReports, TreeSlot::ReportCollectors})
        EXPECT_NE(control.GetChildItem(Node(Base(), slot)), nullptr) << slot;

    // Deleting a procedure empties its node, which drops its count, and resets the procedure
    // editor.
    Delete(Item(Base(), TreeSlot::UserProcedures, "PRC_OrderSearch"));
    EXPECT_EQ(Base().FindProcedureByName("PRC_OrderSearch"), nullptr);
    EXPECT_EQ(text(TreeSlot::UserProcedures), "Procedures");
    EXPECT_EQ(host.reset, std::vector<RightPane>{RightPane::ProcedureView});

    // A default procedure goes with its table; the groups stay.
    Delete(Item(Base(), TreeSlot::MasterTables, "customer"));
    // The select-all procedure went with customer, while its group node stays.
    EXPECT_EQ(Item(Base(), TreeSlot::SelectAllProcedures, "PRC_orders_SelectAll"), nullptr);
    // The count counts the node's children, groups included: SelectAll, SelectRecord and
    // PRC_orders_Insert make 3.
    EXPECT_EQ(text(TreeSlot::DefaultProcedures), "Default Procedures(3)");
    EXPECT_EQ(control.Dump(Node(Base(), TreeSlot::DefaultProcedures), 1, /*withData=*/false),
              "SelectAll [1]\nSelectRecord [1]\nPRC_orders_Insert [1]\n");
    // One that no group takes, from beside the groups.
    Delete(Item(Base(), TreeSlot::DefaultProcedures, "PRC_orders_Insert"));
    EXPECT_EQ(Base().FindProcedureByName("PRC_orders_Insert"), nullptr);
    EXPECT_EQ(text(TreeSlot::DefaultProcedures), "Default Procedures(2)");

    // Deleting the map form empties its node and resets the map form editor.
    Delete(Item(Base(), TreeSlot::MapForms, "orders_map"));
    EXPECT_TRUE(Base().GetMapForms().empty());
    EXPECT_EQ(text(TreeSlot::MapForms), "Map Forms");
    EXPECT_EQ(host.reset.back(), RightPane::MapFormView);

    Delete(Item(Base(), TreeSlot::MapTables, "orders_region"));
    EXPECT_TRUE(Base().GetMapTables().empty());
    EXPECT_EQ(text(TreeSlot::MapTables), "Map Tables");
    // The eighth box is the map table's confirmation.
    EXPECT_EQ(answers.Shown().size(), 8u);
    EXPECT_EQ(answers.Shown()[7].text, ConfirmDelete("orders_region"));
}

// A report that only the procedure fed goes with it, out of the tree, and the report designer
// lets go of it.
TEST_F(CommandFixture, DeletingAReportsOnlyProcedureTakesTheReportOutOfTheTree)
{
    const OtherKinds kinds(Base());
    // A report whose only group calls the search procedure through a procedure call.
    auto* report = new ApplicationReport;
    report->SetName("searched");
    auto* group = new ReportGroup(report, nullptr);
    auto* call = new ProcedureInvokation;
    call->SetProcedure(kinds.search);
    group->SetProcedureCall(call);
    report->AddReportGroup(group);
    Base().AddReport(report, true);
    tree.BuildTree(&project);
    ASSERT_NE(Item(Base(), TreeSlot::SearchReports, "searched"), nullptr);
    // Two OKs: only the procedure's deletion asks.
    ScriptedMessageBoxes answers({IDOK, IDOK});

    Delete(Item(Base(), TreeSlot::UserProcedures, "PRC_OrderSearch"));

    // The report fed only by the procedure goes with it, and the report editor is reset before the
    // procedure editor.
    EXPECT_EQ(Base().FindReportByName("searched"), nullptr);
    EXPECT_EQ(Item(Base(), TreeSlot::SearchReports, "searched"), nullptr);
    EXPECT_EQ(host.reset,
              (std::vector<RightPane>{RightPane::ReportView, RightPane::ProcedureView}));
}

TEST_F(CommandFixture, DeletingTheLoginPagesProcedureSaysThatThePageHasNoneLeft)
{
    const OtherKinds kinds(Base());
    LoginPage& login = *Base().GetLoginPage();
    // Makes sure the login page has a call to point at the search procedure.
    if (login.GetLoginCall() == nullptr)
        login.SetLoginCall(new ProcedureInvokation);
    login.GetLoginCall()->SetProcedure(kinds.search);
    tree.BuildTree(&project);
    ScriptedMessageBoxes answers({IDOK, IDOK, IDOK, IDOK});
    Delete(Item(Base(), TreeSlot::UserProcedures, "PRC_OrderSearch"));
    EXPECT_EQ(Base().FindProcedureByName("PRC_OrderSearch"), nullptr);
    ASSERT_FALSE(answers.Shown().empty());
    EXPECT_EQ(answers.Shown().front().text, ConfirmDelete("PRC_OrderSearch"));
    // After the confirmation, a notice tells that the module's login page has no procedure left.
    EXPECT_EQ(answers.Shown().back().text,
              "The Login Page of module BaseModule no longer has a procedure.");

    // A procedure the login page does not call goes without a word about it.
    const std::size_t shown = answers.Shown().size();
    // A procedure the login page does not call shows only its confirmation.
    Delete(Item(Base(), TreeSlot::SelectAllProcedures, "PRC_orders_SelectAll"));
    ASSERT_EQ(answers.Shown().size(), shown + 1);
    EXPECT_EQ(answers.Shown().back().text, ConfirmDelete("PRC_orders_SelectAll"));
}

TEST_F(CommandFixture, WhenTheEditorShownKeepsItsTextTheTreeChangesNothingAndHighlightsItsItem)
{
    const TreeHandle form = Item(Base(), TreeSlot::MasterForms, "customer_form");
    // Opens the form, so its editor is the one shown.
    commands.OpenItem(form);
    ASSERT_EQ(host.opened.size(), 1u);
    // The host now refuses to let the editor go.
    host.mayLeave = false;
    host.opened.clear();
    // Each command that would leave or rebind the editor asks it first and stops.
    const TreeHandle report = Item(Base(), TreeSlot::SearchReports, "customer Report");
    // Commands that would leave or rebind the editor, each of which must ask and stop.
    const struct
    {
        const char* what;
        std::function<void()> command;
    } commandsRefused[] = {
        {"a double click on another module's item",
         [&]
         {
             control.SelectItem(Item(*second, TreeSlot::Menus, "Module2Menu"));
             commands.OpenItem(Item(*second, TreeSlot::Menus, "Module2Menu"));
         }},
        {"a create command", [&] { Choose(Node(Base(), TreeSlot::SearchReports), 10); }},
        {"a deletion",
         [&]
         {
             // The confirmation answer is queued in case the deletion asks before it stops.
             boxes.Answer(IDOK);
             Delete(report);
         }},
        {"a new module", [&] { commands.CreateModule(); }},
    };
    for (const auto& each : commandsRefused)
    {
        SCOPED_TRACE(each.what);
        // Counts before the command, to check one question was asked and nothing changed.
        const int asked = host.leaveQuestions;
        const std::size_t modules = project.GetModules().size();
        each.command();
        EXPECT_EQ(asked + 1, host.leaveQuestions);
        EXPECT_TRUE(host.opened.empty());
        EXPECT_EQ(modules, project.GetModules().size());
        EXPECT_NE(nullptr, Base().FindReportByName("customer Report"));
        EXPECT_EQ(&Base(), project.GetCurrentModule());
        // The selection goes back to the form's item, even after the click selected another
        // module's item.
        EXPECT_EQ(form, control.GetSelectedItem());
    }
    // Let go, the command goes on.
    host.mayLeave = true;
    // Once the host lets the editor go, the same deletion goes through and opens one pane.
    boxes.Answer(IDOK);
    Delete(report);
    EXPECT_EQ(1u, host.opened.size());
    EXPECT_EQ(nullptr, Base().FindReportByName("customer Report"));
}
