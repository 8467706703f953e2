// The script half of FormControlWriter: form frames, client checks and functions, and the
// server-side checks of action pages.
#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/DateValidation.h"
#include "entities/Form.h"
#include "entities/ProcedureFieldInfo.h"
#include "entities/ReportCollector.h"
#include "entities/ReportField.h"
#include "entities/ReportFieldControlProperty.h"
#include "entities/ReportGroup.h"
#include "entities/Transaction.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/FormControlWriter.h"
#include "gen_classic/RequestReader.h"
#include "gen_web/PageControls.h"
#include "gen_web/PostedValueRead.h"
#include "model/EventRecmpFields.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/Identifiers.h"
#include "model/RefField.h"
#include "model/Table.h"
#include "model/TextFile.h"
#include "model/ValidationData.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{

// The four kinds that get the empty-value check on both the client and the server. EditableTextBox
// is not among them, so it only gets the server length check in WriteLengthCheck.
bool IsTextKind(int kind)
{
    return kind == FieldRepData::TextBox || kind == FieldRepData::DateControl ||
           kind == FieldRepData::TextArea || kind == FieldRepData::Password;
}

// Returns -1 when the control has no FieldRepData, so callers can still compare the kind without
// checking for null first.
int ControlKind(const FieldRep& control)
{
    return control.GetFieldRepData() != nullptr ? control.GetFieldRepData()->GetControlKind() : -1;
}

// Returns an empty caption when the control has no FieldRepData. The alert and redirect texts then
// simply name nothing.
CString Caption(const FieldRep& control)
{
    return control.GetFieldRepData() != nullptr ? control.GetFieldRepData()->GetCaption()
                                                : CString();
}

// The caption inside a JavaScript string literal.
CString ScriptCaption(const FieldRep& control)
{
    return EscapeJavaScriptString(Caption(control));
}

// The table's part of the names of its page's form and script functions.
CString ScriptName(const Table* table)
{
    // A null table gives an empty part. WriteRemoveFunction and WriteCancelFunction test for this
    // and then write no function at all.
    return table != nullptr ? ScriptNamePart(table->GetTableName()) : CString();
}

// Maps a date rule's operator text to a printf-style alert line with two %s slots: the checked
// control's caption, then the other control's caption. Matching is by exact text, so "<=" never
// matches "<". An operator outside the table gives null, and WriteDateChecks then writes no
// comparison.
const char* ComparisonAlert(const CString& comparison)
{
    static const std::pair<const char*, const char*> alerts[] = {
        {"=", "alert(\"Please check! %s should be equal to %s\");\n"},
        {"<=", "alert(\"Please check! %s should be less than or equal to %s\");\n"},
        {">=", "alert(\"Please check! %s should be greater than or equal to %s\");\n"},
        {"!=", "alert(\"Please check! %s should not be equal to %s\");\n"},
        {"<", "alert(\"Please check! %s should be less than %s\");\n"},
        {">", "alert(\"Please check! %s should be greater than to %s\");\n"},
    };
    for (const auto& [text, alert] : alerts)
        if (comparison == text)
            return alert;
    return nullptr;
}

} // namespace

// Gives an empty id when the control lacks a field or data. Only kinds up to and including Button
// are prefixed with FieldRep::GetControlPrefix.
CString FormControlWriter::ScriptControlId(const FieldRep& control)
{
    if (control.GetField() == nullptr || control.GetFieldRepData() == nullptr)
        return {};
    // The kinds after the button have no prefix here.
    const int kind = ControlKind(control);
    return control.GetControlName(kind <= FieldRepData::Button ? FieldRep::GetControlPrefix(kind)
                                                               : CString());
}

// Client side, a control takes part only when it is mandatory and is neither invisible nor
// read-only. Server side, it takes part when its field does not allow null and is not invisible,
// so read-only fields are still checked. Key or deleted-flag fields never take part. Neither do
// fields whose same-named reference field on the page has validation turned off.
bool FormControlWriter::TakesPartInChecks(const FieldRep& control, bool clientSide) const
{
    Field* field = control.GetField();
    if (field == nullptr || field->IsKeyOrDeletedFlag() || control.GetFieldRepData() == nullptr)
        return false;
    const RefField* reference =
        Page() != nullptr ? Page()->FindRefFieldByName(field->GetFieldName()) : nullptr;
    if (reference != nullptr && !reference->GetValidate())
        return false;
    if (clientSide ? !control.IsMandatory() : field->IsAllowNull())
        return false;
    const int visibility = GetVisibilityKind(field);
    return visibility != FieldVisibility::Invisible &&
           !(clientSide && visibility == FieldVisibility::ReadOnly);
}

// Opens the form and its layout table, then writes two rows that each span four columns. The first
// is a message row, wrapped in an ASP test so it only shows when the message value is not empty.
// The second is the heading row. "%%" in the format strings comes out as a single "%", giving the
// "<%" ASP markers. WriteFormClose closes what this opens.
void FormControlWriter::WriteFormOpen(const CString& formName, TextFile& out,
                                      const CString& heading, int indent,
                                      const CString& messageParam)
{
    out.Write(indent, "<FORM name = \"%s\" method = \"post\">\n", formName);
    out.Write(indent, "<TABLE align=center cellPadding=2 cellSpacing=1 class=tableborder2 "
                      "width=\"98%%\">\n");
    const CString message = ReadText(messageParam, messageParam);
    out.Write(indent + 1, "<%% if %s <> \"\" Then %%>\n", message);
    out.Write(indent + 1, "<TR>\n");
    out.Write(indent + 2,
              "<TD align=center bgColor = <%%=glb_bgBlank%%> class = message colspan = %d> <%% = "
              "%s %%> </TD>\n",
              4, HtmlEncoded(message));
    out.Write(indent + 1, "</TR>\n");
    out.Write(indent + 1, "<%% end if %%>\n");
    out.Write(indent + 1, "<TR>\n");
    out.Write(indent + 2,
              "<TD align=center bgColor = <%%=glb_bgBlank%%> class = heading colspan = %d> %s "
              "</TD>\n",
              4, EscapeHtmlText(heading));
    out.Write(indent + 1, "</TR>\n");
}

// The empty "frmcancel" form is the one that fn_CancelRecord submits. A page closed with noCancel
// set must therefore not call that function.
void FormControlWriter::WriteFormClose(TextFile& out, int indent, bool noCancel)
{
    out.Write(indent, "</FORM>\n");
    out.Write(indent, "</TABLE>\n");
    if (!noCancel)
        out.Write(indent, "<FORM name = \"frmcancel\" method = \"post\" ID=\"Form1\">\t</Form>\n");
    out.Write(indent, "<BR>\n");
}

// File kinds 3 and 7 also get remove and cancel functions. The hidden action is read from the
// cmdadd button's value at the moment the browser submits.
void FormControlWriter::WriteTransactionScripts(Table* table,
                                                const std::vector<FieldRep*>& controls,
                                                const CString& actionUrl, TextFile& out)
{
    WriteEventFunctions(table, "frm" + ScriptName(table), out);
    WriteValidateFunction(ScriptName(table), controls, actionUrl, "formName.cmdadd.value", out);
    const int kind = m_file != nullptr ? m_file->GetFileKind() : 0;
    if (kind == 3 || kind == 7)
    {
        WriteRemoveFunction(table, actionUrl, out);
        WriteCancelFunction(table, out);
    }
}

// For kinds 3 and 7 the hidden action becomes the literal "Update". Otherwise the hidden value is
// empty, so fn_validate sets no hidden action.
void FormControlWriter::WriteMasterFormScripts(Table* table, const std::vector<FieldRep*>& controls,
                                               const CString& actionUrl, TextFile& out)
{
    const int kind = m_file != nullptr ? m_file->GetFileKind() : 0;
    const bool update = kind == 3 || kind == 7;
    WriteEventFunctions(table, "frm" + ScriptName(table), out);
    WriteValidateFunction(ScriptName(table), controls, actionUrl,
                          update ? CString("\"Update\"") : CString(), out);
    if (update)
    {
        WriteRemoveFunction(table, actionUrl, out);
        WriteCancelFunction(table, out);
    }
}

// Map forms always get a remove function but never a cancel function.
void FormControlWriter::WriteMapFormScripts(Table* table, const std::vector<FieldRep*>& controls,
                                            const CString& actionUrl, TextFile& out)
{
    WriteEventFunctions(table, "frm" + ScriptName(table), out);
    WriteValidateFunction(ScriptName(table), controls, actionUrl, "formName.cmdadd.value", out);
    WriteRemoveFunction(table, actionUrl, out);
}

// Writes fn_validate_<name>. Each check it contains returns early on failure, so the code after
// the checks only runs when every check passes. That code sets the hidden action (when one is
// given) and submits to actionUrl. On an ApplicationReport page it stops after the checks and
// never submits.
void FormControlWriter::WriteValidateFunction(const CString& name,
                                              const std::vector<FieldRep*>& controls,
                                              const CString& actionUrl, const CString& hiddenValue,
                                              TextFile& out)
{
    // Indentation comes from m_indent. WriteReportScripts sets it; the other entry points use
    // whatever value it already holds.
    const int I = m_indent;
    const CString part = ScriptNamePart(name);
    out.Write(0, "function fn_validate_%s()\n", part);
    out.Write(I, "{\n");
    out.Write(I + 1, "var formName\n");
    out.Write(I + 1, "formName = document.frm%s;\n", part);
    WriteFieldChecks(controls, out);
    if (!hiddenValue.IsEmpty())
        out.Write(I + 1, "formName.hiddenActionControl.value = %s\n", hiddenValue);
    if (dynamic_cast<ApplicationReport*>(Page()) == nullptr)
    {
        out.Write(I + 1, "formName.action = \"%s\";\n", actionUrl);
        out.Write(I + 1, "formName.submit();\n");
    }
    out.Write(I, "}\n\n");
}

// Closes the "{" that the caller opened after its if-line. The focus call and the bare return stop
// the generated function before it can reach the submit.
void FormControlWriter::WriteFocusReturn(TextFile& out, const CString& id)
{
    out.Write(m_indent + 2, "formName.%s.focus();\n", id);
    out.Write(m_indent + 2, "return\n");
    out.Write(m_indent + 1, "}\n");
}

// Writes one check block per control that takes part client-side. Text kinds get a not-empty
// check, then an optional number test, then date checks when the control reads as a date. List
// kinds that have a none caption get a check that some real entry is selected. Other kinds are
// skipped. A blank line follows all the checks.
void FormControlWriter::WriteFieldChecks(const std::vector<FieldRep*>& controls, TextFile& out)
{
    const int I = m_indent;
    for (const FieldRep* control : controls)
    {
        if (control == nullptr || !TakesPartInChecks(*control, true))
            continue;
        const CString id = ScriptControlId(*control);
        const CString caption = ScriptCaption(*control);
        const int kind = ControlKind(*control);
        if (IsTextKind(kind))
        {
            // The message is passed to validateString as its second argument. No separate alert is
            // written here, unlike the number and date checks below.
            out.Write(I + 1, "if(!(validateString(formName.%s, \"Please enter %s\")))\n", id,
                      caption);
            out.Write(I + 1, "{\n");
            WriteFocusReturn(out, id);
            // The column's number rule, the ASP.NET pages' own.
            const CString numberTest =
                ScriptNumberTest(*control->GetField(), "formName." + id + ".value");
            // An empty test means the column has no number rule, so no numeric check is written.
            if (!numberTest.IsEmpty())
            {
                out.Write(I + 1, "if(!(%s))\n", numberTest);
                out.Write(I + 1, "{\n");
                out.Write(I + 2, "alert(\"Please enter valid numeric value\");\n");
                WriteFocusReturn(out, id);
            }
            if (ReadsAsDate(*control))
                WriteDateChecks(*control, id, out);
        }
        else if (IsListControlKind(kind) && control->GetFieldRepData()->GetNoneCaption())
        {
            // The none entry's value is taken as 1 when the list also has a select-all caption,
            // and as 0 otherwise. Selecting it counts as leaving the field empty.
            out.Write(I + 1, "if(formName.%s.value == %i)\n", id,
                      control->GetFieldRepData()->GetSelectAllCaption() ? 1 : 0);
            out.Write(I + 1, "{\n");
            out.Write(I + 2, "alert(\"Please enter %s\");\n", caption);
            WriteFocusReturn(out, id);
        }
    }
    out.Write(0, "\n");
}

// First writes a date-format check against the page's glb_dateFormat. Only the first date rule
// (index 0) is then used for a comparison. It compares against the control of the field that the
// page maps to the rule's variable. Nothing more is written when that control is missing or the
// operator is unknown.
void FormControlWriter::WriteDateChecks(const FieldRep& control, const CString& id, TextFile& out)
{
    const int I = m_indent;
    const CString caption = ScriptCaption(control);
    out.Write(I + 1, "if(!(isDate(formName.%s.value, <%% = glb_dateFormat%%>)))\n", id);
    out.Write(I + 1, "{\n");
    out.Write(I + 2, "alert(\"Please enter %s\");\n", caption);
    WriteFocusReturn(out, id);
    const ValidationData* validation = control.GetValidationData();
    const DateValidation* rule =
        validation != nullptr ? validation->GetDateValidationAt(0) : nullptr;
    if (rule == nullptr || rule->GetVariable() == nullptr || Page() == nullptr)
        return;
    const FieldVariableMap* map = Page()->FindFieldVariableMapByVariable(rule->GetVariable());
    const FieldRep* other =
        map != nullptr && map->field != nullptr ? Page()->GetFieldRepForField(map->field) : nullptr;
    const CString comparison = rule->GetOperatorText();
    const char* alert = ComparisonAlert(comparison);
    if (other == nullptr || alert == nullptr)
        return;
    // The operator text goes into the script as written, e.g. "<=", and comparedate applies it.
    // The alert text comes from the same operator.
    out.Write(I + 1,
              "if(!(comparedate(formName.%s.value, formName.%s.value, \"%s\", <%% = "
              "glb_dateFormat%%>)))\n",
              id, ScriptControlId(*other), comparison);
    out.Write(I + 1, "{\n");
    // The alert line is itself the format string. The first slot takes this control's caption and
    // the second takes the other control's caption.
    out.Write(I + 2, alert, caption, ScriptCaption(*other));
    WriteFocusReturn(out, id);
}

// Writes recompute functions only for event controls whose field belongs to the given table, and
// only when that field is editable. The owning table is the field's own table, or else the one the
// page gives for a reference or derived field. Each function posts back to this page's own address
// with a Recompute flag.
void FormControlWriter::WriteEventFunctions(Table* table, const CString& formName, TextFile& out)
{
    FormInterface* page = Page();
    if (page == nullptr)
        return;
    std::vector<FieldRep*> events;
    page->GetEventFieldReps(events);
    const CString url = ClassicAddress(m_file, true);
    for (const FieldRep* control : events)
    {
        Field* field = control->GetField();
        const Table* owner = field == nullptr ? nullptr
                             : field->GetTable() != nullptr
                                 ? field->GetTable()
                                 : page->GetRefOrDerivedFieldTable(field);
        if (owner != table || GetVisibilityKind(field) != FieldVisibility::Editable)
            continue;
        CString line = "url = \"" + url + "?Recompute=1\";\n";
        const auto* transaction = dynamic_cast<Transaction*>(page);
        // For a detail table (kind 1) on a Transaction, the flag carries the detail index. For
        // example, index 2 gives "?Recompute2=1", so the page can tell which table asked for the
        // recompute.
        if (transaction != nullptr && table != nullptr && table->GetKind() == 1)
        {
            CString index;
            index.Format("%d", transaction->GetDetailTableIndex(table));
            line = "url = \"" + url + "?Recompute" + index + "=1\";\n";
        }
        WriteEventFunction(*control, formName, line, true, out);
    }
}

// Only the first report group's filters get event functions. Their URL is the page address with no
// Recompute flag, and they set no hidden action.
void FormControlWriter::WriteReportEventFunctions(ApplicationReport* report, TextFile& out)
{
    if (report == nullptr || report->GetReportGroups().empty() || m_file == nullptr)
        return;
    const CString line = "url = \"" + ClassicAddress(m_file, true) + "\";\n";
    const CString formName = "frm" + ScriptNamePart(report->GetFormName());
    for (const FieldRep* control : report->GetReportGroups().front()->GetFilters())
        if (control != nullptr && control->GetFieldRepData() != nullptr)
            WriteEventFunction(*control, formName, line, false, out);
}

// Writes one JavaScript function for each EventRecmpFields list of the control, named by
// EventFunctionName. Each function reads the control's value into a local variable named after the
// field's value variable. When withAction is set, it copies cmdadd's value into the hidden action.
// It then posts the form to the given URL line.
void FormControlWriter::WriteEventFunction(const FieldRep& control, const CString& formName,
                                           const CString& urlLine, bool withAction, TextFile& out)
{
    if (control.GetFieldRepData() == nullptr)
        return;
    const CString variable = JavaScriptIdentifier(ValueVariable(control.GetField()));
    const int I = m_indent;
    for (const EventRecmpFields* list : control.GetFieldRepData()->GetEventRecmpFieldsList())
    {
        if (list == nullptr)
            continue;
        out.Write(I, "function %s(conn_str)\n", EventFunctionName(control, *list));
        out.Write(I, "{\n");
        out.Write(I + 1, "var formName = document.%s;\n", formName);
        out.Write(I + 1, "var %s = formName.%s.value;\n", variable, control.GetControlId());
        if (withAction)
            out.Write(I + 1, "formName.hiddenActionControl.value = formName.cmdadd.value;\n");
        out.Write(I + 1, "var url;\n");
        out.Write(I + 1, "%s", urlLine);
        out.Write(I + 1, "formName.action = url;\n");
        out.Write(I + 1, "formName.submit();\n");
        out.Write(I, "}\n\n");
    }
}

// Writes fn_RemoveRecord_<name>(id). The generated function asks for confirmation, sets the hidden
// action to "Remove", puts id into the form element named after the table's key variable, and
// submits to actionUrl. It is written at fixed indents 0 to 2, not at m_indent.
void FormControlWriter::WriteRemoveFunction(Table* table, const CString& actionUrl, TextFile& out)
{
    const CString name = ScriptName(table);
    if (name.IsEmpty())
        return;
    const FieldVariableMap* key = Page() != nullptr ? FindKeyFieldMap(*Page(), table) : nullptr;
    const CString keyVariable = key != nullptr && key->variable != nullptr
                                    ? PageVariableName(Page(), *key->variable)
                                    : CString();
    out.Write(0, "function fn_RemoveRecord_%s(id)\n", name);
    out.Write(0, "{\n");
    out.Write(1, "formName = document.frm%s;\n", name);
    out.Write(1, "msg=confirm(\"Do you really want to Delete this Record?\")\n");
    out.Write(1, "if(msg==false)\n");
    out.Write(1, "{\n");
    out.Write(2, "return;\n");
    out.Write(1, "}\n");
    out.Write(1, "formName.hiddenActionControl.value = \"Remove\";\n");
    out.Write(1, "formName.%s.value = id;\n", keyVariable);
    out.Write(1, "formName.action = \"%s\";\n", actionUrl);
    out.Write(1, "formName.submit();\n");
    out.Write(0, "}\n");
}

// On a Transaction, only the basic table gets a cancel function. The target page is the page's
// file of kind 1 when the table's kind is 1, and of kind 5 otherwise. The function submits the
// "frmcancel" form written by WriteFormClose to that file's address, relative one folder up.
void FormControlWriter::WriteCancelFunction(Table* table, TextFile& out)
{
    const CString name = ScriptName(table);
    FormInterface* page = Page();
    if (name.IsEmpty() || page == nullptr)
        return;
    const auto* transaction = dynamic_cast<Transaction*>(page);
    if (transaction != nullptr && transaction->GetBasicTable() != table)
        return;
    const int targetKind = table->GetKind() == 1 ? 1 : 5;
    const auto& files = page->GetAspFiles();
    const auto target =
        std::find_if(files.begin(), files.end(),
                     [targetKind](const AspFile* f) { return f->GetFileKind() == targetKind; });
    // Without the page to go back to there is nothing to cancel to.
    if (target == files.end())
        return;
    out.Write(0, "function fn_CancelRecord_%s()\n", name);
    out.Write(0, "{\n");
    out.Write(1, "var formName;\n");
    out.Write(1, "formName = document.frmcancel;\n");
    out.Write(1, "formName.action = \"../%s\";\n", ClassicAddress(*target, false));
    out.Write(1, "formName.submit();\n");
    out.Write(0, "}\n");
}

// Prefers the control's own variable. Failing that, it uses the variable the page maps to the
// control's field. It returns null when neither exists, and WriteSetQuery then skips the control.
const Variable* FormControlWriter::FilterVariable(const FieldRep& control) const
{
    if (control.GetVariable() != nullptr)
        return control.GetVariable();
    const FieldVariableMap* map = Page() != nullptr && control.GetField() != nullptr
                                      ? Page()->FindFieldVariableMapByField(control.GetField())
                                      : nullptr;
    return map != nullptr ? map->variable : nullptr;
}

// Sets m_indent for every writer called after it. The form name has its blanks removed. The
// scripts are written in this order: event functions, set_query, fn_print, then one function per
// button.
void FormControlWriter::WriteReportScripts(ApplicationReport* report, const CString& reportName,
                                           const std::vector<FieldRep*>& controls, int indent,
                                           TextFile& out)
{
    m_indent = indent;
    const CString formName = WithoutBlanks(reportName);
    WriteReportEventFunctions(report, out);
    if (report != nullptr)
    {
        const std::vector<FieldRep*> filters =
            report->GetReportGroups().empty() ? std::vector<FieldRep*>()
                                              : report->GetReportGroups().front()->GetFilters();
        WriteSetQuery(filters, formName,
                      m_file != nullptr ? ClassicAddress(m_file, true) : CString(), true, false,
                      out);
    }
    WritePrintFunction(formName, controls, out);
    WriteButtonFunctions(report, formName, out);
}

// The validate function gets no hidden value and posts to this page's own address. set_query uses
// the controls' plain ids and sets no "Show" action.
void FormControlWriter::WriteCollectorScripts(ReportCollector* collector, TextFile& out)
{
    if (collector == nullptr)
        return;
    const std::vector<FieldRep*>& filters = collector->GetFieldReps();
    const CString url = m_file != nullptr ? ClassicAddress(m_file, true) : CString();
    const CString name = WithoutBlanks(collector->GetFormName());
    WriteValidateFunction(name, filters, url, CString(), out);
    WriteSetQuery(filters, name, url, false, true, out);
}

// Writes set_query(), which runs the same client checks as fn_validate and then copies each
// filter's value into the form element named after its variable. Because every failed check
// returns early, the values are only copied and the form only submitted when all checks pass.
void FormControlWriter::WriteSetQuery(const std::vector<FieldRep*>& filters,
                                      const CString& formName, const CString& actionUrl,
                                      bool showAction, bool controlIds, TextFile& out)
{
    const int I = m_indent;
    out.Write(I, "function set_query()\n");
    out.Write(I, "{\n");
    out.Write(I + 1, "var formName\n");
    out.Write(I + 1, "formName = document.frm%s\n", ScriptNamePart(formName));
    if (!filters.empty())
    {
        WriteFieldChecks(filters, out);
        for (const FieldRep* control : filters)
        {
            if (control == nullptr)
                continue;
            const Variable* variable = FilterVariable(*control);
            // A control without a variable has no value to pass on.
            if (variable == nullptr)
                continue;
            const CString variableName = PageVariableName(Page(), *variable);
            // Only parameter-kind variables read from the control itself. For any other variable
            // the source name equals the target, so the line copies the element's value onto
            // itself. For example, variable "v" of another kind gives "formName.v.value =
            // formName.v.value".
            const bool byControl = variable->GetKind() == Variable::parameterKind;
            const CString name = !byControl   ? variableName
                                 : controlIds ? control->GetControlId()
                                              : ScriptControlId(*control);
            if (ControlKind(*control) != FieldRepData::RadioButton)
            {
                out.Write(I + 1, "formName.%s.value = formName.%s.value\n", variableName, name);
                continue;
            }
            // A radio group is read by looping over its buttons and copying the checked one's
            // value. When no button is checked, the target keeps its previous value.
            out.Write(I + 1, "for (var i=0; i < formName.%s.length; i++)\n", name);
            out.Write(I + 1, "{\n");
            out.Write(I + 2, "if(formName.%s[i].checked)\n", name);
            out.Write(I + 2, "{\n");
            out.Write(I + 3, "formName.%s.value = formName.%s[i].value\n", variableName, name);
            out.Write(I + 2, "}\n");
            out.Write(I + 1, "}\n");
        }
    }
    if (showAction)
        out.Write(I + 1, "formName.hiddenActionControl.value = \"Show\";\n");
    out.Write(I + 1, "formName.action = \"%s\"\n", actionUrl);
    out.Write(I + 1, "formName.submit();\n");
    out.Write(I, "}\n");
}

// Runs the same client checks as the other functions, then always posts to Report_Print.asp,
// whatever page it is written for.
void FormControlWriter::WritePrintFunction(const CString& formName,
                                           const std::vector<FieldRep*>& controls, TextFile& out)
{
    const int I = m_indent;
    out.Write(I, "function fn_print()\n");
    out.Write(I, "{\n");
    out.Write(I + 1, "var formName\n");
    out.Write(I + 1, "formName = document.frm%s\n", ScriptNamePart(formName));
    WriteFieldChecks(controls, out);
    out.Write(I + 1, "formName.action = \"Report_Print.asp\"\n");
    out.Write(I + 1, "formName.submit();\n");
    out.Write(I, "}\n");
}

// Writes one function per button report field. Each function takes one parameter per binding; for
// example, three bindings give "var1, var2, var3". Each parameter is put into the form element for
// its binding's source column. The form then posts to the address of the report's kind-11 file, or
// to an empty action when there is no such file.
void FormControlWriter::WriteButtonFunctions(ApplicationReport* report, const CString& formName,
                                             TextFile& out)
{
    if (report == nullptr)
        return;
    std::vector<ReportField*> buttons;
    report->CollectButtonReportFields(buttons);
    const auto& files = report->GetAspFiles();
    const auto extra = std::find_if(files.begin(), files.end(),
                                    [](const AspFile* f) { return f->GetFileKind() == 11; });
    const CString extraUrl = extra != files.end() ? ClassicAddress(*extra, true) : CString();
    const int I = m_indent;
    for (const ReportField* button : buttons)
    {
        const auto& bindings = button->GetBindings();
        CString parameters;
        for (std::size_t j = 1; j <= bindings.size(); ++j)
        {
            CString item;
            item.Format("%svar%d", j > 1 ? ", " : "", static_cast<int>(j));
            parameters += item;
        }
        out.Write(I, "function %s(", JavaScriptIdentifier("fn_" + button->GetName()));
        out.Write(0, "%s", parameters);
        out.Write(0, ")\n");
        out.Write(I, "{\n");
        out.Write(I + 1, "var formName\n");
        out.Write(I + 1, "formName = document.frm%s\n", ScriptNamePart(formName));
        for (std::size_t j = 0; j < bindings.size(); ++j)
        {
            CString column;
            if (bindings[j] != nullptr && bindings[j]->m_sourceColumn != nullptr)
                bindings[j]->m_sourceColumn->GetDisplayName(column);
            out.Write(I + 1, "formName%s.value = var%d\n", FormElement(column),
                      static_cast<int>(j + 1));
        }
        out.Write(I + 1, "formName.action = \"%s\"\n", extraUrl);
        out.Write(I + 1, "formName.submit();\n");
        out.Write(I, "}\n");
    }
}

// Writes the server-side VBScript ValidateData. For each mapping with a field, a variable and a
// matching control (the first control on that field), it writes the posted-value check when the
// control takes part server-side. The length check is written for every such control, since it
// applies its own filters. List controls are gathered for offered-key checks. Report pages then
// get the same two checks for each report column that has a control and is not a button.
void FormControlWriter::WriteValidateData(const std::vector<FieldVariableMap*>& maps,
                                          const std::vector<FieldRep*>& controls,
                                          const CString& redirectPage, TextFile& out, int indent,
                                          const SavedRecord* record)
{
    out.Write(indent, "Function ValidateData()\n");
    std::vector<std::pair<const FieldRep*, CString>> lists;
    for (const FieldVariableMap* map : maps)
    {
        if (map == nullptr || map->field == nullptr || map->variable == nullptr)
            continue;
        const auto control = std::find_if(controls.begin(), controls.end(),
                                          [map](const FieldRep* c)
                                          { return c != nullptr && c->GetField() == map->field; });
        if (control == controls.end())
            continue;
        if (TakesPartInChecks(**control, false))
            WritePostedValueCheck(**control, PageVariableName(Page(), *map->variable), out,
                                  redirectPage, indent);
        WriteLengthCheck(**control, PageVariableName(Page(), *map->variable), out, redirectPage,
                         indent);
        // An Add page does not post an invisible field's list.
        if (record != nullptr && TakesValuesFromKey(**control) &&
            (record->kind != SavedRecord::add ||
             GetVisibilityKind(map->field) != FieldVisibility::Invisible))
            lists.emplace_back(*control, PageVariableName(Page(), *map->variable));
    }
    // lists is only filled when record is non-null, so record is dereferenced only when lists has
    // entries. For a byAction record, both Update and Add branches are written, and sAct chooses
    // between them at run time.
    if (!lists.empty() && record->kind == SavedRecord::byAction)
    {
        out.Write(indent + 1, "IF sAct = \"Update\" THEN\n");
        WriteOfferedKeyChecks(lists, *record, true, redirectPage, out, indent + 1);
        out.Write(indent + 1, "ELSE\n");
        WriteOfferedKeyChecks(lists, *record, false, redirectPage, out, indent + 1);
        out.Write(indent + 1, "END IF\n");
    }
    else if (!lists.empty())
        WriteOfferedKeyChecks(lists, *record, record->kind == SavedRecord::update, redirectPage,
                              out, indent);
    if (auto* report = dynamic_cast<ApplicationReport*>(Page()))
    {
        std::vector<ReportField*> columns;
        report->CollectReportFields(columns);
        for (const ReportField* column : columns)
        {
            const FieldRep* control = column->GetControlFieldRep();
            if (!column->HasControl() || column->IsButton() || control == nullptr)
                continue;
            WritePostedValueCheck(*control, ColumnVariableName(*column), out, redirectPage, indent);
            WriteLengthCheck(*control, ColumnVariableName(*column), out, redirectPage, indent);
        }
    }
    out.Write(indent, "End Function\n\n");
}

// For each gathered list control, it builds "SELECT key FROM table WHERE [deleted flag = 'N' AND]
// key = ". It writes an IsOfferedListKey test of the posted value against that query. Tables with
// a deleted flag only offer rows not marked deleted. When the test fails, it writes a redirect
// with a "Can not Update" or "Can not Add" message.
void FormControlWriter::WriteOfferedKeyChecks(
    const std::vector<std::pair<const FieldRep*, CString>>& lists, const SavedRecord& record,
    bool update, const CString& redirectPage, TextFile& out, int indent)
{
    for (const auto& [control, variable] : lists)
    {
        const Field* back = OfferedKeyField(*control);
        const Table* table = back->GetTable();
        const CString key = SqlServerName(back->GetFieldName());
        CString offered =
            "SELECT " + key + " FROM " + SqlServerName(table->GetTableName()) + " WHERE ";
        if (table->FindFieldByName(Field::deletedFlagName) != nullptr)
            offered += SqlServerName(Field::deletedFlagName) + " = 'N' AND ";
        out.Write(indent + 1, "IF NOT IsOfferedListKey(%s, \"%s\") THEN\n", variable,
                  VbsLiteral(offered + key + " = "));
        // The record's own stored choice stays, whether its list offers it or not.
        const Field* column = control->GetField();
        // The stored-value check applies only on update, and only when the list column lives in
        // the saved record's table and that record's key variable is known.
        const bool stored = update && column->GetTable() == record.table &&
                            record.table != nullptr && !record.keyVariable.IsEmpty();
        // With the extra stored-value test, everything inside moves one level deeper so the nested
        // IF and END IF line up. For example, indent 1 puts the redirect at 4 instead of 3.
        const int inner = stored ? indent + 1 : indent;
        if (stored)
        {
            out.Write(inner + 1, "IF NOT IsOfferedListKey(%s, \"%s\" & %s & \"%s\") THEN\n",
                      variable,
                      VbsLiteral(StoredColumnQuery(*record.table, column->GetFieldName())),
                      record.keyVariable,
                      VbsLiteral(" AND " + SqlServerName(column->GetFieldName()) + " = "));
        }
        WriteRedirect(CString(update ? "Can not Update Record! " : "Can not Add Record! ") +
                          RefusedValueText(MessageCaption(*control)),
                      redirectPage, MessageParameter(*control), out, inner + 2);
        if (stored)
            out.Write(inner + 1, "END IF\n");
        out.Write(indent + 1, "END IF\n");
    }
}

// Writes three VBScript lines. They set sInfo to the message, build a redirect to redirectPage
// that carries redirString plus the message parameter, and call Response.Redirect. The encoded
// sInfo text is computed once and reused on every call.
void FormControlWriter::WriteRedirect(const CString& message, const CString& redirectPage,
                                      const CString& parameter, TextFile& out, int indent)
{
    static const CString encodedInfo = UrlEncoded("sInfo");
    out.Write(indent, "sInfo = \"%s\"\n", VbsLiteral(message));
    out.Write(indent, "redir = \"%s?\" & redirString & \"&%s=\" & %s\n", redirectPage, parameter,
              encodedInfo);
    out.Write(indent, "Response.Redirect(redir)\n");
}

// Only text kinds, combo boxes and file uploads are checked. A combo box counts as empty when its
// value is "0"; the others count as empty when their value is "". Int, float and date-time columns
// also get an ELSEIF type test. A date control then gets its range check after the END IF.
void FormControlWriter::WritePostedValueCheck(const FieldRep& control, const CString& variable,
                                              TextFile& out, const CString& redirectPage,
                                              int indent)
{
    const int kind = ControlKind(control);
    if (!IsTextKind(kind) && kind != FieldRepData::ComboBox && kind != FieldRepData::FileUpload)
        return;
    const CString parameter = MessageParameter(control);
    const Field* field = control.GetField();
    const CString message = RefusedValueText(Caption(control));
    out.Write(indent + 1,
              kind == FieldRepData::ComboBox ? "IF %s = \"0\" THEN\n" : "IF %s = \"\" THEN\n",
              variable);
    WriteRedirect(message, redirectPage, parameter, out, indent + 2);
    const int type = field != nullptr ? field->GetTypeCode() : -1;
    if (type == FieldTypeInt || type == FieldTypeFloat || type == FieldTypeDateTime)
    {
        out.Write(indent + 1,
                  type == FieldTypeDateTime ? "ELSEIF isDate(%s) = false THEN\n"
                                            : "ELSEIF isNumeric(%s) = false THEN\n",
                  variable);
        WriteRedirect(message, redirectPage, parameter, out, indent + 2);
    }
    out.Write(indent + 1, "END IF\n");
    if (kind == FieldRepData::DateControl)
        WriteDateRangeCheck(control, redirectPage, out, indent);
}

// Unlike IsTextKind, this covers EditableTextBox and leaves out DateControl. A box length of zero
// or less, or an invisible or read-only field, means no check is written. For example, length 50
// gives "IF Len(v) > 50 THEN" and the message "Please enter at most 50 characters for <caption>".
void FormControlWriter::WriteLengthCheck(const FieldRep& control, const CString& variable,
                                         TextFile& out, const CString& redirectPage, int indent)
{
    const int kind = ControlKind(control);
    const int length = control.GetBoxLength();
    const int visibility = GetVisibilityKind(control.GetField());
    if ((kind != FieldRepData::TextBox && kind != FieldRepData::EditableTextBox &&
         kind != FieldRepData::TextArea && kind != FieldRepData::Password) ||
        length <= 0 || visibility == FieldVisibility::Invisible ||
        visibility == FieldVisibility::ReadOnly)
        return;
    const std::string number = std::to_string(length);
    out.Write(indent + 1, "IF Len(%s) > %s THEN\n", variable, number);
    const CString message =
        "Please enter at most " + number + " characters for " + std::string(Caption(control));
    WriteRedirect(message, redirectPage, MessageParameter(control), out, indent + 2);
    out.Write(indent + 1, "END IF\n");
}

// Fields of the basic table, or of no table, report through "strInfo". A detail table at index i
// uses "strInfo" followed by i + 1, so index 0 gives "strInfo1". This lets each table's message
// show in its own place.
CString FormControlWriter::MessageParameter(const FieldRep& control) const
{
    const auto* transaction = dynamic_cast<Transaction*>(Page());
    const Field* field = control.GetField();
    const Table* table = field != nullptr ? field->GetTable() : nullptr;
    CString parameter = "strInfo";
    if (transaction != nullptr && table != nullptr && table != transaction->GetBasicTable() &&
        transaction->GetDetailTableIndex(table) >= 0)
        parameter.Format("strInfo%d", transaction->GetDetailTableIndex(table) + 1);
    return parameter;
}

// Returns the page name of the rule's variable. When the rule has a result field, it first writes
// VBScript that runs the rule's procedure query and loads that variable from the result column of
// the first returned row.
CString FormControlWriter::RuleVariable(const DateValidation& rule, TextFile& out, int indent)
{
    const CString name =
        rule.GetVariable() != nullptr ? PageVariableName(Page(), *rule.GetVariable()) : CString();
    if (rule.GetResultField() == nullptr)
        return name;
    CString column;
    rule.GetResultField()->GetDisplayName(column);
    WriteListQuery(out, rule.GetProcedureInvokation(), "StrQry", indent);
    out.Write(indent, "Set rsQry = Server.CreateObject(\"ADODB.RecordSet\")\n");
    out.Write(indent, "rsQry.Open strQry, glb_con, 1, 2\n");
    out.Write(indent, "%s = rsQry(\"%s\")\n", name, VbsLiteral(column));
    return name;
}

// With two date rules, it compares the two rule variables. With one rule, it compares the
// control's own value variable with that rule's variable. Any other count writes nothing. The
// redirect fires when VBScript DateDiff in days from the first date to the second is positive. For
// example, a first date of the 10th and a second of the 12th give 2, which redirects. The message
// parameter is always "strInfo", not the one from MessageParameter.
void FormControlWriter::WriteDateRangeCheck(const FieldRep& control, const CString& redirectPage,
                                            TextFile& out, int indent)
{
    const ValidationData* validation = control.GetValidationData();
    if (validation == nullptr)
        return;
    const auto& rules = validation->GetDateValidations();
    CString first;
    CString second;
    if (rules.size() == 2)
    {
        first = RuleVariable(*rules[0], out, indent + 1);
        second = RuleVariable(*rules[1], out, indent + 1);
    }
    else if (rules.size() == 1)
    {
        first = ValueVariable(control.GetField());
        second = RuleVariable(*rules[0], out, indent + 1);
    }
    else
    {
        return;
    }
    out.Write(indent + 1, "If Datediff(\"d\",ConvertDate(%s),ConvertDate(%s)) > 0 then\n", first,
              second);
    WriteRedirect("Please enter correct Dates", redirectPage, "strInfo", out, indent + 2);
    out.Write(indent + 1, "end If\n");
}
