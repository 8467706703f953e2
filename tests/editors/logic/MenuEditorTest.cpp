/*
 * Drives the menu editor's logic without any window, against a small project the fixture builds:
 * two named modules and one unnamed module, a menu chain, two roles, and a form with twelve page
 * files. Each test works on one piece through its results: the tree filler, the page and parent
 * lookups, the name check, or one of the editor's pages. Listing turns a whole MenuTreeModel into
 * strings so that one comparison covers the tree, and ItemOf finds a menu's tree item by its id.
 * ScriptedMessageBoxes supplies each message-box answer and records every text shown. The host's
 * fields script the answers its dialogs give and record its calls in host.calls. The derived
 * fixtures fill their page in the constructor, so every test starts from a filled page.
 */
#include "editors/logic/MenuPages.h"
#include "editors/logic/MenuParentChange.h"
#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/DashBoard.h"
#include "entities/DashBoardCellInfo.h"
#include "entities/Designation.h"
#include "entities/Grid.h"
#include "entities/GridCell.h"
#include "entities/Menu.h"
#include "entities/Variable.h"
#include "model/NameUtilities.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "tests/editors/logic/MenuNames.h"
#include "tests/editors/logic/ScriptedMenuHost.h"
#include "tests/model/ModelBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// "BaseModule": "Masters" > "Orders" > "Lines" (opens the orders form's page), a top-level menu
// without a name, a "Director" and a "Clerk" role, the form "orders" with one file of each kind.
// "Sales": "Sales" > "Invoices". A third module without a name and without menus.
class MenuEditorTest : public ::testing::Test
{
protected:
    // The host is pointed at the project before any menu exists. The form's table is registered as
    // a master table of the base module before the form itself is appended.
    MenuEditorTest()
    {
        host.project = &Project();
        masters = AddTop(Base(), "Masters");
        orders = AddSub(*masters, "Orders");
        lines = AddSub(*orders, "Lines");
        unnamed = AddTop(Base(), "");
        sales = NewModule("Sales", 2);
        Project().AddModule(sales);
        Project().AddModule(NewModule("", 3));
        salesTop = AddTop(*sales, "Sales");
        invoices = AddSub(*salesTop, "Invoices");
        director = AddRole("Director");
        clerk = AddRole("Clerk");
        form = NewForm("orders", NewTable("orders"));
        Base().AppendMasterTable(form->GetTable());
        Base().Append(form);
        // One page file per kind index from 0 to 11, all owned by the form, so GetAspFileAt(kind)
        // is the file of that kind everywhere below.
        for (int kind = 0; kind < 12; ++kind)
            form->CreateAspFile(kind, AspFile::formOwner);
        // Lines is the only menu given a page file, which is why the filler's listing marks only
        // Lines as italic.
        lines->SetAspFile(form->GetAspFileAt(0));
    }

    // Appending to a module makes a top-level menu of that module; AddSub below nests the new menu
    // under a parent instead.
    static Menu* AddTop(Module& module, const char* name)
    {
        Menu* menu = NewMenu(name);
        module.Append(menu);
        return menu;
    }
    static Menu* AddSub(Menu& parent, const char* name)
    {
        Menu* menu = NewMenu(name);
        parent.AddSubMenu(menu);
        return menu;
    }
    // Each role is appended to the base module, so both role combos list them in creation order:
    // Director, then Clerk.
    Designation* AddRole(const char* name)
    {
        auto* role = new Designation(TRUE);
        role->SetName(name);
        Base().Append(role);
        return role;
    }
    ForgeonProject& Project() { return open.Project(); }
    Module& Base() { return open.Base(); }

    // One line per item: indent, text, image, data as a menu name, italics, checks, expansion.
    static std::vector<std::string> Listing(const MenuTreeModel& tree)
    {
        std::vector<std::string> lines;
        for (int item : tree.WalkAll())
        {
            const MenuTreeItem& each = tree.At(item);
            std::string line;
            for (int up = each.parent; up >= 0; up = tree.At(up).parent)
                line += "  ";
            line += std::string(each.text) + " " + std::to_string(each.image);
            const Menu* menu = tree.FindMenu(each.data);
            line += each.data == 0    ? " root"
                    : menu != nullptr ? " #" + std::string(menu->GetName())
                                      : " ?";
            line += each.italic ? " italic" : "";
            line += each.checked ? " ticked" : "";
            line += each.expanded ? " open" : "";
            line += item == tree.GetSelected() ? " selected" : "";
            lines.push_back(line);
        }
        return lines;
    }
    static int ItemOf(const MenuTreeModel& tree, const Menu* menu)
    {
        return tree.FindItemOf(menu->GetId());
    }

    // Holds the project that every test edits; the menus and roles below point into it.
    OpenBaseModuleProject open;
    // The test sets the scripted answers on this host (childName, parentIndex, fileToAssign,
    // topMenu) and reads its recorded calls.
    ScriptedMenuHost host;
    Module* sales = nullptr;
    Menu* masters = nullptr;
    Menu* orders = nullptr;
    Menu* lines = nullptr;
    Menu* unnamed = nullptr;
    Menu* salesTop = nullptr;
    Menu* invoices = nullptr;
    Designation* director = nullptr;
    Designation* clerk = nullptr;
    Form* form = nullptr;
};

// The expected listing shows one root per module, named after the module with "_Parent Menu"
// appended, or bare for the unnamed module. Top menus get image 0 and submenus image 1, and the
// unnamed top menu prints "#" with nothing after it.
TEST_F(MenuEditorTest, TheFillerListsEveryModuleWithItsMenus)
{
    MenuTreeModel tree;
    FillMenuTree(Project(), tree, nullptr);
    EXPECT_EQ(Listing(tree), (std::vector<std::string>{
                                 "BaseModule_Parent Menu 0 root",
                                 "  Masters 0 #Masters",
                                 "    Orders 1 #Orders",
                                 "      Lines 1 #Lines italic",
                                 "  Parent Menu 0 #",
                                 "Sales_Parent Menu 0 root",
                                 "  Sales 0 #Sales",
                                 "    Invoices 1 #Invoices",
                                 "Parent Menu 0 root",
                             }));
    // The refill replaces the previous contents, so index 3 is again Lines, now without italics.
    FillMenuTree(Project(), tree, nullptr, {.italics = false});
    EXPECT_EQ(Listing(tree)[3], "      Lines 1 #Lines");

    tree.Select(ItemOf(tree, invoices));
    EXPECT_EQ(GetSelectedMenu(tree), invoices);
    // A module root carries no menu, so selecting it yields nullptr, just as clearing the
    // selection with -1 does.
    tree.Select(tree.GetRoots()[1]);
    EXPECT_EQ(GetSelectedMenu(tree), nullptr);
    tree.Select(-1);
    EXPECT_EQ(GetSelectedMenu(tree), nullptr);
}

// A refill keeps a selected menu only on the first two menu levels (Masters, Orders, Invoices),
// never the third (Lines), and never when keepSelection is off. Expansion flags survive whatever
// the options.
TEST_F(MenuEditorTest, ARefillKeepsTheExpansionAndTheSelectionOfTheUpperTwoLevels)
{
    const struct
    {
        Menu* selected;
        MenuTreeOptions options;
        bool kept;
    } cases[] = {
        {masters, {}, true},
        {orders, {}, true},
        {invoices, {}, true},
        {lines, {}, false},
        {orders, {.keepSelection = false}, false},
    };
    // Each case builds its own tree, opens Orders and the second root, then refills over it, so
    // only the refill can change what is checked.
    for (const auto& each : cases)
    {
        MenuTreeModel tree;
        FillMenuTree(Project(), tree, nullptr);
        const Menu* selected = each.selected;
        tree.Select(ItemOf(tree, selected));
        tree.At(ItemOf(tree, orders)).expanded = true;
        tree.At(tree.GetRoots()[1]).expanded = true;
        FillMenuTree(Project(), tree, nullptr, each.options);
        EXPECT_EQ(GetSelectedMenu(tree), each.kept ? selected : nullptr) << selected->GetName();
        EXPECT_TRUE(tree.At(ItemOf(tree, orders)).expanded);
        EXPECT_TRUE(tree.At(tree.GetRoots()[1]).expanded);
        EXPECT_FALSE(tree.At(ItemOf(tree, masters)).expanded);
    }

    // Naming a menu to the filler opens that menu's own item and the first root, while its parent,
    // the Sales top menu, stays closed.
    MenuTreeModel tree;
    FillMenuTree(Project(), tree, invoices);
    EXPECT_TRUE(tree.At(tree.GetRoots()[0]).expanded);
    EXPECT_TRUE(tree.At(ItemOf(tree, invoices)).expanded);
    EXPECT_FALSE(tree.At(ItemOf(tree, salesTop)).expanded);
}

// The fill and the walk must cope with one hundred thousand nested menus, and the order must come
// out the same as the chain.
TEST_F(MenuEditorTest, AChainAsDeepAsAFileHoldsFillsTheTreeInOrder)
{
    // Deeper than the thread's stack would take a recursive walk.
    constexpr int depth = 100000;
    // Linked from the bottom up, so that each link finds its top menu at once.
    std::vector<Menu*> chain;
    for (int level = 0; level < depth; ++level)
        chain.push_back(NewMenu("Deep"));
    // Linking from the bottom up attaches each menu while it is still a top of its own short
    // chain.
    for (int level = depth - 1; level > 0; --level)
        chain[level - 1]->AddSubMenu(chain[level]);
    Menu* deep = chain.front();
    sales->Append(deep);
    MenuTreeModel tree;
    // Filling with the deepest menu opens it. The item selected next, chain[1], is on the second
    // menu level, so the plain refill after it keeps the selection.
    FillMenuTree(Project(), tree, chain.back());
    tree.Select(ItemOf(tree, chain[1]));
    FillMenuTree(Project(), tree, nullptr);

    const std::vector<int> order = tree.WalkAll();
    // The fixture's tree has 9 items (see the first test's listing), and the chain adds one item
    // per menu.
    ASSERT_EQ(static_cast<int>(order.size()), 9 + depth);
    // Each menu of the chain is the only child of the one before, the deepest one kept open.
    int item = ItemOf(tree, deep);
    for (Menu* menu : chain)
    {
        ASSERT_EQ(tree.At(item).data, menu->GetId());
        // Following the first child down the chain must reach every menu in turn and end at -1
        // after the last one.
        item = tree.At(item).children.empty() ? -1 : tree.At(item).children.front();
    }
    EXPECT_EQ(item, -1);
    EXPECT_TRUE(tree.At(ItemOf(tree, chain.back())).expanded);
    EXPECT_EQ(GetSelectedMenu(tree), chain[1]);
    EXPECT_EQ(tree.FindMenu(chain.back()->GetId()), chain.back());
}

// Page names come only from pages of the asked kind, so the form appears under masterFormPage, the
// report under applicationReportPage, and the other kinds list nothing.
TEST_F(MenuEditorTest, PageCombosListThePagesOfTheKindAndTheFilesButTheActionFiles)
{
    auto* report = NewPage<ApplicationReport>("orders_report");
    Base().Append(report);
    EXPECT_EQ(PageNames(&Base(), masterFormPage), std::vector<CString>{"orders"});
    EXPECT_EQ(PageNames(&Base(), applicationReportPage), std::vector<CString>{"orders_report"});
    for (int kind : {masterDetailPage, rdlcReportPage, dashBoardPage, loginPage})
        EXPECT_TRUE(PageNames(&Base(), kind).empty()) << kind;
    EXPECT_TRUE(PageNames(nullptr, masterFormPage).empty());
    EXPECT_EQ(GetSelectedPage(&Base(), 0, masterFormPage), form);
    // Index 1 is past the single master form, so no page is returned.
    EXPECT_EQ(GetSelectedPage(&Base(), 1, masterFormPage), nullptr);
    EXPECT_EQ(GetSelectedPage(&Base(), 0, applicationReportPage), report);

    std::vector<CString> expected;
    // Of the twelve files only kinds 0, 1, 3, 5 and 7 are offered, in kind order.
    for (int kind : {0, 1, 3, 5, 7})
        expected.push_back(form->GetAspFileAt(kind)->GetRelativeUrl(FALSE, FALSE));
    const std::vector<CString> urls = PageFileUrls(form);
    EXPECT_EQ(urls, expected);
    // No file chosen (-1) falls back to file 0. Index 2 is the third url, kind 3. Index 5 is past
    // the five urls, so nothing is returned.
    EXPECT_EQ(FindSelectedPageFile(form, urls, -1), form->GetAspFileAt(0));
    EXPECT_EQ(FindSelectedPageFile(form, urls, 2), form->GetAspFileAt(3));
    EXPECT_EQ(FindSelectedPageFile(form, urls, 5), nullptr);
    EXPECT_EQ(FindSelectedPageFile(nullptr, urls, 0), nullptr);
}

// Candidates come only from the menu's own module and leave out the menu and its subtree. Lines,
// which has a page file, is never offered. A submenu is shown as "parent-child", and the trailing
// empty text is the unnamed top menu. For example, Masters can only move under the unnamed menu.
TEST_F(MenuEditorTest, ParentCandidatesLeaveOutTheMenuItsSubtreeAndMenusWithAPageFile)
{
    Menu* reports = AddSub(*masters, "Reports");
    const struct
    {
        Menu* menu;
        std::vector<CString> texts;
    } cases[] = {
        {orders, {"Masters-Reports", "Masters", ""}},
        {reports, {"Masters-Orders", "Masters", ""}},
        {masters, {""}},
        {lines, {"Masters-Orders", "Masters-Reports", "Masters", ""}},
    };
    for (const auto& each : cases)
    {
        const ParentMenuEntries entries = FillParentMenuCombo(Project(), *each.menu);
        EXPECT_EQ(entries.texts, each.texts) << each.menu->GetName();
        ASSERT_EQ(entries.menus.size(), each.texts.size());
        for (std::size_t i = 0; i < entries.menus.size(); ++i)
            EXPECT_EQ(entries.texts[i], ParentMenuText(*entries.menus[i]));
    }
    // The parent-change logic loaded for Orders offers the same names as the combo filler.
    MenuParentChange change(Project(), *orders);
    change.Load();
    EXPECT_EQ(change.GetCandidateNames(), cases[0].texts);
}

// Spaces, colons, underscores and bytes above 0x7f pass. Control characters and the listed
// punctuation fail with one message, and an empty name fails with another.
TEST_F(MenuEditorTest, MenuNamesRefuseTheSpecialCharacters)
{
    const struct
    {
        const char* name;
        bool accepted;
        const char* message;
    } cases[] = {
        {"Order lines", true, ""},
        {"Orders:All", true, ""},
        {"Order_Lines", true, ""},
        {"Caf\xc3\xa9", true, ""},
        {"\x7f", false, "Special charater in menu name.Please check."},
        {"Orders\nAll", false, "Special charater in menu name.Please check."},
        {"Orders-All", false, "Special charater in menu name.Please check."},
        {"Orders.All", false, "Special charater in menu name.Please check."},
        {"Why?", false, "Special charater in menu name.Please check."},
        {"a@b", false, "Special charater in menu name.Please check."},
        {"[x]", false, "Special charater in menu name.Please check."},
        {"{x}", false, "Special charater in menu name.Please check."},
        {"", false, "Please enter valid menu name."},
    };
    for (const auto& each : cases)
    {
        // A fresh recorder for each case, so ShownTexts holds only the texts this case raised.
        ScriptedMessageBoxes boxes;
        EXPECT_EQ(CheckChildMenuName(each.name), each.accepted) << each.name;
        EXPECT_EQ(boxes.ShownTexts(), each.accepted ? std::vector<std::string>{}
                                                    : std::vector<std::string>{each.message})
            << each.name;
    }
}

// The "Menus" page filled, with the item of a menu clicked.
class MenuCreationTest : public MenuEditorTest
{
protected:
    // Every test on this page starts with no selection and a freshly filled tree.
    MenuCreationTest()
    {
        page.ResetSelection();
        page.Refill();
    }
    void Click(const Menu* menu) { page.Click(ItemOf(page.Tree(), menu)); }
    std::vector<bool> Enabled()
    {
        std::vector<bool> flags;
        // The flags come back in this fixed id order, which is the order of each case's enabled
        // vector.
        for (int id : {1096, 1040, 1041, 1769, 1770, 1773, 1023})
            flags.push_back(page.Controls().IsEnabled(id));
        return flags;
    }

    MenuCreation page{Project(), host};
};

// The first three cases click a menu; the last two click a module root and nothing at all. Lines
// is the only case whose parent text is filled in, and the root and empty clicks disable every
// command and show the placeholders.
TEST_F(MenuCreationTest, AClickEnablesTheCommandsThatSuitTheMenu)
{
    const struct
    {
        const char* name;
        int item;
        std::vector<bool> enabled;
        const char* fileText;
        const char* parentText;
    } cases[] = {
        {"Masters", ItemOf(page.Tree(), masters), {1, 0, 0, 1, 1, 1, 1}, "", ""},
        {"Lines", ItemOf(page.Tree(), lines), {1, 0, 1, 1, 0, 1, 1}, "", "Orders"},
        {"Invoices", ItemOf(page.Tree(), invoices), {1, 1, 0, 1, 1, 1, 1}, "", ""},
        {"Menu not selected.",
         page.Tree().GetRoots()[0],
         {0, 0, 0, 0, 0, 0, 0},
         "File not assigned.",
         ""},
        {"Menu not selected.", -1, {0, 0, 0, 0, 0, 0, 0}, "File not assigned.", ""},
    };
    const CString linesUrl = lines->GetAspFile()->GetRelativeUrl(FALSE, FALSE);
    for (const auto& each : cases)
    {
        // Clicking Invoices before each case means every case's click moves away from a selected
        // menu, so the panel must be rewritten rather than left unchanged.
        page.Click(ItemOf(page.Tree(), invoices));
        page.Click(each.item);
        EXPECT_EQ(page.Controls().GetText(1096), each.name);
        EXPECT_EQ(Enabled(), each.enabled) << each.name;
        // Only Lines has a file, so only its file text is a url; the other menus show an empty
        // text here, not the placeholder.
        EXPECT_EQ(page.Controls().GetText(1159),
                  CString(each.name) == "Lines" ? linesUrl : CString(each.fileText));
        EXPECT_EQ(page.Controls().GetText(1160), each.parentText) << each.name;
    }
    // A root click after a menu click leaves nothing for "Update" to rename.
    EXPECT_EQ(page.GetSelected(), nullptr);
    // With no menu selected, Update has nothing to rename: the root keeps its text and Invoices,
    // clicked earlier, keeps its name.
    page.Controls().SetText(1096, "Renamed");
    page.Update();
    EXPECT_EQ(page.Tree().At(page.Tree().GetRoots()[0]).text, "BaseModule_Parent Menu");
    EXPECT_EQ(invoices->GetName(), "Invoices");
}

TEST_F(MenuCreationTest, UpdateRenamesTheMenuAndTheDashboardCellsThatLinkIt)
{
    // The dashboard sits in the Sales module while Orders belongs to the base module, so the
    // rename has to reach a cell in a different module.
    auto* dashBoard = new DashBoard;
    dashBoard->SetGrid(new Grid(1, 1));
    auto* cell = new DashBoardCellInfo;
    cell->SetCaption("Orders");
    cell->SetMenu(orders);
    dashBoard->GetGrid()->GetCellAt(0, 0)->SetCellData(cell, GridCell::kDashBoardCellInfo);
    sales->Append(dashBoard);

    // The project tree's item follows each name taken.
    const struct
    {
        const char* typed;
        const char* name;
        std::vector<std::string> messages;
        std::vector<CString> treeItems;
    } cases[] = {
        {"Order list", "Order list", {}, {"tree item Order list"}},
        {"Order-list", "Order list", {"Special charater in menu name.Please check."}, {}},
        {"", "", {}, {"tree item "}},
    };
    // The cases run on the same menu in turn: the rejected name leaves "Order list" from the first
    // case and makes no host call. An empty name is then taken by Update, even though
    // CheckChildMenuName refuses it.
    for (const auto& each : cases)
    {
        ScriptedMessageBoxes boxes;
        Click(orders);
        page.Controls().SetText(1096, each.typed);
        // Clearing here leaves only the calls Update makes in host.calls.
        host.calls.clear();
        page.Update();
        EXPECT_EQ(host.calls, each.treeItems) << each.typed;
        EXPECT_EQ(orders->GetName(), each.name) << each.typed;
        EXPECT_EQ(cell->GetCaption(), each.name) << each.typed;
        EXPECT_EQ(page.Tree().At(ItemOf(page.Tree(), orders)).text, each.name) << each.typed;
        EXPECT_EQ(boxes.ShownTexts(), each.messages) << each.typed;
        // After every Update, accepted or not, the selection is dropped and the name control shows
        // the placeholder.
        EXPECT_EQ(page.GetSelected(), nullptr);
        EXPECT_EQ(page.Controls().GetText(1096), "Menu not selected.");
    }
}

TEST_F(MenuCreationTest, AddSubMenuMapsTheNewLeafOnThePageFilesOfItsTopMenu)
{
    // File 1 is given Sales as its top menu, and syncing creates the variable map for Invoices
    // that the new submenu must then join.
    AspFile* shown = form->GetAspFileAt(1);
    shown->SetTopMenu(salesTop);
    salesTop->AddPageFile(shown);
    shown->SyncMenuVariableMaps(TRUE);
    ASSERT_NE(shown->FindTopMenuVariableMap(invoices), nullptr);

    // An empty child name still asks the host, as the two recorded calls show, but adds nothing.
    host.childName = "";
    Click(salesTop);
    page.AddSubMenu();
    EXPECT_EQ(salesTop->GetSubMenus().size(), 1u);

    host.childName = "Credit notes";
    Click(salesTop);
    page.AddSubMenu();
    ASSERT_EQ(salesTop->GetSubMenus().size(), 2u);
    Menu* added = salesTop->GetSubMenus()[1];
    EXPECT_EQ(added->GetName(), "Credit notes");
    EXPECT_NE(shown->FindTopMenuVariableMap(added), nullptr);
    EXPECT_NE(shown->FindTopMenuVariableMap(invoices), nullptr);
    // The new menu goes to Director but not to Clerk.
    EXPECT_TRUE(director->HasMenu(added));
    EXPECT_FALSE(clerk->HasMenu(added));
    const int item = ItemOf(page.Tree(), added);
    ASSERT_GE(item, 0);
    EXPECT_EQ(page.Tree().At(item).image, 1);
    EXPECT_TRUE(page.Tree().At(ItemOf(page.Tree(), salesTop)).expanded);
    EXPECT_EQ(host.calls, (std::vector<CString>{"child of Sales", "child of Sales"}));
}

TEST_F(MenuCreationTest, UpAndDownMoveOnlyMenusOfTheCurrentModule)
{
    // The cases run in order on the same state. Reports goes up to first place and a second Up
    // leaves it there. Down brings it back, and Masters swaps with the unnamed top menu and back.
    // Moves asked on the Sales menus change neither the Sales submenus nor the base module's
    // lists.
    Menu* reports = AddSub(*masters, "Reports");
    page.Refill();
    const struct
    {
        Menu* menu;
        bool up;
        std::vector<CString> masters;
        std::vector<CString> base;
    } cases[] = {
        {reports, true, {"Reports", "Orders"}, {"Masters", ""}},
        {reports, true, {"Reports", "Orders"}, {"Masters", ""}},
        {reports, false, {"Orders", "Reports"}, {"Masters", ""}},
        {masters, false, {"Orders", "Reports"}, {"", "Masters"}},
        {masters, true, {"Orders", "Reports"}, {"Masters", ""}},
        {invoices, true, {"Orders", "Reports"}, {"Masters", ""}},
        {salesTop, false, {"Orders", "Reports"}, {"Masters", ""}},
    };
    for (const auto& each : cases)
    {
        Click(each.menu);
        // The stale root text is put back by each move, which shows that the tree is refilled
        // every time.
        page.Tree().At(0).text = "stale";
        each.up ? page.Up() : page.Down();
        EXPECT_EQ(Names(masters->GetSubMenus()), each.masters) << each.menu->GetName();
        EXPECT_EQ(Names(Base().GetMenus()), each.base) << each.menu->GetName();
        EXPECT_EQ(Names(salesTop->GetSubMenus()), std::vector<CString>{"Invoices"});
        EXPECT_EQ(page.Tree().At(0).text, "BaseModule_Parent Menu");
    }
}

TEST_F(MenuCreationTest, FilesAreAttachedAndRemovedAfterTheQuestion)
{
    // The host hands over file 3 when the page asks for a file to attach.
    host.fileToAssign = form->GetAspFileAt(3);
    Click(invoices);
    page.AttachFile();
    EXPECT_EQ(invoices->GetAspFile(), host.fileToAssign);
    EXPECT_EQ(page.Controls().GetText(1159), host.fileToAssign->GetRelativeUrl(FALSE, FALSE));
    // With a file attached, command 1770 turns off, 1040 turns off and 1041 turns on, without
    // another click.
    EXPECT_FALSE(page.Controls().IsEnabled(1770));
    // Attach and Remove File follow at once.
    EXPECT_FALSE(page.Controls().IsEnabled(1040));
    EXPECT_TRUE(page.Controls().IsEnabled(1041));

    // IDNO keeps the file and its link back to Invoices. IDYES removes both and reverses the three
    // enabled states.
    for (int answer : {IDNO, IDYES})
    {
        ScriptedMessageBoxes boxes{answer};
        Click(invoices);
        page.RemoveFile();
        EXPECT_EQ(boxes.ShownTexts(),
                  std::vector<std::string>{"Do you really want to remove the assigned file for "
                                           "the selected menu \"ordersUpdate.aspx\"?"});
        EXPECT_EQ(invoices->GetAspFile(), answer == IDYES ? nullptr : host.fileToAssign);
        EXPECT_EQ(host.fileToAssign->IsLinkedFrom(invoices), answer != IDYES);
        EXPECT_EQ(page.Controls().GetText(1159),
                  answer == IDYES ? CString("File not assigned.")
                                  : host.fileToAssign->GetRelativeUrl(FALSE, FALSE));
        EXPECT_EQ(page.Controls().IsEnabled(1770), answer == IDYES);
        EXPECT_EQ(page.Controls().IsEnabled(1040), answer == IDYES);
        EXPECT_EQ(page.Controls().IsEnabled(1041), answer != IDYES);
    }
}

TEST_F(MenuCreationTest, ChangeParentAndDeleteRefillTheTree)
{
    // No parent chosen: the tree is not refilled.
    Click(invoices);
    page.Tree().At(0).text = "stale";
    page.ChangeParent();
    EXPECT_EQ(invoices->GetParent(), salesTop);
    EXPECT_EQ(page.Tree().At(0).text, "stale");
    EXPECT_EQ(page.GetSelected(), invoices);

    Click(unnamed);
    // The unnamed menu's candidates are "Masters-Orders" then "Masters", so index 1 moves it under
    // Masters and leaves Masters as the module's only top menu.
    host.parentIndex = 1;
    page.ChangeParent();
    EXPECT_EQ(unnamed->GetParent(), masters);
    EXPECT_EQ(Names(Base().GetMenus()), std::vector<CString>{"Masters"});
    EXPECT_EQ(page.Tree().At(ItemOf(page.Tree(), unnamed)).parent, ItemOf(page.Tree(), masters));
    EXPECT_TRUE(page.Tree().At(page.Tree().GetRoots()[0]).expanded);

    // IDNO leaves Orders in place. IDYES deletes Orders with its child Lines, leaving the unnamed
    // menu that was moved under Masters.
    for (int answer : {IDNO, IDYES})
    {
        ScriptedMessageBoxes boxes{answer};
        Click(orders);
        page.Delete();
        EXPECT_EQ(boxes.ShownTexts(),
                  std::vector<std::string>{"Do you really want to delete menu \"Orders\"?"});
        const std::vector<CString> left =
            answer == IDYES ? std::vector<CString>{""} : std::vector<CString>{"Orders", ""};
        EXPECT_EQ(Names(masters->GetSubMenus()), left);
    }
    // 9 items less Orders and Lines gives 7. Lines went with Orders, so file 0 is left with no
    // linking item.
    EXPECT_EQ(page.Tree().GetCount(), 7);
    EXPECT_TRUE(form->GetAspFileAt(0)->GetLinkingItems().empty());
    EXPECT_EQ(page.GetSelected(), nullptr);
}

TEST_F(MenuCreationTest, EveryCommandActsOnTheMenuTheSelectionShows)
{
    // The selection moved by a key after a click: the panel follows it and Delete names it.
    Click(invoices);
    Click(salesTop);
    EXPECT_EQ(page.Controls().GetText(1096), "Sales");
    {
        ScriptedMessageBoxes boxes{IDNO};
        page.Delete();
        EXPECT_EQ(boxes.ShownTexts(),
                  std::vector<std::string>{"Do you really want to delete menu \"Sales\"?"});
    }
    page.Controls().SetText(1096, "Sales desk");
    page.Update();
    EXPECT_EQ(salesTop->GetName(), "Sales desk");
    EXPECT_EQ(invoices->GetName(), "Invoices");

    host.childName = "Receipts";
    // The new submenu goes under Masters, the last menu clicked, not under Invoices clicked just
    // before.
    Click(invoices);
    Click(masters);
    page.AddSubMenu();
    EXPECT_EQ(Names(masters->GetSubMenus()), (std::vector<CString>{"Orders", "Receipts"}));
    EXPECT_TRUE(invoices->GetSubMenus().empty());

    // Down keeps the moved menu shown, so that it can move again.
    Click(orders);
    page.Down();
    EXPECT_EQ(Names(masters->GetSubMenus()), (std::vector<CString>{"Receipts", "Orders"}));
    EXPECT_EQ(page.GetSelected(), orders);
    EXPECT_EQ(page.Controls().GetText(1096), "Orders");
}

// Cancel keeps Orders selected with its old name. No drops the typed name and moves on. Yes
// renames Orders before moving on.
TEST_F(MenuCreationTest, ANameTypedAndNotUpdatedIsAskedAboutBeforeTheSelectionMoves)
{
    const struct
    {
        int answer;
        const char* name;
    } cases[] = {{IDCANCEL, "Orders"}, {IDNO, "Orders"}, {IDYES, "Order list"}};
    for (const auto& each : cases)
    {
        page.ResetSelection();
        // Each case starts again from the name "Orders", since the Yes case renames it.
        orders->SetName("Orders");
        Click(orders);
        page.Controls().SetText(1096, "Order list");
        ScriptedMessageBoxes boxes{each.answer};
        Click(invoices);
        EXPECT_EQ(boxes.ShownTexts(), std::vector<std::string>{"The menu name \"Order list\" has "
                                                               "not been updated. Update it?"});
        EXPECT_EQ(orders->GetName(), each.name);
        EXPECT_EQ(page.GetSelected(), each.answer == IDCANCEL ? orders : invoices);
        // The tree's own selection must agree with the page's selected menu after every answer.
        EXPECT_EQ(page.Tree().GetSelected(), ItemOf(page.Tree(), page.GetSelected()));
    }
    Click(orders);
    page.Controls().SetText(1096, "Orders-All");
    // Close asks about the typed name. The Yes answer fails the name check, whose message takes
    // the OK answer, so Close returns false and the control is reset to the current name. A second
    // Close has nothing pending and returns true.
    ScriptedMessageBoxes boxes{IDYES, IDOK};
    EXPECT_FALSE(page.Close());
    EXPECT_EQ(orders->GetName(), "Order list");
    EXPECT_EQ(page.Controls().GetText(1096), "Order list");
    EXPECT_TRUE(page.Close());
}

// The "Role wise Menus" page after a refresh with "Director" chosen.
class MenuDesignationTest : public MenuEditorTest
{
protected:
    MenuDesignationTest()
    {
        // The tree is filled before the roles are loaded, and the first role, Director, ends up
        // chosen.
        page.Refill();
        page.ReloadRoles();
    }
    void Tick(const std::vector<Menu*>& menus)
    {
        for (Menu* menu : menus)
            page.Tree().At(ItemOf(page.Tree(), menu)).checked = true;
    }
    std::vector<CString> RowTexts()
    {
        std::vector<CString> texts;
        for (const ListRow& row : page.Rows())
            texts.push_back(row.cells.at(1));
        return texts;
    }
    std::vector<CString> Ticked()
    {
        std::vector<CString> names;
        for (int item : page.Tree().WalkAll())
            if (page.Tree().At(item).checked)
                names.push_back(page.Tree().At(item).text);
        return names;
    }

    MenuDesignation page{Project()};
};

// Ticking Lines, Orders and Invoices gives Director each ticked menu and each ancestor exactly
// once, in the order they are met. Orders comes first, then Masters as its parent; Lines adds
// nothing new above it; then Invoices and Sales. A row text joins the ancestors with "_" and puts
// "__" before the menu's own name.
TEST_F(MenuDesignationTest, AssignGivesTheTickedMenusOfEveryModuleWithTheirAncestorsOnce)
{
    EXPECT_EQ(page.Controls().GetItems(1094), (std::vector<CString>{"Director", "Clerk"}));
    EXPECT_EQ(page.Controls().GetItems(1095), (std::vector<CString>{"Director", "Clerk"}));
    EXPECT_EQ(page.GetRole(), director);

    Tick({lines, orders, invoices});
    page.Assign();
    EXPECT_EQ(Names(director->GetMenus()),
              (std::vector<CString>{"Orders", "Masters", "Lines", "Invoices", "Sales"}));
    EXPECT_EQ(RowTexts(),
              (std::vector<CString>{"Masters__Orders", "Masters", "Masters_Orders__Lines",
                                    "Sales__Invoices", "Sales"}));
    // The selected row is the last one added.
    EXPECT_EQ(page.GetSelectedRow(), 4);

    // The ticks shown for the role cover every module, so ">" right away keeps them all.
    page.ChooseRole(1);
    page.ChooseRole(0);
    EXPECT_EQ(Ticked(), (std::vector<CString>{"Masters", "Orders", "Lines", "Sales", "Invoices"}));
    page.Assign();
    EXPECT_EQ(director->GetMenus().size(), 5u);

    // Unticking everything and assigning again takes every menu from Director, and the menus' own
    // role lists empty too.
    for (int item : page.Tree().WalkAll())
        page.Tree().At(item).checked = false;
    page.Assign();
    EXPECT_TRUE(director->GetMenus().empty());
    EXPECT_TRUE(RowTexts().empty());
    EXPECT_TRUE(orders->GetRoles().empty());

    // With no role chosen Assign only shows its message.
    page.ChooseRole(-1);
    ScriptedMessageBoxes boxes;
    page.Assign();
    EXPECT_EQ(boxes.ShownTexts(), std::vector<std::string>{"Select Role."});
}

// Item 0 is the first module's root, which neither command touches. Select all therefore ticks 8
// of the 9 items, and Cancel leaves the ticks as they were.
TEST_F(MenuDesignationTest, SelectAllAndDeselectAllLeaveTheFirstRootAlone)
{
    const struct
    {
        bool select;
        int answer;
        const char* question;
        std::size_t ticked;
    } cases[] = {
        {true, IDCANCEL, "Do you want to select all?", 0},
        {true, IDOK, "Do you want to select all?", 8},
        {false, IDCANCEL, "Do you want to de-select all?", 8},
        {false, IDOK, "Do you want to de-select all?", 0},
    };
    page.Tree().At(0).checked = false;
    for (const auto& each : cases)
    {
        ScriptedMessageBoxes boxes{each.answer};
        each.select ? page.SelectAll() : page.DeselectAll();
        EXPECT_EQ(boxes.ShownTexts(), std::vector<std::string>{each.question});
        EXPECT_EQ(Ticked().size(), each.ticked) << each.question << each.answer;
        EXPECT_FALSE(page.Tree().At(0).checked);
    }
    // A ticked first root survives Deselect all, and both commands leave every item expanded.
    page.Tree().At(0).checked = true;
    ScriptedMessageBoxes boxes{IDOK};
    page.DeselectAll();
    EXPECT_TRUE(page.Tree().At(0).checked);
    for (int item : page.Tree().WalkAll())
        EXPECT_TRUE(page.Tree().At(item).expanded);
}

// Both roles start with Masters, so a copy from Director to Clerk may add only Orders.
TEST_F(MenuDesignationTest, CopyAddsWhatTheDestinationLacksAndRemovalsAskFirst)
{
    director->AddMenu(masters);
    director->AddMenu(orders);
    clerk->AddMenu(invoices);
    clerk->AddMenu(masters);

    const struct
    {
        int source, destination, answer;
        std::vector<std::string> questions;
        std::vector<CString> clerkMenus;
    } cases[] = {
        {0, 0, IDOK, {}, {"Invoices", "Masters"}},
        {0, 1, IDCANCEL, {"Do you want to copy all menus?"}, {"Invoices", "Masters"}},
        {0, 1, IDOK, {"Do you want to copy all menus?"}, {"Invoices", "Masters", "Orders"}},
        {1, -1, IDOK, {}, {"Invoices", "Masters", "Orders"}},
    };
    for (const auto& each : cases)
    {
        ScriptedMessageBoxes boxes{each.answer};
        page.ChooseRole(each.source);
        page.ChooseDestination(each.destination);
        page.Copy();
        EXPECT_EQ(boxes.ShownTexts(), each.questions);
        EXPECT_EQ(Names(clerk->GetMenus()), each.clerkMenus);
        EXPECT_EQ(page.Controls().GetSelection(1095), -1);
    }
    EXPECT_EQ(Names(director->GetMenus()), (std::vector<CString>{"Masters", "Orders"}));

    // Row 1 of Clerk's list is Masters. Cancel keeps it and OK removes it, and the remaining rows
    // and ticks follow.
    page.ChooseRole(1);
    for (int answer : {IDCANCEL, IDOK})
    {
        ScriptedMessageBoxes boxes{answer};
        page.SelectRow(1);
        page.Unassign();
        EXPECT_EQ(boxes.ShownTexts(),
                  std::vector<std::string>{"Do you want to remove menu for role \"Masters\"?"});
    }
    EXPECT_EQ(Names(clerk->GetMenus()), (std::vector<CString>{"Invoices", "Orders"}));
    EXPECT_EQ(RowTexts(), (std::vector<CString>{"Sales__Invoices", "Masters__Orders"}));
    EXPECT_EQ(Ticked(), (std::vector<CString>{"Orders", "Invoices"}));

    // RemoveAll asks each time, and only OK empties Clerk's menus.
    for (int answer : {IDCANCEL, IDOK})
    {
        ScriptedMessageBoxes boxes{answer};
        page.RemoveAll();
        EXPECT_EQ(boxes.ShownTexts(), std::vector<std::string>{"Do you want to remove all menus?"});
        EXPECT_EQ(clerk->GetMenus().empty(), answer == IDOK);
    }
    EXPECT_TRUE(RowTexts().empty());
    EXPECT_TRUE(Ticked().empty());
}

// The "Menus on Files" page reset, the orders form's second file picked.
class MenuInterfaceFilesTest : public MenuEditorTest
{
protected:
    MenuInterfaceFilesTest()
    {
        // Two variables are mapped on the form: order_id of the page kind and mode of the
        // parameter kind. The mapping test below lists both for pairing but gives a row only to
        // order_id.
        for (auto [name, kind] : {std::pair{"order_id", Variable::pageKind},
                                  std::pair{"mode", Variable::parameterKind}})
        {
            auto* variable = new Variable;
            variable->SetName(name);
            variable->SetKind(kind);
            form->AddFieldVariableMap(new FieldVariableMap{nullptr, variable});
        }
        // After the reset, type 0, the first page (the orders form) and its file at index 1 are
        // chosen.
        page.Reset();
        page.ChooseType(0);
        page.ChoosePage(0);
        page.ChooseFile(1);
    }
    std::vector<bool> Enabled()
    {
        std::vector<bool> flags;
        for (int id : {1015, 1245, 1247, 1261, 1262, 1253, 1267, 1663})
            flags.push_back(page.Controls().IsEnabled(id));
        return flags;
    }
    AspFile* Picked() { return form->GetAspFileAt(1); }

    MenuInterfaceFiles page{Project(), host};
};

TEST_F(MenuInterfaceFilesTest, SelectFileAssignAndRemoveSetTheTopMenu)
{
    // The module combo lists every module in order, the unnamed one as an empty text, and the file
    // combo has the same five entries PageFileUrls gives.
    EXPECT_EQ(page.Controls().GetItems(1481).size(), 5u);
    EXPECT_EQ(page.Controls().GetItems(1015), (std::vector<CString>{"BaseModule", "Sales", ""}));
    EXPECT_EQ(page.Controls().GetSelection(1015), 0);
    EXPECT_EQ(page.Controls().GetItems(1245), std::vector<CString>{"orders"});
    EXPECT_EQ(page.Controls().GetItems(1247).size(), 5u);

    const CString url = Picked()->GetRelativeUrl(FALSE, FALSE);
    const struct
    {
        const char* step;
        Menu* chosen;
        int answer;
        Menu* top;
        std::vector<bool> enabled;
        const char* topText;
    } cases[] = {
        {"select", nullptr, 0, nullptr, {1, 1, 1, 1, 1, 1, 0, 0}, ""},
        {"assign", nullptr, 0, nullptr, {1, 1, 1, 1, 1, 1, 0, 0}, ""},
        {"assign", masters, 0, masters, {1, 1, 1, 1, 1, 0, 1, 1}, "Masters"},
        {"remove", nullptr, IDNO, masters, {1, 1, 1, 1, 1, 0, 1, 1}, "Masters"},
        {"remove", nullptr, IDYES, nullptr, {1, 1, 1, 1, 1, 1, 0, 0}, ""},
    };
    // The cases run on the same file in order. Assign with no menu chosen changes nothing.
    // Assigning Masters sets it as the top menu, records the file on Masters and creates a map for
    // its leaf Lines. Remove asks, and only Yes undoes all three.
    for (const auto& each : cases)
    {
        ScriptedMessageBoxes boxes{each.answer};
        host.topMenu = each.chosen;
        const std::string step = each.step;
        if (step == "select")
            page.SelectFile();
        else if (step == "assign")
            page.Assign();
        else
            page.Remove();
        EXPECT_EQ(page.GetFile(), Picked());
        EXPECT_EQ(Picked()->GetTopMenu(), each.top) << step;
        EXPECT_EQ(masters->HasAspFile(Picked()), each.top != nullptr) << step;
        EXPECT_EQ(Picked()->FindTopMenuVariableMap(lines) != nullptr, each.top != nullptr) << step;
        EXPECT_EQ(Enabled(), each.enabled) << step;
        EXPECT_EQ(page.Controls().GetText(1778), each.topText) << step;
        EXPECT_EQ(page.Controls().GetText(1262), url);
        // A box is shown only in the cases that script an answer, that is, the two Removes.
        EXPECT_EQ(boxes.ShownTexts().size(), each.answer != 0 ? 1u : 0u);
    }

    page.MapParameters();
    EXPECT_EQ(host.calls, std::vector<CString>{"map"});
    // Reset clears the chosen type, the file text and every enabled flag, but the page still holds
    // the picked file.
    page.Reset();
    EXPECT_EQ(page.GetFile(), Picked());
    EXPECT_EQ(Enabled(), (std::vector<bool>{0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(page.Controls().GetText(1262), "");
    EXPECT_EQ(page.Controls().GetSelection(1481), -1);

    // A page file that no entry names leaves the page as it was.
    page.ChooseType(1);
    page.SelectFile();
    EXPECT_EQ(page.Controls().GetText(1262), "");
}

TEST_F(MenuInterfaceFilesTest, SelectMenuRefusesALeafWithAPageFile)
{
    // Clicking Lines, a leaf that has a page file, is refused with a message and no menu chosen,
    // while the name control keeps "Orders" from the case before it.
    TopMenuChoice choice(Project());
    const struct
    {
        Menu* clicked;
        Menu* chosen;
        std::vector<std::string> messages;
        const char* name;
    } cases[] = {
        {orders, orders, {}, "Orders"},
        {lines, nullptr, {"Can not select leaf menu"}, "Orders"},
        {salesTop, salesTop, {}, "Sales"},
    };
    for (const auto& each : cases)
    {
        ScriptedMessageBoxes boxes;
        choice.Tree().Select(ItemOf(choice.Tree(), each.clicked));
        choice.Select();
        EXPECT_EQ(choice.GetChosen(), each.chosen);
        EXPECT_EQ(boxes.ShownTexts(), each.messages);
        EXPECT_EQ(choice.Controls().GetText(1096), each.name);
    }
}

TEST_F(MenuInterfaceFilesTest, ParametersArePairedAndUnpairedPerLeaf)
{
    // Masters becomes the picked file's top menu, so its only leaf with a page file, Lines, is
    // listed for mapping.
    host.topMenu = masters;
    page.SelectFile();
    page.Assign();

    MenuParameterMapping mapping(*Picked(), true);
    mapping.Load();
    const CString fileName = Picked()->GetFileName(FALSE);
    EXPECT_EQ(mapping.GetTitle(), "Map menu paramaters for " + fileName);
    EXPECT_EQ(mapping.Controls().GetText(1263), fileName + " Variables");
    EXPECT_EQ(mapping.Controls().GetItems(1248), std::vector<CString>{"Lines"});
    EXPECT_EQ(mapping.Controls().GetItems(1246), (std::vector<CString>{"order_id", "mode"}));
    mapping.Controls().Select(1248, 0);
    mapping.SelectMenu();
    // Selecting Lines shows the name of the file Lines opens, file 0.
    EXPECT_EQ(mapping.Controls().GetText(1749), form->GetAspFileAt(0)->GetFileName(FALSE));

    const auto cells = [&mapping]
    {
        std::vector<std::vector<CString>> rows;
        for (const ListRow& row : mapping.Rows())
            rows.push_back(row.cells);
        return rows;
    };
    EXPECT_EQ(cells(), (std::vector<std::vector<CString>>{{"order_id", ""}}));
    // Mapping mode and then order_id onto the row's single variable leaves two pairs, with mode
    // first. The variable combo is cleared after each Map.
    for (int variable : {1, 0})
    {
        mapping.SelectRow(0);
        mapping.Controls().Select(1246, variable);
        mapping.Map();
        EXPECT_EQ(mapping.Controls().GetSelection(1246), -1);
    }
    const MenuVariableMap* map = Picked()->FindTopMenuVariableMap(lines);
    ASSERT_EQ(map->GetVariablePairs().size(), 2u);
    EXPECT_EQ(map->GetVariablePairs()[0].second->GetFieldName(), "mode");
    EXPECT_EQ(cells(), (std::vector<std::vector<CString>>{{"order_id", "order_id"}}));

    ScriptedMessageBoxes boxes{IDYES};
    // After the removal the one pair left holds order_id, so the row still reads order_id twice.
    mapping.SelectRow(0);
    mapping.Unmap();
    EXPECT_EQ(boxes.ShownTexts(),
              std::vector<std::string>{"Do you want to remove the mapping \"order_id\"?"});
    ASSERT_EQ(map->GetVariablePairs().size(), 1u);
    EXPECT_EQ(map->GetVariablePairs()[0].second->GetFieldName(), "order_id");
    EXPECT_EQ(cells(), (std::vector<std::vector<CString>>{{"order_id", "order_id"}}));

    // Removing the top menu deletes the maps with their pairs.
    ScriptedMessageBoxes yes{IDYES};
    // Answered by the yes recorder created just above.
    page.Remove();
    EXPECT_TRUE(Picked()->GetTopMenuVariableMaps().empty());

    // A menu whose leaves open no page file lists nothing.
    host.topMenu = salesTop;
    page.Assign();
    MenuParameterMapping empty(*Picked(), true);
    ScriptedMessageBoxes message;
    empty.Load();
    EXPECT_EQ(message.ShownTexts(),
              std::vector<std::string>{"None of the menus have assigned file."});
    EXPECT_TRUE(empty.Controls().GetItems(1248).empty());
}

// Invoices is reset to no file before each case. An unset type disables the combos and assigns
// nothing. Type 1 has no page at index 0, and a missing page gives nothing. With the form chosen,
// file 1 is assigned as chosen, and no file chosen falls back to file 0.
TEST_F(MenuEditorTest, AssignFileToMenuGivesTheChosenFileOrNothing)
{
    const struct
    {
        int type, page, file;
        const AspFile* expected;
        bool combosEnabled;
    } cases[] = {
        {-1, -1, -1, nullptr, false},
        {1, 0, 0, nullptr, true},
        {0, -1, -1, nullptr, true},
        {0, 0, 1, form->GetAspFileAt(1), true},
        {0, 0, -1, form->GetAspFileAt(0), true},
    };
    for (const auto& each : cases)
    {
        invoices->SetAspFile(nullptr);
        MenuFileAssignment dialog(Project(), *invoices);
        EXPECT_EQ(dialog.Controls().GetItems(1481).back(), "LoginPage");
        EXPECT_EQ(dialog.LoadModules(), &Base());
        dialog.ChooseType(each.type);
        dialog.ChoosePage(each.page);
        if (each.file >= 0)
            dialog.ChooseFile(each.file);
        // Leaving without OK asks about a file OK would assign, and only then.
        ScriptedMessageBoxes boxes{IDNO};
        // The question appears only when OK would assign a file, and it names that file's url.
        // After Ok the second ask finds nothing pending.
        EXPECT_EQ(dialog.AskAboutChanges(), IDNO);
        EXPECT_EQ(boxes.ShownTexts(),
                  each.expected == nullptr
                      ? std::vector<std::string>{}
                      : std::vector<std::string>{
                            "The Aspx file \"" +
                            std::string(each.expected->GetRelativeUrl(FALSE, FALSE)) +
                            "\" has not been added. Add it?"});
        dialog.Ok();
        EXPECT_EQ(invoices->GetAspFile(), each.expected) << each.type << each.page << each.file;
        EXPECT_EQ(dialog.AskAboutChanges(), IDNO);
        for (int id : {1015, 1245, 1246})
            EXPECT_EQ(dialog.Controls().IsEnabled(id), each.combosEnabled) << each.type << id;
    }
}

TEST_F(MenuEditorTest, TheEditorRefreshesItsPagesOnLoadAndOnTabChanges)
{
    // Loading a menu opens the menus page with that menu's item expanded. Director is the chosen
    // role, and the module combo lists all three modules.
    MenuEditor editor(Project(), host);
    editor.LoadMenu(orders);
    EXPECT_EQ(editor.GetCurrentPage(), MenuEditor::menusPage);
    EXPECT_TRUE(editor.Menus().Tree().At(ItemOf(editor.Menus().Tree(), orders)).expanded);
    EXPECT_EQ(editor.Roles().GetRole(), director);
    EXPECT_EQ(editor.Files().Controls().GetItems(1015).size(), 3u);

    // The role is changed behind the page's back, so only the tab change can make the tick and the
    // single row appear.
    director->AddMenu(invoices);
    editor.OnPageSelected(MenuEditor::rolesPage);
    const MenuTreeModel& roles = editor.Roles().Tree();
    EXPECT_TRUE(roles.At(ItemOf(roles, invoices)).checked);
    EXPECT_EQ(editor.Roles().Rows().size(), 1u);

    // A rename made directly on the menu shows on the files page and the menus page when their
    // tabs are selected. Returning to the menus page also leaves no menu selected.
    masters->SetName("Masters and more");
    editor.OnPageSelected(MenuEditor::filesPage);
    EXPECT_EQ(editor.Files().Tree().At(ItemOf(editor.Files().Tree(), masters)).text,
              "Masters and more");
    editor.OnPageSelected(MenuEditor::menusPage);
    EXPECT_EQ(editor.Menus().Tree().At(ItemOf(editor.Menus().Tree(), masters)).text,
              "Masters and more");
    EXPECT_EQ(editor.Menus().Controls().GetText(1096), "Menu not selected.");
}
} // namespace
