/*
 * Emits pieces of the C# code-behind of a generated page into m_out. These include recompute
 * handlers that answer a control's change with an XML document, fills of controls from a data row,
 * reads of posted values and uploads, save begin, commit and end with their catch and finally
 * blocks, login and role guards, and refusals of values that a list does not offer. An instance
 * serves one page (m_page) and one output file, and m_calls finds the class call behind a control.
 * State kept across calls: m_declaredNames and m_objects, which WriteRecomputeMethod clears at the
 * start of each method so that a C# local is declared once per method, and the cached table and
 * key names of KeptValue. The free functions derive control names, column names and choice checks
 * for other writers.
 */
#include "gen_web/CodeBehindFragments.h"

#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/FormInterface.h"
#include "entities/Function.h"
#include "entities/Parameter.h"
#include "entities/ReportGroup.h"
#include "entities/Transaction.h"
#include "entities/Variable.h"
#include "gen_web/CodeLines.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageFileKinds.h"
#include "gen_web/PageHeaderWriter.h"
#include "gen_web/PostedValueRead.h"
#include "model/EventRecmpFields.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/Table.h"
#include "model/TextFile.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>
#include <string>

namespace
{
// Takes the text by value and upper-cases the copy; it names a recompute method after its control.
CString UpperCased(CString text)
{
    text.MakeUpper();
    return text;
}

// The C# expression of the URL of the page opened on the record whose key keyValue holds.
CString RecordPageUrl(const CString& page, const CString& keyName, const CString& keyValue)
{
    return "\"" + EscapeCSharpString(page + "?" + keyName) + "=\" + HttpUtility.UrlEncode(" +
           keyValue + ")";
}
} // namespace

// A control without a field yields an empty name rather than the page id of an empty name.
CString ControlName(const FieldRep& control)
{
    const CString name = FieldNameOrEmpty(control.GetField());
    return name.IsEmpty() ? name : PageControlId(name);
}

// Id of the element that notes an upload not kept, for example "<control>_unkept".
CString UnkeptUploadNoteId(const FieldRep& control)
{
    return ControlName(control) + "_unkept";
}

// The bare field name, escaped for a C# string literal; empty without a field.
CString ColumnName(const FieldRep& control)
{
    return EscapeCSharpString(FieldNameOrEmpty(control.GetField()));
}

int ControlKind(const FieldRep& control)
{
    return GetWrittenControlKind(control);
}

// m_calls is built from the page and the report, so a control whose call cannot be found is
// reported there.
CodeBehindFragments::CodeBehindFragments(ForgeonProject& project, FormInterface& page,
                                         TextFile& out, const CString& dataObject,
                                         GenerationReport& report)
    : m_project(project), m_page(page), m_out(out), m_dataObject(dataObject), m_calls(page, report)
{
}

// Returns true when the object was already recorded; on first sight it records it and returns
// false. The search is linear.
bool CodeBehindFragments::AddUnique(const void* object)
{
    if (std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end())
        return true;
    m_objects.push_back(object);
    return false;
}

// The comparison ignores case, so "Name" and "name" count as one declared name.
bool CodeBehindFragments::IsNameDeclared(const CString& name) const
{
    return std::any_of(m_declaredNames.begin(), m_declaredNames.end(),
                       [&](const CString& declared) { return declared.CompareNoCase(name) == 0; });
}

// True only when both controls have data and share one non-null back field; two controls without a
// back field do not count as the same.
bool CodeBehindFragments::HaveSameBackField(const FieldRep& a, const FieldRep& b)
{
    const FieldRepData* first = a.GetFieldRepData();
    const FieldRepData* second = b.GetFieldRepData();
    return first != nullptr && second != nullptr && first->GetBackField() != nullptr &&
           first->GetBackField() == second->GetBackField();
}

// For each parameter map that has both a parameter and a field, writes one assignment to a local
// named after the parameter. The local gets "String " only the first time it appears in the
// method. Its value is read from m_<member> when a member is given, from the per-row request
// parameter (grid row name plus rowNo) in a detail row, or else from the request parameter named
// after the field.
void CodeBehindFragments::WriteCallParameterValues(const ClassInvokation& call, int indent,
                                                   bool detailRow, const CString& member)
{
    for (const ClassParameterMap* map : call.GetParameterMaps())
    {
        if (map == nullptr || map->m_parameter == nullptr || map->m_field == nullptr)
            continue;
        const CString parameter = map->m_parameter->GetFieldName();
        const CString field = map->m_field->GetFieldName();
        const char* declaration = IsNameDeclared(parameter) ? "" : "String ";
        if (!member.IsEmpty())
            m_out.Write(indent, "%s%s = m_%s;\n", declaration, parameter, member);
        else if (detailRow)
        {
            m_out.Write(indent, "controlParam = \"%s\";\n",
                        EscapeCSharpString(GridRowName(*map->m_field)));
            m_out.Write(indent, "controlParam += rowNo;\n");
            m_out.Write(indent, "%s%s = this.Request.Params[controlParam];\n", declaration,
                        parameter);
        }
        else
            m_out.Write(indent, "%s%s = this.Request.Params[\"%s\"];\n", declaration, parameter,
                        EscapeCSharpString(field));
        // The name is recorded after its line is written, so later calls in the same method assign
        // without declaring it again.
        if (!IsNameDeclared(parameter))
            m_declaredNames.push_back(parameter);
    }
}

// A field of a transaction's detail table takes the grid row prefix; the generated code then
// appends rowNo, so the posted name is prefix, field name and row number. Every other field keeps
// its plain name.
CString CodeBehindFragments::GridRowName(const Field& field) const
{
    const auto* transaction = dynamic_cast<const Transaction*>(&m_page);
    if (transaction == nullptr || field.GetTable() == nullptr ||
        !transaction->IsFieldInDetailTables(&field))
        return field.GetFieldName();
    return GetGridRowPrefix(*transaction, *field.GetTable()) + field.GetFieldName();
}

// Arguments are separated by commas. With zeros, a literal "0" stands for each parameter instead
// of its name, and a function without parameters writes nothing.
void CodeBehindFragments::WriteCallArguments(const Function& function, bool zeros)
{
    const char* separator = "";
    for (const Parameter* parameter : function.GetParameters())
    {
        m_out.Write(0, "%s%s", separator, zeros ? CString("\"0\"") : parameter->GetFieldName());
        separator = ",";
    }
}

// The method is named recomputeOn followed by the event, or by the upper-cased control name when
// no event is given. Its answer is a <root> element holding one child element per target control
// that it fills.
void CodeBehindFragments::WriteRecomputeMethod(FieldRep& control, int indent, bool detailRow,
                                               const CString& event)
{
    m_out.Write(indent, "void recomputeOn%s()\n",
                event.IsEmpty() ? UpperCased(ControlName(control)) : event);
    m_out.Write(indent, "{\n");
    // A detail row declares rowNo and controlParam, which the per-row parameter reads of
    // WriteCallParameterValues use.
    if (detailRow)
        WriteCodeLines(m_out, {
                                  {indent + 1, "String rowNo = this.Request.Params[\"ROWNO\"];"},
                                  {indent + 1, "String controlParam = \"\";"},
                              });
    WriteCodeLines(m_out, {
                              {indent + 1, "Response.CacheControl = \"no-cache\";"},
                              {indent + 1, "Response.ContentType = \"text/xml\";"},
                              {indent + 1, "DataTable dataTable = new DataTable();"},
                              {indent + 1, "Response.Write(\"<root>\");"},
                              {0, ""},
                          });
    // Both lists are cleared so that each recompute method declares its own locals again.
    ClearDeclaredNames();
    ClearObjects();
    const FieldRepData* data = control.GetFieldRepData();
    // A control without data has no event lists, and its method answers an empty <root>.
    for (const EventRecmpFields* list :
         data != nullptr ? data->GetEventRecmpFieldsList() : std::vector<EventRecmpFields*>())
    {
        for (const EventClassRecompute* entry : list->GetClassRecomputes())
        {
            // Targets lacking a field or data are skipped and get no element.
            const FieldRep* target = entry->fieldRep;
            if (target == nullptr || target->GetField() == nullptr ||
                target->GetFieldRepData() == nullptr)
                continue;
            const CString front = FieldNameOrEmpty(target->GetFieldRepData()->GetFrontField());
            switch (ControlKind(*target))
            {
            case FieldRepData::ComboBox:
            case FieldRepData::EditableComboBox:
                m_out.Write(0, "\n");
                // A combo that shares the changed control's back field is not refilled and writes
                // no element.
                if (!HaveSameBackField(control, *target))
                    WriteComboRecompute(*target, indent + 1, detailRow);
                break;
            case FieldRepData::TextBox:
            case FieldRepData::RadioButton:
            case FieldRepData::CheckBox:
            case FieldRepData::TextArea:
                m_out.Write(0, "\n");
                // The text fill reads dataTable, the table assigned by the call written just
                // before it; the fill line is written even when WriteTextRecompute found no call.
                WriteTextRecompute(*target, indent + 1, detailRow);
                m_out.Write(indent + 1, "fillRecomputeTextControls(dataTable, \"%s\", \"%s\");\n",
                            ControlName(*target), EscapeCSharpString(front));
                break;
            // A date target uses the date fill, which turns the date into the page's shown form
            // when the project's format is not mm/dd/yyyy.
            case FieldRepData::DateControl:
                m_out.Write(0, "\n");
                WriteTextRecompute(*target, indent + 1, detailRow);
                m_out.Write(indent + 1, "fillRecomputeDateControl(dataTable, \"%s\", \"%s\");\n",
                            ControlName(*target), EscapeCSharpString(front));
                break;
            // Any other kind of target writes nothing into the answer.
            default:
                break;
            }
        }
    }
    WriteCodeLines(m_out, {
                              {0, ""},
                              {indent + 1, "Response.Write(\"</root>\");"},
                              {indent + 1, "Response.End();"},
                              {indent, "}"},
                          });
}

// The element named after the target wraps its options. Without a call the element stays empty.
// The call's object is a local named after the control, and writeDataToFillCombo gets the escaped
// front and back field names.
void CodeBehindFragments::WriteComboRecompute(const FieldRep& target, int indent, bool detailRow)
{
    const FieldRepData& data = *target.GetFieldRepData();
    const CString name = ControlName(target);
    m_out.Write(indent, "Response.Write(\"<%s>\");\n", name);
    if (const ClassInvokation* call = m_calls.OfControl(target, PageDataCalls::Shown::nothing))
    {
        WriteCallParameterValues(*call, indent, detailRow);
        const CString className = CSharpIdentifier(call->GetClass()->GetFieldName());
        m_out.Write(indent, "%s %s = new %s();\n", className, name, className);
        m_out.Write(indent, "dataTable = %s.%s(", name,
                    CSharpIdentifier(call->GetFunction()->GetFieldName()));
        WriteCallArguments(*call->GetFunction(), false);
        m_out.Write(0, ");\n");
        m_out.Write(indent, "writeDataToFillCombo(dataTable,\"%s\", \"%s\");\n",
                    EscapeCSharpString(FieldNameOrEmpty(data.GetFrontField())),
                    EscapeCSharpString(FieldNameOrEmpty(data.GetBackField())));
    }
    m_out.Write(indent, "Response.Write(\"</%s>\");\n", name);
}

// Without a call nothing is written. The object is named m_<control> so that it is distinct from
// the combo form of the same name.
void CodeBehindFragments::WriteTextRecompute(const FieldRep& target, int indent, bool detailRow)
{
    const ClassInvokation* call = m_calls.OfControl(target, PageDataCalls::Shown::nothing);
    if (call == nullptr)
        return;
    WriteCallParameterValues(*call, indent, detailRow);
    const CString className = CSharpIdentifier(call->GetClass()->GetFieldName());
    const CString name = ControlName(target);
    m_out.Write(indent, "%s m_%s = new %s();\n", className, name, className);
    m_out.Write(indent, "dataTable = m_%s.%s(", name,
                CSharpIdentifier(call->GetFunction()->GetFieldName()));
    WriteCallArguments(*call->GetFunction(), false);
    m_out.Write(0, ");\n");
}

// The generated method writes, for each row, <Front>text</Front><Back>value</Back> from the
// columns named frontField and backField, escaped by ConvertToXML. Example: a row with back 1 and
// front "Red" gives <Front>Red</Front><Back>1</Back>. An empty table writes one pair with an empty
// Front and a Back of 0, so the list still gets an entry.
void CodeBehindFragments::WriteFillComboMethod(int indent)
{
    const int i = indent;
    WriteCodeLines(
        m_out, {
                   {i, "public void writeDataToFillCombo(DataTable dataTable, String frontField, "
                       "String backField)"},
                   {i, "{"},
                   {i + 1, "UtilHandler util = new UtilHandler();"},
                   {i + 1, "int numColumns = dataTable.Columns.Count;"},
                   {i + 1, "int numRows = dataTable.Rows.Count;"},
                   {i + 1, "for (int i = 0; i < numRows; i++)"},
                   {i + 1, "{"},
                   {i + 2, "DataRow r = dataTable.Rows[i];"},
                   {i + 2, "string backId = \"\";"},
                   {i + 2, "string frontId = \"\";"},
                   {i + 2, "for (int j = 0; j < numColumns; j++)"},
                   {i + 2, "{"},
                   {i + 3, "String columnName = dataTable.Columns[j].ColumnName.ToString();"},
                   {i + 3, "if (columnName.Equals(backField))"},
                   {i + 3, "{"},
                   {i + 4, "backId = r[j].ToString();"},
                   {i + 3, "}"},
                   {i + 3, "if (columnName.Equals(frontField))"},
                   {i + 3, "{"},
                   {i + 4, "frontId = r[j].ToString();"},
                   {i + 3, "}"},
                   {i + 2, "}"},
                   {i + 2, "Response.Write(\"<Front>\");"},
                   {i + 2, "Response.Write(util.ConvertToXML(frontId));"},
                   {i + 2, "Response.Write(\"</Front>\");"},
                   {i + 2, "Response.Write(\"<Back>\");"},
                   {i + 2, "Response.Write(util.ConvertToXML(backId));"},
                   {i + 2, "Response.Write(\"</Back>\");"},
                   {i + 1, "}"},
                   {i + 1, "if(numRows == 0)"},
                   {i + 1, "{"},
                   {i + 2, "Response.Write(\"<Front>\");"},
                   {i + 2, "Response.Write(\"\");"},
                   {i + 2, "Response.Write(\"</Front>\");"},
                   {i + 2, "Response.Write(\"<Back>\");"},
                   {i + 2, "Response.Write(0);"},
                   {i + 2, "Response.Write(\"</Back>\");"},
                   {i + 1, "}"},
                   {i, "}"},
               });
}

namespace
{
// The element named after the control holding val, escaped, closing the method.
void WriteValueElement(TextFile& out, int indent)
{
    // The element's name comes from fieldName at run time; only val is escaped.
    WriteCodeLines(out, {
                            {indent + 1, "String s1 = \"<\";"},
                            {indent + 1, "s1 += fieldName;"},
                            {indent + 1, "s1 += \">\";"},
                            {indent + 1, "Response.Write(s1);"},
                            {indent + 1, "Response.Write(util.ConvertToXML(val));"},
                            {indent + 1, "s1 = \"</\";"},
                            {indent + 1, "s1 += fieldName;"},
                            {indent + 1, "s1 += \">\";"},
                            {indent + 1, "Response.Write(s1);"},
                            {indent, "}"},
                        });
}
} // namespace

// Takes the front column of the first row, trimmed, and turns an empty value into "-"; with no
// rows the element is empty.
void CodeBehindFragments::WriteFillRecomputeTextMethod(int indent)
{
    const int i = indent;
    WriteCodeLines(m_out, {
                              {i, "public void fillRecomputeTextControls(DataTable dataTable, "
                                  "String fieldName, String frontField)"},
                              {i, "{"},
                              {i + 1, "UtilHandler util = new UtilHandler();"},
                              {i + 1, "String val = \"\";"},
                              {i + 1, "if (dataTable.Rows.Count > 0)"},
                              {i + 1, "{"},
                              {i + 2, "DataRow r = dataTable.Rows[0];"},
                              {i + 2, "val = r[frontField].ToString();"},
                              {i + 3, "val = val.Trim();"},
                              {i + 2, "if(val == \"\" || val == null)"},
                              {i + 3, "val = \"-\";"},
                              {i + 1, "}"},
                          });
    WriteValueElement(m_out, indent);
}

// Unlike the text fill, the date is neither trimmed nor given "-"; it passes through ShownDate
// only when the project turns dates.
void CodeBehindFragments::WriteFillRecomputeDateMethod(int indent)
{
    const int i = indent;
    WriteCodeLines(m_out, {
                              {i, "public void fillRecomputeDateControl(DataTable dataTable, "
                                  "String fieldName, String frontField)"},
                              {i, "{"},
                              {i + 1, "UtilHandler util = new UtilHandler();"},
                              {i + 1, "String val = \"\";"},
                              {i + 1, "if (dataTable.Rows.Count > 0)"},
                              {i + 2, "val = dataTable.Rows[0][frontField].ToString();"},
                          });
    if (ShowsDatesTurned())
        m_out.Write(i + 1, "val = util.ShownDate(val);\n");
    WriteValueElement(m_out, indent);
}

// Declares a local named after the control. With a dd/mm/yyyy project the value goes through
// util.ConvertDate, so a util local must be in scope in the generated code.
void CodeBehindFragments::WriteReadFieldValue(const FieldRep& control, int indent)
{
    const CString name = ControlName(control);
    m_out.Write(indent, "String %s = this.Request.Params[\"%s\"];\n", name, name);
    if (IsDayFirst())
    {
        m_out.Write(indent, "%s = util.ConvertDate(%s);\n", name, name);
        m_out.Write(0, "\n");
    }
}

// The local starts empty and WriteFileSave fills it only when a file was posted; the reply page is
// written as a quoted literal.
void CodeBehindFragments::WriteFileUploadValue(const FieldRep& control, int indent,
                                               const CString& replyPage, bool refusalShownHere)
{
    const CString name = ControlName(control);
    m_out.Write(indent, "String %s = \"\";\n", name);
    WriteFileSave(control, indent, "\"" + EscapeCSharpString(replyPage) + "\"", refusalShownHere);
}

void CodeBehindFragments::WriteFileUploadUpdateValue(const FieldRep& control, int indent,
                                                     const CString& replyPage)
{
    const CString name = ControlName(control);
    // Without a new file the record keeps its own, whatever page the post came from.
    m_out.Write(indent, "Object %s = %s;\n", name, KeptValue(control, "id"));
    // The primary key of the control's table names the record in the reply URL, with id as the
    // generated key local; an empty key name is written into the URL when the table has no key.
    // The refusal is thrown rather than redirected.
    const Table* table = control.GetField() != nullptr ? control.GetField()->GetTable() : nullptr;
    const Field* key = table != nullptr ? table->GetPrimaryKeyField() : nullptr;
    WriteFileSave(control, indent,
                  RecordPageUrl(replyPage, key != nullptr ? key->GetFieldName() : CString(), "id"),
                  /*refusalShownHere=*/true);
}

// The generated Page_Error handles only a post over the request limit; any other error returns and
// takes its usual course. With a key name the redirect reopens the record whose key the query
// string held, read through ToSqlNumber; without one it reopens the bare page.
void CodeBehindFragments::WriteRequestLimitReply(int indent, const CString& pageFileName,
                                                 const CString& keyName)
{
    CString url = "\"" + EscapeCSharpString(pageFileName) + "\"";
    if (!keyName.IsEmpty())
        url = RecordPageUrl(pageFileName, keyName,
                            "util.ToSqlNumber(this.Request.QueryString[\"" +
                                EscapeCSharpString(keyName) + "\"], \"\")");
    m_out.Write(indent, "void Page_Error(object sender, EventArgs e)\n");
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "UtilHandler util = new UtilHandler();\n");
    m_out.Write(indent + 1, "if (!util.IsOverRequestLimit(this))\n");
    m_out.Write(indent + 2, "return;\n");
    m_out.Write(indent + 1, "Server.ClearError();\n");
    m_out.Write(indent + 1, "util.KeepPageMessage(this, \"The file was not uploaded: it is larger "
                            "than the site accepts.\");\n");
    m_out.Write(indent + 1, "Response.Redirect(%s);\n", url);
    m_out.Write(indent, "}\n");
}

// Shows in MessageLabel a message kept across a redirect, such as the one written by
// KeepPageMessage.
void CodeBehindFragments::WriteKeptMessage(int indent)
{
    m_out.Write(indent, "new UtilHandler().ShowPageMessage(this, this.MessageLabel);\n");
}

// The util local is declared with the first upload control only. Each upload appends its note to
// m_messageString, which is then HTML-encoded into the label. The report, menus, link visibility
// and grids are written again, the report and grids only when the caller asks.
void CodeBehindFragments::WriteShowRefusedUpdate(int indent, bool writesReport, bool writesGrids,
                                                 const std::vector<FieldRep*>& controls)
{
    m_out.Write(indent, "//A refused save stays on its page: the page shows the message, its "
                        "controls the values as posted\n");
    m_out.Write(indent, "void showRefusedUpdate()\n");
    m_out.Write(indent, "{\n");
    // No browser gives a file back to its box: the page says which were not kept.
    bool utilWritten = false;
    for (const FieldRep* control : controls)
    {
        if (ControlKind(*control) != FieldRepData::FileUpload)
            continue;
        if (!utilWritten)
            m_out.Write(indent + 1, "UtilHandler util = new UtilHandler();\n");
        utilWritten = true;
        const CString name = ControlName(*control);
        m_out.Write(indent + 1,
                    "m_messageString = util.NoteUnkeptUpload(this.%s, this.%s, \"%s\", %d, "
                    "m_messageString);\n",
                    name, UnkeptUploadNoteId(*control),
                    EscapeCSharpString(MessageCaption(*control)),
                    control->GetField()->GetLongestText());
    }
    m_out.Write(indent + 1, "this.MessageLabel.Text = Server.HtmlEncode(m_messageString);\n");
    // Not as the notice of a save that the page showed before.
    m_out.Write(indent + 1, "this.MessageLabel.CssClass = \"ErrMessageStyle\";\n");
    if (writesReport)
        m_out.Write(indent + 1, "WriteReportServer();\n");
    m_out.Write(indent + 1, "WriteMenus();\n");
    m_out.Write(indent + 1, "ManageLinkVisibility();\n");
    if (writesGrids)
        m_out.Write(indent + 1, "WriteGridServer();\n");
    m_out.Write(indent, "}\n");
}

// inSave picks HoldSavedUploads for a save that is still under way and KeepSavedUploads otherwise.
void CodeBehindFragments::WriteKeepSavedUploads(int indent, bool inSave)
{
    m_out.Write(indent, inSave ? "new UtilHandler().HoldSavedUploads();\n"
                               : "new UtilHandler().KeepSavedUploads();\n");
}

// Without uploads to clean or a save to end, no finally block is written at all.
void CodeBehindFragments::WriteHandlerFinally(int indent, bool savesUploads, bool endsSave)
{
    if (!savesUploads && !endsSave)
        return;
    m_out.Write(indent, "finally\n");
    m_out.Write(indent, "{\n");
    // The save ends first: a file that cannot be removed leaves no lock held.
    if (endsSave)
        WriteSaveEnd(indent + 1);
    if (savesUploads)
        m_out.Write(indent + 1, "new UtilHandler().RemoveUnkeptUploads();\n");
    m_out.Write(indent, "}\n");
}

// Opens the catch and leaves it open; the caller writes the rest and the closing brace. message is
// a C# expression, and EndSave comes before it when endsSave is set.
void CodeBehindFragments::WriteCatchOpening(int indent, const char* exception, const char* message,
                                            bool endsSave, bool xmlAnswer)
{
    m_out.Write(indent, "catch (%s e)\n", exception);
    m_out.Write(indent, "{\n");
    if (endsSave)
        WriteSaveEnd(indent + 1);
    // The XML answer carries the server's text as element content.
    if (xmlAnswer)
        m_out.Write(indent + 1, "m_messageString = new UtilHandler().ConvertToXML(%s);\n", message);
    else
        m_out.Write(indent + 1, "m_messageString = %s;\n", message);
}

// lockString is a C# expression written as it stands.
void CodeBehindFragments::WriteSaveBegin(int indent, const CString& lockString)
{
    m_out.Write(indent, "new DBHandler().BeginSave(%s);\n", lockString);
}

// KeepHeldUploads is written only after CommitSave, so held uploads are kept only once the save
// has committed.
void CodeBehindFragments::WriteSaveCommit(int indent, bool keepsHeldUploads)
{
    m_out.Write(indent, "new DBHandler().CommitSave();\n");
    if (keepsHeldUploads)
        m_out.Write(indent, "new UtilHandler().KeepHeldUploads();\n");
}

void CodeBehindFragments::WriteSaveEnd(int indent)
{
    m_out.Write(indent, "new DBHandler().EndSave();\n");
}

// A posted file that is empty leaves the local at its earlier value: empty for an add, the kept
// value for an update. The generated code needs util and location locals, and the field's longest
// text is the length passed to UploadRefusal. A refusal is either thrown as SaveRefusedException
// or kept as a message followed by a redirect to replyUrl.
void CodeBehindFragments::WriteFileSave(const FieldRep& control, int indent,
                                        const CString& replyUrl, bool refusalShownHere)
{
    const CString name = ControlName(control);
    // A post that did not come from the page's own form has no file field nor view state.
    m_out.Write(indent, "if(!IsPostBack || this.%s.PostedFile == null)\n", name);
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1,
                "util.KeepPageMessage(this, \"The form did not send all of its fields.\");\n");
    m_out.Write(indent + 1, "Response.Redirect(%s);\n", replyUrl);
    m_out.Write(indent, "}\n");
    m_out.Write(indent, "if(this.%s.PostedFile.ContentLength != 0)\n", name);
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1,
                "String uploadedName = util.GetFileName(this.%s.PostedFile.FileName);\n", name);
    const int length = control.GetField()->GetLongestText();
    m_out.Write(indent + 1, "if(util.UploadRefusal(uploadedName, %d) != null)\n", length);
    if (refusalShownHere)
        m_out.Write(indent + 2,
                    "throw new SaveRefusedException(util.UploadRefusal(uploadedName, %d));\n",
                    length);
    else
    {
        m_out.Write(indent + 1, "{\n");
        m_out.Write(indent + 2,
                    "util.KeepPageMessage(this, util.UploadRefusal(uploadedName, %d));\n", length);
        m_out.Write(indent + 2, "Response.Redirect(%s);\n", replyUrl);
        m_out.Write(indent + 1, "}\n");
    }
    m_out.Write(indent + 1, "%s = util.SaveUpload(this.%s.PostedFile, location, uploadedName);\n",
                name, name);
    m_out.Write(indent, "}\n");
}

// Opens an if block on the generated loop's columnName local; each fill closes it.
void CodeBehindFragments::WriteColumnCondition(const FieldRep& control, int indent)
{
    m_out.Write(indent, "if (columnName.Equals(\"%s\"))\n", ColumnName(control));
    m_out.Write(indent, "{\n");
}

// The Text property gets the stored value in the kind's shown form.
void CodeBehindFragments::WriteTextColumnFill(const FieldRep& control, int indent)
{
    WriteColumnCondition(control, indent);
    m_out.Write(indent + 1, "this.%s.Text = %s;\n", ControlName(control),
                ShownValue(control, "r[j]"));
    m_out.Write(indent, "}\n");
}

// For controls read through Value rather than Text.
void CodeBehindFragments::WriteValueColumnFill(const FieldRep& control, int indent)
{
    WriteColumnCondition(control, indent);
    m_out.Write(indent + 1, "this.%s.Value = %s;\n", ControlName(control),
                ShownValue(control, "r[j]"));
    m_out.Write(indent, "}\n");
}

namespace
{
// How a control of each kind shows a stored value, which its post sends back untouched: the
// UtilHandler SHOWN_ constant that both the page's fill of the control and a save's check of the
// post use; where the page turns dates, a date control's and a date column's box show the date
// in the page's form.
struct ShownFormOfKind
{
    // Control kind as GetWrittenControlKind gives it.
    int kind;
    // Name of the UtilHandler constant written into the generated code.
    const char* shown;
    // Whether a date value of this kind is shown as SHOWN_DATE instead.
    bool turnsDates;
};

// Kinds not listed, such as file uploads, have no shown form.
constexpr ShownFormOfKind shownForms[] = {
    {FieldRepData::TextBox, "UtilHandler.SHOWN_LINE", true},
    {FieldRepData::DateControl, "UtilHandler.SHOWN_LINE", true},
    {FieldRepData::TextArea, "UtilHandler.SHOWN_TEXT", false},
    {FieldRepData::ComboBox, "UtilHandler.SHOWN_CHOICE", false},
    {FieldRepData::EditableComboBox, "UtilHandler.SHOWN_CHOICE", false},
    {FieldRepData::RadioButton, "UtilHandler.SHOWN_TRIMMED", false},
    {FieldRepData::CheckBox, "UtilHandler.SHOWN_CHECK", false},
};
} // namespace

// Example: a TextBox on a DateTime field gives SHOWN_DATE under dd/mm/yyyy and SHOWN_LINE under
// mm/dd/yyyy, while a TextArea on the same field stays SHOWN_TEXT. An unlisted kind gives nullptr.
const char* CodeBehindFragments::ShownForm(const FieldRep& control) const
{
    const int kind = ControlKind(control);
    for (const ShownFormOfKind& form : shownForms)
    {
        if (form.kind != kind)
            continue;
        const bool date = kind == FieldRepData::DateControl ||
                          (control.GetField() != nullptr &&
                           control.GetField()->GetTypeCode() == FieldTypeDateTime);
        return form.turnsDates && date && ShowsDatesTurned() ? "UtilHandler.SHOWN_DATE"
                                                             : form.shown;
    }
    return nullptr;
}

// Example: a CheckBox with "r[j]" gives new UtilHandler().Shown(r[j], UtilHandler.SHOWN_CHECK); an
// unlisted kind gives r[j].ToString().
CString CodeBehindFragments::ShownValue(const FieldRep& control, const char* value) const
{
    const char* shown = ShownForm(control);
    if (shown == nullptr)
        return CString(value) + ".ToString()";
    return CString("new UtilHandler().Shown(") + value + ", " + shown + ")";
}

CString CodeBehindFragments::KeptValue(const FieldRep& control, const CString& id) const
{
    const Field* field = control.GetField();
    const Table* table = field != nullptr ? field->GetTable() : nullptr;
    // Without a table the C# literal null is returned.
    if (table == nullptr)
        return "null";
    // The names of a page's table, which all its fields name, once.
    if (table != m_keptTable)
    {
        m_keptTable = table;
        m_keptTableName = EscapeCSharpString(SqlServerName(table->GetTableName()));
        m_keptKeyName = EscapeCSharpString(SqlServerName(GetPrimaryKeyName(table)));
    }
    // Builds util.Kept("<table>", "<column>", "<key>", id), each name passed through SqlServerName
    // and escaped, and id inserted as an expression. The extra 32 reserved characters cover the
    // fixed text.
    const CString column = EscapeCSharpString(SqlServerName(field->GetFieldName()));
    std::string kept;
    kept.reserve(m_keptTableName.GetLength() + column.GetLength() + m_keptKeyName.GetLength() +
                 id.GetLength() + 32);
    kept.append("util.Kept(\"").append(m_keptTableName.str()).append("\", \"");
    kept.append(column.str()).append("\", \"").append(m_keptKeyName.str()).append("\", ");
    kept.append(id.str()).append(")");
    return CString(std::move(kept));
}

// Returns empty when the control's kind has no shown form, which callers must take as no test.
// Otherwise it builds util.KeptIfSentBack(source, record, "column", SHOWN_x, kept).
CString CodeBehindFragments::KeptIfSentBackTest(const FieldRep& control, const CString& source,
                                                const CString& record, const CString& id) const
{
    const char* shown = ShownForm(control);
    if (shown == nullptr)
        return CString();
    const CString kept = KeptValue(control, id);
    const CString column = ColumnName(control);
    std::string test;
    test.reserve(source.GetLength() + record.GetLength() + column.GetLength() + kept.GetLength() +
                 64);
    test.append("util.KeptIfSentBack(").append(source.str()).append(", ").append(record.str());
    test.append(", \"").append(column.str()).append("\", ").append(shown).append(", ");
    test.append(kept.str()).append(")");
    return CString(std::move(test));
}

// Keeps the raw stored value in m_<control>; with select it also selects that value in the list.
void CodeBehindFragments::WriteComboColumnFill(const FieldRep& control, int indent, bool select)
{
    WriteColumnCondition(control, indent);
    m_out.Write(indent + 1, "string index = r[j].ToString();\n");
    m_out.Write(indent + 1, "m_%s = index;\n", ControlName(control));
    if (select)
        WriteStoredChoiceSelection(control, indent + 1, "index");
    m_out.Write(indent, "}\n");
}

CString StoredChoiceLookup(const FieldRep& control)
{
    // The record a key names gives the text of a choice that the list no longer offers.
    const FieldRepData* data = control.GetFieldRepData();
    // The control must have field data. Only a control that takes its values from a key passes its
    // back table and column; otherwise two nulls are passed. Example without a key: null, null,
    // "Name".
    const Field* front = data->GetFrontField();
    const Field* back = data->GetBackField();
    CString lookup = "null, null, ";
    if (TakesValuesFromKey(control))
        lookup = "\"" + EscapeCSharpString(SqlServerName(back->GetTable()->GetTableName())) +
                 "\", \"" + EscapeCSharpString(SqlServerName(back->GetFieldName())) + "\", ";
    return lookup + "\"" +
           (front != nullptr ? EscapeCSharpString(front->GetFieldName()) : CString()) + "\"";
}

// For an editable combo, SelectStoredChoice's result is also assigned to the _editable text box.
void CodeBehindFragments::WriteStoredChoiceSelection(const FieldRep& control, int indent,
                                                     const CString& value)
{
    const CString name = ControlName(control);
    m_out.Write(indent, "%snew ControlFieldHandler().SelectStoredChoice(this.%s, %s, %s);\n",
                ControlKind(control) == FieldRepData::EditableComboBox
                    ? CString("this." + name + "_editable.Text = ")
                    : CString(),
                name, value, StoredChoiceLookup(control));
}

void CodeBehindFragments::WriteFileColumnFill(const FieldRep& control, int indent)
{
    WriteColumnCondition(control, indent);
    const CString name = ControlName(control);
    // The stored file's name, a link that downloads it.
    m_out.Write(indent + 1, "if (r[j].ToString() != \"\")\n");
    // An empty stored value leaves the label as it was. The link's address is attribute-encoded,
    // and its text is the upload name, HTML-encoded.
    m_out.Write(indent + 2,
                "this.%sLabel.Text = \"<a href=\\\"../../uploadedData/\" + "
                "HttpUtility.HtmlAttributeEncode(r[j].ToString()) + \"\\\">\" + "
                "Server.HtmlEncode(new UtilHandler().GetUploadName(r[j].ToString())) + \"</a>\";\n",
                name);
    m_out.Write(indent, "}\n");
}

// Transactions look up the transaction update kind, other pages the form update kind; the result
// is null when the page has no update file.
const AspFile* CodeBehindFragments::UpdatePageFile() const
{
    return m_page.FindAspFileByType(
        m_page.GetClassName() == "Transaction" ? transactionUpdateFileKind : formUpdateFileKind);
}

// Every upload control is listed, and so is the calendar of each date control that the update page
// does not make invisible; without an update page no calendar is listed.
std::vector<CString>
CodeBehindFragments::WriteOnlyControls(const std::vector<FieldRep*>& controls) const
{
    std::vector<CString> names;
    const AspFile* updateFile = UpdatePageFile();
    for (const FieldRep* control : controls)
    {
        const int kind = ControlKind(*control);
        if (kind == FieldRepData::FileUpload)
            names.push_back(ControlName(*control));
        else if (kind == FieldRepData::DateControl && updateFile != nullptr &&
                 GetVisibilityText(*updateFile, *control) != "Invisible")
            names.push_back(ControlName(*control) + "Calendar");
    }
    return names;
}

void CodeBehindFragments::WriteWriteOnlyControlsHidden(const std::vector<CString>& names,
                                                       int indent)
{
    for (const CString& name : names)
        m_out.Write(indent, "this.%s.Visible = false;\n", name);
}

void CodeBehindFragments::WriteCheckBoxColumnFill(const FieldRep& control, int indent)
{
    WriteColumnCondition(control, indent);
    // The box is checked whenever the shown value is not null.
    m_out.Write(indent + 1, "this.%s.Checked = %s != null;\n", ControlName(control),
                ShownValue(control, "r[j]"));
    m_out.Write(indent, "}\n");
}

void CodeBehindFragments::WriteRadioColumnFill(const FieldRep& control, int indent)
{
    const CString name = ControlName(control);
    WriteColumnCondition(control, indent);
    // The trimmed stored value is what m_<control> keeps.
    m_out.Write(indent + 1, "string rad_%s = r[j].ToString();\n", name);
    m_out.Write(indent + 1, "rad_%s = rad_%s.Trim();\n", name, name);
    // A value that is none of the items checks none.
    m_out.Write(indent + 1, "new ControlFieldHandler().SelectShownItem(this.%s, %s);\n", name,
                ShownValue(control, "r[j]"));
    m_out.Write(indent + 1, "m_%s = rad_%s;\n", name, name);
    m_out.Write(indent, "}\n");
}

void CodeBehindFragments::WriteExtractAndAssignValues(int indent)
{
    std::vector<FieldRep*> inputs;
    // A report reads the filters of its first group, and any other page its own controls; controls
    // without a field are then dropped.
    if (const auto* report = dynamic_cast<const ApplicationReport*>(&m_page))
    {
        if (!report->GetReportGroups().empty() && report->GetReportGroups()[0] != nullptr)
            inputs = report->GetReportGroups()[0]->GetFilters();
    }
    else
        inputs = m_page.GetFieldReps();
    std::erase_if(inputs, [](const FieldRep* input)
                  { return input == nullptr || input->GetField() == nullptr; });
    m_out.Write(indent, "void extractAndAssignValuesToControls()\n");
    m_out.Write(indent, "{\n");
    // reqParam is declared only when some assignment will use it.
    if (!inputs.empty())
        m_out.Write(indent + 1, "String reqParam;\n");
    for (const FieldRep* input : inputs)
        WriteRequestParamAssignment(*input, indent + 1);
    m_out.Write(indent, "}\n");
}

void CodeBehindFragments::WriteRequestParamAssignment(const FieldRep& control, int indent)
{
    // Controls on detail fields get no line at all, since their values come per row.
    if (const auto* transaction = dynamic_cast<const Transaction*>(&m_page))
    {
        if (transaction->IsFieldInDetailTables(control.GetField()))
            return;
    }
    CString key = ControlName(control);
    CString id = key;
    // A mapped variable names the request parameter, and the mapped field names the control that
    // receives the value.
    if (const FieldVariableMap* map = m_page.FindFieldVariableMapByField(control.GetField()))
    {
        if (map->variable != nullptr)
            key = map->variable->GetFieldName();
        id = map->field != nullptr ? PageControlId(map->field->GetFieldName()) : CString();
    }
    m_out.Write(indent, "reqParam = Request.Params[\"%s\"];\n", EscapeCSharpString(key));
    // Controls without data or added by sync only read the parameter and assign nothing.
    if (control.GetFieldRepData() == nullptr || control.GetFieldRepData()->IsAddedBySync())
        return;
    switch (ControlKind(control))
    {
    // These kinds never take a posted value back.
    case FieldRepData::FileUpload:
    case FieldRepData::Password:
    case FieldRepData::Hidden:
        return;
    // A list selects only a value it offers: selecting another throws.
    case FieldRepData::ComboBox:
        m_out.Write(indent, "if(reqParam != null && %s.Items.FindByValue(reqParam) != null)\n", id);
        m_out.Write(indent + 1, "%s.SelectedValue = reqParam;\n", id);
        return;
    case FieldRepData::EditableComboBox:
        m_out.Write(indent, "if(reqParam != null && %s.Items.FindByValue(reqParam) != null)\n", id);
        m_out.Write(indent, "{\n");
        m_out.Write(indent + 1, "%s.SelectedValue = reqParam;\n", id);
        m_out.Write(indent + 1, "%s_editable.Text = %s.SelectedItem.Text;\n", id, id);
        m_out.Write(indent, "}\n");
        return;
    case FieldRepData::TextArea:
        m_out.Write(indent, "%s.Value = reqParam;\n", id);
        return;
    // A missing date becomes today's, in the shown form when the project turns dates.
    case FieldRepData::DateControl:
        m_out.Write(indent, "if(reqParam == null)\n");
        m_out.Write(indent, "{\n");
        m_out.Write(indent + 1, "UtilHandler util = new UtilHandler();\n");
        m_out.Write(indent + 1, "reqParam = util.getDateAsMMDDYYYY();\n");
        if (ShowsDatesTurned())
            m_out.Write(indent + 1, "reqParam = util.ShownDate(reqParam);\n");
        m_out.Write(indent, "}\n");
        m_out.Write(indent, "%s.Value = reqParam;\n", id);
        return;
    case FieldRepData::CheckBox:
        // Only "on" checks the box; a missing value leaves it as it was.
        m_out.Write(indent, "if(reqParam == \"on\")\n");
        m_out.Write(indent + 1, "%s.Checked = true;\n", id);
        return;
    case FieldRepData::RadioButton:
        // A radio list takes the value only when one of its items has it.
        m_out.Write(indent, "if(reqParam != null && %s.Items.FindByValue(reqParam) != null)\n", id);
        m_out.Write(indent + 1, "%s.Text = reqParam;\n", id);
        return;
    default:
        // Any other kind takes the posted value only when its Text is null.
        m_out.Write(indent, "if(%s.Text == null)\n", id);
        m_out.Write(indent + 1, "%s.Text = reqParam;\n", id);
        return;
    }
}

CString CodeBehindFragments::LoginPageUrl() const
{
    // A path two folders up to the login module's UI folder.
    return "../../" + GetLoginModuleName(m_project, m_page) + "/UI/Login.aspx";
}

void CodeBehindFragments::WriteRoleCheck(int indent)
{
    // A refused request is redirected; otherwise the session's role is stored in m_role.
    WriteGuard(indent);
    m_out.Write(indent, "if (refusedUrl == null)\n");
    m_out.Write(indent + 1, "m_role = Session[\"login_role\"].ToString();\n");
    m_out.Write(indent, "else\n");
    m_out.Write(indent + 1, "Response.Redirect(refusedUrl);\n");
    m_out.Write(0, "\n");
}

void CodeBehindFragments::WriteLoginCheck(int indent)
{
    // Only redirects; no role is stored.
    WriteGuard(indent);
    m_out.Write(indent, "if (refusedUrl != null)\n");
    m_out.Write(indent + 1, "Response.Redirect(refusedUrl);\n");
    m_out.Write(0, "\n");
}

void CodeBehindFragments::WriteGuard(int indent)
{
    // RefusedPageUrl receives the login page's address and returns null when the page may be
    // shown.
    m_out.Write(indent, "String refusedUrl = new UtilHandler().RefusedPageUrl(this, \"%s\");\n",
                EscapeCSharpString(LoginPageUrl()));
}

void CodeBehindFragments::WriteRequestRefusal(int indent)
{
    m_out.Write(indent, "String refusal = new UtilHandler().RequestRefusal(this);\n");
    // action is null for a refused request, so branches that test action do nothing.
    m_out.Write(indent,
                "String action = refusal == null ? this.Request.Params[\"ACTION\"] : null;\n");
}

void CodeBehindFragments::WriteMenusMethod(int indent, const CString& pageFileName)
{
    m_out.Write(indent, "void WriteMenus()\n");
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "ASPXMenuWriter writer = new ASPXMenuWriter();\n");
    // The page's own file name is passed so the menu writer knows which page it is on.
    m_out.Write(indent + 1, "writer.WriteTopMenus(m_role, \"%s\", ref this.Menu1);\n",
                EscapeCSharpString(pageFileName));
    m_out.Write(indent, "}\n");
}

bool CodeBehindFragments::ShowsDatesTurned() const
{
    // Any format other than mm/dd/yyyy, ignoring case, turns dates; for example "DD/MM/YYYY" does.
    CString format = m_project.GetDateFormat();
    format.MakeLower();
    return format != "mm/dd/yyyy";
}

bool CodeBehindFragments::IsDayFirst() const
{
    // Only dd/mm/yyyy, ignoring case, converts posted dates.
    CString format = m_project.GetDateFormat();
    format.MakeLower();
    return format == "dd/mm/yyyy";
}

bool HasComboControl(const std::vector<FieldRep*>& controls)
{
    return std::ranges::any_of(controls,
                               [](const FieldRep* control)
                               {
                                   const int kind = ControlKind(*control);
                                   return kind == FieldRepData::ComboBox ||
                                          kind == FieldRepData::EditableComboBox;
                               });
}

void CodeBehindFragments::WriteComboResets(const std::vector<FieldRep*>& controls, int indent,
                                           const char* itemText, const char* itemValue)
{
    // The ListItem local is declared with the first combo only and reused for the rest. Each list
    // is left with exactly one item, itemText and itemValue, and an editable combo's text boxes
    // are set to the same pair.
    bool first = true;
    for (const FieldRep* control : controls)
    {
        const int kind = ControlKind(*control);
        if (kind != FieldRepData::ComboBox && kind != FieldRepData::EditableComboBox)
            continue;
        const CString name = ControlName(*control);
        m_out.Write(indent,
                    first ? "ListItem item = new ListItem();\n" : "item = new ListItem();\n");
        first = false;
        m_out.Write(indent, "this.%s.Items.Clear();\n", name);
        m_out.Write(indent, "item.Text = \"%s\";\n", itemText);
        m_out.Write(indent, "item.Value = \"%s\";\n", itemValue);
        m_out.Write(indent, "this.%s.Items.Add(item);\n", name);
        m_out.Write(0, "\n");
        if (kind == FieldRepData::EditableComboBox)
        {
            m_out.Write(indent, "this.%s_editable.Text = \"%s\";\n", name, itemText);
            m_out.Write(indent, "this.%s.Text = \"%s\";\n", name, itemValue);
        }
    }
}

void CodeBehindFragments::WriteDateDefaults(const std::vector<FieldRep*>& controls, int indent)
{
    // util and str are declared with the first date control only; every date control then gets
    // today's date, turned when the project turns dates.
    bool first = true;
    for (const FieldRep* control : controls)
    {
        if (ControlKind(*control) != FieldRepData::DateControl)
            continue;
        if (first)
        {
            m_out.Write(indent, "UtilHandler util = new UtilHandler();\n");
            m_out.Write(indent, "String str = \"\";\n");
            first = false;
        }
        m_out.Write(indent, "str = util.getDateAsMMDDYYYY();\n");
        if (ShowsDatesTurned())
            m_out.Write(indent, "str = util.ShownDate(str);\n");
        m_out.Write(indent, "this.%s.Value = str;\n", ControlName(*control));
    }
}

void CodeBehindFragments::WriteDeleteKeyRefusal(int indent)
{
    // m_dataObject names the data object; a key that selects no row sets the refusal message.
    m_out.Write(indent, "if (%s.SelectRecord(id).Rows.Count == 0)\n", m_dataObject);
    m_out.Write(indent + 1, "m_messageString = \"Can not Delete Record!\";\n");
}

CString TypedItemArrays(const FieldRep& control, bool withTexts)
{
    CString values;
    CString texts;
    // Example: items ("M", "Male") and ("F", "Female") give new String[] { "M", "F" }, and with
    // texts new String[] { "Male", "Female" } as well.
    for (const RadioItem& item : GetTypedItems(control))
    {
        const char* separator = values.IsEmpty() ? "" : ", ";
        values += separator + CString("\"") + EscapeCSharpString(item.value) + "\"";
        texts += separator + CString("\"") + EscapeCSharpString(item.text) + "\"";
    }
    return "new String[] { " + values + " }" +
           (withTexts ? ", new String[] { " + texts + " }" : CString());
}

CString OfferedChoiceRefusal(const FieldRep& control, const CString& refusal, const char* row)
{
    CString test;
    // Typed items take precedence over an offered key field; a control with neither yields an
    // empty string, meaning no check.
    if (!GetTypedItems(control).empty())
        test = "new UtilHandler().UnofferedItemRefusal(" +
               TypedItemArrays(control, /*withTexts=*/false) + ", " + ControlName(control);
    else if (const Field* back = OfferedKeyField(control))
    {
        const Table* table = back->GetTable();
        // The last argument says whether the key's table has the deleted-flag column.
        test = "new UtilHandler().UnofferedKeyRefusal(\"" + table->GetTableName() + "\", \"" +
               back->GetFieldName() + "\", " + ControlName(control) + ", " +
               (table->FindFieldByName(Field::deletedFlagName) != nullptr ? "true" : "false");
    }
    else
        return CString();
    // Appends the refusal expression, the escaped caption and the row expression, closing the
    // call.
    return test + ", " + refusal + ", \"" + EscapeCSharpString(MessageCaption(control)) + "\", " +
           row + ")";
}

void CodeBehindFragments::WriteKeyRefusal(const CString& test, int lineIndent, int indent)
{
    // lineIndent is 0 when the test continues an "else " already written on the same line.
    m_out.Write(lineIndent, "if ((keyRefusal = %s) != null)\n", test);
    m_out.Write(indent + 1, "m_messageString = keyRefusal;\n");
}

bool HasOfferedChoice(const std::vector<FieldRep*>& controls)
{
    return std::ranges::any_of(controls, [](const FieldRep* control)
                               { return ChecksOfferedChoice(*control); });
}

bool ChecksOfferedChoice(const FieldRep& control)
{
    return OfferedKeyField(control) != nullptr || !GetTypedItems(control).empty();
}

void CodeBehindFragments::WriteOfferedKeyRefusals(const std::vector<FieldRep*>& controls,
                                                  int indent, const CString& refusal,
                                                  bool afterElse)
{
    // Tests are chained as if / else if. afterElse means the caller has already written "else ",
    // so the first test starts on that line. Each test is followed by "else ", so the caller's
    // next statement becomes the final branch.
    bool atLine = !afterElse;
    for (const FieldRep* control : controls)
    {
        const CString test = OfferedChoiceRefusal(*control, refusal, "null");
        if (test.IsEmpty())
            continue;
        WriteKeyRefusal(test, atLine ? indent : 0, indent);
        m_out.Write(indent, "else ");
        atLine = false;
    }
    // With no test written and no else pending, only the indent is written, so the caller's next
    // statement starts where the chain would have left it.
    if (atLine)
        m_out.Write(indent, "");
}

const char* RoleMayActTest()
{
    // A C# expression that callers place inside their own tests.
    return "new UtilHandler().MayAct(this, m_role)";
}
