/*
 * Drives the Assign Function dialog and edits a ClassInvokation in place. It lists the current
 * module's classes, the chosen class's user functions, the page's value-carrying field controls
 * and the chosen function's parameters. Open fills these in a fixed order, because the functions
 * depend on the selected class and the parameter rows depend on the chosen function and the
 * invocation's maps. Map, Unmap and Assign change the invocation, set m_changed and rebuild the
 * parameter rows, which resets the parameter selection. Once a function is assigned,
 * ShowAssignment locks the module, class and function choosers. When no invocation is passed, one
 * is created and owned through m_created until a caller takes it.
 */
#include "editors/logic/FunctionAssignment.h"

#include "editors/logic/ListLookup.h"
#include "entities/ApplicationReport.h"
#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/FormInterface.h"
#include "entities/Function.h"
#include "entities/Parameter.h"
#include "entities/ReportGroup.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Module.h"
#include "model/NamedQuestion.h"
#include "model/TypedText.h"
#include "platform/core/MessageBox.h"

namespace
{

// The controls whose field a parameter can take: a report's are the filters of its first
// group. Buttons carry no value and are left out.
std::vector<FieldRep*> FieldControlsOf(FormInterface& page)
{
    // A plain page offers all its controls; a report replaces them with its first group's filters,
    // or with none when it has no groups.
    std::vector<FieldRep*> controls = page.GetFieldReps();
    if (auto* report = dynamic_cast<ApplicationReport*>(&page))
        controls = report->GetReportGroups().empty()
                       ? std::vector<FieldRep*>{}
                       : report->GetReportGroups().front()->GetFilters();
    // Controls without a field are dropped so FillFields can dereference GetField on every
    // survivor; a control with no FieldRepData is kept.
    std::erase_if(controls,
                  [](const FieldRep* control)
                  {
                      return control->GetField() == nullptr ||
                             (control->GetFieldRepData() != nullptr &&
                              control->GetFieldRepData()->GetControlKind() == FieldRepData::Button);
                  });
    return controls;
}
} // namespace

// m_created is declared before m_invokation, so it is already built when m_invokation takes its
// pointer; a given invocation is used as is and m_created stays null.
FunctionAssignment::FunctionAssignment(const ForgeonProject& project, FormInterface& page,
                                       ClassInvokation* invokation, bool allowChange)
    : m_project(project), m_page(page),
      m_created(invokation == nullptr ? std::make_unique<ClassInvokation>() : nullptr),
      m_invokation(invokation == nullptr ? m_created.get() : invokation), m_allowChange(allowChange)
{
}

FunctionAssignment::~FunctionAssignment() = default;

const std::vector<ListColumn>& FunctionAssignment::FieldColumns()
{
    // The first column has no header and the name sits in the second, matching the two cells
    // FillFields puts in each row.
    static const std::vector<ListColumn> columns{{"", 4}, {"Fields", 56}};
    return columns;
}

const std::vector<ListColumn>& FunctionAssignment::ParameterColumns()
{
    // Two cells per row, the parameter name and then the mapped field, as FillParameters builds
    // them.
    static const std::vector<ListColumn> columns{{"Parameter", 30}, {"Field", 30}};
    return columns;
}

void FunctionAssignment::Open()
{
    // The offered module is the project's current one, selected at its position among the
    // project's modules.
    m_states.SetItems(IDC_MODULE, m_project.GetModuleNames());
    m_module = m_project.GetCurrentModule();
    m_states.Select(IDC_MODULE, PositionOf(m_project.GetModules(), m_module));
    m_classes.clear();
    std::vector<CString> names;
    // With no current module the class list is empty, so ChosenClass and ChosenFunction yield null
    // and no parameter rows are built.
    if (m_module != nullptr)
        for (Class* each : m_module->GetClasses())
        {
            m_classes.push_back(each);
            names.push_back(each->GetFieldName());
        }
    m_states.SetItems(IDC_CLASS, names);
    // The invocation's own class and function are preselected, so an already assigned invocation
    // opens showing its choice.
    m_states.Select(IDC_CLASS, PositionOf(m_classes, m_invokation->GetClass()));
    // FillFunctions must run after the class is selected, since it reads that selection, and
    // before the function is selected, since it replaces the function items.
    FillFunctions();
    m_states.Select(IDC_FUNCTION, PositionOf(m_functions, m_invokation->GetFunction()));
    FillFields();
    FillParameters();
    ShowAssignment();
}

void FunctionAssignment::ChooseModule(int index)
{
    m_states.Select(IDC_MODULE, index);
    // When ItemAt yields no module, m_module keeps its previous value.
    if (Module* module = ItemAt(m_project.GetModules(), index))
        m_module = module;
}

void FunctionAssignment::ChooseClass(int index)
{
    m_states.Select(IDC_CLASS, index);
    FillFunctions();
    // The old parameter rows belong to the previous class's function, so they and their selection
    // are cleared.
    m_parameterRows.clear();
    m_selectedParameter = -1;
}

void FunctionAssignment::ChooseFunction(int index)
{
    m_states.Select(IDC_FUNCTION, index);
    // Rebuilds the rows for the newly chosen function and clears the parameter selection.
    FillParameters();
}

void FunctionAssignment::Map()
{
    // Needs both a selected field row and a selected parameter of the chosen function; otherwise
    // nothing changes.
    Field* field = ItemAt(m_fields, m_selectedField);
    Parameter* parameter = SelectedParameter();
    if (field == nullptr || parameter == nullptr)
        return;
    // Maps are found by parameter name, so remapping a parameter replaces its field rather than
    // adding a second map.
    if (ClassParameterMap* map = m_invokation->FindParameterMapByName(parameter->GetFieldName()))
        map->m_field = field;
    else
        m_invokation->AddParameterMap(parameter, field);
    m_changed = true;
    // Rebuilding the rows shows the new field name but also resets m_selectedParameter to -1.
    FillParameters();
}

void FunctionAssignment::Unmap()
{
    Parameter* parameter = SelectedParameter();
    // Nothing happens without a selected parameter or unless the user answers Yes.
    if (parameter == nullptr ||
        AfxMessageBox(
            NamedQuestion("Do you really want to remove the mapping?", parameter->GetFieldName()),
            MB_YESNO) != IDYES)
        return;
    // A parameter shown as NOT_ASSIGNED has no map, so confirming leaves the invocation and
    // m_changed as they were.
    if (ClassParameterMap* map = m_invokation->FindParameterMapByName(parameter->GetFieldName()))
    {
        m_invokation->RemoveParameterMap(map);
        m_changed = true;
    }
    FillParameters();
}

void FunctionAssignment::Assign()
{
    Class* chosenClass = ChosenClass();
    Function* function = ChosenFunction();
    if (chosenClass == nullptr || function == nullptr)
        return;
    m_invokation->SetFunction(chosenClass, function);
    m_changed = true;
    FillParameters();
    // A function is now assigned, so ShowAssignment shows its name and locks the choosers.
    ShowAssignment();
}

bool FunctionAssignment::TakeOrDropChoices()
{
    // Only asked when the invocation has no function yet and the user has chosen one.
    if (m_invokation->GetFunction() == nullptr && ChosenFunction() != nullptr)
    {
        // Assign rebuilds the rows and clears the selection, so the selected parameter index is
        // saved first and put back.
        const int parameter = m_selectedParameter;
        switch (AskAboutChoice(
            "function", ChosenClass()->GetFieldName() + "." + ChosenFunction()->GetFieldName(),
            "assigned", "Assign"))
        {
        case IDYES:
            Assign();
            // The rows are the same function's: the parameter selected stays for "<".
            m_selectedParameter = parameter;
            break;
        case IDNO:
            break;
        // Any answer other than Yes or No, such as Cancel, keeps the dialog open.
        default:
            return false;
        }
    }
    // A map of a function not assigned goes with the assignment: only the assigned one's counts.
    Field* field = ItemAt(m_fields, m_selectedField);
    Parameter* parameter =
        ChosenFunction() == m_invokation->GetFunction() ? SelectedParameter() : nullptr;
    if (field == nullptr || parameter == nullptr)
        return true;
    const ClassParameterMap* map = m_invokation->FindParameterMapByName(parameter->GetFieldName());
    // A field already passed to that parameter needs no question.
    if (map != nullptr && map->m_field == field)
        return true;
    // E.g. field Amount selected with parameter qty unmapped asks whether Amount is to be passed
    // to "qty"; Yes maps it through Map.
    switch (AskAboutChoice("field", field->GetFieldName(),
                           "passed to the parameter \"" + parameter->GetFieldName() + "\"", "Pass"))
    {
    case IDYES:
        Map();
        return true;
    case IDNO:
        return true;
    default:
        return false;
    }
}

Parameter* FunctionAssignment::SelectedParameter() const
{
    Function* function = ChosenFunction();
    // m_selectedParameter is a row index into the chosen function's parameters, in the same order
    // FillParameters lists them.
    return function != nullptr ? ItemAt(function->GetParameters(), m_selectedParameter) : nullptr;
}

Class* FunctionAssignment::ChosenClass() const
{
    return ItemAt(m_classes, m_states.GetSelection(IDC_CLASS));
}

Function* FunctionAssignment::ChosenFunction() const
{
    // No function counts as chosen without a chosen class.
    return ChosenClass() != nullptr ? ItemAt(m_functions, m_states.GetSelection(IDC_FUNCTION))
                                    : nullptr;
}

void FunctionAssignment::FillFunctions()
{
    // Cleared first so a class change never mixes in the previous class's functions; with no class
    // it stays empty.
    m_functions.clear();
    if (Class* chosen = ChosenClass())
        chosen->GetUserFunctions(m_functions);
    std::vector<CString> names;
    for (const Function* each : m_functions)
        names.push_back(each->GetFieldName());
    m_states.SetItems(IDC_FUNCTION, names);
}

void FunctionAssignment::FillFields()
{
    m_fields.clear();
    m_fieldRows.clear();
    for (const FieldRep* control : FieldControlsOf(m_page))
    {
        m_fields.push_back(control->GetField());
        // m_fields and m_fieldRows are filled in step, so a field row index selects the same entry
        // in m_fields.
        m_fieldRows.push_back(ListRow{{"", control->GetField()->GetFieldName()}});
    }
}

void FunctionAssignment::FillParameters()
{
    m_parameterRows.clear();
    // Every refill drops the parameter selection, since row indices may now refer to another
    // function's parameters.
    m_selectedParameter = -1;
    Function* function = ChosenFunction();
    if (function == nullptr)
        return;
    for (const Parameter* parameter : function->GetParameters())
    {
        // A map whose field is null also shows as NOT_ASSIGNED.
        const ClassParameterMap* map =
            m_invokation->FindParameterMapByName(parameter->GetFieldName());
        m_parameterRows.push_back(
            ListRow{{parameter->GetFieldName(), map != nullptr && map->m_field != nullptr
                                                    ? map->m_field->GetFieldName()
                                                    : CString("NOT_ASSIGNED")}});
    }
}

void FunctionAssignment::ShowAssignment()
{
    const Function* function = m_invokation->GetFunction();
    const Class* invoked = m_invokation->GetClass();
    // Shows e.g. "Order.Total" for class Order and function Total, or ".Total" when the invocation
    // has a function but no class.
    m_states.SetText(IDC_FUNCTION_NAME,
                     function == nullptr
                         ? CString("Function not assigned.")
                         : (invoked != nullptr ? invoked->GetFieldName() : CString()) + "." +
                               function->GetFieldName());
    // Module and Assign stay usable only while nothing is assigned; class and function also need
    // m_allowChange.
    const bool open = function == nullptr;
    for (int id : {IDC_ASSIGN, IDC_MODULE})
        m_states.Enable(id, open);
    for (int id : {IDC_CLASS, IDC_FUNCTION})
        m_states.Enable(id, open && m_allowChange);
}
