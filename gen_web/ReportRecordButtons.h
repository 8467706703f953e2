#pragma once

#include "platform/core/CString.h"

#include <vector>

class ApplicationReport;
class AspFile;
class Class;
class ForgeonProject;

// What the record buttons of a single-record report's page act on; a button whose target the
// report lacks is not written. The record's key is the primary key of the report's own table when
// the report's rows are that table's records (its group calls a function of the table's class);
// Add opens the Add page of the table's form, Update that form's Update page on the shown record,
// and Delete deletes the shown record through the table's data class, for the roles that may act
// on that Update page, where the record is deleted otherwise.
struct ReportRecordButtons
{
    ReportRecordButtons(const ForgeonProject& project, const ApplicationReport& report);

    bool HasRecordKey() const { return !keyName.IsEmpty(); }
    // The ids of the buttons that the page has, in their order: Prior and Next always.
    std::vector<const char*> WrittenIds() const;
    bool Deletes() const { return dataClass != nullptr && updatePage != nullptr; }

    CString keyName;
    const AspFile* addPage = nullptr;
    // Null without a record key, as dataClass.
    const AspFile* updatePage = nullptr;
    const Class* dataClass = nullptr;
};
