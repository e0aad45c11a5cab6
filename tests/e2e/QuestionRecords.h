#pragma once
// The records of the question dialog and the file chooser as a host fills them.
#include <cstdint>
#include <initializer_list>

#include "VudoVez1.h"

namespace e2e {

// A question with Cancel shown; SelItm starts at a value no call writes, so that a write shows.
struct QuestionRecord {
    Sphinx sphinx{};
    explicit QuestionRecord(const char* text1 = "Which way?");
    QuestionRecord& Answer(const char* caption);
    // Up to four choices.
    QuestionRecord& Choices(const char* caption, std::initializer_list<const char*> texts);
    // Up to four pictures or clips.
    QuestionRecord& Pictures(std::initializer_list<const char*> paths);
};

// A file chooser over folder with Cancel shown, answering into buffer; no caption, no description,
// the name box off.
ChooseFile FileChooserRecord(const char* folder, const char* fileMask, char* buffer, int32_t buflen,
                             int32_t fileTypes);

}
