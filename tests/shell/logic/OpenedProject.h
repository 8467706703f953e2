#pragma once

#include "model/ForgeonProject.h"
#include "model/ProjectStore.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "platform/core/Types.h"
#include "shell/logic/ProjectTree.h"
#include "shell/logic/ProjectTreeCommands.h"
#include "shell/logic/ProjectTreeLayout.h"
#include "tests/model/ModelBuilders.h"
#include "tests/shell/logic/MemoryTree.h"
#include "tests/shell/logic/TreeFixture.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/HostFiles.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// A project file opened as the window opens it, with the tree's commands on it in memory.

// An entity's item: its module's place, its category and its text.
struct EntityItem
{
    int module;
    int slot;
    CString text;
};

// A project opened from bytes as the window opens a file, shown in a tree in memory with the
// tree's commands; the project is the open one while the object lives.
class OpenedProject
{
public:
    explicit OpenedProject(const std::vector<BYTE>& bytes)
        : m_opened(m_store.RestoreProject(bytes) != FALSE)
    {
        if (m_opened)
            m_tree.BuildTree(m_store.GetProject());
    }

    bool IsOpened() const { return m_opened; }
    ForgeonProject& Project() { return *m_store.GetProject(); }
    int Modules() { return m_store.GetProject()->GetModuleCount(); }
    std::vector<BYTE> Save() { return SaveObject(m_store.GetProject()); }

    // The tables' items of every module, in the tree's order.
    std::vector<EntityItem> Tables()
    {
        std::vector<EntityItem> tables;
        for (int module = 0; module < Modules(); ++module)
            for (const int slot :
                 {TreeSlot::MasterTables, TreeSlot::DetailTables, TreeSlot::MapTables})
                for (const EntityItem& table : Items(module, slot))
                    tables.push_back(table);
        return tables;
    }

    // The entities' items of the module's category, in the tree's order.
    std::vector<EntityItem> Items(int module, int slot)
    {
        std::vector<EntityItem> items;
        TreeHandle node = Node(module, slot);
        for (TreeHandle item = node != nullptr ? m_control.GetChildItem(node) : nullptr;
             item != nullptr; item = m_control.GetNextSiblingItem(item))
            if (m_tree.IsEntityItem(item))
                items.push_back({module, slot, m_control.GetItemText(item)});
        return items;
    }

    // The Delete key on the item, every question answered with OK; false when its category keeps
    // as many items (a default table, an entity in use) or the item is gone.
    bool Delete(const EntityItem& item)
    {
        TreeHandle handle = m_control.Child(Node(item.module, item.slot), item.text.str().c_str());
        if (handle == nullptr)
            return false;
        const std::size_t before = Items(item.module, item.slot).size();
        const ScriptedMessageBoxes boxes{IDOK, IDOK, IDOK};
        m_control.SelectItem(handle);
        m_commands.DeleteSelectedItem();
        return Items(item.module, item.slot).size() < before;
    }

    // The Delete key on the module's items while any goes, then on the module's item; false
    // when the module stays, holding what the tree does not delete.
    bool EmptyAndDeleteModule(int module)
    {
        for (bool went = true; went;)
        {
            went = false;
            for (const TreeCategory& category : kCategories)
                for (const EntityItem& item : Items(module, category.slot))
                    went = Delete(item) || went;
        }
        const int modules = Modules();
        m_control.SelectItem(m_tree.GetModuleItem(module));
        const ScriptedMessageBoxes boxes;
        m_commands.DeleteSelectedItem();
        return Modules() < modules;
    }

private:
    TreeHandle Node(int module, int slot)
    {
        return CategoryNode(*m_store.GetProject()->GetModuleAt(module), slot);
    }

    ProjectStore m_store;
    ScopedOpenProject m_open{m_store};
    bool m_opened = false;
    MemoryTree m_control;
    ProjectTree m_tree{m_control};
    RecordingHost m_host;
    ProjectTreeCommands m_commands{m_tree, m_host};
};

// A project file below a folder and its bytes.
struct ProjectFileBytes
{
    std::filesystem::path path;
    std::vector<BYTE> bytes;
};

// The project files below the folder that open, in order; the refusals of those refused on
// purpose are answered.
inline std::vector<ProjectFileBytes> OpenedProjectFiles(const std::filesystem::path& folder)
{
    std::vector<ProjectFileBytes> files;
    for (const std::filesystem::path& path : ProjectFilesBelow(folder))
    {
        const std::string text = ReadHostFile(path);
        std::vector<BYTE> bytes(text.begin(), text.end());
        const ScriptedMessageBoxes boxes;
        if (OpenedProject(bytes).IsOpened())
            files.push_back({path, std::move(bytes)});
    }
    return files;
}
