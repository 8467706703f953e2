#include "entities/ApplicationReport.h"
#include "entities/ReportGroup.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/Module.h"
#include "model/Table.h"
#include "tests/gen_web/GuardProject.h"
#include "tests/gen_web/ToolRun.h"
#include "tests/site/SiteDatabase.h"
#include "tests/site/UncheckedReads.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#ifndef WEAVO_TEST_DATA
#error "WEAVO_TEST_DATA names the folder of the test data"
#endif

namespace
{
// The table's search report, of the kind, with a text box filtering by the field, so that its
// page has a View button.
void SetReport(Module& base, const char* tableName, int kind, const char* filterField)
{
    CString name = tableName;
    Table* table = base.FindTableByName(name);
    for (ApplicationReport* report : base.GetReports())
    {
        if (report->GetFormName() != name + " Report")
            continue;
        report->SetReportKind(kind);
        report->SetTable(table);
        auto* filter = new FieldRep(table->FindFieldByName(CString(filterField)));
        auto* data = new FieldRepData;
        data->SetControlKind(FieldRepData::TextBox);
        data->SetCaption(filterField);
        filter->AttachFieldRepData(data);
        report->GetReportGroups().front()->AddFilter(filter);
    }
}

// The "Guard" site served on a database, the document's search report a single record's page
// and the order's a list: in Chromium as the administrator, the report pages show, page and
// delete, each button with one request; Delete deletes the shown record once, Update opens it,
// and with no record shown both say so; once the session has ended, Delete, Prior, Next and View
// on them say so as a failure, and delete nothing. Every request the pages' scripts sent was
// marked as a script's; a clerk's read and delete are answered that the login may not, and a
// reader, whom the document's form is not given, has no Add or Delete and may not delete. Each
// value the pages read outside the readers (listed from the written code) holding U+0000 is
// refused with the page's message.
TEST(ScriptRequestsSite, ReportPagesSayWhenTheSessionEnded)
{
    GuardProject fixture;
    Module& base = *fixture.Project().GetBaseModule();
    SetReport(base, "document", 5, "title");
    SetReport(base, "order_basic", 1, "note");
    const ToolResult served = served_site::ServeOnDatabase(
        fixture.Project(), fixture.Root(), "script-requests-site.mjs", "ScriptRequests",
        [&](const served_site::GeneratedSite& site)
        {
            return std::vector<std::string>{
                served_site::UncheckedReads(site, fixture.Root() / "Guard" / "Guard")};
        });
    EXPECT_EQ(0, served.exitCode) << served.output;
}
} // namespace
