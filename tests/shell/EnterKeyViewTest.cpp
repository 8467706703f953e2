#include "designers/logic/DashBoardDesigner.h"
#include "designers/logic/GridDialogs.h"
#include "editors/ProcedureDlg.h"
#include "editors/TableDialog.h"
#include "editors/logic/ProcedureEditor.h"
#include "editors/logic/TableDesigner.h"
#include "entities/Procedure.h"
#include "model/Field.h"
#include "model/Module.h"
#include "model/ProjectStore.h"
#include "model/Table.h"
#include "platform/ui/ScriptedDesktop.h"
#include "shell/ForgeonView.h"
#include "tests/editors/logic/DesignedProject.h"
#include "tests/shell/ShellTestSupport.h"

#include <QPushButton>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
// What one press did: what was pressed, the view shown afterwards, the project as saved, and the
// messages and dialogs it showed.
struct Outcome
{
    std::string pressed;
    RightPane pane;
    std::size_t project;
    std::vector<std::string> messages;
    std::vector<UINT> dialogs;
    bool operator==(const Outcome&) const = default;
};

// The push buttons of the window, its pages' too, that show and can be pressed.
std::vector<QPushButton*> PressableButtons(CWnd& window)
{
    std::vector<QPushButton*> buttons;
    for (QPushButton* button : window.GetSafeHwnd()->findChildren<QPushButton*>())
    {
        if (button->isVisibleTo(window.GetSafeHwnd()) && button->isEnabled())
            buttons.push_back(button);
    }
    return buttons;
}

// Gives the button the focus and presses the key there, as the user does.
std::string PressKeyOn(QPushButton* button, const char* key)
{
    CWnd& control = *CWnd::FromHandle(button);
    EXPECT_TRUE(DialogDriver(*control.GetParent()).TypeKeys(control.GetDlgCtrlID(), key));
    return " " + button->text().toStdString();
}

// Presses with the key every push button of every view of the right pane, each view opened on a
// new entity of its kind before each press, and every button of each dialog that such a press
// opens, in a program whose tables were made in the table designer.
std::vector<Outcome> PressEveryButton(const char* key)
{
    RunningProgram program;
    RecordingHost host;
    DesignedProject::DesignTables(program.Project(), host);
    const ScriptedDesktop desktop;
    std::vector<Outcome> outcomes;
    std::vector<UINT> shown;
    std::optional<std::size_t> inDialog;
    std::size_t dialogButtons = 0;
    std::string pressedInDialog;
    const ModalHook previous = SetModalHook(
        [&](CDialog& dialog)
        {
            shown.push_back(dialog.GetTemplateId());
            const std::vector<QPushButton*> buttons = PressableButtons(dialog);
            if (shown.size() == 1 && !inDialog)
                dialogButtons = buttons.size();
            else if (shown.size() == 1 && *inDialog < buttons.size())
                pressedInDialog =
                    " / " + std::to_string(shown[0]) + PressKeyOn(buttons[*inDialog], key);
        });
    const auto press = [&](RightPane pane, std::size_t button, std::optional<std::size_t> second)
    {
        MainFrame& frame = program.Frame();
        if (pane == RightPane::SQLView || pane == RightPane::StartPage)
            frame.ShowRightPane(pane);
        else
            frame.GetTreeView()->EditEntity(pane, nullptr);
        const std::size_t messages = program.boxes.Shown().size();
        shown.clear();
        inDialog = second;
        pressedInDialog.clear();
        std::string pressed = std::to_string(static_cast<int>(pane));
        const std::vector<QPushButton*> buttons = PressableButtons(*frame.GetRightPaneView(pane));
        if (button < buttons.size())
        {
            pressed += PressKeyOn(buttons[button], key);
            pressed += pressedInDialog;
        }
        QApplication::processEvents();
        const std::string path = program.PathOf("walk.wvt");
        EXPECT_TRUE(ProjectStore().ArchiveProject(&program.Project(), path.c_str(), FALSE));
        const std::vector<std::string> texts = program.boxes.ShownTexts();
        outcomes.push_back({pressed,
                            frame.GetCurrentRightPane(),
                            std::hash<std::string>{}(ReadHostFile(path)),
                            {texts.begin() + static_cast<std::ptrdiff_t>(messages), texts.end()},
                            shown});
        return buttons.size();
    };
    for (int index = 0; index < kRightPaneCount; ++index)
    {
        const auto pane = static_cast<RightPane>(index);
        for (std::size_t button = 0, count = 1; button < count; ++button)
        {
            dialogButtons = 0;
            count = press(pane, button, std::nullopt);
            for (std::size_t second = 0, opened = dialogButtons; second < opened; ++second)
                press(pane, button, second);
        }
    }
    SetModalHook(previous);
    return outcomes;
}
} // namespace

// Every push button of the views that the right pane shows, and of the dialogs they open, does
// with Enter what it does with Space.
TEST(EnterKeyViewTest, EveryButtonOfThePaneViewsAndOfTheirDialogsTakesEnterAsSpace)
{
    const std::vector<Outcome> spaced = PressEveryButton(" ");
    const std::vector<Outcome> entered = PressEveryButton("\n");
    std::vector<std::string> differing;
    std::size_t changes = 0;
    for (std::size_t index = 0; index < spaced.size() && index < entered.size(); ++index)
    {
        if (!(spaced[index] == entered[index]))
            differing.push_back(spaced[index].pressed + " (Enter: " + entered[index].pressed + ")");
        changes += index > 0 && spaced[index].project != spaced[index - 1].project ? 1 : 0;
    }
    EXPECT_EQ(differing, std::vector<std::string>{});
    EXPECT_EQ(spaced.size(), entered.size());
    EXPECT_GT(changes, 0u);
}

namespace
{
// A field typed into a new table's designer, the focus moved on with Tab to Add and the key
// pressed there: the fields of the table the designer makes.
std::vector<CString> FieldsAddedWith(const char* key)
{
    RunningProgram program;
    program.Frame().EditTable(nullptr, Table::masterKind);
    auto& view =
        dynamic_cast<TableDialog&>(*program.Frame().GetRightPaneView(RightPane::TableView));
    DialogDriver user(view);
    EXPECT_TRUE(user.TypeKeys(TableDesigner::IDC_FIELD_NAME, "city"));
    const QWidget* add = view.GetDlgItem(TableDesigner::IDC_ADD)->GetSafeHwnd();
    for (int tabs = 0; tabs < 12 && view.GetSafeHwnd()->focusWidget() != add; ++tabs)
        EXPECT_TRUE(user.TypeKeys("\t"));
    EXPECT_TRUE(user.TypeKeys(key));
    std::vector<CString> names;
    for (const Field* field : view.GetDesigner()->GetTable()->GetFields())
        names.push_back(field->GetFieldName());
    return names;
}

// The text of a new procedure over "author" changed by hand, the focus moved on with Tab to
// Apply and the key pressed there: whether the procedure keeps the text as typed.
bool TextAppliedWith(const char* key)
{
    RunningProgram program;
    RecordingHost host;
    DesignedProject::DesignTables(program.Project(), host);
    program.Frame().GetTreeView()->EditEntity(RightPane::ProcedureView, nullptr);
    auto& view =
        dynamic_cast<ProcedureDlg&>(*program.Frame().GetRightPaneView(RightPane::ProcedureView));
    DialogDriver user(view);
    EXPECT_TRUE(user.Select(ProcedureEditor::IDC_MAIN_TABLE,
                            ComboIndexOf(view, ProcedureEditor::IDC_MAIN_TABLE, "author")));
    EXPECT_TRUE(user.Click(ProcedureEditor::IDC_ADD_MAIN_TABLE));
    const CString typed = user.GetText(ProcedureEditor::IDC_TEXT) + " ";
    EXPECT_TRUE(user.SetText(ProcedureEditor::IDC_TEXT, typed));
    EXPECT_TRUE(user.TypeKeys(ProcedureEditor::IDC_TEXT, "\t"));
    EXPECT_TRUE(user.TypeKeys(key));
    const Procedure& procedure = *view.GetEditor()->GetProcedure();
    return procedure.GetProcedureText() == typed && procedure.GetTextFlag();
}

// A new dashboard of one cell named "Board" and the key pressed on OK: whether the module holds
// it.
bool DashBoardStoredWith(const char* key)
{
    RunningProgram program;
    program.Frame().GetTreeView()->EditEntity(RightPane::DashBoardView, nullptr);
    DialogDriver user(*program.Frame().GetRightPaneView(RightPane::DashBoardView));
    program.dialogs.Answer(
        [](CDialog&, DialogDriver& size)
        {
            ASSERT_TRUE(size.SetText(GridSizeInput::IDC_NUM_ROWS, "1"));
            ASSERT_TRUE(size.SetText(GridSizeInput::IDC_NUM_COLUMNS, "1"));
            ASSERT_TRUE(size.PressOk());
        });
    EXPECT_TRUE(user.Click(DashBoardDesigner::IDC_ADD));
    EXPECT_TRUE(user.SetText(DashBoardDesigner::IDC_NAME, "Board"));
    EXPECT_TRUE(user.SetText(DashBoardDesigner::IDC_HEADER, "Sales"));
    EXPECT_TRUE(user.TypeKeys(DashBoardDesigner::IDC_OK, key));
    return program.Project().GetCurrentModule()->FindDashBoardByName("Board") != nullptr;
}
} // namespace

// Enter on the table designer's Add, the procedure editor's Apply and the dashboard designer's OK
// stores what Space stores: a field, a text, a dashboard.
TEST(EnterKeyViewTest, EnterOnAddApplyAndOkStoresWhatSpaceStores)
{
    for (const char* key : {" ", "\n"})
    {
        SCOPED_TRACE(key);
        EXPECT_EQ(FieldsAddedWith(key), std::vector<CString>{"city"});
        EXPECT_TRUE(TextAppliedWith(key));
        EXPECT_TRUE(DashBoardStoredWith(key));
    }
}
