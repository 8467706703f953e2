/*
 * Drives the page and field link dialogs as a user would. A script handed to dialogs.Answer
 * answers a dialog opened after it was queued, and uses a DialogDriver to click, type and close.
 * ScriptedMessageBoxes replies to message boxes in turn and records their texts. The fixture
 * builds a project in which a menu path leads to the orders page, plus an invoices page with one
 * control. Each test queues its scripts before the call that opens the dialog, then checks what
 * the dialog stored in the page or the control.
 */
#include "../platform/ui/LayoutCheck.h"

#include "editors/LinkDialogs.h"
#include "entities/AspFile.h"
#include "entities/LinkControl.h"
#include "entities/Variable.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "platform/core/MessageBox.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "platform/ui/DialogDriver.h"
#include "tests/editors/logic/LinkedPages.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// "Masters" > "Orders" opens the orders page (variables "OrderId", "Status"); the links of the
// invoices page (variables "CustId", "Region") and of its one control are edited.
class LinkDialogsTest : public ::testing::Test
{
protected:
    // Only the orders page is reached from a menu, so the picker finds "Orders" under "Masters".
    // The invoices page gets no menu, and its links are the ones edited. The control is built on
    // the last field of the invoices table, and its caption "Customer" is what the field dialog's
    // title shows.
    LinkDialogsTest()
    {
        Menu* masters = NewMenu("Masters");
        open.Base().Append(masters);
        orders = NewMenu("Orders");
        masters->AddSubMenu(orders);
        AddLinkedPage(open.Base(), "orders", orders, {"OrderId", "Status"});
        invoices = AddLinkedPage(open.Base(), "invoices", nullptr, {"CustId", "Region"});
        control = new FieldRep(invoices->GetTable()->GetFields().back());
        control->SetFieldRepData(new FieldRepData);
        control->GetFieldRepData()->SetCaption("Customer");
        invoices->AddFieldRep(control);
    }

    // The picker's script: expands the tree, assigns "Orders" and closes with the box.
    void AnswerPickerWithOrders()
    {
        // Walks from the root to its first child, "Masters", then to that child's first child,
        // which must read "Orders". Assigning it fills the file name box with the page the menu
        // opens. Cancel then closes the picker, and the link editor still shows "Orders"
        // afterwards, so the assignment survives Cancel.
        dialogs.Answer(
            [](CDialog& dialog, DialogDriver& user)
            {
                auto* tree = dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(MenuPicker::IDC_TREE));
                ASSERT_NE(tree, nullptr);
                const HTREEITEM root = tree->GetRootItem();
                tree->Expand(root, TVE_EXPAND);
                const HTREEITEM masters = tree->GetChildItem(root);
                tree->Expand(masters, TVE_EXPAND);
                const HTREEITEM item = tree->GetChildItem(masters);
                EXPECT_EQ(tree->GetItemText(item), "Orders");
                EXPECT_TRUE(user.ClickTreeItem(MenuPicker::IDC_TREE, item));
                EXPECT_TRUE(user.Click(MenuPicker::IDC_ASSIGN));
                EXPECT_EQ(user.GetText(MenuPicker::IDC_FILE_NAME), "orders.aspx");
                user.PressCancel();
            });
    }

    // Builds one "column 1|column 2" string per row and skips column 0. A missing or non-list
    // control gives an empty vector, so a wrong id fails the comparison instead of crashing the
    // run.
    static std::vector<std::string> Rows(CDialog& dialog, int id)
    {
        auto* list = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(id));
        std::vector<std::string> rows;
        for (int row = 0; list != nullptr && row < list->GetItemCount(); ++row)
            rows.push_back(std::string(list->GetItemText(row, 1)) + "|" +
                           std::string(list->GetItemText(row, 2)));
        return rows;
    }

    // Pending events are processed first, so a move queued during layout has happened before the
    // frame is read.
    static int TopOf(CDialog& dialog)
    {
        QCoreApplication::processEvents();
        CRect window;
        dialog.GetWindowRect(&window);
        return window.top;
    }

    // The form variables list sits in the advanced area, so its visibility tells whether that area
    // is expanded.
    static bool AreaShown(CDialog& dialog)
    {
        return dialog.GetDlgItem(LinkEditor::IDC_FORM_VARIABLES)->GetSafeHwnd()->isVisible();
    }

    OpenBaseModuleProject open;
    Menu* orders;
    Form* invoices;
    FieldRep* control;
    ScriptedDialogs dialogs;
};

TEST_F(LinkDialogsTest, PageLinksAreAddedMovedMappedAndDeleted)
{
    dialogs.Answer(
        [&](CDialog& dialog, DialogDriver& user)
        {
            CString title;
            dialog.GetWindowText(title);
            EXPECT_EQ(title, "Linkcontrol settings for invoices");
            // Collapsed, the dialog's bottom edge lies 10 pixels below the Advanced button. The
            // same gap is checked again after expanding and after collapsing.
            EXPECT_EQ(GapBelow(dialog, LinkEditor::IDC_ADVANCED), 10);
            EXPECT_FALSE(AreaShown(dialog));

            // "First" is added as a pre-link with alignment 0 through the Add button. "Second"
            // picks alignment 2, is switched to a post-link and is added with Enter. Column 2 of
            // the links list then shows PRE or POST.
            for (const char* caption : {"First", "Second"})
            {
                AnswerPickerWithOrders();
                EXPECT_TRUE(user.Click(LinkEditor::IDC_SELECT_MENU));
                EXPECT_EQ(user.GetText(LinkEditor::IDC_MENU_NAME), "Orders");
                user.SetText(LinkEditor::IDC_CAPTION, caption);
                user.Select(LinkEditor::IDC_ALIGN, caption[0] == 'F' ? 0 : 2);
                if (caption[0] == 'S')
                    user.Click(PageLinkEditor::IDC_POST_LINK);
                // Enter in the caption box adds as the Add button does.
                EXPECT_TRUE(caption[0] == 'F' ? user.Click(LinkEditor::IDC_ADD)
                                              : user.PressKey(LinkEditor::IDC_CAPTION, VK_RETURN));
            }
            EXPECT_EQ(Rows(dialog, LinkEditor::IDC_LINKS),
                      (std::vector<std::string>{"First|PRE", "Second|POST"}));

            // Selecting the row loads the link back into the boxes, so Add turns into Update.
            EXPECT_TRUE(user.ClickListRow(LinkEditor::IDC_LINKS, 1, 1));
            EXPECT_EQ(user.GetText(LinkEditor::IDC_ADD), "Update");
            EXPECT_TRUE(user.Click(LinkEditor::IDC_ADVANCED));
            EXPECT_EQ(user.GetText(LinkEditor::IDC_ADVANCED), "<<Advanced");
            EXPECT_TRUE(AreaShown(dialog));
            EXPECT_EQ(GapBelow(dialog, LinkEditor::IDC_FORM_VARIABLES), 10);
            KeepGrab(dialog.GetSafeHwnd(), LAYOUT_GRAB_DIR, "link-controls-expanded");
            // Status is row 1 of the target's variables and CustId is row 0 of the page's. Assign
            // writes the page variable into column 2 of the target row, and that pairing is stored
            // as the link's variable map.
            EXPECT_TRUE(user.ClickListRow(LinkEditor::IDC_MENU_VARIABLES, 1, 1));
            EXPECT_TRUE(user.ClickListRow(LinkEditor::IDC_FORM_VARIABLES, 0, 1));
            EXPECT_TRUE(user.Click(LinkEditor::IDC_ASSIGN));
            EXPECT_EQ(Rows(dialog, LinkEditor::IDC_MENU_VARIABLES),
                      (std::vector<std::string>{"OrderId|", "Status|CustId"}));

            // Up within the post-links leaves the only one where it is.
            EXPECT_TRUE(user.Click(LinkEditor::IDC_UP));
            EXPECT_EQ(Rows(dialog, LinkEditor::IDC_LINKS),
                      (std::vector<std::string>{"First|PRE", "Second|POST"}));
            EXPECT_TRUE(user.Click(LinkEditor::IDC_ADVANCED));
            EXPECT_EQ(GapBelow(dialog, LinkEditor::IDC_ADVANCED), 10);

            EXPECT_TRUE(user.ClickListRow(LinkEditor::IDC_LINKS, 0, 1));
            // The delete asks for confirmation, and the first scripted reply, IDYES, lets it go
            // ahead.
            EXPECT_TRUE(user.Click(LinkEditor::IDC_DELETE));
            EXPECT_EQ(Rows(dialog, LinkEditor::IDC_LINKS),
                      (std::vector<std::string>{"Second|POST"}));

            // The first OK, with 5 columns, brings the second message box, answered with IDOK, and
            // leaves the dialog open. The second OK, with 3, closes it, and 3 is the count stored.
            user.SetText(PageLinkEditor::IDC_PRE_COLUMNS, "5");
            user.PressOk();
            user.SetText(PageLinkEditor::IDC_PRE_COLUMNS, "3");
            user.PressOk();
        });
    ScriptedMessageBoxes boxes({IDYES, IDOK});
    LinkControlDlg dialog(open.Project(), *invoices);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(boxes.ShownTexts().size(), 2u);
    EXPECT_EQ(boxes.ShownTexts()[0], "Do you really want to delete selected entry \"First\"?");
    EXPECT_EQ(dialogs.UnscriptedCount(), 0u);
    EXPECT_EQ(dialogs.Shown(), (std::vector<UINT>{197, 294, 294}));
    // Deleting "First" emptied the pre-links. The surviving post-link targets the orders menu and
    // keeps its one Status-to-CustId mapping.
    EXPECT_EQ(invoices->GetPreLinkColumnCount(), 3);
    EXPECT_TRUE(invoices->GetPreLinkList().empty());
    ASSERT_EQ(invoices->GetPostLinkList().size(), 1u);
    const LinkControl* link = invoices->GetPostLinkList()[0];
    EXPECT_EQ(link->GetTarget(), orders);
    ASSERT_EQ(link->GetVariableMaps().size(), 1u);
    EXPECT_EQ(link->GetVariableMaps()[0]->pageVariable->GetFieldName(), "CustId");
    EXPECT_EQ(link->GetVariableMaps()[0]->targetVariable->GetFieldName(), "Status");

    // The field dialog takes its title from the control's caption. With no alignment picked, the
    // added row shows "left" where a page link shows PRE or POST.
    dialogs.Answer(
        [&](CDialog& dialog, DialogDriver& user)
        {
            CString title;
            dialog.GetWindowText(title);
            EXPECT_EQ(title, "Linkcontrol settings for Customer");
            EXPECT_EQ(GapBelow(dialog, LinkEditor::IDC_ADVANCED), 10);
            AnswerPickerWithOrders();
            user.Click(LinkEditor::IDC_SELECT_MENU);
            user.SetText(LinkEditor::IDC_CAPTION, "Open");
            EXPECT_TRUE(user.Click(LinkEditor::IDC_ADD));
            EXPECT_EQ(Rows(dialog, LinkEditor::IDC_LINKS), (std::vector<std::string>{"Open|left"}));
            EXPECT_TRUE(user.DoubleClickListRow(LinkEditor::IDC_LINKS, 0, 1));
            EXPECT_EQ(user.GetText(LinkEditor::IDC_ADD), "Update");
            user.PressOk();
        });
    FieldLinkControlDlg field(open.Project(), *control, *invoices);
    EXPECT_EQ(field.DoModal(), IDOK);

    // Once laid out, the field dialog moves 50 pixels up.
    FieldLinkControlDlg shown(open.Project(), *control, *invoices);
    // Created without a modal loop, the dialog can be measured: before is read right after Create,
    // and TopOf reads it again once queued events have run.
    ASSERT_TRUE(shown.Create(FieldLinkControlDlg::IDD));
    CRect before;
    shown.GetWindowRect(&before);
    EXPECT_EQ(TopOf(shown), before.top - 50);
    EXPECT_EQ(GapBelow(shown, LinkEditor::IDC_ADVANCED), 10);
    shown.DestroyWindow();
    // Only the modal dialog above stored a link; creating and destroying this one added none.
    EXPECT_EQ(control->GetFieldRepData()->GetLinkControls().size(), 1u);
}
// Escape and the close box ask about a column count typed and not stored: No drops it, Yes
// stores it as OK does; an untouched dialog closes without a question.
TEST_F(LinkDialogsTest, EscapeOrTheCloseBoxAsksAboutChangedColumnCounts)
{
    // closeBox picks the close box over Escape and box is the column count changed. answer is the
    // reply to the question, result is what DoModal returns, and pre and post are the counts
    // expected afterwards.
    struct Case
    {
        bool closeBox;
        int box;
        int answer;
        INT_PTR result;
        int pre;
        int post;
    };
    for (const Case& test : {Case{false, PageLinkEditor::IDC_PRE_COLUMNS, IDNO, IDCANCEL, 2, 2},
                             Case{true, PageLinkEditor::IDC_PRE_COLUMNS, IDYES, IDOK, 3, 2},
                             Case{false, PageLinkEditor::IDC_POST_COLUMNS, IDYES, IDOK, 2, 3},
                             Case{true, PageLinkEditor::IDC_POST_COLUMNS, IDNO, IDCANCEL, 2, 2}})
    {
        // Both counts go back to 2 in each round, because the Yes cases store 3.
        invoices->SetPreLinkColumnCount(2);
        invoices->SetPostLinkColumnCount(2);
        dialogs.Answer(
            [&](CDialog& dialog, DialogDriver& user)
            {
                user.SetText(test.box, "3");
                if (test.closeBox)
                    dialog.GetSafeHwnd()->close();
                else
                    EXPECT_TRUE(user.TypeKeys(test.box, "\x1b"));
            });
        ScriptedMessageBoxes boxes{test.answer};
        LinkControlDlg dialog(open.Project(), *invoices);
        EXPECT_EQ(dialog.DoModal(), test.result);
        EXPECT_EQ(boxes.ShownTexts(),
                  std::vector<std::string>{
                      "The number of " +
                      std::string(test.box == PageLinkEditor::IDC_PRE_COLUMNS ? "pre" : "post") +
                      "link columns of page \"invoices\" has not been updated. Update it?"});
        EXPECT_EQ(invoices->GetPreLinkColumnCount(), test.pre);
        EXPECT_EQ(invoices->GetPostLinkColumnCount(), test.post);
    }
    // Unchanged, the dialog closes as Cancel and no box appears.
    dialogs.Answer([](CDialog& dialog, DialogDriver&) { dialog.GetSafeHwnd()->close(); });
    ScriptedMessageBoxes none;
    LinkControlDlg dialog(open.Project(), *invoices);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(none.ShownTexts().empty());
}
} // namespace
