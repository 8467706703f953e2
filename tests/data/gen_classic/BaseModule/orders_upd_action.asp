<%@ LANGUAGE = "VBScript" %>
<!-- #include file = "../_system/includes/functions.asp"-->

	<%
	Dim strQry, redir
	Dim ordersId
	Dim nameVar, customerVar, odateVar, urgentVar, mode
	Dim qtyParam, noteParam

	call ExtractData()

	call OpenConnection()

	call ValidateData()

	call ExecuteQuery()

	call CloseConnection()

	Response.Redirect (redir)

Function ExtractData()
	if ReadRequestText("txt_name", "name caption") <> "" then
		nameVar = ReadRequestText("txt_name", "name caption")
	end if
	if ReadRequestKey("lst_customer", "customer caption", False) <> "" then
		customerVar = ReadRequestKey("lst_customer", "customer caption", False)
	end if
	if ReadRequestText("txt_odate", "odate caption") <> "" then
		odateVar = ReadRequestText("txt_odate", "odate caption")
	end if
	if ReadRequestText("chk_urgent", "urgent caption") <> "" then
		urgentVar = ReadRequestText("chk_urgent", "urgent caption")
	end if
	if ReadRequestText("mode", "mode") <> "" then
		mode = ReadRequestText("mode", "mode")
	else
		mode = New(1)
	end if
	sAct = ReadRequestText("hiddenActionControl", "hiddenActionControl")
	ordersId = ReadRequestKey("ordersId", "orders_id", True)
	qtyParam = ReadRequestNumber("txt_qty", "qty caption")
	noteParam = ReadRequestText("file_note", "note caption")
	redirString = "name="&Server.URLEncode(nameVar & "")&"&customer="&Server.URLEncode(customerVar & "")&"&odate="&Server.URLEncode(odateVar & "")&"&urgent="&Server.URLEncode(urgentVar & "")&"&qty="&Server.URLEncode(qtyParam & "")&"&note="&Server.URLEncode(noteParam & "")

End Function

Function ValidateData()
	IF qtyParam = "" THEN
		sInfo = "Please enter qty caption"
		redir = "../LoginBaseModule/orders_upd.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		exit Function
	ELSEIF isNumeric(qtyParam) = false THEN
		sInfo = "Please enter valid numeric value"
		redir = "../LoginBaseModule/orders_upd.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		exit Function
	END IF
	IF nameVar = "" THEN
		sInfo = "Please enter name caption"
		redir = "../LoginBaseModule/orders_upd.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		exit Function
	END IF
	IF customerVar = "0" THEN
		sInfo = "Please enter customer caption"
		redir = "../LoginBaseModule/orders_upd.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		exit Function
	ELSEIF isNumeric(customerVar) = false THEN
		sInfo = "Please enter valid numeric value"
		redir = "../LoginBaseModule/orders_upd.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		exit Function
	END IF
	IF odateVar = "" THEN
		sInfo = "Please enter odate caption"
		redir = "../LoginBaseModule/orders_upd.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		exit Function
	ELSEIF isDate(odateVar) = false THEN
		sInfo = "Please enter valid date"
		redir = "../LoginBaseModule/orders_upd.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		exit Function
	END IF
End Function

Function ExecuteQuery()

	set rsQry = server.CreateObject("ADODB.RecordSet")

	if qtyParam <> "" and not (isNumeric(qtyParam) and InStr(qtyParam, ",") = 0) then qtyParam = "NULL"
	strQry = "PRC_orders_save " & "'" & SingleQuoteToDouble(nameVar) & "'," & qtyParam & "," & "'" & SingleQuoteToDouble(odateVar) & "'"
	glb_con.Execute(strQry)

	redir = "?orders_id=" & Server.URLEncode(ordersId & "") & "&name=" & Server.URLEncode(nameVar & "") & "&customer=" & Server.URLEncode(customerVar & "") & "&odate=" & Server.URLEncode(odateVar & "") & "&urgent=" & Server.URLEncode(urgentVar & "") & "&mode=" & Server.URLEncode(mode & "")
End Function

Err_Trap()
%>