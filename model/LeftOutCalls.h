#pragma once

#include "platform/core/CString.h"

class FieldRep;
class FormInterface;
class ReportGroup;

// The name a run's report gives a call of a page, alike for every generator: "<page>: <field>"
// for a control's call, "<page>: group <n>" for a report group's, by its place in the report.
CString LeftOutCallName(const FormInterface& page, const FieldRep& control);
CString LeftOutCallName(const FormInterface& page, const ReportGroup& group);
