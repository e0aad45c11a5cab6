#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace ui {

// A list of 8-bit lines. Loading ends a line at CR LF, a lone CR or a lone LF and keeps every
// other byte as it is; saving ends every line with CR LF.
class StringList {
public:
    int Count() const { return int(lines_.size()); }
    // Throws ui::Error for an index outside the list.
    const std::string& operator[](int index) const;
    std::string& operator[](int index);
    const std::vector<std::string>& Lines() const { return lines_; }

    void Add(std::string line) { lines_.push_back(std::move(line)); }
    void Insert(int index, std::string line);
    void Delete(int index);
    void Clear() { lines_.clear(); }

    // The lines joined, each followed by CR LF.
    std::string Text() const;
    void SetText(std::string_view text);

    // Throws ui::Error when the file cannot be read or written.
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;

private:
    void CheckIndex(int index, int limit) const;

    std::vector<std::string> lines_;
};

}
