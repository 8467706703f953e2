#pragma once

#include "platform/core/CString.h"

#include <cstddef>
#include <string>
#include <vector>

class GenerationReport;

// The classic page check: a page is HTML with server-script islands between "<%" and "%>"
// ("<%=" an output expression, "<%@" a directive). The check finds unpaired delimiters,
// VBScript blocks that do not balance across the islands (If, For, While, Do, Sub, Function,
// Select Case, With), strings not closed on their line and values of the request or of a record
// that the page writes unencoded for where they land.

struct PageIsland
{
    // ' ' for code, '=' for an output expression, '@' for a directive.
    char kind = ' ';
    std::string text;
    // The line of the page the island starts on, from 1.
    int line = 1;
    // The places of its "<%" and after its "%>" in the page.
    std::size_t start = 0;
    std::size_t end = 0;
};

// The islands of the page in order; a delimiter without its partner adds a problem.
std::vector<PageIsland> SplitPage(const std::string& page, std::vector<std::string>& problems);

// The problems of the VBScript of the code islands, taken as one script, and the strings of the
// output expressions that are not closed.
std::vector<std::string> CheckVbScript(const std::vector<PageIsland>& islands);

// A place where the page writes a value into its markup: an output expression or what a
// Response.Write statement writes; with the names of the request's and records' values it writes
// unencoded for where it lands.
struct WrittenValue
{
    int line = 1;
    std::string expression;
    std::vector<std::string> unencoded;
};

// Every place the islands of the page write a value. The request's and records' values are
// Request, each variable set to an object (a record set) and each variable or function whose
// assignment holds one of them outside Server.HTMLEncode and Server.URLEncode, names compared
// without case. Such a value is encoded in text or in an attribute between double quotes inside
// Server.HTMLEncode or Server.URLEncode; in another place of a tag inside Server.URLEncode; in a
// script (a script element, an event attribute, a "javascript:" address) inside Server.URLEncode
// or as the whole of a ScriptEncoded expression between apostrophes.
std::vector<WrittenValue> WrittenValues(const std::string& page,
                                        const std::vector<PageIsland>& islands);

// SplitPage, CheckVbScript and WrittenValues of the page; empty when the page passes.
std::vector<std::string> CheckPageText(const std::string& page);

// Writes the text as the classic page at the path, with the request reader after it when it
// reads the request (WithRequestReader), when the page check passes it, as
// SaveTextFile does; a page the check refuses is not written and goes to the report with the
// check's first problem and the text of its line. True when the page was written.
// A page with refusals (why values of it cannot be written) is not written either: each refusal
// goes to the report.
bool SaveClassicPage(const CString& path, const CString& text, GenerationReport& report,
                     const std::vector<CString>& refusals = {});
