/*
 * Writes the C# source of UtilHandler, the helper class the generated pages call, inside the
 * project's namespace: XML and SQL literals, posted values read by rule, password digests, the
 * page guard, detail-row limits, uploads and printed reports, then the FieldValues, KeptColumn,
 * SaveRefusedException and ApplicationModule types beside it, and UploadedFileHandler after the
 * namespace. Write calls the section writers in a fixed order and owns the class and namespace
 * braces, so each section adds only whole members at its indent. The emitted members call one
 * another by name across sections, so renaming one in a string means renaming it in every string
 * that calls it.
 */
#include "gen_web/UtilHandlerWriter.h"

#include "gen_web/CodeLines.h"
#include "gen_web/PageReach.h"
#include "model/ForgeonProject.h"
#include "model/Identifiers.h"
#include "model/Module.h"
#include "platform/core/LiteralEscaping.h"
#include "platform/core/TextBytes.h"

#include <cstdio>

// m_namespace is the project name made a C# identifier; it names the namespace and qualifies
// UtilHandler, DBHandler and ASPXMenuWriter in the upload handler, which is written outside it.
UtilHandlerWriter::UtilHandlerWriter(const ForgeonProject& project, TextFile& file)
    : m_project(project), m_file(file), m_namespace(CSharpIdentifier(project.GetProjectName()))
{
}

// Nothing is buffered: each section writes straight into m_file, so the order of these calls is
// the order of the generated file.
void UtilHandlerWriter::Write()
{
    WriteUsings();
    // partial lets UtilHandler's members be spread over more than one source file; indent 1 places
    // the class inside the namespace.
    m_file.Write(1, "public partial class UtilHandler\n");
    m_file.Write(1, "{\n");
    WriteConvertToXML();
    WriteConvertDate();
    WriteGetDateAsMMDDYYYY();
    WriteSqlHelpers();
    // The readers written here (ReadPosted, FitsNumberRule, MonthFirstDate, ShownDate,
    // ShownNumber) are called by the SQL helpers written before them and by the request checks
    // after; C# needs no order among the members of one class.
    WritePostedValueReader();
    WriteGetValueOfField();
    // The two overload pairs take the values as string[,] or Object[,]; only the Object form can
    // carry a KeptColumn.
    WriteGetValueOfVariable();
    WriteGetFileName();
    WriteIsExecutableFile();
    WriteHashPassword();
    // RefusedPageUrl also registers the request token that IsActionAllowed compares on the page's
    // next state-changing post.
    WritePageGuard();
    // WrongPasswordMessage relies on IsStoredPassword from WriteHashPassword.
    WriteAccountChecks();
    WriteDetailCheck();
    WritePageMessage();
    WriteRecordChecks();
    // AreRowsNumbered reuses PostedRowNumber from the record checks, with the inputs inp, id and
    // delete.
    WriteRowNumberCheck();
    // Upload storage keeps its lists in HttpContext.Items, so the uploads one request saved are
    // kept or removed by that request alone.
    WriteUploadStore();
    // UploadRefusal pairs HasControlCharacter with the XML check written next.
    WriteControlCharacterCheck();
    WriteXmlCharacterCheck();
    // ValueRefusal calls ReadPosted and catches SaveRefusedException, both written elsewhere in
    // this file.
    WriteRequestRefusal();
    WritePrintedReports();
    // Closes UtilHandler; the types written next are namespace members beside it, which
    // UtilHandler reaches by simple name (FieldValues, KeptColumn, SaveRefusedException).
    m_file.Write(1, "}\n");
    WriteFieldValues();
    WriteKeptColumn();
    WriteSaveRefusedException();
    // ApplicationModule calls the static, parameterless UtilHandler.RemoveUnsentPrintedReports at
    // start-up, one of the three overloads WritePrintedReports writes.
    WriteApplicationModule();
    // Closes the namespace that WriteUsings opened.
    m_file.Write(0, "}\n");
    // The handler follows the namespace's closing brace, so it lies in the global namespace and
    // every reference it makes to the project's classes carries m_namespace.
    WriteUploadedFileHandler();
}

void UtilHandlerWriter::WriteUsings()
{
    // The two empty entries leave blank lines before the namespace. System.Security.Cryptography
    // supplies SHA1 and RandomNumberGenerator, System.Collections ArrayList, Hashtable and
    // DictionaryEntry, System.Text StringBuilder and Encoding.
    WriteCodeLines(m_file, {
                               {0, "using System;"},
                               {0, "using System.Data;"},
                               {0, "using System.Text;"},
                               {0, "using System.Data.SqlClient;"},
                               {0, "using System.Collections;"},
                               {0, "using System.Security.Cryptography;"},
                               {0, ""},
                               {0, ""},
                           });
    // The namespace is written as an identifier, unescaped, unlike the string literals below,
    // which pass through EscapeCSharpString.
    m_file.Write(0, "namespace %s\n", m_namespace);
    m_file.Write(0, "{\n");
}

// ConvertToXML runs CarriedText first, so a character no XML document can carry becomes U+FFFD
// before escaping, and it escapes "&" before the other four so the entities it adds are not
// escaped again: "a<b&c" becomes "a&lt;b&amp;c". A null value comes back null. GetValueOfField and
// the guard's refusal answer go through it.
void UtilHandlerWriter::WriteConvertToXML()
{
    WriteCodeLines(m_file, {
                               {2, "public string ConvertToXML(string value)"},
                               {2, "{"},
                               {3, "if (value == null)"},
                               {4, "return value;"},
                               {3, "value = CarriedText(value);"},
                               {3, "value = value.Replace(\"&\", \"&amp;\");"},
                               {3, "value = value.Replace(\"<\", \"&lt;\");"},
                               {3, "value = value.Replace(\">\", \"&gt;\");"},
                               {3, "value = value.Replace(\"'\", \"&apos;\");"},
                               {3, "value = value.Replace(\"\\\"\", \"&quot;\");"},
                               {3, "return value;"},
                               {2, "}"},
                           });
}

// ConvertDate swaps the first two parts of a date split by "/" or, failing three parts, by "-",
// and cuts the third part to four characters, dropping a time after the year: "d/m/yyyy hh:mm"
// comes out as "m/d/yyyy". A text that does not split into three parts, and null or empty, comes
// back as it was.
void UtilHandlerWriter::WriteConvertDate()
{
    WriteCodeLines(
        m_file, {
                    {2, "public string ConvertDate(string orgDate)"},
                    {2, "{"},
                    {3, "string result = \"\";"},
                    {3, "if (!String.IsNullOrEmpty(orgDate))"},
                    {3, "{"},
                    {4, "string[] dateString = orgDate.Split('/');"},
                    {4, "if (dateString.Length != 3)"},
                    {5, "dateString = orgDate.Split('-');"},
                    {4, "if (dateString.Length == 3)"},
                    {4, "{"},
                    {5, "if (dateString[2].Length > 4)"},
                    {6, "dateString[2] = dateString[2].Remove(4, dateString[2].Length -4);"},
                    {5, "result = dateString[1] + \"/\" + dateString[0] + \"/\" + dateString[2];"},
                    {4, "}"},
                    {3, "}"},
                    {3, "if (result.Length == 0)"},
                    {4, "return orgDate;"},
                    {3, "return result;"},
                    {2, "}"},
                });
}

// getDateAsMMDDYYYY reads the server's local clock and writes month and day without leading zeros,
// so the seventh of March comes out as "3/7/" and the year, unlike the two-digit parts
// MonthFirstDate gives.
void UtilHandlerWriter::WriteGetDateAsMMDDYYYY()
{
    WriteCodeLines(m_file,
                   {
                       {2, "public string getDateAsMMDDYYYY()"},
                       {2, "{"},
                       {3, "DateTime today = DateTime.Now;"},
                       {3, "return today.Month.ToString() + \"/\" + today.Day.ToString() + \"/\" + "
                           "today.Year.ToString();"},
                       {2, "}"},
                   });
}

// ToSqlNumber rests on NumberParts, which trims the blanks IsBlank knows, reads one optional sign,
// digits, an optional point and more digits, and fails on anything left over or on no digits at
// all. Traced: " +007.50 " gives sign +, whole "7", fraction "5", so "7.5"; ".5" gives "0.5"; "1."
// gives "1"; "-0" and "-.0" give "0", the sign dropped on zero; "." and "1e5" are refused. The
// 38-digit cap counts the digits left once leading and trailing zeros are gone.
void UtilHandlerWriter::WriteSqlHelpers()
{
    // ToSqlFloat splits at the first "e" or "E": the part before must pass ToSqlNumber with no
    // blank before the "E", and the exponent takes a sign and one to four digits. "1.5e-30"
    // becomes "1.5E-30" and "2E+05" becomes "2E5"; "1e400" overflows and "1e-400" comes out zero
    // from a nonzero mantissa, so both are refused; "0e9" gives "0". In SqlValue a KeptColumn
    // gives its subquery, the text "null" gives SQL null for every kind, and text is written
    // N'...' with its quotes doubled. KeptOf knows a KeptValue text by reference alone, so an
    // equal posted string never matches.
    WriteCodeLines(
        m_file,
        {
            {2, "public String ReplaceSingleQuoteInString(String convertString)"},
            {2, "{"},
            {3, "if (convertString == null)"},
            {4, "return convertString;"},
            {3, "return convertString.Replace(\"'\", \"''\");"},
            {2, "}"},
            {2, "//The number as a statement takes it (no sign but \"-\", no leading "
                "zeros, no trailing"},
            {2, "//zeros after the point, 38 digits at most) when the value is a "
                "decimal number, else refused"},
            {2, "public String ToSqlNumber(String value, String refused)"},
            {2, "{"},
            {3, "bool negative, point;"},
            {3, "String whole, fraction;"},
            {3, "if (!NumberParts(value, out negative, out whole, out fraction, out "
                "point) || whole.Length + fraction.Length > 38)"},
            {4, "return refused;"},
            {3, "String number = (whole.Length == 0 ? \"0\" : whole) + "
                "(fraction.Length == 0 ? \"\" : \".\" + fraction);"},
            {3, "return negative && number != \"0\" ? \"-\" + number : number;"},
            {2, "}"},
            {2, "//A float as a statement takes it: a number as ToSqlNumber takes it, "
                "with an optional exponent"},
            {2, "//(\"1.5E-30\", as a float's box shows a number whose digits would not "
                "fit), that a double holds"},
            {2, "//without rounding it to zero or beyond its range; else refused"},
            {2, "public String ToSqlFloat(String value, String refused)"},
            {2, "{"},
            {3, "if (value == null)"},
            {4, "return refused;"},
            {3, "String number = BlankTrimmed(value);"},
            {3, "int at = number.IndexOfAny(new char[] { 'e', 'E' });"},
            {3, "String mantissa = ToSqlNumber(at < 0 ? number : number.Substring(0, at), "
                "null);"},
            {3, "if (mantissa == null || at < 0)"},
            {4, "return mantissa == null ? refused : mantissa;"},
            {3, "if (at > 0 && IsBlank(number[at - 1]))"},
            {4, "return refused;"},
            {3, "String exponent = number.Substring(at + 1);"},
            {3, "int first = exponent.Length > 0 && (exponent[0] == '-' || exponent[0] "
                "== '+') ? 1 : 0;"},
            {3, "if (exponent.Length == first || exponent.Length - first > 4)"},
            {4, "return refused;"},
            {3, "for (int i = first; i < exponent.Length; i++)"},
            {3, "{"},
            {4, "if (exponent[i] < '0' || exponent[i] > '9')"},
            {5, "return refused;"},
            {3, "}"},
            {3, "String sql = mantissa + \"E\" + Int32.Parse(exponent, "
                "System.Globalization.CultureInfo.InvariantCulture);"},
            {3, "double parsed;"},
            {3, "if (!Double.TryParse(sql, System.Globalization.NumberStyles.Float, "
                "System.Globalization.CultureInfo.InvariantCulture, out parsed) ||"},
            {4, "Double.IsInfinity(parsed) || (parsed == 0 && mantissa != \"0\"))"},
            {4, "return refused;"},
            {3, "return mantissa == \"0\" ? mantissa : sql;"},
            {2, "}"},
            {2, "//A value that a save keeps as its record holds it is a KeptColumn (Kept), an "
                "object of its"},
            {2, "//own that no text of a post, a cookie or the database is"},
            {2, "//The column of the record that the key id names, kept as it stands: the "
                "statement reads it"},
            {2, "//from the record itself, so that nothing of it is turned into text and back"},
            {2, "public KeptColumn Kept(String table, String column, String key, String id)"},
            {2, "{"},
            {3, "return new KeptColumn(\"(SELECT \" + column + \" FROM \" + table + \" WHERE \" + "
                "key + \" = \" + ReadKey(id, key) + \")\");"},
            {2, "}"},
            {2, "//How a page shows a stored value in a control, which its post sends back "
                "untouched: a text"},
            {2, "//area's text, a date in the page's form (ShownDate), a list's choice "
                "(ShownChoice), a radio"},
            {2, "//list's value trimmed (checking its item, none when it has no such item), a "
                "one-line box's text,"},
            {2, "//a check box's \"on\" when it is checked (null when it is not); a float as "
                "ShownNumber writes it"},
            {2, "public const int SHOWN_TEXT = 0;"},
            {2, "public const int SHOWN_DATE = 1;"},
            {2, "public const int SHOWN_CHOICE = 2;"},
            {2, "public const int SHOWN_TRIMMED = 3;"},
            {2, "public const int SHOWN_LINE = 4;"},
            {2, "public const int SHOWN_CHECK = 5;"},
            {2, "//What a control of the shown kind shows for the stored value"},
            {2, "public String Shown(Object stored, int shown)"},
            {2, "{"},
            {3, "if (shown == SHOWN_CHOICE)"},
            {4, "return ShownChoice(stored);"},
            {3, "if (shown == SHOWN_TRIMMED)"},
            {4, "return stored.ToString().Trim();"},
            {3, "if (shown == SHOWN_CHECK)"},
            {4, "return stored.ToString().Trim() == \"on\" ? \"on\" : null;"},
            {3, "if (shown == SHOWN_DATE)"},
            {4, "return ShownDate(stored.ToString());"},
            {3, "return ShownNumber(stored);"},
            {2, "}"},
            {2, "//True when the post sends back what a control of the shown kind shows (text) as "
                "a browser"},
            {2, "//sends it: a one-line box's value without line breaks, a text area's with its "
                "line ends"},
            {2, "//of another kind, a character that the page cannot show as U+FFFD"},
            {2, "public bool IsSentBack(String posted, String text, int shown)"},
            {2, "{"},
            {3, "if (posted == null || text == null)"},
            {4, "return posted == text;"},
            {3, "if (shown == SHOWN_LINE || shown == SHOWN_DATE)"},
            {4, "text = text.Replace(\"\\r\", \"\").Replace(\"\\n\", \"\");"},
            {3, "else if (shown == SHOWN_TEXT)"},
            {3, "{"},
            {4, "posted = OneLineEnd(posted);"},
            {4, "text = OneLineEnd(text);"},
            {3, "}"},
            {3, "return posted == text || posted == CarriedText(text);"},
            {2, "}"},
            {2, "//The text with CR LF and CR as LF, as a text area holds it"},
            {2, "static String OneLineEnd(String text)"},
            {2, "{"},
            {3, "return text.Replace(\"\\r\\n\", \"\\n\").Replace('\\r', '\\n');"},
            {2, "}"},
            {2, "//The column kept (kept) when the post sends back what a control of the shown "
                "kind shows of"},
            {2, "//its stored value in the record's first row; else, and without a row, null"},
            {2, "public Object KeptIfSentBack(String posted, DataTable record, String column, int "
                "shown, KeptColumn kept)"},
            {2, "{"},
            {3, "return IsStoredSentBack(posted, record, column, shown) ? kept : null;"},
            {2, "}"},
            {2, "//True when the post sends back what a control of the shown kind shows of the "
                "column's stored value"},
            {2, "//in the record's first row; false without one"},
            {2, "bool IsStoredSentBack(String posted, DataTable record, String column, int shown)"},
            {2, "{"},
            {3, "return record.Rows.Count > 0 && record.Columns.Contains(column) &&"},
            {4, "IsSentBack(posted, Shown(record.Rows[0][column], shown), shown);"},
            {2, "}"},
            {2, "//How SqlValue writes a value: a quoted text, a number, a float"},
            {2, "public const int SQL_TEXT = 0;"},
            {2, "public const int SQL_NUMBER = 1;"},
            {2, "public const int SQL_FLOAT = 2;"},
            {2, "//A field's value as a statement takes it: the stored value's expression for a "
                "column kept,"},
            {2, "//\"null\" for none, a text quoted (null as empty), a number as ToSqlNumber or "
                "ToSqlFloat takes"},
            {2, "//it, else \"null\""},
            {2, "public String SqlValue(Object value, int kind)"},
            {2, "{"},
            {3, "KeptColumn kept = KeptOf(value);"},
            {3, "if (kept != null)"},
            {4, "return kept.Sql;"},
            {3, "String text = value == null ? null : value.ToString();"},
            {3, "if (text == \"null\")"},
            {4, "return \"null\";"},
            {3, "if (kind == SQL_TEXT)"},
            {4, "return \"N'\" + ReplaceSingleQuoteInString(text ?? \"\") + \"'\";"},
            {3, "return kind == SQL_FLOAT ? ToSqlFloat(text, \"null\") : ToSqlNumber(text, "
                "\"null\");"},
            {2, "}"},
            {2, "//A record's key that the request names (a posted or hidden field, the query): "
                "the number as a"},
            {2, "//statement takes it. Anything else refuses the save naming the field: it is "
                "never read as"},
            {2, "//another record's key"},
            {2, "public String ReadKey(String value, String name)"},
            {2, "{"},
            {3, "if (!FitsNumberRule(value, READ_NUMBER | READ_BIGINT))"},
            {4,
             "throw new SaveRefusedException(\"The form did not send a valid \" + name + \".\");"},
            {3, "return ToSqlNumber(value, null);"},
            {2, "}"},
            {2, "//For pages written by earlier builds, which keep a stored value as a text: the "
                "column of the"},
            {2, "//record that the key id names kept as it stands (Kept), given as a text of its "
                "own (never empty),"},
            {2, "//which KeptOf knows by itself and never by what it spells: a post may spell it, "
                "never be it"},
            {2, "public String KeptValue(String table, String column, String key, String id)"},
            {2, "{"},
            {3, "String text = new String(StoredText(table, column, key, id).ToCharArray());"},
            {3, "KeptTexts().Add(new DictionaryEntry(text, Kept(table, column, key, id)));"},
            {3, "return text;"},
            {2, "}"},
            {2, "//The column kept that the value is: a KeptColumn, or a text that KeptValue gave "
                "in this request;"},
            {2, "//else null"},
            {2, "public KeptColumn KeptOf(Object value)"},
            {2, "{"},
            {3, "if (!(value is String) || System.Web.HttpContext.Current == null)"},
            {4, "return value as KeptColumn;"},
            {3, "foreach (DictionaryEntry text in KeptTexts())"},
            {3, "{"},
            {4, "if (Object.ReferenceEquals(text.Key, value))"},
            {5, "return (KeptColumn)text.Value;"},
            {3, "}"},
            {3, "return null;"},
            {2, "}"},
            {2, "static ArrayList KeptTexts()"},
            {2, "{"},
            {3, "System.Collections.IDictionary items = System.Web.HttpContext.Current.Items;"},
            {3, "if (items[\"kept_texts\"] == null)"},
            {4, "items[\"kept_texts\"] = new ArrayList();"},
            {3, "return (ArrayList)items[\"kept_texts\"];"},
            {2, "}"},
            {2, "//The column of the record that the key id names as a save writes it back, "
                "\"null\" for none (an"},
            {2, "//empty text too), a date month first, a float in full"},
            {2, "String StoredText(String table, String column, String key, String id)"},
            {2, "{"},
            {3, "DataTable record = new DBHandler().ExecuteQuery(\"SELECT \" + column + \" FROM \" "
                "+ table + \" WHERE \" + key + \" = \" + ReadKey(id, key));"},
            {3, "if (record.Rows.Count == 0 || record.Rows[0][0] is DBNull)"},
            {4, "return \"null\";"},
            {3, "Object stored = record.Rows[0][0];"},
            {3, "if (stored is DateTime)"},
            {4, "return ((DateTime)stored).ToString(\"MM/dd/yyyy HH:mm:ss.fff\", "
                "System.Globalization.CultureInfo.InvariantCulture);"},
            {3, "if (stored is Double)"},
            {4, "return ((Double)stored).ToString(\"R\", "
                "System.Globalization.CultureInfo.InvariantCulture);"},
            {3, "String text = Convert.ToString(stored, "
                "System.Globalization.CultureInfo.InvariantCulture);"},
            {3, "return text.Length > 0 ? text : \"null\";"},
            {2, "}"},
            {2, "//For pages written by earlier builds: kept when the post sends back what the "
                "page shows of"},
            {2, "//the column's stored value in the record's first row, else null"},
            {2, "public String KeptIfShown(String posted, DataTable record, String column, int "
                "shown, String kept)"},
            {2, "{"},
            {3, "return posted != null && IsStoredSentBack(posted, record, column, shown) ? kept : "
                "null;"},
            {2, "}"},
            {2, "//The parts of a number text (blanks, an optional sign, digits with an "
                "optional point): the sign,"},
            {2, "//the digits before the point without leading zeros, those after it "
                "without trailing zeros and"},
            {2, "//whether it has a point; false for any other text, as the pages' "
                "scripts read numbers"},
            {2, "static bool NumberParts(String value, out bool negative, out String "
                "whole, out String fraction, out bool point)"},
            {2, "{"},
            {3, "negative = point = false;"},
            {3, "whole = fraction = \"\";"},
            {3, "if (value == null)"},
            {4, "return false;"},
            {3, "String number = BlankTrimmed(value);"},
            {3, "int i = 0;"},
            {3, "if (i < number.Length && (number[i] == '-' || number[i] == '+'))"},
            {4, "negative = number[i++] == '-';"},
            {3, "int start = i;"},
            {3, "while (i < number.Length && number[i] >= '0' && number[i] <= '9')"},
            {4, "i++;"},
            {3, "whole = number.Substring(start, i - start).TrimStart('0');"},
            {3, "int digits = i - start;"},
            {3, "if (i < number.Length && number[i] == '.')"},
            {3, "{"},
            {4, "point = true;"},
            {4, "start = ++i;"},
            {4, "while (i < number.Length && number[i] >= '0' && number[i] <= '9')"},
            {5, "i++;"},
            {4, "fraction = number.Substring(start, i - start).TrimEnd('0');"},
            {4, "digits += i - start;"},
            {3, "}"},
            {3, "return digits > 0 && i == number.Length;"},
            {2, "}"},
            {2, "//A blank of the pages' scripts (JavaScript's \\s): the server trims "
                "the same"},
            {2, "public static bool IsBlank(char c)"},
            {2, "{"},
            {3, "return c == ' ' || (c >= '\\t' && c <= '\\r') || c == '\\u00A0' "
                "|| c == '\\u1680' || (c >= '\\u2000' && c <= '\\u200A') ||"},
            {4, "c == '\\u2028' || c == '\\u2029' || c == '\\u202F' || c == "
                "'\\u205F' || c == '\\u3000' || c == '\\uFEFF';"},
            {2, "}"},
            {2, "public static String BlankTrimmed(String text)"},
            {2, "{"},
            {3, "int start = 0, end = text.Length;"},
            {3, "while (start < end && IsBlank(text[start]))"},
            {4, "start++;"},
            {3, "while (end > start && IsBlank(text[end - 1]))"},
            {4, "end--;"},
            {3, "return text.Substring(start, end - start);"},
            {2, "}"},
        });
}

// ReadPosted runs its checks in a fixed order, and the first that fails throws
// SaveRefusedException with the message the user sees: a missing value (returned as null only when
// the rule allows absence), a character XML cannot carry, U+FFFD, a text over maxLength, an empty
// or unchosen value (refused only when the rule requires one), a number outside what the column
// holds, and a date not in the page's form.
void UtilHandlerWriter::WritePostedValueReader()
{
    // The project's date format is lower-cased before it is written, so "DD/MM/YYYY" and
    // "dd/mm/yyyy" act alike: MonthFirstDate and ShownDate tell the day and month parts by a
    // leading "d" or "m", and take any other part as the year.
    CString format = m_project.GetDateFormat();
    format.MakeLower();
    // The flags are single bits combined with "|"; READ_DIGITS, 65536, lies above every flag (the
    // highest is 512), so a decimal column's digits ride in the same int as a multiple of it. For
    // a decimal of 10 digits the rule READ_NUMBER | READ_DECIMAL | 10 * READ_DIGITS is 1 + 256 +
    // 655360 = 655617, and FitsNumberRule's rule / READ_DIGITS gives back 10.
    WriteCodeLines(
        m_file,
        {
            {2,
             "//How ReadPosted reads a field: a number as the page shows it, a date in the page's "
             "form, a value"},
            {2, "//the page requires, a choice of a list (\"null\" for none), a field that a "
                "browser leaves out"},
            {2, "//by design (an unchecked check box, a disabled control, a radio list without a "
                "choice)"},
            {2, "public const int READ_NUMBER = 1;"},
            {2, "public const int READ_DATE = 2;"},
            {2, "public const int READ_REQUIRED = 4;"},
            {2, "public const int READ_CHOICE = 8;"},
            {2, "public const int READ_MAY_BE_ABSENT = 16;"},
            {2, "//A number of an int, bigint, decimal or money column: within what the column "
                "holds (a whole"},
            {2, "//number of its range, of the decimal column's digits, of four places at most)"},
            {2, "public const int READ_INT = 32;"},
            {2, "public const int READ_BIGINT = 64;"},
            {2, "public const int READ_MONEY = 128;"},
            {2, "public const int READ_DECIMAL = 256;"},
            {2, "//A number of a float column: with an exponent too, within what a double holds "
                "(ToSqlFloat)"},
            {2, "public const int READ_FLOAT = 512;"},
            {2, "//The decimal column's digits, as many times READ_DIGITS in the rule"},
            {2, "public const int READ_DIGITS = 65536;"},
        });
    // DATE_FORMAT drives both directions: MonthFirstDate reads a typed date in its order, with "/"
    // or "-" between the parts whichever the format uses, and ShownDate writes a stored date in
    // it, with "-" when the format holds one. With "dd-mm-yyyy", "7/3/2000" is read as day 7,
    // month 3 and given back as "03/07/2000"; a stored "03/07/2000 00:00:00" is shown as
    // "07-03-2000", its time dropped. The year must have four digits and be 1753 or later, and the
    // day must exist in its month.
    m_file.Write(2, "public const String DATE_FORMAT = \"%s\";\n", EscapeCSharpString(format));
    // Empty means blank once trimmed; for a choice also the text "null" and, in a grid row only,
    // "0", so "0" in a master combo is an ordinary value. An empty value that is not required
    // comes back untrimmed, as posted. In FitsNumberRule READ_FLOAT goes to ToSqlFloat; int,
    // bigint and decimal refuse a point, so "5.0" fails an int column; a decimal's whole digits,
    // counted as at least one, must not pass its count; money allows four places; "2147483648"
    // fails READ_INT after Decimal.Parse. ShownNumber writes a double's "R" digits without an
    // exponent where they fit: 1E-05 becomes "0.00001".
    WriteCodeLines(
        m_file,
        {
            {2,
             "//A posted field read by the page's rule, a date given back month first as the SQL "
             "reads it; null"},
            {2,
             "//when the post leaves out a field that may be left out. Anything else refuses the "
             "save with the"},
            {2, "//message of the page's script naming the field (in its row of a detail grid when "
                "row is set);"},
            {2, "//a text longer than maxLength, the characters its box takes (0 for any), is "
                "refused so too."},
            {2, "public String ReadPosted(String value, String name, String caption, int rule, "
                "String row, int maxLength)"},
            {2, "{"},
            {3, "String where = row == null ? \"\" : \" in row no \" + row;"},
            {3, "if (value == null)"},
            {3, "{"},
            {4, "if ((rule & READ_MAY_BE_ABSENT) != 0)"},
            {5, "return null;"},
            {4, "throw new SaveRefusedException(\"The form did not send \" + caption + where + "
                "\".\");"},
            {3, "}"},
            {3, "int uncarried = UncarriedIndex(value);"},
            {3, "if (uncarried >= 0)"},
            {4, "throw new SaveRefusedException(\"Please enter \" + caption + where + \" without "
                "control characters (one is at character \" +"},
            {5, "CharacterPlace(value, uncarried) + \")\");"},
            {3,
             "//A page shows such a character as U+FFFD: stored, it would stand for the one that "
             "was lost"},
            {3, "int replaced = value.IndexOf('\\uFFFD');"},
            {3, "if (replaced >= 0)"},
            {4, "throw new SaveRefusedException(\"Please enter \" + caption + where + \" without "
                "the replacement character \\uFFFD (at character \" +"},
            {5, "CharacterPlace(value, replaced) + \"): it stands for a character that the page "
                "cannot show\");"},
            {3, "if (maxLength > 0 && value.Length > maxLength)"},
            {4, "throw new SaveRefusedException(\"Please enter at most \" + maxLength + \" "
                "characters for \" + caption + where);"},
            {3, "bool choice = (rule & READ_CHOICE) != 0;"},
            {3, "String trimmed = BlankTrimmed(value);"},
            {3, "if (trimmed.Length == 0 || (choice && (value == \"null\" || (row != null && "
                "trimmed == \"0\"))))"},
            {3, "{"},
            {4, "if ((rule & READ_REQUIRED) != 0)"},
            {5, "throw new SaveRefusedException((choice ? \"Please select \" : \"Please enter \") "
                "+ caption + where);"},
            {4, "return value;"},
            {3, "}"},
            {3, "if ((rule & READ_NUMBER) != 0 && !FitsNumberRule(value, rule))"},
            {4, "throw new SaveRefusedException(\"Please enter valid numeric value for \" + name + "
                "where);"},
            {3, "if ((rule & READ_DATE) == 0)"},
            {4, "return value;"},
            {3, "String date = MonthFirstDate(value);"},
            {3, "if (date == null)"},
            {4, "throw new SaveRefusedException((row == null ? \"Please select valid \" : \"Please "
                "enter valid \") + caption + where);"},
            {3, "return date;"},
            {2, "}"},
            {2, "//A number that a statement takes (ToSqlNumber) and that the rule's column "
                "holds: no point in a"},
            {2, "//whole number, no more digits than a decimal column's, four places at most in "
                "money, within"},
            {2, "//an int's, a bigint's or money's range"},
            {2, "public bool FitsNumberRule(String value, int rule)"},
            {2, "{"},
            {3, "if ((rule & READ_FLOAT) != 0)"},
            {4, "return ToSqlFloat(value, null) != null;"},
            {3, "bool negative, point;"},
            {3, "String whole, fraction;"},
            {3, "if (ToSqlNumber(value, null) == null || !NumberParts(value, out negative, out "
                "whole, out fraction, out point))"},
            {4, "return false;"},
            {3, "if ((rule & (READ_INT | READ_BIGINT | READ_DECIMAL)) != 0 && point)"},
            {4, "return false;"},
            {3, "if ((rule & READ_DECIMAL) != 0)"},
            {4, "return Math.Max(whole.Length, 1) <= rule / READ_DIGITS;"},
            {3, "if ((rule & (READ_INT | READ_BIGINT | READ_MONEY)) == 0)"},
            {4, "return true;"},
            {3, "if (whole.Length > 20 || fraction.Length > 4)"},
            {4, "return false;"},
            {3, "Decimal number = Decimal.Parse((whole.Length == 0 ? \"0\" : whole) + "
                "(fraction.Length == 0 ? \"\" : \".\" + fraction),"},
            {4, "System.Globalization.CultureInfo.InvariantCulture);"},
            {3, "if (negative)"},
            {4, "number = -number;"},
            {3, "if ((rule & READ_INT) != 0)"},
            {4, "return number >= Int32.MinValue && number <= Int32.MaxValue;"},
            {3, "if ((rule & READ_BIGINT) != 0)"},
            {4, "return number >= Int64.MinValue && number <= Int64.MaxValue;"},
            {3, "return number >= -922337203685477.5808m && number <= 922337203685477.5807m;"},
            {2, "}"},
            {2, "//A date that a date column holds in the page's form (\"/\" or \"-\" between "
                "its parts, a day and"},
            {2, "//a month of one or two digits, a year of four from 1753 on) as month/day/year; "
                "null for any"},
            {2, "//other text, as the pages' scripts read dates"},
            {2, "public String MonthFirstDate(String value)"},
            {2, "{"},
            {3, "String[] parts = BlankTrimmed(value).Split('/', '-');"},
            {3, "String[] order = DATE_FORMAT.Split('/', '-');"},
            {3, "if (parts.Length != 3 || order.Length != 3)"},
            {4, "return null;"},
            {3, "int day = 0, month = 0, year = 0;"},
            {3, "for (int i = 0; i < 3; i++)"},
            {3, "{"},
            {4, "bool isYear = !order[i].StartsWith(\"d\") && !order[i].StartsWith(\"m\");"},
            {4, "if (parts[i].Length < (isYear ? 4 : 1) || parts[i].Length > (isYear ? 4 : "
                "2))"},
            {5, "return null;"},
            {4, "foreach (char c in parts[i])"},
            {4, "{"},
            {5, "if (c < '0' || c > '9')"},
            {6, "return null;"},
            {4, "}"},
            {4, "int number = Int32.Parse(parts[i], "
                "System.Globalization.CultureInfo.InvariantCulture);"},
            {4, "if (isYear)"},
            {5, "year = number;"},
            {4, "else if (order[i].StartsWith(\"d\"))"},
            {5, "day = number;"},
            {4, "else"},
            {5, "month = number;"},
            {3, "}"},
            {3, "if (month < 1 || month > 12 || day < 1 || year < 1753 || day > "
                "DateTime.DaysInMonth(year, month))"},
            {4, "return null;"},
            {3, "return month.ToString(\"00\") + \"/\" + day.ToString(\"00\") + \"/\" + "
                "year.ToString(\"0000\");"},
            {2, "}"},
            {2, "//A stored date as the queries give it (month/day/year, a time after the year "
                "left out) in the"},
            {2, "//page's form; any other text as it stands"},
            {2, "public String ShownDate(String stored)"},
            {2, "{"},
            {3, "if (String.IsNullOrEmpty(stored))"},
            {4, "return stored;"},
            {3, "String[] parts = stored.Split('/');"},
            {3, "String[] order = DATE_FORMAT.Split('/', '-');"},
            {3, "if (parts.Length != 3 || order.Length != 3)"},
            {4, "return stored;"},
            {3, "String year = parts[2].Length > 4 ? parts[2].Substring(0, 4) : parts[2];"},
            {3, "String shown = \"\";"},
            {3, "for (int i = 0; i < 3; i++)"},
            {3, "{"},
            {4, "if (i > 0)"},
            {5, "shown += DATE_FORMAT.IndexOf('-') >= 0 ? \"-\" : \"/\";"},
            {4, "shown += order[i].StartsWith(\"d\") ? parts[1] : order[i].StartsWith(\"m\") ? "
                "parts[0] : year;"},
            {3, "}"},
            {3, "return shown;"},
            {2, "}"},
            {2, "//A stored float as a page's box takes a number: its shortest exact digits, "
                "without an exponent"},
            {2, "//where they fit in the 38 digits of a typed number, else with one; any other "
                "value as it stands"},
            {2, "public String ShownNumber(Object stored)"},
            {2, "{"},
            {3, "if (!(stored is Double))"},
            {4, "return stored.ToString();"},
            {3, "String text = ((Double)stored).ToString(\"R\", "
                "System.Globalization.CultureInfo.InvariantCulture);"},
            {3, "int exponentAt = text.IndexOf('E');"},
            {3, "if (exponentAt < 0)"},
            {4, "return text;"},
            {3, "bool negative = text.StartsWith(\"-\");"},
            {3, "String mantissa = text.Substring(negative ? 1 : 0, exponentAt - (negative ? 1 : "
                "0));"},
            {3, "int point = mantissa.IndexOf('.');"},
            {3, "String digits = mantissa.Replace(\".\", \"\");"},
            {3, "point = (point < 0 ? mantissa.Length : point) + Int32.Parse(text.Substring"
                "(exponentAt + 1),"},
            {4, "System.Globalization.CultureInfo.InvariantCulture);"},
            {3, "if (point <= 0)"},
            {4, "digits = \"0.\" + new String('0', -point) + digits;"},
            {3, "else if (point >= digits.Length)"},
            {4, "digits += new String('0', point - digits.Length);"},
            {3, "else"},
            {4, "digits = digits.Substring(0, point) + \".\" + digits.Substring(point);"},
            {3, "digits = (negative ? \"-\" : \"\") + digits;"},
            {3, "return ToSqlNumber(digits, null) != null ? digits : text;"},
            {2, "}"},
            {2, "//A stored choice as a combo's post sends it: \"null\" for none, the value of its "
                "None item or of the"},
            {2, "//empty item that ControlFieldHandler.SelectStoredChoice adds where the list has "
                "none"},
            {2, "public String ShownChoice(Object stored)"},
            {2, "{"},
            {3, "String text = stored == null ? \"\" : stored.ToString();"},
            {3, "return text == \"\" ? \"null\" : text;"},
            {2, "}"},
        });
}

// GetValueOfField returns the first entry whose name matches exactly, escaped for XML; a missing
// name and an empty value both give "", so a caller cannot tell them apart.
void UtilHandlerWriter::WriteGetValueOfField()
{
    WriteCodeLines(m_file, {
                               {2, "public String GetValueOfField(ArrayList strA, String field)"},
                               {2, "{"},
                               {3, "foreach (FieldValues fieldValue in strA)"},
                               {3, "{"},
                               {4, "if (fieldValue.m_fieldName == field)"},
                               {5, "return ConvertToXML(fieldValue.m_value);"},
                               {3, "}"},
                               {3, "return \"\";"},
                               {2, "}"},
                           });
}

// The string[,] overloads cast to Object[,], which C# array covariance allows, and the one
// returning string uses "as", so a KeptColumn found there comes back null through it. Rows whose
// name cell is not a String are skipped. GetValueOfVariable turns an empty text into "null" and
// gives "null" for a missing name; GetTextOfVariable keeps the text as posted and gives "" for a
// missing name or a value that is not a String.
void UtilHandlerWriter::WriteGetValueOfVariable()
{
    WriteCodeLines(
        m_file,
        {
            {2, "public string GetValueOfVariable(string varName, string[,] values)"},
            {2, "{"},
            {3, "Object value = GetValueOfVariable(varName, (Object[,])values);"},
            {3, "return value as String;"},
            {2, "}"},
            {2, "//The value given for the name: a column kept, a text (\"null\" for an empty "
                "one), null; \"null\" for none"},
            {2, "public Object GetValueOfVariable(String varName, Object[,] values)"},
            {2, "{"},
            {3, "for (int i = 0; i < values.GetLength(0); i++)"},
            {3, "{"},
            {4, "if (!(values[i, 0] is String) || (String)values[i, 0] != varName)"},
            {5, "continue;"},
            {4, "Object value = values[i, 1];"},
            {4, "return value is String && (String)value == \"\" ? \"null\" : value;"},
            {3, "}"},
            {3, "return \"null\";"},
            {2, "}"},
            {2, "//The text posted as it stands, \"\" when none: a password, where "
                "\"null\" is a text like any other"},
            {2, "public string GetTextOfVariable(string varName, string[,] values)"},
            {2, "{"},
            {3, "return GetTextOfVariable(varName, (Object[,])values);"},
            {2, "}"},
            {2, "public String GetTextOfVariable(String varName, Object[,] values)"},
            {2, "{"},
            {3, "for (int i = 0; i < values.GetLength(0); i++)"},
            {3, "{"},
            {4, "if (values[i, 0] is String && (String)values[i, 0] == varName)"},
            {5, "return values[i, 1] as String ?? \"\";"},
            {3, "}"},
            {3, "return \"\";"},
            {2, "}"},
        });
}

// GetFileName cuts after the last backslash, then after the last slash, so both path forms reduce
// to the bare name: "C:\docs\a.txt" and "x/y/a.txt" both give "a.txt". A name with neither
// separator comes back whole, since LastIndexOf's -1 plus one is 0.
void UtilHandlerWriter::WriteGetFileName()
{
    WriteCodeLines(m_file, {
                               {2, "public string GetFileName(String path)"},
                               {2, "{"},
                               {3, "String name = path.Substring(path.LastIndexOf('\\\\') + 1);"},
                               {3, "return name.Substring(name.LastIndexOf('/') + 1);"},
                               {2, "}"},
                           });
}

// IsExecutableFile compares a trimmed, lower-cased name, its trailing dots and blanks removed,
// with the list both by suffix and by ShortExtension's three-letter form: "Report.ASPX. " matches
// ".aspx", and "x.aspxtra" matches ".asp" through its short extension. A colon or semicolon
// anywhere in the name also counts as executable. UploadRefusal calls it before a file is stored.
void UtilHandlerWriter::WriteIsExecutableFile()
{
    // IsUnstorableFileName looks at the name untrimmed: "a.txt " and "a." are refused for their
    // last character; "con.txt" and "Con" both give the stem "CON"; "COM1" and "lpt9.log" match
    // the four-letter rule, where the superscript digits count too, while "COM10" has a
    // five-letter stem and passes.
    WriteCodeLines(m_file, {
                               {2, "//True for a file name that the web server could run, by "
                                   "any of its script mappings, or a"},
                               {2, "//browser could run as markup or script; case, trailing "
                                   "dots and blanks aside"},
                               {2, "public bool IsExecutableFile(String fileName)"},
                               {2, "{"},
                               {3, "String[] refused = { \".aspx\", \".asmx\", \".ashx\", "
                                   "\".asax\", \".ascx\", \".asp\", \".asa\", \".cdx\", "
                                   "\".cer\", \".idc\", \".stm\", \".shtm\", \".shtml\", "
                                   "\".htr\", \".htw\", \".ida\", \".idq\", \".printer\", "
                                   "\".axd\", \".rem\", \".soap\", \".svc\", \".vsdisco\", "
                                   "\".xamlx\", \".xoml\", \".rules\", \".cshtml\", "
                                   "\".vbhtml\", \".config\", \".cs\", \".vb\", "
                                   "\".csproj\", \".vbproj\", \".webinfo\", \".licx\", "
                                   "\".resx\", \".resources\", \".master\", \".skin\", "
                                   "\".browser\", \".sitemap\", \".dll\", \".exe\", "
                                   "\".bat\", \".cmd\", \".com\", \".php\", \".pl\", "
                                   "\".htm\", \".html\", \".xhtml\", \".svg\", "
                                   "\".svgz\", \".xml\", \".xsl\", \".xslt\", \".js\", "
                                   "\".mht\", \".mhtml\", \".hta\", \".swf\" };"},
                               {3, "String name = "
                                   "fileName.Trim().TrimEnd('.', ' ').ToLowerInvariant();"},
                               {3, "if (name.IndexOf(':') >= 0 || name.IndexOf(';') >= 0)"},
                               {4, "return true;"},
                               {3, "String alias = ShortExtension(name);"},
                               {3, "foreach (String extension in refused)"},
                               {3, "{"},
                               {4, "if (name.EndsWith(extension) || alias == extension)"},
                               {5, "return true;"},
                               {3, "}"},
                               {3, "return false;"},
                               {2, "}"},
                               {2, "//The extension of the short name that the server's file "
                                   "system gives a long one: the first"},
                               {2, "//three characters of its own, blanks left out; \"\" without "
                                   "one"},
                               {2, "String ShortExtension(String name)"},
                               {2, "{"},
                               {3, "int dot = name.LastIndexOf('.');"},
                               {3, "if (dot < 0)"},
                               {4, "return \"\";"},
                               {3, "String extension = name.Substring(dot + 1).Replace(\" \", "
                                   "\"\");"},
                               {3, "return \".\" + (extension.Length > 3 ? "
                                   "extension.Substring(0, 3) : extension);"},
                               {2, "}"},
                               {2, "//True for a name that the server's file system cannot store "
                                   "as it stands: a device's"},
                               {2, "//name, with or without an extension, or one ending in a dot "
                                   "or a blank, which it drops"},
                               {2, "public bool IsUnstorableFileName(String name)"},
                               {2, "{"},
                               {3, "if (name.EndsWith(\".\") || name.EndsWith(\" \"))"},
                               {4, "return true;"},
                               {3, "int dot = name.IndexOf('.');"},
                               {3, "String stem = (dot < 0 ? name : name.Substring(0, "
                                   "dot)).TrimEnd(' ').ToUpperInvariant();"},
                               {3, "String[] devices = { \"CON\", \"PRN\", \"AUX\", "
                                   "\"NUL\", \"CONIN$\", \"CONOUT$\" };"},
                               {3, "if (Array.IndexOf(devices, stem) >= 0)"},
                               {4, "return true;"},
                               {3, "return stem.Length == 4 && (stem.StartsWith(\"COM\") || "
                                   "stem.StartsWith(\"LPT\")) &&"},
                               {4, "\"0123456789\\u00b9\\u00b2\\u00b3\".IndexOf(stem[3]) "
                                   ">= 0;"},
                               {2, "}"},
                           });
}

// HashPassword stores "U8:" and the base 64 of a 20-byte SHA-1 digest, which is 28 characters, so
// a value of this scheme is always 31 long; IsStoredPassword tells the schemes apart by that
// length and prefix and compares any other stored text with the digest of the password's ASCII
// bytes decoded as ASCII. An empty stored value accepts only an empty or null typed password.
void UtilHandlerWriter::WriteHashPassword()
{
    // SaltedDigest appends four salt bytes, most significant first, after the password bytes; the
    // salt is the account id plus fixed constants added unchecked, so it wraps instead of
    // throwing, and two accounts with one password store different digests. Checking must pass the
    // same id that hashing did.
    WriteCodeLines(
        m_file,
        {
            {2, "//The stored form of a password: the mark of the scheme and the salted digest of "
                "its UTF-8 bytes in base 64"},
            {2, "public string HashPassword(string password, int id)"},
            {2, "{"},
            {3,
             "return PASSWORD_SCHEME + Convert.ToBase64String(SaltedDigest(Encoding.UTF8.GetBytes("
             "password), id));"},
            {2, "}"},
            {2, "const string PASSWORD_SCHEME = \"U8:\";"},
            {2,
             "//The stored form of the first scheme: the digest of the ASCII bytes, read back as "
             "ASCII"},
            {2, "string HashPasswordAsAscii(string password, int id)"},
            {2, "{"},
            {3, "ASCIIEncoding encoder = new ASCIIEncoding();"},
            {3, "return encoder.GetString(SaltedDigest(encoder.GetBytes(password), id));"},
            {2, "}"},
            {2, "//True when the stored form, of either scheme, is that of the typed password; "
                "an account stored"},
            {2, "//without a password (the default one, until it sets its own) takes only none"},
            {2, "public bool IsStoredPassword(string typed, int id, string stored)"},
            {2, "{"},
            {3, "if (stored == \"\")"},
            {4, "return String.IsNullOrEmpty(typed);"},
            {3, "bool marked = stored.Length == PASSWORD_SCHEME.Length + 28 && "
                "stored.StartsWith(PASSWORD_SCHEME);"},
            {3, "return (marked ? HashPassword(typed, id) : HashPasswordAsAscii(typed, id)) == "
                "stored;"},
            {2, "}"},
            {2, "Byte[] SaltedDigest(Byte[] passwordBytes, int id)"},
            {2, "{"},
            {3, "//create an arbitrary salt using id"},
            {3, "int salt = unchecked(id + (4729133 << 16));"},
            {3, "salt = unchecked(salt + 861257);"},
            {3, "Byte[] idBytes = new Byte[4];"},
            {3, "idBytes[0] = (Byte)(salt >> 24);"},
            {3, "idBytes[1] = (Byte)(salt >> 16);"},
            {3, "idBytes[2] = (Byte)(salt >> 8);"},
            {3, "idBytes[3] = (Byte)(salt >> 0);"},
            {3, "//creating he hashing bytes using passward and salt"},
            {3, "Byte[] hashInput = new Byte[passwordBytes.Length + idBytes.Length];"},
            {3, "Array.Copy(passwordBytes, 0, hashInput, 0, passwordBytes.Length);"},
            {3, "Array.Copy(idBytes, 0, hashInput, passwordBytes.Length, idBytes.Length);"},
            {3, "SHA1 sha1 = SHA1.Create();"},
            {3, "return sha1.ComputeHash(hashInput);"},
            {2, "}"},
        });
}

// FieldValues pairs a field name with its value; GetValueOfField walks an ArrayList of them.
void UtilHandlerWriter::WriteFieldValues()
{
    WriteCodeLines(m_file, {
                               {1, "public struct FieldValues"},
                               {1, "{"},
                               {2, "public String m_fieldName;"},
                               {2, "public String m_value;"},
                               {1, "}"},
                           });
}

// The constructor is internal, so only code of the application's own assembly can make a
// KeptColumn, here UtilHandler.Kept; no text read from a request or the database turns into one,
// and SqlValue writes its Sql as it stands.
void UtilHandlerWriter::WriteKeptColumn()
{
    WriteCodeLines(m_file, {
                               {1, "//A column of a record that a save keeps as it stands, made by "
                                   "UtilHandler.Kept: its value is"},
                               {1, "//read by the statement from the record itself"},
                               {1, "public sealed class KeptColumn"},
                               {1, "{"},
                               {2, "readonly String m_sql;"},
                               {2, "internal KeptColumn(String sql)"},
                               {2, "{"},
                               {3, "m_sql = sql;"},
                               {2, "}"},
                               {2, "//The statement's expression of the stored value"},
                               {2, "public String Sql"},
                               {2, "{"},
                               {3, "get { return m_sql; }"},
                               {2, "}"},
                               {1, "}"},
                           });
}

// ReadPosted and ReadKey throw it; ValueRefusal catches it and returns its message.
void UtilHandlerWriter::WriteSaveRefusedException()
{
    WriteCodeLines(m_file, {
                               {1, "//Ends a save that cannot be done whole: the page drops all "
                                   "of it and shows the message"},
                               {1, "public class SaveRefusedException : Exception"},
                               {1, "{"},
                               {2, "public SaveRefusedException(String message) : base(message)"},
                               {2, "{"},
                               {2, "}"},
                               {1, "}"},
                           });
}

// RefusedPageTarget decides in order: without a logged-in role, the login page; a role that must
// set its password goes to the password page; a role other than administrator that may not open
// the page is refused; a state-changing action from a role that may not act is refused; then a
// missing or wrong request token is refused and a changed account ends the session. sessionEnded
// is set true again before those last two checks, so a script sees a bad token or a changed
// account as the session's end, and a role refusal as "not allowed".
void UtilHandlerWriter::WritePageGuard()
{
    // IsReadOnlyAction counts a missing ACTION, the listed ones and any action containing
    // RECOMPUTE as reads, such as the grid's RECOMPUTEON actions; only other actions need the POST
    // with REQUEST_TOKEN that IsActionAllowed compares with the session's token. A refused script
    // request (X-Requested-With: XMLHttpRequest) gets AnswerScriptRequest's XML with a messageDiv
    // element and the X-Page-Guard header, and Response.End stops the page there. LoggedInRole
    // needs the session's role and login key and a login_key cookie of the same value. NewToken's
    // 24 random bytes give 32 base 64 characters without padding, '-' and '_' standing for '+' and
    // '/'.
    WriteCodeLines(
        m_file,
        {
            {2, "//Where to send a request instead of answering it: the login page when no one is "
                "logged in,"},
            {2, "//when the role may not open the page or when a state-changing action comes"},
            {2, "//without a POST carrying the session's token; the password page while the "
                "account must set"},
            {2, "//its password. Null when the page answers; the page then carries the token for "
                "its scripts."},
            {2, "//A request that a page's script sends is answered instead with the message why "
                "it was refused,"},
            {2, "//which the script shows: the browser does not follow its requests elsewhere."},
            {2, "public String RefusedPageUrl(System.Web.UI.Page page, String loginUrl)"},
            {2, "{"},
            {3, "bool sessionEnded;"},
            {3, "String refused = RefusedPageTarget(page, loginUrl, out sessionEnded);"},
            {3, "if (refused != null && IsScriptRequest(page))"},
            {4, "AnswerScriptRequest(page, IsReadOnlyAction(page) ? (sessionEnded ? "
                "READ_SESSION_ENDED : READ_NOT_ALLOWED)"},
            {5, ": (sessionEnded ? SESSION_ENDED : SAVE_NOT_ALLOWED));"},
            {3, "return refused;"},
            {2, "}"},
            {2, "//The answers to a script's save that the page refuses: the session that showed "
                "the page has ended"},
            {2, "//(a logout, a login elsewhere, an account changed), or the login may not save "
                "there"},
            {2, "public const String SESSION_ENDED = \"Your session has ended and the change was "
                "not saved: please log in again.\";"},
            {2, "public const String SAVE_NOT_ALLOWED = \"The change was not saved: your login "
                "may not save it on this page.\";"},
            {2, "//The answers to a script's read (a report shown or paged, a recompute)"},
            {2, "public const String READ_SESSION_ENDED = \"Your session has ended: please log in "
                "again.\";"},
            {2, "public const String READ_NOT_ALLOWED = \"Your login may not open this page.\";"},
            {2, "String RefusedPageTarget(System.Web.UI.Page page, String loginUrl, out bool "
                "sessionEnded)"},
            {2, "{"},
            {3, "sessionEnded = true;"},
            {3, "System.Web.SessionState.HttpSessionState session = page.Session;"},
            {3, "Object role = LoggedInRole(session, page.Request);"},
            {3, "if (role == null)"},
            {4, "return loginUrl;"},
            {3, "sessionEnded = false;"},
            {3, "bool passwordRequired = session[\"password_required\"] != null && "
                "ASPXMenuWriter.PASSWORD_PAGE != \"\";"},
            {3, "if (passwordRequired || role.ToString() != ASPXMenuWriter.ADMINISTRATOR_ROLE)"},
            {3, "{"},
            {4, "String path = page.Request.AppRelativeCurrentExecutionFilePath.ToLower();"},
            {4, "if (passwordRequired && path != ASPXMenuWriter.PASSWORD_PAGE.ToLower())"},
            {5, "return ASPXMenuWriter.PASSWORD_PAGE;"},
            {4, "if (!passwordRequired && !new ASPXMenuWriter().MayOpen(role.ToString(), path))"},
            {5, "return loginUrl + \"?Refused=1\";"},
            {3, "}"},
            {3, "if (!IsReadOnlyAction(page) && !MayAct(page, role.ToString()))"},
            {4, "return loginUrl + \"?Refused=1\";"},
            {3, "sessionEnded = true;"},
            {3, "if (!IsActionAllowed(page))"},
            {4, "return loginUrl + \"?Refused=1\";"},
            {3, "if (!IsAccountUnchanged(session))"},
            {3, "{"},
            {4, "session.Abandon();"},
            {4, "return loginUrl;"},
            {3, "}"},
            {3, "page.ClientScript.RegisterHiddenField(\"REQUEST_TOKEN\", "
                "Convert.ToString(session[\"request_token\"]));"},
            {3, "return null;"},
            {2, "}"},
            {2, "//True for a request without an action or with a read-only one"},
            {2, "bool IsReadOnlyAction(System.Web.UI.Page page)"},
            {2, "{"},
            {3, "String action = page.Request.Params[\"ACTION\"];"},
            {3, "String[] readOnly = { \"LOAD\", \"UPDATECONTROLS\", \"REFRESHGRID\", "
                "\"SHOW\", \"NEXT\", \"PREVIOUS\", \"PRINT\" };"},
            {3, "return action == null || Array.IndexOf(readOnly, action) >= 0 || "
                "action.Contains(\"RECOMPUTE\");"},
            {2, "}"},
            {2, "//True for a read-only request, and for a POST with the session's token"},
            {2, "bool IsActionAllowed(System.Web.UI.Page page)"},
            {2, "{"},
            {3, "if (IsReadOnlyAction(page))"},
            {4, "return true;"},
            {3, "Object token = page.Session[\"request_token\"];"},
            {3, "return page.Request.HttpMethod == \"POST\" && token != null && "
                "page.Request.Form[\"REQUEST_TOKEN\"] == token.ToString();"},
            {2, "}"},
            {2, "//A page's script marks its requests, whose answers it reads itself; the guard "
                "marks its answer to them"},
            {2, "public const String SCRIPT_REQUEST_HEADER = \"X-Requested-With\";"},
            {2, "public const String GUARD_ANSWER_HEADER = \"X-Page-Guard\";"},
            {2, "bool IsScriptRequest(System.Web.UI.Page page)"},
            {2, "{"},
            {3, "return page.Request.Headers[SCRIPT_REQUEST_HEADER] == \"XMLHttpRequest\";"},
            {2, "}"},
            {2, "//Ends the request with the guard's answer that says the message, as the pages' "
                "scripts read it"},
            {2, "void AnswerScriptRequest(System.Web.UI.Page page, String message)"},
            {2, "{"},
            {3, "page.Response.Clear();"},
            {3, "page.Response.AppendHeader(GUARD_ANSWER_HEADER, \"refused\");"},
            {3, "page.Response.CacheControl = \"no-cache\";"},
            {3, "page.Response.ContentType = \"text/xml\";"},
            {3,
             "page.Response.Write(\"<?xml version='1.0' encoding='UTF-8' ?><root><messageDiv>\" + "
             "ConvertToXML(message) + \"</messageDiv></root>\");"},
            {3, "page.Response.End();"},
            {2, "}"},
            {2, "//True when the role may act on the records of the page: false on a page that "
                "only a report's rows lead it to"},
            {2, "public bool MayAct(System.Web.UI.Page page, String role)"},
            {2, "{"},
            {3, "return role == ASPXMenuWriter.ADMINISTRATOR_ROLE || new "
                "ASPXMenuWriter().MayAct(role, "
                "page.Request.AppRelativeCurrentExecutionFilePath);"},
            {2, "}"},
            {2, "//True when the role opens the page of the application-relative path and may act "
                "on its records"},
            {2, "public bool MayActOn(String role, String path)"},
            {2, "{"},
            {3, "ASPXMenuWriter menus = new ASPXMenuWriter();"},
            {3, "return role == ASPXMenuWriter.ADMINISTRATOR_ROLE || (menus.MayOpen(role, path) && "
                "menus.MayAct(role, path));"},
            {2, "}"},
            {2, "//The role of the session's login when the browser holds the session's login "
                "key; null without one"},
            {2, "public Object LoggedInRole(System.Web.SessionState.HttpSessionState session, "
                "System.Web.HttpRequest request)"},
            {2, "{"},
            {3, "Object role = session[\"login_role\"];"},
            {3, "Object key = session[\"login_key\"];"},
            {3, "System.Web.HttpCookie cookie = request.Cookies[\"login_key\"];"},
            {3, "if (role == null || key == null || cookie == null || cookie.Value != "
                "key.ToString())"},
            {4, "return null;"},
            {3, "return role;"},
            {2, "}"},
            {2, "//True while the session's account is not deleted and keeps the role and the "
                "password it logged in with"},
            {2, "public bool IsAccountUnchanged(System.Web.SessionState.HttpSessionState session)"},
            {2, "{"},
            {3, "String sqlString = \"SELECT useraccount.password, personnel_role.role_no FROM "
                "useraccount INNER JOIN personnel_role \";"},
            {3,
             "sqlString += \"ON useraccount.personnel_role_id = personnel_role.personnel_role_id "
             "\";"},
            {3,
             "sqlString += \"WHERE useraccount.Is_Deleted = 'N' AND useraccount.useraccount_id = "
             "\" + ToSqlNumber(Convert.ToString(session[\"login_id\"]), \"0\");"},
            {3, "DataTable account = new DBHandler().ExecuteQuery(sqlString);"},
            {3, "return account.Rows.Count == 1 && account.Rows[0][\"role_no\"].ToString() == "
                "Convert.ToString(session[\"login_role\"]) &&"},
            {4, "account.Rows[0][\"password\"].ToString() == "
                "Convert.ToString(session[\"login_password\"]);"},
            {2, "}"},
            {2, "//A new random value for a login key or a request token"},
            {2, "public String NewToken()"},
            {2, "{"},
            {3, "Byte[] bytes = new Byte[24];"},
            {3, "RandomNumberGenerator.Create().GetBytes(bytes);"},
            {3, "return Convert.ToBase64String(bytes).Replace('+', '-').Replace('/', '_');"},
            {2, "}"},
        });
}

// WrongPasswordMessage reads the "password" column of the record's first row; id must be a number
// text, as Convert.ToInt32 parses it, and the account's own id, the one the digest was salted
// with. A null typed password is compared as empty.
void UtilHandlerWriter::WriteAccountChecks()
{
    WriteCodeLines(
        m_file,
        {
            {2, "//Why the typed password (none counts as empty) is not the one the record "
                "holds; null when it is"},
            {2, "public String WrongPasswordMessage(DataTable record, String typed, String id)"},
            {2, "{"},
            {3, "if (record.Rows.Count == 0)"},
            {4, "return \"The account was not found.\";"},
            {3, "String stored = record.Rows[0][\"password\"].ToString();"},
            {3, "if (String.IsNullOrEmpty(typed) && stored != \"\")"},
            {4, "return \"Please enter the old password.\";"},
            {3,
             "if (!IsStoredPassword(typed == null ? \"\" : typed, Convert.ToInt32(id), stored))"},
            {4, "return \"The old password is not correct.\";"},
            {3, "return null;"},
            {2, "}"},
        });
}

// HasTooManyRows counts the distinct row numbers that any query, form or cookie name carries after
// the prefix and one of the fields, through PostedRowNumber, which prefers the longest field that
// fits: with fields "qty" and "qtyx", prefix + "qtyx12" is row "12", since the "qty" reading
// leaves "x12", not digits. Rows are keyed by their text, so "12" and "012" count as two. The
// limit is DetailRowLimit: 200, or the record's stored row count when that is higher, so a record
// already over the cap can still be posted whole.
void UtilHandlerWriter::WriteRecordChecks()
{
    // AddsTooManyRows walks the posted rows 1, 2, ... while "inp" + row is sent, counting as new
    // each undeleted row whose id is "0" and collecting the stored ids of deleted rows; the
    // record's stored rows less those deleted, plus the new ones, must stay within 200. A record
    // of 198 rows whose post deletes 2 and adds 3 gives 196 + 3 = 199 and passes. The lock
    // statements use the SQL Server hints UPDLOCK, ROWLOCK and TABLOCKX, HOLDLOCK. IsOfferedKey
    // takes no value, "null" or a kept column, refuses non-numbers, and otherwise asks whether the
    // key exists, and is not deleted when the table deletes softly.
    WriteCodeLines(
        m_file,
        {
            {2, "//Shows, on a page opened on a record that is gone or never was, that it does not "
                "exist"},
            {2, "public void ShowRecordMissing(System.Web.UI.Page page)"},
            {2, "{"},
            {3, "page.ClientScript.RegisterStartupScript(typeof(UtilHandler), \"recordMissing\","},
            {4, "\"var shown = document.querySelector('#messageDiv, [id$=\\\"MessageLabel\\\"]');"
                " if (shown) shown.textContent = 'The record does not exist.';\", true);"},
            {2, "}"},
            {2, "//The most rows that a detail grid holds, and the answer to a post of more"},
            {2, "public const int MAX_DETAIL_ROWS = 200;"},
            {2, "public const String TOO_MANY_ROWS = \"A page holds at most 200 detail rows.\";"},
            {2, "//True when a grid posts more rows than the record basicId's grid holds: the rows "
                "that the request"},
            {2,
             "//names by any of the grid's fields, whatever their numbering, each a number after "
             "a field's name"},
            {2, "public bool HasTooManyRows(System.Web.UI.Page page, String prefix, String[] "
                "fields, String table, String link, String basicId)"},
            {2, "{"},
            {3, "int limit = DetailRowLimit(table, link, basicId);"},
            {3, "ArrayList names = new ArrayList(page.Request.QueryString.AllKeys);"},
            {3, "names.AddRange(page.Request.Form.AllKeys);"},
            {3, "names.AddRange(page.Request.Cookies.AllKeys);"},
            {3, "Hashtable rows = new Hashtable();"},
            {3, "foreach (String name in names)"},
            {3, "{"},
            {4, "String row = PostedRowNumber(name, prefix, fields);"},
            {4, "if (row != null)"},
            {5, "rows[row] = row;"},
            {4, "if (rows.Count > limit)"},
            {5, "return true;"},
            {3, "}"},
            {3, "return false;"},
            {2, "}"},
            {2, "//The most rows that the grid of the record basicId holds: the cap, or the rows "
                "that the record"},
            {2, "//already holds when they are more; the cap without a record"},
            {2, "public int DetailRowLimit(String table, String link, String basicId)"},
            {2, "{"},
            {3, "String number = ToSqlNumber(basicId, null);"},
            {3, "if (number == null)"},
            {4, "return MAX_DETAIL_ROWS;"},
            {3, "return Math.Max(MAX_DETAIL_ROWS, CountOf(\"SELECT COUNT(*) FROM \" + table + \" "
                "WHERE \" + link + \" = \" + number));"},
            {2, "}"},
            {2, "//The statement that locks the record id of the table for the request's save "
                "(DBHandler.BeginSave),"},
            {2, "//so that another save of the record waits for it; null without a record"},
            {2, "public String RecordLockString(String table, String key, String id)"},
            {2, "{"},
            {3, "String number = ToSqlNumber(id, null);"},
            {3, "if (number == null)"},
            {4, "return null;"},
            {3,
             "return \"SELECT \" + key + \" FROM \" + table + \" WITH (UPDLOCK, ROWLOCK) WHERE \" "
             "+ key + \" = \" + number;"},
            {2, "}"},
            {2, "//The statement that locks the table for the request's save: every other save "
                "that locks it waits"},
            {2, "public String TableLockString(String table)"},
            {2, "{"},
            {3, "return \"SELECT COUNT(*) FROM \" + table + \" WITH (TABLOCKX, HOLDLOCK)\";"},
            {2, "}"},
            {2, "//The number that the counting query answers"},
            {2, "int CountOf(String sqlString)"},
            {2, "{"},
            {3, "DataTable count = new DBHandler().ExecuteQuery(sqlString);"},
            {3, "return count.Rows.Count > 0 ? Convert.ToInt32(count.Rows[0][0]) : 0;"},
            {2, "}"},
            {2, "//True when the post adds rows to the record basicId and the record would then "
                "hold more than"},
            {2, "//the cap: its stored rows that the post does not delete and the new ones"},
            {2, "public bool AddsTooManyRows(System.Web.UI.Page page, String prefix, String table, "
                "String key, String link, String basicId)"},
            {2, "{"},
            {3, "String number = ToSqlNumber(basicId, null);"},
            {3, "int limit = DetailRowLimit(table, link, basicId);"},
            {3, "int added = 0;"},
            {3, "String deleted = \"\";"},
            {3, "for (int row = 1; row <= limit && page.Request.Form[prefix + \"inp\" + row] != "
                "null; row++)"},
            {3, "{"},
            {4, "String id = page.Request.Form[prefix + \"id\" + row];"},
            {4, "String stored = ToSqlNumber(id, null);"},
            {4, "if (page.Request.Form[prefix + \"delete\" + row] == null)"},
            {5, "added += id == \"0\" ? 1 : 0;"},
            {4, "else if (stored != null)"},
            {5, "deleted += \", \" + stored;"},
            {3, "}"},
            {3, "if (added == 0 || number == null)"},
            {4, "return false;"},
            {3, "String sqlString = \"SELECT COUNT(*) FROM \" + table + \" WHERE \" + link + \" = "
                "\" + number;"},
            {3, "if (deleted != \"\")"},
            {4, "sqlString += \" AND \" + key + \" NOT IN (\" + deleted.Substring(2) + \")\";"},
            {3, "return CountOf(sqlString) + added > MAX_DETAIL_ROWS;"},
            {2, "}"},
            {2, "//The digits that follow the longest of the fields' names in a posted name, null "
                "when none does"},
            {2, "String PostedRowNumber(String name, String prefix, String[] fields)"},
            {2, "{"},
            {3, "if (name == null || !name.StartsWith(prefix, StringComparison.Ordinal))"},
            {4, "return null;"},
            {3, "String rest = name.Substring(prefix.Length);"},
            {3, "String row = null;"},
            {3, "int longest = -1;"},
            {3, "foreach (String field in fields)"},
            {3, "{"},
            {4, "if (field.Length <= longest || rest.Length <= field.Length || "
                "!rest.StartsWith(field, StringComparison.Ordinal))"},
            {5, "continue;"},
            {4, "String number = rest.Substring(field.Length);"},
            {4, "bool digits = true;"},
            {4, "foreach (char c in number)"},
            {5, "digits = digits && c >= '0' && c <= '9';"},
            {4, "if (digits)"},
            {4, "{"},
            {5, "row = number;"},
            {5, "longest = field.Length;"},
            {4, "}"},
            {3, "}"},
            {3, "return row;"},
            {2, "}"},
            {2, "//True for no value (\"null\", a list's item for none), a column kept and the key "
                "of a record of the table that is"},
            {2, "//not deleted: the values that a combo of the table offers, and the stored value "
                "that a save keeps"},
            {2,
             "public bool IsOfferedKey(String table, String key, Object value, bool softDeleted)"},
            {2, "{"},
            {3, "if (KeptOf(value) != null)"},
            {4, "return true;"},
            {3, "String text = value as String;"},
            {3, "if (String.IsNullOrEmpty(text) || text == \"null\")"},
            {4, "return true;"},
            {3, "String number = ToSqlNumber(text, null);"},
            {3, "if (number == null)"},
            {4, "return false;"},
            {3,
             "String sqlString = \"SELECT \" + key + \" FROM \" + table + \" WHERE \" + key + \" = "
             "\" + number;"},
            {3, "if (softDeleted)"},
            {4, "sqlString += \" AND Is_Deleted = 'N'\";"},
            {3, "return new DBHandler().ExecuteQuery(sqlString).Rows.Count > 0;"},
            {2, "}"},
            {2, "//The refusal of a save (refusal, the page's own word for it) naming the field "
                "caption, in its row of"},
            {2, "//a detail grid when row is set, when its value is not one that its list offers "
                "(IsOfferedKey); else null"},
            {2, "public String UnofferedKeyRefusal(String table, String key, Object value, bool "
                "softDeleted, String refusal, String caption, String row)"},
            {2, "{"},
            {3, "return IsOfferedKey(table, key, value, softDeleted) ? null : "
                "UnofferedChoiceRefusal(refusal, caption, row);"},
            {2, "}"},
            {2, "//True for no value (\"null\", empty), a column kept and one of the items: the "
                "values that a list or a radio"},
            {2, "//list of typed-in items offers, and the stored value that a save keeps"},
            {2, "public bool IsOfferedItem(String[] items, Object value)"},
            {2, "{"},
            {3, "String text = value as String;"},
            {3, "return KeptOf(value) != null || String.IsNullOrEmpty(text) || text == \"null\" || "
                "Array.IndexOf(items, text) >= 0;"},
            {2, "}"},
            {2, "//The same refusal when the value is not one of the typed-in items that its list "
                "offers (IsOfferedItem)"},
            {2, "public String UnofferedItemRefusal(String[] items, Object value, String refusal, "
                "String caption, String row)"},
            {2, "{"},
            {3, "return IsOfferedItem(items, value) ? null : UnofferedChoiceRefusal(refusal, "
                "caption, row);"},
            {2, "}"},
            {2, "static String UnofferedChoiceRefusal(String refusal, String caption, String row)"},
            {2, "{"},
            {3,
             "return refusal + \" Please select \" + caption + (row == null ? \"\" : \" in row no "
             "\" + row) + \" among the choices offered.\";"},
            {2, "}"},
        });
}

// AreRowsNumbered accepts only rows numbered 1 to n without gaps: "inp" + n must be sent once
// holding n, its "id" at most once, and no two rows may name one stored id; ids that are not
// numbers or are 0 skip the duplicate test. Every posted "inp", "id" or "delete" name of the grid
// must then carry a row from 1 to n written without leading zeros: with two rows, "delete3" and
// "id02" both fail. Boxed decimals compare by value in ArrayList.Contains, and ToSqlNumber has
// already turned "7.0" into "7", so both spellings count as one id.
void UtilHandlerWriter::WriteRowNumberCheck()
{
    WriteCodeLines(
        m_file,
        {
            {2, "//The answer to a post whose detail rows are not numbered as its page numbers "
                "them"},
            {2, "public const String ROWS_MISNUMBERED = \"The detail rows were not sent numbered "
                "1, 2, 3 and so on, each once: nothing was saved.\";"},
            {2, "//True when the post numbers a grid's rows as its page does: rows 1, 2, ... "
                "each with its numbering"},
            {2, "//input sent once holding its number, no row input of the grid named beyond "
                "them, and no stored"},
            {2, "//row named by two of them"},
            {2, "public bool AreRowsNumbered(System.Web.UI.Page page, String prefix)"},
            {2, "{"},
            {3, "System.Collections.Specialized.NameValueCollection form = page.Request.Form;"},
            {3, "ArrayList stored = new ArrayList();"},
            {3, "int rows = 0;"},
            {3, "for (String[] numbers = form.GetValues(prefix + \"inp1\"); numbers != null; "
                "numbers = form.GetValues(prefix + \"inp\" + (rows + 1)))"},
            {3, "{"},
            {4, "rows++;"},
            {4, "String[] ids = form.GetValues(prefix + \"id\" + rows);"},
            {4, "if (numbers.Length != 1 || numbers[0] != rows.ToString() || (ids != null && "
                "ids.Length != 1))"},
            {5, "return false;"},
            {4, "String number = ids == null ? null : ToSqlNumber(ids[0], null);"},
            {4, "decimal id;"},
            {4, "if (number == null || !Decimal.TryParse(number, "
                "System.Globalization.NumberStyles.AllowLeadingSign | "
                "System.Globalization.NumberStyles.AllowDecimalPoint,"},
            {5, "System.Globalization.CultureInfo.InvariantCulture, out id) || id == 0)"},
            {5, "continue;"},
            {4, "if (stored.Contains(id))"},
            {5, "return false;"},
            {4, "stored.Add(id);"},
            {3, "}"},
            {3, "String[] inputs = { \"inp\", \"id\", \"delete\" };"},
            {3, "foreach (String name in form.AllKeys)"},
            {3, "{"},
            {4, "String row = PostedRowNumber(name, prefix, inputs);"},
            {4, "int named;"},
            {4, "if (row != null && (!Int32.TryParse(row, out named) || named < 1 || named > rows "
                "|| row != named.ToString()))"},
            {5, "return false;"},
            {3, "}"},
            {3, "return true;"},
            {2, "}"},
        });
}

// IsDetailOf appends the link test to RecordLockString's locking select, so one statement both
// checks that the row belongs to the master and takes its update lock; a non-numeric detail or
// master id returns false without a query.
void UtilHandlerWriter::WriteDetailCheck()
{
    WriteCodeLines(
        m_file,
        {
            {2, "//True when the row detailId of the table is one whose link field holds the "
                "master key; the"},
            {2, "//request's save then holds the row locked, so that it stays until the save "
                "ends"},
            {2, "public bool IsDetailOf(String table, String key, String linkField, String "
                "detailId, String masterKey)"},
            {2, "{"},
            {3, "String lockString = RecordLockString(table, key, detailId);"},
            {3, "String master = ToSqlNumber(masterKey, null);"},
            {3, "if (lockString == null || master == null)"},
            {4, "return false;"},
            {3, "return new DBHandler().ExecuteQuery(lockString + \" AND \" + linkField + \" = "
                "\" + master).Rows.Count == 1;"},
            {2, "}"},
        });
}

// KeepPageMessage and TakePageMessage pass a message through the session to the next page;
// TakePageMessage removes it, so a reload shows it once. ShowMessage HTML-encodes the text and
// picks the notice class when it contains "Successfully"; an empty message clears the text and
// leaves the label's class as it was.
void UtilHandlerWriter::WritePageMessage()
{
    WriteCodeLines(m_file,
                   {
                       {2, "//Keeps the message for the page that the answer sends the browser to"},
                       {2, "public void KeepPageMessage(System.Web.UI.Page page, String message)"},
                       {2, "{"},
                       {3, "page.Session[\"page_message\"] = message;"},
                       {2, "}"},
                       {2, "//The message that the site kept for this page, once; \"\" when none"},
                       {2, "public String TakePageMessage(System.Web.UI.Page page)"},
                       {2, "{"},
                       {3, "String message = Convert.ToString(page.Session[\"page_message\"]);"},
                       {3, "page.Session.Remove(\"page_message\");"},
                       {3, "return message;"},
                       {2, "}"},
                       {2, "//Shows the message kept for the page in its label"},
                       {2, "public void ShowPageMessage(System.Web.UI.Page page, "
                           "System.Web.UI.WebControls.Label label)"},
                       {2, "{"},
                       {3, "ShowMessage(label, TakePageMessage(page));"},
                       {2, "}"},
                       {2, "//Shows the message in the label, a save's as a notice, any other as a "
                           "refusal"},
                       {2, "public void ShowMessage(System.Web.UI.WebControls.Label label, String "
                           "message)"},
                       {2, "{"},
                       {3, "label.Text = System.Web.HttpUtility.HtmlEncode(message);"},
                       {3, "if (message != \"\")"},
                       {4, "label.CssClass = message.IndexOf(\"Successfully\") >= 0 ? "
                           "\"MessageClass\" : \"ErrMessageStyle\";"},
                       {2, "}"},
                   });
}

// UploadRefusal checks in order: control or uncarried characters, an executable name, then a name
// that is empty or dots and blanks only, whose SafeFileName form passes 200 UTF-8 bytes, or that
// with the 8-character folder and "/" overruns the column: a 42-character safe name needs 8 + 1 +
// 42 = 51, too long for a column of 50. Last come names the file system cannot store.
// NoteUnkeptUpload ignores an empty box, writes the note beside it and appends that note to the
// message after a full stop, unless the message already holds it.
void UtilHandlerWriter::WriteUploadStore()
{
    // SaveUpload takes 8 hex characters of a new GUID for the folder, trying again while that
    // folder exists, records the path in the request's list before writing, and returns folder +
    // "/" + safe name. KeepSavedUploads empties the list, directly or through KeepHeldUploads once
    // HoldSavedUploads has marked the request; RemoveUnkeptUploads deletes what the list still
    // holds, with each folder. SafeFileName writes each listed character, and a leading dot, as
    // "~" and two hex digits: "a#b.txt" becomes "a~23b.txt", which GetUploadName turns back.
    // IsOverRequestLimit compares the request's bytes with the configured limit in kilobytes times
    // 1024.
    WriteCodeLines(
        m_file,
        {
            {2, "//Why a file of that name is not taken, null when it is: a name holding a "
                "control character, a"},
            {2, "//file that the server could run, a name"},
            {2, "//of no file (none, or dots and blanks only), one too long for the file system "
                "or, with its folder,"},
            {2, "//for the column that stores it (a column length of 0 holds any), or one that "
                "the file system cannot store"},
            {2, "public String UploadRefusal(String name, int columnLength)"},
            {2, "{"},
            {3, "if (HasControlCharacter(name) || HasUncarriedCharacter(name))"},
            {4, "return \"The file was not uploaded: its name holds control characters.\";"},
            {3, "if (IsExecutableFile(name))"},
            {4, "return \"The file \" + name + \" was not uploaded: files of this type are not "
                "accepted.\";"},
            {3, "String safe = SafeFileName(name);"},
            {3, "if (name.Replace(\".\", \"\").Trim().Length == 0 || "
                "Encoding.UTF8.GetByteCount(safe) > 200 ||"},
            {4, "(columnLength > 0 && UPLOAD_FOLDER_LENGTH + 1 + safe.Length > columnLength))"},
            {4, "return \"The file was not uploaded: its name is missing, made of dots only or "
                "too long.\";"},
            {3, "if (IsUnstorableFileName(name))"},
            {4, "return \"The file \" + name + \" was not uploaded: the server cannot store a "
                "file of this name.\";"},
            {3, "return null;"},
            {2, "}"},
            {2, "//A refused save keeps no file: with a file in the box that a save takes (one "
                "with content), the note"},
            {2, "//beside the box says that it was not kept (or why it is not taken), and the "
                "message given back too"},
            {2, "public String NoteUnkeptUpload(System.Web.UI.HtmlControls.HtmlInputFile box, "
                "System.Web.UI.WebControls.Label note,"},
            {3, "String caption, int columnLength, String message)"},
            {2, "{"},
            {3, "if (box.PostedFile == null || box.PostedFile.ContentLength == 0)"},
            {4, "return message;"},
            {3, "String name = GetFileName(box.PostedFile.FileName);"},
            {3, "String said = UploadRefusal(name, columnLength);"},
            {3, "if (said == null)"},
            {4, "said = \"The file \" + name + \" chosen for \" + caption + \" was not kept: "
                "choose it again.\";"},
            {3, "note.Text = System.Web.HttpUtility.HtmlEncode(said);"},
            {3, "if (message.IndexOf(said) >= 0)"},
            {4, "return message;"},
            {3, "if (message.Length > 0 && !message.EndsWith(\".\") && !message.EndsWith(\"!\"))"},
            {4, "message += \".\";"},
            {3, "return (message + \" \" + said).TrimStart();"},
            {2, "}"},
            {2, "//True when the request is larger than the server takes: its form cannot be "
                "read"},
            {2, "public bool IsOverRequestLimit(System.Web.UI.Page page)"},
            {2, "{"},
            {3, "System.Web.Configuration.HttpRuntimeSection runtime = "
                "(System.Web.Configuration.HttpRuntimeSection)System.Web.Configuration."
                "WebConfigurationManager.GetSection(\"system.web/httpRuntime\");"},
            {3, "return page.Request.ContentLength > runtime.MaxRequestLength * 1024L;"},
            {2, "}"},
            {2, "//The length of the folder name that each upload gets"},
            {2, "const int UPLOAD_FOLDER_LENGTH = 8;"},
            {2, "//Saves an uploaded file into a folder of its own below the folder and returns "
                "the name to store:"},
            {2, "//that folder's name, \"/\" and the file's own name made safe to serve, which "
                "GetUploadName gives back."},
            {2, "//The request removes the file at its end unless KeepSavedUploads keeps it."},
            {2, "public String SaveUpload(System.Web.HttpPostedFile file, String folder, String "
                "name)"},
            {2, "{"},
            {3, "String own;"},
            {3, "do"},
            {4, "own = Guid.NewGuid().ToString(\"N\").Substring(0, UPLOAD_FOLDER_LENGTH);"},
            {3, "while (System.IO.Directory.Exists(System.IO.Path.Combine(folder, own)));"},
            {3, "System.IO.Directory.CreateDirectory(System.IO.Path.Combine(folder, own));"},
            {3, "String safe = SafeFileName(name);"},
            {3, "String path = System.IO.Path.Combine(System.IO.Path.Combine(folder, own), safe);"},
            {3, "SavedUploads().Add(path);"},
            {3, "file.SaveAs(path);"},
            {3, "return own + \"/\" + safe;"},
            {2, "}"},
            {2, "//The files of this request's uploads are held by a saved record"},
            {2, "public void KeepSavedUploads()"},
            {2, "{"},
            {3, "SavedUploads().Clear();"},
            {3, "System.Web.HttpContext.Current.Items.Remove(\"held_uploads\");"},
            {2, "}"},
            {2, "//The files of this request's uploads are held by a record that the request's "
                "open save wrote:"},
            {2, "//KeepHeldUploads keeps them once the save commits, else they are removed"},
            {2, "public void HoldSavedUploads()"},
            {2, "{"},
            {3, "System.Web.HttpContext.Current.Items[\"held_uploads\"] = true;"},
            {2, "}"},
            {2, "//The request's save committed: the files that its records hold are kept"},
            {2, "public void KeepHeldUploads()"},
            {2, "{"},
            {3, "if (System.Web.HttpContext.Current.Items[\"held_uploads\"] != null)"},
            {4, "KeepSavedUploads();"},
            {2, "}"},
            {2, "//Removes the files that this request saved for a record it did not save, with "
                "their folders"},
            {2, "public void RemoveUnkeptUploads()"},
            {2, "{"},
            {3, "foreach (String path in SavedUploads())"},
            {3, "{"},
            {4, "if (System.IO.File.Exists(path))"},
            {5, "System.IO.File.Delete(path);"},
            {4, "System.IO.Directory.Delete(System.IO.Path.GetDirectoryName(path));"},
            {3, "}"},
            {3, "KeepSavedUploads();"},
            {2, "}"},
            {2, "ArrayList SavedUploads()"},
            {2, "{"},
            {3, "System.Collections.IDictionary items = System.Web.HttpContext.Current.Items;"},
            {3, "if (items[\"saved_uploads\"] == null)"},
            {4, "items[\"saved_uploads\"] = new ArrayList();"},
            {3, "return (ArrayList)items[\"saved_uploads\"];"},
            {2, "}"},
            {2, "//The name with each character that a server refuses or reads apart in a path, "
                "\"~\" itself and"},
            {2, "//a leading \".\" written as \"~\" and two hex digits"},
            {2, "public String SafeFileName(String name)"},
            {2, "{"},
            {3, "StringBuilder safe = new StringBuilder();"},
            {3, "for (int i = 0; i < name.Length; i++)"},
            {3, "{"},
            {4, "char c = name[i];"},
            {4, "if (\"\\\"#%&*:<>?\\\\/|~\".IndexOf(c) >= 0 || (i == 0 && c == '.'))"},
            {5, "safe.Append(\"~\" + ((int)c).ToString(\"X2\"));"},
            {4, "else"},
            {5, "safe.Append(c);"},
            {3, "}"},
            {3, "return safe.ToString();"},
            {2, "}"},
            {2, "//The file's own name of a stored upload, for display"},
            {2, "public String GetUploadName(String stored)"},
            {2, "{"},
            {3, "String name = GetFileName(stored);"},
            {3, "StringBuilder own = new StringBuilder();"},
            {3, "for (int i = 0; i < name.Length; i++)"},
            {3, "{"},
            {4, "int value;"},
            {4, "if (name[i] == '~' && i + 2 < name.Length && Int32.TryParse(name.Substring(i + 1, "
                "2), System.Globalization.NumberStyles.AllowHexSpecifier, null, out value))"},
            {4, "{"},
            {5, "own.Append((char)value);"},
            {5, "i += 2;"},
            {4, "}"},
            {4, "else"},
            {5, "own.Append(name[i]);"},
            {3, "}"},
            {3, "return own.ToString();"},
            {2, "}"},
        });
}

// The ranges come from ControlCharacterRanges and are written flat, the first and last of each run
// in turn, so the array has two entries per range and HasControlCharacter steps by two. A
// surrogate pair is read as one code point and its second half skipped, so ranges above U+FFFF
// match.
void UtilHandlerWriter::WriteControlCharacterCheck()
{
    WriteCodeLines(m_file, {
                               {2, "//The characters that end a line or turn the text around "
                                   "wherever it is shown: the first and"},
                               {2, "//the last of each run"},
                           });
    m_file.Write(2, "static readonly int[] CONTROL_CHARACTERS = {");
    // The first pair follows the opening brace after a space, each later one after ", ".
    const char* separator = " ";
    for (const CharacterRange& range : ControlCharacterRanges())
    {
        // 32 bytes hold the longest pair, two six-digit code points written as "0x10FFFF,
        // 0x10FFFF", 18 characters and the terminator.
        char run[32];
        // %04X pads each code point to at least four hex digits; the casts give %X the unsigned
        // argument it expects.
        std::snprintf(run, sizeof run, "0x%04X, 0x%04X", static_cast<unsigned>(range.first),
                      static_cast<unsigned>(range.last));
        m_file.Write(0, "%s%s", separator, run);
        separator = ", ";
    }
    m_file.Write(0, " };\n");
    WriteCodeLines(m_file, {
                               {2, "//True when the text holds one of those characters"},
                               {2, "public bool HasControlCharacter(String text)"},
                               {2, "{"},
                               {3, "for (int i = 0; i < text.Length; i++)"},
                               {3, "{"},
                               {4, "int code = text[i];"},
                               {4, "if (Char.IsSurrogatePair(text, i))"},
                               {5, "code = Char.ConvertToUtf32(text, i++);"},
                               {4, "for (int run = 0; run < CONTROL_CHARACTERS.Length; run += 2)"},
                               {4, "{"},
                               {5, "if (code >= CONTROL_CHARACTERS[run] && code <= "
                                   "CONTROL_CHARACTERS[run + 1])"},
                               {6, "return true;"},
                               {4, "}"},
                               {3, "}"},
                               {3, "return false;"},
                               {2, "}"},
                           });
}

void UtilHandlerWriter::WriteXmlCharacterCheck()
{
    // IsStoredTextSentBack accepts a post equal to the stored text or to its CarriedText form, and
    // only when the stored text itself holds an uncarried character.
    WriteCodeLines(
        m_file,
        {
            {2, "//The length of the character at i when an XML document can carry it (2 for a "
                "surrogate pair); 0 for"},
            {2, "//a C0 control but tab, line feed and carriage return, U+FFFE, U+FFFF and a "
                "surrogate without its pair"},
            {2, "static int CarriedLength(String text, int i)"},
            {2, "{"},
            {3, "char c = text[i];"},
            {3, "if (Char.IsHighSurrogate(c) && i + 1 < text.Length && "
                "Char.IsLowSurrogate(text[i + 1]))"},
            {4, "return 2;"},
            {3, "if ((c < ' ' && c != '\\t' && c != '\\n' && c != '\\r') || c == '\\uFFFE' || "
                "c == '\\uFFFF' || Char.IsSurrogate(c))"},
            {4, "return 0;"},
            {3, "return 1;"},
            {2, "}"},
            {2, "//The index of the first character that no XML document can carry, -1 when there "
                "is none"},
            {2, "public int UncarriedIndex(String text)"},
            {2, "{"},
            {3, "for (int i = 0; i < text.Length; i++)"},
            {3, "{"},
            {4, "int length = CarriedLength(text, i);"},
            {4, "if (length == 0)"},
            {5, "return i;"},
            {4, "i += length - 1;"},
            {3, "}"},
            {3, "return -1;"},
            {2, "}"},
            {2, "//True when the text holds a character that no XML document can carry"},
            {2, "public bool HasUncarriedCharacter(String text)"},
            {2, "{"},
            {3, "return UncarriedIndex(text) >= 0;"},
            {2, "}"},
            {2, "//For pages written by earlier builds: true when a read-only box sent back its "
                "stored text, which"},
            {2, "//holds a character that no XML document can carry, as the page showed it"},
            {2, "public bool IsStoredTextSentBack(String posted, String stored)"},
            {2, "{"},
            {3, "return posted != null && stored != null && HasUncarriedCharacter(stored) &&"},
            {4, "(posted == stored || posted == CarriedText(stored));"},
            {2, "}"},
            {2, "//Where the character at the index stands as the user counts, from 1: a surrogate "
                "pair is one character"},
            {2, "public int CharacterPlace(String text, int index)"},
            {2, "{"},
            {3, "int place = 1;"},
            {3, "for (int i = 1; i <= index; i++)"},
            {3, "{"},
            {4, "if (!Char.IsSurrogatePair(text[i - 1], text[i]))"},
            {5, "place++;"},
            {3, "}"},
            {3, "return place;"},
            {2, "}"},
            {2, "//The text with each character that no XML document can carry replaced by "
                "U+FFFD, so that what is"},
            {2, "//stored shows whatever it holds"},
            {2, "public String CarriedText(String text)"},
            {2, "{"},
            {3, "if (!HasUncarriedCharacter(text))"},
            {4, "return text;"},
            {3, "StringBuilder carried = new StringBuilder(text.Length);"},
            {3, "for (int i = 0; i < text.Length; i++)"},
            {3, "{"},
            {4, "int length = CarriedLength(text, i);"},
            {4, "carried.Append(length == 0 ? \"\\uFFFD\" : text.Substring(i, length));"},
            {4, "i += Math.Max(length, 1) - 1;"},
            {3, "}"},
            {3, "return carried.ToString();"},
            {2, "}"},
        });
}

// RequestRefusal reads every value of the query, then of the form, naming each by the part of its
// key after the last "$", so a nested control's key such as "ctl00$Main$txtName" is reported as
// "txtName". ValueRefusal runs ReadPosted with only READ_MAY_BE_ABSENT and no length limit, so
// just the character checks can refuse: a character XML cannot carry, or U+FFFD. For a script's
// request the refusal is answered at once and the response ends.
void UtilHandlerWriter::WriteRequestRefusal()
{
    WriteCodeLines(
        m_file,
        {
            {2, "//Why a request to a page that reads its values without ReadPosted (a report, a "
                "print page) is"},
            {2, "//refused: the first value of its query or form that ReadPosted refuses, named "
                "by its field. A"},
            {2, "//script's request is answered so at once. Null when every value is taken"},
            {2, "public String RequestRefusal(System.Web.UI.Page page)"},
            {2, "{"},
            {3, "foreach (System.Collections.Specialized.NameValueCollection values in new "
                "System.Collections.Specialized.NameValueCollection[] { page.Request.QueryString, "
                "page.Request.Form })"},
            {3, "{"},
            {4, "foreach (String key in values.AllKeys)"},
            {4, "{"},
            {5, "String name = key == null ? \"\" : CarriedText(key.Substring(key.LastIndexOf('$') "
                "+ 1));"},
            {5, "foreach (String value in values.GetValues(key))"},
            {5, "{"},
            {6, "String refusal = ValueRefusal(value, name);"},
            {6, "if (refusal != null && IsScriptRequest(page))"},
            {7, "AnswerScriptRequest(page, refusal);"},
            {6, "if (refusal != null)"},
            {7, "return refusal;"},
            {5, "}"},
            {4, "}"},
            {3, "}"},
            {3, "return null;"},
            {2, "}"},
            {2, "//Why ReadPosted refuses the field's value as a text, null when it takes it"},
            {2, "public String ValueRefusal(String value, String caption)"},
            {2, "{"},
            {3, "try"},
            {3, "{"},
            {4, "ReadPosted(value, caption, caption, READ_MAY_BE_ABSENT, null, 0);"},
            {4, "return null;"},
            {3, "}"},
            {3, "catch (SaveRefusedException e)"},
            {3, "{"},
            {4, "return e.Message;"},
            {3, "}"},
            {2, "}"},
        });
}

void UtilHandlerWriter::WritePrintedReports()
{
    // The three RemoveUnsentPrintedReports overloads differ only in how they reach the folder: a
    // mapped path as given, the page's Server.MapPath, or HostingEnvironment.MapPath where no page
    // is at hand, as in ApplicationModule at start-up.
    WriteCodeLines(
        m_file,
        {
            {2, "//Keeps a printed report for the session that printed it, under a random name in "
                "a folder that the"},
            {2, "//server never serves, and returns that name"},
            {2, "public String KeepPrintedReport(System.Web.UI.Page page, Byte[] document)"},
            {2, "{"},
            {3, "String folder = PrintedReportsFolder(page);"},
            {3, "String name = NewToken();"},
            {3, "System.IO.File.WriteAllBytes(System.IO.Path.Combine(folder, name), document);"},
            {3, "page.Session[\"printed_report_\" + name] = name;"},
            {3, "return name;"},
            {2, "}"},
            {2, "//Answers the printed report of that name to the session that printed it, once, "
                "and removes it;"},
            {2, "//any other request finds nothing"},
            {2, "public void SendPrintedReport(System.Web.UI.Page page, String name)"},
            {2, "{"},
            {3, "String folder = PrintedReportsFolder(page);"},
            {3, "System.Web.HttpResponse response = page.Response;"},
            {3, "//The file's name is the one the session keeps, never the request's"},
            {3, "String kept = page.Session[\"printed_report_\" + name] as String;"},
            {3, "String path = kept == null ? null : System.IO.Path.Combine(folder, kept);"},
            {3, "if (path == null || !System.IO.File.Exists(path))"},
            {3, "{"},
            {4, "response.StatusCode = 404;"},
            {4, "response.End();"},
            {3, "}"},
            {3, "page.Session.Remove(\"printed_report_\" + name);"},
            {3, "Byte[] document = System.IO.File.ReadAllBytes(path);"},
            {3, "System.IO.File.Delete(path);"},
            {3, "response.Clear();"},
            {3, "response.ContentType = \"application/pdf\";"},
            {3, "response.Cache.SetCacheability(System.Web.HttpCacheability.NoCache);"},
            {3, "response.BinaryWrite(document);"},
            {3, "response.End();"},
            {2, "}"},
            {2, "//The folder of the printed reports, made when missing, without the reports "
                "not sent in time"},
            {2, "String PrintedReportsFolder(System.Web.UI.Page page)"},
            {2, "{"},
            {3, "String folder = page.Server.MapPath(PRINTED_REPORTS);"},
            {3, "System.IO.Directory.CreateDirectory(folder);"},
            {3, "RemoveUnsentPrintedReports(folder);"},
            {3, "return folder;"},
            {2, "}"},
            {2, "const String PRINTED_REPORTS = \"~/App_Data/PrintedReports\";"},
            {2, "//Removes the printed reports of the folder that were not sent within ten "
                "minutes"},
            {2, "public static void RemoveUnsentPrintedReports(String folder)"},
            {2, "{"},
            {3, "if (!System.IO.Directory.Exists(folder))"},
            {4, "return;"},
            {3, "foreach (String old in System.IO.Directory.GetFiles(folder))"},
            {3, "{"},
            {4, "if (System.IO.File.GetLastWriteTimeUtc(old) < DateTime.UtcNow.AddMinutes(-10))"},
            {5, "System.IO.File.Delete(old);"},
            {3, "}"},
            {2, "}"},
            {2, "//Removes the printed reports that were not sent in time, on any request of a "
                "print page"},
            {2, "public void RemoveUnsentPrintedReports(System.Web.UI.Page page)"},
            {2, "{"},
            {3, "RemoveUnsentPrintedReports(page.Server.MapPath(PRINTED_REPORTS));"},
            {2, "}"},
            {2, "//At the application's start, the printed reports that were not sent in time"},
            {2, "public static void RemoveUnsentPrintedReports()"},
            {2, "{"},
            {3, "RemoveUnsentPrintedReports(System.Web.Hosting.HostingEnvironment.MapPath("
                "PRINTED_REPORTS));"},
            {2, "}"},
        });
}

// Init may run once for each HttpApplication instance; the lock on the type and the static flag
// make the start-up cleanup run once per application domain. The added handler puts
// X-Frame-Options on every response but forbids storing only when the handler is a Page, so files
// sent by UploadedFileHandler are not marked no-store by it.
void UtilHandlerWriter::WriteApplicationModule()
{
    WriteCodeLines(
        m_file,
        {
            {1, "//Runs with every request of the application: at its start it removes the printed "
                "reports left unsent;"},
            {1, "//every answer, error pages included, forbids other sites to frame it, and no "
                "page is kept by"},
            {1, "//the browser, so that none shows a record again once its session has ended"},
            {1, "public class ApplicationModule : System.Web.IHttpModule"},
            {1, "{"},
            {2, "static bool started = false;"},
            {2, "public void Init(System.Web.HttpApplication application)"},
            {2, "{"},
            {3, "lock (typeof(ApplicationModule))"},
            {3, "{"},
            {4, "if (!started)"},
            {5, "UtilHandler.RemoveUnsentPrintedReports();"},
            {4, "started = true;"},
            {3, "}"},
            {3, "application.PreSendRequestHeaders += delegate(Object sender, EventArgs e)"},
            {3, "{"},
            {4, "System.Web.HttpApplication current = (System.Web.HttpApplication)sender;"},
            {4, "current.Response.AddHeader(\"X-Frame-Options\", \"SAMEORIGIN\");"},
            {4, "if (current.Context.Handler is System.Web.UI.Page)"},
            {5, "current.Response.Cache.SetNoStore();"},
            {3, "};"},
            {2, "}"},
            {2, "public void Dispose()"},
            {2, "{"},
            {2, "}"},
            {1, "}"},
        });
}

// UploadedFileHandler answers requests for files under ~/uploadedData/: paths outside that folder
// and web.config get a 404, a caller without a login goes to the login page, a session that must
// set its password or whose role holds the file in no form is refused, a changed account's session
// is ended, and the file is sent as an attachment. IReadOnlySessionState gives it the session to
// read.
void UtilHandlerWriter::WriteUploadedFileHandler()
{
    WriteCodeLines(
        m_file,
        {
            {0, "//Sends the uploaded files as downloads, never as pages of the application, and "
                "only to a login"},
            {0, "//whose role opens a page of a form that holds the file; outside the namespace, "
                "so that the upload"},
            {0, "//folder's configuration names it alike in every project"},
            {0, "public class UploadedFileHandler : System.Web.IHttpHandler, "
                "System.Web.SessionState.IReadOnlySessionState"},
            {0, "{"},
        });
    // UPLOAD_COLUMNS is written first; IsHeldForRole reads its five entries per row.
    WriteUploadColumns();
    // A project without a base module gives an empty name, so LOGIN_PAGE becomes
    // "~//UI/Login.aspx".
    const Module* base = m_project.GetBaseModule();
    m_file.Write(1, "const String LOGIN_PAGE = \"~/%s/UI/Login.aspx\";\n",
                 EscapeCSharpString(base != nullptr ? base->GetName() : CString()));
    // Both paths are made full before the StartsWith test, so relative parts such as ".." are
    // resolved before the request is held against the upload folder; nosniff is added before any
    // refusal.
    WriteCodeLines(
        m_file,
        {
            {1, "public bool IsReusable"},
            {1, "{"},
            {2, "get { return true; }"},
            {1, "}"},
            {1, "public void ProcessRequest(System.Web.HttpContext context)"},
            {1, "{"},
            {2, "String folder = System.IO.Path.GetFullPath(context.Server.MapPath(\"~/"
                "uploadedData/\"));"},
            {2, "String path = System.IO.Path.GetFullPath(context.Request.PhysicalPath);"},
            {2, "context.Response.AddHeader(\"X-Content-Type-Options\", \"nosniff\");"},
            {2, "if (!path.StartsWith(folder) || System.IO.Path.GetFileName(path).ToLower() == "
                "\"web.config\")"},
            {2, "{"},
            {3, "context.Response.StatusCode = 404;"},
            {3, "return;"},
            {2, "}"},
        });
    // The handler is outside the namespace, so UtilHandler is reached through m_namespace;
    // LoggedInRole applies the same session and cookie test as the page guard.
    m_file.Write(2,
                 "Object role = new %s.UtilHandler().LoggedInRole(context.Session, "
                 "context.Request);\n",
                 m_namespace);
    // The login test comes before the existence test, so a caller without a login is redirected
    // whether or not the file exists. The path relative to the folder, its backslashes turned to
    // "/", is the "folder/name" form that SaveUpload returns and the upload columns store.
    WriteCodeLines(m_file, {
                               {2, "if (role == null)"},
                               {2, "{"},
                               {3, "context.Response.Redirect(LOGIN_PAGE);"},
                               {3, "return;"},
                               {2, "}"},
                               {2, "if (!System.IO.File.Exists(path))"},
                               {2, "{"},
                               {3, "context.Response.StatusCode = 404;"},
                               {3, "return;"},
                               {2, "}"},
                               {2, "if (context.Session[\"password_required\"] != null || "
                                   "!IsHeldForRole(context.Session, role.ToString(), "
                                   "path.Substring(folder.Length).Replace('\\\\', '/')))"},
                               {2, "{"},
                               {3, "context.Response.Redirect(LOGIN_PAGE + \"?Refused=1\");"},
                               {3, "return;"},
                               {2, "}"},
                           });
    // A changed account abandons the session as RefusedPageTarget does; the attachment disposition
    // then makes the browser download the file instead of showing it, its name URL-encoded.
    m_file.Write(2, "if (!new %s.UtilHandler().IsAccountUnchanged(context.Session))\n",
                 m_namespace);
    WriteCodeLines(
        m_file,
        {
            {2, "{"},
            {3, "context.Session.Abandon();"},
            {3, "context.Response.Redirect(LOGIN_PAGE);"},
            {3, "return;"},
            {2, "}"},
            {2, "context.Response.ContentType = \"application/octet-stream\";"},
            {2, "context.Response.AddHeader(\"Content-Disposition\", \"attachment; "
                "filename=\\\"\" + System.Web.HttpUtility.UrlPathEncode("
                "System.IO.Path.GetFileName(path)) + \"\\\"\");"},
            {2, "context.Response.TransmitFile(path);"},
            {1, "}"},
            {1, "//True when the stored name is in a live row's column of a form of which the "
                "role opens a page,"},
            {1, "//on the change-password form in the session's own account"},
            {1, "bool IsHeldForRole(System.Web.SessionState.HttpSessionState session, String "
                "role, String stored)"},
            {1, "{"},
        });
    m_file.Write(2, "%s.ASPXMenuWriter menus = new %s.ASPXMenuWriter();\n", m_namespace,
                 m_namespace);
    // A missing or non-numeric login id becomes "0" in the own-account condition.
    m_file.Write(2,
                 "String account = new %s.UtilHandler().ToSqlNumber(Convert.ToString(session["
                 "\"login_id\"]), \"0\");\n",
                 m_namespace);
    // The stored name is quoted as N'...' with its quotes doubled, the form SqlValue gives a text.
    m_file.Write(2,
                 "String value = \"N'\" + new %s.UtilHandler().ReplaceSingleQuoteInString(stored) "
                 "+ \"'\";\n",
                 m_namespace);
    // For each upload column, opens is true when the role may open any of its form's pages, joined
    // with "|" by WriteUploadColumns; the query looks for a row holding exactly this stored name,
    // with the soft-delete condition of entry 3 and, where entry 4 names a key, only the session's
    // own account.
    WriteCodeLines(m_file,
                   {
                       {2, "for (int i = 0; i < UPLOAD_COLUMNS.GetLength(0); i++)"},
                       {2, "{"},
                       {3, "bool opens = false;"},
                       {3, "foreach (String page in UPLOAD_COLUMNS[i, 2].Split('|'))"},
                       {4, "opens = opens || menus.MayOpen(role, page);"},
                       {3, "String query = \"SELECT \" + UPLOAD_COLUMNS[i, 1] + \" FROM \" "
                           "+ UPLOAD_COLUMNS[i, 0] + \" WHERE \" + UPLOAD_COLUMNS[i, 1] + "
                           "\" = \" + value + UPLOAD_COLUMNS[i, 3];"},
                       {3, "if (UPLOAD_COLUMNS[i, 4] != \"\")"},
                       {4, "query += \" AND \" + UPLOAD_COLUMNS[i, 4] + \" = \" + account;"},
                   });
    // The query runs only when the role opens a page of that form, and the first column with a
    // matching row grants the file; with none, false refuses it.
    m_file.Write(3, "if (opens && new %s.DBHandler().ExecuteQuery(query).Rows.Count > 0)\n",
                 m_namespace);
    WriteCodeLines(m_file, {
                               {4, "return true;"},
                               {2, "}"},
                               {2, "return false;"},
                               {1, "}"},
                               {0, "}"},
                           });
}

void UtilHandlerWriter::WriteUploadColumns()
{
    m_file.Write(1, "//The columns that hold uploaded files: table, column, the pages of the "
                    "form that saves them,\n");
    m_file.Write(1, "//the condition of a row that is not deleted and, on a form of the "
                    "session's own account, the\n");
    m_file.Write(1, "//key that holds its id\n");
    m_file.Write(1, "static readonly String[,] UPLOAD_COLUMNS = new String[,] {\n");
    for (const UploadColumn& column : UploadColumns(m_project))
    {
        std::string pages;
        // The pages are joined with "|", which IsHeldForRole splits on.
        for (const std::string& page : column.pages)
            pages += (pages.empty() ? "" : "|") + page;
        // The fourth entry is a fixed condition written as it stands, " AND Is_Deleted = 'N'" or
        // empty, which IsHeldForRole appends straight to its query; the other four are escaped as
        // C# string literals.
        m_file.Write(2, "{\"%s\", \"%s\", \"%s\", \"%s\", \"%s\"},\n",
                     EscapeCSharpString(CString(column.table.c_str())),
                     EscapeCSharpString(CString(column.column.c_str())),
                     EscapeCSharpString(CString(pages.c_str())),
                     column.softDeleted ? " AND Is_Deleted = 'N'" : "",
                     EscapeCSharpString(CString(column.ownRowKey.c_str())));
    }
    // A project with no upload columns writes an array without rows, and IsHeldForRole then
    // refuses every file.
    m_file.Write(1, "};\n");
}
