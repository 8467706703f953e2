/*
 * Implements the page-file pickers and menu dialogs declared in MenuPages.h. PageFileChoice chains
 * its module, type, page and page-file combos in its ControlStates, so each choice refills the
 * combos after it; MenuFileAssignment and MenuInterfaceFiles reuse that chain with their own kind
 * lists and file-combo ids. MenuInterfaceFiles ties the picked page file to a top menu through the
 * host's dialogs. TopMenuChoice accepts only menus without a page file. MenuParameterMapping
 * gathers the variable maps of a file's top or left menu leaves and pairs each leaf page's
 * variables with the file's variables.
 */
#include "editors/logic/MenuPages.h"

#include "entities/AspFile.h"
#include "entities/FormInterface.h"
#include "entities/Menu.h"
#include "entities/Variable.h"
#include "model/ForgeonProject.h"
#include "model/ListAccess.h"
#include "model/Module.h"
#include "model/NamedQuestion.h"
#include "model/TypedText.h"
#include "platform/core/MessageBox.h"

#include <utility>
#include <vector>

PageFileChoice::PageFileChoice(const ForgeonProject& project, std::vector<int> kinds,
                               int fileComboId)
    : m_project(project), m_kinds(std::move(kinds)), m_fileCombo(fileComboId)
{
}

// Fills the module combo and selects the current module, or none when there is no current module;
// the module returned is read back through the selection.
Module* PageFileChoice::LoadModules()
{
    m_controls.SetItems(IDC_MODULE, m_project.GetModuleNames());
    Module* current = m_project.GetCurrentModule();
    m_controls.Select(IDC_MODULE, current != nullptr ? m_project.GetModuleIndex(current) : -1);
    return GetModule();
}

Module* PageFileChoice::GetModule() const
{
    return m_project.GetModuleAt(m_controls.GetSelection(IDC_MODULE));
}

// Turns the type combo's index into a kind code from m_kinds, or -1 when no type is selected or
// the index is past the list; for MenuFileAssignment, index 5 gives loginPage.
int PageFileChoice::SelectedKind() const
{
    const int type = m_controls.GetSelection(IDC_FILE_TYPE);
    return type >= 0 && type < static_cast<int>(m_kinds.size())
               ? m_kinds[static_cast<std::size_t>(type)]
               : -1;
}

void PageFileChoice::EnableForType(bool typeSelected)
{
    for (int id : {int(IDC_MODULE), int(IDC_PAGE), m_fileCombo})
        m_controls.Enable(id, typeSelected);
}

// The page list depends on both module and type, so it is rebuilt from both. The file combo is
// emptied because any file in it belonged to the page list just replaced.
void PageFileChoice::ChooseType(int index)
{
    m_controls.Select(IDC_FILE_TYPE, index);
    EnableForType(index >= 0);
    m_controls.SetItems(IDC_PAGE, PageNames(GetModule(), SelectedKind()));
    m_controls.SetItems(m_fileCombo, {});
}

void PageFileChoice::ChooseModule(int index)
{
    m_controls.Select(IDC_MODULE, index);
    // Re-runs ChooseType with the type already selected, so the page combo follows the new module.
    ChooseType(m_controls.GetSelection(IDC_FILE_TYPE));
}

void PageFileChoice::ChoosePage(int index)
{
    m_controls.Select(IDC_PAGE, index);
    const FormInterface* page = GetSelectedPage(GetModule(), index, SelectedKind());
    // On no page the file combo keeps whatever it held, which after ChooseType is empty.
    if (index < 0 || page == nullptr)
        return;
    m_controls.SetItems(m_fileCombo, PageFileUrls(page));
    m_controls.Select(m_fileCombo, 0);
}

AspFile* PageFileChoice::FindSelectedFile() const
{
    const FormInterface* page =
        GetSelectedPage(GetModule(), m_controls.GetSelection(IDC_PAGE), SelectedKind());
    // The file is looked up from the file combo's listed items and its selection, under the
    // selected module, page and kind.
    return FindSelectedPageFile(page, m_controls.GetItems(m_fileCombo),
                                m_controls.GetSelection(m_fileCombo));
}

const std::vector<CString>& MenuFileAssignment::TypeNames()
{
    static const std::vector<CString> names{"Master Forms",        "Master-Detail Forms",
                                            "Application Reports", "RDLC Reports",
                                            "DashBoard Pages",     "LoginPage"};
    return names;
}

MenuFileAssignment::MenuFileAssignment(const ForgeonProject& project, Menu& menu)
    : PageFileChoice(project,
                     {masterFormPage, masterDetailPage, applicationReportPage, rdlcReportPage,
                      dashBoardPage, loginPage},
                     IDC_FILE),
      m_menu(menu)
{
    Controls().SetItems(IDC_FILE_TYPE, TypeNames());
}

void MenuFileAssignment::Ok()
{
    if (AspFile* file = FindSelectedFile())
        m_menu.SetAspFile(file);
}

int MenuFileAssignment::AskAboutChanges() const
{
    const AspFile* file = FindSelectedFile();
    // Nothing to ask when OK would assign nothing or would give the menu the file it already has.
    if (file == nullptr || file == m_menu.GetAspFile())
        return IDNO;
    // The update flag is set when the menu already holds a different file.
    return AskAboutTypedText("Aspx file", file->GetRelativeUrl(FALSE, FALSE),
                             /*update=*/m_menu.GetAspFile() != nullptr);
}

const std::vector<CString>& MenuInterfaceFiles::TypeNames()
{
    static const std::vector<CString> names{"Master Forms", "Master-Detail Forms", "Search Reports",
                                            "Reports", "DashBoard Page"};
    return names;
}

MenuInterfaceFiles::MenuInterfaceFiles(ForgeonProject& project, MenuEditorHost& host)
    : PageFileChoice(
          project,
          {masterFormPage, masterDetailPage, applicationReportPage, rdlcReportPage, dashBoardPage},
          IDC_FILE),
      m_project(project), m_host(host)
{
    Controls().SetItems(IDC_FILE_TYPE, TypeNames());
}

void MenuInterfaceFiles::EnablePicking(bool enabled)
{
    for (int id : {int(IDC_MODULE), int(IDC_PAGE), int(IDC_FILE), int(IDC_SELECT_FILE),
                   int(IDC_FILE_NAME), int(IDC_REMOVE)})
        Controls().Enable(id, enabled);
}

// Ignores the flag: in this dialog, choosing a type always re-enables all the picking controls,
// including the select, name and remove controls.
void MenuInterfaceFiles::EnableForType(bool)
{
    EnablePicking(true);
}

// Clears every selection and text, reloads the modules, then disables picking and Assign until a
// type is chosen.
void MenuInterfaceFiles::Reset()
{
    for (int id : {int(IDC_FILE), int(IDC_PAGE), int(IDC_FILE_TYPE)})
        Controls().Select(id, -1);
    Controls().SetText(IDC_TOP_MENU, "");
    Controls().SetText(IDC_FILE_NAME, "");
    LoadModules();
    EnablePicking(false);
    Controls().Enable(IDC_ASSIGN, false);
}

void MenuInterfaceFiles::ShowFile()
{
    const Menu* top = m_file->GetTopMenu();
    Controls().SetText(IDC_TOP_MENU, top != nullptr ? top->GetName() : CString());
    Controls().SetText(IDC_FILE_NAME, m_file->GetRelativeUrl(FALSE, FALSE));
    // Assign is offered only while the file has no top menu; Remove and Map only while it has one.
    Controls().Enable(IDC_ASSIGN, top == nullptr);
    Controls().Enable(IDC_REMOVE, top != nullptr);
    Controls().Enable(IDC_MAP, top != nullptr);
}

void MenuInterfaceFiles::SelectFile()
{
    if (AspFile* file = FindSelectedFile())
    {
        m_file = file;
        ShowFile();
    }
}

void MenuInterfaceFiles::Assign()
{
    Menu* menu = m_host.SelectTopMenu();
    if (menu == nullptr || m_file == nullptr)
        return;
    // The file takes the top menu first; the menu gains the file only if it lacks it, so repeated
    // assigns add no duplicate. The maps are synced last, after both links exist.
    m_file->SetTopMenu(menu);
    if (!menu->HasAspFile(m_file))
        menu->AddPageFile(m_file);
    m_file->SyncMenuVariableMaps(TRUE);
    ShowFile();
}

void MenuInterfaceFiles::Remove()
{
    Menu* top = m_file != nullptr ? m_file->GetTopMenu() : nullptr;
    if (top == nullptr ||
        AfxMessageBox(NamedQuestion("Do you really want to remove Top menu?", top->GetName()),
                      MB_YESNO) != IDYES)
        return;
    // The file's top-menu variable maps go first, while the link to the top menu still exists,
    // then the two links are cut.
    m_file->DeleteTopMenuVariableMaps();
    top->RemoveAspFile(m_file);
    m_file->SetTopMenu(nullptr);
    ShowFile();
}

void MenuInterfaceFiles::MapParameters()
{
    if (m_file != nullptr)
        m_host.MapParameters(*m_file);
}

TopMenuChoice::TopMenuChoice(const ForgeonProject& project)
{
    FillMenuTree(project, m_tree, nullptr);
}

void TopMenuChoice::Select()
{
    Menu* menu = GetSelectedMenu(m_tree);
    if (menu == nullptr)
        return;
    // A menu with a page file counts as a leaf and is refused; the earlier choice is cleared but
    // the name box keeps its text.
    if (menu->GetAspFile() != nullptr)
    {
        AfxMessageBox("Can not select leaf menu");
        m_chosen = nullptr;
        return;
    }
    m_chosen = menu;
    m_controls.SetText(IDC_NAME, menu->GetName());
}

MenuParameterMapping::MenuParameterMapping(AspFile& file, bool top) : m_file(file), m_top(top) {}

void MenuParameterMapping::Collect(Menu& menu)
{
    // A menu is listed only when it has a page file and the file holds a map for it (top or left,
    // as m_top says); the lambda reports whether it listed one.
    const auto listed = [this](Menu& item)
    {
        MenuVariableMap* map = item.GetAspFile() == nullptr ? nullptr
                               : m_top                      ? m_file.FindTopMenuVariableMap(&item)
                                                            : m_file.FindLeftMenuVariableMap(&item);
        if (map != nullptr)
            m_items.push_back(map);
        return map != nullptr;
    };
    // A menu with no sub-menus is checked itself; otherwise only its descendants are.
    if (menu.GetSubMenus().empty())
    {
        listed(menu);
        return;
    }
    // A sub-menu that is not listed itself lists its own sub-menus, in order, without
    // recursion.
    std::vector<Menu*> pending(menu.GetSubMenus().rbegin(), menu.GetSubMenus().rend());
    while (!pending.empty())
    {
        Menu* sub = pending.back();
        pending.pop_back();
        if (!listed(*sub))
            pending.insert(pending.end(), sub->GetSubMenus().rbegin(), sub->GetSubMenus().rend());
    }
}

void MenuParameterMapping::Load()
{
    m_items.clear();
    // No top or left menu leaves the menu list empty, which brings the message below.
    if (Menu* menu = m_top ? m_file.GetTopMenu() : m_file.GetLeftMenu())
        Collect(*menu);
    std::vector<CString> names;
    for (const MenuVariableMap* map : m_items)
        names.push_back(map->m_menu->GetName());
    m_controls.SetItems(IDC_MENUS, names);
    if (m_items.empty())
        AfxMessageBox("None of the menus have assigned file.");
    const CString fileName = m_file.GetFileName(FALSE);
    m_title = "Map menu paramaters for " + fileName;
    m_controls.SetText(IDC_FILE_LABEL, fileName + " Variables");
    m_fileVariables.clear();
    // The file's own variables come from its owner page with the flag true; the leaves' variables
    // are read with false in SelectMenu.
    if (const FormInterface* page = m_file.GetOwnerPage())
        page->GetVariables(m_fileVariables, true);
    std::vector<CString> variableNames;
    for (const Variable* variable : m_fileVariables)
        variableNames.push_back(variable->GetFieldName());
    m_controls.SetItems(IDC_FILE_VARIABLES, variableNames);
}

// One row per variable of the leaf's page: its name, and the name of the file variable paired with
// it or an empty cell.
void MenuParameterMapping::FillRows()
{
    m_rows.clear();
    for (const Variable* variable : m_menuVariables)
    {
        MenuVariableMap::VariablePair pair;
        const bool mapped =
            m_item->FindByMenuFileVariable(variable, pair) && pair.second != nullptr;
        m_rows.push_back({{variable->GetFieldName(), mapped ? pair.second->GetFieldName() : ""}});
    }
}

void MenuParameterMapping::SelectMenu()
{
    // When ItemAt yields null, the method returns before clearing, so the lists shown for the
    // earlier leaf stay.
    m_item = ItemAt(m_items, m_controls.GetSelection(IDC_MENUS));
    if (m_item == nullptr)
        return;
    const AspFile* opened = m_item->m_menu->GetAspFile();
    m_menuVariables.clear();
    if (const FormInterface* page = opened != nullptr ? opened->GetOwnerPage() : nullptr)
        page->GetVariables(m_menuVariables, false);
    FillRows();
    m_controls.SetText(IDC_ITEM_FILE, opened != nullptr ? opened->GetFileName(FALSE) : CString());
    // The row selection is reset because the rows were just rebuilt for another leaf.
    m_row = -1;
}

void MenuParameterMapping::Map()
{
    Variable* fileVariable = ItemAt(m_fileVariables, m_controls.GetSelection(IDC_FILE_VARIABLES));
    Variable* menuVariable = ItemAt(m_menuVariables, m_row);
    if (m_item == nullptr || fileVariable == nullptr || menuVariable == nullptr)
        return;
    m_item->AddVariablePair(menuVariable, fileVariable);
    // Only the mapped row's second cell is rewritten instead of refilling the rows; both
    // selections are then cleared, so the next pairing needs a fresh pick of each.
    m_rows[static_cast<std::size_t>(m_row)].cells[1] = fileVariable->GetFieldName();
    m_controls.Select(IDC_FILE_VARIABLES, -1);
    m_row = -1;
}

void MenuParameterMapping::Unmap()
{
    const Variable* menuVariable = ItemAt(m_menuVariables, m_row);
    if (m_item == nullptr || menuVariable == nullptr ||
        AfxMessageBox(
            NamedQuestion("Do you want to remove the mapping?", menuVariable->GetFieldName()),
            MB_YESNO) != IDYES)
        return;
    m_item->RemoveVariablePairOfMenuFileVariable(menuVariable);
    // The rows are rebuilt so the removed pair's cell shows empty.
    FillRows();
}
