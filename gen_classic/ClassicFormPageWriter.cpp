/*
 * Holds the shared pieces of the classic data-entry page writers: template loading, list sections,
 * the button cell with its hidden inputs, and key reads for action pages. Most pieces write into
 * the collected text in m_textFile, and InsertListSection places that text into the page.
 * WriteButtonCellOpen clears the set of hidden names already posted. It must therefore come before
 * the WriteHiddenValue calls of its cell.
 */
#include "gen_classic/ClassicFormPageWriter.h"

#include "entities/AspFile.h"
#include "entities/FormInterface.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/ReportSectionWriter.h"
#include "gen_classic/RequestReader.h"
#include "model/Field.h"
#include "model/GenerationReport.h"
#include "model/TextFile.h"

#include <algorithm>

ClassicFormPageWriter::ClassicFormPageWriter(ForgeonProject* project, GenerationReport& report,
                                             FormInterface& page)
    : ClassicPageWriter(project, &page, report)
{
}

void ClassicFormPageWriter::LoadPageTemplate()
{
    // A missing template does not stop the page from being written; it is only reported under the
    // form's name.
    if (!LoadClassicTemplate())
        m_report.AddSkippedPage(m_owner->GetFormName(), "the classic page template is missing");
}

CString ClassicFormPageWriter::RelativeUrlOfKind(int fileKind) const
{
    const AspFile* file = m_owner->FindAspFileByType(fileKind);
    return file != nullptr ? ClassicAddress(file, true) : CString();
}

int ClassicFormPageWriter::InsertListSection(ApplicationReport* report, int indent, int position)
{
    // The section writer builds its own text, which replaces the collected text;
    // InsertGeneratedText then places it at the position and returns where it ends.
    ReportSectionWriter section(m_file, report, m_report);
    section.WriteSection(indent, true);
    m_textFile = section.Text();
    return InsertGeneratedText(position);
}

void ClassicFormPageWriter::CollectShowOutputFunctions(ApplicationReport* report)
{
    // The functions' text replaces whatever was collected before rather than being added to it.
    ReportSectionWriter functions(m_file, report, m_report);
    functions.WriteShowOutputFunctions();
    m_textFile = functions.Text();
}

void ClassicFormPageWriter::WriteButtonCellOpen(int indent, int span)
{
    // Each cell starts with no hidden names, so a name may appear again in a later cell but never
    // twice within one.
    m_hiddenNames.clear();
    m_textFile.Write(indent + 1, "<TR>\n");
    m_textFile.Write(indent + 2,
                     "<TD colspan = %d align=right bgColor=<%%=glb_bgBlank%%> width = \"25%%\">\n",
                     span);
}

void ClassicFormPageWriter::WriteButtonCellClose(int indent)
{
    m_textFile.Write(indent + 2, "</TD>\n");
    m_textFile.Write(indent + 1, "</TR>\n");
}

CString ClassicFormPageWriter::VariableName(const FieldVariableMap* map) const
{
    return map != nullptr && map->variable != nullptr ? PageVariableName(m_owner, *map->variable)
                                                      : CString();
}

void ClassicFormPageWriter::WriteHiddenValue(int indent, const CString& variable)
{
    // Names compare without case, as VBScript names do, so "Qty" after "qty" is skipped; an empty
    // variable writes nothing.
    if (variable.IsEmpty() ||
        std::any_of(m_hiddenNames.begin(), m_hiddenNames.end(),
                    [&variable](const CString& name) { return name.CompareNoCase(variable) == 0; }))
        return;
    m_hiddenNames.push_back(variable);
    WriteHiddenValueInput(m_textFile, indent, variable);
}

void ClassicFormPageWriter::WriteExecuteQueryStart()
{
    m_textFile.Write(0, "Function ExecuteQuery()\n\n");
    m_textFile.Write(1, "set rsQry = server.CreateObject(\"ADODB.RecordSet\")\n\n");
}

void ClassicFormPageWriter::WriteKeyRead(const FieldVariableMap* key, const CString& required)
{
    const CString variable = VariableName(key);
    // Without a variable there is nothing to assign, so no line is written.
    if (variable.IsEmpty())
        return;
    m_textFile.Write(1, "%s = %s\n", variable,
                     ReadKey(variable, RequestCaption(key->field, nullptr, variable), required));
}
