/*
 * Gives CWnd its window behaviour over a QWidget. The widget records its CWnd in a dynamic
 * property, so FromHandle maps a widget to its window, and control ids live in another property.
 * Text, enable, show, focus, redraw and timer calls translate into the matching Qt calls by widget
 * type. Messages pass through MessageBridge into WindowProc, which dispatches commands,
 * notifications and timers to handlers kept in WndState. Controls report to their owner through
 * NotifyOwner, which first offers the message to the control's own window through OnChildNotify.
 */
#include "platform/ui/Wnd.h"

#include "platform/ui/Button.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/ListCtrl.h"
#include "platform/ui/MessageBridge.h"
#include "platform/ui/QtText.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/WndState.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVariant>

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace
{

// Timers are child QTimer objects named after their id, so a timer is found by name rather than
// kept in a table.
QString TimerName(UINT_PTR id)
{
    return QStringLiteral("weavoTimer%1").arg(id);
}

QTimer* FindTimer(QWidget* widget, UINT_PTR id)
{
    // Only direct children are searched, so a child window's timer with the same id is not found.
    return widget->findChild<QTimer*>(TimerName(id), Qt::FindDirectChildrenOnly);
}

// The nearest ancestor of widget (itself excluded) that has a handle, looking no further than
// the window that holds widget: a window whose handle is gone hears nothing of its controls.
// A group box frames the controls its layout holds, but they stay the children of its window.
CWnd* OwningHandle(QWidget* widget)
{
    // A group box never counts as an owner, so controls laid out inside one report to the window
    // around it.
    return qobject_cast<QGroupBox*>(widget) != nullptr ? nullptr : CWnd::FromHandle(widget);
}

CWnd* EnclosingHandle(QWidget* widget)
{
    // A top-level window has no owner to notify.
    if (widget->isWindow())
    {
        return nullptr;
    }
    for (QWidget* parent = widget->parentWidget(); parent != nullptr;
         parent = parent->parentWidget())
    {
        if (CWnd* handle = OwningHandle(parent))
        {
            return handle;
        }
        if (parent->isWindow())
        {
            return nullptr;
        }
    }
    return nullptr;
}
} // namespace

// Names get numbers from 0xC000 upward in the order they are first seen: the first name gets
// 0xC000, the second 0xC001, and asking again for a known name returns its number.
UINT RegisterWindowMessage(const char* name)
{
    static std::map<std::string, UINT> registered;
    const auto [it, added] =
        registered.try_emplace(name, static_cast<UINT>(0xC000 + registered.size()));
    return it->second;
}

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)

CWnd::CWnd() : m_state(std::make_unique<WndState>()) {}

CWnd::~CWnd()
{
    // Handlers mapped through this object are dropped before the window is destroyed, so none of
    // them sees the WM_DESTROY that DestroyWindow sends.
    ClearMessageMap();
    DestroyWindow();
}

CDC* CWnd::GetDC()
{
    // Each call makes a new client DC, which the window owns until ReleaseDC.
    m_state->dcs.push_back(std::make_unique<CClientDC>(this));
    return m_state->dcs.back().get();
}

int CWnd::ReleaseDC(CDC* dc)
{
    const auto it = std::find_if(m_state->dcs.begin(), m_state->dcs.end(),
                                 [dc](const std::unique_ptr<CDC>& own) { return own.get() == dc; });
    // A DC this window did not hand out returns 0 and is left alone.
    if (it == m_state->dcs.end())
        return 0;
    m_state->dcs.erase(it);
    return 1;
}

void CWnd::ClearMessageMap()
{
    m_state->commands.clear();
    m_state->notifies.clear();
    m_state->messages.clear();
}

HWND CWnd::GetSafeHwnd() const
{
    return m_state->widget.data();
}

BOOL CWnd::Attach(HWND widget)
{
    // Fails on a null widget or when this window already holds one.
    if (widget == nullptr || m_state->widget)
    {
        return FALSE;
    }
    m_state->widget = widget;
    // The handle property is set only if no other window claims the widget, so FromHandle keeps
    // returning the first window attached to it.
    if (FromHandle(widget) == nullptr)
    {
        widget->setProperty(kHandleProperty, QVariant::fromValue(reinterpret_cast<quintptr>(this)));
    }
    MessageBridge::Install(widget);
    return TRUE;
}

HWND CWnd::Detach()
{
    QWidget* widget = m_state->widget.data();
    // The property is cleared only if it names this window, so another window's claim stays in
    // place.
    if (widget != nullptr && FromHandle(widget) == this)
    {
        widget->setProperty(kHandleProperty, QVariant());
    }
    m_state->widget.clear();
    m_state->owned = false;
    return widget;
}

CWnd* CWnd::FromHandle(HWND widget)
{
    if (widget == nullptr)
    {
        return nullptr;
    }
    return reinterpret_cast<CWnd*>(widget->property(kHandleProperty).value<quintptr>());
}

BOOL CWnd::DestroyWindow()
{
    if (!m_state->widget)
    {
        return FALSE;
    }
    // Dialog items are destroyed first, for owned and borrowed widgets alike.
    m_state->items.clear();
    if (m_state->owned)
    {
        // WM_DESTROY is sent only while the widget still names this window.
        if (FromHandle(m_state->widget) == this)
        {
            SendMessage(WM_DESTROY);
            // The child windows are told next, as the window system tells them, before their
            // widgets go with this one.
            for (QWidget* child : m_state->widget->findChildren<QWidget*>())
            {
                if (CWnd* window = FromHandle(child); window != nullptr && window != this)
                    window->SendMessage(WM_DESTROY);
            }
        }
        ::DestroyMenu(std::exchange(m_state->menu, nullptr));
        // Detaching first clears the property, so FromHandle no longer finds this window while the
        // widget is deleted.
        QWidget* widget = Detach();
        delete widget;
    }
    else
    {
        // A borrowed widget is only let go, never deleted.
        Detach();
    }
    return TRUE;
}

void CWnd::SetOwnedWidget(HWND widget)
{
    Attach(widget);
    // Owned only when the window now holds this widget, so a widget that Attach did not take is
    // not deleted by this window.
    m_state->owned = m_state->widget == widget;
}

CWnd* CWnd::AddDlgItem(int id, std::unique_ptr<CWnd> control)
{
    // An existing item under the same id is replaced and destroyed.
    control->SetDlgCtrlID(id);
    CWnd* added = control.get();
    m_state->items[id] = std::move(control);
    return added;
}

CWnd* CWnd::GetParent() const
{
    // Unlike EnclosingHandle, this walk does not stop at a window boundary, so a dialog's parent
    // window can be returned.
    QWidget* widget = m_state->widget;
    for (QWidget* parent = widget != nullptr ? widget->parentWidget() : nullptr; parent != nullptr;
         parent = parent->parentWidget())
    {
        if (CWnd* handle = OwningHandle(parent))
        {
            return handle;
        }
    }
    return nullptr;
}

int CWnd::GetDlgCtrlID() const
{
    return m_state->widget ? m_state->widget->property(kIdProperty).toInt() : 0;
}

int CWnd::SetDlgCtrlID(int id)
{
    const int previous = GetDlgCtrlID();
    if (m_state->widget)
    {
        m_state->widget->setProperty(kIdProperty, id);
    }
    return previous;
}

// The handle that receives the control's messages: the member that subclassed it, else the
// handle the template made; for a child made by Create, its handle.
CWnd* CWnd::GetDlgItem(int id) const
{
    // A member registered by AddDlgItem comes first; otherwise the first descendant widget with a
    // handle and this id is returned. Id 0 never matches a descendant.
    const auto it = m_state->items.find(id);
    if (it != m_state->items.end() && it->second->GetSafeHwnd() != nullptr)
    {
        return FromHandle(it->second->GetSafeHwnd());
    }
    QWidget* widget = m_state->widget;
    if (widget == nullptr)
    {
        return nullptr;
    }
    for (QWidget* child : widget->findChildren<QWidget*>())
    {
        CWnd* handle = FromHandle(child);
        if (handle != nullptr && child->property(kIdProperty).toInt() == id && id != 0)
        {
            return handle;
        }
    }
    return nullptr;
}

void CWnd::SetWindowText(LPCTSTR text)
{
    QWidget* widget = m_state->widget;
    if (widget == nullptr)
    {
        return;
    }
    const QString shown = ToQString(text);
    // Widget types are tried in this order; any other widget, such as a top-level window, gets the
    // text as its window title. A non-editable combo box falls through to the title.
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
    {
        // A new text shows from its start, as an edit control shows it; the same text again
        // leaves the caret where the user put it.
        if (edit->text() != shown)
        {
            edit->setText(shown);
            edit->setCursorPosition(0);
        }
    }
    else if (auto* multiLine = qobject_cast<QPlainTextEdit*>(widget))
    {
        multiLine->setPlainText(shown);
    }
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    {
        SetButtonText(button, shown);
    }
    else if (auto* label = qobject_cast<QLabel*>(widget))
    {
        label->setText(shown);
    }
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
    {
        group->setTitle(shown);
    }
    else if (auto* combo = qobject_cast<QComboBox*>(widget);
             combo != nullptr && combo->isEditable())
    {
        combo->setEditText(shown);
    }
    else
    {
        widget->setWindowTitle(shown);
    }
}

// Returns the text length; with no widget, the text is empty and 0 is returned. A combo box
// reports its current text whether or not it is editable.
int CWnd::GetWindowText(CString& text) const
{
    QWidget* widget = m_state->widget;
    QString shown;
    if (widget == nullptr)
    {
        shown.clear();
    }
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
    {
        shown = edit->text();
    }
    else if (auto* multiLine = qobject_cast<QPlainTextEdit*>(widget))
    {
        shown = multiLine->toPlainText();
    }
    else if (auto* button = qobject_cast<QAbstractButton*>(widget))
    {
        shown = button->text();
    }
    else if (auto* label = qobject_cast<QLabel*>(widget))
    {
        shown = label->text();
    }
    else if (auto* group = qobject_cast<QGroupBox*>(widget))
    {
        shown = group->title();
    }
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
    {
        shown = combo->currentText();
    }
    else
    {
        shown = widget->windowTitle();
    }
    text = FromQString(shown);
    return text.GetLength();
}

int CWnd::GetWindowTextLength() const
{
    CString text;
    // Fetches the whole text just to measure it.
    return GetWindowText(text);
}

void CWnd::SetDlgItemText(int id, LPCTSTR text)
{
    if (CWnd* item = GetDlgItem(id))
    {
        item->SetWindowText(text);
    }
}

int CWnd::GetDlgItemText(int id, CString& text) const
{
    // Cleared first so that a missing item leaves the text empty.
    text.Empty();
    const CWnd* item = GetDlgItem(id);
    return item != nullptr ? item->GetWindowText(text) : 0;
}

namespace
{
CButton* ButtonItem(const CWnd& window, int id)
{
    CWnd* item = window.GetDlgItem(id);
    // Items that are not CButton objects are ignored by the check calls below.
    return item != nullptr && item->IsKindOf(RUNTIME_CLASS(CButton)) ? static_cast<CButton*>(item)
                                                                     : nullptr;
}
} // namespace

void CWnd::CheckDlgButton(int id, UINT state)
{
    if (CButton* button = ButtonItem(*this, id))
    {
        button->SetCheck(static_cast<int>(state));
    }
}

UINT CWnd::IsDlgButtonChecked(int id) const
{
    const CButton* button = ButtonItem(*this, id);
    // A missing item, or one that is not a button, reads as unchecked.
    return button != nullptr ? static_cast<UINT>(button->GetCheck()) : BST_UNCHECKED;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId)
{
    // Every id in the inclusive range is set, with checkId alone checked; a checkId outside the
    // range unchecks them all.
    for (int id = firstId; id <= lastId; ++id)
    {
        CheckDlgButton(id, id == checkId ? BST_CHECKED : BST_UNCHECKED);
    }
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const
{
    // The lowest checked id wins; the result is 0 when none is checked.
    for (int id = firstId; id <= lastId; ++id)
    {
        if (IsDlgButtonChecked(id) == BST_CHECKED)
        {
            return id;
        }
    }
    return 0;
}

BOOL CWnd::EnableWindow(BOOL enable)
{
    QWidget* widget = m_state->widget;
    if (widget == nullptr)
    {
        return FALSE;
    }
    // Returns whether the window was disabled before, or FALSE when it has no widget.
    const BOOL wasDisabled = !widget->isEnabled();
    widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    return m_state->widget && m_state->widget->isEnabled();
}

BOOL CWnd::ShowWindow(int command)
{
    QWidget* widget = m_state->widget;
    if (widget == nullptr)
    {
        return FALSE;
    }
    // The previous state comes from isHidden, so a child that was never hidden itself counts as
    // visible even under a hidden parent. SW_SHOWMAXIMIZED maximizes, SW_HIDE hides, and every
    // other command shows.
    const BOOL wasVisible = !widget->isHidden();
    if (command == SW_SHOWMAXIMIZED)
        widget->showMaximized();
    else
        widget->setVisible(command != SW_HIDE);
    return wasVisible;
}

// Visible as far as the window itself goes: not hidden, nor any of its ancestors.
BOOL CWnd::IsWindowVisible() const
{
    QWidget* widget = m_state->widget;
    if (widget == nullptr)
    {
        return FALSE;
    }
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
    {
        if (w->isHidden())
        {
            return FALSE;
        }
    }
    return TRUE;
}

CWnd* CWnd::SetFocus()
{
    // Returns the window that had focus, or null when focus is on a widget with no handle.
    CWnd* previous = GetFocus();
    if (m_state->widget)
    {
        m_state->widget->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}

CWnd* CWnd::GetFocus()
{
    return FromHandle(QApplication::focusWidget());
}

void CWnd::Invalidate(BOOL)
{
    // The erase flag is ignored; update schedules a later repaint.
    if (m_state->widget)
    {
        m_state->widget->update();
    }
}

void CWnd::SetRedraw(BOOL redraw)
{
    if (!m_state->widget)
        return;
    m_state->widget->setUpdatesEnabled(redraw != FALSE);
    // Turning redraw back on also asks for a repaint, so changes made in the meantime appear.
    if (redraw != FALSE)
        m_state->widget->update();
}

void CWnd::UpdateWindow()
{
    if (m_state->widget)
    {
        // repaint paints at once, unlike the scheduled update of Invalidate.
        m_state->widget->repaint();
    }
}

UINT_PTR CWnd::SetTimer(UINT_PTR id, UINT elapse, void*)
{
    QWidget* widget = m_state->widget;
    if (widget == nullptr)
    {
        return 0;
    }
    // A running timer with the same id is restarted with the new interval rather than duplicated.
    QTimer* timer = FindTimer(widget, id);
    if (timer == nullptr)
    {
        timer = new QTimer(widget);
        timer->setObjectName(TimerName(id));
        QObject::connect(timer, &QTimer::timeout, widget,
                         [widget, id]
                         {
                             // WM_TIMER goes to the window that the widget names when the timer
                             // fires; a widget that names none sends nothing.
                             if (CWnd* handle = FromHandle(widget))
                             {
                                 handle->SendMessage(WM_TIMER, id);
                             }
                         });
    }
    timer->start(static_cast<int>(elapse));
    return id;
}

BOOL CWnd::KillTimer(UINT_PTR id)
{
    QTimer* timer = m_state->widget ? FindTimer(m_state->widget, id) : nullptr;
    if (timer == nullptr)
    {
        return FALSE;
    }
    timer->stop();
    timer->deleteLater();
    // The name is cleared at once because deleteLater keeps the object alive until the event loop
    // runs; a SetTimer with the same id before then creates a fresh timer rather than finding this
    // one.
    timer->setObjectName(QString());
    return TRUE;
}

void CWnd::OnTimer(UINT_PTR) {}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return MessageBridge::Send(*this, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    QWidget* widget = m_state->widget;
    if (widget == nullptr)
    {
        return FALSE;
    }
    // The call is queued, so the message arrives after the current event finishes. The window is
    // looked up only then, so a detached widget drops the message, and Qt discards the call if the
    // widget is deleted first.
    QMetaObject::invokeMethod(
        widget,
        [widget, message, wParam, lParam]
        {
            if (CWnd* handle = FromHandle(widget))
            {
                handle->SendMessage(message, wParam, lParam);
            }
        },
        Qt::QueuedConnection);
    return TRUE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Commands, notifications and timers go to their own dispatch first, so a handler from
    // MapMessageHandler for these never runs; other messages try a mapped handler, then standard
    // dispatch, then DefWindowProc.
    switch (message)
    {
    case WM_COMMAND:
        // LOWORD(wParam) is the control id and HIWORD the notification code, as NotifyOwner packs
        // them.
        return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
    case WM_NOTIFY:
    {
        LRESULT result = 0;
        OnNotify(wParam, lParam, &result);
        return result;
    }
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    default:
        break;
    }
    if (const auto it = m_state->messages.find(message); it != m_state->messages.end())
    {
        return it->second(wParam, lParam);
    }
    LRESULT result = 0;
    if (DispatchStandardMessage(message, wParam, lParam, result))
    {
        return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

namespace
{
// The first entry mapped for the code and the control id, or null.
template <typename Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, int code, UINT id)
{
    // Entries are kept in mapping order, so when ranges overlap, the first one mapped wins.
    for (const Entry& entry : entries)
    {
        if (entry.code == code && id >= entry.firstId && id <= entry.lastId)
        {
            return &entry;
        }
    }
    return nullptr;
}
} // namespace

BOOL CWnd::OnCmdMsg(UINT id, int code)
{
    if (const auto* entry = FindEntry(m_state->commands, code, id))
    {
        entry->handler();
        return TRUE;
    }
    return CCmdTarget::OnCmdMsg(id, code);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result)
{
    // lParam must point to an NMHDR. An unmapped notification returns FALSE and leaves the result
    // as the caller set it.
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    const auto* entry =
        FindEntry(m_state->notifies, header->code, static_cast<UINT>(header->idFrom));
    if (entry == nullptr)
    {
        return FALSE;
    }
    entry->handler(header, result);
    return TRUE;
}

LRESULT CWnd::NotifyOwner(HWND control, int code, NMHDR* notify)
{
    // Returns 0 when the control has no owner.
    CWnd* owner = control != nullptr ? EnclosingHandle(control) : nullptr;
    if (owner == nullptr)
    {
        return 0;
    }
    const int id = control->property(kIdProperty).toInt();
    CWnd* self = FromHandle(control);
    UINT message = WM_COMMAND;
    // Without a structure, the owner gets WM_COMMAND with the id in the low word, the code in the
    // high word and the control as lParam; for example, id 1001 and code 2 give wParam 0x000203E9.
    WPARAM wParam = MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code));
    LPARAM lParam = reinterpret_cast<LPARAM>(control);
    // With a structure, its header is filled in and WM_NOTIFY carries it, with the id alone in
    // wParam.
    if (notify != nullptr)
    {
        notify->hwndFrom = self;
        notify->idFrom = static_cast<UINT_PTR>(id);
        notify->code = code;
        message = WM_NOTIFY;
        wParam = static_cast<WPARAM>(id);
        lParam = reinterpret_cast<LPARAM>(notify);
    }
    LRESULT result = 0;
    // The control's own window sees the message first through OnChildNotify; if it handles it, the
    // owner is never told.
    if (self != nullptr && self->OnChildNotify(message, wParam, lParam, &result))
    {
        return result;
    }
    return owner->SendMessage(message, wParam, lParam);
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

void CWnd::MapControlRange(int code, UINT firstId, UINT lastId, std::function<void()> handler)
{
    // Appended, so earlier mappings take precedence over later ones for overlapping ranges;
    // MapNotifyRange works the same way.
    m_state->commands.push_back({code, firstId, lastId, std::move(handler)});
}

void CWnd::MapNotifyRange(int code, UINT firstId, UINT lastId,
                          std::function<void(NMHDR*, LRESULT*)> handler)
{
    m_state->notifies.push_back({code, firstId, lastId, std::move(handler)});
}

void CWnd::MapRowSelection(UINT id, std::function<void(int row)> handler)
{
    // One handler is shared by both notification entries below.
    auto shared = std::make_shared<std::function<void(int)>>(std::move(handler));
    MapNotifyRange(LVN_ITEMCHANGED, id, id,
                   [this, id, shared](NMHDR* header, LRESULT* result)
                   {
                       *result = 0;
                       // The panel takes the focus from the list: the row it shows stays
                       // highlighted.
                       if (CWnd* list = GetDlgItem(static_cast<int>(id)))
                           list->ModifyStyle(0, LVS_SHOWSELALWAYS);
                       const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
                       // Reports only a row becoming selected, never a deselection or a row that
                       // was already selected, and nothing while MessageBridge reports this window
                       // is handling a message.
                       if ((change->uNewState & LVIS_SELECTED) != 0 &&
                           (change->uOldState & LVIS_SELECTED) == 0 &&
                           !MessageBridge::IsHandling(GetSafeHwnd()))
                           (*shared)(change->iItem);
                   });
    MapNotifyRange(NM_CLICK, id, id,
                   [shared](NMHDR* header, LRESULT* result)
                   {
                       *result = 0;
                       // A click that hits no row reports -1.
                       if (reinterpret_cast<NMITEMACTIVATE*>(header)->iItem < 0)
                           (*shared)(-1);
                   });
}

void CWnd::MapItemSelection(UINT id, std::function<void(TreeItem* item)> handler)
{
    MapNotifyRange(TVN_SELCHANGED, id, id,
                   [this, handler = std::move(handler)](NMHDR* header, LRESULT* result)
                   {
                       *result = 0;
                       // The same guard applies as for list rows: nothing is reported while
                       // MessageBridge is handling a message for this window.
                       if (!MessageBridge::IsHandling(GetSafeHwnd()))
                           handler(reinterpret_cast<NMTREEVIEW*>(header)->itemNew.hItem);
                   });
}

void CWnd::MapMessageHandler(UINT message, std::function<LRESULT(WPARAM, LPARAM)> handler)
{
    // Mapping the same message again replaces the earlier handler.
    m_state->messages[message] = std::move(handler);
}
