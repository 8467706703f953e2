/*
 * Tests FormEditor, which shows one form's name, master table, report, page files and column
 * layout, against a fresh project. The fixture appends the table and the form "Orders" to the open
 * project's current module and creates the form's default page files. It then loads the form into
 * an editor built on a RecordingHost and RecordingPageDialogs, and the tests check control states
 * and the calls those recorders capture. Message boxes are scripted per test, and commands given
 * with no form loaded must record nothing.
 */
#include "editors/logic/FormEditor.h"
#include "entities/ApplicationReport.h"
#include "entities/DerivedField.h"
#include "model/RefField.h"
#include "tests/editors/logic/EditorTestSupport.h"
#include "tests/editors/logic/RecordingPageDialogs.h"
#include "tests/model/ModelBuilders.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// The open project's base module with the form "Orders" over the table orders (fields code and
// note), its two ASP.NET page files, and the editor loaded with it.
class FormEditorTest : public ::testing::Test
{
protected:
    FormEditorTest()
    {
        table = NewTable("orders", Table::masterKind, {"code", "note"});
        open.Current().AppendMasterTable(table);
        form = NewForm("Orders", table);
        open.Current().Append(form);
        // Creating the defaults gives two files, listed below as ordersAdd.aspx and
        // ordersUpdate.aspx.
        form->CreateDefaultAspFiles(1);
        editor.LoadForm(form);
    }

    ApplicationReport* AddReport(const char* name)
    {
        // The report is appended to the current module so that a test can hand it to the form.
        auto* report = NewPage<ApplicationReport>(name);
        open.Current().Append(report);
        return report;
    }

    OpenNewProject open;
    RecordingHost host;
    RecordingPageDialogs dialogs;
    // host and dialogs are declared before editor, so they are constructed first and already exist
    // when editor receives references to them.
    FormEditor editor{host, dialogs};
    Table* table = nullptr;
    Form* form = nullptr;
};

TEST_F(FormEditorTest, LoadingShowsTheNameTableReportFilesAndLayout)
{
    const ControlStates& states = editor.States();
    EXPECT_EQ("Orders", states.GetText(FormEditor::IDC_NAME));
    EXPECT_FALSE(states.IsEnabled(FormEditor::IDC_NAME));
    EXPECT_EQ("Master Table : orders", states.GetText(FormEditor::IDC_TABLE_LABEL));
    ASSERT_EQ(2u, editor.GetFileRows().size());
    // Each file row has an empty first cell and the file name in the second.
    EXPECT_EQ((std::vector<CString>{"", "ordersAdd.aspx"}), editor.GetFileRows()[0].cells);
    EXPECT_EQ((std::vector<CString>{"", "ordersUpdate.aspx"}), editor.GetFileRows()[1].cells);
    EXPECT_FALSE(states.IsChecked(FormEditor::IDC_SINGLE_COLUMN));
    EXPECT_TRUE(states.IsChecked(FormEditor::IDC_TWO_COLUMNS));

    // A copied form's name may be edited; a form of one column checks "Single Column".
    Form* copy = new Form(*form);
    open.Current().Append(copy);
    copy->SetColumnCount(1);
    editor.LoadForm(copy);
    EXPECT_TRUE(states.IsEnabled(FormEditor::IDC_NAME));
    EXPECT_TRUE(states.IsChecked(FormEditor::IDC_SINGLE_COLUMN));
    EXPECT_FALSE(states.IsChecked(FormEditor::IDC_TWO_COLUMNS));

    // ClearForm empties the texts and disables the name box; the commands after it reach neither
    // the dialogs nor the host.
    editor.ClearForm();
    EXPECT_EQ(nullptr, editor.GetForm());
    EXPECT_EQ("", states.GetText(FormEditor::IDC_NAME));
    EXPECT_EQ("", states.GetText(FormEditor::IDC_REPORT_LABEL));
    EXPECT_FALSE(states.IsEnabled(FormEditor::IDC_NAME));
    // Without a form the commands do nothing.
    editor.FormControls();
    editor.SingleColumn();
    editor.Ok();
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_TRUE(host.calls.empty());
}

TEST_F(FormEditorTest, TheNameCheckRefusesSpecialCharactersAndAsksBeforeRenaming)
{
    struct Case
    {
        const char* text;
        std::vector<int> answers;
        bool passes;
        const char* name;
        std::vector<std::string> boxes;
    };
    const std::string special =
        "Special character is present in the form name. Please change the name";
    const std::string ask = "Do you want to change the name?";
    // Any change asks before renaming. "new orders form" is stored as "new_orders_form" with its
    // spaces turned into underscores. Answering IDNO keeps "Orders" but still passes. Names with
    // "-" and ":", and even an empty name, pass the check.
    const std::vector<Case> cases = {
        {"Orders", {}, true, "Orders", {}},
        {"orders", {IDYES}, true, "orders", {ask}},
        {"new orders form", {IDYES}, true, "new_orders_form", {ask}},
        {"new orders", {IDNO}, true, "Orders", {ask}},
        {"my-form:2", {IDYES}, true, "my-form:2", {ask}},
        {"", {IDYES}, true, "", {ask}},
        {"a\xE9", {IDNO}, true, "Orders", {ask}},
    };
    for (const Case& each : cases)
    {
        // Each case starts from the name Orders and an empty host log.
        form->SetName("Orders");
        host.calls.clear();
        ScriptedMessageBoxes boxes;
        for (const int answer : each.answers)
            boxes.Answer(answer);
        editor.States().SetText(FormEditor::IDC_NAME, each.text);
        EXPECT_EQ(each.passes, editor.CheckName()) << each.text;
        EXPECT_EQ(each.name, form->GetFormName()) << each.text;
        EXPECT_EQ(each.boxes, Texts(boxes)) << each.text;
        // Every rename is reported to the host as a "page item" call; an unchanged name makes no
        // call.
        const bool renamed = each.name != CString("Orders");
        EXPECT_EQ(renamed ? std::vector<CString>{"page item"} : std::vector<CString>{}, host.calls)
            << each.text;
    }
    // Each listed punctuation character inside the name fails the check with the special-character
    // message. Ok runs the same check, so the message appears twice and the name stays Orders.
    for (const char c : std::string("!\"#$%&'()*+,./;<=>?@[\\]^`{|}~"))
    {
        ScriptedMessageBoxes boxes;
        editor.States().SetText(FormEditor::IDC_NAME, ("Ord" + std::string(1, c) + "ers").c_str());
        EXPECT_FALSE(editor.CheckName()) << c;
        editor.Ok();
        EXPECT_EQ((std::vector<std::string>{special, special}), Texts(boxes)) << c;
        EXPECT_EQ("Orders", form->GetFormName());
    }
    EXPECT_EQ(std::vector<CString>{}, host.calls);

    // OK passes the check and shows the start page.
    ScriptedMessageBoxes boxes;
    editor.States().SetText(FormEditor::IDC_NAME, "Orders");
    editor.Ok();
    EXPECT_EQ((std::vector<CString>{"start page"}), host.calls);
    // Called statically with null page arguments and renaming confirmed, "a/b" is accepted.
    EXPECT_TRUE(FormEditor::CheckPageName(nullptr, nullptr, "a/b", host, /*confirmRename=*/true));
}

TEST_F(FormEditorTest, TheReportLabelButtonsAssignmentAndRemoval)
{
    ControlStates& states = editor.States();
    // Assign is enabled only while no report is assigned, Remove only while one is.
    const auto expectShown = [&](const char* label, bool assigned)
    {
        EXPECT_EQ(label, states.GetText(FormEditor::IDC_REPORT_LABEL));
        EXPECT_EQ(!assigned, states.IsEnabled(FormEditor::IDC_ASSIGN_REPORT));
        EXPECT_EQ(assigned, states.IsEnabled(FormEditor::IDC_REMOVE_REPORT));
    };
    expectShown("Report not assigned.", false);
    ApplicationReport* report = AddReport("orders Report");

    // Cancelled: the dialog keeps its preset, none; the form keeps having no report.
    editor.AssignReport();
    EXPECT_EQ(nullptr, form->GetReport());
    expectShown("Report not assigned.", false);
    // The chooser receives the form's current report as its preset, null here, and whatever it
    // returns becomes the form's report.
    dialogs.chooseReport = [&](ApplicationReport* preset)
    {
        EXPECT_EQ(nullptr, preset);
        return report;
    };
    editor.AssignReport();
    EXPECT_EQ(report, form->GetReport());
    expectShown("ReportName : orders Report", true);
    // Cancelled with a report, the dialog gives its preset back and the report stays.
    dialogs.chooseReport = [](ApplicationReport* preset) { return preset; };
    editor.AssignReport();
    EXPECT_EQ(report, form->GetReport());
    // All three AssignReport calls reached the dialog, each recorded with the form and table
    // names.
    EXPECT_EQ(3u, dialogs.calls.size());
    EXPECT_EQ("assign report Orders orders", dialogs.calls.back());

    // IDCANCEL keeps the report and IDOK removes it; the question is an OK/Cancel box that names
    // the report.
    for (const int answer : {IDCANCEL, IDOK})
    {
        ScriptedMessageBoxes boxes{answer};
        editor.RemoveReport();
        EXPECT_EQ((std::vector<std::string>{
                      "Do you want to remove the existing report \"orders Report\"?"}),
                  Texts(boxes));
        EXPECT_EQ(static_cast<UINT>(MB_OKCANCEL), boxes.Shown()[0].type & MB_TYPEMASK);
        EXPECT_EQ(answer == IDOK ? nullptr : report, form->GetReport());
    }
    expectShown("Report not assigned.", false);
    // Without a report nothing is asked.
    ScriptedMessageBoxes boxes;
    editor.RemoveReport();
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(FormEditorTest, TheLayoutRadiosChangeTheColumnCountOnlyWhenItDiffers)
{
    struct Step
    {
        void (FormEditor::*click)();
        int columns;
    };
    const std::vector<Step> steps = {{&FormEditor::TwoColumns, 2},
                                     {&FormEditor::SingleColumn, 1},
                                     {&FormEditor::SingleColumn, 1},
                                     {&FormEditor::TwoColumns, 2}};
    // Both radios are forced on first. A click on the current column count leaves both on, while a
    // change checks only the chosen one. Starting from two columns: TwoColumns changes nothing,
    // SingleColumn sets 1, repeating it changes nothing, and TwoColumns sets 2 again.
    for (const Step& step : steps)
    {
        // A click on the current layout leaves even a stale radio alone.
        editor.States().SetCheck(FormEditor::IDC_SINGLE_COLUMN, true);
        editor.States().SetCheck(FormEditor::IDC_TWO_COLUMNS, true);
        const int before = form->GetColumnCount();
        (editor.*step.click)();
        EXPECT_EQ(step.columns, form->GetColumnCount());
        const bool changed = before != step.columns;
        EXPECT_EQ(!changed || step.columns == 1,
                  editor.States().IsChecked(FormEditor::IDC_SINGLE_COLUMN));
        EXPECT_EQ(!changed || step.columns == 2,
                  editor.States().IsChecked(FormEditor::IDC_TWO_COLUMNS));
    }
}

TEST_F(FormEditorTest, SetPropertiesOpensTheVisibilityOfTheRowsPageFile)
{
    struct Case
    {
        int row;
        std::vector<CString> calls;
        std::vector<std::string> boxes;
    };
    ASSERT_EQ(2u, editor.GetFileRows().size());
    // Rows -1 and 2 fall outside the two file rows and ask for a selection. Rows 0 and 1 open the
    // visibility dialog, recorded with the form name and a number that differs per file.
    const std::vector<Case> cases = {
        {-1, {}, {"Please select an ASPX file."}},
        {0, {"visibility Orders 5"}, {}},
        {1, {"visibility Orders 7"}, {}},
        {2, {}, {"Please select an ASPX file."}},
    };
    for (const Case& each : cases)
    {
        dialogs.calls.clear();
        ScriptedMessageBoxes boxes;
        editor.SelectFile(each.row);
        editor.SetProperties();
        EXPECT_EQ(each.calls, dialogs.calls) << each.row;
        EXPECT_EQ(each.boxes, Texts(boxes)) << each.row;
    }
    // A page whose listed files are of other kinds opens nothing, and the button says which file
    // is missing.
    Form bare;
    bare.SetTable(table);
    bare.CreateAspFile(2, 0);
    bare.CreateAspFile(4, 0);
    editor.LoadForm(&bare);
    ASSERT_EQ(2u, editor.GetFileRows().size());
    dialogs.calls.clear();
    ScriptedMessageBoxes boxes;
    for (const int row : {0, 1})
    {
        editor.SelectFile(row);
        editor.SetProperties();
    }
    EXPECT_TRUE(dialogs.calls.empty());
    EXPECT_EQ((std::vector<std::string>{"This page has no Add page file.",
                                        "This page has no Update page file."}),
              Texts(boxes));
    // Clears the editor before the local bare goes out of scope, so the editor no longer holds it.
    editor.ClearForm();
}

TEST_F(FormEditorTest, TheDialogsOfControlsLinksAndReferenceFieldsGetThePageAndItsFields)
{
    // The reference field and the derived field wrap new fields on the table; the controls dialog
    // must receive them after the table's own fields.
    Field* refFieldField = new Field;
    refFieldField->SetFieldName("customer_name");
    form->AddRefField(new RefField(refFieldField, table));
    Field* derivedField = new Field;
    derivedField->SetFieldName("total");
    form->AddDerivedField(new DerivedField(derivedField, table));

    editor.FormControls();
    editor.LinkControls();
    editor.ReferenceFields();
    // Each dialog is recorded with the form name; the reference fields dialog also names the
    // table.
    EXPECT_EQ((std::vector<CString>{"form controls Orders", "links Orders",
                                    "reference fields Orders orders"}),
              dialogs.calls);
    std::vector<CString> names;
    for (const Field* field : dialogs.controlFields)
        names.push_back(field->GetFieldName());
    // The fields passed to the controls dialog, in order: the table's code and note, then the
    // reference field, then the derived field.
    EXPECT_EQ((std::vector<CString>{"code", "note", "customer_name", "total"}), names);
}
} // namespace
