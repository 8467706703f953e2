#pragma once

#include "gen_web/CodeLines.h"
#include "platform/core/CString.h"

#include <initializer_list>

class ForgeonProject;
class TextFile;

// Util\ControlFieldHandler.cs: fills and selects drop-down and editable combo lists from a
// DataTable or typed-in items, selects a record's stored value (also one the list does not offer,
// marked when its record is deleted) and reads one field's value; and the text area control of
// the pages.
class ControlFieldHandlerWriter
{
public:
    ControlFieldHandlerWriter(const ForgeonProject& project, TextFile& file);

    void Write();

private:
    void WriteHead();
    void WriteAddItems();
    void WriteSetSelectedItem();
    void WriteSetSelectedItemForEditable();
    void WriteGetValueFromDataTable();
    // The selection of a record's stored value, also one that the list does not offer.
    void WriteSelectStoredChoice();
    // The lists and radio lists of typed-in items: their fill, a radio list's selection and a
    // grid row's combo.
    void WriteTypedItems();
    // The class that Web.config maps every text area of the pages to.
    void WriteLineFedTextArea();
    // A method that walks the columns of every row with columnTest, then runs notFound.
    void WriteColumnSearch(const char* comment, const char* signature,
                           std::initializer_list<CodeLine> columnTest,
                           std::initializer_list<CodeLine> notFound);

    TextFile& m_file;
    CString m_namespace;
};
