/*
 * Drives the classic Write All command end to end in a running program whose new project "Shop" is
 * saved into a temp folder. Each test queues dialog answers in the order the command shows its
 * dialogs, runs the command, then checks the files written, the status bar, message boxes and
 * logs. The fixture renames every dashboard page so that the command's duplicate-name check passes
 * before any test runs.
 */
#include "editors/WarningDlg.h"
#include "editors/WriteSelectionDlg.h"
#include "entities/DashBoardPage.h"
#include "entities/Procedure.h"
#include "gen_classic/AspWriteAll.h"
#include "platform/core/HostPath.h"
#include "tests/shell/ShellTestSupport.h"

#include <regex>
#include <string>

namespace
{
// A new project "Shop" saved as Shop.wvt, writing into the temp folder.
class ClassicWriteCommandTest : public ::testing::Test
{
protected:
    // Name and path are set before the save, and the file dialog's answer is queued before
    // ID_FILE_SAVE so that the save finds it waiting and writes Shop.wvt into the temp folder.
    ClassicWriteCommandTest()
    {
        program.Project().SetProjectName("Shop");
        program.Project().SetProjectPath(program.folder.Path().c_str());
        program.files.Answer(program.PathOf("Shop.wvt").c_str());
        program.Command(ID_FILE_SAVE);
        // A new project's dashboard and dashboard page share their name, which the classic
        // Write All refuses as a duplicate.
        for (int i = 0; i < program.Project().GetModuleCount(); ++i)
            for (DashBoardPage* page : program.Project().GetModuleAt(i)->GetDashBoardPages())
                page->SetName(page->GetFormName() + "_Page");
    }

    // The temp folder is also the project path, so each output of Write All resolves against it.
    std::filesystem::path Path(const char* relative) const
    {
        return program.folder.Path() / relative;
    }

    RunningProgram program;
};

TEST_F(ClassicWriteCommandTest, WriteAllAsksItsQuestionsAndWritesTheLoginPagesMenusAndLogs)
{
    // Queued answers are used in order: first the database warning, then the write selection.
    // Cancel here declines altering the database, so writing goes on.
    program.dialogs.Answer(
        [](CDialog& dialog, DialogDriver& user)
        {
            EXPECT_EQ(dialog.GetTemplateId(), WarningDlg::IDD);
            EXPECT_EQ(user.GetText(WarningDlg::IDC_MESSAGE),
                      "Do you want to alter existing DataBase ?");
            user.PressCancel();
        });
    program.dialogs.Answer(
        [](CDialog& dialog, DialogDriver& user)
        {
            EXPECT_EQ(dialog.GetTemplateId(), WriteSelectionDlg::IDD);
            EXPECT_EQ(user.GetText(WriteSelectionDlg::IDC_MESSAGE),
                      "There are no Errors or Warnings");
            // Ticking Menus is what makes TopMenus.js and LeftMenusOnClick.js appear among the
            // written files checked below.
            user.SetCheck(WriteSelectionDlg::IDC_MENUS, true);
            user.PressOk();
        });
    program.Command(ID_CLASSIC_WRITE_ALL);
    // Zero means every dialog the command opened met a queued answer.
    EXPECT_EQ(program.dialogs.UnscriptedCount(), 0u);
    for (const char* written :
         {"Login/Login.asp", "Login/Login_action.asp", "Login/Logout.asp", "BaseModule",
          "_system/js/TopMenus.js", "_system/js/LeftMenusOnClick.js", "Shop/scripts"})
        EXPECT_TRUE(std::filesystem::exists(Path(written))) << written;
    EXPECT_FALSE(std::filesystem::is_empty(Path("Shop/scripts"))) << "the SQL Server script";
    EXPECT_TRUE(std::filesystem::exists(Path("Shop_backup")));
    // The calls of the new project's lists and report that no classic page makes are noted in one
    // message and the log; nothing fails.
    const std::string status = program.Frame().GetStatusBar()->GetPaneText(0).str();
    const std::string log = ReadHostFile(ToHostPath(AspWriteAll::WriteErrorsLogPath()));
    ASSERT_EQ(program.boxes.Shown().size(), 1u);
    EXPECT_EQ(status, "Writing completed");
    const std::string notes =
        "These calls of functions of data classes are not made by the classic pages, which run "
        "procedures:\n"
        "ChangePassword_form: personnel_role_id (_personnel_role.SelectAllRecords)\n"
        "useraccount_form: personnel_role_id (_personnel_role.SelectAllRecords)\n"
        "useraccount Report: group 1 (_useraccount.SelectAllRecords)";
    // rfind with position 0 only matches at the start, so this checks that the message begins with
    // the notes.
    EXPECT_EQ(program.boxes.Shown()[0].text.rfind(notes, 0), 0u) << program.boxes.Shown()[0].text;
    // The log's lines end as Windows ends them.
    EXPECT_NE(log.find(std::regex_replace(notes, std::regex("\n"), "\r\n")), std::string::npos)
        << log;
}

TEST_F(ClassicWriteCommandTest, AlteringTheDatabaseShowsTheDatabasePaneAndTheReviewReportIsWritten)
{
    // OK on the warning chooses to alter the database: only the warning is shown, no Login pages
    // are written and the SQL pane is shown instead.
    program.dialogs.Answer([](CDialog&, DialogDriver& user) { user.PressOk(); });
    program.Command(ID_CLASSIC_WRITE_ALL);
    EXPECT_EQ(program.dialogs.Shown(), std::vector<UINT>{WarningDlg::IDD});
    EXPECT_FALSE(std::filesystem::exists(Path("Login")));
    EXPECT_EQ(program.Frame().GetCurrentRightPane(), RightPane::SQLView);

    // The review report is written on its own command after the database path; it starts with the
    // procedures section and also holds a menus section.
    program.Command(ID_REVIEW_REPORT);
    const std::string report = ReadHostFile(Path("_system/scripts/ReviewReport.txt"));
    EXPECT_EQ(report.rfind("*************Procedures to be Reviewed*************\r\n", 0), 0u);
    EXPECT_NE(report.find("*************Menus to be Reviewed*************"), std::string::npos);
    EXPECT_TRUE(program.boxes.Shown().empty());
}

TEST_F(ClassicWriteCommandTest, AnErrorOfTheProjectGoesToItsLogAndNothingIsWritten)
{
    // A procedure with no main table makes the project's checks report an error.
    auto* procedure = new Procedure;
    procedure->SetName("PRC_orphan");
    program.Project().GetBaseModule()->Append(procedure);
    program.dialogs.Answer([](CDialog&, DialogDriver& user) { user.PressCancel(); });
    program.dialogs.Answer(
        [](CDialog&, DialogDriver& user)
        {
            // Find returning 0 means the selection message starts with the error text.
            EXPECT_EQ(user.GetText(WriteSelectionDlg::IDC_MESSAGE).Find("Error has occured! "), 0);
            user.PressOk();
        });
    program.Command(ID_CLASSIC_WRITE_ALL);
    // The error log holds exactly the one error, and no Login folder is written.
    EXPECT_EQ(ReadHostFile(Path("ErrorLog.txt")),
              "Error : \r\nMain Tables is not present for procedure\r\n\tPRC_orphan\r\n");
    EXPECT_FALSE(std::filesystem::exists(Path("Login")));
}
} // namespace
