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
	public partial class productUpdate : System.Web.UI.Page
	{
		_product m_product = new _product();

		String m_messageString = "";
		String m_role = "";

		void Page_PreInit(Object sender, EventArgs e)
		{
			this.Title = "UPDATE PRODUCT";
		}
		String m_category_id;
		String m_grade;
		protected void Page_Load(object sender, EventArgs e)
		{
			String refusedUrl = new UtilHandler().RefusedPageUrl(this, "../../BaseModule/UI/Login.aspx");
			if (refusedUrl == null)
				m_role = Session["login_role"].ToString();
			else
				Response.Redirect(refusedUrl);

			String m_product_id = new UtilHandler().ToSqlNumber(this.Request.Params["product_id"], null);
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
				this.category_id.Items.Clear();
				item.Text = "None";
				item.Value = "null";
				this.category_id.Items.Add(item);

				new UtilHandler().ShowPageMessage(this, this.MessageLabel);
				WriteMenus();
				ManageLinkVisibility();
				if (!new UtilHandler().MayAct(this, m_role))
				{
					UpdateButton.Visible = false;
					DeleteButton.Visible = false;
					this.madeCalendar.Visible = false;
				}
				if (m_product_id != null && m_product_id.Length > 0)
				{
					product_id.Value = m_product_id;
					initializeControls();
					fillControls(m_product_id);
					initAndSetRecomputingCombo();;
				}
			}
		}
		void fillControls(string id)
		{
			DataTable dataTable = m_product.SelectRecord(id);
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
					if (columnName.Equals("category_id"))
					{
						string index = r[j].ToString();
						m_category_id = index;
						this.category_id.SelectedValue = index;
					}
					if (columnName.Equals("price"))
					{
						this.price.Text = r[j].ToString();
					}
					if (columnName.Equals("stock"))
					{
						this.stock.Text = r[j].ToString();
					}
					if (columnName.Equals("weight"))
					{
						this.weight.Text = new UtilHandler().ShownNumber(r[j]);
					}
					if (columnName.Equals("ratio"))
					{
						this.ratio.Text = r[j].ToString();
					}
					if (columnName.Equals("serial"))
					{
						this.serial.Text = r[j].ToString();
					}
					if (columnName.Equals("made"))
					{
						UtilHandler util = new UtilHandler();
						String val = r[j].ToString();
						val = util.ShownDate(val);
						this.made.Value = val;
					}
					if (columnName.Equals("sold_on"))
					{
						this.sold_on.Text = new UtilHandler().ShownDate(r[j].ToString());
					}
					if (columnName.Equals("note"))
					{
						this.note.Value = r[j].ToString();
					}
					if (columnName.Equals("active"))
					{
						string check_active = r[j].ToString();
						check_active = check_active.Trim();
						if (check_active == "on")
							this.active.Checked = true;
					}
					if (columnName.Equals("grade"))
					{
						string rad_grade = r[j].ToString();
						rad_grade = rad_grade.Trim();
						if(rad_grade.Length > 0 && rad_grade == "G")
							this.grade.Items[0].Selected = true;
						else if (rad_grade.Length > 0 && rad_grade == "F")
							this.grade.Items[1].Selected = true;
						else
							this.grade.Items[2].Selected = true;
						m_grade = rad_grade;
					}
					if (columnName.Equals("sealed"))
					{
						string check_sealed_ = r[j].ToString();
						check_sealed_ = check_sealed_.Trim();
						if (check_sealed_ == "on")
							this.sealed_.Checked = true;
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
			_category m_category = new _category(); 
			dataTable = m_category.SelectAllRecords();
			cntrl.AddItemsToDropDownListFromDataTable(dataTable, category_id , "name", "category_id");
			cntrl.SetSelectedItemForDropDownList(dataTable, category_id, "category_id");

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
			reqParam = Request.Params["category_id"];
			category_id.SelectedValue = reqParam;
			reqParam = Request.Params["price"];
			if(price.Text == null)
				price.Text = reqParam;
			reqParam = Request.Params["stock"];
			if(stock.Text == null)
				stock.Text = reqParam;
			reqParam = Request.Params["weight"];
			if(weight.Text == null)
				weight.Text = reqParam;
			reqParam = Request.Params["ratio"];
			if(ratio.Text == null)
				ratio.Text = reqParam;
			reqParam = Request.Params["serial"];
			if(serial.Text == null)
				serial.Text = reqParam;
			reqParam = Request.Params["made"];
			if(reqParam == null)
			{
				UtilHandler util = new UtilHandler();
				reqParam = util.getDateAsMMDDYYYY();
				reqParam = util.ShownDate(reqParam);
			}
			made.Value = reqParam;
			reqParam = Request.Params["sold_on"];
			if(sold_on.Text == null)
				sold_on.Text = reqParam;
			reqParam = Request.Params["note"];
			note.Value = reqParam;
			reqParam = Request.Params["active"];
			if(reqParam == "on")
				active.Checked = true;
			reqParam = Request.Params["grade"];
			if(reqParam != null)
				grade.Text = reqParam;
			reqParam = Request.Params["sealed"];
			if(reqParam == "on")
				sealed_.Checked = true;
			reqParam = Request.Params["batch"];
		}
		void handleUpdate()
		{
			try
			{
				String id = this.Request.Form["product_id"];
				if (m_product.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Update Record!";
				else
				{
					// extracting record from database for invisible controls
					DataTable dtRecord = m_product.SelectRecord(id);
					UtilHandler util = new UtilHandler();
					String name = util.ReadPosted(this.Request.Form["name"], "name", "name", UtilHandler.READ_REQUIRED, null, 50);
					String category_id = util.ReadPosted(this.Request.Form["category_id"], "category_id", "category_id", UtilHandler.READ_NUMBER | UtilHandler.READ_INT | UtilHandler.READ_REQUIRED | UtilHandler.READ_CHOICE, null, 0);
					String price = util.ReadPosted(this.Request.Form["price"], "price", "price", UtilHandler.READ_NUMBER | UtilHandler.READ_MONEY, null, 0);
					String stock = util.ReadPosted(this.Request.Form["stock"], "stock", "stock", UtilHandler.READ_NUMBER | UtilHandler.READ_INT | UtilHandler.READ_REQUIRED, null, 0);
					String weight = util.ReadPosted(this.Request.Form["weight"], "weight", "weight", UtilHandler.READ_NUMBER, null, 0);
					String ratio = util.ReadPosted(this.Request.Form["ratio"], "ratio", "ratio", UtilHandler.READ_NUMBER | UtilHandler.READ_DECIMAL | 9 * UtilHandler.READ_DIGITS, null, 0);
					String serial = util.ReadPosted(this.Request.Form["serial"], "serial", "serial", UtilHandler.READ_NUMBER | UtilHandler.READ_BIGINT, null, 0);
					String made = util.ReadPosted(this.Request.Form["made"], "made", "made", UtilHandler.READ_DATE, null, 0);
					String sold_on = util.ReadPosted(this.Request.Form["sold_on"], "sold_on", "sold_on", UtilHandler.READ_DATE, null, 0);
					String note = this.Request.Form["note"];
					if (util.IsStoredTextSentBack(note, dtRecord.Rows[0]["note"].ToString()))
						note = dtRecord.Rows[0]["note"].ToString();
					else
						note = util.ReadPosted(note, "note", "note", 0, null, 0);
					String active = util.ReadPosted(this.Request.Form["active"], "active", "active", UtilHandler.READ_MAY_BE_ABSENT, null, 0);
					String grade = util.ReadPosted(this.Request.Form["grade"], "grade", "grade", UtilHandler.READ_MAY_BE_ABSENT, null, 0);
					if (grade == null)
						grade = dtRecord.Rows[0]["grade"].ToString();
					String sealed_ = util.ReadPosted(this.Request.Form["sealed_"], "sealed", "sealed", UtilHandler.READ_MAY_BE_ABSENT, null, 0);
					if (sealed_ == null)
						sealed_ = dtRecord.Rows[0]["sealed"].ToString();
					String batch = dtRecord.Rows[0]["batch"].ToString();
					String[,] values = { 
					{"name", name },
					{"category_id", category_id },
					{"price", price },
					{"stock", stock },
					{"weight", weight },
					{"ratio", ratio },
					{"serial", serial },
					{"made", made },
					{"sold_on", sold_on },
					{"note", note },
					{"active", active },
					{"grade", grade },
					{"sealed", sealed_ },
					{"batch", batch }					
					 };
					m_product.SetValues(values);
					m_product.SetPrimaryKey(id);
					if (!new UtilHandler().IsOfferedKey("category", "category_id", category_id, true))
						m_messageString = "Can not Update Record!";
					else if(m_product.HandlePreUpdate())
					{
						m_product.HandleUpdate();
						m_product.HandlePostUpdate();
						m_messageString = "Record Updated Successfully!";
					}
					else
						m_messageString = "Can not Update Record!";
				}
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
				String id = this.Request.Form["product_id"];
				if (new UtilHandler().ToSqlNumber(id, null) == null || m_product.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Delete Record!";
				else
				{
					m_product.SetPrimaryKey(id);
					if(m_product.HandlePreDelete())
					{
						m_product.HandleDelete();
						m_product.HandlePostDelete();
						m_messageString = "Record Deleted Successfully!";
					}
					else
						m_messageString = "Can not Delete Record!";
				}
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
			writer.WriteTopMenus(m_role, "productUpdate.aspx", ref this.Menu1);
		}
		void ManageLinkVisibility()
		{
			ASPXMenuWriter writer = new ASPXMenuWriter();
			this.Back_to_Module_Dashboard.Visible = writer.IsFileAssigned(m_role, "BaseModule_Dashboard.aspx");

		}
	}
}
