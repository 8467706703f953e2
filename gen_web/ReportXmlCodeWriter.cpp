/*
 * Generates the C# code behind an ASP.NET report page: one method builds the report XML through a
 * ReportXMLWriter, another turns that XML into HTML with an XSL sheet and puts it in reportDiv.
 * The data method picks a list, grid or single-record writer by report kind. Each writer declares
 * argument locals, calls the data class's function into a DataTable, and emits loops that write
 * header and data rows. The writer instance keeps the emitted locals and the names already taken,
 * so every local it hands out is unique within the generated method.
 */
#include "gen_web/ReportXmlCodeWriter.h"

#include "database/SqlText.h"
#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/Form.h"
#include "entities/Function.h"
#include "entities/ProcedureFieldInfo.h"
#include "entities/RDLCReport.h"
#include "entities/ReportField.h"
#include "entities/ReportGroup.h"
#include "entities/Transaction.h"
#include "entities/Variable.h"
#include "gen_web/DataClassText.h"
#include "gen_web/ReportRecordButtons.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/Module.h"
#include "model/Table.h"
#include "model/TextFile.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>

namespace
{
// A caption inside a C# string literal whose text goes into the XML.
CString XmlLiteral(const CString& text)
{
    // XML escaping is done first and C# escaping second, so the C# literal evaluates to already
    // XML-escaped text; for example R&D becomes R&amp;D before any quote or backslash is escaped.
    return EscapeCSharpString(EscapeXml(text));
}

// The column name used to index the DataTable rows: the field info's display name when the column
// has field info, otherwise the report field's own name.
CString ColumnKey(const ReportField& column)
{
    CString key;
    if (column.GetFieldInfo() != nullptr)
        column.GetFieldInfo()->GetDisplayName(key);
    else
        key = column.GetName();
    return key;
}

// True when a form or master-detail page of the project uploads files into the column's field:
// its values are stored names, of which the pages show the file's own name.
bool ShowsStoredFile(const ForgeonProject& project, const ReportField& column)
{
    const ProcedureFieldInfo* info = column.GetFieldInfo();
    const Field* field = info != nullptr ? info->GetField() : nullptr;
    // Matches a page when any of its controls is bound to this exact field and its rep data is a
    // file-upload control.
    auto uploads = [field](const FormInterface* page)
    {
        return std::ranges::any_of(page->GetFieldReps(),
                                   [field](const FieldRep* control)
                                   {
                                       return control->GetField() == field &&
                                              control->GetFieldRepData() != nullptr &&
                                              control->GetFieldRepData()->GetControlKind() ==
                                                  FieldRepData::FileUpload;
                                   });
    };
    // Without field info or a field the result is false at once, so such columns never get the
    // upload-name conversion.
    return field != nullptr &&
           std::ranges::any_of(project.GetModules(),
                               [&uploads](const Module* module)
                               {
                                   return std::ranges::any_of(module->GetMasterForms(), uploads) ||
                                          std::ranges::any_of(module->GetTransactions(), uploads);
                               });
}

// Gives -1 when the column has no field info or the info has no field.
int ColumnTypeCode(const ReportField& column)
{
    const ProcedureFieldInfo* info = column.GetFieldInfo();
    return info != nullptr && info->GetField() != nullptr ? info->GetField()->GetTypeCode() : -1;
}

CString AlignmentText(const ReportField& column)
{
    CString alignment;
    // Money columns are always right-aligned, whatever alignment the column itself carries.
    if (ColumnTypeCode(column) == FieldTypeMoney)
        return "right";
    column.GetAlignmentText(alignment);
    return alignment;
}

CString Caption(const ReportField& column)
{
    // Unlike ColumnKey, the report field's name wins here; the field info's caption is used only
    // when that name is empty.
    CString caption = column.GetName();
    if (caption.IsEmpty() && column.GetFieldInfo() != nullptr)
        column.GetFieldInfo()->GetCaption(caption);
    return caption;
}

CString FormName(const ApplicationReport& report)
{
    return report.GetFormName();
}

int ColumnCount(const ReportGroup& group)
{
    return static_cast<int>(group.GetReportFields().size());
}

// Level 2 gives dt_2, the table that WriteDetailLevel fills for that level.
CString LevelTable(int level)
{
    CString table;
    table.Format("dt_%d", level);
    return table;
}

// For level 2 and name Code this yields dt_2.Rows[ir_2]["Code"].ToString(), which is only valid
// inside the loop that WriteDetailLevel opens for level 2.
CString RowValue(int level, const CString& name)
{
    CString value;
    value.Format("dt_%d.Rows[ir_%d][\"%s\"].ToString()", level, level, EscapeCSharpString(name));
    return value;
}

// The names the data method declares itself or names as types; no other local takes them.
std::vector<CString> MethodOwnNames()
{
    // NewLocal checks every name it hands out against these, so a field named val becomes val_1
    // rather than clashing with the method's own val.
    return {"w",      "util",       "val",    "dt",        "dt_list",     "ir_list",
            "action", "startingNo", "start",  "numRecs",   "numCols",     "numRows",
            "row",    "col",        "String", "DataTable", "UtilHandler", "ReportXMLWriter",
            "Uri"};
}

// dt_<n> or ir_<n>, the table and row counter of a master-detail level.
bool IsLevelName(CString name)
{
    // The check is case-insensitive: IR_12 matches, while dt_ and dt_1a do not, because
    // SpanIncluding must cover the whole remainder and the remainder must not be empty.
    name.MakeLower();
    if (name.Left(3) != "dt_" && name.Left(3) != "ir_")
        return false;
    name.Delete(0, 3);
    return !name.IsEmpty() && name.SpanIncluding("0123456789") == name;
}

} // namespace

// The names the data method uses itself seed the taken list before any local is made.
ReportXmlCodeWriter::ReportXmlCodeWriter(ApplicationReport* report, ForgeonProject* project,
                                         GenerationReport& generation)
    : m_report(report), m_project(project), m_calls(*report, generation),
      m_declaredNames(MethodOwnNames())
{
}

// A linear, case-insensitive search. The returned pointer refers into the vector, so callers use
// it before that vector grows again.
const ReportXmlCodeWriter::LocalName*
ReportXmlCodeWriter::FindLocal(const std::vector<LocalName>& locals, const CString& key)
{
    for (const LocalName& local : locals)
        if (local.key.CompareNoCase(key) == 0)
            return &local;
    return nullptr;
}

CString ReportXmlCodeWriter::NewLocal(const CString& wanted)
{
    const auto taken = [this](const CString& name)
    {
        for (const CString& declared : m_declaredNames)
            if (declared.CompareNoCase(name) == 0)
                return true;
        return IsLevelName(name);
    };
    // The suffix is always added to the base identifier, not to the previous attempt: if Name and
    // Name_1 are taken, the result is Name_2. Because the comparison ignores case, VAL clashes
    // with val.
    const CString identifier = CSharpIdentifier(wanted);
    CString name = identifier;
    for (int suffix = 1; taken(name); ++suffix)
        name.Format("%s_%d", identifier.GetString(), suffix);
    // Names are never released, so every name this writer hands out stays unique for as long as
    // the writer lives.
    m_declaredNames.push_back(name);
    return name;
}

// The emitted body always calls GetXMLDataForReport, whatever name is passed here, so the data
// method must be written under that name for the page to compile.
void ReportXmlCodeWriter::WriteServerMethod(TextFile* out, int indent, const CString& name)
{
    out->Write(indent, "void %s()\n", name);
    out->Write(indent, "{\n");
    for (const char* line :
         {"ReportXMLWriter w = new ReportXMLWriter();", "GetXMLDataForReport(w);",
          "string xmlReport = w.Close();", "XmlDocument docXml = new XmlDocument();",
          "XslCompiledTransform docXsl = new XslCompiledTransform();",
          "docXsl.Load(Server.MapPath(\"../../includes/css/report.xsl\"));",
          "StringWriter s = new StringWriter();", "docXml.LoadXml(xmlReport);",
          "docXsl.Transform(docXml, null, s);", "this.reportDiv.InnerHtml = s.ToString();"})
        out->Write(indent + 1, "%s\n", line);
    out->Write(indent, "}\n");
}

void ReportXmlCodeWriter::WriteDataMethod(TextFile* out, int indent, const CString& name)
{
    // Every other writing helper writes through m_out and is reached only from here, so this
    // assignment must come before them.
    m_out = out;
    m_out->Write(indent, "void %s(ReportXMLWriter w)\n", name);
    m_out->Write(indent, "{\n");
    m_out->Write(indent + 1, "w.BeginReport(null, 0, 0, 0);\n");
    m_out->Write(indent + 1, "UtilHandler util = new UtilHandler();\n");
    // Each report writer returns true when it has emitted EndReport itself. Report kinds other
    // than 1, 2 and 5 write no body at all.
    bool ended = false;
    switch (m_report->GetReportKind())
    {
    case 1:
        ended = WriteListReport(indent + 1);
        break;
    case 2:
        ended = WriteGridReport(indent + 1);
        break;
    case 5:
        ended = WriteSingleRecordReport(indent + 1);
        break;
    default:
        break;
    }
    // The report element opened above is closed also when no body was written, so that the
    // XML stays well-formed.
    if (!ended)
        m_out->Write(indent + 1, "w.EndReport();\n");
    m_out->Write(indent, "}\n");
}

void ReportXmlCodeWriter::WriteArgumentDeclarations(const ClassInvokation& call, int indent,
                                                    int level)
{
    // Maps with no field are skipped. WriteDataCall skips the same maps, so declarations and call
    // arguments line up.
    for (const ClassParameterMap* map : call.GetParameterMaps())
    {
        if (map == nullptr || map->m_field == nullptr)
            continue;
        const CString name = map->m_field->GetFieldName();
        // A negative level reads the value from the request parameters. Otherwise it reads the
        // current row of that level's table: for level 1 and field CustId, the source is
        // dt_1.Rows[ir_1]["CustId"].ToString().
        const CString source =
            level < 0 ? CString("this.Request.Params[\"") + EscapeCSharpString(name) + "\"]"
                      : RowValue(level, name);
        // Quoted SQL types get their single quotes replaced. Other types go through ToSqlNumber,
        // with "NULL" as the fallback text.
        const CString value = IsQuotedSqlType(map->m_field->GetTypeCode())
                                  ? "util.ReplaceSingleQuoteInString(" + source + ")"
                                  : "util.ToSqlNumber(" + source + ", \"NULL\")";
        // An argument already declared by an outer level is assigned again rather than declared
        // again, so the generated C# never declares the same name twice within nested scopes.
        if (const LocalName* local = FindLocal(m_arguments, name))
        {
            m_out->Write(indent, "%s = %s;\n", local->local, value);
            continue;
        }
        m_arguments.push_back({name, NewLocal(name)});
        m_out->Write(indent, "String %s = %s;\n", m_arguments.back().local, value);
    }
}

void ReportXmlCodeWriter::WriteDataCall(const ClassInvokation& call, int indent,
                                        const CString& table)
{
    // One data-class instance is made per table name, on first use, and later calls for the same
    // table reuse it.
    const CString className = CSharpIdentifier(call.GetClass()->GetFieldName());
    const CString tableName = call.GetClass()->GetTable()->GetTableName();
    if (FindLocal(m_dataObjects, tableName) == nullptr)
    {
        m_dataObjects.push_back({tableName, NewLocal(tableName)});
        m_out->Write(indent, "%s %s = new %s();\n", className, m_dataObjects.back().local,
                     className);
    }
    // Arguments are looked up among the locals from WriteArgumentDeclarations, so that method must
    // run first for the same call; a parameter with no local falls back to its bare field name.
    m_out->Write(indent, "DataTable %s = %s.%s(", table, FindLocal(m_dataObjects, tableName)->local,
                 CSharpIdentifier(call.GetFunction()->GetFieldName()));
    const char* separator = "";
    for (const ClassParameterMap* map : call.GetParameterMaps())
    {
        if (map == nullptr || map->m_field == nullptr)
            continue;
        const LocalName* argument = FindLocal(m_arguments, map->m_field->GetFieldName());
        // Writing with indent 0 continues the call's line without indenting.
        m_out->Write(0, "%s%s", separator,
                     argument != nullptr ? argument->local : map->m_field->GetFieldName());
        separator = ",";
    }
    m_out->Write(0, ");\n");
}

void ReportXmlCodeWriter::WriteDataHeaderRow(const ReportGroup& group, int indent, int gridColumns)
{
    // Writes one header cell per column with its caption and width. gridColumns is 0 for list
    // reports and the column layout for grid reports.
    m_out->Write(indent, "w.BeginDataHeaderRow(null);\n");
    for (const ReportField* column : group.GetReportFields())
        m_out->Write(indent, "w.WriteReportDataHeader(\"%s\", null, %d, 0, %d);\n",
                     XmlLiteral(Caption(*column)), column->GetWidth(), gridColumns);
    m_out->Write(indent, "w.EndDataHeaderRow();\n");
}

void ReportXmlCodeWriter::WriteValueLine(const ReportField& column, int indent, const char* table,
                                         const char* row, bool toXml)
{
    // The upload-name conversion runs before the date or XML conversion. Date columns are
    // converted only under the dd/mm/yyyy project format, and are never passed through
    // ConvertToXML even when toXml is set.
    m_out->Write(indent, "val = %s.Rows[%s][\"%s\"].ToString();\n", table, row,
                 EscapeCSharpString(ColumnKey(column)));
    const bool date = ColumnTypeCode(column) == FieldTypeDateTime;
    if (ShowsStoredFile(*m_project, column))
        m_out->Write(indent, "val = util.GetUploadName(val);\n");
    if (date && m_project->GetDateFormat().MakeLower() == "dd/mm/yyyy")
        m_out->Write(indent, "val = util.ConvertDate(val);\n");
    else if (!date && toXml)
        m_out->Write(indent, "val = util.ConvertToXML(val);\n");
}

void ReportXmlCodeWriter::WriteCell(const ReportField& column, int indent, bool grid)
{
    // Grid cells are always centred. A column becomes an image cell, a link cell when it has an
    // ASP file, or a plain text cell, checked in that order.
    const CString alignment = grid ? CString("center") : AlignmentText(column);
    if (column.IsImageFromFileContent())
        m_out->Write(indent,
                     "w.WriteImageReportData(val, \"%s\", null, \"%s\", %d, 0, 0, 0, %d, 0, 0);\n",
                     XmlLiteral(Caption(column)), alignment, column.GetImageWidth(),
                     column.GetImageHeight());
    else if (column.GetAspFile() != nullptr)
        WriteLinkCell(column, indent, grid);
    else
        m_out->Write(indent, "w.WriteTextReportData(val, null, \"%s\", 0, 0, 0);\n", alignment);
}

void ReportXmlCodeWriter::WriteLinkCell(const ReportField& column, int indent, bool grid)
{
    // Each binding adds a target=value piece, and pieces are joined with &.
    CString query;
    for (const ReportFieldBinding* binding : column.GetBindings())
    {
        const CString target =
            binding->m_target != nullptr ? binding->m_target->GetFieldName() : CString();
        CString piece;
        // A row-bound value is escaped at run time into a local and spliced into the literal.
        // Target id with local CustId gives id="+CustId+", which later closes and reopens the
        // string around the variable.
        if (binding->m_sourceColumn != nullptr)
        {
            CString key;
            binding->m_sourceColumn->GetDisplayName(key);
            // The local reads dt_list and ir_list and is declared only at its first use, inside
            // the current row loop; later cells bound to the same column reuse it.
            if (FindLocal(m_linkVariables, key) == nullptr)
            {
                m_linkVariables.push_back({key, NewLocal(key)});
                m_out->Write(indent,
                             "string %s = Uri.EscapeDataString(dt_list.Rows[ir_list][\"%s\"]."
                             "ToString());\n",
                             m_linkVariables.back().local, EscapeCSharpString(key));
            }
            piece = EscapeCSharpString(target) + "=\"+" + FindLocal(m_linkVariables, key)->local +
                    "+\"";
        }
        else if (binding->m_sourceVariable != nullptr)
            piece = EscapeCSharpString(target + "=" + binding->m_sourceVariable->GetFieldName());
        else
            piece = EscapeCSharpString(target + "=");
        if (!piece.IsEmpty())
            query += (query.IsEmpty() ? "" : "&") + piece;
    }
    const AspFile* file = column.GetAspFile();
    const auto* rdlc = dynamic_cast<const RDLCReport*>(file->GetOwnerPage());
    // In list reports, a link to an RDLC page whose files are missing becomes plain text. Grid
    // cells keep the link.
    if (!grid && rdlc != nullptr && !rdlc->FilesExist(m_project))
    {
        m_out->Write(indent, "w.WriteTextReportData(val, null, \"%s\", 0, 0, 0);\n",
                     AlignmentText(column));
        return;
    }
    m_out->Write(indent,
                 "w.WriteLinkReportData(util.ConvertToXML(\"%s?%s\"), val, null, null, \"%s\", 0, "
                 "0, 0);\n",
                 EscapeCSharpString(file->GetFileName(FALSE)), query,
                 grid ? CString("center") : AlignmentText(column));
}

void ReportXmlCodeWriter::WriteListRows(const ReportGroup& group, int indent, int position,
                                        bool paged)
{
    // With no data call for the group, nothing is written, not even the loop.
    const ClassInvokation* call = m_calls.OfGroup(group);
    if (call == nullptr)
        return;
    // For a single group, position 0 reads arguments from the request. In a master-detail report,
    // they come from the innermost detail level, position - 1.
    WriteArgumentDeclarations(*call, indent, position - 1);
    WriteDataCall(*call, indent, "dt_list");
    // The record count header is written only for an unpaged single-group report.
    if (!paged && m_report->GetReportGroups().size() == 1)
        m_out->Write(indent, "w.WriteReportHeader(\"Number of records: \" + dt_list.Rows.Count, "
                             "\"subHeader\", null, dt_list.Columns.Count);\n");
    m_out->Write(indent, "for(int ir_list=0; ir_list < dt_list.Rows.Count; ir_list++)\n");
    m_out->Write(indent, "{\n");
    m_out->Write(indent + 1, "w.BeginReportDataRow(null);\n");
    for (const ReportField* column : group.GetReportFields())
    {
        // When paged, each row is opened and closed here without writing any cells.
        if (!paged)
        {
            WriteValueLine(*column, indent + 1, "dt_list", "ir_list", true);
            WriteCell(*column, indent + 1, false);
        }
    }
    m_out->Write(indent + 1, "w.EndReportDataRow();\n");
    m_out->Write(indent, "}\n");
}

int ReportXmlCodeWriter::WriteDetailLevel(const ReportGroup& group, int indent, int level,
                                          int lastColumns)
{
    // Returns -1 and writes nothing when the group has no data call. Otherwise it leaves the row
    // loop open and returns the indent inside it, and the caller must close that loop.
    const ClassInvokation* call = m_calls.OfGroup(group);
    if (call == nullptr)
        return -1;
    WriteArgumentDeclarations(*call, indent, level - 1);
    WriteDataCall(*call, indent, LevelTable(level));
    m_out->Write(indent, "for(int ir_%d=0; ir_%d < dt_%d.Rows.Count; ir_%d++)\n", level, level,
                 level, level);
    m_out->Write(indent, "{\n");
    const int inner = indent + 1;
    m_out->Write(inner, "w.BeginReportDataRow(null);\n");
    // The row is a single text cell spanning lastColumns. With header Order and values 12 and
    // Smith, it reads "Order :-  12 Smith".
    if (!group.GetHeader().IsEmpty())
        m_out->Write(inner, "val = \"%s :- \";\n", XmlLiteral(group.GetHeader()));
    else
        m_out->Write(inner, "val = \"\";\n");
    for (const ReportField* column : group.GetReportFields())
        m_out->Write(
            inner, "val = val + \" \" + util.ConvertToXML(dt_%d.Rows[ir_%d][\"%s\"].ToString());\n",
            level, level, EscapeCSharpString(ColumnKey(*column)));
    m_out->Write(inner, "w.WriteTextReportData(val, null, \"left\", 0, 0, %d);\n", lastColumns);
    m_out->Write(inner, "w.EndReportDataRow();\n");
    return inner;
}

bool ReportXmlCodeWriter::WriteListReport(int indent)
{
    const std::vector<ReportGroup*>& groups = m_report->GetReportGroups();
    // With no groups, false is returned, and WriteDataMethod closes the empty report.
    if (groups.empty())
        return false;
    const ReportGroup& last = *groups.back();
    if (groups.size() == 1)
    {
        WriteDataHeaderRow(last, indent, 0);
        m_out->Write(indent, "String val=\"\";\n");
        WriteListRows(last, indent, 0, m_report->IsPagingRequired());
        m_out->Write(indent, "w.EndReport();\n");
        return true;
    }
    m_out->Write(indent, "w.WriteReportHeader(\"%s\", \"mainHeader\", null, %d);\n",
                 XmlLiteral(FormName(*m_report)), ColumnCount(last));
    WriteDataHeaderRow(last, indent, 0);
    m_out->Write(indent, "String val=\"\";\n");
    // openLoops holds the indent of each detail loop that was opened, so the loops are closed
    // innermost first after the last group's rows.
    std::vector<int> openLoops;
    int depth = indent;
    // Each group except the last becomes a nested level, numbered by its index i, so group i fills
    // dt_i. A level without a call is skipped and does not deepen the nesting.
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
    {
        const int inner =
            WriteDetailLevel(*groups[i], depth, static_cast<int>(i), ColumnCount(last));
        if (inner < 0)
            continue;
        openLoops.push_back(depth);
        depth = inner;
    }
    // The last group reads its arguments from level groups.size() - 2, the innermost detail level.
    WriteListRows(last, depth, static_cast<int>(groups.size()) - 1, false);
    for (auto loop = openLoops.rbegin(); loop != openLoops.rend(); ++loop)
        m_out->Write(*loop, "}\n");
    m_out->Write(indent, "w.EndReport();\n");
    return true;
}

bool ReportXmlCodeWriter::WriteGridReport(int indent)
{
    const std::vector<ReportGroup*>& groups = m_report->GetReportGroups();
    // A grid needs exactly one group with a data call; anything else returns false.
    const ClassInvokation* call = groups.size() == 1 ? m_calls.OfGroup(*groups.front()) : nullptr;
    if (call == nullptr)
        return false;
    const ReportGroup& group = *groups.front();
    const int columns = m_report->GetColumnLayout();
    WriteArgumentDeclarations(*call, indent, -1);
    WriteDataCall(*call, indent, "dt_list");
    m_out->Write(indent, "w.WriteReportHeader(\"%s\", \"mainHeader\", null, %d);\n",
                 XmlLiteral(FormName(*m_report)), columns);
    m_out->Write(indent,
                 "w.WriteReportHeader(\"Number of records: \" + dt_list.Rows.Count, "
                 "\"subHeader\", null, %d);\n",
                 columns);
    WriteDataHeaderRow(group, indent, columns);
    m_out->Write(indent, "String val=\"\";\n");
    // The emitted code rounds the row count up: 7 records in 3 columns gives 2 rows with remainder
    // 1, so 3 rows, and the 2 cells past the last record are written blank.
    m_out->Write(indent, "int numRecs = dt_list.Rows.Count;\n");
    m_out->Write(indent, "int numCols = %d;\n", columns);
    m_out->Write(indent, "int numRows = (numRecs / numCols);\n");
    // The doubled percent sign writes a single % in the output.
    m_out->Write(indent, "if ((numRecs %% numCols) > 0)\n");
    m_out->Write(indent + 1, "numRows = numRows + 1;\n\n");
    m_out->Write(indent, "int ir_list = 0;\n");
    m_out->Write(indent, "for(int row = 0; row < numRows; row++)\n");
    m_out->Write(indent, "{\n");
    m_out->Write(indent + 1, "w.BeginReportDataRow(null);\n");
    m_out->Write(indent + 1, "for(int col = 0; col < numCols; col++)\n");
    m_out->Write(indent + 1, "{\n");
    m_out->Write(indent + 2, "if (ir_list >= numRecs)\n");
    m_out->Write(indent + 2, "{\n");
    m_out->Write(indent + 3, "val = \"\";\n");
    m_out->Write(indent + 3, "w.WriteTextReportData(val, null, \"center\", 0, 0, 0);\n");
    m_out->Write(indent + 2, "}\n");
    m_out->Write(indent + 2, "else\n");
    m_out->Write(indent + 2, "{\n");
    for (const ReportField* column : group.GetReportFields())
    {
        WriteValueLine(*column, indent + 3, "dt_list", "ir_list", true);
        WriteCell(*column, indent + 3, true);
    }
    m_out->Write(indent + 2, "}\n");
    m_out->Write(indent + 2, "ir_list++;\n");
    m_out->Write(indent + 1, "}\n");
    m_out->Write(indent + 1, "w.EndReportDataRow();\n");
    m_out->Write(indent, "}\n");
    m_out->Write(indent, "w.EndReport();\n");
    return true;
}

bool ReportXmlCodeWriter::WriteSingleRecordReport(int indent)
{
    const std::vector<ReportGroup*>& groups = m_report->GetReportGroups();
    const ClassInvokation* call = groups.empty() ? nullptr : m_calls.OfGroup(*groups.front());
    if (call == nullptr)
        return false;
    const ReportGroup& group = *groups.front();
    m_out->Write(indent, "String val=\"\";\n");
    WriteArgumentDeclarations(*call, indent, -1);
    WriteDataCall(*call, indent, "dt");
    // m_messageString and m_recordId are assigned but never declared in the emitted method, so the
    // page must supply them.
    m_out->Write(indent, "String action = this.Request.Params[\"ACTION\"];\n");
    m_out->Write(indent, "String startingNo = this.Request.Params[\"page_no\"];\n");
    m_out->Write(indent, "int start = 0;\n");
    // A Show starts at the first record of what it finds; the message that the answer carries
    // already (a delete's) stays.
    m_out->Write(indent, "if(startingNo != null && action != \"SHOW\")\n");
    m_out->Write(indent + 1, "int.TryParse(startingNo, out start);\n");
    // NEXT and PREVIOUS move one record from page_no. With 5 rows, page_no 4 and NEXT, start
    // becomes 5, which is clamped back to 4 with the end message.
    m_out->Write(indent, "if (action == \"NEXT\")\n");
    m_out->Write(indent + 1, "start++;\n");
    m_out->Write(indent, "if (action == \"PREVIOUS\")\n");
    m_out->Write(indent + 1, "start--;\n");
    // On an empty table, start 0 is already past the end, is set to -1, and then clamped to 0; no
    // record row follows because of the row-count check.
    m_out->Write(indent, "if (start >= dt.Rows.Count)\n");
    m_out->Write(indent, "{\n");
    m_out->Write(indent + 1, "if (m_messageString == \"\")\n");
    m_out->Write(indent + 2, "m_messageString = \"Reached at the end of Record!\";\n");
    m_out->Write(indent + 1, "start = dt.Rows.Count - 1;\n");
    m_out->Write(indent, "}\n");
    m_out->Write(indent, "if (start < 0)\n");
    m_out->Write(indent + 1, "start = 0;\n");
    m_out->Write(indent, "if(dt.Rows.Count > 0)\n");
    m_out->Write(indent, "{\n");
    const int inner = indent + 1;
    // The record id is the shown record's, none when no record is shown.
    const ReportRecordButtons buttons(*m_project, *m_report);
    if (buttons.HasRecordKey())
        m_out->Write(inner, "m_recordId = dt.Rows[start][\"%s\"].ToString();\n",
                     EscapeCSharpString(buttons.keyName));
    m_out->Write(0, "\n");
    m_out->Write(inner, "w.BeginReportDataRow(null);\n");
    const std::vector<ReportField*>& columns = group.GetReportFields();
    // Two columns go in each row, and each column writes a label cell and a textbox cell. A row
    // opens at even j and closes after odd j or the last column, so 3 columns give rows {0,1} and
    // {2}. The first row is opened before the loop.
    for (std::size_t j = 0; j < columns.size(); ++j)
    {
        if (j % 2 == 0 && j != 0)
        {
            m_out->Write(0, "\n");
            m_out->Write(inner, "w.BeginReportDataRow(null);\n");
        }
        m_out->Write(inner, "val = util.ConvertToXML(dt.Rows[start][\"%s\"].ToString());\n",
                     EscapeCSharpString(ColumnKey(*columns[j])));
        m_out->Write(inner, "w.BeginReportData(null, null, 0, 0, 1);\n");
        m_out->Write(inner, "w.WriteTextField(\"%s\", null);\n", XmlLiteral(columns[j]->GetName()));
        m_out->Write(inner, "w.EndReportData();\n");
        m_out->Write(inner, "w.BeginReportData(null, null, 0, 0, 1);\n");
        m_out->Write(inner, "w.WriteInputField(\"textbox\", val, null, null, null, false, false, "
                            "false, false, null, null);\n");
        m_out->Write(inner, "w.EndReportData();\n");
        if (j % 2 == 1 || j + 1 == columns.size())
        {
            m_out->Write(inner, "w.EndReportDataRow();\n");
            m_out->Write(0, "\n");
        }
    }
    m_out->Write(indent, "}\n");
    m_out->Write(indent, "w.EndReport();\n");
    // These tags follow EndReport, so page_no carries the shown record's position into the next
    // request, together with its id and any message.
    m_out->Write(indent, "startingNo = start.ToString();\n");
    m_out->Write(indent, "w.AddXMLTag(\"page_no\", startingNo);\n");
    m_out->Write(indent, "w.AddXMLTag(\"record_id\", util.ConvertToXML(m_recordId));\n");
    m_out->Write(indent, "w.AddXMLTag(\"messageDiv\", m_messageString);\n");
    return true;
}
