/*
 * Generates an RDLC report's print page as three files: the .aspx markup holding a ReportViewer
 * and its object data sources, a code-behind whose Page_Load renders the report to PDF, and a
 * designer file declaring the form and viewer. Write produces them in turn; each writes into the
 * shared m_textFile and saves it under UIFolder with the print page's name and its own extension.
 * The generated page answers in two steps. A plain request renders and keeps the PDF, then writes
 * an HTML page that embeds this same page with ?printed=<key>. That second request sends the kept
 * document and stops.
 */
#include "gen_web/RDLCPrintPageWriter.h"

#include "entities/RDLCInfo.h"
#include "entities/RDLCReport.h"
#include "gen_web/CodeBehindFragments.h"
#include "gen_web/CodeLines.h"
#include "gen_web/PageControls.h"
#include "gen_web/RDLCReportParts.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "platform/core/LiteralEscaping.h"

// m_rdlcReport keeps the same report as its RDLCReport type for the RDLC accessors the base class
// does not offer.
RDLCPrintPageWriter::RDLCPrintPageWriter(ForgeonProject* project, RDLCReport* report,
                                         GenerationReport& generationReport)
    : AspxWriter(project, report, generationReport), m_rdlcReport(report)
{
}

// The free function is qualified with :: because, inside this member, an unqualified
// GetPrintPageName would find this member first, which takes no report.
CString RDLCPrintPageWriter::GetPrintPageName() const
{
    return ::GetPrintPageName(*m_rdlcReport);
}

CString RDLCPrintPageWriter::UIFolder() const
{
    // All three files go to the UI folder under the relative folder, so the .aspx, its CodeBehind
    // and the designer sit together.
    return GetRelativeFolder(true) + "\\UI";
}

void RDLCPrintPageWriter::Write()
{
    // The markup's CodeBehind and Inherits attributes name the file and class that WriteCodeFile
    // writes, and WriteDesignerFile's class matches them.
    WritePage();
    WriteCodeFile();
    WriteDesignerFile();
}

void RDLCPrintPageWriter::WritePage()
{
    WritePageDirectives();
    // Each pair is an indent and a line; the form's id PrintForm must match the HtmlForm field
    // declared in WriteDeclarations.
    WriteCodeLines(m_textFile, {
                                   {0, "<html>"},
                                   {0, "<head>Print Report</head>"},
                                   {0, "<body>"},
                                   {0, "<form id = \"PrintForm\" runat=\"server\">"},
                               });
    WriteReportViewer(0);
    WriteCodeLines(m_textFile, {
                                   {0, "</form>"},
                                   {0, "</body>"},
                                   {0, "</html>"},
                               });
    SaveFile(GetPrintPageName() + ".aspx", UIFolder());
}

void RDLCPrintPageWriter::WritePageDirectives()
{
    // Write formats like printf, so "%%" yields a single % in the directive; Inherits joins the
    // project's and the page's C# type names.
    m_textFile.Write(0, "<%%@ Page Language=\"C#\" EnableEventValidation=\"false\" "
                        "AutoEventWireup=\"true\" CodeBehind=\"");
    m_textFile.Write(0, "%s.aspx.cs\" Inherits=\"%s.%s\"%%>\n", GetPrintPageName(),
                     CSharpTypeName(m_project->GetProjectName()),
                     CSharpTypeName(GetPrintPageName()));
    m_textFile.Write(0, "\n");
    // The print page registers the first viewer version whatever the target.
    RDLCReportParts(*m_project, *m_rdlcReport, m_textFile, m_report)
        .WriteRegisterDirective("8.0.0.0");
}

// leaveOutModule is true here, unlike the report page, whose choice depends on the project's
// Visual Studio version.
void RDLCPrintPageWriter::WriteReportViewer(int indent)
{
    RDLCReportParts parts(*m_project, *m_rdlcReport, m_textFile, m_report);
    m_textFile.Write(indent, "<div>\n");
    parts.WriteViewerControl(indent + 1);
    parts.WriteObjectDataSources(indent + 1, /*leaveOutModule=*/true);
    m_textFile.Write(indent, "</div>\n");
}

void RDLCPrintPageWriter::WriteCodeFile()
{
    WriteUsings();
    // The Warning type used by the rendering code written in WritePdfOutput comes from this
    // namespace.
    m_textFile.Write(0, "using Microsoft.Reporting.WebForms;\n");
    m_textFile.Write(0, "\n");
    RDLCReportParts parts(*m_project, *m_rdlcReport, m_textFile, m_report);
    // pageBase is true for the code-behind and false for the designer part of the same class.
    parts.WriteClassOpening(GetPrintPageName(), /*pageBase=*/true);
    WritePageLoad(2);
    parts.WriteClassClosing();
    SaveFile(GetPrintPageName() + ".aspx.cs", UIFolder());
}

void RDLCPrintPageWriter::WritePageLoad(int indent)
{
    m_textFile.Write(indent, "protected void Page_Load(object sender, EventArgs e)\n");
    m_textFile.Write(indent, "{\n");
    // Any request removes the printed reports left unsent. Only for a role that reaches the
    // report; the printed document only for its own session.
    m_textFile.Write(indent + 1, "new UtilHandler().RemoveUnsentPrintedReports(this);\n");
    CodeBehindFragments(*m_project, *m_rdlcReport, m_textFile, "", m_report)
        .WriteLoginCheck(indent + 1);
    // A value that the page cannot take is refused before it reaches a path or the database.
    m_textFile.Write(indent + 1, "String refusal = new UtilHandler().RequestRefusal(this);\n");
    // A refusal answers with the message HTML-encoded and ends the response, so nothing below it
    // runs for that request.
    m_textFile.Write(indent + 1, "if (refusal != null)\n");
    m_textFile.Write(indent + 1, "{\n");
    m_textFile.Write(indent + 2, "Response.Write(\"<html><body>\" + Server.HtmlEncode(refusal) + "
                                 "\"</body></html>\");\n");
    m_textFile.Write(indent + 2, "Response.End();\n");
    m_textFile.Write(indent + 1, "}\n");
    // The second request carries the key returned by KeepPrintedReport; it sends the kept PDF and
    // returns without rendering again.
    m_textFile.Write(indent + 1, "String printed = Request.Params[\"printed\"];\n");
    m_textFile.Write(indent + 1, "if (printed != null)\n");
    m_textFile.Write(indent + 1, "{\n");
    m_textFile.Write(indent + 2, "new UtilHandler().SendPrintedReport(this, printed);\n");
    m_textFile.Write(indent + 2, "return;\n");
    m_textFile.Write(indent + 1, "}\n");
    m_textFile.Write(0, "\n");
    // Only a request without printed reaches this point; the generated rendering code reuses the
    // printed variable declared above to hold the new key.
    WriteDataSources(indent + 1);
    WritePdfOutput(indent + 1);
    m_textFile.Write(indent, "}\n");
}

void RDLCPrintPageWriter::WriteDataSources(int indent)
{
    const RDLCInfo* info = m_rdlcReport->GetRDLCInfo();
    // A report without entries gets no data sources; when no query source is written, the first
    // record's source is written instead.
    if (info == nullptr || info->GetEntries().empty())
        return;
    // The values come as the report page's Print sends them, each under its control's field.
    RDLCReportParts parts(*m_project, *m_rdlcReport, m_textFile, m_report);
    if (!parts.WriteQueryDataSources(indent, RDLCReportParts::Values::AsPassed))
        parts.WriteFirstRecordDataSource(indent);
}

void RDLCPrintPageWriter::WritePdfOutput(int indent)
{
    // The device info asks for a Letter page, 8.5 by 11 inches, with 0.2 inch margins all round.
    const int i = indent;
    WriteCodeLines(m_textFile,
                   {
                       {0, ""},
                       {i, "//print options"},
                       {i, "String reportType = \"PDF\";"},
                       {i, "String mimeType;"},
                       {i, "String encoding;"},
                       {i, "string fileNameExtension;"},
                       {0, ""},
                       {i, "string deviceInfo = "},
                       {i + 1, "\"<DeviceInfo>\" +"},
                       {i + 1, "\"  <OutputFormat>PDF</OutputFormat>\" +"},
                       {i + 1, "\"  <PageWidth>8.5in</PageWidth>\" +"},
                       {i + 1, "\"  <PageHeight>11in</PageHeight>\" +"},
                       {i + 1, "\"  <MarginTop>0.2in</MarginTop>\" +"},
                       {i + 1, "\"  <MarginLeft>0.2in</MarginLeft>\" +"},
                       {i + 1, "\"  <MarginRight>0.2in</MarginRight>\" +"},
                       {i + 1, "\"  <MarginBottom>0.2in</MarginBottom>\" +"},
                       {i + 1, "\"</DeviceInfo>\";"},
                       {0, ""},
                       {i, "Warning[] warnings;"},
                       {i, "String[] streams;"},
                       {i, "Byte[] renderedBytes;"},
                       {i, "renderedBytes = ReportViewer1.LocalReport.Render(reportType, "
                           "deviceInfo, out mimeType, out encoding, out "
                           "fileNameExtension, out streams, out warnings);"},
                       {i, "printed = new UtilHandler().KeepPrintedReport(this, renderedBytes);"},
                   });
    // The answer page calls print on the embedded PDF 1000 ms after load; its src is this page
    // with printed=<key>. The \\\" sequences put \" into the C# literal, and so a quote into the
    // HTML.
    m_textFile.Write(i,
                     "Response.Write(\"<html><head><script language=javascript>function print(){"
                     "var x = document.getElementById('printdoc');x.print();}</script></head><body "
                     "onload=\\\"setTimeout('print()', 1000);\\\"><embed id=\\\"printdoc\\\" "
                     "src=\\\"%s.aspx?printed=\"+printed+\"\\\" name=\\\"printdoc\\\"/></body>"
                     "</html>\");\n",
                     EscapeCSharpString(GetPrintPageName()));
    // Ending the response after the flush keeps the page's own markup from following the written
    // HTML.
    WriteCodeLines(m_textFile, {
                                   {i, "Response.Flush();"},
                                   {i, "Response.End();"},
                               });
}

void RDLCPrintPageWriter::WriteDesignerFile()
{
    RDLCReportParts parts(*m_project, *m_rdlcReport, m_textFile, m_report);
    parts.WriteClassOpening(GetPrintPageName(), /*pageBase=*/false);
    WriteDeclarations(2);
    parts.WriteClassClosing();
    SaveFile(GetPrintPageName() + ".aspx.designer.cs", UIFolder());
}

void RDLCPrintPageWriter::WriteDeclarations(int indent)
{
    // Matches the id of the form in WritePage.
    m_textFile.Write(indent, "protected global::System.Web.UI.HtmlControls.HtmlForm PrintForm;\n");
    m_textFile.Write(0, "\n");
    RDLCReportParts(*m_project, *m_rdlcReport, m_textFile, m_report)
        .WriteViewerDeclarations(indent);
}
