/*
 * Writes the HTML and embedded VBScript of a classic page's input controls, one label cell and one
 * control cell per control. WriteFieldGrid lays the controls out in rows. WriteControlRow builds a
 * Control that carries the output, the name of the value variable and the nesting level.
 * WriteControlMarkup then opens the element for the control's kind. WriteTagTail finishes it
 * according to the field's visibility: editable, read-only, invisible, or chosen per value by an
 * If/ElseIf block. Lists are filled from their source procedure through WriteListFill, or from
 * hard-coded items, and update pages add the stored choice. Each control's visibility is read from
 * the page file that governs the written file (VisibilityFile).
 */
#include "gen_classic/FormControlWriter.h"

#include "database/SqlText.h"
#include "entities/AspFile.h"
#include "entities/FormInterface.h"
#include "entities/LinkControl.h"
#include "entities/Procedure.h"
#include "entities/ProcedureFieldInfo.h"
#include "entities/ProcedureInvokation.h"
#include "entities/Variable.h"
#include "gen_classic/ClassicText.h"
#include "gen_web/PageControls.h"
#include "model/EventRecmpFields.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/Identifiers.h"
#include "model/Table.h"
#include "model/TextFile.h"
#include "model/VisibilityData.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>

namespace
{
// Label and control cells are Write formats: "%%" gives a single "%", and "<%%" opens a server
// block.
const char* const labelCell = "<TD align = right bgColor = <%%=glb_bgBlank%%> class = menutitle "
                              "width = \"25%%\"> %s </TD>\n";
// The control cell's opening tag, with and without its line end.
const char* const controlCell =
    "<TD bgColor = <%%=glb_bgControl%%> class = pagetext1 width = \"25%%\">";
// Same as controlCell, with the line end that most controls need before their markup.
const char* const controlCellLine =
    "<TD bgColor = <%%=glb_bgControl%%> class = pagetext1 width = \"25%%\">\n";

bool IsDateKind(int kind)
{
    // Date controls get Change_Date_Format around their values, in hidden copies and in date
    // inputs.
    return kind == FieldRepData::DateControl || kind == FieldRepData::DateTime;
}

CString InputType(int kind)
{
    // The type attribute an INPUT of the control kind takes; kinds without a case give an empty
    // string.
    switch (kind)
    {
    case FieldRepData::TextBox:
    case FieldRepData::DateControl:
    case FieldRepData::TextArea:
    case FieldRepData::DateTime:
    case FieldRepData::Month:
    case FieldRepData::Year:
        return "text";
    case FieldRepData::ComboBox:
    case FieldRepData::MultipleComboBox:
        return "Combobox";
    case FieldRepData::RadioButton:
        return "radio";
    case FieldRepData::CheckBox:
        return "checkbox";
    case FieldRepData::FileUpload:
        return "file";
    case FieldRepData::Password:
        return "password";
    case FieldRepData::Hidden:
        return "hidden";
    case FieldRepData::Button:
        return "button";
    default:
        return {};
    }
}

CString Joined(const std::vector<CString>& values)
{
    // Each item is a VBScript literal joined by commas into one string. For example, a and b"c
    // give a,b""c, which the caller puts between double quotes.
    CString joined;
    for (std::size_t i = 0; i < values.size(); ++i)
        joined += (i == 0 ? "" : ",") + VbsLiteral(values[i]);
    return joined;
}
} // namespace

// The list sources belong to the file's owner page; without a file there is no page.
FormControlWriter::FormControlWriter(AspFile* file, GenerationReport& report)
    : m_file(file), m_sources(file != nullptr ? file->GetOwnerPage() : nullptr, report)
{
}

FormInterface* FormControlWriter::Page() const
{
    return m_file != nullptr ? m_file->GetOwnerPage() : nullptr;
}

AspFile* FormControlWriter::VisibilityFile() const
{
    // Some file kinds take their visibility from another file of the same page: kinds 0 and 2 from
    // kind 1, 6 from 5, 4 and 9 from 3, and 8 from 7. Any other kind uses its own. When the page
    // lacks the governing file, or there is no page, the result is null, and
    // GetFieldVisibilityCode is then given null.
    if (m_file == nullptr)
        return nullptr;
    int governing = -1;
    switch (m_file->GetFileKind())
    {
    case 0:
    case 2:
        governing = 1;
        break;
    case 6:
        governing = 5;
        break;
    case 4:
    case 9:
        governing = 3;
        break;
    case 8:
        governing = 7;
        break;
    default:
        return m_file;
    }
    return Page() != nullptr ? Page()->FindAspFileByType(governing) : nullptr;
}

bool FormControlWriter::IsUpdateFile() const
{
    // An update page, alone (3) or with its list report (7).
    const AspFile* file = VisibilityFile();
    // Decided by the governing file, so a file that takes its visibility from an update page
    // counts as one too.
    return file != nullptr && (file->GetFileKind() == 3 || file->GetFileKind() == 7);
}

const FieldVisibility* FormControlWriter::FindVisibility(const Field* field) const
{
    const AspFile* file = VisibilityFile();
    return file != nullptr ? file->FindFieldVisibility(field) : nullptr;
}

int FormControlWriter::GetVisibilityKind(const Field* field) const
{
    return GetFieldVisibilityCode(VisibilityFile(), field);
}

CString FormControlWriter::ValueVariable(const Field* field) const
{
    // The variable mapped to the field on the owner page, named as the page's VBScript names it.
    // It is empty without a field, a page or a mapping; WriteCheckBox then writes nothing.
    const FieldVariableMap* map =
        Page() != nullptr && field != nullptr
            ? Page()->FindFieldVariableMapByField(const_cast<Field*>(field))
            : nullptr;
    return map != nullptr && map->variable != nullptr ? PageVariableName(Page(), *map->variable)
                                                      : CString();
}

CString FormControlWriter::Label(const FieldRep& control) const
{
    // The caption is HTML-escaped. The red asterisk is added only for a mandatory control that is
    // bound to a field.
    CString label = EscapeHtmlText(control.GetFieldRepData()->GetCaption());
    if (control.GetField() != nullptr && control.IsMandatory())
        label += "<FONT color = \"RED\">*</FONT>";
    return label;
}

CString FormControlWriter::EventFunctionName(const FieldRep& control, const EventRecmpFields& list)
{
    // The name used both in a control's event attributes and in the search combo's onClick; the
    // same prefix gives the same function name in both places.
    return control.GetControlName("fn_" + list.GetEventName() + "_");
}

void FormControlWriter::WriteFieldGrid(const std::vector<FieldRep*>& controls, int columns,
                                       const CString& formName, TextFile& out, int indent)
{
    // Columns below 1 count as 1, which keeps the row division from dividing by zero.
    columns = std::max(columns, 1);
    std::vector<FieldRep*> placed;
    std::size_t counted = 0;
    for (FieldRep* control : controls)
    {
        if (control == nullptr)
            continue;
        // Every non-null control counts toward the rows, but controls added by sync are never
        // placed. For example, 5 controls in 2 columns give 3 rows; if 2 of them were added by
        // sync, the 3 placed controls fill the first row and half of the second, and the loop
        // stops there.
        ++counted;
        if (control->GetFieldRepData() == nullptr || !control->GetFieldRepData()->IsAddedBySync())
            placed.push_back(control);
    }
    const std::size_t rows = (counted + columns - 1) / columns;
    std::size_t next = 0;
    for (std::size_t row = 0; row < rows && next < placed.size(); ++row)
    {
        out.Write(indent + 1, "<TR>\n");
        for (int column = 0; column < columns; ++column)
        {
            // Pairs of empty cells fill out a row that has run out of controls, so every row keeps
            // 2 cells per column.
            if (next < placed.size())
            {
                WriteControlRow(placed[next++], 2 * columns, formName, out, indent);
                continue;
            }
            out.Write(indent + 2, "<TD align = right bgColor = <%%=glb_bgBlank%%> class = "
                                  "menutitle width = \"25%%\"></TD>\n");
            out.Write(indent + 2, "<TD bgColor = <%%=glb_bgControl%%> class = pagetext1 width = "
                                  "\"25%%\"> &nbsp </TD>\n");
        }
        out.Write(indent + 1, "</TR>\n");
    }
}

void FormControlWriter::WriteEmptyCells(TextFile& out, int indent)
{
    // A hidden control takes the two cells of its slot so the grid keeps its shape, and it writes
    // no input.
    for (int cell = 0; cell < 2; ++cell)
        out.Write(indent + 2, "<TD  align = right bgColor = <%%=glb_bgBlank%%> class = menutitle "
                              "width = \"25%%\"></TD>\n");
    out.Write(0, "\n");
}

void FormControlWriter::WriteControlRow(FieldRep* rep, int, const CString& formName, TextFile& out,
                                        int indent)
{
    FieldRepData* data = rep != nullptr ? rep->GetFieldRepData() : nullptr;
    // A field that is invisible on the governing file gets no cells at all. A control kind outside
    // the known range is skipped too.
    if (data == nullptr || GetVisibilityKind(rep->GetField()) == FieldVisibility::Invisible)
        return;
    const int kind = data->GetControlKind();
    if (kind < 0 || kind >= FieldRepData::ControlKindCount)
        return;
    if (kind == FieldRepData::Hidden)
    {
        WriteEmptyCells(out, indent);
        return;
    }
    // The last two values are the base indent and the current markup level. Link tables raise the
    // level by 2 each and lower it again.
    Control control{rep,
                    data,
                    rep->GetField(),
                    kind,
                    rep->GetControlId(),
                    ValueVariable(rep->GetField()),
                    formName,
                    out,
                    indent,
                    indent + 3};
    if (kind == FieldRepData::Button)
    {
        WriteButtonRow(control);
        return;
    }
    // Month and year controls are labelled with the field's name instead of the caption.
    const bool period = kind == FieldRepData::Month || kind == FieldRepData::Year;
    out.Write(indent + 2, labelCell,
              period && control.field != nullptr ? control.field->GetFieldName() : Label(*rep));
    WriteControlCell(control);
}

void FormControlWriter::WriteControlCell(Control& control)
{
    TextFile& out = control.out;
    if (control.kind == FieldRepData::FileUpload)
    {
        // A file upload cell first writes the stored value as text, since a file input shows none.
        out.Write(control.base + 2, controlCell);
        out.Write(control.base + 2, "<%%Response.Write %s %%>\n", HtmlEncoded(control.value));
    }
    else
        out.Write(control.base + 2, controlCellLine);
    // OpenLinkTables and CloseLinkTables walk the same list, so the level is back at its start
    // when the cell closes.
    OpenLinkTables(control);
    WriteControlMarkup(control);
    CloseLinkTables(control);
    out.Write(control.kind == FieldRepData::TextBox ? control.level - 1 : control.level, "</TD>\n");
}

void FormControlWriter::OpenLinkTables(Control& control)
{
    for (const LinkControl* link : control.data->GetLinkControls())
    {
        if (link == nullptr)
            continue;
        // Each link nests the control in a one-cell table, so the link can sit in a cell beside
        // it.
        control.out.Write(control.level,
                          "<TABLE border = \"0\" cellspacing = \"0\" cellpadding = \"0\">\n");
        control.out.Write(control.level + 1, "<TR>\n");
        control.out.Write(control.level + 2, "<TD>\n");
        control.level += 2;
    }
}

void FormControlWriter::CloseLinkTables(Control& control)
{
    TextFile& out = control.out;
    for (const LinkControl* link : control.data->GetLinkControls())
    {
        if (link == nullptr)
            continue;
        // The control's cell is closed, and the link's cell follows it with its alignment and an
        // HTML-escaped caption. The address goes through AddressPath.
        const int level = control.level;
        out.Write(level, "</TD>\n");
        out.Write(level, "<TD align = \"%s\">\n", link->GetAlignmentText());
        out.Write(level + 1, "<a href = \"%s\" class=\"Link7\"> %s </a>\n",
                  AddressPath(link->GetClassicTargetUrl()), EscapeHtmlText(link->GetCaption()));
        out.Write(level, "</TD>\n");
        out.Write(level - 1, "</TR>\n");
        out.Write(level - 2, "</TABLE>\n");
        control.level -= 2;
    }
}

void FormControlWriter::WriteEvents(const Control& control)
{
    // Event attributes are written only when the control has event lists, or the page marks the
    // control as an event control. Each non-null list adds one attribute that calls its function
    // with the connection string.
    if (!control.data->HasEventRecmpFields() &&
        (Page() == nullptr || !Page()->IsEventFieldRep(control.rep)))
        return;
    for (const EventRecmpFields* list : control.data->GetEventRecmpFieldsList())
    {
        if (list == nullptr)
            continue;
        control.out.Write(0, " %s = \"%s('<%%=glb_conString%%>');\"", list->GetEventName(),
                          EventFunctionName(*control.rep, *list));
    }
}

void FormControlWriter::WriteTextInput(const Control& control, const CString& name)
{
    // The tag is left open so that events and the tail can be added. The value is HTML-encoded
    // inside "<%= %>".
    control.out.Write(control.level,
                      "<INPUT class = pagetext2inside name = \"%s\" size = \"%d\" value = \"<%% = "
                      "%s%%>\"%s",
                      name, control.data->GetWidth(), HtmlEncoded(control.value),
                      MaxLengthAttribute(*control.rep));
}

void FormControlWriter::WriteControlMarkup(Control& control)
{
    TextFile& out = control.out;
    // For a data-dependent text box, no INPUT is opened here. Each branch of WriteConditionalBlock
    // writes its own opening through WriteTailWithKind. An editable text box always opens one,
    // because its tail is the search list.
    const bool conditional = GetVisibilityKind(control.field) == FieldVisibility::DependsOnData;
    switch (control.kind)
    {
    case FieldRepData::TextBox:
    case FieldRepData::EditableTextBox:
        if (!conditional || control.kind == FieldRepData::EditableTextBox)
        {
            WriteTextInput(control, control.id);
            WriteEvents(control);
        }
        WriteTagTail(control);
        break;
    case FieldRepData::Password:
    case FieldRepData::FileUpload:
        out.Write(control.level,
                  "<INPUT class=pagetext2inside type = \"%s\" name = \"%s\" size = \"40\" value = "
                  "\"<%%=%s%%>\"%s",
                  InputType(control.kind), control.id, HtmlEncoded(control.value),
                  MaxLengthAttribute(*control.rep));
        WriteEvents(control);
        WriteTagTail(control);
        break;
    case FieldRepData::TextArea:
        WriteTextArea(control);
        break;
    case FieldRepData::ComboBox:
    case FieldRepData::MultipleComboBox:
        // List controls write nothing of their own; WriteTagTail writes the SELECT.
        WriteTagTail(control);
        break;
    case FieldRepData::EditableComboBox:
        // Opens a table, a row and a cell around the text input. WriteSearchCombo closes them
        // after its list and button cell.
        out.Write(control.level, "<TABLE border = \"0\" cellspacing = \"0\" cellpadding = \"0\" "
                                 "ID=\"Table1\"> \n");
        out.Write(control.level, "<TR> \n");
        out.Write(control.level, "<TD> \n");
        WriteTextInput(control, control.rep->GetControlName("txt_"));
        WriteTagTail(control);
        break;
    case FieldRepData::DateControl:
    case FieldRepData::DateTime:
        WriteDateRow(control);
        break;
    case FieldRepData::Month:
        WritePeriodSelect(control, "lst_months_", "Fill_Months");
        break;
    case FieldRepData::Year:
        WritePeriodSelect(control, "lst_year_", "Fill_Years");
        break;
    case FieldRepData::CheckBox:
        WriteCheckBox(control);
        break;
    case FieldRepData::RadioButton:
    {
        // A radio list with data-dependent visibility goes through the conditional block.
        // Otherwise the options carry their tails only when the field has a visibility entry.
        const FieldVisibility* visibility = FindVisibility(control.field);
        if (visibility != nullptr && visibility->GetVisibilityData() != nullptr)
            WriteTagTail(control);
        else
            WriteRadioOptions(control, visibility != nullptr);
        break;
    }
    default:
        break;
    }
}

void FormControlWriter::WriteTextArea(const Control& control)
{
    TextFile& out = control.out;
    const CString id = control.id;
    out.Write(control.level,
              "<TEXTAREA class=pagetext2inside name = \"%s\" rows = \"%d\" cols = \"%d\" "
              "wrap=\"physical\"",
              id, control.data->GetRows(), control.data->GetColumns());
    // The counter cuts the text at its length; a text of no limit has none.
    if (const int length = control.rep->GetBoxLength(); length > 0)
        out.Write(0,
                  " onKeyDown=\"textCounter(document.%s.%s,%d)\" "
                  "onKeyUp=\"textCounter(document.%s.%s,%d)\"",
                  control.formName, id, length, control.formName, id, length);
    // Read-only text stays in the posted form, unlike a disabled control.
    if (GetVisibilityKind(control.field) == FieldVisibility::ReadOnly)
        out.Write(0, " readonly");
    WriteEvents(control);
    // The markup drops the line feed that follows the opening tag, not the value's own first one.
    out.Write(0, ">\n<%%=%s%%></TEXTAREA", HtmlEncoded(control.value));
    out.Write(0, ">\n");
}

void FormControlWriter::WriteButtonRow(Control& control)
{
    TextFile& out = control.out;
    // A button takes a whole row of four columns and has no label cell.
    out.Write(control.base + 2,
              "<TD align=right bgColor=<%%=glb_bgBlank%%> class=comment colspan = 4>\n");
    OpenLinkTables(control);
    out.Write(control.level,
              " <INPUT class=Button id=\"\" type = \"button\" name = \"%s\" value = \"\" Onclick "
              "= \"\" ",
              control.id);
    WriteEvents(control);
    WriteTagTail(control);
    CloseLinkTables(control);
    out.Write(control.base + 2, "</TD>\n");
}

void FormControlWriter::WriteDateRow(const Control& control)
{
    TextFile& out = control.out;
    const int level = control.level;
    out.Write(level, "<TABLE border = \"0\" cellspacing = \"0\" cellpadding = \"0\">\n");
    out.Write(level + 1, "<TR>\n");
    out.Write(level + 2, "<TD>\n");
    // When visibility depends on data, the date input is left to the conditional block, as for
    // text boxes.
    if (GetVisibilityKind(control.field) != FieldVisibility::DependsOnData)
    {
        out.Write(level + 3,
                  "<INPUT type = \"text\" name = \"%s\" class = \"pagetext1inside\" value = \"<%% "
                  "= %s %%>\"onKeyUp=\"date_dash(this,event)\" "
                  "onKeyDown=\"date_dash(this,event)\"",
                  control.id, HtmlEncoded("Change_Date_Format(" + control.value + ")"));
        WriteEvents(control);
    }
    WriteTagTail(control);
    out.Write(level + 2, "</TD>\n");
    // The calendar link is offered only when the date is editable.
    if (GetVisibilityKind(control.field) == FieldVisibility::Editable)
        WriteCalendarCell(control, level + 2);
    out.Write(level + 1, "</TR>\n");
    out.Write(level, "</TABLE>\n");
    // A DateTime control adds selects for hours and minutes, named lst_hrs_ and lst_mins_ plus the
    // control id. They are filled from hour() and minute() of the value.
    if (control.kind != FieldRepData::DateTime)
        return;
    out.Write(level, "<br>hh:mm<br>\n");
    out.Write(level, "<SELECT name = \"lst_hrs_%s\" class = \"pagetext1inside\">\n", control.id);
    out.Write(level + 1, "<%% call Fill_Hrs(hour(%s)) %%>\n", control.value);
    out.Write(level, "</SELECT>:\n");
    out.Write(level, "<SELECT name = \"lst_mins_%s\" class = \"pagetext1inside\">\n", control.id);
    out.Write(level + 1, "<%% call Fill_Mins(minute(%s)) %%>\n", control.value);
    out.Write(level, "</SELECT>:\n");
}

void FormControlWriter::WriteCalendarCell(const Control& control, int level)
{
    TextFile& out = control.out;
    out.Write(level, "<TD class = \"pagetext1\">\n");
    // The calendar targets the element by form name and control id, with the page's date format
    // string.
    out.Write(level + 1,
              "<a href=\"javascript: void(0);\" onmouseover=\"if (timeoutId) "
              "clearTimeout(timeoutId);window.status='Show Calendar';return true;\" "
              "onmouseout=\"if (timeoutDelay) calendarTimeout();window.status='';\" "
              "onclick=\"g_Calendar.show(event,'%s.%s',false,'<%%=glb_dateFormat_String%%>'); "
              "return false;\"><img src=\"../_system/images/calendar.gif\" name=\"imgCalendar\" "
              "width=\"32\" height=\"19\" border=\"0\" alt=\"\"></a>&nbsp;<%%=glb_dateFormat_"
              "String%%>\n",
              control.formName, control.id);
    out.Write(level, "</TD>\n");
}

void FormControlWriter::WritePeriodSelect(const Control& control, const char* prefix,
                                          const char* fill)
{
    // The select is named with the prefix and the control name, and the fill function gets the
    // value variable to select.
    control.out.Write(control.level, "<SELECT name = \"%s\" class = \"pagetext1inside\">\n",
                      control.rep->GetControlName(prefix));
    control.out.Write(control.level + 1, "<%% call %s(%s) %%>\n", CString(fill), control.value);
    control.out.Write(control.level, "</SELECT>:\n");
}

void FormControlWriter::WriteCheckBox(const Control& control)
{
    // Without a mapped variable, there is no value to test, and no checkbox is written.
    if (control.value.IsEmpty())
        return;
    TextFile& out = control.out;
    CString tag = "<INPUT type = \"checkbox\" class=pagetext2inside name = \"" + control.id + "\"";
    if (control.data->HasEventRecmpFields())
        tag += " onChange = \"" + control.rep->GetControlName("fn_SetValue_") +
               "('<%=glb_conString%>');\"";
    // The box is written twice, checked when the trimmed value is "on" and unchecked otherwise.
    // Each copy ends with its own tail.
    out.Write(control.level, "<%% if Trim(%s) = \"on\" Then %%>\n", control.value);
    out.Write(control.level, "%s checked ", tag);
    WriteTagTail(control);
    out.Write(control.level, "<%% else %%>\n");
    out.Write(control.level, "%s", tag);
    WriteTagTail(control);
    out.Write(control.level, "<%% end if %%>\n");
}

void FormControlWriter::WriteRadioOptions(const Control& control, bool withTail)
{
    TextFile& out = control.out;
    std::vector<CString> texts;
    std::vector<CString> values;
    control.data->GetHardCodedStrings(texts, values);
    // The texts are padded to the number of values, so texts[j] exists for every value.
    texts.resize(std::max(texts.size(), values.size()));
    const auto writeOptions = [&](const CString* selected)
    {
        for (std::size_t j = 0; j < values.size(); ++j)
        {
            CString tag = "<INPUT type = \"radio\" class=pagetext2inside name = \"" + control.id +
                          "\" value=\"" + EscapeXml(values[j]) + "\"";
            if (control.data->HasEventRecmpFields())
                tag += " OnClick = \"" + control.rep->GetControlName("fn_OnClick_") +
                       "('<%=glb_conString%>');\"";
            // Every branch writes all the options, and only the one equal to that branch's value
            // is checked. For example, values A and B give If A with A checked, ElseIf B with B
            // checked, and an Else branch with none checked.
            const bool isChecked = selected != nullptr && values[j] == *selected;
            if (withTail)
            {
                out.Write(control.level, isChecked ? "%s checked" : "%s ", tag);
                WriteTagTail(control, texts[j]);
            }
            else
                out.Write(control.level, isChecked ? "%s checked>" : "%s >", tag);
        }
    };
    // The item that is the value as it stands is checked; a value that is none of them (one with
    // blanks around an item too) checks none, so that the list posts nothing unless a choice is
    // made, and an Update keeps the stored value.
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        out.Write(control.level,
                  i == 0 ? "<%% If (%s & \"\") = \"%s\" Then %%>\n"
                         : "<%% ElseIf (%s & \"\") = \"%s\" Then %%>\n",
                  control.value, VbsLiteral(values[i]));
        writeOptions(&values[i]);
    }
    // A list without values writes no options and no If block at all.
    if (values.empty())
        return;
    out.Write(control.level, "<%% Else %%>\n");
    writeOptions(nullptr);
    out.Write(control.level, "<%% End If %%>\n");
}

void FormControlWriter::WriteTagTail(const Control& control, const CString& optionText)
{
    const FieldVisibility* visibility = FindVisibility(control.field);
    // No visibility entry counts as editable. An entry without data gives its own fixed kind. An
    // entry with data is decided per value.
    if (visibility == nullptr)
        WriteTailWithKind(control, FieldVisibility::Editable, optionText);
    else if (visibility->GetVisibilityData() == nullptr)
        WriteTailWithKind(control, visibility->GetVisibilityKind(), optionText);
    else
        WriteConditionalBlock(control, *visibility);
}

void FormControlWriter::WriteTailWithKind(const Control& control, int tailKind,
                                          const CString& optionText)
{
    TextFile& out = control.out;
    if (IsListControlKind(control.kind))
    {
        WriteSelect(control, tailKind);
        // A disabled or missing select posts nothing, so a hidden input carries the value under
        // the control's name.
        if (tailKind == FieldVisibility::ReadOnly || tailKind == FieldVisibility::Invisible)
            out.Write(control.level + 1,
                      "<INPUT type = \"hidden\" name = \"%s\" value = \"<%%=%s%%>\">\n", control.id,
                      HtmlEncoded(control.value));
        return;
    }
    if (control.kind == FieldRepData::EditableTextBox)
    {
        WriteSearchList(control, tailKind);
        return;
    }
    if (control.kind == FieldRepData::EditableComboBox)
    {
        WriteSearchCombo(control, tailKind);
        return;
    }
    const bool radio = control.kind == FieldRepData::RadioButton;
    // In a data-dependent field, each branch opens its own INPUT. An invisible branch opens none
    // and writes only the hidden copy.
    if (GetVisibilityKind(control.field) == FieldVisibility::DependsOnData &&
        tailKind != FieldVisibility::Invisible)
    {
        out.Write(0, "\n");
        out.Write(control.base + 1, "<INPUT type = \"%s\" name = %s value = \"<%%=%s%%>\"",
                  InputType(control.kind), control.id, HtmlEncoded(control.value));
    }
    if (tailKind == FieldVisibility::Editable)
    {
        if (radio)
            out.Write(0, " %s \n", EscapeHtmlText(optionText));
        else
            out.Write(0, ">\n");
    }
    else if (tailKind == FieldVisibility::ReadOnly)
    {
        // A disabled input is not posted. For any control except a radio button, a hidden copy
        // under the same name carries the value.
        out.Write(0, " disabled >");
        if (radio)
            out.Write(0, " %s \n", EscapeHtmlText(optionText));
        else
            out.Write(0, "\n");
        if (!radio)
            WriteHiddenCopy(control);
    }
    else if (tailKind == FieldVisibility::Invisible)
        WriteHiddenCopy(control);
}

void FormControlWriter::WriteHiddenCopy(const Control& control)
{
    // Dates are posted as Change_Date_Format shows them, matching what the date input itself
    // holds.
    const CString value =
        IsDateKind(control.kind) ? "Change_Date_Format(" + control.value + ")" : control.value;
    control.out.Write(control.level,
                      "<INPUT type = \"hidden\" name = \"%s\" value = \"<%%=%s%%>\">\n", control.id,
                      HtmlEncoded(value));
}

void FormControlWriter::WriteConditionalBlock(const Control& control,
                                              const FieldVisibility& visibility)
{
    TextFile& out = control.out;
    const VisibilityData& data = *visibility.GetVisibilityData();
    CString compared;
    const Field* comparedField = nullptr;
    const bool byVariable = data.GetVariable() != nullptr;
    // The compared value is a page variable, or otherwise the display name of a procedure result
    // field. Without either, nothing is written, not even the plain control.
    if (byVariable)
    {
        compared = PageVariableName(Page(), *data.GetVariable());
        if (Page() != nullptr)
            comparedField = Page()->GetMappedFieldOfVariable(data.GetVariable());
    }
    else if (data.GetDataProcedure() != nullptr && data.GetResultField() != nullptr)
    {
        data.GetResultField()->GetDisplayName(compared);
        comparedField = data.GetResultField()->GetField();
    }
    else
        return;
    std::vector<const VisibilityValue*> values;
    for (const VisibilityValue* value : data.GetValues())
    {
        if (value != nullptr)
            values.push_back(value);
    }
    // With no values to compare, the control is written as editable and unconditioned.
    if (values.empty())
    {
        WritePlainControl(control, byVariable);
        return;
    }
    bool first = true;
    for (const VisibilityValue* value : values)
    {
        const CString op = VisibilityData::GetOperatorText(value);
        if (first)
        {
            out.Write(0, "\n");
            out.Write(control.base + 1, "<%% If Trim(%s) %s ", compared, op);
        }
        else
            out.Write(control.base + 1, byVariable ? "<%% ElseIf %s %s" : "<%% ElseIf (%s) %s ",
                      compared, op);
        first = false;
        // Each value is tested with its operator, and its branch takes the layout status set for
        // that value. For example, an int field with = 1 read-only gives If Trim(x) = 1 Then
        // followed by a disabled input and its hidden copy.
        out.Write(0, " %s Then %%>\n", ComparedValueText(comparedField, value->value));
        WriteTailWithKind(control, value->layoutStatus, CString());
    }
    // A value that matches none of the branches falls back to the plain, editable control.
    out.Write(control.base + 1, "<%% Else %%>\n");
    WritePlainControl(control, byVariable);
    out.Write(control.base + 1, "<%% End if%%>\n");
}

void FormControlWriter::WritePlainControl(const Control& control, bool byVariable)
{
    TextFile& out = control.out;
    // The unconditioned form used in the Else branch and when there are no values. A
    // variable-driven radio list or date control keeps its options or its calendar; any other
    // control becomes an INPUT of its type.
    if (IsListControlKind(control.kind))
        WriteSelect(control, FieldVisibility::Editable);
    else if (byVariable && control.kind == FieldRepData::RadioButton)
        WriteRadioOptions(control, false);
    else if (byVariable && control.kind == FieldRepData::DateControl)
    {
        out.Write(control.base + 1, "<INPUT type = \"%s\" name = %s value = \"<%%=%s%%>\"",
                  InputType(control.kind), control.id,
                  HtmlEncoded("Change_Date_Format(" + control.value + ")"));
        out.Write(0, ">\n");
        WriteCalendarCell(control, control.base + 1);
    }
    else
    {
        out.Write(control.base + 1, "<INPUT type = \"%s\" name = %s value = \"<%%=%s%%>\"",
                  InputType(control.kind), control.id, HtmlEncoded(control.value));
        out.Write(0, ">\n");
    }
}

void FormControlWriter::WriteSelect(const Control& control, int tailKind)
{
    // An invisible select is not written; WriteTailWithKind adds the hidden input in its place.
    if (tailKind == FieldVisibility::Invisible)
        return;
    TextFile& out = control.out;
    const int base = control.base;
    const bool multiple = control.kind == FieldRepData::MultipleComboBox;
    out.Write(base + 1, "<SELECT name = \"%s\" class = \"pagetext2inside\" ", control.id);
    if (multiple)
        out.Write(0, " multiple ");
    WriteEvents(control);
    out.Write(0, tailKind == FieldVisibility::ReadOnly ? "disabled >\n" : ">\n");
    // The All and None items both carry the value 0.
    if (control.data->GetSelectAllCaption())
        out.Write(base + 2, "<OPTION value=\"0\">%s</OPTION>\n", CString("All"));
    if (control.data->GetNoneCaption())
        out.Write(base + 2, "<OPTION value=\"0\">%s</OPTION>\n", CString("None"));
    out.Write(base + 2, "<%%\n");
    if (ShowsNoChoice(control))
    {
        // A record whose column holds no choice shows an empty item, which an untouched save
        // posts back as no choice.
        out.Write(base + 3, "If IsNull(%s) Or %s = \"\" Then\n", control.value, control.value);
        out.Write(base + 4, "%s = \"\"\n", control.value);
        out.Write(base + 4, "Response.Write \"<OPTION value=\"\"\"\" selected></OPTION>\"\n");
    }
    else
    {
        // An empty value becomes 0, so the fill function gets a value to compare with the items.
        out.Write(base + 3, "If %s = \"\" Then\n", control.value);
        out.Write(base + 4, "%s = 0\n", control.value);
    }
    out.Write(base + 3, "end if\n");
    // Without a source procedure, the items are hard-coded: the values and the HTML-escaped texts
    // each become one comma-joined string.
    if (!WriteListFill(control, base + 3, multiple ? "Fill_List_Multiple" : "Fill_List_General",
                       control.value))
    {
        std::vector<CString> texts;
        std::vector<CString> values;
        control.data->GetHardCodedStrings(texts, values);
        if (!texts.empty() && !values.empty())
        {
            out.Write(base + 3, "frontFieldStr = \"%s\"\n", Joined(values));
            std::vector<CString> shown;
            for (const CString& text : texts)
                shown.push_back(EscapeHtmlText(text));
            out.Write(base + 3, "backFieldStr = \"%s\"\n", Joined(shown));
            out.Write(base + 3, "call Fill_List_HardCode(%s, frontFieldStr, backFieldStr)\n",
                      control.value);
        }
    }
    out.Write(base + 2, "%%>\n");
    out.Write(base + 1, "</SELECT>\n");
}

bool FormControlWriter::ShowsNoChoice(const Control& control) const
{
    const Field* field = control.field;
    // Only on update files, for a plain combo box bound to a nullable foreign key or a field of a
    // type quoted in SQL, and only without All or None items. Those items already give a choice
    // with no value.
    return IsUpdateFile() && control.kind == FieldRepData::ComboBox && field != nullptr &&
           field->IsAllowNull() && (field->IsForeignKey() || IsQuotedSqlField(field)) &&
           !control.data->GetNoneCaption() && !control.data->GetSelectAllCaption();
}

bool FormControlWriter::WriteListFill(const Control& control, int indent,
                                      const CString& fillFunction, const CString& selected)
{
    const ProcedureInvokation* source = m_sources.OfControl(*control.rep);
    // Without a source, nothing is written and false is returned, so the caller can use hard-coded
    // items.
    if (source == nullptr)
        return false;
    WriteListQuery(control.out, source, "strList", indent);
    const Field* front = control.data->GetFrontField();
    const Field* back = control.data->GetBackField();
    control.out.Write(0, "\n");
    // The fill function gets the query, the selected value, the connection, and the names of the
    // front and back fields.
    control.out.Write(indent, "call %s(strList, %s, glb_con, \"%s\", \"%s\")\n", fillFunction,
                      selected, front != nullptr ? front->GetFieldName() : CString(),
                      back != nullptr ? back->GetFieldName() : CString());
    // A search list passes "0" and never gets the stored choice.
    if (IsUpdateFile() && selected != "0" && TakesValuesFromKey(*control.rep))
        WriteStoredChoice(control, indent, selected);
    return true;
}

void FormControlWriter::WriteStoredChoice(const Control& control, int indent, const CString& value)
{
    TextFile& out = control.out;
    const Field* back = control.data->GetBackField();
    const Table* table = back->GetTable();
    const Field* front = control.data->GetFrontField();
    // The front field shows the record when it is one of the record's own; else the value does.
    const bool ownFront = front != nullptr && front->GetTable() == table;
    // The deleted-flag column is read only when the table has it.
    const bool softDeleted = table->FindFieldByName(Field::deletedFlagName) != nullptr;
    CString query =
        "SELECT " + SqlServerName(ownFront ? front->GetFieldName() : back->GetFieldName());
    if (softDeleted)
        query += ", " + SqlServerName(Field::deletedFlagName);
    // The query ends in "= " because the page appends the value. The isNumeric test below is what
    // allows that value in bare.
    query += " FROM " + SqlServerName(table->GetTableName()) + " WHERE " +
             SqlServerName(back->GetFieldName()) + " = ";
    out.Write(indent, "If isNumeric(%s) Then\n", value);
    // A value holding a comma, or equal to 0, is skipped.
    out.Write(indent + 1, "If InStr(%s, \",\") = 0 And CStr(%s) <> \"0\" Then\n", value, value);
    // This text is kept when no record matches the value. A matching record that is marked "Y"
    // shows its read column with " (deleted)". Any other matching record clears the text, so no
    // extra option is written.
    out.Write(indent + 2, "storedChoice = %s & \" (deleted)\"\n", value);
    out.Write(indent + 2, "Set rsStoredChoice = glb_con.Execute(\"%s\" & %s)\n", VbsLiteral(query),
              value);
    out.Write(indent + 2, "If Not rsStoredChoice.EOF Then\n");
    if (softDeleted)
    {
        out.Write(indent + 3, "If rsStoredChoice(1) = \"Y\" Then\n");
        out.Write(indent + 4, "storedChoice = rsStoredChoice(0) & \" (deleted)\"\n");
        out.Write(indent + 3, "Else\n");
        out.Write(indent + 4, "storedChoice = \"\"\n");
        out.Write(indent + 3, "End If\n");
    }
    else
        out.Write(indent + 3, "storedChoice = \"\"\n");
    out.Write(indent + 2, "End If\n");
    // The extra option is selected and carries the stored value. Both its value and its text are
    // HTML-encoded by the page.
    out.Write(indent + 2,
              "If storedChoice <> \"\" Then Response.Write \"<OPTION value=\"\"\" & "
              "Server.HTMLEncode(%s & \"\") & \"\"\" selected>\" & "
              "Server.HTMLEncode(storedChoice & \"\") & \"</OPTION>\"\n",
              value);
    out.Write(indent + 1, "End If\n");
    out.Write(indent, "End If\n");
}

void FormControlWriter::WriteSearchList(const Control& control, int tailKind)
{
    if (tailKind == FieldVisibility::Invisible)
        return;
    TextFile& out = control.out;
    const int level = control.level;
    const CString& id = control.id;
    // The hidden list is named after the text box, with lst in place of a leading txt. For
    // example, txtCity gives lstCity, and City gives lstCity.
    CString list = id;
    if (list.Left(3) == "txt")
        list = list.Mid(3);
    list = "lst" + list;
    const bool internal = control.data->GetInternalSearch();
    out.Write(0, "\n");
    if (internal)
    {
        // These attributes continue the INPUT that WriteTextInput opened, and the onBlur line
        // closes it.
        out.Write(level + 1, "onKeyUp   = \"fn_InternalSearchList(%s,%s,list_show,'lister1')\" \n",
                  id, list);
        out.Write(level + 1,
                  "onKeyDown = \"fn_NevigateInternalSearchList(%s,list_show,'lister1')\" \n", id);
    }
    else
    {
        out.Write(level + 1, "onKeyUp   = \"fn_SearchList(%s,%s,'lister1')\" \n", id, list);
        out.Write(level + 1, "onKeyDown = \"fn_NevigateSearchList(%s,%s,'lister1')\" \n", id, list);
    }
    out.Write(level + 1, "onBlur    = \"hideList('lister1');\" ID =\"Text1\" > \n");
    out.Write(level, "<DIV style=\"width:0px\" align=left> \n");
    out.Write(level + 1,
              "<DIV id=\"lister1\" style=\"display:none;position:absolute;z-index:+1;\"> \n");
    if (internal)
    {
        // An internal search filters a visible list_show list from a hidden list that holds all
        // the items.
        out.Write(level + 2,
                  "<SELECT name = \"list_show\" size=5 class = \"pagetext2insidenoalign\"");
        out.Write(0,
                  " onClick= \"updateInternalSearchList(%s,this,'lister1');\" ID=\"Select1\" > \n",
                  id);
        out.Write(level + 2, "</SELECT>\n");
        out.Write(level + 2,
                  "<SELECT name = \"%s\" style=\"display:none;\" class = "
                  "\"pagetext2insidenoalign\"",
                  list);
        out.Write(0, " \"ID=\"Select2\" > \n");
    }
    else
    {
        out.Write(level + 2, "<SELECT name = \"%s\" size=5 class = \"pagetext2insidenoalign\"",
                  list);
        out.Write(0, " onClick= \"updateSearchList(%s,this,'lister1');\"> \n", id);
    }
    out.Write(level + 3, "<%% \n");
    // The search list is filled with 0 as the selection, so no item is preselected and no stored
    // choice is added.
    WriteListFill(control, level + 4, "Fill_List_General", "0");
    out.Write(level + 3, "%%>\n");
    out.Write(level + 2, "</SELECT>\n");
    out.Write(level + 2, "</TD>\n");
    out.Write(level + 1, "</DIV>\n");
    out.Write(level, "</DIV>\n");
}

void FormControlWriter::WriteSearchCombo(const Control& control, int tailKind)
{
    if (tailKind == FieldVisibility::Invisible)
        return;
    TextFile& out = control.out;
    const int level = control.level;
    const CString& id = control.id;
    // The text box shows the chosen text. The hidden input named by the id carries the value. The
    // id_all list holds the items.
    const CString text = control.rep->GetControlName("txt_");
    const CString all = id + "_all";
    const CString& value = control.value;
    const Table* table = control.field != nullptr ? control.field->GetTable() : nullptr;
    if (table == nullptr && control.field != nullptr && Page() != nullptr)
        table = Page()->GetRefOrDerivedFieldTable(control.field);
    // The form is named after the field's table, or the table a referenced or derived field comes
    // from. Without a table, the form name is empty.
    const CString form =
        table != nullptr ? "frm" + ScriptNamePart(table->GetTableName()) : CString();
    const bool internal = control.data->GetInternalSearch();
    out.Write(0, "\n");
    if (internal)
    {
        out.Write(level + 1,
                  "onKeyUp   = \"fn_InternalSearchCombo(%s,%s,list_show,%s,'lister1')\" \n", text,
                  id, all);
        out.Write(level + 1,
                  "onKeyDown = \"fn_NevigateInternalSearchCombo(%s,%s,list_show,'lister1')\" \n",
                  text, id);
    }
    else
    {
        out.Write(level + 1, "onKeyUp   = \"fn_SearchCombo(%s,%s,%s,'%s_div');\" \n", text, id, all,
                  id);
        out.Write(level + 1, "onKeyDown = \"fn_NevigateSearchCombo(%s,%s,%s,'%s_div')\" \n", text,
                  id, all, id);
    }
    out.Write(level + 1, "onBlur    = \"hideList('%s_div');\"> \n", id);
    out.Write(level, "<INPUT type = hidden name = \"%s\" value = \"<%%=%s%%>\" size = 1> \n", id,
              HtmlEncoded(value));
    out.Write(level, "<DIV style=\"width:0px\" align=left> \n");
    out.Write(level + 1,
              "<DIV id=\"%s_div\" style=\"display:none;position:absolute;z-index:+1;\"> \n", id);
    if (internal)
    {
        out.Write(level + 2,
                  "<SELECT name = \"list_show\" size=5 class = \"pagetext2insidenoalign\"");
        out.Write(0, " onClick= \"updateInternalSearchCombo(%s,%s,this,'lister1');\" > \n", text,
                  id);
        out.Write(level + 2, "</SELECT>\n");
        out.Write(level + 2,
                  "<SELECT name = \"%s\" style=\"display:none;\" class = "
                  "\"pagetext2insidenoalign\"",
                  all);
        out.Write(0, "\n");
    }
    else
    {
        out.Write(level + 2, "<SELECT name = \"%s\" size=5 class = \"pagetext2insidenoalign\"",
                  all);
        WriteEvents(control);
        out.Write(0, " onClick= \"updateSearchCombo(%s,%s,this,'%s_div');", text, id, id);
        // After the choice is copied, a click also runs the event functions, under the same names
        // as the event attributes.
        if (control.data->HasEventRecmpFields() ||
            (Page() != nullptr && Page()->IsEventFieldRep(control.rep)))
        {
            for (const EventRecmpFields* list : control.data->GetEventRecmpFieldsList())
            {
                if (list != nullptr)
                    out.Write(0, "%s('<%%=glb_conString%%>');",
                              EventFunctionName(*control.rep, *list));
            }
        }
        out.Write(0, "\"> \n");
    }
    out.Write(level + 3, "<%% \n");
    // As in WriteSelect, an empty value becomes 0 before the list is filled.
    out.Write(level + 4, "If %s = \"\" Then \n", value);
    out.Write(level + 5, "%s = 0 \n", value);
    out.Write(level + 4, "end if \n\n");
    WriteListFill(control, level + 4, "Fill_List_General", value);
    out.Write(level + 3, "%%>\n");
    out.Write(level + 2, "</SELECT>\n");
    out.Write(level + 2, "</TD>\n");
    out.Write(level + 2, "<TD class = \"pagetext2insidenoalign\"> \n");
    out.Write(level + 3, "<a href=\"#\" onclick=\"showHideList('%s_div');\" ", id);
    out.Write(0, "onKeyDown=\"fn_NevigateSearchCombo(%s,%s,%s,'%s_div')\">", text, id, all, id);
    out.Write(
        0, "<img border=0 height=20 width=20 src=\"../_system/images/comboButton.bmp\"/></a> \n");
    // When the page loads, the text box takes the text of the selected item, so a stored value
    // shows its text.
    out.Write(level + 3, "<script language=javascript >\n");
    out.Write(level + 4, "document.%s.%s.value = ", form, text);
    out.Write(0, "document.%s.%s.options[document.%s.%s.selectedIndex].text\n", form, all, form,
              all);
    out.Write(level + 3, "</script>\n");
    out.Write(level + 2, "</TD>\n");
    out.Write(level + 1, "</TR>\n");
    out.Write(level, "</TABLE>\n");
    // These closing tags end the table, row and cell that WriteControlMarkup opened for the
    // editable combo box, and the two DIVs.
    out.Write(level, "</TD>\n");
    out.Write(level - 1, "</DIV>\n");
    out.Write(level - 2, "</DIV>\n");
}

void FormControlWriter::WriteListQuery(TextFile& out, const ProcedureInvokation* invokation,
                                       const CString& name, int indent)
{
    if (invokation == nullptr || invokation->GetProcedure() == nullptr)
        return;
    FormInterface* page = Page();
    WriteProcedureCall(
        out, indent, name, *invokation,
        [page](const VariablePair& pair)
        {
            // An argument is quoted when the field mapped to its caller variable has a type quoted
            // in SQL. A variable without a field stays bare.
            const Field* field =
                page != nullptr ? page->GetMappedFieldOfVariable(pair.second) : nullptr;
            return field != nullptr && IsQuotedSqlType(field->GetTypeCode());
        },
        [this](const VariablePair& pair) { return PageVariableName(Page(), *pair.second); });
}

void FormControlWriter::WriteRecordAssignments(TextFile& out,
                                               const std::vector<FieldVariableMap*>& maps,
                                               const CString& recordset, int indent)
{
    std::vector<const FieldVariableMap*> assigned;
    for (const FieldVariableMap* map : maps)
    {
        // Invisible fields and incomplete mappings get no assignment.
        if (map != nullptr && map->field != nullptr && map->variable != nullptr &&
            GetVisibilityKind(map->field) != FieldVisibility::Invisible)
            assigned.push_back(map);
    }
    out.Write(indent, "IF %s.EOF then\n", recordset);
    // With no record, int fields get 0 and all other fields an empty string. Otherwise each
    // variable takes its field's column from the recordset.
    for (const FieldVariableMap* map : assigned)
        out.Write(indent + 1,
                  map->field->GetTypeCode() == FieldTypeInt ? "%s = 0\n" : "%s = \"\"\n",
                  PageVariableName(Page(), *map->variable));
    out.Write(indent, "ELSE\n");
    for (const FieldVariableMap* map : assigned)
        out.Write(indent + 1, "%s = %s(\"%s\")\n", PageVariableName(Page(), *map->variable),
                  recordset, map->field->GetFieldName());
    out.Write(indent, "END IF\n");
}
