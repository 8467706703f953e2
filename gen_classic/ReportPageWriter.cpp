/*
 * Writes the classic ASP pages of a report: a list page for each of its files of kind 0 or 12 and,
 * when the report has button fields, an action page for each file of kind 11, written first. Each
 * page is built in steps that fill m_textFile and splice it into the loaded template with
 * InsertGeneratedText. Each step lands at the include position found after the one before, so the
 * steps must run in the order shown. ReportSectionWriter supplies the form body and the ShowOutput
 * functions, FormControlWriter the client scripts and PagePrologue the server prologue, and
 * WriteGroupPage builds a grouped page the same way.
 */
#include "gen_classic/ReportPageWriter.h"

#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/ReportField.h"
#include "entities/ReportGroup.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/FormControlWriter.h"
#include "gen_classic/PageLinkWriter.h"
#include "gen_classic/PagePrologue.h"
#include "gen_classic/ReportSectionWriter.h"
#include "gen_classic/RequestReader.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/GenerationReport.h"

namespace
{
// Type code of a field whose request value WriteFilterExtractData wraps in ConvertDate.
const int dateTimeType = 5;

// Returns, in page order, the maps whose variable is set and has kind first or second; passing the
// same kind twice, as WriteButtonActionPage does with 1, 1, selects that kind alone.
std::vector<FieldVariableMap*> MapsOfKinds(const ApplicationReport& page, int first, int second)
{
    std::vector<FieldVariableMap*> maps;
    for (FieldVariableMap* map : page.GetFieldVariableMaps())
        if (map->variable != nullptr &&
            (map->variable->GetKind() == first || map->variable->GetKind() == second))
            maps.push_back(map);
    return maps;
}
} // namespace

ReportPageWriter::ReportPageWriter(ForgeonProject* project, ApplicationReport* page,
                                   GenerationReport& generation)
    : ClassicPageWriter(project, page, generation), m_page(page)
{
}

void ReportPageWriter::Write(bool variant)
{
    // The action page is written only when CollectButtonReportFields finds a button field; without
    // buttons the files of kind 11 produce nothing.
    std::vector<ReportField*> buttons;
    m_page->CollectButtonReportFields(buttons);
    // The button action page goes before the list page it returns to.
    if (!buttons.empty())
        for (AspFile* file : m_page->GetAspFiles())
            if (file->GetFileKind() == 11)
            {
                WriteButtonActionPage(file);
                // The variant flag picks which of the file's names the saved page gets.
                SaveInModule(file->GetFileName(variant ? TRUE : FALSE));
            }
    for (AspFile* file : m_page->GetAspFiles())
        if (file->GetFileKind() == 0 || file->GetFileKind() == 12)
        {
            WriteReportPage(file, variant);
            SaveInModule(file->GetFileName(variant ? TRUE : FALSE));
        }
}

void ReportPageWriter::WriteReportPage(AspFile* file, bool variant)
{
    // Frame pages use the frame template; when loading fails the page is recorded as skipped in
    // the generation report, and the steps below still run.
    if (!(variant ? LoadFrameTemplate() : LoadClassicTemplate()))
        m_report.AddSkippedPage(m_page->GetFormName(), "the classic page template is missing");
    const std::vector<FieldVariableMap*> maps = MapsOfKinds(*m_page, 0, 1);
    std::vector<FieldRep*> reads;
    const auto& groups = m_page->GetReportGroups();
    // Request reads come only from the first group's filters: a map whose field has no filter
    // there, or a report without groups, adds no read.
    for (FieldVariableMap* map : maps)
        if (FieldRep* filter =
                groups.empty() ? nullptr : groups.front()->FindFilterForField(map->field))
            reads.push_back(filter);
    WriteServerScript(file, reads, false);
    // InsertGeneratedText returns the position after the inserted text and FindIncludePosition
    // searches onward from it, so the script, client scripts and form land in this order.
    int position = InsertGeneratedText(FindIncludePosition(0));

    std::vector<FieldRep*> filters;
    // The filters of all groups, in group order, feed the client-side report scripts.
    for (const ReportGroup* group : groups)
        filters.insert(filters.end(), group->GetFilters().begin(), group->GetFilters().end());
    FormControlWriter(file, m_report)
        .WriteReportScripts(m_page, m_page->GetFormName(), filters, 0, m_textFile);
    position = InsertGeneratedText(FindIncludePosition(position));

    // Controls in m_excluded go to the section writer, whose filter area then leaves out any
    // filter on the same field.
    position = WriteForm(file, position, 6, 6,
                         [this](ReportSectionWriter& section)
                         {
                             for (FieldRep* control : m_excluded)
                                 section.AddExcludedControl(control);
                             section.WriteSection(6, false);
                         });
    // The connection close joins the ShowOutput functions WriteForm left in m_textFile, and all go
    // in at the next include after the form.
    WriteCloseConnection(0);
    InsertGeneratedText(FindIncludePosition(position));
}

int ReportPageWriter::WriteForm(AspFile* file, int position, int formIndent, int tableCloseIndent,
                                const std::function<void(ReportSectionWriter&)>& writeSection)
{
    // The link table is written once above the form (true) and once below it (false).
    PageLinkWriter links;
    links.WriteLinkTable(true, *m_page, m_textFile, 1);
    // The form is named frm plus the script name of the form name, the same name
    // ReportSectionWriter uses for the filter grid.
    m_textFile.Write(formIndent, "<FORM name = \"frm%s\" method = \"post\">\n ",
                     ScriptNamePart(m_page->GetFormName()));
    m_textFile.Write(formIndent, "<TABLE align=center border=1 cellPadding=2 cellSpacing=1 "
                                 "class=tableborder2 width=\"98%%\">\n");
    // The header goes in at the next include; the section text below follows it directly at the
    // returned position.
    position = InsertGeneratedText(FindIncludePosition(position));
    {
        ReportSectionWriter section(file, m_page, m_report);
        writeSection(section);
        // The section writes into its own text, which then replaces m_textFile.
        m_textFile = section.Text();
    }
    position = InsertGeneratedText(position);
    links.WriteLinkTable(false, *m_page, m_textFile, 1);
    m_textFile.Write(tableCloseIndent, "</TABLE>\n");
    m_textFile.Write(formIndent, "</FORM>\n");
    position = InsertGeneratedText(position);
    // The ShowOutput functions stay in m_textFile and are not inserted here; the caller places
    // them, so the returned position is the end of the form.
    ReportSectionWriter functions(file, m_page, m_report);
    functions.WriteShowOutputFunctions();
    m_textFile = functions.Text();
    return position;
}

void ReportPageWriter::WriteServerScript(AspFile* file, const std::vector<FieldRep*>& reads,
                                         bool groupPage)
{
    const std::vector<FieldVariableMap*> maps = MapsOfKinds(*m_page, 0, 1);
    PagePrologue prologue = Prologue(file);
    // The prologue and the function chosen below share one server-script block.
    m_textFile.Write(2, "<%%\n");
    prologue.WritePagePrologue({}, maps, reads, 0);
    if (groupPage)
        prologue.WriteDerivedFieldQueries();
    else
        WriteFilterExtractData(maps);
    m_textFile.Write(2, "%%>\n");
}

void ReportPageWriter::WriteGroupPage(AspFile* file)
{
    if (!LoadClassicTemplate())
        m_report.AddSkippedPage(m_page->GetFormName(), "the classic page template is missing");
    std::vector<FieldRep*> reads;
    // Unlike WriteReportPage, reads here are the page's controls for each mapped field, not the
    // first group's filters.
    for (FieldVariableMap* map : MapsOfKinds(*m_page, 0, 1))
        if (FieldRep* control = m_page->GetFieldRepForField(map->field))
            reads.push_back(control);
    WriteServerScript(file, reads, true);
    int position = InsertGeneratedText(FindIncludePosition(0));

    std::vector<FieldRep*> filters;
    for (const ReportGroup* group : m_page->GetReportGroups())
        filters.insert(filters.end(), group->GetFilters().begin(), group->GetFilters().end());
    // Client scripts are written only when some group has filters.
    if (!filters.empty())
    {
        FormControlWriter(file, m_report)
            .WriteReportScripts(m_page, m_page->GetFormName(), filters, 0, m_textFile);
        position = InsertGeneratedText(FindIncludePosition(position));
    }
    else
        // Without filters the script include stays empty and the form goes below it.
        position = FindIncludePosition(position);

    position =
        WriteForm(file, position, 2, 3,
                  [](ReportSectionWriter& section) { section.WriteGroupedSection(4, false); });
    // Those ShowOutput functions are inserted right after the form, before the connection close.
    position = InsertGeneratedText(position);
    WriteCloseConnection(0);
    InsertGeneratedText(FindIncludePosition(position));
    SaveInModule(file->GetFileName(FALSE));
}

// Filter values read from the request, each as its field's value.
void ReportPageWriter::WriteFilterExtractData(const std::vector<FieldVariableMap*>& maps)
{
    m_textFile.Write(0, "Function ExtractData()\n");
    for (FieldVariableMap* map : maps)
    {
        // Maps without a field, fields without a control and controls without data write no line.
        FieldRep* control =
            map->field != nullptr ? m_page->GetFieldRepForField(map->field) : nullptr;
        if (control == nullptr || control->GetFieldRepData() == nullptr)
            continue;
        const CString read = ReadFieldValue(map->field, control, control->GetControlId());
        // Example: a date-time field whose read is R gives the line var = ConvertDate(R).
        m_textFile.Write(1, "%s = %s\n", VbsVariableName(*map->variable),
                         map->field->GetTypeCode() == dateTimeType ? "ConvertDate(" + read + ")"
                                                                   : read);
    }
    m_textFile.Write(0, "End Function\n\n");
}

void ReportPageWriter::WriteButtonActionPage(AspFile* file)
{
    // The action page starts from empty page text.
    m_pageText.Empty();
    // Only variables of kind 1 take part in the action page.
    const std::vector<FieldVariableMap*> maps = MapsOfKinds(*m_page, 1, 1);
    PagePrologue prologue = Prologue(file);
    prologue.WriteActionPageMain(maps, {}, false, 0);
    prologue.WriteExtractDataFunction(maps, {}, {}, false, 0);
    AspFile* listFile = nullptr;
    // The first file of kind 0 is the list page; without one, listUrl stays empty and the validate
    // and query calls get an empty address.
    for (AspFile* candidate : m_page->GetAspFiles())
        if (candidate->GetFileKind() == 0 && listFile == nullptr)
            listFile = candidate;
    const CString listUrl = listFile != nullptr ? PageAddress(listFile, true) : CString();
    FormControlWriter(file, m_report)
        .WriteValidateData(maps, m_page->GetFieldReps(), listUrl, m_textFile, 0);
    m_textFile.Write(0, "Function ExecuteQuery()\n\n");
    std::vector<ReportField*> buttons;
    m_page->CollectButtonReportFields(buttons);
    // One ExecuteQueryForButtonInReportFields call per button, each with its GetButtonControlValue
    // string and the list address.
    for (ReportField* button : buttons)
        m_textFile.Write(
            1, "ExecuteQueryForButtonInReportFields(\"%s\", \"%s\")\n",
            VbsLiteral(ReportSectionWriter::GetButtonControlValue(*button->GetControlProperty())),
            VbsLiteral(listUrl));
    m_textFile.Write(0, "End Function\n");
    WriteErrTrap();
    // Inserting at 0 places the whole action text at once.
    InsertGeneratedText(0);
}
