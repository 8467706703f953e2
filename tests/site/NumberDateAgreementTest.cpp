// The checks that the written pages apply to a typed box and the server's reader of the posted
// value, run over the same edge texts for every field type of the program and every date format a
// project can choose: the page's script (node) and the reader (mono) take and refuse the same
// texts with the same messages, the classic page's script takes the same, and what they take the
// database stores as typed.
#include "entities/AspFile.h"
#include "entities/Class.h"
#include "entities/Form.h"
#include "gen_classic/FormControlWriter.h"
#include "gen_web/AspxScriptWriter.h"
#include "gen_web/PageFileKinds.h"
#include "gen_web/PostedValueRead.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/GenerationReport.h"
#include "model/Identifiers.h"
#include "model/Module.h"
#include "model/Table.h"
#include "model/TableFormCreator.h"
#include "model/TextFile.h"
#include "platform/core/HostPath.h"
#include "shell/logic/ProjectProperties.h"
#include "tests/gen_web/GenWebProject.h"
#include "tests/gen_web/UtilLibrary.h"
#include "tests/model/ModelBuilders.h"
#include "tests/site/GeneratedSite.h"
#include "tests/site/SiteDatabase.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <regex>
#include <span>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#ifndef WEAVO_TEST_DATA
#error "WEAVO_TEST_DATA names the folder of the test data"
#endif

namespace
{
namespace fs = std::filesystem;

// Texts that denote a number as PostgreSQL reads them: blanks, signs, zeros and points, and the
// bounds of an int, a decimal of 5 digits, a bigint, money and 38 digits, within and beyond.
const char* const numbers[] = {
    "0",     "-0",     "+12",    " 7 ",        "\t42\t",     "007",         "05042024",
    "12.50", "12.",    ".5",     "-.5",        "1.2345",     "1.23456",     "1.23450000",
    "99999", "-99999", "100000", "2147483647", "2147483648", "-2147483648", "-2147483649"};
const char* const bigNumbers[] = {"9223372036854775807",   "9223372036854775808",
                                  "-9223372036854775808",  "-9223372036854775809",
                                  "922337203685477.5807",  "922337203685477.5808",
                                  "-922337203685477.5808", "-922337203685477.5809"};
const char* const longNumbers[] = {"00000000000000000000000000000000000000000000000012",
                                   "1.500000000000000000000000000000000000000000000",
                                   "12345678901234567890123456789012345678",
                                   "123456789012345678901234567890123456789",
                                   "0.00000000000000000000000000000000000001",
                                   "0.000000000000000000000000000000000000001"};
// Numbers between blanks that PostgreSQL does not drop, and the number each denotes.
const std::pair<const char*, const char*> blankedNumbers[] = {{"\u00a07\u3000", "7"},
                                                              {"\ufeff7", "7"}};
// Numbers with an exponent, which a float column takes (as its pages show a float whose digits
// would not fit) and no other.
const char* const exponentNumbers[] = {
    "1e3", "-1.5E-30", "2.5e+5", "1E+40", "-1.7976931348623157E+308", "4.94065645841247E-324"};
// Texts that denote neither a number nor a date.
const char* const neither[] = {"\u00857", ".",     "-",      "+-1",          "1e400",
                               "1e-400",  "1e",    "1 e5",   "1e00005",      "0x1F",
                               "1,000",   "1 000", "12,50",  "\u0661\u0662", "Infinity",
                               "",        "   ",   "\u3000", "2024-04-05",   "today"};
// Dates typed day first and the date each denotes (ISO).
const std::pair<const char*, const char*> dates[] = {
    {"5/4/2024", "2024-04-05"},   {" 5/4/2024\u00a0", "2024-04-05"}, {"05-04-2024", "2024-04-05"},
    {"05/4-2024", "2024-04-05"},  {"29/2/2024", "2024-02-29"},       {"29/2/2000", "2000-02-29"},
    {"31/12/9999", "9999-12-31"}, {"1/1/1753", "1753-01-01"}};
// Texts typed day first that denote no date.
const char* const noDates[] = {"0000000005/04/2024", "005/04/2024", "5/004/2024", "5/4/24",
                               "5/4/02024",          "29/2/2023",   "29/2/1900",  "31/4/2024",
                               "31/12/1752",         "0/1/2024",    "1/0/2024",   "1/13/2024",
                               "5.4.2024",           "5 /4/2024",   "+5/4/2024",  "5/4/2024 10:00"};

// A typed text and what it denotes: a number (of a float column only, with floatOnly), a date
// (ISO) or nothing ("").
struct EdgeText
{
    std::string text;
    std::string number;
    std::string date;
    bool floatOnly = false;
};

// The edge texts, dates in the format's order of parts: a month-first format swaps the day and
// the month, keeping the blanks and the separators.
std::vector<EdgeText> EdgeTexts(const std::string& format)
{
    std::vector<EdgeText> texts;
    for (std::span<const char* const> list :
         std::initializer_list<std::span<const char* const>>{numbers, bigNumbers, longNumbers})
        for (const char* number : list)
            texts.push_back({number, number, ""});
    for (const auto& [text, number] : blankedNumbers)
        texts.push_back({text, number, ""});
    for (const char* number : exponentNumbers)
        texts.push_back({number, number, "", /*floatOnly=*/true});
    for (const char* text : neither)
        texts.push_back({text, "", ""});
    const std::regex dayAndMonth("^( ?)([^ /.-]*)( ?[/.-])([^/.-]*)");
    const auto typed = [&](const std::string& text)
    {
        return format.starts_with("dd")
                   ? text
                   : std::regex_replace(text, dayAndMonth, "$1$4$3$2",
                                        std::regex_constants::format_first_only);
    };
    for (const auto& [text, date] : dates)
        texts.push_back({typed(text), "", date});
    for (const char* text : noDates)
        texts.push_back({typed(text), "", ""});
    return texts;
}

// The parts with the separator between them.
std::string Joined(const std::vector<std::string>& parts, char separator)
{
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i)
        joined += (i == 0 ? "" : std::string(1, separator)) + parts[i];
    return joined;
}

// A table for each field type with one required column "typed" (a decimal of 5 digits, a text of
// 100 characters) and its form, its database made once, its pages and classes written for each
// date format.
TEST(NumberDateAgreement, PagesAndServerTakeTheSameTextsAndTheDatabaseStoresThem)
{
    // Named as the stand-in database class's namespace.
    GenWebProject fixture;
    fixture.Project().SetProjectName("Guard");
    for (const int type : FieldTypeCodes())
    {
        auto* field = new Field;
        field->Set("typed", "typed", type, IsNumberColumnType(type) ? 0 : 100, 5, nullptr, "",
                   false, false, /*allowNullFlag=*/false, false, false);
        field->SetType(type);
        CString name = "t_" + field->GetTypeName();
        Table* table = NewTable(name.MakeLower());
        field->SetTable(table);
        table->AddField(field);
        fixture.Base().AddTable(table);
        TableFormCreator(table, &fixture.Project()).CreateForm();
    }
    fs::path log;
    fixture.Project().SetSqlServerDatabase(0);
    served_site::CreateSiteDatabase(fixture.Project(), fixture.Root(), log);
    ASSERT_FALSE(testing::Test::HasFatalFailure());
    const fs::path root = fixture.Root();
    const fs::path bin = root / "Guard" / "Guard" / "bin";
    for (const char* format : ProjectProperties::kDateFormats)
    {
        SCOPED_TRACE(format);
        fixture.Project().SetDateFormat(format);
        const std::vector<EdgeText> texts = EdgeTexts(format);
        std::vector<std::string> typed, scripts;
        for (const EdgeText& text : texts)
            typed.push_back(text.text);
        // Every control kind that a form's Add page checks as a typed box, on every table: the
        // scripts of the ASP.NET and classic pages, and the reader's C# expression.
        std::vector<std::pair<Table*, int>> boxes;
        std::string reads = "namespace Guard\n{\nstatic partial class Reads\n{\n"
                            "public static readonly Read[] All = {\n";
        for (Form* form : fixture.Base().GetMasterForms())
        {
            AspFile* page = form->FindAspFileByType(formAddFileKind);
            FieldRep* control =
                form->GetFieldRepForField(form->GetTitleTable()->FindFieldByName("typed"));
            control->SetMandatory(true);
            for (int kind = 0; kind < FieldRepData::ControlKindCount; ++kind)
            {
                control->GetFieldRepData()->SetControlKind(kind);
                if (MasterRequirement(*page, *control) != ScriptRequirement::text)
                    continue;
                TextFile aspnet(false, false, '=', 60), classic(false, false, '=', 60);
                AspxScriptWriter(*page, fixture.Project(), aspnet).WriteValidateData({control}, 0);
                GenerationReport generation;
                FormControlWriter(page, generation).WriteFieldChecks({control}, classic);
                scripts.insert(scripts.end(),
                               {aspnet.GetBuffer().str(), classic.GetBuffer().str()});
                reads += "(util, value) => " +
                         std::string(PostedValueRead(*page, *control, "value", "").str()) + ",\n";
                boxes.emplace_back(form->GetTitleTable(), kind);
            }
            control->GetFieldRepData()->SetControlKind(FieldRepData::TextBox);
        }
        WriteHostFile(root / "texts", Joined(typed, '\0'));
        WriteHostFile(root / "scripts", Joined(scripts, '\0'));
        const ToolResult page =
            RunTool("node " + ShellQuoted(fs::path(WEAVO_NODE_TESTS) / "number-date-checks.mjs") +
                    " " + ShellQuoted(fs::path(ProgramFolder()) / "KestraneWeavoFiles") + " " +
                    ShellQuoted(format) + " " + ShellQuoted(root / "texts") + " " +
                    ShellQuoted(root / "scripts"));
        ASSERT_EQ(0, page.exitCode) << page.output;

        // The reader and the data classes under mono, the site compiled on the test's stand-in
        // database class.
        served_site::GeneratedSite site(fixture.Project(), root);
        served_site::WriteForPostgres(site);
        ASSERT_FALSE(testing::Test::HasFatalFailure());
        WriteHostFile(root / "Reads.cs", reads + "};\n}\n}\n");
        const std::string driver = ShellQuoted(bin / "NumberDateDriver.exe");
        const ToolResult build =
            RunTool("mcs -out:" + driver + " -r:" + ShellQuoted(bin / "Guard.dll") + references +
                    " " + ShellQuoted(root / "Reads.cs") + " " +
                    ShellQuoted(fs::path(WEAVO_TEST_DATA) / "site" / "NumberDateDriver.cs"));
        ASSERT_EQ(0, build.exitCode) << build.output;
        const ToolResult read = RunTool("mono " + driver + " read " + ShellQuoted(root / "texts"));
        ASSERT_EQ(0, read.exitCode) << read.output;

        // The page's script and the reader take each text or refuse it with the same message, a
        // line for each check and text, and the classic page's script takes what they take.
        EXPECT_EQ(page.output, read.output);
        std::vector<std::string> verdicts;
        std::istringstream lines(read.output);
        for (std::string line; std::getline(lines, line);)
            verdicts.push_back(line);
        ASSERT_EQ(boxes.size() * texts.size(), verdicts.size());
        // What a text box takes denotes a value of its column, which the database stores.
        std::vector<std::string> values;
        for (std::size_t i = 0; i < verdicts.size(); ++i)
        {
            const auto [box, kind] = boxes[i / texts.size()];
            const EdgeText& text = texts[i % texts.size()];
            if (!verdicts[i].empty() || kind != FieldRepData::TextBox)
                continue;
            const int type = box->FindFieldByName("typed")->GetTypeCode();
            const std::string expected =
                type == FieldTypeDateTime ? text.date
                : IsNumberColumnType(type)
                    ? (text.floatOnly && type != FieldTypeFloat ? std::string() : text.number)
                    : text.text;
            const std::string table = box->GetTableName().str();
            EXPECT_FALSE(expected.empty()) << table << " takes [" << text.text << "]";
            const Class* dataClass = fixture.Project().GetClassForTable(box, false);
            ASSERT_NE(dataClass, nullptr);
            values.push_back(Joined({CSharpIdentifier(dataClass->GetFieldName()).str(), table,
                                     std::to_string(i / texts.size()), text.text, expected},
                                    '\0'));
        }
        // Every type takes some text but the image column, which holds no typed value.
        EXPECT_LT(200u, values.size());
        WriteHostFile(root / "values", Joined(values, '\n'));
        const ToolResult stored =
            RunTool("mono " + driver + " store " + ShellQuoted(root / "values"));
        EXPECT_EQ(0, stored.exitCode) << stored.output;
    }
}
} // namespace
