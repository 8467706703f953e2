<%@ Page Language="C#" MasterPageFile="~/Themes/UI/Main.master" EnableEventValidation="false" AutoEventWireup="true" CodeBehind="productUpdate.aspx.cs" Inherits="Shop.productUpdate"%>

<asp:Content ID="Content1" ContentPlaceHolderID="KestraneWeavoContent" runat="server">
	<script language="JavaScript" src="../../includes/JS/simplecalendar.js" type="text/javascript"></script>
	<script language="JavaScript" src="../../includes/JS/Ajax.js" type="text/javascript"></script>
	<script language="JavaScript" src="../../includes/JS/validate.js" type="text/javascript"></script>
	<script language="JavaScript" src="../../includes/JS/EditableCombo.js" type="text/javascript"></script>
	<script language="JavaScript" src="../../includes/JS/Report.js" type="text/javascript"></script>
	<script type="text/javascript" language="javascript">

		function HandleAction(formAction, recomputeParentControlName)
		{
			var formName = document.aspnetForm;
			var sBody = getRequestBody(formName, formAction);

			if(formAction == 'UPDATE')
			{
				if(!ValidateData())
					return;
				var msg = confirm("Do you really want to Update Record?")
				if(msg == false)
				{
					return;
				}
			}
			if(formAction == 'DELETE')
			{
				var msg = confirm("Do you really want to Delete Record?")
				if(msg == false)
				{
					return;
				}
			}
			if(formAction == "Cancel")
			{
				window.location = "../UI/productAdd.aspx";
				return;
			}
			sendScriptRequest('POST', 'productUpdate.aspx', sBody, function(httpRequest)
			{
				if (httpRequest.status == 200)
				{
					var doc;
					doc = httpRequest.responseXML;
					if(doc)
					{
						if(formAction.search(/RECOMPUTE/) != -1)
						{
							if(recomputeParentControlName == 'maker_id')
							{
								FillControlFromFunction(doc,'price', document.aspnetForm.ctl00_KestraneWeavoContent_price);

								FillControlFromFunction(doc,'made_on', document.aspnetForm.ctl00_KestraneWeavoContent_made_on);

								FillRadioButtonFromFunction(doc,'colour', document.aspnetForm.ctl00_KestraneWeavoContent_colour);


								var val = formName.ctl00_KestraneWeavoContent_maker_id.value;
								formName.ctl00_KestraneWeavoContent_supplier_id.value = val;
								formName.ctl00_KestraneWeavoContent_supplier_id_editable.value = getSelctedTextFromEditableCombo(val,formName.ctl00_KestraneWeavoContent_supplier_id);
							}
							if(recomputeParentControlName == 'colour')
							{
							}
							if(recomputeParentControlName == 'in_stock')
							{
								FillControlFromFunction(doc,'price', document.aspnetForm.ctl00_KestraneWeavoContent_price);

								updateReport(httpRequest, 'ctl00_KestraneWeavoContent_reportDiv');
							}
						}
						else
						{
							if(recomputeParentControlName == 'maker_id')
							{
								FillControlFromFunction(doc,'price', document.aspnetForm.ctl00_KestraneWeavoContent_price);

								FillControlFromFunction(doc,'made_on', document.aspnetForm.ctl00_KestraneWeavoContent_made_on);

								FillRadioButtonFromFunction(doc,'colour', document.aspnetForm.ctl00_KestraneWeavoContent_colour);


								var val = formName.ctl00_KestraneWeavoContent_maker_id.value;
								formName.ctl00_KestraneWeavoContent_supplier_id.value = val;
								formName.ctl00_KestraneWeavoContent_supplier_id_editable.value = getSelctedTextFromEditableCombo(val,formName.ctl00_KestraneWeavoContent_supplier_id);
							}
							if(recomputeParentControlName == 'colour')
							{
							}
							if(recomputeParentControlName == 'in_stock')
							{
								FillControlFromFunction(doc,'price', document.aspnetForm.ctl00_KestraneWeavoContent_price);

								updateReport(httpRequest, 'ctl00_KestraneWeavoContent_reportDiv');
							}
							updateReport(httpRequest, 'ctl00_KestraneWeavoContent_reportDiv');
							if(!getMessageString(doc, 'messageDiv', 'messageDiv'))
								window.location = "productAdd.aspx";
						}
					}
				}
			});
		}

		function resetAllControls()
		{
			var formName = document.aspnetForm;
			formName.ctl00_KestraneWeavoContent_pname.value = "";
			formName.ctl00_KestraneWeavoContent_quantity.value = "";
			var dt = new Date();
			var currentDate = (dt.getMonth()+1) +"/"+ dt.getDate() +"/"+ dt.getFullYear();
			formName.ctl00_KestraneWeavoContent_made_on.value = currentDate;
			formName.ctl00_KestraneWeavoContent_maker_id.value = null;
			formName.ctl00_KestraneWeavoContent_colour_0.checked = true;
			formName.ctl00_KestraneWeavoContent_colour_1.checked = false;
			formName.ctl00_KestraneWeavoContent_colour_2.checked = false;
			formName.ctl00_KestraneWeavoContent_in_stock.checked = false;
			formName.ctl00_KestraneWeavoContent_notes.value = "";
			formName.ctl00_KestraneWeavoContent_secret.value = "";
			formName.ctl00_KestraneWeavoContent_supplier_id.value = null;
			formName.ctl00_KestraneWeavoContent_supplier_id_editable.value = "None";
			formName.ctl00_KestraneWeavoContent_price.value = "";
			formName.ctl00_KestraneWeavoContent_tags.value = null;
			var dt = new Date();
			var currentDate = (dt.getMonth()+1) +"/"+ dt.getDate() +"/"+ dt.getFullYear();
			formName.ctl00_KestraneWeavoContent_stamp.value = currentDate;
			formName.ctl00_KestraneWeavoContent_month.value = "";
			formName.ctl00_KestraneWeavoContent_year.value = "";
			formName.ctl00_KestraneWeavoContent_grade.value = null;
			formName.ctl00_KestraneWeavoContent_agent_id.value = null;
			formName.ctl00_KestraneWeavoContent_agent_id_editable.value = "None";

			formName.ctl00_KestraneWeavoContent_pname.focus();
		}

		function ValidateData()
		{
			var formName = document.aspnetForm;
			if(!(validateString(formName.ctl00_KestraneWeavoContent_pname, "Please enter Owner\'s \"name\" \\ \x3c%= x %\x3e")))
			{
				return false
			}
			if(!(validateString(formName.ctl00_KestraneWeavoContent_quantity, "Please enter Quantity")))
			{
				return false
			}
			if(!(isWholeNumber(formName.ctl00_KestraneWeavoContent_quantity.value, 32)))
			{
				alert("Please enter valid numeric value for quantity");
				formName.ctl00_KestraneWeavoContent_quantity.focus();
				return false
			}
			if(!(validateString(formName.ctl00_KestraneWeavoContent_made_on, "Please enter Made on")))
			{
				return false
			}
			if(!(isDate(formName.ctl00_KestraneWeavoContent_made_on.value, 'mm/dd/yyyy')))
			{
				alert("Please select valid Made on");
				return
			}
			if(formName.ctl00_KestraneWeavoContent_maker_id.value == "null")
			{
				alert("Please select Maker");
				formName.ctl00_KestraneWeavoContent_maker_id.focus();
				return false;
			}
			if(!(validateString(formName.ctl00_KestraneWeavoContent_notes, "Please enter Notes")))
			{
				return false
			}
			if(!(validateString(formName.ctl00_KestraneWeavoContent_secret, "Please enter Secret")))
			{
				return false
			}
			if(formName.ctl00_KestraneWeavoContent_supplier_id_editable.value == "None")
			{
				alert("Please select Supplier");
				formName.ctl00_KestraneWeavoContent_supplier_id_editable.focus();
				return false;
			}
			if(formName.ctl00_KestraneWeavoContent_tags.value == "null")
			{
				alert("Please select Tags");
				formName.ctl00_KestraneWeavoContent_tags.focus();
				return false;
			}
			return true;
		}
	</script>
<table cellpadding = "0" cellspacing= "0" style="width:100%">
<tr>
<td align="Right" valign="middle" class="LinkControl" style="width:100%; height: 14px"><asp:HyperLink CssClass= "Back_LogoutLink" id= "MyAccountLink" runat="server" NavigateUrl="../../BaseModule/UI/ChangePassword_formUpdate.aspx">My Account</asp:HyperLink>&nbsp;&nbsp;<asp:HyperLink CssClass= "Back_LogoutLink" id= "LogoutLink" runat="server" NavigateUrl="../../BaseModule/UI/Login.aspx">Logout</asp:HyperLink>
</td>
</tr>
</table>

<br/><table cellspacing="0" class="MenuTable">
	<tr>
		<td class="MenuPadding">
		<asp:Menu ID="Menu1" runat="server" StaticMenuItemStyle-CssClass="menuFirstLevel" Orientation="Horizontal" DynamicMenuItemStyle-CssClass="menuSecondLevel">
	</asp:Menu>
</td>
</tr>
</table>

<br/>
<h3 class="heading">UPDATE PRODUCT</h3>
<table align="center" width="98%">
<tr>
	<td align="left" style = "width:33%" class="LinkControl"><asp:HyperLink ID ="Back___to_list" CssClass= "Back_LogoutLink" runat="server" NavigateUrl="../../BaseModule/UI/customerAdd.aspx"> Back - to list</asp:HyperLink></td>
	<td></td>
	<td align="right" style = "width:33%" class="LinkControl"><asp:HyperLink ID ="Owners" CssClass= "Back_LogoutLink" runat="server" NavigateUrl="../../BaseModule/UI/customerAdd.aspx">Owners</asp:HyperLink></td>
	</tr>
</table>
<asp:HiddenField id="product_id" runat="server" />
<table class="TableClass" cellspacing="1" >
	<tr>
		<td class = "TDClassLabel"> Owner's "name" \ &lt;%= x %&gt;<label class="CompulsaryLabel">*</label> </td>
		<td class = "TDClassControl">
			<asp:TextBox CssClass ="TextControl" id="pname" maxlength = "50" runat="server"></asp:TextBox>
		<table width="100%">
			<tr>
				<td align = "left"><asp:HyperLink ID="pname0" CssClass= "Back_LogoutLink" runat="server" NavigateUrl="../../BaseModule/UI/customerAdd.aspx">Customers</asp:HyperLink></td>				<td align = "center"><asp:HyperLink ID="pname1" CssClass= "Back_LogoutLink" runat="server" NavigateUrl="../../">No page</asp:HyperLink></td>				<td align = "Right"><asp:HyperLink ID="pname2" CssClass= "Back_LogoutLink" runat="server" NavigateUrl="../../BaseModule/UI/customerAdd.aspx">All &amp; more</asp:HyperLink></td>			</tr>
		</table>
		</td>
		<td class = "TDClassLabel"> Quantity<label class="CompulsaryLabel">*</label> </td>
		<td class = "TDClassControl">
			<asp:TextBox CssClass ="TextControl" id="quantity" maxlength = "11" runat="server"></asp:TextBox>
		</td>
	</tr>
	<tr>
		<td class ="TDClassLabel" > Made on<label class="CompulsaryLabel">*</label> </td>
		<td class = "TDClassControl" >
			<input type="text" class= "CalenderBoxControl" id = "made_on" runat="server" onkeyup="date_dash(this,event)" onkeydown="date_dash(this,event)"/> <a id="made_onCalendar" runat="server" href="javascript: void(0);" onmouseover="if (timeoutId) clearTimeout(timeoutId);window.status='Show Calendar';return true;"onmouseout="if (timeoutDelay) calendarTimeout();window.status='';" onclick="g_Calendar.show(event,'aspnetForm.ctl00_KestraneWeavoContent_made_on',false,'mm/dd/yyyy'); return false;"><img class = "CalenderButtonImage_In" src="../../includes/images/calendar.gif" name="imgCalendar" border="0" alt=""></a>
		</td>
		<td class = "TDClassLabel" > Maker<label class="CompulsaryLabel">*</label> </td>
		<td class = "TDClassControl" >
			<asp:DropDownList  CssClass= "ComboControl" ID="maker_id" runat="server"  onChange="HandleAction('RECOMPUTEONMAKER_ID', 'maker_id');"	>
		</asp:DropDownList>
		</td>
	</tr>
	<tr>
		<td class = "TDClassLabel" > Colour </td>
		<td class = "TDClassControl" >
		<asp:RadioButtonList CssClass = "RadioControl" ID= "colour" runat="server" OnClick="HandleAction('RECOMPUTEONCOLOUR', 'colour');" RepeatDirection="Horizontal">
			<asp:ListItem Value="r" Selected="True">Red</asp:ListItem>
			<asp:ListItem Value="g">Green</asp:ListItem>
			<asp:ListItem Value="Blue">Blue</asp:ListItem>
		</asp:RadioButtonList>
		</td>
		<td align = "right" class = "TDClassLabel" > In stock </td>
		<td class = "TDClassControl" >
		<asp:CheckBox CssClass ="CheckBoxControl" ID="in_stock" runat="server" TextAlign="Left" onClick="HandleAction('RECOMPUTEONIN_STOCK', 'in_stock');"></asp:CheckBox>
		</td>
	</tr>
	<tr>
		<td class="TDClassLabel" > Notes<label class="CompulsaryLabel">*</label> </td>
		<td class = "TDClassControl" >
			<textarea id="notes" class="TextAreaControl" cols="35" rows="4" runat="server"></textarea>
		</td>
		<td class = "TDClassEmptyLabel" >&nbsp;</td>
		<td class = "TDClassEmptyControl" > &nbsp; </td>
	</tr>
	<tr>
		<td align = "right" class = "TDClassLabel" > Secret<label class="CompulsaryLabel">*</label> </td>
		<td class = "TDClassControl" >
		<input type="password" id = "secret" maxlength = "50" runat="server" class="TextControl" />
		</td>
		<td class = "TDClassLabel" > Supplier<label class="CompulsaryLabel">*</label> </td>
		<td class = "TDClassControl" >
		<table border = "0" cellspacing = "0" cellpadding = "0">
			<tr>
				<td>
				<asp:HiddenField ID="hide_supplier_id" runat="server"/>
				<div  onkeyup  ="fn_SearchCombo(ctl00_KestraneWeavoContent_supplier_id_editable,ctl00_KestraneWeavoContent_hide_supplier_id,ctl00_KestraneWeavoContent_supplier_id,'div_supplier_id');" onkeydown="fn_NevigateSearchCombo(ctl00_KestraneWeavoContent_supplier_id_editable,ctl00_KestraneWeavoContent_hide_supplier_id,ctl00_KestraneWeavoContent_supplier_id,'div_supplier_id'); ">
				<asp:TextBox CssClass="EditableComboControl" id="supplier_id_editable" runat="server" > </asp:TextBox>
				<a href="#" onclick="showHideList('div_supplier_id');" ><img class="EditableComboImage" src="../../includes/images/EditableComboButton.bmp"/></a>
				</div>
				<div style="width:0px">
				<div id="div_supplier_id" style="display:none;position:absolute;z-index:+1;" onmouseout="hideList(this);"  onclick= "handleClickOnList(ctl00_KestraneWeavoContent_supplier_id_editable,ctl00_KestraneWeavoContent_supplier_id, this);" >
				<asp:ListBox CssClass="EditableComboList" ID="supplier_id" runat="server"> </asp:ListBox>
				</div>
				</div>
				</td>
			</tr>
		</table>
		</td>
	</tr>
	<tr>
		<td class = "TDClassLabel"> Price<label class="CompulsaryLabel">*</label> </td>
		<td class = "TDClassControl">
			<asp:TextBox CssClass ="TextControl" id="price" maxlength = "21" ReadOnly = "true"  runat="server"></asp:TextBox>
		</td>
		<td class = "TDClassLabel">  </td>
		<td class = "TDClassControl">
			<asp:TextBox CssClass ="TextControl" id="remark" Visible = "false" maxlength = "50" runat="server"></asp:TextBox>
		</td>
	</tr>
	<tr>
		<td class = "TDClassLabel" > Tags<label class="CompulsaryLabel">*</label> </td>
		<td class = "TDClassControl" >
			<asp:DropDownList  CssClass= "ComboControl" ID="tags" runat="server" 	>
		</asp:DropDownList>
		</td>
	</tr>
	<tr>
		<td class ="TDClassLabel" > Stamp </td>
		<td class = "TDClassControl" >
			<input type="text" class= "CalenderBoxControl" id = "stamp" runat="server" onkeyup="date_dash(this,event)" onkeydown="date_dash(this,event)"/> <a id="stampCalendar" runat="server" href="javascript: void(0);" onmouseover="if (timeoutId) clearTimeout(timeoutId);window.status='Show Calendar';return true;"onmouseout="if (timeoutDelay) calendarTimeout();window.status='';" onclick="g_Calendar.show(event,'aspnetForm.ctl00_KestraneWeavoContent_stamp',false,'mm/dd/yyyy'); return false;"><img class = "CalenderButtonImage_In" src="../../includes/images/calendar.gif" name="imgCalendar" border="0" alt=""></a>
		</td>
	</tr>
	<tr>
		<td class = "TDClassLabel"> Month </td>
		<td class = "TDClassControl">
			<asp:TextBox CssClass ="TextControl" id="month" maxlength = "11" runat="server"></asp:TextBox>
		</td>
		<td class = "TDClassLabel"> Year </td>
		<td class = "TDClassControl">
			<asp:TextBox CssClass ="TextControl" id="year" maxlength = "11" runat="server"></asp:TextBox>
		</td>
	</tr>
	<tr>
		<td class = "TDClassLabel" > Grade </td>
		<td class = "TDClassControl" >
			<asp:DropDownList  CssClass= "ComboControl" ID="grade" runat="server" 	>
		</asp:DropDownList>
		</td>
		<td class = "TDClassLabel" > Agent </td>
		<td class = "TDClassControl" >
		<table border = "0" cellspacing = "0" cellpadding = "0">
			<tr>
				<td>
				<asp:HiddenField ID="hide_agent_id" runat="server"/>
				<div  onkeyup  ="fn_SearchCombo(ctl00_KestraneWeavoContent_agent_id_editable,ctl00_KestraneWeavoContent_hide_agent_id,ctl00_KestraneWeavoContent_agent_id,'div_agent_id');" onkeydown="fn_NevigateSearchCombo(ctl00_KestraneWeavoContent_agent_id_editable,ctl00_KestraneWeavoContent_hide_agent_id,ctl00_KestraneWeavoContent_agent_id,'div_agent_id'); ">
				<asp:TextBox CssClass="EditableComboControl" id="agent_id_editable" runat="server" > </asp:TextBox>
				<a href="#" onclick="showHideList('div_agent_id');" ><img class="EditableComboImage" src="../../includes/images/EditableComboButton.bmp"/></a>
				</div>
				<div style="width:0px">
				<div id="div_agent_id" style="display:none;position:absolute;z-index:+1;" onmouseout="hideList(this);"  onclick= "handleClickOnList(ctl00_KestraneWeavoContent_agent_id_editable,ctl00_KestraneWeavoContent_agent_id, this);" >
				<asp:ListBox CssClass="EditableComboList" ID="agent_id" runat="server"> </asp:ListBox>
				</div>
				</div>
				</td>
			</tr>
		</table>
		</td>
	</tr>
<tr>
	<td colspan = "4" class ="TDClassForButton" >
	<input type ="Button" class= "ButtonControl" value= "Update" id="UpdateButton" runat="server"  onclick='HandleAction("UPDATE")'/>
	<input type ="Button" class= "ButtonControl" value= "Delete" id="DeleteButton" runat="server"  onclick='HandleAction("DELETE")'/>
	<input type ="Button" class= "ButtonControl" value= "Cancel" id="CancelButton" runat="server"  onclick='HandleAction("Cancel")'/>
	</td>
</tr>
</table>
<table align="center" width="98%">
<tr>
	<td></td>
	<td align="center" style = "width:33%" class="LinkControl"><asp:HyperLink ID ="Help" CssClass= "Back_LogoutLink" runat="server" NavigateUrl="../../BaseModule/UI/customerAdd.aspx">Help</asp:HyperLink></td>
	<td align="right" style = "width:33%" class="LinkControl"><asp:HyperLink ID ="Back_to_Module_Dashboard" CssClass= "Back_LogoutLink" runat="server" NavigateUrl="../../BaseModule/UI/BaseModule_Dashboard.aspx">Back to Module Dashboard</asp:HyperLink></td>
	</tr>
</table>
<table class="MessageContainerTable" width="98.8%">
	<tr>
		<td colspan = "4" align="center" valign="middle">
			<div id = "messageDiv" class = "MessageClass"> <asp:Label ID="MessageLabel" runat="server" EnableViewState="false"></asp:Label></div>
		</td>
	</tr>
</table>
<br/>
<div id="reportDiv" runat="server"></div>
<br/>
</asp:Content>
