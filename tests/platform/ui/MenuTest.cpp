/*
 * Tests the menu layer over Qt. Resources registered once at static initialisation are read into
 * CMenu objects, whose Windows-style calls edit a menu model. A CFrameWnd loads one as its Qt menu
 * bar with the matching accelerators and sends chosen commands to its mapped handlers. When a
 * ScriptedPopupMenus object exists, TrackPopupMenu records each popup and answers from its queue;
 * otherwise a real QMenu opens. Owner-drawn items are measured and drawn by the CMenu subclass
 * that holds them.
 */
#include "platform/ui/Menu.h"
#include "platform/ui/FrameWnd.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/ScriptedPopupMenus.h"
#include "tests/platform/ui/DocViewFixtures.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr UINT IDR_MENU_FRAME = 9501;
constexpr UINT ID_TOOLS_MERGE = 32788;
constexpr UINT ID_VIEW_FIRST = 32790;
constexpr UINT ID_VIEW_SECOND = 32791;

// An immediately invoked lambda registers the menu and accelerators before any test runs; the flag
// exists only to force that call.
const bool resourcesRegistered = []
{
    // ID_FILE_MRU_FILE1 marks where the recent-file list appears when File is about to show.
    RegisterMenuResource(
        IDR_MENU_FRAME,
        {MenuPopup("&File", {MenuCommand("&New\tCtrl+N", ID_FILE_NEW), MenuSeparator(),
                             MenuCommand("Recent File", ID_FILE_MRU_FILE1),
                             MenuCommand("E&xit", ID_APP_EXIT)}),
         MenuPopup("&Tools", {MenuCommand("&Merge Project", ID_TOOLS_MERGE)})});
    // Ctrl+C and Ctrl+Insert both map to Copy and Shift+Insert to Paste, which gives the
    // accelerator test two keys for one command.
    RegisterAcceleratorResource(IDR_MENU_FRAME, {{FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
                                                 {FVIRTKEY | FCONTROL, 'C', ID_EDIT_COPY},
                                                 {FVIRTKEY | FCONTROL, VK_INSERT, ID_EDIT_COPY},
                                                 {FVIRTKEY | FSHIFT, VK_INSERT, ID_EDIT_PASTE}});
    return true;
}();

// A frame that records the commands that reach it; Copy and Paste have empty handlers.
class MenuFrame : public CFrameWnd
{
public:
    MenuFrame()
    {
        // Records every id in the inclusive range from Copy to Paste, in the order the commands
        // arrive.
        MapCommandRange(ID_EDIT_COPY, ID_EDIT_PASTE, [this](UINT id) { m_commands.push_back(id); });
        MapCommand(ID_TOOLS_MERGE, &MenuFrame::OnMerge);
    }
    std::vector<UINT> m_commands;

private:
    void OnMerge() { m_commands.push_back(ID_TOOLS_MERGE); }
};

// A popup that measures and draws its owner-drawn items and records what it was asked.
class RecordingMenu : public CMenu
{
public:
    // Every item is 120 wide. The item with id 0, the separator in the owner-drawn test, is 4 high
    // and the rest are 21, heights that reappear in the drawn rectangles.
    void MeasureItem(LPMEASUREITEMSTRUCT measureItem) override
    {
        m_measured.push_back(measureItem->itemID);
        measureItem->itemWidth = 120;
        measureItem->itemHeight = measureItem->itemID == 0 ? 4 : 21;
    }
    // Records the id, state, item data, rectangle height and whether a device context was
    // supplied, for comparison against expected Drawn rows.
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override
    {
        m_drawn.push_back({drawItem->itemID, drawItem->itemState, drawItem->itemData,
                           CRect(drawItem->rcItem).Height(), drawItem->hDC != nullptr});
    }

    struct Drawn
    {
        UINT id;
        UINT state;
        DWORD_PTR data;
        int height;
        bool painter;
        // Defaulted equality lets whole vectors of Drawn be compared at once.
        bool operator==(const Drawn&) const = default;
    };
    std::vector<UINT> m_measured;
    std::vector<Drawn> m_drawn;
};

// An owner-drawn popup whose items show the texts their item data point at.
class LetteredMenu : public RecordingMenu
{
public:
    // Item data is read as a pointer to characters, so such items need strings that outlive the
    // menu. The returned text supplies the underlined letters for keyboard choice.
    CString GetOwnerDrawnText(DWORD_PTR itemData) const override
    {
        return reinterpret_cast<const char*>(itemData);
    }
};

// Flattens actions into comparable strings, with separators as "-" and texts kept with their
// ampersands.
std::vector<std::string> Titles(const QList<QAction*>& actions)
{
    std::vector<std::string> titles;
    for (const QAction* action : actions)
        titles.push_back(action->isSeparator() ? "-" : action->text().toStdString());
    return titles;
}
} // namespace

TEST(MenuTest, ResourceLoadsIntoTheMenuModel)
{
    // In these bytes, the flags word shows MF_POPUP in its low byte, and the title's first
    // character appears as '&' followed by 0.
    const std::vector<BYTE>& bytes = *FindMenuResource(IDR_MENU_FRAME);
    // Header, then "&File": MF_POPUP, "&" "F" ...; the first command follows with its id.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 8),
              (std::vector<BYTE>{0, 0, 0, 0, MF_POPUP, 0, '&', 0}));

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MENU_FRAME));
    ASSERT_EQ(menu.GetMenuItemCount(), 2);
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    // A popup item has no command id and reads as 0xFFFFFFFF. Its state shifted down by 8 gives
    // the item count of File: New, separator, Recent File and Exit make 4.
    EXPECT_EQ(menu.GetMenuItemID(0), 0xFFFFFFFFu);
    EXPECT_EQ(menu.GetMenuState(0, MF_BYPOSITION) >> 8, 4u);
    EXPECT_EQ(file->GetMenuItemID(0), ID_FILE_NEW);
    // The separator's id is 0.
    EXPECT_EQ(file->GetMenuItemID(1), 0u);
    EXPECT_NE(file->GetMenuState(1, MF_BYPOSITION) & MF_SEPARATOR, 0u);
    CString text;
    menu.GetMenuString(ID_APP_EXIT, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "E&xit");

    // EnableMenuItem returns the previous state, or 0xFFFFFFFF for an id that no item has.
    EXPECT_EQ(menu.EnableMenuItem(ID_TOOLS_MERGE, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(menu.EnableMenuItem(ID_TOOLS_MERGE, MF_BYCOMMAND | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(menu.EnableMenuItem(4711, MF_BYCOMMAND | MF_GRAYED), 0xFFFFFFFFu);
    // The radio check lands on Exit, found by command in the range from New to Exit, and reads
    // back as MFT_RADIOCHECK with MF_CHECKED.
    EXPECT_TRUE(menu.CheckMenuRadioItem(ID_FILE_NEW, ID_APP_EXIT, ID_APP_EXIT, MF_BYCOMMAND));
    MENUITEMINFO info{sizeof(MENUITEMINFO), MIIM_FTYPE | MIIM_STATE, 0, 0, 0, nullptr, 0};
    menu.GetMenuItemInfo(ID_APP_EXIT, &info);
    EXPECT_EQ(info.fType, MFT_RADIOCHECK);
    EXPECT_EQ(info.fState, MF_CHECKED);

    // Position 3 of File is Exit, so its text becomes "&Quit".
    EXPECT_TRUE(file->ModifyMenu(3, MF_BYPOSITION | MF_STRING, ID_APP_EXIT, "&Quit"));
    file->GetMenuString(3, text, MF_BYPOSITION);
    EXPECT_EQ(text, "&Quit");
    const HMENU tools = menu.GetSubMenu(1)->GetSafeHmenu();
    // Deleting the Tools popup by position also destroys its submenu handle, which IsMenu then
    // rejects.
    EXPECT_TRUE(menu.DeleteMenu(1, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(tools));
    EXPECT_EQ(menu.GetMenuItemCount(), 1);
}

TEST(MenuTest, PopupTrackerDoubleRecordsGrayedEntriesAndReturnsTheScriptedCommand)
{
    CMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_STRING, ID_VIEW_FIRST, "First");
    popup.AppendMenu(MF_STRING | MF_GRAYED, ID_VIEW_SECOND, "Second");
    popup.AppendMenu(MF_SEPARATOR);
    popup.AppendMenu(MF_STRING | MF_CHECKED, ID_TOOLS_MERGE, "Merge");
    MenuFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MENU_FRAME));
    ScriptedPopupMenus menus;
    // Answers are used in order, one per TrackPopupMenu call.
    menus.Answer(ID_VIEW_FIRST);
    menus.Answer(ID_TOOLS_MERGE);

    // TPM_RETURNCMD with TPM_NONOTIFY returns ID_VIEW_FIRST without sending it. The second call
    // returns nonzero and sends Merge to the frame, where it has arrived once pending events are
    // processed.
    const BOOL chosen =
        popup.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, 40, 50, &frame);
    EXPECT_TRUE(popup.TrackPopupMenu(TPM_RIGHTBUTTON, 41, 51, &frame));
    QCoreApplication::processEvents();

    EXPECT_EQ(static_cast<UINT>(chosen), ID_VIEW_FIRST);
    EXPECT_EQ(frame.m_commands, std::vector<UINT>{ID_TOOLS_MERGE});
    ASSERT_EQ(menus.Shown().size(), 2u);
    // Each tracked call records its point, its owner and a snapshot of the entries with their
    // gray, check and separator flags.
    const ScriptedPopupMenus::Tracked& shown = menus.Shown()[0];
    EXPECT_EQ(shown.point, CPoint(40, 50));
    EXPECT_EQ(shown.owner, &frame);
    std::vector<std::string> entries;
    for (const auto& entry : shown.entries)
        entries.push_back(entry.separator
                              ? "-"
                              : std::string(entry.text) + (entry.grayed ? " grayed" : "") +
                                    (entry.checked ? " checked" : ""));
    EXPECT_EQ(entries, (std::vector<std::string>{"First", "Second grayed", "-", "Merge checked"}));
}

TEST(MenuTest, FrameShowsItsMenuWithAcceleratorsAndRecentFiles)
{
    TempFolder folder;
    TestApp app(folder);
    // Allows up to four recent files. The file added next replaces the Recent File placeholder,
    // numbered "&1", when File is about to show.
    app.LoadStdProfileSettings(4);
    app.AddToRecentFileList("/work/projects/Shop.wvt");
    MenuFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MENU_FRAME));
    frame.ShowWindow(SW_SHOW);
    auto* window = static_cast<QMainWindow*>(frame.GetSafeHwnd());

    const QList<QAction*> bar = window->menuBar()->actions();
    EXPECT_EQ(Titles(bar), (std::vector<std::string>{"&File", "&Tools"}));
    QMenu* file = bar[0]->menu();
    emit file->aboutToShow();
    EXPECT_EQ(
        Titles(file->actions()),
        (std::vector<std::string>{"&New\tCtrl+N", "-", "&1 /work/projects/Shop.wvt", "E&xit"}));
    // Triggering Merge sends it to the frame as the first recorded command.
    bar[1]->menu()->actions()[0]->trigger();

    // Graying in the CMenu model reaches the QAction once the menu is about to show again.
    frame.GetMenu()->EnableMenuItem(ID_TOOLS_MERGE, MF_BYCOMMAND | MF_GRAYED);
    emit bar[1]->menu()->aboutToShow();
    EXPECT_FALSE(bar[1]->menu()->actions()[0]->isEnabled());

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    // Shift+Insert comes between the two Copy keys, so the recorded order ends Copy, Paste, Copy.
    QTest::keyClick(window, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(window, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(frame.m_commands,
              (std::vector<UINT>{ID_TOOLS_MERGE, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_COPY}));
}

TEST(MenuTest, OwnerDrawnItemsAreMeasuredAndDrawnByTheirMenu)
{
    // The static ints give item data addresses that stay valid for the whole test.
    static int firstData = 0;
    static int secondData = 0;
    RecordingMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_OWNERDRAW, ID_VIEW_FIRST, reinterpret_cast<LPCTSTR>(&firstData));
    // The owner-drawn separator has id 0, so it measures 4 high.
    popup.AppendMenu(MF_OWNERDRAW | MF_SEPARATOR, 0, reinterpret_cast<LPCTSTR>(&secondData));
    // Null item data comes back as 0 in DrawItem.
    popup.AppendMenu(MF_OWNERDRAW | MF_GRAYED, ID_VIEW_SECOND, nullptr);
    CMenu bar;
    bar.CreateMenu();
    bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.GetSafeHmenu()), "&View");
    MenuFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MENU_FRAME));
    frame.SetMenu(&bar);

    auto* window = static_cast<QMainWindow*>(frame.GetSafeHwnd());
    QMenu* view = window->menuBar()->actions()[0]->menu();
    // Sizing the QMenu makes it measure its items, and grabbing it paints them.
    view->adjustSize();
    view->grab();

    // Measuring may repeat, so only the first three calls are checked.
    ASSERT_GE(popup.m_measured.size(), 3u);
    EXPECT_EQ(std::vector<UINT>(popup.m_measured.begin(), popup.m_measured.begin() + 3),
              (std::vector<UINT>{ID_VIEW_FIRST, 0, ID_VIEW_SECOND}));
    const auto first = reinterpret_cast<DWORD_PTR>(&firstData);
    const auto second = reinterpret_cast<DWORD_PTR>(&secondData);
    // Grayed yields both ODS_GRAYED and ODS_DISABLED, and each height matches what MeasureItem
    // gave.
    EXPECT_EQ(popup.m_drawn, (std::vector<RecordingMenu::Drawn>{
                                 {ID_VIEW_FIRST, 0, first, 21, true},
                                 {0, 0, second, 4, true},
                                 {ID_VIEW_SECOND, ODS_GRAYED | ODS_DISABLED, 0, 21, true}}));
}

// In an open popup menu a letter that several enabled items underline highlights each in turn and
// chooses none; one that a grayed item underlines does nothing; one that a single item underlines
// chooses it. Owner-drawn items underline the letters of the texts their menu gives.
TEST(MenuTest, ALetterChoosesTheOneItemThatUnderlinesItAndCyclesThroughSeveral)
{
    // These texts reach the owner-drawn items through GetOwnerDrawnText, so both underline C.
    static const char* const copy = "&Copy";
    static const char* const cut = "&Cut\tCtrl+X";
    LetteredMenu popup;
    popup.CreatePopupMenu();
    popup.AppendMenu(MF_OWNERDRAW, ID_VIEW_FIRST, copy);
    popup.AppendMenu(MF_OWNERDRAW, ID_VIEW_SECOND, cut);
    popup.AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_NEW, "&Paste");
    // "&&" is a literal ampersand, so only l is underlined here.
    popup.AppendMenu(MF_STRING, ID_TOOLS_MERGE, "C&lose && merge");
    MenuFrame frame;
    ASSERT_TRUE(frame.LoadFrame(IDR_MENU_FRAME));
    std::vector<UINT> highlighted;
    // The timer fires while the popup from TrackPopupMenu is open, and each action's data holds
    // its command id.
    QTimer::singleShot(0,
                       [&highlighted]
                       {
                           auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           ASSERT_NE(open, nullptr);
                           // Trace: the first c highlights Copy and the second highlights Cut. The
                           // third wraps back to Copy, and p, underlined only by the grayed Paste,
                           // leaves Copy highlighted.
                           for (char letter : {'c', 'c', 'c', 'p'})
                           {
                               QTest::keyClick(open, letter);
                               const QAction* active = open->activeAction();
                               highlighted.push_back(active != nullptr ? active->data().toUInt()
                                                                       : 0);
                           }
                           // l is underlined by one enabled item, so it chooses Merge and closes
                           // the popup.
                           QTest::keyClick(open, 'l');
                           // Closed without a choice when the letter did not choose.
                           open->hide();
                       });

    // With TPM_RETURNCMD, the id of the chosen Merge item is returned.
    const BOOL chosen = popup.TrackPopupMenu(TPM_RETURNCMD, 40, 50, &frame);

    EXPECT_EQ(highlighted,
              (std::vector<UINT>{ID_VIEW_FIRST, ID_VIEW_SECOND, ID_VIEW_FIRST, ID_VIEW_FIRST}));
    EXPECT_EQ(static_cast<UINT>(chosen), ID_TOOLS_MERGE);
}
