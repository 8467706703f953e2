/*
 * Writes the C# source of the ControlFieldHandler helper class and of the LineFedTextArea control
 * into one text file, inside a namespace made from the project name. Write fixes the order:
 * WriteHead opens the namespace and the partial class, and each following Write* method appends
 * its methods at indent 2. Write then closes the class at indent 1, writes the text-area class
 * beside it in the namespace, and closes the namespace at indent 0, so the brace nesting of the
 * output depends on that call order. The three search methods share one shape through
 * WriteColumnSearch, which opens a row-and-column loop and takes the caller's test for its body
 * and the caller's tail for when nothing matches.
 */
#include "gen_web/ControlFieldHandlerWriter.h"

#include "gen_web/CodeLines.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"

// The project name goes through CSharpIdentifier before it is written as the namespace of the
// generated file.
ControlFieldHandlerWriter::ControlFieldHandlerWriter(const ForgeonProject& project, TextFile& file)
    : m_file(file), m_namespace(CSharpIdentifier(project.GetProjectName()))
{
}

void ControlFieldHandlerWriter::Write()
{
    WriteHead();
    WriteAddItems();
    WriteSetSelectedItem();
    WriteSetSelectedItemForEditable();
    WriteGetValueFromDataTable();
    WriteSelectStoredChoice();
    WriteTypedItems();
    // Closes ControlFieldHandler only after all of its methods are written; LineFedTextArea comes
    // after this brace, so moving its call above this line would nest it inside the handler class.
    m_file.Write(1, "}\n");
    WriteLineFedTextArea();
    // Closes the namespace whose line and opening brace WriteHead wrote.
    m_file.Write(0, "}\n");
}

void ControlFieldHandlerWriter::WriteHead()
{
    WriteCodeLines(m_file, {
                               {0, "using System;"},
                               {0, "using System.Data;"},
                               {0, "using System.Data.SqlClient;"},
                               {0, "using System.Web.UI;"},
                               {0, "using System.Web.UI.HtmlControls;"},
                               {0, "using System.Web.UI.WebControls;"},
                               {0, ""},
                               {0, ""},
                           });
    // The namespace line is formatted on its own; the opening brace comes from the first entry of
    // the next block.
    m_file.Write(0, "namespace %s\n", m_namespace);
    // The class is written as partial, so other C# files of the same namespace may add members to
    // ControlFieldHandler.
    WriteCodeLines(m_file,
                   {
                       {0, "{"},
                       {1, "//This class handles population and selection for various controls"},
                       {1, "public partial class ControlFieldHandler"},
                       {1, "{"},
                   });
}

// The two fill methods differ only in the list they fill.
void ControlFieldHandlerWriter::WriteAddItems()
{
    // One generated fill method: its comment line, its signature, and the C# expression of the
    // item collection that the loop adds to.
    struct Target
    {
        const char* comment;
        const char* signature;
        const char* items;
    };
    // The two methods differ only in their signature and in the target collection, combo.Items for
    // a DropDownList and list.Items for the ListBox of an editable combo.
    const Target targets[] = {
        {"//Adds items to the DropDownList from DataTable",
         "public void AddItemsToDropDownListFromDataTable(DataTable dataTable, DropDownList combo, "
         "string frontField, string backField)",
         "combo.Items"},
        {"//Adds items to the Editable DropDownList from DataTable",
         "public void AddItemsToEditableDropDownListFromDataTable(DataTable dataTable, ListBox "
         "list, string frontField, string backField)",
         "list.Items"},
    };
    // Each written method makes one ListItem per row, with Text taken from the frontField column
    // and Value from the backField column. When both names are the same, both come from that
    // column.
    for (const Target& target : targets)
    {
        m_file.Write(2, "%s\n", target.comment);
        m_file.Write(2, "%s\n", target.signature);
        WriteCodeLines(m_file, {
                                   {2, "{"},
                                   {3, "foreach (DataRow row in dataTable.Rows)"},
                                   {3, "{"},
                                   {4, "ListItem item = new ListItem();"},
                                   {4, "foreach (DataColumn column in dataTable.Columns)"},
                                   {4, "{"},
                                   {5, "String columnName = column.ColumnName;"},
                                   {5, "if (columnName.Equals(frontField))"},
                                   {6, "item.Text = row[columnName].ToString();"},
                                   {5, "if (columnName.Equals(backField))"},
                                   {6, "item.Value = row[columnName].ToString();"},
                                   {4, "}"},
                               });
        // The item is added once per row even when no column matched, so a table without either
        // column still yields one empty item per row.
        m_file.Write(4, "%s.Add(item);\n", target.items);
        m_file.Write(3, "}\n");
        m_file.Write(2, "}\n");
    }
}

void ControlFieldHandlerWriter::WriteSetSelectedItem()
{
    // The generated method selects the value of the first row that has a column named field and
    // then returns. Because of that return, a table of three rows only ever selects the first
    // row's value. The empty tail lets the void method simply end when no column matches.
    WriteColumnSearch(
        "//Set the SelectedItem for DropDrownList",
        "public void SetSelectedItemForDropDownList(DataTable dataTable, DropDownList "
        "combo, string field)",
        {
            {5, "if (columnName.Equals(field))"},
            {5, "{"},
            {6, "combo.SelectedValue = row[columnName].ToString();"},
            {6, "combo.Text = combo.SelectedItem.Text;"},
            {6, "return;"},
            {5, "}"},
        },
        {});
}

void ControlFieldHandlerWriter::WriteSetSelectedItemForEditable()
{
    // Returns the frontField text of the first row whose backField column equals selectedValue and
    // also shows it in the list's box. The generated test also requires that the table have a
    // frontField column. Without a match the method returns "".
    WriteColumnSearch(
        "//Set the SelectedItem for Editable DropDrownList",
        "public String SetSelectedItemForEditableDropDownList(DataTable dataTable, ListBox list, "
        "string frontField, string backField, string selectedValue)",
        {
            {5,
             "if (columnName.Equals(backField) && row[columnName].ToString() == selectedValue &&"},
            {6, "dataTable.Columns.Contains(frontField))"},
            {5, "{"},
            {6, "String text = row[frontField].ToString();"},
            {6, "list.Text = text;"},
            {6, "return text;"},
            {5, "}"},
        },
        {{3, "return \"\";"}});
}

void ControlFieldHandlerWriter::WriteGetValueFromDataTable()
{
    // Since the row loop returns at the first row that has fieldName, the result is always the
    // first row's value. A table with no rows, or without that column, gives "".
    WriteColumnSearch("//Get field value from dataTable",
                      "public String GetValueFromDataTable(DataTable dataTable, string fieldName)",
                      {
                          {5, "if (columnName.Equals(fieldName))"},
                          {6, "return row[columnName].ToString();"},
                      },
                      {{3, "return \"\";"}});
}

// The first generated method turns stored into the list's form with ShownChoice before looking it
// up. If that form is missing and equals "null", an empty item is inserted at index 0; any other
// missing value is appended with its looked-up text, so the value always ends up selected.
// StoredChoiceText returns stored as it is when table is null or ToSqlNumber gives null. Example:
// stored "7", whose record has the front text "Ann" and Is_Deleted "Y", gives "Ann (deleted)";
// with no such record it gives "7 (deleted)".
void ControlFieldHandlerWriter::WriteSelectStoredChoice()
{
    WriteCodeLines(
        m_file,
        {
            {2, "//Selects a record's stored value in the list, as ShownChoice shows it, and "
                "returns the text shown"},
            {2, "//for it. A value that the list does not offer is added, so that the page shows "
                "it and a save"},
            {2, "//keeps it: an empty item first for no value, the record's for a record deleted "
                "since it was chosen"},
            {2, "//or a value that another program stored."},
            {2, "public String SelectStoredChoice(ListControl list, String stored, String table, "
                "String key, String frontField)"},
            {2, "{"},
            {3, "list.ClearSelection();"},
            {3, "String value = new UtilHandler().ShownChoice(stored);"},
            {3, "ListItem item = list.Items.FindByValue(value);"},
            {3, "if (item == null && value == \"null\")"},
            {3, "{"},
            {4, "item = new ListItem(\"\", value);"},
            {4, "list.Items.Insert(0, item);"},
            {3, "}"},
            {3, "else if (item == null)"},
            {3, "{"},
            {4, "item = new ListItem(StoredChoiceText(value, table, key, frontField), value);"},
            {4, "list.Items.Add(item);"},
            {3, "}"},
            {3, "item.Selected = true;"},
            {3, "return item.Text;"},
            {2, "}"},
            {2, "//Adds to a grid row's combo, selected, its stored value that the records of "
                "dataTable do not"},
            {2, "//offer (as SelectStoredChoice)"},
            {2, "public void WriteStoredGridChoice(ReportXMLWriter w, DataTable dataTable, String "
                "backField, String stored, String table, String key, String frontField)"},
            {2, "{"},
            {3, "if (String.IsNullOrEmpty(stored) || stored == \"null\")"},
            {4, "return;"},
            {3, "foreach (DataRow row in dataTable.Rows)"},
            {3, "{"},
            {4, "if (dataTable.Columns.Contains(backField) && row[backField].ToString() == "
                "stored)"},
            {5, "return;"},
            {3, "}"},
            {3, "UtilHandler util = new UtilHandler();"},
            {3, "w.WriteComboOption(util.ConvertToXML(stored), "
                "util.ConvertToXML(StoredChoiceText(stored, table, key, frontField)), true);"},
            {2, "}"},
            {2, "//The text of a stored value that a list does not offer: the front field of the "
                "record of the"},
            {2, "//table whose key it is, marked \" (deleted)\" when that record is deleted or "
                "gone; the value itself"},
            {2, "//where it is no such key"},
            {2, "public String StoredChoiceText(String stored, String table, String key, String "
                "frontField)"},
            {2, "{"},
            {3, "String number = table == null ? null : new UtilHandler().ToSqlNumber(stored, "
                "null);"},
            {3, "if (number == null)"},
            {4, "return stored;"},
            {3, "DataTable record = new DBHandler().ExecuteQuery(\"SELECT * FROM \" + table + \" "
                "WHERE \" + key + \" = \" + number);"},
            {3, "if (record.Rows.Count == 0)"},
            {4, "return stored + \" (deleted)\";"},
            {3, "DataRow row = record.Rows[0];"},
            {3, "String text = record.Columns.Contains(frontField) ? row[frontField].ToString() : "
                "stored;"},
            {3, "if (record.Columns.Contains(\"Is_Deleted\") && "
                "row[\"Is_Deleted\"].ToString().Trim() == \"Y\")"},
            {4, "text += \" (deleted)\";"},
            {3, "return text;"},
            {2, "}"},
        });
}

// AddTypedItems reads texts at each index of values, so texts must be at least as long as values.
// In WriteTypedGridChoices, stored is compared against the XML-converted values because a grid row
// already holds it in that form. Example: with values {"1","2"}, a stored "2" selects the second
// item; a stored "9" is not found and is not none, so it is written as an extra selected option; a
// stored "" selects None.
void ControlFieldHandlerWriter::WriteTypedItems()
{
    WriteCodeLines(
        m_file,
        {
            {2, "//Adds to the list an item for each typed-in text, with the value stored for it"},
            {2, "public void AddTypedItems(ListControl list, String[] values, String[] texts)"},
            {2, "{"},
            {3, "for (int i = 0; i < values.Length; i++)"},
            {4, "list.Items.Add(new ListItem(texts[i], values[i]));"},
            {2, "}"},
            {2, "//Checks the item of a radio list that shows the value; none where the list has "
                "no such item"},
            {2, "public void SelectShownItem(ListControl list, String value)"},
            {2, "{"},
            {3, "list.ClearSelection();"},
            {3, "ListItem item = list.Items.FindByValue(value);"},
            {3, "if (item != null)"},
            {4, "item.Selected = true;"},
            {2, "}"},
            {2, "//Writes a grid row's combo of typed-in items: None, each item, the one of the "
                "stored value (as a"},
            {2, "//grid row holds it, made XML) selected, and a stored value that is none of them "
                "as an item of"},
            {2, "//its own (as SelectStoredChoice adds it)"},
            {2, "public void WriteTypedGridChoices(ReportXMLWriter w, String[] values, String[] "
                "texts, String stored)"},
            {2, "{"},
            {3, "UtilHandler util = new UtilHandler();"},
            {3, "int chosen = Array.IndexOf(Array.ConvertAll(values, util.ConvertToXML), stored);"},
            {3, "bool none = String.IsNullOrEmpty(stored) || stored == \"null\";"},
            {3, "w.WriteComboOption(\"null\", \"None\", none);"},
            {3, "for (int i = 0; i < values.Length; i++)"},
            {4, "w.WriteComboOption(util.ConvertToXML(values[i]), util.ConvertToXML(texts[i]), i "
                "== chosen);"},
            {3, "if (chosen < 0 && !none)"},
            {4, "w.WriteComboOption(stored, stored, true);"},
            {2, "}"},
        });
}

// The browser drops a single line feed that follows the textarea opening tag, so the override
// writes one before the content; a text that begins with its own line feed then keeps it.
void ControlFieldHandlerWriter::WriteLineFedTextArea()
{
    WriteCodeLines(
        m_file,
        {
            {1, "//Every text area of the pages (Web.config maps HtmlTextArea to it): a line feed "
                "after its"},
            {1, "//opening tag, which the browser drops, so that it holds a text that begins with "
                "one whole"},
            {1, "public class LineFedTextArea : HtmlTextArea"},
            {1, "{"},
            {2, "protected override void RenderChildren(HtmlTextWriter writer)"},
            {2, "{"},
            {3, "writer.Write(\"\\n\");"},
            {3, "base.RenderChildren(writer);"},
            {2, "}"},
            {1, "}"},
        });
}

void ControlFieldHandlerWriter::WriteColumnSearch(const char* comment, const char* signature,
                                                  std::initializer_list<CodeLine> columnTest,
                                                  std::initializer_list<CodeLine> notFound)
{
    m_file.Write(2, "%s\n", comment);
    m_file.Write(2, "%s\n", signature);
    WriteCodeLines(m_file, {
                               {2, "{"},
                               {3, "foreach (DataRow row in dataTable.Rows)"},
                               {3, "{"},
                               {4, "foreach (DataColumn column in dataTable.Columns)"},
                               {4, "{"},
                               {5, "String columnName = column.ColumnName;"},
                           });
    WriteCodeLines(m_file, columnTest);
    m_file.Write(4, "}\n");
    m_file.Write(3, "}\n");
    WriteCodeLines(m_file, notFound);
    m_file.Write(2, "}\n");
}
