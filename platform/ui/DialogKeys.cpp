#include "platform/ui/DialogKeys.h"

#include "platform/ui/Dialog.h"
#include "platform/ui/FormView.h"

#include <QKeyEvent>
#include <QPushButton>

namespace
{
// The dialog or form view that is the widget or holds it; null when there is none.
CWnd* HolderOf(QWidget* widget)
{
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
    for (QPushButton* button : widget->findChildren<QPushButton*>())
    {
        if (button->isDefault() && button->isVisibleTo(widget) && HolderOf(button) == &holder)
            return button;
    }
    return nullptr;
}
} // namespace

bool IsEnterKey(const QKeyEvent& key)
{
    return (key.key() == Qt::Key_Return && key.modifiers() == Qt::NoModifier) ||
           (key.key() == Qt::Key_Enter &&
            (key.modifiers() == Qt::NoModifier || key.modifiers() == Qt::KeypadModifier));
}

void PressButtonForEnter(QWidget* control)
{
    auto* button = qobject_cast<QPushButton*>(control);
    if (button == nullptr)
    {
        CWnd* holder = HolderOf(control);
        button = holder != nullptr ? DefaultButtonOf(*holder) : nullptr;
    }
    if (button != nullptr && button->isEnabled())
        button->click();
}
