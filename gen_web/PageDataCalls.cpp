#include "gen_web/PageDataCalls.h"

#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/Function.h"
#include "entities/Procedure.h"
#include "entities/ProcedureInvokation.h"
#include "entities/ReportGroup.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/GenerationReport.h"
#include "model/LeftOutCalls.h"
#include "model/Table.h"

namespace
{
// What keeps the page's code from making the call; empty when nothing does.
CString ClassCallFault(const ClassInvokation& call)
{
    if (call.GetFunction() == nullptr)
        return "its call of the class " + call.GetClass()->GetFieldName() + " names no function";
    if (call.GetClass() == nullptr)
        return "its call of the function " + call.GetFunction()->GetFieldName() + " names no class";
    if (call.GetClass()->GetTable() == nullptr)
        return "it calls " + call.GetCalledName() +
               ", whose class has no table, so no data class is written for it";
    return CString();
}

// What the control lacks to show what its call returns; empty when nothing.
CString FieldsFault(const FieldRepData& data, PageDataCalls::Shown shown)
{
    if (shown == PageDataCalls::Shown::nothing)
        return CString();
    if (data.GetFrontField() == nullptr)
        return "it shows no field of what its call returns";
    if (shown == PageDataCalls::Shown::frontAndBack && data.GetBackField() == nullptr)
        return "it stores no field of what its call returns";
    return CString();
}

constexpr const char* kProceduresNotCalled =
    "These procedure calls are not made by the ASP.NET pages, which call functions of data "
    "classes:";

// The data source of a control or a report group as the page can write it: the call; or why it
// is left out (a fault of the project), or the procedure it calls, which no ASP.NET page calls;
// none of them without a data source.
struct Verdict
{
    const ClassInvokation* call = nullptr;
    CString fault;
    CString procedure;

    bool IsWritten() const { return fault.IsEmpty() && procedure.IsEmpty(); }
};

// Judges a class call (with the fields that the control shownBy shows of it for its use), else
// a procedure call.
Verdict Judge(const ClassInvokation* call, const ProcedureInvokation* procedureCall,
              const FieldRepData* shownBy = nullptr,
              PageDataCalls::Shown shown = PageDataCalls::Shown::nothing)
{
    if (call != nullptr && call->IsAssigned())
    {
        CString fault = ClassCallFault(*call);
        if (fault.IsEmpty() && shownBy != nullptr)
            fault = FieldsFault(*shownBy, shown);
        return {call, fault, CString()};
    }
    if (procedureCall != nullptr && procedureCall->GetProcedure() != nullptr)
        return {nullptr, CString(), procedureCall->GetProcedure()->GetName()};
    return {};
}

// Names the call the verdict leaves out in the report.
void NameLeftOut(const Verdict& verdict, const CString& name, GenerationReport& report)
{
    if (!verdict.fault.IsEmpty())
        report.AddLeftOutCall(name, verdict.fault);
    else
        report.NoteCallNotMade(kProceduresNotCalled, name, verdict.procedure);
}
} // namespace

PageDataCalls::PageDataCalls(const FormInterface& page, GenerationReport& report)
    : m_page(page), m_report(report)
{
}

const ClassInvokation* PageDataCalls::OfControl(const FieldRep& control, Shown shown) const
{
    const FieldRepData& data = *control.GetFieldRepData();
    const Verdict verdict = Judge(data.GetDataCall(), data.GetDataProcedure(), &data, shown);
    if (verdict.IsWritten())
        return verdict.call;
    NameLeftOut(verdict, LeftOutCallName(m_page, control), m_report);
    return nullptr;
}

const ClassInvokation* PageDataCalls::OfGroup(const ReportGroup& group) const
{
    const Verdict verdict = Judge(group.GetClassCall(), group.GetProcedureCall());
    if (verdict.IsWritten())
        return verdict.call;
    NameLeftOut(verdict, LeftOutCallName(m_page, group), m_report);
    return nullptr;
}
