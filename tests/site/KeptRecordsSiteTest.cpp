#include "entities/AspFile.h"
#include "entities/Designation.h"
#include "entities/Form.h"
#include "entities/FormInterface.h"
#include "entities/Transaction.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageFileKinds.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/Module.h"
#include "model/Table.h"
#include "model/TableFormCreator.h"
#include "platform/core/HostPath.h"
#include "tests/gen_web/GuardProject.h"
#include "tests/gen_web/ToolRun.h"
#include "tests/model/ModelBuilders.h"
#include "tests/site/GeneratedSite.h"
#include "tests/site/SiteDatabase.h"
#include "tests/site/UncheckedReads.h"

#include <filesystem>
#include <map>
#include <string>
#include <utility>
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

// The table's field read-only on the page's page file of that kind.
void SetReadOnly(const FormInterface& page, int fileKind, const Table& table, const char* field)
{
    AspFile& file = *page.FindAspFileByType(fileKind);
    Field* shown = table.FindFieldByName(field);
    if (file.FindFieldVisibility(shown) == nullptr)
        file.AddFieldVisibility(new FieldVisibility(shown));
    file.FindFieldVisibility(shown)->SetVisibilityKind(FieldVisibility::ReadOnly);
}

// "pick": a choice of a category in each kind of lookup that a page offers (by the program's own
// list of control kinds), a text area and a float that its Update page does not show; its menu
// for the administrator.
void AddPicks(ForgeonProject& project)
{
    Module& base = *project.GetBaseModule();
    CString categoryName = "category";
    const Table& category = *base.FindTableByName(categoryName);
    Table* picks = NewTable("pick", Table::masterKind, {"note"});
    std::vector<std::pair<Field*, int>> lookups;
    const auto add = [picks](const std::string& name, int type, Field* foreign)
    {
        auto* field = new Field;
        field->Set(name.c_str(), name.c_str(), type, type == FieldTypeInt ? 4 : 8, 0, foreign, "",
                   /*keyFlag=*/false, /*foreignKeyFlag=*/foreign != nullptr, /*allowNullFlag=*/true,
                   /*keyColumnMark=*/false, /*frontFieldFlag=*/false);
        field->SetTable(picks);
        picks->AddField(field);
        return field;
    };
    for (int kind = 0; kind < FieldRepData::ControlKindCount; ++kind)
        if (IsComboControlKind(kind))
            lookups.emplace_back(add("kind_" + std::to_string(kind) + "_choice", FieldTypeInt,
                                     category.GetPrimaryKeyField()),
                                 kind);
    Field* kept = add("kept_float", FieldTypeFloat, nullptr);
    lookups.emplace_back(add("memo", FieldTypeText, nullptr), FieldRepData::TextArea);
    base.AddTable(picks);
    Form* form = TableFormCreator(picks, &project).CreateForm();
    for (const auto& [field, kind] : lookups)
        for (FieldRep* control : form->GetFieldReps())
            if (control->GetField() == field)
                control->GetFieldRepData()->SetControlKind(kind);
    auto* hidden = new FieldVisibility(kept);
    hidden->SetVisibilityKind(FieldVisibility::Invisible);
    form->FindAspFileByType(formUpdateFileKind)->AddFieldVisibility(hidden);
    base.GetDesignations().front()->AddMenu(base.FindMenuByName("Pick"));
}

// The site served on a database built by the project's PostgreSQL script: every page kind that
// stores a record, in Chromium and from a plain HTTP client, refuses what it cannot read as
// typed, what the post left out, a blank required field, rows numbered with a gap or twice and a
// character no page can carry, with the page's message, and keeps the record and what was typed,
// the master-detail pages their rows too; sound values are stored as typed, a field the page has
// no input for is neither asked for nor lost, and what is stored a page shows again. Every Add,
// Update and Delete says what it did, pop-ups' (the categories') on the page that opened them, and
// a refused save on a page with an upload says that the file chosen was not kept. A save untouched
// keeps what every record holds, a choice of a deleted record and a float beyond a typed number's
// digits among them, and a save after the session ended says so and stores nothing.
// The typed records, the laden ships and the deliveries, dates day first (a date shown on a page
// is not the form the database reads); the categories' pages open in a window of their own;
// read-only on their Update pages: a product's note and an order row's item. The categories' form.
Form& AddKeptRecords(GuardProject& fixture)
{
    fixture.AddTypedRecords();
    fixture.AddShips(/*laden=*/true);
    fixture.AddDeliveries();
    fixture.Project().SetDateFormat("dd/mm/yyyy");
    Module& base = *fixture.Project().GetBaseModule();
    CString category = "category", product = "product", orders = "order_basic",
            rows = "order_detail";
    Form* categories = base.GetMasterFormForTable(base.FindTableByName(category), false);
    categories->SetDisplayType(1);
    Table* products = base.FindTableByName(product);
    SetReadOnly(*base.GetMasterFormForTable(products, false), formUpdateFileKind, *products,
                "note");
    std::vector<Transaction*> order;
    base.GetTransactionsForTable(base.FindTableByName(orders), order);
    SetReadOnly(*order.at(0), transactionUpdateFileKind, *base.FindTableByName(rows), "item");
    return *categories;
}

TEST(KeptRecordsSite, RecordsAreStoredAsTypedOrRefused)
{
    GuardProject fixture;
    Form* categories = &AddKeptRecords(fixture);
    AddPicks(fixture.Project());
    const ToolResult served = served_site::ServeOnDatabase(
        fixture.Project(), fixture.Root(), "kept-records-site.mjs", "KeptRecords",
        [&](const served_site::GeneratedSite& site)
        {
            const std::filesystem::path application = fixture.Root() / "Guard" / "Guard";
            return std::vector<std::string>{RecordPages(site, application),
                                            GetPageBaseName(*categories).GetString(),
                                            served_site::UncheckedReads(site, application)};
        });
    EXPECT_EQ(0, served.exitCode) << served.output;
}

// A user who keeps Update pages that earlier builds wrote for this site (in the project's
// _modifiedCode) gets a site that compiles: the support classes keep every member they call.
TEST(KeptRecordsSite, UpdatePagesOfEarlierBuildsCompileWithTheClassesWrittenNow)
{
    GuardProject fixture;
    AddKeptRecords(fixture);
    served_site::GeneratedSite site(fixture.Project(), fixture.Root());
    site.Write();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const std::filesystem::path earlier =
        std::filesystem::path(WEAVO_TEST_DATA) / "site" / "EarlierPages";
    for (const auto& build : std::filesystem::directory_iterator(earlier))
    {
        SCOPED_TRACE(build.path().filename().string());
        std::map<std::string, std::filesystem::path> replacements;
        for (const auto& page : std::filesystem::directory_iterator(build.path()))
            replacements["basemodule/ui/" + served_site::Lowered(page.path().filename().string())] =
                page.path();
        EXPECT_EQ(9u, replacements.size());
        site.CheckAndCompile(replacements);
    }
}
} // namespace
