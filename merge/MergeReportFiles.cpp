/*
 * Tracks each report and log file a merge writes, from opening through closing, so the ones that
 * failed can be listed afterwards. The records in m_files hold one entry per path, and
 * m_openWriters maps each open writer to its record by index, which stays valid when the vector
 * grows. Opening with a writer first closes whatever that writer still holds. A file counts as
 * written only when it opened and its close was recorded with the report.
 */
#include "merge/MergeReportFiles.h"

#include "model/TextFile.h"
#include "platform/core/FileWriters.h"
#include "platform/core/HostPath.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace
{
// The kinds of file written here and the rules their writers keep.
const FileWriterRegistration mergeReportWriter("merge report", replacesLinks | refusesNonFiles |
                                                                   wholeOnFullDisk | usersOwnOnly |
                                                                   usersOwnFolderOnly);
const FileWriterRegistration mergeLogWriter("merge log",
                                            replacesLinks | usersOwnOnly | usersOwnFolderOnly);

// The folder part of a model path, without its last separator; empty without a folder.
CString FolderOf(const CString& path)
{
    // Whichever separator comes last counts: "out\logs/merge.log" gives 8 and yields "out\logs".
    // No separator (-1) or one at index 0 gives an empty folder.
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return slash > 0 ? path.Left(slash) : CString();
}
} // namespace

bool MergeReportFiles::Open(TextFile& writer, const CString& path)
{
    // Closing first records the file this writer may still hold, so reusing a writer never loses
    // that file's result.
    Close(writer);
    File& file = RecordOf(path);
    if (!m_report.OpenFile(writer, path))
    {
        RecordFailure(file, /*atOpen=*/true);
        return false;
    }
    // An index rather than a pointer, because a later emplace_back in RecordOf can move the
    // records.
    m_openWriters[&writer] = static_cast<std::size_t>(&file - m_files.data());
    return true;
}

bool MergeReportFiles::OpenLog(TextFile& writer, const CString& path)
{
    Close(writer);
    File& file = RecordOf(path);
    const CString folder = FolderOf(path);
    CString folderFailure;
    // The open is tried even when the folder chain fails. The errno text is read at once and
    // becomes the reason only if the open then fails.
    if (!folder.IsEmpty() && !EnsureFolderChain(folder))
        folderFailure = std::strerror(errno);
    if (writer.Open(path) == nullptr)
    {
        if (!folderFailure.IsEmpty())
            m_report.AddUnwrittenFile(path, folderFailure);
        else
            m_report.RecordFile(path, writer);
        RecordFailure(file, /*atOpen=*/true);
        return false;
    }
    m_openWriters[&writer] = static_cast<std::size_t>(&file - m_files.data());
    return true;
}

void MergeReportFiles::Close(TextFile& writer)
{
    const auto found = m_openWriters.find(&writer);
    if (found == m_openWriters.end())
        return;
    File& file = m_files[found->second];
    // The entry is erased first, so CloseAll, which always closes the first entry, moves on even
    // when recording fails.
    m_openWriters.erase(found);
    writer.Close();
    // Since written copies opened, a file that failed at open stays unwritten even after a
    // recorded close.
    if (!m_report.RecordFile(file.path, writer))
        RecordFailure(file, /*atOpen=*/false);
    else
        file.written = file.opened;
}

void MergeReportFiles::CloseAll()
{
    while (!m_openWriters.empty())
        Close(*m_openWriters.begin()->first);
}

void MergeReportFiles::RecordFailure(File& file, bool atOpen)
{
    if (atOpen)
        file.opened = false;
    file.written = false;
    // Only the first reason is kept, taken from the report's latest unwritten entry.
    if (file.failure.IsEmpty() && !m_report.GetUnwrittenFiles().empty())
        file.failure = m_report.GetUnwrittenFiles().back().reason;
}

std::vector<const MergeReportFiles::File*> MergeReportFiles::GetFailedFiles() const
{
    std::vector<const File*> failed;
    for (const File& file : m_files)
    {
        // A file still open has written false, so it is listed too.
        if (!file.opened || !file.written)
            failed.push_back(&file);
    }
    return failed;
}

const MergeReportFiles::File* MergeReportFiles::FindFile(const CString& path) const
{
    const auto found =
        std::ranges::find_if(m_files, [&path](const File& file) { return file.path == path; });
    return found == m_files.end() ? nullptr : &*found;
}

MergeReportFiles::File& MergeReportFiles::RecordOf(const CString& path)
{
    const auto found =
        std::ranges::find_if(m_files, [&path](const File& file) { return file.path == path; });
    if (found != m_files.end())
        return *found;
    File& file = m_files.emplace_back();
    file.path = path;
    file.hostPath = ToHostPath(path);
    file.opened = true;
    return file;
}
