/*
 * Drives the designer panes and their modal dialogs in a running program, the way a user would.
 * DesignerProgram fills the current module with the table book, its data class "_book" with the
 * user function "ListBooks", and the procedure "PRC_book_all". Each test then works a view through
 * DialogDriver. Modal dialogs, message boxes and popup menus are answered by scripts queued in
 * advance and taken in the order the windows open, so each script must be queued before the click
 * that opens its window. The tests check the module, the tree's category counts and the right pane
 * shown. They also check that a save, a load and a second save give the same file, that each
 * designer's layout keeps its controls apart, how "Assign Function" treats a function that was
 * chosen and not assigned, and how Escape works inside embedded dialog pages.
 */
#include "../../platform/ui/LayoutCheck.h"

#include "designers/ApplicationReportDlg.h"
#include "designers/DashBoardDlg.h"
#include "designers/MultiPageReportDlg.h"
#include "designers/ReportCollectorDlg.h"
#include "designers/ReportColumnDlg.h"
#include "designers/ReportFieldPropDlg.h"
#include "designers/ReportFilterDlg.h"
#include "editors/AssignFunctionDlg.h"
#include "editors/AssignProcedureDlg.h"
#include "editors/FieldRepDlg.h"
#include "editors/MenuDlg.h"
#include "editors/ViewPageDialogs.h"
#include "entities/ApplicationReport.h"
#include "entities/ClassInvokation.h"
#include "entities/DashBoard.h"
#include "entities/Form.h"
#include "entities/Function.h"
#include "entities/MultiPageData.h"
#include "entities/MultiPageReport.h"
#include "entities/Procedure.h"
#include "entities/ReportField.h"
#include "entities/ReportGroup.h"
#include "entities/Variable.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/Module.h"
#include "model/Table.h"
#include "model/TableFormCreator.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "platform/ui/ScriptedPopupMenus.h"
#include "shell/ForgeonView.h"
#include "shell/ShellResources.h"
#include "shell/logic/ProjectTree.h"
#include "shell/logic/ProjectTreeLayout.h"
#include "tests/designers/logic/DesignerTestSupport.h"
#include "tests/shell/ShellTestSupport.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QScrollArea>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The position of the text among the items, or a failure.
int PositionIn(const std::vector<CString>& items, const char* text)
{
    // The search uses CString equality, so only an exact match counts, and the first match is
    // taken. When nothing matches, the failure is recorded and the result equals items.size().
    const auto found = std::find(items.begin(), items.end(), CString(text));
    if (found == items.end())
        ADD_FAILURE() << text << " is not offered";
    return static_cast<int>(found - items.begin());
}

// The running program with, in its current module, the table book (book_id, Is_Deleted, title,
// price) as the table designer makes it, its data class "_book" and user function "ListBooks",
// and the procedure "PRC_book_all", both with book's fields but the deleted flag as output.
class DesignerProgram
{
public:
    DesignerProgram()
    {
        // When the program did not start, the constructor stops here and book and procedure stay
        // null. Every test asserts program.started before it uses them.
        if (!program.started)
            return;
        Module& module = Current();
        // The table is built in full before AppendMasterTable hands it to the module, so the
        // module never holds a table that lacks its fields.
        book = new Table;
        book->SetTableName("book");
        // The default fields come before title and price. With the deleted flag left out of the
        // output, the output order is book_id, title, price, and MakeReport's rows 1 and 2 rely on
        // that order.
        book->EnsureDefaultFields();
        for (const char* name : {"title", "price"})
        {
            auto* field = new Field;
            field->SetFieldName(name);
            field->SetTable(book);
            // Each added field gets a display name. The report columns later read back as "Title"
            // and "Price".
            field->EnsureDisplayName();
            book->AddField(field);
        }
        // The vector is a copy, so the erase below changes only the output list and leaves the
        // table's fields as they are.
        std::vector<Field*> output = book->GetFields();
        // std::erase removes every element equal to the deleted-flag pointer. If the lookup finds
        // nothing, no field is removed.
        std::erase(output, book->FindFieldByName(Field::deletedFlagName));
        module.AppendMasterTable(book);
        // This is the class that ChooseListBooks later looks for by the name "_book".
        Class* books = module.GetClassForTable(book, true);
        // The record handlers come first; the functions after them are the user's.
        module.AddDefaultClassFunctions(books);
        // This runs after AddDefaultClassFunctions, so the record handlers it fills already exist.
        module.AddTableFieldsToClassFunctions(book);
        auto* list = new Function;
        list->SetName("ListBooks");
        list->SetClass(books);
        // The function and the procedure get the same three output fields, in the same order.
        for (Field* field : output)
            list->AddOutputField(new ProcedureFieldInfo(field, 6));
        books->AddFunction(list);
        procedure = new Procedure;
        procedure->SetName("PRC_book_all");
        for (Field* field : output)
            procedure->AddOutputColumn(new ProcedureFieldInfo(field, 6));
        module.AddProcedure(procedure);
    }

    Module& Current() { return *program.Project().GetCurrentModule(); }
    // The report designer, started by the search reports node's "Create Search Report".
    ApplicationReportDlg& OpenNewReport()
    {
        // The first ShowContextMenu only records the menu's entries, which gives their ids. The
        // answer queued from those ids is then taken by the second showing, which runs "Create
        // Search Report". If no entry matches, nothing is queued and the pane check below fails.
        ScriptedPopupMenus menus;
        const HTREEITEM node =
            static_cast<HTREEITEM>(CategoryNode(Current(), TreeSlot::SearchReports));
        program.Frame().GetTreeView()->ShowContextMenu(node, CPoint(0, 0));
        for (const ScriptedPopupMenus::Entry& entry : menus.Shown().back().entries)
        {
            if (entry.text == "Create Search Report")
                menus.Answer(entry.id);
        }
        program.Frame().GetTreeView()->ShowContextMenu(node, CPoint(0, 0));
        // Running the command switches the right pane to the report view. The cast below relies on
        // that switch.
        EXPECT_EQ(RightPane::ReportView, program.Frame().GetCurrentRightPane());
        return dynamic_cast<ApplicationReportDlg&>(
            *program.Frame().GetRightPaneView(RightPane::ReportView));
    }
    // The pane switched by the main frame, its view started on a new entity.
    template <class View> View& OpenNew(RightPane pane)
    {
        // Only the pane is switched here. Callers that need a blank entity then call the view's
        // Load method with nullptr.
        program.Frame().ShowRightPane(pane);
        EXPECT_EQ(pane, program.Frame().GetCurrentRightPane());
        // A dynamic_cast on a reference throws when the pane's view is not a View, so a wrong pane
        // cannot go unnoticed.
        return dynamic_cast<View&>(*program.Frame().GetRightPaneView(pane));
    }
    // Returns the category node's caption, which carries a count, for example "Search Reports(1)".
    CString CategoryText(int slot)
    {
        return program.Frame().GetTreeView()->GetProjectTree().Control().GetItemText(
            CategoryNode(Current(), slot));
    }

    // The program is the first member, so it is fully constructed before the constructor body uses
    // it.
    RunningProgram program;
    // This points at the table that was handed to the module and is read later, for example by
    // TableFormCreator.
    Table* book = nullptr;
    Procedure* procedure = nullptr;
};

// Chooses "_book.ListBooks" in "Assign Function", without assigning it.
void ChooseListBooks(CDialog& dialog, DialogDriver& assign)
{
    // The template id is checked first, so a different dialog fails the assertion before the cast
    // can throw.
    ASSERT_EQ(FunctionAssignment::IDD, dialog.GetTemplateId());
    const ControlStates& states = dynamic_cast<AssignFunctionDlg&>(dialog).Assignment().States();
    // Positions are read from the dialog's control states, so the choice does not depend on the
    // order in which classes and functions are offered.
    ASSERT_TRUE(assign.Select(FunctionAssignment::IDC_CLASS,
                              PositionIn(states.GetItems(FunctionAssignment::IDC_CLASS), "_book")));
    ASSERT_TRUE(
        assign.Select(FunctionAssignment::IDC_FUNCTION,
                      PositionIn(states.GetItems(FunctionAssignment::IDC_FUNCTION), "ListBooks")));
}

// Makes "Sales" in the report view: the population function chosen in "Assign Function", a
// filter on title and the columns title and price.
void MakeReport(DesignerProgram& p)
{
    // The report view comes from the tree's context menu, so the report starts as a new search
    // report.
    auto& view = p.OpenNewReport();
    DialogDriver user(view);
    ASSERT_TRUE(user.SetText(ReportDesigner::IDC_NAME, "Sales"));
    ASSERT_TRUE(user.SetText(ReportDesigner::IDC_HEADER, "Sales list"));
    // Clicking Assign opens "Assign Function" modally. This queued script answers it: choose
    // ListBooks, click Assign, then OK.
    p.program.dialogs.Answer(
        [](CDialog& dialog, DialogDriver& assign)
        {
            ChooseListBooks(dialog, assign);
            ASSERT_TRUE(assign.Click(FunctionAssignment::IDC_ASSIGN));
            ASSERT_TRUE(assign.PressOk());
        });
    ASSERT_TRUE(user.Click(ReportDesigner::IDC_ASSIGN));
    // The label shows "class.function" once the choice has been assigned.
    EXPECT_EQ("_book.ListBooks", user.GetText(ReportDesigner::IDC_FUNCTION_LABEL));
    // Output row 1 is title (rows are book_id, title, price). Adding it as a form control makes
    // the report's single filter.
    ASSERT_TRUE(user.ClickListRow(ReportDesigner::IDC_OUTPUT_LIST, 1));
    ASSERT_TRUE(user.Click(ReportDesigner::IDC_ADD_FORM_CONTROL));
    // Rows 1 and 2 become the columns title and price, which gives the two report fields checked
    // later.
    ASSERT_TRUE(user.ClickListRow(ReportDesigner::IDC_OUTPUT_LIST, 1));
    ASSERT_TRUE(user.Click(ReportDesigner::IDC_ADD_TO_REPORT));
    ASSERT_TRUE(user.ClickListRow(ReportDesigner::IDC_OUTPUT_LIST, 2));
    ASSERT_TRUE(user.Click(ReportDesigner::IDC_ADD_TO_REPORT));
    // OK stores the report in the module and returns the pane to the start page.
    ASSERT_TRUE(user.Click(ReportDesigner::IDC_OK));
}

// Making a report adds it to the module under its name, raises the search reports count and can
// then be reopened and deleted from the tree.
TEST(DesignerViewsTest, TheReportViewStoresAReportAndItsCategoryCountRises)
{
    DesignerProgram p;
    ASSERT_TRUE(p.program.started);
    // The expected caption is built from this count. For example, with 0 reports before, the
    // category should read "Search Reports(1)".
    const std::size_t before = p.Current().GetReports().size();
    MakeReport(p);
    ApplicationReport* sales = p.Current().FindReportByName("Sales");
    ASSERT_NE(nullptr, sales);
    EXPECT_EQ("Sales list", sales->GetTitle());
    EXPECT_EQ(CString("Search Reports(") + CString(std::to_string(before + 1)) + ")",
              p.CategoryText(TreeSlot::SearchReports));
    EXPECT_EQ(RightPane::StartPage, p.program.Frame().GetCurrentRightPane());
    ASSERT_EQ(1u, sales->GetReportGroups().size());
    EXPECT_EQ(1u, sales->GetReportGroups().front()->GetFilters().size());
    EXPECT_EQ(2u, sales->GetReportGroups().front()->GetReportFields().size());
    // No message box may appear while the report is being made.
    EXPECT_TRUE(p.program.boxes.ShownTexts().empty());

    // A double click on its item opens it in the designer again.
    const HTREEITEM item = p.program.Frame().GetTreeView()->GetTreeCtrl().GetChildItem(
        static_cast<HTREEITEM>(CategoryNode(p.Current(), TreeSlot::SearchReports)));
    // The reports are children of the category node, so their siblings are walked until the
    // "Sales" item is found.
    HTREEITEM found = item;
    while (found != nullptr &&
           p.program.Frame().GetTreeView()->GetTreeCtrl().GetItemText(found) != "Sales")
        found = p.program.Frame().GetTreeView()->GetTreeCtrl().GetNextSiblingItem(found);
    ASSERT_NE(nullptr, found);
    p.program.Frame().GetTreeView()->OpenItem(found);
    auto& view = dynamic_cast<ApplicationReportDlg&>(
        *p.program.Frame().GetRightPaneView(RightPane::ReportView));
    EXPECT_EQ(sales, view.GetDesigner()->GetReport());
    EXPECT_EQ("Sales", DialogDriver(view).GetText(ReportDesigner::IDC_NAME));

    // Deleting it from the tree leaves the designer on the report the tree selects then.
    p.program.Frame().GetTreeView()->GetTreeCtrl().SelectItem(found);
    // The delete confirmation appears during the command, so OK is queued before the command runs.
    p.program.boxes.Answer(IDOK);
    p.program.Command(ID_DELETE_TREE_ITEM);
    EXPECT_EQ(nullptr, p.Current().FindReportByName("Sales"));
    CTreeCtrl& tree = p.program.Frame().GetTreeView()->GetTreeCtrl();
    // After the delete, the view stays in the report pane and shows whichever report item the tree
    // selected, so its name box matches the selected item's text.
    EXPECT_EQ(RightPane::ReportView, p.program.Frame().GetCurrentRightPane());
    EXPECT_EQ(tree.GetItemText(tree.GetSelectedItem()),
              DialogDriver(view).GetText(ReportDesigner::IDC_NAME));
}

// The three entities made in the views, as the project file holds them.
struct Made
{
    // This holds the report's form name and title, joined by "/".
    CString report;
    std::vector<CString> columns;
    CString page;
    std::vector<CString> pageReports;
    CString pageProcedure;
    // This stays 0 when the module has no page of reports, because Describe value-initialises
    // Made.
    std::size_t pageFieldReps;
    CString collector;
    int collectorColumns;
    // Holds height then width for each collector entry, flattened into one list. One entry gives
    // two numbers.
    std::vector<int> frame;
    // Each item reads "field:variable:kind", with the kind written in decimal.
    std::vector<CString> collectorVariables;

    // The defaulted comparison checks every member in declaration order. Vectors compare by size
    // and by element.
    bool operator==(const Made&) const = default;
};

// Fills Made from the module: the report "Sales", the first page of reports and the first
// collector. Any of these that is missing leaves its members empty or zero.
Made Describe(const Module& module)
{
    // Value-initialising with {} zeroes the counts, so two Describe results of the same module
    // always compare equal.
    Made made{};
    if (const ApplicationReport* report = module.FindReportByName("Sales"))
    {
        made.report = report->GetFormName() + "/" + report->GetTitle();
        // The columns are read from the first group only. A report named "Sales" is expected to
        // have at least one group.
        for (const ReportField* column : report->GetReportGroups().front()->GetReportFields())
            made.columns.push_back(column->GetName());
    }
    if (!module.GetMultiPageReports().empty())
    {
        const MultiPageReport* page = module.GetMultiPageReports().front();
        made.page = page->GetFormName();
        for (const MultiPageData* data : page->GetPages())
            made.pageReports.push_back(data->GetReport()->GetFormName());
        // This is the procedure bound to the report on the first page. The name is empty when none
        // is bound.
        const Procedure* procedure =
            page->GetProcedureForReport(page->GetPages().front()->GetReport());
        made.pageProcedure = procedure != nullptr ? procedure->GetName() : "";
        made.pageFieldReps = page->GetFieldReps().size();
    }
    if (!module.GetReportCollectors().empty())
    {
        const ReportCollector* collector = module.GetReportCollectors().front();
        made.collector = collector->GetFormName();
        made.collectorColumns = collector->GetNumColumns();
        // Each entry adds its height and then its width. The collector made below has one entry,
        // and the test expects {250, 450}.
        for (const ReportCollectorEntry& entry : collector->GetEntries())
            made.frame.insert(made.frame.end(), {entry.m_height, entry.m_width});
        for (const FieldVariableMap* map : collector->GetFieldVariableMaps())
            made.collectorVariables.push_back(map->field->GetFieldName() + ":" +
                                              map->variable->GetFieldName() + ":" +
                                              CString(std::to_string(map->variable->GetKind())));
    }
    return made;
}

// A search report, a page of reports and a collector are made in the views. The project is then
// saved and loaded, and every round trip must give the same entities and the same bytes.
TEST(DesignerViewsTest, AReportAPageOfReportsAndACollectorMadeInTheViewsSaveAndLoadUnchanged)
{
    DesignerProgram p;
    ASSERT_TRUE(p.program.started);
    MakeReport(p);

    const std::size_t pages = p.Current().GetMultiPageReports().size();
    auto& pageView = p.OpenNew<MultiPageReportDlg>(RightPane::MultiPageReportView);
    // Loading nullptr starts the designer on a new page of reports.
    pageView.LoadReport(nullptr);
    DialogDriver pageUser(pageView);
    ASSERT_TRUE(pageUser.SetText(MultiPageReportDesigner::IDC_NAME, "Overview"));
    // Selecting "Sales" by its position and then adding it makes that report the page's only
    // entry.
    ASSERT_TRUE(pageUser.Select(
        MultiPageReportDesigner::IDC_REPORT,
        PositionIn(pageView.GetDesigner()->States().GetItems(MultiPageReportDesigner::IDC_REPORT),
                   "Sales")));
    ASSERT_TRUE(pageUser.Click(MultiPageReportDesigner::IDC_ADD_REPORT));
    // The page row is selected first so that the procedure assigned next applies to that page.
    ASSERT_TRUE(pageUser.ClickListRow(MultiPageReportDesigner::IDC_PAGE_LIST, 0));
    // "Assign Procedure" is left with OK and no Assign click. The check on pageProcedure below
    // shows that the choice is still bound.
    p.program.dialogs.Answer(
        [&p](CDialog& dialog, DialogDriver& assign)
        {
            ASSERT_EQ(ProcedureAssigner::IDD, dialog.GetTemplateId());
            const ControlStates& states =
                dynamic_cast<AssignProcedureDlg&>(dialog).Assigner().States();
            ASSERT_TRUE(assign.Select(
                ProcedureAssigner::IDC_PROCEDURE,
                PositionIn(states.GetItems(ProcedureAssigner::IDC_PROCEDURE), "PRC_book_all")));
            ASSERT_TRUE(assign.PressOk());
            (void)p;
        });
    ASSERT_TRUE(pageUser.Click(MultiPageReportDesigner::IDC_ASSIGN_PROCEDURE));
    // With the page selected again, procedure field row 1 is title (the outputs are book_id,
    // title, price). Adding it gives the one field rep that is expected.
    ASSERT_TRUE(pageUser.ClickListRow(MultiPageReportDesigner::IDC_PAGE_LIST, 0));
    ASSERT_TRUE(pageUser.ClickListRow(MultiPageReportDesigner::IDC_PROCEDURE_FIELDS, 1));
    ASSERT_TRUE(pageUser.Click(MultiPageReportDesigner::IDC_ADD_FIELD_REP));
    // This stores the page of reports in the module, which raises the module's count by one.
    ASSERT_TRUE(pageUser.Click(MultiPageReportDesigner::IDC_ADD_MULTI_PAGE));
    EXPECT_EQ(pages + 1, p.Current().GetMultiPageReports().size());

    const std::size_t collectors = p.Current().GetReportCollectors().size();
    auto& collectorView = p.OpenNew<ReportCollectorDlg>(RightPane::ReportCollectorView);
    collectorView.LoadReportCollector(nullptr);
    DialogDriver collectorUser(collectorView);
    ASSERT_TRUE(collectorUser.SetText(ReportCollectorDesigner::IDC_NAME, "Board"));
    // The column count is typed as text, and Describe expects it back as 3.
    ASSERT_TRUE(collectorUser.SetText(ReportCollectorDesigner::IDC_NUM_COLUMNS, "3"));
    ASSERT_TRUE(collectorUser.Select(ReportCollectorDesigner::IDC_REPORT,
                                     PositionIn(collectorView.GetDesigner()->States().GetItems(
                                                    ReportCollectorDesigner::IDC_REPORT),
                                                "Sales")));
    ASSERT_TRUE(collectorUser.Click(ReportCollectorDesigner::IDC_ADD_REPORT));
    // Adding a report switches the filters on. The common fields list is used for filters only in
    // that state.
    EXPECT_TRUE(collectorView.GetDesigner()->AreFiltersOn());
    // Common field row 0 becomes a filter, and that creates the collector variable "title".
    ASSERT_TRUE(collectorUser.ClickListRow(ReportCollectorDesigner::IDC_COMMON_FIELDS, 0));
    ASSERT_TRUE(collectorUser.Click(ReportCollectorDesigner::IDC_ADD_FILTER));
    EXPECT_NE(nullptr, collectorView.GetDesigner()->GetCollector()->FindVariableByName("title"));
    ASSERT_TRUE(collectorUser.Click(ReportCollectorDesigner::IDC_ADD_COLLECTOR));
    EXPECT_EQ(collectors + 1, p.Current().GetReportCollectors().size());
    EXPECT_TRUE(p.program.boxes.ShownTexts().empty());

    const Made made = Describe(p.Current());
    // "Title" and "Price" are display names, whereas "title:title:1" uses the field names.
    EXPECT_EQ((Made{"Sales/Sales list",
                    {"Title", "Price"},
                    "Overview",
                    {"Sales"},
                    "PRC_book_all",
                    1,
                    "Board",
                    3,
                    {250, 450},
                    {"title:title:1"}}),
              made);

    const std::string first = p.program.PathOf("first.wvt");
    const std::string second = p.program.PathOf("second.wvt");
    ProjectStore store;
    // FALSE saves the project to the file. Passing nullptr and TRUE then loads the file into the
    // store, and store.GetProject() returns what was loaded.
    ASSERT_TRUE(store.ArchiveProject(&p.program.Project(), first.c_str(), FALSE));
    ASSERT_TRUE(store.ArchiveProject(nullptr, first.c_str(), TRUE));
    // The module is looked up by name in the loaded project. Pointers from the running project do
    // not carry over to it.
    Module* loaded = store.GetProject()->FindModuleByName(p.Current().GetName());
    ASSERT_NE(nullptr, loaded);
    EXPECT_EQ(made, Describe(*loaded));
    // The load changes nothing that was made: the first save comes back as it was.
    const std::string again = p.program.PathOf("again.wvt");
    // Saving the loaded project must give exactly the bytes of the first save. Any member that is
    // lost or changed on load would show up here.
    ASSERT_TRUE(store.ArchiveProject(store.GetProject(), again.c_str(), FALSE));
    EXPECT_TRUE(ReadHostFile(first) == ReadHostFile(again));
    // What was loaded saves, loads and saves again to the same bytes.
    const std::string third = p.program.PathOf("third.wvt");
    // A second full cycle (save, load, save) must also be stable, which checks that the load and
    // save formats match each other.
    ASSERT_TRUE(store.ArchiveProject(store.GetProject(), second.c_str(), FALSE));
    ASSERT_TRUE(store.ArchiveProject(nullptr, second.c_str(), TRUE));
    ASSERT_TRUE(store.ArchiveProject(store.GetProject(), third.c_str(), FALSE));
    EXPECT_TRUE(ReadHostFile(second) == ReadHostFile(third));
}
} // namespace

namespace
{
// Each designer at its own size fits a 1024 x 768 screen and shows every control apart; the
// pictures are kept in the build folder.
TEST(DesignerViewsTest, EachDesignerIsLaidOutWithNoControlOverAnother)
{
    DesignerProgram p;
    ASSERT_TRUE(p.program.started);
    // Each pane is paired with the name under which its picture is kept.
    const std::pair<RightPane, const char*> panes[] = {
        {RightPane::ReportView, "report-designer"},
        {RightPane::MultiPageReportView, "multi-page-report-designer"},
        {RightPane::ReportCollectorView, "report-collector-designer"},
    };
    for (const auto& [pane, name] : panes)
    {
        SCOPED_TRACE(name);
        p.program.Frame().ShowRightPane(pane);
        // Pending events are processed so that the layout is applied before the widgets are
        // measured.
        QApplication::processEvents();
        // The controls sit in the body of the view's scroll area.
        QWidget* view = p.program.Frame().GetRightPaneView(pane)->GetSafeHwnd();
        auto* scroller = view != nullptr ? view->findChild<QScrollArea*>() : nullptr;
        ASSERT_NE(nullptr, scroller);
        // The check runs on the scroll area's inner widget and uses the pane's name for its
        // picture and its messages.
        ExpectLaidOutApart(scroller->widget(), LAYOUT_GRAB_DIR, name);
    }
}
} // namespace

namespace
{
// The report designer's buttons and double clicks open the report sub-dialogs on the report's
// first group and its filter and column.
TEST(DesignerViewsTest, TheReportDesignerOpensItsSubDialogs)
{
    DesignerProgram p;
    ASSERT_TRUE(p.program.started);
    MakeReport(p);
    ApplicationReport* sales = p.Current().FindReportByName("Sales");
    ASSERT_NE(nullptr, sales);
    p.program.Frame().ShowRightPane(RightPane::ReportView);
    auto& view = dynamic_cast<ApplicationReportDlg&>(
        *p.program.Frame().GetRightPaneView(RightPane::ReportView));
    // The stored report is loaded, so the filter list and the column list each hold a row that can
    // be double-clicked.
    view.LoadReport(sales);
    DialogDriver user(view);
    // Each action is paired with the template id of the dialog it must open.
    const std::pair<UINT, std::function<bool()>> openings[] = {
        {ReportFilterDlg::IDD, [&] { return user.Click(ReportDesigner::IDC_SET_FILTERS); }},
        {ReportColumnDlg::IDD, [&] { return user.Click(ReportDesigner::IDC_SET_COLUMNS); }},
        {ReportFieldPropDlg::IDD,
         [&] { return user.DoubleClickListRow(ReportDesigner::IDC_COLUMN_LIST, 0); }},
        {FieldRepPropertiesDlg::IDD,
         [&] { return user.DoubleClickListRow(ReportDesigner::IDC_FILTER_LIST, 0); }},
    };
    for (const auto& [templateId, open] : openings)
    {
        // A Cancel script is queued before each action, so each action's dialog is closed without
        // changing the report.
        p.program.dialogs.Answer([](CDialog& dialog, DialogDriver& opened)
                                 { ASSERT_TRUE(opened.PressCancel()) << dialog.GetTemplateId(); });
        ASSERT_TRUE(open()) << templateId;
        ASSERT_FALSE(p.program.dialogs.Shown().empty());
        // The last dialog shown must be the one this action is expected to open.
        EXPECT_EQ(templateId, p.program.dialogs.Shown().back());
    }
    // No queued script is left, so every action opened a dialog that used up its script.
    EXPECT_EQ(0u, p.program.dialogs.PendingScripts());
}
} // namespace

namespace
{
void PressEscape(QWidget* widget)
{
    // sendEvent delivers the key press synchronously, without the event loop. The widget has
    // handled Escape before the function returns.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &escape);
}

// The label that names a page element's function, and the function its call holds.
using Outcome = std::pair<std::string, std::string>;
Outcome OutcomeOf(const CString& label, const ClassInvokation* call)
{
    // The function name is empty when there is no call or when the call holds no function, which
    // is what an unassigned element gives.
    return {std::string(label), call != nullptr && call->GetFunction() != nullptr
                                    ? std::string(call->GetFunction()->GetFieldName())
                                    : ""};
}

// A window that opens "Assign Function" on a page element, answered by the script, and the
// label it shows with the function assigned and without.
struct AssignFunctionDoor
{
    const char* name;
    // This opens the window, lets the given script answer "Assign Function", and returns the label
    // and the call that result.
    std::function<Outcome(DesignerProgram&, const ScriptedDialogs::Script&)> open;
    const char* assigned;
    // This is the label shown when nothing is assigned. The dashboard shows none.
    const char* none;
};

const AssignFunctionDoor kAssignFunctionDoors[] = {
    {"search report",
     [](DesignerProgram& p, const ScriptedDialogs::Script& assign)
     {
         ApplicationReportDlg& view = p.OpenNewReport();
         DialogDriver user(view);
         p.program.dialogs.Answer(assign);
         EXPECT_TRUE(user.Click(ReportDesigner::IDC_ASSIGN));
         // A new report may have no group until a function is assigned, so an empty list gives a
         // null call.
         const auto& groups = view.GetDesigner()->GetReport()->GetReportGroups();
         return OutcomeOf(user.GetText(ReportDesigner::IDC_FUNCTION_LABEL),
                          groups.empty() ? nullptr : groups.front()->GetClassCall());
     },
     "_book.ListBooks", "Function not assigned."},
    {"dashboard",
     [](DesignerProgram& p, const ScriptedDialogs::Script& assign)
     {
         auto& view = p.OpenNew<DashBoardDlg>(RightPane::DashBoardView);
         p.program.dialogs.Answer(assign);
         EXPECT_TRUE(DialogDriver(view).Click(DashBoardDesigner::IDC_ASSIGN_FUNCTION));
         return OutcomeOf(DialogDriver(view).GetText(DashBoardDesigner::IDC_FUNCTION_LABEL),
                          view.GetDesigner()->GetDashBoard()->GetClassInvokation());
     },
     "_book.ListBooks", ""},
    {"control properties",
     [](DesignerProgram& p, const ScriptedDialogs::Script& assign)
     {
         // A form is generated from book, and its first control is the one being edited.
         Form& form = *TableFormCreator(p.book, &p.program.Project()).CreateForm();
         FieldRep& control = *form.GetFieldReps()[0];
         CString label;
         // Two scripts are queued in the order their windows open. The first answers the control's
         // properties dialog and clicks Assign Function there. The nested "Assign Function" takes
         // the second script. The label is read after the nested dialog has closed.
         p.program.dialogs.Answer(
             [&label](CDialog&, DialogDriver& user)
             {
                 EXPECT_TRUE(user.Click(ControlPropertiesEditor::AssignFunctionButton));
                 label = user.GetText(ControlPropertiesEditor::FunctionLabel);
                 user.PressOk();
             });
         p.program.dialogs.Answer(assign);
         FieldRepDlg(p.program.Project(), form, control).DoModal();
         return OutcomeOf(label, control.GetFieldRepData()->GetDataCall());
     },
     "Function : _book.ListBooks", "Function not assigned."},
};

// "Assign Function" has OK and Help only. Left by OK, Escape or the close box, it keeps what
// "Assign" did and asks about a function chosen and not assigned: Yes assigns it, No drops it,
// Cancel stays. Every window that opens it shows the outcome alike, and opening it again and
// leaving without a choice keeps the function.
TEST(DesignerViewsTest, AssignFunctionAsksAboutAFunctionChosenAndNotAssignedFromEveryWindow)
{
    // This is the exact text of the question the dialog asks when the chosen function has not been
    // assigned.
    const std::string question =
        "The function \"_book.ListBooks\" has not been assigned. Assign it?";
    // These are the three ways to leave the dialog: OK, Escape, and closing the window.
    const ScriptedDialogs::Script leaves[] = {
        [](CDialog&, DialogDriver& user) { user.PressOk(); },
        [](CDialog& dialog, DialogDriver&) { PressEscape(dialog.GetSafeHwnd()); },
        [](CDialog& dialog, DialogDriver&) { dialog.GetSafeHwnd()->close(); }};
    // The answers to the question; none when "Assign" was clicked.
    const std::vector<int> choices[] = {{}, {IDYES}, {IDCANCEL, IDNO}};
    // The test runs three windows, three ways of leaving and three answer lists, 27 cases in all,
    // each in a new DesignerProgram so no assignment carries over.
    for (const AssignFunctionDoor& door : kAssignFunctionDoors)
        for (int way = 0; way < 3; ++way)
            for (const std::vector<int>& answers : choices)
            {
                SCOPED_TRACE(std::string(door.name) + " " + std::to_string(way) + " " +
                             std::to_string(answers.size()));
                DesignerProgram p;
                ASSERT_TRUE(p.program.started);
                // The answers are queued for the message box in order. For {IDCANCEL, IDNO}, the
                // first question gets Cancel and the second gets No.
                for (int answer : answers)
                    p.program.boxes.Answer(answer);
                const ScriptedDialogs::Script choose = [&](CDialog& dialog, DialogDriver& chooser)
                {
                    ChooseListBooks(dialog, chooser);
                    // With no answers queued, Assign is clicked, so leaving the dialog raises no
                    // question.
                    if (answers.empty())
                    {
                        EXPECT_TRUE(chooser.Click(FunctionAssignment::IDC_ASSIGN));
                    }
                    // Cancel to the question keeps it open.
                    for (std::size_t left = 1; left <= std::max<std::size_t>(answers.size(), 1);
                         ++left)
                    {
                        // The dialog is left once per answer, and at least once. For {IDCANCEL,
                        // IDNO}, the first leave gets Cancel and the dialog stays open (1 < 2),
                        // and the second leave gets No and ends it.
                        leaves[way](dialog, chooser);
                        EXPECT_EQ(dialog.IsEnded(), left >= answers.size());
                    }
                };
                const auto outcome = door.open(p, choose);
                // The function ends up assigned either through Assign or through Yes. No leaves
                // the element without one.
                const bool taken = answers.empty() || answers.back() == IDYES;
                const Outcome assigned{door.assigned, "ListBooks"};
                EXPECT_EQ(outcome, taken ? assigned : Outcome(door.none, ""));
                // The question is shown once per queued answer, so 0, 1 or 2 times.
                EXPECT_EQ(p.program.boxes.ShownTexts(),
                          std::vector<std::string>(answers.size(), question));
                if (taken)
                {
                    // Reopening the window and leaving it without a choice must keep the function
                    // already assigned, with the same label.
                    EXPECT_EQ(door.open(p, leaves[way]), assigned);
                }
            }
}

// The dialog pages inside the window: dialogs that are not windows of their own.
std::vector<CDialog*> PagesIn(const QWidget& window)
{
    std::vector<CDialog*> pages;
    // findChildren searches recursively, so pages nested at any depth inside the window are found.
    for (QDialog* widget : window.findChildren<QDialog*>())
    {
        // Only QDialogs that map back to a CDialog and are embedded count as pages. Separate
        // top-level dialog windows are skipped.
        if (auto* page = dynamic_cast<CDialog*>(CWnd::FromHandle(widget));
            page != nullptr && !widget->isWindow())
            pages.push_back(page);
    }
    return pages;
}

// Escape in a page acts on the window the page is in, as Escape pressed there does. "Manage
// Control Settings", opened by a search report's filter and by the map form editor's host, asks
// after a change (Cancel stays, No closes) and closes at once without one; the menu editor's
// pages in the right pane stay as they are.
TEST(DesignerViewsTest, EscapeInEveryPageActsOnTheWindowThePageIsIn)
{
    DesignerProgram p;
    ASSERT_TRUE(p.program.started);
    MakeReport(p);
    ApplicationReport* sales = p.Current().FindReportByName("Sales");
    ASSERT_NE(nullptr, sales);
    // The first filter of the report's first group is the control whose settings are opened.
    FieldRep& filter = *sales->GetReportGroups().front()->GetFilters().front();
    // The caption is kept so the test can show that Escape never saves a change.
    const CString caption = filter.GetFieldRepData()->GetCaption();
    auto& view = p.OpenNew<ApplicationReportDlg>(RightPane::ReportView);
    view.LoadReport(sales);
    // These are two routes into the same "Manage Control Settings" dialog: double-clicking a
    // filter row, and the map form host's call.
    const std::pair<const char*, std::function<void()>> hosts[] = {
        {"report filter",
         [&] {
             ASSERT_TRUE(DialogDriver(view).DoubleClickListRow(ReportDesigner::IDC_FILTER_LIST, 0));
         }},
        {"map form host", [&] { ViewPageDialogs::Get().EditControlProperties(*sales, filter); }},
    };
    for (const auto& [name, open] : hosts)
        for (const bool changed : {false, true})
        {
            SCOPED_TRACE(std::string(name) + (changed ? ", changed" : ""));
            // This object is scoped to one case. A changed caption gets Cancel for the first
            // question and No for the second. When nothing changed, the answers go unused.
            ScriptedMessageBoxes boxes{IDCANCEL, IDNO};
            p.program.dialogs.Answer(
                [changed](CDialog& dialog, DialogDriver&)
                {
                    // The dialog must hold exactly one embedded page. Escape is typed into that
                    // page and not into the dialog itself.
                    const std::vector<CDialog*> pages = PagesIn(*dialog.GetSafeHwnd());
                    ASSERT_EQ(1u, pages.size());
                    DialogDriver page(*pages[0]);
                    if (changed)
                    {
                        ASSERT_TRUE(page.SetText(ControlPropertiesEditor::CaptionBox, "Heading"));
                        // The first Escape after a change asks the question. Cancel keeps the
                        // dialog open.
                        ASSERT_TRUE(page.TypeKeys(ControlPropertiesEditor::CaptionBox, "\x1b"));
                        EXPECT_FALSE(dialog.IsEnded());
                    }
                    // Without a change this Escape closes at once. After a change it asks again,
                    // and No closes the dialog.
                    ASSERT_TRUE(page.TypeKeys(ControlPropertiesEditor::CaptionBox, "\x1b"));
                    EXPECT_TRUE(dialog.IsEnded());
                });
            open();
            // A change gives two questions (Cancel, then No). No change gives none.
            EXPECT_EQ(changed ? 2u : 0u, boxes.ShownTexts().size());
            for (const std::string& question : boxes.ShownTexts())
                EXPECT_TRUE(question.ends_with("has not been updated. Update it?")) << question;
            // The caption is unchanged in both cases, because No drops the edit "Heading".
            EXPECT_EQ(caption, filter.GetFieldRepData()->GetCaption());
            EXPECT_EQ(0u, p.program.dialogs.PendingScripts());
        }

    // The pages of the main window are the menu editor's; Escape leaves them and the pane shown.
    p.program.Frame().EditMenu(p.Current().GetMenuAt(0));
    const std::vector<CDialog*> pages = PagesIn(*p.program.Frame().GetSafeHwnd());
    // The main window's pages are the menu editor's three tabs.
    EXPECT_EQ(3u, pages.size());
    auto& tabs =
        dynamic_cast<MenuDlg&>(*p.program.Frame().GetRightPaneView(RightPane::MenuView)).Tabs();
    for (int index = 0; index < tabs.GetPageCount(); ++index)
    {
        // Each tab is shown before Escape is sent, so each page receives Escape while it is
        // visible.
        ASSERT_TRUE(DialogDriver(*p.program.Frame().GetRightPaneView(RightPane::MenuView))
                        .SelectTab(MenuDlg::IDC_TABS, index));
        CWnd* page = tabs.GetPage(index);
        PressEscape(page->GetSafeHwnd());
        // Escape in a pane page must not hide the page or end it, and the menu pane must stay in
        // place.
        EXPECT_TRUE(page->IsWindowVisible()) << index;
        EXPECT_FALSE(dynamic_cast<CDialog&>(*page).IsEnded()) << index;
    }
    EXPECT_EQ(RightPane::MenuView, p.program.Frame().GetCurrentRightPane());
}
} // namespace
