/*
 * Checks indexes, joins and splits text, and moves files for StringList's vector of lines. Every
 * indexed access goes through CheckIndex, which throws ui::Error before the vector is touched. The
 * file methods read and write raw bytes and leave the splitting and joining to SetText and Text.
 */
#include "ui/StringList.h"

#include <fstream>
#include <iterator>

#include "core/TextLines.h"
#include "ui/Error.h"

namespace ui {

void StringList::CheckIndex(int index, int limit) const
{
    // limit is the highest index allowed: Count() - 1 to reach a line and Count() to insert. In a
    // list of 3 lines, Insert(3, ...) appends while operator[](3) throws.
    if (index < 0 || index > limit)
        throw Error("List index out of bounds (" + std::to_string(index) + ")");
}

const std::string& StringList::operator[](int index) const
{
    CheckIndex(index, Count() - 1);
    return lines_[size_t(index)];
}

std::string& StringList::operator[](int index)
{
    CheckIndex(index, Count() - 1);
    return lines_[size_t(index)];
}

void StringList::Insert(int index, std::string line)
{
    CheckIndex(index, Count());
    lines_.insert(lines_.begin() + index, std::move(line));
}

void StringList::Delete(int index)
{
    CheckIndex(index, Count() - 1);
    lines_.erase(lines_.begin() + index);
}

std::string StringList::Text() const
{
    std::string text;
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

void StringList::SetText(std::string_view text)
{
    lines_.clear();
    for (std::string_view line : core::SplitLines(text))
        lines_.emplace_back(line);
}

void StringList::LoadFromFile(const std::string& path)
{
    // Binary mode keeps every CR byte, so SetText sees the line ends as they are stored.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw Error("Cannot open file \"" + path + "\"");
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        throw Error("Cannot read file \"" + path + "\"");
    SetText(text);
}

void StringList::SaveToFile(const std::string& path) const
{
    // Binary mode writes each CR LF from Text as two bytes and adds none of its own.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    std::string text = Text();
    if (!file || !file.write(text.data(), std::streamsize(text.size())) || !file.flush())
        throw Error("Cannot create file \"" + path + "\"");
}

}
