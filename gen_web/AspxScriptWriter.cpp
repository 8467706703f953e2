/*
 * Writes the client-side JavaScript of a generated ASPX page into a TextFile: a ValidateData
 * function that checks the page's controls before a save, HandleAction functions that post the
 * form and act on the XML reply, and a resetAllControls function that clears the controls after a
 * save. Every script line names a control by a fixed content prefix plus its markup id. The page
 * file picks the variant: a Form or Transaction owner, a pop-up form, the change-password form or
 * the Update page. The project supplies the date format and whether confirmations show. The
 * HandleAction scripts call ValidateData and resetAllControls, which this same writer produces.
 */
#include "gen_web/AspxScriptWriter.h"

#include "entities/ApplicationReport.h"
#include "entities/AspFile.h"
#include "entities/Form.h"
#include "entities/RDLCReport.h"
#include "entities/Transaction.h"
#include "gen_web/CodeBehindFragments.h"
#include "gen_web/FieldRowLayout.h"
#include "gen_web/PageControls.h"
#include "gen_web/PostedValueRead.h"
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
// The kind as the page writes it, which every branch below compares with the FieldRepData kind
// values.
int KindOf(const FieldRep& control)
{
    return GetWrittenControlKind(control);
}

// The control's id in the markup, by which every script line names it.
CString NameOf(const FieldRep& control)
{
    return ControlName(control);
}

// Captions, names and file names written inside quotes of the script pass through this.
CString ScriptText(const CString& text)
{
    return EscapeJavaScriptString(text);
}

// Both controls' data take their value from one back field.
bool HaveSameBackField(const FieldRep& first, const FieldRep& second)
{
    // A null back field on the first control never matches, so two controls without back fields do
    // not count as sharing one.
    const Field* back = first.GetFieldRepData()->GetBackField();
    return back != nullptr && back == second.GetFieldRepData()->GetBackField();
}

// Recompute targets may be null or lack a field or data; such targets are skipped before
// WriteRecomputeReply dereferences them.
bool IsUsable(const FieldRep* control)
{
    return control != nullptr && control->GetField() != nullptr &&
           control->GetFieldRepData() != nullptr;
}
} // namespace

AspxScriptWriter::AspxScriptWriter(AspFile& pageFile, ForgeonProject& project, TextFile& out)
    : m_pageFile(pageFile), m_project(project), m_out(out)
{
}

// The checks return false on a failure, so the closing "return true" is reached only when every
// check passed.
void AspxScriptWriter::WriteValidateData(const std::vector<FieldRep*>& controls, int indent)
{
    WriteValidateDataChecks(controls, indent);
    m_out.Write(indent + 1, "return true;\n");
    m_out.Write(indent, "}\n");
}

// Writes the head and the per-control checks but leaves the function body open; the caller must
// write the end, as WriteValidateData does. Every entry of controls is dereferenced, so none may
// be null.
void AspxScriptWriter::WriteValidateDataChecks(const std::vector<FieldRep*>& controls, int indent)
{
    m_out.Write(indent, "function ValidateData()\n");
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "var formName = document.aspnetForm;\n");
    for (const FieldRep* control : controls)
    {
        // The requirement picks the checks: a text input gets a string check, a numeric check and,
        // when it reads as a date, a date check; a choice gets a select check; none writes
        // nothing.
        switch (MasterRequirement(m_pageFile, *control))
        {
        case ScriptRequirement::text:
        {
            WriteStringCheck(*control, indent + 1);
            WriteNumericCheck(*control, indent + 1);
            if (ReadsAsDate(*control))
                WriteDateCheck(*control, indent + 1);
            break;
        }
        case ScriptRequirement::choice:
            // An editable combo box is checked through its companion "_editable" input, whose
            // no-choice text is "None"; for a control "city" the test reads city_editable.value ==
            // "None". A plain select is checked for the string "null".
            if (KindOf(*control) == FieldRepData::EditableComboBox)
                WriteSelectCheck(*control, indent + 1, "_editable", "None");
            else
                WriteSelectCheck(*control, indent + 1, "", "null");
            break;
        case ScriptRequirement::none:
            break;
        }
    }
}

// Checks every mandatory control of an Add page.
void AspxScriptWriter::WriteAccountValidateDataAdd(const std::vector<FieldRep*>& controls,
                                                   int indent)
{
    WriteAccountValidateData(controls, indent, /*update=*/false);
}

// Like the Add variant, but mandatory controls that are invisible on the page are skipped as well.
void AspxScriptWriter::WriteAccountValidateDataUpdate(const std::vector<FieldRep*>& controls,
                                                      int indent)
{
    WriteAccountValidateData(controls, indent, /*update=*/true);
}

void AspxScriptWriter::WriteAccountValidateData(const std::vector<FieldRep*>& controls, int indent,
                                                bool update)
{
    m_out.Write(indent, "function ValidateData()\n");
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "var formName = document.aspnetForm;\n");
    CString passwordField;
    CString confirmationField;
    for (const FieldRep* control : controls)
    {
        // Only mandatory controls are checked, so a password pair is compared only when both
        // controls are mandatory.
        if (!control->IsMandatory() || (update && !IsControlVisible(*control)))
            continue;
        const CString name = NameOf(*control);
        const ScriptRequirement requirement = MasterRequirement(m_pageFile, *control);
        if (requirement == ScriptRequirement::text)
            WriteStringCheck(*control, indent + 1);
        else if (requirement == ScriptRequirement::choice)
            WriteSelectCheck(*control, indent + 1, "", "null");
        // The password control is "new_password" on update and "password" on add. The comparison
        // is written only when both it and "confirm_password" were found; if either is missing,
        // nothing is compared.
        if (name == (update ? "new_password" : "password"))
            passwordField = name;
        if (name == "confirm_password")
            confirmationField = name;
    }
    if (!passwordField.IsEmpty() && !confirmationField.IsEmpty())
    {
        // The comparison comes after all mandatory checks, so a mismatch shows only once the
        // required fields are filled; focus then goes back to the password field.
        m_out.Write(indent + 1,
                    "if(formName.ctl00_KestraneWeavoContent_%s.value != "
                    "formName.ctl00_KestraneWeavoContent_%s.value)\n",
                    passwordField, confirmationField);
        m_out.Write(indent + 1, "{\n");
        m_out.Write(indent + 2, "alert(\"Confirm password should be matching with password\");\n");
        m_out.Write(indent + 2, "formName.ctl00_KestraneWeavoContent_%s.focus();\n", passwordField);
        m_out.Write(indent + 2, "return false\n");
        m_out.Write(indent + 1, "}\n");
    }
    m_out.Write(indent + 1, "return true;\n");
    m_out.Write(indent, "}\n");
}

void AspxScriptWriter::WriteStringCheck(const FieldRep& control, int indent)
{
    // No row text is passed, so the message is the only argument after the element.
    WriteInputStringCheck("formName.ctl00_KestraneWeavoContent_" + NameOf(control),
                          control.GetFieldRepData()->GetCaption(), "", indent);
}

// rowText is written as given after the message argument, so it must be empty or begin with a
// comma to keep the call valid JavaScript.
void AspxScriptWriter::WriteInputStringCheck(const CString& element, const CString& caption,
                                             const CString& rowText, int indent)
{
    m_out.Write(indent, "if(!(validateString(%s, \"Please enter %s\"%s)))\n", element,
                ScriptText(caption), rowText);
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "return false\n");
    m_out.Write(indent, "}\n");
}

void AspxScriptWriter::WriteNumericCheck(const FieldRep& control, int indent)
{
    // The alert names the control by its markup id, passed as name, and not by its caption.
    WriteInputNumericCheck("formName.ctl00_KestraneWeavoContent_" + NameOf(control),
                           NameOf(control), *control.GetField(), "", indent);
}

// Writes nothing for a field with no number rule, so a plain text column gets only its string
// check.
void AspxScriptWriter::WriteInputNumericCheck(const CString& element, const CString& name,
                                              const Field& field, const CString& rowText,
                                              int indent)
{
    // The column's own number rule, the one the server reads the value by.
    const CString test = ScriptNumberTest(field, element + ".value");
    if (test.IsEmpty())
        return;
    // The test from ScriptNumberTest is written as given inside the if, so it must be a complete
    // JavaScript expression.
    m_out.Write(indent, "if(!(%s))\n", test);
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "alert(\"Please enter valid numeric value for %s\"%s);\n",
                ScriptText(name), rowText);
    m_out.Write(indent + 1, "%s.focus();\n", element);
    m_out.Write(indent + 1, "return false\n");
    m_out.Write(indent, "}\n");
}

// The project's date format is passed in lower case. The failure branch ends with a bare return,
// which yields undefined; the caller's !ValidateData() treats that as a failure, the same as
// false. No focus is written here.
void AspxScriptWriter::WriteDateCheck(const FieldRep& control, int indent)
{
    m_out.Write(indent, "if(!(isDate(formName.ctl00_KestraneWeavoContent_%s.value, '%s')))\n",
                NameOf(control), DateFormat());
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "alert(\"Please select valid %s\");\n",
                ScriptText(control.GetFieldRepData()->GetCaption()));
    m_out.Write(indent + 1, "return\n");
    m_out.Write(indent, "}\n");
}

// part is the suffix of the element that is tested and focused; noChoice is the string the value
// is compared with.
void AspxScriptWriter::WriteSelectCheck(const FieldRep& control, int indent, const char* part,
                                        const char* noChoice)
{
    m_out.Write(indent, "if(formName.ctl00_KestraneWeavoContent_%s%s.value == \"%s\")\n",
                NameOf(control), part, noChoice);
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "alert(\"Please select %s\");\n",
                ScriptText(control.GetFieldRepData()->GetCaption()));
    m_out.Write(indent + 1, "formName.ctl00_KestraneWeavoContent_%s%s.focus();\n", NameOf(control),
                part);
    m_out.Write(indent + 1, "return false;\n");
    m_out.Write(indent, "}\n");
}

// The message goes into the script as given, so callers pass fixed text without double quotes.
// Declining ends HandleAction before the request is sent.
void AspxScriptWriter::WriteConfirm(int indent, const char* message)
{
    m_out.Write(indent, "var msg = confirm(\"%s\")\n", message);
    m_out.Write(indent, "if(msg == false)\n");
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "return;\n");
    m_out.Write(indent, "}\n");
}

// Builds sBody before any action branch, so every branch and the request below use the same body.
// The function is left open; each caller closes it.
void AspxScriptWriter::WriteHandleActionHead(int indent)
{
    m_out.Write(indent, "function HandleAction(formAction, recomputeParentControlName)\n");
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "var formName = document.aspnetForm;\n");
    m_out.Write(indent + 1, "var sBody = getRequestBody(formName, formAction);\n\n");
}

// The block stops HandleAction only when validation fails or the user declines; otherwise control
// falls through to the code written after it.
void AspxScriptWriter::WriteSaveBlock(const char* action, const char* message, bool confirm,
                                      int indent)
{
    m_out.Write(indent, "if(formAction == '%s')\n", action);
    m_out.Write(indent, "{\n");
    m_out.Write(indent + 1, "if(!ValidateData())\n");
    m_out.Write(indent + 2, "return;\n");
    if (confirm)
        WriteConfirm(indent + 1, message);
    m_out.Write(indent, "}\n");
}

// Order matters: validation and confirmation first, then the upload submit, which returns, then
// the XML request. An add on a page with an upload never reaches the request.
void AspxScriptWriter::WriteAddHandleAction(const std::vector<FieldRep*>& controls, int indent)
{
    WriteHandleActionHead(indent);
    WriteSaveBlock("ADD", "Do you really want to Add Record?", m_project.GetShowConfirmations(),
                   indent + 1);
    if (HasFileUploadControl(controls))
        WriteFileUploadSubmit(indent + 1);
    WriteRequest(controls, indent + 1);
    m_out.Write(indent, "}\n\n");
}

void AspxScriptWriter::WriteUpdateHandleAction(const std::vector<FieldRep*>& controls, int indent)
{
    const bool confirm = m_project.GetShowConfirmations();
    WriteHandleActionHead(indent);
    // For a pop-up form an extra UPDATE block that always confirms is written before the regular
    // one, which confirms only when the project shows confirmations.
    if (IsPopUpForm())
        WriteSaveBlock("UPDATE", "Do you really want to Update Record?", true, indent + 1);
    WriteSaveBlock("UPDATE", "Do you really want to Update Record?", confirm, indent + 1);
    // DELETE does not call ValidateData; it only confirms, and only when confirmations are on.
    m_out.Write(indent + 1, "if(formAction == 'DELETE')\n");
    m_out.Write(indent + 1, "{\n");
    if (confirm)
        WriteConfirm(indent + 2, "Do you really want to Delete Record?");
    m_out.Write(indent + 1, "}\n");
    // Cancel navigates away and returns before the upload submit and the request, so neither runs
    // for it.
    WriteCancelBlock(indent + 1);
    if (HasFileUploadControl(controls))
        WriteFileUploadSubmit(indent + 1);
    WriteRequest(controls, indent + 1);
    m_out.Write(indent, "}\n\n");
}

void AspxScriptWriter::WriteCancelBlock(int indent)
{
    m_out.Write(indent, "if(formAction == \"Cancel\")\n");
    m_out.Write(indent, "{\n");
    // The change-password form goes back to Login.aspx; other pages go to their owner's Add page
    // under ../UI/.
    if (IsChangePasswordForm())
        m_out.Write(indent + 1, "window.location = \"Login.aspx\";\n");
    else
        m_out.Write(indent + 1, "window.location = \"../UI/%s\";\n", AddPageName());
    m_out.Write(indent + 1, "return;\n");
    m_out.Write(indent, "}\n");
}

// SHOW validates and then sends the request, with no confirmation and no upload branch.
void AspxScriptWriter::WriteHandleAction(const std::vector<FieldRep*>& controls, int indent)
{
    WriteHandleActionHead(indent);
    m_out.Write(indent + 1, "if(formAction == 'SHOW')\n");
    m_out.Write(indent + 1, "{\n");
    m_out.Write(indent + 2, "if(!ValidateData())\n");
    m_out.Write(indent + 3, "return;\n");
    m_out.Write(indent + 1, "}\n");
    WriteRequest(controls, indent + 1);
    m_out.Write(indent, "}\n");
}

void AspxScriptWriter::WriteFileUploadSubmit(int indent)
{
    // The server answers a page with an upload by leading the browser to the Add page, where the
    // message shows: a delete goes with the whole form as a save does.
    if (IsUpdatePage())
        m_out.Write(indent, "if(formAction == 'UPDATE' || formAction == 'DELETE')\n");
    else
        m_out.Write(indent, "if(formAction == 'ADD')\n");
    m_out.Write(indent, "{\n");
    // The values go with the file in the form; the address carries only the Update page's record
    // key, which a reply to a post too large to be read returns to.
    if (IsUpdatePage() && !RecordKeyName().IsEmpty())
        m_out.Write(indent + 1,
                    "submitWithValues(document.aspnetForm, recordPageUrl(\"%s\", \"%s\"), "
                    "sBody);\n",
                    PageFileName(), ScriptText(RecordKeyName()));
    else
        m_out.Write(indent + 1, "submitWithValues(document.aspnetForm, \"%s\", sBody);\n",
                    PageFileName());
    // The return keeps the XML request below from running after the form is submitted.
    m_out.Write(indent + 1, "return;\n");
    m_out.Write(indent, "}\n");
}

// Both branches write the recompute replies; only the other branch adds the save answer. Because
// the action is matched by a regex search, any action containing RECOMPUTE only updates controls.
void AspxScriptWriter::WriteRequest(const std::vector<FieldRep*>& controls, int indent)
{
    WriteScriptRequestHead(m_out, indent, PageFileName());
    m_out.Write(indent + 3, "if(formAction.search(/RECOMPUTE/) != -1)\n");
    m_out.Write(indent + 3, "{\n");
    WriteRecomputeReplies(controls, indent + 4);
    m_out.Write(indent + 3, "}\n");
    m_out.Write(indent + 3, "else\n");
    m_out.Write(indent + 3, "{\n");
    WriteRecomputeReplies(controls, indent + 4);
    WriteSaveAnswer(indent + 4);
    m_out.Write(indent + 3, "}\n");
    WriteScriptRequestEnd(m_out, indent);
}

// Opens three blocks (callback, status 200 and the parsed document) that WriteScriptRequestEnd
// closes. Code written between the two runs only when the reply has status 200 and responseXML is
// set.
void WriteScriptRequestHead(TextFile& out, int indent, const CString& pageFile)
{
    out.Write(indent, "sendScriptRequest('POST', '%s', sBody, function(httpRequest)\n", pageFile);
    out.Write(indent, "{\n");
    out.Write(indent + 1, "if (httpRequest.status == 200)\n");
    out.Write(indent + 1, "{\n");
    out.Write(indent + 2, "var doc;\n");
    out.Write(indent + 2, "doc = httpRequest.responseXML;\n");
    out.Write(indent + 2, "if(doc)\n");
    out.Write(indent + 2, "{\n");
}

// Closes the head's blocks in reverse order; indent must equal the one passed to
// WriteScriptRequestHead.
void WriteScriptRequestEnd(TextFile& out, int indent)
{
    out.Write(indent + 2, "}\n");
    out.Write(indent + 1, "}\n");
    out.Write(indent, "});\n");
}

// The pop-up branch returns early, so a pop-up never refreshes a report, resets controls or leaves
// the page.
void AspxScriptWriter::WriteSaveAnswer(int indent)
{
    if (IsPopUpForm())
    {
        // The page that opened the pop-up says what the save did.
        m_out.Write(indent, "if(!getMessageString(doc, 'messageDiv', 'messageDiv'))\n");
        m_out.Write(indent, "{\n");
        // When the reply's message call returns false, the same reply goes to the opener's
        // getMessageString, but only if an opener exists, is open and has that function. The
        // pop-up then closes.
        m_out.Write(indent + 1, "if(window.opener && !window.opener.closed && "
                                "window.opener.getMessageString)\n");
        m_out.Write(indent + 2,
                    "window.opener.getMessageString(doc, 'messageDiv', 'messageDiv');\n");
        m_out.Write(indent + 1, "window.close();\n");
        m_out.Write(indent, "}\n");
        return;
    }
    // The report div is refreshed on every save reply. Only when the message call returns false
    // does the one statement without braces below run.
    m_out.Write(indent, "updateReport(httpRequest, 'ctl00_KestraneWeavoContent_reportDiv');\n");
    m_out.Write(indent, "if(!getMessageString(doc, 'messageDiv', 'messageDiv'))\n");
    // Pages that stay after a save reset their controls; others leave, the change-password form to
    // Login.aspx and the rest to their Add page.
    if (!LeavesPageAfterSave(m_pageFile))
        m_out.Write(indent + 1, "resetAllControls();\n");
    else if (IsChangePasswordForm())
        m_out.Write(indent + 1, "window.location = \"Login.aspx\";\n");
    else
        m_out.Write(indent + 1, "window.location = \"%s\";\n", AddPageName());
}

// Writes one branch per control that has recompute lists, keyed on its escaped name. Each target
// becomes a grid reset, a deferred combo copy, or a direct fill.
void AspxScriptWriter::WriteRecomputeReplies(const std::vector<FieldRep*>& controls, int indent)
{
    for (FieldRep* parent : controls)
    {
        const FieldRepData& data = *parent->GetFieldRepData();
        if (data.GetEventRecmpFieldsList().empty())
            continue;
        m_out.Write(indent, "if(recomputeParentControlName == '%s')\n",
                    ScriptText(NameOf(*parent)));
        m_out.Write(indent, "{\n");
        std::vector<const FieldRep*> kept;
        bool gridReset = false;
        for (const EventRecmpFields* list : data.GetEventRecmpFieldsList())
        {
            for (FieldRep* target : RecomputeTargets(*list))
            {
                if (!IsUsable(target))
                    continue;
                if (IsGridTarget(*target))
                    gridReset = true;
                else if (IsComboControlKind(KindOf(*target)) && HaveSameBackField(*target, *parent))
                    kept.push_back(target);
                else
                    WriteRecomputeReply(*parent, *target, indent + 1);
            }
        }
        // The grid reset is written once per parent, however many grid targets it has.
        if (gridReset)
            WriteGridReset(indent + 1);
        bool first = true;
        for (const FieldRep* target : kept)
        {
            // Of the deferred combos, only editable ones get a copy; a plain combo sharing the
            // parent's back field gets no line at all.
            if (KindOf(*target) != FieldRepData::EditableComboBox)
                continue;
            // For parent "country" and an editable combo "country2" on the same back field, val
            // takes country's value, country2 takes val, and country2_editable takes the text that
            // val selects in country2.
            if (first)
            {
                m_out.Write(0, "\n");
                m_out.Write(indent + 1, "var val = formName.ctl00_KestraneWeavoContent_%s.value;\n",
                            NameOf(*parent));
                first = false;
            }
            m_out.Write(indent + 1, "formName.ctl00_KestraneWeavoContent_%s.value = val;\n",
                        NameOf(*target));
            m_out.Write(
                indent + 1,
                "formName.ctl00_KestraneWeavoContent_%s_editable.value = "
                "getSelctedTextFromEditableCombo(val,formName.ctl00_KestraneWeavoContent_%s);"
                "\n",
                NameOf(*target), NameOf(*target));
        }
        m_out.Write(indent, "}\n");
    }
}

void AspxScriptWriter::WriteRecomputeReply(FieldRep& parent, FieldRep& target, int indent)
{
    const CString name = NameOf(target);
    const int kind = KindOf(target);
    // A parent listed among its own targets refreshes the report div instead of filling itself.
    if (&target == &parent)
    {
        m_out.Write(indent, "updateReport(httpRequest, '%s');\n", ReportDivName());
        return;
    }
    if (IsComboControlKind(kind))
    {
        // The editable combo's text input is cleared before the list is refilled from the reply.
        if (kind == FieldRepData::EditableComboBox)
            m_out.Write(indent,
                        "document.aspnetForm.ctl00_KestraneWeavoContent_%s_editable.value = \"\"\n",
                        name);
        // A report owner passes true as FillCombo's last argument, and any other owner passes
        // false.
        const FormInterface* owner = m_pageFile.GetOwnerPage();
        const bool report = dynamic_cast<const ApplicationReport*>(owner) != nullptr ||
                            dynamic_cast<const RDLCReport*>(owner) != nullptr;
        m_out.Write(
            indent,
            report
                ? "FillCombo(doc,'%s', document.aspnetForm.ctl00_KestraneWeavoContent_%s, true);\n"
                : "FillCombo(doc,'%s', document.aspnetForm.ctl00_KestraneWeavoContent_%s, "
                  "false);\n",
            ScriptText(name), name);
        return;
    }
    // Kinds other than text box, text area, date control, check box and radio button write
    // nothing.
    const char* fill = nullptr;
    if (kind == FieldRepData::TextBox || kind == FieldRepData::TextArea ||
        kind == FieldRepData::DateControl)
        fill = "FillControlFromFunction(doc,%s, %s);\n";
    else if (kind == FieldRepData::CheckBox)
        fill = "FillCheckBoxFromFunction(doc,%s, %s);\n";
    else if (kind == FieldRepData::RadioButton)
        fill = "FillRadioButtonFromFunction(doc,%s, %s);\n";
    if (fill == nullptr)
        return;
    // The name goes in quotes as the key looked up in the reply, and the element goes unquoted as
    // the control to fill.
    m_out.Write(indent, fill, "'" + ScriptText(name) + "'",
                "document.aspnetForm.ctl00_KestraneWeavoContent_" + name);
    m_out.Write(0, "\n");
}

void AspxScriptWriter::WriteResetAllControls(const std::vector<FieldRep*>& controls, int indent)
{
    m_out.Write(indent, "function resetAllControls()\n");
    m_out.Write(indent, "{\n");
    // A page whose owner has a file upload reloads itself rather than clearing its controls one by
    // one.
    if (ResetReloadsPage())
        m_out.Write(indent + 1, "window.location = \"%s\";\n", PageFileName());
    else
    {
        m_out.Write(indent + 1, "var formName = document.aspnetForm;\n");
        for (FieldRep* control : controls)
        {
            // Skips controls added by sync, invisible ones, and kinds that write no cells on the
            // page.
            if (!control->GetFieldRepData()->IsAddedBySync() &&
                VisibilityOf(*control) != "Invisible" &&
                FieldRowLayout::WritesCells(KindOf(*control)))
                WriteResetLine(*control, indent + 1);
        }
        // Focus goes to the first control only if it is visible, writes cells and is no radio
        // button; an editable combo is focused on its text input.
        const FieldRep* first = controls.empty() ? nullptr : controls.front();
        if (first != nullptr && KindOf(*first) != FieldRepData::RadioButton &&
            IsControlVisible(*first) && FieldRowLayout::WritesCells(KindOf(*first)))
        {
            m_out.Write(0, "\n");
            m_out.Write(indent + 1, "formName.ctl00_KestraneWeavoContent_%s%s.focus();\n",
                        NameOf(*first),
                        KindOf(*first) == FieldRepData::EditableComboBox ? "_editable" : "");
        }
    }
    m_out.Write(indent, "}\n\n");
}

void AspxScriptWriter::WriteResetLine(FieldRep& control, int indent)
{
    const CString name = NameOf(control);
    switch (KindOf(control))
    {
    case FieldRepData::ComboBox:
        m_out.Write(indent, "formName.ctl00_KestraneWeavoContent_%s.value = null;\n", name);
        return;
    case FieldRepData::EditableComboBox:
        m_out.Write(indent, "formName.ctl00_KestraneWeavoContent_%s.value = null;\n", name);
        m_out.Write(indent, "formName.ctl00_KestraneWeavoContent_%s_editable.value = \"None\";\n",
                    name);
        return;
    case FieldRepData::RadioButton:
    {
        // The first radio item is checked and the rest unchecked; three items give name_0 true,
        // name_1 false and name_2 false.
        const std::size_t count = GetRadioItems(*control.GetFieldRepData()).size();
        for (std::size_t i = 0; i < count; ++i)
            m_out.Write(indent,
                        i == 0 ? "formName.ctl00_KestraneWeavoContent_%s_%d.checked = true;\n"
                               : "formName.ctl00_KestraneWeavoContent_%s_%d.checked = false;\n",
                        name, static_cast<int>(i));
        return;
    }
    case FieldRepData::CheckBox:
        m_out.Write(indent, "formName.ctl00_KestraneWeavoContent_%s.checked = false;\n", name);
        return;
    default:
        break;
    }
    // Controls that are not combos, radios or check boxes default to empty, except date-time
    // fields, which get today's date.
    if (control.GetField()->GetTypeCode() != FieldTypeDateTime)
    {
        m_out.Write(indent, "formName.ctl00_KestraneWeavoContent_%s.value = \"\";\n", name);
        return;
    }
    CString format = m_project.GetDateFormat();
    format.MakeLower();
    m_out.Write(indent, "var dt = new Date();\n");
    // getMonth is zero-based, hence the +1, and parts are not zero-padded: month 3, day 5 gives
    // "3/5/" plus the year for mm/dd/yyyy.
    if (format == "mm/dd/yyyy")
        m_out.Write(indent, "var currentDate = (dt.getMonth()+1) +\"/\"+ dt.getDate() +\"/\"+ "
                            "dt.getFullYear();\n");
    else if (format == "dd/mm/yyyy")
        m_out.Write(indent, "var currentDate = dt.getDate() +\"/\"+ (dt.getMonth()+1) +\"/\"+ "
                            "dt.getFullYear();\n");
    m_out.Write(indent, "formName.ctl00_KestraneWeavoContent_%s.value = currentDate;\n", name);
}

bool AspxScriptWriter::ResetReloadsPage() const
{
    const FormInterface* owner = m_pageFile.GetOwnerPage();
    // A null owner gives false.
    return owner != nullptr && owner->HasFileUploadControl();
}

bool AspxScriptWriter::IsUpdatePage() const
{
    // True when the page file's kind is 7; it selects the UPDATE/DELETE form of the upload submit
    // and the record key in its address.
    return m_pageFile.GetFileKind() == 7;
}

// The class-recompute entries, which a loaded project and the control editor hold, then the
// procedure-recompute entries; each control once.
std::vector<FieldRep*> AspxScriptWriter::RecomputeTargets(const EventRecmpFields& list) const
{
    // Class entries are added as they come; a procedure entry is added only if its control is not
    // already listed. Null entries pass through and are dropped by IsUsable.
    std::vector<FieldRep*> targets;
    for (const EventClassRecompute* entry : list.GetClassRecomputes())
        targets.push_back(entry->fieldRep);
    for (const EventProcedureRecompute* entry : list.GetProcedureRecomputes())
        if (std::ranges::find(targets, entry->fieldRep) == targets.end())
            targets.push_back(entry->fieldRep);
    return targets;
}

CString AspxScriptWriter::ReportDivName() const
{
    // The same div id that WriteSaveAnswer refreshes after a save.
    return "ctl00_KestraneWeavoContent_reportDiv";
}

bool AspxScriptWriter::HasFileUploadControl(const std::vector<FieldRep*>& controls)
{
    // An empty list gives false.
    for (const FieldRep* control : controls)
    {
        if (KindOf(*control) == FieldRepData::FileUpload)
            return true;
    }
    return false;
}

bool AspxScriptWriter::IsControlVisible(const FieldRep& control) const
{
    // Only the exact text "Invisible" hides a control; any other text, empty included, counts as
    // visible.
    return VisibilityOf(control) != "Invisible";
}

CString AspxScriptWriter::VisibilityOf(const FieldRep& control) const
{
    return GetVisibilityText(m_pageFile, control);
}

CString AspxScriptWriter::PageFileName() const
{
    // The escaped page file name is the request target and the address the page reloads with.
    return ScriptText(m_pageFile.GetFileName(FALSE));
}

CString AspxScriptWriter::RecordKeyName() const
{
    // A Form gives its table's key, a Transaction its basic table's key; any other owner gives an
    // empty name, which leaves the record key out of the upload submit.
    const FormInterface* owner = m_pageFile.GetOwnerPage();
    if (const auto* form = dynamic_cast<const Form*>(owner))
        return GetPrimaryKeyName(form->GetTable());
    if (const auto* transaction = dynamic_cast<const Transaction*>(owner))
        return GetPrimaryKeyName(transaction->GetBasicTable());
    return CString();
}

CString AspxScriptWriter::AddPageName() const
{
    const FormInterface* owner = m_pageFile.GetOwnerPage();
    CString baseName;
    // A base name "Customer" gives "CustomerAdd.aspx"; an owner that is neither Form nor
    // Transaction gives just "Add.aspx".
    if (const auto* form = dynamic_cast<const Form*>(owner))
        baseName = GetPageBaseName(*form);
    else if (const auto* transaction = dynamic_cast<const Transaction*>(owner))
        baseName = GetFormNameStem(*transaction);
    return ScriptText(baseName + "Add.aspx");
}

CString AspxScriptWriter::DateFormat() const
{
    // Lower case, so "MM/DD/YYYY" matches the formats compared in WriteResetLine.
    CString format = m_project.GetDateFormat();
    format.MakeLower();
    return ScriptText(format);
}

bool AspxScriptWriter::IsPopUpForm() const
{
    // Only a Form owner whose display type is 1 counts; a Transaction or null owner never does.
    const auto* form = dynamic_cast<const Form*>(m_pageFile.GetOwnerPage());
    return form != nullptr && form->GetDisplayType() == 1;
}

bool AspxScriptWriter::IsChangePasswordForm() const
{
    // The form name must match "ChangePassword_form" exactly, case included.
    const FormInterface* owner = m_pageFile.GetOwnerPage();
    return owner != nullptr && owner->GetFormName() == "ChangePassword_form";
}
