/*
 * Keeps menus as MenuData objects allocated with new, whose handles are registered in a
 * process-wide set, so operations can turn away a handle that was never created or is already
 * destroyed before touching it. Items are found through FindMenuItem, by position in the top level
 * or by command id searched depth-first through popups, and are edited in place in the vector of
 * the menu that holds them. A CMenu either owns a menu (Attach makes it the permanent object) or
 * is a temporary that FromHandle creates and the menu owns; DestroyMenu clears the handle of both.
 * TrackPopupMenu keeps a stack of tracked popups for TrackedPopupMenu.
 */
#include "platform/ui/Menu.h"

#include "platform/ui/MenuData.h"
#include "platform/ui/MenuResource.h"
#include "platform/ui/QtMenus.h"
#include "platform/ui/Wnd.h"

#include <set>
#include <utility>

IMPLEMENT_DYNAMIC(CMenu, CObject)

namespace
{
// What the id and state queries return when no item matches.
constexpr UINT kNoItem = 0xFFFFFFFF;
constexpr UINT kStateFlags = MF_GRAYED | MF_DISABLED | MF_CHECKED;

// IsMenu is a lookup in this set, so a stale pointer is rejected without being dereferenced.
std::set<HMENU>& LiveMenus()
{
    static std::set<HMENU> menus;
    return menus;
}

HMENU NewMenu()
{
    auto* menu = new MenuData;
    LiveMenus().insert(menu);
    return menu;
}

// Empty until SetPopupMenuTracker installs one; TrackPopupMenu then falls back to ExecPopupMenu.
PopupMenuTracker& InstalledTracker()
{
    static PopupMenuTracker tracker;
    return tracker;
}

// A stack rather than one slot, so a popup tracked inside another tracking call leaves the outer
// one reported again when it returns.
std::vector<HMENU>& TrackedMenus()
{
    static std::vector<HMENU> menus;
    return menus;
}

// MF_BYPOSITION only says how the caller named the item, so it is not stored. A separator gets id
// 0 whatever was passed; an owner-drawn item keeps the text pointer itself as item data and no
// text; a null text on a string item becomes empty.
MenuItem MakeItem(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    MenuItem item;
    item.flags = flags & ~MF_BYPOSITION;
    if ((flags & MF_POPUP) != 0)
        item.popup = reinterpret_cast<HMENU>(idOrPopup);
    else
        item.id = (flags & MF_SEPARATOR) != 0 ? 0 : static_cast<UINT>(idOrPopup);
    if ((flags & MF_OWNERDRAW) != 0)
        item.itemData = reinterpret_cast<DWORD_PTR>(text);
    else if ((flags & MF_SEPARATOR) == 0)
        item.text = text != nullptr ? text : "";
    return item;
}

// A popup handed to an item must be a menu of its own.
bool ValidItem(UINT flags, UINT_PTR idOrPopup)
{
    return (flags & MF_POPUP) == 0 || IsMenu(reinterpret_cast<HMENU>(idOrPopup));
}

// Reads the items of one level into menu; false when the resource ends early.
bool ReadLevel(const std::vector<BYTE>& bytes, std::size_t& at, CMenu& menu)
{
    // A popup entry recurses into a fresh popup before the next entry is read, and a level ends
    // after the entry carrying MF_END. The popup is detached before appending so its CMenu's
    // destructor leaves it to the parent; when the nested read fails it is not detached, and that
    // destructor destroys it. An entry with id 0 and no text becomes a separator.
    for (;;)
    {
        MenuResourceEntry entry;
        if (!ReadMenuResourceEntry(bytes, at, entry))
            return false;
        if ((entry.flags & MF_POPUP) != 0)
        {
            CMenu popup;
            popup.CreatePopupMenu();
            if (!ReadLevel(bytes, at, popup))
                return false;
            menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Detach()), entry.text);
        }
        else if (entry.id == 0 && entry.text.IsEmpty())
            menu.AppendMenu(MF_SEPARATOR);
        else
            menu.AppendMenu(MF_STRING, entry.id, entry.text);
        if ((entry.flags & MF_END) != 0)
            return true;
    }
}
} // namespace

// By position only the top level is indexed. By command, items are walked in order and each popup
// is searched right after its own entry, so the first match in that order wins and holder gets the
// menu that directly holds it; popup entries and separators never match an id, and a null popup
// ends at the IsMenu check.
MenuItem* FindMenuItem(HMENU menu, UINT item, UINT flags, HMENU* holder)
{
    if (!IsMenu(menu))
        return nullptr;
    if ((flags & MF_BYPOSITION) != 0)
    {
        if (item >= menu->items.size())
            return nullptr;
        if (holder != nullptr)
            *holder = menu;
        return &menu->items[item];
    }
    for (MenuItem& entry : menu->items)
    {
        if (entry.popup == nullptr && entry.id == item && (entry.flags & MF_SEPARATOR) == 0)
        {
            if (holder != nullptr)
                *holder = menu;
            return &entry;
        }
        if (MenuItem* found = FindMenuItem(entry.popup, item, flags, holder))
            return found;
    }
    return nullptr;
}

BOOL IsMenu(HMENU menu)
{
    return menu != nullptr && LiveMenus().count(menu) != 0;
}

BOOL DestroyMenu(HMENU menu)
{
    if (!IsMenu(menu))
        return FALSE;
    // The handle leaves the registry before its popups go, so a handle reached again during this
    // walk is refused instead of deleted twice. The owner and the temporary lose their handle
    // before delete, so the temporary's destructor, run by delete, and the owner's later
    // destructor destroy nothing.
    LiveMenus().erase(menu);
    for (const MenuItem& item : menu->items)
        DestroyMenu(item.popup);
    if (menu->permanent != nullptr)
        menu->permanent->m_hMenu = nullptr;
    if (menu->temporary)
        menu->temporary->m_hMenu = nullptr;
    delete menu;
    return TRUE;
}

CMenu::CMenu() = default;

CMenu::~CMenu()
{
    ::DestroyMenu(m_hMenu);
}

CMenu* CMenu::FromHandle(HMENU menu)
{
    if (!IsMenu(menu))
        return nullptr;
    if (menu->permanent != nullptr)
        return menu->permanent;
    // Created on first request, then reused; it belongs to the menu data and goes with
    // DestroyMenu.
    if (!menu->temporary)
    {
        menu->temporary = std::make_unique<CMenu>();
        menu->temporary->m_hMenu = menu;
    }
    return menu->temporary.get();
}

CMenu* CMenu::FromHandlePermanent(HMENU menu)
{
    return IsMenu(menu) ? menu->permanent : nullptr;
}

BOOL CMenu::Attach(HMENU menu)
{
    // Refused when this object already holds a menu, the handle is not live, or another object
    // owns it, so a menu has at most one owning CMenu.
    if (m_hMenu != nullptr || !IsMenu(menu) || menu->permanent != nullptr)
        return FALSE;
    m_hMenu = menu;
    menu->permanent = this;
    return TRUE;
}

HMENU CMenu::Detach()
{
    // The handle is returned even if it is no longer a menu; ownership is cleared only when this
    // object is the registered owner.
    HMENU menu = std::exchange(m_hMenu, nullptr);
    if (IsMenu(menu) && menu->permanent == this)
        menu->permanent = nullptr;
    return menu;
}

BOOL CMenu::CreateMenu()
{
    return Attach(NewMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(NewMenu());
}

BOOL CMenu::LoadMenu(UINT resourceId)
{
    const std::vector<BYTE>* bytes = FindMenuResource(resourceId);
    // Refused for an unregistered id or when this object already holds a menu.
    if (bytes == nullptr || m_hMenu != nullptr || !CreateMenu())
        return FALSE;
    // A resource of 4 bytes or fewer gives an empty menu and succeeds; one that ends early
    // destroys the partly built menu and fails.
    std::size_t at = 4;
    if (bytes->size() > at && !ReadLevel(*bytes, at, *this))
    {
        DestroyMenu();
        return FALSE;
    }
    return TRUE;
}

BOOL CMenu::DestroyMenu()
{
    return ::DestroyMenu(m_hMenu);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    // Once appended, a popup is destroyed along with this menu.
    if (!IsMenu(m_hMenu) || !ValidItem(flags, idOrPopup))
        return FALSE;
    m_hMenu->items.push_back(MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL CMenu::InsertMenu(UINT item, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    if (!IsMenu(m_hMenu) || !ValidItem(flags, idOrPopup))
        return FALSE;
    HMENU holder = m_hMenu;
    std::size_t index = m_hMenu->items.size();
    // The new item goes before the one named, in the menu that holds it, which can be a popup for
    // a lookup by command. By position, 0xFFFFFFFF appends to the top level and any other missing
    // position fails; with 3 items, position 1 inserts at index 1 and 0xFFFFFFFF at index 3.
    if (MenuItem* before = FindMenuItem(m_hMenu, item, flags, &holder))
        index = static_cast<std::size_t>(before - holder->items.data());
    else if ((flags & MF_BYPOSITION) == 0 || item != 0xFFFFFFFF)
        return FALSE;
    holder->items.insert(holder->items.begin() + static_cast<std::ptrdiff_t>(index),
                         MakeItem(flags, idOrPopup, text));
    return TRUE;
}

BOOL CMenu::ModifyMenu(UINT item, UINT flags, UINT_PTR idOrPopup, LPCTSTR text)
{
    MenuItem* entry = FindMenuItem(m_hMenu, item, flags);
    if (entry == nullptr || !ValidItem(flags, idOrPopup))
        return FALSE;
    MenuItem replacement = MakeItem(flags, idOrPopup, text);
    // The replacement is built first so its popup can be compared; passing the same popup again
    // keeps it alive.
    if (entry->popup != nullptr && entry->popup != replacement.popup)
        ::DestroyMenu(entry->popup);
    *entry = std::move(replacement);
    return TRUE;
}

BOOL CMenu::RemoveMenu(UINT item, UINT flags)
{
    HMENU holder = nullptr;
    MenuItem* entry = FindMenuItem(m_hMenu, item, flags, &holder);
    if (entry == nullptr)
        return FALSE;
    // A popup the item held is left alive and no longer belongs to this menu.
    holder->items.erase(holder->items.begin() + (entry - holder->items.data()));
    return TRUE;
}

BOOL CMenu::DeleteMenu(UINT item, UINT flags)
{
    MenuItem* entry = FindMenuItem(m_hMenu, item, flags);
    if (entry == nullptr)
        return FALSE;
    // The popup is read before RemoveMenu erases the entry, after which the entry pointer no
    // longer points at it.
    HMENU popup = entry->popup;
    RemoveMenu(item, flags);
    ::DestroyMenu(popup);
    return TRUE;
}

UINT CMenu::EnableMenuItem(UINT item, UINT enable)
{
    // The same argument chooses the lookup (MF_BYPOSITION) and the new state; only MF_GRAYED and
    // MF_DISABLED are stored. Example: MF_BYPOSITION | MF_GRAYED on an enabled item 2 grays the
    // third item and returns 0.
    MenuItem* entry = FindMenuItem(m_hMenu, item, enable);
    if (entry == nullptr)
        return kNoItem;
    const UINT previous = entry->flags & (MF_GRAYED | MF_DISABLED);
    entry->flags =
        (entry->flags & ~(MF_GRAYED | MF_DISABLED)) | (enable & (MF_GRAYED | MF_DISABLED));
    return previous;
}

UINT CMenu::CheckMenuItem(UINT item, UINT check)
{
    MenuItem* entry = FindMenuItem(m_hMenu, item, check);
    if (entry == nullptr)
        return kNoItem;
    const UINT previous = entry->flags & MF_CHECKED;
    // Setting or clearing the check also drops a radio mark from CheckMenuRadioItem.
    entry->flags = (entry->flags & ~(MF_CHECKED | MFT_RADIOCHECK)) | (check & MF_CHECKED);
    return previous;
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags)
{
    bool found = false;
    // Each id or position of the inclusive range is looked up on its own and missing ones are
    // skipped. Example: first 10, last 12, item 11 clears 10 and 12 and radio-checks 11; TRUE only
    // when item lay in the range and was found.
    for (UINT each = first; each <= last; ++each)
    {
        MenuItem* entry = FindMenuItem(m_hMenu, each, flags);
        if (entry == nullptr)
            continue;
        entry->flags &= ~(MF_CHECKED | MFT_RADIOCHECK);
        if (each == item)
        {
            entry->flags |= MF_CHECKED | MFT_RADIOCHECK;
            found = true;
        }
    }
    return found;
}

int CMenu::GetMenuItemCount() const
{
    // -1 when no live menu is held; popups' items are not counted.
    return IsMenu(m_hMenu) ? static_cast<int>(m_hMenu->items.size()) : -1;
}

UINT CMenu::GetMenuItemID(int position) const
{
    const MenuItem* entry =
        position >= 0 ? FindMenuItem(m_hMenu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    // A negative position is refused before the cast would turn it into a huge one.
    return entry == nullptr || entry->popup != nullptr ? kNoItem : entry->id;
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    const MenuItem* entry = FindMenuItem(m_hMenu, item, flags);
    if (entry == nullptr)
        return kNoItem;
    if (entry->popup != nullptr)
        return (static_cast<UINT>(entry->popup->items.size()) << 8) | (entry->flags & 0xFF);
    return entry->flags;
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    const MenuItem* entry = FindMenuItem(m_hMenu, item, flags);
    // A missing item clears text and returns 0, like an item with empty text.
    text = entry != nullptr ? entry->text : CString();
    return text.GetLength();
}

CMenu* CMenu::GetSubMenu(int position) const
{
    const MenuItem* entry =
        position >= 0 ? FindMenuItem(m_hMenu, static_cast<UINT>(position), MF_BYPOSITION) : nullptr;
    // A command item holds a null popup, which FromHandle refuses, so it gives null like a missing
    // position.
    return entry != nullptr ? FromHandle(entry->popup) : nullptr;
}

BOOL CMenu::GetMenuItemInfo(UINT item, MENUITEMINFO* info, BOOL byPosition) const
{
    const MenuItem* entry = FindMenuItem(m_hMenu, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
    if (entry == nullptr || info == nullptr)
        return FALSE;
    // Only fields whose bit is in fMask are written; the others keep what the caller put there.
    if ((info->fMask & MIIM_FTYPE) != 0)
        info->fType = entry->flags & (MFT_RADIOCHECK | MF_OWNERDRAW | MF_SEPARATOR);
    if ((info->fMask & MIIM_STATE) != 0)
        info->fState = entry->flags & kStateFlags;
    if ((info->fMask & MIIM_ID) != 0)
        info->wID = entry->id;
    if ((info->fMask & MIIM_SUBMENU) != 0)
        info->hSubMenu = entry->popup;
    if ((info->fMask & MIIM_DATA) != 0)
        info->dwItemData = entry->itemData;
    return TRUE;
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* wnd, LPCRECT)
{
    if (!IsMenu(m_hMenu))
        return FALSE;
    // The handle is on the tracked stack exactly while the tracker runs, which is when
    // TrackedPopupMenu must report it.
    TrackedMenus().push_back(m_hMenu);
    const PopupMenuTracker& tracker = InstalledTracker();
    const UINT command = tracker ? tracker(*this, flags, CPoint(x, y), wnd)
                                 : ExecPopupMenu(m_hMenu, CPoint(x, y), wnd);
    TrackedMenus().pop_back();
    // With TPM_RETURNCMD the command id is the return value, 0 meaning none; otherwise the id is
    // posted in the low word of wParam with 0 in the high word.
    if ((flags & TPM_RETURNCMD) != 0)
        return static_cast<BOOL>(command);
    if (command != 0 && wnd != nullptr)
        wnd->PostMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(command), 0));
    return command != 0;
}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT) {}

void CMenu::DrawItem(LPDRAWITEMSTRUCT) {}

CString CMenu::GetOwnerDrawnText(DWORD_PTR) const
{
    return CString();
}

PopupMenuTracker SetPopupMenuTracker(PopupMenuTracker tracker)
{
    // The previous tracker is swapped out and returned so the caller can reinstall it.
    return std::exchange(InstalledTracker(), std::move(tracker));
}

HMENU TrackedPopupMenu()
{
    return TrackedMenus().empty() ? nullptr : TrackedMenus().back();
}
