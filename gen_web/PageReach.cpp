/*
 * Works out, for each role, the set of page paths it may open by walking from the change-password
 * forms, its menus and its dashboard pages through the pages' links, and lists the file-upload
 * columns with the pages that save them. RoleReaches runs that walk once per role, with Grant
 * deciding what each visited page adds and which pages it leads to; ReachablePages and
 * ViewOnlyPages each run RoleReaches afresh and split its two sets. Paths in the sets are
 * lower-cased so comparisons ignore case. RoleDashBoardPages repeats its scan until no new
 * dashboard qualifies, so chains of dashboards are found whatever the project order.
 */
#include "gen_web/PageReach.h"

#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/DashBoardCellInfo.h"
#include "entities/DashBoardPage.h"
#include "entities/Designation.h"
#include "entities/Form.h"
#include "entities/LinkControl.h"
#include "entities/Menu.h"
#include "entities/ProcedureFieldInfo.h"
#include "entities/RDLCReport.h"
#include "entities/ReportField.h"
#include "entities/Transaction.h"
#include "gen_web/CodeBehindFragments.h"
#include "gen_web/DashBoardPageNames.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageFileKinds.h"
#include "model/DefaultNames.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Module.h"
#include "model/Table.h"

#include <algorithm>
#include <cctype>
#include <typeinfo>

namespace
{
// Example: module Sales and file Order_formUpdate.aspx give ~/Sales/UI/Order_formUpdate.aspx.
std::string PagePath(const Module& module, const CString& fileName)
{
    return "~/" + std::string(module.GetName().GetString()) + "/UI/" +
           std::string(fileName.GetString());
}

std::string Lowered(std::string text)
{
    // The cast to unsigned char keeps tolower defined for bytes above 127.
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Null when the menu, its page file or the file's owner page is missing.
const FormInterface* OwnerOf(const Menu* menu)
{
    const AspFile* file = menu != nullptr ? menu->GetAspFile() : nullptr;
    return file != nullptr ? file->GetOwnerPage() : nullptr;
}

bool IsAccountTable(const Table* table)
{
    // Matched by exact table name against userAccountTableName.
    return table != nullptr && table->GetTableName() == userAccountTableName;
}

// The pages of the user accounts: the forms of their table but the change-password form, and
// the reports that show a column of it.
bool IsAccountPage(const FormInterface& page)
{
    // A form counts by its own table; the change-password form is exempt, so the walk, which skips
    // account pages, still grants it to every role.
    if (const auto* form = dynamic_cast<const Form*>(&page))
        return IsAccountTable(form->GetTable()) && page.GetFormName() != changePasswordFormName;
    // Pages that are neither forms nor application reports never count.
    const auto* report = dynamic_cast<const ApplicationReport*>(&page);
    if (report == nullptr)
        return false;
    std::vector<ReportField*> columns;
    report->CollectReportFields(columns);
    return IsAccountTable(report->GetTable()) ||
           std::ranges::any_of(columns,
                               [](const ReportField* column)
                               {
                                   // A column backed by a procedure output is judged by the
                                   // output's field, else by its own field.
                                   const ProcedureFieldInfo* output = column->GetFieldInfo();
                                   const Field* field =
                                       output != nullptr ? output->GetField() : column->GetField();
                                   return field != nullptr && IsAccountTable(field->GetTable());
                               });
}

// The pages that a page leads to, besides the other files of its own.
std::vector<const FormInterface*> LinkedPages(const FormInterface& page)
{
    std::vector<const FormInterface*> linked;
    auto addLinks = [&linked](const std::vector<LinkControl*>& links)
    {
        // A link whose target has no page yields null, removed below.
        for (const LinkControl* link : links)
            linked.push_back(OwnerOf(link->GetTarget()));
    };
    addLinks(page.GetPreLinkList());
    addLinks(page.GetPostLinkList());
    // Links placed on controls lead on too, besides the page's pre and post link bars.
    for (const FieldRep* control : page.GetFieldReps())
        if (control->GetFieldRepData() != nullptr)
            addLinks(control->GetFieldRepData()->GetLinkControls());
    std::erase(linked, nullptr);
    return linked;
}

// The page files that a report's rows link to: its link cells' pages and the Update page of its
// table's form; never an Add page.
std::vector<const AspFile*> ReportRowFiles(const FormInterface& page)
{
    std::vector<const AspFile*> files;
    const auto* report = dynamic_cast<const ApplicationReport*>(&page);
    if (report == nullptr)
        return files;
    std::vector<ReportField*> columns;
    report->CollectReportFields(columns);
    for (const ReportField* column : columns)
        files.push_back(column->GetAspFile());
    // The report's master form for its table is looked up in the report's module, and only that
    // form's Update page is taken.
    const Form* form = report->GetTable() != nullptr && report->GetModule() != nullptr
                           ? report->GetModule()->GetMasterFormForTable(report->GetTable(), false)
                           : nullptr;
    if (form != nullptr)
        files.push_back(form->FindAspFileByType(formUpdateFileKind));
    // Drops what a row link cannot open for the role: missing or non-ASPX files, Add pages of
    // forms and master-detail pages, files without an owner page or module, and account pages.
    std::erase_if(files,
                  [](const AspFile* file)
                  {
                      return file == nullptr || !file->IsAspxFile() ||
                             file->GetFileKind() == formAddFileKind ||
                             file->GetFileKind() == transactionAddFileKind ||
                             file->GetOwnerPage() == nullptr ||
                             file->GetOwnerPage()->GetModule() == nullptr ||
                             IsAccountPage(*file->GetOwnerPage());
                  });
    return files;
}

void AddFiles(const FormInterface& page, std::set<std::string>& paths)
{
    // A page with no module has no path and adds nothing.
    if (page.GetModule() == nullptr)
        return;
    // The password form's Add page makes accounts of any role: only its Update page, which
    // changes the logged-in account's own password.
    const bool passwordForm =
        dynamic_cast<const Form*>(&page) != nullptr && page.GetFormName() == changePasswordFormName;
    // Each ASPX file is added by its default file name; for the password form only the Update file
    // passes.
    for (const AspFile* file : page.GetAspFiles())
        if (file->IsAspxFile() && (!passwordForm || file->GetFileKind() == formUpdateFileKind))
            paths.insert(Lowered(PagePath(*page.GetModule(), file->GetDefaultFileName())));
    // An RDLC report also grants its print page, GetPrintPageName's result with .aspx appended.
    if (dynamic_cast<const RDLCReport*>(&page) != nullptr)
        paths.insert(Lowered(PagePath(*page.GetModule(), GetPrintPageName(page) + ".aspx")));
}
} // namespace

namespace
{
// Each role's pages as its menus, dashboards and their links lead to it, and the pages that only
// a report's rows lead it to.
struct RoleReach
{
    std::set<std::string> pages;
    std::set<std::string> rowPages;
};

// What a page that a role reaches grants it, by the page's kind: an RDLC report its report page
// and its print page, nothing else; a search report its pages and, to be opened only, the pages
// its rows link to; every page its own pages; and but for an RDLC report, the pages its links
// name, which grant in turn.
std::vector<const FormInterface*> Grant(const FormInterface& page, RoleReach& reach)
{
    // Own files are granted before the kind check, so an RDLC report still grants its report and
    // print pages.
    AddFiles(page, reach.pages);
    if (dynamic_cast<const RDLCReport*>(&page) != nullptr)
        return {};
    // Row pages go into rowPages, not pages; ReportRowFiles kept only files with an owner page and
    // module, so the dereference below holds.
    for (const AspFile* file : ReportRowFiles(page))
        reach.rowPages.insert(
            Lowered(PagePath(*file->GetOwnerPage()->GetModule(), file->GetDefaultFileName())));
    // The caller queues these pages and visits each at most once.
    return LinkedPages(page);
}

std::map<int, RoleReach> RoleReaches(const ForgeonProject& project)
{
    // The change-password forms of every module seed each role's walk, so every role reaches their
    // Update page.
    std::vector<const FormInterface*> passwordPages;
    for (const Module* module : project.GetModules())
        for (const Form* form : module->GetMasterForms())
            if (form->GetFormName() == changePasswordFormName)
                passwordPages.push_back(form);
    std::map<int, RoleReach> reach;
    for (const Module* module : project.GetModules())
    {
        for (const Designation* role : module->GetDesignations())
        {
            // Each role starts from a fresh copy holding the password pages, then its menus' pages
            // and its dashboards.
            std::vector<const FormInterface*> pending = passwordPages;
            for (const Menu* menu : role->GetMenus())
                pending.push_back(OwnerOf(menu));
            for (const DashBoardPage* dashBoard : RoleDashBoardPages(project, *role))
                pending.push_back(dashBoard);
            std::vector<const FormInterface*> seen;
            // Roles that share an id share one entry, so their paths accumulate together.
            RoleReach& paths = reach[role->GetId()];
            // Depth-first with an explicit stack; seen stops cycles between pages that link to
            // each other, and null or account pages are skipped without granting anything.
            while (!pending.empty())
            {
                const FormInterface* page = pending.back();
                pending.pop_back();
                if (page == nullptr || std::ranges::find(seen, page) != seen.end() ||
                    IsAccountPage(*page))
                    continue;
                seen.push_back(page);
                for (const FormInterface* linked : Grant(*page, paths))
                    pending.push_back(linked);
            }
            // A page reached both ways counts as fully reached: if a menu leads to page X and a
            // report row also links to X, X stays only in pages and is not view-only.
            for (const std::string& page : paths.pages)
                paths.rowPages.erase(page);
        }
    }
    return reach;
}
} // namespace

std::map<int, std::set<std::string>> ReachablePages(const ForgeonProject& project)
{
    std::map<int, std::set<std::string>> pages;
    for (auto& [role, reach] : RoleReaches(project))
    {
        // The row pages join the full set, so ReachablePages lists every page the role may open,
        // view-only ones included.
        pages[role] = std::move(reach.pages);
        pages[role].insert(reach.rowPages.begin(), reach.rowPages.end());
    }
    return pages;
}

std::map<int, std::set<std::string>> ViewOnlyPages(const ForgeonProject& project)
{
    std::map<int, std::set<std::string>> pages;
    // Only roles with at least one view-only page get an entry.
    for (auto& [role, reach] : RoleReaches(project))
        if (!reach.rowPages.empty())
            pages[role] = std::move(reach.rowPages);
    return pages;
}

std::vector<UploadColumn> UploadColumns(const ForgeonProject& project)
{
    std::vector<UploadColumn> columns;
    for (const Module* module : project.GetModules())
    {
        std::vector<FormInterface*> pages;
        module->GetAllPages(pages);
        for (const FormInterface* page : pages)
        {
            // Only a master part uploads: a detail grid has no cell for a file.
            const auto* transaction = dynamic_cast<const Transaction*>(page);
            // Pages that are neither forms nor master-detail pages are skipped.
            if (dynamic_cast<const Form*>(page) == nullptr && transaction == nullptr)
                continue;
            for (const FieldRep* control : page->GetFieldReps())
            {
                const Field* field = control->GetField();
                // On a master-detail page only fields of its basic table count; each matching
                // control makes its own entry, so one column can appear once for each page that
                // saves it.
                if (field == nullptr || field->GetTable() == nullptr ||
                    ControlKind(*control) != FieldRepData::FileUpload ||
                    (transaction != nullptr && field->GetTable() != transaction->GetBasicTable()))
                    continue;
                UploadColumn& column = columns.emplace_back();
                column.table = field->GetTable()->GetTableName().GetString();
                column.column = field->GetFieldName().GetString();
                // softDeleted is set when the table has a field named Field::deletedFlagName.
                column.softDeleted =
                    field->GetTable()->FindFieldByName(Field::deletedFlagName) != nullptr;
                // Only the change-password form sets ownRowKey, to its table's primary key name.
                if (page->GetFormName() == changePasswordFormName)
                    column.ownRowKey = GetPrimaryKeyName(field->GetTable()).GetString();
                // AddFiles applies here too, so the password form adds only its Update page.
                AddFiles(*page, column.pages);
            }
        }
    }
    return columns;
}

std::string PageFilePath(const AspFile& file)
{
    const FormInterface* page = file.GetOwnerPage();
    // Not lower-cased, unlike the paths in the sets above.
    return page != nullptr && page->GetModule() != nullptr
               ? PagePath(*page->GetModule(), file.GetDefaultFileName())
               : "";
}

std::string PasswordPagePath(const ForgeonProject& project)
{
    const Module* base = project.GetBaseModule();
    if (base == nullptr)
        return {};
    // Only the base module is searched; a change-password form in another module gives an empty
    // result.
    const bool exists =
        std::ranges::any_of(base->GetMasterForms(), [](const Form* form)
                            { return form->GetFormName() == changePasswordFormName; });
    // The file name is built from the form name plus Update.aspx, not read from the form's files.
    return exists ? PagePath(*base, CString(changePasswordFormName) + "Update.aspx") : "";
}

std::vector<const Menu*> DashBoardCellMenus(const ForgeonProject& project, const Menu& menu)
{
    // The menu itself is always first, so a role holding it opens it before any sibling.
    std::vector<const Menu*> menus{&menu};
    const FormInterface* page = OwnerOf(&menu);
    // A menu with no page, a dashboard menu, or a menu without a parent has no other menus to fall
    // back on.
    if (page == nullptr || dynamic_cast<const DashBoardPage*>(page) != nullptr ||
        menu.GetParent() == nullptr)
        return menus;
    for (const Menu* sibling : menu.GetParent()->GetSubMenus())
    {
        const FormInterface* other = OwnerOf(sibling);
        const auto* report = dynamic_cast<const RDLCReport*>(other);
        // typeid compares dynamic types, so a sibling counts only when its page is exactly the
        // same class as the menu's page.
        if (sibling != &menu && other != nullptr && typeid(*other) == typeid(*page) &&
            (report == nullptr || report->FilesExist(&project)))
            menus.push_back(sibling);
    }
    return menus;
}

std::vector<const DashBoardPage*> RoleDashBoardPages(const ForgeonProject& project,
                                                     const Designation& role)
{
    std::vector<const DashBoardPage*> pages;
    // The role's own dashboard comes first even when none of its cells leads anywhere.
    if (role.GetDashBoardPage() != nullptr)
        pages.push_back(role.GetDashBoardPage());
    std::vector<const DashBoardPage*> leading;
    // The account pages are the administrator's, whatever menus a role holds.
    auto leads = [&](const Menu* menu)
    {
        const FormInterface* page = OwnerOf(menu);
        const auto* dashBoard = dynamic_cast<const DashBoardPage*>(page);
        if (page == nullptr || IsAccountPage(*page))
            return false;
        // A menu that is no dashboard leads when the role holds it; a dashboard leads once it is
        // already known to lead, which the repeated passes build on.
        return dashBoard == nullptr ? role.HasMenu(menu)
                                    : std::ranges::find(leading, dashBoard) != leading.end();
    };
    // Passes repeat until one adds nothing. Example: dashboard A links dashboard B, and B links a
    // form menu the role holds; if A is scanned before B, the first pass finds only B, the second
    // finds A through B, and the third finds nothing and ends the loop.
    for (bool found = true; found;)
    {
        found = false;
        for (const Module* module : project.GetModules())
            for (const DashBoardPage* page : module->GetDashBoardPages())
            {
                if (std::ranges::find(leading, page) != leading.end())
                    continue;
                const std::vector<const DashBoardCellInfo*> cells = CollectDashBoardLinks(*page);
                if (std::ranges::any_of(cells,
                                        [&](const DashBoardCellInfo* cell) {
                                            return std::ranges::any_of(
                                                DashBoardCellMenus(project, *cell->GetMenu()),
                                                leads);
                                        }))
                {
                    leading.push_back(page);
                    found = true;
                }
            }
    }
    // The leading dashboards follow in project order, not discovery order, leaving out the role's
    // own, which is already first.
    for (const Module* module : project.GetModules())
        for (const DashBoardPage* page : module->GetDashBoardPages())
            if (page != role.GetDashBoardPage() &&
                std::ranges::find(leading, page) != leading.end())
                pages.push_back(page);
    return pages;
}
