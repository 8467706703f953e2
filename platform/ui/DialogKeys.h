#pragma once

class QKeyEvent;
class QWidget;

// Enter as a dialog takes it, for every dialog and form view: once the control with the focus
// and its parents have left the key, it presses that control when it is a push button, else the
// default push button of the dialog or form view that holds the control. A disabled or missing
// button makes Enter do nothing.
void PressButtonForEnter(QWidget* control);
// Enter or Return, without a modifier but the keypad's.
bool IsEnterKey(const QKeyEvent& key);
