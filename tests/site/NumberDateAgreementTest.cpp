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
#include "gen_web/ProjectWriterSet.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/Identifiers.h"
#include "model/TableFormCreator.h"
#include "model/TextFile.h"
#include "platform/core/HostPath.h"
#include "shell/logic/ProjectProperties.h"
#include "tests/gen_web/GenWebProject.h"
#include "tests/model/ModelBuilders.h"
#include "tests/site/SiteDatabase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#ifndef WEAVO_TEST_DATA
#error "WEAVO_TEST_DATA names the folder of the test data"
#endif

namespace
{
namespace fs = std::filesystem;

// Edge texts of numbers with the number each denotes as PostgreSQL reads it: null for the text
// itself, "" for no number.
struct NumberText
{
    const char* text;
    const char* number = nullptr;
};

const NumberText numberTexts[] = {{"0"},
                                  {"-0", "0"},
                                  {"+12", "12"},
                                  {" 7 ", "7"},
                                  {"\t42\t", "42"},
                                  {"\u00a07\u3000", "7"},
                                  {"\ufeff7", "7"},
                                  {"\u00857", ""},
                                  {"007", "7"},
                                  {"05042024", "5042024"},
                                  {"00000000000000000000000000000000000000000000000012", "12"},
                                  {"12.50", "12.5"},
                                  {"12.", "12"},
                                  {".5", "0.5"},
                                  {"-.5", "-0.5"},
                                  {".", ""},
                                  {"-", ""},
                                  {"+-1", ""},
                                  {"1e3", ""},
                                  {"0x1F", ""},
                                  {"1,000", ""},
                                  {"1 000", ""},
                                  {"12,50", ""},
                                  {"\u0661\u0662", ""},
                                  {"Infinity", ""},
                                  {"2147483647"},
                                  {"2147483648"},
                                  {"-2147483648"},
                                  {"-2147483649"},
                                  {"9223372036854775807"},
                                  {"9223372036854775808"},
                                  {"-9223372036854775808"},
                                  {"-9223372036854775809"},
                                  {"922337203685477.5807"},
                                  {"922337203685477.5808"},
                                  {"-922337203685477.5808"},
                                  {"-922337203685477.5809"},
                                  {"1.2345"},
                                  {"1.23456"},
                                  {"1.23450000", "1.2345"},
                                  {"99999"},
                                  {"-99999"},
                                  {"100000"},
                                  {"12345678901234567890123456789012345678"},
                                  {"123456789012345678901234567890123456789"},
                                  {"0.00000000000000000000000000000000000001"},
                                  {"0.000000000000000000000000000000000000001"},
                                  {"1.500000000000000000000000000000000000000000000", "1.5"},
                                  {"", ""},
                                  {"   ", ""},
                                  {"\u3000", ""}};

// Edge dates: the day, the month and the year as typed, the separators after the first and the
// second part, and the date they denote (ISO), "" for none.
struct DateText
{
    const char* day;
    const char* month;
    const char* year;
    const char* first;
    const char* second;
    const char* date;
};

const DateText dateTexts[] = {{"5", "4", "2024", "/", "/", "2024-04-05"},
                              {"05", "04", "2024", "-", "-", "2024-04-05"},
                              {"05", "4", "2024", "/", "-", "2024-04-05"},
                              {"0000000005", "04", "2024", "/", "/", ""},
                              {"005", "04", "2024", "/", "/", ""},
                              {"5", "004", "2024", "/", "/", ""},
                              {"5", "4", "24", "/", "/", ""},
                              {"5", "4", "02024", "/", "/", ""},
                              {"29", "2", "2024", "/", "/", "2024-02-29"},
                              {"29", "2", "2000", "/", "/", "2000-02-29"},
                              {"29", "2", "2023", "/", "/", ""},
                              {"29", "2", "1900", "/", "/", ""},
                              {"31", "4", "2024", "/", "/", ""},
                              {"31", "12", "9999", "/", "/", "9999-12-31"},
                              {"1", "1", "1753", "/", "/", "1753-01-01"},
                              {"31", "12", "1752", "/", "/", ""},
                              {"0", "1", "2024", "/", "/", ""},
                              {"1", "0", "2024", "/", "/", ""},
                              {"1", "13", "2024", "/", "/", ""},
                              {"5", "4", "2024", ".", ".", ""},
                              {"5", "4", "2024", " /", "/", ""},
                              {"+5", "4", "2024", "/", "/", ""},
                              {"5", "4", "2024 10:00", "/", "/", ""}};

// A typed text and what it denotes: a number, a date (ISO) or nothing ("").
struct EdgeText
{
    std::string text;
    std::string number;
    std::string date;
};

// The edge texts for the date format: the numbers, the dates in the format's order of parts (with
// blanks around the first one) and texts that are neither.
std::vector<EdgeText> EdgeTexts(const std::string& format)
{
    std::vector<EdgeText> texts;
    for (const NumberText& number : numberTexts)
        texts.push_back({number.text, number.number != nullptr ? number.number : number.text, ""});
    const bool dayFirst = format.starts_with("dd");
    for (const DateText& date : dateTexts)
    {
        const std::string text = std::string(dayFirst ? date.day : date.month) + date.first +
                                 (dayFirst ? date.month : date.day) + date.second + date.year;
        texts.push_back({text, "", date.date});
        if (&date == &dateTexts[0])
            texts.push_back({" " + text + "\u00a0", "", date.date});
    }
    for (const char* other : {"2024-04-05", "today"})
        texts.push_back({other, "", ""});
    return texts;
}

std::string JsonString(const std::string& text)
{
    std::string json = "\"";
    for (const char c : text)
    {
        if (c == '"' || c == '\\')
            json += std::string("\\") + c;
        else if (static_cast<unsigned char>(c) < 0x20)
        {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
        }
        else
            json += c;
    }
    return json + "\"";
}

std::string Hex(const std::string& text)
{
    std::string hex;
    for (const char c : text)
    {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(c));
        hex += pair;
    }
    return hex;
}

// The type codes of the program's field types, in code order.
std::vector<int> FieldTypes()
{
    std::vector<int> types;
    for (int code = 0;; ++code)
    {
        Field probe;
        probe.SetType(code);
        if (probe.GetTypeName().IsEmpty())
            return types;
        types.push_back(code);
    }
}

// How PostgreSQL compares the stored value of a column of the type with what was typed.
const char* Comparison(int type)
{
    switch (type)
    {
    case FieldTypeDateTime:
        return "date";
    case FieldTypeMoney:
        return "money";
    case FieldTypeFloat:
        return "float";
    default:
        return IsNumberColumnType(type) ? "number" : "text";
    }
}

// One check of a typed box: its table and control kind, the scripts of the ASP.NET and classic
// pages and the reader's C# expression.
struct BoxCheck
{
    Table* table;
    int kind;
    std::string aspnet;
    std::string classic;
    std::string read;
};

// A project of one table for each field type, each with one required column "typed" (a decimal
// of 5 digits, a text of 100 characters) and its form; the date format given.
class TypedProject
{
public:
    explicit TypedProject(const char* dateFormat)
    {
        m_fixture.Project().SetDateFormat(dateFormat);
        for (const int type : FieldTypes())
        {
            Field probe;
            probe.SetType(type);
            CString name = "t_" + probe.GetTypeName();
            Table* table = NewTable(name.MakeLower());
            auto* field = new Field;
            field->Set("typed", "typed", type, IsNumberColumnType(type) ? 0 : 100, 5, nullptr, "",
                       false, false, /*allowNullFlag=*/false, false, false);
            field->SetType(type);
            field->SetTable(table);
            table->AddField(field);
            m_fixture.Base().AddTable(table);
            TableFormCreator(table, &m_fixture.Project()).CreateForm();
        }
    }

    GenWebProject& Fixture() { return m_fixture; }

    // The checks of every control kind that the page checks as a typed box, on every table.
    std::vector<BoxCheck> Checks()
    {
        std::vector<BoxCheck> checks;
        for (Form* form : m_fixture.Base().GetMasterForms())
        {
            AspFile* page = form->FindAspFileByType(formAddFileKind);
            FieldRep* control =
                form->GetFieldRepForField(form->GetTitleTable()->FindFieldByName("typed"));
            for (int kind = 0; kind < FieldRepData::ControlKindCount; ++kind)
            {
                control->GetFieldRepData()->SetControlKind(kind);
                control->SetMandatory(true);
                if (MasterRequirement(*page, *control) != ScriptRequirement::text)
                    continue;
                TextFile aspnet(false, false, '=', 60);
                AspxScriptWriter(*page, m_fixture.Project(), aspnet)
                    .WriteValidateData({control}, 0);
                TextFile classic(false, false, '=', 60);
                FormControlWriter(page).WriteFieldChecks({control}, classic);
                checks.push_back({form->GetTitleTable(), kind, aspnet.GetBuffer().str(),
                                  classic.GetBuffer().str(),
                                  PostedValueRead(*page, *control, "value", "").str()});
            }
            control->GetFieldRepData()->SetControlKind(FieldRepData::TextBox);
        }
        return checks;
    }

private:
    GenWebProject m_fixture;
};

// The lines of the tool's output split at tabs, keyed by their first two fields.
std::map<std::pair<int, int>, std::vector<std::string>> Verdicts(const std::string& output)
{
    std::map<std::pair<int, int>, std::vector<std::string>> verdicts;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);)
    {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.push_back(line.substr(start, tab - start));
        fields.push_back(line.substr(start));
        if (fields.size() >= 3)
            verdicts[{std::stoi(fields[0]), std::stoi(fields[1])}] =
                std::vector<std::string>(fields.begin() + 2, fields.end());
    }
    return verdicts;
}

TEST(NumberDateAgreement, PagesAndServerTakeTheSameTextsAndTheDatabaseStoresThem)
{
    bool tablesMade = false;
    for (const char* format : ProjectProperties::kDateFormats)
    {
        SCOPED_TRACE(format);
        TypedProject project(format);
        GenWebProject& fixture = project.Fixture();
        const std::vector<BoxCheck> checks = project.Checks();
        const std::vector<EdgeText> texts = EdgeTexts(format);

        // The page's scripts in node.
        std::string json = "{\"format\": " + JsonString(format) + ", \"texts\": [";
        for (const EdgeText& text : texts)
            json += (&text == &texts[0] ? "" : ", ") + JsonString(text.text);
        json += "], \"checks\": [";
        for (std::size_t i = 0; i < checks.size(); ++i)
            json += std::string(i == 0 ? "" : ", ") + "{\"id\": " + std::to_string(i) +
                    ", \"aspnet\": " + JsonString(checks[i].aspnet) +
                    ", \"classic\": " + JsonString(checks[i].classic) + "}";
        WriteHostFile(fixture.Root() / "checks.json", json + "]}");
        const ToolResult scripts =
            RunTool("node " + ShellQuoted(fs::path(WEAVO_NODE_TESTS) / "number-date-checks.mjs") +
                    " " + ShellQuoted(fs::path(ProgramFolder()) / "KestraneWeavoFiles") + " " +
                    ShellQuoted(fixture.Root() / "checks.json"));
        ASSERT_EQ(0, scripts.exitCode) << scripts.output;

        // The reader and the data classes under mono, on the test's stand-in database class.
        ProjectWriterSet writers(fixture.Project(), fixture.Report());
        for (const char* name : {"UtilHandler.cs", "ReportXMLWriter.cs"})
            writers.WriteUtilClass(name);
        writers.WriteMenus();
        std::vector<Table*> tables;
        fixture.Base().GetAllTables(tables);
        for (Table* table : tables)
            writers.WriteDataClass(*table);
        ASSERT_TRUE(fixture.Report().IsEmpty()) << fixture.Report().GetText();
        std::string reads =
            "namespace Shop\n{\n    static class Reads\n    {\n"
            "        public delegate System.String Read(UtilHandler util, "
            "System.String value);\n        public static readonly Read[] All = {\n";
        for (const BoxCheck& check : checks)
            reads += "            delegate(UtilHandler util, System.String value) { return " +
                     check.read + "; },\n";
        WriteHostFile(fixture.Root() / "Reads.cs", reads + "        };\n    }\n}\n");
        std::string handler =
            ReadHostFile(fs::path(WEAVO_TEST_DATA) / "site" / "PostgresDBHandler.cs");
        handler.replace(handler.find("namespace Guard"), 15, "namespace Shop");
        WriteHostFile(fixture.Root() / "DBHandler.cs", handler);
        const fs::path application = fixture.Root() / "Shop" / "Shop";
        std::string sources;
        for (const fs::path& source :
             {application / "Util" / "UtilHandler.cs", application / "Util" / "Menus.cs",
              application / "Util" / "ReportXMLWriter.cs", fixture.Root() / "DBHandler.cs",
              fixture.Root() / "Reads.cs",
              fs::path(WEAVO_TEST_DATA) / "site" / "NumberDateDriver.cs"})
            sources += " " + ShellQuoted(source);
        for (const auto& entry : fs::directory_iterator(application / "BaseModule" / "CS"))
            sources += " " + ShellQuoted(entry.path());
        const fs::path driver = fixture.Root() / "NumberDateDriver.exe";
        const ToolResult build = RunTool("mcs -nowarn:169,219,414,162 -out:" + ShellQuoted(driver) +
                                         " -r:System -r:System.Data -r:System.Xml -r:System.Web "
                                         "-r:System.Configuration -r:System.Drawing" +
                                         sources);
        ASSERT_EQ(0, build.exitCode) << build.output;
        std::string textLines;
        for (const EdgeText& text : texts)
            textLines += Hex(text.text) + "\n";
        WriteHostFile(fixture.Root() / "texts.txt", textLines);
        const ToolResult read = RunTool("mono " + ShellQuoted(driver) + " read " +
                                        ShellQuoted(fixture.Root() / "texts.txt"));
        ASSERT_EQ(0, read.exitCode) << read.output;

        // Each check and text: the page's script and the reader take it or refuse it with the
        // same message, and the classic page's script takes what they take.
        const auto pageVerdicts = Verdicts(scripts.output);
        const auto readVerdicts = Verdicts(read.output);
        std::string values;
        int taken = 0;
        for (std::size_t i = 0; i < checks.size(); ++i)
        {
            const BoxCheck& check = checks[i];
            const Field* field = check.table->FindFieldByName("typed");
            for (std::size_t t = 0; t < texts.size(); ++t)
            {
                const auto key = std::make_pair(static_cast<int>(i), static_cast<int>(t));
                const std::vector<std::string> page = pageVerdicts.contains(key)
                                                          ? pageVerdicts.at(key)
                                                          : std::vector<std::string>{"-", "-"};
                const std::string server =
                    readVerdicts.contains(key) ? readVerdicts.at(key).at(0) : "-";
                ASSERT_EQ(page.size(), 2u);
                EXPECT_EQ(page[0], server) << check.table->GetTableName() << " kind " << check.kind
                                           << " [" << texts[t].text << "]";
                // Kinds that the classic page does not check as a typed box take every text.
                const bool classicChecks =
                    check.classic.find("validateString") != std::string::npos;
                EXPECT_EQ(page[1].empty(), page[0].empty() || !classicChecks)
                    << "classic " << check.table->GetTableName() << " kind " << check.kind << " ["
                    << texts[t].text << "]: " << page[1];
                if (!server.empty() || check.kind != FieldRepData::TextBox)
                    continue;
                ++taken;
                const int type = field->GetTypeCode();
                const std::string expected = type == FieldTypeDateTime  ? texts[t].date
                                             : IsNumberColumnType(type) ? texts[t].number
                                                                        : texts[t].text;
                EXPECT_FALSE(expected.empty())
                    << check.table->GetTableName() << " takes [" << texts[t].text << "]";
                const Class* dataClass = fixture.Project().GetClassForTable(check.table, false);
                ASSERT_NE(dataClass, nullptr);
                const std::string table = check.table->GetTableName().str();
                values += std::string(CSharpIdentifier(dataClass->GetFieldName()).str()) + "\t" +
                          table + "\t" + table + "_id\t" + Hex(texts[t].text) + "\t" +
                          std::to_string(i) + "\t" + Comparison(type) + "\t" + Hex(expected) + "\n";
            }
        }
        // Every type takes some text but the image column, which holds no typed value.
        EXPECT_LT(200, taken);

        // What both take, the database stores as typed.
        if (!tablesMade)
        {
            fs::path log;
            fixture.Project().SetSqlServerDatabase(0);
            served_site::CreateSiteDatabase(fixture.Project(), fixture.Root(), log);
            ASSERT_FALSE(testing::Test::HasFatalFailure());
            tablesMade = true;
        }
        ::setenv("WEAVO_SQL_LOG", (fixture.Root() / "statements.log").c_str(), 1);
        WriteHostFile(fixture.Root() / "values.txt", values);
        const ToolResult stored = RunTool("mono " + ShellQuoted(driver) + " store " +
                                          ShellQuoted(fixture.Root() / "values.txt"));
        EXPECT_EQ(0, stored.exitCode) << stored.output;
    }
}
} // namespace
