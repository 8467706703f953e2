/*
 * Writes the classic login pages. LoginWriter fills the login template, sizes its user name and
 * password boxes, saves it, then has LoginActionWriter write the action page, and finally writes
 * Logout.asp. LoginActionWriter is handed the form writer's PageWriteInfo without taking
 * ownership, so BuildPageData must run before it. The action page's ExecuteQuery runs the login
 * call, keeps the user's id and designation in cookies and session, and picks the dashboard by
 * designation. When the call cannot tell users apart, the page lets nobody in and a skipped entry
 * is recorded.
 */
#include "gen_classic/LoginWriter.h"

#include "entities/AspFile.h"
#include "entities/DashBoardPage.h"
#include "entities/Designation.h"
#include "entities/LoginPage.h"
#include "entities/Procedure.h"
#include "entities/ProcedureInvokation.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/PageCheck.h"
#include "gen_classic/PageWriteInfo.h"
#include "gen_web/PageControls.h"
#include "model/Field.h"
#include "model/FieldFilter.h"
#include "model/GenerationReport.h"
#include "model/Module.h"

namespace
{

// Script variable name of the page's map at the index; empty when the page, the map or its
// variable is missing.
CString MapVariableName(const FormInterface* page, int index)
{
    const FieldVariableMap* map = page != nullptr ? page->GetFieldVariableMapAt(index) : nullptr;
    return map != nullptr && map->variable != nullptr ? VbsVariableName(*map->variable) : CString();
}

// The column of the procedure's select condition "field = @variable", null without one: only
// selects with a main table write their conditions.
const Field* ComparedColumn(const Procedure& procedure, const Variable* variable)
{
    // Insert, update and delete procedures, and procedures without a main table, never yield a
    // column, even if they have filters.
    if (variable == nullptr || procedure.GetMainTable() == nullptr ||
        procedure.IsInsertProcedure() || procedure.IsUpdateProcedure() ||
        procedure.IsDeleteProcedure())
        return nullptr;
    // Only a filter on exactly this variable with comparison kind 0 counts, and the first such
    // filter's field is returned.
    for (const FieldFilter* filter : procedure.GetFilters())
        if (filter->GetVariable() == variable && filter->GetField() != nullptr &&
            filter->GetComparisonKind() == 0)
            return filter->GetField();
    return nullptr;
}

// The procedure variable that the login call passes the value of the page's map at the index
// (0 the user name, 1 the password); null without one.
const Variable* PassedVariable(const LoginPage& page, const ProcedureInvokation& call, int index)
{
    const FieldVariableMap* map = page.GetFieldVariableMapAt(index);
    // FindProcedureVariableOf maps the page's variable to the procedure parameter the call passes
    // it to.
    return map != nullptr && map->variable != nullptr ? call.FindProcedureVariableOf(map->variable)
                                                      : nullptr;
}

// The maxlength attribute of the box of the page's map at the index: the length of the account
// column the login procedure compares its value with, as the ASP.NET login page sizes its user
// name box; none when no column is compared or its type sets no limit.
CString LoginBoxMaxLength(const LoginPage* page, int index)
{
    const ProcedureInvokation* call = page != nullptr ? page->GetLoginCall() : nullptr;
    const Procedure* procedure = call != nullptr ? call->GetProcedure() : nullptr;
    const Field* column = procedure != nullptr
                              ? ComparedColumn(*procedure, PassedVariable(*page, *call, index))
                              : nullptr;
    // When there is no call, no procedure or no compared column, MaxLengthAttribute gets 0.
    return MaxLengthAttribute(column != nullptr ? column->GetLongestText() : 0);
}

// Why the login call cannot tell one user from another, or empty when it can: its procedure
// must compare the user name and the password the page passes it, and the page must name the
// result fields that hold the user's id and role.
CString LoginCheckFault(const LoginPage& page, const ProcedureInvokation& call)
{
    const Procedure* procedure = call.GetProcedure();
    if (procedure == nullptr)
        return "the login call names no procedure";
    const char* values[] = {"user name", "password"};
    // Index 0 is checked before index 1, so the reason names the first missing comparison.
    // Example: a procedure comparing only the user name yields "... does not compare the
    // password".
    for (int index = 0; index < 2; ++index)
    {
        if (ComparedColumn(*procedure, PassedVariable(page, call, index)) == nullptr)
            return "the login procedure " + procedure->GetName() + " does not compare the " +
                   values[index];
    }
    // The result-field checks come after the procedure checks, so a page missing both reports the
    // procedure fault.
    if (page.GetUserNameField() == nullptr)
        return "the login page has no employee field";
    if (page.GetDesignationField() == nullptr)
        return "the login page has no designation field";
    return CString();
}

} // namespace

// dynamic_cast leaves m_loginPage null when the page is not a LoginPage, and the methods below
// guard against that.
LoginWriter::LoginWriter(const CString& folder, AspFile* file, const CString& templatePath,
                         FormInterface* page, bool noTemplate, const Module* module,
                         GenerationReport& report)
    : BaseWriter(folder, file, templatePath, noTemplate, report),
      m_loginPage(dynamic_cast<LoginPage*>(page)), m_module(module)
{
}

// Appends, without clearing the list, every map whose variable is of the given kind; maps without
// a variable are skipped.
void LoginWriter::FillList(std::vector<FieldVariableMap*>& list, int kind)
{
    if (m_loginPage == nullptr)
        return;
    for (FieldVariableMap* map : m_loginPage->GetFieldVariableMaps())
        if (map != nullptr && map->variable != nullptr && map->variable->GetKind() == kind)
            list.push_back(map);
}

void LoginWriter::FillListA()
{
    // listA gets the page-kind maps, and listB gets the parameter-kind maps.
    FillList(m_current->listA, Variable::pageKind);
}

void LoginWriter::FillListB()
{
    FillList(m_current->listB, Variable::parameterKind);
}

void LoginWriter::SetPageCaption()
{
    m_current->caption = "Login Page";
}

void LoginWriter::SetLayoutGrid()
{
    if (m_loginPage != nullptr)
        m_current->grid = m_loginPage->BuildLayoutGrid();
}

void LoginWriter::SetOwningPage()
{
    m_current->page = m_loginPage;
}

CString LoginWriter::GetOutputAddress() const
{
    return m_file != nullptr ? m_file->GetClassicFileName(FALSE) : CString();
}

void LoginWriter::Write()
{
    // BuildPageData comes first because the action writer below is handed m_current and reads it.
    BuildPageData();
    if (!LoadTemplate())
        return;
    // The boxes take every account the compared columns hold.
    CString page = m_templateText;
    // Each placeholder becomes the box's maxlength attribute, taken from the account column
    // compared for map 0 (user name) or map 1 (password).
    page.Replace("**UserNameMaxLength", LoginBoxMaxLength(m_loginPage, 0));
    page.Replace("**PasswordMaxLength", LoginBoxMaxLength(m_loginPage, 1));
    m_body.Write(0, "%s", page);
    SavePage();
    if (m_file != nullptr)
    {
        const int kind = m_file->GetFileKind();
        // The file's kind is 2 only while the action page is written and is then restored, so the
        // login file keeps its own kind.
        m_file->SetFileKind(2);
        LoginActionWriter(m_folder, m_file, m_current, m_module, m_report).WritePage();
        m_file->SetFileKind(kind);
    }
    // Logout.asp is written only when the template loaded, since a failed load returns before
    // this.
    WriteLogoutPage();
}

void LoginWriter::WriteLogoutPage()
{
    TextFile out(/*disabled=*/false, /*flush=*/false, '=', 60);
    out.Write(0, "<%%@ LANGUAGE=\"VBScript\" %%>\n");
    out.Write(0, "<!-- #include file = \"../_system/includes/functions.asp\" -->\n\n");
    out.Write(0, "<%%\n");
    out.Write(1, "On Error Resume Next\n");
    out.Write(1, "call Logout\n");
    out.Write(1, "Err_Trap()\n");
    // On Error Resume Next lets the script go past a failing step, and each Err_Trap follows one
    // of those steps. After logout the user is sent back to the login page.
    out.Write(1, "Response.redirect(\"../Login/login.asp\")\n");
    out.Write(1, "Err_Trap()\n");
    out.Write(0, "%%>\n");
    // Logout.asp is saved straight into the writer's folder under a fixed name, not through
    // SavePage.
    SaveClassicPage(m_folder + "Logout.asp", out.GetBuffer(), m_report);
}

LoginActionWriter::LoginActionWriter(const CString& folder, AspFile* file, PageWriteInfo* info,
                                     const Module* module, GenerationReport& report)
    : ActionWriter(folder, file, report),
      m_loginPage(file != nullptr ? dynamic_cast<LoginPage*>(file->GetOwnerPage()) : nullptr),
      m_module(module)
{
    // SetOwnsInfos(false) keeps this writer from taking ownership of the record that belongs to
    // the form writer.
    AddPageWriteInfo(info);
    SetOwnsInfos(false);
}

CString LoginActionWriter::GetOutputAddress() const
{
    return m_file != nullptr ? m_file->GetClassicFileName(FALSE) : CString();
}

CString LoginActionWriter::GetErrorRedirectPage()
{
    return "../Login/Login.asp";
}

bool LoginActionWriter::IsPassedBack(const FieldVariableMap& map)
{
    // Map 1 is the password. Every other map is passed back, and all maps are when there is no
    // login page.
    return m_loginPage == nullptr || m_loginPage->GetFieldVariableMapAt(1) != &map;
}

void LoginActionWriter::WriteValidateCall(int indent)
{
    m_body.Write(indent, "call ValidateData()\n");
}

void LoginActionWriter::WriteDimLines(int indent)
{
    m_body.Write(indent, "Dim strQry, rsQry\n");
    m_body.Write(indent, "Dim redir, redirString\n");
}

void LoginActionWriter::WriteLoginFailure(int indent)
{
    m_body.Write(indent, "sInfo = \"Login Failed : Invalid Username or Password.\"\n");
    // The message is URL-encoded in the generated script and appended after the form's own values
    // in redirString.
    m_body.Write(indent, "redir = \"../Login/Login.asp?\" & redirString & \"&strInfo=\" & %s\n",
                 UrlEncoded("sInfo"));
}

void LoginActionWriter::WriteExecuteQuery(int indent)
{
    m_body.Write(indent, "Function ExecuteQuery()\n\n");
    const ProcedureInvokation* call =
        m_loginPage != nullptr ? m_loginPage->GetLoginCall() : nullptr;
    // LoginCheckFault runs only when there is a call. A page without a login call gets no comment
    // and no skipped entry, but it still writes the failure branch.
    const CString fault = call != nullptr ? LoginCheckFault(*m_loginPage, *call) : CString();
    if (call == nullptr || !fault.IsEmpty())
    {
        // A user that cannot be checked does not get in; a login call that cannot check is
        // reported.
        if (!fault.IsEmpty())
        {
            m_body.Write(indent + 1, "' No user is let in: %s\n", fault);
            m_report.AddSkippedPage(m_loginPage->GetFormName() + " (" + GetOutputAddress() + ")",
                                    "it lets no user in: " + fault);
        }
        // In this branch ExecuteQuery only sets the failure redirect, so no user gets past the
        // login page.
        WriteLoginFailure(indent + 1);
        m_body.Write(indent, "End Function\n\n");
        WriteDecideDashboard(indent);
        return;
    }
    WriteProcedureCallString(*call, "strQry", indent + 1, false);
    m_body.Write(indent + 1, "set rsQry = server.CreateObject(\"ADODB.RecordSet\")\n\n");
    m_body.Write(indent + 1, "rsQry.Open strQry, glb_con, 1, 2\n");
    // An empty result means no user matched the name and password passed to the procedure.
    m_body.Write(indent + 1, "If rsQry.EOF Then\n");
    WriteLoginFailure(indent + 2);
    m_body.Write(indent + 1, "Else\n");
    const CString employee = FieldNameOrEmpty(m_loginPage->GetUserNameField());
    const CString role = FieldNameOrEmpty(m_loginPage->GetDesignationField());
    const int level = indent + 2;
    // The user name cookie holds the posted value of map 0, and the password cookie is blanked,
    // not filled with the typed password.
    m_body.Write(level, "Response.cookies(\"username\") = %s\n", MapVariableName(m_loginPage, 0));
    m_body.Write(level, "Response.cookies(\"password\") = \"\"\n");
    // The id and designation are read from the result row by the field names the page set;
    // LoginCheckFault has already ensured both exist.
    m_body.Write(level, "Response.cookies(\"glb_EmployeeId\") = rsQry(\"%s\")\n", employee);
    m_body.Write(level, "Response.cookies(\"glb_DesigId\") = rsQry(\"%s\")\n", role);
    m_body.Write(level, "Session(\"glb_EmployeeId\") = rsQry(\"%s\")\n", employee);
    m_body.Write(level, "Session(\"glb_DesigId\") = rsQry(\"%s\")\n", role);
    m_body.Write(level, "redir = DecideDashboard(rsQry(\"%s\"))\n", role);
    m_body.Write(indent + 1, "End if\n");
    m_body.Write(indent, "End Function\n\n");
    WriteDecideDashboard(indent);
}

void LoginActionWriter::WriteDecideDashboard(int indent)
{
    // Without a module, no DecideDashboard function is written.
    if (m_module == nullptr)
        return;
    m_body.Write(indent, "Function DecideDashboard(DesigId)\n\n");
    const char* prefix = "";
    // The first role opens with "If" and each later one with "ElseIf". Example: roles 3 and 7 give
    // "If DesigId = 3 Then ... ElseIf DesigId = 7 Then ... End If".
    for (const Designation* role : m_module->GetDesignations())
    {
        m_body.Write(indent + 1, "%sIf DesigId = %d Then\n", prefix, role->GetId());
        prefix = "Else";
        const DashBoardPage* page = role->GetDashBoardPage();
        const AspFile* file = page != nullptr ? page->GetAspFileAt(0) : nullptr;
        // A role with no dashboard file gets an empty branch, so DecideDashboard returns empty for
        // it.
        if (file != nullptr)
            m_body.Write(indent + 2, "DecideDashboard = \"%s\"\n", ClassicAddress(file, true));
    }
    // "End If" is written only when at least one "If" was.
    if (!m_module->GetDesignations().empty())
        m_body.Write(indent + 1, "End If\n");
    m_body.Write(indent, "End Function\n");
}
