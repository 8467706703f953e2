/*
 * Generates, into the page's code-behind text, the C# that draws a master-detail page's detail
 * grids as XML through a ReportXMLWriter w. GetXMLDataForGrid writes each detail table's grid: a
 * header row, a default row whose ids carry __ROW__ and which the Add New Row button hands to
 * addGridRow, the stored or posted rows, and footers with the page's buttons; with two or more
 * detail tables each grid gets its own method. On the Update page, and on any page with an upload
 * control, writeGridRowFor<T> draws one row from a list of FieldValues, and on the Update page
 * fillGridFor<T> feeds it the stored rows. Per-table state (m_table, m_controls, m_prefix) and the
 * flags recording which locals the generated method has already declared are reset at the start of
 * each generated method, so every cell writer must run after that reset.
 */
#include "gen_web/TransactionGridWriter.h"

#include "entities/AspxFile.h"
#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/Function.h"
#include "entities/Transaction.h"
#include "gen_web/CodeBehindFragments.h"
#include "gen_web/CodeLines.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageDataCalls.h"
#include "gen_web/PageFileKinds.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/Table.h"
#include "model/TextFile.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>

namespace
{
// Precondition: the control has FieldRepData; callers either check for it or have already filtered
// out controls without it.
bool HasRecomputeLists(const FieldRep& control)
{
    return !control.GetFieldRepData()->GetEventRecmpFieldsList().empty();
}
} // namespace

TransactionGridWriter::TransactionGridWriter(Transaction& transaction, AspxFile& pageFile,
                                             ForgeonProject& project, TextFile& out,
                                             CodeBehindFragments& fragments)
    : m_transaction(transaction), m_pageFile(pageFile), m_project(project), m_out(out),
      m_fragments(fragments)
{
}

// The master table's controls come first, then each detail table's in the transaction's order;
// that order decides which of two same-named controls RecomputeEvent qualifies.
std::vector<FieldRep*> TransactionGridWriter::RecomputingControls(Transaction& transaction)
{
    std::vector<Table*> tables{transaction.GetBasicTable()};
    tables.insert(tables.end(), transaction.GetDetailTables().begin(),
                  transaction.GetDetailTables().end());
    std::vector<FieldRep*> recomputing;
    for (Table* table : tables)
    {
        std::vector<FieldRep*> controls;
        transaction.GetFieldRepsOfTable(table, controls);
        for (FieldRep* control : controls)
        {
            if (control->GetFieldRepData() != nullptr && HasRecomputeLists(*control))
                recomputing.push_back(control);
        }
    }
    return recomputing;
}

// The event name is the control name in upper case; when a control earlier in RecomputingControls
// has the same name ignoring case, the control's table name is put before it. With qty in the
// master and qty in a detail table lines, the master's event is QTY and the detail's LINES_QTY.
// Only controls before this one count, and a control without a table keeps the plain name.
CString TransactionGridWriter::RecomputeEvent(Transaction& transaction, const FieldRep& control)
{
    CString name = ControlName(control);
    name.MakeUpper();
    for (const FieldRep* other : RecomputingControls(transaction))
    {
        if (other == &control)
            break;
        CString otherName = ControlName(*other);
        otherName.MakeUpper();
        if (otherName == name && control.GetField()->GetTable() != nullptr)
        {
            CString qualified =
                control.GetField()->GetTable()->GetTableName() + "_" + ControlName(control);
            qualified.MakeUpper();
            return qualified;
        }
    }
    return name;
}

// Only these six kinds are drawn in a grid row; any other kind maps to none.
TransactionGridWriter::RowCell TransactionGridWriter::CellOf(const FieldRep& control)
{
    switch (ControlKind(control))
    {
    case FieldRepData::TextBox:
        return RowCell::text;
    case FieldRepData::TextArea:
        return RowCell::textArea;
    case FieldRepData::CheckBox:
        return RowCell::checkBox;
    case FieldRepData::ComboBox:
        return RowCell::combo;
    case FieldRepData::DateControl:
        return RowCell::date;
    case FieldRepData::RadioButton:
        return RowCell::radio;
    default:
        return RowCell::none;
    }
}

// PostsInRow is the filter that BeginTable uses, so a control of another kind never gets a column.
bool TransactionGridWriter::PostsInRow(const FieldRep& control)
{
    return CellOf(control) != RowCell::none;
}

// The quotes come out as \" so the call can sit inside a C# string literal; the ids end in
// __ROW__, as the default row's cells do, and the event comes from RecomputeEvent.
CString TransactionGridWriter::RecomputeCall(const FieldRep& control) const
{
    return "HandleGridRecompute(\\\"RECOMPUTEON" + RecomputeEvent(m_transaction, control) +
           "\\\", " + RowId(ControlName(control)) + "__ROW__, " + RowId("inp") + "__ROW__);";
}

// Returns C# source text: an unquoted null when the control recomputes nothing, else a string
// literal, fixed for the default row.
CString TransactionGridWriter::RecomputeArgument(const FieldRep& control, bool dataRow) const
{
    if (!HasRecomputeLists(control))
        return "null";
    if (!dataRow)
        return "\"" + RecomputeCall(control) + "\"";
    // A stored row passes its own ids, known when the row is written.
    return "\"HandleGridRecompute(\\\"RECOMPUTEON" + RecomputeEvent(m_transaction, control) +
           "\\\",\" + idString + \",\" + inpString + \");\"";
}

// Every cell id of the current table's grid starts with m_prefix, the table's grid row prefix.
CString TransactionGridWriter::RowId(const CString& name) const
{
    return m_prefix + name;
}

// With no detail table or one, everything lives in GetXMLDataForGrid; from two on, each table's
// block gets a method named after the table, for example GetXMLDataForGridOflines.
CString TransactionGridWriter::GridMethodName(const Transaction& transaction, const Table& table)
{
    if (transaction.GetDetailTables().size() < 2)
        return "GetXMLDataForGrid";
    return "GetXMLDataForGridOf" + table.GetTableName();
}

void TransactionGridWriter::WriteAddGridData(int indent)
{
    WriteGridData(indent, /*update=*/false);
}

void TransactionGridWriter::WriteUpdateGridData(int indent)
{
    WriteGridData(indent, /*update=*/true);
}

// GetXMLDataForGrid is always written; with no detail table it holds only the UtilHandler local.
void TransactionGridWriter::WriteGridData(int indent, bool update)
{
    const std::vector<Table*>& details = m_transaction.GetDetailTables();
    m_out.Write(indent, "void GetXMLDataForGrid(ReportXMLWriter w)\n");
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "UtilHandler utilHandler = new UtilHandler();\n");
    if (details.size() < 2)
    {
        for (Table* table : details)
            WriteGridBlock(*table, indent + 1, update);
        m_out.Write(indent, "}\n");
    }
    else
    {
        // The main method only calls the per-table methods, in the order of the detail tables.
        for (const Table* table : details)
            m_out.Write(indent + 1, "%s(w);\n", GridMethodName(m_transaction, *table));
        m_out.Write(indent, "}\n");
        for (Table* table : details)
        {
            m_out.Write(indent, "void %s(ReportXMLWriter w)\n",
                        GridMethodName(m_transaction, *table));
            m_out.Write(indent, "{\n");
            // Each per-table method declares its own utilHandler, because the grid block's date
            // cells call it.
            m_out.Write(indent + 1, "UtilHandler utilHandler = new UtilHandler();\n");
            WriteGridBlock(*table, indent + 1, update);
            m_out.Write(indent, "}\n");
        }
    }
    // The row method draws the stored rows and, on an upload page, the posted rows of a refused
    // save.
    for (Table* table : details)
    {
        if (update || m_transaction.HasFileUploadControl())
            WriteGridRowMethod(*table, indent);
        if (update)
            WriteFillGridMethod(*table, indent);
    }
    // fillOptionsForGridCombo is written once for all tables, whether or not any combo uses it.
    WriteFillOptionsMethod(indent);
}

// m_controls keeps only controls that have a field and FieldRepData and that a grid row posts, so
// later writers dereference them unchecked; IsRecomputedInRow also looks only at this list.
void TransactionGridWriter::BeginTable(Table& table)
{
    m_table = &table;
    m_transaction.GetFieldRepsOfTable(&table, m_controls);
    std::erase_if(m_controls,
                  [](const FieldRep* control)
                  {
                      return control == nullptr || control->GetField() == nullptr ||
                             control->GetFieldRepData() == nullptr || !PostsInRow(*control);
                  });
}

void TransactionGridWriter::WriteGridBlock(Table& table, int indent, bool update)
{
    BeginTable(table);
    // Each grid block is one generated scope: the declared-object list, the local flags and the
    // fragments' declared names start empty, so the first combo or date cell declares its locals.
    m_prefix = GetGridRowPrefix(m_transaction, table);
    m_declaredObjects.clear();
    m_dataTableDeclared = false;
    m_dateLocalsDeclared = false;
    m_fragments.ClearDeclaredNames();
    const CString name = table.GetTableName();
    m_out.Write(indent, "w.BeginGrid(\"%sDiv\");\n", name);
    // One column per control plus one for the delete box; with three controls the footers span 4
    // columns. The generated colSpan local is read by WriteFooters.
    m_out.Write(indent, "int colSpan = %d;\n", static_cast<int>(m_controls.size()) + 1);
    WriteHeaderRow(indent, update);
    WriteDefaultRow(indent, update);
    m_out.Write(0, "\n");
    // The Update page draws its stored rows through fillGridFor<T>; a plain Add page writes no
    // data rows here.
    if (update)
        m_out.Write(indent, "fillGridFor%s(w);\n", name);
    else if (m_transaction.HasFileUploadControl())
    {
        // Only a refused save draws the Add page's grid after its whole form posted.
        m_out.Write(indent, "if (\"ADD\".Equals(this.Request.Params[\"ACTION\"]))\n");
        m_out.Write(indent + 1, "fillPostedGridFor%s(w);\n", name);
    }
    WriteFooters(table, indent, update);
    m_out.Write(0, "\n");
    m_out.Write(indent, "w.EndGrid();\n");
}

// On the Update page, a role that only a report's rows lead there sees no box that deletes a row
// nor the button that adds one: the Delete Row column stays, empty.
void TransactionGridWriter::WriteMayActTest(int indent, bool update)
{
    // Writes only the if line; the caller indents its next statement one level more, and may
    // follow it with an else.
    if (update)
        m_out.Write(indent, "if (%s)\n", RoleMayActTest());
}

void TransactionGridWriter::WriteHeaderRow(int indent, bool update)
{
    m_out.Write(indent, "w.BeginGridDataHeaderRow(null);\n");
    for (const FieldRep* control : m_controls)
        m_out.Write(indent, "w.WriteGridDataHeader(\"%s\", 0, 0);\n",
                    EscapeCSharpString(control->GetFieldRepData()->GetCaption()));
    WriteMayActTest(indent, update);
    m_out.Write(indent + (update ? 1 : 0), "w.WriteGridDataHeader(\"Delete Row\", 0, 5);\n");
    if (update)
    {
        // The else keeps the header row's cell count the same for both roles.
        m_out.Write(indent, "else\n");
        m_out.Write(indent + 1, "w.WriteGridDataHeader(\"\", 0, 5);\n");
    }
    m_out.Write(indent, "w.EndGridDataHeaderRow();\n");
    m_out.Write(0, "\n");
}

void TransactionGridWriter::WriteDefaultRow(int indent, bool update)
{
    m_out.Write(indent, "w.BeginGridDefaultRow(null);\n");
    for (const FieldRep* control : m_controls)
        WriteDefaultCell(*control, indent);
    m_out.Write(0, "\n");
    // The template row's delete box is hidden on the Update page from a role that may not act. The
    // hidden inp cell carries __ROW__ as both value and id, and the hidden id cell carries 0,
    // where a stored row's id cell holds its key.
    WriteFixedDefaultCell("checkbox", "__ROW__", RowId("delete__ROW__"), indent, update);
    WriteFixedDefaultCell("hidden", "__ROW__", RowId("inp__ROW__"), indent, false);
    WriteFixedDefaultCell("hidden", "0", RowId("id__ROW__"), indent, false);
    m_out.Write(indent, "w.EndGridDefaultRow();\n");
}

void TransactionGridWriter::WriteFixedDefaultCell(const char* type, const char* value,
                                                  const CString& id, int indent, bool actsOnly)
{
    // actsOnly puts the input under the role test, leaving the cell itself in place.
    m_out.Write(indent, "w.BeginGridData(null, null, 0, 0 ,0);\n");
    WriteMayActTest(indent, actsOnly);
    m_out.Write(indent + (actsOnly ? 1 : 0),
                "w.WriteInputField(\"%s\", \"%s\", \"%s\", null, null, false, false, false, false, "
                "null, null);\n",
                type, value, id);
    m_out.Write(indent, "w.EndGridData();\n");
    m_out.Write(0, "\n");
}

void TransactionGridWriter::WriteFooters(const Table& table, int indent, bool update)
{
    const CString name = table.GetTableName();
    // A role that only a report's rows lead to the Update page gets no buttons that add a row or
    // act on the record.
    WriteMayActTest(indent, update);
    // On the Update page both footers sit inside one block guarded by the role test, hence the
    // extra indent and the braces.
    const int i = indent + (update ? 1 : 0);
    if (update)
        m_out.Write(indent, "{\n");
    // colSpan is the local written by WriteGridBlock, so the footers are valid only inside a grid
    // block.
    m_out.Write(i, "w.BeginGridFooter(null, \"right\", colSpan);\n");
    m_out.Write(i,
                "w.WriteInputFieldGrid(\"button\", \"Add New Row\", null, "
                "\"onclick='addGridRow(%sDiv_body, %sDiv_defaultRow);'\", \"AddRowButton\", false, "
                "false, false);\n",
                name, name);
    m_out.Write(i, "w.EndGridFooter();\n");
    m_out.Write(0, "\n");
    m_out.Write(i, "w.BeginGridFooter(null, \"right\", colSpan);\n");
    // The Update page commits with UPDATE and offers Delete; the Add page commits with ADD and
    // offers Clear, which calls reloadForm.
    if (update)
        WriteCodeLines(m_out, {
                                  {i, "w.WriteInputFieldGrid(\"button\", \"Commit\", null, "
                                      "\"onclick='HandleAction(\\\"UPDATE\\\");'\", "
                                      "\"ButtonControl\", false, false, false);"},
                                  {i, "w.WriteInputFieldGrid(\"button\", \"Delete\", null, "
                                      "\"onclick='HandleAction(\\\"DELETE\\\");'\", "
                                      "\"ButtonControl\", false, false, false);"},
                              });
    else
        WriteCodeLines(m_out, {
                                  {i, "w.WriteInputFieldGrid(\"button\", \"Commit\", null, "
                                      "\"onclick='HandleAction(\\\"ADD\\\");'\", "
                                      "\"ButtonControl\", false, false, false);"},
                                  {i, "w.WriteInputFieldGrid(\"button\", \"Clear\", null, "
                                      "\"onclick='reloadForm();'\", \"ButtonControl\", false, "
                                      "false, false);"},
                              });
    m_out.Write(i, "w.EndGridFooter();\n");
    if (update)
        m_out.Write(indent, "}\n");
}

// dataTable and the date locals are declared at most once per generated method. The flags are
// reset where each method begins, and WriteDefaultValue sets the same dataTable flag.
void TransactionGridWriter::WriteRowDeclarations(const FieldRep& control, int indent)
{
    const RowCell cell = CellOf(control);
    if (cell == RowCell::combo && !m_dataTableDeclared)
    {
        m_out.Write(indent, "DataTable dataTable = new DataTable();\n");
        m_dataTableDeclared = true;
    }
    if (cell == RowCell::date && !m_dateLocalsDeclared)
    {
        // WriteDateCell assigns both date locals before each use, so their empty starting values
        // are never shown.
        m_out.Write(indent, "String actionString = \"\";\n");
        m_out.Write(indent, "String imagePath = \"\";\n");
        m_dateLocalsDeclared = true;
    }
}

// Draws one cell of the default row, whose ids end in __ROW__. A combo's options come from
// WriteComboCell and need no val_ local; a radio writes one cell per item itself, so neither it
// nor none reaches the closing EndGridData.
void TransactionGridWriter::WriteDefaultCell(const FieldRep& control, int indent)
{
    const CString name = ControlName(control);
    const FieldRepData& data = *control.GetFieldRepData();
    WriteRowDeclarations(control, indent);
    switch (CellOf(control))
    {
    case RowCell::text:
        WriteDefaultValue(control, indent);
        m_out.Write(indent, "w.BeginGridData(null, null, 0, 0 ,0);\n");
        m_out.Write(
            indent,
            "w.WriteInputField(\"input\", val_%s, \"%s__ROW__\", null, \"TextControl\", %s, "
            "false, %s, false, null, %s, %d);\n",
            name, RowId(name), HiddenFlag(control), ReadOnlyFlag(control),
            RecomputeArgument(control), control.GetBoxLength());
        break;
    case RowCell::textArea:
        WriteDefaultValue(control, indent);
        m_out.Write(indent, "w.BeginGridData(null, null, 0, 0 ,0);\n");
        m_out.Write(indent,
                    "w.WriteTextAreaField(%d, %d, val_%s, \"%s__ROW__\", %s, %s, false, "
                    "\"TextAreaControl\", %s, %d);\n",
                    data.GetColumns(), data.GetRows(), name, RowId(name), HiddenFlag(control),
                    ReadOnlyFlag(control), RecomputeArgument(control), control.GetBoxLength());
        break;
    case RowCell::checkBox:
        WriteDefaultValue(control, indent);
        m_out.Write(indent, "w.BeginGridData(null, null, 0, 0 ,0);\n");
        m_out.Write(indent,
                    "w.WriteInputField(\"checkbox\", null, \"%s__ROW__\", null, null, %s, %s, "
                    "false, bChecked_%s, %s, null);\n",
                    RowId(name), HiddenFlag(control), ReadOnlyFlag(control), name,
                    RecomputeArgument(control));
        break;
    case RowCell::combo:
        m_out.Write(indent, "w.BeginGridData(null, null, 0, 0 ,0);\n");
        WriteComboCell(control, indent, /*dataRow=*/false);
        break;
    case RowCell::date:
        WriteDefaultValue(control, indent);
        m_out.Write(indent, "w.BeginGridData(null, null, 0, 0, 0);\n");
        WriteDateCell(control, indent, /*dataRow=*/false);
        break;
    case RowCell::radio:
        WriteDefaultValue(control, indent);
        WriteRadioDefaultCell(control, indent);
        return;
    case RowCell::none:
        return;
    }
    m_out.Write(indent, "w.EndGridData();\n");
    m_out.Write(0, "\n");
}

// Draws one cell of a stored or posted row from strA, the row's field values by control name, with
// idString as the cell's id: the prefix, the control name and the row count. Radio and date cells
// set these before any BeginGridData, because a radio writes one cell per item itself.
void TransactionGridWriter::WriteDataCell(const FieldRep& control, int indent)
{
    const CString name = ControlName(control);
    const FieldRepData& data = *control.GetFieldRepData();
    const RowCell cell = CellOf(control);
    WriteRowDeclarations(control, indent);
    if (cell == RowCell::radio || cell == RowCell::date)
    {
        m_out.Write(indent, "idString = \"%s\" + count;\n", RowId(name));
        m_out.Write(indent, "valueString = utilHandler.GetValueOfField(strA, \"%s\");\n", name);
        if (cell == RowCell::radio)
        {
            WriteRadioDataCell(control, indent);
            return;
        }
        m_out.Write(indent, "w.BeginGridData(null, null, 0, 0, 0);\n");
        WriteDateCell(control, indent, /*dataRow=*/true);
        m_out.Write(indent, "w.EndGridData();\n");
        m_out.Write(0, "\n");
        return;
    }
    m_out.Write(indent, "w.BeginGridData(null, null, 0, 0 ,0);\n");
    m_out.Write(indent, "idString = \"%s\" + count;\n", RowId(name));
    m_out.Write(indent, "valueString = utilHandler.GetValueOfField(strA, \"%s\");\n", name);
    switch (cell)
    {
    case RowCell::text:
        m_out.Write(
            indent,
            "w.WriteInputField(\"input\", valueString, idString, null, \"TextControl\", %s, "
            "false, false, false, null, %s, %d);\n",
            HiddenFlag(control), RecomputeArgument(control, /*dataRow=*/true),
            control.GetBoxLength());
        break;
    case RowCell::textArea:
        m_out.Write(indent,
                    "w.WriteTextAreaField(%d, %d, valueString, idString, %s, %s, false, "
                    "\"TextAreaControl\", %s, %d);\n",
                    data.GetColumns(), data.GetRows(), HiddenFlag(control), ReadOnlyFlag(control),
                    RecomputeArgument(control, /*dataRow=*/true), control.GetBoxLength());
        break;
    case RowCell::checkBox:
        m_out.Write(indent, "valueString = valueString.Trim();\n");
        // One flag per row method, declared by its first check box.
        m_out.Write(indent,
                    m_isCheckedDeclared ? "is_checked = false;\n" : "bool is_checked = false;\n");
        m_isCheckedDeclared = true;
        m_out.Write(indent, "if(%s != null)\n", m_fragments.ShownValue(control, "valueString"));
        m_out.Write(indent + 1, "is_checked = true;\n");
        m_out.Write(indent,
                    "w.WriteInputField(\"checkbox\", valueString, idString, null, null, %s, %s, "
                    "false, is_checked, %s, null);\n",
                    HiddenFlag(control), ReadOnlyFlag(control),
                    RecomputeArgument(control, /*dataRow=*/true));
        break;
    default:
        // Only combos reach default; radio and date have returned above.
        WriteComboCell(control, indent, /*dataRow=*/true);
        break;
    }
    m_out.Write(indent, "w.EndGridData();\n");
    m_out.Write(0, "\n");
}

// Declares the default row's starting value for the control: val_ for text, date and text area,
// bChecked_ flags for check box and radio; combos get none and return at once. For a radio with
// items A and B it writes bChecked_<name>0 = true and bChecked_<name>1 = false.
void TransactionGridWriter::WriteDefaultValue(const FieldRep& control, int indent)
{
    const CString name = ControlName(control);
    const int kind = ControlKind(control);
    switch (kind)
    {
    case FieldRepData::TextBox:
    case FieldRepData::DateControl:
        m_out.Write(indent, "String val_%s = null;\n", name);
        break;
    case FieldRepData::TextArea:
        m_out.Write(indent, "String val_%s = \"\";\n", name);
        break;
    case FieldRepData::RadioButton:
    {
        const std::size_t count = GetRadioItems(*control.GetFieldRepData()).size();
        for (std::size_t i = 0; i < count; ++i)
            m_out.Write(indent, "bool bChecked_%s%d = %s;\n", name, static_cast<int>(i),
                        i == 0 ? "true" : "false");
        break;
    }
    case FieldRepData::CheckBox:
        m_out.Write(indent, "bool bChecked_%s = false;\n", name);
        break;
    default:
        return;
    }
    // A control that another of its row recomputes is filled by that recompute.
    if (IsRecomputedInRow(control))
        return;
    // Without a data call that shows front and back fields, the default stays as declared.
    const ClassInvokation* call =
        m_fragments.Calls().OfControl(control, PageDataCalls::Shown::frontAndBack);
    if (call == nullptr)
        return;
    // The val_ and bChecked_ locals are declared before the call, so the default stands when the
    // call finds no row.
    if (!m_dataTableDeclared)
    {
        m_out.Write(indent, "DataTable dataTable = new DataTable();\n");
        m_dataTableDeclared = true;
    }
    WriteDataCall(control, *call, indent);
    const CString front =
        EscapeCSharpString(control.GetFieldRepData()->GetFrontField()->GetFieldName());
    // Only the call's first row sets the default: a check box is checked when its front field
    // reads on, a radio checks the item whose value matches and clears the others, and any other
    // kind takes the front field's text.
    m_out.Write(indent, "if (dataTable.Rows.Count > 0)\n");
    m_out.Write(indent, "{\n");
    if (kind == FieldRepData::CheckBox)
    {
        m_out.Write(indent + 1, "if (dataTable.Rows[0][\"%s\"].ToString().Trim() == \"on\")\n",
                    front);
        m_out.Write(indent + 2, "bChecked_%s = true;\n", name);
    }
    else if (kind == FieldRepData::RadioButton)
    {
        const std::vector<RadioItem> items = GetRadioItems(*control.GetFieldRepData());
        for (std::size_t i = 0; i < items.size(); ++i)
        {
            // With items A and B and a first row reading B, the else-if branch sets
            // bChecked_<name>0 to false and bChecked_<name>1 to true; a value matching no item
            // leaves the defaults.
            m_out.Write(indent + 1,
                        i == 0
                            ? "if (dataTable.Rows[0][\"%s\"].ToString().Trim() == \"%s\")\n"
                            : "else if (dataTable.Rows[0][\"%s\"].ToString().Trim() == \"%s\")\n",
                        front, EscapeCSharpString(items[i].value));
            m_out.Write(indent + 1, "{\n");
            for (std::size_t j = 0; j < items.size(); ++j)
                m_out.Write(indent + 1, " bChecked_%s%d = %s;\n", name, static_cast<int>(j),
                            i == j ? "true" : "false");
            m_out.Write(indent + 1, "}\n");
        }
    }
    else
        m_out.Write(indent + 1, "val_%s = dataTable.Rows[0][\"%s\"].ToString();\n", name, front);
    m_out.Write(indent, "}\n");
}

// Declares m_<table> of the call's class once per generated method, tracked in m_declaredObjects.
// It then writes the call's parameter values, reading the followed master control's member on the
// Update page, and assigns the result to dataTable, which must already be declared.
void TransactionGridWriter::WriteDataCall(const FieldRep& control, const ClassInvokation& call,
                                          int indent)
{
    const Table* table = call.GetClass()->GetTable();
    const CString tableName = CSharpIdentifierPart(table->GetTableName());
    if (std::find(m_declaredObjects.begin(), m_declaredObjects.end(), table) ==
        m_declaredObjects.end())
    {
        // The object is named after the table, so calls on the same table within one method share
        // one m_<table> object.
        const CString className = CSharpIdentifier(call.GetClass()->GetFieldName());
        m_out.Write(indent, "%s m_%s = new %s(); \n", className, tableName, className);
        m_declaredObjects.push_back(table);
    }
    m_fragments.WriteCallParameterValues(call, indent, /*detailRow=*/false,
                                         MasterValueMember(control));
    m_out.Write(indent, "dataTable = m_%s.%s(", tableName,
                CSharpIdentifier(call.GetFunction()->GetFieldName()));
    m_fragments.WriteCallArguments(*call.GetFunction(), false);
    m_out.Write(0, ");\n");
}

// Returns the first master control that recomputes this control through a class call and has a
// value member, or null when none does.
const FieldRep* TransactionGridWriter::FollowedMasterControl(Transaction& transaction,
                                                             const FieldRep& control)
{
    std::vector<FieldRep*> master;
    transaction.GetFieldRepsOfTable(transaction.GetBasicTable(), master);
    for (const FieldRep* other : master)
    {
        if (other->GetFieldRepData() != nullptr &&
            other->GetFieldRepData()->HasClassRecomputeFor(&control) && HasValueMember(*other))
            return other;
    }
    return nullptr;
}

// Each master control that some detail control follows, listed once, in the order first met across
// the detail tables.
std::vector<const FieldRep*> TransactionGridWriter::FollowedMasterControls(Transaction& transaction)
{
    std::vector<const FieldRep*> followed;
    for (Table* table : transaction.GetDetailTables())
    {
        std::vector<FieldRep*> controls;
        transaction.GetFieldRepsOfTable(table, controls);
        for (const FieldRep* control : controls)
        {
            // Only a call with parameters reads the member.
            const ClassInvokation* call = control->GetFieldRepData() != nullptr
                                              ? control->GetFieldRepData()->GetDataCall()
                                              : nullptr;
            const FieldRep* master = call != nullptr && !call->GetParameterMaps().empty()
                                         ? FollowedMasterControl(transaction, *control)
                                         : nullptr;
            if (master != nullptr && std::ranges::find(followed, master) == followed.end())
                followed.push_back(master);
        }
    }
    return followed;
}

// Empty on the Add page, so its calls read no master member; on the Update page, the name of the
// followed master control.
CString TransactionGridWriter::MasterValueMember(const FieldRep& control) const
{
    const FieldRep* master =
        IsUpdatePage() ? FollowedMasterControl(m_transaction, control) : nullptr;
    return master != nullptr ? ControlName(*master) : CString();
}

// A stored row's combo first keeps its value in a local named after the control. Its options then
// come from the first that applies: the control's typed items, a lone selected None for a default
// row that another control of the row recomputes, or the front and back fields of its data call. A
// combo matching none of these is written with no options.
void TransactionGridWriter::WriteComboCell(const FieldRep& control, int indent, bool dataRow)
{
    const CString name = ControlName(control);
    if (dataRow)
    {
        m_out.Write(indent, "String %s = valueString;\n", name);
        m_out.Write(indent,
                    "w.BeginComboField(idString, \"GridComboControl\", %s, false, %s, null, null, "
                    "%s);\n",
                    HiddenFlag(control), ReadOnlyFlag(control),
                    RecomputeArgument(control, /*dataRow=*/true));
    }
    else
        m_out.Write(indent,
                    "w.BeginComboField(\"%s__ROW__\", \"GridComboControl\", %s, false, %s, null, "
                    "null, %s);\n",
                    RowId(name), HiddenFlag(control), ReadOnlyFlag(control),
                    RecomputeArgument(control));
    // The selected value is the row's valueString for a stored row and null for the default row.
    if (!GetTypedItems(control).empty())
        m_out.Write(indent, "new ControlFieldHandler().WriteTypedGridChoices(w, %s, %s);\n",
                    TypedItemArrays(control, /*withTexts=*/true), dataRow ? "valueString" : "null");
    else if (!dataRow && IsRecomputedInRow(control))
        m_out.Write(indent, "w.WriteComboOption(\"null\", \"None\", true);\n");
    else if (const ClassInvokation* call =
                 m_fragments.Calls().OfControl(control, PageDataCalls::Shown::frontAndBack))
    {
        WriteDataCall(control, *call, indent);
        const CString back =
            EscapeCSharpString(control.GetFieldRepData()->GetBackField()->GetFieldName());
        // Option texts come from the front field and values from the back field; the option whose
        // value equals valueString is selected.
        m_out.Write(indent, "fillOptionsForGridCombo(w, dataTable, \"%s\", \"%s\", %s);\n",
                    EscapeCSharpString(control.GetFieldRepData()->GetFrontField()->GetFieldName()),
                    back, dataRow ? "valueString" : "null");
        // A stored row's value that the list no longer offers stays its choice.
        if (dataRow && IsUpdatePage())
            m_out.Write(indent,
                        "new ControlFieldHandler().WriteStoredGridChoice(w, dataTable, \"%s\", "
                        "valueString, %s);\n",
                        back, StoredChoiceLookup(control));
    }
    m_out.Write(indent, "w.EndComboField();\n");
}

// Writes a date box and a calendar button image; a read-only control gets neither the keyboard
// handlers nor the calendar click.
void TransactionGridWriter::WriteDateCell(const FieldRep& control, int indent, bool dataRow)
{
    const CString name = ControlName(control);
    const bool turned = m_fragments.ShowsDatesTurned();
    // readOnly compares the flag's text, so it follows the page's field visibility.
    const bool readOnly = ReadOnlyFlag(control) == "true";
    // A stored row's date comes in the page's form (fillGridFor turns it).
    if (!dataRow)
    {
        // A new row's date is today's in the form the server reads, as a master date's default.
        m_out.Write(indent, "val_%s = utilHandler.getDateAsMMDDYYYY();\n", name);
        if (turned)
            m_out.Write(indent, "val_%s = utilHandler.ShownDate(val_%s);\n", name, name);
    }
    // actionString is reused, first for the box and then for the image; WriteRowDeclarations
    // declares it once.
    m_out.Write(indent, readOnly ? "actionString = null;\n"
                                 : "actionString = \"onKeyUp=\\\"date_dash(this,event)\\\" "
                                   "onKeyDown=\\\"date_dash(this,event)\\\"\";\n");
    // A stored row's date posts under its own row's name.
    if (dataRow)
        m_out.Write(indent,
                    "w.WriteInputField(\"text\", valueString, idString, actionString, "
                    "\"CalenderBoxControl\", %s, false, false, false, null, null);\n",
                    HiddenFlag(control));
    else
        m_out.Write(indent,
                    "w.WriteInputField(\"text\", val_%s, \"%s__ROW__\", actionString, "
                    "\"CalenderBoxControl\", %s, false, %s, false, null, null);\n",
                    name, RowId(name), HiddenFlag(control), ReadOnlyFlag(control));
    m_out.Write(indent, "imagePath = \"../../includes/images/calendar.gif\";\n");
    if (readOnly)
        m_out.Write(indent, "actionString = null;\n");
    else
    {
        m_out.Write(indent,
                    "actionString = \" onmouseover=\\\"if (timeoutId) clearTimeout(timeoutId); "
                    "window.status= 'Show Calendar'; return true;\\\" onmouseout=\\\"if "
                    "(timeoutDelay) calendarTimeout();window.status='';\\\"\" +\n");
        // The calendar writes the page's form, which the server reads.
        CString format = m_project.GetDateFormat();
        format.MakeLower();
        if (format != "dd/mm/yyyy" && format != "yyyy/mm/dd")
            format = "mm/dd/yyyy";
        // A stored row's calendar targets the runtime idString; the default row's targets the
        // __ROW__ id.
        if (dataRow)
            m_out.Write(
                indent,
                "\" onclick = 'g_Calendar.show(event,\" + idString + \",false,\\\"%s\\\");'\";\n",
                format);
        else
            m_out.Write(indent,
                        "\" onclick = 'g_Calendar.show(event,%s__ROW__,false,\\\"%s\\\");'\";\n",
                        RowId(name), format);
    }
    // A stored row shows a role that only views the record no calendar button.
    const bool mayActTested = dataRow && IsUpdatePage();
    WriteMayActTest(indent, mayActTested);
    m_out.Write(indent + (mayActTested ? 1 : 0),
                "w.WriteImageField(imagePath, null, null, null, actionString, "
                "\"CalenderButtonImage_In\", 0, 0, 0, 0, 0);\n");
}

// One grid cell per radio item, each under the same __ROW__ id; item i is checked by
// bChecked_<name>i from WriteDefaultValue.
void TransactionGridWriter::WriteRadioDefaultCell(const FieldRep& control, int indent)
{
    const CString name = ControlName(control);
    const std::vector<RadioItem> items = GetRadioItems(*control.GetFieldRepData());
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        m_out.Write(indent, "w.BeginGridData(null, null, 0, 0, 0);\n");
        m_out.Write(
            indent,
            "w.WriteInputField(\"radio\", \"%s\", \"%s__ROW__\", null, null, %s, %s, false, "
            "bChecked_%s%d, %s, null);\n",
            EscapeCSharpString(items[i].value), RowId(name), HiddenFlag(control),
            ReadOnlyFlag(control), name, static_cast<int>(i), RecomputeArgument(control));
        m_out.Write(indent, "w.WriteTextField(\"%s\", \"RadioTextControl\");\n",
                    EscapeCSharpString(items[i].text));
        m_out.Write(indent, "w.EndGridData();\n");
        m_out.Write(0, "\n");
    }
}

// For each item, writes an if/else that draws the radio checked when the trimmed stored value
// equals the item's value and unchecked otherwise, one cell per item.
void TransactionGridWriter::WriteRadioDataCell(const FieldRep& control, int indent)
{
    m_out.Write(indent, "valueString = valueString.Trim();\n");
    for (const RadioItem& item : GetRadioItems(*control.GetFieldRepData()))
    {
        const CString value = EscapeCSharpString(item.value);
        m_out.Write(indent, "w.BeginGridData(null, null, 0, 0, 0);\n");
        m_out.Write(indent, "if(valueString == \"%s\")\n", value);
        // The loop runs twice, true then false; the else goes before the false branch.
        for (const char* checked : {"true", "false"})
        {
            if (checked[0] == 'f')
                m_out.Write(indent, "else\n");
            m_out.Write(indent + 1,
                        "w.WriteInputField(\"radio\", \"%s\", idString, null, null, %s, %s, false, "
                        "%s, %s, null);\n",
                        value, HiddenFlag(control), ReadOnlyFlag(control), checked,
                        RecomputeArgument(control, /*dataRow=*/true));
        }
        m_out.Write(indent, "w.WriteTextField(\"%s\", \"RadioTextControl\");\n",
                    EscapeCSharpString(item.text));
        m_out.Write(indent, "w.EndGridData();\n");
    }
    m_out.Write(0, "\n");
}

// writeGridRowFor<T>(w, strA, count) draws one row: a cell per control, then the delete box, the
// hidden inp cell holding count and the hidden id cell holding the row's key from strA. The resets
// make the method declare its own locals, is_checked among them.
void TransactionGridWriter::WriteGridRowMethod(Table& table, int indent)
{
    BeginTable(table);
    m_declaredObjects.clear();
    m_dataTableDeclared = false;
    m_dateLocalsDeclared = false;
    m_isCheckedDeclared = false;
    m_prefix = GetGridRowPrefix(m_transaction, table);
    m_fragments.ClearDeclaredNames();
    const int i = indent;
    m_out.Write(i, "public void writeGridRowFor%s(ReportXMLWriter w, ArrayList strA, int count)\n",
                table.GetTableName());
    WriteCodeLines(m_out, {
                              {i, "{"},
                              {i + 1, "UtilHandler utilHandler = new UtilHandler();"},
                              {i + 1, "String idString = \"\";"},
                              {i + 1, "String valueString = \"\";"},
                          });
    // inpString is the row's numbering input id, the prefix followed by inp and the count, so inp3
    // after the prefix for count 3; stored-row recompute calls pass it.
    m_out.Write(i + 1, "String inpString = \"%s\";\n", RowId("inp"));
    m_out.Write(i + 1, "inpString += count;\n");
    for (const FieldRep* control : m_controls)
        WriteDataCell(*control, i + 1);
    WriteCodeLines(m_out, {
                              {i + 1, "w.BeginGridData(null, null, 0, 0, 0);"},
                              {i + 1, "valueString = null;"},
                          });
    m_out.Write(i + 1, "idString = \"%s\" + count;\n", RowId("delete"));
    // On the Update page the delete box is hidden from a role that may not act; the cell stays.
    WriteMayActTest(i + 1, IsUpdatePage());
    // A posted row keeps its delete box as posted.
    m_out.Write(i + (IsUpdatePage() ? 2 : 1),
                "w.WriteInputField(\"checkbox\", valueString, idString, null, null, false, false, "
                "false, %s, null, null);\n",
                m_transaction.HasFileUploadControl()
                    ? "utilHandler.GetValueOfField(strA, \"delete\") != \"\""
                    : "false");
    // The inp cell's value is count, the row's number, and its id is inpString.
    WriteCodeLines(
        m_out,
        {
            {i + 1, "w.EndGridData();"},
            {i + 1, "w.BeginGridData(null, null, 0, 0, 0);"},
            {i + 1, "valueString = \"\" + count;"},
            {i + 1, "idString = inpString;"},
            {i + 1, "w.WriteInputField(\"hidden\", valueString, idString, null, null, false, "
                    "false, false, false, null, null);"},
            {i + 1, "w.EndGridData();"},
            {i + 1, "w.BeginGridData(null, null, 0, 0, 0);"},
        });
    // The id cell holds the key column's value as strA holds it; fillGridFor<T> stores the key
    // there under the column's own name.
    m_out.Write(i + 1, "valueString = utilHandler.GetValueOfField(strA, \"%s\");\n",
                GetPrimaryKeyName(&table));
    m_out.Write(i + 1, "idString = \"%s\" + count;\n", RowId("id"));
    WriteCodeLines(m_out, {
                              {i + 1, "w.WriteInputField(\"hidden\", valueString, idString, null, "
                                      "null, false, false, false, false, null, null);"},
                              {i + 1, "w.EndGridData();"},
                              {i, "}"},
                          });
}

// fillGridFor<T>(w) selects the detail rows of the master key from the request through
// SelectRecordFor<link field>, turns each row into strA and draws it with writeGridRowFor<T>. It
// needs the detail's foreign key to the master; a page whose detail lacks one is skipped.
void TransactionGridWriter::WriteFillGridMethod(Table& table, int indent)
{
    const int i = indent;
    const CString name = table.GetTableName();
    // foreignKey is the detail's link field to the master; its name picks the select method.
    const Field* foreignKey = table.FindForeignKeyFieldTo(m_transaction.GetBasicTable());
    m_out.Write(i, "public void fillGridFor%s(ReportXMLWriter w)\n", name);
    m_out.Write(i, "{\n");
    // The page's own form posts only the refused updates that it shows again.
    if (m_transaction.HasFileUploadControl())
    {
        // On an upload page a postback draws the rows as posted, instead of the stored ones, and
        // returns.
        m_out.Write(i + 1, "if (IsPostBack)\n");
        m_out.Write(i + 1, "{\n");
        m_out.Write(i + 2, "fillPostedGridFor%s(w);\n", name);
        m_out.Write(i + 2, "return;\n");
        m_out.Write(i + 1, "}\n");
    }
    m_out.Write(i + 1,
                "String primaryKey = new UtilHandler().ToSqlNumber(this.Request.Params[\"%s\"], "
                "null);\n",
                GetPrimaryKeyName(m_transaction.GetBasicTable()));
    m_out.Write(i + 1, "DataTable dataTable = m_%s.SelectRecordFor%s(primaryKey);\n", name,
                foreignKey->GetFieldName());
    // count starts at 1 and rises by one per row, so the rows are numbered without gaps, as the
    // save's walk over inp1, inp2 and onward expects.
    WriteCodeLines(m_out,
                   {
                       {i + 1, "int numColumns = dataTable.Columns.Count;"},
                       {i + 1, "int numRows = dataTable.Rows.Count;"},
                       {i + 1, "int count = 1;"},
                       {i + 1, "for(int i = 0; i < numRows; i++)"},
                       {i + 1, "{"},
                       {i + 2, "DataRow r = dataTable.Rows[i];"},
                       {i + 2, "w.BeginGridDataRow(null);"},
                       {i + 2, "String valueString = \"\";"},
                       {i + 2, "ArrayList strA = new ArrayList(); "},
                       {0, ""},
                       {i + 2, "for (int j = 0; j < numColumns; j++)"},
                       {i + 2, "{"},
                       {i + 3, "String columnName = dataTable.Columns[j].ColumnName.ToString();"},
                   });
    // Each column's name in the query's table and the id of its cells.
    std::vector<std::pair<CString, const FieldRep*>> columns{{GetPrimaryKeyName(&table), nullptr}};
    for (const FieldRep* control : m_controls)
        columns.emplace_back(ColumnName(*control), control);
    // The key column, which has no control, keeps its raw text and is named by the column; each
    // control's value is named by the control, which is the name writeGridRowFor<T> looks up.
    for (const auto& [column, control] : columns)
    {
        m_out.Write(i + 3, "if (columnName.Equals(\"%s\"))\n", column);
        m_out.Write(i + 3, "{\n");
        // The row shows a stored value as the control shows it, a check box's value as stored
        // (its cell tells whether it is checked).
        m_out.Write(i + 4, "valueString = %s;\n",
                    control != nullptr && ControlKind(*control) != FieldRepData::CheckBox
                        ? m_fragments.ShownValue(*control, "r[j]")
                        : CString("r[j].ToString()"));
        m_out.Write(i + 4, "FieldValues s = new FieldValues();\n");
        m_out.Write(i + 4, "s.m_fieldName = \"%s\";\n",
                    control != nullptr ? ControlName(*control) : column);
        m_out.Write(i + 4, "s.m_value = valueString;\n");
        m_out.Write(i + 4, "strA.Add(s);\n");
        m_out.Write(i + 3, "}\n");
    }
    m_out.Write(i + 2, "}\n");
    // Columns not listed are ignored; a listed column missing from the query leaves its field out
    // of strA.
    m_out.Write(i + 2, "writeGridRowFor%s(w, strA, count);\n", name);
    WriteCodeLines(m_out, {
                              {i + 2, "w.EndGridDataRow();"},
                              {i + 2, "count++;"},
                              {i + 1, "}"},
                              {i, "}"},
                          });
}

// fillOptionsForGridCombo(w, dataTable, frontField, backField, selectString) writes a selected
// None option with value null first, then one option per row with the back field as value and the
// front field as text, both through ConvertToXML. A row is also marked selected when its back
// value equals selectString; with selectString null no row is, leaving None the only selected
// option.
void TransactionGridWriter::WriteFillOptionsMethod(int indent)
{
    const int i = indent;
    WriteCodeLines(
        m_out,
        {
            {i, "public void fillOptionsForGridCombo(ReportXMLWriter w, DataTable dataTable, "
                "String frontField, String backField, String selectString)"},
            {i, "{"},
            {i + 1, "UtilHandler util = new UtilHandler();"},
            {i + 1, "int numColumns = dataTable.Columns.Count;"},
            {i + 1, "int numRows = dataTable.Rows.Count;"},
            {0, ""},
            {i + 1, "w.WriteComboOption(\"null\", \"None\", true);"},
            {0, ""},
            {i + 1, "for (int i = 0; i < numRows; i++)"},
            {i + 1, "{"},
            {i + 2, "DataRow r = dataTable.Rows[i];"},
            {i + 2, "string backId = \"\";"},
            {i + 2, "string frontId = \"\";"},
            {i + 2, "bool selected = false;"},
            {i + 2, "for (int j = 0; j < numColumns; j++)"},
            {i + 2, "{"},
            {i + 3, "String columnName = dataTable.Columns[j].ColumnName.ToString();"},
            {i + 3, "if (columnName.Equals(backField))"},
            {i + 3, "{"},
            {i + 4, "backId = r[j].ToString();"},
            {i + 4, "if (backId == selectString)"},
            {i + 5, "selected = true;"},
            {i + 3, "}"},
            {i + 3, "if (columnName.Equals(frontField))"},
            {i + 3, "{"},
            {i + 4, "frontId = r[j].ToString();"},
            {i + 3, "}"},
            {i + 2, "}"},
            {i + 2, "w.WriteComboOption(util.ConvertToXML(backId), util.ConvertToXML(frontId), "
                    "selected);"},
            {i + 1, "}"},
            {i, "}"},
        });
}

bool TransactionGridWriter::IsUpdatePage() const
{
    return m_pageFile.GetFileKind() == transactionUpdateFileKind;
}

// A field with no visibility entry for this page is neither hidden nor read-only; both flags are
// the C# literals true or false.
CString TransactionGridWriter::HiddenFlag(const FieldRep& control) const
{
    const FieldVisibility* visibility = m_pageFile.FindFieldVisibility(control.GetField());
    return visibility != nullptr && visibility->GetVisibilityKind() == FieldVisibility::Invisible
               ? "true"
               : "false";
}

CString TransactionGridWriter::ReadOnlyFlag(const FieldRep& control) const
{
    const FieldVisibility* visibility = m_pageFile.FindFieldVisibility(control.GetField());
    return visibility != nullptr && visibility->GetVisibilityKind() == FieldVisibility::ReadOnly
               ? "true"
               : "false";
}

// True when another control of the current table's grid recomputes this one through a class call;
// BeginTable must have set m_controls first.
bool TransactionGridWriter::IsRecomputedInRow(const FieldRep& control) const
{
    return std::any_of(m_controls.begin(), m_controls.end(),
                       [&control](const FieldRep* other) {
                           return other != &control &&
                                  other->GetFieldRepData()->HasClassRecomputeFor(&control);
                       });
}
