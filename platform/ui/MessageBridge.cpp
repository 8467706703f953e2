/*
 * Turns Qt events on bridged widgets into Windows-style messages and dispatches them to the CWnd's
 * WindowProc, so handlers written against messages run on Qt widgets. eventFilter translates an
 * event into one main message, sometimes preceded by WM_SETCURSOR or WM_MOUSEACTIVATE and followed
 * by WM_CHAR, offers input to relays and PreTranslateMessage, and consumes the event. A stack of
 * Dispatch records tells handlers which message and Qt event are current; when a handler calls
 * Default, RunDefault sends that event back to its Qt target, and PassingEvents lets it through
 * the filter that time. Other parts route mouse input to a captured window, arm mouse-leave
 * reports and answer key and cursor queries from Qt.
 */
#include "platform/ui/MessageBridge.h"

#include "platform/ui/DC.h"
#include "platform/ui/DialogKeys.h"
#include "platform/ui/QtGeometry.h"
#include "platform/ui/SystemSettings.h"
#include "platform/ui/ToolTipCtrl.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndState.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <vector>

namespace
{
// Set once a widget has the filter, which makes a second Install a no-op.
constexpr const char* kBridgedProperty = "weavoBridged";
// Set by TrackMouseEvent and cleared when its one WM_MOUSELEAVE is sent.
constexpr const char* kTrackLeaveProperty = "weavoTrackLeave";
// True while the window's WM_PAINT handler runs; paint events then reach Qt untranslated.
constexpr const char* kPaintingProperty = "weavoPainting";

// One message being dispatched; event is the Qt event it came from (null for SendMessage).
struct Dispatch
{
    MSG msg;
    const CWnd* wnd;
    // Guarded, so RunDefault sees a widget deleted during the handler as null instead of sending
    // to it.
    QPointer<QObject> target;
    QEvent* event;
    // Set by the first RunDefault for this dispatch, which later calls then ignore; eventFilter
    // reads it to learn whether the handler passed the message on.
    bool defaultDone;
};

// The messages being handled, innermost last; only the last can run its default.
std::vector<Dispatch*>& Dispatches()
{
    static std::vector<Dispatch*> dispatches;
    return dispatches;
}

// Events handed back to Qt by Default(): the bridge lets them pass.
std::vector<QEvent*>& PassingEvents()
{
    static std::vector<QEvent*> passing;
    return passing;
}

class DispatchScope
{
public:
    // Pushes on construction and pops on destruction, so the stack follows nesting on every return
    // path.
    explicit DispatchScope(Dispatch& dispatch) { Dispatches().push_back(&dispatch); }
    ~DispatchScope() { Dispatches().pop_back(); }
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
};

UINT MouseKeys(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Alt and buttons other than these three have no bit here and are dropped.
    UINT keys = 0;
    if (buttons & Qt::LeftButton)
        keys |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        keys |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        keys |= MK_MBUTTON;
    if (modifiers & Qt::ShiftModifier)
        keys |= MK_SHIFT;
    if (modifiers & Qt::ControlModifier)
        keys |= MK_CONTROL;
    return keys;
}

UINT ButtonMessage(QEvent::Type type, Qt::MouseButton button)
{
    // Relies on each button's up and double-click messages following its down message, as in
    // Win32: a right release gives WM_RBUTTONDOWN + 1, WM_RBUTTONUP. Any other button yields 0,
    // which callers treat as no message.
    const int offset = type == QEvent::MouseButtonPress     ? 0
                       : type == QEvent::MouseButtonRelease ? 1
                                                            : 2;
    switch (button)
    {
    case Qt::LeftButton:
        return WM_LBUTTONDOWN + static_cast<UINT>(offset);
    case Qt::RightButton:
        return WM_RBUTTONDOWN + static_cast<UINT>(offset);
    case Qt::MiddleButton:
        return WM_MBUTTONDOWN + static_cast<UINT>(offset);
    default:
        return 0;
    }
}

// The messages of one event, the last of them the one that carries the event (the others are
// WM_SETCURSOR and WM_MOUSEACTIVATE, which Qt has no event of its own for).
struct Translation
{
    std::vector<MSG> before;
    MSG main{};
    // Marks messages that go to the relays and PreTranslateMessage before WindowProc.
    bool input = false;
    // The WM_CHAR of a key press that types, sent once the WM_KEYDOWN handler let the key pass
    // (Default); it carries the event when the character is printable, so that the Default() of
    // WM_CHAR types it, not that of WM_KEYDOWN.
    std::optional<MSG> character;
    bool characterTypes = false;
};

MSG MakeMsg(QWidget* window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The time is milliseconds since the epoch cut to 32 bits and pt is the cursor's screen
    // position; mouse messages then replace pt with the event's own position.
    const QPoint cursor = QCursor::pos();
    return {window,
            message,
            wParam,
            lParam,
            static_cast<DWORD>(QDateTime::currentMSecsSinceEpoch()),
            FromQPoint(cursor)};
}

// The window of the focused widget: the widget, or the nearest of its parents that is a window;
// null when nothing has the focus.
QWidget* FocusedWindow()
{
    QWidget* widget = QApplication::focusWidget();
    // Widgets with no CWnd are skipped, so focus inside an unbridged child reports its nearest
    // CWnd-backed ancestor.
    while (widget != nullptr && CWnd::FromHandle(widget) == nullptr)
        widget = widget->parentWidget();
    return widget;
}

// False when the event is none the window hears of from that widget.
bool Translate(QWidget* window, QWidget* source, bool fromViewport, QEvent* event, Translation& out)
{
    // A scroll area's pointer and paint events are taken from its viewport and those of other
    // widgets from the widget itself, so the area's own copies are ignored and nothing is handled
    // twice. Keys, focus, size, enable and close come only from the widget.
    const bool pointerSource =
        fromViewport || qobject_cast<QAbstractScrollArea*>(window) == nullptr;
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    {
        if (!pointerSource)
            return false;
        auto* mouse = static_cast<QMouseEvent*>(event);
        // The point is mapped from the source, possibly the viewport, into the window's client
        // space: a press at (5, 5) in a viewport inset by 2 pixels gives (7, 7).
        const QPoint point = source->mapTo(window, mouse->position().toPoint());
        const UINT message = event->type() == QEvent::MouseMove
                                 ? WM_MOUSEMOVE
                                 : ButtonMessage(event->type(), mouse->button());
        if (message == 0)
            return false;
        const LPARAM where = PointToLParam(FromQPoint(point));
        out.main = MakeMsg(window, message, MouseKeys(mouse->buttons(), mouse->modifiers()), where);
        out.main.pt = FromQPoint(mouse->globalPosition().toPoint());
        // Qt has no hit-test or activation events, so every move and press is taken to be on the
        // client area; lParam holds HTCLIENT in the low word and the mouse message in the high
        // word.
        const auto hit = static_cast<WORD>(HTCLIENT);
        const auto handle = reinterpret_cast<WPARAM>(window);
        if (message == WM_MOUSEMOVE)
            out.before.push_back(
                MakeMsg(window, WM_SETCURSOR, handle, MAKELPARAM(hit, static_cast<WORD>(message))));
        else if (event->type() == QEvent::MouseButtonPress)
            out.before.push_back(MakeMsg(window, WM_MOUSEACTIVATE,
                                         reinterpret_cast<WPARAM>(window->window()),
                                         MAKELPARAM(hit, static_cast<WORD>(message))));
        out.input = true;
        return true;
    }
    case QEvent::Wheel:
    {
        if (!pointerSource)
            return false;
        auto* wheel = static_cast<QWheelEvent*>(event);
        // The vertical angle delta goes in the high word as a signed 16-bit value and the key
        // state in the low word; lParam is the screen position, not a client one.
        const auto delta = static_cast<WORD>(static_cast<short>(wheel->angleDelta().y()));
        const auto keys = static_cast<WORD>(MouseKeys(wheel->buttons(), wheel->modifiers()));
        out.main = MakeMsg(window, WM_MOUSEWHEEL, MAKEWPARAM(keys, delta),
                           PointToLParam(FromQPoint(wheel->globalPosition().toPoint())));
        out.input = true;
        return true;
    }
    case QEvent::ContextMenu:
    {
        if (!pointerSource)
            return false;
        auto* menu = static_cast<QContextMenuEvent*>(event);
        // A keyboard-invoked menu has no click point, so lParam is -1 and wParam names the focused
        // window.
        if (menu->reason() == QContextMenuEvent::Keyboard)
        {
            out.main =
                MakeMsg(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(FocusedWindow()), -1);
            return true;
        }
        out.main = MakeMsg(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window),
                           PointToLParam(FromQPoint(menu->globalPos())));
        return true;
    }
    case QEvent::Paint:
        if (!pointerSource)
            return false;
        out.main = MakeMsg(window, WM_PAINT, 0, 0);
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    {
        if (fromViewport)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const UINT code = VirtualKeyOf(key->key());
        // Repeat count 1, plus bit 30 when the press is an auto-repeat.
        const LPARAM flags = 1 | (key->isAutoRepeat() ? (1 << 30) : 0);
        const bool types = event->type() == QEvent::KeyPress && !key->text().isEmpty();
        // A key with neither a virtual-key code nor text is dropped; one with text but no code
        // arrives as a lone WM_CHAR.
        if (code == 0 && !types)
            return false;
        out.input = true;
        const QChar typed = types ? key->text().at(0) : QChar();
        const MSG character = MakeMsg(window, WM_CHAR, typed.unicode(), flags);
        if (code == 0)
        {
            out.main = character;
            return true;
        }
        out.main =
            MakeMsg(window, event->type() == QEvent::KeyPress ? WM_KEYDOWN : WM_KEYUP, code, flags);
        if (types)
        {
            out.character = character;
            // Only a printable first character lets WM_CHAR carry the event; for a control
            // character the event stays with WM_KEYDOWN.
            out.characterTypes = typed.isPrint();
        }
        return true;
    }
    case QEvent::Leave:
        // Reported only after TrackMouseEvent armed it, and once per arming.
        if (fromViewport || !window->property(kTrackLeaveProperty).toBool())
            return false;
        window->setProperty(kTrackLeaveProperty, false);
        out.main = MakeMsg(window, WM_MOUSELEAVE, 0, 0);
        return true;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (fromViewport)
            return false;
        // For focus out, wParam is the widget Qt reports as focused at that moment.
        out.main = MakeMsg(window, event->type() == QEvent::FocusIn ? WM_SETFOCUS : WM_KILLFOCUS,
                           event->type() == QEvent::FocusOut
                               ? reinterpret_cast<WPARAM>(QApplication::focusWidget())
                               : 0,
                           0);
        return true;
    case QEvent::Resize:
    {
        if (fromViewport)
            return false;
        const QSize size = window->size();
        // Width and height are each cut to 16 bits.
        out.main =
            MakeMsg(window, WM_SIZE, window->isMaximized() ? SIZE_MAXIMIZED : SIZE_RESTORED,
                    MAKELPARAM(static_cast<WORD>(size.width()), static_cast<WORD>(size.height())));
        return true;
    }
    case QEvent::EnabledChange:
        if (fromViewport)
            return false;
        out.main = MakeMsg(window, WM_ENABLE, window->isEnabled() ? 1 : 0, 0);
        return true;
    case QEvent::Close:
        if (fromViewport)
            return false;
        out.main = MakeMsg(window, WM_CLOSE, 0, 0);
        return true;
    default:
        return false;
    }
}

// The OnCtlColor kind of a control's widget; 0 for widgets that do not ask.
UINT CtlColorKind(const QWidget* widget)
{
    // Text editors are asked as edits, list widgets as list boxes, buttons as buttons and labels
    // as statics; others get no WM_CTLCOLOR message.
    if (qobject_cast<const QLineEdit*>(widget) != nullptr ||
        qobject_cast<const QPlainTextEdit*>(widget) != nullptr)
        return WM_CTLCOLOREDIT;
    if (qobject_cast<const QListWidget*>(widget) != nullptr)
        return WM_CTLCOLORLISTBOX;
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr)
        return WM_CTLCOLORBTN;
    if (qobject_cast<const QLabel*>(widget) != nullptr)
        return WM_CTLCOLORSTATIC;
    return 0;
}

// Asks the control's parent for its colours (WM_CTLCOLOR...) and shows them.
void AskControlColours(CWnd& control)
{
    QWidget* widget = control.GetSafeHwnd();
    const UINT message = CtlColorKind(widget);
    CWnd* parent = message != 0 ? control.GetParent() : nullptr;
    if (parent == nullptr)
        return;
    // The DC starts with the system window text colour so that a changed colour can be detected
    // afterwards. The handler's result is read as a CBrush pointer; a null, uncreated or hollow
    // brush leaves the background alone.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    dc.SetTextColor(text);
    const auto* brush = reinterpret_cast<const CBrush*>(MessageBridge::Send(
        *parent, message, reinterpret_cast<WPARAM>(&dc), reinterpret_cast<LPARAM>(widget)));
    QPalette palette = widget->palette();
    if (dc.GetTextColor() != text)
    {
        for (const QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, ToQColor(dc.GetTextColor()));
    }
    if (brush != nullptr && brush->m_created && !brush->m_hollow)
    {
        for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            palette.setColor(role, ToQColor(brush->m_colour));
        widget->setAutoFillBackground(true);
    }
    // Set only when something changed, so an unchanged answer leaves the widget untouched.
    if (palette != widget->palette())
        widget->setPalette(palette);
}

// Offers the window the background of its paint (WM_ERASEBKGND).
void EraseBackground(CWnd& wnd)
{
    CPaintDC dc(&wnd);
    MessageBridge::Send(wnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(&dc), 0);
}

// Whether the window takes the key rather than the dialog it is in (WM_GETDLGCODE).
bool WantsKey(CWnd& wnd, const QKeyEvent& key)
{
    // Keys other than Tab, Backtab, Return, Enter and Escape always belong to the window. For
    // those, DLGC_WANTALLKEYS keeps any of them and DLGC_WANTTAB only Tab and Backtab: a code of
    // DLGC_WANTTAB keeps Tab but leaves Escape to the dialog.
    const bool tab = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
    const bool dialogKey = tab || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter ||
                           key.key() == Qt::Key_Escape;
    if (!dialogKey)
        return true;
    const auto code =
        static_cast<UINT>(MessageBridge::Send(wnd, WM_GETDLGCODE, VirtualKeyOf(key.key()), 0));
    return (code & DLGC_WANTALLKEYS) != 0 || (tab && (code & DLGC_WANTTAB) != 0);
}

// The windows whose PreTranslateMessage runs, outermost first.
std::vector<const QWidget*>& Translating()
{
    // Read by IsHandling to tell whether a window's PreTranslateMessage is running.
    static std::vector<const QWidget*> windows;
    return windows;
}

class TranslatingScope
{
public:
    explicit TranslatingScope(const QWidget* window) { Translating().push_back(window); }
    ~TranslatingScope() { Translating().pop_back(); }
    TranslatingScope(const TranslatingScope&) = delete;
    TranslatingScope& operator=(const TranslatingScope&) = delete;
};

// Relays the message and offers it to the window and its parents, innermost first.
bool PreTranslate(CWnd* wnd, MSG& msg)
{
    // Relays see the message before any PreTranslateMessage; the first window whose
    // PreTranslateMessage returns true stops the walk, and the caller then skips WindowProc.
    MessageBridge::RelayInput(wnd, msg);
    for (CWnd* handle = wnd; handle != nullptr; handle = handle->GetParent())
    {
        const TranslatingScope scope(handle->GetSafeHwnd());
        if (handle->PreTranslateMessage(&msg))
            return true;
    }
    return false;
}
} // namespace

void MessageBridge::Install(QWidget* widget)
{
    if (widget->property(kBridgedProperty).toBool())
        return;
    widget->setProperty(kBridgedProperty, true);
    auto* bridge = new MessageBridge(widget);
    widget->installEventFilter(bridge);
    // Mouse tracking makes Qt deliver moves with no button held, which WM_MOUSEMOVE needs. A
    // scroll area's mouse and paint events arrive at its viewport, so the filter watches that as
    // well.
    widget->setMouseTracking(true);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
    {
        area->viewport()->installEventFilter(bridge);
        area->viewport()->setMouseTracking(true);
    }
}

void MessageBridge::RelayInput(CWnd* wnd, MSG& msg)
{
    // The window's relays run before those of its parents.
    for (CWnd* handle = wnd; handle != nullptr; handle = handle->GetParent())
    {
        // A copy: a relay may add or remove relays.
        const auto relays = handle->m_state->inputRelays;
        for (const auto& entry : relays)
            entry.second(&msg);
    }
}

LRESULT MessageBridge::Send(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // No event and no target, so Default inside this handler only marks the dispatch done and
    // returns 0.
    Dispatch dispatch{MakeMsg(wnd.GetSafeHwnd(), message, wParam, lParam), &wnd, nullptr, nullptr,
                      false};
    const DispatchScope scope(dispatch);
    return wnd.WindowProc(message, wParam, lParam);
}

LRESULT MessageBridge::RunDefault(const CWnd& wnd, UINT message)
{
    // Only the innermost dispatch, for the same window and message, runs its default, and only
    // once: a WM_KEYDOWN handler calling Default twice gives Qt the key once, and the second call
    // returns 0.
    if (Dispatches().empty())
        return 0;
    Dispatch& current = *Dispatches().back();
    if (current.wnd != &wnd || current.msg.message != message || current.defaultDone)
        return 0;
    current.defaultDone = true;
    if (current.event == nullptr || current.target.isNull())
        return 0;
    // Listed while Qt handles it, so this filter lets it through instead of translating it again.
    // 1 when Qt reports it handled.
    PassingEvents().push_back(current.event);
    const bool handled = QCoreApplication::sendEvent(current.target, current.event);
    PassingEvents().pop_back();
    return handled ? 1 : 0;
}

const MSG* MessageBridge::CurrentMessage()
{
    // Null outside any dispatch, as are the event and widget queries below.
    return Dispatches().empty() ? nullptr : &Dispatches().back()->msg;
}

const QEvent* MessageBridge::CurrentEvent()
{
    return Dispatches().empty() ? nullptr : Dispatches().back()->event;
}

QWidget* MessageBridge::CurrentWidget()
{
    return Dispatches().empty() ? nullptr : Dispatches().back()->msg.hwnd;
}

bool MessageBridge::IsHandling(const QWidget* window)
{
    const auto& dispatches = Dispatches();
    // The innermost dispatch is left out: a window counts as handling while an outer message of
    // its still runs, or while its PreTranslateMessage runs, not merely because its current
    // message is on top.
    const bool dispatching =
        dispatches.size() > 1 &&
        std::any_of(dispatches.begin(), dispatches.end() - 1,
                    [window](const Dispatch* dispatch) { return dispatch->msg.hwnd == window; });
    return dispatching ||
           std::find(Translating().begin(), Translating().end(), window) != Translating().end();
}

namespace
{
// Hands the mouse events of other widgets to the window that has the capture.
class CaptureRouter : public QObject
{
public:
    QPointer<QWidget> captured;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool mouse = event->type() == QEvent::MouseButtonPress ||
                           event->type() == QEvent::MouseButtonRelease ||
                           event->type() == QEvent::MouseButtonDblClick ||
                           event->type() == QEvent::MouseMove;
        // Events for the captured window or its descendants go on to normal translation; others
        // become messages for the captured window, with the point mapped from the screen into its
        // client space, and are consumed so their own widget never sees them. Wheel events are not
        // routed.
        if (!mouse || !watched->isWidgetType() || captured.isNull())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        CWnd* wnd = CWnd::FromHandle(captured);
        if (wnd == nullptr || widget == captured || captured->isAncestorOf(widget))
            return false;
        auto* press = static_cast<QMouseEvent*>(event);
        const UINT message = event->type() == QEvent::MouseMove
                                 ? WM_MOUSEMOVE
                                 : ButtonMessage(event->type(), press->button());
        if (message == 0)
            return false;
        const QPoint point = captured->mapFromGlobal(press->globalPosition().toPoint());
        MessageBridge::Send(*wnd, message, MouseKeys(press->buttons(), press->modifiers()),
                            PointToLParam(FromQPoint(point)));
        return true;
    }
};

CaptureRouter& Router()
{
    // Created once and never given a parent, so it lives for the rest of the program.
    static auto* router = new CaptureRouter;
    return *router;
}
} // namespace

void MessageBridge::RouteMouseTo(QWidget* window)
{
    CaptureRouter& router = Router();
    // A null window removes the application-wide filter; any other sets the target and installs
    // it.
    router.captured = window;
    if (window != nullptr)
        QCoreApplication::instance()->installEventFilter(&router);
    else
        QCoreApplication::instance()->removeEventFilter(&router);
}

bool MessageBridge::IsPainting(const QWidget* window)
{
    return window != nullptr && window->property(kPaintingProperty).toBool();
}

bool MessageBridge::eventFilter(QObject* watched, QEvent* event)
{
    // Only these event types are translated; every other reaches Qt untouched.
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Paint:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Leave:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Resize:
    case QEvent::EnabledChange:
    case QEvent::Close:
    case QEvent::ToolTip:
        break;
    default:
        return false;
    }
    const auto& passing = PassingEvents();
    // An event that RunDefault is handing back goes straight to Qt.
    if (std::find(passing.begin(), passing.end(), event) != passing.end() ||
        !watched->isWidgetType())
        return false;
    auto* source = static_cast<QWidget*>(watched);
    QWidget* window = source;
    bool fromViewport = false;
    // A widget without a CWnd is bridged only as the viewport of a CWnd scroll area, whose
    // messages then go to the area.
    if (CWnd::FromHandle(source) == nullptr)
    {
        auto* area = qobject_cast<QAbstractScrollArea*>(source->parentWidget());
        if (area == nullptr || area->viewport() != source || CWnd::FromHandle(area) == nullptr)
            return false;
        window = area;
        fromViewport = true;
    }
    // A paint that arrives while the window's own WM_PAINT runs is left to Qt.
    if (event->type() == QEvent::Paint && IsPainting(window))
        return false;
    // A letter that a button underlines is the dialog's, before the window's shortcuts: it comes
    // as a key press, which presses the button.
    if (event->type() == QEvent::ShortcutOverride)
    {
        // Accepting the override makes Qt deliver the key as a key press instead of triggering a
        // shortcut.
        if (!IsButtonMnemonic(window, *static_cast<QKeyEvent*>(event)))
            return false;
        event->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress && !fromViewport &&
        PressMnemonicButton(window, *static_cast<QKeyEvent*>(event)))
    {
        event->accept();
        return true;
    }
    if (event->type() == QEvent::ToolTip)
    {
        CWnd* wnd = CWnd::FromHandle(window);
        // Only windows flagged with kToolTipsProperty have their tooltips shown here; others keep
        // Qt's.
        if (wnd == nullptr || !window->property(kToolTipsProperty).toBool())
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        ShowToolTipOf(*wnd, source, help->pos(), help->globalPos());
        return true;
    }
    Translation translation;
    if (!Translate(window, source, fromViewport, event, translation))
        return false;

    // A handler may destroy the window: after each dispatch a null guard ends the work with the
    // event consumed, and the CWnd is looked up again rather than reused.
    const QPointer<QWidget> alive(window);
    for (MSG& msg : translation.before)
    {
        CWnd* wnd = CWnd::FromHandle(window);
        Dispatch dispatch{msg, wnd, nullptr, nullptr, false};
        const DispatchScope scope(dispatch);
        wnd->WindowProc(msg.message, msg.wParam, msg.lParam);
        if (alive.isNull())
            return true;
    }
    CWnd* wnd = CWnd::FromHandle(window);
    // If a WM_SETCURSOR or WM_MOUSEACTIVATE handler left the widget without a CWnd, Qt handles the
    // event itself.
    if (wnd == nullptr)
        return false;
    // Input that PreTranslateMessage takes never reaches WindowProc.
    if (translation.input && PreTranslate(wnd, translation.main))
    {
        event->accept();
        return true;
    }
    if (alive.isNull() || (wnd = CWnd::FromHandle(window)) == nullptr)
        return true;
    // A key the window leaves to its dialog gets Qt's handling: Tab moves the focus.
    if (event->type() == QEvent::KeyPress && !WantsKey(*wnd, *static_cast<QKeyEvent*>(event)))
        return alive.isNull();
    // Before WM_PAINT the parent sets the control's colours and the window gets WM_ERASEBKGND.
    if (event->type() == QEvent::Paint)
    {
        AskControlColours(*wnd);
        EraseBackground(*wnd);
        if (alive.isNull() || (wnd = CWnd::FromHandle(window)) == nullptr)
            return true;
    }
    // For a printable key the WM_KEYDOWN dispatch gets neither event nor target, so its Default
    // cannot type; the WM_CHAR dispatch carries the event instead. Example: a in a line edit sends
    // WM_KEYDOWN; if that handler calls Default, WM_CHAR for a follows and its Default lets the
    // edit insert the letter.
    const bool charTakesEvent = translation.character && translation.characterTypes;
    Dispatch dispatch{translation.main, wnd, charTakesEvent ? nullptr : source,
                      charTakesEvent ? nullptr : event, false};
    {
        const DispatchScope scope(dispatch);
        const bool paint = event->type() == QEvent::Paint;
        // Set only around this dispatch; the flag is cleared only if the window survived it.
        if (paint)
            window->setProperty(kPaintingProperty, true);
        wnd->WindowProc(translation.main.message, translation.main.wParam, translation.main.lParam);
        if (paint && !alive.isNull())
            window->setProperty(kPaintingProperty, false);
    }
    // WM_CHAR is sent only when the WM_KEYDOWN handler passed the key on through Default, so a
    // handler that swallows the key also swallows its character.
    if (translation.character && dispatch.defaultDone && !alive.isNull() &&
        (wnd = CWnd::FromHandle(window)) != nullptr)
    {
        Dispatch typed{*translation.character, wnd, charTakesEvent ? source : nullptr,
                       charTakesEvent ? event : nullptr, false};
        const DispatchScope scope(typed);
        wnd->WindowProc(WM_CHAR, translation.character->wParam, translation.character->lParam);
    }
    // An Enter that the control and its parents left goes to its dialog or form view; a Shift+F10
    // they left asks for the control's menu.
    if (event->type() == QEvent::KeyPress && dispatch.defaultDone && !event->isAccepted() &&
        !alive.isNull())
    {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (IsEnterKey(key))
            PressButtonForEnter(window);
        else if (IsMenuShortcut(key))
            AskForKeyboardMenu(window);
    }
    // Consumed: a close the handler did not pass on leaves the window open.
    if (event->type() == QEvent::Close)
        event->setAccepted(dispatch.defaultDone && event->isAccepted());
    else
        event->accept();
    // Translated events are consumed; Qt's own handling happens only through Default.
    return true;
}

BOOL TrackMouseEvent(TRACKMOUSEEVENT* track)
{
    if (track == nullptr || track->hwndTrack == nullptr)
        return FALSE;
    // Only TME_LEAVE is acted on: without TME_CANCEL it arms one WM_MOUSELEAVE for the window,
    // with it disarms it. Other requests still return TRUE.
    if ((track->dwFlags & TME_LEAVE) != 0)
        track->hwndTrack->setProperty(kTrackLeaveProperty, (track->dwFlags & TME_CANCEL) == 0);
    return TRUE;
}

BOOL _TrackMouseEvent(TRACKMOUSEEVENT* track)
{
    return TrackMouseEvent(track);
}

short GetKeyState(int virtualKey)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::queryKeyboardModifiers();
    const Qt::MouseButtons buttons = QGuiApplication::mouseButtons();
    // Answers from Qt's current modifiers and buttons; only the down bit 0x8000 is ever set,
    // toggle state is never reported, and keys not listed read as up.
    bool down = false;
    switch (static_cast<UINT>(virtualKey))
    {
    case VK_SHIFT:
        down = modifiers & Qt::ShiftModifier;
        break;
    case VK_CONTROL:
        down = modifiers & Qt::ControlModifier;
        break;
    case VK_MENU:
        down = modifiers & Qt::AltModifier;
        break;
    case VK_LBUTTON:
        down = buttons & Qt::LeftButton;
        break;
    case VK_RBUTTON:
        down = buttons & Qt::RightButton;
        break;
    default:
        break;
    }
    return down ? static_cast<short>(0x8000) : 0;
}

short GetAsyncKeyState(int virtualKey)
{
    // Same answer as GetKeyState; no separate asynchronous state is kept.
    return GetKeyState(virtualKey);
}

BOOL GetCursorPos(LPPOINT point)
{
    *point = FromQPoint(QCursor::pos());
    // The point is the cursor's screen position.
    return TRUE;
}
