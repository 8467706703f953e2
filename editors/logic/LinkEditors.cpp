/*
 * Edits the link controls of a page or of a field control, and provides a picker for the menu a
 * link targets. MenuPicker shows a menu tree, keeps the selected item's data as a menu id, and
 * accepts only leaf menus that have an ASP file. LinkEditor holds the shared flow. Open fills the
 * form variables and links, and a row click loads a link into the caption, alignment and menu
 * boxes and switches Add to Update. AddOrUpdate validates the chosen menu, caption and duplicates
 * before writing. PageLinkEditor treats its pre and post links as one list with the pre links
 * first, while FieldLinkEditor works on the control data's single list; each supplies the link
 * list, its row cells, lookup, creation and moves that the base class calls.
 */
#include "editors/logic/LinkEditors.h"

#include "entities/AspFile.h"
#include "entities/FormInterface.h"
#include "entities/LinkControl.h"
#include "entities/Menu.h"
#include "entities/Variable.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Module.h"
#include "model/NamedQuestion.h"
#include "model/ProjectNameCheck.h"
#include "model/TypedText.h"
#include "platform/core/MessageBox.h"

#include <algorithm>
#include <string>

namespace
{
// Shared by SelectMenu and Clear so both show the same text.
constexpr const char* menuNotAssigned = "Menu not assigned.";

// The names of the page's variables in field-variable-map order, and the variables.
std::vector<Variable*> VariablesOf(const FormInterface* page)
{
    std::vector<Variable*> variables;
    if (page == nullptr)
        return variables;
    // Null maps and maps without a variable are skipped, so the result can be shorter than the map
    // list; a null page gives an empty list.
    for (const FieldVariableMap* map : page->GetFieldVariableMaps())
        if (map != nullptr && map->variable != nullptr)
            variables.push_back(map->variable);
    return variables;
}

std::vector<ToolTip> WithStrings(std::vector<ToolTip> tips)
{
    // Each ToolTips table passes through here once, when its static is first built.
    RegisterToolTipStrings(tips);
    return tips;
}

const FormInterface* TargetPageOf(const Menu* menu)
{
    // A menu leads to a page only through its ASP file's owner page; missing either gives null,
    // which VariablesOf turns into no variables.
    return menu != nullptr && menu->GetAspFile() != nullptr ? menu->GetAspFile()->GetOwnerPage()
                                                            : nullptr;
}
} // namespace

MenuPicker::MenuPicker(const ForgeonProject& project, Menu* chosen)
    : m_project(project), m_chosen(chosen)
{
}

const std::vector<ToolTip>& MenuPicker::ToolTips()
{
    static const std::vector<ToolTip> tips = WithStrings({
        {IDC_TREE, 62500, "Menu Tree"},
        {IDC_ASSIGN, 62501, "Add menu"},
        {IDC_REMOVE, 62502, "Remove menu"},
        {IDOK, 62503, "OK"},
        {IDC_HELP_BUTTON, 62504, "Set link"},
    });
    return tips;
}

void MenuPicker::ShowChoice(const Menu* menu)
{
    // A non-null menu must have an ASP file, since its file name is read unguarded; Open and
    // Assign pass only such menus.
    m_states.SetText(IDC_FILE_NAME, menu != nullptr ? menu->GetAspFile()->GetFileName(FALSE) : "");
    m_states.SetText(IDC_MENU_NAME, menu != nullptr ? menu->GetName() : "");
}

void MenuPicker::Open()
{
    // The tree is refilled from the project and the labels reset before any earlier choice is
    // shown.
    FillMenuTree(m_project, m_tree, nullptr, {.italics = false, .keepSelection = false});
    m_states.SetText(IDC_MENU_NAME, "Menu not assigned");
    m_states.SetText(IDC_FILE_NAME, "");
    if (m_chosen != nullptr && m_chosen->GetAspFile() != nullptr)
        ShowChoice(m_chosen);
}

void MenuPicker::SelectItem(int item)
{
    m_tree.Select(item);
    // Each tree item carries a menu id in its data; an index outside the tree sets the id to 0.
    m_selectedId = item >= 0 && item < m_tree.GetCount() ? m_tree.At(item).data : 0;
}

void MenuPicker::Assign()
{
    Menu* menu = nullptr;
    // The id is looked up module by module and the first match is taken.
    for (const Module* module : m_project.GetModules())
        if ((menu = module->FindMenuById(m_selectedId)) != nullptr)
            break;
    // Only leaf menus can be link targets; choosing a parent menu does nothing.
    if (menu == nullptr || !menu->GetSubMenus().empty())
        return;
    if (menu->GetAspFile() == nullptr)
    {
        AfxMessageBox("Can not add Link. No asp file attached");
        return;
    }
    ShowChoice(menu);
    // m_chosen changes only after the checks pass, so a refused menu keeps the previous choice
    // shown.
    m_chosen = menu;
}

void MenuPicker::Remove()
{
    if (m_chosen == nullptr ||
        AfxMessageBox(NamedQuestion("Do you want to remove the menu?", m_chosen->GetName()),
                      MB_YESNO) != IDYES)
        return;
    // Removing only clears the choice; the menu itself is untouched.
    m_chosen = nullptr;
    ShowChoice(nullptr);
}

// SelectMenu calls choose to let the user pick a menu, passing the loaded link's current target.
LinkEditor::LinkEditor(FormInterface& page, ChooseLinkMenu choose)
    : m_page(page), m_choose(std::move(choose))
{
}

const std::vector<ListColumn>& LinkEditor::MenuVariableColumns()
{
    // The first column has zero width; FillMenuVariables puts the menu variable and its assigned
    // form variable in the next two cells.
    static const std::vector<ListColumn> columns = {
        {"", 0}, {"Menu Variable", 35}, {"Assigned Form Variable", 50}};
    return columns;
}

const std::vector<ListColumn>& LinkEditor::FormVariableColumns()
{
    static const std::vector<ListColumn> columns = {{"", 0}, {"Form Variable", 70}};
    return columns;
}

CString LinkEditor::FileNameOf(const LinkControl& link)
{
    const Menu* target = link.GetTarget();
    // A link with no target, or with a target without an ASP file, shows an empty file name.
    return target != nullptr && target->GetAspFile() != nullptr
               ? target->GetAspFile()->GetFileName(FALSE)
               : CString();
}

void LinkEditor::Open()
{
    FillFormVariables();
    FillLinks();
    // The items follow the alignment values' order, since the selection index is used as the
    // alignment here and in SelectedAlignment.
    m_states.SetItems(IDC_ALIGN, {"LEFT", "CENTER", "RIGHT"});
    m_states.Select(IDC_ALIGN, LinkControl::Left);
    m_states.SetText(IDC_MENU_NAME, "Menu not assigned");
    m_states.SetText(IDC_ADD, "Add");
    // Delete, Up and Down stay disabled until a link row is loaded.
    m_states.Enable(IDC_DELETE, false);
    m_states.Enable(IDC_UP, false);
    m_states.Enable(IDC_DOWN, false);
    m_advancedShown = false;
    m_states.SetText(IDC_ADVANCED, "Advanced>>");
    // Derived editors fill their own boxes after the shared ones are set.
    OpenExtra();
}

bool LinkEditor::IsUpdateMode() const
{
    // The Add button's caption doubles as the mode flag: SetButtons writes Update while a link is
    // loaded and Add otherwise.
    return m_states.GetText(IDC_ADD) == "Update";
}

int LinkEditor::SelectedAlignment() const
{
    return m_states.GetSelection(IDC_ALIGN);
}

void LinkEditor::SetButtons(bool editing)
{
    m_states.SetText(IDC_ADD, editing ? "Update" : "Add");
    // In Add mode the button starts disabled; SelectMenu enables it once a menu is picked.
    m_states.Enable(IDC_ADD, editing);
    m_states.Enable(IDC_DELETE, editing);
    m_states.Enable(IDC_UP, editing);
    m_states.Enable(IDC_DOWN, editing);
}

void LinkEditor::FillLinks()
{
    m_linkRows.clear();
    // Rows follow the order of Links(), so a row index is also an index into Links().
    for (const LinkControl* link : Links())
    {
        ListRow row;
        row.cells = LinkCells(*link);
        m_linkRows.push_back(std::move(row));
    }
}

void LinkEditor::FillFormVariables()
{
    m_formVariables = VariablesOf(&m_page);
    m_formVariableRows.clear();
    for (const Variable* variable : m_formVariables)
        m_formVariableRows.push_back({{"", variable->GetFieldName()}});
    // Refilling drops the form variable selection, as its index may no longer match.
    m_selectedFormVariable = -1;
}

void LinkEditor::FillMenuVariables()
{
    m_menuVariableRows.clear();
    m_menuVariables.clear();
    m_selectedMenuVariable = -1;
    // Without a loaded link, or with a link that has no target, the menu variable list stays
    // empty.
    if (m_editedLink == nullptr || m_editedLink->GetTarget() == nullptr)
        return;
    m_menuVariables = VariablesOf(TargetPageOf(m_editedLink->GetTarget()));
    for (Variable* variable : m_menuVariables)
    {
        CString assigned;
        // The first map for this target variable that has a page variable fills the Assigned cell;
        // an unmapped variable shows an empty cell.
        for (const LinkVariableMap* pair : m_editedLink->GetVariableMaps())
            if (pair != nullptr && pair->targetVariable == variable &&
                pair->pageVariable != nullptr)
            {
                assigned = pair->pageVariable->GetFieldName();
                break;
            }
        m_menuVariableRows.push_back({{"", variable->GetFieldName(), assigned}});
    }
}

bool LinkEditor::LoadLink(int row, bool showMenuName)
{
    const std::vector<LinkControl*> links = Links();
    // A row outside the current links is ignored and leaves the editor as it was.
    if (row < 0 || row >= static_cast<int>(links.size()))
        return false;
    m_selectedLink = row;
    m_editedLink = links[static_cast<std::size_t>(row)];
    // The link's target becomes the chosen menu, so an Update without picking another menu keeps
    // it.
    m_chosenMenu = m_editedLink->GetTarget();
    if (showMenuName)
        m_states.SetText(IDC_MENU_NAME, m_editedLink->GetMenuName());
    m_states.Select(IDC_ALIGN, m_editedLink->GetAlignment());
    m_states.SetText(IDC_CAPTION, m_editedLink->GetCaption());
    // Filled after m_editedLink is set, because FillMenuVariables reads it.
    FillMenuVariables();
    SetButtons(/*editing=*/true);
    return true;
}

void LinkEditor::SelectMenu()
{
    // The chooser starts from the loaded link's target; getting back the menu already chosen
    // changes nothing.
    Menu* const chosen = m_choose(m_editedLink != nullptr ? m_editedLink->GetTarget() : nullptr);
    if (chosen == m_chosenMenu)
        return;
    if (m_editedLink != nullptr)
        m_editedLink->UnlinkMenu(m_chosenMenu);
    FillMenuVariables();
    m_chosenMenu = chosen;
    m_states.SetText(IDC_MENU_NAME,
                     chosen != nullptr ? chosen->GetName() : CString(menuNotAssigned));
    // Enabling Add lets the new menu be saved even in Add mode, where SetButtons leaves the button
    // disabled.
    m_states.Enable(IDC_ADD, true);
}

void LinkEditor::AddOrUpdate()
{
    // Checks run in order: a menu, a leaf menu, an ASP file, a caption whose id is free, then no
    // other link with the same menu and alignment.
    if (m_chosenMenu == nullptr)
    {
        AfxMessageBox("Please select a Menu from menu tree");
        return;
    }
    if (!m_chosenMenu->GetSubMenus().empty())
    {
        AfxMessageBox("Please select the proper child menu");
        return;
    }
    if (m_chosenMenu->GetAspFile() == nullptr)
    {
        AfxMessageBox("Can not add Link. No asp file attached");
        return;
    }
    const int alignment = SelectedAlignment();
    const CString caption = m_states.GetText(IDC_CAPTION);
    // The display name stays free text; the id the generated code makes of it must be its own.
    if (const CString other = IdOfCaptionTakenBy(caption); !caption.IsEmpty() && !other.IsEmpty())
    {
        // other is the clashing id from IdOfCaptionTakenBy; an empty caption skips this check and
        // is reported later.
        AfxMessageBox("The generated page names this link as " + other +
                      ". Please enter another Link Display Name");
        return;
    }
    // A link with the same menu and alignment is a duplicate, except in Update mode when it is the
    // link being edited.
    LinkControl* const existing = FindLink(m_chosenMenu, alignment);
    if (!IsUpdateMode())
    {
        if (existing != nullptr)
        {
            AfxMessageBox(DuplicateMessage());
            return;
        }
        // In Add mode the new link is created and attached to its list before its fields are set;
        // AppendLink decides which list.
        m_editedLink = AppendLink();
    }
    else if (existing != nullptr && existing != m_editedLink)
    {
        AfxMessageBox(DuplicateMessage());
        return;
    }
    if (m_editedLink == nullptr)
        return;
    m_editedLink->SetAlignment(alignment);
    // An empty caption is reported but does not stop the save: alignment, placement and target are
    // still written, and the link keeps the caption it had.
    if (caption.IsEmpty())
        AfxMessageBox("Please enter Link Display Name");
    else
        m_editedLink->SetCaption(caption);
    // The rows are rebuilt after placement and target are written, then the boxes are cleared for
    // the next link.
    PlaceEditedLink();
    m_editedLink->SetTarget(m_chosenMenu);
    FillLinks();
    Clear();
    // Clear nulls m_editedLink, so this empties the menu variable list.
    FillMenuVariables();
}

CString LinkEditor::IdOfCaptionTakenBy(const CString&) const
{
    // The base editor reports no clash, so AddOrUpdate's id check passes; PageLinkEditor checks
    // against the page.
    return "";
}

bool LinkEditor::Close()
{
    const CString caption = m_states.GetText(IDC_CAPTION);
    const bool update = IsUpdateMode() && m_editedLink != nullptr;
    // Closing with the loaded link's caption unchanged asks nothing.
    if (update && m_editedLink->GetCaption() == caption)
        return true;
    // The callback saves through AddOrUpdate and reports success by the caption box being empty:
    // Clear leaves it so after a completed save, while the refusals return before Clear.
    return TakeOrDropTypedText("link", caption, update,
                               [this]
                               {
                                   AddOrUpdate();
                                   return m_states.GetText(IDC_CAPTION).IsEmpty();
                               });
}

void LinkEditor::Clear()
{
    // Resets to Add mode with no link or menu and left alignment; the link list and menu variables
    // are left to the caller to refill.
    m_states.SetText(IDC_CAPTION, "");
    m_editedLink = nullptr;
    m_chosenMenu = nullptr;
    SetButtons(/*editing=*/false);
    m_states.SetText(IDC_MENU_NAME, menuNotAssigned);
    m_selectedLink = -1;
    m_states.Select(IDC_ALIGN, LinkControl::Left);
}

void LinkEditor::Up()
{
    // The first row cannot move up, and -1 means no link is selected.
    if (m_selectedLink <= 0)
        return;
    // The derived MoveUp returns the link's new row, which stays selected after the refill.
    const int row = MoveUp(m_selectedLink);
    FillLinks();
    m_selectedLink = row;
}

void LinkEditor::Down()
{
    if (m_selectedLink < 0)
        return;
    // The derived MoveDown clamps the row to the last link, e.g. row 4 of 5 links stays 4.
    const int row = MoveDown(m_selectedLink);
    FillLinks();
    m_selectedLink = row;
}

LinkVariableMap* LinkEditor::FindSelectedPair() const
{
    // Callers must ensure a menu variable is selected within range and a link is loaded.
    const Variable* target = m_menuVariables[static_cast<std::size_t>(m_selectedMenuVariable)];
    for (LinkVariableMap* pair : m_editedLink->GetVariableMaps())
        if (pair != nullptr && pair->targetVariable == target)
            return pair;
    return nullptr;
}

void LinkEditor::AssignVariable()
{
    // Needs both selections, a loaded link and a chosen menu.
    if (m_selectedMenuVariable < 0 || m_selectedFormVariable < 0 || m_editedLink == nullptr ||
        m_chosenMenu == nullptr ||
        m_selectedMenuVariable >= static_cast<int>(m_menuVariables.size()))
        return;
    Variable* target = m_menuVariables[static_cast<std::size_t>(m_selectedMenuVariable)];
    Variable* source = m_formVariables[static_cast<std::size_t>(m_selectedFormVariable)];
    // An existing map for the target variable is overwritten, so this never gives a menu variable
    // a second map; otherwise a new map is added to the link.
    if (LinkVariableMap* pair = FindSelectedPair())
        *pair = {source, target};
    else
        m_editedLink->AddVariableMap(new LinkVariableMap{source, target});
    FillMenuVariables();
}

void LinkEditor::RemoveVariable()
{
    if (m_selectedMenuVariable < 0 ||
        AfxMessageBox(NamedQuestion("Do you really want to delete selected entry?",
                                    CellOf(m_menuVariableRows, m_selectedMenuVariable, 1)),
                      MB_YESNO) != IDYES)
        return;
    // The map is removed only when a link with a file-backed menu is loaded and the row is in
    // range.
    if (m_editedLink != nullptr && m_chosenMenu != nullptr &&
        m_chosenMenu->GetAspFile() != nullptr &&
        m_selectedMenuVariable < static_cast<int>(m_menuVariables.size()))
        m_editedLink->RemoveLinkVariableMap(FindSelectedPair());
    // Refilled even when nothing was removed, which also clears the menu variable selection.
    FillMenuVariables();
}

void LinkEditor::ToggleAdvanced()
{
    // The flag and the button caption flip together.
    m_advancedShown = !m_advancedShown;
    m_states.SetText(IDC_ADVANCED, m_advancedShown ? "<<Advanced" : "Advanced>>");
}

PageLinkEditor::PageLinkEditor(FormInterface& page, ChooseLinkMenu choose)
    : LinkEditor(page, std::move(choose))
{
}

const std::vector<ListColumn>& PageLinkEditor::LinkColumns()
{
    // Six cells per row, matching LinkCells: hidden, caption, PRE or POST, alignment, menu and
    // file.
    static const std::vector<ListColumn> columns = {{"", 0},      {"Link", 25}, {"Type", 5},
                                                    {"Align", 5}, {"Menu", 25}, {"File", 60}};
    return columns;
}

const std::vector<ToolTip>& PageLinkEditor::ToolTips()
{
    static const std::vector<ToolTip> tips = WithStrings({
        {IDC_PRE_COLUMNS, 62510, "Number of prelink columns"},
        {IDC_POST_COLUMNS, 62511, "Number of post link columns"},
        {IDC_SELECT_MENU, 62512, "Select menu"},
        {IDC_PRE_LINK, 62513, "Pre link type"},
        {IDC_POST_LINK, 62514, "Post link type"},
        {IDC_CAPTION, 62515, "Link name"},
        {IDC_ALIGN, 62516, "Allignment"},
        {IDC_ADD, 62517, "Add link"},
        {IDC_DELETE, 62518, "Delete link"},
        {IDC_CLEAR, 62519, "Clear"},
        {IDC_LINKS, 62520, "List of links"},
        {IDC_UP, 62521, "UP"},
        {IDC_DOWN, 62522, "DOWN"},
        {IDOK, 62523, "OK"},
        {IDC_HELP_BUTTON, 62524, "Help on link controls"},
        {IDC_ADVANCED, 62525, "Advanced Options"},
        {IDC_MENU_VARIABLES, 62526, "Mapping between menu variable and form variable"},
        {IDC_ASSIGN, 62527, "Assign"},
        {IDC_UNASSIGN, 62528, "Remove"},
        {IDC_FORM_VARIABLES, 62529, "List of form variables"},
    });
    return tips;
}

int PageLinkEditor::PreLinkCount() const
{
    // Rows below this count are pre links; rows at or above it are post links at the row minus the
    // count.
    return static_cast<int>(m_page.GetPreLinkList().size());
}

std::vector<LinkControl*> PageLinkEditor::Links() const
{
    std::vector<LinkControl*> links = m_page.GetPreLinkList();
    // Pre links come first, so e.g. with 2 pre and 3 post links, row 3 is post link 1.
    links.insert(links.end(), m_page.GetPostLinkList().begin(), m_page.GetPostLinkList().end());
    return links;
}

std::vector<CString> PageLinkEditor::LinkCells(const LinkControl& link) const
{
    const auto& pre = m_page.GetPreLinkList();
    // The type is found by identity in the pre list, since LinkCells gets only the link and not
    // its row.
    const bool isPre = std::ranges::find(pre, &link) != pre.end();
    return {"",
            link.GetCaption(),
            isPre ? "PRE" : "POST",
            link.GetAlignmentText(),
            link.GetMenuName(),
            FileNameOf(link)};
}

void PageLinkEditor::OpenExtra()
{
    // The boxes show the page's counts as text; AskAboutChanges compares the trimmed boxes against
    // these same counts.
    m_title = "Linkcontrol settings for " + m_page.GetFormName();
    m_states.SetText(IDC_PRE_COLUMNS,
                     CString(std::to_string(m_page.GetPreLinkColumnCount()).c_str()));
    m_states.SetText(IDC_POST_COLUMNS,
                     CString(std::to_string(m_page.GetPostLinkColumnCount()).c_str()));
    // The PRE and POST checks are set from the current m_preLink.
    SetPlacement(m_preLink);
}

void PageLinkEditor::SetPlacement(bool preLink)
{
    m_preLink = preLink;
    m_states.SetCheck(IDC_PRE_LINK, preLink);
    m_states.SetCheck(IDC_POST_LINK, !preLink);
}

void PageLinkEditor::ClickLink(int row)
{
    if (!LoadLink(row, /*showMenuName=*/true))
        return;
    // The placement follows the loaded row, so an Update keeps a link in its own list unless the
    // user switches it.
    SetPlacement(row < PreLinkCount());
}

void PageLinkEditor::Delete()
{
    const int row = GetSelectedLink();
    // The row indexes Links(), so its position against PreLinkCount picks the list to remove from.
    if (row < 0 ||
        AfxMessageBox(NamedQuestion("Do you really want to delete selected entry?",
                                    Links()[static_cast<std::size_t>(row)]->GetCaption()),
                      MB_YESNO) != IDYES)
        return;
    LinkControl* link = Links()[static_cast<std::size_t>(row)];
    if (row < PreLinkCount())
        m_page.RemovePreLink(link);
    else
        m_page.RemovePostLink(link);
    // The link is deleted once it is off the page's list.
    delete link;
    FillLinks();
    // Clear follows, so the deleted link is no longer loaded.
    Clear();
}

void PageLinkEditor::Ok(int preColumns, int postColumns)
{
    // Only the column counts are written here; links were already changed as each button was used.
    m_page.SetPreLinkColumnCount(preColumns);
    m_page.SetPostLinkColumnCount(postColumns);
}

int PageLinkEditor::AskAboutChanges() const
{
    // A box differs when its trimmed text is not exactly the count's decimal form, e.g. " 3 "
    // matches 3 but "03" does not.
    const auto differs = [this](int box, int count)
    {
        CString typed = m_states.GetText(box);
        typed.Trim();
        return typed != CString(std::to_string(count).c_str());
    };
    const bool pre = differs(IDC_PRE_COLUMNS, m_page.GetPreLinkColumnCount());
    const bool post = differs(IDC_POST_COLUMNS, m_page.GetPostLinkColumnCount());
    // With no changed box, IDNO is returned without asking.
    if (!pre && !post)
        return IDNO;
    // Named as the boxes are labelled.
    const char* boxes = !post  ? "number of prelink columns of page"
                        : !pre ? "number of postlink columns of page"
                               : "number of prelink and postlink columns of page";
    return AskAboutEditedItem(boxes, m_page.GetFormName(), /*isNew=*/false);
}

LinkControl* PageLinkEditor::FindLink(Menu* menu, int alignment) const
{
    return m_page.FindLinkControl(menu, alignment);
}

LinkControl* PageLinkEditor::AppendLink()
{
    // The new link goes to the list picked by the PRE/POST checks.
    auto* link = new LinkControl;
    if (m_preLink)
        m_page.AddPreLink(link);
    else
        m_page.AddPostLink(link);
    return link;
}

// A page link's id is made of its caption, beside the ids of the page's controls and links.
CString PageLinkEditor::IdOfCaptionTakenBy(const CString& caption) const
{
    return FindPageIdOfCaption(m_page, caption, m_editedLink);
}

void PageLinkEditor::PlaceEditedLink()
{
    // The placement comes from the PRE/POST checks at save time.
    m_page.SetLinkPlacement(m_editedLink, m_preLink);
}

int PageLinkEditor::MoveUp(int row)
{
    // E.g. with 2 pre links, row 1 moves within the pre list and row 3 moves post link 1.
    const int pre = PreLinkCount();
    if (row < pre)
        m_page.MovePreLinkUp(row);
    else
        m_page.MovePostLinkUp(row - pre);
    // Up has already refused row 0, so the new row is at least 0.
    return row - 1;
}

int PageLinkEditor::MoveDown(int row)
{
    const int pre = PreLinkCount();
    if (row < pre)
        m_page.MovePreLinkDown(row);
    else
        m_page.MovePostLinkDown(row - pre);
    // The new row is clamped to the last row of the combined list.
    return std::min(row + 1, static_cast<int>(Links().size()) - 1);
}

FieldLinkEditor::FieldLinkEditor(FieldRep& control, FormInterface& page, ChooseLinkMenu choose)
    : LinkEditor(page, std::move(choose)), m_control(control), m_data(*control.GetFieldRepData())
{
}

const std::vector<ListColumn>& FieldLinkEditor::LinkColumns()
{
    // Five cells, as LinkCells builds them; field links have no PRE/POST type.
    static const std::vector<ListColumn> columns = {
        {"", 0}, {"Link", 25}, {"Align", 5}, {"Menu", 25}, {"File", 60}};
    return columns;
}

const std::vector<ToolTip>& FieldLinkEditor::ToolTips()
{
    static const std::vector<ToolTip> tips = WithStrings({
        {IDC_SELECT_MENU, 62540, "Select link"},
        {IDC_CAPTION, 62541, "Link name"},
        {IDC_ALIGN, 62542, "Allignment"},
        {IDC_ADD, 62543, "Add/Update link"},
        {IDC_DELETE, 62544, "Delete"},
        {IDC_CLEAR, 62545, "Clear"},
        {IDC_LINKS, 62546, "List of Prelinks"},
        {IDC_UP, 62547, "Move link up"},
        {IDC_DOWN, 62548, "Move link down"},
        {IDOK, 62549, "OK"},
        {IDC_HELP_BUTTON, 62550, "Help on field link control"},
        {IDC_ADVANCED, 62551, "Advanced options"},
        {IDC_MENU_VARIABLES, 62552, "List of menu forms"},
        {IDC_ASSIGN, 62553, "Assign"},
        {IDC_UNASSIGN, 62554, "Remove"},
        {IDC_FORM_VARIABLES, 62555, "List of forms"},
    });
    return tips;
}

std::vector<LinkControl*> FieldLinkEditor::Links() const
{
    return m_data.GetLinkControls();
}

std::vector<CString> FieldLinkEditor::LinkCells(const LinkControl& link) const
{
    return {"", link.GetCaption(), link.GetAlignmentText(), link.GetMenuName(), FileNameOf(link)};
}

void FieldLinkEditor::OpenExtra()
{
    // Without a field, the title uses a fixed wording instead of the data's caption.
    m_title = m_control.GetField() != nullptr ? "Linkcontrol settings for " + m_data.GetCaption()
                                              : "Linkcontrols for field";
}

void FieldLinkEditor::Delete()
{
    const int row = GetSelectedLink();
    if (row < 0 ||
        AfxMessageBox(NamedQuestion("Do you really want to delete link?",
                                    Links()[static_cast<std::size_t>(row)]->GetCaption()),
                      MB_YESNO) != IDYES)
        return;
    // The link is removed by its row index in the control data's list.
    m_data.RemoveLinkControlAt(row);
    Clear();
    FillLinks();
}

LinkControl* FieldLinkEditor::FindLink(Menu* menu, int alignment) const
{
    return m_data.FindLinkControl(menu, alignment);
}

LinkControl* FieldLinkEditor::AppendLink()
{
    // Field links go to the single list of the control data, with no pre or post choice.
    auto* link = new LinkControl;
    m_data.AddLinkControl(link);
    return link;
}

int FieldLinkEditor::MoveUp(int row)
{
    m_data.MoveLinkControlUp(row);
    // Up has already refused row 0, so the result is at least 0.
    return row - 1;
}

int FieldLinkEditor::MoveDown(int row)
{
    m_data.MoveLinkControlDown(row);
    // Clamped to the last link, so moving the bottom row down keeps it selected.
    return std::min(row + 1, static_cast<int>(m_data.GetLinkControls().size()) - 1);
}
