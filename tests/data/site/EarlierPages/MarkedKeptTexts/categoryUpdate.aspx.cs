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
	public partial class categoryUpdate : System.Web.UI.Page
	{
		_category m_category = new _category();

		String m_messageString = "";
		String m_role = "";

		void Page_PreInit(Object sender, EventArgs e)
		{
			this.Title = "UPDATE CATEGORY";
		}
		protected void Page_Load(object sender, EventArgs e)
		{
			String refusedUrl = new UtilHandler().RefusedPageUrl(this, "../../BaseModule/UI/Login.aspx");
			if (refusedUrl == null)
				m_role = Session["login_role"].ToString();
			else
				Response.Redirect(refusedUrl);

			String m_category_id = new UtilHandler().ToSqlNumber(this.Request.Params["category_id"], null);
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
				new UtilHandler().ShowPageMessage(this, this.MessageLabel);
				WriteMenus();
				ManageLinkVisibility();
				if (!new UtilHandler().MayAct(this, m_role))
				{
					UpdateButton.Visible = false;
				}
				if (m_category_id != null && m_category_id.Length > 0)
				{
					category_id.Value = m_category_id;
					initializeControls();
					fillControls(m_category_id);
					initAndSetRecomputingCombo();;
				}
			}
		}
		void fillControls(string id)
		{
			DataTable dataTable = m_category.SelectRecord(id);
			int numColumns = dataTable.Columns.Count;
			int numRows = dataTable.Rows.Count;
			for (int i = 0; i < numRows; i++)
			{
				DataRow r = dataTable.Rows[i];
				for (int j = 0; j < numColumns; j++)
				{
					String columnName = dataTable.Columns[j].ColumnName.ToString();
					if (columnName.Equals("name"))
					{
						this.name.Text = r[j].ToString();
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

		}
		void initAndSetRecomputingCombo()
		{
		}
		void extractAndAssignValuesToControls()
		{
			String reqParam;
			reqParam = Request.Params["name"];
			if(name.Text == null)
				name.Text = reqParam;
		}
		void handleUpdate()
		{
			try
			{
				String id = this.Request.Form["category_id"];
				DataTable dtRecord = m_category.SelectRecord(id);
				if (dtRecord.Rows.Count == 0)
					m_messageString = "Can not Update Record!";
				else
				{
					UtilHandler util = new UtilHandler();
					String name = util.KeptIfShown(this.Request.Form["name"], dtRecord, "name", UtilHandler.SHOWN_TEXT, util.KeptValue("[category]", "[name]", "[category_id]", id)) ?? util.ReadPosted(this.Request.Form["name"], "name", "name", UtilHandler.READ_REQUIRED, null, 50);
					String[,] values = { 
					{"name", name }					
					 };
					m_category.SetValues(values);
					m_category.SetPrimaryKey(id);
					if(m_category.HandlePreUpdate())
					{
						m_category.HandleUpdate();
						m_category.HandlePostUpdate();
						m_messageString = "Record Updated Successfully!";
					}
					else
						m_messageString = "Can not Update Record!";
				}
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
		void handleDelete()
		{
			try
			{
				String id = this.Request.Form["category_id"];
				if (new UtilHandler().ToSqlNumber(id, null) == null || m_category.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Delete Record!";
				else
				{
					m_category.SetPrimaryKey(id);
					if(m_category.HandlePreDelete())
					{
						m_category.HandleDelete();
						m_category.HandlePostDelete();
						m_messageString = "Record Deleted Successfully!";
					}
					else
						m_messageString = "Can not Delete Record!";
				}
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
			writer.WriteTopMenus(m_role, "categoryUpdate.aspx", ref this.Menu1);
		}
		void ManageLinkVisibility()
		{
			ASPXMenuWriter writer = new ASPXMenuWriter();
			this.Back_to_Module_Dashboard.Visible = writer.IsFileAssigned(m_role, "BaseModule_Dashboard.aspx");

		}
	}
}
