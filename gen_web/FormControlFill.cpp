/*
 * Generates the C# methods that give a form page's controls their content on a first request. Each
 * Write method emits one C# method into the output TextFile, drawing calls, parameter values and
 * per-kind column fills from the shared CodeBehindFragments. The fragments also track which tables
 * already have a data object, so a second call on the same table reuses the object instead of
 * declaring it again. On the Update page, WriteUpdateInitializeControls collects the recomputed
 * combos into m_deferredCombos, and WriteInitAndSetRecomputingCombo writes them later, so both
 * must run in that order on the same object. fillControls reads the record through the data
 * object's SelectRecord and fills each control from its column by the control's kind.
 */
#include "gen_web/FormControlFill.h"

#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/Form.h"
#include "entities/Function.h"
#include "gen_web/CodeBehindFragments.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageDataCalls.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/Identifiers.h"
#include "model/Table.h"
#include "model/TextFile.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>

namespace
{
// The front field's column name, escaped to sit inside a C# string literal; the list helpers get
// it before the back name.
CString FrontName(const FieldRep& control)
{
    return EscapeCSharpString(control.GetFieldRepData()->GetFrontField()->GetFieldName());
}

// The back field's column name, escaped the same way; the selection helpers match the stored value
// on this column.
CString BackName(const FieldRep& control)
{
    return EscapeCSharpString(control.GetFieldRepData()->GetBackField()->GetFieldName());
}

// The table of the call's class, which every call the page writes has.
CString CallTableName(const ClassInvokation& call)
{
    // The declaration "m_<table>" and every "m_<table>.Fn(" call take the member name from here,
    // so the two always agree.
    return CSharpIdentifierPart(call.GetClass()->GetTable()->GetTableName());
}
} // namespace

// The controls are moved in, while page, out and fragments are held by reference and must outlive
// this object.
FormControlFill::FormControlFill(FormInterface& page, Table* table, std::vector<FieldRep*> controls,
                                 TextFile& out, CodeBehindFragments& fragments,
                                 const CString& dataObject)
    : m_page(page), m_table(table), m_controls(std::move(controls)), m_out(out),
      m_fragments(fragments), m_dataObject(dataObject)
{
}

// Keeps only the controls that have a field and a data part and were not added by sync. The list
// is rebuilt on every call, so callers inside loops pay for a fresh copy each time.
std::vector<FieldRep*> FormControlFill::PlacedControls() const
{
    std::vector<FieldRep*> placed;
    for (FieldRep* control : m_controls)
    {
        if (control != nullptr && control->GetField() != nullptr &&
            control->GetFieldRepData() != nullptr && !control->GetFieldRepData()->IsAddedBySync())
            placed.push_back(control);
    }
    return placed;
}

void FormControlFill::WriteInitializeHead(int indent)
{
    // Resets the fragments' declared names, so this method starts without the names of a method
    // written before it.
    m_fragments.ClearDeclaredNames();
    m_out.Write(indent, "void initializeControls()\n");
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1,
                "//Controls which have defined population method are initialized here\n");
    // dataTable and cntrl are declared once here, and every fill below assigns to these same
    // locals.
    m_out.Write(indent + 1, "DataTable dataTable = new DataTable();\n");
    m_out.Write(indent + 1, "ControlFieldHandler cntrl = new ControlFieldHandler();\n");
}

void FormControlFill::WriteAddInitializeControls(int indent)
{
    WriteInitializeControls(indent, Fill::CombosAndTexts);
}

void FormControlFill::WriteFilterInitializeControls(int indent)
{
    // Clears the data objects, so every table used in this method gets its own declaration here.
    m_fragments.ClearObjects();
    WriteInitializeControls(indent, Fill::CombosWithZeros);
}

void FormControlFill::WriteComboInitializeControls(int indent)
{
    m_fragments.ClearObjects();
    WriteInitializeControls(indent, Fill::Combos);
}

void FormControlFill::WriteInitializeControls(int indent, Fill fill)
{
    WriteInitializeHead(indent);
    for (FieldRep* control : PlacedControls())
    {
        // A combo with typed items gets those items and no data call.
        if (WriteTypedItems(*control, indent + 1))
            continue;
        // A control that an event recomputes is left to that recompute, unless
        // RecomputesSameBackField holds for it.
        if (m_page.IsFieldRecomputedOnEvent(control->GetField(), false) &&
            !FormInterface::RecomputesSameBackField(control))
            continue;
        const int kind = ControlKind(*control);
        if (IsComboControlKind(kind))
        {
            // The call must show both the front and the back field; without such a call the combo
            // is left empty.
            const ClassInvokation* call =
                m_fragments.Calls().OfControl(*control, PageDataCalls::Shown::frontAndBack);
            if (call == nullptr)
                continue;
            // The call's parameter values are written before the object and the call that uses
            // them.
            m_fragments.WriteCallParameterValues(*call, indent + 1, /*detailRow=*/false);
            WriteDataObjectDeclaration(*call, indent + 1);
            m_out.Write(indent + 1, "dataTable = m_%s.%s(", CallTableName(*call),
                        CSharpIdentifier(call->GetFunction()->GetFieldName()));
            // With CombosWithZeros, true is passed, so every argument becomes "0" for a filter;
            // the other modes pass false.
            m_fragments.WriteCallArguments(*call->GetFunction(), fill == Fill::CombosWithZeros);
            m_out.Write(0, ");\n");
            // A plain ComboBox goes through the drop-down helper; the other combo kind goes
            // through the editable one.
            m_out.Write(indent + 1,
                        kind == FieldRepData::ComboBox
                            ? "cntrl.AddItemsToDropDownListFromDataTable(dataTable, %s , \"%s\", "
                              "\"%s\");\n"
                            : "cntrl.AddItemsToEditableDropDownListFromDataTable(dataTable, %s , "
                              "\"%s\", \"%s\");\n",
                        ControlName(*control), FrontName(*control), BackName(*control));
        }
        else if (fill == Fill::CombosAndTexts &&
                 (kind == FieldRepData::TextBox || kind == FieldRepData::TextArea))
            WriteTextFromDataCall(*control, indent + 1);
    }
    m_out.Write(0, "\n");
    m_out.Write(indent, "}\n");
}

bool FormControlFill::WriteTypedItems(const FieldRep& control, int indent)
{
    // Returns false for a non-combo or a combo without typed items, so the caller goes on with its
    // own fill.
    if (!IsComboControlKind(ControlKind(control)) || GetTypedItems(control).empty())
        return false;
    m_out.Write(indent, "cntrl.AddTypedItems(this.%s, %s);\n", ControlName(control),
                TypedItemArrays(control, /*withTexts=*/true));
    return true;
}

void FormControlFill::WriteTextFromDataCall(const FieldRep& control, int indent)
{
    // A text control needs only its shown front column.
    const ClassInvokation* call =
        m_fragments.Calls().OfControl(control, PageDataCalls::Shown::front);
    if (call == nullptr)
        return;
    WriteDataObjectDeclaration(*call, indent);
    m_out.Write(0, "\n");
    // members=false: the arguments come from Request.Params, since this fill runs on the Add page,
    // which has no stored values.
    WriteMemberCall(*call, indent, /*members=*/false);
    // A TextBox is set through Text, a TextArea through Value.
    m_out.Write(indent,
                ControlKind(control) == FieldRepData::TextBox
                    ? "this.%s.Text = cntrl.GetValueFromDataTable(dataTable, \"%s\");\n"
                    : "this.%s.Value = cntrl.GetValueFromDataTable(dataTable, \"%s\");\n",
                ControlName(control), FrontName(control));
}

void FormControlFill::WriteUpdateInitializeControls(int indent)
{
    WriteInitializeHead(indent);
    // The back fields met so far in this method, shared with every FindSharedBackField call, so a
    // second control on the same back field can be told apart from the first.
    std::vector<const Field*> backFieldsMet;
    for (FieldRep* control : PlacedControls())
    {
        // Only combos with a data call that shows both fields are filled here; a combo with typed
        // items gets its items and nothing more.
        if (WriteTypedItems(*control, indent + 1) || !IsComboControlKind(ControlKind(*control)) ||
            m_fragments.Calls().OfControl(*control, PageDataCalls::Shown::frontAndBack) == nullptr)
            continue;
        // A combo that another control recomputes is filled later, in initAndSetRecomputingCombo.
        if (IsRecomputeTarget(m_page, control))
        {
            m_deferredCombos.push_back(control);
            continue;
        }
        // A shared back field gives the stored value only when a control keeps it in a member.
        const Field* shared = FindSharedBackField(*control, backFieldsMet);
        // Example: combos A then B with back field F. For A, the scan meets B, stores F and
        // returns null, so A uses its own name. For B, the scan meets A and finds F already
        // stored, so B uses F's name when a control of F keeps a member.
        WriteSelectedComboFill(*control, indent + 1,
                               shared != nullptr && HasValueMemberFor(shared)
                                   ? shared->GetFieldName()
                                   : ControlName(*control));
    }
    m_out.Write(0, "\n");
    m_out.Write(indent, "}\n");
}

void FormControlFill::WriteSelectedComboFill(const FieldRep& control, int indent,
                                             const CString& value)
{
    const ClassInvokation* call =
        m_fragments.Calls().OfControl(control, PageDataCalls::Shown::frontAndBack);
    if (call == nullptr)
        return;
    const CString name = ControlName(control);
    WriteDataObjectDeclaration(*call, indent);
    WriteMemberCall(*call, indent, /*members=*/true);
    if (ControlKind(control) == FieldRepData::ComboBox)
    {
        // For a plain ComboBox the value argument is unused: the list is filled, then selected by
        // the back column.
        m_out.Write(indent,
                    "cntrl.AddItemsToDropDownListFromDataTable(dataTable, %s , \"%s\", \"%s\");\n",
                    name, FrontName(control), BackName(control));
        m_out.Write(indent, "cntrl.SetSelectedItemForDropDownList(dataTable, %s, \"%s\");\n", name,
                    BackName(control));
        return;
    }
    m_out.Write(
        indent,
        "cntrl.AddItemsToEditableDropDownListFromDataTable(dataTable, %s,\"%s\", \"%s\");\n", name,
        FrontName(control), BackName(control));
    // Editable combo: the text box "<name>_editable" gets the text of the item whose back value is
    // m_<value>, and the list's Text is set from its own member m_<name>.
    m_out.Write(indent, "this.%s_editable.Text= ", name);
    m_out.Write(
        0, "cntrl.SetSelectedItemForEditableDropDownList(dataTable, %s , \"%s\", \"%s\",m_%s);\n",
        name, FrontName(control), BackName(control), value);
    m_out.Write(indent, "this.%s.Text= m_%s;\n", name, name);
    m_out.Write(0, "\n");
}

const Field* FormControlFill::FindSharedBackField(const FieldRep& control,
                                                  std::vector<const Field*>& met) const
{
    // A null back field never counts as shared, so the result is null.
    const Field* back = control.GetFieldRepData()->GetBackField();
    for (const FieldRep* other : PlacedControls())
    {
        if (other == &control || other->GetFieldRepData()->GetBackField() != back ||
            back == nullptr)
            continue;
        // met outlives this call, so a back field stored while scanning an earlier control counts
        // as met for later ones.
        if (std::find(met.begin(), met.end(), back) != met.end())
            return back;
        met.push_back(back);
    }
    return nullptr;
}

void FormControlFill::WriteInitAndSetRecomputingCombo(int indent)
{
    // A method of its own: the data objects of initializeControls are not in scope here.
    m_fragments.ClearObjects();
    // Registers the form's own table, so a call on that table writes no local object declaration.
    m_fragments.AddUnique(m_table);
    m_out.Write(indent, "void initAndSetRecomputingCombo()\n");
    m_out.Write(indent, "{\n");
    // The locals are written only when some combo was deferred; otherwise the method body is
    // empty.
    if (!m_deferredCombos.empty())
    {
        m_out.Write(indent + 1, "DataTable dataTable = new DataTable();\n");
        m_out.Write(indent + 1, "ControlFieldHandler cntrl = new ControlFieldHandler();\n");
    }
    // Every deferred list is filled before any stored choice is selected.
    for (const FieldRep* control : m_deferredCombos)
        WriteSelectedComboFill(*control, indent + 1, ControlName(*control));
    for (const FieldRep* control : m_deferredCombos)
        m_fragments.WriteStoredChoiceSelection(*control, indent + 1,
                                               "this.m_" + ControlName(*control));
    m_out.Write(indent, "}\n");
}

void FormControlFill::WriteFillControls(int indent)
{
    const int i = indent;
    m_out.Write(i, "void fillControls(string id)\n");
    m_out.Write(i, "{\n");
    // Every row and column returned by SelectRecord passes through the per-control column fills
    // written below.
    m_out.Write(i + 1, "DataTable dataTable = %s.SelectRecord(id);\n", m_dataObject);
    m_out.Write(i + 1, "int numColumns = dataTable.Columns.Count;\n");
    m_out.Write(i + 1, "int numRows = dataTable.Rows.Count;\n");
    m_out.Write(i + 1, "for (int i = 0; i < numRows; i++)\n");
    m_out.Write(i + 1, "{\n");
    m_out.Write(i + 2, "DataRow r = dataTable.Rows[i];\n");
    m_out.Write(i + 2, "for (int j = 0; j < numColumns; j++)\n");
    m_out.Write(i + 2, "{\n");
    m_out.Write(i + 3, "String columnName = dataTable.Columns[j].ColumnName.ToString();\n");
    WriteColumnFills(i + 3);
    m_out.Write(i + 2, "}\n");
    m_out.Write(i + 1, "}\n");
    // When no row comes back, the page shows that the record is missing.
    m_out.Write(i + 1, "if (numRows == 0)\n");
    m_out.Write(i + 2, "new UtilHandler().ShowRecordMissing(this);\n");
    m_out.Write(i, "}\n");
}

void FormControlFill::WriteColumnFills(int indent)
{
    for (const FieldRep* control : m_controls)
    {
        if (control == nullptr || control->GetField() == nullptr ||
            control->GetFieldRepData() == nullptr)
            continue;
        if (control->GetFieldRepData()->IsAddedBySync())
            return;
        switch (ControlKind(*control))
        {
        case FieldRepData::TextBox:
            m_fragments.WriteTextColumnFill(*control, indent);
            break;
        case FieldRepData::ComboBox:
        case FieldRepData::EditableComboBox:
            // A combo that another control recomputes gets its list, and its selection, later.
            m_fragments.WriteComboColumnFill(
                *control, indent,
                /*select=*/!IsRecomputeTarget(m_page, control) ||
                    m_fragments.Calls().OfControl(*control, PageDataCalls::Shown::frontAndBack) ==
                        nullptr);
            break;
        case FieldRepData::RadioButton:
            m_fragments.WriteRadioColumnFill(*control, indent);
            break;
        case FieldRepData::CheckBox:
            m_fragments.WriteCheckBoxColumnFill(*control, indent);
            break;
        case FieldRepData::DateControl:
        case FieldRepData::TextArea:
            m_fragments.WriteValueColumnFill(*control, indent);
            break;
        case FieldRepData::FileUpload:
            m_fragments.WriteFileColumnFill(*control, indent);
            break;
        // Password, Hidden and any other kind get no value from the record here.
        default:
            break;
        }
    }
}

void FormControlFill::WriteDataObjectDeclaration(const ClassInvokation& call, int indent)
{
    // AddUnique returns true when the table already has its object, so nothing is written.
    if (m_fragments.AddUnique(call.GetClass()->GetTable()))
        return;
    const CString className = CSharpIdentifier(call.GetClass()->GetFieldName());
    // For a class C on a table T this writes "C m_T = new C(); ", matching the member name that
    // CallTableName gives.
    m_out.Write(indent, "%s m_%s = new %s(); \n", className, CallTableName(call), className);
}

void FormControlFill::WriteMemberCall(const ClassInvokation& call, int indent, bool members)
{
    m_out.Write(indent, "dataTable = m_%s.%s(", CallTableName(call),
                CSharpIdentifier(call.GetFunction()->GetFieldName()));
    // The first argument has no separator; each later one gets a comma.
    const char* separator = "";
    for (const ClassParameterMap* map : call.GetParameterMaps())
    {
        // A map without a field adds no argument at all.
        if (map == nullptr || map->m_field == nullptr)
            continue;
        const CString field = map->m_field->GetFieldName();
        // Example: a mapped field region gives "this.m_region" when a placed control keeps its
        // value in a member, else "this.Request.Params["region"]".
        if (members && HasValueMemberFor(map->m_field))
            m_out.Write(0, "%sthis.m_%s", separator, field);
        else
            m_out.Write(0, "%sthis.Request.Params[\"%s\"]", separator, EscapeCSharpString(field));
        separator = ",";
    }
    m_out.Write(0, ");\n");
}

bool FormControlFill::HasValueMemberFor(const Field* field) const
{
    const std::vector<FieldRep*> placed = PlacedControls();
    return std::ranges::any_of(placed,
                               [field](const FieldRep* control) {
                                   return control->GetField() == field && HasValueMember(*control);
                               });
}
