#include "entities/AspFile.h"
#include "entities/Designation.h"
#include "entities/Form.h"
#include "gen_web/PageFileKinds.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/ForgeonProject.h"
#include "model/Module.h"
#include "model/Table.h"
#include "model/TableFormCreator.h"
#include "tests/gen_web/GuardProject.h"
#include "tests/gen_web/ToolRun.h"
#include "tests/model/ModelBuilders.h"
#include "tests/site/SiteDatabase.h"

#include <gtest/gtest.h>

namespace
{
// The master table "widest" with a column of each type a value is typed in (not image), of the
// table designer's sizes but the character types' own and a Decimal's precision of 18, on its form
// with the controls made for them, the date a text box, and a float its Update page does not show;
// its menu for the administrator.
void AddWidest(ForgeonProject& project)
{
    struct Column
    {
        const char* name;
        int type;
        int size;
    };
    const Column columns[] = {
        {"t_char", FieldTypeChar, 12},      {"t_varchar", FieldTypeVarchar, 40},
        {"t_nchar", FieldTypeNChar, 7},     {"t_nvarchar", FieldTypeNVarchar, 25},
        {"t_memo", FieldTypeVarchar, 300},  {"t_text", FieldTypeText, 16},
        {"t_ntext", FieldTypeNText, 16},    {"t_int", FieldTypeInt, 4},
        {"t_bigint", FieldTypeBigInt, 8},   {"t_float", FieldTypeFloat, 8},
        {"t_decimal", FieldTypeDecimal, 9}, {"t_money", FieldTypeMoney, 8},
        {"t_date", FieldTypeDateTime, 8},   {"t_kept", FieldTypeFloat, 8}};
    Module& base = *project.GetBaseModule();
    Table* table = NewTable("widest");
    for (const Column& column : columns)
    {
        auto* field = new Field;
        field->Set(column.name, column.name, column.type, column.size,
                   column.type == FieldTypeDecimal ? 18 : 0, nullptr, "", false, false, true, false,
                   false);
        field->SetTable(table);
        table->AddField(field);
    }
    base.AddTable(table);
    Form* form = TableFormCreator(table, &project).CreateForm();
    for (FieldRep* control : form->GetFieldReps())
        if (control->GetField()->GetFieldName() == "t_date")
            control->GetFieldRepData()->SetControlKind(FieldRepData::TextBox);
    // A float the Update page does not show, which its save keeps as stored.
    auto* hidden = new FieldVisibility(table->FindFieldByName(CString("t_kept")));
    hidden->SetVisibilityKind(FieldVisibility::Invisible);
    form->FindAspFileByType(formUpdateFileKind)->AddFieldVisibility(hidden);
    base.GetDesignations().front()->AddMenu(base.FindMenuByName("Widest"));
}

// The site served on a database built by the project's PostgreSQL script, its boxes used in
// Chromium and by a client (box-lengths-site.mjs).
TEST(BoxLengthsSite, EveryBoxTakesTheLongestValueOfItsColumn)
{
    GuardProject fixture;
    AddWidest(fixture.Project());
    fixture.Project().SetDateFormat("dd/mm/yyyy");
    const ToolResult served = served_site::ServeOnDatabase(fixture.Project(), fixture.Root(),
                                                           "box-lengths-site.mjs", "BoxLengths");
    EXPECT_EQ(0, served.exitCode) << served.output;
}
} // namespace
