#pragma once

#include "platform/core/CString.h"

class ClassInvokation;
class FieldRep;
class FormInterface;
class GenerationReport;
class ReportGroup;

// The data calls of one page that its code-behind writes, each judged here: the page's code
// calls a function of a data class, so a call is written when it names a function of a class
// whose data class the site has (a class with a table) and the control has the fields it shows
// of what the call returns. A call that cannot be written is named in the run's report as left
// out of the page; a data source that no ASP.NET page calls (a procedure, the classic pages'
// call) is noted.
class PageDataCalls
{
public:
    // What a use of a control's call shows of the rows it returns.
    enum class Shown
    {
        nothing,
        // The front field, as a text.
        front,
        // The front and back fields, as a list.
        frontAndBack,
    };

    PageDataCalls(const FormInterface& page, GenerationReport& report);

    // The control's data call when the page can write it for that use; else null, the control's
    // data source, when it has one, named in the report.
    const ClassInvokation* OfControl(const FieldRep& control, Shown shown) const;
    // The report group's call likewise; the group is named by its place in the report.
    const ClassInvokation* OfGroup(const ReportGroup& group) const;

private:
    const FormInterface& m_page;
    GenerationReport& m_report;
};
