/*
 * Writes a report's classic chart pages: a page file of kind 0 gets the graph page (server
 * prologue, filter form and a Flash chart object), and a file of the chart data kind gets a
 * VBScript page that runs the first group's procedure and answers with the chart's XML. Both pages
 * are written into m_textFile and then moved into the page text by InsertAtNextMarker or
 * InsertGeneratedText, so each block must be written and inserted before the next one starts. A
 * page that cannot be written is entered in the generation report as skipped, and the run goes on.
 */
#include "gen_classic/GraphReportWriter.h"

#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/ClassInvokation.h"
#include "entities/Function.h"
#include "entities/GraphData.h"
#include "entities/Procedure.h"
#include "entities/ProcedureInvokation.h"
#include "entities/ReportGroup.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/FormControlWriter.h"
#include "gen_classic/PagePrologue.h"
#include "model/FieldRep.h"
#include "model/GenerationReport.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>

namespace
{
// Page file kind of the chart data page; the graph page itself is kind 0.
const int chartDataFileKind = 11;

// Only the first group is looked at. The result is null when the report has no groups, when the
// first group calls no procedure, or when its call names none.
Procedure* FirstGroupProcedure(const ApplicationReport& report)
{
    const auto& groups = report.GetReportGroups();
    const ProcedureInvokation* call = groups.empty() ? nullptr : groups.front()->GetProcedureCall();
    return call != nullptr ? call->GetProcedure() : nullptr;
}

// Why the chart data page cannot be written from the report's first group: a report made in
// the report designer fills its groups through functions of the data classes, which only the
// ASP.NET application has.
CString NoChartQueryReason(const ApplicationReport& report)
{
    const auto& groups = report.GetReportGroups();
    const ClassInvokation* call = groups.empty() ? nullptr : groups.front()->GetClassCall();
    // A first group without a class call, or one whose call resolves no function, gets the general
    // reason; otherwise the reason names the called function.
    if (call == nullptr || call->GetFunction() == nullptr)
        return "the chart data page needs a procedure in the report's first group";
    return "the report's first group calls the function " + call->GetCalledName() +
           ", which no classic page can run; the chart data page needs a procedure";
}
} // namespace

// m_page keeps the report as an ApplicationReport for the report-specific calls below: groups,
// chart data and page files.
GraphReportWriter::GraphReportWriter(ForgeonProject* project, ApplicationReport* report,
                                     GenerationReport& generation)
    : ClassicPageWriter(project, report, generation), m_page(report)
{
}

// Only the pages written are saved: a page file of another kind may share the graph page's
// name.
void GraphReportWriter::Write()
{
    // The missing chart data page is recorded once, here. If a procedure exists, the cause is the
    // missing file; otherwise the missing query is the cause.
    if (m_page->FindAspFileByType(chartDataFileKind) == nullptr)
    {
        const CString reason = FirstGroupProcedure(*m_page) == nullptr
                                   ? NoChartQueryReason(*m_page)
                                   : "the report has no page file for its chart data";
        m_report.AddSkippedPage(m_page->GetFormName() + " (chart data page)", reason);
    }
    // Files of any other kind are passed over and are not saved.
    for (AspFile* file : m_page->GetAspFiles())
    {
        bool written = false;
        if (file->GetFileKind() == 0)
        {
            WriteGraphPage(file);
            written = true;
        }
        else if (file->GetFileKind() == chartDataFileKind)
            written = WriteChartDataPage(*file);
        if (written)
            SaveInModule(file->GetFileName(FALSE));
    }
}

void GraphReportWriter::WriteGraphPage(AspFile* file)
{
    if (!LoadClassicTemplate())
        m_report.AddSkippedPage(m_page->GetFormName(), "the classic page template is missing");
    std::vector<FieldVariableMap*> maps;
    std::vector<FieldRep*> reads;
    // The maps and controls of posted values, which the prologue declares and reads.
    CollectPostedFields(maps, reads);
    // The server block is written only when the report has chart data, and strDataURL and strGraph
    // are set only when a chart data page file also exists.
    if (GraphData* chart = m_page->GetChartData())
    {
        m_textFile.Write(0, "<%%\n");
        Prologue(file).WritePagePrologue({}, maps, reads, 0);
        if (AspFile* data = m_page->FindAspFileByType(chartDataFileKind))
        {
            // strDataURL is the chart data page's address, which the movie loads. strGraph is the
            // movie under ./Charts named by the chart type, with a fixed 350 by 300 size in its
            // query.
            m_textFile.Write(1, "strDataURL = \"%s\"\n", PageAddress(data, true));
            m_textFile.Write(1, "strGraph = \"./Charts/%s.swf?chartWidth=350&chartHeight=300\"\n\n",
                             chart->GetChartTypeName());
        }
        m_textFile.Write(0, "%%>\n");
    }
    // Each InsertAtNextMarker starts from the position the previous one returned, so the
    // template's markers are filled in order: the script block, then the report scripts, then the
    // form.
    int position = InsertAtNextMarker(0);

    // Each group's filters are kept in first-seen order, once each. Example: groups with filters
    // {A, B} and {B, C} give {A, B, C}.
    std::vector<FieldRep*> filters;
    for (const ReportGroup* group : m_page->GetReportGroups())
        for (FieldRep* filter : group->GetFilters())
            if (std::find(filters.begin(), filters.end(), filter) == filters.end())
                filters.push_back(filter);
    FormControlWriter controls(file, m_report);
    controls.WriteReportScripts(m_page, m_page->GetFormName(), filters, 0, m_textFile);
    position = InsertAtNextMarker(position);

    // The same "frm" name goes to the form opening and to the filter block, so their scripts refer
    // to one form.
    const CString formName = "frm" + ScriptNamePart(m_page->GetFormName());
    controls.WriteFormOpen(formName, m_textFile, m_page->GetFormName(), 0, "strInfo");
    WriteFilterBlock(file, filters, formName, 4, 4, 1);
    // The chart row sits inside the form, after the filter rows and before the form is closed.
    WriteChartBlock();
    controls.WriteFormClose(m_textFile, 0, true);
    InsertAtNextMarker(position);
}

// Writes one table row holding a centred 450 by 300 OBJECT with an EMBED inside it. Both tags
// carry the same movie and the same data address, read from the page's server variables.
void GraphReportWriter::WriteChartBlock()
{
    m_textFile.Write(1, "<TR>\n");
    m_textFile.Write(
        2, "<TD colspan = %d align=right bgColor=<%%=glb_bgBlank%%> width = \"25%%\">\n", 4);
    m_textFile.Write(3, "<div align=\"center\" class=\"pagetext\" >\n");
    m_textFile.Write(4, "<OBJECT classid=\"\" codebase=\"\" WIDTH=\"450\" HEIGHT=\"300\" "
                        "ALIGN=\"\" VIEWASTEXT>\n");
    // The data page's address is a value of the movie's variables; the movie's is an address.
    const CString dataUrl = UrlEncoded("strDataURL");
    const CString movie = HtmlEncoded("strGraph");
    m_textFile.Write(5, "<PARAM NAME=\"FlashVars\" value=\"&dataURL=<%%=%s%%>\">\n", dataUrl);
    m_textFile.Write(5, "<PARAM NAME=movie VALUE=\"<%%=%s%%>\">\n", movie);
    m_textFile.Write(5, "<PARAM NAME=quality VALUE=high>\n");
    // The EMBED repeats the movie and data values given to the OBJECT's parameters.
    m_textFile.Write(5,
                     "<EMBED src=\"<%%=%s%%>\" FlashVars=\"&dataURL=<%%=%s%%>\" quality=high "
                     "bgcolor=#FFFFFF WIDTH=\"450\" HEIGHT=\"300\" ALIGN=\"\" "
                     "TYPE=\"application/x-shockwave-flash\" ></EMBED>\n",
                     movie, dataUrl);
    m_textFile.Write(4, "</OBJECT>\n");
    m_textFile.Write(3, "</div>\n");
    m_textFile.Write(2, "</TD>\n");
    m_textFile.Write(1, "</TR>\n");
}

// Records a skip and returns false when the first group has no procedure; otherwise it writes the
// whole page and returns true.
bool GraphReportWriter::WriteChartDataPage(const AspFile& file)
{
    const Procedure* procedure = FirstGroupProcedure(*m_page);
    if (procedure == nullptr)
    {
        m_report.AddSkippedPage(m_page->GetFormName() + " (" + file.GetFileName(FALSE) + ")",
                                NoChartQueryReason(*m_page));
        return false;
    }
    const GraphData* chart = m_page->GetChartData();
    // This page has no template. m_pageText is emptied and the generated text is inserted at
    // position 0.
    m_pageText.Empty();
    m_textFile.Write(0, "<%%@ LANGUAGE = \"VBScript\" %%>\n");
    m_textFile.Write(0, "<!-- #include file = \"../_system/includes/functions.asp\"-->\n");
    m_textFile.Write(0, "<!-- #include file = \"../_system/includes/FuncProc.asp\"-->\n");
    m_textFile.Write(0, "<!-- #INCLUDE FILE = \"../_system/includes/FC_Colors.asp\" -->\n");
    m_textFile.Write(0, "\n<%%\n");
    m_textFile.Write(1, "Dim strDataURL\n");
    m_textFile.Write(1, "Dim strXMLData\n");
    m_textFile.Write(1,
                     "strXMLData = \"<graph caption='%s' shownames='1' showvalues='1' "
                     "decimalPrecision='0' numberPrefix='' >\" & vbCrlf\n",
                     VbsLiteral(EscapeXml(chart != nullptr ? chart->GetCaption() : CString())));
    m_textFile.Write(1, "OpenConnection()\n");
    m_textFile.Write(1, "Set oRs = Server.CreateObject(\"ADODB.Recordset\")\n");
    // The query is the procedure's call name alone, with no arguments.
    m_textFile.Write(1, "strSQL = \"%s\"\n", ProcedureCallName(procedure->GetName()));
    m_textFile.Write(1, "oRs.Open strSQL, glb_con,1,2\n");
    m_textFile.Write(1, "intCounter=0\n");
    // intCounter rises before each set is written, so colours start at index 1. Example: with 5
    // colours, records 1 to 6 take arr_FCColors(1), (2), (3), (4), (0), (1).
    m_textFile.Write(1, "While not oRs.EOF\n");
    m_textFile.Write(2, "intCounter=intCounter+1\n");
    // A record's values between double quotes, which the encoding of markup covers.
    m_textFile.Write(
        2,
        "strXMLData = strXMLData & \"<set name=\"\"\" & %s & \"\"\" value=\"\"\" & %s & "
        "\"\"\" color='\" & arr_FCColors(intCounter mod intFCColors_count) & \"'/>\" & "
        "vbCrlf\n",
        HtmlEncoded("ors(0)"), HtmlEncoded("ors(1)"));
    m_textFile.Write(2, "oRs.MoveNext()\n");
    m_textFile.Write(1, "Wend\n");
    m_textFile.Write(1, "strXMLData = strXMLData & \"</graph>\"\n");
    m_textFile.Write(1, "Response.Write(strXMLData)\n");
    // Response.End stops the page after the XML, so nothing follows the graph element.
    m_textFile.Write(1, "Response.End()\n");
    m_textFile.Write(0, "%%>\n");
    InsertGeneratedText(0);
    return true;
}
