/*
 * Fills the host records for the question dialog and the file chooser. Each record keeps the given
 * pointers rather than copies of the strings, so the texts must outlive every dialog call that
 * reads the record.
 */
#include "QuestionRecords.h"

namespace e2e {

QuestionRecord::QuestionRecord(const char* text1)
{
    sphinx.Text1 = text1;
    // SelItm starts at 77, which no call writes, so any value the dialog stores there shows up.
    sphinx.SelItm = 77;
    sphinx.ShowCancel = 1;
}

QuestionRecord& QuestionRecord::Answer(const char* caption)
{
    sphinx.Text2 = caption;
    return *this;
}

QuestionRecord& QuestionRecord::Choices(const char* caption, std::initializer_list<const char*> texts)
{
    sphinx.Text3 = caption;
    // Pointers to the four fields let the loop fill them in order; fields past the end of the list
    // stay null from the zero-filled record.
    const char** slots[] = {&sphinx.Chk1Text, &sphinx.Chk2Text, &sphinx.Chk3Text, &sphinx.Chk4Text};
    size_t i = 0;
    for (const char* text : texts)
        *slots[i++] = text;
    return *this;
}

QuestionRecord& QuestionRecord::Pictures(std::initializer_list<const char*> paths)
{
    const char** slots[] = {&sphinx.Pic1Path, &sphinx.Pic2Path, &sphinx.Pic3Path, &sphinx.Pic4Path};
    size_t i = 0;
    for (const char* path : paths)
        *slots[i++] = path;
    return *this;
}

ChooseFile FileChooserRecord(const char* folder, const char* fileMask, char* buffer, int32_t buflen,
                             int32_t fileTypes)
{
    return ChooseFile{nullptr, nullptr, folder, fileMask, buffer, buflen, fileTypes, 1, 0, 0};
}

}
