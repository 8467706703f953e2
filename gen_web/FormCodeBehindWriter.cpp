/*
 * Generates the C# code-behind source for a form's Add and Update web pages, and saves each one
 * next to its designer file. Write stores each page file of the form in m_pageFile, and the page
 * writers then read that file's kind and visibilities while writing, in a fixed order, into the
 * shared m_textFile: the class head, the members, a Page_Load that dispatches on the posted ACTION
 * parameter, the add, update, delete and recompute handlers, and the class tail. m_fragments
 * writes the pieces shared with other page writers, over the same text file and data object name.
 * Each handler opens with WriteHandlerHead and is closed by a matching WriteCatch. Pages of the
 * user account table and the password change form get extra locking, password and session steps.
 */
#include "gen_web/FormCodeBehindWriter.h"

#include "entities/AspxFile.h"
#include "entities/Class.h"
#include "entities/Form.h"
#include "gen_web/CodeLines.h"
#include "gen_web/DataClassText.h"
#include "gen_web/FormControlFill.h"
#include "gen_web/FormDesignerWriter.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageFileKinds.h"
#include "gen_web/PageHeaderWriter.h"
#include "gen_web/PostedValueRead.h"
#include "gen_web/ReportXmlCodeWriter.h"
#include "model/DefaultNames.h"
#include "model/EventRecmpFields.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/ForgeonProject.h"
#include "model/GenerationReport.h"
#include "model/Identifiers.h"
#include "model/Table.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>
#include <utility>

namespace
{
// The server's answer to a confirmation that differs, the text the page's script shows.
constexpr const char* passwordMismatchMessage = "Confirm password should be matching with password";

// The name is empty when the form has no table, so the constructor's member list can still be
// built for such a form.
CString DataClassNameOrEmpty(ForgeonProject& project, Table* table)
{
    return table != nullptr ? GetDataClassName(project, *table) : CString();
}
} // namespace

// m_dataObject is the variable name under which the generated class holds its data class instance:
// "m_" followed by the table name's identifier part. m_fragments gets this same name and text
// file, so the code it writes uses the same variable as the handlers written here.
FormCodeBehindWriter::FormCodeBehindWriter(ForgeonProject* project, Form& form,
                                           GenerationReport& report)
    : AspxWriter(project, &form, report), m_form(form),
      m_dataObject(form.GetTable() != nullptr
                       ? "m_" + CSharpIdentifierPart(form.GetTable()->GetTableName())
                       : CString()),
      m_dataClass(DataClassNameOrEmpty(*project, form.GetTable())),
      m_key(GetPrimaryKeyName(form.GetTable())), m_keyId(PageControlId(m_key)),
      m_pageBaseName(GetPageBaseName(form)),
      m_fragments(*project, form, m_textFile, m_dataObject, m_report)
{
}

void FormCodeBehindWriter::Write()
{
    // A page without a key field cannot be loaded or updated by id. The whole form is reported as
    // skipped, and neither page is written.
    if (m_key.IsEmpty())
    {
        m_report.AddSkippedPage(m_form.GetFormName(), "the page has no table with a key field");
        return;
    }
    for (AspFile* file : m_form.GetAspFiles())
    {
        // m_pageFile is the state that every later writer reads for the page's kind, title and
        // visibilities. It changes on each pass, so each page is written completely before the
        // next one is chosen. Files that are not aspx files, or that are of neither kind, are
        // passed over.
        m_pageFile = dynamic_cast<AspxFile*>(file);
        if (m_pageFile == nullptr)
            continue;
        if (m_pageFile->GetFileKind() == formAddFileKind)
            WriteAddPage();
        else if (m_pageFile->GetFileKind() == formUpdateFileKind)
            WriteUpdatePage();
    }
}

// The Add page's class, written in order. The refusal display and request limit methods are
// written only when a file upload control is placed.
void FormCodeBehindWriter::WriteAddPage()
{
    WriteUsings();
    WriteClassHead();
    WritePreInit(2);
    WriteMembers();
    WriteAddPageLoad(2);
    WriteHandleAdd(2);
    if (IsUploadPage())
    {
        m_fragments.WriteShowRefusedUpdate(2, m_form.GetReport() != nullptr,
                                           /*writesGrids=*/false, GetPlacedControls(m_form));
        m_fragments.WriteRequestLimitReply(2, m_pageBaseName + "Add.aspx", "");
    }
    // Resets the fragments' object list so that it holds only the form's table while the
    // initialize and extract methods are written.
    m_fragments.ClearObjects();
    m_fragments.AddUnique(m_form.GetTable());
    FormControlFill fill(m_form, m_form.GetTable(), m_form.GetFieldReps(), m_textFile, m_fragments,
                         m_dataObject);
    fill.WriteAddInitializeControls(2);
    m_fragments.WriteExtractAndAssignValues(2);
    WriteHandleRecompute(2);
    WriteRecomputeMethods(2);
    WriteClassTail();
    Save("Add");
}

// Unlike the Add page, the Update page declares its members before Page_PreInit. It also declares
// a string member per value-holding control, fills controls from a stored record, and adds a
// delete handler.
void FormCodeBehindWriter::WriteUpdatePage()
{
    WriteUsings();
    WriteClassHead();
    WriteMembers();
    WritePreInit(2);
    WriteValueMembers(2);
    WriteUpdatePageLoad(2);
    m_fragments.ClearObjects();
    m_fragments.AddUnique(m_form.GetTable());
    FormControlFill fill(m_form, m_form.GetTable(), m_form.GetFieldReps(), m_textFile, m_fragments,
                         m_dataObject);
    fill.WriteFillControls(2);
    fill.WriteUpdateInitializeControls(2);
    fill.WriteInitAndSetRecomputingCombo(2);
    m_fragments.WriteExtractAndAssignValues(2);
    WriteHandleUpdate(2);
    if (IsUploadPage())
    {
        m_fragments.WriteShowRefusedUpdate(2, m_form.GetReport() != nullptr,
                                           /*writesGrids=*/false, GetPlacedControls(m_form));
        m_fragments.WriteRequestLimitReply(2, m_pageBaseName + "Update.aspx", m_key);
    }
    WriteHandleDelete(2);
    WriteHandleRecompute(2);
    WriteRecomputeMethods(2);
    WriteClassTail();
    Save("Update");
}

// The class is named by the page base name plus "Add" or "Update". It is partial: the designer
// file that Save writes with the same class name holds its other part.
void FormCodeBehindWriter::WriteClassHead()
{
    m_textFile.Write(0, "namespace %s\n{\n", CSharpIdentifier(m_project->GetProjectName()));
    m_textFile.Write(1, "public partial class %s : System.Web.UI.Page\n",
                     CSharpIdentifier(PageClass(
                         m_pageFile->GetFileKind() == formAddFileKind ? "Add" : "Update")));
    m_textFile.Write(1, "{\n");
}

// The message string starts empty. Handlers set it to a success or refusal text, and the replies
// report that text. The role string is there for the role check.
void FormCodeBehindWriter::WriteMembers()
{
    m_textFile.Write(2, "%s %s = new %s();\n", m_dataClass, m_dataObject, m_dataClass);
    WriteCodeLines(m_textFile, {
                                   {0, ""},
                                   {2, "String m_messageString = \"\";"},
                                   {2, "String m_role = \"\";"},
                                   {0, ""},
                               });
}

// The title is escaped so that a quote or backslash in it cannot end the generated C# string
// early.
void FormCodeBehindWriter::WritePreInit(int indent)
{
    m_textFile.Write(indent, "void Page_PreInit(Object sender, EventArgs e)\n");
    m_textFile.Write(indent, "{\n");
    m_textFile.Write(indent + 1, "this.Title = \"%s\";\n",
                     EscapeCSharpString(m_pageFile->GetPageTitle()));
    m_textFile.Write(indent, "}\n");
}

// The ACTION parameter chooses the work. "ADD" saves. "LOAD", or any action containing "RECOMPUTE"
// such as "RECOMPUTEONPRICE", recomputes. Anything else, including no action at all, is the first
// showing of the page and initializes its controls.
void FormCodeBehindWriter::WriteAddPageLoad(int indent)
{
    const int i = indent;
    m_textFile.Write(i, "protected void Page_Load(object sender, EventArgs e)\n");
    m_textFile.Write(i, "{\n");
    m_fragments.WriteRoleCheck(i + 1);
    WriteCodeLines(m_textFile,
                   {
                       {i + 1, "String action = this.Request.Params[\"ACTION\"];"},
                       {i + 1, "if (action != null && action.Equals(\"ADD\"))"},
                       {i + 2, "handleAdd();"},
                       {i + 1, "else if (action != null && action.Equals(\"LOAD\"))"},
                       {i + 2, "handleRecompute();"},
                       {i + 1, "else if (action != null && action.Contains(\"RECOMPUTE\"))"},
                       {i + 2, "handleRecompute();"},
                       {i + 1, "else "},
                       {i + 1, "{"},
                   });
    m_fragments.WriteComboResets(GetPlacedControls(m_form), i + 2);
    m_fragments.WriteDateDefaults(GetPlacedControls(m_form), i + 2);
    m_textFile.Write(i + 2, "initializeControls();\n");
    m_textFile.Write(i + 2, "extractAndAssignValuesToControls();\n");
    // The message that the last answer kept: of a save, or of a refused upload.
    m_fragments.WriteKeptMessage(i + 2);
    // WriteReportMethods writes WriteReportServer only when the form has a report, so the call is
    // written under the same test.
    if (m_form.GetReport() != nullptr)
        m_textFile.Write(i + 2, "WriteReportServer();\n");
    WriteCodeLines(m_textFile, {
                                   {i + 2, "WriteMenus();"},
                                   {i + 2, "ManageLinkVisibility();"},
                                   {i + 1, "}"},
                                   {i, "}"},
                               });
}

// The key parameter is written before the dispatch, so that both the branches and the fill below
// can use the local m_<key id>.
void FormCodeBehindWriter::WriteUpdatePageLoad(int indent)
{
    const int i = indent;
    m_textFile.Write(i, "protected void Page_Load(object sender, EventArgs e)\n");
    m_textFile.Write(i, "{\n");
    m_fragments.WriteRoleCheck(i + 1);
    WriteKeyParameter(i + 1);
    WriteCodeLines(m_textFile,
                   {
                       {i + 1, "String action = this.Request.Params[\"ACTION\"];"},
                       {i + 1, "if (action != null && action.Equals(\"UPDATE\"))"},
                       {i + 2, "handleUpdate();"},
                       {i + 1, "else if (action != null && action.Equals(\"LOAD\"))"},
                       {i + 2, "handleRecompute();"},
                       {i + 1, "else if (action != null && action.Contains(\"RECOMPUTE\"))"},
                       {i + 2, "handleRecompute();"},
                       {i + 1, "else if (action != null && action.Equals(\"UPDATECONTROLS\"))"},
                       {i + 2, "handleRecompute();"},
                       {i + 1, "else if (action != null && action.Equals(\"DELETE\"))"},
                       {i + 2, "handleDelete();"},
                       {i + 1, "else "},
                       {i + 1, "{"},
                   });
    m_fragments.WriteComboResets(GetPlacedControls(m_form), i + 2);
    // The message kept for this page, as of a refused upload, which returned here.
    m_fragments.WriteKeptMessage(i + 2);
    if (m_form.GetReport() != nullptr)
        m_textFile.Write(i + 2, "WriteReportServer();\n");
    m_textFile.Write(i + 2, "WriteMenus();\n");
    m_textFile.Write(i + 2, "ManageLinkVisibility();\n");
    // A role that only a report's rows lead here gets no buttons nor inputs that act on the
    // record.
    m_textFile.Write(i + 2, "if (!%s)\n", RoleMayActTest());
    m_textFile.Write(i + 2, "{\n");
    m_textFile.Write(i + 3, "UpdateButton.Visible = false;\n");
    // With display type 1 the delete button keeps its visibility; every other type hides it as
    // well.
    if (m_form.GetDisplayType() != 1)
        m_textFile.Write(i + 3, "DeleteButton.Visible = false;\n");
    m_fragments.WriteWriteOnlyControlsHidden(
        m_fragments.WriteOnlyControls(GetPlacedControls(m_form)), i + 3);
    m_textFile.Write(i + 2, "}\n");
    // Controls are filled only when a key arrived; a missing or empty key leaves the form
    // unfilled. The key is copied into the hidden key control so that the posted form carries it
    // back to the update and delete handlers.
    m_textFile.Write(i + 2, "if (m_%s != null && m_%s.Length > 0)\n", m_keyId, m_keyId);
    m_textFile.Write(i + 2, "{\n");
    m_textFile.Write(i + 3, "%s.Value = m_%s;\n", m_keyId, m_keyId);
    m_textFile.Write(i + 3, "initializeControls();\n");
    m_textFile.Write(i + 3, "fillControls(m_%s);\n", m_keyId);
    m_textFile.Write(i + 3, "initAndSetRecomputingCombo();;\n");
    WriteCodeLines(m_textFile, {
                                   {i + 2, "}"},
                                   {i + 1, "}"},
                                   {i, "}"},
                               });
}

// Ordinary pages take the key from the request parameter named after the key field, passed through
// ToSqlNumber. The password change page ignores the request and uses the session's login id, or
// "0" when no one is logged in. That page therefore only ever edits the logged-in account.
void FormCodeBehindWriter::WriteKeyParameter(int indent)
{
    if (!IsAccountPage())
    {
        m_textFile.Write(
            indent,
            "String m_%s = new UtilHandler().ToSqlNumber(this.Request.Params[\"%s\"], null);\n",
            m_keyId, EscapeCSharpString(m_key));
        return;
    }
    m_textFile.Write(indent, "Object loginId = Session[\"login_id\"];\n");
    m_textFile.Write(indent, "String m_%s = \"0\";\n", m_keyId);
    m_textFile.Write(indent, "if(loginId != null)\n");
    m_textFile.Write(indent + 1, "m_%s = loginId.ToString();\n", m_keyId);
}

// Declares a string member for each placed control that HasValueMember accepts.
void FormCodeBehindWriter::WriteValueMembers(int indent)
{
    for (const FieldRep* control : GetPlacedControls(m_form))
    {
        if (HasValueMember(*control))
            m_textFile.Write(indent, "String m_%s;\n", ControlName(*control));
    }
}

// handleAdd writes four steps in order: open the account lock, build the values, hand them to the
// data object, then save. For the account table with a visible "password" control, an empty
// password is refused before any confirmation check or add.
void FormCodeBehindWriter::WriteHandleAdd(int indent)
{
    const int i = indent;
    WriteHandlerHead(i, "handleAdd");
    WriteAccountSaveBegin(i + 2);
    WriteValues(i + 2, /*update=*/false);
    m_textFile.Write(i + 2, "%s.SetValues(values);\n", m_dataObject);
    if (AddsAccounts())
    {
        // An account is never made without a password.
        m_textFile.Write(i + 2, "if (String.IsNullOrEmpty(password))\n");
        m_textFile.Write(i + 3, "m_messageString = \"Please enter the password.\";\n");
        m_textFile.Write(i + 2, "else\n");
        m_textFile.Write(i + 2, "{\n");
        WriteConfirmedDataObjectCall(i + 3, "Add", "Added", ConfirmedPassword("password"));
        m_textFile.Write(i + 2, "}\n");
    }
    else
        WriteConfirmedDataObjectCall(i + 2, "Add", "Added", ConfirmedPassword("password"));
    // The commit is written only for the account table, the same test under which
    // WriteAccountSaveBegin opened the save, so the two always pair.
    if (SavesAccounts())
        m_fragments.WriteSaveCommit(i + 2, IsUploadPage());
    // Upload pages answer with a redirect or a refusal display; other pages answer with XML for
    // the page's script.
    if (IsUploadPage())
        WriteUploadReply(i + 2, "Record Added Successfully!");
    else
        WriteActionReply(i + 2, /*upload=*/false, "Record Added Successfully!");
    WriteCatch(i, IsUploadPage(), /*savesUploads=*/IsUploadPage(), SavesAccounts(),
               /*showsRefusal=*/IsUploadPage(), /*readsValues=*/true);
}

// handleUpdate reads the key and looks up the stored record, which the value lines also use as the
// source of kept values. The save happens only when that record exists.
void FormCodeBehindWriter::WriteHandleUpdate(int indent)
{
    const int i = indent;
    WriteHandlerHead(i, "handleUpdate");
    WriteAccountSaveBegin(i + 2);
    // Pages with a file upload read the key from the hidden key control's server value. Other
    // pages read it from the posted form field of the same name.
    WriteRequestKey(i + 2, m_form.HasFileUploadControl());
    // The stored record: what the save keeps of it. A record that is gone, or was never there, is
    // not updated.
    m_textFile.Write(i + 2, "DataTable dtRecord = %s.SelectRecord(id);\n", m_dataObject);
    m_textFile.Write(i + 2, "if (dtRecord.Rows.Count == 0)\n");
    m_textFile.Write(i + 3, "m_messageString = \"Can not Update Record!\";\n");
    m_textFile.Write(i + 2, "else\n");
    m_textFile.Write(i + 2, "{\n");
    WriteValues(i + 3, /*update=*/true);
    m_textFile.Write(i + 3, "%s.SetValues(values);\n", m_dataObject);
    m_textFile.Write(i + 3, "%s.SetPrimaryKey(id);\n", m_dataObject);
    // The password change page goes through its own checks. Other pages compare new_password with
    // confirm_password only when both are shown.
    if (IsAccountPage())
        WritePasswordChange(i + 3);
    else
        WriteConfirmedDataObjectCall(i + 3, "Update", "Updated", ConfirmedPassword("new_password"));
    m_textFile.Write(i + 2, "}\n");
    if (SavesAccounts())
        m_fragments.WriteSaveCommit(i + 2, IsUploadPage());
    if (IsUploadPage())
        WriteUploadReply(i + 2, "Record Updated Successfully!");
    else
        WriteActionReply(i + 2, /*upload=*/false, "Record Updated Successfully!");
    WriteCatch(i, IsUploadPage(), /*savesUploads=*/IsUploadPage(), SavesAccounts(),
               /*showsRefusal=*/IsUploadPage(), /*readsValues=*/true);
}

// A saved record goes where every answer of the page goes; a refused one stays on its page.
void FormCodeBehindWriter::WriteUploadReply(int indent, const char* savedMessage)
{
    // The success text must equal what WriteDataObjectCall writes, "Record " + done + "
    // Successfully!". Any other text is a refusal and is shown on this page.
    m_textFile.Write(indent, "if (m_messageString != \"%s\")\n", savedMessage);
    m_textFile.Write(indent + 1, "showRefusedUpdate();\n");
    m_textFile.Write(indent, "else\n");
    m_textFile.Write(indent, "{\n");
    WriteActionReply(indent + 1, /*upload=*/true);
    m_textFile.Write(indent, "}\n");
}

// handleDelete reads the key, lets any key refusal stop the delete, and otherwise deletes through
// the data object.
void FormCodeBehindWriter::WriteHandleDelete(int indent)
{
    const int i = indent;
    WriteHandlerHead(i, "handleDelete");
    if (IsAccountPage())
    {
        // The password page changes the password only: it deletes no account.
        m_textFile.Write(i + 2, "m_messageString = \"Can not Delete Record!\";\n");
    }
    else
    {
        WriteRequestKey(i + 2, /*fromHiddenField=*/false);
        // WriteDeleteKeyRefusal writes an if statement that the "else" below completes, so these
        // two writes must stay adjacent.
        m_fragments.WriteDeleteKeyRefusal(i + 2);
        m_textFile.Write(i + 2, "else\n");
        m_textFile.Write(i + 2, "{\n");
        m_textFile.Write(i + 3, "%s.SetPrimaryKey(id);\n", m_dataObject);
        WriteDataObjectCall(i + 3, "Delete", "Deleted");
        m_textFile.Write(i + 2, "}\n");
    }
    // A form with a file upload answers a delete by redirect, without keeping the message only on
    // success; other forms answer with XML.
    WriteActionReply(i + 2, m_form.HasFileUploadControl(), "Record Deleted Successfully!");
    WriteCatch(i, m_form.HasFileUploadControl(), /*savesUploads=*/false, /*endsSave=*/false,
               /*showsRefusal=*/false, /*readsValues=*/!IsAccountPage());
}

// Opens the method and its try block. WriteCatch closes both, so each call here must be followed
// by exactly one WriteCatch.
void FormCodeBehindWriter::WriteHandlerHead(int indent, const char* name)
{
    m_textFile.Write(indent, "void %s()\n", name);
    m_textFile.Write(indent, "{\n");
    m_textFile.Write(indent + 1, "try\n");
    m_textFile.Write(indent + 1, "{\n");
}

// The controls that count as posted decide the key refusals. Delete has none. Add drops controls
// that are Invisible on the page. Update keeps every placed control. keyRefusal is declared only
// when one of them offers a choice, because only those refusal checks use it.
void FormCodeBehindWriter::WriteDataObjectCall(int indent, const char* action, const char* done)
{
    // The values of the Add page's hidden controls are not read.
    std::vector<FieldRep*> posted;
    if (CString(action) != "Delete")
        for (FieldRep* control : GetPlacedControls(m_form))
            if (CString(action) != "Add" || GetVisibilityText(*m_pageFile, *control) != "Invisible")
                posted.push_back(control);
    if (HasOfferedChoice(posted))
        m_textFile.Write(indent, "String keyRefusal;\n");
    m_fragments.WriteOfferedKeyRefusals(posted, indent,
                                        "\"Can not " + CString(action) + " Record!\"",
                                        /*afterElse=*/false);
    // The data object's pre step gates the save. Only when HandlePre returns true do Handle and
    // HandlePost run and the success message get set; otherwise the message is the refusal for
    // this action.
    m_textFile.Write(0, "if(%s.HandlePre%s())\n", m_dataObject, action);
    m_textFile.Write(indent, "{\n");
    m_textFile.Write(indent + 1, "%s.Handle%s();\n", m_dataObject, action);
    // Uploaded files are kept after the record is saved and before the post step. Deletes keep no
    // uploads.
    if (IsUploadPage() && CString(action) != "Delete")
        m_fragments.WriteKeepSavedUploads(indent + 1, SavesAccounts());
    m_textFile.Write(indent + 1, "%s.HandlePost%s();\n", m_dataObject, action);
    m_textFile.Write(indent + 1, "m_messageString = \"Record %s Successfully!\";\n", done);
    m_textFile.Write(indent, "}\n");
    m_textFile.Write(indent, "else\n");
    m_textFile.Write(indent + 1, "m_messageString = \"Can not %s Record!\";\n", action);
}

// An empty name means the page does not show both the password and its confirmation, so no check
// is written. Otherwise the two generated locals are compared with Object.Equals, which also
// accepts two nulls. For example, "abc" against "abd" sets the mismatch message and skips the
// save.
void FormCodeBehindWriter::WriteConfirmedDataObjectCall(int indent, const char* action,
                                                        const char* done, const CString& confirmed)
{
    if (confirmed.IsEmpty())
        return WriteDataObjectCall(indent, action, done);
    m_textFile.Write(indent, "if (!Object.Equals(%s, confirm_password))\n", confirmed);
    m_textFile.Write(indent + 1, "m_messageString = \"%s\";\n", passwordMismatchMessage);
    m_textFile.Write(indent, "else\n");
    m_textFile.Write(indent, "{\n");
    WriteDataObjectCall(indent + 1, action, done);
    m_textFile.Write(indent, "}\n");
}

// The account's own update: only with every field, its old password and a confirmed new one; the
// user name stays the stored one; a new password ends the session's duty to set one and becomes
// the session's.
void FormCodeBehindWriter::WritePasswordChange(int indent)
{
    // WrongPasswordMessage checks the posted old password against the stored record. The generated
    // code treats a null result as passing and any other result as the refusal to show.
    m_textFile.Write(indent,
                     "String refusal = new UtilHandler().WrongPasswordMessage(%s.SelectRecord(id), "
                     "this.Request.Form[\"password\"], id);\n",
                     m_dataObject);
    // Builds one test over every visible, non-file control except password. For controls email and
    // phone it reads: this.Request.Form["email"] == null || this.Request.Form["phone"] == null.
    // With no such controls, no test is written.
    CString missing;
    for (const FieldRep* control : GetPlacedControls(m_form))
    {
        const CString name = ControlName(*control);
        // A file comes in the request's files, never in its form.
        if (name != "password" && GetVisibilityText(*m_pageFile, *control) != "Invisible" &&
            ControlKind(*control) != FieldRepData::FileUpload)
            missing += CString(missing.IsEmpty() ? "" : " || ") + "this.Request.Form[\"" + name +
                       "\"] == null";
    }
    if (!missing.IsEmpty())
    {
        m_textFile.Write(indent, "if (%s)\n", missing);
        m_textFile.Write(indent + 1, "refusal = \"The form did not send all of its fields.\";\n");
    }
    // The mismatch is tested only while refusal is still null, so the first refusal found is the
    // one shown.
    const CString confirmed = ConfirmedPassword("new_password");
    if (!confirmed.IsEmpty())
    {
        m_textFile.Write(indent, "if (refusal == null && !Object.Equals(%s, confirm_password))\n",
                         confirmed);
        m_textFile.Write(indent + 1, "refusal = \"%s\";\n", passwordMismatchMessage);
    }
    m_textFile.Write(indent, "if (refusal != null)\n");
    m_textFile.Write(indent + 1, "m_messageString = refusal;\n");
    m_textFile.Write(indent, "else\n");
    m_textFile.Write(indent, "{\n");
    WriteDataObjectCall(indent + 1, "Update", "Updated");
    // The session changes only after a successful update that sent a non-empty new password.
    // Leaving the new password empty keeps the session's stored password and its duty to set one.
    m_textFile.Write(indent + 1, "if (m_messageString == \"Record Updated Successfully!\" && "
                                 "!String.IsNullOrEmpty(this.Request.Form[\"new_password\"]))\n");
    m_textFile.Write(indent + 1, "{\n");
    m_textFile.Write(indent + 2, "Session.Remove(\"password_required\");\n");
    // The session goes on with the password it set.
    m_textFile.Write(indent + 2,
                     "Session[\"login_password\"] = "
                     "%s.SelectRecord(id).Rows[0][\"password\"].ToString();\n",
                     m_dataObject);
    m_textFile.Write(indent + 1, "}\n");
    m_textFile.Write(indent, "}\n");
}

// The password change page always takes its id from the session's login, falling back to "0". The
// other pages pass the posted text and the key id's name to ReadKey.
void FormCodeBehindWriter::WriteRequestKey(int indent, bool fromHiddenField)
{
    if (IsAccountPage())
    {
        m_textFile.Write(indent, "Object loginId = Session[\"login_id\"];\n");
        m_textFile.Write(indent, "String id = loginId != null ? loginId.ToString() : \"0\";\n");
    }
    else if (fromHiddenField)
        m_textFile.Write(indent, "String id = new UtilHandler().ReadKey(this.%s.Value, \"%s\");\n",
                         m_keyId, m_keyId);
    else
        m_textFile.Write(indent,
                         "String id = new UtilHandler().ReadKey(this.Request.Form[\"%s\"], "
                         "\"%s\");\n",
                         m_keyId, m_keyId);
}

// The location and UtilHandler locals are each declared once, before the first control that needs
// them. The location is declared even when that upload control is then skipped. The Add page skips
// controls that are Invisible or not posted by the page. The Update page keeps every control, so
// that unshown ones carry their stored value.
void FormCodeBehindWriter::WriteValues(int indent, bool update)
{
    // Each value under its column's name, which the data class looks up, from the control's local.
    std::vector<std::pair<CString, CString>> names;
    bool locationWritten = false;
    bool utilWritten = false;
    for (const FieldRep* control : GetPlacedControls(m_form))
    {
        const int kind = ControlKind(*control);
        if (kind == FieldRepData::FileUpload && !locationWritten)
        {
            m_textFile.Write(indent, "String location = Server.MapPath(\"~/uploadedData/\");\n");
            locationWritten = true;
        }
        if (!update && (GetVisibilityText(*m_pageFile, *control) == "Invisible" ||
                        !IsPostedByPage(*control, /*detailRow=*/false)))
            continue;
        if (!utilWritten)
        {
            m_textFile.Write(indent, "UtilHandler util = new UtilHandler();\n");
            utilWritten = true;
        }
        WriteValueLine(*control, indent, update);
        names.emplace_back(ColumnName(*control), ControlName(*control));
    }
    // The useraccount_form update leaves the password column out of the values, so its update
    // never sends a password.
    if (update && m_form.GetFormName() == "useraccount_form")
        std::erase_if(names, [](const auto& name) { return name.first == "password"; });
    // Update values are Object because stored values are declared as Object locals; Add values are
    // all strings. Two controls give, for example: { {"name", name },{"age", age } }.
    m_textFile.Write(indent, "%s[,] values = ", update ? "Object" : "String");
    m_textFile.Write(0, "{ \n");
    const char* separator = "";
    for (const auto& [column, local] : names)
    {
        m_textFile.Write(0, "%s", separator);
        m_textFile.Write(indent, "{\"%s\", %s }", column, local);
        separator = ",\n";
    }
    m_textFile.Write(indent, "\n");
    m_textFile.Write(indent, " };\n");
}

// The update page's visibility for the control's field picks the value's source. On the Add page,
// or when the field has no visibility, source stays 0. Upload controls get their own value code
// and nothing else.
void FormCodeBehindWriter::WriteValueLine(const FieldRep& control, int indent, bool update)
{
    const CString name = ControlName(control);
    const AspFile* updateFile = m_form.FindAspFileByType(formUpdateFileKind);
    const FieldVisibility* visibility = update && updateFile != nullptr
                                            ? updateFile->FindFieldVisibility(control.GetField())
                                            : nullptr;
    const int source = visibility != nullptr ? visibility->GetVisibilityKind() : 0;
    if (ControlKind(control) == FieldRepData::FileUpload)
    {
        if (update)
            m_fragments.WriteFileUploadUpdateValue(control, indent, m_pageBaseName + "Update.aspx");
        else
            m_fragments.WriteFileUploadValue(control, indent, m_pageBaseName + "Add.aspx",
                                             /*refusalShownHere=*/true);
        return;
    }
    // The account's own page changes the password only: the rest stays as stored, as does a
    // control that the page draws no input for.
    if (source == FieldVisibility::Invisible ||
        (update && IsAccountPage() && name.Find("password") < 0) ||
        !IsPostedByPage(control, /*detailRow=*/false))
    {
        WriteStoredValue(control, indent, /*declared=*/true);
        return;
    }
    // On update, the posted value is checked by KeptIfSentBackTest against the stored record
    // dtRecord for this id.
    const CString posted = "this.Request.Form[\"" + name + "\"]";
    WritePostedValueLine(m_textFile, indent, *m_pageFile, control, posted, CString(),
                         update ? m_fragments.KeptIfSentBackTest(control, posted, "dtRecord", "id")
                                : CString());
    // A control that the page may leave out falls back to its stored value when nothing was posted
    // for it.
    if (update && KeepsStoredWhenLeftOut(*m_pageFile, control))
    {
        m_textFile.Write(indent, "if (%s == null)\n", name);
        WriteStoredValue(control, indent + 1, /*declared=*/false);
    }
    // The page never shows a stored password: left empty, it stays.
    if (update && IsStoredPassword(control))
    {
        m_textFile.Write(indent, "if (String.IsNullOrEmpty(%s as String))\n", name);
        WriteStoredValue(control, indent + 1, /*declared=*/false);
    }
}

// With declared set, this writes the local's first declaration as "Object name = ..."; without it,
// it assigns to a local that already exists.
void FormCodeBehindWriter::WriteStoredValue(const FieldRep& control, int indent, bool declared)
{
    m_textFile.Write(indent, "%s%s = %s;\n", declared ? "Object " : "", ControlName(control),
                     m_fragments.KeptValue(control, "id"));
}

// Upload pages keep the message for the next page and redirect to ReplyPage. Other pages write an
// XML answer whose messageDiv tag carries the message, adding report data when the form has a
// report, and end the response. A null savedMessage, as from the catch replies, keeps nothing.
void FormCodeBehindWriter::WriteActionReply(int indent, bool upload, const char* savedMessage)
{
    if (upload)
    {
        m_textFile.Write(indent, "new UtilHandler().KeepPageMessage(this, m_messageString);\n");
        m_textFile.Write(indent, "Response.Redirect(\"%s\");\n", EscapeCSharpString(ReplyPage()));
        return;
    }
    // After a save the page's script leaves for another page, which shows what it did.
    if (savedMessage != nullptr && LeavesPageAfterSave(*m_pageFile))
    {
        m_textFile.Write(indent, "if (m_messageString == \"%s\")\n", savedMessage);
        m_textFile.Write(indent + 1, "new UtilHandler().KeepPageMessage(this, m_messageString);\n");
    }
    WriteCodeLines(m_textFile, {
                                   {indent, "Response.CacheControl = \"no-cache\";"},
                                   {indent, "Response.ContentType = \"text/xml\";"},
                                   {indent, "ReportXMLWriter w = new ReportXMLWriter();"},
                               });
    if (m_form.GetReport() != nullptr)
        m_textFile.Write(indent, "GetXMLDataForReport(w);\n");
    WriteCodeLines(m_textFile, {
                                   {indent, "w.AddXMLTag(\"messageDiv\", m_messageString);"},
                                   {indent, "string strReport = w.Close();"},
                                   {indent, "Response.Write(strReport);"},
                                   {indent, "Response.End();"},
                               });
}

// Closes the try block that WriteHandlerHead opened. The catch for SaveRefusedException is written
// only for handlers that read values; the catch for SqlException, which shows the first error's
// message, is always written. The finally block comes last, then the method's closing brace.
void FormCodeBehindWriter::WriteCatch(int indent, bool upload, bool savesUploads, bool endsSave,
                                      bool showsRefusal, bool readsValues)
{
    m_textFile.Write(indent + 1, "}\n");
    if (readsValues)
        WriteRefusalCatch(indent + 1, "SaveRefusedException", "e.Message", endsSave, upload,
                          showsRefusal);
    WriteRefusalCatch(indent + 1, "SqlException", "e.Errors[0].Message", endsSave, upload,
                      showsRefusal);
    m_fragments.WriteHandlerFinally(indent + 1, savesUploads, endsSave);
    m_textFile.Write(indent, "}\n");
}

void FormCodeBehindWriter::WriteRefusalCatch(int indent, const char* exception, const char* message,
                                             bool endsSave, bool upload, bool showsRefusal)
{
    // The opening is told to answer in XML exactly when the page does not answer by redirect.
    m_fragments.WriteCatchOpening(indent, exception, message, endsSave, /*xmlAnswer=*/!upload);
    if (showsRefusal)
        m_textFile.Write(indent + 1, "showRefusedUpdate();\n");
    else
        WriteActionReply(indent + 1, upload);
    m_textFile.Write(indent, "}\n");
}

// Each recomputing control gets a branch on "RECOMPUTEON" plus its upper-cased name. A control
// "price" becomes "RECOMPUTEONPRICE", which calls recomputeOnPRICE(). "LOAD" and "UPDATECONTROLS"
// also land here and match no branch.
void FormCodeBehindWriter::WriteHandleRecompute(int indent)
{
    m_textFile.Write(indent, "void handleRecompute()\n");
    m_textFile.Write(indent, "{\n");
    m_textFile.Write(indent + 1, "String action = this.Request.Params[\"ACTION\"];\n");
    for (const FieldRep* control : RecomputingControls())
    {
        CString name = ControlName(*control);
        name.MakeUpper();
        m_textFile.Write(indent + 1, "if (action != null && action.Equals(\"RECOMPUTEON%s\"))\n",
                         name);
        m_textFile.Write(indent + 1, "{\n");
        m_textFile.Write(indent + 2, "recomputeOn%s();\n", name);
        m_textFile.Write(indent + 1, "}\n");
    }
    m_textFile.Write(indent, "}\n");
}

// The methods come from the same RecomputingControls list as the branches in handleRecompute, so
// every branch has its method.
void FormCodeBehindWriter::WriteRecomputeMethods(int indent)
{
    for (FieldRep* control : RecomputingControls())
        m_fragments.WriteRecomputeMethod(*control, indent, /*detailRow=*/false);
}

// Writes the shared fill methods, the report methods and the menus, then link visibility over the
// pre links followed by the post links. The last two braces close the class and namespace that
// WriteClassHead opened.
void FormCodeBehindWriter::WriteClassTail()
{
    m_fragments.WriteFillRecomputeTextMethod(2);
    m_fragments.WriteFillRecomputeDateMethod(2);
    m_fragments.WriteFillComboMethod(2);
    WriteReportMethods();
    m_fragments.WriteMenusMethod(2, m_pageFile->GetFileName(FALSE));
    std::vector<LinkControl*> links = m_form.GetPreLinkList();
    links.insert(links.end(), m_form.GetPostLinkList().begin(), m_form.GetPostLinkList().end());
    PageHeaderWriter(*m_project, m_form, m_textFile).WriteManageLinkVisibility(links, 2);
    m_textFile.Write(1, "}\n");
    m_textFile.Write(0, "}\n");
}

void FormCodeBehindWriter::WriteReportMethods()
{
    if (m_form.GetReport() == nullptr)
        return;
    ReportXmlCodeWriter writer(m_form.GetReport(), m_project, m_report);
    writer.WriteDataMethod(&m_textFile, 2, "GetXMLDataForReport");
    writer.WriteServerMethod(&m_textFile, 2, "WriteReportServer");
}

// The code-behind is saved as the page class name plus ".aspx.cs" in the UI subfolder. The
// designer file gets the same class name and folder, so the two halves of the partial class match.
void FormCodeBehindWriter::Save(const char* suffix)
{
    const CString folder = GetRelativeFolder(true) + "\\UI";
    const CString pageClass = PageClass(suffix);
    SaveFile(pageClass + ".aspx.cs", folder);
    FormDesignerWriter(m_project, m_form, *m_pageFile, m_report).Write(pageClass, folder);
}

// Controls with no field or no data are skipped; only those with a non-empty recompute list are
// kept, in the form's order.
std::vector<FieldRep*> FormCodeBehindWriter::RecomputingControls() const
{
    std::vector<FieldRep*> controls;
    for (FieldRep* control : m_form.GetFieldReps())
    {
        if (control != nullptr && control->GetField() != nullptr &&
            control->GetFieldRepData() != nullptr &&
            !control->GetFieldRepData()->GetEventRecmpFieldsList().empty())
            controls.push_back(control);
    }
    return controls;
}

// A page counts as an upload page when any placed control is a file upload. This is recomputed on
// each call.
bool FormCodeBehindWriter::IsUploadPage() const
{
    for (const FieldRep* control : GetPlacedControls(m_form))
    {
        if (ControlKind(*control) == FieldRepData::FileUpload)
            return true;
    }
    return false;
}

// Returns the name only when both that control and confirm_password are placed and not Invisible
// on the current page. With new_password shown and confirm_password Invisible, the result is empty
// and no confirmation is checked.
CString FormCodeBehindWriter::ConfirmedPassword(const char* name) const
{
    bool confirmed = false;
    bool confirmation = false;
    for (const FieldRep* control : GetPlacedControls(m_form))
    {
        if (GetVisibilityText(*m_pageFile, *control) == "Invisible")
            continue;
        confirmed = confirmed || ControlName(*control) == name;
        confirmation = confirmation || ControlName(*control) == "confirm_password";
    }
    return confirmed && confirmation ? CString(name) : CString();
}

// Only password controls of a table are kept when left empty, and not on the password change page
// or the useraccount_form, which handle passwords themselves.
bool FormCodeBehindWriter::IsStoredPassword(const FieldRep& control) const
{
    return ControlKind(control) == FieldRepData::Password && !IsAccountPage() &&
           control.GetField() != nullptr && control.GetField()->GetTable() != nullptr &&
           m_form.GetFormName() != "useraccount_form";
}

// True only for the account table when a "password" control is shown on the current page.
bool FormCodeBehindWriter::AddsAccounts() const
{
    return SavesAccounts() &&
           std::ranges::any_of(GetPlacedControls(m_form),
                               [this](const FieldRep* control)
                               {
                                   return ControlName(*control) == "password" &&
                                          GetVisibilityText(*m_pageFile, *control) != "Invisible";
                               });
}

bool FormCodeBehindWriter::SavesAccounts() const
{
    return m_form.GetTable() != nullptr &&
           m_form.GetTable()->GetTableName() == userAccountTableName;
}

// The account table stays locked while an account is saved, from the check of its user name to
// its commit: two saves of one name cannot both find it free.
void FormCodeBehindWriter::WriteAccountSaveBegin(int indent)
{
    if (SavesAccounts())
        m_fragments.WriteSaveBegin(indent, CString("new UtilHandler().TableLockString(\"") +
                                               userAccountTableName + "\")");
}

// The password change page is recognized only by its exact form name.
bool FormCodeBehindWriter::IsAccountPage() const
{
    return m_form.GetFormName() == "ChangePassword_form";
}

// Only the password change page's Update page redirects back to itself; every other redirect goes
// to the Add page.
CString FormCodeBehindWriter::ReplyPage() const
{
    const bool ownPage = IsAccountPage() && m_pageFile->GetFileKind() == formUpdateFileKind;
    return m_pageBaseName + (ownPage ? "Update.aspx" : "Add.aspx");
}

// One name serves both for the class and for the saved file, so the two always agree.
CString FormCodeBehindWriter::PageClass(const char* suffix) const
{
    return m_pageBaseName + suffix;
}
