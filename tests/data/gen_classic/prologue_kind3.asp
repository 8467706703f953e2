<%
' WritePagePrologue
	Dim fnTop, fnLeft
	Dim formTopMenuFunctionName, formLeftMenuFunctionName
	formTopMenuFunctionName = "orders_upd_Top_MenuOnClick"
	formLeftMenuFunctionName = "orders_upd_Left_MenuOnClick"
	Dim ordersId, customerVar, odateVar, nameVar, qtyVar, noteVar
	Dim rsQry, strQry

	if ReadRequestKey("ordersId", "orders_id", False) <> "" then
		ordersId = ReadRequestKey("ordersId", "orders_id", False)
	end if
	if ReadRequestText("odateVar", "odate caption") <> "" then
		odateVar = ConvertDate(ReadRequestText("odateVar", "odate caption"))
	end if
	if ReadRequestText("nameVar", "name caption") <> "" then
		nameVar = ReadRequestText("nameVar", "name caption")
	elseif ReadRequestText("txt_name", "name caption") <> "" then
		nameVar = ReadRequestText("txt_name", "name caption")
	else
		nameVar = "ab""c"
	end if
	if ReadRequestNumber("qtyVar", "qty caption") <> "" then
		qtyVar = ReadRequestNumber("qtyVar", "qty caption")
	else
		qtyVar = 0
	end if

	Recompute = ReadRequestNumber("Recompute", "Recompute")
	if Recompute = "" then Recompute = 0

	call Check_Login()
	call OpenConnection()
	call GetCurrentFileAndDesignation()
' WriteDims
	Dim formTopMenuFunctionName, formLeftMenuFunctionName
	formTopMenuFunctionName = "orders_upd_Top_MenuOnClick"
	formLeftMenuFunctionName = "orders_upd_Left_MenuOnClick"
	Dim ordersId, customerVar, odateVar, nameVar, qtyVar, noteVar

' WriteFieldRequestBlocks
	if ReadRequestKey("ordersId", "orders_id", False) <> "" then
		ordersId = ReadRequestKey("ordersId", "orders_id", False)
	end if
	if ReadRequestText("odateVar", "odate caption") <> "" then
		odateVar = ConvertDate(ReadRequestText("odateVar", "odate caption"))
	end if
	if ReadRequestText("nameVar", "name caption") <> "" then
		nameVar = ReadRequestText("nameVar", "name caption")
	elseif ReadRequestText("txt_name", "name caption") <> "" then
		nameVar = ReadRequestText("txt_name", "name caption")
	else
		nameVar = "ab""c"
	end if
	if ReadRequestNumber("qtyVar", "qty caption") <> "" then
		qtyVar = ReadRequestNumber("qtyVar", "qty caption")
	else
		qtyVar = 0
	end if
' WriteExtractDataFunction
Function ExtractData()
	sAct = ReadRequestText("hiddenActionControl", "hiddenActionControl")
	redirToFile = ReadRequestPage("redirToFile")
	ordersId = ReadRequestKey("ordersId", "orders_id", False)
	customerVar = ReadRequestKey("lst_customer", "customer caption", False)
	if customerVar = "" or customerVar = "0" then
		customerVar = "NULL"
	end if
	odateVar = MakeDateTimeVar(ReadRequestText("odateVar", "odate caption"), ReadRequestNumber("lst_hrs_txt_odate", "odate caption"), ReadRequestNumber("lst_mins_txt_odate", "odate caption"))
	if odateVar = "" then
		odateVar = "NULL"
	end if
	nameVar = ReadRequestText("txt_name", "name caption")
	if nameVar = "" then
		nameVar = "NULL"
	end if
End Function

' WriteDerivedFieldQueries
		if  customerVar <> "" and nameVar <> "" and nameVar > 0 then
			Set rsQry = Server.CreateObject("ADODB.RecordSet")
			if customerVar <> "" and not (isNumeric(customerVar) and InStr(customerVar, ",") = 0) then customerVar = "NULL"
			strQry = "PRC_orders_fill " & customerVar & "," & "'" & SingleQuoteToDouble(nameVar) & "'"
			rsQry.Open strQry,glb_con,1,2
			IF rsQry.EOF then
				ordersId = 0
				odateVar = ""
				nameVar = ""
				qtyVar = ""
			ELSE
				ordersId = rsQry("orders_id")
				odateVar = rsQry("odate")
				nameVar = rsQry("name")
				qtyVar = rsQry("qty")
			END IF
			rsQry.Close
		end if

%>
