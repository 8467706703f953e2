using System;
using System.Data;
using System.Data.SqlClient;
using System.Configuration;
using System.Collections;
using System.Web;
using System.Web.Security;
using System.Web.UI;
using System.Web.UI.WebControls;
using System.Web.UI.WebControls.WebParts;
using System.Web.UI.HtmlControls;
using System.Drawing;
using System.Xml;
using System.Xml.Xsl;
using System.IO;
namespace Guard
{
	public partial class ChangePassword_formUpdate : System.Web.UI.Page
	{
		_useraccount m_useraccount = new _useraccount();

		String m_messageString = "";
		String m_role = "";

		void Page_PreInit(Object sender, EventArgs e)
		{
			this.Title = "UPDATE USERACCOUNT";
		}
		String m_personnel_role_id;
		protected void Page_Load(object sender, EventArgs e)
		{
			String refusedUrl = new UtilHandler().RefusedPageUrl(this, "../../BaseModule/UI/Login.aspx");
			if (refusedUrl == null)
				m_role = Session["login_role"].ToString();
			else
				Response.Redirect(refusedUrl);

			Object loginId = Session["login_id"];
			String m_useraccount_id = "0";
			if(loginId != null)
				m_useraccount_id = loginId.ToString();
			String action = this.Request.Params["ACTION"];
			if (action != null && action.Equals("UPDATE"))
				handleUpdate();
			else if (action != null && action.Equals("LOAD"))
				handleRecompute();
			else if (action != null && action.Contains("RECOMPUTE"))
				handleRecompute();
			else if (action != null && action.Equals("UPDATECONTROLS"))
				handleRecompute();
			else if (action != null && action.Equals("DELETE"))
				handleDelete();
			else 
			{
				ListItem item = new ListItem();
				this.personnel_role_id.Items.Clear();
				item.Text = "None";
				item.Value = "null";
				this.personnel_role_id.Items.Add(item);

				new UtilHandler().ShowPageMessage(this, this.MessageLabel);
				WriteMenus();
				ManageLinkVisibility();
				if (!new UtilHandler().MayAct(this, m_role))
				{
					UpdateButton.Visible = false;
					DeleteButton.Visible = false;
				}
				if (m_useraccount_id != null && m_useraccount_id.Length > 0)
				{
					useraccount_id.Value = m_useraccount_id;
					initializeControls();
					fillControls(m_useraccount_id);
					initAndSetRecomputingCombo();;
				}
			}
		}
		void fillControls(string id)
		{
			DataTable dataTable = m_useraccount.SelectRecord(id);
			int numColumns = dataTable.Columns.Count;
			int numRows = dataTable.Rows.Count;
			for (int i = 0; i < numRows; i++)
			{
				DataRow r = dataTable.Rows[i];
				for (int j = 0; j < numColumns; j++)
				{
					String columnName = dataTable.Columns[j].ColumnName.ToString();
					if (columnName.Equals("username"))
					{
						this.username.Value = r[j].ToString();
					}
					if (columnName.Equals("personnel_role_id"))
					{
						string index = r[j].ToString();
						m_personnel_role_id = index;
						this.personnel_role_id.SelectedValue = index;
					}
				}
			}
			if (numRows == 0)
				new UtilHandler().ShowRecordMissing(this);
		}
		void initializeControls()
		{
			//Controls which have defined population method are initialized here
			DataTable dataTable = new DataTable();
			ControlFieldHandler cntrl = new ControlFieldHandler();
			_personnel_role m_personnel_role = new _personnel_role(); 
			dataTable = m_personnel_role.SelectAllRecords();
			cntrl.AddItemsToDropDownListFromDataTable(dataTable, personnel_role_id , "role_name", "personnel_role_id");
			cntrl.SetSelectedItemForDropDownList(dataTable, personnel_role_id, "personnel_role_id");

		}
		void initAndSetRecomputingCombo()
		{
		}
		void extractAndAssignValuesToControls()
		{
			String reqParam;
			reqParam = Request.Params["username"];
			username.Value = reqParam;
			reqParam = Request.Params["password"];
			reqParam = Request.Params["new_password"];
			reqParam = Request.Params["confirm_password"];
			reqParam = Request.Params["personnel_role_id"];
			personnel_role_id.SelectedValue = reqParam;
		}
		void handleUpdate()
		{
			try
			{
				new DBHandler().BeginSave(new UtilHandler().TableLockString("useraccount"));
				Object loginId = Session["login_id"];
				String id = loginId != null ? loginId.ToString() : "0";
				if (m_useraccount.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Update Record!";
				else
				{
					// extracting record from database for invisible controls
					DataTable dtRecord = m_useraccount.SelectRecord(id);
					UtilHandler util = new UtilHandler();
					String username = dtRecord.Rows[0]["username"].ToString();
					String password = util.ReadPosted(this.Request.Form["password"], "password", "Password", UtilHandler.READ_MAY_BE_ABSENT, null, 50);
					String new_password = util.ReadPosted(this.Request.Form["new_password"], "new_password", "New Password", UtilHandler.READ_REQUIRED, null, 50);
					String confirm_password = util.ReadPosted(this.Request.Form["confirm_password"], "confirm_password", "Confirm Password", UtilHandler.READ_REQUIRED, null, 50);
					String personnel_role_id = dtRecord.Rows[0]["personnel_role_id"].ToString();
					String[,] values = { 
					{"username", username },
					{"password", password },
					{"new_password", new_password },
					{"confirm_password", confirm_password },
					{"personnel_role_id", personnel_role_id }					
					 };
					m_useraccount.SetValues(values);
					m_useraccount.SetPrimaryKey(id);
					String refusal = new UtilHandler().WrongPasswordMessage(m_useraccount.SelectRecord(id), this.Request.Form["password"], id);
					if (this.Request.Form["username"] == null || this.Request.Form["new_password"] == null || this.Request.Form["confirm_password"] == null || this.Request.Form["personnel_role_id"] == null)
						refusal = "The form did not send all of its fields.";
					if (refusal == null && new_password != confirm_password)
						refusal = "Confirm password should be matching with password";
					if (refusal != null)
						m_messageString = refusal;
					else
					{
						if (!new UtilHandler().IsOfferedKey("personnel_role", "personnel_role_id", personnel_role_id, true))
							m_messageString = "Can not Update Record!";
						else if(m_useraccount.HandlePreUpdate())
						{
							m_useraccount.HandleUpdate();
							m_useraccount.HandlePostUpdate();
							m_messageString = "Record Updated Successfully!";
						}
						else
							m_messageString = "Can not Update Record!";
						if (m_messageString == "Record Updated Successfully!" && !String.IsNullOrEmpty(this.Request.Form["new_password"]))
						{
							Session.Remove("password_required");
							Session["login_password"] = m_useraccount.SelectRecord(id).Rows[0]["password"].ToString();
						}
					}
				}
				new DBHandler().CommitSave();
				if (m_messageString == "Record Updated Successfully!")
					new UtilHandler().KeepPageMessage(this, m_messageString);
				Response.CacheControl = "no-cache";
				Response.ContentType = "text/xml";
				ReportXMLWriter w = new ReportXMLWriter();
				w.AddXMLTag("messageDiv", m_messageString);
				string strReport = w.Close();
				Response.Write(strReport);
				Response.End();
			}
			catch (SaveRefusedException e)
			{
				new DBHandler().EndSave();
				m_messageString = new UtilHandler().ConvertToXML(e.Message);
				Response.CacheControl = "no-cache";
				Response.ContentType = "text/xml";
				ReportXMLWriter w = new ReportXMLWriter();
				w.AddXMLTag("messageDiv", m_messageString);
				string strReport = w.Close();
				Response.Write(strReport);
				Response.End();
			}
			catch (SqlException e)
			{
				new DBHandler().EndSave();
				m_messageString = new UtilHandler().ConvertToXML(e.Errors[0].Message);
				Response.CacheControl = "no-cache";
				Response.ContentType = "text/xml";
				ReportXMLWriter w = new ReportXMLWriter();
				w.AddXMLTag("messageDiv", m_messageString);
				string strReport = w.Close();
				Response.Write(strReport);
				Response.End();
			}
			finally
			{
				new DBHandler().EndSave();
			}
		}
		void handleDelete()
		{
			try
			{
				m_messageString = "Can not Delete Record!";
				if (m_messageString == "Record Deleted Successfully!")
					new UtilHandler().KeepPageMessage(this, m_messageString);
				Response.CacheControl = "no-cache";
				Response.ContentType = "text/xml";
				ReportXMLWriter w = new ReportXMLWriter();
				w.AddXMLTag("messageDiv", m_messageString);
				string strReport = w.Close();
				Response.Write(strReport);
				Response.End();
			}
			catch (SqlException e)
			{
				m_messageString = new UtilHandler().ConvertToXML(e.Errors[0].Message);
				Response.CacheControl = "no-cache";
				Response.ContentType = "text/xml";
				ReportXMLWriter w = new ReportXMLWriter();
				w.AddXMLTag("messageDiv", m_messageString);
				string strReport = w.Close();
				Response.Write(strReport);
				Response.End();
			}
		}
		void handleRecompute()
		{
			String action = this.Request.Params["ACTION"];
		}
		public void fillRecomputeTextControls(DataTable dataTable, String fieldName, String frontField)
		{
			UtilHandler util = new UtilHandler();
			String val = "";
			if (dataTable.Rows.Count > 0)
			{
				DataRow r = dataTable.Rows[0];
				val = r[frontField].ToString();
					val = val.Trim();
				if(val == "" || val == null)
					val = "-";
			}
			String s1 = "<";
			s1 += fieldName;
			s1 += ">";
			Response.Write(s1);
			Response.Write(util.ConvertToXML(val));
			s1 = "</";
			s1 += fieldName;
			s1 += ">";
			Response.Write(s1);
		}
		public void fillRecomputeDateControl(DataTable dataTable, String fieldName, String frontField)
		{
			UtilHandler util = new UtilHandler();
			String val = "";
			if (dataTable.Rows.Count > 0)
				val = dataTable.Rows[0][frontField].ToString();
			val = util.ShownDate(val);
			String s1 = "<";
			s1 += fieldName;
			s1 += ">";
			Response.Write(s1);
			Response.Write(util.ConvertToXML(val));
			s1 = "</";
			s1 += fieldName;
			s1 += ">";
			Response.Write(s1);
		}
		public void writeDataToFillCombo(DataTable dataTable, String frontField, String backField)
		{
			UtilHandler util = new UtilHandler();
			int numColumns = dataTable.Columns.Count;
			int numRows = dataTable.Rows.Count;
			for (int i = 0; i < numRows; i++)
			{
				DataRow r = dataTable.Rows[i];
				string backId = "";
				string frontId = "";
				for (int j = 0; j < numColumns; j++)
				{
					String columnName = dataTable.Columns[j].ColumnName.ToString();
					if (columnName.Equals(backField))
					{
						backId = r[j].ToString();
					}
					if (columnName.Equals(frontField))
					{
						frontId = r[j].ToString();
					}
				}
				Response.Write("<Front>");
				Response.Write(util.ConvertToXML(frontId));
				Response.Write("</Front>");
				Response.Write("<Back>");
				Response.Write(util.ConvertToXML(backId));
				Response.Write("</Back>");
			}
			if(numRows == 0)
			{
				Response.Write("<Front>");
				Response.Write("");
				Response.Write("</Front>");
				Response.Write("<Back>");
				Response.Write(0);
				Response.Write("</Back>");
			}
		}
		void WriteMenus()
		{
			ASPXMenuWriter writer = new ASPXMenuWriter();
			writer.WriteTopMenus(m_role, "ChangePassword_formUpdate.aspx", ref this.Menu1);
		}
		void ManageLinkVisibility()
		{
			ASPXMenuWriter writer = new ASPXMenuWriter();
			this.Back_to_Module_Dashboard.Visible = writer.IsFileAssigned(m_role, "BaseModule_Dashboard.aspx");

		}
	}
}
