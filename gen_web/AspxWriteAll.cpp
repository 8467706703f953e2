/*
 * Drives one generation run. It first checks names and that the project path can be made and
 * written, then writes the project-wide files: the project file, the web configuration, the
 * utility classes with the menus, and the SQL scripts. It then writes each chosen module's pages
 * through a fresh AspxObjectWriter per page object, and ends with the page-clash and project-item
 * checks and an optional copy of the user's modified files. All writers add to the one m_report,
 * and whether that report is empty at the end decides the result of Run. m_writers refers either
 * to an owned ProjectWriterSet or to the caller's set.
 */
#include "gen_web/AspxWriteAll.h"

#include "entities/ApplicationReport.h"
#include "entities/DashBoardPage.h"
#include "entities/Form.h"
#include "entities/LoginPage.h"
#include "entities/RDLCReport.h"
#include "entities/Transaction.h"
#include "gen_web/AspNetPages.h"
#include "gen_web/AspxObjectWriter.h"
#include "gen_web/DataClassUse.h"
#include "gen_web/PageClashCheck.h"
#include "gen_web/ProjectFolder.h"
#include "gen_web/ProjectItemCheck.h"
#include "gen_web/ProjectWriterSet.h"
#include "model/FileUtilities.h"
#include "model/ForgeonProject.h"
#include "model/Module.h"
#include "model/ProjectNameCheck.h"
#include "model/Table.h"
#include "platform/core/HostPath.h"
#include "platform/core/LargeStack.h"
#include "platform/core/MessageBox.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

// The owned set is given m_report, which is declared before m_ownWriters and so is already built.
// m_writers is declared after m_ownWriters, so binding it to *m_ownWriters here is valid;
// reordering these members would break either step.
AspxWriteAll::AspxWriteAll(ForgeonProject* project)
    : m_project(project), m_ownWriters(std::make_unique<ProjectWriterSet>(*project, m_report)),
      m_writers(*m_ownWriters)
{
}

// m_ownWriters stays null here, so the caller's writer set must outlive this object.
AspxWriteAll::AspxWriteAll(ForgeonProject* project, WriterSet& writers)
    : m_project(project), m_writers(writers)
{
}

AspxWriteAll::~AspxWriteAll() = default;

bool AspxWriteAll::Run(Module* module, bool copyModifiedFiles)
{
    // Re-enters Run inside LargeStack::Run so the whole run happens on the large stack; IsActive
    // is then true, which stops the recursion after one level.
    if (!LargeStack::IsActive())
        return LargeStack::Run([&] { return Run(module, copyModifiedFiles); });
    // A refused name check returns false before anything is written; NamesChecked() lets a caller
    // that has just checked skip it.
    if (!m_namesChecked && !CheckNamesBeforeWrite(*m_project, module, nullptr))
        return false;
    m_report.ForgetFolders();
    if (!IsOutputFolderWritable())
    {
        // errno is read at once, before building the message or showing the box can overwrite it.
        const int error = errno;
        AfxMessageBox(UnwritableFolderMessage("Could not write output at ", OutputPath(), error));
        return false;
    }
    GuardProjectFolder(m_report, *m_project);
    WriteProjectFiles();
    WriteConfiguration();
    WriteUtilClasses();
    WriteSqlScripts(module);
    // The current module is saved so it can be restored after each module has been made current
    // for its own pages.
    Module* const wasCurrent = m_project->GetCurrentModule();
    for (int i = 0; i < m_project->GetModuleCount(); ++i)
    {
        Module* current = m_project->GetModuleAt(i);
        // A non-null module restricts the loop to that module; with null, every module is written.
        if (module != nullptr && module != current)
            continue;
        m_project->SetCurrentModule(current);
        current->RenameAllVariablesAfterFields();
        WriteModulePages(*current);
    }
    // The project is left as the run found it.
    m_project->SetCurrentModule(wasCurrent);
    // The clash and project-item checks run after every page is written, so they see the whole
    // output.
    ReportPageClashes(*m_project, m_report);
    ReportMissingProjectItems(*m_project, m_report, module);
    if (copyModifiedFiles)
        CopyModifiedFiles();
    // Only an empty report counts as success; otherwise the closing text is shown and false is
    // returned, so a caller never sees true alongside a shown report.
    if (m_report.IsEmpty())
        return true;
    AfxMessageBox(GetClosingText(""));
    return false;
}

CString AspxWriteAll::OutputPath() const
{
    // A project without settings gives an empty path, which IsOutputFolderWritable then refuses.
    return m_project->GetProjectSettings() != nullptr ? m_project->GetProjectPath() : CString();
}

bool AspxWriteAll::IsOutputFolderWritable()
{
    const CString path = OutputPath();
    // Short-circuits: an empty path fails without touching the disk, and the folder chain is made
    // before its writability is tested.
    return !path.IsEmpty() && m_report.MakeFolderChain(path) && IsFolderWritable(path);
}

void AspxWriteAll::WriteProjectFiles()
{
    m_writers.WriteVSProject();
}

void AspxWriteAll::WriteConfiguration()
{
    m_writers.WriteWebConfig();
}

void AspxWriteAll::WriteUtilClasses()
{
    // The five utility classes come from a fixed list, each handed to the writer set by file name;
    // the menus follow.
    for (const char* fileName : {"DBHandler.cs", "ControlFieldHandler.cs", "UtilHandler.cs",
                                 "CSSHandler.cs", "ReportXMLWriter.cs"})
        m_writers.WriteUtilClass(fileName);
    m_writers.WriteMenus();
}

void AspxWriteAll::WriteSqlScripts(Module* module)
{
    m_writers.WriteSqlScripts(module);
}

void AspxWriteAll::WriteModulePages(Module& module)
{
    // A module without a login page simply writes none.
    if (LoginPage* loginPage = module.GetLoginPage())
        m_writers.WriteLoginPage(*loginPage);
    // Each page object gets its own short-lived AspxObjectWriter; all of them share m_writers and
    // m_report.
    for (Form* form : module.GetMasterForms())
        AspxObjectWriter(m_project, form, m_writers, m_report).WriteForm();
    for (Transaction* transaction : module.GetTransactions())
        AspxObjectWriter(m_project, transaction, m_writers, m_report).WriteTransaction();
    for (ApplicationReport* report : module.GetReports())
        AspxObjectWriter(m_project, report, m_writers, m_report).WriteReport();
    for (RDLCReport* report : module.GetRDLCReports())
        AspxObjectWriter(m_project, report, m_writers, m_report).WriteRDLCReport();
    for (DashBoardPage* page : module.GetDashBoardPages())
        AspxObjectWriter(m_project, page, m_writers, m_report).WriteDashBoardPage();
    // Data classes of tables that pages call, then the login data classes, then one note per page
    // that has no ASP.NET writer.
    WriteCalledDataClasses(module);
    m_writers.WriteLoginDataClasses();
    for (const PageWithoutAspNetWriter& page : PagesWithoutAspNetWriter(module))
        m_report.AddNote("These pages are not generated for the ASP.NET application:",
                         page.page->GetFormName(), page.kind);
}

void AspxWriteAll::CopyModifiedFiles()
{
    // The "_modifiedCode" folder sits inside the project folder; its host form is used only in the
    // notes.
    const CString source = GetProjectFolder(*m_project) + "_modifiedCode";
    const CString heading = "Your modified files were not copied:";
    const CString shownSource = ToHostPath(source).c_str();
    // A call left out of a page is no file missing: the user's own file may be the mend.
    if (!m_report.WroteEveryPage())
    {
        m_report.AddNote(heading, shownSource, "not every file was written");
        return;
    }
    // The error_code overload turns a missing or unreadable folder into a note instead of an
    // exception; the iterator serves only as that probe.
    std::error_code error;
    std::filesystem::directory_iterator folder(ToHostPath(source), error);
    if (error)
    {
        m_report.AddNote(heading, shownSource, error.message().c_str());
        return;
    }
    // ReplaceModifiedFiles does the actual copying, reporting into the same report.
    ReplaceModifiedFiles(m_project, m_report).Run();
}

// The classes that pages call of tables without a page of their own, which the project file
// lists as it lists those of the tables with pages.
void AspxWriteAll::WriteCalledDataClasses(Module& module)
{
    std::vector<Table*> tables;
    module.GetAllTables(tables);
    for (Table* table : tables)
    {
        // System tables are skipped, and tables with a page of their own get their data class from
        // that page's writer.
        if (!table->IsSystemTable() && !m_project->HasPageOnTable(table) &&
            IsDataClassCalled(*m_project, *table))
            m_writers.WriteDataClass(*table);
    }
}
