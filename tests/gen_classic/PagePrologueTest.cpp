/*
 * Checks the VBScript that PagePrologue writes for classic pages, comparing it with golden files,
 * exact strings and a script checker. PrologueForm builds one orders form through
 * ClassicPageFixture and wires the combo's change event to a procedure call. WritePieces then
 * drives a fresh PagePrologue through its writers in a fixed order, all into one collector, and
 * requires the refusal list to stay empty. The other tests call single writers on a bare fixture
 * or on a report. The last test checks VariableValueText and ComparedValueText directly, row by
 * row.
 */
#include "gen_classic/PagePrologue.h"

#include "entities/ApplicationReport.h"
#include "entities/ReportField.h"
#include "entities/ReportGroup.h"
#include "gen_classic/ClassicText.h"

#include "model/EventRecmpFields.h"
#include "model/Field.h"
#include "model/GenerationReport.h"

#include "tests/gen_classic/ClassicGolden.h"
#include "tests/gen_classic/ClassicPageFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// The orders form with a customer combo (a foreign key that allows null) whose change runs a
// procedure refilling the key, a date, a name with a default and a quantity with a default,
// and a text box on the name that posts its own value.
class PrologueForm
{
public:
    PrologueForm()
    {
        // Key() is the fixture's key field, and each AddField adds another field to the fixture.
        // Only note is added without the allowNull argument, so it is the one field whose
        // nullability is left to the fixture.
        Field* key = m_page.Key();
        Field* customer = m_page.AddField("customer", FieldTypeInt, /*allowNull=*/true,
                                          /*foreignKey=*/true);
        Field* date = m_page.AddField("odate", FieldTypeDateTime, /*allowNull=*/true);
        Field* name = m_page.AddField("name", FieldTypeVarchar, /*allowNull=*/true);
        Field* quantity = m_page.AddField("qty", FieldTypeFloat, /*allowNull=*/true);
        Field* note = m_page.AddField("note", FieldTypeInt);
        // Every field gets its own page variable. nameVar and qtyVar carry the defaults named in
        // the class comment; the name default holds a double quote, so the writers must escape it
        // inside a string literal.
        m_page.MapVariable(key, "ordersId");
        Variable* customerVariable = m_page.MapVariable(customer, "customerVar");
        m_page.MapVariable(date, "odateVar");
        Variable* nameVariable = m_page.MapVariable(name, "nameVar", Variable::pageKind, "ab\"c");
        m_page.MapVariable(quantity, "qtyVar", Variable::pageKind, "0");
        m_page.MapVariable(note, "noteVar");
        // A shared variable mapped with no field at all, alongside the field-bound page variables.
        m_page.MapVariable(nullptr, "shared", Variable::sharedKind);

        // The date control is added to the page but is left out of the control lists handed to the
        // writers below.
        m_combo = m_page.AddControl(customer, FieldRepData::ComboBox);
        m_nameBox = m_page.AddControl(name, FieldRepData::TextBox);
        m_page.AddControl(date, FieldRepData::DateTime);
        // The fill procedure takes customer and name as arguments through their page variables.
        // Its call maps results back onto key, date, name and quantity through the variables
        // already mapped to them, so FindFieldVariableMapByField must find a map for each of those
        // fields.
        Procedure* procedure = m_page.AddProcedure("PRC_orders_fill");
        auto* call = new ProcedureInvokation;
        call->SetProcedure(procedure);
        ClassicPageFixture::AddArgument(*procedure, *call, customer, customerVariable);
        ClassicPageFixture::AddArgument(*procedure, *call, name, nameVariable);
        for (Field* result : {key, date, name, quantity})
            call->AddFieldVariableMap(new FieldVariableMap{
                result, m_page.Page().FindFieldVariableMapByField(result)->variable});
        // The recompute hangs on the combo's data but names the name box, so changing the customer
        // reruns the fill call for that box.
        auto* onChange = new EventRecmpFields;
        onChange->AddProcedureRecompute(m_nameBox, call);
        m_combo->GetFieldRepData()->AddEventRecmpFields(onChange);
    }

    // Writes every prologue piece for one file kind into a single buffer, each piece preceded by a
    // VBScript comment line naming its writer so a golden diff shows which piece changed. Kinds up
    // to 4 reuse the fixture's files and larger kinds get a newly added file, so kind 11 in the
    // test below takes the AddFile path.
    std::string WritePieces(int fileKind)
    {
        AspFile* file = fileKind <= 4 ? m_page.File(fileKind) : m_page.AddFile(fileKind);
        TextFile out = Collector();
        std::vector<CString> refusals;
        GenerationReport generation;
        PagePrologue prologue(file, out, refusals, generation);
        const std::vector<FieldVariableMap*>& maps = m_page.Page().GetFieldVariableMaps();
        out.Write(0, "' WritePagePrologue\n");
        // The two menu handler names, all of the page's maps and both listed controls go to the
        // page prologue.
        prologue.WritePagePrologue({"fnTop", "fnLeft"}, maps, {m_combo, m_nameBox}, 0);
        out.Write(0, "' WriteDims\n");
        // An empty first list; APageWithoutVariablesStillNamesItsMenuHandlers shows that the menu
        // handler names are still declared in that case.
        prologue.WriteDims({}, maps, 1);
        out.Write(0, "' WriteFieldRequestBlocks\n");
        prologue.WriteFieldRequestBlocks({m_combo, m_nameBox}, 0);
        out.Write(0, "' WriteExtractDataFunction\n");
        // Only odate is passed in the second list, and withAction is true, so the action handling
        // is part of the golden text.
        prologue.WriteExtractDataFunction(maps, {m_page.Page().FindMappedFieldByName("odate")},
                                          {m_combo, m_nameBox}, /*withAction=*/true, 0);
        out.Write(0, "' WriteDerivedFieldQueries\n");
        prologue.WriteDerivedFieldQueries();
        // The name default becomes a string literal on its varchar field and the quantity's 0 a
        // bare number on its float field, as the value test at the end shows for those types, so
        // no refusal is expected here.
        EXPECT_TRUE(refusals.empty());
        return out.GetBuffer().GetString();
    }

private:
    ClassicPageFixture m_page;
    FieldRep* m_combo;
    FieldRep* m_nameBox;
};

// The pieces on an add page (no key read), an update page (the key read and the Recompute
// flag) and an action page (no menu handler names).
TEST(PagePrologueTest, PiecesOfAnAddAnUpdateAndAnActionPage)
{
    // Kinds 1, 3 and 2 use the fixture's own files and 11 a newly added one. Each kind gets a
    // fresh form so no writer state carries over, and the text is wrapped in script delimiters
    // before both the golden comparison and the script check.
    for (const int kind : {1, 3, 2, 11})
    {
        const std::string text = PrologueForm().WritePieces(kind);
        ExpectGolden("prologue_kind" + std::to_string(kind) + ".asp", "<%\n" + text + "%>\n");
        // ScriptProblems must report nothing for the wrapped text; the kind is streamed so a
        // failure names the file kind.
        EXPECT_EQ("", Joined(ScriptProblems("<%\n" + text + "%>\n"))) << kind;
    }
}

// Writes the main body of an action page whose only variable is the key, once without and once
// with the remove case.
TEST(PagePrologueTest, ActionPageMainValidatesUnlessRemoving)
{
    for (const bool withRemove : {false, true})
    {
        ClassicPageFixture page;
        page.MapVariable(page.Key(), "ordersId");
        TextFile out = Collector();
        std::vector<CString> refusals;
        GenerationReport generation;
        PagePrologue(page.File(2), out, refusals, generation)
            .WriteActionPageMain(page.Page().GetFieldVariableMaps(), {"fnTop"}, withRemove, 0);
        // With removal allowed, validation is wrapped so that a Remove action skips ValidateData;
        // without it ValidateData runs unconditionally. The rest of the expected text is the same
        // in both runs: the Dims for fnTop and ordersId, then login, connection, extract, query,
        // close and redirect, in that order.
        const CString validate = withRemove ? "\tIf sAct <> \"Remove\" Then\n"
                                              "\t\tcall ValidateData()\n"
                                              "\tEnd If\n\n"
                                            : "\tcall ValidateData()\n";
        EXPECT_EQ("<%@ LANGUAGE = \"VBScript\" %>\n"
                  "<!-- #include file = \"../_system/includes/functions.asp\"-->\n\n"
                  "<%\n"
                  "\tDim fnTop\n"
                  "\tDim ordersId\n\n"
                  "\tcall Check_Login()\n"
                  "\tcall OpenConnection()\n\n"
                  "\tcall ExtractData()\n\n" +
                      validate +
                      "\tcall ExecuteQuery()\n\n"
                      "\tcall CloseConnection()\n\n"
                      "\tResponse.Redirect (redir)\n\n",
                  out.GetBuffer());
    }
}

// A report reads the values of its column controls, the date-time one from its three parts;
// other pages and a button column read nothing; the login calls stand between empty lines.
TEST(PagePrologueTest, ReportColumnReadsAndLoginCalls)
{
    // The report's only group holds four columns: a date-time control, a button, a column with no
    // control and a text box.
    ApplicationReport report;
    auto* group = new ReportGroup(&report, nullptr);
    report.AddReportGroup(group);
    const std::pair<const char*, int> columns[] = {{"unit price", FieldRepData::DateTime},
                                                   {"pay", FieldRepData::Button},
                                                   {"bare", -1},
                                                   {"qty", FieldRepData::TextBox}};
    for (const auto& [name, kind] : columns)
    {
        auto* column = new ReportField;
        column->SetName(name);
        // A negative kind marks the column that gets no control property at all.
        if (kind >= 0)
        {
            auto* property = new ReportFieldControlProperty;
            auto* control = new FieldRep;
            auto* data = new FieldRepData;
            data->SetControlKind(kind);
            data->SetCaption(name);
            control->AttachFieldRepData(data);
            property->SetControl(control);
            column->SetControlProperty(property);
        }
        group->AddReportField(column);
    }
    // The file is owned by the report, which is what makes the prologue write column reads for it.
    AspFile file;
    file.SetOwnerPage(&report);
    TextFile out = Collector();
    std::vector<CString> refusals;
    GenerationReport generation;
    PagePrologue prologue(&file, out, refusals, generation);
    // Reads come first and the login calls second, in the same buffer, so the expected text shows
    // them in that order.
    prologue.WriteReportFieldRequestReads(1);
    prologue.WriteLoginCheckCalls();
    ClassicPageFixture form;
    // The same read call on a form's file adds nothing, which the expected text confirms by ending
    // after the login block.
    PagePrologue(form.File(1), out, refusals, generation).WriteReportFieldRequestReads(1);
    // The space in unit price becomes an underscore in both the variable and the request names.
    // The date-time column combines its text part with two numeric parts prefixed lst_hrs_txt_ and
    // lst_mins_txt_, while the button and bare columns produce no line.
    EXPECT_EQ(CString("\t\tunit_price = MakeDateTimeVar(ReadRequestText(\"unit_price\", "
                      "\"unit_price\"), ReadRequestNumber(\"lst_hrs_txt_unit_price\", "
                      "\"unit_price\"), ReadRequestNumber(\"lst_mins_txt_unit_price\", "
                      "\"unit_price\"))\n"
                      "\t\tqty = ReadRequestText(\"qty\", \"qty\")\n"
                      "\n"
                      "\tcall Check_Login()\n"
                      "\tcall OpenConnection()\n"
                      "\tcall GetCurrentFileAndDesignation()\n"
                      "\n"),
              out.GetBuffer());
}

// On a page named order list, WriteDims with no variables still declares and assigns both menu
// handler names. Each name is built from the page name with its space turned into an underscore,
// then add_, then Top or Left.
TEST(PagePrologueTest, APageWithoutVariablesStillNamesItsMenuHandlers)
{
    ClassicPageFixture page;
    page.Page().SetName("order list");
    TextFile out = Collector();
    std::vector<CString> refusals;
    GenerationReport generation;
    PagePrologue(page.File(1), out, refusals, generation).WriteDims({}, {}, 0);
    EXPECT_EQ(CString("Dim formTopMenuFunctionName, formLeftMenuFunctionName\n"
                      "formTopMenuFunctionName = \"order_list_add_Top_MenuOnClick\"\n"
                      "formLeftMenuFunctionName = \"order_list_add_Left_MenuOnClick\"\n"),
              out.GetBuffer());
}
} // namespace

// A variable's default stands bare in VBScript only as a value that runs no statement: a number
// of its field's number type, a date expression, a call with numbers; else a string literal
// where the field's values are texts, and a refusal where they reach SQL bare. A value compared
// with an int stands bare only as a whole number of int.
TEST(PagePrologueTest, AValueStandsBareOnlyWhereItRunsNoStatement)
{
    // A value that would close an If and run a Response.Write if it were written bare; the rows
    // expect it either quoted or refused.
    const char* const code = "1 Then Response.Write(7*7) : If 1";
    struct Row
    {
        int type;
        const char* value;
        const char* written;
        const char* refusal;
    };
    // Rows with this type pass a null field, so the value is judged with no field type at all.
    const int noField = -1;
    // Each row gives the field type, the default, the expected VBScript text and the expected
    // refusal reason; an empty written text always goes with a reason. For example, " 42 " on an
    // int is trimmed to 42. 2147483648 is one past the largest int, so it is refused for int but
    // written bare for bigint. 2024-01-31 on a date-time is not a date expression, so it becomes a
    // string literal.
    const Row rows[] = {
        {FieldTypeVarchar, "ab\"c %>", "\"ab\"\"c %\" & \">\"", ""},
        {FieldTypeNText, code, "\"1 Then Response.Write(7*7) : If 1\"", ""},
        {FieldTypeInt, " 42 ", "42", ""},
        {FieldTypeInt, "-2147483648", "-2147483648", ""},
        {FieldTypeInt, "2147483648", "", "it is no whole number of int"},
        {FieldTypeInt, code, "", "it is no whole number of int"},
        {FieldTypeBigInt, "2147483648", "2147483648", ""},
        {FieldTypeFloat, "1.5e3", "1.5e3", ""},
        {FieldTypeDecimal, "1.5e3", "", "it is no decimal number"},
        {FieldTypeMoney, "-3.25", "-3.25", ""},
        {FieldTypeMoney, "0--", "", "it is no decimal number"},
        {FieldTypeImage, "1", "", "a field of this type takes no default value"},
        {FieldTypeDateTime, "Now", "Now", ""},
        {FieldTypeDateTime, "DateSerial(2024, 1, 31)", "DateSerial(2024, 1, 31)", ""},
        {FieldTypeDateTime, "#1/31/2024 10:15 AM#", "#1/31/2024 10:15 AM#", ""},
        {FieldTypeDateTime, "2024-01-31", "\"2024-01-31\"", ""},
        {FieldTypeDateTime, "Now : Response.Write(7*7)", "\"Now : Response.Write(7*7)\"", ""},
        {FieldTypeDateTime, "DateValue(\"x\")", "\"DateValue(\"\"x\"\")\"", ""},
        {noField, "New(1)", "New(1)", ""},
        {noField, "Date()", "Date()", ""},
        {noField, code, "",
         "a value with \"(\" is written only as a call with numbers for "
         "arguments, as Date() or Round(2.5, 0)"},
        {noField, "Round(., 0)", "",
         "a value with \"(\" is written only as a call with numbers for arguments, as Date() or "
         "Round(2.5, 0)"},
        {noField, "Eval(\"x\")", "",
         "a value with \"(\" is written only as a call with numbers "
         "for arguments, as Date() or Round(2.5, 0)"},
        {noField, "Now", "\"Now\"", ""},
    };
    // All rows share one fixture, and each typed row adds one more field named f to it.
    ClassicPageFixture page;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.type) + " " + row.value);
        const Field* field = row.type == noField ? nullptr : page.AddField("f", row.type);
        // VariableValueText returns the text and the refusal together. A refusal names the value,
        // the variable and the reason, and ends with where to correct it.
        const VbsValue written = VariableValueText(field, "v", row.value);
        EXPECT_EQ(CString(row.written), written.text);
        EXPECT_EQ(*row.refusal == '\0' ? CString()
                                       : "the default value \"" + CString(row.value) +
                                             "\" of variable \"v\" is not written: " + row.refusal +
                                             "; correct it in Manage Variables",
                  written.refusal);
    }
    // Against an int field, ComparedValueText trims " 5" to a bare 5 but quotes the code string
    // instead of refusing it. Against a text field or no field, the same 5 is quoted.
    const Field* number = page.AddField("n", FieldTypeInt);
    const Field* text = page.AddField("t", FieldTypeVarchar);
    EXPECT_EQ(CString("5"), ComparedValueText(number, " 5"));
    EXPECT_EQ(CString("\"1 Then Response.Write(7*7) : If 1\""), ComparedValueText(number, code));
    EXPECT_EQ(CString("\"5\""), ComparedValueText(text, "5"));
    EXPECT_EQ(CString("\"5\""), ComparedValueText(nullptr, "5"));
}
