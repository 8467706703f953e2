/*
 * Writes the classic ASP pages of a master form, one for each ASP file the form holds, choosing by
 * the file's kind: an add or update form page, or the action page that each of them posts to. Form
 * pages fill a loaded template and put each generated section at the include position found after
 * the previous one. Action pages write their main, extract and validate functions, then an execute
 * function that calls the table's insert, update or delete procedure and redirects. Write sets
 * m_file for each file, and IsReportVariant, IsUpdatePage and the field visibility lookups read
 * it. CollectFieldLists must run before anything reads m_maps, m_reads or m_controls.
 */
#include "gen_classic/MasterFormPageWriter.h"

#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/Form.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/FormControlWriter.h"
#include "gen_classic/PageLinkWriter.h"
#include "gen_classic/PagePrologue.h"
#include "gen_classic/ProcedureCallText.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/Table.h"

MasterFormPageWriter::MasterFormPageWriter(ForgeonProject* project, Form& form,
                                           GenerationReport& report)
    : ClassicFormPageWriter(project, report, form), m_form(form), m_table(form.GetTable())
{
}

void MasterFormPageWriter::Write()
{
    for (AspFile* file : m_form.GetAspFiles())
    {
        // Set before any writer runs, because IsReportVariant, IsUpdatePage, Prologue and the
        // visibility lookups all read the current file.
        m_file = file;
        switch (file->GetFileKind())
        {
        // Kinds 1 to 4 are the add page, the add action, the update page and the update action.
        // Kinds 5 to 8 are the same four pages for the report variant.
        case 1:
        case 5:
            WriteFormPage(false);
            break;
        case 2:
        case 6:
            WriteAddActionPage();
            break;
        case 3:
        case 7:
            WriteFormPage(true);
            break;
        case 4:
        case 8:
            WriteUpdateActionPage();
            break;
        default:
            // Skips SaveInModule, so a file of any other kind gets no page.
            continue;
        }
        SaveInModule(file->GetClassicFileName(FALSE));
    }
}

bool MasterFormPageWriter::IsReportVariant() const
{
    // Kinds 5 to 8 are report variants. For example, kind 7, the report variant's update page,
    // gives true here and also true in IsUpdatePage.
    return m_file->GetFileKind() >= 5;
}

bool MasterFormPageWriter::IsUpdatePage() const
{
    return m_file->GetFileKind() == 3 || m_file->GetFileKind() == 7;
}

CString MasterFormPageWriter::TableName() const
{
    // Gives an empty name when the form has no table.
    return m_table != nullptr ? m_table->GetTableName() : CString();
}

CString MasterFormPageWriter::VariableOf(Field* field) const
{
    return VariableName(m_form.FindFieldVariableMapByField(field));
}

CString MasterFormPageWriter::KeyVariable() const
{
    return VariableName(m_form.GetKeyFieldVariableMap());
}

CString MasterFormPageWriter::AddPageUrl() const
{
    // The add page of the same variant, kind 1 or 5. It is the target of the add redirect and of
    // both update redirects.
    return RelativeUrlOfKind(IsReportVariant() ? 5 : 1);
}

void MasterFormPageWriter::CollectFieldLists()
{
    // Cleared first because every form page and every action page calls this again for its own
    // file.
    m_maps.clear();
    m_reads.clear();
    m_controls.clear();
    for (FieldVariableMap* map : m_form.GetFieldVariableMaps())
    {
        // The deleted-flag field is left out of m_maps, and so is any map whose variable is
        // missing or shared. m_reads takes the control of each kept field that has one.
        if (map->field != nullptr && map->field->IsDeletedFlagField())
            continue;
        if (map->variable == nullptr || map->variable->GetKind() == Variable::sharedKind)
            continue;
        m_maps.push_back(map);
        if (FieldRep* control = m_form.GetFieldRepForField(map->field))
            m_reads.push_back(control);
    }
    // GetFieldRep is asked by index until it gives null, so m_controls holds every control up to
    // the first gap.
    for (int index = 0; FieldRep* control = m_form.GetFieldRep(index); ++index)
        m_controls.push_back(control);
}

void MasterFormPageWriter::WriteFormPage(bool update)
{
    LoadPageTemplate();
    CollectFieldLists();
    // The order matters. Each InsertGeneratedText returns where its text ended, and
    // FindIncludePosition searches from there for the next place. So the script, the control
    // scripts, the form and the list go into the template in that order.
    WriteServerScript(update);
    int position = InsertGeneratedText(FindIncludePosition(0));

    FormControlWriter controls(m_file, m_report);
    // The add action is kind 2 and the update action is kind 4, and report variants add 4. For
    // example, an update page of the report variant posts to 6 + 2 = kind 8.
    const int actionKind = (IsReportVariant() ? 6 : 2) + (update ? 2 : 0);
    controls.WriteMasterFormScripts(m_table, m_controls, RelativeUrlOfKind(actionKind), m_textFile);
    position = InsertGeneratedText(FindIncludePosition(position));

    m_indent = 6;
    const CString formName = "frm" + ScriptNamePart(TableName());
    PageLinkWriter links;
    links.WriteLinkTable(true, m_form, m_textFile, m_indent);
    controls.WriteFormOpen(formName, m_textFile, m_form.GetHeader(), m_indent, "strInfo");
    controls.WriteFieldGrid(m_controls, 2, formName, m_textFile, m_indent + 1);
    WriteButtonRow(m_indent + 1, 4);
    controls.WriteFormClose(m_textFile, m_indent, false);
    position = InsertGeneratedText(FindIncludePosition(position));
    // Only report variants list records, and only when the form has a report.
    ApplicationReport* report = IsReportVariant() ? m_form.GetReport() : nullptr;
    if (report != nullptr)
        position = InsertListSection(report, m_indent, position);
    links.WriteLinkTable(false, m_form, m_textFile, m_indent);
    position = InsertGeneratedText(position);

    // The show-output functions are collected after the list section was inserted, then written at
    // the close, ahead of the connection close.
    if (report != nullptr)
        CollectShowOutputFunctions(report);
    WriteCloseConnection(0);
    InsertGeneratedText(FindIncludePosition(position));
}

void MasterFormPageWriter::WriteServerScript(bool update)
{
    // Write takes a printf-style format, so "%%" puts a single percent sign into the page.
    m_textFile.Write(0, "<%%\n");
    PagePrologue prologue = Prologue(m_file);
    // Only the update page opens a recordset, so only it declares these two names.
    const std::vector<CString> names =
        update ? std::vector<CString>{"strQryBasic", "rsQryBasic"} : std::vector<CString>();
    prologue.WritePagePrologue(names, m_maps, m_reads, 0);
    // The record read comes before the derived assignments and the lookups, which are written
    // after it in the script.
    if (update)
        WriteRecordRead();
    WriteDerivedFieldAssignments(&m_form, PageVariableNames(&m_form));
    prologue.WriteDerivedFieldQueries();
    WriteFieldLookups();
    m_textFile.Write(0, "%%>\n");
}

void MasterFormPageWriter::WriteRecordRead()
{
    const CString key = KeyVariable();
    WriteKeyRead(m_form.GetKeyFieldVariableMap(), "True");
    // The record is read only when Recompute is not 1, so on a recompute the variables keep the
    // values they had before this block.
    m_textFile.Write(1, "if Recompute <> 1 then\n");
    m_textFile.Write(2, "set rsQryBasic = Server.CreateObject(\"ADODB.Recordset\")\n");
    m_textFile.Write(2, "rsQryBasic.Open \"%s \" &%s, glb_con,1,2\n",
                     ProcedureCallName("PRC_" + TableName() + "_SelectRecord"), key);
    m_textFile.Write(0, "\n");
    // A key that selects nothing leaves the values as the request gave them.
    m_textFile.Write(2, "if not rsQryBasic.EOF then\n");
    // The key is copied from the record only when the form has a report.
    const bool withKey = m_form.GetReport() != nullptr;
    for (const FieldVariableMap* map : m_form.GetFieldVariableMaps())
    {
        Field* field = map->field;
        // A field is copied only if it has a variable and a control, is visible in this file and
        // is not the deleted flag.
        if (field == nullptr || map->variable == nullptr ||
            m_form.GetFieldRepForField(field) == nullptr ||
            GetFieldVisibilityCode(m_file, field) == FieldVisibility::Invisible ||
            field->IsDeletedFlagField() || (field->IsKey() && !withKey))
            continue;
        const CString variable = VbsVariableName(*map->variable);
        m_textFile.Write(3, "%s = rsQryBasic(\"%s\")\n", variable, field->GetFieldName());
        // Nullable fields also get a check that turns a "NULL" text into an empty string.
        if (!field->IsAllowNull())
            continue;
        m_textFile.Write(3, "if %s = \"NULL\" then\n", variable);
        m_textFile.Write(4, "%s = \"\"\n", variable);
        m_textFile.Write(3, "end if\n");
    }
    m_textFile.Write(2, "end if\n");
    m_textFile.Write(0, "\n");
    m_textFile.Write(1, "end if\n");
}

void MasterFormPageWriter::WriteFieldLookups()
{
    FieldLookupWriter lookups(m_file, m_textFile);
    // Looks up each field of m_maps, so CollectFieldLists must have run first.
    for (const FieldVariableMap* map : m_maps)
        lookups.Write(map->field, VbsVariableName(*map->variable),
                      m_form.GetFieldRepForField(map->field), 0);
}

void MasterFormPageWriter::WriteButtonRow(int indent, int span)
{
    WriteButtonCellOpen(indent, span);
    const int inner = indent + 3;
    // The action control starts as "Add".
    m_textFile.Write(inner, "<INPUT type=hidden name=hiddenActionControl value=\"Add\">\n");
    // Every page variable travels as a hidden value. So does each field whose control is of the
    // Hidden kind.
    for (const FieldVariableMap* map : m_form.GetFieldVariableMaps())
        if (map->variable != nullptr && map->variable->GetKind() == Variable::pageKind)
            WriteHiddenValue(inner, VbsVariableName(*map->variable));
    for (FieldRep* control : m_controls)
    {
        const FieldRepData* data = control->GetFieldRepData();
        if (data != nullptr && data->GetControlKind() == FieldRepData::Hidden)
            WriteHiddenValue(inner, VariableOf(control->GetField()));
    }
    const CString table = ScriptNamePart(TableName());
    // The update page gets Recompute and the Update, Delete and Cancel buttons. The add page gets
    // only an Add button.
    if (IsUpdatePage())
    {
        WriteHiddenValueInput(m_textFile, inner, "Recompute");
        m_textFile.Write(inner,
                         "<INPUT type = \"button\" class = \"button\" name = \"cmdUpd\" value = "
                         "\"Update\" Onclick = \"fn_validate_%s();\" >\n",
                         table);
        // Delete hands the key variable, script-encoded and inside single quotes, to the table's
        // remove function.
        m_textFile.Write(inner,
                         "<INPUT type = \"button\" class = \"button\" name = \"cmdDelete\" value = "
                         "\"Delete\" Onclick = \"fn_RemoveRecord_%s('<%%=%s%%>');\" >\n",
                         table, ScriptEncoded(KeyVariable()));
        m_textFile.Write(inner,
                         "<INPUT type = \"button\" class = \"button\" name = \"cmdCancel\" value = "
                         "\"Cancel\" Onclick = \"fn_CancelRecord_%s();\" >\n",
                         table);
    }
    else
        m_textFile.Write(inner,
                         "<INPUT type = \"button\" class = \"button\" name = \"cmdadd\" value = "
                         "\"Add\" Onclick = \"fn_validate_%s();\" >\n",
                         table);
    WriteButtonCellClose(indent);
}

void MasterFormPageWriter::WriteActionPageStart(const std::vector<CString>& names, bool update)
{
    // The action page is built up from an empty page text, not from a template.
    m_pageText.Empty();
    CollectFieldLists();
    std::vector<FieldVariableMap*> posted;
    // Posted maps are those with a field that is neither a reference field nor a derived field.
    // Unlike m_maps, they keep shared variables and the deleted flag.
    for (FieldVariableMap* map : m_form.GetFieldVariableMaps())
        if (map->field != nullptr && m_form.FindRefFieldByField(map->field) == nullptr &&
            m_form.FindDerivedFieldByField(map->field) == nullptr)
            posted.push_back(map);
    PagePrologue prologue = Prologue(m_file);
    // withRemove is on only for the update action, which also takes a Remove action.
    prologue.WriteActionPageMain(m_maps, names, /*withRemove=*/update, 0);
    prologue.WriteExtractDataFunction(posted, {}, m_controls, /*withAction=*/true, 0);
    // Validation returns to the page that posted: the update page (kind 3 or 7) or the add page.
    const CString returnPage = update ? RelativeUrlOfKind(IsReportVariant() ? 7 : 3) : AddPageUrl();
    const SavedRecord record{update ? SavedRecord::update : SavedRecord::add, m_table,
                             KeyVariable()};
    FormControlWriter(m_file, m_report)
        .WriteValidateData(m_maps, m_controls, returnPage, m_textFile, 0, &record);
}

void MasterFormPageWriter::WriteAddActionPage()
{
    // The names the action page declares. Only the add action holds the recordset rsQry.
    WriteActionPageStart({"strQry", "rsQry", "sAct", "redir", "redirString", "redirToFile"}, false);
    // The execute function starts at the outer level with the query at indents 1 to 3. The
    // redirect that follows is indented one level, inside the function.
    m_indent = 0;
    WriteExecuteQueryStart();
    WriteQuery(false);
    m_textFile.Write(1, "rsQry = glb_con.Execute(strQry)\n");
    m_textFile.Write(1, "sInfo = rsQry(\"sInfo\")\n");
    m_indent = 1;
    WriteAddRedirect();
    m_textFile.Write(0, "End Function\n");
    WriteErrTrap();
    InsertGeneratedText(0);
}

void MasterFormPageWriter::WriteUpdateActionPage()
{
    WriteActionPageStart({"strQry", "redir", "redirString", "sAct", "redirToFile"}, true);
    m_indent = 1;
    WriteExecuteQueryStart();
    m_textFile.Write(1, "If sAct = \"Update\" Then\n\n");
    WriteQuery(true);
    m_textFile.Write(1, "Elseif sAct = \"Remove\" Then\n");
    const CString key = KeyVariable();
    // Remove deletes by the key variable alone.
    m_textFile.Write(2, "strQry = \"%s \" &%s\n",
                     ProcedureCallName("PRC_" + TableName() + "_Delete"), key);
    m_textFile.Write(1, "End if\n\n");
    m_textFile.Write(1, "rsQry = glb_con.Execute(strQry)\n");
    m_textFile.Write(1, "sInfo = rsQry(\"sInfo\")\n");
    WriteUpdateRedirect();
    m_textFile.Write(1, "End Function\n\n");
    WriteErrTrap();
    InsertGeneratedText(0);
}

// Builds the insert or update procedure call, with one term for each field that takes part, in the
// table's field order.
void MasterFormPageWriter::WriteQuery(bool update)
{
    QueryText query(m_textFile, m_indent + 1, m_indent + 3,
                    "PRC_" + TableName() + (update ? "_Update" : "_Insert"));
    for (Field* field : m_table != nullptr ? m_table->GetFields() : std::vector<Field*>())
    {
        const CString variable = VariableOf(field);
        const FieldRep* control = m_form.GetFieldRepForField(field);
        // A field with no variable is skipped, and so is a field with no control unless it is the
        // key.
        if (variable.IsEmpty() || (control == nullptr && !field->IsKey()))
            continue;
        // For example, a key field with a variable but no control is skipped on insert and becomes
        // a term on update. A shown field without FieldRepData never becomes a term.
        const bool takesPart = !field->IsKey() && !field->IsDeletedFlagField() &&
                               control != nullptr && control->GetFieldRepData() != nullptr;
        if (takesPart || (update && field->IsKey()))
            query.AddTerm(field, variable);
    }
    query.Close();
}

void MasterFormPageWriter::WriteAddRedirect()
{
    const int indent = m_indent;
    // A posted redirToFile wins. Otherwise the page goes back to the add page, with strInfo and
    // the combo values on one URL.
    m_textFile.Write(indent, "if redirToFile <> \"\" then\n");
    m_textFile.Write(indent + 1, "redir = redirToFile\n");
    m_textFile.Write(indent, "else\n");
    m_textFile.Write(indent + 1, "redir = \"%s?\"", AddPageUrl());
    // With the "&\"" prefix, the line reads redir = "page?"&"strInfo=" & followed by the encoded
    // sInfo. WriteComboValues then continues that same line.
    m_textFile.Write(0, "%sstrInfo=\" & %s", "&\"", UrlEncoded("sInfo"));
    WriteComboValues();
    m_textFile.Write(indent, "\n");
    m_textFile.Write(indent, "end if\n");
}

void MasterFormPageWriter::WriteUpdateRedirect()
{
    const int indent = m_indent;
    const CString page = AddPageUrl();
    m_textFile.Write(indent, "if redirToFile <> \"\" then\n");
    m_textFile.Write(indent + 1, "redir = redirToFile\n");
    // After a remove, the URL carries only strInfo. After an update, it also carries the combo
    // values.
    m_textFile.Write(indent, "elseif sAct = \"Remove\" then\n");
    m_textFile.Write(indent + 1, "redir = \"%s?", page);
    m_textFile.Write(0, "strInfo=\" & %s\n", UrlEncoded("sInfo"));
    m_textFile.Write(indent, "else\n");
    m_textFile.Write(indent + 1, "redir = \"%s?", page);
    m_textFile.Write(0, "strInfo=\" & %s", UrlEncoded("sInfo"));
    WriteComboValues();
    m_textFile.Write(indent, "\nend if\n");
}

void MasterFormPageWriter::WriteComboValues()
{
    // Appends one query term per combo box, made of the variable's name and its URL-encoded value,
    // then ends the line that the caller started.
    for (FieldRep* control : m_controls)
    {
        const FieldRepData* data = control->GetFieldRepData();
        if (data == nullptr || data->GetControlKind() != FieldRepData::ComboBox)
            continue;
        const CString variable = VariableOf(control->GetField());
        m_textFile.Write(0, "&\"&%s=\"&%s", variable, UrlEncoded(variable));
    }
    m_textFile.Write(0, "\n");
}
