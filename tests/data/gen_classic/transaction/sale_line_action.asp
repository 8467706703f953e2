<%@ LANGUAGE = "VBScript" %>
<!-- #include file = "../_system/includes/functions.asp"-->

<%
	Dim strQry, redir, redirString, sAct, sale_basic_id
	Dim sale_line_id, sale_line_customer_id, shipped, ddate, qty, sale_line_remark

	call Check_Login()
	call OpenConnection()

	call ExtractData()

	If sAct <> "Remove" Then
		call ValidateData()
	End If

	call ExecuteQuery()

	call CloseConnection()

	Response.Redirect (redir)

Function ExtractData()
	sAct = ReadRequestText("hiddenActionControl", "hiddenActionControl")
	redirToFile = ReadRequestPage("redirToFile")
	sale_basic_id = ReadRequestKey("sale_basic_id", "sale_basic_id", True)
	sale_line_id = ReadRequestKey("sale_line_id", "sale_line_id", sAct <> "Add")
	sale_line_customer_id = ReadRequestKey("lst_customer_id", "customer_id", False)
	if sale_line_customer_id = "" or sale_line_customer_id = "0" then
		sale_line_customer_id = "NULL"
	end if
	shipped = ReadRequestText("chk_shipped", "shipped")
	if shipped = "" then
		shipped = "NULL"
	end if
	ddate = ReadRequestText("txt_ddate", "ddate")
	if ddate = "" then
		ddate = "NULL"
	end if
	qty = ReadRequestNumber("txt_qty", "qty")
	if qty = "" then
		qty = 0 
	end if
	sale_line_remark = ReadRequestText("txt_remark", "remark")
	if sale_line_remark = "" then
		sale_line_remark = "NULL"
	end if
	redirString = "sale_line_customer_id="&Server.URLEncode(sale_line_customer_id & "")&"&shipped="&Server.URLEncode(shipped & "")&"&ddate="&Server.URLEncode(ddate & "")&"&qty="&Server.URLEncode(qty & "")&"&sale_line_remark="&Server.URLEncode(sale_line_remark & "")
End Function

Function ValidateData()
	IF Len(sale_line_remark) > 50 THEN
		sInfo = "Please enter at most 50 characters for remark"
		redir = "../../BaseModule/sale_upd.asp?" & redirString & "&strInfo1=" & Server.URLEncode(sInfo & "")
		Response.Redirect(redir)
	END IF
	IF sAct = "Update" THEN
		IF NOT IsOfferedListKey(sale_line_customer_id, "SELECT [customer_id] FROM [customer] WHERE [customer_id] = ") THEN
			IF NOT IsOfferedListKey(sale_line_customer_id, "SELECT [customer_id] FROM [sale_line] WHERE [sale_line_id] = " & sale_line_id & " AND [customer_id] = ") THEN
				sInfo = "Can not Update Record! Please enter valid customer_id"
				redir = "../../BaseModule/sale_upd.asp?" & redirString & "&strInfo1=" & Server.URLEncode(sInfo & "")
				Response.Redirect(redir)
			END IF
		END IF
	ELSE
		IF NOT IsOfferedListKey(sale_line_customer_id, "SELECT [customer_id] FROM [customer] WHERE [customer_id] = ") THEN
			sInfo = "Can not Add Record! Please enter valid customer_id"
			redir = "../../BaseModule/sale_upd.asp?" & redirString & "&strInfo1=" & Server.URLEncode(sInfo & "")
			Response.Redirect(redir)
		END IF
	END IF
End Function

Function ExecuteQuery()

	set rsQry = server.CreateObject("ADODB.RecordSet")

	If sAct = "Update" Then
		strQry = "PRC_sale_line_Update " & _
					" " &(sale_line_id) &", " & _
					" " &(sale_line_customer_id) &", " & _
					" '" &SingleQuoteToDouble(shipped) &"', " & _
					" '" &SingleQuoteToDouble(ConvertDate(ddate)) &"', " & _
					" " &(qty) &", " & _
					" '" &SingleQuoteToDouble(sale_line_remark) &"'"
	Elseif sAct = "Remove" Then
		strQry = "PRC_sale_line_Delete " & _
					" " &(sale_line_id) &""
	Elseif sAct = "Add" Then
		strQry = "PRC_sale_line_Insert " & _
					" " &(sale_basic_id) &", " & _
					" " &(sale_line_customer_id) &", " & _
					" '" &SingleQuoteToDouble(shipped) &"', " & _
					" '" &SingleQuoteToDouble(ConvertDate(ddate)) &"', " & _
					" " &(qty) &", " & _
					" '" &SingleQuoteToDouble(sale_line_remark) &"'"
	End if

	rsQry = glb_con.Execute(strQry)
	sInfo = rsQry("sInfo")
	if redirToFile <> "" then
		redir = redirToFile
	else
		redir = "../../BaseModule/sale_upd.asp?sale_basic_id=" &Server.URLEncode(sale_basic_id & "") & "&strInfo1=" & Server.URLEncode(sInfo & "")&"&sale_line_customer_id="&Server.URLEncode(sale_line_customer_id & "")
	end if
End Function

Err_Trap()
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
