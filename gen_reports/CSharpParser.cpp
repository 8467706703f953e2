/*
 * Builds an index of the classes, methods and parameters that C# input declares. Parse opens the
 * named files and hands the input stream to ParseStream, which runs the scanner and grammar and
 * turns each kind of exception into a result code and a failure message. As the grammar reads, it
 * calls StartClass, MethodHeader, AddParameter, EndMethod and EndClass, and these share the
 * current class and method pointers, which ParseStream resets before and after each parse. The
 * class records are held in m_classes by raw pointer and deleted in Clear, while the name indexes
 * point into them.
 */
#include "gen_reports/CSharpParser.h"

#include "gen_reports/CSharpGrammar.h"
#include "gen_reports/CSharpScanner.h"
#include "platform/core/CFile.h"
#include "platform/core/Descriptor.h"
#include "platform/core/FileWriters.h"
#include "platform/core/HostPath.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace
{
std::string Quoted(const char* path)
{
    return "\"" + std::string(path) + "\"";
}

// The kind of file written here and the rules its writer keeps.
const FileWriterRegistration parserOutputWriter("C# parser output", replacesLinks);

// The record under the key, or the one make gives, appended to the list and entered in the index;
// on a failure neither holds it.
template <typename Record, typename Make>
Record* FindOrAppend(std::vector<Record*>& list, std::unordered_map<std::string, Record*>& index,
                     const std::string& key, Make make)
{
    // A key already present returns its record untouched, so make is called only for a new key.
    const auto found = index.find(key);
    if (found != index.end())
        return found->second;
    std::unique_ptr<Record> record = make();
    // The index entry is made first; if the push into the list then throws, the entry is erased,
    // and the unique_ptr deletes the new record as the exception leaves.
    const auto entry = index.emplace(key, record.get()).first;
    try
    {
        list.push_back(record.get());
    }
    catch (...)
    {
        index.erase(entry);
        throw;
    }
    // Ownership passes to the list only once both the list and the index hold the record.
    return record.release();
}
} // namespace

CSharpParser::CSharpParser(bool collectBodies) : m_collectBodies(collectBodies) {}

CSharpParser::~CSharpParser()
{
    Clear();
}

int CSharpParser::Parse(const char* inputPath, const char* outputPath)
{
    m_failure.clear();
    std::FILE* input = stdin;
    const std::string name = inputPath != nullptr ? Quoted(inputPath) : "standard input";
    if (inputPath != nullptr)
    {
        // A regular file only, opened without blocking on a named pipe.
        const RegularFileOpening opening = OpenRegularFile(ToHostPath(inputPath));
        // When fdopen fails, the descriptor is still open and its errno is the cause; when the
        // opening itself failed, osError is the cause.
        input = opening.descriptor >= 0 ? ::fdopen(opening.descriptor, "r") : nullptr;
        const int error = input == nullptr && opening.descriptor >= 0 ? errno : opening.osError;
        if (input == nullptr && opening.descriptor >= 0)
            ::close(opening.descriptor);
        if (input == nullptr)
        {
            std::fputs("ERROR - cannot open input file\n", stderr);
            // A refusal text from OpenRegularFile, such as one for a path that is no regular file,
            // is shown in preference to the system error text.
            m_failure = name + " cannot be opened: " +
                        (opening.refusal.empty() ? std::strerror(error) : opening.refusal);
            return -1;
        }
    }
    std::FILE* output = stdout;
    if (outputPath != nullptr)
    {
        // A link or a file with other names at the path is replaced, never written through.
        std::string removed;
        Descriptor made = CreateOwnFile(ToHostPath(outputPath), removed);
        // The file is cut to zero length so that no old content remains behind what is written; if
        // that fails, the descriptor is closed and the failure follows the same path as one that
        // never opened.
        if (made.IsOpen() && ::ftruncate(made.Get(), 0) != 0)
            made.Close();
        output = made.IsOpen() ? ::fdopen(made.Get(), "w") : nullptr;
        // Once fdopen succeeds, the FILE owns the descriptor, so the Descriptor lets go of it and
        // fclose closes it exactly once.
        if (output != nullptr)
            made.Release();
        if (output == nullptr)
        {
            m_failure = Quoted(outputPath) + " cannot be made: " + std::strerror(errno);
            std::fputs("ERROR - cannot open output file\n", stderr);
            if (input != stdin)
                std::fclose(input);
            return -1;
        }
    }
    const int result = ParseStream(input, name);
    if (input != stdin)
        std::fclose(input);
    if (output != stdout)
        std::fclose(output);
    return result;
}

int CSharpParser::ParseStream(std::FILE* input, const std::string& name)
{
    // The current class, current method and collected body are reset so that no action of this
    // parse attaches to a record left current by an earlier parse that failed midway.
    m_currentClass = nullptr;
    m_currentMethod = nullptr;
    m_collected.clear();
    m_failure.clear();
    int result = 0;
    try
    {
        CSharpScanner scanner(input, m_symbols, m_collected);
        // The grammar is a temporary: it lives only for this call, and the scanner it reads
        // outlives it within the try block.
        CSharpGrammar(scanner, *this).CompilationUnit();
    }
    catch (const CSharpSyntaxError& error)
    {
        m_failure = name + " cannot be read as C#: " + error.reason;
        result = 1;
    }
    catch (const CSharpStackOverflow& overflow)
    {
        m_failure = name + " cannot be read as C#: it nests deeper than " +
                    std::to_string(maxStackDepth) + " levels by line " +
                    std::to_string(overflow.line);
        result = 2;
    }
    catch (const CSharpNotSource& reason)
    {
        m_failure = name + " is not C# source: " + reason.what();
        std::fprintf(stderr, "ERROR - %s\n", m_failure.c_str());
        result = 3;
    }
    catch (const CSharpScanFailure& failure)
    {
        std::fprintf(stderr, "%s\n", failure.what());
        m_failure = name + " cannot be read: " + failure.Reason();
        result = 2;
    }
    catch (const std::bad_alloc&)
    {
        std::fputs("out of dynamic memory\n", stderr);
        m_failure = name + " cannot be read: out of memory";
        result = 2;
    }
    // They are reset again because an exception can end the parse inside a class or method, which
    // would leave these pointing at records that Clear may later delete.
    m_currentClass = nullptr;
    m_currentMethod = nullptr;
    m_collected.clear();
    return result;
}

void CSharpParser::Clear()
{
    for (CSharpClassInfo* info : m_classes)
        delete info;
    m_classes.clear();
    m_classIndex.clear();
    m_methodIndex.clear();
    m_currentClass = nullptr;
    m_currentMethod = nullptr;
    m_failure.clear();
}

void CSharpParser::GetClassMethods(CStringArray& methods, const CString& className) const
{
    // The names are appended to the array, which is not cleared first; an unknown class adds
    // nothing.
    const auto found = m_classIndex.find(std::string(className));
    if (found != m_classIndex.end())
    {
        for (const CSharpMethodInfo* method : found->second->methods)
            methods.Add(method->name.text);
    }
}

void CSharpParser::GetMethodParameters(CStringArray& parameters, const CString& methodName) const
{
    if (const CSharpMethodInfo* method = FindMethod(methodName))
    {
        for (const CSharpParameterInfo* parameter : method->parameters)
            parameters.Add(parameter->name.text);
    }
}

CString CSharpParser::GetMethodBody(const CString& methodName) const
{
    const CSharpMethodInfo* method = FindMethod(methodName);
    return method != nullptr ? method->body : CString();
}

const CSharpMethodInfo* CSharpParser::FindMethod(const CString& name) const
{
    // Every class is searched and the last match is kept, so with the same name in several places
    // the result is the last one in class order and then in method order.
    const CSharpMethodInfo* found = nullptr;
    for (const CSharpClassInfo* info : m_classes)
    {
        for (const CSharpMethodInfo* method : info->methods)
        {
            if (method->name.text == name)
                found = method;
        }
    }
    return found;
}

void CSharpParser::StartClass(int nameSymbol)
{
    const CSharpSymbol& name = m_symbols.At(nameSymbol);
    // A name already in the index returns its existing record, so reading a class of the same name
    // again, in this parse or a later one, adds its methods to that record.
    m_currentClass = FindOrAppend(m_classes, m_classIndex, std::string(name.text),
                                  [&name]
                                  {
                                      auto info = std::make_unique<CSharpClassInfo>();
                                      info->name = name;
                                      return info;
                                  });
}

void CSharpParser::EndClass()
{
    m_currentClass = nullptr;
}

void CSharpParser::AddParameter(const CString& type, int nameSymbol)
{
    // Parameters read outside any class are dropped.
    if (m_currentClass == nullptr)
        return;
    // A parameter that arrives while no method is current starts a nameless method in the current
    // class; MethodHeader names it later, and m_currentMethodOwner records which class list holds
    // it.
    if (m_currentMethod == nullptr)
    {
        m_currentMethod = new CSharpMethodInfo;
        m_currentClass->methods.push_back(m_currentMethod);
        m_currentMethodOwner = m_currentClass;
    }
    m_currentMethod->parameters.push_back(new CSharpParameterInfo{m_symbols.At(nameSymbol), type});
}

void CSharpParser::MethodHeader(const CString& returnType, int nameSymbol)
{
    if (m_currentClass == nullptr)
        return;
    const CSharpSymbol& name = m_symbols.At(nameSymbol);
    if (m_currentMethod != nullptr)
    {
        // An empty name means the method was made by AddParameter and has not been named yet.
        const bool renamed = !m_currentMethod->name.text.IsEmpty();
        m_currentMethod->name = name;
        m_currentMethod->returnType = returnType;
        auto& methods = m_methodIndex[m_currentMethodOwner];
        if (!renamed)
            methods.try_emplace(std::string(name.text), m_currentMethod);
        else
        {
            // Named again after a syntax error: the first method of each name is looked up anew.
            methods.clear();
            for (CSharpMethodInfo* method : m_currentMethodOwner->methods)
                methods.try_emplace(std::string(method->name.text), method);
        }
        return;
    }
    // With no method current, a method of the same name already in this class is returned and made
    // current; otherwise a new record is appended and entered in the index.
    m_currentMethodOwner = m_currentClass;
    m_currentMethod =
        FindOrAppend(m_currentClass->methods, m_methodIndex[m_currentClass], std::string(name.text),
                     [&name, &returnType]
                     {
                         auto method = std::make_unique<CSharpMethodInfo>();
                         method->name = name;
                         method->returnType = returnType;
                         return method;
                     });
}

void CSharpParser::EndMethod()
{
    // The collected text is stored only when bodies are being collected and a method is current;
    // it is cleared in every case, so one body never runs into the next.
    if (m_collectBodies && m_currentMethod != nullptr)
        m_currentMethod->body = CString(m_collected);
    m_collected.clear();
    m_currentMethod = nullptr;
}
