/*
 * Tests that drive the control-editing dialogs by script and then check the model they edit. Each
 * test hands a script to `dialogs.Answer` for the next dialog that opens, and a script may queue
 * further scripts for dialogs it opens from inside. `ScriptedMessageBoxes` answers message boxes
 * in the order given and records their texts. The fixture builds one project: an orders table, a
 * form with Name and City controls, a link on Name, and a class with record functions and
 * "Cities". Each test then runs `DoModal` and compares the stored values, the recorded message
 * texts and, where checked, the shown dialog IDs.
 */
#include "../platform/ui/LayoutCheck.h"

#include "editors/AdjustFieldRepsDlg.h"
#include "editors/AssignFunctionDlg.h"
#include "editors/FieldRepDlg.h"
#include "editors/FieldVisibilityDlg.h"
#include "editors/LinkDialogs.h"
#include "editors/RefFieldDialog.h"
#include "editors/WarningDlg.h"
#include "entities/AspFile.h"
#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/Function.h"
#include "entities/LinkControl.h"
#include "entities/ProcedureFieldInfo.h"
#include "entities/Transaction.h"
#include "entities/Variable.h"
#include "model/EventRecmpFields.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/RefField.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/HeaderCtrl.h"
#include "platform/ui/ListCtrl.h"
#include "tests/model/ModelBuilders.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The "orders" form shows Name and City (Name with the link "Details"); Kind has no control.
// The orders class has the function "Cities" that outputs Name and City.
class ControlDialogsTest : public ::testing::Test
{
protected:
    // The project is built in dependency order: table into the base, then the form, its file, its
    // controls and variables, then the class functions.
    ControlDialogsTest()
    {
        table = NewTable("orders", Table::masterKind, {"Name", "City", "Kind"});
        // The table is registered as a master table before the form is built on it, so
        // `GetClassForTable` below can reach it.
        open.Base().AppendMasterTable(table);
        form = NewForm("orders", table);
        open.Base().Append(form);
        // File type 5 is the one the File Properties tests later look up with
        // `FindAspFileByType(5)`.
        form->CreateAspFile(5, AspFile::formOwner);
        // Name is added before City, so Name is field rep 0 and City is field rep 1; `Name()` and
        // several checks index on this order.
        for (const char* name : {"Name", "City"})
        {
            form->AddFieldRepForField(table->FindFieldByName(name));
            form->AddVariableForField(table->FindFieldByName(name));
        }
        // The link is handed to Name's field rep data; its caption "Details" is the text the
        // page's link list shows in its row.
        auto* link = new LinkControl;
        link->SetCaption("Details");
        Name().GetFieldRepData()->AddLinkControl(link);
        Class* data = open.Base().GetClassForTable(table, true);
        // The record functions come first; the user functions follow.
        for (const char* name : {"Insert", "Update", "Delete"})
        {
            auto* record = new Function;
            record->SetName(name);
            data->AddFunction(record);
        }
        // The function is kept in the fixture so a test can compare a stored data call against
        // this exact object.
        function = new Function;
        function->SetName("Cities");
        for (const char* name : {"Name", "City"})
            function->AddOutputField(new ProcedureFieldInfo(table->FindFieldByName(name), 0));
        data->AddFunction(function);
    }

    // Returns the first field rep, which is the Name control because the constructor's loop adds
    // Name first.
    FieldRep& Name() const { return *form->GetFieldReps()[0]; }

    // The function dialog's script: the orders class, the function called "Cities", Assign, OK.
    void AnswerFunctionWithCities()
    {
        // Must be called before the click that opens the function dialog, because the script is
        // taken by the next dialog that opens. A failing ASSERT returns only from this lambda, so
        // OK is then not pressed.
        dialogs.Answer(
            [](CDialog& dialog, DialogDriver& user)
            {
                using A = FunctionAssignment;
                auto* classes = dynamic_cast<CComboBox*>(dialog.GetDlgItem(A::IDC_CLASS));
                ASSERT_NE(classes, nullptr);
                ASSERT_GT(classes->GetCount(), 0);
                EXPECT_TRUE(user.Select(A::IDC_CLASS, 0));
                auto* functions = dynamic_cast<CComboBox*>(dialog.GetDlgItem(A::IDC_FUNCTION));
                // The function is looked up by exact text rather than by a fixed index, so the
                // record functions listed beside it do not matter.
                const int cities = functions->FindStringExact(-1, "Cities");
                ASSERT_GE(cities, 0);
                EXPECT_TRUE(user.Select(A::IDC_FUNCTION, cities));
                EXPECT_TRUE(user.Click(A::IDC_ASSIGN));
                user.PressOk();
            });
    }

    // Joins column 1 of each row with every later header column, separated by "|", and skips
    // column 0. For example, a row holding "orders_Name" and "Editable" becomes
    // "orders_Name|Editable". A missing list yields an empty vector.
    static std::vector<std::string> Rows(CWnd& dialog, int id)
    {
        auto* list = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(id));
        std::vector<std::string> rows;
        for (int row = 0; list != nullptr && row < list->GetItemCount(); ++row)
        {
            std::string text(list->GetItemText(row, 1));
            for (int column = 2; column < list->GetHeaderCtrl()->GetItemCount(); ++column)
                text += "|" + std::string(list->GetItemText(row, column));
            rows.push_back(text);
        }
        return rows;
    }

    static std::string Title(CWnd& window)
    {
        CString title;
        window.GetWindowText(title);
        return std::string(title);
    }

    // Checks the control's own window handle, so a control hidden by a layout change reads false.
    static bool Visible(CWnd& dialog, int id)
    {
        return dialog.GetDlgItem(id)->GetSafeHwnd()->isVisible();
    }

    OpenBaseModuleProject open;
    Table* table;
    Form* form;
    Function* function;
    // Besides playing scripts, it records the dialog IDs shown (`Shown`) and counts dialogs that
    // opened without a script (`UnscriptedCount`).
    ScriptedDialogs dialogs;
};

// The hosted page: a failed write-back keeps "Manage Control Settings" open; the page grows
// and shrinks with its Advanced part and its owner with it.
TEST_F(ControlDialogsTest, ManageControlSettingsEditsTheControlThroughItsPage)
{
    // The mandatory flag is read first so the later toggle can be checked against it, whatever its
    // starting value.
    const bool compulsory = Name().IsMandatory();
    dialogs.Answer(
        [&](CDialog& dialog, DialogDriver& owner)
        {
            EXPECT_EQ(Title(dialog), "Manage Control Settings");
            // The editing page is hosted in the owner's tabs. A second driver works the page's
            // controls, while `owner` presses the owner's OK.
            FieldRepDlg* page =
                static_cast<FieldRepPropertiesDlg&>(dialog).Tabs().GetFieldRepPage();
            ASSERT_NE(page, nullptr);
            DialogDriver user(*page);
            EXPECT_EQ(Title(*page), "Control Properties for : Name");
            // Collapsed, the page ends 10 units below the Advanced button; the same gap is checked
            // below the recompute list once expanded.
            EXPECT_EQ(GapBelow(*page, ControlPropertiesEditor::AdvancedButton), 10);
            EXPECT_FALSE(Visible(*page, ControlPropertiesEditor::RecomputeList));
            EXPECT_TRUE(Visible(*page, ControlPropertiesEditor::WidthBox));
            EXPECT_EQ(user.GetText(ControlPropertiesEditor::WidthBox), "40");
            // A text area shows its Max Length beside its rows and columns.
            EXPECT_TRUE(user.Select(ControlPropertiesEditor::KindCombo, 5));
            EXPECT_TRUE(Visible(*page, ControlPropertiesEditor::MaxLengthBox));
            EXPECT_TRUE(Visible(*page, ControlPropertiesEditor::RowsBox));
            EXPECT_FALSE(Visible(*page, ControlPropertiesEditor::WidthBox));
            EXPECT_EQ(user.GetText(ControlPropertiesEditor::MaxLengthBox), "50");
            KeepGrab(dialog.GetSafeHwnd(), LAYOUT_GRAB_DIR, "control-properties-text-area");

            // Radio values that do not pair up keep the dialog open.
            EXPECT_TRUE(user.Select(ControlPropertiesEditor::KindCombo, 3));
            EXPECT_FALSE(Visible(*page, ControlPropertiesEditor::WidthBox));
            EXPECT_FALSE(Visible(*page, ControlPropertiesEditor::MaxLengthBox));
            EXPECT_TRUE(Visible(*page, ControlPropertiesEditor::ValueStringsBox));
            // Two values against one display string fail the pairing check. The owner's OK shows
            // the message answered by the single IDOK below, and the owner stays open.
            user.SetText(ControlPropertiesEditor::ValueStringsBox, "1,2");
            user.SetText(ControlPropertiesEditor::DisplayStringsBox, "One");
            EXPECT_TRUE(owner.PressOk());
            EXPECT_FALSE(dialog.IsEnded());

            // The kind is written into the model as soon as it is chosen, before any OK.
            EXPECT_TRUE(user.Select(ControlPropertiesEditor::KindCombo, 1));
            EXPECT_EQ(Name().GetFieldRepData()->GetControlKind(), FieldRepData::ComboBox);
            // Expanding changes the button text to "<<Advanced" and shows the recompute list.
            EXPECT_TRUE(user.Click(ControlPropertiesEditor::AdvancedButton));
            EXPECT_EQ(user.GetText(ControlPropertiesEditor::AdvancedButton), "<<Advanced");
            EXPECT_TRUE(Visible(*page, ControlPropertiesEditor::RecomputeList));
            EXPECT_EQ(GapBelow(*page, ControlPropertiesEditor::RecomputeList), 10);
            // The owner shows the whole page above its buttons.
            CRect pageRect;
            page->GetWindowRect(&pageRect);
            CRect okRect;
            dialog.GetDlgItem(IDOK)->GetWindowRect(&okRect);
            EXPECT_LE(pageRect.bottom, okRect.top);
            KeepGrab(dialog.GetSafeHwnd(), LAYOUT_GRAB_DIR, "manage-control-settings-expanded");

            AnswerFunctionWithCities();
            EXPECT_TRUE(user.Click(ControlPropertiesEditor::AssignFunctionButton));
            // The label names the class as "_orders" followed by the chosen function.
            EXPECT_EQ(user.GetText(ControlPropertiesEditor::FunctionLabel),
                      "Function : _orders.Cities");
            // Front index 0 and back index 1 end up as the Name and City fields, as the checks
            // after `DoModal` show.
            EXPECT_TRUE(user.Select(ControlPropertiesEditor::FrontCombo, 0));
            EXPECT_TRUE(user.Select(ControlPropertiesEditor::BackCombo, 1));

            // Candidate 1 is added twice, yet the list holds one "orders_City" row, so a repeated
            // recompute is not added again.
            EXPECT_TRUE(user.Select(ControlPropertiesEditor::EventCombo, 0));
            EXPECT_TRUE(user.Select(ControlPropertiesEditor::CandidateCombo, 1));
            EXPECT_TRUE(user.Click(ControlPropertiesEditor::AddRecomputeButton));
            EXPECT_TRUE(user.Select(ControlPropertiesEditor::CandidateCombo, 1));
            EXPECT_TRUE(user.Click(ControlPropertiesEditor::AddRecomputeButton));
            EXPECT_EQ(Rows(*page, ControlPropertiesEditor::RecomputeList),
                      (std::vector<std::string>{"orders_City"}));

            // "Remove Link" without a clicked row leaves the links; with one it removes it.
            EXPECT_TRUE(user.Click(ControlPropertiesEditor::RemoveLinkButton));
            EXPECT_EQ(Rows(*page, ControlPropertiesEditor::LinkList),
                      (std::vector<std::string>{"Details"}));
            // The link dialog opened by "Assign Link" is only confirmed, which leaves the link
            // list as it was.
            dialogs.Answer([](CDialog&, DialogDriver& links) { links.PressOk(); });
            EXPECT_TRUE(user.Click(ControlPropertiesEditor::AssignLinkButton));
            // Clicking row 0 in column 1 selects the "Details" link; only then does "Remove Link"
            // empty the list.
            EXPECT_TRUE(user.ClickListRow(ControlPropertiesEditor::LinkList, 0, 1));
            EXPECT_TRUE(user.Click(ControlPropertiesEditor::RemoveLinkButton));
            EXPECT_TRUE(Rows(*page, ControlPropertiesEditor::LinkList).empty());

            // The compulsory check writes straight into the field rep, so the flipped value is
            // visible before OK.
            EXPECT_TRUE(user.Click(ControlPropertiesEditor::CompulsoryCheck));
            EXPECT_EQ(Name().IsMandatory(), !compulsory);
            user.SetText(ControlPropertiesEditor::CaptionBox, "Customer Name");
            // Collapsing Advanced again restores the 10-unit gap below the button.
            EXPECT_TRUE(user.Click(ControlPropertiesEditor::AdvancedButton));
            EXPECT_EQ(GapBelow(*page, ControlPropertiesEditor::AdvancedButton), 10);
            EXPECT_TRUE(owner.PressOk());
        });
    // Exactly one box is expected: the pairing message from the first OK.
    ScriptedMessageBoxes boxes{IDOK};
    FieldRepPropertiesDlg dialog(open.Project(), *form, Name());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.ShownTexts(),
              (std::vector<std::string>{
                  "Please enter equal number of value strings and display strings."}));
    // Three dialogs were shown in order, each driven by a script, as the zero unscripted count
    // confirms.
    EXPECT_EQ(dialogs.Shown(), (std::vector<UINT>{233, 257, 295}));
    EXPECT_EQ(dialogs.UnscriptedCount(), 0u);

    const FieldRepData* data = Name().GetFieldRepData();
    EXPECT_EQ(std::string(data->GetCaption()), "Customer Name");
    EXPECT_EQ(data->GetControlKind(), FieldRepData::ComboBox);
    ASSERT_NE(data->GetDataCall(), nullptr);
    EXPECT_EQ(data->GetDataCall()->GetFunction(), function);
    EXPECT_EQ(data->GetFrontField(), table->FindFieldByName("Name"));
    EXPECT_EQ(data->GetBackField(), table->FindFieldByName("City"));
    EXPECT_TRUE(data->GetLinkControls().empty());
    // The recompute added under event 0 is stored under `OnChange`.
    const EventRecmpFields* events = data->FindEventRecmpFields(ControlPropertiesEditor::OnChange);
    ASSERT_NE(events, nullptr);
    ASSERT_EQ(events->GetClassRecomputes().size(), 1u);
    // The stored recompute points at City's control, field rep 1.
    EXPECT_EQ(events->GetClassRecomputes()[0]->fieldRep, form->GetFieldReps()[1]);
}

// Alone: a failed write-back closes the dialog with the values stored, the transaction's field
// visibility follows; a kind the combo does not offer survives opening and Cancel.
TEST_F(ControlDialogsTest, ControlPropertiesAloneCloseAfterTheirMessage)
{
    // The transaction holds only a City control and a file of type 3, whose visibility is checked
    // after OK.
    Transaction transaction;
    transaction.SetBasicTable(table);
    transaction.AddFieldRepForField(table->FindFieldByName("City"));
    transaction.CreateAspFile(3, AspFile::transactionOwner);
    FieldRep& city = *transaction.GetFieldReps()[0];
    dialogs.Answer(
        [&](CDialog& dialog, DialogDriver& user)
        {
            EXPECT_EQ(Title(dialog), "Control Properties for : City");
            // Opened alone, the editor is the dialog itself, so layout gaps are measured on
            // `dialog` rather than on a hosted page.
            EXPECT_EQ(GapBelow(dialog, ControlPropertiesEditor::AdvancedButton), 10);
            EXPECT_TRUE(user.Click(ControlPropertiesEditor::AdvancedButton));
            EXPECT_EQ(GapBelow(dialog, ControlPropertiesEditor::RecomputeList), 10);
            KeepGrab(dialog.GetSafeHwnd(), LAYOUT_GRAB_DIR, "control-properties-expanded");
            EXPECT_TRUE(user.Select(ControlPropertiesEditor::KindCombo, 3));
            // The Advanced part stays open below the kind's boxes.
            EXPECT_EQ(GapBelow(dialog, ControlPropertiesEditor::RecomputeList), 10);
            // Three values against two display strings fail the pairing check. Alone, the dialog
            // still ends with IDOK after its one message, keeping the kind and caption.
            user.SetText(ControlPropertiesEditor::ValueStringsBox, "1,2,3");
            user.SetText(ControlPropertiesEditor::DisplayStringsBox, "One,Two");
            user.SetText(ControlPropertiesEditor::CaptionBox, "Town");
            user.PressOk();
        });
    ScriptedMessageBoxes boxes{IDOK};
    FieldRepDlg dialog(open.Project(), transaction, city);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(boxes.ShownTexts().size(), 1u);
    EXPECT_EQ(std::string(city.GetFieldRepData()->GetCaption()), "Town");
    EXPECT_EQ(city.GetFieldRepData()->GetControlKind(), FieldRepData::RadioButton);
    // After OK, the transaction's file holds an Editable visibility for City.
    const FieldVisibility* visibility =
        transaction.FindAspFileByType(3)->FindFieldVisibility(city.GetField());
    ASSERT_NE(visibility, nullptr);
    EXPECT_EQ(visibility->GetVisibilityKind(), FieldVisibility::Editable);

    // Hidden is set directly on the model because the kind combo offers no such entry.
    city.GetFieldRepData()->SetControlKind(FieldRepData::Hidden);
    dialogs.Answer(
        [](CDialog& dialog, DialogDriver& user)
        {
            auto* kinds =
                dynamic_cast<CComboBox*>(dialog.GetDlgItem(ControlPropertiesEditor::KindCombo));
            // None of the 9 entries is selected for Hidden, and Cancel then leaves the stored kind
            // untouched.
            EXPECT_EQ(kinds->GetCurSel(), -1);
            EXPECT_EQ(kinds->GetCount(), 9);
            user.PressCancel();
        });
    FieldRepDlg hidden(open.Project(), transaction, city);
    EXPECT_EQ(hidden.DoModal(), IDCANCEL);
    EXPECT_EQ(city.GetFieldRepData()->GetControlKind(), FieldRepData::Hidden);
}

// Escape and the close box ask about a caption typed and not stored: Cancel keeps the dialog
// open, No drops the caption, Yes stores it as OK does.
TEST_F(ControlDialogsTest, ControlPropertiesAskBeforeEscapeOrTheCloseBoxDropsACaption)
{
    // `closeBox` picks the close box or Escape, `answer` replies to the second question, and
    // `result` and `caption` are the expected outcome.
    struct Case
    {
        bool closeBox;
        int answer;
        INT_PTR result;
        const char* caption;
    };
    for (const Case& test : {Case{false, IDNO, IDCANCEL, "City"}, Case{false, IDYES, IDOK, "Town"},
                             Case{true, IDNO, IDCANCEL, "City"}, Case{true, IDYES, IDOK, "Town"}})
    {
        FieldRep& city = *form->GetFieldReps()[1];
        // The caption is reset each pass, because a Yes pass stores "Town" and the question text
        // must name "City".
        city.GetFieldRepData()->SetCaption("City");
        dialogs.Answer(
            [&](CDialog& dialog, DialogDriver& user)
            {
                // Leaves either through the window's close or through Escape typed into the
                // caption box.
                const auto leave = [&]
                {
                    if (test.closeBox)
                        dialog.GetSafeHwnd()->close();
                    else
                        EXPECT_TRUE(user.TypeKeys(ControlPropertiesEditor::CaptionBox, "\x1b"));
                };
                user.SetText(ControlPropertiesEditor::CaptionBox, "Town");
                // The first question is cancelled: the dialog stays open.
                leave();
                EXPECT_FALSE(dialog.IsEnded());
                leave();
            });
        // The first question is answered Cancel and the second with the case's answer. Both texts
        // name the stored caption, not the typed one.
        ScriptedMessageBoxes boxes{IDCANCEL, test.answer};
        FieldRepDlg dialog(open.Project(), *form, city);
        EXPECT_EQ(dialog.DoModal(), test.result);
        EXPECT_EQ(
            boxes.ShownTexts(),
            std::vector<std::string>(2, "The control \"City\" has not been updated. Update it?"));
        EXPECT_EQ(std::string(city.GetFieldRepData()->GetCaption()), test.caption);
    }
    // Nothing changed: Escape closes without a question.
    dialogs.Answer([](CDialog&, DialogDriver& user)
                   { EXPECT_TRUE(user.TypeKeys(ControlPropertiesEditor::CaptionBox, "\x1b")); });
    // With no scripted answers, any message box would show up in `ShownTexts`.
    ScriptedMessageBoxes none;
    FieldRepDlg dialog(open.Project(), *form, Name());
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(none.ShownTexts().empty());
}

TEST_F(ControlDialogsTest, FieldVisibilityIsSetRowByRow)
{
    // The fixture's form file starts with no visibilities set, yet every row lists as Editable.
    AspFile* file = form->FindAspFileByType(5);
    ASSERT_NE(file, nullptr);
    dialogs.Answer(
        [&](CDialog& dialog, DialogDriver& user)
        {
            EXPECT_EQ(Title(dialog), "File Properties");
            using V = FieldVisibilityEditor;
            EXPECT_EQ(Rows(dialog, V::FieldList),
                      (std::vector<std::string>{"orders_Name|Editable", "orders_City|Editable"}));
            // Update does nothing while no row is selected.
            EXPECT_FALSE(user.Click(V::UpdateButton));
            EXPECT_TRUE(user.ClickListRow(V::FieldList, 0, 1));
            EXPECT_TRUE(user.Click(V::ReadOnlyRadio));
            EXPECT_TRUE(user.Click(V::UpdateButton));
            // The flag stays: the next row updated reads "ReadOnly" too.
            EXPECT_TRUE(user.ClickListRow(V::FieldList, 1, 1));
            EXPECT_TRUE(user.Click(V::UpdateButton));
            EXPECT_EQ(Rows(dialog, V::FieldList),
                      (std::vector<std::string>{"orders_Name|ReadOnly", "orders_City|ReadOnly"}));
            // After Clear, Update fails again, so the Invisible choice is never applied and both
            // rows stay ReadOnly.
            EXPECT_TRUE(user.ClickListRow(V::FieldList, 0, 1));
            EXPECT_TRUE(user.Click(V::InvisibleRadio));
            EXPECT_TRUE(user.Click(V::ClearButton));
            EXPECT_FALSE(user.Click(V::UpdateButton));
            // The title is typed and then Cancel is pressed; the file still holds the title and
            // both ReadOnly visibilities afterwards.
            user.SetText(V::TitleBox, "Orders at a glance");
            user.PressCancel();
        });
    FieldVisibilityDlg dialog(*form, file);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(std::string(file->GetTitle()), "Orders at a glance");
    ASSERT_EQ(file->GetFieldVisibilities().size(), 2u);
    for (const FieldVisibility* each : file->GetFieldVisibilities())
        EXPECT_EQ(each->GetVisibilityKind(), FieldVisibility::ReadOnly);

    dialogs.Answer(
        [](CDialog& dialog, DialogDriver& user)
        {
            EXPECT_FALSE(dialog.GetDlgItem(FieldVisibilityEditor::FieldList)->IsWindowEnabled());
            EXPECT_FALSE(user.SetText(FieldVisibilityEditor::TitleBox, "x"));
            user.PressOk();
        });
    // With no file, the field list is disabled, the title box refuses text, and OK still ends the
    // dialog.
    FieldVisibilityDlg without(*form, nullptr);
    EXPECT_EQ(without.DoModal(), IDOK);
}

// "File Properties" has OK and Help only: OK, Escape and the close box ask about "Read Only"
// chosen for a row and not updated. Yes updates it, No drops it, Cancel stays.
TEST_F(ControlDialogsTest, FilePropertiesAsksAboutAVisibilityChosenAndNotUpdated)
{
    using V = FieldVisibilityEditor;
    // The question names the row's display text "orders_Name".
    const std::string question =
        "The page control visibility of \"orders_Name\" has not been updated. Update it?";
    // The three ways of leaving: OK, Escape in the title box, and the close box.
    const ScriptedDialogs::Script leaves[] = {
        [](CDialog&, DialogDriver& user) { user.PressOk(); },
        [](CDialog&, DialogDriver& user) { user.TypeKeys(V::TitleBox, "\x1b"); },
        [](CDialog& dialog, DialogDriver&) { dialog.GetSafeHwnd()->close(); }};
    AspFile* file = form->FindAspFileByType(5);
    ASSERT_NE(file, nullptr);
    // Each way is tried with a single Yes and with Cancel followed by No.
    for (int way = 0; way < 3; ++way)
        for (const std::vector<int>& answers : {std::vector{IDYES}, std::vector{IDCANCEL, IDNO}})
        {
            SCOPED_TRACE(std::to_string(way) + " " + std::to_string(answers.front()));
            // Name's visibility is removed so each pass starts from Editable.
            file->RemoveFieldVisibility(table->FindFieldByName("Name"));
            dialogs.Answer(
                [&](CDialog& dialog, DialogDriver& user)
                {
                    EXPECT_TRUE(user.ClickListRow(V::FieldList, 0, 1));
                    EXPECT_TRUE(user.Click(V::ReadOnlyRadio));
                    // The script leaves once per scripted answer; the dialog must end only after
                    // the last answer, since Cancel keeps it open.
                    for (std::size_t left = 1; left <= answers.size(); ++left)
                    {
                        leaves[way](dialog, user);
                        EXPECT_EQ(dialog.IsEnded(), left == answers.size());
                    }
                });
            ScriptedMessageBoxes boxes;
            for (int answer : answers)
                boxes.Answer(answer);
            // The result of `DoModal` is not checked; only the questions and the stored visibility
            // are.
            FieldVisibilityDlg(*form, file).DoModal();
            EXPECT_EQ(boxes.ShownTexts(), std::vector<std::string>(answers.size(), question));
            const FieldVisibility* name = file->FindFieldVisibility(table->FindFieldByName("Name"));
            // A missing visibility counts as Editable, matching the state before the row was
            // changed.
            EXPECT_EQ(name != nullptr ? name->GetVisibilityKind() : FieldVisibility::Editable,
                      answers.back() == IDYES ? FieldVisibility::ReadOnly
                                              : FieldVisibility::Editable);
        }
}

TEST_F(ControlDialogsTest, ReferenceFieldsAreAddedUpdatedAndDeleted)
{
    using R = RefFieldEditor;
    dialogs.Answer(
        [](CDialog& dialog, DialogDriver& user)
        {
            EXPECT_EQ(Title(dialog), "Manage Reference Fields");
            // Type index 2 lists as Decimal; later, index 4 lists as varchar.
            user.SetText(R::NameBox, "Total");
            EXPECT_TRUE(user.Select(R::TypeCombo, 2));
            EXPECT_TRUE(user.Click(R::AddButton));
            // A name differing from a control's field only in case is taken; the same is not.
            user.SetText(R::NameBox, "city");
            EXPECT_TRUE(user.Click(R::AddButton));
            user.SetText(R::NameBox, "Total");
            // Adding "Total" again is refused with the first message, answered by the first IDOK.
            EXPECT_TRUE(user.Click(R::AddButton));
            EXPECT_EQ(Rows(dialog, R::FieldList),
                      (std::vector<std::string>{"Total|Decimal", "city|int"}));
            // Selecting a row turns the Add button into Update until the update is made.
            EXPECT_TRUE(user.ClickListRow(R::FieldList, 1, 1));
            EXPECT_EQ(user.GetText(R::AddButton), "Update");
            EXPECT_TRUE(user.Select(R::TypeCombo, 4));
            // Enter in the name box updates as the Update button does.
            user.SetText(R::NameBox, "Region");
            EXPECT_TRUE(user.PressKey(R::NameBox, VK_RETURN));
            EXPECT_EQ(user.GetText(R::AddButton), "Add");
            EXPECT_TRUE(user.ClickListRow(R::FieldList, 0, 1));
            // Deleting asks for confirmation, answered by the second IDOK.
            EXPECT_TRUE(user.Click(R::DeleteButton));
            EXPECT_EQ(Rows(dialog, R::FieldList), (std::vector<std::string>{"Region|varchar"}));
            user.PressOk();
        });
    ScriptedMessageBoxes boxes{IDOK, IDOK};
    RefFieldDialog dialog(*form, table);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.ShownTexts(),
              (std::vector<std::string>{"Field with this name exists.",
                                        "Do you want to delete the field \"Total\"?"}));
    // After OK, only "Region" remains among the form's reference fields.
    ASSERT_EQ(form->GetRefFields().size(), 1u);
    EXPECT_EQ(std::string(form->GetRefFields()[0]->GetField()->GetFieldName()), "Region");
}

TEST_F(ControlDialogsTest, FormControlsAreMadeMovedRemovedAndOpened)
{
    using C = FormControlsEditor;
    dialogs.Answer(
        [&](CDialog& dialog, DialogDriver& user)
        {
            EXPECT_EQ(Title(dialog), "Manage Form Controls");
            // For a form the header box is hidden; the transaction case below shows it.
            EXPECT_FALSE(Visible(dialog, C::HeaderBox));
            // The field list shows all three fields passed in, while the control list shows only
            // the two existing controls.
            EXPECT_EQ(Rows(dialog, C::FieldList),
                      (std::vector<std::string>{"Name", "City", "Kind"}));
            EXPECT_EQ(Rows(dialog, C::ControlList), (std::vector<std::string>{"Name", "City"}));
            // Creating for Name, which already has a control, gives the message checked after
            // `DoModal`. Kind, created next, is appended.
            EXPECT_TRUE(user.ClickListRow(C::FieldList, 0, 1));
            EXPECT_TRUE(user.Click(C::CreateButton));
            EXPECT_TRUE(user.ClickListRow(C::FieldList, 2, 1));
            EXPECT_TRUE(user.Click(C::CreateButton));
            EXPECT_EQ(Rows(dialog, C::ControlList),
                      (std::vector<std::string>{"Name", "City", "Kind"}));
            // Moving Kind up from row 2: [Name,City,Kind] becomes [Name,Kind,City], then
            // [Kind,Name,City]. The third Up at the top still returns true and leaves the order
            // unchanged.
            EXPECT_TRUE(user.ClickListRow(C::ControlList, 2, 1));
            EXPECT_TRUE(user.Click(C::UpButton));
            EXPECT_TRUE(user.Click(C::UpButton));
            EXPECT_TRUE(user.Click(C::UpButton));
            EXPECT_EQ(Rows(dialog, C::ControlList),
                      (std::vector<std::string>{"Kind", "Name", "City"}));
            // Removing a control opens a warning dialog, so its script is queued before the click.
            dialogs.Answer([](CDialog&, DialogDriver& warning) { warning.PressOk(); });
            EXPECT_TRUE(user.ClickListRow(C::ControlList, 2, 1));
            EXPECT_TRUE(user.Click(C::RemoveButton));
            EXPECT_EQ(Rows(dialog, C::ControlList), (std::vector<std::string>{"Kind", "Name"}));
            dialogs.Answer(
                [](CDialog& properties, DialogDriver& inner)
                {
                    EXPECT_EQ(Title(properties), "Control Properties for : Name");
                    inner.PressCancel();
                });
            // Double-clicking row 1, which is Name after the moves, opens its properties dialog,
            // and that dialog is cancelled.
            EXPECT_TRUE(user.DoubleClickListRow(C::ControlList, 1, 1));
            user.PressOk();
        });
    ScriptedMessageBoxes boxes{IDOK};
    AdjustFieldRepsDlg dialog(open.Project(),
                              {table->FindFieldByName("Name"), table->FindFieldByName("City"),
                               table->FindFieldByName("Kind")},
                              *form, &open.Base());
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.ShownTexts(),
              (std::vector<std::string>{"Can not create form control for the field \"Name\": it "
                                        "already has a form control."}));
    // The manager, then the warning, then the properties dialog were shown in that order.
    EXPECT_EQ(dialogs.Shown(), (std::vector<UINT>{194, WarningDlg::IDD, 169}));
    // After OK, the form holds Kind first and Name second, and Kind has gained a field variable
    // map.
    ASSERT_EQ(form->GetFieldReps().size(), 2u);
    EXPECT_EQ(form->GetFieldReps()[0]->GetField(), table->FindFieldByName("Kind"));
    EXPECT_NE(form->FindFieldVariableMapByField(table->FindFieldByName("Kind")), nullptr);

    // A transaction shows the header; special characters are reported and kept.
    Transaction transaction;
    transaction.SetBasicTable(table);
    dialogs.Answer(
        [](CDialog& dialog, DialogDriver& user)
        {
            EXPECT_TRUE(Visible(dialog, C::HeaderBox));
            user.SetText(C::HeaderBox, "Orders & more");
            user.PressOk();
        });
    // A transaction is passed with a null base, unlike the form case.
    AdjustFieldRepsDlg header(open.Project(), {table->FindFieldByName("Name")}, transaction,
                              nullptr);
    EXPECT_EQ(header.DoModal(), IDOK);
    EXPECT_EQ(std::string(header.GetHeader()), "Orders & more");
    // The "&" raises a message whose text starts with a space, and the header is kept as typed.
    EXPECT_EQ(boxes.ShownTexts().back(), " Special character in form name. Please check.");
}
} // namespace
