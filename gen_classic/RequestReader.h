#pragma once

#include "platform/core/CString.h"

class Field;
class FieldRep;
class Table;

// How a classic page reads the request: every value it takes from a query or a post comes
// through the reader's functions, which SaveClassicPage writes after every page that calls them
// (WithRequestReader). A value is trimmed; one holding a control character other than a tab or a
// line break, one that is no number where a number is read and one that is no key where a key is
// read are refused naming the field, and the page ends there. The functions below give the
// VBScript expressions of the reads; the names and captions are quoted by them.

// Any text.
CString ReadText(const CString& name, const CString& caption);
// A number (digits with a sign, a point and an exponent), or nothing.
CString ReadNumber(const CString& name, const CString& caption);
// A record's key: a whole number within int, or nothing unless required, a VBScript condition
// ("True", "False", sAct <> "Add").
CString ReadKey(const CString& name, const CString& caption, const CString& required = "False");
// The name of a page of the page's own folder that exists there; anything else reads as nothing.
CString ReadPage(const CString& name);

// The read of a value of the field by what the field holds: a text for a type quoted in SQL (or
// without a field), else a key for a key column or a foreign key, else a number. The control names
// the field in a refusal (its caption), else the field does.
CString ReadFieldValue(const Field* field, const FieldRep* control, const CString& name,
                       const CString& required = "False");
// The read of a Date Time control's value: its date, hour and minute lists combined.
CString ReadDateTimeValue(const FieldRep& control, const CString& name);
// The text that names the field in a refusal: the control's caption, else its field's name; the
// field's display name, else its name; else the request's name.
CString RequestCaption(const Field* field, const FieldRep* control, const CString& name);

// The condition under which an action that adds, updates or removes by its posted action (sAct)
// requires the key of its record: on every action but Add.
CString KeyRequiredUnlessAdding();
// The condition under which a page file of the kind requires the record key it is posted: an
// update action (4, 8) always, a detail action (9) unless adding; else never.
CString KeyRequiredOn(int fileKind);

// The statement that gives the variable the stored value of the table's column of the record that
// the VBScript key names, when the request holds no value of the name and the action updates the
// record (the VBScript condition; always when empty): a radio list left without a choice, or a
// disabled one, leaves the record's value as it is.
CString KeptStoredValue(const CString& variable, const CString& name, const Table& table,
                        const CString& column, const CString& key, const CString& updating = "");

// The refusal of a value the request names the field with.
CString RefusedValueText(const CString& caption);

// The page with the reader's functions in a block after it when it calls them, and the functions
// of KeptStoredValue in another block when it calls those; else as it is.
CString WithRequestReader(const CString& page);
