/*
 * Builds the VBScript text with which generated classic pages read request values. Quoted and Call
 * turn a request name and a caption into a call of one of the reader's functions. ReadFieldValue
 * picks a text, key or number read from the field's SQL type and key role, and KeptStoredValue
 * builds the statement that keeps a stored value a post leaves out. The reader's functions are
 * fixed lines that WithRequestReader appends to a finished page only when the page names one of
 * them. The kept-value block is appended only after the reader block, whose IsRequestKey it calls.
 */
#include "gen_classic/RequestReader.h"

#include "database/SqlText.h"
#include "gen_classic/ClassicText.h"
#include "gen_web/PostedValueRead.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"

#include <algorithm>
#include <span>

namespace
{
// Wraps the text, as VbsLiteral renders it, in double quotes, giving a VBScript string literal.
CString Quoted(const CString& text)
{
    return "\"" + VbsLiteral(text) + "\"";
}

// Both arguments become string literals, so the generated call takes the request name and the
// caption shown in a refusal as two quoted strings.
CString Call(const char* function, const CString& name, const CString& caption)
{
    return CString(function) + "(" + Quoted(name) + ", " + Quoted(caption) + ")";
}

// The reader's functions, in the order a reader of the page meets them.
const char* const readerLines[] = {
    "<%",
    "' The page's reader of the request: every value the page takes from a query or a post",
    "' comes through it, trimmed. A value holding a control character other than a tab or a line",
    "' break, one that is no number where a number is read and one that is no key where a key is",
    "' read are refused naming the field, and the page ends there.",
    "Function ReadRequestText(name, caption)",
    "\tDim value, at, code",
    "\tvalue = Request.QueryString(name) & \"\"",
    "\tIf value = \"\" Then value = Request.Form(name) & \"\"",
    "\tvalue = Trim(value)",
    "\tFor at = 1 To Len(value)",
    "\t\tcode = AscW(Mid(value, at, 1))",
    "\t\tIf (code >= 0 And code < 32 And code <> 9 And code <> 10 And code <> 13) Or code = 127 "
    "Then RefuseRequestValue caption",
    "\tNext",
    "\tReadRequestText = value",
    "End Function",
    "",
    "Function ReadRequestNumber(name, caption)",
    "\tDim value",
    "\tvalue = ReadRequestText(name, caption)",
    "\tIf value <> \"\" And Not IsRequestNumber(value) Then RefuseRequestValue caption",
    "\tReadRequestNumber = value",
    "End Function",
    "",
    "Function ReadRequestKey(name, caption, required)",
    "\tDim value",
    "\tvalue = ReadRequestText(name, caption)",
    "\tIf value = \"\" Then",
    "\t\tIf required Then RefuseRequestValue caption",
    "\tElseIf Not IsRequestKey(value) Then",
    "\t\tRefuseRequestValue caption",
    "\tEnd If",
    "\tReadRequestKey = value",
    "End Function",
    "",
    "' The name of a page of this page's folder that is there; anything else is nothing.",
    "Function ReadRequestPage(name)",
    "\tDim value",
    "\tvalue = ReadRequestText(name, name)",
    "\tReadRequestPage = \"\"",
    "\tIf MatchesRequestPattern(value, \"^[A-Za-z0-9_~-][A-Za-z0-9_.~-]*\\.[Aa][Ss][Pp]$\") Then",
    "\t\tIf Server.CreateObject(\"Scripting.FileSystemObject\").FileExists(Server.MapPath(value)) "
    "Then ReadRequestPage = value",
    "\tEnd If",
    "End Function",
    "",
    "' Digits with a sign, a point and an exponent.",
    "Function IsRequestNumber(value)",
    "\tIsRequestNumber = MatchesRequestPattern(value, "
    "\"^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$\")",
    "End Function",
    "",
    "' A key that stands bare in SQL: a whole number within int.",
    "Function IsRequestKey(value)",
    "\tIsRequestKey = False",
    "\tIf MatchesRequestPattern(value, \"^-?[0-9]{1,10}$\") Then IsRequestKey = "
    "Abs(CDbl(value)) <= 2147483647",
    "End Function",
    "",
    "Function MatchesRequestPattern(value, pattern)",
    "\tDim expression",
    "\tSet expression = New RegExp",
    "\texpression.Pattern = pattern",
    "\tMatchesRequestPattern = expression.Test(value & \"\")",
    "End Function",
    "",
    "Sub RefuseRequestValue(caption)",
    "\tIf Response.Buffer Then Response.Clear",
    "\tResponse.Write Server.HTMLEncode(\"Please enter valid \" & caption)",
    "\tResponse.End",
    "End Sub",
    "",
    "' True for no choice (nothing, 0 or NULL) and for a key of a record that the query, which",
    "' ends in \"= \", selects.",
    "Function IsOfferedListKey(choice, query)",
    "\tDim records",
    "\tIsOfferedListKey = True",
    "\tIf IsNull(choice) Then Exit Function",
    "\tIf choice = \"\" Or choice = \"0\" Or UCase(choice) = \"NULL\" Then Exit Function",
    "\tIsOfferedListKey = False",
    "\tIf Not IsRequestKey(choice) Then Exit Function",
    "\tSet records = glb_con.Execute(query & choice)",
    "\tIsOfferedListKey = Not records.EOF",
    "\trecords.Close",
    "End Function",
    "%>",
};

// The functions with which an update keeps a stored value that the post leaves out; they call
// the reader's.
const char* const keptValueLines[] = {
    "<%",
    "' True when neither the query nor the post holds the field, as for a radio list without a",
    "' choice or a disabled control.",
    "Function IsUnsentRequestValue(name)",
    "\tIsUnsentRequestValue = Request.QueryString(name).Count = 0 And Request.Form(name).Count = 0",
    "End Function",
    "",
    "' The value that the query, which ends in \"= \", selects for the record's key as it is "
    "stored;",
    "' nothing for NULL or no record.",
    "Function StoredRecordValue(query, key)",
    "\tDim records",
    "\tStoredRecordValue = \"\"",
    "\tIf Not IsRequestKey(key) Then Exit Function",
    "\tSet records = glb_con.Execute(query & key)",
    "\tIf Not records.EOF Then StoredRecordValue = records(0) & \"\"",
    "\trecords.Close",
    "End Function",
    "%>",
};

// The names of the reader's functions that a page calls.
const char* const readerFunctions[] = {"ReadRequestText", "ReadRequestNumber", "ReadRequestKey",
                                       "ReadRequestPage", "IsOfferedListKey"};
// A page that names either of these gets keptValueLines, and readerLines before them, because
// StoredRecordValue calls IsRequestKey.
const char* const keptValueFunctions[] = {"IsUnsentRequestValue", "StoredRecordValue"};

// A plain substring search of the whole page text, so a name inside a comment or inside a longer
// identifier counts as a call as well.
bool CallsAny(const CString& page, std::span<const char* const> functions)
{
    return std::ranges::any_of(functions,
                               [&page](const char* function) { return page.Find(function) >= 0; });
}
} // namespace

// The generated function reads the query string first and falls back to the post only when the
// query value is empty, then trims and checks for control characters.
CString ReadText(const CString& name, const CString& caption)
{
    return Call("ReadRequestText", name, caption);
}

// An empty value passes unrefused; only a non-empty value that fails IsRequestNumber ends the
// page.
CString ReadNumber(const CString& name, const CString& caption)
{
    return Call("ReadRequestNumber", name, caption);
}

// required is inserted unquoted, so it must be a VBScript expression such as True, False or
// KeyRequiredUnlessAdding's condition. The generated function refuses an empty value only when
// that expression is true. A non-empty value must be 1 to 10 digits with an optional minus and an
// absolute value of at most 2147483647, so -2147483648 is refused.
CString ReadKey(const CString& name, const CString& caption, const CString& required)
{
    return "ReadRequestKey(" + Quoted(name) + ", " + Quoted(caption) + ", " + required + ")";
}

// The request name doubles as the caption inside the generated function. The result is empty
// unless the value matches the .asp name pattern and the file exists under Server.MapPath.
CString ReadPage(const CString& name)
{
    return "ReadRequestPage(" + Quoted(name) + ")";
}

// The control wins only when it has both FieldRepData and a field; then MessageCaption gives its
// text.
CString RequestCaption(const Field* field, const FieldRep* control, const CString& name)
{
    if (control != nullptr && control->GetFieldRepData() != nullptr &&
        control->GetField() != nullptr)
        return MessageCaption(*control);
    // An empty display name falls back to the field's column name.
    if (field != nullptr)
        return field->GetDisplayName().IsEmpty() ? field->GetFieldName() : field->GetDisplayName();
    return name;
}

CString ReadFieldValue(const Field* field, const FieldRep* control, const CString& name,
                       const CString& required)
{
    const CString caption = RequestCaption(field, control, name);
    // The quoted-type test comes first, so a key column of a type quoted in SQL is read as text,
    // not as a key.
    if (field == nullptr || IsQuotedSqlType(field->GetTypeCode()))
        return ReadText(name, caption);
    // Only here does required reach the read; number and text reads never refuse an empty value.
    if (field->IsKey() || field->IsForeignKey())
        return ReadKey(name, caption, required);
    return ReadNumber(name, caption);
}

// The three reads share one caption, so a bad hour or minute is refused naming the same field as
// the date. With control id 7 the hour and minute come from lst_hrs_7 and lst_mins_7.
CString ReadDateTimeValue(const FieldRep& control, const CString& name)
{
    const CString id = control.GetControlId();
    const CString caption = RequestCaption(control.GetField(), &control, name);
    return "MakeDateTimeVar(" + ReadText(name, caption) + ", " +
           ReadNumber("lst_hrs_" + id, caption) + ", " + ReadNumber("lst_mins_" + id, caption) +
           ")";
}

CString KeyRequiredUnlessAdding()
{
    // True for every posted action but Add, including an empty one.
    return "sAct <> \"Add\"";
}

CString KeyRequiredOn(int fileKind)
{
    // For example, KeyRequiredOn(9) gives sAct <> "Add" and KeyRequiredOn(2) gives False.
    if (fileKind == 4 || fileKind == 8)
        return "True";
    if (fileKind == 9)
        return KeyRequiredUnlessAdding();
    return "False";
}

CString KeptStoredValue(const CString& variable, const CString& name, const Table& table,
                        const CString& column, const CString& key, const CString& updating)
{
    // With updating empty, the condition is IsUnsentRequestValue alone. With updating set to sAct
    // = "Update", the result is If sAct = "Update" And IsUnsentRequestValue("name") Then variable
    // = StoredRecordValue("query", key). key goes in unquoted as a VBScript expression, and the
    // generated function appends it to the quoted query.
    return "If " + (updating.IsEmpty() ? CString() : updating + " And ") + "IsUnsentRequestValue(" +
           Quoted(name) + ") Then " + variable + " = StoredRecordValue(" +
           Quoted(StoredColumnQuery(table, column)) + ", " + key + ")";
}

CString RefusedValueText(const CString& caption)
{
    // The same words RefuseRequestValue writes on the page, there HTML-encoded.
    return "Please enter valid " + caption;
}

CString WithRequestReader(const CString& page)
{
    // keeps is computed first because a page that calls only the kept-value functions still needs
    // the reader block.
    const bool keeps = CallsAny(page, keptValueFunctions);
    if (!keeps && !CallsAny(page, readerFunctions))
        return page;
    CString text = page;
    // Makes the appended <% start on its own line; an empty page gets no leading line break.
    if (!text.IsEmpty() && text.Right(1) != "\n")
        text += "\n";
    for (const char* line : readerLines)
        text += CString(line) + "\n";
    // The kept-value block follows the reader block, so IsRequestKey is defined in the same page.
    if (keeps)
        for (const char* line : keptValueLines)
            text += CString(line) + "\n";
    return text;
}
