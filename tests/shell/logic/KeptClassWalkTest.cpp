// Tables deleted with the tree's Delete key in every project file of the test data that opens,
// where a page of another module may still call a deleted table's class: after each table, each
// other table, and each module the tree can empty emptied and deleted, in the same session and
// after a save and an open. Each project saves, opens and saves to the same bytes, and both ways
// save the same bytes.
#include "model/ForgeonProject.h"
#include "model/ProjectStore.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "platform/core/Types.h"
#include "shell/logic/ProjectTree.h"
#include "shell/logic/ProjectTreeCommands.h"
#include "shell/logic/ProjectTreeLayout.h"
#include "tests/shell/logic/MemoryTree.h"
#include "tests/shell/logic/TreeFixture.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/HostFiles.h"
#include "tests/support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#ifndef WEAVO_TEST_DATA
#error "WEAVO_TEST_DATA names the folder of the test data"
#endif

namespace
{
// An entity's item: its module's place, its category and its text.
struct Item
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
    int Modules() { return m_store.GetProject()->GetModuleCount(); }
    std::vector<BYTE> Save() { return SaveObject(m_store.GetProject()); }

    // The entities' items of the module's category, in the tree's order.
    std::vector<Item> Items(int module, int slot)
    {
        std::vector<Item> items;
        TreeHandle node = Node(module, slot);
        for (TreeHandle item = node != nullptr ? m_control.GetChildItem(node) : nullptr;
             item != nullptr; item = m_control.GetNextSiblingItem(item))
            if (m_tree.IsEntityItem(item))
                items.push_back({module, slot, m_control.GetItemText(item)});
        return items;
    }

    // The Delete key on the item, every question answered with OK; false when its category keeps
    // as many items (a default table, an entity in use) or the item is gone.
    bool Delete(const Item& item)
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
                for (const Item& item : Items(module, category.slot))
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

// The project saved, which opens and saves to the same bytes.
std::vector<BYTE> Saved(OpenedProject& project)
{
    std::vector<BYTE> saved = project.Save();
    const std::vector<BYTE> again = OpenedProject(saved).Save();
    EXPECT_TRUE(again == saved) << FirstDifference(again, saved);
    return saved;
}
} // namespace

TEST(KeptClassWalkTest, EachTableDeletedThenAnotherTableOrAModuleTheTreeEmpties)
{
    const ScopedArchiveVersion version{TheVersionHistory().GetCurrentVersion()};
    std::size_t pairs = 0;
    std::size_t modules = 0;
    for (const std::filesystem::path& file : ProjectFilesBelow(WEAVO_TEST_DATA))
    {
        const std::string text = ReadHostFile(file);
        const std::vector<BYTE> bytes(text.begin(), text.end());
        {
            // The refusals of the files refused on purpose.
            const ScriptedMessageBoxes boxes;
            if (!OpenedProject(bytes).IsOpened())
                continue;
        }
        OpenedProject shown(bytes);
        std::vector<Item> tables;
        for (int module = 0; module < shown.Modules(); ++module)
            for (const int slot :
                 {TreeSlot::MasterTables, TreeSlot::DetailTables, TreeSlot::MapTables})
                for (const Item& table : shown.Items(module, slot))
                    tables.push_back(table);
        for (const Item& first : tables)
        {
            SCOPED_TRACE(file.string() + ": " + first.text.str());
            OpenedProject once(bytes);
            if (!once.Delete(first))
                continue;
            const std::vector<BYTE> saved = Saved(once);
            // The step after the first deletion in the same session and on the saved file
            // opened again: false when the tree refused it.
            const auto bothWays = [&](const std::string& what, const auto& step)
            {
                SCOPED_TRACE(what);
                OpenedProject session(bytes);
                session.Delete(first);
                if (!step(session))
                    return false;
                const std::vector<BYTE> inSession = Saved(session);
                OpenedProject reopened(saved);
                EXPECT_TRUE(step(reopened));
                const std::vector<BYTE> afterOpen = Saved(reopened);
                EXPECT_TRUE(afterOpen == inSession) << FirstDifference(afterOpen, inSession);
                return true;
            };
            for (const Item& second : tables)
                pairs += &second != &first &&
                         bothWays(second.text.str(), [&second](OpenedProject& opened)
                                  { return opened.Delete(second); });
            for (int module = 0; module < shown.Modules(); ++module)
                modules +=
                    bothWays("module " + std::to_string(module), [module](OpenedProject& opened)
                             { return opened.EmptyAndDeleteModule(module); });
        }
    }
    EXPECT_GT(pairs, 100u);
    EXPECT_GT(modules, 20u);
}
