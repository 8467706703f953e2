/*
 * Builds a form with one control of each kind, writes it onto the classic template page, saves the
 * page, then runs the page check on it and node's syntax check on each of its scripts.
 * PiecesPageWriter only exposes LoadPage and adds WritePage, so calls must go LoadPage, WritePage,
 * SavePage. WritePage writes the prologue and inserts it, then writes the body and inserts that
 * too, both through the writer's own text file. FillForm gives the page a recompute, a data
 * procedure and links, so each of those pieces is written.
 */
#include "gen_classic/FormControlWriter.h"
#include "gen_classic/PageLinkWriter.h"
#include "gen_classic/PagePrologue.h"
#include "gen_web/TemplatePageWriter.h"

#include "model/EventRecmpFields.h"
#include "model/GenerationReport.h"

#include "tests/gen_classic/ClassicGolden.h"
#include "tests/gen_classic/ClassicPageFixture.h"
#include "tests/gen_web/GenWebProject.h"
#include "tests/gen_web/ToolRun.h"

#include <gtest/gtest.h>

namespace
{
// Fills a template page with the pieces a classic form page is made of.
class PiecesPageWriter : public TemplatePageWriter
{
public:
    using TemplatePageWriter::LoadPage;
    using TemplatePageWriter::TemplatePageWriter;

    void WritePage(ClassicPageFixture& form, AspFile* file)
    {
        Form& page = form.Page();
        std::vector<CString> refusals;
        GenerationReport generation;
        PagePrologue prologue(file, m_textFile, refusals, generation);
        // The prologue declares the page's variables and control representations before the
        // queries and the extract function use them.
        prologue.WritePagePrologue({}, page.GetFieldVariableMaps(), page.GetFieldReps(), 0);
        prologue.WriteDerivedFieldQueries();
        prologue.WriteExtractDataFunction(page.GetFieldVariableMaps(), {}, page.GetFieldReps(),
                                          /*withAction=*/false, 0);
        // The prologue text goes in at the first include position. The returned position is kept
        // so the body's include position is searched for from it.
        int position = InsertGeneratedText(FindIncludePosition(0));

        PageLinkWriter links;
        links.WriteLinkTable(/*pre=*/true, page, m_textFile, 0);
        // The form is named "frmorders", the same name the field grid gets below.
        m_textFile.Write(1, "<FORM name = \"frmorders\" method = \"post\">\n");
        m_textFile.Write(1, "<TABLE>\n");
        FormControlWriter(file, generation)
            .WriteFieldGrid(page.GetFieldReps(), 2, "frmorders", m_textFile, 1);
        m_textFile.Write(1, "</TABLE>\n");
        m_textFile.Write(1, "</FORM>\n");
        links.WriteLinkTable(/*pre=*/false, page, m_textFile, 0);
        // Closing the connection is part of the body text and goes in with the second insert.
        WriteCloseConnection(1);
        InsertGeneratedText(FindIncludePosition(position));
    }
};

// A form with a control of every kind, a recompute on a combo box and links on both sides.
void FillForm(ClassicPageFixture& form)
{
    std::vector<Field*> fields;
    for (int kind = 0; kind < FieldRepData::ControlKindCount; ++kind)
    {
        // Date and date-time controls get a DateTime field, a combo box an Int field, and every
        // other kind a Varchar field.
        const int type = kind == FieldRepData::DateControl || kind == FieldRepData::DateTime
                             ? FieldTypeDateTime
                         : kind == FieldRepData::ComboBox ? FieldTypeInt
                                                          : FieldTypeVarchar;
        // For kind 0 this makes field "f0" mapped to variable "v0". The index of each field in
        // fields matches its kind.
        Field* field = form.AddField(("f" + std::to_string(kind)).c_str(), type);
        form.MapVariable(field, ("v" + std::to_string(kind)).c_str());
        FieldRep* control = form.AddControl(field, kind);
        // Each control offers the stored values "1,2" shown as "One,Two".
        control->GetFieldRepData()->SetStoredValues("1,2");
        control->GetFieldRepData()->SetDisplayTexts("One,Two");
        fields.push_back(field);
    }
    FieldRep* combo = form.Page().GetFieldReps()[FieldRepData::ComboBox];
    Procedure* procedure = form.AddProcedure("PRC_orders_fill");
    auto* call = new ProcedureInvokation;
    call->SetProcedure(procedure);
    // The fill procedure takes the combo box's field as its argument. Its result for field 0 goes
    // back into "v0".
    ClassicPageFixture::AddArgument(*procedure, *call, fields[FieldRepData::ComboBox],
                                    form.Page().FindVariableByName("v1"));
    call->AddFieldVariableMap(
        new FieldVariableMap{fields[0], form.Page().FindVariableByName("v0")});
    auto* onChange = new EventRecmpFields;
    // A change of the combo box recomputes control 0 through that call.
    onChange->AddProcedureRecompute(form.Page().GetFieldReps()[0], call);
    combo->GetFieldRepData()->AddEventRecmpFields(onChange);
    auto* search = new ProcedureInvokation;
    search->SetProcedure(form.AddProcedure("PRC_orders_search"));
    // The editable combo box takes its items from the search procedure.
    form.Page().GetFieldReps()[FieldRepData::EditableComboBox]->GetFieldRepData()->SetDataProcedure(
        search);
    // The menu points at the same file the page is written for.
    Menu* edit = form.AddMenu("Edit", form.File(3));
    LinkControl* link = ClassicPageFixture::NewLink("Edit", edit, LinkControl::Left);
    link->AddVariableMap(new LinkVariableMap{form.Page().FindVariableByName("v0"),
                                             form.Page().FindVariableByName("v1")});
    form.Page().AddPreLink(link);
    form.Page().AddPostLink(ClassicPageFixture::NewLink("Back", edit, LinkControl::Right));
}

// A page made of the pieces on a template passes the page check, and its scripts pass node.
TEST(TemplatePageTest, APageOfThePiecesPassesThePageCheckAndItsScriptsNode)
{
    GenWebProject project;
    ClassicPageFixture form;
    FillForm(form);
    PiecesPageWriter writer(&project.Project(), project.Report());
    ASSERT_TRUE(writer.LoadPage(ClassicData("Template.asp").string().c_str()));
    writer.WritePage(form, form.File(3));
    // Saved under BaseModule, matching the path read back below.
    writer.SavePage("orders_upd.asp", "BaseModule");
    ASSERT_TRUE(project.Report().IsEmpty()) << project.Report().GetText().GetString();

    const std::filesystem::path page = project.Root() / "BaseModule" / "orders_upd.asp";
    std::filesystem::copy(ClassicData("_system"), project.Root() / "_system",
                          std::filesystem::copy_options::recursive);
    EXPECT_EQ("", Joined(CheckPageFile(page)));

    const std::vector<std::string> scripts = PageScripts(ReadHostFile(page));
    // Each of the page's two scripts is written to its own file. `node --check` only parses it, so
    // a syntax error gives a nonzero exit code.
    ASSERT_EQ(2u, scripts.size());
    for (std::size_t i = 0; i < scripts.size(); ++i)
    {
        const std::filesystem::path script =
            project.Root() / ("script" + std::to_string(i) + ".js");
        std::ofstream(script) << scripts[i];
        const ToolResult node = RunTool("node --check " + ShellQuoted(script.string()));
        EXPECT_EQ(0, node.exitCode) << scripts[i] << "\n" << node.output;
    }
}
} // namespace
