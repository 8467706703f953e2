/*
 * Checks TextFile, which formats text with a printf-like format after tab indents and sends it
 * either to an in-memory buffer or to a file on disk, where line ends become CRLF. It also checks
 * SaveTextFile, which reports through a GenerationReport. Buffer-only tests build a writer with
 * BufferWriter. Disk tests use the TextFileOnDiskTest fixture, which gives model paths inside a
 * temporary folder and reads the files back as bytes. Together the tests cover the format rules,
 * argument errors, replacing links, switching between buffer and file around Open and Close,
 * truncate, append and flush modes, disabled writers, large text, and write failures.
 */
#include "model/TextFile.h"

#include "model/GenerationReport.h"
#include "platform/core/HostPath.h"

#include "tests/support/HostFiles.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace
{
// A writer without a path collects its text in the buffer.
TextFile BufferWriter()
{
    // The first argument false keeps the writer enabled; the disabled-writer test passes true
    // there. Separator lines are 60 '=' characters.
    return TextFile(false, false, '=', 60);
}

// gtest builds a fresh fixture for each test, so each test gets its own TempFolder.
class TextFileOnDiskTest : public ::testing::Test
{
protected:
    // The model path "C:\temp\<folder>\<name>".
    CString ModelPath(const char* name) const { return m_temp.ModelPath(name); }

    // Reads the host file as raw bytes, so CR and LF show exactly as they reach the disk.
    std::string Contents(const char* name) const { return ReadHostFile(m_temp.Path() / name); }

    TempFolder m_temp{"WeavoTextFile"};
};

TEST(TextFileTest, WritesIndentTabsBeforeTheConvertedFormatAndSeparatorLines)
{
    TextFile writer = BufferWriter();
    // Trace: indent 2 gives "\t\ta5b\n". Indent -1 writes no tabs. Tabs go before each Write's
    // text, not at line starts, so the tab of the indent-1 write follows "d" directly. A null %s
    // writes nothing, giving "[]".
    writer.Write(2, "a%db\n", 5);
    writer.Write(0, "c\n");
    writer.Write(-1, "d");
    const char* missing = nullptr;
    writer.Write(1, "[%s]\n", missing);
    writer.WriteSeparator(1);
    EXPECT_EQ(CString("\t\ta5b\nc\nd\t[]\n\t") + CString('=', 60) + "\n", writer.GetBuffer());

    TextFile dashes(false, false, '-', 3);
    dashes.WriteSeparator(0);
    EXPECT_EQ(CString("---\n"), dashes.GetBuffer());
}

TEST(TextFileTest, PercentBeforeAnUnlistedCharacterWritesThatCharacterAlone)
{
    TextFile writer = BufferWriter();
    // Trace: "%%" gives "%", and "%=" gives "=". Width and flags are not understood, so "%5d"
    // gives "5d" and "%-s" gives "-s". The 7 is used only by the later %d, and a trailing lone "%"
    // writes nothing.
    writer.Write(0, "100%% <%= x %>|%5d|%-s|%_|%%%d%%|end%", 7);
    EXPECT_EQ(CString("100% <= x >|5d|-s|_|%7%|end"), writer.GetBuffer());
}

TEST(TextFileTest, ConvertsEachKindWithTheSingleCharacterAfterThePercent)
{
    TextFile writer = BufferWriter();
    // %C takes an int, so 66 gives 'B'. %o of 8 gives "10", and %u of -1 gives 4294967295, which
    // is its 32-bit unsigned value.
    writer.Write(0, "%s %S %c%C %i %x %X %o %u", "one", CString("two"), 'A', 66, -3, 255, 255, 8,
                 -1);
    writer.Write(0, "|%f %e %E %g %G", 1.5, 250.0, 0.5, 0.25, 1e20);
    int count = 0;
    writer.Write(0, "|%n%P", static_cast<const void*>(&count),
                 reinterpret_cast<const void*>(std::uintptr_t{0xAB12}));
    // With 8-byte pointers the padding is 16 - 4 = 12 zeros before "AB12".
    const std::string pointer = std::string(2 * sizeof(void*) - 4, '0') + "AB12";
    EXPECT_EQ(CString("one two AB -3 ff FF 10 4294967295|1.500000 2.500000e+02 5.000000E-01 0.25 "
                      "1E+20|" +
                      pointer),
              writer.GetBuffer());
    EXPECT_EQ(0, count);
}

TEST(TextFileTest, ArgumentsTheFormatDoesNotUseAreIgnored)
{
    TextFile writer = BufferWriter();
    // Because "%-5s" writes "-5s", the "x" argument is never used and is ignored without error.
    writer.Write(0, "[%-5s]\n", "x");
    writer.Write(0, "a%%\n", 1);
    writer.Write(1, "%d\n", 1, 2);
    EXPECT_EQ(CString("[-5s]\na%\n\t1\n"), writer.GetBuffer());
}

TEST(TextFileTest, MissingOrMismatchedArgumentsThrowAndWriteNothing)
{
    TextFile writer = BufferWriter();
    // Each call either has too few arguments or a type that does not match its conversion. All of
    // them throw before anything is written, so not even the "a" or the indent tab reaches the
    // buffer.
    EXPECT_THROW(writer.Write(1, "a%d\n"), FormatError);
    EXPECT_THROW(writer.Write(1, "%d %d\n", 1), FormatError);
    EXPECT_THROW(writer.Write(1, "a%d\n", "text"), FormatError);
    EXPECT_THROW(writer.Write(1, "a%d\n", 1.0), FormatError);
    EXPECT_THROW(writer.Write(1, "a%f\n", 1), FormatError);
    EXPECT_THROW(writer.Write(1, "a%s\n", 1), FormatError);
    EXPECT_THROW(writer.Write(1, "a%P\n", "text"), FormatError);
    EXPECT_TRUE(writer.GetBuffer().IsEmpty());
}

// A link or a file with other names at the path is replaced by a file of the writer's own; the
// file it leads to, or the file a dangling link names, stays as it was.
TEST_F(TextFileOnDiskTest, AnOpenReplacesALinkAtThePath)
{
    const std::filesystem::path outside = m_temp.Path() / "outside.txt";
    // Both truncate and append modes run. Each round removes the earlier names so the links are
    // created again from scratch.
    for (const bool append : {false, true})
    {
        for (const char* name : {"outside.txt", "linked.txt", "dangling.txt", "hard.txt"})
            std::filesystem::remove(m_temp.Path() / name);
        std::ofstream(outside) << "kept";
        std::filesystem::create_symlink(outside, m_temp.Path() / "linked.txt");
        std::filesystem::create_symlink(m_temp.Path() / "absent.txt",
                                        m_temp.Path() / "dangling.txt");
        // A hard link shares its data with outside.txt, so writing through it in place would
        // change "kept".
        std::filesystem::create_hard_link(outside, m_temp.Path() / "hard.txt");
        for (const char* name : {"linked.txt", "dangling.txt", "hard.txt"})
        {
            {
                TextFile writer(ModelPath(name), false, '=', 60, false, append);
                EXPECT_TRUE(writer.IsOpen()) << name;
                writer.Write(0, "own\n");
            }
            EXPECT_FALSE(std::filesystem::is_symlink(m_temp.Path() / name)) << name;
            // Even in append mode the result is only "own\r\n": nothing from the linked target is
            // kept or appended to.
            EXPECT_EQ("own\r\n", Contents(name)) << name;
        }
        EXPECT_EQ("kept", Contents("outside.txt"));
        // The dangling link's target must not be created by the open.
        EXPECT_FALSE(std::filesystem::exists(m_temp.Path() / "absent.txt"));
    }
}

TEST_F(TextFileOnDiskTest,
       TextGoesToTheBufferUntilOpenAndAgainAfterCloseOrAFailedOpenWithTheHostReason)
{
    TextFile writer = BufferWriter();
    writer.Write(0, "before\n");
    // Open returns non-null on success. From then on, writes go to the file instead of the buffer.
    ASSERT_NE(nullptr, writer.Open(ModelPath("out.txt")));
    EXPECT_TRUE(writer.IsOpen());
    writer.Write(1, "in %s\n", "file");
    writer.WriteSeparator(0);
    writer.Close();
    writer.Write(0, "after\n");

    EXPECT_EQ(CString("before\nafter\n"), writer.GetBuffer());
    EXPECT_EQ("\tin file\r\n" + std::string(60, '=') + "\r\n", Contents("out.txt"));
    // Close also clears the path.
    EXPECT_TRUE(writer.GetPath().IsEmpty());

    // The folder "missing" does not exist, so the open fails and the host's ENOENT text becomes
    // the open error.
    TextFile failing(ModelPath("missing\\out.txt"), false, '=', 60, false, false);
    EXPECT_FALSE(failing.IsOpen());
    EXPECT_EQ(CString(std::strerror(ENOENT)), failing.GetOpenError());
    failing.Write(0, "kept\n");
    EXPECT_EQ(CString("kept\n"), failing.GetBuffer());
    ASSERT_NE(nullptr, failing.Open(ModelPath("other.txt")));
    // A later successful Open clears the earlier open error.
    EXPECT_TRUE(failing.GetOpenError().IsEmpty());
}

TEST_F(TextFileOnDiskTest, WriterWithPathTruncatesOrAppendsAndFlushesEachWriteWhenAsked)
{
    {
        TextFile writer(ModelPath("log.txt"), false, '=', 60, false, false);
        EXPECT_EQ(ModelPath("log.txt"), writer.GetPath());
        writer.Write(0, "first\n");
    }
    {
        // The last argument true appends to "first\r\n" instead of truncating.
        TextFile writer(ModelPath("log.txt"), false, '=', 60, false, true);
        writer.Write(0, "second\n");
    }
    EXPECT_EQ("first\r\nsecond\r\n", Contents("log.txt"));
    {
        TextFile writer(ModelPath("log.txt"), false, '=', 60, false, false);
        writer.Write(0, "third\n");
        // While a file is open, the buffer gets nothing.
        EXPECT_TRUE(writer.GetBuffer().IsEmpty());
    }
    EXPECT_EQ("third\r\n", Contents("log.txt"));

    TextFile flushed(ModelPath("flushed.txt"), true, '=', 60, false, false);
    flushed.Write(0, "line\n");
    // Flushing makes the text visible on disk before the writer is closed or destroyed.
    EXPECT_EQ("line\r\n", Contents("flushed.txt"));
}

// A file the report opens, below a root or without one, holds the text written and nothing of
// what it held before.
TEST_F(TextFileOnDiskTest, AFileOpenedThroughTheReportHoldsOnlyTheNewText)
{
    for (const bool rooted : {false, true})
    {
        GenerationReport report;
        if (rooted)
            report.SetOutputRoot(m_temp.ModelPath());
        // The old contents are empty, longer than the new text, and equal to it. In each case the
        // file must end up exactly "new\r\n", with no leftover tail.
        for (const char* before : {"", "a longer text than the new one\r\n", "new\r\n"})
        {
            std::ofstream(m_temp.Path() / "saved.txt", std::ios::binary) << before;
            EXPECT_TRUE(SaveTextFile(ModelPath("saved.txt"), "new\n", report)) << before;
            EXPECT_EQ("new\r\n", Contents("saved.txt")) << before;
        }
        EXPECT_TRUE(report.IsEmpty()) << report.GetFullText();
    }
}

TEST_F(TextFileOnDiskTest, LineEndsReachTheDiskAsCarriageReturnLineFeed)
{
    TextFile writer(ModelPath("crlf.txt"), false, '=', 60, false, false);
    // A CR at the end of one write and an LF at the start of the next form a single CRLF ("c\r" +
    // "\n"). A lone CR followed by other text stays a lone CR ("e\r" + "f").
    writer.Write(0, "a\nb\r\nc\r");
    writer.Write(0, "\nd\n\n");
    writer.Write(0, "e\r");
    writer.Write(0, "f\n");
    writer.Close();
    EXPECT_EQ("a\r\nb\r\nc\r\nd\r\n\r\ne\rf\r\n", Contents("crlf.txt"));

    TextFile buffered = BufferWriter();
    buffered.Write(0, "a\nb\r\n");
    // The buffer keeps the text unconverted.
    EXPECT_EQ(CString("a\nb\r\n"), buffered.GetBuffer());
}

TEST_F(TextFileOnDiskTest, DisabledWriterCreatesNoFileAndCollectsNothing)
{
    // Disabled with a path: even with flushing, no file is created and IsOpen stays false.
    TextFile withPath(ModelPath("never.txt"), true, '=', 60, true, false);
    withPath.Write(0, "text %d\n", 1);
    withPath.WriteSeparator(1);
    EXPECT_FALSE(withPath.IsOpen());

    TextFile withoutPath(true, false, '=', 60);
    // Open on a disabled writer returns nullptr and opens nothing.
    EXPECT_EQ(nullptr, withoutPath.Open(ModelPath("never2.txt")));
    withoutPath.Write(0, "text\n");
    withoutPath.WriteSeparator(0);

    EXPECT_TRUE(withPath.GetBuffer().IsEmpty());
    EXPECT_TRUE(withoutPath.GetBuffer().IsEmpty());
    // An empty folder proves that neither writer created a file.
    EXPECT_TRUE(fs::is_empty(m_temp.Path()));
}

TEST_F(TextFileOnDiskTest, MixedTextReachesTheDiskAsTheSameBytesWhetherFlushedOrNot)
{
    // Trace: the "\r" pending after "b" joins the next "\n". In "c7\r\r\n" the first CR stays
    // alone. After "d" the pending CR is followed by a separator tab, so it stays alone too. The
    // empty write adds nothing, and "end" gets no line end.
    const std::string expected = "\t<%@ Page Title=\"x\" %>\r\n"
                                 "a\r\n\r\nb\r\n"
                                 "c7\r\r\n"
                                 "\t\t\r\nd\r"
                                 "\t----\r\n"
                                 "\r\n"
                                 "end";
    for (const bool flush : {false, true})
    {
        SCOPED_TRACE(flush ? "flushed" : "not flushed");
        TextFile writer(ModelPath("mixed.txt"), flush, '-', 4, false, false);
        writer.Write(1, "<%%@ Page %s %%>\n", "Title=\"x\"");
        writer.Write(0, "a\r\n\nb\r");
        writer.Write(0, "\nc%d\r\r\n", 7);
        writer.Write(2, "\nd\r");
        writer.WriteSeparator(1);
        writer.Write(0, "");
        writer.Write(0, "\n");
        writer.Write(0, "end");
        writer.Close();
        EXPECT_EQ(expected, Contents("mixed.txt"));
        EXPECT_TRUE(writer.GetFailure().IsEmpty());
    }
}

TEST_F(TextFileOnDiskTest, TextOfSeveralMegabytesIsWrittenWhole)
{
    std::string line;
    std::string text;
    std::string expected;
    // This builds over 3 MiB (3u << 20 bytes). Every third line already ends in CR, so its LF
    // completes a CRLF instead of giving "\r\r\n".
    for (int i = 0; text.size() < 3u << 20; ++i)
    {
        line = "line " + std::to_string(i) + (i % 3 == 0 ? "\r" : "");
        text += line + "\n";
        expected += line + (i % 3 == 0 ? "\n" : "\r\n");
    }
    {
        TextFile whole(ModelPath("whole.txt"), false, '=', 60, false, false);
        // %s accepts a std::string argument.
        whole.Write(0, "%s", text);
    }
    EXPECT_EQ(expected, Contents("whole.txt"));

    TextFile pieces(ModelPath("pieces.txt"), false, '=', 60, false, false);
    // Pieces of 4093 bytes split lines and CR/LF pairs at drifting points, so the CR carried
    // between writes is tested many times.
    for (std::size_t at = 0; at < text.size(); at += 4093)
        pieces.Write(0, "%s", text.substr(at, 4093));
    pieces.Close();
    EXPECT_EQ(expected, Contents("pieces.txt"));
}

TEST(TextFileFailureTest, FailedWriteIsReportedAtTheWriteWhenFlushedAndAtCloseOtherwise)
{
    // /dev/full accepts an open, but every write to it fails with ENOSPC.
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full";
    const CString full(std::strerror(ENOSPC));

    TextFile flushed("/dev/full", true, '=', 60, false, false);
    ASSERT_TRUE(flushed.IsOpen());
    flushed.Write(0, "text\n");
    // When flushing, the failure is recorded at the Write itself.
    EXPECT_EQ(full, flushed.GetFailure());

    TextFile unflushed("/dev/full", false, '=', 60, false, false);
    ASSERT_TRUE(unflushed.IsOpen());
    unflushed.Write(0, "text\n");
    unflushed.Close();
    // Without flushing, the failure only shows at Close. The open succeeded, so the open error
    // stays empty.
    EXPECT_EQ(full, unflushed.GetFailure());
    EXPECT_TRUE(unflushed.GetOpenError().IsEmpty());

    // A file written whole through a temporary never takes a device's place, nor writes into it.
    GenerationReport report;
    // SaveTextFile returns false and records one unwritten entry that gives the path and the
    // reason.
    EXPECT_FALSE(SaveTextFile("/dev/full", "text\n", report));
    ASSERT_EQ(1u, report.GetUnwrittenFiles().size());
    EXPECT_EQ(CString("/dev/full"), report.GetUnwrittenFiles()[0].name);
    EXPECT_EQ(CString("it is a device, not a file"), report.GetUnwrittenFiles()[0].reason);
}

} // namespace
