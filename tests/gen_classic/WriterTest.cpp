/*
 * Checks the classic page writer's shared text operations against a small fixture page. Each test
 * fills a PageWriteInfo with field-to-variable maps, calls one operation through OpenWriter, and
 * compares the generated body text. The fixture page has three fields: a varchar field shown as a
 * text area, an int field with no control, and a char field shown as radio buttons with the
 * display texts Big and Small. Every writer here is given a PageWriteInfo before any write call.
 */
#include "gen_classic/Writer.h"
#include "gen_classic/PageWriteInfo.h"

#include "model/GenerationReport.h"

#include "tests/gen_classic/ClassicPageFixture.h"

#include <gtest/gtest.h>

namespace
{
// A writer whose shared text operations the tests call one by one.
class OpenWriter : public Writer
{
public:
    using Writer::GetControlVariable;
    using Writer::HasLaterControlA;
    using Writer::HasLaterControlB;
    using Writer::IsSkippedField;
    using Writer::WriteProcedureCallString;
    using Writer::Writer;
    using Writer::WriteRequestAssignment;
    using Writer::WriteVariableDims;

    // Gives the converted form of a parameter by wrapping the name from the pair's second element
    // in CInt(...). In the procedure test with convert set, the variable user therefore comes out
    // as CInt(user), which marks where this name is used.
    CString GetParameterValueName(const VariablePair& pair, FormInterface*) override
    {
        return "CInt(" + pair.second->GetFieldName() + ")";
    }

private:
    // These request reads are left empty because no test here reaches them; only the operations
    // made public above are exercised.
    void WriteKeyRequestRead(const FieldVariableMap&, int) override {}
    void WriteActionRequestRead(int) override {}
    void WriteFieldRequestRead(const FieldVariableMap&, int) override {}
};

class WriterTest : public ::testing::Test
{
protected:
    // Builds the page shared by every test. The name field gets a text area, the count field gets
    // no control, and the kind field gets radio buttons. The info is pointed at that page and its
    // orders table.
    WriterTest()
    {
        m_name = m_page.AddField("name", FieldTypeVarchar);
        m_count = m_page.AddField("count", FieldTypeInt);
        m_kind = m_page.AddField("kind", FieldTypeChar);
        m_page.AddControl(m_name, FieldRepData::TextArea);
        m_page.AddControl(m_kind, FieldRepData::RadioButton)
            ->GetFieldRepData()
            ->SetDisplayTexts("Big,Small");
        m_info->page = &m_page.Page();
        m_info->table = &m_page.OrdersTable();
        m_writer.AddPageWriteInfo(m_info);
    }

    // Registers a mapping on the fixture page and returns the newest map. This relies on
    // MapVariable appending its map to the end of GetFieldVariableMaps.
    FieldVariableMap* Map(Field* field, const char* name, int kind, const char* value = "")
    {
        m_page.MapVariable(field, name, kind, value);
        return m_page.Page().GetFieldVariableMaps().back();
    }

    ClassicPageFixture m_page;
    Field* m_name;
    Field* m_count;
    Field* m_kind;
    GenerationReport m_report;
    // Members initialize in declaration order, so m_page, m_report and m_info already exist when
    // m_writer takes m_page.File(2) and the report.
    PageWriteInfo* m_info = new PageWriteInfo;
    OpenWriter m_writer{"C:\\site\\", m_page.File(2), m_report};
};

TEST_F(WriterTest, DimLinesDeclareTheKeyAndTheVariablesWithControls)
{
    // The key map is written on its own Dim line and left out of the listA line. listB keeps only
    // variables whose field has a control: countParam has no control and deleted maps the skipped
    // Is_Deleted field, so only nameParam and kindParam remain.
    m_info->keyMap = Map(m_page.Key(), "ordersId", Variable::pageKind);
    m_info->listA = {m_info->keyMap, Map(m_count, "countVar", Variable::pageKind),
                     Map(nullptr, "mode", Variable::pageKind)};
    m_info->listB = {
        Map(m_name, "nameParam", Variable::parameterKind),
        Map(m_count, "countParam", Variable::parameterKind),
        Map(m_page.OrdersTable().FindFieldByName("Is_Deleted"), "deleted", Variable::parameterKind),
        Map(m_kind, "kindParam", Variable::parameterKind)};
    m_writer.WriteVariableDims(1);
    EXPECT_EQ(CString("\tDim ordersId\n"
                      "\tDim countVar, mode\n"
                      "\tDim nameParam, kindParam\n"),
              m_writer.GetBody());
    // HasLaterControlB(i) looks for a listB entry with a control after index i. From index 0 and
    // from index 2 it finds kindParam at index 3; from index 3 nothing follows. In listA, neither
    // countVar nor the field-less mode has a control.
    EXPECT_TRUE(m_writer.HasLaterControlB(0));
    EXPECT_TRUE(m_writer.HasLaterControlB(2));
    EXPECT_FALSE(m_writer.HasLaterControlB(3));
    EXPECT_FALSE(m_writer.HasLaterControlA(0));

    m_info->keyMap = nullptr;
    m_info->listA.clear();
    m_info->listB.clear();
    // A second writer with an empty info shows that empty lists still leave their two line breaks,
    // giving exactly "\n\n".
    OpenWriter empty("C:\\site\\", m_page.File(2), m_report);
    empty.AddPageWriteInfo(new PageWriteInfo);
    empty.WriteVariableDims(1);
    EXPECT_EQ(CString("\n\n"), empty.GetBody());
}

TEST_F(WriterTest, SkipsTheDeletedFlagAndTheOwnKeyAndNamesControlVariables)
{
    // The Is_Deleted flag and the table's own key are skipped; an ordinary field and a null field
    // are not.
    EXPECT_TRUE(m_writer.IsSkippedField(m_page.OrdersTable().FindFieldByName("Is_Deleted")));
    EXPECT_TRUE(m_writer.IsSkippedField(m_page.Key()));
    EXPECT_FALSE(m_writer.IsSkippedField(m_name));
    EXPECT_FALSE(m_writer.IsSkippedField(nullptr));
    // The control variable name is a prefix for the control type plus the field name: txt_ for the
    // text area and rad_ for the radio buttons. A field without a control gives an empty string.
    EXPECT_EQ(CString("txt_name"), m_writer.GetControlVariable(m_name));
    EXPECT_EQ(CString("rad_kind"), m_writer.GetControlVariable(m_kind));
    EXPECT_EQ(CString(), m_writer.GetControlVariable(m_count));
}

TEST_F(WriterTest, RequestAssignmentsFallBackToTheDefaultQuotedByType)
{
    struct Case
    {
        Field* field;
        const char* request;
        const char* value;
        const char* expected;
    };
    // Text fields read with ReadRequestText and int fields with ReadRequestNumber. An empty
    // request name falls back to the variable name v, and a null field uses v as its caption too.
    // An empty value on the radio field falls back to its first display text, Big. An empty value
    // on the text field drops the else branch. The int value 0 and Date() are written bare, while
    // say "hi" is quoted with its inner quotes doubled.
    const Case cases[] = {
        {m_name, "txt_name", "abc",
         "\tif ReadRequestText(\"txt_name\", \"name caption\") <> \"\" then\n"
         "\t\tv = ReadRequestText(\"txt_name\", \"name caption\")\n"
         "\telse\n\t\tv = \"abc\"\n\tend if\n"},
        {m_count, "", "0",
         "\tif ReadRequestNumber(\"v\", \"count caption\") <> \"\" then\n"
         "\t\tv = ReadRequestNumber(\"v\", \"count caption\")\n\telse\n\t\tv = 0\n\tend if\n"},
        {m_kind, "rad_kind", "",
         "\tif ReadRequestText(\"rad_kind\", \"kind caption\") <> \"\" then\n"
         "\t\tv = ReadRequestText(\"rad_kind\", \"kind caption\")\n"
         "\telse\n\t\tv = \"Big\"\n\tend if\n"},
        {m_name, "", "",
         "\tif ReadRequestText(\"v\", \"name caption\") <> \"\" then\n"
         "\t\tv = ReadRequestText(\"v\", \"name caption\")\n\tend if\n"},
        {nullptr, "", "Date()",
         "\tif ReadRequestText(\"v\", \"v\") <> \"\" then\n\t\tv = ReadRequestText(\"v\", \"v\")\n"
         "\telse\n\t\tv = Date()\n\tend if\n"},
        {nullptr, "", "say \"hi\"",
         "\tif ReadRequestText(\"v\", \"v\") <> \"\" then\n\t\tv = ReadRequestText(\"v\", \"v\")\n"
         "\telse\n\t\tv = \"say \"\"hi\"\"\"\n\tend if\n"},
    };
    for (const Case& c : cases)
    {
        // A fresh writer for each case keeps each body down to that one case's output.
        OpenWriter writer("C:\\site\\", m_page.File(2), m_report);
        auto* info = new PageWriteInfo;
        info->page = &m_page.Page();
        writer.AddPageWriteInfo(info);
        writer.WriteRequestAssignment(*Map(c.field, "v", Variable::pageKind, c.value), c.request,
                                      1);
        EXPECT_EQ(CString(c.expected), writer.GetBody()) << c.value;
    }
}

// Both text fields are quoted through SingleQuoteToDouble, including the nvarchar note; the int
// argument tries is not quoted.
TEST_F(WriterTest, ProcedureCallsQuoteTextParametersAndConvertOnRequest)
{
    Procedure* procedure = m_page.AddProcedure("PRC_orders_login");
    ProcedureInvokation call;
    call.SetProcedure(procedure);
    ClassicPageFixture::AddArgument(*procedure, call, m_name, Map(m_name, "user", 0)->variable);
    ClassicPageFixture::AddArgument(*procedure, call, m_count, Map(m_count, "tries", 0)->variable);
    Field* note = m_page.AddField("note", FieldTypeNVarchar);
    ClassicPageFixture::AddArgument(*procedure, call, note, Map(note, "note", 0)->variable);
    // Indent 1 puts a tab before each line and indent 0 none. Only the unconverted call emits the
    // numeric check line before the call string.
    m_writer.WriteProcedureCallString(call, "strQry", 1, /*convert=*/false);
    m_writer.WriteProcedureCallString(call, "strQry", 0, /*convert=*/true);
    // The bare value held in a variable is checked as a number first; a converted one is no
    // variable, and its conversion refuses what is no number.
    EXPECT_EQ(CString("\tif tries <> \"\" and not (isNumeric(tries) and InStr(tries, \",\") = 0) "
                      "then tries = \"NULL\"\n"
                      "\tstrQry = \"PRC_orders_login \" & \"'\" & SingleQuoteToDouble(user) & "
                      "\"',\" & tries & \",\" & \"'\" & SingleQuoteToDouble(note) & \"'\"\n"
                      "strQry = \"PRC_orders_login \" & \"'\" & SingleQuoteToDouble(CInt(user)) & "
                      "\"',\" & CInt(tries) & \",\" & \"'\" & SingleQuoteToDouble(CInt(note)) & "
                      "\"'\"\n"),
              m_writer.GetBody());
}
} // namespace
