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

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A field of each type of the program's list on the table, named the prefix and its code, of the
// size the table designer gives it (a storage size but for the character types) and a precision
// of 12, each shown on the page by a control of the kind that keeps the field's size as its Max
// Length, as a control made for the field does. The fields by name.
template <class Page>
std::vector<std::pair<std::string, const Field*>>
AddFieldOfEveryType(Page& page, Table& table, const std::string& prefix, int kind)
{
    std::vector<std::pair<std::string, const Field*>> fields;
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
        fields.emplace_back(name, field);
    }
    return fields;
}

// The number after the text's first "maxlength" and its quote; -1 without one.
int MaxLengthIn(const std::string& tag)
{
    const std::size_t at = tag.find("maxlength");
    const std::size_t quote = at == std::string::npos ? at : tag.find('"', at);
    return quote == std::string::npos ? -1 : std::stoi(tag.substr(quote + 1));
}

// The maxlength of every element of the markup with the id: -1 for one without.
std::vector<int> MaxLengths(const std::string& markup, const std::string& id)
{
    std::vector<int> lengths;
    for (const char* form : {"id=\"", "id = \"", "ID=\"", "ID= \""})
    {
        const std::string attribute = form + id + "\"";
        for (std::size_t at = markup.find(attribute); at != std::string::npos;
             at = markup.find(attribute, at + 1))
        {
            const std::size_t open = markup.rfind('<', at);
            lengths.push_back(MaxLengthIn(markup.substr(open, markup.find('>', at) - open)));
        }
    }
    return lengths;
}

// The length limit of each read of the field's posted value by the code, of the master or of a
// detail row: the last argument of the call.
std::vector<int> ReadLimits(const std::string& code, const std::string& field, bool row)
{
    std::vector<int> limits;
    const std::string name = ", \"" + field + "\", \"";
    const std::string ending = row ? ", rowNo, " : ", null, ";
    for (std::size_t at = code.find(name); at != std::string::npos; at = code.find(name, at + 1))
    {
        const std::size_t call = code.rfind("ReadPosted(", at);
        const std::size_t statement = code.rfind(';', at);
        if (call == std::string::npos || (statement != std::string::npos && call < statement))
            continue;
        const std::size_t end = code.find(");", at);
        const std::size_t last = code.rfind(ending, end);
        if (last != std::string::npos && last > at)
            limits.push_back(std::stoi(code.substr(last + ending.size())));
    }
    return limits;
}

// The markup and the code of a page's Add and Update files.
struct Written
{
    Written(const std::filesystem::path& folder, const std::string& stem)
    {
        for (const char* kind : {"Add", "Update"})
        {
            markup.push_back(ReadHostFile(folder / (stem + kind + ".aspx")));
            code.push_back(ReadHostFile(folder / (stem + kind + ".aspx.cs")));
        }
    }

    std::vector<std::string> markup;
    std::vector<std::string> code;
};

// No box of the field on the pages (of the master, or the grid's of a detail row) takes less
// than the longest text of its type: its limit is that text's length, or none; the server reads
// what the column holds, or any text. A text box and a text area write the limit where the type
// has one, and the server reads up to it. The number of such boxes.
int ExpectBoxes(const Written& pages, const std::pair<std::string, const Field*>& field, bool row,
                int kind)
{
    const int longest = field.second->GetLongestText();
    SCOPED_TRACE(field.first + " " + std::string(field.second->GetTypeName()));
    for (const std::string& markup : pages.markup)
        for (int length : MaxLengths(markup, field.first))
            EXPECT_TRUE(length == -1 || (longest > 0 && length == longest)) << length;
    for (const std::string& text : pages.code)
        for (int limit : ReadLimits(text, field.first, row))
            EXPECT_TRUE(limit == longest || limit == 0) << limit;
    if ((kind != FieldRepData::TextBox && kind != FieldRepData::TextArea) || longest == 0)
        return 0;
    for (const std::string& markup : pages.markup)
        EXPECT_EQ(MaxLengths(markup, field.first),
                  row ? std::vector<int>{} : std::vector<int>{longest});
    // A number or a date is read by its rule, which takes what the column holds only.
    const int type = field.second->GetTypeCode();
    const int read = type == FieldTypeDateTime || IsNumberColumnType(type) ? 0 : longest;
    for (const std::string& text : pages.code)
        EXPECT_EQ(ReadLimits(text, field.first, row), std::vector<int>{read});
    return 1;
}

// Every control kind over every field type of the program's list, on a form's Add and Update
// pages, on a master-detail page's master and in its detail rows: a text box or text area takes
// the type's longest text, and the server reads at most what its box takes.
TEST(BoxLengthsTest, EveryBoxTakesTheLongestTextOfItsColumnsType)
{
    int boxes = 0;
    for (int kind = 0; kind < FieldRepData::ControlKindCount; ++kind)
    {
        SCOPED_TRACE(kind);
        FormProject forms;
        Form& form = forms.OrdersForm();
        const auto formFields = AddFieldOfEveryType(form, *form.GetTable(), "t", kind);
        ProjectWriterSet(forms.Project(), forms.Report()).WriteFormMarkup(form);
        ProjectWriterSet(forms.Project(), forms.Report()).WriteFormCodeBehind(form);
        const Written formPages(forms.PageFolder(), "orders");
        for (const auto& field : formFields)
            boxes += ExpectBoxes(formPages, field, false, kind);

        TransactionProject sales;
        Transaction& sale = sales.Sale();
        const auto masterFields = AddFieldOfEveryType(sale, *sale.GetBasicTable(), "m", kind);
        const auto rowFields = AddFieldOfEveryType(sale, *sale.GetDetailTables()[0], "d", kind);
        ProjectWriterSet(sales.Project(), sales.Report()).WriteTransactionMarkup(sale);
        ProjectWriterSet(sales.Project(), sales.Report()).WriteTransactionCodeBehind(sale);
        const Written salePages(sales.PageFolder(), "sale");
        for (const auto& field : masterFields)
            boxes += ExpectBoxes(salePages, field, false, kind);
        for (const auto& field : rowFields)
            boxes += ExpectBoxes(salePages, field, true, kind);
    }
    // Ten types with a limit (all but Text, ntext and image) in a text box and a text area, on
    // the form, the master and the rows.
    EXPECT_EQ(60, boxes);
}
} // namespace
