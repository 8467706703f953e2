/*
 * Drives a FieldVisibilityEditor through its load, select, radio, update, clear and title calls
 * against a small form, then checks the rows, control states and stored field visibilities that
 * result. Every test builds a fresh VisibilityFixture, constructs the editor over its form and
 * page file, and calls Load before anything else. Rows are read back as "field=kind;" strings and
 * radio states as three-digit strings. The editor holds a chosen flag apart from the checked
 * radios, and one case shows Update storing that flag while the radios display a different kind.
 */
#include "editors/logic/FieldVisibilityEditor.h"
#include "entities/AspFile.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/VisibilityData.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "tests/model/ModelBuilders.h"

#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// An update page of "orders" with controls for Name, City and Note (Note added by a sync, so
// left out), City read-only and Note carrying visibility data.
struct VisibilityFixture
{
    std::unique_ptr<Table> table{NewTable("orders", Table::masterKind, {"Name", "City", "Note"})};
    std::unique_ptr<Form> form{NewForm("OrderForm", table.get())};
    AspFile* file = nullptr;

    VisibilityFixture()
    {
        for (const char* name : {"Name", "City", "Note"})
            form->AddFieldRepForField(table->FindFieldByName(name));
        // Marking the Note control as added by a sync is why Note never appears in the editor's
        // rows.
        form->GetFieldReps()[2]->GetFieldRepData()->SetAddedBySync(true);
        form->CreateAspFile(7, AspFile::formOwner);
        file = form->GetAspFileAt(0);
        // Only City gets a stored visibility, so the file starts with one record, and Name shows
        // as Editable because it has none.
        auto* city = new FieldVisibility(table->FindFieldByName("City"));
        city->SetVisibilityKind(FieldVisibility::ReadOnly);
        file->AddFieldVisibility(city);
    }

    // Joins columns 1 and 2 of each row as name=kind; for the fixture as loaded this gives
    // "orders_Name=Editable;orders_City=ReadOnly;".
    std::string Properties(const FieldVisibilityEditor& editor) const
    {
        std::string text;
        for (const ListRow& row : editor.GetRows())
            text += std::string(row.cells[1]) + "=" + std::string(row.cells[2]) + ";";
        return text;
    }
};

// Encodes the checked state of the Editable, ReadOnly and Invisible radios, in that order, as one
// digit each, so "010" means only ReadOnly is checked.
std::string Checks(const FieldVisibilityEditor& editor)
{
    std::string text;
    for (int id : {FieldVisibilityEditor::EditableRadio, FieldVisibilityEditor::ReadOnlyRadio,
                   FieldVisibilityEditor::InvisibleRadio})
        text += editor.GetStates().IsChecked(id) ? '1' : '0';
    return text;
}

TEST(FieldVisibilityEditorTest, OpensWithTheFileOrDisabledWithout)
{
    VisibilityFixture fixture;
    // With a page file the list is filled and the title box shows the table name in capitals, but
    // the radios and the Update and Clear buttons stay disabled until a row is selected.
    FieldVisibilityEditor editor(*fixture.form, fixture.file);
    editor.Load();
    EXPECT_EQ(fixture.Properties(editor), "orders_Name=Editable;orders_City=ReadOnly;");
    EXPECT_EQ(std::string(editor.GetStates().GetText(FieldVisibilityEditor::TitleBox)),
              "UPDATE ORDERS");
    for (int id : {FieldVisibilityEditor::EditableRadio, FieldVisibilityEditor::UpdateButton,
                   FieldVisibilityEditor::ClearButton})
        EXPECT_FALSE(editor.GetStates().IsEnabled(id)) << id;
    EXPECT_TRUE(editor.GetStates().IsEnabled(FieldVisibilityEditor::FieldList));

    // A null file gives no rows and disables the list and title box; selecting row 0 is still
    // accepted and leaves GetCurrent null.
    FieldVisibilityEditor without(*fixture.form, nullptr);
    without.Load();
    EXPECT_TRUE(without.GetRows().empty());
    EXPECT_FALSE(without.GetStates().IsEnabled(FieldVisibilityEditor::FieldList));
    EXPECT_FALSE(without.GetStates().IsEnabled(FieldVisibilityEditor::TitleBox));
    without.SelectRow(0);
    EXPECT_EQ(without.GetCurrent(), nullptr);
}

// Each case: radios toggled (0 none), row selected and updated, and the rows afterwards.
struct RadioCase
{
    const char* name;
    // Radio ids toggled while no row is selected yet.
    std::vector<int> clicksBefore;
    int row;
    // Radio ids toggled after selecting, just before Update.
    std::vector<int> clicksAfterSelect;
    // The Checks string right after SelectRow, which reflects the selected row's stored kind:
    // "100" for Name, "010" for City.
    const char* checksAfterSelect;
    const char* expected;
};

TEST(FieldVisibilityEditorTest, UpdateStoresTheFlagSetWhateverTheButtonsShow)
{
    // In "earlier flag applies to the next row", Invisible is toggled with no row selected;
    // selecting City then checks ReadOnly ("010"), yet Update stores Invisible. In "flag toggled
    // off keeps the kind", two Editable clicks clear the flag again, so City keeps ReadOnly.
    const RadioCase cases[] = {
        {"no radio stores Editable",
         {},
         0,
         {},
         "100",
         "orders_Name=Editable;orders_City=ReadOnly;"},
        {"read only click",
         {},
         0,
         {FieldVisibilityEditor::ReadOnlyRadio},
         "100",
         "orders_Name=ReadOnly;orders_City=ReadOnly;"},
        {"earlier flag applies to the next row",
         {FieldVisibilityEditor::InvisibleRadio},
         1,
         {},
         "010",
         "orders_Name=Editable;orders_City=Invisible;"},
        {"flag toggled off keeps the kind",
         {},
         1,
         {FieldVisibilityEditor::EditableRadio, FieldVisibilityEditor::EditableRadio},
         "010",
         "orders_Name=Editable;orders_City=ReadOnly;"},
        {"last click wins",
         {},
         0,
         {FieldVisibilityEditor::EditableRadio, FieldVisibilityEditor::InvisibleRadio},
         "100",
         "orders_Name=Invisible;orders_City=ReadOnly;"},
    };
    for (const RadioCase& test : cases)
    {
        VisibilityFixture fixture;
        FieldVisibilityEditor editor(*fixture.form, fixture.file);
        editor.Load();
        for (int id : test.clicksBefore)
            editor.ToggleRadio(id);
        editor.SelectRow(test.row);
        EXPECT_EQ(Checks(editor), test.checksAfterSelect) << test.name;
        EXPECT_TRUE(editor.GetStates().IsEnabled(FieldVisibilityEditor::UpdateButton)) << test.name;
        for (int id : test.clicksAfterSelect)
            editor.ToggleRadio(id);
        editor.Update();
        EXPECT_EQ(fixture.Properties(editor), test.expected) << test.name;
        // Updating Name adds a record, giving 2; updating City changes its existing record, so the
        // count stays 1.
        EXPECT_EQ(fixture.file->GetFieldVisibilities().size(), test.row == 0 ? 2u : 1u)
            << test.name;
        // After Update every radio is unchecked and disabled again until the next selection.
        EXPECT_EQ(Checks(editor), "000") << test.name;
        EXPECT_FALSE(editor.GetStates().IsEnabled(FieldVisibilityEditor::ReadOnlyRadio))
            << test.name;
    }
}

TEST(FieldVisibilityEditorTest, RadiosAreExclusiveAndClickingTwiceClears)
{
    VisibilityFixture fixture;
    FieldVisibilityEditor editor(*fixture.form, fixture.file);
    editor.Load();
    // Checking Invisible unchecks ReadOnly and drops its flag, so only one flag is held at a time.
    editor.ToggleRadio(FieldVisibilityEditor::ReadOnlyRadio);
    editor.ToggleRadio(FieldVisibilityEditor::InvisibleRadio);
    EXPECT_EQ(Checks(editor), "001");
    EXPECT_FALSE(editor.IsFlagSet(FieldVisibilityEditor::ReadOnlyRadio));
    // A second click on the checked radio unchecks it and clears its flag, leaving no choice at
    // all.
    editor.ToggleRadio(FieldVisibilityEditor::InvisibleRadio);
    EXPECT_EQ(Checks(editor), "000");
    EXPECT_FALSE(editor.IsFlagSet(FieldVisibilityEditor::InvisibleRadio));
}

TEST(FieldVisibilityEditorTest, ClearCancelAndDataRecordsLeaveTheFileUnchanged)
{
    VisibilityFixture fixture;
    {
        FieldVisibilityEditor editor(*fixture.form, fixture.file);
        editor.Load();
        editor.SelectRow(0);
        editor.ToggleRadio(FieldVisibilityEditor::InvisibleRadio);
        // Clear unchecks the radios and deselects the row but keeps the Invisible flag, as
        // IsFlagSet shows; nothing is written, so the count checked after the block stays 1.
        editor.Clear();
        EXPECT_EQ(Checks(editor), "000");
        EXPECT_TRUE(editor.IsFlagSet(FieldVisibilityEditor::InvisibleRadio));
        EXPECT_EQ(editor.GetSelectedRow(), -1);
        EXPECT_FALSE(editor.GetStates().IsEnabled(FieldVisibilityEditor::ClearButton));
        editor.Close();
        EXPECT_EQ(editor.GetCurrent(), nullptr);
    }
    EXPECT_EQ(fixture.file->GetFieldVisibilities().size(), 1u);

    // Giving City visibility data makes its row read "Visibility depends on Data" and disables the
    // Invisible radio once it is selected; Update stays enabled but leaves the kind ReadOnly,
    // although Invisible was toggled before selecting.
    fixture.file->FindFieldVisibility(fixture.table->FindFieldByName("City"))
        ->SetVisibilityData(new VisibilityData);
    FieldVisibilityEditor editor(*fixture.form, fixture.file);
    editor.Load();
    EXPECT_EQ(fixture.Properties(editor),
              "orders_Name=Editable;orders_City=Visibility depends on Data;");
    editor.ToggleRadio(FieldVisibilityEditor::InvisibleRadio);
    editor.SelectRow(1);
    EXPECT_FALSE(editor.GetStates().IsEnabled(FieldVisibilityEditor::InvisibleRadio));
    EXPECT_TRUE(editor.GetStates().IsEnabled(FieldVisibilityEditor::UpdateButton));
    editor.Update();
    // Index 0 is City's record, the only one the file holds.
    EXPECT_EQ(fixture.file->GetFieldVisibilities()[0]->GetVisibilityKind(),
              FieldVisibility::ReadOnly);
}

TEST(FieldVisibilityEditorTest, LeavingTheTitleBoxRetitlesTheFile)
{
    VisibilityFixture fixture;
    FieldVisibilityEditor editor(*fixture.form, fixture.file);
    editor.Load();
    editor.LeaveTitle("Change order");
    EXPECT_EQ(std::string(fixture.file->GetPageTitle()), "Change order");
}

// A title typed in a box that was not left: OK takes it, Escape asks about it first; the title
// shown as loaded is neither taken nor asked about.
TEST(FieldVisibilityEditorTest, ATitleTypedAndNotTakenIsTakenByOkAndAskedAboutOnEscape)
{
    VisibilityFixture fixture;
    FieldVisibilityEditor editor(*fixture.form, fixture.file);
    editor.Load();
    // The file's title before anything is taken, compared again after TakeTitle of the unchanged
    // text.
    const CString stored = fixture.file->GetTitle();
    const CString shown = editor.GetStates().GetText(FieldVisibilityEditor::TitleBox);
    ScriptedMessageBoxes boxes{IDCANCEL};
    // Text equal to what Load put in the box is not asked about: IDNO returns with no box, since
    // the only text recorded below is for "Change order".
    EXPECT_EQ(editor.AskAboutTitle(shown), IDNO);
    editor.TakeTitle(shown);
    EXPECT_EQ(fixture.file->GetTitle(), stored);
    // A different title shows the question and returns the scripted IDCANCEL.
    EXPECT_EQ(editor.AskAboutTitle("Change order"), IDCANCEL);
    EXPECT_EQ(boxes.ShownTexts(),
              std::vector<std::string>{
                  "The file header \"Change order\" has not been updated. Update it?"});
    editor.TakeTitle("Change order");
    EXPECT_EQ(std::string(fixture.file->GetPageTitle()), "Change order");
    // Once taken, the same text no longer differs from the file's title, so nothing is asked.
    EXPECT_EQ(editor.AskAboutTitle("Change order"), IDNO);
}

// OK, Escape and the close box ask about a radio clicked for the selected row that "Update" would
// store as another kind. Steps: a digit selects that row, E R I click a radio, C clears, U updates;
// then the answer (Y N C, or - when nothing is asked), whether it closes and the rows after.
TEST(FieldVisibilityEditorTest, AVisibilityChosenAndNotUpdatedIsAskedAbout)
{
    // The rows as loaded, expected whenever nothing gets stored.
    const std::string kept = "orders_Name=Editable;orders_City=ReadOnly;";
    const std::map<char, int> radios = {{'E', FieldVisibilityEditor::EditableRadio},
                                        {'R', FieldVisibilityEditor::ReadOnlyRadio},
                                        {'I', FieldVisibilityEditor::InvisibleRadio}};
    // Each tuple holds the steps, the scripted answer, whether TakeOrDropChoice reports closing,
    // and the rows after reloading. For "0R", answering Y stores ReadOnly on Name, N drops the
    // choice, and C keeps the editor open.
    const std::tuple<std::string, char, bool, std::string> cases[] = {
        {"0R", 'Y', true, "orders_Name=ReadOnly;orders_City=ReadOnly;"},
        {"0I", 'N', true, kept},
        {"0R", 'C', false, kept},
        // The kind the row has, a radio clicked off, a flag left from before the row.
        {"1R", '-', true, kept},
        {"1EE", '-', true, kept},
        {"I0", '-', true, kept},
        {"0IC", '-', true, kept},
        {"0IU", '-', true, "orders_Name=Invisible;orders_City=ReadOnly;"},
    };
    for (const auto& [steps, answer, closes, rows] : cases)
    {
        SCOPED_TRACE(steps);
        VisibilityFixture fixture;
        FieldVisibilityEditor editor(*fixture.form, fixture.file);
        editor.Load();
        for (const char step : steps)
        {
            // Steps run in order; a row is a single digit, so only rows 0 to 9 can be named.
            if (std::isdigit(step))
                editor.SelectRow(step - '0');
            else if (step == 'C')
                editor.Clear();
            else if (step == 'U')
                editor.Update();
            else
                editor.ToggleRadio(radios.at(step));
        }
        // When nothing should be asked ('-'), IDYES is still scripted, and the box count then
        // checks that no box was shown.
        ScriptedMessageBoxes boxes{answer == 'N' ? IDNO : answer == 'C' ? IDCANCEL : IDYES};
        EXPECT_EQ(editor.TakeOrDropChoice(), closes);
        EXPECT_EQ(boxes.ShownTexts().size(), answer == '-' ? 0u : 1u);
        // Reloading rebuilds the rows from the file, so they show only what was actually stored.
        editor.Load();
        EXPECT_EQ(fixture.Properties(editor), rows);
    }
}
} // namespace
