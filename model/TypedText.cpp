/*
 * Builds the Yes/No/Cancel questions asked before typed or edited input is dropped; every helper
 * ends in AskAboutChoice, which joins one sentence and shows it in a message box.
 */
#include "model/TypedText.h"

#include "platform/core/MessageBox.h"

namespace
{
// "added. Add it?" or "updated. Update it?"
int AskAboutAddOrUpdate(const CString& what, const CString& name, bool update)
{
    return update ? AskAboutChoice(what, name, "updated", "Update")
                  : AskAboutChoice(what, name, "added", "Add");
}
} // namespace

int AskAboutTypedText(const char* what, const CString& text, bool update)
{
    // Nothing typed means nothing to lose, so no box is shown.
    if (text.IsEmpty())
        return IDNO;
    return AskAboutAddOrUpdate(what, text, update);
}

bool TakeOrDropTypedText(const char* what, const CString& text, bool update,
                         const std::function<bool()>& take)
{
    const int answer = AskAboutTypedText(what, text, update);
    // Cancel gives false, and so does a take that fails after Yes.
    return answer == IDNO || (answer == IDYES && take());
}

int AskAboutEditedItem(const char* kind, const CString& name, bool isNew)
{
    // With kind "macro", a new unnamed item reads "The new macro has not been added. Add it?".
    const CString what = isNew && name.IsEmpty() ? CString("new ") + kind : CString(kind);
    return AskAboutAddOrUpdate(what, name, !isNew);
}

int AskAboutChoice(const CString& what, const CString& name, const CString& done, const char* take)
{
    // Without a name the name and its quotes are left out.
    const CString subject = name.IsEmpty() ? what : what + " \"" + name + "\"";
    return AfxMessageBox("The " + subject + " has not been " + done + ". " + take + " it?",
                         MB_YESNOCANCEL | MB_ICONQUESTION);
}
