#include "entities/AspFile.h"
#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/Designation.h"
#include "entities/Form.h"
#include "entities/FormInterface.h"
#include "entities/Function.h"
#include "entities/Transaction.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageFileKinds.h"
#include "model/EventRecmpFields.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/Module.h"
#include "model/Table.h"
#include "model/TableFormCreator.h"
#include "model/TransactionDataCreator.h"
#include "platform/core/HostPath.h"
#include "tests/gen_web/GuardProject.h"
#include "tests/gen_web/ToolRun.h"
#include "tests/model/ModelBuilders.h"
#include "tests/site/GeneratedSite.h"
#include "tests/site/SiteDatabase.h"
#include "tests/site/UncheckedReads.h"

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <tuple>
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

// A column of the table that may be NULL, a foreign key to foreign when it is given.
Field* AddNullableColumn(Table& table, const std::string& name, int type, Field* foreign)
{
    auto* field = new Field;
    field->Set(name.c_str(), name.c_str(), type, type == FieldTypeInt ? 4 : 8, 0, foreign, "",
               /*keyFlag=*/false, /*foreignKeyFlag=*/foreign != nullptr, /*allowNullFlag=*/true,
               /*keyColumnMark=*/false, /*frontFieldFlag=*/false);
    field->SetTable(&table);
    table.AddField(field);
    return field;
}

// Adds to the table a text area "<prefix>memo" and, in each kind of control that offers typed-in
// items (by the program's own list of control kinds), a field "<prefix>kind_<kind>_typed";
// returns each field with its control kind.
std::vector<std::pair<Field*, int>> AddTypedLists(Table& table, const std::string& prefix)
{
    std::vector<std::pair<Field*, int>> typed{
        {AddNullableColumn(table, prefix + "memo", FieldTypeText, nullptr),
         FieldRepData::TextArea}};
    for (int kind = 0; kind < FieldRepData::ControlKindCount; ++kind)
        if (TakesTypedItems(kind))
            typed.emplace_back(
                AddVarcharField(&table,
                                (prefix + "kind_" + std::to_string(kind) + "_typed").c_str()),
                kind);
    return typed;
}

// Gives the page's controls of the fields their kinds, and the items "Small, Large, Medium" stored
// as "S, L, M", which a list with a data call does not offer.
void SetKinds(FormInterface& page, const std::vector<std::pair<Field*, int>>& kinds)
{
    for (const auto& [field, kind] : kinds)
        for (FieldRep* control : page.GetFieldReps())
            if (control->GetField() == field)
            {
                control->GetFieldRepData()->SetControlKind(kind);
                control->GetFieldRepData()->SetDisplayTexts("Small, Large, Medium");
                control->GetFieldRepData()->SetStoredValues("S, L, M");
            }
}

// "pick": a choice of a category in each kind of lookup that a page offers (by the program's own
// list of control kinds), a float that its Update page does not show and the typed lists with
// their text area; the master-detail page "lot" with the typed lists and text area in its master
// and in its rows. Their menus for the administrator.
void AddPicks(ForgeonProject& project)
{
    Module& base = *project.GetBaseModule();
    CString categoryName = "category";
    const Table& category = *base.FindTableByName(categoryName);
    Table* picks = NewTable("pick", Table::masterKind, {"note"});
    std::vector<std::pair<Field*, int>> lookups;
    for (int kind = 0; kind < FieldRepData::ControlKindCount; ++kind)
        if (IsComboControlKind(kind))
            lookups.emplace_back(AddNullableColumn(*picks,
                                                   "kind_" + std::to_string(kind) + "_choice",
                                                   FieldTypeInt, category.GetPrimaryKeyField()),
                                 kind);
    Field* kept = AddNullableColumn(*picks, "kept_float", FieldTypeFloat, nullptr);
    std::ranges::copy(AddTypedLists(*picks, ""), std::back_inserter(lookups));
    base.AddTable(picks);
    Form* form = TableFormCreator(picks, &project).CreateForm();
    SetKinds(*form, lookups);
    auto* hidden = new FieldVisibility(kept);
    hidden->SetVisibilityKind(FieldVisibility::Invisible);
    form->FindAspFileByType(formUpdateFileKind)->AddFieldVisibility(hidden);
    base.GetDesignations().front()->AddMenu(base.FindMenuByName("Pick"));

    Table* lots = NewTable("lot_basic", Table::masterDetailKind, {"note"});
    Table* rows = NewTable("lot_detail", Table::masterDetailKind, {"item"});
    std::vector<std::pair<Field*, int>> typed = AddTypedLists(*lots, "");
    std::ranges::copy(AddTypedLists(*rows, "line_"), std::back_inserter(typed));
    base.AddTable(lots);
    TransactionDataCreator creator(lots, rows, &project, nullptr);
    creator.CreateDetailTable();
    Transaction* lot = creator.CreateTransaction();
    creator.AddClassFunctions();
    SetKinds(*lot, typed);
    base.GetDesignations().front()->AddMenu(base.FindMenuByName("Lot Basic"));
}

// Defaults of detail columns on each master-detail page kind (one posting by script, one posting
// its whole form with an upload): numbers, texts, dates, a text that the page does not post.
void AddDetailDefaults(Module& base)
{
    for (const auto& [table, field, value] : {std::tuple{"sale_detail", "price", "2.5"},
                                              {"sale_detail", "shipped", "12/31/2003"},
                                              {"order_detail", "item", "Owner's \"best\""},
                                              {"ship_detail", "quantity", "1"},
                                              {"ship_detail", "code", "Sea'code"},
                                              {"delivery_detail", "landed", "01/02/2003"}})
    {
        CString name = table;
        base.FindTableByName(name)->FindFieldByName(CString(field))->SetDefaultValue(value);
    }
}

// The delivery's "dock_id", a category chosen in a list, and its rows' "bay_id", a list of the
// category that the dock names, drawn again as the dock changes.
void AddDocks(ForgeonProject& project)
{
    Module& base = *project.GetBaseModule();
    CString categoryName = "category", deliveries = "delivery_basic", lines = "delivery_detail";
    Table& category = *base.FindTableByName(categoryName);
    Class* categories = project.GetClassForTable(&category, false);
    std::vector<Transaction*> delivery;
    base.GetTransactionsForTable(base.FindTableByName(deliveries), delivery);
    const auto addList = [&](CString& tableName, const char* name, const char* function)
    {
        Field* field = AddNullableColumn(*base.FindTableByName(tableName), name, FieldTypeInt,
                                         category.GetPrimaryKeyField());
        auto* data = new FieldRepData;
        data->SetControlKind(FieldRepData::ComboBox);
        data->SetCaption(name);
        auto* call = new ClassInvokation;
        call->SetFunction(categories, categories->FindFunctionByName(function));
        data->SetDataCall(call);
        data->SetFrontField(category.FindFieldByName(CString("name")));
        data->SetBackField(category.GetPrimaryKeyField());
        auto* control = new FieldRep(field);
        control->AttachFieldRepData(data);
        delivery.at(0)->AddFieldRep(control);
        return control;
    };
    FieldRep* dock = addList(deliveries, "dock_id", "SelectAllRecords");
    FieldRep* bay = addList(lines, "bay_id", "SelectRecord");
    Function* selectRecord = categories->FindFunctionByName("SelectRecord");
    bay->GetFieldRepData()->GetDataCall()->AddParameterMap(selectRecord->GetParameters().at(0),
                                                           dock->GetField());
    auto* onChange = new EventRecmpFields;
    onChange->AddClassRecompute(bay);
    dock->GetFieldRepData()->AddEventRecmpFields(onChange);
}

// The site served on a database built by the project's PostgreSQL script: every page kind that
// stores a record, in Chromium and from a plain HTTP client, refuses what it cannot read as
// typed, what the post left out, a blank required field, rows numbered with a gap or twice and a
// character no page can carry, with the page's message, and keeps the record and what was typed,
// the master-detail pages their rows too; sound values are stored as typed, a field the page has
// no input for is neither asked for nor lost, and what is stored a page shows again. Every Add,
// Update and Delete says what it did, pop-ups' (the categories') on the page that opened them, and
// a refused save on a page with an upload says that the file chosen was not kept. A save untouched
// keeps what every record holds, a choice of a deleted record, a float beyond a typed number's
// digits, a value that is none of a list's typed-in items and a text area's first line breaks
// among them, and a save after the session ended says so and stores nothing. Lists of typed-in
// items offer them on every page kind and refuse another value naming the field. Each detail row
// is stored from its own values, an empty column taking its default, and a refused save's grid
// offers what the master's choice offers.
// The typed records, the laden ships and the deliveries with their docks, dates day first (a date
// shown on a page is not the form the database reads), detail columns with defaults; the
// categories' pages open in a window of their own; read-only on their Update pages: a product's
// note and an order row's item. The categories' form.
Form& AddKeptRecords(GuardProject& fixture)
{
    fixture.AddTypedRecords();
    fixture.AddShips(/*laden=*/true);
    fixture.AddDeliveries();
    fixture.Project().SetDateFormat("dd/mm/yyyy");
    Module& base = *fixture.Project().GetBaseModule();
    AddDetailDefaults(base);
    AddDocks(fixture.Project());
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
// _modifiedCode) gets a site that compiles: the support classes keep every member they call. The
// pages of the build before a kept column became a value of its own, saved untouched under mono on
// a database of their own, keep what the records hold.
TEST(KeptRecordsSite, UpdatePagesOfEarlierBuildsCompileWithTheClassesWrittenNow)
{
    GuardProject fixture;
    AddKeptRecords(fixture);
    served_site::GeneratedSite site(fixture.Project(), fixture.Root());
    site.Write();
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const std::filesystem::path data = std::filesystem::path(WEAVO_TEST_DATA) / "site";
    // The build's pages in place of those written now.
    const auto pagesOf = [](const std::filesystem::path& build)
    {
        std::map<std::string, std::filesystem::path> replacements;
        for (const auto& page : std::filesystem::directory_iterator(build))
            replacements["basemodule/ui/" + served_site::Lowered(page.path().filename().string())] =
                page.path();
        return replacements;
    };
    for (const auto& build : std::filesystem::directory_iterator(data / "EarlierPages"))
    {
        SCOPED_TRACE(build.path().filename().string());
        const auto replacements = pagesOf(build.path());
        EXPECT_EQ(9u, replacements.size());
        site.CheckAndCompile(replacements);
    }
    auto kept = pagesOf(data / "EarlierPages" / "MarkedKeptTexts");
    kept["util/dbhandler.cs"] = data / "PostgresDBHandler.cs";
    site.CheckAndCompile(kept);
    fixture.Project().SetSqlServerDatabase(0);
    served_site::UseNewDatabase("earlier_pages");
    std::filesystem::path log;
    served_site::CreateSiteDatabase(fixture.Project(), fixture.Root(), log);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const std::filesystem::path bin = fixture.Root() / "Guard" / "Guard" / "bin";
    const ToolResult compile = RunTool(
        "mcs -out:" + ShellQuoted(bin / "EarlierPagesCheck.exe") +
        " -r:System.Web -r:System.Data -r:" + ShellQuoted(bin / "Guard.dll") + " " +
        ShellQuoted(std::filesystem::path(WEAVO_TEST_DATA) / "gen_web" / "PostedRequest.cs") + " " +
        ShellQuoted(data / "EarlierPagesCheck.cs"));
    ASSERT_EQ(0, compile.exitCode) << compile.output;
    const ToolResult run = RunTool("mono " + ShellQuoted(bin / "EarlierPagesCheck.exe"));
    EXPECT_EQ("all checks passed\n", run.output);
}
} // namespace
