/*
 * Tests the dialog that binds one class function to a page through a ClassInvokation and passes
 * page fields to that function's parameters. The fixture builds a project with two classes over
 * master tables, each holding three record functions, plus a form bound to the orders table. Each
 * test opens the dialog with no invocation, an empty one or a preset one. It then drives the
 * combos, the "<" and ">" buttons and the leave check, and compares the invocation, the list rows,
 * the control states and the texts recorded by ScriptedMessageBoxes. Message box answers are
 * queued with Answer before the call that asks.
 */
#include "editors/logic/FunctionAssignment.h"
#include "entities/ApplicationReport.h"
#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/Function.h"
#include "entities/Parameter.h"
#include "entities/ReportGroup.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "tests/editors/logic/EditorTestSupport.h"
#include "tests/model/ModelBuilders.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{
using Assign = FunctionAssignment;

// The "orders" table's class has three record functions and the user functions "ByCity"
// (city, state) and "Recent" (days). The "customers" class has the record functions only. The page
// shows "Code", "City" and a button.
class FunctionAssignmentTest : public ::testing::Test
{
protected:
    // The form is bound to the orders table, so the "Code" and "City" controls reuse that table's
    // fields. "Save" is not among them, so AddControl adds a varchar field for it, and its Button
    // kind keeps it out of the field rows checked at the first test.
    FunctionAssignmentTest()
    {
        orders = AddClass("orders", {{"ByCity", {"city", "state"}}, {"Recent", {"days"}}});
        customers = AddClass("customers", {});
        form = NewForm("orders", orders->GetTable());
        open.Current().Append(form);
        for (const char* name : {"Code", "City", "Save"})
            AddControl(*form, name, std::string(name) == "Save" ? FieldRepData::Button : 0);
    }

    struct UserFunction
    {
        const char* name;
        std::vector<const char*> parameters;
    };
    // The master table always has the fields "Code" and "City", whatever functions are given, and
    // the class is the one the current module returns for that table.
    Class* AddClass(const char* table, const std::vector<UserFunction>& functions)
    {
        Table* bound = NewTable(table, Table::masterKind, {"Code", "City"});
        open.Current().AppendMasterTable(bound);
        Class* created = open.Current().GetClassForTable(bound, true);
        // The record functions go first, so the given functions start at index 3. That is why the
        // tests reach "ByCity" as GetFunctions()[3] and as position 0 of the function combo.
        std::vector<UserFunction> all{{"Insert", {"code"}}, {"Update", {"code"}}, {"Delete", {}}};
        all.insert(all.end(), functions.begin(), functions.end());
        for (const UserFunction& each : all)
        {
            auto* function = new Function;
            function->SetName(each.name);
            for (const char* name : each.parameters)
            {
                auto* parameter = new Parameter;
                parameter->SetName(name);
                function->AddParameter(parameter);
            }
            created->AddFunction(function);
        }
        return created;
    }
    // Fields are always looked up in, and added to, the orders table, even when the page is a
    // report bound to that same table.
    FieldRep* AddControl(FormInterface& page, const char* fieldName, int kind)
    {
        Field* field = FieldOf(fieldName);
        if (field == nullptr)
            field = AddVarcharField(orders->GetTable(), fieldName);
        auto* control = new FieldRep(field);
        control->SetFieldRepData(new FieldRepData);
        control->GetFieldRepData()->SetControlKind(kind);
        page.AddFieldRep(control);
        return control;
    }
    Field* FieldOf(const char* name) const
    {
        for (Field* each : orders->GetTable()->GetFields())
            if (each->GetFieldName() == name)
                return each;
        return nullptr;
    }
    // Open must run before States or the row lists are read. Passing nullptr makes the dialog
    // create its own invocation.
    std::unique_ptr<Assign> Opened(ClassInvokation* invokation, bool allowChange = true)
    {
        auto dialog = std::make_unique<Assign>(open.project, *form, invokation, allowChange);
        dialog->Open();
        return dialog;
    }
    // Copies each row's cells into std::string, so whole row lists compare with EXPECT_EQ and
    // print on failure.
    static std::vector<std::vector<std::string>> Cells(const std::vector<ListRow>& rows)
    {
        std::vector<std::vector<std::string>> cells;
        for (const ListRow& row : rows)
            cells.push_back({row.cells.begin(), row.cells.end()});
        return cells;
    }
    // Chooses the class and function by their combo positions.
    static void Choose(Assign& dialog, int classIndex, int functionIndex)
    {
        dialog.ChooseClass(classIndex);
        dialog.ChooseFunction(functionIndex);
    }
    // Selects a field row and a parameter row and presses "<". Tests pass -1 or an index past the
    // rows to check that nothing is mapped.
    static void MapRow(Assign& dialog, int field, int parameter)
    {
        dialog.SelectField(field);
        dialog.SelectParameter(parameter);
        dialog.Map();
    }
    // Gives the class's position in the current module's class list, which the tests use as its
    // class combo position. An absent class gives the list size.
    int ClassIndex(const Class* wanted) const
    {
        const auto& classes = open.project.GetCurrentModule()->GetClasses();
        return static_cast<int>(std::find(classes.begin(), classes.end(), wanted) -
                                classes.begin());
    }

    OpenNewProject open;
    Class* orders;
    Class* customers;
    Form* form;
    // Texts shown while the fixture lives are recorded here, and queued answers are handed out in
    // order.
    ScriptedMessageBoxes boxes;
};

TEST_F(FunctionAssignmentTest, OpeningWithoutInvokationOffersUserFunctionsAndPageFields)
{
    auto dialog = Opened(nullptr);
    // With no invocation passed in, the dialog creates one, and the checks below run against that
    // object.
    ClassInvokation* created = &dialog->GetInvokation();
    EXPECT_EQ(created->GetFunction(), nullptr);
    EXPECT_EQ(dialog->States().GetText(Assign::IDC_FUNCTION_NAME), "Function not assigned.");
    EXPECT_EQ(dialog->States().GetSelection(Assign::IDC_CLASS), -1);
    EXPECT_TRUE(dialog->States().GetItems(Assign::IDC_FUNCTION).empty());
    EXPECT_EQ(Cells(dialog->GetFieldRows()),
              (std::vector<std::vector<std::string>>{{"", "Code"}, {"", "City"}}));
    // Only "Code" and "City" are offered: the "Save" button is not a field row.
    EXPECT_EQ(dialog->GetOfferedModule(), &open.Current());

    // Each class's combo entry offers its functions from the fourth on: none for three or less.
    const struct
    {
        const Class* chosen;
        std::vector<CString> functions;
    } classes[] = {{orders, {"ByCity", "Recent"}}, {customers, {}}};
    for (const auto& each : classes)
    {
        dialog->ChooseClass(ClassIndex(each.chosen));
        EXPECT_EQ(dialog->States().GetItems(Assign::IDC_FUNCTION), each.functions);
        EXPECT_TRUE(dialog->GetParameterRows().empty());
    }
    // With no function assigned yet, the assign button and all three combos are enabled.
    for (int id : {Assign::IDC_ASSIGN, Assign::IDC_MODULE, Assign::IDC_CLASS, Assign::IDC_FUNCTION})
        EXPECT_TRUE(dialog->States().IsEnabled(id)) << id;

    // The caller that keeps the made invocation takes it; otherwise the dialog frees it.
    std::unique_ptr<ClassInvokation> kept(dialog->TakeCreatedInvokation());
    EXPECT_EQ(kept.get(), created);
    // Once taken, the dialog no longer holds the invocation, so a second take returns null.
    EXPECT_EQ(dialog->TakeCreatedInvokation(), nullptr);
}

// The report has two groups, filtering on "City" and then on "Code". Only the first group's filter
// is offered, and the report's own "Code" control is not.
TEST_F(FunctionAssignmentTest, ReportOffersTheFiltersOfItsFirstGroup)
{
    auto* report = NewPage<ApplicationReport>("sales");
    report->SetTable(orders->GetTable());
    open.Current().Append(report);
    for (const char* filters : {"City", "Code"})
    {
        auto* group = new ReportGroup(report, nullptr);
        report->AddReportGroup(group);
        auto* filter = new FieldRep(FieldOf(filters));
        filter->SetFieldRepData(new FieldRepData);
        group->AddFilter(filter);
    }
    AddControl(*report, "Code", 0);
    Assign dialog(open.project, *report, nullptr, true);
    dialog.Open();
    EXPECT_EQ(Cells(dialog.GetFieldRows()), (std::vector<std::vector<std::string>>{{"", "City"}}));
}

TEST_F(FunctionAssignmentTest, MappingAndUnmappingFieldsToParameters)
{
    ClassInvokation invokation;
    auto dialog = Opened(&invokation);
    // Function position 0 is "ByCity", whose parameters "city" and "state" give the two rows.
    Choose(*dialog, ClassIndex(orders), 0);
    using Rows = std::vector<std::vector<std::string>>;
    EXPECT_EQ(Cells(dialog->GetParameterRows()),
              (Rows{{"city", "NOT_ASSIGNED"}, {"state", "NOT_ASSIGNED"}}));

    // Each step and the parameter rows after it; a second field replaces the first.
    const struct
    {
        int field, parameter;
        Rows rows;
        size_t maps;
    } steps[] = {
        {1, 0, {{"city", "City"}, {"state", "NOT_ASSIGNED"}}, 1},
        {0, 0, {{"city", "Code"}, {"state", "NOT_ASSIGNED"}}, 1},
        {1, 1, {{"city", "Code"}, {"state", "City"}}, 2},
        {-1, 0, {{"city", "Code"}, {"state", "City"}}, 2},
        {0, 5, {{"city", "Code"}, {"state", "City"}}, 2},
    };
    for (const auto& step : steps)
    {
        MapRow(*dialog, step.field, step.parameter);
        EXPECT_EQ(Cells(dialog->GetParameterRows()), step.rows) << step.field << step.parameter;
        EXPECT_EQ(invokation.GetParameterMaps().size(), step.maps);
    }

    // ">" asks first; only Yes removes the map.
    boxes.Answer(IDNO);
    boxes.Answer(IDYES);
    for (size_t maps : {2u, 1u})
    {
        dialog->SelectParameter(0);
        dialog->Unmap();
        EXPECT_EQ(invokation.GetParameterMaps().size(), maps);
    }
    EXPECT_EQ(Cells(dialog->GetParameterRows()),
              (Rows{{"city", "NOT_ASSIGNED"}, {"state", "City"}}));
    EXPECT_EQ(Texts(boxes),
              (std::vector<std::string>(2, "Do you really want to remove the mapping \"city\"?")));
}

TEST_F(FunctionAssignmentTest, AssignLocksTheChoiceAndAnotherFunctionDropsTheMaps)
{
    ClassInvokation invokation;
    // The preset invocation calls "ByCity" and already passes "City" to "city".
    invokation.SetFunction(orders, orders->GetFunctions()[3]);
    invokation.AddParameterMap(orders->GetFunctions()[3]->GetParameters()[0], FieldOf("City"));
    auto dialog = Opened(&invokation);
    // Opening on an assigned invocation selects its class and function and shows the class field
    // name joined to the function name by a dot.
    EXPECT_EQ(dialog->States().GetSelection(Assign::IDC_CLASS), ClassIndex(orders));
    EXPECT_EQ(dialog->States().GetSelection(Assign::IDC_FUNCTION), 0);
    EXPECT_EQ(dialog->States().GetText(Assign::IDC_FUNCTION_NAME),
              orders->GetFieldName() + ".ByCity");
    for (int id : {Assign::IDC_ASSIGN, Assign::IDC_MODULE, Assign::IDC_CLASS, Assign::IDC_FUNCTION})
        EXPECT_FALSE(dialog->States().IsEnabled(id)) << id;

    ClassInvokation fresh;
    dialog = Opened(&fresh);
    // Position 1 is "Recent". It is assigned first and then "Code" is passed to "days".
    Choose(*dialog, ClassIndex(orders), 1);
    dialog->Assign();
    MapRow(*dialog, 0, 0);
    EXPECT_EQ(fresh.GetFunction()->GetFieldName(), "Recent");
    EXPECT_EQ(fresh.GetParameterMaps().size(), 1u);
    EXPECT_EQ(dialog->States().GetText(Assign::IDC_FUNCTION_NAME),
              orders->GetFieldName() + ".Recent");
    for (int id : {Assign::IDC_ASSIGN, Assign::IDC_MODULE, Assign::IDC_CLASS, Assign::IDC_FUNCTION})
        EXPECT_FALSE(dialog->States().IsEnabled(id)) << id;

    // The same call on another function drops the maps.
    dialog->ChooseFunction(0);
    dialog->Assign();
    EXPECT_EQ(fresh.GetFunction()->GetFieldName(), "ByCity");
    EXPECT_TRUE(fresh.GetParameterMaps().empty());
}

// Only "Assign", "<" and a ">" that removed a map change the invocation: what leaving the dialog
// without OK must keep. Choosing in the combos and a refused or empty ">" change nothing.
TEST_F(FunctionAssignmentTest, AssignAndTheMapButtonsMakeTheChangesLeavingKeeps)
{
    // Both Assign alone and mapping field 0 onto "city" without Assign count as changes. A field
    // of -1 makes no map and leaves the dialog unchanged.
    const struct
    {
        bool assign;
        int mappedField;
        bool changed;
    } fresh[] = {{false, -1, false}, {true, -1, true}, {false, 0, true}};
    for (const auto& each : fresh)
    {
        auto dialog = Opened(nullptr);
        Choose(*dialog, ClassIndex(orders), 0);
        if (each.assign)
            dialog->Assign();
        MapRow(*dialog, each.mappedField, 0);
        EXPECT_EQ(dialog->HasChanges(), each.changed) << each.assign << each.mappedField;
    }
    // ">" on the mapped "city" answered No, on the unmapped "state" answered Yes, then on "city"
    // answered Yes.
    ClassInvokation mapped;
    mapped.SetFunction(orders, orders->GetFunctions()[3]);
    mapped.AddParameterMap(orders->GetFunctions()[3]->GetParameters()[0], FieldOf("City"));
    auto dialog = Opened(&mapped);
    // Only the third step, Yes on the mapped "city", removes a map and so reports a change.
    for (const auto& [parameter, answer, changed] :
         {std::tuple{0, IDNO, false}, std::tuple{1, IDYES, false}, std::tuple{0, IDYES, true}})
    {
        boxes.Answer(answer);
        dialog->SelectParameter(parameter);
        dialog->Unmap();
        EXPECT_EQ(dialog->HasChanges(), changed) << parameter << answer;
    }
}

TEST_F(FunctionAssignmentTest, WithoutChangeTheClassAndFunctionCombosStayDisabled)
{
    ClassInvokation invokation;
    // With allowChange false, the assign button stays enabled while the class and function combos
    // stay disabled.
    auto dialog = Opened(&invokation, false);
    EXPECT_TRUE(dialog->States().IsEnabled(Assign::IDC_ASSIGN));
    EXPECT_FALSE(dialog->States().IsEnabled(Assign::IDC_CLASS));
    EXPECT_FALSE(dialog->States().IsEnabled(Assign::IDC_FUNCTION));
    // The invocation was passed in, so the dialog made none to hand over.
    EXPECT_EQ(dialog->TakeCreatedInvokation(), nullptr);
}

// OK, Escape and the close box ask about a function chosen and not assigned, then about a field
// and a parameter of the assigned function selected and not passed with "<": Yes takes, No drops,
// Cancel stays. A map of a function not assigned is not asked about.
TEST_F(FunctionAssignmentTest, LeavingAsksAboutWhatWasChosenAndNotTaken)
{
    // Both questions are built the way the dialog builds them, using the orders class field name.
    const std::string assign = "The function \"" + std::string(orders->GetFieldName()) +
                               ".ByCity\" has not been assigned. Assign it?";
    const std::string pass =
        "The field \"City\" has not been passed to the parameter \"city\". Pass it?";
    // Assigned before; the function chosen (-1: none), the field and the parameter selected; the
    // answers, the questions, whether it closes, the function called and its maps afterwards.
    const std::tuple<bool, int, int, int, std::vector<int>, std::vector<std::string>, bool,
                     std::string>
        cases[] = {
            {false, 0, -1, -1, {IDYES}, {assign}, true, "ByCity"},
            {false, 0, -1, -1, {IDNO}, {assign}, true, ""},
            {false, 0, -1, -1, {IDCANCEL}, {assign}, false, ""},
            {false, 0, 1, 0, {IDYES, IDYES}, {assign, pass}, true, "ByCity city=City"},
            {false, 0, 1, 0, {IDNO}, {assign}, true, ""},
            {false, -1, 1, 0, {}, {}, true, ""},
            {true, 0, 1, 0, {IDYES}, {pass}, true, "ByCity city=City"},
            {true, 0, 1, 0, {IDNO}, {pass}, true, "ByCity"},
            {true, 0, 1, 0, {IDCANCEL}, {pass}, false, "ByCity"},
            {true, 0, 1, -1, {}, {}, true, "ByCity"},
        };
    for (const auto& [assigned, function, field, parameter, answers, asked, closes, call] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(asked) + testing::PrintToString(answers));
        ClassInvokation invokation;
        if (assigned)
            invokation.SetFunction(orders, orders->GetFunctions()[3]);
        auto dialog = Opened(&invokation);
        // A function index of -1 clears the function choice while the orders class stays chosen.
        Choose(*dialog, ClassIndex(orders), function);
        dialog->SelectField(field);
        dialog->SelectParameter(parameter);
        // This local instance queues the case's answers, and its recorded texts are compared with
        // the expected questions.
        ScriptedMessageBoxes shown;
        for (const int answer : answers)
            shown.Answer(answer);
        // Returns false only when Cancel keeps the dialog open.
        EXPECT_EQ(dialog->TakeOrDropChoices(), closes);
        EXPECT_EQ(Texts(shown), asked);
        // Writes the invocation as the function name followed by one " parameter=field" per map,
        // or as an empty string when no function is set.
        std::string made = invokation.GetFunction() != nullptr
                               ? std::string(invokation.GetFunction()->GetFieldName())
                               : "";
        for (const ClassParameterMap* map : invokation.GetParameterMaps())
            made += " " + std::string(map->m_parameter->GetFieldName()) + "=" +
                    std::string(map->m_field->GetFieldName());
        EXPECT_EQ(made, call);
    }
}
} // namespace
