// Every ordered pair of the suite's project files merged: each module of the second whole, kept
// and overwriting, run as the model runs it (no project open), as the window runs it (the first
// file open beside the merge inputs) and with the merge's own first project open. Each merged
// project saves, loads and saves to the same bytes, and the three runs of a merge save the same
// bytes. The project tree lists every entity of each fixture and of each kept merge where its
// count says. The pairs are dealt to shards, so that the walk runs as several tests side by side.
// And every module merged over a file saved without a table whose class its pages still call.
#include "tests/merge/MergeRunFixture.h"
#include "tests/shell/logic/TreeListingCheck.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#ifndef WEAVO_TEST_DATA
#error "WEAVO_TEST_DATA names the folder of the test data"
#endif

namespace
{
constexpr int pairShards = 8;

// The suite's project files, in path order.
std::vector<std::filesystem::path> FixtureFiles()
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::filesystem::path(WEAVO_TEST_DATA)))
    {
        if (entry.is_regular_file() && entry.path().extension() == ".wvt")
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string FixtureName(const std::filesystem::path& file)
{
    return std::filesystem::relative(file, WEAVO_TEST_DATA).string();
}
} // namespace

// The merges of the suite's project files, each merged project saved, loaded and saved again.
class FixtureMerges : public MergeRun
{
protected:
    struct Fixture
    {
        std::filesystem::path file;
        std::vector<CString> modules;
    };

    // The files the store reads, with their module names; with listed, each file's tree lists
    // every entity.
    std::vector<Fixture> Fixtures(bool listed)
    {
        std::vector<Fixture> fixtures;
        for (const std::filesystem::path& file : FixtureFiles())
        {
            if (!m_store.LoadSecondMergeProject(file.string().c_str()))
                continue;
            Fixture& fixture = fixtures.emplace_back(Fixture{file, {}});
            if (listed)
            {
                EXPECT_EQ(UnlistedEntities(*Second()), "") << FixtureName(file);
            }
            for (const Module* module : Second()->GetModules())
                fixture.modules.push_back(module->GetName());
        }
        m_store.DeleteMergeProjects();
        return fixtures;
    }

    enum class Way
    {
        model,
        window,
        own,
    };

    // The module of the second file merged into the first, run the way given: the merged
    // project's bytes, which load and save to the same bytes.
    std::string Merge(const std::filesystem::path& first, const std::filesystem::path& second,
                      const CString& module, bool overwrite, Way way)
    {
        if (way == Way::window)
        {
            EXPECT_TRUE(m_store.ArchiveProject(nullptr, first.string().c_str(), TRUE));
        }
        EXPECT_TRUE(m_store.LoadFirstMergeProject(first.string().c_str()));
        EXPECT_TRUE(m_store.LoadSecondMergeProject(second.string().c_str()));
        ScriptedMergeSelection selection = ScriptedMergeSelection::FullModule(module, overwrite);
        bool merged = false;
        {
            std::optional<ScopedOpenProject> open;
            if (way == Way::window)
                open.emplace(m_store);
            else if (way == Way::own)
                open.emplace(First());
            merged = RunStoreMerge(selection);
        }
        if (!merged)
            return "not merged";
        const std::string bytes = SavedBytes(First(), "merged.wvt");
        m_store.DeleteMergeProjects();
        EXPECT_TRUE(m_store.ArchiveProject(nullptr, Path("merged.wvt"), TRUE)) << LastBox();
        ExpectSameBytes(bytes, SavedBytes(m_store.GetProject(), "again.wvt"));
        return bytes;
    }

    // For each table of the file whose deletion leaves a class that a page of the file still
    // calls, which the save writes where it is called: the table's name and the file saved
    // without it, the project open as in the window.
    std::vector<std::pair<std::string, std::filesystem::path>>
    SavedWithoutEachTable(const std::filesystem::path& file)
    {
        std::vector<std::pair<std::string, std::filesystem::path>> saved;
        std::vector<CString> tables;
        EXPECT_TRUE(m_store.ArchiveProject(nullptr, file.string().c_str(), TRUE));
        for (const Module* module : m_store.GetProject()->GetModules())
        {
            std::vector<Table*> own;
            module->GetAllTables(own);
            for (const Table* table : own)
                tables.push_back(table->GetTableName());
        }
        for (std::size_t index = 0; index < tables.size(); ++index)
        {
            EXPECT_TRUE(m_store.ArchiveProject(nullptr, file.string().c_str(), TRUE));
            ForgeonProject* project = m_store.GetProject();
            {
                const ScopedOpenProject open(m_store);
                EXPECT_TRUE(project->DeleteTable(project->FindTableByName(tables[index])));
            }
            std::unordered_set<const CObject*> kept;
            for (const Module* module : project->GetModules())
                kept.insert(module->GetUnboundClasses().begin(), module->GetUnboundClasses().end());
            const std::filesystem::path path =
                m_folder.Path() / ("without-" + std::to_string(index) + ".wvt");
            std::pair<const std::unordered_set<const CObject*>*, bool> written{&kept, false};
            CArchive::SetObjectLinkHook(
                [](CArchive::ObjectLink link, const CObject*, const CObject* object, void* context)
                {
                    auto& [classes, any] = *static_cast<decltype(written)*>(context);
                    any =
                        any || (link == CArchive::ObjectLink::written && classes->contains(object));
                },
                &written);
            EXPECT_TRUE(m_store.ArchiveProject(project, path.string().c_str(), FALSE)) << LastBox();
            CArchive::SetObjectLinkHook(nullptr, nullptr);
            if (written.second)
                saved.emplace_back(tables[index].GetString(), path);
        }
        m_store.DeleteProject();
        return saved;
    }
};

class FixturePairMergeTest : public FixtureMerges, public ::testing::WithParamInterface<int>
{
};

class KeptClassMergeTest : public FixtureMerges
{
};

TEST_P(FixturePairMergeTest, EveryPairSavesTheSameBytesEveryWay)
{
    const std::vector<Fixture> fixtures = Fixtures(GetParam() == 0);
    // Some of the files are refused on purpose; most are read.
    ASSERT_GT(fixtures.size(), 10u);
    std::size_t pair = 0;
    for (const Fixture& second : fixtures)
    {
        for (const Fixture& first : fixtures)
        {
            if (pair++ % pairShards != static_cast<std::size_t>(GetParam()))
                continue;
            for (const CString& module : second.modules)
            {
                for (const bool overwrite : {false, true})
                {
                    SCOPED_TRACE(FixtureName(first.file) + " <- " + FixtureName(second.file) + " " +
                                 module.GetString() + (overwrite ? " overwrite" : " keep"));
                    const std::string model =
                        Merge(first.file, second.file, module, overwrite, Way::model);
                    if (!overwrite && model != "not merged" && m_store.GetProject() != nullptr)
                    {
                        EXPECT_EQ(UnlistedEntities(*m_store.GetProject()), "");
                    }
                    EXPECT_TRUE(model ==
                                Merge(first.file, second.file, module, overwrite, Way::window))
                        << "the window's merge saves other bytes";
                    EXPECT_TRUE(model ==
                                Merge(first.file, second.file, module, overwrite, Way::own))
                        << "the merge with its own project open saves other bytes";
                }
            }
        }
    }
}

// A table deleted in a project file, the project saved: the deleted table's classes that pages of
// the file still call are read back from it, as Merge Project reads the open project. Every
// module of every project file merged over it, overwriting, saves the same bytes every way as
// the merged project loads and saves them.
TEST_F(KeptClassMergeTest, EveryModuleOverwritesAProjectKeepingADeletedTablesClass)
{
    const std::vector<Fixture> fixtures = Fixtures(false);
    std::size_t kept = 0;
    std::size_t merges = 0;
    for (const Fixture& fixture : fixtures)
    {
        for (const auto& [table, deleted] : SavedWithoutEachTable(fixture.file))
        {
            ++kept;
            std::cout << "[ kept   ] " << FixtureName(fixture.file) << " without " << table << "\n";
            for (const Fixture& second : fixtures)
            {
                for (const CString& module : second.modules)
                {
                    ++merges;
                    SCOPED_TRACE(FixtureName(fixture.file) + " without " + table + " <- " +
                                 FixtureName(second.file) + " " + module.GetString());
                    const std::string model = Merge(deleted, second.file, module, true, Way::model);
                    EXPECT_TRUE(model == Merge(deleted, second.file, module, true, Way::window))
                        << "the window's merge saves other bytes";
                }
            }
        }
    }
    // The foreign key project's customer, called by Module2's form, and the dashboard page's
    // table of the report feeding project at least.
    EXPECT_GE(kept, 2u);
    std::cout << "[ kept   ] " << kept << " projects keep a deleted table's class, " << merges
              << " overwrite merges over them\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, FixturePairMergeTest, ::testing::Range(0, pairShards));
