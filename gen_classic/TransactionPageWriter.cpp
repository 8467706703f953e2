/*
 * Generates the classic ASP pages of a transaction made of a master table and its detail tables.
 * Write walks the transaction's page files, sets m_file to each and dispatches on its kind to the
 * add page, add action page, update page, update action page or a detail's action page, then saves
 * the result. Form pages collect text in m_textFile and splice it into the page template with
 * InsertGeneratedText at positions found by FindIncludePosition. Each returned position is passed
 * on, so every block lands after the previous one. TableOf, PostedMaps, Rows and HiddenMaps decide
 * which variables and controls belong to which table. Action pages build their stored-procedure
 * call with WriteCall or WriteDeleteCall and redirect back with the posted values.
 */
#include "gen_classic/TransactionPageWriter.h"

#include "database/SqlText.h"
#include "entities/AspFile.h"
#include "entities/DetailTableReport.h"
#include "entities/ProcedureInvokation.h"
#include "entities/Transaction.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/FormControlWriter.h"
#include "gen_classic/PageLinkWriter.h"
#include "gen_classic/PagePrologue.h"
#include "gen_classic/ProcedureCallText.h"
#include "gen_classic/RequestReader.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/Module.h"
#include "model/Table.h"

#include <algorithm>

namespace
{
CString NameOf(const Table* table)
{
    // A null table gives an empty name, so names such as "PRC_" + name need no null check.
    return table != nullptr ? table->GetTableName() : CString();
}

// The table's part of the names of its form and script functions.
CString ScriptName(const Table* table)
{
    return ScriptNamePart(NameOf(table));
}

// The VBScript function that reads the posted rows of a detail table.
CString ExtractFunction(const Table* detail)
{
    return VBScriptIdentifier("ExtractData_" + NameOf(detail));
}

bool HasData(const FieldRep* control)
{
    // Rows, WriteMasterRecordLoad, WriteDetailExtractData and WritePassedOnVariables skip controls
    // without FieldRepData, so later code reads GetFieldRepData of their controls without a test.
    return control != nullptr && control->GetFieldRepData() != nullptr;
}
} // namespace

// m_master is taken once from the transaction's basic table; every master comparison in TableOf,
// IsLinkColumn, ProcedureName and WriteFooterRows is against it.
TransactionPageWriter::TransactionPageWriter(ForgeonProject* project, Transaction& transaction,
                                             GenerationReport& report)
    : ClassicFormPageWriter(project, report, transaction), m_transaction(transaction),
      m_master(transaction.GetBasicTable())
{
}

void TransactionPageWriter::Write()
{
    const std::vector<AspFile*>& files = m_transaction.GetAspFiles();
    // The index matters, not only the kind: a detail action file's index selects its detail table.
    for (std::size_t position = 0; position < files.size(); ++position)
    {
        m_file = files[position];
        const int kind = m_file->GetFileKind();
        // The file's own classic name is the default; a detail action page replaces it below.
        CString name = m_file->GetClassicFileName(FALSE);
        if (kind == 1)
            WriteAddPage();
        else if (kind == 2)
            WriteAddActionPage();
        else if (kind == 3)
            WriteUpdatePage();
        else if (kind == 4)
            WriteUpdateActionPage();
        else if (kind == 9 && position >= 4)
        {
            // Detail files start at index 4, so the file at index 5 writes the action page of
            // detail table 1. A missing table skips the file unsaved.
            Table* detail = m_transaction.GetDetailTableAt(static_cast<int>(position) - 4);
            if (detail == nullptr)
                continue;
            WriteDetailActionPage(detail);
            name = DetailActionFileName(detail);
        }
        else
            continue;
        // Any other kind reaches the continue above and is neither written nor saved.
        SaveInModule(name);
    }
}

CString TransactionPageWriter::DetailActionFileName(const Table* detail) const
{
    const Module* module = m_transaction.GetModule();
    // With the module prefix on, module Sales and detail table Lines, this gives
    // Sales_Lines_action.asp; without the prefix or a module it gives Lines_action.asp.
    const CString prefix =
        m_project->GetModulePrefix() && module != nullptr ? module->GetName() + "_" : CString();
    return prefix + NameOf(detail) + "_action.asp";
}

CString TransactionPageWriter::DetailActionUrl(const Table* detail) const
{
    const Module* module = m_transaction.GetModule();
    // The address goes two folders up and into the module's folder, so the update page's detail
    // scripts post to the action page saved by SaveInModule.
    return AddressPath("../../" + (module != nullptr ? module->GetName() : CString()) + "/" +
                       DetailActionFileName(detail));
}

Table* TransactionPageWriter::TableOf(Field* field) const
{
    // A null field counts as the master's. As a result, field variable maps without a field are
    // treated as master variables by PostedMaps.
    if (field == nullptr)
        return m_master;
    // A referenced or derived field has no table of its own and takes the table the transaction
    // assigns it.
    return field->GetTable() != nullptr ? field->GetTable()
                                        : m_transaction.GetRefOrDerivedFieldTable(field);
}

bool TransactionPageWriter::IsLinkColumn(const Field* field) const
{
    // Only a foreign key that points at a field of the master and lies in another table qualifies,
    // that is, a detail's column naming its master record. PostedMaps leaves such columns out, and
    // WriteCall fills them from the master key variable.
    const Field* target =
        field != nullptr && field->IsForeignKey() ? field->GetForeignField() : nullptr;
    return target != nullptr && target->GetTable() == m_master && m_master != nullptr &&
           field->GetTable() != m_master;
}

std::vector<FieldVariableMap*> TransactionPageWriter::PostedMaps(const Table* table) const
{
    std::vector<FieldVariableMap*> maps;
    for (FieldVariableMap* map : m_transaction.GetFieldVariableMaps())
    {
        // Maps without a variable and shared variables are never posted. A map whose field is null
        // passes the table test only for the master.
        if (map->variable == nullptr || map->variable->GetKind() == Variable::sharedKind ||
            TableOf(map->field) != table)
            continue;
        // Deleted-flag columns and link columns are not posted from the form.
        if (map->field != nullptr && (map->field->IsDeletedFlagField() || IsLinkColumn(map->field)))
            continue;
        maps.push_back(map);
    }
    return maps;
}

std::vector<FieldRep*> TransactionPageWriter::Rows(const Table* table) const
{
    // Controls keep the transaction's order, which is the order of the form's grid and scripts.
    std::vector<FieldRep*> rows;
    for (FieldRep* control : m_transaction.GetFieldReps())
        if (HasData(control) && control->GetField() != nullptr &&
            TableOf(control->GetField()) == table)
            rows.push_back(control);
    return rows;
}

std::vector<FieldVariableMap*> TransactionPageWriter::HiddenMaps(const Table* table) const
{
    std::vector<FieldVariableMap*> maps;
    // On a file of kind 2 no hidden page variables are listed.
    if (m_file->GetFileKind() == 2)
        return maps;
    // Only page-kind variables with a field of the table are listed; WriteFooterRows writes each
    // as a hidden input.
    for (FieldVariableMap* map : m_transaction.GetFieldVariableMaps())
        if (map->field != nullptr && TableOf(map->field) == table && map->variable != nullptr &&
            map->variable->GetKind() == Variable::pageKind)
            maps.push_back(map);
    return maps;
}

CString TransactionPageWriter::VariableOf(Field* field) const
{
    // WriteCall treats an empty result as a field with no variable and leaves it out of the call.
    return VariableName(m_transaction.FindFieldVariableMapByField(field));
}

CString TransactionPageWriter::KeyVariable(Table* table) const
{
    return VariableName(m_transaction.FindKeyFieldVariableMap(table));
}

int TransactionPageWriter::DetailNumber(const Table* table) const
{
    // One-based: the first detail table gives 1. The numbers appear as Recompute1, strInfo1,
    // _detail1 and Recompute1 in the page.
    return m_transaction.GetDetailTableIndex(table) + 1;
}

CString TransactionPageWriter::ProcedureName(const Table* table, const char* operation) const
{
    // The procedures are named after the page only when the page asks for it, else after
    // their table.
    if (!m_transaction.GetCustomProcedureNames())
        return "PRC_" + NameOf(table) + operation;
    // For example, with form name OrderForm and operation _Insert, the master gives
    // PRC_OrderForm_basic_Insert and the second detail gives PRC_OrderForm_detail2_Insert. Without
    // custom names, table Orders gives PRC_Orders_Insert.
    CString name = "PRC_" + m_transaction.GetFormName();
    if (table == m_master)
        name += "_basic";
    else
    {
        CString number;
        number.Format("_detail%d", DetailNumber(table));
        name += number;
    }
    return name + operation;
}

CString TransactionPageWriter::UrlOfKind(int fileKind) const
{
    return RelativeUrlOfKind(fileKind);
}

std::vector<CString> TransactionPageWriter::DeclaredNames() const
{
    // The query and recordset names the form pages dim before the posted variables.
    return {"strQryBasic", "rsQryBasic", "strQryDetail", "rsQryDetail"};
}

void TransactionPageWriter::WriteAddPage()
{
    LoadPageTemplate();
    // Write formats printf-style, so "%%" yields a single % and this writes <%.
    m_textFile.Write(0, "<%%\n");
    PagePrologue prologue = Prologue(m_file);
    prologue.WritePagePrologue(DeclaredNames(), PostedMaps(m_master), Rows(m_master), 0);
    WriteDerivedFieldAssignments(&m_transaction, PageVariableNames(&m_transaction));
    prologue.WriteDerivedFieldQueries();
    WriteQueryBlocks();
    m_textFile.Write(0, "%%>\n");
    // The server script goes to the template's first include position; later blocks search from
    // the returned position.
    int position = InsertGeneratedText(FindIncludePosition(0));

    // The add page's scripts post to the page of kind 2.
    FormControlWriter(m_file, m_report)
        .WriteTransactionScripts(m_master, Rows(m_master), UrlOfKind(2), m_textFile);
    position = InsertGeneratedText(FindIncludePosition(position));

    // The link table is written both before and after the form, with the flag telling which.
    PageLinkWriter().WriteLinkTable(true, m_transaction, m_textFile, 6);
    position = WriteTableForm(m_master, "strInfo", FindIncludePosition(position));
    PageLinkWriter().WriteLinkTable(false, m_transaction, m_textFile, 6);
    position = InsertGeneratedText(position);
    // Only the master's list section needs ShowOutput functions on the add page, since only the
    // master's form is written.
    position = InsertShowOutputFunctions({m_master}, position);
    WriteCloseConnection(0);
    InsertGeneratedText(FindIncludePosition(position));
}

int TransactionPageWriter::InsertShowOutputFunctions(const std::vector<Table*>& tables,
                                                     int position)
{
    for (Table* table : tables)
    {
        // A table without a detail report, or whose report has no report object, adds nothing and
        // leaves the position unchanged.
        const DetailTableReport* report = m_transaction.FindDetailTableReport(table);
        if (report == nullptr || report->GetReport() == nullptr)
            continue;
        CollectShowOutputFunctions(report->GetReport());
        position = InsertGeneratedText(FindIncludePosition(position));
    }
    return position;
}

int TransactionPageWriter::WriteTableForm(Table* table, const CString& messageParam, int position)
{
    FormControlWriter controls(m_file, m_report);
    // For table Orders the form is frmOrders, and the script functions use the same part of the
    // name.
    const CString formName = "frm" + ScriptName(table);
    controls.WriteFormOpen(formName, m_textFile, m_transaction.GetTableTitle(table), 6,
                           messageParam);
    // The controls are laid out two per row.
    controls.WriteFieldGrid(Rows(table), 2, formName, m_textFile, 7);
    WriteFooterRows(table);
    controls.WriteFormClose(m_textFile, 6, false);
    position = InsertGeneratedText(position);
    const DetailTableReport* report = m_transaction.FindDetailTableReport(table);
    // The list section of the table's report follows its form, at the position the form's insert
    // returned.
    if (report != nullptr && report->GetReport() != nullptr)
        position = InsertListSection(report->GetReport(), 6, position);
    return position;
}

void TransactionPageWriter::WriteFooterRows(Table* table)
{
    WriteButtonCellOpen(7, 4);
    const int inner = 10;
    // hiddenActionControl carries the current action to the action page; fn_GetRecord_ sets it to
    // Update before resubmitting.
    m_textFile.Write(inner, "<INPUT type=hidden name=hiddenActionControl value = \"<%%=%s%%>\">\n",
                     HtmlEncoded("sAct"));
    for (const FieldVariableMap* map : HiddenMaps(table))
        WriteHiddenValue(inner, VariableName(map));
    // Rows only holds controls with FieldRepData, so GetFieldRepData is not null here.
    for (FieldRep* control : Rows(table))
        if (control->GetFieldRepData()->GetControlKind() == FieldRepData::Hidden)
            WriteHiddenValue(inner, VariableOf(control->GetField()));
    // A kind 3 file is the update page; any other caller here is the add page, whose only form is
    // the master's.
    const bool update = m_file->GetFileKind() == 3;
    const bool detail = table != m_master;
    CString number;
    if (detail)
        number.Format("%d", DetailNumber(table));
    // Recompute, or Recompute2 for the second detail, is read back by WriteUpdateServerScript and
    // decides whether the record is reloaded.
    if (update)
        WriteHiddenValueInput(m_textFile, inner, "Recompute" + number);
    const CString master = ScriptName(m_master);
    // On the add page the Add button runs the master's validate function.
    if (!update)
        m_textFile.Write(inner,
                         "<INPUT type = \"button\" class = \"button\" name = \"cmdadd\" value = "
                         "\"Add\" Onclick = \"fn_validate_%s();\" >\n",
                         master);
    else if (!detail)
    {
        // The master form on the update page gets Update, Delete and Finish; Delete passes the
        // master key's value, script-encoded, to the remove function.
        m_textFile.Write(inner,
                         "<INPUT type = \"button\" class = \"button\" name = \"cmdadd\" value = "
                         "\"Update\" Onclick = \"fn_validate_%s();\" >\n",
                         master);
        m_textFile.Write(inner,
                         "<INPUT type = \"button\" class = \"button\" name = \"cmdDelete\" value = "
                         "\"Delete\" Onclick = \"fn_RemoveRecord_%s('<%%=%s%%>');\" >\n",
                         master, ScriptEncoded(KeyVariable(m_master)));
        m_textFile.Write(inner,
                         "<INPUT type = \"button\" class = \"button\" name = \"cmdCancel\" value = "
                         "\"Finish\" Onclick = \"fn_CancelRecord_%s();\" >\n",
                         master);
    }
    else
    {
        // The detail's action page and its record pick read the master record's key too.
        WriteHiddenValue(inner, KeyVariable(table));
        // The hidden master key is the form field that fn_GetRecord_ reads by the master key
        // variable's name.
        WriteHiddenValue(inner, KeyVariable(m_master));
        // The detail button's caption is the current sAct, so it reads Add or Update depending on
        // how the page was reached, and it runs the detail's own validate function.
        m_textFile.Write(inner,
                         "<INPUT type = \"button\" class = \"button\" name = \"cmdadd\" value = "
                         "\"<%%=%s%%>\" Onclick = \"fn_validate_%s();\" >\n",
                         HtmlEncoded("sAct"), ScriptName(table));
    }
    WriteButtonCellClose(7);
}

void TransactionPageWriter::WriteQueryBlocks()
{
    // Lookup queries are written only for the master's controls.
    FieldLookupWriter lookups(m_file, m_textFile);
    for (FieldRep* control : Rows(m_master))
        lookups.Write(control->GetField(), VariableOf(control->GetField()), control, 0);
}

void TransactionPageWriter::WriteUpdatePage()
{
    LoadPageTemplate();
    WriteUpdateServerScript();
    int position = InsertGeneratedText(FindIncludePosition(0));

    FormControlWriter scripts(m_file, m_report);
    // The master's scripts post to the page of kind 4; each detail's scripts post to its own
    // action page, and each detail also gets fn_GetRecord_.
    scripts.WriteTransactionScripts(m_master, Rows(m_master), UrlOfKind(4), m_textFile);
    for (Table* detail : m_transaction.GetDetailTables())
    {
        scripts.WriteTransactionScripts(detail, Rows(detail), DetailActionUrl(detail), m_textFile);
        WriteRecordFetchFunction(detail);
    }
    position = InsertGeneratedText(FindIncludePosition(position));

    PageLinkWriter().WriteLinkTable(true, m_transaction, m_textFile, 6);
    position = WriteTableForm(m_master, "strInfo", FindIncludePosition(position));
    // Each detail form follows the master's with its numbered message, so strInfo2 shows beside
    // the second detail.
    for (Table* detail : m_transaction.GetDetailTables())
    {
        CString message;
        message.Format("strInfo%d", DetailNumber(detail));
        position = WriteTableForm(detail, message, position);
    }
    PageLinkWriter().WriteLinkTable(false, m_transaction, m_textFile, 6);
    position = InsertGeneratedText(position);

    // ShowOutput functions follow for the master first, then each detail in the transaction's
    // order.
    std::vector<Table*> tables{m_master};
    tables.insert(tables.end(), m_transaction.GetDetailTables().begin(),
                  m_transaction.GetDetailTables().end());
    position = InsertShowOutputFunctions(tables, position);
    WriteCloseConnection(0);
    InsertGeneratedText(FindIncludePosition(position));
}

void TransactionPageWriter::WriteUpdateServerScript()
{
    m_textFile.Write(0, "<%%\n");
    PagePrologue prologue = Prologue(m_file);
    // A detail variable is declared only if no master or earlier detail variable has the same name
    // ignoring case, because VBScript names ignore case and a second Dim of one name in a scope is
    // an error.
    std::vector<FieldVariableMap*> declared = PostedMaps(m_master);
    for (Table* detail : m_transaction.GetDetailTables())
        for (FieldVariableMap* map : PostedMaps(detail))
            if (std::none_of(declared.begin(), declared.end(),
                             [this, map](const FieldVariableMap* d)
                             { return VariableName(d).CompareNoCase(VariableName(map)) == 0; }))
                declared.push_back(map);
    prologue.WriteDims(DeclaredNames(), declared, 1);
    prologue.WriteLoginCheckCalls();
    // The master reads Recompute without a number and each detail reads Recompute plus its number.
    // These reads come before WriteMasterRecordLoad and the extract functions, which test them.
    prologue.WriteRecomputeRead(CString(), 1);
    for (Table* detail : m_transaction.GetDetailTables())
    {
        CString number;
        number.Format("%d", DetailNumber(detail));
        prologue.WriteRecomputeRead(number, 1);
    }
    WriteMasterRecordLoad();
    prologue.WriteFieldRequestBlocks(m_transaction.GetFieldReps(), 0);
    prologue.WriteActionRead(1);
    // An action left empty is taken as Add.
    m_textFile.Write(1, "if sAct = \"\" then sAct = \"Add\"\n\n");
    m_textFile.Write(1, "if sAct <> \"\" then\n");
    // The extract functions are called here but written after the calls. VBScript makes a script's
    // procedures callable before their definition.
    for (Table* detail : m_transaction.GetDetailTables())
        m_textFile.Write(2, "call %s()\n", ExtractFunction(detail));
    m_textFile.Write(1, "end if\n\n");
    for (Table* detail : m_transaction.GetDetailTables())
        WriteDetailExtractFunction(detail);
    WriteDerivedFieldAssignments(&m_transaction, PageVariableNames(&m_transaction));
    prologue.WriteDerivedFieldQueries();
    WriteQueryBlocks();
    m_textFile.Write(0, "%%>\n");
}

void TransactionPageWriter::WriteRecordAssignment(const char* recordset, const CString& variable,
                                                  const Field* field, int indent)
{
    // The recordset column is read by the field's column name.
    m_textFile.Write(indent, "%s = %s(\"%s\")\n", variable, recordset, field->GetFieldName());
    // Only nullable fields get the test, which turns a database NULL or the text NULL into an
    // empty value for the form.
    if (!field->IsAllowNull())
        return;
    m_textFile.Write(indent, "if %s = \"NULL\" or isNull(%s) then\n", variable, variable);
    m_textFile.Write(indent + 1, "%s = \"\"\n", variable);
    m_textFile.Write(indent, "end if\n");
}

// The master key is required. Unless Recompute is 1, the record is selected by key and its values
// loaded; otherwise the same variables are read again from the request.
void TransactionPageWriter::WriteMasterRecordLoad()
{
    const CString key = KeyVariable(m_master);
    WriteKeyRead(m_transaction.FindKeyFieldVariableMap(m_master), "True");
    m_textFile.Write(1, "if Recompute <> 1 then\n");
    m_textFile.Write(2, "set rsQryBasic = Server.CreateObject(\"ADODB.Recordset\")\n");
    m_textFile.Write(2, "rsQryBasic.Open \"%s \" &%s, glb_con,1,2\n\n",
                     ProcedureCallName("PRC_" + NameOf(m_master) + "_SelectRecord"), key);
    // A key that selects nothing leaves the values as the request gave them.
    m_textFile.Write(2, "if not rsQryBasic.EOF then\n");
    // Collects exactly the variables the select branch fills, so the else branch rereads those and
    // no others.
    std::vector<std::pair<const FieldVariableMap*, const FieldRep*>> loaded;
    const ProcedureInvokation* own = m_transaction.GetProcedureCall();
    PagePrologue prologue = Prologue(m_file);
    for (const FieldVariableMap* map : PostedMaps(m_master))
    {
        Field* field = map->field;
        const FieldRep* control =
            field != nullptr ? m_transaction.GetFieldRepForField(field) : nullptr;
        // Key and deleted-flag fields and fields without control data are neither loaded nor
        // reread.
        if (field == nullptr || field->IsKeyOrDeletedFlag() || !HasData(control))
            continue;
        loaded.emplace_back(map, control);
        const CString variable = VariableName(map);
        if (field->GetTable() != nullptr)
        {
            WriteRecordAssignment("rsQryBasic", variable, field, 3);
            continue;
        }
        // A field without a table of its own is sought among the transaction's procedure call maps
        // by VBScript variable name. The first match's field names the recordset column; otherwise
        // the value is read from the request inside the found-record branch.
        const FieldVariableMap* source = nullptr;
        if (own != nullptr && own->FindFieldVariableByName(variable) != nullptr)
            for (const FieldVariableMap* entry : own->GetFieldVariableMaps())
                if (source == nullptr && entry->variable != nullptr &&
                    VbsVariableName(*entry->variable) == variable)
                    source = entry;
        if (source != nullptr && source->field != nullptr)
            m_textFile.Write(3, "%s = rsQryBasic(\"%s\")\n\n", variable,
                             source->field->GetFieldName());
        else
            prologue.WriteFieldRequestBlock(*map, control, 3);
    }
    m_textFile.Write(2, "end if\n");
    m_textFile.Write(1, "else\n");
    for (const auto& [map, control] : loaded)
        prologue.WriteFieldRequestBlock(*map, control, 2);
    m_textFile.Write(1, "end if\n\n");
}

void TransactionPageWriter::WriteDetailExtractFunction(Table* detail)
{
    // The detail key is not required here. An empty key skips the load, and so does Recompute<n>
    // equal to 1, leaving the values as the request gave them.
    const CString key = KeyVariable(detail);
    m_textFile.Write(0, "Function %s()\n", ExtractFunction(detail));
    WriteKeyRead(m_transaction.FindKeyFieldVariableMap(detail), "False");
    m_textFile.Write(1, "if %s <> \"\" then\n", key);
    m_textFile.Write(2, "if Recompute%d <> 1 then\n", DetailNumber(detail));
    m_textFile.Write(3, "strQry = \"%s \" & %s\n",
                     ProcedureCallName("PRC_" + NameOf(detail) + "_SelectRecord"), key);
    m_textFile.Write(3, "Set rsGetRecord = server.CreateObject(\"ADODB.RecordSet\")\n");
    m_textFile.Write(3, "rsGetRecord.Open strQry,glb_con,1,2\n");
    m_textFile.Write(3, "if NOT rsGetRecord.EOF then\n");
    // Only fields with a table of their own are loaded by column name; other detail variables keep
    // their request values.
    for (const FieldVariableMap* map : PostedMaps(detail))
        if (map->field != nullptr && map->field->GetTable() != nullptr)
            WriteRecordAssignment("rsGetRecord", VariableName(map), map->field, 4);
    m_textFile.Write(3, "end if\n");
    m_textFile.Write(2, "end if\n");
    m_textFile.Write(1, "end if\n");
    m_textFile.Write(0, "End Function\n\n");
}

void TransactionPageWriter::WriteRecordFetchFunction(const Table* detail)
{
    const CString table = ScriptName(detail);
    const CString masterKey = KeyVariable(m_master);
    // The master key variable serves as the form field name and the URL parameter name; declared
    // is its JavaScript spelling used for the local variable.
    const CString declared = JavaScriptIdentifier(masterKey);
    m_textFile.Write(0, "function fn_GetRecord_%s(id, conn_str)\n", table);
    m_textFile.Write(0, "{\n");
    m_textFile.Write(1, "var formName\n");
    m_textFile.Write(1, "formName = document.frm%s;\n", table);
    m_textFile.Write(1, "formName.hiddenActionControl.value =\"Update\";\n");
    m_textFile.Write(1, "var %s = formName.%s.value;\n", declared, masterKey);
    // With detail key LineId and master key OrderId, the form resubmits to this page as
    // ?LineId=<id>&OrderId=<value>, both encoded with encodeURIComponent.
    m_textFile.Write(1,
                     "var url = \"%s?\" + \"%s=\" + encodeURIComponent(id) + "
                     "\"&%s=\"+encodeURIComponent(%s);\n",
                     ClassicAddress(m_file, true), KeyVariable(const_cast<Table*>(detail)),
                     masterKey, declared);
    m_textFile.Write(1, "formName.action = url;\n");
    m_textFile.Write(1, "formName.submit();\n");
    m_textFile.Write(0, "}\n\n");
}

void TransactionPageWriter::WriteAddActionPage()
{
    // Action pages have no template text; all of their content is generated and inserted at
    // position 0.
    m_pageText.Empty();
    const std::vector<FieldVariableMap*> maps = PostedMaps(m_master);
    PagePrologue prologue = Prologue(m_file);
    // In order, the page gets the main routine, the extract function, validation that returns to
    // the add page (kind 1), the insert call, and the redirect.
    prologue.WriteActionPageMain(maps, {"strQry", "strId", "rsId", "redir", "redirString"},
                                 /*withRemove=*/false, 0);
    prologue.WriteExtractDataFunction(maps, {}, m_transaction.GetFieldReps(), true, 0);
    // An added record has no key yet, so the saved record's key is empty.
    const SavedRecord record{SavedRecord::add, m_master, CString()};
    FormControlWriter(m_file, m_report)
        .WriteValidateData(maps, m_transaction.GetFieldReps(), UrlOfKind(1), m_textFile, 0,
                           &record);
    m_indent = 1;
    WriteExecuteQueryStart();
    WriteCall(m_master, "_Insert", false);
    m_textFile.Write(1, "rsQry = glb_con.Execute(strQry)\n");
    m_textFile.Write(1, "sInfo = rsQry(\"sInfo\")\n");
    const FieldVariableMap* key = m_transaction.FindKeyFieldVariableMap(m_master);
    // The new record's key comes from a result column named after the key field, and
    // WriteAddRedirect tests it.
    if (key != nullptr && key->field != nullptr)
        m_textFile.Write(1, "%s = rsQry(\"%s\")\n", VariableName(key), key->field->GetFieldName());
    WriteAddRedirect();
    m_textFile.Write(0, "End Function\n\n");
    WriteErrTrap();
    InsertGeneratedText(0);
}

void TransactionPageWriter::WriteUpdateActionPage()
{
    m_pageText.Empty();
    const std::vector<FieldVariableMap*> maps = PostedMaps(m_master);
    PagePrologue prologue = Prologue(m_file);
    prologue.WriteActionPageMain(maps, {"strQry", "redir", "redirString", "sAct"},
                                 /*withRemove=*/true, 0);
    prologue.WriteExtractDataFunction(maps, {}, m_transaction.GetFieldReps(), true, 0);
    // Validation failures return to the update page (kind 3), and the saved record names the
    // master key variable.
    const SavedRecord record{SavedRecord::update, m_master, KeyVariable(m_master)};
    FormControlWriter(m_file, m_report)
        .WriteValidateData(maps, m_transaction.GetFieldReps(), UrlOfKind(3), m_textFile, 0,
                           &record);
    m_indent = 1;
    WriteExecuteQueryStart();
    // Update and Remove each build strQry; both then run through the same Execute and sInfo read.
    m_textFile.Write(1, "If sAct = \"Update\" Then\n");
    WriteCall(m_master, "_Update", true);
    m_textFile.Write(1, "ElseIf sAct = \"Remove\" Then\n");
    WriteDeleteCall(m_master);
    m_textFile.Write(1, "End if\n\n");
    m_textFile.Write(1, "rsQry = glb_con.Execute(strQry)\n");
    m_textFile.Write(1, "sInfo = rsQry(\"sInfo\")\n");
    WriteUpdateRedirect();
    m_textFile.Write(0, "End Function\n\n");
    WriteErrTrap();
    InsertGeneratedText(0);
}

void TransactionPageWriter::WriteDetailActionPage(Table* detail)
{
    m_pageText.Empty();
    const std::vector<FieldVariableMap*> maps = PostedMaps(detail);
    std::vector<CString> names{"strQry", "redir", "redirString", "sAct"};
    // The detail and master keys are declared unless a posted map already has the name, ignoring
    // case, so no name is dimmed twice.
    for (const CString& key : {KeyVariable(detail), KeyVariable(m_master)})
        if (std::none_of(maps.begin(), maps.end(),
                         [this, &key](const FieldVariableMap* map)
                         { return VariableName(map).CompareNoCase(key) == 0; }))
            names.push_back(key);
    Prologue(m_file).WriteActionPageMain(maps, names, /*withRemove=*/true, 0);
    WriteDetailExtractData(detail);
    // The saved record takes its action from sAct, since this page adds, updates and removes rows.
    const SavedRecord record{SavedRecord::byAction, detail, KeyVariable(detail)};
    FormControlWriter(m_file, m_report)
        .WriteValidateData(maps, m_transaction.GetFieldReps(), UrlOfKind(3), m_textFile, 0,
                           &record);
    m_indent = 1;
    WriteExecuteQueryStart();
    m_textFile.Write(1, "If sAct = \"Update\" Then\n");
    WriteCall(detail, "_Update", true);
    m_textFile.Write(1, "Elseif sAct = \"Remove\" Then\n");
    WriteDeleteCall(detail);
    // Add comes last; an action other than Update, Remove or Add builds no query.
    m_textFile.Write(1, "Elseif sAct = \"Add\" Then\n");
    WriteCall(detail, "_Insert", false);
    m_textFile.Write(1, "End if\n\n");
    m_textFile.Write(1, "rsQry = glb_con.Execute(strQry)\n");
    m_textFile.Write(1, "sInfo = rsQry(\"sInfo\")\n");
    WriteDetailRedirect(detail);
    m_textFile.Write(0, "End Function\n\n");
    WriteErrTrap();
    InsertGeneratedText(0);
}

void TransactionPageWriter::WriteDetailExtractData(Table* detail)
{
    m_textFile.Write(0, "Function ExtractData()\n");
    PagePrologue prologue = Prologue(m_file);
    prologue.WriteActionRead(1);
    prologue.WriteRedirectPageRead(1);
    // A row belongs to a master record; its update and removal name the row.
    WriteKeyRead(m_transaction.FindKeyFieldVariableMap(m_master), "True");
    // The detail key may be empty only when adding a row.
    WriteKeyRead(m_transaction.FindKeyFieldVariableMap(detail), KeyRequiredUnlessAdding());
    CString redirect;
    for (const FieldVariableMap* map : PostedMaps(detail))
    {
        Field* field = map->field;
        const FieldRep* control =
            field != nullptr ? m_transaction.GetFieldRepForField(field) : nullptr;
        if (field == nullptr || field->IsKey() || !HasData(control))
            continue;
        const CString variable = VariableName(map);
        // Builds a VBScript expression such as "A="&<encoded A>&"&B="&<encoded B>, one term per
        // variable that has control data and is not a key.
        redirect += (redirect.IsEmpty() ? CString("\"") : CString("&\"&")) + variable + "=\"&" +
                    UrlEncoded(variable);
        prologue.WriteRequestValue(field, control, variable, control->GetControlId(), 0);
        // Nullable fields get an empty value replaced: a foreign key that is empty or 0, or a
        // quoted-type value that is empty, becomes the text NULL; any other empty value becomes 0.
        if (!field->IsAllowNull())
            continue;
        if (field->IsForeignKey())
        {
            m_textFile.Write(1, "if %s = \"\" or %s = \"0\" then\n", variable, variable);
            m_textFile.Write(2, "%s = \"NULL\"\n", variable);
        }
        else if (IsQuotedSqlType(field->GetTypeCode()))
        {
            m_textFile.Write(1, "if %s = \"\" then\n", variable);
            m_textFile.Write(2, "%s = \"NULL\"\n", variable);
        }
        else
        {
            m_textFile.Write(1, "if %s = \"\" then\n", variable);
            m_textFile.Write(2, "%s = 0 \n", variable);
        }
        m_textFile.Write(1, "end if\n");
    }
    // With no such variable the redirect string is the empty literal.
    m_textFile.Write(1, "redirString = %s\n", redirect.IsEmpty() ? CString("\"\"") : redirect);
    m_textFile.Write(0, "End Function\n\n");
}

void TransactionPageWriter::WriteCall(const Table* table, const char* operation, bool update)
{
    QueryText query(m_textFile, m_indent + 1, m_indent + 4, ProcedureName(table, operation));
    for (Field* field : table != nullptr ? table->GetFields() : std::vector<Field*>())
    {
        const CString variable = VariableOf(field);
        if (variable.IsEmpty())
            continue;
        const bool control = m_transaction.GetFieldRepForField(field) != nullptr;
        const bool link = IsLinkColumn(field);
        // An update passes keys and fields with a control. An insert passes non-keys that have a
        // control or are link columns, and link columns take the master key's variable. For a
        // detail with key LineId, link OrderId and control Qty, an insert passes OrderId and Qty,
        // and an update passes LineId and Qty.
        const bool passed =
            update ? field->IsKey() || control : !field->IsKey() && (control || link);
        if (passed)
            query.AddTerm(field, link ? KeyVariable(m_master) : variable);
    }
    query.Close();
}

void TransactionPageWriter::WriteDeleteCall(Table* table)
{
    const FieldVariableMap* key = m_transaction.FindKeyFieldVariableMap(table);
    QueryText query(m_textFile, m_indent + 1, m_indent + 4, ProcedureName(table, "_Delete"));
    // Only the key is passed; with no key map the call has no arguments.
    if (key != nullptr)
        query.AddTerm(key->field, VariableName(key));
    query.Close();
}

void TransactionPageWriter::WritePassedOnVariables(const Table* onlyOf)
{
    for (const FieldVariableMap* map : m_transaction.GetFieldVariableMaps())
    {
        Field* field = map->field;
        // Only referenced fields with no table of their own and a control with data are passed on;
        // onlyOf narrows them to one table.
        if (field == nullptr || field->GetTable() != nullptr ||
            m_transaction.FindRefFieldByField(field) == nullptr ||
            !HasData(m_transaction.GetFieldRepForField(field)) ||
            (onlyOf != nullptr && TableOf(field) != onlyOf))
            continue;
        const CString variable = VariableName(map);
        // Appends to the redirect line being built, as & "&name=" & followed by UrlEncoded's
        // expression of it, so the target page receives the value again.
        m_textFile.Write(0, "%s%s=\" &%s", " & \"&", variable, UrlEncoded(variable));
    }
}

void TransactionPageWriter::WriteUpdateRedirect()
{
    const int indent = m_indent;
    const CString key = KeyVariable(m_master);
    // A requested redirect page wins over both other branches.
    m_textFile.Write(indent, "if redirToFile <> \"\" then\n");
    m_textFile.Write(indent + 1, "redir = redirToFile\n");
    m_textFile.Write(indent, "elseif sAct = \"Remove\" then\n");
    // After a removal the page returns to the add page (kind 1) carrying only the message.
    m_textFile.Write(indent + 1, "redir = \"%s?strInfo=\" & %s\n", UrlOfKind(1),
                     UrlEncoded("sInfo"));
    m_textFile.Write(indent, "else\n");
    m_textFile.Write(indent + 1, "redir = \"%s?%s=\" &%s", UrlOfKind(3), key, UrlEncoded(key));
    WritePassedOnVariables(nullptr);
    m_textFile.Write(0, "%sstrInfo=\" & %s\n", " & \"&", UrlEncoded("sInfo"));
    // Ends the redirect line, which was assembled over several writes at indent 0.
    m_textFile.Write(0, "\n");
    m_textFile.Write(indent, "end if\n");
}

void TransactionPageWriter::WriteAddRedirect()
{
    const int indent = m_indent;
    const CString key = KeyVariable(m_master);
    m_textFile.Write(indent, "if redirToFile <> \"\" then\n");
    m_textFile.Write(indent + 1, "redir = redirToFile\n");
    m_textFile.Write(indent, "else\n");
    // A key above zero means the insert returned a record. The page then goes on to the update
    // page (kind 3) with that key; otherwise it returns to the add page (kind 1).
    m_textFile.Write(indent + 1, "if(%s) > 0 then \n", key);
    // The order 3 then 1 matches the if and else branches written around the loop.
    for (const int kind : {3, 1})
    {
        if (kind == 1)
            m_textFile.Write(indent + 1, "else\n");
        m_textFile.Write(indent + 2, "redir = \"%s?%s=\" &%s", UrlOfKind(kind), key,
                         UrlEncoded(key));
        WritePassedOnVariables(m_master);
        m_textFile.Write(0, "%sstrInfo=\" & %s\n", " & \"&", UrlEncoded("sInfo"));
    }
    m_textFile.Write(indent + 1, "end if\n");
    m_textFile.Write(indent, "end if\n");
}

void TransactionPageWriter::WriteDetailRedirect(Table* detail)
{
    const int indent = m_indent;
    const CString key = KeyVariable(m_master);
    m_textFile.Write(indent, "if redirToFile <> \"\" then\n");
    m_textFile.Write(indent + 1, "redir = redirToFile\n");
    m_textFile.Write(indent, "else\n");
    m_textFile.Write(indent + 1, "redir = \"%s?%s=\" &%s", UrlOfKind(3), key, UrlEncoded(key));
    WritePassedOnVariables(nullptr);
    // The message goes in strInfo plus the detail number, so the update page shows it by that
    // detail's form.
    m_textFile.Write(0, "%sstrInfo%d=\" & %s", " & \"&", DetailNumber(detail), UrlEncoded("sInfo"));
    for (FieldRep* control : m_transaction.GetFieldReps())
    {
        const FieldRepData* data = control->GetFieldRepData();
        // Every combo box whose field belongs to a detail table has its value passed back, so the
        // update page receives it again.
        if (data == nullptr || data->GetControlKind() != FieldRepData::ComboBox ||
            m_transaction.FindDetailTable(TableOf(control->GetField())) == nullptr)
            continue;
        const CString variable = VariableOf(control->GetField());
        m_textFile.Write(0, "&\"&%s=\"&%s", variable, UrlEncoded(variable));
    }
    m_textFile.Write(0, "\n");
    m_textFile.Write(indent, "end if\n");
}
