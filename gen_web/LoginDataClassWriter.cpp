/*
 * Writes a C# data class and a partial class for each system table of the project's base module;
 * each pair reads and writes its table through DBHandler's master calls. Write runs the loop: a
 * table that SetTable rejects is skipped, WriteClassFile writes and saves the data class, and
 * LoginPartialClassWriter then writes the partial class under the same m_className. The user
 * account table gets extra password members, hashes passwords on add and update, and its partial
 * class checks that user names are unique. The "_personnel_role" class gets only its read methods.
 * Deletes set Is_Deleted to 'Y', and the record selects keep only rows marked 'N'.
 */
#include "gen_web/LoginDataClassWriter.h"

#include "gen_web/DataClassText.h"
#include "model/DefaultNames.h"
#include "model/Field.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/Module.h"
#include "model/Table.h"

#include <vector>

LoginDataClassWriter::LoginDataClassWriter(ForgeonProject* project, GenerationReport& report)
    : TableClassWriter(project, nullptr, report)
{
}

void LoginDataClassWriter::Write()
{
    // Without a base module there are no system tables, so nothing is written.
    const Module* base = m_project->GetBaseModule();
    if (base == nullptr)
        return;
    std::vector<Table*> tables;
    base->CollectSystemTables(tables);
    for (Table* table : tables)
    {
        // A false result from SetTable skips the table, so neither its data class nor its partial
        // class is written.
        if (!SetTable(*table))
            continue;
        WriteClassFile();
        // This runs after WriteClassFile so that the partial class takes the same m_className the
        // data class was just saved under.
        LoginPartialClassWriter(m_project, *table, m_className, m_report).Write();
    }
}

void LoginDataClassWriter::WriteClassFile()
{
    WriteUsings();
    WriteClassHead();
    // The "_personnel_role" class is read-only: it gets no members, handlers or key selects, and
    // it is saved and left here.
    if (m_className == "_personnel_role")
    {
        WriteGetRecords();
        WriteSelectAllRecords();
        WriteClassFoot();
        SaveClassFile();
        return;
    }
    WriteMembers();
    WriteHandleAdd();
    WriteHandleUpdate();
    WriteHandleDelete();
    WriteGetRecords();
    WriteSelectAllRecords();
    WriteSetValues();
    // The member name passed here is the one WriteMembers declares for the key.
    WriteSetPrimaryKey("m_primaryKey");
    WriteSelectRecordFor();
    WriteSelectRecord();
    WriteClassFoot();
    SaveClassFile();
}

// Each field other than the key and the deleted flag gets a String member named by MemberName. The
// key and the flag always get the fixed names m_primaryKey and m_Is_Deleted, which the handlers
// and the selects write into their SQL.
void LoginDataClassWriter::WriteMembers()
{
    for (const Field* field : m_table->GetFields())
    {
        if (!field->IsKeyOrDeletedFlag())
            m_textFile.Write(2, "String %s;\n", MemberName(*field));
    }
    // These account-only members carry the new hash and the two typed texts; SetValues fills them,
    // and HandleAdd and HandleUpdate hash them.
    if (IsAccountTable())
    {
        m_textFile.Write(2, "String m_newPassword;\n");
        m_textFile.Write(2, "String m_passwordText;\n");
        m_textFile.Write(2, "String m_newPasswordText;\n");
    }
    m_textFile.Write(2, "String m_primaryKey;\n");
    m_textFile.Write(2, "String m_Is_Deleted;\n");
    m_textFile.Write(0, "\n");
}

// The account is inserted with an empty password, and the password's hash, which the login
// page makes with the account's id, is stored once the id is known, in the insert's transaction:
// an account is never left without its password.
void LoginDataClassWriter::WriteHandleAdd()
{
    m_textFile.Write(2, "public void HandleAdd()\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "UtilHandler util = new UtilHandler();\n");
    // The typed text is copied to a local so that the callback below can still hash it after
    // m_password is reset.
    m_textFile.Write(3, "String password = m_passwordText;\n");
    // m_password becomes the SQL literal N'', so the insert stores an empty password.
    m_textFile.Write(3, "m_password = \"N''\";\n");
    // This emits the sSQLCommand and selectString that the InsertSelectThenUpdate call below
    // takes.
    WriteInsertStatements(");\";", "primaryKey");
    m_textFile.Write(3,
                     "m_primaryKey = dbHandler.InsertSelectThenUpdate(sSQLCommand, selectString, "
                     "delegate(String primaryKey)\n");
    m_textFile.Write(3, "{\n");
    // The hash needs the new row's id as an int, which exists only once the insert has run.
    m_textFile.Write(4, "m_password = util.HashPassword(password, Convert.ToInt32(primaryKey));\n");
    m_textFile.Write(4, "m_password = util.ReplaceSingleQuoteInString(m_password);\n");
    m_textFile.Write(4, "m_password = \"N'\" + m_password + \"'\";\n");
    // The callback returns this update statement, which writes the quoted hash into the new row,
    // keyed by the id just created.
    m_textFile.Write(
        4, "return \"update %s set [password] = \" + m_password + \" where %s = \" + primaryKey;\n",
        m_sqlTable, m_sqlKey);
    m_textFile.Write(3, "});\n");
    m_textFile.Write(2, "}\n");
}

void LoginDataClassWriter::WriteHandleUpdate()
{
    m_textFile.Write(2, "public void HandleUpdate()\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "UtilHandler util = new UtilHandler();\n");
    // The key is converted to int because HashPassword takes the account id, the same as in
    // HandleAdd, so a new hash matches the way the stored ones were made.
    m_textFile.Write(3, "int userAccount_id = Convert.ToInt32(m_primaryKey);\n");
    m_textFile.Write(3, "if (m_newPasswordText == \"\")\n");
    m_textFile.Write(4, "m_newPassword = \"password\"; //keeps the stored password\n");
    m_textFile.Write(3, "else\n");
    m_textFile.Write(3, "{\n");
    m_textFile.Write(4, "m_newPassword = util.HashPassword(m_newPasswordText, userAccount_id);\n");
    m_textFile.Write(4, "m_newPassword = util.ReplaceSingleQuoteInString(m_newPassword);\n");
    m_textFile.Write(4, "m_newPassword = \"N'\" + m_newPassword + \"'\";\n");
    m_textFile.Write(3, "}\n");
    // Only the account table passes "password" to UpdateSetList; other tables pass an empty
    // string.
    m_textFile.Write(3, "String sSQLCommand = \"UPDATE %s set %s where %s = \" +m_primaryKey;\n",
                     m_sqlTable, UpdateSetList(*m_table, IsAccountTable() ? "password" : ""),
                     m_sqlKey);
    m_textFile.Write(3, "DBHandler dbHandler = new DBHandler();\n");
    m_textFile.Write(3, "dbHandler.ExecuteNonQueryOnMaster(sSQLCommand);\n");
    m_textFile.Write(2, "}\n");
}

void LoginDataClassWriter::WriteHandleDelete()
{
    m_textFile.Write(2, "public void HandleDelete()\n");
    m_textFile.Write(2, "{\n");
    // Deletion only marks the row; SelectAllRecords and SelectRecord then leave it out through
    // their Is_Deleted filters.
    m_textFile.Write(
        3, "String sSQLCommand = \"update %s set Is_Deleted = 'Y' where %s = \" + m_primaryKey;\n",
        m_sqlTable, m_sqlKey);
    m_textFile.Write(3, "DBHandler dbHandler = new DBHandler();\n");
    m_textFile.Write(3, "dbHandler.ExecuteNonQueryOnMaster(sSQLCommand);\n");
    m_textFile.Write(2, "}\n");
}

void LoginDataClassWriter::WriteSelectAllRecords()
{
    // Without a joined select, a plain select of the table is used. Either way the filter names
    // the table, so it stays unambiguous in a join: an m_sqlTable of Users gives "SELECT * FROM
    // Users WHERE Users.Is_Deleted = 'N'".
    const CString joined = JoinedSelect(*m_project, *m_table);
    const CString where = " WHERE " + m_sqlTable + ".Is_Deleted = 'N'";
    TableClassWriter::WriteSelectAllRecords(
        (joined.IsEmpty() ? "SELECT * FROM " + m_sqlTable : joined) + where);
}

void LoginDataClassWriter::WriteSetValues()
{
    m_textFile.Write(2, "public void SetValues(Object[,] values)\n");
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "UtilHandler util = new UtilHandler();\n");
    for (const Field* field : m_table->GetFields())
    {
        if (field->IsKeyOrDeletedFlag())
            continue;
        // The account's password field is read raw with GetValueOfVariable rather than through
        // WriteSetValueLines.
        if (IsAccountTable() && field->GetFieldName() == "password")
            m_textFile.Write(
                3, "m_password = util.GetValueOfVariable(\"password\", values) as String;\n");
        else
            WriteSetValueLines(*field, /*useDefault=*/false);
    }
    if (IsAccountTable())
    {
        m_textFile.Write(
            3, "m_newPassword = util.GetValueOfVariable(\"new_password\", values) as String;\n");
        // The texts come from GetTextOfVariable and are what the handlers hash; the values read
        // above are kept apart.
        m_textFile.Write(3, "m_passwordText = util.GetTextOfVariable(\"password\", values);\n");
        m_textFile.Write(3,
                         "m_newPasswordText = util.GetTextOfVariable(\"new_password\", values);\n");
    }
    // Every record set from values is marked not deleted, as the SQL literal N'N'.
    m_textFile.Write(3, "m_Is_Deleted= \"N'N'\";\n");
    m_textFile.Write(2, "}\n");
}

void LoginDataClassWriter::WriteSelectRecordFor()
{
    std::vector<Field*> foreignKeys;
    m_table->GetForeignKeyFields(foreignKeys);
    // One SelectRecordFor method per foreign key, named from the field by CSharpIdentifierPart;
    // unlike SelectRecord, its query has no is_deleted filter.
    for (const Field* field : foreignKeys)
    {
        m_textFile.Write(2, "public DataTable SelectRecordFor%s(String id)\n",
                         CSharpIdentifierPart(field->GetFieldName()));
        m_textFile.Write(2, "{\n");
        WriteKeyCheck("id");
        m_textFile.Write(3, "String sqlString = \"select * from %s where %s = \"+id+\"\";\n",
                         m_sqlTable, SqlServerName(field->GetFieldName()));
        m_textFile.Write(3, "return getRecords(sqlString);\n");
        m_textFile.Write(2, "}\n");
    }
}

void LoginDataClassWriter::WriteSelectRecord()
{
    m_textFile.Write(2, "public DataTable SelectRecord(String id)\n");
    m_textFile.Write(2, "{\n");
    WriteKeyCheck("id");
    m_textFile.Write(
        3, "String sqlString = \"select * from %s where %s = \"+ id + \" and is_deleted = 'N'\";\n",
        m_sqlTable, m_sqlKey);
    m_textFile.Write(3, "return getRecords(sqlString);\n");
    m_textFile.Write(2, "}\n");
}

bool LoginDataClassWriter::IsAccountTable() const
{
    // The partial class makes the same comparison on its own m_tableName.
    return m_tableName == userAccountTableName;
}

// Keeps a reference to the table, so the table must outlive the writer; Write in
// LoginDataClassWriter uses the writer at once.
LoginPartialClassWriter::LoginPartialClassWriter(ForgeonProject* project, const Table& table,
                                                 const CString& className, GenerationReport& report)
    : PartialClassWriter(project, table.GetTableName(), className, report), m_table(table)
{
}

// Every hook starts with stat true. Only the account table's HandlePreAdd and HandlePreUpdate get
// checks that can set it false; every other hook always returns true.
void LoginPartialClassWriter::WriteHook(const char* name)
{
    const bool isAccount = m_tableName == userAccountTableName;
    m_textFile.Write(2, "public bool %s()\n", name);
    m_textFile.Write(2, "{\n");
    m_textFile.Write(3, "bool stat = true;\n");
    if (isAccount && CString(name) == "HandlePreAdd")
        WritePreAddCheck();
    if (isAccount && CString(name) == "HandlePreUpdate")
        WritePreUpdateCheck();
    m_textFile.Write(3, "return stat;\n");
    m_textFile.Write(2, "}\n");
}

void LoginPartialClassWriter::WritePreAddCheck()
{
    // The query finds a live account that already has the posted user name.
    m_textFile.Write(3,
                     "String sqlString = \"SELECT %s FROM %s WHERE %s= \"+m_username+\" and "
                     "is_deleted = 'N'\";\n",
                     KeyName(), m_tableName, UserNameColumn());
    WriteUserNameTakenCheck();
    // This else binds to the if that WriteUserNameTakenCheck emits, so it must follow that call
    // directly.
    m_textFile.Write(3, "else\n");
    m_textFile.Write(4, "stat = true;\n");
}

void LoginPartialClassWriter::WritePreUpdateCheck()
{
    // The query leaves out the account's own row, so an account that keeps its own name still
    // passes.
    m_textFile.Write(3,
                     "String sqlString = \"SELECT %s FROM %s WHERE %s= \"+ m_username + \" and "
                     "useraccount_id != \"+ m_primaryKey + \" and is_deleted = 'N'\";\n",
                     KeyName(), m_tableName, UserNameColumn());
    WriteUserNameTakenCheck();
    // When a password is posted (m_password is not the text "null"), the stored hash is read and
    // must match it for this account's id; otherwise stat turns false.
    m_textFile.Write(3, "else if(m_password != \"null\")\n");
    m_textFile.Write(3, "{\n");
    m_textFile.Write(4, "DataTable dataTable = SelectRecord(m_primaryKey);\n");
    m_textFile.Write(4, "if(dataTable.Rows.Count > 0)\n");
    m_textFile.Write(4, "{\n");
    m_textFile.Write(5, "String existingPassword = dataTable.Rows[0][\"password\"].ToString();\n");
    m_textFile.Write(5, "UtilHandler util = new UtilHandler();\n");
    m_textFile.Write(5, "int userAccount_id = Convert.ToInt32(m_primaryKey);\n");
    m_textFile.Write(5, "//Check if existing password is matching\n");
    m_textFile.Write(5,
                     "if (!util.IsStoredPassword(m_password, userAccount_id, existingPassword))\n");
    m_textFile.Write(5, "{\n");
    m_textFile.Write(6, "stat = false;\n");
    m_textFile.Write(5, "}\n");
    m_textFile.Write(4, "}\n");
    m_textFile.Write(3, "}\n");
}

void LoginPartialClassWriter::WriteUserNameTakenCheck()
{
    m_textFile.Write(3, "DBHandler handler = new DBHandler();\n");
    m_textFile.Write(3, "DataTable dtable = handler.ExecuteQuery(sqlString);\n");
    m_textFile.Write(3, "if (dtable.Rows.Count > 0)\n");
    m_textFile.Write(4, "stat = false;\n");
}

CString LoginPartialClassWriter::KeyName() const
{
    // Empty when the table has no primary key.
    const Field* key = m_table.GetPrimaryKeyField();
    return key != nullptr ? key->GetFieldName() : CString();
}

CString LoginPartialClassWriter::UserNameColumn() const
{
    // Uses the field's own name when the table has a username field, else the literal "username".
    const Field* userName = m_table.FindFieldByName("username");
    return userName != nullptr ? userName->GetFieldName() : CString("username");
}
