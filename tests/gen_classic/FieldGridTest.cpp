/*
 * Checks three FormControlWriter outputs collected in a TextFile: the field grid, the list query
 * built from a procedure call, and the record assignments read from a recordset. Each test starts
 * from a fresh ClassicPageFixture and adds null or half-empty entries to its inputs: a null
 * control, an empty variable pair, a null map and a map without a variable. None of these shows in
 * the expected text. Visibility is set on one file and the writer is built on a later one, so the
 * expectations also fix which file's visibility each page follows.
 */
#include "gen_classic/FormControlWriter.h"

#include "model/FieldVisibility.h"
#include "model/GenerationReport.h"

#include "tests/gen_classic/ClassicGolden.h"
#include "tests/gen_classic/ClassicPageFixture.h"

#include <gtest/gtest.h>

namespace
{
// Every control is a Password kind, so each drawn control shows once as type = "password". For 7
// controls in 2 columns, rows of 2, 2, 2 and 1 give 4 rows, and the last row's empty column takes
// one filler pair.
TEST(FieldGridTest, RowsHoldTheControlsAndFillerCellsCompleteTheLastRow)
{
    struct Case
    {
        int controls;
        int columns;
        // The control whose field the add page hides, -1 for none; the one placed elsewhere.
        int invisible;
        int ownPlace;
        int rows;
        // One filler pair is one &nbsp control cell and one empty 25% label cell, so both patterns
        // are counted against this.
        int fillerPairs;
        int labels;
    };
    // With zero columns each control takes a row of its own (3 controls, 3 rows). An empty list
    // writes no row at all, despite the null inserted below.
    const Case cases[] = {
        {7, 2, -1, -1, 4, 1, 7}, // the last row: one control, one pair of filler cells
        {6, 3, -1, -1, 2, 0, 6},
        {7, 2, 2, -1, 4, 1, 6},  // an invisible control keeps its place, its row is a pair short
        {5, 2, -1, 0, 2, 0, 4},  // one placed elsewhere: three rows counted, the third empty
        {3, 0, -1, -1, 3, 0, 3}, // no columns: one a row
        {0, 2, -1, -1, 0, 0, 0},
    };
    for (const Case& c : cases)
    {
        ClassicPageFixture page;
        std::vector<FieldRep*> controls;
        for (int i = 0; i < c.controls; ++i)
        {
            Field* field = page.AddField(("f" + std::to_string(i)).c_str(), FieldTypeVarchar);
            controls.push_back(page.AddControl(field, FieldRepData::Password));
            // The visibility goes on File(1) while the writer works on File(2). The third case
            // expects 6 inputs but still 4 rows and one filler pair, so the hidden control keeps
            // its grid slot.
            if (i == c.invisible)
            {
                auto* visibility = new FieldVisibility(field);
                visibility->SetVisibilityKind(FieldVisibility::Invisible);
                page.File(1)->AddFieldVisibility(visibility);
            }
            if (i == c.ownPlace)
                controls.back()->GetFieldRepData()->SetAddedBySync(true);
        }
        // A null at index size/2 (3 of 7, 0 of 0) leaves every count unchanged, so the writer
        // passes over null entries.
        controls.insert(controls.begin() + controls.size() / 2, nullptr);
        GenerationReport generation;
        FormControlWriter writer(page.File(2), generation);
        TextFile out = Collector();
        // The last argument sets the base indent: 0 gives "\t<TR>", while the next test passes 1
        // and gets "\t\t<TR>".
        writer.WriteFieldGrid(controls, c.columns, "frmorders", out, 0);
        const std::string text = out.GetBuffer().GetString();
        const std::string label = std::to_string(c.controls) + " in " + std::to_string(c.columns);
        EXPECT_EQ(c.rows, Count(text, "\t<TR>\n")) << label;
        EXPECT_EQ(c.rows, Count(text, "\t</TR>\n")) << label;
        EXPECT_EQ(c.fillerPairs, Count(text, "> &nbsp </TD>")) << label;
        EXPECT_EQ(c.fillerPairs, Count(text, "width = \"25%\"></TD>")) << label;
        EXPECT_EQ(c.labels, Count(text, "type = \"password\"")) << label;
    }
}

// Compares the exact tail for seven Hidden controls in two columns at indent 1: control g's two
// cells, a blank line, then the filler pair closing the row.
TEST(FieldGridTest, TheLastRowOfSevenControlsInTwoColumns)
{
    ClassicPageFixture page;
    std::vector<FieldRep*> controls;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"})
        controls.push_back(page.AddControl(
            page.AddField(name, FieldTypeVarchar, /*allowNull=*/true), FieldRepData::Hidden));
    TextFile out = Collector();
    GenerationReport generation;
    FormControlWriter(page.File(1), generation).WriteFieldGrid(controls, 2, "frmorders", out, 1);
    const std::string text = out.GetBuffer().GetString();
    const std::string lastRow =
        "\t\t<TR>\n"
        "\t\t\t<TD  align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "
        "\"25%\"></TD>\n"
        "\t\t\t<TD  align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "
        "\"25%\"></TD>\n"
        "\n"
        "\t\t\t<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "
        "\"25%\"></TD>\n"
        "\t\t\t<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = \"25%\"> &nbsp </TD>\n"
        "\t\t</TR>\n";
    // Guards the substr below, which throws if the output is shorter than the expected row.
    ASSERT_GE(text.size(), lastRow.size());
    EXPECT_EQ(lastRow, text.substr(text.size() - lastRow.size()));
}

// Text types (Varchar, Char, DateTime, Text) are quoted through SingleQuoteToDouble. Int, Float
// and Money are first set to "NULL" when non-empty and not a comma-free number, then joined bare.
// Arguments are separated by ",", no arguments leave only the procedure name, and a call without a
// procedure writes nothing.
TEST(FieldGridTest, ListQueriesQuoteTextValuesThroughTheQuoteDoubling)
{
    struct Case
    {
        std::vector<int> argumentTypes;
        bool withProcedure;
        const char* expected;
    };
    const Case cases[] = {
        {{FieldTypeVarchar},
         true,
         "\tstrList = \"PRC_orders_pick \" & \"'\" & SingleQuoteToDouble(v0) & \"'\"\n"},
        {{FieldTypeInt},
         true,
         "\tif v0 <> \"\" and not (isNumeric(v0) and InStr(v0, \",\") = 0) then v0 = \"NULL\"\n"
         "\tstrList = \"PRC_orders_pick \" & v0\n"},
        {{FieldTypeInt, FieldTypeChar, FieldTypeDateTime, FieldTypeFloat},
         true,
         "\tif v0 <> \"\" and not (isNumeric(v0) and InStr(v0, \",\") = 0) then v0 = \"NULL\"\n"
         "\tif v3 <> \"\" and not (isNumeric(v3) and InStr(v3, \",\") = 0) then v3 = \"NULL\"\n"
         "\tstrList = \"PRC_orders_pick \" & v0 & \",\" & \"'\" & SingleQuoteToDouble(v1) & "
         "\"',\" & \"'\" & SingleQuoteToDouble(v2) & \"',\" & v3\n"},
        {{FieldTypeText, FieldTypeMoney},
         true,
         "\tif v1 <> \"\" and not (isNumeric(v1) and InStr(v1, \",\") = 0) then v1 = \"NULL\"\n"
         "\tstrList = \"PRC_orders_pick \" & \"'\" & SingleQuoteToDouble(v0) & \"',\" & v1\n"},
        {{}, true, "\tstrList = \"PRC_orders_pick \"\n"},
        {{FieldTypeInt}, false, ""},
    };
    for (const Case& c : cases)
    {
        ClassicPageFixture page;
        Procedure* procedure = page.AddProcedure("PRC_orders_pick");
        ProcedureInvokation call;
        call.SetProcedure(c.withProcedure ? procedure : nullptr);
        for (std::size_t i = 0; i < c.argumentTypes.size(); ++i)
        {
            Field* field = page.AddField(("f" + std::to_string(i)).c_str(), c.argumentTypes[i]);
            ClassicPageFixture::AddArgument(
                *procedure, call, field,
                page.MapVariable(field, ("v" + std::to_string(i)).c_str()));
        }
        // A trailing pair with neither field nor variable, which no expected query mentions.
        call.AddVariablePair(new VariablePair{nullptr, nullptr});
        TextFile out = Collector();
        GenerationReport generation;
        FormControlWriter(page.File(1), generation).WriteListQuery(out, &call, "strList", 1);
        EXPECT_EQ(CString(c.expected), out.GetBuffer());
    }
}

// On EOF each variable gets an empty value by type: 0 for count's Int and "" for name's Varchar.
// Otherwise it reads the recordset column named after its field.
TEST(FieldGridTest, RecordAssignmentsReadOrEmptyEveryVisibleMappedField)
{
    ClassicPageFixture page;
    Field* count = page.AddField("count", FieldTypeInt);
    Field* name = page.AddField("name", FieldTypeVarchar);
    Field* hidden = page.AddField("secret", FieldTypeVarchar);
    auto* visibility = new FieldVisibility(hidden);
    visibility->SetVisibilityKind(FieldVisibility::Invisible);
    page.File(3)->AddFieldVisibility(visibility);
    page.MapVariable(count, "countVar");
    page.MapVariable(name, "nameVar");
    page.MapVariable(hidden, "secretVar");
    // The page's maps plus a null entry and a map with a null variable. Neither appears in the
    // expected text, and neither does secretVar, which is hidden on File(3).
    std::vector<FieldVariableMap*> maps = page.Page().GetFieldVariableMaps();
    maps.push_back(nullptr);
    maps.push_back(new FieldVariableMap{name, nullptr});
    TextFile out = Collector();
    // The update action page follows the visibility of the update page.
    GenerationReport generation;
    // Indent 2 puts two tabs before the IF lines and three before the assignments.
    FormControlWriter(page.File(4), generation).WriteRecordAssignments(out, maps, "rsQry", 2);
    delete maps.back();
    EXPECT_EQ(CString("\t\tIF rsQry.EOF then\n"
                      "\t\t\tcountVar = 0\n"
                      "\t\t\tnameVar = \"\"\n"
                      "\t\tELSE\n"
                      "\t\t\tcountVar = rsQry(\"count\")\n"
                      "\t\t\tnameVar = rsQry(\"name\")\n"
                      "\t\tEND IF\n"),
              out.GetBuffer());
}
} // namespace
