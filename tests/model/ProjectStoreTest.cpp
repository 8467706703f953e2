/*
 * Exercises ProjectStore's saving, loading, merging and post-load repairs against real files in a
 * temporary folder. Each fixture test records every message box through ScriptedMessageBoxes,
 * holds the archive version and the diagnostics for its own run, and builds or patches project
 * files with ArchiveBytes and the byte helpers here. Most tests compare files byte for byte, or
 * take a LoadGlobals or store snapshot before an action and compare it after, so that any global a
 * failed load or a read-back touches would show. Save failures are checked for the box text, the
 * old file left as it was, and the exact set of files left in the folder.
 */
#include "model/ProjectStore.h"
#include "entities/AspFile.h"
#include "entities/Class.h"
#include "entities/Designation.h"
#include "entities/Form.h"
#include "entities/LoginPage.h"
#include "entities/RDLCReport.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/LoginPageCreator.h"
#include "model/Module.h"
#include "model/ProjectDiagnostics.h"
#include "model/ProjectMerger.h"
#include "model/ProjectSettings.h"
#include "model/Table.h"
#include "model/TableFormCreator.h"
#include "platform/core/FileStamp.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "tests/model/EveryClassProject.h"
#include "tests/model/ModelBuilders.h"
#include "tests/model/ProjectRecordBytes.h"
#include "tests/model/TrailingSettings.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/HostFiles.h"
#include "tests/support/NotAFileNodes.h"
#include "tests/support/RecordBytes.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ThreadTime.h"

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <sys/xattr.h>
#include <vector>

namespace
{
// The words of the text, split at spaces.
std::vector<std::string> Words(const std::string& text)
{
    // The stream iterators skip runs of whitespace, so repeated spaces give no empty words, and an
    // empty text gives an empty list.
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The serialisable classes of the project file.
const std::vector<std::string> fileClassNames =
    Words("ApplicationReport AspFile AspxFile BooleanTreeNode ChangeEventHandle Class "
          "ClassInvokation ColumnGraphData DashBoard DashBoardCellInfo DashBoardPage "
          "DashBoardPageData DateValidation DependentData DerivedField Designation "
          "DetailTableReport EventRecmpFields Field FieldFilter FieldRep FieldRepData "
          "FieldVisibility ForgeonProject Form FormInterface FormulaTreeNode Function GraphData "
          "Grid GridCell LinkControl LoginPage MapForm Menu MenuInterface Module MultiPageData "
          "MultiPageReport Parameter PieChartData Procedure ProcedureFieldInfo "
          "ProcedureInvokation ProcedureTable ProjectSettings RDLCInfo RDLCReport RefField "
          "Relation ReportCollector ReportField ReportFieldControlProperty ReportGroup Table "
          "TableAdapter Transaction UniquenessProcedureTable ValidationData Variable "
          "VisibilityData XSDInfo");

// Classes that the current layout never writes: the two page and menu bases stand only for
// their derived classes, and procedures no longer store their filters.
const std::vector<std::string> unwrittenClassNames =
    Words("BooleanTreeNode FieldFilter FormInterface MenuInterface");

// Reads the whole file through ReadHostFile and copies its characters one by one, so the result
// compares directly with the vectors SaveObject and ArchiveBytes give.
std::vector<BYTE> HostFileBytes(const std::filesystem::path& path)
{
    const std::string text = ReadHostFile(path);
    return std::vector<BYTE>(text.begin(), text.end());
}

void WriteFileBytes(const std::filesystem::path& path, const std::vector<BYTE>& bytes)
{
    // Binary mode writes the bytes unchanged, with no line-ending translation; the stream
    // truncates any earlier file and is closed when it leaves scope, before the caller loads the
    // file.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The file holds the new-class record of the class.
bool HoldsClassRecord(const std::vector<BYTE>& bytes, const std::string& name)
{
    // Builds the bytes of a new-class record of that name and searches for them anywhere in the
    // file.
    ArchiveBytes record;
    record.NewClass(name);
    return std::search(bytes.begin(), bytes.end(), record.Get().begin(), record.Get().end()) !=
           bytes.end();
}

class ProjectStoreTest : public ::testing::Test
{
protected:
    // The text of the last message box, for failure messages.
    std::string LastBox() const
    {
        // Empty when no box was shown, so it can be streamed after any failed assertion.
        return m_boxes.Shown().empty() ? std::string() : m_boxes.Shown().back().text;
    }

    // The path in the form the store's calls take, built by the temporary folder; HostPathOf gives
    // a host path inside the same folder for direct file access.
    CString PathOf(const char* name) const { return m_folder.ModelPath(name); }

    // The project made by the function as the open project, saved, loaded and saved again,
    // gives the same bytes.
    void ExpectSameBytesOnceLoaded(const std::function<void(ForgeonProject&)>& make)
    {
        {
            // The made project lives only in this block, so it is destroyed before the file is
            // loaded back.
            ForgeonProject made;
            ScopedOpenProject open(&made);
            make(made);
            ASSERT_TRUE(m_store.ArchiveProject(&made, PathOf("made.wvt"), FALSE));
        }
        ScopedOpenProject open(m_store.GetProject());
        // Loading with a null project and TRUE replaces the store's project with the one read from
        // the file; that loaded project is then opened and saved under a second name.
        ASSERT_TRUE(m_store.ArchiveProject(nullptr, PathOf("made.wvt"), TRUE)) << LastBox();
        ScopedOpenProject openLoaded(m_store.GetProject());
        ASSERT_TRUE(m_store.ArchiveProject(m_store.GetProject(), PathOf("saved.wvt"), FALSE));

        // Equal bytes show that the load neither adds, drops nor reorders anything the save
        // writes; FirstDifference reports where the two files part when they differ.
        const std::vector<BYTE> made = HostFileBytes(HostPathOf("made.wvt"));
        const std::vector<BYTE> saved = HostFileBytes(HostPathOf("saved.wvt"));
        EXPECT_TRUE(made == saved) << FirstDifference(made, saved);
    }
    std::filesystem::path HostPathOf(const char* name) const { return m_folder.Path() / name; }

    // Members are built in declaration order and destroyed in reverse, so the store is created
    // last and destroyed first, while the folder, scripted boxes, diagnostics snapshot and version
    // scope are still in place.
    TempFolder m_folder;
    ScriptedMessageBoxes m_boxes;
    DiagnosticsSnapshot m_diagnostics;
    // Holds the archive version at CurrentVersion for each test; the tests below expect 87 after a
    // save.
    ScopedArchiveVersion m_version{CurrentVersion()};
    ProjectStore m_store;
};

TEST_F(ProjectStoreTest, ProjectOfEveryStoredClassSavesLoadsAndSavesToTheSameBytes)
{
    EveryClassProject built;
    // The built project starts in the state the load-time repairs leave.
    ProjectStore::FixUpLoadedProject(built.GetProject());
    // Save, load, save again: the first file comes from the built objects and the second from what
    // was read, so equal files show the round trip loses nothing.
    ASSERT_TRUE(m_store.ArchiveProject(built.GetProject(), PathOf("first.wvt"), FALSE));
    ASSERT_TRUE(m_store.ArchiveProject(nullptr, PathOf("first.wvt"), TRUE)) << LastBox();
    ForgeonProject* loaded = m_store.GetProject();
    ASSERT_TRUE(m_store.ArchiveProject(loaded, PathOf("second.wvt"), FALSE));
    // The save leaves the archive version at the one it writes, 87, which also heads the file
    // checked below.
    EXPECT_EQ(87, TheVersionHistory().GetArchiveVersion());

    const std::vector<BYTE> first = HostFileBytes(HostPathOf("first.wvt"));
    const std::vector<BYTE> second = HostFileBytes(HostPathOf("second.wvt"));
    EXPECT_TRUE(first == second) << FirstDifference(first, second);
    // Each of the 62 file classes must appear as a new-class record exactly when it is not in the
    // unwritten list, so a class the save starts or stops writing fails here.
    for (const std::string& name : fileClassNames)
    {
        const bool unwritten = std::find(unwrittenClassNames.begin(), unwrittenClassNames.end(),
                                         name) != unwrittenClassNames.end();
        EXPECT_EQ(!unwritten, HoldsClassRecord(first, name)) << name;
    }
    // The file must begin with the project's new-class record followed by 87 and end with the
    // serialised project settings, which makes the settings the last thing written.
    ArchiveBytes head;
    head.NewClass("ForgeonProject").Int(87);
    ASSERT_GT(first.size(), head.Get().size());
    EXPECT_TRUE(std::equal(head.Get().begin(), head.Get().end(), first.begin()));
    const std::vector<BYTE> settings = SaveObject(built.GetProject()->GetProjectSettings());
    ASSERT_GT(first.size(), settings.size());
    EXPECT_TRUE(std::equal(settings.begin(), settings.end(), first.end() - settings.size()));
    EXPECT_TRUE(m_boxes.Shown().empty());

    // The loaded objects must be linked back up: the second of two modules is current, both master
    // forms and the first class point at customer, the first report shares the project's first
    // RDLC info, and the login page points at its module.
    ASSERT_EQ(2, loaded->GetModuleCount());
    EXPECT_EQ(loaded->GetModuleAt(1), loaded->GetCurrentModule());
    const Module* base = loaded->GetBaseModule();
    const Table* customer = base->GetMasterTables().front();
    ASSERT_EQ(CString("customer"), customer->GetTableName());
    ASSERT_EQ(2u, base->GetMasterForms().size());
    for (const Form* form : base->GetMasterForms())
        EXPECT_EQ(customer, form->GetTable()) << form->GetFormName().str();
    EXPECT_EQ(customer, base->GetClasses().front()->GetTable());
    EXPECT_EQ(loaded->GetRDLCInfos().front(), base->GetRDLCReports().front()->GetRDLCInfo());
    EXPECT_EQ(base, base->GetLoginPage()->GetModule());
}

// Three modules of three tables each, every table with its default form, search report and
// menu entries, the later tables of a module referring to the one before.
void BuildProjectOfModules(ForgeonProject& project)
{
    project.InitNewProject();
    for (int number = 0; number < 9; ++number)
    {
        // Tables 0, 3 and 6 start a module; at 3 and 6 a new module is added and made current,
        // giving three modules of three tables each.
        if (number > 0 && number % 3 == 0)
            project.SetCurrentModule(project.AddNewModule());
        const std::string name = "table_" + std::to_string(number);
        Table* table = NewTable(name.c_str(), Table::masterKind, {"title", "note"});
        // Every table but the first of its module gets a varchar field parent referring to the
        // first field of the table before it; for example table_4 refers to table_3.
        if (number % 3 != 0)
        {
            const Table* previous = project.GetCurrentModule()->GetMasterTables().back();
            AddVarcharField(table, "parent", previous->GetFields().front());
        }
        project.GetCurrentModule()->AddTable(table);
        TableFormCreator creator(table, &project);
        creator.CreateForm();
        creator.CreateReport();
    }
}

TEST_F(ProjectStoreTest, ProjectSavedRightAfterItWasBuiltSavesToTheSameBytesOnceLoaded)
{
    ExpectSameBytesOnceLoaded(
        [](ForgeonProject& built)
        {
            BuildProjectOfModules(built);
            ASSERT_EQ(3, built.GetModuleCount());
        });
}

// New makes the login tables with their forms, the change-password page among them; loading
// them changes nothing.
TEST_F(ProjectStoreTest, NewProjectSavesToTheSameBytesOnceLoaded)
{
    ExpectSameBytesOnceLoaded(
        [](ForgeonProject& made)
        {
            made.InitNewProject();
            // LoginPageCreator gets no project argument; it works on the open project, which
            // ExpectSameBytesOnceLoaded has set to made.
            LoginPageCreator().Create();
        });
}

TEST(ProjectClassRegistryTest, EveryFileClassIsRegisteredUnderItsNameWithSchemaZero)
{
    for (const std::string& name : fileClassNames)
    {
        // Each name must resolve to a runtime class registered under exactly that name with schema
        // 0 and derived from CObject, whose CreateObject gives an object reporting the same class;
        // the unique_ptr deletes it.
        CRuntimeClass* runtimeClass = CRuntimeClass::FromName(name.c_str());
        ASSERT_NE(nullptr, runtimeClass) << name;
        EXPECT_EQ(name, runtimeClass->m_lpszClassName);
        EXPECT_EQ(0u, runtimeClass->m_wSchema) << name;
        EXPECT_TRUE(runtimeClass->IsDerivedFrom(RUNTIME_CLASS(CObject))) << name;
        const std::unique_ptr<CObject> object(runtimeClass->CreateObject());
        ASSERT_NE(nullptr, object) << name;
        EXPECT_EQ(runtimeClass, object->GetRuntimeClass()) << name;
    }
    // Guards the list itself, so a name dropped from it does not pass unnoticed.
    EXPECT_EQ(62u, fileClassNames.size());
}

TEST(ProjectFixUpTest, PassesAreRegisteredInTheirFixedOrder)
{
    // The expected order lists AddTableFieldsToAllClassFunctions twice, once after
    // AddDefaultClassFunctionsUpTo and again last, after SetLoginTableFrontFields.
    const std::vector<std::string> expected = Words(
        "MarkKeyFieldVariables DetachKeyFieldReps CleanUpPageFiles LinkDetailTableProcedures "
        "FillEmptyCaptions RemoveInvalidFieldReps AddFormKeyVariables AddMissingAliasColumns "
        "RenamePageVariablesForAllTables VisitPageEventFields CreateMapFormInputFields "
        "SyncPageTableFlags SyncPageControlsWithTables ClearMapFormSyncFlags "
        "CleanPageClassRecomputes EnsureLoginTableClasses AddDefaultClassFunctionsUpTo "
        "AddTableFieldsToAllClassFunctions RenameClassesAfterTables DeleteUnconfirmedFieldReps "
        "SetLoginTableFrontFields AddTableFieldsToAllClassFunctions");
    std::vector<std::string> passes;
    // Only the names of the registered passes are compared, in the order they are registered.
    for (const ProjectStore::ModuleStep& pass : ProjectStore::PostLoadPasses())
        passes.push_back(pass.name);
    EXPECT_EQ(expected, passes);

    std::vector<std::string> steps;
    // The base-module steps form a separate list of four, checked the same way.
    for (const ProjectStore::ModuleStep& step : ProjectStore::BaseModuleSteps())
        steps.push_back(step.name);
    EXPECT_EQ(Words("CreateLoginPage AttachLoginPage EnsureDefaultDesignation "
                    "RepairUserAccountPages"),
              steps);
}

TEST(ProjectFixUpTest, ModulesThatAllShareOneNumberAreNumberedInListOrder)
{
    const struct
    {
        std::vector<int> read;
        std::vector<int> fixed;
    } cases[] = {{{0, 0, 0}, {1, 2, 3}}, {{-1, -1}, {1, 2}}, {{5, 9}, {5, 9}}, {{4}, {4}}};
    for (const auto& [read, fixed] : cases)
    {
        ForgeonProject project;
        for (const int number : read)
            project.AddModule(NewModule("Module", number));

        ProjectStore::FixUpLoadedProject(&project);
        std::vector<int> numbers;
        for (const Module* module : project.GetModules())
            numbers.push_back(module->GetNumber());
        EXPECT_EQ(fixed, numbers);
        // After renumbering, looking up the last number must find the last module, for example id
        // 3 in the first case.
        EXPECT_EQ(project.GetModules().back(), project.FindModuleById(fixed.back()));
    }
}

TEST(ProjectFixUpTest, LoginTablesOfTheBaseModuleGetTheirFrontFields)
{
    ForgeonProject project;
    auto* base = new Module("BaseModule");
    auto* second = new Module("Module2");
    project.AddModule(base);
    project.AddModule(second);
    // The role table's field is created as ROLE_NAME; after FixUpLoadedProject, the field found by
    // the name role_name is expected to be its front field.
    Table* roles = NewTable("personnel_role", Table::masterKind, {"ROLE_NAME"});
    Table* accounts = NewTable("useraccount", Table::masterKind, {"username", "nickname"});
    // A front field already set, nickname, is expected to stay rather than be replaced.
    accounts->FindFieldByName("nickname")->SetFrontField(true);
    base->AppendMasterTable(roles);
    base->AppendMasterTable(accounts);
    // A useraccount table in a module other than the base one is expected to be left without a
    // front field.
    Table* otherAccounts = NewTable("useraccount", Table::masterKind, {"username"});
    second->AppendMasterTable(otherAccounts);

    ProjectStore::FixUpLoadedProject(&project);
    EXPECT_EQ(roles->FindFieldByName("role_name"), roles->GetFrontField());
    EXPECT_EQ(accounts->FindFieldByName("nickname"), accounts->GetFrontField());
    EXPECT_EQ(nullptr, otherAccounts->GetFrontField());
}

TEST(ProjectFixUpTest, ClassesTakeTheirTableNamesAndControlsTheirFieldCaptions)
{
    ForgeonProject project;
    auto* module = new Module("BaseModule");
    project.AddModule(module);
    Table* customer = NewTable("customer", Table::masterKind, {"name"});
    module->AppendMasterTable(customer);
    auto* dataClass = new Class;
    dataClass->SetName("CustomerData");
    dataClass->SetTable(customer);
    module->Append(dataClass);
    auto* form = new Form;
    Field* name = customer->FindFieldByName("name");
    name->SetDisplayName("Customer Name");
    // Two controls on the same field: the empty caption is expected to be filled from the field's
    // display name, and the non-empty one kept.
    for (const char* caption : {"", "Kept"})
    {
        auto* control = new FieldRep(name);
        auto* data = new FieldRepData;
        data->SetCaption(caption);
        control->AttachFieldRepData(data);
        form->AddFieldRep(control);
    }
    module->Append(form);
    auto* loginPage = new LoginPage;
    module->AdoptLoginPage(loginPage);
    // Detaching the adopted login page from its module lets the test show that FixUpLoadedProject
    // sets the module back.
    loginPage->SetModule(nullptr);

    ProjectStore::FixUpLoadedProject(&project);
    EXPECT_EQ(CString("_customer"), dataClass->GetFieldName());
    EXPECT_EQ(CString("Customer Name"), form->GetFieldReps()[0]->GetFieldRepData()->GetCaption());
    EXPECT_EQ(CString("Kept"), form->GetFieldReps()[1]->GetFieldRepData()->GetCaption());
    EXPECT_EQ(module, loginPage->GetModule());
}

// A module whose record fails after it was half written, as a full disk would.
class FailingModule : public Module
{
public:
    // Writes the whole module record first and only then throws a disk-full exception, so the
    // failure comes after bytes were written; loading calls only the base.
    void Serialize(CArchive& ar) override
    {
        Module::Serialize(ar);
        if (ar.IsStoring())
            throw CFileException(CFileException::diskFull);
    }
};

// The files of the folder, by name.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder)
{
    // Sorted, so comparisons with the sorted expected lists do not depend on the order the
    // directory is read in.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files.push_back(entry.path());
    std::ranges::sort(files);
    return files;
}

// The global state a load changes: the archive version, the role counter and the diagnostics.
struct LoadGlobals
{
    // Each member is captured when a LoadGlobals is constructed, so one made before an action and
    // one made after compare member by member through the defaulted ==.
    int archiveVersion = TheVersionHistory().GetArchiveVersion();
    int roleCounter = Designation::GetIdCounter();
    std::vector<CString> errors = TheProjectDiagnostics().GetErrors();
    std::vector<CString> warnings = TheProjectDiagnostics().GetWarnings();
    std::vector<CString> ignoredWarnings = TheProjectDiagnostics().GetIgnoredWarnings();

    bool operator==(const LoadGlobals&) const = default;
};

// A project file of version 60 without modules.
std::vector<BYTE> Version60File()
{
    // A version-60 project built with ArchiveBytes; the load tests expect it to open with no
    // modules.
    ArchiveBytes bytes;
    bytes.NewClass("ForgeonProject").Int(60).Str("").Str("").Null().Int(0).Int(0).Int(1);
    return bytes.Get();
}

// A project whose base module, the current one, holds two tables and roles with the ids 1 to
// count, with an ignored warning.
ForgeonProject* ProjectWithRoles(int count)
{
    // Resetting the counter before the roles are created is what makes their ids start at 1.
    Designation::ResetIdCounter();
    auto* project = new ForgeonProject;
    project->SetProjectSettings(new ProjectSettings);
    auto* module = new Module("BaseModule");
    for (int i = 0; i < count; ++i)
        module->Append(new Designation(TRUE));
    module->AppendMasterTable(NewTable("customer", Table::masterKind, {"name"}));
    module->AppendMasterTable(NewTable("useraccount", Table::masterKind, {"username"}));
    project->AddModule(module);
    project->SetCurrentModule(module);
    // Sets the ignored warnings, which a save or failed load must leave as they were.
    DiagnosticsSnapshot::IgnoreOnly("Form has no caption");
    return project;
}

TEST_F(ProjectStoreTest, GetProjectMakesAnEmptyProjectOnceAndEmptyPathsTouchNothing)
{
    // The first call makes an empty project and later calls return the same one.
    ForgeonProject* first = m_store.GetProject();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(0, first->GetModuleCount());
    EXPECT_EQ(first, m_store.GetProject());
    // An empty or null path fails at once, with no box, no file in the folder and the project
    // unchanged.
    EXPECT_FALSE(m_store.ArchiveProject(first, "", FALSE));
    EXPECT_FALSE(m_store.ArchiveProject(first, "", TRUE));
    EXPECT_FALSE(m_store.ArchiveProject(first, nullptr, TRUE));
    EXPECT_EQ(first, m_store.GetProject());
    EXPECT_TRUE(m_boxes.Shown().empty());
    EXPECT_TRUE(std::filesystem::is_empty(m_folder.Path()));

    // The test takes ownership of the first project before handing the store a replacement, and
    // deletes it when the test ends.
    const std::unique_ptr<ForgeonProject> previous(first);
    auto* replacement = new ForgeonProject;
    replacement->AddModule(new Module("BaseModule"));
    m_store.SetProject(replacement);
    EXPECT_EQ(replacement, m_store.GetProject());
    // After DeleteProject, GetProject makes a new empty project with no modules.
    m_store.DeleteProject();
    EXPECT_EQ(0, m_store.GetProject()->GetModuleCount());
}

// Loads the file, which must fail with the report and leave the store's state as it was.
void ExpectFailedLoad(ProjectStore& store, const ScriptedMessageBoxes& boxes, const CString& path)
{
    SCOPED_TRACE(path.str());
    // The open project, role counter, archive version, ignored warnings and box count are taken
    // before the load and compared after it.
    ForgeonProject* open = store.GetProject();
    const int roleCounter = Designation::GetIdCounter();
    const int version = TheVersionHistory().GetArchiveVersion();
    const std::vector<CString> ignored = TheProjectDiagnostics().GetIgnoredWarnings();
    const std::size_t shown = boxes.Shown().size();

    EXPECT_FALSE(store.ArchiveProject(nullptr, path, TRUE));
    ASSERT_EQ(shown + 1, boxes.Shown().size());
    // rfind at position 0 can match only at the start, so this checks that the text begins with
    // the prefix.
    EXPECT_EQ(0u, boxes.Shown().back().text.rfind("Error in archiving\n", 0));
    EXPECT_EQ(MB_OK, boxes.Shown().back().type);
    EXPECT_EQ(open, store.GetProject());
    EXPECT_EQ(roleCounter, Designation::GetIdCounter());
    EXPECT_EQ(version, TheVersionHistory().GetArchiveVersion());
    EXPECT_EQ(ignored, TheProjectDiagnostics().GetIgnoredWarnings());
}

TEST_F(ProjectStoreTest, FilesThatAreNoProjectsOrMissingAreReportedAndChangeNothing)
{
    // Four failing inputs: plain text, a version-60 file with the byte at offset 20 set to 38, a
    // missing file, and a path in a folder that does not exist.
    WriteFileBytes(HostPathOf("notes.txt"), {'h', 'e', 'l', 'l', 'o', '\n'});
    std::vector<BYTE> tooOld = Version60File();
    tooOld[20] = 38;
    WriteFileBytes(HostPathOf("tooold.wvt"), tooOld);
    // Values other than the defaults, so a load that changed them would show.
    DiagnosticsSnapshot::IgnoreOnly("Menu is empty");
    Designation::SetIdCounter(12);

    for (const char* name : {"notes.txt", "tooold.wvt", "missing.wvt", "nofolder\\a.wvt"})
        ExpectFailedLoad(m_store, m_boxes, PathOf(name));
}

TEST_F(ProjectStoreTest, EveryTruncationOfAProjectFileIsReportedAndChangesNothing)
{
    const std::unique_ptr<ForgeonProject> project(ProjectWithRoles(2));
    ASSERT_TRUE(m_store.ArchiveProject(project.get(), PathOf("roles.wvt"), FALSE));
    const std::vector<BYTE> bytes = HostFileBytes(HostPathOf("roles.wvt"));
    DiagnosticsSnapshot::IgnoreOnly("Menu is empty");
    // Far above the ids in the file: every load resets the counter and reads smaller ids.
    const int largeId = 2'000'000'000;
    Designation::SetIdCounter(largeId);

    // Every prefix of the file, from empty to one byte short, must fail: a file of n bytes gives n
    // loads.
    for (std::size_t length = 0; length < bytes.size(); ++length)
    {
        WriteFileBytes(HostPathOf("truncated.wvt"),
                       std::vector<BYTE>(bytes.begin(), bytes.begin() + static_cast<long>(length)));
        ExpectFailedLoad(m_store, m_boxes, PathOf("truncated.wvt"));
    }
    // The next role takes largeId + 1, so none of the failed loads changed the counter.
    EXPECT_EQ(largeId + 1, Designation(TRUE).GetId());
}

TEST_F(ProjectStoreTest, LoadSetsTheArchiveVersionOfTheFileAndSaveTheCurrentOne)
{
    // Loading sets the archive version to the file's 60; saving sets 87, and loading that file
    // keeps 87.
    WriteFileBytes(HostPathOf("old.wvt"), Version60File());
    ASSERT_TRUE(m_store.ArchiveProject(nullptr, PathOf("old.wvt"), TRUE)) << LastBox();
    EXPECT_EQ(60, TheVersionHistory().GetArchiveVersion());
    ForgeonProject* loaded = m_store.GetProject();
    EXPECT_EQ(0, loaded->GetModuleCount());
    ASSERT_NE(nullptr, loaded->GetProjectSettings());

    ASSERT_TRUE(m_store.ArchiveProject(loaded, PathOf("new.wvt"), FALSE));
    EXPECT_EQ(87, TheVersionHistory().GetArchiveVersion());
    ASSERT_TRUE(m_store.ArchiveProject(nullptr, PathOf("new.wvt"), TRUE));
    EXPECT_EQ(87, TheVersionHistory().GetArchiveVersion());
}

TEST_F(ProjectStoreTest, FailedSaveLeavesTheOldFileAndNoOtherFile)
{
    EveryClassProject built;
    ASSERT_TRUE(m_store.ArchiveProject(built.GetProject(), PathOf("shop.wvt"), FALSE));
    const std::vector<BYTE> saved = HostFileBytes(HostPathOf("shop.wvt"));

    ForgeonProject failing;
    // A project whose only module throws while being stored.
    failing.AddModule(new FailingModule);
    EXPECT_FALSE(m_store.ArchiveProject(&failing, PathOf("shop.wvt"), FALSE));
    ASSERT_EQ(1u, m_boxes.Shown().size());
    EXPECT_EQ(0u, m_boxes.Shown().back().text.rfind("Error in archiving\n", 0));
    // The failed save leaves shop.wvt byte for byte as before.
    EXPECT_EQ(saved, HostFileBytes(HostPathOf("shop.wvt")));

    // A save into a folder that does not exist fails with a second box.
    EXPECT_FALSE(m_store.ArchiveProject(built.GetProject(), PathOf("nofolder\\shop.wvt"), FALSE));
    EXPECT_EQ(2u, m_boxes.Shown().size());
    // Only shop.wvt remains: neither failure leaves a temporary or partial file.
    const std::vector<std::filesystem::path> expectedFiles{HostPathOf("shop.wvt")};
    EXPECT_EQ(expectedFiles, FilesIn(m_folder.Path()));
}

TEST_F(ProjectStoreTest, SaveThatDoesNotReadBackKeepsTheOldFileAndTheNewBytesBesideIt)
{
    struct Case
    {
        const char* name;
        void (*spoil)(ForgeonProject& project);
    };
    // Two ways to make a saved file fail its read-back: a page file whose owner kind is changed,
    // and settings that write stray bytes after themselves.
    const Case cases[] = {
        {"a page file whose owner kind names another class than its page",
         [](ForgeonProject& project)
         {
             Form* form = project.GetBaseModule()->GetMasterForms().front();
             form->GetAspFiles().front()->SetOwnerKind(AspFile::transactionOwner);
         }},
        {"settings followed by stray bytes",
         [](ForgeonProject& project) { project.SetProjectSettings(new TrailingSettings); }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        EveryClassProject built;
        ASSERT_TRUE(m_store.ArchiveProject(built.GetProject(), PathOf("shop.wvt"), FALSE));
        const std::vector<BYTE> old = HostFileBytes(HostPathOf("shop.wvt"));
        test.spoil(*built.GetProject());
        ForgeonProject* open = m_store.GetProject();
        // Values other than the defaults, so the check at the end sees whether the read-back load
        // changed any global.
        Designation::SetIdCounter(1000);
        DiagnosticsSnapshot::FillLists("error", "warning", "ignored");
        // The bytes the spoilt project serialises to, expected in the kept file.
        const std::vector<BYTE> spoilt = SaveObject(built.GetProject());
        const LoadGlobals before;
        const std::size_t shown = m_boxes.Shown().size();

        EXPECT_FALSE(m_store.ArchiveProject(built.GetProject(), PathOf("shop.wvt"), FALSE));
        ASSERT_EQ(shown + 1, m_boxes.Shown().size());
        const std::string text = m_boxes.Shown().back().text;
        // The box must say the old file was left and name the .unreadable file beside it.
        EXPECT_NE(std::string::npos, text.find(PathOf("shop.wvt").str() + " was left")) << text;
        EXPECT_NE(std::string::npos, text.find(PathOf("shop.wvt.unreadable").str())) << text;
        EXPECT_EQ(old, HostFileBytes(HostPathOf("shop.wvt")));
        EXPECT_EQ(spoilt, HostFileBytes(HostPathOf("shop.wvt.unreadable")));
        const std::vector<std::filesystem::path> expectedFiles{HostPathOf("shop.wvt"),
                                                               HostPathOf("shop.wvt.unreadable")};
        EXPECT_EQ(expectedFiles, FilesIn(m_folder.Path()));
        // The open project and the globals stay as they were, though the save loaded its own
        // output back.
        EXPECT_EQ(open, m_store.GetProject());
        EXPECT_TRUE(before == LoadGlobals());
        // Removed so the next case starts with an empty folder.
        for (const std::filesystem::path& file : expectedFiles)
            std::filesystem::remove(file);
    }
}

// Each save that does not read back keeps its new file under a free name: an earlier kept file,
// and a link planted at the kept name, stay as they were.
TEST_F(ProjectStoreTest, SavesThatDoNotReadBackKeepEachNewFileUnderAFreeName)
{
    EveryClassProject built;
    ASSERT_TRUE(m_store.ArchiveProject(built.GetProject(), PathOf("shop.wvt"), FALSE));
    built.GetProject()->SetProjectSettings(new TrailingSettings);
    // A symbolic link at the first kept name, leading to a file that does not exist.
    std::filesystem::create_symlink(HostPathOf("elsewhere.txt"), HostPathOf("shop.wvt.unreadable"));
    std::vector<std::vector<BYTE>> kept;
    // The first save passes over the taken name and keeps its file as -2, the next as -3.
    for (const char* name : {"shop.wvt.unreadable-2", "shop.wvt.unreadable-3"})
    {
        SCOPED_TRACE(name);
        const std::size_t shown = m_boxes.Shown().size();
        EXPECT_FALSE(m_store.ArchiveProject(built.GetProject(), PathOf("shop.wvt"), FALSE));
        ASSERT_EQ(shown + 1, m_boxes.Shown().size());
        const std::string text = m_boxes.Shown().back().text;
        EXPECT_NE(std::string::npos,
                  text.find("\nThe new file was kept as " + PathOf(name).str() + ".\n"))
            << text;
        kept.push_back(HostFileBytes(HostPathOf(name)));
        EXPECT_FALSE(kept.back().empty());
    }
    // Both saves wrote the same project, so the two kept files match.
    EXPECT_EQ(kept.front(), kept.back());
    // The link is still a link, and nothing was created through it at elsewhere.txt.
    EXPECT_TRUE(std::filesystem::is_symlink(HostPathOf("shop.wvt.unreadable")));
    EXPECT_FALSE(std::filesystem::exists(HostPathOf("elsewhere.txt")));
    const std::vector<std::filesystem::path> expectedFiles{
        HostPathOf("shop.wvt"), HostPathOf("shop.wvt.unreadable"),
        HostPathOf("shop.wvt.unreadable-2"), HostPathOf("shop.wvt.unreadable-3")};
    EXPECT_EQ(expectedFiles, FilesIn(m_folder.Path()));
}

// A project file whose theme name climbs out of the themes folder is refused at Open, naming it.
// One whose theme name holds a character no folder name may hold, which earlier versions took
// from their themes folder's folder names, opens with one warning that names it and is left
// without a theme, so that the default theme is applied.
TEST_F(ProjectStoreTest, AThemeNameThatIsAPathRefusesTheFileAndOneNoFolderTakesIsDropped)
{
    const struct
    {
        std::string name;
        bool opens;
        std::string box;
    } cases[] = {
        {"..\\..\\", false, "the theme name \"..\\..\\\" is refused"},
        {"th:me1", true,
         "Earlier versions took a theme that no folder of the themes can hold:\nthe theme name "
         "\"th:me1\" is refused: it holds one of * | / \\ < > ? :\nThe default theme is used "
         "instead."},
    };
    for (const auto& test : cases)
    {
        SCOPED_TRACE(test.name);
        EveryClassProject built;
        built.GetProject()->GetProjectSettings()->SetThemeName("theme1");
        ASSERT_TRUE(m_store.ArchiveProject(built.GetProject(), PathOf("crafted.wvt"), FALSE));
        std::vector<BYTE> bytes = HostFileBytes(HostPathOf("crafted.wvt"));
        // The pattern is theme1 with the byte 6 before it; each replacement is also six
        // characters, so the copy overwrites the same seven bytes and the file keeps its size.
        const std::string name = "\x06theme1";
        const auto found = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
        ASSERT_NE(found, bytes.end());
        ASSERT_EQ(test.name.size(), 6u);
        // Copying the std::string writes its characters without a terminating zero.
        std::ranges::copy("\x06" + test.name, found);
        WriteFileBytes(HostPathOf("crafted.wvt"), bytes);
        const std::size_t shown = m_boxes.Shown().size();

        // Only the second case opens; each shows one box, whose text is checked.
        EXPECT_EQ(m_store.ArchiveProject(nullptr, PathOf("crafted.wvt"), TRUE) != FALSE,
                  test.opens);

        ASSERT_EQ(m_boxes.Shown().size(), shown + 1);
        EXPECT_NE(std::string::npos, m_boxes.Shown().back().text.find(test.box)) << LastBox();
        // The dropped theme leaves both the theme and the color scheme name empty.
        if (test.opens)
        {
            const ProjectSettings& settings = *m_store.GetProject()->GetProjectSettings();
            EXPECT_EQ(settings.GetThemeName(), "");
            EXPECT_EQ(settings.GetColorSchemeName(), "");
        }
    }
}

// A save keeps the extended attributes of the file it replaces.
TEST_F(ProjectStoreTest, SaveKeepsTheExtendedAttributesOfTheFile)
{
    EveryClassProject built;
    ASSERT_TRUE(m_store.ArchiveProject(built.GetProject(), PathOf("shop.wvt"), FALSE));
    const std::string file = HostPathOf("shop.wvt").string();
    // setxattr fails with ENOTSUP where the file system has no user attributes; any other error
    // fails the test.
    if (::setxattr(file.c_str(), "user.weavo.tag", "blue", 4, 0) != 0)
    {
        // Only a file system without user attributes is passed over.
        ASSERT_EQ(ENOTSUP, errno) << std::strerror(errno);
        GTEST_SKIP() << "no user attributes on this file system";
    }

    // This save replaces the file that carries the attribute; reading back the same four-byte
    // value shows it was carried over.
    ASSERT_TRUE(m_store.ArchiveProject(built.GetProject(), PathOf("shop.wvt"), FALSE));

    // Zero-filled and larger than the four-byte value, so the read leaves a terminated string for
    // the comparison.
    char value[16] = {};
    EXPECT_EQ(4, ::getxattr(file.c_str(), "user.weavo.tag", value, sizeof value));
    EXPECT_EQ(std::string("blue"), value);
    EXPECT_TRUE(m_boxes.Shown().empty()) << LastBox();
}

// Project files of names up to the longest a folder takes are saved, a first time and over
// themselves.
TEST_F(ProjectStoreTest, ProjectFilesOfLongNamesAreSaved)
{
    EveryClassProject built;
    // Total name lengths; each name is length - 4 S characters plus .wvt, for example 251 + 4 =
    // 255.
    for (const std::size_t length : {242u, 250u, 255u})
    {
        const std::string name = std::string(length - 4, 'S') + ".wvt";
        // The second save goes over the file the first one wrote.
        for (int save = 0; save < 2; ++save)
            EXPECT_TRUE(m_store.ArchiveProject(built.GetProject(), PathOf(name.c_str()), FALSE))
                << length << ": " << LastBox();
        EXPECT_TRUE(std::filesystem::exists(HostPathOf(name.c_str())));
    }
}

// A huge file, sparse here, is no project file: the load says so instead of running out of
// memory.
TEST_F(ProjectStoreTest, AHugeSparseFileIsRefusedWithoutRunningOutOfMemory)
{
    // Resizing to 1 << 40 bytes makes a sparse file where the file system allows it; otherwise the
    // test is skipped.
    std::filesystem::path huge = HostPathOf("huge.wvt");
    WriteFileBytes(huge, {});
    std::error_code error;
    std::filesystem::resize_file(huge, std::uintmax_t{1} << 40, error);
    if (error)
        GTEST_SKIP() << "no sparse file of 1 TB here: " << error.message();

    EXPECT_FALSE(m_store.ArchiveProject(nullptr, PathOf("huge.wvt"), TRUE));

    // The load must show a box that names the file and does not mention bad_alloc.
    ASSERT_FALSE(m_boxes.Shown().empty());
    const std::string text = m_boxes.Shown().back().text;
    EXPECT_EQ(std::string::npos, text.find("bad_alloc")) << text;
    EXPECT_NE(std::string::npos, text.find(PathOf("huge.wvt").str())) << text;
    std::filesystem::remove(huge);
}

// Bytes after the project (a copy that broke off, room kept in advance) are named, not read:
// eight times as many take no longer (both past the size from which a load's reserve stays the
// same). The stamp still sees a changed byte of the project, size and time kept; a save drops
// them. A project alone opens silently, stamped whole.
TEST_F(ProjectStoreTest, BytesAfterTheProjectAreNamedNotReadAndNotSaved)
{
    ProjectStore made;
    made.GetProject()->InitNewProject();
    ASSERT_TRUE(made.ArchiveProject(made.GetProject(), PathOf("shop.wvt"), FALSE));
    const std::vector<BYTE> saved = HostFileBytes(HostPathOf("shop.wvt"));
    const std::filesystem::path padded = HostPathOf("padded.wvt");
    // The fastest of five opens of the project and zeros (sparse), in processor seconds.
    const auto open = [&](std::uintmax_t zeros)
    {
        WriteFileBytes(padded, saved);
        std::filesystem::resize_file(padded, saved.size() + zeros);
        // Starts far above any real time, so the first run sets the minimum.
        double fastest = 1e9;
        for (int run = 0; run < 5; ++run)
        {
            const double start = ThreadProcessorSeconds();
            EXPECT_TRUE(m_store.ArchiveProject(nullptr, PathOf("padded.wvt"), TRUE)) << LastBox();
            fastest = std::min(fastest, ThreadProcessorSeconds() - start);
        }
        return fastest;
    };
    // Without padding, the open shows no box and the store's stamp equals the stamp of the whole
    // file.
    open(0);
    EXPECT_TRUE(m_boxes.Shown().empty()) << LastBox();
    EXPECT_EQ(FileStamp::Of(PathOf("padded.wvt")), m_store.GetFileStamp());
    // Eight times the zeros cost about the same; a few milliseconds spare for a loaded machine.
    const double small = open(256u << 20);
    // 256u << 20 is 268435456 bytes and 2048u << 20 is 2147483648, eight times as many and the
    // count the box below names.
    const double large = open(2048u << 20);
    // The larger padding may take at most twice the smaller one's time plus 0.02 s.
    EXPECT_LT(large, 2 * small + 0.02) << small << " s then " << large << " s";
    // Ten boxes: none for the five unpadded opens and one for each of the ten padded opens.
    EXPECT_EQ(10u, m_boxes.Shown().size());
    EXPECT_EQ(padded.string() + "\nholds 2147483648 bytes after the end of the project, which "
                                "were not read: a copy that broke off or room kept for the file "
                                "in advance leaves such bytes. The project before them was "
                                "read; a save writes the project without them.",
              LastBox());

    // Flips the low bit of byte 40 and puts the write time back, so the file's size and time stay
    // the same.
    std::optional<FileStamp> known = m_store.GetFileStamp();
    const auto time = std::filesystem::last_write_time(padded);
    std::fstream(padded, std::ios::binary | std::ios::in | std::ios::out)
        .seekp(40)
        .put(static_cast<char>(saved[40] ^ 1));
    std::filesystem::last_write_time(padded, time);
    int asked = 0;
    // ++asked == 0 is false once asked has been incremented to 1, so the callback counts the
    // question and declines.
    const auto decline = [&asked](const FileStamp&) { return ++asked == 0; };
    // The stamp no longer matches, the callback is asked and declines, so the save fails.
    EXPECT_FALSE(m_store.SaveOver(m_store.GetProject(), PathOf("padded.wvt"), known, decline));
    // Reopening with 3u << 20 = 3145728 zeros rewrites the file from saved and refreshes the
    // store's stamp.
    open(3u << 20);
    known = m_store.GetFileStamp();
    // With a fresh stamp the save goes ahead without asking, asked stays 1, and the file is the
    // project alone, its padding gone.
    EXPECT_TRUE(m_store.SaveOver(m_store.GetProject(), PathOf("padded.wvt"), known, decline));
    EXPECT_EQ(1, asked);
    EXPECT_EQ(saved, HostFileBytes(padded));
}

// The first save of a project whose file does not read back writes no file, and says so; the
// reason names the project file, not the temporary that is gone.
TEST_F(ProjectStoreTest, FirstSaveThatDoesNotReadBackSaysNoFileWasWritten)
{
    EveryClassProject built;
    Form* form = built.GetProject()->GetBaseModule()->GetMasterForms().front();
    // The changed owner kind makes the saved bytes fail to read back.
    form->GetAspFiles().front()->SetOwnerKind(AspFile::transactionOwner);

    EXPECT_FALSE(m_store.ArchiveProject(built.GetProject(), PathOf("new.wvt"), FALSE));

    ASSERT_FALSE(m_boxes.Shown().empty());
    const std::string text = m_boxes.Shown().back().text;
    // The text must begin with this exact sentence, naming new.wvt and the kept
    // new.wvt.unreadable.
    EXPECT_EQ(0u, text.find("The saved project could not be read back, so no file was written at " +
                            PathOf("new.wvt").str() + ".\nThe new file was kept as " +
                            PathOf("new.wvt.unreadable").str() + ".\n" + PathOf("new.wvt").str() +
                            ": "))
        << text;
    // No name containing .weavo- may appear in the box.
    EXPECT_EQ(std::string::npos, text.find(".weavo-")) << text;
    EXPECT_FALSE(std::filesystem::exists(HostPathOf("new.wvt")));
}

TEST_F(ProjectStoreTest, SaveThatReadsBackReplacesTheFileQuietlyAndLeavesTheGlobalsAlone)
{
    EveryClassProject built;
    // A three-byte file that is no project is replaced without a question.
    WriteFileBytes(HostPathOf("shop.wvt"), {1, 2, 3});
    ForgeonProject* open = m_store.GetProject();
    Designation::SetIdCounter(1000);
    DiagnosticsSnapshot::FillLists("error", "warning", "ignored");
    // The bytes the file must hold after the save.
    const std::vector<BYTE> expected = SaveObject(built.GetProject());
    const LoadGlobals before;

    EXPECT_TRUE(m_store.ArchiveProject(built.GetProject(), PathOf("shop.wvt"), FALSE));
    EXPECT_TRUE(m_boxes.Shown().empty()) << LastBox();
    EXPECT_EQ(expected, HostFileBytes(HostPathOf("shop.wvt")));
    const std::vector<std::filesystem::path> expectedFiles{HostPathOf("shop.wvt")};
    EXPECT_EQ(expectedFiles, FilesIn(m_folder.Path()));
    EXPECT_EQ(open, m_store.GetProject());
    // Reading back the saved file leaves the globals as they were before the save.
    EXPECT_TRUE(before == LoadGlobals());
}

TEST_F(ProjectStoreTest, SaveRefusesReadOnlyFilesKeepsTheModeAndWritesThroughALink)
{
    EveryClassProject built;
    const std::vector<BYTE> expected = SaveObject(built.GetProject());
    const std::vector<BYTE> old{1, 2, 3};
    for (const char* name : {"locked.wvt", "locked.wvp", "private.wvt", "target.wvt"})
        WriteFileBytes(HostPathOf(name), old);
    // By its mode bits, so that root is refused as well.
    for (const char* name : {"locked.wvt", "locked.wvp"})
        std::filesystem::permissions(HostPathOf(name), std::filesystem::perms::owner_read);
    // private.wvt is readable and writable by its owner only; the save must keep exactly that
    // mode.
    std::filesystem::permissions(HostPathOf("private.wvt"),
                                 std::filesystem::perms::owner_read |
                                     std::filesystem::perms::owner_write);
    // A relative link: target.wvt sits beside link.wvt.
    std::filesystem::create_symlink("target.wvt", HostPathOf("link.wvt"));

    for (const char* name : {"locked.wvt", "locked.wvp"})
    {
        // Each read-only file is refused with an error box of this text, and its bytes stay as
        // they were.
        EXPECT_FALSE(m_store.ArchiveProject(built.GetProject(), PathOf(name), FALSE));
        EXPECT_EQ(LastBox(), PathOf(name).str() +
                                 " is read-only, so the project was not saved.\nSave it under "
                                 "another name, or make the file writable.");
        EXPECT_EQ(m_boxes.Shown().back().type, MB_OK | MB_ICONERROR);
        EXPECT_EQ(old, HostFileBytes(HostPathOf(name)));
    }
    EXPECT_TRUE(m_store.ArchiveProject(built.GetProject(), PathOf("private.wvt"), FALSE));
    EXPECT_EQ(std::filesystem::status(HostPathOf("private.wvt")).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    // Saving to the link writes target.wvt and leaves link.wvt a link.
    EXPECT_TRUE(m_store.ArchiveProject(built.GetProject(), PathOf("link.wvt"), FALSE));
    EXPECT_TRUE(std::filesystem::is_symlink(HostPathOf("link.wvt")));
    EXPECT_EQ(expected, HostFileBytes(HostPathOf("target.wvt")));
    // Two boxes, one for each read-only file; the other saves showed none.
    EXPECT_EQ(2u, m_boxes.Shown().size());

    // A quiet save names its failure instead of showing it.
    const std::optional<CString> failure =
        m_store.SaveQuietly(built.GetProject(), PathOf("nofolder\\shop.wvt"));
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(0, failure->Find("Error in archiving\n"));
    EXPECT_FALSE(m_store.SaveQuietly(built.GetProject(), PathOf("private.wvt")).has_value());
    EXPECT_EQ(2u, m_boxes.Shown().size());
    // No temporary, lock or kept file is left beside them.
    const std::vector<std::filesystem::path> expectedFiles{
        HostPathOf("link.wvt"), HostPathOf("locked.wvp"), HostPathOf("locked.wvt"),
        HostPathOf("private.wvt"), HostPathOf("target.wvt")};
    EXPECT_EQ(expectedFiles, FilesIn(m_folder.Path()));
}

// Runs the fixture once per node kind, given as the test parameter.
class SaveOntoNotAFileTest : public ProjectStoreTest,
                             public ::testing::WithParamInterface<NotAFileNode>
{
};

// A save at a name that holds no file, or a link of the user's that leads to a device, is refused
// before anything is written there or beside it (no temporary, no lock file), naming the path
// and what it holds; the node stays as it was.
TEST_P(SaveOntoNotAFileTest, IsRefusedNamingWhatTheNameHolds)
{
    const NotAFileNode& node = GetParam();
    const std::filesystem::path at = HostPathOf("shop.wvt");
    const std::filesystem::path device = at.string() + ".device";
    // plant returns a reason when the node cannot be made here, which skips the case.
    if (const std::string why = node.plant(at); !why.empty())
        GTEST_SKIP() << why;
    // Identities of the planted node and of the device path, compared after the save to show
    // neither was touched.
    const std::optional<NodeIdentity> planted = IdentityOf(at);
    const std::optional<NodeIdentity> led = IdentityOf(device);
    const std::vector<std::filesystem::path> files = FilesIn(m_folder.Path());
    EveryClassProject built;
    EXPECT_FALSE(m_store.ArchiveProject(built.GetProject(), PathOf("shop.wvt"), FALSE));
    // For a link the box names the link and where it leads.
    const std::string subject =
        node.isLink ? at.string() + " leads to " + device.string() + ", which" : at.string();
    EXPECT_EQ(LastBox(), subject + " is " + node.kind +
                             ", not a file, so the project was not saved there.\nSave it under "
                             "another name.");
    EXPECT_EQ(m_boxes.Shown().size(), 1u);
    EXPECT_EQ(IdentityOf(at), planted);
    EXPECT_EQ(IdentityOf(device), led);
    // The folder holds the same entries as before, so no temporary or lock file was made.
    EXPECT_EQ(FilesIn(m_folder.Path()), files);
}

// One case per entry of NotAFileNodes, each named by NotAFileNodeName.
INSTANTIATE_TEST_SUITE_P(EveryKind, SaveOntoNotAFileTest, ::testing::ValuesIn(NotAFileNodes()),
                         NotAFileNodeName);

TEST_F(ProjectStoreTest, MergeLoadsKeepTheRoleCounterAndOrdinaryLoadsResetItToTheHighestRead)
{
    const std::unique_ptr<ForgeonProject> project(ProjectWithRoles(3));
    ASSERT_TRUE(m_store.ArchiveProject(project.get(), PathOf("roles.wvt"), FALSE));
    ForgeonProject* open = m_store.GetProject();
    // Merge loads must leave the counter at 10, though the file holds roles 1 to 3.
    Designation::SetIdCounter(10);

    ASSERT_TRUE(m_store.LoadFirstMergeProject(PathOf("roles.wvt"))) << LastBox();
    ASSERT_TRUE(m_store.LoadSecondMergeProject(PathOf("roles.wvt"))) << LastBox();
    EXPECT_EQ(10, Designation::GetIdCounter());
    EXPECT_EQ(open, m_store.GetProject());
    EXPECT_NE(nullptr, m_store.GetFirstMergeProject());
    EXPECT_NE(m_store.GetFirstMergeProject(), m_store.GetSecondMergeProject());

    ProjectStore importStore;
    // An ordinary load in a separate store resets the counter to 3, the highest id read.
    ASSERT_TRUE(importStore.ArchiveProject(nullptr, PathOf("roles.wvt"), TRUE)) << LastBox();
    EXPECT_EQ(3, Designation::GetIdCounter());
    ASSERT_EQ(1, importStore.GetProject()->GetModuleCount());
    EXPECT_EQ(3u, importStore.GetProject()->GetBaseModule()->GetDesignations().size());
}

TEST_F(ProjectStoreTest, SecondMergeInputKeepsTheFirstAndANewFirstInputDropsBoth)
{
    const std::unique_ptr<ForgeonProject> project(ProjectWithRoles(1));
    ASSERT_TRUE(m_store.ArchiveProject(project.get(), PathOf("current.wvt"), FALSE));
    WriteFileBytes(HostPathOf("old.wvt"), Version60File());

    // Loading the first input leaves no second one.
    ASSERT_TRUE(m_store.LoadFirstMergeProject(PathOf("current.wvt")));
    ForgeonProject* first = m_store.GetFirstMergeProject();
    EXPECT_EQ(nullptr, m_store.GetSecondMergeProject());
    ASSERT_TRUE(m_store.LoadSecondMergeProject(PathOf("old.wvt")));
    // The archive version follows the last file loaded: 60 here, 87 after current.wvt.
    EXPECT_EQ(60, TheVersionHistory().GetArchiveVersion());
    EXPECT_EQ(first, m_store.GetFirstMergeProject());
    ForgeonProject* second = m_store.GetSecondMergeProject();
    ASSERT_NE(nullptr, second);
    EXPECT_EQ(0, second->GetModuleCount());

    // Loading a second input again replaces only the second.
    ASSERT_TRUE(m_store.LoadSecondMergeProject(PathOf("current.wvt")));
    EXPECT_EQ(87, TheVersionHistory().GetArchiveVersion());
    EXPECT_EQ(first, m_store.GetFirstMergeProject());
    EXPECT_EQ(1, m_store.GetSecondMergeProject()->GetModuleCount());

    // A new first input drops the second; no boxes were shown throughout.
    ASSERT_TRUE(m_store.LoadFirstMergeProject(PathOf("old.wvt")));
    EXPECT_EQ(nullptr, m_store.GetSecondMergeProject());
    EXPECT_EQ(0, m_store.GetFirstMergeProject()->GetModuleCount());
    EXPECT_TRUE(m_boxes.Shown().empty());
}

TEST_F(ProjectStoreTest, MergeRunsTheMergerOnBothInputsWhichFailedLoadsKeep)
{
    WriteFileBytes(HostPathOf("old.wvt"), Version60File());
    WriteFileBytes(HostPathOf("notes.txt"), {'h', 'i'});
    ASSERT_TRUE(m_store.LoadFirstMergeProject(PathOf("old.wvt")));
    ASSERT_TRUE(m_store.LoadSecondMergeProject(PathOf("old.wvt")));
    // Without a ScriptedProjectMerger in place the merge is expected to return false.
    EXPECT_FALSE(m_store.MergeProjects());
    ForgeonProject* first = m_store.GetFirstMergeProject();
    ForgeonProject* second = m_store.GetSecondMergeProject();

    // Failed loads of either input, a text file and a missing one, show one box each and keep the
    // inputs loaded before; empty paths fail with no box.
    EXPECT_FALSE(m_store.LoadFirstMergeProject(PathOf("notes.txt")));
    EXPECT_FALSE(m_store.LoadSecondMergeProject(PathOf("missing.wvt")));
    EXPECT_EQ(2u, m_boxes.Shown().size());
    EXPECT_FALSE(m_store.LoadFirstMergeProject(""));
    EXPECT_FALSE(m_store.LoadSecondMergeProject(""));
    EXPECT_EQ(2u, m_boxes.Shown().size());
    EXPECT_EQ(first, m_store.GetFirstMergeProject());
    EXPECT_EQ(second, m_store.GetSecondMergeProject());

    for (bool result : {true, false})
    {
        // The scripted merger returns result and records each run's inputs; the store must pass
        // its two inputs and return the merger's result.
        ScriptedProjectMerger merger(result);
        EXPECT_EQ(result, m_store.MergeProjects());
        ASSERT_EQ(1u, merger.Runs().size());
        EXPECT_EQ(first, merger.Runs().front().first);
        EXPECT_EQ(second, merger.Runs().front().second);
    }

    // DeleteMergeProjects clears both inputs.
    m_store.DeleteMergeProjects();
    EXPECT_EQ(nullptr, m_store.GetFirstMergeProject());
    EXPECT_EQ(nullptr, m_store.GetSecondMergeProject());
}

} // namespace
