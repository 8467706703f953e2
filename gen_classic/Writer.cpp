/*
 * Writes the server script of one classic page into m_body from a list of PageWriteInfo entries,
 * the last one added being current: its page, table, key map and its two field-variable lists,
 * listA and listB, drive every Dim, request read and assignment. A control is looked up on the
 * current page first, then through GetExtraFieldRep, which returns none here. Values that cannot
 * be written are kept in m_refusedValues, and SavePage passes them to SaveClassicPage with the
 * body, then clears them for the next page.
 */
#include "gen_classic/Writer.h"

#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/FormInterface.h"
#include "entities/Procedure.h"
#include "entities/ProcedureInvokation.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/PageCheck.h"
#include "gen_classic/PageWriteInfo.h"
#include "gen_classic/RequestReader.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/GenerationReport.h"

Writer::Writer(const CString& folder, AspFile* file, GenerationReport& report)
    : m_file(file), m_folder(folder), m_outputPath(folder),
      m_body(/*disabled=*/false, /*flush=*/false, '=', 60), m_report(report)
{
}

Writer::~Writer()
{
    // The infos are deleted only when m_ownsInfos is set; otherwise whoever added them keeps them.
    if (m_ownsInfos)
    {
        for (PageWriteInfo* info : m_infos)
            delete info;
    }
}

void Writer::AddPageWriteInfo(PageWriteInfo* info)
{
    m_infos.push_back(info);
    // Each added info becomes current, so everything written afterwards reads the last one added.
    m_current = info;
}

CString Writer::GetParameterValueName(const VariablePair&, FormInterface*)
{
    return {};
}

FieldRep* Writer::GetExtraFieldRep(Field*)
{
    return nullptr;
}

// Leaves both outputs untouched when there is no current info or key map, and each one separately
// when its variable or field is null; callers pass empty strings and test IsEmpty.
void Writer::GetKeyNames(CString& variableName, CString& fieldName) const
{
    const FieldVariableMap* key = m_current != nullptr ? m_current->keyMap : nullptr;
    if (key == nullptr)
        return;
    if (key->variable != nullptr)
        variableName = VbsVariableName(*key->variable);
    if (key->field != nullptr)
        fieldName = key->field->GetFieldName();
}

void Writer::WriteVariableDims(int indent)
{
    CString keyVariable;
    CString keyField;
    GetKeyNames(keyVariable, keyField);
    if (!keyVariable.IsEmpty())
        m_body.Write(indent, "Dim %s\n", keyVariable);
    // Without a current info only the key's Dim is written.
    if (m_current == nullptr)
        return;
    const CString prefix = CString('\t', indent) + "Dim ";
    // One Dim line per list: the listA names first, then the listB names, and a list with no names
    // still ends with a bare newline.
    for (const bool listA : {true, false})
    {
        bool written = false;
        for (const FieldVariableMap* map : listA ? m_current->listA : m_current->listB)
        {
            // The key map is skipped here because its variable was dimmed above.
            if (map == nullptr || map->variable == nullptr || map == m_current->keyMap)
                continue;
            // listB names are dimmed only for fields with a control on the page that
            // IsSkippedField lets through; listA needs only a variable.
            if (!listA && (IsSkippedField(map->field) || !HasControl(map->field)))
                continue;
            // The first name carries the tab-indented prefix, later ones a comma: names a and b at
            // indent 1 give "\tDim a, b".
            m_body.Write(0, "%s%s%s", written ? CString() : prefix,
                         written ? CString(", ") : CString(), VbsVariableName(*map->variable));
            written = true;
        }
        m_body.Write(0, "\n");
    }
}

bool Writer::IsSkippedField(const Field* field) const
{
    if (field == nullptr)
        return false;
    // Deleted-flag fields are skipped on every page; key fields are skipped only when they belong
    // to the current table and the page is not an ApplicationReport.
    if (field->IsDeletedFlagField())
        return true;
    const FormInterface* page = m_current != nullptr ? m_current->page : nullptr;
    return dynamic_cast<const ApplicationReport*>(page) == nullptr && field->IsKey() &&
           m_current != nullptr && field->GetTable() == m_current->table;
}

FieldRep* Writer::FindFieldRep(Field* field)
{
    if (field == nullptr)
        return nullptr;
    FormInterface* page = m_current != nullptr ? m_current->page : nullptr;
    FieldRep* control = page != nullptr ? page->GetFieldRepForField(field) : nullptr;
    return control != nullptr ? control : GetExtraFieldRep(field);
}

bool Writer::HasControl(Field* field)
{
    return FindFieldRep(field) != nullptr;
}

bool Writer::HasLaterControl(const std::vector<FieldVariableMap*>& list, std::size_t index)
{
    // Only entries after index count, and null entries are passed over.
    for (std::size_t i = index + 1; i < list.size(); ++i)
    {
        if (list[i] != nullptr && HasControl(list[i]->field))
            return true;
    }
    return false;
}

bool Writer::HasLaterControlA(std::size_t index)
{
    return m_current != nullptr && HasLaterControl(m_current->listA, index);
}

bool Writer::HasLaterControlB(std::size_t index)
{
    return m_current != nullptr && HasLaterControl(m_current->listB, index);
}

void Writer::WriteRequestReads(int indent)
{
    // Reads come in a fixed order: the listA keys, then the action, then the listB fields; entries
    // without a variable are left out.
    if (m_current != nullptr)
    {
        for (const FieldVariableMap* map : m_current->listA)
        {
            if (map != nullptr && map->variable != nullptr)
                WriteKeyRequestRead(*map, indent);
        }
    }
    WriteActionRequestRead(indent);
    if (m_current != nullptr)
    {
        for (const FieldVariableMap* map : m_current->listB)
        {
            if (map != nullptr && map->variable != nullptr)
                WriteFieldRequestRead(*map, indent);
        }
    }
}

CString Writer::GetControlVariable(Field* field)
{
    const FieldRep* control = FindFieldRep(field);
    if (control == nullptr || control->GetFieldRepData() == nullptr)
        return {};
    CString prefix;
    // Kinds not listed get no prefix; with no control or no control data the result is an empty
    // name.
    switch (control->GetFieldRepData()->GetControlKind())
    {
    case FieldRepData::TextBox:
    case FieldRepData::DateControl:
    case FieldRepData::TextArea:
    case FieldRepData::Password:
        prefix = "txt_";
        break;
    case FieldRepData::ComboBox:
        prefix = "lst_";
        break;
    case FieldRepData::RadioButton:
        prefix = "rad_";
        break;
    case FieldRepData::CheckBox:
    case FieldRepData::MultipleComboBox:
        prefix = "chk_";
        break;
    case FieldRepData::FileUpload:
        prefix = "file_";
        break;
    case FieldRepData::Button:
        prefix = "btn_";
        break;
    default:
        break;
    }
    return control->GetControlName(prefix);
}

void Writer::WriteRequestAssignment(const FieldVariableMap& map, const CString& requestName,
                                    int indent)
{
    const CString variable = VbsVariableName(*map.variable);
    // The request name falls back to the variable's own name.
    const CString request = requestName.IsEmpty() ? variable : requestName;
    const CString read = ReadFieldValue(map.field, FindFieldRep(map.field), request);
    m_body.Write(indent, "if %s <> \"\" then\n", read);
    m_body.Write(indent + 1, "%s = %s\n", variable, read);
    CString value = map.variable->GetValue();
    // The else branch gives a default when the request is empty: the variable's value, else for a
    // radio button the first of its hard-coded texts.
    if (value.IsEmpty())
    {
        const FieldRep* control = FindFieldRep(map.field);
        if (control != nullptr && control->GetFieldRepData() != nullptr &&
            control->GetFieldRepData()->GetControlKind() == FieldRepData::RadioButton)
        {
            std::vector<CString> texts;
            std::vector<CString> values;
            control->GetFieldRepData()->GetHardCodedStrings(texts, values);
            if (!texts.empty())
                value = texts.front();
        }
    }
    if (!value.IsEmpty())
    {
        const VbsValue written = VariableValueText(map.field, variable, value);
        // A refused value is recorded and no else branch is written, so the variable keeps
        // whatever it held before.
        if (written.refusal.IsEmpty())
        {
            m_body.Write(indent, "else\n");
            m_body.Write(indent + 1, "%s = %s\n", variable, written.text);
        }
        else
            AddRefusal(m_refusedValues, written.refusal);
    }
    m_body.Write(indent, "end if\n");
}

void Writer::WriteProcedureCallString(const ProcedureInvokation& invokation, const CString& target,
                                      int indent, bool convert)
{
    const Procedure* procedure = invokation.GetProcedure();
    FormInterface* page = m_current != nullptr ? m_current->page : nullptr;
    WriteProcedureCall(
        m_body, indent, target, invokation,
        [procedure](const VariablePair& pair) { return IsQuotedParameter(procedure, pair); },
        [this, convert, page](const VariablePair& pair)
        { return convert ? GetParameterValueName(pair, page) : VbsVariableName(*pair.second); });
}

void Writer::SavePage()
{
    CString address = GetOutputAddress();
    // The address is the module's folder and the file's name, or the name alone.
    const CString fileName = m_file != nullptr ? m_file->GetClassicFileName(FALSE) : CString();
    // For the address "orders/edit.asp" and the name "edit.asp", the last nine characters are
    // "/edit.asp", so the folder is "orders"; an address that is only the name gives an empty
    // folder.
    const CString folder = address.GetLength() > fileName.GetLength() &&
                                   address.Right(fileName.GetLength() + 1) == "/" + fileName
                               ? address.Left(address.GetLength() - fileName.GetLength() - 1)
                               : CString();
    if (const CString refusal = RefusePagePath(folder, fileName); !refusal.IsEmpty())
        m_refusedValues.push_back(refusal);
    // Spaces become underscores only after the check, so RefusePagePath sees the folder and name
    // as given.
    address.Replace(' ', '_');
    m_outputPath = m_folder + address;
    SaveClassicPage(m_outputPath, m_body.GetBuffer(), m_report, m_refusedValues);
    // Cleared after saving so that refusals never carry over to the next page.
    m_refusedValues.clear();
}

CString Writer::GetOutputAddress() const
{
    return m_file != nullptr ? m_file->GetClassicRelativeUrl(FALSE, FALSE) : CString();
}
