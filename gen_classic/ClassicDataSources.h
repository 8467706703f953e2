#pragma once

class FieldRep;
class FormInterface;
class GenerationReport;
class ProcedureInvokation;
class ReportGroup;

// The data sources of one classic page, each judged here: a classic page runs procedures only,
// so it fills a control's list or a report group's rows from a call that names a procedure. A
// control or group whose data comes from a function of a data class (the ASP.NET pages' call),
// which no classic page can run, is written without it, and the call is noted in the run's
// report.
class ClassicDataSources
{
public:
    ClassicDataSources(const FormInterface* page, GenerationReport& report);

    // The control's procedure call when it names a procedure; else null, a class call of the
    // control noted.
    const ProcedureInvokation* OfControl(const FieldRep& control) const;
    // The report group's likewise; the group is named by its place in the report.
    const ProcedureInvokation* OfGroup(const ReportGroup& group) const;
    // The control's call of a function of a data class, when it has one, noted as not made (what
    // a class recompute of the control on another control's event runs).
    void NoteClassCall(const FieldRep& control) const;

private:
    const FormInterface* m_page;
    GenerationReport& m_report;
};
