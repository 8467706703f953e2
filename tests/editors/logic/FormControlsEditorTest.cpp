/*
 * Exercises FormControlsEditor over a form of the "orders" table: creating a control for a chosen
 * table field, removing and reordering controls, and handling the page header. Each test builds a
 * ControlsFixture, constructs the editor with the table's fields, the page, a module and a
 * recording host, and calls Load first. Table fields are selected by their index in Fields(),
 * existing controls by their row in the control list. The control list is read back as "name;"
 * strings, and controls added by a sync never show in it.
 */
#include "editors/logic/FormControlsEditor.h"
#include "entities/FormInterface.h"
#include "entities/Transaction.h"
#include "entities/Variable.h"
#include "model/EventRecmpFields.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "tests/editors/logic/EditorTestSupport.h"
#include "tests/model/ModelBuilders.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

namespace
{

// A form whose master link field is City.
class LinkedForm : public Form
{
public:
    // Only City counts as a master link field, which makes the create test refuse a control for
    // City.
    bool IsMasterLinkField(Field* field) override { return field->GetFieldName() == "City"; }
};

// A page over "orders" with controls for Name, Note (left out by a sync) and Code, Code
// recomputing Name on a change.
struct ControlsFixture
{
    std::unique_ptr<Table> table{
        NewTable("orders", Table::masterKind, {"Name", "City", "Note", "Code"})};
    std::unique_ptr<LinkedForm> form{std::make_unique<LinkedForm>()};
    Module module{"Sales"};
    RecordingHost host;

    ControlsFixture()
    {
        form->SetTable(table.get());
        for (const char* name : {"Name", "Note", "Code"})
            form->AddFieldRepForField(table->FindFieldByName(name));
        // Note is hidden from the list by the sync flag; Code gets a recompute event naming the
        // Name control, which the removal test relies on to keep Name.
        form->GetFieldReps()[1]->GetFieldRepData()->SetAddedBySync(true);
        auto* events = new EventRecmpFields;
        events->AddClassRecompute(form->GetFieldReps()[0]);
        form->GetFieldReps()[2]->GetFieldRepData()->AddEventRecmpFields(events);
    }

    // Every table field in table order; FieldRow returns an index into this list, or -1 when the
    // name is absent.
    std::vector<Field*> Fields() const
    {
        std::vector<Field*> fields;
        for (int i = 0; i < table->GetFieldCount(); ++i)
            fields.push_back(table->GetFieldAt(i));
        return fields;
    }

    int FieldRow(const char* name) const
    {
        const std::vector<Field*> fields = Fields();
        for (size_t i = 0; i < fields.size(); ++i)
            if (fields[i]->GetFieldName() == name)
                return static_cast<int>(i);
        return -1;
    }
};

// Joins column 1 of each control row, giving "Name;Code;" for the fixture as built.
std::string Controls(const FormControlsEditor& editor)
{
    std::string text;
    for (const ListRow& row : editor.GetControlRows())
        text += std::string(row.cells[1]) + ";";
    return text;
}

TEST(FormControlsEditorTest, CreateControlOnlyWhereThePageAllowsIt)
{
    struct Case
    {
        const char* field;
        const char* message;
        const char* controls;
        // Field reps on the page after the attempt, including those the list hides.
        size_t pageControls;
        // The key field has a control that a sync added, which the list leaves out.
        bool keySynced = false;
    };
    // Name already has a control and City is a master link field, so both are refused with a
    // message. Note, whose control is hidden, gets no message and no new control. orders_id gets a
    // new control, unless a synced one exists, in which case the message says it is hidden.
    const Case cases[] = {
        {"Name",
         "Can not create form control for the field \"Name\": it already has a form control.",
         "Name;Code;", 3},
        {"City", "Can not create form control for this field.", "Name;Code;", 3},
        {"Note", "", "Name;Code;", 3},
        {"orders_id", "", "Name;Code;orders_id;", 4},
        {"orders_id",
         "Can not create form control for the field \"orders_id\": it already has a form "
         "control, which this list does not show.",
         "Name;Code;", 4, true},
    };
    for (const Case& test : cases)
    {
        ControlsFixture fixture;
        if (test.keySynced)
        {
            fixture.form->AddFieldRepForField(fixture.table->FindFieldByName("orders_id"));
            fixture.form->GetFieldReps().back()->GetFieldRepData()->SetAddedBySync(true);
        }
        FormControlsEditor editor(fixture.Fields(), *fixture.form, &fixture.module, fixture.host);
        editor.Load();
        ASSERT_GE(fixture.FieldRow(test.field), 0) << test.field;
        editor.SelectField(fixture.FieldRow(test.field));
        // Every box is answered IDOK, and only the first shown text is compared.
        ScriptedMessageBoxes boxes{IDOK};
        editor.CreateControl();
        const std::vector<std::string> shown = boxes.ShownTexts();
        EXPECT_EQ(shown.empty() ? std::string() : shown[0], test.message) << test.field;
        EXPECT_EQ(Controls(editor), test.controls) << test.field;
        EXPECT_EQ(fixture.form->GetFieldReps().size(), test.pageControls) << test.field;
    }
}

TEST(FormControlsEditorTest, NewControlGetsItsVariable)
{
    ControlsFixture fixture;
    std::vector<Field*> fields = fixture.Fields();
    // City is left out, and this plain Form page has neither the master link override nor a
    // module.
    std::erase_if(fields, [](const Field* field) { return field->GetFieldName() == "City"; });
    auto page = std::make_unique<Form>();
    page->SetTable(fixture.table.get());
    FormControlsEditor editor(fields, *page, nullptr, fixture.host);
    editor.Load();
    editor.SelectField(fixture.FieldRow("Name"));
    editor.CreateControl();
    ASSERT_EQ(page->GetFieldReps().size(), 1u);
    // The created control carries a Variable named after its field.
    const Variable* variable = page->GetFieldReps()[0]->GetFieldRepData()->GetVariable();
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(std::string(variable->GetFieldName()), "Name");
    EXPECT_EQ(Controls(editor), "Name;");
}

TEST(FormControlsEditorTest, RemoveAfterTheWarningUnlessUsed)
{
    for (int row : {0, 1})
    {
        ControlsFixture fixture;
        FormControlsEditor editor(fixture.Fields(), *fixture.form, &fixture.module, fixture.host);
        editor.Load();
        // Both removals show the same kind of warning through the host; Name stays because Code's
        // recompute event uses it, while Code itself is removed.
        editor.SelectControl(row);
        editor.RemoveControl();
        const CString question =
            row == 0 ? "warning Do you really want to remove the Form Control \"Name\"?"
                     : "warning Do you really want to remove the Form Control \"Code\"?";
        EXPECT_EQ(fixture.host.calls, std::vector<CString>{question});
        EXPECT_EQ(Controls(editor), row == 0 ? "Name;Code;" : "Name;") << row;
    }
}

TEST(FormControlsEditorTest, UpAndDownSwapNeighboursAndStopAtTheEnds)
{
    struct Case
    {
        int row;
        bool up;
        const char* controls;
        int selected;
    };
    // Moving the first row up or the last row down changes nothing; otherwise the two controls
    // swap and the selection follows the moved one.
    const Case cases[] = {
        {0, true, "Name;Code;", 0},
        {1, false, "Name;Code;", 1},
        {0, false, "Code;Name;", 1},
        {1, true, "Code;Name;", 0},
    };
    for (const Case& test : cases)
    {
        ControlsFixture fixture;
        FormControlsEditor editor(fixture.Fields(), *fixture.form, &fixture.module, fixture.host);
        editor.Load();
        editor.SelectControl(test.row);
        test.up ? editor.MoveUp() : editor.MoveDown();
        EXPECT_EQ(Controls(editor), test.controls) << test.row << test.up;
        EXPECT_EQ(editor.GetSelectedControl(), test.selected) << test.row << test.up;
    }
}

// The header box of a transaction, typed and not left: OK takes it, Escape asks about it first.
TEST(FormControlsEditorTest, AHeaderTypedAndNotTakenIsTakenByOkAndAskedAboutOnEscape)
{
    ControlsFixture fixture;
    Transaction transaction;
    // Runs once for the form and once for a Transaction; IsHeaderShown reports for each whether
    // its header box is in use.
    for (FormInterface* page :
         std::initializer_list<FormInterface*>{fixture.form.get(), &transaction})
    {
        FormControlsEditor editor(fixture.Fields(), *page, &fixture.module, fixture.host);
        editor.Load();
        const bool shown = editor.IsHeaderShown();
        ScriptedMessageBoxes boxes{IDYES};
        // The text the box already holds is never asked about.
        EXPECT_EQ(editor.AskAboutHeader(editor.GetStates().GetText(FormControlsEditor::HeaderBox)),
                  IDNO);
        // A new header is asked about only when the header is shown; otherwise IDNO comes back
        // with no box.
        EXPECT_EQ(editor.AskAboutHeader("Orders"), shown ? IDYES : IDNO);
        EXPECT_EQ(boxes.ShownTexts().size(), shown ? 1u : 0u);
        editor.TakeHeader("Orders");
        // TakeHeader changes the box text only when the header is shown.
        EXPECT_EQ(editor.GetStates().GetText(FormControlsEditor::HeaderBox) == "Orders", shown);
        EXPECT_EQ(editor.AskAboutHeader("Orders"), IDNO);
    }
}

TEST(FormControlsEditorTest, HeaderWithASpecialCharacterIsReportedAndKept)
{
    ControlsFixture fixture;
    FormControlsEditor editor(fixture.Fields(), *fixture.form, &fixture.module, fixture.host);
    editor.Load();
    // The form's header is not shown, yet LeaveHeader still checks the text and puts it in the
    // box.
    EXPECT_FALSE(editor.IsHeaderShown());
    for (const char* header : {"Orders", "Orders#"})
    {
        ScriptedMessageBoxes boxes{IDOK};
        editor.LeaveHeader(header);
        // Only the header with '#' is reported, and its text stays in the box anyway.
        EXPECT_EQ(boxes.ShownTexts().size(), std::string(header) == "Orders" ? 0u : 1u);
        if (!boxes.ShownTexts().empty())
        {
            EXPECT_EQ(boxes.ShownTexts()[0], " Special character in form name. Please check.");
        }
        EXPECT_EQ(std::string(editor.GetStates().GetText(FormControlsEditor::HeaderBox)), header);
    }
}
} // namespace
