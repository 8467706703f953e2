/*
 * Writes a report collector's pages: a file of kind 0 becomes a frame page filled into the classic
 * template and saved in the module, and a print-kind file becomes print pages written by
 * ReportPageWriter without the collector's own controls. The frame page fills three template
 * markers in turn: the script prologue, the collector's scripts, then a form holding the filter
 * block and a table of IFRAMEs, one for each collector entry. Each frame's address passes the
 * collector's filter values to the matching variables of the framed report.
 */
#include "gen_classic/ReportCollectorWriter.h"

#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/ReportCollector.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/FormControlWriter.h"
#include "gen_classic/PagePrologue.h"
#include "gen_classic/ReportPageWriter.h"
#include "model/FieldRep.h"
#include "model/GenerationReport.h"

#include <algorithm>

namespace
{
// Files of any kind other than 0 and this one are not written by Write.
const int printFileKind = 10;
} // namespace

ReportCollectorWriter::ReportCollectorWriter(ForgeonProject* project, ReportCollector* collector,
                                             GenerationReport& generation)
    : ClassicPageWriter(project, collector, generation), m_collector(collector)
{
}

void ReportCollectorWriter::Write()
{
    for (AspFile* file : m_collector->GetAspFiles())
    {
        if (file->GetFileKind() == 0)
        {
            WriteFramePage(file);
            // Saved under the file's name once all three inserts are done.
            SaveInModule(file->GetFileName(FALSE));
        }
        else if (file->GetFileKind() == printFileKind)
            WritePrintPages(*file);
    }
}

void ReportCollectorWriter::WritePrintPages(const AspFile& file)
{
    // Only a file owned by an ApplicationReport gets print pages.
    auto* report = dynamic_cast<ApplicationReport*>(file.GetOwnerPage());
    if (report == nullptr)
        return;
    ReportPageWriter pages(m_project, report, m_report);
    for (int index = 0; index < static_cast<int>(m_collector->GetFieldReps().size()); ++index)
        if (FieldRep* control = m_collector->GetFieldRep(index))
            pages.AddExcludedControl(control);
    pages.Write(true);
}

void ReportCollectorWriter::WriteFramePage(AspFile* file)
{
    // A missing template is recorded as a skipped page; the writing below still runs.
    if (!LoadClassicTemplate())
        m_report.AddSkippedPage(m_collector->GetFormName(), "the classic page template is missing");
    std::vector<FieldVariableMap*> maps;
    std::vector<FieldRep*> reads;
    // The posted fields give the maps and reads that the prologue declares and reads.
    CollectPostedFields(maps, reads);
    m_textFile.Write(2, "<%%\n");
    Prologue(file).WritePagePrologue({}, maps, reads, 0);
    m_textFile.Write(2, "%%>\n");
    // Each insert returns the position that the next one starts from, so the three blocks go in
    // marker order.
    int position = InsertAtNextMarker(0);

    FormControlWriter controls(file, m_report);
    controls.WriteCollectorScripts(m_collector, m_textFile);
    position = InsertAtNextMarker(position);

    const CString formName = "frm" + ScriptNamePart(m_collector->GetFormName());
    controls.WriteFormOpen(formName, m_textFile, m_collector->GetFormName(), 6, "strInfo");
    // A collector without a positive column count lays its frames out in one column.
    const int columns = std::max(1, m_collector->GetNumColumns());
    WriteFilterBlock(file, m_collector->GetFieldReps(), formName, columns, 2 * columns, 7);
    WriteFrames(columns);
    controls.WriteFormClose(m_textFile, 7, true);
    InsertAtNextMarker(position);
}

void ReportCollectorWriter::WriteFrames(int columns)
{
    const auto& entries = m_collector->GetEntries();
    // Rows round up: 5 entries in 2 columns give (5 + 1) / 2 = 3 rows, and in the last row index 4
    // holds a frame while index 5 writes blank cells. Columns is at least 1, so the division is
    // defined.
    const std::size_t rows = (entries.size() + columns - 1) / columns;
    for (std::size_t row = 0; row < rows; ++row)
    {
        m_textFile.Write(7, "<TR>\n");
        for (std::size_t index = row * columns; index < (row + 1) * columns; ++index)
        {
            // A place past the last entry writes two blank cells.
            if (index >= entries.size())
            {
                for (int cell = 0; cell < 2; ++cell)
                    m_textFile.Write(8, "<TD bgColor = <%%=glb_bgControl%%> class = pagetext1 "
                                        "width = \"25%%\"> &nbsp </TD>\n");
                continue;
            }
            const ReportCollectorEntry& entry = entries[index];
            m_textFile.Write(8, "<TD bgColor = <%%=glb_bgBlank%%> align = center valign = top>\n");
            m_textFile.Write(9, "<IFRAME src = ");
            WriteFrameAddress(entry.m_report);
            // Each frame takes its entry's own width and height.
            m_textFile.Write(0, " width = %d height = %d></IFRAME>\n", entry.m_width,
                             entry.m_height);
            m_textFile.Write(8, "</TD>\n");
        }
        m_textFile.Write(7, "</TR>\n");
    }
}

// Each value goes to the report's own variable of the filter's field, encoded for the address.
void ReportCollectorWriter::WriteFrameAddress(const ApplicationReport* report)
{
    const AspFile* file = m_collector->FindAspFileForReport(report);
    // An empty address keeps the frame blank instead of taking the next attribute for one.
    if (file == nullptr)
    {
        m_textFile.Write(0, "\"\" ");
        return;
    }
    // PageAddress opens the quoted src value; the first parameter follows "?", each later one "&".
    m_textFile.Write(0, "\"%s", PageAddress(file, true, true));
    const char* separator = "?";
    for (const FieldVariableMap* map : m_collector->GetFieldVariableMaps())
    {
        const FieldVariableMap* own =
            map->variable != nullptr ? report->FindFieldVariableMapByField(map->field) : nullptr;
        if (own == nullptr || own->variable == nullptr)
            continue;
        // The parameter name is the report's variable, and its value is the collector's variable
        // written into the page through UrlEncoded, for example "?x=<%= … %>&y=<%= … %>".
        m_textFile.Write(0, "%s%s=<%%= %s %%>", separator, VbsVariableName(*own->variable),
                         UrlEncoded(VbsVariableName(*map->variable)));
        separator = "&";
    }
    // The closing quote is followed by a space that separates it from the width attribute.
    m_textFile.Write(0, "\" ");
}
