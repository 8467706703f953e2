/*
 * For each page file of the report that is an AspxFile, writes a C# code-behind class and its
 * designer partial class into the report folder's UI subfolder. The code-behind's Page_Load routes
 * each posted action to handleShow, handleDelete or handleRecompute, and otherwise fills the
 * filter controls and writes the report. handleShow and handleDelete both answer with the report's
 * XML through the shared lines of WriteAnswerLines. m_pageFile is set per file before anything is
 * written, because ClassName and the menus depend on it.
 */
#include "gen_web/ReportCodeBehindWriter.h"

#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/AspxFile.h"
#include "entities/Class.h"
#include "entities/ReportGroup.h"
#include "gen_web/CodeBehindFragments.h"
#include "gen_web/CodeLines.h"
#include "gen_web/FormControlFill.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageHeaderWriter.h"
#include "gen_web/PageReach.h"
#include "gen_web/ReportRecordButtons.h"
#include "gen_web/ReportXmlCodeWriter.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/ProjectSettings.h"
#include "model/Table.h"
#include "platform/core/LiteralEscaping.h"

ReportCodeBehindWriter::ReportCodeBehindWriter(ForgeonProject* project, ApplicationReport* report,
                                               GenerationReport& generationReport)
    : AspxWriter(project, report, generationReport), m_applicationReport(report),
      m_pageTemplate(project->GetProjectSettings()->GetPageTemplate()), m_buttons(*project, *report)
{
}

void ReportCodeBehindWriter::Write()
{
    for (AspFile* file : m_applicationReport->GetAspFiles())
    {
        // Page files that are not AspxFile get no code-behind and are skipped.
        m_pageFile = dynamic_cast<AspxFile*>(file);
        if (m_pageFile == nullptr)
            continue;
        WriteCodeBehind();
        // ClassName is the page file name without ".aspx", so a page file Orders gives
        // Orders.aspx.cs here and Orders.aspx.designer.cs below.
        SaveFile(ClassName() + ".aspx.cs", GetRelativeFolder(true) + "\\UI");
        WriteDesigner();
        SaveFile(ClassName() + ".aspx.designer.cs", GetRelativeFolder(true) + "\\UI");
    }
}

// Every single-record part of the output (m_recordId, the DELETE, PREVIOUS and NEXT branches,
// record_id, page_no and the record buttons) depends on this test.
bool ReportCodeBehindWriter::IsSingleRecord() const
{
    return m_applicationReport->GetReportKind() == 5;
}

CString ReportCodeBehindWriter::ClassName() const
{
    return GetPageClassName(*m_pageFile);
}

// Only the first group's filters count. No groups or a null first group gives an empty list. Null
// entries and controls without a field or data are skipped, so callers can use GetFieldRepData()
// without checking it for null.
std::vector<FieldRep*> ReportFilterControls(const ApplicationReport& report)
{
    std::vector<FieldRep*> controls;
    const std::vector<ReportGroup*>& groups = report.GetReportGroups();
    if (groups.empty() || groups.front() == nullptr)
        return controls;
    for (FieldRep* control : groups.front()->GetFilters())
        if (control != nullptr && control->GetField() != nullptr &&
            control->GetFieldRepData() != nullptr && !control->GetFieldRepData()->IsAddedBySync())
            controls.push_back(control);
    return controls;
}

// Keeps the filter controls whose list of recompute fields is not empty, in filter order. Both the
// handleRecompute dispatch and the recompute methods are built from this one list, so each
// dispatched action has a method.
std::vector<FieldRep*> ReportCodeBehindWriter::RecomputingControls() const
{
    std::vector<FieldRep*> controls = ReportFilterControls(*m_applicationReport);
    std::erase_if(controls, [](const FieldRep* control)
                  { return control->GetFieldRepData()->GetEventRecmpFieldsList().empty(); });
    return controls;
}

// The C# is written in order: usings, namespace, class head, fields and Page_PreInit, Page_Load,
// then the helper methods. The two closing braces at the end close the class and the namespace
// opened here.
void ReportCodeBehindWriter::WriteCodeBehind()
{
    WriteUsings();
    m_textFile.Write(0, "namespace %s\n{\n", CSharpIdentifier(m_project->GetProjectName()));
    m_textFile.Write(1, "public partial class %s : System.Web.UI.Page\n",
                     CSharpIdentifier(ClassName()));
    m_textFile.Write(1, "{\n");
    WriteMembers();
    WritePageLoad();
    CodeBehindFragments fragments(*m_project, *m_applicationReport, m_textFile, "", m_report);
    FormControlFill(*m_applicationReport, m_applicationReport->GetTable(),
                    ReportFilterControls(*m_applicationReport), m_textFile, fragments, "")
        .WriteFilterInitializeControls(2);
    fragments.WriteExtractAndAssignValues(2);
    WriteHandleRecompute();
    for (FieldRep* control : RecomputingControls())
        fragments.WriteRecomputeMethod(*control, 2, /*detailRow=*/false);
    fragments.WriteFillRecomputeTextMethod(2);
    fragments.WriteFillRecomputeDateMethod(2);
    WriteHandleShow();
    // handleDelete is written under the same test as Page_Load's DELETE branch, so that branch
    // never calls a missing method.
    if (Deletes())
        WriteHandleDelete();
    fragments.WriteFillComboMethod(2);
    ReportXmlCodeWriter xml(m_applicationReport, m_project, m_report);
    // The names passed here must match the calls written elsewhere: GetXMLDataForReport by
    // WriteAnswerLines, and WriteReportServer by Page_Load.
    xml.WriteDataMethod(&m_textFile, 2, "GetXMLDataForReport");
    xml.WriteServerMethod(&m_textFile, 2, "WriteReportServer");
    fragments.WriteMenusMethod(2, m_pageFile->GetFileName(FALSE));
    // Pre-links come first and post-links follow; WriteDesigner builds its link declarations in
    // the same order.
    std::vector<LinkControl*> links = m_applicationReport->GetPreLinkList();
    links.insert(links.end(), m_applicationReport->GetPostLinkList().begin(),
                 m_applicationReport->GetPostLinkList().end());
    PageHeaderWriter(*m_project, *m_applicationReport, m_textFile)
        .WriteManageLinkVisibility(links, 2);
    m_textFile.Write(1, "}\n");
    m_textFile.Write(0, "}\n");
}

// Alongside Page_PreInit, which sets the page title, each combo or radio-button filter gets a
// string field. For example, a combo control named Region gives "String m_Region;".
void ReportCodeBehindWriter::WriteMembers()
{
    m_textFile.Write(2, "void Page_PreInit(Object sender, EventArgs e)\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "this.Title = \"%s\";\n",
                     EscapeCSharpString(m_applicationReport->GetTitle()));
    m_textFile.Write(2, "}\n");
    if (IsSingleRecord())
        m_textFile.Write(2, "String m_recordId = \"\";\n");
    m_textFile.Write(2, "String m_messageString = \"\";\n");
    m_textFile.Write(2, "String m_role = \"\";\n");
    m_textFile.Write(0, "\n");
    for (const FieldRep* control : ReportFilterControls(*m_applicationReport))
    {
        const int kind = ControlKind(*control);
        if (IsComboControlKind(kind) || kind == FieldRepData::RadioButton)
            m_textFile.Write(2, "String m_%s;\n", ControlName(*control));
    }
}

void ReportCodeBehindWriter::WritePageLoad()
{
    m_textFile.Write(2, "protected void Page_Load(object sender, EventArgs e)\n");
    m_textFile.Write(2, "{\n");
    CodeBehindFragments fragments(*m_project, *m_applicationReport, m_textFile, "", m_report);
    fragments.WriteRoleCheck(3);
    fragments.WriteRequestRefusal(3);
    // Actions are tested in order: SHOW, then DELETE and PREVIOUS or NEXT for a single-record
    // report, then RECOMPUTE. RECOMPUTE is matched with Contains, so an action such as
    // RECOMPUTEONREGION reaches handleRecompute, which then picks the exact method. Any other
    // action, or none, takes the first-load branch.
    m_textFile.Write(3, "if (action != null && action.Equals(\"SHOW\"))\n");
    m_textFile.Write(4, "handleShow();\n");
    if (IsSingleRecord())
    {
        if (Deletes())
        {
            m_textFile.Write(3, "else if (action != null && action.Equals(\"DELETE\"))\n");
            m_textFile.Write(4, "handleDelete();\n");
        }
        m_textFile.Write(3, "else if (action != null && (action.Equals(\"PREVIOUS\") || "
                            "action.Equals(\"NEXT\")))\n");
        m_textFile.Write(4, "handleShow();\n");
    }
    m_textFile.Write(3, "else if (action != null && action.Contains(\"RECOMPUTE\"))\n");
    m_textFile.Write(4, "handleRecompute();\n");
    m_textFile.Write(3, "else \n");
    m_textFile.Write(3, "{\n");
    const std::vector<FieldRep*> filters = ReportFilterControls(*m_applicationReport);
    fragments.WriteComboResets(filters, 4, "All", "0");
    // initializeControls() is called only when some filter is a combo control.
    if (HasComboControl(filters))
        m_textFile.Write(4, "initializeControls();\n");
    m_textFile.Write(4, "if (refusal == null)\n");
    m_textFile.Write(4, "{\n");
    m_textFile.Write(5, "extractAndAssignValuesToControls();\n");
    m_textFile.Write(5, "WriteReportServer();\n");
    m_textFile.Write(4, "}\n");
    m_textFile.Write(4, "else\n");
    m_textFile.Write(5, "new UtilHandler().ShowMessage(this.MessageLabel, refusal);\n");
    m_textFile.Write(4, "WriteMenus();\n");
    m_textFile.Write(4, "ManageLinkVisibility();\n");
    if (IsSingleRecord())
    {
        // These lines come after WriteReportServer() in the generated code, so whatever value
        // m_recordId holds by then is what goes into the record_id hidden field. page_no starts
        // again at "0" on every plain load.
        m_textFile.Write(4, "this.page_no.Value = \"0\";\n");
        m_textFile.Write(4, "this.record_id.Value = m_recordId;\n");
        WriteRecordButtonReach(4);
    }
    m_textFile.Write(3, "}\n");
    m_textFile.Write(2, "}\n");
}

// Writes one independent if per recomputing control. The control's name is upper-cased for both
// the action and the method, so a control Region maps action RECOMPUTEONREGION to
// recomputeOnREGION().
void ReportCodeBehindWriter::WriteHandleRecompute()
{
    m_textFile.Write(2, "void handleRecompute()\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "String action = this.Request.Params[\"ACTION\"];\n");
    for (const FieldRep* control : RecomputingControls())
    {
        CString id = ControlName(*control);
        id.MakeUpper();
        m_textFile.Write(3, "if (action != null && action.Equals(\"RECOMPUTEON%s\"))\n", id);
        m_textFile.Write(3, "{\n");
        m_textFile.Write(4, "recomputeOn%s();\n", id);
        m_textFile.Write(3, "}\n");
    }
    m_textFile.Write(2, "}\n");
}

void ReportCodeBehindWriter::WriteAnswerLines(int indent)
{
    for (const char* line :
         {"Response.CacheControl = \"no-cache\";", "Response.ContentType = \"text/xml\";",
          "ReportXMLWriter w = new ReportXMLWriter();", "GetXMLDataForReport(w);",
          "string strReport = w.Close();", "Response.Write(strReport);", "Response.End();"})
        m_textFile.Write(indent, "%s\n", line);
}

// m_messageString is cleared before the report is built. When a SqlException occurs, the first
// error's message is converted to XML and the answer is written again, so the client still gets an
// XML reply.
void ReportCodeBehindWriter::WriteHandleShow()
{
    m_textFile.Write(2, "void handleShow()\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "try\n");
    m_textFile.Write(3, "{\n");
    m_textFile.Write(4, "m_messageString = \"\";\n");
    WriteAnswerLines(4);
    m_textFile.Write(3, "}\n");
    m_textFile.Write(3, "catch (SqlException e)\n");
    m_textFile.Write(3, "{\n");
    m_textFile.Write(4, "m_messageString = new UtilHandler().ConvertToXML(e.Errors[0].Message);\n");
    WriteAnswerLines(4);
    m_textFile.Write(3, "}\n");
    m_textFile.Write(2, "}\n");
}

// Deletes the record that the page shows, whose key the page posts, once; the answer is the
// report at the same place, which now shows the record after it, with what the delete did.
void ReportCodeBehindWriter::WriteHandleDelete()
{
    // handleDelete is written only when Deletes() holds, which requires dataClass and updatePage
    // to be set, so neither is dereferenced as null here. For a table Orders and a class
    // OrderData, this writes "OrderData Orders = new OrderData();".
    const CString name = CSharpIdentifier(m_applicationReport->GetTable()->GetTableName());
    const CString className = CSharpIdentifier(m_buttons.dataClass->GetFieldName());
    WriteCodeLines(m_textFile, {
                                   {2, "void handleDelete()"},
                                   {2, "{"},
                                   {3, "try"},
                                   {3, "{"},
                               });
    // A role that may not act on the Update page gets a SaveRefusedException. The catch below
    // turns its message into the answer's message instead of failing the request.
    m_textFile.Write(4, "if (!new UtilHandler().MayActOn(m_role, \"%s\"))\n",
                     EscapeCSharpString(CString(PageFilePath(*m_buttons.updatePage).c_str())));
    m_textFile.Write(
        5, "throw new SaveRefusedException(\"Your login may not delete this record.\");\n");
    m_textFile.Write(4, "String id = new UtilHandler().ReadKey(this.Request.Form[\"record_id\"], "
                        "\"record_id\");\n");
    m_textFile.Write(4, "%s %s = new %s();\n", className, name, className);
    // The "else" written next attaches to the statement WriteDeleteKeyRefusal writes, so that
    // output must end in an if.
    CodeBehindFragments(*m_project, *m_applicationReport, m_textFile, name, m_report)
        .WriteDeleteKeyRefusal(4);
    m_textFile.Write(4, "else\n");
    m_textFile.Write(4, "{\n");
    m_textFile.Write(5, "%s.SetPrimaryKey(id);\n", name);
    // If HandlePreDelete returns false, the delete and post-delete steps do not run, and the
    // refusal message is set instead.
    m_textFile.Write(5, "if (%s.HandlePreDelete())\n", name);
    m_textFile.Write(5, "{\n");
    m_textFile.Write(6, "%s.HandleDelete();\n", name);
    m_textFile.Write(6, "%s.HandlePostDelete();\n", name);
    m_textFile.Write(6, "m_messageString = \"Record Deleted Successfully!\";\n");
    m_textFile.Write(5, "}\n");
    m_textFile.Write(5, "else\n");
    m_textFile.Write(6, "m_messageString = \"Can not Delete Record!\";\n");
    m_textFile.Write(4, "}\n");
    WriteCodeLines(
        m_textFile,
        {
            {3, "}"},
            {3, "catch (SaveRefusedException e)"},
            {3, "{"},
            {4, "m_messageString = new UtilHandler().ConvertToXML(e.Message);"},
            {3, "}"},
            {3, "catch (SqlException e)"},
            {3, "{"},
            {4, "m_messageString = new UtilHandler().ConvertToXML(e.Errors[0].Message);"},
            {3, "}"},
        });
    // The answer is written after the try/catch, so the report XML is sent whether the delete
    // succeeded, was refused or failed in SQL.
    WriteAnswerLines(3);
    m_textFile.Write(2, "}\n");
}

// Sets the Visible property of the Add and Delete buttons from the role's right to the target
// page. Add uses the Add page and Delete uses the Update page. The same conditions decide whether
// WrittenIds declares these buttons, so every field used here is declared in the designer.
void ReportCodeBehindWriter::WriteRecordButtonReach(int indent)
{
    const auto writeReach = [&](const char* id, const AspFile& file)
    {
        m_textFile.Write(indent, "this.%s.Visible = new UtilHandler().MayActOn(m_role, \"%s\");\n",
                         id, EscapeCSharpString(CString(PageFilePath(file).c_str())));
    };
    if (m_buttons.addPage != nullptr)
        writeReach("Add", *m_buttons.addPage);
    if (m_buttons.Deletes())
        writeReach("Delete", *m_buttons.updatePage);
}

// m_buttons may allow deleting on a list report too, but only a single-record page gets the Delete
// button and handler.
bool ReportCodeBehindWriter::Deletes() const
{
    return IsSingleRecord() && m_buttons.Deletes();
}

// Declares the page's form, plus the hidden record_id and page_no fields for a single-record
// report. Each filter gets a field by control kind: an EditableComboBox gets two, a TextBox named
// with "_editable" and a ListBox with the plain name. Kinds not listed get no field.
void ReportCodeBehindWriter::WriteDesigner()
{
    const char* web = "protected global::System.Web.UI.WebControls.";
    const char* html = "protected global::System.Web.UI.HtmlControls.";
    m_textFile.Write(0, "namespace %s\n", CSharpIdentifier(m_project->GetProjectName()));
    m_textFile.Write(0, "{\n");
    m_textFile.Write(1, "public partial class %s\n", CSharpIdentifier(ClassName()));
    m_textFile.Write(1, "{\n");
    m_textFile.Write(2, "%sHtmlForm %s;\n\n", html,
                     PageControlId(GetFormNameStem(*m_applicationReport)));
    if (IsSingleRecord())
    {
        m_textFile.Write(2, "%sHiddenField record_id;\n", web);
        m_textFile.Write(2, "%sHiddenField page_no;\n", web);
    }
    for (const FieldRep* control : ReportFilterControls(*m_applicationReport))
    {
        const CString id = ControlName(*control);
        switch (ControlKind(*control))
        {
        case FieldRepData::ComboBox:
            m_textFile.Write(2, "%sDropDownList %s;\n\n", web, id);
            break;
        case FieldRepData::Hidden:
            m_textFile.Write(2, "%sHiddenField %s;\n\n", web, id);
            break;
        case FieldRepData::RadioButton:
            m_textFile.Write(2, "%sRadioButtonList %s;\n\n", web, id);
            break;
        case FieldRepData::EditableComboBox:
            m_textFile.Write(2, "%sTextBox %s_editable;\n\n", web, id);
            m_textFile.Write(2, "%sListBox %s;\n\n", web, id);
            break;
        case FieldRepData::DateControl:
            m_textFile.Write(2, "%sHtmlInputText %s;\n\n", html, id);
            break;
        case FieldRepData::TextBox:
            m_textFile.Write(2, "%sTextBox %s;\n\n", web, id);
            break;
        case FieldRepData::CheckBox:
            m_textFile.Write(2, "%sCheckBox %s;\n\n", web, id);
            break;
        default:
            break;
        }
    }
    m_textFile.Write(2, "%sHtmlGenericControl reportDiv;\n", html);
    m_textFile.Write(2, "%sMenu Menu1;\n", web);
    std::vector<LinkControl*> links = m_applicationReport->GetPreLinkList();
    links.insert(links.end(), m_applicationReport->GetPostLinkList().begin(),
                 m_applicationReport->GetPostLinkList().end());
    PageHeaderWriter(*m_project, *m_applicationReport, m_textFile).WriteLinkDeclarations(links, 2);
    m_textFile.Write(2, "%sHtmlGenericControl messageDiv;\n", html);
    m_textFile.Write(2, "%sLabel MessageLabel;\n", web);
    // LabelUsername is declared only for page templates 3 to 5.
    if (m_pageTemplate >= 3 && m_pageTemplate <= 5)
        m_textFile.Write(2, "%sLabel LabelUsername;\n", web);
    // The button fields follow WrittenIds: Prior and Next always, and Add, Update and Delete only
    // when their targets exist.
    if (IsSingleRecord())
        for (const char* button : m_buttons.WrittenIds())
            m_textFile.Write(2, "%sHtmlInputButton %s;\n", html, button);
    m_textFile.Write(1, "}\n");
    m_textFile.Write(0, "}\n");
}
