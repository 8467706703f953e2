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
	public partial class saleUpdate : System.Web.UI.Page
	{
		void Page_PreInit(Object sender, EventArgs e)
		{
			this.Title = "SALE BASIC";
		}
		_sale_basic m_sale = new _sale_basic();

		_sale_detail m_sale_detail = new _sale_detail();

		String m_messageString = "";
		String m_role = "";

		protected void Page_Load(object sender, EventArgs e)
		{
			String refusedUrl = new UtilHandler().RefusedPageUrl(this, "../../BaseModule/UI/Login.aspx");
			if (refusedUrl == null)
				m_role = Session["login_role"].ToString();
			else
				Response.Redirect(refusedUrl);

			String m_sale_basic_id = new UtilHandler().ToSqlNumber(this.Request.Params["sale_basic_id"], null);
			String action = this.Request.Params["ACTION"];
			if (action != null && action.Equals("UPDATE"))
				handleUpdate();
			else if (action != null && action.Equals("DELETE"))
				handleDelete();
			else if (action != null && action.Equals("LOAD"))
				handleRecompute();
			else if (action != null && action.Contains("RECOMPUTE"))
				handleRecompute();
			else if (action != null && action.Equals("UPDATECONTROLS"))
				handleRecompute();
			else 
			{
				new UtilHandler().ShowPageMessage(this, this.MessageLabel);
				WriteMenus();
				ManageLinkVisibility();
				if (!new UtilHandler().MayAct(this, m_role))
				{
					this.soldCalendar.Visible = false;
				}
				if (m_sale_basic_id != null && m_sale_basic_id.Length > 0)
				{
					sale_basic_id.Value = m_sale_basic_id;
					initializeControls();
					fillControls(m_sale_basic_id);
					initAndSetRecomputingCombo();;
				}
				WriteGridServer();
			}
		}
		void handleUpdate()
		{
			try
			{
				String id = this.Request.Form["sale_basic_id"];
				new DBHandler().BeginSave(new UtilHandler().RecordLockString("sale_basic", "sale_basic_id", id));
				UtilHandler util = new UtilHandler();
				String note = util.ReadPosted(this.Request.Form["note"], "note", "note", UtilHandler.READ_REQUIRED, null, 50);
				String sold = util.ReadPosted(this.Request.Form["sold"], "sold", "sold", UtilHandler.READ_DATE, null, 0);
 
				String[,] values = { 
				{"note", note },
				{"sold", sold }

				 };
 
				m_sale.SetValues(values);
				m_sale.SetPrimaryKey(id);
				if (m_sale.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Update Record!";
				else if (new UtilHandler().HasTooManyRows(this, "", new String[] { "inp", "id", "delete", "item", "quantity", "price", "shipped" }, "sale_detail", "sale_id", id) || new UtilHandler().AddsTooManyRows(this, "", "sale_detail", "sale_detail_id", "sale_id", id))
					m_messageString = UtilHandler.TOO_MANY_ROWS;
				else if (!new UtilHandler().AreRowsNumbered(this, ""))
					m_messageString = UtilHandler.ROWS_MISNUMBERED;
				else if(m_sale.HandlePreUpdate())
				{
					m_sale.HandleUpdate();
					m_sale.HandlePostUpdate();
					updatesale_detail();
					m_messageString = "Record Updated Successfully!";
				}
				else
					m_messageString = "Can not Update Basic Record";
				new DBHandler().CommitSave();
				if (m_messageString == "Record Updated Successfully!")
					new UtilHandler().KeepPageMessage(this, m_messageString);
				Response.CacheControl = "no-cache";
				Response.ContentType = "text/xml";
				ReportXMLWriter w = new ReportXMLWriter();
				GetXMLDataForGrid(w);
				w.WriteMessageString(m_messageString);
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
				GetXMLDataForGrid(w);
				w.WriteMessageString(m_messageString);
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
				GetXMLDataForGrid(w);
				w.WriteMessageString(m_messageString);
				string strReport = w.Close();
				Response.Write(strReport);
				Response.End();
			}
			finally
			{
				new DBHandler().EndSave();
			}
		}
		void updatesale_detail()
		{
			String basicId = this.Request.Form["sale_basic_id"];
			int rowLimit = new UtilHandler().DetailRowLimit("sale_detail", "sale_id", basicId);
			for (int rowCount = 1; rowCount <= rowLimit; rowCount++)
			{
				String searchString = "inp";
				searchString += rowCount;
				String rowNo = this.Request.Form[searchString];
				searchString = "id";
				searchString += rowCount;
				String detailId = this.Request.Form[searchString];
				searchString = "delete";
				searchString += rowCount;
				String isDelete = this.Request.Form[searchString];
				if (rowNo == null)
					break;
				if (rowNo != null && isDelete == null)
				{
					UtilHandler util = new UtilHandler();
					searchString = "item";
					searchString += rowNo;
					String item = util.ReadPosted(this.Request.Form[searchString], "item", "item", UtilHandler.READ_REQUIRED, rowNo, 50);
					searchString = "quantity";
					searchString += rowNo;
					String quantity = util.ReadPosted(this.Request.Form[searchString], "quantity", "quantity", UtilHandler.READ_NUMBER | UtilHandler.READ_INT | UtilHandler.READ_REQUIRED, rowNo, 0);
					searchString = "price";
					searchString += rowNo;
					String price = util.ReadPosted(this.Request.Form[searchString], "price", "price", UtilHandler.READ_NUMBER | UtilHandler.READ_MONEY, rowNo, 0);
					searchString = "shipped";
					searchString += rowNo;
					String shipped = util.ReadPosted(this.Request.Form[searchString], "shipped", "shipped", UtilHandler.READ_DATE, rowNo, 0);
 
					String[,] values = { 
					{"item", item },
					{"quantity", quantity },
					{"price", price },
					{"shipped", shipped },
					{"sale_id", basicId }

					 };
 
					m_sale_detail.SetValues(values);
				}
				if (detailId != null && detailId == "0" && isDelete == null)
				{
					if(m_sale_detail.HandlePreAdd())
					{
						m_sale_detail.HandleAdd();
						m_sale_detail.HandlePostAdd();
					}
					else
						throw new SaveRefusedException("Can not Add Record!");
				}
				else if (detailId != null && detailId != "0" && isDelete == null)
				{
					m_sale_detail.SetPrimaryKey(detailId);
					if (!new UtilHandler().IsDetailOf("sale_detail", "sale_detail_id", "sale_id", detailId, basicId))
						throw new SaveRefusedException("Can not Update Detail Record!");
					if(m_sale_detail.HandlePreUpdate())
					{
						m_sale_detail.HandleUpdate();
						m_sale_detail.HandlePostUpdate();
					}
					else
						throw new SaveRefusedException("Can not Update Detail Record!");
				}
				else if (detailId != null && detailId != "0" && isDelete != null)
				{
					m_sale_detail.SetPrimaryKey(detailId);
					if (!new UtilHandler().IsDetailOf("sale_detail", "sale_detail_id", "sale_id", detailId, basicId))
						throw new SaveRefusedException("Can not Delete Detail Record!");
					if(m_sale_detail.HandlePreDelete())
					{
						m_sale_detail.HandleDelete();
						m_sale_detail.HandlePostDelete();
					}
					else
						throw new SaveRefusedException("Can not Delete Detail Record!");
				}
			}
		}
		void handleDelete()
		{
			try
			{
				String id = this.Request.Form["sale_basic_id"];
				new DBHandler().BeginSave(new UtilHandler().RecordLockString("sale_basic", "sale_basic_id", id));
				if (new UtilHandler().ToSqlNumber(id, null) == null || m_sale.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Delete Record!";
				else if (new UtilHandler().HasTooManyRows(this, "", new String[] { "inp", "id", "delete", "item", "quantity", "price", "shipped" }, "sale_detail", "sale_id", id))
					m_messageString = UtilHandler.TOO_MANY_ROWS;
				else
				{
					delete_sale_detail();
					m_sale.SetPrimaryKey(id);
					m_sale.HandleDelete();
					m_messageString = "Record Deleted Successfully!";
				}
				new DBHandler().CommitSave();
				if (m_messageString == "Record Deleted Successfully!")
					new UtilHandler().KeepPageMessage(this, m_messageString);
				Response.CacheControl = "no-cache";
				Response.ContentType = "text/xml";
				ReportXMLWriter w = new ReportXMLWriter();
				GetXMLDataForGrid(w);
				w.WriteMessageString(m_messageString);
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
				GetXMLDataForGrid(w);
				w.WriteMessageString(m_messageString);
				string strReport = w.Close();
				Response.Write(strReport);
				Response.End();
			}
			finally
			{
				new DBHandler().EndSave();
			}
		}
		void delete_sale_detail()
		{
			String basicId = this.Request.Form["sale_basic_id"];
			int rowLimit = new UtilHandler().DetailRowLimit("sale_detail", "sale_id", basicId);
			for (int rowCount = 1; rowCount <= rowLimit; rowCount++)
			{
				String searchString = "inp";
				searchString += rowCount;
				String rowNo = this.Request.Form[searchString];
				searchString = "id";
				searchString += rowCount;
				String detailId = this.Request.Form[searchString];
				if (rowNo == null)
					break;
				if (detailId != null && detailId != "0")
				{
					m_sale_detail.SetPrimaryKey(detailId);
					if (new UtilHandler().IsDetailOf("sale_detail", "sale_detail_id", "sale_id", detailId, basicId))
						m_sale_detail.HandleDelete();
				}
			}
		}
		void fillControls(string id)
		{
			DataTable dataTable = m_sale.SelectRecord(id);
			int numColumns = dataTable.Columns.Count;
			int numRows = dataTable.Rows.Count;
			for (int i = 0; i < numRows; i++)
			{
				DataRow r = dataTable.Rows[i];
				for (int j = 0; j < numColumns; j++)
				{
					String columnName = dataTable.Columns[j].ColumnName.ToString();
					if (columnName.Equals("note"))
					{
						this.note.Text = r[j].ToString();
					}
					if (columnName.Equals("sold"))
					{
						UtilHandler util = new UtilHandler();
						String val = r[j].ToString();
						val = util.ShownDate(val);
						this.sold.Value = val;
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
			reqParam = Request.Params["note"];
			if(note.Text == null)
				note.Text = reqParam;
			reqParam = Request.Params["sold"];
			if(reqParam == null)
			{
				UtilHandler util = new UtilHandler();
				reqParam = util.getDateAsMMDDYYYY();
				reqParam = util.ShownDate(reqParam);
			}
			sold.Value = reqParam;
		}
		void handleRecompute()
		{
			String action = this.Request.Params["ACTION"];
			if (action != null && action.Equals("REFRESHGRID"))
			{
			}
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
		void WriteGridServer()
		{
			ReportXMLWriter w = new ReportXMLWriter();
			GetXMLDataForGrid(w);
			string xmlReport = w.Close();
			XmlDocument docXml = new XmlDocument();
			XslCompiledTransform docXsl = new XslCompiledTransform();
			docXsl.Load(Server.MapPath("../../includes/css/report.xsl"));
			StringWriter s = new StringWriter();
			docXml.LoadXml(xmlReport);
			docXsl.Transform(docXml, null, s);
			this.sale_detailDiv.InnerHtml = s.ToString();

		}
		void GetXMLDataForGrid(ReportXMLWriter w)
		{
			UtilHandler utilHandler = new UtilHandler();
			w.BeginGrid("sale_detailDiv");
			int colSpan = 5;
			w.BeginGridDataHeaderRow(null);
			w.WriteGridDataHeader("item", 0, 0);
			w.WriteGridDataHeader("quantity", 0, 0);
			w.WriteGridDataHeader("price", 0, 0);
			w.WriteGridDataHeader("shipped", 0, 0);
			if (new UtilHandler().MayAct(this, m_role))
				w.WriteGridDataHeader("Delete Row", 0, 5);
			else
				w.WriteGridDataHeader("", 0, 5);
			w.EndGridDataHeaderRow();

			w.BeginGridDefaultRow(null);
			String val_item = null;
			w.BeginGridData(null, null, 0, 0 ,0);
			w.WriteInputField("input", val_item, "item__ROW__", null, "TextControl", false, false, false, false, null, null);
			w.EndGridData();

			String val_quantity = null;
			w.BeginGridData(null, null, 0, 0 ,0);
			w.WriteInputField("input", val_quantity, "quantity__ROW__", null, "TextControl", false, false, false, false, null, null);
			w.EndGridData();

			String val_price = null;
			w.BeginGridData(null, null, 0, 0 ,0);
			w.WriteInputField("input", val_price, "price__ROW__", null, "TextControl", false, false, false, false, null, null);
			w.EndGridData();

			String actionString = "";
			String imagePath = "";
			String val_shipped = null;
			w.BeginGridData(null, null, 0, 0, 0);
			val_shipped = utilHandler.getDateAsMMDDYYYY();
			val_shipped = utilHandler.ShownDate(val_shipped);
			actionString = "onKeyUp=\"date_dash(this,event)\" onKeyDown=\"date_dash(this,event)\"";
			w.WriteInputField("text", val_shipped, "shipped__ROW__", actionString, "CalenderBoxControl", false, false, false, false, null, null);
			imagePath = "../../includes/images/calendar.gif";
			actionString = " onmouseover=\"if (timeoutId) clearTimeout(timeoutId); window.status= 'Show Calendar'; return true;\" onmouseout=\"if (timeoutDelay) calendarTimeout();window.status='';\"" +
			" onclick = 'g_Calendar.show(event,shipped__ROW__,false,\"dd/mm/yyyy\");'";
			w.WriteImageField(imagePath, null, null, null, actionString, "CalenderButtonImage_In", 0, 0, 0, 0, 0);
			w.EndGridData();


			w.BeginGridData(null, null, 0, 0 ,0);
			if (new UtilHandler().MayAct(this, m_role))
				w.WriteInputField("checkbox", "__ROW__", "delete__ROW__", null, null, false, false, false, false, null, null);
			w.EndGridData();

			w.BeginGridData(null, null, 0, 0 ,0);
			w.WriteInputField("hidden", "__ROW__", "inp__ROW__", null, null, false, false, false, false, null, null);
			w.EndGridData();

			w.BeginGridData(null, null, 0, 0 ,0);
			w.WriteInputField("hidden", "0", "id__ROW__", null, null, false, false, false, false, null, null);
			w.EndGridData();

			w.EndGridDefaultRow();

			fillGridForsale_detail(w);
			if (new UtilHandler().MayAct(this, m_role))
			{
				w.BeginGridFooter(null, "right", colSpan);
				w.WriteInputFieldGrid("button", "Add New Row", null, "onclick='addGridRow(sale_detailDiv_body, sale_detailDiv_defaultRow);'", "AddRowButton", false, false, false);
				w.EndGridFooter();

				w.BeginGridFooter(null, "right", colSpan);
				w.WriteInputFieldGrid("button", "Commit", null, "onclick='HandleAction(\"UPDATE\");'", "ButtonControl", false, false, false);
				w.WriteInputFieldGrid("button", "Delete", null, "onclick='HandleAction(\"DELETE\");'", "ButtonControl", false, false, false);
				w.EndGridFooter();
			}

			w.EndGrid();
		}
		public void writeGridRowForsale_detail(ReportXMLWriter w, ArrayList strA, int count)
		{
			UtilHandler utilHandler = new UtilHandler();
			String idString = "";
			String valueString = "";
			String inpString = "inp";
			inpString += count;
			w.BeginGridData(null, null, 0, 0 ,0);
			idString = "item" + count;
			valueString = utilHandler.GetValueOfField(strA, "item");
			w.WriteInputField("input", valueString, idString, null, "TextControl", false, false, false, false, null, null);
			w.EndGridData();

			w.BeginGridData(null, null, 0, 0 ,0);
			idString = "quantity" + count;
			valueString = utilHandler.GetValueOfField(strA, "quantity");
			w.WriteInputField("input", valueString, idString, null, "TextControl", false, false, false, false, null, null);
			w.EndGridData();

			w.BeginGridData(null, null, 0, 0 ,0);
			idString = "price" + count;
			valueString = utilHandler.GetValueOfField(strA, "price");
			w.WriteInputField("input", valueString, idString, null, "TextControl", false, false, false, false, null, null);
			w.EndGridData();

			String actionString = "";
			String imagePath = "";
			idString = "shipped" + count;
			valueString = utilHandler.GetValueOfField(strA, "shipped");
			w.BeginGridData(null, null, 0, 0, 0);
			actionString = "onKeyUp=\"date_dash(this,event)\" onKeyDown=\"date_dash(this,event)\"";
			w.WriteInputField("text", valueString, idString, actionString, "CalenderBoxControl", false, false, false, false, null, null);
			imagePath = "../../includes/images/calendar.gif";
			actionString = " onmouseover=\"if (timeoutId) clearTimeout(timeoutId); window.status= 'Show Calendar'; return true;\" onmouseout=\"if (timeoutDelay) calendarTimeout();window.status='';\"" +
			" onclick = 'g_Calendar.show(event," + idString + ",false,\"dd/mm/yyyy\");'";
			if (new UtilHandler().MayAct(this, m_role))
				w.WriteImageField(imagePath, null, null, null, actionString, "CalenderButtonImage_In", 0, 0, 0, 0, 0);
			w.EndGridData();

			w.BeginGridData(null, null, 0, 0, 0);
			valueString = null;
			idString = "delete" + count;
			if (new UtilHandler().MayAct(this, m_role))
				w.WriteInputField("checkbox", valueString, idString, null, null, false, false, false, false, null, null);
			w.EndGridData();
			w.BeginGridData(null, null, 0, 0, 0);
			valueString = "" + count;
			idString = inpString;
			w.WriteInputField("hidden", valueString, idString, null, null, false, false, false, false, null, null);
			w.EndGridData();
			w.BeginGridData(null, null, 0, 0, 0);
			valueString = utilHandler.GetValueOfField(strA, "sale_detail_id");
			idString = "id" + count;
			w.WriteInputField("hidden", valueString, idString, null, null, false, false, false, false, null, null);
			w.EndGridData();
		}
		public void fillGridForsale_detail(ReportXMLWriter w)
		{
			String primaryKey = this.Request.Params["sale_basic_id"];
			DataTable dataTable = m_sale_detail.SelectRecordForsale_id(primaryKey);
			int numColumns = dataTable.Columns.Count;
			int numRows = dataTable.Rows.Count;
			int count = 1;
			for(int i = 0; i < numRows; i++)
			{
				DataRow r = dataTable.Rows[i];
				w.BeginGridDataRow(null);
				String valueString = "";
				ArrayList strA = new ArrayList(); 

				for (int j = 0; j < numColumns; j++)
				{
					String columnName = dataTable.Columns[j].ColumnName.ToString();
					if (columnName.Equals("sale_detail_id"))
					{
						valueString = r[j].ToString();
						FieldValues s = new FieldValues();
						s.m_fieldName = "sale_detail_id";
						s.m_value = valueString;
						strA.Add(s);
					}
					if (columnName.Equals("item"))
					{
						valueString = r[j].ToString();
						FieldValues s = new FieldValues();
						s.m_fieldName = "item";
						s.m_value = valueString;
						strA.Add(s);
					}
					if (columnName.Equals("quantity"))
					{
						valueString = r[j].ToString();
						FieldValues s = new FieldValues();
						s.m_fieldName = "quantity";
						s.m_value = valueString;
						strA.Add(s);
					}
					if (columnName.Equals("price"))
					{
						valueString = r[j].ToString();
						FieldValues s = new FieldValues();
						s.m_fieldName = "price";
						s.m_value = valueString;
						strA.Add(s);
					}
					if (columnName.Equals("shipped"))
					{
						valueString = r[j].ToString();
						FieldValues s = new FieldValues();
						s.m_fieldName = "shipped";
						s.m_value = new UtilHandler().ShownDate(valueString);
						strA.Add(s);
					}
				}
				writeGridRowForsale_detail(w, strA, count);
				w.EndGridDataRow();
				count++;
			}
		}
		public void fillOptionsForGridCombo(ReportXMLWriter w, DataTable dataTable, String frontField, String backField, String selectString)
		{
			UtilHandler util = new UtilHandler();
			int numColumns = dataTable.Columns.Count;
			int numRows = dataTable.Rows.Count;

			w.WriteComboOption("null", "None", true);

			for (int i = 0; i < numRows; i++)
			{
				DataRow r = dataTable.Rows[i];
				string backId = "";
				string frontId = "";
				bool selected = false;
				for (int j = 0; j < numColumns; j++)
				{
					String columnName = dataTable.Columns[j].ColumnName.ToString();
					if (columnName.Equals(backField))
					{
						backId = r[j].ToString();
						if (backId == selectString)
							selected = true;
					}
					if (columnName.Equals(frontField))
					{
						frontId = r[j].ToString();
					}
				}
				w.WriteComboOption(util.ConvertToXML(backId), util.ConvertToXML(frontId), selected);
			}
		}
		void WriteMenus()
		{
			ASPXMenuWriter writer = new ASPXMenuWriter();
			writer.WriteTopMenus(m_role, "saleUpdate.aspx", ref this.Menu1);
		}
		void ManageLinkVisibility()
		{
			ASPXMenuWriter writer = new ASPXMenuWriter();
			this.Back_to_Module_Dashboard.Visible = writer.IsFileAssigned(m_role, "BaseModule_Dashboard.aspx");

		}
	}
}
