<%@ LANGUAGE = "VBScript" %>
<!-- #include file = "../_system/includes/functions.asp" -->
<!-- **Include server script -->
		<%
	Dim formTopMenuFunctionName, formLeftMenuFunctionName
	formTopMenuFunctionName = "Sales_A_report_Top_MenuOnClick"
	formLeftMenuFunctionName = "Sales_A_report_Left_MenuOnClick"
	Dim name, placed


	call Check_Login()
	call OpenConnection()
	call GetCurrentFileAndDesignation()
Function ExtractData()
	name = ReadRequestText("txt_name", "name caption")
	placed = ConvertDate(ReadRequestText("txt_placed", "placed caption"))
End Function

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
	formName = document.frmSalesA

	formName.name.value = formName.name.value
	formName.placed.value = formName.placed.value
	formName.hiddenActionControl.value = "Show";
	formName.action = "../../BaseModule/Sales_A_report.asp"
	formName.submit();
}
function fn_print()
{
	var formName
	formName = document.frmSalesA

	formName.action = "Report_Print.asp"
	formName.submit();
}
</script>
</head>
<frameset rows="40%,*">
<frame name="filter" src="about:blank">
<frame name="report" src="about:blank">
<noframes>
<body>
<!-- **Include page -->
						<FORM name = "frmSalesA" method = "post">
 						<TABLE align=center border=1 cellPadding=2 cellSpacing=1 class=tableborder2 width="98%">
							<TR>
								<TD align = center bgColor = <%=glb_bgBlank%> class = heading colspan = 2> Sales A </TD>
							</TR>

				<TR>
					<TD align = center bgColor = <%=glb_bgBlank%> class = heading colspan = 2>
						<TABLE align=center border=0 cellPadding=2 cellSpacing=1 class=tableborder2 width="100%">
							<TR>
								<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"> placed caption </TD>
								<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%">
									<INPUT class = pagetext2inside name = "txt_placed" size = "40" value = "<% = Server.HTMLEncode(placed & "")%>" maxlength = "10">
								</TD>
								<TD align = right bgColor = <%=glb_bgBlank%> class = menutitle width = "25%"></TD>
								<TD bgColor = <%=glb_bgControl%> class = pagetext1 width = "25%"> &nbsp </TD>
							</TR>
							<TR>
								<TD colspan = 2 align=right bgColor=<%=glb_bgBlank%> width = "25%">
									<INPUT type=hidden name=hiddenActionControl>
									<INPUT type = "hidden" name = name value = "<%=Server.HTMLEncode(name & "")%>">
									<INPUT type = "hidden" name = placed value = "<%=Server.HTMLEncode(placed & "")%>">
									<INPUT type = "button" class = "button" name = "cmdshow" value = "Show" Onclick = "set_query();" >
								</TD>
							</TR>
						</TABLE>
					</TD>
				</TR>
							<%
								strQry = FuncProc_PRC_Sales(name, placed)
								ListPage = "../../BaseModule/Sales_A_report.asp?strQry=strQry"& "'" & SingleQuoteToDouble(name) & "'," & "'" & SingleQuoteToDouble(placed) & "'"
								glb_ReportField_FieldName	= "name"
								glb_ReportField_FieldType	= "varchar"
								glb_ReportField_DisplayName	= "Name"
								glb_ReportField_Width	= "10"
								glb_ReportField_Alignment	= "left"
								glb_ReportField_IsLink	= "N"
								glb_ReportField_LinkPage	= ""
								glb_UpdLink_Params		= "N, "
								glb_DelLink_Params		= "N, "
								glb_ReportField_ControlType = ""


								glb_ReportField_FieldName_Print = Replace(glb_ReportField_FieldName,",",":")
								glb_ReportField_FieldType_Print = Replace(glb_ReportField_FieldType,",",":")
								glb_ReportField_DisplayName_Print = Replace(glb_ReportField_DisplayName,",",":")
								glb_ReportField_Width_Print = Replace(glb_ReportField_Width,",",":")
								glb_ReportField_Alignment_Print = Replace(glb_ReportField_Alignment,",",":")
								strReportHeader = "Sales A<BR>"&"name caption"&Server.HTMLEncode(name & "")&"placed caption"&Server.HTMLEncode(placed & "")
								ReportSubHeader = ""
								call Show_ResultList_Plain(strQry,ListPage,glb_con,glb_ReportField_FieldName,glb_ReportField_FieldType,glb_ReportField_DisplayName,glb_ReportField_Width,glb_ReportField_Alignment,glb_ReportField_IsLink,glb_ReportField_LinkPage,glb_SequenceNo_Params,glb_UpdLink_Params,glb_DelLink_Params)
								Function FuncProc_PRC_Sales(name, placed)
									strParam = ""
									strQry = "[PRC_Sales_"

									If name = "" Then
										strQry = strQry & "All_"
									else
										strQry = strQry & "name_"
										if name <> "" then
											strParam = strParam & "'" & SingleQuoteToDouble(name) & "',"
										end if
									end if
									If placed = "" Then
										strQry = strQry & "All"
									else
										strQry = strQry & "placed"
										if placed <> "" then
											strParam = strParam & "'" & SingleQuoteToDouble(placed) & "',"
										end if
									end if
									strQry = strQry & "] " & strParam
									strQry = Left(strQry, len(strQry)-1)
									FuncProc_PRC_Sales = strQry
								End Function
							%>
							<!--TR>
								<TD align=right bgColor=<%=glb_bgBlank%> colspan="2">
									<INPUT type="hidden" name="strQry" value="<%=Server.HTMLEncode(strQry & "")%>">
									<INPUT type="hidden" name="strReportHeader" value="<%=Server.HTMLEncode(strReportHeader & "")%>">
									<INPUT type="hidden" name="glb_ReportField_FieldName" value="<%=Server.HTMLEncode(glb_ReportField_FieldName_Print & "")%>">
									<INPUT type="hidden" name="glb_ReportField_FieldType" value="<%=Server.HTMLEncode(glb_ReportField_FieldType_Print & "")%>">
									<INPUT type="hidden" name="glb_ReportField_DisplayName" value="<%=Server.HTMLEncode(glb_ReportField_DisplayName_Print & "")%>">
									<INPUT type="hidden" name="glb_ReportField_Width" value="<%=Server.HTMLEncode(glb_ReportField_Width_Print & "")%>">
									<INPUT type="hidden" name="glb_ReportField_Alignment" value="<%=Server.HTMLEncode(glb_ReportField_Alignment_Print & "")%>">
									<INPUT type="button" class="button" name="cmdPrint" value="Print" OnClick="fn_print();">
								</TD>
							</TR-->
						</TABLE>
						</FORM>
</body>
</noframes>
</frameset>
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
