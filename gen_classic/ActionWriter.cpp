/*
 * Generates a classic server-script action page through the Writer base, filling m_body and saving
 * it at the end of WritePage. The generated script first runs ExtractData, which reads every
 * posted value and builds redirString. It then runs the validation call, ExecuteQuery and a
 * redirect. ValidateData's error redirects reuse redirString so the form can be filled in again.
 * Subclasses supply the declarations, the validate call, the statement and the hooks around the
 * query and the key read. The virtual defaults here pass every value back, treat no field as
 * special and add no query prefix.
 */
#include "gen_classic/ActionWriter.h"

#include "entities/AspFile.h"
#include "entities/FormInterface.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/PageWriteInfo.h"
#include "gen_classic/RequestReader.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"

ActionWriter::ActionWriter(const CString& folder, AspFile* file, GenerationReport& report)
    : Writer(folder, file, report)
{
}

void ActionWriter::WritePage()
{
    // The main script body comes first and calls the functions defined below it in this order:
    // read, connect, validate, query, close, redirect.
    WriteActionPageHeader(m_body);
    m_body.Write(1, "<%%\n");
    WriteDimLines(1);
    WriteVariableDims(1);
    m_body.Write(0, "\n");
    m_body.Write(1, "call ExtractData()\n\n");
    m_body.Write(1, "call OpenConnection()\n\n");
    WriteValidateCall(1);
    m_body.Write(1, "call ExecuteQuery()\n\n");
    m_body.Write(1, "call CloseConnection()\n\n");
    m_body.Write(1, "Response.Redirect (redir)\n\n");

    m_body.Write(0, "Function ExtractData()\n");
    WriteRequestReads(1);
    WriteRedirectString();
    m_body.Write(0, "End Function\n\n");

    m_body.Write(0, "Function ValidateData()\n");
    if (m_current != nullptr)
    {
        // listB is checked before listA. Each failing check exits the function, so the first
        // failing field in this order decides the message shown.
        for (const auto* list : {&m_current->listB, &m_current->listA})
        {
            for (const FieldVariableMap* map : *list)
            {
                if (map != nullptr && map->variable != nullptr)
                    WriteValidationBlock(*map, 0);
            }
        }
    }
    m_body.Write(0, "End Function\n\n");

    WriteExecuteQuery(0);
    m_body.Write(0, "Err_Trap()\n%%>");
    SavePage();
}

void ActionWriter::WriteKeyRequestRead(const FieldVariableMap& map, int indent)
{
    CString requestName;
    if (map.field != nullptr)
    {
        // A skipped field, or one with no control on the page, writes no read at all. A map
        // without a field still writes an assignment, with an empty request name.
        if (IsSkippedField(map.field) || !HasControl(map.field))
            return;
        requestName = GetControlVariable(map.field);
    }
    WriteRequestAssignment(map, requestName, indent);
}

void ActionWriter::WriteActionRequestRead(int indent)
{
    const int kind = m_file != nullptr ? m_file->GetFileKind() : 0;
    // File kinds 4, 8 and 9 also read the hidden action control into sAct.
    if (kind == 4 || kind == 8 || kind == 9)
        m_body.Write(indent, "sAct = %s\n", ReadText("hiddenActionControl", "hiddenActionControl"));
    CString keyVariable;
    CString keyField;
    GetKeyNames(keyVariable, keyField);
    // The key read is written only when GetKeyNames gives a key variable. Its caption comes from
    // the field of the current key map.
    if (!keyVariable.IsEmpty())
        m_body.Write(indent, "%s = %s\n", keyVariable,
                     ReadKey(keyVariable,
                             RequestCaption(m_current->keyMap->field, nullptr, keyVariable),
                             KeyRequiredOn(kind)));
    WriteAfterKeyRead(indent);
}

void ActionWriter::WriteFieldRequestRead(const FieldVariableMap& map, int indent)
{
    // Variables of page kind are left out, as are fields that are skipped or have no control.
    if (map.field == nullptr || IsSkippedField(map.field) || !HasControl(map.field) ||
        map.variable->GetKind() == Variable::pageKind)
        return;
    const CString variable = VbsVariableName(*map.variable);
    // A special field is read under its own variable name; any other field is read under its
    // control's variable name.
    m_body.Write(
        indent, "%s = %s\n", variable,
        ReadFieldValue(map.field, FindFieldRep(map.field),
                       IsSpecialField(map.field) ? variable : GetControlVariable(map.field)));
}

bool ActionWriter::IsValidated(Field* field)
{
    if (field == nullptr || IsSkippedField(field))
        return false;
    const FieldRep* control = FindFieldRep(field);
    if (control == nullptr || control->GetFieldRepData() == nullptr)
        return false;
    // Only these five control kinds get a validation block. Any other kind, or a control without
    // data, gets none.
    switch (control->GetFieldRepData()->GetControlKind())
    {
    case FieldRepData::TextBox:
    case FieldRepData::ComboBox:
    case FieldRepData::DateControl:
    case FieldRepData::TextArea:
    case FieldRepData::Password:
        return true;
    default:
        return false;
    }
}

void ActionWriter::WriteRedirectString()
{
    m_body.Write(1, "redirString = ");
    bool written = false;
    if (m_current != nullptr)
    {
        for (const auto* list : {&m_current->listA, &m_current->listB})
        {
            for (const FieldVariableMap* map : *list)
            {
                if (map == nullptr || map->variable == nullptr || IsSkippedField(map->field) ||
                    !HasControl(map->field) || !IsPassedBack(*map))
                    continue;
                const CString variable = VbsVariableName(*map->variable);
                // Example: fields Name then Qty, with IsRedirectStringContinued(0) false, write
                // redirString = "Name="&E1&"&Qty="&E2, where E1 and E2 are the encoded values.
                // When it returns true, the first pair also starts with "&" inside the quotes.
                const CString separator =
                    written || IsRedirectStringContinued(0) ? CString("&") : CString();
                m_body.Write(0, "%s\"%s%s=\"&%s", written ? CString("&") : CString(), separator,
                             map->field != nullptr ? map->field->GetFieldName() : variable,
                             UrlEncoded(variable));
                written = true;
            }
        }
    }
    // With no pair written, the line still assigns an empty string literal, so redirString is
    // always assigned.
    if (!written)
        m_body.Write(0, "\"\"");
    m_body.Write(0, "\n\n");
}

void ActionWriter::WriteValidationBlock(const FieldVariableMap& map, int indent)
{
    if (!IsValidated(map.field))
        return;
    const CString variable = VbsVariableName(*map.variable);
    const int kind = FindFieldRep(map.field)->GetFieldRepData()->GetControlKind();
    // A combo box counts as empty when it posts "0"; any other control counts as empty when it
    // posts an empty string.
    m_body.Write(indent + 1,
                 kind == FieldRepData::ComboBox ? "IF %s = \"0\" THEN\n" : "IF %s = \"\" THEN\n",
                 variable);
    WriteValidationMessage(map.field->GetDisplayName(), indent + 2);
    const int type = map.field->GetTypeCode();
    // Int and float fields add a numeric check and date-time fields add a date check; other types
    // get only the empty check.
    if (type == FieldTypeInt || type == FieldTypeFloat)
    {
        m_body.Write(indent + 1, "ELSEIF isNumeric(%s) = false THEN\n", variable);
        WriteValidationMessage("valid numeric value", indent + 2);
    }
    else if (type == FieldTypeDateTime)
    {
        m_body.Write(indent + 1, "ELSEIF isDate(%s) = false THEN\n", variable);
        WriteValidationMessage("valid date", indent + 2);
    }
    m_body.Write(indent + 1, "END IF\n");
}

void ActionWriter::WriteValidationMessage(const CString& message, int indent)
{
    // Each message sends the user to the error page with redirString and the message attached,
    // then exits ValidateData, so at most one message is set per post.
    m_body.Write(indent, "sInfo = \"Please enter %s\"\n", VbsLiteral(message));
    m_body.Write(indent, "redir = \"%s?\" & redirString & \"&strInfo=\" & %s\n",
                 GetErrorRedirectPage(), UrlEncoded("sInfo"));
    m_body.Write(indent, "exit Function\n");
}

void ActionWriter::WriteExecuteQuery(int indent)
{
    m_body.Write(indent, "Function ExecuteQuery()\n\n");
    m_body.Write(indent + 1, "set rsQry = server.CreateObject(\"ADODB.RecordSet\")\n\n");
    WriteBuildQuery(indent + 1);
    m_body.Write(indent + 1, "glb_con.Execute(strQry)\n\n");
    // The subclass hooks run in a fixed order around the statement: after the query, before the
    // redirect line, and after redir is set.
    WriteAfterQuery(indent + 1);
    WriteBeforeRedirect(indent + 1);
    CString prefix;
    GetRedirectQueryPrefix(prefix);
    // Example: with an empty prefix and listA holding fields Id then Name, the line becomes redir
    // = "?Id=" & E1 & "&Name=" & E2. An empty listA leaves redir = "?".
    CString redirect = "redir = \"" + prefix + "?";
    bool first = true;
    if (m_current != nullptr)
    {
        for (const FieldVariableMap* map : m_current->listA)
        {
            if (map == nullptr || map->variable == nullptr)
                continue;
            const CString variable = VbsVariableName(*map->variable);
            redirect += (first ? "" : " & \"&") +
                        (map->field != nullptr ? map->field->GetFieldName() : variable) + "=\" & " +
                        UrlEncoded(variable);
            first = false;
        }
    }
    if (first)
        redirect += "\"";
    m_body.Write(indent + 1, "%s\n", redirect);
    WriteAfterExecute(indent + 1);
    m_body.Write(indent, "End Function\n\n");
}

CString ActionWriter::GetErrorRedirectPage()
{
    CString page = m_file != nullptr ? ClassicAddress(m_file, false) : CString();
    // Every "_action" in the page's address is removed; for example, an address X_action.asp gives
    // ../LoginX.asp.
    page.Replace("_action", "");
    return "../Login" + page;
}

bool ActionWriter::IsPassedBack(const FieldVariableMap&)
{
    return true;
}

bool ActionWriter::IsSpecialField(Field*)
{
    return false;
}

void ActionWriter::WriteAfterExecute(int) {}

void ActionWriter::GetRedirectQueryPrefix(CString& prefix)
{
    prefix.Empty();
}
