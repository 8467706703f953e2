/*
 * Holds a whole generator project: its modules with their tables, pages and procedures, the
 * current module, the project-wide RDLC and XSD report descriptions, a settings object, and
 * objects kept without an owner. Serialize stores and loads these in one fixed order; it reads
 * older files by version and rejects files older than version 39 or whose current module is not in
 * the module list. Most lookups ask the modules in list order and take the first answer. The
 * settings accessors forward to ProjectSettings, which Load and InitNewProject make sure exists.
 * Deleting descriptions and parameters goes through ReferenceList, so that whatever points at them
 * lets go first.
 */
#include "model/ForgeonProject.h"

#include "entities/ApplicationReport.h"
#include "entities/Class.h"
#include "entities/DashBoard.h"
#include "entities/DashBoardCellInfo.h"
#include "entities/DashBoardPage.h"
#include "entities/Designation.h"
#include "entities/Form.h"
#include "entities/FormInterface.h"
#include "entities/Function.h"
#include "entities/Grid.h"
#include "entities/GridCell.h"
#include "entities/MapForm.h"
#include "entities/Procedure.h"
#include "entities/RDLCInfo.h"
#include "entities/RDLCReport.h"
#include "entities/ReportGroup.h"
#include "entities/Transaction.h"
#include "entities/XSDInfo.h"
#include "model/ArchiveIO.h"
#include "model/DefaultNames.h"
#include "model/EntityUsageSet.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/GenerationReport.h"
#include "model/ListAccess.h"
#include "model/LoginPageCreator.h"
#include "model/Module.h"
#include "model/Ownership.h"
#include "model/ProjectDiagnostics.h"
#include "model/ProjectSettings.h"
#include "model/ReferenceList.h"
#include "model/Table.h"
#include "platform/core/FileWriters.h"
#include "platform/core/LargeStack.h"
#include "platform/core/MessageBox.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
// The kind of file written here and the rules its writer keeps.
const FileWriterRegistration duplicateNamesWriter("duplicate-name report",
                                                  replacesLinks | refusesNonFiles |
                                                      wholeOnFullDisk | usersOwnOnly |
                                                      usersOwnFolderOnly);
} // namespace

IMPLEMENT_SERIAL(ForgeonProject, CObject, 0)

namespace
{
// Files before this version hold a single module's lists directly; they are not read.
constexpr int firstModuleVersion = 39;
// Each constant is the first version holding that part; Load compares with >=, so that exact
// version carries it. The output kind exists only from 43 up to 75, and settings from 76 on.
constexpr int firstIgnoredWarningsVersion = 42;
constexpr int firstOutputKindVersion = 43;
constexpr int firstRDLCVersion = 74;
constexpr int firstSettingsVersion = 76;

// The first element whose name equals the name ignoring case.
template <class T> T* FindInfoByNameNoCase(const std::vector<T*>& list, const CString& name)
{
    // Linear search; when names repeat in a different case, the first in the list wins.
    const auto found =
        std::find_if(list.begin(), list.end(),
                     [&name](const T* item) { return item->GetName().CompareNoCase(name) == 0; });
    return found == list.end() ? nullptr : *found;
}

// The name of every description with "<old>\" replaced by "<new>\".
template <class T>
void RenameModuleIn(const std::vector<T*>& list, const CString& oldName, const CString& newName,
                    void (T::*setName)(CString))
{
    // The trailing backslash makes the module part match as a folder: "Sales\Orders" becomes
    // "Shop\Orders" for Sales renamed to Shop, while "SalesOld\x" is left alone. Find is
    // case-sensitive and Replace changes every occurrence.
    const CString oldPart = oldName + "\\";
    const CString newPart = newName + "\\";
    for (T* item : list)
    {
        CString name = item->GetName();
        if (name.Find(oldPart) >= 0)
        {
            name.Replace(oldPart, newPart);
            (item->*setName)(name);
        }
    }
}

// Every occurrence of the part, found ignoring case, taken out of the name.
CString RemoveNoCase(const CString& name, const CString& part)
{
    // Searches a lowered copy and cuts from the original, so the kept pieces keep their case; the
    // positions line up because both strings have the same length. With the part "Orders.", the
    // name "orders.OrderId" gives "OrderId".
    CString lowerName = name;
    lowerName.MakeLower();
    CString lowerPart = part;
    lowerPart.MakeLower();
    CString kept;
    int from = 0;
    for (int at = lowerName.Find(lowerPart, 0); at >= 0; at = lowerName.Find(lowerPart, from))
    {
        kept += name.Mid(from, at - from);
        from = at + part.GetLength();
    }
    return kept + name.Mid(from);
}

// With qualify, prefixes "<table>." to every field name lacking it; without, removes it,
// ignoring case, so that a name qualified by a namesake table of other case loses it too.
void QualifyFieldNamesOf(const Table& table, bool qualify)
{
    // Qualifying looks for the prefix anywhere, case-sensitively, so "Orders.Id" in table Orders
    // stays as it is and "Id" becomes "Orders.Id". Unqualifying removes every occurrence, ignoring
    // case.
    const CString prefix = table.GetTableName() + ".";
    for (Field* field : table.GetFields())
    {
        const CString& name = field->GetFieldName();
        if (qualify && name.Find(prefix) < 0)
            field->SetFieldName(prefix + name);
        else if (!qualify)
            field->SetFieldName(RemoveNoCase(name, prefix));
    }
}

// Each control's data appends its missing parameter mappings: the page's name, then the
// control's field name.
void CheckControlMappings(CString& text, const FormInterface& page,
                          const std::vector<FieldRep*>& controls, const char* heading, int& counter)
{
    // Controls without data are skipped, and one without a field passes an empty field name. The
    // caller keeps one counter per heading, so numbering continues from page to page.
    for (const FieldRep* control : controls)
    {
        if (control->GetFieldRepData() == nullptr)
            continue;
        const CString fieldName =
            control->GetField() != nullptr ? control->GetField()->GetFieldName() : CString();
        control->GetFieldRepData()->CheckCallParameterMapping(text, page.GetFormName(), fieldName,
                                                              heading, counter);
    }
}

// Removes the blanks at the front.
CString WithoutLeadingBlanks(CString text)
{
    // Only spaces are removed; tabs stay.
    text.TrimLeft(' ');
    return text;
}

// A name of the project's duplicate check: tables and procedures are objects of the database,
// which compares their names ignoring case; a page's name is its file's and compares as written.
struct EntityName
{
    CString name;
    bool databaseObject;

    // Case is ignored only when both names are database objects. A table "Orders" and a procedure
    // "ORDERS" clash, a table "Orders" and a page "ORDERS" do not, and a table and a page both
    // named "Orders" do.
    bool SameAs(const EntityName& other) const
    {
        if (databaseObject && other.databaseObject)
            return name.CompareNoCase(other.name) == 0;
        return name == other.name;
    }
};

// The names of the tables, pages and procedures of the module, in that order.
// Dashboards write no page of their own: they are compared among themselves only, so that a
// dashboard page may carry the name of the dashboard it was made with.
void CollectEntityNames(const Module& module, std::vector<EntityName>& names,
                        std::vector<EntityName>& dashBoardNames)
{
    // The method appends, so calling it for every module builds one pool and also finds clashes
    // across modules.
    std::vector<Table*> tables;
    module.GetAllTables(tables);
    for (const Table* table : tables)
        names.push_back({table->GetTableName(), true});
    std::vector<FormInterface*> pages;
    module.GetAllPages(pages);
    const std::vector<DashBoard*>& dashBoards = module.GetDashBoards();
    for (const FormInterface* page : pages)
    {
        // A page counts as a dashboard when the module's dashboard list holds that same pointer.
        const bool dashBoard = std::ranges::find(dashBoards, page) != dashBoards.end();
        (dashBoard ? dashBoardNames : names).push_back({page->GetFormName(), false});
    }
    for (const Procedure* procedure : module.GetProcedures())
        names.push_back({procedure->GetName(), true});
}

auto SameNameAs(const EntityName& name)
{
    // The lambda keeps a reference to name, so it must be used while that name lives; every caller
    // uses it within the same statement.
    return [&name](const EntityName& other) { return other.SameAs(name); };
}

// Each name that occurs more than once, once, as first spelt, in the order of its first
// repetition.
std::vector<EntityName> RepeatedNames(const std::vector<EntityName>& names)
{
    // For each position the method looks for an earlier equal name. With database objects [A, b,
    // a, B, a], position 2 finds A and adds A, and position 3 finds b and adds b. Position 4 finds
    // A again, which is already listed, so the result is [A, b].
    std::vector<EntityName> repeated;
    for (auto name = names.begin(); name != names.end(); ++name)
    {
        const auto first = std::find_if(names.begin(), name, SameNameAs(*name));
        if (first != name && std::ranges::none_of(repeated, SameNameAs(*name)))
            repeated.push_back(*first);
    }
    return repeated;
}

// What the description owns that reports refer to: a data set description's table adapters.
ReferenceList::Targets DescriptionParts(const RDLCInfo* info)
{
    // An RDLC description owns nothing further; an XSD one adds its table adapters, so references
    // to them are released along with it.
    return {info};
}

ReferenceList::Targets DescriptionParts(const XSDInfo* info)
{
    ReferenceList::Targets parts{info};
    parts.insert(info->GetTableAdapters().begin(), info->GetTableAdapters().end());
    return parts;
}

// Every module lets go of each description, and every page of them and of what they own (an
// RDLC report that still points at one without using it) in one walk; then the list erases and
// deletes those it holds. Answers how many.
template <class Info>
int DeleteListedInfos(const std::vector<Module*>& modules, std::vector<Info*>& list,
                      const std::vector<Info*>& infos, bool (Module::*release)(Info*))
{
    // Each module is asked through release to let go of each description, and the parts of all
    // descriptions are gathered and released in one walk. Only then are descriptions deleted, and
    // only those found in list; one that is not listed is released but neither deleted nor
    // counted. A pointer given twice is deleted once, because after the first erase Contains
    // fails.
    ReferenceList::Targets parts;
    for (Info* info : infos)
    {
        const UsageSetScope scope;
        for (Module* module : modules)
            (module->*release)(info);
        if (info != nullptr)
            parts.merge(DescriptionParts(info));
    }
    Module::ReleaseReferences(modules, parts);
    int deleted = 0;
    for (Info* info : infos)
    {
        if (!Contains(list, info))
            continue;
        EraseFirst(list, info);
        delete info;
        ++deleted;
    }
    return deleted;
}
} // namespace

// A null project gives null.
Module* CurrentModuleOf(const ForgeonProject* project)
{
    return project == nullptr ? nullptr : project->GetCurrentModule();
}

ForgeonProject::ForgeonProject() = default;

ForgeonProject::~ForgeonProject()
{
    // The usage set of the last removal check may name this project's entities.
    TheProjectDiagnostics().GetCurrentUsageSet().Clear();
    // The entities' destructors follow their links as deep as the project nests.
    LargeStack::Run(
        [this]
        {
            DeleteAll(m_modules);
            delete m_settings;
            DeleteAll(m_rdlcInfos);
            DeleteAll(m_xsdInfos);
            DeleteAll(m_unownedObjects);
        });
}

void ForgeonProject::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        Store(ar);
    else
        Load(ar);
}

// The current version is recorded as the archive version before anything is written, so the
// version the archive reports matches the one at its head. The writing order is the one Load
// reads: version, current module, modules, ignored warnings as a count then texts, RDLC, XSD,
// settings.
void ForgeonProject::Store(CArchive& ar)
{
    VersionHistory& history = TheVersionHistory();
    history.SetArchiveVersion(history.GetCurrentVersion());
    ar << history.GetCurrentVersion();
    ar.WriteObject(m_currentModule);
    WriteObjectList(ar, m_modules);
    // Ignored warnings live in the diagnostics singleton, not in the project, but are saved with
    // it.
    const std::vector<CString>& ignored = TheProjectDiagnostics().GetIgnoredWarnings();
    ar << static_cast<int>(ignored.size());
    for (const CString& warning : ignored)
        ar << warning;
    WriteObjectList(ar, m_rdlcInfos);
    WriteObjectList(ar, m_xsdInfos);
    ar.WriteObject(m_settings);
}

// The version is recorded before anything else is read, so every nested Serialize gates on it. A
// file before version 39 is refused with a message naming both numbers. A file without settings,
// one before version 76, gets default settings.
void ForgeonProject::Load(CArchive& ar)
{
    int version = 0;
    ar >> version;
    TheVersionHistory().SetArchiveVersion(version);
    if (version < firstModuleVersion)
        ar.ThrowMalformed(CArchiveException::generic,
                          "file version " + std::to_string(version) +
                              ", older than the oldest this program reads (" +
                              std::to_string(firstModuleVersion) + ")");
    LoadModulesAndLists(ar, version);
    if (m_settings == nullptr)
        m_settings = new ProjectSettings;
    RepairBaseModuleUserAccountPages();
}

void ForgeonProject::LoadModulesAndLists(CArchive& ar, int version)
{
    // Before version 76 a file carries two strings and, from version 43, an output kind; they are
    // read into members so that the following fields line up.
    if (version < firstSettingsVersion)
        ar >> m_firstLegacyString >> m_secondLegacyString;
    // The current module is read as a reference before the list that owns it, and then checked
    // against that list.
    m_currentModule = ReadRef<Module>(ar);
    m_modules.clear();
    ReadOwnedList(ar, m_modules);
    if (m_currentModule != nullptr && !HoldsModule(m_currentModule))
        ar.ThrowMalformed(CArchiveException::badIndex,
                          "the current module is not one of the project's modules");
    if (version >= firstIgnoredWarningsVersion)
    {
        ProjectDiagnostics& diagnostics = TheProjectDiagnostics();
        // ClearAll drops the warnings of any earlier project before the file's warnings are added;
        // files before version 42 leave the diagnostics as they were.
        diagnostics.ClearAll();
        const int count = ReadCount(ar);
        for (int i = 0; i < count; ++i)
        {
            CString warning;
            ar >> warning;
            diagnostics.AddIgnoredWarning(warning);
        }
    }
    if (version >= firstOutputKindVersion && version < firstSettingsVersion)
        ar >> m_outputKind;
    if (version >= firstRDLCVersion)
    {
        ReadOwnedList(ar, m_rdlcInfos);
        ReadOwnedList(ar, m_xsdInfos);
    }
    // ReplaceOwned deletes any settings made earlier, for example by InitNewProject, before taking
    // the loaded ones.
    if (version >= firstSettingsVersion)
        ReplaceOwned(m_settings, ReadOwned<ProjectSettings>(ar));
}

bool ForgeonProject::HoldsModule(const Module* module) const
{
    return std::find(m_modules.begin(), m_modules.end(), module) != m_modules.end();
}

// The base module is the first one in the list, where InitNewProject puts it.
Module* ForgeonProject::GetBaseModule() const
{
    return m_modules.empty() ? nullptr : m_modules.front();
}

Module* ForgeonProject::GetModuleAt(int index) const
{
    return ItemAt(m_modules, index);
}

// When GetModuleAt gives null, the current module stays as it was.
void ForgeonProject::SelectModuleAt(int index)
{
    if (Module* module = GetModuleAt(index))
        m_currentModule = module;
}

// A module that is not in the list answers 0, the base module's index; IndexOfCurrentModule
// answers -1 in that case.
int ForgeonProject::GetModuleIndex(const Module* module) const
{
    const auto found = std::find(m_modules.begin(), m_modules.end(), module);
    return found == m_modules.end() ? 0 : static_cast<int>(found - m_modules.begin());
}

Module* ForgeonProject::FindModuleById(int number) const
{
    const auto found =
        std::find_if(m_modules.begin(), m_modules.end(),
                     [number](const Module* module) { return module->GetNumber() == number; });
    return found == m_modules.end() ? nullptr : *found;
}

// Three modules all numbered 5 become 1, 2 and 3. If any two numbers differ, nothing changes, even
// when other numbers repeat.
void ForgeonProject::NumberModulesSharingOneNumber()
{
    if (m_modules.size() < 2)
        return;
    const int shared = m_modules.front()->GetNumber();
    if (std::any_of(m_modules.begin(), m_modules.end(),
                    [shared](const Module* module) { return module->GetNumber() != shared; }))
        return;
    int number = 0;
    for (Module* module : m_modules)
        module->SetNumber(++number);
}

// Exact, case-sensitive match; FindModuleNamedAlike below ignores case.
Module* ForgeonProject::FindModuleByName(const CString& name) const
{
    const auto found =
        std::find_if(m_modules.begin(), m_modules.end(),
                     [&name](const Module* module) { return module->GetName() == name; });
    return found == m_modules.end() ? nullptr : *found;
}

Module* ForgeonProject::FindModuleNamedAlike(const CString& name) const
{
    const auto found = std::find_if(m_modules.begin(), m_modules.end(),
                                    [&name](const Module* module)
                                    { return module->GetName().CompareNoCase(name) == 0; });
    return found == m_modules.end() ? nullptr : *found;
}

// Writes the position into index only when a module is found, so callers set it beforehand,
// usually to 0.
Module* ForgeonProject::FindModuleOfTable(const Table* table, int* index) const
{
    for (int i = 0; i < GetModuleCount(); ++i)
    {
        if (GetModuleAt(i)->ContainsTable(table))
        {
            *index = i;
            return GetModuleAt(i);
        }
    }
    return nullptr;
}

// Every module is scanned and the last one holding the menu is kept, so a menu held by two modules
// goes to the later one.
Module* ForgeonProject::FindModuleOfMenu(const Menu* menu) const
{
    Module* owner = nullptr;
    for (Module* module : m_modules)
    {
        if (module->ContainsTopLevelMenu(menu))
            owner = module;
    }
    return owner;
}

void ForgeonProject::AddModule(Module* module)
{
    m_modules.push_back(module);
}

// An existing class in any module is found first, whichever module holds the table. With create,
// the class is made in the table's module, or in the base module when no module holds the table;
// without modules nothing is made.
Class* ForgeonProject::GetClassForTable(Table* table, bool create) const
{
    for (Module* module : m_modules)
    {
        if (Class* dataClass = module->GetClassForTable(table, false))
            return dataClass;
    }
    if (!create || m_modules.empty())
        return nullptr;
    // A class is made once, in the module that holds the table, never beside one of another.
    int index = 0;
    Module* home = FindModuleOfTable(table, &index);
    return (home != nullptr ? home : m_modules.front())->GetClassForTable(table, true);
}

// Only an empty module can be deleted. It leaves the list before its classes are rehomed, so
// KeepClass finds no home in it. A current module is replaced by the base module, which is null
// once the list is empty. When it was the last module, its classes are deleted along with it.
bool ForgeonProject::DeleteModuleAt(int index)
{
    if (index < 0 || index >= GetModuleCount() || !GetModuleAt(index)->IsEmpty())
        return false;
    Module* module = GetModuleAt(index);
    m_modules.erase(m_modules.begin() + index);
    if (m_currentModule == module)
        m_currentModule = GetBaseModule();
    if (!m_modules.empty())
    {
        for (Class* dataClass : module->TakeClasses())
            KeepClass(dataClass);
    }
    delete module;
    return true;
}

void ForgeonProject::InitNewProject()
{
    // The old modules are deleted first, so NextModuleNumber sees an empty list and gives the base
    // module 1.
    DeleteAll(m_modules);
    auto* base = new Module(baseModuleName);
    base->SetNumber(NextModuleNumber());
    m_modules.push_back(base);
    m_currentModule = base;
    m_outputKind = aspNetOutput;
    SetProjectSettings(new ProjectSettings);
    base->EnsureDefaultDesignation();
    base->CreateDefaultObjects();
    // When both exist, the dashboard page at index 1 becomes the first designation's page.
    DashBoardPage* rolePage = base->GetDashBoardPageAt(1);
    if (!base->GetDesignations().empty() && rolePage != nullptr)
        base->GetDesignations().front()->SetDashBoardPage(rolePage);
    if (base->GetLoginPage() == nullptr)
        base->CreateLoginPage();
}

// Names start at Module followed by the module count plus one, and count up past any name taken
// ignoring case. With a base module and "module3" the first try is "Module3", which is taken, so
// the result is "Module4".
Module* ForgeonProject::AddNewModule()
{
    int suffix = GetModuleCount() + 1;
    CString name;
    name.Format("Module%d", suffix);
    // Module names differ in more than case, as Rename Module and a project file's reader want.
    const auto taken = [this](const CString& candidate)
    {
        return std::any_of(m_modules.begin(), m_modules.end(),
                           [&candidate](const Module* module)
                           { return module->GetName().CompareNoCase(candidate) == 0; });
    };
    while (taken(name))
        name.Format("Module%d", ++suffix);
    auto* module = new Module(name);
    module->SetNumber(NextModuleNumber());
    m_modules.push_back(module);
    // When the new module is the only one, a login page creator runs before its default objects
    // are made.
    if (GetModuleCount() == 1)
    {
        LoginPageCreator creator;
        creator.Create();
    }
    module->CreateDefaultObjects();
    return module;
}

// One past the highest number, not the count plus one, so numbers stay unique after deletions:
// modules 1 and 4 give 5.
int ForgeonProject::NextModuleNumber() const
{
    int highest = 0;
    for (const Module* module : m_modules)
        highest = std::max(highest, module->GetNumber());
    return highest + 1;
}

void ForgeonProject::PrepareForWriteAll()
{
    if (m_settings != nullptr)
        EnsureDatabaseName();
    // The classes that the writers of the data classes would make otherwise, after the save;
    // filled as a load fills a class. First: the data sets of the RDLC reports read them.
    for (Module* module : m_modules)
    {
        std::vector<Table*> tables;
        module->GetAllTables(tables);
        for (Table* table : tables)
        {
            // A class is made for a table that has none when the table is a system table of the
            // base module, or when any module has a master form or transaction on it.
            if (GetClassForTable(table, false) == nullptr &&
                ((table->IsSystemTable() && module == GetBaseModule()) || HasPageOnTable(table)))
                module->AddDefaultClassFunctions(GetClassForTable(table, true));
        }
    }
    Module* current = m_currentModule;
    for (Module* module : m_modules)
    {
        // The writers take the current module for the names they make, as Write All sets it.
        m_currentModule = module;
        module->PrepareForWriteAll();
    }
    // The current module is restored after each module was made current in turn, so the selection
    // is as it was before.
    m_currentModule = current;
}

bool ForgeonProject::HasPageOnTable(const Table* table) const
{
    // Every module is asked, so a page in one module on a table of another module counts.
    return std::ranges::any_of(m_modules,
                               [table](const Module* module)
                               {
                                   return module->FindMasterFormForTable(table) != nullptr ||
                                          module->FindTransactionByTable(table) != nullptr;
                               });
}

void ForgeonProject::UpdateProjectDashboard()
{
    const Module* base = GetBaseModule();
    if (DashBoard* dashBoard =
            base != nullptr ? base->FindDashBoardByName(projectDashboardName) : nullptr)
        FillProjectDashboard(dashBoard);
}

// One column with one row per module in list order; the old grid is deleted before the new one is
// set.
void ForgeonProject::FillProjectDashboard(DashBoard* dashBoard)
{
    dashBoard->DeleteGrid();
    auto* grid = new Grid(GetModuleCount(), 1);
    for (int row = 0; row < GetModuleCount(); ++row)
        grid->GetCellNoCheck(row, 0)->SetCellData(GetModuleAt(row)->NewProjectDashboardCell(),
                                                  GridCell::kDashBoardCellInfo);
    dashBoard->SetGrid(grid);
}

// Asks the modules in list order and returns the first answer that tests true; when none does, it
// returns a value-initialized answer, null for pointers.
template <class Answer>
auto ForgeonProject::FirstModuleAnswer(Answer answer) const -> decltype(answer(nullptr))
{
    for (Module* module : m_modules)
    {
        if (auto found = answer(module))
            return found;
    }
    return {};
}

FormInterface* ForgeonProject::FindPageByName(const CString& name) const
{
    return FirstModuleAnswer([&name](Module* module) { return module->FindPageByName(name); });
}

Procedure* ForgeonProject::FindProcedureByName(const CString& name) const
{
    return FirstModuleAnswer([&name](Module* module) { return module->FindProcedureByName(name); });
}

bool ForgeonProject::IsProcedureNameUsed(const CString& name) const
{
    return FindProcedureByName(name) != nullptr;
}

bool ForgeonProject::IsReportNameUsed(const CString& name) const
{
    return FirstModuleAnswer([&name](Module* module) { return module->FindReportByName(name); }) !=
           nullptr;
}

bool ForgeonProject::IsTransactionNameUsed(const CString& name) const
{
    return FirstModuleAnswer([&name](Module* module)
                             { return module->FindTransactionByName(name); }) != nullptr;
}

MapForm* ForgeonProject::FindMapFormByTable(const Table* table) const
{
    return FirstModuleAnswer([table](Module* module) { return module->FindMapFormByTable(table); });
}

Transaction* ForgeonProject::FindTransactionByTableOrName(Table* table, const CString& name) const
{
    return FirstModuleAnswer([table, &name](Module* module)
                             { return module->FindTransactionByTableOrName(table, name); });
}

// True when any module reports another report using the description.
bool ForgeonProject::IsRDLCInfoUsedByOtherReport(const RDLCInfo* info,
                                                 const RDLCReport* report) const
{
    return std::any_of(m_modules.begin(), m_modules.end(),
                       [info, report](const Module* module)
                       { return module->IsRDLCInfoUsedByOtherReport(info, report); });
}

void ForgeonProject::UpdatePagesForTable(Table* table)
{
    for (Module* module : m_modules)
        module->RenamePageVariablesForTable(table);
}

// Only master, transaction and map tables are changed.
void ForgeonProject::QualifyFieldNames(bool qualify)
{
    for (const Module* module : m_modules)
    {
        for (const auto* tables :
             {&module->GetMasterTables(), &module->GetTransactionTables(), &module->GetMapTables()})
        {
            for (const Table* table : *tables)
                QualifyFieldNamesOf(*table, qualify);
        }
    }
}

// The four counters run across all modules, so numbering under each heading continues from module
// to module. For a report, the filters of its first report group are checked as the search report,
// then its own controls.
void ForgeonProject::CollectUnmappedParameters(CString& text) const
{
    int formCounter = 1;
    int transactionCounter = 1;
    int searchReportCounter = 1;
    int reportCounter = 1;
    for (const Module* module : m_modules)
    {
        for (const Form* form : module->GetMasterForms())
            CheckControlMappings(text, *form, form->GetFieldReps(), "Master Form/s", formCounter);
        for (const Transaction* transaction : module->GetTransactions())
            CheckControlMappings(text, *transaction, transaction->GetFieldReps(),
                                 "Master-Detail Form/s", transactionCounter);
        for (const ApplicationReport* report : module->GetReports())
        {
            if (!report->GetReportGroups().empty())
                CheckControlMappings(text, *report, report->GetReportGroups().front()->GetFilters(),
                                     "Search Report/s", searchReportCounter);
            CheckControlMappings(text, *report, report->GetFieldReps(), "Report/s", reportCounter);
        }
    }
}

void ForgeonProject::SetProjectSettings(ProjectSettings* settings)
{
    ReplaceOwned(m_settings, settings);
}

// Only GetProjectName checks for missing settings; every other accessor here needs m_settings to
// be set.
CString ForgeonProject::GetProjectPath() const
{
    return m_settings->GetProjectPath();
}

void ForgeonProject::SetProjectPath(CString path)
{
    m_settings->SetProjectPath(path);
}

CString ForgeonProject::GetProjectFilePath() const
{
    return m_settings->GetProjectFilePath();
}

void ForgeonProject::SetProjectFilePath(CString path)
{
    m_settings->SetProjectFilePath(path);
}

CString ForgeonProject::GetProjectName() const
{
    return m_settings == nullptr ? CString() : m_settings->GetProjectName();
}

void ForgeonProject::SetProjectName(CString name)
{
    m_settings->SetProjectName(name);
}

CString ForgeonProject::GetDateFormat() const
{
    return m_settings->GetDateFormat();
}

void ForgeonProject::SetDateFormat(CString format)
{
    m_settings->SetDateFormat(format);
}

CString ForgeonProject::GetDatabaseName() const
{
    return m_settings->GetDatabaseName();
}

void ForgeonProject::SetDatabaseName(CString name)
{
    m_settings->SetDatabaseName(name);
}

// A project "Shop" without a database name gives "Shop_db"; with neither name set the result is
// empty.
CString ForgeonProject::GetDatabaseNameOrDefault() const
{
    if (GetDatabaseName().IsEmpty() && !GetProjectName().IsEmpty())
        return GetProjectName() + "_db";
    return GetDatabaseName();
}

// The default is stored, so later reads agree with what this returns.
CString ForgeonProject::EnsureDatabaseName()
{
    SetDatabaseName(GetDatabaseNameOrDefault());
    return GetDatabaseName();
}

CString ForgeonProject::GetServerName() const
{
    return m_settings->GetServerName();
}

void ForgeonProject::SetServerName(CString name)
{
    m_settings->SetServerName(name);
}

CString ForgeonProject::GetUserId() const
{
    return m_settings->GetUserId();
}

void ForgeonProject::SetUserId(CString userId)
{
    m_settings->SetUserId(userId);
}

CString ForgeonProject::GetPassword() const
{
    return m_settings->GetPassword();
}

void ForgeonProject::SetPassword(CString password)
{
    m_settings->SetPassword(password);
}

// Leading spaces are removed both when the string is set and when it is read.
CString ForgeonProject::GetConnectionString() const
{
    return WithoutLeadingBlanks(m_settings->GetConnectionString());
}

void ForgeonProject::SetConnectionString(CString connectionString)
{
    m_settings->SetConnectionString(WithoutLeadingBlanks(connectionString));
}

int ForgeonProject::GetAutoConnectionString() const
{
    return m_settings->GetConnectionStringMode();
}

void ForgeonProject::SetAutoConnectionString(int mode)
{
    m_settings->SetConnectionStringMode(mode);
}

int ForgeonProject::IsSqlServerDatabase() const
{
    return m_settings->GetDatabaseKind();
}

void ForgeonProject::SetSqlServerDatabase(int kind)
{
    m_settings->SetDatabaseKind(kind);
}

int ForgeonProject::GetUseSqlServerAuthentication() const
{
    return m_settings->GetSqlServerAuthentication();
}

void ForgeonProject::SetUseSqlServerAuthentication(int authentication)
{
    m_settings->SetSqlServerAuthentication(authentication);
}

bool ForgeonProject::GetShowConfirmations() const
{
    return m_settings->GetConfirmations();
}

void ForgeonProject::SetShowConfirmations(bool confirmations)
{
    m_settings->SetConfirmations(confirmations);
}

CString ForgeonProject::GetTemplatePath() const
{
    return m_settings->GetTemplatePath();
}

CString ForgeonProject::GetClassicTemplatePath() const
{
    return ProjectSettings::GetClassicTemplatePath();
}

RDLCInfo* ForgeonProject::FindRDLCInfoByName(const CString& name) const
{
    return FindInfoByNameNoCase(m_rdlcInfos, name);
}

XSDInfo* ForgeonProject::FindXSDInfoByName(const CString& name) const
{
    return FindInfoByNameNoCase(m_xsdInfos, name);
}

// Matches when the names are equal, or when name occurs after the first character of own.
// "mod\orders" matches "orders" at 4, but "ordersx" does not, since a match at 0 that is not equal
// does not count.
bool ForgeonProject::XSDNameMatches(const CString& ownLower, const CString& nameLower)
{
    return ownLower == nameLower || ownLower.Find(nameLower) > 0;
}

// The argument is lowered once and each description's name once per comparison; the first match in
// list order wins.
XSDInfo* ForgeonProject::FindXSDInfoMatchingName(CString name) const
{
    name.MakeLower();
    const auto found = std::find_if(m_xsdInfos.begin(), m_xsdInfos.end(),
                                    [&name](const XSDInfo* info)
                                    {
                                        CString own = info->GetName();
                                        own.MakeLower();
                                        return XSDNameMatches(own, name);
                                    });
    return found == m_xsdInfos.end() ? nullptr : *found;
}

// A name counts as used when any listed description or any report's description has it, ignoring
// case; a listed description matches its own name.
bool ForgeonProject::IsRDLCInfoNameUsed(const RDLCInfo* info) const
{
    const CString name = info->GetName();
    if (FindInfoByNameNoCase(m_rdlcInfos, name) != nullptr)
        return true;
    for (const Module* module : m_modules)
    {
        for (const RDLCReport* report : module->GetRDLCReports())
        {
            if (report->GetRDLCInfo() != nullptr &&
                report->GetRDLCInfo()->GetName().CompareNoCase(name) == 0)
                return true;
        }
    }
    return false;
}

bool ForgeonProject::IsXSDInfoNameUsed(const XSDInfo* info) const
{
    const CString name = info->GetName();
    if (FindInfoByNameNoCase(m_xsdInfos, name) != nullptr)
        return true;
    for (const Module* module : m_modules)
    {
        for (const RDLCReport* report : module->GetRDLCReports())
        {
            if (report->GetXSDInfo() != nullptr &&
                report->GetXSDInfo()->GetName().CompareNoCase(name) == 0)
                return true;
        }
    }
    return false;
}

// A report the module made but did not put in its report list is kept among the unowned objects,
// which the destructor deletes.
ApplicationReport* ForgeonProject::CreateSearchReport(Table* table)
{
    Module* module = GetCurrentModule();
    ApplicationReport* report = module != nullptr ? module->CreateSearchReport(table) : nullptr;
    if (report != nullptr &&
        std::ranges::find(module->GetReports(), report) == module->GetReports().end())
        m_unownedObjects.push_back(report);
    return report;
}

// Classes go to the base module's unbound classes; everything else, and classes too when there are
// no modules, goes to the unowned list.
void ForgeonProject::AdoptUnownedObjects(const std::vector<CObject*>& objects)
{
    for (CObject* object : objects)
    {
        auto* dataClass = dynamic_cast<Class*>(object);
        if (dataClass != nullptr && !m_modules.empty())
            m_modules.front()->KeepUnboundClass(dataClass);
        else
            m_unownedObjects.push_back(object);
    }
}

// The fallback uses the first module, so the list must not be empty; DeleteModuleAt calls this
// only when it is not.
void ForgeonProject::KeepClass(Class* dataClass)
{
    int index = 0;
    Table* table = dataClass->GetTable();
    Module* home = FindModuleOfTable(table, &index);
    // A table has one class in a list: another one stays kept, as a deleted table's is.
    if (home != nullptr && home->GetClassForTable(table, false) == nullptr)
        home->Append(dataClass);
    else
        m_modules.front()->KeepUnboundClass(dataClass);
}

// Removes only the first occurrence and does not delete it; the project no longer deletes it after
// this.
void ForgeonProject::RemoveRDLCInfo(RDLCInfo* info)
{
    const auto found = std::find(m_rdlcInfos.begin(), m_rdlcInfos.end(), info);
    if (found != m_rdlcInfos.end())
        m_rdlcInfos.erase(found);
}

// A parameter the function lacks is refused. References to it are released first, with menu maps
// skipped, then the function removes it and the answer is RemoveParameter's.
bool ForgeonProject::DeleteFunctionParameter(Function* function, Parameter* parameter)
{
    if (function == nullptr ||
        std::ranges::find(function->GetParameters(), parameter) == function->GetParameters().end())
        return false;
    ReleaseReferences({parameter}, ReferenceList::MenuMaps::skipped);
    return function->RemoveParameter(parameter);
}

// Default objects and description names are renamed while the module still has its old name; then
// the name is set and the project dashboard rebuilt to show it.
void ForgeonProject::RenameModule(Module& module, const CString& newName)
{
    const CString oldName = module.GetName();
    module.RenameDefaultObjects(newName);
    RenameModuleInRDLCInfos(oldName, newName);
    RenameModuleInXSDInfos(oldName, newName);
    module.SetName(newName);
    UpdateProjectDashboard();
}

void ForgeonProject::RenameModuleInRDLCInfos(const CString& oldName, const CString& newName)
{
    RenameModuleIn(m_rdlcInfos, oldName, newName, &RDLCInfo::SetName);
}

void ForgeonProject::RenameModuleInXSDInfos(const CString& oldName, const CString& newName)
{
    RenameModuleIn(m_xsdInfos, oldName, newName, &XSDInfo::SetFilePath);
}

CString ForgeonProject::GetScriptFolder() const
{
    return GetProjectPath() + GetProjectName() + "\\scripts\\";
}

// Spaces are removed from the project name: "My Shop" with "_Script.sql" gives the scripts folder,
// a fixed prefix, "MyShop" and the ending.
CString ForgeonProject::ScriptFilePath(const char* ending) const
{
    CString compactName = GetProjectName();
    compactName.Remove(' ');
    return GetScriptFolder() + "KestraneWeavo_" + compactName + ending;
}

CString ForgeonProject::GetScriptFilePath() const
{
    return ScriptFilePath("_Script.sql");
}

CString ForgeonProject::GetAlterScriptFilePath() const
{
    return ScriptFilePath("_AlterScript.sql");
}

CString ForgeonProject::GetTableScriptFilePath(const CString& tableName) const
{
    return ScriptFilePath(CString("_" + tableName + "_Script.sql").GetString());
}

Table* ForgeonProject::FindTableByName(CString name) const
{
    for (const Module* module : m_modules)
    {
        if (Table* table = module->FindTableByName(name))
            return table;
    }
    return nullptr;
}

// Names of all modules are pooled, so a table in one module clashes with a procedure of the same
// name in another. Dashboard names are checked among themselves and added when not already listed.
// On a clash the list is saved to a text file and shown, with any note about the write appended.
// The answer is true whenever a name repeats, whether or not the write succeeded.
bool ForgeonProject::HasDuplicateNames() const
{
    std::vector<EntityName> names;
    std::vector<EntityName> dashBoardNames;
    for (const Module* module : m_modules)
        CollectEntityNames(*module, names, dashBoardNames);
    std::vector<EntityName> repeated = RepeatedNames(names);
    for (const EntityName& name : RepeatedNames(dashBoardNames))
        if (std::ranges::none_of(repeated, SameNameAs(name)))
            repeated.push_back(name);
    if (repeated.empty())
        return false;

    CString list;
    for (const EntityName& name : repeated)
        list += name.name + "\n";
    // The trace is written whole; what its write met follows the list.
    GenerationReport written;
    SaveTextFile("C:\\temp\\KestraneWeavoReport.txt", list, written);
    const CString message = "Following are the duplicate names found in the project!\n" + list;
    const CString notes = written.ClosingText("");
    AfxMessageBox(notes.IsEmpty() ? message : message + "\n" + notes);
    return true;
}

// Answers true for any file.
bool ForgeonProject::IsFileLinkedFromMenu(const AspFile*) const
{
    return true;
}

std::vector<CString> ForgeonProject::GetModuleNames() const
{
    std::vector<CString> names;
    for (const Module* module : m_modules)
        names.push_back(module->GetName());
    return names;
}

// Gives -1 when no module is current or the current module is not in the list.
int ForgeonProject::IndexOfCurrentModule() const
{
    const auto found = std::ranges::find(m_modules, m_currentModule);
    return m_currentModule == nullptr || found == m_modules.end()
               ? -1
               : static_cast<int>(found - m_modules.begin());
}

// True only when the description was listed and deleted; one that was not listed is still released
// by every module.
bool ForgeonProject::DeleteRDLCInfo(RDLCInfo* info)
{
    return DeleteRDLCInfos({info}) > 0;
}

bool ForgeonProject::DeleteXSDInfo(XSDInfo* info)
{
    return DeleteXSDInfos({info}) > 0;
}

// The modules' CanDeleteRDLCInfo is passed in as the release step of DeleteListedInfos.
int ForgeonProject::DeleteRDLCInfos(const std::vector<RDLCInfo*>& infos)
{
    return DeleteListedInfos(m_modules, m_rdlcInfos, infos, &Module::CanDeleteRDLCInfo);
}

int ForgeonProject::DeleteXSDInfos(const std::vector<XSDInfo*>& infos)
{
    return DeleteListedInfos(m_modules, m_xsdInfos, infos, &Module::CanDeleteXSDInfo);
}
