#pragma once
#include <string_view>
#include <vector>

namespace core {

// The lines of a text file as a list of lines reads them: a line ends at CR LF, a lone CR or a
// lone LF; a final line without an ending still counts, and an ending at the very end adds none.
std::vector<std::string_view> SplitLines(std::string_view text);

}
