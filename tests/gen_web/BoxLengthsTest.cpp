#include "entities/Form.h"
#include "entities/Transaction.h"
#include "gen_web/PostedValueRead.h"
#include "gen_web/ProjectWriterSet.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/Table.h"

#include "tests/gen_web/FormProject.h"
#include "tests/gen_web/TransactionProject.h"
#include "tests/model/ModelBuilders.h"
#include "tests/support/LineNumbers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// A field of each type of the program's list on the table, named the prefix and its code, of the
// table designer's size and a precision of 12, shown by a control of the kind that keeps the
// field's size as its Max Length, as a control made for the field does.
template <class Page>
std::vector<const Field*> AddFieldOfEveryType(Page& page, Table& table, const std::string& prefix,
                                              int kind)
{
    std::vector<const Field*> fields;
    for (int type : FieldTypeCodes())
    {
        const std::string name = prefix + std::to_string(type);
        auto* field = new Field;
        field->Set(name.c_str(), name.c_str(), type, 0, 12, nullptr, "", false, false, true, false,
                   false);
        field->SetType(type);
        field->SetTable(&table);
        table.AddField(field);
        auto* control = new FieldRep(field);
        auto* data = new FieldRepData;
        data->SetControlKind(kind);
        data->SetMaxLength(field->GetSize());
        control->AttachFieldRepData(data);
        page.AddFieldRep(control);
        fields.push_back(field);
    }
    return fields;
}

// Every control kind over every field type of the program's list, on a form's Add and Update
// pages and a master-detail page's master and detail rows: a box's maxlength is the longest text
// of its type or none, and the server reads that many characters or any. A text box or text area
// writes the limit where the type has one (not in the rows' grid) and the server reads up to it,
// but a number or a date by its rule, which takes what the column holds.
TEST(BoxLengthsTest, EveryBoxTakesTheLongestTextOfItsColumnsType)
{
    int limited = 0;
    for (int kind = 0; kind < FieldRepData::ControlKindCount; ++kind)
    {
        FormProject forms;
        Form& form = forms.OrdersForm();
        const auto formFields = AddFieldOfEveryType(form, *form.GetTable(), "t", kind);
        ProjectWriterSet(forms.Project(), forms.Report()).WriteFormMarkup(form);
        ProjectWriterSet(forms.Project(), forms.Report()).WriteFormCodeBehind(form);
        TransactionProject sales;
        Transaction& sale = sales.Sale();
        const auto masterFields = AddFieldOfEveryType(sale, *sale.GetBasicTable(), "m", kind);
        const auto rowFields = AddFieldOfEveryType(sale, *sale.GetDetailTables()[0], "d", kind);
        ProjectWriterSet(sales.Project(), sales.Report()).WriteTransactionMarkup(sale);
        ProjectWriterSet(sales.Project(), sales.Report()).WriteTransactionCodeBehind(sale);
        for (const auto& [stem, fields, row] :
             {std::tuple{forms.PageFolder() / "orders", &formFields, false},
              {sales.PageFolder() / "sale", &masterFields, false},
              {sales.PageFolder() / "sale", &rowFields, true}})
            for (const char* page : {"Add.aspx", "Update.aspx"})
            {
                const std::string markup = ReadHostFile(stem.string() + page);
                const std::string code = ReadHostFile(stem.string() + page + ".cs");
                for (const Field* field : *fields)
                {
                    const std::string name(field->GetFieldName());
                    SCOPED_TRACE(std::to_string(kind) + " " + name + " " + page);
                    const int longest = field->GetLongestText();
                    const std::vector<int> lengths = LineNumbers(
                        markup, '"' + name + '"',
                        "\\b(?:id|ID) ?= ?\"" + name + "\"(?:[^>]*?maxlength = \"(\\d+)\")?");
                    const std::vector<int> reads =
                        LineNumbers(code, ", \"" + name + "\", \"",
                                    "ReadPosted\\(.*, \"" + name + "\", \".*, " +
                                        (row ? "rowNo" : "null") + ", (\\d+)\\);");
                    const int type = field->GetTypeCode();
                    if ((kind == FieldRepData::TextBox || kind == FieldRepData::TextArea) &&
                        longest > 0)
                    {
                        EXPECT_EQ(lengths, row ? std::vector<int>{} : std::vector<int>{longest});
                        const bool ruled = type == FieldTypeDateTime || IsNumberColumnType(type);
                        EXPECT_EQ(reads, std::vector<int>{ruled ? 0 : longest});
                        ++limited;
                        continue;
                    }
                    for (int length : lengths)
                        EXPECT_TRUE(length == -1 || (length > 0 && length == longest)) << length;
                    for (int limit : reads)
                        EXPECT_TRUE(limit == 0 || limit == longest) << limit;
                }
            }
    }
    // Ten types with a limit (all but Text, ntext and image) in a text box and a text area, on
    // the form, the master and the rows, on both pages.
    EXPECT_EQ(120, limited);
}
} // namespace
