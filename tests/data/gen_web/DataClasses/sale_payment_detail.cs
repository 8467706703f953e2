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
namespace Shop
{
	public partial class _sale_payment_detail
	{
		String m_sale_id;
		String m_item;
		String m_amount;
		String m_sale_payment_detail_id;
		public void HandleAdd()
		{
			String sSQLCommand = "INSERT INTO [sale_payment_detail]([sale_id],[item],[amount]) " +
			"VALUES("+ m_sale_id + ","+ m_item + ","+ m_amount + ");";
			String selectString = "SELECT @@IDENTITY AS detailId";
			DBHandler dbHandler = new DBHandler();
			DataTable dbTable = dbHandler.InsertSelect(sSQLCommand, selectString);
			m_sale_payment_detail_id = dbTable.Rows[0]["detailId"].ToString();
		}

		public void HandleUpdate()
		{
			String sSQLCommand = "UPDATE [sale_payment_detail] SET [sale_id] = "+ m_sale_id +",[item] = "+ m_item +",[amount] = "+ m_amount +" WHERE [sale_payment_detail_id] = " +m_sale_payment_detail_id;
			DBHandler dbHandler = new DBHandler();
			dbHandler.ExecuteNonQueryOnMaster(sSQLCommand);
		}

		public void HandleDelete()
		{
			String sSQLCommand = "DELETE FROM  [sale_payment_detail] WHERE [sale_payment_detail_id] = " + m_sale_payment_detail_id;
			DBHandler dbHandler = new DBHandler();
			dbHandler.ExecuteNonQueryOnMaster(sSQLCommand);
		}

		DataTable getRecords(String sqlString)
		{
			DBHandler handler = new DBHandler();
			return handler.ExecuteQuery(sqlString);
		}

		public DataTable SelectAllRecords()
		{
			String sqlString = "SELECT * FROM [sale_payment_detail]";
			return getRecords(sqlString);
		}

		public void SetValues(Object[,] values)
		{
			UtilHandler util = new UtilHandler();
			m_sale_id = util.SqlValue(util.GetValueOfVariable("sale_id", values), UtilHandler.SQL_NUMBER);
			m_item = util.SqlValue(util.GetValueOfVariable("item", values), UtilHandler.SQL_TEXT);
			m_amount = util.SqlValue(util.GetValueOfVariable("amount", values), UtilHandler.SQL_NUMBER);
		}

		public void SetPrimaryKey(String id)
		{
			m_sale_payment_detail_id = new UtilHandler().ToSqlNumber(id, "NULL");
		}

		public DataTable SelectRecordForsale_id(String id)
		{
			id = new UtilHandler().ToSqlNumber(id, "NULL");
			String sqlString = "SELECT * FROM [sale_payment_detail] WHERE [sale_id] = " +id+""; 
			return getRecords(sqlString);
		}

		public DataTable SelectRecord(String id)
		{
			id = new UtilHandler().ToSqlNumber(id, "NULL");
			String sqlString = "SELECT * FROM [sale_payment_detail] WHERE [sale_payment_detail_id] = " +id+""; 
			return getRecords(sqlString);
		}
	}
}
