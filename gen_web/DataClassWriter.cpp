/*
 * Generates the C# data class for one table into the base writer's text file. The class gets one
 * String member per field, and HandleAdd, HandleUpdate and HandleDelete methods that build SQL
 * text and run it through DBHandler. It also gets select methods; deletion is soft, setting
 * Is_Deleted to 'Y', and the select-all and by-key queries written here keep only rows whose
 * Is_Deleted is 'N'. Write runs each step in the order its text must appear in the class, saves
 * the file, then passes the same project, table and class names to PartialClassWriter for the
 * companion partial class.
 */
#include "gen_web/DataClassWriter.h"

#include "gen_web/DataClassText.h"
#include "gen_web/PartialClassWriter.h"
#include "model/Field.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/Table.h"
#include "platform/core/LiteralEscaping.h"

#include <vector>

// The base writer is given a null table here; the table passed in is only kept, and is bound later
// by SetTable when Write runs.
DataClassWriter::DataClassWriter(ForgeonProject* project, Table& table, GenerationReport& report)
    : TableClassWriter(project, nullptr, report), m_writtenTable(table)
{
}

void DataClassWriter::Write()
{
    // When SetTable fails, nothing is written or saved, and no partial class is generated either.
    if (!SetTable(m_writtenTable))
        return;
    WriteUsings();
    WriteNamespaceAndClassHead();
    WriteMembers();
    WriteHandleAdd();
    WriteHandleUpdate();
    WriteHandleDelete();
    // This comment line belongs to the GetRecords method written next, so it has to come after the
    // delete handler and before WriteGetRecords.
    m_textFile.Write(2, "//Returns records from the table %s based on the SQL query\n",
                     m_tableName);
    WriteGetRecords();
    m_textFile.Write(0, "\n");
    WriteSelectAllRecords();
    WriteSetValues();
    WriteSetPrimaryKey();
    WriteSelectRecordFor();
    WriteSelectRecord();
    // The multi-parameter select is asked to apply the soft-delete filter, matching the other
    // select methods written here.
    TableClassWriter::WriteSelectRecordForMultiParam(/*softDeleteFilter=*/true);
    WriteClassFoot();
    SaveClassFile();
    // Runs only after SaveClassFile, using the table and class names that SetTable filled in.
    PartialClassWriter(m_project, m_tableName, m_className, m_report).Write();
}

void DataClassWriter::WriteNamespaceAndClassHead()
{
    m_textFile.Write(0, "\n");
    m_textFile.Write(0, "namespace %s\n", CSharpIdentifier(m_project->GetProjectName()));
    m_textFile.Write(0, "{\n");
    m_textFile.Write(1, "//This class represents database table %s\n", m_tableName);
    m_textFile.Write(1, "public partial class %s\n", m_className);
    m_textFile.Write(1, "{\n");
}

void DataClassWriter::WriteMembers()
{
    for (const Field* field : m_table->GetFields())
    {
        // Key and soft-delete fields are skipped here because they are declared after the loop
        // under fixed names, m_keyMember and m_Is_Deleted.
        if (field->IsKeyOrDeletedFlag())
            continue;
        const CString comment = " //Represents database field " + field->GetFieldName() + "(" +
                                field->GetTypeName() + ")";
        // A field with no default value is declared unassigned; otherwise its default is escaped,
        // so quotes or backslashes in it stay inside the generated C# string literal.
        if (field->GetDefaultValue().IsEmpty())
            m_textFile.Write(2, "String %s;%s\n", MemberName(*field), comment);
        else
            m_textFile.Write(2, "String %s = \"%s\";%s\n", MemberName(*field),
                             EscapeCSharpString(field->GetDefaultValue()), comment);
    }
    m_textFile.Write(2, "String %s; //Represents primary key\n", m_keyMember);
    m_textFile.Write(2, "String m_Is_Deleted; //Represents field for soft delete\n");
    m_textFile.Write(0, "\n");
}

void DataClassWriter::WriteHandleAdd()
{
    m_textFile.Write(2, "//Handles the row insertion in table %s\n", m_tableName);
    m_textFile.Write(2, "public void HandleAdd()\n");
    m_textFile.Write(2, "{\n");
    // The INSERT body comes from the shared base helper; this call supplies the text that closes
    // the generated statement string, plus the key names the helper uses.
    WriteInsertReadingKey(");\";", "primaryKey", m_keyMember);
    m_textFile.Write(2, "}\n");
    m_textFile.Write(0, "\n");
}

void DataClassWriter::WriteHandleUpdate()
{
    m_textFile.Write(2, "//Handles the row updation in table %s\n", m_tableName);
    m_textFile.Write(2, "public void HandleUpdate()\n");
    m_textFile.Write(2, "{\n");
    // UpdateSetList builds the SET list from the table, and the key member's value is concatenated
    // after the WHERE comparison in the generated C#.
    m_textFile.Write(3, "String sSQLCommand = \"UPDATE %s set %s where %s = \" +%s;\n", m_sqlTable,
                     UpdateSetList(*m_table), m_sqlKey, m_keyMember);
    m_textFile.Write(3, "DBHandler dbHandler = new DBHandler();\n");
    m_textFile.Write(3, "dbHandler.ExecuteNonQueryOnMaster(sSQLCommand);\n");
    m_textFile.Write(2, "}\n");
    m_textFile.Write(0, "\n");
}

void DataClassWriter::WriteHandleDelete()
{
    m_textFile.Write(2, "//Handles the row deletion in table %s\n", m_tableName);
    m_textFile.Write(2, "public void HandleDelete()\n");
    m_textFile.Write(2, "{\n");
    // The row is only marked, not removed; the select queries built in this class then drop it
    // through their Is_Deleted = 'N' filters.
    m_textFile.Write(3,
                     "String sSQLCommand = \"update %s set Is_Deleted = 'Y' where %s = \" + %s;\n",
                     m_sqlTable, m_sqlKey, m_keyMember);
    m_textFile.Write(3, "DBHandler dbHandler = new DBHandler();\n");
    m_textFile.Write(3, "dbHandler.ExecuteNonQueryOnMaster(sSQLCommand);\n");
    m_textFile.Write(2, "}\n");
    m_textFile.Write(0, "\n");
}

void DataClassWriter::WriteSelectAllRecords()
{
    // When the project yields a joined SELECT for this table, the filter is qualified with the
    // table name so Is_Deleted is not ambiguous among the joined tables. An empty result falls
    // back to a plain SELECT * with an unqualified filter.
    const CString joined = JoinedSelect(*m_project, *m_table);
    m_textFile.Write(2, "//Returns all the records from the table %s\n", m_tableName);
    TableClassWriter::WriteSelectAllRecords(
        joined.IsEmpty() ? "SELECT * FROM " + m_sqlTable + " WHERE Is_Deleted = 'N'"
                         : joined + " WHERE " + m_sqlTable + ".Is_Deleted = 'N'");
    m_textFile.Write(0, "\n");
}

void DataClassWriter::WriteSetValues()
{
    m_textFile.Write(2, "//Sets the values to the member variables\n");
    m_textFile.Write(2, "public void SetValues(Object[,] values)\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "UtilHandler util = new UtilHandler();\n");
    for (const Field* field : m_table->GetFields())
    {
        // Applies the same skip rule as WriteMembers, so the generated assignments line up with
        // the declared members.
        if (!field->IsKeyOrDeletedFlag())
            WriteSetValueLines(*field, /*useDefault=*/true);
    }
    m_textFile.Write(3, "m_Is_Deleted= \"N'N'\";\n");
    m_textFile.Write(2, "}\n");
    m_textFile.Write(0, "\n");
}

void DataClassWriter::WriteSetPrimaryKey()
{
    m_textFile.Write(2, "//Sets the primary key\n");
    TableClassWriter::WriteSetPrimaryKey(m_keyMember);
    m_textFile.Write(0, "\n");
}

void DataClassWriter::WriteSelectRecordFor()
{
    std::vector<Field*> foreignKeys;
    // One select method is written per foreign key field; a table with no foreign keys gets none
    // of these methods.
    m_table->GetForeignKeyFields(foreignKeys);
    for (const Field* field : foreignKeys)
    {
        m_textFile.Write(2, "//Returns records matching foriegn key of %s\n",
                         field->GetFieldName());
        TableClassWriter::WriteSelectRecordFor(*field);
        m_textFile.Write(0, "\n");
    }
}

void DataClassWriter::WriteSelectRecord()
{
    m_textFile.Write(2, "//Returns a record based on primary key\n");
    // The table-qualified filter is appended to the base by-key query, in the same form used for
    // joined selects.
    TableClassWriter::WriteSelectRecord(" AND " + m_sqlTable + ".Is_Deleted = 'N'");
}
