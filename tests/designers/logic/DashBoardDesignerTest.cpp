/*
 * Drives the dashboard designer through the same calls its window makes and checks the tree,
 * combos, button states, project and message boxes that result. DashBoardDesignerTest builds a new
 * page with a 2 x 2 parent grid and then clicks the tree's root row. Message boxes are answered
 * from the script in boxes. Warnings go through AnsweringHost. FakeDashBoardHost stands in for the
 * page dialogs: gridSizes gives one size for each grid-size dialog and cancels it when empty, and
 * its editCell, moveGrid and assignFunction callbacks play the other dialogs. Every test first
 * reaches a state by tree clicks or direct model edits, reloading the designer after direct edits,
 * then runs a command and compares text.
 */
#include "designers/logic/DashBoardDesigner.h"
#include "designers/logic/GridDialogs.h"
#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/DashBoardCellInfo.h"
#include "entities/Function.h"
#include "entities/GridCell.h"
#include "entities/ProcedureFieldInfo.h"
#include "tests/designers/logic/DashBoardTestSupport.h"
#include "tests/model/ModelBuilders.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{

// The cell buttons, then the table buttons.
const std::vector<int> kButtons = {
    DashBoardDesigner::IDC_ADD_DATA,          DashBoardDesigner::IDC_REMOVE_DATA,
    DashBoardDesigner::IDC_SET_PARENT,        DashBoardDesigner::IDC_ADD_TABLE,
    DashBoardDesigner::IDC_INSERT_ROW,        DashBoardDesigner::IDC_INSERT_COLUMN,
    DashBoardDesigner::IDC_ADD_ROW,           DashBoardDesigner::IDC_ADD_COLUMN,
    DashBoardDesigner::IDC_REMOVE_EMPTY_ROWS, DashBoardDesigner::IDC_REMOVE_EMPTY_COLUMNS};

// Answers the warning dialog from a script (OK when none is left).
class AnsweringHost : public RecordingHost
{
public:
    // Calls the base first so the message is still recorded in calls, where the move and function
    // tests expect "warning " plus the text; the base's answer is not used.
    bool ConfirmWarning(const CString& message) override
    {
        RecordingHost::ConfirmWarning(message);
        // An exhausted script means OK, so tests that never expect a warning need not script one.
        if (warnings.empty())
            return true;
        // Answers are taken front first, so {false, true} answers No to the first warning and Yes
        // to the second.
        const bool answer = warnings.front();
        warnings.pop_front();
        return answer;
    }
    std::deque<bool> warnings;
};

// Joins the items with single spaces and no leading or trailing space, so {"TD_(0,0)", "TD_(0,1)"}
// gives "TD_(0,0) TD_(0,1)" and an empty list gives an empty string; used to compare a cell combo
// against one literal.
std::string Joined(const std::vector<CString>& items)
{
    std::string text;
    for (const CString& item : items)
        text += (text.empty() ? "" : " ") + std::string(item.GetString());
    return text;
}

// Installs a new panel with the caption as the cell's data under the panel kind; the panel is
// returned so a test can add or remove display fields afterwards.
DashBoardCellInfo* PutPanel(GridCell& cell, const char* caption)
{
    auto* panel = new DashBoardCellInfo;
    panel->SetCaption(caption);
    cell.SetCellData(panel, GridCell::kDashBoardCellInfo);
    return panel;
}

// A designer on a new page with a 2 x 2 grid whose cell (0,1) holds the panel "Sales".
class DashBoardDesignerTest : public ::testing::Test
{
protected:
    // The steps run in this order for a reason: LoadDashBoard(nullptr) starts a new page, the {2,
    // 2} size must be queued before AddParentGrid asks for it, and the panel is put straight into
    // the model, so the page has to be loaded again before the tree shows "_Sales".
    DashBoardDesignerTest()
    {
        designer.LoadDashBoard(nullptr);
        dash.gridSizes.push_back({2, 2});
        designer.AddParentGrid();
        PutPanel(*PageGrid().GetCellAt(0, 1), "Sales");
        designer.LoadDashBoard(designer.GetDashBoard());
        // Row 0 is the "Tables" root, so each test starts with nothing but the root selected.
        designer.ClickTree(0);
        // Taken after setup, so tests compare the project's dashboards against it to see whether
        // Ok added the page.
        existing = open.Current().GetDashBoards();
        // Cleared so that each test sees only the host calls it causes itself.
        dash.calls.clear();
    }

    ::Grid& PageGrid() { return *designer.GetDashBoard()->GetGrid(); }
    // Clicks the row with the label; grids are named as TreeText names them.
    DashBoardDesigner::Popup Click(const std::string& label)
    {
        const auto& rows = designer.GetTreeRows();
        std::istringstream lines(TreeText(rows, *designer.GetDashBoard()));
        std::string line;
        for (int row = 0; std::getline(lines, line); ++row)
        {
            if (line.substr(line.find_first_not_of(' ')) == label)
                return designer.ClickTree(row);
        }
        // A missing label marks the test failed but lets it go on, returning None as if no popup
        // were wanted.
        ADD_FAILURE() << label << " not in the tree";
        return DashBoardDesigner::Popup::None;
    }
    std::string Tree() { return TreeText(designer.GetTreeRows(), *designer.GetDashBoard()); }
    // Turns the enabled ids into button names. The expected lists in
    // ButtonStatesFollowTheSelection are written in kButtons order, so EnabledIds has to keep that
    // order.
    std::vector<std::string> Enabled()
    {
        const std::map<int, const char*> names = {
            {DashBoardDesigner::IDC_ADD_DATA, "Add Data"},
            {DashBoardDesigner::IDC_REMOVE_DATA, "Remove Data"},
            {DashBoardDesigner::IDC_SET_PARENT, "Set Parent"},
            {DashBoardDesigner::IDC_ADD_TABLE, "Add Table"},
            {DashBoardDesigner::IDC_INSERT_ROW, "Insert Row"},
            {DashBoardDesigner::IDC_INSERT_COLUMN, "Insert Column"},
            {DashBoardDesigner::IDC_ADD_ROW, "Add Row"},
            {DashBoardDesigner::IDC_ADD_COLUMN, "Add Column"},
            {DashBoardDesigner::IDC_REMOVE_EMPTY_ROWS, "Remove Empty Rows"},
            {DashBoardDesigner::IDC_REMOVE_EMPTY_COLUMNS, "Remove Empty Columns"}};
        std::vector<std::string> enabled;
        for (int id : EnabledIds(designer.States(), kButtons))
            enabled.push_back(names.at(id));
        return enabled;
    }

    // Members are built in declaration order. The scripted boxes, project, host and fake dialogs
    // come first because designer takes the last three in its initializer.
    ScriptedMessageBoxes boxes;
    OpenNewProject open;
    AnsweringHost host;
    FakeDashBoardHost dash;
    DashBoardDesigner designer{open.project, host, dash};
    // The dashboards of the new project.
    std::vector<DashBoard*> existing;
};

// One command run: the tree label to click, whether the command goes to CellCommand or
// TableCommand, the command id, the message box answer to script (0 means none is expected), the
// expected tree text and the expected joined cell combo of the page grid.
struct CommandCase
{
    const char* name;
    const char* clicked;
    bool cellCommand;
    UINT command;
    int answer;
    const char* tree;
    const char* pageGridCells;
};

// Worked cases: inserting a row before TR1 makes the grid 3 x 2 and relabels the old row 1 as TR2;
// inserting a column before Sales moves it from TD1 to TD2; removing empty columns drops column 0
// and renumbers Sales from TD1 to TD0; InsertTable uses the {1, 2} size queued by the test, so
// Table1 gets two cells. "Nothing" sends command 0 and expects the grid unchanged.
const CommandCase kCommandCases[] = {
    {"Nothing", "Tables", false, 0, 0,
     "Tables\n  Table0\n    TD_(TR0,TD0)\n    TD_(TR0,TD1)_Sales\n    TD_(TR1,TD0)\n"
     "    TD_(TR1,TD1)\n",
     "TD_(0,0) TD_(0,1) TD_(1,0) TD_(1,1)"},
    {"InsertRowBefore", "TD_(TR1,TD0)", true, DashBoardDesigner::kInsertRowBefore, 0,
     "Tables\n  Table0\n    TD_(TR0,TD0)\n    TD_(TR0,TD1)_Sales\n    TD_(TR1,TD0)\n"
     "    TD_(TR1,TD1)\n    TD_(TR2,TD0)\n    TD_(TR2,TD1)\n",
     "TD_(0,0) TD_(0,1) TD_(1,0) TD_(1,1) TD_(2,0) TD_(2,1)"},
    {"InsertColumnBefore", "TD_(TR0,TD1)_Sales", true, DashBoardDesigner::kInsertColumnBefore, 0,
     "Tables\n  Table0\n    TD_(TR0,TD0)\n    TD_(TR0,TD1)\n    TD_(TR0,TD2)_Sales\n"
     "    TD_(TR1,TD0)\n    TD_(TR1,TD1)\n    TD_(TR1,TD2)\n",
     "TD_(0,0) TD_(0,1) TD_(0,2) TD_(1,0) TD_(1,1) TD_(1,2)"},
    {"AppendRow", "Table0", false, DashBoardDesigner::kAppendRow, 0,
     "Tables\n  Table0\n    TD_(TR0,TD0)\n    TD_(TR0,TD1)_Sales\n    TD_(TR1,TD0)\n"
     "    TD_(TR1,TD1)\n    TD_(TR2,TD0)\n    TD_(TR2,TD1)\n",
     "TD_(0,0) TD_(0,1) TD_(1,0) TD_(1,1) TD_(2,0) TD_(2,1)"},
    {"AppendColumn", "Table0", false, DashBoardDesigner::kAppendColumn, 0,
     "Tables\n  Table0\n    TD_(TR0,TD0)\n    TD_(TR0,TD1)_Sales\n    TD_(TR0,TD2)\n"
     "    TD_(TR1,TD0)\n    TD_(TR1,TD1)\n    TD_(TR1,TD2)\n",
     "TD_(0,0) TD_(0,1) TD_(0,2) TD_(1,0) TD_(1,1) TD_(1,2)"},
    {"RemoveEmptyRowsYes", "Table0", false, DashBoardDesigner::kRemoveEmptyRows, IDYES,
     "Tables\n  Table0\n    TD_(TR0,TD0)\n    TD_(TR0,TD1)_Sales\n", "TD_(0,0) TD_(0,1)"},
    {"RemoveEmptyRowsNo", "Table0", false, DashBoardDesigner::kRemoveEmptyRows, IDNO,
     "Tables\n  Table0\n    TD_(TR0,TD0)\n    TD_(TR0,TD1)_Sales\n    TD_(TR1,TD0)\n"
     "    TD_(TR1,TD1)\n",
     "TD_(0,0) TD_(0,1) TD_(1,0) TD_(1,1)"},
    {"RemoveEmptyColumnsRenumbers", "Table0", false, DashBoardDesigner::kRemoveEmptyColumns, IDYES,
     "Tables\n  Table0\n    TD_(TR0,TD0)_Sales\n    TD_(TR1,TD0)\n", "TD_(0,0) TD_(1,0)"},
    {"EraseDataYes", "TD_(TR0,TD1)_Sales", true, DashBoardDesigner::kEraseData, IDYES,
     "Tables\n  Table0\n    TD_(TR0,TD0)\n    TD_(TR0,TD1)\n    TD_(TR1,TD0)\n    TD_(TR1,TD1)\n",
     "TD_(0,0) TD_(0,1) TD_(1,0) TD_(1,1)"},
    {"EraseDataNo", "TD_(TR0,TD1)_Sales", true, DashBoardDesigner::kEraseData, IDNO,
     "Tables\n  Table0\n    TD_(TR0,TD0)\n    TD_(TR0,TD1)_Sales\n    TD_(TR1,TD0)\n"
     "    TD_(TR1,TD1)\n",
     "TD_(0,0) TD_(0,1) TD_(1,0) TD_(1,1)"},
    {"InsertTable", "TD_(TR1,TD1)", true, DashBoardDesigner::kInsertTable, 0,
     "Tables\n  Table0\n    TD_(TR0,TD0)\n    TD_(TR0,TD1)_Sales\n    TD_(TR1,TD0)\n"
     "    TD_(TR1,TD1)\n      Table1\n        TD_(TR0,TD0)\n        TD_(TR0,TD1)\n",
     "TD_(0,0) TD_(0,1) TD_(1,0) TD_(1,1)"},
};

class DashBoardCommandTest : public DashBoardDesignerTest,
                             public ::testing::WithParamInterface<CommandCase>
{
};

// Beyond the tree text, checks that every scripted answer was used and no unscripted box appeared,
// that the grid combo lists all grids, and that each cell's owner and stored row and column still
// find the cell after rows or columns were inserted or removed.
TEST_P(DashBoardCommandTest, TreeAndCombosFollowTheGrid)
{
    const CommandCase& c = GetParam();
    // Scripting an answer for a command that shows no box would leave PendingAnswers at 1 and fail
    // the case, so 0 scripts nothing.
    if (c.answer != 0)
        boxes.Answer(c.answer);
    // Queued for every case but used only by InsertTable; the rest leave it unused, which is not
    // checked.
    dash.gridSizes.push_back({1, 2});
    Click(c.clicked);
    if (c.cellCommand)
        designer.CellCommand(c.command);
    else
        designer.TableCommand(c.command);
    EXPECT_EQ(Tree(), c.tree);
    EXPECT_EQ(boxes.PendingAnswers(), 0u);
    EXPECT_EQ(boxes.UnscriptedCount(), 0u);

    std::vector<::Grid*> grids;
    designer.GetDashBoard()->CollectGrids(grids);
    EXPECT_EQ(designer.States().GetItems(DashBoardDesigner::IDC_GRIDS), GridComboItems(grids));
    // The page grid comes first, labelled "Table-" followed by its id.
    EXPECT_EQ(designer.States().GetItems(DashBoardDesigner::IDC_GRIDS).front(),
              CString("Table-") + std::to_string(PageGrid().GetId()).c_str());
    // Choosing grid 0 fills the cell combo with the page grid's cells, row by row, as
    // "TD_(row,column)".
    designer.ChooseGrid(0);
    EXPECT_EQ(Joined(designer.States().GetItems(DashBoardDesigner::IDC_CELLS)), c.pageGridCells);
    for (const auto& row : PageGrid().GetRows())
    {
        for (const GridCell* cell : row)
        {
            EXPECT_EQ(cell->GetOwner(), &PageGrid());
            EXPECT_EQ(PageGrid().GetCellAt(cell->GetRow(), cell->GetColumn()), cell);
        }
    }
}

// The case name becomes the test's suffix, so every name in kCommandCases must be unique and
// usable as an identifier.
INSTANTIATE_TEST_SUITE_P(Commands, DashBoardCommandTest, ::testing::ValuesIn(kCommandCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Two Yes answers: the first for erasing the Sales panel, which leaves both rows empty, the second
// for removing empty rows. The grid stays with zero rows, so Table0 is shown with no children.
TEST_F(DashBoardDesignerTest, RemovingEveryEmptyRowLeavesTheTableWithoutChildren)
{
    boxes.Answer(IDYES);
    boxes.Answer(IDYES);
    Click("TD_(TR0,TD1)_Sales");
    designer.CellCommand(DashBoardDesigner::kEraseData);
    Click("Table0");
    designer.TableCommand(DashBoardDesigner::kRemoveEmptyRows);
    EXPECT_EQ(Tree(), "Tables\n  Table0\n");
    EXPECT_EQ(PageGrid().GetRowCount(), 0);
}

// Cell (1,0) gets a panel with an empty caption, labelled "TD_(TR1,TD0)_", and cell (1,1) gets a 1
// x 1 sub-grid shown as Table1. The cases show that a cell with data loses Add Table, only a cell
// holding a sub-grid enables Set Parent, a table row enables only the table buttons, and the root
// enables none.
TEST_F(DashBoardDesignerTest, ButtonStatesFollowTheSelection)
{
    PutPanel(*PageGrid().GetCellAt(1, 0), "");
    PageGrid().GetCellAt(1, 1)->SetSubGrid(new ::Grid(1, 1));
    designer.LoadDashBoard(designer.GetDashBoard());
    struct Case
    {
        const char* clicked;
        std::vector<std::string> enabled;
        const char* column;
        bool table;
    };
    const std::vector<std::string> cellButtons = {"Add Data", "Remove Data", "Add Table",
                                                  "Insert Row", "Insert Column"};
    const Case cases[] = {
        {"TD_(TR0,TD0)", cellButtons, "", false},
        {"TD_(TR0,TD1)_Sales",
         {"Add Data", "Remove Data", "Insert Row", "Insert Column"},
         "Sales",
         false},
        {"TD_(TR1,TD0)_", {"Add Data", "Remove Data", "Insert Row", "Insert Column"}, "", false},
        {"TD_(TR1,TD1)",
         {"Add Data", "Remove Data", "Set Parent", "Add Table", "Insert Row", "Insert Column"},
         "",
         false},
        {"Table1",
         {"Add Row", "Add Column", "Remove Empty Rows", "Remove Empty Columns"},
         "",
         true},
        {"Tables", {}, "", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.clicked);
        const DashBoardDesigner::Popup popup = Click(c.clicked);
        EXPECT_EQ(Enabled(), c.enabled);
        EXPECT_EQ(designer.States().GetText(DashBoardDesigner::IDC_SELECTED_COLUMN), c.column);
        // Only a table row fills the selected-table text, with that sub-grid's label; every other
        // row leaves it empty.
        const CString table =
            c.table ? GridLabel(*PageGrid().GetCellAt(1, 1)->GetSubGrid()) : CString();
        EXPECT_EQ(designer.States().GetText(DashBoardDesigner::IDC_SELECTED_TABLE), table);
        // A table row asks for the table popup, the root for none, and any cell row for the cell
        // popup.
        EXPECT_EQ(popup, c.table                              ? DashBoardDesigner::Popup::Table
                         : std::string(c.clicked) == "Tables" ? DashBoardDesigner::Popup::None
                                                              : DashBoardDesigner::Popup::Cell);
    }
}

// Three refused commands: Add Menu on a cell holding a sub-grid, Insert Table on a cell holding
// data, and Erase Data on an empty cell. Only the first two show a message, and since the queued
// size is still there, no grid-size dialog was opened.
TEST_F(DashBoardDesignerTest, CellCommandsAreRefusedWithTheirMessages)
{
    PageGrid().GetCellAt(1, 1)->SetSubGrid(new ::Grid(1, 1));
    designer.LoadDashBoard(designer.GetDashBoard());
    dash.gridSizes.push_back({1, 1});

    Click("TD_(TR1,TD1)");
    designer.CellCommand(DashBoardDesigner::kAddMenu);
    Click("TD_(TR0,TD1)_Sales");
    designer.CellCommand(DashBoardDesigner::kInsertTable);
    Click("TD_(TR0,TD0)");
    designer.CellCommand(DashBoardDesigner::kEraseData);

    EXPECT_EQ(Texts(boxes),
              (std::vector<std::string>{"Can not add menu as child grid is assigned",
                                        "Can not add Grid as Grid cell data is present"}));
    EXPECT_TRUE(dash.calls.empty());
    EXPECT_EQ(dash.gridSizes.size(), 1u);
}

// Sizes are used in order: {1, 1} for the first insert into the empty cell, which asks nothing.
// Answering No uses no size, so {2, 1} goes to the insert answered Yes, giving 2 rows.
TEST_F(DashBoardDesignerTest, InsertTableOverAGridAsksAndReplacesIt)
{
    dash.gridSizes = {{1, 1}, {2, 1}, {1, 3}};
    Click("TD_(TR0,TD0)");
    designer.CellCommand(DashBoardDesigner::kInsertTable);
    const ::Grid* first = PageGrid().GetCellAt(0, 0)->GetSubGrid();
    ASSERT_NE(first, nullptr);

    boxes.Answer(IDNO);
    designer.CellCommand(DashBoardDesigner::kInsertTable);
    EXPECT_EQ(PageGrid().GetCellAt(0, 0)->GetSubGrid(), first);

    boxes.Answer(IDYES);
    designer.CellCommand(DashBoardDesigner::kInsertTable);
    ASSERT_NE(PageGrid().GetCellAt(0, 0)->GetSubGrid(), nullptr);
    EXPECT_EQ(PageGrid().GetCellAt(0, 0)->GetSubGrid()->GetRowCount(), 2);

    // A cancelled size leaves the grid in place.
    boxes.Answer(IDYES);
    // With no size queued the size dialog cancels. The replace question was already answered Yes,
    // yet the 2-row grid stays, so a cancelled size removes nothing. That makes three replace
    // questions in all.
    dash.gridSizes.clear();
    designer.CellCommand(DashBoardDesigner::kInsertTable);
    EXPECT_EQ(PageGrid().GetCellAt(0, 0)->GetSubGrid()->GetRowCount(), 2);
    EXPECT_EQ(Texts(boxes), std::vector<std::string>(3, "Do you want to replace existing grid?"));
}

TEST_F(DashBoardDesignerTest, AddMenuOpensTheCellDialogAndRelabels)
{
    // Plays the cell dialog: it puts an "Orders" panel into the cell, and the tree must then
    // relabel the row with that caption.
    dash.editCell = [](DashBoard&, GridCell& cell) { PutPanel(cell, "Orders"); };
    Click("TD_(TR1,TD0)");
    designer.CellCommand(DashBoardDesigner::kAddMenu);
    EXPECT_EQ(dash.calls, std::vector<CString>{"cell content"});
    EXPECT_NE(Tree().find("TD_(TR1,TD0)_Orders"), std::string::npos);
}

// The fixture page has a parent grid, so Add starts disabled and Remove enabled. The cell is
// clicked first so that the selection can be seen cleared after removal.
TEST_F(DashBoardDesignerTest, ParentGridAddAndRemove)
{
    EXPECT_FALSE(designer.States().IsEnabled(DashBoardDesigner::IDC_ADD));
    EXPECT_TRUE(designer.States().IsEnabled(DashBoardDesigner::IDC_REMOVE));
    Click("TD_(TR0,TD0)");
    boxes.Answer(IDNO);
    designer.RemoveParentGrid();
    EXPECT_NE(designer.GetDashBoard()->GetGrid(), nullptr);
    boxes.Answer(IDYES);
    designer.RemoveParentGrid();
    EXPECT_EQ(designer.GetDashBoard()->GetGrid(), nullptr);
    EXPECT_EQ(Tree(), "Tables\n");
    EXPECT_EQ(designer.GetSelectedCell(), nullptr);
    EXPECT_TRUE(designer.States().IsEnabled(DashBoardDesigner::IDC_ADD));
    EXPECT_FALSE(designer.States().IsEnabled(DashBoardDesigner::IDC_REMOVE));
    EXPECT_TRUE(designer.States().GetItems(DashBoardDesigner::IDC_GRIDS).empty());
    EXPECT_EQ(Texts(boxes), std::vector<std::string>(2, "Do you want to remove parent grid?"));

    // No size is queued, so the size dialog cancels and no grid is made.
    designer.AddParentGrid(); // cancelled
    EXPECT_EQ(designer.GetDashBoard()->GetGrid(), nullptr);
    dash.gridSizes.push_back({1, 1});
    designer.AddParentGrid();
    EXPECT_EQ(Tree(), "Tables\n  Table0\n    TD_(TR0,TD0)\n");
}

// The page grid holds Table1 in cell (0,0), Table1 holds Table2 in its cell (0,0); cell (1,1)
// holds the panel "Sales" and cell (1,0) is empty.
class MoveGridTest : public DashBoardDesignerTest
{
protected:
    // Moves Sales from (0,1) to (1,1) and nests a 1 x 2 grid in (0,0) with a 1 x 1 grid in its
    // first cell, then reloads so the tree shows them; the tree's row 2 is then the page cell
    // (0,0) holding nested.
    MoveGridTest()
    {
        PageGrid().GetCellAt(0, 1)->Clear();
        PutPanel(*PageGrid().GetCellAt(1, 1), "Sales");
        nested = new ::Grid(1, 2);
        PageGrid().GetCellAt(0, 0)->SetSubGrid(nested);
        innermost = new ::Grid(1, 1);
        nested->GetCellAt(0, 0)->SetSubGrid(innermost);
        designer.LoadDashBoard(designer.GetDashBoard());
    }
    // Clicks row 2 and passes on the row the designer reports as selected, which MoveSelectedGrid
    // takes as the source.
    int SourceRow()
    {
        designer.ClickTree(2);
        return designer.GetSelectedRow();
    }
    // Picks the grid by its index in CollectGrids order, the order the grid combo uses, then
    // selects the cell whose combo label matches.
    void ChooseTarget(const ::Grid* grid, const char* cell)
    {
        std::vector<::Grid*> grids;
        designer.GetDashBoard()->CollectGrids(grids);
        const auto found = std::find(grids.begin(), grids.end(), grid);
        designer.ChooseGrid(static_cast<int>(found - grids.begin()));
        const auto& cells = designer.States().GetItems(DashBoardDesigner::IDC_CELLS);
        designer.States().Select(
            DashBoardDesigner::IDC_CELLS,
            static_cast<int>(std::find(cells.begin(), cells.end(), CString(cell)) - cells.begin()));
    }

    ::Grid* nested;
    ::Grid* innermost;
};

// Nested's own cell, a cell of the grid nested in it, and the page cell that already holds it: all
// three leave the tree as it was, without any box or warning.
TEST_F(MoveGridTest, MovesIntoItsOwnSubtreeOrCellDoNothing)
{
    const std::pair<const char*, const char*> targets[] = {
        {"nested", "TD_(0,1)"}, {"innermost", "TD_(0,0)"}, {"page", "TD_(0,0)"}};
    const std::string before = Tree();
    for (const auto& [grid, cell] : targets)
    {
        SCOPED_TRACE(grid);
        ChooseTarget(std::string(grid) == "nested"      ? nested
                     : std::string(grid) == "innermost" ? innermost
                                                        : &PageGrid(),
                     cell);
        designer.MoveSelectedGrid(SourceRow());
        EXPECT_EQ(Tree(), before);
        EXPECT_EQ(PageGrid().GetCellAt(0, 0)->GetSubGrid(), nested);
    }
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(host.calls.empty());
}

// An empty target takes the grid without a warning, so its scripted answer goes unused. A target
// holding Sales warns: No keeps everything, Yes moves the grid and clears the cell's data.
TEST_F(MoveGridTest, MoveIntoEmptyAndFilledCells)
{
    struct Case
    {
        const char* target;
        bool answer;
        bool moved;
        const char* warning;
    };
    const Case cases[] = {
        {"TD_(1,0)", true, true, nullptr},
        {"TD_(1,1)", false, false,
         "This cell already contains some data. Do you want to replace it?"},
        {"TD_(1,1)", true, true,
         "This cell already contains some data. Do you want to replace it?"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target);
        host.calls.clear();
        host.warnings = {c.answer};
        // Back to cell (0,0) first.
        if (PageGrid().GetCellAt(0, 0)->GetSubGrid() == nullptr)
        {
            for (const auto& row : PageGrid().GetRows())
            {
                for (GridCell* cell : row)
                {
                    if (cell->GetSubGrid() == nested)
                        cell->SetSubGrid(nullptr);
                }
            }
            PageGrid().GetCellAt(0, 0)->SetSubGrid(nested);
            designer.LoadDashBoard(designer.GetDashBoard());
        }
        ChooseTarget(&PageGrid(), c.target);
        designer.MoveSelectedGrid(SourceRow());
        // Reads the digits at positions 4 and 6 of a label like "TD_(1,0)", giving row 1 and
        // column 0; this works only for single-digit indices.
        const GridCell& target = *PageGrid().GetCellAt(c.target[4] - '0', c.target[6] - '0');
        EXPECT_EQ(target.GetSubGrid() == nested, c.moved);
        EXPECT_EQ(PageGrid().GetCellAt(0, 0)->GetSubGrid() == nullptr, c.moved);
        if (c.moved)
        {
            EXPECT_EQ(target.GetCellData(), nullptr);
        }
        EXPECT_EQ(host.calls, c.warning != nullptr
                                  ? std::vector<CString>{CString("warning ") + c.warning}
                                  : std::vector<CString>{});
    }
}

// The first move has no target cell chosen; the second has a target but is given row 7, which in
// this tree is a cell holding no grid. Each shows the same message, and nested stays put.
TEST_F(MoveGridTest, MoveWithoutGridOrTargetSaysSo)
{
    designer.MoveSelectedGrid(SourceRow());
    ChooseTarget(&PageGrid(), "TD_(1,0)");
    designer.MoveSelectedGrid(7);
    EXPECT_EQ(Texts(boxes),
              std::vector<std::string>(
                  2, "Please select appropriate shifting grid and grid cell location."));
    EXPECT_EQ(PageGrid().GetCellAt(0, 0)->GetSubGrid(), nested);
}

// Drives the move dialog directly. Its grid combo offers only the page grid, because nested and
// innermost belong to the grid being moved. Choosing its own cell closes with nothing moved. Cell
// 3, (1,1) with Sales, keeps the dialog open on No and moves on Yes, clearing the data.
TEST_F(MoveGridTest, MoveDialogOffersNoGridOfTheMovedSubtree)
{
    GridMover mover(*designer.GetDashBoard(), *PageGrid().GetCellAt(0, 0));
    EXPECT_EQ(mover.GetTitle(), "Move table: " + GridLabel(*nested));
    mover.Open();
    EXPECT_EQ(mover.States().GetItems(GridMover::IDC_GRIDS),
              GridComboItems(std::vector<::Grid*>{&PageGrid()}));
    mover.ChooseGrid(0);
    EXPECT_EQ(Joined(mover.States().GetItems(GridMover::IDC_CELLS)),
              "TD_(0,0) TD_(0,1) TD_(1,0) TD_(1,1)");

    // Its own cell: closes, nothing moves.
    mover.ChooseCell(0);
    EXPECT_TRUE(mover.Ok());
    EXPECT_EQ(PageGrid().GetCellAt(0, 0)->GetSubGrid(), nested);
    // A cell with content: No keeps the dialog open, Yes moves.
    mover.ChooseCell(3);
    boxes.Answer(IDNO);
    EXPECT_FALSE(mover.Ok());
    EXPECT_EQ(PageGrid().GetCellAt(0, 0)->GetSubGrid(), nested);
    boxes.Answer(IDYES);
    EXPECT_TRUE(mover.Ok());
    EXPECT_EQ(PageGrid().GetCellAt(1, 1)->GetSubGrid(), nested);
    EXPECT_EQ(PageGrid().GetCellAt(1, 1)->GetCellData(), nullptr);
    EXPECT_EQ(PageGrid().GetCellAt(0, 0)->GetSubGrid(), nullptr);

    // Cell (0,1) holds no grid: the dialog's title is empty and Ok still closes it.
    GridMover empty(*designer.GetDashBoard(), *PageGrid().GetCellAt(0, 1));
    EXPECT_EQ(empty.GetTitle(), "");
    empty.Open();
    empty.ChooseGrid(0);
    empty.ChooseCell(0);
    EXPECT_TRUE(empty.Ok());
}

TEST_F(MoveGridTest, SetParentOpensTheMoveDialogAndRebuilds)
{
    // Plays the move dialog: it moves the grid of the chosen cell to page cell 2, which is (1,0).
    dash.moveGrid = [](DashBoard& page, GridCell& cell)
    {
        GridMover mover(page, cell);
        mover.Open();
        mover.ChooseGrid(0);
        mover.ChooseCell(2);
        mover.Ok();
    };
    // Row 2 selects page cell (0,0), whose grid nested is the one moved.
    designer.ClickTree(2);
    designer.SetParent();
    EXPECT_EQ(PageGrid().GetCellAt(1, 0)->GetSubGrid(), nested);
    EXPECT_NE(Tree().find("    TD_(TR1,TD0)\n      Table1\n"), std::string::npos);
}

struct NameCase
{
    const char* name;
    bool accepted;
};

class DashBoardNameTest : public DashBoardDesignerTest,
                          public ::testing::WithParamInterface<NameCase>
{
};

// An accepted name stores the page with that name and header, writes its files and reports "add
// <project> <name>", then leaves the designer on a new empty page. A refused name stores nothing,
// keeps the page and shows one box.
TEST_P(DashBoardNameTest, OkStoresANewPageWhoseNamePasses)
{
    DashBoard* page = designer.GetDashBoard();
    designer.States().SetText(DashBoardDesigner::IDC_NAME, GetParam().name);
    designer.States().SetText(DashBoardDesigner::IDC_HEADER, "Header");
    designer.Ok();
    const auto& stored = open.Current().GetDashBoards();
    if (GetParam().accepted)
    {
        ASSERT_EQ(stored.size(), existing.size() + 1);
        EXPECT_NE(std::find(stored.begin(), stored.end(), page), stored.end());
        EXPECT_EQ(page->GetFormName(), GetParam().name);
        EXPECT_EQ(page->GetHeader(), "Header");
        EXPECT_FALSE(page->GetAspFiles().empty());
        EXPECT_EQ(dash.calls,
                  std::vector<CString>{"add " + open.Current().GetName() + " " + GetParam().name});
        EXPECT_NE(designer.GetDashBoard(), page);
        EXPECT_TRUE(designer.IsNew());
        EXPECT_EQ(designer.States().GetText(DashBoardDesigner::IDC_NAME), "");
        EXPECT_TRUE(boxes.Shown().empty());
    }
    else
    {
        EXPECT_EQ(stored, existing);
        EXPECT_EQ(designer.GetDashBoard(), page);
        EXPECT_EQ(Texts(boxes),
                  std::vector<std::string>{"Special charater in dashboard name.Please check."});
    }
}

// Letters, digits, '-', '_', ':' and spaces pass in these cases; '.', '[' and '/' are refused.
INSTANTIATE_TEST_SUITE_P(Names, DashBoardNameTest,
                         ::testing::Values(NameCase{"Sales-Board_1", true},
                                           NameCase{"Sales: Board", true},
                                           NameCase{"Sales.Board", false},
                                           NameCase{"Sales[1]", false},
                                           NameCase{"Sales/1", false}));

// A name without a header and a header without a name each show the same box and store nothing.
TEST_F(DashBoardDesignerTest, OkRefusesAMissingNameOrHeaderAndRestoresAStoredName)
{
    designer.States().SetText(DashBoardDesigner::IDC_NAME, "Board");
    designer.Ok();
    designer.States().SetText(DashBoardDesigner::IDC_HEADER, "Header");
    designer.States().SetText(DashBoardDesigner::IDC_NAME, "");
    designer.Ok();
    EXPECT_EQ(Texts(boxes), std::vector<std::string>(2, "Please enter dashboard name and header."));

    auto* stored = new DashBoard;
    stored->SetName("Stored");
    stored->SetHeader("Old");
    open.Current().AddDashBoard(stored, true);
    // A stored page locks its name: the edited name is put back on Ok, while the header change is
    // saved and the designer moves on to a new page.
    designer.LoadDashBoard(stored);
    EXPECT_FALSE(designer.States().IsEnabled(DashBoardDesigner::IDC_NAME));
    designer.States().SetText(DashBoardDesigner::IDC_NAME, "Stored.1");
    designer.Ok();
    EXPECT_EQ(designer.States().GetText(DashBoardDesigner::IDC_NAME), "Stored");
    EXPECT_EQ(stored->GetFormName(), "Stored");

    designer.States().SetText(DashBoardDesigner::IDC_HEADER, "New");
    designer.Ok();
    EXPECT_EQ(stored->GetHeader(), "New");
    EXPECT_TRUE(designer.IsNew());
    EXPECT_EQ(open.Current().GetDashBoards().size(), existing.size() + 1);
}

// Forgetting the loaded stored page leaves the designer on a new empty one; the stored page stays
// in the project's list, as the final count shows.
TEST_F(DashBoardDesignerTest, ClearAndForgetDeleteOnlyANewPage)
{
    auto* stored = new DashBoard;
    open.Current().AddDashBoard(stored, false);
    designer.ForgetDashBoard(stored);
    EXPECT_TRUE(designer.IsNew());
    EXPECT_NE(designer.GetDashBoard(), stored);
    EXPECT_EQ(Tree(), "Tables\n");
    // After Clear and ClearPage the designer holds no page and no tree rows, and only Add is
    // enabled.
    designer.Clear();
    designer.ClearPage();
    EXPECT_EQ(designer.GetDashBoard(), nullptr);
    EXPECT_TRUE(designer.GetTreeRows().empty());
    EXPECT_TRUE(designer.States().IsEnabled(DashBoardDesigner::IDC_ADD));
    existing.push_back(stored);
    EXPECT_EQ(open.Current().GetDashBoards().size(), existing.size());
}

// Refresh checks the name before the project path; each check stops it before any file is written
// or any navigate call is made.
TEST_F(DashBoardDesignerTest, RefreshWritesThePreviewOnlyWithAPathAndAName)
{
    TempFolder folder("WeavoPreview");
    designer.States().SetText(DashBoardDesigner::IDC_NAME, "");
    designer.Refresh();
    designer.States().SetText(DashBoardDesigner::IDC_NAME, "Board");
    designer.Refresh();
    EXPECT_EQ(Texts(boxes), (std::vector<std::string>{
                                "Please enter the dashboard name.",
                                "Project Path not set for this project.\nPlease fill project "
                                "properties before writing SQL."}));
    EXPECT_TRUE(dash.calls.empty());
    EXPECT_TRUE(designer.GetDashBoard()->GetAspFiles().empty());

    // The preview lies in the project's own folder.
    open.project.SetProjectPath(folder.ModelPath());
    open.project.SetProjectName("Shop");
    std::filesystem::create_directory(folder.Path() / "Shop");
    // The sub-grid makes the preview nest a table inside the cell's td.
    PageGrid().GetCellAt(1, 1)->SetSubGrid(new ::Grid(1, 1));
    designer.Refresh();
    const CString path = folder.ModelPath("Shop") + "\\Board_preview.html";
    EXPECT_EQ(dash.calls, std::vector<CString>{"navigate " + path});
    EXPECT_EQ(designer.GetDashBoard()->GetFormName(), "Board");
    EXPECT_EQ(designer.GetDashBoard()->GetAspFiles().size(), 1u);
    const std::string preview = ReadHostFile(folder.Path() / "Shop" / "Board_preview.html");
    const std::string nestedId = GridLabel(*PageGrid().GetCellAt(1, 1)->GetSubGrid()).GetString();
    const std::string pageId = GridLabel(PageGrid()).GetString();
    EXPECT_EQ(preview,
              "<html>\r\n<head>\r\n\t<title>Board</title>\r\n</head>\r\n<body>\r\n\t<h2></h2>\r\n"
              "\t<table border=\"1\" id=\"" +
                  pageId +
                  "\">\r\n"
                  "\t\t<tr>\r\n\t\t\t<td>TD_(TR0,TD0)\r\n\t\t\t</td>\r\n"
                  "\t\t\t<td>TD_(TR0,TD1)_Sales\r\n\t\t\t</td>\r\n\t\t</tr>\r\n"
                  "\t\t<tr>\r\n\t\t\t<td>TD_(TR1,TD0)\r\n\t\t\t</td>\r\n"
                  "\t\t\t<td>TD_(TR1,TD1)\r\n"
                  "\t\t\t\t<table border=\"1\" id=\"" +
                  nestedId +
                  "\">\r\n"
                  "\t\t\t\t\t<tr>\r\n\t\t\t\t\t\t<td>TD_(TR0,TD0)\r\n\t\t\t\t\t\t</td>\r\n"
                  "\t\t\t\t\t</tr>\r\n\t\t\t\t</table>\r\n"
                  "\t\t\t</td>\r\n\t\t</tr>\r\n\t</table>\r\n</body>\r\n</html>\r\n");

    // A preview that has another name, and another text, is replaced by a file of its own, and
    // a box says so.
    const std::filesystem::path other = folder.Path() / "Board_preview.other";
    // The hard link shares the preview's contents, so appending through the other name changes
    // both until Refresh writes a new file in place of the preview; the other name then keeps the
    // old text plus "changed".
    std::filesystem::create_hard_link(folder.Path() / "Shop" / "Board_preview.html", other);
    std::ofstream(other, std::ios::app) << "changed";
    boxes.Answer(IDOK);
    designer.Refresh();
    EXPECT_EQ(Texts(boxes).back(), "These links were replaced by the files written:\n" +
                                       (folder.Path() / "Shop" / "Board_preview.html").string() +
                                       " (it was a hard link)");
    EXPECT_EQ(ReadHostFile(folder.Path() / "Shop" / "Board_preview.html"), preview);
    EXPECT_EQ(ReadHostFile(other), preview + "changed");
    // The replaced file still triggers a navigate call.
    EXPECT_EQ(dash.calls.size(), 2u);

    // A name that would lead out of the folder is refused before any file is made.
    boxes.Answer(IDOK);
    designer.States().SetText(DashBoardDesigner::IDC_NAME, "..\\Board");
    designer.Refresh();
    EXPECT_EQ(Texts(boxes).back(), "Special charater in dashboard name.Please check.");
    // A refused name adds no navigate call.
    EXPECT_EQ(dash.calls.size(), 2u);

    // The preview goes with the page the designer lets go of, once.
    designer.Clear();
    designer.Clear();
    EXPECT_EQ(dash.calls,
              (std::vector<CString>{"navigate " + path, "navigate " + path, "navigate "}));
}

// A dashboard's tables are numbered from its own count, whatever grids were made before.
TEST_F(DashBoardDesignerTest, TheGridsOfADashboardAreNumberedFromOne)
{
    // A grid made outside any dashboard, checked to leave the page's numbering unaffected: the new
    // page's first table is still Table1 and each inserted table takes the next number.
    const ::Grid before(1, 1);
    designer.Clear();
    dash.gridSizes.push_back({1, 2});
    designer.AddParentGrid();
    EXPECT_EQ(GridLabel(PageGrid()), "Table1");
    Click("TD_(TR0,TD1)");
    dash.gridSizes.push_back({1, 1});
    designer.CellCommand(DashBoardDesigner::kInsertTable);
    EXPECT_EQ(GridLabel(*PageGrid().GetCellAt(0, 1)->GetSubGrid()), "Table2");
    Click("TD_(TR0,TD0)");
    dash.gridSizes.push_back({1, 1});
    designer.CellCommand(DashBoardDesigner::kInsertTable);
    EXPECT_EQ(GridLabel(*PageGrid().GetCellAt(0, 0)->GetSubGrid()), "Table3");

    // A stored dashboard is numbered in tree order when it is opened.
    auto* stored = new DashBoard;
    stored->SetGrid(new ::Grid(1, 2));
    stored->GetGrid()->GetCellAt(0, 1)->SetSubGrid(new ::Grid(1, 1));
    open.Current().AddDashBoard(stored, false);
    designer.LoadDashBoard(stored);
    EXPECT_EQ(GridComboItems({stored->GetGrid(), stored->GetGrid()->GetCellAt(0, 1)->GetSubGrid()}),
              (std::vector<CString>{"Table-1", "Table-2"}));
}
} // namespace

namespace
{
// A data class "Sales" with the function "Totals" whose output field is Amount.
class DashBoardFunctionTest : public DashBoardDesignerTest
{
protected:
    // Appends a master table with the field Amount and a class Sales whose function Totals belongs
    // to it and outputs Amount without aggregation, so the page can bind to Sales.Totals.
    DashBoardFunctionTest()
    {
        Table* table = NewTable("SalesTable", Table::masterKind, {"Amount"});
        open.Current().AppendMasterTable(table);
        dataClass = new Class;
        dataClass->SetName("Sales");
        open.Current().Append(dataClass);
        function = new Function;
        function->SetName("Totals");
        function->SetClass(dataClass);
        dataClass->AddFunction(function);
        function->AddOutputField(new ProcedureFieldInfo(table->FindFieldByName("Amount"),
                                                        ProcedureFieldInfo::noAggregate));
    }
    // The dialog chooses the function when told to, and answers OK or Cancel.
    void Answer(bool ok, bool choose)
    {
        // Plays the function dialog: it binds the invocation to Sales.Totals only when choose is
        // true and returns ok as the dialog's answer.
        dash.assignFunction = [this, ok, choose](FormInterface&, ClassInvokation& invokation)
        {
            if (choose)
                invokation.SetFunction(dataClass, function);
            return ok;
        };
    }

    Class* dataClass = nullptr;
    Function* function = nullptr;
};

// Cancel leaves the page unbound with an empty label; OK with a choice binds it and shows
// "Sales.Totals".
TEST_F(DashBoardFunctionTest, AssignAndRemoveTheDataFunction)
{
    DashBoard& page = *designer.GetDashBoard();
    struct Step
    {
        bool ok;
        bool choose;
        bool bound;
        const char* label;
    };
    const Step steps[] = {
        {false, true, false, ""},
        {true, true, true, "Sales.Totals"},
        // OK without a function: the empty invocation goes, the page keeps its function.
        {true, false, true, "Sales.Totals"},
        {true, true, true, "Sales.Totals"},
    };
    for (const Step& step : steps)
    {
        Answer(step.ok, step.choose);
        designer.AssignFunction();
        EXPECT_EQ(page.GetClassInvokation() != nullptr, step.bound);
        EXPECT_EQ(designer.States().GetText(DashBoardDesigner::IDC_FUNCTION_LABEL), step.label);
    }

    // A cell showing the function's field keeps it.
    DashBoardCellInfo* panel = PutPanel(*PageGrid().GetCellAt(1, 1), "");
    panel->AddDisplayField(function->GetOutputFields()[0]);
    designer.RemoveFunction();
    EXPECT_NE(page.GetClassInvokation(), nullptr);
    panel->RemoveDisplayFieldAt(0);
    // The first removal is answered No and keeps the invocation, the second Yes and removes it, so
    // two warnings are recorded but only the refusal shows a box.
    host.warnings = {false, true};
    designer.RemoveFunction();
    EXPECT_NE(page.GetClassInvokation(), nullptr);
    designer.RemoveFunction();
    EXPECT_EQ(page.GetClassInvokation(), nullptr);
    EXPECT_EQ(designer.States().GetText(DashBoardDesigner::IDC_FUNCTION_LABEL), "");
    EXPECT_EQ(Texts(boxes), std::vector<std::string>{
                                "Can not delete Function as Function field is assigned to one of "
                                "the cells"});
    EXPECT_EQ(host.calls, std::vector<CString>(
                              2, "warning Do you want to remove assigned function \"Totals\"?"));

    // Variable editing goes to the host, which records "variables".
    designer.EditVariables();
    EXPECT_EQ(host.calls.back(), "variables");
}
} // namespace
