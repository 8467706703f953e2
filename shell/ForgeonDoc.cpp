/*
 * Keeps the open project in a ProjectStore and decides when it counts as saved by comparing its
 * serialized bytes with those taken at the last open, new or save. Open loads into a second store,
 * published through m_pLoadingStore while it reads, and swaps it in only on success. Save, Save As
 * and backup copies write through the store; after each, the temporary files that unfinished saves
 * left beside the project or in its backup folder are removed when empty, reported, kept under
 * free names, or offered back as first saves. The remaining handlers route menu commands to the
 * tree view, dialogs, SQL script writers and the Write All driver.
 */
#include "shell/ForgeonDoc.h"

#include "database/DesignationScriptWriter.h"
#include "database/SqlProcedureWriter.h"
#include "database/SqlScriptWriter.h"
#include "editors/ContextHelp.h"
#include "editors/ProgramFiles.h"
#include "editors/SQLView.h"
#include "editors/WriteAllDlg.h"
#include "entities/Procedure.h"
#include "gen_web/AspxWriteAll.h"
#include "gen_web/ProjectFolder.h"
#include "model/FileUtilities.h"
#include "model/ForgeonProject.h"
#include "model/GenerationReport.h"
#include "model/LoginPageCreator.h"
#include "model/Module.h"
#include "model/ProjectNameCheck.h"
#include "model/ProjectSettings.h"
#include "model/ProjectStore.h"
#include "model/VersionHistory.h"
#include "platform/core/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/core/Descriptor.h"
#include "platform/core/FileReplacement.h"
#include "platform/core/FileStamp.h"
#include "platform/core/FileWriters.h"
#include "platform/core/HostPath.h"
#include "platform/core/LargeStack.h"
#include "platform/core/MessageBox.h"
#include "platform/core/TemporaryName.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/View.h"
#include "platform/ui/WinApp.h"
#include "shell/BackupCopy.h"
#include "shell/BrowseFilePathDlg.h"
#include "shell/DesignationDlg.h"
#include "shell/ForgeonView.h"
#include "shell/MainFrame.h"
#include "shell/logic/ProjectProperties.h"
#include "shell/logic/TestHarness.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// The kinds of file written here and the rules their writers keep.
const FileWriterRegistration backupCopyWriter("backup copy", replacesLinks | refusesNonFiles |
                                                                 wholeOnFullDisk | wholeAfterKill |
                                                                 usersOwnOnly | usersOwnFolderOnly);
// Registered as leaving links and keeping whatever already stands at a name, for the user's own
// files in the user's own folders; KeepUnfinishedSaveIn keeps leftovers this way.
const FileWriterRegistration keptLeftoverWriter("kept leftover", leavesLinks | keepsWhatStands |
                                                                     usersOwnOnly |
                                                                     usersOwnFolderOnly);
// Registered with no user's-own rules; OfferUnfinishedFirstSaves keeps a first save's leftover
// under its target name this way.
const FileWriterRegistration firstSaveKeptWriter("first save kept", leavesLinks | keepsWhatStands);
} // namespace

// Lets the document template create ForgeonDoc from its runtime class.
IMPLEMENT_DYNCREATE(ForgeonDoc, CDocument)

namespace
{
// The tables with a procedure to write, in the order of their first procedure.
std::vector<const Table*> ProcedureTables(const Module& module)
{
    // Holds each table once, in the order its first qualifying procedure appears.
    std::vector<const Table*> tables;
    for (const Procedure* procedure : module.GetProcedures())
    {
        const Table* table = procedure->GetMainTable();
        // Procedures with no main table or no write flag are skipped. For procedures P1 on A, P2
        // on B and P3 on A, all flagged, the result is [A, B].
        if (table != nullptr && procedure->GetWriteFlag() &&
            std::find(tables.begin(), tables.end(), table) == tables.end())
            tables.push_back(table);
    }
    return tables;
}

// Used for the dialogs' filters, patterns and proposed names; the ".wvt" in kept and first-save
// names below is written out separately and does not follow this value.
constexpr const char* kExtension = "wvt";
// Asked by SaveChangesOrCancel before a project is replaced or given up.
constexpr const char* kSaveQuestion = "Do you want to save changes in current project?";
// Where the file system has no locks, a temporary file of a save unchanged for this many seconds
// is no longer being written.
constexpr std::time_t kUnfinishedSaveAge = 5 * 60;
// Kept names tried for one left temporary file before the box says why none was free.
constexpr int kKeptNameTries = 100;

// Whether the backup folder of the project file is one the user's copies may go to: a folder,
// not a link, of the user's or of the project file's owner (OpenOwnFolder), made when make is
// set. False with errno set; refusal names a folder refused.
bool IsOwnBackupFolder(const CString& projectPath, bool make, std::string& refusal)
{
    // When the project file cannot be stat'ed, as before its first save, the effective user owns
    // the backup folder.
    struct stat project;
    const uid_t owner =
        ::stat(ToHostPath(projectPath).c_str(), &project) == 0 ? project.st_uid : ::geteuid();
    // The folder's descriptor is dropped at the end of the expression, so the answer holds only
    // for this moment; errno stays as OpenOwnFolder left it for the caller to read.
    return OpenOwnFolder(ToHostPath(BackupPlace(projectPath).BackupFolder()), owner, make, refusal)
        .IsOpen();
}

// The bytes a save would write, none when a save would refuse the project. Writing sets the
// archive version; the one the project was read with comes back.
std::vector<BYTE> ProjectBytes(ForgeonProject* project)
{
    VersionHistory& history = TheVersionHistory();
    const int version = history.GetArchiveVersion();
    CMemFile file;
    bool written = true;
    // The write runs inside LargeStack::Run; the flag and the memory file are captured by
    // reference and read after it returns.
    LargeStack::Run(
        [&]
        {
            CArchive ar(&file, CArchive::store | CArchive::bNoFlushOnDelete);
            try
            {
                // Close flushes the archive into the memory file; without it GetBytes could lack
                // the tail of the project.
                ar.WriteObject(project);
                ar.Close();
            }
            catch (const CArchiveException&)
            {
                // A refused project gives an empty vector, which callers read as "a save would
                // refuse"; PrepareAndSave skips its restore then, and IsUnchangedSinceSaved treats
                // an empty baseline apart.
                written = false;
            }
        });
    history.SetArchiveVersion(version);
    return written ? file.GetBytes() : std::vector<BYTE>();
}

CString FileNamePattern(const char* extension)
{
    CString pattern;
    // For "wvt" this gives "*.wvt", used as the dialogs' default name and pattern.
    pattern.Format("*.%s", extension);
    return pattern;
}

} // namespace

// The store exists for the document's whole life; OpenProjectFile swaps a new one in rather than
// reloading this one.
ForgeonDoc::ForgeonDoc() : m_pStore(std::make_unique<ProjectStore>())
{
    MapCommand(ID_FILE_NEW, &ForgeonDoc::OnFileNew);
    MapCommand(ID_FILE_OPEN, &ForgeonDoc::OnFileOpen);
    MapCommand(ID_FILE_SAVE, &ForgeonDoc::OnFileSave);
    MapCommand(ID_FILE_SAVE_AS, &ForgeonDoc::OnFileSaveAs);
    MapCommand(ID_WRITE_ALL, &ForgeonDoc::OnWriteAll);
    MapCommand(ID_CLASSIC_WRITE_ALL, &ForgeonDoc::OnClassicWriteAll);
    MapCommand(ID_REVIEW_REPORT, &ForgeonDoc::OnReviewReport);
    MapCommand(ID_PROJECT_PROPERTIES, &ForgeonDoc::OnProjectProperties);
    MapCommand(ID_MANAGE_ROLES, &ForgeonDoc::OnManageRoles);
    // The hidden roles command opens the same roles dialog as Manage Roles.
    MapCommand(ID_ROLES_HIDDEN, &ForgeonDoc::OnManageRoles);
    MapCommand(ID_MODULE_ADD, &ForgeonDoc::OnModuleAdd);
    MapCommand(ID_MODULE_DELETE, &ForgeonDoc::OnModuleDelete);
    MapCommand(ID_MODULE_RENAME, &ForgeonDoc::OnModuleRename);
    MapCommand(ID_DELETE_TREE_ITEM, &ForgeonDoc::OnDeleteTreeItem);
    MapCommand(ID_IMPORT_TABLES, &ForgeonDoc::OnImportTables);
    MapCommand(ID_SWITCH_DATABASE, &ForgeonDoc::OnSwitchDatabase);
    MapCommand(ID_SQL_QUERY, &ForgeonDoc::OnSqlQuery);
    MapCommand(ID_PROJECT_SQL_SCRIPTS, &ForgeonDoc::OnProjectSqlScripts);
    MapCommand(ID_SYNC_DB, &ForgeonDoc::OnSyncDb);
    MapCommand(ID_MERGE_PROJECT, &ForgeonDoc::OnMergeProject);
    MapCommand(ID_HELP_FILE, &ForgeonDoc::OnHelp);
    // The range is one command wide; the lambda ignores the id it is given.
    MapCommandRange(ID_REGRESSION_TESTS, ID_REGRESSION_TESTS,
                    [](UINT) { TestHarness::RunFixedPath(); });
    // Copy, cut and paste are taken and do nothing.
    MapCommandRange(ID_EDIT_COPY, ID_EDIT_COPY, [](UINT) {});
    MapCommandRange(ID_EDIT_CUT, ID_EDIT_CUT, [](UINT) {});
    MapCommandRange(ID_EDIT_PASTE, ID_EDIT_PASTE, [](UINT) {});
}

ForgeonDoc::~ForgeonDoc() = default;

// While OpenProjectFile reads, code that asks the document for its project sees the one being
// read, not the open one, which stays untouched until the read succeeds.
ForgeonProject* ForgeonDoc::GetProject()
{
    return m_pLoadingStore != nullptr ? m_pLoadingStore->GetProject() : m_pStore->GetProject();
}

MainFrame* ForgeonDoc::Frame() const
{
    // The first view whose parent frame is a MainFrame; nullptr with no views, so every caller
    // checks the result.
    for (CView* view : GetViews())
    {
        if (auto* frame = dynamic_cast<MainFrame*>(view->GetParentFrame()))
            return frame;
    }
    return nullptr;
}

std::optional<CString> ForgeonDoc::AskOpenFileName(const char* title) const
{
    CString filter;
    // The open dialog also offers "*.wvp" files, which the extension and patterns elsewhere do not
    // name.
    filter.Format("%s File (*.%s)|*.%s| WVP File (*.wvp)|*.wvp||", kExtension, kExtension,
                  kExtension);
    const CString pattern = FileNamePattern(kExtension);
    CFileDialog dialog(TRUE, pattern, pattern, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter,
                       Frame());
    dialog.m_ofn.lpstrTitle = title;
    // Starts in the open file's folder; for an unsaved document ProjectFolder gives an empty
    // string.
    const CString folder = ProjectFolder();
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

std::optional<CString> ForgeonDoc::AskSaveFileName(const char* title, const char* extension,
                                                   const CString& proposedName)
{
    CString filter;
    filter.Format("%s File (*.%s)|*.%s||", extension, extension, extension);
    CString fileName = FileNamePattern(extension);
    CString folder = ProjectFolder();
    // A project never saved starts in its own folder, under its own name.
    const ForgeonProject* project = GetProject();
    // Applies only to a document with no file yet and a project whose settings, path and name are
    // all set.
    if (m_strPath.IsEmpty() && project->GetProjectSettings() != nullptr &&
        !project->GetProjectPath().IsEmpty() && !project->GetProjectName().IsEmpty())
    {
        const CString own = GetProjectFolder(*project);
        std::error_code error;
        // is_directory with an error code yields false on any failure, so a project folder not yet
        // made falls back to the project path.
        const bool made = std::filesystem::is_directory(ToHostPath(own), error);
        folder = ToHostPath(made ? own : project->GetProjectPath()).c_str();
        if (folder.Right(1) != "/")
            folder += "/";
        // For project name "Shop" this proposes "Shop.wvt"; a non-empty proposedName such as
        // "Shop_merged" then replaces it with "Shop_merged.wvt".
        fileName = project->GetProjectName() + "." + extension;
    }
    if (!proposedName.IsEmpty())
        fileName = proposedName + "." + extension;
    // OFN_OVERWRITEPROMPT makes the dialog ask before an existing file is chosen.
    CFileDialog dialog(FALSE, extension, fileName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter,
                       Frame());
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}

CString ForgeonDoc::ProjectFolder() const
{
    // For "/work/Shop.wvt" this returns "/work/", slash kept; a path with no slash, as the empty
    // path of an unsaved project, returns "".
    const std::string file = ToHostPath(m_strPath);
    const std::size_t slash = file.rfind('/');
    return slash != std::string::npos ? file.substr(0, slash + 1).c_str() : "";
}

void ForgeonDoc::AdoptPath(const CString& path)
{
    m_strPath = path;
    // The stamp the store took when it last read or wrote the file; Save compares it with the file
    // as it stands to notice changes made by another program.
    m_fileStamp = m_pStore->GetFileStamp();
    ShowFileInTitle();
    if (CWinApp* app = AfxGetApp())
        app->AddToRecentFileList(path);
}

void ForgeonDoc::RememberSavedState()
{
    // Becomes the baseline IsUnchangedSinceSaved compares against; clearing the outstanding flag
    // here is what marks a save as finished.
    m_savedBytes = ProjectBytes(GetProject());
    m_saveOutstanding = false;
}

bool ForgeonDoc::IsUnchangedSinceSaved()
{
    // What a refused save left at the file's name may be no copy of the project at all.
    if (m_saveOutstanding)
        return false;
    // Before a project was made or opened the store's empty project holds nothing to save.
    if (m_savedBytes.empty())
        return GetProject()->GetModuleCount() == 0;
    // Serializes the whole project on each call, so its cost grows with the project.
    return ProjectBytes(GetProject()) == m_savedBytes;
}

bool ForgeonDoc::IsCheaplyKnownUnchanged()
{
    // 4 << 20 is 4194304 bytes; a larger saved state is never compared and the project counts as
    // not cheaply known unchanged, without serializing it.
    constexpr std::size_t cheapestCompared = std::size_t{4} << 20;
    return m_savedBytes.size() <= cheapestCompared && IsUnchangedSinceSaved();
}

bool ForgeonDoc::SaveChangesOrCancel()
{
    // What the editor shown holds goes into the project first, so that a save keeps it.
    if (MainFrame* frame = Frame(); frame != nullptr && !frame->MayLeaveCurrentEditor())
        return false;
    // An unchanged project needs no question.
    if (IsUnchangedSinceSaved())
        return true;
    const int answer = AfxMessageBox(kSaveQuestion, MB_YESNOCANCEL | MB_ICONINFORMATION);
    // Cancel returns false, so the caller leaves the open project as it is.
    if (answer == IDCANCEL)
        return false;
    // No returns true and the changes are given up; Yes saves, through Save As for a document with
    // no file, and a failed or cancelled save returns false, keeping the project open.
    return answer != IDYES || (m_strPath.IsEmpty() ? SaveAs(GetProject(), false) : Save());
}

bool ForgeonDoc::MayReplaceChangedFile(const FileStamp& now) const
{
    CString question =
        CString(ToHostPath(m_strPath).c_str()) +
        "\nwas changed by another program after this project was opened or last saved.\n";
    // The link sentence is added only when the file is now a link and it was no link at open or
    // last save, or a link to another target.
    if (now.link && (!m_fileStamp || m_fileStamp->link != now.link))
        question +=
            CString("It is now a link to ") + now.link->c_str() + "; the link would be replaced.\n";
    question += "Replace it with this project? Its changes will be lost.\n"
                "Choose No to keep the file; Save As saves this project under another name.";
    // MB_DEFBUTTON2 makes No the default, so Enter keeps the other program's file; only Yes allows
    // the replacement.
    return AfxMessageBox(question, MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

std::optional<CString> ForgeonDoc::OwnBackupFolder() const
{
    // Another user's folder at the backup folder's name holds none of this user's copies.
    std::string refusal;
    // make is false so that merely looking for leftovers never creates a backup folder.
    if (!IsOwnBackupFolder(m_strPath, /*make=*/false, refusal))
        return std::nullopt;
    return BackupPlace(m_strPath).BackupFolder();
}

std::vector<FileReplacement::LeftTemporary> ForgeonDoc::UnfinishedSaves() const
{
    // Leftovers of saves of the project file itself, older than kUnfinishedSaveAge (300 seconds).
    std::vector<FileReplacement::LeftTemporary> left =
        ProjectStore::FindUnfinishedSaves(m_strPath, kUnfinishedSaveAge);
    if (const std::optional<CString> backups = OwnBackupFolder())
    {
        // Every target name is accepted in the backup folder, since any file there is a copy of
        // this project.
        const std::vector<FileReplacement::LeftTemporary> copies =
            ProjectStore::FindUnfinishedSavesIn(
                *backups, [](const std::string&) { return true; }, kUnfinishedSaveAge);
        left.insert(left.end(), copies.begin(), copies.end());
    }
    return left;
}

void ForgeonDoc::RemoveEmptyUnfinishedSaves() const
{
    // Empty leftovers hold no work, so they are removed without asking, beside the project and in
    // the user's own backup folder.
    ProjectStore::RemoveEmptyUnfinishedSaves(m_strPath, kUnfinishedSaveAge);
    if (const std::optional<CString> backups = OwnBackupFolder())
        ProjectStore::RemoveEmptyUnfinishedSavesIn(
            *backups, [](const std::string&) { return true; }, kUnfinishedSaveAge);
}

void ForgeonDoc::TellOfUnfinishedSaves() const
{
    // Only reports; nothing is moved. Open calls this, while Save keeps them through
    // KeepUnfinishedSaves.
    const std::vector<FileReplacement::LeftTemporary> left = UnfinishedSaves();
    if (left.empty())
        return;
    CString text = "Saves of " + CString(ToHostPath(m_strPath).c_str()) +
                   " and its backup copies that did not finish left these files:";
    for (const FileReplacement::LeftTemporary& file : left)
        text += CString("\n") + file.path.c_str();
    text += "\nEach may hold work that the project lacks. Save keeps each in " +
            CString(ToHostPath(BackupPlace(m_strPath).BackupFolder()).c_str()) +
            ", or beside the project when that folder cannot take it.";
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

void ForgeonDoc::KeepUnfinishedSaves() const
{
    const std::vector<FileReplacement::LeftTemporary> left = UnfinishedSaves();
    if (left.empty())
        return;
    const BackupPlace place(m_strPath);
    const CString backupFolder = ToHostPath(place.BackupFolder()).c_str();
    CString text = "Saves of " + CString(ToHostPath(m_strPath).c_str()) +
                   " and its backup copies that did not finish had left these files:";
    std::string refusal;
    const bool made = IsOwnBackupFolder(m_strPath, /*make=*/true, refusal);
    // Taken at once because each later call may overwrite errno; it explains every file that could
    // not go into the backup folder.
    const int folderError = errno;
    for (const FileReplacement::LeftTemporary& file : left)
    {
        text += CString("\n") + file.path.c_str();
        std::optional<CString> kept;
        int error = folderError;
        if (made)
        {
            kept = KeepUnfinishedSaveIn(backupFolder, place.name, file);
            // errno after a failed keep in the backup folder decides whether the project folder is
            // tried.
            error = errno;
        }
        // Where the backup folder cannot take it, it is kept beside the project, so that no
        // later Save or Open finds it again.
        if (!kept && error != EBUSY)
            kept = KeepUnfinishedSaveIn(ProjectFolder(), place.name, file);
        // Each listed file is followed by its kept name or the reason it stays, so the box
        // accounts for every leftover.
        if (kept)
            text += "\n    kept as " + *kept;
        else
            text += CString("\n    left where it is: ") + std::strerror(error);
    }
    // The refusal is named once, after the list, rather than for each file.
    if (!refusal.empty())
        text += CString("\nNone was kept in the backup folder: ") + refusal.c_str() + ".";
    text += "\nEach may hold work that the project lacks: open it to see.";
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

std::optional<CString> ForgeonDoc::KeepUnfinishedSaveIn(const CString& folder, const CString& name,
                                                        const FileReplacement::LeftTemporary& file)
{
    CString inFolder = folder;
    // A folder without a trailing slash gets one; an empty folder stays empty, so the kept name is
    // relative.
    if (!inFolder.IsEmpty() && inFolder.Right(1) != "/")
        inFolder += "/";
    // "Shop.wvt.weavo-123-4" is kept as "Shop~unfinished-123-4.wvt", or "...-4-2.wvt" when an
    // earlier one took that name.
    const std::optional<std::string> kept = KeepUnderFreeName(
        [&](int n)
        {
            std::string suffix = "~unfinished-" + file.tag;
            if (n > 1)
                suffix += "-" + std::to_string(n);
            // n counts the tries, starting at 1 with no number added; KeepUnderFreeName stops
            // after kKeptNameTries names and then returns nothing, leaving errno from the last
            // keep for the caller.
            return std::string(inFolder) + NameWithSuffix(std::string(name), suffix + ".wvt");
        },
        [&](const std::string& keptPath) {
            // Each candidate name is handed to the store with the same age limit, so a leftover
            // newer than 300 seconds is not kept.
            return ProjectStore::KeepUnfinishedSave(file.path, keptPath.c_str(),
                                                    kUnfinishedSaveAge);
        },
        kKeptNameTries);
    return kept ? std::optional<CString>(kept->c_str()) : std::nullopt;
}

void ForgeonDoc::TellOfOtherNames() const
{
    const std::string file = ToHostPath(m_strPath);
    struct stat info;
    // Silent when the file cannot be stat'ed, is no regular file or has a single name.
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink < 2)
        return;
    CString names;
    // st_nlink counts this name too: with 3 links the box says "2 more name(s)".
    names.Format("%d", static_cast<int>(info.st_nlink - 1));
    AfxMessageBox(
        CString(file.c_str()) + "\nhas " + names +
            " more name(s) (hard links). A save replaces the file under this name only: the "
            "other names keep the file as it was, and instances of the program that opened it "
            "under another name do not wait for one another's saves, so that each saves a "
            "project of its own.\nOpen a shared project under one name, or reach it through a "
            "symbolic link.",
        MB_OK | MB_ICONWARNING);
}

void ForgeonDoc::OfferUnfinishedFirstSaves(const CString& path) const
{
    const std::string file = ToHostPath(path);
    const std::size_t slash = file.rfind('/');
    // A path with no slash is searched in the current folder, ".".
    const std::string folder = slash == std::string::npos ? "." : file.substr(0, slash);
    const auto neverSaved = [&folder](const std::string& target)
    {
        struct stat info;
        // lstat failing with ENOENT means nothing at all, not even a dangling link, stands at the
        // target name, so the leftover belongs to a save that never finished a first file.
        return target.ends_with(".wvt") && ::lstat((folder + "/" + target).c_str(), &info) != 0 &&
               errno == ENOENT;
    };
    // The file saved or opened, and the document's own, are the user's whatever their names.
    const std::string own = ToHostPath(m_strPath);
    // equivalent with an error code gives false when either path is missing, so only an existing
    // match is skipped.
    const auto usersOwn = [&](const std::string& left)
    {
        std::error_code none;
        return std::filesystem::equivalent(left, file, none) ||
               std::filesystem::equivalent(left, own, none);
    };
    for (const FileReplacement::LeftTemporary& left :
         ProjectStore::FindUnfinishedSavesIn(folder.c_str(), neverSaved, kUnfinishedSaveAge))
    {
        // A leftover that is the file just saved or opened, or the document's own file, is not
        // offered as some other project's first save.
        if (usersOwn(left.path))
            continue;
        const CString question =
            "The first save of " + CString(left.target.c_str()) + " did not finish and left\n" +
            left.path.c_str() + "\nwhich may be the only copy of that project.\nKeep it as " +
            left.target.c_str() +
            "?\nChoose No to leave it where it is; it is offered again when this folder is "
            "next used.";
        // No leaves the leftover in place; the next save or open in this folder finds it again.
        if (AfxMessageBox(question, MB_YESNO | MB_ICONWARNING) != IDYES)
            continue;
        // On failure errno from the keep names the reason in the box.
        if (!ProjectStore::KeepUnfinishedSave(left.path, left.target.c_str(), kUnfinishedSaveAge))
            AfxMessageBox(CString(left.path.c_str()) + "\ncould not be kept as " +
                              left.target.c_str() + ": " + std::strerror(errno),
                          MB_OK | MB_ICONWARNING);
    }
}

void ForgeonDoc::ShowFileInTitle()
{
    // An unsaved document shows "Untitled"; Project Properties may replace this title until the
    // next call.
    SetTitle(m_strPath.IsEmpty() ? "Untitled" : ToHostPath(m_strPath).c_str());
}

void ForgeonDoc::ShowOpenProject()
{
    MainFrame* frame = Frame();
    if (frame == nullptr)
        return;
    // The start page replaces whatever editor showed the previous project.
    frame->RefreshTree();
    frame->ShowStartPage();
    // What the status bar said of the project before is not said of this one.
    frame->SetStatusText("");
}

void ForgeonDoc::NewProject()
{
    ForgeonProject* project = m_pStore->GetProject();
    project->InitNewProject();
    ApplyDefaultTheme();
    m_strPath.Empty();
    m_fileStamp.reset();
    ShowFileInTitle();
    // Runs after the path is cleared and the default theme is applied, and before the baseline is
    // taken.
    LoginPageCreator().Create();
    m_pStore->SetProject(project);
    ShowOpenProject();
    // Taken last, so the default theme and the login page count as saved and an untouched new
    // project asks nothing on New, Open or Write All.
    RememberSavedState();
}

void ForgeonDoc::OnFileNew()
{
    if (!SaveChangesOrCancel())
        return;
    MainFrame* frame = Frame();
    if (frame != nullptr)
    {
        // The page and tree are cleared before the store deletes the project they show.
        frame->ClearCurrentPage();
        frame->ClearTree();
    }
    m_pStore->DeleteProject();
    // Merge projects held by the store go with the open project.
    m_pStore->DeleteMergeProjects();
    NewProject();
}

void ForgeonDoc::OnFileOpen()
{
    if (!SaveChangesOrCancel())
        return;
    // Cancelling the dialog leaves the open project as it is.
    if (const std::optional<CString> path = AskOpenFileName("KestraneWeavo File Open"))
        OpenProjectFile(*path);
}

BOOL ForgeonDoc::OnOpenDocument(const char* path)
{
    // Reports to the framework whether the document opened the file.
    return OpenProjectFile(path) ? TRUE : FALSE;
}

bool ForgeonDoc::OpenProjectFile(const CString& given)
{
    if (given.IsEmpty())
        return false;
    // A path named on the command line may be relative; the backups are placed by it later.
    const CString path = AbsolutePath(given).c_str();
    // A separate store, so a file that fails to load leaves the open project, its path and
    // baseline unchanged.
    auto loading = std::make_unique<ProjectStore>();
    m_pLoadingStore = loading.get();
    const bool loaded = loading->ArchiveProject(nullptr, path, TRUE) != FALSE;
    // Cleared right after reading, success or not, so GetProject returns to the open store.
    m_pLoadingStore = nullptr;
    if (!loaded)
    {
        // The project folder that Project Properties showed gives way to the open file.
        ShowFileInTitle();
        return false;
    }
    MainFrame* frame = Frame();
    if (frame != nullptr)
    {
        frame->ClearCurrentPage();
        frame->ClearTree();
    }
    // After the swap, loading holds the old store, whose project is destroyed by the reset.
    std::swap(m_pStore, loading);
    loading.reset();
    AdoptPath(path);
    // The baseline is the project just read, so an unchanged file asks nothing when closed.
    RememberSavedState();
    // The leftover steps follow a fixed order: empty ones go, the rest are reported, then other
    // names are warned of, then first saves in the folder are offered.
    RemoveEmptyUnfinishedSaves();
    TellOfUnfinishedSaves();
    TellOfOtherNames();
    OfferUnfinishedFirstSaves(path);
    ForgeonProject* project = GetProject();
    if (const ProjectSettings* settings = project->GetProjectSettings())
    {
        // Only projects with settings get the file path and, when theme or color scheme is
        // missing, the default theme.
        project->SetProjectFilePath(path);
        if (settings->GetThemeName().IsEmpty() || settings->GetColorSchemeName().IsEmpty())
            ApplyDefaultTheme();
    }
    ShowOpenProject();
    return true;
}

bool ForgeonDoc::Save()
{
    // The wait cursor stays for the whole call, dialogs included.
    CWaitCursor wait;
    if (m_strPath.IsEmpty())
    {
        const std::optional<CString> path = AskSaveFileName("KestraneWeavo File Save", kExtension);
        if (!path)
            return false;
        // Unsaved until this save succeeds (RememberSavedState), however it ends.
        m_saveOutstanding = true;
        // On failure m_saveOutstanding stays true, so the project counts as changed whatever the
        // file now holds.
        if (!SaveProjectTo(*path))
            return false;
        AdoptPath(*path);
        RememberSavedState();
        RemoveEmptyUnfinishedSaves();
        // No KeepUnfinishedSaves here: the file had no earlier saves to leave temporaries.
        OfferUnfinishedFirstSaves(*path);
        ShowSaved("The project was saved to ", *path);
        return true;
    }
    m_saveOutstanding = true;
    // The store compares the file with m_fileStamp and calls MayReplaceChangedFile only when it
    // changed; a No there makes the save fail.
    if (!m_pStore->SaveOver(GetProject(), m_strPath, m_fileStamp,
                            [this](const FileStamp& now) { return MayReplaceChangedFile(now); }))
        return false;
    RememberSavedState();
    // Empty leftovers are removed before the rest are kept, so only those that may hold work are
    // moved.
    RemoveEmptyUnfinishedSaves();
    KeepUnfinishedSaves();
    OfferUnfinishedFirstSaves(m_strPath);
    ShowSaved("The project was saved to ", m_strPath);
    return true;
}

bool ForgeonDoc::PrepareAndSave()
{
    ForgeonProject* project = GetProject();
    // Snapshot of the project before PrepareForWriteAll changes it.
    const std::vector<BYTE> before = ProjectBytes(project);
    project->PrepareForWriteAll();
    if (Save())
        return true;
    // When the save fails and preparing changed the project, the snapshot is restored so the open
    // project matches what was last saved; an empty snapshot means the project could not be
    // serialized and nothing is restored.
    if (!before.empty() && ProjectBytes(project) != before)
        RestoreProject(before);
    return false;
}

void ForgeonDoc::RestoreProject(const std::vector<BYTE>& bytes)
{
    if (MainFrame* frame = Frame())
    {
        // The views are cleared before the store rebuilds the project they show.
        frame->ClearCurrentPage();
        frame->ClearTree();
    }
    m_pStore->RestoreProject(bytes);
    ShowOpenProject();
}

bool ForgeonDoc::SaveAs(ForgeonProject* project, bool merged)
{
    // The project's own file name is proposed; a merge's result is named after it.
    CString proposed;
    if (!m_strPath.IsEmpty())
        proposed = std::filesystem::path(ToHostPath(m_strPath)).stem().string().c_str();
    if (merged && !proposed.IsEmpty())
        proposed += "_merged";
    const std::optional<CString> path = AskSaveFileName(
        merged ? "Save merged file As" : "KestraneWeavo File Save As", kExtension, proposed);
    if (!path)
        return false;
    // A merge's result is not the open project, whose state stays.
    if (!merged)
        m_saveOutstanding = true;
    // FALSE writes the project, as TRUE reads it in OpenProjectFile.
    if (!m_pStore->ArchiveProject(project, *path, FALSE))
        return false;
    if (!merged)
    {
        // Only a plain Save As moves the document to the new file; a merge's result leaves path,
        // stamp and baseline as they were.
        AdoptPath(*path);
        RememberSavedState();
        RemoveEmptyUnfinishedSaves();
    }
    // Run for both, since either may be the first save in that folder.
    OfferUnfinishedFirstSaves(*path);
    ShowSaved(merged ? "The merged project was saved to " : "The project was saved to ", *path);
    return true;
}

void ForgeonDoc::ShowSaved(const char* saying, const CString& path)
{
    if (MainFrame* frame = Frame())
        frame->ShowSavedStatus(saying + CString(ToHostPath(path).c_str()));
}

bool ForgeonDoc::SaveProjectTo(const CString& path)
{
    // Writes the store's current project to path, FALSE selecting a write.
    return m_pStore->ArchiveProject(GetProject(), path, FALSE) != FALSE;
}

void ForgeonDoc::OnFileSave()
{
    // The result is dropped; failures are reported by the store or dialogs.
    Save();
}

void ForgeonDoc::OnFileSaveAs()
{
    SaveAs(GetProject(), false);
}

bool ForgeonDoc::HasPathOrAskToSave()
{
    // Only a document with a file returns true.
    if (!m_strPath.IsEmpty())
        return true;
    // An untouched new project holds nothing to save.
    if (IsUnchangedSinceSaved())
        return false;
    // Even when Yes saves the project, false is returned, so the caller's action is not carried
    // out on this call.
    if (AfxMessageBox("Your application is not saved! Do you want to save it?",
                      MB_YESNO | MB_ICONINFORMATION) == IDYES)
        Save();
    return false;
}

void ForgeonDoc::SaveBackupCopy(const CString& stamp)
{
    // A backup needs the project's own file to be placed by.
    if (!HasPathOrAskToSave())
        return;
    const BackupPlace place(m_strPath);
    // Texts name the files as the host writes them.
    const CString folder = ToHostPath(place.BackupFolder()).c_str();
    const CString target =
        ToHostPath(place.CopyPath(stamp.IsEmpty() ? BackupStampNow() : stamp)).c_str();
    MainFrame* frame = Frame();
    if (frame != nullptr)
    {
        CString status;
        status.Format("Back up file %s is getting generated. Please wait", target.GetString());
        // Shown before the wait, since the copy may take a while.
        frame->SetStatusText(status);
    }
    std::optional<CString> failure;
    {
        CWaitCursor wait;
        std::string refusal;
        // The backup folder is made here when missing and must be the user's own; SaveQuietly
        // returns a failure text or nothing.
        if (IsOwnBackupFolder(m_strPath, /*make=*/true, refusal))
            failure = m_pStore->SaveQuietly(GetProject(), target, /*projectPath=*/m_strPath);
        else if (!refusal.empty())
            failure = CString("no copy is made there: ") + refusal.c_str();
        else
            failure = "The folder " + folder + " could not be made: " + std::strerror(errno);
    }
    // The next backup is tried when the next one is due.
    CString said =
        failure ? BackupFailureText(target, *failure) : m_pStore->LostAttributesWarning(target);
    // The status bar shows one line, so line breaks become spaces.
    said.Replace("\n", " ");
    // With a frame every outcome goes to the status bar; without one only a failure gets a box.
    if (frame != nullptr)
        frame->SetStatusText(said);
    else if (failure)
        AfxMessageBox(said, MB_OK | MB_ICONWARNING);
}

// The :: prefix reaches the free function of the same name, which themes the project from the
// program folder.
void ForgeonDoc::ApplyDefaultTheme()
{
    ::ApplyDefaultTheme(*GetProject(), GetProgramFolder());
}

ForgeonView* ForgeonDoc::TreeView() const
{
    MainFrame* frame = Frame();
    // Every tree command below does nothing when no tree view exists.
    return frame != nullptr ? frame->GetTreeView() : nullptr;
}

void ForgeonDoc::OnModuleAdd()
{
    if (ForgeonView* tree = TreeView())
        tree->CreateModule();
}

void ForgeonDoc::OnModuleDelete()
{
    // Deletes the module of the selected tree item.
    if (ForgeonView* tree = TreeView())
        tree->DeleteModuleOfItem(tree->GetTreeCtrl().GetSelectedItem());
}

void ForgeonDoc::OnModuleRename()
{
    if (ForgeonView* tree = TreeView())
        tree->RenameModule();
}

void ForgeonDoc::OnDeleteTreeItem()
{
    if (ForgeonView* tree = TreeView())
        tree->DeleteSelectedItem();
}

void ForgeonDoc::OnWriteAll()
{
    ForgeonProject* project = GetProject();
    // A new project is saved first; nothing is prepared before the run is sure to write.
    if (m_strPath.IsEmpty() && !Save())
        return;
    CString unmapped;
    // Parameters with no mapping are gathered as text; OK writes anyway, any other answer stops.
    project->CollectUnmappedParameters(unmapped);
    if (!unmapped.IsEmpty())
    {
        unmapped += "\nThe generated output will have compilation errors due to above un-mapped "
                    "parameters.\nTo stop writing click \"Cancel\"";
        if (AfxMessageBox(unmapped, MB_OKCANCEL) != IDOK)
            return;
    }
    const CString projectPath = project->GetProjectPath();
    const CString projectName = project->GetProjectName();
    if (projectPath.IsEmpty() || projectName.IsEmpty())
    {
        AfxMessageBox("Please set the project path and project name in Project Properties");
        return;
    }
    // Names are checked before the dialog, so a bad name stops the run before anything changes.
    if (!CheckNamesBeforeWrite(*project, nullptr, nullptr))
        return;
    WriteAllDlg dialog(project, Frame());
    if (dialog.DoModal() != IDOK)
        return;
    // Saved as Write All leaves it, so that the file and the written site agree.
    if (!PrepareAndSave())
        return;
    CWaitCursor wait;
    // The driver names what it could not write or copy, the set-up of the folder included.
    AspxWriteAll writeAll(project);
    writeAll.NamesChecked();
    // The project folder is completed before the run, with its problems going into the driver's
    // report.
    CompleteProjectFolder(*project, GetProgramFolder(), writeAll.GetReport());
    // A failed run shows nothing further here.
    if (!writeAll.Run(nullptr, dialog.m_useModifiedFiles != FALSE))
        return;
    const CString solution = GetProjectFolder(*project) + projectName + ".sln";
    // Version 0 adds the service pack note to the message.
    const bool visualStudio2005 = project->GetProjectSettings()->GetVisualStudioVersion() == 0;
    CString message;
    message.Format("Your Code has been generated successfully. \nYou may load %s in your "
                   "Microsoft Visual Studio. %s",
                   ToHostPath(solution).c_str(),
                   visualStudio2005 ? "\nPlease ensure that you have SP1 installed if you are "
                                      "using Visual Studio 2005"
                                    : "");
    // The closing text adds what the driver could not write or copy to the message.
    AfxMessageBox(writeAll.GetClosingText(message));
}

ForgeonProject* ForgeonDoc::ProjectWithSettings()
{
    ForgeonProject* project = GetProject();
    if (project->GetProjectSettings() != nullptr)
        return project;
    // Any project without settings gets this box and nullptr, which both callers treat as stop.
    AfxMessageBox("No Tables created");
    return nullptr;
}

void ForgeonDoc::OnProjectProperties()
{
    ForgeonProject* project = ProjectWithSettings();
    if (project == nullptr)
        return;
    BrowseFilePathDlg dialog(project, Frame());
    if (dialog.DoModal() != IDOK)
        return;
    // After OK the title shows the project path until ShowFileInTitle runs again.
    SetTitle(ToHostPath(project->GetProjectPath()).c_str());
    if (MainFrame* frame = Frame())
        frame->RefreshTree();
}

void ForgeonDoc::OnManageRoles()
{
    ForgeonProject* project = ProjectWithSettings();
    if (project == nullptr)
        return;
    DesignationDlg dialog(*project, Frame());
    dialog.DoModal();
}

void ForgeonDoc::OnSwitchDatabase()
{
    ForgeonProject* project = GetProject();
    if (project->GetProjectSettings() == nullptr)
        return;
    // Any non-zero value counts as SQL Server; Yes stores 0 or 1 to flip it.
    const bool sqlServer = project->IsSqlServerDatabase() != 0;
    const CString question = CString("Do you want to change the database from ") +
                             (sqlServer ? "SQL" : "PGSQL") + " to " +
                             (sqlServer ? "PGSQL" : "SQL") + "?";
    if (AfxMessageBox(question, MB_YESNO) == IDYES)
        project->SetSqlServerDatabase(sqlServer ? 0 : 1);
}

ForgeonProject* ForgeonDoc::ProjectWithScriptPath()
{
    ForgeonProject* project = GetProject();
    // Scripts need settings and a project path; otherwise the box asks for them and nullptr is
    // returned.
    if (project->GetProjectSettings() != nullptr && !project->GetProjectPath().IsEmpty())
        return project;
    AfxMessageBox("Project Path not set for this project.\nPlease fill project properties "
                  "before writing SQL.");
    return nullptr;
}

void ForgeonDoc::OnSqlQuery()
{
    ForgeonProject* project = ProjectWithScriptPath();
    if (project == nullptr)
        return;
    const CString folder = project->GetScriptFolder();
    // errno from the failed check is what the message explains.
    if (!EnsureFolderExists(folder) || !IsFolderWritable(folder))
    {
        AfxMessageBox(UnwritableFolderMessage("Could not write script at ", folder, errno));
        return;
    }
    GenerationReport report;
    // The guard's findings go into the same report the writer fills.
    GuardProjectFolder(report, *project);
    SqlScriptWriter(*project, nullptr, report).WriteDatabaseScript();
    // The information icon is used only when the report holds no problems.
    AfxMessageBox(report.ClosingText(("The database script was written to " +
                                      ToHostPath(project->GetScriptFilePath()))
                                         .c_str()),
                  report.IsEmpty() ? MB_OK | MB_ICONINFORMATION : MB_OK);
}

// Every script of the project: the database script, each table's procedure file and the
// designation script; the box names the files written, or those that could not be.
void ForgeonDoc::OnProjectSqlScripts()
{
    ForgeonProject* project = ProjectWithScriptPath();
    if (project == nullptr)
        return;
    // Each writer writes only below the folder it writes in.
    GenerationReport report;
    // Each SetOutputRoot must precede its writer's writes so the report checks the folder that
    // writer uses.
    report.SetOutputRoot(project->GetScriptFolder());
    // Paths are listed before each file is written, so a file that failed still appears, with the
    // report naming the failure.
    std::vector<CString> paths{project->GetScriptFilePath()};
    SqlScriptWriter(*project, nullptr, report).WriteDatabaseScript();
    report.SetOutputRoot(SqlProcedureWriter(*project).TableProcedureFolder());
    for (const Module* module : project->GetModules())
        for (const Table* table : ProcedureTables(*module))
        {
            // A fresh writer for each table; tables come from ProcedureTables, so a table appears
            // once per module.
            SqlProcedureWriter writer(*project);
            paths.push_back(writer.TableProcedureFilePath(*table));
            writer.WriteTableProcedureFile(*module, *table, report);
        }
    // Built before its folder becomes the output root, as the folder comes from the writer.
    DesignationScriptWriter designations(*project, report);
    report.SetOutputRoot(designations.GetFolder());
    paths.push_back(designations.GetPath());
    designations.Write();
    CString written = "The SQL scripts of the project were written:";
    for (const CString& path : paths)
        written += "\n" + CString(ToHostPath(path).c_str());
    AfxMessageBox(report.ClosingText(written));
}

const DbSchema* ForgeonDoc::GetDbSchema() const
{
    MainFrame* frame = Frame();
    // Each step may yield nullptr: no frame, no SQL view, no pane or no schema gives nullptr.
    auto* view = frame != nullptr
                     ? dynamic_cast<SQLView*>(frame->GetRightPaneView(RightPane::SQLView))
                     : nullptr;
    const DatabasePane* pane = view != nullptr ? view->GetPane() : nullptr;
    return pane != nullptr ? pane->GetSchema() : nullptr;
}

void ForgeonDoc::OnSyncDb()
{
    // Synchronizing the database only shows the SQL view here.
    if (MainFrame* frame = Frame())
        frame->ShowSQLView();
}

void ForgeonDoc::OnHelp()
{
    ShowContextHelp(Frame(), 100);
}
