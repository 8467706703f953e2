/*
 * Tests the editor that picks a class of the open project, reads the methods its hand-written
 * partial C# file declares, and registers one of them as a function of that class. The fixture
 * builds a project with two master tables, writes the orders partial file where the editor reads
 * it, and gives customers no file. Each test drives the editor as a dialog would, through
 * LoadFunction, ChooseClass, ChooseMethod and Ok. It then checks combo items, grid rows, recorded
 * host calls and message boxes. Method choices are combo positions in declaration order, so 1 and
 * 2 are the two ByCity overloads.
 */
#include "editors/logic/UserFunctionEditor.h"
#include "entities/Class.h"
#include "entities/Function.h"
#include "entities/Parameter.h"
#include "entities/ProcedureFieldInfo.h"
#include "model/ForgeonProject.h"
#include "platform/core/HostPath.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "tests/editors/logic/EditorTestSupport.h"
#include "tests/model/ModelBuilders.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace
{
using Editor = UserFunctionEditor;
using NameList = std::vector<std::string>;

// The developer's half of the orders class: a hook and two methods of one name.
const char* const ordersPartial = "namespace Shop\r\n"
                                  "{\r\n"
                                  "\tpublic partial class _orders\r\n"
                                  "\t{\r\n"
                                  "\t\tpublic bool HandlePreAdd()\r\n"
                                  "\t\t{\r\n"
                                  "\t\t\treturn true;\r\n"
                                  "\t\t}\r\n"
                                  "\t\tpublic DataTable ByCity(string city, int limit)\r\n"
                                  "\t\t{\r\n"
                                  "\t\t\treturn Select(city, limit);\r\n"
                                  "\t\t}\r\n"
                                  "\t\tpublic DataTable ByCity(string city)\r\n"
                                  "\t\t{\r\n"
                                  "\t\t\treturn null;\r\n"
                                  "\t\t}\r\n"
                                  "\t}\r\n"
                                  "}\r\n";

// Project "Shop" whose "orders" class has a written "_partial.cs" and whose "customers" class
// has none.
class UserFunctionEditorTest : public ::testing::Test
{
protected:
    UserFunctionEditorTest()
    {
        // Tables and their default class functions must exist before ClassFilePath is asked for
        // class 0, since the path comes from the project, the current module and the class.
        open.project.SetProjectName("Shop");
        open.project.SetProjectPath(folder.ModelPath());
        for (const char* name : {"orders", "customers"})
        {
            Table* table = NewTable(name, Table::masterKind, {"City"});
            open.Current().AppendMasterTable(table);
            open.Current().AddDefaultClassFunctions(open.Current().GetClassForTable(table, true));
        }
        // The folder is taken from the editor's own path for class 0, so the partial file lands
        // exactly where the editor looks; binary mode keeps the CRLF line ends of ordersPartial
        // unchanged.
        const std::filesystem::path classes =
            std::filesystem::path(
                ToHostPath(Editor::ClassFilePath(open.project, open.Current(), *Class(0))))
                .parent_path();
        std::filesystem::create_directories(classes);
        std::ofstream(classes / "orders_partial.cs", std::ios::binary) << ordersPartial;
        // Stands in for the output-field dialog: it adds the last field of the function's table,
        // which the tests expect to be "City", the only field given to NewTable.
        host.editOutputFields = [](Function& function)
        {
            function.AddOutputField(new ProcedureFieldInfo(function.GetTable()->GetFields().back(),
                                                           ProcedureFieldInfo::noAggregate));
        };
        // Starting a fresh function here is why IsNew holds when a test begins.
        editor.LoadFunction(nullptr);
    }

    ::Class* Class(int index) { return open.Current().GetClasses()[index]; }
    // Copies the combo items into a NameList so they compare directly with a braced list.
    NameList Items(int id)
    {
        const auto& items = editor.States().GetItems(id);
        return {items.begin(), items.end()};
    }
    // Column 1 holds the name in every grid the tests read; at() throws rather than reading past a
    // short row.
    static NameList SecondCells(const std::vector<ListRow>& rows)
    {
        NameList cells;
        for (const ListRow& row : rows)
            cells.push_back(std::string(row.cells.at(1)));
        return cells;
    }
    static NameList ParameterNames(const Function& function)
    {
        NameList names;
        for (const Parameter* parameter : function.GetParameters())
            names.push_back(std::string(parameter->GetFieldName()));
        return names;
    }
    // Registers the method at the combo position of the orders class through OK.
    Function* Register(int method)
    {
        // Loading nullptr each time starts a new function, so a second Register never edits the
        // one registered before.
        editor.LoadFunction(nullptr);
        editor.ChooseClass(0);
        editor.ChooseMethod(method);
        // Taken before Ok because a refused Ok leaves the editor with no function, as
        // OkRegistersTheFunctionOnce shows.
        Function* function = editor.GetFunction();
        editor.Ok();
        return function;
    }

    TempFolder folder;
    OpenNewProject open;
    RecordingHost host;
    Editor editor{open.project, host};
    ScriptedMessageBoxes boxes;
};

TEST_F(UserFunctionEditorTest, TheClassFileOffersItsMethodsAndTheChosenOnesParameters)
{
    EXPECT_TRUE(editor.IsNew());
    EXPECT_EQ(Items(Editor::IDC_CLASS), (NameList{"_orders", "_customers"}));
    // No class is chosen yet (-1), while the module combo already selects its first entry.
    EXPECT_EQ(editor.States().GetSelection(Editor::IDC_CLASS), -1);
    EXPECT_EQ(editor.States().GetSelection(Editor::IDC_MODULE), 0);
    EXPECT_EQ(Items(Editor::IDC_DEPENDENT_TABLE), (NameList{"orders", "customers"}));

    // Each class choice and the methods offered; a class without a file offers none.
    const struct
    {
        int classIndex;
        NameList methods;
    } classes[] = {{0, {"HandlePreAdd", "ByCity", "ByCity"}},
                   {1, {}},
                   {0, {"HandlePreAdd", "ByCity", "ByCity"}}};
    // Going 0, 1, 0 shows the method list is rebuilt on each choice and not left over from the
    // previous class; the editor's function follows the chosen class and its table.
    for (const auto& each : classes)
    {
        editor.ChooseClass(each.classIndex);
        EXPECT_EQ(Items(Editor::IDC_FUNCTION), each.methods) << each.classIndex;
        EXPECT_EQ(editor.GetFunction()->GetClass(), Class(each.classIndex));
        EXPECT_EQ(editor.GetFunction()->GetTable(), Class(each.classIndex)->GetTable());
    }
    EXPECT_TRUE(boxes.Shown().empty());

    const struct
    {
        int method;
        NameList parameters;
        const char* body;
    } methods[] = {{1, {"city", "limit"}, "return Select(city, limit);"},
                   {2, {"city"}, "return null;"},
                   {0, {}, "return true;"}};
    // Positions 1 and 2 have the same name and are told apart only by their parameters and body.
    for (const auto& each : methods)
    {
        editor.ChooseMethod(each.method);
        EXPECT_EQ(SecondCells(editor.GetParameterRows()), each.parameters) << each.method;
        EXPECT_NE(std::string(editor.States().GetText(Editor::IDC_BODY)).find(each.body),
                  std::string::npos)
            << each.method;
    }
}

TEST_F(UserFunctionEditorTest, AClassFileThatIsNoSourceIsNamedOnceAndOffersNoMethods)
{
    // The customers class file holds NUL bytes, as one another program wrote may.
    const std::string path =
        ToHostPath(Editor::ClassFilePath(open.project, open.Current(), *Class(1)));
    // sizeof minus one drops only the array's closing NUL and keeps the two inside, which a plain
    // char pointer would cut off at.
    const char damaged[] = "public class _customers\0\0{";
    std::ofstream(path, std::ios::binary) << std::string(damaged, sizeof damaged - 1);

    editor.ChooseClass(1);
    // One box names the quoted path, the first control byte and its line; the file then offers no
    // methods, and choosing a method yields no parameters and an empty body.
    EXPECT_EQ(Texts(boxes),
              NameList{"\"" + path + "\" is not C# source: control character 0x00 on line 1"});
    EXPECT_TRUE(Items(Editor::IDC_FUNCTION).empty());
    editor.ChooseMethod(0);
    EXPECT_TRUE(editor.GetParameterRows().empty());
    EXPECT_EQ(std::string(editor.States().GetText(Editor::IDC_BODY)), "");

    // The sound orders file then offers its methods and shows no box.
    editor.ChooseClass(0);
    // Box count still 1 afterwards proves that the sound file adds no box.
    EXPECT_EQ(Items(Editor::IDC_FUNCTION), (NameList{"HandlePreAdd", "ByCity", "ByCity"}));
    EXPECT_EQ(boxes.Shown().size(), 1u);
}

// The orders class file as Write All writes it, where Write All writes it, with any one character
// deleted: a file that offers no methods is always named, once, with the reason and the line where
// the reader stopped, which is never before the damage, or as declaring no class _orders. A folder
// in its place cannot be opened.
TEST_F(UserFunctionEditorTest, EveryClassFileThatCannotBeReadIsNamedOnceWithTheReasonAndLine)
{
    const std::string path =
        ToHostPath(Editor::ClassFilePath(open.project, open.Current(), *Class(0)));
    // The class file lives at folder / project / project / BaseModule / CS / <table>_partial.cs.
    EXPECT_EQ(path, (folder.Path() / "Shop/Shop/BaseModule/CS/orders_partial.cs").string());
    const std::string named = "\"" + path + "\" ";
    const std::string written =
        ReadHostFile(WEAVO_TEST_DATA "/gen_web/DataClasses/orders_partial.cs");
    int refused = 0;
    // Each pass writes the test-data file with exactly one character removed, at position at.
    for (std::size_t at = 0; at < written.size(); ++at)
    {
        // trunc makes sure the shorter content leaves no tail of the previous, longer write.
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            << std::string(written).erase(at, 1);
        // A box scripted per pass collects only this deletion's messages, so the count is 0 when
        // methods are offered and 1 otherwise.
        ScriptedMessageBoxes shown;
        editor.ChooseClass(0);
        const bool offered = !Items(Editor::IDC_FUNCTION).empty();
        ASSERT_EQ(Texts(shown).size(), offered ? 0u : 1u) << "without the character at " << at;
        if (offered)
            continue;
        ++refused;
        const std::string text = Texts(shown)[0];
        // The 1-based line of the deleted character: for example, a position after two newlines
        // gives 1 + 2 = 3.
        const long damaged = 1 + std::count(written.begin(), written.begin() + at, '\n');
        std::smatch line;
        // A message with a line number must begin with the quoted path and name a line no earlier
        // than the damage; any other message must be exactly the no-class message.
        const bool numbered = std::regex_search(text, line, std::regex(" line ([0-9]+)"));
        EXPECT_TRUE(numbered ? text.starts_with(named) && std::stol(line[1]) >= damaged
                             : text == named + "declares no class _orders")
            << text << " for the damage on line " << damaged;
    }
    // At least one deletion must be refused, so the checks above really ran.
    EXPECT_GT(refused, 0);

    // A directory at the file's path is reported as not a regular file.
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    ScriptedMessageBoxes shown;
    editor.ChooseClass(0);
    EXPECT_EQ(Texts(shown), NameList{named + "cannot be opened: not a regular file"});
}

TEST_F(UserFunctionEditorTest, OkRegistersTheFunctionOnce)
{
    // Ok with no class or method chosen is refused with a single box and registers nothing.
    editor.Ok();
    EXPECT_EQ(Texts(boxes), NameList{"Function is not complete"});
    const size_t defaults = Class(0)->GetFunctions().size();

    Function* function = Register(1);
    EXPECT_EQ(Class(0)->GetFunctions().size(), defaults + 1);
    EXPECT_EQ(Class(0)->GetFunctions().back(), function);
    EXPECT_EQ(function->GetFieldName(), "ByCity");
    EXPECT_EQ(function->GetKind(), 1);
    EXPECT_EQ(ParameterNames(*function), (NameList{"city", "limit"}));
    // Registering calls the host once with the module and method name.
    EXPECT_EQ(host.calls, std::vector<CString>{"add BaseModule ByCity"});
    EXPECT_FALSE(editor.IsNew());
    // Once registered, the function is no longer new and the class combo is emptied.
    EXPECT_TRUE(Items(Editor::IDC_CLASS).empty());

    // The other method of that name is refused as a second function; the new one is freed.
    Register(2);
    // Registering the second ByCity is refused: the class keeps its count, the host is not called
    // again and the editor holds no function.
    EXPECT_EQ(Class(0)->GetFunctions().size(), defaults + 1);
    EXPECT_EQ(host.calls.size(), 1u);
    EXPECT_EQ(editor.GetFunction(), nullptr);

    // Loaded again, the parameters come from the function; OK appends missing ones in the
    // method's order and keeps the present ones.
    function->RemoveParameter(function->GetParameters()[0]);
    // With "city" removed and "CITY_CODE" added, reloading shows the function's own parameters and
    // not the method's; Ok then appends the missing "city" last.
    auto* extra = new Parameter;
    extra->SetName("CITY_CODE");
    function->AddParameter(extra);
    editor.LoadFunction(function);
    EXPECT_EQ(editor.States().GetSelection(Editor::IDC_FUNCTION), 1);
    EXPECT_EQ(SecondCells(editor.GetParameterRows()), (NameList{"limit", "CITY_CODE"}));
    editor.ChooseMethod(1);
    editor.Ok();
    EXPECT_EQ(ParameterNames(*function), (NameList{"limit", "CITY_CODE", "city"}));
    EXPECT_EQ(Class(0)->GetFunctions().size(), defaults + 1);
}

TEST_F(UserFunctionEditorTest, DependentTablesParametersAndOutputFields)
{
    Function* function = Register(1);
    editor.LoadFunction(function);
    for (int table : {1, 1, 0})
    {
        // Choosing customers twice adds it only once; after each add the selection returns to -1.
        editor.ChooseDependentTable(table);
        editor.AddTable();
        EXPECT_EQ(editor.States().GetSelection(Editor::IDC_DEPENDENT_TABLE), -1);
    }
    EXPECT_EQ(SecondCells(editor.GetTableRows()), (NameList{"customers", "orders"}));

    // Runs the host's output-field hook, which records "output fields" and adds City from the
    // function's table, orders.
    editor.AddOutputFields();
    EXPECT_EQ(SecondCells(editor.GetOutputRows()), NameList{"City"});
    EXPECT_EQ(host.calls.back(), "output fields");

    // The orders table leaves with the output column of its field.
    editor.SelectTableRow(1);
    // Row 1 is orders, added last; deleting it also removes the City output column that came from
    // it.
    editor.DeleteTable();
    EXPECT_EQ(SecondCells(editor.GetTableRows()), NameList{"customers"});
    EXPECT_TRUE(editor.GetOutputRows().empty());

    // "Update Parameter List" brings the function's parameters in line with the method's.
    auto* stale = new Parameter;
    // The stale "gone" parameter and the surplus "limit" are both dropped when the parameters are
    // updated to the one-parameter ByCity.
    stale->SetName("gone");
    function->AddParameter(stale);
    editor.ChooseMethod(2);
    editor.UpdateParameters();
    EXPECT_EQ(SecondCells(editor.GetParameterRows()), NameList{"city"});
    EXPECT_EQ(ParameterNames(*function), NameList{"city"});

    // After Cancel and ForgetFunction the editor drops the function and its rows, and the host
    // returns to the start page.
    editor.Cancel();
    editor.ForgetFunction(function);
    EXPECT_EQ(editor.GetFunction(), nullptr);
    EXPECT_TRUE(editor.GetParameterRows().empty());
    EXPECT_EQ(host.calls.back(), "start page");
}
} // namespace
