/*
 * Tests the variable editor, which edits a page's list of field–variable maps, passed in through
 * EditFieldVariableMaps together with the page itself. Open fills the grid from that list.
 * AddOrUpdate, ClickRow, Delete and Close then change the page's list directly, so tests read the
 * result back from the page. Each test seeds variables with AddMap and scripts message-box
 * answers. It then checks names, rows, control states and box texts.
 */
#include "editors/logic/VariableEditor.h"
#include "entities/Form.h"
#include "entities/FormInterface.h"
#include "entities/Variable.h"
#include "model/FieldRep.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "tests/editors/logic/EditorTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace
{

// Each variable gets the value "v"; the field defaults to null, so the map ties the variable to no
// field. The page receives the map through AddFieldVariableMap.
FieldVariableMap* AddMap(FormInterface& page, const char* name, int kind, Field* field = nullptr)
{
    auto* variable = new Variable();
    variable->SetName(name);
    variable->SetValue("v");
    variable->SetKind(kind);
    auto* map = new FieldVariableMap{field, variable};
    page.AddFieldVariableMap(map);
    return map;
}

std::vector<CString> Names(const FormInterface& page)
{
    std::vector<CString> names;
    for (const FieldVariableMap* map : page.GetFieldVariableMaps())
        names.push_back(map->variable->GetFieldName());
    return names;
}
} // namespace

TEST(VariableEditorTest, OpeningTakesOutAndFreesTheSoftDeleteVariables)
{
    OpenNewProject open;
    Form page;
    // Both names ending in Is_Deleted, with and without a prefix, are removed from the page by
    // Open; only city remains.
    AddMap(page, "customer_Is_Deleted", Variable::pageKind);
    AddMap(page, "city", Variable::pageKind);
    AddMap(page, "Is_Deleted", Variable::pageKind);
    VariableEditor editor(open.project, page.EditFieldVariableMaps(), &page);
    editor.Open();
    EXPECT_EQ(std::vector<CString>{"city"}, Names(page));
    ASSERT_EQ(1u, editor.GetRows().size());
    // A row's cells are an empty first cell, the name and the value.
    EXPECT_EQ((std::vector<CString>{"", "city", "v"}), editor.GetRows()[0].cells);
    // With no row clicked, the Input option is checked and Local is not.
    EXPECT_TRUE(editor.States().IsChecked(VariableEditor::IDC_INPUT));
    EXPECT_FALSE(editor.States().IsChecked(VariableEditor::IDC_LOCAL));
}

TEST(VariableEditorTest, AddAndUpdateMakeInputVariablesAndAnEmptyNameIsRefused)
{
    OpenNewProject open;
    Form page;
    AddMap(page, "p", Variable::parameterKind);
    VariableEditor editor(open.project, page.EditFieldVariableMaps(), &page);
    editor.Open();
    ScriptedMessageBoxes boxes;
    editor.AddOrUpdate();
    EXPECT_EQ(std::vector<std::string>{"Please enter valid variable name."}, Texts(boxes));
    // U+202E is a control character; the message writes its UTF-8 bytes as \x escapes so the name
    // stays readable.
    editor.States().SetText(VariableEditor::IDC_NAME, "q\u202E");
    editor.AddOrUpdate();
    EXPECT_EQ(Texts(boxes).back(), "The name \"q\\xE2\\x80\\xAE\" cannot be taken: it holds "
                                   "control characters.\nPlease enter another name.");
    EXPECT_EQ(editor.GetRows().size(), 1u);
    // Each of these names is refused with a reason after the shared prefix, and no row is added.
    for (const char* name : {"q-r", "q r", "order", "9q"})
    {
        editor.States().SetText(VariableEditor::IDC_NAME, name);
        editor.AddOrUpdate();
        EXPECT_EQ(Texts(boxes).back().rfind(
                      "The name \"" + std::string(name) + "\" cannot be taken: it ", 0),
                  0u)
            << Texts(boxes).back();
        EXPECT_EQ(editor.GetRows().size(), 1u);
    }
    editor.States().SetText(VariableEditor::IDC_NAME, "q");
    // A CRLF in the default value is refused, since the value is written into a script string.
    editor.States().SetText(VariableEditor::IDC_DEFAULT_VALUE, "a\r\nb");
    editor.AddOrUpdate();
    EXPECT_EQ(Texts(boxes).back(), "The default value cannot hold a line break: the classic pages "
                                   "write it into a script string.\nPlease enter it on one line.");
    EXPECT_EQ(editor.GetRows().size(), 1u);
    editor.States().SetText(VariableEditor::IDC_DEFAULT_VALUE, "1");
    // q is added; row 0 is still p, a parameter-kind variable, which shows as Local and turns the
    // button into Update.
    editor.AddOrUpdate();
    editor.ClickRow(0);
    EXPECT_TRUE(editor.States().IsChecked(VariableEditor::IDC_LOCAL));
    EXPECT_EQ("Update", editor.States().GetText(VariableEditor::IDC_ADD));
    editor.States().SetText(VariableEditor::IDC_NAME, "p2");
    // Updating renames p to p2; afterwards every variable on the page is of page kind, the button
    // reads Add again and Delete is disabled.
    editor.AddOrUpdate();
    EXPECT_EQ((std::vector<CString>{"p2", "q"}), Names(page));
    for (const FieldVariableMap* map : page.GetFieldVariableMaps())
        EXPECT_EQ(Variable::pageKind, map->variable->GetKind());
    EXPECT_EQ("Add", editor.States().GetText(VariableEditor::IDC_ADD));
    EXPECT_FALSE(editor.States().IsEnabled(VariableEditor::IDC_DELETE));
    // Clicking no row resets the options to Input.
    editor.ClickRow(-1);
    EXPECT_TRUE(editor.States().IsChecked(VariableEditor::IDC_INPUT));
}

TEST(VariableEditorTest, DeleteAsksAndNeverDeletesAGlobalOrAShownVariable)
{
    struct Case
    {
        int kind;
        bool shownByControl;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        bool deleted;
    };
    // A page variable goes on OK and stays on Cancel; a shared variable, or one shown by a
    // control, gets a second box and stays.
    const Case cases[] = {
        {Variable::pageKind, false, {IDOK}, {"Do you want to delete variable \"city\"?"}, true},
        {Variable::pageKind,
         false,
         {IDCANCEL},
         {"Do you want to delete variable \"city\"?"},
         false},
        {Variable::sharedKind,
         false,
         {IDOK, IDOK},
         {"Do you want to delete variable \"city\"?", "Variable not free for deletion"},
         false},
        {Variable::pageKind,
         true,
         {IDOK, IDOK},
         {"Do you want to delete variable \"city\"?", "Variable not free for deletion"},
         false},
    };
    for (const Case& c : cases)
    {
        OpenNewProject open;
        Form page;
        FieldVariableMap* map = AddMap(page, "city", c.kind);
        auto* control = new FieldRep();
        if (c.shownByControl)
            control->SetVariable(map->variable);
        page.AddFieldRep(control);
        {
            // The inner scope ends the editor before the test unlinks the control and cleans up.
            VariableEditor editor(open.project, page.EditFieldVariableMaps(), &page);
            editor.Open();
            ScriptedMessageBoxes boxes;
            for (int answer : c.answers)
                boxes.Answer(answer);
            editor.ClickRow(0);
            editor.Delete();
            EXPECT_EQ(c.boxes, Texts(boxes)) << c.kind;
            EXPECT_EQ(c.deleted ? 0u : 1u, page.GetFieldVariableMaps().size()) << c.kind;
            EXPECT_EQ(c.deleted ? 0u : 1u, editor.GetRows().size()) << c.kind;
        }
        control->SetVariable(nullptr);
        // The shared variable survives Delete, and the test empties the page's list and frees the
        // variable and its map itself.
        if (c.kind == Variable::sharedKind)
        {
            page.EditFieldVariableMaps().clear();
            delete map->variable;
            delete map;
        }
    }
}

TEST(VariableEditorTest, OkAsksAboutAVariableTypedAndNotAddedOrUpdated)
{
    const struct
    {
        int row;
        const char* name;
        int answer;
        bool closes;
        std::vector<CString> names;
        std::vector<std::string> asked;
    } cases[] = {
        {-1, "", IDYES, true, {"p"}, {}},
        {-1, "p", IDYES, true, {"p"}, {}},
        {-1, "q", IDCANCEL, false, {"p"}, {"The variable \"q\" has not been added. Add it?"}},
        {-1, "q", IDNO, true, {"p"}, {"The variable \"q\" has not been added. Add it?"}},
        {-1, "q", IDYES, true, {"p", "q"}, {"The variable \"q\" has not been added. Add it?"}},
        {0, "p", IDYES, true, {"p"}, {}},
        {0, "p2", IDYES, true, {"p2"}, {"The variable \"p2\" has not been updated. Update it?"}},
    };
    for (const auto& each : cases)
    {
        OpenNewProject open;
        Form page;
        AddMap(page, "p", Variable::pageKind);
        VariableEditor editor(open.project, page.EditFieldVariableMaps(), &page);
        editor.Open();
        editor.ClickRow(each.row);
        editor.States().SetText(VariableEditor::IDC_NAME, each.name);
        editor.States().SetText(VariableEditor::IDC_DEFAULT_VALUE, "v");
        ScriptedMessageBoxes boxes{each.answer};
        EXPECT_EQ(editor.Close(), each.closes) << each.name;
        EXPECT_EQ(Names(page), each.names) << each.name;
        EXPECT_EQ(Texts(boxes), each.asked) << each.name;
    }
}

TEST(VariableEditorTest, AVariableAddedEmptiesTheBoxesSoThatASecondAddAddsNothing)
{
    OpenNewProject open;
    Form page;
    VariableEditor editor(open.project, page.EditFieldVariableMaps(), &page);
    editor.Open();
    editor.States().SetText(VariableEditor::IDC_NAME, "city");
    editor.States().SetText(VariableEditor::IDC_DEFAULT_VALUE, "Oslo");
    ScriptedMessageBoxes boxes;
    editor.AddOrUpdate();
    // A successful add clears both boxes, so the second AddOrUpdate sees an empty name and is
    // refused.
    EXPECT_EQ("", editor.States().GetText(VariableEditor::IDC_NAME));
    EXPECT_EQ("", editor.States().GetText(VariableEditor::IDC_DEFAULT_VALUE));
    editor.AddOrUpdate();
    EXPECT_EQ(std::vector<CString>{"city"}, Names(page));
    EXPECT_EQ(std::vector<std::string>{"Please enter valid variable name."}, Texts(boxes));
}

// Every kind of page: a name the page holds already, in any case, is refused by Add, Update of
// another row and Yes to the close question alike, with a message; a row renamed to itself in
// another case is taken.
TEST(VariableEditorTest, ANameThePageHoldsIsRefusedInAnyCase)
{
    // The row clicked first (-1: none, Add), the name typed, whether the close question takes it
    // (Yes) rather than Add or Update, whether it is refused, and the names afterwards.
    const std::tuple<int, const char*, bool, bool, std::vector<CString>> cases[] = {
        {-1, "FYEAR", false, true, {"fyear", "city"}},
        {-1, "FYear", true, true, {"fyear", "city"}},
        {1, "FYEAR", false, true, {"fyear", "city"}},
        {1, "Fyear", true, true, {"fyear", "city"}},
        {0, "FYEAR", false, false, {"FYEAR", "city"}},
        {-1, "fyear2", false, false, {"fyear", "city", "fyear2"}},
    };
    // Counts every registered runtime class derived from FormInterface, and runs all cases on a
    // page created from each one.
    int kinds = 0;
    for (const CRuntimeClass* runtimeClass : CRuntimeClass::RegisteredClasses())
    {
        if (!runtimeClass->IsDerivedFrom(RUNTIME_CLASS(FormInterface)))
            continue;
        ++kinds;
        for (const auto& [row, typed, closing, refused, names] : cases)
        {
            SCOPED_TRACE(std::string(runtimeClass->m_lpszClassName) + " " + typed);
            OpenNewProject open;
            std::unique_ptr<FormInterface> page(
                dynamic_cast<FormInterface*>(runtimeClass->CreateObject()));
            ASSERT_NE(page, nullptr);
            AddMap(*page, "fyear", Variable::pageKind);
            AddMap(*page, "city", Variable::pageKind);
            VariableEditor editor(open.project, page->EditFieldVariableMaps(), page.get());
            editor.Open();
            editor.ClickRow(row);
            editor.States().SetText(VariableEditor::IDC_NAME, typed);
            // IDYES answers the close question, so Close tries to take the typed name.
            ScriptedMessageBoxes boxes{IDYES};
            if (closing)
                EXPECT_EQ(editor.Close(), !refused);
            else
                editor.AddOrUpdate();
            const std::vector<std::string> shown = Texts(boxes);
            // The message names the clashing variable as stored ("fyear"), not as typed.
            EXPECT_EQ(shown.empty() ? "" : shown.back(),
                      refused ? "The name \"" + std::string(typed) +
                                    "\" cannot be taken: the page already holds the variable "
                                    "\"fyear\".\nPlease enter another name."
                              : "");
            EXPECT_EQ(Names(*page), names);
        }
    }
    // Form, master-detail and map forms, the report kinds and dashboards, at the least.
    EXPECT_GE(kinds, 8);
}
