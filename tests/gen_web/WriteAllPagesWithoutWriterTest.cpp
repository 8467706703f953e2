/*
 * Checks that Write All leaves out map forms, multi-page reports and report collectors, which have
 * no ASP.NET page writer. The fixture appends four such pages, three to the base module and one to
 * the second module, then prepares the project folder and data set. A clean run must succeed with
 * no message box, name each page once in its report and keep them out of the project file. A run
 * made to fail shows one box that joins the unwritten file, the left-out pages and why modified
 * files were not copied.
 */
#include "gen_web/AspxWriteAll.h"

#include "entities/AspxFile.h"
#include "entities/MapForm.h"
#include "entities/MultiPageReport.h"
#include "entities/ReportCollector.h"
#include "platform/core/ScriptedMessageBoxes.h"

#include "tests/gen_web/PreparedProjectFolder.h"
#include "tests/gen_web/ShopProject.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The page with one ASP.NET page file of kind 0.
template <class Page> Page* PageWithFile(const char* name, int ownerKind)
{
    Page* page = NewPage<Page>(name);
    auto* file = new AspxFile;
    file->SetOwnerKind(ownerKind);
    file->SetFileKind(0);
    file->SetOwnerPage(page);
    page->AddAspFile(file);
    return page;
}

class WriteAllPagesWithoutWriter : public ::testing::Test
{
protected:
    WriteAllPagesWithoutWriter()
    {
        Module& base = *shop.Project().GetBaseModule();
        base.Append(PageWithFile<MapForm>("orders_map", AspFile::mapFormOwner));
        base.Append(PageWithFile<MultiPageReport>("Overview", AspFile::multiPageReportOwner));
        base.Append(PageWithFile<ReportCollector>("Collected", AspFile::reportCollectorOwner));
        // Because lines_map is in the second module, the expected report lists it after the three
        // base-module pages.
        shop.Project().GetModuleAt(1)->Append(
            PageWithFile<MapForm>("lines_map", AspFile::mapFormOwner));
        PrepareProjectFolder(shop.Project());
        WriteOwnDataSet(shop.ApplicationFolder());
    }

    ShopProject shop;
    // Records the message boxes instead of showing them, so the tests can read them through
    // Shown().
    ScriptedMessageBoxes boxes;
    const std::string notGenerated = "These pages are not generated for the ASP.NET application:\n"
                                     "orders_map (map form)\n"
                                     "Overview (multi-page report)\n"
                                     "Collected (report collector)\n"
                                     "lines_map (map form)";
};

TEST_F(WriteAllPagesWithoutWriter, AreLeftOutOfTheProjectFileAndNamedOnceWithoutFailingTheRun)
{
    AspxWriteAll writeAll(&shop.Project());
    EXPECT_TRUE(writeAll.Run(nullptr, /*copyModifiedFiles=*/true));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(notGenerated, writeAll.GetReport().GetText().str());

    const std::string projectFile = ReadHostFile(shop.ApplicationFolder() / "Shop.csproj");
    // Finding a generated page first means the absence checks below cannot pass on an empty
    // project file.
    ASSERT_NE(std::string::npos, projectFile.find("customerAdd.aspx"));
    for (const char* page : {"orders_map", "Overview", "Collected", "lines_map"})
        EXPECT_EQ(std::string::npos, projectFile.find(page)) << page;
}

TEST_F(WriteAllPagesWithoutWriter, AFailedRunSaysWhyTheModifiedFilesWereNotCopied)
{
    // A folder at the path of Menus.cs makes writing that file fail, and so the whole run fails.
    std::filesystem::create_directories(shop.ApplicationFolder() / "Util" / "Menus.cs");
    AspxWriteAll writeAll(&shop.Project());
    EXPECT_FALSE(writeAll.Run(nullptr, /*copyModifiedFiles=*/true));
    const std::string util = (shop.ApplicationFolder() / "Util").string();
    const std::string modified = (shop.Root() / "Shop" / "_modifiedCode").string();
    ASSERT_EQ(1u, boxes.Shown().size());
    // The one box keeps this order: unwritten files, then the left-out pages, then the reason the
    // copy was skipped.
    EXPECT_EQ("These files could not be written:\n" + util +
                  "/Menus.cs (it is a folder, not a file)\n" + notGenerated +
                  "\nYour modified files were not copied:\n" + modified +
                  " (not every file was written)",
              boxes.Shown()[0].text);
}
} // namespace
