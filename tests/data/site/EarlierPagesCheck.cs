// Saves Update pages that an earlier build wrote for the "Guard" site, compiled with the classes
// written now, untouched under mono on the database that WEAVO_PG_ODBC names: each page posts what
// it shows of records that hold an empty text, NULL, the text "null" and a list's choice of a
// deleted record, says that it saved them, and every record stays as it was. Exits with 1 and
// names every failed check.
using System;
using System.Data;
using System.IO;
using System.Reflection;
using System.Web;
using System.Web.SessionState;
using Guard;

public class EarlierPagesCheck
{
    static int failures = 0;

    static String Value(String sql)
    {
        DataTable table = new DBHandler().ExecuteQuery(sql);
        return table.Rows.Count > 0 ? table.Rows[0][0].ToString() : "";
    }

    // Every row of the tables that the pages save, as text.
    static String Stored()
    {
        return Value("SELECT string_agg(x, '|' ORDER BY x) FROM (SELECT 'p' || t::text AS x FROM product t UNION ALL " +
                     "SELECT 'o' || t::text FROM order_basic t UNION ALL SELECT 'd' || t::text FROM order_detail t) s");
    }

    // The page's save of the posted values, as a request with a session finds it: its message.
    static String Save(Type pageType, String posted)
    {
        HttpContext context;
        object page = PostedRequest.PageOf(pageType, posted, out context);
        HttpContext.Current = context;
        SessionStateUtility.AddHttpSessionStateToContext(context, new HttpSessionStateContainer(
            "check", new SessionStateItemCollection(), new HttpStaticObjectsCollection(), 20, true,
            HttpCookieMode.UseCookies, SessionStateMode.InProc, false));
        BindingFlags members = BindingFlags.NonPublic | BindingFlags.Instance;
        foreach (FieldInfo field in pageType.GetFields(members))
            if (field.FieldType.Name.StartsWith("_"))
                field.SetValue(page, Activator.CreateInstance(field.FieldType));
        pageType.GetField("m_messageString", members).SetValue(page, "");
        pageType.GetField("m_role", members).SetValue(page, "");
        String failed = null;
        try
        {
            pageType.GetMethod("handleUpdate", members).Invoke(page, null);
        }
        catch (TargetInvocationException e)
        {
            // Drawing the answer needs a web host; the save says what it did before.
            failed = e.InnerException.Message;
        }
        String said = (String)pageType.GetField("m_messageString", members).GetValue(page);
        return said != "" ? said : failed;
    }

    static void CheckUntouchedSave(String what, Type pageType, String posted)
    {
        String before = Stored();
        String said = Save(pageType, posted);
        String after = Stored();
        if (said != "Record Updated Successfully!" || after != before)
        {
            Console.WriteLine("FAILED " + what + " saved untouched: said [" + said + "], the records were [" + before + "], are [" + after + "]");
            failures++;
        }
    }

    public static int Main()
    {
        // A product of a category deleted, and one of a category that is not.
        foreach (String deleted in new String[] { "Y", "N" })
        {
            String category = Value("INSERT INTO category (name, is_deleted) VALUES ('Gone', '" + deleted + "') RETURNING category_id");
            String product = Value("INSERT INTO product (name, category_id, stock, note, active, is_deleted) " +
                                   "VALUES ('null', " + category + ", 5, '', 'on', 'N') RETURNING product_id");
            CheckUntouchedSave("a product of a category deleted " + deleted, typeof(productUpdate), "product_id=" + product +
                               "&name=null&category_id=" + category + "&price=&stock=5&weight=&ratio=&serial=&made=&sold_on=&note=&active=on");
        }

        String torn = Value("INSERT INTO document (title, is_deleted) VALUES ('Torn', 'Y') RETURNING document_id");
        String order = Value("INSERT INTO order_basic (note) VALUES (NULL) RETURNING order_basic_id");
        String first = Value("INSERT INTO order_detail (order_id, item, document_id) VALUES (" + order + ", '', " + torn +
                             ") RETURNING order_detail_id");
        String second = Value("INSERT INTO order_detail (order_id, item) VALUES (" + order + ", 'null') RETURNING order_detail_id");
        CheckUntouchedSave("an order", typeof(orderUpdate), "order_basic_id=" + order + "&note=&inp1=1&id1=" + first +
                           "&item1=&document_id1=" + torn + "&inp2=2&id2=" + second + "&item2=null&document_id2=null");

        // The text kept is known by itself: the same text spelled anew, as a post spells it, is a text.
        HttpContext.Current = new HttpContext(PostedRequest.Of(""), new HttpResponse(new StringWriter()));
        UtilHandler util = new UtilHandler();
        String kept = util.KeptValue("[document]", "[title]", "[document_id]", torn);
        String spelled = util.SqlValue(new String(kept.ToCharArray()), UtilHandler.SQL_TEXT) + " " +
                         util.IsOfferedKey("document", "document_id", new String(torn.ToCharArray()), true);
        if (util.SqlValue(kept, UtilHandler.SQL_TEXT) != "(SELECT [title] FROM [document] WHERE [document_id] = " + torn + ")" ||
            spelled != "N'Torn' False")
        {
            Console.WriteLine("FAILED a text kept and one spelled alike: [" + util.SqlValue(kept, UtilHandler.SQL_TEXT) + "], [" + spelled + "]");
            failures++;
        }

        if (failures > 0)
            return 1;
        Console.WriteLine("all checks passed");
        return 0;
    }
}
