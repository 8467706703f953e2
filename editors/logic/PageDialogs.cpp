/*
 * Opens the field-visibility dialog for the page file a selected list row stands for, or says why
 * it cannot.
 */
#include "editors/logic/PageDialogs.h"

#include "entities/FormInterface.h"
#include "platform/core/MessageBox.h"

void PageDialogs::EditSelectedFileVisibility(FormInterface& page, int row, int rows, int addKind,
                                             int updateKind)
{
    // A row outside 0 to rows - 1, such as -1 for none, counts as no selection.
    if (row < 0 || row >= rows)
        AfxMessageBox(noPageFileSelected);
    else if (AspFile* file = page.FindAspFileByType(row == 0 ? addKind : updateKind))
        EditFieldVisibility(page, *file);
    else
        AfxMessageBox(row == 0 ? noAddPageFile : noUpdatePageFile);
}
