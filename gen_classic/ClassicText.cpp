/*
 * Text helpers for classic ASP pages: VBScript and JavaScript names, VBScript literals and value
 * expressions, expressions for URL and HTML encoding, procedure call strings, and small input
 * writers. Values typed by users pass through VariableValueText or ComparedValueText. Depending on
 * the value, they come out as a quoted VBScript string, as bare text (a number, date, name or call
 * with numeric arguments), or as a refusal message. PageVariableName gives a transaction's
 * variables their names, so every writer that calls it names them alike.
 */
#include "gen_classic/ClassicText.h"

#include "database/SqlText.h"
#include "entities/AspFile.h"
#include "entities/FormInterface.h"
#include "entities/Procedure.h"
#include "entities/ProcedureInvokation.h"
#include "entities/ReportField.h"
#include "entities/Transaction.h"
#include "entities/Variable.h"
#include "gen_web/PageControls.h"
#include "model/Field.h"
#include "model/FieldRepData.h"
#include "model/FieldVisibility.h"
#include "model/Identifiers.h"
#include "model/NameUtilities.h"
#include "model/ProjectNameCheck.h"
#include "model/Table.h"
#include "model/TextFile.h"
#include "platform/core/LiteralEscaping.h"
#include "platform/core/TextBytes.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// A field without a visibility entry counts as editable. Any visibility data takes precedence over
// the stored kind and yields DependsOnData.
int GetFieldVisibilityCode(const AspFile* file, const Field* field)
{
    const FieldVisibility* visibility =
        file != nullptr ? file->FindFieldVisibility(field) : nullptr;
    if (visibility == nullptr)
        return FieldVisibility::Editable;
    if (visibility->GetVisibilityData() != nullptr)
        return FieldVisibility::DependsOnData;
    return visibility->GetVisibilityKind();
}

// The national character types are text too: a bare value would reach SQL unquoted.
bool IsTextSqlType(int typeCode)
{
    return typeCode == FieldTypeChar || typeCode == FieldTypeVarchar || typeCode == FieldTypeText ||
           typeCode == FieldTypeNChar || typeCode == FieldTypeNVarchar ||
           typeCode == FieldTypeNText;
}

bool IsQuotedSqlField(const Field* field)
{
    return field != nullptr && IsQuotedSqlType(field->GetTypeCode());
}

bool IsListControlKind(int kind)
{
    return kind == FieldRepData::ComboBox || kind == FieldRepData::MultipleComboBox;
}

// Removes blanks only, not other white space: "Order Date" becomes "OrderDate".
CString WithoutBlanks(CString text)
{
    text.Remove(' ');
    return text;
}

CString ScriptNamePart(const CString& name)
{
    return CSharpIdentifierPart(WithoutBlanks(name));
}

// Blanks become underscores, giving the request name: "Unit Price" becomes "Unit_Price";
// ColumnVariableName then makes that a VBScript identifier.
CString ColumnRequestName(const ReportField& column)
{
    CString name = column.GetName();
    name.Replace(' ', '_');
    return name;
}

CString ColumnVariableName(const ReportField& column)
{
    return VBScriptIdentifier(ColumnRequestName(column));
}

CString VbsVariableName(const Variable& variable)
{
    return VBScriptIdentifier(variable.GetFieldName());
}

CString PageVariableName(const FormInterface* page, const Variable& variable)
{
    const CString name = VbsVariableName(variable);
    // Only a transaction's own variables can be renamed; shared variables and the variables of
    // every other page keep the plain name.
    const auto* transaction = dynamic_cast<const Transaction*>(page);
    if (transaction == nullptr || variable.GetKind() == Variable::sharedKind)
        return name;
    const std::vector<FieldVariableMap*>& maps = transaction->GetFieldVariableMaps();
    const auto own = std::ranges::find_if(maps, [&variable](const FieldVariableMap* map)
                                          { return map != nullptr && map->variable == &variable; });
    Field* field = own != maps.end() ? (*own)->field : nullptr;
    const int detail = field != nullptr ? transaction->GetDetailIndexOfField(field) : -1;
    // A field outside any detail, or a foreign key to a field of the basic table, keeps the plain
    // name.
    if (detail < 0 ||
        (field->IsForeignKey() && transaction->IsBasicTableField(field->GetForeignField())))
        return name;
    // True for another map's variable whose plain VBScript name equals held, ignoring case.
    const auto holds = [&](const FieldVariableMap* map, const CString& held)
    {
        return map != nullptr && map->variable != nullptr && map->variable != &variable &&
               VbsVariableName(*map->variable).CompareNoCase(held) == 0;
    };
    // The plain name stays unless another variable with that name belongs to a field of lower
    // detail index; the first detail to use a name keeps it.
    if (std::ranges::none_of(maps,
                             [&](const FieldVariableMap* map) {
                                 return holds(map, name) &&
                                        transaction->GetDetailIndexOfField(map->field) < detail;
                             }))
        return name;
    // In a detail table named Lines, a clash on qty gives Lines_qty after the identifier rules. If
    // some other variable already has that name, underscores are added until it is free:
    // Lines_qty_, Lines_qty__.
    const Table* table = transaction->GetDetailTableAt(detail);
    CString apart =
        VBScriptIdentifier((table != nullptr ? table->GetTableName() : CString()) + "_" + name);
    while (
        std::ranges::any_of(maps, [&](const FieldVariableMap* map) { return holds(map, apart); }))
        apart += "_";
    return apart;
}

std::function<CString(const Variable&)> PageVariableNames(const FormInterface* page)
{
    return [page](const Variable& variable) { return PageVariableName(page, variable); };
}

CString JsVariableName(const Variable& variable)
{
    return JavaScriptIdentifier(VbsVariableName(variable));
}

// A name that is already a JavaScript identifier is written as a property, as ".qty"; any other,
// as "unit price", is written as a bracketed, escaped string: ["unit price"].
CString FormElement(const CString& name)
{
    if (!name.IsEmpty() && JavaScriptIdentifier(name) == name)
        return "." + name;
    return "[\"" + EscapeJavaScriptString(name) + "\"]";
}

// "orders.asp" becomes orders_Top_MenuOnClick or orders_Left_MenuOnClick, then passes the
// JavaScript identifier rules.
CString MenuClickFunction(const AspFile& file, bool top)
{
    CString name = file.GetClassicFileName(FALSE);
    name.Replace(".asp", top ? "_Top_MenuOnClick" : "_Left_MenuOnClick");
    return JavaScriptIdentifier(name);
}

// Doubled quotes keep the text inside a VBScript string. "%>" and "<%" are split by a
// concatenation so the literal cannot end or open an ASP script block: a"%> becomes a""%" & ">.
CString VbsLiteral(CString text)
{
    text.Replace("\"", "\"\"");
    text.Replace("%>", "%\" & \">");
    text.Replace("<%", "<\" & \"%");
    return text;
}

CString ProcedureCallName(const CString& name)
{
    return VbsLiteral(SqlServerCalledName(SqlProcedureName(name)));
}

namespace
{
bool IsNameCharacter(char c)
{
    return IsAsciiLetter(c) || IsAsciiDigit(c) || c == '_';
}

// A VBScript name, as a variable's.
bool IsName(std::string_view text)
{
    return !text.empty() && IsAsciiLetter(text.front()) &&
           std::ranges::all_of(text, IsNameCharacter);
}

// Numbers (digits with a sign and a fraction) apart by commas, blanks around them; or nothing.
bool IsNumberList(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    if (text.empty())
        return true;
    for (;;)
    {
        std::size_t at = 0;
        if (text[at] == '+' || text[at] == '-')
            ++at;
        int digits = 0;
        int points = 0;
        for (; at < text.size() && (IsAsciiDigit(text[at]) || text[at] == '.'); ++at)
            (text[at] == '.' ? points : digits) += 1;
        // A sign or point alone has no digits and is refused, as is a number with two points.
        if (digits == 0 || points > 1)
            return false;
        while (at < text.size() && blank(text[at]))
            ++at;
        if (at == text.size())
            return true;
        if (text[at] != ',')
            return false;
        text.remove_prefix(at + 1);
        while (!text.empty() && blank(text.front()))
            text.remove_prefix(1);
        if (text.empty())
            return false;
    }
}

// A name, as Now, or a call of one with numbers for arguments, as Date() or Round(2.5, 0):
// nothing that runs a statement or reads a text.
bool IsNameOrCall(std::string_view text)
{
    // For "Round(2.5, 0)" the text between the first "(" and the final ")" must be a number list
    // and what precedes it a name. "f((1))" fails because "(1)" is no number list.
    const std::size_t open = text.find('(');
    if (open != std::string_view::npos)
    {
        if (!text.ends_with(')') || !IsNumberList(text.substr(open + 1, text.size() - open - 2)))
            return false;
        text = text.substr(0, open);
    }
    return IsName(text);
}

// A date literal, as #1/31/2024 10:15 AM#.
bool IsDateLiteral(std::string_view text)
{
    return text.size() > 2 && text.front() == '#' && text.back() == '#' &&
           std::ranges::all_of(text.substr(1, text.size() - 2),
                               [](char c)
                               {
                                   return IsAsciiLetter(c) || IsAsciiDigit(c) ||
                                          std::string_view(" /:.,-").find(c) !=
                                              std::string_view::npos;
                               });
}

CString StringLiteral(const CString& text)
{
    return "\"" + VbsLiteral(text) + "\"";
}
} // namespace

VbsValue VariableValueText(const Field* field, const CString& variable, const CString& value)
{
    // Bare results use the trimmed text, while quoted literals are built from the value as given.
    CString trimmed = value;
    trimmed.Trim();
    const std::string_view text = trimmed.str();
    CString refusal;
    // Without a field only a call form may go out bare: "Date()" is kept, while "Now" or "abc"
    // becomes a quoted string.
    if (field == nullptr)
    {
        if (value.Find('(') < 0)
            return {StringLiteral(value), ""};
        if (IsNameOrCall(text))
            return {trimmed, ""};
        // "f(x)" or "Mid(a, 1)" has a "(" but is not a numeric call, so it is refused rather than
        // quoted.
        refusal =
            "a value with \"(\" is written only as a call with numbers for arguments, as Date() or "
            "Round(2.5, 0)";
    }
    else if (IsTextSqlType(field->GetTypeCode()))
        return {StringLiteral(value), ""};
    else if (field->GetTypeCode() == FieldTypeDateTime)
        // A date that is no expression is kept as the text it is.
        return {IsNameOrCall(text) || IsDateLiteral(text) ? trimmed : StringLiteral(value), ""};
    else if (IsBareSqlNumberType(field->GetTypeCode()))
        refusal = RefuseNumberOfType(field->GetTypeCode(), trimmed);
    else
        refusal = "a field of this type takes no default value";
    // Numeric types go out bare when RefuseNumberOfType accepts the text. For a date field, "Now"
    // or "#1/31/2024#" is kept bare, while "2024-01-31" becomes a quoted string.
    if (refusal.IsEmpty())
        return {trimmed, ""};
    // The refusal names the value and variable and points the user to Manage Variables; its text
    // is empty, so nothing is written for the variable.
    return {"", "the default value " + QuotedName(value) + " of variable " + QuotedName(variable) +
                    " is not written: " + refusal + "; correct it in Manage Variables"};
}

// Empty and duplicate refusals are dropped, and the first appearance keeps its place in the order.
void AddRefusal(std::vector<CString>& refusals, const CString& refusal)
{
    if (!refusal.IsEmpty() && std::ranges::find(refusals, refusal) == refusals.end())
        refusals.push_back(refusal);
}

// Only an int field whose trimmed value passes the int check is compared bare: " 42 " gives 42.
// "4.2", or any value of another field type, becomes a quoted string.
CString ComparedValueText(const Field* field, const CString& value)
{
    CString trimmed = value;
    trimmed.Trim();
    if (field != nullptr && field->GetTypeCode() == FieldTypeInt &&
        RefuseNumberOfType(FieldTypeInt, trimmed).IsEmpty())
        return trimmed;
    return StringLiteral(value);
}

// The query ends with "= " so that the caller appends the key value; every name passes through
// SqlServerName.
CString StoredColumnQuery(const Table& table, const CString& column)
{
    return "SELECT " + SqlServerName(column) + " FROM " + SqlServerName(table.GetTableName()) +
           " WHERE " + SqlServerName(GetPrimaryKeyName(&table)) + " = ";
}

// Appending "" turns a VBScript Null into an empty string before encoding, as in HtmlEncoded.
CString UrlEncoded(const CString& expression)
{
    return "Server.URLEncode(" + expression + " & \"\")";
}

// Letters, digits and -._~/ stay as they are, keeping path separators. Every other byte becomes
// %XX in upper-case hex, so a blank becomes %20 and each byte of a multibyte character is escaped
// separately.
CString AddressPath(const CString& path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string address;
    for (const char c : path.str())
    {
        const auto byte = static_cast<unsigned char>(c);
        if (IsAsciiLetter(byte) || IsAsciiDigit(byte) ||
            std::string_view("-._~/").find(c) != std::string_view::npos)
            address += c;
        else
            address.append({'%', hex[byte >> 4], hex[byte & 15]});
    }
    return CString(address.c_str());
}

CString ClassicAddress(const AspFile* file, bool fromSubfolder, bool variant)
{
    return file != nullptr ? AddressPath(file->GetClassicRelativeUrl(fromSubfolder, variant))
                           : CString();
}

CString PageAddress(const AspFile* file, bool fromSubfolder, bool variant)
{
    return file != nullptr ? AddressPath(file->GetRelativeUrl(fromSubfolder, variant)) : CString();
}

// The module name is checked only when one is given, and its refusal comes before the file name's;
// an empty result means both are accepted.
CString RefusePagePath(const CString& moduleName, const CString& fileName)
{
    if (const CString reason = moduleName.IsEmpty() ? CString() : RefuseFileName(moduleName);
        !reason.IsEmpty())
        return "the module name " + QuotedName(moduleName) + " cannot be a folder: " + reason;
    if (const CString reason = RefuseFileName(fileName); !reason.IsEmpty())
        return "the file name " + QuotedName(fileName) + " cannot be a file: " + reason;
    return "";
}

CString HtmlEncoded(const CString& expression)
{
    return "Server.HTMLEncode(" + expression + " & \"\")";
}

CString ScriptEncoded(const CString& expression)
{
    // Backslashes are doubled first, so the backslashes added for quotes, CR and LF are not
    // doubled again. The result fits a single-quoted JavaScript string inside an HTML attribute:
    // it's becomes it\'s, then HTML-encoded.
    return "Server.HTMLEncode(Replace(Replace(Replace(Replace(" + expression +
           " & \"\", \"\\\", \"\\\\\"), \"'\", \"\\'\"), vbCr, \"\\r\"), vbLf, \"\\n\"))";
}

void WriteHiddenValueInput(TextFile& out, int indent, const CString& variable)
{
    out.Write(indent, "<INPUT type = \"hidden\" name = %s value = \"<%%=%s%%>\">\n", variable,
              HtmlEncoded(variable));
}

void WriteBareValueCheck(TextFile& out, int indent, const CString& value)
{
    // Only a bare VBScript name gets this guard, and literals are left as they are. At run time
    // "12" stays, an empty value stays empty, and "1,2" or "abc" becomes NULL.
    if (!IsName(value.str()))
        return;
    // isNumeric takes "1,2", which would be two values in a list of SQL.
    out.Write(indent,
              "if %s <> \"\" and not (isNumeric(%s) and InStr(%s, \",\") = 0) then %s = \"NULL\"\n",
              value, value, value, value);
}

void WriteProcedureCall(TextFile& out, int indent, const CString& target,
                        const ProcedureInvokation& invokation,
                        const std::function<bool(const VariablePair&)>& quoted,
                        const std::function<CString(const VariablePair&)>& value)
{
    struct Argument
    {
        CString value;
        bool quoted;
    };
    std::vector<Argument> arguments;
    // Pairs without a second part are skipped, so they neither take an argument place nor get a
    // separator.
    for (const VariablePair* pair : invokation.GetVariablePairs())
    {
        if (pair != nullptr && pair->second != nullptr)
            arguments.push_back({value(*pair), quoted(*pair)});
    }
    // The guards are written before the call line, so each bare value is already checked when the
    // line concatenates it.
    for (const Argument& argument : arguments)
    {
        if (!argument.quoted)
            WriteBareValueCheck(out, indent, argument.value);
    }
    const Procedure* procedure = invokation.GetProcedure();
    // The trailing blank inside the literal separates the procedure name from its first argument.
    out.Write(indent, "%s = \"%s \"", target,
              ProcedureCallName(procedure != nullptr ? procedure->GetName() : CString()));
    // With a quoted then a bare argument the line reads: target = "name " & "'" &
    // SingleQuoteToDouble(a) & "'," & b; a quoted last argument is closed with & "'".
    for (std::size_t i = 0; i < arguments.size(); ++i)
    {
        const bool quote = arguments[i].quoted;
        if (quote)
            out.Write(0, " & \"'\" & SingleQuoteToDouble(%s)", arguments[i].value);
        else
            out.Write(0, " & %s", arguments[i].value);
        if (i + 1 < arguments.size())
            out.Write(0, " & %s", quote ? "\"',\"" : "\",\"");
        else if (quote)
            out.Write(0, " & \"'\"");
    }
    out.Write(0, "\n");
}

bool IsQuotedParameter(const Procedure* procedure, const VariablePair& pair)
{
    // The parameter is filled by the lookup. An argument is quoted only when the procedure has a
    // parameter for pair.first whose field has a quoted SQL type.
    FieldVariableMap parameter;
    return procedure != nullptr && procedure->FindFieldParameterByVariable(parameter, pair.first) &&
           parameter.field != nullptr && IsQuotedSqlType(parameter.field->GetTypeCode());
}

void WriteProcedureCallText(TextFile& out, const ProcedureInvokation& invokation,
                            const CString& target, int indent,
                            const std::function<CString(const VariablePair&)>& value)
{
    const Procedure* procedure = invokation.GetProcedure();
    WriteProcedureCall(
        out, indent, target, invokation,
        [procedure](const VariablePair& pair) { return IsQuotedParameter(procedure, pair); },
        value);
}

void WriteActionPageHeader(TextFile& out)
{
    out.Write(0, "<%%@ LANGUAGE = \"VBScript\" %%>\n");
    // The include path climbs one folder, so it suits an action page written one folder below the
    // application root.
    out.Write(0, "<!-- #include file = \"../_system/includes/functions.asp\"-->\n\n");
}

void WriteShowButtonLine(TextFile& out, int indent)
{
    out.Write(indent, "<INPUT type = \"button\" class = \"button\" name = \"cmdshow\" value = "
                      "\"Show\" Onclick = \"set_query();\" >\n");
}

void WriteHiddenActionInputs(TextFile& out, int indent, const FormInterface& page)
{
    // Page-kind variables post their current value, HTML-encoded; parameter-kind variables get an
    // empty hidden input carrying only the name. Other kinds get none.
    out.Write(indent, "<INPUT type=hidden name=hiddenActionControl>\n");
    for (const FieldVariableMap* map : page.GetFieldVariableMaps())
        if (map->variable != nullptr && map->variable->GetKind() == Variable::pageKind)
            WriteHiddenValueInput(out, indent, PageVariableName(&page, *map->variable));
    for (const FieldVariableMap* map : page.GetFieldVariableMaps())
        if (map->variable != nullptr && map->variable->GetKind() == Variable::parameterKind)
            out.Write(indent, "<INPUT type = \"hidden\" name = %s >\n",
                      PageVariableName(&page, *map->variable));
}
