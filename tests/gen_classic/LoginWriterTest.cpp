/*
 * Tests the classic login page writer from start to finish. A fixture puts a login page into a
 * GenWebProject and wires a PRC_Login call whose parameters take the page's own variables. It then
 * adds roles, with or without dashboards, runs LoginWriter into the project's Login folder and
 * reads the written pages back without carriage returns. The tests compare pages with golden
 * files, report login calls that compare no user name or password, fit the form's box lengths to
 * the account columns, and run the pages through the page check and node. StepRecorder records the
 * order of BaseWriter's page-data steps and checks how it loads templates.
 */
#include "gen_classic/LoginWriter.h"
#include "entities/AspFile.h"
#include "entities/DashBoardPage.h"
#include "entities/Designation.h"
#include "entities/LoginPage.h"
#include "entities/Procedure.h"
#include "entities/ProcedureInvokation.h"
#include "entities/Variable.h"
#include "gen_classic/BaseWriter.h"
#include "gen_classic/PageWriteInfo.h"
#include "gen_classic/RequestReader.h"
#include "gen_web/TemplatePageWriter.h"
#include "model/Field.h"
#include "model/FieldFilter.h"
#include "model/ProjectSettings.h"
#include "tests/gen_classic/ClassicGolden.h"
#include "tests/gen_web/GenWebProject.h"
#include "tests/gen_web/ToolRun.h"
#include "tests/model/ModelBuilders.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>

namespace
{

// The default login page of BaseModule calling PRC_Login over useraccount, which compares
// the user name and the password the page passes it; the roles and their dashboards are added
// by the tests.
class LoginFixture
{
public:
    // With withCall false, the procedure stays unnamed and the page gets no login call; the
    // no_call golden and the last form case use this.
    explicit LoginFixture(bool withCall = true)
    {
        m_fixture.Base().SetLoginPage(m_page);
        m_page->CreateDefaultControls();
        // The page file made here at index 0 is the one File() returns and the writer is given.
        m_page->CreateLoginAspFile(0);
        m_employee->Set("Employee_Id", "Employee", FieldTypeInt, 4, 0, nullptr, "", false, false,
                        false, false, false);
        m_role->Set("Desig_Id", "Role", FieldTypeInt, 4, 0, nullptr, "", false, false, false, false,
                    false);
        m_page->SetUserNameField(m_employee.get());
        m_page->SetDesignationField(m_role.get());
        if (!withCall)
            return;
        m_procedure->SetName("PRC_Login");
        m_procedure->SetMainTable(m_accounts.get());
        auto* call = new ProcedureInvokation;
        call->SetProcedure(m_procedure.get());
        // Each loop pass adds a filter to the procedure and pairs that filter's parameter with a
        // page variable, so the call passes the user name and then the password.
        for (const char* name : {"username", "password"})
        {
            Field* field = m_accounts->FindFieldByName(name);
            m_procedure->AddFieldFilter(field);
            FieldVariableMap parameter;
            m_procedure->FindFieldParameterByField(field, parameter);
            // The page variable is picked by the number of pairs made so far: username takes the
            // page's variable map at 0, password the one at 1.
            const FieldVariableMap* value =
                m_page->GetFieldVariableMapAt(static_cast<int>(call->GetVariablePairs().size()));
            call->AddVariablePair(new VariablePair{parameter.variable, value->variable});
        }
        m_page->SetLoginCall(call);
    }

    LoginPage& Page() { return *m_page; }
    Procedure& LoginProcedure() { return *m_procedure; }
    Table& Accounts() { return *m_accounts; }

    // A role of the module with the id, and a dashboard page of its own when named.
    void AddRole(int id, const char* dashboard)
    {
        // The id is given through the class counter, which is set to id - 1 just before the
        // Designation is made.
        Designation::SetIdCounter(id - 1);
        auto* role = new Designation(TRUE);
        role->SetName("Role" + std::to_string(id));
        m_fixture.Base().Append(role);
        if (dashboard == nullptr)
            return;
        auto* page = NewPage<DashBoardPage>(dashboard);
        m_fixture.Base().Append(page);
        // A dashboard's page file is owned as a dashboard page, so the login writer can send the
        // role's users to it.
        page->CreateAspFile(0, AspFile::dashBoardPageOwner);
        role->SetDashBoardPage(page);
    }

    void Write(const CString& templatePath = ProjectSettings::GetClassicTemplatePath())
    {
        CString path = templatePath;
        // The writer reads LoginTemplate.asp beside the given template; a folder with no such file
        // makes it skip the pages, as the missing-template test expects.
        path.Replace("Template.asp", "LoginTemplate.asp");
        LoginWriter(m_fixture.Project().GetProjectPath() + "Login/", File(), path, m_page, false,
                    &m_fixture.Base(), m_fixture.Report())
            .Write();
    }

    AspFile* File() { return m_page->GetAspFileAt(0); }
    std::filesystem::path PagePath(const char* name) const
    {
        return m_fixture.Root() / "Login" / name;
    }
    std::string Read(const char* name) const
    {
        // Carriage returns are removed so the comparisons hold whatever line endings the writer
        // used.
        std::string text = ReadHostFile(PagePath(name));
        std::erase(text, '\r');
        return text;
    }
    GenWebProject& Project() { return m_fixture; }

private:
    GenWebProject m_fixture;
    LoginPage* m_page = new LoginPage;
    std::unique_ptr<Field> m_employee = std::make_unique<Field>();
    std::unique_ptr<Field> m_role = std::make_unique<Field>();
    // The accounts table the login procedure filters, with the username and password columns its
    // filters compare.
    std::unique_ptr<Table> m_accounts{
        NewTable("useraccount", Table::masterKind, {"username", "password"})};
    std::unique_ptr<Procedure> m_procedure = std::make_unique<Procedure>();
};

// Records the order of the page-data steps.
class StepRecorder : public BaseWriter
{
public:
    StepRecorder(const CString& templatePath, bool noTemplate, GenerationReport& report)
        : BaseWriter("", nullptr, templatePath, noTemplate, report)
    {
    }

    void Write() override {}
    // Build and Load expose BaseWriter's protected steps; each override below only appends its
    // token, so the call order can be compared as one string.
    void Build() { BuildPageData(); }
    bool Load() { return LoadTemplate(); }
    const PageWriteInfo& Current() const { return *m_current; }

    std::string steps;

protected:
    void PageDataStepA() override { steps += "A "; }
    void FillListA() override { steps += "listA "; }
    void FillListB() override { steps += "listB "; }
    void PageDataStepB() override { steps += "B "; }
    void PageDataStepC() override { steps += "C "; }
    void PageDataStepD() override { steps += "D "; }
    void PageDataStepE() override { steps += "E "; }
    void SetPageCaption() override { steps += "caption "; }
    void SetLayoutGrid() override { steps += "grid "; }
    void PageDataStepF() override { steps += "F "; }
    void PageDataStepG() override { steps += "G "; }
    // The last step appends no trailing space, so the expected order string ends with "page".
    void SetOwningPage() override { steps += "page"; }
};

} // namespace

TEST(LoginWriterTest, ThePagesMatchTheExpectedFilesForRolesWithAndWithoutDashboards)
{
    struct Case
    {
        const char* golden;
        std::vector<std::pair<int, const char*>> roles;
        bool withCall;
    };
    // Roles with dashboards, a role without one, no roles at all, and a page with no login call
    // each give their own golden action page.
    const std::vector<Case> cases = {
        {"login/Login_action_roles.asp", {{1, "Home"}, {2, nullptr}, {3, "Sales Board"}}, true},
        {"login/Login_action_no_roles.asp", {}, true},
        {"login/Login_action_no_call.asp", {{1, nullptr}}, false},
    };
    for (const Case& c : cases)
    {
        LoginFixture login(c.withCall);
        for (const auto& [id, dashboard] : c.roles)
            login.AddRole(id, dashboard);
        login.Write();
        // ASSERT stops at the first reported problem and prints the report, since a skipped page
        // would leave nothing to compare.
        ASSERT_TRUE(login.Project().Report().IsEmpty()) << login.Project().Report().GetText().str();
        ExpectGolden(c.golden, login.Read("Login_action.asp"));
        // Logout.asp is expected to be the same in every case, whatever the roles or the call.
        ExpectGolden("login/Logout.asp", login.Read("Logout.asp"));
    }
}

// A login call that cannot tell one user from another lets nobody in, and Write All names it.
TEST(LoginWriterTest, ALoginCallThatChecksNoUserLetsNoneInAndIsReported)
{
    const struct
    {
        const char* fault;
        std::function<void(LoginFixture&)> change;
    } cases[] = {
        // A procedure made in the procedure editor: parameters, but no conditions.
        {"the login procedure PRC_Login does not compare the user name",
         [](LoginFixture& login)
         {
             // Deleting filter 0 until none remain leaves the procedure with parameters but no
             // conditions.
             while (!login.LoginProcedure().GetFilters().empty())
                 login.LoginProcedure().DeleteFieldFilter(login.LoginProcedure().GetFilters()[0]);
         }},
        {"the login procedure PRC_Login does not compare the password",
         [](LoginFixture& login) { login.LoginProcedure().GetFilters()[1]->SetComparisonKind(3); }},
        {"the login procedure PRC_Login does not compare the user name",
         [](LoginFixture& login) { login.LoginProcedure().SetMainTable(nullptr); }},
        {"the login procedure PRC_Login does not compare the password",
         [](LoginFixture& login)
         {
             // Clearing the pair of the password filter's variable leaves the call passing nothing
             // for the password.
             login.Page().GetLoginCall()->ClearVariablePairOf(
                 login.LoginProcedure().GetFilters()[1]->GetVariable());
         }},
        {"the login procedure PRC_useraccount_Delete does not compare the user name",
         [](LoginFixture& login)
         {
             // A standard-kind procedure by another name is expected to be reported as not
             // comparing the user name.
             login.LoginProcedure().SetName("PRC_useraccount_Delete");
             login.LoginProcedure().SetKind(Procedure::standardKind);
         }},
        {"the login call names no procedure",
         [](LoginFixture& login) { login.Page().GetLoginCall()->SetProcedure(nullptr); }},
        {"the login page has no employee field",
         [](LoginFixture& login) { login.Page().SetUserNameField(nullptr); }},
        {"the login page has no designation field",
         [](LoginFixture& login) { login.Page().SetDesignationField(nullptr); }},
    };
    for (const auto& c : cases)
    {
        LoginFixture login;
        login.AddRole(1, nullptr);
        c.change(login);
        login.Write();
        // Each fault skips the action page in the report and names the exact fault after "it lets
        // no user in: ".
        EXPECT_EQ(login.Project().Report().GetText(),
                  CString("These pages were skipped:\nLogin Page (Login_action.asp) (it lets no "
                          "user in: ") +
                      c.fault + ")");
        const std::string page = login.Read("Login_action.asp");
        // The written action page still exists and ends its function by refusing the login: it
        // sets the failure message and redirects to Login.asp.
        EXPECT_NE(page.find("\t' No user is let in: " + std::string(c.fault) +
                            "\n"
                            "\tsInfo = \"Login Failed : Invalid Username or Password.\"\n"
                            "\tredir = \"../Login/Login.asp?\" & redirString & \"&strInfo=\" & "
                            "Server.URLEncode(sInfo & \"\")\nEnd Function\n"),
                  std::string::npos)
            << page;
        // A refusing page neither builds a query nor reads a record.
        EXPECT_EQ(page.find("strQry ="), std::string::npos) << c.fault;
        EXPECT_EQ(page.find("rsQry("), std::string::npos) << c.fault;
    }
    LoginFixture login;
    login.AddRole(1, nullptr);
    // A comparison kind of 3 on the user name filter leaves the refusing page, which must still
    // pass the page check.
    login.LoginProcedure().GetFilters()[0]->SetComparisonKind(3);
    login.Write();
    // _system is copied to the project root so the page's ../_system includes resolve during the
    // check.
    std::filesystem::copy(ClassicData("_system"), login.Project().Root() / "_system",
                          std::filesystem::copy_options::recursive);
    EXPECT_EQ("", Joined(CheckPageFile(login.PagePath("Login_action.asp"))));
}

// The form is the template with its boxes as long as the account columns that the login
// procedure compares (no limit where no text column is compared), whatever their types and
// sizes; every page passes the page check and node.
TEST(LoginWriterTest, TheFormsBoxesTakeEveryAccountAndEveryPagePassesThePageCheckAndNode)
{
    struct Case
    {
        int nameType, nameSize, passwordType, passwordSize;
        bool withCall;
        const char* nameLength;
        const char* passwordLength;
    };
    // Text columns give their size as maxlength; the int column gives 11 and the text column no
    // attribute. With no call, neither box has a limit.
    const Case cases[] = {
        {FieldTypeVarchar, 50, FieldTypeVarchar, 50, true, " maxlength = \"50\"",
         " maxlength = \"50\""},
        {FieldTypeNVarchar, 200, FieldTypeChar, 12, true, " maxlength = \"200\"",
         " maxlength = \"12\""},
        {FieldTypeNChar, 1, FieldTypeVarchar, 4000, true, " maxlength = \"1\"",
         " maxlength = \"4000\""},
        {FieldTypeInt, 4, FieldTypeText, 16, true, " maxlength = \"11\"", ""},
        {FieldTypeVarchar, 50, FieldTypeVarchar, 50, false, "", ""},
    };
    std::string form = ReadHostFile(std::filesystem::path(ProgramFolder()) /
                                    "_system/Templates/LoginTemplate.asp");
    std::erase(form, '\r');
    for (const Case& c : cases)
    {
        LoginFixture login(c.withCall);
        for (const auto& [name, type, size] : {std::tuple{"username", c.nameType, c.nameSize},
                                               {"password", c.passwordType, c.passwordSize}})
        {
            login.Accounts().FindFieldByName(name)->SetType(type);
            login.Accounts().FindFieldByName(name)->SetSize(size);
        }
        login.AddRole(1, "Home");
        login.Write();
        std::string expected = form;
        // 19 is the length of "**UserNameMaxLength" and of "**PasswordMaxLength" (2 + 17), so each
        // marker is replaced whole. An empty expectation removes it.
        expected.replace(expected.find("**UserNameMaxLength"), 19, c.nameLength);
        expected.replace(expected.find("**PasswordMaxLength"), 19, c.passwordLength);
        // The form reads the message and the user name through the request reader.
        EXPECT_EQ(login.Read("Login.asp"), WithRequestReader((expected + "\n").c_str()).str())
            << c.nameLength;
        std::filesystem::copy(ClassicData("_system"), login.Project().Root() / "_system",
                              std::filesystem::copy_options::recursive);
        for (const char* name : {"Login.asp", "Login_action.asp", "Logout.asp"})
            EXPECT_EQ("", Joined(CheckPageFile(login.PagePath(name)))) << name;
        const std::vector<std::string> scripts = PageScripts(login.Read("Login.asp"));
        // Login.asp carries exactly one script element, which node must accept.
        ASSERT_EQ(scripts.size(), 1u);
        ExpectNodeAccepts(scripts, login.Project().Root());
    }
}

TEST(LoginWriterTest, ThePageFileKeepsItsKindAndAMissingTemplateSkipsThePages)
{
    // The writer must leave the page file's kind as it was, whether 0 or 7.
    for (const int kind : {0, 7})
    {
        LoginFixture login;
        login.File()->SetFileKind(kind);
        login.Write();
        EXPECT_EQ(login.File()->GetFileKind(), kind);
    }
    LoginFixture login;
    // The path gets its name replaced with LoginTemplate.asp in a missing folder, so exactly one
    // page is skipped. The report names the template, and no action page is written.
    login.Write("/no/such/folder/Template.asp");
    ASSERT_EQ(login.Project().Report().GetSkippedPages().size(), 1u);
    EXPECT_NE(login.Project().Report().GetText().Find("LoginTemplate.asp"), -1);
    EXPECT_FALSE(std::filesystem::exists(login.PagePath("Login_action.asp")));
}

TEST(BaseWriterTest, BuildsThePageDataInItsOrderAndReadsTemplatesLineByLine)
{
    GenerationReport report;
    StepRecorder builder("", false, report);
    builder.Build();
    // BuildPageData calls the steps in this order, once each.
    EXPECT_EQ(builder.steps, "A listA listB B C D E caption grid F G page");
    // The recorder's steps fill nothing, so the current page info keeps its empty list and
    // caption.
    EXPECT_TRUE(builder.Current().listA.empty());
    EXPECT_EQ(builder.Current().caption, "");

    GenWebProject project;
    const struct
    {
        const char* text;
        const char* expected;
    } templates[] = {
        {"first\r\nsecond\r\n", "first\nsecond\n\n"},
        {"first\nsecond", "first\nsecond\n\n"},
        {"", "\n"},
    };
    for (const auto& t : templates)
    {
        WriteHostFile(project.Root() / "t.asp", t.text);
        StepRecorder reader(project.Temp().ModelPath("t.asp"), false, report);
        EXPECT_TRUE(reader.Load());
        EXPECT_EQ(reader.GetTemplateText(), t.expected) << t.text;
    }
    // With noTemplate set, Load succeeds without reading the file and leaves the text empty.
    StepRecorder skipped(project.Temp().ModelPath("t.asp"), true, report);
    EXPECT_TRUE(skipped.Load());
    EXPECT_EQ(skipped.GetTemplateText(), "");
    // None of these loads reports anything.
    EXPECT_TRUE(report.IsEmpty());
}

// The classic templates of the program folder, whatever the page-template setting: their
// server script balances, their scripts pass node, and each has its insertion markers.
TEST(ClassicTemplatesTest, TheProgramsClassicTemplatesAreReadAndPassTheChecks)
{
    GenWebProject project;
    // The page-template setting is changed to show that the classic templates load regardless of
    // it.
    project.Project().GetProjectSettings()->SetPageTemplate(4);
    TemplatePageWriter writer(&project.Project(), project.Report());
    const struct
    {
        bool (TemplatePageWriter::*load)();
        std::size_t markers;
    } templates[] = {{&TemplatePageWriter::LoadClassicTemplate, 4},
                     {&TemplatePageWriter::LoadFrameTemplate, 4}};
    for (const auto& t : templates)
    {
        ASSERT_TRUE((writer.*t.load)());
        const std::string page = writer.GetPageText().str();
        std::size_t markers = 0;
        // Each search starts one past the last hit, so every "**Include" marker is counted once.
        for (std::size_t at = page.find("**Include"); at != std::string::npos;
             at = page.find("**Include", at + 1))
            ++markers;
        EXPECT_EQ(markers, t.markers);
        EXPECT_EQ("", Joined(ScriptProblems(page)));
        ExpectNodeAccepts(PageScripts(page), project.Root());
    }
    std::string login = ReadHostFile(std::filesystem::path(ProgramFolder()) /
                                     "_system/Templates/LoginTemplate.asp");
    EXPECT_EQ("", Joined(ScriptProblems(login)));
    // The login template must post its form to the action page that LoginWriter writes.
    EXPECT_NE(login.find("action = \"Login_action.asp\""), std::string::npos);
}
