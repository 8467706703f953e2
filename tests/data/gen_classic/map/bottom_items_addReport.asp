<%@ LANGUAGE = "VBScript" %>
<!-- #include file = "../_system/includes/functions.asp" -->
<!-- **Include server script -->
<%
Dim formType
Dim formTopMenuFunctionName, formLeftMenuFunctionName
formTopMenuFunctionName = "items_addReport_Top_MenuOnClick"
formLeftMenuFunctionName = "items_addReport_Left_MenuOnClick"
Dim items_id, orders_id, product, qty, delivered, Region, customer

	formType = ReadRequestText("cmdadd", "cmdadd")
	if formType = "" then formType = "Add"
	sAct = ReadRequestText("hiddenActionControl", "hiddenActionControl")

	call Check_Login()
	call OpenConnection()
	call GetCurrentFileAndDesignation()

	Recompute = ReadRequestNumber("Recompute", "Recompute")
	if Recompute = "" then Recompute = 0

	if sAct <> "" then
		call ExtractData()
		call ExtractDataFromRecordSet()
	end if
Function ExtractData()
	sAct = ReadRequestText("hiddenActionControl", "hiddenActionControl")
	items_id = ReadRequestKey("items_id", "items_id", False)
	orders_id = ReadRequestKey("orders_id", "orders_id", False)
	orders_id = ReadRequestKey("orders_id", "orders_id caption", False)
	product = ReadRequestText("txt_product", "product caption")
	qty = ReadRequestNumber("txt_qty", "qty caption")
	delivered = MakeDateTimeVar(ReadRequestText("txt_delivered", "delivered caption"), ReadRequestNumber("lst_hrs_txt_delivered", "delivered caption"), ReadRequestNumber("lst_mins_txt_delivered", "delivered caption"))
	Region = ReadRequestNumber("txt_Region", "Region")
	customer = ReadRequestText("txt_customer", "customer caption")
	redirString = "orders_id="&Server.URLEncode(orders_id & "")&"&product="&Server.URLEncode(product & "")&"&qty="&Server.URLEncode(qty & "")&"&delivered="&Server.URLEncode(delivered & "")&"&Region="&Server.URLEncode(Region & "")&"&customer="&Server.URLEncode(customer & "")

End Function

Function ExtractDataFromRecordSet()
	if items_id <> "" then
		if Recompute <> 1 then
			strQry = "PRC_items_SelectRecord " & items_id
			Set rsGetMapRecord = server.CreateObject("ADODB.RecordSet")
			rsGetMapRecord.Open strQry,glb_con,1,2
			if NOT rsGetMapRecord.EOF then
			items_id = rsGetMapRecord("items_id")
			orders_id = rsGetMapRecord("orders_id")
			product = rsGetMapRecord("product")
			qty = rsGetMapRecord("qty")
			if qty = "NULL" then
				qty = ""
			end if
			delivered = rsGetMapRecord("delivered")
			if delivered = "NULL" then
				delivered = ""
			end if
			orders_id = rsGetMapRecord("orders_id")
			customer = rsGetMapRecord("customer")
			orders_id = rsGetMapRecord("orders_id")
			product = rsGetMapRecord("product")
			end if

		end if
	end if
End Function

%>
<html>
<head>
<title>Kestrane Weavo</title>
<link rel="stylesheet" type="text/css" href="../_system/includes/CSS/Style.css">
<script language="javascript" src="../_system/js/functions.js"></script>
<script language="javascript">
// **Include client functions
function fn_validate_items()
{
	var formName
	formName = document.frmitems;
	if(!(validateString(formName.txt_Region, "Please enter Region")))
	{
		formName.txt_Region.focus();
		return
	}
	if(!(isWholeNumber(formName.txt_Region.value, 32)))
	{
		alert("Please enter valid numeric value");
		formName.txt_Region.focus();
		return
	}
	if(!(validateString(formName.txt_product, "Please enter product caption")))
	{
		formName.txt_product.focus();
		return
	}
	if(!(validateString(formName.txt_customer, "Please enter customer caption")))
	{
		formName.txt_customer.focus();
		return
	}
	if(!(validateString(formName.txt_Region, "Please enter Region")))
	{
		formName.txt_Region.focus();
		return
	}
	if(!(isWholeNumber(formName.txt_Region.value, 32)))
	{
		alert("Please enter valid numeric value");
		formName.txt_Region.focus();
		return
	}

	formName.hiddenActionControl.value = formName.cmdadd.value
	formName.action = "../../BaseModule/items_addReport_action.asp";
	formName.submit();
}

function fn_RemoveRecord_items(id)
{
	formName = document.frmitems;
	msg=confirm("Do you really want to Delete this Record?")
	if(msg==false)
	{
		return;
	}
	formName.hiddenActionControl.value = "Remove";
	formName.items_id.value = id;
	formName.action = "../../BaseModule/items_addReport_action.asp";
	formName.submit();
}
function fn_GetRecord_items(id, conn_str)
{
var formName
formName = document.frmitems;
formName.hiddenActionControl.value ="Update";
var url = "../../BaseModule/items_addReport.asp?" + "items_id=" + id + "&cmdAdd=Update";
formName.action = url;
formName.submit();
}

</script>
</head>
<body>
<table width="100%" cellPadding=0 cellSpacing=0>
<tr>
<td>
<!-- **Include page -->
						<FORM name = "frmitems" method = "post">
						<TABLE align=center cellPadding=2 cellSpacing=1 class=tableborder2 width="98%">
							<% if ReadRequestText("strInfo", "strInfo") <> "" Then %>
							<TR>
								<TD align=center bgColor = <%=glb_bgBlank%> class = message colspan = 4> <% = Server.HTMLEncode(ReadRequestText("strInfo", "strInfo") & "") %> </TD>
							</TR>
							<% end if %>
							<TR>
								<TD align=center bgColor = <%=glb_bgBlank%> class = heading colspan = 4> Order Items </TD>
							</TR>
								<TR>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> Region<FONT color = "RED">*</FONT> </TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
										<INPUT class = pagetext2inside name = "txt_Region" size = "40" value = "<% = Server.HTMLEncode(Region & "")%>" maxlength = "11">
									</TD>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> orders_id caption<FONT color = "RED">*</FONT> </TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
								<SELECT name = "lst_orders_id" class = "pagetext2inside" >
									<%
										If orders_id = "" Then
											orders_id = 0
										end if
										frontFieldStr = ""
										backFieldStr = ""
										call Fill_List_HardCode(orders_id, frontFieldStr, backFieldStr)
									%>
								</SELECT>
										</TD>
								</TR>
								<TR>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> product caption<FONT color = "RED">*</FONT> </TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
										<INPUT class = pagetext2inside name = "txt_product" size = "40" value = "<% = Server.HTMLEncode(product & "")%>" maxlength = "20">
									</TD>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"></TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%"> &nbsp </TD>
								</TR>
								<TR>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> customer caption<FONT color = "RED">*</FONT> </TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
										<INPUT class = pagetext2inside name = "txt_customer" size = "40" value = "<% = Server.HTMLEncode(customer & "")%>" maxlength = "20">
									</TD>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"></TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%"> &nbsp </TD>
								</TR>
								<TR>
									<TD colspan = 4 align=right bgColor=<%=glb_bgBlank%> width = "25%">
										<INPUT type=hidden name=hiddenActionControl value = "<%=Server.HTMLEncode(sAct & "")%>">
										<INPUT type = "hidden" name = items_id value = "<%=Server.HTMLEncode(items_id & "")%>">
										<INPUT type = "hidden" name = orders_id value = "<%=Server.HTMLEncode(orders_id & "")%>">
										<INPUT type = "hidden" name = product value = "<%=Server.HTMLEncode(product & "")%>">
										<INPUT type = "hidden" name = qty value = "<%=Server.HTMLEncode(qty & "")%>">
										<INPUT type = "hidden" name = delivered value = "<%=Server.HTMLEncode(delivered & "")%>">
										<INPUT type = "hidden" name = Region value = "<%=Server.HTMLEncode(Region & "")%>">
										<INPUT type = "hidden" name = customer value = "<%=Server.HTMLEncode(customer & "")%>">
										<INPUT type = "hidden" name = Recompute value = "<%=Server.HTMLEncode(Recompute & "")%>">
										<INPUT type = "button" class = "button" name = "cmdadd" value = "<%=Server.HTMLEncode(formType & "")%>" Onclick = "fn_validate_items();" >
									</TD>
								</TR>
						</FORM>
						</TABLE>
						<FORM name = "frmcancel" method = "post" ID="Form1">	</Form>
						<BR>
</td>
</tr>
</table>
</body>
</html>
<!-- **Include close connection -->
<%
	CloseConnection()
%>

<%
' The page's reader of the request: every value the page takes from a query or a post
' comes through it, trimmed. A value holding a control character other than a tab or a line
' break, one that is no number where a number is read and one that is no key where a key is
' read are refused naming the field, and the page ends there.
Function ReadRequestText(name, caption)
	Dim value, at, code
	value = Request.QueryString(name) & ""
	If value = "" Then value = Request.Form(name) & ""
	value = Trim(value)
	For at = 1 To Len(value)
		code = AscW(Mid(value, at, 1))
		If (code >= 0 And code < 32 And code <> 9 And code <> 10 And code <> 13) Or code = 127 Then RefuseRequestValue caption
	Next
	ReadRequestText = value
End Function

Function ReadRequestNumber(name, caption)
	Dim value
	value = ReadRequestText(name, caption)
	If value <> "" And Not IsRequestNumber(value) Then RefuseRequestValue caption
	ReadRequestNumber = value
End Function

Function ReadRequestKey(name, caption, required)
	Dim value
	value = ReadRequestText(name, caption)
	If value = "" Then
		If required Then RefuseRequestValue caption
	ElseIf Not IsRequestKey(value) Then
		RefuseRequestValue caption
	End If
	ReadRequestKey = value
End Function

' The name of a page of this page's folder that is there; anything else is nothing.
Function ReadRequestPage(name)
	Dim value
	value = ReadRequestText(name, name)
	ReadRequestPage = ""
	If MatchesRequestPattern(value, "^[A-Za-z0-9_~-][A-Za-z0-9_.~-]*\.[Aa][Ss][Pp]$") Then
		If Server.CreateObject("Scripting.FileSystemObject").FileExists(Server.MapPath(value)) Then ReadRequestPage = value
	End If
End Function

' Digits with a sign, a point and an exponent.
Function IsRequestNumber(value)
	IsRequestNumber = MatchesRequestPattern(value, "^[+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?$")
End Function

' A key that stands bare in SQL: a whole number within int.
Function IsRequestKey(value)
	IsRequestKey = False
	If MatchesRequestPattern(value, "^-?[0-9]{1,10}$") Then IsRequestKey = Abs(CDbl(value)) <= 2147483647
End Function

Function MatchesRequestPattern(value, pattern)
	Dim expression
	Set expression = New RegExp
	expression.Pattern = pattern
	MatchesRequestPattern = expression.Test(value & "")
End Function

Sub RefuseRequestValue(caption)
	If Response.Buffer Then Response.Clear
	Response.Write Server.HTMLEncode("Please enter valid " & caption)
	Response.End
End Sub

' True for no choice (nothing, 0 or NULL) and for a key of a record that the query, which
' ends in "= ", selects.
Function IsOfferedListKey(choice, query)
	Dim records
	IsOfferedListKey = True
	If IsNull(choice) Then Exit Function
	If choice = "" Or choice = "0" Or UCase(choice) = "NULL" Then Exit Function
	IsOfferedListKey = False
	If Not IsRequestKey(choice) Then Exit Function
	Set records = glb_con.Execute(query & choice)
	IsOfferedListKey = Not records.EOF
	records.Close
End Function
%>
