/*
 * Base of the classic page writers: it holds the page in m_owner and writes shared pieces into
 * m_textFile. These pieces are the Show button, the filter block around a field grid, and the list
 * of posted fields. SaveInModule ends each page: it saves the text under the current module's
 * folder. It then clears the page text and the refusals gathered for the page, both after saving
 * and when it skips.
 */
#include "gen_classic/ClassicPageWriter.h"

#include "entities/FormInterface.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/FormControlWriter.h"
#include "gen_classic/PageCheck.h"
#include "model/ForgeonProject.h"
#include "model/GenerationReport.h"
#include "model/Module.h"

ClassicPageWriter::ClassicPageWriter(ForgeonProject* project, FormInterface* page,
                                     GenerationReport& report)
    : TemplatePageWriter(project, report), m_owner(page)
{
}

void ClassicPageWriter::WriteShowButton(int indent)
{
    WriteShowButtonLine(m_textFile, indent);
}

int ClassicPageWriter::InsertAtNextMarker(int position)
{
    // Generated text goes at the next include marker found from the position, not at the position
    // itself.
    return InsertGeneratedText(FindIncludePosition(position));
}

void ClassicPageWriter::WriteFilterBlock(AspFile* file, const std::vector<FieldRep*>& controls,
                                         const CString& formName, int filterSpan, int buttonSpan,
                                         int indent)
{
    // Writes a row whose cell spans filterSpan and holds an inner table: the field grid, then a
    // row with a right-aligned cell spanning buttonSpan.
    m_textFile.Write(indent, "<TR>\n");
    m_textFile.Write(indent + 1,
                     "<TD align = center bgColor = <%%=glb_bgBlank%%> class = heading colspan = "
                     "%d>\n",
                     filterSpan);
    m_textFile.Write(indent + 2, "<TABLE align=center border=0 cellPadding=2 cellSpacing=1 "
                                 "class=tableborder2 width=\"100%%\">\n");
    FormControlWriter(file, m_report).WriteFieldGrid(controls, 2, formName, m_textFile, indent + 2);
    m_textFile.Write(indent + 3, "<TR>\n");
    m_textFile.Write(indent + 4,
                     "<TD colspan = %d align=right bgColor=<%%=glb_bgBlank%%> width = \"25%%\">\n",
                     buttonSpan);
    // The hidden action inputs share the button cell with the Show button, so they sit inside the
    // same inner table.
    WriteHiddenActionInputs(m_textFile, indent + 5, *m_owner);
    WriteShowButton(indent + 5);
    m_textFile.Write(indent + 4, "</TD>\n");
    m_textFile.Write(indent + 3, "</TR>\n");
    m_textFile.Write(indent + 2, "</TABLE>\n");
    m_textFile.Write(indent + 1, "</TD>\n");
    m_textFile.Write(indent, "</TR>\n");
}

void ClassicPageWriter::CollectPostedFields(std::vector<FieldVariableMap*>& maps,
                                            std::vector<FieldRep*>& reads)
{
    for (FieldVariableMap* map : m_owner->GetFieldVariableMaps())
    {
        // Maps without a variable and shared-kind variables are left out of both lists. A kept map
        // whose field has no control on the page adds nothing to reads, so the two lists can
        // differ in length.
        if (map->variable == nullptr || map->variable->GetKind() == Variable::sharedKind)
            continue;
        maps.push_back(map);
        if (FieldRep* control = m_owner->GetFieldRepForField(map->field))
            reads.push_back(control);
    }
}

void ClassicPageWriter::SaveInModule(const CString& fileName)
{
    Module* module = m_project->GetCurrentModule();
    // A skipped page still clears its text and refusals, so none of it carries into the next page
    // written by this writer.
    if (fileName.IsEmpty() || module == nullptr)
    {
        m_report.AddSkippedPage(m_owner->GetFormName(),
                                "the page file has no file name or there is no current module");
        ClearPage();
        m_refusedValues.clear();
        return;
    }
    // A refused path does not stop the save; the refusal is handed to SaveClassicPage with the
    // other refused values.
    if (const CString refusal = RefusePagePath(module->GetName(), fileName); !refusal.IsEmpty())
        m_refusedValues.push_back(refusal);
    SaveClassicPage(PagePath(fileName, module->GetName()), m_pageText, m_report, m_refusedValues);
    ClearPage();
    m_refusedValues.clear();
}

PagePrologue ClassicPageWriter::Prologue(AspFile* file)
{
    return PagePrologue(file, m_textFile, m_refusedValues, m_report);
}
