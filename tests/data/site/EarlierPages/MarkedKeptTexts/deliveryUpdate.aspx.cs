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
	public partial class deliveryUpdate : System.Web.UI.Page
	{
		void Page_PreInit(Object sender, EventArgs e)
		{
			this.Title = "DELIVERY BASIC";
		}
		_delivery_basic m_delivery = new _delivery_basic();

		_delivery_detail m_delivery_detail = new _delivery_detail();

		String m_messageString = "";
		String m_role = "";

		protected void Page_Load(object sender, EventArgs e)
		{
			String refusedUrl = new UtilHandler().RefusedPageUrl(this, "../../BaseModule/UI/Login.aspx");
			if (refusedUrl == null)
				m_role = Session["login_role"].ToString();
			else
				Response.Redirect(refusedUrl);

			String m_delivery_basic_id = new UtilHandler().ToSqlNumber(this.Request.Params["delivery_basic_id"], null);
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
					this.dueCalendar.Visible = false;
					this.receipt.Visible = false;
				}
				if (m_delivery_basic_id != null && m_delivery_basic_id.Length > 0)
				{
					delivery_basic_id.Value = m_delivery_basic_id;
					initializeControls();
					fillControls(m_delivery_basic_id);
					initAndSetRecomputingCombo();;
				}
				WriteGridServer();
			}
		}
		void handleUpdate()
		{
			try
			{
				String id = this.delivery_basic_id.Value;
				new DBHandler().BeginSave(new UtilHandler().RecordLockString("delivery_basic", "delivery_basic_id", id));
				DataTable dtRecord = m_delivery.SelectRecord(id);
				UtilHandler util = new UtilHandler();
				String note = util.KeptIfShown(this.Request.Form["note"], dtRecord, "note", UtilHandler.SHOWN_TEXT, util.KeptValue("[delivery_basic]", "[note]", "[delivery_basic_id]", id)) ?? util.ReadPosted(this.Request.Form["note"], "note", "note", UtilHandler.READ_REQUIRED, null, 50);
				String due = util.KeptIfShown(this.Request.Form["due"], dtRecord, "due", UtilHandler.SHOWN_DATE, util.KeptValue("[delivery_basic]", "[due]", "[delivery_basic_id]", id)) ?? util.ReadPosted(this.Request.Form["due"], "due", "due", UtilHandler.READ_DATE, null, 0);
				String location = Server.MapPath("~/uploadedData/");
				String receipt = util.KeptValue("[delivery_basic]", "[receipt]", "[delivery_basic_id]", id);
				if(!IsPostBack || this.receipt.PostedFile == null)
				{
					util.KeepPageMessage(this, "The form did not send all of its fields.");
					Response.Redirect("deliveryUpdate.aspx?delivery_basic_id=" + HttpUtility.UrlEncode(id));
				}
				if(this.receipt.PostedFile.ContentLength != 0)
				{
					receipt = this.receipt.PostedFile.FileName;
					receipt = util.GetFileName(receipt);
					if(util.UploadRefusal(receipt, 50) != null)
						throw new SaveRefusedException(util.UploadRefusal(receipt, 50));
					receipt = util.SaveUpload(this.receipt.PostedFile, location, receipt);
				}
 
				String[,] values = { 
				{"note", note },
				{"due", due },
				{"receipt", receipt }

				 };
 
				m_delivery.SetValues(values);
				m_delivery.SetPrimaryKey(id);
				if (m_delivery.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Update Record!";
				else if (new UtilHandler().HasTooManyRows(this, "", new String[] { "inp", "id", "delete", "item", "landed" }, "delivery_detail", "delivery_id", id) || new UtilHandler().AddsTooManyRows(this, "", "delivery_detail", "delivery_detail_id", "delivery_id", id))
					m_messageString = UtilHandler.TOO_MANY_ROWS;
				else if (!new UtilHandler().AreRowsNumbered(this, ""))
					m_messageString = UtilHandler.ROWS_MISNUMBERED;
				else if(m_delivery.HandlePreUpdate())
				{
					m_delivery.HandleUpdate();
					new UtilHandler().HoldSavedUploads();
					m_delivery.HandlePostUpdate();
					updatedelivery_detail();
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
					Response.Redirect("deliveryAdd.aspx");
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
			m_messageString = util.NoteUnkeptUpload(this.receipt, this.receipt_unkept, "receipt", 50, m_messageString);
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
			Response.Redirect("deliveryUpdate.aspx?delivery_basic_id=" + HttpUtility.UrlEncode(this.Request.QueryString["delivery_basic_id"]));
		}
		void updatedelivery_detail()
		{
			String basicId = this.delivery_basic_id.Value;
			int rowLimit = new UtilHandler().DetailRowLimit("delivery_detail", "delivery_id", basicId);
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
					DataTable dtRecord = m_delivery_detail.SelectRecord(detailId);
					UtilHandler util = new UtilHandler();
					searchString = "item";
					searchString += rowNo;
					String item = util.KeptIfShown(this.Request.Form[searchString], dtRecord, "item", UtilHandler.SHOWN_TEXT, util.KeptValue("[delivery_detail]", "[item]", "[delivery_detail_id]", detailId)) ?? util.ReadPosted(this.Request.Form[searchString], "item", "item", UtilHandler.READ_REQUIRED, rowNo, 50);
					searchString = "landed";
					searchString += rowNo;
					String landed = util.KeptIfShown(this.Request.Form[searchString], dtRecord, "landed", UtilHandler.SHOWN_DATE, util.KeptValue("[delivery_detail]", "[landed]", "[delivery_detail_id]", detailId)) ?? util.ReadPosted(this.Request.Form[searchString], "landed", "landed", UtilHandler.READ_DATE, rowNo, 0);
 
					String[,] values = { 
					{"item", item },
					{"landed", landed },
					{"delivery_id", basicId }

					 };
 
					m_delivery_detail.SetValues(values);
				}
				if (detailId != null && detailId == "0" && isDelete == null)
				{
					if(m_delivery_detail.HandlePreAdd())
					{
						m_delivery_detail.HandleAdd();
						m_delivery_detail.HandlePostAdd();
					}
					else
						throw new SaveRefusedException("Can not Add Record!");
				}
				else if (detailId != null && detailId != "0" && isDelete == null)
				{
					m_delivery_detail.SetPrimaryKey(detailId);
					if (!new UtilHandler().IsDetailOf("delivery_detail", "delivery_detail_id", "delivery_id", detailId, basicId))
						throw new SaveRefusedException("Can not Update Detail Record!");
					if(m_delivery_detail.HandlePreUpdate())
					{
						m_delivery_detail.HandleUpdate();
						m_delivery_detail.HandlePostUpdate();
					}
					else
						throw new SaveRefusedException("Can not Update Detail Record!");
				}
				else if (detailId != null && detailId != "0" && isDelete != null)
				{
					m_delivery_detail.SetPrimaryKey(detailId);
					if (!new UtilHandler().IsDetailOf("delivery_detail", "delivery_detail_id", "delivery_id", detailId, basicId))
						throw new SaveRefusedException("Can not Delete Detail Record!");
					if(m_delivery_detail.HandlePreDelete())
					{
						m_delivery_detail.HandleDelete();
						m_delivery_detail.HandlePostDelete();
					}
					else
						throw new SaveRefusedException("Can not Delete Detail Record!");
				}
			}
		}
		//The rows as the post sent them, shown with the refusal of their save
		public void fillPostedGridFordelivery_detail(ReportXMLWriter w)
		{
			String basicId = this.delivery_basic_id.Value;
			int rowLimit = new UtilHandler().DetailRowLimit("delivery_detail", "delivery_id", basicId);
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
				s.m_fieldName = "delivery_detail_id";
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
				searchString = "landed";
				searchString += rowNo;
				s.m_fieldName = "landed";
				s.m_value = this.Request.Form[searchString] ?? "";
				strA.Add(s);
				w.BeginGridDataRow(null);
				writeGridRowFordelivery_detail(w, strA, rowCount);
				w.EndGridDataRow();
			}
		}
		void handleDelete()
		{
			try
			{
				String id = this.delivery_basic_id.Value;
				new DBHandler().BeginSave(new UtilHandler().RecordLockString("delivery_basic", "delivery_basic_id", id));
				if (new UtilHandler().ToSqlNumber(id, null) == null || m_delivery.SelectRecord(id).Rows.Count == 0)
					m_messageString = "Can not Delete Record!";
				else if (new UtilHandler().HasTooManyRows(this, "", new String[] { "inp", "id", "delete", "item", "landed" }, "delivery_detail", "delivery_id", id))
					m_messageString = UtilHandler.TOO_MANY_ROWS;
				else
				{
					delete_delivery_detail();
					m_delivery.SetPrimaryKey(id);
					m_delivery.HandleDelete();
					m_messageString = "Record Deleted Successfully!";
				}
				new DBHandler().CommitSave();
				new UtilHandler().KeepPageMessage(this, m_messageString);
				Response.Redirect("deliveryAdd.aspx");
			}
			catch (SqlException e)
			{
				new DBHandler().EndSave();
				m_messageString = e.Errors[0].Message;
				new UtilHandler().KeepPageMessage(this, m_messageString);
				Response.Redirect("deliveryAdd.aspx");
			}
			finally
			{
				new DBHandler().EndSave();
			}
		}
		void delete_delivery_detail()
		{
			String basicId = this.delivery_basic_id.Value;
			int rowLimit = new UtilHandler().DetailRowLimit("delivery_detail", "delivery_id", basicId);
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
					m_delivery_detail.SetPrimaryKey(detailId);
					if (new UtilHandler().IsDetailOf("delivery_detail", "delivery_detail_id", "delivery_id", detailId, basicId))
						m_delivery_detail.HandleDelete();
				}
			}
		}
		void fillControls(string id)
		{
			DataTable dataTable = m_delivery.SelectRecord(id);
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
					if (columnName.Equals("due"))
					{
						UtilHandler util = new UtilHandler();
						String val = r[j].ToString();
						val = util.ShownDate(val);
						this.due.Value = val;
					}
					if (columnName.Equals("receipt"))
					{
						if (r[j].ToString() != "")
							this.receiptLabel.Text = "<a href=\"../../uploadedData/" + HttpUtility.HtmlAttributeEncode(r[j].ToString()) + "\">" + Server.HtmlEncode(new UtilHandler().GetUploadName(r[j].ToString())) + "</a>";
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
			reqParam = Request.Params["due"];
			if(reqParam == null)
			{
				UtilHandler util = new UtilHandler();
				reqParam = util.getDateAsMMDDYYYY();
				reqParam = util.ShownDate(reqParam);
			}
			due.Value = reqParam;
			reqParam = Request.Params["receipt"];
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
			this.delivery_detailDiv.InnerHtml = s.ToString();

		}
		void GetXMLDataForGrid(ReportXMLWriter w)
		{
			UtilHandler utilHandler = new UtilHandler();
			w.BeginGrid("delivery_detailDiv");
			int colSpan = 3;
			w.BeginGridDataHeaderRow(null);
			w.WriteGridDataHeader("item", 0, 0);
			w.WriteGridDataHeader("landed", 0, 0);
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

			String actionString = "";
			String imagePath = "";
			String val_landed = null;
			w.BeginGridData(null, null, 0, 0, 0);
			val_landed = utilHandler.getDateAsMMDDYYYY();
			val_landed = utilHandler.ShownDate(val_landed);
			actionString = "onKeyUp=\"date_dash(this,event)\" onKeyDown=\"date_dash(this,event)\"";
			w.WriteInputField("text", val_landed, "landed__ROW__", actionString, "CalenderBoxControl", false, false, false, false, null, null);
			imagePath = "../../includes/images/calendar.gif";
			actionString = " onmouseover=\"if (timeoutId) clearTimeout(timeoutId); window.status= 'Show Calendar'; return true;\" onmouseout=\"if (timeoutDelay) calendarTimeout();window.status='';\"" +
			" onclick = 'g_Calendar.show(event,landed__ROW__,false,\"dd/mm/yyyy\");'";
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

			fillGridFordelivery_detail(w);
			if (new UtilHandler().MayAct(this, m_role))
			{
				w.BeginGridFooter(null, "right", colSpan);
				w.WriteInputFieldGrid("button", "Add New Row", null, "onclick='addGridRow(delivery_detailDiv_body, delivery_detailDiv_defaultRow);'", "AddRowButton", false, false, false);
				w.EndGridFooter();

				w.BeginGridFooter(null, "right", colSpan);
				w.WriteInputFieldGrid("button", "Commit", null, "onclick='HandleAction(\"UPDATE\");'", "ButtonControl", false, false, false);
				w.WriteInputFieldGrid("button", "Delete", null, "onclick='HandleAction(\"DELETE\");'", "ButtonControl", false, false, false);
				w.EndGridFooter();
			}

			w.EndGrid();
		}
		public void writeGridRowFordelivery_detail(ReportXMLWriter w, ArrayList strA, int count)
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

			String actionString = "";
			String imagePath = "";
			idString = "landed" + count;
			valueString = utilHandler.GetValueOfField(strA, "landed");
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
				w.WriteInputField("checkbox", valueString, idString, null, null, false, false, false, utilHandler.GetValueOfField(strA, "delete") != "", null, null);
			w.EndGridData();
			w.BeginGridData(null, null, 0, 0, 0);
			valueString = "" + count;
			idString = inpString;
			w.WriteInputField("hidden", valueString, idString, null, null, false, false, false, false, null, null);
			w.EndGridData();
			w.BeginGridData(null, null, 0, 0, 0);
			valueString = utilHandler.GetValueOfField(strA, "delivery_detail_id");
			idString = "id" + count;
			w.WriteInputField("hidden", valueString, idString, null, null, false, false, false, false, null, null);
			w.EndGridData();
		}
		public void fillGridFordelivery_detail(ReportXMLWriter w)
		{
			if (IsPostBack)
			{
				fillPostedGridFordelivery_detail(w);
				return;
			}
			String primaryKey = this.Request.Params["delivery_basic_id"];
			DataTable dataTable = m_delivery_detail.SelectRecordFordelivery_id(primaryKey);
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
					if (columnName.Equals("delivery_detail_id"))
					{
						valueString = r[j].ToString();
						FieldValues s = new FieldValues();
						s.m_fieldName = "delivery_detail_id";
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
					if (columnName.Equals("landed"))
					{
						valueString = r[j].ToString();
						FieldValues s = new FieldValues();
						s.m_fieldName = "landed";
						s.m_value = new UtilHandler().ShownDate(valueString);
						strA.Add(s);
					}
				}
				writeGridRowFordelivery_detail(w, strA, count);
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
			writer.WriteTopMenus(m_role, "deliveryUpdate.aspx", ref this.Menu1);
		}
		void ManageLinkVisibility()
		{
			ASPXMenuWriter writer = new ASPXMenuWriter();
			this.Back_to_Module_Dashboard.Visible = writer.IsFileAssigned(m_role, "BaseModule_Dashboard.aspx");

		}
	}
}
