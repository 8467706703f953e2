/*
 * Binds one page control to a table field, or to a page variable when there is none, and owns its
 * control settings (FieldRepData) and its validation rules. SetFieldRepData derives the control
 * from the field: the maximum length, the caption, a control kind chosen from the SQL type and
 * size, and for a foreign key a combo box fed by the referenced table's data class. The kind table
 * gives each control kind a display name and an id prefix, from which control ids are built.
 * ReachedTables, ListTables and ListReferences report what the settings depend on to a
 * ReferenceList, each entry with an action that drops the dependency. Serialize reads older
 * layouts by the archive's version.
 */
#include "model/FieldRep.h"

#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/DateValidation.h"
#include "entities/Function.h"
#include "entities/LinkControl.h"
#include "entities/ProcedureFieldInfo.h"
#include "entities/ProcedureInvokation.h"
#include "entities/Variable.h"
#include "model/ArchiveIO.h"
#include "model/EventRecmpFields.h"
#include "model/Field.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/MainFrameAccess.h"
#include "model/Ownership.h"
#include "model/ReferenceList.h"
#include "model/Table.h"
#include "model/ValidationData.h"

#include <algorithm>
#include <array>

IMPLEMENT_SERIAL(FieldRep, CObject, 0)

namespace
{
// The row for a kind sits at that kind's number in FieldRepData; several kinds share "txt_" or
// "lst_", so the prefix alone does not identify a kind.
struct ControlKindText
{
    const char* name;
    const char* prefix;
};

// Name and id prefix of each control kind, by kind.
constexpr std::array<ControlKindText, FieldRepData::ControlKindCount> controlKindTexts = {{
    {"Text Box", "txt_"},
    {"Combo Box", "lst_"},
    {"Date Control", "txt_"},
    {"Radio Button", "rad_"},
    {"Check Box", "chk_"},
    {"Text Area", "txt_"},
    {"FileUpload", "file_"},
    {"Password", "txt_"},
    {"Hidden", ""},
    {"Multiple Combo Box", "lst_"},
    {"Button", "btn_"},
    {"DateTime", "txt_"},
    {"Month", "lst_"},
    {"Year", "lst_"},
    {"Editable Text Box", "txt_"},
    {"Editable Combo Box", "lst_"},
}};

// The texts of a known kind; empty texts for any other.
ControlKindText TextsOfKind(int controlKind)
{
    // The range check comes before indexing; -1 or ControlKindCount gives the empty pair, so the
    // name and prefix come out empty.
    if (controlKind < 0 || controlKind >= FieldRepData::ControlKindCount)
        return {"", ""};
    return controlKindTexts[static_cast<std::size_t>(controlKind)];
}

// The control kind a field of the type and size shows by default.
int ControlKindForType(int typeCode, int size)
{
    // A varchar(100) becomes a text box and a varchar(101) a text area. Text, nvarchar and ntext
    // always get a text area whatever their size, and int, float, char and the other types fall to
    // a text box.
    switch (typeCode)
    {
    case FieldTypeDateTime:
        return FieldRepData::DateControl;
    case FieldTypeVarchar:
        return size < 101 ? FieldRepData::TextBox : FieldRepData::TextArea;
    case FieldTypeText:
    case FieldTypeNVarchar:
    case FieldTypeNText:
        return FieldRepData::TextArea;
    default:
        return FieldRepData::TextBox;
    }
}

// The column a lookup shows when its table has no front field: the first varchar result field of
// the function that is not the stored column.
Field* FirstVarcharResultField(const Function* function, const Field* backField)
{
    // Walks the output fields in the function's order and skips null entries, the back field
    // itself and every non-varchar column. It gives null when none is left, for example for a
    // table holding only an int key and a date.
    for (const ProcedureFieldInfo* result : function->GetOutputFields())
    {
        Field* field = result != nullptr ? result->GetField() : nullptr;
        if (field != nullptr && field != backField && field->GetTypeCode() == FieldTypeVarchar)
            return field;
    }
    return nullptr;
}
} // namespace

FieldRep::FieldRep() = default;

FieldRep::FieldRep(Field* field) : m_field(field), m_mandatory(MandatoryFor(field)) {}

// CObject and GridCellData are default-constructed, not copied from the source. Only the data is
// cloned, so each control owns its own FieldRepData and deleting one leaves the other intact.
FieldRep::FieldRep(const FieldRep& source)
    : CObject(), GridCellData(),
      m_data(source.m_data != nullptr ? new FieldRepData(*source.m_data) : nullptr),
      m_mandatory(source.m_mandatory)
{
}

// The field and the variable are not deleted here; the loader reads them with ReadRef, as
// references owned elsewhere.
FieldRep::~FieldRep()
{
    delete m_data;
    delete m_validation;
    DeleteAll(m_legacyValidations);
}

void FieldRep::AttachFieldRepData(FieldRepData* data)
{
    ReplaceOwned(m_data, data);
}

// Order matters. The field's size goes in as Max Length first, which GetBoxLength later reads as
// not set by the user, and a caption already in the data is kept. The control kind is then
// overwritten from the type, and a foreign key may overwrite it again with a combo box. Without
// data or field the method only attaches.
void FieldRep::SetFieldRepData(FieldRepData* data)
{
    AttachFieldRepData(data);
    if (m_data == nullptr || m_field == nullptr)
        return;
    m_data->SetMaxLength(m_field->GetSize());
    if (m_data->GetCaption().IsEmpty())
        m_data->SetCaption(m_field->GetDisplayName());
    m_data->SetControlKind(ControlKindForType(m_field->GetTypeCode(), m_field->GetSize()));
    if (m_field->IsForeignKey() && m_field->GetForeignField() != nullptr)
        MakeLookupComboBox();
}

// A varchar(50) field whose data still holds 50 gives 50 from GetLongestText. A user's 20 gives
// min(20, 50) = 20, and a user's 80 gives 50. A Text field's longest text is 0, so a user's 200
// stands. An editable combo box measures its front field instead, and without one its longest text
// is 0. Without a field, only the stored length counts, with negatives as 0.
int FieldRep::GetBoxLength() const
{
    const int stored = m_data != nullptr ? m_data->GetMaxLength() : 0;
    if (m_field == nullptr)
        return std::max(stored, 0);
    const Field* typed =
        m_data != nullptr && m_data->GetControlKind() == FieldRepData::EditableComboBox
            ? m_data->GetFrontField()
            : m_field;
    const int longest = typed != nullptr ? typed->GetLongestText() : 0;
    if (stored <= 0 || stored == m_field->GetSize())
        return longest;
    return longest == 0 ? stored : std::min(stored, longest);
}

void FieldRep::MakeLookupComboBox()
{
    // SetFieldRepData calls this only when the foreign field is non-null. With no open project, or
    // a referenced field not attached to a table, the data keeps the kind it already has.
    ForgeonProject* project = MainFrameAccess::GetProject();
    Table* lookupTable = m_field->GetForeignField()->GetTable();
    if (project == nullptr || lookupTable == nullptr)
        return;
    // false means an existing class is only looked up; none is created here.
    Class* lookupClass = project->GetClassForTable(lookupTable, false);
    Function* lookupFunction =
        lookupClass != nullptr ? lookupClass->FindFunctionByName("SelectAllRecords") : nullptr;
    if (lookupFunction == nullptr)
        return;

    // Nothing in the data changes until the function is found, so a missing class or function
    // leaves the settings as SetFieldRepData made them. The new ClassInvokation is handed to the
    // data through SetDataCall.
    m_data->SetControlKind(FieldRepData::ComboBox);
    auto* call = new ClassInvokation;
    call->SetFunction(lookupClass, lookupFunction);
    m_data->SetDataCall(call);
    // The key and display columns come from the table the function reports, not from lookupTable.
    // The back field holds the stored value, and the front field the shown text, which falls back
    // to the first varchar result.
    const Table* functionTable = lookupFunction->GetTable();
    Field* backField = functionTable != nullptr ? functionTable->GetPrimaryKeyField() : nullptr;
    Field* frontField = functionTable != nullptr ? functionTable->GetFrontField() : nullptr;
    if (frontField == nullptr)
        frontField = FirstVarcharResultField(lookupFunction, backField);
    m_data->SetBackField(backField);
    m_data->SetFrontField(frontField);
    m_data->SetAddedBySync(false);
}

void FieldRep::DeleteFieldRepData()
{
    delete m_data;
    m_data = nullptr;
}

void FieldRep::SetValidationData(ValidationData* validation)
{
    ReplaceOwned(m_validation, validation);
}

void FieldRep::DeleteValidationData()
{
    delete m_validation;
    m_validation = nullptr;
}

CString FieldRep::GetControlPrefix(int controlKind)
{
    return TextsOfKind(controlKind).prefix;
}

CString FieldRep::GetControlTypeNameOf(int controlKind)
{
    return TextsOfKind(controlKind).name;
}

CString FieldRep::GetControlTypeName() const
{
    return m_data != nullptr ? GetControlTypeNameOf(m_data->GetControlKind()) : CString();
}

CString FieldRep::GetControlId() const
{
    return m_data != nullptr ? GetControlName(GetControlPrefix(m_data->GetControlKind()))
                             : CString();
}

CString FieldRep::GetControlName(const CString& prefix) const
{
    if (m_data == nullptr)
        return CString();
    // A combo box on field CityId passes "lst_" joined to "CityId" through PageControlId; a
    // control without a field uses its caption instead.
    return PageControlId(prefix +
                         (m_field != nullptr ? m_field->GetFieldName() : m_data->GetCaption()));
}

EventRecmpFields* FieldRep::GetDefaultEventRecmpFields() const
{
    return m_data != nullptr ? m_data->GetDefaultEventRecmpFields() : nullptr;
}

bool FieldRep::IsFrontOrBackField(const Field* field) const
{
    // Pointers are compared, so a different Field object with the same name does not match.
    return m_data != nullptr && field != nullptr &&
           (m_data->GetFrontField() == field || m_data->GetBackField() == field);
}

bool FieldRep::UsesTable(const Table* table) const
{
    // The whole list is built and then searched; a null table is never reported as used.
    const std::vector<const Table*> tables = ReachedTables();
    return table != nullptr && std::ranges::find(tables, table) != tables.end();
}

// The list can hold a table more than once, for example when the class table is also among the
// function's used tables; ListTables then visits that table once per occurrence.
std::vector<const Table*> FieldRep::ReachedTables() const
{
    std::vector<const Table*> tables;
    if (m_data == nullptr)
        return tables;
    if (const ClassInvokation* call = m_data->GetDataCall())
    {
        if (call->GetClass() != nullptr && call->GetClass()->GetTable() != nullptr)
            tables.push_back(call->GetClass()->GetTable());
        if (call->GetFunction() != nullptr)
            tables.insert(tables.end(), call->GetFunction()->GetUsedTables().begin(),
                          call->GetFunction()->GetUsedTables().end());
    }
    for (const EventRecmpFields* events : m_data->GetEventRecmpFieldsList())
    {
        for (const EventClassRecompute* record : events->GetClassRecomputes())
        {
            if (record->fieldRep != nullptr && record->fieldRep->GetField() != nullptr &&
                record->fieldRep->GetField()->GetTable() != nullptr)
                tables.push_back(record->fieldRep->GetField()->GetTable());
        }
    }
    return tables;
}

void FieldRep::ListTables(ReferenceList& list)
{
    if (m_data == nullptr)
        return;
    // The removal lambdas capture this raw data pointer, so the data must still exist when the
    // list runs them.
    FieldRepData* data = m_data;
    // A control of a field uses every field of the tables its calls reach.
    if (m_field != nullptr)
    {
        // AddUse marks every field of each reached table as used, with no removal action attached.
        for (const Table* table : ReachedTables())
        {
            for (const Field* field : table->GetFields())
                list.AddUse(field);
        }
    }
    // ListTablesHeld lists what the data call reaches; when any of those goes, the lambda clears
    // the call out of the data.
    ClassInvokation::ListTablesHeld(list, data->GetDataCall(),
                                    [data] { data->ClearClassInvokation(); });
    const std::vector<EventRecmpFields*>& eventLists = data->GetEventRecmpFieldsList();
    // First pass: a recompute that refills a control on another table's field goes with that
    // table, and RemoveClassRecomputesOfTable drops all recomputes for that table at once.
    for (const EventRecmpFields* events : eventLists)
    {
        for (const EventClassRecompute* record : events->GetClassRecomputes())
        {
            if (record->fieldRep == nullptr || record->fieldRep->GetField() == nullptr)
                continue;
            const Table* table = record->fieldRep->GetField()->GetTable();
            list.Add(table, [data, table] { data->RemoveClassRecomputesOfTable(table); });
        }
    }
    // Second pass, over the same lists with non-const access: a recompute is tied to the table of
    // the class it calls, and its lambda removes only that recompute, keyed by its target control.
    for (EventRecmpFields* events : eventLists)
    {
        for (const EventClassRecompute* record : events->GetClassRecomputes())
        {
            const ClassInvokation* call = record->classInvokation;
            if (call == nullptr || call->GetClass() == nullptr)
                continue;
            FieldRep* recomputed = record->fieldRep;
            list.Add(call->GetClass()->GetTable(),
                     [events, recomputed] { events->RemoveClassRecompute(recomputed); });
        }
    }
}

bool FieldRep::MandatoryFor(const Field* field)
{
    return field == nullptr || !field->IsAllowNull();
}

// Field and variable are written as objects and loaded as references, while data and validation
// load as owned objects, which matches what the destructor deletes.
void FieldRep::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteObject(m_field);
        ar.WriteObject(m_data);
        ar.WriteObject(m_variable);
        ar.WriteObject(m_validation);
        WriteBoolInt(ar, m_mandatory);
        return;
    }

    const int version = ArchiveVersion();
    m_field = ReadRef<Field>(ar);
    m_data = ReadOwned<FieldRepData>(ar);
    m_variable = ReadRef<Variable>(ar);
    // Versions 48 to 53 hold a list, whose items stay in m_legacyValidations because Store writes
    // only the single validation. A version-50 file fills the list and leaves m_validation null;
    // from version 54 one validation is read.
    if (version > 47 && version < 54)
        ReadOwnedList(ar, m_legacyValidations);
    if (version > 53)
        m_validation = ReadOwned<ValidationData>(ar);
    // Before version 64 the flag is derived from the field read above, so the field must be read
    // first; a version-60 control on a nullable column loads as optional.
    m_mandatory = version > 63 ? ReadBoolInt(ar) : MandatoryFor(m_field);
}

// Comparison rules are listed before the data's own references, and the date rules' procedure
// links after them.
void FieldRep::ListReferences(ReferenceList& list)
{
    // A comparison rule goes with the variable it compares.
    if (ValidationData* validation = m_validation)
    {
        for (DateValidation* rule : validation->GetDateValidations())
            list.Add(rule->GetVariable(),
                     [validation, rule] { validation->RemoveDateValidation(rule); });
    }
    if (m_data != nullptr)
        m_data->ListReferences(list);
    if (m_validation == nullptr)
        return;
    // A date rule loses its call and the column it compares with when the procedure goes.
    for (DateValidation* rule : m_validation->GetDateValidations())
    {
        // One lambda serves both the result column and the procedure call: losing either one
        // removes the rule's procedure invocation.
        const auto drop = [rule] { rule->RemoveProcedureInvokation(); };
        list.Add(rule->GetResultField(), drop);
        ProcedureInvokation::ListHeld(list, rule->GetProcedureInvokation(), drop);
    }
}
