#pragma once

#include "platform/core/CString.h"

class AspFile;
class Field;
class FieldRep;
class TextFile;

// What a page asks of a control's value before a save: its script checks it in the browser, and
// the code-behind reads the posted value through UtilHandler.ReadPosted by the same rule, so that
// the server refuses what the page would, with the same message.

// The check of ValidateData() on the control: none, a text ("Please enter"), a choice of a list
// ("Please select").
enum class ScriptRequirement
{
    none,
    text,
    choice,
};

// The requirement of a control of a form's page (the account forms' own rules included) or of a
// master-detail page's master record, on that page file.
ScriptRequirement MasterRequirement(const AspFile& pageFile, const FieldRep& control);
// The requirement of a control of a detail row.
ScriptRequirement DetailRequirement(const AspFile& pageFile, const FieldRep& control);
// The column type holds a number: the data class passes its value through ToSqlNumber.
bool IsNumberColumnType(int typeCode);
// The page's script's test of a number for the field's column, a call of validate.js on the
// value (a script expression); empty for a column that holds no number.
CString ScriptNumberTest(const Field& field, const CString& value);
// The flags of UtilHandler.ReadPosted's rule (C#) that read a number as that test does; empty
// for a column that holds no number.
CString NumberReadRule(const Field& field);
// The control's value is read as a date: a typed box of a date column, or a date control.
bool ReadsAsDate(const FieldRep& control);
// The page's post carries the control's value: the field rows of a form or of a master-detail
// page's master part (detailRow false), or the rows of a detail grid, draw an input for it. A
// control that they do not is read as an invisible one: not on the Add page, as stored on the
// Update page.
bool IsPostedByPage(const FieldRep& control, bool detailRow);
// A browser may leave the control out of a post by design: a check box or radio list without a
// choice, a disabled control.
bool MayBeLeftOut(const AspFile& pageFile, const FieldRep& control);
// Left out of an Update's post, the control keeps its stored value: a disabled control, a radio
// list (an unchecked check box is unchecked).
bool KeepsStoredWhenLeftOut(const AspFile& pageFile, const FieldRep& control);

// How the server's messages name the control: its caption, else its field's name.
CString MessageCaption(const FieldRep& control);

// The C# expression reading the posted value (source, a C# expression) of the control by the
// page's rule, a typed text up to the characters its box takes; row is the C# expression of a
// detail row's number, empty for the master.
CString PostedValueRead(const AspFile& pageFile, const FieldRep& control, const CString& source,
                        const CString& row);
// The line declaring the control's local with the posted value read by PostedValueRead, or, where
// kept is given (the C# expression of CodeBehindFragments::KeptIfSentBackTest), the column kept
// when the post sends back what the page shows of it; an object on an Update page, which may keep
// a column, else a text.
void WritePostedValueLine(TextFile& out, int indent, const AspFile& pageFile,
                          const FieldRep& control, const CString& source, const CString& row,
                          const CString& kept);
