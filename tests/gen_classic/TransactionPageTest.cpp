#include "entities/AspFile.h"
#include "entities/DerivedField.h"
#include "entities/FormulaTreeNode.h"
#include "entities/Transaction.h"
#include "entities/Variable.h"
#include "gen_classic/TransactionPageWriter.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/Table.h"
#include "tests/gen_classic/ClassicGolden.h"
#include "tests/gen_classic/KeptRadioList.h"
#include "tests/gen_classic/SqlValueScan.h"
#include "tests/gen_web/TransactionProject.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

namespace
{
// The classic page files of the page: add and update with their action pages, then one action
// page per detail table.
void AddClassicFiles(Transaction& page)
{
    std::vector<int> kinds{2, 4};
    kinds.insert(kinds.end(), page.GetDetailTables().size(), 9);
    for (int kind : kinds)
    {
        auto* file = new AspFile;
        file->SetOwnerKind(AspFile::transactionOwner);
        file->SetFileKind(kind);
        file->SetOwnerPage(&page);
        page.AddAspFile(file);
    }
}

class ClassicTransactions : public TransactionProject
{
public:
    ClassicTransactions()
    {
        for (Transaction* page : {&Sale(), &Order()})
        {
            page->EnsureDefaultVariables();
            AddClassicFiles(*page);
        }
    }
    void Write(Transaction& page) { TransactionPageWriter(&Project(), page, Report()).Write(); }
    std::string Read(const std::string& name) const
    {
        std::string text = ReadHostFile(Root() / "BaseModule" / name);
        std::erase(text, '\r');
        return text;
    }
    bool Exists(const std::string& name) const
    {
        return std::filesystem::exists(Root() / "BaseModule" / name);
    }
};

// One detail table: the four master pages and the detail's action page.
TEST(TransactionPageTest, PagesOfATransactionWithOneDetailTable)
{
    ClassicTransactions fixture;
    fixture.Write(fixture.Sale());
    EXPECT_TRUE(fixture.Report().IsEmpty()) << fixture.Report().GetText().str();
    for (const char* name : {"sale_add.asp", "sale_add_action.asp", "sale_upd.asp",
                             "sale_upd_action.asp", "sale_line_action.asp"})
        ExpectGolden(std::string("transaction/") + name, fixture.Read(name));
}

// Two detail tables numbered 1 and 2; with the module prefix the detail action pages begin
// with the module's name, and the update page's forms post to them.
TEST(TransactionPageTest, DetailActionPagesAreNamedWithAndWithoutTheModulePrefix)
{
    for (const bool prefix : {false, true})
    {
        ClassicTransactions fixture;
        fixture.Project().SetModulePrefix(prefix);
        fixture.Write(fixture.Order());
        const std::string start = prefix ? "BaseModule_" : "";
        for (const char* detail : {"order_line", "order_payment"})
        {
            const std::string name = start + detail + "_action.asp";
            EXPECT_TRUE(fixture.Exists(name)) << name;
            EXPECT_NE(fixture.Read("order_entry_upd.asp").find("BaseModule/" + name),
                      std::string::npos)
                << name;
        }
        if (!prefix)
            ExpectGolden("transaction/order_payment_action.asp",
                         fixture.Read("order_payment_action.asp"));
    }
}
// Without detail tables: the four master pages, the master Recompute block and no detail reads.
TEST(TransactionPageTest, ATransactionWithoutDetailTablesWritesTheMasterPagesOnly)
{
    ClassicTransactions fixture;
    auto* memo = new Transaction;
    memo->SetName("memo");
    memo->SetBasicTable(fixture.Sale().GetBasicTable());
    memo->EnsureDefaultVariables();
    for (int kind = 1; kind <= 4; ++kind)
    {
        auto* file = new AspFile;
        file->SetOwnerKind(AspFile::transactionOwner);
        file->SetFileKind(kind);
        file->SetOwnerPage(memo);
        memo->AddAspFile(file);
    }
    fixture.Base().AddTransaction(memo, false);
    fixture.Write(*memo);
    EXPECT_TRUE(fixture.Report().IsEmpty()) << fixture.Report().GetText().str();
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fixture.Root() / "BaseModule"))
        count += entry.path().filename().string().starts_with("memo_") ? 1 : 0;
    EXPECT_EQ(count, 4u);
    const std::string update = fixture.Read("memo_upd.asp");
    EXPECT_NE(update.find("\tRecompute = ReadRequestNumber(\"Recompute\", \"Recompute\")\n"),
              std::string::npos);
    EXPECT_EQ(update.find("ExtractData_"), std::string::npos);
    EXPECT_EQ(update.find("Recompute1"), std::string::npos);
}

// Every page of both transactions passes the page check and node.
TEST(TransactionPageTest, EveryPagePassesTheChecks)
{
    ClassicTransactions fixture;
    fixture.Write(fixture.Sale());
    fixture.Write(fixture.Order());
    std::filesystem::copy(ClassicData("_system"), fixture.Root() / "_system",
                          std::filesystem::copy_options::recursive);
    std::size_t pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fixture.Root() / "BaseModule"))
    {
        ++pages;
        EXPECT_EQ("", Joined(CheckPageFile(entry.path()))) << entry.path();
        ExpectNodeAccepts(PageScripts(fixture.Read(entry.path().filename().string())),
                          fixture.Root());
    }
    EXPECT_EQ(pages, 11u);
}

// The variables a server block of the text names, outside its strings, in lower case.
std::set<std::string> NamedVariables(const std::string& text)
{
    std::set<std::string> names;
    const std::regex block(R"(<%([\s\S]*?)%>)");
    const std::regex name(R"((^|[^.\w])([A-Za-z]\w*))");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), block);
         it != std::sregex_iterator(); ++it)
    {
        const std::string code = std::regex_replace((*it)[1].str(), std::regex("\"[^\"]*\""), "");
        for (auto at = std::sregex_iterator(code.begin(), code.end(), name);
             at != std::sregex_iterator(); ++at)
            names.insert(sql_value_scan::Lower((*at)[2].str()));
    }
    return names;
}

// The variables a load of a record set's row assigns, in lower case, with the row's columns.
std::set<std::string> LoadedVariables(const std::string& text, const std::string& recordset,
                                      std::set<std::string>& columns)
{
    std::set<std::string> names;
    const std::regex load("\\n\\t+(\\w+) = " + recordset + "\\(\"(\\w+)\"\\)");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), load);
         it != std::sregex_iterator(); ++it)
    {
        names.insert(sql_value_scan::Lower((*it)[1].str()));
        columns.insert((*it)[2].str());
    }
    return names;
}

// Adds the column to the table with a radio list and the page variable named as the column.
void AddRadioColumn(Transaction& page, Table& table, const char* name)
{
    auto* field = new Field;
    field->Set(name, name, FieldTypeVarchar, 50, 0, nullptr, "", false, false, true, false, false);
    field->SetTable(&table);
    table.AddField(field);
    auto* variable = new Variable;
    variable->SetName(name);
    page.AddFieldVariableMap(new FieldVariableMap{field, variable});
    auto* control = new FieldRep(field);
    auto* data = new FieldRepData;
    data->SetControlKind(FieldRepData::RadioButton);
    data->SetStoredValues("Y,N");
    data->SetCaption(name);
    control->AttachFieldRepData(data);
    page.AddFieldRep(control);
}

// On the Update page of each master-detail page no load of a table's row assigns a variable that
// the form of another table shows, where master and detail share "customer_id" and "remark" and
// the two detail tables of the order "packed"; a detail row's update keeps its radio list.
TEST(TransactionPageTest, TheFormsOfMasterAndDetailTablesKeepTheirValuesApart)
{
    ClassicTransactions fixture;
    Transaction& order = fixture.Order();
    AddRadioColumn(order, *order.GetDetailTables()[1], "packed");
    // A field "sdate" of the sale line, as the master has, derived from the line's remark.
    Transaction& sale = fixture.Sale();
    Table& line = *sale.GetDetailTables()[0];
    auto* remark = new FormulaTreeNode;
    remark->SetOperand(sale.GetFieldRepForField(line.FindFieldByName("remark")));
    auto* sdate = new Field;
    sdate->Set("sdate", "sdate", FieldTypeVarchar, 50, 0, nullptr, "", false, false, true, false,
               false);
    auto* derived = new DerivedField(sdate, &line);
    derived->SetFormula(remark);
    sale.AddDerivedField(derived);
    auto* variable = new Variable;
    variable->SetName("sdate");
    sale.AddFieldVariableMap(new FieldVariableMap{sdate, variable});
    int shared = 0;
    for (Transaction* page : {&fixture.Sale(), &order})
    {
        fixture.Write(*page);
        const std::string update =
            fixture.Read(page->FindAspFileByType(3)->GetClassicFileName(FALSE).str());
        std::vector<Table*> tables{page->GetBasicTable()};
        tables.insert(tables.end(), page->GetDetailTables().begin(), page->GetDetailTables().end());
        std::vector<std::set<std::string>> forms, loads, columns(tables.size());
        for (std::size_t i = 0; i < tables.size(); ++i)
        {
            const std::string name = tables[i]->GetTableName().str();
            const std::size_t form = update.find("<FORM name = \"frm" + name + "\"");
            ASSERT_NE(std::string::npos, form) << name;
            forms.push_back(
                NamedVariables(update.substr(form, update.find("</FORM>", form) - form)));
            const std::size_t load =
                i == 0 ? 0 : update.find("Function ExtractData_" + name + "()");
            ASSERT_NE(std::string::npos, load) << name;
            loads.push_back(LoadedVariables(
                update.substr(load,
                              update.find(i == 0 ? "\n\tend if\n\n" : "End Function", load) - load),
                i == 0 ? "rsQryBasic" : "rsGetRecord", columns[i]));
            EXPECT_FALSE(loads.back().empty()) << name;
        }
        for (std::size_t shown = 0; shown < tables.size(); ++shown)
            for (std::size_t loaded = 0; loaded < tables.size(); ++loaded)
            {
                if (shown == loaded)
                    continue;
                for (const std::string& variable : loads[loaded])
                    EXPECT_FALSE(forms[shown].contains(variable))
                        << variable << " of " << tables[loaded]->GetTableName().str()
                        << " in the form of " << tables[shown]->GetTableName().str();
                for (const std::string& column : columns[loaded])
                    shared += columns[shown].contains(column) ? 1 : 0;
            }
    }
    // The sale's customer_id and remark and the order's packed, each seen from both sides.
    EXPECT_EQ(6, shared);
    for (const char* name : {"sale_add.asp", "sale_upd.asp"})
        EXPECT_NE(std::string::npos,
                  fixture.Read(name).find("\tif sale_line_remark <> \"\" then\n"
                                          "\t\tsale_line_sdate = sale_line_remark\n"))
            << name;
    EXPECT_EQ(1, ExpectRadioListsKeepTheStoredValue(fixture.Read("order_entry_upd.asp"),
                                                    fixture.Read("order_payment_action.asp"),
                                                    "sAct = \"Update\" And "));
}
} // namespace
