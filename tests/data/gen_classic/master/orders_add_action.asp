<%@ LANGUAGE = "VBScript" %>
<!-- #include file = "../_system/includes/functions.asp"-->

<%
	Dim strQry, rsQry, sAct, redir, redirString, redirToFile
	Dim orders_id, name, qty, customer_id, placed, code, price, status

	call Check_Login()
	call OpenConnection()

	call ExtractData()

	call ValidateData()
	call ExecuteQuery()

	call CloseConnection()

	Response.Redirect (redir)

Function ExtractData()
	sAct = ReadRequestText("hiddenActionControl", "hiddenActionControl")
	redirToFile = ReadRequestPage("redirToFile")
	orders_id = ReadRequestKey("orders_id", "orders_id", False)
	name = ReadRequestText("txt_name", "name caption")
	qty = ReadRequestNumber("txt_qty", "qty caption")
	customer_id = ReadRequestKey("lst_customer_id", "customer_id caption", False)
	if customer_id = "" or customer_id = "0" then
		customer_id = "NULL"
	end if
	placed = ReadRequestText("txt_placed", "placed caption")
	if placed = "" then
		placed = "NULL"
	end if
	code = ReadRequestText("code", "code caption")
	price = ReadRequestNumber("txt_price", "price caption")
	if price = "" then
		price = 0 
	end if
	status = ReadRequestText("rad_status", "status caption")
	if status = "" then
		status = "NULL"
	end if
End Function

Function ValidateData()
	IF name = "" THEN
		sInfo = "Please enter valid name caption"
		redir = "../../BaseModule/orders_add.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		Response.Redirect(redir)
	END IF
	IF Len(name) > 20 THEN
		sInfo = "Please enter at most 20 characters for name caption"
		redir = "../../BaseModule/orders_add.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		Response.Redirect(redir)
	END IF
	IF qty = "" THEN
		sInfo = "Please enter valid qty caption"
		redir = "../../BaseModule/orders_add.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		Response.Redirect(redir)
	ELSEIF isNumeric(qty) = false THEN
		sInfo = "Please enter valid qty caption"
		redir = "../../BaseModule/orders_add.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		Response.Redirect(redir)
	END IF
	IF Len(qty) > 11 THEN
		sInfo = "Please enter at most 11 characters for qty caption"
		redir = "../../BaseModule/orders_add.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		Response.Redirect(redir)
	END IF
	IF Len(price) > 20 THEN
		sInfo = "Please enter at most 20 characters for price caption"
		redir = "../../BaseModule/orders_add.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		Response.Redirect(redir)
	END IF
	IF NOT IsOfferedListKey(customer_id, "SELECT [customer_id] FROM [customer] WHERE [Is_Deleted] = 'N' AND [customer_id] = ") THEN
		sInfo = "Can not Add Record! Please enter valid customer_id caption"
		redir = "../../BaseModule/orders_add.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		Response.Redirect(redir)
	END IF
End Function

Function ExecuteQuery()

	set rsQry = server.CreateObject("ADODB.RecordSet")

	strQry = "PRC_orders_Insert " & _
			" '" &SingleQuoteToDouble(name) &"', " & _
			" " &(qty) &", " & _
			" " &(customer_id) &", " & _
			" '" &SingleQuoteToDouble(ConvertDate(placed)) &"', " & _
			" '" &SingleQuoteToDouble(code) &"', " & _
			" " &(price) &", " & _
			" '" &SingleQuoteToDouble(status) &"'"
	rsQry = glb_con.Execute(strQry)
	sInfo = rsQry("sInfo")
	if redirToFile <> "" then
		redir = redirToFile
	else
		redir = "../../BaseModule/orders_add.asp?"&"strInfo=" & Server.URLEncode(sInfo & "")&"&customer_id="&Server.URLEncode(customer_id & "")
	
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
