/*
 * Writes the .aspx markup for every aspx file of an application report, setting m_pageFile to the
 * current file before any page writer reads it and saving the result under the report's UI folder.
 * Reports of kind 5 get a single-record page: an OnShow script that fetches one record per button,
 * an OpenWindow script for the add and update pages, an onload focus script, hidden fields for the
 * page number and record id, and the record buttons. All other reports get a list page with
 * HandleAction-driven filtering. Both share the page head, the filter table built from the filter
 * controls chosen at construction, and a reportDiv that the returned report fills.
 */
#include "gen_web/ReportAspxWriter.h"

#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/AspxFile.h"
#include "gen_web/ASPXMenuWriter.h"
#include "gen_web/AspxScriptWriter.h"
#include "gen_web/CodeBehindFragments.h"
#include "gen_web/FieldRowLayout.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageHeaderWriter.h"
#include "gen_web/ReportCodeBehindWriter.h"
#include "gen_web/ReportRecordButtons.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/ProjectSettings.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace
{
// Appended after a URL inside a format string: it closes the URL's string literal, passes an empty
// window name and the feature list, and ends the window.open statement.
const char* const windowFeatures = "\",\"\",\"location=1,status=1,top=50,left=50,scrollbars=1,"
                                   "width=950,height=425,scrollbars=no,titlebar=no,"
                                   "addressbar=no,location=no,status=no\");\n";
} // namespace

ReportAspxWriter::ReportAspxWriter(ForgeonProject* project, ApplicationReport* report,
                                   GenerationReport& generationReport)
    : AspxWriter(project, report, generationReport), m_applicationReport(report),
      m_pageTemplate(project->GetProjectSettings()->GetPageTemplate()),
      m_controls(ReportFilterControls(*report)), m_buttons(*project, *report)
{
}

void ReportAspxWriter::Write()
{
    for (AspFile* file : m_applicationReport->GetAspFiles())
    {
        // Only aspx files get markup here; every other AspFile of the report is skipped and not
        // saved.
        if (dynamic_cast<AspxFile*>(file) == nullptr)
            continue;
        // The page writers and the scripts read the current file through m_pageFile, so it must be
        // set before they run.
        m_pageFile = file;
        if (m_applicationReport->GetReportKind() == 5)
            WriteSingleRecordPage();
        else
            WriteListPage();
        SaveFile(file->GetFileName(FALSE), GetRelativeFolder(true) + "\\UI");
    }
}

void ReportAspxWriter::WritePageHead()
{
    WriteContentPageOpening(m_pageFile->GetFileName(FALSE), GetPageClassName(*m_pageFile));
    WriteScriptIncludes(0);
    // The script element is left open here; each page writer adds its functions and then writes
    // the closing tag.
    m_textFile.Write(0, "<script type=\"text/javascript\" language=\"javascript\">\n\n");
}

void ReportAspxWriter::WriteListPage()
{
    WritePageHead();
    AspxScriptWriter script(*m_pageFile, *m_project, m_textFile);
    script.WriteHandleAction(m_controls, 0);
    script.WriteValidateData(m_controls, 0);
    m_textFile.Write(0, "</script>\n");
    PageHeaderWriter header(*m_project, *m_applicationReport, m_textFile);
    header.WritePageTop(m_applicationReport->GetTitle());
    header.WriteThreeColumnTable(m_applicationReport->GetPreLinkList(), 0);
    // This table is closed by the "</table>" that WriteFilterTable writes after the rows.
    m_textFile.Write(0, "<table class=\"TableClass\" cellspacing=\"1\" >\n");
    WriteFilterTable();
    m_textFile.Write(0, "<br/>\n");
    m_textFile.Write(0, "<div id=\"reportDiv\" runat=\"server\"></div>\n");
    m_textFile.Write(0, "<br/>\n");
    header.WriteThreeColumnTable(m_applicationReport->GetPostLinkList(), 0);
    header.WriteMessageContainer(0, /*keptMessage=*/true);
    m_textFile.Write(0, "</asp:Content>\n");
}

void ReportAspxWriter::WriteSingleRecordPage()
{
    const CString formName = GetFormNameStem(*m_applicationReport);
    WritePageHead();
    // OnShow and OpenWindow are written before the shared handlers in the same script element;
    // OnShow calls ValidateData, which comes from the script writer.
    WriteOnShow();
    WriteOpenWindow();
    AspxScriptWriter script(*m_pageFile, *m_project, m_textFile);
    script.WriteHandleAction(m_controls, 0);
    script.WriteValidateData(m_controls, 0);
    WriteOnLoad();
    m_textFile.Write(0, "</script>\n");
    m_textFile.Write(0, "<div class=\"htmlBody\" id=\"%s\">\n", formName);
    // Page templates 3 to 5 add a logout link row above the account links.
    if (m_pageTemplate >= 3 && m_pageTemplate <= 5)
    {
        m_textFile.Write(0, "<tr>\n");
        m_textFile.Write(0, "<td align=\"right\">\n");
        m_textFile.Write(0,
                         "<asp:HyperLink ID=\"HyperLinkLogout\" CssClass=\"Back_LogoutLink\" "
                         "runat=\"server\" "
                         "NavigateUrl=\"../../BaseModule/UI/Login.aspx\">Logout</asp:HyperLink>\n");
        m_textFile.Write(0, "&nbsp;&nbsp;</td>\n");
        m_textFile.Write(0, "</tr>\n");
    }
    PageHeaderWriter header(*m_project, *m_applicationReport, m_textFile);
    header.WriteAccountLinks(0);
    WriteMenuBarMarkup(m_textFile, 0);
    m_textFile.Write(0, "<h3 class=\"heading\">%s</h3>\n",
                     EscapeHtmlText(m_applicationReport->GetTitle()));
    // OnShow's response handler fills page_no and record_id, and WriteShownRecordCheck reads
    // record_id to find the shown record.
    m_textFile.Write(0, "<asp:HiddenField ID=\"page_no\" runat=\"server\"/>\n");
    m_textFile.Write(0, "<asp:HiddenField ID=\"record_id\" runat=\"server\"/>\n");
    header.WriteThreeColumnTable(m_applicationReport->GetPreLinkList(), 0);
    header.WriteMessageContainer(0, /*keptMessage=*/true);
    m_textFile.Write(0, "\n");
    m_textFile.Write(0, "<table class=\"TableClass\" cellspacing=\"1\" align=\"center\" "
                        "width=\"98%%\">\n");
    WriteFilterTable();
    // The single-record table is closed by WriteFilterTable, and the div opened above is closed
    // after the record buttons.
    m_textFile.Write(0, "\n<div id=\"reportDiv\" runat=\"server\"></div>\n");
    header.WriteThreeColumnTable(m_applicationReport->GetPostLinkList(), 0);
    WriteRecordButtons();
    m_textFile.Write(0, "</div>\n");
    m_textFile.Write(0, "</asp:Content>\n");
}

void ReportAspxWriter::WriteOnLoad()
{
    m_textFile.Write(0, "window.onload = function()\n");
    m_textFile.Write(0, "{\n");
    m_textFile.Write(1, "initialize();\n");
    m_textFile.Write(1, "load();\n");
    // Focus goes to the first filter control unless it is a radio button; an editable combo box is
    // focused through its "_editable" element instead.
    const FieldRep* first = m_controls.empty() ? nullptr : m_controls.front();
    if (first != nullptr && ControlKind(*first) != FieldRepData::RadioButton)
        m_textFile.Write(1, "document.aspnetForm.ctl00_KestraneWeavoContent_%s%s.focus();\n",
                         ControlName(*first),
                         ControlKind(*first) == FieldRepData::EditableComboBox ? "_editable" : "");
    m_textFile.Write(0, "}\n");
}

// One request for each button, whose answer fills the report, the page number, the shown
// record's id and the message.
void ReportAspxWriter::WriteOnShow()
{
    // The request goes back to this same page, escaped for use inside a JavaScript string.
    const CString page = EscapeJavaScriptString(m_pageFile->GetFileName(FALSE));
    m_textFile.Write(0, "function OnShow(action)\n");
    m_textFile.Write(0, "{\n");
    m_textFile.Write(1, "if(ValidateData())\n");
    m_textFile.Write(1, "{\n");
    // Only when the buttons include a delete does the script check for a shown record and ask for
    // confirmation before sending a DELETE.
    if (m_buttons.Deletes())
    {
        m_textFile.Write(2, "if(action == \"DELETE\")\n");
        m_textFile.Write(2, "{\n");
        WriteShownRecordCheck(3, "delete");
        m_textFile.Write(3, "var msg = confirm(\"Do you really want to Delete this record\")\n");
        m_textFile.Write(3, "if(msg == false)\n");
        m_textFile.Write(3, "{\n");
        m_textFile.Write(4, "return;\n");
        m_textFile.Write(3, "}\n");
        m_textFile.Write(2, "}\n");
    }
    m_textFile.Write(2, "var formName = document.aspnetForm;\n");
    m_textFile.Write(2, "var sBody = getRequestBody(formName, action);\n");
    // A delete is sent as POST; every other action is sent as GET.
    m_textFile.Write(2, "var method = action == \"DELETE\" ? \"POST\" : \"GET\";\n");
    m_textFile.Write(2, "sendScriptRequest(method, \"%s\", sBody, function(request)\n", page);
    m_textFile.Write(2, "{\n");
    // Any status other than 200 leaves the report, hidden fields and message unchanged.
    m_textFile.Write(3, "if (request.status != 200)\n");
    m_textFile.Write(4, "return;\n");
    m_textFile.Write(3, "updateReport(request, 'reportDiv');\n");
    m_textFile.Write(3, "FillControlForReport(request, 'page_no');\n");
    m_textFile.Write(3, "FillControlForReport(request, 'record_id');\n");
    m_textFile.Write(3, "FillMessageStringForReport(request, 'messageDiv');\n");
    m_textFile.Write(2, "});\n");
    m_textFile.Write(1, "}\n");
    m_textFile.Write(0, "}\n");
}

// id: the shown record's; when the page shows none, says so and leaves the script.
void ReportAspxWriter::WriteShownRecordCheck(int indent, const char* action)
{
    // The id local stays in scope after the check, so the caller can use it, as the update URL
    // does.
    m_textFile.Write(indent,
                     "var id = document.aspnetForm.ctl00_KestraneWeavoContent_record_id.value;\n");
    m_textFile.Write(indent, "if(id == \"\")\n");
    m_textFile.Write(indent, "{\n");
    m_textFile.Write(indent + 1,
                     "showMessage(\"messageDiv\", \"There is no record shown to %s.\", true);\n",
                     action);
    // The return leaves the whole generated function, so nothing is sent or opened when no record
    // is shown.
    m_textFile.Write(indent + 1, "return;\n");
    m_textFile.Write(indent, "}\n");
}

void ReportAspxWriter::WriteOpenWindow()
{
    // With neither an add page nor an update page, no OpenWindow function is written.
    if (m_buttons.addPage == nullptr && m_buttons.updatePage == nullptr)
        return;
    m_textFile.Write(0, "function OpenWindow(windowType)\n");
    m_textFile.Write(0, "{\n");
    if (m_buttons.addPage != nullptr)
    {
        // The if has no braces because its body is the single window.open statement completed by
        // windowFeatures.
        m_textFile.Write(1, "if(windowType == \"ADD\")\n");
        m_textFile.Write(2, "window.open (\"%s%s",
                         EscapeJavaScriptString(m_buttons.addPage->GetRelativeUrl(TRUE, FALSE)),
                         windowFeatures);
    }
    if (m_buttons.updatePage != nullptr)
    {
        m_textFile.Write(1, "if(windowType == \"UPDATE\")\n");
        m_textFile.Write(1, "{\n");
        WriteShownRecordCheck(2, "update");
        // The shown id is URL-encoded and passed under the key name: with key OrderId and id 7 the
        // URL ends in "?OrderId=7".
        m_textFile.Write(2, "window.open (\"%s?%s=\"+encodeURIComponent(id)+\"%s",
                         EscapeJavaScriptString(m_buttons.updatePage->GetRelativeUrl(TRUE, FALSE)),
                         EscapeJavaScriptString(m_buttons.keyName), windowFeatures);
        m_textFile.Write(1, "}\n");
    }
    m_textFile.Write(0, "}\n");
}

void ReportAspxWriter::WriteFilterTable()
{
    FieldRowLayout rows(*m_pageFile, *m_project, m_textFile);
    // The report's column count sets how many controls FieldRowLayout places in each row.
    rows.SetColumnCount(m_applicationReport->GetColumnCount());
    rows.WriteRows(m_controls, 0);
    // The View button is written only when there are filter controls, and spans four columns.
    if (!m_controls.empty())
    {
        m_textFile.Write(0, "<tr>\n");
        m_textFile.Write(0, "<td colspan = \"4\" class = \"TDClassForButton\">\n");
        // The single record's View shows the first record found as its other buttons show one.
        m_textFile.Write(0,
                         "<input type =\"Button\" class= \"ButtonControl\" value= \"View\" "
                         "id=\"View\" onclick='%s(\"SHOW\")' />\n",
                         m_applicationReport->GetReportKind() == 5 ? "OnShow" : "HandleAction");
        m_textFile.Write(0, "</td>\n");
        m_textFile.Write(0, "</tr>\n");
    }
    m_textFile.Write(0, "</table>\n");
}

void ReportAspxWriter::WriteRecordButtons()
{
    m_textFile.Write(0, "<table class=\"SingleRecordTable\" cellspacing=\"1\"  id=\"table1\">\n");
    m_textFile.Write(0, "<tr>\n");
    m_textFile.Write(0, "<td class=\"TDSingleRecordButton\" colspan=\"4\">\n");
    struct Button
    {
        const char* value;
        const char* id;
        const char* click;
    };
    // The ids in written decide which buttons appear; the order below is fixed.
    const std::vector<const char*> written = m_buttons.WrittenIds();
    for (const Button& button : {Button{"&lt; Prior", "Prior", "OnShow(\"PREVIOUS\")"},
                                 Button{"Next &gt;", "Next", "OnShow(\"NEXT\")"},
                                 Button{"Add", "Add", "OpenWindow(\"ADD\")"},
                                 Button{"Update", "Update", "OpenWindow(\"UPDATE\")"},
                                 Button{"Delete", "Delete", "OnShow(\"DELETE\")"}})
        if (std::ranges::find(written, std::string_view(button.id)) != written.end())
            m_textFile.Write(0,
                             "<input type =\"Button\" class= \"ButtonControl\" value= \"%s\" "
                             "id=\"%s\" runat = \"server\" onclick='%s' />&nbsp;\n",
                             button.value, button.id, button.click);
    m_textFile.Write(0, "</td>\n");
    m_textFile.Write(0, "</tr>\n");
    m_textFile.Write(0, "</table>\n");
}
