/*
 * Writes SQL Server scripts for a project. WriteDatabaseScript emits the database creation and
 * USE, then every module's tables with their keys, defaults and unique user-name index, then all
 * foreign keys, the role rows and a default account. The other public writers emit pieces of an
 * alter script: dropped constraints and tables, new, altered and dropped columns, and sections of
 * foreign keys or defaults. Every statement goes to the one file opened in the constructor and
 * ends with GO. Object names pass through SqlServerName and names inside comments through
 * SqlCommentName. The report records the file when it closes, or drops it when the database name
 * is missing.
 */
#include "database/SqlScriptWriter.h"

#include "database/ConstraintQueries.h"
#include "database/DbSchema.h"
#include "database/SqlText.h"
#include "model/Field.h"
#include "model/ForgeonProject.h"
#include "model/GenerationReport.h"
#include "model/Module.h"
#include "model/Table.h"
#include "platform/core/FileWriters.h"

namespace
{
// The kind of file written here and the rules its writer keeps.
const FileWriterRegistration sqlScriptWriter("sql script", replacesLinks | refusesNonFiles |
                                                               wholeOnFullDisk | wholeAfterKill);

// The tables of the database script: master tables, then transaction tables.
template <class Visit> void ForEachScriptTable(const Module& module, Visit visit)
{
    // Master tables are visited before transaction tables, for both the table pass and the
    // foreign-key pass.
    for (const Table* table : module.GetMasterTables())
        visit(*table);
    for (const Table* table : module.GetTransactionTables())
        visit(*table);
}

// Defaults of these types are written inside single quotes.
bool IsQuotedType(int typeCode)
{
    return typeCode == FieldTypeChar || typeCode == FieldTypeVarchar || typeCode == FieldTypeText ||
           typeCode == FieldTypeDateTime;
}

// Types whose columns are added and kept NULL.
bool IsLargeObjectType(int typeCode)
{
    return typeCode == FieldTypeText || typeCode == FieldTypeImage || typeCode == FieldTypeNText;
}

// Defaults of these types are written as N'...' literals. NText reaches this check because it is
// not in IsQuotedType.
bool IsUnicodeType(int typeCode)
{
    return typeCode == FieldTypeNChar || typeCode == FieldTypeNVarchar ||
           typeCode == FieldTypeNText;
}
} // namespace

SqlScriptWriter::SqlScriptWriter(ForgeonProject& project, const DbSchema* schema,
                                 GenerationReport& report)
    : SqlScriptWriter(project,
                      schema != nullptr ? project.GetAlterScriptFilePath()
                                        : project.GetScriptFilePath(),
                      report)
{
}

SqlScriptWriter::SqlScriptWriter(ForgeonProject& project, const CString& path,
                                 GenerationReport& report)
    : m_project(project), m_report(report), m_path(path)
{
    // The file opens at construction so that every writer method can write straight to it.
    m_report.OpenFile(m_scriptFile, m_path);
}

SqlScriptWriter::~SqlScriptWriter()
{
    // Closing here still records a file that no caller closed.
    CloseScriptFile();
}

// Text written afterwards collects in memory and is dropped.
void SqlScriptWriter::CloseScriptFile()
{
    // A second close is harmless; it returns at once.
    if (!m_scriptFile.IsOpen())
        return;
    m_scriptFile.Close();
    // The file is recorded only after it has been closed.
    m_report.RecordFile(m_path, m_scriptFile);
}

void SqlScriptWriter::WriteDatabaseScript()
{
    // The name is checked before anything is written, so a refused script holds no partial text.
    if (RefusedWithoutDatabaseName())
        return;
    WriteCreateDatabase();
    WriteAllTables();
    WriteRoles();
    WriteDefaultAccount();
    CloseScriptFile();
}

// Nothing is left at the script's name nor counted; later text collects in memory.
bool SqlScriptWriter::RefusedWithoutDatabaseName()
{
    if (!m_project.GetDatabaseNameOrDefault().IsEmpty())
        return false;
    // Only the first refusal drops and reports the file. Later calls find it closed and just
    // return true.
    if (m_scriptFile.IsOpen())
    {
        m_report.DropFile(m_scriptFile);
        m_report.AddUnwrittenFile(m_path, "neither the project nor its database has a name: set "
                                          "one in Project Properties");
    }
    return true;
}

void SqlScriptWriter::WriteCreateDatabase()
{
    m_scriptFile.Write(0, "/****** CREATE DATABASE******/\n");
    m_scriptFile.Write(0, "CREATE DATABASE %s\n",
                       SqlServerName(m_project.GetDatabaseNameOrDefault()));
    m_scriptFile.Write(0, "GO\n\n");
    WriteUseDatabase();
}

void SqlScriptWriter::WriteUseDatabase()
{
    // The check is repeated because this writer is also called apart from WriteCreateDatabase.
    if (RefusedWithoutDatabaseName())
        return;
    m_scriptFile.Write(0, "USE %s\n", SqlServerName(m_project.GetDatabaseNameOrDefault()));
    m_scriptFile.Write(0, "GO\n\n");
}

void SqlScriptWriter::WriteAllTables()
{
    // Two passes, so that every module's tables are created before any foreign key refers to one,
    // whatever the module order.
    for (const Module* module : m_project.GetModules())
        WriteModuleTables(*module);
    for (const Module* module : m_project.GetModules())
        WriteModuleForeignKeys(*module);
}

void SqlScriptWriter::WriteModuleTables(const Module& module)
{
    m_scriptFile.Write(0, "/****** MODULE NAME = %s ******/\n", SqlCommentName(module.GetName()));
    ForEachScriptTable(module, [this](const Table& table) { WriteTableScript(table); });
}

void SqlScriptWriter::WriteTableScript(const Table& table)
{
    m_scriptFile.Write(0, "/****** Queries For %s ******/\n", SqlCommentName(table.GetTableName()));
    WriteCreateTable(table);
    WritePrimaryKey(table);
    WriteDefaults(table);
    WriteUniqueUserName(table);
}

// One live account per user name; a deleted account keeps its row and its name.
void SqlScriptWriter::WriteUniqueUserName(const Table& table)
{
    const Field* name = UniqueUserNameField(m_project);
    // Only the table holding the project's unique user-name field gets the index. Example: table
    // Users with field Login gives an index named UX_Users_Login.
    if (name == nullptr || name->GetTable() != &table)
        return;
    const CString column = SqlServerName(name->GetFieldName());
    m_scriptFile.Write(0,
                       "CREATE UNIQUE NONCLUSTERED INDEX %s ON [dbo].%s(%s)\nWHERE %s = 'N' AND "
                       "%s IS NOT NULL\nGO\n\n",
                       SqlServerName("UX_" + table.GetTableName() + "_" + name->GetFieldName()),
                       SqlServerName(table.GetTableName()), column,
                       SqlServerName(Field::deletedFlagName), column);
}

void SqlScriptWriter::WriteCreateTable(const Table& table)
{
    m_scriptFile.Write(0, "CREATE TABLE [dbo].%s (\n", SqlServerName(table.GetTableName()));
    const std::vector<Field*>& fields = table.GetFields();
    for (const Field* field : fields)
    {
        WriteColumn(*field);
        // The last field is recognised by pointer, so a comma goes after every column except the
        // last.
        m_scriptFile.Write(0, field == fields.back() ? "\n" : ",\n");
    }
    m_scriptFile.Write(0, "\n) ON [PRIMARY]\nGO\n\n");
}

void SqlScriptWriter::WriteColumn(const Field& field)
{
    m_scriptFile.Write(1, "%s%s", SqlServerName(field.GetFieldName()),
                       SqlServerName(field.GetTypeName()));
    WriteSizePart(field);
    // A key column becomes an identity starting at 1 with step 1, with no null clause.
    if (field.IsKey())
        m_scriptFile.Write(0, "IDENTITY (1, 1)");
    else
        m_scriptFile.Write(0, field.IsAllowNull() ? "NULL" : "NOT NULL");
}

void SqlScriptWriter::WriteSizePart(const Field& field)
{
    switch (field.GetTypeCode())
    {
    case FieldTypeChar:
    case FieldTypeVarchar:
    case FieldTypeNChar:
    case FieldTypeNVarchar:
        m_scriptFile.Write(0, " (%d) ", field.GetSize());
        break;
    case FieldTypeDecimal:
        // The scale is always 0. Example: precision 10 writes " (10, 0) ".
        m_scriptFile.Write(0, " (%d, 0) ", field.GetPrecision());
        break;
    default:
        break;
    }
}

// A table without a key field gets no primary-key statement.
void SqlScriptWriter::WritePrimaryKey(const Table& table)
{
    // The key holds one column and is clustered.
    const Field* key = table.GetPrimaryKeyField();
    if (key == nullptr)
        return;
    m_scriptFile.Write(
        0, "ALTER TABLE [dbo].%s WITH NOCHECK ADD\nCONSTRAINT %s PRIMARY KEY  CLUSTERED \n(\n",
        SqlServerName(table.GetTableName()), SqlServerName("PK_" + table.GetTableName()));
    m_scriptFile.Write(1, "%s", SqlServerName(key->GetFieldName()));
    m_scriptFile.Write(0, "\n) ON [PRIMARY]\nGO\n\n");
}

void SqlScriptWriter::WriteDefaults(const Table& table)
{
    const std::vector<const Field*> fields = FieldsWithDefaults(table);
    // When RefuseScriptOverDefaults returns true, none of this table's defaults are written.
    if (fields.empty() || RefuseScriptOverDefaults(table, m_scriptFile, m_path, m_report))
        return;
    m_scriptFile.Write(0, "ALTER TABLE [dbo].%s WITH NOCHECK ADD\n",
                       SqlServerName(table.GetTableName()));
    for (const Field* field : fields)
    {
        const CString value = TrimmedDefault(*field);
        m_scriptFile.Write(
            1, "CONSTRAINT %s DEFAULT (",
            SqlServerName("DF_" + table.GetTableName() + "_" + field->GetFieldName()));
        // Quoted types come first, then Unicode types. Any other value is written as it stands: a
        // numeric default 0 gives DEFAULT (0).
        if (IsQuotedType(field->GetTypeCode()))
            m_scriptFile.Write(0, "'%s'", QuotedSqlText(value));
        else if (IsUnicodeType(field->GetTypeCode()))
            m_scriptFile.Write(0, "N'%s'", QuotedSqlText(value));
        else
            m_scriptFile.Write(0, "%s", value);
        m_scriptFile.Write(0, ") FOR %s", SqlServerName(field->GetFieldName()));
        if (field != fields.back())
            m_scriptFile.Write(0, ",\n");
    }
    m_scriptFile.Write(0, "\nGO\n\n");
}

void SqlScriptWriter::WriteModuleForeignKeys(const Module& module)
{
    m_scriptFile.Write(0, "/****** Foreign keys for all tables for \"%s\" ******/\n",
                       SqlCommentName(module.GetName()));
    ForEachScriptTable(module, [this](const Table& table) { WriteForeignKeys(table); });
}

void SqlScriptWriter::WriteForeignKeys(const Table& table)
{
    // All foreign keys of a table go in one ALTER statement, so its delete and update rule covers
    // every key at once.
    const std::vector<const Field*> keys = ForeignKeysOf(table);
    if (keys.empty())
        return;
    m_scriptFile.Write(0, "ALTER TABLE [dbo].%s ADD\n", SqlServerName(table.GetTableName()));
    for (const Field* field : keys)
    {
        WriteForeignKey(table, *field);
        if (field != keys.back())
            m_scriptFile.Write(0, ",\n");
    }
    // SQL Server refuses cascading actions on a foreign key that refers to its own table, so such
    // tables get NO ACTION.
    m_scriptFile.Write(0, RefersToItself(table) ? "\nON DELETE NO ACTION  ON UPDATE NO ACTION\n"
                                                : "\nON DELETE CASCADE  ON UPDATE CASCADE\n");
    m_scriptFile.Write(0, "GO\n\n");
}

void SqlScriptWriter::WriteForeignKey(const Table& table, const Field& field)
{
    const Field& referenced = *field.GetForeignField();
    const CString referencedTable = referenced.GetTable()->GetTableName();
    // The constraint is named FK_, the table, an underscore, the referenced table, then
    // ForeignKeyNameSuffix.
    m_scriptFile.Write(0, "\tCONSTRAINT %s FOREIGN KEY\n\t(\n\t\t%s\n\t)",
                       SqlServerName("FK_" + table.GetTableName() + "_" + referencedTable +
                                     ForeignKeyNameSuffix(table, field)),
                       SqlServerName(field.GetFieldName()));
    m_scriptFile.Write(0, "\n\tREFERENCES [dbo].%s\n\t(\n\t\t%s\n\t)",
                       SqlServerName(referencedTable), SqlServerName(referenced.GetFieldName()));
}

void SqlScriptWriter::WriteRoles()
{
    m_scriptFile.Write(0, "/******INSERT/UPDATE PERSONAL ROLES******/\n");
    // Each role becomes an update when its row exists and an insert otherwise, in a batch of its
    // own.
    for (const ScriptRole& role : ScriptRoles(m_project))
    {
        m_scriptFile.Write(0, "\n\n");
        m_scriptFile.Write(0, "IF EXISTS (SELECT role_no FROM personnel_role WHERE role_no = %d)\n",
                           role.id);
        m_scriptFile.Write(1,
                           "UPDATE personnel_role SET role_no = %d , role_name = '%s', Is_Deleted "
                           "= '%s' WHERE role_no = %d\n",
                           role.id, role.name, role.deleted, role.id);
        m_scriptFile.Write(0, "ELSE\n");
        m_scriptFile.Write(
            1, "INSERT INTO personnel_role(Is_Deleted,role_name,role_no) VALUES('%s','%s',%d)\n",
            role.deleted, role.name, role.id);
        m_scriptFile.Write(0, "GO\n");
    }
}

// Only when the tables it goes into are there.
void SqlScriptWriter::WriteDefaultAccount()
{
    if (!HasAccountTables(m_project))
        return;
    m_scriptFile.Write(0, "\n\n");
    m_scriptFile.Write(0, "/****** DEFAULT USER ACCOUNT******/\n");
    // The account's insert statement is fixed text, written as it stands.
    m_scriptFile.Write(0, "%s\n", defaultAccountInsert);
    m_scriptFile.Write(0, "GO\n");
}

void SqlScriptWriter::WriteDropConstraints(const ConstraintList& constraints)
{
    if (constraints.IsEmpty())
        return;
    m_scriptFile.Write(0, "/****** Queries For droping constraints ******/\n");
    // names and tables are parallel: the entry at each index gives one constraint and its table.
    for (int index = 0; index < constraints.names.GetSize(); ++index)
    {
        m_scriptFile.Write(0, "ALTER TABLE %s DROP CONSTRAINT %s\n",
                           SqlServerName(constraints.tables[index]),
                           SqlServerName(constraints.names[index]));
        m_scriptFile.Write(0, "GO\n\n");
    }
}

void SqlScriptWriter::WriteDropTable(const CString& tableName)
{
    m_scriptFile.Write(0, "/****** Queries For droping table %s ******/\n",
                       SqlCommentName(tableName));
    m_scriptFile.Write(0, "DROP TABLE %s\n", SqlServerName(tableName));
    m_scriptFile.Write(0, "GO\n\n");
}

void SqlScriptWriter::WriteAlterColumnHead(const CString& tableName, const char* action,
                                           const Field& field)
{
    m_scriptFile.Write(0, "ALTER TABLE [dbo].%s %s %s %s", SqlServerName(tableName), action,
                       SqlServerName(field.GetFieldName()), SqlServerName(field.GetTypeName()));
    WriteSizePart(field);
}

// A new column is added as NULL and then made NOT NULL, so that existing rows do not refuse it;
// a key column is added as its identity, which holds no NULL.
void SqlScriptWriter::WriteNewColumns(const CString& tableName,
                                      const std::vector<const Field*>& fields)
{
    if (fields.empty())
        return;
    m_scriptFile.Write(0, "/****** Queries For Inserting new columns in %s ******/\n\n",
                       SqlCommentName(tableName));
    for (const Field* field : fields)
    {
        WriteAlterColumnHead(tableName, "ADD", *field);
        m_scriptFile.Write(0, field->IsKey() ? "IDENTITY (1, 1)" : "NULL");
        m_scriptFile.Write(0, "\nGO\n");
        // Large-object and nullable columns stay NULL. Any other column gets a second statement
        // that makes it NOT NULL. Example: a NOT NULL int column is written as ADD ... NULL, GO,
        // then ALTER COLUMN ... NOT NULL, GO.
        if (IsLargeObjectType(field->GetTypeCode()) || field->IsAllowNull())
            continue;
        WriteAlterColumnHead(tableName, "ALTER COLUMN", *field);
        m_scriptFile.Write(0, " NOT NULL\n");
        m_scriptFile.Write(0, "GO\n\n");
    }
}

void SqlScriptWriter::WriteAlteredColumns(const CString& tableName,
                                          const std::vector<const Field*>& fields)
{
    if (fields.empty())
        return;
    m_scriptFile.Write(0, "/****** Queries For alter columns in %s ******/\n\n",
                       SqlCommentName(tableName));
    for (const Field* field : fields)
    {
        // Large-object columns are never altered.
        if (IsLargeObjectType(field->GetTypeCode()))
            continue;
        WriteAlterColumnHead(tableName, "ALTER COLUMN", *field);
        if (field->IsKey())
            m_scriptFile.Write(0, "IDENTITY (1, 1)");
        else
            m_scriptFile.Write(0, field->IsAllowNull() ? "NULL" : "NOT NULL");
        m_scriptFile.Write(0, "\n");
        m_scriptFile.Write(0, "GO\n\n");
    }
}

void SqlScriptWriter::WriteDroppedColumns(const CString& tableName,
                                          const std::vector<const DbColumn*>& columns)
{
    if (columns.empty())
        return;
    m_scriptFile.Write(0, "/****** Queries For droping columns from %s ******/\n\n",
                       SqlCommentName(tableName));
    for (const DbColumn* column : columns)
    {
        // Dropped columns come from the schema, since they are no longer in the project's model.
        m_scriptFile.Write(0, "ALTER TABLE [dbo].%s DROP COLUMN %s", SqlServerName(tableName),
                           SqlServerName(column->GetName()));
        m_scriptFile.Write(0, "\nGO\n\n");
    }
}

void SqlScriptWriter::WriteForeignKeysOfTables(const std::vector<const Table*>& tables)
{
    // The heading is written whenever the list has tables, even if none of them has a foreign key.
    WriteSectionOfTables(tables, "/****** Queries For setting foriegn keys ******/\n\n",
                         &SqlScriptWriter::WriteForeignKeys);
}

void SqlScriptWriter::WriteDefaultsOfTables(const std::vector<const Table*>& tables)
{
    WriteSectionOfTables(tables, "/****** Queries For setting default values ******/\n\n",
                         &SqlScriptWriter::WriteDefaults);
}

void SqlScriptWriter::WriteSectionOfTables(const std::vector<const Table*>& tables,
                                           const char* heading,
                                           void (SqlScriptWriter::*write)(const Table&))
{
    if (tables.empty())
        return;
    m_scriptFile.Write(0, heading);
    // Each table is written through the member function passed in, in list order.
    for (const Table* table : tables)
        (this->*write)(*table);
}
