/*
 * Writes the shared top and link pieces of a generated page into one TextFile, through a writer
 * bound to the project, the page and the output. WritePageTop chains the account links, the menu
 * bar markup and the escaped heading. The link bar cells, the ManageLinkVisibility method and the
 * designer declarations each take a link's server id from MakeLinkControlId applied to its
 * caption, so the markup, the code-behind and the designer name the same control. A link with no
 * target file, or whose target is an RDLC report without its files, is left out of the bar and of
 * the visibility method.
 */
#include "gen_web/PageHeaderWriter.h"

#include "entities/AspFile.h"
#include "entities/FormInterface.h"
#include "entities/LinkControl.h"
#include "entities/Menu.h"
#include "entities/RDLCReport.h"
#include "gen_web/ASPXMenuWriter.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/Module.h"
#include "model/ProjectNameCheck.h"
#include "model/TextFile.h"
#include "platform/core/LiteralEscaping.h"

namespace
{
// Null when the link has no target menu or the menu has no page file; WriteLinkCell and
// WriteManageLinkVisibility test this before OpensWrittenPage dereferences the result.
const AspFile* TargetFile(const LinkControl& link)
{
    return link.GetTarget() != nullptr ? link.GetTarget()->GetAspFile() : nullptr;
}
} // namespace

PageHeaderWriter::PageHeaderWriter(ForgeonProject& project, FormInterface& page, TextFile& out)
    : m_project(project), m_page(page), m_out(out)
{
}

void PageHeaderWriter::WritePageTop(const CString& heading)
{
    WriteAccountLinks(0);
    WriteMenuBarMarkup(m_out, 0);
    m_out.Write(0, "\n");
    m_out.Write(0, "<br/>\n");
    // The heading is HTML-escaped because it is free page text that may hold characters such as <
    // or &.
    m_out.Write(0, "<h3 class=\"heading\">%s</h3>\n", EscapeHtmlText(heading));
}

void PageHeaderWriter::WriteAccountLinks(int indent)
{
    // The module name goes into both NavigateUrl attributes below, so it is XML-escaped once here.
    const CString module = EscapeXml(GetLoginModuleName(m_project, m_page));
    // Write takes a printf-style format, so each literal percent sign in the markup is written as
    // %%.
    m_out.Write(indent, "<table cellpadding = \"0\" cellspacing= \"0\" style=\"width:100%%\">\n");
    m_out.Write(indent, "<tr>\n");
    m_out.Write(indent, "<td align=\"Right\" valign=\"middle\" class=\"LinkControl\" "
                        "style=\"width:100%%; height: 14px\">");
    // Written at indent 0 because the cell's opening tag above ends without a newline; both
    // hyperlinks continue that line and the Logout link ends it.
    m_out.Write(0,
                "<asp:HyperLink CssClass= \"Back_LogoutLink\" id= \"MyAccountLink\" "
                "runat=\"server\" NavigateUrl=\"../../%s/UI/ChangePassword_formUpdate.aspx\">My "
                "Account</asp:HyperLink>&nbsp;&nbsp;",
                module);
    m_out.Write(0,
                "<asp:HyperLink CssClass= \"Back_LogoutLink\" id= \"LogoutLink\" runat=\"server\" "
                "NavigateUrl=\"../../%s/UI/Login.aspx\">Logout</asp:HyperLink>\n",
                module);
    m_out.Write(indent, "</td>\n");
    m_out.Write(indent, "</tr>\n");
    m_out.Write(indent, "</table>\n");
}

void PageHeaderWriter::WriteMessageContainer(int indent, bool keptMessage)
{
    m_out.Write(indent, "<table class=\"MessageContainerTable\" width=\"98.8%%\">\n");
    m_out.Write(indent + 1, "<tr>\n");
    m_out.Write(indent + 2, "<td colspan = \"4\" align=\"center\" valign=\"middle\">\n");
    // Pages with a file upload control, and RDLC reports, get a plain server label styled as an
    // error message; every other page gets the message div, with or without the kept-message
    // label.
    if (!m_page.HasFileUploadControl() && dynamic_cast<RDLCReport*>(&m_page) == nullptr)
    {
        if (keptMessage)
            m_out.Write(indent + 3,
                        "<div id = \"messageDiv\" class = \"MessageClass\"> <asp:Label "
                        "ID=\"MessageLabel\" runat=\"server\" EnableViewState=\"false\">"
                        "</asp:Label></div>\n");
        else
            m_out.Write(indent + 3, "<div id = \"messageDiv\" class = \"MessageClass\"> </div>\n");
    }
    else
        m_out.Write(indent + 3, "<asp:Label ID=\"MessageLabel\" runat=\"server\" "
                                "CssClass=\"ErrMessageStyle\"></asp:Label>\n");
    m_out.Write(indent + 2, "</td>\n");
    m_out.Write(indent + 1, "</tr>\n");
    m_out.Write(indent, "</table>\n");
}

void PageHeaderWriter::WriteThreeColumnTable(const std::vector<LinkControl*>& links, int indent)
{
    // No links means no table at all, not an empty one.
    if (links.empty())
        return;
    m_out.Write(indent, "<table align=\"center\" width=\"98%%\">\n");
    m_out.Write(indent, "<tr>\n");
    // One cell for each alignment value from Left to Right, empty cells included, so the links
    // keep their columns.
    for (int column = LinkControl::Left; column <= LinkControl::Right; ++column)
        WriteLinkCell(links, indent + 1, column);
    m_out.Write(indent + 1, "</tr>\n");
    m_out.Write(indent, "</table>\n");
}

void PageHeaderWriter::WriteLinkCell(const std::vector<LinkControl*>& links, int indent, int column)
{
    std::vector<const LinkControl*> cell;
    for (const LinkControl* link : links)
    {
        // A link joins this cell only when it is non-null, opens a page file and has this column's
        // alignment; the links keep their input order.
        if (link != nullptr && TargetFile(*link) != nullptr && link->GetAlignment() == column)
            cell.push_back(link);
    }
    // An empty td keeps the column's place so the other links stay in their thirds.
    if (cell.empty())
    {
        m_out.Write(indent, "<td></td>\n");
        return;
    }
    // The column value indexes these names directly, so the alignment values from Left to Right
    // must line up with left, center and right.
    static const char* const alignments[] = {"left", "center", "right"};
    m_out.Write(indent, "<td align=\"%s\" style = \"width:33%%\" class=\"LinkControl\">",
                alignments[column]);
    bool first = true;
    for (const LinkControl* link : cell)
    {
        // The written-files check runs after the td is opened, so a cell whose links all target
        // unwritten RDLC reports is written with no link.
        if (!OpensWrittenPage(*link))
            continue;
        // The separator goes before each written link but the first, so skipped links leave no
        // extra spaces.
        if (!first)
            m_out.Write(0, "&nbsp;&nbsp;");
        first = false;
        m_out.Write(0,
                    "<asp:HyperLink ID =\"%s\" CssClass= \"Back_LogoutLink\" runat=\"server\" "
                    "NavigateUrl=\"%s\">%s</asp:HyperLink>",
                    EscapeXml(MakeLinkControlId(link->GetCaption())),
                    EscapeXml(link->GetTargetUrl()), EscapeHtmlText(link->GetCaption()));
    }
    m_out.Write(0, "</td>\n");
}

bool PageHeaderWriter::OpensWrittenPage(const LinkControl& link) const
{
    // Precondition: the link has a target file, since TargetFile's result is dereferenced. An
    // owner that is no RDLC report, or no owner at all, since dynamic_cast of null yields null,
    // counts as written.
    const auto* report = dynamic_cast<const RDLCReport*>(TargetFile(link)->GetOwnerPage());
    return report == nullptr || report->FilesExist(&m_project);
}

void PageHeaderWriter::WriteManageLinkVisibility(const std::vector<LinkControl*>& links, int indent)
{
    m_out.Write(indent, "void ManageLinkVisibility()\n");
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "ASPXMenuWriter writer = new ASPXMenuWriter();\n");
    for (const LinkControl* link : links)
    {
        // A link the page does not show (its report page is not written) has no control.
        const AspFile* file = link != nullptr ? TargetFile(*link) : nullptr;
        if (file == nullptr || !OpensWrittenPage(*link))
            continue;
        // Uses the same id that WriteLinkCell gives the HyperLink, and the file name is escaped as
        // a C# string literal; the generated code reads m_role, so the page class must provide it.
        m_out.Write(indent + 1, "this.%s.Visible = writer.IsFileAssigned(m_role, \"%s\");\n",
                    MakeLinkControlId(link->GetCaption()),
                    EscapeCSharpString(file->GetFileName(FALSE)));
        m_out.Write(0, "\n");
    }
    m_out.Write(indent, "}\n");
}

void PageHeaderWriter::WriteLinkDeclarations(const std::vector<LinkControl*>& links, int indent)
{
    for (const LinkControl* link : links)
    {
        if (link == nullptr)
            continue;
        // The field name is the same id as in the markup, so the designer field binds to the
        // HyperLink with that id.
        m_out.Write(indent, "protected global::System.Web.UI.WebControls.HyperLink %s;\n",
                    MakeLinkControlId(link->GetCaption()));
        m_out.Write(0, "\n");
    }
}

CString PageHeaderWriter::MakeLinkControlId(CString caption)
{
    // Static, so the markup, the visibility method and the declarations share one id rule through
    // LinkControlId.
    return LinkControlId(caption);
}

CString GetLoginModuleName(const ForgeonProject& project, const FormInterface& page)
{
    // Falls back to the page's own module only when the project has no base module.
    const Module* module = project.GetBaseModule();
    if (module == nullptr)
        module = page.GetModule();
    return module != nullptr ? module->GetName() : CString();
}
