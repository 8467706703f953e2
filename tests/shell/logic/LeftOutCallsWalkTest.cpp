// Tables deleted with the tree's Delete key in every project file of the test data that opens,
// where a page of another module still calls the deleted table's class (kept for it): both Write
// Alls, in the same session and after a save and an open, write that page without the call and
// name it, the ASP.NET one as left out (the class has no data class any more), the classic one as
// a call no classic page makes.
#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "gen_classic/AspWriteAll.h"
#include "gen_web/AspxWriteAll.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/Module.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "tests/gen_web/PreparedProjectFolder.h"
#include "tests/shell/logic/OpenedProject.h"
#include "tests/support/ArchiveBytes.h"
#include "tests/support/HostFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#ifndef WEAVO_TEST_DATA
#error "WEAVO_TEST_DATA names the folder of the test data"
#endif

namespace
{
// A control's call of a class that lost its table: "<page>: <field>", the class and the field.
struct KeptClassCall
{
    std::string name;
    std::string className;
    std::string field;
};

std::vector<KeptClassCall> KeptClassCalls(ForgeonProject& project)
{
    std::vector<KeptClassCall> calls;
    for (int index = 0; index < project.GetModuleCount(); ++index)
    {
        std::vector<FormInterface*> pages;
        project.GetModuleAt(index)->GetAllPages(pages);
        for (const FormInterface* page : pages)
            for (const FieldRep* control : page->GetFieldReps())
            {
                const ClassInvokation* call = control->GetField() != nullptr
                                                  ? control->GetFieldRepData()->GetDataCall()
                                                  : nullptr;
                if (call != nullptr && call->GetClass() != nullptr &&
                    call->GetClass()->GetTable() == nullptr)
                    calls.push_back({page->GetFormName().str() + ": " +
                                         control->GetField()->GetFieldName().str(),
                                     call->GetClass()->GetFieldName().str(),
                                     control->GetField()->GetFieldName().str()});
            }
    }
    return calls;
}

class AnsweringServices : public ClassicWriteServices
{
public:
    void SaveBackupCopy(const CString&) override {}
    bool SelectForWrite(const CString&, bool&, bool&) override { return true; }
    void SetStatusText(const CString&) override {}
};

// What both Write Alls said, each entry as "<name> (<reason>)", and every file they wrote by
// its path below the output folder ("aspnet/...", "classic/...").
struct WrittenSites
{
    std::vector<std::string> leftOut;
    std::vector<std::string> classicNotes;
    std::map<std::string, std::string> files;
};

std::vector<std::string> Lines(const std::vector<GenerationReport::Entry>& entries)
{
    std::vector<std::string> lines;
    for (const GenerationReport::Entry& entry : entries)
        lines.push_back(entry.name.str() + " (" + entry.reason.str() + ")");
    return lines;
}

WrittenSites WriteBoth(ForgeonProject& project)
{
    const ScriptedMessageBoxes boxes;
    const TempFolder temp("WeavoLeftOut");
    project.SetProjectName("Shop");
    WrittenSites sites;
    const auto prepare = [&](const char* site)
    {
        project.SetProjectPath(temp.ModelPath(site));
        PrepareProjectFolder(project);
        project.PrepareForWriteAll();
    };
    prepare("aspnet\\");
    AspxWriteAll aspNet(&project);
    // Success is not shown while a call is left out.
    EXPECT_FALSE(aspNet.Run(nullptr) && !KeptClassCalls(project).empty());
    sites.leftOut = Lines(aspNet.GetReport().GetLeftOutCalls());
    prepare("classic\\");
    AnsweringServices services;
    AspWriteAll classic(&project, nullptr, services);
    classic.SetWriteErrorsLogPath(temp.ModelPath("WriteErrors.txt"));
    classic.Run(nullptr);
    for (const GenerationReport::Note& note : classic.GetReport().GetNotes())
        if (note.heading.Find("not made by the classic pages") >= 0)
            sites.classicNotes = Lines(note.entries);
    for (const auto& [path, text] : FilesAndLinksBelow(temp.Path()))
        sites.files[std::filesystem::path(path).lexically_relative(temp.Path()).string()] = text;
    return sites;
}

// Some entry of the lines names the call and holds the text in its reason.
bool Names(const std::vector<std::string>& lines, const KeptClassCall& call,
           const std::string& reason)
{
    return std::ranges::any_of(
        lines, [&](const std::string& line)
        { return line.starts_with(call.name + " (") && line.find(reason) != std::string::npos; });
}

// Some file of the site holds the text.
bool SiteHolds(const WrittenSites& sites, const std::string& site, const std::string& text)
{
    return std::ranges::any_of(
        sites.files, [&](const auto& file)
        { return file.first.starts_with(site) && file.second.find(text) != std::string::npos; });
}

// Some classic page fills the control's list from a procedure.
bool ClassicListCalls(const WrittenSites& sites, const std::string& field)
{
    return std::ranges::any_of(sites.files,
                               [&](const auto& file)
                               {
                                   const std::string& text = file.second;
                                   const std::size_t list =
                                       text.find("<SELECT name = \"lst_" + field + "\"");
                                   return file.first.starts_with("classic") &&
                                          list != std::string::npos &&
                                          text.substr(list, text.find("</SELECT>", list) - list)
                                                  .find("call Fill_List_G") != std::string::npos;
                               });
}

void ExpectLeftOutAndNamed(const WrittenSites& sites, const std::vector<KeptClassCall>& calls)
{
    EXPECT_EQ(calls.size(), sites.leftOut.size());
    for (const KeptClassCall& call : calls)
    {
        SCOPED_TRACE(call.name);
        EXPECT_TRUE(Names(sites.leftOut, call, "it calls " + call.className + "."));
        EXPECT_TRUE(Names(sites.classicNotes, call, call.className + "."));
        EXPECT_FALSE(SiteHolds(sites, "aspnet", "new " + call.className + "("));
        EXPECT_FALSE(ClassicListCalls(sites, call.field));
    }
}
} // namespace

TEST(LeftOutCallsWalkTest, BothWriteAllsNameTheCallsOfAKeptClassAndWriteThePageWithoutThem)
{
    const ScopedArchiveVersion version{TheVersionHistory().GetCurrentVersion()};
    std::size_t cases = 0;
    for (const auto& [file, bytes] : OpenedProjectFiles(WEAVO_TEST_DATA))
    {
        for (const EntityItem& table : OpenedProject(bytes).Tables())
        {
            SCOPED_TRACE(file.string() + " without " + table.text.str());
            OpenedProject session(bytes);
            if (!session.Delete(table))
                continue;
            const std::vector<KeptClassCall> calls = KeptClassCalls(session.Project());
            if (calls.empty())
                continue;
            ++cases;
            // Before the deletion the ASP.NET site makes the call and leaves out nothing.
            OpenedProject before(bytes);
            const WrittenSites whole = WriteBoth(before.Project());
            EXPECT_TRUE(whole.leftOut.empty());
            EXPECT_TRUE(SiteHolds(whole, "aspnet", "new " + calls.front().className + "("));

            const std::vector<BYTE> saved = session.Save();
            const WrittenSites inSession = WriteBoth(session.Project());
            ExpectLeftOutAndNamed(inSession, calls);
            OpenedProject reopened(saved);
            const WrittenSites afterOpen = WriteBoth(reopened.Project());
            ExpectLeftOutAndNamed(afterOpen, calls);
            EXPECT_EQ(inSession.leftOut, afterOpen.leftOut);
            EXPECT_EQ(inSession.classicNotes, afterOpen.classicNotes);
        }
    }
    // designed-orders-of-customers and foreign-key-into-base-module without customer.
    EXPECT_GE(cases, 2u);
}
