/*
 * Writes the HTML table rows of an ASP.NET form page, where each field control takes a label cell
 * and a control cell. WriteRows packs controls into rows of m_columnCount pairs and pads with
 * empty pairs. WriteControlCells dispatches on the control kind to a writer that builds a Cell
 * (escaped caption, visibility, name), opens the two cells, and writes markup chosen by
 * visibility. That writer then appends recompute event handlers and closes the cell with any link
 * table. The visibility texts Invisible and ReadOnly select hidden or disabled markup, and
 * anything else selects normal markup. Names placed in JavaScript strings are escaped for
 * JavaScript and then for XML, while ids and text are escaped for XML or HTML.
 */
#include "gen_web/FieldRowLayout.h"

#include "gen_web/CodeBehindFragments.h"

#include "entities/AspFile.h"
#include "entities/LinkControl.h"
#include "entities/Menu.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageFileKinds.h"
#include "model/EventRecmpFields.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/TextFile.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>

namespace
{
bool IsSeparateRow(const FieldRep* control)
{
    // A control with this flag gets a row of its own whenever the layout has more than one column.
    return control->GetFieldRepData()->GetSeparateRow();
}

// The Invisible, ReadOnly or normal variant of a control's markup, by the visibility.
template <typename... Args>
void WriteVariant(TextFile& out, const CString& visibility, int indent, const char* invisible,
                  const char* readOnly, const char* normal, const Args&... args)
{
    // Any visibility other than the two exact strings, empty text included, picks the normal
    // variant. Every variant receives the same arguments, so all three formats must consume them
    // in the same order.
    const char* format = visibility == "Invisible"  ? invisible
                         : visibility == "ReadOnly" ? readOnly
                                                    : normal;
    out.Write(indent, format, args...);
}

// A name inside a JavaScript string of an event attribute.
CString ScriptAttribute(const CString& text)
{
    // JavaScript escaping comes first and XML escaping last, because the result sits inside a
    // JavaScript string that is itself inside an XML attribute value.
    return EscapeXml(EscapeJavaScriptString(text));
}
} // namespace

// Holds references only, so the page file, project and output file must outlive this layout.
FieldRowLayout::FieldRowLayout(AspFile& pageFile, ForgeonProject& project, TextFile& out)
    : m_pageFile(pageFile), m_project(project), m_out(out)
{
}

void FieldRowLayout::SetColumnCount(int count)
{
    // Counts of zero or below become 1, so the row count in WriteRows never divides by zero.
    m_columnCount = std::max(count, 1);
}

bool FieldRowLayout::WritesCells(int controlKind)
{
    // Relies on FieldRepData numbering the kinds from TextBox through Password as one contiguous
    // range; EditableComboBox lies outside that range and is tested separately.
    return (controlKind >= FieldRepData::TextBox && controlKind <= FieldRepData::Password) ||
           controlKind == FieldRepData::EditableComboBox;
}

void FieldRowLayout::WriteRows(const std::vector<FieldRep*>& controls, int indent)
{
    const int count = static_cast<int>(controls.size());
    const int columns = m_columnCount;
    // Rows start as the ceiling of count over columns; for example, 5 controls in 2 columns give 2
    // + 1 = 3 rows.
    int rows = count / columns + (count % columns != 0 ? 1 : 0);
    int next = 0;
    for (int row = 0; row < rows; ++row)
    {
        // Padding below can add more rows than are needed. Once every control has been placed, the
        // remaining rows write nothing, not even an empty <tr>.
        if (next >= count)
            continue;
        m_out.Write(indent + 1, "<tr>\n");
        for (int slot = 0; slot < columns; ++slot)
        {
            if (next >= count)
            {
                // Pads the last row so it still has a label cell and a control cell for every
                // column.
                WriteEmptyPair(indent);
                continue;
            }
            WriteControlCells(*controls[next], indent + 1);
            // With one column, every control already sits alone in its row, so no padding is
            // needed.
            if (columns != 1)
            {
                // A control in the first slot is also padded when the control after it needs its
                // own row, so that control starts on a fresh row. Only the first slot is checked
                // for this.
                const bool nextIsSeparate =
                    slot == 0 && next + 1 < count && IsSeparateRow(controls[next + 1]);
                // Trace with 2 columns and controls A, B (separate), C, where rows starts at 2. A
                // is padded because B is separate, making rows 3, and B is padded as separate,
                // making rows 4. C then takes a row with an empty pair, and the fourth row is
                // skipped by the guard above.
                if (IsSeparateRow(controls[next]) || nextIsSeparate)
                {
                    WriteEmptyPair(indent);
                    // The skipped slot is already filled by the empty pair, and the extra row
                    // makes room for the controls that the padding pushes down.
                    ++slot;
                    ++rows;
                }
            }
            ++next;
        }
        m_out.Write(indent + 1, "</tr>\n");
    }
}

void FieldRowLayout::WriteEmptyPair(int indent)
{
    m_out.Write(indent + 2, "<td class = \"TDClassEmptyLabel\" >&nbsp;</td>\n");
    m_out.Write(indent + 2, "<td class = \"TDClassEmptyControl\" > &nbsp; </td>\n");
}

void FieldRowLayout::WriteControlCells(FieldRep& control, int indent)
{
    // Kinds with no writer here fall to the default and write nothing, leaving that slot without
    // cells.
    switch (GetWrittenControlKind(control))
    {
    case FieldRepData::TextBox:
        return WriteTextBoxCell(control, indent);
    case FieldRepData::ComboBox:
        return WriteComboBoxCell(control, indent);
    case FieldRepData::DateControl:
        return WriteDateCell(control, indent);
    case FieldRepData::RadioButton:
        return WriteRadioButtonCell(control, indent);
    case FieldRepData::CheckBox:
        return WriteCheckBoxCell(control, indent);
    case FieldRepData::TextArea:
        return WriteTextAreaCell(control, indent);
    case FieldRepData::FileUpload:
        return WriteFileUploadCell(control, indent);
    case FieldRepData::Password:
        return WritePasswordCell(control, indent);
    case FieldRepData::EditableComboBox:
        return WriteEditableComboCell(control, indent);
    default:
        return;
    }
}

FieldRowLayout::Cell FieldRowLayout::MakeCell(FieldRep& control) const
{
    Cell cell;
    // The caption is HTML-escaped before the mandatory marker is appended, so the marker's own
    // markup stays unescaped.
    cell.label = EscapeHtmlText(control.GetFieldRepData()->GetCaption());
    if (control.IsMandatory())
        cell.label += "<label class=\"CompulsaryLabel\">*</label>";
    cell.visibility = GetVisibilityText(m_pageFile, control);
    cell.name = ControlName(control);
    // upperName is the uppercase form used in the RECOMPUTEON action text, while name goes
    // unchanged into ids and into the second HandleAction argument.
    cell.upperName = cell.name;
    cell.upperName.MakeUpper();
    return cell;
}

void FieldRowLayout::WriteCellOpening(const Cell& cell, const char* emptyLabel, const char* label,
                                      const char* controlOpening, int indent)
{
    // An invisible control still gets a label cell, only without its caption, so the column grid
    // stays intact.
    if (cell.visibility == "Invisible")
        m_out.Write(indent + 1, emptyLabel);
    else
        m_out.Write(indent + 1, label, cell.label);
    m_out.Write(indent + 1, controlOpening);
}

void FieldRowLayout::WriteCellEnd(FieldRep& control, const Cell& cell, int indent)
{
    // Link tables are written inside the control cell, before the cell closes.
    if (!control.GetFieldRepData()->GetLinkControls().empty())
        WriteLinkTable(control, cell.name, indent);
    m_out.Write(indent + 1, "</td>\n");
}

void FieldRowLayout::WriteTextBoxCell(FieldRep& control, int indent)
{
    const Cell cell = MakeCell(control);
    WriteCellOpening(cell, "<td class = \"TDClassLabel\">  </td>\n",
                     "<td class = \"TDClassLabel\"> %s </td>\n",
                     "<td class = \"TDClassControl\">\n", indent);
    // The id is XML-escaped because it is placed inside a quoted attribute.
    const CString id = EscapeXml(cell.name);
    const CString limit = MaxLengthAttribute(control);
    // Each variant ends mid-tag, so event attributes and runat are appended to the same output
    // line by writes at indent 0.
    WriteVariant(m_out, cell.visibility, indent + 2,
                 "<asp:TextBox CssClass =\"TextControl\" id=\"%s\" Visible = \"false\"%s",
                 "<asp:TextBox CssClass =\"TextControl\" id=\"%s\"%s ReadOnly = \"true\" ",
                 "<asp:TextBox CssClass =\"TextControl\" id=\"%s\"%s", id, limit);
    WriteEventAttributes(control, cell);
    m_out.Write(0, " runat=\"server\"></asp:TextBox>\n");
    WriteCellEnd(control, cell, indent);
}

void FieldRowLayout::WriteComboBoxCell(FieldRep& control, int indent)
{
    const Cell cell = MakeCell(control);
    WriteCellOpening(cell, "<td class = \"TDClassLabel\" > </td>\n",
                     "<td class = \"TDClassLabel\" > %s </td>\n",
                     "<td class = \"TDClassControl\" >\n", indent);
    const CString id = EscapeXml(cell.name);
    WriteVariant(m_out, cell.visibility, indent + 2,
                 "<asp:DropDownList  CssClass= \"ComboControl\" ID=\"%s\" Visible = \"false\" "
                 "runat=\"server\" ",
                 "<asp:DropDownList  CssClass= \"ComboControl\" ID=\"%s\" Enabled = \"false\" "
                 "runat=\"server\" ",
                 "<asp:DropDownList  CssClass= \"ComboControl\" ID=\"%s\" runat=\"server\" ", id);
    WriteEventAttributes(control, cell);
    // The opening tag is closed on its own line, after any event attributes.
    m_out.Write(indent, ">\n");
    m_out.Write(indent + 1, "</asp:DropDownList>\n");
    WriteCellEnd(control, cell, indent);
}

void FieldRowLayout::WriteRadioButtonCell(FieldRep& control, int indent)
{
    const Cell cell = MakeCell(control);
    WriteCellOpening(cell, "<td class = \"TDClassLabel\" >  </td>\n",
                     "<td class = \"TDClassLabel\" > %s </td>\n",
                     "<td class = \"TDClassControl\" >\n", indent);
    const CString id = EscapeXml(cell.name);
    const FieldRepData& data = *control.GetFieldRepData();
    // When the control has recompute events, the variant form is used and only OnClick entries add
    // a handler; a list whose events all have other names gets the form with no handler.
    if (!data.GetEventRecmpFieldsList().empty())
    {
        WriteVariant(m_out, cell.visibility, indent + 1,
                     "<asp:RadioButtonList CssClass = \"RadioControl\" ID= \"%s\" Visible = "
                     "\"false\" runat=\"server\" ",
                     "<asp:RadioButtonList CssClass = \"RadioControl\" ID= \"%s\" Enabled = "
                     "\"false\" runat=\"server\" ",
                     "<asp:RadioButtonList CssClass = \"RadioControl\" ID= \"%s\" "
                     "runat=\"server\" ",
                     id);
        for (const EventRecmpFields* list : data.GetEventRecmpFieldsList())
        {
            if (list->GetEventName() == "OnClick")
                m_out.Write(0, "OnClick=\"HandleAction('RECOMPUTEON%s', '%s');\"",
                            ScriptAttribute(cell.upperName), ScriptAttribute(cell.name));
        }
        m_out.Write(0, " RepeatDirection=\"Horizontal\">\n");
    }
    else if (cell.visibility == "Invisible")
        m_out.Write(indent + 1,
                    "<asp:RadioButtonList  CssClass = \"RadioControl\" ID= \"%s\" Visible = "
                    "\"false\" runat=\"server\"  RepeatDirection=\"Horizontal\">\n",
                    id);
    else if (cell.visibility == "ReadOnly")
        m_out.Write(indent + 1,
                    "<asp:RadioButtonList CssClass = \"RadioControl\" ID= \"%s\" Enabled = "
                    "\"false\" runat=\"server\" RepeatDirection=\"Horizontal\">\n",
                    id);
    else
        m_out.Write(
            indent + 1,
            "<asp:RadioButtonList  CssClass = \"RadioControl\" ID= \"%s\" runat=\"server\"  "
            "RepeatDirection=\"Horizontal\">\n",
            id);
    bool first = true;
    // The first item written is marked Selected, so the list starts with a value chosen whenever
    // it has items.
    for (const RadioItem& item : GetRadioItems(data))
    {
        m_out.Write(indent + 2,
                    first ? "<asp:ListItem Value=\"%s\" Selected=\"True\">%s</asp:ListItem>\n"
                          : "<asp:ListItem Value=\"%s\">%s</asp:ListItem>\n",
                    EscapeXml(item.value), EscapeHtmlText(item.text));
        first = false;
    }
    m_out.Write(indent + 1, "</asp:RadioButtonList>\n");
    WriteCellEnd(control, cell, indent);
}

void FieldRowLayout::WriteCheckBoxCell(FieldRep& control, int indent)
{
    const Cell cell = MakeCell(control);
    WriteCellOpening(cell, "<td align = \"right\" class = \"TDClassLabel\" >  </td>\n",
                     "<td align = \"right\" class = \"TDClassLabel\" > %s </td>\n",
                     "<td class = \"TDClassControl\" >\n", indent);
    const CString id = EscapeXml(cell.name);
    WriteVariant(m_out, cell.visibility, indent + 1,
                 "<asp:CheckBox CssClass =\"CheckBoxControl\" ID=\"%s\" Visible = \"false\" "
                 "runat=\"server\" TextAlign=\"Left\"",
                 "<asp:CheckBox CssClass =\"CheckBoxControl\" ID=\"%s\" Enabled = \"false\" "
                 "runat=\"server\" TextAlign=\"Left\"",
                 "<asp:CheckBox CssClass =\"CheckBoxControl\" ID=\"%s\" runat=\"server\" "
                 "TextAlign=\"Left\"",
                 id);
    WriteEventAttributes(control, cell);
    m_out.Write(0, ">");
    m_out.Write(0, "</asp:CheckBox>\n");
    WriteCellEnd(control, cell, indent);
}

void FieldRowLayout::WriteTextAreaCell(FieldRep& control, int indent)
{
    const Cell cell = MakeCell(control);
    WriteCellOpening(cell, "<td class=\"TDClassLabel\" >  </td>\n",
                     "<td class=\"TDClassLabel\" > %s </td>\n",
                     "<td class = \"TDClassControl\" >\n", indent);
    const CString id = EscapeXml(cell.name);
    const FieldRepData& data = *control.GetFieldRepData();
    // Column and row counts come from the field data and follow the id in every variant, with the
    // max-length attribute last.
    const int columns = data.GetColumns();
    const int rows = data.GetRows();
    WriteVariant(m_out, cell.visibility, indent + 2,
                 "<textarea id=\"%s\" Visible = \"false\" class=\"TextAreaControl\" cols=\"%d\" "
                 "rows=\"%d\"%s",
                 "<textarea id=\"%s\" ReadOnly = \"true\" class=\"TextAreaControl\" cols=\"%d\" "
                 "rows=\"%d\"%s",
                 "<textarea id=\"%s\" class=\"TextAreaControl\" cols=\"%d\" rows=\"%d\"%s", id,
                 columns, rows, MaxLengthAttribute(control));
    WriteEventAttributes(control, cell);
    m_out.Write(0, " runat=\"server\"></textarea>\n");
    WriteCellEnd(control, cell, indent);
}

void FieldRowLayout::WriteDateCell(FieldRep& control, int indent)
{
    const Cell cell = MakeCell(control);
    WriteCellOpening(cell, "<td class =\"TDClassLabel\" >  </td>\n",
                     "<td class =\"TDClassLabel\" > %s </td>\n",
                     "<td class = \"TDClassControl\" >\n", indent);
    const CString id = EscapeXml(cell.name);
    WriteVariant(m_out, cell.visibility, indent + 2,
                 "<input type=\"text\" class= \"CalenderBoxControl\" id = \"%s\" Visible = "
                 "\"false\" runat=\"server\" onkeyup=\"date_dash(this,event)\" "
                 "onkeydown=\"date_dash(this,event)\"/>",
                 "<input type=\"text\" class= \"CalenderBoxControl\" id = \"%s\" ReadOnly = "
                 "\"true\" runat=\"server\" onkeyup=\"date_dash(this,event)\" "
                 "onkeydown=\"date_dash(this,event)\"/>",
                 "<input type=\"text\" class= \"CalenderBoxControl\" id = \"%s\" "
                 "runat=\"server\" onkeyup=\"date_dash(this,event)\" "
                 "onkeydown=\"date_dash(this,event)\"/>",
                 id);
    // An invisible date field gets no calendar anchor or image at all.
    if (cell.visibility != "Invisible")
    {
        // On an Update page the button is a server control, which a role that only views the
        // record does not get.
        const CString opening =
            IsUpdatePageFile() ? " <a id=\"" + id + "Calendar\" runat=\"server\"" : CString(" <a");
        // A ReadOnly field gets an anchor with no href or handlers, so the calendar image shows
        // but opens nothing.
        if (cell.visibility == "ReadOnly")
            m_out.Write(0, "%s>", opening);
        else
        {
            CString dateFormat = m_project.GetDateFormat();
            // The format is lowercased before it reaches the calendar script; for example, a
            // project format "DD-MM-YYYY" is passed as "dd-mm-yyyy".
            dateFormat.MakeLower();
            m_out.Write(0,
                        "%s href=\"javascript: void(0);\" onmouseover=\"if (timeoutId) "
                        "clearTimeout(timeoutId);window.status='Show Calendar';return true;\"",
                        opening);
            // The script locates the input by the form name, the fixed content prefix and the
            // control name, so it depends on the control's generated client id.
            m_out.Write(
                0,
                "onmouseout=\"if (timeoutDelay) calendarTimeout();window.status='';\" "
                "onclick=\"g_Calendar.show(event,'aspnetForm.ctl00_KestraneWeavoContent_%s',"
                "false,'%s'); return false;\">",
                ScriptAttribute(cell.name), ScriptAttribute(dateFormat));
        }
        // Both anchor forms share this image and the closing </a>.
        m_out.Write(0, "<img class = \"CalenderButtonImage_In\" "
                       "src=\"../../includes/images/calendar.gif\" name=\"imgCalendar\" "
                       "border=\"0\" alt=\"\"></a>\n");
    }
    WriteCellEnd(control, cell, indent);
}

void FieldRowLayout::WritePasswordCell(FieldRep& control, int indent)
{
    const Cell cell = MakeCell(control);
    WriteCellOpening(cell, "<td align = \"right\" class = \"TDClassLabel\" >  </td>\n",
                     "<td align = \"right\" class = \"TDClassLabel\" > %s </td>\n",
                     "<td class = \"TDClassControl\" >\n", indent);
    const CString id = EscapeXml(cell.name);
    // The box takes what the server reads of it.
    const CString limit = MaxLengthAttribute(control);
    WriteVariant(m_out, cell.visibility, indent + 1,
                 "<input type=\"password\" id = \"%s\"%s Visible = \"false\" runat=\"server\" "
                 "class=\"TextControl\" />\n",
                 "<input type=\"password\" id = \"%s\"%s ReadOnly = \"true\" runat=\"server\" "
                 "class=\"TextControl\" />\n",
                 "<input type=\"password\" id = \"%s\"%s runat=\"server\" class=\"TextControl\" "
                 "/>\n",
                 id, limit);
    WriteCellEnd(control, cell, indent);
}

bool FieldRowLayout::IsUpdatePageFile() const
{
    // The page counts as an Update page when IsUpdatePageKind accepts the page file's kind.
    return IsUpdatePageKind(m_pageFile.GetFileKind());
}

void FieldRowLayout::WriteFileUploadCell(FieldRep& control, int indent)
{
    const Cell cell = MakeCell(control);
    WriteCellOpening(cell, "<td class = \"TDClassLabel\">  </td>\n",
                     "<td class = \"TDClassLabel\"> %s </td>\n",
                     "<td class = \"TDClassControl\">\n", indent);
    const CString id = EscapeXml(cell.name);
    WriteVariant(m_out, cell.visibility, indent + 2,
                 "<input id=\"%s\" type=\"file\" Visible = \"false\" runat=\"server\"/>\n",
                 "<input id=\"%s\" type=\"file\" ReadOnly = \"true\" runat=\"server\"/>\n",
                 "<input id=\"%s\" type=\"file\" runat=\"server\"/>\n", id);
    // Where a refused save says, under the box, that the file chosen was not kept.
    m_out.Write(indent + 2,
                "<asp:Label ID=\"%s\" CssClass = \"ErrMessageStyle\" style = \"display:block\" "
                "EnableViewState = \"false\" runat=\"server\"></asp:Label>\n",
                EscapeXml(UnkeptUploadNoteId(control)));
    // Update pages also get a label with id <id>Label below the upload box, hidden when the
    // control is invisible.
    if (IsUpdatePageFile())
    {
        m_out.Write(indent + 2, "<br/>\n");
        if (cell.visibility == "Invisible")
            m_out.Write(indent + 2,
                        "<asp:Label ID=\"%sLabel\" CssClass = \"LabelClass\" Visible = \"false\" "
                        "runat=\"server\"></asp:Label>\n",
                        id);
        else
            m_out.Write(indent + 2,
                        "<asp:Label ID=\"%sLabel\" CssClass = \"LabelClass\" "
                        "runat=\"server\"></asp:Label>\n",
                        id);
    }
    WriteCellEnd(control, cell, indent);
}

void FieldRowLayout::WriteEditableComboCell(FieldRep& control, int indent)
{
    const Cell cell = MakeCell(control);
    WriteCellOpening(cell, "<td class = \"TDClassLabel\" >  </td>\n",
                     "<td class = \"TDClassLabel\" > %s </td>\n",
                     "<td class = \"TDClassControl\" >\n", indent);
    const CString id = EscapeXml(cell.name);
    // The editable combo is a one-cell nested table that holds the hidden field, the search div
    // with its textbox and button, and the drop-down list.
    m_out.Write(indent + 1, "<table border = \"0\" cellspacing = \"0\" cellpadding = \"0\">\n");
    m_out.Write(indent + 2, "<tr>\n");
    m_out.Write(indent + 3, "<td>\n");
    // The search and list scripts refer to this hide_<id> field together with the <id>_editable
    // textbox and the <id> list box.
    m_out.Write(indent + 3, "<asp:HiddenField ID=\"hide_%s\" runat=\"server\"/>\n", id);
    // Opens a div that stays open across the textbox and the button and is closed by the first
    // </div> after them, so the call must come before both.
    WriteEditableComboSearch(control, cell, indent);
    WriteVariant(m_out, cell.visibility, indent + 3,
                 "<asp:TextBox CssClass=\"EditableComboControl\" id=\"%s_editable\" Visible = "
                 "\"false\" runat=\"server\" > </asp:TextBox>\n",
                 "<asp:TextBox CssClass=\"EditableComboControl\" id=\"%s_editable\" ReadOnly = "
                 "\"true\" runat=\"server\" > </asp:TextBox>\n",
                 "<asp:TextBox CssClass=\"EditableComboControl\" id=\"%s_editable\" "
                 "runat=\"server\" > </asp:TextBox>\n",
                 id);
    // A ReadOnly control shows the button image without the link that opens the list; an invisible
    // control shows neither.
    if (cell.visibility == "ReadOnly")
        m_out.Write(indent + 3, "<img class=\"EditableComboImage\" "
                                "src=\"../../includes/images/EditableComboButton.bmp\"/>\n");
    else if (cell.visibility != "Invisible")
        m_out.Write(indent + 3,
                    "<a href=\"#\" onclick=\"showHideList('div_%s');\" ><img "
                    "class=\"EditableComboImage\" "
                    "src=\"../../includes/images/EditableComboButton.bmp\"/></a>\n",
                    ScriptAttribute(cell.name));
    m_out.Write(indent + 3, "</div>\n");
    // The inner list div starts hidden and absolutely positioned. showHideList toggles it, and
    // hideList runs on mouse-out.
    m_out.Write(indent + 3, "<div style=\"width:0px\">\n");
    m_out.Write(indent + 3,
                "<div id=\"div_%s\" style=\"display:none;position:absolute;z-index:+1;\" "
                "onmouseout=\"hideList(this);\" ",
                id);
    // The click handler is written into the list div's open tag before the tag is closed.
    WriteListClickHandler(control, cell);
    m_out.Write(0, " >\n");
    m_out.Write(indent + 3,
                "<asp:ListBox CssClass=\"EditableComboList\" ID=\"%s\" runat=\"server\"> "
                "</asp:ListBox>\n",
                id);
    m_out.Write(indent + 3, "</div>\n");
    m_out.Write(indent + 3, "</div>\n");
    m_out.Write(indent + 3, "</td>\n");
    m_out.Write(indent + 2, "</tr>\n");
    m_out.Write(indent + 1, "</table>\n");
    WriteCellEnd(control, cell, indent);
}

void FieldRowLayout::WriteEditableComboSearch(FieldRep& control, const Cell& cell, int indent)
{
    m_out.Write(indent + 3, "<div ");
    // A ReadOnly control gets a bare div with no search handlers, and its tag is closed at once.
    if (cell.visibility == "ReadOnly")
    {
        m_out.Write(0, ">\n");
        return;
    }
    const CString id = EscapeXml(cell.name);
    const CString divName = ScriptAttribute(cell.name);
    // The same escaped id forms the three client ids, while the script-escaped name forms the div
    // id string.
    m_out.Write(0,
                " onkeyup  =\"fn_SearchCombo(ctl00_KestraneWeavoContent_%s_editable,"
                "ctl00_KestraneWeavoContent_hide_%s,ctl00_KestraneWeavoContent_%s,'div_%s');\"",
                id, id, id, divName);
    m_out.Write(0,
                " onkeydown=\"fn_NevigateSearchCombo(ctl00_KestraneWeavoContent_%s_editable,"
                "ctl00_KestraneWeavoContent_hide_%s,ctl00_KestraneWeavoContent_%s,'div_%s');",
                id, id, id, divName);
    // The Enter key triggers a recompute only when the control has at least one recompute event.
    if (!control.GetFieldRepData()->GetEventRecmpFieldsList().empty())
        m_out.Write(0, " if(event.keyCode == 13) HandleAction('RECOMPUTEON%s', '%s');",
                    ScriptAttribute(cell.upperName), ScriptAttribute(cell.name));
    // Closes the onkeydown attribute and the div's open tag.
    m_out.Write(0, " \">\n");
}

void FieldRowLayout::WriteEventAttributes(FieldRep& control, const Cell& cell)
{
    // Both texts are escaped once and reused for every event entry.
    const CString action = ScriptAttribute(cell.upperName);
    const CString name = ScriptAttribute(cell.name);
    for (const EventRecmpFields* list : control.GetFieldRepData()->GetEventRecmpFieldsList())
    {
        const CString event = list->GetEventName();
        // Only these three event names produce attributes; any other name in the list adds
        // nothing.
        if (event == "OnChange")
            m_out.Write(0, " onChange=\"HandleAction('RECOMPUTEON%s', '%s');\"", action, name);
        else if (event == "OnBlur")
            m_out.Write(0, " onBlur=\"HandleAction('RECOMPUTEON%s', '%s');\"", action, name);
        else if (event == "OnClick")
            m_out.Write(0, " onClick=\"HandleAction('RECOMPUTEON%s', '%s');\"", action, name);
    }
}

void FieldRowLayout::WriteListClickHandler(FieldRep& control, const Cell& cell)
{
    const CString id = EscapeXml(cell.name);
    m_out.Write(0,
                " onclick= \"handleClickOnList(ctl00_KestraneWeavoContent_%s_editable,"
                "ctl00_KestraneWeavoContent_%s, this);",
                id, id);
    // Writes one HandleAction call per recompute entry, whatever its event name, so a list with
    // two entries runs the recompute call twice on a click.
    for (std::size_t i = 0; i < control.GetFieldRepData()->GetEventRecmpFieldsList().size(); ++i)
        m_out.Write(0, " HandleAction('RECOMPUTEON%s', '%s');", ScriptAttribute(cell.upperName),
                    ScriptAttribute(cell.name));
    m_out.Write(0, "\"");
}

void FieldRowLayout::WriteLinkTable(FieldRep& control, const CString& name, int indent)
{
    // The doubled percent sign writes a single literal percent sign through the printf-style
    // Write.
    m_out.Write(indent + 1, "<table width=\"100%%\">\n");
    m_out.Write(indent + 2, "<tr>\n");
    int index = 0;
    for (const LinkControl* link : control.GetFieldRepData()->GetLinkControls())
    {
        const Menu* target = link->GetTarget();
        // A link with no target menu or page gets the bare "../../" URL.
        const AspFile* file = target != nullptr ? target->GetAspFile() : nullptr;
        const CString url =
            "../../" + (file != nullptr ? file->GetRelativeUrl(FALSE, FALSE) : CString());
        // Each link's id is the control name plus a counter from 0, such as Name0 and Name1, and
        // all link cells are written on one line without newlines.
        m_out.Write(indent + 3,
                    "<td align = \"%s\"><asp:HyperLink ID=\"%s%d\" CssClass= \"Back_LogoutLink\" "
                    "runat=\"server\" NavigateUrl=\"%s\">%s</asp:HyperLink></td>",
                    link->GetAlignmentText(), EscapeXml(name), index++, EscapeXml(url),
                    EscapeHtmlText(link->GetCaption()));
    }
    m_out.Write(indent + 2, "</tr>\n");
    m_out.Write(indent + 1, "</table>\n");
}
