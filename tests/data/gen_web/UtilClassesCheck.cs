// Runs the generated Util classes of the project "Shop" and checks what they return; exits
// with 1 and names every failed check.
using System;
using System.Data;
using System.Web.UI.WebControls;
using System.Xml;
using Shop;

public class UtilClassesCheck
{
    static int failures = 0;

    static void Check(string what, object expected, object actual)
    {
        if (Object.Equals(expected, actual))
            return;
        Console.WriteLine("FAILED " + what + ": expected [" + expected + "], got [" + actual + "]");
        failures++;
    }

    // What the reader gives for the posted text by the rule, else the message of its refusal.
    static object Read(UtilHandler util, object text, object rule, object row, int length)
    {
        try
        {
            return util.ReadPosted((string)text, "qty", "Quantity", (int)rule, (string)row, length);
        }
        catch (SaveRefusedException e)
        {
            return e.Message;
        }
    }

    // The key read from the request, else the message of its refusal.
    static object KeyRead(UtilHandler util, string text, string name)
    {
        try
        {
            return util.ReadKey(text, name);
        }
        catch (SaveRefusedException e)
        {
            return e.Message;
        }
    }

    static void CheckUtilHandler()
    {
        UtilHandler util = new UtilHandler();
        Check("long year", "12/25/2008", util.ConvertDate("25/12/2008 10:00"));
        Check("short year", "12/25/08", util.ConvertDate("25/12/08"));
        Check("dashes", "12/25/2008", util.ConvertDate("25-12-2008"));
        Check("no separator", "2008", util.ConvertDate("2008"));
        Check("empty date", "", util.ConvertDate(""));
        Check("quotes doubled", "O''Brien''s", util.ReplaceSingleQuoteInString("O'Brien's"));
        Check("xml", "&lt;a &amp; &apos;b&apos;&gt;&quot;", util.ConvertToXML("<a & 'b'>\""));
        Check("xml of what no XML carries", "a\uFFFDb\uFFFD&amp;\uFFFD\uFFFD\t\uD83D\uDE00\uFFFD",
              util.ConvertToXML("a\u0001b\u000B&\uFFFE\uDC00\t\uD83D\uDE00\uD800"));
        Check("upload name with U+FFFE", "The file was not uploaded: its name holds control characters.",
              util.UploadRefusal("a\uFFFE.txt", 0));
        // A post that sends back what the page shows of a stored value keeps the column as stored:
        // a KeptColumn, which no text is, also for a text with a character that the page shows as
        // U+FFFD, a one-line box's text without its line breaks and a text area's with other line
        // ends; a column kept is written as the stored column, whatever the column's kind.
        KeptColumn kept = util.Kept("[t]", "[c]", "[t_id]", " 05 ");
        Check("kept value", "(SELECT [c] FROM [t] WHERE [t_id] = 5)", util.SqlValue(kept, UtilHandler.SQL_NUMBER));
        Check("kept of no key", "The form did not send a valid [t_id].", KeyRead(util, "5; x", "[t_id]"));
        DataTable record = new DataTable();
        record.Columns.Add("c", typeof(object));
        DataTable none = record.Clone();
        record.Rows.Add(new object[] { "a\u0001b" });
        Check("kept untouched", "True False False False False",
              (util.KeptIfSentBack("a\uFFFDb", record, "c", UtilHandler.SHOWN_TEXT, kept) == kept) + " " +
              (util.KeptIfSentBack("a\uFFFDc", record, "c", UtilHandler.SHOWN_TEXT, kept) == kept) + " " +
              (util.KeptIfSentBack(null, record, "c", UtilHandler.SHOWN_TEXT, kept) == kept) + " " +
              (util.KeptIfSentBack("a\u0001b", none, "c", UtilHandler.SHOWN_TEXT, kept) == kept) + " " +
              (util.KeptIfSentBack("a\u0001b", record, "d", UtilHandler.SHOWN_TEXT, kept) == kept));
        // Each stored value, the post that sends back what its control shows, whether that keeps it:
        // a radio list checks the item of its value trimmed, none for another value, which a choice
        // of an item then changes; a text area holds its whole text, a first line break too.
        object[,] shownValues = {
            { DBNull.Value, "", UtilHandler.SHOWN_TEXT, true }, { DBNull.Value, "null", UtilHandler.SHOWN_CHOICE, true },
            { 6, "6", UtilHandler.SHOWN_CHOICE, true }, { 6, "7", UtilHandler.SHOWN_CHOICE, false },
            { 1e40, "1E+40", UtilHandler.SHOWN_LINE, true }, { " G ", "G", UtilHandler.SHOWN_TRIMMED, true },
            { "X", "C", UtilHandler.SHOWN_TRIMMED, false }, { "g", "G", UtilHandler.SHOWN_TRIMMED, false },
            { "a\tb@x\nc", "a\tb@xc", UtilHandler.SHOWN_LINE, true }, { "a\r\nb", "ab", UtilHandler.SHOWN_LINE, true },
            { "a\nb", "a\nb", UtilHandler.SHOWN_LINE, false },
            { "a\rb\nc", "a\nb\nc", UtilHandler.SHOWN_TEXT, true }, { "a\rb\nc", "a\r\nb\r\nc", UtilHandler.SHOWN_TEXT, true },
            { "a\nb", "ab", UtilHandler.SHOWN_TEXT, false }, { "\r\n\nlead", "\n\nlead", UtilHandler.SHOWN_TEXT, true },
            { "\nlead", "lead", UtilHandler.SHOWN_TEXT, false }, { "lead", "\nlead", UtilHandler.SHOWN_TEXT, false },
            { DBNull.Value, null, UtilHandler.SHOWN_CHECK, true }, { "yes", null, UtilHandler.SHOWN_CHECK, true },
            { " on", "on", UtilHandler.SHOWN_CHECK, true }, { "on", null, UtilHandler.SHOWN_CHECK, false },
            { DBNull.Value, "on", UtilHandler.SHOWN_CHECK, false } };
        for (int i = 0; i < shownValues.GetLength(0); i++)
        {
            record.Rows[0]["c"] = shownValues[i, 0];
            Check("kept as shown [" + shownValues[i, 0] + "] sent back as [" + shownValues[i, 1] + "]", shownValues[i, 3],
                  util.KeptIfSentBack((string)shownValues[i, 1], record, "c", (int)shownValues[i, 2], kept) == kept);
        }
        // A page written by an earlier build keeps a text as it did.
        record.Rows[0]["c"] = "a\nb";
        Check("earlier kept text", "kept (none)", util.KeptIfShown("ab", record, "c", UtilHandler.SHOWN_LINE, "kept") + " " +
              (util.KeptIfShown("a", record, "c", UtilHandler.SHOWN_LINE, "kept") ?? "(none)"));
        // No text is a column kept: a text spelling one is written as the text it is.
        Check("posted kept not", "N'\u0000(SELECT [password] FROM [useraccount] WHERE [useraccount_id] = 1)' null",
              util.SqlValue("\u0000(SELECT [password] FROM [useraccount] WHERE [useraccount_id] = 1)", UtilHandler.SQL_TEXT) + " " +
              util.SqlValue("\u0000(SELECT 1)", UtilHandler.SQL_NUMBER));
        Check("kept key offered", "True False", util.IsOfferedKey("t", "t_id", kept, true) + " " + util.IsOfferedKey("t", "t_id", "\u0000(SELECT 1)", true));
        Check("kept value passed on", "(SELECT [c] FROM [t] WHERE [t_id] = 5) null null",
              util.SqlValue(util.GetValueOfVariable("c", new object[,] { { "c", kept } }), UtilHandler.SQL_TEXT) + " " +
              util.GetValueOfVariable("c", new object[,] { { "c", "" } }) + " " + util.GetValueOfVariable("d", new string[,] { { "c", "x" } }));
        // A key is a whole number, else refused naming its field, never read as 0.
        object[,] keys = { { "12", "12" }, { " +007 ", "7" }, { "0", "0" }, { "-3", "-3" }, { "abc", null }, { "0 OR 1=1", null },
                           { "\u00001", null }, { "1.5", null }, { "", null }, { null, null }, { "99999999999999999999", null } };
        for (int i = 0; i < keys.GetLength(0); i++)
            Check("key read of [" + keys[i, 0] + "]", keys[i, 1] ?? "The form did not send a valid order_id.",
                  KeyRead(util, (string)keys[i, 0], "order_id"));
        Check("text value", "N'O''Brien'", util.SqlValue("O'Brien", UtilHandler.SQL_TEXT));
        Check("no value", "null null N''", util.SqlValue("null", UtilHandler.SQL_TEXT) + " " + util.SqlValue(null, UtilHandler.SQL_FLOAT) + " " +
              util.SqlValue(null, UtilHandler.SQL_TEXT));
        Check("float value", "1.5E-30 12", util.SqlValue("1.50e-30", UtilHandler.SQL_FLOAT) + " " + util.SqlValue("12", UtilHandler.SQL_FLOAT));
        Check("number value refused", "null", util.SqlValue("1e5", UtilHandler.SQL_NUMBER));
        Check("shown choice", "null null 6", util.ShownChoice(DBNull.Value) + " " + util.ShownChoice("") + " " + util.ShownChoice(6));
        Check("number", "12", util.ToSqlNumber("12", null));
        Check("signed decimal", "-3.5", util.ToSqlNumber(" -3.5 ", null));
        Check("injection refused", null, util.ToSqlNumber("1; DROP TABLE x", null));
        Check("empty refused", "0", util.ToSqlNumber("", "0"));
        Check("null refused", "0", util.ToSqlNumber(null, "0"));
        Check("two points refused", null, util.ToSqlNumber("1.2.3", null));
        Check("sign alone refused", null, util.ToSqlNumber("+", null));
        // The posted values read by the page's rule (dates month first, the project's form).
        int number = UtilHandler.READ_NUMBER, date = UtilHandler.READ_DATE;
        int required = UtilHandler.READ_REQUIRED, choice = UtilHandler.READ_CHOICE;
        int whole = UtilHandler.READ_INT, big = UtilHandler.READ_BIGINT, real = UtilHandler.READ_FLOAT;
        object[,] reads = {
            { "12.50", number, null, "12.50" }, { "12,50", number, null, "Please enter valid numeric value for qty" },
            { "1e5", number, null, "Please enter valid numeric value for qty" },
            { "\u0661\u0662", number, "2", "Please enter valid numeric value for qty in row no 2" },
            { "", number, null, "" }, { null, UtilHandler.READ_MAY_BE_ABSENT, null, null },
            { null, number, null, "The form did not send Quantity." }, { null, 0, "3", "The form did not send Quantity in row no 3." },
            { "  ", required, null, "Please enter Quantity" }, { "null", choice | required, null, "Please select Quantity" },
            { "null", choice, null, "null" }, { "0", choice | required, "2", "Please select Quantity in row no 2" },
            { "4/5/2020", date, null, "04/05/2020" }, { "04-05-2020", date, null, "04/05/2020" },
            { "2/30/2020", date, null, "Please select valid Quantity" }, { "05/04/20201", date, null, "Please select valid Quantity" },
            { "5.4.2020", date, "1", "Please enter valid Quantity in row no 1" }, { "2020/04/05", date, null, "Please select valid Quantity" },
            // An int or a bigint column's number: a whole number within the column's range.
            { "12", number | whole, null, "12" }, { " -7 ", number | whole, null, " -7 " }, { "+12", number | big, null, "+12" },
            { "12.5", number | whole, null, "Please enter valid numeric value for qty" }, { "12.", number | whole, null, "Please enter valid numeric value for qty" },
            { "12.5", number | big, "2", "Please enter valid numeric value for qty in row no 2" }, { "", number | whole, null, "" },
            { "2147483647", number | whole, null, "2147483647" }, { "-2147483648", number | whole, null, "-2147483648" },
            { "2147483648", number | whole, null, "Please enter valid numeric value for qty" },
            { "-2147483649", number | whole, null, "Please enter valid numeric value for qty" }, { "2147483648", number | big, null, "2147483648" },
            { "9223372036854775807", number | big, null, "9223372036854775807" }, { "-9223372036854775808", number | big, null, "-9223372036854775808" },
            { "9223372036854775808", number | big, null, "Please enter valid numeric value for qty" },
            { "00000000000000000000012", number | whole, null, "00000000000000000000012" }, { "1e5", number | big, null, "Please enter valid numeric value for qty" },
            // A float column's number: with an exponent too, within what a double holds.
            { "1e5", number | real, null, "1e5" }, { " -1.7976931348623157E+308 ", number | real, null, " -1.7976931348623157E+308 " },
            { "4.94065645841247E-324", number | real, null, "4.94065645841247E-324" }, { "1E+309", number | real, null, "Please enter valid numeric value for qty" },
            { "1E-400", number | real, null, "Please enter valid numeric value for qty" }, { "0E-400", number | real, null, "0E-400" },
            { "1e", number | real, null, "Please enter valid numeric value for qty" }, { "1 e5", number | real, null, "Please enter valid numeric value for qty" },
            { "1e+-5", number | real, null, "Please enter valid numeric value for qty" }, { "1e00005", number | real, null, "Please enter valid numeric value for qty" },
            { "e5", number | real, null, "Please enter valid numeric value for qty" }, { "1,5e3", number | real, "2", "Please enter valid numeric value for qty in row no 2" },
            // A character that no XML document carries, in any field, before any other rule, named
            // by its place as the user counts (a surrogate pair one character).
            { "a\vb", 0, null, "Please enter Quantity without control characters (one is at character 2)" },
            { "a\fb", number | required, "2", "Please enter Quantity in row no 2 without control characters (one is at character 2)" },
            { "\u0001", choice, null, "Please enter Quantity without control characters (one is at character 1)" },
            { "4/5/2020\uFFFE", date, null, "Please enter Quantity without control characters (one is at character 9)" },
            { "\uFFFF", 0, null, "Please enter Quantity without control characters (one is at character 1)" },
            { "a\uD800", 0, null, "Please enter Quantity without control characters (one is at character 2)" }, { "\uDC00a", 0, null, "Please enter Quantity without control characters (one is at character 1)" },
            { "\uD83D\uDE00\uD83D\uDE00b\u001F", 0, null, "Please enter Quantity without control characters (one is at character 4)" },
            // U+FFFD, which a page shows in place of such a character, is never stored for it.
            { "a\tb\r\nc\u007F\u0085\uD83D\uDE00\uFFFD", 0, null,
              "Please enter Quantity without the replacement character \uFFFD (at character 10): it stands for a character that the page cannot show" },
            { "\uFFFDx\u000B", number, "3", "Please enter Quantity in row no 3 without control characters (one is at character 3)" },
            { "\uFFFD", required, "3", "Please enter Quantity in row no 3 without the replacement character \uFFFD (at character 1): it stands for a character that the page cannot show" },
            { "a\tb\r\nc\u007F\u0085\uD83D\uDE00", 0, null, "a\tb\r\nc\u007F\u0085\uD83D\uDE00" },
        };
        for (int i = 0; i < reads.GetLength(0); i++)
            Check("read of \"" + reads[i, 0] + "\" by " + reads[i, 1], reads[i, 3], Read(util, reads[i, 0], reads[i, 1], reads[i, 2], 0));
        // A typed text up to the characters its box takes (any for 0); a longer one is refused
        // naming the field, after a character no XML document carries and before the rules.
        string many = new string('x', 100000);
        object[,] lengths = {
            { "abcde", 0, null, 5, "abcde" }, { "abcdef", 0, null, 5, "Please enter at most 5 characters for Quantity" },
            { "abcdef", required, "2", 5, "Please enter at most 5 characters for Quantity in row no 2" },
            { "a\vbcdef", 0, null, 5, "Please enter Quantity without control characters (one is at character 2)" },
            { "-2147483648", number | whole, null, 11, "-2147483648" },
            { "-21474836480", number | whole, null, 11, "Please enter at most 11 characters for Quantity" },
            { many, 0, null, 0, many },
        };
        for (int i = 0; i < lengths.GetLength(0); i++)
            Check("read of " + ((string)lengths[i, 0]).Length + " characters up to " + lengths[i, 3], lengths[i, 4],
                  Read(util, lengths[i, 0], lengths[i, 1], lengths[i, 2], (int)lengths[i, 3]));
        Check("shown date", "04/05/2020", util.ShownDate("04/05/2020 00:00:00"));
        Check("shown text", "soon", util.ShownDate("soon"));
        // A stored float as its box shows it, which the reader of a float's box takes as the same
        // number; any other value as it stands.
        object[,] floats = {
            { 0.00001, "0.00001" }, { -1e-38, "-0.00000000000000000000000000000000000001" }, { 0.1, "0.1" },
            { 1234567890123456789.0, "1234567890123456800" }, { 1e15, "1000000000000000" }, { -12.5, "-12.5" },
            { 1.5e-7, "0.00000015" }, { 3.0, "3" }, { 1e37, "10000000000000000000000000000000000000" },
            // Beyond the 38 digits of a typed number, with an exponent.
            { 1e40, "1E+40" }, { 1.2345678901234567e-30, "1.2345678901234567E-30" }, { 1.5e-38, "1.5E-38" },
            { -1.7976931348623157e308, "-1.7976931348623157E+308" }, { 4.94065645841247E-324, "4.94065645841247E-324" },
            { 2.2250738585072014e-308, "2.2250738585072014E-308" },
        };
        for (int i = 0; i < floats.GetLength(0); i++)
        {
            string shown = util.ShownNumber(floats[i, 0]);
            Check("shown float " + floats[i, 1], floats[i, 1], shown);
            Check("shown float read", shown, Read(util, shown, number | real, null, 41));
            Check("shown float taken", true, util.ToSqlFloat(shown, null) != null);
            Check("shown float parsed", floats[i, 0], Double.Parse(shown, System.Globalization.CultureInfo.InvariantCulture));
        }
        Check("shown decimal", "922337203685477.5807", util.ShownNumber(922337203685477.5807m));
        string[,] values = new string[,] { { "a", "1" }, { "b", "" } };
        Check("variable", "1", util.GetValueOfVariable("a", values));
        Check("empty variable", "null", util.GetValueOfVariable("b", values));
        Check("missing variable", "null", util.GetValueOfVariable("c", values));
        Check("file name", "c.txt", util.GetFileName("C:\\a\\b/c.txt"));
        Check("safe file name", "a~252fb ~22c~22 ~3Cd~3E~7E1.txt", util.SafeFileName("a%2fb \"c\" <d>~1.txt"));
        Check("upload name", "a%2fb \"c\" <d>~1.txt", util.GetUploadName("1a2b3c4d/a~252fb ~22c~22 ~3Cd~3E~7E1.txt"));
        Check("upload name stored before", "x~y.txt", util.GetUploadName("x~y.txt"));
        Check("leading dot", "~2E.~25.x.txt", util.SafeFileName("..%.x.txt"));
        Check("leading dot shown", ".hidden", util.GetUploadName("1a2b3c4d/" + util.SafeFileName(".hidden")));
        string unnamed = "The file was not uploaded: its name is missing, made of dots only or too long.";
        foreach (string name in new string[] { "", " ", ".", "..", ". .", new string('x', 201), new string('\u00e9', 101) })
            Check("upload name [" + name + "]", unnamed, util.UploadRefusal(name, 0));
        Check("upload of a page", "The file a.aspx was not uploaded: files of this type are not accepted.",
              util.UploadRefusal("a.aspx", 0));
        // A long extension whose short name's would be a mapped one; a device's name, with or
        // without an extension; a name ending in a dot or a blank.
        foreach (string name in new string[] { "x9.aspq", "x9.asa_", "x9.cerx", "x9.idcx", "X9.ASPQ", "x9.as px", "x9.html5" })
            Check("upload name [" + name + "]", "The file " + name + " was not uploaded: files of this type are not accepted.",
                  util.UploadRefusal(name, 0));
        foreach (string name in new string[] { "CON", "con.jpg", "NUL.txt", "COM1.jpg", "LPT1", "aux.txt", "CONIN$", "conout$.log",
                                               "prn.tar.gz", "con .txt", "com\u00b9.png", "LPT0", "x9.txt.", "x9.txt " })
            Check("upload name [" + name + "]", "The file " + name + " was not uploaded: the server cannot store a file of this name.",
                  util.UploadRefusal(name, 0));
        foreach (string name in new string[] { "notes.txt", ".profile", new string('x', 200), new string('\u00e9', 100), "x.csv", "x9.as",
                                               "console.txt", "com10.txt", "conx.jpg", "lpt.txt", "my con.txt" })
            Check("upload name [" + name + "]", null, util.UploadRefusal(name, 0));
        // A column of 100 holds the folder of 8, "/" and 91 characters of the name made safe.
        object[,] columns = {
            { new string('x', 91), null }, { new string('x', 92), unnamed }, { new string('x', 154), unnamed },
            { new string('\u00e9', 91), null }, { "~" + new string('x', 88), null }, { "~" + new string('x', 89), unnamed },
        };
        for (int i = 0; i < columns.GetLength(0); i++)
            Check("upload name of " + ((string)columns[i, 0]).Length + " for a column of 100", columns[i, 1],
                  util.UploadRefusal((string)columns[i, 0], 100));
        Check("text variable", "1", util.GetTextOfVariable("a", values));
        Check("empty text variable", "", util.GetTextOfVariable("b", values));
        Check("missing text variable", "", util.GetTextOfVariable("c", values));
        Check("text variable null", "null", util.GetTextOfVariable("n", new string[,] { { "n", "null" } }));
        Check("posted null", "", util.GetTextOfVariable("n", new string[,] { { "n", null } }));
        // Every text is hashed, "null" and none included.
        Check("empty password", "U8:JuoBnOMBED/RnuTrfm3IhMPgG1Y=", util.HashPassword("", 7));
        Check("null password", "U8:3ZcAFjklB6ysBumpoS8eorzbiNM=", util.HashPassword("null", 7));
        // The salted SHA-1 digest of the UTF-8 bytes, in base 64 after the scheme's mark.
        Check("hash", "U8:17F1mzpjqGxGhH/rbXBhoLaB1p0=", util.HashPassword("secret", 7));
        Check("salted by id", "U8:TVGW6QKrs7nuzQ1VxjDod//kbMo=", util.HashPassword("secret", 8));
        Check("hash beyond ASCII", "U8:B0qYNgx9EHFQngEi1w+NEDKAY5U=", util.HashPassword("\u5bc6\u7801\u5bc6\u7801\u5bc6\u780188", 7));
        // The first scheme's forms: the ASCII bytes' digest read back as ASCII.
        string oldSecret = "\u003f\u003fu\u003f\u003ac\u003flF\u003f\u007f\u003fmpa\u003f\u003f\u003f\u003f\u003f";
        string oldSalted = "MQ\u003f\u003f\u0002\u003f\u003f\u003f\u003f\u003f\u000dU\u003f0\u003fw\u003f\u003fl\u003f";
        object[,] stored = {
            { "the new scheme", "secret", 7, "U8:17F1mzpjqGxGhH/rbXBhoLaB1p0=", true },
            { "the new scheme, another id", "secret", 7, "U8:TVGW6QKrs7nuzQ1VxjDod//kbMo=", false },
            { "the new scheme, another password", "Secret", 7, "U8:17F1mzpjqGxGhH/rbXBhoLaB1p0=", false },
            { "the first scheme", "secret", 7, oldSecret, true },
            { "the first scheme, another id", "secret", 8, oldSalted, true },
            { "the first scheme, another password", "secreT", 7, oldSecret, false },
            { "an empty stored password", "", 7, "", true },
            { "a password for an empty stored one", "x", 7, "", false },
            { "\"null\" stored in clear", "null", 7, "null", false },
            { "none for \"null\" stored in clear", "", 7, "null", false },
            { "question marks for characters beyond ASCII", "??????88", 7, "U8:B0qYNgx9EHFQngEi1w+NEDKAY5U=", false },
            { "characters beyond ASCII", "\u5bc6\u7801\u5bc6\u7801\u5bc6\u780188", 7, "U8:B0qYNgx9EHFQngEi1w+NEDKAY5U=", true },
        };
        for (int i = 0; i < stored.GetLength(0); i++)
            Check("stored password: " + stored[i, 0], stored[i, 4],
                  util.IsStoredPassword((string)stored[i, 1], (int)stored[i, 2], (string)stored[i, 3]));
    }

    static void CheckControlFieldHandler()
    {
        DataTable table = new DataTable();
        table.Columns.Add("name");
        table.Columns.Add("id");
        table.Rows.Add(new object[] { "Ann", "1" });
        table.Rows.Add(new object[] { "Bob", "2" });
        ControlFieldHandler handler = new ControlFieldHandler();
        DropDownList combo = new DropDownList();
        handler.AddItemsToDropDownListFromDataTable(table, combo, "name", "id");
        Check("combo items", 2, combo.Items.Count);
        Check("combo text", "Bob", combo.Items[1].Text);
        Check("combo value", "2", combo.Items[1].Value);
        ListBox list = new ListBox();
        handler.AddItemsToEditableDropDownListFromDataTable(table, list, "name", "id");
        Check("list items", 2, list.Items.Count);
        Check("field value", "Ann", handler.GetValueFromDataTable(table, "name"));
        Check("missing field", "", handler.GetValueFromDataTable(table, "city"));
        Check("no matching row", "",
              handler.SetSelectedItemForEditableDropDownList(table, new ListBox(), "name", "id", "9"));
        Check("matching row", "Bob",
              handler.SetSelectedItemForEditableDropDownList(table, list, "name", "id", "2"));
        Check("missing front column", "",
              handler.SetSelectedItemForEditableDropDownList(table, new ListBox(), "title", "id", "2"));
        // A list without a None item shows a stored NULL as an empty item first, which posts back
        // as none; one with a None item selects it.
        Check("no choice without a None item", " null 3", handler.SelectStoredChoice(combo, "", null, null, "name") + " " +
              combo.SelectedValue + " " + combo.Items.Count);
        Check("no choice added once", "null 3 0", handler.SelectStoredChoice(combo, null, null, null, "name") == "" ?
              combo.SelectedValue + " " + combo.Items.Count + " " + combo.SelectedIndex : "selected another");
        Check("a stored choice", "Bob 2", handler.SelectStoredChoice(combo, "2", null, null, "name") + " " + combo.SelectedValue);
        // A grid row's list of typed-in items shows a stored value that is none of them as an item
        // of its own.
        ReportXMLWriter choices = new ReportXMLWriter();
        handler.WriteTypedGridChoices(choices, new string[] { "S", "L&" }, new string[] { "Small", "<L>" }, "x");
        handler.WriteTypedGridChoices(choices, new string[] { "L&" }, new string[] { "<L>" }, "L&amp;");
        Check("typed grid choices", "<?xml version='1.0' encoding='UTF-8' ?><root><combooption value='null'>None</combooption>" +
              "<combooption value='S'>Small</combooption><combooption value='L&amp;'>&lt;L&gt;</combooption>" +
              "<combooption value='x' selected=''>x</combooption><combooption value='null'>None</combooption>" +
              "<combooption value='L&amp;' selected=''>&lt;L&gt;</combooption></root>", choices.Close());
    }

    static XmlElement Element(XmlDocument document, string name)
    {
        XmlNodeList nodes = document.GetElementsByTagName(name);
        if (nodes.Count == 0)
        {
            Check("element " + name, "present", "missing");
            return document.CreateElement(name);
        }
        return (XmlElement)nodes[0];
    }

    static void CheckReportXMLWriter()
    {
        Check("empty document", "<?xml version='1.0' encoding='UTF-8' ?><root></root>",
              new ReportXMLWriter().Close());
        ReportXMLWriter writer = new ReportXMLWriter();
        writer.BeginReportGroup("g1", "left", 50, 0, 2);
        writer.WriteReportGroupHeader("Orders", null, 0);
        writer.BeginReportGroupRow("r1");
        writer.BeginReport("rep", 0, 0, 0);
        writer.WriteReportHeader("Head", "cls", "h1", 3);
        writer.BeginReportDataRow(null);
        writer.BeginReportData("d1", null, 50, 0, 0);
        writer.WriteTextField("NULL", null);
        writer.EndReportData();
        writer.WriteImageReportData("a.gif", "A", "d2", "center", 50, 0, 0, 1, 16, 0, 0);
        writer.WriteLinkImageField("x.aspx", "NULL", "l1", "_blank", "b.gif", "B", "i1", null, 0, 0, 0, 0, 0);
        writer.EndReportDataRow();
        writer.EndReport();
        writer.EndReportGroupRow();
        writer.EndReportGroup();
        writer.BeginGrid("grid1");
        writer.WriteInputFieldGrid("text", "5", "q", "onchange='f()'", null, false, true, false);
        writer.EndGrid();
        writer.BeginMenus();
        writer.WriteSubMenu("Orders", "m1", "../../Main/UI/OrdersAdd.aspx");
        writer.EndMenus();
        writer.AddXMLTag("messageDiv", "Saved");
        writer.AddXMLTag("stored", new UtilHandler().ConvertToXML("held\u000Bhere\uFFFF"));
        XmlDocument document = new XmlDocument();
        document.LoadXml(writer.Close());
        Check("root", "root", document.DocumentElement.Name);
        Check("group width", "50%", Element(document, "reportgroup").GetAttribute("width"));
        Check("group colspan", "2", Element(document, "reportgroup").GetAttribute("colspan"));
        Check("group row", "r1", Element(document, "reportgrouprow").GetAttribute("id"));
        Check("header class", "cls", Element(document, "reportheader").GetAttribute("class"));
        Check("data width", "50%", Element(document, "reportdata").GetAttribute("width"));
        Check("NULL text", "", Element(document, "textfield").InnerText);
        Check("image width", "50", Element(document, "imagefield").GetAttribute("width"));
        Check("image", "a.gif", Element(document, "image").InnerText);
        Check("link target", "_blank", Element(document, "linkfield").GetAttribute("target"));
        Check("grid", "grid1", Element(document, "grid").GetAttribute("id"));
        Check("grid input readonly", "", Element(document, "gridinputfield").GetAttribute("readonly"));
        Check("grid input action", "f()", Element(document, "gridinputfield").GetAttribute("onchange"));
        Check("sub-menu url", "../../Main/UI/OrdersAdd.aspx", Element(document, "submenu").GetAttribute("url"));
        Check("message", "Saved", Element(document, "messageDiv").InnerText);
        Check("stored text no XML carries", "held\uFFFDhere\uFFFD", Element(document, "stored").InnerText);
    }

    static void CheckMenus()
    {
        ASPXMenuWriter writer = new ASPXMenuWriter();
        Check("no structure", null, writer.resolveTopMenus("0", "none.aspx"));
        Menu menu = new Menu();
        menu.Items.Add(new MenuItem("old"));
        writer.WriteTopMenus("0", "none.aspx", ref menu);
        Check("menu cleared", 0, menu.Items.Count);
        Check("file not assigned", false, writer.IsFileAssigned("0", "none.aspx"));
    }

    // Every character of each run ("first-last", in hex) is refused in an upload name, and the
    // characters beside the runs are taken.
    static void CheckControlCharacters(string[] runs)
    {
        UtilHandler util = new UtilHandler();
        string refused = "The file was not uploaded: its name holds control characters.";
        Check("runs given", true, runs.Length > 0);
        foreach (string run in runs)
        {
            string[] ends = run.Split('-');
            int first = Convert.ToInt32(ends[0], 16);
            int last = Convert.ToInt32(ends[1], 16);
            for (int code = first; code <= last; code++)
                Check("upload name with U+" + code.ToString("X4"), refused,
                      util.UploadRefusal("inv10" + Char.ConvertFromUtf32(code) + "fdp.txt", 0));
            foreach (int beside in new int[] { first - 1, last + 1 })
                if (beside > 0 && Array.FindIndex(runs, r => Convert.ToInt32(r.Split('-')[0], 16) <= beside &&
                                                             beside <= Convert.ToInt32(r.Split('-')[1], 16)) < 0)
                    Check("upload name with U+" + beside.ToString("X4"), null,
                          util.UploadRefusal("inv10" + Char.ConvertFromUtf32(beside) + "fdp.txt", 0));
        }
    }

    public static int Main(string[] args)
    {
        CheckControlCharacters(args);
        CheckUtilHandler();
        CheckControlFieldHandler();
        CheckReportXMLWriter();
        CheckMenus();
        Console.WriteLine(failures == 0 ? "all checks passed" : failures + " checks failed");
        return failures == 0 ? 0 : 1;
    }
}
