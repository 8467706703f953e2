// Runs the site's reader and data classes on edge texts, with the reads that the test writes
// (Reads.All, one for each check of a typed box):
//   NumberDateDriver.exe read <texts>    prints a line for each check and text: the reader's
//                                        refusal, empty for a text taken
//   NumberDateDriver.exe store <values>  stores each value by its table's data class; prints each
//                                        not stored as expected, which PostgreSQL reads as the
//                                        column's type
// Texts are separated by NUL characters; a value is a line of the data class, the table, the
// read, the text and the value expected, separated by NUL characters.
using System;
using System.IO;

namespace Guard
{
    static partial class Reads
    {
        public delegate String Read(UtilHandler util, String value);
    }

    class NumberDateDriver
    {
        static int Main(String[] args)
        {
            String input = File.ReadAllText(args[1]);
            if (args[0] == "read")
            {
                foreach (Reads.Read read in Reads.All)
                    foreach (String text in input.Split('\0'))
                        try
                        {
                            read(new UtilHandler(), text);
                            Console.WriteLine();
                        }
                        catch (SaveRefusedException e)
                        {
                            Console.WriteLine(e.Message);
                        }
                return 0;
            }
            int failures = 0;
            foreach (String line in input.Split(new char[] { '\n' }, StringSplitOptions.RemoveEmptyEntries))
            {
                String[] value = line.Split('\0');
                String table = value[1], key = table + "_id";
                try
                {
                    object record = Activator.CreateInstance(Type.GetType("Guard." + value[0] + ", Guard", true));
                    String read = Reads.All[Int32.Parse(value[2])](new UtilHandler(), value[3]);
                    record.GetType().GetMethod("SetValues").Invoke(record, new object[] { new String[,] { { "typed", read } } });
                    record.GetType().GetMethod("HandleAdd").Invoke(record, null);
                    if (Convert.ToInt32(new DBHandler().ExecuteQuery("SELECT count(*) FROM " + table + " WHERE " + key + " = (SELECT max(" +
                            key + ") FROM " + table + ") AND typed = '" + value[4].Replace("'", "''") + "'").Rows[0][0]) != 1)
                        throw new Exception("stored otherwise");
                }
                catch (Exception e)
                {
                    Console.WriteLine(table + ": [" + value[3] + "] not stored as [" + value[4] + "]: " + (e.InnerException ?? e).Message);
                    failures++;
                }
            }
            return failures == 0 ? 0 : 1;
        }
    }
}
