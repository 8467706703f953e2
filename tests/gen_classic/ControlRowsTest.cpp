/*
 * Tests FormControlWriter::WriteControlRow, which writes one form control's table row on a
 * ClassicPageFixture add page. ControlRowPage puts a control of a given kind on the varchar field
 * "status", adds the settings that kind reads (stored and display lists, a procedure-filled list,
 * a menu link or a client event), then adds a visibility tail. Write renders that row into a
 * collector TextFile with a fresh GenerationReport. The first test joins every kind under all five
 * tails into one golden page and checks that its script balances. The second pins the exact row
 * written for a condition with no values.
 */
#include "gen_classic/FormControlWriter.h"

#include "entities/ProcedureFieldInfo.h"
#include "model/EventRecmpFields.h"
#include "model/FieldVisibility.h"
#include "model/GenerationReport.h"
#include "model/VisibilityData.h"

#include "tests/gen_classic/ClassicGolden.h"
#include "tests/gen_classic/ClassicPageFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// How the add page (the file written) shows the field "status".
enum class Tail
{
    // None adds no FieldVisibility. ReadOnly and Invisible set a fixed kind. ByVariable and
    // ByProcedure attach VisibilityData with three values.
    None,
    ReadOnly,
    Invisible,
    ByVariable,
    ByProcedure
};

// The add page of a form with one control of the kind on the varchar field "status", with the
// settings that kind reads: a hard-coded or procedure-filled list, a link, a client event.
class ControlRowPage
{
public:
    ControlRowPage(int kind, Tail tail)
    {
        m_status = m_page.AddField("status", FieldTypeVarchar);
        m_page.MapVariable(m_status, "statusVar");
        m_control = m_page.AddControl(m_status, kind);
        FieldRepData& data = *m_control->GetFieldRepData();
        // The second stored value ends in a double quote, so the golden page pins how a quote
        // inside a stored value is written.
        data.SetStoredValues("O,C\"");
        data.SetDisplayTexts("Open,Closed");
        // Only a combo box gets the select-all and none captions. The other kinds get both turned
        // off.
        data.SetSelectAllCaption(kind == FieldRepData::ComboBox);
        data.SetNoneCaption(kind == FieldRepData::ComboBox);
        // These three kinds take their list from PRC_orders_list. It gets two arguments: the key
        // mapped to ordersId and status mapped to statusVar. The key is the front field and status
        // the back field.
        if (kind == FieldRepData::EditableTextBox || kind == FieldRepData::EditableComboBox ||
            kind == FieldRepData::MultipleComboBox)
            FillFromProcedure(data);
        // Text boxes and buttons get a centred "Edit" link to a menu on page file 3.
        if (kind == FieldRepData::TextBox || kind == FieldRepData::Button)
            data.AddLinkControl(ClassicPageFixture::NewLink(
                "Edit", m_page.AddMenu("Edit", m_page.File(3)), LinkControl::Center));
        // Radio buttons recompute on click. Combo boxes and check boxes recompute on change. Both
        // call PRC_orders_recompute.
        if (kind == FieldRepData::ComboBox || kind == FieldRepData::CheckBox ||
            kind == FieldRepData::RadioButton)
            AddEvent(data, kind == FieldRepData::RadioButton ? EventRecmpFields::OnClick
                                                             : EventRecmpFields::OnChange);
        // The tail comes last because the ByVariable and ByProcedure tails add their own fields to
        // the page.
        SetTail(tail);
    }

    std::string Write()
    {
        GenerationReport generation;
        // The writer works on page file 1, which is also where SetTail attaches the visibility, so
        // the row sees the tail.
        FormControlWriter writer(m_page.File(1), generation);
        TextFile out = Collector();
        writer.WriteControlRow(m_control, 4, "frmorders", out, 1);
        return out.GetBuffer().GetString();
    }

private:
    void FillFromProcedure(FieldRepData& data)
    {
        Field* key = m_page.Key();
        Variable* keyVariable = m_page.MapVariable(key, "ordersId");
        Procedure* procedure = m_page.AddProcedure("PRC_orders_list");
        auto* call = new ProcedureInvokation;
        call->SetProcedure(procedure);
        ClassicPageFixture::AddArgument(*procedure, *call, key, keyVariable);
        ClassicPageFixture::AddArgument(*procedure, *call, m_status,
                                        m_page.Page().FindVariableByName("statusVar"));
        data.SetDataProcedure(call);
        data.SetFrontField(key);
        data.SetBackField(m_status);
    }

    void AddEvent(FieldRepData& data, int eventKind)
    {
        auto* list = new EventRecmpFields;
        list->SetEventKind(eventKind);
        auto* call = new ProcedureInvokation;
        call->SetProcedure(m_page.AddProcedure("PRC_orders_recompute"));
        list->AddProcedureRecompute(m_control, call);
        data.AddEventRecmpFields(list);
    }

    // A FieldVisibility on file 1 is created only when the tail is not None. ReadOnly and
    // Invisible end there. The other two tails get a condition source, either the variable
    // levelVar or the result field of PRC_orders_state, plus three values.
    void SetTail(Tail tail)
    {
        if (tail == Tail::None)
            return;
        auto* visibility = new FieldVisibility(m_status);
        m_page.File(1)->AddFieldVisibility(visibility);
        if (tail == Tail::ReadOnly || tail == Tail::Invisible)
        {
            visibility->SetVisibilityKind(tail == Tail::ReadOnly ? FieldVisibility::ReadOnly
                                                                 : FieldVisibility::Invisible);
            return;
        }
        auto* data = new VisibilityData;
        visibility->SetVisibilityData(data);
        if (tail == Tail::ByVariable)
        {
            Field* level = m_page.AddField("level", FieldTypeInt);
            data->SetVariable(m_page.MapVariable(level, "levelVar"));
        }
        else
        {
            auto* call = new ProcedureInvokation;
            call->SetProcedure(m_page.AddProcedure("PRC_orders_state"));
            data->SetDataProcedure(call);
            // The VisibilityData gets only the raw pointer, so the unique_ptr member keeps the
            // result field alive as long as the page.
            m_result = std::make_unique<ProcedureFieldInfo>(m_page.AddField("state", FieldTypeInt),
                                                            /*aggregate=*/6);
            data->SetResultField(m_result.get());
        }
        // The values 1, 5 and 9 each choose a different outcome: read-only, editable and
        // invisible.
        data->AddValue(new VisibilityValue{"1", FieldVisibility::ReadOnly, 0});
        data->AddValue(new VisibilityValue{"5", FieldVisibility::Editable, 5});
        data->AddValue(new VisibilityValue{"9", FieldVisibility::Invisible, 3});
    }

    ClassicPageFixture m_page;
    Field* m_status;
    FieldRep* m_control;
    std::unique_ptr<ProcedureFieldInfo> m_result;
};

// Every control kind under every way the add page shows its field, as one expected page
// whose server script balances.
TEST(ControlRowsTest, EveryKindUnderEveryVisibility)
{
    const std::pair<Tail, const char*> tails[] = {{Tail::None, "editable"},
                                                  {Tail::ReadOnly, "read-only"},
                                                  {Tail::Invisible, "invisible"},
                                                  {Tail::ByVariable, "by variable"},
                                                  {Tail::ByProcedure, "by procedure"}};
    std::string page;
    // The kinds run from 0 to ControlKindCount, each under the five tails. An HTML comment naming
    // the kind and tail comes before each row, so a golden diff points to the row that changed.
    for (int kind = 0; kind < FieldRepData::ControlKindCount; ++kind)
    {
        for (const auto& [tail, name] : tails)
        {
            page += "<!-- " + std::string(FieldRep::GetControlTypeNameOf(kind).GetString()) + ", " +
                    name + " -->\n";
            page += ControlRowPage(kind, tail).Write();
        }
    }
    ExpectGolden("control_rows.asp", page);
    // ScriptProblems runs over the joined page, so a row that opens a server-side If without
    // closing it would show up here.
    EXPECT_EQ("", Joined(ScriptProblems(page)));
}

// A condition without values leaves the control in its plain form, with no If to close.
TEST(ControlRowsTest, AConditionWithoutValuesWritesThePlainControl)
{
    ClassicPageFixture page;
    Field* name = page.AddField("name", FieldTypeVarchar, /*allowNull=*/true);
    page.MapVariable(name, "nameVar");
    FieldRep* control = page.AddControl(name, FieldRepData::Password);
    auto* visibility = new FieldVisibility(name);
    auto* data = new VisibilityData;
    // The condition reads the variable levelVar but gets no values. The expected row below has no
    // If and no End If around the password inputs.
    data->SetVariable(page.MapVariable(page.AddField("level", FieldTypeInt), "levelVar"));
    visibility->SetVisibilityData(data);
    page.File(1)->AddFieldVisibility(visibility);
    TextFile out = Collector();
    GenerationReport generation;
    FormControlWriter(page.File(1), generation).WriteControlRow(control, 4, "frmorders", out, 0);
    EXPECT_EQ(
        CString("\t\t<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "
                "\"25%\"> name caption </TD>\n"
                "\t\t<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = \"25%\">\n"
                "\t\t\t<INPUT class=pagetext2inside type = \"password\" name = \"txt_name\" "
                "size = \"40\" value = \"<%=Server.HTMLEncode(nameVar & \"\")%>\" maxlength = "
                "\"20\""
                "\t<INPUT type = \"password\" name = txt_name value = "
                "\"<%=Server.HTMLEncode(nameVar & \"\")%>\">\n"
                "\t\t\t</TD>\n"),
        out.GetBuffer());
}
} // namespace
