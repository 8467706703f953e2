#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "tests/model/ModelBuilders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace
{
Field TypedField(int typeCode, int size, int precision = 0)
{
    Field field;
    field.Set("col", "Col", typeCode, size, precision, nullptr, "", false, false, false, false,
              false);
    return field;
}

// Every type of the program's list takes the longest value its column holds, at a size of 37 and
// of 8 (a storage size but for the character types): the smallest numbers with their signs
// (money's of both servers), a float as a statement takes it ("-0." and 38 digits), a decimal of
// precision 18, a date as the pages write it; the long texts no limit.
TEST(FieldLongestTextTest, EveryTypeTakesTheLongestValueItsColumnHolds)
{
    const std::map<std::string, std::pair<int, int>> expected = {
        {"int", {11, 11}},     {"bigint", {20, 20}},   {"money", {21, 21}}, {"float", {41, 41}},
        {"Decimal", {19, 19}}, {"DateTime", {10, 10}}, {"char", {37, 8}},   {"varchar", {37, 8}},
        {"nchar", {37, 8}},    {"nvarchar", {37, 8}},  {"Text", {0, 0}},    {"ntext", {0, 0}},
        {"image", {0, 0}},
    };
    std::map<std::string, std::pair<int, int>> longest;
    for (int code : FieldTypeCodes())
        longest[std::string(TypedField(code, 37, 18).GetTypeName())] = {
            TypedField(code, 37, 18).GetLongestText(), TypedField(code, 8, 18).GetLongestText()};
    EXPECT_EQ(longest, expected);
    // A decimal of no precision, as an import leaves it: what a float takes.
    EXPECT_EQ(TypedField(FieldTypeDecimal, 9, 0).GetLongestText(), 41);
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
    // A control made for its field keeps the field's size; an editable combo box without a front
    // field has no limit.
    FieldRep made(&number);
    made.SetFieldRepData(new FieldRepData);
    EXPECT_EQ(made.GetFieldRepData()->GetMaxLength(), 4);
    EXPECT_EQ(made.GetBoxLength(), 11);
    made.GetFieldRepData()->SetControlKind(FieldRepData::EditableComboBox);
    EXPECT_EQ(made.GetBoxLength(), 0);
}
} // namespace
