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
	public partial class orderUpdate : System.Web.UI.Page
	{
		void Page_PreInit(Object sender, EventArgs e)
		{
			this.Title = "ORDER BASIC";
		}
		_order_basic m_order = new _order_basic();

		_order_detail m_order_detail = new _order_detail();

		String m_messageString = "";
		String m_role = "";

		protected void Page_Load(object sender, EventArgs e)
		{
			String refusedUrl = new UtilHandler().RefusedPageUrl(this, "../../BaseModule/UI/Login.aspx");
			if (refusedUrl == null)
				m_role = Session["login_role"].ToString();
			else
				Response.Redirect(refusedUrl);

			String m_order_basic_id = new UtilHandler().ToSqlNumber(this.Request.Params["order_basic_id"], null);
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
				if (m_order_basic_id != null && m_order_basic_id.Length > 0)
				{
					order_basic_id.Value = m_order_basic_id;
					initializeControls();
					fillControls(m_order_basic_id);
					initAndSetRecomputingCombo();;
				}
				WriteGridServer();
			}
		}
		void handleUpdate()
		{
			try
			{
				String id = this.Request.Form["order_basic_id"];
				new DBHandler().BeginSave(new UtilHandler().RecordLockString("order_basic", "order_basic_id", id));
				DataTable dtRecord = m_order.SelectRecord(id);
				UtilHandler util = new UtilHandler();
				String note = util.KeptIfShown(this.Request.Form["note"], dtRecord, "note", UtilHandler.SHOWN_TEXT, util.KeptValue("[order_basic]", "[note]", "[order_basic_id]", id)) ?? util.ReadPosted(this.Request.Form["note"], "note", "note", 0, null, 50);
 
				String[,] values = { 
				{"note", note }

				 };
 
				m_order.SetValues(values);
				m_order.SetPrimaryKey(id);
				if (m_order.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Update Record!";
				else if (new UtilHandler().HasTooManyRows(this, "", new String[] { "inp", "id", "delete", "item", "document_id" }, "order_detail", "order_id", id) || new UtilHandler().AddsTooManyRows(this, "", "order_detail", "order_detail_id", "order_id", id))
					m_messageString = UtilHandler.TOO_MANY_ROWS;
				else if (!new UtilHandler().AreRowsNumbered(this, ""))
					m_messageString = UtilHandler.ROWS_MISNUMBERED;
				else if (!rowKeysOfferedFororder_detail(id))
					m_messageString = "Can not Update Record!";
				else if(m_order.HandlePreUpdate())
				{
					m_order.HandleUpdate();
					m_order.HandlePostUpdate();
					updateorder_detail();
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
		void updateorder_detail()
		{
			String basicId = this.Request.Form["order_basic_id"];
			int rowLimit = new UtilHandler().DetailRowLimit("order_detail", "order_id", basicId);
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
					DataTable dtRecord = m_order_detail.SelectRecord(detailId);
					UtilHandler util = new UtilHandler();
					searchString = "item";
					searchString += rowNo;
					String item = util.KeptIfShown(this.Request.Form[searchString], dtRecord, "item", UtilHandler.SHOWN_TEXT, util.KeptValue("[order_detail]", "[item]", "[order_detail_id]", detailId)) ?? util.ReadPosted(this.Request.Form[searchString], "item", "item", 0, rowNo, 50);
					searchString = "document_id";
					searchString += rowNo;
					String document_id = util.KeptIfShown(this.Request.Form[searchString], dtRecord, "document_id", UtilHandler.SHOWN_CHOICE, util.KeptValue("[order_detail]", "[document_id]", "[order_detail_id]", detailId)) ?? util.ReadPosted(this.Request.Form[searchString], "document_id", "document_id", UtilHandler.READ_NUMBER | UtilHandler.READ_INT | UtilHandler.READ_CHOICE, rowNo, 0);
 
					String[,] values = { 
					{"item", item },
					{"document_id", document_id },
					{"order_id", basicId }

					 };
 
					m_order_detail.SetValues(values);
				}
				if (detailId != null && detailId == "0" && isDelete == null)
				{
					if(m_order_detail.HandlePreAdd())
					{
						m_order_detail.HandleAdd();
						m_order_detail.HandlePostAdd();
					}
					else
						throw new SaveRefusedException("Can not Add Record!");
				}
				else if (detailId != null && detailId != "0" && isDelete == null)
				{
					m_order_detail.SetPrimaryKey(detailId);
					if (!new UtilHandler().IsDetailOf("order_detail", "order_detail_id", "order_id", detailId, basicId))
						throw new SaveRefusedException("Can not Update Detail Record!");
					if(m_order_detail.HandlePreUpdate())
					{
						m_order_detail.HandleUpdate();
						m_order_detail.HandlePostUpdate();
					}
					else
						throw new SaveRefusedException("Can not Update Detail Record!");
				}
				else if (detailId != null && detailId != "0" && isDelete != null)
				{
					m_order_detail.SetPrimaryKey(detailId);
					if (!new UtilHandler().IsDetailOf("order_detail", "order_detail_id", "order_id", detailId, basicId))
						throw new SaveRefusedException("Can not Delete Detail Record!");
					if(m_order_detail.HandlePreDelete())
					{
						m_order_detail.HandleDelete();
						m_order_detail.HandlePostDelete();
					}
					else
						throw new SaveRefusedException("Can not Delete Detail Record!");
				}
			}
		}
		//True when each combo value of the rows to be saved is one that the page offers
		bool rowKeysOfferedFororder_detail(String basicId)
		{
			UtilHandler util = new UtilHandler();
			int rowLimit = new UtilHandler().DetailRowLimit("order_detail", "order_id", basicId);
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
					DataTable dtRecord = m_order_detail.SelectRecord(detailId);
					searchString = "document_id";
					searchString += rowNo;
					String document_id = util.KeptIfShown(this.Request.Form[searchString], dtRecord, "document_id", UtilHandler.SHOWN_CHOICE, util.KeptValue("[order_detail]", "[document_id]", "[order_detail_id]", detailId)) ?? this.Request.Form[searchString];
					if (!new UtilHandler().IsOfferedKey("document", "document_id", document_id, true))
						return false;
				}
			}
			return true;
		}
		void handleDelete()
		{
			try
			{
				String id = this.Request.Form["order_basic_id"];
				new DBHandler().BeginSave(new UtilHandler().RecordLockString("order_basic", "order_basic_id", id));
				if (new UtilHandler().ToSqlNumber(id, null) == null || m_order.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Delete Record!";
				else if (new UtilHandler().HasTooManyRows(this, "", new String[] { "inp", "id", "delete", "item", "document_id" }, "order_detail", "order_id", id))
					m_messageString = UtilHandler.TOO_MANY_ROWS;
				else
				{
					delete_order_detail();
					m_order.SetPrimaryKey(id);
					m_order.HandleDelete();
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
		void delete_order_detail()
		{
			String basicId = this.Request.Form["order_basic_id"];
			int rowLimit = new UtilHandler().DetailRowLimit("order_detail", "order_id", basicId);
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
					m_order_detail.SetPrimaryKey(detailId);
					if (new UtilHandler().IsDetailOf("order_detail", "order_detail_id", "order_id", detailId, basicId))
						m_order_detail.HandleDelete();
				}
			}
		}
		void fillControls(string id)
		{
			DataTable dataTable = m_order.SelectRecord(id);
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
			this.order_detailDiv.InnerHtml = s.ToString();

		}
		void GetXMLDataForGrid(ReportXMLWriter w)
		{
			UtilHandler utilHandler = new UtilHandler();
			w.BeginGrid("order_detailDiv");
			int colSpan = 3;
			w.BeginGridDataHeaderRow(null);
			w.WriteGridDataHeader("item", 0, 0);
			w.WriteGridDataHeader("document_id", 0, 0);
			if (new UtilHandler().MayAct(this, m_role))
				w.WriteGridDataHeader("Delete Row", 0, 5);
			else
				w.WriteGridDataHeader("", 0, 5);
			w.EndGridDataHeaderRow();

			w.BeginGridDefaultRow(null);
			String val_item = null;
			w.BeginGridData(null, null, 0, 0 ,0);
			w.WriteInputField("input", val_item, "item__ROW__", null, "TextControl", false, false, true, false, null, null, 50);
			w.EndGridData();

			DataTable dataTable = new DataTable();
			w.BeginGridData(null, null, 0, 0 ,0);
			w.BeginComboField("document_id__ROW__", "GridComboControl", false, false, false, null, null, null);
			_document m_document = new _document(); 
			dataTable = m_document.SelectAllRecords();
			fillOptionsForGridCombo(w, dataTable, "title", "document_id", null);
			w.EndComboField();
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

			fillGridFororder_detail(w);
			if (new UtilHandler().MayAct(this, m_role))
			{
				w.BeginGridFooter(null, "right", colSpan);
				w.WriteInputFieldGrid("button", "Add New Row", null, "onclick='addGridRow(order_detailDiv_body, order_detailDiv_defaultRow);'", "AddRowButton", false, false, false);
				w.EndGridFooter();

				w.BeginGridFooter(null, "right", colSpan);
				w.WriteInputFieldGrid("button", "Commit", null, "onclick='HandleAction(\"UPDATE\");'", "ButtonControl", false, false, false);
				w.WriteInputFieldGrid("button", "Delete", null, "onclick='HandleAction(\"DELETE\");'", "ButtonControl", false, false, false);
				w.EndGridFooter();
			}

			w.EndGrid();
		}
		public void writeGridRowFororder_detail(ReportXMLWriter w, ArrayList strA, int count)
		{
			UtilHandler utilHandler = new UtilHandler();
			String idString = "";
			String valueString = "";
			String inpString = "inp";
			inpString += count;
			w.BeginGridData(null, null, 0, 0 ,0);
			idString = "item" + count;
			valueString = utilHandler.GetValueOfField(strA, "item");
			w.WriteInputField("input", valueString, idString, null, "TextControl", false, false, false, false, null, null, 50);
			w.EndGridData();

			DataTable dataTable = new DataTable();
			w.BeginGridData(null, null, 0, 0 ,0);
			idString = "document_id" + count;
			valueString = utilHandler.GetValueOfField(strA, "document_id");
			String document_id = valueString;
			w.BeginComboField(idString, "GridComboControl", false, false, false, null, null, null);
			_document m_document = new _document(); 
			dataTable = m_document.SelectAllRecords();
			fillOptionsForGridCombo(w, dataTable, "title", "document_id", valueString);
			new ControlFieldHandler().WriteStoredGridChoice(w, dataTable, "document_id", valueString, "[document]", "[document_id]", "title");
			w.EndComboField();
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
			valueString = utilHandler.GetValueOfField(strA, "order_detail_id");
			idString = "id" + count;
			w.WriteInputField("hidden", valueString, idString, null, null, false, false, false, false, null, null);
			w.EndGridData();
		}
		public void fillGridFororder_detail(ReportXMLWriter w)
		{
			String primaryKey = this.Request.Params["order_basic_id"];
			DataTable dataTable = m_order_detail.SelectRecordFororder_id(primaryKey);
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
					if (columnName.Equals("order_detail_id"))
					{
						valueString = r[j].ToString();
						FieldValues s = new FieldValues();
						s.m_fieldName = "order_detail_id";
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
					if (columnName.Equals("document_id"))
					{
						valueString = r[j].ToString();
						FieldValues s = new FieldValues();
						s.m_fieldName = "document_id";
						s.m_value = valueString;
						strA.Add(s);
					}
				}
				writeGridRowFororder_detail(w, strA, count);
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
			writer.WriteTopMenus(m_role, "orderUpdate.aspx", ref this.Menu1);
		}
		void ManageLinkVisibility()
		{
			ASPXMenuWriter writer = new ASPXMenuWriter();
			this.Back_to_Module_Dashboard.Visible = writer.IsFileAssigned(m_role, "BaseModule_Dashboard.aspx");

		}
	}
}
