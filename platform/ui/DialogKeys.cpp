/*
 * Gives Qt dialogs and form views the keyboard behaviour of Windows dialogs. Enter presses the
 * focused push button or the default one, Shift+F10 sends a keyboard context-menu request, and Alt
 * with a letter presses or cycles through the buttons that underline it. After a refusing message
 * box, the focus can also move to the input box whose label the message names. Every helper finds
 * its dialog by climbing from a widget to the nearest CDialog or CFormView, then outward past
 * embedded pages to the one that is a window. The static flag from FollowingRefusal links the
 * callback made by FocusBoxNamedByRefusal to later calls of it.
 */
#include "platform/ui/DialogKeys.h"

#include "platform/core/MessageBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/FormView.h"
#include "platform/ui/MessageBridge.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <vector>

namespace
{
// The dialog or form view that is the widget or holds it; null when there is none.
CWnd* HolderOf(QWidget* widget)
{
    // The walk starts at the widget itself, so a dialog's own widget is its own holder; it then
    // climbs parentWidget until a CWnd behind a widget casts to CDialog or CFormView.
    for (QWidget* parent = widget; parent != nullptr; parent = parent->parentWidget())
    {
        CWnd* handle = CWnd::FromHandle(parent);
        if (dynamic_cast<CDialog*>(handle) != nullptr ||
            dynamic_cast<CFormView*>(handle) != nullptr)
            return handle;
    }
    return nullptr;
}

// The holder's own default push button that shows; null when it has none.
QPushButton* DefaultButtonOf(CWnd& holder)
{
    QWidget* widget = holder.GetSafeHwnd();
    // findChildren searches at every depth and so also returns buttons of nested dialogs or form
    // views; HolderOf(button) == &holder keeps only this holder's own. isVisibleTo counts
    // visibility relative to the holder, so it still works while the holder itself is hidden.
    for (QPushButton* button : widget->findChildren<QPushButton*>())
    {
        if (button->isDefault() && button->isVisibleTo(widget) && HolderOf(button) == &holder)
            return button;
    }
    return nullptr;
}

// The dialog or form view that holds the widget, the one a page of it is in: the holder whose
// window is the widget's, outermost; null when there is none.
CWnd* OutermostHolderOf(QWidget* widget)
{
    CWnd* holder = HolderOf(widget);
    // A holder embedded in another, such as a form view page inside a dialog, is not a window;
    // climbing from its parent widget reaches the enclosing holder. The loop stops at the first
    // holder that is a window, or at the last one found.
    while (holder != nullptr && !holder->GetSafeHwnd()->isWindow())
    {
        CWnd* outer = HolderOf(holder->GetSafeHwnd()->parentWidget());
        if (outer == nullptr)
            break;
        holder = outer;
    }
    return holder;
}

// The buttons that show and are enabled in the control's holder and underline the key's letter,
// in the order of the holder's children.
std::vector<QAbstractButton*> MnemonicButtons(QWidget* control, const QKeyEvent& key)
{
    std::vector<QAbstractButton*> buttons;
    // Only Alt by itself counts; Alt+Shift or Ctrl+Alt with the same key yields no holder and so
    // no buttons.
    CWnd* holder = key.modifiers() == Qt::AltModifier && key.key() >= Qt::Key_0 &&
                           key.key() <= Qt::Key_Z && control != nullptr
                       ? OutermostHolderOf(control)
                       : nullptr;
    if (holder == nullptr)
        return buttons;
    QWidget* window = holder->GetSafeHwnd()->window();
    // The search covers every page of the holder. The window test drops buttons that belong to
    // separate top-level windows parented inside it.
    for (QAbstractButton* button : holder->GetSafeHwnd()->findChildren<QAbstractButton*>())
    {
        // QKeySequence::mnemonic gives Alt plus the letter after '&' in the text; comparing only
        // key() ignores that Alt, which the check above already required.
        const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
        if (button->window() == window && button->isVisible() && button->isEnabled() &&
            !mnemonic.isEmpty() && mnemonic[0].key() == key.key())
            buttons.push_back(button);
    }
    return buttons;
}

bool IsInputBox(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
           qobject_cast<const QComboBox*>(widget) != nullptr ||
           qobject_cast<const QAbstractItemView*>(widget) != nullptr;
}

// Where the label stands in the text as whole words, in any case; -1 when it does not.
qsizetype WordsAt(const QString& text, const QString& label)
{
    // The search resumes one character after each hit, so a later whole-word hit is still found.
    // For example, label "name" in "Username or name" is rejected at 4 because 'r' precedes it,
    // and accepted at 12.
    for (qsizetype at = text.indexOf(label, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(label, at + 1, Qt::CaseInsensitive))
    {
        const qsizetype end = at + label.size();
        if ((at == 0 || !text[at - 1].isLetterOrNumber()) &&
            (end == text.size() || !text[end].isLetterOrNumber()))
            return at;
    }
    return -1;
}

// The label's text as the text of a message would name it: without its underline mark, blanks
// round it and a colon after it.
QString LabelWords(const QLabel& label)
{
    // For example, "&User name: " becomes "User name".
    QString words = label.text().remove('&').trimmed();
    if (words.endsWith(':'))
        words.chop(1);
    return words.trimmed();
}

bool& FollowingRefusal()
{
    // One flag for the whole process; the callback sets it only while it moves the focus.
    static bool following = false;
    return following;
}
} // namespace

bool IsEnterKey(const QKeyEvent& key)
{
    // Keypad Enter arrives with KeypadModifier, so that modifier alone is allowed for Key_Enter;
    // Return must come with no modifier at all.
    return (key.key() == Qt::Key_Return && key.modifiers() == Qt::NoModifier) ||
           (key.key() == Qt::Key_Enter &&
            (key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier));
}

void PressButtonForEnter(QWidget* control)
{
    // A focused push button takes Enter itself even when it is not the default.
    auto* button = qobject_cast<QPushButton*>(control);
    if (button == nullptr)
    {
        CWnd* holder = HolderOf(control);
        button = holder != nullptr ? DefaultButtonOf(*holder) : nullptr;
    }
    if (button != nullptr && button->isEnabled())
        button->click();
}

bool IsMenuShortcut(const QKeyEvent& key)
{
    return key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier;
}

void AskForKeyboardMenu(QWidget* control)
{
    // Where the menu key's request points: the control's caret, or its current item.
    const QPoint at = control->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    // sendEvent delivers the request synchronously, and Qt passes a context-menu event the control
    // ignores on to its parents.
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, control->mapToGlobal(at));
    QCoreApplication::sendEvent(control, &request);
}

bool PressMnemonicButton(QWidget* control, const QKeyEvent& key)
{
    const std::vector<QAbstractButton*> buttons = MnemonicButtons(control, key);
    // A single button is focused and then clicked. With several buttons, the focus moves one step:
    // for buttons A, B and C with B focused it goes to C; with C or none of them focused it goes
    // back to A.
    if (buttons.size() == 1)
    {
        QAbstractButton* button = buttons.front();
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
    }
    else if (!buttons.empty())
    {
        const auto focused = std::find(buttons.begin(), buttons.end(), QApplication::focusWidget());
        const auto next = focused == buttons.end() || focused + 1 == buttons.end() ? buttons.begin()
                                                                                   : focused + 1;
        (*next)->setFocus(Qt::ShortcutFocusReason);
    }
    // True also when only the focus moved, so the caller treats the key as used.
    return !buttons.empty();
}

bool IsButtonMnemonic(QWidget* control, const QKeyEvent& key)
{
    // Shares MnemonicButtons with PressMnemonicButton, so the question and the press agree on the
    // same buttons.
    return !MnemonicButtons(control, key).empty();
}

void SetButtonText(QAbstractButton* button, const QString& text)
{
    button->setText(text);
    // QAbstractButton::setText makes a shortcut from an '&' in the text, so clearing it must come
    // after setText.
    button->setShortcut(QKeySequence());
}

QWidget* BoxNamedBy(CWnd& window, const std::string& text)
{
    const QString message = QString::fromUtf8(text.c_str());
    QWidget* named = nullptr;
    qsizetype namedAt = -1;
    qsizetype namedLength = 0;
    QWidget* top = window.GetSafeHwnd();
    // Of all matching labels, the earliest hit wins and the longer label breaks a tie. For "Start
    // date must precede end date", the label "Start date" at 0 beats "date" at 6, and beats
    // "Start" at 0 by length.
    for (const QLabel* label : top->findChildren<QLabel*>())
    {
        QWidget* box = label->buddy();
        const QString words = LabelWords(*label);
        // Labels that are only an underline mark, blanks or a colon give no words and are skipped.
        const qsizetype at = words.isEmpty() ? -1 : WordsAt(message, words);
        if (at >= 0 && box != nullptr && box->window() == top->window() && IsInputBox(box) &&
            box->isVisible() && box->isEnabled() &&
            (namedAt < 0 || at < namedAt || (at == namedAt && words.size() > namedLength)))
        {
            named = box;
            namedAt = at;
            namedLength = words.size();
        }
    }
    return named;
}

std::function<void()> FocusBoxNamedByRefusal(const std::string& text, UINT type)
{
    // Only plain OK boxes that are not information boxes qualify, and none is made while a
    // previous follow-up is moving the focus.
    if ((type & MB_TYPEMASK) != MB_OK || (type & MB_ICONMASK) == MB_ICONINFORMATION ||
        FollowingRefusal())
        return nullptr;
    // The widget whose message is being handled takes precedence over the one with the focus.
    QWidget* acting = MessageBridge::CurrentWidget() != nullptr ? MessageBridge::CurrentWidget()
                                                                : QApplication::focusWidget();
    CWnd* window = acting != nullptr ? OutermostHolderOf(acting) : nullptr;
    // The QPointer turns null if the box is destroyed before the callback runs.
    const QPointer<QWidget> box = window != nullptr ? BoxNamedBy(*window, text) : nullptr;
    if (box.isNull())
        return nullptr;
    return [box]
    {
        // The box is checked again when the callback runs, since it may have been hidden or
        // disabled after the message was shown.
        if (box.isNull() || !box->isVisible() || !box->isEnabled())
            return;
        // Focus-out handling of the control being left may show its own refusal; with the flag
        // set, that refusal gets no follow-up of its own.
        FollowingRefusal() = true;
        box->setFocus(Qt::OtherFocusReason);
        FollowingRefusal() = false;
        if (auto* edit = qobject_cast<QLineEdit*>(box.data()))
            edit->selectAll();
    };
}
