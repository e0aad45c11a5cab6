/*
 * Checks ui::StringList. Loading splits lines at CR LF, a lone CR or a lone LF and keeps every
 * other byte, high bytes and nulls included. Saving ends every line, the last too, with CR LF.
 * Editing or loading outside what exists throws ui::Error.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "UiTestSupport.h"
#include "ui/Error.h"
#include "ui/StringList.h"

namespace {

// Reads in binary so that the CR LF pairs reach the test untranslated.
std::string ReadBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(StringListTest, LoadsCrLfCrAndLfEndsAndKeepsEveryOtherByte)
{
    uitest::TempFolder folder;
    // Splits into "one", "two", "three", the line with the null, an empty line between the two CR
    // LF pairs, and "last" with no ending: six lines.
    std::string bytes = std::string("one\r\ntwo\rthree\nfour\xE9\x01") + '\0' + "x\r\n\r\nlast";
    folder.Write("t.txt", bytes);
    ui::StringList list;
    list.LoadFromFile(folder.Path("t.txt"));
    ASSERT_EQ(list.Count(), 6);
    EXPECT_EQ(list[0], "one");
    EXPECT_EQ(list[1], "two");
    EXPECT_EQ(list[2], "three");
    EXPECT_EQ(list[3], std::string("four\xE9\x01") + '\0' + "x");
    EXPECT_EQ(list[4], "");
    EXPECT_EQ(list[5], "last");

    list.SaveToFile(folder.Path("out.txt"));
    EXPECT_EQ(ReadBytes(folder.Path("out.txt")),
              std::string("one\r\ntwo\r\nthree\r\nfour\xE9\x01") + '\0' + "x\r\n\r\nlast\r\n");
}

TEST(StringListTest, EditingAndItsBounds)
{
    ui::StringList list;
    list.SetText("b\r\nc\r\n");
    list.Insert(0, "   ...");
    list.Delete(1);
    EXPECT_EQ(list.Text(), "   ...\r\nc\r\n");
    // After the insert and delete, two lines remain, so index 2 is past the end.
    EXPECT_THROW(list.Delete(2), ui::Error);
    EXPECT_THROW(list.Insert(-1, "x"), ui::Error);
    list.Clear();
    EXPECT_THROW(list.Delete(0), ui::Error);
    // A file that cannot be opened throws as well.
    EXPECT_THROW(list.LoadFromFile("Z:\\no\\such\\file.txt"), ui::Error);
}

}
