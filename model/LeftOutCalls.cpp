/*
 * Names a page's calls for a run's report, from the page name and the control's field or the
 * group's place.
 */
#include "model/LeftOutCalls.h"

#include "entities/ApplicationReport.h"
#include "entities/FormInterface.h"
#include "entities/ReportGroup.h"
#include "model/Field.h"
#include "model/FieldRep.h"

#include <algorithm>
#include <string>
#include <vector>

CString LeftOutCallName(const FormInterface& page, const FieldRep& control)
{
    const Field* field = control.GetField();
    return page.GetFormName() + ": " + (field != nullptr ? field->GetFieldName() : CString());
}

CString LeftOutCallName(const FormInterface& page, const ReportGroup& group)
{
    const ApplicationReport* owner = group.GetReport();
    const std::vector<ReportGroup*> none;
    const std::vector<ReportGroup*>& groups = owner != nullptr ? owner->GetReportGroups() : none;
    // Counts from 1; a group missing from its report's list gets the list size plus one, so 1 when
    // there is no report.
    const auto place = std::ranges::find(groups, &group) - groups.begin() + 1;
    return page.GetFormName() + ": group " + std::to_string(place).c_str();
}
