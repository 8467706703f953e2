/*
 * Tests of the program's main menu bar, run on a live program frame whose handle is the Qt main
 * window itself. They check that the bar's own items are plain while every popup item is owner
 * drawn with the expected picture flag, and that a triggered Qt action reaches its command. They
 * also check that Alt plus underlined letters choose items, that a screenshot with the File menu
 * open is written to disk, and that the regression command writes its report into an overridden
 * temp folder. Window and OpenedMenu are the path from the frame to the Qt menus.
 */
#include "controls/WeavoMenu.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MenuData.h"
#include "platform/ui/QtText.h"
#include "shell/ShellResources.h"
#include "shell/logic/TestHarness.h"
#include "tests/shell/ShellTestSupport.h"

#include <QAction>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTest>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
QMainWindow* Window(const RunningProgram& program)
{
    // The frame's handle is a QWidget; the cast takes it as the main window so its menu bar can be
    // reached.
    return static_cast<QMainWindow*>(program.Frame().GetSafeHwnd());
}

// The Qt menu of the bar's popup at the position, filled.
QMenu* OpenedMenu(const RunningProgram& program, int position)
{
    QMenu* menu = Window(program)->menuBar()->actions()[position]->menu();
    // Emitting aboutToShow runs what fills the popup, as opening it would, without putting it on
    // screen; the actions read afterwards depend on it.
    emit menu->aboutToShow();
    return menu;
}
} // namespace

TEST(MainMenuTest, EveryDropDownItemIsOwnerDrawnWithTheButtonPictures)
{
    RunningProgram program;
    ASSERT_TRUE(program.started);
    CMenu* bar = program.Frame().GetMenu();
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> titles;
    // Per command: the popup's title and whether the item shows a picture.
    std::map<UINT, std::pair<std::string, bool>> items;
    // The bar's own entries must not be owner drawn, while every entry of their popups must be.
    for (int position = 0; position < bar->GetMenuItemCount(); ++position)
    {
        const MenuItem& item = bar->GetSafeHmenu()->items[static_cast<std::size_t>(position)];
        titles.push_back(item.text.GetString());
        EXPECT_EQ(item.flags & MF_OWNERDRAW, 0u) << item.text.GetString();
        // Only a popup wrapped by a WeavoMenu passes, since its records carry the flags and
        // pictures checked below.
        auto* popup = dynamic_cast<WeavoMenu*>(CMenu::FromHandlePermanent(item.popup));
        ASSERT_NE(popup, nullptr) << item.text.GetString();
        for (int index = 0; index < popup->GetMenuItemCount(); ++index)
        {
            const WeavoMenuData* record = popup->GetItemRecord(index);
            ASSERT_NE(record, nullptr);
            EXPECT_NE(record->flags & MF_OWNERDRAW, 0u);
            // Separators are left out so only commands are compared; a command found in two popups
            // keeps the later popup's title.
            if ((record->flags & MF_SEPARATOR) == 0)
                items[static_cast<UINT>(record->commandId)] = {item.text.GetString(),
                                                               record->images != nullptr};
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Project", "&Modules", "&Output",
                                                "&Tools", "&Roles", "&Help"}));
    // The picture flag per command: for example the recent-file slot and Exit show none, while New
    // shows the New button's picture.
    const std::map<UINT, std::pair<std::string, bool>> expected = {
        {ID_FILE_NEW, {"&File", true}},
        {ID_FILE_OPEN, {"&File", true}},
        {ID_FILE_SAVE, {"&File", true}},
        {ID_FILE_SAVE_AS, {"&File", true}},
        {ID_FILE_MRU_FILE1, {"&File", false}},
        {ID_APP_EXIT, {"&File", false}},
        {ID_PROJECT_PROPERTIES, {"&Project", true}},
        {ID_MODULE_ADD, {"&Modules", true}},
        {ID_MODULE_DELETE, {"&Modules", true}},
        {ID_MODULE_RENAME, {"&Modules", true}},
        {ID_WRITE_ALL, {"&Output", true}},
        {ID_SQL_QUERY, {"&Output", true}},
        {ID_MERGE_PROJECT, {"&Tools", true}},
        {ID_SYNC_DB, {"&Tools", true}},
        {ID_MANAGE_ROLES, {"&Roles", true}},
        {ID_HELP_FILE, {"&Help", false}},
        {ID_APP_ABOUT, {"&Help", true}},
    };
    EXPECT_EQ(items, expected);
}

TEST(MainMenuTest, AMenuItemReachesItsCommand)
{
    RunningProgram program;
    const std::size_t modules = program.Project().GetModules().size();
    // Position 2 is "&Modules" in the titles checked above, and its first action is Add.
    QMenu* menu = OpenedMenu(program, 2);
    ASSERT_FALSE(menu->actions().isEmpty());
    QAction* add = menu->actions()[0];
    EXPECT_EQ(add->data().toUInt(), ID_MODULE_ADD);
    add->trigger();
    // Runs any events the trigger posted before the module count is compared.
    QApplication::processEvents();
    EXPECT_EQ(program.Project().GetModules().size(), modules + 1);
}

namespace
{
// A frame that records the commands its menu bar sends instead of running them.
class CommandRecorder : public CFrameWnd
{
public:
    BOOL OnCmdMsg(UINT id, int) override
    {
        m_commands.push_back(id);
        // TRUE marks the command handled, so it is only recorded and never runs.
        return TRUE;
    }
    std::vector<UINT> m_commands;
};

// The key of the letter that the text underlines; 0 when none.
Qt::Key UnderlinedKey(const CString& text)
{
    const QKeySequence mnemonic = QKeySequence::mnemonic(ToQString(text));
    // The mnemonic is the Alt+letter sequence; its first combination's key is the letter, so
    // "&File" gives Qt::Key_F.
    return mnemonic.isEmpty() ? Qt::Key(0) : mnemonic[0].key();
}
} // namespace

// The program's menu on a frame of its own: each of its menus opened with Alt and its letter, a
// letter that one enabled item underlines chooses that item and closes the menu; one that several
// underline chooses none.
TEST(MainMenuTest, ALetterTheOpenMenuUnderlinesChoosesItsItem)
{
    RunningProgram program;
    ASSERT_TRUE(program.started);
    CommandRecorder recorder;
    ASSERT_TRUE(recorder.LoadFrame(IDR_MAINFRAME));
    CMenu* bar = program.Frame().GetMenu();
    // The recorder takes the program's bar, so the commands its letters choose reach OnCmdMsg
    // above instead of the program.
    recorder.SetMenu(bar);
    recorder.ShowWindow(SW_SHOW);
    QWidget* window = recorder.GetSafeHwnd();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    std::size_t letters = 0;
    for (int position = 0; position < bar->GetMenuItemCount(); ++position)
    {
        CString title;
        bar->GetMenuString(static_cast<UINT>(position), title, MF_BYPOSITION);
        const auto* popup = dynamic_cast<WeavoMenu*>(bar->GetSubMenu(position));
        ASSERT_NE(popup, nullptr);
        std::map<Qt::Key, std::vector<UINT>> items;
        for (int index = 0; index < popup->GetMenuItemCount(); ++index)
        {
            const WeavoMenuData& record = *popup->GetItemRecord(index);
            // Disabled items and items without an underline are skipped; grouping by key shows
            // when several enabled items share a letter.
            if ((record.flags & (MF_GRAYED | MF_DISABLED)) == 0 && UnderlinedKey(record.text) != 0)
                items[UnderlinedKey(record.text)].push_back(static_cast<UINT>(record.commandId));
        }
        for (const auto& [key, commands] : items)
        {
            SCOPED_TRACE(std::string(title.GetString()) + " " + static_cast<char>(key));
            ++letters;
            recorder.m_commands.clear();
            // Alt with the title's letter opens that popup, which then becomes the active popup
            // widget.
            QTest::keyClick(window, UnderlinedKey(title), Qt::AltModifier);
            QWidget* open = QApplication::activePopupWidget();
            ASSERT_NE(open, nullptr);
            QTest::keyClick(open, key);
            // A letter of one item records exactly its command; a letter shared by several records
            // nothing.
            EXPECT_EQ(recorder.m_commands, commands.size() == 1 ? commands : std::vector<UINT>{});
            QWidget* stillOpen = QApplication::activePopupWidget();
            EXPECT_EQ(stillOpen == nullptr, commands.size() == 1);
            // Escape closes a popup left open so that the next Alt opens its menu afresh.
            if (stillOpen != nullptr)
                QTest::keyClick(stillOpen, Qt::Key_Escape);
        }
    }
    // New, Open, Save, Save As, Exit; Project Properties; Add, Delete, Rename; Write All, Sql
    // Query; Merge Project, Sync DB; Manage Roles; About.
    EXPECT_EQ(letters, 15u);
}

TEST(MainMenuTest, TheWindowWithItsFileMenuOpenIsWrittenIntoTheBuildFolder)
{
    RunningProgram program;
    QMainWindow* window = Window(program);
    window->resize(900, 600);
    QMenu* file = OpenedMenu(program, 0);
    // Four pixels right of the bar's bottom-left corner, where the popup is opened and later
    // painted.
    const QPoint below = window->menuBar()->geometry().bottomLeft() + QPoint(4, 0);
    file->popup(window->mapToGlobal(below));
    QApplication::processEvents();
    ASSERT_TRUE(file->isVisible());

    QPixmap shot = window->grab();
    const QPixmap menu = file->grab();
    QPainter painter(&shot);
    // The window's grab leaves out the popup, which is a window of its own, so its pixmap is
    // painted onto the shot at the same offset.
    painter.drawPixmap(below, menu);
    painter.end();
    file->hide();
    const std::filesystem::path path = std::filesystem::current_path() / "main-window-menu.png";
    // Removed first, so a file left by an earlier run cannot pass for this one's picture.
    std::filesystem::remove(path);
    ASSERT_TRUE(shot.save(QString::fromStdString(path.string()), "PNG"));

    // The first item shows the picture of the New button in its image column: more than one
    // colour there.
    const QImage items = menu.toImage();
    const QRect first = file->actionGeometry(file->actions()[0]);
    std::set<QRgb> colours;
    // The first item's leftmost 20 logical pixels are read, scaled to the image's physical pixels;
    // at a ratio of 2, x 10 reads pixel 20.
    for (int y = first.top(); y < first.bottom(); ++y)
    {
        for (int x = first.left(); x < first.left() + 20; ++x)
            colours.insert(items.pixel(x * items.devicePixelRatio(), y * items.devicePixelRatio()));
    }
    EXPECT_GT(colours.size(), 2u);
}

TEST(MainMenuTest, TheHiddenRegressionCommandWritesItsReportInTheTempFolder)
{
    RunningProgram program;
    std::filesystem::path own;
    {
        const TempFolderOverride temp(program.folder.Path());
        // Own is kept past the block, because the override ends at its closing brace once the
        // command has run.
        own = temp.Own();
        program.Command(ID_REGRESSION_TESTS);
    }
    const std::string report = ReadHostFile(own / "KestraneWeavo" / "tgsreport.txt");
    // The line is matched with its \r\n ending as the report writes it.
    EXPECT_NE(report.find("Total Number Of Test Files = 0\r\n"), std::string::npos) << report;
}
