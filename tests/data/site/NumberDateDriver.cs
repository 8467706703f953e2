// Runs the written UtilHandler's reader and data classes on edge texts, beside the reads that
// the test writes (Reads.All, one for each check of a typed box):
//   NumberDateDriver.exe read <texts>    prints "check<TAB>text<TAB>verdict" for each check and
//                                        text: "" when the reader takes it, else its message
//   NumberDateDriver.exe store <values>  stores each value with its table's data class and checks
//                                        the stored row; prints what was not stored as expected
// A text is a line of its UTF-8 bytes in hex. A value line holds the data class, the table, its
// key column, the text, the read that takes it, how the column compares ("text", "number",
// "float", "money" or "date") and the value expected, in PostgreSQL's own form.
using System;
using System.Data;
using System.IO;
using System.Text;

namespace Shop
{
    class NumberDateDriver
    {
        static String Decoded(String hex)
        {
            byte[] bytes = new byte[hex.Length / 2];
            for (int i = 0; i < bytes.Length; i++)
                bytes[i] = Convert.ToByte(hex.Substring(2 * i, 2), 16);
            return Encoding.UTF8.GetString(bytes);
        }

        static String Verdict(int check, String text)
        {
            try
            {
                Reads.All[check](new UtilHandler(), text);
                return "";
            }
            catch (SaveRefusedException e)
            {
                return e.Message;
            }
        }

        static String Literal(String text)
        {
            return "'" + text.Replace("'", "''") + "'";
        }

        static String Condition(String comparison, String expected)
        {
            switch (comparison)
            {
            case "text": return "typed = " + Literal(expected);
            case "number": return "typed::numeric = CAST(" + Literal(expected) + " AS numeric)";
            case "float": return "typed = CAST(" + Literal(expected) + " AS float8)";
            case "money": return "typed = CAST(" + Literal(expected) + " AS money)";
            default: return "typed = DATE " + Literal(expected);
            }
        }

        static int Main(String[] args)
        {
            String[] lines = File.ReadAllLines(args[1]);
            if (args[0] == "read")
            {
                for (int check = 0; check < Reads.All.Length; check++)
                    for (int i = 0; i < lines.Length; i++)
                        Console.WriteLine(check + "\t" + i + "\t" + Verdict(check, Decoded(lines[i])));
                return 0;
            }
            int failures = 0;
            foreach (String line in lines)
            {
                String[] parts = line.Split('\t');
                String text = Decoded(parts[3]);
                String expected = Decoded(parts[6]);
                try
                {
                    String read = Reads.All[Int32.Parse(parts[4])](new UtilHandler(), text);
                    object record = Activator.CreateInstance(Type.GetType("Shop." + parts[0], true));
                    record.GetType().GetMethod("SetValues").Invoke(record, new object[] { new String[,] { { "typed", read } } });
                    record.GetType().GetMethod("HandleAdd").Invoke(record, null);
                    String last = " WHERE " + parts[2] + " = (SELECT max(" + parts[2] + ") FROM " + parts[1] + ")";
                    DataTable found = new DBHandler().ExecuteQuery(
                        "SELECT count(*) FROM " + parts[1] + last + " AND " + Condition(parts[5], expected));
                    if (Convert.ToInt32(found.Rows[0][0]) != 1)
                    {
                        DataTable stored = new DBHandler().ExecuteQuery("SELECT typed::text FROM " + parts[1] + last);
                        Console.WriteLine(parts[1] + ": [" + text + "] stored as [" + stored.Rows[0][0] + "], not as [" + expected + "]");
                        failures++;
                    }
                }
                catch (Exception e)
                {
                    Exception cause = e.InnerException != null ? e.InnerException : e;
                    Console.WriteLine(parts[1] + ": [" + text + "] not stored: " + cause.Message);
                    failures++;
                }
            }
            Console.WriteLine(lines.Length + " values, " + failures + " not stored as typed");
            return failures == 0 ? 0 : 1;
        }
    }
}
