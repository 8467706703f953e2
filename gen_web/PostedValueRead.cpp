#include "gen_web/PostedValueRead.h"

#include "database/SqlText.h"
#include "entities/AspFile.h"
#include "entities/FormInterface.h"
#include "gen_web/CodeBehindFragments.h"
#include "gen_web/FieldRowLayout.h"
#include "gen_web/PageControls.h"
#include "gen_web/PageFileKinds.h"
#include "gen_web/TransactionGridWriter.h"
#include "model/Field.h"
#include "model/FieldRep.h"
#include "model/FieldRepData.h"
#include "model/TextFile.h"
#include "platform/core/LiteralEscaping.h"

#include <algorithm>
#include <string>
#include <utility>

namespace
{
bool IsTextInputKind(int kind)
{
    return kind == FieldRepData::TextBox || kind == FieldRepData::Password ||
           kind == FieldRepData::TextArea;
}

bool IsDisabledKind(int kind)
{
    return kind == FieldRepData::ComboBox || kind == FieldRepData::EditableComboBox ||
           kind == FieldRepData::RadioButton || kind == FieldRepData::CheckBox;
}

bool IsAccountForm(const AspFile& pageFile)
{
    const FormInterface* owner = pageFile.GetOwnerPage();
    const CString formName = owner != nullptr ? owner->GetFormName() : CString();
    return formName == "useraccount_form" || formName == "ChangePassword_form";
}

ScriptRequirement AccountRequirement(const AspFile& pageFile, const FieldRep& control,
                                     bool changePassword)
{
    const bool update = pageFile.GetFileKind() == formUpdateFileKind;
    if (!control.IsMandatory() || (update && GetVisibilityText(pageFile, control) == "Invisible"))
        return ScriptRequirement::none;
    const CString name = control.GetField()->GetFieldName();
    // The server checks the old password; an account without one leaves it empty.
    const bool oldPassword = changePassword && update && name == "password";
    if (name == "personnel_role_id")
        return changePassword ? ScriptRequirement::none : ScriptRequirement::choice;
    if ((update || name != "new_password") && !oldPassword)
        return ScriptRequirement::text;
    return ScriptRequirement::none;
}

// A column's number rule: the function of validate.js with its argument (none when negative) and
// the reader's flags beside READ_NUMBER.
struct NumberRule
{
    const char* function;
    int argument;
    CString flags;
};

NumberRule NumberRuleOf(const Field& field)
{
    switch (field.GetTypeCode())
    {
    case FieldTypeInt:
        return {"isWholeNumber", 32, " | UtilHandler.READ_INT"};
    case FieldTypeBigInt:
        return {"isWholeNumber", 64, " | UtilHandler.READ_BIGINT"};
    case FieldTypeMoney:
        return {"isMoney", -1, " | UtilHandler.READ_MONEY"};
    case FieldTypeFloat:
        return {"isFloatNumber", -1, " | UtilHandler.READ_FLOAT"};
    case FieldTypeDecimal:
    {
        // The scripts write the column with no places after the point; a statement's literal
        // holds 38 digits at most. A column read from a database has no precision here: any
        // number then.
        if (field.GetPrecision() < 1)
            return {"isNumber1", -1, ""};
        const int digits = std::min(field.GetPrecision(), 38);
        CString flags;
        flags.Format(" | UtilHandler.READ_DECIMAL | %d * UtilHandler.READ_DIGITS", digits);
        return {"isDecimalNumber", digits, flags};
    }
    case FieldTypeImage:
        // An image column takes no typed value: a number of no digits, which none is.
        return {"isDecimalNumber", 0, " | UtilHandler.READ_DECIMAL"};
    default:
        return {"isNumber1", -1, ""};
    }
}
} // namespace

ScriptRequirement MasterRequirement(const AspFile& pageFile, const FieldRep& control)
{
    if (IsAccountForm(pageFile))
        return AccountRequirement(pageFile, control,
                                  pageFile.GetOwnerPage()->GetFormName() == "ChangePassword_form");
    const CString visibility = GetVisibilityText(pageFile, control);
    const int kind = GetWrittenControlKind(control);
    if (!control.IsMandatory() || control.GetFieldRepData()->IsAddedBySync() ||
        visibility == "Invisible" || visibility == "ReadOnly" ||
        !IsPostedByPage(control, /*detailRow=*/false))
        return ScriptRequirement::none;
    if (IsTextInputKind(kind) || kind == FieldRepData::DateControl)
        return ScriptRequirement::text;
    if (kind == FieldRepData::ComboBox || kind == FieldRepData::EditableComboBox)
        return ScriptRequirement::choice;
    return ScriptRequirement::none;
}

ScriptRequirement DetailRequirement(const AspFile& pageFile, const FieldRep& control)
{
    const CString visibility = GetVisibilityText(pageFile, control);
    if (!control.IsMandatory() || visibility == "Invisible" || visibility == "ReadOnly" ||
        !IsPostedByPage(control, /*detailRow=*/true))
        return ScriptRequirement::none;
    const int kind = GetWrittenControlKind(control);
    if (IsTextInputKind(kind))
        return ScriptRequirement::text;
    if (kind == FieldRepData::ComboBox)
        return ScriptRequirement::choice;
    return ScriptRequirement::none;
}

bool IsNumberColumnType(int typeCode)
{
    return !IsQuotedSqlType(typeCode);
}

CString ScriptNumberTest(const Field& field, const CString& value)
{
    if (!IsNumberColumnType(field.GetTypeCode()))
        return CString();
    const NumberRule rule = NumberRuleOf(field);
    CString test;
    if (rule.argument < 0)
        test.Format("%s(%s)", rule.function, value);
    else
        test.Format("%s(%s, %d)", rule.function, value, rule.argument);
    return test;
}

CString NumberReadRule(const Field& field)
{
    if (!IsNumberColumnType(field.GetTypeCode()))
        return CString();
    return "UtilHandler.READ_NUMBER" + NumberRuleOf(field).flags;
}

bool ReadsAsDate(const FieldRep& control)
{
    const int kind = GetWrittenControlKind(control);
    return (control.GetField()->GetTypeCode() == FieldTypeDateTime && IsTextInputKind(kind)) ||
           kind == FieldRepData::DateControl;
}

bool IsPostedByPage(const FieldRep& control, bool detailRow)
{
    return detailRow ? TransactionGridWriter::PostsInRow(control)
                     : FieldRowLayout::WritesCells(GetWrittenControlKind(control));
}

bool MayBeLeftOut(const AspFile& pageFile, const FieldRep& control)
{
    const int kind = GetWrittenControlKind(control);
    return kind == FieldRepData::CheckBox || kind == FieldRepData::RadioButton ||
           (IsDisabledKind(kind) && GetVisibilityText(pageFile, control) == "ReadOnly");
}

bool KeepsStoredWhenLeftOut(const AspFile& pageFile, const FieldRep& control)
{
    return MayBeLeftOut(pageFile, control) &&
           (GetWrittenControlKind(control) != FieldRepData::CheckBox ||
            GetVisibilityText(pageFile, control) == "ReadOnly");
}

CString MessageCaption(const FieldRep& control)
{
    // A control without a caption is named by its field.
    const CString caption = control.GetFieldRepData()->GetCaption();
    return caption.IsEmpty() ? control.GetField()->GetFieldName() : caption;
}

CString PostedValueRead(const AspFile& pageFile, const FieldRep& control, const CString& source,
                        const CString& row)
{
    const int kind = GetWrittenControlKind(control);
    const int type = control.GetField()->GetTypeCode();
    // An Update page's stored password has rules of its own, with their own messages: the old one
    // is checked, one left empty stays. The passwords of an Add page and an Update page's new
    // password and its confirmation, fields of the page alone, are required where the page's
    // script requires them.
    const bool pageField = control.GetField()->GetTable() == nullptr;
    const bool ownChecks = IsAccountForm(pageFile) && kind == FieldRepData::Password &&
                           pageFile.GetFileKind() == formUpdateFileKind && !pageField;
    const ScriptRequirement requirement = ownChecks       ? ScriptRequirement::none
                                          : row.IsEmpty() ? MasterRequirement(pageFile, control)
                                                          : DetailRequirement(pageFile, control);
    CString rule;
    const auto add = [&rule](const char* flag)
    { rule += CString(rule.IsEmpty() ? "" : " | ") + "UtilHandler." + flag; };
    if (kind != FieldRepData::CheckBox)
        rule = NumberReadRule(*control.GetField());
    const bool date = ReadsAsDate(control);
    if (date)
        add("READ_DATE");
    if (requirement != ScriptRequirement::none)
        add("READ_REQUIRED");
    if (requirement == ScriptRequirement::choice || IsComboControlKind(kind))
        add("READ_CHOICE");
    if (ownChecks || MayBeLeftOut(pageFile, control))
        add("READ_MAY_BE_ABSENT");
    // A typed value takes what its box takes; a choice of a list has no limit of its own, nor a
    // number or a date, which their rules read as the column holds them or refuse.
    const int length =
        IsTextInputKind(kind) && !date && !IsNumberColumnType(type) ? control.GetBoxLength() : 0;
    const CString name = control.GetField()->GetFieldName();
    std::string read = "util.ReadPosted(";
    read.reserve(160);
    read.append(source).append(", \"").append(EscapeCSharpString(name)).append("\", \"");
    read.append(EscapeCSharpString(MessageCaption(control))).append("\", ");
    read.append(rule.IsEmpty() ? "0" : rule.GetString()).append(", ");
    read.append(row.IsEmpty() ? "null" : row.GetString()).append(", ");
    read.append(std::to_string(length)).append(")");
    return CString(std::move(read));
}

void WritePostedValueLine(TextFile& out, int indent, const AspFile& pageFile,
                          const FieldRep& control, const CString& source, const CString& row,
                          const CString& kept)
{
    const CString read = PostedValueRead(pageFile, control, source, row);
    // An Update page's value may be a column kept (UtilHandler.KeptColumn).
    const char* type = IsUpdatePageKind(pageFile.GetFileKind()) ? "Object" : "String";
    if (kept.IsEmpty())
        out.Write(indent, "%s %s = %s;\n", type, ControlName(control), read);
    else
        out.Write(indent, "%s %s = %s ?? %s;\n", type, ControlName(control), kept, read);
}
