// Tables deleted with the tree's Delete key in every project file of the test data that opens,
// where a page of another module may still call a deleted table's class: every ordered pair of
// tables, the first deletion saved and the project opened again before the second; and every
// module the tree can empty, emptied and deleted after each table's deletion, with the project
// saved and opened again in between and without. Each project saves, opens and saves to the same
// bytes, and the steps with the open between them save what the same steps in one session save.
#include "model/ProjectStore.h"
#include "platform/core/Types.h"
#include "tests/shell/logic/TreeFixture.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/HostFiles.h"
#include "tests/support/RecordBytes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#ifndef WEAVO_TEST_DATA
#error "WEAVO_TEST_DATA names the folder of the test data"
#endif

namespace
{
// A table as the tree shows it: its module's place, its category and its item's text.
struct TableItem
{
    int module;
    int slot;
    CString name;
};

// A project opened from bytes as the window opens a file, shown in a tree in memory with the
// tree's commands; the project is the open one while the object lives.
class OpenedProject
{
public:
    explicit OpenedProject(const std::vector<BYTE>& bytes)
    {
        m_opened = m_store.RestoreProject(bytes) != FALSE;
        if (m_opened)
            m_tree.BuildTree(m_store.GetProject());
    }

    bool IsOpened() const { return m_opened; }
    ForgeonProject& Project() { return *m_store.GetProject(); }
    std::vector<BYTE> Save() { return SaveObject(m_store.GetProject()); }

    // The tables in the tree's order, module by module.
    std::vector<TableItem> Tables()
    {
        std::vector<TableItem> tables;
        for (int module = 0; module < Project().GetModuleCount(); ++module)
        {
            for (const int slot :
                 {TreeSlot::MasterTables, TreeSlot::DetailTables, TreeSlot::MapTables})
            {
                for (TreeHandle item = FirstUnder(module, slot); item != nullptr;
                     item = m_control.GetNextSiblingItem(item))
                    tables.push_back({module, slot, m_control.GetItemText(item)});
            }
        }
        return tables;
    }

    // The Delete key on the table's item, its question answered with OK; false when the item
    // stays (a default table).
    bool DeleteTable(const TableItem& table)
    {
        TreeHandle item = m_control.Child(Node(table.module, table.slot), table.name.str().c_str());
        EXPECT_NE(item, nullptr) << table.name.str();
        return item != nullptr && Delete(item);
    }

    // The Delete key on each item of the module's categories until none goes, then on the
    // module's item; false when the module stays, holding what the tree does not delete.
    bool EmptyAndDeleteModule(int module)
    {
        // Items the Delete key left, by category and text.
        std::set<std::pair<int, std::string>> kept;
        for (;;)
        {
            TreeHandle next = nullptr;
            int nextSlot = 0;
            for (const TreeCategory& category : kCategories)
            {
                for (TreeHandle item = FirstUnder(module, category.slot);
                     item != nullptr && next == nullptr; item = m_control.GetNextSiblingItem(item))
                {
                    if (m_tree.IsEntityItem(item) &&
                        !kept.contains({category.slot, m_control.GetItemText(item).str()}))
                    {
                        next = item;
                        nextSlot = category.slot;
                    }
                }
            }
            if (next == nullptr)
                break;
            const std::string text = m_control.GetItemText(next).str();
            if (!Delete(next))
                kept.insert({nextSlot, text});
        }
        const int modules = Project().GetModuleCount();
        m_control.SelectItem(m_tree.GetModuleItem(module));
        const ScriptedMessageBoxes boxes;
        m_commands.DeleteSelectedItem();
        return Project().GetModuleCount() < modules;
    }

private:
    TreeHandle Node(int module, int slot)
    {
        return CategoryNode(*Project().GetModuleAt(module), slot);
    }
    TreeHandle FirstUnder(int module, int slot)
    {
        TreeHandle node = Node(module, slot);
        return node != nullptr ? m_control.GetChildItem(node) : nullptr;
    }
    // The Delete key on the item, every question answered with OK; false when an item of its
    // text stays under its parent.
    bool Delete(TreeHandle item)
    {
        TreeHandle parent = m_control.GetParentItem(item);
        const CString text = m_control.GetItemText(item);
        const std::size_t before = CountNamed(parent, text);
        const ScriptedMessageBoxes boxes{IDOK, IDOK, IDOK};
        m_control.SelectItem(item);
        m_commands.DeleteSelectedItem();
        return CountNamed(parent, text) < before;
    }
    std::size_t CountNamed(TreeHandle parent, const CString& text) const
    {
        std::size_t count = 0;
        for (TreeHandle item = m_control.GetChildItem(parent); item != nullptr;
             item = m_control.GetNextSiblingItem(item))
            count += m_control.GetItemText(item) == text ? 1 : 0;
        return count;
    }

    ProjectStore m_store;
    ScopedOpenProject m_open{m_store};
    bool m_opened = false;
    MemoryTree m_control;
    ProjectTree m_tree{m_control};
    RecordingHost m_host;
    ProjectTreeCommands m_commands{m_tree, m_host};
};

// One step of the user on an opened project; false when the tree refused it.
using Step = std::function<bool(OpenedProject&)>;

// The project saved, which opens and saves to the same bytes.
std::vector<BYTE> SavedAndOpened(OpenedProject& project, const std::string& what)
{
    std::vector<BYTE> saved = project.Save();
    const std::vector<BYTE> again = OpenedProject(saved).Save();
    EXPECT_TRUE(again == saved) << what << ": " << FirstDifference(again, saved);
    return saved;
}

// A first step taken on a project file, with the bytes it saves.
struct FirstStep
{
    Step step;
    std::vector<BYTE> saved;
};

// The step on the project of the bytes; none when the tree refused it.
std::optional<FirstStep> TakeFirst(const std::vector<BYTE>& bytes, Step step,
                                   const std::string& what)
{
    OpenedProject opened(bytes);
    if (!step(opened))
        return std::nullopt;
    std::vector<BYTE> saved = SavedAndOpened(opened, what);
    return FirstStep{std::move(step), std::move(saved)};
}

// The second step after the first, in the same session and on the first's file opened again:
// each result opens and saves to its own bytes, and both are the same bytes. False when the tree
// refused the second step.
bool ThenBothWays(const std::vector<BYTE>& bytes, const FirstStep& first, const Step& second,
                  const std::string& what)
{
    OpenedProject session(bytes);
    first.step(session);
    if (!second(session))
        return false;
    const std::vector<BYTE> inSession = SavedAndOpened(session, what);
    OpenedProject reopened(first.saved);
    EXPECT_TRUE(second(reopened)) << what;
    const std::vector<BYTE> afterOpen = SavedAndOpened(reopened, what + " (opened between)");
    EXPECT_TRUE(afterOpen == inSession)
        << what << ": opened between the steps, " << FirstDifference(afterOpen, inSession);
    return true;
}

Step Deleting(const TableItem& table)
{
    return [table](OpenedProject& opened) { return opened.DeleteTable(table); };
}

// The project files of the test data that open, with their bytes.
std::vector<std::pair<std::string, std::vector<BYTE>>> Projects()
{
    // The refusals of the files refused on purpose.
    const ScriptedMessageBoxes boxes;
    std::vector<std::pair<std::string, std::vector<BYTE>>> projects;
    for (const std::filesystem::path& file : ProjectFilesBelow(WEAVO_TEST_DATA))
    {
        const std::string text = ReadHostFile(file);
        std::vector<BYTE> bytes(text.begin(), text.end());
        if (OpenedProject(bytes).IsOpened())
            projects.emplace_back(std::filesystem::relative(file, WEAVO_TEST_DATA).string(),
                                  std::move(bytes));
    }
    return projects;
}
} // namespace

class KeptClassWalkTest : public ::testing::Test
{
protected:
    const ScopedArchiveVersion m_version{TheVersionHistory().GetCurrentVersion()};
};

TEST_F(KeptClassWalkTest, EveryPairOfTablesDeletedWithTheProjectOpenedBetween)
{
    const auto projects = Projects();
    ASSERT_GT(projects.size(), 10u);
    std::size_t pairs = 0;
    for (const auto& [name, bytes] : projects)
    {
        const std::vector<TableItem> tables = OpenedProject(bytes).Tables();
        for (const TableItem& first : tables)
        {
            const std::string deleted = name + ": " + first.name.str();
            const std::optional<FirstStep> taken = TakeFirst(bytes, Deleting(first), deleted);
            if (!taken)
                continue;
            for (const TableItem& second : tables)
            {
                if (&first != &second && ThenBothWays(bytes, *taken, Deleting(second),
                                                      deleted + " then " + second.name.str()))
                    ++pairs;
            }
        }
    }
    std::cout << "[ kept   ] " << pairs << " pairs of tables deleted in " << projects.size()
              << " projects\n";
    EXPECT_GT(pairs, 100u);
}

TEST_F(KeptClassWalkTest, EveryModuleTheTreeEmptiesDeletedAfterEachTable)
{
    const auto projects = Projects();
    std::size_t deleted = 0;
    std::size_t kept = 0;
    for (const auto& [name, bytes] : projects)
    {
        OpenedProject shown(bytes);
        const int modules = shown.Project().GetModuleCount();
        for (const TableItem& table : shown.Tables())
        {
            const std::string what = name + ": " + table.name.str();
            const std::optional<FirstStep> taken = TakeFirst(bytes, Deleting(table), what);
            for (int module = 0; taken && module < modules; ++module)
            {
                const bool done = ThenBothWays(
                    bytes, *taken,
                    [module](OpenedProject& opened) { return opened.EmptyAndDeleteModule(module); },
                    what + ", module " + std::to_string(module) + " deleted");
                (done ? deleted : kept) += 1;
            }
        }
    }
    std::cout << "[ kept   ] " << deleted << " modules deleted after a table, " << kept
              << " kept what the tree does not delete\n";
    EXPECT_GT(deleted, 20u);
}
