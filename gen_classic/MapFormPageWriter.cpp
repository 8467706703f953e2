/*
 * Writes a mapping form's classic pages. A file of kind 5 gets the map page: a server script that
 * reads posted values and, with a bottom master form, reloads the record; client scripts; the
 * field grids with the button row; and an optional report list. A file of kind 6 gets the action
 * page, which validates the post, runs the table's insert, update or delete procedure, and
 * redirects back to the kind 5 page. Both pages are built from m_postedMaps and m_pageControls and
 * are written into m_textFile, whose text is inserted into the page in order. A bottom master form
 * adds its variables, a record-pick script and a Recompute flag.
 */
#include "gen_classic/MapFormPageWriter.h"

#include "entities/AspFile.h"
#include "entities/Form.h"
#include "entities/MapForm.h"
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
#include "model/Table.h"

#include <algorithm>

// m_table is the form's mapping table; when it is null, TableName gives an empty name and the
// query writers loop over no fields.
MapFormPageWriter::MapFormPageWriter(ForgeonProject* project, MapForm& form,
                                     GenerationReport& report)
    : ClassicFormPageWriter(project, report, form), m_form(form), m_table(form.GetMappingTable())
{
}

void MapFormPageWriter::Write()
{
    // m_file is set before each page because every writer below reads it. Files of other kinds are
    // skipped and not saved.
    for (AspFile* file : m_form.GetAspFiles())
    {
        m_file = file;
        if (file->GetFileKind() == 5)
            WriteMapPage();
        else if (file->GetFileKind() == 6)
            WriteActionPage();
        else
            continue;
        SaveInModule(file->GetClassicFileName(FALSE));
    }
}

bool MapFormPageWriter::HasBottomMaster() const
{
    return m_form.GetBottomMasterForm() != nullptr;
}

CString MapFormPageWriter::TableName() const
{
    return m_table != nullptr ? m_table->GetTableName() : CString();
}

CString MapFormPageWriter::KeyVariable() const
{
    return VariableName(m_form.GetKeyFieldVariableMap());
}

FieldRep* MapFormPageWriter::GetFieldControl(Field* field) const
{
    return field != nullptr ? m_form.GetFieldRepForField(field) : nullptr;
}

// Rebuilds both lists. Maps of the deleted-flag field, maps without a variable and maps of
// shared-kind variables are left out.
void MapFormPageWriter::CollectPostedFields()
{
    m_postedMaps.clear();
    m_postedControls.clear();
    for (FieldVariableMap* map : m_form.GetFieldVariableMaps())
    {
        if ((map->field != nullptr && map->field->IsDeletedFlagField()) ||
            map->variable == nullptr || map->variable->GetKind() == Variable::sharedKind)
            continue;
        // A variable of the bottom master form named as one of the page's own is one variable
        // of the page script, declared and read once.
        const CString name = VbsVariableName(*map->variable);
        // Names are compared without case. Example: "CustId" on the form and "custid" on the
        // master count as one variable, and the first map seen is kept.
        if (std::any_of(m_postedMaps.begin(), m_postedMaps.end(),
                        [&name](const auto* posted)
                        { return VbsVariableName(*posted->variable).CompareNoCase(name) == 0; }))
            continue;
        m_postedMaps.push_back(map);
        // A control is kept only when the map's field has one on the form, so m_postedControls can
        // be shorter than m_postedMaps.
        if (FieldRep* control = GetFieldControl(map->field))
            m_postedControls.push_back(control);
    }
}

void MapFormPageWriter::CollectPageControls()
{
    // Order of the controls: top field controls, bottom field controls, then top inputs and bottom
    // inputs.
    m_form.GetTopFieldReps(m_pageControls);
    std::vector<FieldRep*> bottom;
    m_form.GetBottomFieldReps(bottom);
    m_pageControls.insert(m_pageControls.end(), bottom.begin(), bottom.end());
    for (const auto* inputs : {&m_form.GetTopInputFieldReps(), &m_form.GetBottomInputFieldReps()})
        m_pageControls.insert(m_pageControls.end(), inputs->begin(), inputs->end());
}

// The page-kind maps, which the button row writes as hidden values.
std::vector<FieldVariableMap*> MapFormPageWriter::CollectKindOneMaps() const
{
    std::vector<FieldVariableMap*> maps;
    for (FieldVariableMap* map : m_form.GetFieldVariableMaps())
        if (map->variable != nullptr && map->variable->GetKind() == Variable::pageKind)
            maps.push_back(map);
    return maps;
}

// True when the field is a foreign key whose target column lies in the bottom master form's table.
bool MapFormPageWriter::IsBottomMasterLink(const Field* field) const
{
    const Form* master = m_form.GetBottomMasterForm();
    const Field* target = field != nullptr ? field->GetForeignField() : nullptr;
    return master != nullptr && field->IsForeignKey() && target != nullptr &&
           target->GetTable() != nullptr && target->GetTable() == master->GetTable();
}

void MapFormPageWriter::WriteMapPage()
{
    LoadPageTemplate();
    CollectPostedFields();
    WriteServerScript();
    // Each block is inserted at the include position found after the previous insert, which keeps
    // the blocks in writing order.
    int position = InsertGeneratedText(FindIncludePosition(0));

    CollectPageControls();
    const CString formName = "frm" + ScriptNamePart(TableName());
    FormControlWriter controls(m_file, m_report);
    // The form scripts post to the kind 6 page.
    controls.WriteMapFormScripts(m_table, m_pageControls, RelativeUrlOfKind(6), m_textFile);
    if (HasBottomMaster())
        WriteRecordPickFunction();
    position = InsertGeneratedText(FindIncludePosition(position));

    // The link table and form opening are written at indent 6, and the grids and buttons at 7.
    m_indent = 6;
    PageLinkWriter links;
    links.WriteLinkTable(true, m_form, m_textFile, m_indent);
    controls.WriteFormOpen(formName, m_textFile, m_form.GetHeader(), m_indent, "strInfo");
    m_indent = 7;
    std::vector<FieldRep*> part;
    m_form.GetTopFieldReps(part);
    controls.WriteFieldGrid(part, 2, formName, m_textFile, m_indent);
    m_form.GetBottomFieldReps(part);
    controls.WriteFieldGrid(part, 2, formName, m_textFile, m_indent);
    WriteButtonRow(m_indent, 4);
    controls.WriteFormClose(m_textFile, 6, false);
    position = InsertGeneratedText(FindIncludePosition(position));
    // The report list and its show-output functions are written only when the form has a report.
    if (m_form.GetReport() != nullptr)
        position = InsertListSection(m_form.GetReport(), m_indent, position);
    links.WriteLinkTable(false, m_form, m_textFile, m_indent);
    position = InsertGeneratedText(position);

    if (m_form.GetReport() != nullptr)
        CollectShowOutputFunctions(m_form.GetReport());
    WriteCloseConnection(0);
    // The closing of the connection is the last block inserted.
    InsertGeneratedText(FindIncludePosition(position));
}

void MapFormPageWriter::WriteServerScript()
{
    m_textFile.Write(0, "<%%\n");
    PagePrologue prologue = Prologue(m_file);
    // formType is declared with the variables of every posted map.
    prologue.WriteDims({"formType"}, m_postedMaps, 0);
    prologue.WriteFieldRequestBlocks(m_postedControls, 0);
    WriteFormTypeBlock(prologue);
    prologue.WriteLoginCheckCalls();
    if (HasBottomMaster())
    {
        // With a bottom master, Recompute is read before ExtractDataFromRecordSet can test it.
        prologue.WriteRecomputeRead(CString(), 1);
        m_textFile.Write(0, "\n");
    }
    WriteExtractCalls();
    // Derived-field assignments are written for the form and then for the master, each with its
    // own page variable names.
    WriteDerivedFieldAssignments(&m_form, PageVariableNames(&m_form));
    if (Form* master = m_form.GetBottomMasterForm())
        WriteDerivedFieldAssignments(master, PageVariableNames(master));
    WriteExtractData();
    if (HasBottomMaster())
        WriteExtractDataFromRecordSet();
    prologue.WriteDerivedFieldQueries();
    m_textFile.Write(0, "%%>\n");
}

void MapFormPageWriter::WriteFormTypeBlock(PagePrologue& prologue)
{
    // formType is read from cmdadd and falls back to "Add", so a first visit shows the add button.
    m_textFile.Write(1, "formType = %s\n", ReadText("cmdadd", "cmdadd"));
    m_textFile.Write(1, "if formType = \"\" then formType = \"Add\"\n");
    prologue.WriteActionRead(1);
}

void MapFormPageWriter::WriteExtractCalls()
{
    // Values are extracted only when an action was posted.
    m_textFile.Write(1, "if sAct <> \"\" then\n");
    m_textFile.Write(2, "call ExtractData()\n");
    if (HasBottomMaster())
        m_textFile.Write(2, "call ExtractDataFromRecordSet()\n");
    m_textFile.Write(1, "end if\n");
}

void MapFormPageWriter::WriteExtractData()
{
    m_indent = 0;
    // ExtractData is shared by both pages. On the action page the key is required unless adding,
    // and empty nullable values become "NULL".
    const bool actionPage = m_file->GetFileKind() == 6;
    m_textFile.Write(0, "Function ExtractData()\n");
    PagePrologue prologue = Prologue(m_file);
    prologue.WriteActionRead(1);
    // The action's update and removal name their record.
    WriteKeyRead(m_form.GetKeyFieldVariableMap(),
                 actionPage ? KeyRequiredUnlessAdding() : CString("False"));
    if (Form* master = m_form.GetBottomMasterForm())
        WriteKeyRead(master->GetKeyFieldVariableMap(), "False");
    // The redirect is built as a VBScript expression. Example: fields Name and City with encoded
    // variables E1 and E2 give "Name="&E1&"&City="&E2.
    CString redirect;
    for (const FieldVariableMap* map : m_postedMaps)
    {
        Field* field = map->field;
        // Key and deleted-flag fields never enter the redirect or the read.
        if (field != nullptr && field->IsKeyOrDeletedFlag())
            continue;
        const CString variable = VariableName(map);
        redirect += (redirect.IsEmpty() ? CString("\"") : CString("&\"&")) +
                    (field != nullptr ? field->GetFieldName() : variable) + "=\"&" +
                    UrlEncoded(variable);
        const FieldRep* control =
            field != nullptr ? GetFieldControl(field) : m_form.FindFieldRepForFieldVariableMap(map);
        const FieldRepData* data = control != nullptr ? control->GetFieldRepData() : nullptr;
        if (data == nullptr)
            continue;
        prologue.WriteRequestValue(field, control, variable,
                                   IsBottomMasterLink(field) ? variable : control->GetControlId(),
                                   0);
        // The text "NULL" set here is what WriteRecordAssignment turns back into an empty value
        // when a record is loaded.
        if (actionPage && field != nullptr && field->IsAllowNull())
        {
            m_textFile.Write(1, "if %s = \"\" then\n", variable);
            m_textFile.Write(2, "%s = \"NULL\"\n", variable);
            m_textFile.Write(1, "end if\n");
        }
    }
    // An empty redirect becomes the literal "", so redirString is always assigned.
    m_textFile.Write(1, "redirString = %s\n\n", redirect.IsEmpty() ? CString("\"\"") : redirect);
    m_textFile.Write(0, "End Function\n\n");
}

void MapFormPageWriter::WriteRecordAssignment(const CString& variable, const Field* field)
{
    m_textFile.Write(3, "%s = rsGetMapRecord(\"%s\")\n", variable, field->GetFieldName());
    // For a nullable field, a stored "NULL" is shown as an empty value.
    if (!field->IsAllowNull())
        return;
    m_textFile.Write(3, "if %s = \"NULL\" then\n", variable);
    m_textFile.Write(4, "%s = \"\"\n", variable);
    m_textFile.Write(3, "end if\n");
}

void MapFormPageWriter::WriteExtractDataFromRecordSet()
{
    const CString key = KeyVariable();
    m_textFile.Write(0, "Function ExtractDataFromRecordSet()\n");
    // The record is loaded only when the key has a value and Recompute is not 1, so a recompute
    // post keeps the values the user typed.
    m_textFile.Write(1, "if %s <> \"\" then\n", key);
    m_textFile.Write(2, "if Recompute <> 1 then\n");
    m_textFile.Write(3, "strQry = \"%s \" & %s\n",
                     ProcedureCallName("PRC_" + TableName() + "_SelectRecord"), key);
    m_textFile.Write(3, "Set rsGetMapRecord = server.CreateObject(\"ADODB.RecordSet\")\n");
    m_textFile.Write(3, "rsGetMapRecord.Open strQry,glb_con,1,2\n");
    m_textFile.Write(3, "if NOT rsGetMapRecord.EOF then\n");
    // Maps whose variable name contains "Is_Deleted", and maps whose field has no table, are not
    // assigned.
    for (const FieldVariableMap* map : m_form.GetFieldVariableMaps())
        if (map->variable != nullptr && VbsVariableName(*map->variable).Find("Is_Deleted") < 0 &&
            map->field != nullptr && map->field->GetTable() != nullptr)
            WriteRecordAssignment(VbsVariableName(*map->variable), map->field);
    // Top fields are assigned again through their form map; a field without a map gives an empty
    // name and is skipped.
    for (Field* field : m_form.GetTopFields())
    {
        const CString variable = VariableName(m_form.FindFieldVariableMapByField(field));
        if (!variable.IsEmpty())
            WriteRecordAssignment(variable, field);
    }
    m_textFile.Write(3, "end if\n\n");
    m_textFile.Write(2, "end if\n");
    m_textFile.Write(1, "end if\n");
    m_textFile.Write(0, "End Function\n\n");
}

// The client function marks the action as Update and submits the form to this same page, with the
// chosen id under the key variable's name and cmdAdd=Update.
void MapFormPageWriter::WriteRecordPickFunction()
{
    const CString table = ScriptNamePart(TableName());
    m_textFile.Write(0, "function fn_GetRecord_%s(id, conn_str)\n", table);
    m_textFile.Write(0, "{\n");
    m_textFile.Write(0, "var formName\n");
    m_textFile.Write(0, "formName = document.frm%s;\n", table);
    m_textFile.Write(0, "formName.hiddenActionControl.value =\"Update\";\n");
    m_textFile.Write(0, "var url = \"%s?\" + \"%s=\" + id + \"&cmdAdd=Update\";\n",
                     ClassicAddress(m_file, true), KeyVariable());
    m_textFile.Write(0, "formName.action = url;\n");
    m_textFile.Write(0, "formName.submit();\n");
    m_textFile.Write(0, "}\n\n");
}

void MapFormPageWriter::WriteButtonRow(int indent, int span)
{
    WriteButtonCellOpen(indent, span);
    const int inner = indent + 3;
    // The hidden action control carries the current action into the next post.
    m_textFile.Write(inner, "<INPUT type=hidden name=hiddenActionControl value = \"<%%=%s%%>\">\n",
                     HtmlEncoded("sAct"));
    for (const FieldVariableMap* map : CollectKindOneMaps())
        WriteHiddenValue(inner, VariableName(map));
    for (FieldRep* control : m_pageControls)
    {
        const FieldRepData* data = control->GetFieldRepData();
        const FieldVariableMap* map = m_form.FindFieldVariableMapByField(control->GetField());
        // Hidden controls keep their variable's value across posts; controls without a field, a
        // map or a variable are skipped.
        if (data != nullptr && data->GetControlKind() == FieldRepData::Hidden &&
            control->GetField() != nullptr && map != nullptr && map->variable != nullptr)
            WriteHiddenValue(inner, VariableName(map));
    }
    if (HasBottomMaster())
        WriteHiddenValueInput(m_textFile, inner, "Recompute");
    // The button is labelled with formType and runs the table's fn_validate function.
    m_textFile.Write(inner,
                     "<INPUT type = \"button\" class = \"button\" name = \"cmdadd\" value = "
                     "\"<%%=%s%%>\" Onclick = \"fn_validate_%s();\" >\n",
                     HtmlEncoded("formType"), ScriptNamePart(TableName()));
    WriteButtonCellClose(indent);
}

void MapFormPageWriter::WriteActionPage()
{
    // The action page has no template; its text is inserted at position 0 of an empty page.
    m_pageText.Empty();
    CollectPostedFields();
    PagePrologue prologue = Prologue(m_file);
    prologue.WriteActionPageMain(m_postedMaps,
                                 {"strQry", "rsQry", "sAct", "redir", "redirString", "redirToFile"},
                                 /*withRemove=*/true, 0);
    WriteExtractData();
    CollectPageControls();
    // The SavedRecord names the table and the key variable that the validation works with.
    const SavedRecord record{SavedRecord::byAction, m_table, KeyVariable()};
    FormControlWriter(m_file, m_report)
        .WriteValidateData(m_postedMaps, m_pageControls, RelativeUrlOfKind(5), m_textFile, 0,
                           &record);
    WriteExecuteQuery();
    WriteErrTrap();
    InsertGeneratedText(0);
}

void MapFormPageWriter::WriteExecuteQuery()
{
    m_indent = 1;
    WriteExecuteQueryStart();
    // sAct picks the procedure; removal passes only the key.
    m_textFile.Write(1, "If sAct = \"Add\" Then\n\n");
    WriteInsertQuery();
    m_textFile.Write(1, "Elseif sAct = \"Update\" Then\n");
    WriteUpdateQuery();
    m_textFile.Write(1, "Elseif sAct = \"Remove\" Then\n");
    m_textFile.Write(2, "strQry = \"%s \" &%s\n",
                     ProcedureCallName("PRC_" + TableName() + "_Delete"), KeyVariable());
    m_textFile.Write(1, "End if\n\n");
    m_textFile.Write(1, "rsQry = glb_con.Execute(strQry)\n");
    // The executed procedure must return a sInfo column, which becomes the message passed back.
    m_textFile.Write(1, "sInfo = rsQry(\"sInfo\")\n\n");
    WriteRedirect();
    m_textFile.Write(0, "End Function\n\n");
}

void MapFormPageWriter::AddTerm(QueryText& query, const FormInterface& page, Field* field,
                                FieldRep* control) const
{
    // Key and deleted-flag fields are skipped, as are fields whose control is missing or has no
    // data.
    if (!field->IsKeyOrDeletedFlag() && control != nullptr && control->GetFieldRepData() != nullptr)
        query.AddTerm(field, VariableName(page.FindFieldVariableMapByField(field)));
}

void MapFormPageWriter::WriteInsertQuery()
{
    QueryText query(m_textFile, m_indent + 1, m_indent + 3, "PRC_" + TableName() + "_Insert");
    for (Field* field : m_table != nullptr ? m_table->GetFields() : std::vector<Field*>())
    {
        // With a bottom master, only the form's top fields go in from its own table, and the
        // master's mapped fields are added after them.
        if (HasBottomMaster() && !m_form.HasTopField(field))
            continue;
        if (m_form.FindFieldVariableMapByField(field) != nullptr)
            AddTerm(query, m_form, field, GetFieldControl(field));
    }
    if (Form* master = m_form.GetBottomMasterForm())
    {
        const Table* table = master->GetTable();
        for (Field* field : table != nullptr ? table->GetFields() : std::vector<Field*>())
            if (master->FindFieldVariableMapByField(field) != nullptr)
                AddTerm(query, *master, field, master->GetFieldRepForField(field));
    }
    query.Close();
}

void MapFormPageWriter::WriteUpdateQuery()
{
    QueryText query(m_textFile, m_indent + 1, m_indent + 3, "PRC_" + TableName() + "_Update");
    const FieldVariableMap* key = m_form.GetKeyFieldVariableMap();
    // The key goes first. AddTerm skips key fields, so the key appears only once.
    if (key != nullptr)
        query.AddTerm(key->field, VariableName(key));
    for (Field* field : m_table != nullptr ? m_table->GetFields() : std::vector<Field*>())
        if (m_form.FindFieldVariableMapByField(field) != nullptr)
            AddTerm(query, m_form, field, GetFieldControl(field));
    query.Close();
}

void MapFormPageWriter::WriteRedirect()
{
    const int indent = m_indent;
    // A posted redirToFile takes precedence over the built address.
    m_textFile.Write(indent, "if redirToFile <> \"\" then\n");
    m_textFile.Write(indent + 1, "redir = redirToFile\n");
    m_textFile.Write(indent, "else\n");
    // Example: top values Name and City give redir = "page?Name=" &E1 & "&City=" &E2 &
    // "&strInfo="& E3, with the kind 5 page's address in place of "page".
    m_textFile.Write(indent + 1, "redir = \"%s", RelativeUrlOfKind(5));
    bool first = true;
    const auto writeValue = [&](const CString& name, const CString& variable)
    {
        m_textFile.Write(0, "%s%s%s=\" &%s", first ? CString() : CString(" & "),
                         first ? CString("?") : CString("\"&"), name, UrlEncoded(variable));
        first = false;
    };
    // Top-field maps whose variable is not page kind are passed under their field name, and input
    // controls then follow under their variable name.
    for (const FieldVariableMap* map : m_form.GetFieldVariableMaps())
        if (map->field != nullptr && m_form.HasTopField(map->field) && map->variable != nullptr &&
            map->variable->GetKind() != Variable::pageKind)
            writeValue(map->field->GetFieldName(), VariableName(map));
    for (const auto* inputs : {&m_form.GetTopInputFieldReps(), &m_form.GetBottomInputFieldReps()})
        for (FieldRep* control : *inputs)
        {
            const FieldVariableMap* map = m_form.FindFieldVariableMapByField(control->GetField());
            if (map != nullptr && map->variable != nullptr)
                writeValue(VbsVariableName(*map->variable), VariableName(map));
        }
    // Without values the address itself ends the text before the message.
    m_textFile.Write(0, first ? "?\" & \"strInfo=\"& %s" : "& \"&strInfo=\"& %s",
                     UrlEncoded("sInfo"));
    m_textFile.Write(0, "\n");
    m_textFile.Write(indent, "end if\n");
}
