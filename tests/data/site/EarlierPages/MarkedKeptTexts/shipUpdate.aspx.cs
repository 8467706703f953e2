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
	public partial class shipUpdate : System.Web.UI.Page
	{
		void Page_PreInit(Object sender, EventArgs e)
		{
			this.Title = "SHIP BASIC";
		}
		_ship_basic m_ship = new _ship_basic();

		_ship_detail m_ship_detail = new _ship_detail();

		String m_messageString = "";
		String m_role = "";

		protected void Page_Load(object sender, EventArgs e)
		{
			String refusedUrl = new UtilHandler().RefusedPageUrl(this, "../../BaseModule/UI/Login.aspx");
			if (refusedUrl == null)
				m_role = Session["login_role"].ToString();
			else
				Response.Redirect(refusedUrl);

			String m_ship_basic_id = new UtilHandler().ToSqlNumber(this.Request.Params["ship_basic_id"], null);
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
					this.scan.Visible = false;
				}
				if (m_ship_basic_id != null && m_ship_basic_id.Length > 0)
				{
					ship_basic_id.Value = m_ship_basic_id;
					initializeControls();
					fillControls(m_ship_basic_id);
					initAndSetRecomputingCombo();;
				}
				WriteGridServer();
			}
		}
		void handleUpdate()
		{
			try
			{
				String id = this.ship_basic_id.Value;
				new DBHandler().BeginSave(new UtilHandler().RecordLockString("ship_basic", "ship_basic_id", id));
				DataTable dtRecord = m_ship.SelectRecord(id);
				UtilHandler util = new UtilHandler();
				String note = util.KeptIfShown(this.Request.Form["note"], dtRecord, "note", UtilHandler.SHOWN_TEXT, util.KeptValue("[ship_basic]", "[note]", "[ship_basic_id]", id)) ?? util.ReadPosted(this.Request.Form["note"], "note", "note", UtilHandler.READ_REQUIRED, null, 50);
				String location = Server.MapPath("~/uploadedData/");
				String scan = util.KeptValue("[ship_basic]", "[scan]", "[ship_basic_id]", id);
				if(!IsPostBack || this.scan.PostedFile == null)
				{
					util.KeepPageMessage(this, "The form did not send all of its fields.");
					Response.Redirect("shipUpdate.aspx?ship_basic_id=" + HttpUtility.UrlEncode(id));
				}
				if(this.scan.PostedFile.ContentLength != 0)
				{
					scan = this.scan.PostedFile.FileName;
					scan = util.GetFileName(scan);
					if(util.UploadRefusal(scan, 50) != null)
						throw new SaveRefusedException(util.UploadRefusal(scan, 50));
					scan = util.SaveUpload(this.scan.PostedFile, location, scan);
				}
				String tonnage = util.KeptIfShown(this.Request.Form["tonnage"], dtRecord, "tonnage", UtilHandler.SHOWN_TEXT, util.KeptValue("[ship_basic]", "[tonnage]", "[ship_basic_id]", id)) ?? util.ReadPosted(this.Request.Form["tonnage"], "tonnage", "tonnage", UtilHandler.READ_NUMBER | UtilHandler.READ_MONEY, null, 0);
 
				String[,] values = { 
				{"note", note },
				{"scan", scan },
				{"tonnage", tonnage }

				 };
 
				m_ship.SetValues(values);
				m_ship.SetPrimaryKey(id);
				if (m_ship.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Update Record!";
				else if (new UtilHandler().HasTooManyRows(this, "", new String[] { "inp", "id", "delete", "item", "quantity", "label", "code" }, "ship_detail", "ship_id", id) || new UtilHandler().AddsTooManyRows(this, "", "ship_detail", "ship_detail_id", "ship_id", id))
					m_messageString = UtilHandler.TOO_MANY_ROWS;
				else if (!new UtilHandler().AreRowsNumbered(this, ""))
					m_messageString = UtilHandler.ROWS_MISNUMBERED;
				else if(m_ship.HandlePreUpdate())
				{
					m_ship.HandleUpdate();
					new UtilHandler().HoldSavedUploads();
					m_ship.HandlePostUpdate();
					updateship_detail();
					m_messageString = "Record Updated Successfully!";
				}
				else
					m_messageString = "Can not Update Basic Record";
				new DBHandler().CommitSave();
				new UtilHandler().KeepHeldUploads();
				if (m_messageString != "Record Updated Successfully!")
					showRefusedUpdate();
				else
				{
					new UtilHandler().KeepPageMessage(this, m_messageString);
					Response.Redirect("shipAdd.aspx");
				}
			}
			catch (SaveRefusedException e)
			{
				new DBHandler().EndSave();
				m_messageString = e.Message;
				showRefusedUpdate();
			}
			catch (SqlException e)
			{
				new DBHandler().EndSave();
				m_messageString = e.Errors[0].Message;
				showRefusedUpdate();
			}
			finally
			{
				new DBHandler().EndSave();
				new UtilHandler().RemoveUnkeptUploads();
			}
		}
		//A refused save stays on its page: the page shows the message, its controls the values as posted
		void showRefusedUpdate()
		{
			UtilHandler util = new UtilHandler();
			m_messageString = util.NoteUnkeptUpload(this.scan, this.scan_unkept, "scan", 50, m_messageString);
			this.MessageLabel.Text = Server.HtmlEncode(m_messageString);
			this.MessageLabel.CssClass = "ErrMessageStyle";
			WriteMenus();
			ManageLinkVisibility();
			WriteGridServer();
		}
		void Page_Error(object sender, EventArgs e)
		{
			UtilHandler util = new UtilHandler();
			if (!util.IsOverRequestLimit(this))
				return;
			Server.ClearError();
			util.KeepPageMessage(this, "The file was not uploaded: it is larger than the site accepts.");
			Response.Redirect("shipUpdate.aspx?ship_basic_id=" + HttpUtility.UrlEncode(this.Request.QueryString["ship_basic_id"]));
		}
		void updateship_detail()
		{
			String basicId = this.ship_basic_id.Value;
			int rowLimit = new UtilHandler().DetailRowLimit("ship_detail", "ship_id", basicId);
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
					DataTable dtRecord = m_ship_detail.SelectRecord(detailId);
					UtilHandler util = new UtilHandler();
					searchString = "item";
					searchString += rowNo;
					String item = util.KeptIfShown(this.Request.Form[searchString], dtRecord, "item", UtilHandler.SHOWN_TEXT, util.KeptValue("[ship_detail]", "[item]", "[ship_detail_id]", detailId)) ?? util.ReadPosted(this.Request.Form[searchString], "item", "item", UtilHandler.READ_REQUIRED, rowNo, 50);
					searchString = "quantity";
					searchString += rowNo;
					String quantity = util.KeptIfShown(this.Request.Form[searchString], dtRecord, "quantity", UtilHandler.SHOWN_TEXT, util.KeptValue("[ship_detail]", "[quantity]", "[ship_detail_id]", detailId)) ?? util.ReadPosted(this.Request.Form[searchString], "quantity", "quantity", UtilHandler.READ_NUMBER | UtilHandler.READ_INT, rowNo, 0);
					searchString = "label";
					searchString += rowNo;
					String label = (dtRecord.Rows.Count > 0 ? util.KeptValue("[ship_detail]", "[label]", "[ship_detail_id]", detailId) : "null");
					searchString = "code";
					searchString += rowNo;
					String code = (dtRecord.Rows.Count > 0 ? util.KeptValue("[ship_detail]", "[code]", "[ship_detail_id]", detailId) : "null");
 
					String[,] values = { 
					{"item", item },
					{"quantity", quantity },
					{"label", label },
					{"code", code },
					{"ship_id", basicId }

					 };
 
					m_ship_detail.SetValues(values);
				}
				if (detailId != null && detailId == "0" && isDelete == null)
				{
					if(m_ship_detail.HandlePreAdd())
					{
						m_ship_detail.HandleAdd();
						m_ship_detail.HandlePostAdd();
					}
					else
						throw new SaveRefusedException("Can not Add Record!");
				}
				else if (detailId != null && detailId != "0" && isDelete == null)
				{
					m_ship_detail.SetPrimaryKey(detailId);
					if (!new UtilHandler().IsDetailOf("ship_detail", "ship_detail_id", "ship_id", detailId, basicId))
						throw new SaveRefusedException("Can not Update Detail Record!");
					if(m_ship_detail.HandlePreUpdate())
					{
						m_ship_detail.HandleUpdate();
						m_ship_detail.HandlePostUpdate();
					}
					else
						throw new SaveRefusedException("Can not Update Detail Record!");
				}
				else if (detailId != null && detailId != "0" && isDelete != null)
				{
					m_ship_detail.SetPrimaryKey(detailId);
					if (!new UtilHandler().IsDetailOf("ship_detail", "ship_detail_id", "ship_id", detailId, basicId))
						throw new SaveRefusedException("Can not Delete Detail Record!");
					if(m_ship_detail.HandlePreDelete())
					{
						m_ship_detail.HandleDelete();
						m_ship_detail.HandlePostDelete();
					}
					else
						throw new SaveRefusedException("Can not Delete Detail Record!");
				}
			}
		}
		//The rows as the post sent them, shown with the refusal of their save
		public void fillPostedGridForship_detail(ReportXMLWriter w)
		{
			String basicId = this.ship_basic_id.Value;
			int rowLimit = new UtilHandler().DetailRowLimit("ship_detail", "ship_id", basicId);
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
				ArrayList strA = new ArrayList();
				FieldValues s = new FieldValues();
				s.m_fieldName = "ship_detail_id";
				s.m_value = detailId ?? "";
				strA.Add(s);
				s.m_fieldName = "delete";
				s.m_value = isDelete ?? "";
				strA.Add(s);
				searchString = "item";
				searchString += rowNo;
				s.m_fieldName = "item";
				s.m_value = this.Request.Form[searchString] ?? "";
				strA.Add(s);
				searchString = "quantity";
				searchString += rowNo;
				s.m_fieldName = "quantity";
				s.m_value = this.Request.Form[searchString] ?? "";
				strA.Add(s);
				searchString = "label";
				searchString += rowNo;
				s.m_fieldName = "label";
				s.m_value = this.Request.Form[searchString] ?? "";
				strA.Add(s);
				searchString = "code";
				searchString += rowNo;
				s.m_fieldName = "code";
				s.m_value = this.Request.Form[searchString] ?? "";
				strA.Add(s);
				w.BeginGridDataRow(null);
				writeGridRowForship_detail(w, strA, rowCount);
				w.EndGridDataRow();
			}
		}
		void handleDelete()
		{
			try
			{
				String id = this.ship_basic_id.Value;
				new DBHandler().BeginSave(new UtilHandler().RecordLockString("ship_basic", "ship_basic_id", id));
				if (new UtilHandler().ToSqlNumber(id, null) == null || m_ship.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Delete Record!";
				else if (new UtilHandler().HasTooManyRows(this, "", new String[] { "inp", "id", "delete", "item", "quantity", "label", "code" }, "ship_detail", "ship_id", id))
					m_messageString = UtilHandler.TOO_MANY_ROWS;
				else
				{
					delete_ship_detail();
					m_ship.SetPrimaryKey(id);
					m_ship.HandleDelete();
					m_messageString = "Record Deleted Successfully!";
				}
				new DBHandler().CommitSave();
				new UtilHandler().KeepPageMessage(this, m_messageString);
				Response.Redirect("shipAdd.aspx");
			}
			catch (SqlException e)
			{
				new DBHandler().EndSave();
				m_messageString = e.Errors[0].Message;
				new UtilHandler().KeepPageMessage(this, m_messageString);
				Response.Redirect("shipAdd.aspx");
			}
			finally
			{
				new DBHandler().EndSave();
			}
		}
		void delete_ship_detail()
		{
			String basicId = this.ship_basic_id.Value;
			int rowLimit = new UtilHandler().DetailRowLimit("ship_detail", "ship_id", basicId);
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
					m_ship_detail.SetPrimaryKey(detailId);
					if (new UtilHandler().IsDetailOf("ship_detail", "ship_detail_id", "ship_id", detailId, basicId))
						m_ship_detail.HandleDelete();
				}
			}
		}
		void fillControls(string id)
		{
			DataTable dataTable = m_ship.SelectRecord(id);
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
					if (columnName.Equals("scan"))
					{
						if (r[j].ToString() != "")
							this.scanLabel.Text = "<a href=\"../../uploadedData/" + HttpUtility.HtmlAttributeEncode(r[j].ToString()) + "\">" + Server.HtmlEncode(new UtilHandler().GetUploadName(r[j].ToString())) + "</a>";
					}
					if (columnName.Equals("tonnage"))
					{
						this.tonnage.Text = r[j].ToString();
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
			reqParam = Request.Params["scan"];
			reqParam = Request.Params["tonnage"];
			if(tonnage.Text == null)
				tonnage.Text = reqParam;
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
			this.ship_detailDiv.InnerHtml = s.ToString();

		}
		void GetXMLDataForGrid(ReportXMLWriter w)
		{
			UtilHandler utilHandler = new UtilHandler();
			w.BeginGrid("ship_detailDiv");
			int colSpan = 3;
			w.BeginGridDataHeaderRow(null);
			w.WriteGridDataHeader("item", 0, 0);
			w.WriteGridDataHeader("quantity", 0, 0);
			if (new UtilHandler().MayAct(this, m_role))
				w.WriteGridDataHeader("Delete Row", 0, 5);
			else
				w.WriteGridDataHeader("", 0, 5);
			w.EndGridDataHeaderRow();

			w.BeginGridDefaultRow(null);
			String val_item = null;
			w.BeginGridData(null, null, 0, 0 ,0);
			w.WriteInputField("input", val_item, "item__ROW__", null, "TextControl", false, false, false, false, null, null, 50);
			w.EndGridData();

			String val_quantity = null;
			w.BeginGridData(null, null, 0, 0 ,0);
			w.WriteInputField("input", val_quantity, "quantity__ROW__", null, "TextControl", false, false, false, false, null, null, 11);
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

			fillGridForship_detail(w);
			if (new UtilHandler().MayAct(this, m_role))
			{
				w.BeginGridFooter(null, "right", colSpan);
				w.WriteInputFieldGrid("button", "Add New Row", null, "onclick='addGridRow(ship_detailDiv_body, ship_detailDiv_defaultRow);'", "AddRowButton", false, false, false);
				w.EndGridFooter();

				w.BeginGridFooter(null, "right", colSpan);
				w.WriteInputFieldGrid("button", "Commit", null, "onclick='HandleAction(\"UPDATE\");'", "ButtonControl", false, false, false);
				w.WriteInputFieldGrid("button", "Delete", null, "onclick='HandleAction(\"DELETE\");'", "ButtonControl", false, false, false);
				w.EndGridFooter();
			}

			w.EndGrid();
		}
		public void writeGridRowForship_detail(ReportXMLWriter w, ArrayList strA, int count)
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

			w.BeginGridData(null, null, 0, 0 ,0);
			idString = "quantity" + count;
			valueString = utilHandler.GetValueOfField(strA, "quantity");
			w.WriteInputField("input", valueString, idString, null, "TextControl", false, false, false, false, null, null, 11);
			w.EndGridData();

			w.BeginGridData(null, null, 0, 0, 0);
			valueString = null;
			idString = "delete" + count;
			if (new UtilHandler().MayAct(this, m_role))
				w.WriteInputField("checkbox", valueString, idString, null, null, false, false, false, utilHandler.GetValueOfField(strA, "delete") != "", null, null);
			w.EndGridData();
			w.BeginGridData(null, null, 0, 0, 0);
			valueString = "" + count;
			idString = inpString;
			w.WriteInputField("hidden", valueString, idString, null, null, false, false, false, false, null, null);
			w.EndGridData();
			w.BeginGridData(null, null, 0, 0, 0);
			valueString = utilHandler.GetValueOfField(strA, "ship_detail_id");
			idString = "id" + count;
			w.WriteInputField("hidden", valueString, idString, null, null, false, false, false, false, null, null);
			w.EndGridData();
		}
		public void fillGridForship_detail(ReportXMLWriter w)
		{
			if (IsPostBack)
			{
				fillPostedGridForship_detail(w);
				return;
			}
			String primaryKey = this.Request.Params["ship_basic_id"];
			DataTable dataTable = m_ship_detail.SelectRecordForship_id(primaryKey);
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
					if (columnName.Equals("ship_detail_id"))
					{
						valueString = r[j].ToString();
						FieldValues s = new FieldValues();
						s.m_fieldName = "ship_detail_id";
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
				}
				writeGridRowForship_detail(w, strA, count);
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
			writer.WriteTopMenus(m_role, "shipUpdate.aspx", ref this.Menu1);
		}
		void ManageLinkVisibility()
		{
			ASPXMenuWriter writer = new ASPXMenuWriter();
			this.Back_to_Module_Dashboard.Visible = writer.IsFileAssigned(m_role, "BaseModule_Dashboard.aspx");

		}
	}
}
