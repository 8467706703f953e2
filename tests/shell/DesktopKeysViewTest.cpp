#include "editors/logic/FormEditor.h"
#include "entities/Form.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/ScriptedPopupMenus.h"
#include "platform/ui/TreeView.h"
#include "shell/BrowseFilePathDlg.h"
#include "shell/ForgeonView.h"
#include "tests/editors/logic/DesignedProject.h"
#include "tests/shell/ShellTestSupport.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QContextMenuEvent>
#include <QCursor>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <set>
#include <string>
#include <vector>

namespace
{
// Shown and active, so that keys take their way through the window's shortcuts.
void Activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

Qt::Key UnderlinedKey(const QString& text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(text);
    return mnemonic.isEmpty() ? Qt::Key(0) : mnemonic[0].key();
}
} // namespace

// On every row of the project tree, with the pointer off the tree, the menu key and Shift+F10
// show at the row the menu that a right click on the row shows, and keep the selection there.
TEST(DesktopKeysViewTest, TheMenuKeysShowTheSelectedRowsMenuAtTheRow)
{
    RunningProgram program;
    ScriptedPopupMenus menus;
    ForgeonView& view = *program.Frame().GetTreeView();
    CTreeCtrl& tree = view.GetTreeCtrl();
    auto* widget = static_cast<QTreeWidget*>(tree.GetSafeHwnd());
    Activate(program.Frame().GetSafeHwnd());
    widget->expandAll();
    QCursor::setPos(widget->mapToGlobal(widget->rect().bottomRight() + QPoint(200, 200)));
    std::size_t withMenu = 0;
    for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextVisibleItem(item))
    {
        SCOPED_TRACE(tree.GetItemText(item).GetString());
        const std::size_t before = menus.Shown().size();
        view.ShowContextMenu(item, CPoint(0, 0));
        const bool hasMenu = menus.Shown().size() > before;
        tree.SelectItem(item);
        widget->setFocus();
        // The menu key, as the window system hands it to the focused control.
        const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &menuKey);
        QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
        ASSERT_EQ(menus.Shown().size(), before + (hasMenu ? 3 : 0));
        EXPECT_EQ(tree.GetSelectedItem(), item);
        CRect row;
        ASSERT_TRUE(tree.GetItemRect(item, &row, FALSE));
        tree.ClientToScreen(&row);
        ++row.bottom;
        for (std::size_t keyed = before + 1; keyed < menus.Shown().size(); ++keyed)
        {
            EXPECT_EQ(menus.Shown()[keyed].entries.size(), menus.Shown()[before].entries.size());
            EXPECT_TRUE(row.PtInRect(menus.Shown()[keyed].point));
        }
        withMenu += hasMenu ? 1 : 0;
    }
    EXPECT_GT(withMenu, 12u);
    // A right click acts on the row clicked, wherever the selection is.
    const auto forms =
        static_cast<HTREEITEM>((*program.Project().GetBaseModule()->GetTreeItems())[2]);
    tree.SelectItem(tree.GetRootItem());
    EXPECT_TRUE(DialogDriver(view).RightClickTreeItem(CTreeView::kTreeId, forms, 0));
    EXPECT_EQ(tree.GetSelectedItem(), forms);
}

// Each button that a view of the right pane shows with an underlined letter: Alt and the letter,
// typed in the view, press it and open no menu. Where the menu bar's letters are the same, the
// tree keeps them.
TEST(DesktopKeysViewTest, ALetterAPaneViewsButtonUnderlinesPressesIt)
{
    RunningProgram program;
    RecordingHost host;
    DesignedProject::DesignTables(program.Project(), host);
    MainFrame& frame = program.Frame();
    auto* window = static_cast<QMainWindow*>(frame.GetSafeHwnd());
    Activate(window);
    std::set<std::string> clashes;
    for (int index = 0; index < kRightPaneCount; ++index)
    {
        const auto pane = static_cast<RightPane>(index);
        for (std::size_t button = 0, count = 1; button < count; ++button)
        {
            frame.ShowRightPane(pane);
            frame.GetTreeView()->EditEntity(pane, nullptr);
            QWidget* view = frame.GetRightPaneView(pane)->GetSafeHwnd();
            std::vector<QAbstractButton*> underlined;
            for (QAbstractButton* each : view->findChildren<QAbstractButton*>())
            {
                if (each->isVisible() && each->isEnabled() && UnderlinedKey(each->text()) != 0)
                    underlined.push_back(each);
            }
            if ((count = underlined.size()) == 0)
                break;
            const Qt::Key key = UnderlinedKey(underlined[button]->text());
            int clicks = 0;
            QObject::connect(underlined[button], &QAbstractButton::clicked, [&] { ++clicks; });
            for (QAction* menu : window->menuBar()->actions())
            {
                if (UnderlinedKey(menu->text()) == key)
                    clashes.insert(
                        (underlined[button]->text() + " / " + menu->text()).toStdString());
            }
            view->nextInFocusChain()->setFocus();
            QTest::keyClick(window->focusWidget(), key, Qt::AltModifier);
            EXPECT_EQ(clicks, 1) << underlined[button]->text().toStdString();
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
    }
    EXPECT_EQ(clashes, (std::set<std::string>{"&Form Procedures / &File", "Add &Ref Field / &Roles",
                                              "Assign &Function / &File"}));
    frame.GetTreeView()->EditEntity(RightPane::DashBoardView, nullptr);
    frame.GetTreeView()->GetTreeCtrl().GetSafeHwnd()->setFocus();
    QTest::keyClick(window->focusWidget(), Qt::Key_F, Qt::AltModifier);
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
}

namespace
{
// A dialog made from the template alone, shown and active.
struct BareDialog
{
    explicit BareDialog(const DialogTemplate& shown) : dialog(shown.resourceId)
    {
        dialog.Create(shown.resourceId);
        Activate(dialog.GetSafeHwnd());
    }
    CDialog dialog;
};
} // namespace

// Every dialog, made from its template: an arrow ticks the radio button it reaches, round its
// group; the first Down in a list or tree without a current row picks the first row, and Enter
// there presses the dialog's default button with that row kept.
TEST(DesktopKeysViewTest, ArrowsTickRadioButtonsAndEnterInAListPressesTheDefaultButton)
{
    RunningProgram program;
    std::size_t groups = 0;
    std::size_t lists = 0;
    for (const DialogTemplate* shown : RegisteredDialogTemplates())
    {
        SCOPED_TRACE(shown->resourceId);
        std::vector<std::vector<int>> radioGroups;
        bool hasDefault = false;
        for (std::size_t index = 0; index < shown->controls.size(); ++index)
        {
            const DialogControl& control = shown->controls[index];
            if (control.kind == ControlKind::RadioButton &&
                (index == 0 || shown->controls[index - 1].kind != control.kind || control.group))
                radioGroups.emplace_back();
            if (control.kind == ControlKind::RadioButton && !control.hidden)
                radioGroups.back().push_back(control.id);
            hasDefault |= control.kind == ControlKind::DefPushButton && !control.hidden;
        }
        for (const std::vector<int>& group : radioGroups)
        {
            if (group.size() < 2)
                continue;
            ++groups;
            BareDialog bare(*shown);
            bare.dialog.GetDlgItem(group.front())->GetSafeHwnd()->setFocus();
            for (const auto& [key, ticked] :
                 {std::pair{Qt::Key_Right, group[1]}, std::pair{Qt::Key_Left, group.front()},
                  std::pair{Qt::Key_Up, group.back()}})
            {
                QTest::keyClick(QApplication::focusWidget(), key);
                EXPECT_NE(bare.dialog.IsDlgButtonChecked(ticked), 0u) << ticked;
                EXPECT_EQ(QApplication::focusWidget(),
                          bare.dialog.GetDlgItem(ticked)->GetSafeHwnd());
            }
        }
        for (const DialogControl& control : shown->controls)
        {
            if (control.hidden ||
                (control.kind != ControlKind::ListCtrl && control.kind != ControlKind::ListBox &&
                 control.kind != ControlKind::TreeCtrl))
                continue;
            ++lists;
            BareDialog bare(*shown);
            auto* view =
                qobject_cast<QAbstractItemView*>(bare.dialog.GetDlgItem(control.id)->GetSafeHwnd());
            if (auto* rows = qobject_cast<QTreeWidget*>(view))
            {
                rows->setColumnCount(1);
                rows->addTopLevelItems({new QTreeWidgetItem({"first"}), new QTreeWidgetItem});
            }
            else
                static_cast<QListWidget*>(view)->addItems({"first", "second"});
            const auto highlighted = [view]
            {
                const QModelIndexList rows = view->selectionModel()->selectedRows();
                return rows.size() == 1 ? rows.front().row() : -1;
            };
            int pressed = 0;
            for (QPushButton* button : bare.dialog.GetSafeHwnd()->findChildren<QPushButton*>())
            {
                if (button->isDefault())
                    QObject::connect(button, &QPushButton::clicked, [&pressed] { ++pressed; });
            }
            view->setFocus();
            QTest::keyClick(view, Qt::Key_Down);
            EXPECT_EQ(highlighted(), 0);
            QTest::keyClick(view, Qt::Key_Return);
            EXPECT_EQ(highlighted(), 0);
            // A form view or page made a dialog of its own has no default button of its own.
            if (hasDefault && (shown->style & WS_CHILD) == 0)
                EXPECT_EQ(pressed, 1);
        }
    }
    EXPECT_GT(groups, 5u);
    EXPECT_GT(lists, 40u);
}

// In every dialog, a refusal that names a box's label names the box; Project Properties' refusal
// of an empty database name puts the focus on that box.
TEST(DesktopKeysViewTest, ARefusalThatNamesABoxPutsTheFocusOnIt)
{
    RunningProgram program;
    std::size_t boxes = 0;
    for (const DialogTemplate* shown : RegisteredDialogTemplates())
    {
        BareDialog bare(*shown);
        for (const QLabel* label : bare.dialog.GetSafeHwnd()->findChildren<QLabel*>())
        {
            QWidget* box = label->buddy();
            if (box == nullptr || label->text().isEmpty() || !box->isVisible() ||
                box->focusPolicy() == Qt::NoFocus || qobject_cast<QAbstractButton*>(box) != nullptr)
                continue;
            ++boxes;
            const std::string refusal = "Please enter " + label->text().toStdString() + ".";
            EXPECT_EQ(BoxNamedBy(bare.dialog, refusal), box) << shown->resourceId << refusal;
        }
    }
    EXPECT_GT(boxes, 100u);
    program.dialogs.Answer(
        [&program](CDialog& dialog, DialogDriver& user)
        {
            Activate(dialog.GetSafeHwnd());
            ASSERT_TRUE(user.SetText(BrowseFilePathDlg::IDC_DATABASE_NAME, ""));
            ASSERT_TRUE(user.TypeKeys(BrowseFilePathDlg::IDC_PROJECT_NAME, "\n"));
            EXPECT_EQ(program.boxes.ShownTexts().back(), "Please enter database name.");
            EXPECT_EQ(QApplication::focusWidget(),
                      dialog.GetDlgItem(BrowseFilePathDlg::IDC_DATABASE_NAME)->GetSafeHwnd());
            user.PressCancel();
        });
    program.Command(ID_PROJECT_PROPERTIES);
    EXPECT_EQ(program.dialogs.Shown().size(), 1u);
}

// After File Properties, the form editor's page file stays selected and Set Properties opens it
// again; with none selected Set Properties says what to select.
TEST(DesktopKeysViewTest, SetPropertiesKeepsThePageFileItActedOnOrAsksForOne)
{
    RunningProgram program;
    Form* form = program.Project().GetBaseModule()->GetMasterForms().back();
    program.Frame().EditForm(form);
    CWnd& view = *program.Frame().GetRightPaneView(RightPane::FormEditor);
    const auto& files = dynamic_cast<const CListCtrl&>(*view.GetDlgItem(FormEditor::IDC_FILES));
    DialogDriver user(view);
    ASSERT_TRUE(user.ClickListRow(FormEditor::IDC_FILES, 1, 1));
    for (int times = 0; times < 2; ++times)
    {
        program.dialogs.Answer([](CDialog&, DialogDriver& visibility) { visibility.PressOk(); });
        EXPECT_TRUE(user.TypeKeys(FormEditor::IDC_SET_PROPERTIES, " "));
        EXPECT_EQ(files.GetNextItem(-1, LVNI_SELECTED), 1);
    }
    program.Frame().EditForm(form);
    EXPECT_TRUE(user.TypeKeys(FormEditor::IDC_SET_PROPERTIES, " "));
    EXPECT_EQ(program.boxes.ShownTexts(), std::vector<std::string>{"Please select an ASPX file."});
    EXPECT_EQ(program.dialogs.Shown().size(), 2u);
}
