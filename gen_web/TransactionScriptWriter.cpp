/*
 * Writes the client script of a master-detail transaction's Add and Update pages on top of the
 * pieces AspxScriptWriter shares: the action handler that confirms and sends a save, a grid
 * recompute dispatcher, the master and per-row checks, and on the Add page the reset and reload
 * functions. The master table's placed controls are gathered once at construction and handed to
 * the request, check and reset writers. Every grid input is addressed as its table's
 * GetGridRowPrefix, the control's name and the row number, so the ids written here must match the
 * names TransactionGridWriter gives the rows.
 */
#include "gen_web/TransactionScriptWriter.h"

#include "entities/AspFile.h"
#include "entities/Transaction.h"
#include "gen_web/AspxScriptWriter.h"
#include "gen_web/CodeBehindFragments.h"
#include "gen_web/FieldRowLayout.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageFileKinds.h"
#include "gen_web/PostedValueRead.h"
#include "gen_web/TransactionGridWriter.h"
#include "model/EventRecmpFields.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/ForgeonProject.h"
#include "model/Table.h"
#include "model/TextFile.h"
#include "platform/core/LiteralEscaping.h"

// m_masterControls is built from the transaction parameter rather than m_transaction, so it does
// not depend on the order the two members are initialised in; it holds the basic table's controls
// only, and the detail tables' controls are gathered per table where they are needed.
TransactionScriptWriter::TransactionScriptWriter(AspFile& pageFile, Transaction& transaction,
                                                 ForgeonProject& project, TextFile& out)
    : AspxScriptWriter(pageFile, project, out), m_transaction(transaction),
      m_masterControls(GetPlacedControls(transaction, transaction.GetBasicTable()))
{
}

// The Add page's script is the Update page's plus resetAllControls and reloadForm; ValidateData
// ends by calling ValidateDetailData by name, so both are written on each page.
void TransactionScriptWriter::WriteAddScript(int indent)
{
    WriteAddHandleAction(indent);
    WriteHandleGridRecompute(indent);
    WriteValidateData(indent);
    WriteValidateDetailData(indent);
    // Only the master controls are reset here; no grid row is passed.
    WriteResetAllControls(m_masterControls, indent);
    WriteReloadForm(indent);
}

void TransactionScriptWriter::WriteUpdateScript(int indent)
{
    WriteUpdateHandleAction(indent);
    WriteHandleGridRecompute(indent);
    WriteValidateData(indent);
    WriteValidateDetailData(indent);
}

void TransactionScriptWriter::WriteAddHandleAction(int indent)
{
    // WriteHandleActionHead opens the handler function, whose closing brace is written last with a
    // blank line after it.
    WriteHandleActionHead(indent);
    WriteSaveBlock("ADD", "Do you really want to Add Record?", m_project.GetShowConfirmations(),
                   indent + 1);
    // The upload submit is written only when the transaction has a FileUpload control.
    if (m_transaction.HasFileUploadControl())
        WriteFileUploadSubmit(indent + 1);
    WriteRequest(m_masterControls, indent + 1);
    m_out.Write(indent, "}\n\n");
}

void TransactionScriptWriter::WriteUpdateHandleAction(int indent)
{
    const bool confirm = m_project.GetShowConfirmations();
    WriteHandleActionHead(indent);
    WriteSaveBlock("UPDATE", "Do you really want to Update Record?", confirm, indent + 1);
    // The DELETE branch holds only the optional confirmation; with confirmations off it is an
    // empty block, and the request written after the chain is sent for either action.
    m_out.Write(indent + 1, "else if(formAction == 'DELETE')\n");
    m_out.Write(indent + 1, "{\n");
    if (confirm)
        WriteConfirm(indent + 2, "Do you really want to Delete Record?");
    m_out.Write(indent + 1, "}\n");
    if (m_transaction.HasFileUploadControl())
        WriteFileUploadSubmit(indent + 1);
    WriteRequest(m_masterControls, indent + 1);
    m_out.Write(indent, "}\n\n");
}

void TransactionScriptWriter::WriteRecomputeReplies(const std::vector<FieldRep*>& controls,
                                                    int indent)
{
    // On the Add page the base writer's replies are used unchanged; only the Update page takes the
    // loop below.
    if (!IsUpdatePage())
        return AspxScriptWriter::WriteRecomputeReplies(controls, indent);
    // The Update page fills nothing from a recompute answer.
    for (const FieldRep* control : controls)
    {
        // A control without recompute lists never starts a recompute, so it gets no branch.
        if (control->GetFieldRepData()->GetEventRecmpFieldsList().empty())
            continue;
        // The name sits inside single quotes of the script, hence the JavaScript escaping; the
        // branch body stays empty, so an answer for this parent is matched and dropped.
        m_out.Write(indent, "if(recomputeParentControlName == '%s')\n",
                    EscapeJavaScriptString(ControlName(*control)));
        m_out.Write(indent, "{\n");
        m_out.Write(indent, "}\n");
    }
}

void TransactionScriptWriter::WriteSaveAnswer(int indent)
{
    // A refused or rolled-back save stays on the page with its message.
    m_out.Write(indent, "if(!getMessageString(doc, 'messageDiv', 'messageDiv'))\n");
    // A save that succeeded moves the browser to the page AddPageName names, from the Update page
    // as from the Add page.
    m_out.Write(indent + 1, "window.location = \"%s\";\n", AddPageName());
}

bool TransactionScriptWriter::IsUpdatePage() const
{
    return m_pageFile.GetFileKind() == transactionUpdateFileKind;
}

// Entries are taken as they stand, a null fieldRep included; WriteHandleGridRecompute skips
// targets lacking a field or field data before it writes their fills.
std::vector<FieldRep*> TransactionScriptWriter::RecomputeTargets(const EventRecmpFields& list) const
{
    // The controls whose values the recompute answer of the code-behind carries.
    std::vector<FieldRep*> targets;
    for (const EventClassRecompute* entry : list.GetClassRecomputes())
        targets.push_back(entry->fieldRep);
    return targets;
}

bool TransactionScriptWriter::IsGridTarget(const FieldRep& target) const
{
    // A target counts as a grid cell when its field belongs to any of the transaction's detail
    // tables, whichever grid that is.
    return m_transaction.IsFieldInDetailTables(target.GetField());
}

void TransactionScriptWriter::WriteGridReset(int indent)
{
    // The user may cancel and keep the grid as it is; the form is posted again only on
    // confirmation.
    m_out.Write(indent, "var msg = confirm(\"This action will reset the detail record grid. "
                        "\\nDo you really want to change selection?\");\n");
    m_out.Write(indent, "if(msg == false)\n");
    m_out.Write(indent + 1, "return;\n");
    m_out.Write(0, "\n");
    // The master values go with the post, so that the page shows them again and the grids'
    // data calls read them.
    m_out.Write(indent, "var url = \"%s?\" + getRequestBody(formName, \"REFRESHGRID\");\n",
                AddPageName());
    // REFRESHGRID is one of the read-only actions of the generated page guard (IsReadOnlyAction),
    // so this repost needs no request token.
    m_out.Write(indent, "formName.action = url;\n");
    m_out.Write(indent, "formName.submit();\n");
}

CString TransactionScriptWriter::ReportDivName() const
{
    return "reportDiv";
}

// The generated function posts the form's values with the action and a ROWNO field taken from
// rowNo.value, the row's numbering input, so the code-behind knows which row to recompute; the
// fills of the answer then address that same row's inputs.
void TransactionScriptWriter::WriteHandleGridRecompute(int indent)
{
    const int i = indent;
    m_out.Write(i, "function HandleGridRecompute(formAction, recomputeControlName, rowNo)\n");
    m_out.Write(i, "{\n");
    m_out.Write(i + 1, "var formName;\n");
    m_out.Write(i + 1, "formName = document.aspnetForm;\n");
    m_out.Write(i + 1, "var sBody = getRequestBody(formName, formAction);\n\n");
    m_out.Write(i + 1, "var row = rowNo.value;\n");
    m_out.Write(i + 1, "var sParam = \"ROWNO=\";\n");
    m_out.Write(i + 1, "sParam += row;\n");
    m_out.Write(i + 1, "sBody += \"&\";\n");
    m_out.Write(i + 1, "sBody += sParam;\n");
    WriteScriptRequestHead(m_out, i + 1, PageFileName());
    // Each detail control with recompute lists gets one if-branch keyed by its RecomputeEvent
    // name; the i + 4 indent nests the branches inside the answer handling that
    // WriteScriptRequestHead opens and WriteScriptRequestEnd closes.
    for (Table* table : m_transaction.GetDetailTables())
    {
        for (FieldRep* control : GetPlacedControls(m_transaction, table))
        {
            const FieldRepData& data = *control->GetFieldRepData();
            if (data.GetEventRecmpFieldsList().empty())
                continue;
            // The action names the control alone, also where two grids have a field of one name.
            m_out.Write(i + 4, "if(formAction == 'RECOMPUTEON%s')\n",
                        EscapeJavaScriptString(
                            TransactionGridWriter::RecomputeEvent(m_transaction, *control)));
            m_out.Write(i + 4, "{\n");
            for (const EventRecmpFields* list : data.GetEventRecmpFieldsList())
            {
                for (const FieldRep* target : RecomputeTargets(*list))
                {
                    // When a control lists itself as a target, the answer refreshes reportDiv
                    // instead of a cell of the row.
                    if (target == control)
                        m_out.Write(i + 5, "updateReport(httpRequest, '%s');\n", ReportDivName());
                    else if (target != nullptr && target->GetField() != nullptr &&
                             target->GetFieldRepData() != nullptr)
                        WriteGridRecomputeReply(*table, *target, i + 5);
                }
            }
            m_out.Write(i + 4, "}\n");
        }
    }
    WriteScriptRequestEnd(m_out, i + 1);
    m_out.Write(i, "}\n\n");
}

void TransactionScriptWriter::WriteGridRecomputeReply(const Table& table, const FieldRep& target,
                                                      int indent)
{
    // Only text boxes, text areas, combos and editable text boxes get a fill; a check box target,
    // for one, writes nothing and its cell keeps its value.
    const int kind = ControlKind(target);
    const char* fill = nullptr;
    if (kind == FieldRepData::TextBox || kind == FieldRepData::TextArea)
        fill = "FillControlFromFunction(doc,'%s', control);\n";
    else if (kind == FieldRepData::ComboBox || kind == FieldRepData::EditableTextBox)
        fill = "FillCombo(doc,'%s', control, false);\n";
    // Other kinds have no cell in the row, or no fill.
    if (fill == nullptr)
        return;
    const CString name = ControlName(target);
    // The id is built at run time from the grid's prefix, the control's name and the row number of
    // HandleGridRecompute: with prefix P and name qty, row 3 is looked up as Pqty3.
    m_out.Write(indent, "var control = document.getElementById('%s' + row);\n",
                EscapeJavaScriptString(GetGridRowPrefix(m_transaction, table) + name));
    // The fill's one %s takes the control's plain name, without the row prefix.
    m_out.Write(indent, fill, EscapeJavaScriptString(name));
    m_out.Write(0, "\n");
}

void TransactionScriptWriter::WriteValidateData(int indent)
{
    WriteValidateDataChecks(m_masterControls, indent);
    // The master checks end with a call to ValidateDetailData, so a bad grid row stops the save as
    // a bad master value does.
    m_out.Write(indent + 1, "if(!ValidateDetailData())\n");
    m_out.Write(indent + 2, "return false\n");
    m_out.Write(indent + 1, "return true;\n");
    m_out.Write(indent, "}\n");
}

void TransactionScriptWriter::WriteValidateDetailData(int indent)
{
    const int i = indent;
    m_out.Write(i, "function ValidateDetailData()\n");
    m_out.Write(i, "{\n");
    for (Table* table : m_transaction.GetDetailTables())
    {
        const CString prefix = EscapeJavaScriptString(GetGridRowPrefix(m_transaction, *table));
        // Row numbers run from 1 up to the body's row count inclusive, as the grid numbers its
        // inputs; there is one such loop per detail table, each with its table's prefix.
        m_out.Write(i + 1, "for(var i = 1; i <= %sDiv_body.rows.length; i++)\n",
                    table->GetTableName());
        m_out.Write(i + 1, "{\n");
        m_out.Write(i + 2, "var rowDeleted = document.getElementById(\"%sdelete\"+i);\n", prefix);
        // A row without a delete box, or whose box is checked, is skipped, so rows about to be
        // deleted are never checked.
        m_out.Write(i + 2, "if(!rowDeleted || rowDeleted.checked)\n");
        m_out.Write(i + 2, "{\n");
        m_out.Write(i + 3, "continue;\n");
        m_out.Write(i + 2, "}\n");
        for (const FieldRep* control : GetPlacedControls(m_transaction, table))
            WriteDetailFieldChecks(*control, i + 2);
        m_out.Write(i + 1, "}\n");
    }
    m_out.Write(i + 1, "return true;\n");
    m_out.Write(i, "}\n");
}

void TransactionScriptWriter::WriteDetailFieldChecks(const FieldRep& control, int indent)
{
    // Other kinds are not checked, or have no cell in the row.
    const ScriptRequirement requirement = DetailRequirement(m_pageFile, control);
    // DetailRequirement decides per control; a control it marks none gets no check at all.
    if (requirement == ScriptRequirement::none)
        return;
    const bool combo = requirement == ScriptRequirement::choice;
    const CString name = ControlName(control);
    const CString caption = EscapeJavaScriptString(control.GetFieldRepData()->GetCaption());
    const CString rowText = " + \" in row no \" + i";
    m_out.Write(indent, "var control = document.getElementById(\"%s\"+i);\n",
                EscapeJavaScriptString(
                    GetGridRowPrefix(m_transaction, *control.GetField()->GetTable()) + name));
    if (combo)
    {
        // A combo counts as unchosen when it holds "null" or 0, the values that the server's
        // ReadPosted also treats as no choice in a grid row.
        m_out.Write(indent, "if(control.value == \"null\" || control.value == 0)\n");
        m_out.Write(indent, "{\n");
        m_out.Write(indent + 1, "alert(\"Please select %s\"%s);\n", caption, rowText);
        m_out.Write(indent + 1, "control.focus();\n");
        m_out.Write(indent + 1, "return false;\n");
        m_out.Write(indent, "}\n");
        return;
    }
    // The text and numeric checks share the row suffix, so an alert ends, for example, " in row no
    // 2".
    WriteInputStringCheck("control", control.GetFieldRepData()->GetCaption(), rowText, indent);
    WriteInputNumericCheck("control", name, *control.GetField(), rowText, indent);
    if (ReadsAsDate(control))
    {
        // A date cell is checked against the page's DateFormat before the save is sent.
        m_out.Write(indent, "if(!(isDate(control.value, '%s')))\n", DateFormat());
        m_out.Write(indent, "{\n");
        m_out.Write(indent + 1, "alert(\"Please enter valid %s\"%s);\n", caption, rowText);
        m_out.Write(indent + 1, "return\n");
        m_out.Write(indent, "}\n");
    }
}

void TransactionScriptWriter::WriteReloadForm(int indent)
{
    m_out.Write(indent, "function reloadForm()\n");
    m_out.Write(indent, "{\n");
    // A post of the form would bring back what the reload clears.
    if (ResetReloadsPage())
    {
        // With ResetReloadsPage true the function holds only the reset call, and no post follows.
        m_out.Write(indent + 1, "resetAllControls();\n");
        m_out.Write(indent, "}\n");
        return;
    }
    // Otherwise the cleared form is submitted to the Add page's address once resetAllControls has
    // run.
    m_out.Write(indent + 1, "var formName;\n");
    m_out.Write(indent + 1, "formName = document.aspnetForm;\n");
    m_out.Write(indent + 1, "formName.action = \"%s\";\n", AddPageName());
    m_out.Write(indent + 1, "resetAllControls();\n");
    m_out.Write(indent + 1, "formName.submit();\n");
    m_out.Write(indent, "}\n");
}
