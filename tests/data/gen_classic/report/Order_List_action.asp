<%@ LANGUAGE = "VBScript" %>
<!-- #include file = "../_system/includes/functions.asp"-->

<%
	Dim name, placed

	call ExtractData()

	call Check_Login()
	call OpenConnection()

	call ValidateData()
	call ExecuteQuery()

	call CloseConnection()

	Response.Redirect (redir)

Function ExtractData()
	redirToFile = Trim(Request("redirToFile"))
End Function

Function ValidateData()
	IF Len(name) > 20 THEN
		sInfo = "Please enter at most 20 characters for name caption"
		redir = "../../BaseModule/Order_List_report.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		Response.Redirect(redir)
	END IF
	IF Len(placed) > 10 THEN
		sInfo = "Please enter at most 10 characters for placed caption"
		redir = "../../BaseModule/Order_List_report.asp?" & redirString & "&strInfo=" & Server.URLEncode(sInfo & "")
		Response.Redirect(redir)
	END IF
End Function

Function ExecuteQuery()

	ExecuteQueryForButtonInReportFields("PRC_Close$orders_id#Y", "../../BaseModule/Order_List_report.asp")
End Function
Err_Trap()
%>
