/*
 * Writes the report-viewer pieces of an RDLC report page into one TextFile: the class shell, the
 * viewer markup, its object data sources and designer fields, and the C# that runs each record's
 * query and hands its table to the viewer. Every part walks the same record list from the report's
 * RDLC info and numbers it from 1, so ObjectDataSourceN in the markup, the viewer's DataSourceId
 * and the declared field all refer to the same record. The query writers share state across calls:
 * the first WriteQuery declares the C# locals and later ones only reassign them, while m_values
 * and m_utilDeclared keep each parameter local and the UtilHandler declared once. One instance
 * therefore serves one generated method body; a second method written through it would get no
 * declarations.
 */
#include "gen_web/RDLCReportParts.h"

#include "entities/RDLCInfo.h"
#include "entities/RDLCReport.h"
#include "entities/TableAdapter.h"
#include "entities/XSDInfo.h"
#include "gen_reports/DataSetNames.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/Module.h"
#include "model/TextFile.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>

namespace
{
// The command as the data set stores it, made one line of SQL for a C# literal.
CString CommandLiteral(CString command)
{
    // Entities are decoded before escaping, so the apostrophe and angle brackets reach the C#
    // literal as real characters and are escaped like any other.
    command.Replace("&apos;", "'");
    // CRLF is replaced before the lone CR and LF so that a Windows line break becomes one space,
    // not two; "a\r\nb" becomes "a b".
    command.Replace("\r\n", " ");
    command.Replace('\n', ' ');
    command.Replace('\r', ' ');
    command.Replace("&gt;", ">");
    command.Replace("&lt;", "<");
    // Escaping comes last so that quotes or backslashes produced by the decoding above are escaped
    // too.
    return EscapeCSharpString(command);
}

// Text boxes and text areas are the kinds whose values get their single quotes replaced, which is
// also what requires the util local.
bool IsTextKind(int kind)
{
    return kind == FieldRepData::TextBox || kind == FieldRepData::TextArea;
}

// Records returns a reference, so the empty fallback must outlive the call; a local or temporary
// vector would dangle.
const std::vector<RDLCDataSetEntry> noRecords;
} // namespace

RDLCReportParts::RDLCReportParts(ForgeonProject& project, RDLCReport& report, TextFile& out,
                                 GenerationReport& generation)
    : m_project(project), m_report(report), m_out(out),
      m_fragments(project, report, out, "", generation)
{
}

const std::vector<RDLCDataSetEntry>& RDLCReportParts::Records() const
{
    // With no RDLC info the report has no records, so every writer below produces its frame with
    // no data sources.
    return m_report.GetRDLCInfo() != nullptr ? m_report.GetRDLCInfo()->GetEntries() : noRecords;
}

void RDLCReportParts::WriteClassOpening(const CString& className, bool pageBase)
{
    // Write takes printf-style arguments, which is why literal percent signs elsewhere are
    // doubled.
    m_out.Write(0, "namespace %s\n", CSharpIdentifier(m_project.GetProjectName()));
    m_out.Write(0, "{\n");
    // With pageBase the class derives from System.Web.UI.Page; otherwise it is a bare partial
    // class, such as a designer half. Each opening must be paired with WriteClassClosing.
    m_out.Write(1,
                pageBase ? "public partial class %s : System.Web.UI.Page\n"
                         : "public partial class %s\n",
                CSharpIdentifier(className));
    m_out.Write(1, "{\n");
}

void RDLCReportParts::WriteClassClosing()
{
    m_out.Write(1, "}\n");
    m_out.Write(0, "}\n");
}

void RDLCReportParts::WriteRegisterDirective(const char* version)
{
    // "%%" writes a single percent sign, so the output is an ASP.NET "<%@ ... %>" directive spread
    // over two lines.
    m_out.Write(0,
                "<%%@ Register Assembly=\"Microsoft.ReportViewer.WebForms, Version=%s, "
                "Culture=neutral, PublicKeyToken=b03f5f7f11d50a3a\"\n",
                version);
    m_out.Write(1, "Namespace=\"Microsoft.Reporting.WebForms\" TagPrefix=\"rsweb\" %%>\n");
}

void RDLCReportParts::WriteViewerControl(int indent)
{
    const int i = indent;
    m_out.Write(i,
                "<rsweb:ReportViewer ID=\"ReportViewer1\" runat=\"server\" Font-Names=\"Verdana\" "
                "Font-Size=\"8pt\" Height=\"300px\" Width=\"960px\" Visible=\"False\">\n");
    const RDLCInfo* info = m_report.GetRDLCInfo();
    // Without RDLC info the ReportPath attribute is written empty.
    m_out.Write(i + 1, "<LocalReport ReportPath=\"%s\">\n",
                EscapeXml(info != nullptr ? info->GetName() : CString()));
    m_out.Write(i + 2, "<DataSources>\n");
    int number = 0;
    for (const RDLCDataSetEntry& record : Records())
        m_out.Write(i + 3,
                    "<rsweb:ReportDataSource DataSourceId=\"ObjectDataSource%d\" Name=\"%s\" />\n",
                    ++number, ReportDataSetName(record.m_dataSetName, record.m_tableName));
    m_out.Write(i + 2, "</DataSources>\n");
    m_out.Write(i + 1, "</LocalReport>\n");
    m_out.Write(i, "</rsweb:ReportViewer>\n");
}

XSDInfo* RDLCReportParts::FindDataSet(const RDLCDataSetEntry& record) const
{
    // A report with mode 0 uses its own data set for every record; otherwise the data set is
    // looked up by the record's data-set name plus ".xsd", and that lookup may fail.
    if (m_report.GetMode() == 0)
        return m_report.GetXSDInfo();
    return m_project.FindXSDInfoMatchingName(record.m_dataSetName + ".xsd");
}

CString RDLCReportParts::TypeName(const XSDInfo& dataSet, const RDLCDataSetEntry& record,
                                  bool leaveOutModule) const
{
    CString path = dataSet.GetName();
    // Drops the last four characters, the file extension: "Sales\Orders.xsd" becomes
    // "Sales\Orders".
    path = path.Left(path.GetLength() - 4);
    const Module* module = m_report.GetModule();
    // Only the module's own folder at the front of the path goes, never another place where
    // the module's name stands.
    if (leaveOutModule && m_report.GetMode() == 0 && module != nullptr &&
        path.Left(module->GetName().GetLength() + 1) == module->GetName() + "\\")
        path = path.Mid(module->GetName().GetLength() + 1);
    // Each folder a namespace, the data set's name the last.
    CString typeName = CSharpIdentifier(m_project.GetProjectName()) + ".";
    for (int start = 0; start < path.GetLength();)
    {
        // Walks the backslash-separated folders: "Sales\Orders" yields "Sales." and then "Orders",
        // and a path with no backslash yields just its one part.
        const int end = path.Find('\\', start);
        const int stop = end < 0 ? path.GetLength() : end;
        typeName += CSharpIdentifierPart(path.Mid(start, stop - start)) + (end < 0 ? "" : ".");
        start = stop + 1;
    }
    // The last part is joined with no dot, so with project P, path "Sales\Orders" and adapter A
    // the result is "P.Sales.OrdersTableAdapters.A".
    return typeName + "TableAdapters." + CSharpIdentifier(record.m_tableAdapterName);
}

void RDLCReportParts::WriteObjectDataSources(int indent, bool leaveOutModule)
{
    int number = 0;
    for (const RDLCDataSetEntry& record : Records())
    {
        // The number is raised before a record can be skipped, so ObjectDataSourceN still matches
        // the Nth ReportDataSource of the viewer when an earlier data set is missing.
        ++number;
        const XSDInfo* dataSet = FindDataSet(record);
        if (dataSet == nullptr)
            continue;
        m_out.Write(indent,
                    "<asp:ObjectDataSource ID=\"ObjectDataSource%d\" runat=\"server\" "
                    "SelectMethod=\"GetData\" TypeName=\"%s\">\n",
                    number, EscapeXml(TypeName(*dataSet, record, leaveOutModule)));
        m_out.Write(indent, "</asp:ObjectDataSource>\n");
    }
}

void RDLCReportParts::WriteViewerDeclarations(int indent)
{
    m_out.Write(indent,
                "protected global::Microsoft.Reporting.WebForms.ReportViewer ReportViewer1;\n");
    m_out.Write(0, "\n");
    // Declares one field per record, numbered from 1 like the markup IDs, whether or not that
    // record's data set was found.
    for (std::size_t number = 1; number <= Records().size(); ++number)
    {
        m_out.Write(indent,
                    "protected global::System.Web.UI.WebControls.ObjectDataSource "
                    "ObjectDataSource%d;\n",
                    static_cast<int>(number));
        m_out.Write(0, "\n");
    }
}

bool RDLCReportParts::IsDeclared(const CString& name) const
{
    // A linear search by name; the list holds the parameter locals already declared in the
    // generated method.
    return std::ranges::find(m_values, name) != m_values.end();
}

void RDLCReportParts::WriteControlValue(const FieldRep* control, const CString& name, int indent)
{
    // A name already read is not declared again, since a second "String name" in the same method
    // would not compile.
    if (IsDeclared(name))
        return;
    m_values.push_back(name);
    // A null control gets kind -1, which is neither text nor date, so its value is read plainly
    // from the request.
    const int kind = control != nullptr ? ControlKind(*control) : -1;
    const bool date = kind == FieldRepData::DateControl;
    // The util local is written once, before its first use, either for text quote replacement or
    // for a day-first date read through the fragments.
    if (!m_utilDeclared && (IsTextKind(kind) || (date && m_fragments.IsDayFirst())))
    {
        m_out.Write(indent, "UtilHandler util = new UtilHandler();\n");
        m_utilDeclared = true;
    }
    // The kind can only be a date when control is non-null, so dereferencing it here is guarded.
    if (date)
        m_fragments.WriteReadFieldValue(*control, indent);
    else
        m_out.Write(indent, "String %s = this.Request.Params[\"%s\"];\n", name,
                    EscapeCSharpString(name));
    if (IsTextKind(kind))
    {
        m_out.Write(indent, "%s = util.ReplaceSingleQuoteInString(%s);\n", name, name);
        m_out.Write(0, "\n");
    }
}

bool RDLCReportParts::WriteQueryDataSources(int indent, Values values)
{
    const std::vector<RDLCDataSetEntry>& records = Records();
    const std::vector<TableAdapterMap>& maps = m_report.GetTableAdapterMaps();
    // Records and maps are paired by index, so unequal sizes write nothing at all, not even the
    // Clear.
    if (records.empty() || records.size() != maps.size())
        return false;
    m_out.Write(indent, "ReportViewer1.LocalReport.DataSources.Clear();\n");
    for (std::size_t index = 0; index < records.size(); ++index)
    {
        // A map without a table adapter skips its record, but its index still stays paired with
        // the records that follow.
        if (maps[index].m_tableAdapter != nullptr)
            WriteQuery(indent, records[index], *maps[index].m_tableAdapter, maps[index].m_pairs,
                       values);
    }
    // Refresh comes after all Add calls so the viewer redraws with every data source in place.
    m_out.Write(indent, "ReportViewer1.LocalReport.Refresh();\n");
    return true;
}

void RDLCReportParts::WriteFirstRecordDataSource(int indent)
{
    m_out.Write(indent, "ReportViewer1.LocalReport.DataSources.Clear();\n");
    const std::vector<RDLCDataSetEntry>& records = Records();
    // With no records, or no data set or adapter for the first one, only the Clear and Refresh
    // lines are written.
    const XSDInfo* dataSet = records.empty() ? nullptr : FindDataSet(records.front());
    const TableAdapter* adapter =
        dataSet != nullptr ? dataSet->FindTableAdapter(records.front().m_tableAdapterName)
                           : nullptr;
    if (adapter != nullptr)
        WriteQuery(indent, records.front(), *adapter, {}, Values::AsPassed);
    m_out.Write(indent, "ReportViewer1.LocalReport.Refresh();\n");
}

void RDLCReportParts::WriteQuery(int indent, const RDLCDataSetEntry& record,
                                 const TableAdapter& adapter,
                                 const std::vector<ColumnFieldPair>& pairs, Values values)
{
    // The first query declares the locals; the ones after it assign them again.
    const bool declare = !m_queryDeclared;
    // The flag is set before writing, so every later call in this instance emits assignments
    // instead of declarations.
    m_queryDeclared = true;
    const char* type = declare ? "String " : "";
    m_out.Write(indent, "%scommandText = \"%s\";\n", type,
                CommandLiteral(adapter.GetCommandText()));
    m_out.Write(indent, "%scommandType = \"%s\";\n", type,
                EscapeCSharpString(adapter.GetCommandType()));
    m_out.Write(indent, "%sdataSetName = \"%s\";\n", type,
                ReportDataSetName(record.m_dataSetName, record.m_tableName));
    m_out.Write(indent, "%stableName = \"%s\";\n", type, EscapeCSharpString(record.m_tableName));
    m_out.Write(0, "\n");

    // For pairs (@a, f1) and (@b, f2) the loop builds names "\"@a\", \"@b\", " and arguments "f1,
    // f2, ".
    CString names;
    CString arguments;
    for (const ColumnFieldPair& pair : pairs)
    {
        // The @RETURN_VALUE column is not passed as a parameter name, and a pair with no field
        // adds a name but no value.
        if (pair.m_column != "@RETURN_VALUE")
            names += "\"" + EscapeCSharpString(pair.m_column) + "\", ";
        if (pair.m_field == nullptr)
            continue;
        const CString name = pair.m_field->GetFieldName();
        // From controls, values are read according to each control's kind; as passed, they are
        // read plainly, and the same name is declared only once either way.
        if (values == Values::FromControls)
            WriteControlValue(m_report.GetFieldRepForField(pair.m_field), name, indent);
        else if (!IsDeclared(name))
        {
            m_values.push_back(name);
            m_out.Write(indent, "String %s = this.Request.Params[\"%s\"];\n", name,
                        EscapeCSharpString(name));
        }
        arguments += name + ", ";
    }
    // Drops the trailing ", " from each list when both have entries, which gives "\"@a\", \"@b\""
    // and "f1, f2".
    if (!names.IsEmpty() && !arguments.IsEmpty())
    {
        names = names.Left(names.GetLength() - 2);
        arguments = arguments.Left(arguments.GetLength() - 2);
    }
    if (declare)
    {
        m_out.Write(indent, "String[] sqlParams = { %s };\n", names);
        m_out.Write(indent, "String[] sqlParamVals = { %s };\n", arguments);
        m_out.Write(0, "\n");
        m_out.Write(indent, "DBHandler dbHandler = new DBHandler();\n");
        // Written without a newline: the ExecuteRDLCQuery call below, written at indent 0,
        // completes this same statement.
        m_out.Write(indent, "DataSet thisDataSet = ");
    }
    else
    {
        m_out.Write(indent, "sqlParams = new String[] { %s };\n", names);
        m_out.Write(indent, "sqlParamVals = new String[] { %s };\n", arguments);
        m_out.Write(0, "\n");
        m_out.Write(indent, "thisDataSet = ");
    }
    m_out.Write(0, "dbHandler.ExecuteRDLCQuery(commandText, commandType, dataSetName, tableName, "
                   "sqlParams, sqlParamVals);\n");
    m_out.Write(0, "\n");
    // The datasource local follows the same declare-then-reassign rule as the other locals.
    m_out.Write(indent, declare ? "ReportDataSource datasource = new ReportDataSource();\n"
                                : "datasource = new ReportDataSource();\n");
    m_out.Write(indent, "datasource.Name = dataSetName;\n");
    m_out.Write(indent, "datasource.Value = thisDataSet.Tables[tableName];\n");
    m_out.Write(0, "\n");
    // Each record's table is added in record order, after its own query has run.
    m_out.Write(indent, "ReportViewer1.LocalReport.DataSources.Add(datasource);\n");
}
