#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/DashBoard.h"
#include "entities/DashBoardPage.h"
#include "entities/Form.h"
#include "entities/Function.h"
#include "entities/Menu.h"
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
#include <functional>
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

class DeletedTableClassesTest : public ::testing::Test
{
protected:
    // A new project at the test's folder, made while it is open, saved and opened.
    void OpenMade(const std::function<void(ForgeonProject&)>& make)
    {
        {
            ForgeonProject made;
            ScopedOpenProject open(&made);
            made.InitNewProject();
            made.SetProjectPath(m_folder.ModelPath());
            make(made);
            ASSERT_TRUE(m_store.ArchiveProject(&made, m_folder.ModelPath("made.wvt"), FALSE));
        }
        ASSERT_TRUE(m_store.ArchiveProject(nullptr, m_folder.ModelPath("made.wvt"), TRUE));
    }
    // The open project changed while it is the open one, saved and opened again.
    void ChangeThenOpenSaved(const std::function<void(ForgeonProject&)>& change)
    {
        {
            ForgeonProject* project = m_store.GetProject();
            ScopedOpenProject open(project);
            change(*project);
            ASSERT_TRUE(m_store.ArchiveProject(project, m_folder.ModelPath("changed.wvt"), FALSE));
        }
        ASSERT_TRUE(m_store.ArchiveProject(nullptr, m_folder.ModelPath("changed.wvt"), TRUE));
    }
    // The project opened saves the bytes it was opened from.
    void ExpectSavedAsOpened()
    {
        ASSERT_TRUE(
            m_store.ArchiveProject(m_store.GetProject(), m_folder.ModelPath("again.wvt"), FALSE));
        const std::string changed = ReadHostFile(ToHostPath(m_folder.ModelPath("changed.wvt")));
        const std::string again = ReadHostFile(ToHostPath(m_folder.ModelPath("again.wvt")));
        EXPECT_TRUE(again == changed)
            << FirstDifference(std::vector<BYTE>(again.begin(), again.end()),
                               std::vector<BYTE>(changed.begin(), changed.end()));
    }

    TempFolder m_folder;
    ScriptedMessageBoxes m_boxes;
    ProjectStore m_store;
};

// A deleted table's classes, in its own module and in another, leave the class lists as a read of
// the saved project leaves them out: the project saves, loads and saves to the same bytes.
TEST_F(DeletedTableClassesTest, ADeletedTablesClassesLeaveTheClassListsAsAReadLeavesThem)
{
    OpenMade(
        [](ForgeonProject& made)
        {
            Module* sales = made.AddNewModule();
            Table* customer = NewTable("customer", Table::masterKind, {"name"});
            sales->AddTable(customer);
            sales->GetClassForTable(customer, /*create=*/true);
            made.GetBaseModule()->GetClassForTable(customer, /*create=*/true);
        });
    ChangeThenOpenSaved(
        [](ForgeonProject& project)
        {
            Table* customer = project.FindTableByName("customer");
            ASSERT_NE(customer, nullptr);
            ASSERT_TRUE(project.DeleteTable(customer));
            EXPECT_EQ(UnboundClasses(project), 0);
            for (const Module* module : project.GetModules())
                EXPECT_EQ(module->FindClassByName("_customer"), nullptr)
                    << module->GetName().GetString();
        });
    ExpectSavedAsOpened();
}

// A module left with nothing but classes goes with Delete Module while a page of another module
// calls them: the class of a table another module holds (as a table moved away leaves it) joins
// that module's class list with its functions, the class of a table deleted is kept by the base
// module. The project saves, loads and saves to the same bytes.
TEST_F(DeletedTableClassesTest, AModulesClassesOutliveItForThePagesOfOtherModules)
{
    OpenMade(
        [](ForgeonProject& made)
        {
            Module* base = made.GetBaseModule();
            Table* customer = NewTable("customer", Table::masterKind, {"name", "city"});
            base->AddTable(customer);
            Module* leaving = made.AddNewModule();
            for (Menu* menu : std::vector<Menu*>(leaving->GetMenus()))
                ASSERT_TRUE(made.DeleteMenu(menu));
            for (DashBoardPage* page : std::vector<DashBoardPage*>(leaving->GetDashBoardPages()))
                ASSERT_TRUE(made.DeleteDashBoardPage(page));
            for (DashBoard* dashBoard : std::vector<DashBoard*>(leaving->GetDashBoards()))
                ASSERT_TRUE(made.DeleteDashBoard(dashBoard));
            Table* gone = NewTable("gone", Table::masterKind, {"label"});
            leaving->AddTable(gone);
            const std::vector<Function*> called = {
                AddClassFunction(leaving, customer, "_customer", "CustomersByCity"),
                AddClassFunction(leaving, gone, "_gone", "SelectRecord")};
            Form* form = AddFormWithoutDefaults(*base, customer, "customer_form");
            ASSERT_GE(form->GetFieldReps().size(), called.size());
            for (std::size_t i = 0; i < called.size(); ++i)
            {
                auto* call = new ClassInvokation;
                call->SetFunction(called[i]->GetClass(), called[i]);
                form->GetFieldReps()[i]->GetFieldRepData()->SetDataCall(call);
            }
        });
    ChangeThenOpenSaved(
        [](ForgeonProject& project)
        {
            ASSERT_TRUE(project.DeleteTable(project.FindTableByName("gone")));
            ASSERT_TRUE(project.DeleteModuleAt(1));
            Module* base = project.GetBaseModule();
            EXPECT_EQ(base->GetClassForTable(project.FindTableByName("customer"), false),
                      base->FindClassByName("_customer"));
            ASSERT_EQ(base->GetUnboundClasses().size(), 1u);
            EXPECT_EQ(base->GetUnboundClasses()[0]->GetFieldName(), "_gone");
        });
    ForgeonProject* project = m_store.GetProject();
    Module* base = project->GetBaseModule();
    const Class* moved = base->FindClassByName("_customer");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(base->GetClassForTable(project->FindTableByName("customer"), false), moved);
    EXPECT_NE(moved->FindFunctionByName("CustomersByCity"), nullptr);
    ExpectSavedAsOpened();
}
