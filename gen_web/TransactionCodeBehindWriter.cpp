/*
 * Generates the C# code-behind and designer classes of a master-detail page's Add and Update
 * files. Write first checks the model with FindSkipReason, then, for each such file, emits the
 * members into m_textFile in a fixed order and saves them. Each save handler opens with
 * WriteHandlerHead and writes a values array and a chain of refusals that the data object's
 * HandlePre call extends. Then come the detail-row methods, the commit and the reply, and
 * WriteCatch closes the handler. m_pageFile is the file being written, and IsUpdatePage reads it.
 */
#include "gen_web/TransactionCodeBehindWriter.h"

#include "entities/AspxFile.h"
#include "entities/Class.h"
#include "entities/Transaction.h"
#include "gen_web/CodeLines.h"
#include "gen_web/DataClassText.h"
#include "gen_web/FormControlFill.h"
#include "gen_web/FormDesignerWriter.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageFileKinds.h"
#include "gen_web/PageHeaderWriter.h"
#include "gen_web/PostedValueRead.h"
#include "gen_web/TransactionGridWriter.h"
#include "model/EventRecmpFields.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/ForgeonProject.h"
#include "model/GenerationReport.h"
#include "model/Identifiers.h"
#include "model/ProjectSettings.h"
#include "model/Table.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>
#include <utility>

namespace
{
// What a master-detail page's sound save says, as a form's says it.
constexpr const char* addedMessage = "Record Added Successfully!";
// Each message is set after a sound save and compared with m_messageString again by WriteSaveReply
// and WriteReply, so the set and the test must use the same text.
constexpr const char* updatedMessage = "Record Updated Successfully!";
constexpr const char* deletedMessage = "Record Deleted Successfully!";

// A control counts only when it has a field and control data and was not added by sync. The values
// arrays, value members, refusals and page loads all skip the rest.
bool IsPlaced(const FieldRep* control)
{
    return control != nullptr && control->GetField() != nullptr &&
           control->GetFieldRepData() != nullptr && !control->GetFieldRepData()->IsAddedBySync();
}
} // namespace

// m_key is read only when FindSkipReason finds nothing, since otherwise the master table or its
// key field may be null; Write checks the same reason and writes nothing then. m_dataObject and
// m_keyId derive from m_baseName and m_key, so those must stay declared before them. A project
// without settings gives page template 0.
TransactionCodeBehindWriter::TransactionCodeBehindWriter(ForgeonProject* project,
                                                         Transaction& transaction,
                                                         GenerationReport& report)
    : AspxWriter(project, &transaction, report), m_transaction(transaction),
      m_pageTemplate(project->GetProjectSettings() != nullptr
                         ? project->GetProjectSettings()->GetPageTemplate()
                         : 0),
      m_baseName(GetFormNameStem(transaction)),
      m_dataObject("m_" + CSharpIdentifierPart(m_baseName)),
      m_key(FindSkipReason(transaction).IsEmpty()
                ? transaction.GetBasicTable()->GetPrimaryKeyField()->GetFieldName()
                : CString()),
      m_keyId(PageControlId(m_key)),
      m_fragments(*project, transaction, m_textFile, m_dataObject, m_report)
{
}

CString TransactionCodeBehindWriter::FindSkipReason(const Transaction& transaction)
{
    // The checks run in order and the first that fails is returned: the master, its key, then each
    // detail's presence, key and foreign key to the master. An empty result means the page can be
    // written, and later code, such as WriteValuesArray's use of the foreign key, relies on these
    // holding.
    const Table* master = transaction.GetBasicTable();
    if (master == nullptr)
        return "the page has no table";
    if (master->GetPrimaryKeyField() == nullptr)
        return "the table " + master->GetTableName() + " has no key field";
    for (const Table* detail : transaction.GetDetailTables())
    {
        if (detail == nullptr)
            return "the page has no table";
        if (detail->GetPrimaryKeyField() == nullptr)
            return "the table " + detail->GetTableName() + " has no key field";
        if (detail->FindForeignKeyFieldTo(master) == nullptr)
            return "the detail table " + detail->GetTableName() +
                   " has no foreign key to the master table";
    }
    return {};
}

void TransactionCodeBehindWriter::Write()
{
    const CString reason = FindSkipReason(m_transaction);
    if (!reason.IsEmpty())
    {
        m_report.AddSkippedPage(m_transaction.GetFormName(), reason);
        return;
    }
    // m_pageFile is set per file before anything is written, because IsUpdatePage, the page title
    // and the visibility tests read it. Files that are not AspxFile, or are neither of the Add nor
    // the Update kind, produce nothing.
    for (AspFile* file : m_transaction.GetAspFiles())
    {
        m_pageFile = dynamic_cast<AspxFile*>(file);
        if (m_pageFile == nullptr)
            continue;
        if (m_pageFile->GetFileKind() == transactionAddFileKind)
            WriteAddPage();
        else if (m_pageFile->GetFileKind() == transactionUpdateFileKind)
            WriteUpdatePage();
    }
}

void TransactionCodeBehindWriter::WriteAddPage()
{
    WriteUsings();
    WriteClassHead();
    WritePreInit(2);
    WriteDataObjects(2);
    WriteAddPageLoad(2);
    WriteHandleAdd(2);
    WriteUploadReplies("Add.aspx", "");
    for (const Table* table : m_transaction.GetDetailTables())
    {
        WriteAddDetails(*table, 2);
        WriteRowKeysOffered(*table, 2);
        if (IsUploadPage())
            WritePostedGrid(*table, 2);
    }
    // Here the Add page adds the master table to m_fragments; at the same point the Update page
    // clears the fragments' objects instead.
    m_fragments.AddUnique(m_transaction.GetBasicTable());
    FormControlFill fill(m_transaction, m_transaction.GetBasicTable(),
                         ControlsOf(*m_transaction.GetBasicTable()), m_textFile, m_fragments,
                         m_dataObject);
    fill.WriteAddInitializeControls(2);
    m_fragments.WriteExtractAndAssignValues(2);
    WriteHandleRecompute(2);
    WriteRecomputeMethods(2);
    WriteRecomputeFillMethods(2);
    WriteGridServer(2);
    TransactionGridWriter(m_transaction, *m_pageFile, *m_project, m_textFile, m_fragments)
        .WriteAddGridData(2);
    WriteClassTail();
    // Save writes this class to the base name plus "Add.aspx.cs", then the designer class under
    // the same mode. That mode must match the "Add" that WriteClassHead chose through
    // IsUpdatePage.
    Save("Add");
}

void TransactionCodeBehindWriter::WriteUpdatePage()
{
    WriteUsings();
    WriteClassHead();
    WritePreInit(2);
    WriteDataObjects(2);
    WriteValueMembers(2);
    WriteUpdatePageLoad(2);
    WriteHandleUpdate(2);
    WriteUploadReplies("Update.aspx", m_key);
    for (const Table* table : m_transaction.GetDetailTables())
    {
        WriteUpdateDetails(*table, 2);
        WriteRowKeysOffered(*table, 2);
        if (IsUploadPage())
            WritePostedGrid(*table, 2);
    }
    WriteHandleDelete(2);
    for (const Table* table : m_transaction.GetDetailTables())
        WriteDeleteDetails(*table, 2);
    m_fragments.ClearObjects();
    FormControlFill fill(m_transaction, m_transaction.GetBasicTable(),
                         ControlsOf(*m_transaction.GetBasicTable()), m_textFile, m_fragments,
                         m_dataObject);
    fill.WriteFillControls(2);
    fill.WriteUpdateInitializeControls(2);
    fill.WriteInitAndSetRecomputingCombo(2);
    m_fragments.WriteExtractAndAssignValues(2);
    WriteHandleRecompute(2);
    WriteRecomputeMethods(2);
    WriteRecomputeFillMethods(2);
    WriteGridServer(2);
    TransactionGridWriter(m_transaction, *m_pageFile, *m_project, m_textFile, m_fragments)
        .WriteUpdateGridData(2);
    WriteClassTail();
    Save("Update");
}

// An upload page's answers on itself: a refused save with the values as posted, a request
// over the site's limit.
void TransactionCodeBehindWriter::WriteUploadReplies(const char* page, const CString& key)
{
    // Both replies exist only on pages with a file upload, which answer by redirecting rather than
    // with the XML reply.
    if (!IsUploadPage())
        return;
    m_fragments.WriteShowRefusedUpdate(
        2, /*writesReport=*/false, /*writesGrids=*/true,
        GetPlacedControls(m_transaction, m_transaction.GetBasicTable()));
    m_fragments.WriteRequestLimitReply(2, m_baseName + page, key);
}

void TransactionCodeBehindWriter::WriteClassHead()
{
    m_textFile.Write(0, "namespace %s\n{\n", CSharpIdentifier(m_project->GetProjectName()));
    // The class name must equal the designer's partial class, which WriteDesignerFile builds from
    // m_baseName and the mode passed to Save.
    m_textFile.Write(1, "public partial class %s : System.Web.UI.Page\n",
                     CSharpIdentifier(m_baseName + (IsUpdatePage() ? "Update" : "Add")));
    m_textFile.Write(1, "{\n");
}

void TransactionCodeBehindWriter::WritePreInit(int indent)
{
    m_textFile.Write(indent, "void Page_PreInit(Object sender, EventArgs e)\n");
    m_textFile.Write(indent, "{\n");
    // The title is escaped so that its quotes or backslashes cannot end the C# literal.
    m_textFile.Write(indent + 1, "this.Title = \"%s\";\n",
                     EscapeCSharpString(m_pageFile->GetPageTitle()));
    m_textFile.Write(indent, "}\n");
}

void TransactionCodeBehindWriter::WriteDataObjects(int indent)
{
    const CString master = GetDataClassName(*m_project, *m_transaction.GetBasicTable());
    // The master object takes the name m_dataObject, which every handler calls; each detail object
    // is named m_ followed by its table's name part.
    m_textFile.Write(indent, "%s %s = new %s();\n", master, m_dataObject, master);
    m_textFile.Write(0, "\n");
    for (const Table* table : m_transaction.GetDetailTables())
    {
        const CString detail = GetDataClassName(*m_project, *table);
        m_textFile.Write(indent, "%s m_%s = new %s();\n", detail,
                         CSharpIdentifierPart(table->GetTableName()), detail);
    }
    // m_messageString carries each handler's outcome to the reply, where it is compared with the
    // saved messages.
    WriteCodeLines(m_textFile, {
                                   {0, ""},
                                   {indent, "String m_messageString = \"\";"},
                                   {indent, "String m_role = \"\";"},
                                   {0, ""},
                               });
}

void TransactionCodeBehindWriter::WriteValueMembers(int indent)
{
    // Only placed combo, editable combo and radio controls get a string member, and only the
    // Update page writes these members.
    for (const FieldRep* control : ControlsOf(*m_transaction.GetBasicTable()))
    {
        const int kind = ControlKind(*control);
        if (IsPlaced(control) &&
            (kind == FieldRepData::EditableComboBox || kind == FieldRepData::RadioButton ||
             kind == FieldRepData::ComboBox))
            m_textFile.Write(indent, "String m_%s;\n", ControlName(*control));
    }
}

void TransactionCodeBehindWriter::WriteAddPageLoad(int indent)
{
    const int i = indent;
    std::vector<FieldRep*> master = ControlsOf(*m_transaction.GetBasicTable());
    // Only placed controls get combo resets and date defaults below.
    std::erase_if(master, [](const FieldRep* control) { return !IsPlaced(control); });
    m_textFile.Write(i, "protected void Page_Load(object sender, EventArgs e)\n");
    m_textFile.Write(i, "{\n");
    m_fragments.WriteRoleCheck(i + 1);
    // LOAD and any action containing RECOMPUTE both go to handleRecompute, which then matches the
    // exact RECOMPUTEON names. REFRESHGRID and a plain request reset combos and dates before
    // initializeControls, then fill the page.
    WriteCodeLines(m_textFile,
                   {
                       {i + 1, "String action = this.Request.Params[\"ACTION\"];"},
                       {i + 1, "if (action != null && action.Equals(\"ADD\"))"},
                       {i + 2, "handleAdd();"},
                       {i + 1, "else if (action != null && action.Equals(\"LOAD\"))"},
                       {i + 2, "handleRecompute();"},
                       {i + 1, "else if (action != null && action.Contains(\"RECOMPUTE\"))"},
                       {i + 2, "handleRecompute();"},
                       {i + 1, "else if (action != null && action.Equals(\"REFRESHGRID\"))"},
                       {i + 1, "{"},
                   });
    m_fragments.WriteComboResets(master, i + 2);
    m_fragments.WriteDateDefaults(master, i + 2);
    WriteCodeLines(m_textFile, {
                                   {i + 2, "initializeControls();"},
                                   {i + 2, "extractAndAssignValuesToControls();"},
                                   {i + 2, "WriteGridServer();"},
                                   {i + 2, "WriteMenus();"},
                                   {i + 2, "ManageLinkVisibility();"},
                                   {i + 2, "handleRecompute();"},
                                   {i + 1, "}"},
                                   {i + 1, "else "},
                                   {i + 1, "{"},
                               });
    // The resets and defaults are written a second time because the plain request's branch is a
    // separate block from REFRESHGRID's.
    m_fragments.WriteComboResets(master, i + 2);
    m_fragments.WriteDateDefaults(master, i + 2);
    m_textFile.Write(i + 2, "initializeControls();\n");
    m_textFile.Write(i + 2, "extractAndAssignValuesToControls();\n");
    // The message of the page's last save, which led here.
    m_fragments.WriteKeptMessage(i + 2);
    WriteCodeLines(m_textFile, {
                                   {i + 2, "WriteGridServer();"},
                                   {i + 2, "WriteMenus();"},
                                   {i + 2, "ManageLinkVisibility();"},
                                   {i + 1, "}"},
                                   {i, "}"},
                               });
}

void TransactionCodeBehindWriter::WriteUpdatePageLoad(int indent)
{
    const int i = indent;
    std::vector<FieldRep*> master = ControlsOf(*m_transaction.GetBasicTable());
    std::erase_if(master, [](const FieldRep* control) { return !IsPlaced(control); });
    m_textFile.Write(i, "protected void Page_Load(object sender, EventArgs e)\n");
    m_textFile.Write(i, "{\n");
    m_fragments.WriteRoleCheck(i + 1);
    // The key is number-checked with null as the fallback. A missing or non-number key leaves the
    // local null, and the test further down then skips filling the controls.
    m_textFile.Write(
        i + 1, "String m_%s = new UtilHandler().ToSqlNumber(this.Request.Params[\"%s\"], null);\n",
        m_keyId, EscapeCSharpString(m_key));
    // A grid drawn again after a post offers what the master's choice posted offers.
    for (const FieldRep* control : TransactionGridWriter::FollowedMasterControls(m_transaction))
        m_textFile.Write(i + 1, "m_%s = this.Request.Form[\"%s\"];\n", ControlName(*control),
                         ControlName(*control));
    // There is no REFRESHGRID branch on this page: that action falls to the plain request's block.
    WriteCodeLines(m_textFile,
                   {
                       {i + 1, "String action = this.Request.Params[\"ACTION\"];"},
                       {i + 1, "if (action != null && action.Equals(\"UPDATE\"))"},
                       {i + 2, "handleUpdate();"},
                       {i + 1, "else if (action != null && action.Equals(\"DELETE\"))"},
                       {i + 2, "handleDelete();"},
                       {i + 1, "else if (action != null && action.Equals(\"LOAD\"))"},
                       {i + 2, "handleRecompute();"},
                       {i + 1, "else if (action != null && action.Contains(\"RECOMPUTE\"))"},
                       {i + 2, "handleRecompute();"},
                       {i + 1, "else if (action != null && action.Equals(\"UPDATECONTROLS\"))"},
                       {i + 2, "handleRecompute();"},
                       {i + 1, "else "},
                       {i + 1, "{"},
                   });
    m_fragments.WriteComboResets(master, i + 2);
    // The message kept for this page, as of a refused upload, which returned here.
    m_fragments.WriteKeptMessage(i + 2);
    m_textFile.Write(i + 2, "WriteMenus();\n");
    m_textFile.Write(i + 2, "ManageLinkVisibility();\n");
    // A role that only a report's rows lead here gets no input that acts on the record.
    const std::vector<CString> writeOnly = m_fragments.WriteOnlyControls(master);
    // The hiding block is written only when some control is write-only, and it is guarded by
    // RoleMayActTest's expression.
    if (!writeOnly.empty())
    {
        m_textFile.Write(i + 2, "if (!%s)\n", RoleMayActTest());
        m_textFile.Write(i + 2, "{\n");
        m_fragments.WriteWriteOnlyControlsHidden(writeOnly, i + 3);
        m_textFile.Write(i + 2, "}\n");
    }
    // With a key, the hidden field takes it before fillControls reads the record; without one, the
    // page shows empty controls and the grids.
    m_textFile.Write(i + 2, "if (m_%s != null && m_%s.Length > 0)\n", m_keyId, m_keyId);
    m_textFile.Write(i + 2, "{\n");
    m_textFile.Write(i + 3, "%s.Value = m_%s;\n", m_keyId, m_keyId);
    m_textFile.Write(i + 3, "initializeControls();\n");
    m_textFile.Write(i + 3, "fillControls(m_%s);\n", m_keyId);
    m_textFile.Write(i + 3, "initAndSetRecomputingCombo();;\n");
    WriteCodeLines(m_textFile, {
                                   {i + 2, "}"},
                                   {i + 2, "WriteGridServer();"},
                                   {i + 1, "}"},
                                   {i, "}"},
                               });
}

void TransactionCodeBehindWriter::WriteHandlerHead(int indent, const char* name)
{
    // Opens the method and its try block, which WriteCatch closes. Each handler therefore pairs
    // the two calls and writes its body two levels deeper, hence the indent + 2 in the handlers.
    m_textFile.Write(indent, "void %s()\n", name);
    m_textFile.Write(indent, "{\n");
    m_textFile.Write(indent + 1, "try\n");
    m_textFile.Write(indent + 1, "{\n");
}

void TransactionCodeBehindWriter::WriteHandleAdd(int indent)
{
    const int i = indent + 2;
    WriteHandlerHead(indent, "handleAdd");
    // The save begins with "null" as the lock string, since the new record has no key yet; update
    // and delete pass MasterLockString instead.
    m_fragments.WriteSaveBegin(i, "null");
    WriteValuesArray(*m_transaction.GetBasicTable(), i, /*update=*/false);
    m_textFile.Write(i, "%s.SetValues(values);\n", m_dataObject);
    // WriteSaveRefusals leaves an if/else-if chain that this else if extends. The data object's
    // save therefore runs only when no refusal applied, and nothing may be written between the
    // two.
    WriteSaveRefusals(i, /*update=*/false);
    m_textFile.Write(i, "else if(%s.HandlePreAdd())\n", m_dataObject);
    m_textFile.Write(i, "{\n");
    m_textFile.Write(i + 1, "DataTable dbTable = %s.HandleAdd();\n", m_dataObject);
    if (IsUploadPage())
        m_fragments.WriteKeepSavedUploads(i + 1, /*inSave=*/true);
    // The new master key comes from the basicId column of the table HandleAdd returns, and it is
    // passed to each detail table's addDetailsFor method.
    m_textFile.Write(i + 1, "String basicId = dbTable.Rows[0][\"basicId\"].ToString();\n");
    m_textFile.Write(i + 1, "%s.HandlePostAdd();\n", m_dataObject);
    for (const Table* table : m_transaction.GetDetailTables())
        m_textFile.Write(i + 1, "addDetailsFor%s(basicId);\n", table->GetTableName());
    m_textFile.Write(i + 1, "m_messageString = \"%s\";\n", addedMessage);
    m_textFile.Write(i, "}\n");
    m_textFile.Write(i, "else\n");
    m_textFile.Write(i + 1, "m_messageString = \"Can not Add Basic Record!\";\n");
    // Commit and reply follow the chain whatever its outcome. A detail call that refuses throws
    // instead and lands in WriteCatch's SaveRefusedException block.
    m_fragments.WriteSaveCommit(i, IsUploadPage());
    WriteSaveReply(i, addedMessage);
    WriteCatch(indent, /*savesUploads=*/IsUploadPage(), /*showsRefusal=*/IsUploadPage());
}

// The walk over a grid's rows of the record "basicId": rows 1, 2, ... up to the first without its
// numbering input, and never beyond the most its grid holds; the saves and the checks before
// them walk alike.
void TransactionCodeBehindWriter::WriteRowWalkHead(const Table& table, int indent)
{
    // rowLimit caps the walk even when every row input is posted; WriteRowWalkEnd's break stops it
    // earlier, at the first row without its numbering input.
    m_textFile.Write(indent, "int rowLimit = new UtilHandler().DetailRowLimit(%s, basicId);\n",
                     DetailTableArguments(table, /*withKey=*/false));
    m_textFile.Write(indent, "for (int rowCount = 1; rowCount <= rowLimit; rowCount++)\n");
    m_textFile.Write(indent, "{\n");
}

CString TransactionCodeBehindWriter::DetailTableArguments(const Table& table, bool withKey) const
{
    // For a detail table T with key K and foreign key M to the master, the arguments read "T",
    // "M", or "T", "K", "M" with withKey. Without such a foreign key the last name would be empty,
    // but FindSkipReason excludes that for detail tables.
    const Field* link = table.FindForeignKeyFieldTo(m_transaction.GetBasicTable());
    CString arguments = "\"" + table.GetTableName() + "\", ";
    if (withKey)
        arguments += "\"" + GetPrimaryKeyName(&table) + "\", ";
    return arguments + "\"" + (link != nullptr ? link->GetFieldName() : CString()) + "\"";
}

void TransactionCodeBehindWriter::WriteRowWalkEnd(const Table& table, int indent, RowKey key)
{
    // This must follow WriteRowParams, which declares rowNo and searchString. It then reuses
    // searchString for the row's id field, e.g. prefix plus "id3" for row 3.
    m_textFile.Write(indent, "if (rowNo == null)\n");
    m_textFile.Write(indent + 1, "break;\n");
    // With none, no detailId is declared: the Add page's rows have no stored key to read.
    if (key == RowKey::none)
        return;
    m_textFile.Write(indent, "searchString = \"%sid\";\n", GetGridRowPrefix(m_transaction, table));
    m_textFile.Write(indent, "searchString += rowCount;\n");
    // A row's key reaches statements: one that is no number refuses the save; a posted row shown
    // again shows none.
    if (key == RowKey::refused)
        m_textFile.Write(
            indent, "String detailId = new UtilHandler().ReadKey(this.Request.Form[searchString], "
                    "searchString);\n");
    else
        m_textFile.Write(indent, "String detailId = new UtilHandler().ToSqlNumber("
                                 "this.Request.Form[searchString], null);\n");
}

void TransactionCodeBehindWriter::WriteRowParams(const Table& table, int indent, bool withDelete)
{
    const CString prefix = GetGridRowPrefix(m_transaction, table);
    // For grid prefix p and row 3, the inputs read are "pinp3" and "pdelete3". rowNo is the
    // numbering input's value, null when the post has no such row.
    m_textFile.Write(indent, "String searchString = \"%sinp\";\n", prefix);
    m_textFile.Write(indent, "searchString += rowCount;\n");
    m_textFile.Write(indent, "String rowNo = this.Request.Form[searchString];\n");
    if (withDelete)
    {
        m_textFile.Write(indent, "searchString = \"%sdelete\";\n", prefix);
        m_textFile.Write(indent, "searchString += rowCount;\n");
        m_textFile.Write(indent, "String isDelete = this.Request.Form[searchString];\n");
    }
}

void TransactionCodeBehindWriter::WriteDetailCall(const CString& dataObject, const char* action,
                                                  const char* message, int indent)
{
    // HandlePre, the action and HandlePost run in this order. A false HandlePre throws
    // SaveRefusedException with the message instead.
    m_textFile.Write(indent, "if(%s.HandlePre%s())\n", dataObject, action);
    m_textFile.Write(indent, "{\n");
    m_textFile.Write(indent + 1, "%s.Handle%s();\n", dataObject, action);
    m_textFile.Write(indent + 1, "%s.HandlePost%s();\n", dataObject, action);
    m_textFile.Write(indent, "}\n");
    m_textFile.Write(indent, "else\n");
    WriteSaveRefusal(message, indent + 1);
}

// A row that the save cannot write ends the whole save: nothing of it is kept.
void TransactionCodeBehindWriter::WriteSaveRefusal(const char* message, int indent)
{
    m_textFile.Write(indent, "throw new SaveRefusedException(\"%s\");\n", message);
}

void TransactionCodeBehindWriter::WriteOwnedDetailCall(const Table& table, const char* action,
                                                       const char* message, int indent)
{
    // Ownership is tested before the update or delete, so a posted detail id that belongs to
    // another master record refuses the whole save.
    m_textFile.Write(indent, "if (!%s)\n", DetailOwnedTest(table));
    WriteSaveRefusal(message, indent + 1);
    WriteDetailCall("m_" + table.GetTableName(), action, message, indent);
}

CString TransactionCodeBehindWriter::DetailOwnedTest(const Table& table) const
{
    // Generated as IsDetailOf with "T", "K", "M", then the row's detailId and the record's
    // basicId.
    return "new UtilHandler().IsDetailOf(" + DetailTableArguments(table, /*withKey=*/true) +
           ", detailId, basicId)";
}

void TransactionCodeBehindWriter::WriteAddDetails(const Table& table, int indent)
{
    const int i = indent;
    const CString object = "m_" + table.GetTableName();
    m_textFile.Write(i, "void addDetailsFor%s(String basicId)\n", table.GetTableName());
    m_textFile.Write(i, "{\n");
    WriteRowWalkHead(table, i + 1);
    WriteRowParams(table, i + 2, /*withDelete=*/true);
    WriteRowWalkEnd(table, i + 2, RowKey::none);
    // Rows marked for deletion are not added. rowNo is already non-null after the walk's break, so
    // only the delete flag decides.
    m_textFile.Write(i + 2, "if (rowNo != null && isDelete == null)\n");
    m_textFile.Write(i + 2, "{\n");
    WriteValuesArray(table, i + 3, /*update=*/false);
    m_textFile.Write(i + 3, "%s.SetValues(values);\n", object);
    WriteDetailCall(object, "Add", "Can not Add Detail Record!", i + 3);
    m_textFile.Write(i + 2, "}\n");
    m_textFile.Write(i + 1, "}\n");
    m_textFile.Write(i, "}\n");
}

void TransactionCodeBehindWriter::WriteHandleUpdate(int indent)
{
    const int i = indent + 2;
    WriteHandlerHead(indent, "handleUpdate");
    // With refuses, the key is read by ReadKey under the page's key field name; see
    // WriteRequestKey.
    WriteRequestKey("id", i, /*refuses=*/true);
    m_fragments.WriteSaveBegin(i, MasterLockString());
    WriteValuesArray(*m_transaction.GetBasicTable(), i, /*update=*/true);
    m_textFile.Write(i, "%s.SetValues(values);\n", m_dataObject);
    m_textFile.Write(i, "%s.SetPrimaryKey(id);\n", m_dataObject);
    WriteSaveRefusals(i, /*update=*/true);
    m_textFile.Write(i, "else if(%s.HandlePreUpdate())\n", m_dataObject);
    m_textFile.Write(i, "{\n");
    m_textFile.Write(i + 1, "%s.HandleUpdate();\n", m_dataObject);
    if (IsUploadPage())
        m_fragments.WriteKeepSavedUploads(i + 1, /*inSave=*/true);
    m_textFile.Write(i + 1, "%s.HandlePostUpdate();\n", m_dataObject);
    // Each detail table's update method runs after the master's update, inside the same save and
    // under the same catch blocks.
    for (const Table* table : m_transaction.GetDetailTables())
        m_textFile.Write(i + 1, "update%s();\n", table->GetTableName());
    m_textFile.Write(i + 1, "m_messageString = \"%s\";\n", updatedMessage);
    m_textFile.Write(i, "}\n");
    m_textFile.Write(i, "else\n");
    m_textFile.Write(i + 1, "m_messageString = \"Can not Update Basic Record\";\n");
    m_fragments.WriteSaveCommit(i, IsUploadPage());
    WriteSaveReply(i, updatedMessage);
    WriteCatch(indent, /*savesUploads=*/IsUploadPage(), /*showsRefusal=*/IsUploadPage());
}

// A saved record says so (savedMessage) on the page it leads to; on an upload page a refused one
// stays on its page.
void TransactionCodeBehindWriter::WriteSaveReply(int indent, const char* savedMessage)
{
    if (!IsUploadPage())
    {
        WriteReply(indent, savedMessage);
        return;
    }
    // On an upload page a refused save redraws the page with the posted values; a saved record
    // goes to WriteReply, which keeps the message and redirects.
    m_textFile.Write(indent, "if (m_messageString != \"%s\")\n", savedMessage);
    m_textFile.Write(indent + 1, "showRefusedUpdate();\n");
    m_textFile.Write(indent, "else\n");
    m_textFile.Write(indent, "{\n");
    WriteReply(indent + 1);
    m_textFile.Write(indent, "}\n");
}

// An update of a record that is gone, a combo value that the page never offered, of the master
// or of a detail row, and a post of more detail rows than a grid holds save nothing and say so.
void TransactionCodeBehindWriter::WriteSaveRefusals(int indent, bool update)
{
    const char* refusal = update ? "Can not Update Record!" : "Can not Add Record!";
    std::vector<FieldRep*> posted;
    // The Update page checks every placed control. The Add page skips controls its page file
    // hides, as WriteValuesArray gives them no value either.
    for (FieldRep* control : ControlsOf(*m_transaction.GetBasicTable()))
        if (IsPlaced(control) &&
            (update || GetVisibilityText(*m_pageFile, *control) != "Invisible"))
            posted.push_back(control);
    std::vector<const Table*> rowKeyTables;
    for (const Table* table : m_transaction.GetDetailTables())
        if (!RowKeyCombos(*table).empty())
            rowKeyTables.push_back(table);
    // keyRefusal is declared only when a key refusal test will be written below.
    if (HasOfferedChoice(posted) || !rowKeyTables.empty())
        m_textFile.Write(indent, "String keyRefusal;\n");
    // For an update, the chain starts with a master record that SelectRecord no longer finds. The
    // Add page starts it with the too-many-rows test, and the empty write supplies that test's
    // indentation.
    if (update)
    {
        m_textFile.Write(indent, "if (%s.SelectRecord(id).Rows.Count == 0)\n", m_dataObject);
        m_textFile.Write(indent + 1, "m_messageString = \"%s\";\n", refusal);
        m_textFile.Write(indent, "else ");
    }
    else
        m_textFile.Write(indent, "");
    // The grids' rows are walked once they are known to be as many and numbered as the page's.
    WriteTooManyRowsRefusal(indent, update ? "id" : "null", /*adds=*/update);
    WriteRowNumberingRefusal(indent);
    // A key that a list of the master or of a row does not offer refuses the save, naming its
    // field.
    const auto writeRefusal = [&](const CString& test)
    {
        m_textFile.Write(indent, "else ");
        m_fragments.WriteKeyRefusal(test, 0, indent);
    };
    // Controls whose OfferedChoiceRefusal is empty check no offered choice and add nothing to the
    // chain.
    for (const FieldRep* control : posted)
        if (const CString test =
                OfferedChoiceRefusal(*control, CString("\"") + refusal + "\"", "null");
            !test.IsEmpty())
            writeRefusal(test);
    // Each detail table with row-key combos calls its rowKeyRefusalFor method with the record id,
    // or with null when adding.
    for (const Table* table : rowKeyTables)
        writeRefusal(RowKeysOfferedMethod(*table) + (update ? "(id, \"" : "(null, \"") + refusal +
                     "\")");
}

void TransactionCodeBehindWriter::WriteRowKeysOffered(const Table& table, int indent)
{
    // A table without visible, posted combos that check an offered choice gets no method, and
    // WriteSaveRefusals calls none for it.
    const std::vector<FieldRep*> combos = RowKeyCombos(table);
    if (combos.empty())
        return;
    const int i = indent;
    m_textFile.Write(i,
                     "//The refusal (refusal and the field) of the first list value of the rows to "
                     "be saved that the page does not offer; null when it offers each\n");
    m_textFile.Write(i, "String %s(String basicId, String refusal)\n", RowKeysOfferedMethod(table));
    m_textFile.Write(i, "{\n");
    m_textFile.Write(i + 1, "UtilHandler util = new UtilHandler();\n");
    m_textFile.Write(i + 1, "String refused;\n");
    // An Update page's stored row keeps its stored value, one the page no longer offers too.
    const bool update = IsUpdatePage();
    WriteRowWalkHead(table, i + 1);
    WriteRowParams(table, i + 2, /*withDelete=*/true);
    WriteRowWalkEnd(table, i + 2, update ? RowKey::refused : RowKey::none);
    m_textFile.Write(i + 2, "if (rowNo != null && isDelete == null)\n");
    m_textFile.Write(i + 2, "{\n");
    // On the Update page the row's stored record is loaded first, so KeptIfSentBackTest can let a
    // row keep a value the page no longer offers.
    if (update)
        WriteStoredRowRecord(table, i + 3);
    for (const FieldRep* control : combos)
    {
        m_textFile.Write(i + 3, "searchString = \"%s%s\";\n",
                         GetGridRowPrefix(m_transaction, table), ControlName(*control));
        m_textFile.Write(i + 3, "searchString += rowNo;\n");
        const CString source = "this.Request.Form[searchString]";
        const CString kept =
            update ? m_fragments.KeptIfSentBackTest(*control, source, "dtRecord", "detailId")
                   : CString();
        // Read as the save reads it, with the same refusals.
        m_textFile.Write(i + 3, "Object %s = %s%s;\n", ControlName(*control),
                         kept.IsEmpty() ? CString() : kept + " ?? ",
                         PostedValueRead(*m_pageFile, *control, source, "rowNo"));
        // The method returns at the first refused value, so only the first bad value of the first
        // bad row is reported.
        m_textFile.Write(i + 3, "refused = %s;\n",
                         OfferedChoiceRefusal(*control, "refusal", "rowNo"));
        m_textFile.Write(i + 3, "if (refused != null)\n");
        m_textFile.Write(i + 4, "return refused;\n");
    }
    m_textFile.Write(i + 2, "}\n");
    m_textFile.Write(i + 1, "}\n");
    m_textFile.Write(i + 1, "return null;\n");
    m_textFile.Write(i, "}\n");
}

void TransactionCodeBehindWriter::WriteStoredRowRecord(const Table& table, int indent)
{
    // A detailId of "0" marks a row not stored yet. It gets an empty table instead of a query, so
    // the Rows.Count tests treat it as having no stored values.
    m_textFile.Write(indent,
                     "DataTable dtRecord = detailId == \"0\" ? new DataTable() : "
                     "m_%s.SelectRecord(detailId);\n",
                     CSharpIdentifierPart(table.GetTableName()));
}

CString TransactionCodeBehindWriter::RowKeysOfferedMethod(const Table& table)
{
    // Both the declaration and WriteSaveRefusals' call build the name here, so the two always
    // agree.
    return "rowKeyRefusalFor" + table.GetTableName();
}

std::vector<FieldRep*> TransactionCodeBehindWriter::RowKeyCombos(const Table& table) const
{
    std::vector<FieldRep*> combos;
    for (FieldRep* control : ControlsOf(table))
        if (IsPlaced(control) && GetVisibilityText(*m_pageFile, *control) != "Invisible" &&
            IsPostedByPage(*control, /*detailRow=*/true) && ChecksOfferedChoice(*control))
            combos.push_back(control);
    return combos;
}

// After an "else " already written: "if" a grid's post names more rows than it holds, by any of
// its row inputs or controls, or, when the post adds rows, the record basicId would hold more
// than the cap, the refusal.
void TransactionCodeBehindWriter::WriteTooManyRowsRefusal(int indent, const char* basicId,
                                                          bool adds)
{
    // Each detail table's test names the fixed row inputs inp, id and delete plus every placed
    // control. With no detail tables the test is "false", so the chain written after it still
    // compiles.
    CString tests;
    for (const Table* table : m_transaction.GetDetailTables())
    {
        CString fields = "\"inp\", \"id\", \"delete\"";
        for (const FieldRep* control : ControlsOf(*table))
            if (IsPlaced(control))
                fields += ", \"" + ControlName(*control) + "\"";
        const CString prefix = "\"" + GetGridRowPrefix(m_transaction, *table) + "\"";
        tests += CString(tests.IsEmpty() ? "" : " || ") +
                 "new UtilHandler().HasTooManyRows(this, " + prefix + ", new String[] { " + fields +
                 " }, " + DetailTableArguments(*table, /*withKey=*/false) + ", " + basicId + ")";
        if (adds)
            tests += " || new UtilHandler().AddsTooManyRows(this, " + prefix + ", " +
                     DetailTableArguments(*table, /*withKey=*/true) + ", " + basicId + ")";
    }
    // The if is written at level 0 because the caller has already written the indentation and any
    // "else " before it.
    m_textFile.Write(0, "if (%s)\n", tests.IsEmpty() ? CString("false") : tests);
    m_textFile.Write(indent + 1, "m_messageString = UtilHandler.TOO_MANY_ROWS;\n");
}

// "else if" a grid's rows are not numbered as the page numbers them, the refusal; nothing
// without grids.
void TransactionCodeBehindWriter::WriteRowNumberingRefusal(int indent)
{
    // The tests of several grids are joined with ||, so any one misnumbered grid refuses the save.
    CString tests;
    for (const Table* table : m_transaction.GetDetailTables())
        tests += CString(tests.IsEmpty() ? "" : " || ") +
                 "!new UtilHandler().AreRowsNumbered(this, \"" +
                 GetGridRowPrefix(m_transaction, *table) + "\")";
    if (tests.IsEmpty())
        return;
    m_textFile.Write(indent, "else if (%s)\n", tests);
    m_textFile.Write(indent + 1, "m_messageString = UtilHandler.ROWS_MISNUMBERED;\n");
}

void TransactionCodeBehindWriter::WriteUpdateDetails(const Table& table, int indent)
{
    const int i = indent;
    const CString object = "m_" + table.GetTableName();
    m_textFile.Write(i, "void update%s()\n", table.GetTableName());
    m_textFile.Write(i, "{\n");
    // basicId is the master key read with refusal, so the row walk and the ownership tests use the
    // same checked key as handleUpdate.
    WriteRequestKey("basicId", i + 1, /*refuses=*/true);
    WriteRowWalkHead(table, i + 1);
    WriteRowParams(table, i + 2, /*withDelete=*/true);
    WriteRowWalkEnd(table, i + 2, RowKey::refused);
    // Values are set for every kept row before the branches choose the action, so the data object
    // holds this row's values for both add and update.
    m_textFile.Write(i + 2, "if (rowNo != null && isDelete == null)\n");
    m_textFile.Write(i + 2, "{\n");
    WriteValuesArray(table, i + 3, /*update=*/true);
    m_textFile.Write(i + 3, "%s.SetValues(values);\n", object);
    m_textFile.Write(i + 2, "}\n");
    // A detailId of "0" marks a new row, which is added. A stored row is updated, or deleted when
    // its delete flag is posted, each only after the ownership test; a null detailId does nothing.
    m_textFile.Write(i + 2, "if (detailId != null && detailId == \"0\" && isDelete == null)\n");
    m_textFile.Write(i + 2, "{\n");
    WriteDetailCall(object, "Add", "Can not Add Record!", i + 3);
    m_textFile.Write(i + 2, "}\n");
    m_textFile.Write(i + 2,
                     "else if (detailId != null && detailId != \"0\" && isDelete == null)\n");
    m_textFile.Write(i + 2, "{\n");
    m_textFile.Write(i + 3, "%s.SetPrimaryKey(detailId);\n", object);
    WriteOwnedDetailCall(table, "Update", "Can not Update Detail Record!", i + 3);
    m_textFile.Write(i + 2, "}\n");
    m_textFile.Write(i + 2,
                     "else if (detailId != null && detailId != \"0\" && isDelete != null)\n");
    m_textFile.Write(i + 2, "{\n");
    m_textFile.Write(i + 3, "%s.SetPrimaryKey(detailId);\n", object);
    WriteOwnedDetailCall(table, "Delete", "Can not Delete Detail Record!", i + 3);
    m_textFile.Write(i + 2, "}\n");
    m_textFile.Write(i + 1, "}\n");
    m_textFile.Write(i, "}\n");
}

void TransactionCodeBehindWriter::WritePostedGrid(const Table& table, int indent)
{
    const int i = indent;
    const CString name = table.GetTableName();
    // Every value, a date the server cannot read included, is shown as typed.
    std::vector<const FieldRep*> controls;
    // Unlike the save, this needs only a field and control data, so controls added by sync are
    // shown too.
    for (const FieldRep* control : ControlsOf(table))
    {
        if (control->GetField() == nullptr || control->GetFieldRepData() == nullptr)
            continue;
        controls.push_back(control);
    }
    m_textFile.Write(i, "//The rows as the post sent them, shown with the refusal of their save\n");
    m_textFile.Write(i, "public void fillPostedGridFor%s(ReportXMLWriter w)\n", name);
    m_textFile.Write(i, "{\n");
    // The Update page reads the master key without refusal, so an unreadable key becomes null; the
    // Add page has no record yet.
    if (IsUpdatePage())
        WriteRequestKey("basicId", i + 1, /*refuses=*/false);
    else
        m_textFile.Write(i + 1, "String basicId = null;\n");
    WriteRowWalkHead(table, i + 1);
    WriteRowParams(table, i + 2, /*withDelete=*/true);
    WriteRowWalkEnd(table, i + 2, RowKey::shown);
    m_textFile.Write(i + 2, "ArrayList strA = new ArrayList();\n");
    m_textFile.Write(i + 2, "FieldValues s = new FieldValues();\n");
    const auto writeValue = [&](const CString& column, const char* value)
    {
        m_textFile.Write(i + 2, "s.m_fieldName = \"%s\";\n", column);
        m_textFile.Write(i + 2, "s.m_value = %s ?? \"\";\n", value);
    };
    // The key and the delete flag come first, then each control's posted value, with absent values
    // shown as empty strings; writeGridRowFor draws the row from this list.
    writeValue(GetPrimaryKeyName(&table), "detailId");
    m_textFile.Write(i + 2, "strA.Add(s);\n");
    writeValue("delete", "isDelete");
    m_textFile.Write(i + 2, "strA.Add(s);\n");
    for (const FieldRep* control : controls)
    {
        m_textFile.Write(i + 2, "searchString = \"%s%s\";\n",
                         GetGridRowPrefix(m_transaction, table), ControlName(*control));
        m_textFile.Write(i + 2, "searchString += rowNo;\n");
        writeValue(ControlName(*control), "this.Request.Form[searchString]");
        m_textFile.Write(i + 2, "strA.Add(s);\n");
    }
    m_textFile.Write(i + 2, "w.BeginGridDataRow(null);\n");
    m_textFile.Write(i + 2, "writeGridRowFor%s(w, strA, rowCount);\n", name);
    m_textFile.Write(i + 2, "w.EndGridDataRow();\n");
    m_textFile.Write(i + 1, "}\n");
    m_textFile.Write(i, "}\n");
}

void TransactionCodeBehindWriter::WriteHandleDelete(int indent)
{
    const int i = indent + 2;
    WriteHandlerHead(indent, "handleDelete");
    WriteRequestKey("id", i, /*refuses=*/true);
    // The delete runs under the same master lock string as the update.
    m_fragments.WriteSaveBegin(i, MasterLockString());
    m_fragments.WriteDeleteKeyRefusal(i);
    m_textFile.Write(i, "else ");
    // A post that names more rows than a grid holds is refused here too. Nothing is added, so
    // AddsTooManyRows is not tested.
    WriteTooManyRowsRefusal(i, "id", /*adds=*/false);
    m_textFile.Write(i, "else\n");
    m_textFile.Write(i, "{\n");
    // Detail rows are deleted before the master record, which their foreign keys reference.
    for (const Table* table : m_transaction.GetDetailTables())
        m_textFile.Write(i + 1, "delete_%s();\n", table->GetTableName());
    m_textFile.Write(i + 1, "%s.SetPrimaryKey(id);\n", m_dataObject);
    m_textFile.Write(i + 1, "%s.HandleDelete();\n", m_dataObject);
    m_textFile.Write(i + 1, "m_messageString = \"%s\";\n", deletedMessage);
    m_textFile.Write(i, "}\n");
    m_fragments.WriteSaveCommit(i, /*keepsHeldUploads=*/false);
    WriteReply(i, deletedMessage);
    WriteCatch(indent, /*savesUploads=*/false, /*showsRefusal=*/false);
}

void TransactionCodeBehindWriter::WriteDeleteDetails(const Table& table, int indent)
{
    const int i = indent;
    const CString object = "m_" + table.GetTableName();
    m_textFile.Write(i, "void delete_%s()\n", table.GetTableName());
    m_textFile.Write(i, "{\n");
    WriteRequestKey("basicId", i + 1, /*refuses=*/true);
    WriteRowWalkHead(table, i + 1);
    // No delete flag is read: every stored row owned by the record is deleted.
    WriteRowParams(table, i + 2, /*withDelete=*/false);
    WriteRowWalkEnd(table, i + 2, RowKey::refused);
    // Only rows with a stored id are deleted, and only when IsDetailOf ties them to basicId; other
    // rows are passed over without a refusal.
    m_textFile.Write(i + 2, "if (detailId != null && detailId != \"0\")\n");
    m_textFile.Write(i + 2, "{\n");
    m_textFile.Write(i + 3, "%s.SetPrimaryKey(detailId);\n", object);
    m_textFile.Write(i + 3, "if (%s)\n", DetailOwnedTest(table));
    m_textFile.Write(i + 4, "%s.HandleDelete();\n", object);
    m_textFile.Write(i + 2, "}\n");
    m_textFile.Write(i + 1, "}\n");
    m_textFile.Write(i, "}\n");
}

CString TransactionCodeBehindWriter::MasterLockString() const
{
    // For master table T and key K the text is RecordLockString("T", "K", id), with id the
    // handler's checked key.
    return "new UtilHandler().RecordLockString(\"" + m_transaction.GetBasicTable()->GetTableName() +
           "\", \"" + m_key + "\", id)";
}

void TransactionCodeBehindWriter::WriteRequestKey(const char* local, int indent, bool refuses)
{
    // An upload page reads the key from the server-side hidden field's Value; other pages read the
    // posted form field of the same id.
    const CString posted =
        IsUploadPage() ? "this." + m_keyId + ".Value" : "this.Request.Form[\"" + m_keyId + "\"]";
    // With refuses, ReadKey reads the key under the field's name; otherwise ToSqlNumber turns a
    // non-number into null.
    if (refuses)
        m_textFile.Write(indent, "String %s = new UtilHandler().ReadKey(%s, \"%s\");\n", local,
                         posted, m_keyId);
    else
        m_textFile.Write(indent, "String %s = new UtilHandler().ToSqlNumber(%s, null);\n", local,
                         posted);
}

void TransactionCodeBehindWriter::WriteValuesArray(const Table& table, int indent, bool update)
{
    // master is true only for the transaction's basic table. Detail rows read their fields through
    // searchString and get the foreign key appended to the array.
    const bool master = &table == m_transaction.GetBasicTable();
    const AspFile* updateFile = m_transaction.FindAspFileByType(transactionUpdateFileKind);
    // On update, the stored record supplies the values of hidden or unposted columns and any kept
    // values.
    if (update)
    {
        // The stored record, of a detail row its own: what the save keeps of it.
        if (master)
            m_textFile.Write(indent, "DataTable dtRecord = %s.SelectRecord(id);\n", m_dataObject);
        else
            WriteStoredRowRecord(table, indent);
    }
    // Each value under its column's name, which the data class looks up, from its local.
    std::vector<std::pair<CString, CString>> names;
    bool locationWritten = false;
    bool utilWritten = false;
    for (const FieldRep* control : ControlsOf(table))
    {
        if (!IsPlaced(control))
            continue;
        const int kind = ControlKind(*control);
        const CString name = ControlName(*control);
        const CString column = ColumnName(*control);
        const bool posted = IsPostedByPage(*control, !master);
        // The upload folder is declared once, at the first posted upload control.
        if (kind == FieldRepData::FileUpload && posted && !locationWritten)
        {
            m_textFile.Write(indent, "String location = Server.MapPath(\"~/uploadedData/\");\n");
            locationWritten = true;
        }
        // Hidden on the Add page, or not posted: no value; on the Update page: the stored one.
        if (!update && (GetVisibilityText(*m_pageFile, *control) == "Invisible" || !posted))
            continue;
        const FieldVisibility* visibility =
            updateFile != nullptr ? updateFile->FindFieldVisibility(control->GetField()) : nullptr;
        // On the Update page, a column that the Update file itself hides, or that is not posted,
        // takes its stored value instead of a posted one.
        const bool stored = update && ((visibility != nullptr && visibility->GetVisibilityKind() ==
                                                                     FieldVisibility::Invisible) ||
                                       !posted);
        if (!utilWritten)
        {
            m_textFile.Write(indent, "UtilHandler util = new UtilHandler();\n");
            utilWritten = true;
        }
        // keeps marks a posted column whose stored value replaces a null posted value; the
        // replacement is written after the read below.
        const bool keeps = update && KeepsStoredWhenLeftOut(*m_pageFile, *control);
        // A master upload control writes its value through the upload helpers, given the page to
        // return to; detail uploads use the ordinary posted read.
        if (master && kind == FieldRepData::FileUpload)
        {
            if (update)
                m_fragments.WriteFileUploadUpdateValue(*control, indent,
                                                       m_baseName + "Update.aspx");
            else
                m_fragments.WriteFileUploadValue(*control, indent, m_baseName + "Add.aspx",
                                                 /*refusalShownHere=*/true);
        }
        else
        {
            // A row's stored value is of its own record, none for a row not yet stored.
            const CString id = master ? "id" : "detailId";
            const CString kept = m_fragments.KeptValue(*control, id);
            if (!master)
            {
                m_textFile.Write(indent, "searchString = \"%s%s\";\n",
                                 GetGridRowPrefix(m_transaction, table), name);
                m_textFile.Write(indent, "searchString += rowNo;\n");
            }
            const CString source = master ? "this.Request.Form[\"" + name + "\"]"
                                          : CString("this.Request.Form[searchString]");
            // A row added on the Update page holds none, as on the Add page.
            if (stored)
                m_textFile.Write(
                    indent, "Object %s = %s;\n", name,
                    master ? kept : "dtRecord.Rows.Count > 0 ? (Object)" + kept + " : \"null\"");
            else
                WritePostedValueLine(
                    m_textFile, indent, *m_pageFile, *control, source,
                    master ? CString() : CString("rowNo"),
                    update ? m_fragments.KeptIfSentBackTest(*control, source, "dtRecord", id)
                           : CString());
            if (!stored && keeps)
            {
                m_textFile.Write(indent, "if (%s == null%s)\n", name,
                                 master ? "" : " && dtRecord.Rows.Count > 0");
                m_textFile.Write(indent + 1, "%s = %s;\n", name, kept);
            }
        }
        names.emplace_back(column, name);
    }
    // The detail's foreign key to the master is added last, set to basicId, so each row is tied to
    // the master record being saved.
    if (!master)
        names.emplace_back(
            table.FindForeignKeyFieldTo(m_transaction.GetBasicTable())->GetFieldName(), "basicId");
    m_textFile.Write(0, " \n");
    // The Update page's array holds objects, because stored values need not be strings; the Add
    // page's holds strings. For columns a and b the entries read {"a", a }, then {"b", b }, with a
    // comma only between entries.
    m_textFile.Write(indent, "%s[,] values = ", update ? "Object" : "String");
    m_textFile.Write(0, "{ \n");
    for (std::size_t n = 0; n < names.size(); ++n)
    {
        m_textFile.Write(indent, "{\"%s\", %s }", names[n].first, names[n].second);
        m_textFile.Write(0, n + 1 < names.size() ? ",\n" : "\n");
    }
    m_textFile.Write(0, "\n");
    m_textFile.Write(indent, " };\n");
    m_textFile.Write(0, " \n");
}

void TransactionCodeBehindWriter::WriteReply(int indent, const char* savedMessage)
{
    if (IsUploadPage())
    {
        // An upload page keeps the message and redirects to the Add page, whatever the outcome.
        m_textFile.Write(indent, "new UtilHandler().KeepPageMessage(this, m_messageString);\n");
        m_textFile.Write(indent, "Response.Redirect(\"%s\");\n",
                         EscapeCSharpString(m_baseName + "Add.aspx"));
        return;
    }
    // After a save the page's script goes to the Add page, which shows what it did.
    if (savedMessage != nullptr)
    {
        m_textFile.Write(indent, "if (m_messageString == \"%s\")\n", savedMessage);
        m_textFile.Write(indent + 1, "new UtilHandler().KeepPageMessage(this, m_messageString);\n");
    }
    WriteCodeLines(m_textFile, {
                                   {indent, "Response.CacheControl = \"no-cache\";"},
                                   {indent, "Response.ContentType = \"text/xml\";"},
                                   {indent, "ReportXMLWriter w = new ReportXMLWriter();"},
                                   {indent, "GetXMLDataForGrid(w);"},
                                   {indent, "w.WriteMessageString(m_messageString);"},
                                   {indent, "string strReport = w.Close();"},
                                   {indent, "Response.Write(strReport);"},
                                   {indent, "Response.End();"},
                               });
}

void TransactionCodeBehindWriter::WriteCatch(int indent, bool savesUploads, bool showsRefusal)
{
    // Closes the try opened by WriteHandlerHead; the two catch blocks and the finally follow
    // before the method's closing brace.
    m_textFile.Write(indent + 1, "}\n");
    WriteCatchBlock(indent + 1, "SaveRefusedException", "e.Message", showsRefusal);
    WriteCatchBlock(indent + 1, "SqlException", "e.Errors[0].Message", showsRefusal);
    m_fragments.WriteHandlerFinally(indent + 1, savesUploads, /*endsSave=*/true);
    m_textFile.Write(indent, "}\n");
}

// The save is dropped and the answer carries the exception's text, in the XML answer as element
// content.
void TransactionCodeBehindWriter::WriteCatchBlock(int indent, const char* exception,
                                                  const char* message, bool showsRefusal)
{
    // On a non-upload page the message goes into the XML answer. With showsRefusal the block
    // redraws the page instead of replying.
    m_fragments.WriteCatchOpening(indent, exception, message, /*endsSave=*/true,
                                  /*xmlAnswer=*/!IsUploadPage());
    if (showsRefusal)
        m_textFile.Write(indent + 1, "showRefusedUpdate();\n");
    else
        WriteReply(indent + 1);
    m_textFile.Write(indent, "}\n");
}

void TransactionCodeBehindWriter::WriteHandleRecompute(int indent)
{
    m_textFile.Write(indent, "void handleRecompute()\n");
    m_textFile.Write(indent, "{\n");
    m_textFile.Write(indent + 1, "String action = this.Request.Params[\"ACTION\"];\n");
    // There is one branch per recomputing control, on the exact action RECOMPUTEON plus its event
    // name; the page load sends every action containing RECOMPUTE here.
    for (const FieldRep* control : TransactionGridWriter::RecomputingControls(m_transaction))
    {
        const CString name = TransactionGridWriter::RecomputeEvent(m_transaction, *control);
        m_textFile.Write(indent + 1, "if (action != null && action.Equals(\"RECOMPUTEON%s\"))\n",
                         name);
        m_textFile.Write(indent + 1, "{\n");
        m_textFile.Write(indent + 2, "recomputeOn%s();\n", name);
        m_textFile.Write(indent + 1, "}\n");
    }
    m_textFile.Write(indent + 1, "if (action != null && action.Equals(\"REFRESHGRID\"))\n");
    m_textFile.Write(indent + 1, "{\n");
    // A grid whose combos a master combo fills is drawn again into its container: its rows take
    // their options from data calls with the posted master values.
    for (const Table* table : m_transaction.GetDetailTables())
    {
        // Only detail grids that a master combo's recompute refills from a data call are redrawn.
        if (IsRefilledByMasterCombo(*table))
            WriteGridRendering(*table, indent + 2);
    }
    m_textFile.Write(indent + 1, "}\n");
    m_textFile.Write(indent, "}\n");
}

bool TransactionCodeBehindWriter::IsRefilledByMasterCombo(const Table& table) const
{
    // True when a master combo or editable combo that recomputes a field of this transaction
    // targets a control of the table that has a data call.
    for (const FieldRep* control : ControlsOf(*m_transaction.GetBasicTable()))
    {
        const int kind = ControlKind(*control);
        if ((kind != FieldRepData::ComboBox && kind != FieldRepData::EditableComboBox) ||
            !control->GetFieldRepData()->RecomputesTransactionField(&m_transaction))
            continue;
        for (const EventRecmpFields* list : control->GetFieldRepData()->GetEventRecmpFieldsList())
        {
            for (const EventClassRecompute* entry : list->GetClassRecomputes())
            {
                const FieldRep* target = entry->fieldRep;
                if (target != nullptr && target->GetField() != nullptr &&
                    target->GetField()->GetTable() == &table &&
                    target->GetFieldRepData() != nullptr &&
                    target->GetFieldRepData()->GetDataCall() != nullptr)
                    return true;
            }
        }
    }
    return false;
}

void TransactionCodeBehindWriter::WriteRecomputeMethods(int indent)
{
    for (FieldRep* control : TransactionGridWriter::RecomputingControls(m_transaction))
        m_fragments.WriteRecomputeMethod(
            *control, indent, m_transaction.IsFieldInDetailTables(control->GetField()),
            TransactionGridWriter::RecomputeEvent(m_transaction, *control));
}

// The date refill only when a recompute refills a date control, as no other page calls it.
void TransactionCodeBehindWriter::WriteRecomputeFillMethods(int indent)
{
    m_fragments.WriteFillRecomputeTextMethod(indent);
    if (RefillsDateControl())
        m_fragments.WriteFillRecomputeDateMethod(indent);
    m_fragments.WriteFillComboMethod(indent);
}

bool TransactionCodeBehindWriter::RefillsDateControl() const
{
    // A single recompute target that is a date control is enough.
    for (const FieldRep* control : TransactionGridWriter::RecomputingControls(m_transaction))
        for (const EventRecmpFields* list : control->GetFieldRepData()->GetEventRecmpFieldsList())
            for (const EventClassRecompute* entry : list->GetClassRecomputes())
                if (entry->fieldRep != nullptr &&
                    ControlKind(*entry->fieldRep) == FieldRepData::DateControl)
                    return true;
    return false;
}

void TransactionCodeBehindWriter::WriteGridServer(int indent)
{
    const std::vector<Table*>& details = m_transaction.GetDetailTables();
    m_textFile.Write(indent, "void WriteGridServer()\n");
    m_textFile.Write(indent, "{\n");
    // Each detail grid is rendered in turn; with several of them, WriteGridRendering braces each
    // block.
    for (const Table* table : details)
        WriteGridRendering(*table, indent + 1);
    m_textFile.Write(indent, "}\n");
}

void TransactionCodeBehindWriter::WriteGridRendering(const Table& table, int indent)
{
    // With two or more grids each block stands in braces of its own and renders its own grid.
    const bool braced = m_transaction.GetDetailTables().size() >= 2;
    // The braces are needed because every block declares w, xmlReport, docXml and s, which would
    // clash as locals of one C# method.
    const int i = braced ? indent + 1 : indent;
    if (braced)
        m_textFile.Write(indent, "{\n");
    m_textFile.Write(i, "ReportXMLWriter w = new ReportXMLWriter();\n");
    m_textFile.Write(i, "%s(w);\n", TransactionGridWriter::GridMethodName(m_transaction, table));
    WriteCodeLines(m_textFile,
                   {
                       {i, "string xmlReport = w.Close();"},
                       {i, "XmlDocument docXml = new XmlDocument();"},
                       {i, "XslCompiledTransform docXsl = new XslCompiledTransform();"},
                       {i, "docXsl.Load(Server.MapPath(\"../../includes/css/report.xsl\"));"},
                       {i, "StringWriter s = new StringWriter();"},
                       {i, "docXml.LoadXml(xmlReport);"},
                       {i, "docXsl.Transform(docXml, null, s);"},
                   });
    // The grid's HTML goes into the container named after the table plus "Div", which
    // WriteDesignerFile declares for each detail table.
    m_textFile.Write(i, "this.%sDiv.InnerHtml = s.ToString();\n", table.GetTableName());
    m_textFile.Write(0, "\n");
    if (braced)
        m_textFile.Write(indent, "}\n");
}

void TransactionCodeBehindWriter::WriteClassTail()
{
    m_fragments.WriteMenusMethod(2, m_pageFile->GetFileName(FALSE));
    // Pre links come before post links, the same list WriteDesignerFile declares.
    std::vector<LinkControl*> links = m_transaction.GetPreLinkList();
    links.insert(links.end(), m_transaction.GetPostLinkList().begin(),
                 m_transaction.GetPostLinkList().end());
    PageHeaderWriter(*m_project, m_transaction, m_textFile).WriteManageLinkVisibility(links, 2);
    m_textFile.Write(1, "}\n");
    m_textFile.Write(0, "}\n");
}

void TransactionCodeBehindWriter::Save(const char* mode)
{
    // The class text goes to the base name, mode and ".aspx.cs" in the module's UI folder, and the
    // designer class is then written and saved beside it.
    SaveFile(m_baseName + mode + ".aspx.cs", GetRelativeFolder(true) + "\\UI");
    WriteDesignerFile(mode);
}

void TransactionCodeBehindWriter::WriteDesignerFile(const char* mode)
{
    const bool update = IsUpdatePage();
    m_textFile.Write(0, "namespace %s\n", CSharpIdentifier(m_project->GetProjectName()));
    m_textFile.Write(0, "{\n");
    m_textFile.Write(1, "public partial class %s\n", CSharpIdentifier(m_baseName + mode));
    m_textFile.Write(1, "{\n");
    WriteDesignerDeclaration(m_textFile, "HtmlControls.HtmlForm %s;\n", PageControlId(m_baseName));
    m_textFile.Write(0, "\n");
    if (update)
    {
        // Only the Update page declares a second form and the hidden key field, which
        // WriteRequestKey reads on upload pages.
        WriteDesignerDeclaration(m_textFile, "HtmlControls.HtmlForm Form2;\n", "");
        m_textFile.Write(0, "\n");
        WriteDesignerDeclaration(m_textFile, "WebControls.HiddenField %s;\n", m_keyId);
    }
    const std::vector<FieldRep*> master = ControlsOf(*m_transaction.GetBasicTable());
    WriteDesignerControlDeclarations(m_textFile, master, update);
    WriteDesignerDeclaration(m_textFile, "WebControls.Label MessageLabel;\n", "");
    WriteDesignerDeclaration(m_textFile, "WebControls.Menu Menu1;\n", "");
    std::vector<LinkControl*> links = m_transaction.GetPreLinkList();
    links.insert(links.end(), m_transaction.GetPostLinkList().begin(),
                 m_transaction.GetPostLinkList().end());
    PageHeaderWriter(*m_project, m_transaction, m_textFile).WriteLinkDeclarations(links, 2);
    for (const Table* table : m_transaction.GetDetailTables())
        WriteDesignerDeclaration(m_textFile, "HtmlControls.HtmlGenericControl %sDiv;\n",
                                 table->GetTableName());
    // Only page templates 3 to 5 get the user-name label.
    if (m_pageTemplate > 2 && m_pageTemplate < 6)
        WriteDesignerDeclaration(m_textFile, "WebControls.Label LabelUsername;\n", "");
    m_textFile.Write(1, "}\n");
    m_textFile.Write(0, "}\n");
    SaveFile(m_baseName + mode + ".aspx.designer.cs", GetRelativeFolder(true) + "\\UI");
}

std::vector<FieldRep*> TransactionCodeBehindWriter::ControlsOf(const Table& table) const
{
    std::vector<FieldRep*> controls;
    m_transaction.GetFieldRepsOfTable(const_cast<Table*>(&table), controls);
    return controls;
}

bool TransactionCodeBehindWriter::IsUploadPage() const
{
    // Any file upload control on the transaction makes both of its pages upload pages.
    return m_transaction.HasFileUploadControl();
}

bool TransactionCodeBehindWriter::IsUpdatePage() const
{
    // False while no file is being written, so a method called outside Write's loop treats the
    // page as Add.
    return m_pageFile != nullptr && m_pageFile->GetFileKind() == transactionUpdateFileKind;
}
