#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "tests/model/ModelBuilders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

namespace
{
int Length(const std::string& text)
{
    return static_cast<int>(text.size());
}

Field TypedField(int typeCode, int size, int precision = 0)
{
    Field field;
    field.Set("col", "Col", typeCode, size, precision, nullptr, "", false, false, false, false,
              false);
    return field;
}

// Every type of the program's list takes the longest value its column holds: the smallest
// numbers with their signs (money's of both servers; a float as a statement takes a number, 38
// digits at most, the smallest of them after "-0."), a decimal's sign and digits, a date as the
// pages write it, n characters of a character column; the long texts no limit.
TEST(FieldLongestTextTest, EveryTypeTakesTheLongestValueItsColumnHolds)
{
    const std::string money = "-922337203685477.5808";
    const std::string postgresMoney = "-92233720368547758.08";
    const std::map<std::string, int> longest = {
        {"int", Length(std::to_string(INT32_MIN))},
        {"bigint", Length(std::to_string(INT64_MIN))},
        {"money", std::max(Length(money), Length(postgresMoney))},
        {"float", Length("-0." + std::string(38, '1'))},
        {"Decimal", Length("-" + std::string(18, '9'))},
        {"DateTime", Length("dd/mm/yyyy")},
        {"char", 37},
        {"varchar", 37},
        {"nchar", 37},
        {"nvarchar", 37},
        {"Text", 0},
        {"ntext", 0},
        {"image", 0},
    };
    int types = 0;
    for (int code : FieldTypeCodes())
    {
        Field field = TypedField(code, 37, 18);
        ++types;
        const auto expected = longest.find(std::string(field.GetTypeName()));
        ASSERT_NE(expected, longest.end()) << field.GetTypeName();
        EXPECT_EQ(field.GetLongestText(), expected->second) << field.GetTypeName();
        // The storage size the table designer gives the type is no length.
        field.SetSize(8);
        EXPECT_EQ(field.GetLongestText(), expected->second == 37 ? 8 : expected->second)
            << field.GetTypeName();
    }
    EXPECT_EQ(types, static_cast<int>(longest.size()));
    // A decimal of no precision, as an import leaves it: what the widest one takes.
    EXPECT_EQ(TypedField(FieldTypeDecimal, 9, 0).GetLongestText(),
              Length("-0." + std::string(38, '1')));
}

// A control's box takes its field's longest text while its Max Length is the field's size, as the
// control was given it, or none; a Max Length the user set holds up to that text; the search box
// of an editable combo box takes the texts of its front field.
TEST(FieldRepBoxLengthTest, AUsersMaxLengthHoldsUpToTheLongestTextAndTheFieldsSizeIsNone)
{
    Field number = TypedField(FieldTypeInt, 4);
    Field memo = TypedField(FieldTypeText, 16);
    Field name = TypedField(FieldTypeVarchar, 50);
    Field front = TypedField(FieldTypeNVarchar, 30);
    struct Case
    {
        Field* field;
        int kind;
        int maxLength;
        int box;
    };
    const Case cases[] = {
        {&number, FieldRepData::TextBox, 4, 11},          {&number, FieldRepData::TextBox, 0, 11},
        {&number, FieldRepData::TextBox, -3, 11},         {&number, FieldRepData::TextBox, 5, 5},
        {&number, FieldRepData::TextBox, 30, 11},         {&memo, FieldRepData::TextArea, 16, 0},
        {&memo, FieldRepData::TextArea, 500, 500},        {&name, FieldRepData::TextBox, 50, 50},
        {&name, FieldRepData::Password, 20, 20},          {&name, FieldRepData::TextBox, 80, 50},
        {&number, FieldRepData::EditableComboBox, 4, 30}, {nullptr, FieldRepData::TextBox, 12, 12},
        {nullptr, FieldRepData::TextBox, -1, 0},
    };
    for (const Case& test : cases)
    {
        FieldRep control(test.field);
        auto* data = new FieldRepData;
        data->SetControlKind(test.kind);
        data->SetMaxLength(test.maxLength);
        data->SetFrontField(&front);
        control.AttachFieldRepData(data);
        EXPECT_EQ(control.GetBoxLength(), test.box) << test.kind << " " << test.maxLength;
    }
    // A control made for its field keeps its size, which is the field's.
    FieldRep made(&number);
    made.SetFieldRepData(new FieldRepData);
    EXPECT_EQ(made.GetFieldRepData()->GetMaxLength(), 4);
    EXPECT_EQ(made.GetBoxLength(), 11);
    made.GetFieldRepData()->SetControlKind(FieldRepData::EditableComboBox);
    EXPECT_EQ(made.GetBoxLength(), 0);
}
} // namespace
