// Tables deleted with the tree's Delete key in every project file of the test data that opens,
// where a page of another module may still call a deleted table's class: after each table, each
// other table, and each module the tree can empty emptied and deleted, in the same session and
// after a save and an open. Each project saves, opens and saves to the same bytes, and both ways
// save the same bytes.
#include "platform/core/Types.h"
#include "tests/shell/logic/OpenedProject.h"
#include "tests/support/ArchiveBytes.h"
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
    for (const auto& [file, bytes] : OpenedProjectFiles(WEAVO_TEST_DATA))
    {
        OpenedProject shown(bytes);
        const std::vector<EntityItem> tables = shown.Tables();
        for (const EntityItem& first : tables)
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
            for (const EntityItem& second : tables)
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
