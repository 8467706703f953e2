/*
 * Builds small formula trees from page controls and checks how FormulaTreeNode names, walks,
 * writes and copies them. Leaf and Join assemble nodes bottom-up. The fixture's Form supplies
 * controls whose fields carry a type code, and a mapped control also gets a variable named after
 * its field plus "_Var". DerivedField and the Form copy are used to check containment and deep
 * copies, and RemapOperands is checked on bare controls.
 */
#include "entities/DerivedField.h"
#include "entities/Form.h"
#include "entities/FormulaTreeNode.h"
#include "entities/Variable.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/Table.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
// Makes a node whose only set part is an operand; the caller gives it to a parent through Join or
// holds it in a std::unique_ptr.
FormulaTreeNode* Leaf(FieldRep* operand)
{
    auto* node = new FormulaTreeNode;
    node->SetOperand(operand);
    return node;
}

// Makes an inner node joining two subtrees under an operator code; codes 1 to 4 are +, -, * and /,
// as the first test shows.
FormulaTreeNode* Join(FormulaTreeNode* left, int op, FormulaTreeNode* right)
{
    auto* node = new FormulaTreeNode;
    node->SetLeft(left);
    node->SetOperator(op);
    node->SetRight(right);
    return node;
}

// The name is given as both of Set's first two values; with a table the field is set on it and
// added to its fields, and without one it belongs to no table.
Field* NewTypedField(const char* name, int typeCode, Table* table = nullptr)
{
    auto* field = new Field;
    field->Set(name, name, typeCode, 0, 0, nullptr, "", false, false, true, false, false);
    field->SetTable(table);
    if (table != nullptr)
        table->AddField(field);
    return field;
}

// A control of the page showing the field, its value kept in a variable of the field's name
// and "_Var" unless mapped is false.
FieldRep* AddFormulaControl(FormInterface& page, Field* field, bool mapped = true)
{
    auto* control = new FieldRep(field);
    page.AddFieldRep(control);
    if (mapped)
    {
        auto* variable = new Variable;
        variable->SetName(field->GetFieldName() + "_Var");
        page.AddFieldVariableMap(new FieldVariableMap{field, variable});
    }
    return control;
}

// An order-line page with price (float), qty (int), code (varchar), amount (Decimal) and an
// unmapped note control.
class FormulaPageTest : public ::testing::Test
{
protected:
    // Each mapped leaf is written as the text the callback returns for its variable, which gives
    // price_Var for the price control.
    CString Expression(const FormulaTreeNode& tree, const FormInterface* page) const
    {
        CString out;
        tree.WriteExpression(out, page,
                             [](const Variable& variable) { return variable.GetFieldName(); });
        return out;
    }

    // These two are declared before the control members because members are built in declaration
    // order, and the initializers below add fields and controls to them.
    Table m_lines;
    Form m_page;
    FieldRep* m_price = AddFormulaControl(m_page, NewTypedField("price", FieldTypeFloat, &m_lines));
    FieldRep* m_qty = AddFormulaControl(m_page, NewTypedField("qty", FieldTypeInt, &m_lines));
    FieldRep* m_code = AddFormulaControl(m_page, NewTypedField("code", FieldTypeVarchar, &m_lines));
    FieldRep* m_amount =
        AddFormulaControl(m_page, NewTypedField("amount", FieldTypeDecimal, &m_lines));
    // Mapped is false, so note has a control but no variable.
    FieldRep* m_note =
        AddFormulaControl(m_page, NewTypedField("note", FieldTypeInt, &m_lines), false);
};

TEST(FormulaTreeNodeTest, OperatorTextsAndExpressionNames)
{
    Field price;
    price.SetFieldName("price");
    FieldRep priceControl(&price);
    FieldRep discountControl;
    auto* data = new FieldRepData;
    data->SetCaption("Discount");
    discountControl.AttachFieldRepData(data);
    // The price leaf is named by its field's name; the discount control has no field, so its
    // caption names it.
    std::unique_ptr<FormulaTreeNode> tree(Join(Leaf(&priceControl), 2, Leaf(&discountControl)));

    // Codes 0 to 5 in turn: 0 and 5 have no text, and 1 to 4 have the four arithmetic signs.
    const std::vector<CString> texts = {"", "+", "-", "*", "/", ""};
    for (int op = 0; op < static_cast<int>(texts.size()); ++op)
    {
        tree->SetOperator(op);
        EXPECT_EQ(texts[op], tree->GetOperatorText()) << op;
    }
    tree->SetOperator(2);
    // Left name, operator text and right name are joined with underscores: price, - and Discount
    // give price_-_Discount.
    EXPECT_EQ(CString("price_-_Discount"), tree->GetExpressionName());
    tree->SetOperator(7);
    // Code 7 has no text, so its part is empty and two underscores meet.
    EXPECT_EQ(CString("price__Discount"), tree->GetExpressionName());
}

TEST_F(FormulaPageTest, OperandsComeInPreOrderAndFieldsAreFoundInLeaves)
{
    std::unique_ptr<FormulaTreeNode> tree(
        Join(Join(Leaf(m_price), 1, Leaf(m_qty)), 3, Leaf(m_amount)));
    // The root keeps its children and also gets an operand of its own, which shows where the walk
    // takes a node's own operand.
    tree->SetOperand(m_code);
    std::vector<FieldRep*> operands;

    tree->CollectOperands(operands);

    // Pre-order: the root's operand first, then the left subtree (price, qty), then the right leaf
    // (amount).
    EXPECT_EQ((std::vector<FieldRep*>{m_code, m_price, m_qty, m_amount}), operands);
    EXPECT_TRUE(tree->ContainsField(m_qty->GetField()));
    EXPECT_FALSE(tree->ContainsField(m_note->GetField()));
    EXPECT_FALSE(tree->ContainsField(nullptr));
}

TEST_F(FormulaPageTest, ExpressionsConvertByFieldTypeWithoutParenthesesAndSkipUnmappedLeaves)
{
    std::unique_ptr<FormulaTreeNode> priceTimesQty(Join(Leaf(m_price), 3, Leaf(m_qty)));
    // A float field is wrapped in Cfloat and an int field in Cint.
    EXPECT_EQ(CString("Cfloat(price_Var) * Cint(qty_Var)"), Expression(*priceTimesQty, &m_page));

    std::unique_ptr<FormulaTreeNode> tree(
        Join(Join(Leaf(m_amount), 1, Leaf(m_code)), 4, Leaf(m_qty)));
    // The tree is (amount + code) / qty, yet it is written flat; the Decimal amount takes Cfloat
    // and the varchar code stands bare.
    EXPECT_EQ(CString("Cfloat(amount_Var) + code_Var / Cint(qty_Var)"), Expression(*tree, &m_page));

    std::unique_ptr<FormulaTreeNode> unmapped(Join(Leaf(m_note), 2, Leaf(m_qty)));
    // The unmapped note leaf writes nothing, so the operator and its spaces come first.
    EXPECT_EQ(CString(" - Cint(qty_Var)"), Expression(*unmapped, &m_page));
    // Without a page no leaf finds its variable, so only the operator text is written.
    EXPECT_EQ(CString(" - "), Expression(*unmapped, nullptr));
}

TEST_F(FormulaPageTest, FormulaContainsItsRootAndEveryNodeBelowButANodeOnlyThoseBelowIt)
{
    DerivedField derived(NewTypedField("total", FieldTypeFloat), &m_lines);
    FormulaTreeNode* priceLeaf = Leaf(m_price);
    // With no formula set, FormulaContains finds no node.
    EXPECT_FALSE(derived.FormulaContains(priceLeaf));

    FormulaTreeNode* inner = Join(priceLeaf, 1, Leaf(m_qty));
    derived.SetFormula(Join(inner, 3, Leaf(m_amount)));
    const FormulaTreeNode* root = derived.GetFormula();
    FormulaTreeNode elsewhere;

    // FormulaContains counts the root itself and every node below it, but neither null nor a node
    // outside the tree.
    EXPECT_TRUE(derived.FormulaContains(root));
    EXPECT_TRUE(derived.FormulaContains(priceLeaf));
    EXPECT_FALSE(derived.FormulaContains(nullptr));
    EXPECT_FALSE(derived.FormulaContains(&elsewhere));
    EXPECT_TRUE(root->ContainsNode(inner->GetRight()));
    EXPECT_TRUE(root->ContainsNode(root->GetRight()));
    // Unlike FormulaContains, ContainsNode leaves out the node it is called on.
    EXPECT_FALSE(root->ContainsNode(root));
    EXPECT_FALSE(root->ContainsNode(nullptr));
    // inner reaches only its own leaves, not the amount leaf beside it.
    EXPECT_FALSE(inner->ContainsNode(root->GetRight()));
}

TEST_F(FormulaPageTest, CopiedPageFormulaNamesTheCopysControlsAndOutlivesTheSource)
{
    auto* source = new Form;
    FieldRep* price = AddFormulaControl(*source, m_price->GetField());
    FieldRep* qty = AddFormulaControl(*source, m_qty->GetField());
    Field* total = NewTypedField("total", FieldTypeFloat);
    AddFormulaControl(*source, total);
    auto* derived = new DerivedField(total, &m_lines);
    derived->SetFormula(Join(Leaf(price), 3, Leaf(qty)));
    source->AddDerivedField(derived);

    // The copy gets its own derived field and new formula nodes, as the pointer checks below show.
    auto copy = std::make_unique<Form>(*source);
    const FormulaTreeNode* sourceFormula = derived->GetFormula();
    const FormulaTreeNode* formula = copy->GetDerivedFields().at(0)->GetFormula();
    ASSERT_NE(nullptr, formula);
    EXPECT_NE(sourceFormula, formula);
    EXPECT_NE(sourceFormula->GetLeft(), formula->GetLeft());
    // The source is deleted before the copy's formula is read, so the checks below show the copy
    // needs nothing the source held.
    delete source;

    // The copied leaves point at the copy's controls, which keep the source order: price, qty and
    // total at 0, 1 and 2.
    EXPECT_EQ(copy->GetFieldReps()[0], formula->GetLeft()->GetOperand());
    EXPECT_EQ(copy->GetFieldReps()[1], formula->GetRight()->GetOperand());
    EXPECT_EQ(copy->GetDerivedFields()[0]->GetField(), copy->GetFieldReps()[2]->GetField());
    EXPECT_EQ(CString("price_*_qty"), formula->GetExpressionName());
    // Names and variables are found through the copy just as they would be through the source.
    EXPECT_EQ(CString("Cfloat(price_Var) * Cint(qty_Var)"), Expression(*formula, copy.get()));
}

TEST(FormulaRemapTest, OperandsOffTheSourcePageStayAndMissingCopiesBecomeNull)
{
    FieldRep first;
    FieldRep second;
    FieldRep elsewhere;
    FieldRep firstCopy;
    std::unique_ptr<FormulaTreeNode> tree(
        Join(Join(Leaf(&first), 1, Leaf(&second)), 1, Leaf(&elsewhere)));

    // The first list holds the old operands and the second their copies by position: first goes to
    // firstCopy, second has no copy at index 1, and elsewhere is in neither list.
    tree->RemapOperands({&first, &second}, {&firstCopy});

    EXPECT_EQ(&firstCopy, tree->GetLeft()->GetLeft()->GetOperand());
    // A source operand with no copy at its position becomes null.
    EXPECT_EQ(nullptr, tree->GetLeft()->GetRight()->GetOperand());
    // An operand not in the source list is left as it was.
    EXPECT_EQ(&elsewhere, tree->GetRight()->GetOperand());
}

} // namespace
