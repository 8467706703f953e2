/*
 * Writes the C# data class of one table as text. SetTable must run first: it fills every name the
 * other writers print (SQL table and key, key member, class name) and tells whether the class can
 * be written at all. The class opens with WriteClassHead and closes with WriteClassFoot. Between
 * them callers emit getRecords, the select methods and the insert blocks into the inherited
 * m_textFile. SaveClassFile then stores the text under the module's CS folder.
 */
#include "gen_web/TableClassWriter.h"

#include "database/SqlText.h"
#include "entities/Class.h"
#include "entities/Function.h"
#include "entities/Parameter.h"
#include "gen_web/DataClassText.h"
#include "model/Field.h"
#include "model/ForgeonProject.h"
#include "model/GenerationReport.h"
#include "model/Identifiers.h"
#include "model/Table.h"
#include "platform/core/LiteralEscaping.h"

#include <vector>

TableClassWriter::TableClassWriter(ForgeonProject* project, FormInterface* page,
                                   GenerationReport& report)
    : AspxWriter(project, page, report)
{
}

// Every name is set even when the result is false, empty where the key or data class is absent, so
// later writers never print names left from an earlier table.
bool TableClassWriter::SetTable(Table& table)
{
    m_table = &table;
    m_tableName = table.GetTableName();
    const Field* key = table.GetPrimaryKeyField();
    m_key = key != nullptr ? key->GetFieldName() : CString();
    m_sqlTable = SqlServerName(m_tableName);
    m_sqlKey = SqlServerName(m_key);
    m_keyMember = key != nullptr ? MemberName(*key) : CString();
    const Class* dataClass = m_project->GetClassForTable(&table, true);
    m_className = dataClass != nullptr ? CSharpIdentifier(dataClass->GetFieldName()) : CString();
    // This path matches the one SaveClassFile saves to, so the report names the same file a
    // written class would have.
    const CString path = GetRelativeFolder(true) + "\\CS\\" + m_tableName + ".cs";
    // A table with no key is reported as such even when it also has no data class; either case
    // returns false.
    if (key == nullptr)
        m_report.AddUnwrittenFile(path, "the table has no key field");
    else if (dataClass == nullptr)
        m_report.AddUnwrittenFile(path, "the table has no data class");
    return key != nullptr && dataClass != nullptr;
}

void TableClassWriter::WriteClassHead()
{
    m_textFile.Write(0, "namespace %s\n", CSharpIdentifier(m_project->GetProjectName()));
    m_textFile.Write(0, "{\n");
    m_textFile.Write(1, "public partial class %s\n", m_className);
    m_textFile.Write(1, "{\n");
}

void TableClassWriter::WriteClassFoot()
{
    m_textFile.Write(1, "}\n");
    m_textFile.Write(0, "}\n");
}

void TableClassWriter::WriteInsertReadingKey(const char* valuesTail, const char* identityName,
                                             const CString& keyMember)
{
    // WriteInsertStatements declares sSQLCommand, selectString and dbHandler, which the two lines
    // below use, so it must come first. The new identity is read from the first row of the
    // returned table, under identityName.
    WriteInsertStatements(valuesTail, identityName);
    m_textFile.Write(3, "DataTable dbTable = dbHandler.InsertSelect(sSQLCommand, selectString);\n");
    m_textFile.Write(3, "%s = dbTable.Rows[0][\"%s\"].ToString();\n", keyMember, identityName);
}

void TableClassWriter::WriteInsertStatements(const char* valuesTail, const char* identityName)
{
    // The literal opened here continues with " +" onto the next line. That line opens a second
    // literal after VALUES( and adds nothing after valuesTail, so valuesTail must close the
    // parenthesis, the literal and the statement.
    m_textFile.Write(3, "String sSQLCommand = \"INSERT INTO %s(%s) \" +\n", m_sqlTable,
                     InsertColumnList(*m_table));
    m_textFile.Write(3, "\"VALUES(%s%s\n", InsertValueList(*m_table), valuesTail);
    m_textFile.Write(3, "String selectString = \"SELECT @@IDENTITY AS %s\";\n", identityName);
    m_textFile.Write(3, "DBHandler dbHandler = new DBHandler();\n");
}

namespace
{
// The kind of statement text the generated UtilHandler.SqlValue writes for the field's column.
const char* SqlValueKind(const Field& field)
{
    // Quoted types are sent as text. Of the rest, only FieldTypeFloat counts as a float; every
    // other type counts as a number.
    if (IsQuotedSqlType(field.GetTypeCode()))
        return "UtilHandler.SQL_TEXT";
    return field.GetTypeCode() == FieldTypeFloat ? "UtilHandler.SQL_FLOAT"
                                                 : "UtilHandler.SQL_NUMBER";
}
} // namespace

void TableClassWriter::WriteSetValueLines(const Field& field, bool useDefault)
{
    const CString name = EscapeCSharpString(field.GetFieldName());
    const CString local = LocalName(field);
    const CString member = MemberName(field);
    const char* kind = SqlValueKind(field);
    // Without useDefault, or with an empty model default, the column takes only what SqlValue
    // makes of the posted value.
    if (useDefault && !field.GetDefaultValue().IsEmpty())
    {
        // Nothing posted takes the model's default, never what an earlier call left.
        const CString defaultValue = EscapeCSharpString(field.GetDefaultValue());
        m_textFile.Write(
            3, "string %s = util.SqlValue(util.GetValueOfVariable(\"%s\", values), %s);\n", local,
            name, kind);
        // The generated test takes the text "null" from SqlValue as nothing posted; any other
        // result becomes the member's value.
        m_textFile.Write(3, "if (%s != \"null\")\n", local);
        m_textFile.Write(4, "%s = %s;\n", member, local);
        m_textFile.Write(3, "else\n");
        // A quoted default is wrapped in N'...' here, with its single quotes doubled. Any other
        // default goes through SqlValue like a posted value.
        if (IsQuotedSqlType(field.GetTypeCode()))
            m_textFile.Write(4, "%s = \"N'\" + util.ReplaceSingleQuoteInString(\"%s\") + \"'\";\n",
                             member, defaultValue);
        else
            m_textFile.Write(4, "%s = util.SqlValue(\"%s\", %s);\n", member, defaultValue, kind);
        return;
    }
    m_textFile.Write(3, "%s = util.SqlValue(util.GetValueOfVariable(\"%s\", values), %s);\n",
                     member, name, kind);
}

void TableClassWriter::WriteKeyCheck(const CString& key)
{
    // A key that is no number names no record: never another one's, such as a record 0.
    m_textFile.Write(3, "%s = new UtilHandler().ToSqlNumber(%s, \"NULL\");\n", key, key);
}

void TableClassWriter::WriteGetRecords()
{
    m_textFile.Write(2, "DataTable getRecords(String sqlString)\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "DBHandler handler = new DBHandler();\n");
    m_textFile.Write(3, "return handler.ExecuteQuery(sqlString);\n");
    m_textFile.Write(2, "}\n");
}

void TableClassWriter::SaveClassFile()
{
    SaveFile(m_tableName + ".cs", GetRelativeFolder(true) + "\\CS");
}

void TableClassWriter::WriteSelectAllRecords(const CString& query)
{
    m_textFile.Write(2, "public DataTable SelectAllRecords()\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "String sqlString = \"%s\";\n", query);
    m_textFile.Write(3, "return getRecords(sqlString);\n");
    m_textFile.Write(2, "}\n");
}

void TableClassWriter::WriteSetPrimaryKey(const CString& member)
{
    m_textFile.Write(2, "public void SetPrimaryKey(String id)\n");
    m_textFile.Write(2, "{\n");
    // Like WriteKeyCheck, this passes "NULL" as ToSqlNumber's fallback, so an id that is not a
    // number puts that text into the member.
    m_textFile.Write(3, "%s = new UtilHandler().ToSqlNumber(id, \"NULL\");\n", member);
    m_textFile.Write(2, "}\n");
}

void TableClassWriter::WriteSelectRecordFor(const Field& foreignKey)
{
    m_textFile.Write(2, "public DataTable SelectRecordFor%s(String id)\n",
                     CSharpIdentifierPart(foreignKey.GetFieldName()));
    m_textFile.Write(2, "{\n");
    // The check comes before the id is concatenated, unquoted, into sqlString.
    WriteKeyCheck("id");
    m_textFile.Write(3, "String sqlString = \"%s FROM %s WHERE %s = \" +id+\"\"; \n",
                     SingleTableSelectList(*m_table), m_sqlTable,
                     SqlServerName(foreignKey.GetFieldName()));
    m_textFile.Write(3, "return getRecords(sqlString);\n");
    m_textFile.Write(2, "}\n");
}

void TableClassWriter::WriteSelectRecord(const CString& whereTail)
{
    m_textFile.Write(2, "public DataTable SelectRecord(String id)\n");
    m_textFile.Write(2, "{\n");
    WriteKeyCheck("id");
    m_textFile.Write(3, "String sqlString = \"%s FROM %s WHERE %s = \" +id+\"%s\"; \n",
                     SingleTableSelectList(*m_table), m_sqlTable, m_sqlKey, whereTail);
    m_textFile.Write(3, "return getRecords(sqlString);\n");
    m_textFile.Write(2, "}\n");
}

void TableClassWriter::WriteSelectRecordForMultiParam(bool softDeleteFilter)
{
    // The class is looked up with false, unlike SetTable's call. Without a class, without a
    // SelectRecordForMultiParam function, or with fewer than two parameters, nothing is written.
    const Class* dataClass = m_project->GetClassForTable(m_table, false);
    const Function* function =
        dataClass != nullptr ? dataClass->FindFunctionByName("SelectRecordForMultiParam") : nullptr;
    if (function == nullptr || function->GetParameters().size() < 2)
        return;
    // Each parameter adds "String name, ", and Left drops the last two characters. For parameters
    // a and b, "String a, String b, " becomes "String a, String b". The two-parameter minimum
    // keeps the list from being empty.
    CString parameters;
    for (const Parameter* parameter : function->GetParameters())
        parameters += "String " + CSharpIdentifier(parameter->GetFieldName()) + ", ";
    m_textFile.Write(2, "public DataTable SelectRecordForMultiParam(%s)\n",
                     parameters.Left(parameters.GetLength() - 2));
    m_textFile.Write(2, "{\n");
    // Each parameter is number-checked in its own statement, followed by an empty line.
    for (const Parameter* parameter : function->GetParameters())
    {
        WriteKeyCheck(CSharpIdentifier(parameter->GetFieldName()));
        m_textFile.Write(0, "\n");
    }
    std::vector<Field*> foreignKeys;
    m_table->GetForeignKeyFields(foreignKeys);
    CString where;
    // Each foreign key adds its comparison followed by " AND ". With softDeleteFilter, the
    // trailing AND joins the Is_Deleted test. Without it, Left drops the five characters of " AND
    // ", so for keys A and B the condition ends right after B's parameter.
    for (const Field* field : foreignKeys)
        where += SqlServerName(field->GetFieldName()) + " = \" +param_" +
                 CSharpIdentifierPart(field->GetFieldName()) + "+\" AND ";
    where = softDeleteFilter ? where + m_sqlTable + ".Is_Deleted = 'N'"
                             : where.Left(where.GetLength() - 5);
    m_textFile.Write(3, "String sqlString = \"%s FROM %s WHERE %s\"; \n",
                     SingleTableSelectList(*m_table), m_sqlTable, where);
    m_textFile.Write(3, "return getRecords(sqlString);\n");
    m_textFile.Write(2, "}\n");
}
