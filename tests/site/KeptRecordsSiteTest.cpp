#include "entities/AspFile.h"
#include "entities/Form.h"
#include "entities/Transaction.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageFileKinds.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldVisibility.h"
#include "model/Module.h"
#include "model/Table.h"
#include "platform/core/HostPath.h"
#include "tests/gen_web/GuardProject.h"
#include "tests/gen_web/ToolRun.h"
#include "tests/site/GeneratedSite.h"
#include "tests/site/SiteDatabase.h"

#include <filesystem>
#include <string>
#include <vector>

#ifndef WEAVO_TEST_DATA
#error "WEAVO_TEST_DATA names the folder of the test data"
#endif

namespace
{
// The pages of the written site that store a record, as the program wrote them: those whose
// code-behind handles an Add or an Update; comma-separated.
std::string RecordPages(const served_site::GeneratedSite& site,
                        const std::filesystem::path& application)
{
    std::string pages;
    for (const std::string& page : site.Pages())
    {
        const std::string code = ReadHostFile(application / (page + ".cs"));
        if (code.find("void handleAdd()") != std::string::npos ||
            code.find("void handleUpdate()") != std::string::npos)
            pages += (pages.empty() ? "" : ",") + page;
    }
    return pages;
}

// The pages of the forms that open in a window of their own (pop-ups), as the program names
// their page files; comma-separated.
std::string PopUpPages(const served_site::GeneratedSite& site, const ForgeonProject& project)
{
    std::string pages;
    for (const Module* module : project.GetModules())
    {
        for (const Form* form : module->GetMasterForms())
        {
            if (form->GetDisplayType() != 1)
                continue;
            const std::string stem = "/" + std::string(GetPageBaseName(*form).GetString());
            for (const std::string& page : site.Pages())
                if (page.ends_with(stem + "Add.aspx") || page.ends_with(stem + "Update.aspx"))
                    pages += (pages.empty() ? "" : ",") + page;
        }
    }
    return pages;
}

// The field of the table is read-only on the page's page file of that kind, when it shows it.
void SetReadOnly(FormInterface& page, int fileKind, const char* table, const char* field)
{
    AspFile* file = page.FindAspFileByType(fileKind);
    for (const FieldRep* control : page.GetFieldReps())
    {
        Field* shown = control->GetField();
        // A page's own fields (the passwords to confirm) have no table.
        if (file == nullptr || shown->GetTable() == nullptr ||
            shown->GetTable()->GetTableName() != table || shown->GetFieldName() != field)
            continue;
        if (FieldVisibility* visibility = file->FindFieldVisibility(shown); visibility != nullptr)
            visibility->SetVisibilityKind(FieldVisibility::ReadOnly);
        else
        {
            auto* readOnly = new FieldVisibility(shown);
            readOnly->SetVisibilityKind(FieldVisibility::ReadOnly);
            file->AddFieldVisibility(readOnly);
        }
    }
}

// The site served on a database built by the project's PostgreSQL script: every page kind that
// stores a record, in Chromium and from a plain HTTP client, refuses what it cannot read as
// typed, what the post left out, a blank required field, rows numbered with a gap or twice and a
// character no page can carry, with the page's message, and keeps the record and what was typed,
// the master-detail pages their rows too; sound values are stored as typed, a field the page has
// no input for is neither asked for nor lost, and what is stored a page shows again. Every Add,
// Update and Delete says what it did, pop-ups' (the categories') on the page that opened them, and
// a refused save on a page with an upload says that the file chosen was not kept.
TEST(KeptRecordsSite, RecordsAreStoredAsTypedOrRefused)
{
    GuardProject fixture;
    fixture.AddTypedRecords();
    fixture.AddShips(/*laden=*/true);
    fixture.AddDeliveries();
    // Day first: a date shown on a page is not the form the database reads.
    fixture.Project().SetDateFormat("dd/mm/yyyy");
    // The categories' pages open in a window of their own.
    Module& base = *fixture.Project().GetBaseModule();
    CString categories = "category";
    base.GetMasterFormForTable(base.FindTableByName(categories), false)->SetDisplayType(1);
    // Read-only on their Update pages: a product's note and an order row's item.
    for (Form* page : base.GetMasterForms())
        SetReadOnly(*page, formUpdateFileKind, "product", "note");
    for (Transaction* page : base.GetTransactions())
        SetReadOnly(*page, transactionUpdateFileKind, "order_detail", "item");
    const ToolResult served = served_site::ServeOnDatabase(
        fixture.Project(), fixture.Root(), "kept-records-site.mjs", "KeptRecords",
        [&fixture](const served_site::GeneratedSite& site)
        {
            return std::vector<std::string>{RecordPages(site, fixture.Root() / "Guard" / "Guard"),
                                            PopUpPages(site, fixture.Project())};
        });
    EXPECT_EQ(0, served.exitCode) << served.output;
}
} // namespace
