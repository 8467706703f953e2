#include "model/ProjectStore.h"
#include "platform/core/FileWriters.h"
#include "platform/core/SaveLock.h"
#include "platform/ui/CmdTarget.h"
#include "platform/ui/ControlBars.h"
#include "tests/shell/ShellTestSupport.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/HostFiles.h"
#include "tests/support/NotAFileNodes.h"

#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

constexpr const char* kSaveQuestion = "Do you want to save changes in current project?";

// A way a save of the open project ends without writing it.
struct RefusedSave
{
    std::string name;
    // Puts what stays in the save's way beside the project's file; why not, where the host
    // refuses it (a device node needs the superuser).
    std::function<std::string(const fs::path& project)> plant;
    // The user's save, with the answers it takes; what holds only while it runs goes with it.
    std::function<void(RunningProgram&, const fs::path& project)> save;
    // What the user is told; empty where the user cancelled and nothing is said.
    std::string said;
};

void SaveCommand(RunningProgram& program, const fs::path&)
{
    program.Command(ID_FILE_SAVE);
}

// The answer to the next box, then Ctrl+S.
std::function<void(RunningProgram&, const fs::path&)> SaveAnswering(int answer)
{
    return [answer](RunningProgram& program, const fs::path&)
    {
        program.boxes.Answer(answer);
        program.Command(ID_FILE_SAVE);
    };
}

// Removes the project's file and puts the node at its name.
std::function<std::string(const fs::path&)> Replacing(const NotAFileNode& node)
{
    return [node](const fs::path& project)
    {
        fs::remove(project);
        return node.plant(project);
    };
}

// What a plant that the host does not refuse gives.
std::string Planted()
{
    return {};
}

// The faults that each rule the program registers for its project file names, as the saves
// that meet them; a rule registered without an entry fails the test.
std::vector<RefusedSave> RuleFaults()
{
    std::map<unsigned, std::vector<RefusedSave>> faults;
    for (const NotAFileNode& node : NotAFileNodes())
    {
        const std::string kind = std::string(node.kind) + ", not a file";
        faults[refusesNonFiles].push_back(
            {std::string("Ctrl+S at ") + node.name, Replacing(node), SaveCommand, kind});
        faults[refusesNonFiles].push_back(
            {std::string("Save As onto ") + node.name,
             [node](const fs::path& project)
             { return node.plant(project.parent_path() / "Other.wvt"); },
             [](RunningProgram& program, const fs::path& project)
             {
                 program.files.Answer((project.parent_path() / "Other.wvt").c_str());
                 program.Command(ID_FILE_SAVE_AS);
             },
             kind});
    }
    faults[replacesLinks] = {
        {"a link at the project's name, not replaced",
         [](const fs::path& project)
         {
             const fs::path copy = project.parent_path().parent_path() / "elsewhere.wvt";
             fs::rename(project, copy);
             fs::create_symlink(copy, project);
             return Planted();
         },
         SaveAnswering(IDNO), "It is now a link to "},
        {"a dangling link at the project's name, not replaced",
         [](const fs::path& project)
         {
             fs::remove(project);
             fs::create_symlink(project.parent_path() / "absent.wvt", project);
             return Planted();
         },
         SaveAnswering(IDNO), "It is now a link to "},
    };
    faults[wholeOnFullDisk] = {
        {"a full disk", nullptr,
         [](RunningProgram& program, const fs::path& project)
         {
             const ScopedFileSizeLimit full(fs::file_size(project) / 2);
             program.Command(ID_FILE_SAVE);
         },
         "File too large"},
    };
    faults[oneInstanceAtATime] = {
        {"another instance saving, the wait cancelled", nullptr,
         [](RunningProgram& program, const fs::path& project)
         {
             const SaveLock other = SaveLock::Take(project, std::chrono::milliseconds(0));
             ASSERT_TRUE(other.IsHeld());
             ProjectStore::SetSaveLockWait(std::chrono::milliseconds(100));
             program.boxes.Answer(IDCANCEL);
             program.Command(ID_FILE_SAVE);
             ProjectStore::SetSaveLockWait(std::chrono::milliseconds(5000));
         },
         "is being saved by another instance"},
    };
    // A kill part way ends the program with its save: nothing after it asks.
    faults[wholeAfterKill] = {};

    const std::vector<FileWriterKind>& writers = RegisteredFileWriters();
    const auto projectFile = std::ranges::find(writers, "project file", &FileWriterKind::name);
    std::vector<RefusedSave> ways;
    EXPECT_NE(projectFile, writers.end());
    for (unsigned rule = 1; projectFile != writers.end() && rule != 0; rule <<= 1)
    {
        if ((projectFile->rules & rule) == 0)
            continue;
        EXPECT_TRUE(faults.contains(rule)) << "no fault of the rule " << rule;
        ways.insert(ways.end(), faults[rule].begin(), faults[rule].end());
    }
    return ways;
}

// The refusals of the store beyond what the writer's rules name.
std::vector<RefusedSave> StoreRefusals()
{
    return {
        {"a read-only project file",
         [](const fs::path& project)
         {
             fs::permissions(project, fs::perms::owner_read | fs::perms::group_read |
                                          fs::perms::others_read);
             return Planted();
         },
         SaveCommand, "is read-only, so the project was not saved"},
        {"the project's folder gone",
         [](const fs::path& project)
         {
             fs::rename(project.parent_path(), project.parent_path().string() + ".gone");
             return Planted();
         },
         SaveCommand, "Error in archiving"},
        {"no save lock to be had, saving unlocked declined",
         [](const fs::path& project)
         {
             fs::create_symlink("nowhere", project.string() + ".weavo-lock");
             return Planted();
         },
         SaveAnswering(IDNO), "could not be locked for saving"},
        {"a file another program changed, not replaced",
         [](const fs::path& project)
         {
             WriteTwoModuleProject(project);
             return Planted();
         },
         SaveAnswering(IDNO), "was changed by another program"},
    };
}

// The texts of the boxes shown since the count.
std::string SaidSince(const RunningProgram& program, std::size_t count)
{
    std::string said;
    for (std::size_t box = count; box < program.boxes.Shown().size(); ++box)
        said += program.boxes.Shown()[box].text + "\n";
    return said;
}

// The commands that drop the open project: Exit, New and Open.
const UINT kLeavingCommands[] = {ID_APP_EXIT, ID_FILE_NEW, ID_FILE_OPEN};
} // namespace

// After each way a save of the open project can end without writing it, Exit, New and Open ask
// whether to save, and Cancel keeps the project, its file name and the window; nothing of the
// project is left anywhere by the save. A save that then succeeds (Save As elsewhere, as the
// refusals say) leaves nothing to ask.
TEST(RefusedSaveTest, AfterEveryRefusedSaveTheProjectIsAskedAboutUntilASaveSucceeds)
{
    std::vector<RefusedSave> ways = RuleFaults();
    const std::vector<RefusedSave> store = StoreRefusals();
    ways.insert(ways.end(), store.begin(), store.end());
    std::string refused;
    for (const RefusedSave& way : ways)
    {
        SCOPED_TRACE(way.name);
        RunningProgram program;
        ASSERT_TRUE(program.started);
        const fs::path files = program.PathOf("files");
        const fs::path project = files / "work" / "Shop.wvt";
        fs::create_directories(project.parent_path());
        program.files.Answer(project.c_str());
        ASSERT_TRUE(program.Doc().Save());
        if (const std::string why = way.plant ? way.plant(project) : Planted(); !why.empty())
        {
            refused += way.name + ": " + why + "\n";
            continue;
        }
        const std::map<std::string, std::string> before = FilesAndLinksBelow(files);
        ForgeonProject* open = &program.Project();
        const std::size_t shown = program.boxes.Shown().size();

        way.save(program, project);
        const std::string said = SaidSince(program, shown);
        if (way.said.empty())
        {
            EXPECT_EQ(said, "");
        }
        else
        {
            EXPECT_NE(said.find(way.said), std::string::npos) << said;
        }
        EXPECT_EQ(program.boxes.PendingAnswers(), 0u);
        EXPECT_EQ(FilesAndLinksBelow(files), before);
        EXPECT_FALSE(program.Doc().IsUnchangedSinceSaved());
        // The status bar no longer says the project was saved.
        EXPECT_EQ(program.Frame().GetStatusBar()->GetPaneText(0), "");

        for (const UINT command : kLeavingCommands)
        {
            SCOPED_TRACE(command);
            const std::size_t asked = program.boxes.Shown().size();
            const std::size_t chosen = program.files.Requests().size();
            program.boxes.Answer(IDCANCEL);
            program.Command(command);
            EXPECT_EQ(SaidSince(program, asked), kSaveQuestion + std::string("\n"));
            EXPECT_EQ(program.files.Requests().size(), chosen);
            EXPECT_EQ(&program.Project(), open);
            EXPECT_EQ(program.Doc().GetPath(), project.c_str());
            EXPECT_TRUE(program.Frame().GetSafeHwnd()->isVisible());
        }

        const fs::path kept = files / "kept" / "Shop.wvt";
        fs::create_directories(kept.parent_path());
        const std::size_t saving = program.boxes.Shown().size();
        program.files.Answer(kept.c_str());
        program.Command(ID_FILE_SAVE_AS);
        EXPECT_EQ(SaidSince(program, saving), "");
        EXPECT_EQ(program.Frame().GetStatusBar()->GetPaneText(0),
                  CString("The project was saved to ") + kept.c_str());
        EXPECT_TRUE(program.Doc().IsUnchangedSinceSaved());
        // A Save As cancelled in the chooser tried no save.
        program.files.Cancel();
        program.Command(ID_FILE_SAVE_AS);
        EXPECT_TRUE(program.Doc().IsUnchangedSinceSaved());
        program.files.Cancel();
        program.Command(ID_FILE_OPEN);
        program.Command(ID_APP_EXIT);
        EXPECT_EQ(SaidSince(program, saving), "");
        EXPECT_FALSE(program.Frame().GetSafeHwnd()->isVisible());
        ProjectStore read;
        EXPECT_TRUE(read.ArchiveProject(nullptr, kept.c_str(), TRUE));
    }
    if (!refused.empty())
        GTEST_SKIP() << refused << "were not planted here; every other way ran";
}
