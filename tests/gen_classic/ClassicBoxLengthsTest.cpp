#include "gen_classic/MasterFormPageWriter.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "tests/gen_classic/ClassicGolden.h"
#include "tests/gen_classic/ClassicPageFixture.h"
#include "tests/gen_classic/WrittenPages.h"
#include "tests/gen_web/GenWebProject.h"
#include "tests/model/ModelBuilders.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
const char* const pages[] = {"orders_add.asp", "orders_add_action.asp", "orders_upd.asp",
                             "orders_upd_action.asp"};

// The number that starts the text after the position.
int NumberAt(const std::string& text, std::size_t at)
{
    return std::stoi(text.substr(at));
}

// The master form "orders" with a field of each type of the program's list, "t" and its code,
// of the size the table designer gives it (a storage size but for the character types) and a
// precision of 12, each shown by a control of the kind that keeps that size as its Max Length,
// or the one given; its pages written and read.
struct EveryTypeForm
{
    explicit EveryTypeForm(int kind, int maxLength = -1)
    {
        form.MapVariable(form.Key());
        for (int type : FieldTypeCodes())
        {
            const std::string name = "t" + std::to_string(type);
            Field* field = form.AddField(name.c_str(), type, /*allowNull=*/true);
            field->SetType(type);
            field->SetPrecision(12);
            form.MapVariable(field);
            FieldRep* control = form.AddControl(field, kind);
            control->GetFieldRepData()->SetMaxLength(maxLength >= 0 ? maxLength : field->GetSize());
            controls.push_back(control);
        }
        MasterFormPageWriter(&project.Project(), form.Page(), project.Report()).Write();
        for (const char* name : pages)
            text += ReadPage(project.Root() / "BaseModule" / name);
    }

    // The limits of the control's boxes: each maxlength of an input of its names, each counter
    // of its text area.
    std::vector<int> Boxes(const FieldRep& control) const
    {
        std::vector<int> boxes;
        for (const CString& id :
             std::set<CString>{control.GetControlId(), control.GetControlName("txt_")})
        {
            const std::string name = "name = \"" + std::string(id) + "\"";
            for (std::size_t at = text.find(name); at != std::string::npos;
                 at = text.find(name, at + 1))
            {
                // The input's line: its value's server block holds a ">".
                const std::string tag = text.substr(at, text.find('\n', at) - at);
                if (const std::size_t limit = tag.find("maxlength = \"");
                    limit != std::string::npos)
                    boxes.push_back(NumberAt(tag, limit + 13));
            }
            const std::string counter = "." + std::string(id) + ",";
            for (std::size_t at = text.find("textCounter(document."); at != std::string::npos;
                 at = text.find("textCounter(document.", at + 1))
                if (const std::size_t end = text.find(')', at);
                    text.substr(at, end - at).find(counter) != std::string::npos)
                    boxes.push_back(NumberAt(text, text.rfind(',', end) + 1));
        }
        return boxes;
    }

    // The lengths at which the action pages refuse the control's value, each with its message.
    std::vector<int> Checks(const FieldRep& control) const
    {
        std::vector<int> checks;
        const std::string check =
            "IF Len(" + std::string(control.GetField()->GetFieldName()) + ") > ";
        for (std::size_t at = text.find(check); at != std::string::npos;
             at = text.find(check, at + 1))
        {
            const int length = NumberAt(text, at + check.size());
            const std::string message = "sInfo = \"Please enter at most " + std::to_string(length) +
                                        " characters for " +
                                        std::string(control.GetFieldRepData()->GetCaption()) + "\"";
            EXPECT_EQ(text.find(message, at), text.find('\n', at) + 3) << message;
            checks.push_back(length);
        }
        return checks;
    }

    GenWebProject project;
    ClassicPageFixture form;
    std::vector<FieldRep*> controls;
    std::string text;
};

// Every control kind over every field type of the program's list, on the classic master form's
// pages: each limit of a box (its maxlength, a text area's counter) is the longest text of the
// type, and the action pages refuse a longer typed value naming the field; a Max Length the user
// set holds in both; the pages pass the page check and node.
TEST(ClassicBoxLengthsTest, EveryBoxTakesTheLongestTextOfItsColumnsType)
{
    int limited = 0;
    std::set<std::string> scripts;
    const auto checkPages = [&scripts](const EveryTypeForm& form)
    {
        std::filesystem::copy(ClassicData("_system"), form.project.Root() / "_system",
                              std::filesystem::copy_options::recursive);
        for (const char* name : pages)
        {
            EXPECT_EQ("", Joined(CheckPageFile(form.project.Root() / "BaseModule" / name))) << name;
            for (const std::string& script :
                 PageScripts(ReadPage(form.project.Root() / "BaseModule" / name)))
                scripts.insert(script);
        }
    };
    for (int kind = 0; kind < FieldRepData::ControlKindCount; ++kind)
    {
        const EveryTypeForm form(kind);
        checkPages(form);
        for (const FieldRep* control : form.controls)
        {
            SCOPED_TRACE(std::to_string(kind) + " " +
                         std::string(control->GetField()->GetTypeName()));
            const int longest = control->GetField()->GetLongestText();
            const std::vector<int> boxes = form.Boxes(*control);
            const std::vector<int> checks = form.Checks(*control);
            for (int length : boxes)
                EXPECT_EQ(length, longest);
            for (int length : checks)
                EXPECT_EQ(length, longest);
            // A box a value is typed in has its limit where the type has one, and so has each
            // action's check.
            const bool typed = kind == FieldRepData::TextBox || kind == FieldRepData::TextArea ||
                               kind == FieldRepData::Password;
            if (typed && longest > 0)
            {
                EXPECT_FALSE(boxes.empty());
                EXPECT_EQ(checks, std::vector<int>(2, longest));
                ++limited;
            }
        }
    }
    // Ten types with a limit in three kinds.
    EXPECT_EQ(30, limited);
    for (int kind : {FieldRepData::TextBox, FieldRepData::TextArea})
    {
        const EveryTypeForm form(kind, 5);
        checkPages(form);
        for (const FieldRep* control : form.controls)
        {
            EXPECT_EQ(form.Boxes(*control),
                      std::vector<int>(kind == FieldRepData::TextBox ? 2 : 4, 5));
            EXPECT_EQ(form.Checks(*control), std::vector<int>(2, 5));
        }
    }
    const TempFolder folder("WeavoBoxLengths");
    const ToolResult node = ParseScripts({scripts.begin(), scripts.end()}, folder.Path());
    EXPECT_EQ(0, node.exitCode) << node.output;
}
} // namespace
