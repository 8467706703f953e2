/*
 * Finds what a single-record report's Add, Update and Delete buttons act on. It works in stages
 * and returns early. Without a table or module, nothing is set. Add only needs the table's master
 * form. The key, the Update page and the data class are set only when the first group's class
 * belongs to the report's table and that table has a primary key name. WrittenIds then lists Prior
 * and Next followed by whichever targets were found.
 */
#include "gen_web/ReportRecordButtons.h"

#include "entities/ApplicationReport.h"
#include "entities/Class.h"
#include "entities/ClassInvokation.h"
#include "entities/Form.h"
#include "entities/ReportGroup.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageFileKinds.h"
#include "model/ForgeonProject.h"
#include "model/Module.h"
#include "model/Table.h"

ReportRecordButtons::ReportRecordButtons(const ForgeonProject& project,
                                         const ApplicationReport& report)
{
    Table* table = report.GetTable();
    Module* module = report.GetModule();
    if (table == nullptr || module == nullptr)
        return;
    const Form* form = module->GetMasterFormForTable(table, false);
    addPage = form != nullptr ? form->FindAspFileByType(formAddFileKind) : nullptr;
    const std::vector<ReportGroup*>& groups = report.GetReportGroups();
    const ClassInvokation* call =
        groups.empty() || groups.front() == nullptr ? nullptr : groups.front()->GetClassCall();
    const Class* rowsClass = call != nullptr ? call->GetClass() : nullptr;
    // For example, a report whose group calls a class of another table still gets Add, but no
    // Update or Delete button.
    if (rowsClass == nullptr || rowsClass->GetTable() != table)
        return;
    keyName = GetPrimaryKeyName(table);
    if (keyName.IsEmpty())
        return;
    updatePage = form != nullptr ? form->FindAspFileByType(formUpdateFileKind) : nullptr;
    dataClass = project.GetClassForTable(table, false);
}

std::vector<const char*> ReportRecordButtons::WrittenIds() const
{
    std::vector<const char*> ids = {"Prior", "Next"};
    if (addPage != nullptr)
        ids.push_back("Add");
    if (updatePage != nullptr)
        ids.push_back("Update");
    if (Deletes())
        ids.push_back("Delete");
    return ids;
}
