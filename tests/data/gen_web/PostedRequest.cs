// Requests of the page checks: the values come in the request's form, as the pages post them,
// and none in its address.
using System;
using System.Collections.Specialized;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Web;

public static class PostedRequest
{
    // A request whose form holds the values, written as a query string.
    public static HttpRequest Of(string values)
    {
        HttpRequest request = new HttpRequest("page.aspx", "http://localhost/page.aspx", "");
        NameValueCollection form = request.Form;
        PropertyInfo readOnly = typeof(NameObjectCollectionBase).GetProperty("IsReadOnly",
            BindingFlags.NonPublic | BindingFlags.Instance);
        readOnly.SetValue(form, false, null);
        NameValueCollection posted = HttpUtility.ParseQueryString(values);
        foreach (string name in posted.AllKeys)
            if (name != null)
                foreach (string value in posted.GetValues(name))
                    form.Add(name, value);
        readOnly.SetValue(form, true, null);
        return request;
    }

    // The page as a request with the values finds it (the context), its members but those of its
    // request, its answer and its context unset: the page's constructor needs a web host.
    public static object PageOf(Type pageType, string values, out HttpContext context)
    {
        context = new HttpContext(Of(values), new HttpResponse(new StringWriter()));
        object page = FormatterServices.GetUninitializedObject(pageType);
        BindingFlags members = BindingFlags.NonPublic | BindingFlags.Instance;
        Type basePage = typeof(System.Web.UI.Page);
        basePage.GetField("_context", members).SetValue(page, context);
        basePage.GetField("_request", members).SetValue(page, context.Request);
        basePage.GetField("_response", members).SetValue(page, context.Response);
        return page;
    }
}
