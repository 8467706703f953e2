/*
 * Exercises a Qt-based dialog layer that follows the Windows dialog API. Templates registered at
 * namespace scope describe controls by id; CDialog subclasses map notifications to handlers and
 * exchange member values with controls in DoDataExchange; DoModal or Create shows the dialog.
 * Inside a test, a ScriptedDialogs object takes callbacks through Answer. When a dialog opens, a
 * queued callback receives it along with a DialogDriver that plays the user, and DoModal returns
 * whatever that script ended it with. ScriptedMessageBoxes captures the messages that failed
 * validation raises, so their text can be checked.
 */
#include "platform/ui/Dialog.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Edit.h"
#include "platform/ui/FormView.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr UINT IDD_PERSON = 9301;
// No template is registered under this id, which the failure test relies on.
constexpr UINT IDD_UNKNOWN = 9399;
constexpr UINT IDD_LONG_TITLE = 9303;
// Serves both as the template title and as the text whose bold width the dialog must exceed.
constexpr const char* kLongTitle = "Add New Grid in the Dashboard of the Module";

// Ids run consecutively from 1001, so each radio group spans a contiguous range, Small to Large
// and Red to Blue. DDX_Radio and GetCheckedRadioButton index these ranges from their first id.
enum : int
{
    IDC_NAME = 1001,
    IDC_AGE,
    IDC_COUNT,
    IDC_KIND,
    IDC_ACTIVE,
    IDC_ARCHIVED,
    IDC_SMALL,
    IDC_MEDIUM,
    IDC_LARGE,
    IDC_RED,
    IDC_BLUE,
    IDC_NOTE,
};

// Static labels share id 0 because no code addresses them. The fourth field, set only on the note,
// leaves that control hidden when the dialog opens, as the visibility tests expect. Red sets a
// fifth field that Small does not, and the tests read Red and Blue as a second group indexed by
// m_colour.
const DialogTemplateRegistration personTemplate{{
    IDD_PERSON,
    "Person",
    {
        {0, ControlKind::Static, "Name:"},
        {IDC_NAME, ControlKind::Edit, ""},
        {0, ControlKind::Static, "Age:"},
        {IDC_AGE, ControlKind::Edit, ""},
        {IDC_COUNT, ControlKind::Edit, ""},
        {0, ControlKind::Static, "Kind:"},
        {IDC_KIND, ControlKind::ComboBox, ""},
        {IDC_ACTIVE, ControlKind::CheckBox, "Active"},
        {IDC_ARCHIVED, ControlKind::CheckBox, "Archived"},
        {IDC_SMALL, ControlKind::RadioButton, "Small"},
        {IDC_MEDIUM, ControlKind::RadioButton, "Medium"},
        {IDC_LARGE, ControlKind::RadioButton, "Large"},
        {IDC_RED, ControlKind::RadioButton, "Red", false, true},
        {IDC_BLUE, ControlKind::RadioButton, "Blue"},
        {IDC_NOTE, ControlKind::Static, "Only for some", true},
        {IDOK, ControlKind::DefPushButton, "OK"},
        {IDCANCEL, ControlKind::PushButton, "Cancel"},
    },
}};

// Holds nothing but OK, so the width test measures a dialog whose only long content is its title.
const DialogTemplateRegistration longTitleTemplate{{
    IDD_LONG_TITLE,
    kLongTitle,
    {
        {IDOK, ControlKind::DefPushButton, "OK"},
    },
}};

// A dialog that exchanges one member of every kind and logs the notifications it handles.
class PersonDialog : public CDialog
{
public:
    // Each MapControl ties a notification code and a control id to a handler that appends to
    // m_log. Active goes through MapCommand, the path for a button click, rather than MapControl.
    PersonDialog() : CDialog(IDD_PERSON)
    {
        MapControl(EN_CHANGE, IDC_NAME, &PersonDialog::OnNameChange);
        MapControl(EN_KILLFOCUS, IDC_AGE, &PersonDialog::OnAgeKillFocus);
        MapControl(CBN_SELCHANGE, IDC_KIND, &PersonDialog::OnKindChange);
        MapCommand(IDC_ACTIVE, &PersonDialog::OnActiveClicked);
    }

    BOOL OnInitDialog() override
    {
        // The combo box must hold its strings before the base call loads m_kind into it; otherwise
        // index 1 would select nothing and the first test could not read "Supplier".
        auto* kinds = static_cast<CComboBox*>(GetDlgItem(IDC_KIND));
        for (const char* kind : {"Customer", "Supplier", "Staff"})
        {
            kinds->AddString(kind);
        }
        // The base call fills the controls from the members. Any notifications that this loading
        // causes are cleared next, so m_log holds only what the user did.
        const BOOL result = CDialog::OnInitDialog();
        m_log.clear();
        return result;
    }

    void DoDataExchange(CDataExchange* pDX) override
    {
        // Attaching m_kindBox comes first so OnKindChange can read the selection through it. After
        // DoModal returns, the box is detached again, as the OK test checks.
        DDX_Control(pDX, IDC_KIND, m_kindBox);
        DDX_Text(pDX, IDC_NAME, m_name);
        // Each DDV call follows the DDX it checks. On load, DDV_MaxChars sets the edit's limit to
        // 20. On save, a name over 20 characters, an age outside 0 to 150 or a count outside 1 to
        // 10 raises a message and keeps the dialog open.
        DDV_MaxChars(pDX, m_name, 20);
        DDX_Text(pDX, IDC_AGE, m_age);
        DDV_MinMaxInt(pDX, m_age, 0, 150);
        // m_count is a UINT, so this exchange refuses text such as "-3" or an empty box with the
        // positive-integer message. The int m_age accepts surrounding spaces, as in " 85 ".
        DDX_Text(pDX, IDC_COUNT, m_count);
        DDV_MinMaxUInt(pDX, m_count, 1, 10);
        DDX_CBIndex(pDX, IDC_KIND, m_kind);
        DDX_Check(pDX, IDC_ACTIVE, m_active);
        DDX_Check(pDX, IDC_ARCHIVED, m_archived);
        // DDX_Radio stores the index within the group that starts at the given id: m_size 1 checks
        // Medium, and clicking Large saves 2.
        DDX_Radio(pDX, IDC_SMALL, m_size);
        DDX_Radio(pDX, IDC_RED, m_colour);
    }

    // These are the starting values the open test expects to see in the controls. m_active and
    // m_archived hold BST_ states because DDX_Check exchanges those.
    CString m_name = "Ada";
    int m_age = 36;
    UINT m_count = 3;
    int m_kind = 1;
    int m_active = BST_CHECKED;
    int m_archived = BST_UNCHECKED;
    int m_size = 1;
    int m_colour = 0;
    CComboBox m_kindBox;
    // Filled by the handlers below and cleared at the end of OnInitDialog.
    std::vector<std::string> m_log;

private:
    void OnNameChange() { m_log.push_back("name changed"); }
    void OnAgeKillFocus() { m_log.push_back("age left"); }
    // Reads the selection through the attached box, so selecting index 0 logs "kind 0".
    void OnKindChange() { m_log.push_back("kind " + std::to_string(m_kindBox.GetCurSel())); }
    void OnActiveClicked() { m_log.push_back("active clicked"); }
};

// Only BST_CHECKED counts, so an indeterminate box reads as unchecked.
bool IsChecked(CWnd& dialog, int id)
{
    return dialog.IsDlgButtonChecked(id) == BST_CHECKED;
}

constexpr UINT IDD_ADD_OK = 9304;
constexpr UINT IDD_ADD_OK_CANCEL = 9305;
constexpr int IDC_ADD = 1020;

// Two registrations that differ only in offering Cancel, which is the difference the Escape test
// turns on.
const DialogTemplateRegistration addingTemplates{
    {IDD_ADD_OK,
     "Adding",
     {{IDC_ADD, ControlKind::PushButton, "Add"}, {IDOK, ControlKind::DefPushButton, "OK"}}},
    {IDD_ADD_OK_CANCEL,
     "Adding",
     {{IDC_ADD, ControlKind::PushButton, "Add"},
      {IDOK, ControlKind::DefPushButton, "OK"},
      {IDCANCEL, ControlKind::PushButton, "Cancel"}}},
};

// A dialog whose "Add" changes what it edits at once.
class AddingDialog : public CDialog
{
public:
    // Add is mapped as a command, and all it changes is the flag that MadeChanges reports.
    explicit AddingDialog(UINT templateId) : CDialog(templateId)
    {
        MapCommand(IDC_ADD, &AddingDialog::OnAdd);
    }

protected:
    // Tells the dialog whether Add has run. Each AddingDialog starts false, so only the runs that
    // click Add report true.
    bool MadeChanges() const override { return m_added; }

private:
    void OnAdd() { m_added = true; }
    bool m_added = false;
};
} // namespace

// Every control shows its member: index 1 of the kinds is "Supplier", m_size 1 checks Medium,
// m_colour 0 checks Red, and the title "Person" gives a text length of 6. Shown lists each
// template id opened.
TEST(DialogTest, ControlsShowTheMembersWhenTheDialogOpens)
{
    ScriptedDialogs dialogs;
    PersonDialog dialog;
    dialogs.Answer(
        [](CDialog& shown, DialogDriver& user)
        {
            EXPECT_EQ(user.GetText(IDC_NAME), "Ada");
            EXPECT_EQ(user.GetText(IDC_AGE), "36");
            EXPECT_EQ(user.GetText(IDC_COUNT), "3");
            EXPECT_EQ(user.GetText(IDC_KIND), "Supplier");
            EXPECT_TRUE(IsChecked(shown, IDC_ACTIVE));
            EXPECT_FALSE(IsChecked(shown, IDC_ARCHIVED));
            EXPECT_EQ(shown.GetCheckedRadioButton(IDC_SMALL, IDC_LARGE), IDC_MEDIUM);
            EXPECT_EQ(shown.GetCheckedRadioButton(IDC_RED, IDC_BLUE), IDC_RED);
            EXPECT_EQ(shown.GetWindowTextLength(), 6);
            user.PressCancel();
        });

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialogs.Shown(), std::vector<UINT>{IDD_PERSON});
}

TEST(DialogTest, OkSavesWhatTheUserChangedIntoTheMembers)
{
    ScriptedDialogs dialogs;
    PersonDialog dialog;
    dialogs.Answer(
        [](CDialog&, DialogDriver& user)
        {
            user.SetText(IDC_NAME, "Grace");
            // The spaces around 85 are accepted by the int exchange.
            user.SetText(IDC_AGE, " 85 ");
            user.SetText(IDC_COUNT, "10");
            user.Select(IDC_KIND, 2);
            user.SetCheck(IDC_ACTIVE, false);
            user.SetCheck(IDC_ARCHIVED, true);
            // Large is index 2 of Small to Large and Blue is index 1 of Red to Blue, matching the
            // saved values below.
            user.Click(IDC_LARGE);
            user.Click(IDC_BLUE);
            user.PressOk();
        });

    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, "Grace");
    EXPECT_EQ(dialog.m_age, 85);
    EXPECT_EQ(dialog.m_count, 10u);
    EXPECT_EQ(dialog.m_kind, 2);
    EXPECT_EQ(dialog.m_active, static_cast<int>(BST_UNCHECKED));
    EXPECT_EQ(dialog.m_archived, static_cast<int>(BST_CHECKED));
    EXPECT_EQ(dialog.m_size, 2);
    EXPECT_EQ(dialog.m_colour, 1);
    // Once DoModal returns, the window and the attached combo box are gone while the members keep
    // the saved values.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog.m_kindBox.GetSafeHwnd(), nullptr);
}

TEST(DialogTest, NotificationsReachTheHandlersOfTheDialog)
{
    ScriptedDialogs dialogs;
    PersonDialog dialog;
    dialogs.Answer(
        [](CDialog&, DialogDriver& user)
        {
            user.SetText(IDC_NAME, "Lin");
            // Age is mapped only for losing focus, so its new text logs nothing by itself; the
            // expected log still places "age left" between the name and kind entries.
            user.SetText(IDC_AGE, "40");
            user.Select(IDC_KIND, 0);
            user.Click(IDC_ACTIVE);
            user.PressCancel();
        });

    // Cancel skips saving but leaves m_log alone, because the handlers wrote to it directly.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_log,
              (std::vector<std::string>{"name changed", "age left", "kind 0", "active clicked"}));
}

TEST(DialogTest, OutOfRangeNumberIsRefusedWithAMessageAndTheDialogStaysOpen)
{
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    PersonDialog dialog;
    dialogs.Answer(
        [&boxes](CDialog& shown, DialogDriver& user)
        {
            // 151 is one above the maximum, so OK shows one message and leaves the dialog open.
            user.SetText(IDC_AGE, "151");
            user.PressOk();
            EXPECT_FALSE(shown.IsEnded());
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, "Please enter an integer between 0 and 150.");

            // 150 is accepted as the inclusive maximum, so the next refusal comes from the count,
            // where 0 is below its minimum of 1.
            user.SetText(IDC_AGE, "150");
            user.SetText(IDC_COUNT, "0");
            user.PressOk();
            EXPECT_FALSE(shown.IsEnded());
            ASSERT_EQ(boxes.Shown().size(), 2u);
            EXPECT_EQ(boxes.Shown()[1].text, "Please enter an integer between 1 and 10.");

            user.SetText(IDC_COUNT, "1");
            user.PressOk();
        });

    // The third OK passes both checks and ends the dialog without another box.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_age, 150);
    EXPECT_EQ(dialog.m_count, 1u);
    EXPECT_EQ(boxes.Shown().size(), 2u);
}

TEST(DialogTest, TextThatIsNoNumberIsRefused)
{
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    PersonDialog dialog;
    dialogs.Answer(
        [](CDialog&, DialogDriver& user)
        {
            // "12a" fails as an int, then "-3" and empty text fail for the UINT count. The final
            // Cancel ends the dialog without validating, so exactly three boxes appear.
            user.SetText(IDC_AGE, "12a");
            user.PressOk();
            user.SetText(IDC_AGE, "12");
            user.SetText(IDC_COUNT, "-3");
            user.PressOk();
            user.SetText(IDC_COUNT, "");
            user.PressOk();
            user.PressCancel();
        });

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(boxes.Shown().size(), 3u);
    EXPECT_EQ(boxes.Shown()[0].text, "Please enter an integer.");
    EXPECT_EQ(boxes.Shown()[1].text, "Please enter a positive integer.");
    EXPECT_EQ(boxes.Shown()[2].text, "Please enter a positive integer.");
    // Validation messages carry the exclamation icon.
    EXPECT_EQ(boxes.Shown()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST(DialogTest, TooLongTextIsRefusedAndTheEditIsLimitedWhenLoaded)
{
    ScriptedMessageBoxes boxes;
    ScriptedDialogs dialogs;
    PersonDialog dialog;
    // The same dialog object is shown twice, and its members survive between the runs.
    dialog.m_name = "Short";
    dialogs.Answer(
        [](CDialog& shown, DialogDriver& user)
        {
            const auto* name = static_cast<CEdit*>(shown.GetDlgItem(IDC_NAME));
            EXPECT_EQ(name->GetLimitText(), 20u);
            user.PressOk();
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);

    // This 30-character name is loaded into the edit despite the limit of 20, reaches the save
    // check and is refused there.
    dialog.m_name = "A name much longer than twenty";
    dialogs.Answer(
        [](CDialog& shown, DialogDriver& user)
        {
            user.PressOk();
            EXPECT_FALSE(shown.IsEnded());
            user.PressCancel();
        });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, "Please enter no more than 20 characters.");
}

TEST(DialogTest, DisabledAndHiddenControls)
{
    ScriptedDialogs dialogs;
    PersonDialog dialog;
    dialogs.Answer(
        [](CDialog& shown, DialogDriver& user)
        {
            // ShowWindow returns the previous visibility. The note starts hidden, so showing it
            // returns FALSE and hiding it again returns TRUE.
            EXPECT_FALSE(shown.GetDlgItem(IDC_NOTE)->ShowWindow(SW_SHOW));
            EXPECT_TRUE(shown.GetDlgItem(IDC_NOTE)->ShowWindow(SW_HIDE));
            EXPECT_TRUE(shown.GetDlgItem(IDC_ARCHIVED)->ShowWindow(SW_SHOW));
            // EnableWindow returns whether the control was disabled before, so the first call
            // yields FALSE and the second TRUE.
            EXPECT_FALSE(shown.GetDlgItem(IDC_ARCHIVED)->EnableWindow(FALSE));
            EXPECT_TRUE(shown.GetDlgItem(IDC_ARCHIVED)->EnableWindow(TRUE));
            shown.GetDlgItem(IDOK)->EnableWindow(FALSE);
            // With OK disabled, the driver's press reports failure and the dialog stays open.
            EXPECT_FALSE(user.PressOk());
            EXPECT_FALSE(shown.IsEnded());
            // The driver refuses to tick or type into the hidden static note.
            EXPECT_FALSE(user.SetCheck(IDC_NOTE, true));
            EXPECT_FALSE(user.SetText(IDC_NOTE, "typed"));
            user.PressCancel();
        });

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST(DialogTest, ADialogIsWideEnoughForItsWholeTitle)
{
    ScriptedDialogs dialogs;
    CDialog dialog(IDD_LONG_TITLE);
    int width = 0;
    dialogs.Answer(
        [&](CDialog& open, DialogDriver& user)
        {
            width = open.GetSafeHwnd()->width();
            user.PressOk();
        });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The width must strictly exceed the title's advance in the bold application font.
    EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance(kLongTitle));
}

TEST(DialogTest, DialogThatTheScriptLeavesOpenReturnsMinusOne)
{
    ScriptedDialogs dialogs;
    PersonDialog dialog;
    // The script returns without ending the dialog.
    dialogs.Answer([](CDialog&, DialogDriver& user) { user.SetText(IDC_NAME, "Open"); });

    // DoModal then returns -1 and destroys the window without saving, so m_name keeps "Ada".
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_EQ(dialog.m_name, "Ada");
}

TEST(DialogTest, UnscriptedDialogIsCancelledAndCounted)
{
    ScriptedDialogs dialogs;
    PersonDialog dialog;

    // With no Answer queued, the dialog is cancelled and counted as unscripted.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialogs.UnscriptedCount(), 1u);
}

TEST(DialogTest, UnknownTemplateFailsWithoutShowingAnything)
{
    ScriptedDialogs dialogs;
    CDialog dialog(IDD_UNKNOWN);

    // Without a registered template, DoModal fails with -1 before anything is recorded as shown.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(dialogs.Shown().empty());
}

TEST(DialogTest, EscapeCancels)
{
    ScriptedDialogs dialogs;
    PersonDialog dialog;
    dialogs.Answer(
        [](CDialog& shown, DialogDriver&)
        {
            // Escape sent straight to the dialog's top-level widget ends it with IDCANCEL.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(shown.GetSafeHwnd(), &escape);
        });

    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

// Escape and the close box cannot undo what the buttons of a dialog without Cancel did: it ends
// with IDOK then, as OK would, and with IDCANCEL when they did nothing or Cancel is offered.
TEST(DialogTest, EscapeKeepsWhatTheButtonsOfADialogWithoutCancelDid)
{
    // Each row describes one run: the template, whether Add is clicked, whether the window is
    // closed instead of Escape being pressed, and the expected DoModal result.
    struct Case
    {
        UINT templateId;
        bool add;
        bool closeBox;
        INT_PTR result;
    };
    for (const Case& each :
         {Case{IDD_ADD_OK, true, false, IDOK}, Case{IDD_ADD_OK, true, true, IDOK},
          Case{IDD_ADD_OK, false, false, IDCANCEL}, Case{IDD_ADD_OK, false, true, IDCANCEL},
          Case{IDD_ADD_OK_CANCEL, true, false, IDCANCEL},
          Case{IDD_ADD_OK_CANCEL, true, true, IDCANCEL}})
    {
        // Each run gets fresh scripting and a fresh dialog, so no queued answer or m_added carries
        // over.
        ScriptedDialogs dialogs;
        dialogs.Answer(
            [&each](CDialog& shown, DialogDriver& user)
            {
                if (each.add)
                {
                    EXPECT_TRUE(user.Click(IDC_ADD));
                }
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                if (each.closeBox)
                    shown.GetSafeHwnd()->close();
                else
                    QCoreApplication::sendEvent(shown.GetSafeHwnd(), &escape);
            });
        AddingDialog dialog(each.templateId);
        // The streamed fields identify the failing case.
        EXPECT_EQ(dialog.DoModal(), each.result) << each.templateId << each.add << each.closeBox;
    }
}

namespace
{
constexpr UINT IDD_KEYS = 9306;
constexpr UINT IDD_KEYS_VIEW = 9307;
constexpr UINT IDD_KEYS_VIEW_WITHOUT_DEFAULT = 9308;
enum : int
{
    IDC_KEY_BOX = 1030,
    IDC_KEY_NOTES,
    IDC_KEY_TICK,
    IDC_KEY_ADD,
    IDC_KEY_GO,
};

// Builds the same five controls under each id. The form-view registrations pass WS_CHILD as the
// style, and goKind decides whether Go is the default push button.
DialogTemplate KeysTemplate(UINT id, DWORD style, ControlKind goKind)
{
    return {id,
            "Keys",
            {{IDC_KEY_BOX, ControlKind::Edit, ""},
             {IDC_KEY_NOTES, ControlKind::MultiLineEdit, ""},
             {IDC_KEY_TICK, ControlKind::CheckBox, "Tick"},
             {IDC_KEY_ADD, ControlKind::PushButton, "Add"},
             {IDC_KEY_GO, goKind, "Go"}},
            style};
}

// Registers the modal dialog and the two form-view variants; the last has Go as a plain push
// button.
const DialogTemplateRegistration keysTemplates{
    KeysTemplate(IDD_KEYS, 0, ControlKind::DefPushButton),
    KeysTemplate(IDD_KEYS_VIEW, WS_CHILD, ControlKind::DefPushButton),
    KeysTemplate(IDD_KEYS_VIEW_WITHOUT_DEFAULT, WS_CHILD, ControlKind::PushButton)};

// A window of a keys template that, given Enter on Add, in the box, in the notes and on the tick
// box, then Space on Add, records the buttons pressed.
template <class Window> struct KeysWindow : Window
{
    explicit KeysWindow(UINT templateId) : Window(templateId) {}

    // Records clicks of Add and Go, the ids from IDC_KEY_ADD upward. Every id from IDC_KEY_BOX
    // upward is swallowed here, so Go is handled only in this override, while lower ids such as
    // IDOK reach the base as usual.
    BOOL OnCmdMsg(UINT id, int code) override
    {
        if (code == BN_CLICKED && id >= static_cast<UINT>(IDC_KEY_ADD))
            m_pressed.push_back(static_cast<int>(id));
        return id < static_cast<UINT>(IDC_KEY_BOX) ? Window::OnCmdMsg(id, code) : TRUE;
    }
    // Sends Enter to Add, the box, the notes and the tick box in that order, then Space to Add.
    // Each TypeKeys call must report that its keys were delivered.
    void TypeKeys()
    {
        DialogDriver user(*this);
        for (int id : {IDC_KEY_ADD, IDC_KEY_BOX, IDC_KEY_NOTES, IDC_KEY_TICK})
            EXPECT_TRUE(user.TypeKeys(id, "\n"));
        EXPECT_TRUE(user.TypeKeys(IDC_KEY_ADD, " "));
    }
    std::vector<int> m_pressed;
};
} // namespace

// Enter presses the push button that has the focus, and in a box or on a check box the default
// push button, in a form view as in a dialog; a multi-line box takes it as a line break. A view
// without a default button lets it go.
TEST(DialogTest, EnterPressesTheFocusedButtonElseTheDefaultOneInAFormViewAsInADialog)
{
    // Trace of the expected presses: Enter on the focused Add presses Add; Enter in the box
    // presses the default Go; Enter in the notes presses nothing; Enter on the tick box presses
    // Go; Space on Add presses Add.
    const std::vector<int> pressed = {IDC_KEY_ADD, IDC_KEY_GO, IDC_KEY_GO, IDC_KEY_ADD};
    ScriptedDialogs dialogs;
    KeysWindow<CDialog> dialog(IDD_KEYS);
    dialogs.Answer([&dialog](CDialog&, DialogDriver&) { dialog.TypeKeys(); });
    // The script ends nothing, so the return value goes unchecked.
    dialog.DoModal();
    EXPECT_EQ(dialog.m_pressed, pressed);

    QWidget pane;
    KeysWindow<CFormView> view(IDD_KEYS_VIEW);
    ASSERT_TRUE(view.Create(&pane, 1, nullptr));
    view.TypeKeys();
    EXPECT_EQ(view.m_pressed, pressed);
    // The notes begin with the line break that Enter inserted, at position 0.
    EXPECT_EQ(DialogDriver(view).GetText(IDC_KEY_NOTES).Find('\n'), 0);

    KeysWindow<CFormView> plain(IDD_KEYS_VIEW_WITHOUT_DEFAULT);
    ASSERT_TRUE(plain.Create(&pane, 2, nullptr));
    plain.TypeKeys();
    // Without a default button, Enter in the box and on the tick box presses nothing, leaving only
    // the two presses of Add.
    EXPECT_EQ(plain.m_pressed, (std::vector<int>{IDC_KEY_ADD, IDC_KEY_ADD}));
}

TEST(DialogTest, WithoutAHookTheDialogRunsItsOwnEventLoop)
{
    PersonDialog dialog;
    // With no ScriptedDialogs present, DoModal runs its own event loop; the zero-delay timer fires
    // inside it and drives the dialog directly.
    QTimer::singleShot(0,
                       [&dialog]
                       {
                           DialogDriver user(dialog);
                           user.SetText(IDC_NAME, "Looped");
                           user.PressOk();
                       });

    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_name, "Looped");
}

TEST(DialogTest, ModelessDialogHidesOnEndAndKeepsItsControls)
{
    PersonDialog dialog;
    // Create shows the dialog modelessly. The note stays hidden as its template asks, and each
    // control's top-level window is the dialog itself.
    ASSERT_TRUE(dialog.Create(IDD_PERSON));
    EXPECT_TRUE(dialog.IsWindowVisible());
    EXPECT_TRUE(dialog.GetDlgItem(IDC_ARCHIVED)->IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(IDC_NOTE)->IsWindowVisible());
    EXPECT_EQ(dialog.GetDlgItem(IDC_NAME)->GetSafeHwnd()->window(), dialog.GetSafeHwnd());

    // Cancel ends the dialog by hiding it and its controls, which stay reachable by id.
    DialogDriver(dialog).PressCancel();

    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_FALSE(dialog.IsWindowVisible());
    EXPECT_FALSE(dialog.GetDlgItem(IDC_ARCHIVED)->IsWindowVisible());
    EXPECT_NE(dialog.GetDlgItem(IDC_NAME), nullptr);
}
