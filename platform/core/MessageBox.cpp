/*
 * Routes every message box through an installed handler, or else writes its text to standard error
 * and answers the default button. The handler and the follow-up live in function-local statics,
 * and each setter returns the one it replaced. The follow-up is asked before the box shows, and
 * the action it returns runs once the answer is known.
 */
#include "platform/core/MessageBox.h"

#include <iostream>
#include <utility>
#include <vector>

namespace
{
MessageBoxHandler& InstalledHandler()
{
    static MessageBoxHandler handler;
    return handler;
}

MessageBoxFollowUp& InstalledFollowUp()
{
    static MessageBoxFollowUp followUp;
    return followUp;
}

int ShowOnStandardError(const std::string& text, UINT type)
{
    std::cerr << text << std::endl;
    return DefaultMessageBoxButton(type);
}

std::vector<int> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK)
    {
    case MB_OKCANCEL:
        return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
        return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
        return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
        return {IDYES, IDNO};
    case MB_RETRYCANCEL:
        return {IDRETRY, IDCANCEL};
    default:
        return {IDOK};
    }
}
} // namespace

int AfxMessageBox(const char* text, UINT type, UINT helpId)
{
    // A null text shows as an empty one.
    const std::string shown = text != nullptr ? text : "";
    const MessageBoxFollowUp& followUp = InstalledFollowUp();
    const std::function<void()> afterwards = followUp ? followUp(shown, type) : nullptr;
    const MessageBoxHandler& handler = InstalledHandler();
    const int answer = handler ? handler(shown, type, helpId) : ShowOnStandardError(shown, type);
    if (afterwards)
        afterwards();
    return answer;
}

MessageBoxFollowUp SetMessageBoxFollowUp(MessageBoxFollowUp followUp)
{
    return std::exchange(InstalledFollowUp(), std::move(followUp));
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    return std::exchange(InstalledHandler(), std::move(handler));
}

int DefaultMessageBoxButton(UINT type)
{
    const std::vector<int> buttons = ButtonsOf(type);
    const std::size_t index = (type & MB_DEFMASK) >> 8;
    // Example: MB_YESNOCANCEL | MB_DEFBUTTON3 gives index 2, which is IDCANCEL. MB_YESNO |
    // MB_DEFBUTTON3 passes its two buttons and so gives IDYES. ButtonsOf never returns an empty
    // set, so front() always has a button.
    return index < buttons.size() ? buttons[index] : buttons.front();
}
