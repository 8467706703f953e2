/*
 * Writes the C# data classes behind a master-detail page: a class file for the master table and
 * one for each detail table, each followed by its partial-class file once its class file is
 * written. Every class file gets string members for the table's fields, insert, update and delete
 * handlers that build SQL text, and the select methods, always in the same order. Master and
 * detail classes differ only in HandleAdd and HandleDelete: the master's insert returns a
 * DataTable, and its delete first removes the detail rows that point at the master key.
 */
#include "gen_web/TransactionDataClassWriter.h"

#include "entities/Class.h"
#include "entities/Transaction.h"
#include "gen_web/DataClassText.h"
#include "gen_web/PartialClassWriter.h"
#include "model/Field.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/Table.h"
#include "platform/core/LiteralEscaping.h"

#include <vector>

TransactionDataClassWriter::TransactionDataClassWriter(ForgeonProject* project,
                                                       Transaction& transaction,
                                                       GenerationReport& report)
    : TableClassWriter(project, &transaction, report), m_transaction(transaction)
{
}

// A table whose class file is refused gets no partial file; the details' partial files are written
// after all the detail class files, in the order of the detail list.
void TransactionDataClassWriter::Write()
{
    Table* basic = m_transaction.GetBasicTable();
    if (basic != nullptr && WriteClassFile(*basic))
        WritePartialFile(*basic);
    std::vector<Table*> written;
    for (Table* detail : m_transaction.GetDetailTables())
    {
        if (detail != nullptr && WriteClassFile(*detail))
            written.push_back(detail);
    }
    for (Table* detail : written)
        WritePartialFile(*detail);
}

bool TransactionDataClassWriter::WriteClassFile(Table& table)
{
    // SetTable decides whether the table is written at all; on false nothing is emitted and the
    // caller skips the partial file.
    if (!SetTable(table))
        return false;
    // The master is told apart by identity with the transaction's basic table, not by name.
    const bool isBasic = &table == m_transaction.GetBasicTable();
    WriteUsings();
    WriteClassHead();
    WriteMembers();
    if (isBasic)
        WriteBasicHandleAdd();
    else
        WriteDetailHandleAdd();
    WriteHandleUpdate();
    if (isBasic)
        WriteBasicHandleDelete();
    else
        WriteDetailHandleDelete();
    WriteGetRecords();
    m_textFile.Write(0, "\n");
    WriteSelectAllRecords();
    WriteSetValues();
    WriteSetPrimaryKey(m_keyMember);
    m_textFile.Write(0, "\n");
    // One SelectRecordFor method per foreign key field, each followed by a blank line; a table
    // without foreign keys gets none.
    std::vector<Field*> foreignKeys;
    table.GetForeignKeyFields(foreignKeys);
    for (const Field* field : foreignKeys)
    {
        WriteSelectRecordFor(*field);
        m_textFile.Write(0, "\n");
    }
    WriteSelectRecord("");
    WriteSelectRecordForMultiParam(/*softDeleteFilter=*/false);
    WriteClassFoot();
    SaveClassFile();
    return true;
}

void TransactionDataClassWriter::WritePartialFile(Table& table)
{
    const Class* dataClass = m_project->GetClassForTable(&table, false);
    PartialClassWriter(m_project, table.GetTableName(), CSharpIdentifier(dataClass->GetFieldName()),
                       m_report)
        .Write();
}

void TransactionDataClassWriter::WriteMembers()
{
    for (const Field* field : m_table->GetFields())
    {
        // Key and deleted-flag fields get no member here; the key's member is written last, after
        // the loop.
        if (field->IsKeyOrDeletedFlag())
            continue;
        // A field with a default starts with it as escaped text: a default of N gives String
        // <member> = "N";.
        if (field->GetDefaultValue().IsEmpty())
            m_textFile.Write(2, "String %s;\n", MemberName(*field));
        else
            m_textFile.Write(2, "String %s = \"%s\";\n", MemberName(*field),
                             EscapeCSharpString(field->GetDefaultValue()));
    }
    m_textFile.Write(2, "String %s;\n", m_keyMember);
}

void TransactionDataClassWriter::WriteBasicHandleAdd()
{
    m_textFile.Write(2, "public DataTable HandleAdd()\n");
    m_textFile.Write(2, "{\n");
    // The master's handler reads the new key under basicId and returns dbTable; the detail's
    // handler below reads detailId and returns nothing.
    WriteInsertReadingKey(")\";", "basicId", m_keyMember);
    m_textFile.Write(3, "return dbTable;\n");
    m_textFile.Write(2, "}\n");
    m_textFile.Write(0, "\n");
}

void TransactionDataClassWriter::WriteDetailHandleAdd()
{
    m_textFile.Write(2, "public void HandleAdd()\n");
    m_textFile.Write(2, "{\n");
    WriteInsertReadingKey(");\";", "detailId", m_keyMember);
    m_textFile.Write(2, "}\n");
    m_textFile.Write(0, "\n");
}

void TransactionDataClassWriter::WriteHandleUpdate()
{
    m_textFile.Write(2, "public void HandleUpdate()\n");
    m_textFile.Write(2, "{\n");
    // The key member's value is concatenated into the generated WHERE clause as it stands.
    m_textFile.Write(3, "String sSQLCommand = \"UPDATE %s SET %s WHERE %s = \" +%s;\n", m_sqlTable,
                     UpdateSetList(*m_table), m_sqlKey, m_keyMember);
    m_textFile.Write(3, "DBHandler dbHandler = new DBHandler();\n");
    m_textFile.Write(3, "dbHandler.ExecuteNonQueryOnMaster(sSQLCommand);\n");
    m_textFile.Write(2, "}\n");
    m_textFile.Write(0, "\n");
}

void TransactionDataClassWriter::WriteBasicHandleDelete()
{
    // The detail tables' link column is the master table name with _basic turned into _id, so
    // order_basic gives order_id; a name without _basic is used unchanged.
    CString linkColumn = m_tableName;
    linkColumn.Replace("_basic", "_id");
    m_textFile.Write(2, "public void HandleDelete()\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "String sSQLCommand;\n");
    m_textFile.Write(3, "DBHandler dbHandler = new DBHandler();\n");
    m_textFile.Write(0, "\n");
    // The rows of every detail table that are linked to the master key are deleted before the
    // master row itself, one statement per table, skipping null entries.
    for (const Table* detail : m_transaction.GetDetailTables())
    {
        if (detail == nullptr)
            continue;
        m_textFile.Write(3, "sSQLCommand = \"DELETE FROM %s WHERE %s = \" + %s;\n",
                         SqlServerName(detail->GetTableName()), SqlServerName(linkColumn),
                         m_keyMember);
        m_textFile.Write(3, "dbHandler.ExecuteNonQueryOnMaster(sSQLCommand);\n");
        m_textFile.Write(0, "\n");
    }
    m_textFile.Write(3, "sSQLCommand = \"DELETE FROM %s WHERE %s = \" + %s;\n", m_sqlTable,
                     m_sqlKey, m_keyMember);
    m_textFile.Write(3, "dbHandler.ExecuteNonQueryOnMaster(sSQLCommand);\n");
    m_textFile.Write(2, "}\n");
    m_textFile.Write(0, "\n");
}

void TransactionDataClassWriter::WriteDetailHandleDelete()
{
    m_textFile.Write(2, "public void HandleDelete()\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "String sSQLCommand = \"DELETE FROM  %s WHERE %s = \" + %s;\n", m_sqlTable,
                     m_sqlKey, m_keyMember);
    m_textFile.Write(3, "DBHandler dbHandler = new DBHandler();\n");
    m_textFile.Write(3, "dbHandler.ExecuteNonQueryOnMaster(sSQLCommand);\n");
    m_textFile.Write(2, "}\n");
    m_textFile.Write(0, "\n");
}

void TransactionDataClassWriter::WriteSelectAllRecords()
{
    // Without a joined query the select reads every column of the table alone.
    const CString joined = JoinedSelect(*m_project, *m_table);
    TableClassWriter::WriteSelectAllRecords(joined.IsEmpty() ? "SELECT * FROM " + m_sqlTable
                                                             : joined);
    m_textFile.Write(0, "\n");
}

void TransactionDataClassWriter::WriteSetValues()
{
    m_textFile.Write(2, "public void SetValues(Object[,] values)\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "UtilHandler util = new UtilHandler();\n");
    // SetValues assigns every field except the key and the deleted flag, with defaults applied
    // (useDefault).
    for (const Field* field : m_table->GetFields())
    {
        if (!field->IsKeyOrDeletedFlag())
            WriteSetValueLines(*field, /*useDefault=*/true);
    }
    m_textFile.Write(2, "}\n");
    m_textFile.Write(0, "\n");
}
