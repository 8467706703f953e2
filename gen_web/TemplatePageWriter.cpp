/*
 * Builds a page text from a template file and generated text. A Load method reads a template into
 * m_pageText while generated lines collect in m_textFile. FindIncludePosition and
 * InsertGeneratedText move those lines in after a "**Include" marker line. SavePage writes the
 * result and clears both, ready for the next page. WriteDerivedFieldAssignments,
 * WriteCloseConnection and WriteErrTrap add script lines to the collected text, and
 * ReadPageTemplate is the shared reader that evens out line ends.
 */
#include "gen_web/TemplatePageWriter.h"

#include "entities/DerivedField.h"
#include "entities/FormInterface.h"
#include "entities/FormulaTreeNode.h"
#include "entities/Variable.h"
#include "model/FieldRep.h"
#include "model/ForgeonProject.h"
#include "model/GenerationReport.h"
#include "platform/core/CFile.h"
#include "platform/core/HostPath.h"

#include <optional>
#include <string>
#include <vector>

TemplatePageWriter::TemplatePageWriter(ForgeonProject* project, GenerationReport& report)
    : m_project(project), m_report(report), m_textFile(/*disabled=*/false, /*flush=*/false, '=', 60)
{
}

bool TemplatePageWriter::LoadTemplate()
{
    return LoadPage(m_project->GetTemplatePath());
}

// Every occurrence of "Template.asp" in the classic path is replaced. A path without it stays as
// it is, so the classic template itself is loaded.
bool TemplatePageWriter::LoadFrameTemplate()
{
    CString path = m_project->GetClassicTemplatePath();
    path.Replace("Template.asp", "FrameReportTemplate.asp");
    return LoadPage(path);
}

bool TemplatePageWriter::LoadPage(const CString& path)
{
    // The page is emptied first because ReadPageTemplate appends. A failed read returns before
    // appending, so it leaves an empty page, never the previous one.
    m_pageText.Empty();
    return ReadPageTemplate(path, m_pageText);
}

bool TemplatePageWriter::LoadClassicTemplate()
{
    return LoadPage(m_project->GetClassicTemplatePath());
}

bool ReadPageTemplate(const CString& path, CString& text)
{
    const std::string hostPath = ToHostPath(path);
    if (hostPath.empty())
        return false;
    std::string reason;
    const std::optional<std::string> bytes = ReadRegularFile(hostPath, reason);
    if (!bytes)
        return false;
    // Each pass takes one line: next points past its "\n", or to the end for a last line without
    // one, and a "\r" just before the line end is dropped. For the bytes a, CR, LF, b the text
    // gets "a\n", then "b\n", then the final "\n"; an empty file gives just "\n".
    std::size_t start = 0;
    while (start < bytes->size())
    {
        std::size_t end = bytes->find('\n', start);
        const std::size_t next = end == std::string::npos ? bytes->size() : end + 1;
        if (end == std::string::npos)
            end = bytes->size();
        if (end > start && (*bytes)[end - 1] == '\r')
            --end;
        text += CString(bytes->substr(start, end - start)) + "\n";
        start = next;
    }
    text += "\n";
    return true;
}

int TemplatePageWriter::FindIncludePosition(int start) const
{
    // The marker may stand anywhere in a line. The position returned is just past the newline
    // ending that line, or the page's end when the marker's line has no newline.
    const int marker = m_pageText.Find("**Include", start);
    if (marker < 0)
        return start;
    const int lineEnd = m_pageText.Find('\n', marker);
    return lineEnd < 0 ? m_pageText.GetLength() : lineEnd + 1;
}

int TemplatePageWriter::InsertGeneratedText(int position)
{
    // The buffer is emptied before inserting, so a later call inserts only text written after this
    // one. An out-of-range position is clamped to the page, and the returned end lets callers
    // chain insertions in order.
    const CString text = m_textFile.GetBuffer();
    m_textFile.ClearBuffer();
    if (position < 0)
        position = 0;
    if (position > m_pageText.GetLength())
        position = m_pageText.GetLength();
    m_pageText.Insert(position, text);
    return position + text.GetLength();
}

CString TemplatePageWriter::PagePath(const CString& fileName, const CString& folder) const
{
    CString path = m_project->GetProjectPath();
    // An empty project path also gets the separator, giving a path that starts with "\".
    if (path.IsEmpty() || path[path.GetLength() - 1] != '\\')
        path += "\\";
    return path + folder + "\\" + fileName;
}

void TemplatePageWriter::ClearPage()
{
    m_pageText.Empty();
    m_textFile.ClearBuffer();
}

void TemplatePageWriter::SavePage(const CString& fileName, const CString& folder)
{
    // An empty folder saves nothing and leaves the page and the collected text as they are.
    if (folder.IsEmpty())
        return;
    SaveTextFile(PagePath(fileName, folder), m_pageText, m_report);
    ClearPage();
}

void TemplatePageWriter::WriteCloseConnection(int indent)
{
    // The doubled percent signs in these formats come out as single ones, so the lines open and
    // close an ASP script block.
    m_textFile.Write(indent, "<%%\n");
    m_textFile.Write(indent + 1, "CloseConnection()\n");
    m_textFile.Write(indent, "%%>\n");
}

void TemplatePageWriter::WriteErrTrap()
{
    // Only the closing delimiter is written, so a script block must already be open in the
    // collected text.
    m_textFile.Write(0, "Err_Trap()\n");
    m_textFile.Write(0, "%%>\n");
}

void TemplatePageWriter::WriteDerivedFieldAssignments(
    FormInterface* page, const std::function<CString(const Variable&)>& variableName)
{
    for (const DerivedField* derived : page->GetDerivedFields())
    {
        const FormulaTreeNode* formula = derived->GetFormula();
        const FieldVariableMap* target = page->FindFieldVariableMapByField(derived->GetField());
        // Derived fields without a formula, or without a page variable to receive the value, are
        // skipped.
        if (formula == nullptr || target == nullptr || target->variable == nullptr)
            continue;
        std::vector<FieldRep*> operands;
        formula->CollectOperands(operands);
        // The condition requires every operand that has a page variable to be non-empty; operands
        // without one add nothing. For variables a and b it reads ' a <> "" and b <> ""', giving
        // 'if a <> "" and b <> "" then'.
        CString condition;
        for (const FieldRep* operand : operands)
        {
            const FieldVariableMap* map =
                operand != nullptr ? page->FindFieldVariableMapByField(operand->GetField())
                                   : nullptr;
            if (map != nullptr && map->variable != nullptr)
                condition += CString(condition.IsEmpty() ? "" : " and") + " " +
                             variableName(*map->variable) + " <> \"\"";
        }
        CString expression;
        formula->WriteExpression(expression, page, variableName);
        // With no operand that has a variable, the assignment is written unconditionally.
        if (condition.IsEmpty())
        {
            m_textFile.Write(1, "%s = %s\n", variableName(*target->variable), expression);
            continue;
        }
        m_textFile.Write(1, "if%s then\n", condition);
        m_textFile.Write(2, "%s = %s\n", variableName(*target->variable), expression);
        m_textFile.Write(1, "end if\n");
        m_textFile.Write(0, "\n");
    }
}
