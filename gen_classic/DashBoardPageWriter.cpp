/*
 * Writes a dashboard page as classic ASP. The page prologue runs inside a server block, then comes
 * one centered table with a server-side call for each placement that has a dashboard. After the
 * table comes the VBScript function each call names, and last a block that closes the connection.
 * A placement whose invocation has a procedure gets a ShowFromProcedure_ function: it runs the
 * placement's query and then the dashboard's query once per record of it. Any other placement gets
 * a ShowOnceDashBoard_ function, which runs the dashboard's query at most once. Both functions lay
 * the dashboard out through WriteBody, WriteGrid, WriteCell and WriteValues. Each cell of the grid
 * gives a sub-grid, a caption, a menu link or record values.
 */
#include "gen_classic/DashBoardPageWriter.h"

#include "entities/AspFile.h"
#include "entities/DashBoard.h"
#include "entities/DashBoardCellInfo.h"
#include "entities/DashBoardPage.h"
#include "entities/DashBoardPageData.h"
#include "entities/Grid.h"
#include "entities/GridCell.h"
#include "entities/Menu.h"
#include "entities/Procedure.h"
#include "entities/ProcedureFieldInfo.h"
#include "entities/ProcedureInvokation.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_classic/PagePrologue.h"
#include "model/Field.h"
#include "model/FieldFilter.h"
#include "model/GenerationReport.h"
#include "model/Identifiers.h"
#include "platform/core/LiteralEscaping.h"

namespace
{
// The dashboard tables' opening tag, used as a Write format, so "%%" comes out as a single "%".
const char* const dashBoardTableOpen =
    "<TABLE align=center cellPadding=2 cellSpacing=1 class=tableborder2 width=\"98%%\">\n";
// Passed to Write as a %s argument rather than as the format, so its single "%" stands as written.
const char* const cellOpen = "<TD align = center valign = middle bgColor = white class = menutitle "
                             "width = \"23%\">";

// The VBScript function of the page that shows the dashboard, by the prefix of its kind.
CString FunctionName(const char* prefix, const DashBoard& dashBoard)
{
    // Blanks become underscores before VBScriptIdentifier forms the name. Write applies the same
    // prefix test in its call loop and in its definition loop, so every call names a function that
    // the page defines.
    CString name = dashBoard.GetFormName();
    name.Replace(' ', '_');
    return VBScriptIdentifier(prefix + name);
}

// A placement or a dashboard runs a query only when it has an invocation and that invocation has a
// procedure.
bool HasProcedure(const ProcedureInvokation* call)
{
    return call != nullptr && call->GetProcedure() != nullptr;
}
} // namespace

DashBoardPageWriter::DashBoardPageWriter(ForgeonProject* project, DashBoardPage* page,
                                         GenerationReport& generation)
    : ClassicPageWriter(project, page, generation), m_page(page)
{
}

void DashBoardPageWriter::Write()
{
    // Only the page's first page file is written; a page without one is reported as skipped and
    // nothing is saved.
    AspFile* file = m_page->GetAspFileAt(0);
    if (file == nullptr)
    {
        m_report.AddSkippedPage(m_page->GetFormName(), "the dashboard page has no page file");
        return;
    }
    if (!LoadClassicTemplate())
        m_report.AddSkippedPage(m_page->GetFormName(), "the classic page template is missing");
    // The mappings of the Is_Deleted field stay out of the prologue. For each kept field that has
    // a control on the page, reads collects that control for the prologue.
    std::vector<FieldVariableMap*> maps;
    std::vector<FieldRep*> reads;
    for (FieldVariableMap* map : m_page->GetFieldVariableMaps())
    {
        if (map->field != nullptr && map->field->GetFieldName() == "Is_Deleted")
            continue;
        maps.push_back(map);
        if (FieldRep* control = m_page->GetFieldRepForField(map->field))
            reads.push_back(control);
    }
    // The prologue is VBScript, so it is written between "<%" and "%>".
    m_textFile.Write(2, "<%%\n");
    Prologue(file).WritePagePrologue({}, maps, reads, 0);
    m_textFile.Write(2, "%%>\n");
    // The page's text goes past the client functions to the page's own marker.
    const int position = FindIncludePosition(InsertAtNextMarker(0));

    // One table holds a call for each placement. Placements without a dashboard are skipped here
    // and in the definition loop below, so both loops cover the same placements.
    m_textFile.Write(6, dashBoardTableOpen);
    for (const DashBoardPageData* placement : m_page->GetPlacements())
    {
        if (placement->GetDashBoard() == nullptr)
            continue;
        m_textFile.Write(6, "<%%\n");
        // Each call runs in its own server block, and a <BR> follows it to separate the
        // dashboards.
        m_textFile.Write(7, "call %s\n",
                         FunctionName(HasProcedure(placement->GetProcedureInvokation())
                                          ? "ShowFromProcedure_"
                                          : "ShowOnceDashBoard_",
                                      *placement->GetDashBoard()));
        m_textFile.Write(6, "%%>\n\n");
        m_textFile.Write(6, "<BR>\n");
    }
    m_textFile.Write(6, "</TABLE>\n");
    // The functions are defined after the table, in placement order, so each call above has its
    // definition on the same page.
    for (const DashBoardPageData* placement : m_page->GetPlacements())
    {
        if (placement->GetDashBoard() == nullptr)
            continue;
        if (HasProcedure(placement->GetProcedureInvokation()))
            WriteShowFromProcedure(*placement->GetDashBoard(),
                                   *placement->GetProcedureInvokation());
        else
            WriteShowOnce(*placement->GetDashBoard());
    }
    // The block that closes the connection goes at the next marker after the functions, so it is
    // the last server code the page runs.
    const int end = InsertAtNextMarker(position);
    m_textFile.Write(0, "<%%\n");
    m_textFile.Write(0, "CloseConnection()\n\n");
    m_textFile.Write(0, "%%>\n");
    InsertAtNextMarker(end);
    // Saved under the first page file's name, the same file checked at the start.
    SaveInModule(file->GetFileName(FALSE));
}

// A pass of the dashboard's query for each record of the placement's query; the dashboard's
// arguments are the values of the fields its procedure filters on.
void DashBoardPageWriter::WriteShowFromProcedure(const DashBoard& dashBoard,
                                                 const ProcedureInvokation& placement)
{
    m_textFile.Write(0, "<%%\n");
    m_textFile.Write(0, "Function %s\n", FunctionName("ShowFromProcedure_", dashBoard));
    m_textFile.Write(1, "set rsDashboardPage = Server.CreateObject(\"ADODB.Recordset\")\n");
    // The placement's own query, built into strQry; its arguments are the page variables under
    // their VBScript names.
    WriteProcedureCallText(m_textFile, placement, "strQry", 1,
                           [](const VariablePair& pair) { return VbsVariableName(*pair.second); });
    m_textFile.Write(1, "rsDashboardPage.Open strQry, glb_con, 1, 2\n");
    m_textFile.Write(1, "If rsDashboardPage.EOF Then\n");
    m_textFile.Write(1, "%%>\n");
    m_textFile.Write(1, "<%%\n");
    m_textFile.Write(2, "Else\n");
    m_textFile.Write(3, "set rsDashboard = Server.CreateObject(\"ADODB.Recordset\")\n");
    // For each record of the placement's query, the dashboard's query is opened again, and its
    // grid is written once for that record.
    m_textFile.Write(3, "While Not rsDashboardPage.EOF\n");
    if (const ProcedureInvokation* own = dashBoard.GetProcedureInvokation(); HasProcedure(own))
    {
        const Procedure* procedure = own->GetProcedure();
        // The dashboard's arguments come from the current outer record. The column for an argument
        // is the field of the procedure's filter on that argument's variable; for example, a
        // filter on the field Region gives rsDashboardPage("Region"). Without such a filter, the
        // column name is empty.
        WriteProcedureCallText(
            m_textFile, *own, "strQryDashBoard", 4,
            [procedure](const VariablePair& pair)
            {
                const FieldFilter* filter = procedure != nullptr
                                                ? procedure->FindFieldFilterByVariable(pair.first)
                                                : nullptr;
                const Field* field = filter != nullptr ? filter->GetField() : nullptr;
                return "rsDashboardPage(\"" +
                       (field != nullptr ? field->GetFieldName() : CString()) + "\")";
            });
    }
    m_textFile.Write(4, "rsDashboard.Open strQryDashBoard, glb_con, 1, 2\n");
    m_textFile.Write(1, "%%>\n");
    // WriteBody writes HTML, so the server block is closed before it and reopened after it. This
    // repeats the body inside the While loop.
    WriteBody(dashBoard, 4);
    m_textFile.Write(1, "<%%\n");
    // The inner recordset is closed before MoveNext, so the next pass can open it again with the
    // next record's arguments.
    m_textFile.Write(4, "rsDashboard.close\n");
    m_textFile.Write(4, "rsDashboardPage.MoveNext\n");
    m_textFile.Write(3, "wend\n");
    m_textFile.Write(2, "End If\n");
    m_textFile.Write(2, "Set rsDashboard = nothing\n");
    m_textFile.Write(2, "Set rsDashboardPage = nothing\n");
    m_textFile.Write(0, "End Function\n");
    m_textFile.Write(0, "%%>\n");
}

void DashBoardPageWriter::WriteShowOnce(const DashBoard& dashBoard)
{
    m_textFile.Write(0, "<%%\n");
    m_textFile.Write(0, "Function %s\n", FunctionName("ShowOnceDashBoard_", dashBoard));
    // Without a procedure on the dashboard, no query is opened here, and the body is written by
    // itself.
    if (const ProcedureInvokation* own = dashBoard.GetProcedureInvokation(); HasProcedure(own))
    {
        m_textFile.Write(1, "set rsDashBoard = Server.CreateObject(\"ADODB.Recordset\")\n");
        WriteProcedureCallText(m_textFile, *own, "strQry", 1,
                               [](const VariablePair& pair)
                               { return VbsVariableName(*pair.second); });
        // The recordset is opened with cursor type 1 and lock type 2, the same as the queries of
        // ShowFromProcedure.
        m_textFile.Write(1, "rsDashBoard.Open strQry, glb_con, 1, 2\n");
    }
    m_textFile.Write(0, "%%>\n");
    WriteBody(dashBoard, 0);
    m_textFile.Write(0, "<%%\n");
    m_textFile.Write(0, "End Function\n");
    m_textFile.Write(0, "%%>\n");
}

void DashBoardPageWriter::WriteBody(const DashBoard& dashBoard, int indent)
{
    // A dashboard without a grid writes nothing between the function's opening and closing lines.
    const Grid* grid = dashBoard.GetGrid();
    if (grid == nullptr)
        return;
    m_textFile.Write(indent, dashBoardTableOpen);
    m_textFile.Write(indent + 1, "<TR>\n");
    // The title cell spans all the grid's columns. The dashboard's name is HTML-escaped before it
    // goes into the cell.
    m_textFile.Write(indent + 1,
                     "<TD colspan = \"%d\" class = \"menutitle\" align = \"center\" bgcolor = "
                     "\"<%%=glb_bgBlank%%>\"> %s </TD>\n",
                     grid->GetColumnCount(), EscapeHtmlText(dashBoard.GetFormName()));
    m_textFile.Write(indent + 1, "</TR>\n");
    m_textFile.Write(indent, "</TABLE>\n");
    WriteGrid(*grid, indent);
    m_textFile.Write(indent, dashBoardTableOpen);
    m_textFile.Write(indent + 1, "<TR>\n");
    // A spacer row closes the dashboard below its grid.
    m_textFile.Write(indent + 2,
                     "<TD bgcolor = \"<%%=glb_bgControl%%>\" colspan = \"10\"> &nbsp; </TD>\n");
    m_textFile.Write(indent + 1, "</TR>\n");
    m_textFile.Write(indent, "</TABLE>\n");
}

void DashBoardPageWriter::WriteGrid(const Grid& grid, int indent)
{
    m_textFile.Write(indent, dashBoardTableOpen);
    // Rows and columns are read from the grid. A sub-grid cell calls WriteGrid again, so grids
    // nest to any depth.
    for (int row = 0; row < grid.GetRowCount(); ++row)
    {
        m_textFile.Write(indent + 1, "<TR>\n");
        for (int column = 0; column < grid.GetColumnCount(); ++column)
            WriteCell(grid.GetCellAt(row, column), indent + 2);
        m_textFile.Write(indent + 1, "</TR>\n");
    }
    m_textFile.Write(indent, "</TABLE>\n");
}

void DashBoardPageWriter::WriteCell(const GridCell* cell, int indent)
{
    // The cases are tried in order: a sub-grid (only for a cell without cell info), then static
    // text, a menu link, record values, and otherwise an empty cell.
    const DashBoardCellInfo* info = cell != nullptr ? cell->GetDashBoardCellInfo() : nullptr;
    if (info == nullptr && cell != nullptr && cell->GetSubGrid() != nullptr)
    {
        m_textFile.Write(indent, "%s\n", cellOpen);
        WriteGrid(*cell->GetSubGrid(), indent);
        m_textFile.Write(indent, "</TD>\n");
        return;
    }
    if (info != nullptr && info->IsStaticText())
    {
        m_textFile.Write(indent, "%s %s </TD>\n", cellOpen, EscapeHtmlText(info->GetCaption()));
        return;
    }
    if (info != nullptr && info->GetMenu() != nullptr)
    {
        // A link to a menu item that opens no page has nothing to show.
        const AspFile* target = info->GetMenu()->GetAspFile();
        if (target == nullptr)
            return;
        // The link points to the menu's page file, with its address taken as seen from a
        // subfolder.
        m_textFile.Write(indent, "%s <A href = \"%s\" class = link7> ", cellOpen,
                         PageAddress(target, true));
        if (!info->GetDisplayFields().empty())
            WriteValues(*info);
        else
            m_textFile.Write(0, "%s ",
                             EscapeHtmlText(info->GetCaption().IsEmpty()
                                                ? info->GetMenu()->GetName()
                                                : info->GetCaption()));
        m_textFile.Write(0, "</A> </TD>\n");
        return;
    }
    if (info != nullptr && !info->GetDisplayFields().empty())
    {
        // A cell of values without a menu shows them without a link.
        m_textFile.Write(indent, "%s ", cellOpen);
        WriteValues(*info);
        m_textFile.Write(0, " </TD>\n");
        return;
    }
    m_textFile.Write(indent, "%s &nbsp; </TD>\n", cellOpen);
}

void DashBoardPageWriter::WriteValues(const DashBoardCellInfo& info)
{
    // All the values go into one "<%=" expression, so each value after the first is joined to the
    // previous one with " / ".
    m_textFile.Write(0, "<%%=");
    const auto& values = info.GetDisplayFields();
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        if (i > 0)
            m_textFile.Write(0, " & \" / \" & ");
        CString field;
        // A value without field info reads the column with an empty name.
        if (values[i].fieldInfo != nullptr)
            values[i].fieldInfo->GetDisplayName(field);
        // The column name is escaped for the VBScript string, and the read value is then
        // HTML-encoded for the page.
        const CString value = HtmlEncoded("rsDashBoard(\"" + VbsLiteral(field) + "\")");
        if (values[i].caption.IsEmpty())
            m_textFile.Write(0, "%s", value);
        else
            m_textFile.Write(0, "\"%s &nbsp;\"&%s", VbsLiteral(EscapeHtmlText(values[i].caption)),
                             value);
    }
    m_textFile.Write(0, "%%>");
}
