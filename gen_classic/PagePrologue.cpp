/*
 * Writes the opening VBScript of classic pages into the shared TextFile: Dim lines, the menu click
 * handler names, guarded reads of posted values, the ExtractData function, the derived-field
 * queries and the main block of action pages. Most methods read the AspFile's kind number, 0 when
 * there is no file, to choose which parts to write. Page() looks up the owning form from that file
 * on every call. A default value that VariableValueText refuses is added to the caller's refusals
 * vector instead of being written. The main block of an action page calls ExtractData, which
 * WriteExtractDataFunction writes.
 */
#include "gen_classic/PagePrologue.h"

#include "database/SqlText.h"
#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/FormInterface.h"
#include "entities/ProcedureInvokation.h"
#include "entities/ReportField.h"
#include "entities/ReportGroup.h"
#include "entities/Transaction.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/FormControlWriter.h"
#include "gen_classic/RequestReader.h"
#include "model/EventRecmpFields.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/Table.h"
#include "model/TextFile.h"

#include <algorithm>
#include <vector>

// The output, refusals and report are held by reference, so they must outlive the prologue;
// m_sources gets a null page when there is no file.
PagePrologue::PagePrologue(AspFile* file, TextFile& out, std::vector<CString>& refusals,
                           GenerationReport& report)
    : m_file(file), m_out(out), m_refusals(refusals), m_report(report),
      m_sources(file != nullptr ? file->GetOwnerPage() : nullptr, report)
{
}

FormInterface* PagePrologue::Page() const
{
    // A null file gives a null page, and the lookups below that check for null then write nothing.
    return m_file != nullptr ? m_file->GetOwnerPage() : nullptr;
}

void PagePrologue::WritePagePrologue(const std::vector<CString>& names,
                                     const std::vector<FieldVariableMap*>& maps,
                                     const std::vector<FieldRep*>& reads, int indent)
{
    // The body goes one tab deeper than the caller's indent.
    const int inner = indent + 1;
    WriteMenuFunctionNames(names, inner);
    if (!maps.empty())
    {
        WriteDimRun(maps, inner);
        const std::vector<const FieldVariableMap*> pairs = CollectRecomputePairs(reads);
        // rsQry and strQry are the names that the queries written by WriteDerivedFieldQueries open
        // and fill, so they are declared only when some recompute pair exists.
        if (!pairs.empty())
        {
            // WriteDimRun leaves its Dim line open, so this newline ends it.
            m_out.Write(0, "\n");
            m_out.Write(inner, "Dim rsQry, strQry");
        }
        m_out.Write(0, "\n\n");
        const int kind = m_file != nullptr ? m_file->GetFileKind() : 0;
        for (const FieldVariableMap* pair : pairs)
        {
            // Kinds 1 and 5 skip pairs whose field is a key; every other kind reads all pairs.
            if ((kind == 1 || kind == 5) && pair->field != nullptr && pair->field->IsKey())
                continue;
            // The control that posts the pair's field, or null, in which case the block has no
            // elseif on a control id.
            WriteFieldRequestBlock(*pair, ControlOfField(reads, pair->field), inner);
        }
    }
    const int kind = m_file != nullptr ? m_file->GetFileKind() : 0;
    // Only kinds 3 and 7 read the Recompute flag, with no suffix.
    if (kind == 3 || kind == 7)
    {
        m_out.Write(0, "\n");
        WriteRecomputeRead(CString(), inner);
    }
    // The login and connection calls come after every read.
    m_out.Write(0, "\n");
    m_out.Write(inner, "call Check_Login()\n");
    m_out.Write(inner, "call OpenConnection()\n");
    m_out.Write(inner, "call GetCurrentFileAndDesignation()\n");
}

void PagePrologue::WriteDims(const std::vector<CString>& names,
                             const std::vector<FieldVariableMap*>& maps, int indent)
{
    WriteMenuFunctionNames(names, indent);
    if (maps.empty())
        return;
    // Unlike WritePagePrologue, no recompute reads; the double newline ends the Dim line and
    // leaves a blank one.
    WriteDimRun(maps, indent);
    m_out.Write(0, "\n\n");
}

void PagePrologue::WriteDimRun(const std::vector<FieldVariableMap*>& maps, int indent)
{
    // first turns false only after a Dim is written, so skipped shared variables never consume
    // "Dim ". For maps [shared, a, b] this writes "Dim a, b".
    bool first = true;
    for (const FieldVariableMap* map : maps)
    {
        if (WriteVariableDim(map, first, indent))
            first = false;
    }
}

void PagePrologue::WriteMenuFunctionNames(const std::vector<CString>& names, int indent)
{
    if (!names.empty())
    {
        CString joined;
        for (const CString& name : names)
            joined += (joined.IsEmpty() ? "" : ", ") + name;
        m_out.Write(indent, "Dim %s\n", joined);
    }
    const int kind = m_file != nullptr ? m_file->GetFileKind() : 0;
    // The listed kinds stop after the Dim line; every other kind, kind 0 without a file included,
    // declares and sets the two menu click handler names.
    if (kind == 2 || kind == 4 || kind == 6 || kind == 8 || kind == 9 || kind == 11)
        return;
    m_out.Write(indent, "Dim formTopMenuFunctionName, formLeftMenuFunctionName\n");
    // MenuClickFunction with true gives the top menu's handler and with false the left menu's;
    // without a file both are empty strings.
    m_out.Write(indent, "formTopMenuFunctionName = \"%s\"\n",
                m_file != nullptr ? MenuClickFunction(*m_file, true) : CString());
    m_out.Write(indent, "formLeftMenuFunctionName = \"%s\"\n",
                m_file != nullptr ? MenuClickFunction(*m_file, false) : CString());
}

bool PagePrologue::WriteVariableDim(const FieldVariableMap* map, bool first, int indent)
{
    // An incomplete map or a shared variable writes nothing and returns false, so the caller's
    // first flag stays unchanged.
    if (map == nullptr || map->variable == nullptr ||
        map->variable->GetKind() == Variable::sharedKind)
        return false;
    // No newline is written, so the caller ends the Dim line once the run is complete.
    m_out.Write(0, "%s%s%s", first ? CString('\t', indent) + "Dim " : CString(", "),
                PageVariableName(Page(), *map->variable), CString());
    return true;
}

std::vector<const FieldVariableMap*>
PagePrologue::CollectRecomputePairs(const std::vector<FieldRep*>& controls) const
{
    std::vector<const FieldVariableMap*> pairs;
    for (const FieldRep* control : controls)
    {
        const FieldRepData* data = control != nullptr ? control->GetFieldRepData() : nullptr;
        // Controls without data, or whose field is invisible on this file, add no pairs.
        if (data == nullptr ||
            GetFieldVisibilityCode(m_file, control->GetField()) == FieldVisibility::Invisible)
            continue;
        for (const EventRecmpFields* list : data->GetEventRecmpFieldsList())
        {
            // A null list iterates an empty vector.
            for (const EventProcedureRecompute* recompute :
                 list != nullptr ? list->GetProcedureRecomputes()
                                 : std::vector<EventProcedureRecompute*>())
            {
                if (recompute == nullptr || recompute->invokation == nullptr)
                    continue;
                for (const FieldVariableMap* map : recompute->invokation->GetFieldVariableMaps())
                {
                    // Pairs are not de-duplicated: a map reached through two controls appears
                    // twice.
                    if (map != nullptr && map->variable != nullptr)
                        pairs.push_back(map);
                }
            }
        }
    }
    return pairs;
}

const FieldRep* PagePrologue::ControlOfField(const std::vector<FieldRep*>& controls,
                                             const Field* field)
{
    // A null field never matches, so a null is returned rather than the first control whose field
    // is null.
    if (field == nullptr)
        return nullptr;
    for (const FieldRep* control : controls)
    {
        if (control != nullptr && control->GetField() == field)
            return control;
    }
    return nullptr;
}

void PagePrologue::WriteFieldRequestBlocks(const std::vector<FieldRep*>& controls, int indent)
{
    // Unlike WritePagePrologue, key fields are not skipped here, whatever the file kind.
    for (const FieldVariableMap* pair : CollectRecomputePairs(controls))
        WriteFieldRequestBlock(*pair, ControlOfField(controls, pair->field), indent + 1);
}

void PagePrologue::WriteRecomputeRead(const CString& suffix, int indent)
{
    // With the suffix "2" this writes "Recompute2 = " and its read, then "if Recompute2 = "" then
    // Recompute2 = 0".
    m_out.Write(indent, "Recompute%s = %s\n", suffix,
                ReadNumber("Recompute" + suffix, "Recompute" + suffix));
    m_out.Write(indent, "if Recompute%s = \"\" then Recompute%s = 0\n", suffix, suffix);
}

CString PagePrologue::RequestRead(const FieldVariableMap& map, const FieldRep* read,
                                  const CString& request)
{
    const CString value = ReadFieldValue(map.field, read, request);
    // A date-time field's read is wrapped in ConvertDate; every other type is returned as
    // ReadFieldValue gives it.
    if (map.field != nullptr && map.field->GetTypeCode() == FieldTypeDateTime)
        return "ConvertDate(" + value + ")";
    return value;
}

void PagePrologue::WriteFieldRequestBlock(const FieldVariableMap& map, const FieldRep* read,
                                          int indent)
{
    // A map without a variable or with an invisible field writes no block at all.
    if (map.variable == nullptr ||
        GetFieldVisibilityCode(m_file, map.field) == FieldVisibility::Invisible)
        return;
    const CString variable = PageVariableName(Page(), *map.variable);
    // The request is read first under the variable's own name, then under the control id, and only
    // after both under the default.
    m_out.Write(indent, "if %s <> \"\" then\n", ReadFieldValue(map.field, read, variable));
    m_out.Write(indent + 1, "%s = %s\n", variable, RequestRead(map, read, variable));
    // The elseif on the control id exists only when a read control was found.
    if (read != nullptr)
    {
        const CString id = read->GetControlId();
        m_out.Write(indent, "elseif %s <> \"\" then\n", ReadFieldValue(map.field, read, id));
        m_out.Write(indent + 1, "%s = %s\n", variable, RequestRead(map, read, id));
    }
    // The else branch is written only for a non-empty default that VariableValueText accepts; a
    // refused default is added to the refusals and the block closes without else. For a variable v
    // with control c1 and default d the block is "if … v … then / v = … / elseif … c1 … then / v =
    // … / else / v = d / end if".
    const CString value = map.variable->GetValue();
    if (!value.IsEmpty())
    {
        const VbsValue written = VariableValueText(map.field, variable, value);
        if (written.refusal.IsEmpty())
        {
            m_out.Write(indent, "else\n");
            m_out.Write(indent + 1, "%s = %s\n", variable, written.text);
        }
        else
            AddRefusal(m_refusals, written.refusal);
    }
    m_out.Write(indent, "end if\n");
}

void PagePrologue::WriteLoginCheckCalls()
{
    // Always at indent 1, whatever the caller's indent, unlike the same calls in
    // WritePagePrologue.
    m_out.Write(0, "\n");
    m_out.Write(1, "call Check_Login()\n");
    m_out.Write(1, "call OpenConnection()\n");
    m_out.Write(1, "call GetCurrentFileAndDesignation()\n");
    m_out.Write(0, "\n");
}

void PagePrologue::WriteExtractDataFunction(const std::vector<FieldVariableMap*>& maps,
                                            const std::vector<Field*>& linkedFields,
                                            const std::vector<FieldRep*>& controls, bool withAction,
                                            int indent)
{
    m_out.Write(indent, "Function ExtractData()\n");
    // sAct is read first, only when the function serves an action; redirToFile is read on every
    // page.
    if (withAction)
        WriteActionRead(indent + 1);
    WriteRedirectPageRead(indent + 1);
    // The key first: the stored values a read keeps are the keyed record's.
    std::vector<FieldVariableMap*> ordered = maps;
    // The partition is stable, so [a, key, b] becomes [key, a, b]; null maps and maps without a
    // field go to the back.
    std::ranges::stable_partition(
        ordered, [](const FieldVariableMap* map)
        { return map != nullptr && map->field != nullptr && map->field->IsKey(); });
    for (const FieldVariableMap* map : ordered)
    {
        if (map == nullptr || map->field == nullptr || map->variable == nullptr)
            continue;
        const Field* field = map->field;
        const CString variable = PageVariableName(Page(), *map->variable);
        CString request;
        // Keys and linked fields are read under the variable's name; a control added by sync or an
        // invisible field also reads under the variable's name; any other control reads under its
        // control id. A field that is none of these gets no read.
        if (field->IsKey() ||
            std::find(linkedFields.begin(), linkedFields.end(), field) != linkedFields.end())
            request = variable;
        else if (const FieldRep* control = ControlOfField(controls, field))
        {
            const FieldRepData* data = control->GetFieldRepData();
            if ((data != nullptr && data->IsAddedBySync()) ||
                GetFieldVisibilityCode(m_file, field) == FieldVisibility::Invisible)
                request = variable;
            else
                request = control->GetControlId();
        }
        else
            continue;
        // The page's own control for the field, which can differ from the one found in controls,
        // decides the date-time and radio handling.
        const FieldRep* pageControl =
            Page() != nullptr ? Page()->GetFieldRepForField(map->field) : nullptr;
        // An action names the record it updates or removes.
        const bool required = withAction && field->IsKey();
        // Only a key read on an action gets KeyRequiredOn's condition for the file kind; every
        // other read passes "False".
        WriteRequestValue(field, pageControl, variable, request, indent,
                          required ? KeyRequiredOn(m_file != nullptr ? m_file->GetFileKind() : 0)
                                   : CString("False"));
        // A field that does not allow null keeps its read value as it is.
        if (!field->IsAllowNull())
            continue;
        // A foreign key that is empty or "0" becomes the text "NULL"; an empty quoted SQL type
        // also becomes "NULL"; any other empty value becomes 0.
        if (field->IsForeignKey())
        {
            m_out.Write(indent + 1, "if %s = \"\" or %s = \"0\" then\n", variable, variable);
            m_out.Write(indent + 2, "%s = \"NULL\"\n", variable);
        }
        else if (IsQuotedSqlType(field->GetTypeCode()))
        {
            m_out.Write(indent + 1, "if %s = \"\" then\n", variable);
            m_out.Write(indent + 2, "%s = \"NULL\"\n", variable);
        }
        else
        {
            m_out.Write(indent + 1, "if %s = \"\" then\n", variable);
            m_out.Write(indent + 2, "%s = 0 \n", variable);
        }
        m_out.Write(indent + 1, "end if\n");
    }
    m_out.Write(indent, "End Function\n\n");
}

void PagePrologue::WriteRequestValue(const Field* field, const FieldRep* control,
                                     const CString& variable, const CString& request, int indent,
                                     const CString& required)
{
    const FieldRepData* data = control != nullptr ? control->GetFieldRepData() : nullptr;
    // A date-time control goes through ReadDateTimeValue, which takes no required condition.
    if (data != nullptr && data->GetControlKind() == FieldRepData::DateTime)
        m_out.Write(indent + 1, "%s = %s\n", variable, ReadDateTimeValue(*control, request));
    else
        m_out.Write(indent + 1, "%s = %s\n", variable,
                    ReadFieldValue(field, control, request, required));
    // Only a radio button control gets the kept stored value, written after its read.
    if (data != nullptr && data->GetControlKind() == FieldRepData::RadioButton)
        WriteKeptStoredValue(field, variable, request, indent);
}

void PagePrologue::WriteKeptStoredValue(const Field* field, const CString& variable,
                                        const CString& request, int indent)
{
    // Update actions (4, 8) update always, the map form's (6) and a detail table's (9) by their
    // posted action.
    const int kind = m_file != nullptr ? m_file->GetFileKind() : 0;
    // Kinds other than 4, 6, 8 and 9 keep nothing.
    if (kind != 4 && kind != 8 && kind != 6 && kind != 9)
        return;
    const Table* table = field != nullptr ? field->GetTable() : nullptr;
    Field* key = table != nullptr ? table->GetPrimaryKeyField() : nullptr;
    const FieldVariableMap* keyMap =
        key != nullptr && Page() != nullptr ? Page()->FindFieldVariableMapByField(key) : nullptr;
    // The null keyMap check comes first: a null field gives no table, no key and no keyMap, so
    // field->IsKey is never reached for it. The key itself is not kept.
    if (keyMap == nullptr || keyMap->variable == nullptr || field->IsKey())
        return;
    // Kinds 6 and 9 keep the stored value under the condition sAct = "Update"; kinds 4 and 8 pass
    // an empty condition.
    m_out.Write(indent + 1, "%s\n",
                KeptStoredValue(variable, request, *table, field->GetFieldName(),
                                PageVariableName(Page(), *keyMap->variable),
                                kind == 6 || kind == 9 ? CString("sAct = \"Update\"") : CString()));
}

void PagePrologue::WriteActionRead(int indent)
{
    // sAct is the value that the main block of WriteActionPageMain tests for "Remove".
    m_out.Write(indent, "sAct = %s\n", ReadText("hiddenActionControl", "hiddenActionControl"));
}

void PagePrologue::WriteRedirectPageRead(int indent)
{
    m_out.Write(indent, "redirToFile = %s\n", ReadPage("redirToFile"));
}

void PagePrologue::WriteReportFieldRequestReads(int indent)
{
    // Only a report page has column controls; any other page writes nothing.
    const auto* report = dynamic_cast<const ApplicationReport*>(Page());
    if (report == nullptr)
        return;
    std::vector<ReportField*> columns;
    report->CollectReportFields(columns);
    for (const ReportField* column : columns)
    {
        // Columns without a control and button columns are skipped.
        if (column == nullptr || !column->HasControl() || column->IsButton())
            continue;
        const FieldRep* control = column->GetControlFieldRep();
        // Column reads are never required, since the default "False" is used.
        WriteRequestValue(control != nullptr ? control->GetField() : nullptr, control,
                          ColumnVariableName(*column), ColumnRequestName(*column), indent);
    }
}

bool PagePrologue::IsShortTest(const CString& name) const
{
    // Generated guards test a short variable only for being non-empty; every other variable is
    // also tested for being greater than 0.
    FormInterface* page = Page();
    Variable* variable = page->FindVariableByName(name);
    const Field* field = variable != nullptr ? page->GetMappedFieldOfVariable(variable) : nullptr;
    // A foreign key that allows null gets the short test, and so does a mapped field with a
    // derived field on a Transaction page.
    if (field != nullptr && field->IsForeignKey() && field->IsAllowNull())
        return true;
    return dynamic_cast<Transaction*>(page) != nullptr && field != nullptr &&
           page->FindDerivedFieldByField(const_cast<Field*>(field)) != nullptr;
}

bool PagePrologue::Qualifies(const Field* target) const
{
    // A field without a table, or on any table kind other than master-detail, always qualifies.
    const Table* table = target != nullptr ? target->GetTable() : nullptr;
    if (table == nullptr || table->GetKind() != Table::masterDetailKind)
        return true;
    const CString& name = table->GetTableName();
    const int kind = m_file->GetFileKind();
    // A master-detail table qualifies on every kind when its name contains "_basic", on kind 3
    // when it contains "_detail", and on kind 0 whatever its name; for example "order_detail"
    // qualifies on kind 3 but not on kind 7.
    return name.Find("_basic") >= 0 || (kind == 3 && name.Find("_detail") >= 0) || kind == 0;
}

void PagePrologue::WriteDerivedFieldQueries()
{
    FormInterface* page = Page();
    if (page == nullptr)
        return;
    std::vector<FieldRep*> entries;
    // Besides the event controls, a report's group filters also carry recomputes.
    page->GetEventFieldReps(entries);
    if (const auto* report = dynamic_cast<const ApplicationReport*>(page))
    {
        for (const ReportGroup* group : report->GetReportGroups())
        {
            if (group != nullptr)
                entries.insert(entries.end(), group->GetFilters().begin(),
                               group->GetFilters().end());
        }
    }
    // The writer that turns each invocation into the strQry text and the assignments from rsQry.
    FormControlWriter controls(m_file, m_report);
    for (const FieldRep* entry : entries)
    {
        const FieldRepData* data = entry != nullptr ? entry->GetFieldRepData() : nullptr;
        if (data == nullptr ||
            GetFieldVisibilityCode(m_file, entry->GetField()) == FieldVisibility::Invisible)
            continue;
        for (const EventRecmpFields* list : data->GetEventRecmpFieldsList())
        {
            if (list == nullptr)
                continue;
            // Class recomputes are not written here: each qualifying one goes to m_sources through
            // NoteClassCall.
            for (const EventClassRecompute* recompute : list->GetClassRecomputes())
            {
                if (recompute != nullptr && recompute->fieldRep != nullptr &&
                    Qualifies(recompute->fieldRep->GetField()))
                    m_sources.NoteClassCall(*recompute->fieldRep);
            }
            for (const EventProcedureRecompute* recompute : list->GetProcedureRecomputes())
            {
                // A recompute without a field rep passes Qualifies(nullptr), which is true.
                if (recompute == nullptr || recompute->invokation == nullptr ||
                    !Qualifies(recompute->fieldRep != nullptr ? recompute->fieldRep->GetField()
                                                              : nullptr))
                    continue;
                const ProcedureInvokation& invokation = *recompute->invokation;
                std::vector<CString> names;
                // The guard tests the page variables that feed the procedure; pairs without a
                // second variable are left out.
                for (const VariablePair* pair : invokation.GetVariablePairs())
                {
                    if (pair != nullptr && pair->second != nullptr)
                        names.push_back(PageVariableName(Page(), *pair->second));
                }
                if (!names.empty())
                {
                    // For names {a, b} where a is short this writes "if  a <> "" and b <> "" and b
                    // > 0 then".
                    m_out.Write(2, "if ");
                    for (std::size_t i = 0; i < names.size(); ++i)
                    {
                        const CString joiner = i == 0 ? CString() : CString(" and");
                        if (IsShortTest(names[i]))
                            m_out.Write(0, "%s %s <> \"\"", joiner, names[i]);
                        else
                            m_out.Write(0, "%s %s <> \"\" and %s > 0", joiner, names[i], names[i]);
                    }
                    m_out.Write(0, " then\n");
                }
                // The query body goes one tab deeper under a guard, and at indent 2 when the
                // procedure takes no page variables.
                const int inner = names.empty() ? 2 : 3;
                // rsQry and strQry are the names that WritePagePrologue declares when it finds
                // recompute pairs.
                m_out.Write(inner, "Set rsQry = Server.CreateObject(\"ADODB.RecordSet\")\n");
                controls.WriteListQuery(m_out, &invokation, "strQry", inner);
                m_out.Write(inner, "rsQry.Open strQry,glb_con,1,2\n");
                controls.WriteRecordAssignments(m_out, invokation.GetFieldVariableMaps(), "rsQry",
                                                inner);
                m_out.Write(inner, "rsQry.Close\n");
                if (!names.empty())
                    m_out.Write(2, "end if\n");
                m_out.Write(0, "\n");
            }
        }
    }
}

void PagePrologue::WriteActionPageMain(const std::vector<FieldVariableMap*>& maps,
                                       const std::vector<CString>& names, bool withRemove,
                                       int indent)
{
    const int inner = indent + 1;
    // The "<%" opens the script island; this method writes no closing "%>".
    WriteActionPageHeader(m_out);
    m_out.Write(0, "<%%\n");
    WriteMenuFunctionNames(names, inner);
    WriteDimRun(maps, inner);
    // The double newline ends the Dim line that WriteDimRun leaves open.
    m_out.Write(0, "\n\n");
    // The request is read once the login is checked, with the connection open for the stored
    // values it keeps.
    m_out.Write(inner, "call Check_Login()\n");
    m_out.Write(inner, "call OpenConnection()\n\n");
    // ExtractData must run before ValidateData and ExecuteQuery, since it fills sAct and the page
    // variables that they use.
    m_out.Write(inner, "call ExtractData()\n\n");
    if (withRemove)
    {
        // With withRemove, a Remove action skips the validation but still runs the query.
        m_out.Write(inner, "If sAct <> \"Remove\" Then\n");
        m_out.Write(inner + 1, "call ValidateData()\n");
        m_out.Write(inner, "End If\n\n");
    }
    else
        m_out.Write(inner, "call ValidateData()\n");
    m_out.Write(inner, "call ExecuteQuery()\n\n");
    m_out.Write(inner, "call CloseConnection()\n\n");
    // Unlike WritePagePrologue, no GetCurrentFileAndDesignation call is written here.
    m_out.Write(inner, "Response.Redirect (redir)\n\n");
}
