<%@ LANGUAGE = "VBScript" %>
<!-- #include file = "../_system/includes/functions.asp" -->
<!-- **Include server script -->
<%
	Dim strQryBasic, rsQryBasic, strQryDetail, rsQryDetail
	Dim formTopMenuFunctionName, formLeftMenuFunctionName
	formTopMenuFunctionName = "sale_upd_Top_MenuOnClick"
	formLeftMenuFunctionName = "sale_upd_Left_MenuOnClick"
	Dim sale_basic_id, customer_id, sdate, remark, sale_line_id, sale_line_customer_id, shipped, ddate, qty, sale_line_remark


	call Check_Login()
	call OpenConnection()
	call GetCurrentFileAndDesignation()

	Recompute = ReadRequestNumber("Recompute", "Recompute")
	if Recompute = "" then Recompute = 0
	Recompute1 = ReadRequestNumber("Recompute1", "Recompute1")
	if Recompute1 = "" then Recompute1 = 0
	sale_basic_id = ReadRequestKey("sale_basic_id", "sale_basic_id", True)
	if Recompute <> 1 then
		set rsQryBasic = Server.CreateObject("ADODB.Recordset")
		rsQryBasic.Open "PRC_sale_basic_SelectRecord " &sale_basic_id, glb_con,1,2

		if not rsQryBasic.EOF then
			customer_id = rsQryBasic("customer_id")
			if customer_id = "NULL" or isNull(customer_id) then
				customer_id = ""
			end if
			sdate = rsQryBasic("sdate")
			if sdate = "NULL" or isNull(sdate) then
				sdate = ""
			end if
			remark = rsQryBasic("remark")
			if remark = "NULL" or isNull(remark) then
				remark = ""
			end if
		end if
	else
		if ReadRequestKey("customer_id", "customer_id", False) <> "" then
			customer_id = ReadRequestKey("customer_id", "customer_id", False)
		elseif ReadRequestKey("lst_customer_id", "customer_id", False) <> "" then
			customer_id = ReadRequestKey("lst_customer_id", "customer_id", False)
		end if
		if ReadRequestText("sdate", "sdate") <> "" then
			sdate = ConvertDate(ReadRequestText("sdate", "sdate"))
		elseif ReadRequestText("txt_sdate", "sdate") <> "" then
			sdate = ConvertDate(ReadRequestText("txt_sdate", "sdate"))
		end if
		if ReadRequestText("remark", "remark") <> "" then
			remark = ReadRequestText("remark", "remark")
		elseif ReadRequestText("txt_remark", "remark") <> "" then
			remark = ReadRequestText("txt_remark", "remark")
		end if
	end if

	sAct = ReadRequestText("hiddenActionControl", "hiddenActionControl")
	if sAct = "" then sAct = "Add"

	if sAct <> "" then
		call ExtractData_sale_line()
	end if

Function ExtractData_sale_line()
	sale_line_id = ReadRequestKey("sale_line_id", "sale_line_id", False)
	if sale_line_id <> "" then
		if Recompute1 <> 1 then
			strQry = "PRC_sale_line_SelectRecord " & sale_line_id
			Set rsGetRecord = server.CreateObject("ADODB.RecordSet")
			rsGetRecord.Open strQry,glb_con,1,2
			if NOT rsGetRecord.EOF then
				sale_line_id = rsGetRecord("sale_line_id")
				sale_line_customer_id = rsGetRecord("customer_id")
				if sale_line_customer_id = "NULL" or isNull(sale_line_customer_id) then
					sale_line_customer_id = ""
				end if
				shipped = rsGetRecord("shipped")
				if shipped = "NULL" or isNull(shipped) then
					shipped = ""
				end if
				ddate = rsGetRecord("ddate")
				if ddate = "NULL" or isNull(ddate) then
					ddate = ""
				end if
				qty = rsGetRecord("qty")
				if qty = "NULL" or isNull(qty) then
					qty = ""
				end if
				sale_line_remark = rsGetRecord("remark")
				if sale_line_remark = "NULL" or isNull(sale_line_remark) then
					sale_line_remark = ""
				end if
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
function fn_validate_sale_basic()
{
	var formName
	formName = document.frmsale_basic;

	formName.hiddenActionControl.value = formName.cmdadd.value
	formName.action = "../../BaseModule/sale_upd_action.asp";
	formName.submit();
}

function fn_RemoveRecord_sale_basic(id)
{
	formName = document.frmsale_basic;
	msg=confirm("Do you really want to Delete this Record?")
	if(msg==false)
	{
		return;
	}
	formName.hiddenActionControl.value = "Remove";
	formName.sale_basic_id.value = id;
	formName.action = "../../BaseModule/sale_upd_action.asp";
	formName.submit();
}
function fn_CancelRecord_sale_basic()
{
	var formName;
	formName = document.frmcancel;
	formName.action = "../BaseModule/sale_add.asp";
	formName.submit();
}
function fn_validate_sale_line()
{
	var formName
	formName = document.frmsale_line;

	formName.hiddenActionControl.value = formName.cmdadd.value
	formName.action = "../../BaseModule/sale_line_action.asp";
	formName.submit();
}

function fn_RemoveRecord_sale_line(id)
{
	formName = document.frmsale_line;
	msg=confirm("Do you really want to Delete this Record?")
	if(msg==false)
	{
		return;
	}
	formName.hiddenActionControl.value = "Remove";
	formName.sale_line_id.value = id;
	formName.action = "../../BaseModule/sale_line_action.asp";
	formName.submit();
}
function fn_GetRecord_sale_line(id, conn_str)
{
	var formName
	formName = document.frmsale_line;
	formName.hiddenActionControl.value ="Update";
	var sale_basic_id = formName.sale_basic_id.value;
	var url = "../../BaseModule/sale_upd.asp?" + "sale_line_id=" + encodeURIComponent(id) + "&sale_basic_id="+encodeURIComponent(sale_basic_id);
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
						<FORM name = "frmsale_basic" method = "post">
						<TABLE align=center cellPadding=2 cellSpacing=1 class=tableborder2 width="98%">
							<% if ReadRequestText("strInfo", "strInfo") <> "" Then %>
							<TR>
								<TD align=center bgColor = <%=glb_bgBlank%> class = message colspan = 4> <% = Server.HTMLEncode(ReadRequestText("strInfo", "strInfo") & "") %> </TD>
							</TR>
							<% end if %>
							<TR>
								<TD align=center bgColor = <%=glb_bgBlank%> class = heading colspan = 4> SALE </TD>
							</TR>
								<TR>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> customer_id </TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
								<SELECT name = "lst_customer_id" class = "pagetext2inside" >
									<%
										If IsNull(customer_id) Or customer_id = "" Then
											customer_id = ""
											Response.Write "<OPTION value="""" selected></OPTION>"
										end if
										frontFieldStr = ""
										backFieldStr = ""
										call Fill_List_HardCode(customer_id, frontFieldStr, backFieldStr)
									%>
								</SELECT>
										</TD>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> sdate </TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
										<TABLE border = "0" cellspacing = "0" cellpadding = "0">
											<TR>
												<TD>
													<INPUT type = "text" name = "txt_sdate" class = "pagetext1inside" value = "<% = Server.HTMLEncode(Change_Date_Format(sdate) & "") %>"onKeyUp="date_dash(this,event)" onKeyDown="date_dash(this,event)">
												</TD>
												<TD class = "pagetext1">
													<a href="javascript: void(0);" onmouseover="if (timeoutId) clearTimeout(timeoutId);window.status='Show Calendar';return true;" onmouseout="if (timeoutDelay) calendarTimeout();window.status='';" onclick="g_Calendar.show(event,'frmsale_basic.txt_sdate',false,'<%=glb_dateFormat_String%>'); return false;"><img src="../_system/images/calendar.gif" name="imgCalendar" width="32" height="19" border="0" alt=""></a>&nbsp;<%=glb_dateFormat_String%>
												</TD>
											</TR>
										</TABLE>
										</TD>
								</TR>
								<TR>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> remark </TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
										<INPUT class = pagetext2inside name = "txt_remark" size = "40" value = "<% = Server.HTMLEncode(remark & "")%>" maxlength = "50">
									</TD>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"></TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%"> &nbsp </TD>
								</TR>
								<TR>
									<TD colspan = 4 align=right bgColor=<%=glb_bgBlank%> width = "25%">
										<INPUT type=hidden name=hiddenActionControl value = "<%=Server.HTMLEncode(sAct & "")%>">
										<INPUT type = "hidden" name = sale_basic_id value = "<%=Server.HTMLEncode(sale_basic_id & "")%>">
										<INPUT type = "hidden" name = customer_id value = "<%=Server.HTMLEncode(customer_id & "")%>">
										<INPUT type = "hidden" name = sdate value = "<%=Server.HTMLEncode(sdate & "")%>">
										<INPUT type = "hidden" name = remark value = "<%=Server.HTMLEncode(remark & "")%>">
										<INPUT type = "hidden" name = Recompute value = "<%=Server.HTMLEncode(Recompute & "")%>">
										<INPUT type = "button" class = "button" name = "cmdadd" value = "Update" Onclick = "fn_validate_sale_basic();" >
										<INPUT type = "button" class = "button" name = "cmdDelete" value = "Delete" Onclick = "fn_RemoveRecord_sale_basic('<%=Server.HTMLEncode(Replace(Replace(Replace(Replace(sale_basic_id & "", "\", "\\"), "'", "\'"), vbCr, "\r"), vbLf, "\n"))%>');" >
										<INPUT type = "button" class = "button" name = "cmdCancel" value = "Finish" Onclick = "fn_CancelRecord_sale_basic();" >
									</TD>
								</TR>
						</FORM>
						</TABLE>
						<FORM name = "frmcancel" method = "post" ID="Form1">	</Form>
						<BR>
						<FORM name = "frmsale_line" method = "post">
						<TABLE align=center cellPadding=2 cellSpacing=1 class=tableborder2 width="98%">
							<% if ReadRequestText("strInfo1", "strInfo1") <> "" Then %>
							<TR>
								<TD align=center bgColor = <%=glb_bgBlank%> class = message colspan = 4> <% = Server.HTMLEncode(ReadRequestText("strInfo1", "strInfo1") & "") %> </TD>
							</TR>
							<% end if %>
							<TR>
								<TD align=center bgColor = <%=glb_bgBlank%> class = heading colspan = 4> SALE LINE </TD>
							</TR>
								<TR>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> customer_id </TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
								<SELECT name = "lst_customer_id" class = "pagetext2inside" >
									<%
										If IsNull(sale_line_customer_id) Or sale_line_customer_id = "" Then
											sale_line_customer_id = ""
											Response.Write "<OPTION value="""" selected></OPTION>"
										end if
										frontFieldStr = ""
										backFieldStr = ""
										call Fill_List_HardCode(sale_line_customer_id, frontFieldStr, backFieldStr)
									%>
								</SELECT>
										</TD>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> shipped </TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
										<% if Trim(shipped) = "on" Then %>
										<INPUT type = "checkbox" class=pagetext2inside name = "chk_shipped" checked >
										<% else %>
										<INPUT type = "checkbox" class=pagetext2inside name = "chk_shipped">
										<% end if %>
										</TD>
								</TR>
								<TR>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> ddate </TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
										<TABLE border = "0" cellspacing = "0" cellpadding = "0">
											<TR>
												<TD>
													<INPUT type = "text" name = "txt_ddate" class = "pagetext1inside" value = "<% = Server.HTMLEncode(Change_Date_Format(ddate) & "") %>"onKeyUp="date_dash(this,event)" onKeyDown="date_dash(this,event)">
												</TD>
												<TD class = "pagetext1">
													<a href="javascript: void(0);" onmouseover="if (timeoutId) clearTimeout(timeoutId);window.status='Show Calendar';return true;" onmouseout="if (timeoutDelay) calendarTimeout();window.status='';" onclick="g_Calendar.show(event,'frmsale_line.txt_ddate',false,'<%=glb_dateFormat_String%>'); return false;"><img src="../_system/images/calendar.gif" name="imgCalendar" width="32" height="19" border="0" alt=""></a>&nbsp;<%=glb_dateFormat_String%>
												</TD>
											</TR>
										</TABLE>
										</TD>
								</TR>
								<TR>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> remark </TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
										<INPUT class = pagetext2inside name = "txt_remark" size = "40" value = "<% = Server.HTMLEncode(sale_line_remark & "")%>" maxlength = "50">
									</TD>
									<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"></TD>
									<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%"> &nbsp </TD>
								</TR>
								<TR>
									<TD colspan = 4 align=right bgColor=<%=glb_bgBlank%> width = "25%">
										<INPUT type=hidden name=hiddenActionControl value = "<%=Server.HTMLEncode(sAct & "")%>">
										<INPUT type = "hidden" name = sale_line_id value = "<%=Server.HTMLEncode(sale_line_id & "")%>">
										<INPUT type = "hidden" name = sale_id value = "<%=Server.HTMLEncode(sale_id & "")%>">
										<INPUT type = "hidden" name = sale_line_customer_id value = "<%=Server.HTMLEncode(sale_line_customer_id & "")%>">
										<INPUT type = "hidden" name = shipped value = "<%=Server.HTMLEncode(shipped & "")%>">
										<INPUT type = "hidden" name = ddate value = "<%=Server.HTMLEncode(ddate & "")%>">
										<INPUT type = "hidden" name = qty value = "<%=Server.HTMLEncode(qty & "")%>">
										<INPUT type = "hidden" name = sale_line_remark value = "<%=Server.HTMLEncode(sale_line_remark & "")%>">
										<INPUT type = "hidden" name = Recompute1 value = "<%=Server.HTMLEncode(Recompute1 & "")%>">
										<INPUT type = "hidden" name = sale_basic_id value = "<%=Server.HTMLEncode(sale_basic_id & "")%>">
										<INPUT type = "button" class = "button" name = "cmdadd" value = "<%=Server.HTMLEncode(sAct & "")%>" Onclick = "fn_validate_sale_line();" >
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
