<%@ LANGUAGE = "VBScript" %>
<!-- #include file = "../_system/includes/functions.asp" -->
<!-- **Include server script -->
<%
	Dim formTopMenuFunctionName, formLeftMenuFunctionName
	formTopMenuFunctionName = "Order_List_report_Top_MenuOnClick"
	formLeftMenuFunctionName = "Order_List_report_Left_MenuOnClick"
	Dim name, placed


	call Check_Login()
	call OpenConnection()
	call GetCurrentFileAndDesignation()
	strDataURL = "../../BaseModule/Order_List_action.asp"
	strGraph = "./Charts/Column2D.swf?chartWidth=350&chartHeight=300"

%>
<html>
<head>
<title>Kestrane Weavo</title>
<link rel="stylesheet" type="text/css" href="../_system/includes/CSS/Style.css">
<script language="javascript" src="../_system/js/functions.js"></script>
<script language="javascript">
// **Include client functions
function set_query()
{
	var formName
	formName = document.frmOrderList

	formName.name.value = formName.name.value
	formName.placed.value = formName.placed.value
	formName.hiddenActionControl.value = "Show";
	formName.action = "../../BaseModule/Order_List_report.asp"
	formName.submit();
}
function fn_print()
{
	var formName
	formName = document.frmOrderList

	formName.action = "Report_Print.asp"
	formName.submit();
}
function fn_Close()
{
	var formName
	formName = document.frmOrderList
	formName.action = "../../BaseModule/Order_List_action.asp"
	formName.submit();
}
</script>
</head>
<body>
<table width="100%" cellPadding=0 cellSpacing=0>
<tr>
<td>
<!-- **Include page -->
<FORM name = "frmOrderList" method = "post">
<TABLE align=center cellPadding=2 cellSpacing=1 class=tableborder2 width="98%">
	<% if ReadRequestText("strInfo", "strInfo") <> "" Then %>
	<TR>
		<TD align=center bgColor = <%=glb_bgBlank%> class = message colspan = 4> <% = Server.HTMLEncode(ReadRequestText("strInfo", "strInfo") & "") %> </TD>
	</TR>
	<% end if %>
	<TR>
		<TD align=center bgColor = <%=glb_bgBlank%> class = heading colspan = 4> Order List </TD>
	</TR>
	<TR>
		<TD align = center bgColor = <%=glb_bgBlank%> class = heading colspan = 4>
			<TABLE align=center border=0 cellPadding=2 cellSpacing=1 class=tableborder2 width="100%">
				<TR>
					<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> name caption </TD>
					<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
						<INPUT class = pagetext2inside name = "txt_name" size = "40" value = "<% = Server.HTMLEncode(name & "")%>" maxlength = "20">
					</TD>
					<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> placed caption </TD>
					<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
						<INPUT class = pagetext2inside name = "txt_placed" size = "40" value = "<% = Server.HTMLEncode(placed & "")%>" maxlength = "10">
					</TD>
				</TR>
				<TR>
					<TD colspan = 4 align=right bgColor=<%=glb_bgBlank%> width = "25%">
						<INPUT type=hidden name=hiddenActionControl>
						<INPUT type = "hidden" name = name value = "<%=Server.HTMLEncode(name & "")%>">
						<INPUT type = "hidden" name = placed value = "<%=Server.HTMLEncode(placed & "")%>">
						<INPUT type = "button" class = "button" name = "cmdshow" value = "Show" Onclick = "set_query();" >
					</TD>
				</TR>
			</TABLE>
		</TD>
	</TR>
	<TR>
		<TD colspan = 4 align=right bgColor=<%=glb_bgBlank%> width = "25%">
			<div align="center" class="pagetext" >
				<OBJECT classid="" codebase="" WIDTH="450" HEIGHT="300" ALIGN="" VIEWASTEXT>
					<PARAM NAME="FlashVars" value="&dataURL=<%=Server.URLEncode(strDataURL & "")%>">
					<PARAM NAME=movie VALUE="<%=Server.HTMLEncode(strGraph & "")%>">
					<PARAM NAME=quality VALUE=high>
					<EMBED src="<%=Server.HTMLEncode(strGraph & "")%>" FlashVars="&dataURL=<%=Server.URLEncode(strDataURL & "")%>" quality=high bgcolor=#FFFFFF WIDTH="450" HEIGHT="300" ALIGN="" TYPE="application/x-shockwave-flash" ></EMBED>
				</OBJECT>
			</div>
		</TD>
	</TR>
</FORM>
</TABLE>
<BR>
</td>
</tr>
</table>
</body>
</html>
<!-- **Include close connection -->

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
