#include "gen_classic/MasterFormPageWriter.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "tests/gen_classic/ClassicGolden.h"
#include "tests/gen_classic/ClassicPageFixture.h"
#include "tests/gen_classic/WrittenPages.h"
#include "tests/gen_web/GenWebProject.h"
#include "tests/model/ModelBuilders.h"
#include "tests/support/LineNumbers.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Every control kind over every field type of the program's list on the classic master form
// "orders" ("t" and the type's code, of the table designer's size and a precision of 12, its Max
// Length that size), and a text box and a text area with a Max Length of 5 the user set: each box's
// limit (its maxlength, a text area's counter) is the type's longest text or the user's length.
// Where a value is typed in a box of a limit, both pages have it and both action pages refuse a
// longer value naming the field. The pages pass the page check and node.
TEST(ClassicBoxLengthsTest, EveryBoxTakesTheLongestTextOfItsColumnsType)
{
    std::vector<std::pair<int, int>> runs = {{FieldRepData::TextBox, 5},
                                             {FieldRepData::TextArea, 5}};
    for (int kind = 0; kind < FieldRepData::ControlKindCount; ++kind)
        runs.emplace_back(kind, 0);
    int limited = 0;
    std::set<std::string> scripts;
    for (const auto& [kind, maxLength] : runs)
    {
        GenWebProject project;
        ClassicPageFixture form;
        form.MapVariable(form.Key());
        std::vector<FieldRep*> controls;
        for (int type : FieldTypeCodes())
        {
            Field* field = form.AddField(("t" + std::to_string(type)).c_str(), type, true);
            field->SetType(type);
            field->SetPrecision(12);
            form.MapVariable(field);
            controls.push_back(form.AddControl(field, kind));
            controls.back()->GetFieldRepData()->SetMaxLength(maxLength > 0 ? maxLength
                                                                           : field->GetSize());
        }
        MasterFormPageWriter(&project.Project(), form.Page(), project.Report()).Write();
        std::filesystem::copy(ClassicData("_system"), project.Root() / "_system",
                              std::filesystem::copy_options::recursive);
        std::string text;
        for (const char* name :
             {"orders_add.asp", "orders_add_action.asp", "orders_upd.asp", "orders_upd_action.asp"})
        {
            const std::filesystem::path page = project.Root() / "BaseModule" / name;
            EXPECT_EQ("", Joined(CheckPageFile(page))) << name;
            text += ReadPage(page);
            for (const std::string& script : PageScripts(ReadPage(page)))
                scripts.insert(script);
        }
        for (const FieldRep* control : controls)
        {
            const std::string field(control->GetField()->GetFieldName());
            SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(maxLength) + " " + field);
            // Each maxlength of an input of the control, each counter of its text area.
            const std::string id = "(?:[a-z]+_)?" + field;
            const std::vector<int> boxes = LineNumbers(
                text, field,
                "(?:name = \"" + id + "\".*?maxlength = \"|textCounter\\(document\\.\\w+\\." + id +
                    ",)(\\d+)");
            const std::vector<int> checks =
                LineNumbers(text, "IF Len(" + field + ") > ", "IF Len\\(\\w+\\) > (\\d+) THEN");
            const std::vector<int> messages =
                LineNumbers(text, " characters for " + field + " caption\"",
                            "sInfo = \"Please enter at most (\\d+) characters for ");
            const int longest = maxLength > 0 ? maxLength : control->GetField()->GetLongestText();
            if ((kind == FieldRepData::TextBox || kind == FieldRepData::EditableTextBox ||
                 kind == FieldRepData::TextArea || kind == FieldRepData::Password) &&
                longest > 0)
            {
                EXPECT_EQ(boxes, std::vector<int>(kind == FieldRepData::TextArea ? 4 : 2, longest));
                EXPECT_EQ(checks, std::vector<int>(2, longest));
                EXPECT_EQ(messages, checks);
                ++limited;
                continue;
            }
            for (int length : boxes)
                EXPECT_EQ(length, longest);
            EXPECT_EQ(checks, std::vector<int>{});
            EXPECT_EQ(messages, std::vector<int>{});
        }
    }
    // Ten types with a limit in four kinds, and every type with the user's length in two.
    EXPECT_EQ(66, limited);
    const TempFolder folder("WeavoBoxLengths");
    const ToolResult node = ParseScripts({scripts.begin(), scripts.end()}, folder.Path());
    EXPECT_EQ(0, node.exitCode) << node.output;
}
} // namespace
