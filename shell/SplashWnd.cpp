/*
 * Shows a bitmap in a topmost popup centred on the primary screen and removes it when its
 * three-second timer fires or when it is hidden early. A static pointer allows only one splash at
 * a time, and a static flag, turned off once a splash has gone, stops any further ones; the window
 * deletes itself when it ends.
 */
#include "shell/SplashWnd.h"

#include "platform/ui/DC.h"
#include "shell/ShellResources.h"

#include <QApplication>
#include <QScreen>

namespace
{
constexpr UINT_PTR kSplashTimer = static_cast<UINT_PTR>(-1);
constexpr UINT kSplashMilliseconds = 3000;
} // namespace

// Set to false once a splash has gone, so later calls to ShowSplashScreen do nothing.
bool CSplashWnd::s_enabled = true;
CSplashWnd* CSplashWnd::s_shown = nullptr;

CSplashWnd::~CSplashWnd()
{
    // Clears the static pointer only if it still points to this object.
    if (s_shown == this)
        s_shown = nullptr;
    m_bitmap.DeleteObject();
}

void CSplashWnd::ShowSplashScreen(CWnd* parent)
{
    if (!s_enabled || s_shown != nullptr)
        return;
    auto* splash = new CSplashWnd;
    // If creation fails, for example when the bitmap does not load, the object is deleted at once
    // and no splash is recorded.
    if (!splash->Create(parent))
    {
        delete splash;
        return;
    }
    s_shown = splash;
    splash->UpdateWindow();
}

void CSplashWnd::HideSplashScreen()
{
    // Ends the splash early through the same path as the timer, so a running modal window still
    // puts it off.
    if (s_shown != nullptr)
        s_shown->OnTimer(kSplashTimer);
}

BOOL CSplashWnd::Create(CWnd* parent)
{
    if (!m_bitmap.LoadBitmap(IDB_SPLASH))
        return FALSE;
    const CSize size = m_bitmap.GetBitmapDimension();
    const RECT rect{0, 0, size.cx, size.cy};
    return CreateEx(WS_EX_NOACTIVATE | WS_EX_TOPMOST, "KestraneWeavoSplash", nullptr,
                    WS_POPUP | WS_VISIBLE, rect, parent, 0);
}

int CSplashWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    if (const QScreen* screen = QApplication::primaryScreen())
    {
        const QPoint centre = screen->availableGeometry().center();
        const CSize size = m_bitmap.GetBitmapDimension();
        // For example, a 400 by 300 bitmap on an area centred at (960, 520) is placed at (760,
        // 370).
        MoveWindow(centre.x() - size.cx / 2, centre.y() - size.cy / 2, size.cx, size.cy);
    }
    SetTimer(kSplashTimer, kSplashMilliseconds);
    return 0;
}

void CSplashWnd::OnPaint()
{
    CPaintDC dc(this);
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    CBitmap* previous = memory.SelectObject(&m_bitmap);
    const CSize size = m_bitmap.GetBitmapDimension();
    dc.BitBlt(0, 0, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    // Restores the previous bitmap so that m_bitmap is not left selected in the memory DC.
    memory.SelectObject(previous);
}

void CSplashWnd::OnTimer(UINT_PTR)
{
    // A message box or dialog running over the splash would go with it: hide the splash, which
    // stays on top of it, and wait for it to end.
    if (QApplication::activeModalWidget() != nullptr)
    {
        // The timer keeps running while the window is hidden, so the next tick tries again.
        ShowWindow(SW_HIDE);
        return;
    }
    KillTimer(kSplashTimer);
    s_enabled = false;
    DestroyWindow();
    // The object deletes itself as the last step; its destructor clears s_shown.
    delete this;
}
