/*
 * Writes the two C# files of a dashboard page: the code-behind and the designer partial class. In
 * the code-behind, Page_PreInit sets the title and declares m_role; Page_Load writes the role
 * check that reads m_role from the session, and only then calls ManageLinkVisibility, which shows
 * each link by the role's assigned pages or points it to the first assigned page of its menu. The
 * designer declares a HyperLink for each link of CollectDashBoardLinks, and the code-behind uses
 * the same ids through DashBoardLinkId. Neither writer produces anything when the page has no file
 * name.
 */
#include "gen_web/DashBoardPageCodeBehindWriter.h"

#include "entities/AspFile.h"
#include "entities/DashBoardCellInfo.h"
#include "entities/DashBoardPage.h"
#include "entities/Menu.h"
#include "gen_web/CodeBehindFragments.h"
#include "gen_web/DashBoardPageNames.h"
#include "gen_web/PageReach.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/ProjectSettings.h"
#include "platform/core/LiteralEscaping.h"

DashBoardPageCodeBehindWriter::DashBoardPageCodeBehindWriter(ForgeonProject* project,
                                                             DashBoardPage& page,
                                                             GenerationReport& report)
    : AspxWriter(project, &page, report), m_dashBoardPage(page),
      m_fileName(DashBoardPageFileName(page)),
      m_className(CSharpIdentifier(DashBoardPageClassName(page)))
{
}

void DashBoardPageCodeBehindWriter::Write()
{
    // An empty file name stops the writer before anything is written, so no partial file is saved.
    if (m_fileName.IsEmpty())
        return;
    WriteUsings();
    WriteClassHead();
    WritePreInit();
    WritePageLoad();
    WriteManageLinkVisibility();
    WriteClassFoot();
    SaveFile(m_fileName + ".cs", GetRelativeFolder(true) + "\\UI");
}

void DashBoardPageCodeBehindWriter::WriteClassHead()
{
    m_textFile.Write(0, "namespace %s\n{\n", CSharpIdentifier(m_project->GetProjectName()));
    m_textFile.Write(1, "public partial class %s : System.Web.UI.Page\n", m_className);
    m_textFile.Write(1, "{\n");
}

void DashBoardPageCodeBehindWriter::WritePreInit()
{
    m_textFile.Write(2, "void Page_PreInit(Object sender, EventArgs e)\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "this.Title = \"%s\";\n", EscapeCSharpString(m_dashBoardPage.GetHeader()));
    m_textFile.Write(2, "}\n");
    // m_role stays empty until the role check in Page_Load fills it, so ManageLinkVisibility must
    // be called after that check.
    m_textFile.Write(2, "String m_role = \"\";\n");
    m_textFile.Write(0, "\n");
}

void DashBoardPageCodeBehindWriter::WritePageLoad()
{
    m_textFile.Write(2, "protected void Page_Load(object sender, EventArgs e)\n");
    m_textFile.Write(2, "{\n");
    // A temporary fragments writer with an empty data object name; only its role check is written
    // here.
    CodeBehindFragments(*m_project, m_dashBoardPage, m_textFile, "", m_report).WriteRoleCheck(3);
    m_textFile.Write(3, "ManageLinkVisibility();\n");
    m_textFile.Write(2, "}\n");
}

void DashBoardPageCodeBehindWriter::WriteManageLinkVisibility()
{
    m_textFile.Write(2, "void ManageLinkVisibility()\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "ASPXMenuWriter writer = new ASPXMenuWriter();\n");
    for (const DashBoardCellInfo* panel : CollectDashBoardLinks(m_dashBoardPage))
    {
        // A link whose menu has no page file gets no visibility line, although the designer still
        // declares a field for it.
        const AspFile* file = panel->GetMenu()->GetAspFile();
        if (file == nullptr)
            continue;
        const CString id = DashBoardLinkId(*panel);
        const std::vector<const Menu*> menus = DashBoardCellMenus(*m_project, *panel->GetMenu());
        // With a single menu, the link keeps its designed URL and is shown only if the role is
        // assigned that page's file name.
        if (menus.size() == 1)
            m_textFile.Write(3, "this.%s.Visible = writer.IsFileAssigned(m_role, \"%s\");\n", id,
                             EscapeCSharpString(file->GetFileName(FALSE)));
        else
        {
            // A role without the cell's page is led to its first page of the same menu.
            CString urls;
            // Each menu adds ", \"url\"" to the argument list. Example: two menus give
            // FirstAssignedUrl(m_role, "a", "b").
            for (const Menu* menu : menus)
                urls += ", \"" +
                        EscapeCSharpString(menu->GetAspFile()->GetRelativeUrl(TRUE, FALSE)) + "\"";
            m_textFile.Write(3, "this.%s.NavigateUrl = writer.FirstAssignedUrl(m_role%s);\n", id,
                             urls);
            // The link is hidden when FirstAssignedUrl returns "", that is, when it found none of
            // the menus' pages for the role.
            m_textFile.Write(3, "this.%s.Visible = this.%s.NavigateUrl != \"\";\n", id, id);
        }
        m_textFile.Write(0, "\n");
    }
    m_textFile.Write(2, "}\n");
}

void DashBoardPageCodeBehindWriter::WriteClassFoot()
{
    m_textFile.Write(1, "}\n");
    m_textFile.Write(0, "}\n");
}

DashBoardPageDesignerWriter::DashBoardPageDesignerWriter(ForgeonProject* project,
                                                         DashBoardPage& page,
                                                         GenerationReport& report)
    : AspxWriter(project, &page, report), m_dashBoardPage(page),
      m_pageTemplate(project->GetProjectSettings()->GetPageTemplate()),
      m_fileName(DashBoardPageFileName(page)),
      m_className(CSharpIdentifier(DashBoardPageClassName(page)))
{
}

void DashBoardPageDesignerWriter::Write()
{
    if (m_fileName.IsEmpty())
        return;
    m_textFile.Write(0, "namespace %s\n", CSharpIdentifier(m_project->GetProjectName()));
    m_textFile.Write(0, "{\n");
    m_textFile.Write(1, "public partial class %s\n", m_className);
    m_textFile.Write(1, "{\n");
    // Only page templates 3 through 5 get a LabelUsername field.
    if (m_pageTemplate >= 3 && m_pageTemplate <= 5)
        m_textFile.Write(2, "protected global::System.Web.UI.WebControls.Label LabelUsername;\n");
    for (const DashBoardCellInfo* panel : CollectDashBoardLinks(m_dashBoardPage))
    {
        m_textFile.Write(2, "protected global::System.Web.UI.WebControls.HyperLink %s;\n",
                         DashBoardLinkId(*panel));
        m_textFile.Write(0, "\n");
    }
    m_textFile.Write(1, "}\n");
    m_textFile.Write(0, "}\n");
    // The designer file is saved in the same UI folder as the code-behind, under the same base
    // name.
    SaveFile(m_fileName + ".designer.cs", GetRelativeFolder(true) + "\\UI");
}
