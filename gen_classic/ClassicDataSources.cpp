/*
 * Decides which data call of a classic page's control or report group can be run: only a call that
 * names a procedure is returned to the caller. When there is none, a data class function call
 * found in its place is filed in the report under one shared heading, named by the page and the
 * control or group. OfControl and OfGroup return the call, while NoteClassCall only files the
 * note.
 */
#include "gen_classic/ClassicDataSources.h"

#include "entities/ClassInvokation.h"
#include "entities/ProcedureInvokation.h"
#include "entities/ReportGroup.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/GenerationReport.h"
#include "model/LeftOutCalls.h"

namespace
{
constexpr const char* kClassCallsNotRun =
    "These calls of functions of data classes are not made by the classic pages, which run "
    "procedures:";

// Null both when the call is missing and when it names no procedure, so callers handle the two
// cases the same way.
const ProcedureInvokation* WithProcedure(const ProcedureInvokation* call)
{
    return call != nullptr && call->GetProcedure() != nullptr ? call : nullptr;
}

bool IsClassCall(const ClassInvokation* call)
{
    return call != nullptr && call->IsAssigned();
}
} // namespace

ClassicDataSources::ClassicDataSources(const FormInterface* page, GenerationReport& report)
    : m_page(page), m_report(report)
{
}

const ProcedureInvokation* ClassicDataSources::OfControl(const FieldRep& control) const
{
    const ProcedureInvokation* call = WithProcedure(control.GetFieldRepData()->GetDataProcedure());
    // A control without a procedure call may still carry a class call, and NoteClassCall files it
    // only when that call is assigned.
    if (call == nullptr)
        NoteClassCall(control);
    return call;
}

const ProcedureInvokation* ClassicDataSources::OfGroup(const ReportGroup& group) const
{
    const ProcedureInvokation* call = WithProcedure(group.GetProcedureCall());
    // Without a page there is no name to file the note under, so nothing is noted and the group is
    // still returned null.
    if (call == nullptr && m_page != nullptr && IsClassCall(group.GetClassCall()))
        m_report.NoteCallNotMade(kClassCallsNotRun, LeftOutCallName(*m_page, group),
                                 group.GetClassCall()->GetCalledName());
    return call;
}

void ClassicDataSources::NoteClassCall(const FieldRep& control) const
{
    const FieldRepData* data = control.GetFieldRepData();
    if (m_page != nullptr && data != nullptr && IsClassCall(data->GetDataCall()))
        m_report.NoteCallNotMade(kClassCallsNotRun, LeftOutCallName(*m_page, control),
                                 data->GetDataCall()->GetCalledName());
}
