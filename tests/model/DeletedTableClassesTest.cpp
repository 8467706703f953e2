#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/Form.h"
#include "entities/FormInterface.h"
#include "entities/Function.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Module.h"
#include "model/ProjectStore.h"
#include "model/Table.h"
#include "platform/core/HostPath.h"
#include "platform/core/ScriptedMessageBoxes.h"
#include "tests/model/ModelBuilders.h"
#include "tests/support/HostFiles.h"
#include "tests/support/RecordBytes.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace
{
// The classes of every module that are bound to no table.
int UnboundClasses(const ForgeonProject& project)
{
    int count = 0;
    for (const Module* module : project.GetModules())
        for (const Class* dataClass : module->GetClasses())
            count += dataClass->GetTable() == nullptr ? 1 : 0;
    return count;
}
} // namespace

// A deleted table's classes, in its own module and in another, leave the class lists as a read of
// the saved project leaves them out: the project saves, loads and saves to the same bytes.
TEST(DeletedTableClassesTest, ADeletedTablesClassesLeaveTheClassListsAsAReadLeavesThem)
{
    TempFolder folder;
    ScriptedMessageBoxes boxes;
    ProjectStore store;
    {
        ForgeonProject made;
        ScopedOpenProject open(&made);
        made.InitNewProject();
        made.SetProjectPath(folder.ModelPath());
        Module* sales = made.AddNewModule();
        Table* customer = NewTable("customer", Table::masterKind, {"name"});
        sales->AddTable(customer);
        sales->GetClassForTable(customer, /*create=*/true);
        made.GetBaseModule()->GetClassForTable(customer, /*create=*/true);
        ASSERT_TRUE(store.ArchiveProject(&made, folder.ModelPath("made.wvt"), FALSE));
    }
    ASSERT_TRUE(store.ArchiveProject(nullptr, folder.ModelPath("made.wvt"), TRUE));
    {
        ForgeonProject* project = store.GetProject();
        ScopedOpenProject open(project);
        Table* customer = project->FindTableByName("customer");
        ASSERT_NE(customer, nullptr);
        ASSERT_TRUE(project->DeleteTable(customer));
        EXPECT_EQ(UnboundClasses(*project), 0);
        for (const Module* module : project->GetModules())
            EXPECT_EQ(module->FindClassByName("_customer"), nullptr)
                << module->GetName().GetString();
        ASSERT_TRUE(store.ArchiveProject(project, folder.ModelPath("deleted.wvt"), FALSE));
    }
    ASSERT_TRUE(store.ArchiveProject(nullptr, folder.ModelPath("deleted.wvt"), TRUE));
    ASSERT_TRUE(store.ArchiveProject(store.GetProject(), folder.ModelPath("again.wvt"), FALSE));
    const std::string deleted = ReadHostFile(ToHostPath(folder.ModelPath("deleted.wvt")));
    const std::string again = ReadHostFile(ToHostPath(folder.ModelPath("again.wvt")));
    EXPECT_TRUE(again == deleted) << FirstDifference(
        std::vector<BYTE>(again.begin(), again.end()),
        std::vector<BYTE>(deleted.begin(), deleted.end()));
}

// A module left with nothing but classes goes with Delete Module while a form of the base module
// calls them: the class of the base module's table (as a table moved away leaves it) joins the
// base module's class list with its functions unless that list has a class of the table; else it
// is kept unbound by the base module, as the class of a table deleted is. The project saves,
// opens and saves to the same bytes, its form calling the class's function.
TEST(DeletedTableClassesTest, AModulesClassesOutliveItForThePagesOfOtherModules)
{
    for (const bool baseHasClass : {false, true})
    {
        SCOPED_TRACE(baseHasClass ? "the base module has a class of the table" : "");
        TempFolder folder;
        ProjectStore store;
        {
            ForgeonProject made;
            ScopedOpenProject open(&made);
            made.InitNewProject();
            made.SetProjectPath(folder.ModelPath());
            Module* base = made.GetBaseModule();
            Table* customer = NewTable("customer", Table::masterKind, {"name", "city"});
            base->AddTable(customer);
            if (baseHasClass)
                base->GetClassForTable(customer, /*create=*/true);
            Module* leaving = NewModule("Leaving", 2);
            made.AddModule(leaving);
            Table* gone = NewTable("gone", Table::masterKind, {"label"});
            leaving->AddTable(gone);
            const std::vector<Function*> called = {
                AddClassFunction(leaving, customer, "_customer", "CustomersByCity"),
                AddClassFunction(leaving, gone, "_gone", "SelectRecord")};
            Form* form = AddFormWithoutDefaults(*base, customer, "customer_form");
            for (std::size_t i = 0; i < called.size(); ++i)
            {
                auto* call = new ClassInvokation;
                call->SetFunction(called[i]->GetClass(), called[i]);
                form->GetFieldReps().at(i)->GetFieldRepData()->SetDataCall(call);
            }
            ASSERT_TRUE(store.ArchiveProject(&made, folder.ModelPath("made.wvt"), FALSE));
        }
        ASSERT_TRUE(store.ArchiveProject(nullptr, folder.ModelPath("made.wvt"), TRUE));
        {
            ForgeonProject* project = store.GetProject();
            ScopedOpenProject open(project);
            Module* base = project->GetBaseModule();
            Table* customer = project->FindTableByName("customer");
            Class* own = base->GetClassForTable(customer, false);
            Class* moved = project->GetModuleAt(1)->FindClassByName("_customer");
            Class* gone = project->GetModuleAt(1)->FindClassByName("_gone");
            ASSERT_TRUE(project->DeleteTable(project->FindTableByName("gone")));
            ASSERT_TRUE(project->DeleteModuleAt(1));
            EXPECT_EQ(base->GetClassForTable(customer, false), baseHasClass ? own : moved);
            const std::vector<Class*> kept =
                baseHasClass ? std::vector<Class*>{moved, gone} : std::vector<Class*>{gone};
            EXPECT_EQ(base->GetUnboundClasses(), kept);
            ASSERT_TRUE(store.ArchiveProject(project, folder.ModelPath("deleted.wvt"), FALSE));
        }
        ASSERT_TRUE(store.ArchiveProject(nullptr, folder.ModelPath("deleted.wvt"), TRUE));
        ASSERT_TRUE(store.ArchiveProject(store.GetProject(), folder.ModelPath("again.wvt"), FALSE));
        EXPECT_TRUE(ReadHostFile(folder.Path() / "again.wvt") ==
                    ReadHostFile(folder.Path() / "deleted.wvt"));
        const ForgeonProject& project = *store.GetProject();
        const Class* calls = project.FindPageByName("customer_form")
                                 ->GetFieldReps()
                                 .at(0)
                                 ->GetFieldRepData()
                                 ->GetDataCall()
                                 ->GetClass();
        EXPECT_NE(calls->FindFunctionByName("CustomersByCity"), nullptr);
        EXPECT_EQ(calls == project.GetClassForTable(project.FindTableByName("customer"), false),
                  !baseHasClass);
    }
}
