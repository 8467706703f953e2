/*
 * Helpers that the page writers share so that they all read a page's controls the same way: which
 * controls are placed, which kind each is written as, which items a list offers, and how page
 * files, classes and grid inputs are named. GetWrittenControlKind is the base that most of the
 * others build on: HasValueMember, OfferedKeyField and GetTypedItems judge a control by its
 * written kind, not by the kind stored in its data. None of the functions keeps state between
 * calls.
 */
#include "gen_web/PageControls.h"

#include "entities/AspFile.h"
#include "entities/ClassInvokation.h"
#include "entities/Form.h"
#include "entities/ProcedureInvokation.h"
#include "entities/Transaction.h"
#include "gen_web/PageFileKinds.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/Table.h"

#include <string>

namespace
{
// Keeps the input order and drops null controls, controls without a field or data, and those whose
// data IsAddedBySync.
std::vector<FieldRep*> PlacedOf(const std::vector<FieldRep*>& all)
{
    std::vector<FieldRep*> controls;
    for (FieldRep* control : all)
    {
        if (control != nullptr && control->GetField() != nullptr &&
            control->GetFieldRepData() != nullptr && !control->GetFieldRepData()->IsAddedBySync())
            controls.push_back(control);
    }
    return controls;
}

// The control's data fills its list: a call of a data class's function or a procedure.
bool HasDataSource(const FieldRepData& data)
{
    const ClassInvokation* call = data.GetDataCall();
    const ProcedureInvokation* procedure = data.GetDataProcedure();
    // A class call counts only once IsAssigned; a procedure call counts only when it has a
    // procedure.
    return (call != nullptr && call->IsAssigned()) ||
           (procedure != nullptr && procedure->GetProcedure() != nullptr);
}
} // namespace

bool IsComboControlKind(int kind)
{
    return kind == FieldRepData::ComboBox || kind == FieldRepData::EditableComboBox;
}

const Field* OfferedKeyField(const FieldRep& control)
{
    const FieldRepData* data = control.GetFieldRepData();
    const Field* back = data != nullptr ? data->GetBackField() : nullptr;
    const Table* table = back != nullptr ? back->GetTable() : nullptr;
    // The back field must be its table's primary key, compared by name. For a table keyed on
    // dept_id, a combo whose back field is dept_id returns it, and one backed by dept_name returns
    // null. The table is null whenever the back field is, so the back field is read only when it
    // is set.
    if (!IsComboControlKind(GetWrittenControlKind(control)) || table == nullptr ||
        GetPrimaryKeyName(table) != back->GetFieldName())
        return nullptr;
    return back;
}

bool TakesValuesFromKey(const FieldRep& control)
{
    return OfferedKeyField(control) != nullptr;
}

CString MaxLengthAttribute(int length)
{
    // A length of 30 gives ` maxlength = "30"`, with a leading blank; 0 or -1 gives an empty
    // string.
    return length > 0 ? CString(" maxlength = \"" + std::to_string(length) + "\"") : CString();
}

CString MaxLengthAttribute(const FieldRep& control)
{
    return MaxLengthAttribute(control.GetBoxLength());
}

CString GetPrimaryKeyName(const Table* table)
{
    const Field* key = table != nullptr ? table->GetPrimaryKeyField() : nullptr;
    return key != nullptr ? key->GetFieldName() : CString();
}

int GetWrittenControlKind(const FieldRep& control)
{
    const FieldRepData* data = control.GetFieldRepData();
    if (data == nullptr)
        return -1;
    // The account form's new password and its confirmation, page fields of their own.
    const Field* field = control.GetField();
    // These page fields are known by having no table and by their exact names. The test runs
    // before the kind mapping, so the kind stored in their data plays no part.
    if (field != nullptr && field->GetTable() == nullptr &&
        (field->GetFieldName() == "new_password" || field->GetFieldName() == "confirm_password"))
        return FieldRepData::Password;
    switch (const int kind = data->GetControlKind())
    {
    case FieldRepData::MultipleComboBox:
    case FieldRepData::EditableTextBox:
        return FieldRepData::ComboBox;
    case FieldRepData::DateTime:
        return FieldRepData::DateControl;
    case FieldRepData::Month:
    case FieldRepData::Year:
        return FieldRepData::TextBox;
    case FieldRepData::Button:
        return FieldRepData::Hidden;
    default:
        return kind;
    }
}

bool HasValueMember(const FieldRep& control)
{
    const int kind = GetWrittenControlKind(control);
    return kind == FieldRepData::ComboBox || kind == FieldRepData::RadioButton ||
           kind == FieldRepData::EditableComboBox;
}

std::vector<FieldRep*> GetPlacedControls(FormInterface& page)
{
    return PlacedOf(page.GetFieldReps());
}

std::vector<FieldRep*> GetPlacedControls(Transaction& transaction, Table* table)
{
    std::vector<FieldRep*> controls;
    // A null table gives an empty list.
    if (table != nullptr)
        transaction.GetFieldRepsOfTable(table, controls);
    return PlacedOf(controls);
}

CString GetPageBaseName(const Form& form)
{
    // A copy names its pages itself, so it keeps its form name, as does a form without a table.
    if (form.IsCopy() || form.GetTable() == nullptr)
        return form.GetFormName();
    return form.GetTable()->GetTableName();
}

CString GetPageClassName(const AspFile& file)
{
    CString name = file.GetFileName(FALSE);
    // Deletes five characters from the first dot, which strips ".aspx": "Users_Add.aspx" gives
    // "Users_Add". A name without a dot is returned unchanged.
    const int dot = name.Find('.');
    if (dot >= 0)
        name.Delete(dot, 5);
    return name;
}

CString GetPrintPageName(const FormInterface& rdlcReport)
{
    // "Sales Order" gives "Sales_Order_report_Print".
    return GetFormNameStem(rdlcReport) + "_report_Print";
}

CString GetFormNameStem(const FormInterface& page)
{
    CString name = page.GetFormName();
    // " Sales Order " gives "Sales_Order"; the trim runs first, so outer blanks never become
    // underscores.
    name.Trim();
    name.Replace(" ", "_");
    return name;
}

CString GetGridRowPrefix(const Transaction& transaction, const Table& table)
{
    // With one detail table this is empty; with two, a table named items gives "items_".
    return transaction.GetDetailTables().size() < 2 ? CString() : table.GetTableName() + "_";
}

bool IsRecomputeTarget(FormInterface& page, const FieldRep* control)
{
    // Ends at the first control whose data has a class recompute for this control; controls
    // without data are skipped.
    for (const FieldRep* other : page.GetFieldReps())
    {
        if (other != nullptr && other->GetFieldRepData() != nullptr &&
            other->GetFieldRepData()->HasClassRecomputeFor(control))
            return true;
    }
    return false;
}

bool LeavesPageAfterSave(const AspFile& pageFile)
{
    const FormInterface* owner = pageFile.GetOwnerPage();
    // A master-detail owner always leaves the page. A form owner leaves it only from its update
    // file kind with a display type other than 1. Any other owner, or none, gives false.
    if (dynamic_cast<const Transaction*>(owner) != nullptr)
        return true;
    const auto* form = dynamic_cast<const Form*>(owner);
    return form != nullptr && form->GetDisplayType() != 1 &&
           pageFile.GetFileKind() == formUpdateFileKind;
}

CString GetVisibilityText(const AspFile& pageFile, const FieldRep& control)
{
    const FieldVisibility* visibility = pageFile.FindFieldVisibility(control.GetField());
    return visibility != nullptr ? visibility->GetVisibilityName() : CString();
}

std::vector<RadioItem> GetRadioItems(const FieldRepData& data)
{
    std::vector<CString> texts;
    std::vector<CString> values;
    data.GetHardCodedStrings(texts, values);
    std::vector<RadioItem> items;
    // Values past the last text are ignored. For texts " Yes" and "No" with the one value "Y",
    // this gives (Yes, Y) and (No, No).
    for (std::size_t i = 0; i < texts.size(); ++i)
    {
        RadioItem item{texts[i], i < values.size() ? values[i] : CString()};
        item.text.Trim();
        item.value.Trim();
        if (item.value.IsEmpty())
            item.value = item.text;
        items.push_back(item);
    }
    return items;
}

bool TakesTypedItems(int writtenKind)
{
    return writtenKind == FieldRepData::RadioButton || IsComboControlKind(writtenKind);
}

std::vector<RadioItem> GetTypedItems(const FieldRep& control)
{
    const FieldRepData* data = control.GetFieldRepData();
    const int kind = GetWrittenControlKind(control);
    // A radio list always gets its items. A combo gets them only with display texts, no data
    // source and no key-backed values, because the other sources fill it instead.
    if (data == nullptr || !TakesTypedItems(kind) ||
        (kind != FieldRepData::RadioButton &&
         (data->GetDisplayTexts().IsEmpty() || HasDataSource(*data) ||
          TakesValuesFromKey(control))))
        return {};
    return GetRadioItems(*data);
}
