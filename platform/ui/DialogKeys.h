#pragma once

#include "platform/core/Types.h"

#include <functional>
#include <string>

class CWnd;
class QAbstractButton;
class QKeyEvent;
class QString;
class QWidget;

// Enter as a dialog takes it, for every dialog and form view: once the control with the focus
// and its parents have left the key, it presses that control when it is a push button, else the
// default push button of the dialog or form view that holds the control. A disabled or missing
// button makes Enter do nothing.
void PressButtonForEnter(QWidget* control);
// Enter or Return, without a modifier but the keypad's.
bool IsEnterKey(const QKeyEvent& key);
// Shift+F10, which asks for the focused control's menu as the menu key does.
bool IsMenuShortcut(const QKeyEvent& key);
// The control's menu asked for from the keyboard, as the menu key asks: the control and, when it
// leaves the request, its parent windows hear of it (WM_CONTEXTMENU at -1, -1).
void AskForKeyboardMenu(QWidget* control);

// Alt and a letter that buttons of the control's dialog or form view underline (pages included):
// the one button of that letter pressed as a click presses it, or, when several share the letter,
// the focus moved to the next of them. Only buttons that show and are enabled count. False when
// none underlines it.
bool PressMnemonicButton(QWidget* control, const QKeyEvent& key);
// Whether the key is such a letter there: asked before the window's shortcuts, so that a letter of
// a form view's button goes before the same letter of the menu bar.
bool IsButtonMnemonic(QWidget* control, const QKeyEvent& key);
// Sets the button's text. The letter it underlines is left to PressMnemonicButton, not made a
// shortcut of the window, where it would clash with the letters of the menu bar.
void SetButtonText(QAbstractButton* button, const QString& text);

// The input box (edit, combo, list or tree) of the dialog or form view, its pages included, that
// the text names by its label, the one a template places beside it (DialogLayout's Field).
// Labels are found as whole words in any case; the one the text names first wins, the longer one
// of two that start there. Only boxes that show and are enabled count; null when the text names
// none.
QWidget* BoxNamedBy(CWnd& window, const std::string& text);
// What SetMessageBoxFollowUp installs: after a box that refuses what a dialog or form view holds
// (an OK box that is no information), the focus goes to the box the text names, with an edit's
// text selected, as a failed check of the dialog's data puts it. The dialog is the one whose
// message is being handled, else the one that holds the focus. A refusal shown meanwhile, by a
// control the focus leaves, moves no focus.
std::function<void()> FocusBoxNamedByRefusal(const std::string& text, UINT type);
